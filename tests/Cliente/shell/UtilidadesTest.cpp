// The main window's utilities as the user meets them: the online assistance
// and the download address when no browser opens them, the restore's
// question, and Qt's own dialogs (printing, backup and restore files) in the
// user's language.
#include "EntornoVentanas.h"
#include "BaseDatos.h"
#include "ColumnasDeclaracion.h"
#include "ComponenteComun.h"
#include "EnlaceServidor.h"
#include "FrmImOf.h"
#include "FrmVersionCheck.h"
#include "TraduccionesQt.h"
#include "cFecha.h"
#include "ProcesoHijo.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

class UtilidadesTest : public EntornoVentanas {
protected:
    void TearDown() override
    {
        FrmVersionCheck::AbridorNavegador() = abridorOriginal_;
        ConectarServidor();   // the program's own file dialog and browser again
        EntornoVentanas::TearDown();
    }

    QAction *accion(const char *nombre)
    {
        auto *a = ventana_->findChild<QAction *>(QString::fromLatin1(nombre));
        EXPECT_NE(a, nullptr) << nombre;
        return a;
    }

    std::function<bool(const QUrl &)> abridorOriginal_ = FrmVersionCheck::AbridorNavegador();
};

QString Utf8(const char *texto)
{
    return QString::fromUtf8(texto);
}

// With no browser to take it, the address is shown to the user, who can open
// it by hand; in the interface language.
TEST_F(UtilidadesTest, SinNavegadorSeDiceQueDireccionAbrir)
{
    abrirVentanaPrincipal();
    QStringList pedidas;
    bool abre = false;
    FrmVersionCheck::AbridorNavegador() = [&](const QUrl &u) {
        pedidas.append(u.toString());
        return abre;
    };
    struct Caso {
        int desplazamiento;
        const char *texto;
        const char *titulo;
    };
    const Caso casos[] = {
        {0, "No se ha podido abrir el navegador. Abra usted esta dirección en su navegador:\n",
         "Navegador no encontrado"},
        {10000, "Ezin izan da nabigatzailea ireki. Ireki zuk helbide hau zure nabigatzailean:\n",
         "Nabigatzailea ez da aurkitu"},
    };
    const QString asistencia = QStringLiteral("https://asistencia.example.org/dtavrin");
    const QString descarga = QStringLiteral("https://descargas.example.org/DTavrin-1.38.0");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.desplazamiento);
        FijarDesplazamientoIdioma(c.desplazamiento);
        mensajes_.limpiar();
        pedidas.clear();
        accion("mnuAsisOnline")->trigger();
        EXPECT_EQ(pedidas, QStringList{asistencia});
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].texto, Utf8(c.texto) + asistencia);
        EXPECT_EQ(mensajes_.mensajes[0].titulo, Utf8(c.titulo));
        EXPECT_EQ(mensajes_.mensajes[0].icono, IconoMensaje::Exclamacion);

        // The update check's download address, the same way.
        mensajes_.limpiar();
        EXPECT_FALSE(FrmVersionCheck::LanzarExplorador(nullptr, QStringLiteral(" ") + descarga));
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].texto, Utf8(c.texto) + descarga);
        EXPECT_EQ(mensajes_.mensajes[0].titulo, Utf8(c.titulo));
    }
    // A browser that takes the address: nothing to say.
    abre = true;
    mensajes_.limpiar();
    accion("mnuAsisOnline")->trigger();
    EXPECT_TRUE(FrmVersionCheck::LanzarExplorador(nullptr, descarga));
    EXPECT_TRUE(mensajes_.mensajes.empty());
}

