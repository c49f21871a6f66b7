// Page headers and the identification strip of pages 1 and 2.
#include "Imprimir.h"

#include "Objeto.h"
#include "Variant.h"
#include "cDatosGenerales.h"

#include <span>

namespace {

// Font family names handed to FijarEstilo. The anonymous namespace gives them internal linkage, so
// each printing file holds its own copy.
const QString ArialNarrow = QStringLiteral("Arial Narrow");
const QString TimesNewRoman = QStringLiteral("times new roman");

// A title of the header's middle cell, centred in its width.
struct TituloCabecera {
    // y is an offset in millimetres from the header's top, converted through Mm. puntos is the
    // size handed to FijarTamano.
    float y;
    float puntos;
    bool cursiva;
    const char *texto;
};

// Each row is written in order, and every field is set again for each row, so the italic of one
// title never carries into the next.
constexpr TituloCabecera TitulosDeclaracion[] = {
    {5.0f, 24.0f, true, "TAVRINU AITORPENA"},
    {14.0f, 24.0f, false, "DECLARACIÓN TAVRIN"},
};

// Page 2 fits four lines into the same 30 mm cell, so the sizes drop to 22 and 12 points and the
// rows sit closer together.
constexpr TituloCabecera TitulosDomicilios[] = {
    {3.0f, 22.0f, true, "TAVRINU AITORPENA"},
    {10.0f, 12.0f, true, "HELBIDEAK ETA BESTELAKO DATU TAVRINALAK"},
    {16.0f, 22.0f, false, "DECLARACIÓN TAVRIN"},
    {23.0f, 12.0f, false, "DOMICILIO Y OTROS DATOS TAVRINES"},
};

// The treasury's name as the common component gives it for a language
// setting.  The component lives for this one read.
QString NombreHacienda(int16_t idioma)
{
    // A fresh component is created on every call, and the unique_ptr releases it on return. The
    // language is assigned before the property is read.
    std::unique_ptr<comun::Objeto> comun = comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");
    comun->asignar("Idioma", comun::Variant(idioma));
    return QString::fromStdString(comun->leer("HaciendaFiscalidad").aTexto());
}

} // namespace

// y1, y2 and yWeb are absolute positions. CabeceraEnPunto derives them from one base: yHacienda,
// +2.5 mm and +6 mm. All three lines use whatever font, size and weight the caller left.
void Imprimir::ImprimirLineasHacienda(Mm x, Mm y1, Mm y2, Mm yWeb)
{
    // The Basque reading above the Spanish one, in the order read.
    EscribirTexto(x, y1, NombreHacienda(1000));
    EscribirTexto(x, y2, NombreHacienda(0));
    // DireccionHacienda is a member of Imprimir, written in the same style as the two names.
    EscribirTexto(x, yWeb, DireccionHacienda);
}

