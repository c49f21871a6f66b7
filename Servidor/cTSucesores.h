#pragma once

#include "Intercambio.h"
#include "Variant.h"

#include <cstdint>
#include <string>

namespace svr {

// The successors of the stored declarations (TSucesores).
//
// A successor travels as one row of a two-dimensional array indexed
// (column, row): 0 CSSU, 1 CSDE, 2 DNI, 3 NOMBRE, 4 PORCENPART, 5 CUOTA.
// Rows are numbered from 0 both ways; rows read carry the text "grabado"
// in a seventh column, 6.  The percentage and the quota are whole
// hundredths (12.5 % is 1250): they are stored rounded to a whole number.
//
// Seleccionar and UltimoCSSU read through the shared connection, which the
// caller has opened; the writers open the file smdbname themselves (or join
// the save session open on it) and write all their rows in one transaction.
class cTSucesores {
public:
    static constexpr int kUltimaColumna = comun::kColumnasSucesor - 1;

    // The successors of declaration CSDE in ascending CSSU order as a
    // (0..6, 0..n-1) array; Null when it has none, Empty for a key of 0 or
    // below.
    comun::Variant Seleccionar(int32_t CSDE);

    // Inserts rows 0.. of vBuffer and returns the key given to the last
    // one, 0 when there was none.
    int32_t Insertar(const comun::Variant &vBuffer, const std::string &smdbname);

    // The largest key in the table; 94 when the table is empty.
    int32_t UltimoCSSU();

    // Rewrites every column of the successors whose keys are in column 0 of
    // rows 0..; a key that no successor has raises 3021 and the call writes
    // nothing.  Returns 0.
    int32_t ModificarSucesor(const comun::Variant &vBuffer, const std::string &smdbname);

    // Deletes the successor of key CSSU; nothing for an unknown key.
    void EliminarSucesor(int32_t CSSU, const std::string &smdbname);
};

} // namespace svr
