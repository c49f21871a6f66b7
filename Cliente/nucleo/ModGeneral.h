#pragma once

#include "Objeto.h"

#include <QString>

#include <memory>

// Start-up steps and shared procedures of the shell.  The program-wide
// values they set live in gEstado() (EstadoPrograma.h).
namespace MODGENERAL {

// The folder of the databases: beside the program, or, when a folder of the
// program's path is named "cliente" (any case), beside that folder.
QString CarpetaTablas(const QString &carpetaPrograma);
void EstablecerRutasBD(const QString &carpetaPrograma);

// Major.minor.revision of the build.
void LeerVersionPrograma();

// A data-server object created by name with its path property set.  The
// object lives as long as the caller keeps it; every use makes a new one.
std::unique_ptr<comun::Objeto> CrearServidor(const char *clase, const char *propiedad, const QString &ruta);

} // namespace MODGENERAL
