#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace svr {

// How a row-image property holds its value. The percentage of annex II is
// exchanged as text but kept, and stored, as a 16-bit whole number.
enum class TipoColumna : std::uint8_t {
    Texto,
    Entero16,
    Entero32,
    TextoSobreEntero16
};

// What the single-row read does with the column.
enum class Lectura : std::uint8_t {
    No,             // never read (elmismo, the street codes, the properties without column)
    Si,             // read; a Null stops the read with the invalid-use-of-Null error
    NuloComoVacio   // read; a Null gives the empty text
};

// The exchange array through which the property travels to the main program.
enum class Seccion : std::uint8_t {
    Ninguna,
    Generales,
    Apartado2,
    Apartado3,
    Apartado4,
    Apartado5,
    Apartado6,
    Apartado7,
    AnexoII
};

// The statements that store a new declaration: the insertion and the three
// updates that complete it on the new key.
enum class SentenciaAlta : std::uint8_t {
    Ninguna,
    Insercion,
    CompletarApartado4,     // LLEVANZA4, EXPFAC4, RENREG4
    CompletarApartado7,
    CompletarNotificacion   // notification address
};

// The four updates that rewrite a stored declaration.
enum class SentenciaReescritura : std::uint8_t {
    Ninguna,
    Generales,      // general data, the four addresses, section 3
    Apartados456,
    Apartado7,
    AnexoII
};

// One column of TDeclaraciones and the row-image property that mirrors it.
// The table also holds the four street-code columns, which no property
// mirrors (propiedad == nullptr), and the four properties dat_DNIAct3,
// dat_NombreAct3, dat_DNISoc3 and dat_NombreSoc3, which no column backs
// (columna == nullptr). The order of the table is the order of the columns
// in Tablas/DTavrinMod.sql.
struct ColumnaDeclaracion {
    const char *columna;        // spelled as the database has it; the upgrade compares names exactly
    const char *propiedad;      // "dat_" and the column's name, with a few historical exceptions
    TipoColumna tipo;
    std::uint8_t tamano;        // largest number of characters of a text column, 0 when not fixed
    Seccion seccion;
    std::int8_t hueco;          // slot in the section's exchange array, -1 for none
    Lectura lectura;
    SentenciaAlta alta;
    std::uint8_t ordenAlta;     // 1-based place in that statement's column list
    SentenciaReescritura reescritura;
    std::uint8_t ordenReescritura;
    std::uint8_t ordenLista;    // 1-based place after CSDE in the declaration list, 0 when not listed

    constexpr bool tieneColumna() const { return columna != nullptr; }
    constexpr bool tienePropiedad() const { return propiedad != nullptr; }
};

// Name of the generated key column; it is in no statement's column list.
inline constexpr std::string_view kColumnaClave = "CSDE";

// Every entry, in table order.
std::span<const ColumnaDeclaracion> columnasDeclaracion();

// The columns of one statement, in the order the statement lists them.
const std::vector<const ColumnaDeclaracion *> &columnasDe(SentenciaAlta sentencia);
const std::vector<const ColumnaDeclaracion *> &columnasDe(SentenciaReescritura sentencia);

// The columns the single-row read fills, in table order.
const std::vector<const ColumnaDeclaracion *> &columnasLectura();

// The columns of the declaration list, CSDE first, in the order the list
// service reads them by position.
const std::vector<std::string_view> &columnasLista();

// The entry of a column, its name compared without regard to case; nullptr
// when TDeclaraciones has no such data column (CSDE included).
const ColumnaDeclaracion *buscarColumna(std::string_view nombre);

// The entry of a property, its name compared exactly; nullptr when unknown.
const ColumnaDeclaracion *buscarPropiedad(std::string_view propiedad);

} // namespace svr
