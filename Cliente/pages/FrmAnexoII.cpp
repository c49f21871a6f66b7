// The annex II page: its controls, captions, pick lists, how it shows the
// annex model and which rows and buttons can be used.
#include "FrmAnexoII.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "Captions.h"
#include "CasillaFoco.h"
#include "Consultas.h"
#include "ControlesPagina.h"
#include "ListaSeleccion.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ProcedimientosPagina.h"
#include "ReglasAnexos.h"
#include "Twips.h"
#include "cAnexoII.h"
#include "cDatosGenerales.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

using Esta = FrmAnexoII;

// The page size is in twips, like the control rectangles below, and CrearControles converts it to
// pixels.
constexpr int AnchoPagina = 11175;
constexpr int AltoPagina = 7935;

// Every control in creation order: containers before what they hold,
// focusable controls in the page's tab order.  The check boxes carry their
// square at their right edge, under the yes and no column heads.
const kit::Control<Esta> Controles[] = {
    // The foreign address.
    {KIT_CONTROL(fraDomicilio), "", {120, 60, 10935, 1080}},
    {KIT_CONTROL(lblDomicilio), "fraDomicilio", {120, 300, 1080, 195}},
    {KIT_CONTROL(txtDomicilio), "fraDomicilio", {1260, 255, 4860, 285}, 50},
    {KIT_CONTROL(lblMunicipio), "fraDomicilio", {6240, 300, 900, 195}},
    {KIT_CONTROL(txtNombreMunicipio), "fraDomicilio", {7200, 255, 3600, 285}, 30},
    {KIT_CONTROL(lblNacionalidad), "fraDomicilio", {120, 690, 1080, 195}},
    {KIT_CONTROL(txtNacionalidad), "fraDomicilio", {1260, 645, 3300, 285}, 30},
    {KIT_CONTROL(lblFormaJuridica), "fraDomicilio", {4680, 690, 2460, 195}},
    {KIT_CONTROL(txtFormaJuridica), "fraDomicilio", {7200, 645, 3600, 285}, 30},
    // The question rows.
    {KIT_CONTROL(lblSi), "", {10080, 1200, 300, 195}},
    {KIT_CONTROL(lblNo), "", {10680, 1200, 300, 195}},
    {KIT_CONTROL(lbl1), "", {240, 1470, 9400, 195}},
    {KIT_CONTROL(chklbl1Si), "", {9780, 1440, 555, 255}},
    {KIT_CONTROL(chklbl1No), "", {10380, 1440, 555, 255}},
    {KIT_CONTROL(chkCierra), "", {600, 1710, 9735, 255}},
    {KIT_CONTROL(chkOcasional), "", {600, 1980, 9735, 255}},
    {KIT_CONTROL(chkNoCierra), "", {600, 2250, 9735, 255}},
    {KIT_CONTROL(lbl2), "", {240, 2610, 9400, 195}},
    {KIT_CONTROL(chklbl2Si), "", {9780, 2580, 555, 255}},
    {KIT_CONTROL(lbl5), "", {240, 2910, 9400, 390}, 0, kit::VariasLineas},
    {KIT_CONTROL(chklbl5Si), "", {9780, 2970, 555, 255}},
    {KIT_CONTROL(chklbl5No), "", {10380, 2970, 555, 255}},
    {KIT_CONTROL(lbl6), "", {600, 3390, 9040, 390}, 0, kit::VariasLineas},
    {KIT_CONTROL(chklbl6Si), "", {9780, 3450, 555, 255}},
    {KIT_CONTROL(chklbl6No), "", {10380, 3450, 555, 255}},
    {KIT_CONTROL(lbl4), "", {240, 3900, 9400, 195}},
    {KIT_CONTROL(chklbl4Si), "", {9780, 3870, 555, 255}},
    {KIT_CONTROL(lbl7), "", {240, 4230, 7400, 195}},
    {KIT_CONTROL(chkOpcion), "", {7800, 4200, 1500, 255}},
    {KIT_CONTROL(chkRevocacion), "", {9435, 4200, 1500, 255}},
    {KIT_CONTROL(lbl8), "", {240, 4575, 8300, 195}},
    {KIT_CONTROL(numPorcentaje), "", {8700, 4530, 600, 285}, 3, kit::SinFiltro},
    {KIT_CONTROL(lbl15), "", {9360, 4575, 1500, 195}},
    // The representative.
    {KIT_CONTROL(fraRepresentante), "", {120, 4920, 10935, 1470}},
    {KIT_CONTROL(lblNif), "fraRepresentante", {120, 270, 1200, 195}},
    {KIT_CONTROL(txtNIF), "fraRepresentante", {120, 480, 1200, 285}, 9},
    {KIT_CONTROL(lblNombre), "fraRepresentante", {1440, 270, 4400, 195}},
    {KIT_CONTROL(txtNombre), "fraRepresentante", {1440, 480, 4400, 285}, 40},
    {KIT_CONTROL(lblRepDomicilio), "fraRepresentante", {5940, 270, 4860, 195}},
    {KIT_CONTROL(txtRepDomicilio), "fraRepresentante", {5940, 480, 4860, 285}, 50},
    {KIT_CONTROL(lblProvincia), "fraRepresentante", {120, 870, 1500, 195}},
    {KIT_CONTROL(numCodigoProvincia), "fraRepresentante", {120, 1080, 450, 285}},
    {KIT_CONTROL(cmdListaProvincias), "fraRepresentante", {600, 1080, 420, 285}},
    {KIT_CONTROL(txtNombreProvincia), "fraRepresentante", {1050, 1080, 2400, 285}, 20},
    {KIT_CONTROL(lblRepMunicipio), "fraRepresentante", {3600, 870, 1500, 195}},
    {KIT_CONTROL(numCodigoMunicipio), "fraRepresentante", {3600, 1080, 550, 285}},
    {KIT_CONTROL(cmdListaMunicipios), "fraRepresentante", {4180, 1080, 420, 285}},
    {KIT_CONTROL(txtNombreMunRepr), "fraRepresentante", {4630, 1080, 3500, 285}, 30},
    {KIT_CONTROL(Label1), "fraRepresentante", {8280, 870, 2520, 195}},
    {KIT_CONTROL(txtNacionalidadRep), "fraRepresentante", {8280, 1080, 2520, 285}, 30},
    // Commands, each with its picture over its left end.
    {KIT_CONTROL(CmdCancelar), "", {120, 6600, 1650, 615}},
    {KIT_CONTROL(cmdInicio), "", {5700, 6600, 1650, 615}},
    {KIT_CONTROL(CmdAnterior), "", {7440, 6600, 1650, 615}},
    {KIT_CONTROL(cmdSiguiente), "", {9180, 6600, 1650, 615}},
    {KIT_CONTROL(PicCan), "", {210, 6765, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicInicio), "", {5790, 6765, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicAnterior), "", {7530, 6765, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicSiguiente), "", {9270, 6765, 285, 285}, 0, kit::SinFoco},
    // The pick lists open below the province and municipality fields.
    {KIT_CONTROL(lstprovincias), "", {1170, 6300, 3600, 1560}},
    {KIT_CONTROL(lstmunicipios), "", {4750, 6300, 3600, 1560}},
};

