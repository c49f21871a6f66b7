// Headers of the sections 6 and 7 page and of the annex pages, and the
// identification strip the annex I and III headers draw.
#include "Imprimir.h"

#include "cDatosGenerales.h"

namespace {

const QString ArialNarrow = QStringLiteral("Arial Narrow");
const QString TimesNewRoman = QStringLiteral("times new roman");

// Each row holds an x and y offset in millimetres, a point size and UTF-8 text. x 115 lies inside
// the title cell (60–172 mm) and x 182 inside the number cell to its right.
constexpr TituloEnPunto TitulosAnexoII[] = {
    {115, 4, 16, "TAVRINU AITORPENA"},
    {115, 9, 14, "DECLARACIÓN TAVRIN"},
    {115, 14, 8, "LURRALDE ESPAINIARREAN EGOLIARRAK EZ DIREN SUBJEKTU PASIBOAK"},
    {115, 17, 8, "ETA BEZ-AREN BESTE HAINBAT EGOERA ETA AUKERA"},
    {115, 22, 8, "SUJETOS PASIVOS NO RESIDENTES EN TERRITORIO ESPAÑOL"},
    {115, 25, 8, "Y OTRAS SITUACIONES Y OPCIONES EN EL IVA"},
    {182, 10, 32, "036"},
    {182, 18, 10, "II eranskina"},
    {182, 22, 10, "Anexo II"},
};

// Only three rows: this page's header carries no annex caption.
constexpr TituloEnPunto TitulosApartados6y7[] = {
    {115, 5, 16, "TAVRINU AITORPENA"},
    {115, 18, 16, "DECLARACIÓN TAVRIN"},
    {182, 10, 32, "036"},
};

constexpr TituloEnPunto TitulosAnexoI[] = {
    {115, 5, 16, "TAVRINU AITORPENA"},
    {115, 10, 14, "DECLARACIÓN TAVRIN"},
    {115, 16, 7, "SOZIETATEEN GAINEKO ZERGARI LOTU GABEKO ENTITATEETAKO"},
    {115, 19, 7, "KIDE EDO PARTAIDEEN ZERRENDA, EDO BAZKIDEENA"},
    {115, 23, 7, "RELACIÓN DE MIEMBROS O PARTÍCIPES DE ENTIDADES"},
    {115, 26, 7, "NO SUJETAS AL IMPUESTO SOBRE SOCIEDADES O SOCIOS"},
    {182, 10, 32, "036"},
    {182, 19, 12, "I eranskina"},
    {182, 23, 12, " Anexo I"},
};

constexpr TituloEnPunto TitulosAnexoIII[] = {
    {115, 5, 16, "TAVRINU AITORPENA"},
    {115, 10, 14, "DECLARACIÓN TAVRIN"},
    {115, 19, 12, "OINORDEKOEN ZERRENDA"},
    {115, 23, 12, "RELACIÓN DE SUCESORES"},
    {182, 10, 32, "036"},
    {182, 19, 11, "III eranskina"},
    {182, 23, 11, " Anexo III"},
};

} // namespace

// The titles in "times new roman", then the authority names and the
// treasury lines in "Arial Narrow" 7, then the coat of arms, before which
// "times new roman" is selected again: the header leaves "times new roman"
// 7 regular.
void Imprimir::CabeceraEnPunto(Mm x, Mm y, std::span<const TituloEnPunto> titulos, bool negritaAutoridad,
                               Mm yHacienda)
{
    // The family is set once and each row changes only its size. Bold and italic therefore stay as
    // the previous drawing left them.
    FijarLetra(TimesNewRoman);
    for (const TituloEnPunto &t : titulos) {
        FijarTamano(t.puntos);
        EscribirTextoEnPunto(x + Mm(t.x), y + Mm(t.y), QString::fromUtf8(t.texto), false);
    }
    // negritaAutoridad affects only the two authority lines. Bold is switched off before the
    // treasury lines in every case.
    FijarEstilo(ArialNarrow, 7, negritaAutoridad, false);
    EscribirTexto(x + 19_mm, y + 10_mm, QStringLiteral("Arvendiako Foru Aldundia"));
    EscribirTexto(x + 19_mm, y + 13_mm, QStringLiteral("Diputación Foral de Arvendia"));
    FijarNegrita(false);
    // Example: yHacienda 19 mm places the lines at 19, 21.5 and 25 mm below y. These are the fixed
    // positions the page 1 and 2 header uses.
    ImprimirLineasHacienda(x + 10_mm, y + yHacienda, y + yHacienda + 2.5_mm, y + yHacienda + 6_mm);
    // The treasury lines leave Arial Narrow 7 regular. Selecting the family again is what leaves
    // the header in times new roman 7 regular.
    FijarLetra(TimesNewRoman);
    PintarImagen(x + 2_mm, y + 3_mm, 14_mm, 14_mm, ImagenImpresion::Diputacion);
}

void Imprimir::ImprimirCabeceraAnexoII(Mm x, Mm y, Mm alto, Mm ancho)
{
    // Only the colour is set here. The box and rules use whatever line width is current.
    FijarColorTexto(Negro);
    DibujarRecuadro(x, y, x + ancho, y + alto);
    DibujarLinea(x + 60_mm, y, x + 60_mm, y + alto);
    DibujarLinea(x + 172_mm, y, x + 172_mm, y + alto);
    // The number cell is split once, at 16 mm. This rule ends at 193 mm rather than at ancho.
    DibujarLinea(x + 172_mm, y + 16_mm, x + 193_mm, y + 16_mm);
    // The only header whose authority names are not bold.
    CabeceraEnPunto(x, y, TitulosAnexoII, false, 19_mm);
}

