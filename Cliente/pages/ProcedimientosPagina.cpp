/*
 * Helpers the pages use on their controls: lock and unlock edit boxes, fill combo boxes and pick
 * lists from Variant arrays, select a combo item by code, format numeric boxes and mark yes/no
 * check pairs. Each takes its control and data as arguments and keeps no state of its own. The
 * only model value read is the section 3 legal form, in LlenarComboFormaJuridica. ControlBloqueado
 * reads back only the read-only flag that BloquearControl sets; the colour plays no part in the
 * test.
 */
#include "ProcedimientosPagina.h"

#include "CajaNum.h"
#include "Colores.h"
#include "FormatoNumero.h"
#include "ListaSeleccion.h"
#include "MarcoPagina.h"
#include "cApartado3.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>

#include <cmath>

namespace MODGENERAL {

namespace {

// Background of a locked box, given as a BGR integer that ColorDesdeBGR turns into a colour.
constexpr int GrisBloqueado = 0xE0E0E0;
constexpr int BlancoEditable = 0xFFFFFF;

// Only the Base role changes, the background of the edit's text area; every other colour is kept
// from the control's current palette.
void Pintar(QLineEdit *control, int bgr)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::Base, ColorDesdeBGR(bgr));
    control->setPalette(paleta);
}

QString Texto(const comun::Variant &valor)
{
    return QString::fromStdString(valor.aTexto());
}

// Blanks only, as the stored texts are padded.
bool EnBlanco(const QString &texto)
{
    // An empty text also counts as blank, since the loop then finds no other character.
    for (QChar c : texto)
        if (c != u' ')
            return false;
    return true;
}

} // namespace

void BloquearControl(QLineEdit *control)
{
    // ClickFocus takes the box out of Tab's order, while a click can still focus it.
    control->setFocusPolicy(Qt::ClickFocus);
    control->setReadOnly(true);
    Pintar(control, GrisBloqueado);
}

void DesbloquearControl(QLineEdit *control)
{
    control->setFocusPolicy(Qt::StrongFocus);
    control->setReadOnly(false);
    Pintar(control, BlancoEditable);
}

bool ControlBloqueado(const QLineEdit *control)
{
    // Only the flag is tested, so a box made read-only by any other means also counts as locked.
    return control->isReadOnly();
}

void SeleccionarComboPorCodigo(const QString &codigo, QComboBox *lista)
{
    if (lista->count() == 0)
        return;
    // An index of -1 clears the selection when the code is empty or no item matches.
    int indice = -1;
    if (!codigo.isEmpty()) {
        const QString buscado = codigo.toUpper();
        for (int i = 0; i < lista->count(); ++i) {
            // Only the code is upper-cased, not the item texts: code "ab" is searched as "AB" and
            // does not match an item beginning "Ab". A code longer than two characters never
            // matches.
            if (lista->itemText(i).left(2) == buscado) {
                indice = i;
                break;
            }
        }
    }
    lista->setCurrentIndex(indice);
}

void AnadirElementosCombo(QComboBox *lista, const comun::Variant &elementos)
{
    // A scalar or Null value adds nothing and leaves the list as it was.
    if (!elementos.esArreglo())
        return;
    // All in one insertion: the list of activity headings has hundreds of
    // rows, and adding them one by one makes the list's model announce and
    // the box re-measure every row on its own.
    QStringList textos;
    // The bounds are inclusive: an array from 1 to 5 gives 5 texts.
    textos.reserve(elementos.superior() - elementos.inferior() + 1);
    for (int i = elementos.inferior(); i <= elementos.superior(); ++i)
        textos.append(Texto(elementos(i)));
    lista->addItems(textos);
}

void LlenarCombo(QComboBox *lista, const comun::Variant &elementos)
{
    // Clearing first makes a repeated call show only the new elements, not both sets.
    lista->clear();
    AnadirElementosCombo(lista, elementos);
}

void LlenarComboMotivoCambio(QComboBox *lista, const comun::Variant &elementos)
{
    // Fills exactly as LlenarCombo does.
    LlenarCombo(lista, elementos);
}

void LlenarComboCausaCese(QComboBox *lista, const comun::Variant &elementos)
{
    LlenarCombo(lista, elementos);
}

