// The sections 4 and 5 page: its own identification strip, section 4 (the
// specific requests) and section 5 (the tax situation).  Unlike the other
// pages of the form it is printed wholly in the interface language, and it
// has no header.
#include "Imprimir.h"

#include "EstadoPrograma.h"
#include "Mensajes.h"
#include "cApartado4.h"
#include "cDatosGenerales.h"

#include <array>

namespace {

// A label of this page in its two languages; null where a language has no
// such label.
struct RotuloIdiomas {
    // Offsets in millimetres from the block's origin, converted through Mm.
    float x, y;
    const char *castellano;
    const char *euskera;
};

// Returns the stored pointer unchanged. Callers pass it to QString::fromUtf8.
const char *EnIdioma(const RotuloIdiomas &r, bool euskera)
{
    return euskera ? r.euskera : r.castellano;
}

// ---- Identification strip ----

constexpr RotuloIdiomas RotulosIdentificacion[] = {
    {10, 1.5, "N.I.F.", "IFZ"},
    {53, 1.5, "Apellidos y Nombre / Razón Social", "Deiturak eta izena, edo sozietatearen izena"},
    {159, 1.5, "Nº Referencia", "Erreferentzia Zk."},
};

// ---- Section 4 ----

enum class EstiloApartado4 { Normal, Negrita, Subrayado };

// When the label is written, the style chooses bold or underline; Normal clears both.
struct RotuloApartado4 {
    RotuloIdiomas rotulo;
    EstiloApartado4 estilo;
};

using E4 = EstiloApartado4;

// Column headings and group titles of section 4. Both languages share each position, so a longer
// Basque text starts at the same x and y as the Spanish one.
constexpr RotuloApartado4 CabecerasApartado4[] = {
    {{3, 5.5, "REGISTROS", "ERREGISTROAK"}, E4::Negrita},
    {{138, 9, "ALTA", "ALTA"}, E4::Normal},
    {{138, 13, "ALTA", "ALTA"}, E4::Normal},
    {{168, 9, "BAJA", "BAJA"}, E4::Normal},
    {{168, 13, "BAJA", "BAJA"}, E4::Normal},
    {{3, 17, "I.R.P.F.", "P.F.E.Z."}, E4::Negrita},
    {{134, 17, "OPCIÓN", "AUKERATZEA"}, E4::Subrayado},
    {{148.5, 17, "REVOCACIÓN", "ATZERA EGITEA"}, E4::Subrayado},
    {{169.5, 17, "EXCLUSIÓN", "KANPO GERATZEA"}, E4::Subrayado},
    {{3, 27, "I.V.A.", "B.E.Z."}, E4::Negrita},
    {{131, 25, "OPCIÓN", "AUKERATZEA"}, E4::Subrayado},
    {{148.5, 25, "RENUNCIA", "UKO EGITEA"}, E4::Subrayado},
    {{169.5, 25, "EXCLUSIÓN", "KANPO GERATZEA"}, E4::Subrayado},
    {{131, 46, "RENUNCIA", "UKO EGITEA"}, E4::Subrayado},
    {{148.5, 46, "REVOCACIÓN", "ATZERA EGITEA"}, E4::Subrayado},
    {{169.5, 46, "EXCLUSIÓN", "KANPO GERATZEA"}, E4::Subrayado},
    {{140, 60, "OPCIÓN", "AUKERATZEA"}, E4::Normal},
    {{168, 60, "RENUNCIA", "UKO EGITEA"}, E4::Normal},
    {{146, 64, "SÍ", "BAI"}, E4::Normal},
    {{176, 64, "NO", "EZ"}, E4::Normal},
    {{29, 69, "- N.I.F. entidad", "- Entitatearen IFZ"}, E4::Normal},
    {{79, 69, "- Nombre entidad", "- Entitatearen izena"}, E4::Normal},
    {{3, 79, "SOCIEDADES", "SOZIETATE ZERGA"}, E4::Negrita},
    // The box numbers of the last two rows are part of their captions.
    {{140, 82, "OPCIÓN  285", "AUKERATZEA  285"}, E4::Normal},
    {{168, 82, "RENUNCIA  286", "UKO EGITEA  286"}, E4::Normal},
    {{168, 86, "RENUNCIA  287", "RENUNCIA  287"}, E4::Normal},
};

// A row label followed by its leader of full stops, counted for the form's
// narrow font; some leaders start after one blank.  A null text with a
// leader is the exporters' register label, read from the text table.
struct EtiquetaFila {
    // puntos counts the full stops appended. blanco puts one space before them.
    const char *texto;
    bool blanco;
    int puntos;
};

struct FilaRotuloApartado4 {
    float x, y;
    EtiquetaFila castellano;
    EtiquetaFila euskera;
};

// Example: the 30 mm Spanish row yields its text, one blank and 159 stops. At 34 mm the Spanish
// text is empty, so that row appears only on the Basque page.
constexpr FilaRotuloApartado4 FilasRotuloApartado4[] = {
    {3, 9, {nullptr, false, 105}, {nullptr, false, 105}},
    {3, 13, {"ALTA o BAJA en el registro de Operadores Intracomunitarios", false, 134},
     {"ALTA edo BAJA Batasun barruko Operadoreen Erregistroan", false, 133}},
    {23, 20.5, {"- Estimación directa simplificada del I.R.P.F", false, 128},
     {"- PFEZren zuzeneko zenbatespen erraztua", false, 83}},
    {3, 30, {"- Régimen especial del criterio de caja", true, 159},
     {"- - Kutxa irizpidearen araubide berezia", true, 152}},
    {3, 34, {"", false, 0},
     {"- Aduanak inportazio eragiketetan likidatutako kuotak BEZaren aitorpenetako kuota jasanarazien barruan sartzea",
      true, 23}},
    {3, 38, {"- Llevanza de los Libros Registro de IVA a través de la sede electrónica de la DFA.", true, 93},
     {"- BEZeko erregistro liburuak AFAren egoitza elektronikoaren bidez eramatea.", true, 93}},
    {3, 42, {"- El cumplimiento de la oblicación de expedir factura se realiza por los destinatarios.", true, 92},
     {"- Faktura egiteko obligazioa hartzaileek edo hirugarrengoek betetzea.", true, 92}},
    {3, 51, {"Régimen especial de la Agricultura, Ganadería y Pesca en el I.V.A", false, 129},
     {"Nekazaritza, abeltzaintza eta arrantzaren erregimen berezia BEZean", false, 122}},
    {3, 55, {"Régimen especial Simplificado en el I.V.A", false, 169},
     {"Erregimen berezi erraztua BEZean", false, 178}},
    {3, 60, {"Opción al Régimen especial de Bienes Usados, Arte, etc.: Margen de Beneficio global", false, 96},
     {"Ondasun erabilien, arte-lanen eta abarren erregimen berezirako aukera: mozkin globalaren marjina", false, 68}},
    {3, 64, {"¿Es socio, comunero o partícipe de una entidad en régimen de atribución de rentas?", false, 98},
     {"Errentak esleitzen dituen entitate bateko bazkide, komunero edo partaide al zara?", false, 95}},
    {3, 82, {"- Sociedades Tit 2 NF 3/200472-74", false, 178},
     {"- 3/2004 Foru Arauaren II. titulak jasotzen duen zerga araubide berezia aukeratzea", false, 110}},
    {3, 86, {"- Renuncia al régimen de consolidación fiscal", true, 201},
     {"- Kontsolidazioko araubideari uko egitea", true, 201}},
};

// The exporters' register changed its name for declarations from 2009 on.
constexpr int TxtRegistroExportadores = 25;
// FECHADECLARACION selects this text-table index or TxtRegistroExportadores. Either one is read
// through TextoIdioma.
constexpr int TxtRegistroDevolucionesMensuales = 836;

// A row of answer boxes: their tops and left edges, their box numbers, and
// the code each box stands for with the place of its mark.
struct NumeroCasilla {
    // A box number's text and where it is written.
    const char *texto;
    float x, y;
};

struct CodigoCasilla {
    // The code compared with the model's value, and where its X goes.
    const char *codigo;
    float x, y;
};

// Drawing the boxes, their numbers and their marks all walk this one table, so a row's layout is
// defined once.
struct FilaApartado4 {
    QString (*valor)(const cApartado4 &);  // null: a row never marked
    bool soloEuskera;
    // arriba is the top of every box in the row. cajas holds their left edges, of which only the
    // first numeroCajas are drawn.
    float arriba;
    std::array<float, 3> cajas;
    int numeroCajas;
    // Unused slots of these arrays are value-initialised, so their text pointers are null and the
    // loops skip them.
    std::array<NumeroCasilla, 3> numeros;
    std::array<CodigoCasilla, 3> codigos;
    bool entidadDespues = false;  // the partner entity is printed after this row
};

// Example: the IRPF row has three 4 mm boxes at 140, 158 and 180 mm, 19 mm down. Its numbers sit 5
// mm left of each box, and code "O" marks at 141 mm, 1 mm inside the first box.
const FilaApartado4 FilasApartado4[] = {
    {[](const cApartado4 &a) { return a.IVAEXPORT.texto(); }, false, 7, {158, 186}, 2,
     {{{"75", 153, 9}, {"76", 181, 9}}}, {{{"A", 159, 8}, {"B", 187, 8}}}},
    {[](const cApartado4 &a) { return a.IVAEXPORTINTRA.texto(); }, false, 11, {158, 186}, 2,
     {{{"161", 153, 13}, {"162", 181, 13}}}, {{{"A", 159, 12}, {"B", 187, 12}}}},
    {[](const cApartado4 &a) { return a.IRPFDIRECT.texto(); }, false, 19, {140, 158, 180}, 3,
     {{{"60", 135, 20.5}, {"61", 153, 20.5}, {"62", 175, 20.5}}}, {{{"O", 141, 20}, {"R", 159, 20}, {"E", 181, 20}}}},
    {[](const cApartado4 &a) { return a.IVACAJA.texto(); }, false, 28, {140, 158, 180}, 3,
     {{{"169", 135, 30}, {"170", 153, 30}, {"171", 175, 30}}}, {{{"O", 141, 29}, {"R", 159, 29}, {"E", 181, 29}}}},
    // The customs quotas have boxes only on the Basque form, and they are
    // never marked.
    {nullptr, true, 32, {140, 158, 180}, 3, {{{"173", 135, 34}, {"174", 153, 34}, {"175", 175, 34}}}, {}},
    {[](const cApartado4 &a) { return a.Llevanza; }, false, 36, {140, 158, 180}, 3,
     {{{"280", 135, 38}, {"281", 153, 38}, {"282", 175, 38}}}, {{{"O", 141, 37}, {"R", 159, 37}, {"E", 181, 37}}}},
    {[](const cApartado4 &a) { return a.Expfac.texto(); }, false, 40, {140, 158}, 2,
     {{{"283", 135, 42}, {"284", 153, 42}}}, {{{"O", 141, 41}, {"R", 159, 41}}}},
    {[](const cApartado4 &a) { return a.IVAAGRIC.texto(); }, false, 49, {140, 158, 180}, 3,
     {{{"66", 135, 51}, {"67", 153, 51}, {"68", 175, 51}}}, {{{"A", 141, 50}, {"R", 159, 50}, {"E", 181, 50}}}},
    {[](const cApartado4 &a) { return a.IVASIMPLIF.texto(); }, false, 53, {140, 158, 180}, 3,
     {{{"69", 135, 55}, {"70", 153, 55}, {"71", 175, 55}}}, {{{"A", 141, 54}, {"R", 159, 54}, {"E", 181, 54}}}},
    {[](const cApartado4 &a) { return a.IVABIENES.texto(); }, false, 60, {158, 186}, 2,
     {{{"80", 153, 60}, {"81", 181, 60}}}, {{{"O", 159, 61}, {"R", 187, 61}}}},
    {[](const cApartado4 &a) { return a.IVASOCIO.texto(); }, false, 64, {158, 186}, 2,
     {{{"83", 153, 64}, {"84", 181, 64}}}, {{{"S", 159, 65}, {"N", 187, 65}}}, true},
    {[](const cApartado4 &a) { return a.SONF.texto(); }, false, 80, {158, 186}, 2, {},
     {{{"O", 159, 81}, {"R", 187, 81}}}},
    // Only the right-hand box of the consolidation row is ever marked.
    {[](const cApartado4 &a) { return a.Renreg.texto(); }, false, 84, {158, 186}, 2, {}, {{{"R", 187, 85}}}},
};

// The leader has a fixed length taken from the table and is not measured. With puntos 0 and no
// blank, the text is returned bare.
QString ConPuntos(const QString &texto, const EtiquetaFila &e)
{
    return texto + (e.blanco ? QStringLiteral(" ") : QString()) + QString(e.puntos, QLatin1Char('.'));
}

// Both label blocks of a part of the page are one drawing with the texts of
// their language.
void EtiquetasIdentificacion4y5(Imprimir &imp, Mm x, Mm y, bool euskera)
{
    // The 193 x 12.5 mm box is split at 42 and 153.5 mm into the N.I.F., name and reference cells.
    // Labels sit 1.5 mm down; ImprimirDatosIdentificacion4y5 writes the values at 5 mm.
    imp.FijarAnchoLinea(6);
    imp.DibujarRecuadro(x, y, x + 193_mm, y + 12.5_mm);
    imp.DibujarLinea(x + 42_mm, y, x + 42_mm, y + 12.5_mm);
    imp.DibujarLinea(x + 153.5_mm, y, x + 153.5_mm, y + 12.5_mm);
    imp.FijarTamano(8);
    imp.FijarNegrita(false);
    imp.FijarCursiva(false);
    // Caption x positions 10, 53 and 159 mm fall just right of the bold field numbers and the
    // dividers.
    for (const RotuloIdiomas &r : RotulosIdentificacion)
        imp.EscribirTexto(x + Mm(r.x), y + Mm(r.y), QString::fromUtf8(EnIdioma(r, euskera)));
    imp.FijarNegrita(true);
    imp.EscribirTexto(x + 2_mm, y + 1.5_mm, QStringLiteral("1"));
    imp.EscribirTexto(x + 45_mm, y + 1.5_mm, QStringLiteral("2"));
    // Bold is left off and size 8 remains.
    imp.FijarNegrita(false);
}

void EtiquetasApartado4(Imprimir &imp, Mm x, Mm y, bool euskera)
{
    imp.FijarAnchoLinea(6);
    // The outer box is 90 mm tall with a 4 mm title band. All answer boxes are drawn before any
    // text.
    imp.DibujarRecuadro(x, y, x + 193_mm, y + 90_mm);
    imp.DibujarLinea(x, y + 4_mm, x + 193_mm, y + 4_mm);
    for (const FilaApartado4 &f : FilasApartado4) {
        // The Spanish page draws neither boxes nor numbers for a Basque-only row.
        if (f.soloEuskera && !euskera)
            continue;
        for (int i = 0; i < f.numeroCajas; ++i) {
            const Mm cx = x + Mm(f.cajas[size_t(i)]);
            const Mm cy = y + Mm(f.arriba);
            imp.DibujarRecuadro(cx, cy, cx + 4_mm, cy + 4_mm);
        }
    }

    imp.FijarTamano(8);
    imp.FijarNegrita(true);
    imp.EscribirTextoCentrado(x, y + 0.5_mm, 193_mm,
                              euskera ? QStringLiteral("4.ATALA: ESKAERA BEREZIAK")
                                      : QStringLiteral("APARTADO 4: SOLICITUDES ESPECIFICAS"));
    imp.FijarNegrita(false);

    imp.FijarTamano(7);
    for (const RotuloApartado4 &r : CabecerasApartado4) {
        // Both flags are set for every label, so bold or underline never leaks from one label to
        // the next.
        imp.FijarNegrita(r.estilo == E4::Negrita);
        imp.FijarSubrayado(r.estilo == E4::Subrayado);
        imp.EscribirTexto(x + Mm(r.rotulo.x), y + Mm(r.rotulo.y), QString::fromUtf8(EnIdioma(r.rotulo, euskera)));
    }
    imp.FijarNegrita(false);
    imp.FijarSubrayado(false);

    // The test is strictly greater, so a value of exactly 20090100 still picks
    // TxtRegistroExportadores.
    const int registro = gDatosGenerales().FECHADECLARACION > 20090100 ? TxtRegistroDevolucionesMensuales
                                                                        : TxtRegistroExportadores;
    for (const FilaRotuloApartado4 &f : FilasRotuloApartado4) {
        const EtiquetaFila &e = euskera ? f.euskera : f.castellano;
        // An empty text hides the row in that language. Only a null text is replaced by the
        // register label.
        if (e.texto != nullptr && *e.texto == '\0')
            continue;
        const QString texto = e.texto == nullptr ? TextoIdioma(registro) : QString::fromUtf8(e.texto);
        // The register label gets its leader like any other row, using the puntos of its own
        // language.
        imp.EscribirTexto(x + Mm(f.x), y + Mm(f.y), ConPuntos(texto, e));
    }

    imp.FijarNegrita(true);
    // The last two rows have empty numeros arrays, so nothing is written for them here.
    for (const FilaApartado4 &f : FilasApartado4) {
        if (f.soloEuskera && !euskera)
            continue;
        for (const NumeroCasilla &n : f.numeros) {
            if (n.texto != nullptr)
                imp.EscribirTexto(x + Mm(n.x), y + Mm(n.y), QString::fromLatin1(n.texto));
        }
    }
    imp.FijarNegrita(false);
}

} // namespace

