/*
 * Builds the section 4 page from constant tables: control rectangles in twips, the rows of option
 * boxes, the tab order and the caption table. The constructor creates the controls first, marks
 * the section titles and the column heads, then hands the rows, the tab order and the page size in
 * pixels to Cargar. Anadir_captions puts the table's texts on the controls, then overwrites the
 * fixed words and the box captions before sizing the labels. OcultarFilasSegunDeclaracion hides
 * the income-tax modules row when AjustarModulos turns down the declaration's date of effect.
 */
#include "FrmApartado4.h"

#include "Captions.h"
#include "CajaTexto.h"
#include "Mensajes.h"
#include "Twips.h"
#include "cDatosGenerales.h"

#include <QLabel>
#include <QToolButton>

using apartado4::Fila;
using S = SolicitudApartado4;

namespace {

// Page size in twips; the constructor converts both to pixels with PixelesDesdeTwips.
constexpr int AnchoPagina = 12000;
constexpr int AltoPagina = 6420;

using Esta = FrmApartado4;
// Each entry gives a control, the name of its parent and its rectangle as left, top, width and
// height in twips. The parent is "" for the page itself, or "Frame9" for the command frame, whose
// children are placed relative to it. Section titles have width 0 and carry kit::AnchoDelTexto;
// the two text boxes also carry a number, 9 and 40.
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
    {KIT_CONTROL(Label2), "", {120, 1290, 8030, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(Label3), "", {120, 1590, 8030, 210}, 0, kit::Subrayado},
    // VAT.
    {KIT_CONTROL(Label4), "", {120, 1920, 0, 240}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(lblCajaOpcion), "", {8250, 1920, 1200, 240}},
    {KIT_CONTROL(lblCajaRenuncia), "", {9450, 1920, 1200, 240}},
    {KIT_CONTROL(lblCajaExclusion), "", {10650, 1920, 1200, 240}},
    {KIT_CONTROL(lblCaja), "", {120, 2220, 8030, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(Label16), "", {8250, 2520, 1200, 240}},
    {KIT_CONTROL(Label17), "", {9450, 2520, 1200, 240}},
    {KIT_CONTROL(Label18), "", {10650, 2520, 1200, 240}},
    {KIT_CONTROL(Label5), "", {120, 2820, 8030, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(Label6), "", {120, 3120, 8030, 210}, 0, kit::Subrayado},
    {KIT_CONTROL(Label8), "", {120, 3420, 7630, 210}, 0, kit::Subrayado},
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
    // Commands.
    {KIT_CONTROL(Frame9), "", {120, 5700, 5400, 675}},
    {KIT_CONTROL(cmdCancelar), "Frame9", {0, 30, 1300, 615}},
    {KIT_CONTROL(cmdInicio), "Frame9", {1300, 30, 1300, 615}},
    {KIT_CONTROL(cmdAnterior), "Frame9", {2600, 30, 1300, 615}},
    {KIT_CONTROL(cmdSiguiente), "Frame9", {3900, 30, 1400, 615}},
    {KIT_CONTROL(PicCan), "Frame9", {105, 195, 225, 285}},
    {KIT_CONTROL(PicInicio), "Frame9", {1405, 195, 225, 285}},
    {KIT_CONTROL(PicAnterior), "Frame9", {2705, 195, 225, 285}},
    {KIT_CONTROL(PicSiguiente), "Frame9", {4005, 195, 225, 285}},
};

// The rows in the order they are presented and in which a click moves the
// focus on (the registers stand at the top of the page).  Box: name, letter,
// text and paper-form number at rest, text while focused, focus after a
// click when not the next box of the row.
const Fila Filas[] = {
    {S::IRPFOBJET, "Label2", "Frame1", {8250, 1260, 3600, 270}, 1200,
     {{{"ChkEO1", 'O', 0, "(57)", 40}, {"ChkEO2", 'R', 0, "(58)", 41}, {"ChkEO3", 'E', 0, "(59)", 42, "ChkED1"}}}},
    {S::IRPFDIRECT, "Label3", "Frame2", {8250, 1560, 3600, 270}, 1200,
     {{{"ChkED1", 'O', 0, "(60)", 37}, {"ChkED2", 'R', 0, "(61)", 38}, {"ChkED3", 'E', 0, "(62)", 39, "ChkCaja1"}}}},
    {S::IVACAJA, "lblCaja", "Frame12", {8250, 2190, 3600, 270}, 1200,
     {{{"ChkCaja1", 'O', 0, "(169)", 32},
       {"ChkCaja2", 'R', 0, "(170)", 32},
       {"ChkCaja3", 'E', 0, "(171)", 32, "ChkAG1"}}}},
    {S::IVAAGRIC, "Label5", "Frame3", {8250, 2790, 3600, 270}, 1200,
     {{{"ChkAG1", 'A', 0, "(66)", 32}, {"ChkAG2", 'R', 0, "(67)", 33}, {"ChkAG3", 'E', 0, "(68)", 34, "ChkSI1"}}}},
    {S::IVASIMPLIF, "Label6", "Frame4", {8250, 3090, 3600, 270}, 1200,
     {{{"ChkSI1", 'A', 0, "(69)", 47}, {"ChkSI2", 'R', 0, "(70)", 48}, {"ChkSI3", 'E', 0, "(71)", 49, "ChkEX1"}}}},
    {S::IVAEXPORT, "Label7", "Frame5", {7450, 330, 4300, 270}, 2150,
     {{{"ChkEX1", 'A', 44, "  (75)", 43}, {"ChkEX2", 'B', 45, "  (76)", 46, "ChkEXIntr1"}}}},
    {S::IVAEXPORTINTRA, "lblExpIntra", "Frame10", {7450, 630, 4300, 270}, 2150,
     {{{"ChkEXIntr1", 'A', 44, "  (161)", 43}, {"ChkEXIntr2", 'B', 45, "  (162)", 46, "ChkVI1"}}}},
    {S::IVAAGENCIAS, "Label8", "Frame6", {7850, 3390, 4000, 270}, 2000,
     {{{"ChkVI1", 'O', 6, "  (77)", 54}, {"ChkVI2", 'R', 7, "  (78)", 36, "ChkBI1"}}}},
    {S::IVABIENES, "Label9", "Frame7", {7850, 3690, 4000, 270}, 2000,
     {{{"ChkBI1", 'O', 6, "  (80)", 54}, {"ChkBI2", 'R', 7, "  (81)", 36, "ChkSO1"}}}},
    {S::IVASOCIO, "Label10", "Frame8", {8850, 3990, 3000, 270}, 1500,
     {{{"ChkSO1", 'S', 51, "", 50}, {"ChkSO2", 'N', 52, "", 53, "ChkSONF1"}}}},
    {S::SONF, "lblSONF", "Frame11", {7850, 5250, 4000, 270}, 2000,
     {{{"ChkSONF1", 'O', 6, "", 54}, {"ChkSONF2", 'R', 7, "", 36, "cmdInicio"}}}},
};

// Screen order: the registers first; the commands come before the entity's
// boxes and the companies' row.
const char *const OrdenTab[] = {
    "ChkEX1",   "ChkEX2",   "ChkEXIntr1", "ChkEXIntr2", "ChkEO1",      "ChkEO2",       "ChkEO3",
    "ChkED1",   "ChkED2",   "ChkED3",     "ChkCaja1",   "ChkCaja2",    "ChkCaja3",     "ChkAG1",
    "ChkAG2",   "ChkAG3",   "ChkSI1",     "ChkSI2",     "ChkSI3",      "ChkVI1",       "ChkVI2",
    "ChkBI1",   "ChkBI2",   "ChkSO1",     "ChkSO2",     "cmdCancelar", "cmdInicio",    "cmdAnterior",
    "cmdSiguiente", "TxtNIF", "txtNombre", "ChkSONF1",  "ChkSONF2",
};

// Each entry names a control and text numbers that Anadir_captions offsets by
// DesplazamientoIdioma. Only the four command buttons have a nonzero second number. TablaCaptions
// hands out this same table.
const CaptionControl Captions[] = {
    {"", 1, 0},
    {"Label19", 798, 0},
    {"lblExpIntra", 781, 0},
    {"Label1", 31, 0},
    {"Label13", 19, 0},
    {"Label14", 17, 0},
    {"Label15", 16, 0},
    {"Label2", 30, 0},
    {"Label3", 29, 0},
    {"Label4", 28, 0},
    {"lblCajaOpcion", 19, 0},
    {"lblCajaRenuncia", 18, 0},
    {"lblCajaExclusion", 16, 0},
    {"lblCaja", 869, 0},
    {"Label16", 18, 0},
    {"Label17", 17, 0},
    {"Label18", 16, 0},
    {"Label5", 27, 0},
    {"Label6", 26, 0},
    {"Label8", 24, 0},
    {"Label9", 23, 0},
    {"Label10", 22, 0},
    {"Label11", 21, 0},
    {"Label12", 20, 0},
    {"lblTitSoc", 840, 0},
    {"lblSONF", 837, 0},
    {"cmdAnterior", 10, 11},
    {"cmdSiguiente", 12, 13},
    {"cmdCancelar", 14, 15},
    {"cmdInicio", 670, 671},
};

} // namespace

FrmApartado4::FrmApartado4(QWidget *padre)
    : PaginaApartado4(Nombre, padre)
{
    // The controls are created first, since the label members passed to Titulos start out null.
    kit::CrearControles(*this, Controles);
    // The first list holds the four section titles; the second holds the column heads of the
    // registers and of the option rows.
    Titulos({Label19, Label1, Label4, lblTitSoc},
            {Label20, Label21, Label13, Label14, Label15, lblCajaOpcion, lblCajaRenuncia, lblCajaExclusion,
             Label16, Label17, Label18});
    // The page's 12000 × 6420 twips are converted to pixels for its size.
    Cargar(Filas, OrdenTab, QSize(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(AltoPagina)));
}

void FrmApartado4::Anadir_captions()
{
    // The table's texts go on first, because the lines after overwrite some of them.
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    // The register's column words are the same in both languages.
    Label20->setText(QStringLiteral("ALTA"));
    Label21->setText(QStringLiteral("BAJA"));
    CaptionRegistroExportadores(Label7);
    CaptionsCasillas();
    // Labels are adjusted last, once every text is final.
    kit::AjustarEtiquetas(this);
}

void FrmApartado4::OcultarFilasSegunDeclaracion()
{
    // The income-tax modules row is hidden when AjustarModulos returns false for the date of
    // effect; every other row stays.
    if (!gApartado4().AjustarModulos(gDatosGenerales().FECHAVIGOR))
        OcultarFila(S::IRPFOBJET);
}

std::span<const CaptionControl> FrmApartado4::TablaCaptions()
{
    // The same table that Anadir_captions applies.
    return Captions;
}
