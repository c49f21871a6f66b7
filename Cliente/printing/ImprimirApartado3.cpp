// Page 2, section 3: the declarant's other census data, mostly answers
// marked with an "X" in the box their code selects.  The page draws the
// section's outer frame; this draws everything inside it.
#include "Imprimir.h"

#include "EstadoPrograma.h"
#include "cApartado3.h"
#include "cFecha.h"

namespace {

using F = FormaRotulo;

// Rules of the section's inner grid, each entry read as two end points in millimetres from the
// section's origin. Horizontal rows run the full 193 mm width, and the short verticals split a row
// into the cells whose box numbers RotulosSuperiores places. For example, {92, 4, 92, 17} divides
// the residence question (box 24) from the deduction percentage (box 25).
constexpr LineaBloque LineasApartado3[] = {
    {0, 4, 193, 4},       {0, 17, 193, 17},     {92, 4, 92, 17},     {0, 25.5, 193, 25.5}, {96, 17, 96, 53.5},
    {131, 17, 131, 25.5}, {0, 33.5, 193, 33.5}, {0, 43.5, 193, 43.5}, {0, 53.5, 193, 53.5}, {0, 64.5, 193, 64.5},
    {0, 75.5, 193, 75.5}, {30, 33.5, 30, 53.5}, {126, 33.5, 126, 53.5}, {0, 80.5, 193, 80.5}, {0, 86.5, 193, 86.5},
    {0, 91, 193, 91},     {92, 91, 92, 99},
};

// The boxes drawn with the grid: residence, dormant company and reseller.
constexpr CasillaBloque CasillasRejilla[] = {
    {66, 8, 4, 4}, {83, 8, 4, 4}, {120, 76, 4, 4}, {134, 76, 4, 4}, {154, 82, 4, 4},
};

// The title and the labels of the upper rows.  The title's bold carries on
// over the residence, deduction and activity labels, down to the box
// numbers.
constexpr RotuloBloque RotulosSuperiores[] = {
    {0, 0.5, F::ParCentrado, 193, 8, true, false, "3.ATALA: TAVRINUKO BESTELAKO DATUAK",
     "APARTADO 3: OTROS DATOS TAVRINES"},
    {9, 8, F::Texto, 0, 8, true, true, "Arvendian al duzu egoitza?"},
    {109, 5.5, F::Texto, 0, 7, true, true, "Eragiketak hasi aurreko aitorpenarako proposatutako"},
    {109, 8, F::Texto, 0, 7, true, true, "kenkariaren behin-behineko portzentajea."},
    {101.5, 18, F::Texto, 0, 6, true, true, "JEZaren epigrafea"},
    {136, 18, F::Texto, 0, 6, true, true, "ohiko eta benetako hasiera data"},
    {9, 11, F::Texto, 0, 8, true, false, "¿Es residente en T.H. Arvendia?"},
    {56, 10, F::Par, 0, 8, true, false, "Bai", "Sí"},
    {73, 10, F::Par, 0, 8, true, false, "Ez", "No"},
    {11, 18.5, F::Par, 0, 8, true, false, "Jarduera ekonomiko nagusia", "Actividad económica principal"},
    {109, 10.5, F::Texto, 0, 7, true, false, "% provisional de deducción propuesto a efectos de "},
    {109, 13, F::Texto, 0, 7, true, false, "declaración anterior al inicio de operaciones."},
    {2, 5.5, F::Texto, 0, 7, true, false, "24"},
    {2, 18.5, F::Texto, 0, 7, true, false, "26"},
    {95, 5.5, F::Texto, 0, 7, true, false, "25"},
    {97, 18.5, F::Texto, 0, 7, true, false, "27"},
    {132, 18.5, F::Texto, 0, 7, true, false, "28"},
    {2, 26.5, F::Texto, 0, 7, true, false, "251"},
    {32, 34.5, F::Texto, 0, 7, true, false, "254"},
    {98, 26.5, F::Texto, 0, 7, true, false, "252"},
    {98, 44.5, F::Texto, 0, 7, true, false, "259"},
    {128, 44.5, F::Texto, 0, 7, true, false, "260"},
    {2, 34.5, F::Texto, 0, 7, true, false, "253"},
    {2, 44.5, F::Texto, 0, 7, true, false, "257"},
    {2, 54.5, F::Texto, 0, 7, true, false, "262"},
    {2, 65.5, F::Texto, 0, 7, true, false, "263"},
    {2, 76.5, F::Texto, 0, 7, true, false, "261"},
    {2, 81.5, F::Texto, 0, 7, true, false, "264"},
    {32, 44.5, F::Texto, 0, 7, true, false, "258"},
    {98, 34.5, F::Texto, 0, 7, true, false, "255"},
    {128, 34.5, F::Texto, 0, 7, true, false, "256"},
    {6, 26.5, F::Par, 0, 7, false, false, "Zein hizkuntzatan nahiago duzu harremana izan?",
     "Idioma preferente de comunicación"},
    {6, 30.5, F::Texto, 0, 7, false, false, "Euskara / Euskera"},
    {46, 30.5, F::Texto, 0, 7, false, false, "Gaztelania / Castellano"},
    {102, 26.5, F::Par, 0, 7, false, false, "Komunikaziorako/jakinarazpenetarako hobetsitako modua",
     "Medio pref. de comunicación/notificación"},
    {102, 30.5, F::Texto, 0, 7, false, false, "Posta arrunta / Postal"},
    {138, 30.5, F::Texto, 0, 7, false, false, "Elektronikoa / Electrónico"},
};

// The boxes of the preferred language and medium.
constexpr CasillaBloque CasillasPreferencias[] = {
    {26, 28.5, 4, 4}, {70, 28.5, 4, 4}, {124, 28.5, 4, 4}, {165, 28.5, 4, 4},
};

// The four registration-or-removal groups share one drawing from their point.
struct GrupoAltaBaja {
    // The group's corner, measured from the section's origin. ImprimirEtiquetasApartado3 hangs
    // everything off it: the question pair at gy and gy + 2, the Alta and Baja boxes 5–9 and 15–19
    // mm to the right and 4.5–8.5 mm down, and the cell label 30 mm to the right. AltasBajas
    // repeats these positions with its own numbers.
    float gx, gy;
    // Printed on the group's first line, with preguntaCastellano 2 mm below it.
    const char *preguntaEuskera;
    const char *preguntaCastellano;
    // The cell pair goes to EscribirBilingue, Basque first.
    const char *celdaEuskera;
    const char *celdaCastellano;
};

// Ordered email, fixed phone, fax, mobile, while AltasBajas lists email, fax, fixed, mobile; the
// two tables are tied by coordinates only. For the email group at (6, 34.5) the Alta box spans
// 11–15 × 39–43 mm and its mark lands at (12, 40.5). The Baja mark lands at (22, 40.5), and the
// address at 36 = 6 + 30, the column of the cell label.
constexpr GrupoAltaBaja GruposAltaBaja[] = {
    {6, 34.5, "E-postarik?", "¿Correo electrónico?", "E-postako helbidea", "Direccion de correo electrónico"},
    {6, 44.5, "Telefono finkoa?", "¿Teléfono fijo?", "Telefono finkoaren zenbakia?", "Número de teléfono fijo"},
    {102, 34.5, "Fax?", "¿Tiene fax?", "Fax zenbakia", "Número de fax"},
    {102, 44.5, "Telefono mugikorra?", "¿Tiene móvil?", "Telefono mugikorraren zenbakia", "Número de teléfono móvil"},
};

// Consent and revocation, then the lower rows.
constexpr CasillaBloque CasillasConsentimiento[] = {{165, 59.5, 4, 4}, {165, 70.5, 4, 4}};

// Drawn after CasillasConsentimiento by the last DibujarBloque call. The centred note at (9, 88)
// spreads over 180 mm. The block ends with the box numbers 49 and 50, flagged like the bold box
// numbers above, which is why ImprimirEtiquetasApartado3 turns bold off afterwards.
constexpr RotuloBloque RotulosInferiores[] = {
    {6, 56.5, F::Texto, 0, 6, false, true,
     "Baimena ematen dut nire identitate eta harreman datuak, orri honetako 1 eta 2, 29tik 160ra eta 251tik 260ra "
     "arteko laukietan daudenak, bai eta haien eguneratzeak ere, Arvendiako Foru Aldundiko departamentuei lagatzeko"},
    {6, 59.5, F::Texto, 0, 6, false, false,
     "Doy mi consentimiento para ceder mis datos de identidad y de contacto señalados en las casillas 1 y 2, 29 a 160 "
     "y 251 a 260 y sus actualizaciones, a los departamentos de la Diputación Foral de Arvendia."},
    {6, 67.5, F::Texto, 0, 6, false, true,
     "Bertan behera uzten dut nire identitate eta harreman datuak Arvendiako Foru Aldundiaren esparruan lagatzeko "
     "emandako baimena"},
    {6, 70.5, F::Texto, 0, 6, false, false,
     "Revoco la autorización concedida para ceder mis datos de identidad y de contacto dentro del ámbito de la "
     "Diputación Foral de Arvendia."},
    {101.5, 20, F::Texto, 0, 6, false, false, "Epígrafe I.A.E."},
    {136, 20, F::Texto, 0, 6, false, false, "Fecha de inicio habitual y efectivo"},
    {97, 93, F::Par, 0, 6, false, false, "Ekitaldi sozialaren itxiera data", "Fecha de cierre del ejercicio social"},
    {5.5, 93, F::Par, 0, 6, false, false, "Izaera juridikoa edo entitate mota", "Forma jurídica o clase de entidad"},
    {9, 88, F::ParCentrado, 180, 6, true, false,
     "Bakarrik pertsona jurikoentzat edo errenten esleipen arregimeneko entitateetarako",
     "Sólo para personas jurídicas o entidades en régimen de atribución de rentas"},
    {5.5, 77, F::Par, 0, 6, false, false, "Ba al duzu lozorrotutako enpresaren izaerarik?",
     "¿Tiene la condiciónde empresa durmiente?"},
    {112, 77, F::Par, 0, 6, false, false, "Bai", "Si"},
    {126, 77, F::Par, 0, 6, false, false, "Ez", "No"},
    {5.5, 82, F::Texto, 0, 6, false, true,
     "Ba al duzu Telefono mugikorren, bideo-joko kontsolen, ordenagailu eramangarrien eta tableta digitalen "
     "birsaltzaile izaera, BEZaren araudiko 84.Bat 2. artikuluaren arabera?"},
    {5.5, 84.5, F::Texto, 0, 6, false, false,
     "Tiene la condición de revendedor de teléfonos móviles, consolas de videojuegos,ordenadores portátiles y "
     "tabletas digitales de acuerdo con el artículo 84.Uno 2º de la normativa del IVA?"},
    {2, 93, F::Texto, 0, 8, true, false, "49"},
    {93, 93, F::Texto, 0, 8, true, false, "50"},
};

// An "X" at a box's mark point when its member holds the code (or, for a
// box that answers "no" to everything else, when it does not).
struct MarcaApartado3 {
    // Reads the member this mark tests and returns it as text. Captureless lambdas convert to this
    // plain function pointer, so each table entry needs no state of its own.
    QString (*valor)(const cApartado3 &);
    // Compared whole and case-sensitively with the value, so "s" or " S" marks nothing.
    const char *codigo;
    // Where the "X" is written, from the section's origin, about 1–1.5 mm inside the box drawn for
    // the same answer. Residence "S" at (67, 9.5) falls in the 4 mm box at (66, 8).
    float x, y;
    // Inverts the test in Marcar: the mark prints when the value differs from codigo. With SocPat
    // holding "X" the mark goes to (121, 78) in the Bai box; with anything else, blank included,
    // it goes to (135, 78) in the Ez box.
    bool salvoCodigo = false;
};

// Any value other than "S" or "N", blank included, leaves both residence boxes empty.
const MarcaApartado3 MarcasResidencia[] = {
    {[](const cApartado3 &a) { return a.ResidenteArvendia; }, "S", 67, 9.5},
    {[](const cApartado3 &a) { return a.ResidenteArvendia; }, "N", 84, 9.5},
};

// "E" means Euskara for IdiomaPref but electronic for MedioPref; each lambda reads its own member,
// so the two never mix. Language marks land in the boxes at 26 and 70, medium marks in those at
// 124 and 165.
const MarcaApartado3 MarcasPreferencias[] = {
    {[](const cApartado3 &a) { return a.IdiomaPref.texto(); }, "E", 27.5, 30},
    {[](const cApartado3 &a) { return a.IdiomaPref.texto(); }, "C", 71.5, 30},
    {[](const cApartado3 &a) { return a.MedioPref.texto(); }, "P", 125.5, 30},
    {[](const cApartado3 &a) { return a.MedioPref.texto(); }, "E", 166.5, 30},
};

// The four registration-or-removal answers, each with its number or address.
struct AltaBaja {
    // Printed when the member reads "A"; baja, on the next field, prints when it reads "B". Both
    // are tested independently, and any other value marks neither box.
    MarcaApartado3 alta;
    MarcaApartado3 baja;
    // Written at x, y whether or not either box is marked. The numeric members pass through
    // Digitos, so an unset 0 prints as nothing.
    QString (*dato)(const cApartado3 &);
    float x, y;
};

// Turns a stored number into its decimal digits, with 0 standing for no number: 0 gives an empty
// string, 12345 gives "12345".
QString Digitos(int32_t valor)
{
    return valor == 0 ? QString() : QString::number(valor);
}

// Mobile marks sit 0.5 mm right of the fax marks (108.5 against 108), though both groups share gx
// 102. The values for fax, fixed and mobile all start 30 mm right of their group, at 132 or 36.
const AltaBaja AltasBajas[] = {
    {{[](const cApartado3 &a) { return a.Correo.texto(); }, "A", 12, 40.5},
     {[](const cApartado3 &a) { return a.Correo.texto(); }, "B", 22, 40.5},
     [](const cApartado3 &a) { return a.DirCorreo; }, 36, 40.5},
    {{[](const cApartado3 &a) { return a.Fax.texto(); }, "A", 108, 40.5},
     {[](const cApartado3 &a) { return a.Fax.texto(); }, "B", 118, 40.5},
     [](const cApartado3 &a) { return Digitos(a.numFax); }, 132, 40.5},
    {{[](const cApartado3 &a) { return a.Fijo.texto(); }, "A", 12, 50.5},
     {[](const cApartado3 &a) { return a.Fijo.texto(); }, "B", 22, 50.5},
     [](const cApartado3 &a) { return Digitos(a.numFijo); }, 36, 50.5},
    {{[](const cApartado3 &a) { return a.Movil.texto(); }, "A", 108.5, 50.5},
     {[](const cApartado3 &a) { return a.Movil.texto(); }, "B", 118.5, 50.5},
     [](const cApartado3 &a) { return Digitos(a.numMovil); }, 132, 50.5},
};

// Consent and revocation are separate members, each marked on its own "S", so both boxes can carry
// an "X" at once. The reseller row marks its single box at (154, 82) only on "X", with the mark at
// (155.5, 83.5).
const MarcaApartado3 MarcasFinales[] = {
    {[](const cApartado3 &a) { return a.Consentimiento.texto(); }, "S", 166, 61},
    {[](const cApartado3 &a) { return a.Revocacion.texto(); }, "S", 166, 72},
    // The dormant-company row always carries one mark: "no" unless it is "X".
    {[](const cApartado3 &a) { return a.SocPat; }, "X", 121, 78},
    {[](const cApartado3 &a) { return a.SocPat; }, "X", 135, 78, true},
    {[](const cApartado3 &a) { return a.ActVenMov; }, "X", 155.5, 83.5},
};

// Day and month of the closing date held as month × 100 + day: 1231 is
// 31/12, 105 is 05/01.  A value without a month prints its month as 00.
QString TextoFechaCierre(int32_t fecha)
{
    // The field width of 2 is only a minimum, so a value of 10000 or more gives a three-digit
    // month: 12345 prints as 45/123.
    return QStringLiteral("%1/%2").arg(fecha % 100, 2, 10, QLatin1Char('0')).arg(fecha / 100, 2, 10, QLatin1Char('0'));
}

} // namespace

