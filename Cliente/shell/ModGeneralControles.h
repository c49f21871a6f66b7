#pragma once

#include <QString>

#include <cstdint>

class QLabel;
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

// A list of one page gets empty rows below it, so that its row `fila` can
// still be brought to the top: a row more than the page of 15, as a list
// with no bar to scroll sideways shows a part of a 16th.
void DarSitioBajoLaLista(Rejilla &rejilla, int fila);

} // namespace MODGENERAL
