#pragma once

#include <string>

struct sqlite3;

// The stores the benchmarks run on, made once per run in a temporary folder.
namespace banco {

// A declarations database of the current layout at ruta with n declarations
// whose list columns vary from row to row (names, tax ids, dates, causes and
// section marks), written in one transaction with one prepared statement.
// The first-run language window is switched off in its settings.
void CrearAlmacen(const std::string &ruta, int n);

// A program folder (carpeta/DTavrin with its Tablas/) holding the lookup
// database of the build and a copy of the store almacen; its path.
std::string CarpetaPrograma(const std::string &carpeta, const std::string &almacen);

// A raw connection to a store, with the program's text order and LIKE, for
// the baselines that measure the engine alone.
struct ConexionCruda {
    sqlite3 *db = nullptr;
    explicit ConexionCruda(const std::string &ruta, bool soloLectura = false);
    ~ConexionCruda();
    ConexionCruda(const ConexionCruda &) = delete;
    ConexionCruda &operator=(const ConexionCruda &) = delete;
};

// The name prefix that the list benchmarks search for: about one row in
// twenty begins with it.
inline constexpr const char *kPrefijoNombre = "GARC";

} // namespace banco
