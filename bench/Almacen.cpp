/*
 * Builds the benchmark's declaration databases and the program folders that use them. CrearAlmacen
 * makes a fresh file from the program's SQL source through comun::BaseDatos, then reopens it
 * through a plain SQLite handle (ConexionCruda) to insert n generated declarations in one
 * transaction. A fixed seed makes every run produce the same rows. CarpetaPrograma then places
 * such a file, with the lookup database, under a DTavrin/Tablas folder.
 */
#include "Almacen.h"

#include "BaseDatos.h"
#include "ColumnasDeclaracion.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace banco {

namespace {

const char *const kApellidos[] = {"GARCÍA", "LÓPEZ", "MUÑOZ", "PÉREZ", "SÁNCHEZ", "IBÁÑEZ", "ETXEBERRIA",
                                  "AGIRRE", "ZUBIZARRETA", "MARTÍNEZ", "NÚÑEZ", "ÁLVAREZ", "URIARTE",
                                  "GOIKOETXEA", "RUIZ", "DÍAZ", "ORTIZ", "LARRAÑAGA", "ARANA", "BILBAO"};
const char *const kCausas1[] = {"P", "M", "C", "I", " "};
const char *const kCausas2[] = {"A", "B", "C", "D", "E", "F", " "};

std::string leer(const std::string &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Any code other than OK, DONE or ROW throws with the connection's own message, so a step that
// yields a row or finishes passes.
void comprobar(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

} // namespace

ConexionCruda::ConexionCruda(const std::string &ruta, bool soloLectura)
{
    const int modo = soloLectura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    // NOMUTEX leaves locking to the caller, so one connection must not be used by two threads at
    // once.
    comprobar(sqlite3_open_v2(ruta.c_str(), &db, modo | SQLITE_OPEN_NOMUTEX, nullptr), db);
    comun::registrarOrdenTexto(db);
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db, 2000);
}

ConexionCruda::~ConexionCruda() { sqlite3_close(db); }

void CrearAlmacen(const std::string &ruta, int n)
{
    // Removes any earlier file, so the store always starts empty.
    std::filesystem::remove(ruta);
    comun::BaseDatos bd = comun::BaseDatos::crear(ruta);
    bd.ejecutarScript("BEGIN;\n" + comun::declaracion::completarScript(leer(std::string(DTAVRIN_FUENTES_TABLAS) + "/DTavrinMod.sql")) + "\nCOMMIT;");
    bd.ejecutar("UPDATE TGENERAL SET ActOnline = 0, Idioma = 'C'");
    bd.cerrar();

    ConexionCruda conexion(ruta);
    sqlite3 *db = conexion.db;
    // All n inserts share this one transaction instead of committing one by one.
    comprobar(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *st = nullptr;
    comprobar(sqlite3_prepare_v2(db,
                                 "INSERT INTO TDeclaraciones (DNI, NOMBRE, NUMARCHIVO, FECHADECLAR, CAUSA1, CAUSA2, "
                                 "APARTADOS) VALUES (?, ?, ?, ?, ?, ?, ?)",
                                 -1, &st, nullptr),
              db);
    uint32_t semilla = 12345;
    // Linear congruential generator; each call returns 24 bits of the new state, from 0 to
    // 16777215.
    const auto azar = [&semilla] {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 8) & 0xFFFFFF;
    };
    for (int i = 0; i < n; ++i) {
        const std::string dni = std::to_string(10000000 + azar() % 89999999) + char('A' + azar() % 23);
        const std::string nombre = std::string(kApellidos[azar() % std::size(kApellidos)]) + " " +
                                   kApellidos[azar() % std::size(kApellidos)] + ", " + std::to_string(azar() % 1000);
        const std::string archivo = "R-" + std::to_string(azar() % 100000);
        // Year 2000–2024, month 01–12, day 01–28: draws 3, 5 and 9 give 20000101 + 30000 + 500 + 9
        // = 20030610.
        const int fecha = 20000101 + int(azar() % 25) * 10000 + int(azar() % 12) * 100 + int(azar() % 28);
        std::string marcas(9, ' ');
        for (char &m : marcas)
            m = azar() % 3 == 0 ? 'X' : ' ';
        // TRANSIENT copies the local strings, which change on each pass; the constant arrays
        // outlive the statement, so STATIC suffices for them.
        sqlite3_bind_text(st, 1, dni.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, nombre.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, archivo.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 4, fecha);
        sqlite3_bind_text(st, 5, kCausas1[azar() % std::size(kCausas1)], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 6, kCausas2[azar() % std::size(kCausas2)], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 7, marcas.c_str(), -1, SQLITE_TRANSIENT);
        comprobar(sqlite3_step(st), db);
        // Reset lets the same prepared insert run again with the next bindings.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    comprobar(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

std::string CarpetaPrograma(const std::string &carpeta, const std::string &almacen)
{
    namespace fs = std::filesystem;
    const fs::path programa = fs::path(carpeta) / "DTavrin";
    const fs::path tablas = programa / "Tablas";
    fs::create_directories(tablas);
    fs::copy_file(fs::path(DTAVRIN_CARPETA_TABLAS) / "DTavrinLec.mdb", tablas / "DTavrinLec.mdb",
                  fs::copy_options::overwrite_existing);
    // The given store replaces any DTavrinMod.mdb already there.
    fs::copy_file(almacen, tablas / "DTavrinMod.mdb", fs::copy_options::overwrite_existing);
    return programa.string();
}

} // namespace banco
