#pragma once

#include <stdexcept>
#include <string>

namespace comun {

// Numbers of the run-time errors the program raises itself; engine errors
// carry the number the database reported.
enum NumeroError : int {
    ErrDesbordamiento = 6,      // overflow
    ErrSubindice = 9,           // subscript out of range
    ErrTipos = 13,              // type mismatch
    ErrObjetoNoAsignado = 91,   // object not set
    ErrUsoNulo = 94,            // invalid use of Null
    ErrArgumentos = 450,        // wrong number of arguments
    ErrMiembro = 438,           // object does not support the member
    ErrCrearObjeto = 429,       // cannot create the object
    ErrBaseDatos = 3000         // base for database errors without a number of their own
};

// One error type for the whole program: a failure in the data server reaches
// the caller with its number, source and description unchanged.
class Error : public std::runtime_error {
public:
    Error(int numero, std::string fuente, std::string descripcion)
        : std::runtime_error(descripcion),
          numero_(numero),
          fuente_(std::move(fuente)),
          descripcion_(std::move(descripcion)) {}

    int numero() const noexcept { return numero_; }
    const std::string &fuente() const noexcept { return fuente_; }
    const std::string &descripcion() const noexcept { return descripcion_; }

private:
    int numero_;
    std::string fuente_;
    std::string descripcion_;
};

[[noreturn]] inline void lanzar(int numero, std::string fuente, std::string descripcion)
{
    throw Error(numero, std::move(fuente), std::move(descripcion));
}

} // namespace comun
