#pragma once

#include "ColumnasDeclaracion.h"
#include "SentenciaBusqueda.h"
#include "Variant.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace svr {

using namespace comun::declaracion;

// The image of one row of TDeclaraciones: the key and one property per
// entry of the column table (ColumnasDeclaracion.h), held in one array in
// the table's order.  Texts are held as texts, numbers as 32-bit or 16-bit
// integers; dat_PorcentajeAII is handed over as text and held as a 16-bit
// integer.
//
// Seleccionar, UltimoCSDE, Insertar and Modificar run on the shared
// connection (gConexionDAO), which the caller has opened on the
// declarations database; EliminarDeclaracion opens the file it is given.
class cTDeclaraciones {
public:
    cTDeclaraciones();

    // ---- Row image -------------------------------------------------------

    int32_t key_csde() const { return key_csde_; }
    void setKey_csde(int32_t clave) { key_csde_ = clave; }

    // The value of a property by its name ("dat_DNI", "dat_SoNf4", …):
    // a text, a 32-bit or a 16-bit integer; dat_PorcentajeAII as the text
    // of its digits.  Error 438 for a name the image does not have.
    comun::Variant valor(std::string_view propiedad) const;
    // Stores a value converted to the property's kind: error 13 when it
    // does not convert, 6 when it does not fit, 94 for Null.  On error the
    // property keeps its previous value.
    void fijar(std::string_view propiedad, const comun::Variant &valor);

    // The same through an entry of the column table, for the services that
    // walk the table.
    comun::Variant valor(const ColumnaDeclaracion &c) const;
    void fijar(const ColumnaDeclaracion &c, const comun::Variant &valor);

    // Typed shortcuts; error 13 when the property is of another kind.
    std::string texto(std::string_view propiedad) const;
    int32_t largo(std::string_view propiedad) const;
    int16_t entero(std::string_view propiedad) const;

    // dat_PorcentajeAII: the stored whole number as text; writing a text
    // that is not a whole number raises 13, one out of the 16-bit range 6.
    std::string dat_PorcentajeAII() const;
    void setDat_PorcentajeAII(const std::string &texto);

    // Every property back to the value of a new image (key_csde kept).
    void vaciar();

    // ---- Operations ------------------------------------------------------

    // Loads the row of key_csde.  False, without running anything, for a
    // key of 0 or below; False, with every property emptied except
    // dat_ElMismo, when no row has the key.  A Null read from a column
    // other than the thirteen that read it as the empty text raises 94, and
    // then the image is left as it was; the annex II percentage alone reads
    // a Null or a blank as 0.
    bool Seleccionar();

    // The largest key in the table; 94 when the table is empty.
    int32_t UltimoCSDE();

    // Stores the image as a new row and returns its key.  The insertion and
    // its three completing updates run in one transaction: the row is
    // stored whole or not at all.  key_csde is not changed.
    int32_t Insertar();

    // Rewrites the row of key_csde with the four updates, in one
    // transaction.  False, without running anything, for a key of 0 or
    // below; error 3021 when no row has the key; True once rewritten.
    bool Modificar();

    // The declaration list statement for the criteria (indexes 1 to 4 of
    // arrayValores: tax-id, name and file-number prefixes, earliest date),
    // the sort key iorder and the direction TipoOrden.  The file number
    // filters whenever it is a text that is not empty or a number other
    // than 0.
    static SentenciaBusqueda SQLBusqueda(const comun::Variant &arrayValores, int16_t iorder,
                                         const std::string &TipoOrden);

    // Deletes the declaration of key CSDE together with its participants
    // and successors, in one transaction on the file smdbname.
    static void EliminarDeclaracion(int32_t CSDE, const std::string &smdbname);

    // Tests only: called after each statement of Insertar and Modificar
    // with the statement's number (1 to 4), inside their transaction.
    using GanchoEscritura = void (*)(int sentencia);
    static void FijarGanchoEscritura(GanchoEscritura gancho);

private:
    std::size_t indice(std::string_view propiedad) const;
    void escribir(std::size_t indice, const comun::Variant &valor);
    std::vector<comun::Variant> parametros(const std::vector<const ColumnaDeclaracion *> &columnas) const;

    int32_t key_csde_ = 0;
    std::vector<comun::Variant> valores_;   // one per entry of columnasDeclaracion()
};

} // namespace svr
