/*
 * Puts the participant list and the general variables back to their starting state, then sets
 * every participant's mode to "E".
 */
#include "ParticipesDatGen.h"

#include "cDatosGenerales.h"
#include "cParLista.h"
#include "cParticipes.h"

namespace ParticipesDatGen {

void MarcarParticipesBorrados()
{
    gParLista().Inicializar();
    gDatosGenerales().IniciarVarGen();
    for (const auto &participe : ColParticipes())
        participe->Modo = "E";
}

} // namespace ParticipesDatGen
