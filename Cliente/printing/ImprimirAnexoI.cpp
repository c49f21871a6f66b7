// The annex I pages: the participants of the entity, five a page.
#include "Imprimir.h"

#include "cParticipes.h"

namespace {

using F = FormaPaso;

// Font family of every label and value in a participant block. ImprimirParticipe sets it once,
// before the label steps, and neither the values nor the regime marks change it.
const QString TimesNewRoman = QStringLiteral("times new roman");

// Height in millimetres of one participant block. It is the 46 mm where the full-height grid lines
// end, and ImprimirAnexoI passes it both to PaginasAnexo and to each ImprimirParticipe call, so
// five blocks take 230 mm of a page.
constexpr float AltoParticipe = 46;

// The cells of a participant: a column for its picture, the tax id, name
// and nationality, the share and the regimes, then the two address rows.
constexpr PasoImpresion LineasParticipe[] = {
    Linea(8, 11, 193, 11),   Linea(8, 26, 193, 26),   Linea(18, 36, 193, 36),
    Linea(8, 0, 8, 46),      Linea(18, 26, 18, 46),   Linea(27, 11, 27, 26),   Linea(48, 0, 48, 11),
    Linea(88, 11, 88, 26),   Linea(91, 36, 91, 46),   Linea(94, 26, 94, 36),   Linea(107, 26, 107, 36),
    Linea(112, 36, 112, 46), Linea(120, 26, 120, 36), Linea(124, 36, 124, 46), Linea(133, 26, 133, 36),
    Linea(146, 26, 146, 36), Linea(149, 11, 149, 26), Linea(159, 26, 159, 36), Linea(162, 0, 162, 11),
    Linea(179, 36, 179, 46),
};

// A 6-point upright, non-bold label of form EnPunto. Its x and y are offsets from the origin given
// to DibujarPasos.
constexpr PasoImpresion EnPunto6(float x, float y, const char *texto)
{
    return Rotulo(F::EnPunto, x, y, 6, false, false, texto);
}

// A 6-point plain label. The share cell uses italic for its Basque lines and upright for its
// Spanish ones.
constexpr PasoImpresion Texto6(float x, float y, bool cursiva, const char *texto)
{
    return Rotulo(F::Texto, x, y, 6, false, cursiva, texto);
}

// A Basque/Spanish caption pair. Narrow cells such as "Mano" or "Cod. Postal" use 5 points instead
// of 6.
constexpr PasoImpresion Par(float x, float y, float puntos, const char *euskera, const char *castellano)
{
    return Rotulo(F::Par, x, y, puntos, false, false, euskera, castellano);
}

// Labels and check boxes, drawn over the grid. The boxes' left edges at 59.5, 74.5, 120.5 and
// 135.5 lie 1.5 mm left of the mark abscissas 61, 76, 122 and 137 in RegimenesParticipe. Their
// tops at 16.5 and 19.5 lie 1.1 mm above the mark ordinates 17.6 and 20.6.
constexpr PasoImpresion RotulosParticipe[] = {
    EnPunto6(60, 12.5, "AUKERATZEA"),
    EnPunto6(77, 12.5, "ATZERA EGITEA"),
    Texto6(28, 16, false, "PFEZren ZZ erraztua. Erraztua"),
    Texto6(28, 20, false, " ZO, moduluak bidezko Z.O."),
    EnPunto6(62, 14.75, "OPCIÓN"),
    EnPunto6(77, 14.75, "REVOCACIÓN"),
    Texto6(28, 18, false, "E.D. Simplificada IRPF"),
    Texto6(28, 22.5, false, "E.O. Módulos IRPF"),
    Casilla(59.5, 16.5, 64.5, 19.5),
    Casilla(59.5, 19.5, 64.5, 22.5),
    Casilla(74.5, 16.5, 79.5, 19.5),
    Casilla(74.5, 19.5, 79.5, 22.5),
    EnPunto6(122, 12.5, "UKO EGITEA"),
    EnPunto6(139, 12.5, "ATZERA EGITEA"),
    Texto6(89, 16, false, "BEZren erreg. erraztua"),
    Texto6(89, 20, false, "Nek. Abel. eta Ar. Erreg."),
    EnPunto6(122, 14.75, "RENUNCIA"),
    EnPunto6(139, 14.75, "REVOCACIÓN"),
    Texto6(89, 18, false, "Reg. Simplif. IVA"),
    Texto6(89, 22, false, "Reg. Agr. Gan. y Pesca"),
    Casilla(120.5, 16.5, 125.5, 19.5),
    Casilla(120.5, 19.5, 125.5, 22.5),
    Casilla(135.5, 16.5, 140.5, 19.5),
    Casilla(135.5, 19.5, 140.5, 22.5),
    Par(9, 1.5, 6, "IFZ", "N.I.F."),
    Par(49, 1.5, 6, "Deiturak eta izena, edo sozietatearen izena", "Apellidos y nombre, o Razón Social"),
    Par(163, 1.5, 6, "Nazionalitatea", "Nacionalidad"),
    Texto6(9, 12, true, "Partaidetza"),
    Texto6(9, 14, true, "kuota edo %"),
    Texto6(9, 16.5, false, "Cuota o % de"),
    Texto6(9, 18.5, false, "participación"),
    Par(150, 12.5, 6, "Sinadura", "Firma"),
    Par(19, 27.5, 6, "Helbidea: kalea edo plaza", "Domicilio: Calle o Plaza"),
    Par(95, 27.5, 6, "Zk.", "Nº"),
    Par(108, 27.5, 6, "Letra", "Letra"),
    Par(121, 27.5, 6, "Esk.", "Escal."),
    Par(134, 27.5, 6, "Oina", "Piso"),
    Par(147, 27.5, 5, "Aldea", "Mano"),
    Par(160, 27.5, 6, "Telefonoa", "Teléfono"),
    Par(19, 37.5, 6, "Udalerria", "Municipio"),
    Par(92, 37.5, 5, "Posta kod.", "Cod. Postal"),
    Par(112.5, 37.5, 5, "Gakoa", "Clave"),
    Par(125, 37.5, 6, "Probintzia", "Provincia"),
    Par(180, 37.5, 5, "Gakoa", "Clave"),
};

// The regime options: an "X" in the first column of boxes for an option or
// a renunciation, in the second for a revocation.
struct RegimenParticipe {
    // The one-character member that holds this regime's code. ImprimirParticipe reads it through
    // the cParticipes it is given.
    TextoFijo<1> DatosParticipe::*miembro;
    // The code that marks the first column: "O" on the IRPF rows, "A" on the VAT rows. Any code
    // other than this or "R" leaves both boxes empty.
    const char *primero;
    float xPrimero, xRevocacion, y;
};

const RegimenParticipe RegimenesParticipe[] = {
    {&DatosParticipe::EdIRPF, "O", 61, 76, 17.6f},
    {&DatosParticipe::EqIRPF, "O", 61, 76, 20.6f},
    {&DatosParticipe::SimplifIVA, "A", 122, 137, 17.6f},
    {&DatosParticipe::Agric, "A", 122, 137, 20.6f},
};

// A number printed in digits, only when it is not 0.
QString Cifras(int32_t numero)
{
    // Zero counts as unfilled. A postal code of 0 gives an empty string and a blank cell, while 48
    // gives "48".
    return numero == 0 ? QString() : QString::number(numero);
}

} // namespace

