/*
 * Ties the shared procedures to the main window and the program's state: showing pages, moving
 * between them, the menu states, the help window, backup and restore, online assistance, error
 * messages and the language change. Page calls go through MDITavrin::instancia(), which may be
 * null. MostrarPagina throws then, and the others do nothing or return false or null. Navigation
 * builds a SituacionNavegacion from the general data and the declaration, and asks DestinoAnterior
 * or DestinoSiguiente for the target page. Calls to the component created by name are wrapped, so
 * a failure is reported by InformarError and ends that command only.
 */
#include "ModGeneralVentanas.h"

#include "Arranque.h"
#include "EstadoPrograma.h"
#include "Error.h"
#include "MDITavrin.h"
#include "Mensajes.h"
#include "Navegacion.h"
#include "Objeto.h"
#include "VentanaAyuda.h"
#include "cDatosGenerales.h"
#include "cDecLista.h"
#include "cDeclaraciones.h"
#include "cParticipes.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

using comun::Variant;

namespace MODGENERAL {

QWidget *MostrarPagina(const QString &nombre)
{
    MDITavrin *mdi = MDITavrin::instancia();
    if (mdi == nullptr)
        comun::lanzar(comun::ErrObjetoNoAsignado, "MostrarPagina", "No hay ventana principal");
    return mdi->MostrarPagina(nombre);
}

bool DescargarPagina(QWidget *pagina)
{
    MDITavrin *mdi = MDITavrin::instancia();
    // False both when there is no main window and when the window does not unload the page.
    return mdi != nullptr && mdi->DescargarPagina(pagina);
}

QWidget *PaginaActual()
{
    MDITavrin *mdi = MDITavrin::instancia();
    return mdi != nullptr ? mdi->PaginaActual() : nullptr;
}

SituacionNavegacion SituacionActual()
{
    const cDatosGenerales &g = gDatosGenerales();
    // A mark counts when its trimmed text is exactly "X": " X " counts, "x" does not.
    auto marcado = [](const QString &marca) { return marca.trimmed() == QLatin1String("X"); };
    SituacionNavegacion s;
    // Indexed by section number, so entries 0 and 1 stay null and the loop runs from 2 to 7.
    const QString *marcas[8] = {nullptr, nullptr, &g.Apartado2, &g.Apartado3,
                                &g.Apartado4, &g.Apartado5, &g.Apartado6, &g.Apartado7};
    for (int i = 2; i <= 7; ++i)
        s.apartado[i] = marcado(*marcas[i]);
    s.anexoI = marcado(g.AnexoI);
    s.anexoII = marcado(g.AnexoII);
    s.anexoIII = marcado(g.AnexoIII);
    s.fechaVigor = g.FECHAVIGOR;
    s.numPartiGenerales = g.NumParti;
    // Two participant counts go in, the general data's and the declaration's, and the navigation
    // rules may use either.
    s.numPartiDeclaracion = gDeclaraciones().NumParti;
    return s;
}

void MostrarPaginaAnterior(int16_t codigo, const QString &nombreLlamador)
{
    const DestinoNavegacion destino = DestinoAnterior(codigo, SituacionActual());
    // An empty page name means there is no page to go back to; the caller's name is still
    // recorded.
    if (!destino.pagina.isEmpty())
        MostrarPagina(destino.pagina);
    // After the target has loaded: it still saw the window left before.
    gEstado().FormularioAnterior = nombreLlamador;
}

void MostrarPaginaSiguiente(int32_t codigo)
{
    const DestinoNavegacion destino = DestinoSiguiente(codigo, SituacionActual());
    if (destino.pagina.isEmpty())
        return;
    if (destino.nuevoParticipe) {
        // A fresh object: the current one may be a participant of the list,
        // which must keep its data.
        gParticipes() = std::make_shared<cParticipes>();
        gParticipes()->InicializarDatos();
        gParticipes()->Modo = "A";
        gParticipes()->MODIFPARTICIPES = true;
    }
    MostrarPagina(destino.pagina);
}

void HabilitarMenus()
{
    // Read before the recount, so that if InicializarContadores throws, the menus follow the count
    // held before; the failure is reported and the menus are set anyway.
    bool hayDeclaraciones = gMDITavrin().NUMDECLA() > 0;
    try {
        gMDITavrin().InicializarContadores();
        hayDeclaraciones = gMDITavrin().NUMDECLA() > 0;
    } catch (const std::exception &e) {
        InformarError(e);
    }
    if (MDITavrin *mdi = MDITavrin::instancia())
        mdi->FijarEstadoMenus(true, hayDeclaraciones);
}

void DeshabilitarMenus()
{
    if (MDITavrin *mdi = MDITavrin::instancia())
        mdi->FijarEstadoMenus(false, false);
}

void ReiniciarModos()
{
    gDeclaraciones().Modo.clear();
    gDecLista().Modo.clear();
    gParticipes()->Modo.clear();
}

VentanaAyuda *MostrarAyuda(const QString &tema, QWidget *ventana)
{
    static QPointer<VentanaAyuda> ayuda;
    // One help window is kept for the run. It is rebuilt when a different parent window is given,
    // so it follows the window that asks. A null ventana reuses whichever window exists.
    if (ayuda.isNull() || (ventana != nullptr && ayuda->parentWidget() != ventana)) {
        // On the first call the pointer is null, and deleting null does nothing.
        delete ayuda.data();
        ayuda = new VentanaAyuda(ventana);
    }
    ayuda->AbrirTema(tema);
    ayuda->show();
    ayuda->raise();
    ayuda->activateWindow();
    return ayuda;
}

namespace {

QString CarpetaCopias()
{
    // The result ends in '/', so the folder is handed over with its separator.
    return QDir(QString::fromStdString(comun::CarpetaPrograma())).filePath(QStringLiteral("backups")) + u'/';
}

// The component's properties for a copy in either direction, in the order
// it takes them.
void PrepararCopia(comun::Objeto &copia, QWidget *ventana, bool restaurar)
{
    // The direction swaps the two folders, tables to backups or backups to tables, and the file
    // names swap the same way.
    const QString origen = restaurar ? CarpetaCopias() : gEstado().RutaTablas;
    const QString destino = restaurar ? gEstado().RutaTablas : CarpetaCopias();
    const auto texto = [](const QString &t) { return Variant(t.toStdString()); };
    const std::pair<const char *, Variant> propiedades[] = {
        {"ArchivoOrigen", Variant(restaurar ? "DTavrinMod_bak.mdb" : "DTavrinMod.mdb")},
        {"ArchivoDestino", Variant(restaurar ? "DTavrinMod.mdb" : "DTavrinMod_bak.mdb")},
        {"RutaDestino", texto(destino)},
        {"RutaOrigen", texto(origen)},
        {"Filtro", Variant("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb")},
        {"Idioma", Variant(int16_t(DesplazamientoIdioma()))},
        {"Parent", Variant(int32_t(ventana != nullptr ? int32_t(ventana->winId()) : 0))},
        {"BDLectura", texto(gEstado().RutaBDLec)},
        {"BDTabla", Variant("TGENERAL")},
        {"BDCampo", Variant("BACKUP_TVC")},
    };
    // The properties are assigned in the array's order, the order the component takes them.
    for (const auto &[nombre, valor] : propiedades)
        copia.asignar(nombre, valor);
}

} // namespace

void CrearCopiaSeguridad(QWidget *ventana)
{
    try {
        auto copia = comun::CrearObjeto("QuelvarComunLib.cSaveAsRestore");
        PrepararCopia(*copia, ventana, false);
        // The result of CrearBackup is not looked at; only a thrown failure reaches the user.
        copia->llamar("CrearBackup", {});
    } catch (const std::exception &e) {
        InformarError(e);
    }
}

namespace {

constexpr int TxtRestauradaSinPonerAlDia = 991;
constexpr int TituloPrograma = 641;

// What failed, where, and the store's own words; a failure the program
// explains, in its own words.
QString TextoError(const std::exception &error)
{
    const auto *e = dynamic_cast<const comun::Error *>(&error);
    // A comun::Error with no bilingual description shows its number, its source and the store's
    // words on a second line. Any other error, including those the program explains, goes through
    // DescripcionError.
    if (e && DescripcionErrorBilingue(error).isEmpty())
        return QStringLiteral("%1 (%2)\n%3")
            .arg(e->numero())
            .arg(QString::fromStdString(e->fuente()),
                 DescripcionParaUsuario(QString::fromStdString(e->descripcion())));
    return DescripcionError(error);
}

void TerminarTrasRestauracion(const comun::Error &error)
{
    QString texto = TextoIdioma(TxtRestauradaSinPonerAlDia) + QStringLiteral("\n\n") + TextoError(error);
    // A result of 0 means there is no advice for this failure, and nothing is added.
    if (const int consejo = ConsejoFalloArranque(error))
        texto += QStringLiteral("\n\n") + TextoIdioma(consejo);
    MostrarMensajeTexto(texto, TituloPrograma, IconoMensaje::Critico, BotonesMensaje::Aceptar);
    // No page is open while a restore runs: nothing is left to keep.
    if (MDITavrin *mdi = MDITavrin::instancia())
        mdi->Salir();
    // Ends the event loop with status 1 once the main window has been asked to close.
    QCoreApplication::exit(1);
}

} // namespace

bool RestaurarCopiaSeguridad(QWidget *ventana)
{
    bool restaurada = false;
    try {
        auto copia = comun::CrearObjeto("QuelvarComunLib.cSaveAsRestore");
        PrepararCopia(*copia, ventana, true);
        const Variant resultado = copia->llamar("CrearRestore", {});
        // Only a Boolean true counts as restored. Any other type, or false, returns false with
        // nothing more done.
        restaurada = resultado.tipo() == comun::TipoVariant::Booleano && resultado.aBooleano();
    } catch (const std::exception &e) {
        InformarError(e);
        return false;
    }
    if (!restaurada)
        return false;
    // The copy may come from an older version of the program: bring it to
    // the current layout and read the settings it holds.  When that fails
    // the program cannot work on the store (every save would name columns
    // it lacks): as at start-up, the user reads why and what to do about
    // it, and the program ends; the next start tries the upgrade again.
    try {
        ComprobarBDVersion();
        InicializarAplicacion();
    } catch (const comun::Error &e) {
        TerminarTrasRestauracion(e);
        return false;
    }
    // The captions and menus are set again from the settings just read, and HabilitarMenus
    // recounts the declarations of the restored store.
    if (MDITavrin *mdi = MDITavrin::instancia())
        mdi->Anadir_captions();
    HabilitarMenus();
    return true;
}

void AccederAsistenciaOnline()
{
    try {
        auto comun = comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");
        // The component takes the language as the DesplazamientoIdioma offset, not as the language
        // code.
        comun->asignar("Idioma", Variant(int16_t(DesplazamientoIdioma())));
        comun->llamar("AccesoAyuOnline", {});
    } catch (const std::exception &e) {
        InformarError(e);
    }
}

void MostrarDescripcionAsistenciaOnline(QWidget *ventana)
{
    try {
        auto comun = comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");
        comun->asignar("Idioma", Variant(int16_t(DesplazamientoIdioma())));
        comun->asignar("Parent", Variant(int32_t(ventana != nullptr ? int32_t(ventana->winId()) : 0)));
        comun->llamar("MostrarOnlineInfo", {});
    } catch (const std::exception &e) {
        InformarError(e);
    }
}

void InformarError(const std::exception &error)
{
    MostrarMensajeTexto(TextoError(error), TituloPrograma, IconoMensaje::Critico, BotonesMensaje::Aceptar);
}

bool CambiarIdioma(const QString &codigo)
{
    try {
        // If setIDI throws, the captions stay as they were and the caller is told false.
        gMDITavrin().setIDI(codigo);
    } catch (const std::exception &e) {
        InformarError(e);
        return false;
    }
    if (MDITavrin *mdi = MDITavrin::instancia())
        mdi->Anadir_captions();
    return true;
}

} // namespace MODGENERAL
