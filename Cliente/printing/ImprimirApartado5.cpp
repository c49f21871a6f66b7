// Section 5 on the sections 4 and 5 page: 26 yes-or-no questions in three
// groups (corporate tax, income tax, VAT).  The paper has one layout for
// every declaration: the two answers without a row on it are never printed.
#include "Imprimir.h"

#include "cApartado5.h"

namespace {

// A question in one language with its leader, counted for the form's narrow
// font and printed whole.
struct PreguntaImpresa {
    // Printed as is, followed directly by the dots counted in puntos.
    const char *texto;
    // How many '.' characters follow the text. Shorter questions get more: 235 after the Gran
    // empresa question, 102 after the much longer lease question.
    int puntos;
};

// One question row: its answer, its vertical place, its box number and its text in both languages.
// Rows are used in array order, and other tables depend on that order.
struct FilaApartado5 {
    // Pointer to the QString member of DatosApartado5 holding the answer. ImprimirDatosApartado5
    // applies it to the held cApartado5 with .*, so cApartado5 must be or derive from
    // DatosApartado5.
    DatosApartado5::Respuesta respuesta;
    float arriba;  // top of both answer boxes
    // Printed in bold at 169 mm, left of the yes box. The numbers do not follow array order (89,
    // 90, 163, 91…), so each row carries its own.
    int casilla;
    // 3 for main questions and 13 for the indented ones under a heading or main question.
    float x;       // where the question starts
    PreguntaImpresa castellano;
    PreguntaImpresa euskera;
};

// Tops step by 4 mm, with gaps left for the headings of TextosApartado5: 36 to 44 for I.R.P.F. at
// 40, 60 to 72 for I.V.A. at 68, 112 to 120 for the negative-case instruction at 118.
// TextosApartado5 and FilaIva refer to rows by their position in the array, counted from 1, so
// inserting or moving a row shifts the headings and the bold row.
const FilaApartado5 FilasApartado5[] = {
    {&DatosApartado5::GRANEMPRESA, 8, 89, 3, {"¿Tiene la condición de Gran empresa?", 235},
     {"Ba al duzu enpresa handiaren izaerarik?", 212}},
    {&DatosApartado5::SOCIEDADES, 12, 90, 3,
     {"¿Está obligado a presentar declaración por el Impuesto sobre Sociedades en la Hacienda Foral de Arvendia?", 118},
     {"Behartuta al zaude Sozietateen gaineko Zergaren aitorpena Arvendiako Foru Ogasunean aurkeztera?", 116}},
    {&DatosApartado5::ADMINISTRACIONES, 16, 163, 3,
     {"¿Debe tributar en más de una Administración Tributaria por el Impuesto sobre Sociedades?", 148},
     {"Zerga administrazio batean baino gehiagotan ordaindu behar duzu Sozietate Zerga", 147}},
    {&DatosApartado5::EXENTASOCI, 20, 91, 3,
     {"¿Se trata de una entidad exenta del art 12.1 de la N.F. 2/2014 del Impuesto sobre Sociedades?", 167},
     {"Sozietate Zergari buruzko 2/2014 Foru Arauak 12.1 artikuluan jasotako entitate salbuetsia al da?", 145}},
    {&DatosApartado5::ART117, 24, 164, 3,
     {"¿Se trata de una entidad parcialmente exenta del art. 12.2 de la N.F. 2/2014 del Impuesto sobre Sociedades?",
      170},
     {"Sozietate Zergari buruzko 2/2014 Foru Arauak 12.2 artikuluan jasotako entitate partzialki salbuetsia al da?",
      140}},
    {&DatosApartado5::COOPERATIVA, 28, 165, 3, {"¿Es una entidad sin fines lucrativos de la N.F. 3/2004?", 208},
     {"3/2004 Foru Arauan jasotako irabazi asmorik gabeko entitatea al da?", 170}},
    {&DatosApartado5::CONSOLIDACION, 32, 166, 3, {"¿Tributa en Arvendia en régimen de consolidación fiscal?", 205},
     {"Arvendian ordaintzen du zerga kontsolidazioko erregimenean", 181}},
    {&DatosApartado5::DOMINANTE, 36, 167, 3, {"                      - ¿Es una Entidad Dominante?", 227},
     {"                      - Entitate nagusia al da", 222}},
    {&DatosApartado5::SATISRENDTRAB, 44, 93, 3,
     {"¿Satisface rendimientos del trabajo personal sujetos a retención o ingreso a cuenta?", 159},
     {"Ordaintzen al duzu atxikipenari edo konturako sarrerari lotutako lan etekinik?", 156}},
    {&DatosApartado5::SATISRENDARREN, 48, 94, 3,
     {"¿Satisface rendimientos procedentes del arrendamiento de inmuebles urbanos sujetos a retención o ingreso a "
      "cuenta?",
      102},
     {"Ordaintzen al duzu atxikipenari edo konturako sarrerari lotutako hiri ondasun higiezinen errentamendutik "
      "datorren etekinik?",
      81}},
    {&DatosApartado5::IRPFDIRECTA, 56, 98, 13, {"- Estimación directa normal", 235},
     {"- Zuzeneko zenbatespen arrunta", 208}},
    {&DatosApartado5::IRPFDIRECTSIMPLIF, 60, 100, 13, {"- Estimación directa simplificada", 226},
     {"- Zuzeneko zenbatespen erraztua", 206}},
    {&DatosApartado5::IVA, 72, 102, 3,
     {"¿Está obligado a presentar declaración periódica por el I.V.A. en la Hacienda Foral de Arvendia?", 125},
     {"Behartuta al zaude BEZaren aldizkako aitorpena Arvendiako Foru Ogasunean aurkeztera?", 118}},
    {&DatosApartado5::GENERAL, 80, 103, 13, {"- ¿Está incluido en el Régimen General u Ordinario?", 194},
     {"- Erregimen orokor edo arruntean al zaude?", 191}},
    {&DatosApartado5::RECARGO, 84, 104, 13,
     {"- ¿Está incluido en el Régimen Especial del Comercio Minorista de Recargo de Equivalencia?", 126},
     {"- Sartuta al zaude baliokidetasun errekarguaren txikizkako merkataritzaren erregimen berezian?", 109}},
    {&DatosApartado5::AGENCIASOPERACION, 88, 105, 13,
     {"- ¿Está incluido en el Régimen de Agencias de Viajes, determinación de B.I. operación por operación?", 112},
     {"- Sartuta al zaude bidai agentzien erregimenean, oinarri ezargarria banaka zehaztuz?", 125}},
    {&DatosApartado5::BIENESUSADOS, 92, 107, 13,
     {"- ¿Está incluido en el Régimen Especial de Bienes Usados, Arte, Antigüedades y objetos de colección?", 110},
     {"- Sartuta al zaude ondasun erabilien, arte-lanen, zaharkinen eta bilduma-gaien erregimen berezian?", 100}},
    {&DatosApartado5::BIENESMARGEN, 96, 108, 13,
     {"- ¿Está incluido en el Régimen de Bienes Usados, Arte, etc. determinación global del Margen de Beneficio?",
      103},
     {"- Sartuta al zaude ondasun erabili, arte-lan eta abarren erregimen berezian, mozkin marjina batera zehaztuz?",
      84}},
    {&DatosApartado5::Agric, 100, 109, 13,
     {"- ¿Está incluido en el Régimen Especial de la Agricultura, Ganadería y Pesca?", 151},
     {"- Sartuta al zaude nekazaritza, abeltzaintza eta arrantzaren erregimen berezian?", 131}},
    {&DatosApartado5::SIMPLIF, 104, 110, 13, {"- ¿Está incluido en el Régimen Especial Simplificado del I.V.A.?", 175},
     {"- Sartuta al zaude BEZaren erregimen berezi erraztuan?", 171}},
    {&DatosApartado5::IVACAJA, 108, 172, 13, {"- ¿Está incluido en el régimen especial del criterio de caja?", 175},
     {"- Sartuta al zaude kutxa irizpidearen araubide berrian?", 171}},
    {&DatosApartado5::OPEXSINDCHO, 112, 168, 13, {"- ¿Realiza operaciones exentas sin derecho a deducción?", 184},
     {"- Egin ohi dituzu kenkari eskubiderik gabeko eragiketa salbuetsiak?", 153}},
    {&DatosApartado5::NORECARGO, 120, 112, 13,
     {"- ¿Está incluido en el Régimen Especial del Comercio Minorista de Recargo de Equivalencia?", 126},
     {"- Sartuta al zaude baliokidetasun errekarguaren txikizkako merkataritzaren erregimen berezian?", 108}},
    {&DatosApartado5::NOAGRIC, 124, 113, 13,
     {"- ¿Está incluido en el Régimen Especial de la Agricultura, Ganadería y Pesca?", 151},
     {"- Sartuta al zaude nekazaritza, abeltzaintza eta arrantzaren erregimen berezian?", 133}},
    {&DatosApartado5::NOEXENTAS, 128, 114, 13,
     {"- ¿Realiza exclusivamente operaciones exentas a tenor del artículo 20 del D.F. 102/92 del I.V.A.?", 120},
     {"- BEZaren 102/92 Foru Dekretuko 20.artikuluaren arabera salbuetsitako eragiketak egiten al dituzu soilik?",
      90}},
    {&DatosApartado5::NOCONCIERTO, 132, 115, 13, {"- ¿Le es aplicable la Ley 12/81 del Concierto Económico?", 185},
     {"- Ekonomia Itunaren Legea aplikagarri al zaizu?", 184}},
};

// The question on periodic VAT returns is the one printed in bold.
constexpr int FilaIva = 13;

// Titles, headings and instructions, each printed just before the question
// of its row (counted from 1).  A text with a right edge is centred between
// its left and right edges; the others start at their point.
struct TextoApartado5 {
    // Position in FilasApartado5, counted from 1. The text prints in that row's pass, just before
    // its question; a value outside 1 to 26 is never reached and never prints.
    int antesDeFila;
    // Positions from the section's origin, independent of the row's own top: the row decides when
    // a text prints, not where. With derecha above 0 the text is centred on derecha − izquierda,
    // e.g. "SOCIEDADES" across 0–150 mm. With derecha 0 it starts at izquierda, as "SI" does at
    // 175 over the yes boxes.
    float izquierda, derecha, arriba;
    float puntos;
    // Applied per text; the question that follows sets its own weight.
    bool negrita;
    const char *castellano;
    const char *euskera;
};

// Several texts can share a row, and they print in array order: row 1 carries the title, the
// SOCIEDADES heading and the SI and NO column heads. Only rows 1, 9, 11, 13, 14 and 23 have any.
constexpr TextoApartado5 TextosApartado5[] = {
    {1, 0, 193, 0.5, 8, true, "APARTADO 5: SITUACIÓN TRIBUTARIA Y DECLARACIONES LIQUIDACIONES",
     "5.ATALA: ZERGA EGOERA ETA AITORPEN-LIKIDAZIOAK"},
    {1, 0, 150, 5, 8, true, "SOCIEDADES", "SOZIETATE ZERGA"},
    {1, 175, 0, 5, 8, true, "SI", "BAI"},
    {1, 186, 0, 5, 8, true, "NO", "EZ"},
    {9, 0, 150, 40, 7, true, "I.R.P.F.", "I.R.P.F."},
    {11, 3, 0, 54, 7, false, "Método de estimación del I.R.P.F.:", "PFEZn arabiltzen den zenbatespen metodoa:"},
    {13, 0, 150, 68, 7, true, "I.V.A.", "BALIO ERANTSIAREN GAINEKO ZERGA"},
    {14, 8, 0, 78, 7, false, "- En caso afirmativo, cumplimentar las casillas inferiores referidas al I.V.A.:",
     "- Baiezkoan, bete itzazu BEZari buruzko beheko laukiak:"},
    {23, 8, 0, 118, 7, false, "- En caso negativo, cumplimentar las casillas inferiores referidas al I.V.A.:",
     "- Ezezkoan, bete itzazu BEZari buruzko ondoko laukiak:"},
};

// Draws the section's fixed part in one language. It draws the 193 × 145 mm frame with a rule 4 mm
// under the title and the two 4 mm boxes of each row (yes at 175–179, no at 186–190). Then, row by
// row, it prints any headings and the question, and finally the box numbers.
void EtiquetasApartado5(Imprimir &imp, Mm x, Mm y, bool euskera)
{
    imp.FijarAnchoLinea(6);
    imp.DibujarRecuadro(x, y, x + 193_mm, y + 145_mm);
    imp.DibujarLinea(x, y + 4_mm, x + 193_mm, y + 4_mm);
    for (const FilaApartado5 &f : FilasApartado5) {
        const Mm arriba = y + Mm(f.arriba);
        imp.DibujarRecuadro(x + 175_mm, arriba, x + 179_mm, arriba + 4_mm);
        imp.DibujarRecuadro(x + 186_mm, arriba, x + 190_mm, arriba + 4_mm);
    }

    // Counts rows from 1 to match antesDeFila and FilaIva.
    int numeroFila = 1;
    for (const FilaApartado5 &f : FilasApartado5) {
        // Scans the whole text table for each row; only the texts whose antesDeFila equals this
        // row print.
        for (const TextoApartado5 &t : TextosApartado5) {
            if (t.antesDeFila != numeroFila)
                continue;
            imp.FijarTamano(t.puntos);
            imp.FijarNegrita(t.negrita);
            const QString texto = QString::fromUtf8(euskera ? t.euskera : t.castellano);
            if (t.derecha > 0)
                imp.EscribirTextoCentrado(x + Mm(t.izquierda), y + Mm(t.arriba), Mm(t.derecha - t.izquierda), texto);
            else
                imp.EscribirTexto(x + Mm(t.izquierda), y + Mm(t.arriba), texto);
        }
        const PreguntaImpresa &p = euskera ? f.euskera : f.castellano;
        // Size and weight are set again after the headings, since a heading may have left 8 pt or
        // bold.
        imp.FijarTamano(7);
        imp.FijarNegrita(numeroFila == FilaIva);
        // The baseline sits 2 mm below the box top, mid-box: row 1, with its top at 8, prints at
        // 10 mm.
        imp.EscribirTexto(x + Mm(f.x), y + Mm(f.arriba + 2), QString::fromUtf8(p.texto) + QString(p.puntos, QLatin1Char('.')));
        ++numeroFila;
    }

    // Box numbers share each question's baseline. Bold is set once for all of them and reset at
    // the end.
    imp.FijarNegrita(true);
    for (const FilaApartado5 &f : FilasApartado5)
        imp.EscribirTexto(x + 169_mm, y + Mm(f.arriba + 2), QString::number(f.casilla));
    imp.FijarNegrita(false);
}

} // namespace

