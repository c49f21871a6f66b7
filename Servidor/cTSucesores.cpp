/*
 * Moves successors between the (column, row) arrays the program exchanges and TSucesores.
 * Seleccionar and UltimoCSSU read through the shared connection. Insertar, ModificarSucesor and
 * EliminarSucesor open the file smdbname, and the first two write every row in one transaction.
 * valoresFila converts columns 1 to 5 of a row, rounding the percentage and the quota through
 * centesimas.
 */
#include "cTSucesores.h"

#include "BaseDatos.h"
#include "Error.h"
#include "cConexionDAO.h"

#include <cmath>
#include <limits>
#include <vector>

namespace svr {

namespace {

constexpr const char *kFuente = "cTSucesores";

// A figure in hundredths as a whole number.  The program sends them already
// multiplied by 100, often as single-precision values a hair off the whole
// number (33.33 × 100 arrives as 3333.0002); they are rounded, never cut.
comun::Variant centesimas(const comun::Variant &celda)
{
    // Rounded before any check: 3333.0002 becomes 3333 and 1249.9998 becomes 1250.
    const double d = std::round(celda.aDoble());
    // A NaN, an infinity or a magnitude past 9.0e15 raises ErrDesbordamiento instead of being
    // stored.
    if (!std::isfinite(d) || std::fabs(d) > 9.0e15)
        comun::lanzar(comun::ErrDesbordamiento, kFuente, "Desbordamiento");
    // A value in the 32-bit range is stored as an integer; a larger one stays a double holding the
    // whole number.
    if (d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max())
        return comun::Variant(static_cast<int32_t>(d));
    return comun::Variant(d);
}

// Columns 1 to 5 of one row, in the kinds the table holds.
std::vector<comun::Variant> valoresFila(const comun::Variant &vBuffer, int fila)
{
    return {comun::Variant(vBuffer(1, fila).aLargo()), comun::Variant(vBuffer(2, fila).aTexto()),
            comun::Variant(vBuffer(3, fila).aTexto()), centesimas(vBuffer(4, fila)),
            centesimas(vBuffer(5, fila))};
}

} // namespace

comun::Variant cTSucesores::Seleccionar(int32_t CSDE)
{
    if (CSDE <= 0)
        return {};
    comun::Consulta rs = gConexionDAO().openRecordset(
        "SELECT CSSU, CSDE, DNI, NOMBRE, PORCENPART, CUOTA FROM TSucesores WHERE CSDE = ? ORDER BY CSSU",
        {comun::Variant(CSDE)});
    std::vector<comun::Variant> celdas;
    for (; !rs.eof(); rs.siguiente()) {
        for (int c = 0; c <= kUltimaColumna; ++c)
            celdas.push_back(rs.campo(c));
        // Each read row gets the marker as its extra column, after the kUltimaColumna + 1 selected
        // fields.
        celdas.emplace_back("grabado");
    }
    rs.cerrar();
    // No rows give Null, which differs from the Empty returned for a key of 0 or below.
    if (celdas.empty())
        return comun::Variant::nulo();
    const int columnas = comun::kColumnasSucesorLeidas;
    // Two successors with seven cells each give 14 cells, so filas is 2.
    const auto filas = static_cast<int32_t>(celdas.size() / static_cast<std::size_t>(columnas));
    comun::Variant r = comun::Variant::arreglo(0, columnas - 1, 0, filas - 1);
    for (int32_t f = 0; f < filas; ++f)
        for (int c = 0; c < columnas; ++c)
            r(c, f) = std::move(celdas[static_cast<std::size_t>(f) * static_cast<std::size_t>(columnas) +
                                       static_cast<std::size_t>(c)]);
    return r;
}

int32_t cTSucesores::Insertar(const comun::Variant &vBuffer, const std::string &smdbname)
{
    const int ultima = vBuffer.superior(2);
    ArchivoEscritura archivo(smdbname);
    comun::BaseDatos &bd = archivo.bd();
    comun::Transaccion t(bd);
    int32_t clave = 0;
    // Rows start at inferior(2), so row 0 is written here, unlike for participants.
    for (int fila = vBuffer.inferior(2); fila <= ultima; ++fila) {
        bd.ejecutar("INSERT INTO TSucesores (CSDE, DNI, NOMBRE, PORCENPART, CUOTA) VALUES (?, ?, ?, ?, ?)",
                    valoresFila(vBuffer, fila));
        clave = comun::Variant::desdeEntero64(bd.ultimoId()).aLargo();
    }
    t.confirmar();
    return clave;
}

int32_t cTSucesores::UltimoCSSU()
{
    comun::Consulta rs = gConexionDAO().openRecordset("SELECT MAX(CSSU) FROM TSucesores");
    // MAX always returns one row, and it is Null on an empty table; reading that Null as a number
    // is what raises.
    return rs.campo(0).aLargo();
}

int32_t cTSucesores::ModificarSucesor(const comun::Variant &vBuffer, const std::string &smdbname)
{
    const int ultima = vBuffer.superior(2);
    ArchivoEscritura archivo(smdbname);
    comun::BaseDatos &bd = archivo.bd();
    comun::Transaccion t(bd);
    for (int fila = vBuffer.inferior(2); fila <= ultima; ++fila) {
        std::vector<comun::Variant> valores = valoresFila(vBuffer, fila);
        // The key from column 0 goes last, matching the WHERE CSSU = ? after the five SET
        // placeholders.
        valores.emplace_back(vBuffer(0, fila).aLargo());
        bd.ejecutar("UPDATE TSucesores SET CSDE = ?, DNI = ?, NOMBRE = ?, PORCENPART = ?, CUOTA = ? WHERE CSSU = ?",
                    valores);
        // Deleted meanwhile by another copy of the program: the edits must
        // not vanish as if stored.
        if (bd.cambios() == 0)
            comun::lanzar(comun::ErrSinRegistroActual, kFuente,
                          "No se puede modificar el sucesor " + valores.back().aTexto() +
                              ": no está en la base de datos.");
    }
    t.confirmar();
    return 0;
}

void cTSucesores::EliminarSucesor(int32_t CSSU, const std::string &smdbname)
{
    ArchivoEscritura archivo(smdbname);
    // A single statement, run without an explicit transaction.
    archivo.bd().ejecutar("DELETE FROM TSucesores WHERE CSSU = ?", {comun::Variant(CSSU)});
}

} // namespace svr
