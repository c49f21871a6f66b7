#pragma once

#include "TeclasSostenidas.h"

#include <QKeyEvent>

#include <functional>

// A page's say over a key before the control handles it: false refuses it.
using FiltroTecla = std::function<bool(QKeyEvent *)>;

// What the program's boxes and grid do first with a key: the page's filter
// may refuse it, and Enter is the control's own signal.  True when the key
// was taken here.
inline bool AtenderTecla(QKeyEvent *evento, const FiltroTecla &filtro, const std::function<void()> &intro)
{
    if (filtro && !filtro(evento)) {
        evento->accept();
        return true;
    }
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // Enter runs the page's command (open, delete, search) once for
        // each fresh press: a held key, or the key that answered the
        // command's question held on after the box has closed, would run it
        // again with every repeat.  The key filter is told first: where the
        // command takes the focus elsewhere, the repeats go nowhere.
        if (!TeclasSostenidas::EsRepeticion(*evento)) {
            TeclasSostenidas::OrdenDeTecla();
            intro();
        }
        evento->accept();
        return true;
    }
    return false;
}
