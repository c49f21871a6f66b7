/*
 * Lists the declarations held in the shared gDecLista state, in a grid with search, sort arrows
 * and command buttons. The constructor builds the controls at fixed twip positions, centres and
 * captions the window, and sets up the grid columns. It hands the grid and the hidden search box
 * to gUtilidadesGrid, then loads and shows the list inside Ejecutar. PresentaDatos chooses the
 * list or search display from BUSQUEDA. Presentabotones sets each command's visibility and
 * enablement from Modo, the selection and the search state, and the picture buttons follow their
 * command buttons.
 */
#include "FrmDecLista.h"

#include "CajaTexto.h"
#include "Captions.h"
#include "Colores.h"
#include "EstadoPrograma.h"
#include "Iconos.h"
#include "Mensajes.h"
#include "MarcoPagina.h"
#include "ModGeneralControles.h"
#include "ModGeneralVentanas.h"
#include "Rejilla.h"
#include "Twips.h"
#include "Variant.h"
#include "cDecLista.h"
#include "cFecha.h"
#include "cUtilidadesGrid.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>

using comun::Variant;

namespace {

// The selected row's colours: a light orange back, the grid's own text colour.
constexpr int ColorSeleccion = 0x80C0FF;

// The names here are the objectNames given in CrearControles. The same table is applied with the
// language offset and returned by TablaCaptions.
const CaptionControl Captions[] = {
    {"", 556, 0},
    {"cmdTodos", 558, 559},
    {"cmdBuscar", 560, 561},
    {"CmdAnterior", 10, 669},
    {"cmdNuevo", 563, 564},
    {"cmdEliminar", 565, 566},
    {"cmdVerDeclaracion", 567, 568},
    {"CmdCopiarDeclaracion", 569, 570},
    {"lblResultado", 571, 0},
    {"lblayuda", 572, 0},
};

// The window's designed size, in twips.
constexpr int AnchoVentana = 9795;
constexpr int AltoVentana = 5400;

// Places and sizes in twips, from the top left of the window or of the frame
// named as parent.
struct Lugar {
    const char *control;
    const char *padre;   // null: the window
    int izquierda, arriba, ancho, alto;
};

// Each entry is found by objectName and placed with setGeometry, so its coordinates are in its
// real parent's space. Children of Frame2 and Frame3 are therefore placed relative to their frame.
// The pictures overlap the left ends of their buttons: PicVer starts at 180, inside
// cmdVerDeclaracion, which starts at 100 and is 1450 wide.
const Lugar Lugares[] = {
    {"lblayuda", nullptr, 120, 120, 7215, 450},
    // The sort arrows no wider than the arrow they draw: the room beside
    // them is the caption's.
    {"picasc", nullptr, 2550, 60, 135, 180},
    {"picdesc", nullptr, 2820, 60, 135, 180},
    {"Frame2", nullptr, 7530, 60, 1815, 525},
    {"cmdBuscar", "Frame2", 0, 30, 900, 480},
    {"cmdTodos", "Frame2", 900, 30, 900, 480},
    // Wide enough for its columns beside the scroll bar of a full list; as
    // far from the window's right edge as from its left.
    {"flxDeclaraciones", nullptr, 90, 600, 9615, 3945},
    {"lblResultado", nullptr, 180, 4560, 7215, 225},
    {"Frame3", nullptr, 0, 4830, 9700, 500},
    {"cmdVerDeclaracion", "Frame3", 100, 0, 1450, 500},
    {"cmdEliminar", "Frame3", 1650, 0, 1450, 500},
    {"cmdNuevo", "Frame3", 3200, 0, 1450, 500},
    {"CmdCopiarDeclaracion", "Frame3", 4750, 0, 1500, 500},
    {"CmdAnterior", "Frame3", 6350, 0, 1450, 500},
    {"PicVer", "Frame3", 180, 120, 270, 270},
    {"PicBorrar", "Frame3", 1710, 120, 270, 270},
    {"PicNuevo", "Frame3", 3300, 120, 270, 270},
    {"PicCopiar", "Frame3", 4830, 120, 270, 270},
    {"PicAnterior", "Frame3", 6420, 120, 270, 270},
};

// The grid's columns: header text, width in twips (0 hides the key) and
// alignment.
struct ColumnaRejilla {
    int texto;   // 0: no header
    int ancho;
    Qt::Alignment alineacion;
};

// The columns fill the grid beside its scroll bar.  Each is as wide as its
// longest value needs in the smallest letter a cell takes (the widest tax
// id, "M0000002W"; the kinds of declaration in Spanish; every section
// marked); the reference and the date as wide as their captions need in
// that letter beside the sort arrow, in both languages ("Erreferentzia",
// "Fecha Declar."), which leaves a reference of 10 capitals its room; the
// name the rest: a name of 32 capitals.
const ColumnaRejilla Columnas[] = {
    {0, 0, Qt::AlignRight | Qt::AlignVCenter},
    {355, 870, Qt::AlignLeft | Qt::AlignVCenter},
    {356, 2745, Qt::AlignLeft | Qt::AlignVCenter},
    {577, 1050, Qt::AlignLeft | Qt::AlignVCenter},
    {578, 1110, Qt::AlignLeft | Qt::AlignVCenter},
    {579, 2250, Qt::AlignLeft | Qt::AlignVCenter},
    {439, 1350, Qt::AlignLeft | Qt::AlignVCenter},
};

// There are seven columns. Column 0 is zero wide and holds each row's key, which BuscarFilaGrid
// searches and which is read back into csde.
constexpr int ColumnasRejilla = int(std::size(Columnas));

// autoFillBackground is needed, otherwise the grey Window colour set here would not be painted.
// The text takes the palette's highlighted-text colour.
QLabel *EtiquetaAyuda(QWidget *padre, const char *nombre)
{
    auto *etiqueta = new QLabel(padre);
    etiqueta->setObjectName(QLatin1String(nombre));
    etiqueta->setAutoFillBackground(true);
    QPalette p = etiqueta->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    p.setColor(QPalette::WindowText, p.color(QPalette::HighlightedText));
    etiqueta->setPalette(p);
    return etiqueta;
}

// These are flat tool buttons that never take focus, so clicking a picture or a sort arrow leaves
// keyboard focus where it was.
QToolButton *Dibujo(QWidget *padre, const char *nombre, const QIcon &icono)
{
    auto *boton = new QToolButton(padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setIcon(icono);
    boton->setAutoRaise(true);
    boton->setFocusPolicy(Qt::NoFocus);
    return boton;
}

// A button with its picture above its caption, as the search buttons are
// designed: side by side, the two would not fit their width.
class BotonDibujoArriba : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The bevel is drawn with the icon and text cleared, so the style places neither. A 14-pixel
    // icon is then centred 3 pixels from the top, and the caption starts one pixel below it. On a
    // button 60 wide, the icon spans x 23 to 36 and the text area starts at y 17. TextShowMnemonic
    // keeps the shortcut underline.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton opcion;
        initStyleOption(&opcion);
        const QIcon icono = opcion.icon;
        const QString texto = opcion.text;
        opcion.icon = QIcon();
        opcion.text.clear();
        p.drawControl(QStyle::CE_PushButton, opcion);
        constexpr int Lado = 14;
        const QRect zonaDibujo((width() - Lado) / 2, 3, Lado, Lado);
        icono.paint(&p, zonaDibujo, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const QRect zonaTexto(0, zonaDibujo.bottom() + 1, width(), height() - zonaDibujo.bottom() - 2);
        p.drawItemText(zonaTexto, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(),
                       texto, QPalette::ButtonText);
    }
};

template <typename TipoBoton = QPushButton>
QPushButton *Boton(QWidget *padre, const char *nombre)
{
    auto *boton = new TipoBoton(padre);
    boton->setObjectName(QLatin1String(nombre));
    // With autoDefault off, no command becomes the default button when it receives focus.
    boton->setAutoDefault(false);
    return boton;
}

} // namespace

