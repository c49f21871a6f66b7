#pragma once

#include "FrmDatosParticipe.h"
#include "cParticipes.h"

// The tables the participant page's files share.
namespace datosparticipe {

// One regime: its pair of boxes, the member they show, the first box's
// code (the second's is "R") and the arrows the boxes show while focused.
struct ParRegimen {
    CasillaFoco *FrmDatosParticipe::*primera;
    CasillaFoco *FrmDatosParticipe::*segunda;
    TextoFijo<1> DatosParticipe::*miembro;
    const char *codigo;
    int marcador1;
    int marcador2;
};
extern const ParRegimen Regimenes[4];

} // namespace datosparticipe
