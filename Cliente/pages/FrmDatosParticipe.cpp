// The participant page: its controls, captions and pick lists, the
// presentation of the participant and the enabling rules.
#include "FrmDatosParticipe.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "Captions.h"
#include "CasillaFoco.h"
#include "Consultas.h"
#include "ControlesPagina.h"
#include "EstadoPrograma.h"
#include "FrmDatosParticipeTablas.h"
#include "Iconos.h"
#include "ListaSeleccion.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "ProcedimientosPagina.h"
#include "ReglasParticipes.h"
#include "Twips.h"
#include "cDeclaraciones.h"
#include "cParticipes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace datosparticipe;

namespace {

// The page's designed size, in twips.
constexpr int AnchoPagina = 9600;
// The command bar spans 4980 to 5600 (4980 + 620), inside the 5700 height.
constexpr int AltoPagina = 5700;

// Shown in every regime box while at rest; Anadir_captions sets it.
constexpr int TextoCasillaReposo = 649;
// FijarTooltipVolver uses 409 when there are no participants in a list, and 352 otherwise.
constexpr int TooltipVolverApartado = 409;
constexpr int TooltipVolverLista = 352;

using Esta = FrmDatosParticipe;
// In tab order, row by row, each field under its label; then the regime
// pairs, the command bar, the pick lists (hidden until opened) and the
// labels.
const kit::Control<Esta> Controles[] = {
    // Tax id and name.
    {KIT_CONTROL(txtDNI), "", {120, 315, 1200, 285}, 9},
    {KIT_CONTROL(txtNombre), "", {1440, 315, 4500, 285}, 30},
    // Street.
    {KIT_CONTROL(txtSiglas), "", {120, 975, 420, 285}, 2},
    {KIT_CONTROL(cmdListaSiglas), "", {555, 975, 330, 285}},
    {KIT_CONTROL(txtDescripcion), "", {900, 975, 1800, 285}, 15},
    {KIT_CONTROL(txtDomicilio), "", {2760, 975, 3690, 285}, 30},
    {KIT_CONTROL(txtNumero), "", {6510, 975, 690, 285}, 5},
    {KIT_CONTROL(txtLetra), "", {7260, 975, 480, 285}, 2},
    {KIT_CONTROL(txtEscalera), "", {7800, 975, 480, 285}, 2},
    {KIT_CONTROL(txtPiso), "", {8340, 975, 480, 285}, 2},
    {KIT_CONTROL(txtMano), "", {8880, 975, 600, 285}, 3},
    // Province, postal code and telephone.
    {KIT_CONTROL(txtCodProvincia), "", {120, 1575, 420, 285}, 2},
    {KIT_CONTROL(cmdListaProvincias), "", {555, 1575, 330, 285}},
    {KIT_CONTROL(txtProvincia), "", {900, 1575, 2700, 285}, 20},
    {KIT_CONTROL(txtCodigoPostal), "", {3660, 1575, 900, 285}, 5},
    {KIT_CONTROL(txtTelefono), "", {4620, 1575, 1290, 285}, 9},
    // Municipality.
    {KIT_CONTROL(txtCodMunicipio), "", {120, 2175, 420, 285}, 2},
    {KIT_CONTROL(cmdListaMunicipios), "", {555, 2175, 330, 285}},
    {KIT_CONTROL(txtMunicipio), "", {900, 2175, 3300, 285}, 25},
    // Share.
    {KIT_CONTROL(txtPorcentaje), "", {2760, 2655, 900, 285}, 6},
    // Regimes: the income-tax pairs, then the VAT pairs.
    {KIT_CONTROL(chkEDSimplificada1), "", {3840, 3300, 720, 255}},
    {KIT_CONTROL(chkEDSimplificada2), "", {5280, 3300, 720, 255}},
    {KIT_CONTROL(chkEDModulos1), "", {3840, 3600, 720, 255}},
    {KIT_CONTROL(chkEDModulos2), "", {5280, 3600, 720, 255}},
    {KIT_CONTROL(ChkRegSimplificada1), "", {3840, 4200, 720, 255}},
    {KIT_CONTROL(ChkRegSimplificada2), "", {5280, 4200, 720, 255}},
    {KIT_CONTROL(chkRegAgraria1), "", {3840, 4500, 720, 255}},
    {KIT_CONTROL(chkRegAgraria2), "", {5280, 4500, 720, 255}},
    // Commands, each with its picture over its left end.
    {KIT_CONTROL(fraBotones), "", {0, 4980, AnchoPagina, 620}},
    {KIT_CONTROL(cmdAceptar), "fraBotones", {120, 60, 1500, 500}},
    {KIT_CONTROL(cmdCancelar), "fraBotones", {1740, 60, 1500, 500}},
    {KIT_CONTROL(cmdOtroParticipe), "fraBotones", {3360, 60, 2100, 500}},
    {KIT_CONTROL(cmdVolver), "fraBotones", {5580, 60, 1500, 500}},
    {KIT_CONTROL(PicOKey), "fraBotones", {200, 175, 270, 270}, 0, kit::SinFoco},
    {KIT_CONTROL(PicCan), "fraBotones", {1820, 175, 270, 270}, 0, kit::SinFoco},
    {KIT_CONTROL(PicNuevo), "fraBotones", {3440, 175, 270, 270}, 0, kit::SinFoco},
    {KIT_CONTROL(PicAnterior), "fraBotones", {5660, 175, 270, 270}, 0, kit::SinFoco},
    // Pick lists, opened at their button over the fields below it.
    {KIT_CONTROL(lstsiglas), "", {555, 1260, 2700, 1500}},
    {KIT_CONTROL(lstprovincias), "", {555, 1860, 2700, 1500}},
    {KIT_CONTROL(lstmunicipios), "", {555, 2460, 3300, 1500}},
    // Labels.
    {KIT_CONTROL(lblDNI), "", {120, 120, 1200, 195}},
    {KIT_CONTROL(lblNombre), "", {1440, 120, 4500, 195}},
    {KIT_CONTROL(Label1), "", {120, 780, 780, 195}},
    {KIT_CONTROL(Label2), "", {2760, 780, 1500, 195}},
    {KIT_CONTROL(lblNumeroArchivo), "", {6510, 780, 690, 195}},
    {KIT_CONTROL(Label11), "", {7260, 780, 540, 195}},
    {KIT_CONTROL(Label12), "", {7800, 780, 540, 195}},
    {KIT_CONTROL(Label13), "", {8340, 780, 540, 195}},
    {KIT_CONTROL(Label14), "", {8880, 780, 600, 195}},
    {KIT_CONTROL(Label3), "", {120, 1380, 1500, 195}},
    {KIT_CONTROL(Label5), "", {3660, 1380, 900, 195}},
    {KIT_CONTROL(Label6), "", {4620, 1380, 1290, 195}},
    {KIT_CONTROL(Label4), "", {120, 1980, 1500, 195}},
    {KIT_CONTROL(lblFechaDeclaracion), "", {120, 2700, 2580, 195}},
    {KIT_CONTROL(lblApartado6), "", {3860, 3060, 1200, 195}},
    {KIT_CONTROL(lblApartado8), "", {5300, 3060, 1200, 195}},
    {KIT_CONTROL(lblApartado2), "", {120, 3330, 3600, 195}},
    {KIT_CONTROL(lblApartado3), "", {120, 3630, 3600, 195}},
    {KIT_CONTROL(Label7), "", {3860, 3960, 1200, 195}},
    {KIT_CONTROL(Label8), "", {5300, 3960, 1200, 195}},
    {KIT_CONTROL(Label9), "", {120, 4230, 3600, 195}},
    {KIT_CONTROL(Label10), "", {120, 4530, 3600, 195}},
};

// Texts by control name, applied by Anadir_captions and returned by TablaCaptions. Several labels
// share a text: Label8 and lblApartado8 both take 17.
const CaptionControl Captions[] = {
    {"", 345, 0},
    {"cmdAceptar", 346, 347},
    {"cmdCancelar", 14, 15},
    {"cmdOtroParticipe", 348, 349},
    {"cmdListaSiglas", 350, 0},
    {"cmdListaProvincias", 350, 0},
    {"cmdListaMunicipios", 350, 0},
    {"cmdVolver", 351, 0},
    {"Label14", 105, 0},
    {"Label13", 106, 0},
    {"Label12", 107, 0},
    {"Label11", 108, 0},
    {"Label10", 353, 0},
    {"Label9", 354, 0},
    {"Label8", 17, 0},
    {"lblApartado8", 17, 0},
    {"Label7", 18, 0},
    {"lblApartado6", 19, 0},
    {"Label6", 101, 0},
    {"Label5", 102, 0},
    {"Label4", 103, 0},
    {"Label3", 104, 0},
    {"Label2", 110, 0},
    {"Label1", 111, 0},
    {"lblDNI", 355, 0},
    {"lblNombre", 356, 0},
    {"lblNumeroArchivo", 109, 0},
    {"lblFechaDeclaracion", 357, 0},
    {"lblApartado3", 358, 0},
    {"lblApartado2", 359, 0},
};

// The command buttons, their pictures and what the pictures show.
struct BotonConImagen {
    // The command, its picture and the name passed to Icono.
    QPushButton *Esta::*boton;
    QToolButton *Esta::*imagen;
    const char *dibujo;
};
// Each picture lies over its button's left end. cmdAceptar starts at x 120 and PicOKey at 200.
const BotonConImagen BotonesConImagen[] = {
    {&Esta::cmdAceptar, &Esta::PicOKey, "aceptar"},
    {&Esta::cmdCancelar, &Esta::PicCan, "cancelar"},
    {&Esta::cmdOtroParticipe, &Esta::PicNuevo, "nueva"},
    {&Esta::cmdVolver, &Esta::PicAnterior, "anterior"},
};

// A number in a numeric box, blank for 0, in the given format.
bool EsIntro(const QKeyEvent *tecla)
{
    // Accepts both the main Return key and the keypad Enter.
    return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
}

// Zero shows blank. For example, Numero 12 gives "12", then formatted with the box's own format.
void MostrarNumero(CajaNum *caja, int32_t valor, const QString &formato)
{
    QString texto = valor != 0 ? QString::number(valor) : QString();
    MODGENERAL::FormatearCajaNumCon(caja, texto, formato);
}

// Switches a box between locked and unlocked through MODGENERAL.
void Editable(QLineEdit *caja, bool editable)
{
    if (editable)
        MODGENERAL::DesbloquearControl(caja);
    else
        MODGENERAL::BloquearControl(caja);
}

} // namespace

