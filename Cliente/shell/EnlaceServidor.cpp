/*
 * Connects the libraries loaded by name to this program's interface. ConectarServidor looks up two
 * setter functions in the server library and passes each one it finds a callback: punteroOcupado
 * sets or restores a wait cursor, and avisoServidor shows a critical message box. It then gives
 * the common library a browser opener and a file-picking function. That function builds a dialog
 * through PrepararDialogoArchivo, which translates the filter names and labels through the text
 * table before the dialog runs.
 */
#include "EnlaceServidor.h"

#include "ComponenteComun.h"
#include "FrmVersionCheck.h"
#include "Mensajes.h"
#include "Objeto.h"

#include <QCursor>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace {

// Calls must come in pairs, because each true pushes an override cursor onto Qt's stack and each
// false pops one. A call made while no application object exists is ignored.
void punteroOcupado(bool ocupado)
{
    if (!QGuiApplication::instance())
        return;
    if (ocupado)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

void avisoServidor(const char *texto, const char *titulo)
{
    const QString t = QString::fromUtf8(titulo ? titulo : "");
    // Null texts become empty strings, and an empty title is replaced by the program's fixed
    // caption.
    ServicioMensajes::actual().mostrar(Mensaje{0, 0, QString::fromUtf8(texto ? texto : ""),
                                               t.isEmpty() ? QStringLiteral("DTavrin") : t,
                                               IconoMensaje::Critico, BotonesMensaje::Aceptar});
}

} // namespace

void ConectarServidor()
{
    using FijarPuntero = void (*)(void (*)(bool));
    using FijarAviso = void (*)(void (*)(const char *, const char *));
    // Both setters are optional. If the library or symbol is not found, that callback is not
    // installed. The cast assumes the export takes a single function pointer.
    if (auto f = reinterpret_cast<FijarPuntero>(comun::BuscarFuncion("SvrDTavrin", "svr_FijarPunteroOcupado")))
        f(&punteroOcupado);
    if (auto f = reinterpret_cast<FijarAviso>(comun::BuscarFuncion("SvrDTavrin", "svr_FijarAviso")))
        f(&avisoServidor);
    // The common library opens addresses and asks for files through the
    // desktop's browser and the program's file dialogs.
    InstalarComponenteComun(
        {[](const QString &direccion) { return FrmVersionCheck::AbridorNavegador()(QUrl(direccion)); },
         [](bool guardar, const QString &sugerido, const QString &filtro) {
             QFileDialog dialogo(QApplication::activeWindow());
             PrepararDialogoArchivo(dialogo, guardar, sugerido, filtro);
             // A cancelled dialog, or one with no selected file, returns an empty string.
             if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
                 return QString();
             return dialogo.selectedFiles().constFirst();
         }});
}

void PrepararDialogoArchivo(QFileDialog &dialogo, bool guardar, const QString &sugerido, const QString &filtro)
{
    // The filter names the common library gives, in the user's language.
    struct NombreFiltro {
        const char *nombre;
        int texto;
    };
    // Only filters starting with a listed name followed by " (" are renamed, and the pattern part
    // is kept. For example, "archivos mdb (*.mdb)" becomes the translated name followed by "
    // (*.mdb)".
    static constexpr NombreFiltro nombres[] = {{"archivos mdb", 974}};
    QStringList filtros = filtro.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    for (QString &f : filtros)
        for (const NombreFiltro &n : nombres)
            if (f.startsWith(QLatin1String(n.nombre) + QLatin1String(" (")))
                f = TextoIdioma(n.texto) + f.mid(qsizetype(qstrlen(n.nombre)));

    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setWindowTitle(TextoIdioma(guardar ? 828 : 829));
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts any name, new or existing; opening accepts only an existing file.
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setNameFilters(filtros);
    // The suggested path is split into the folder to open and the name to preselect. A bare file
    // name makes absolutePath the current working directory.
    const QFileInfo inicio(sugerido);
    dialogo.setDirectory(inicio.absolutePath());
    dialogo.selectFile(inicio.fileName());
    dialogo.setLabelText(QFileDialog::LookIn, TextoIdioma(979));
    dialogo.setLabelText(QFileDialog::FileName, TextoIdioma(977));
    dialogo.setLabelText(QFileDialog::FileType, TextoIdioma(978));
    dialogo.setLabelText(QFileDialog::Accept, TextoIdioma(guardar ? 975 : 976));
    dialogo.setLabelText(QFileDialog::Reject, TextoIdioma(14));
}
