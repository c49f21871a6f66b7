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

CajaTexto::CajaTexto(QWidget *parent)
    : QLineEdit(parent)
{
}

CajaTexto::~CajaTexto() = default;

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

QString CajaTexto::TextoQueInserta(const QKeyEvent *evento) const
{
    if (evento->text().isEmpty() || evento->matches(QKeySequence::Undo) || evento->matches(QKeySequence::Redo))
        return {};
    QLineEdit &copia = Copia();
    copia.setInputMask(inputMask());
    copia.setMaxLength(maxLength());
    copia.setValidator(validator());
    copia.setText(text());
    const QString antes = copia.text();
    const qsizetype inicio = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype quitado = hasSelectedText() ? selectionLength() : 0;
    if (quitado > 0)
        copia.setSelection(int(inicio), int(quitado));
    else
        copia.setCursorPosition(int(inicio));
    QKeyEvent tecla(evento->type(), evento->key(), evento->modifiers(), evento->nativeScanCode(),
                    evento->nativeVirtualKey(), evento->nativeModifiers(), evento->text(), evento->isAutoRepeat(),
                    evento->count());
    QCoreApplication::sendEvent(&copia, &tecla);
    // An insertion leaves the cursor after what went in, in place of the
    // selection, and the rest of the text as it was.
    const QString despues = copia.text();
    const qsizetype fin = copia.cursorPosition();
    if (fin <= inicio || despues.size() - (fin - inicio) != antes.size() - quitado ||
        QStringView(despues).left(inicio) != QStringView(antes).left(inicio) ||
        QStringView(despues).mid(fin) != QStringView(antes).mid(inicio + quitado))
        return {};
    return despues.mid(inicio, fin - inicio);
}

QLineEdit &CajaTexto::Copia() const
{
    // Outside the page's tree of widgets: no search of the page's controls
    // finds it.
    if (!copia_)
        copia_ = std::make_unique<QLineEdit>();
    return *copia_;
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
        // Whatever the modifiers: the filter sees what the box would insert,
        // not a guess at which keys type.
        const QString insertado = TextoQueInserta(evento);
        const QString admitido = Admisible(insertado);
        if (admitido != insertado) {
            if (!admitido.isEmpty())
                insert(admitido);
            evento->accept();
            return;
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
    // The menu's Paste goes through the filter as the key does.  The action
    // is known by the caption the line edit gives it (before the tab and the
    // shortcut), in the language of the line edit's own texts.
    const QString pegar = QLineEdit::tr("&Paste");
    const auto acciones = menu->actions();
    for (QAction *accion : acciones) {
        if (accion->text().section(u'\t', 0, 0) != pegar)
            continue;
        disconnect(accion, &QAction::triggered, this, nullptr);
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
