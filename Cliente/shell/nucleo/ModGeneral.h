#pragma once

#include "Objeto.h"

#include <QString>

#include <memory>

// Program-wide state of the shell: database paths, the window just left,
// the pending-changes flag and the program version.  They live for the whole
// run.
namespace MODGENERAL {

extern QString VersionPrograma;
extern QString RutaTablas;      // ends in "/"
extern QString RutaBDLec;
extern QString RutaBDMod;
extern QString FormularioAnterior;
extern bool DeclaracionModificada;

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