// Shared by every data table of the section. The mark's offsets are added to the section's origin,
// so the tables need not know where the page places section 3.
static void Marcar(Imprimir &imp, Mm x, Mm y, const cApartado3 &a, const MarcaApartado3 &m)
{
    // True when exactly one side holds: a match without salvoCodigo, or a mismatch with it. For
    // value "", code "X" and salvoCodigo true, false != true, so the "X" is written.
    if ((m.valor(a) == QLatin1String(m.codigo)) != m.salvoCodigo)
        imp.EscribirTexto(x + Mm(m.x), y + Mm(m.y), QStringLiteral("X"));
}

// Draws the fixed part of section 3 in four steps: grid, grid boxes and upper labels; the
// preference boxes; the four registration groups by hand; then the consent boxes and lower labels.
// Every position is offset by x, y, the section's origin.
void Imprimir::ImprimirEtiquetasApartado3(Mm x, Mm y)
{
    DibujarBloque(x, y, LineasApartado3, CasillasRejilla, RotulosSuperiores);
    // Boxes only: the empty lists add no lines or labels.
    DibujarBloque(x, y, {}, CasillasPreferencias, {});

    // The groups are written directly rather than through DibujarBloque. Their 6 pt upright plain
    // style is therefore set here, not left to whatever the upper labels ended with.
    FijarTamano(6);
    FijarNegrita(false);
    FijarCursiva(false);
    for (const GrupoAltaBaja &g : GruposAltaBaja) {
        const Mm gx = x + Mm(g.gx);
        const Mm gy = y + Mm(g.gy);
        EscribirTexto(gx, gy, QString::fromUtf8(g.preguntaEuskera));
        EscribirTexto(gx, gy + 2_mm, QString::fromUtf8(g.preguntaCastellano));
        EscribirTexto(gx, gy + 7_mm, QStringLiteral("Alta"));
        // A 4 mm box given by its corners; the Baja box below repeats it 10 mm further right.
        DibujarRecuadro(gx + 5_mm, gy + 4.5_mm, gx + 9_mm, gy + 8.5_mm);
        EscribirTexto(gx + 10_mm, gy + 7_mm, QStringLiteral("Baja"));
        DibujarRecuadro(gx + 15_mm, gy + 4.5_mm, gx + 19_mm, gy + 8.5_mm);
        // The cell label sits at gy, and the value from AltasBajas goes 6 mm lower in the same
        // column: 34.5 + 6 = 40.5 for email.
        EscribirBilingue(gx + 30_mm, gy, QString::fromUtf8(g.celdaEuskera), QString::fromUtf8(g.celdaCastellano));
    }

    DibujarBloque(x, y, {}, CasillasConsentimiento, RotulosInferiores);
    // The lower block ends with its bold box numbers, so bold is switched off and later drawing
    // starts plain.
    FijarNegrita(false);
}

