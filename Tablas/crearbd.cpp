// Build tool: makes a database file from its SQL source.
//   crearbd <fuente.sql> <destino.mdb> [--si-no-existe]
// With --si-no-existe an existing file is left as it is: the declarations
// database holds the user's work and a rebuild must never replace it.
// The file is written beside the destination and renamed into place, so an
// interrupted build leaves no half-made database.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: crearbd <fuente.sql> <destino.mdb> [--si-no-existe]\n");
        return 2;
    }
    const fs::path fuente = argv[1];
    const fs::path destino = argv[2];
    const bool siNoExiste = argc > 3 && std::string(argv[3]) == "--si-no-existe";
    if (siNoExiste && fs::exists(destino))
        return 0;

    std::ifstream in(fuente);
    if (!in) {
        std::fprintf(stderr, "crearbd: no se puede leer %s\n", fuente.c_str());
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();

    fs::create_directories(destino.parent_path());
    const fs::path temporal = destino.string() + ".nuevo";
    fs::remove(temporal);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(temporal.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "crearbd: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    char *error = nullptr;
    const std::string script = "PRAGMA application_id = " + std::string(DTAVRIN_ID_APLICACION) +
                               ";\nBEGIN;\n" + ss.str() + "\nCOMMIT;";
    if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "crearbd: %s: %s\n", fuente.c_str(), error ? error : "error");
        sqlite3_free(error);
        sqlite3_close(db);
        fs::remove(temporal);
        return 1;
    }
    sqlite3_close(db);
    fs::rename(temporal, destino);
    return 0;
}
