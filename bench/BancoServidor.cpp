// The data server against raw SQLite: one whole declaration saved and
// loaded, and the declaration list query.
#include "Banco.h"

#include "Almacen.h"
#include "BaseDatos.h"
#include "ColumnasDeclaracion.h"
#include "Intercambio.h"
#include "Objeto.h"
#include "cTDeclaraciones.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using comun::Variant;
using comun::kArreglosIntercambio;

namespace banco {

namespace {

// A text of the column's largest length, or of 40 characters where none is
// fixed.
std::string textoLleno(const comun::declaracion::ColumnaDeclaracion &c)
{
    // A length of 0 means none is fixed. For example, tamano 9 gives "NNNNNNNNN" and tamano 0
    // gives forty N's.
    return std::string(c.tamano ? c.tamano : 40, 'N');
}

// Every slot of the eight arrays filled.
std::array<Variant, 8> declaracionLlena()
{
    // Each entry of kArreglosIntercambio gets its own array with slots 0 to ranuras-1. Because it
    // indexes this eight-slot array, it must hold no more than eight entries.
    std::array<Variant, 8> d;
    for (std::size_t a = 0; a < kArreglosIntercambio.size(); ++a)
        d[a] = Variant::arreglo(0, kArreglosIntercambio[a].ranuras - 1);
    for (const auto &c : comun::declaracion::columnasDeclaracion()) {
        std::size_t a = 0;
        // A column goes into the array whose section matches its own. Columns of an unlisted
        // section, or with a negative hueco, are skipped.
        while (a < kArreglosIntercambio.size() && kArreglosIntercambio[a].seccion != c.seccion)
            ++a;
        if (a == kArreglosIntercambio.size() || c.hueco < 0)
            continue;
        Variant &v = d[a](c.hueco);
        switch (c.tipo) {
        case comun::declaracion::TipoColumna::Texto:
            v = Variant(textoLleno(c));
            break;
        case comun::declaracion::TipoColumna::Entero32:
            v = Variant(int32_t(20240131));
            break;
        case comun::declaracion::TipoColumna::Entero16:
        case comun::declaracion::TipoColumna::TextoSobreEntero16:
            v = Variant(int16_t(25));
            break;
        }
    }
    // Slot 0 of the first array is set to 0 here, and again before every save, so each save starts
    // from the same value whatever an earlier call left there.
    d[0](0) = Variant(int32_t(0));
    return d;
}

std::unique_ptr<comun::Objeto> servidor(const std::string &ruta)
{
    // A new server object is made on each call, so every timed save and load also includes
    // creating the object and giving it the database name.
    auto o = comun::CrearObjeto("SvrDTavrin.cDeclaracionesSvr");
    o->asignar("mdbname", Variant(ruta));
    return o;
}

void GuardarCargarPrograma(benchmark::State &estado)
{
    comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
    const std::string ruta = entorno().almacenVacio("guardar-programa");
    auto d = declaracionLlena();
    Variant anexo;
    for (auto _ : estado) {
        d[0](0) = Variant(int32_t(0));
        // The seven first arrays, an empty annex and the last array are passed in that order. The
        // returned value is the key the following load asks for.
        const int32_t clave =
            servidor(ruta)->llamar("GuardarDeclaracion", {&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &anexo, &d[7]})
                .aLargo();
        std::array<Variant, 8> l;
        // The load starts from empty arrays, no participants or successors, and a participant
        // count of 0.
        Variant csde(clave), participes, numParti(int16_t(0)), sucesores;
        servidor(ruta)->llamar("CargarDeclaracion", {&csde, &l[0], &l[1], &l[2], &l[3], &l[4], &l[5], &l[6],
                                                     &participes, &numParti, &l[7], &sucesores});
        benchmark::DoNotOptimize(l);
    }
}

void comprobar(int rc, sqlite3 *db)
{
    // SQLITE_DONE and SQLITE_ROW count as success, so step results can pass through here. Any
    // other code throws with the connection's message.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// A statement prepared once for the whole benchmark.
struct Sentencia {
    sqlite3_stmt *st = nullptr;
    // A failed prepare throws from the constructor. The destructor finalizes the statement once.
    Sentencia(sqlite3 *db, const std::string &sql) { comprobar(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), db); }
    ~Sentencia() { sqlite3_finalize(st); }
};

// One row read whole, as plain values.
struct FilaCruda {
    std::vector<long long> numeros;
    std::vector<std::string> textos;
};

void leerFila(sqlite3_stmt *st, FilaCruda &f)
{
    f.numeros.clear();
    f.textos.clear();
    for (int i = 0, n = sqlite3_column_count(st); i < n; ++i) {
        // Text is copied using its byte count. Every other type is read as a 64-bit integer, so
        // NULL becomes 0 and a real is truncated.
        if (sqlite3_column_type(st, i) == SQLITE_TEXT)
            f.textos.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                                  static_cast<std::size_t>(sqlite3_column_bytes(st, i)));
        else
            f.numeros.push_back(sqlite3_column_int64(st, i));
    }
}

// The same declaration as one INSERT of every column and one SELECT by key,
// each prepared once, on a raw connection with the program's text order.
void GuardarCargarBase(benchmark::State &estado)
{
    const std::string ruta = entorno().almacenVacio("guardar-base");
    ConexionCruda conexion(ruta);
    sqlite3 *db = conexion.db;
    std::string columnas, marcas;
    std::vector<const comun::declaracion::ColumnaDeclaracion *> lista;
    for (const auto &c : comun::declaracion::columnasDeclaracion()) {
        // Only declaration entries with a table column are used. The placeholders stay in step
        // with lista, so three columns give "?, ?, ?".
        if (!c.tieneColumna())
            continue;
        columnas += (lista.empty() ? "" : ", ") + std::string(c.columna);
        marcas += lista.empty() ? "?" : ", ?";
        lista.push_back(&c);
    }
    Sentencia insercion(db, "INSERT INTO TDeclaraciones (" + columnas + ") VALUES (" + marcas + ")");
    Sentencia seleccion(db, "SELECT * FROM TDeclaraciones WHERE CSDE = ?");
    // The texts are built once, outside the timed loop. SQLITE_STATIC then binds those same
    // buffers on every iteration without copying them.
    std::vector<std::string> textos;
    for (const auto *c : lista)
        textos.push_back(textoLleno(*c));
    FilaCruda fila;
    for (auto _ : estado) {
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const int p = static_cast<int>(i) + 1;
            if (lista[i]->tipo == comun::declaracion::TipoColumna::Texto)
                sqlite3_bind_text(insercion.st, p, textos[i].data(), static_cast<int>(textos[i].size()), SQLITE_STATIC);
            else
                sqlite3_bind_int(insercion.st, p, lista[i]->tipo == comun::declaracion::TipoColumna::Entero32 ? 20240131 : 25);
        }
        comprobar(sqlite3_step(insercion.st), db);
        // The insert is reset before the next iteration binds again. The new row's rowid is then
        // bound as the CSDE to look up.
        sqlite3_reset(insercion.st);
        sqlite3_bind_int64(seleccion.st, 1, sqlite3_last_insert_rowid(db));
        comprobar(sqlite3_step(seleccion.st), db);
        leerFila(seleccion.st, fila);
        sqlite3_reset(seleccion.st);
        benchmark::DoNotOptimize(fila);
    }
}

