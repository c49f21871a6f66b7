#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include <vector>

// The cells of a grid: a row count and a store of texts and colours where
// only the rows written take room, so a grid of a hundred thousand empty
// rows costs little. Row 0 of the grid is the header and lives apart; model
// row r is grid row r + 1.
class ModeloRejilla : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

    // Grid rows, header included (at least 1). Cutting the count discards
    // the cells of the rows removed.
    int filas() const { return static_cast<int>(datos_.size()) + 1; }
    void fijarFilas(int filas);
    int columnas() const { return columnas_; }
    void fijarColumnas(int columnas);

    QString texto(int fila, int columna) const;
    void fijarTexto(int fila, int columna, const QString &texto);
    // An invalid colour means the grid's own colour.
    QColor colorFondo(int fila, int columna) const;
    void fijarColorFondo(int fila, int columna, const QColor &color);
    QColor colorTexto(int fila, int columna) const;
    void fijarColorTexto(int fila, int columna, const QColor &color);
    Qt::Alignment alineacion(int columna) const;
    void fijarAlineacion(int columna, Qt::Alignment alineacion);

    // While paused, writing cells, colours and alignments sends no change
    // notice; resuming tells one change of every cell if anything changed
    // meanwhile.
    // Changes of the row and column counts are always told.
    void pausarAvisos() { pausado_ = true; }
    bool avisosPendientes() const { return pendiente_; }
    void reanudarAvisos();

private:
    struct Celda {
        QString texto;
        QColor fondo;
        QColor frente;
    };
    const Celda *celda(int fila, int columna) const;
    Celda *celdaEscribible(int fila, int columna);
    void avisarCambio(int fila, int columna);

    int columnas_ = 0;
    std::vector<std::vector<Celda>> datos_;  // one entry per data row; empty until written
    std::vector<Celda> cabecera_;
    std::vector<Qt::Alignment> alineaciones_;
    bool pausado_ = false;
    bool pendiente_ = false;
};
