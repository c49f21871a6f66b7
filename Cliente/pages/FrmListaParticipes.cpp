// The participants list: its controls, captions and grid, and how it draws
// the participants and the search row.
#include "FrmListaParticipes.h"

#include "CajaTexto.h"
#include "Captions.h"
#include "Colores.h"
#include "ComandosPagina.h"
#include "ControlesPagina.h"
#include "Iconos.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ModGeneralControles.h"
#include "ModGeneralVentanas.h"
#include "ReglasParticipes.h"
#include "Rejilla.h"
#include "Twips.h"
#include "Variant.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParLista.h"
#include "cUtilidadesGrid.h"
#include "ConsultasModelo.h"
#include "Objeto.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using comun::Variant;

namespace {

// The page's designed size, in twips.
constexpr int AnchoPagina = 9480;
constexpr int AltoPagina = 5895;

// The highlighted row: a light orange back, the grid's own text colour.
constexpr int ColorSeleccion = 0x80C0FF;
// Text numbers passed to TextoIdioma: the help line in list mode, the help line in search mode,
// cmdBuscar's caption in list mode and its caption in search mode once a column or criterion
// exists.
constexpr int TextoAyudaLista = 617;
constexpr int TextoAyudaBusqueda = 619;
constexpr int TextoBuscar = 621;
constexpr int TextoResultado = 620;

using Esta = FrmListaParticipes;
// In tab order: the search buttons, the grid and its search box, then the
// bottom bar; the arrows and the pictures lie over other controls.
const kit::Control<Esta> Controles[] = {
    {KIT_CONTROL(lblayuda), "", {120, 120, 7125, 450}, 0, kit::VariasLineas},
    {KIT_CONTROL(cmdBuscar), "", {7560, 120, 900, 480}},
    {KIT_CONTROL(cmdTodos), "", {8460, 120, 900, 480}},
    // Wide enough for its columns beside the scroll bar of a long list.
    {KIT_CONTROL(flxParticipes), "", {120, 600, 9450, 3945}},
    {KIT_CONTROL(txtBusqueda), "", {2160, 1920, 2715, 315}},
    {KIT_CONTROL(picasc), "", {6570, 360, 210, 180}, 0, kit::SinFoco},
    {KIT_CONTROL(picdesc), "", {6840, 360, 210, 180}, 0, kit::SinFoco},
    {KIT_CONTROL(lblResultado), "", {120, 4560, 7125, 210}},
    {KIT_CONTROL(fraBotones), "", {0, 4830, 9700, 500}},
    {KIT_CONTROL(CmdVerParticipe), "fraBotones", {100, 0, 1450, 500}},
    {KIT_CONTROL(CmdEliminar), "fraBotones", {1650, 0, 1450, 500}},
    {KIT_CONTROL(CmdNuevo), "fraBotones", {3200, 0, 1450, 500}},
    // Anterior and Siguiente wider than designed, so that their Basque
    // captions ("    Au&rrekoa", "     &Ondorengoa") fit beside their
    // pictures; the three move left into the free room after Nuevo and keep
    // their right edge.
    {KIT_CONTROL(cmdInicio), "fraBotones", {5360, 0, 1140, 500}},
    {KIT_CONTROL(CmdAnterior), "fraBotones", {6500, 0, 1340, 500}},
    {KIT_CONTROL(CmdSiguiente), "fraBotones", {7840, 0, 1560, 500}},
    {KIT_CONTROL(PicVer), "fraBotones", {180, 120, 270, 270}, 0, kit::SinFoco},
    {KIT_CONTROL(PicBorrar), "fraBotones", {1740, 120, 270, 270}, 0, kit::SinFoco},
    {KIT_CONTROL(PicNuevo), "fraBotones", {3300, 120, 270, 270}, 0, kit::SinFoco},
    {KIT_CONTROL(PicInicio), "fraBotones", {5390, 120, 270, 270}, 0, kit::SinFoco},
    {KIT_CONTROL(PicAnterior), "fraBotones", {6530, 120, 270, 270}, 0, kit::SinFoco},
    {KIT_CONTROL(PicSiguiente), "fraBotones", {7855, 120, 270, 270}, 0, kit::SinFoco},
};

// Handed out by TablaCaptions as well; Anadir_captions applies it with DesplazamientoIdioma()
// before the buttons make room for their pictures, since that room depends on the caption text.
const CaptionControl Captions[] = {
    {"", 608, 0},
    {"cmdBuscar", 560, 609},
    {"cmdTodos", 558, 610},
    {"CmdNuevo", 563, 611},
    {"CmdVerParticipe", 612, 613},
    {"CmdEliminar", 565, 614},
    {"CmdAnterior", 10, 615},
    {"CmdSiguiente", 12, 13},
    {"cmdInicio", 670, 671},
    {"lblResultado", 571, 0},
};

// The grid's columns: header text, width in twips (0 hides the key).
struct ColumnaRejilla {
    int texto;   // 0: no header
    int ancho;
    Qt::Alignment alineacion;
};
// Column 0 must stay the participant key and column 1 the tax id: PresentaLista and
// SeguirFilaActual read cspa and DNI from them by position.
const ColumnaRejilla Columnas[] = {
    {0, 0, Qt::AlignRight | Qt::AlignVCenter},     // participant key
    {355, 1000, Qt::AlignLeft | Qt::AlignVCenter}, // tax id
    // The name gives the municipality the room of the territory's longest.
    {356, 3025, Qt::AlignLeft | Qt::AlignVCenter}, // name
    {110, 3000, Qt::AlignLeft | Qt::AlignVCenter}, // street
    {103, 1275, Qt::AlignLeft | Qt::AlignVCenter}, // municipality
    {616, 880, Qt::AlignLeft | Qt::AlignVCenter},  // share
};
// Six columns; the last one, the share, is filled apart from ColumnasFila by RellenarGrid.
constexpr int NumeroColumnas = int(std::size(Columnas));
// The row columns each grid column shows, the share last.
constexpr int ColumnasFila[] = {0, 2, 3, 5, 14};
// The share is read from this row column and written through TextoPorcentaje only when it is
// numeric; otherwise its cell stays empty.
constexpr int ColumnaPorcentaje = 15;

// The command buttons, their pictures and what the pictures show.
struct BotonConImagen {
    QPushButton *Esta::*boton;
    QToolButton *Esta::*imagen;
    const char *dibujo;
};
// CrearControles sets each picture's icon and raises it over its button; Anadir_captions has each
// button make room for its picture.
const BotonConImagen BotonesConImagen[] = {
    {&Esta::CmdVerParticipe, &Esta::PicVer, "abrir"},
    {&Esta::CmdEliminar, &Esta::PicBorrar, "borrar"},
    {&Esta::CmdNuevo, &Esta::PicNuevo, "nueva"},
    {&Esta::cmdInicio, &Esta::PicInicio, "inicio"},
    {&Esta::CmdAnterior, &Esta::PicAnterior, "anterior"},
    {&Esta::CmdSiguiente, &Esta::PicSiguiente, "siguiente"},
};

// Without setAutoFillBackground the label paints no background and the grey would not show; the
// text takes the palette's highlighted-text colour to stand out on it.
void PintarAyuda(QLabel *etiqueta)
{
    etiqueta->setAutoFillBackground(true);
    QPalette p = etiqueta->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    p.setColor(QPalette::WindowText, p.color(QPalette::HighlightedText));
    etiqueta->setPalette(p);
}

// Empty and null values give an empty cell; anything else is trimmed and upper-cased, so " ana "
// shows as "ANA".
QString Celda(const Variant &v)
{
    return v.esVacio() || v.esNulo() ? QString() : QString::fromStdString(v.aTexto()).trimmed().toUpper();
}

// Only "X" after trimming counts: " X " is marked, "x" is not.
bool Marcado(const QString &marca)
{
    return marca.trimmed() == QLatin1String("X");
}

} // namespace

