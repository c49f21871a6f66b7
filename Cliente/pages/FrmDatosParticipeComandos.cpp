// The participant page: the checks of a participant and the four commands.
#include "FrmDatosParticipe.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "Consultas.h"
#include "EstadoPrograma.h"
#include "ModGeneralVentanas.h"
#include "ReglasParticipes.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParLista.h"
#include "cParticipes.h"

#include <QPushButton>
#include <QToolButton>

using participes::FalloParticipe;

namespace {

constexpr int TituloDatosNoValidos = 125;
constexpr int TituloNIF = 389;
constexpr int TextoLimite = 378;
constexpr int TituloLimite = 379;
// Where the participant page goes back to: the list, or the nearest
// earlier marked page when there is no participant.
constexpr int16_t CodigoPagina = 9;

// Like its twin in the fields file, this reads gParticipes() afresh on each call.
cParticipes &Actual()
{
    return *gParticipes();
}

// The text of each fault of a participant.
struct AvisoParticipe {
    FalloParticipe fallo;
    int texto;
};
// ValidarDatosParticipe scans this table for the fault it got; a fault with no entry leaves text
// 0.
const AvisoParticipe Avisos[] = {
    {FalloParticipe::NIFVacio, 360},
    {FalloParticipe::NIFNoValido, 388},
    {FalloParticipe::Nombre, 361},
    {FalloParticipe::Siglas, 362},
    {FalloParticipe::Domicilio, 363},
    {FalloParticipe::Provincia, 364},
    {FalloParticipe::Municipio, 365},
    {FalloParticipe::CodigoPostalCorto, 120},
    {FalloParticipe::CodigoPostalProvincia, 366},
    {FalloParticipe::CodigoPostalCeros, 367},
    {FalloParticipe::CodigoMunicipio, 368},
    {FalloParticipe::Porcentaje, 369},
};

} // namespace

void FrmDatosParticipe::Conectar()
{
    ConectarCampos();
    // Each command is wired to both its button and its picture, so both run the same member.
    const std::pair<QAbstractButton *, void (FrmDatosParticipe::*)()> comandos[] = {
        {cmdAceptar, &FrmDatosParticipe::Aceptar},
        {PicOKey, &FrmDatosParticipe::Aceptar},
        {cmdOtroParticipe, &FrmDatosParticipe::OtroParticipe},
        {PicNuevo, &FrmDatosParticipe::OtroParticipe},
        {cmdVolver, &FrmDatosParticipe::Volver},
        {PicAnterior, &FrmDatosParticipe::Volver},
        {cmdCancelar, &FrmDatosParticipe::Cancelar},
        {PicCan, &FrmDatosParticipe::Cancelar},
    };
    for (const auto &[boton, comando] : comandos)
        kit::Comando(boton, this, comando);
    // The picture takes no focus: its press comes before its command makes
    // the tax-id box give in its value, which then neither looks up nor
    // checks what it holds.  (Cancelar's own press is seen by the page's
    // event filter.)
    connect(PicCan, &QToolButton::pressed, this, [this] { CancelarPulsado = true; });
}

