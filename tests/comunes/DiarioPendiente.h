#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

// Leaves beside the database `ruta` the journal of a save cut short, as a
// killed program leaves it: a real, synced journal ("hot"), taken from a
// large save in progress on a copy of the file, whose pages no longer fit
// in its cache.  The file itself is not touched.  True when it is there.
inline bool dejarDiarioPendiente(const std::string &ruta)
{
    const std::string copia = ruta + ".copia-diario";
    std::filesystem::copy_file(ruta, copia, std::filesystem::copy_options::overwrite_existing);
    sqlite3 *db = nullptr;
    bool hecho = sqlite3_open(copia.c_str(), &db) == SQLITE_OK &&
                 sqlite3_exec(db,
                              "PRAGMA cache_size = 1; BEGIN IMMEDIATE; "
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                              "INSERT INTO TDeclaraciones (dni, nombre, numarchivo) "
                              "SELECT printf('%09d', i), printf('%0500d', i), 'x' FROM n",
                              nullptr, nullptr, nullptr) == SQLITE_OK;
    std::error_code ec;
    if (hecho)
        std::filesystem::copy_file(copia + "-journal", ruta + "-journal", ec);
    hecho = hecho && !ec;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::filesystem::remove(copia, ec);
    return hecho;
}