// Fills section 3 from the program's held cApartado3 in 8 pt bold, switching to 6 pt only for the
// two free-text descriptions. Offsets match the boxes that ImprimirEtiquetasApartado3 draws at the
// same x, y.
void Imprimir::ImprimirDatosApartado3(Mm x, Mm y)
{
    // A reference to the held data; every table lambda below reads from it.
    const cApartado3 &a = gApartado3();
    FijarTamano(8);
    FijarNegrita(true);
    FijarCursiva(false);
    for (const MarcaApartado3 &m : MarcasResidencia)
        Marcar(*this, x, y, a, m);
    // The percentage ends at a fixed place of the sheet, whatever the origin.
    if (a.PorcenDeduccion > 0)
        EscribirTextoDerecha(187_mm, y + 9_mm, QString::number(a.PorcenDeduccion) + QStringLiteral(" %"));
    FijarTamano(6);
    // The list of epigraphs goes in the activity row (17–25.5 mm) at 6 pt and is written even when
    // empty.
    EscribirTexto(x + 2_mm, y + 23_mm, a.ListaEpigrafe);
    FijarTamano(8);
    // The activity code prints under box 27 unless it equals cApartado3::SinEpigrafe.
    if (a.ActivEcon != cApartado3::SinEpigrafe)
        EscribirTexto(x + 98_mm, y + 22.5_mm, a.ActivEcon);
    // The start date follows the interface language, unlike the labels.
    if (a.FechaInicio() != 0)
        EscribirTexto(x + 133_mm, y + 22.5_mm, gFecha().LongToString(a.FechaInicio()));
    for (const MarcaApartado3 &m : MarcasPreferencias)
        Marcar(*this, x, y, a, m);
    // Both answer marks are tested, and then the number or address is written.
    for (const AltaBaja &ab : AltasBajas) {
        Marcar(*this, x, y, a, ab.alta);
        Marcar(*this, x, y, a, ab.baja);
        EscribirTexto(x + Mm(ab.x), y + Mm(ab.y), ab.dato(a));
    }
    for (const MarcaApartado3 &m : MarcasFinales)
        Marcar(*this, x, y, a, m);
    // A zero closing date prints nothing. Otherwise day/month goes under box 50 at (93.5, 97),
    // e.g. 315 as 15/03.
    if (a.FechaCierre != 0)
        EscribirTexto(x + 93.5_mm, y + 97_mm, TextoFechaCierre(a.FechaCierre));
    FijarTamano(6);
    // The legal form's description goes under box 49 at 6 pt, unconditionally. The method ends
    // with bold still on and size 6 set.
    EscribirTexto(x + 2_mm, y + 97_mm, a.DescripcionFormaJuridica);
}