FrmListaParticipes::FrmListaParticipes(QWidget *padre)
    : QWidget(padre)
{
    // The order below matters: the controls must exist before their captions and the grid before
    // its columns.
    setObjectName(QString::fromLatin1(Nombre));
    AplicarLetraVentanas(this);
    CrearControles();
    Anadir_captions();
    InicializarGrid();
    // The grid and search box are given to gUtilidadesGrid() before anything is drawn, because
    // Resaltar and PresentaBusqueda go through it.
    gUtilidadesGrid().setFlex(flxParticipes);
    gUtilidadesGrid().setTxtBusqueda(txtBusqueda);
    Conectar();
    kit::Ejecutar(
        [this] {
            // The list state is initialised before the first drawing, which reads its mode, order
            // and selection.
            gParLista().InicializarListaParticipes();
            PresentaDatos();
            Presentabotones();
        },
        false);
    SeleccionHabilitada = true;
}

void FrmListaParticipes::CrearControles()
{
    // Twips are turned into pixels once here; the page never shrinks below its designed size.
    const QSize diseno(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(AltoPagina));
    setMinimumSize(diseno);
    CentrarEnArea(this, diseno);
    kit::CrearControles(*this, Controles);
    PintarAyuda(lblayuda);
    PintarAyuda(lblResultado);
    // The help label, search box and arrows start hidden; MostrarEtiqueta, PosicionarTxtBusqueda
    // and MostrarFlechaOrden show them when needed.
    lblayuda->hide();
    txtBusqueda->hide();
    picasc->setArrowType(Qt::UpArrow);
    picdesc->setArrowType(Qt::DownArrow);
    picasc->hide();
    picdesc->hide();
    cmdBuscar->setIcon(Icono(QStringLiteral("buscar")));
    cmdTodos->setIcon(Icono(QStringLiteral("todos")));
    for (QToolButton *b : {cmdBuscar, cmdTodos}) {
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::StrongFocus);
    }
    // Each picture overlaps its button (PicVer starts at 180 twips inside CmdVerParticipe, which
    // runs from 100 to 1550), so it is raised to stay on top.
    for (const BotonConImagen &b : BotonesConImagen) {
        (this->*b.imagen)->setIcon(Icono(QLatin1String(b.dibujo)));
        (this->*b.imagen)->raise();
        (this->*b.boton)->setAutoDefault(false);
    }
}

