// The annex II page: non-resident taxable persons and other VAT situations.
// The same page goes in every copy, without a copy strip.
#include "Imprimir.h"

#include "cAnexoII.h"
#include "cDatosGenerales.h"

namespace {

using F = FormaPaso;
// P places a step, value or mark from the page's left edge rather than from the block's x.
// EscribirValores and EscribirMarcas use 0 mm as the base for it. Because PosicionX is 0.1 mm, a P
// position lands 0.1 mm left of the same Origen offset.
constexpr Abscisa P = Abscisa::Pagina;

// Set only in ImprimirIdentificacionAnexoII. The later blocks set no font and rely on it staying
// current.
const QString TimesNewRoman = QStringLiteral("times new roman");

// A 7-point label whose abscissa defaults to the block origin.
constexpr PasoImpresion Texto7(float x, float y, bool negrita, bool cursiva, const char *texto,
                               Abscisa a = Abscisa::Origen)
{
    return Rotulo(F::Texto, x, y, 7, negrita, cursiva, texto, nullptr, a);
}

constexpr PasoImpresion Par7(float x, float y, const char *euskera, const char *castellano)
{
    return Rotulo(F::Par, x, y, 7, false, false, euskera, castellano);
}

// A bold box number or figure. The box numbers of the first three blocks use 8 points; those of
// the last block use 7.
constexpr PasoImpresion Numero(float x, float y, float puntos, const char *texto, Abscisa a = Abscisa::Origen)
{
    return Rotulo(F::Texto, x, y, puntos, true, false, texto, nullptr, a);
}

// A 10-point bold line, centred across the 193 mm width from the block origin. The blocks use two
// of these for their titles.
constexpr PasoImpresion Titulo(float y, const char *texto)
{
    return Rotulo(F::Centrado, 0, y, 10, true, false, texto, nullptr, Abscisa::Origen, 193);
}

// Drawn after ImprimirIdentificacionAnexoII has drawn the heading band line at 4 mm and the
// divider at 38 mm. Captions 1 and 2 sit just right of those lines.
constexpr PasoImpresion IdentificacionAnexoII[] = {
    Rotulo(F::ParEnPunto, 100, 2.25, 8, false, false, "IDENTIFIKAZIO DATUAK", "DATOS IDENTIFICATIVOS"),
    Numero(2, 5.5, 7, "1"),
    Par7(4, 5.5, "IFZ", " N.I.F."),
    Numero(40, 5.5, 7, "2"),
    Par7(43, 5.5, "Deiturak eta izena, edo sozietatearen izena", "Apellidos y nombre, o Razón Social"),
};

// The title band ends at the line at 10 mm. Then come the full-address row, a line at 18.5 mm, and
// the row with town, nationality and legal form, split at 58 and 130 mm.
constexpr PasoImpresion RotulosDomicilio[] = {
    Linea(0, 10, 193, 10),
    Titulo(0.5, "LURRALDE ESPAINIARREAN EGOLIARRAK EZ DIRENEN ATZERRIKO HELBIDEA"),
    Titulo(4.5, "DOMICILIO EXTRANJERO DE LOS NO RESIDENTES EN TERRITORIO ESPAÑOL"),
    Linea(0, 18.5, 193, 18.5),
    Linea(0, 28, 193, 28),
    Linea(58, 19, 58, 28),
    Linea(130, 19, 130, 28),
    Par7(8, 11.5, "Helbide osoa", "Dirección completa"),
    Par7(8, 20, "Herria", "Población"),
    Par7(66, 20, "Nazionalitatea", "Nacionalidad"),
    Texto7(137, 20, false, true, "Izaera juridikoa edo entitate mota"),
    Texto7(137, 22.5, false, false, "Forma jurídica o clase entidad"),
};

// These boxes are in page coordinates. The yes and no boxes at 165 and 185 are matched by the
// marks at 166.5 and 186.5 in MarcasDomicilio.
constexpr PasoImpresion EstablecimientoDomicilio[] = {
    Texto7(20, 31, false, true, "Ba al duzu Arvendian establezimendu iraunkorrik?"),
    Texto7(155, 31, true, true, "BAI"),
    Texto7(175, 31, true, true, "EZ"),
    Casilla(165, 31, 169, 35, P),
    Casilla(185, 31, 189, 35, P),
    Texto7(20, 34, false, false,
           "¿Actúa en el territorio Histórico de Arvendia por medio de establecimiento permanente?"),
    Texto7(155, 34, true, false, "SI"),
    Texto7(175, 34, true, false, "NO"),
    Par7(3, 39, "Establezimendu iraunkorraren mota:", "Modalidad de establecimiento permanente:"),
    Casilla(8, 43, 12, 47, P),
    Casilla(75, 43, 79, 47, P),
    Casilla(117, 43, 121, 47, P),
    Texto7(13, 43, false, true, "Jarduera jarraitukoa, merkataritza zikloa ixten duena", P),
    Texto7(80, 43, false, true, "Noizbehinkako jardueraduna", P),
    Texto7(122, 43, false, true, "Instalazio iraunkorrak ditu, baina ez dute merkataritza zikloa ixten", P),
    Texto7(25, 53, false, true, "Lurralde espainiarrean beste establezimendu iraunkor batzuk dituzu"),
    Texto7(13, 46, false, false, "Con actividad continuada que cierra ciclo mercantil", P),
    Texto7(80, 46, false, false, "Con actividad ocasional", P),
    Texto7(122, 46, false, false, "Instalaciones permanentes aunque no cierren ciclo mercantil", P),
    Texto7(25, 56, false, false, "Tiene otros establecimientos permanentes en territorio español"),
    Texto7(135, 53, true, false, "BAI"),
    Texto7(135, 56, true, false, "SI"),
    Casilla(145, 53, 149, 57, P),
};

// Box numbers 169 to 177. Numbers 174 to 176 are placed from the page edge, just left of their
// boxes at 8, 75 and 117 mm.
constexpr PasoImpresion NumerosDomicilio[] = {
    Numero(3, 11.5, 8, "169"), Numero(3, 20, 8, "170"),     Numero(61, 20, 8, "171"),
    Numero(132, 20, 8, "172"), Numero(3, 31, 8, "173"),     Numero(3, 43, 8, "174", P),
    Numero(70, 43, 8, "175", P), Numero(112, 43, 8, "176", P), Numero(3, 53, 8, "177"),
};

// A centred title above the line at 6 mm, then two rows split at 15 mm.
constexpr PasoImpresion RotulosRepresentante[] = {
    Linea(0, 6, 193, 6),
    Rotulo(F::ParCentrado, 0, 0.5, 10, true, false, "ORDEZKARIA", "REPRESENTANTE", Abscisa::Origen, 193),
    Linea(0, 15, 193, 15),
    Linea(40, 6, 40, 15),
    Linea(150, 6, 150, 24),
    Linea(105, 15, 105, 24),
    Par7(8, 7.5, "IFZ", "N.I.F."),
    Par7(48, 7.5, "Deiturak eta izena edo sozietate izena", "Apellidos y Nombre, o Razón Social"),
    Par7(158, 7.5, "Naziolitatea", "Nacionalidad"),
    Par7(8, 16.5, "Helbidea: Kalea edo plaza", "Domicilio:Calle o Plaza"),
    Par7(113, 16.5, "Udalerria", "Municipio"),
    Par7(158, 16.5, "Probintzia", "Provincia"),
};

constexpr PasoImpresion NumerosRepresentante[] = {
    Numero(3, 7.5, 8, "178"),   Numero(43, 7.5, 8, "179"),   Numero(153, 7.5, 8, "180"),
    Numero(3, 16.5, 8, "181"), Numero(108, 16.5, 8, "182"), Numero(153, 16.5, 8, "183"),
};

// Two yes/no questions with boxes at 165 and 185 mm, in page coordinates, at y 16 and 31.
// MarcasObligaciones fills them.
constexpr PasoImpresion RotulosObligaciones[] = {
    Linea(0, 9, 193, 9),
    Titulo(0.5, "LURRALDE ESPAINIARREN EGOILIARRAK EZ DIRENEN ATZERRIKO HELBIDEA"),
    Titulo(4.5, "DOMICILIO EXTRANJERO DE LOS NO RESIDENTES EN TERRITORIO ESPAÑOL"),
    Texto7(8, 14, true, true, "Behartuta al zaude Zergadun Ez Egoiliarren Errentaren gaineko Zergaren aldizkako aitorpenak "),
    Texto7(8, 17, true, true, "Arvendiako Foru Ogasunean aurkeztera?"),
    Texto7(155, 16, true, true, "BAI"),
    Texto7(175, 16, true, true, "EZ"),
    Texto7(8, 29, false, true,
           "Erakuntza, instalazio edo muntaia lanak egiten dituzten establezimendu iraunkorrek establezimendu"),
    Texto7(8, 32, false, true, "iraunkorren erregimen orokerrean tributatzearen aldeko aukera egitea"),
    Texto7(155, 31, true, true, "BAI"),
    Texto7(175, 31, true, true, "EZ"),
    Casilla(165, 16, 169, 20, P),
    Texto7(8, 20, true, false,
           "¿Está obligado a presentar declaraciones periódicas por el Impuesto sobre la Renta de los No Residentes "),
    Texto7(8, 23, true, false, "en la Hacienda Foral de Arvendia?"),
    Texto7(155, 19, true, false, "SI"),
    Texto7(175, 19, true, false, "NO"),
    Texto7(8, 35, false, false,
           "Opción de los establecimientos permanentes cuya actividad consiste en construcción, instalación o "
           "montaje por"),
    Texto7(8, 38, false, false, "la tributación por el régimen general de los establecimientos permanentes"),
    Texto7(155, 34, true, false, "SI"),
    Texto7(175, 34, true, false, "NO"),
    Casilla(185, 16, 189, 20, P),
    Casilla(165, 31, 169, 35, P),
    Casilla(185, 31, 189, 35, P),
};

constexpr PasoImpresion NumerosObligaciones[] = {Numero(3, 14, 8, "184"), Numero(3, 29, 8, "185")};

// The 8 mm wide box at 161 mm holds the proposed percentage. ImprimirOtrasSituacionesAnexoII
// writes it at 164 mm.
constexpr PasoImpresion RotulosOtrasSituaciones[] = {
    Linea(0, 9, 193, 9),
    Titulo(0.5, "BALIO ERANTSIAREN GAINEKO ZERGAN DAUDEN BESTE HAINBAT EGOERA ETA AUKERA"),
    Titulo(4.5, "OTRAS SITUACIONES Y OPCIONES EN EL IMPUESTO SOBRE EL VALOR AÑADIDO"),
    Numero(3, 23, 7, "186"),
    Numero(118, 43, 7, "188"),
    Texto7(155, 23, true, true, "BAI"),
    Texto7(123, 43, true, true, "Proposatutako portzentajea"),
    Texto7(155, 26, true, false, "SI"),
    Texto7(123, 46, true, false, "Porcentaje propuesto"),
    Texto7(3, 43, false, false, "Hainbanaketa  orokorraren behin-behineko portzentajea aldatzea"),
    Texto7(3, 46, false, false, "Modificación del porcentaje provisional de prorrata general"),
    Par7(8, 23, "Inbertsio urrearen erregimen berezia aplikagarri zaio",
         "Les es de aplicación el régimen especial del oro de inversión"),
    Casilla(165, 23, 169, 27, P),
    Casilla(161, 44, 169, 48, P),
    Texto7(171, 45, false, false, "%"),
};

// A mark "X" where a member holds a code; the codes of one member are tried
// in order and the first that matches prints.
struct MarcaAnexoII {
    // Entries for one member must be adjacent, because EscribirMarcas clears its matched flag
    // whenever the member changes.
    QString DatosAnexoII::*miembro;
    const char *codigo;
    float x, y;
    Abscisa abscisa;
};

// "S" and "N" choose the yes or no box. The establishment type chooses among three boxes by "A",
// "B" or "C". Other establishments have only a yes box, so any other value leaves it empty. Codes
// must match exactly, including case.
const MarcaAnexoII MarcasDomicilio[] = {
    {&DatosAnexoII::TerritorioHistorico, "S", 166.5, 32.5, P},
    {&DatosAnexoII::TerritorioHistorico, "N", 186.5, 32.5, P},
    {&DatosAnexoII::ModalidadEstablecimiento, "A", 9.5, 44.5, P},
    {&DatosAnexoII::ModalidadEstablecimiento, "B", 76.5, 44.5, P},
    {&DatosAnexoII::ModalidadEstablecimiento, "C", 118.5, 44.5, P},
    {&DatosAnexoII::OtrosEstablecimientos, "S", 146, 54.5, P},
};

const MarcaAnexoII MarcasObligaciones[] = {
    {&DatosAnexoII::Obligado, "S", 166.5, 17.5, P},
    {&DatosAnexoII::Obligado, "N", 186.5, 17.5, P},
    {&DatosAnexoII::Establecimientos, "S", 166.5, 32.5, P},
    {&DatosAnexoII::Establecimientos, "N", 186.5, 32.5, P},
};

// The only mark placed from the block origin rather than the page edge.
const MarcaAnexoII MarcasOtrasSituaciones[] = {
    {&DatosAnexoII::Aplicacion, "S", 166.5, 24.5, Abscisa::Origen},
};

// A text value of the annex and where it goes.
struct ValorAnexoII {
    QString DatosAnexoII::*miembro;
    float x, y;
    Abscisa abscisa;
};

// Written from the block origin, under the captions at y 11.5 and 20.
const ValorAnexoII ValoresDomicilio[] = {
    {&DatosAnexoII::DireccionDom, 3, 16, Abscisa::Origen},
    {&DatosAnexoII::PoblacionDom, 3, 25.5, Abscisa::Origen},
    {&DatosAnexoII::Nacionalidad, 61, 25.5, Abscisa::Origen},
    {&DatosAnexoII::FormaJuridica, 132, 25.5, Abscisa::Origen},
};

// In page coordinates. The province is missing here because ImprimirRepresentanteAnexoII writes it
// uppercased.
const ValorAnexoII ValoresRepresentante[] = {
    {&DatosAnexoII::NIFRepresentante, 3, 12.5, P},
    {&DatosAnexoII::NombreRepresentante, 43, 12.5, P},
    {&DatosAnexoII::NacionalidadRepresentante, 153, 12.5, P},
    {&DatosAnexoII::DomicilioRepresentante, 3, 22.5, P},
    {&DatosAnexoII::NombreMunicipio, 108, 22.5, P},
};

} // namespace

