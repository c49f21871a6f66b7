#pragma once

// How many values each array that carries a declaration between the program
// and its data server holds.  Both sides take their sizes from here and check
// their tables against them where the tables are built, so that a slot added
// on one side only stops the build instead of shifting a declaration's
// values by one.  The section arrays are counted from the description of the
// stored declaration, so that a new question changes them by itself.

#include "ColumnasDeclaracion.h"

#include <array>

namespace comun {

// Columns of a declaration row that the program also holds: every slot of
// the section arrays below but the key in slot 0 of the general data.
inline constexpr int kColumnasDeclaracion =
    declaracion::contarColumnas([](const auto &c) { return c.tieneColumna() && c.tienePropiedad(); });

// The section arrays, in the order a load and a save take them.
inline constexpr int kRanurasGenerales = declaracion::ranurasDe(declaracion::Seccion::Generales);
inline constexpr int kRanurasApartado2 = declaracion::ranurasDe(declaracion::Seccion::Apartado2);
inline constexpr int kRanurasApartado3 = declaracion::ranurasDe(declaracion::Seccion::Apartado3);
inline constexpr int kRanurasApartado4 = declaracion::ranurasDe(declaracion::Seccion::Apartado4);
inline constexpr int kRanurasApartado5 = declaracion::ranurasDe(declaracion::Seccion::Apartado5);
inline constexpr int kRanurasApartado6 = declaracion::ranurasDe(declaracion::Seccion::Apartado6);
inline constexpr int kRanurasApartado7 = declaracion::ranurasDe(declaracion::Seccion::Apartado7);
inline constexpr int kRanurasAnexoII = declaracion::ranurasDe(declaracion::Seccion::AnexoII);
// The annex II array of a save carries one more slot, left empty.
inline constexpr int kRanurasAnexoIIGuardar = kRanurasAnexoII + 1;

inline constexpr int kRanurasSecciones = kRanurasGenerales + kRanurasApartado2 + kRanurasApartado3 +
                                         kRanurasApartado4 + kRanurasApartado5 + kRanurasApartado6 +
                                         kRanurasApartado7 + kRanurasAnexoII;
static_assert(kRanurasSecciones - 1 == kColumnasDeclaracion);

// The same arrays as a table, for the code that walks all eight.
struct ArregloIntercambio {
    declaracion::Seccion seccion;
    int ranuras;
};
inline constexpr std::array<ArregloIntercambio, 8> kArreglosIntercambio = {{
    {declaracion::Seccion::Generales, kRanurasGenerales},
    {declaracion::Seccion::Apartado2, kRanurasApartado2},
    {declaracion::Seccion::Apartado3, kRanurasApartado3},
    {declaracion::Seccion::Apartado4, kRanurasApartado4},
    {declaracion::Seccion::Apartado5, kRanurasApartado5},
    {declaracion::Seccion::Apartado6, kRanurasApartado6},
    {declaracion::Seccion::Apartado7, kRanurasApartado7},
    {declaracion::Seccion::AnexoII, kRanurasAnexoII},
}};

static_assert([] {
    int n = 0;
    for (const auto &a : kArreglosIntercambio)
        n += a.ranuras;
    return n;
}() == kRanurasSecciones);

// A participant row (columns 0 to 19); the program sends one more, empty.
inline constexpr int kColumnasParticipe = 20;
inline constexpr int kColumnasParticipeEnviadas = kColumnasParticipe + 1;

// A successor row as stored (columns 0 to 5); the rows the server reads back
// carry "grabado" in a seventh.
inline constexpr int kColumnasSucesor = 6;
inline constexpr int kColumnasSucesorLeidas = kColumnasSucesor + 1;

// A row of the declaration list: the key and seven columns.
inline constexpr int kColumnasLista = 8;

} // namespace comun