void FrmListaParticipes::Anadir_captions()
{
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    for (const BotonConImagen &b : BotonesConImagen)
        DejarSitioImagen(this->*b.boton, this->*b.imagen);
    // The result label is resized to the caption just set.
    lblResultado->adjustSize();
}

void FrmListaParticipes::InicializarGrid()
{
    Rejilla &g = *flxParticipes;
    // Row 0 holds the headers; row 1 holds either the first participant or, in search mode, the
    // typed criteria.
    g.fijarFilas(2);
    g.fijarColumnas(NumeroColumnas);
    g.fijarResaltado(false);
    for (int c = 0; c < NumeroColumnas; ++c) {
        g.fijarTexto(0, c, Columnas[c].texto != 0 ? TextoIdioma(Columnas[c].texto) : QString());
        g.fijarAnchoColumna(c, Columnas[c].ancho);
        g.fijarAlineacionColumna(c, Columnas[c].alineacion);
    }
}

void FrmListaParticipes::LimpiarGrid()
{
    // Shrinking to the header row and growing back drops every old row and leaves one row for the
    // criteria.
    flxParticipes->fijarResaltado(false);
    flxParticipes->fijarFilas(1);
    flxParticipes->fijarFilas(2);
}

void FrmListaParticipes::PresentaDatos()
{
    // "B" is search mode; any other value draws the list from memory in collection order.
    if (gParLista().BUSQUEDA == QLatin1String("B"))
        PresentaBusqueda();
    else
        PresentaLista(false);
}

void FrmListaParticipes::PresentaDatosTablaAux()
{
    PresentaLista(true);
}

void FrmListaParticipes::PresentaBusqueda()
{
    const cParLista &lista = gParLista();
    Rejilla &g = *flxParticipes;
    // Kept false while the grid is rebuilt so that CeldaCambiada takes none of these moves for a
    // user's choice.
    SeleccionHabilitada = false;
    // Order 0 here: no arrow describes the search row.
    MODGENERAL::MostrarFlechaOrden(*flxParticipes, picasc, picdesc, 0, true);
    LimpiarGrid();
    MODGENERAL::MostrarEtiqueta(lblayuda, TextoIdioma(TextoAyudaBusqueda));
    lblResultado->hide();
    // A criterion is placed under its own column; one for column 0 (the hidden key) or past the
    // last column is not shown.
    for (const CriterioBusqueda &c : lista.Criterios())
        if (c.Campo >= 1 && c.Campo < g.columnas())
            g.fijarTexto(1, c.Campo, c.Valor);
    // A column is being typed: the box is placed over its cell, limited to 9 characters for the
    // tax id (column 1) or 40 for the name, and selected so typing replaces it.
    if (lista.SELECCIONACTUAL != 0) {
        g.fijarCelda(1, lista.SELECCIONACTUAL);
        gUtilidadesGrid().PosicionarTxtBusqueda();
        txtBusqueda->setMaxLength(lista.SELECCIONACTUAL == 1 ? 9 : 40);
        txtBusqueda->setFocus(Qt::OtherFocusReason);
        txtBusqueda->seleccionarTodo();
    }
    SeleccionHabilitada = true;
}