// Values and marks in "times new roman" 8 bold upright.
static void EstiloValoresAnexoII(Imprimir &imp)
{
    // Called again before each group of values or marks, because the label steps in between carry
    // their own size, bold and italic.
    imp.FijarTamano(8);
    imp.FijarNegrita(true);
    imp.FijarCursiva(false);
}

// Writes each member of gAnexoII() at its offset. Only the abscissa can switch to the page edge; y
// always comes from the block.
static void EscribirValores(Imprimir &imp, Mm x, Mm y, std::span<const ValorAnexoII> valores)
{
    const cAnexoII &a = gAnexoII();
    for (const ValorAnexoII &v : valores)
        imp.EscribirTexto((v.abscisa == P ? 0_mm : x) + Mm(v.x), y + Mm(v.y), a.*v.miembro);
}

// Walks the marks in order and remembers the last member seen. Once a code of that member has
// printed, its later codes are not tested. With the establishment type set to "B", "A" fails, "B"
// prints at 76.5, and "C" is skipped.
static void EscribirMarcas(Imprimir &imp, Mm x, Mm y, std::span<const MarcaAnexoII> marcas)
{
    const cAnexoII &a = gAnexoII();
    // Starts null, so the first entry always counts as a new member.
    const QString DatosAnexoII::*anterior = nullptr;
    bool marcado = false;
    for (const MarcaAnexoII &m : marcas) {
        if (m.miembro != anterior)
            marcado = false;
        anterior = m.miembro;
        if (!marcado && a.*m.miembro == QLatin1String(m.codigo)) {
            imp.EscribirTexto((m.abscisa == P ? 0_mm : x) + Mm(m.x), y + Mm(m.y), QStringLiteral("X"));
            marcado = true;
        }
    }
}

