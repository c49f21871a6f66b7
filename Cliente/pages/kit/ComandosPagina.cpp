/*
 * Runs page handlers so that a std::exception thrown inside them ends the busy state and is shown
 * as an error. It also turns a failed check into a message, an optional page step and a focus
 * request, in that order.
 */
#include "ComandosPagina.h"

#include "ModGeneralVentanas.h"
#include "Ocupado.h"

#include <exception>

namespace kit {

void Ejecutar(const std::function<void()> &manejador, bool ocupado)
{
    std::optional<Ocupado> estado;
    if (ocupado)
        estado.emplace();
    try {
        manejador();
    } catch (const std::exception &e) {
        // The message box must take input: leave the busy state first.
        estado.reset();
        MODGENERAL::IndicarOcupado(false);
        MODGENERAL::InformarError(e);
    }
}

bool Aprobar(const Comprobacion &resultado)
{
    if (!resultado)
        return true;
    const Fallo &f = *resultado;
    // An assembled text or title replaces the table entry, and its message number is passed as 0.
    const bool textoDeTabla = f.textoCompuesto.isEmpty();
    const bool tituloDeTabla = f.tituloCompuesto.isEmpty();
    ServicioMensajes::actual().mostrar(Mensaje{textoDeTabla ? f.texto : 0, tituloDeTabla ? f.titulo : 0,
                                               textoDeTabla ? TextoIdioma(f.texto) : f.textoCompuesto,
                                               tituloDeTabla ? TextoIdioma(f.titulo) : f.tituloCompuesto, f.icono,
                                               BotonesMensaje::Aceptar});
    MODGENERAL::IndicarOcupado(false);
    if (f.antesDelFoco)
        f.antesDelFoco();
    if (f.foco)
        PedirFoco(f.foco->objectName());
    return false;
}

} // namespace kit