// Restoring replaces every stored declaration: the user is asked first,
// told when the chosen copy was made, and a "No" leaves everything as it was.
TEST_F(UtilidadesTest, RestaurarPreguntaAntesNombrandoLaFechaDeLaCopia)
{
    abrirVentanaPrincipal();
    const fs::path actual = carpetaPrograma() / "Tablas" / "DTavrinMod.mdb";
    const fs::path copia = carpetaPrograma() / "backups" / "DTavrinMod_bak.mdb";
    fs::create_directories(copia.parent_path());
    fs::copy_file(actual, copia);
    {
        // The copy differs from the current database: it was made in Basque.
        auto general = comun::CrearObjeto("SvrDTavrin.cGeneral");
        general->asignar("mdbnameread", comun::Variant(copia.string()));
        comun::Variant euskera("E");
        general->llamar("CambiarIdioma", {&euskera});
    }
    {
        QFile f(QString::fromStdString(copia.string()));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 31)), QFileDevice::FileModificationTime));
    }
    QStringList pedidos;
    ASSERT_TRUE(InstalarComponenteComun(
        {[](const QString &) { return true; },
         [&](bool guardar, const QString &sugerido, const QString &) {
             pedidos.append(sugerido);
             return guardar ? QString() : QString::fromStdString(copia.string());
         }}));
    const std::string antes = leerBytes(actual.string());

    const QString pregunta = Utf8("La copia de seguridad elegida es del 05/03/2026 a las 14:07. Las declaraciones "
                                  "guardadas ahora se sustituirán por las de esta copia y se perderá todo lo "
                                  "grabado después. ¿Desea restaurarla?");
    mensajes_.respuestas = {RespuestaMensaje::No};
    accion("mnuRestore")->trigger();
    ASSERT_EQ(pedidos.size(), 1);
    ASSERT_EQ(mensajes_.mensajes.size(), 1u) << "a No says nothing more";
    EXPECT_EQ(mensajes_.mensajes[0].texto, pregunta);
    EXPECT_EQ(mensajes_.mensajes[0].titulo, Utf8("Restaurar copia de seguridad"));
    EXPECT_EQ(mensajes_.mensajes[0].icono, IconoMensaje::Pregunta);
    EXPECT_EQ(mensajes_.mensajes[0].botones, BotonesMensaje::SiNo);
    EXPECT_TRUE(leerBytes(actual.string()) == antes) << "the stored declarations were replaced";
    EXPECT_EQ(DesplazamientoIdioma(), 0);

    // Yes: the copy replaces the database, whose language the program takes.
    mensajes_.limpiar();
    mensajes_.respuestas = {RespuestaMensaje::Si};
    accion("mnuRestore")->trigger();
    ASSERT_EQ(mensajes_.mensajes.size(), 2u);
    EXPECT_EQ(mensajes_.mensajes[0].texto, pregunta);
    EXPECT_EQ(mensajes_.mensajes[1].icono, IconoMensaje::Informacion);
    EXPECT_EQ(DesplazamientoIdioma(), 10000);

    // The question in Basque, the date written as Basque writes it.
    mensajes_.limpiar();
    mensajes_.respuestas = {RespuestaMensaje::No};
    accion("mnuRestore")->trigger();
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].texto,
              Utf8("Aukeratutako segurtasun-kopiaren data: 2026/03/05, ordua: 14:07. Orain gordeta dauden "
                   "aitorpenen ordez kopia honetakoak jarriko dira, eta geroztik grabatutako guztia galduko da. "
                   "Leheneratu nahi duzu?"));
    EXPECT_EQ(mensajes_.mensajes[0].titulo, Utf8("Segurtasun kopia leheneratu"));
}