namespace datosparticipe {

// One row per regime. The first box is marked when the member equals the row's code: "O" for the
// two income-tax rows, "A" for the two VAT rows. The second box is marked when the member equals
// "R". The numbers are the markers of the two boxes.
const ParRegimen Regimenes[4] = {
    {&Esta::chkEDSimplificada1, &Esta::chkEDSimplificada2, &DatosParticipe::EdIRPF, "O", 372, 373},
    {&Esta::chkEDModulos1, &Esta::chkEDModulos2, &DatosParticipe::EqIRPF, "O", 370, 371},
    {&Esta::ChkRegSimplificada1, &Esta::ChkRegSimplificada2, &DatosParticipe::SimplifIVA, "A", 376, 377},
    {&Esta::chkRegAgraria1, &Esta::chkRegAgraria2, &DatosParticipe::Agric, "A", 374, 375},
};

} // namespace datosparticipe

// The controls must exist before captions and lists reach them. PresentandoDatos stays true
// through list loading, connecting and the first presentation, and is reset only at the end.
FrmDatosParticipe::FrmDatosParticipe(QWidget *padre)
    : QWidget(padre)
{
    setObjectName(QString::fromLatin1(Nombre));
    AplicarLetraVentanas(this);
    CrearControles();
    Anadir_captions();
    PresentandoDatos = true;
    kit::Ejecutar([this] { CargarListas(); }, false);
    Conectar();
    PresentaDatos();
    Presentabotones();
    PresentandoDatos = false;
}

