// Section 7 on paper: intra-community operations, with the grid of the 27
// member states, and the telecommunication and electronic services.
#include "Imprimir.h"

#include "EstadoPrograma.h"
#include "cApartado7.h"
#include "cFecha.h"

namespace {

using F = FormaPaso;

// Shortcuts for the 6 pt labels that fill most of the section. Each fixes size 6 and both style
// flags false, leaving only the form and the texts to vary.
constexpr PasoImpresion Texto6(float x, float y, const char *texto)
{
    return Rotulo(F::Texto, x, y, 6, false, false, texto);
}

// Basque first, Spanish second, in the order Rotulo takes them.
constexpr PasoImpresion Par6(float x, float y, const char *euskera, const char *castellano)
{
    return Rotulo(F::Par, x, y, 6, false, false, euskera, castellano);
}

constexpr PasoImpresion ParEnPunto6(float x, float y, const char *euskera, const char *castellano)
{
    return Rotulo(F::ParEnPunto, x, y, 6, false, false, euskera, castellano);
}

constexpr PasoImpresion EnPunto6(float x, float y, const char *texto)
{
    return Rotulo(F::EnPunto, x, y, 6, false, false, texto);
}

// The title, from the top of the section's frame.
constexpr PasoImpresion TituloApartado7[] = {
    Rotulo(F::Texto, 5, 2, 7, true, false,
           "7. ATALA: BATASUNAREN BARRUKO ERAGIKETAK(urrutiko salmentak, ez lotura BEZa egokitzeko abenduaren 29ko "
           "102/92 Foru Dekretuaren 14. Artikulua) eta "),
    Rotulo(F::Texto, 5, 5, 7, true, false,
           "telekomunikazio, irrati eta telebista zerbitzuak eta bide elektronikoz emandakoak "),
    Rotulo(F::Texto, 5, 8, 7, true, false,
           "APARTADO 7: OPERACIONES INTRACOMUNITARIAS (Ventas a distancia, no sujeción art. 14 D. Foral 102/92 de 29 "
           "de diciembre de adaptación del IVA) y servicios de "),
    Rotulo(F::Texto, 5, 11, 7, true, false, "telecomunicación, radiodifusión, TV y vía electrónica) "),
};

// The body starts 9 mm below the frame's top; everything below is measured
// from there.  Distance sales to other member states, down to the grid.
constexpr PasoImpresion VentasADistancia[] = {
    Linea(0, 4, 193, 4),
    Casilla(15, 5, 94, 10),
    // The pair is measured in italic, as the form was laid out.
    Rotulo(F::ParEnPunto, 52, 7, 9, false, true, "URRUTIKO SALMENTAK", "VENTAS A DISTANCIA"),
    Texto6(5, 11,
           "Irteera lekuan edo helmugan zergapetzea (BEZa egokitzeko abenduaren 29ko 102/92 Foru Dekretuaren 68. "
           "artikulua)"),
    Texto6(5, 14, "Gravamen en origen o en destino (Artículo 68 D. Foral 102/92 de 29 de diciembre de adaptación "
                  "del I.V.A.)"),
    Texto6(5, 18,
           "- Europako Batasuneko beste estatu batzuetara (BEZ egokitzeko abenduaren 29ko 102/92 Foru Dekretuaren "
           "68.4 artikulua)"),
    Texto6(5, 21,
           "- A otros Estados miembros de la U.E. (Artículo 68.4 D. Foral 102/92 de 29 de diciembre de adaptación  "
           "del I.V.A.):"),
    Par6(25, 27, "MUGA GAINDITUTA", "SUPERADO LIMITE"),
    Linea(24, 29, 64, 29),
    ParEnPunto6(42, 31, "BAI", "SI"),
    ParEnPunto6(54, 31, "EZ", "NO"),
    Texto6(69, 27, "HELMUGA         ATZERA EGITEA (Sorburua)"),
    Texto6(69, 31, " DESTINO          REVOCACIÓN (Origen)"),
};

// The member states in the order printed, each with the index of the
// section's members it reads (LimSupPais and DestRevocPais, from 1).
struct PaisImpreso {
    // Number, name and dot leader as printed, written 5 mm from the page's left edge during the
    // first column's pass.
    const char *texto;
    // One-based: ImprimirDatosApartado7 subtracts 1 before indexing.
    int indice;
};

// The printed list is alphabetical but the data arrays are not: Bulgaria, row 4, reads slot 25;
// Croacia, row 5, slot 26; Rumania, row 25, slot 27. Each index from 1 to 27 appears once, so
// every slot is read by exactly one row.
constexpr PaisImpreso Paises[DatosApartado7::NumeroPaises] = {
    {"1. Alemania .....................................", 1},
    {"2. Austria .........................................", 2},
    {"3. Belgika / Belgica ........................", 3},
    {"4. Bulgaria .....................................", 25},
    {"5. Kroazia / Croacia ........................", 26},
    {"6. Txipre / Chipre ............................", 4},
    {"7. Dinamarka / Dinamarca ..............", 5},
    {"8. Eslobakia / Eslovaquia .................", 6},
    {"9. Eslovenia .....................................", 7},
    {"10. Estonia ........................................", 8},
    {"11. Finlandia .....................................", 9},
    {"12. Grezia / Grecia ...........................", 10},
    {"13. Frantzia / Francia ........................", 11},
    {"14. Hungaria / Hungria ......................", 12},
    {"15. Irlanda ........................................", 13},
    {"16. Italia ...........................................", 14},
    {"17. Letonia .......................................", 15},
    {"18. Lituania ......................................", 16},
    {"19. Luxemburgo ..........................", 17},
    {"20. Malta ..........................................", 18},
    {"21. Herbehereak / Países bajos .........", 19},
    {"22. Polonia .......................................", 20},
    {"23. Portugal .....................................", 21},
    {"24. Erresuma Batua / Reino Unido .", 22},
    {"25. Errumania / Rumania .", 27},
    {"26. Txekia / República checa .", 23},
    {"27. Suedia / Suecia ............................", 24},
};

// The four columns of the grid (boxes 118 to 121): the left edge of their
// boxes, the code that marks them and where the mark goes.
struct ColumnaPaises {
    // Left edge of the column's 4 mm boxes, measured from the body's origin.
    float izquierda;
    // The value in LimSupPais or DestRevocPais that marks this column; both arrays are tested
    // against every column.
    const char *codigo;
    // X of the mark, 1 mm inside the box: column "S" has its boxes at 40–44 and its marks at 41.
    float marca;
};

// The first two columns answer the limit question (SI, NO) and the last two the
// destination-or-revocation choice (DESTINO, REVOCACIÓN). Their box numbers, 118 to 121, sit above
// them at 34 mm.
constexpr ColumnaPaises ColumnasPaises[] = {
    {40, "S", 41},
    {53, "N", 54},
    {72, "D", 73},
    {91, "R", 92},
};

// Top of a grid row counted from 0: row 0 at 36 mm, row 26 at 140 mm. The last boxes therefore end
// at 144, above the text at 150.
constexpr float FilaPaises(int fila)
{
    return 36.0f + 4.0f * float(fila);
}

// Below the grid and the right column: from other member states, persons
// not subject under article 14, intra-community acquisitions and the
// telecommunication and electronic services; then the box numbers.
constexpr PasoImpresion RestoApartado7[] = {
    Linea(110, 4, 110, 209),
    Texto6(5, 150, "Beste estatu batzuetatik / Desde otros Estados miembros:"),
    Texto6(5, 156,
           "Zerga bereziei lotutako ondareak (BEZ egokitzeko abenduaren 29ko 102/92 Foru Dekretuaren 68.5 "
           "artikulua.)"),
    Texto6(5, 158,
           "Bienes sujetos a impuestos especiales (Artículo 68.5 D. Foral 102/92 de 29 de diciembre de adaptación "
           "del IVA)"),
    ParEnPunto6(104, 154, "BAI", "SI"),
    Casilla(102, 155, 106, 159),
    Texto6(5, 163, "Beste ondareak (BEZ egokitzeko abenduaren 29ko 102/92 Foru Dekretuaren 68.3 artikulua.)"),
    Texto6(5, 165, "Otros bienes (Artículo 68.3 D. Foral 102/92 de 29 de diciembre de adaptación del IVA): "),
    ParEnPunto6(24, 169, "MUGA GAINDITUA", "SUPERADO LÍMITE"),
    ParEnPunto6(20, 171, "BAI", "SI"),
    ParEnPunto6(30, 171, "EZ", "NO"),
    ParEnPunto6(60, 169, "HELMUGA", "DESTINO"),
    ParEnPunto6(90, 169, "ATZERA EGITEA", "REVOCACIÓN"),
    Casilla(17, 173, 21, 177),
    Casilla(27, 173, 31, 177),
    Casilla(58, 173, 62, 177),
    Casilla(88, 173, 92, 177),

    Texto6(112, 6, "EZ LOTUTA 14 ART: NEKAZARITZA, ABELTZAINTZA ETA ARRANTZAREN  "),
    Texto6(112, 8, "ERREGIMEN BEREZIAN DAUDEN SUBJEKTU PASIBOAK, SALBUETSITAKO "),
    Texto6(112, 10, "SUBJEKTU PASIBOAK, ETA ENPRESARI EDO PROFESIONAL MODUAN"),
    Texto6(112, 12, "JARDUTEN EZ DIREN PERTSONA JURIDIKOAK "),
    Texto6(112, 15, "NO SUJETOS ART. 14: SUJETOS PASIVOS EN RÉGIMEN ESPECIAL DE "),
    Texto6(112, 17, "LA AGRICULTURA, GANADERÍA Y PESCA, SUJETOS PASIVOS EXENTOS Y "),
    Texto6(112, 19, "PERSONAS JURIDICAS QUE NO ACTÚEN COMO EMPRESARIOS O PROFESIONALES."),
    Casilla(180, 25, 184, 29),
    Texto6(112, 25, "Nekazaritza, abeltzaintza eta arrantzaren erregimen berezia"),
    Texto6(112, 27, "Régimen especial de la Agricultura, Ganadería y Pesca .............................."),
    Casilla(180, 31, 184, 35),
    Texto6(112, 31, "salbuetsitako Subjektu pasiboak"),
    Texto6(112, 33, "Sujetos Pasivos Exentos .............................................................................."),
    Casilla(180, 37, 184, 41),
    Texto6(112, 37, "Enpresari edo progesional moduan jarduten ez diren pertsona juridikoak"),
    Texto6(112, 39, "Personas Juridicas no empresarios o profesionales ....................."),
    ParEnPunto6(130, 49, "BAI", "SI"),
    ParEnPunto6(155, 49, "EZ", "NO"),
    Casilla(135, 47, 139, 51),
    Casilla(160, 47, 164, 51),
    Texto6(112, 43, "- Gainditu al duzu 10.000 euroko muga, batasun barruko erosketetan?"),
    Texto6(112, 45,
           "- ¿Ha superado el límite de 10.000 EUROS en sus adquisiciones intracomunitarias?.............."),
    ParEnPunto6(124, 59, "AUKERATZEA", "OPCIÓN"),
    ParEnPunto6(164, 59, "ATZERA EGITEA", "REVOCACIÓN"),
    Casilla(136, 57, 140, 61),
    Casilla(180, 57, 184, 61),
    Texto6(112, 53, "- Batasunaren barruko ondasun erosketak helmugan zergapetzeko aukera"),
    Texto6(112, 55,
           "- Opción por la tributación en destino de las Adquisiciones Intracomunitarias de Bienes.........."),
    Linea(112, 23, 191, 23),
    Linea(110, 63, 193, 63),

    Texto6(112, 66, "TELEKOMUNIKAZIO, IRRATI ETA TELEBISTA ZERBITZUAK ETA BIDE "),
    Texto6(112, 68, "ELEKTRONIKOZ EMANDAKOAK"),
    Texto6(112, 71, "SERVICIOS DE TELECOMUNICACIÓN, RADIODIFUSIÓN, TV Y VÍA ELECTRÓNICA"),
    Texto6(112, 74, "- Partikularrei beste estatu kide batzuetatik emandako telekomunikazio, "),
    Texto6(112, 76, "irrati eta telebista zerbitzuak eta bide elektronikoz egindakoak ( 70.1. 4ª a art.)"),
    Texto6(112, 79, "- Serv. de telecom., radiodif., TV y vía electrónica prestados a particulares  "),
    Texto6(112, 81, "desde otros Estados miembros (art. 70.1. 4ª.a)"),
    ParEnPunto6(126, 84, "10.000 gaindituta", "Excede 10.000"),
    ParEnPunto6(120, 86, "BAI", "SI"),
    ParEnPunto6(132, 86, "EZ", "NO"),
    EnPunto6(150, 84, "Helmuga"),
    EnPunto6(150, 86, "Destino"),
    EnPunto6(165, 84, "Atzera egitea"),
    EnPunto6(165, 86, "Revocación"),
    EnPunto6(180, 84, "Data efektua"),
    EnPunto6(180, 86, "Fecha efecto"),
    Casilla(118, 90, 122, 94),
    Casilla(130, 90, 134, 94),
    Casilla(148, 90, 152, 94),
    Casilla(163, 90, 167, 94),
    Texto6(112, 98, "- Beste estatu kide batzuetako partikularrei  emandako telekomunikazio, irrati  "),
    Texto6(112, 100, "eta telebista zerbitzuak eta bide elektronikoz egindakoak ( 70.1. 8ª art.) "),
    Texto6(112, 103, "- Serv. de telecom., radiodif., TV y vía electrónica prestados a particulares de  "),
    Texto6(112, 105, "otros Estados miembros (art. 70.1. 8ª)"),
    ParEnPunto6(126, 108, "10.000 gaindituta", "Excede 10.000"),
    ParEnPunto6(120, 110, "BAI", "SI"),
    ParEnPunto6(132, 110, "EZ", "NO"),
    EnPunto6(150, 108, "Helmuga"),
    EnPunto6(150, 110, "Destino"),
    EnPunto6(165, 108, "Atzera egitea"),
    EnPunto6(165, 110, "Revocación"),
    EnPunto6(180, 108, "Data efektua"),
    EnPunto6(180, 110, "Fecha efecto"),
    Casilla(118, 114, 122, 118),
    Casilla(130, 114, 134, 118),
    Casilla(148, 114, 152, 118),
    Casilla(163, 114, 167, 118),

    EnPunto6(42, 34, "118"),
    EnPunto6(55, 34, "119"),
    EnPunto6(74, 34, "120"),
    EnPunto6(93, 34, "121"),
    Texto6(186, 27, "122"),
    Texto6(186, 33, "123"),
    Texto6(186, 39, "124"),
    Texto6(141, 49, "125"),
    Texto6(166, 49, "126"),
    Texto6(142, 59, "127"),
    Texto6(186, 59, "128"),
};

// A mark "X" where a member holds a code, or a date of effect, printed
// always (an empty date as the empty mask), in the order printed.  A member
// with two codes has two rows, the first tested first.
struct ValorApartado7 {
    // The text member tested against codigo; null on date rows.
    QString DatosApartado7::*miembro;
    const char *codigo;
    // A date member printed through gFecha().LongToString; when set, the row skips the mark test.
    int32_t DatosApartado7::*fecha;
    // Measured from the body's origin, like RestoApartado7: the Agric mark at (181, 26) falls in
    // the box drawn from (180, 25) to (184, 29). ImprimirDatosApartado7 adds these to its own y,
    // without the 9 mm shift the labels make.
    float x, y;
};

// Rows of one member must be adjacent, because the data loop only notices a new member by
// comparing it with the previous row. MasLimEuros "S" marks (136, 48) in the box at 135–139, and
// "N" marks (161, 48) in the box at 160–164. The two date rows print at x 175, in the Fecha efecto
// columns.
const ValorApartado7 ValoresApartado7[] = {
    {&DatosApartado7::Agric, "S", nullptr, 181, 26},
    {&DatosApartado7::Exentos, "S", nullptr, 181, 32},
    {&DatosApartado7::NoEmpresarios, "S", nullptr, 181, 38},
    {&DatosApartado7::MasLimEuros, "S", nullptr, 136, 48},
    {&DatosApartado7::MasLimEuros, "N", nullptr, 161, 48},
    {&DatosApartado7::TributDestino, "O", nullptr, 137, 58},
    {&DatosApartado7::TributDestino, "R", nullptr, 181, 58},
    {&DatosApartado7::DVBienesIIEE, "S", nullptr, 103, 156.5},
    {&DatosApartado7::DVBSupLim, "S", nullptr, 18, 174.5},
    {&DatosApartado7::DVBSupLim, "N", nullptr, 28, 174.5},
    {&DatosApartado7::DV, "D", nullptr, 59, 174.5},
    {&DatosApartado7::DV, "R", nullptr, 89, 174.5},
    {&DatosApartado7::SPDLimite, "S", nullptr, 119, 91},
    {&DatosApartado7::SPDLimite, "N", nullptr, 131, 91},
    {&DatosApartado7::SPD, "D", nullptr, 149, 91},
    {&DatosApartado7::SPD, "R", nullptr, 164, 91},
    {nullptr, nullptr, &DatosApartado7::SPDFecha, 175, 93},
    {&DatosApartado7::DVSSupLim, "S", nullptr, 119, 115},
    {&DatosApartado7::DVSSupLim, "N", nullptr, 131, 115},
    {&DatosApartado7::DVSDR, "D", nullptr, 149, 115},
    {&DatosApartado7::DVSDR, "R", nullptr, 164, 115},
    {nullptr, nullptr, &DatosApartado7::DVSFecha, 175, 117},
};

} // namespace

