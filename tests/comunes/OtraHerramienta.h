#pragma once

// Another tool's hand on a file: SQLite as it comes, without the program's
// settings, so that it may also write the schema directly.

#include <sqlite3.h>

#include <string>

// Runs sql on the file at ruta and closes it: empty when every statement
// went through, else the engine's message.
inline std::string EjecutarComoOtraHerramienta(const std::string &ruta, const std::string &sql)
{
    sqlite3 *db = nullptr;
    std::string error;
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK) {
        error = db != nullptr ? sqlite3_errmsg(db) : "sin memoria";
    } else {
        char *mensaje = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &mensaje) != SQLITE_OK)
            error = mensaje != nullptr ? mensaje : sqlite3_errmsg(db);
        sqlite3_free(mensaje);
    }
    sqlite3_close(db);
    return error;
}
