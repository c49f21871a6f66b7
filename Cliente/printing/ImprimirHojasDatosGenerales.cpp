// Page 1 of the form (general data) and the assembly of page 2.
#include "Imprimir.h"

#include "EstadoPrograma.h"
#include "cDatosGenerales.h"
#include "cFecha.h"

namespace {

// The value letter; EstiloValores sets it through FijarEstilo, which replaces the letter name
// along with size, bold and italic. The Times New Roman letter below is set once, at the start of
// page 1.
const QString ArialNarrow = QStringLiteral("Arial Narrow");
const QString TimesNewRoman = QStringLiteral("times new roman");

using F = FormaRotulo;

// ---- Section 1: cause of presentation ----

constexpr LineaBloque LineasApartado1[] = {
    {0, 4, 193, 4}, {0, 50, 193, 50}, {0, 25, 97, 25}, {0, 37, 97, 37}, {97, 4, 97, 50}, {21, 8, 21, 21},
};

// Each box is x, y, width and height in millimetres from the block origin; DibujarBloque draws it
// from (x, y) to (x + width, y + height). The last, 31.5 mm wide box holds the modification date
// that ImprimirDatosApartado1 writes at x 148.
constexpr CasillaBloque CasillasApartado1[] = {
    {31, 8, 4, 4},    {31, 16.5, 4, 4}, {31, 29, 4, 4},   {58, 29, 4, 4},    {81, 41.5, 4, 4},
    {146.5, 8, 4, 4}, {146.5, 12, 4, 4}, {146.5, 16, 4, 4}, {146.5, 20, 4, 4}, {146.5, 24, 4, 4},
    {146.5, 28, 4, 4}, {146.5, 32, 4, 4}, {146.5, 45, 31.5, 4},
};

// Only the Centrado and ParCentrado rows use the width field, as the span they centre in; other
// rows give 0. Basque captions are italic and Spanish ones upright. Par rows carry both texts. The
// bold numbers label the boxes: the Derecha rows end at x 142, just left of the column of boxes at
// 146.5.
constexpr RotuloBloque RotulosApartado1[] = {
    {0, 0.5, F::ParCentrado, 193, 8, true, false, "1.ATALA: AURKEZPENAREN ARRAZOIA",
     "APARTADO 1: CAUSA DE LA PRESENTACIÓN"},
    {0, 12, F::Centrado, 21, 8, false, true, "HASIERA"},
    {38, 8, F::Texto, 0, 8, false, true, "Eragiketak hasi aurreko aitorpena"},
    {38, 16.5, F::Texto, 0, 8, false, true, "Hasieraren aitorpena"},
    {0, 28, F::Centrado, 21, 8, false, true, "AMAIERA"},
    {38, 29, F::Texto, 0, 8, false, true, "Amaiera"},
    {65, 29, F::Texto, 0, 8, false, true, "Anexo III: Oinordekoak"},
    {97, 12, F::Centrado, 45, 8, false, true, "ALDAKETA"},
    {97, 41.5, F::Centrado, 45, 8, false, true, "Aldaketaren data"},
    {3, 41, F::Texto, 0, 8, false, true, "IFZren edo txartelaren eskaera"},
    {152, 13, F::Texto, 0, 6, false, true, "3.atala: tavrinuko bestelako datuak"},
    {152, 17, F::Texto, 0, 6, false, true, "4.atala: eskaera bereziak"},
    {152, 21, F::Texto, 0, 6, false, true, "5.atala: zerga egoera"},
    {152, 25, F::Texto, 0, 6, false, true, "7.atala: batasunaren barruko eragiketak"},
    {152, 29, F::Texto, 0, 6, false, true, "Eranskina: partaideak"},
    {152, 33, F::Texto, 0, 6, false, true, "Eranskina: ez-egoiliarrak eta"},
    {152, 35, F::Texto, 0, 6, false, true, "BEZeko beste aukera batzuk"},
    {0, 15, F::Centrado, 21, 8, false, false, "COMIENZO"},
    {38, 11, F::Texto, 0, 8, false, false, "Declaración anterior al inicio de operaciones"},
    {38, 19.5, F::Texto, 0, 8, false, false, "Declaración de inicio de operaciones"},
    {0, 31, F::Centrado, 21, 8, false, false, "CESE"},
    {38, 32, F::Texto, 0, 8, false, false, "Cese"},
    {65, 32, F::Texto, 0, 8, false, false, "AnexoIII: Sucesores"},
    {97, 18, F::Centrado, 45, 8, false, false, "MODIFICACIÓN"},
    {97, 45.5, F::Centrado, 45, 8, false, false, "Fecha de modificación"},
    {3, 45, F::Texto, 0, 8, false, false, "Solicitud de número y/o tarjeta del N.I.F."},
    {152, 10, F::Par, 0, 6, false, false, "2.atala: kokalekua", "Aptdo2: Localización"},
    {152, 15, F::Texto, 0, 6, false, false, "Aptdo3: Otros datos tavrines"},
    {152, 19, F::Texto, 0, 6, false, false, "Aptdo4: Solicitudes Específicas"},
    {152, 23, F::Texto, 0, 6, false, false, "Aptdo5: Situación Tributaria"},
    {152, 27, F::Texto, 0, 6, false, false, "Aptdo7: Oper. Intracomunitarias"},
    {152, 31, F::Texto, 0, 6, false, false, "AnexoI: Partícipes"},
    {152, 37, F::Texto, 0, 6, false, false, "AnexoII: No residentes y otras ope. IVA"},
    {26, 9.5, F::Texto, 0, 8, true, false, "3"},
    {26, 18.5, F::Texto, 0, 8, true, false, "4"},
    {26, 31, F::Texto, 0, 8, true, false, "5"},
    {53, 31, F::Texto, 0, 8, true, false, "14"},
    {142, 9, F::Derecha, 0, 8, true, false, "6"},
    {142, 13, F::Derecha, 0, 8, true, false, "7"},
    {142, 17, F::Derecha, 0, 8, true, false, "8"},
    {142, 21, F::Derecha, 0, 8, true, false, "9"},
    {142, 25, F::Derecha, 0, 8, true, false, "10"},
    {142, 29, F::Derecha, 0, 8, true, false, "11"},
    {142, 33, F::Derecha, 0, 8, true, false, "130"},
    {142, 45, F::Derecha, 0, 8, true, false, "12"},
    {76, 43, F::Texto, 0, 8, true, false, "13"},
};

// The section and annex marks of section 1, printed as held (section 6 has
// no box on the form).
struct MarcaApartado1 {
    // Pointer to the cDatosGenerales text field written at (x, y). ImprimirDatosApartado1 writes
    // it through d.*marca whatever it holds, and an empty field leaves no mark because Escribir
    // skips empty text.
    QString cDatosGenerales::*marca;
    float x, y;
};

// The seven section and annex marks sit at x 147.5 and y 9.5 to 33.5, 1 mm right of and 1.5 mm
// below the tops of the boxes at 146.5 (box top 8 gives mark 9.5). Annex III goes in the box at
// 58, 29.
const MarcaApartado1 MarcasApartado1[] = {
    {&cDatosGenerales::Apartado2, 147.5f, 9.5f},  {&cDatosGenerales::Apartado3, 147.5f, 13.5f},
    {&cDatosGenerales::Apartado4, 147.5f, 17.5f}, {&cDatosGenerales::Apartado5, 147.5f, 21.5f},
    {&cDatosGenerales::Apartado7, 147.5f, 25.5f}, {&cDatosGenerales::AnexoI, 147.5f, 29.5f},
    {&cDatosGenerales::AnexoII, 147.5f, 33.5f},   {&cDatosGenerales::AnexoIII, 59.0f, 30.5f},
};

// A mark "X" in a box when a code has a value.
struct MarcaCodigo {
    // When the held code equals this text, an "X" is written at (x, y).
    const char *codigo;
    float x, y;
};

constexpr MarcaCodigo MarcasCausa1[] = {{"P", 32, 9.5}, {"I", 32, 18}, {"C", 32, 30.5}};

// ---- Request of NIF or card ----

constexpr LineaBloque LineasSolicitud[] = {{0, 4, 193, 4}, {0, 10, 193, 10}, {97, 4, 97, 30}};

// The 14 mm wide boxes at x 71 and 172.5 hold the constitution and inscription dates. The others
// take a single mark. The left half, up to the line at x 97, is the NIF request and the right half
// is the card request.
constexpr CasillaBloque CasillasSolicitud[] = {
    {81, 12, 4, 4},    {71, 16, 14, 4},    {81, 20, 4, 4},    {81, 24, 4, 4},
    {182.5, 12, 4, 4}, {172.5, 16, 14, 4}, {182.5, 20, 4, 4}, {182.5, 24, 4, 4},
};

// Box numbers 200 to 202 and 206 label the left-half boxes, and 203 to 205 and 207 the right-half
// ones, each set just left of its box.
constexpr RotuloBloque RotulosSolicitud[] = {
    {0, 0.5, F::ParCentrado, 193, 8, true, false, "IDENTIFIKAZIO FISKALEKO ZENBAKIAREN ESKAERA",
     "SOLICITUD DEL NÚMERO DE IDENTIFICACIÓN FISCAL"},
    {0, 4.5, F::Centrado, 97, 7, true, true, "IDENTIFIKAZIO FISKALEKO ZENBAKIAREN ESKAERA"},
    {97, 4.5, F::Centrado, 98, 7, true, true, "IDENTIFIKAZIO TXARTELAREN ESKAERA"},
    {0, 7, F::Centrado, 97, 7, true, false, "SOLICITUD DEL NÚMERO DE IDENTIFICACIÓN FISCAL"},
    {97, 7, F::Centrado, 98, 7, true, false, "SOLICITUD DE TARJETA IDENTIFICATIVA"},
    {4, 21, F::Texto, 0, 8, false, true, "Izaera juridikoa aldatzeagatik ematea"},
    {4, 13, F::Par, 0, 8, false, false, "Hasieragatik ematea", "Asignación por comienzo"},
    {4, 17.5, F::Par, 0, 8, false, false, "Entitatearen eraketa data", "Fecha de constitución"},
    {4, 24, F::Texto, 0, 8, false, false, "Asignación por modificación forma jurídica"},
    {4, 27.5, F::Par, 0, 8, false, false, "Amaieragatik deuseztatzea", "Anulación por cese"},
    {105, 13, F::Par, 0, 8, false, false, "Galera", "Por extravío"},
    {105, 17.5, F::Par, 0, 8, false, false, "Erregistroko inskripzio data", "Fecha inscripción Registro"},
    {105, 22, F::Par, 0, 8, false, false, "Behin betikoa", "Por definitiva"},
    {105, 26.5, F::Par, 0, 8, false, false, "Bestelako arrazoiak", "Por otros motivos"},
    {76, 14, F::Texto, 0, 8, true, false, "200"},
    {66, 18, F::Texto, 0, 8, true, false, "206"},
    {76, 22, F::Texto, 0, 8, true, false, "201"},
    {76, 26, F::Texto, 0, 8, true, false, "202"},
    {177, 14, F::Texto, 0, 8, true, false, "203"},
    {167, 18, F::Texto, 0, 8, true, false, "207"},
    {177, 22, F::Texto, 0, 8, true, false, "204"},
    {177, 26, F::Texto, 0, 8, true, false, "205"},
};

// Causa2 A to C mark the NIF-request boxes at x 81 and D to F the card-request boxes at x 182.5,
// each mark 1 mm right of and 1.5 mm below its box top.
constexpr MarcaCodigo MarcasCausa2[] = {
    {"A", 82, 13.5}, {"B", 82, 21.5}, {"C", 82, 25.5}, {"D", 183.5, 13.5}, {"E", 183.5, 21.5}, {"F", 183.5, 25.5},
};

// ---- Change of NIF or name (its origin 30 mm above its frame) ----

constexpr LineaBloque LineasModificacion[] = {{0, 34, 193, 34}, {0, 42, 193, 42}, {47, 34, 47, 42}, {149.5, 34, 149.5, 42}};

// Every y here is 30 mm or more, because the caller passes an origin 30 mm above the frame: the
// title at 30.5 falls just inside a frame top at 30, and the captions at 35 fall below the line at
// 34.
constexpr RotuloBloque RotulosModificacion[] = {
    {0, 30.5, F::ParCentrado, 193, 8, false, false, "IFZ, IZEN-DEITURAK EDO SOZIETATEAREN IZENA ALDATZEA",
     "MODIFICACIÓN N.I.F., NOMBRE O RAZÓN SOCIAL"},
    {7, 35, F::Par, 0, 8, false, false, "Aurreko IFZ", "N.I.F. anterior"},
    {55, 35, F::Par, 0, 8, false, false, "Aurreko deiturak eta izena, edo sozietate izena",
     "Apellidos y nombre o Razón Soc. anterior"},
    {156, 35, F::Par, 0, 8, false, false, "Aldaketaren zergatia", "Mot. cambio"},
    {2, 35, F::Texto, 0, 8, true, false, "210"},
    {50, 35, F::Texto, 0, 8, true, false, "211"},
    {151, 35, F::Texto, 0, 8, true, false, "212"},
};

// The motive texts are Spanish in both languages of the program.
struct MotivoCambioImpreso {
    // Compared with cDatosGenerales::MotivoCambio. The x and point size let a long text fit in the
    // box that starts at the line at x 149.5.
    int codigo;
    float x;
    float puntos;
    const char *texto;
};

// Codes are distinct, so at most one text prints. A motive code with no row prints nothing. Code
// 31 is set at 5 points from x 150 so its longer text fits the box.
constexpr MotivoCambioImpreso MotivosCambio[] = {
    {0, 151.5, 8, "No hay cambios"},
    {10, 151.5, 8, "Errores anteriores"},
    {20, 151.5, 8, "Cambio de razón social o nombre"},
    {30, 151.5, 8, "Transformación de CIF y forma jurídica"},
    {31, 150, 5, "Transformación de forma jurídica sin cambio de CIF"},
};

// ---- Signature ----

constexpr LineaBloque LineasFirma[] = {
    {0, 4, 193, 4},     {0, 12, 121, 12},     {0, 20, 121, 20},      {121, 4, 121, 43.5},
    {132, 4, 132, 43.5}, {46.5, 4, 46.5, 12}, {77, 12, 77, 20},
};

// Numbers 51 to 55 label the five fields. Captions are 7 points, and the title is the only bold
// pair.
constexpr RotuloBloque RotulosFirma[] = {
    {0, 0.5, F::ParCentrado, 193, 8, true, false, "ZERGAPEKOA EDO ORDEZKARIA", "OBLIGADO TRIBUTARIO O REPRESENTANTE"},
    {7, 5.5, F::Par, 0, 7, false, false, "IFZ", "N.I.F."},
    {53, 5.5, F::Par, 0, 7, false, false, "Deiturak eta izena", "Apellidos y nombre"},
    {83.5, 13.5, F::Par, 0, 7, false, false, "Data", "Fecha"},
    {56, 21.5, F::Par, 0, 7, false, false, "Sinadura", "Firma"},
    {7, 13.5, F::Par, 0, 7, false, false, "gisa sinatzen du", "Firma en calidad de"},
    {3, 5.5, F::Texto, 0, 8, true, false, "51"},
    {49, 5.5, F::Texto, 0, 8, true, false, "52"},
    {3, 13.5, F::Texto, 0, 8, true, false, "53"},
    {79, 13.5, F::Texto, 0, 8, true, false, "54"},
    {3, 21.5, F::Texto, 0, 8, true, false, "55"},
};

// Dates are held as integers and formatted by gFecha. Callers decide whether a zero date is
// written.
QString TextoFecha(int32_t fecha)
{
    return gFecha().LongToString(fecha);
}

// Only the exact text "X" counts as marked. This decides whether page 2 is printed.
bool Marcado(const QString &marca)
{
    return marca == QLatin1String("X");
}

} // namespace