// Builds the list of participants to print. It then leaves paging to ImprimirPaginasAnexo, handing
// it a callback that draws participant i at the current PosicionX and PosicionY; copia is passed
// through unchanged.
void Imprimir::ImprimirAnexoI(ImagenImpresion copia)
{
    // Deleted participants take no block and leave no gap.
    std::vector<const cParticipes *> participes;
    for (const auto &p : ColParticipes()) {
        // Null entries are skipped as well, so the index i seen by the callback counts only
        // printed participants.
        if (p && p->Modo != "E")
            participes.push_back(p.get());
    }
    // Five blocks per page, with ImprimirCabeceraAnexoI as the header printer. Annex III passes
    // true where this passes false.
    const PaginasAnexo paginas{5, Mm(AltoParticipe), false, &Imprimir::ImprimirCabeceraAnexoI};
    ImprimirPaginasAnexo(
        paginas, int(participes.size()),
        [&](int i) { ImprimirParticipe(PosicionX, PosicionY, Mm(AltoParticipe), AnchoFormulario, *participes[size_t(i)]); },
        copia);
}

void Imprimir::ImprimirParticipe(Mm x, Mm y, Mm alto, Mm ancho, const cParticipes &p)
{
    FijarAnchoLinea(6);
    DibujarRecuadro(x, y, x + ancho, y + alto);
    // The grid is offset by the block origin. The line from (8, 0) to (8, 46) spans the whole
    // block and closes the picture column.
    DibujarPasos(x, y, LineasParticipe);

    FijarLetra(TimesNewRoman);
    FijarColorTexto(Negro);
    DibujarPasos(x, y, RotulosParticipe);
    PintarImagen(x + 1.5_mm, y + 4_mm, ImagenImpresion::Participe);
    PintarImagen(x + 8.5_mm, y + 28_mm, ImagenImpresion::DomicilioFiscal);

    // Bold upright 10-point is set explicitly, so the values do not depend on the style the italic
    // label steps leave behind.
    FijarTamano(10);
    FijarNegrita(true);
    FijarCursiva(false);
    EscribirTexto(x + 9_mm, y + 5_mm, p.DNI);
    EscribirTexto(x + 49_mm, y + 5_mm, p.NOMBRE);
    // A zero share leaves the cell empty.
    if (p.PorcenPart != 0)
        EscribirTexto(x + 9_mm, y + 22_mm, NumeroRegionalLibre(p.PorcenPart));

    FijarTamano(6.9f);
    for (const RegimenParticipe &r : RegimenesParticipe) {
        // The code is uppercased first, so "o" and "O" both match. An empty code matches neither
        // test and prints no mark.
        const QString codigo = QString(p.*r.miembro).toUpper();
        if (codigo == QLatin1String(r.primero))
            EscribirTexto(x + Mm(r.xPrimero), y + Mm(r.y), QStringLiteral("X"));
        else if (codigo == QLatin1String("R"))
            EscribirTexto(x + Mm(r.xRevocacion), y + Mm(r.y), QStringLiteral("X"));
    }

    // Back to 10 points for the address rows; bold and upright still hold.
    FijarTamano(10);
    // The street is built as the abbreviation, then "/ ", then the name, so "C" and "MAYOR" give
    // "C/ MAYOR". An empty abbreviation or name still prints the "/ ". The province code goes
    // through toInt, so non-numeric text becomes 0 and leaves a blank cell.
    const struct {
        float x, y;
        QString valor;
    } valores[] = {
        {19, 31, QString(p.SiglasDom) + QStringLiteral("/ ") + QString(p.NombreVia)},
        {95, 31, Cifras(p.Numero)},
        {108, 31, p.Letra},
        {121, 31, p.Escalera},
        {134, 31, p.Piso},
        {147, 31, p.Mano},
        {163, 31, Cifras(p.Telefono)},
        {19, 41, p.NombMun},
        {92, 41, Cifras(p.CodPostal)},
        {113, 41, Cifras(p.CodMun)},
        {124.25f, 41, p.NombreProvincia},
        {180, 41, Cifras(p.CodigoProvincia().toInt())},
    };
    // The first-row values sit 1 mm right of the vertical line at 18 mm.
    for (const auto &v : valores)
        EscribirTexto(x + Mm(v.x), y + Mm(v.y), v.valor);
}
