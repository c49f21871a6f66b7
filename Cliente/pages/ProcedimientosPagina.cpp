#include "ProcedimientosPagina.h"

#include "Colores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

namespace MODGENERAL {

namespace {

constexpr int GrisBloqueado = 0xE0E0E0;
constexpr int BlancoEditable = 0xFFFFFF;

void Pintar(QLineEdit *control, int bgr)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::Base, ColorDesdeBGR(bgr));
    control->setPalette(paleta);
}

} // namespace

void BloquearControl(QLineEdit *control)
{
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
    return control->isReadOnly();
}

void SeleccionarComboPorCodigo(const QString &codigo, QComboBox *lista)
{
    if (lista->count() == 0)
        return;
    int indice = -1;
    if (!codigo.isEmpty()) {
        const QString buscado = codigo.toUpper();
        for (int i = 0; i < lista->count(); ++i) {
            if (lista->itemText(i).left(2) == buscado) {
                indice = i;
                break;
            }
        }
    }
    lista->setCurrentIndex(indice);
}

void LlenarComboMotivoCambio(QComboBox *lista, const comun::Variant &elementos)
{
    lista->clear();
    if (!elementos.esArreglo())
        return;
    for (int i = elementos.inferior(); i <= elementos.superior(); ++i)
        lista->addItem(QString::fromStdString(elementos(i).aTexto()));
}

} // namespace MODGENERAL
