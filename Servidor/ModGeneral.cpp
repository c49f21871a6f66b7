/*
 * Two value helpers for statements: Null becomes the empty text, and the first decimal comma
 * becomes a point.
 */
#include "ModGeneral.h"

namespace svr {

comun::Variant QuitarNulo(const comun::Variant &valor)
{
    return valor.esNulo() ? comun::Variant(std::string()) : valor;
}

std::string ComaAPunto(const std::string &texto)
{
    std::string r = texto;
    if (const auto coma = r.find(','); coma != std::string::npos)
        r[coma] = '.';
    return r;
}

} // namespace svr
