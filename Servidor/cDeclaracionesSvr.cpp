#include "cDeclaracionesSvr.h"

#include "BaseDatos.h"
#include "ColumnasDeclaracion.h"
#include "Error.h"
#include "Intercambio.h"
#include "SentenciaBusqueda.h"
#include "cConexionDAO.h"
#include "cTDeclaraciones.h"
#include "cTParticipes.h"
#include "cTSucesores.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace svr {

using namespace comun::declaracion;

namespace {

constexpr const char *kFuente = "cDeclaracionesSvr";

using comun::ModoApertura;
using comun::Variant;

using comun::kArreglosIntercambio;

// General slot 0 carries the key, not a column.
constexpr int kRanuraClave = 0;

// The participant lists number their rows in 16 bits on the program's
// side; the declaration list counts in 32 bits, so a store of more than
// 32,767 declarations still lists whole.
constexpr std::size_t kMaxFilasParticipes = INT16_MAX;
constexpr std::size_t kMaxFilasDeclaraciones = INT32_MAX;

// For each exchange array, the column behind each slot (nullptr for the
// key), built from the column table.  A slot without a column, or with two,
// is a fault in that table and stops the library at its first use.
using Ranuras = std::vector<const ColumnaDeclaracion *>;

const std::array<Ranuras, kArreglosIntercambio.size()> &ranuras()
{
    static const std::array<Ranuras, kArreglosIntercambio.size()> tabla = [] {
        std::array<Ranuras, kArreglosIntercambio.size()> t;
        for (std::size_t a = 0; a < kArreglosIntercambio.size(); ++a) {
            t[a].assign(static_cast<std::size_t>(kArreglosIntercambio[a].ranuras), nullptr);
            for (const auto &c : columnasDeclaracion()) {
                if (c.seccion != kArreglosIntercambio[a].seccion)
                    continue;
                if (c.hueco < 0 || c.hueco >= kArreglosIntercambio[a].ranuras ||
                    t[a][static_cast<std::size_t>(c.hueco)] || (a == 0 && c.hueco == kRanuraClave))
                    throw std::logic_error(std::string("Ranura mal asignada: ") + c.propiedad);
                t[a][static_cast<std::size_t>(c.hueco)] = &c;
            }
            for (std::size_t r = 0; r < t[a].size(); ++r)
                if (!t[a][r] && !(a == 0 && r == kRanuraClave))
                    throw std::logic_error("Ranura sin columna: arreglo " + std::to_string(a) + ", ranura " +
                                           std::to_string(r));
        }
        return t;
    }();
    return tabla;
}

// The participant writes and the successor operations go through one
// instance of each table class per thread.
cTParticipes &participesCompartidos()
{
    thread_local cTParticipes t;
    return t;
}

cTSucesores &sucesoresCompartidos()
{
    thread_local cTSucesores t;
    return t;
}

// Runs a list statement and returns its rows as (0..ultimaColumna, 0..n-1),
// the columns taken by position; one row of Empty cells when there is none.
// resultado has that empty shape before the first row is read, so that it
// has it whatever happens next.
int32_t leerLista(const std::string &ruta, const SentenciaBusqueda &s, int ultimaColumna, Variant &resultado,
                  std::size_t maxFilas)
{
    ConexionAbierta abierta(ruta, ModoApertura::SoloLectura, ArchivoConexion::Declaraciones);
    resultado = Variant::arreglo(0, ultimaColumna, 0, 0);
    comun::Consulta rs = abierta.conexion().openRecordset(s.sql, s.parametros);
    if (rs.numeroCampos() <= ultimaColumna)
        comun::lanzar(comun::ErrElementoNoEncontrado, kFuente,
                      "La lista da " + std::to_string(rs.numeroCampos()) + " columnas; se esperaban " +
                          std::to_string(ultimaColumna + 1) + ".");
    // Each row is read straight into its cells, which then become the
    // result array as they are.
    const auto columnas = static_cast<std::size_t>(ultimaColumna) + 1;
    std::vector<Variant> celdas;
    // A list is read again and again (each sort, each search) at much the
    // same size: room for the rows of the last reading is taken at once.
    thread_local std::size_t filasUltimaLectura = 0;
    celdas.reserve(std::min(filasUltimaLectura, maxFilas) * columnas);
    std::size_t filas = 0;
    for (; !rs.eof(); rs.siguiente()) {
        if (filas == maxFilas)
            comun::lanzar(comun::ErrDesbordamiento, kFuente,
                          "La lista tiene más de " + std::to_string(maxFilas) + " filas.");
        celdas.resize(celdas.size() + columnas);
        rs.leerFila(&celdas[filas * columnas], static_cast<int>(columnas));
        ++filas;
    }
    rs.cerrar();
    filasUltimaLectura = filas;
    if (filas == 0)
        return 0;
    resultado = Variant::arreglo(0, ultimaColumna, 0, static_cast<int>(filas) - 1, std::move(celdas));
    return static_cast<int32_t>(filas);
}

} // namespace

