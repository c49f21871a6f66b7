/*
 * Reads and writes the two settings of TGENERAL on the shared connection. The Guardar methods
 * update the column in every row with the held field. The Obtener methods read the first row
 * through leerPrimero, which trims the blanks around the value, and fall back to 0 or "C" when the
 * table has no row.
 */
#include "cTGeneral.h"

#include "Variant.h"
#include "cConexionDAO.h"

#include <string_view>

namespace svr {

namespace {

// The first row's only column as text without the blanks around it, or
// nothing when the table has no row.
bool leerPrimero(std::string_view sql, std::string &texto)
{
    comun::Consulta rs = gConexionDAO().openRecordset(sql);
    if (rs.eof())
        return false;
    std::string t = rs.campo(0).aTexto();
    rs.cerrar();
    const auto inicio = t.find_first_not_of(' ');
    const auto fin = t.find_last_not_of(' ');
    // Only spaces are trimmed, so "  E " becomes "E"; a value made only of spaces becomes the
    // empty text.
    texto = inicio == std::string::npos ? std::string() : t.substr(inicio, fin - inicio + 1);
    return true;
}

} // namespace

void cTGeneral::GuardarActOnline()
{
    gConexionDAO().execute("UPDATE TGENERAL SET ActOnline = ?", {comun::Variant(actOnline_)});
}

void cTGeneral::GuardarIdioma()
{
    gConexionDAO().execute("UPDATE TGENERAL SET Idioma = ?", {comun::Variant(idioma_)});
}

int16_t cTGeneral::ObtenerActOnline()
{
    std::string texto;
    if (!leerPrimero("SELECT ActOnline FROM TGENERAL", texto))
        return 0;
    return comun::Variant(texto).aEntero();
}

std::string cTGeneral::ObtenerIdioma()
{
    std::string texto;
    if (!leerPrimero("SELECT Idioma FROM TGENERAL", texto))
        return "C";
    return texto;
}

} // namespace svr
