// Build tool: makes a database file from its SQL source; the declarations
// table is written from the program's column table.
//   crearbd <fuente.sql> <destino.mdb> [--si-no-existe]
// With --si-no-existe an existing file is left as it is: the declarations
// database holds the user's work and a rebuild must never replace it.
// The file is written beside the destination and renamed into place, so an
// interrupted build leaves no half-made database.
//
// The file is made through the program's own database layer, so that it
// carries the program's application id and opens with the program's
// settings.  Its schema names only SQLite's own collations, so every SQLite
// tool builds and checks its indexes alike.
#include "BaseDatos.h"
#include "ColumnasDeclaracion.h"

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

    if (destino.has_parent_path())
        fs::create_directories(destino.parent_path());
    const fs::path temporal = destino.string() + ".nuevo";
    fs::remove(temporal);
    try {
        comun::BaseDatos bd = comun::BaseDatos::crear(temporal.string());
        bd.ejecutarScript("BEGIN;\n" + comun::declaracion::completarScript(ss.str()) + "\nCOMMIT;");
        bd.cerrar();
    } catch (const comun::Error &e) {
        std::fprintf(stderr, "crearbd: %s: %s\n", fuente.c_str(), e.descripcion().c_str());
        fs::remove(temporal);
        return 1;
    }
    fs::rename(temporal, destino);
    return 0;
}
