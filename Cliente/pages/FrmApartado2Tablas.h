#pragma once

// The four address blocks of the section 2 page, shared by its source files.

#include "cApartado2.h"

#include <QString>

#include <cstdint>

class CajaNum;

namespace apartado2 {

struct DefinicionBloque {
    const char *sufijo;                              // ends the name of every control of the block
    const char *codigo;                              // as the model's InicializarApartado2 takes it
    DomicilioApartado2 DatosApartado2::*domicilio;
    QString DatosApartado2::*elMismo;                // none for the fiscal address
    const char *titulo;                              // the block's title label and its text
    int textoTitulo;
    const char *casilla;                             // the same-as-fiscal box; "" none
};

// In the order of the page, which is also the order of the checks.
inline const DefinicionBloque Bloques[] = {
    {"Fis", "FIS", &DatosApartado2::Fis, nullptr, "lblDomicilioFiscal", 795, ""},
    {"Soc", "SOC", &DatosApartado2::Soc, &DatosApartado2::ElMismoSoc, "lblDomSocial", 144, "chkDSocElMismo"},
    {"Act", "ACT", &DatosApartado2::Act, &DatosApartado2::ElMismoAct, "lblDomActividad", 145, "chkDActElMismo"},
    {"Not", "NOT", &DatosApartado2::Not, &DatosApartado2::ElMismoNot, "lblDomNotificaciones", 794, "chkDNotElMismo"},
};
inline constexpr int NumeroBloques = 4;

// The name of a block's control from its prefix: "txtSigDom" and block 1
// give "txtSigDomSoc".
QString NombreCampo(const char *prefijo, int bloque);

// A stored number shown in a numeric box in a format.
void FormatearCajaNumCon(CajaNum *caja, int32_t valor, const QString &formato);

} // namespace apartado2