// The order matters. Controls must exist before centring and captioning, and resizing to the
// parent after centring makes the page fill its parent area. An ENTRADA of "E" replaces the window
// title.
FrmDecLista::FrmDecLista(QWidget *padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("FrmDecLista"));
    AplicarLetraVentanas(this);
    CrearControles();
    CentrarEnArea(this, QSize(PixelesDesdeTwips(AnchoVentana), PixelesDesdeTwips(AltoVentana)));
    Anadir_captions();
    if (parentWidget() != nullptr)
        resize(parentWidget()->size());
    if (gDecLista().ENTRADA == QLatin1String("E"))
        setWindowTitle(TextoIdioma(593));
    ConfigurarGrid();
    gUtilidadesGrid().setFlex(flxDeclaraciones_);
    gUtilidadesGrid().setTxtBusqueda(txtBusqueda_);
    // The modified-declaration flag is reset every time this list is opened.
    gEstado().DeclaracionModificada = false;
    Ejecutar([this] {
        InicializarLista();
        PresentaDatos();
        Presentabotones();
    });
    AtenderCambioCelda_ = true;
}

void FrmDecLista::CrearControles()
{
    lblayuda_ = EtiquetaAyuda(this, "lblayuda");
    lblayuda_->setWordWrap(true);
    lblResultado_ = EtiquetaAyuda(this, "lblResultado");

    picasc_ = Dibujo(this, "picasc", {});
    picasc_->setArrowType(Qt::UpArrow);
    picdesc_ = Dibujo(this, "picdesc", {});
    picdesc_->setArrowType(Qt::DownArrow);

    auto *frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    cmdBuscar_ = Boton<BotonDibujoArriba>(frame2, "cmdBuscar");
    cmdBuscar_->setIcon(Icono(QStringLiteral("buscar")));
    cmdTodos_ = Boton<BotonDibujoArriba>(frame2, "cmdTodos");
    cmdTodos_->setIcon(Icono(QStringLiteral("todos")));

    flxDeclaraciones_ = new Rejilla(this);
    flxDeclaraciones_->setObjectName(QStringLiteral("flxDeclaraciones"));

    txtBusqueda_ = new CajaTexto(this);
    txtBusqueda_->setObjectName(QStringLiteral("txtBusqueda"));
    txtBusqueda_->hide();

    auto *frame3 = new QFrame(this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    cmdVerDeclaracion_ = Boton(frame3, "cmdVerDeclaracion");
    cmdEliminar_ = Boton(frame3, "cmdEliminar");
    cmdNuevo_ = Boton(frame3, "cmdNuevo");
    CmdCopiarDeclaracion_ = Boton(frame3, "CmdCopiarDeclaracion");
    CmdAnterior_ = Boton(frame3, "CmdAnterior");
    PicVer_ = Dibujo(frame3, "PicVer", Icono(QStringLiteral("abrir")));
    PicBorrar_ = Dibujo(frame3, "PicBorrar", Icono(QStringLiteral("borrar")));
    PicNuevo_ = Dibujo(frame3, "PicNuevo", Icono(QStringLiteral("nueva")));
    PicCopiar_ = Dibujo(frame3, "PicCopiar", Icono(QStringLiteral("copiar")));
    PicAnterior_ = Dibujo(frame3, "PicAnterior", Icono(QStringLiteral("anterior")));

    for (const Lugar &l : Lugares) {
        // Every name in Lugares must be one of the children created above, because the result of
        // findChild is used without a check.
        QWidget *w = findChild<QWidget *>(QLatin1String(l.control));
        w->setGeometry(PixelesDesdeTwips(l.izquierda), PixelesDesdeTwips(l.arriba), PixelesDesdeTwips(l.ancho),
                       PixelesDesdeTwips(l.alto));
    }
    // The pictures lie over the left end of their buttons.
    for (QToolButton *p : {PicVer_, PicBorrar_, PicNuevo_, PicCopiar_, PicAnterior_})
        p->raise();

    // Each command can be reached from both its button and its picture, and both are connected to
    // the same slot.
    const std::pair<QAbstractButton *, void (FrmDecLista::*)()> comandos[] = {
        {cmdVerDeclaracion_, &FrmDecLista::VerDeclaracion}, {PicVer_, &FrmDecLista::VerDeclaracion},
        {cmdEliminar_, &FrmDecLista::Eliminar},             {PicBorrar_, &FrmDecLista::Eliminar},
        {cmdNuevo_, &FrmDecLista::NuevaDeclaracion},        {PicNuevo_, &FrmDecLista::NuevaDeclaracion},
        {CmdCopiarDeclaracion_, &FrmDecLista::CopiarDeclaracion},
        {PicCopiar_, &FrmDecLista::CopiarDeclaracion},
        {CmdAnterior_, &FrmDecLista::Anterior},             {PicAnterior_, &FrmDecLista::Anterior},
        {cmdBuscar_, &FrmDecLista::Buscar},                 {cmdTodos_, &FrmDecLista::Todos},
    };
    for (const auto &[boton, comando] : comandos)
        connect(boton, &QAbstractButton::clicked, this, comando);
    // The up arrow asks for descending order and the down arrow for ascending order.
    connect(picasc_, &QAbstractButton::clicked, this, [this] { InvertirOrden(QStringLiteral("DESC")); });
    connect(picdesc_, &QAbstractButton::clicked, this, [this] { InvertirOrden(QStringLiteral("ASC")); });

    connect(flxDeclaraciones_, &Rejilla::cabeceraPulsada, this, &FrmDecLista::CabeceraPulsada);
    connect(flxDeclaraciones_, &Rejilla::celdaPulsada, this, &FrmDecLista::CeldaPulsada);
    connect(flxDeclaraciones_, &Rejilla::celdaCambiada, this, &FrmDecLista::CeldaCambiada);
    connect(flxDeclaraciones_, &Rejilla::dobleClic, this, &FrmDecLista::DobleClic);
    connect(flxDeclaraciones_, &Rejilla::intro, this, &FrmDecLista::IntroEnRejilla);

    connect(txtBusqueda_, &CajaTexto::intro, this, &FrmDecLista::IntroEnBusqueda);
    connect(txtBusqueda_, &CajaTexto::focoPerdido, this, &FrmDecLista::FocoPerdidoBusqueda);
    connect(txtBusqueda_, &CajaTexto::focoRecibido, this, &FrmDecLista::FocoRecibidoBusqueda);
}

void FrmDecLista::Anadir_captions()
{
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    const std::pair<QPushButton *, QToolButton *> conImagen[] = {
        {cmdVerDeclaracion_, PicVer_}, {cmdEliminar_, PicBorrar_}, {cmdNuevo_, PicNuevo_},
        {CmdCopiarDeclaracion_, PicCopiar_}, {CmdAnterior_, PicAnterior_}};
    // DejarSitioImagen runs after the captions are set, and the result label is resized to fit its
    // new text.
    for (const auto &[boton, imagen] : conImagen)
        DejarSitioImagen(boton, imagen);
    lblResultado_->adjustSize();
}

void FrmDecLista::ConfigurarGrid()
{
    Rejilla &g = *flxDeclaraciones_;
    // The grid starts with the header row plus one empty row, with highlighting off until a row is
    // selected.
    g.fijarFilas(2);
    g.fijarColumnas(ColumnasRejilla);
    g.fijarResaltado(false);
    for (int c = 0; c < ColumnasRejilla; ++c) {
        g.fijarTexto(0, c, Columnas[c].texto != 0 ? TextoIdioma(Columnas[c].texto) : QString());
        g.fijarAnchoColumna(c, Columnas[c].ancho);
        g.fijarAlineacionColumna(c, Columnas[c].alineacion);
    }
}

void FrmDecLista::InicializarLista()
{
    gDecLista().InicializarLista();
    LimpiarGrid();
}

void FrmDecLista::LimpiarGrid()
{
    flxDeclaraciones_->fijarResaltado(false);
    // Dropping to one row discards every data row, and then one row is added back under the
    // header.
    flxDeclaraciones_->fijarFilas(1);
    flxDeclaraciones_->fijarFilas(2);
}

void FrmDecLista::PresentaDatos()
{
    // AtenderCambioCelda_ stays false while the grid is being refilled and becomes true
    // afterwards. BUSQUEDA "B" selects the search display.
    AtenderCambioCelda_ = false;
    if (gDecLista().BUSQUEDA == QLatin1String("B"))
        PresentaBusqueda();
    else
        PresentaLista();
    AtenderCambioCelda_ = true;
}

void FrmDecLista::PresentaLista()
{
    cDecLista &lista = gDecLista();
    Rejilla &g = *flxDeclaraciones_;
    CargarFlxDeclaraciones();
    // The previously selected key, csde, is looked up in column 0. When declarations are selected,
    // that row is given room, highlighted and scrolled to the top. csde is then re-read from the
    // current row, or set to 0 on the header. For example, if csde is 42 and row 3 holds 42, row 3
    // is highlighted and 42 is read back.
    const int fila = MODGENERAL::BuscarFilaGrid(g, 0, lista.csde);
    if (lista.NUMDECLASEL > 0) {
        MODGENERAL::DarSitioBajoLaLista(g, fila);
        Resaltar(fila);
        g.fijarFilaSuperior(fila);
    }
    lista.csde = g.fila() > 0 ? g.texto(g.fila(), 0).toInt() : 0;
    MODGENERAL::MostrarEtiqueta(lblayuda_, TextoIdioma(573));
    MODGENERAL::MostrarEtiqueta(lblResultado_, lista.LineaResultado());
    lblResultado_->adjustSize();
    txtBusqueda_->hide();
    MostrarFlechaOrden();
}

void FrmDecLista::CargarFlxDeclaraciones()
{
    Variant resultado;
    const int32_t filas = gDecLista().CargarDeclaraciones(resultado);
    // A count of zero or less clears the grid instead of filling it.
    if (filas > 0)
        RellenarGrid(resultado, filas);
    else
        LimpiarGrid();
}

void FrmDecLista::RellenarGrid(const Variant &resultado, int filas)
{
    Rejilla &g = *flxDeclaraciones_;
    g.fijarRedibujado(false);
    // The grid is first sized to the header plus one row per result, then to the count
    // cDecLista::FilasRejilla gives. Redrawing stays off until every cell is set.
    g.fijarFilas(filas + 1);
    g.fijarFilas(cDecLista::FilasRejilla(filas));
    const auto texto = [&](int columna, int fila) {
        const Variant &v = resultado(columna, fila);
        return v.esVacio() || v.esNulo() ? QString() : QString::fromStdString(v.aTexto());
    };
    // The result is indexed (column, row) starting at row 0, while the grid's data rows start at
    // 1. Columns 0 to 3 are shown in upper case. A non-numeric date becomes 0 before conversion.
    // Column 5 combines fields 5 and 7.
    for (int i = 0; i < filas; ++i) {
        const int f = i + 1;
        for (int c = 0; c <= 3; ++c)
            g.fijarTexto(f, c, texto(c, i).toUpper());
        const Variant &fecha = resultado(4, i);
        g.fijarTexto(f, 4, gFecha().LongToString(fecha.esNumerico() ? fecha.aLargo() : 0));
        g.fijarTexto(f, 5, cDecLista::TextoTipo(texto(5, i), texto(7, i)));
        g.fijarTexto(f, 6, cDecLista::TextoApartados(texto(6, i)));
    }
    g.fijarRedibujado(true);
    Resaltar(1);
}

void FrmDecLista::Resaltar(int fila)
{
    // The selected row gets ColorSeleccion as its background and the grid's own text colour,
    // converted to BGR.
    gUtilidadesGrid().SeleccionarGrid(ColorSeleccion, BGRDesdeColor(flxDeclaraciones_->colorTexto()), fila);
}

void FrmDecLista::MostrarFlechaOrden()
{
    const cDecLista &lista = gDecLista();
    // An arrow is shown only for sort order 1 to 4 outside search mode; in any other case column 0
    // is passed instead.
    const bool ordenada = lista.ORDEN > 0 && lista.ORDEN <= 4 && lista.BUSQUEDA != QLatin1String("B");
    MODGENERAL::MostrarFlechaOrden(*flxDeclaraciones_, picasc_, picdesc_, ordenada ? lista.ORDEN : 0,
                                   lista.TIPOORDEN == QLatin1String("ASC"));
}

void FrmDecLista::Presentabotones()
{
    const cDecLista &lista = gDecLista();
    const bool abrir = lista.Modo == QLatin1String("C");
    const bool borrar = lista.Modo == QLatin1String("E");
    const bool modoLista = lista.BUSQUEDA != QLatin1String("B");
    // Modo "C" shows open, new and copy, and Modo "E" shows delete. Acting on a row needs list
    // mode, selected declarations and a nonzero csde. For example, in Modo "C" in list mode with
    // nothing selected, only Nuevo and Anterior are enabled.
    const bool haySeleccion = lista.NUMDECLASEL > 0 && modoLista && lista.csde != 0;

    cmdVerDeclaracion_->setVisible(abrir);
    cmdVerDeclaracion_->setEnabled(haySeleccion);
    cmdEliminar_->setVisible(borrar);
    cmdEliminar_->setEnabled(haySeleccion);
    cmdNuevo_->setVisible(abrir);
    cmdNuevo_->setEnabled(modoLista);
    CmdCopiarDeclaracion_->setVisible(abrir);
    CmdCopiarDeclaracion_->setEnabled(haySeleccion);
    CmdAnterior_->setVisible(true);
    CmdAnterior_->setEnabled(true);

    if (modoLista) {
        cmdBuscar_->setEnabled(true);
        cmdBuscar_->setText(TextoIdioma(560));
    } else if (lista.SELECCIONACTUAL != 0 || lista.TS_COUNT() > 0) {
        cmdBuscar_->setEnabled(true);
        cmdBuscar_->setText(TextoIdioma(581));
    } else {
        cmdBuscar_->setEnabled(false);
    }
    cmdTodos_->setEnabled(!(modoLista && lista.TS_COUNT() == 0));
    ActualizarPicBotones();
    MostrarPicBotones();
}

void FrmDecLista::ActualizarPicBotones()
{
    // PicAnterior_ is not updated here, because its button is always enabled.
    PicBorrar_->setEnabled(cmdEliminar_->isEnabled());
    PicVer_->setEnabled(cmdVerDeclaracion_->isEnabled());
    PicNuevo_->setEnabled(cmdNuevo_->isEnabled());
    PicCopiar_->setEnabled(CmdCopiarDeclaracion_->isEnabled());
}

void FrmDecLista::MostrarPicBotones()
{
    // isVisibleTo(this) gives the intended visibility even before the window is shown, whereas
    // isVisible would report false at that point.
    PicVer_->setVisible(cmdVerDeclaracion_->isVisibleTo(this));
    PicBorrar_->setVisible(cmdEliminar_->isVisibleTo(this));
    PicNuevo_->setVisible(cmdNuevo_->isVisibleTo(this));
    PicCopiar_->setVisible(CmdCopiarDeclaracion_->isVisibleTo(this));
}

void FrmDecLista::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    MODGENERAL::DeshabilitarMenus();
    MostrarPicBotones();
    // The grid scrolls and the arrow finds its header only once the window
    // is laid out: the list loaded while the window was being built.
    const cDecLista &lista = gDecLista();
    if (lista.BUSQUEDA != QLatin1String("B") && lista.NUMDECLASEL > 0 && flxDeclaraciones_->fila() > 0) {
        // Forcing the item layout first lets the scroll to the current row use real row heights.
        flxDeclaraciones_->doItemsLayout();
        flxDeclaraciones_->fijarFilaSuperior(flxDeclaraciones_->fila());
    }
    MostrarFlechaOrden();
}

std::span<const CaptionControl> FrmDecLista::TablaCaptions()
{
    return Captions;
}
