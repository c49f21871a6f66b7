#pragma once

#include "RanurasIntercambio.h"
#include "Variant.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

// What the Cancel of the section-7 page puts back: every member, both flags
// included.  Answers are plain texts, "" for no answer; dates are yyyymmdd,
// 0 for none.
struct DatosApartado7 {
    static constexpr int NumeroPaises = 27;

    // Distance sales to member state n (index n - 1; 1 Germany … 24 Sweden,
    // 25 Bulgaria, 26 Croatia, 27 Romania): that state's limit exceeded,
    // "S" or "N", and taxation there, "D" destination or "R" revocation.
    std::array<QString, NumeroPaises> LimSupPais;
    std::array<QString, NumeroPaises> DestRevocPais;

    QString Agric;          // agriculture, livestock and fishing regime: "S"
    QString Exentos;        // exempt operations only: "S"
    QString NoEmpresarios;  // legal person not acting as a business: "S"
    QString MasLimEuros;    // intra-community acquisitions above 10,000 euros: "S", "N"
    QString TributDestino;  // taxation at destination of those acquisitions: "O" option, "R" revocation
    QString SPDLimite;      // telecommunication and electronic services to private persons: limit exceeded, "S", "N"
    QString SPD;            // those services: "D" destination, "R" revocation
    int32_t SPDFecha = 0;   // date of effect of SPD
    QString DVBienesIIEE;   // distance sales of goods under excise duties, taxed at destination: "S"
    QString DVBSupLim;      // distance sales of other goods: limit exceeded, "S", "N"
    QString DV;             // those sales: "D" destination, "R" revocation
    QString DVSSupLim;      // services to private persons from other member states: limit exceeded, "S", "N"
    QString DVSDR;          // those services: "D" destination, "R" revocation
    int32_t DVSFecha = 0;   // date of effect of DVSDR

    bool Modificaciones = false;  // edited on its page since last accepted or cancelled
    bool Lleno = false;           // the section counts as filled
};

// Section 7 of the declaration, the intra-community operations.  The page
// holds every check of the section; this class holds the data, the exchange
// and the snapshot.
class cApartado7 : public DatosApartado7 {
public:
    static constexpr int Ranuras = comun::kRanurasApartado7;

    // The filled flag follows the section mark; the modified flag stays.
    void CargarDatos(const comun::Variant &buffer);
    // Every text "", both dates 0, both flags false, and the same snapshot.
    void InicializarApartado7();
    void ObtenerDatos(comun::Variant &buffer) const;
    // Puts the snapshot back, both flags included.
    void ObtenerDatosTablaAuxiliar();
    // Takes the snapshot.
    void RellenarTablaAuxiliar();

private:
    void InicializarTablaAuxiliar();
    static std::span<const Ranura<DatosApartado7>> ranuras();

    DatosApartado7 copia_;
};

// The one section 7 of the program; tests start afresh with
// `gApartado7() = cApartado7{}`.
cApartado7 &gApartado7();
