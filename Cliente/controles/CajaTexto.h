#pragma once

#include <QLineEdit>

#include "FiltroTecla.h"

#include <QClipboard>

#include <functional>
#include <memory>

class QKeyEvent;

// A single-line box with the two things every field of a page needs: a hook
// that sees each key first and may refuse it, and focus signals that ignore
// the focus lost to another window or a popup (a message box opened by the
// field's own check must not run the check again).
class CajaTexto : public QLineEdit {
    Q_OBJECT
public:
    // Returns false to refuse the key.
    using FiltroTecla = ::FiltroTecla;

    explicit CajaTexto(QWidget *parent = nullptr);
    ~CajaTexto() override;

    void fijarFiltroTecla(FiltroTecla filtro) { filtro_ = std::move(filtro); }

    // The key filter of a free-text field: what the user types or pastes
    // is turned to upper case, kept to the characters a stored text may hold
    // (ValidadorCaracteres) and to at most `largo` characters in the box (0:
    // no limit).  Text the program sets is shown exactly as given, however
    // long and in whatever case: showing a stored or looked-up value never
    // changes it, so leaving the box untouched changes nothing either.
    // Text is not dropped into such a box.
    void filtrarCaracteres(int largo);
    bool filtraCaracteres() const { return filtrando_; }
    // The most characters the user may bring into the box (0: no limit).
    int largoTecleado() const { return largo_; }

    // The whole text selected, as on entering a field.
    void seleccionarTodo();

    // True for the reasons a field's focus handlers must not react to.
    static bool esFocoAjeno(Qt::FocusReason motivo);

signals:
    void focoRecibido();
    void focoPerdido();
    // Enter or Return, after the filter let it through.
    void intro();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void inputMethodEvent(QInputMethodEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;

private:
    // What of `texto` the user may bring in: filtered, and cut to the room
    // left beside the text that stays.
    QString Admisible(const QString &texto) const;
    // What the line edit inserts for the key (empty when it inserts
    // nothing): the key is handed to a copy of the box, so that the line
    // edit's own judgement of which keys type decides.
    QString TextoQueInserta(const QKeyEvent *evento) const;
    // The copy, made on the first key that needs it and never shown.
    QLineEdit &Copia() const;
    void Pegar(QClipboard::Mode modo);

    FiltroTecla filtro_;
    mutable std::unique_ptr<QLineEdit> copia_;
    bool filtrando_ = false;
    int largo_ = 0;
};
