/*
 * Imprimir draws every page onto a SuperficieImpresion, keeping a style state (letter, line width,
 * fill and text colour) that the setters change and the drawing methods read. Text writers work
 * out a top-left corner from the requested point and the current letter's width and height,
 * measured by the letras functions, then pass it to Escribir. DibujarRecuadro puts the line width
 * back to 2 after each frame, so a caller that wants a thick frame must set the width right before
 * it. FinDocumento closes the current document on the surface.
 */
#include "Imprimir.h"

// The surface is held by reference and must outlive this object.
Imprimir::Imprimir(SuperficieImpresion &superficie) : superficie_(superficie) {}

void Imprimir::FijarEstilo(const QString &nombre, float puntos, bool negrita, bool cursiva)
{
    estado_.letra.nombre = nombre;
    estado_.letra.puntos = puntos;
    estado_.letra.negrita = negrita;
    estado_.letra.cursiva = cursiva;
}

// Measured in the full current letter, so size, bold and italic all change the result.
Mm Imprimir::TextWidth(const QString &texto) const
{
    return letras::AnchoTexto(texto, estado_.letra);
}

// Depends only on the letter, so every text in one style has the same height.
Mm Imprimir::TextHeight(const QString &) const
{
    return letras::AltoTexto(estado_.letra);
}

void Imprimir::DibujarLinea(Mm x1, Mm y1, Mm x2, Mm y2)
{
    superficie_.Linea({x1, y1}, {x2, y2}, estado_.anchoLinea, Negro);
}

void Imprimir::DibujarRecuadro(Mm x1, Mm y1, Mm x2, Mm y2)
{
    // Records white as the fill colour in the state; the outline is drawn black at the current
    // width.
    estado_.colorRelleno = Blanco;
    superficie_.Recuadro({x1, y1}, {x2, y2}, estado_.anchoLinea, Negro);
    // A thick frame never leaks into the lines drawn after it.
    estado_.anchoLinea = 2.0f;
}

// The grey fill goes first so the outline is drawn over it, not hidden by it.
void Imprimir::DibujarRecuadroSombreado(Mm x1, Mm y1, Mm x2, Mm y2)
{
    estado_.colorRelleno = Gris;
    superficie_.Relleno({x1, y1}, {x2, y2}, Gris);
    DibujarRecuadro(x1, y1, x2, y2);
}

void Imprimir::DibujarSombreado(Mm x1, Mm y1, Mm x2, Mm y2)
{
    estado_.colorRelleno = Gris;
    superficie_.Relleno({x1, y1}, {x2, y2}, Gris);
}

void Imprimir::PintarEtiquetaCopia(ImagenImpresion copia)
{
    PintarImagen(PosicionEtiquetaCopia.x, PosicionEtiquetaCopia.y, copia);
}

void Imprimir::PintarImagen(Mm x, Mm y, ImagenImpresion imagen)
{
    PintarImagen(x, y, imagenes::Ancho(imagen), imagenes::Alto(imagen), imagen);
}

void Imprimir::PintarImagen(Mm x, Mm y, Mm ancho, Mm alto, ImagenImpresion imagen)
{
    // Ninguna draws nothing, so a page printed without a copy label can pass it.
    if (imagen == ImagenImpresion::Ninguna)
        return;
    superficie_.Imagen(imagen, {x, y, ancho, alto});
}

void Imprimir::Escribir(Mm izquierda, Mm arriba, const QString &texto)
{
    // An empty text leaves no mark; nothing else depends on it.
    if (texto.isEmpty())
        return;
    superficie_.Texto({izquierda, arriba}, texto, estado_.letra, estado_.colorTexto);
}

void Imprimir::EscribirTexto(Mm x, Mm y, const QString &texto)
{
    // Raises the text by 0.35 of the line height: with a 4 mm height the text is placed 1.4 mm
    // above y.
    const double subida = 0.35 * double(TextHeight(texto).valor());
    Escribir(x, Mm(float(double(y.valor()) - subida)), texto);
}

void Imprimir::EscribirTextoCentrado(Mm x, Mm y, Mm ancho, const QString &texto)
{
    // Example: x 0 and a width of 193 with a 40 mm text gives a left edge at 76.5.
    Escribir(x + ancho / 2 - TextWidth(texto) / 2, y, texto);
}

void Imprimir::EscribirTextoDerecha(Mm x, Mm y, const QString &texto)
{
    // Here x is the right edge of the text.
    Escribir(x - TextWidth(texto), y, texto);
}