// Lays out one fixed page with no copia argument. It prints the header, then the identification
// block, then four blocks, each placed by advancing PosicionY.
void Imprimir::ImprimirAnexoII()
{
    // These members are read by the routines called below, so they are set here and not taken from
    // whatever earlier printing left.
    PosicionX = 0.1_mm;
    PosicionY = 3_mm;
    AnchoFormulario = 193_mm;

    FijarAnchoLinea(6);
    ImprimirCabeceraAnexoII(0.1_mm, 3_mm, 28_mm, 193_mm);
    // Passes the 28 mm header plus a 4 mm gap: 3 + 28 + 4 = 35 mm.
    PosicionY += 28_mm + 4_mm;

    const cDatosGenerales &d = gDatosGenerales();
    FijarAnchoLinea(6);
    ImprimirIdentificacionAnexoII(PosicionX, PosicionY, 14_mm, AnchoFormulario, d.DNI, d.NOMBRE);

    // Each advance is added before its block. The address block starts at 35 + 18 = 53 mm, the
    // representative at 122, obligations at 151, and other situations at 206, ending at 273 mm.
    // These block routines take width before height.
    const struct {
        Mm avance;
        Mm alto;
        void (Imprimir::*bloque)(Mm, Mm, Mm, Mm);
    } bloques[] = {
        {18_mm, 65_mm, &Imprimir::ImprimirDomicilioAnexoII},
        {69_mm, 25_mm, &Imprimir::ImprimirRepresentanteAnexoII},
        {29_mm, 50_mm, &Imprimir::ImprimirObligacionesAnexoII},
        {55_mm, 67_mm, &Imprimir::ImprimirOtrasSituacionesAnexoII},
    };
    for (const auto &b : bloques) {
        PosicionY += b.avance;
        // Reset before every block, so each frame is drawn at the same width.
        FijarAnchoLinea(6);
        (this->*b.bloque)(PosicionX, PosicionY, AnchoFormulario, b.alto);
    }
    // No copy strip: the page is the same in every copy.
    FinDocumento();
}