// Each entry holds the control's name (empty for the page itself), its caption text number, and a
// second text number that only the command buttons set.
const CaptionControl Captions[] = {
    {"", 705, 0},
    {"lbl1", 706, 0},
    {"lbl2", 707, 0},
    {"lbl4", 709, 0},
    {"lbl5", 712, 0},
    {"lbl6", 713, 0},
    {"lbl7", 710, 0},
    {"lbl8", 711, 0},
    {"chkCierra", 714, 0},
    {"chkOcasional", 715, 0},
    {"chkNoCierra", 716, 0},
    {"chkOpcion", 717, 0},
    {"chkRevocacion", 718, 0},
    {"lblDomicilio", 110, 0},
    {"lblRepDomicilio", 110, 0},
    {"lblMunicipio", 103, 0},
    {"lblRepMunicipio", 103, 0},
    {"lblProvincia", 104, 0},
    {"lblNif", 720, 0},
    {"lblNacionalidad", 721, 0},
    {"Label1", 721, 0},
    {"lblNombre", 719, 0},
    {"lblFormaJuridica", 724, 0},
    {"lblSi", 137, 0},
    {"lblNo", 138, 0},
    {"fraDomicilio", 722, 0},
    {"fraRepresentante", 723, 0},
    {"CmdCancelar", 14, 96},
    {"cmdInicio", 670, 671},
    {"CmdAnterior", 10, 669},
    {"cmdSiguiente", 94, 13},
};
// Text number of the words shown after "% " beside the percentage box.
constexpr int TextoPropuesto = 810;
// Marker text number for the yes and no boxes; the boxes with captions of their own get 0.
constexpr int MarcadorFoco = 213;
// The province code under which the municipality is picked by code and from the list rather than
// typed by name.
constexpr int ProvinciaPropia = 20;

