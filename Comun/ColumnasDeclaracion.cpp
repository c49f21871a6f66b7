/*
 * Derives everything the database layer needs from the column table kColumnas. At build time,
 * static asserts check that every statement's column order and every exchange slot is filled
 * exactly once. At run time it produces the CREATE TABLE text for a new database and splices it
 * into the empty-database script. It also builds the column lists for each statement, for the
 * single-row read and for the declaration list, and looks up entries by column or property name.
 * The lists are built once, on first call, into function-local statics and returned by reference;
 * their pointers point into the constexpr table.
 */
#include "ColumnasDeclaracion.h"

#include "Intercambio.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace comun::declaracion {

namespace {

using namespace detalle;

// Wraps contarColumnas to give a size_t, so counts compare directly with the loop indices of the
// checks below.
template <typename Pred>
constexpr std::size_t contar(Pred pred)
{
    return static_cast<std::size_t>(contarColumnas(pred));
}

// Whether the rows of one statement (or of the list) hold the places 1 to n,
// each once: a row lost, doubled or misplaced would silently drop or shift a
// column of every declaration, so it stops the build.
template <typename Campo, typename Valor, typename Orden>
constexpr bool ordenCompleto(Campo campo, Valor valor, Orden orden)
{
    // n is how many rows belong to the statement; then each place from 1 to n must occur exactly
    // once. Orders 1,2,2 fail because place 2 counts twice. Orders 1,2,4 fail because place 3
    // counts zero.
    const std::size_t n = contar([&](const ColumnaDeclaracion &c) { return c.*campo == valor; });
    for (std::size_t i = 1; i <= n; ++i)
        if (contar([&](const ColumnaDeclaracion &c) { return c.*campo == valor && c.*orden == i; }) != 1)
            return false;
    return true;
}

constexpr bool sentenciasCompletas()
{
    // A0 and R0 are left out: their rows all carry order 0 and belong to no statement.
    for (auto s : {I, C1, C2, C3})
        if (!ordenCompleto(&ColumnaDeclaracion::alta, s, &ColumnaDeclaracion::ordenAlta))
            return false;
    for (auto s : {U1, U2, U3, U4})
        if (!ordenCompleto(&ColumnaDeclaracion::reescritura, s, &ColumnaDeclaracion::ordenReescritura))
            return false;
    return true;
}

// Each slot of a section array is one row's; slot 0 of the general data is
// the key's.
constexpr bool ranurasCompletas()
{
    // ranurasDe is the largest slot plus one, so any gap or repeat below the largest slot fails.
    // Gen starts at 1 because slot 0 carries the key. Rows of Seccion::Ninguna are not checked.
    for (auto s : {Gen, Ap2, Ap3, Ap4, Ap5, Ap6, Ap7, AII})
        for (int h = s == Gen ? 1 : 0; h < ranurasDe(s); ++h)
            if (contar([&](const ColumnaDeclaracion &c) { return c.seccion == s && c.hueco == h; }) != 1)
                return false;
    return true;
}

static_assert(sentenciasCompletas());
static_assert(ranurasCompletas());
// The four street-code rows and the four property-only rows drop out here, so only rows with both
// a column and a property are counted.
static_assert(contar([](const auto &c) { return c.tieneColumna() && c.tienePropiedad(); }) ==
              comun::kColumnasDeclaracion);
// Every column with a property is stored by a new declaration's statements;
// a property without a column is in no statement, no read and no slot.
static_assert(contar([](const auto &c) { return c.tienePropiedad() && c.tieneColumna() && c.alta == A0; }) == 0);
// A row without a column must take part in no statement, no read and no slot.
static_assert(contar([](const auto &c) { return !c.tieneColumna() && (c.alta != A0 || c.reescritura != R0 ||
                                                                       c.lectura != LNo || c.hueco >= 0); }) == 0);
// The list shows the key and the columns that have a place in it.
static_assert(contar([](const auto &c) { return c.ordenLista != 0; }) == comun::kColumnasLista - 1);

// Collects the rows whose grupo field equals s and sorts them by the matching order field; the
// result is 0-based, while the orders are 1-based.
template <typename Sentencia, typename Grupo, typename Orden>
std::vector<const ColumnaDeclaracion *> listaOrdenada(Sentencia s, Grupo grupo, Orden orden)
{
    std::vector<const ColumnaDeclaracion *> lista;
    for (const auto &c : kColumnas)
        if (c.*grupo == s)
            lista.push_back(&c);
    std::sort(lista.begin(), lista.end(),
              [orden](const auto *a, const auto *b) { return a->*orden < b->*orden; });
    return lista;
}

} // namespace