void FrmListaParticipes::PresentaLista(bool servidor)
{
    cParLista &lista = gParLista();
    Rejilla &g = *flxParticipes;
    SeleccionHabilitada = false;
    // Remembered so that PosicionarFlechaOrden and showEvent know whether the rows on show are
    // sorted.
    ordenAplicado_ = servidor;
    if (servidor)
        CargarflxParticipesAux();
    else
        CargarflxParticipes();
    // The row of the previously selected participant, by its key in column 0.
    const int fila = MODGENERAL::BuscarFilaGrid(g, 0, lista.cspa);
    if (lista.NUMPARTLIST > 0) {
        MODGENERAL::DarSitioBajoLaLista(g, fila);
        Resaltar(fila);
        g.fijarFilaSuperior(fila);
    }
    // The selection is read back from the grid; with no participant row current, cspa becomes 0
    // and DNI empty, which leaves Ver and Eliminar disabled.
    const int actual = g.fila();
    lista.cspa = actual > 0 ? g.texto(actual, 0).toInt() : 0;
    lista.DNI = actual > 0 ? g.texto(actual, 1) : QString();
    MODGENERAL::MostrarEtiqueta(lblayuda, TextoIdioma(TextoAyudaLista));
    // A list drawn from memory is in collection order: the criteria and the
    // sort it was once given do not describe it.
    static const ListaCriterios ninguno;
    // A static empty set, so the reference stays valid; with it LineaResultado describes the whole
    // list.
    const ListaCriterios &criterios = ordenAplicado_ ? static_cast<const ListaCriterios &>(lista) : ninguno;
    MODGENERAL::MostrarEtiqueta(lblResultado, participes::LineaResultado(lista.NUMPARTLIST, criterios));
    lblResultado->adjustSize();
    txtBusqueda->hide();
    PosicionarFlechaOrden();
    SeleccionHabilitada = true;
}

int FrmListaParticipes::CargarflxParticipes()
{
    const participes::FilasLista filas = participes::FilasParticipes(0);
    cParLista &lista = gParLista();
    // Both counts follow the participants in memory.
    lista.NUMPARTLIST = int16_t(filas.numero);
    gDatosGenerales().NumParti = int16_t(filas.numero);
    // With no participants the grid is left as it is.
    if (filas.numero > 0)
        RellenarGrid(filas.filas, 0, filas.numero);
    return filas.numero;
}

int FrmListaParticipes::CargarflxParticipesAux()
{
    cParLista &lista = gParLista();
    // Every row under the open declaration's key, which the participants of
    // a copied declaration do not carry yet.
    const int32_t clave = gDeclaraciones().csde;
    // Mode 1 reads only the rows under clave; mode 0 in CargarflxParticipes takes every row in
    // memory.
    participes::FilasLista filas = participes::FilasParticipes(1, &clave);
    if (filas.numero == 0) {
        // The scratch table still needs emptying: an empty array with its
        // row 0 only.
        filas.filas = Variant::arreglo(0, 19, 0, 0);
    }
    auto servicio = CrearServicioDeclaraciones();
    // The memory rows must reach the scratch table before DameParticipesAux filters and orders
    // them by the criteria, ORDEN and TIPOORDEN.
    servicio->llamar("InsertarParticipes", {&filas.filas});
    Variant criterios = participes::ArrayValores(lista);
    Variant resultado;
    Variant orden = lista.ORDEN;
    Variant tipo = lista.TIPOORDEN.toStdString();
    Variant csde = clave;
    const int n = servicio->llamar("DameParticipesAux", {&criterios, &resultado, &orden, &tipo, &csde}).aLargo();
    servicio.reset();
    // Here the count is of the filtered rows, not of all participants; NumParti is left alone.
    lista.NUMPARTLIST = int16_t(n);
    if (n > 0)
        RellenarGrid(resultado, 0, n);
    return n;
}

void FrmListaParticipes::RellenarGrid(const Variant &filas, int primeraFila, int numero)
{
    Rejilla &g = *flxParticipes;
    // Redrawing is off while the rows are filled, then turned back on before the first row is
    // highlighted.
    g.fijarRedibujado(false);
    g.fijarFilas(numero + 1);
    // FilasRejilla may give more rows than participants; the extra rows stay empty, and DobleClic
    // ignores them.
    g.fijarFilas(participes::FilasRejilla(numero));
    for (int i = 0; i < numero; ++i) {
        // Data rows start at grid row 1: with numero 3 and primeraFila 0, grid rows 1 to 3 take
        // rows 0 to 2.
        const int r = primeraFila + i;
        for (int c = 0; c < int(std::size(ColumnasFila)); ++c)
            g.fijarTexto(i + 1, c, Celda(filas(ColumnasFila[c], r)));
        const Variant &porcentaje = filas(ColumnaPorcentaje, r);
        g.fijarTexto(i + 1, NumeroColumnas - 1,
                     porcentaje.esNumerico() ? participes::TextoPorcentaje(porcentaje.aSimple()) : QString());
    }
    g.fijarRedibujado(true);
    Resaltar(1);
}

