/*
 * Bridges the common library's C-style callbacks to the program's Qt services.
 * InstalarComponenteComun stores the window layer's functions in a static and registers four plain
 * functions with the library. Each of those converts the library's UTF-8 C strings to QString,
 * calls the stored function or the message service, and converts the answer back. FiltroDialogo
 * turns the library's filter text into the file dialog's form.
 */
#include "ComponenteComun.h"

#include "Enganches.h"
#include "Mensajes.h"
#include "Objeto.h"
#include "EstadoPrograma.h"
#include "cFecha.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cstring>

namespace {

DialogosComponenteComun &dialogos()
{
    static DialogosComponenteComun d;
    return d;
}

void abrir(const char *direccion)
{
    const QString d = QString::fromUtf8(direccion);
    // A missing function counts as a failure, so the user is still told the address.
    if (!dialogos().abrirDireccion || !dialogos().abrirDireccion(d))
        AvisarDireccionNoAbierta(d);
}

int elegir(int guardar, const char *sugerido, const char *filtro, int, char *elegido, int capacidad)
{
    if (!dialogos().elegirArchivo)
        return 0;
    const QByteArray ruta = dialogos()
                                .elegirArchivo(guardar != 0, QString::fromUtf8(sugerido),
                                               FiltroDialogo(QString::fromUtf8(filtro)))
                                .toUtf8();
    // An empty path, meaning cancel, answers 0. So does a path that would not fit together with
    // its terminating NUL: a capacity of 10 takes at most 9 bytes. Otherwise size+1 bytes are
    // copied, so the NUL goes along.
    if (ruta.isEmpty() || ruta.size() >= capacidad)
        return 0;
    std::memcpy(elegido, ruta.constData(), size_t(ruta.size()) + 1);
    return 1;
}

void mostrar(const char *texto, const char *titulo, int tipo)
{
    Mensaje m;
    m.texto = QString::fromUtf8(texto);
    m.titulo = QString::fromUtf8(titulo);
    // Any type other than error or warning is shown as information.
    m.icono = tipo == QuelvarError ? IconoMensaje::Critico
              : tipo == QuelvarAviso ? IconoMensaje::Exclamacion
                                     : IconoMensaje::Informacion;
    ServicioMensajes::actual().mostrar(m);
}

int confirmar(const char *archivo, int)
{
    return ConfirmarRestauracion(QString::fromUtf8(archivo)) ? 1 : 0;
}

} // namespace

bool InstalarComponenteComun(DialogosComponenteComun d)
{
    dialogos() = std::move(d);
    return quelvar_InstalarEnganches(comun::CarpetaPrograma(), &abrir, &elegir, &mostrar, &confirmar);
}

void AvisarDireccionNoAbierta(const QString &direccion)
{
    MostrarMensajeTexto(TextoIdioma(973) + u'\n' + direccion, 826, IconoMensaje::Exclamacion);
}

bool ConfirmarRestauracion(const QString &archivo)
{
    const QDateTime hecha = QFileInfo(archivo).lastModified();
    const QDate dia = hecha.date();
    // Packs the day as year*10000+month*100+day into one number, the form passed to LongToString.
    const QString fecha = gFecha().LongToString(int32_t(dia.year() * 10000 + dia.month() * 100 + dia.day()));
    const QString texto = TextoIdioma(970) + fecha + TextoIdioma(971) +
                          hecha.time().toString(QStringLiteral("HH:mm")) + TextoIdioma(972);
    return MostrarMensajeTexto(texto, 829, IconoMensaje::Pregunta, BotonesMensaje::SiNo) == RespuestaMensaje::Si;
}

QString FiltroDialogo(const QString &filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList lineas;
    // Parts are taken in pairs; an odd last part with no pattern list after it is dropped.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = partes[i];
        // A trailing parenthesised part is removed because the patterns are appended again below:
        // "Bases (*.mdb)" becomes "Bases".
        descripcion.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        QStringList patrones;
        for (QString p : partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (!p.contains(QLatin1Char('*')) && !p.contains(QLatin1Char('.')))
                p = QStringLiteral("*.") + p;
            if (!p.isEmpty() && !patrones.contains(p))
                patrones.append(p);
        }
        lineas.append(descripcion.trimmed() + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + u')');
    }
    return lineas.join(QStringLiteral(";;"));
}