// Only rows with a column are kept, in table order; a new vector is built on every call.
std::vector<const ColumnaDeclaracion *> columnasDelPaso(int paso)
{
    std::vector<const ColumnaDeclaracion *> r;
    for (const auto &c : kColumnas)
        if (c.tieneColumna() && c.paso == paso)
            r.push_back(&c);
    return r;
}

// TextoSobreEntero16 falls to Entero16, so the annex II percentage is stored as a 16-bit number.
// SinValor rows get no default. Requerido rows get both the default and the required flag.
DefColumna definicionAlmacen(const ColumnaDeclaracion &c)
{
    DefColumna d;
    d.nombre = c.columna;
    const bool texto = c.tipo == TipoColumna::Texto;
    d.tipo = texto ? comun::TipoColumna::Texto
                   : c.tipo == TipoColumna::Entero32 ? comun::TipoColumna::Entero32 : comun::TipoColumna::Entero16;
    d.tamano = texto ? c.tamano : 0;
    d.requerido = c.almacen == Almacenaje::Requerido;
    if (c.almacen != Almacenaje::SinValor)
        d.predeterminado = texto ? "''" : "0";
    // Answers and codes are compared as stored; only the columns the list
    // searches by prefix set letter case aside.
    d.intercalacion = c.almacen == Almacenaje::SinMayusculas ? "NOCASE" : "BINARY";
    return d;
}

// A text row with tamano 0 gives TEXT; APARTADOS, with 10, gives VARCHAR(10).
std::string tipoDeclarado(const ColumnaDeclaracion &c)
{
    switch (c.tipo) {
    case TipoColumna::Texto:
        return c.tamano ? "VARCHAR(" + std::to_string(c.tamano) + ")" : "TEXT";
    case TipoColumna::Entero32:
        return "INTEGER";
    case TipoColumna::Entero16:
    case TipoColumna::TextoSobreEntero16:
        break;
    }
    return "SMALLINT";
}

std::string crearTablaDeclaraciones()
{
    // One column a line, its name in a field of 18: the text every empty
    // database has carried, which the stock sqlite3 shows as it is.
    const auto linea = [](std::string_view nombre, const std::string &definicion) {
        // Pads the name to a field of 18 characters; a name of 18 or more gets a single space.
        // "dni" gets 15 spaces, while the 17-letter "fechainscripcion6" gets 1.
        std::string l = "    " + std::string(nombre);
        l.append(nombre.size() < 18 ? 18 - nombre.size() : 1, ' ');
        return l + definicion;
    };
    // The key line comes first, then each row with a column in table order; the row's store mode
    // decides NOT NULL, DEFAULT and COLLATE NOCASE.
    std::string s = "CREATE TABLE TDeclaraciones (\n" + linea(kColumnaClave, "INTEGER PRIMARY KEY AUTOINCREMENT");
    for (const auto &c : kColumnas) {
        if (!c.tieneColumna())
            continue;
        const bool texto = c.tipo == TipoColumna::Texto;
        std::string d = tipoDeclarado(c);
        if (c.almacen == Almacenaje::Requerido)
            d += " NOT NULL";
        if (c.almacen != Almacenaje::SinValor)
            d += texto ? " DEFAULT ''" : " DEFAULT 0";
        if (c.almacen == Almacenaje::SinMayusculas)
            d += " COLLATE NOCASE";
        s += ",\n" + linea(c.columna, d);
    }
    return s + "\n)";
}

