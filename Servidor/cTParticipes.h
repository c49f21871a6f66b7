#pragma once

#include "Intercambio.h"
#include "SentenciaBusqueda.h"
#include "Variant.h"

#include <cstdint>
#include <string>

namespace svr {

// The participants of the stored declarations (TParticipes) and the scratch
// copy the participant list searches (TparticipesAux).
//
// A participant travels as one row of a two-dimensional array indexed
// (column, row) with the twenty columns of the tables in order: 0 CSPA,
// 1 CSDE, 2 DNI, 3 nombre, 4 SiglasDom, 5 NombreVia, 6 Numero, 7 letra,
// 8 Escalera, 9 Piso, 10 Mano, 11 Telefono, 12 CodPostal, 13 CodMun,
// 14 NombMun, 15 PORCENPART, 16 EDIRPF, 17 EOIRPF, 18 SimplifIVA, 19 Agric.
// Rows read are numbered from 0; rows written are taken from row 1 to the
// last, row 0 and any column past 19 being ignored.
//
// Seleccionar reads through the shared connection, which the caller has
// opened; the writers open the file smdbname themselves (or join the save
// session open on it) and write all their rows in one transaction: all of
// them are stored, or none.
class cTParticipes {
public:
    static constexpr int kUltimaColumna = comun::kColumnasParticipe - 1;

    // The participants of declaration CSDE in ascending CSPA order, as a
    // (0..19, 0..n-1) array in vBufferParticipes, and n in iNumParti.
    // False, with iNumParti 0 and the buffer untouched, for a key of 0 or
    // below or a declaration without participants.
    bool Seleccionar(int32_t CSDE, comun::Variant &vBufferParticipes, int32_t &iNumParti);

    // Search statements over TParticipes, and over the scratch rows of
    // declaration lCSDE: indexes 1 and 2 of arrayValores are tax-id and
    // name prefixes; iorder 1 sorts by DNI, 2 by NOMBRE, any other by CSPA.
    static SentenciaBusqueda SQLBusqueda(const comun::Variant &arrayValores, int16_t iorder,
                                         const std::string &TipoOrden);
    static SentenciaBusqueda SQLBusquedaAux(const comun::Variant &arrayValores, int16_t iorder,
                                            const std::string &TipoOrden, int32_t lCSDE);

    // The statement that copies one participant, key included, into the
    // scratch table; its values are valoresFila(vBuffer, fila, 0).
    static const std::string &SQLInsertarAux();

    // Inserts rows 1.. of vBuffer (the key of each is generated) and returns
    // the key of the last one inserted, 0 when there was none.
    int32_t Insertar(const comun::Variant &vBuffer, const std::string &smdbname);
    // Rewrites every column of the participants whose keys are in column 0
    // of rows 1..; a key that no participant has raises 3021 and the call
    // writes nothing.  Returns 0.
    int32_t ModificarParticipe(const comun::Variant &vBuffer, const std::string &smdbname);
    // Delete the participant of key CSPA; nothing for an unknown key.
    void EliminarParticipes(int32_t CSPA, const std::string &smdbname);
    void EliminarParticipe(int32_t CSPA, const std::string &smdbname);

    // The values of row fila of a write buffer in the kinds the table holds,
    // columns desde to 19: whole numbers for 0, 1, 6, 11, 12 and 13, the
    // percentage of 15 as a number (a comma taken as the decimal point),
    // texts for the others.  Error 94 for a Null cell, 13 for a number
    // column whose cell is not a number.
    static std::vector<comun::Variant> valoresFila(const comun::Variant &vBuffer, int fila, int desde);
};

} // namespace svr
