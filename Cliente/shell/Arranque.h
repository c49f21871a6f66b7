#pragma once

#include <exception>

class QApplication;
class QString;

// Starts the program and runs its event loop; returns the exit code.
// registrarPaginas registers the program's windows by name before the main
// window opens; the pages live in a library that builds on this one, so the
// program hands them in.
int Arrancar(QApplication &app, void (*registrarPaginas)());

namespace MODGENERAL {
// The start-up steps after the paths are known.  Each raises comun::Error.
// Returns true when the upgrade asks the program to end.
bool ComprobarBDVersion();
void InicializarAplicacion();
// Start-up up to the main window; false (after a message) when the program
// cannot start.
bool Main(const QString &carpetaPrograma);

// The description of an error as the user reads it: a start-up step that
// passes an error on puts its name in front of the message with nothing
// between ("ComprobarBDVersionEl archivo..."); shown, the name stands on a
// line of its own.  Trailing line breaks are dropped.
QString DescripcionParaUsuario(const QString &descripcion);

// The text number of what the user can do about a failure at start-up, by
// its cause: the store locked by another program, a full disk, a file or
// folder that cannot be written, a damaged or foreign file (the only cause
// for which a backup is to be restored), a sound store holding what the
// program does not make, anything else; 0 when the failure has a text of
// its own that says it.
int ConsejoFalloArranque(const std::exception &error);
} // namespace MODGENERAL
