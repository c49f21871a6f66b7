#pragma once

#include "Variant.h"

#include <string>

namespace svr {

// The empty text for Null, any other value unchanged.
comun::Variant QuitarNulo(const comun::Variant &valor);

// The text with its first comma turned into a point (a Spanish decimal
// written for a statement); the rest of the text as it is.
std::string ComaAPunto(const std::string &texto);

} // namespace svr
