// The section 7 page: its controls, captions and how it shows the section
// model.
#include "FrmApartado7.h"

#include "CajaFecha.h"
#include "Captions.h"
#include "CasillaFoco.h"
#include "ControlesPagina.h"
#include "EstadoPrograma.h"
#include "Iconos.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "Twips.h"
#include "cApartado7.h"
#include "cDatosGenerales.h"
#include "cFecha.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

using Esta = FrmApartado7;

constexpr int AnchoPagina = 11640;
constexpr int AltoPagina = 8355;

// The grid rows from the top, as the printed form numbers the states.  The
// index N names the row's boxes and its two model members; it is not the
// row: Bulgaria, Croatia and Romania have the last indexes.  The caption is
// a text of the table, or the design caption kept in both languages (0).
struct FilaPais {
    int indice;
    const char *etiqueta;
    const char *captionDiseno;
    int caption;
    int arriba;
};
const FilaPais FilasPais[] = {
    {1, "lblAlemania", "1. Alemania ", 274, 525},
    {2, "lblAustria", "2. Austria ", 273, 720},
    {3, "lblBelgica", "3. Bélgica ", 272, 935},
    {25, "lblBulgaria", "4. Bulgaria", 875, 1140},
    {26, "lblCroacia", "5. Croacia ", 876, 1350},
    {4, "lblChipre", "6. Chipre ", 0, 1545},
    {5, "lblDinamarca", "7. Dinamarca ", 271, 1755},
    {6, "lblEslovaquia", "8. Eslovaquia ", 0, 1965},
    {7, "lblEslovenia", "9. Eslovenia ", 0, 2175},
    {8, "lblEstonia", "10. Estonia ", 0, 2385},
    {9, "lblFinlandia", "11. Finlandia ", 270, 2595},
    {10, "lblGrecia", "12. Grecia ", 269, 2805},
    {11, "lblFrancia", "13. Francia ", 268, 3015},
    {12, "lblHungria", "14. Hungria ", 0, 3225},
    {13, "lblIrlanda", "15. Irlanda ", 267, 3435},
    {14, "lblItalia", "16. Italia ", 266, 3645},
    {15, "lblLetonia", "17. Letonia ", 878, 3855},
    {16, "lblLituania", "18. Lituania ", 0, 4065},
    {17, "lblLuxemburgo", "19. Luxemburgo ", 265, 4275},
    {18, "lblMalta", "20. Malta ", 0, 4485},
    {19, "lblPaisesBajos", "21. Paises Bajos ", 264, 4695},
    {20, "lblPolonia", "22. Polonia", 0, 4905},
    {21, "lblPortugal", "23. Portugal ", 263, 5115},
    {22, "lblReinoUnido", "24. Reino Unido ", 262, 5325},
    {27, "lblRumania", "25. Rumania", 877, 5535},
    {23, "lblRepCheca", "26. Republica Checa ", 0, 5745},
    {24, "lblSuecia", "27. Suecia ", 261, 5955},
};
static_assert(std::size(FilasPais) == FrmApartado7::Paises);

// The four columns of the grid: the box's name, its left edge, the code it
// stands for.  Limit exceeded yes and no share LimSupPaisN, destination and
// revocation share DestRevocPaisN.
struct ColumnaPais {
    const char *nombre;
    int izquierda;
    const char *codigo;
};
const ColumnaPais ColumnasPais[] = {
    {"chkLimSupPais", 1515, "S"},
    {"chkLimInfPais", 2430, "N"},
    {"chkDestPais", 3210, "D"},
    {"chkRevPais", 4035, "R"},
};
constexpr int AnchoCasillaPais = 800;
constexpr int AltoCasillaPais = 225;

// The arrow each grid box shows while it holds the focus (every one of these
// texts reads " ==>"), by index N and column.
constexpr int MarcadoresPais[FrmApartado7::Paises][4] = {
    {282, 296, 310, 324}, {283, 297, 311, 325}, {284, 298, 312, 326}, {282, 296, 310, 324},
    {286, 300, 314, 327}, {282, 296, 310, 324}, {282, 296, 310, 324}, {282, 296, 310, 324},
    {285, 299, 313, 328}, {287, 301, 315, 329}, {288, 302, 316, 330}, {282, 296, 310, 324},
    {289, 303, 317, 331}, {290, 304, 318, 332}, {282, 296, 310, 324}, {282, 296, 310, 324},
    {291, 305, 319, 333}, {282, 296, 310, 324}, {292, 306, 320, 334}, {282, 296, 310, 324},
    {293, 307, 321, 335}, {294, 308, 322, 336}, {282, 296, 310, 324}, {295, 309, 323, 282},
    {295, 309, 323, 282}, {295, 309, 323, 282}, {295, 309, 323, 282},
};

