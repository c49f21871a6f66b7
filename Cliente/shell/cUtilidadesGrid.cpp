/*
 * Colours a grid row as the highlighted one and places a search line edit over the current cell,
 * working on whichever grid and box were last handed to the single shared instance.
 * SeleccionarGrid remembers the row it coloured, so that the next call can give that row the
 * grid's own colours back.
 */
#include "cUtilidadesGrid.h"

#include "Colores.h"
#include "Rejilla.h"

#include <QLineEdit>

void cUtilidadesGrid::SeleccionarGrid(int colorBackSel, int colorForeSel, int filaASeleccionar)
{
    // QPointer reads null until a grid is set, and again once that grid is destroyed; either way
    // nothing is done.
    if (flex_.isNull())
        return;
    Rejilla &g = *flex_;
    g.fijarRedibujado(false);
    const int columna = g.columna();
    // Row 0 or below means the current row: a call with 0 while row 4 is current colours row 4.
    const int fila = filaASeleccionar > 0 ? filaASeleccionar : g.fila();

    // Row 0 is never given its colours back, nor a row the grid no longer has (after the grid
    // shrank, or another grid was set).
    if (filaResaltadaAnterior_ > 0 && filaResaltadaAnterior_ < g.filas()) {
        for (int c = 0; c < g.columnas(); ++c) {
            g.fijarColorFondoCelda(filaResaltadaAnterior_, c, g.colorFondo());
            g.fijarColorTextoCelda(filaResaltadaAnterior_, c, g.colorTexto());
        }
    }
    g.fijarModoSeleccion(Rejilla::ModoSeleccion::PorFilas);
    g.fijarFila(fila);
    const QColor fondo = ColorDesdeBGR(colorBackSel);
    const QColor texto = ColorDesdeBGR(colorForeSel);
    for (int c = 0; c < g.columnas(); ++c) {
        g.fijarColorFondoCelda(fila, c, fondo);
        g.fijarColorTextoCelda(fila, c, texto);
    }
    filaResaltadaAnterior_ = fila;
    g.fijarCelda(fila, columna);
    g.fijarRedibujado(true);
    g.fijarModoSeleccion(Rejilla::ModoSeleccion::Libre);
}

void cUtilidadesGrid::PosicionarTxtBusqueda()
{
    if (flex_.isNull() || txtBusqueda_.isNull())
        return;
    Rejilla &g = *flex_;
    QLineEdit &caja = *txtBusqueda_;
    const QRect celda = g.rectCelda(g.fila(), g.columna());
    if (celda.isNull())
        return;
    // The box is a sibling of the grid: the cell's place counts from the
    // grid's own top left.
    const QPoint origen = g.mapTo(caja.parentWidget(), celda.topLeft());
    caja.setGeometry(origen.x(), origen.y(), celda.width(), g.altoFila(1));
    caja.setText(g.texto(g.fila(), g.columna()));
    caja.setVisible(true);
    caja.raise();
}

cUtilidadesGrid &gUtilidadesGrid()
{
    static cUtilidadesGrid utilidades;
    return utilidades;
}