void FrmDatosParticipe::CrearControles()
{
    // The designed size is 9600 × 5700 twips. It is the minimum size and the area the page is
    // centred in.
    const QSize diseno(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(AltoPagina));
    setMinimumSize(diseno);
    CentrarEnArea(this, diseno);
    kit::CrearControles(*this, Controles);

    // Each box's integer digits equal its format's length: "#####" allows 5, "##" allows 2, and
    // the telephone allows 9.
    const std::pair<CajaNum *, const char *> formatos[] = {
        {txtNumero, "#####"},   {txtCodProvincia, "##"}, {txtCodigoPostal, "#####"},
        {txtCodMunicipio, "##"}, {txtTelefono, "#########"},
    };
    for (const auto &[caja, formato] : formatos) {
        caja->fijarFormato(QLatin1String(formato));
        caja->fijarEnteros(int(qstrlen(formato)));
    }
    // Three integer digits and two decimals, so values up to 999.99 fit the box.
    txtPorcentaje->fijarFormato(QStringLiteral("##0.00"));
    txtPorcentaje->fijarEnteros(3);
    txtPorcentaje->fijarDecimales(2);
    // A negative share can be typed, so that it is refused in words.
    txtPorcentaje->fijarSigno(QStringLiteral("-"));

    // The column headings stand centred over the squares.
    for (QLabel *l : {lblApartado6, lblApartado8, Label7, Label8})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Sets each regime box's marker from the Regimenes row.
    for (const ParRegimen &r : Regimenes) {
        (this->*r.primera)->fijarMarcador(r.marcador1);
        (this->*r.segunda)->fijarMarcador(r.marcador2);
    }
    // Each picture gets its icon and is raised above its button. autoDefault is off so no command
    // becomes the default button.
    for (const BotonConImagen &b : BotonesConImagen) {
        (this->*b.imagen)->setIcon(Icono(QLatin1String(b.dibujo)));
        (this->*b.imagen)->raise();
        (this->*b.boton)->setAutoDefault(false);
    }

    // Enter moves on in every field but the pick lists, where it picks.
    for (ListaSeleccion *l : {lstsiglas, lstprovincias, lstmunicipios})
        l->setFocusPolicy(Qt::ClickFocus);
    // The lists have click focus only while IntroAvanzaFoco runs. They then get strong focus back,
    // are hidden, and are raised above the fields they open over: lstsiglas, at 1260 with height
    // 1500, covers the province and municipality rows.
    IntroAvanzaFoco(this);
    for (ListaSeleccion *l : {lstsiglas, lstprovincias, lstmunicipios}) {
        l->setFocusPolicy(Qt::StrongFocus);
        l->hide();
        l->raise();
    }
    // Keys typed into the street-type list pass the same filter as typed
    // text; the province and municipality lists take any key.
    lstsiglas->fijarFiltroTecla(MODGENERAL::TeclaAdmitidaEnLista);
    // The read-only description boxes still pass Enter on.
    for (QWidget *w : {static_cast<QWidget *>(txtDescripcion), static_cast<QWidget *>(txtProvincia)})
        w->installEventFilter(this);
    // The regime boxes, Cancel and the tax id box are handled in eventFilter.
    for (const ParRegimen &r : Regimenes)
        for (CasillaFoco *c : {this->*r.primera, this->*r.segunda})
            c->installEventFilter(this);
    cmdCancelar->installEventFilter(this);
    txtDNI->installEventFilter(this);
}