// Takes height before width, unlike the four block routines. It writes the values 9 mm down, below
// the 4 mm band.
void Imprimir::ImprimirIdentificacionAnexoII(Mm x, Mm y, Mm alto, Mm ancho, const QString &nif,
                                             const QString &nombre)
{
    DibujarRecuadro(x, y, x + ancho, y + alto);
    DibujarLinea(x, y + 4_mm, x + ancho, y + 4_mm);
    DibujarLinea(x + 38_mm, y + 4_mm, x + 38_mm, y + alto);
    // Also the font of all later blocks on this page.
    FijarLetra(TimesNewRoman);
    FijarColorTexto(Negro);
    DibujarPasos(x, y, IdentificacionAnexoII);
    FijarTamano(10);
    FijarNegrita(true);
    FijarCursiva(false);
    EscribirTexto(x + 2_mm, y + 9_mm, nif);
    EscribirTexto(x + 40_mm, y + 9_mm, nombre);
}

// The style is reset twice because EstablecimientoDomicilio's italic and regular labels come
// between the values and the marks. Bold is switched off at the end.
void Imprimir::ImprimirDomicilioAnexoII(Mm x, Mm y, Mm ancho, Mm alto)
{
    DibujarRecuadro(x, y, x + ancho, y + alto);
    DibujarPasos(x, y, RotulosDomicilio);
    EstiloValoresAnexoII(*this);
    EscribirValores(*this, x, y, ValoresDomicilio);
    DibujarPasos(x, y, EstablecimientoDomicilio);
    EstiloValoresAnexoII(*this);
    EscribirMarcas(*this, x, y, MarcasDomicilio);
    DibujarPasos(x, y, NumerosDomicilio);
    FijarNegrita(false);
}

