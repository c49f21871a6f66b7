#pragma once

#include "cApartado2.h"

#include <QString>

#include <cstdint>

// The rules of one address of section 2 that need no window: what a pick or
// a typed code changes, and what must be there before the page is left.

// The first fault of an address that holds data, in the order the user is
// told about them.
enum class FalloDomicilio {
    Ninguno,
    Via,                    // no street type
    NombreDomicilio,        // no street name
    Provincia,              // no province
    CodigoMunicipio,        // the territory's own province without a municipality code
    NombreMunicipio,        // another province without a municipality name
    CodigoPostalCorto,      // fewer than five characters in the postal-code box
    CodigoPostalProvincia,  // the postal code does not begin with the province
    CodigoPostalCeros,      // the postal code ends in 000
};

// `textoPostal` is the postal code as its box shows it: the length and the
// last three digits are judged on what the user sees.
FalloDomicilio ComprobarDomicilio(const DomicilioApartado2 &d, const QString &textoPostal);

// Inside the territory's own province the municipality is chosen by code
// from the list; elsewhere its name is typed.
bool MunicipioPorCodigo(const DomicilioApartado2 &d);

// A province chosen from the list: the municipality name goes; its code
// stays only when the province is still the territory's own.
void ElegirProvincia(DomicilioApartado2 &d, int32_t codigo, const QString &nombre);
// A typed province code; `nombre` is "" when no province has that code, and
// the address then has no province.  The municipality goes in both cases.
void TeclearProvincia(DomicilioApartado2 &d, int32_t codigo, const QString &nombre);
// A typed municipality code; `nombre` is "" when the territory has no such
// municipality, and the address then has none.
void TeclearMunicipio(DomicilioApartado2 &d, int32_t codigo, const QString &nombre);

// A number read from the digits at the start of a text, blanks before them
// skipped: "" and "ABC" read 0, "12A" reads 12.
int64_t ValorDigitosIniciales(const QString &texto);
