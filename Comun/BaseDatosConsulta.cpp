/*
 * Record sets over prepared statements. A Consulta owns a detalle::Sentencia, whose paso steps the
 * statement and sets eof. Each reader first checks that the statement is still open and on a row,
 * then turns the column into a Variant. Sentencia::finalizar releases the statement and takes it
 * off its connection's list of open statements, after which every reader throws. A field looked up
 * by name is matched in lower case against claves.
 */
#include "BaseDatosInterno.h"

#include <algorithm>

// Record sets: a statement stepped forward row by row, its fields read as
// values.

namespace comun {

using detalle::kFuente;
using detalle::noEncontrado;

namespace detalle {

void Sentencia::finalizar() noexcept
{
    // A second call finds st null and returns, so finalizing twice is harmless.
    if (!st)
        return;
    sqlite3_finalize(st);
    st = nullptr;
    // Removing this from abiertas means the connection no longer holds a pointer to a statement
    // that is gone.
    if (conexion) {
        auto &v = conexion->abiertas;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void Sentencia::paso()
{
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        eof = false;
    } else if (rc == SQLITE_DONE) {
        eof = true;
    } else {
        // A failed step also ends the rows before errorMotor throws, so no reader sees a stale
        // current row afterwards.
        eof = true;
        errorMotor(conexion->db, sql);
    }
}

} // namespace detalle

namespace {

Variant valorColumna(sqlite3_stmt *st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 n = sqlite3_column_int64(st, i);
        // Integers within 32 bits stay integers; wider ones become doubles, e.g. 3000000000 comes
        // back as 3e9, exact up to 2^53.
        if (n >= INT32_MIN && n <= INT32_MAX)
            return Variant(static_cast<int32_t>(n));
        return Variant(static_cast<double>(n));
    }
    case SQLITE_FLOAT:
        return Variant(sqlite3_column_double(st, i));
    case SQLITE_NULL:
        return Variant::nulo();
    // Text and blobs both come back as bytes of the column's length; an empty value, whose pointer
    // may be null, gives an empty string.
    default: {
        const auto *p = static_cast<const char *>(sqlite3_column_blob(st, i));
        const int n = sqlite3_column_bytes(st, i);
        return Variant(std::string(p ? p : "", static_cast<size_t>(n)));
    }
    }
}

[[noreturn]] void consultaCerrada()
{
    lanzar(ErrObjetoNoAsignado, kFuente, "La consulta está cerrada o su base de datos ya no está abierta.");
}

} // namespace

Consulta::Consulta(std::unique_ptr<detalle::Sentencia> s) : s_(std::move(s)) {}
Consulta::Consulta(Consulta &&) noexcept = default;
Consulta &Consulta::operator=(Consulta &&) noexcept = default;
Consulta::~Consulta() = default;
bool Consulta::eof() const
{
    // A closed record set throws here rather than reporting the end, so every reader that starts
    // with eof() also rejects a closed one.
    if (!s_ || !s_->st)
        consultaCerrada();
    return s_->eof;
}

void Consulta::siguiente()
{
    if (eof())
        lanzar(ErrSinRegistroActual, kFuente, "No hay registro activo.");
    s_->paso();
}

Variant Consulta::campo(int posicion) const
{
    if (eof())
        lanzar(ErrSinRegistroActual, kFuente, "No hay registro activo.");
    if (posicion < 0 || posicion >= numeroCampos())
        noEncontrado(std::to_string(posicion));
    return valorColumna(s_->st, posicion);
}

void Consulta::leerFila(Variant *destino, int columnas) const
{
    if (eof())
        lanzar(ErrSinRegistroActual, kFuente, "No hay registro activo.");
    // columnas may equal the number of fields to read the whole row; destino must hold at least
    // that many values.
    if (columnas < 0 || columnas > numeroCampos())
        noEncontrado(std::to_string(columnas));
    for (int i = 0; i < columnas; ++i)
        destino[i] = valorColumna(s_->st, i);
}

Variant Consulta::campo(std::string_view nombre) const
{
    if (!s_ || !s_->st)
        consultaCerrada();
    // With duplicate names, the first column in order wins.
    const std::string clave = minusculas(nombre);
    for (size_t i = 0; i < s_->claves.size(); ++i)
        if (s_->claves[i] == clave)
            return campo(static_cast<int>(i));
    noEncontrado(nombre);
}

int Consulta::numeroCampos() const
{
    if (!s_ || !s_->st)
        consultaCerrada();
    return static_cast<int>(s_->nombres.size());
}

std::string Consulta::nombreCampo(int posicion) const
{
    if (posicion < 0 || posicion >= numeroCampos())
        noEncontrado(std::to_string(posicion));
    return s_->nombres[static_cast<size_t>(posicion)];
}

void Consulta::cerrar() noexcept
{
    // s_ stays, with st now null, so every later call reaches consultaCerrada.
    if (s_)
        s_->finalizar();
}

} // namespace comun
