#pragma once

#include "Intercambio.h"
#include "TextoFijo.h"
#include "Variant.h"

#include <QString>

#include <span>

// What the Cancel of the section-5 page puts back: every answer and both
// flags.  Every answer is "S" yes, "N" no or " " not answered; the box of
// the paper form follows each one.
struct DatosApartado5 {
    TextoFijo<1> GRANEMPRESA;        // 89 large company
    TextoFijo<1> SOCIEDADES;         // 90 corporate tax return with the territory's treasury
    TextoFijo<1> ADMINISTRACIONES;   // 163 corporate tax to more than one administration
    TextoFijo<1> EXENTASOCI;         // 91 exempt entity
    TextoFijo<1> ART117;             // 164 partially exempt entity
    TextoFijo<1> COOPERATIVA;        // 165 non-profit entity
    TextoFijo<1> CONSOLIDACION;      // 166 tax consolidation regime
    TextoFijo<1> DOMINANTE;          // 167 dominant entity of the group
    TextoFijo<1> SATISRENDTRAB;      // 93 pays income from work
    TextoFijo<1> SATISRENDARREN;     // 94 pays income from renting urban property
    TextoFijo<1> IRPFDIRECTA;        // 98 income tax, normal direct estimation
    TextoFijo<1> IRPFOBJETIVA;       // 99 income tax, modules (older layout only)
    TextoFijo<1> IRPFDIRECTSIMPLIF;  // 100 income tax, simplified direct estimation
    TextoFijo<1> IVA;                // 102 periodic VAT returns with the territory's treasury
    TextoFijo<1> GENERAL;            // 103 VAT general regime
    TextoFijo<1> RECARGO;            // 104 retail trade with equivalence surcharge
    TextoFijo<1> AGENCIASOPERACION;  // 105 travel agencies, operation by operation
    TextoFijo<1> AGENCIASGLOBAL;     // 106 travel agencies, global base (older layout only)
    TextoFijo<1> BIENESUSADOS;       // 107 second-hand goods, art, antiques
    TextoFijo<1> BIENESMARGEN;       // 108 second-hand goods, global margin
    TextoFijo<1> Agric;              // 109 agriculture, livestock and fishing
    TextoFijo<1> SIMPLIF;            // 110 VAT simplified regime
    TextoFijo<1> IVACAJA;            // 172 VAT cash basis
    TextoFijo<1> OPEXSINDCHO;        // 168 exempt operations without the right to deduct
    TextoFijo<1> NORECARGO;          // 112 no VAT: retail trade with surcharge
    TextoFijo<1> NOAGRIC;            // 113 no VAT: agriculture
    TextoFijo<1> NOEXENTAS;          // 114 no VAT: exempt operations only
    TextoFijo<1> NOCONCIERTO;        // 115 no VAT: the Economic Agreement law applies
    bool APARTADO5LLENO = false;     // the section is filled
    bool MODIFAPARTADO5 = false;     // changed on its page since last accepted or cancelled

    using Respuesta = TextoFijo<1> DatosApartado5::*;
    // One answer a slot of the section's exchange array.
    static constexpr int NumeroRespuestas = comun::kRanurasApartado5;
    // The answers in the order of their exchange slots.
    static const std::span<const Respuesta> Respuestas;
};

// Section 5 of the declaration, the tax situation and the periodic returns.
// A marked section keeps only "S" and blank in the store: a "no" goes out as
// a blank and every blank answer comes back as "N".
class cApartado5 : public DatosApartado5 {
public:
    static constexpr int Ranuras = NumeroRespuestas;
    static_assert(Ranuras == comun::kRanurasApartado5);

    // Whether the answers agree with each other (on leaving after changes).
    bool DatosValidos() const;
    void GuardarDatosAuxiliares();
    void RecuperarDatosAuxiliares();
    // Every answer " ", both flags false, and the same in the snapshot.
    void InicializarApartado5();
    void ObtenerDatos(comun::Variant &buffer) const;
    // The filled flag follows the section mark; the modified flag stays.
    void CargarDatos(const comun::Variant &buffer);
    // Whether the section is answered at all and the cash basis may be chosen.
    bool ValidarIntroduccionDatos() const;

    // The user's answer on one question's box ("S" the yes box, "N" the no
    // box): the code, or a blank when the answer already holds it, so that a
    // second click takes the answer back.  The answer on periodic VAT returns
    // also answers "N" to the questions of the group it leaves out: "S" those
    // asked when there are no such returns, "N" those asked when there are,
    // and a blank both groups.
    void Responder(Respuesta respuesta, const QString &codigo);
    // The questions asked with periodic VAT returns, and without them.
    static const std::span<const Respuesta> ConIva;
    static const std::span<const Respuesta> SinIva;

    // From a date of effect of 1 January 2014 the income-tax modules
    // question is no longer asked: it is answered "N".  True when that
    // applies (the page then hides the question).
    bool RetirarPreguntaModulos();

private:
    static QString ConvertirVacioEnNo(const QString &texto);
    static comun::Variant ConvertirNoEnBlanco(const comun::Variant &valor);

    DatosApartado5 copia_;
};

// The one section 5 of the program; tests start afresh with
// `gApartado5() = cApartado5{}`.
cApartado5 &gApartado5();
