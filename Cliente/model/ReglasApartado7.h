#pragma once

#include "cApartado7.h"

#include <vector>

// The rules of section 7 that need no window: what the section must hold
// before it is left.
namespace apartado7 {

// Which title a failed rule shows.
enum class TituloRegla {
    DatosNoValidos,    // text 125
    Validacion,        // text 75
    Apartado,          // "Ap7- " and text 83
};

struct ReglaIncumplida {
    int texto;
    TituloRegla titulo;
};

// Every rule the section breaks, in the order the user hears of them: an
// empty section; the option for taxation at destination revoked while the
// acquisitions exceeded 10,000 euros; then the limit, destination and date
// of effect of the services from and of other member states, which must
// agree.  Empty when the section may be left.
std::vector<ReglaIncumplida> ComprobarApartado7(const DatosApartado7 &d);

} // namespace apartado7