// A backup of an older release needs the upgrade, and the disk has no room
// for it: the program cannot work on the restored store (every save would
// name columns it lacks), so, as at start-up, the user reads why and what to
// do, and the program closes.  The next start, with room, completes the
// upgrade.
TEST_F(UtilidadesTest, RestaurarSinSitioParaPonerAlDiaCierraElPrograma)
{
    abrirVentanaPrincipal();
    const fs::path actual = carpetaPrograma() / "Tablas" / "DTavrinMod.mdb";
    const fs::path copia = carpetaPrograma() / "backups" / "DTavrinMod_bak.mdb";
    fs::create_directories(copia.parent_path());
    fs::copy_file(actual, copia);
    const std::vector<std::string> seccion7 = [] {
        std::vector<std::string> r;
        for (const auto *c : comun::declaracion::columnasDelPaso(10))
            r.emplace_back(c->columna);
        return r;
    }();
    ASSERT_FALSE(seccion7.empty());
    {
        comun::BaseDatos bd = comun::BaseDatos::abrir(copia.string());
        for (const auto &n : seccion7)
            bd.eliminarColumna("TDeclaraciones", n);
        comun::Transaccion t(bd);
        for (int i = 0; i < 400; ++i)
            bd.ejecutar("INSERT INTO TDeclaraciones (dni, nombre, numarchivo) VALUES (?, ?, ?)",
                        {comun::Variant(std::to_string(i)), comun::Variant(std::string(1500, 'N')),
                         comun::Variant(std::string(1500, 'A'))});
        t.confirmar();
    }
    ASSERT_TRUE(InstalarComponenteComun({[](const QString &) { return true; },
                                         [&](bool, const QString &, const QString &) {
                                             return QString::fromStdString(copia.string());
                                         }}));

    // The program, on a disk with room for the restored copy but not for
    // its upgrade.
    const ResultadoHijo hijo = EjecutarEnProcesoHijo(
        [this] {
            mensajes_.respuestas = {RespuestaMensaje::Si};
            QTimer::singleShot(0, [this] {
                accion("mnuRestore")->trigger();
                // A program still running after the command ends here.
                QTimer::singleShot(0, [this] {
                    if (ventana_->isVisible())
                        QCoreApplication::exit(99);
                });
            });
            std::string informe = std::to_string(QApplication::exec());
            for (const Mensaje &m : mensajes_.mensajes)
                informe += '\x1e' + m.texto.toStdString();
            return informe;
        },
        fs::file_size(copia) + 64 * 1024);
    const std::string &informe = hijo.informe;
    const int estado = hijo.estado;
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << informe;
    const QStringList partes = QString::fromStdString(informe).split(u'\x1e');
    ASSERT_GE(partes.size(), 2) << informe;
    EXPECT_NE(partes[0], QStringLiteral("99")) << "the program went on running on the restored store";
    EXPECT_EQ(partes[0], QStringLiteral("1")) << "the program ends as failed";
    const QString aviso = partes.back();
    EXPECT_TRUE(aviso.startsWith(Utf8("La copia de seguridad se ha restaurado, pero no se ha podido poner al día "
                                      "para esta versión de DTavrin, que no puede trabajar con ella y se cerrará. "
                                      "La puesta al día se completará al volver a iniciar DTavrin.")))
        << aviso.toStdString();
    // A full disk, or the write the engine could not make.
    EXPECT_TRUE(aviso.contains(Utf8("No queda espacio libre en el disco")) ||
                aviso.contains(Utf8("Compruebe que la carpeta de bases de datos contiene")))
        << aviso.toStdString();

    mensajes_.limpiar();
    ASSERT_TRUE(MODGENERAL::Main(QString::fromStdString(carpetaPrograma().string())))
        << (mensajes_.mensajes.empty() ? "" : mensajes_.mensajes[0].texto.toStdString());
    comun::BaseDatos bd = comun::BaseDatos::abrir(actual.string(), comun::ModoApertura::SoloLectura);
    for (const auto &n : seccion7)
        EXPECT_TRUE(bd.existeColumna("TDeclaraciones", n)) << n;
    EXPECT_EQ(bd.consultar("SELECT COUNT(*) FROM TDeclaraciones").campo(0).aLargo(), 400);
}

// The texts of the buttons a dialog shows, without access-key marks.
QStringList TextosBotones(const QWidget &dialogo)
{
    QStringList r;
    for (const QPushButton *b : dialogo.findChildren<QPushButton *>())
        if (!b->text().isEmpty())
            r.append(QString(b->text()).remove(u'&'));
    return r;
}