void Imprimir::EscribirTextoEnPunto(Mm x, Mm y, const QString &texto, bool negrita)
{
    // Bold and italic stay changed in the state after the text is written.
    estado_.letra.cursiva = false;
    estado_.letra.negrita = negrita;
    Escribir(x - TextWidth(texto) / 2, y - TextHeight(texto) / 2, texto);
}

void Imprimir::EscribirBilingue(Mm x, Mm y, const QString &euskera, const QString &castellano)
{
    // The Basque text is set italic, then the Spanish part follows upright one blank later. Italic
    // stays off afterwards.
    const double subida = 0.35 * double(TextHeight(euskera).valor());
    const Mm arriba(float(double(y.valor()) - subida));
    estado_.letra.cursiva = true;
    Escribir(x, arriba, euskera);
    const Mm tras = TextWidth(euskera + QLatin1Char(' '));
    estado_.letra.cursiva = false;
    Escribir(x + tras, arriba, QStringLiteral("/ ") + castellano);
}

void Imprimir::EscribirBilingueCentrado(Mm x, Mm y, Mm ancho, const QString &euskera, const QString &castellano)
{
    // The pair is centred on its texts without the blanks around the slash,
    // so it stands about one blank right of the exact centre, as on the form.
    const Mm w = TextWidth(euskera + QLatin1Char('/') + castellano);
    const Mm izquierda = x + ancho / 2 - w / 2;
    estado_.letra.cursiva = true;
    Escribir(izquierda, y, euskera);
    const Mm tras = TextWidth(euskera);
    estado_.letra.cursiva = false;
    Escribir(izquierda + tras, y, QStringLiteral(" / ") + castellano);
}

void Imprimir::EscribirBilingueEnPunto(Mm x, Mm y, const QString &euskera, const QString &castellano, bool negrita)
{
    // Centres the whole pair on the point, then sets bold back to false; italic ends off as well.
    estado_.letra.negrita = negrita;
    const QString junto = euskera + QStringLiteral(" / ") + castellano;
    const Mm izquierda = x - TextWidth(junto) / 2;
    const Mm arriba = y - TextHeight(junto) / 2;
    estado_.letra.cursiva = true;
    Escribir(izquierda, arriba, euskera);
    const Mm tras = TextWidth(euskera);
    estado_.letra.cursiva = false;
    Escribir(izquierda + tras, arriba, QStringLiteral(" / ") + castellano);
    estado_.letra.negrita = false;
}

void Imprimir::FinDocumento()
{
    superficie_.FinDocumento();
}

void Imprimir::DibujarBloque(Mm x, Mm y, std::span<const LineaBloque> lineas, std::span<const CasillaBloque> casillas,
                             std::span<const RotuloBloque> rotulos)
{
    // Lines are drawn before boxes, at the width in force, which the caller's frame has already
    // put back to 2. Each box resets the width to 2 again.
    for (const LineaBloque &l : lineas)
        DibujarLinea(x + Mm(l.x1), y + Mm(l.y1), x + Mm(l.x2), y + Mm(l.y2));
    for (const CasillaBloque &c : casillas)
        DibujarRecuadro(x + Mm(c.x), y + Mm(c.y), x + Mm(c.x + c.ancho), y + Mm(c.y + c.alto));
    for (const RotuloBloque &r : rotulos) {
        FijarTamano(r.puntos);
        FijarNegrita(r.negrita);
        FijarCursiva(r.cursiva);
        const Mm rx = x + Mm(r.x);
        const Mm ry = y + Mm(r.y);
        const QString texto = QString::fromUtf8(r.texto);
        // A null Spanish text becomes empty before it is written.
        const QString castellano = QString::fromUtf8(r.castellano != nullptr ? r.castellano : "");
        switch (r.forma) {
        case FormaRotulo::Texto:
            EscribirTexto(rx, ry, texto);
            break;
        case FormaRotulo::Centrado:
            EscribirTextoCentrado(rx, ry, Mm(r.ancho), texto);
            break;
        case FormaRotulo::Derecha:
            EscribirTextoDerecha(rx, ry, texto);
            break;
        case FormaRotulo::Par:
            EscribirBilingue(rx, ry, texto, castellano);
            break;
        case FormaRotulo::ParCentrado:
            EscribirBilingueCentrado(rx, ry, Mm(r.ancho), texto, castellano);
            break;
        }
    }
}
