#pragma once

#include "RanurasIntercambio.h"
#include "Variant.h"

#include <QString>

#include <cstdint>

// One postal address of the declarant.
struct DomicilioApartado2 {
    QString SiglasDomicilio;        // street-type code
    QString DescripcionSiglas;      // looked up on every load, not stored
    QString NombreDomicilio;
    int32_t Numero = 0;
    QString Letra;
    QString Escalera;
    QString Piso;
    QString Mano;
    int32_t CodigoProvincia = 0;    // from the postal code on load, not stored
    QString NombreProvincia;        // looked up on every load, not stored
    int32_t CodigoPostal = 0;       // 01001 is held as 1001
    int32_t CodigoMunicipio = 0;
    // Typed outside the territory's own province; inside it the name comes
    // from the municipality code and is never stored.
    QString NombreMunicipio;
    int32_t Telefono = 0;

    bool operator==(const DomicilioApartado2 &) const = default;
};

// Everything section 2 holds, and what its snapshot copies.
struct DatosApartado2 {
    DomicilioApartado2 Fis;   // fiscal address
    DomicilioApartado2 Act;   // address of the activity
    QString ElMismoAct;       // "X": the same as the fiscal address
    DomicilioApartado2 Soc;   // registered office
    QString ElMismoSoc;
    DomicilioApartado2 Not;   // address for notifications
    QString ElMismoNot;
    bool Lleno = false;
    bool Modificaciones = false;

    bool operator==(const DatosApartado2 &) const = default;
};

// Section 2: the four addresses of the declarant.  The model checks nothing;
// the page does.
class cApartado2 : public DatosApartado2 {
public:
    static constexpr int Ranuras = comun::kRanurasApartado2;
    // The province whose municipalities the lookup database names.
    static constexpr int32_t ProvinciaPropia = 20;

    // "TODOS" resets the whole section, flags and snapshot included; "FIS",
    // "ACT", "SOC" or "NOT" empties one block and flips its same-as-fiscal
    // flag.  Any other text, lower case included, changes nothing.
    void InicializarApartado2(const QString &strCuales);
    void InicializarTablaAuxiliar(const QString &strCuales);
    void CargarDatos(const comun::Variant &Buffer);
    void ObtenerDatos(comun::Variant &Buffer) const;
    // Puts the snapshot back, Lleno and Modificaciones included.
    void ObtenerDatosTablaAuxiliar();
    void RellenarTablaAuxiliar();

    const DatosApartado2 &TablaAuxiliar() const { return tablaAuxiliar_; }

    // The slots of one block, counted from the block's first slot.
    static std::span<const Ranura<DomicilioApartado2>> RanurasDomicilio();

private:
    DatosApartado2 tablaAuxiliar_;
};

cApartado2 &gApartado2();