// Shows a whole number in a numeric box; 0 shows nothing with "##".
void MostrarNumero(CajaNum *caja, int32_t numero, const QString &formato)
{
    QString valor = QString::number(numero);
    MODGENERAL::FormatearCajaNumCon(caja, valor, formato);
}

} // namespace

// Order matters. Controls exist before captions and lists fill them, and the data is shown before
// the buttons are enabled from it. Signals are connected last, after the presentation has set
// every value.
FrmAnexoII::FrmAnexoII(QWidget *padre)
    : QWidget(padre)
{
    setObjectName(QString::fromLatin1(Nombre));
    AplicarLetraVentanas(this);
    CrearControles();

    Anadir_captions();
    CargarListas();
    PresentaDatos();
    Presentabotones();
    // Opening the page is no edit, whatever the presentation cleared.
    gAnexoII().Modificaciones = false;

    ConectarControles();
}

void FrmAnexoII::CrearControles()
{
    // Converted once to pixels; the page never gets smaller than that size and is centred in the
    // area.
    const QSize tamano(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(AltoPagina));
    setMinimumSize(tamano);
    CentrarEnArea(this, tamano);
    kit::CrearControles(*this, Controles);

    // Each yes or no box gets an empty fijarReposoFijo text and MarcadorFoco as its marker; its
    // question stands in the label to its left.
    for (CasillaFoco *si : {chklbl1Si, chklbl1No, chklbl2Si, chklbl4Si, chklbl5Si, chklbl5No, chklbl6Si, chklbl6No}) {
        si->fijarReposoFijo(QString());
        si->fijarMarcador(MarcadorFoco);
    }
    // The boxes with captions of their own show no marker.
    for (CasillaFoco *propia : {chkCierra, chkOcasional, chkNoCierra, chkOpcion, chkRevocacion})
        propia->fijarMarcador(0);
    // lbl7, on the row of the option and revocation boxes, is the only label set in bold.
    QFont negrita = lbl7->font();
    negrita.setBold(true);
    lbl7->setFont(negrita);
    numCodigoProvincia->fijarEnteros(2);
    numCodigoProvincia->fijarFormato(QStringLiteral("##"));
    numCodigoMunicipio->fijarEnteros(3);
    numCodigoMunicipio->fijarFormato(QStringLiteral("###"));
    // The province name follows the code and is never typed.
    MODGENERAL::BloquearControl(txtNombreProvincia);
    for (QPushButton *lista : {cmdListaProvincias, cmdListaMunicipios})
        lista->setText(QStringLiteral("...."));
    cmdListaProvincias->setToolTip(QStringLiteral("Muestra una lista con las diferentes provincias españolas."));
    cmdListaMunicipios->setToolTip(QStringLiteral("Muestra una lista con los diferentes municipios de Arvendia."));
    // Starts disabled; Presentabotones enables it only for ProvinciaPropia.
    cmdListaMunicipios->setEnabled(false);
    for (ListaSeleccion *lista : {lstprovincias, lstmunicipios}) {
        // Hidden at first, and raised so that, when shown, they lie above the command buttons they
        // overlap.
        lista->hide();
        lista->raise();
    }

    // Each command's picture is a standard style icon, so no image file is needed.
    const std::pair<QToolButton *, QStyle::StandardPixmap> imagenes[] = {
        {PicCan, QStyle::SP_DialogCancelButton},
        {PicInicio, QStyle::SP_DirHomeIcon},
        {PicAnterior, QStyle::SP_ArrowBack},
        {PicSiguiente, QStyle::SP_ArrowForward},
    };
    for (const auto &[imagen, icono] : imagenes) {
        imagen->setIcon(kit::IconoEstandar(this, icono));
        // Raised so that the picture stays over its button's left end.
        imagen->raise();
    }
}

