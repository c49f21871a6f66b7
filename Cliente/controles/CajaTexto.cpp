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
    if (AtenderTecla(evento, filtro_, [this] { emit intro(); }))
        return;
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