// The grid boxes of indexes 1 to 24 come first in the tab order, a column at
// a time; these three rows come after the commands, each across its boxes.
constexpr int IndicesAlFinal[] = {27, 25, 26};
constexpr int IndicesEnColumna = 24;

// Every other control, in creation order; the focusable ones in the page's
// tab order.  Places in twips relative to the parent.
const kit::Control<Esta> Controles[] = {
    {KIT_CONTROL(lblVtas), "", {0, 60, 4860, 255}, 0, kit::Subrayado},
    // The headings end where the first row begins, so none of them is
    // taken for a label beside the boxes.
    {KIT_CONTROL(Label5), "", {30, 330, 1470, 195}},
    {KIT_CONTROL(Label6), "", {1800, 330, 810, 195}},
    {KIT_CONTROL(Label7), "", {2708, 330, 780, 195}},
    {KIT_CONTROL(Label8), "", {3488, 330, 825, 195}},
    // Far enough from the destination's heading that the two do not read
    // as one.
    {KIT_CONTROL(Label9), "", {4388, 330, 1050, 195}},
    // Distance sales from other member states.
    {KIT_CONTROL(fraVtasDesde), "", {5025, 540, 6420, 2190}, 0, kit::Borde},
    {KIT_CONTROL(lblDVentas), "fraVtasDesde", {120, 120, 6180, 255}, 0, kit::Subrayado},
    // Two lines where one cannot hold the caption, centred on their row.
    {KIT_CONTROL(lblDVBienesIIEE), "fraVtasDesde", {120, 480, 2500, 465}, 0, kit::VariasLineas},
    {KIT_CONTROL(chkDVBienesIIEE), "fraVtasDesde", {2640, 600, 1640, 225}},
    {KIT_CONTROL(lblDVBSupLim), "fraVtasDesde", {120, 1080, 2500, 225}},
    {KIT_CONTROL(chkDVBSupLimS), "fraVtasDesde", {2640, 1080, 1640, 225}},
    {KIT_CONTROL(chkDVBSupLimN), "fraVtasDesde", {4380, 1080, 1900, 225}},
    {KIT_CONTROL(lblDVDestRev), "fraVtasDesde", {120, 1440, 2500, 465}, 0, kit::VariasLineas},
    {KIT_CONTROL(chkDVD), "fraVtasDesde", {2640, 1560, 1640, 225}},
    {KIT_CONTROL(chkDVR), "fraVtasDesde", {4380, 1560, 1900, 225}},
    // Telecommunication, broadcasting and electronic services.
    {KIT_CONTROL(fraDesde), "", {5040, 2730, 6420, 3465}, 0, kit::Borde},
    {KIT_CONTROL(lblTelecom), "fraDesde", {120, 120, 6180, 450}, 0, kit::VariasLineas},
    {KIT_CONTROL(Line1), "fraDesde", {60, 645, 6300, 15}},
    {KIT_CONTROL(lblSPD), "fraDesde", {120, 735, 6180, 225}, 0, kit::Subrayado},
    {KIT_CONTROL(lblSPDLimite), "fraDesde", {120, 1050, 2500, 225}},
    {KIT_CONTROL(chkSPDLimiteS), "fraDesde", {2640, 1050, 1640, 225}},
    {KIT_CONTROL(chkSPDLimiteN), "fraDesde", {4380, 1050, 1900, 225}},
    {KIT_CONTROL(lblSPDDR), "fraDesde", {120, 1350, 2500, 225}},
    {KIT_CONTROL(chkSPDD), "fraDesde", {2640, 1350, 1640, 225}},
    {KIT_CONTROL(chkSPDR), "fraDesde", {4380, 1350, 1900, 225}},
    {KIT_CONTROL(lblSPDFecha), "fraDesde", {120, 1680, 2500, 225}},
    {KIT_CONTROL(mskSPDFecha), "fraDesde", {3065, 1650, 1215, 300}},
    {KIT_CONTROL(lblSTSP), "fraDesde", {120, 2100, 6180, 225}, 0, kit::Subrayado},
    {KIT_CONTROL(lblDVSSupLimS), "fraDesde", {120, 2415, 2500, 225}},
    {KIT_CONTROL(chkDVSSupLimS), "fraDesde", {2640, 2415, 1640, 225}},
    {KIT_CONTROL(chkDVSSupLimN), "fraDesde", {4380, 2415, 1900, 225}},
    {KIT_CONTROL(lblDVSDR), "fraDesde", {120, 2715, 2500, 225}},
    {KIT_CONTROL(chkDVSDRD), "fraDesde", {2640, 2715, 1640, 225}},
    {KIT_CONTROL(chkDVSDRR), "fraDesde", {4380, 2715, 1900, 225}},
    {KIT_CONTROL(lblDVSFecha), "fraDesde", {120, 3045, 2500, 225}},
    {KIT_CONTROL(mskDVSFecha), "fraDesde", {3065, 3015, 1215, 300}},
    // Kinds of taxpayer and intra-community acquisitions.
    {KIT_CONTROL(Label24), "", {255, 6210, 8955, 405}, 0, kit::VariasLineas},
    {KIT_CONTROL(Label25), "", {255, 6615, 4000, 225}},
    {KIT_CONTROL(chkAgric), "", {4350, 6615, 600, 225}},
    {KIT_CONTROL(Label26), "", {5100, 6600, 2200, 225}},
    {KIT_CONTROL(chkExentos), "", {7365, 6615, 600, 225}},
    {KIT_CONTROL(Label27), "", {255, 6840, 4000, 225}},
    {KIT_CONTROL(chkNoEmp), "", {4350, 6840, 600, 225}},
    {KIT_CONTROL(Label28), "", {255, 7065, 5850, 225}},
    {KIT_CONTROL(chkMasLimEuros), "", {6180, 7065, 1500, 225}},
    {KIT_CONTROL(chkMenosLimEuros), "", {7750, 7095, 1700, 225}},
    {KIT_CONTROL(Label29), "", {255, 7290, 6100, 225}},
    {KIT_CONTROL(chkOpcion), "", {6405, 7275, 1275, 225}},
    {KIT_CONTROL(chkRevocacion), "", {7750, 7305, 1800, 225}},
    // Commands, each with its picture over its left end.
    {KIT_CONTROL(Frame3), "", {30, 7530, 9700, 400}},
    {KIT_CONTROL(cmdCancelar), "Frame3", {1650, 0, 1450, 350}},
    {KIT_CONTROL(cmdInicio), "Frame3", {5460, 0, 1250, 350}},
    {KIT_CONTROL(cmdAnterior), "Frame3", {6720, 0, 1250, 350}},
    {KIT_CONTROL(cmdSiguiente), "Frame3", {7980, 0, 1600, 350}},
    {KIT_CONTROL(PicCan), "Frame3", {1710, 45, 225, 255}, 0, kit::SinFoco},
    {KIT_CONTROL(PicInicio), "Frame3", {5520, 45, 225, 255}, 0, kit::SinFoco},
    {KIT_CONTROL(PicAnterior), "Frame3", {6780, 45, 225, 255}, 0, kit::SinFoco},
    {KIT_CONTROL(PicSiguiente), "Frame3", {8040, 45, 225, 255}, 0, kit::SinFoco},
};