void FrmAnexoII::Anadir_captions()
{
    // Captions come from the table in the current language; lbl15 is built separately because it
    // is prefixed with "% ".
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    lbl15->setText(QStringLiteral("% ") + TextoIdioma(TextoPropuesto));
    // Pairs each command with its picture so that its text moves clear of the icon.
    const std::pair<QPushButton *, QToolButton *> botones[] = {
        {CmdCancelar, PicCan}, {cmdInicio, PicInicio}, {CmdAnterior, PicAnterior}, {cmdSiguiente, PicSiguiente}};
    for (const auto &[boton, imagen] : botones)
        DejarSitioImagen(boton, imagen);
    kit::AjustarEtiquetas(this);
}

void FrmAnexoII::CargarListas()
{
    comun::Variant filas;
    // Provinces and municipalities are loaded once, when the page is built.
    MODGENERAL::CargarLista(MODGENERAL::ListaDomicilio::Provincias, filas);
    MODGENERAL::CargarListView(lstprovincias, filas);
    comun::Variant municipios;
    MODGENERAL::CargarLista(MODGENERAL::ListaDomicilio::Municipios, municipios);
    MODGENERAL::CargarListView(lstmunicipios, municipios);
}

void FrmAnexoII::PresentaDatos()
{
    // EventosActivos stays false for the whole presentation and turns true again only after the
    // PresentandoPagina guard, scoped by the braces, has been destroyed.
    EventosActivos = false;
    {
        const PresentandoPagina bloqueo(this);
        cAnexoII &a = gAnexoII();
        const std::pair<CajaTexto *, const QString *> textos[] = {
            {txtDomicilio, &a.DireccionDom},
            {txtNombreMunicipio, &a.PoblacionDom},
            {txtNacionalidad, &a.Nacionalidad},
            {txtFormaJuridica, &a.FormaJuridica},
            {txtNIF, &a.NIFRepresentante},
            {txtNombre, &a.NombreRepresentante},
            {txtNacionalidadRep, &a.NacionalidadRepresentante},
            {txtRepDomicilio, &a.DomicilioRepresentante},
        };
        for (const auto &[caja, valor] : textos)
            caja->setText(*valor);
        // The display format "###": no percentage shows nothing.
        numPorcentaje->setText(a.PORCENTAJE == 0 ? QString() : QString::number(a.PORCENTAJE));

        // A province shown before keeps two digits; the first showing after
        // the page opens, one.
        const bool mostrabaProvincia = numCodigoProvincia->valor() != 0;
        // Example: with an empty box, code 1 first shows as "1"; shown again later, the same code
        // reads "01".
        MostrarNumero(numCodigoProvincia, a.CodigoProvincia,
                      mostrabaProvincia ? QStringLiteral("00") : QStringLiteral("##"));
        // Code 0 clears the box, whatever the format produced.
        if (a.CodigoProvincia == 0)
            numCodigoProvincia->clear();
        // The province name comes from the model, not from a lookup by code.
        txtNombreProvincia->setText(a.NombreProvincia);

        // The territory's own municipalities are picked by code; any other
        // is typed by name.
        if (a.CodigoProvincia == ProvinciaPropia) {
            MODGENERAL::DesbloquearControl(numCodigoMunicipio);
            MODGENERAL::BloquearControl(txtNombreMunRepr);
        } else {
            MODGENERAL::BloquearControl(numCodigoMunicipio);
            MODGENERAL::DesbloquearControl(txtNombreMunRepr);
        }
        // The municipality code always uses "###", whether or not its box is locked.
        MostrarNumero(numCodigoMunicipio, a.CodigoMunicipio, QStringLiteral("###"));
        txtNombreMunRepr->setText(a.NombreMunicipio);

        // Three questions have yes and no boxes; OtrosEstablecimientos and Aplicacion have only a
        // yes box.
        MODGENERAL::MarcarSiNo(a.TerritorioHistorico, chklbl1Si, chklbl1No);
        MODGENERAL::MarcarSiNo(a.Obligado, chklbl5Si, chklbl5No);
        MODGENERAL::MarcarSiNo(a.Establecimientos, chklbl6Si, chklbl6No);
        MODGENERAL::MarcarSiNo(a.OtrosEstablecimientos, chklbl2Si);
        MODGENERAL::MarcarSiNo(a.Aplicacion, chklbl4Si);

        // The first two of these may erase model fields the rules make meaningless, so they run
        // after the yes and no boxes are marked.
        MarcarModalidadEstablecimiento();
        HabilitarOpcionConstruccion();
        MarcarOpcionRevocacion();
    }
    EventosActivos = true;
}