// ----------------------------------------------------------------- lists ----

struct Consulta {
    const char *nombre;
    int16_t orden;          // the list's sort key: 2 name, 4 date
    const char *direccion;
    const char *columna;
    bool criterio;          // a name prefix
};

// Each of these four queries is registered for every size in kTamanos, both for the program and
// for the baseline: 3 × 4 × 2 = 24 list benchmarks.
const Consulta kConsultas[] = {
    {"nombre", 2, "ASC", "NOMBRE", false},
    {"nombre_criterio", 2, "ASC", "NOMBRE", true},
    {"fecha", 4, "DESC", "FECHADECLAR", false},
    {"fecha_criterio", 4, "DESC", "FECHADECLAR", true},
};

// The list's criteria: none, or a name prefix.
Variant criteriosLista(bool criterio)
{
    // Five values at indices 0 to 4. Only index 2 changes, holding the name prefix when criterio
    // is set.
    Variant valores = Variant::arreglo(0, 5);
    valores(0) = Variant("");
    valores(1) = Variant("");
    valores(2) = Variant(criterio ? kPrefijoNombre : "");
    valores(3) = Variant(int16_t(0));
    valores(4) = Variant(int16_t(0));
    return valores;
}

void ListaPrograma(benchmark::State &estado, int n, Consulta c)
{
    comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
    const std::string ruta = entorno().almacen(n);
    Variant valores = criteriosLista(c.criterio);
    // The sort key travels as text; for example, 2 becomes "2".
    Variant orden(std::to_string(c.orden));
    Variant tipo(c.direccion);
    int64_t filas = 0;
    for (auto _ : estado) {
        Variant resultado;
        // The row count returned by the last iteration is the one reported in the counter.
        filas = servidor(ruta)->llamar("DameDeclaraciones", {&valores, &resultado, &orden, &tipo}).aLargo();
        benchmark::DoNotOptimize(resultado);
    }
    estado.counters["filas"] = static_cast<double>(filas);
}