const CaptionControl Captions[] = {
    {"", 255, 0},
    {"cmdAnterior", 10, 11},
    {"cmdSiguiente", 12, 13},
    {"cmdCancelar", 14, 96},
    {"cmdInicio", 670, 671},
    {"lblVtas", 280, 0},
    {"Label5", 277, 0},
    {"Label6", 211, 0},
    {"Label7", 138, 0},
    {"Label8", 276, 0},
    {"Label9", 275, 0},
    {"Label24", 672, 0},
    {"Label25", 260, 0},
    {"Label26", 259, 0},
    {"Label27", 258, 0},
    {"Label28", 257, 0},
    {"Label29", 256, 0},
    {"lblDVentas", 892, 0},
    {"lblDVBienesIIEE", 893, 0},
    {"lblDVBSupLim", 894, 0},
    {"lblDVDestRev", 895, 0},
    {"lblTelecom", 896, 0},
    {"lblSTSP", 897, 0},
    {"lblSPDLimite", 898, 0},
    {"lblDVSSupLimS", 898, 0},
    {"lblSPDDR", 899, 0},
    {"lblDVSDR", 899, 0},
    {"lblSPDFecha", 900, 0},
    {"lblDVSFecha", 900, 0},
    {"lblSPD", 901, 0},
};