void FrmListaParticipes::Resaltar(int fila)
{
    // The flag is restored, not set to true, so a caller that holds it false keeps it false; the
    // move made by SeleccionarGrid is never taken for the user's.
    const bool habilitada = SeleccionHabilitada;
    SeleccionHabilitada = false;
    gUtilidadesGrid().SeleccionarGrid(ColorSeleccion, BGRDesdeColor(flxParticipes->colorTexto()), fila);
    SeleccionHabilitada = habilitada;
}

void FrmListaParticipes::PosicionarFlechaOrden()
{
    const cParLista &lista = gParLista();
    // The arrow shows only for rows sorted by the server on column 1 or 2; for anything else order
    // 0 is passed.
    const bool ordenada = ordenAplicado_ && (lista.ORDEN == 1 || lista.ORDEN == 2);
    MODGENERAL::MostrarFlechaOrden(*flxParticipes, picasc, picdesc, ordenada ? lista.ORDEN : 0,
                                   lista.TIPOORDEN.trimmed() == QLatin1String("ASC"));
}

void FrmListaParticipes::Presentabotones()
{
    const cParLista &lista = gParLista();
    const bool modoLista = lista.BUSQUEDA != QLatin1String("B");
    // Ver and Eliminar need a tax id, list mode and at least one participant.
    const bool seleccion = !lista.DNI.trimmed().isEmpty() && modoLista && lista.NUMPARTLIST > 0;
    CmdVerParticipe->setEnabled(seleccion);
    CmdEliminar->setEnabled(seleccion);
    // Adding is allowed in list mode up to MaximoParticipes.
    CmdNuevo->setEnabled(modoLista && lista.NUMPARTLIST < participes::MaximoParticipes);
    CmdAnterior->setEnabled(true);
    if (modoLista) {
        cmdBuscar->setEnabled(true);
        cmdBuscar->setText(TextoIdioma(TextoBuscar));
    } else if (lista.SELECCIONACTUAL != 0 || lista.TS_COUNT() > 0) {
        cmdBuscar->setEnabled(true);
        cmdBuscar->setText(TextoIdioma(TextoResultado));
    } else {
        cmdBuscar->setEnabled(false);
    }
    cmdTodos->setEnabled(!modoLista || lista.TS_COUNT() > 0);
    const cDatosGenerales &g = gDatosGenerales();
    // The next page is reachable only when Annex II or Annex III is marked.
    CmdSiguiente->setEnabled(Marcado(g.AnexoII) || Marcado(g.AnexoIII));
    ActualizarPicBotones();
}

void FrmListaParticipes::ActualizarPicBotones()
{
    PicBorrar->setEnabled(CmdEliminar->isEnabled());
    PicVer->setEnabled(CmdVerParticipe->isEnabled());
    PicNuevo->setEnabled(CmdNuevo->isEnabled());
    // The next page's picture takes no click: it only shows the way.
    PicSiguiente->setEnabled(CmdSiguiente->isEnabled());
}

void FrmListaParticipes::MostrarPicBotones()
{
    // isVisibleTo(this) answers even before the page itself is shown.
    PicVer->setVisible(CmdVerParticipe->isVisibleTo(this));
    PicBorrar->setVisible(CmdEliminar->isVisibleTo(this));
    PicNuevo->setVisible(CmdNuevo->isVisibleTo(this));
}

void FrmListaParticipes::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // Called on every showing, also when the page is shown again after a participant.
    MODGENERAL::DeshabilitarMenus();
    MostrarPicBotones();
    // The grid scrolls and the arrow finds its header only once the page is
    // laid out.
    const cParLista &lista = gParLista();
    if (lista.BUSQUEDA != QLatin1String("B") && lista.NUMPARTLIST > 0 && flxParticipes->fila() > 0) {
        flxParticipes->doItemsLayout();
        flxParticipes->fijarFilaSuperior(flxParticipes->fila());
    }
    PosicionarFlechaOrden();
}

std::span<const CaptionControl> FrmListaParticipes::TablaCaptions()
{
    return Captions;
}