// Draws the fixed part in stages: the title from the frame's top, then everything else from a body
// origin 9 mm lower. The body holds the distance-sales heading, the 4 × 27 grid of boxes with the
// state names, and the rest of the section.
void Imprimir::ImprimirEtiquetasApartado7(Mm x, Mm y)
{
    DibujarPasos(x, y, TituloApartado7);
    // From here on y is the body's top. The title's last line sits at 11 mm and the body's first
    // rule at 13 mm from the frame's top.
    y += 9_mm;
    DibujarPasos(x, y, VentasADistancia);

    // The grid, column by column; the state names are written with the first
    // column, from the page's left edge.
    FijarTamano(6);
    // Plain upright style for the grid's state names, set by hand since they are not drawn through
    // DibujarPasos.
    FijarNegrita(false);
    FijarCursiva(false);
    // Names are written only in the first column's pass, so each of the 27 appears once though
    // every row is visited four times.
    bool primera = true;
    for (const ColumnaPaises &c : ColumnasPaises) {
        for (int fila = 0; fila < DatosApartado7::NumeroPaises; ++fila) {
            // A 4 mm box at the column's left edge; 4 columns × 27 rows give 108 boxes.
            DibujarRecuadro(x + Mm(c.izquierda), y + Mm(FilaPaises(fila)), x + Mm(c.izquierda + 4),
                            y + Mm(FilaPaises(fila) + 4));
            if (primera)
                EscribirTexto(5_mm, y + Mm(FilaPaises(fila) + 2), QString::fromUtf8(Paises[fila].texto));
        }
        primera = false;
    }

    // Drawn last, from the body origin; it includes the vertical rule at 110 that splits the body
    // from 4 to 209 mm.
    DibujarPasos(x, y, RestoApartado7);
}

