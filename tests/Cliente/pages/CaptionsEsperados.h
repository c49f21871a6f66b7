/*
 * Lists, for each window or page that fills its texts from a caption table, the control names and
 * the caption and tooltip text numbers each should get, as CaptionControl rows laid out like the
 * windows' own tables. Ventanas pairs each window's object name with a span over its array. The
 * caption sweep's number test requires as many windows opened as entries here and looks each entry
 * up by exact name among them. It then compares both tables as sorted lines of "control caption
 * tooltip", so row order is free, but every row, repeats included, must match.
 */
#pragma once

// Which text number each window puts on each of its controls as caption
// and tooltip (0: none; "" is the window's title), written out apart from
// the windows' own caption tables, so that a wrong number in a window's
// table fails the caption sweep instead of being read back from it.

#include "Captions.h"

#include <span>

namespace captions_esperados {

// Several controls here use one number for both caption and tooltip, and mnuAsistenciaOnline and
// mnuAsisOnline share 830. Each is still its own row, and since whole rows are sorted and
// compared, a row listed twice here would have to appear twice in the window's table.
const CaptionControl DeMDITavrin[] = {
    {"", 641, 0}, {"Nueva", 642, 642}, {"Abrir", 643, 643}, {"Borrar", 644, 644}, {"Salir", 645, 645},
    {"Ayuda", 633, 633}, {"mnudeclaraciones", 627, 0}, {"mnuabrir", 646, 0}, {"mnueliminar", 647, 0},
    {"mnunueva", 630, 0}, {"mnuutilidades", 631, 0}, {"mnuBackup", 828, 0}, {"mnuRestore", 829, 0},
    {"mnuPreferencias", 814, 0}, {"mnuAsistenciaOnline", 830, 0}, {"mnuDescripAsisOnline", 831, 0},
    {"mnuAsisOnline", 830, 0}, {"mnuayuda", 648, 0}, {"mnucontenido", 700, 0}, {"mnuabout", 701, 0},
};

// The representative's labels repeat the numbers of the holder's labels: lblDNIRepresentante has
// 355 as lblDNI does, and lblNombreRepresentante has 428 as lblNombre does. A shared number means
// a shared text, so changing one changes both; only the cmd rows carry tooltips.
const CaptionControl DeFrmDatGen[] = {
    {"", 392, 0}, {"lblDNI", 355, 0}, {"lblNombre", 428, 0}, {"lblNumeroArchivo", 447, 0},
    {"lblFechaDeclaracion", 446, 0}, {"lblTexto1", 445, 0}, {"lblTexto2", 444, 0}, {"lblDeclaracionPrevia", 443, 0},
    {"lblDeclaracionInicio", 442, 0}, {"lblDeclaracionModificacion", 441, 0}, {"lblDeclaracionCese", 440, 0},
    {"lblTexto3", 396, 0}, {"lblTexto4", 397, 0}, {"lblPorComienzo", 398, 0},
    {"lblModificacionFormaJuridica", 400, 0}, {"lblAnulacionPorCese", 402, 0}, {"lblPorExtravio", 399, 0},
    {"lblPorDefinitivo", 401, 0}, {"lblPorOtrasCausas", 403, 0}, {"FraModificacion", 393, 0},
    {"lblDNIAnterior", 394, 0}, {"lblNombreAnterior", 356, 0}, {"lblMotivoCambio", 395, 0},
    {"lblFechaConstitucion", 768, 0}, {"lblFechaInscripcion", 769, 0}, {"lblTexto5", 439, 0},
    {"lblApartado2", 436, 0}, {"lblApartado3", 437, 0}, {"lblApartado4", 438, 0}, {"lblApartado5", 432, 0},
    {"lblApartado6", 433, 0}, {"lblApartado7", 434, 0}, {"lblApartado8", 435, 0}, {"lblTexto6", 430, 0},
    {"lblElMismo", 429, 0}, {"lblFechaModificacion", 431, 0}, {"lblDNIRepresentante", 355, 0},
    {"lblNombreRepresentante", 428, 0}, {"lblFirmaEnCalidadDe", 427, 0}, {"cmdAceptar", 346, 426},
    {"cmdCancelar", 14, 96}, {"cmdImprimir", 424, 425}, {"cmdAnterior", 408, 409}, {"cmdApartado2", 422, 423},
    {"cmdApartado3", 420, 421}, {"cmdApartado4", 418, 419}, {"cmdApartado5", 416, 417}, {"cmdApartado6", 414, 415},
    {"cmdApartado7", 412, 413}, {"cmdAnexo", 410, 411}, {"cmdAnexoII", 751, 752}, {"cmdAnexoIII", 906, 923},
};

// Names are compared as exact strings, so the capital C of CmdAnterior and CmdCopiarDeclaracion
// must match the window's table; CmdAnterior's tooltip is 669 here, not the 11 of the section
// pages.
const CaptionControl DeFrmDecLista[] = {
    {"", 556, 0}, {"cmdTodos", 558, 559}, {"cmdBuscar", 560, 561}, {"CmdAnterior", 10, 669}, {"cmdNuevo", 563, 564},
    {"cmdEliminar", 565, 566}, {"cmdVerDeclaracion", 567, 568}, {"CmdCopiarDeclaracion", 569, 570},
    {"lblResultado", 571, 0}, {"lblayuda", 572, 0},
};

// Its buttons reuse caption numbers 346 and 14 from other windows but carry tooltip 0, which the
// sweep skips when checking that texts exist.
const CaptionControl DeFrmPreferencias[] = {
    {"", 814, 0}, {"lblIdioma", 632, 0}, {"lblActualizaciones", 819, 0}, {"chkActOnline", 818, 0},
    {"lblActAhora", 817, 0}, {"cmdAceptar", 346, 0}, {"cmdCancelar", 14, 0},
};

// Four address blocks, suffixed Fis, Soc, Act and Not, repeat numbers 101 to 111 for their labels
// and caption 97 with tooltips 98, 99 and 100 for their list buttons. The fiscal street label is
// lblVia, with no suffix, and the last three blocks each add a chk...ElMismo box sharing 796.
const CaptionControl DeFrmApartado2[] = {
    {"", 93, 0}, {"cmdApartadoSiguiente", 94, 13}, {"cmdApartadoAnterior", 95, 11}, {"cmdCancelar", 14, 96},
    {"cmdInicio", 670, 671}, {"cmdLstMunFis", 97, 98}, {"cmdLstProvFis", 97, 99}, {"cmdLstViaFis", 97, 100},
    {"lblTelFis", 101, 0}, {"lblCodFis", 102, 0}, {"lblMunFis", 103, 0}, {"lblProvFis", 104, 0},
    {"lblManFis", 105, 0}, {"lblPisFis", 106, 0}, {"lblEscFis", 107, 0}, {"lblLetFis", 108, 0},
    {"lblNumFis", 109, 0}, {"lblDomFis", 110, 0}, {"lblVia", 111, 0}, {"lblDomicilioFiscal", 795, 0},
    {"cmdLstMunSoc", 97, 98}, {"cmdLstProvSoc", 97, 99}, {"cmdLstViaSoc", 97, 100}, {"lblTelSoc", 101, 0},
    {"lblCodSoc", 102, 0}, {"lblMunSoc", 103, 0}, {"lblProvSoc", 104, 0}, {"lblManSoc", 105, 0},
    {"lblPisSoc", 106, 0}, {"lblEscSoc", 107, 0}, {"lblLetSoc", 108, 0}, {"lblNumSoc", 109, 0},
    {"lblDomSoc", 110, 0}, {"lblViaSoc", 111, 0}, {"lblDomSocial", 144, 0}, {"chkDSocElMismo", 796, 0},
    {"cmdLstMunAct", 97, 98}, {"cmdLstProvAct", 97, 99}, {"cmdLstViaAct", 97, 100}, {"lblTelAct", 101, 0},
    {"lblCodAct", 102, 0}, {"lblMunAct", 103, 0}, {"lblProvAct", 104, 0}, {"lblManAct", 105, 0},
    {"lblPisAct", 106, 0}, {"lblEscAct", 107, 0}, {"lblLetAct", 108, 0}, {"lblNumAct", 109, 0},
    {"lblDomAct", 110, 0}, {"lblViaAct", 111, 0}, {"lblDomActividad", 145, 0}, {"chkDActElMismo", 796, 0},
    {"cmdLstMunNot", 97, 98}, {"cmdLstProvNot", 97, 99}, {"cmdLstViaNot", 97, 100}, {"lblTelNot", 101, 0},
    {"lblCodNot", 102, 0}, {"lblMunNot", 103, 0}, {"lblProvNot", 104, 0}, {"lblManNot", 105, 0},
    {"lblPisNot", 106, 0}, {"lblEscNot", 107, 0}, {"lblLetNot", 108, 0}, {"lblNumNot", 109, 0},
    {"lblDomNot", 110, 0}, {"lblViaNot", 111, 0}, {"lblDomNotificaciones", 794, 0}, {"chkDNotElMismo", 796, 0},
};

// This table and DeFrmApartado3_2015 match row for row, except that the 2015 one ends with
// lblActRevMov 880, so an edit to a shared row belongs in both. The four chk...Alta boxes all
// share 854 and the four chk...Baja boxes share 855.
const CaptionControl DeFrmApartado3[] = {
    {"", 136, 0}, {"lblSi", 137, 0}, {"lblNo", 138, 0}, {"lblResidente", 139, 0}, {"cmdSiguiente", 12, 13},
    {"cmdAnterior", 10, 11}, {"cmdCancelar", 14, 96}, {"lblFechaCierre", 140, 0}, {"lblAnagrama", 141, 0},
    {"lblDescFormaJuridica", 142, 0}, {"lblFormaJuridica", 143, 0}, {"lblEpigrafe", 146, 0},
    {"lblDescripcionActividad", 147, 0}, {"lblFechaInicio", 148, 0}, {"lblPorcenIVA", 149, 0},
    {"cmdInicio", 670, 671}, {"lblactivecon", 697, 0}, {"lblSocPat", 841, 0}, {"fraDatosAd", 847, 0},
    {"fraPrefCom", 848, 0}, {"fraMedioCom", 849, 0}, {"chkCastellano", 625, 0}, {"chkEuskera", 626, 0},
    {"chkPostal", 850, 0}, {"chkElectronico", 851, 0}, {"fraCorreo", 852, 0}, {"lblCorreo", 853, 0},
    {"chkCorreoAlta", 854, 0}, {"chkFaxAlta", 854, 0}, {"chkTelMovilAlta", 854, 0}, {"chkTelFijoAlta", 854, 0},
    {"chkCorreoBaja", 855, 0}, {"chkFaxBaja", 855, 0}, {"chkTelMovilBaja", 855, 0}, {"chkTelFijoBaja", 855, 0},
    {"lblDirCorreo", 856, 0}, {"fraFax", 857, 0}, {"lblFax", 858, 0}, {"lblNumFax", 859, 0}, {"fraMovil", 860, 0},
    {"lblTelMovil", 861, 0}, {"lblNumMovil", 862, 0}, {"fraFijo", 863, 0}, {"lblTelFijo", 864, 0},
    {"lblNumFijo", 865, 0}, {"lblConsentimiento", 866, 0}, {"lblRevocacion", 867, 0},
};

// Kept as its own array because FrmApartado3_2015 is a separate entry in Ventanas and is matched
// on its own.
const CaptionControl DeFrmApartado3_2015[] = {
    {"", 136, 0}, {"lblSi", 137, 0}, {"lblNo", 138, 0}, {"lblResidente", 139, 0}, {"cmdSiguiente", 12, 13},
    {"cmdAnterior", 10, 11}, {"cmdCancelar", 14, 96}, {"lblFechaCierre", 140, 0}, {"lblAnagrama", 141, 0},
    {"lblDescFormaJuridica", 142, 0}, {"lblFormaJuridica", 143, 0}, {"lblEpigrafe", 146, 0},
    {"lblDescripcionActividad", 147, 0}, {"lblFechaInicio", 148, 0}, {"lblPorcenIVA", 149, 0},
    {"cmdInicio", 670, 671}, {"lblactivecon", 697, 0}, {"lblSocPat", 841, 0}, {"fraDatosAd", 847, 0},
    {"fraPrefCom", 848, 0}, {"fraMedioCom", 849, 0}, {"chkCastellano", 625, 0}, {"chkEuskera", 626, 0},
    {"chkPostal", 850, 0}, {"chkElectronico", 851, 0}, {"fraCorreo", 852, 0}, {"lblCorreo", 853, 0},
    {"chkCorreoAlta", 854, 0}, {"chkFaxAlta", 854, 0}, {"chkTelMovilAlta", 854, 0}, {"chkTelFijoAlta", 854, 0},
    {"chkCorreoBaja", 855, 0}, {"chkFaxBaja", 855, 0}, {"chkTelMovilBaja", 855, 0}, {"chkTelFijoBaja", 855, 0},
    {"lblDirCorreo", 856, 0}, {"fraFax", 857, 0}, {"lblFax", 858, 0}, {"lblNumFax", 859, 0}, {"fraMovil", 860, 0},
    {"lblTelMovil", 861, 0}, {"lblNumMovil", 862, 0}, {"fraFijo", 863, 0}, {"lblTelFijo", 864, 0},
    {"lblNumFijo", 865, 0}, {"lblConsentimiento", 866, 0}, {"lblRevocacion", 867, 0}, {"lblActRevMov", 880, 0},
};

// Against DeFrmApartado4_2015 this one has Label2 and Label8 and lacks lblCuoAdu, lblLlevanza,
// lblExpfac and lblRenreg. Its cmdCancelar tooltip is 15, where FrmDatGen, FrmApartado2,
// FrmApartado3, FrmApartado7 and frmAnexoII use 96.
const CaptionControl DeFrmApartado4[] = {
    {"", 1, 0}, {"Label19", 798, 0}, {"lblExpIntra", 781, 0}, {"Label1", 31, 0}, {"Label13", 19, 0},
    {"Label14", 17, 0}, {"Label15", 16, 0}, {"Label2", 30, 0}, {"Label3", 29, 0}, {"Label4", 28, 0},
    {"lblCajaOpcion", 19, 0}, {"lblCajaRenuncia", 18, 0}, {"lblCajaExclusion", 16, 0}, {"lblCaja", 869, 0},
    {"Label16", 18, 0}, {"Label17", 17, 0}, {"Label18", 16, 0}, {"Label5", 27, 0}, {"Label6", 26, 0},
    {"Label8", 24, 0}, {"Label9", 23, 0}, {"Label10", 22, 0}, {"Label11", 21, 0}, {"Label12", 20, 0},
    {"lblTitSoc", 840, 0}, {"lblSONF", 837, 0}, {"cmdAnterior", 10, 11}, {"cmdSiguiente", 12, 13},
    {"cmdCancelar", 14, 15}, {"cmdInicio", 670, 671},
};

// Numbers 16 to 19 are each shared by two or three labels here, as in the older table, so one text
// change moves all of them.
const CaptionControl DeFrmApartado4_2015[] = {
    {"", 1, 0}, {"Label19", 798, 0}, {"lblExpIntra", 781, 0}, {"Label1", 31, 0}, {"Label13", 19, 0},
    {"Label14", 17, 0}, {"Label15", 16, 0}, {"Label3", 29, 0}, {"Label4", 28, 0}, {"lblCajaOpcion", 19, 0},
    {"lblCajaRenuncia", 18, 0}, {"lblCajaExclusion", 16, 0}, {"lblCaja", 869, 0}, {"lblCuoAdu", 879, 0},
    {"lblLlevanza", 882, 0}, {"lblExpfac", 883, 0}, {"Label16", 18, 0}, {"Label17", 17, 0}, {"Label18", 16, 0},
    {"Label5", 27, 0}, {"Label6", 26, 0}, {"Label9", 23, 0}, {"Label10", 22, 0}, {"Label11", 21, 0},
    {"Label12", 20, 0}, {"lblTitSoc", 840, 0}, {"lblSONF", 837, 0}, {"lblRenreg", 884, 0}, {"cmdAnterior", 10, 11},
    {"cmdSiguiente", 12, 13}, {"cmdCancelar", 14, 15}, {"cmdInicio", 670, 671},
};

// lbl18 and lbl27 share 190, and lbl23 and lbl28 share 191; the 2015 table drops lbl13 and lbl20
// and is otherwise the same.
const CaptionControl DeFrmApartado5[] = {
    {"", 187, 0}, {"FrmNegativo", 188, 0}, {"cmdCancelar", 14, 15}, {"cmdSiguiente", 12, 13},
    {"cmdAnterior", 10, 11}, {"FrmAfirmativo", 194, 0}, {"cmdInicio", 670, 671}, {"lbl1", 212, 0}, {"lbl2", 210, 0},
    {"lbl3", 756, 0}, {"lbl4", 209, 0}, {"lbl5", 757, 0}, {"lbl6", 758, 0}, {"lbl7", 759, 0}, {"lbl8", 760, 0},
    {"lbl9", 208, 0}, {"lbl10", 207, 0}, {"lbl11", 206, 0}, {"lbl12", 205, 0}, {"lbl13", 204, 0}, {"lbl14", 203, 0},
    {"lbl15", 202, 0}, {"lbl16", 195, 0}, {"lbl17", 196, 0}, {"lbl18", 190, 0}, {"lbl19", 197, 0},
    {"lbl20", 198, 0}, {"lbl21", 199, 0}, {"lbl22", 200, 0}, {"lbl23", 191, 0}, {"lbl24", 201, 0},
    {"lblIvacaja", 870, 0}, {"lbl25", 761, 0}, {"lbl26", 189, 0}, {"lbl27", 190, 0}, {"lbl28", 191, 0},
    {"lbl29", 192, 0}, {"lbl30", 193, 0},
};

const CaptionControl DeFrmApartado5_2015[] = {
    {"", 187, 0}, {"FrmNegativo", 188, 0}, {"cmdCancelar", 14, 15}, {"cmdSiguiente", 12, 13},
    {"cmdAnterior", 10, 11}, {"FrmAfirmativo", 194, 0}, {"cmdInicio", 670, 671}, {"lbl1", 212, 0}, {"lbl2", 210, 0},
    {"lbl3", 756, 0}, {"lbl4", 209, 0}, {"lbl5", 757, 0}, {"lbl6", 758, 0}, {"lbl7", 759, 0}, {"lbl8", 760, 0},
    {"lbl9", 208, 0}, {"lbl10", 207, 0}, {"lbl11", 206, 0}, {"lbl12", 205, 0}, {"lbl14", 203, 0}, {"lbl15", 202, 0},
    {"lbl16", 195, 0}, {"lbl17", 196, 0}, {"lbl18", 190, 0}, {"lbl19", 197, 0}, {"lbl21", 199, 0},
    {"lbl22", 200, 0}, {"lbl23", 191, 0}, {"lbl24", 201, 0}, {"lblIvacaja", 870, 0}, {"lbl25", 761, 0},
    {"lbl26", 189, 0}, {"lbl27", 190, 0}, {"lbl28", 191, 0}, {"lbl29", 192, 0}, {"lbl30", 193, 0},
};

// cmdInicio with 670 and 671 appears in every FrmApartado table, so renumbering it means editing
// each of them.
const CaptionControl DeFrmApartado6[] = {
    {"", 55, 0}, {"cmdAnterior", 10, 11}, {"cmdSiguiente", 12, 13}, {"cmdCancelar", 14, 15}, {"Label3", 56, 0},
    {"lbl4", 764, 0}, {"Label2", 57, 0}, {"Label1", 58, 0}, {"cmdInicio", 670, 671},
};

// Pairs of labels share numbers: lblSPDLimite and lblDVSSupLimS have 898, lblSPDDR and lblDVSDR
// 899, and lblSPDFecha and lblDVSFecha 900. Label7 reuses 138, the number lblNo has on other
// pages.
const CaptionControl DeFrmApartado7[] = {
    {"", 255, 0}, {"cmdAnterior", 10, 11}, {"cmdSiguiente", 12, 13}, {"cmdCancelar", 14, 96},
    {"cmdInicio", 670, 671}, {"lblVtas", 280, 0}, {"Label5", 277, 0}, {"Label6", 211, 0}, {"Label7", 138, 0},
    {"Label8", 276, 0}, {"Label9", 275, 0}, {"Label24", 672, 0}, {"Label25", 260, 0}, {"Label26", 259, 0},
    {"Label27", 258, 0}, {"Label28", 257, 0}, {"Label29", 256, 0}, {"lblDVentas", 892, 0},
    {"lblDVBienesIIEE", 893, 0}, {"lblDVBSupLim", 894, 0}, {"lblDVDestRev", 895, 0}, {"lblTelecom", 896, 0},
    {"lblSTSP", 897, 0}, {"lblSPDLimite", 898, 0}, {"lblDVSSupLimS", 898, 0}, {"lblSPDDR", 899, 0},
    {"lblDVSDR", 899, 0}, {"lblSPDFecha", 900, 0}, {"lblDVSFecha", 900, 0}, {"lblSPD", 901, 0},
};

// These rows must agree with the numbers FrmAnexoIITest checks against their Spanish texts.
// cmdSiguiente takes caption 94, as cmdApartadoSiguiente does on FrmApartado2, and the
// representative's address and municipality labels reuse 110 and 103.
const CaptionControl DeFrmAnexoII[] = {
    {"", 705, 0}, {"lbl1", 706, 0}, {"lbl2", 707, 0}, {"lbl4", 709, 0}, {"lbl5", 712, 0}, {"lbl6", 713, 0},
    {"lbl7", 710, 0}, {"lbl8", 711, 0}, {"chkCierra", 714, 0}, {"chkOcasional", 715, 0}, {"chkNoCierra", 716, 0},
    {"chkOpcion", 717, 0}, {"chkRevocacion", 718, 0}, {"lblDomicilio", 110, 0}, {"lblRepDomicilio", 110, 0},
    {"lblMunicipio", 103, 0}, {"lblRepMunicipio", 103, 0}, {"lblProvincia", 104, 0}, {"lblNif", 720, 0},
    {"lblNacionalidad", 721, 0}, {"Label1", 721, 0}, {"lblNombre", 719, 0}, {"lblFormaJuridica", 724, 0},
    {"lblSi", 137, 0}, {"lblNo", 138, 0}, {"fraDomicilio", 722, 0}, {"fraRepresentante", 723, 0},
    {"CmdCancelar", 14, 96}, {"cmdInicio", 670, 671}, {"CmdAnterior", 10, 669}, {"cmdSiguiente", 94, 13},
};

// cmdCancelar and cmdCancelarTodo share caption 14, but only cmdCancelar has a tooltip. CmdNuevo
// and CmdEliminar carry the tooltips 611 and 614 of the participants list, not 564 and 566 of the
// declaration list.
const CaptionControl DeFrmListaSucesores[] = {
    {"", 924, 0}, {"CmdNuevo", 563, 611}, {"CmdVerSucesor", 904, 0}, {"CmdEliminar", 565, 614},
    {"cmdInicio", 670, 671}, {"cmdAnterior", 10, 11}, {"cmdCancelar", 14, 15}, {"cmdCancelarTodo", 14, 0},
    {"cmdGuardar", 346, 0}, {"lblDNI", 355, 0}, {"lblNombre", 356, 0}, {"lblPorcentaje", 921, 0},
    {"lblCuota", 920, 0},
};

// The two option buttons differ only by the _0 and _1 suffix of their names, so each row names one
// of them.
const CaptionControl DeFrmImOf[] = {
    {"", 594, 0}, {"fraopciones", 595, 0}, {"frameTipoImpreso", 601, 0}, {"optTipoImpreso_0", 603, 0},
    {"optTipoImpreso_1", 602, 0}, {"fracopias", 596, 0}, {"chkCopiaInteresado", 599, 0},
    {"chkCopiaAdministracion", 598, 0}, {"btnOpcionesImpresora", 604, 605}, {"btnAceptar", 346, 607},
    {"btnCancelar", 14, 606},
};

// CmdSiguiente carries 12 and 13 like the section pages, while CmdAnterior has its own tooltip,
// 615.
const CaptionControl DeFrmListaParticipes[] = {
    {"", 608, 0}, {"cmdBuscar", 560, 609}, {"cmdTodos", 558, 610}, {"CmdNuevo", 563, 611},
    {"CmdVerParticipe", 612, 613}, {"CmdEliminar", 565, 614}, {"CmdAnterior", 10, 615}, {"CmdSiguiente", 12, 13},
    {"cmdInicio", 670, 671}, {"lblResultado", 571, 0},
};

// Label8 and lblApartado8 share 17, and Label14 down to Label11 reuse 105 to 108, the numbers of
// lblManFis to lblLetFis on FrmApartado2.
const CaptionControl DeFrmDatosParticipe[] = {
    {"", 345, 0}, {"cmdAceptar", 346, 347}, {"cmdCancelar", 14, 15}, {"cmdOtroParticipe", 348, 349},
    {"cmdListaSiglas", 350, 0}, {"cmdListaProvincias", 350, 0}, {"cmdListaMunicipios", 350, 0},
    {"cmdVolver", 351, 0}, {"Label14", 105, 0}, {"Label13", 106, 0}, {"Label12", 107, 0}, {"Label11", 108, 0},
    {"Label10", 353, 0}, {"Label9", 354, 0}, {"Label8", 17, 0}, {"lblApartado8", 17, 0}, {"Label7", 18, 0},
    {"lblApartado6", 19, 0}, {"Label6", 101, 0}, {"Label5", 102, 0}, {"Label4", 103, 0}, {"Label3", 104, 0},
    {"Label2", 110, 0}, {"Label1", 111, 0}, {"lblDNI", 355, 0}, {"lblNombre", 356, 0}, {"lblNumeroArchivo", 109, 0},
    {"lblFechaDeclaracion", 357, 0}, {"lblApartado3", 358, 0}, {"lblApartado2", 359, 0},
};
// Pairs a window's object name with its expected rows; the span takes its length from the array,
// so no separate count can fall out of step.
struct Ventana {
    // Matched by exact std::string equality against the name of a window the sweep opens, so
    // letter case counts, as in frmPreferencias against FrmDatGen.
    const char *nombre;
    // Read only to turn each row into a text line before sorting, so the order of rows within it
    // is free.
    std::span<const CaptionControl> tabla;
};

// Every window and page of the program that sets its texts from a caption
// table.
inline const Ventana Ventanas[] = {
    {"MDITavrin", DeMDITavrin},
    {"FrmDatGen", DeFrmDatGen},
    {"FrmDecLista", DeFrmDecLista},
    {"frmPreferencias", DeFrmPreferencias},
    {"FrmApartado2", DeFrmApartado2},
    {"FrmApartado3", DeFrmApartado3},
    {"FrmApartado3_2015", DeFrmApartado3_2015},
    {"frmApartado4", DeFrmApartado4},
    {"frmApartado4_2015", DeFrmApartado4_2015},
    {"frmApartado5", DeFrmApartado5},
    {"frmApartado5_2015", DeFrmApartado5_2015},
    {"frmApartado6", DeFrmApartado6},
    {"FrmApartado7", DeFrmApartado7},
    {"frmAnexoII", DeFrmAnexoII},
    {"frmListaSucesores", DeFrmListaSucesores},
    {"FrmImOf", DeFrmImOf},
    {"frmListaParticipes", DeFrmListaParticipes},
    {"frmDatosParticipe", DeFrmDatosParticipe},
};

} // namespace captions_esperados
