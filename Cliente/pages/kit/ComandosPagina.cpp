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
    if (f.textoCompuesto.isEmpty())
        MostrarMensaje(f.texto, f.titulo, f.icono, BotonesMensaje::Aceptar);
    else
        MostrarMensajeTexto(f.textoCompuesto, f.titulo, f.icono, BotonesMensaje::Aceptar);
    MODGENERAL::IndicarOcupado(false);
    if (f.foco)
        PedirFoco(f.foco->objectName());
    return false;
}

} // namespace kit