// Values are written in "Arial Narrow" 8 bold upright unless a row says
// otherwise.
static void EstiloValores(Imprimir &imp)
{
    // Replaces the whole letter state, so the name, size and flags set earlier no longer apply
    // after this.
    imp.FijarEstilo(ArialNarrow, 8, true, false);
}

void Imprimir::ImprimirEtiquetasApartado1(Mm x, Mm y)
{
    // Lines, then boxes, then captions, all offset from (x, y).
    DibujarBloque(x, y, LineasApartado1, CasillasApartado1, RotulosApartado1);
}

void Imprimir::ImprimirDatosApartado1(Mm x, Mm y)
{
    const cDatosGenerales &d = gDatosGenerales();
    EstiloValores(*this);
    // Writes "X" in the box whose code equals Causa1; a code outside the table marks nothing.
    for (const MarcaCodigo &m : MarcasCausa1) {
        if (d.Causa1 == QLatin1String(m.codigo))
            EscribirTexto(x + Mm(m.x), y + Mm(m.y), QStringLiteral("X"));
    }
    // Written unconditionally. Each field prints its own text, so a field holding something other
    // than "X" prints that text in the box.
    for (const MarcaApartado1 &m : MarcasApartado1)
        EscribirTexto(x + Mm(m.x), y + Mm(m.y), d.*m.marca);
    // Only the modification cause "M" with a nonzero date prints it: at 148, 46.5, inside the box
    // from 146.5, 45 to 178, 49.
    if (d.Causa1 == QLatin1String("M") && d.FechaModificacion() != 0)
        EscribirTexto(x + 148_mm, y + 46.5_mm, TextoFecha(d.FechaModificacion()));
    // Any non-empty Causa2 marks box 13, the NIF-or-card request. The box for the particular code
    // is marked by ImprimirDatosSolicitudNIF.
    if (!d.Causa2.isEmpty())
        EscribirTexto(x + 82_mm, y + 43_mm, QStringLiteral("X"));
}