kit::Comprobacion FrmDatosParticipe::ValidarDatosParticipe() const
{
    // ComprobarParticipe is given the text still in the tax-id box as well as the stored
    // participant.
    const FalloParticipe fallo = participes::ComprobarParticipe(Actual(), txtDNI->text());
    QWidget *foco = nullptr;
    switch (fallo) {
    case FalloParticipe::Ninguno:
        return kit::Correcto;
    case FalloParticipe::NIFVacio:
    case FalloParticipe::NIFNoValido:
        foco = txtDNI;
        break;
    case FalloParticipe::Nombre:
        foco = txtNombre;
        break;
    case FalloParticipe::Siglas:
        foco = txtSiglas;
        break;
    case FalloParticipe::Domicilio:
        foco = txtDomicilio;
        break;
    case FalloParticipe::Provincia:
        foco = txtCodProvincia;
        break;
    case FalloParticipe::Municipio:
        // A municipality fault sends the focus to the code box while its list button is enabled,
        // and to the name box otherwise.
        foco = cmdListaMunicipios->isEnabled() ? static_cast<QWidget *>(txtCodMunicipio) : txtMunicipio;
        break;
    case FalloParticipe::CodigoPostalCorto:
    case FalloParticipe::CodigoPostalProvincia:
    case FalloParticipe::CodigoPostalCeros:
        foco = txtCodigoPostal;
        break;
    case FalloParticipe::CodigoMunicipio:
        foco = txtCodMunicipio;
        break;
    case FalloParticipe::Porcentaje:
        foco = txtPorcentaje;
        break;
    }
    int texto = 0;
    for (const AvisoParticipe &a : Avisos)
        if (a.fallo == fallo)
            texto = a.texto;
    // Only an invalid tax id takes the tax-id title; every other fault takes the general one.
    const int titulo = fallo == FalloParticipe::NIFNoValido ? TituloNIF : TituloDatosNoValidos;
    return kit::Fallo{texto, titulo, foco};
}

void FrmDatosParticipe::Aceptar()
{
    cParticipes &p = Actual();
    // With nothing modified, Aceptar does nothing, not even a check.
    if (!p.MODIFPARTICIPES)
        return;
    if (!kit::Aprobar(ValidarDatosParticipe()))
        return;
    gParLista().MODIFLISTAPART = true;
    p.csde = gDeclaraciones().csde;
    // Mode "A" marks a participant not yet among the declaration's participants: it is
    // snapshotted, appended, counted in all three totals, and switched to "C".
    if (p.Modo == "A") {
        // At MaximoParticipes the fault is shown and the participant stays modified and is not
        // added.
        if (gDeclaraciones().NumParti >= participes::MaximoParticipes) {
            kit::Aprobar(kit::Fallo{TextoLimite, TituloLimite});
            return;
        }
        p.RellenarTablaAuxiliar();
        ColParticipes().push_back(gParticipes());
        MODGENERAL::IncrementarParticipes(
            {gDeclaraciones().NumParti, gDatosGenerales().NumParti, gParLista().NUMPARTLIST});
        p.Modo = "C";
        FijarTooltipVolver();
    } else {
        // A participant already added only refreshes its snapshot.
        p.RellenarTablaAuxiliar();
    }
    p.MODIFPARTICIPES = false;
    gEstado().DeclaracionModificada = true;
    Redibujar();
}

void FrmDatosParticipe::Cancelar()
{
    cParticipes &p = Actual();
    // Only a modified participant is restored from its snapshot before leaving; an unmodified one
    // leaves as it is.
    if (p.MODIFPARTICIPES) {
        p.MODIFPARTICIPES = false;
        p.ObtenerDatosTablaAuxiliar();
    }
    Salir();
}

void FrmDatosParticipe::OtroParticipe()
{
    // The old participant is neither checked nor snapshotted before it is replaced.
    gParticipes() = std::make_shared<cParticipes>();
    Actual().InicializarDatos();
    Actual().Modo = "A";
    Actual().MODIFPARTICIPES = true;
    Redibujar();
}

void FrmDatosParticipe::Volver()
{
    cParticipes &p = Actual();
    // A modified participant must pass the check. Unlike Aceptar, this only takes the snapshot and
    // adds nothing to the participants.
    if (p.MODIFPARTICIPES) {
        if (!kit::Aprobar(ValidarDatosParticipe()))
            return;
        p.RellenarTablaAuxiliar();
        p.MODIFPARTICIPES = false;
        gEstado().DeclaracionModificada = true;
    }
    Salir();
}

void FrmDatosParticipe::Salir()
{
    // saliendo_ is set first so that focus losses fired while the page is replaced store nothing;
    // if DescargarPagina returns false, the page closes itself.
    saliendo_ = true;
    MODGENERAL::MostrarPaginaAnterior(CodigoPagina, QString::fromLatin1(Nombre));
    if (!MODGENERAL::DescargarPagina(this))
        close();
}
