// The general-data page: Accept, Cancel, Print, Back and the buttons that
// open the section and annex pages; saving the declaration.
#include "FrmDatGen.h"

#include "CajaFecha.h"
#include "CajaTexto.h"
#include "Consultas.h"
#include "EstadoPrograma.h"
#include "FrmDatGenTablas.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "Navegacion.h"
#include "Ocupado.h"
#include "ProcedimientosPagina.h"
#include "ReglasDeclaracion.h"
#include "ValidacionesDatGen.h"
#include "cAnexoII.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cDatosGenerales.h"
#include "cDecLista.h"
#include "cDeclaraciones.h"

#include <QPushButton>
#include <QTabBar>
#include <QWidget>

using namespace datgen;
namespace V = ValidacionesDatGen;

namespace {

constexpr int TxtSociedadesExenta = 692;
constexpr int TituloFalloApartado = 83;
constexpr int TxtNombreVacio = 536;
constexpr int TituloNombre = 537;
constexpr int TxtFechaDeclaracion = 516;
constexpr int TituloFechaDeclaracion = 517;
constexpr int TxtGrabarParaImprimir = 538;
constexpr int TituloGrabacion = 539;
// From this date of effect the module answers of income tax and the option
// of annex II no longer exist.
constexpr int32_t FechaSinModulos = 20140101;

// The page each section or annex button opens: a section page by its
// number and the date of effect, or a page by name; annex I depends on the
// participants.
struct PaginaBoton {
    QPushButton *FrmDatGen::*boton;
    int apartado;
    const char *pagina;
};
const PaginaBoton PaginasBotones[] = {
    {&FrmDatGen::cmdApartado2, 2, nullptr}, {&FrmDatGen::cmdApartado3, 3, nullptr},
    {&FrmDatGen::cmdApartado4, 4, nullptr}, {&FrmDatGen::cmdApartado5, 5, nullptr},
    {&FrmDatGen::cmdApartado6, 6, nullptr}, {&FrmDatGen::cmdApartado7, 7, nullptr},
    {&FrmDatGen::cmdAnexo, 0, nullptr},     {&FrmDatGen::cmdAnexoII, 0, "frmAnexoII"},
    {&FrmDatGen::cmdAnexoIII, 0, "frmListaSucesores"},
};

// The page of a row; an empty name shows nothing.
QString PaginaDelBoton(const PaginaBoton &b)
{
    if (b.apartado > 0)
        return PaginaApartado(b.apartado, gDatosGenerales().FECHAVIGOR);
    if (b.pagina)
        return QLatin1String(b.pagina);
    const int16_t n = gDeclaraciones().NumParti;
    return n > 0 ? QStringLiteral("frmListaParticipes") : n == 0 ? QStringLiteral("frmDatosParticipe") : QString();
}

} // namespace

CajaTexto *FrmDatGen::NifRechazado() const
{
    // A tax id that passed is in the model as typed; a box that shows
    // another one holds an id refused on leaving it.
    const std::pair<CajaTexto *, QString cDatosGenerales::*> cajas[] = {
        {txtDNI, &cDatosGenerales::DNI},
        {txtDNIAnterior, &cDatosGenerales::DNIAnterior},
        {txtDNIRepresentante, &cDatosGenerales::DNIRepresentante},
    };
    for (const auto &[caja, miembro] : cajas) {
        if (!MODGENERAL::ControlBloqueado(caja) && caja->text() != gDatosGenerales().*miembro)
            return caja;
    }
    return nullptr;
}

// Before a save: the declarant's name and the declaration date must be
// there.
kit::Comprobacion FrmDatGen::ComprobarNombreYFecha() const
{
    if (ReglasDeclaracion::NombreVacio())
        return kit::Fallo{TxtNombreVacio, TituloNombre, txtNombre};
    if (gDatosGenerales().FECHADECLARACION == 0)
        return kit::Fallo{TxtFechaDeclaracion, TituloFechaDeclaracion, mskFechaDeclaracion};
    return kit::Correcto;
}

// A company exempt from corporate tax cannot be declared so.
kit::Comprobacion FrmDatGen::ComprobarSociedadesExenta() const
{
    if (gApartado5().SOCIEDADES == "S" && gApartado5().EXENTASOCI == "S")
        return kit::Fallo{TxtSociedadesExenta, TituloFalloApartado};
    return kit::Correcto;
}