void Imprimir::ImprimirEtiquetasIdentificacion4y5Cas(Mm x, Mm y)
{
    EtiquetasIdentificacion4y5(*this, x, y, false);
}

void Imprimir::ImprimirEtiquetasIdentificacion4y5Eus(Mm x, Mm y)
{
    EtiquetasIdentificacion4y5(*this, x, y, true);
}

void Imprimir::ImprimirDatosIdentificacion4y5(Mm x, Mm y)
{
    const cDatosGenerales &d = gDatosGenerales();
    // The values sit 2 mm right of the strip's dividers at 0, 42 and 153.5 mm (2, 44 and 155.5
    // mm), and 5 mm down.
    FijarNegrita(true);
    FijarCursiva(false);
    FijarTamano(10);
    EscribirTexto(x + 2_mm, y + 5_mm, d.DNI);
    EscribirTexto(x + 44_mm, y + 5_mm, d.NOMBRE);
    EscribirTexto(x + 155.5_mm, y + 5_mm, d.NumeroArchivo);
    // Size returns to 8 while bold stays on.
    FijarTamano(8);
}

void Imprimir::ImprimirEtiquetasApartado4Cas(Mm x, Mm y)
{
    EtiquetasApartado4(*this, x, y, false);
}

void Imprimir::ImprimirEtiquetasApartado4Eus(Mm x, Mm y)
{
    EtiquetasApartado4(*this, x, y, true);
}

