#pragma once

#include "RanurasIntercambio.h"
#include "Variant.h"

#include <QString>

#include <cstdint>

// The general data of the open declaration: the declarant, the type of
// declaration, the dates, the representative and the nine marks that say
// which sections and annexes the declaration contains.  It also keeps the
// date of effect, which picks the layout of the later pages, and the two
// counters.  Dates are yyyymmdd, 0 for none.
class cDatosGenerales {
public:
    static constexpr int Ranuras = comun::kRanurasGenerales;

    QString DNI;
    QString NOMBRE;
    QString NumeroArchivo;
    int32_t FECHADECLARACION = 0;
    int32_t FechaConstitucion = 0;
    int32_t FechaInscripcion = 0;
    QString Causa1;            // "P", "I", "M" or "C"
    QString Causa2;            // "A" to "F", or empty
    QString DNIAnterior;
    QString NombreAnterior;
    int16_t MotivoCambio = 0;
    // Section marks: "X" when the part is in the declaration.
    QString Apartado2;
    QString Apartado3;
    QString Apartado4;
    QString Apartado5;
    QString Apartado6;
    QString Apartado7;
    QString AnexoI;
    QString AnexoII;
    QString AnexoIII;
    QString DNIRepresentante;
    QString NombreRepresentante;
    QString FirmaEnCalidadDe;
    QString ElMismo;           // "X" when the declarant signs for himself

    // Never stored: moved by the modification date, the cessation date and
    // the start date of the activity, and set by the general-data page.
    int32_t FECHAVIGOR = 0;
    int16_t NumParti = 0;
    int16_t NumSuc = 0;

    // Writing the modification date also moves the date of effect.
    int32_t FechaModificacion() const { return fechaModificacion_; }
    void setFechaModificacion(int32_t fecha);

    // The nine marks in the order of the stored marks text.
    static constexpr int NumeroMarcas = 9;
    static QString cDatosGenerales::*const Marcas[NumeroMarcas];
    // The nine marks joined, one character each.
    QString TextoMarcas() const;
    // Each mark from its position; a mark beyond the end of the text is empty.
    void FijarMarcas(const QString &texto);

    // Fills the members from the 18-slot array and keeps the participant count.
    void CargarDatos(const comun::Variant &buffer, int16_t numParti);
    // Writes slots 0 to 17; slot 0 is the key of the open declaration.
    void ObtenerDatos(comun::Variant &buffer) const;
    // Empties every member but the date of effect and the two counters.
    void InicializarDatosGenerales();
    // No participants: the counts and the sum of percentages back to 0.
    void IniciarVarGen();

private:
    int32_t fechaModificacion_ = 0;

    static std::span<const Ranura<cDatosGenerales>> ranuras();
};

cDatosGenerales &gDatosGenerales();
