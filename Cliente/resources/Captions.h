#pragma once

#include <QStringList>

#include <span>

class QWidget;

// One row of a window's caption table: the control's objectName ("" for the
// window itself), its caption text number and its tooltip text number
// (0 for none), both without the language offset.
struct CaptionControl
{
    const char *control;
    int caption;
    int tooltip;
};

// Sets every caption and tooltip of the table on the window's children,
// taking text number + desplazamiento from the text table. Buttons and
// labels get their text, group boxes their title, menus their title,
// actions their text, and the window its title.
void AplicarCaptions(QWidget *ventana, std::span<const CaptionControl> tabla, int desplazamiento);

// The controls of the table that the window does not hold (for sweep tests).
QStringList ControlesAusentes(QWidget *ventana, std::span<const CaptionControl> tabla);