// The labelled boxes: the arrow shown while focused, the caption the focus
// leaves behind and, where it differs, the caption the page opens with (the
// destination boxes open with a padded "DESTINO" and are left with a bare
// one).  The destination and revocation boxes of the services to other
// member states and the no box of the services from them show no arrow
// (marker 0): they keep the caption they open with, focused or not.
struct CasillaRotulada {
    CasillaFoco *FrmApartado7::*casilla;
    int marcador;
    int reposo;
    int inicial;
};
const CasillaRotulada CasillasRotuladas[] = {
    {&Esta::chkMasLimEuros, 341, 337, 0},
    {&Esta::chkMenosLimEuros, 342, 340, 0},
    {&Esta::chkOpcion, 343, 339, 0},
    {&Esta::chkRevocacion, 344, 338, 0},
    {&Esta::chkDVBienesIIEE, 341, 337, 0},
    {&Esta::chkDVBSupLimS, 341, 337, 0},
    {&Esta::chkDVBSupLimN, 342, 340, 0},
    {&Esta::chkDVD, 903, 276, 902},
    {&Esta::chkDVR, 344, 338, 0},
    {&Esta::chkSPDLimiteS, 341, 337, 0},
    {&Esta::chkSPDLimiteN, 342, 340, 0},
    {&Esta::chkSPDD, 0, 902, 0},
    {&Esta::chkSPDR, 0, 338, 0},
    {&Esta::chkDVSSupLimS, 341, 337, 0},
    {&Esta::chkDVSSupLimN, 0, 340, 0},
    {&Esta::chkDVSDRD, 903, 276, 902},
    {&Esta::chkDVSDRR, 344, 338, 0},
};
// The kinds of taxpayer carry no caption but the arrow.
constexpr int MarcadorTipos = 282;

constexpr int MascaraFecha = 650;
constexpr int FormatoFecha = 651;

// A stored date shown in its box: the language's form, the empty mask for 0.
void MostrarFecha(CajaFecha *caja, int32_t fecha)
{
    const QString texto = gFecha().LongToString(fecha);
    if (gFecha().EsFecha(texto))
        caja->fijarTexto(texto);
}

int ArribaDeIndice(int indice)
{
    for (const FilaPais &f : FilasPais)
        if (f.indice == indice)
            return f.arriba;
    return 0;
}

} // namespace

FrmApartado7::FrmApartado7(QWidget *padre)
    : QWidget(padre)
{
    setObjectName(QString::fromLatin1(Nombre));
    AplicarLetraVentanas(this);
    CrearControles();
    EnlazarRespuestas();

    Anadir_captions();
    cApartado7 &a = gApartado7();
    a.Modificaciones = false;
    PresentaDatos();
    Presentabotones();
    a.Modificaciones = false;

    ConectarControles();
}

void FrmApartado7::CrearCasillaPais(int indice, int columna)
{
    const ColumnaPais &c = ColumnasPais[columna];
    auto *casilla = kit::CrearControl<CasillaFoco>(
        this, QString::fromLatin1(c.nombre) + QString::number(indice),
        {c.izquierda, ArribaDeIndice(indice), AnchoCasillaPais, AltoCasillaPais});
    casilla->fijarMarcador(MarcadoresPais[indice - 1][columna]);
    casilla->fijarReposoFijo(QString());
    std::array<CasillaFoco *, Paises> *columnas[] = {&chkLimSupPais, &chkLimInfPais, &chkDestPais, &chkRevPais};
    (*columnas[columna])[std::size_t(indice - 1)] = casilla;
}

void FrmApartado7::CrearControles()
{
    const QSize tamano(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(AltoPagina));
    setMinimumSize(tamano);
    CentrarEnArea(this, tamano);

    for (const FilaPais &f : FilasPais) {
        QLabel *etiqueta = kit::CrearControl<QLabel>(this, QString::fromLatin1(f.etiqueta),
                                                     {30, f.arriba, 1470, AltoCasillaPais});
        etiqueta->setText(QString::fromUtf8(f.captionDiseno));
        lblPais[std::size_t(f.indice - 1)] = etiqueta;
    }
    for (int columna = 0; columna < 4; ++columna)
        for (int indice = 1; indice <= IndicesEnColumna; ++indice)
            CrearCasillaPais(indice, columna);
    kit::CrearControles(*this, Controles);
    for (int indice : IndicesAlFinal)
        for (int columna = 0; columna < 4; ++columna)
            CrearCasillaPais(indice, columna);

    // Each column heading stands centred over its column's squares, in a
    // smaller letter: the columns are narrow.
    for (QLabel *cabecera : {Label6, Label7, Label8, Label9}) {
        cabecera->setAlignment(Qt::AlignCenter);
        QFont letra = cabecera->font();
        letra.setPixelSize(9);
        cabecera->setFont(letra);
    }
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    for (CasillaFoco *tipo : {chkAgric, chkExentos, chkNoEmp}) {
        tipo->fijarMarcador(MarcadorTipos);
        tipo->fijarReposoFijo(QString());
    }

    kit::DibujarImagenes(Barra());
}

