#pragma once

// The fixed parts of a printed block as data: its lines, its small boxes and
// its labels, each row at an offset in millimetres from the block's origin.
// One loop per kind draws them (Imprimir::DibujarBloque), so a block reads
// like the paper form and a missing row shows.

struct LineaBloque {
    float x1, y1, x2, y2;
};

struct CasillaBloque {
    float x, y, ancho, alto;
};

enum class FormaRotulo {
    Texto,        // Imprimir::EscribirTexto
    Centrado,     // Imprimir::EscribirTextoCentrado in `ancho`
    Derecha,      // Imprimir::EscribirTextoDerecha
    Par,          // Imprimir::EscribirBilingue
    ParCentrado,  // Imprimir::EscribirBilingueCentrado in `ancho`
};

// A label with its effective style (size in points, bold, italic); for a
// pair, `texto` is the Basque part and `castellano` the Spanish one.
struct RotuloBloque {
    float x, y;
    FormaRotulo forma;
    float ancho;
    float puntos;
    bool negrita;
    bool cursiva;
    const char *texto;
    const char *castellano = nullptr;
};

// A header text written regular and upright, centred on its point
// (Imprimir::EscribirTextoEnPunto), in the header's font at its size.
struct TituloEnPunto {
    float x, y;
    float puntos;
    const char *texto;
};
