/*
 * Puts the program into a busy state by installing an application-wide event filter that shows the
 * wait cursor and swallows input aimed at the busy window. IndicarOcupado creates and installs the
 * filter when the state turns on, and removes and deletes it when the state turns off, so the
 * filter's existence is the flag that EstaOcupado reads. FijarVentanaOcupada may be called before
 * or during a busy spell. Ocupado saves the earlier state when it is built and puts it back when
 * it is destroyed.
 */
#include "Ocupado.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Mouse moves and hover events are not listed, so they always pass through.
bool EsEntrada(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Installed on the application while busy.  Holds back input to the busy
// window (its actions' shortcuts included); a modal window opened during the
// command takes input and shows the arrow while it is open.
class FiltroOcupado : public QObject {
public:
    // Guarded pointer: if the window is destroyed it becomes null, and from then on the filter
    // lets all input through.
    QPointer<QWidget> ventana;
    // Keeps Qt's override-cursor stack balanced: each push gets exactly one pop.
    bool cursorPuesto = false;
    // Counts the shown modal windows other than the busy one. Example: a box and a dialog over it
    // give 1, then 2; the cursor goes at 1 and comes back only when both are hidden and the count
    // is 0 again.
    int modalesAbiertas = 0;

    void ponerCursor()
    {
        if (!cursorPuesto) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            cursorPuesto = true;
        }
    }
    void quitarCursor()
    {
        if (cursorPuesto) {
            QApplication::restoreOverrideCursor();
            cursorPuesto = false;
        }
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        const QEvent::Type tipo = evento->type();
        // Show and Hide are never swallowed; they only track modal windows.
        if (tipo == QEvent::Show || tipo == QEvent::Hide) {
            auto *w = qobject_cast<QWidget *>(objeto);
            if (w != nullptr && w->isWindow() && w->isModal() && w != ventana) {
                if (tipo == QEvent::Show && ++modalesAbiertas == 1)
                    quitarCursor();
                else if (tipo == QEvent::Hide && modalesAbiertas > 0 && --modalesAbiertas == 0)
                    ponerCursor();
            }
            return false;
        }
        if (!EsEntrada(tipo) || ventana.isNull())
            return false;
        // Returning true swallows the event.
        return dentroDeVentana(objeto);
    }

private:
    bool dentroDeVentana(QObject *objeto) const
    {
        // Input to another top-level window, such as a modal box, gets through.
        if (auto *w = qobject_cast<QWidget *>(objeto))
            return w->window() == ventana;
        // Shortcuts go to the actions, which belong to the window's menus
        // and toolbar.
        for (QObject *o = objeto; o != nullptr; o = o->parent()) {
            if (o == ventana)
                return true;
        }
        return false;
    }
};

// Non-null exactly while busy.
FiltroOcupado *filtro = nullptr;
// Kept apart from the filter so that a window set while idle reaches the next filter.
QPointer<QWidget> ventanaOcupada;

} // namespace

namespace MODGENERAL {

void FijarVentanaOcupada(QWidget *ventana)
{
    ventanaOcupada = ventana;
    if (filtro != nullptr)
        filtro->ventana = ventana;
}

bool EstaOcupado()
{
    return filtro != nullptr;
}

void IndicarOcupado(bool ocupado)
{
    // A repeated request ends here, so a second filter is never installed.
    if (ocupado == EstaOcupado())
        return;
    if (ocupado) {
        filtro = new FiltroOcupado;
        filtro->ventana = ventanaOcupada;
        filtro->ponerCursor();
        qApp->installEventFilter(filtro);
    } else {
        // The filter is removed before it is deleted, so no event reaches a freed filter.
        qApp->removeEventFilter(filtro);
        filtro->quitarCursor();
        delete filtro;
        filtro = nullptr;
    }
}

} // namespace MODGENERAL

Ocupado::Ocupado() : anterior_(MODGENERAL::EstaOcupado())
{
    MODGENERAL::IndicarOcupado(true);
}

Ocupado::~Ocupado()
{
    // An inner guard inside an outer busy command leaves the state on.
    MODGENERAL::IndicarOcupado(anterior_);
}