void Imprimir::ImprimirDatosApartado4(Mm x, Mm y)
{
    // The global section-4 model is read once. Each row's valor pulls its own field out as a
    // QString.
    const cApartado4 &a = gApartado4();
    FijarTamano(8);
    FijarNegrita(true);
    for (const FilaApartado4 &f : FilasApartado4) {
        // A row without valor gets no mark here even on the Basque page.
        if (f.valor == nullptr)
            continue;
        // Codes are compared as held: a lower-case letter marks nothing.
        const QString valor = f.valor(a);
        for (const CodigoCasilla &c : f.codigos) {
            // The first matching code wins and the loop stops, so a row gets at most one X.
            // Example: an IRPF value of "R" writes X at 159 mm, 20 mm down.
            if (c.codigo != nullptr && valor == QLatin1String(c.codigo)) {
                EscribirTexto(x + Mm(c.x), y + Mm(c.y), QStringLiteral("X"));
                break;
            }
        }
        // The entity is printed whatever the partner answer: what the model
        // holds is what the user typed.
        if (f.entidadDespues) {
            EscribirTextoCentrado(x + 27_mm, y + 74_mm, 20_mm, a.NIF.texto());
            EscribirTextoCentrado(x + 77_mm, y + 74_mm, 40_mm, a.NOMBRE.texto());
        }
    }
}

