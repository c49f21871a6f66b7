/*
 * Builds the section 4 page for declarations with the 2015 layout from static tables: the controls
 * and their places, the rows of check boxes, the tab order and the captions. The constructor
 * creates the controls and passes two groups of labels to Titulos. It then gives the rows, tab
 * order and page size to Cargar in the base page. Anadir_captions applies the caption table and
 * then sets the texts the table does not hold. OcultarFilasSegunDeclaracion hides rows using flags
 * that the section model derives from the general data's date of effect and DNI.
 */
#include "FrmApartado4_2015.h"

#include "Captions.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "Mensajes.h"
#include "Twips.h"
#include "cDatosGenerales.h"

#include <QLabel>
#include <QToolButton>

using apartado4::Fila;
using S = SolicitudApartado4;

namespace {

// Page size in twips, converted to pixels only when handed to Cargar; at 1440 twips per inch,
// 12000 by 6720 is about 8.3 by 4.7 inches.
constexpr int AnchoPagina = 12000;
constexpr int AltoPagina = 6720;

using Esta = FrmApartado4_2015;
// Each entry gives the member to fill, its parent ("" for the page, "Frame9" for the commands) and
// its place as left, top, width and height in twips; width 0 goes with AnchoDelTexto. lblCuoAdu
// and lblLlevanza share one place, as do their rows' frames in Filas, which works because the
// customs row is always hidden. Each command's picture sits 105 twips inside its button, e.g.
// cmdInicio at 1300 and PicInicio at 1405.
const kit::Control<Esta> Controles[] = {
    // Registers.
    {KIT_CONTROL(Label19), "", {120, 60, 0, 240}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(Label20), "", {7450, 60, 2150, 240}},
    {KIT_CONTROL(Label21), "", {9600, 60, 2150, 240}},
    {KIT_CONTROL(Label7), "", {120, 360, 7230, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(lblExpIntra), "", {120, 660, 7230, 210}, 0, kit::Subrayado},
    // Income tax.
    {KIT_CONTROL(Label1), "", {120, 990, 0, 240}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(Label13), "", {8250, 990, 1200, 240}},
    {KIT_CONTROL(Label14), "", {9450, 990, 1200, 240}},
    {KIT_CONTROL(Label15), "", {10650, 990, 1200, 240}},
    {KIT_CONTROL(Label3), "", {120, 1290, 8030, 210}, 0, kit::Subrayado},
    // VAT.
    {KIT_CONTROL(Label4), "", {120, 1620, 0, 240}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(lblCajaOpcion), "", {8250, 1620, 1200, 240}},
    {KIT_CONTROL(lblCajaRenuncia), "", {9450, 1620, 1200, 240}},
    {KIT_CONTROL(lblCajaExclusion), "", {10650, 1620, 1200, 240}},
    {KIT_CONTROL(lblCaja), "", {120, 1920, 8030, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(lblCuoAdu), "", {120, 2220, 8030, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(lblLlevanza), "", {120, 2220, 8030, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(lblExpfac), "", {120, 2520, 8030, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(Label16), "", {8250, 2820, 1200, 240}},
    {KIT_CONTROL(Label17), "", {9450, 2820, 1200, 240}},
    {KIT_CONTROL(Label18), "", {10650, 2820, 1200, 240}},
    {KIT_CONTROL(Label5), "", {120, 3120, 8030, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(Label6), "", {120, 3420, 8030, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(Label9), "", {120, 3720, 7630, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(Label10), "", {120, 4020, 8030, 210}, 0, kit::Subrayado},
    // The partner's entity.
    {KIT_CONTROL(Label11), "", {600, 4320, 1500, 210}},
    {KIT_CONTROL(Label12), "", {2100, 4320, 3000, 210}},
    {KIT_CONTROL(TxtNIF), "", {600, 4560, 1380, 285}, 9},
    {KIT_CONTROL(txtNombre), "", {2100, 4560, 5400, 285}, 40},
    // Companies.
    {KIT_CONTROL(lblTitSoc), "", {120, 4980, 0, 240}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(lblSONF), "", {120, 5280, 7630, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(lblRenreg), "", {120, 5580, 7630, 210}, 0, kit::Subrayado},
    // Commands.
    {KIT_CONTROL(Frame9), "", {120, 6000, 5400, 675}},
    {KIT_CONTROL(cmdCancelar), "Frame9", {0, 30, 1300, 615}},
    {KIT_CONTROL(cmdInicio), "Frame9", {1300, 30, 1300, 615}},
    {KIT_CONTROL(cmdAnterior), "Frame9", {2600, 30, 1300, 615}},
    {KIT_CONTROL(cmdSiguiente), "Frame9", {3900, 30, 1400, 615}},
    {KIT_CONTROL(PicCan), "Frame9", {105, 195, 225, 285}},
    {KIT_CONTROL(PicInicio), "Frame9", {1405, 195, 225, 285}},
    {KIT_CONTROL(PicAnterior), "Frame9", {2705, 195, 225, 285}},
    {KIT_CONTROL(PicSiguiente), "Frame9", {4005, 195, 225, 285}},
};

// The rows, top of the page down.  Box: name, letter, text and paper-form
// number at rest, text while focused, focus after a click when not the next
// box of the row (and where it goes when that control is hidden).
const Fila Filas[] = {
    {S::IVAEXPORT, "Label7", "Frame5", {7450, 330, 4300, 270}, 2150,
     {{{"ChkEX1", 'A', 44, "  (75)", 43}, {"ChkEX2", 'B', 45, "  (76)", 46, "ChkEXIntr1"}}}},
    {S::IVAEXPORTINTRA, "lblExpIntra", "Frame10", {7450, 630, 4300, 270}, 2150,
     {{{"ChkEXIntr1", 'A', 44, "  (161)", 43}, {"ChkEXIntr2", 'B', 45, "  (162)", 46, ""}}}},
    {S::IRPFDIRECT, "Label3", "Frame2", {8250, 1260, 3600, 270}, 1200,
     {{{"ChkED1", 'O', 0, "(60)", 37}, {"ChkED2", 'R', 0, "(61)", 38}, {"ChkED3", 'E', 0, "(62)", 39, "ChkCaja1"}}}},
    {S::IVACAJA, "lblCaja", "Frame12", {8250, 1890, 3600, 270}, 1200,
     {{{"ChkCaja1", 'O', 0, "(169)", 32},
       {"ChkCaja2", 'R', 0, "(170)", 32},
       {"ChkCaja3", 'E', 0, "(171)", 32, "ChkAG1"}}}},
    {S::IVACUOADU, "lblCuoAdu", "Frame1", {8250, 2190, 3600, 270}, 1200,
     {{{"ChkCuoAdu1", 'O', 0, "(173)", 32},
       {"ChkCuoAdu2", 'R', 0, "(174)", 32},
       {"ChkCuoAdu3", 'E', 0, "(175)", 32, "chkLlevanza1", "ChkAG1"}}}},
    {S::Llevanza, "lblLlevanza", "Frame14", {8250, 2190, 3600, 270}, 1200,
     {{{"chkLlevanza1", 'O', 0, "(280)", 32},
       {"chkLlevanza2", 'R', 0, "(281)", 32},
       {"chkLlevanza3", 'E', 0, "(282)", 32, "ChkAG1"}}}},
    {S::Expfac, "lblExpfac", "Frame15", {8250, 2490, 3600, 270}, 1200,
     {{{"chkExpfac1", 'O', 0, "(283)", 32}, {"chkExpfac2", 'R', 0, "(284)", 32, "ChkAG1"}}}},
    {S::IVAAGRIC, "Label5", "Frame3", {8250, 3090, 3600, 270}, 1200,
     {{{"ChkAG1", 'A', 0, "(66)", 32}, {"ChkAG2", 'R', 0, "(67)", 33}, {"ChkAG3", 'E', 0, "(68)", 34, "ChkSI1"}}}},
    {S::IVASIMPLIF, "Label6", "Frame4", {8250, 3390, 3600, 270}, 1200,
     {{{"ChkSI1", 'A', 0, "(69)", 47}, {"ChkSI2", 'R', 0, "(70)", 48}, {"ChkSI3", 'E', 0, "(71)", 49, "ChkEX1"}}}},
    {S::IVABIENES, "Label9", "Frame7", {7850, 3690, 4000, 270}, 2000,
     {{{"ChkBI1", 'O', 6, "  (80)", 54}, {"ChkBI2", 'R', 7, "  (81)", 36, "ChkSO1"}}}},
    {S::IVASOCIO, "Label10", "Frame8", {8850, 3990, 3000, 270}, 1500,
     {{{"ChkSO1", 'S', 51, "", 50}, {"ChkSO2", 'N', 52, "", 53, "ChkSONF1"}}}},
    {S::SONF, "lblSONF", "Frame11", {7850, 5250, 4000, 270}, 2000,
     {{{"ChkSONF1", 'O', 6, "", 54}, {"ChkSONF2", 'R', 7, "", 36, "chkRenreg", "cmdInicio"}}}},
    {S::Renreg, "lblRenreg", "Frame13", {9850, 5550, 2000, 270}, 2000,
     {{{"chkRenreg", 'R', 7, " (287)", 36, "cmdInicio"}}}},
};

// Box names row by row as the rows stand in Filas, with the partner's NIF and name between the
// partner row and the non-resident row, then the commands with Anterior and Siguiente before
// Cancelar and Inicio. Every name must match one created from Filas or Controles.
const char *const OrdenTab[] = {
    "ChkEX1",       "ChkEX2",       "ChkEXIntr1",   "ChkEXIntr2", "ChkED1",     "ChkED2",     "ChkED3",
    "ChkCaja1",     "ChkCaja2",     "ChkCaja3",     "ChkCuoAdu1", "ChkCuoAdu2", "ChkCuoAdu3", "chkLlevanza1",
    "chkLlevanza2", "chkLlevanza3", "chkExpfac1",   "chkExpfac2", "ChkAG1",     "ChkAG2",     "ChkAG3",
    "ChkSI1",       "ChkSI2",       "ChkSI3",       "ChkBI1",     "ChkBI2",     "ChkSO1",     "ChkSO2",
    "TxtNIF",       "txtNombre",    "ChkSONF1",     "ChkSONF2",   "chkRenreg",  "cmdAnterior", "cmdSiguiente",
    "cmdCancelar",  "cmdInicio",
};

// Each entry pairs a control name with text numbers; only the four commands have a nonzero second
// number. Label7, Label20 and Label21 have no entry, because Anadir_captions gives them their
// text.
const CaptionControl Captions[] = {
    {"", 1, 0},
    {"Label19", 798, 0},
    {"lblExpIntra", 781, 0},
    {"Label1", 31, 0},
    {"Label13", 19, 0},
    {"Label14", 17, 0},
    {"Label15", 16, 0},
    {"Label3", 29, 0},
    {"Label4", 28, 0},
    {"lblCajaOpcion", 19, 0},
    {"lblCajaRenuncia", 18, 0},
    {"lblCajaExclusion", 16, 0},
    {"lblCaja", 869, 0},
    {"lblCuoAdu", 879, 0},
    {"lblLlevanza", 882, 0},
    {"lblExpfac", 883, 0},
    {"Label16", 18, 0},
    {"Label17", 17, 0},
    {"Label18", 16, 0},
    {"Label5", 27, 0},
    {"Label6", 26, 0},
    {"Label9", 23, 0},
    {"Label10", 22, 0},
    {"Label11", 21, 0},
    {"Label12", 20, 0},
    {"lblTitSoc", 840, 0},
    {"lblSONF", 837, 0},
    {"lblRenreg", 884, 0},
    {"cmdAnterior", 10, 11},
    {"cmdSiguiente", 12, 13},
    {"cmdCancelar", 14, 15},
    {"cmdInicio", 670, 671},
};

} // namespace

FrmApartado4_2015::FrmApartado4_2015(QWidget *padre)
    : PaginaApartado4(Nombre, padre)
{
    // Must come first: the member pointers passed to Titulos below are still null until the table
    // creates them.
    kit::CrearControles(*this, Controles);
    // The first list holds the section headings at the left margin (registers, income tax, VAT,
    // companies), the second the words above the box columns.
    Titulos({Label19, Label1, Label4, lblTitSoc},
            {Label20, Label21, Label13, Label14, Label15, lblCajaOpcion, lblCajaRenuncia, lblCajaExclusion,
             Label16, Label17, Label18});
    // Gives the base page its rows and tab order together with the page size in pixels.
    Cargar(Filas, OrdenTab, QSize(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(AltoPagina)));
}

void FrmApartado4_2015::Anadir_captions()
{
    // Applied first, so that the fixed texts set below replace whatever the table put on those
    // labels.
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    // The register's column words are the same in both languages.
    Label20->setText(QStringLiteral("ALTA"));
    Label21->setText(QStringLiteral("BAJA"));
    // Label7, the exporters' register row, gets its caption here rather than from the table.
    CaptionRegistroExportadores(Label7);
    // The chkRenreg text set below comes after this call, so that box opens with the unspaced text
    // whatever this call put there.
    CaptionsCasillas();
    // On opening the waiver's number follows its word without a blank; the
    // resting caption it returns to after holding the focus has one.
    if (CasillaFoco *renreg = casilla("chkRenreg"))
        renreg->setText(TextoIdioma(7) + QStringLiteral("(287)"));
    // Runs last, once every caption is final.
    kit::AjustarEtiquetas(this);
}

void FrmApartado4_2015::OcultarFilasSegunDeclaracion()
{
    // The customs row is kept in the model and presented, but never shown.
    OcultarFila(S::IVACUOADU);
    // Both flags come from the section model, judged from the date of effect and the DNI in the
    // general data.
    const FilasApartado4_2015 filas =
        gApartado4().AjustarFilas2015(gDatosGenerales().FECHAVIGOR, gDatosGenerales().DNI);
    // The registers and recipient-invoice rows apply only from 2018, so both are hidden for
    // earlier declarations.
    if (!filas.desde2018) {
        OcultarFila(S::Llevanza);
        OcultarFila(S::Expfac);
    }
    // The waiver of consolidation is shown only when the model reports consolidation for this
    // declaration.
    if (!filas.consolidacion)
        OcultarFila(S::Renreg);
}

std::span<const CaptionControl> FrmApartado4_2015::TablaCaptions()
{
    // The same static table AplicarCaptions uses, readable without creating the page.
    return Captions;
}
