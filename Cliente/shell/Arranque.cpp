#include "Arranque.h"

#include "BaseDatos.h"
#include "BaseDatosArchivos.h"
#include "CasillaFoco.h"
#include "EnlaceServidor.h"
#include "EstadoPrograma.h"
#include "Error.h"
#include "Mensajes.h"
#include "ModGeneral.h"
#include "cActOnline.h"
#include "cFecha.h"
#include "MDITavrin.h"
#include "Ocupado.h"
#include "ServicioComprobaciones.h"
#include "ServicioMensajesQt.h"
#include "TablaTextos.h"
#include "TraduccionesQt.h"
#include "frmInicio.h"

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QThread>

#include <memory>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace MODGENERAL {

namespace {

// Kept for the life of the process; a second copy of the program is not
// prevented, so the result of taking it is not examined.  The lock goes
// with the process, however it ends.
void CrearMutex()
{
    static const int cerrojo = [] {
        const QByteArray ruta = QFile::encodeName(QDir::temp().filePath(QStringLiteral("IIEE_Tavrin")));
        const int fd = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0)
            (void)::flock(fd, LOCK_EX | LOCK_NB);
        return fd;
    }();
    (void)cerrojo;
}

// A clear message, in both languages since the language may be unknown yet,
// with what to do about its cause (consejo, a text number; 0 when the
// detail says it).
void AvisarFalloArranque(const QString &detalle, int consejo)
{
    QString texto = QStringLiteral("DTavrin no puede iniciarse. / DTavrin ezin da abiarazi.\n\n") + detalle;
    if (consejo != 0)
        texto += QStringLiteral("\n\n") + TablaTextos::Texto(consejo) + QStringLiteral("\n") +
                 TablaTextos::Texto(consejo + TablaTextos::DesplazamientoEuskera);
    texto += QStringLiteral("\n\n") + QDir::toNativeSeparators(gEstado().RutaTablas);
    ServicioMensajes::actual().mostrar(
        Mensaje{0, 0, texto, QStringLiteral("DTavrin"), IconoMensaje::Critico, BotonesMensaje::Aceptar});
}

// Finding and loading the system's letters takes a while the first time a
// text is measured; it is done in the background while the databases are
// checked, so that the splash window does not wait for all of it.  The
// work is over before start-up ends, whichever way it ends.
class LetrasEnPreparacion {
public:
    LetrasEnPreparacion()
        : hilo_(QThread::create([] {
              const QFontMetrics medidas(QApplication::font());
              (void)medidas.horizontalAdvance(QStringLiteral("Aá"));
          }))
    {
        hilo_->start();
    }
    ~LetrasEnPreparacion() { hilo_->wait(); }
    LetrasEnPreparacion(const LetrasEnPreparacion &) = delete;
    LetrasEnPreparacion &operator=(const LetrasEnPreparacion &) = delete;

private:
    std::unique_ptr<QThread> hilo_;
};

} // namespace

namespace {
constexpr char PasoComprobarBDVersion[] = "ComprobarBDVersion";

// The advice for each cause of a failed start.  Restoring a backup is
// advised only for a damaged or foreign file: over a sound store that is
// only locked or short of room, an old backup would lose what was saved
// since.
constexpr int ConsejoBloqueada = 981;
constexpr int ConsejoDiscoLleno = 982;
constexpr int ConsejoSoloLectura = 983;
constexpr int ConsejoDanada = 984;
constexpr int ConsejoOtro = 985;
// A sound store refused only for what another tool added to it: its
// declarations are intact.
constexpr int ConsejoDisposicion = 986;
} // namespace

int ConsejoFalloArranque(const std::exception &error)
{
    const auto *e = dynamic_cast<const comun::Error *>(&error);
    if (e == nullptr)
        return ConsejoOtro;
    // The database layer's own numbers first: they lie in the engine's range.
    switch (e->numero()) {
    case comun::ErrRecuperacionSinEscritura:
        return 0;   // its own text says what to do
    case comun::ErrArchivoNoReconocido:
        return ConsejoDanada;
    case comun::ErrDisposicionAjena:
        return ConsejoDisposicion;
    case comun::ErrArchivoNoEncontrado:
    case comun::ErrSinRegistroActual:
    case comun::ErrArchivoYaExiste:
    case comun::ErrElementoNoEncontrado:
        return ConsejoOtro;
    default:
        break;
    }
    if (e->numero() <= comun::ErrBaseDatos)
        return ConsejoOtro;
    switch ((e->numero() - comun::ErrBaseDatos) & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ConsejoBloqueada;
    case SQLITE_FULL:
        return ConsejoDiscoLleno;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return ConsejoSoloLectura;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ConsejoDanada;
    default:
        return ConsejoOtro;
    }
}

QString DescripcionParaUsuario(const QString &descripcion)
{
    const QLatin1String paso(PasoComprobarBDVersion);
    QString texto = descripcion;
    while (texto.endsWith(u'\n') || texto.endsWith(u'\r'))
        texto.chop(1);
    if (texto.startsWith(paso) && texto.size() > paso.size() && texto.at(paso.size()) != u'\n')
        texto.insert(paso.size(), u'\n');
    return texto;
}

bool ComprobarBDVersion()
{
    // Bringing a large store up to date takes a while: the wait pointer
    // shows the program is working, and goes however the upgrade ends.
    const Ocupado ocupado;
    try {
        auto traspaso = CrearServidor("cTraspaso", "mdbmod", gEstado().RutaBDMod);
        traspaso->asignar("mdbPath", comun::Variant(gEstado().RutaTablas.toStdString()));
        return traspaso->llamar("Traspaso", {}).aBooleano();
    } catch (const comun::Error &e) {
        throw comun::Error(e.numero(), e.fuente(), PasoComprobarBDVersion + e.descripcion() + "\r\n");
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
    // The focus captions of the check boxes follow the language in force.
    CasillaFoco::fijarTextos(&::TextoIdioma);
    const LetrasEnPreparacion letras;
    CrearMutex();
    LeerVersionPrograma();
    EstablecerRutasBD(carpetaPrograma);
    // A restore or a backup killed half-way left its new file beside the
    // store or the usual backup; nothing else is touched.
    comun::BorrarRestosCopia(gEstado().RutaBDMod.toStdString());
    comun::BorrarRestosCopia(
        QDir(carpetaPrograma).filePath(QStringLiteral("backups/DTavrinMod_bak.mdb")).toStdString());
    // Missing files are named before anything opens them, so that nothing
    // is created in their place.
    for (const QString &ruta : {gEstado().RutaBDLec, gEstado().RutaBDMod}) {
        if (!QFileInfo(ruta).isFile()) {
            AvisarFalloArranque(QStringLiteral("No se encuentra el archivo / Ez da aurkitu fitxategia: ") +
                                    QDir::toNativeSeparators(ruta),
                                ConsejoOtro);
            return false;
        }
    }
    try {
        ConectarServidor();
        if (ComprobarBDVersion())
            return false;
        InicializarAplicacion();
    } catch (const comun::Error &e) {
        const QString explicado = DescripcionErrorBilingue(e);
        AvisarFalloArranque(explicado.isEmpty() ? DescripcionParaUsuario(QString::fromStdString(e.descripcion()))
                                                : explicado,
                            ConsejoFalloArranque(e));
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
    CargarTraduccionesQt();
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
    registrarPaginas();
    MDITavrin ventana;
    // Maximised; where no window manager maximises it, it covers the screen.
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        ventana.setGeometry(pantalla->availableGeometry());
    ventana.showMaximized();
    return app.exec();
}
