#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

// A key held down when a message box or a dialog opens never answers it:
// only a press that begins after the window is shown does.  The command
// that asked was run by the key's first press; its repeats would otherwise
// go on into the box and press its default button (delete, save...).
//
// The window system delivers a held key's repeats in two ways: presses
// flagged as repeats, or a release followed by a press with the same time,
// neither flagged.  Both are recognised here, for every key and every
// window of the application, from its construction to its destruction.
//
// A command runs once for each fresh press of the key that runs it: Space
// presses a button by its first press only (Qt's buttons pass over flagged
// repeats; an unflagged one would press the button down again, and the
// next release would click it), and whatever turns Enter into a command
// asks EsRepeticion.  That holds as well for the repeats of a press that
// answered a box, which go on to the window once the box has closed.  The
// keys that edit or move repeat as ever.
//
// A command run by a key may take the focus elsewhere: it opens a page, or
// searches and leaves the grid with the focus.  The key's repeats then go
// nowhere until it is let go, or they would type into the box the new page
// gives the focus, or move it on as Enter does from field to field.  Where
// the focus stayed, they go on to the control that ran the command, which
// refuses them as above.
class TeclasSostenidas : public QObject {
public:
    TeclasSostenidas();
    ~TeclasSostenidas() override;

    // Whether a key press is a repeat of a held key, in either form: a
    // command run by a key's first press is not run again by its repeats.
    // The press must have come through the filter on its way here; with no
    // filter, only the flag is read.
    static bool EsRepeticion(const QKeyEvent &evento);
    // Said by whatever runs a command for a fresh key press, before it runs
    // it: the command may ask, and the answer be a fresh press of its own.
    // A button that Space clicks is recognised here.
    static void OrdenDeTecla();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct Tecla {
        bool abajo = false;
        quint64 pulsada = 0;   // time of its last press
        quint64 soltada = 0;   // time of its last release
        // Boxes and dialogs shown, and commands run by keys, before its
        // last press that began anew; and where the focus was then.
        quint64 nuevaTras = 0;
        quint64 ordenesTras = 0;
        QPointer<QWidget> foco;
        bool retenida = false;   // its last press was kept from the window
        bool repetida = false;   // its last press was a repeat
    };
    // True for a key event that must not reach the window.
    bool Retener(const QKeyEvent &evento);
    static bool EsDialogo(const QWidget &ventana);
    // The keys that press a focused button, as Qt's buttons take them.
    static bool PulsaBoton(const QKeyEvent &evento);

    QHash<quint64, Tecla> teclas_;
    // Boxes and dialogs shown so far.
    quint64 dialogos_ = 0;
    // Commands run by keys so far, in any window.
    static quint64 ordenes_;
    // The last key event judged: one event climbs from the focused control
    // to its window, and is seen again at each step.
    struct Juzgado {
        const QEvent *evento = nullptr;
        QEvent::Type tipo = QEvent::None;
        quint64 tecla = 0;
        quint64 tiempo = 0;
        bool retenido = false;
        bool repetido = false;
    } ultimo_;
    // The last press judged by any filter, for EsRepeticion.
    static Juzgado ultimaPulsacion_;
};