void LlenarComboFormaJuridica(QComboBox *lista, const comun::Variant &formas)
{
    // The first index selects the column and the second the row; column 2 is read as the
    // description.
    constexpr int ColumnaDescripcion = 2;
    lista->clear();
    // The list is cleared first, so a value that is not a two-dimensional array leaves it empty.
    if (!formas.esArreglo() || formas.dimensiones() != 2)
        return;
    const int primera = formas.inferior(2);
    const int ultima = formas.superior(2);
    // An empty second dimension also leaves the list empty.
    if (ultima < primera)
        return;
    QStringList textos;
    // Room for every row plus the declaration's own description.
    textos.reserve(ultima - primera + 2);
    // The form with the highest code ("other forms") leads the list.
    textos.append(Texto(formas(ColumnaDescripcion, ultima)));
    for (int fila = primera; fila < ultima; ++fila)
        textos.append(Texto(formas(ColumnaDescripcion, fila)));
    const cApartado3 &a3 = gApartado3();
    // The declaration's own description is added only when its code is OtraFormaJuridica and the
    // text is not empty; it is not compared with the rows already listed.
    if (a3.CodigoFormaJuridica == cApartado3::OtraFormaJuridica && !a3.DescripcionFormaJuridica.isEmpty())
        textos.append(a3.DescripcionFormaJuridica);
    lista->addItems(textos);
}

void CargarListView(ListaSeleccion *lista, const comun::Variant &filas)
{
    if (!filas.esArreglo() || filas.dimensiones() != 2)
        return;
    // The column is taken from the array's own lower bound, so the key is the first column and the
    // text the next, whatever the bounds.
    const int columna = filas.inferior(1);
    for (int fila = filas.inferior(2); fila <= filas.superior(2); ++fila)
        lista->anadir(Texto(filas(columna, fila)), Texto(filas(columna + 1, fila)));
}

QString BuscarEnListView(const ListaSeleccion *lista, const QString &codigo)
{
    // The code is put into the list's key form before the search; a negative index means no item
    // and gives an empty string.
    const int indice = lista->buscarClave(ListaSeleccion::ClaveDeCodigo(codigo));
    return indice < 0 ? QString() : lista->texto(indice);
}

void FormatearCajaNumCon(CajaNum *caja, QString &valor, const QString &formato)
{
    // Blank text, empty included, counts as no number without LeerNumero being called.
    const std::optional<double> leido = EnBlanco(valor) ? std::nullopt : LeerNumero(valor);
    double numero = leido.value_or(0.0);
    // With no number, the caller's text becomes "0" and the box shows zero formatted.
    if (!leido)
        valor = QStringLiteral("0");
    else if (!formato.contains(u'.')) {
        // With no decimal point in the format the value is floored, not rounded: 12.7 gives 12 and
        // -12.7 gives -13. The caller's text is rewritten as that whole number.
        numero = std::floor(numero);
        valor = QString::number(numero, 'f', 0);
    }
    const QString formateado = FormatearNumero(numero, formato);
    // OldValue takes the formatted text whether or not the box has the focus, so it matches what
    // the box shows at rest.
    caja->fijarOldValue(formateado);
    // While the user edits the box it shows the number plainly.
    caja->setText(caja->hasFocus() ? CajaNum::textoPlano(formateado) : formateado);
}

void FormatearCajaNum(CajaNum *caja, QString &valor)
{
    FormatearCajaNumCon(caja, valor, caja->formato());
}

void MarcarSiNo(const QString &respuesta, QAbstractButton *si, QAbstractButton *no, const QString &codigoSi,
                const QString &codigoNo)
{
    // A blank yes code switches both codes to "S" and "N" and ignores any no code passed. A
    // non-blank yes code uses codigoNo as given, even when it is empty.
    const bool porDefecto = codigoSi.trimmed().isEmpty();
    const QString codigoSiUsado = porDefecto ? QStringLiteral("S") : codigoSi;
    const QString codigoNoUsado = porDefecto ? QStringLiteral("N") : codigoNo;
    // Both boxes are cleared first, so an answer that matches neither code leaves neither box
    // ticked.
    if (si != nullptr)
        FijarMarca(si, false);
    if (no != nullptr)
        FijarMarca(no, false);
    // Yes is tested first: when both codes are equal, only the yes box is ticked.
    if (respuesta == codigoSiUsado) {
        if (si != nullptr)
            FijarMarca(si, true);
    }
    else if (no != nullptr && respuesta == codigoNoUsado)
        FijarMarca(no, true);
}

comun::Variant VacioACero(const comun::Variant &valor)
{
    // A Null is no text: it is passed on as it is.
    if (valor.esNulo() || valor.esArreglo())
        return valor;
    // A blank or empty text becomes an int16 zero, so "  " gives 0 while " 5" is returned as it
    // was.
    return EnBlanco(Texto(valor)) ? comun::Variant(int16_t{0}) : valor;
}

} // namespace MODGENERAL
