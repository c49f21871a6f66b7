#pragma once

#include "RanurasIntercambio.h"
#include "TextoFijo.h"
#include "Variant.h"

#include <QString>

#include <cstdint>

// Everything section 3 holds, and what its snapshot copies.
struct DatosApartado3 {
    QString ResidenteArvendia;          // "S", "N" or "" not answered
    int32_t PorcenDeduccion = 0;        // 0 to 100
    QString ActivEcon;                  // heading code; "9999999" no heading
    QString ListaEpigrafe;              // looked up, or typed with no heading
    int16_t CodigoFormaJuridica = 0;    // 90: another legal form
    QString DescripcionFormaJuridica;   // looked up, or typed for code 90
    QString Anagrama;
    int32_t FechaCierre = 0;            // month × 100 + day; 0 none
    QString SocPat;                     // "X" dormant company
    TextoFijo<1> IdiomaPref;            // "C", "E" or " "
    TextoFijo<1> MedioPref;             // "P", "E" or " "
    TextoFijo<1> Correo;                // "A" registration, "B" removal, " "
    QString DirCorreo;
    TextoFijo<1> Fax;
    int32_t numFax = 0;
    TextoFijo<1> Movil;
    int32_t numMovil = 0;
    TextoFijo<1> Fijo;
    int32_t numFijo = 0;
    TextoFijo<1> Consentimiento;        // "S" or " "
    TextoFijo<1> Revocacion;            // "S" or " "
    QString ActVenMov;                  // "X" reseller of mobile devices
    bool Lleno = false;
    bool Modificaciones = false;

    bool operator==(const DatosApartado3 &) const = default;

protected:
    int32_t fechaInicio_ = 0;           // yyyymmdd; 0 none
};

// Section 3: census data.  The model checks nothing; the one rule it
// carries is the date of effect that the start date sets.
class cApartado3 : public DatosApartado3 {
public:
    static constexpr int Ranuras = comun::kRanurasApartado3;
    static inline const QString SinEpigrafe = QStringLiteral("9999999");
    static constexpr int16_t OtraFormaJuridica = 90;

    int32_t FechaInicio() const { return fechaInicio_; }
    // Also moves the date of effect, except on a modification, whose date of
    // effect is the modification date.
    void setFechaInicio(int32_t fecha);

    void InicializarApartado3();
    void InicializarTablaAuxiliar();
    void CargarDatos(const comun::Variant &Buffer);
    void ObtenerDatos(comun::Variant &Buffer) const;
    // Puts the snapshot back, Lleno and Modificaciones included.
    void ObtenerDatosTablaAuxiliar();
    void RellenarTablaAuxiliar();

    const DatosApartado3 &TablaAuxiliar() const { return tablaAuxiliar_; }

private:
    static std::span<const Ranura<DatosApartado3>> ranuras();

    DatosApartado3 tablaAuxiliar_;
};

cApartado3 &gApartado3();
