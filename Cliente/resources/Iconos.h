#pragma once

#include <QIcon>
#include <QString>

// The pictures of the program's windows and pages, by name: the SVG
// drawings in resources/iconos/ (e.g. "nueva" is iconos/nueva.svg), drawn
// at whatever size they are shown.  An unknown name gives a null icon.
QIcon Icono(const QString &nombre);
