#pragma once

#include "RanurasIntercambio.h"
#include "TextoFijo.h"
#include "Variant.h"

#include <QString>

#include <cstdint>
#include <span>

// What the Cancel of the section-6 page puts back.  Dates are yyyymmdd, 0 for
// none.
struct DatosApartado6 {
    TextoFijo<20> DESCRIPCIONCAUSA;  // the cause's text, or the free text of cause 99
    int16_t CAUSA = 0;               // code of the cessation cause; 0 none, 99 other causes
    int32_t FechaInscripcion = 0;    // inscription of the cessation in the registry
    bool Lleno = false;              // the section is filled and was validated

protected:
    int32_t fechaCese_ = 0;
};

// Section 6 of the declaration, the cessation of the activity.  The
// cessation date is the date of effect of a cessation declaration: writing it
// moves cDatosGenerales::FECHAVIGOR with it.
class cApartado6 : public DatosApartado6 {
public:
    static constexpr int Ranuras = comun::kRanurasApartado6;

    // Changed on its page since the last snapshot.
    bool MODIFAPARTADO6 = false;
    // The free text typed for other causes; no reset clears it.
    QString OTRASCAUSAS;

    int32_t FECHACESE() const { return fechaCese_; }
    // Also sets the date of effect of the declaration.
    void setFECHACESE(int32_t fecha);

    void InicializarApartado6();
    // Every member to its initial value (the date of effect to 0 with the
    // cessation date), both flags false, then the snapshot.
    void LIMPIARDATOS();

    // Loading leaves the date of effect alone; the filled flag follows the
    // section mark; the snapshot is taken.
    void CargarDatos(const comun::Variant &buffer);
    void ObtenerDatos(comun::Variant &buffer) const;

    void GuardarDatosAuxiliares();
    // Puts the snapshot back without moving the date of effect.
    void RecuperarDatosAuxiliares();

    // The description of the cause, trimmed to the left of its 20 characters.
    bool ValidarIntroduccionDatos();
    // The whole section: cessation date, description and inscription date.
    bool Validaciones();

private:
    static std::span<const Ranura<DatosApartado6>> ranuras();

    DatosApartado6 copia_;
};

// The one section 6 of the program; tests start afresh with
// `gApartado6() = cApartado6{}`.
cApartado6 &gApartado6();
