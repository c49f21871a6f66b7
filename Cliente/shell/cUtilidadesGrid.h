#pragma once

#include <QPointer>

class QLineEdit;
class Rejilla;

// Highlights a grid row with cell colours and lays a search box over a grid
// cell.  The declaration, participant and successor lists share the one
// program-wide instance; each list hands it its grid when it loads.
class cUtilidadesGrid {
public:
    void setFlex(Rejilla *rejilla) { flex_ = rejilla; }
    void setTxtBusqueda(QLineEdit *caja) { txtBusqueda_ = caja; }

    // Colours every cell of the row (0: the current row) with the given
    // &HBBGGRR colours, makes it the current row and gives the row
    // highlighted before back the grid's own colours.
    void SeleccionarGrid(int colorBackSel, int colorForeSel, int filaASeleccionar);
    // Places the search box over the grid's current cell, with its text.
    void PosicionarTxtBusqueda();

    int FilaResaltadaAnterior() const { return filaResaltadaAnterior_; }

private:
    QPointer<Rejilla> flex_;
    QPointer<QLineEdit> txtBusqueda_;
    // The row highlighted last, in whichever grid was served last.
    int filaResaltadaAnterior_ = 0;
};

cUtilidadesGrid &gUtilidadesGrid();
