/*
 * Answers the program's fixed questions and its look-ups. Each call opens one of the two database
 * paths with a ConexionAbierta held for that call, runs one statement and builds a fixed result
 * shape. Before a caller's statement runs, the database is asked whether it could write, and the
 * statement is refused if so. leerFilas collects the rows, cut to a column count and capped, and
 * the public look-ups copy them into arrays indexed from 0. primerCampo serves the single-value
 * members; primerTexto adds the fallback text used when no row comes back.
 */
#include "cGeneral.h"

#include "BaseDatos.h"
#include "Error.h"
#include "cConexionDAO.h"
#include "cTGeneral.h"


#include <cstdint>
#include <vector>

namespace svr {

namespace {

constexpr const char *kFuente = "cGeneral";

// A pick list numbers its rows in 16 bits.
constexpr size_t kMaxFilasLista = INT16_MAX;

using comun::ModoApertura;
using comun::Variant;

// Trims only the space character, not tabs: "  es " gives "es", and an all-space or empty text
// gives "".
std::string sinEspacios(const std::string &s)
{
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Keeps an error message short by quoting at most the first 120 characters of the statement, with
// an ellipsis only when something was cut.
std::string inicio(std::string_view sql)
{
    constexpr size_t kMax = 120;
    return std::string(sql.substr(0, kMax)) + (sql.size() > kMax ? "…" : "");
}

[[noreturn]] void rechazar(std::string_view sql, const std::string &motivo)
{
    comun::lanzar(comun::ErrArgumentoNoValido, kFuente,
                  "La consulta solo puede leer: " + motivo + " [" + inicio(sql) + "]");
}

// Refuses, before it runs, a statement of the program that could change
// anything.
void comprobarLectura(comun::BaseDatos &bd, std::string_view sql)
{
    // An empty reason means the statement only reads and may run; any reason stops the call before
    // openRecordset.
    if (const auto motivo = bd.porQueNoSoloLee(sql))
        rechazar(sql, *motivo);
}

// The rows of the program's statement on the lookup database, each cut to
// its first numeroColumnas columns (3265 when it has fewer), in the order the
// statement gives them.  The result buffer is given its empty shape once the
// database is open, so that it has it whatever happens next.  Stops with
// error 6 past maxFilas rows.
std::vector<std::vector<Variant>> leerFilas(const std::string &ruta, const std::string &sql, int numeroColumnas,
                                            Variant &resultado, Variant vacio, size_t maxFilas = SIZE_MAX)
{
    ConexionAbierta abierta(ruta, ModoApertura::SoloLectura);
    // Set after the open and before the read-only check, so a refused statement still leaves the
    // caller's buffer in its empty shape.
    resultado = std::move(vacio);
    comprobarLectura(abierta.conexion().baseDatos(), sql);
    std::vector<std::vector<Variant>> filas;
    for (comun::Consulta q = abierta.conexion().openRecordset(sql); !q.eof(); q.siguiente()) {
        // Checked before a row is added, so exactly maxFilas rows pass. With kMaxFilasLista, 32767
        // rows are returned, and a 32768th row raises error 6.
        if (filas.size() == maxFilas)
            comun::lanzar(comun::ErrDesbordamiento, kFuente,
                          "La consulta devuelve más de " + std::to_string(maxFilas) + " filas.");
        std::vector<Variant> fila;
        for (int c = 0; c < numeroColumnas; ++c)
            fila.push_back(q.campo(c));
        filas.push_back(std::move(fila));
    }
    return filas;
}

// The first column of the first row of a statement, or nothing.
std::optional<Variant> primerCampo(const std::string &ruta, const std::string &sql, bool comprobar,
                                   ArchivoConexion archivo = ArchivoConexion::Otro)
{
    ConexionAbierta abierta(ruta, ModoApertura::SoloLectura, archivo);
    // Fixed statements written in this file skip the read-only check; only caller-supplied text is
    // checked.
    if (comprobar)
        comprobarLectura(abierta.conexion().baseDatos(), sql);
    comun::Consulta q = abierta.conexion().openRecordset(sql);
    if (q.eof())
        return std::nullopt;
    return q.campo(0);
}

} // namespace

// ---- Fixed statements -----------------------------------------------------

int32_t cGeneral::NumeroDeclaraciones()
{
    // The only member that reads mdbnamewrite_. If no row comes back it returns 0 rather than
    // failing.
    const auto n =
        primerCampo(mdbnamewrite_, "Select count(*) From TDeclaraciones", false, ArchivoConexion::Declaraciones);
    return n ? n->aLargo() : 0;
}

void cGeneral::DameFechaMinimaMaxima(Variant &vBufferResultado)
{
    // The three-element shape is set before the open, so a failing open or an empty TGeneral both
    // leave three Empty elements.
    vBufferResultado = Variant::arreglo(0, 2);
    ConexionAbierta abierta(mdbnameread_, ModoApertura::SoloLectura);
    comun::Consulta q = abierta.conexion().openRecordset("select FECAPLICMIN,FECAPLICMAX,FECDECMIN from TGeneral");
    if (q.eof())
        return;
    // Elements 0, 1 and 2 take FECAPLICMIN, FECAPLICMAX and FECDECMIN, in the order the select
    // lists them.
    for (int i = 0; i <= 2; ++i)
        vBufferResultado(i) = q.campo(i);
}

std::string cGeneral::DameIdioma()
{
    const auto v = primerCampo(mdbnameread_, "select idioma from TGeneral", false);
    return v ? sinEspacios(v->aTexto()) : std::string();
}

std::string cGeneral::URLAct()
{
    const auto v = primerCampo(mdbnameread_, "select URLAct from TGENERAL", false);
    return v ? v->aTexto() : std::string();
}

int16_t cGeneral::ObtenerActOnline()
{
    // The connection stays open for this scope so that cTGeneral's read has a database to work on;
    // it closes when the function returns.
    ConexionAbierta abierta(mdbnameread_, ModoApertura::SoloLectura);
    return cTGeneral().ObtenerActOnline();
}

void cGeneral::CambiarIdioma(const std::string &sidioma)
{
    // Opened without the read-only mode, unlike the look-ups, because cTGeneral writes the
    // setting.
    ConexionAbierta abierta(mdbnameread_);
    cTGeneral t;
    t.setIdioma(sidioma);
    t.GuardarIdioma();
}

Variant cGeneral::GuardarActOnline(int16_t intActOnline)
{
    ConexionAbierta abierta(mdbnameread_);
    cTGeneral t;
    t.setActOnline(intActOnline);
    t.GuardarActOnline();
    return Variant();
}

// ---- Look-ups ---------------------------------------------------------------

Variant cGeneral::ClaveLista(const Variant &codigo)
{
    // A number, or a text that reads as one, gets the prefix: 12 becomes "c12" and "007" becomes
    // "c007". "AB" and Null come back unchanged.
    if (!codigo.esNulo() && !codigo.esVacio() && codigo.esNumerico()) {
        // Appended rather than "c" + text: gcc 12 at -O3 reports a one-letter
        // literal put before a temporary text as an overlapping copy
        // (-Wrestrict), which it is not.
        std::string clave = "c";
        clave += codigo.aTexto();
        return Variant(std::move(clave));
    }
    return codigo;
}

void cGeneral::CargarResultado(const std::string &scadena, Variant &vBufferResultado)
{
    // This one has its empty shape even when the database cannot be opened.
    vBufferResultado = Variant::arreglo(0, 1, 0, 0);
    // The row cap matches the 16-bit row numbering of a pick list.
    const auto filas = leerFilas(mdbnameread_, scadena, 2, vBufferResultado, Variant::arreglo(0, 1, 0, 0),
                                 kMaxFilasLista);
    if (filas.empty())
        return;
    // Two columns by n rows: three rows found give (0..1, 0..2).
    Variant r = Variant::arreglo(0, 1, 0, static_cast<int>(filas.size()) - 1);
    for (size_t f = 0; f < filas.size(); ++f) {
        // Only column 0 goes through ClaveLista; column 1 is copied as read.
        r(0, static_cast<int>(f)) = ClaveLista(filas[f][0]);
        r(1, static_cast<int>(f)) = filas[f][1];
    }
    vBufferResultado = std::move(r);
}

void cGeneral::primerTexto(const std::string &sql, std::string &resultado, std::optional<std::string_view> sinFila)
{
    // The caller's statement is checked as read-only before it runs.
    if (const auto v = primerCampo(mdbnameread_, sql, true))
        resultado = v->aTexto();
    else if (sinFila)
        resultado = std::string(*sinFila);
}

void cGeneral::primerValor(const std::string &sql, Variant &resultado)
{
    // No row leaves the caller's Variant untouched; a Null field is still assigned.
    if (auto v = primerCampo(mdbnameread_, sql, true))
        resultado = std::move(*v);
}

void cGeneral::primeraColumna(const std::string &sql, Variant &resultado)
{
    // The empty shape (0 To 0) is a single Empty element.
    const auto filas = leerFilas(mdbnameread_, sql, 1, resultado, Variant::arreglo(0, 0));
    if (filas.empty())
        return;
    Variant r = Variant::arreglo(0, static_cast<int>(filas.size()) - 1);
    for (size_t f = 0; f < filas.size(); ++f)
        r(static_cast<int>(f)) = filas[f][0];
    resultado = std::move(r);
}

void cGeneral::columnas(const std::string &sql, Variant &resultado, int numeroColumnas)
{
    // The bounds run to numeroColumnas - 1: with 3 columns, nothing found gives (0..2, 0..0).
    const auto filas =
        leerFilas(mdbnameread_, sql, numeroColumnas, resultado, Variant::arreglo(0, numeroColumnas - 1, 0, 0));
    if (filas.empty())
        return;
    Variant r = Variant::arreglo(0, numeroColumnas - 1, 0, static_cast<int>(filas.size()) - 1);
    for (size_t f = 0; f < filas.size(); ++f)
        for (int c = 0; c < numeroColumnas; ++c)
            r(c, static_cast<int>(f)) = filas[f][static_cast<size_t>(c)];
    resultado = std::move(r);
}

// Fallback codes when no row matches: "9999999" here, "" for the description, "99" for the cause,
// "90" for the legal form; the rest keep the buffer as it was.
void cGeneral::ObtenerCodigoEpigrafe(const std::string &sSQL, std::string &b) { primerTexto(sSQL, b, "9999999"); }
void cGeneral::ObtenerDescripcionEpigrafe(const std::string &sSQL, std::string &b) { primerTexto(sSQL, b, ""); }
void cGeneral::ObtenerCodigoCausa(const std::string &sSQL, std::string &b) { primerTexto(sSQL, b, "99"); }
void cGeneral::ObtenerCodigoFormaJuridica(const std::string &sSQL, std::string &b) { primerTexto(sSQL, b, "90"); }
void cGeneral::ObtenerDescripcionSiglas(const std::string &sSQL, std::string &b) { primerTexto(sSQL, b, std::nullopt); }
void cGeneral::ObtenerNombreProvincia(const std::string &sSQL, std::string &b) { primerTexto(sSQL, b, std::nullopt); }
void cGeneral::ObtenerDescActivEcon(const std::string &sSQL, std::string &b) { primerTexto(sSQL, b, std::nullopt); }
void cGeneral::ObtenerDescFormaJuridica(const std::string &sSQL, std::string &b) { primerTexto(sSQL, b, std::nullopt); }

void cGeneral::ObtenerEpigrafe(const std::string &sSQL, Variant &b) { primeraColumna(sSQL, b); }
void cGeneral::ObtenerMotivoCambio(const std::string &sSQL, Variant &b) { primeraColumna(sSQL, b); }
void cGeneral::ObtenerDescriCese(const std::string &sSQL, Variant &b) { primeraColumna(sSQL, b); }
void cGeneral::ObtenerFormaJuridica(const std::string &sSQL, Variant &b) { columnas(sSQL, b, 3); }

void cGeneral::CargarMunicipio(const std::string &scadena, Variant &v) { primerValor(scadena, v); }
void cGeneral::ObtenerCausaCese(const std::string &sSQL, Variant &b) { primerValor(sSQL, b); }

} // namespace svr