// Fills section 7 from the held cApartado7. It first marks the grid from the two per-state arrays,
// then prints the single answers and dates of ValoresApartado7. All of it is bold, and bold is
// turned off at the end.
void Imprimir::ImprimirDatosApartado7(Mm x, Mm y)
{
    const cApartado7 &a = gApartado7();
    const QString marca = QStringLiteral("X");
    FijarNegrita(true);

    for (const ColumnaPaises &c : ColumnasPaises) {
        const QString codigo = QString::fromLatin1(c.codigo);
        for (int fila = 0; fila < DatosApartado7::NumeroPaises; ++fila) {
            // Maps the printed row to its array slot: row 3, Bulgaria, reads slot 24. If
            // LimSupPais[24] is "S", its mark lands at (41, 50), since 36 + 4 × 3 + 2 = 50.
            const int n = Paises[fila].indice - 1;
            const Mm mx = x + Mm(c.marca);
            const Mm my = y + Mm(FilaPaises(fila) + 2);
            // Both arrays are tested against each column's code, so if both hold it, two "X" land
            // on the same spot.
            if (a.LimSupPais[n] == codigo)
                EscribirTexto(mx, my, marca);
            if (a.DestRevocPais[n] == codigo)
                EscribirTexto(mx, my, marca);
        }
    }

    // The member of the previous mark row, and whether one of its rows has already marked.
    // Together they let only the first matching row of a member print.
    const QString DatosApartado7::*anterior = nullptr;
    bool marcado = false;
    for (const ValorApartado7 &v : ValoresApartado7) {
        const Mm vx = x + Mm(v.x);
        const Mm vy = y + Mm(v.y);
        // Date rows always print and leave anterior and marcado untouched, so a date row does not
        // break a member's run.
        if (v.fecha != nullptr) {
            EscribirTexto(vx, vy, gFecha().LongToString(a.*v.fecha));
            continue;
        }
        // A row of a new member clears the flag; rows of the same member keep it.
        if (v.miembro != anterior)
            marcado = false;
        anterior = v.miembro;
        // The comparison is exact and case-sensitive. Once a row marks, later rows of that member
        // are not tested: with SPD holding "D", the "R" row at 164 is skipped.
        if (!marcado && a.*v.miembro == QLatin1String(v.codigo)) {
            EscribirTexto(vx, vy, marca);
            marcado = true;
        }
    }
    FijarNegrita(false);
}