// The province is uppercased and written 153 mm from the page edge, on the row of box 183.
void Imprimir::ImprimirRepresentanteAnexoII(Mm x, Mm y, Mm ancho, Mm alto)
{
    DibujarRecuadro(x, y, x + ancho, y + alto);
    DibujarPasos(x, y, RotulosRepresentante);
    EstiloValoresAnexoII(*this);
    EscribirValores(*this, x, y, ValoresRepresentante);
    EscribirTexto(153_mm, y + 22.5_mm, gAnexoII().NombreProvincia.toUpper());
    DibujarPasos(x, y, NumerosRepresentante);
    FijarNegrita(false);
}

// This block has marks but no text values.
void Imprimir::ImprimirObligacionesAnexoII(Mm x, Mm y, Mm ancho, Mm alto)
{
    DibujarRecuadro(x, y, x + ancho, y + alto);
    DibujarPasos(x, y, RotulosObligaciones);
    EstiloValoresAnexoII(*this);
    EscribirMarcas(*this, x, y, MarcasObligaciones);
    DibujarPasos(x, y, NumerosObligaciones);
}

void Imprimir::ImprimirOtrasSituacionesAnexoII(Mm x, Mm y, Mm ancho, Mm alto)
{
    DibujarRecuadro(x, y, x + ancho, y + alto);
    DibujarPasos(x, y, RotulosOtrasSituaciones);
    EstiloValoresAnexoII(*this);
    EscribirMarcas(*this, x, y, MarcasOtrasSituaciones);
    // Only a value above zero is written; zero or less leaves the percentage box blank.
    if (gAnexoII().PORCENTAJE > 0)
        EscribirTexto(164_mm, y + 45.5_mm, QString::number(gAnexoII().PORCENTAJE));
}
