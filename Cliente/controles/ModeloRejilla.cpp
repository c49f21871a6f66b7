/*
 * Grid row 0 is stored in cabecera_ and data row r in datos_[r - 1]. A row's vector stays empty
 * until one of its cells is written, and celdaEscribible then sizes it to the column count. Reads
 * go through celda, which returns null for any cell never written, so it reads as an empty text
 * and invalid colours. Each write ends in avisarCambio, which either announces that one cell or,
 * while paused, only raises pendiente_. reanudarAvisos then turns that flag into a single change
 * covering every cell. Alignments are kept per column, apart from the cells.
 */
#include "ModeloRejilla.h"

#include <algorithm>

int ModeloRejilla::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(datos_.size());
}

int ModeloRejilla::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : columnas_;
}

QVariant ModeloRejilla::data(const QModelIndex &indice, int rol) const
{
    // Model row 0 is grid row 1.
    const Celda *c = celda(indice.row() + 1, indice.column());
    switch (rol) {
    case Qt::DisplayRole:
        return c ? c->texto : QString();
    case Qt::BackgroundRole:
        // An invalid colour gives an empty QVariant, so the view paints with its palette.
        return c && c->fondo.isValid() ? QVariant(c->fondo) : QVariant();
    case Qt::ForegroundRole:
        return c && c->frente.isValid() ? QVariant(c->frente) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alineacion(indice.column()));
    default:
        return {};
    }
}

QVariant ModeloRejilla::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal)
        return {};
    const Celda *c = celda(0, seccion);
    switch (rol) {
    case Qt::DisplayRole:
        return c ? c->texto : QString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alineacion(seccion));
    default:
        return {};
    }
}

void ModeloRejilla::fijarFilas(int filas)
{
    // filas counts the header, so the number of data rows is one less, never below 0. For example,
    // going from 2 grid rows to 5 gives actuales 1 and nuevas 4, and model rows 1 to 3 are
    // inserted.
    const int nuevas = std::max(filas, 1) - 1;
    const int actuales = static_cast<int>(datos_.size());
    if (nuevas > actuales) {
        beginInsertRows({}, actuales, nuevas - 1);
        // New rows get empty vectors, so they take no cell room.
        datos_.resize(nuevas);
        endInsertRows();
    } else if (nuevas < actuales) {
        beginRemoveRows({}, nuevas, actuales - 1);
        datos_.resize(nuevas);
        endRemoveRows();
    }
}

void ModeloRejilla::fijarColumnas(int columnas)
{
    columnas = std::max(columnas, 0);
    if (columnas > columnas_) {
        beginInsertColumns({}, columnas_, columnas - 1);
        columnas_ = columnas;
        endInsertColumns();
    } else if (columnas < columnas_) {
        beginRemoveColumns({}, columnas, columnas_ - 1);
        columnas_ = columnas;
        // Trimming keeps every stored row no longer than columnas_. A later growth of the column
        // count does not bring the removed cells back.
        for (auto &fila : datos_)
            if (fila.size() > static_cast<size_t>(columnas))
                fila.resize(columnas);
        if (cabecera_.size() > static_cast<size_t>(columnas))
            cabecera_.resize(columnas);
        endRemoveColumns();
    }
}

const ModeloRejilla::Celda *ModeloRejilla::celda(int fila, int columna) const
{
    if (fila < 0 || fila >= filas() || columna < 0 || columna >= columnas_)
        return nullptr;
    const std::vector<Celda> &celdas = fila == 0 ? cabecera_ : datos_[fila - 1];
    // A row written before the columns grew is shorter than columnas_. Its cells past the end read
    // as empty.
    return static_cast<size_t>(columna) < celdas.size() ? &celdas[columna] : nullptr;
}

