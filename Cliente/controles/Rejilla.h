#pragma once

#include <QTableView>

#include "FiltroTecla.h"
#include "LetraAjustada.h"

#include <functional>

class ModeloRejilla;

// A grid of text cells in rows and columns. Row 0 is the header row; data
// rows count from 1. Column widths are in twips and a width of 0 hides the
// column (the lists keep their keys there). The grid's own highlight can be
// switched off, as the lists paint the chosen row themselves with cell
// colours.
class Rejilla : public QTableView {
    Q_OBJECT
public:
    enum class ModoSeleccion { Libre, PorFilas, PorColumnas };
    // Returns false to refuse the key.
    using FiltroTecla = ::FiltroTecla;

    explicit Rejilla(QWidget *parent = nullptr);

    // Rows including the header row (at least 1); cutting the count discards
    // the cells of the rows removed.
    int filas() const;
    void fijarFilas(int filas);
    int columnas() const;
    void fijarColumnas(int columnas);

    QString texto(int fila, int columna) const;
    void fijarTexto(int fila, int columna, const QString &texto);

    int anchoColumna(int columna) const;
    void fijarAnchoColumna(int columna, int twips);
    void fijarAlineacionColumna(int columna, Qt::Alignment alineacion);

    // The current cell; row 0 while the grid has no data row.
    int fila() const;
    int columna() const;
    void fijarCelda(int fila, int columna);
    void fijarFila(int fila) { fijarCelda(fila, columna()); }
    void fijarColumna(int columna) { fijarCelda(fila(), columna); }
    // The first data row shown; setting it scrolls as far as the grid can.
    int filaSuperior() const;
    void fijarFilaSuperior(int fila);

    // The grid's own colours, used by every cell without a colour of its own.
    QColor colorFondo() const;
    void fijarColorFondo(const QColor &color);
    QColor colorTexto() const;
    void fijarColorTexto(const QColor &color);
    QColor colorFondoCelda(int fila, int columna) const;
    void fijarColorFondoCelda(int fila, int columna, const QColor &color);
    QColor colorTextoCelda(int fila, int columna) const;
    void fijarColorTextoCelda(int fila, int columna, const QColor &color);

    bool resaltado() const { return resaltado_; }
    void fijarResaltado(bool resaltado);
    void fijarModoSeleccion(ModoSeleccion modo);
    // Makes the row current and selects it whole.
    void seleccionarFila(int fila);
    // Stops and restarts drawing while many cells change. While stopped the
    // cells send no change notice one by one: restarting refreshes the whole
    // grid at once, keeping the current cell, the selection and the scroll.
    void fijarRedibujado(bool redibujar);

    // A cell's place in the grid's own coordinates, in pixels (row 0: the
    // header); for boxes laid over a cell.
    QRect rectCelda(int fila, int columna) const;
    int altoFila(int fila) const;
    // The data rows the grid shows at once, the last one counted even when
    // only part of it shows.
    int filasVisibles() const;

    // Lays a mark ancho pixels wide (a list's sort arrow) over the right end
    // of a column's header: the caption is fitted in the room left of it.
    // Returns where the mark's left edge goes, in the grid's coordinates.
    int marcarCabecera(int columna, int ancho);
    void quitarMarcaCabecera();

    // A column's caption as the header draws it: in a smaller letter when
    // its own is too wide, cut short only when even that is.
    TextoAjustado cabeceraMostrada(int columna) const;
    // A data cell's text as the grid draws it, by the same rule.
    TextoAjustado celdaMostrada(int fila, int columna) const;

    void fijarFiltroTecla(FiltroTecla filtro) { filtro_ = std::move(filtro); }

signals:
    void celdaPulsada(int fila, int columna);
    void dobleClic(int fila, int columna);
    void cabeceraPulsada(int columna);
    // The current cell changed, by the user or by code.
    void celdaCambiada(int fila, int columna);
    void intro();

protected:
    void changeEvent(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    ModeloRejilla *modelo_;
    bool resaltado_ = true;
    FiltroTecla filtro_;
};
