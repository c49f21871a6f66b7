#pragma once

class QApplication;
class QString;

// Starts the program and runs its event loop; returns the exit code.
int Arrancar(QApplication &app);

namespace MODGENERAL {
// The start-up steps after the paths are known.  Each raises comun::Error.
// Returns true when the upgrade asks the program to end.
bool ComprobarBDVersion();
void InicializarAplicacion();
// Start-up up to the main window; false (after a message) when the program
// cannot start.
bool Main(const QString &carpetaPrograma);
} // namespace MODGENERAL
