#pragma once

// A block of the form as its drawing steps, in the order the paper form is
// drawn: lines, boxes and texts, each text in its own size, weight and slant.
// One loop reads them (Imprimir::DibujarPasos), so the block reads like the
// form and a missing step shows.

enum class FormaPaso {
    Linea,        // from (x, y) to (x2, y2)
    Casilla,      // outline from (x, y) to (x2, y2)
    Texto,        // Imprimir::EscribirTexto
    Centrado,     // Imprimir::EscribirTextoCentrado in the width x2
    EnPunto,      // Imprimir::EscribirTextoEnPunto, bold as `negrita`
    Par,          // Imprimir::EscribirBilingue
    ParCentrado,  // Imprimir::EscribirBilingueCentrado in the width x2
    ParEnPunto,   // Imprimir::EscribirBilingueEnPunto, bold as `negrita`
};

// Abscissae measured from the left edge of the page instead of the block's
// origin.
enum class Abscisa { Origen, Pagina };

// For a pair, `texto` is the Basque part and `castellano` the Spanish one.
struct PasoImpresion {
    FormaPaso forma;
    float x, y;
    float x2 = 0, y2 = 0;
    float puntos = 0;
    bool negrita = false;
    bool cursiva = false;
    const char *texto = nullptr;
    const char *castellano = nullptr;
    Abscisa abscisa = Abscisa::Origen;
};

// Shorthands for the tables.
constexpr PasoImpresion Linea(float x1, float y1, float x2, float y2, Abscisa a = Abscisa::Origen)
{
    return {FormaPaso::Linea, x1, y1, x2, y2, 0, false, false, nullptr, nullptr, a};
}

constexpr PasoImpresion Casilla(float x1, float y1, float x2, float y2, Abscisa a = Abscisa::Origen)
{
    return {FormaPaso::Casilla, x1, y1, x2, y2, 0, false, false, nullptr, nullptr, a};
}

constexpr PasoImpresion Rotulo(FormaPaso forma, float x, float y, float puntos, bool negrita, bool cursiva,
                               const char *texto, const char *castellano = nullptr, Abscisa a = Abscisa::Origen,
                               float ancho = 0)
{
    return {forma, x, y, ancho, 0, puntos, negrita, cursiva, texto, castellano, a};
}