// Only the first mark is replaced, and the semicolon that ended it is put back after the
// statement; a script without the mark is returned unchanged.
std::string completarScript(std::string_view fuente)
{
    constexpr std::string_view marca = "@TDeclaraciones;";
    const auto i = fuente.find(marca);
    if (i == std::string_view::npos)
        return std::string(fuente);
    return std::string(fuente.substr(0, i)) + crearTablaDeclaraciones() + ";" +
           std::string(fuente.substr(i + marca.size()));
}

const std::vector<const ColumnaDeclaracion *> &columnasDe(SentenciaAlta sentencia)
{
    // Indexed by the enum's value; slot 0 (A0) holds the street-code and property-only rows, in no
    // fixed order.
    static const std::array<std::vector<const ColumnaDeclaracion *>, 5> listas = [] {
        std::array<std::vector<const ColumnaDeclaracion *>, 5> l;
        for (auto s : {A0, I, C1, C2, C3})
            l[std::size_t(s)] = listaOrdenada(s, &ColumnaDeclaracion::alta, &ColumnaDeclaracion::ordenAlta);
        return l;
    }();
    return listas[std::size_t(sentencia)];
}

const std::vector<const ColumnaDeclaracion *> &columnasDe(SentenciaReescritura sentencia)
{
    static const std::array<std::vector<const ColumnaDeclaracion *>, 5> listas = [] {
        std::array<std::vector<const ColumnaDeclaracion *>, 5> l;
        for (auto s : {R0, U1, U2, U3, U4})
            l[std::size_t(s)] = listaOrdenada(s, &ColumnaDeclaracion::reescritura,
                                              &ColumnaDeclaracion::ordenReescritura);
        return l;
    }();
    return listas[std::size_t(sentencia)];
}

const std::vector<const ColumnaDeclaracion *> &columnasLectura()
{
    // Every row whose read mode is not LNo, in table order; the LSi/LNulo distinction is left to
    // the caller.
    static const std::vector<const ColumnaDeclaracion *> lista = [] {
        std::vector<const ColumnaDeclaracion *> l;
        for (const auto &c : kColumnas)
            if (c.lectura != LNo)
                l.push_back(&c);
        return l;
    }();
    return lista;
}

const std::vector<std::string_view> &columnasLista()
{
    // The key goes first because it has no ordenLista; the other names follow by ordenLista.
    static const std::vector<std::string_view> lista = [] {
        std::vector<const ColumnaDeclaracion *> datos;
        for (const auto &c : kColumnas)
            if (c.ordenLista != 0)
                datos.push_back(&c);
        std::sort(datos.begin(), datos.end(),
                  [](const auto *a, const auto *b) { return a->ordenLista < b->ordenLista; });
        std::vector<std::string_view> l{kColumnaClave};
        for (const auto *c : datos)
            l.emplace_back(c->columna);
        return l;
    }();
    return lista;
}

// Compares with the program's Spanish case-insensitive order, so "apartados" finds APARTADOS, but
// differing accents do not match. CSDE is not in the table, so it yields nullptr.
const ColumnaDeclaracion *buscarColumna(std::string_view nombre)
{
    for (const auto &c : kColumnas)
        if (c.tieneColumna() && igualesSinMayusculas(c.columna, nombre))
            return &c;
    return nullptr;
}

// Rows without a property are skipped before the exact comparison, so a null propiedad is never
// compared.
const ColumnaDeclaracion *buscarPropiedad(std::string_view propiedad)
{
    for (const auto &c : kColumnas)
        if (c.tienePropiedad() && propiedad == c.propiedad)
            return &c;
    return nullptr;
}

} // namespace comun::declaracion