void FrmApartado7::EnlazarRespuestas()
{
    cApartado7 &a = gApartado7();
    for (std::size_t i = 0; i < Paises; ++i) {
        respuestas_.push_back({chkLimSupPais[i], &a.LimSupPais[i], QStringLiteral("S")});
        respuestas_.push_back({chkLimInfPais[i], &a.LimSupPais[i], QStringLiteral("N")});
    }
    for (std::size_t i = 0; i < Paises; ++i) {
        respuestas_.push_back({chkDestPais[i], &a.DestRevocPais[i], QStringLiteral("D")});
        respuestas_.push_back({chkRevPais[i], &a.DestRevocPais[i], QStringLiteral("R")});
    }
    const Respuesta otras[] = {
        {chkAgric, &a.Agric, QStringLiteral("S")},
        {chkExentos, &a.Exentos, QStringLiteral("S")},
        {chkNoEmp, &a.NoEmpresarios, QStringLiteral("S")},
        {chkMasLimEuros, &a.MasLimEuros, QStringLiteral("S")},
        {chkMenosLimEuros, &a.MasLimEuros, QStringLiteral("N")},
        {chkOpcion, &a.TributDestino, QStringLiteral("O")},
        {chkRevocacion, &a.TributDestino, QStringLiteral("R")},
        {chkSPDLimiteS, &a.SPDLimite, QStringLiteral("S")},
        {chkSPDLimiteN, &a.SPDLimite, QStringLiteral("N")},
        {chkSPDD, &a.SPD, QStringLiteral("D")},
        {chkSPDR, &a.SPD, QStringLiteral("R")},
        {chkDVBienesIIEE, &a.DVBienesIIEE, QStringLiteral("S")},
        {chkDVBSupLimS, &a.DVBSupLim, QStringLiteral("S")},
        {chkDVBSupLimN, &a.DVBSupLim, QStringLiteral("N")},
        {chkDVD, &a.DV, QStringLiteral("D")},
        {chkDVR, &a.DV, QStringLiteral("R")},
        {chkDVSSupLimS, &a.DVSSupLim, QStringLiteral("S")},
        {chkDVSSupLimN, &a.DVSSupLim, QStringLiteral("N")},
        {chkDVSDRD, &a.DVSDR, QStringLiteral("D")},
        {chkDVSDRR, &a.DVSDR, QStringLiteral("R")},
    };
    respuestas_.insert(respuestas_.end(), std::begin(otras), std::end(otras));
}

void FrmApartado7::Anadir_captions()
{
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    for (const FilaPais &f : FilasPais)
        if (f.caption != 0)
            lblPais[std::size_t(f.indice - 1)]->setText(TextoIdioma(f.caption));
    for (const CasillaRotulada &c : CasillasRotuladas) {
        CasillaFoco *casilla = this->*c.casilla;
        casilla->fijarMarcador(c.marcador);
        casilla->fijarReposo(c.reposo);
        if (c.inicial != 0)
            casilla->setText(TextoIdioma(c.inicial));
    }
    for (CajaFecha *caja : {mskSPDFecha, mskDVSFecha}) {
        caja->fijarMascara(TextoIdioma(MascaraFecha));
        caja->fijarFormato(TextoIdioma(FormatoFecha));
    }
    kit::DejarSitioImagenes(Barra());
    kit::AjustarEtiquetas(this);
}

void FrmApartado7::PresentaDatos()
{
    EventosActivos = false;
    {
        const PresentandoPagina bloqueo(this);
        // Compared exactly: any other text ticks neither box of its pair.
        for (const Respuesta &r : respuestas_)
            FijarMarca(r.casilla, *r.miembro == r.codigo);
        const cApartado7 &a = gApartado7();
        MostrarFecha(mskSPDFecha, a.SPDFecha);
        MostrarFecha(mskDVSFecha, a.DVSFecha);
    }
    EventosActivos = true;
}

// Nothing comes after section 7 but the annexes.
void FrmApartado7::Presentabotones()
{
    const cDatosGenerales &g = gDatosGenerales();
    const auto marcado = [](const QString &marca) { return marca == QLatin1String("X"); };
    cmdSiguiente->setEnabled(marcado(g.AnexoIII) || marcado(g.AnexoII) || marcado(g.AnexoI));
    ActualizarPicSiguiente();
}

void FrmApartado7::ActualizarPicSiguiente()
{
    PicSiguiente->setEnabled(cmdSiguiente->isEnabled());
}

std::span<const CaptionControl> FrmApartado7::TablaCaptions()
{
    return Captions;
}
