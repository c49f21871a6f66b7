#include "Rejilla.h"

#include "LetraAjustada.h"
#include "ModeloRejilla.h"
#include "Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// A cell's text in the room its column leaves it: in a smaller letter when
// the grid's own is too wide, cut short only when even that is.
TextoAjustado AjustarCelda(const QWidget *rejilla, const QFont &letra, const QString &texto, int anchoCelda)
{
    const int margen = rejilla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rejilla) + 1;
    return AjustarTexto(letra, texto, anchoCelda - 2 * margen);
}

// Draws selected cells as unselected while the grid's highlight is off, so
// the cell colours stay visible.
class DelegadoSinResaltado : public QStyledItemDelegate {
public:
    explicit DelegadoSinResaltado(const Rejilla *rejilla)
        : QStyledItemDelegate(const_cast<Rejilla *>(rejilla))
        , rejilla_(rejilla)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *opcion, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        if (!rejilla_->resaltado())
            opcion->state &= ~QStyle::State_Selected;
        if (opcion->rect.width() > 0 && !opcion->text.isEmpty()) {
            const TextoAjustado ajuste = AjustarCelda(rejilla_, opcion->font, opcion->text, opcion->rect.width());
            opcion->font = ajuste.letra;
            opcion->fontMetrics = QFontMetrics(ajuste.letra);
            opcion->text = ajuste.texto;
            // The text is fitted and, past the smallest letter, cut here.  The
            // style would cut it again on a measure of its own, which counts
            // the overhang of a last letter such as K or W: a text that fits
            // in its letter would end in an ellipsis, in that letter.
            opcion->textElideMode = Qt::ElideNone;
        }
    }

private:
    const Rejilla *rejilla_;
};

// The column captions in the grid's letter; a caption wider than its column
// is drawn in a smaller letter (down to LetraMinima) and, if still too wide,
// ends in an ellipsis, so that no caption is cut mid-letter.
class CabeceraRejilla : public QHeaderView {
public:
    explicit CabeceraRejilla(QWidget *padre) : QHeaderView(Qt::Horizontal, padre) {}

    // A mark ancho pixels wide laid over the right end of a section's
    // caption; section -1: no mark.
    void fijarMarca(int seccion, int ancho)
    {
        seccionMarca_ = seccion;
        anchoMarca_ = ancho;
        viewport()->update();
    }
    // Where the mark's left edge lies, from the section's left edge.
    int izquierdaMarca(int seccion) const { return sectionSize(seccion) - anchoMarca_ - MargenMarca; }

protected:
    void paintSection(QPainter *pintor, const QRect &rect, int seccion) const override
    {
        if (!rect.isValid())
            return;
        QStyleOptionHeader opcion;
        initStyleOption(&opcion);
        initStyleOptionForIndex(&opcion, seccion);
        opcion.rect = rect;
        const TextoAjustado ajuste = ajustar(opcion, seccion);
        opcion.fontMetrics = QFontMetrics(ajuste.letra);
        opcion.text = ajuste.texto;
        pintor->save();
        pintor->setFont(ajuste.letra);
        style()->drawControl(QStyle::CE_Header, &opcion, pintor, this);
        pintor->restore();
    }

public:
    TextoAjustado cabeceraMostrada(int seccion) const
    {
        QStyleOptionHeader opcion;
        initStyleOption(&opcion);
        initStyleOptionForIndex(&opcion, seccion);
        opcion.rect = QRect(sectionViewportPosition(seccion), 0, sectionSize(seccion), height());
        return ajustar(opcion, seccion);
    }

private:
    TextoAjustado ajustar(const QStyleOptionHeader &opcion, int seccion) const
    {
        const QString texto = model()->headerData(seccion, orientation(), Qt::DisplayRole).toString();
        // The room the style leaves for the text, less a pixel on each side;
        // beside a mark, what is left of it short of the mark by a blank as
        // wide as the one between two words, so that the two read apart.
        const QRect etiqueta = style()->subElementRect(QStyle::SE_HeaderLabel, &opcion, this);
        int sitio = etiqueta.width() - 2;
        if (seccion == seccionMarca_ && seccionMarca_ >= 0)
            sitio = qMin(sitio, opcion.rect.left() + izquierdaMarca(seccion) - HuecoMarca - etiqueta.left());
        return AjustarTexto(font(), texto, sitio);
    }