// ------------------------------------------------------ Whole declarations ----

void cDeclaracionesSvr::CargarDeclaracion(int32_t CSDE, Variant &vBufferDatosGenerales, Variant &vBufferApartado2,
                                          Variant &vBufferApartado3, Variant &vBufferApartado4,
                                          Variant &vBufferApartado5, Variant &vBufferApartado6,
                                          Variant &vBufferApartado7, Variant &vBufferAnexo, int16_t &iNumParti,
                                          Variant &vbufferanexoII, Variant &vbufferanexoIII)
{
    // No declaration is ever stored under a key of 0 or below: such a key
    // gives the empty declaration without touching the file.
    std::optional<ConexionAbierta> abierta;
    if (CSDE > 0)
        abierta.emplace(mdbname_, ModoApertura::SoloLectura, ArchivoConexion::Declaraciones);

    cTDeclaraciones fila;
    fila.setKey_csde(CSDE);
    fila.Seleccionar();

    // Everything is read into local variables first: the caller's change
    // only when the whole declaration has been read.
    std::array<Variant, kArreglosIntercambio.size()> arreglos;
    for (std::size_t a = 0; a < kArreglosIntercambio.size(); ++a) {
        const Ranuras &columnas = ranuras()[a];
        Variant arreglo = Variant::arreglo(0, kArreglosIntercambio[a].ranuras - 1);
        for (std::size_t r = 0; r < columnas.size(); ++r)
            arreglo(static_cast<int>(r)) = columnas[r] ? fila.valor(*columnas[r]) : Variant(fila.key_csde());
        arreglos[a] = std::move(arreglo);
    }

    Variant participes = vBufferAnexo;
    int32_t numParticipes = 0;
    cTParticipes().Seleccionar(CSDE, participes, numParticipes);
    if (numParticipes > INT16_MAX)
        comun::lanzar(comun::ErrDesbordamiento, kFuente,
                      "La declaración " + std::to_string(CSDE) + " tiene demasiados partícipes.");
    Variant sucesores = cTSucesores().Seleccionar(CSDE);

    Variant *destinos[] = {&vBufferDatosGenerales, &vBufferApartado2, &vBufferApartado3, &vBufferApartado4,
                           &vBufferApartado5,      &vBufferApartado6, &vBufferApartado7, &vbufferanexoII};
    static_assert(std::size(destinos) == kArreglosIntercambio.size());
    for (std::size_t a = 0; a < kArreglosIntercambio.size(); ++a)
        *destinos[a] = std::move(arreglos[a]);
    if (numParticipes > 0)
        vBufferAnexo = std::move(participes);
    iNumParti = static_cast<int16_t>(numParticipes);
    vbufferanexoIII = std::move(sucesores);
}

int32_t cDeclaracionesSvr::GuardarDeclaracion(const Variant &vBufferDatosGenerales, const Variant &vBufferApartado2,
                                              const Variant &vBufferApartado3, const Variant &vBufferApartado4,
                                              const Variant &vBufferApartado5, const Variant &vBufferApartado6,
                                              const Variant &vBufferApartado7, const Variant & /*vBufferAnexo*/,
                                              const Variant &vbufferanexoII)
{
    const Variant *entradas[] = {&vBufferDatosGenerales, &vBufferApartado2, &vBufferApartado3, &vBufferApartado4,
                                 &vBufferApartado5,      &vBufferApartado6, &vBufferApartado7, &vbufferanexoII};
    static_assert(std::size(entradas) == kArreglosIntercambio.size());

    // Every slot is converted before the file is opened: a slot that does
    // not convert writes nothing.
    cTDeclaraciones fila;
    fila.setKey_csde(vBufferDatosGenerales(kRanuraClave).aLargo());
    for (std::size_t a = 0; a < kArreglosIntercambio.size(); ++a) {
        const Ranuras &columnas = ranuras()[a];
        for (std::size_t r = 0; r < columnas.size(); ++r)
            if (columnas[r])
                fila.fijar(*columnas[r], (*entradas[a])(static_cast<int>(r)));
    }

    ConexionAbierta abierta(mdbname_, ModoApertura::LecturaEscritura, ArchivoConexion::Declaraciones);
    if (fila.key_csde() == 0)
        return fila.Insertar();
    fila.Modificar();
    return fila.key_csde();
}

