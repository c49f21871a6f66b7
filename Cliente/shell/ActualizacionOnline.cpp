/*
 * Runs the online update check. The steps are a pause, a download of version.ini into the program
 * folder, a read of its three values into gActOnline(), a record of the outcome in SitAct, and
 * then a window. ComprobarActualizacion drives these steps in that order. The download first
 * removes the old file, so a failed download leaves no earlier file to be read. Tests change the
 * pause, the time limit and the folder through ajustes().
 */
#include "ActualizacionOnline.h"

#include "DescargaHttp.h"
#include "FrmSinConexion.h"
#include "FrmVersionCheck.h"
#include "LectorIni.h"
#include "Mensajes.h"
#include "Objeto.h"
#include "cActOnline.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <exception>

namespace ActualizacionOnline {

namespace {

const QString NombreVersionIni = QStringLiteral("version.ini");

QString Carpeta()
{
    const QString &c = ajustes().carpeta;
    // An empty folder setting means the program's own folder.
    return c.isEmpty() ? QString::fromStdString(comun::CarpetaPrograma()) : c;
}

// A pause that lets the windows go on painting and answering.
void Esperar(int milisegundos)
{
    // A zero or negative pause returns at once, so tests can skip the wait.
    if (milisegundos <= 0)
        return;
    QEventLoop bucle;
    QTimer::singleShot(milisegundos, &bucle, &QEventLoop::quit);
    // The nested loop keeps handling events until the timer quits it. The timer is tied to the
    // loop, so it goes with it.
    bucle.exec();
}

// The result window always opens when the user asked from the preferences.
bool PreferenciasAbiertas()
{
    const auto ventanas = QApplication::topLevelWidgets();
    for (QWidget *w : ventanas) {
        // The preferences window is recognised by its objectName, and only while it is visible.
        if (w->objectName() == QLatin1String("frmPreferencias") && w->isVisible())
            return true;
    }
    return false;
}

bool DireccionDeRed(const QUrl &url)
{
    const QString esquema = url.scheme().toLower();
    // Only an absolute http or https address with a host passes: a relative path, a file address
    // or an empty host does not.
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
           (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

bool Escribir(const QString &ruta, const QByteArray &datos)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves no partial file.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return false;
    if (archivo.write(datos) != datos.size())
        return false;
    return archivo.commit();
}

} // namespace

Ajustes &ajustes()
{
    static Ajustes a;
    return a;
}

QString RutaVersionIni()
{
    return QDir(Carpeta()).filePath(NombreVersionIni);
}

void ComprobarActualizacion(QWidget *propietario)
{
    cActOnline &act = gActOnline();
    // The executable's path is filled in only when nothing set ActFile before.
    if (act.ActFile.isEmpty())
        act.ActFile = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    Esperar(ajustes().esperaInicialMs);
    QWidget *dueno = propietario != nullptr ? propietario : QApplication::activeWindow();

    // ErrorPreparacion (4) falls to the default branch. SitAct is changed only for a failed
    // download or a completed read.
    switch (DescargarVersionIni()) {
    case FalloDescarga: {
        act.SitAct = cActOnline::SinConexion;
        FrmSinConexion ventana(dueno);
        ventana.exec();
        break;
    }
    case Descargado:
        if (LeerVersionIni() == Ilegible) {
            act.SitAct = cActOnline::DatosIlegibles;
            FrmSinConexion ventana(dueno);
            ventana.exec();
        } else {
            // At start a window opens only when ComVer is 1. SitAct becomes Comparada only after
            // the result window, if shown, has closed.
            if (act.ComVer == 1 || PreferenciasAbiertas()) {
                FrmVersionCheck ventana(dueno);
                ventana.exec();
            }
            act.SitAct = cActOnline::Comparada;
        }
        break;
    default:
        // The old file could not be removed or the request not be built:
        // nothing is shown and the last outcome stays.
        break;
    }
}

int32_t DescargarVersionIni()
{
    try {
        const QString ruta = RutaVersionIni();
        // When an old file exists and cannot be removed, the check stops before any request is
        // sent.
        if (QFileInfo::exists(ruta) && !QFile::remove(ruta))
            return ErrorPreparacion;
        // Any standard exception thrown while building the request ends as ErrorPreparacion rather
        // than leaving this function.
        const QString peticion = gActOnline().Peticion(DesplazamientoIdioma());
        return DescargarFichero(peticion, ruta);
    } catch (const std::exception &) {
        return ErrorPreparacion;
    }
}

int32_t DescargarFichero(const QString &direccion, const QString &rutaArchivo)
{
    // TolerantMode accepts loosely written addresses; DireccionDeRed then rejects anything other
    // than http or https.
    const QUrl url(direccion, QUrl::TolerantMode);
    if (!DireccionDeRed(url))
        return FalloDescarga;

    // The service has a fixed time to answer whole, headers included; the
    // user's input waits meanwhile.
    const DescargaHttp::Respuesta respuesta =
        DescargaHttp::Descargar(url, TamanoMaximo, ajustes().limiteTransferenciaMs);
    bool escrito = false;
    switch (respuesta.resultado) {
    case DescargaHttp::Resultado::Recibido:
        escrito = Escribir(rutaArchivo, respuesta.cuerpo);
        break;
    case DescargaHttp::Resultado::Excesivo:
        // Whatever came is not the description file.
        escrito = Escribir(rutaArchivo, {});
        break;
    case DescargaHttp::Resultado::Fallo:
        break;
    }
    // Success needs both a committed write and a regular file at the path afterwards.
    return escrito && QFileInfo(rutaArchivo).isFile() ? Descargado : FalloDescarga;
}

QString LeerIni(const QString &seccion, const QString &clave, const QString &rutaArchivo)
{
    return LeerValorIni(seccion, clave, QStringLiteral(" "), rutaArchivo, 1024);
}

int32_t LeerVersionIni()
{
    try {
        const QString ruta = RutaVersionIni();
        const QString seccion = QStringLiteral("informacion");
        const QString version = LeerIni(seccion, QStringLiteral("currentversion"), ruta);
        const QString direccion = LeerIni(seccion, QStringLiteral("downloadurl"), ruta);
        const QString descripcion = LeerIni(seccion, QStringLiteral("descripcion"), ruta);
        // Only a result of 0 from TomarVersionOfrecida counts as read; any other value becomes
        // Ilegible.
        return gActOnline().TomarVersionOfrecida(version, direccion, descripcion) == 0 ? Leido : Ilegible;
    } catch (const std::exception &) {
        return Ilegible;
    }
}

} // namespace ActualizacionOnline
