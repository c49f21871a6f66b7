#pragma once

// What the files of the database layer share among themselves; nothing
// outside Comun includes this.

#include "BaseDatos.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace comun {

namespace detalle {

inline constexpr const char *kFuente = "BaseDatos";

struct Conexion {
    sqlite3 *db = nullptr;
    std::string ruta;
    std::vector<Sentencia *> abiertas;
    int puntos = 0;        // savepoint names
    uint64_t apertura = 0; // which opening of the process this is
    // Closing leaves a -wal that holds anything as it is (copiarWalAlCerrar).
    bool conservarWal = false;
    ~Conexion() { cerrar(); }
    void cerrarSentencias() noexcept;
    void cerrar() noexcept;
};

// The statement behind a record set.
struct Sentencia {
    std::shared_ptr<Conexion> conexion;
    sqlite3_stmt *st = nullptr;
    std::string sql;
    bool eof = true;
    std::vector<std::string> nombres;
    std::vector<std::string> claves;   // names in lower case, for look-ups

    ~Sentencia() { finalizar(); }
    void finalizar() noexcept;
    void paso();
};

// NOCASE on db as the engine has it (ASCII letters without regard to case),
// after nocaseComoAntes; never throws.
void nocaseDelMotor(sqlite3 *db) noexcept;

// A path between double quotes, as the layer's messages name a file.
std::string citarRuta(const std::string &ruta);
// A connection's defences against what a file's schema may hold (see
// BaseDatos.cpp), and the program's settings on top of them: its text
// order and LIKE, and a short wait for another copy writing.
void conexionDefensiva(sqlite3 *db);
void prepararConexion(sqlite3 *db);
// How long a connection of the program waits for another copy of the
// program that is writing to the same file.
inline constexpr int kEsperaOtraCopiaMs = 2000;
// Sets a file in WAL mode back to the rollback journal, which copies what
// its WAL file holds into it and removes that file; the change needs the
// file to itself, outside a transaction.  True when the file is then in the
// rollback journal (it already was, or the change was made).
bool diarioDeReversion(sqlite3 *db);

// The engine's error on db as a comun::Error naming the statement.
[[noreturn]] void errorMotor(sqlite3 *db, std::string_view sql);
[[noreturn]] void noEncontrado(std::string_view que);
// A float as the double of its shortest decimal form, so that 0.1f is stored
// as 0.1 and not as 0.100000001490116.
double floatADouble(float f);

} // namespace detalle

} // namespace comun
