#pragma once

#include "Mensajes.h"

#include <QMessageBox>

// The message service of the running program: a modal message box over the
// active window, and focus requests served by the control of that name in
// the active window.
class ServicioMensajesQt : public ServicioMensajes {
public:
    RespuestaMensaje mostrar(const Mensaje &mensaje) override;
    void pedirFoco(const QString &control) override;

    // The pieces of the box, kept apart for the tests.
    static QMessageBox::Icon icono(IconoMensaje icono);
    static QMessageBox::StandardButtons botones(BotonesMensaje botones);
    static QMessageBox::StandardButton botonPorDefecto(BotonesMensaje botones);
    static RespuestaMensaje respuesta(int boton);
};
