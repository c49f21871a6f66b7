#pragma once

#include "Mensajes.h"
#include "TeclasSostenidas.h"

#include <QMessageBox>

// The message service of the running program: a modal message box over the
// active window, and focus requests served by the control of that name in
// the active window.  While it is installed no key held down answers a box
// or dialog of the program: only a press that begins after it is shown.
class ServicioMensajesQt : public ServicioMensajes {
public:
    RespuestaMensaje mostrar(const Mensaje &mensaje) override;
    void pedirFoco(const QString &control) override;

    // The pieces of the box, kept apart for the tests.
    static QMessageBox::Icon icono(IconoMensaje icono);
    static QMessageBox::StandardButtons botones(BotonesMensaje botones);
    static QMessageBox::StandardButton botonPorDefecto(BotonesMensaje botones);
    static RespuestaMensaje respuesta(int boton);
    // The caption of a button in the user's language: the program's own
    // words, never the toolkit's English ones.
    static QString textoBoton(QMessageBox::StandardButton boton);
    // Gives every standard button of a box its caption in the user's
    // language (for any message box the program opens).
    static void traducirBotones(QMessageBox &caja);
    // Widens a box, where its text would leave it narrower, so that the
    // whole title stands in the title bar beside the window's buttons.
    static void DarSitioTitulo(QMessageBox &caja);

private:
    TeclasSostenidas teclasSostenidas_;
};
