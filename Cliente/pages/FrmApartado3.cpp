// The section 3 page: its controls, captions, pick lists and how it shows
// the section model.
#include "FrmApartado3.h"

#include "CajaFecha.h"
#include "CajaNum.h"
#include "CajaTexto.h"
#include "Captions.h"
#include "Colores.h"
#include "Consultas.h"
#include "ControlesPagina.h"
#include "EstadoPrograma.h"
#include "Iconos.h"
#include "MarcoPagina.h"
#include "MarcoTitulado.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "Navegacion.h"
#include "ProcedimientosPagina.h"
#include "ReglasApartado3.h"
#include "Twips.h"
#include "Variant.h"
#include "cApartado3.h"
#include "cDatosGenerales.h"
#include "cFecha.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <vector>

namespace {

using Esta = FrmApartado3;

// The designed size of the older layout; the 2015 layout is taller by the
// reseller question.
constexpr int AnchoPagina = 10590;
// The height of the older layout; CrearControles adds AltoPregunta2015 for the 2015 layout, giving
// 8640 + 480 = 9120 twips.
constexpr int AltoPagina = 8640;

// Every control of the older layout, in creation order: containers before
// what they hold, focusable controls in the page's tab order.  Places in
// twips relative to the parent.
const kit::Control<Esta> Controles[] = {
    // Residence and start date.
    {KIT_CONTROL(fraresidente), "", {240, 120, 4560, 420}},
    {KIT_CONTROL(lblResidente), "fraresidente", {120, 120, 2700, 195}},
    {KIT_ELEMENTO(optResidente, 0), "fraresidente", {2880, 90, 255, 255}},
    {KIT_CONTROL(lblSi), "fraresidente", {3180, 120, 480, 195}},
    {KIT_ELEMENTO(optResidente, 1), "fraresidente", {3720, 90, 255, 255}},
    {KIT_CONTROL(lblNo), "fraresidente", {4020, 120, 480, 195}},
    {KIT_CONTROL(lblFechaInicio), "", {5400, 225, 1500, 195}},
    {KIT_CONTROL(mskFechaInicio), "", {6960, 180, 1215, 285}},
    // Deduction percentage.
    {KIT_CONTROL(lblPorcenIVA), "", {240, 630, 7700, 390}, 0, kit::VariasLineas},
    {KIT_CONTROL(numPorcenIVA), "", {8100, 660, 600, 285}},
    // Activity heading.
    {KIT_CONTROL(lblEpigrafe), "", {240, 1140, 1100, 195}},
    {KIT_CONTROL(txtDescripcionActividad), "", {240, 1350, 1000, 285}, 7, kit::SinFiltro},
    {KIT_CONTROL(lblDescripcionActividad), "", {1380, 1140, 5400, 195}},
    {KIT_CONTROL(cmbEpigrafe), "", {1380, 1335, 5400, 315}},
    {KIT_CONTROL(lblactivecon), "", {6960, 1140, 3390, 195}},
    {KIT_CONTROL(txtSinEpigrafe), "", {6960, 1350, 3390, 285}, 30},
    // Dormant company.
    {KIT_CONTROL(chkSocPat), "", {240, 1785, 255, 255}},
    {KIT_CONTROL(lblSocPat), "", {560, 1815, 4000, 195}},
    // Here the 2015 layout puts its reseller question; everything below
    // moves down to make room for it.
    // Legal form, trade name and closing date.
    {KIT_CONTROL(lblFormaJuridica), "", {240, 2175, 1100, 195}},
    {KIT_CONTROL(numFormaJuridica), "", {240, 2385, 600, 285}},
    {KIT_CONTROL(lblDescFormaJuridica), "", {1425, 2175, 5355, 195}},
    {KIT_CONTROL(cmbDescFormaJuridica), "", {1380, 2370, 5400, 315}},
    // Over the list, short of its drop-down button.
    {KIT_CONTROL(txtOtros), "", {1380, 2370, 5100, 315}, 20},
    {KIT_CONTROL(lblAnagrama), "", {6960, 2175, 3390, 195}},
    {KIT_CONTROL(txtAnagrama), "", {6960, 2385, 2700, 285}, 20},
    {KIT_CONTROL(lblFechaCierre), "", {240, 2850, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(mskFechaCierre), "", {3300, 2805, 700, 285}},
    // Additional data.
    {KIT_CONTROL(fraDatosAd), "", {120, 3240, 10350, 3480}},
    {KIT_CONTROL(fraPrefCom), "fraDatosAd", {120, 240, 4320, 630}},
    {KIT_CONTROL(chkEuskera), "fraPrefCom", {240, 285, 1800, 255}},
    {KIT_CONTROL(chkCastellano), "fraPrefCom", {2160, 285, 1800, 255}},
    {KIT_CONTROL(fraMedioCom), "fraDatosAd", {4560, 240, 5640, 630}},
    {KIT_CONTROL(chkPostal), "fraMedioCom", {240, 285, 1800, 255}},
    {KIT_CONTROL(chkElectronico), "fraMedioCom", {2160, 285, 2200, 255}},
    {KIT_CONTROL(fraCorreo), "fraDatosAd", {120, 930, 10080, 570}},
    {KIT_CONTROL(lblCorreo), "fraCorreo", {120, 270, 1900, 195}},
    {KIT_CONTROL(chkCorreoAlta), "fraCorreo", {2100, 240, 900, 255}},
    {KIT_CONTROL(chkCorreoBaja), "fraCorreo", {3060, 240, 900, 255}},
    {KIT_CONTROL(lblDirCorreo), "fraCorreo", {4080, 270, 2460, 195}},
    {KIT_CONTROL(txtDirCorreo), "fraCorreo", {6600, 225, 3360, 285}},
    {KIT_CONTROL(fraFax), "fraDatosAd", {120, 1560, 10080, 570}},
    {KIT_CONTROL(lblFax), "fraFax", {120, 270, 1900, 195}},
    {KIT_CONTROL(chkFaxAlta), "fraFax", {2100, 240, 900, 255}},
    {KIT_CONTROL(chkFaxBaja), "fraFax", {3060, 240, 900, 255}},
    {KIT_CONTROL(lblNumFax), "fraFax", {4080, 270, 2460, 195}},
    {KIT_CONTROL(numFax), "fraFax", {6600, 225, 1500, 285}},
    // A frame of its own laid over the additional data, between the fax and
    // the mobile rows.
    {KIT_CONTROL(fraFijo), "", {240, 5430, 10080, 570}},
    {KIT_CONTROL(lblTelFijo), "fraFijo", {120, 270, 1900, 195}},
    {KIT_CONTROL(chkTelFijoAlta), "fraFijo", {2100, 240, 900, 255}},
    {KIT_CONTROL(chkTelFijoBaja), "fraFijo", {3060, 240, 900, 255}},
    {KIT_CONTROL(lblNumFijo), "fraFijo", {4080, 270, 2460, 195}},
    {KIT_CONTROL(numFijo), "fraFijo", {6600, 225, 1500, 285}},
    {KIT_CONTROL(fraMovil), "fraDatosAd", {120, 2820, 10080, 570}},
    {KIT_CONTROL(lblTelMovil), "fraMovil", {120, 270, 1900, 195}},
    {KIT_CONTROL(chkTelMovilAlta), "fraMovil", {2100, 240, 900, 255}},
    {KIT_CONTROL(chkTelMovilBaja), "fraMovil", {3060, 240, 900, 255}},
    {KIT_CONTROL(lblNumMovil), "fraMovil", {4080, 270, 2460, 195}},
    {KIT_CONTROL(numMovil), "fraMovil", {6600, 225, 1500, 285}},
    // Consent and its revocation.
    {KIT_CONTROL(chkConsentimiento), "", {240, 6855, 255, 255}},
    {KIT_CONTROL(lblConsentimiento), "", {560, 6810, 9790, 450}, 0, kit::VariasLineas},
    {KIT_CONTROL(Line1), "", {240, 7320, 10110, 15}},
    {KIT_CONTROL(chkRevocacion), "", {240, 7440, 255, 255}},
    {KIT_CONTROL(lblRevocacion), "", {560, 7395, 9790, 450}, 0, kit::VariasLineas},
    // Commands, each with its picture over its left end.  Siguiente is a
    // little wider than the others, so that its Basque caption
    // ("     &Ondorengoa") fits beside its picture.
    {KIT_CONTROL(fraBotones), "", {120, 7920, 10350, 675}},
    {KIT_CONTROL(cmdCancelar), "fraBotones", {0, 30, 1500, 615}},
    {KIT_CONTROL(cmdInicio), "fraBotones", {1590, 30, 1500, 615}},
    {KIT_CONTROL(cmdAnterior), "fraBotones", {3180, 30, 1500, 615}},
    {KIT_CONTROL(cmdSiguiente), "fraBotones", {4770, 30, 1700, 615}},
    {KIT_CONTROL(PicCan), "fraBotones", {90, 195, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicInicio), "fraBotones", {1680, 195, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicAnterior), "fraBotones", {3270, 195, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicSiguiente), "fraBotones", {4860, 195, 285, 285}, 0, kit::SinFoco},
};

// The 2015 layout is the same page with the reseller question after the
// dormant-company line: the rows of the page itself below it move down by
// its height, and the heading row moves up a little.
constexpr const char *DespuesDe2015 = "lblSocPat";
// Every top-level control after lblSocPat moves down by this height, so lblFormaJuridica goes from
// y 2175 to 2655, and the page grows by the same amount.
constexpr int AltoPregunta2015 = 480;
// These rows go in after the shifting loop, so they are never moved; their y values are already in
// the 2015 layout's places, in the row the legal form left free.
const kit::Control<Esta> Controles2015[] = {
    {KIT_CONTROL(chkActVenMov), "", {240, 2175, 255, 255}},
    {KIT_CONTROL(lblActRevMov), "", {560, 2130, 9790, 390}, 0, kit::VariasLineas},
};
// Subtracted from each control of FilaEpigrafe in the 2015 layout: lblEpigrafe goes from y 1140 to
// 1095.
constexpr int SubidaEpigrafe2015 = 45;
// Matched by name with qstrcmp, so a name missing here is simply not moved up.
const char *const FilaEpigrafe[] = {"lblEpigrafe", "txtDescripcionActividad", "lblDescripcionActividad",
                                    "cmbEpigrafe", "lblactivecon", "txtSinEpigrafe"};

// Works on a copy of Controles, so the static table is the same for every page that is created.
std::vector<kit::Control<Esta>> TablaControles(FrmApartado3::Diseno diseno)
{
    std::vector<kit::Control<Esta>> tabla(std::begin(Controles), std::end(Controles));
    // The older layout takes the table exactly as it stands.
    if (diseno == FrmApartado3::Diseno::Anterior2015)
        return tabla;
    // Set only after lblSocPat itself has been checked, so that control and everything above it
    // keep their places.
    bool debajo = false;
    for (auto &c : tabla) {
        for (const char *nombre : FilaEpigrafe)
            if (qstrcmp(c.nombre, nombre) == 0)
                c.lugar.y -= SubidaEpigrafe2015;
        // Only controls with no parent move; a framed control keeps its place relative to its
        // frame, which moves itself (fraDatosAd, fraBotones and the top-level fraFijo all do).
        if (debajo && *c.padre == '\0')
            c.lugar.y += AltoPregunta2015;
        if (qstrcmp(c.nombre, DespuesDe2015) == 0)
            debajo = true;
    }
    // lblSocPat is in Controles, so the search finds it before the end.
    auto despues = std::find_if(tabla.begin(), tabla.end(),
                                [](const auto &c) { return qstrcmp(c.nombre, DespuesDe2015) == 0; });
    // Placing the question right after the dormant-company line keeps the creation order, and with
    // it the tab order, running down the page.
    tabla.insert(despues + 1, std::begin(Controles2015), std::end(Controles2015));
    return tabla;
}

// Captions and tooltips from the text table.
const CaptionControl Captions[] = {
    {"", 136, 0},
    {"lblSi", 137, 0},
    {"lblNo", 138, 0},
    {"lblResidente", 139, 0},
    {"cmdSiguiente", 12, 13},
    {"cmdAnterior", 10, 11},
    {"cmdCancelar", 14, 96},
    {"lblFechaCierre", 140, 0},
    {"lblAnagrama", 141, 0},
    {"lblDescFormaJuridica", 142, 0},
    {"lblFormaJuridica", 143, 0},
    {"lblEpigrafe", 146, 0},
    {"lblDescripcionActividad", 147, 0},
    {"lblFechaInicio", 148, 0},
    {"lblPorcenIVA", 149, 0},
    {"cmdInicio", 670, 671},
    {"lblactivecon", 697, 0},
    {"lblSocPat", 841, 0},
    {"fraDatosAd", 847, 0},
    {"fraPrefCom", 848, 0},
    {"fraMedioCom", 849, 0},
    {"chkCastellano", 625, 0},
    {"chkEuskera", 626, 0},
    {"chkPostal", 850, 0},
    {"chkElectronico", 851, 0},
    {"fraCorreo", 852, 0},
    {"lblCorreo", 853, 0},
    {"chkCorreoAlta", 854, 0},
    {"chkFaxAlta", 854, 0},
    {"chkTelMovilAlta", 854, 0},
    {"chkTelFijoAlta", 854, 0},
    {"chkCorreoBaja", 855, 0},
    {"chkFaxBaja", 855, 0},
    {"chkTelMovilBaja", 855, 0},
    {"chkTelFijoBaja", 855, 0},
    {"lblDirCorreo", 856, 0},
    {"fraFax", 857, 0},
    {"lblFax", 858, 0},
    {"lblNumFax", 859, 0},
    {"fraMovil", 860, 0},
    {"lblTelMovil", 861, 0},
    {"lblNumMovil", 862, 0},
    {"fraFijo", 863, 0},
    {"lblTelFijo", 864, 0},
    {"lblNumFijo", 865, 0},
    {"lblConsentimiento", 866, 0},
    {"lblRevocacion", 867, 0},
};
// Appended after Captions only for the 2015 layout; the older layout has no lblActRevMov to
// receive it.
const CaptionControl Captions2015[] = {
    {"lblActRevMov", 880, 0},
};

// Read through TextoIdioma, so the start date's mask and format follow the language, unlike the
// fixed day/month closing date.
constexpr int MascaraFecha = 650;
constexpr int FormatoFecha = 651;
// Passed through ColorDesdeBGR in Habilitar.
constexpr int GrisBloqueado = 0xE0E0E0;
constexpr int BlancoEditable = 0xFFFFFF;

// Shows a whole number, nothing for 0.
void MostrarNumero(CajaNum *caja, int32_t numero)
{
    // The number goes to the box as text; its display is left to FormatearCajaNumCon with the
    // "###" format.
    QString valor = QString::number(numero);
    MODGENERAL::FormatearCajaNumCon(caja, valor, QStringLiteral("###"));
}

// A value box that can be used (white) or not (disabled, grey).
void Habilitar(QLineEdit *caja, bool habilitada)
{
    // palette() gives a copy, so the new base colour only shows once the copy is set back; the
    // colour marks the state even where disabling alone would not change the background.
    caja->setEnabled(habilitada);
    QPalette paleta = caja->palette();
    paleta.setColor(QPalette::Base, ColorDesdeBGR(habilitada ? BlancoEditable : GrisBloqueado));
    caja->setPalette(paleta);
}

} // namespace

// The order of the steps matters: names before captions, lists before the presentation, and
// connections last.
FrmApartado3::FrmApartado3(Diseno diseno, QWidget *padre)
    : QWidget(padre)
    , diseno_(diseno)
{
    // The name depends on the layout; closeEvent records the same name as the previous form.
    setObjectName(NombreVentana());
    AplicarLetraVentanas(this);
    // The controls must exist before captions and lists look them up.
    CrearControles();

    Anadir_captions();
    CargarListas();
    // Needs the lists filled: it selects list items by their text and the last heading item by
    // position.
    PresentaDatos();
    Presentabotones();
    // Opening the page is no edit, whatever the presentation wrote.
    gApartado3().Modificaciones = false;

    // Connected only after the presentation, so filling the controls fires none of the edit
    // handlers.
    ConectarControles();
}

QString FrmApartado3::NombreVentana() const
{
    return QString::fromLatin1(diseno_ == Diseno::Desde2015 ? Nombre2015 : Nombre);
}

void FrmApartado3::CrearControles()
{
    // The 2015 layout is taller by the reseller question: 8640 + 480 twips.
    const int alto = AltoPagina + (diseno_ == Diseno::Desde2015 ? AltoPregunta2015 : 0);
    const QSize tamano(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(alto));
    setMinimumSize(tamano);
    CentrarEnArea(this, tamano);
    // TablaControles returns a temporary vector, so the span is valid only during this call.
    kit::CrearControles(*this, std::span<const kit::Control<Esta>>(TablaControles(diseno_)));

    QFont negrita = lblResidente->font();
    negrita.setBold(true);
    lblResidente->setFont(negrita);
    for (QRadioButton *opcion : optResidente) {
        // The two buttons answer one question, but an unanswered question
        // shows neither: the page keeps them exclusive itself.
        opcion->setAutoExclusive(false);
    }
    for (QLabel *etiqueta : {lblSi, lblNo})
        etiqueta->setAutoFillBackground(true);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    // Shown by PresentaDatos only when the legal form is the free-text one, laid over the list.
    txtOtros->hide();
    // The legal-form code is not typed: PresentaDatos fills it from the description through
    // ObtenerCodigoFormaJuridica.
    numFormaJuridica->fijarEnteros(2);
    numFormaJuridica->fijarFormato(QStringLiteral("##"));
    MODGENERAL::BloquearControl(numFormaJuridica);
    numPorcenIVA->fijarEnteros(3);
    // Telephone and fax numbers take up to nine digits.
    for (CajaNum *numero : {numFax, numMovil, numFijo})
        numero->fijarEnteros(9);
    for (CajaNum *numero : {numPorcenIVA, numFax, numMovil, numFijo})
        numero->fijarFormato(QStringLiteral("###"));
    // The closing date has only day and month; PresentaDatos fills it with LongToStringMMDD.
    mskFechaCierre->fijarMascara(QStringLiteral("##/##"));
    mskFechaCierre->fijarFormato(QStringLiteral("dd/mm"));

    // Needs the command buttons and pictures created above.
    kit::DibujarImagenes(Barra());
}

void FrmApartado3::Anadir_captions()
{
    // The language offset is applied to each text number of the caption table.
    const int desplazamiento = DesplazamientoIdioma();
    AplicarCaptions(this, TablaCaptions(diseno_), desplazamiento);
    // The start date's mask and format come from the text table, so they change with the language.
    mskFechaInicio->fijarMascara(TextoIdioma(MascaraFecha));
    mskFechaInicio->fijarFormato(TextoIdioma(FormatoFecha));
    // Runs after the captions, whose text decides how much room the pictures need.
    kit::DejarSitioImagenes(Barra());
    // Runs last because lblFechaCierre is sized to its text (width 0 with AnchoDelTexto), and that
    // text is only set above.
    kit::AjustarEtiquetas(this);
}

void FrmApartado3::CargarListas()
{
    // The headings without activity are appended after the ordinary ones, so they end the list;
    // PresentaDatos relies on that when it selects count() - 1.
    CargarEpigrafes();
    AnadirEpigrafesSinActividad();
    CargarFormasJuridicas();
}

void FrmApartado3::CargarEpigrafes()
{
    const comun::Variant &epigrafes = MODGENERAL::ListaLeida(MODGENERAL::Lista::Epigrafes);
    // Blocks the list's signals, so filling it fires no selection handler.
    const QSignalBlocker bloqueo(cmbEpigrafe);
    MODGENERAL::LlenarCombo(cmbEpigrafe, epigrafes);
}

void FrmApartado3::AnadirEpigrafesSinActividad()
{
    const comun::Variant &sinActividad = MODGENERAL::ListaLeida(MODGENERAL::Lista::EpigrafesSinActividad);
    const QSignalBlocker bloqueo(cmbEpigrafe);
    MODGENERAL::AnadirElementosCombo(cmbEpigrafe, sinActividad);
    // No item is selected until PresentaDatos positions the list.
    cmbEpigrafe->setCurrentIndex(-1);
}

void FrmApartado3::CargarFormasJuridicas()
{
    const comun::Variant &formas = MODGENERAL::ListaLeida(MODGENERAL::Lista::FormasJuridicas);
    const QSignalBlocker bloqueo(cmbDescFormaJuridica);
    MODGENERAL::LlenarComboFormaJuridica(cmbDescFormaJuridica, formas);
    const cApartado3 &a = gApartado3();
    // The loader puts a typed legal form last.
    formaLibreAnadida_ = a.CodigoFormaJuridica == cApartado3::OtraFormaJuridica && !a.DescripcionFormaJuridica.isEmpty();
    // Left unselected here; PresentaDatos positions it, except for the free-text form, which it
    // does not position.
    cmbDescFormaJuridica->setCurrentIndex(-1);
}

// findText gives -1 when no item matches, and setCurrentIndex(-1) then clears the selection. The
// match is exact and case-sensitive.
void FrmApartado3::PosicionarDescripcion(QComboBox *lista, const QString &descripcion)
{
    EventosActivos = false;
    const QSignalBlocker bloqueo(lista);
    lista->setCurrentIndex(lista->findText(descripcion, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Ends as true even when called from PresentaDatos, which set it to false beforehand.
    EventosActivos = true;
}

void FrmApartado3::PresentaDatos()
{
    // Edit handlers check this flag, so moving the model into the controls is not taken as an
    // edit.
    EventosActivos = false;
    cApartado3 &a = gApartado3();
    {
        // Lives until the closing brace just before EventosActivos is set true again.
        const PresentandoPagina bloqueo(this);
        // Any value other than "S" or "N" leaves both buttons unchecked, which is allowed because
        // they are not auto-exclusive.
        optResidente[0]->setChecked(a.ResidenteArvendia == QLatin1String("S"));
        optResidente[1]->setChecked(a.ResidenteArvendia == QLatin1String("N"));
        MostrarNumero(numPorcenIVA, a.PorcenDeduccion);
        mskFechaInicio->fijarTexto(gFecha().LongToString(a.FechaInicio()));

        // The heading: a code of the table, or none and the activity typed.
        if (a.ActivEcon == cApartado3::SinEpigrafe) {
            // With no heading code the activity is typed; the list gets click focus only, so
            // tabbing skips it, and its last item is selected.
            MODGENERAL::DesbloquearControl(txtSinEpigrafe);
            cmbEpigrafe->setFocusPolicy(Qt::ClickFocus);
            txtSinEpigrafe->setText(a.ListaEpigrafe);
            txtDescripcionActividad->setText(a.ActivEcon);
            // With five items this selects index 4, the last heading without activity; an empty
            // list gives -1 and no selection.
            cmbEpigrafe->setCurrentIndex(cmbEpigrafe->count() - 1);
        } else {
            cmbEpigrafe->setFocusPolicy(Qt::StrongFocus);
            MODGENERAL::BloquearControl(txtSinEpigrafe);
            // A heading from the table leaves no typed activity in the box.
            txtSinEpigrafe->clear();
            txtDescripcionActividad->setText(a.ActivEcon);
            PosicionarDescripcion(cmbEpigrafe, a.ListaEpigrafe);
        }

        // The legal form: one of the table, or another one typed over the list.
        const bool otra = a.CodigoFormaJuridica == cApartado3::OtraFormaJuridica;
        txtOtros->setVisible(otra);
        // With the free-text box over the list, tabbing skips the list.
        cmbDescFormaJuridica->setFocusPolicy(otra ? Qt::ClickFocus : Qt::StrongFocus);
        if (otra)
            txtOtros->setText(a.DescripcionFormaJuridica);
        if (!a.DescripcionFormaJuridica.isEmpty()) {
            // The code is taken from the description even for the free-text form; the list is
            // positioned only for forms of the table.
            QString codigo = MODGENERAL::ObtenerCodigoFormaJuridica(a.DescripcionFormaJuridica);
            MODGENERAL::FormatearCajaNum(numFormaJuridica, codigo);
            if (!otra)
                PosicionarDescripcion(cmbDescFormaJuridica, a.DescripcionFormaJuridica);
        }

        // Whether the dormant-company question applies depends only on the general data's DNI.
        const bool durmiente = apartado3::AdmiteSociedadDurmiente(gDatosGenerales().DNI);
        chkSocPat->setVisible(durmiente);
        lblSocPat->setVisible(durmiente);
        // The presentation writes the model here; the constructor resets Modificaciones
        // afterwards, so opening the page counts as no edit.
        if (!durmiente)
            a.SocPat.clear();
        chkSocPat->setChecked(a.SocPat == QLatin1String("X"));
        // Null in the older layout, whose table never creates this box.
        if (chkActVenMov != nullptr)
            chkActVenMov->setChecked(a.ActVenMov == QLatin1String("X"));

        txtAnagrama->setText(a.Anagrama);
        mskFechaCierre->fijarTexto(gFecha().LongToStringMMDD(a.FechaCierre));

        // The value is trimmed, so "E " counts as "E". Only "E", "C" or blank update the boxes;
        // any other value leaves them as they were.
        const QString idioma = a.IdiomaPref.trimmed();
        if (idioma == QLatin1String("E") || idioma == QLatin1String("C") || idioma.isEmpty()) {
            chkEuskera->setChecked(idioma == QLatin1String("E"));
            chkCastellano->setChecked(idioma == QLatin1String("C"));
        }
        // The medium is never cleared by the presentation.
        if (a.MedioPref == QLatin1String("P")) {
            chkPostal->setChecked(true);
            chkElectronico->setChecked(false);
        } else if (a.MedioPref == QLatin1String("E")) {
            chkElectronico->setChecked(true);
            chkPostal->setChecked(false);
        }

        // Also writes the model: QuitarContactosCerrados runs on it before the codes are read.
        PresentarContactos();

        // If both are "S", consent wins and revocation is shown unchecked.
        if (a.Consentimiento == QLatin1String("S")) {
            chkConsentimiento->setChecked(true);
            chkRevocacion->setChecked(false);
        } else if (a.Revocacion == QLatin1String("S")) {
            chkRevocacion->setChecked(true);
            chkConsentimiento->setChecked(false);
        }

        // The values are read from the model after PresentarContactos has worked on it and set
        // each box's state.
        txtDirCorreo->setText(a.DirCorreo);
        MostrarNumero(numFax, a.numFax);
        MostrarNumero(numFijo, a.numFijo);
        MostrarNumero(numMovil, a.numMovil);
    }
    EventosActivos = true;
}

// Each channel's code decides whether its value box can be used; a channel
// neither registered nor removed keeps no value.
void FrmApartado3::PresentarContactos()
{
    struct FilaCanal {
        QCheckBox *alta;
        QCheckBox *baja;
        QLineEdit *caja;
    };
    // Matched by index to apartado3::Canales(), so both must keep the same order, and Canales()
    // must give no more than these four channels.
    const FilaCanal filas[] = {
        {chkCorreoAlta, chkCorreoBaja, txtDirCorreo},
        {chkFaxAlta, chkFaxBaja, numFax},
        {chkTelMovilAlta, chkTelMovilBaja, numMovil},
        {chkTelFijoAlta, chkTelFijoBaja, numFijo},
    };
    cApartado3 &a = gApartado3();
    apartado3::QuitarContactosCerrados(a);
    const auto canales = apartado3::Canales();
    for (std::size_t i = 0; i < canales.size(); ++i) {
        const FilaCanal &f = filas[i];
        // "A" checks the registration box and "B" the removal box; any other code leaves both
        // boxes as they were.
        const QString codigo = (a.*canales[i].codigo).trimmed();
        if (codigo == QLatin1String("A") || codigo == QLatin1String("B")) {
            f.alta->setChecked(codigo == QLatin1String("A"));
            f.baja->setChecked(codigo == QLatin1String("B"));
        }
        // The box follows CanalAbierto, not the checkboxes.
        const bool abierto = apartado3::CanalAbierto(canales[i], a);
        Habilitar(f.caja, abierto);
        if (!abierto) {
            f.caja->clear();
            // qobject_cast gives null for any box that is not a CajaNum, so only numeric boxes get
            // an old value of "0" after being cleared.
            if (auto *numero = qobject_cast<CajaNum *>(f.caja))
                numero->fijarOldValue(QStringLiteral("0"));
        }
    }
}

void FrmApartado3::Presentabotones()
{
    // Whether a page follows section 3 depends on the current situation.
    cmdSiguiente->setEnabled(HayPaginaSiguiente(3, MODGENERAL::SituacionActual()));
    // The picture over the button follows the button's state.
    ActualizarPicSiguiente();
}

void FrmApartado3::ActualizarPicSiguiente()
{
    PicSiguiente->setEnabled(cmdSiguiente->isEnabled());
}

void FrmApartado3::closeEvent(QCloseEvent *evento)
{
    // Set before the widgets lose focus on closing, so their leaving handlers store nothing.
    saliendo_ = true;
    // Records the layout-specific name, so the next form can tell which layout was left.
    gEstado().FormularioAnterior = NombreVentana();
    QWidget::closeEvent(evento);
}

std::span<const CaptionControl> FrmApartado3::TablaCaptions(Diseno diseno)
{
    // Built once on first use and kept for the program's life, so the span it returns stays valid.
    static const std::vector<CaptionControl> desde2015 = [] {
        std::vector<CaptionControl> t(std::begin(Captions), std::end(Captions));
        t.insert(t.end(), std::begin(Captions2015), std::end(Captions2015));
        return t;
    }();
    if (diseno == Diseno::Desde2015)
        return desde2015;
    // The array converts to a span of its own length.
    return Captions;
}
