#pragma once

// Another tool's hand on a file: SQLite as it comes, without the program's
// settings, so that it may also write the schema directly.

#include <sqlite3.h>

#include <cstring>
#include <string>

// Runs sql on the file at ruta and closes it: empty when every statement
// went through, else the engine's message.  A tool may have a function and
// an order of text of its own, which the program has not: propios names
// both (the function gives back its one argument, the order is SQLite's
// binary one).
inline std::string EjecutarComoOtraHerramienta(const std::string &ruta, const std::string &sql,
                                               const char *propios = nullptr)
{
    sqlite3 *db = nullptr;
    std::string error;
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK) {
        error = db != nullptr ? sqlite3_errmsg(db) : "sin memoria";
    } else {
        if (propios != nullptr) {
            sqlite3_create_function(
                db, propios, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                [](sqlite3_context *c, int, sqlite3_value **v) { sqlite3_result_value(c, v[0]); }, nullptr,
                nullptr);
            sqlite3_create_collation(db, propios, SQLITE_UTF8, nullptr,
                                     [](void *, int na, const void *a, int nb, const void *b) {
                                         const int c = std::memcmp(a, b, static_cast<size_t>(na < nb ? na : nb));
                                         return c != 0 ? c : na - nb;
                                     });
        }
        char *mensaje = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &mensaje) != SQLITE_OK)
            error = mensaje != nullptr ? mensaje : sqlite3_errmsg(db);
        sqlite3_free(mensaje);
    }
    sqlite3_close(db);
    return error;
}

// Objects another tool may add that the program cannot evaluate: a built-in
// function the program runs only in its own statements, never from a file's
// schema, or the tool's own function or order of text (propios, for
// EjecutarComoOtraHerramienta), in an index (each called TSucesoresOtro) or
// in a table of the tool's own (a CHECK constraint, a generated column, the
// key; each called extra).  objeto is the name a refusal gives.
struct ObjetoNoEvaluable {
    const char *nombre;
    const char *sql;
    const char *propios;
    const char *objeto;
};
inline constexpr ObjetoNoEvaluable kObjetosNoEvaluables[] = {
    {"función del motor en la condición", "CREATE INDEX TSucesoresOtro ON TSucesores (DNI) WHERE json_valid(NOMBRE);",
     nullptr, "TSucesoresOtro"},
    {"función del motor en la clave", "CREATE INDEX TSucesoresOtro ON TSucesores (json_valid(NOMBRE));", nullptr,
     "TSucesoresOtro"},
    {"función de otro programa", "CREATE INDEX TSucesoresOtro ON TSucesores (mif(DNI));", "mif", "TSucesoresOtro"},
    {"orden de otro programa", "CREATE INDEX TSucesoresOtro ON TSucesores (NOMBRE COLLATE orden);", "orden",
     "TSucesoresOtro"},
    {"función del motor en una restricción", "CREATE TABLE extra (a TEXT CHECK (json_valid(a)));", nullptr, "extra"},
    {"función de otro programa en una columna generada", "CREATE TABLE extra (a TEXT, b TEXT AS (mif(a)));", "mif",
     "extra"},
    {"orden de otro programa en la clave", "CREATE TABLE extra (a TEXT COLLATE raro PRIMARY KEY) WITHOUT ROWID;",
     "raro", "extra"},
};
