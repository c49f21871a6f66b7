#pragma once

// Keys as the window system delivers them: to the window that has the
// focus, not to a widget, with the server's time on each event, and the
// window's shortcuts tried first.  (QTest's key events go straight to a
// widget, with no time.)

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

inline void TeclaPantalla(QEvent::Type tipo, int tecla, const QString &texto, quint64 tiempo, bool repetida)
{
    QWindow *ventana = QGuiApplication::focusWindow();
    if (ventana == nullptr)
        return;
    if (tipo == QEvent::KeyPress &&
        qt_sendShortcutOverrideEvent(ventana, tiempo, tecla, Qt::NoModifier, texto, repetida))
        return;
    QKeyEvent evento(tipo, tecla, Qt::NoModifier, texto, repetida);
    evento.setTimestamp(tiempo);
    QSpontaneKeyEvent::setSpontaneous(&evento);
    QCoreApplication::sendEvent(ventana, &evento);
}

// How the window system delivers the repeats of a held key (after the
// first press, one release and one press per repeat, each pair with one
// time): flagged as repeats, or as a plain release and press when the
// press had not yet arrived as the release was read.
enum class FormaRepeticion { Marcada, SueltaYPulsada };

inline void RepeticionPantalla(FormaRepeticion forma, int tecla, const QString &texto, quint64 tiempo)
{
    const bool marcada = forma == FormaRepeticion::Marcada;
    TeclaPantalla(QEvent::KeyRelease, tecla, texto, tiempo, marcada);
    TeclaPantalla(QEvent::KeyPress, tecla, texto, tiempo, marcada);
}

// A key held down from pulsada as the display repeats it: its first press,
// the first repeat 660 ms later, then 25 a second up to a second and a half;
// then the key is let go.  What each press posts (Enter's Tab to the next
// field) is delivered before the next repeat, as the event loop does
// between the display's events.
inline void TeclaMantenida(FormaRepeticion forma, int tecla, const QString &texto, quint64 pulsada)
{
    TeclaPantalla(QEvent::KeyPress, tecla, texto, pulsada, false);
    QCoreApplication::sendPostedEvents();
    for (quint64 t = pulsada + 660; t <= pulsada + 1500; t += 40) {
        RepeticionPantalla(forma, tecla, texto, t);
        QCoreApplication::sendPostedEvents();
    }
    TeclaPantalla(QEvent::KeyRelease, tecla, texto, pulsada + 1520, false);
}
