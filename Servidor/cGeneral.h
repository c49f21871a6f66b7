#pragma once

#include "Variant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace comun { class Consulta; }

namespace svr {

// The program's small questions: how many declarations there are, the
// accepted dates, the update address, the language and update settings,
// and every look-up on the lookup database.
//
// Every member opens the database of one of the two paths through the shared
// connection, runs one statement and closes it again, also when it fails.
// NumeroDeclaraciones reads mdbnamewrite; every other member mdbnameread.
//
// The look-up members run the statement the program writes, in SQLite's own
// syntax.  The database is opened read-only for them and the text must be one
// statement that only reads (a SELECT, WITH … SELECT or VALUES, nothing after
// it but blanks and semicolons); anything else is refused with error 5 before
// it runs, and the file is left as it was.
class cGeneral {
public:
    void setMdbnameread(const std::string &ruta) { mdbnameread_ = ruta; }
    void setMdbnamewrite(const std::string &ruta) { mdbnamewrite_ = ruta; }

    // ---- Fixed statements ------------------------------------------------

    // Rows of TDeclaraciones in the declarations database; a schema there
    // that the program's connections cannot read at all raises
    // comun::ErrDisposicionCambiada, as cDeclaracionesSvr does.
    int32_t NumeroDeclaraciones();
    // (0 To 2): earliest accepted date, latest accepted date, earliest
    // declaration date, from the lookup database; three Empty elements when
    // its TGeneral has no row.
    void DameFechaMinimaMaxima(comun::Variant &vBufferResultado);
    // The stored language code without surrounding blanks; "" with no row.
    std::string DameIdioma();
    // The update service's address as stored; "" with no row.
    std::string URLAct();
    // The stored update setting (-1 not chosen yet, 1 look at every start,
    // 0 never); 0 with no row.
    int16_t ObtenerActOnline();
    void CambiarIdioma(const std::string &sidioma);
    // Always returns Empty.
    comun::Variant GuardarActOnline(int16_t intActOnline);

    // ---- Look-ups: the program's statement, a fixed result shape ----------

    // (0 To 1, 0 To n-1): column 0 the list key made from the first result
    // column (ClaveLista), column 1 the second result column.  One row of
    // two Empty cells when nothing is found; error 6 past 32767 rows.
    void CargarResultado(const std::string &scadena, comun::Variant &vBufferResultado);

    // The first column of the first row as text, spaces kept; when nothing
    // is found the code that stands for "none" or "other" ("9999999", "99",
    // "90"), the empty text, or the buffer as it was.
    void ObtenerCodigoEpigrafe(const std::string &sSQL, std::string &bufferResultado);
    void ObtenerDescripcionEpigrafe(const std::string &sSQL, std::string &bufferResultado);
    void ObtenerCodigoCausa(const std::string &sSQL, std::string &bufferResultado);
    void ObtenerCodigoFormaJuridica(const std::string &sSQL, std::string &bufferResultado);
    void ObtenerDescripcionSiglas(const std::string &sSQL, std::string &bufferResultado);
    void ObtenerNombreProvincia(const std::string &sSQL, std::string &bufferResultado);
    void ObtenerDescActivEcon(const std::string &sSQL, std::string &bufferResultado);
    void ObtenerDescFormaJuridica(const std::string &sSQL, std::string &bufferResultado);

    // (0 To n-1): the first result column of every row; one Empty element
    // when nothing is found.
    void ObtenerEpigrafe(const std::string &sSQL, comun::Variant &bufferResultado);
    void ObtenerMotivoCambio(const std::string &sSQL, comun::Variant &bufferResultado);
    void ObtenerDescriCese(const std::string &sSQL, comun::Variant &bufferResultado);
    // (0 To 2, 0 To n-1): the first three result columns of every row; one
    // row of Empty cells when nothing is found.
    void ObtenerFormaJuridica(const std::string &sSQL, comun::Variant &bufferResultado);

    // The first column of the first row as it comes (number, text or Null);
    // the buffer as it was when nothing is found.
    void CargarMunicipio(const std::string &scadena, comun::Variant &vBufferResultado);
    void ObtenerCausaCese(const std::string &sSQL, comun::Variant &bufferResultado);

    // The key a pick list gives a code: "c" and the code's text when the code
    // is numeric (comun::Variant::esNumerico: a number, or a text that reads
    // as one, leading zeros kept), the code itself otherwise (Null stays
    // Null).  The program finds an entry again with this same function.
    static comun::Variant ClaveLista(const comun::Variant &codigo);

private:
    void primerTexto(const std::string &sql, std::string &resultado, std::optional<std::string_view> sinFila);
    void primerValor(const std::string &sql, comun::Variant &resultado);
    void columnas(const std::string &sql, comun::Variant &resultado, int numeroColumnas);
    void primeraColumna(const std::string &sql, comun::Variant &resultado);

    std::string mdbnameread_;
    std::string mdbnamewrite_;
};

} // namespace svr
