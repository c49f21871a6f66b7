/*
 * A numeric line edit: a ValidadorNumero limits what is typed, and the text switches between an
 * editing form without thousands dots while focused and the display format once the focus leaves.
 * Reading the value always strips the dots with textoPlano and parses with LeerNumero; focus moves
 * to or from another window or popup leave the text untouched.
 */
#include "CajaNum.h"

#include "FormatoNumero.h"
#include "ValidadorNumero.h"

#include <QFocusEvent>
#include <QKeyEvent>

CajaNum::CajaNum(QWidget *parent)
    : CajaTexto(parent)
    , validador_(new ValidadorNumero(this))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(validador_);
}

void CajaNum::fijarEnteros(int enteros)
{
    enteros_ = enteros;
    aplicarLimites();
}

void CajaNum::fijarDecimales(int decimales)
{
    decimales_ = decimales;
    aplicarLimites();
}

void CajaNum::fijarSigno(const QString &signo)
{
    signo_ = signo;
    aplicarLimites();
}

void CajaNum::aplicarLimites()
{
    // Each setter funnels here, so the validator always receives all three limits together
    // whichever was set last; a "-" anywhere in signo allows negatives.
    validador_->fijar(enteros_, decimales_, signo_.contains(u'-'));
}

QString CajaNum::textoPlano(const QString &texto)
{
    // Inside a box "." only ever separates thousands.
    return QString(texto).remove(u'.');
}

double CajaNum::valor() const
{
    return LeerNumero(textoPlano(text())).value_or(0.0);
}

bool CajaNum::esNumero() const
{
    return LeerNumero(textoPlano(text())).has_value();
}

void CajaNum::fijarValor(double valor)
{
    const QString formateado = FormatearNumero(valor, formato_);
    // With format "#,##0.00", 1234.5 shows "1.234,50" unfocused but "1234,50" while the box is
    // being edited.
    setText(hasFocus() ? textoPlano(formateado) : formateado);
}

void CajaNum::keyPressEvent(QKeyEvent *evento)
{
    // The keypad's decimal point stands for the decimal comma.
    if (evento->key() == Qt::Key_Period && (evento->modifiers() & Qt::KeypadModifier) && decimales_ > 0) {
        // Only when decimals are allowed; the substitute event carries the comma text and the
        // caller learns whether the base handler accepted it.
        QKeyEvent coma(QEvent::KeyPress, Qt::Key_Comma, evento->modifiers() & ~Qt::KeypadModifier,
                       QStringLiteral(","));
        CajaTexto::keyPressEvent(&coma);
        evento->setAccepted(coma.isAccepted());
        return;
    }
    CajaTexto::keyPressEvent(evento);
}

void CajaNum::focusInEvent(QFocusEvent *evento)
{
    // Returning from a popup or another window keeps whatever text was shown.
    if (!esFocoAjeno(evento->reason()))
        setText(textoPlano(text()));
    CajaTexto::focusInEvent(evento);
}

void CajaNum::focusOutEvent(QFocusEvent *evento)
{
    // Formatted before the page's handler reads the box.
    if (!esFocoAjeno(evento->reason()) && !formato_.isEmpty() && esNumero())
        setText(FormatearNumero(valor(), formato_));
    CajaTexto::focusOutEvent(evento);
}
