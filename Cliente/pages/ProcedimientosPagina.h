#pragma once

#include "Variant.h"

#include <QString>

class CajaNum;
class ListaSeleccion;
class QAbstractButton;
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
// array, in order (the three names serve the activity headings, the change
// reasons and the cessation causes).
void LlenarCombo(QComboBox *lista, const comun::Variant &elementos);
void LlenarComboMotivoCambio(QComboBox *lista, const comun::Variant &elementos);
void LlenarComboCausaCese(QComboBox *lista, const comun::Variant &elementos);
// Every element added after what the list already holds.
void AnadirElementosCombo(QComboBox *lista, const comun::Variant &elementos);
// The legal forms (rows of code, tax-id letter, description, in code order):
// the last row's description first, then the others in their order; then
// the declaration's own description when its legal form is 90 and the text
// is not empty.  A single row is shown once.
void LlenarComboFormaJuridica(QComboBox *lista, const comun::Variant &formas);

// A pick list filled from a lookup's result (column 0 the key, column 1 the
// text, one row an item), added after what it holds.
void CargarListView(ListaSeleccion *lista, const comun::Variant &filas);
// The text of the first item keyed by the code (a numeric code is keyed
// behind "c"), upper and lower case alike; "" when none is.
QString BuscarEnListView(const ListaSeleccion *lista, const QString &codigo);

// Shows a value in a numeric box in its display format: a value that is no
// number becomes "0", and with a format without decimals the largest whole
// number not above it (12,7 shows 12; -12,7 shows -13).  The box's text and
// OldValue take the formatted value; the caller's text keeps the value as
// normalised.
void FormatearCajaNum(CajaNum *caja, QString &valor);
void FormatearCajaNumCon(CajaNum *caja, QString &valor, const QString &formato);

// A stored yes/no answer on a pair of check boxes, without raising their
// handlers: both cleared, then the yes box ticked when the answer is the yes
// code, else the no box (when there is one) when it is the no code.  A blank
// yes code stands for "S" and "N".
void MarcarSiNo(const QString &respuesta, QAbstractButton *si, QAbstractButton *no = nullptr,
                const QString &codigoSi = QString(), const QString &codigoNo = QString());

// 0 for a value that is empty or blanks; any other value as it is.
comun::Variant VacioACero(const comun::Variant &valor);

} // namespace MODGENERAL
