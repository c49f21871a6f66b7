#include "CajaTexto.h"

#include <QFocusEvent>
#include <QKeyEvent>

CajaTexto::CajaTexto(QWidget *parent)
    : QLineEdit(parent)
{
}

void CajaTexto::seleccionarTodo()
{
    setSelection(0, displayText().length());
}

bool CajaTexto::esFocoAjeno(Qt::FocusReason motivo)
{
    return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason;
}

void CajaTexto::keyPressEvent(QKeyEvent *evento)
{
    if (filtro_ && !filtro_(evento)) {
        evento->accept();
        return;
    }
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        emit intro();
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void CajaTexto::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    if (!esFocoAjeno(evento->reason()))
        emit focoRecibido();
}

void CajaTexto::focusOutEvent(QFocusEvent *evento)
{
    QLineEdit::focusOutEvent(evento);
    if (!esFocoAjeno(evento->reason()))
        emit focoPerdido();
}