void FrmDatosParticipe::Anadir_captions()
{
    // Texts come from the Captions table, offset by the current language.
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    for (const ParRegimen &r : Regimenes) {
        for (CasillaFoco *c : {this->*r.primera, this->*r.segunda}) {
            // Blanks while resting: the labels beside the boxes name them.
            c->fijarReposoFijo(QString());
            c->setText(TextoIdioma(TextoCasillaReposo));
        }
    }
    // Depends on NumParti, so it must be set again when the participant count changes.
    FijarTooltipVolver();
    // Runs after the captions are set, on the buttons' final text.
    for (const BotonConImagen &b : BotonesConImagen)
        DejarSitioImagen(this->*b.boton, this->*b.imagen);
    kit::AjustarEtiquetas(this);
}

void FrmDatosParticipe::FijarTooltipVolver()
{
    cmdVolver->setToolTip(
        TextoIdioma(gDeclaraciones().NumParti <= 0 ? TooltipVolverApartado : TooltipVolverLista));
}

// Each list is filled by its own query into a fresh Variant, then loaded into the list view.
void FrmDatosParticipe::CargarListas()
{
    const std::pair<MODGENERAL::ListaDomicilio, ListaSeleccion *> listas[] = {
        {MODGENERAL::ListaDomicilio::Siglas, lstsiglas},
        {MODGENERAL::ListaDomicilio::Provincias, lstprovincias},
        {MODGENERAL::ListaDomicilio::Municipios, lstmunicipios},
    };
    for (const auto &[consulta, lista] : listas) {
        comun::Variant filas;
        MODGENERAL::CargarLista(consulta, filas);
        MODGENERAL::CargarListView(lista, filas);
    }
}