bool FrmDatGen::BloqueaNifRechazado()
{
    CajaTexto *caja = NifRechazado();
    if (caja == nullptr)
        return false;
    MODGENERAL::AvisarNIFNoValido([](bool ocupado) { MODGENERAL::IndicarOcupado(ocupado); });
    if (caja == txtDNIAnterior)
        Pestana->setCurrentIndex(1);
    PedirFoco(caja->objectName());
    return true;
}

bool FrmDatGen::GuardarDeclaracionCompleta()
{
    // The model reports a failure itself, after undoing the whole save: the
    // declaration is as it was before, and accepting again saves it once.
    if (gDeclaraciones().GuardarDeclaracionCompleta())
        return true;
    MODGENERAL::IndicarOcupado(false);
    return false;
}

void FrmDatGen::VolverPantallaPrincipal()
{
    gDeclaraciones().csde = 0;
    gDeclaraciones().InicializarDeclaracion();
    MODGENERAL::ReiniciarModos();
    MODGENERAL::HabilitarMenus();
    gEstado().DeclaracionModificada = false;
}

void FrmDatGen::Descargar()
{
    saliendo_ = true;
    if (!MODGENERAL::DescargarPagina(this))
        close();
}

// The commands run inside the busy state, after the field with the focus
// gave in its value (kit::Comando).
void FrmDatGen::Aceptar()
{
    if (!kit::Aprobar(ComprobarSociedadesExenta()))
        return;
    if (gDatosGenerales().FECHAVIGOR >= FechaSinModulos) {
        gApartado4().IRPFOBJET = QString();
        gApartado5().IRPFOBJETIVA = QStringLiteral("N");
        gAnexoII().OpcionApl.clear();
    }
    if (!gEstado().DeclaracionModificada) {
        VolverPantallaPrincipal();
        Descargar();
        return;
    }
    if (BloqueaNifRechazado())
        return;
    if (!kit::Aprobar(ComprobarNombreYFecha()))
        return;
    if (!V::ValidacionIntroduccionDatos(*this, false) || !V::ValidarDatosGenerales(*this) ||
        !V::ValidarRelacionApartados(*this) || !V::ValidarPorcentajes(*this))
        return;
    if (!GuardarDeclaracionCompleta())
        return;
    VolverPantallaPrincipal();
    Descargar();
}

void FrmDatGen::Imprimir()
{
    if (BloqueaNifRechazado() || !V::ValidacionIntroduccionDatos(*this, true))
        return;
    if (!kit::Aprobar(ComprobarSociedadesExenta()))
        return;
    if (gEstado().DeclaracionModificada) {
        if (MostrarMensaje(TxtGrabarParaImprimir, TituloGrabacion, IconoMensaje::Informacion,
                           BotonesMensaje::AceptarCancelar) != RespuestaMensaje::Aceptar)
            return;
        if (!kit::Aprobar(ComprobarNombreYFecha()))
            return;
        if (!V::ValidarDatosGenerales(*this) || !V::ValidarRelacionApartados(*this) || !V::ValidarPorcentajes(*this))
            return;
        if (!GuardarDeclaracionCompleta())
            return;
        // The key stays in the declaration: closing the print dialog opens it
        // again from the store.
        gEstado().DeclaracionModificada = false;
    }
    MODGENERAL::MostrarPagina(QStringLiteral("FrmImOf"));
    Descargar();
}

void FrmDatGen::Cancelar()
{
    saliendo_ = true;
    gDeclaraciones().csde = 0;
    gDeclaraciones().InicializarDeclaracion();
    MODGENERAL::HabilitarMenus();
    gEstado().DeclaracionModificada = false;
    Descargar();
}

void FrmDatGen::Anterior()
{
    if (gDeclaraciones().NumParti != 0) {
        gDecLista().ENTRADA = gDecLista().NUMDECLASEL != 0 ? QStringLiteral("P") : QStringLiteral("A");
        MODGENERAL::MostrarPagina(QLatin1String(ListaDeclaraciones));
    } else {
        VolverPantallaPrincipal();
    }
    Descargar();
}

void FrmDatGen::AbrirApartado(QPushButton *boton)
{
    if (BloqueaNifRechazado() || !V::ValidacionIntroduccionDatos(*this, false) || !V::ValidarDatosGenerales(*this))
        return;
    QString pagina;
    for (const PaginaBoton &b : PaginasBotones)
        if (this->*b.boton == boton)
            pagina = PaginaDelBoton(b);
    if (pagina.isEmpty())
        return;
    MODGENERAL::MostrarPagina(pagina);
    Descargar();
}
