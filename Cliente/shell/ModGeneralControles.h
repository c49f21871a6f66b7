#pragma once

#include <QString>

#include <cstdint>

class QLabel;
class QToolButton;
class Rejilla;

// Shared procedures of the lists and pages that act on a single control.
namespace MODGENERAL {

// A text that is not empty becomes the label's caption and shows it; an
// empty text hides the label and leaves its caption as it was.
void MostrarEtiqueta(QLabel *etiqueta, const QString &texto);

// The first data row, from row 1 down, whose cell in the column begins with
// the key as a number (blanks before it, and whatever follows it, are not
// looked at); 1 when the key is 0 or no row holds it.
int BuscarFilaGrid(const Rejilla &rejilla, int columna, int32_t clave);

// A list gets empty rows below its row `fila`, so that the row can be
// brought to the top: below it, as many rows as the grid shows at once, a
// part of one counted whole (the grid scrolled to its end lays its last row
// on its bottom edge, and a row too few would leave the one above on top).
// A list of one page as well as a longer one whose row lies on its last
// page; a grid never loses rows here.
void DarSitioBajoLaLista(Rejilla &rejilla, int fila);

// The sort arrows of a list (children of the grid's window): both hidden and
// the header's room for them given back; with a column (1 on), the arrow of
// the order shown at the right end of that column's header, clear of the
// next caption, the column's own caption fitted in the room left of it.
void MostrarFlechaOrden(Rejilla &rejilla, QToolButton *ascendente, QToolButton *descendente, int columna,
                        bool ordenAscendente);

} // namespace MODGENERAL