// The list's rows as a program would keep them straight from the engine.
struct FilaLista {
    int csde;
    std::string dni, nombre, archivo;
    int fecha;
    std::string causa1, apartados, causa2;
};

std::string texto(sqlite3_stmt *st, int i)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, i))) : std::string();
}

} // namespace

// The raw list query: the very statement the program runs (the same text,
// so the same plan and result), prepared once, on a connection with the
// program's collation and LIKE (which give its order and its matches).
std::string SqlListaCruda(const char *columna, const char *direccion, bool criterio)
{
    // Looks up the column's position in kOrden. The search stops at 4, so "NOMBRE" gives 2, "CSDE"
    // gives 0, and any name not found gives 4, the date. These match the keys in kConsultas.
    static const char *const kOrden[] = {"CSDE", "DNI", "NOMBRE", "NUMARCHIVO", "FECHADECLAR"};
    int16_t orden = 0;
    while (orden < 4 && std::string_view(kOrden[orden]) != columna)
        ++orden;
    return svr::cTDeclaraciones::SQLBusqueda(criteriosLista(criterio), orden, direccion).sql;
}

std::size_t EjecutarListaCruda(sqlite3 *db, sqlite3_stmt *st, bool criterio)
{
    std::vector<FilaLista> filas;
    if (criterio) {
        // The pattern is bound only when the query has a criterion. SQLITE_TRANSIENT makes SQLite
        // copy it, because patron ends with this block.
        const std::string patron = comun::patronPrefijo(kPrefijoNombre);
        sqlite3_bind_text(st, 1, patron.data(), static_cast<int>(patron.size()), SQLITE_TRANSIENT);
    }
    int rc;
    // Columns 0 to 7 are read in the order of FilaLista, with columns 0 and 4 as integers and the
    // rest as text.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        filas.push_back({sqlite3_column_int(st, 0), texto(st, 1), texto(st, 2), texto(st, 3),
                         sqlite3_column_int(st, 4), texto(st, 5), texto(st, 6), texto(st, 7)});
    // The loop stops on the first non-row result. SQLITE_DONE passes, while an error throws before
    // the reset.
    comprobar(rc, db);
    sqlite3_reset(st);
    benchmark::DoNotOptimize(filas);
    return filas.size();
}

namespace {

void ListaBase(benchmark::State &estado, int n, Consulta c)
{
    // A read-only connection on the store that ListaPrograma uses for the same size.
    ConexionCruda conexion(entorno().almacen(n), true);
    Sentencia s(conexion.db, SqlListaCruda(c.columna, c.direccion, c.criterio));
    std::size_t filas = 0;
    for (auto _ : estado)
        filas = EjecutarListaCruda(conexion.db, s.st, c.criterio);
    estado.counters["filas"] = static_cast<double>(filas);
}

} // namespace

void RegistrarBancosServidor()
{
    benchmark::RegisterBenchmark("guardar_cargar:programa", GuardarCargarPrograma)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("guardar_cargar:base", GuardarCargarBase)->Unit(benchmark::kMicrosecond);
    for (int n : kTamanos)
        for (const Consulta &c : kConsultas) {
            const std::string nombre = "lista/" + std::to_string(n) + "/" + c.nombre;
            benchmark::RegisterBenchmark((nombre + ":programa").c_str(), ListaPrograma, n, c)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((nombre + ":base").c_str(), ListaBase, n, c)->Unit(benchmark::kMillisecond);
        }
}

} // namespace banco
