#pragma once

#include "Variant.h"

#include <string>
#include <string_view>
#include <vector>

namespace svr {

// A list statement and the values for its "?" in order.  The search
// services run both together, so that nothing the user typed ever becomes
// part of the SQL text.
struct SentenciaBusqueda {
    std::string sql;
    std::vector<comun::Variant> parametros;
};

namespace busqueda {

// The text of a search criterion; Null and Empty count as the empty text.
std::string textoCriterio(const comun::Variant &criterio);

// Appends " And <columna> LIKE ? ESCAPE '\'" matching every value that
// begins with texto, each character of it taken literally; nothing when
// texto is empty.
void anadirPrefijo(SentenciaBusqueda &s, std::string_view columna, const std::string &texto);

// Appends " Order by <columna> <dirección>".  The direction is "ASC" or
// "DESC" in any letter case, or empty for the engine's default; anything
// else is refused with error 5, as it would otherwise become SQL text.  A
// text column is sorted in the program's Spanish order (Ñ after N, accents
// and case set aside), which no index of the file holds.
void anadirOrden(SentenciaBusqueda &s, std::string_view columna, const std::string &tipoOrden,
                 const char *fuente, bool columnaTexto = false);

// The number a criterion begins with: leading blanks skipped, reading
// stopped at the first character that cannot belong to the number, 0 when
// the text does not begin with one ("0045" gives 45, "A12" gives 0).  A
// Null criterion raises error 94.
double valorInicial(const comun::Variant &criterio);

} // namespace busqueda

} // namespace svr