// The data are redrawn first, then the buttons whose enabling depends on them.
void FrmDatosParticipe::Redibujar()
{
    PresentaDatos();
    Presentabotones();
}

// The flag's previous value is saved and restored, so a call made while the constructor presents
// keeps it true. The PresentandoPagina guard lives until return.
void FrmDatosParticipe::PresentaDatos()
{
    const bool presentando = PresentandoDatos;
    PresentandoDatos = true;
    const PresentandoPagina bloqueo(this);
    // gParticipes() must point to a participant; it is dereferenced unchecked.
    const cParticipes &p = *gParticipes();
    for (CajaTexto *caja : {txtDNI, txtNombre, txtSiglas})
        Editable(caja, true);
    txtDNI->setText(p.DNI.trimmed());
    txtNombre->setText(p.NOMBRE.trimmed());
    txtSiglas->setText(p.SiglasDom.trimmed());
    Editable(txtDescripcion, false);
    txtDescripcion->setText(p.DESCRIPCIONVIA.trimmed());
    Editable(txtDomicilio, true);
    txtDomicilio->setText(p.NombreVia.trimmed());
    Editable(txtNumero, true);
    MostrarNumero(txtNumero, p.Numero, txtNumero->formato());
    const std::pair<CajaTexto *, QString> textos[] = {
        {txtLetra, p.Letra.trimmed()}, {txtEscalera, p.Escalera.trimmed()},
        {txtPiso, p.Piso.trimmed()},   {txtMano, p.Mano.trimmed()},
    };
    for (const auto &[caja, texto] : textos) {
        Editable(caja, true);
        caja->setText(texto);
    }
    // Province and postal code take their leading zeros once the box holds
    // a value: the first presentation after opening shows them without.
    // None (0) is blank, whatever the box held.
    Editable(txtCodProvincia, true);
    // For example, province 5 shows "5" while the box is empty. The next time, with the box
    // holding 5, it shows "05". A province of 0 is blank.
    const bool conProvincia = txtCodProvincia->valor() != 0 && p.NumeroProvincia != 0;
    MostrarNumero(txtCodProvincia, p.NumeroProvincia,
                  conProvincia ? QStringLiteral("00") : QStringLiteral("##"));
    Editable(txtProvincia, false);
    txtProvincia->setText(p.NombreProvincia.trimmed());
    Editable(txtCodigoPostal, true);
    // Likewise, postal code 8001 shows "8001" first and "08001" after.
    const bool conPostal = txtCodigoPostal->valor() != 0 && p.CodPostal != 0;
    MostrarNumero(txtCodigoPostal, p.CodPostal, conPostal ? QStringLiteral("00000") : QStringLiteral("#####"));
    // For the program's own province the municipality is typed by code and its name is locked.
    // Otherwise the name is typed and the code is locked. Both are still shown.
    const bool porCodigo = p.NumeroProvincia == cParticipes::ProvinciaPropia;
    Editable(txtCodMunicipio, porCodigo);
    Editable(txtMunicipio, !porCodigo);
    MostrarNumero(txtCodMunicipio, p.CodMun, txtCodMunicipio->formato());
    txtMunicipio->setText(p.NombMun.trimmed());
    Editable(txtTelefono, true);
    // A telephone of 0 shows blank.
    txtTelefono->setText(p.Telefono != 0 ? QString::number(p.Telefono) : QString());
    Editable(txtPorcentaje, true);
    QString porcentaje = p.PorcenPart != 0 ? participes::TextoPorcentaje(p.PorcenPart) : QString();
    MODGENERAL::FormatearCajaNumCon(txtPorcentaje, porcentaje, txtPorcentaje->formato());
    // The code is trimmed and uppercased, so " o" marks the first income-tax box. Any value other
    // than its code or "R" leaves both boxes unmarked.
    for (const ParRegimen &r : Regimenes) {
        const QString codigo = (p.*r.miembro).trimmed().toUpper();
        FijarMarca(this->*r.primera, codigo == QLatin1String(r.codigo));
        FijarMarca(this->*r.segunda, codigo == QLatin1String("R"));
    }
    PresentandoDatos = presentando;
}

