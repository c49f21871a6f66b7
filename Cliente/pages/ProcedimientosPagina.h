#pragma once

#include "Variant.h"

#include <QString>

class QComboBox;
class QLineEdit;

// Shared procedures of the pages that act on their controls.
namespace MODGENERAL {

// Out of the tab order, read-only, grey background.
void BloquearControl(QLineEdit *control);
// Back in the tab order, editable, white background.
void DesbloquearControl(QLineEdit *control);
bool ControlBloqueado(const QLineEdit *control);

// Selects the first item whose first two characters are the code (upper
// case); an empty code, or no match, leaves no item selected.  An empty list
// is left alone.  The list's signals are the caller's business.
void SeleccionarComboPorCodigo(const QString &codigo, QComboBox *lista);
// The list emptied and filled with every element of the one-dimensional
// array, in order.
void LlenarComboMotivoCambio(QComboBox *lista, const comun::Variant &elementos);

} // namespace MODGENERAL