// ------------------------------------------------------------ Save session ----

void cDeclaracionesSvr::IniciarGuardado() { SesionGuardado::Iniciar(mdbname_); }

void cDeclaracionesSvr::ConfirmarGuardado() { SesionGuardado::Confirmar(); }

void cDeclaracionesSvr::DeshacerGuardado() { SesionGuardado::Deshacer(); }

// ------------------------------------------------------------------- Lists ----

int32_t cDeclaracionesSvr::DameDeclaraciones(const Variant &arrayValores, Variant &vBufferResultado, int16_t iorder,
                                             const std::string &TipoOrden)
{
    return leerLista(mdbname_, cTDeclaraciones::SQLBusqueda(arrayValores, iorder, TipoOrden),
                     static_cast<int>(columnasLista().size()) - 1, vBufferResultado, kMaxFilasDeclaraciones);
}

int32_t cDeclaracionesSvr::DameParticipes(const Variant &arrayValores, Variant &vBufferResultado, int16_t iorder,
                                          const std::string &TipoOrden)
{
    return leerLista(mdbname_, cTParticipes::SQLBusqueda(arrayValores, iorder, TipoOrden),
                     cTParticipes::kUltimaColumna, vBufferResultado, kMaxFilasParticipes);
}

int32_t cDeclaracionesSvr::DameParticipesAux(const Variant &arrayValores, Variant &vBufferResultado, int16_t iorder,
                                             const std::string &TipoOrden, int32_t CSDE)
{
    return leerLista(mdbname_, cTParticipes::SQLBusquedaAux(arrayValores, iorder, TipoOrden, CSDE),
                     cTParticipes::kUltimaColumna, vBufferResultado, kMaxFilasParticipes);
}

// ------------------------------------------------------------ Participants ----

int32_t cDeclaracionesSvr::InsertarParticipes(const Variant &vBuffer)
{
    const int ultima = vBuffer.superior(2);
    ArchivoEscritura archivo(mdbname_);
    comun::BaseDatos &bd = archivo.bd();
    // The participant list must never show half of the copy.
    comun::Transaccion t(bd);
    bd.ejecutar("DELETE FROM TparticipesAux");
    for (int fila = 1; fila <= ultima; ++fila)
        bd.ejecutar(cTParticipes::SQLInsertarAux(), cTParticipes::valoresFila(vBuffer, fila, 0));
    t.confirmar();
    return 0;
}

int32_t cDeclaracionesSvr::AnadirParticipe(const Variant &vBuffer)
{
    return participesCompartidos().Insertar(vBuffer, mdbname_);
}

void cDeclaracionesSvr::ModificarParticipe(const Variant &vBuffer)
{
    participesCompartidos().ModificarParticipe(vBuffer, mdbname_);
}

void cDeclaracionesSvr::EliminarParticipes(int32_t CSPA) { participesCompartidos().EliminarParticipes(CSPA, mdbname_); }

void cDeclaracionesSvr::EliminarParicipe(int32_t CSPA) { participesCompartidos().EliminarParticipe(CSPA, mdbname_); }

// -------------------------------------------------------------- Successors ----

Variant cDeclaracionesSvr::AnadirSucesor(const Variant &vBuffer)
{
    return Variant(sucesoresCompartidos().Insertar(vBuffer, mdbname_));
}

void cDeclaracionesSvr::ModificarSucesor(const Variant &vBuffer)
{
    sucesoresCompartidos().ModificarSucesor(vBuffer, mdbname_);
}

void cDeclaracionesSvr::EliminarSucesor(int32_t CSSU) { sucesoresCompartidos().EliminarSucesor(CSSU, mdbname_); }

Variant cDeclaracionesSvr::cargarSucesores(int32_t CSDE)
{
    if (CSDE <= 0)
        return {};
    ConexionAbierta abierta(mdbname_, ModoApertura::SoloLectura, ArchivoConexion::Declaraciones);
    return sucesoresCompartidos().Seleccionar(CSDE);
}

// ------------------------------------------------------------ Declarations ----

void cDeclaracionesSvr::EliminarDeclaracion(int32_t CSDE) { cTDeclaraciones::EliminarDeclaracion(CSDE, mdbname_); }

} // namespace svr
