#pragma once

#include <cstddef>
#include <string>

class MDITavrin;
struct sqlite3;
struct sqlite3_stmt;

// What the benchmarks of one run share: the temporary folder and the stores
// made in it once.
namespace banco {

struct Entorno {
    std::string carpeta;
    // A store of n declarations, made on first use and kept for the run.
    std::string almacen(int n);
    // An empty store of its own for a benchmark that writes.
    std::string almacenVacio(const std::string &nombre);
};

Entorno &entorno();

// The list sizes measured.
inline constexpr int kTamanos[] = {1000, 10000, 100000};
inline constexpr int kTamanoVentana = 100000;

// The raw list query with the list's columns, one sort and an optional
// name prefix, and one run of it prepared statement that returns the rows.
std::string SqlListaCruda(const char *columna, const char *direccion, bool criterio);
std::size_t EjecutarListaCruda(sqlite3 *db, sqlite3_stmt *st, bool criterio);

void RegistrarBancosServidor();
void RegistrarBancosVentanas();
void RegistrarBancosImpresion();
void RegistrarBancosPaginas();

// The program started once for the run on the large store, its main window
// on show.
MDITavrin &VentanaPrograma();

} // namespace banco
