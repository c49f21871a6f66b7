// The loop that draws a block given as its steps.
#include "Imprimir.h"

void Imprimir::DibujarPasos(Mm x, Mm y, std::span<const PasoImpresion> pasos)
{
    for (const PasoImpresion &p : pasos) {
        // Abscisa::Pagina steps measure x from the page's left edge instead of the block's x. y is
        // always taken from the block.
        const Mm izquierda = p.abscisa == Abscisa::Pagina ? 0_mm : x;
        const Mm px = izquierda + Mm(p.x);
        const Mm py = y + Mm(p.y);
        // Lines and boxes use (x2, y2) as their far corner and skip the letter settings, so the
        // style stays as it was.
        if (p.forma == FormaPaso::Linea) {
            DibujarLinea(px, py, izquierda + Mm(p.x2), y + Mm(p.y2));
            continue;
        }
        if (p.forma == FormaPaso::Casilla) {
            DibujarRecuadro(px, py, izquierda + Mm(p.x2), y + Mm(p.y2));
            continue;
        }
        FijarTamano(p.puntos);
        FijarNegrita(p.negrita);
        FijarCursiva(p.cursiva);
        const QString texto = QString::fromUtf8(p.texto);
        // A step without a Spanish text passes an empty string to the bilingual writers.
        const QString castellano = QString::fromUtf8(p.castellano != nullptr ? p.castellano : "");
        switch (p.forma) {
        case FormaPaso::Texto:
            EscribirTexto(px, py, texto);
            break;
        case FormaPaso::Centrado:
            // For centred steps x2 is the span to centre in, not a coordinate, and it is not moved
            // by the block's x.
            EscribirTextoCentrado(px, py, Mm(p.x2), texto);
            break;
        case FormaPaso::EnPunto:
            EscribirTextoEnPunto(px, py, texto, p.negrita);
            break;
        case FormaPaso::Par:
            EscribirBilingue(px, py, texto, castellano);
            break;
        case FormaPaso::ParCentrado:
            EscribirBilingueCentrado(px, py, Mm(p.x2), texto, castellano);
            break;
        case FormaPaso::ParEnPunto:
            EscribirBilingueEnPunto(px, py, texto, castellano, p.negrita);
            break;
        case FormaPaso::Linea:
        case FormaPaso::Casilla:
            break;
        }
    }
}
