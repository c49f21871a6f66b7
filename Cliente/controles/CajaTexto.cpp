#include "CajaTexto.h"

#include "ValidadorCaracteres.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Whether the box would insert the key's text: QLineEdit leaves out control
// characters and keys held with Ctrl (shortcuts); AltGr (Ctrl+Alt) types.
bool EscribeTexto(const QKeyEvent *evento)
{
    const QString texto = evento->text();
    if (texto.isEmpty())
        return false;
    const Qt::KeyboardModifiers m = evento->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const char16_t c = texto.at(0).unicode();
    return c >= 0x20 && c != 0x7F;
}

} // namespace

CajaTexto::CajaTexto(QWidget *parent)
    : QLineEdit(parent)
{
}

void CajaTexto::filtrarCaracteres(int largo)
{
    filtrando_ = true;
    largo_ = qMax(largo, 0);
    setAcceptDrops(false);
}

void CajaTexto::seleccionarTodo()
{
    setSelection(0, displayText().length());
}

bool CajaTexto::esFocoAjeno(Qt::FocusReason motivo)
{
    return motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason;
}

QString CajaTexto::Admisible(const QString &texto) const
{
    QString admitido = ValidadorCaracteres::filtrarTexto(texto);
    if (largo_ > 0) {
        const qsizetype queda = text().size() - selectedText().size();
        admitido.truncate(qMax<qsizetype>(largo_ - queda, 0));
    }
    return admitido;
}

void CajaTexto::Pegar(QClipboard::Mode modo)
{
    if (isReadOnly())
        return;
    const QString admitido = Admisible(QApplication::clipboard()->text(modo));
    // As a paste does: an empty clipboard still replaces the selection.
    if (!admitido.isEmpty() || hasSelectedText())
        insert(admitido);
}

void CajaTexto::keyPressEvent(QKeyEvent *evento)
{
    if (AtenderTecla(evento, filtro_, [this] { emit intro(); }))
        return;
    if (filtrando_ && !isReadOnly()) {
        if (evento->matches(QKeySequence::Paste)) {
            Pegar(QClipboard::Clipboard);
            evento->accept();
            return;
        }
        if (EscribeTexto(evento)) {
            const QString admitido = Admisible(evento->text());
            if (admitido.isEmpty()) {
                evento->accept();
                return;
            }
            if (admitido != evento->text()) {
                QKeyEvent filtrada(evento->type(), evento->key(), evento->modifiers(), evento->nativeScanCode(),
                                   evento->nativeVirtualKey(), evento->nativeModifiers(), admitido,
                                   evento->isAutoRepeat(), evento->count());
                QLineEdit::keyPressEvent(&filtrada);
                evento->setAccepted(filtrada.isAccepted());
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(evento);
}

void CajaTexto::inputMethodEvent(QInputMethodEvent *evento)
{
    // A composed character (a dead key, an input method) is typing too.
    if (filtrando_ && !evento->commitString().isEmpty()) {
        const QString admitido = Admisible(evento->commitString());
        if (admitido != evento->commitString()) {
            QInputMethodEvent filtrada(evento->preeditString(), evento->attributes());
            filtrada.setCommitString(admitido, evento->replacementStart(), evento->replacementLength());
            QLineEdit::inputMethodEvent(&filtrada);
            evento->setAccepted(filtrada.isAccepted());
            return;
        }
    }
    QLineEdit::inputMethodEvent(evento);
}

void CajaTexto::mouseReleaseEvent(QMouseEvent *evento)
{
    // The middle button pastes the selection where the system has one.
    if (filtrando_ && evento->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            Pegar(QClipboard::Selection);
        }
        evento->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(evento);
}

void CajaTexto::contextMenuEvent(QContextMenuEvent *evento)
{
    if (!filtrando_) {
        QLineEdit::contextMenuEvent(evento);
        return;
    }
    QMenu *menu = createStandardContextMenu();
    if (menu == nullptr)
        return;
    // The menu's Paste goes through the filter as the key does: the action
    // is known by the box's own paste it was tied to, which Qt ties by the
    // slot's name.
    const auto acciones = menu->actions();
    for (QAction *accion : acciones) {
        const bool pegar = disconnect(accion, &QAction::triggered, this, &QLineEdit::paste) ||
                           disconnect(accion, SIGNAL(triggered()), this, SLOT(paste()));
        if (pegar)
            connect(accion, &QAction::triggered, this, [this] { Pegar(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evento->globalPos());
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
