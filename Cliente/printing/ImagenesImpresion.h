#pragma once

#include "Milimetros.h"

#include <QString>

class QPainter;
class QRectF;

// The pictures the printed form carries: the authority's coat of arms, the
// copy strips and the vertical words beside some blocks.  They are drawn as
// text and shapes, so that they print sharp at any resolution and their words
// can be read back from a file.
enum class ImagenImpresion {
    Ninguna,
    Diputacion,          // coat of arms, 64 x 54 pixels
    Administracion,      // administration copy strip, 10 x 247
    Interesado,          // interested-party copy strip, 10 x 213
    Borrador,            // draft strip, 9 x 91
    ParaAdministracion,  // 35 x 94, "Administrazioa" / "Administración"
    Participe,           // 23 x 140, "PARTAIDEA" / "PARTICIPE"
    DomicilioFiscal,     // 35 x 55, "ZERGA" "HELBIDEA" "DOMICILIO" "FISCAL"
    picSucesor,          // 32 x 98, "Oinordekoa" / "Sucesor"
};

namespace imagenes {

// The picture's name as the main window calls it.
QString Nombre(ImagenImpresion imagen);

// Its natural size: pixels at 96 dots per inch, in millimetres.
Mm Ancho(ImagenImpresion imagen);
Mm Alto(ImagenImpresion imagen);

// The lines of text it shows, in the order drawn (first line leftmost);
// empty for the coat of arms.
QStringList Lineas(ImagenImpresion imagen);

// Draws the picture into the rectangle, in the painter's device units.
void Dibujar(QPainter &pintor, ImagenImpresion imagen, const QRectF &destino);

} // namespace imagenes
