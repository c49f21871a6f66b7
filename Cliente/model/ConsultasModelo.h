#pragma once

#include "Objeto.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// What the model asks of the rest of the program: the declaration service
// and the descriptions that the lookup database holds for stored codes.
// Every description is looked up again on each load, in the language then in
// force; a code the lookup database does not hold gives "".  The program uses
// the data server; tests may install a service of their own.
class ConsultasModelo {
public:
    virtual ~ConsultasModelo() = default;
    virtual QString descripcionSiglas(const QString &codigo) = 0;
    virtual QString nombreProvincia(int32_t provincia) = 0;
    // The name of a municipality of the territory's own province.
    virtual QString nombreMunicipio(int32_t codigo) = 0;
    virtual QString descActivEcon(const QString &codigo) = 0;
    virtual QString descFormaJuridica(int32_t codigo) = 0;

    // The installed service; by default the one that asks the data server.
    static ConsultasModelo &actual();
    // Installs a service (not owned); null restores the default.
    static void instalar(ConsultasModelo *consultas);
};

// A new declaration service on the declarations database, released by the
// caller when its one call is done.
std::unique_ptr<comun::Objeto> CrearServicioDeclaraciones();

// Tests may look at every call the model makes to the declaration service:
// an installed wrapper receives each new service and gives the object the
// model then uses.  An empty function removes it.
using EnvolturaServicio = std::function<std::unique_ptr<comun::Objeto>(std::unique_ptr<comun::Objeto>)>;
void InstalarEnvolturaServicioDeclaraciones(EnvolturaServicio envoltura);