void Imprimir::ImprimirCabeceraApartados6y7(Mm x, Mm y, Mm alto, Mm ancho)
{
    FijarColorTexto(Negro);
    DibujarRecuadro(x, y, x + ancho, y + alto);
    DibujarLinea(x + 60_mm, y, x + 60_mm, y + alto);
    DibujarLinea(x + 172_mm, y, x + 172_mm, y + alto);
    // This right cell is split twice, at 17 and 22 mm, with both rules running to ancho.
    DibujarLinea(x + 172_mm, y + 17_mm, x + ancho, y + 17_mm);
    DibujarLinea(x + 172_mm, y + 22_mm, x + ancho, y + 22_mm);
    CabeceraEnPunto(x, y, TitulosApartados6y7, true, 18_mm);
}

void Imprimir::CabeceraAnexoListas(Mm x, Mm y, Mm alto, Mm ancho, std::span<const TituloEnPunto> titulos)
{
    // Whatever origin the page ran from before, the strip and the first
    // block of an annex page stand at the same place.
    FijarColorTexto(Negro);
    // The origin is reset to fixed values, so the strip's place depends on PosicionY, not on y.
    // Starting from 3 mm, the strip begins at 37 mm and PosicionY ends at 55 mm for the caller's
    // first block.
    PosicionX = 0.1_mm;
    PosicionY = 3_mm;
    // Width 6 applies to the outer box. The strip then sets width 1 and leaves it set.
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y, x + ancho, y + alto);
    PosicionY += 30_mm + 4_mm;
    const cDatosGenerales &d = gDatosGenerales();
    // PosicionX, not x, is passed as the strip's left edge, so the strip starts at 0.1 mm whatever
    // x the header received.
    ImprimirIdentificacionAnexo(PosicionX, PosicionY, 14_mm, ancho, d.DNI, d.NOMBRE);
    PosicionY += 14_mm + 4_mm;
    // At the strip's width 1.
    DibujarLinea(x + 60_mm, y, x + 60_mm, y + alto);
    DibujarLinea(x + 172_mm, y, x + 172_mm, y + alto);
    DibujarLinea(x + 172_mm, y + 17_mm, x + ancho, y + 17_mm);
    // Both annex lists use bold authority names and put the treasury lines at 18 mm.
    CabeceraEnPunto(x, y, titulos, true, 18_mm);
}

void Imprimir::ImprimirCabeceraAnexoI(Mm x, Mm y, Mm alto, Mm ancho)
{
    CabeceraAnexoListas(x, y, alto, ancho, TitulosAnexoI);
}

void Imprimir::ImprimirCabeceraAnexoIII(Mm x, Mm y, Mm alto, Mm ancho)
{
    CabeceraAnexoListas(x, y, alto, ancho, TitulosAnexoIII);
}

void Imprimir::ImprimirIdentificacionAnexo(Mm x, Mm y, Mm alto, Mm ancho, const QString &nif,
                                           const QString &nombre)
{
    // The outer box is drawn at width 6 and the inner rules at 1. Width 1 stays set on return.
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y, x + ancho, y + alto);
    FijarAnchoLinea(1);
    DibujarLinea(x, y + 4_mm, x + ancho, y + 4_mm);
    // With alto 14 mm, the lower band is 10 mm tall. This vertical divides it into the N.I.F. cell
    // and the name cell.
    DibujarLinea(x + 38_mm, y + 4_mm, x + 38_mm, y + alto);

    FijarEstilo(TimesNewRoman, 8, true, false);
    EscribirBilingue(x + 70_mm, y + 2.25_mm, QStringLiteral("IDENTIFIKAZIO DATUAK"),
                     QStringLiteral("DATOS IDENTIFICATIVOS"));
    // numero marks a field number, written bold as a single text. The other rows are captions,
    // written regular in Basque and Spanish through EscribirBilingue.
    const struct {
        float x;
        bool numero;
        const char *texto;
        const char *castellano;
    } rotulos[] = {
        {2, true, "1", nullptr},
        {4, false, "IFZ", " N.I.F."},
        {40, true, "2", nullptr},
        {43, false, "Deiturak eta izena, edo sozietatearen izena", "Apellidos y nombre, o Razón Social"},
    };
    FijarTamano(7);
    for (const auto &r : rotulos) {
        // Bold follows the row kind, so numbers and captions alternate between bold and regular in
        // table order.
        FijarNegrita(r.numero);
        if (r.numero)
            EscribirTexto(x + Mm(r.x), y + 5.5_mm, QString::fromUtf8(r.texto));
        else
            EscribirBilingue(x + Mm(r.x), y + 5.5_mm, QString::fromUtf8(r.texto), QString::fromUtf8(r.castellano));
    }
    FijarTamano(10);
    FijarNegrita(true);
    // Each value sits 2 mm right of its cell's left edge, which lies at 0 and 38 mm, and 9 mm
    // down.
    EscribirTexto(x + 2_mm, y + 9_mm, nif);
    EscribirTexto(x + 40_mm, y + 9_mm, nombre);
}
