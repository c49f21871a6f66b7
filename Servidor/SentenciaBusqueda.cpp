/*
 * Builds the pieces of a list statement and reads its criteria. Each appender adds to the SQL text
 * of a SentenciaBusqueda and, where it adds a "?", pushes the one value for it, so the text and
 * parametros stay in step in the order the calls are made. textoCriterio turns a criterion into
 * text, and valorInicial turns it into the number it begins with.
 */
#include "SentenciaBusqueda.h"

#include "BaseDatos.h"
#include "Error.h"

#include <cctype>
#include <cstdlib>

namespace svr::busqueda {

std::string textoCriterio(const comun::Variant &criterio)
{
    if (criterio.esNulo() || criterio.esVacio())
        return {};
    return criterio.aTexto();
}

void anadirPrefijo(SentenciaBusqueda &s, std::string_view columna, const std::string &texto)
{
    if (texto.empty())
        return;
    // One "?" and one parameter are added together, so the position of each value matches its
    // placeholder.
    s.sql += " And ";
    s.sql += columna;
    s.sql += " LIKE ? ESCAPE '\\'";
    s.parametros.emplace_back(comun::patronPrefijo(texto));
}

void anadirOrden(SentenciaBusqueda &s, std::string_view columna, const std::string &tipoOrden,
                 const char *fuente, bool columnaTexto)
{
    std::string_view d = tipoOrden;
    while (!d.empty() && d.front() == ' ')
        d.remove_prefix(1);
    while (!d.empty() && d.back() == ' ')
        d.remove_suffix(1);
    std::string direccion;
    // The trimmed text is compared without regard to case, so " desc " gives DESC; only these
    // fixed words ever reach the SQL.
    if (comun::igualesSinMayusculas(d, "ASC"))
        direccion = "ASC";
    else if (comun::igualesSinMayusculas(d, "DESC"))
        direccion = "DESC";
    else if (!d.empty())
        comun::lanzar(comun::ErrArgumentoNoValido, fuente,
                      "Orden no válido: \"" + tipoOrden + "\" (se espera ASC o DESC).");
    s.sql += " Order by ";
    s.sql += columna;
    if (columnaTexto) {
        s.sql += " COLLATE ";
        s.sql += comun::kIntercalacionEspanol;
    }
    // With an empty direction the text ends "Order by X ", which the engine reads as its default
    // ascending order.
    s.sql += ' ';
    s.sql += direccion;
}

double valorInicial(const comun::Variant &criterio)
{
    if (criterio.esNulo())
        comun::lanzar(comun::ErrUsoNulo, "Variant", "Uso no válido de Null");
    // A value that is not text is converted as a whole; only text is scanned character by
    // character.
    if (!criterio.esTexto())
        return criterio.aDoble();
    const std::string texto = criterio.aTexto();
    std::size_t i = 0;
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t'))
        ++i;
    const std::size_t inicio = i;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
        ++i;
    const auto digitos = [&] {
        std::size_t n = 0;
        while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i]))) {
            ++i;
            ++n;
        }
        return n;
    };
    std::size_t n = digitos();
    if (i < texto.size() && texto[i] == '.') {
        ++i;
        n += digitos();
    }
    // Example: " -12.5kg" skips the blank and keeps "-12.5" for strtod, which gives -12.5; "." or
    // "+" alone have no digits and give 0.
    if (n == 0)
        return 0;
    return std::strtod(texto.substr(inicio, i - inicio).c_str(), nullptr);
}

} // namespace svr::busqueda
