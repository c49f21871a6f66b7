#pragma once

#include "RanurasIntercambio.h"
#include "Variant.h"

#include <QString>

#include <cstdint>

// Everything annex II holds, and what its snapshot copies.
struct DatosAnexoII {
    QString DireccionDom;               // domicile abroad of the non-resident
    QString PoblacionDom;
    QString Nacionalidad;
    QString FormaJuridica;
    QString TerritorioHistorico;        // "S", "N" or ""
    QString ModalidadEstablecimiento;   // "A", "B", "C" or ""
    QString OtrosEstablecimientos;      // "S" or ""
    QString NIFRepresentante;
    QString NombreRepresentante;
    QString NacionalidadRepresentante;
    QString DomicilioRepresentante;
    int32_t CodigoMunicipio = 0;
    QString NombreMunicipio;
    int32_t CodigoProvincia = 0;
    QString NombreProvincia;            // looked up on every load, not stored
    QString Obligado;                   // "S", "N" or ""
    QString Establecimientos;           // "S", "N" or ""
    QString Aplicacion;                 // "S" or ""
    QString OpcionApl;                  // "O" option, "R" revocation, ""
    int16_t PORCENTAJE = 0;             // provisional pro rata percentage
    bool Lleno = false;
    bool Modificaciones = false;

    bool operator==(const DatosAnexoII &) const = default;
};

// Annex II: taxpayers not resident in Spanish territory and other VAT
// situations.  The annex II page checks the input itself.
class cAnexoII : public DatosAnexoII {
public:
    static constexpr int Ranuras = comun::kRanurasAnexoII;
    // The array sent on saving carries one more slot, left empty.
    static constexpr int RanurasGuardar = comun::kRanurasAnexoIIGuardar;

    void InicializarAnexoII();
    void CargarDatos(const comun::Variant &Buffer);
    // Writes slots 0 to 18.
    void ObtenerDatos(comun::Variant &Buffer) const;
    void RellenarTablaAuxiliar();
    // Puts the snapshot back, Lleno and Modificaciones included.
    void ObtenerDatosTablaAuxiliar();

    const DatosAnexoII &TablaAuxiliar() const { return tablaAuxiliar_; }

private:
    static std::span<const Ranura<DatosAnexoII>> ranuras();

    DatosAnexoII tablaAuxiliar_;
};

cAnexoII &gAnexoII();
