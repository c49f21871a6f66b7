#pragma once

#include "Intercambio.h"
#include "Objeto.h"
#include "Variant.h"

#include <cstdint>
#include <string>
#include <vector>

// A new declaration saved through the data server on the store at ruta, as
// another copy of the program saves one: its name in the first slots of the
// general data, a date, every other slot empty (the empty text, or 0 in a
// number slot).  Its key.  With a key, the stored declaration of that key
// is rewritten so.
inline int32_t GuardarDeclaracionMinima(const std::string &ruta, const char *nombre, int32_t clave = 0)
{
    static const int ranuras[] = {comun::kRanurasGenerales, comun::kRanurasApartado2, comun::kRanurasApartado3,
                                  comun::kRanurasApartado4, comun::kRanurasApartado5, comun::kRanurasApartado6,
                                  comun::kRanurasApartado7, comun::kRanurasAnexoII};
    using comun::Variant;
    std::vector<Variant> a;
    for (int n : ranuras)
        a.push_back(Variant::arreglo(0, n - 1));
    a[0](0) = Variant(clave);
    for (int r : {1, 2, 3})
        a[0](r) = Variant(nombre);
    a[0](4) = Variant(int32_t(20240131));
    a[7](18) = Variant(int16_t(0));
    Variant anexo;
    auto servidor = comun::CrearObjeto("SvrDTavrin.cDeclaracionesSvr");
    servidor->asignar("mdbname", Variant(ruta));
    return servidor->llamar("GuardarDeclaracion", {&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &anexo, &a[7]})
        .aLargo();
}