void Imprimir::ImprimirHojaApartados4y5(ImagenImpresion copia)
{
    // The whole page speaks the interface language; only "E" is Basque.
    const bool euskera = gMDITavrin().IDI() == QLatin1String("E");
    // All three blocks share x = 0.1 mm. The 90 mm section-4 box starts at 25 mm and ends at 115
    // mm, 3 mm above section 5 at 118 mm.
    const Mm x = 0.1_mm;

    if (euskera)
        ImprimirEtiquetasIdentificacion4y5Eus(x, 4_mm);
    else
        ImprimirEtiquetasIdentificacion4y5Cas(x, 4_mm);
    // In each block the labels are drawn first, then the data, both from the same origin, so label
    // and value offsets line up.
    ImprimirDatosIdentificacion4y5(x, 4_mm);

    if (euskera)
        ImprimirEtiquetasApartado4Eus(x, 25_mm);
    else
        ImprimirEtiquetasApartado4Cas(x, 25_mm);
    ImprimirDatosApartado4(x, 25_mm);

    if (euskera)
        ImprimirEtiquetasApartado5Eus(x, 118_mm);
    else
        ImprimirEtiquetasApartado5Cas(x, 118_mm);
    ImprimirDatosApartado5(x, 118_mm);

    // The copy mark is painted after all content, and FinDocumento is the page's last call.
    PintarEtiquetaCopia(copia);
    FinDocumento();
}