// The municipality list button follows the same own-province rule as the municipality boxes.
void FrmDatosParticipe::Presentabotones()
{
    const cParticipes &p = *gParticipes();
    cmdListaSiglas->setEnabled(true);
    cmdListaProvincias->setEnabled(true);
    cmdCancelar->setEnabled(true);
    cmdListaMunicipios->setEnabled(p.NumeroProvincia == cParticipes::ProvinciaPropia);
    cmdVolver->setEnabled(!p.MODIFPARTICIPES);
    // Disabled while participants are being modified, or once NumParti reaches
    // participes::MaximoParticipes.
    cmdOtroParticipe->setEnabled(gDeclaraciones().NumParti < participes::MaximoParticipes && !p.MODIFPARTICIPES);
    HabilitarPicBotones();
}

// Copies the buttons' state, so it must run after Presentabotones sets them.
void FrmDatosParticipe::HabilitarPicBotones()
{
    PicNuevo->setEnabled(cmdOtroParticipe->isEnabled());
    PicAnterior->setEnabled(cmdVolver->isEnabled());
}

bool FrmDatosParticipe::eventFilter(QObject *objeto, QEvent *evento)
{
    const std::pair<ListaSeleccion *, Lista> listas[] = {
        {lstsiglas, Lista::Siglas}, {lstprovincias, Lista::Provincias}, {lstmunicipios, Lista::Municipios}};
    // For a list: moving focus to another field while the list is visible applies its selected
    // item later through kit::Ejecutar. The event is always passed on, never consumed.
    for (const auto &[lista, tipo] : listas) {
        if (objeto != lista)
            continue;
        // Leaving an open list for another field takes its selected item.
        if (evento->type() == QEvent::FocusOut && FocoSaleDelCampo(static_cast<QFocusEvent *>(evento)) &&
            lista->isVisible()) {
            const Lista t = tipo;
            kit::Ejecutar([this, t, lista] { ElegirEnLista(t, lista->seleccionado()); }, false);
        }
        return QWidget::eventFilter(objeto, evento);
    }
    // The event is passed on; only the flag is set.
    if (objeto == txtDNI) {
        // A mouse press on Cancelar takes the focus before the button hears
        // of the press: the tax-id box learns it here, before it is left.
        if (evento->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent *>(evento)->reason() == Qt::MouseFocusReason &&
            QApplication::focusWidget() == cmdCancelar)
            CancelarPulsado = true;
        return QWidget::eventFilter(objeto, evento);
    }
    // A press or Enter on Cancel sets the flag without consuming the event, so the button still
    // acts.
    if (objeto == cmdCancelar) {
        if (evento->type() == QEvent::MouseButtonPress)
            CancelarPulsado = true;
        else if (evento->type() == QEvent::KeyPress && EsIntro(static_cast<QKeyEvent *>(evento)))
            CancelarPulsado = true;
        return QWidget::eventFilter(objeto, evento);
    }
    // The description and regime boxes consume Enter and move focus to the next control.
    if (evento->type() == QEvent::KeyPress && EsIntro(static_cast<QKeyEvent *>(evento))) {
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Records this page's name as the previous form before closing.
void FrmDatosParticipe::closeEvent(QCloseEvent *evento)
{
    saliendo_ = true;
    gEstado().FormularioAnterior = QString::fromLatin1(Nombre);
    QWidget::closeEvent(evento);
}

// The span views the file's static table, so it stays valid.
std::span<const CaptionControl> FrmDatosParticipe::TablaCaptions()
{
    return Captions;
}
