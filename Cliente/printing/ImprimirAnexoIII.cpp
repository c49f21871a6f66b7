// The annex III pages: the successors of the declarant, six a page.
#include "Imprimir.h"

#include "FormatoRegional.h"
#include "cSucesores.h"

namespace {

using F = FormaPaso;

// Height of one successor block in millimetres; six per page take 222 mm.
constexpr float AltoSucesor = 37;

constexpr PasoImpresion EnPunto7(float x, float y, const char *texto)
{
    return Rotulo(F::EnPunto, x, y, 7, false, false, texto);
}

constexpr PasoImpresion ParEnPunto7(float x, float y, const char *euskera, const char *castellano)
{
    return Rotulo(F::ParEnPunto, x, y, 7, false, false, euskera, castellano);
}

// Lines start at 11 mm, right of the picture column closed by the vertical line ImprimirSucesor
// draws there.
constexpr PasoImpresion RotulosSucesor[] = {
    EnPunto7(100, 2, "Pertsona fisiko, pertsona juridiko eta nortasun juridikorik gabeko entitateen oinordekoa. Zk.: "),
    EnPunto7(100, 4, "Sucesor de personas físicas, de personas jurídicas y de entidades sin personalidad jurídica. Nº :"),
    Linea(11, 6, 193, 6),
    EnPunto7(100, 8,
             "Bazkidea, partaidea, kotitularra, desegite, xurgatze, bategite edo erabateko zatiketaren onuraduna, "
             "oinordekoa edo legatu-hartzailea"),
    EnPunto7(100, 10,
             "Identificación del socio, partícipe, cotitular, beneficiario de la disolución, absorción, fusión, "
             "escisión total, heredero o legatario."),
    Linea(11, 12, 193, 12),
    ParEnPunto7(18, 14, "IFZ", "NIF"),
    ParEnPunto7(90, 14, "Deiturak eta izena, edo sozietate izena.", "Apellidos y nombre o razón social."),
    Linea(11, 20, 193, 20),
    ParEnPunto7(51, 24, "Likidazioa/partaidetza/oinordetza %", "% liquidación/participación/herencia:    "),
    Linea(11, 28, 193, 28),
    ParEnPunto7(68, 32, "Likidazio kuota/ondare kuota/herentziako ondasun kuota",
                "Cuota de liquidación/patrimonio/caudal hereditario:   "),
};

} // namespace

void Imprimir::ImprimirAnexoIII(ImagenImpresion copia)
{
    const ColeccionSucesores &sucesores = ColSucesores();
    // Six blocks per page. Unlike annex I, no entry is filtered, so every index of the collection
    // is printed and dereferenced.
    const PaginasAnexo paginas{6, Mm(AltoSucesor), true, &Imprimir::ImprimirCabeceraAnexoIII};
    // Numbered from 1 across the pages.
    ImprimirPaginasAnexo(
        paginas, int(sucesores.size()),
        [&](int i) {
            // i is zero-based across all pages, so the seventh successor, first on page two, shows
            // 7.
            ImprimirSucesor(PosicionX, PosicionY, Mm(AltoSucesor), AnchoFormulario, *sucesores[size_t(i)], i + 1);
        },
        copia);
}

void Imprimir::ImprimirSucesor(Mm x, Mm y, Mm alto, Mm ancho, const cSucesores &s, int numero)
{
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y, x + ancho, y + alto);
    PintarImagen(x + 1.5_mm, y + 4_mm, ImagenImpresion::picSucesor);
    // The number band is shaded before the labels, so they print over it.
    DibujarRecuadroSombreado(x + 11_mm, y, x + ancho, y + 6_mm);
    DibujarPasos(x, y, RotulosSucesor);

    FijarTamano(10);
    FijarNegrita(true);
    // The sequence number follows the "Nº :" label in the shaded band.
    EscribirTexto(x + 150_mm, y + 2_mm, QString::number(numero));
    FijarTamano(7);
    EscribirTexto(x + 13_mm, y + 17_mm, s.DNI);
    EscribirTexto(x + 42_mm, y + 17_mm, s.NOMBRE);
    // The amounts stand at the same place of the page whatever the origin.
    EscribirTexto(126_mm, y + 24_mm, FormatoRegional(s.PorcenSucesor(), false) + QLatin1Char('%'));
    // The share passes false to FormatoRegional and gets a "%" appended. The quota passes true.
    EscribirTexto(126_mm, y + 32_mm, FormatoRegional(s.CuotaLiquidacion(), true));
    FijarNegrita(false);
    // Drawn last. The line at 11 mm closes the picture column, and the one at 40 mm splits NIF
    // from name in the 12–20 mm row.
    DibujarLinea(x + 11_mm, y, x + 11_mm, y + alto);
    DibujarLinea(x + 40_mm, y + 12_mm, x + 40_mm, y + 20_mm);
}