    static constexpr int MargenMarca = 2;   // pixels between a mark and its section's right edge
    static constexpr int HuecoMarca = 4;    // blank pixels at least between a caption and the mark
    int seccionMarca_ = -1;
    int anchoMarca_ = 0;
};

} // namespace

Rejilla::Rejilla(QWidget *parent)
    : QTableView(parent)
    , modelo_(new ModeloRejilla(this))
{
    setHorizontalHeader(new CabeceraRejilla(this));
    setModel(modelo_);
    setItemDelegate(new DelegadoSinResaltado(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed row heights keep a grid of many rows as fast as a short one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    modelo_->fijarFilas(2);
    modelo_->fijarColumnas(2);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &Rejilla::cabeceraPulsada);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { emit celdaPulsada(i.row() + 1, i.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { emit dobleClic(i.row() + 1, i.column()); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &i) {
        if (i.isValid())
            emit celdaCambiada(i.row() + 1, i.column());
    });
}

int Rejilla::filas() const
{
    return modelo_->filas();
}

void Rejilla::fijarFilas(int filas)
{
    modelo_->fijarFilas(filas);
}

int Rejilla::columnas() const
{
    return modelo_->columnas();
}

void Rejilla::fijarColumnas(int columnas)
{
    modelo_->fijarColumnas(columnas);
}

QString Rejilla::texto(int fila, int columna) const
{
    return modelo_->texto(fila, columna);
}

void Rejilla::fijarTexto(int fila, int columna, const QString &texto)
{
    modelo_->fijarTexto(fila, columna, texto);
}

TextoAjustado Rejilla::celdaMostrada(int fila, int columna) const
{
    // The cell draws in its column less the grid line, as visualRect gives
    // it to the delegate.
    return AjustarCelda(this, font(), texto(fila, columna), columnWidth(columna) - (showGrid() ? 1 : 0));
}

TextoAjustado Rejilla::cabeceraMostrada(int columna) const
{
    return static_cast<const CabeceraRejilla *>(horizontalHeader())->cabeceraMostrada(columna);
}

int Rejilla::anchoColumna(int columna) const
{
    return isColumnHidden(columna) ? 0 : TwipsDesdePixeles(columnWidth(columna));
}

void Rejilla::fijarAnchoColumna(int columna, int twips)
{
    const int pixeles = PixelesDesdeTwips(twips);
    setColumnHidden(columna, pixeles <= 0);
    if (pixeles > 0)
        setColumnWidth(columna, pixeles);
}

void Rejilla::fijarAlineacionColumna(int columna, Qt::Alignment alineacion)
{
    modelo_->fijarAlineacion(columna, alineacion);
}

int Rejilla::fila() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int Rejilla::columna() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

void Rejilla::fijarCelda(int fila, int columna)
{
    const QModelIndex i = modelo_->index(fila - 1, columna);
    if (i.isValid())
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
}

int Rejilla::filaSuperior() const
{
    const int r = rowAt(0);
    return r < 0 ? (modelo_->rowCount() > 0 ? 1 : 0) : r + 1;
}

void Rejilla::fijarFilaSuperior(int fila)
{
    if (fila < 1 || fila > modelo_->rowCount())
        return;
    // Through the scroll bar rather than scrollTo, which refuses a cell of a
    // hidden column and would leave the grid where it was when the current
    // cell is on the hidden key column.  The bar stops at its end, as the
    // old grid did: the last rows cannot come above a full page.
    executeDelayedItemsLayout();
    QScrollBar *barra = verticalScrollBar();
    barra->setValue(verticalScrollMode() == QAbstractItemView::ScrollPerItem
                        ? fila - 1
                        : verticalHeader()->sectionPosition(fila - 1));
}

QColor Rejilla::colorFondo() const
{
    return palette().color(QPalette::Base);
}

void Rejilla::fijarColorFondo(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

QColor Rejilla::colorTexto() const
{
    return palette().color(QPalette::Text);
}

void Rejilla::fijarColorTexto(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

QColor Rejilla::colorFondoCelda(int fila, int columna) const
{
    const QColor c = modelo_->colorFondo(fila, columna);
    return c.isValid() ? c : colorFondo();
}

void Rejilla::fijarColorFondoCelda(int fila, int columna, const QColor &color)
{
    modelo_->fijarColorFondo(fila, columna, color);
}

QColor Rejilla::colorTextoCelda(int fila, int columna) const
{
    const QColor c = modelo_->colorTexto(fila, columna);
    return c.isValid() ? c : colorTexto();
}

void Rejilla::fijarColorTextoCelda(int fila, int columna, const QColor &color)
{
    modelo_->fijarColorTexto(fila, columna, color);
}

void Rejilla::fijarResaltado(bool resaltado)
{
    resaltado_ = resaltado;
    viewport()->update();
}

void Rejilla::fijarModoSeleccion(ModoSeleccion modo)
{
    switch (modo) {
    case ModoSeleccion::Libre:
        setSelectionBehavior(QAbstractItemView::SelectItems);
        break;
    case ModoSeleccion::PorFilas:
        setSelectionBehavior(QAbstractItemView::SelectRows);
        break;
    case ModoSeleccion::PorColumnas:
        setSelectionBehavior(QAbstractItemView::SelectColumns);
        break;
    }
}

void Rejilla::fijarRedibujado(bool redibujar)
{
    if (!redibujar) {
        modelo_->pausarAvisos();
        viewport()->setUpdatesEnabled(false);
        return;
    }
    modelo_->reanudarAvisos();
    viewport()->setUpdatesEnabled(true);
}

void Rejilla::seleccionarFila(int fila)
{
    const QModelIndex i = modelo_->index(fila - 1, std::max(columna(), 0));
    if (!i.isValid())
        return;
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QRect Rejilla::rectCelda(int fila, int columna) const
{
    if (columna < 0 || columna >= columnas() || fila < 0 || fila >= filas())
        return {};
    const QHeaderView *cabecera = horizontalHeader();
    if (fila == 0) {
        const QRect g = cabecera->geometry();
        return QRect(g.left() + cabecera->sectionViewportPosition(columna), g.top(),
                     cabecera->sectionSize(columna), g.height());
    }
    // The whole cell, grid line included, unlike visualRect.
    return QRect(columnViewportPosition(columna), rowViewportPosition(fila - 1), columnWidth(columna),
                 rowHeight(fila - 1))
        .translated(viewport()->geometry().topLeft());
}

int Rejilla::marcarCabecera(int columna, int ancho)
{
    auto *cabecera = static_cast<CabeceraRejilla *>(horizontalHeader());
    cabecera->fijarMarca(columna, ancho);
    return rectCelda(0, columna).left() + cabecera->izquierdaMarca(columna);
}

void Rejilla::quitarMarcaCabecera()
{
    static_cast<CabeceraRejilla *>(horizontalHeader())->fijarMarca(-1, 0);
}

int Rejilla::filasVisibles() const
{
    // From the grid's own size, which it has as soon as it is placed: the
    // view lays out its header and rows only once it is shown.
    const QHeaderView *cabecera = horizontalHeader();
    const int altoCabecera =
        cabecera->isHidden() ? 0 : qMax(cabecera->minimumHeight(), cabecera->sizeHint().height());
    const int alto = height() - 2 * frameWidth() - altoCabecera;
    const int fila = verticalHeader()->defaultSectionSize();
    return fila > 0 ? qMax(0, (alto + fila - 1) / fila) : 0;
}

int Rejilla::altoFila(int fila) const
{
    return fila == 0 ? horizontalHeader()->height() : rowHeight(fila - 1);
}

void Rejilla::changeEvent(QEvent *evento)
{
    QTableView::changeEvent(evento);
    // The header takes the grid's own letter (the window's), not the style's
    // header letter, so that it fits the designed widths.
    if (evento->type() == QEvent::FontChange)
        horizontalHeader()->setFont(font());
}

void Rejilla::keyPressEvent(QKeyEvent *evento)
{
    if (AtenderTecla(evento, filtro_, [this] { emit intro(); }))
        return;
    QTableView::keyPressEvent(evento);
}
