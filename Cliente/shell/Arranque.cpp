#include "Arranque.h"

#include "EnlaceServidor.h"
#include "EstadoPrograma.h"
#include "Error.h"
#include "Mensajes.h"
#include "ModGeneral.h"
#include "cActOnline.h"
#include "cFecha.h"
#include "MDITavrin.h"
#include "Ocupado.h"
#include "PaginasPrograma.h"
#include "ServicioComprobaciones.h"
#include "ServicioMensajesQt.h"
#include "frmInicio.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QScreen>

namespace MODGENERAL {

namespace {

// Kept for the life of the process; a second copy of the program is not
// prevented, so the result of taking it is not examined.
void CrearMutex()
{
    static QLockFile cerrojo(QDir::temp().filePath(QStringLiteral("IIEE_Tavrin")));
    (void)cerrojo.tryLock(0);
}

// A clear message, in both languages since the language may be unknown yet.
void AvisarFalloArranque(const QString &detalle)
{
    const QString texto =
        QStringLiteral("DTavrin no puede iniciarse. / DTavrin ezin da abiarazi.\n\n") + detalle +
        QStringLiteral("\n\nCompruebe que la carpeta de bases de datos contiene DTavrinLec.mdb y DTavrinMod.mdb "
                       "válidos, o recupere una copia de seguridad.\n"
                       "Egiaztatu datu-baseen karpetak DTavrinLec.mdb eta DTavrinMod.mdb baliozkoak dituela, "
                       "edo berreskuratu segurtasun-kopia bat.\n\n") +
        QDir::toNativeSeparators(gEstado().RutaTablas);
    ServicioMensajes::actual().mostrar(
        Mensaje{0, 0, texto, QStringLiteral("DTavrin"), IconoMensaje::Critico, BotonesMensaje::Aceptar});
}

} // namespace

bool ComprobarBDVersion()
{
    try {
        auto traspaso = CrearServidor("cTraspaso", "mdbmod", gEstado().RutaBDMod);
        traspaso->asignar("mdbPath", comun::Variant(gEstado().RutaTablas.toStdString()));
        return traspaso->llamar("Traspaso", {}).aBooleano();
    } catch (const comun::Error &e) {
        throw comun::Error(e.numero(), e.fuente(), "ComprobarBDVersion" + e.descripcion() + "\r\n");
    }
}

void InicializarAplicacion()
{
    cMDITavrin &mdi = gMDITavrin();
    mdi.InicializarContadores();
    mdi.LeerFechaMinimaMaxima();
    gActOnline().ObtenerURLAct();
    mdi.LeerIdioma();
    gActOnline().LeerActOnline();
    FijarDesplazamientoIdioma(mdi.IDI() == QLatin1String("E") ? 10000 : 0);
    gFecha().setFecidioma(mdi.IDI());
}

bool Main(const QString &carpetaPrograma)
{
    CrearMutex();
    LeerVersionPrograma();
    EstablecerRutasBD(carpetaPrograma);
    // Missing files are named before anything opens them, so that nothing
    // is created in their place.
    for (const QString &ruta : {gEstado().RutaBDLec, gEstado().RutaBDMod}) {
        if (!QFileInfo(ruta).isFile()) {
            AvisarFalloArranque(QStringLiteral("No se encuentra el archivo / Ez da aurkitu fitxategia: ") +
                                QDir::toNativeSeparators(ruta));
            return false;
        }
    }
    try {
        ConectarServidor();
        if (ComprobarBDVersion())
            return false;
        InicializarAplicacion();
    } catch (const comun::Error &e) {
        AvisarFalloArranque(QString::fromStdString(e.descripcion()));
        return false;
    }
    frmInicio inicio;
    inicio.Ejecutar();
    inicio.close();
    return true;
}

} // namespace MODGENERAL

namespace {

// The checks of the model end the busy state of the main window; the tax-id
// check stays with the service the model installs by default.
class ComprobacionesPrograma : public ServicioComprobaciones {
public:
    explicit ComprobacionesPrograma(ServicioComprobaciones &nif) : nif_(nif) {}
    void IndicarOcupado(bool ocupado) override { MODGENERAL::IndicarOcupado(ocupado); }
    bool ValidaNifCif(const QString &nif) override { return nif_.ValidaNifCif(nif); }

private:
    ServicioComprobaciones &nif_;
};

} // namespace

int Arrancar(QApplication &app, void (*registrarPaginas)())
{
    QApplication::setApplicationName(QStringLiteral("DTavrin"));
    QApplication::setApplicationVersion(QStringLiteral(DTAVRIN_VERSION));
    ServicioMensajesQt mensajes;
    ServicioMensajes::instalar(&mensajes);
    ComprobacionesPrograma comprobaciones(ServicioComprobaciones::actual());
    ServicioComprobaciones::instalar(&comprobaciones);
    struct Desinstalar {
        ~Desinstalar()
        {
            ServicioComprobaciones::instalar(nullptr);
            ServicioMensajes::instalar(nullptr);
        }
    } desinstalar;

    if (!MODGENERAL::Main(QApplication::applicationDirPath()))
        return 1;
    RegistrarPaginasPrograma();
    if (registrarPaginas != nullptr)
        registrarPaginas();
    MDITavrin ventana;
    // Maximised; where no window manager maximises it, it covers the screen.
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        ventana.setGeometry(pantalla->availableGeometry());
    ventana.showMaximized();
    return app.exec();
}
