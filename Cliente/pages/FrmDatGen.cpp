/*
 * General data page of a declaration: the declarant, the type of declaration, the request reasons
 * or the change of name, the dates, the sections and annexes it includes, and the representative.
 * The constructor builds every control from the twips table, puts the captions on them, loads or
 * starts the declaration in gDeclaraciones depending on the page it came from, and redraws from
 * gDatosGenerales. Each redraw first lets the data rules empty what no longer applies, then sets
 * the boxes with the page's guard up. It then replays the type click for any start, modification
 * or cessation box it has just ticked. The section buttons follow the section boxes, so
 * HabilitarBotonesApartados must run after every redraw that can change them.
 */
#include "FrmDatGen.h"

#include "CajaFecha.h"
#include "CajaTexto.h"
#include "Captions.h"
#include "CasillaFoco.h"
#include "ControlesPagina.h"
#include "Consultas.h"
#include "EstadoPrograma.h"
#include "FrmDatGenTablas.h"
#include "Iconos.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "Navegacion.h"
#include "ProcedimientosPagina.h"
#include "ReglasDatosGenerales.h"
#include "Twips.h"
#include "cApartado3.h"
#include "cApartado6.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cFecha.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <utility>

using namespace datgen;
using Esta = FrmDatGen;

namespace {

// The page's designed size.
constexpr int AnchoPagina = 10590;
constexpr int AltoPagina = 5850;

// Size of a check box control. chkDeclaracionInicio is the one box that uses 475 instead of this
// width.
constexpr int AnchoCasilla = 495;
constexpr int AltoCasilla = 255;

// Every control of the page, in creation order (containers first, then the
// tab order of each area); places in twips relative to the parent.  Labels
// marked AnchoDelTexto take the width of their caption.
const kit::Control<Esta> Controles[] = {
    // Containers.
    {KIT_CONTROL(marcoPestana), "", {330, 1350, 9015, 1500}, 0, kit::Borde},
    {KIT_CONTROL_NOMBRE("Pestaña", Pestana), "", {330, 1350, 9015, 330}},
    {KIT_CONTROL(FraSolicitud), "", {480, 1710, 8655, 1035}},
    {KIT_CONTROL(FraModificacion), "", {450, 1680, 8655, 1035}},
    {KIT_CONTROL(shpFechas), "", {360, 2865, 9000, 435}, 0, kit::Redondeado},
    {KIT_CONTROL(Frame3), "", {-15, 5145, 4785, 645}},
    // Declarant.
    {KIT_CONTROL(txtDNI), "", {720, 15, 1095, 240}, 9},
    {KIT_CONTROL(txtNombre), "", {5040, 15, 4335, 240}, 40},
    {KIT_CONTROL(txtNumeroArchivo), "", {1200, 300, 1215, 240}, 10},
    {KIT_CONTROL(mskFechaDeclaracion), "", {5040, 300, 1200, 300}},
    // Type of declaration.
    {KIT_CONTROL(chkDeclaracionPrevia), "", {30, 960, AnchoCasilla, AltoCasilla}},
    // Room at the left of the square for its marker.
    {KIT_CONTROL(chkDeclaracionInicio), "", {2330, 960, 475, AltoCasilla}},
    {KIT_CONTROL(chkDeclaracionModificacion), "", {4350, 960, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkDeclaracionCese), "", {6990, 960, AnchoCasilla, AltoCasilla}},
    // Request reasons (tab 1).
    {KIT_CONTROL(chkPorComienzo), "FraSolicitud", {360, 290, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkModificacionFormaJuridica), "FraSolicitud", {360, 530, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkAnulacionPorCese), "FraSolicitud", {360, 770, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkPorExtravio), "FraSolicitud", {4560, 290, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkPorDefinitivo), "FraSolicitud", {4560, 530, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkPorOtrasCausas), "FraSolicitud", {4560, 770, AnchoCasilla, AltoCasilla}},
    // Change of tax id or name (tab 2).
    {KIT_CONTROL(txtDNIAnterior), "FraModificacion", {1320, 120, 1215, 285}, 9},
    {KIT_CONTROL(txtNombreAnterior), "FraModificacion", {4080, 120, 4455, 285}, 40},
    {KIT_CONTROL(cmbMotivoCambio), "FraModificacion", {1740, 480, 5775, 315}},
    // Dates of the request.
    {KIT_CONTROL(mskFechaConst), "", {3165, 2940, 1215, 300}},
    {KIT_CONTROL(mskFechaInscrip), "", {7725, 2925, 1215, 300}},
    // Sections and annexes.
    {KIT_CONTROL(chkApartado2), "", {90, 3510, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkApartado3), "", {90, 3750, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkApartado4), "", {90, 3990, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkApartado5), "", {3330, 3510, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkApartado6), "", {3330, 3750, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkApartado7), "", {3330, 3990, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkApartado8), "", {6450, 3510, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkAnexoII), "", {6450, 3750, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(chkApartado9), "", {6450, 4020, AnchoCasilla, AltoCasilla}},
    // Representative.
    {KIT_CONTROL(chkElMismo), "", {3930, 4335, AnchoCasilla, AltoCasilla}},
    {KIT_CONTROL(mskFechaModificacion), "", {8100, 4245, 1215, 300}},
    {KIT_CONTROL(txtDNIRepresentante), "", {330, 4800, 1095, 285}, 9},
    {KIT_CONTROL(txtNombreRepresentante), "", {1530, 4800, 4455, 285}, 40},
    {KIT_CONTROL(txtFirmaEnCalidadDe), "", {6090, 4800, 3250, 285}, 30},
    // Commands.
    {KIT_CONTROL(cmdAceptar), "Frame3", {120, 30, 1080, 615}},
    {KIT_CONTROL(cmdCancelar), "Frame3", {1185, 30, 1185, 615}},
    {KIT_CONTROL(cmdImprimir), "Frame3", {2355, 30, 1230, 615}},
    {KIT_CONTROL(cmdAnterior), "Frame3", {3570, 30, 1200, 615}},
    {KIT_CONTROL(PicOKey), "Frame3", {210, 180, 225, 285}},
    {KIT_CONTROL(PicCan), "Frame3", {1305, 180, 225, 285}},
    {KIT_CONTROL(PicImprimir), "Frame3", {2445, 180, 225, 285}},
    {KIT_CONTROL(PicAnterior), "Frame3", {3615, 180, 225, 285}},
    {KIT_CONTROL(cmdApartado2), "", {4740, 5175, 915, 315}},
    {KIT_CONTROL(cmdApartado3), "", {5640, 5190, 915, 300}},
    {KIT_CONTROL(cmdApartado4), "", {6540, 5190, 1110, 300}},
    {KIT_CONTROL(cmdApartado5), "", {7635, 5190, 1020, 300}},
    {KIT_CONTROL(cmdApartado6), "", {4740, 5475, 915, 300}},
    {KIT_CONTROL(cmdApartado7), "", {5640, 5475, 915, 300}},
    {KIT_CONTROL(cmdAnexo), "", {6540, 5475, 1110, 300}},
    {KIT_CONTROL(cmdAnexoII), "", {7635, 5475, 1020, 300}},
    {KIT_CONTROL(cmdAnexoIII), "", {8640, 5475, 1095, 300}},
    // Labels; a width of 0 sizes the label to its text.
    {KIT_SUELTO(QLabel, "lblDNI"), "", {360, 15, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblNombre"), "", {1860, 15, 3225, 195}},
    {KIT_SUELTO(QLabel, "lblNumeroArchivo"), "", {360, 300, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblFechaDeclaracion"), "", {3240, 345, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblTexto1"), "", {360, 645, 0, 195}, 0, kit::AnchoDelTexto | kit::Subrayado},
    {KIT_SUELTO(QLabel, "lblTexto2"), "", {5220, 645, 0, 195}, 0, kit::AnchoDelTexto | kit::Subrayado},
    {KIT_SUELTO(QLabel, "lblDeclaracionPrevia"), "", {570, 885, 1700, 450}, 0, kit::VariasLineas},
    {KIT_SUELTO(QLabel, "lblDeclaracionInicio"), "", {2850, 990, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblDeclaracionModificacion"), "", {4890, 990, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblDeclaracionCese"), "", {7530, 990, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblTexto3"), "FraSolicitud", {600, 45, 0, 195}, 0, kit::AnchoDelTexto | kit::Subrayado},
    {KIT_SUELTO(QLabel, "lblTexto4"), "FraSolicitud", {4560, 45, 0, 195}, 0, kit::AnchoDelTexto | kit::Subrayado},
    {KIT_SUELTO(QLabel, "lblPorComienzo"), "FraSolicitud", {960, 315, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblModificacionFormaJuridica"), "FraSolicitud", {960, 555, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblAnulacionPorCese"), "FraSolicitud", {960, 795, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblPorExtravio"), "FraSolicitud", {5160, 315, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblPorDefinitivo"), "FraSolicitud", {5160, 555, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblPorOtrasCausas"), "FraSolicitud", {5160, 795, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblDNIAnterior"), "FraModificacion", {120, 150, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblNombreAnterior"), "FraModificacion", {2640, 150, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblMotivoCambio"), "FraModificacion", {120, 540, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblFechaConstitucion"), "", {495, 2985, 2670, 255}},
    {KIT_SUELTO(QLabel, "lblFechaInscripcion"), "", {5205, 2970, 2505, 255}},
    {KIT_SUELTO(QLabel, "lblTexto5"), "", {330, 3315, 0, 195}, 0, kit::AnchoDelTexto | kit::Subrayado},
    {KIT_SUELTO(QLabel, "lblApartado2"), "", {690, 3540, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblApartado3"), "", {690, 3780, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblApartado4"), "", {690, 4020, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblApartado5"), "", {3930, 3540, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblApartado6"), "", {3930, 3780, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblApartado7"), "", {3930, 4020, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblApartado8"), "", {7080, 3540, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(lblAnexoII), "", {7080, 3780, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(lblAnexoIII), "", {7080, 4050, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblTexto6"), "", {330, 4365, 0, 195}, 0, kit::AnchoDelTexto | kit::Subrayado},
    {KIT_SUELTO(QLabel, "lblElMismo"), "", {4530, 4365, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblFechaModificacion"), "", {6315, 4305, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblDNIRepresentante"), "", {450, 4605, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblNombreRepresentante"), "", {1650, 4605, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_SUELTO(QLabel, "lblFirmaEnCalidadDe"), "", {6210, 4605, 0, 195}, 0, kit::AnchoDelTexto},
};

// Captions and tooltips from the text table.
const CaptionControl Captions[] = {
    {"", 392, 0},
    {"lblDNI", 355, 0},
    {"lblNombre", 428, 0},
    {"lblNumeroArchivo", 447, 0},
    {"lblFechaDeclaracion", 446, 0},
    {"lblTexto1", 445, 0},
    {"lblTexto2", 444, 0},
    {"lblDeclaracionPrevia", 443, 0},
    {"lblDeclaracionInicio", 442, 0},
    {"lblDeclaracionModificacion", 441, 0},
    {"lblDeclaracionCese", 440, 0},
    {"lblTexto3", 396, 0},
    {"lblTexto4", 397, 0},
    {"lblPorComienzo", 398, 0},
    {"lblModificacionFormaJuridica", 400, 0},
    {"lblAnulacionPorCese", 402, 0},
    {"lblPorExtravio", 399, 0},
    {"lblPorDefinitivo", 401, 0},
    {"lblPorOtrasCausas", 403, 0},
    {"FraModificacion", 393, 0},
    {"lblDNIAnterior", 394, 0},
    {"lblNombreAnterior", 356, 0},
    {"lblMotivoCambio", 395, 0},
    {"lblFechaConstitucion", 768, 0},
    {"lblFechaInscripcion", 769, 0},
    {"lblTexto5", 439, 0},
    {"lblApartado2", 436, 0},
    {"lblApartado3", 437, 0},
    {"lblApartado4", 438, 0},
    {"lblApartado5", 432, 0},
    {"lblApartado6", 433, 0},
    {"lblApartado7", 434, 0},
    {"lblApartado8", 435, 0},
    {"lblTexto6", 430, 0},
    {"lblElMismo", 429, 0},
    {"lblFechaModificacion", 431, 0},
    {"lblDNIRepresentante", 355, 0},
    {"lblNombreRepresentante", 428, 0},
    {"lblFirmaEnCalidadDe", 427, 0},
    {"cmdAceptar", 346, 426},
    {"cmdCancelar", 14, 96},
    {"cmdImprimir", 424, 425},
    {"cmdAnterior", 408, 409},
    {"cmdApartado2", 422, 423},
    {"cmdApartado3", 420, 421},
    {"cmdApartado4", 418, 419},
    {"cmdApartado5", 416, 417},
    {"cmdApartado6", 414, 415},
    {"cmdApartado7", 412, 413},
    {"cmdAnexo", 410, 411},
    {"cmdAnexoII", 751, 752},
    {"cmdAnexoIII", 906, 923},
};

// The two tabs of Pestaña: caption and tooltip.
const CaptionControl Pestanas[] = {{"", 404, 405}, {"", 406, 407}};

// Text-table entries for the input mask and display format that Anadir_captions gives all four
// date boxes. Both are read through TextoIdioma, so they follow the current language.
constexpr int MascaraFecha = 650;
constexpr int FormatoFecha = 651;

// The command buttons, the pictures laid over their left ends, and the
// standard picture each one shows.
struct BotonConImagen {
    // Member pointers let this one table serve both CrearControles (icons and stacking) and
    // Anadir_captions (room for the picture). The two code paths therefore cannot disagree about
    // which picture belongs to which button.
    QPushButton *FrmDatGen::*boton;
    QToolButton *FrmDatGen::*imagen;
    const char *dibujo;
};
// Four pairs. The Apartado buttons carry no picture and are not listed here.
const BotonConImagen BotonesConImagen[] = {
    {&Esta::cmdAceptar, &Esta::PicOKey, "aceptar"},
    {&Esta::cmdCancelar, &Esta::PicCan, "cancelar"},
    {&Esta::cmdImprimir, &Esta::PicImprimir, "imprimir"},
    {&Esta::cmdAnterior, &Esta::PicAnterior, "anterior"},
};

} // namespace

// Only the Captions table: the two tab texts, the date masks and the fixed Anexo labels are set in
// Anadir_captions and are not part of it.
std::span<const CaptionControl> FrmDatGen::TablaCaptions()
{
    return Captions;
}

// The order of steps matters. Controls must exist before captions; captions must be set before the
// labels are sized; the declaration must be loaded before the redraw; buttons follow the redraw;
// and handlers are connected last.
FrmDatGen::FrmDatGen(QWidget *padre)
    : QWidget(padre)
{
    // The object name is the same Nombre that closeEvent records as FormularioAnterior.
    setObjectName(QString::fromLatin1(Nombre));
    AplicarLetraVentanas(this);
    CrearControles();

    // Loading: captions, the declaration, the redraw; entering never changes
    // whether the declaration has unsaved changes.
    Anadir_captions();
    // PresentaDatos can tick a type box and call ClickTipo, which marks the declaration modified.
    // The flag is saved here and restored after the redraw, so opening the page alone leaves it as
    // it was.
    const bool modificada = gEstado().DeclaracionModificada;
    InicializarPantalla();
    PresentaDatos();
    gEstado().DeclaracionModificada = modificada;
    // Runs after PresentaDatos so the buttons match the ticked section boxes. It also runs after
    // the flag is restored, so Anterior is enabled or disabled on the real modified state.
    HabilitarBotonesApartados();

    // Connected only after loading. The setChecked and setText calls made during loading therefore
    // reach no handler of this page; ClickTipo is the only reaction they can cause, and it is
    // called directly.
    ConectarControles();
}

void FrmDatGen::CrearControles()
{
    // The designed twips size, converted to pixels, becomes the minimum size, so the page can
    // never be shrunk below its layout.
    const QSize diseno(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(AltoPagina));
    setMinimumSize(diseno);
    CentrarEnArea(this, diseno);
    // Creates the controls in table order. A control whose parent is named, such as "FraSolicitud"
    // or "Frame3", needs that container to come earlier in the table.
    kit::CrearControles(*this, Controles);
    // Two tabs with no text yet. Anadir_captions fills them by index 0 and 1 from the two Pestanas
    // entries.
    Pestana->addTab(QString());
    Pestana->addTab(QString());
    // The tab strip's body lies under its tabs and frames; the pictures over
    // their buttons.
    marcoPestana->lower();
    // Each picture is raised so it stays above the button it overlaps; otherwise the button would
    // hide it.
    for (const BotonConImagen &b : BotonesConImagen) {
        (this->*b.imagen)->setIcon(Icono(QLatin1String(b.dibujo)));
        (this->*b.imagen)->raise();
    }
}

// DesplazamientoIdioma picks the language's part of the text table, so the same caption numbers
// serve every language.
void FrmDatGen::Anadir_captions()
{
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    // After the captions, because the room left for the picture is taken from the button as its
    // caption now stands.
    for (const BotonConImagen &b : BotonesConImagen)
        DejarSitioImagen(this->*b.boton, this->*b.imagen);
    // The bound of 2 matches the two addTab calls and the two Pestanas entries.
    for (int i = 0; i < 2; ++i) {
        Pestana->setTabText(i, TextoIdioma(Pestanas[i].caption));
        Pestana->setTabToolTip(i, TextoIdioma(Pestanas[i].tooltip));
    }
    for (CajaFecha *caja : {mskFechaDeclaracion, mskFechaModificacion, mskFechaConst, mskFechaInscrip}) {
        caja->fijarMascara(TextoIdioma(MascaraFecha));
        caja->fijarFormato(TextoIdioma(FormatoFecha));
    }
    // These two labels are named members but have no entry in Captions; their text is fixed and is
    // not translated.
    lblAnexoII->setText(QStringLiteral("Anexo II"));
    lblAnexoIII->setText(QStringLiteral("Anexo III"));
    // Last, so that labels marked AnchoDelTexto are sized to the text they finally show.
    kit::AjustarEtiquetas(this);
}

// Always resets the view to the first tab. It loads a declaration only when the page is entered
// from the list of declarations or the main window.
void FrmDatGen::InicializarPantalla()
{
    CargarMotivosCambio();
    {
        // Blocked so that selecting tab 0 sends no change signal. The frames below are set by hand
        // to match the tab instead.
        const QSignalBlocker bloqueo(Pestana);
        Pestana->setCurrentIndex(0);
    }
    FraSolicitud->show();
    FraModificacion->hide();

    const QString &anterior = gEstado().FormularioAnterior;
    // Any other previous form, such as a section page, keeps the declaration already in memory
    // untouched.
    if (anterior != QLatin1String(ListaDeclaraciones) && anterior != QLatin1String(VentanaPrincipal))
        return;   // back from a section page: the declaration in memory
    cDeclaraciones &declaracion = gDeclaraciones();
    // Mode "C" loads the stored declaration, and mode "A" with csde 0 starts a blank one. Every
    // other case loads one and then clears csde: for example mode "A" with csde 12, or any other
    // mode.
    if (declaracion.Modo == QLatin1String("C")) {
        declaracion.CargarDeclaracion();
    } else if (declaracion.Modo == QLatin1String("A") && declaracion.csde == 0) {
        declaracion.InicializarDeclaracion();
    } else {
        // A copy: the next save stores it as a new declaration.
        declaracion.CargarDeclaracion();
        declaracion.csde = 0;
    }
}

// Applies the rules to the model first and then shows the result. PantallaCargada is false while
// the boxes are set, so the page's handlers can tell a redraw from a user edit.
void FrmDatGen::PresentaDatos()
{
    PantallaCargada = false;
    cDatosGenerales &g = gDatosGenerales();
    const cFecha &fecha = gFecha();
    // The model empties what the data no longer allow and sets the date of
    // effect; the page shows the result.
    const PresentacionDatosGenerales reglas =
        AplicarReglasDatosGenerales(g, gApartado6().CAUSA, gApartado6().FECHACESE(), gApartado3().FechaInicio());
    // Type codes whose box goes from unticked to ticked during this redraw. A box that was already
    // ticked is not added, so its type click is not replayed.
    QString tiposMarcados;
    {
        const PresentandoPagina bloqueo(this);
        txtDNI->setText(g.DNI);
        txtNombre->setText(g.NOMBRE);
        txtNumeroArchivo->setText(g.NumeroArchivo);
        mskFechaDeclaracion->fijarTexto(fecha.LongToString(g.FECHADECLARACION));

        // Only the box whose code equals Causa1 ends up ticked. An empty or unknown Causa1 unticks
        // every type box.
        for (const CasillaTipo &c : CasillasTipo) {
            CasillaFoco *casilla = this->*c.casilla;
            const bool marcar = g.Causa1 == QLatin1String(c.tipo);
            if (marcar && !casilla->isChecked())
                tiposMarcados += QLatin1String(c.tipo);
            casilla->setChecked(marcar);
        }

        // The reason boxes are redrawn only when Causa2 is empty or matches one of them. An
        // unknown code leaves them exactly as they were, rather than unticking them all.
        bool causaConocida = g.Causa2.isEmpty();
        for (const CasillaCausa &c : CasillasCausa)
            causaConocida = causaConocida || g.Causa2 == QLatin1String(c.causa);
        if (causaConocida) {
            for (const CasillaCausa &c : CasillasCausa)
                (this->*c.casilla)->setChecked(g.Causa2 == QLatin1String(c.causa));
        }

        // The three representative fields open and close together on one rule. The two
        // previous-identity fields each have their own rule.
        const std::pair<CajaTexto *, bool> abiertas[] = {
            {txtDNIAnterior, reglas.dniAnterior},
            {txtNombreAnterior, reglas.nombreAnterior},
            {txtDNIRepresentante, reglas.representante},
            {txtNombreRepresentante, reglas.representante},
            {txtFirmaEnCalidadDe, reglas.representante},
        };
        for (const auto &[caja, abierta] : abiertas) {
            if (abierta)
                MODGENERAL::DesbloquearControl(caja);
            else
                MODGENERAL::BloquearControl(caja);
        }
        txtDNIAnterior->setText(g.DNIAnterior);
        // A change reason of 0 is looked up as the code "00"; any other value uses its plain
        // decimal form, so 5 looks up "5".
        MODGENERAL::SeleccionarComboPorCodigo(
            g.MotivoCambio == 0 ? QStringLiteral("00") : QString::number(g.MotivoCambio), cmbMotivoCambio);
        txtNombreAnterior->setText(g.NombreAnterior);

        for (const CasillaApartado &c : CasillasApartado) {
            CasillaFoco *casilla = this->*c.casilla;
            casilla->setChecked(Marcado(g.*c.marca));
            // The rule may give no answer for a box. The box's enabled state is then left as it
            // is, while its tick is still taken from the model.
            if (const auto habilitada = CasillaApartadoHabilitada(c.habilitacion, g.Causa1, reglas.anexoIObligado))
                casilla->setEnabled(*habilitada);
        }

        mskFechaModificacion->setEnabled(reglas.fechaModificacion);
        mskFechaConst->setEnabled(reglas.fechaConstitucion);
        mskFechaInscrip->setEnabled(reglas.fechaInscripcion);
        mskFechaModificacion->fijarTexto(fecha.LongToString(g.FechaModificacion()));
        mskFechaConst->fijarTexto(fecha.LongToString(g.FechaConstitucion));
        mskFechaInscrip->fijarTexto(fecha.LongToString(g.FechaInscripcion));

        chkElMismo->setChecked(g.FirmaEnCalidadDe == QLatin1String("EL MISMO"));
        // While the representative fields are closed, the page shows them empty and the capacity
        // as "EL MISMO". These lines change only what is shown, not the model.
        txtDNIRepresentante->setText(reglas.representante ? g.DNIRepresentante : QString());
        txtNombreRepresentante->setText(reglas.representante ? g.NombreRepresentante : QString());
        txtFirmaEnCalidadDe->setText(reglas.representante ? g.FirmaEnCalidadDe : QStringLiteral("EL MISMO"));
    }
    // Set before the replay below, so that the ClickTipo calls act as user clicks and are not
    // taken for part of the redraw.
    PantallaCargada = true;

    // A type box of start, modification or cessation ticked here acts as if
    // the user had ticked it: it applies the type's marks and erasures again
    // (asking first when a part the type excludes holds data), and marks the
    // declaration modified.  The box of the declaration before the start of
    // operations does not act on a tick made by the page.
    for (QChar tipo : std::as_const(tiposMarcados)) {
        if (tipo != u'P')
            ClickTipo(QString(tipo), true);
    }
}

// Each section button is enabled exactly when its section box is ticked. Anterior stays disabled
// while the declaration has unsaved changes.
void FrmDatGen::HabilitarBotonesApartados()
{
    for (const CasillaApartado &c : CasillasApartado)
        (this->*c.boton)->setEnabled((this->*c.casilla)->isChecked());
    cmdAnterior->setEnabled(!gEstado().DeclaracionModificada);
}

// Filled with signals blocked and nothing selected. PresentaDatos then selects the model's reason
// by its code.
void FrmDatGen::CargarMotivosCambio()
{
    const QSignalBlocker bloqueo(cmbMotivoCambio);
    MODGENERAL::LlenarComboMotivoCambio(cmbMotivoCambio, MODGENERAL::MotivosCambio());
    cmbMotivoCambio->setCurrentIndex(-1);
}

// Tab 0 shows the request reasons and any other index shows the change of identity. On the change
// tab the focus goes to the first open field, falling back to the reason list when both text boxes
// are locked.
void FrmDatGen::MostrarPestana(int indice)
{
    FraSolicitud->setVisible(indice == 0);
    FraModificacion->setVisible(indice != 0);
    if (indice == 0) {
        chkPorComienzo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!MODGENERAL::ControlBloqueado(txtDNIAnterior))
        txtDNIAnterior->setFocus(Qt::OtherFocusReason);
    else if (!MODGENERAL::ControlBloqueado(txtNombreAnterior))
        txtNombreAnterior->setFocus(Qt::OtherFocusReason);
    else
        cmbMotivoCambio->setFocus(Qt::OtherFocusReason);
}

// saliendo_ is set before the widget closes, and the page's name is stored as the previous form.
// The next page reads FormularioAnterior to learn where it came from, the same way
// InicializarPantalla does here.
void FrmDatGen::closeEvent(QCloseEvent *evento)
{
    saliendo_ = true;
    gEstado().FormularioAnterior = QString::fromLatin1(Nombre);
    QWidget::closeEvent(evento);
}