// Pages 1 and 2 share one layout; only the titles of the middle cell differ.
static void CabeceraHojas(Imprimir &imp, Mm x, Mm y, std::span<const TituloCabecera> titulos)
{
    // The outer box is 193 x 30 mm. Verticals at 59 and 171.5 mm split it into the arms and
    // authority cell, a 112.5 mm title cell and a 21.5 mm form-number cell. Rules at 17 and 25 mm
    // split the last cell again for the reference captions.
    imp.DibujarRecuadro(x, y, x + 193_mm, y + 30_mm);
    imp.DibujarLinea(x + 59_mm, y, x + 59_mm, y + 30_mm);
    imp.DibujarLinea(x + 171.5_mm, y, x + 171.5_mm, y + 30_mm);
    imp.DibujarLinea(x + 171.5_mm, y + 17_mm, x + 193_mm, y + 17_mm);
    imp.DibujarLinea(x + 171.5_mm, y + 25_mm, x + 193_mm, y + 25_mm);

    // Family, size 7, bold on, italic off. Bold covers only the two authority names; it is
    // switched off before the treasury lines.
    imp.FijarEstilo(ArialNarrow, 7, true, false);
    imp.EscribirTexto(x + 20_mm, y + 10_mm, QStringLiteral("Arvendiako Foru Aldundia"));
    imp.EscribirTexto(x + 20_mm, y + 13_mm, QStringLiteral("Diputación Foral de Arvendia"));
    imp.FijarNegrita(false);
    imp.ImprimirLineasHacienda(x + 10_mm, y + 19_mm, y + 21.5_mm, y + 25_mm);

    // Bold is set once for all titles. Each row then sets only its size and italic.
    imp.FijarNegrita(true);
    for (const TituloCabecera &t : titulos) {
        imp.FijarTamano(t.puntos);
        imp.FijarCursiva(t.cursiva);
        // Each title is centred within the 112.5 mm title cell, which starts at x + 59 mm, at t.y
        // below the header's top.
        imp.EscribirTextoCentrado(x + 59_mm, y + Mm(t.y), 112.5_mm, QString::fromUtf8(t.texto));
    }

    imp.FijarEstilo(TimesNewRoman, 32, true, false);
    imp.EscribirTextoCentrado(x + 171.5_mm, y + 3_mm, 21.5_mm, QStringLiteral("036"));
    imp.FijarEstilo(ArialNarrow, 8, true, true);
    imp.EscribirTextoCentrado(x + 171.5_mm, y + 18_mm, 21.5_mm, QStringLiteral("Erreferentzia zk"));
    // Only italic changes between the two captions, so the Spanish one stays Arial Narrow 8 bold.
    imp.FijarCursiva(false);
    imp.EscribirTextoCentrado(x + 171.5_mm, y + 21.5_mm, 21.5_mm, QStringLiteral("Nº Referencia"));

    // The arms are painted after all text. The style is left as Arial Narrow 8, bold, not italic.
    imp.PintarImagen(x + 2_mm, y + 3_mm, 14_mm, 14_mm, ImagenImpresion::Diputacion);
}

void Imprimir::ImprimirCabeceraDeclaracion(Mm x, Mm y)
{
    CabeceraHojas(*this, x, y, TitulosDeclaracion);
}

void Imprimir::ImprimirCabeceraDomicilios(Mm x, Mm y)
{
    CabeceraHojas(*this, x, y, TitulosDomicilios);
}

void Imprimir::ImprimirEtiquetasIdentificacion(Mm x, Mm y)
{
    // The rules at 4 and 12 mm, with verticals at 0, 39 and 193 mm, make an 8 mm strip with two
    // cells below a 4 mm title band.
    DibujarLinea(x, y + 4_mm, x + 193_mm, y + 4_mm);
    DibujarLinea(x, y + 12_mm, x + 193_mm, y + 12_mm);
    for (const Mm v : {0_mm, 39_mm, 193_mm})
        DibujarLinea(x + v, y + 4_mm, x + v, y + 12_mm);

    // Only the size and weight are set, so the strip uses whichever font family the previous
    // drawing left.
    FijarTamano(8);
    FijarNegrita(true);
    EscribirBilingueCentrado(x, y + 0.5_mm, 193_mm, QStringLiteral("IDENTIFIKAZIO DATUAK"),
                             QStringLiteral("DATOS IDENTIFICATIVOS"));
    FijarNegrita(false);
    EscribirBilingue(x + 5.5_mm, y + 5.5_mm, QStringLiteral("IFZ"), QStringLiteral("N.I.F."));
    EscribirBilingue(x + 45_mm, y + 5.5_mm, QStringLiteral("Deiturak eta izena, edo sozietatearen izena"),
                     QStringLiteral("Apellidos y Nombre, o Razón Social"));
    FijarNegrita(true);
    // Each field number sits 3.5 mm left of its caption: 2 mm against 5.5 mm, and 42 mm against 45
    // mm.
    EscribirTexto(x + 2_mm, y + 5.5_mm, QStringLiteral("1"));
    EscribirTexto(x + 42_mm, y + 5.5_mm, QStringLiteral("2"));
}

void Imprimir::ImprimirDatosIdentificacion(Mm x, Mm y)
{
    const cDatosGenerales &datos = gDatosGenerales();
    FijarTamano(10);
    FijarNegrita(true);
    FijarCursiva(false);
    // When the same origin is used as for ImprimirEtiquetasIdentificacion, 9 mm down falls between
    // the strip's rules at 4 and 12 mm.
    EscribirTexto(x + 2_mm, y + 9_mm, datos.DNI);
    EscribirTexto(x + 41_mm, y + 9_mm, datos.NOMBRE);
    // Size returns to 8 while bold stays on.
    FijarTamano(8);
}
