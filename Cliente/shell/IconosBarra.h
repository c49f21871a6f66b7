#pragma once

#include <QIcon>

// The pictures of the main window's toolbar, menus and title bar, drawn by
// the program at whatever size they are shown (the disabled look is Qt's
// own).
namespace IconosBarra {

QIcon Programa();
QIcon Nueva();
QIcon Abrir();
QIcon Borrar();
QIcon Salir();
QIcon Ayuda();
QIcon CopiaSeguridad();
QIcon Restaurar();
QIcon Preferencias();
QIcon AsistenciaOnline();

} // namespace IconosBarra
