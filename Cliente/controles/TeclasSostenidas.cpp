#include "TeclasSostenidas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

TeclasSostenidas::TeclasSostenidas()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TeclasSostenidas::~TeclasSostenidas()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

TeclasSostenidas::Juzgado TeclasSostenidas::ultimaPulsacion_;
quint64 TeclasSostenidas::ordenes_ = 0;

void TeclasSostenidas::OrdenDeTecla()
{
    ++ordenes_;
}

bool TeclasSostenidas::EsRepeticion(const QKeyEvent &evento)
{
    const Juzgado &u = ultimaPulsacion_;
    return evento.isAutoRepeat() || (&evento == u.evento && evento.type() == u.tipo &&
                                     quint64(evento.timestamp()) == u.tiempo && u.repetido);
}

bool TeclasSostenidas::PulsaBoton(const QKeyEvent &evento)
{
    return evento.key() == Qt::Key_Space || evento.key() == Qt::Key_Select;
}

bool TeclasSostenidas::EsDialogo(const QWidget &ventana)
{
    return ventana.isWindow() &&
           (ventana.windowType() == Qt::Dialog || ventana.windowType() == Qt::Sheet || ventana.isModal());
}

bool TeclasSostenidas::eventFilter(QObject *objeto, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::Show:
        if (objeto->isWidgetType() && EsDialogo(*static_cast<QWidget *>(objeto)))
            ++dialogos_;
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto &tecla = *static_cast<QKeyEvent *>(evento);
        if (Retener(tecla)) {
            // Accepted, the shortcut override keeps the key from the
            // window's shortcuts (a button's access key); the press that
            // follows is dropped here too.
            evento->accept();
            return true;
        }
        // A button takes no press from a flagged repeat of Space; an
        // unflagged one is kept from it as well, or it would press the
        // button down again and the release of the next repeat click it.
        if (evento->type() == QEvent::KeyPress && PulsaBoton(tecla) && qobject_cast<QAbstractButton *>(objeto) &&
            EsRepeticion(tecla)) {
            evento->accept();
            return true;
        }
        // Let go on a button it holds down, the key clicks it: a command
        // run by the key (with its repeats unflagged, at the first one).
        if (evento->type() == QEvent::KeyRelease && PulsaBoton(tecla) && !tecla.isAutoRepeat()) {
            if (const auto *boton = qobject_cast<QAbstractButton *>(objeto); boton != nullptr && boton->isDown())
                OrdenDeTecla();
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

bool TeclasSostenidas::Retener(const QKeyEvent &evento)
{
    // The physical key where the window system names it: with Shift
    // pressed in the middle, the repeats of one key may carry another code.
    const quint64 id = evento.nativeScanCode() != 0 ? (quint64(1) << 32) | evento.nativeScanCode()
                                                      : quint64(quint32(evento.key()));
    const quint64 tiempo = evento.timestamp();
    if (&evento == ultimo_.evento && evento.type() == ultimo_.tipo && id == ultimo_.tecla &&
        tiempo == ultimo_.tiempo)
        return ultimo_.retenido;

    Tecla &tecla = teclas_[id];
    bool retenido = false;
    bool repetida = false;
    if (evento.type() == QEvent::KeyRelease) {
        tecla.abajo = false;
        tecla.soltada = tiempo;
    } else if (!evento.isAutoRepeat() && tiempo != 0 && tecla.abajo && tiempo == tecla.pulsada) {
        // The press of its shortcut override, or a press seen again once a
        // window it opened has closed: judged already.
        retenido = tecla.retenida;
        repetida = tecla.repetida;
    } else {
        // Time 0 is an event made by the program itself, whose time says
        // nothing.
        repetida = evento.isAutoRepeat() || (tiempo != 0 && !tecla.abajo && tiempo == tecla.soltada);
        if (!repetida) {
            tecla.nuevaTras = dialogos_;
            tecla.ordenesTras = ordenes_;
            tecla.foco = QApplication::focusWidget();
        }
        retenido = repetida && (tecla.nuevaTras != dialogos_ ||
                                (tecla.ordenesTras != ordenes_ && QApplication::focusWidget() != tecla.foco));
        tecla.abajo = true;
        tecla.pulsada = tiempo;
        tecla.retenida = retenido;
        tecla.repetida = repetida;
    }
    ultimo_ = {&evento, evento.type(), id, tiempo, retenido, repetida};
    if (evento.type() != QEvent::KeyRelease)
        ultimaPulsacion_ = ultimo_;
    return retenido;
}