void Imprimir::ImprimirEtiquetasSolicitudNIF(Mm x, Mm y)
{
    DibujarBloque(x, y, LineasSolicitud, CasillasSolicitud, RotulosSolicitud);
}

void Imprimir::ImprimirDatosSolicitudNIF(Mm x, Mm y)
{
    const cDatosGenerales &d = gDatosGenerales();
    EstiloValores(*this);
    for (const MarcaCodigo &m : MarcasCausa2) {
        if (d.Causa2 == QLatin1String(m.codigo))
            EscribirTexto(x + Mm(m.x), y + Mm(m.y), QStringLiteral("X"));
    }
    // Both dates are written with no zero check, unlike the modification and declaration dates.
    EscribirTexto(x + 72_mm, y + 17.5_mm, TextoFecha(d.FechaConstitucion));
    EscribirTexto(x + 173.5_mm, y + 17.5_mm, TextoFecha(d.FechaInscripcion));
}

void Imprimir::ImprimirEtiquetasModificacionNIF(Mm x, Mm y)
{
    // The change block has no boxes, so an empty span is passed.
    DibujarBloque(x, y, LineasModificacion, {}, RotulosModificacion);
}

void Imprimir::ImprimirDatosModificacionNIF(Mm x, Mm y)
{
    const cDatosGenerales &d = gDatosGenerales();
    EstiloValores(*this);
    // Values go at y 39, 4 mm below the captions at 35. With the caller's origin 30 mm above the
    // frame, that is 9 mm inside a 12 mm frame.
    EscribirTexto(x + 2_mm, y + 39_mm, d.DNIAnterior);
    EscribirTexto(x + 49_mm, y + 39_mm, d.NombreAnterior);
    for (const MotivoCambioImpreso &m : MotivosCambio) {
        if (m.codigo == d.MotivoCambio) {
            // FijarTamano changes only the size. The 5-point size of code 31 stays in force until
            // the next call to EstiloValores.
            FijarTamano(m.puntos);
            EscribirTexto(x + Mm(m.x), y + 39_mm, QString::fromUtf8(m.texto));
        }
    }
}

