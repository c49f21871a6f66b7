#pragma once

#include <QLineEdit>

#include "FiltroTecla.h"

#include <functional>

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

    void fijarFiltroTecla(FiltroTecla filtro) { filtro_ = std::move(filtro); }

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
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;

private:
    FiltroTecla filtro_;
};
