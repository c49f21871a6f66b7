/*
 * Answers whether the declaration has unsaved changes by calling one function per modified flag,
 * in table order. The flags cover sections 2 to 7, the participants and the general state.
 */
#include "CambiosDeclaracion.h"

#include "EstadoPrograma.h"
#include "cApartado2.h"
#include "cApartado3.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cApartado6.h"
#include "cApartado7.h"
#include "cParticipes.h"

namespace {

using Bandera = bool (*)();
const Bandera BanderasModificacion[] = {
    [] { return gApartado2().Modificaciones; },
    [] { return gApartado3().Modificaciones; },
    [] { return gApartado4().MODIFAPARTADO4; },
    [] { return gApartado5().MODIFAPARTADO5; },
    [] { return gApartado6().MODIFAPARTADO6; },
    [] { return gApartado7().Modificaciones; },
    [] { return gParticipes()->MODIFPARTICIPES; },
    [] { return gEstado().DeclaracionModificada; },
};

} // namespace

bool DeclaracionConCambiosSinGuardar()
{
    // Returns at the first flag that is set, so the accessors of later parts are not called.
    for (Bandera b : BanderasModificacion) {
        if (b())
            return true;
    }
    return false;
}