void Imprimir::ImprimirEtiquetasFirma(Mm x, Mm y)
{
    DibujarBloque(x, y, LineasFirma, {}, RotulosFirma);
    // The administration image goes in the column between the lines at x 121 and 132.
    PintarImagen(x + 122_mm, y + 7_mm, ImagenImpresion::ParaAdministracion);
}

void Imprimir::ImprimirDatosFirma(Mm x, Mm y)
{
    const cDatosGenerales &d = gDatosGenerales();
    EstiloValores(*this);
    EscribirTexto(x + 2_mm, y + 9_mm, d.DNIRepresentante);
    EscribirTexto(x + 48.5_mm, y + 9_mm, d.NombreRepresentante);
    EscribirTexto(x + 2_mm, y + 17_mm, d.FirmaEnCalidadDe);
    // A zero declaration date leaves the date field blank.
    if (d.FECHADECLARACION != 0)
        EscribirTexto(x + 79_mm, y + 17_mm, TextoFecha(d.FECHADECLARACION));
}

// Each block gets a frame drawn at width 6 first. DibujarRecuadro then puts the width back to 2,
// so the block's own lines and boxes are thin.
void Imprimir::ImprimirHojasDatosGenerales(Mm x, Mm y, ImagenImpresion copia)
{
    // Page 1: the frames are drawn here, thick; each outline puts the width
    // back to 2 for the block inside it.
    FijarLetra(TimesNewRoman);
    FijarAnchoLinea(6);
    ImprimirCabeceraDeclaracion(0.1_mm, 4_mm);

    // y0 starts 5 mm below y and grows by 5 mm before each later frame. The frames therefore run
    // y+5 to y+17, y+27 to y+77, y+87 to y+117, y+127 to y+139 and y+149 to y+193, with 10 mm
    // between them.
    Mm y0 = y + 5_mm;
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y0, x + 193_mm, y0 + 12_mm);
    ImprimirEtiquetasIdentificacion(x, y0);
    ImprimirDatosIdentificacion(x, y0);

    y0 += 5_mm;
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y0 + 17_mm, x + 193_mm, y0 + 67_mm);
    ImprimirEtiquetasApartado1(x, y0 + 17_mm);
    ImprimirDatosApartado1(x, y0 + 17_mm);

    y0 += 5_mm;
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y0 + 72_mm, x + 193_mm, y0 + 102_mm);
    ImprimirEtiquetasSolicitudNIF(x, y0 + 72_mm);
    ImprimirDatosSolicitudNIF(x, y0 + 72_mm);

    // The change block draws 30 to 42 mm below its origin, inside this frame.
    y0 += 5_mm;
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y0 + 107_mm, x + 193_mm, y0 + 119_mm);
    // Passes y0 + 77, 30 mm above the frame top at y0 + 107, because the change block's
    // coordinates count from that higher origin.
    ImprimirEtiquetasModificacionNIF(x, y0 + 77_mm);
    ImprimirDatosModificacionNIF(x, y0 + 77_mm);

    y0 += 5_mm;
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y0 + 124_mm, x + 193_mm, y0 + 168_mm);
    ImprimirEtiquetasFirma(x, y0 + 124_mm);
    ImprimirDatosFirma(x, y0 + 124_mm);

    PintarEtiquetaCopia(copia);
    FinDocumento();

    const cDatosGenerales &d = gDatosGenerales();
    // Page 2 is printed only when section 2 or section 3 is marked with exactly "X". Otherwise the
    // call ends after one document.
    if (!Marcado(d.Apartado2) && !Marcado(d.Apartado3))
        return;

    // Page 2: addresses and other census data.
    y0 = 38.5_mm;
    FijarAnchoLinea(6);
    // Like page 1's header, this one ignores x and y and stands at its own place.
    ImprimirCabeceraDomicilios(0.1_mm, 4_mm);

    y0 -= 3_mm;
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y0, x + 193_mm, y0 + 12_mm);
    ImprimirEtiquetasIdentificacion(x, y0);
    ImprimirDatosIdentificacion(x, y0);

    y0 -= 3_mm;
    ImprimirEtiquetasApartado2(x, y0 + 16_mm);
    ImprimirDatosApartado2(x, y0 + 16_mm);

    y0 -= 24_mm;
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y0 + 176_mm, x + 193_mm, y0 + 275_mm);
    ImprimirEtiquetasApartado3(x, y0 + 176_mm);
    ImprimirDatosApartado3(x, y0 + 176_mm);

    PintarEtiquetaCopia(copia);
    FinDocumento();
}
