#pragma once

#include "Milimetros.h"

#include <QFont>
#include <QString>

// The font the printer holds: the name as the form asks for it ("Arial
// Narrow", "times new roman"), the size in points (fractions allowed) and
// the style flags.
struct EstiloLetra {
    QString nombre = QStringLiteral("Arial");
    float puntos = 10.0f;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool operator==(const EstiloLetra &) const = default;
};

namespace letras {

// The font asked for by name, resolved by the system's font configuration
// (the metric twins of the form's fonts where they are installed), sized in
// points so that it is sized for whatever device draws it.  Hinting is off:
// widths then grow in proportion to the size on every device, so a position
// measured once is the same on paper, in a file and in a test.
QFont Fuente(const EstiloLetra &estilo);

// The family the system gives for a font name.
QString FamiliaResuelta(const QString &nombre);

// The cell of a text in a font, in millimetres: its advance width and the
// font's line height (ascent plus descent), and the ascent, which turns the
// top of the cell into the baseline a painter draws on.  Measured on a
// reference device of high resolution, the same for every back end.
Mm AnchoTexto(const QString &texto, const EstiloLetra &estilo);
Mm AltoTexto(const EstiloLetra &estilo);
Mm Ascenso(const EstiloLetra &estilo);

} // namespace letras
