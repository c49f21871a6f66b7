// The general-data page: Accept, Cancel, Print, Back and the buttons that
// open the section and annex pages; saving the declaration.
#include "FrmDatGen.h"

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
#include "ValidacionesDatGen.h"
#include "cAnexoII.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cDatosGenerales.h"
#include "cDecLista.h"
#include "cDeclaraciones.h"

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

bool SociedadesYExenta()
{
    return gApartado5().SOCIEDADES == "S" && gApartado5().EXENTASOCI == "S";
}

// The page of each section or annex button; an empty name shows nothing.
QString PaginaDelBoton(const QString &boton)
{
    const int32_t vigor = gDatosGenerales().FECHAVIGOR;
    if (boton.startsWith(QLatin1String("cmdApartado")))
        return PaginaApartado(boton.right(1).toInt(), vigor);
    if (boton == QLatin1String("cmdAnexo")) {
        const int16_t n = gDeclaraciones().NumParti;
        return n > 0 ? QStringLiteral("frmListaParticipes") : n == 0 ? QStringLiteral("frmDatosParticipe") : QString();
    }
    if (boton == QLatin1String("cmdAnexoII"))
        return QStringLiteral("frmAnexoII");
    if (boton == QLatin1String("cmdAnexoIII"))
        return QStringLiteral("frmListaSucesores");
    return {};
}

} // namespace

CajaTexto *FrmDatGen::NifRechazado() const
{
    // A tax id that passed is in the model as typed; a box that shows
    // another one holds an id refused on leaving it.
    const std::pair<const char *, QString cDatosGenerales::*> cajas[] = {
        {"txtDNI", &cDatosGenerales::DNI},
        {"txtDNIAnterior", &cDatosGenerales::DNIAnterior},
        {"txtDNIRepresentante", &cDatosGenerales::DNIRepresentante},
    };
    for (const auto &[nombre, miembro] : cajas) {
        auto *caja = control<CajaTexto>(nombre);
        if (!MODGENERAL::ControlBloqueado(caja) && caja->text() != gDatosGenerales().*miembro)
            return caja;
    }
    return nullptr;
}

// Before a save: the declarant's name and the declaration date must be
// there; otherwise one message, the busy state ends and the field gets the
// focus.
bool FrmDatGen::NombreYFechaPresentes()
{
    struct Falta {
        bool falta;
        int texto, titulo;
        const char *control;
    };
    const Falta faltas[] = {
        {V::NombreVacio(*this), TxtNombreVacio, TituloNombre, "txtNombre"},
        {gDatosGenerales().FECHADECLARACION == 0, TxtFechaDeclaracion, TituloFechaDeclaracion, "mskFechaDeclaracion"},
    };
    for (const Falta &f : faltas) {
        if (f.falta) {
            MostrarMensaje(f.texto, f.titulo);
            MODGENERAL::IndicarOcupado(false);
            PedirFoco(QString::fromLatin1(f.control));
            return false;
        }
    }
    return true;
}

bool FrmDatGen::BloqueaNifRechazado()
{
    CajaTexto *caja = NifRechazado();
    if (caja == nullptr)
        return false;
    MODGENERAL::AvisarNIFNoValido([](bool ocupado) { MODGENERAL::IndicarOcupado(ocupado); });
    if (caja->objectName() == QLatin1String("txtDNIAnterior"))
        control<QTabBar>("Pestaña")->setCurrentIndex(1);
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

void FrmDatGen::Aceptar()
{
    const Ocupado ocupado;
    if (!ConfirmarCampoConFoco())
        return;
    if (SociedadesYExenta()) {
        MostrarMensaje(TxtSociedadesExenta, TituloFalloApartado);
        return;
    }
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
    if (!NombreYFechaPresentes())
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
    const Ocupado ocupado;
    if (!ConfirmarCampoConFoco())
        return;
    if (BloqueaNifRechazado() || !V::ValidacionIntroduccionDatos(*this, true))
        return;
    if (SociedadesYExenta()) {
        MostrarMensaje(TxtSociedadesExenta, TituloFalloApartado);
        MODGENERAL::IndicarOcupado(false);
        return;
    }
    if (gEstado().DeclaracionModificada) {
        if (MostrarMensaje(TxtGrabarParaImprimir, TituloGrabacion, IconoMensaje::Informacion,
                           BotonesMensaje::AceptarCancelar) != RespuestaMensaje::Aceptar)
            return;
        if (!NombreYFechaPresentes())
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
    const Ocupado ocupado;
    saliendo_ = true;
    gDeclaraciones().csde = 0;
    gDeclaraciones().InicializarDeclaracion();
    MODGENERAL::HabilitarMenus();
    gEstado().DeclaracionModificada = false;
    Descargar();
}

void FrmDatGen::Anterior()
{
    const Ocupado ocupado;
    if (gDeclaraciones().NumParti != 0) {
        gDecLista().ENTRADA = gDecLista().NUMDECLASEL != 0 ? QStringLiteral("P") : QStringLiteral("A");
        MODGENERAL::MostrarPagina(QLatin1String(ListaDeclaraciones));
    } else {
        VolverPantallaPrincipal();
    }
    Descargar();
}

void FrmDatGen::AbrirApartado(const QString &boton)
{
    const Ocupado ocupado;
    if (!ConfirmarCampoConFoco())
        return;
    if (BloqueaNifRechazado() || !V::ValidacionIntroduccionDatos(*this, false) || !V::ValidarDatosGenerales(*this))
        return;
    const QString pagina = PaginaDelBoton(boton);
    if (pagina.isEmpty())
        return;
    MODGENERAL::MostrarPagina(pagina);
    Descargar();
}
