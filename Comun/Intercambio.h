#pragma once

// How many values each array that carries a declaration between the program
// and its data server holds.  Both sides take their sizes from here and check
// their tables against them where the tables are built, so that a slot added
// on one side only stops the build instead of shifting a declaration's
// values by one.

namespace comun {

// Columns of a declaration row that the program also holds: every slot of
// the section arrays below but the key in slot 0 of the general data.
inline constexpr int kColumnasDeclaracion = 223;

// The section arrays, in the order a load and a save take them.
inline constexpr int kRanurasGenerales = 18;
inline constexpr int kRanurasApartado2 = 47;
inline constexpr int kRanurasApartado3 = 23;
inline constexpr int kRanurasApartado4 = 17;
inline constexpr int kRanurasApartado5 = 28;
inline constexpr int kRanurasApartado6 = 4;
inline constexpr int kRanurasApartado7 = 68;
inline constexpr int kRanurasAnexoII = 19;
// The annex II array of a save carries one more slot, left empty.
inline constexpr int kRanurasAnexoIIGuardar = kRanurasAnexoII + 1;

inline constexpr int kRanurasSecciones = kRanurasGenerales + kRanurasApartado2 + kRanurasApartado3 +
                                         kRanurasApartado4 + kRanurasApartado5 + kRanurasApartado6 +
                                         kRanurasApartado7 + kRanurasAnexoII;
static_assert(kRanurasSecciones - 1 == kColumnasDeclaracion);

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