// Qt's print dialog speaks Spanish, in both languages of the program.
TEST_F(UtilidadesTest, ElDialogoDeImpresionNoHablaIngles)
{
    ASSERT_TRUE(CargarTraduccionesQt());
    QStringList botones;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        botones = TextosBotones(*d);
        d->reject();
    });
    QPrinter impresora(QPrinter::HighResolution);
    EXPECT_FALSE(FrmImOf::Dialogo()(impresora, nullptr));
    EXPECT_TRUE(botones.contains(QStringLiteral("Imprimir"))) << botones.join(u'|').toStdString();
    EXPECT_TRUE(botones.contains(QStringLiteral("Cancelar"))) << botones.join(u'|').toStdString();
    for (const char *ingles : {"Print", "Cancel", "Properties", "Options >>", "Options <<", "OK"})
        EXPECT_FALSE(botones.contains(QLatin1String(ingles))) << ingles;
}

// The backup and restore dialogs take their title, filter name, labels and
// buttons from the text table: nothing stays Spanish in a Basque session.
TEST_F(UtilidadesTest, LosDialogosDeCopiaHablanElIdiomaDelUsuario)
{
    CargarTraduccionesQt();
    struct Caso {
        int desplazamiento;
        bool guardar;
        const char *titulo;
        const char *filtro;
        const char *aceptar;
        const char *cancelar;
        const char *nombre;
        const char *tipo;
    };
    const Caso casos[] = {
        {0, true, "Crear copia de seguridad", "archivos mdb (*.mdb)", "Guardar", "Cancelar", "Nombre de archivo:",
         "Tipo de archivo:"},
        {0, false, "Restaurar copia de seguridad", "archivos mdb (*.mdb)", "Abrir", "Cancelar",
         "Nombre de archivo:", "Tipo de archivo:"},
        {10000, true, "Segurtasun kopia sortu", "mdb fitxategiak (*.mdb)", "Gorde", "Utzi", "Fitxategiaren izena:",
         "Fitxategi mota:"},
        {10000, false, "Segurtasun kopia leheneratu", "mdb fitxategiak (*.mdb)", "Ireki", "Utzi",
         "Fitxategiaren izena:", "Fitxategi mota:"},
    };
    const fs::path copias = carpetaPrograma() / "backups";
    fs::create_directories(copias);
    const QString sugerido = QString::fromStdString((copias / "DTavrinMod_bak.mdb").string());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.titulo);
        FijarDesplazamientoIdioma(c.desplazamiento);
        QFileDialog dialogo;
        PrepararDialogoArchivo(dialogo, c.guardar, sugerido,
                               FiltroDialogo(QStringLiteral("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb")));
        EXPECT_EQ(dialogo.windowTitle(), Utf8(c.titulo));
        EXPECT_EQ(dialogo.nameFilters(), QStringList{Utf8(c.filtro)});
        EXPECT_EQ(dialogo.directory().absolutePath(), QString::fromStdString(copias.string()));
        dialogo.show();
        const QStringList botones = TextosBotones(dialogo);
        EXPECT_TRUE(botones.contains(Utf8(c.aceptar))) << botones.join(u'|').toStdString();
        EXPECT_TRUE(botones.contains(Utf8(c.cancelar))) << botones.join(u'|').toStdString();
        QStringList rotulos;
        for (const QLabel *l : dialogo.findChildren<QLabel *>())
            rotulos.append(l->text().remove(u'&'));
        EXPECT_TRUE(rotulos.contains(Utf8(c.nombre))) << rotulos.join(u'|').toStdString();
        EXPECT_TRUE(rotulos.contains(Utf8(c.tipo))) << rotulos.join(u'|').toStdString();
        const auto *tipos = dialogo.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(tipos, nullptr);
        EXPECT_EQ(tipos->currentText(), Utf8(c.filtro));
        dialogo.reject();
    }
}

} // namespace
