#pragma once

// The rules that the general-data page applies each time it shows the
// general data: which boxes a type, reason or motive opens, what it empties,
// and the date of effect that picks the layout of the section pages.  The
// page only applies what these functions answer.

#include <QString>

#include <cstdint>
#include <optional>

class cDatosGenerales;

// When a section or annex box may be clicked, by the type of declaration.
enum class Habilitacion {
    SinCambio,        // its enabled state is never touched
    InicioModif,      // "I" or "M"
    ConTipoNoCese,    // a type other than "C"
    ModifCese,        // "M" or "C"
    Nunca,
    ConTipo,          // any type
    AnexoINoObligado, // annex I not compulsory
    Cese,             // "C"
};

// Whether a box with that rule may be clicked under the type (Causa1); no
// answer for a box whose state is never touched.
std::optional<bool> CasillaApartadoHabilitada(Habilitacion regla, const QString &tipo, bool anexoIObligado);

// The date of effect: the modification date for a modification, the
// cessation date for a cessation, the start date otherwise.
int32_t FechaDeVigor(const QString &tipo, int32_t fechaModificacion, int32_t fechaCese, int32_t fechaInicio);

// Which boxes of the general data are open after the rules were applied.
struct PresentacionDatosGenerales {
    bool dniAnterior = false;        // only motives 10 and 30 change the tax id
    bool nombreAnterior = false;     // any motive of change
    bool fechaModificacion = false;  // a modification
    bool fechaConstitucion = false;  // a request by start of activity (reason "A")
    bool fechaInscripcion = false;   // a final card (reason "E")
    bool representante = false;      // false: the declarant signs himself
    bool anexoIObligado = false;     // annex I compulsory: its box is locked
};

// Empties what the type, reason and motive no longer allow (previous tax id
// and name, the dates of the other types and reasons), sets the date of
// effect, and answers which boxes are open.  The other sections give the
// cessation cause and date and the start date.
PresentacionDatosGenerales AplicarReglasDatosGenerales(cDatosGenerales &datos, int16_t causaCese,
                                                       int32_t fechaCese, int32_t fechaInicio);
