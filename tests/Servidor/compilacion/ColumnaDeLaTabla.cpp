// Built by the tests with -DCOLUMNA=name, never linked: a column the table
// has compiles, and a name it does not have must stop the build and say why.
#include "ColumnasDeclaracion.h"

#define TEXTO(x) TEXTO_(x)
#define TEXTO_(x) #x

[[maybe_unused]] constexpr std::size_t kIndice = comun::declaracion::indiceColumna(TEXTO(COLUMNA));
