// The successors list page: its controls, captions, the grid and the states
// of the editing frame.
#include "FrmListaSucesores.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "Captions.h"
#include "Colores.h"
#include "ControlesPagina.h"
#include "FormatoRegional.h"
#include "Iconos.h"
#include "MarcoPagina.h"
#include "MarcoTitulado.h"
#include "Mensajes.h"
#include "Rejilla.h"
#include "Twips.h"
#include "cAnexoIII.h"
#include "cDatosGenerales.h"
#include "cSucesores.h"
#include "cUtilidadesGrid.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

namespace {

using Esta = FrmListaSucesores;

// Design size of the page in twips; CrearControles turns both into pixels for the minimum size and
// for centring the page.
constexpr int AnchoPagina = 9480;
constexpr int AltoPagina = 6240;

// Each entry gives the member, its parent's name (empty for the page itself) and its rectangle in
// twips relative to that parent. Some entries add a number and a flag after it. Each picture sits
// over the left end of its button: picGuardar is 7740 − 7680 = 60 twips in from cmdGuardar and 465
// − 360 = 105 = (495 − 285) / 2 below its top, so the icon is centred in height. The bar uses 60 +
// (615 − 285) / 2 = 225.
const kit::Control<Esta> Controles[] = {
    {KIT_CONTROL(flxSucesores), "", {120, 120, 9240, 3360}},
    {KIT_CONTROL(fraSucesor), "", {120, 3600, 9240, 1590}},
    {KIT_CONTROL(lblDNI), "fraSucesor", {120, 270, 1200, 195}},
    {KIT_CONTROL(txtDNI), "fraSucesor", {120, 480, 1200, 285}, 9},
    {KIT_CONTROL(lblNombre), "fraSucesor", {1440, 270, 4560, 195}},
    {KIT_CONTROL(txtNombre), "fraSucesor", {1440, 480, 4560, 285}, 30},
    {KIT_CONTROL(lblPorcentaje), "fraSucesor", {120, 900, 2880, 195}},
    {KIT_CONTROL(cnuPorcentaje), "fraSucesor", {120, 1110, 1000, 285}},
    {KIT_CONTROL(lblCuota), "fraSucesor", {3120, 900, 4300, 195}},
    {KIT_CONTROL(cnuCuota), "fraSucesor", {3120, 1110, 2000, 285}},
    {KIT_CONTROL(txtCSSU), "fraSucesor", {5280, 1110, 600, 285}},
    {KIT_CONTROL(cmdGuardar), "fraSucesor", {7680, 360, 1440, 495}},
    {KIT_CONTROL(cmdCancelar), "fraSucesor", {7680, 930, 1440, 495}},
    {KIT_CONTROL(picGuardar), "fraSucesor", {7740, 465, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(picCancelar), "fraSucesor", {7740, 1035, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(fraBotonera), "", {120, 5340, 9240, 735}},
    {KIT_CONTROL(CmdVerSucesor), "fraBotonera", {0, 60, 1500, 615}},
    {KIT_CONTROL(CmdEliminar), "fraBotonera", {1545, 60, 1500, 615}},
    {KIT_CONTROL(CmdNuevo), "fraBotonera", {3090, 60, 1500, 615}},
    {KIT_CONTROL(cmdInicio), "fraBotonera", {4650, 60, 1500, 615}},
    {KIT_CONTROL(cmdCancelarTodo), "fraBotonera", {6195, 60, 1500, 615}},
    {KIT_CONTROL(cmdAnterior), "fraBotonera", {7740, 60, 1500, 615}},
    {KIT_CONTROL(PicVer), "fraBotonera", {90, 225, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicBorrar), "fraBotonera", {1635, 225, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicNuevo), "fraBotonera", {3180, 225, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicInicio), "fraBotonera", {4740, 225, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicCan), "fraBotonera", {6285, 225, 285, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicAnterior), "fraBotonera", {7830, 225, 285, 285}, 0, kit::SinFoco},
};

// Each entry names a control by object name and gives the text numbers put on it. AplicarCaptions
// adds the language's offset, and TablaCaptions hands this same static table out.
const CaptionControl Captions[] = {
    {"", 924, 0},
    {"CmdNuevo", 563, 611},
    {"CmdVerSucesor", 904, 0},
    {"CmdEliminar", 565, 614},
    {"cmdInicio", 670, 671},
    {"cmdAnterior", 10, 11},
    {"cmdCancelar", 14, 15},
    {"cmdCancelarTodo", 14, 0},
    {"cmdGuardar", 346, 0},
    {"lblDNI", 355, 0},
    {"lblNombre", 356, 0},
    {"lblPorcentaje", 921, 0},
    {"lblCuota", 920, 0},
};

// The grid's columns: the key is kept hidden at both ends.
struct ColumnaGrid {
    int titulo;   // text number, 0 none
    int ancho;    // twips
    Qt::Alignment alineacion;
};
// Columns 0 and 5 both hold the successor's key and are 0 wide, so they stay hidden;
// CargarMarcoDesdeFila reads the key back from column 0. The visible widths add up to 1000 + 5380
// + 880 + 1700 = 8960 twips, inside the grid's 9240.
const ColumnaGrid Columnas[] = {
    {0, 0, Qt::AlignRight | Qt::AlignVCenter},
    {355, 1000, Qt::AlignLeft | Qt::AlignVCenter},
    {356, 5380, Qt::AlignLeft | Qt::AlignVCenter},
    {922, 880, Qt::AlignRight | Qt::AlignVCenter},
    {919, 1700, Qt::AlignRight | Qt::AlignVCenter},
    {0, 0, Qt::AlignLeft | Qt::AlignVCenter},
};
// Must equal the number of entries in Columnas, since InicializarGrid indexes that table with
// every column below it.
constexpr int NumeroColumnas = 6;
// Selection colour passed to SeleccionarGrid together with the BGR form of the grid's text colour.
constexpr int ColorSeleccion = 0x80C0FF;

// Fixed in both languages.
const QString TituloMarco = QStringLiteral("Sucesor");
const QString AyudaFija = QStringLiteral("Mostrar los datos de la declaración");

// Grid texts for the percentage and the quota; both go through FormatoRegional and differ only in
// the flag given to it.
QString TextoPorcentaje(double porcentaje)
{
    return FormatoRegional(porcentaje, false);
}

QString TextoCuota(double cuota)
{
    return FormatoRegional(cuota, true);
}

} // namespace

// Captions come before the frame is closed, then the grid's header and the data with
// FilaSeleccionada 1. ConectarControles comes last, so the grid filling and frame states set up
// here reach no command handler.
FrmListaSucesores::FrmListaSucesores(QWidget *padre)
    : QWidget(padre)
{
    setObjectName(QString::fromLatin1(Nombre));
    AplicarLetraVentanas(this);
    CrearControles();

    Anadir_captions();
    CerrarEdicion();
    InicializarGrid();
    // SeleccionarGrid is given no grid, so setFlex must bind this one before PresentaDatos selects
    // a row.
    gUtilidadesGrid().setFlex(flxSucesores);
    FilaSeleccionada = 1;
    PresentaDatos();
    Presentabotones();
    AtenderCelda = true;

    ConectarControles();
}

void FrmListaSucesores::CrearControles()
{
    const QSize tamano(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(AltoPagina));
    setMinimumSize(tamano);
    CentrarEnArea(this, tamano);
    kit::CrearControles(*this, Controles);

    // txtCSSU holds the key of the successor in the frame and is never shown; Guardar reads it
    // back and takes an empty text as key 0.
    txtCSSU->hide();
    txtCSSU->setText(QStringLiteral("0"));
    cnuPorcentaje->fijarEnteros(3);
    cnuPorcentaje->fijarDecimales(2);
    // Six characters fit three whole digits, the point and two decimals, as in 100.00.
    cnuPorcentaje->setMaxLength(6);
    cnuPorcentaje->fijarSigno(QStringLiteral("-"));
    cnuPorcentaje->fijarFormato(QStringLiteral("##0.00"));
    cnuCuota->fijarEnteros(11);
    cnuCuota->fijarDecimales(2);
    // Seventeen characters fit 11 whole digits with their three group separators, the point and
    // two decimals: 99,999,999,999.00 is 14 + 3 characters.
    cnuCuota->setMaxLength(17);
    cnuCuota->fijarSigno(QStringLiteral("-"));
    cnuCuota->fijarFormato(QStringLiteral("##,###,###,##0.00"));
    for (CajaNum *numero : {cnuPorcentaje, cnuCuota})
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const std::pair<QToolButton *, const char *> imagenes[] = {
        {picGuardar, "aceptar"}, {picCancelar, "cancelar"},
        {PicVer, "abrir"}, {PicBorrar, "borrar"},
        {PicNuevo, "nueva"},         {PicInicio, "inicio"},
        {PicCan, "cancelar"},   {PicAnterior, "anterior"},
    };
    for (const auto &[imagen, icono] : imagenes) {
        imagen->setIcon(Icono(QLatin1String(icono)));
        // raise keeps each picture above the button it overlaps, so the icon is drawn over the
        // button.
        imagen->raise();
    }
}

void FrmListaSucesores::Anadir_captions()
{
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    fraSucesor->setTitle(TituloMarco);
    for (QPushButton *boton : {CmdVerSucesor, cmdCancelarTodo, cmdGuardar})
        boton->setToolTip(AyudaFija);
    // Each button is paired with the picture laid over it, so DejarSitioImagen can make room for
    // the icon in that button.
    const std::pair<QPushButton *, QToolButton *> botones[] = {
        {cmdGuardar, picGuardar}, {cmdCancelar, picCancelar}, {CmdVerSucesor, PicVer},
        {CmdEliminar, PicBorrar}, {CmdNuevo, PicNuevo},       {cmdInicio, PicInicio},
        {cmdCancelarTodo, PicCan}, {cmdAnterior, PicAnterior},
    };
    for (const auto &[boton, imagen] : botones)
        DejarSitioImagen(boton, imagen);
    kit::AjustarEtiquetas(this);
}

void FrmListaSucesores::InicializarGrid()
{
    Rejilla &g = *flxSucesores;
    g.fijarResaltado(false);
    g.fijarModoSeleccion(Rejilla::ModoSeleccion::PorFilas);
    g.fijarColumnas(NumeroColumnas);
    // Two rows: row 0 for headers and one blank data row. That row stays while the list is empty,
    // because CargarflxSucesores then leaves the grid alone.
    g.fijarFilas(2);
    for (int c = 0; c < NumeroColumnas; ++c) {
        g.fijarAnchoColumna(c, Columnas[c].ancho);
        g.fijarAlineacionColumna(c, Columnas[c].alineacion);
        g.fijarTexto(0, c, Columnas[c].titulo != 0 ? TextoIdioma(Columnas[c].titulo) : QString());
    }
}

// Reloads the grid and reselects FilaSeleccionada, scrolled to the top, with the cell-change
// handler muted while doing so. After a third successor is added, FilaSeleccionada is 3, so row 3
// is selected and shown first.
void FrmListaSucesores::PresentaDatos()
{
    AtenderCelda = false;
    CargarflxSucesores();
    if (gAnexoIII().NUMSUCESORLIST > 0) {
        SeleccionarFilaActual(FilaSeleccionada);
        flxSucesores->fijarFilaSuperior(FilaSeleccionada);
    }
    AtenderCelda = true;
    CerrarEdicion();
}

// The counts are set even for an empty list, and the grid's handlers use NUMSUCESORLIST to ignore
// the grid when it is 0.
void FrmListaSucesores::CargarflxSucesores()
{
    const ColeccionSucesores &sucesores = ColSucesores();
    const auto cuantos = int16_t(sucesores.size());
    gAnexoIII().NUMSUCESORLIST = cuantos;
    gDatosGenerales().NumSuc = cuantos;
    // An empty list leaves the grid's rows as they are; Eliminar blanks the last row itself before
    // calling here.
    if (cuantos == 0)
        return;
    // One data row per successor, in the list's order.
    Rejilla &g = *flxSucesores;
    // AtenderCelda is put back as found. This runs from PresentaDatos, where it is already false,
    // and also from Guardar and Eliminar.
    const bool estabaAtendiendo = AtenderCelda;
    AtenderCelda = false;
    g.fijarRedibujado(false);
    // One header row plus one row per successor: 3 successors give 4 rows, and successor i goes in
    // row i + 1.
    g.fijarFilas(cuantos + 1);
    for (int i = 0; i < cuantos; ++i) {
        const cSucesores &s = *sucesores[std::size_t(i)];
        const int fila = i + 1;
        g.fijarTexto(fila, 0, QString::number(s.cssu));
        // Only the grid shows DNI and name in capitals; the list keeps them as typed.
        g.fijarTexto(fila, 1, s.DNI.toUpper());
        g.fijarTexto(fila, 2, s.NOMBRE.toUpper());
        g.fijarTexto(fila, 3, TextoPorcentaje(double(s.PorcenSucesor())));
        g.fijarTexto(fila, 4, TextoCuota(s.CuotaLiquidacion()));
        g.fijarTexto(fila, 5, QString::number(s.cssu));
    }
    g.fijarRedibujado(true);
    SeleccionarFilaActual(1);
    AtenderCelda = estabaAtendiendo;
}

void FrmListaSucesores::SeleccionarFilaActual(int fila)
{
    gUtilidadesGrid().SeleccionarGrid(ColorSeleccion, BGRDesdeColor(flxSucesores->colorTexto()), fila);
}

// marco enables the frame, botonera the button bar, and edicion the fields with Guardar and
// Cancelar. Editing uses (true, false, true), MostrarSucesor uses (true, true, false) and
// CerrarEdicion uses (false, true, false).
void FrmListaSucesores::EstadoMarco(bool marco, bool botonera, bool edicion)
{
    fraSucesor->setEnabled(marco);
    fraBotonera->setEnabled(botonera);
    for (QWidget *boton : {static_cast<QWidget *>(cmdGuardar), static_cast<QWidget *>(cmdCancelar),
                           static_cast<QWidget *>(picGuardar), static_cast<QWidget *>(picCancelar)})
        boton->setEnabled(edicion);
    for (QLineEdit *campo : {static_cast<QLineEdit *>(txtDNI), static_cast<QLineEdit *>(txtNombre),
                             static_cast<QLineEdit *>(cnuPorcentaje), static_cast<QLineEdit *>(cnuCuota)}) {
        campo->setEnabled(edicion);
        QPalette paleta = campo->palette();
        // A disabled field takes the page's button colour as its background, so read-only fields
        // look greyed.
        paleta.setColor(QPalette::Base, palette().color(edicion ? QPalette::Base : QPalette::Button));
        campo->setPalette(paleta);
    }
}

// DNI, name and key come from the grid's texts. The numbers come from list entry row − 1, so they
// keep their full value: row 2 reads the second successor. A row outside the list, such as the
// blank row of an empty grid, clears both numbers.
void FrmListaSucesores::CargarMarcoDesdeFila()
{
    const int fila = flxSucesores->fila();
    txtCSSU->setText(flxSucesores->texto(fila, 0));
    txtDNI->setText(flxSucesores->texto(fila, 1));
    txtNombre->setText(flxSucesores->texto(fila, 2));
    const ColeccionSucesores &sucesores = ColSucesores();
    if (fila >= 1 && fila <= int(sucesores.size())) {
        const cSucesores &s = *sucesores[std::size_t(fila - 1)];
        cnuPorcentaje->fijarValor(double(s.PorcenSucesor()));
        cnuCuota->fijarValor(s.CuotaLiquidacion());
    } else {
        cnuPorcentaje->clear();
        cnuCuota->clear();
    }
}

void FrmListaSucesores::PrepararNuevoSucesor()
{
    EstadoMarco(true, false, true);
    // txtCSSU is cleared too, so Guardar gives a new successor key 0.
    for (QLineEdit *campo : {static_cast<QLineEdit *>(txtCSSU), static_cast<QLineEdit *>(txtDNI),
                             static_cast<QLineEdit *>(txtNombre), static_cast<QLineEdit *>(cnuPorcentaje),
                             static_cast<QLineEdit *>(cnuCuota)})
        campo->clear();
}

void FrmListaSucesores::EditarSucesor()
{
    EstadoMarco(true, false, true);
    CargarMarcoDesdeFila();
}

void FrmListaSucesores::MostrarSucesor()
{
    EstadoMarco(true, true, false);
    CargarMarcoDesdeFila();
}

void FrmListaSucesores::CerrarEdicion()
{
    EstadoMarco(false, true, false);
    for (QLineEdit *campo : {static_cast<QLineEdit *>(txtDNI), static_cast<QLineEdit *>(txtNombre),
                             static_cast<QLineEdit *>(cnuPorcentaje), static_cast<QLineEdit *>(cnuCuota)})
        campo->clear();
}

// Follows the mode in gAnexoIII: "A" opens an empty entry, and "M" clears the frame and then fills
// it from the current row. Any other mode shows the current row read-only or, with an empty list,
// only turns off Ver and Eliminar. CmdNuevo changes only in the "A" and "M" branches.
void FrmListaSucesores::Presentabotones()
{
    const QString modo = gAnexoIII().Modo.texto();
    const bool vacia = ColSucesores().empty();
    if (modo == QLatin1String("A")) {
        PrepararNuevoSucesor();
        for (QPushButton *boton : {CmdVerSucesor, CmdEliminar, CmdNuevo})
            boton->setEnabled(false);
    } else if (modo == QLatin1String("M")) {
        PrepararNuevoSucesor();
        EditarSucesor();
        for (QPushButton *boton : {CmdVerSucesor, CmdEliminar, CmdNuevo})
            boton->setEnabled(true);
    } else if (vacia) {
        CmdVerSucesor->setEnabled(false);
        CmdEliminar->setEnabled(false);
    } else {
        MostrarSucesor();
        CmdVerSucesor->setEnabled(true);
        CmdEliminar->setEnabled(true);
    }
    ActualizarPicBotones();
}

// The pictures of the three bar buttons that Presentabotones changes copy those buttons' state.
void FrmListaSucesores::ActualizarPicBotones()
{
    PicVer->setEnabled(CmdVerSucesor->isEnabled());
    PicBorrar->setEnabled(CmdEliminar->isEnabled());
    PicNuevo->setEnabled(CmdNuevo->isEnabled());
}

std::span<const CaptionControl> FrmListaSucesores::TablaCaptions()
{
    return Captions;
}