// Spanish labels: the castellano strings of every table.
void Imprimir::ImprimirEtiquetasApartado5Cas(Mm x, Mm y)
{
    EtiquetasApartado5(*this, x, y, false);
}

// Basque labels: the euskera strings of every table.
void Imprimir::ImprimirEtiquetasApartado5Eus(Mm x, Mm y)
{
    EtiquetasApartado5(*this, x, y, true);
}

// Marks each row from the held cApartado5 with an "X" 1 mm into the yes box at 176 or the no box
// at 187, one millimetre below the row's top. IVA, with its top at 72 and answered "S", prints at
// (176, 73).
void Imprimir::ImprimirDatosApartado5(Mm x, Mm y)
{
    const cApartado5 &a = gApartado5();
    FijarTamano(8);
    FijarNegrita(true);
    FijarCursiva(false);
    for (const FilaApartado5 &f : FilasApartado5) {
        // Only "S" and "N" as held mark a box; a blank or a lower-case
        // answer leaves the row empty.
        const QString &respuesta = a.*f.respuesta;
        if (respuesta == QLatin1String("S"))
            EscribirTexto(x + 176_mm, y + Mm(f.arriba + 1), QStringLiteral("X"));
        else if (respuesta == QLatin1String("N"))
            EscribirTexto(x + 187_mm, y + Mm(f.arriba + 1), QStringLiteral("X"));
    }
}