ModeloRejilla::Celda *ModeloRejilla::celdaEscribible(int fila, int columna)
{
    if (fila < 0 || fila >= filas() || columna < 0 || columna >= columnas_)
        return nullptr;
    std::vector<Celda> &celdas = fila == 0 ? cabecera_ : datos_[fila - 1];
    // The whole row is sized at once. Writing column 3 of a 5-column grid stores 5 cells.
    if (celdas.size() <= static_cast<size_t>(columna))
        celdas.resize(columnas_);
    return &celdas[columna];
}

void ModeloRejilla::reanudarAvisos()
{
    pausado_ = false;
    if (!pendiente_)
        return;
    pendiente_ = false;
    // A change of every cell, not a reset: a reset would forget the current
    // cell, the selection and the cell a mouse press is on, and a double
    // click after a click that redraws the grid would not be one.
    if (columnas_ <= 0)
        return;
    emit headerDataChanged(Qt::Horizontal, 0, columnas_ - 1);
    // With no data rows, index(-1, …) would be invalid, so only the header is announced.
    if (!datos_.empty())
        emit dataChanged(index(0, 0), index(static_cast<int>(datos_.size()) - 1, columnas_ - 1));
}

void ModeloRejilla::avisarCambio(int fila, int columna)
{
    // Only the fact that something changed is kept, not which cell changed.
    if (pausado_) {
        pendiente_ = true;
        return;
    }
    if (fila == 0) {
        emit headerDataChanged(Qt::Horizontal, columna, columna);
    } else {
        const QModelIndex i = index(fila - 1, columna);
        emit dataChanged(i, i);
    }
}

QString ModeloRejilla::texto(int fila, int columna) const
{
    const Celda *c = celda(fila, columna);
    return c ? c->texto : QString();
}

void ModeloRejilla::fijarTexto(int fila, int columna, const QString &texto)
{
    if (Celda *c = celdaEscribible(fila, columna)) {
        c->texto = texto;
        avisarCambio(fila, columna);
    }
}

QColor ModeloRejilla::colorFondo(int fila, int columna) const
{
    const Celda *c = celda(fila, columna);
    return c ? c->fondo : QColor();
}

void ModeloRejilla::fijarColorFondo(int fila, int columna, const QColor &color)
{
    if (Celda *c = celdaEscribible(fila, columna)) {
        c->fondo = color;
        avisarCambio(fila, columna);
    }
}

QColor ModeloRejilla::colorTexto(int fila, int columna) const
{
    const Celda *c = celda(fila, columna);
    return c ? c->frente : QColor();
}

void ModeloRejilla::fijarColorTexto(int fila, int columna, const QColor &color)
{
    if (Celda *c = celdaEscribible(fila, columna)) {
        c->frente = color;
        avisarCambio(fila, columna);
    }
}

Qt::Alignment ModeloRejilla::alineacion(int columna) const
{
    // A negative column turns into a huge size_t and falls to the default alignment.
    return static_cast<size_t>(columna) < alineaciones_.size() ? alineaciones_[columna]
                                                               : Qt::AlignLeft | Qt::AlignVCenter;
}

void ModeloRejilla::fijarAlineacion(int columna, Qt::Alignment alineacion)
{
    if (columna < 0)
        return;
    // New slots are filled with the default alignment, so columns never set keep it.
    if (alineaciones_.size() <= static_cast<size_t>(columna))
        alineaciones_.resize(columna + 1, Qt::AlignLeft | Qt::AlignVCenter);
    alineaciones_[columna] = alineacion;
    // An alignment for a column beyond the current count is stored silently and takes effect once
    // the columns grow.
    if (columna < columnas_ && pausado_) {
        pendiente_ = true;
    } else if (columna < columnas_) {
        emit headerDataChanged(Qt::Horizontal, columna, columna);
        // The notice names only TextAlignmentRole, so views need not refetch text or colours.
        if (!datos_.empty())
            emit dataChanged(index(0, columna), index(rowCount() - 1, columna), {Qt::TextAlignmentRole});
    }
}
