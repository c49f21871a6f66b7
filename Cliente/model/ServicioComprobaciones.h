#pragma once

#include "Mensajes.h"

#include <QString>

// What the checks of the sections ask of the rest of the program beside the
// message service: ending the busy state of the page that asked for the
// check, and the outside tax-id check.  The program installs the service that
// drives its main window; tests install one of their own.
class ServicioComprobaciones {
public:
    virtual ~ServicioComprobaciones() = default;
    // The busy state of the main window (hourglass, input blocked).
    virtual void IndicarOcupado(bool ocupado) = 0;
    // The tax id as typed, checked by the common component.
    virtual bool ValidaNifCif(const QString &nif) = 0;

    // The installed service; by default one that leaves the busy state alone
    // and asks QuelvarComunLib.cMiscelaneos.
    static ServicioComprobaciones &actual();
    // Installs a service (not owned); null restores the default.
    static void instalar(ServicioComprobaciones *servicio);
};

// A message box whose prompt is a text of the table and whose title was put
// together by the caller (a fixed prefix such as "Ap4- " before a table text).
RespuestaMensaje MostrarMensajeTitulo(int numeroTexto, const QString &titulo,
                                      IconoMensaje icono = IconoMensaje::Informacion,
                                      BotonesMensaje botones = BotonesMensaje::Aceptar);