void FrmAnexoII::MarcarModalidadEstablecimiento()
{
    cAnexoII &a = gAnexoII();
    const std::pair<CasillaFoco *, const char *> modalidades[] = {
        {chkCierra, "A"}, {chkOcasional, "B"}, {chkNoCierra, "C"}};
    // All three start unmarked; when the modality is enabled, only the box whose code matches is
    // marked.
    for (const auto &[casilla, codigo] : modalidades)
        FijarMarca(casilla, false);
    // Three outcomes. When the annex rule enables the modality, the boxes are marked from the
    // stored code. When TerritorioHistorico is empty or "N", they are disabled and the code
    // erased. Otherwise they stay unmarked and their enabling is unchanged.
    if (anexo2::ModalidadHabilitada(a)) {
        for (const auto &[casilla, codigo] : modalidades) {
            FijarMarca(casilla, a.ModalidadEstablecimiento == QLatin1String(codigo));
            casilla->setEnabled(true);
        }
    } else if (a.TerritorioHistorico.isEmpty() || a.TerritorioHistorico == QLatin1String("N")) {
        for (const auto &[casilla, codigo] : modalidades)
            casilla->setEnabled(false);
        a.ModalidadEstablecimiento.clear();
    }
}

void FrmAnexoII::HabilitarOpcionConstruccion()
{
    cAnexoII &a = gAnexoII();
    // When the rule does not enable the question and Obligado is empty or "N", the answer is
    // erased and its boxes are disabled and unmarked. Any other Obligado leaves them as they are.
    if (anexo2::ConstruccionHabilitada(a)) {
        for (QWidget *w : {static_cast<QWidget *>(chklbl6Si), static_cast<QWidget *>(chklbl6No),
                           static_cast<QWidget *>(lbl6)})
            w->setEnabled(true);
    } else if (a.Obligado.isEmpty() || a.Obligado == QLatin1String("N")) {
        a.Establecimientos.clear();
        for (CasillaFoco *casilla : {chklbl6Si, chklbl6No}) {
            casilla->setEnabled(false);
            FijarMarca(casilla, false);
        }
        lbl6->setEnabled(false);
    }
}

void FrmAnexoII::MarcarOpcionRevocacion()
{
    const QString &opcion = gAnexoII().OpcionApl;
    // "O" fixes the percentage at 0 and locks it, and "R" opens it. Any other non-empty code
    // leaves the boxes as they were.
    if (opcion == QLatin1String("O")) {
        FijarMarca(chkOpcion, true);
        numPorcentaje->setEnabled(false);
        // Only the box shows 0; the model's PORCENTAJE is not written here.
        numPorcentaje->setText(QStringLiteral("0"));
    } else if (opcion == QLatin1String("R")) {
        FijarMarca(chkRevocacion, true);
        numPorcentaje->setEnabled(true);
    } else if (opcion.isEmpty()) {
        FijarMarca(chkOpcion, false);
        FijarMarca(chkRevocacion, false);
        numPorcentaje->setEnabled(true);
    }
}

void FrmAnexoII::Presentabotones()
{
    cAnexoII &a = gAnexoII();
    cmdListaProvincias->setEnabled(true);
    // The municipality list button works only for ProvinciaPropia, as the municipality code box
    // does.
    cmdListaMunicipios->setEnabled(a.CodigoProvincia == ProvinciaPropia);
    CmdCancelar->setEnabled(true);
    if (!anexo2::OpcionProrrataVisible(gDatosGenerales().FECHAVIGOR)) {
        // No special pro rata from the 2014 date of effect on; not an edit.
        a.OpcionApl.clear();
        for (QWidget *w : {static_cast<QWidget *>(chkOpcion), static_cast<QWidget *>(chkRevocacion),
                           static_cast<QWidget *>(lbl7)})
            w->hide();
    }
    // Annex III is the only part after annex II.
    cmdSiguiente->setEnabled(gDatosGenerales().AnexoIII == QLatin1String("X"));
    // The picture follows its button's enabled state.
    PicSiguiente->setEnabled(cmdSiguiente->isEnabled());
}

std::span<const CaptionControl> FrmAnexoII::TablaCaptions()
{
    // The same caption table that Anadir_captions applies.
    return Captions;
}
