#pragma once

// The one description of a stored declaration: every column of
// TDeclaraciones with the row-image property that mirrors it, its kind and
// size, how it is stored, its slot in the exchange arrays, its place in each
// statement and the upgrade that added it.  The data server's statements,
// the layout check, the empty database the build writes, the exchange counts
// and the upgrade's new columns are all read from it, so that a new question
// is one row here.

#include "BaseDatos.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace comun::declaracion {

// How a row-image property holds its value. The percentage of annex II is
// exchanged as text but kept, and stored, as a 16-bit whole number.
enum class TipoColumna : std::uint8_t {
    Texto,
    Entero16,
    Entero32,
    TextoSobreEntero16
};

// What the single-row read does with the column.
enum class Lectura : std::uint8_t {
    No,             // never read (elmismo, the street codes, the properties without column)
    Si,             // read; a Null stops the read with the invalid-use-of-Null error
    NuloComoVacio   // read; a Null gives the empty text
};

// The exchange array through which the property travels to the main program.
enum class Seccion : std::uint8_t {
    Ninguna,
    Generales,
    Apartado2,
    Apartado3,
    Apartado4,
    Apartado5,
    Apartado6,
    Apartado7,
    AnexoII
};

// The statements that store a new declaration: the insertion and the three
// updates that complete it on the new key.
enum class SentenciaAlta : std::uint8_t {
    Ninguna,
    Insercion,
    CompletarApartado4,     // LLEVANZA4, EXPFAC4, RENREG4
    CompletarApartado7,
    CompletarNotificacion   // notification address
};

// The four updates that rewrite a stored declaration.
enum class SentenciaReescritura : std::uint8_t {
    Ninguna,
    Generales,      // general data, the four addresses, section 3
    Apartados456,
    Apartado7,
    AnexoII
};

// How the column is stored beyond its kind and size: the usual empty
// default ('' or 0), that default and NOT NULL, no default at all, or the
// empty default and letter case set aside (the columns the list searches).
enum class Almacenaje : std::uint8_t {
    Comun,
    Requerido,
    SinValor,
    SinMayusculas
};

// One column of TDeclaraciones and the row-image property that mirrors it.
// The table also holds the four street-code columns, which no property
// mirrors (propiedad == nullptr), and the four properties dat_DNIAct3,
// dat_NombreAct3, dat_DNISoc3 and dat_NombreSoc3, which no column backs
// (columna == nullptr). The order of the table is the order of the columns
// in Tablas/DTavrinMod.sql.
struct ColumnaDeclaracion {
    const char *columna;        // spelled as the database has it; the upgrade compares names exactly
    const char *propiedad;      // "dat_" and the column's name, with a few historical exceptions
    TipoColumna tipo;
    std::uint8_t tamano;        // largest number of characters of a text column, 0 when not fixed
    Seccion seccion;
    std::int8_t hueco;          // slot in the section's exchange array, -1 for none
    Lectura lectura;
    SentenciaAlta alta;
    std::uint8_t ordenAlta;     // 1-based place in that statement's column list
    SentenciaReescritura reescritura;
    std::uint8_t ordenReescritura;
    std::uint8_t ordenLista;    // 1-based place after CSDE in the declaration list, 0 when not listed
    Almacenaje almacen;
    std::uint8_t paso;          // the upgrade that added the column; 0 for the first layout

    constexpr bool tieneColumna() const { return columna != nullptr; }
    constexpr bool tienePropiedad() const { return propiedad != nullptr; }
};

// Name of the generated key column; it is in no statement's column list.
inline constexpr std::string_view kColumnaClave = "CSDE";

namespace detalle {
// Short names so that each row of the table reads on one line.
inline constexpr auto Txt = TipoColumna::Texto;
inline constexpr auto E16 = TipoColumna::Entero16;
inline constexpr auto E32 = TipoColumna::Entero32;
inline constexpr auto TxtE16 = TipoColumna::TextoSobreEntero16;

inline constexpr auto LNo = Lectura::No;
inline constexpr auto LSi = Lectura::Si;
inline constexpr auto LNulo = Lectura::NuloComoVacio;

inline constexpr auto Sin = Seccion::Ninguna;
inline constexpr auto Gen = Seccion::Generales;
inline constexpr auto Ap2 = Seccion::Apartado2;
inline constexpr auto Ap3 = Seccion::Apartado3;
inline constexpr auto Ap4 = Seccion::Apartado4;
inline constexpr auto Ap5 = Seccion::Apartado5;
inline constexpr auto Ap6 = Seccion::Apartado6;
inline constexpr auto Ap7 = Seccion::Apartado7;
inline constexpr auto AII = Seccion::AnexoII;

// I: the insertion; C1 to C3: the updates that complete it on the new key.
inline constexpr auto A0 = SentenciaAlta::Ninguna;
inline constexpr auto I = SentenciaAlta::Insercion;
inline constexpr auto C1 = SentenciaAlta::CompletarApartado4;
inline constexpr auto C2 = SentenciaAlta::CompletarApartado7;
inline constexpr auto C3 = SentenciaAlta::CompletarNotificacion;

// U1 to U4: the four updates of a rewrite.
inline constexpr auto R0 = SentenciaReescritura::Ninguna;
inline constexpr auto U1 = SentenciaReescritura::Generales;
inline constexpr auto U2 = SentenciaReescritura::Apartados456;
inline constexpr auto U3 = SentenciaReescritura::Apartado7;
inline constexpr auto U4 = SentenciaReescritura::AnexoII;

inline constexpr auto Com = Almacenaje::Comun;
inline constexpr auto Req = Almacenaje::Requerido;
inline constexpr auto SV = Almacenaje::SinValor;
inline constexpr auto Nc = Almacenaje::SinMayusculas;

// elmismo is stored by the insertion only: nothing ever reads it back (the
// main program derives its flag from firma), so a rewrite leaves it as the
// insertion wrote it.
inline constexpr std::array kColumnas = std::to_array<ColumnaDeclaracion>({
//   column               property                 kind    size sec slot read   ins order rew order list store step
    // General data
    {"dni",               "dat_DNI",               Txt,    0,  Gen, 1,  LSi,   I,  1,   U1, 1,  1, Nc,   0},
    {"nombre",            "dat_Nombre",            Txt,    0,  Gen, 2,  LSi,   I,  2,   U1, 2,  2, Nc,   0},
    {"numarchivo",        "dat_NumArchivo",        Txt,    0,  Gen, 3,  LSi,   I,  3,   U1, 3,  3, Nc,   0},
    {"fechadeclar",       "dat_FechaDeclar",       E32,    0,  Gen, 4,  LSi,   I,  4,   U1, 4,  4, Com,  0},
    {"fechaconst",        "dat_FechaConst",        E32,    0,  Gen, 5,  LSi,   I,  5,   U1, 5,  0, Com,  0},
    {"fechainscr",        "dat_FechaInscr",        E32,    0,  Gen, 6,  LSi,   I,  6,   U1, 6,  0, Com,  0},
    {"causa1",            "dat_Causa1",            Txt,    0,  Gen, 7,  LSi,   I,  7,   U1, 7,  5, Com,  0},
    {"causa2",            "dat_Causa2",            Txt,    0,  Gen, 8,  LSi,   I,  8,   U1, 8,  7, Com,  0},
    {"dniant",            "dat_DNIAnt",            Txt,    0,  Gen, 9,  LSi,   I,  9,   U1, 9,  0, Com,  0},
    {"nombreant",         "dat_NombreAnt",         Txt,    0,  Gen, 10, LSi,   I,  10,  U1, 10, 0, Com,  0},
    {"motivo",            "dat_Motivo",            E32,    0,  Gen, 11, LSi,   I,  11,  U1, 11, 0, Com,  0},
    {"APARTADOS",         "dat_Apartados",         Txt,    10, Gen, 12, LSi,   I,  12,  U1, 12, 6, Req,  0},
    {"fechamodif",        "dat_FechaModif",        E32,    0,  Gen, 13, LSi,   I,  13,  U1, 13, 0, Com,  0},
    {"dnirepre",          "dat_DNIRepre",          Txt,    0,  Gen, 14, LSi,   I,  14,  U1, 14, 0, Com,  0},
    {"nombrerepre",       "dat_NombreRepre",       Txt,    0,  Gen, 15, LSi,   I,  15,  U1, 15, 0, Com,  0},
    {"firma",             "dat_Firma",             Txt,    0,  Gen, 16, LSi,   I,  16,  U1, 16, 0, Com,  0},
    {"elmismo",           "dat_ElMismo",           Txt,    0,  Gen, 17, LNo,   I,  17,  R0, 0,  0, Com,  0},
    // Section 2: fiscal, activity, registered-office and notification addresses
    {"SIGLASDOMIFIS2",    "dat_SiglasDomiFis2",    Txt,    0,  Ap2, 0,  LSi,   I,  18,  U1, 17, 0, Com,  0},
    {"NombreViaFis2",     "dat_NombreViaFis2",     Txt,    0,  Ap2, 1,  LSi,   I,  19,  U1, 18, 0, Com,  0},
    {"NumeroFis2",        "dat_NumeroFis2",        E32,    0,  Ap2, 2,  LSi,   I,  20,  U1, 19, 0, Com,  0},
    {"LetraFis2",         "dat_LetraFis2",         Txt,    0,  Ap2, 3,  LSi,   I,  21,  U1, 20, 0, Com,  0},
    {"EscaleraFis2",      "dat_EscaleraFis2",      Txt,    0,  Ap2, 4,  LSi,   I,  22,  U1, 21, 0, Com,  0},
    {"PisoFis2",          "dat_PisoFis2",          Txt,    0,  Ap2, 5,  LSi,   I,  23,  U1, 22, 0, Com,  0},
    {"ManoFis2",          "dat_ManoFis2",          Txt,    0,  Ap2, 6,  LSi,   I,  24,  U1, 23, 0, Com,  0},
    {"CodigoPostalFis2",  "dat_CodigoPostalFis2",  E32,    0,  Ap2, 7,  LSi,   I,  25,  U1, 24, 0, Com,  0},
    {"CodMunicFis2",      "dat_CodMunicFis2",      E32,    0,  Ap2, 8,  LSi,   I,  26,  U1, 25, 0, Com,  0},
    {"NombMunicFis2",     "dat_NombMunicFis2",     Txt,    0,  Ap2, 9,  LSi,   I,  27,  U1, 26, 0, Com,  0},
    {"TelefonoFis2",      "dat_TelefonoFis2",      E32,    0,  Ap2, 10, LSi,   I,  28,  U1, 27, 0, Com,  0},
    {"SiglasDomiAct2",    "dat_SiglasDomiAct2",    Txt,    0,  Ap2, 11, LSi,   I,  48,  U1, 48, 0, Com,  0},
    {"NombreViaAct2",     "dat_NombreViaAct2",     Txt,    0,  Ap2, 12, LSi,   I,  49,  U1, 49, 0, Com,  0},
    {"NumeroAct2",        "dat_NumeroAct2",        E32,    0,  Ap2, 13, LSi,   I,  50,  U1, 50, 0, Com,  0},
    {"LetraAct2",         "dat_LetraAct2",         Txt,    0,  Ap2, 14, LSi,   I,  51,  U1, 51, 0, Com,  0},
    {"EscaleraAct2",      "dat_EscaleraAct2",      Txt,    0,  Ap2, 15, LSi,   I,  52,  U1, 52, 0, Com,  0},
    {"PisoAct2",          "dat_PisoAct2",          Txt,    0,  Ap2, 16, LSi,   I,  53,  U1, 53, 0, Com,  0},
    {"ManoAct2",          "dat_ManoAct2",          Txt,    0,  Ap2, 17, LSi,   I,  54,  U1, 54, 0, Com,  0},
    {"CodPostalAct2",     "dat_CodPostalAct2",     E32,    0,  Ap2, 18, LSi,   I,  55,  U1, 55, 0, Com,  0},
    {"CodMunicAct2",      "dat_CodMunicAct2",      E32,    0,  Ap2, 19, LSi,   I,  56,  U1, 56, 0, Com,  0},
    {"NombMunicAct2",     "dat_NombMunicAct2",     Txt,    0,  Ap2, 20, LSi,   I,  57,  U1, 57, 0, Com,  0},
    {"TfnoAct2",          "dat_TfnoAct2",          E32,    0,  Ap2, 21, LSi,   I,  58,  U1, 58, 0, Com,  0},
    {"ELMISMOACT",        "dat_ElMismoAct",        Txt,    0,  Ap2, 22, LSi,   I,  47,  U1, 47, 0, Com,  0},
    {"SiglasDomiSoc2",    "dat_SiglasDomiSoc2",    Txt,    0,  Ap2, 23, LSi,   I,  60,  U1, 60, 0, Com,  0},
    {"NombreViaSoc2",     "dat_NombreViaSoc2",     Txt,    0,  Ap2, 24, LSi,   I,  61,  U1, 61, 0, Com,  0},
    {"NumeroSoc2",        "dat_NumeroSoc2",        E32,    0,  Ap2, 25, LSi,   I,  62,  U1, 62, 0, Com,  0},
    {"LetraSoc2",         "dat_LetraSoc2",         Txt,    0,  Ap2, 26, LSi,   I,  63,  U1, 63, 0, Com,  0},
    {"EscaleraSoc2",      "dat_EscaleraSoc2",      Txt,    0,  Ap2, 27, LSi,   I,  64,  U1, 64, 0, Com,  0},
    {"PisoSoc2",          "dat_PisoSoc2",          Txt,    0,  Ap2, 28, LSi,   I,  65,  U1, 65, 0, Com,  0},
    {"ManoSoc2",          "dat_ManoSoc2",          Txt,    0,  Ap2, 29, LSi,   I,  66,  U1, 66, 0, Com,  0},
    {"CodPostalSoc2",     "dat_CodPostalSoc2",     E32,    0,  Ap2, 30, LSi,   I,  67,  U1, 67, 0, Com,  0},
    {"CodMunicSoc2",      "dat_CodMunicSoc2",      E32,    0,  Ap2, 31, LSi,   I,  68,  U1, 68, 0, Com,  0},
    {"NombMunicSoc2",     "dat_NombMunicSoc2",     Txt,    0,  Ap2, 32, LSi,   I,  69,  U1, 69, 0, Com,  0},
    {"TfnoSoc2",          "dat_TfnoSoc2",          E32,    0,  Ap2, 33, LSi,   I,  70,  U1, 70, 0, Com,  0},
    {"ELMISMOSOC",        "dat_ElMismoSoc",        Txt,    0,  Ap2, 34, LSi,   I,  59,  U1, 59, 0, Com,  0},
    {"SiglasDomiNot2",    "dat_SiglasDomiNot2",    Txt,    0,  Ap2, 35, LSi,   C3, 2,   U1, 76, 0, Com,  0},
    {"NombreViaNot2",     "dat_NombreViaNot2",     Txt,    0,  Ap2, 36, LSi,   C3, 3,   U1, 77, 0, Com,  0},
    {"NumeroNot2",        "dat_NumeroNot2",        E32,    0,  Ap2, 37, LSi,   C3, 4,   U1, 78, 0, Com,  0},
    {"LetraNot2",         "dat_LetraNot2",         Txt,    0,  Ap2, 38, LSi,   C3, 5,   U1, 79, 0, Com,  0},
    {"EscaleraNot2",      "dat_EscaleraNot2",      Txt,    0,  Ap2, 39, LSi,   C3, 6,   U1, 80, 0, Com,  0},
    {"PisoNot2",          "dat_PisoNot2",          Txt,    0,  Ap2, 40, LSi,   C3, 7,   U1, 81, 0, Com,  0},
    {"ManoNot2",          "dat_ManoNot2",          Txt,    0,  Ap2, 41, LSi,   C3, 8,   U1, 82, 0, Com,  0},
    {"CodPostalNot2",     "dat_CodPostalNot2",     E32,    0,  Ap2, 42, LSi,   C3, 9,   U1, 83, 0, Com,  0},
    {"CodMunicNot2",      "dat_CodMunicNot2",      E32,    0,  Ap2, 43, LSi,   C3, 10,  U1, 84, 0, Com,  0},
    {"NombMunicNot2",     "dat_NombMunicNot2",     Txt,    0,  Ap2, 44, LSi,   C3, 11,  U1, 85, 0, Com,  0},
    {"TfnoNot2",          "dat_TfnoNot2",          E32,    0,  Ap2, 45, LSi,   C3, 12,  U1, 86, 0, Com,  0},
    {"ELMISMONOT",        "dat_ElMismoNot",        Txt,    0,  Ap2, 46, LNulo, C3, 1,   U1, 75, 0, Com,  0},
    // Street codes: no property holds them and no statement names them,
    // so a new row takes the default and a rewrite leaves them alone.
    {"CODCALLEFIS2",      nullptr,                 E32,    0,  Sin, -1, LNo,   A0, 0,   R0, 0,  0, Com,  4},
    {"CODCALLEACT2",      nullptr,                 E32,    0,  Sin, -1, LNo,   A0, 0,   R0, 0,  0, Com,  4},
    {"CODCALLESOC2",      nullptr,                 E32,    0,  Sin, -1, LNo,   A0, 0,   R0, 0,  0, Com,  4},
    {"CODCALLENOT2",      nullptr,                 E32,    0,  Sin, -1, LNo,   A0, 0,   R0, 0,  0, Com,  4},
    // Section 3: other census data and contact preferences
    {"RESIDENTEA3",       "dat_ResidenteA3",       Txt,    0,  Ap3, 0,  LSi,   I,  29,  U1, 28, 0, Com,  0},
    {"porceniva3",        "dat_PorcenIVA3",        E32,    0,  Ap3, 1,  LSi,   I,  30,  U1, 29, 0, Com,  0},
    {"fechainicio3",      "dat_FechaInicio3",      E32,    0,  Ap3, 2,  LSi,   I,  31,  U1, 30, 0, Com,  0},
    {"codepigrafe3",      "dat_CodEpigrafe3",      Txt,    0,  Ap3, 3,  LSi,   I,  32,  U1, 31, 0, Com,  0},
    {"activecon3",        "dat_ActivEcon3",        Txt,    0,  Ap3, 4,  LSi,   I,  33,  U1, 32, 0, Com,  0},
    {"codforma3",         "dat_CodForma3",         E32,    0,  Ap3, 5,  LSi,   I,  71,  U1, 71, 0, Com,  0},
    {"descriforma3",      "dat_DescriForma3",      Txt,    0,  Ap3, 6,  LSi,   I,  72,  U1, 72, 0, Com,  0},
    {"anagrama3",         "dat_Anagrama3",         Txt,    0,  Ap3, 7,  LSi,   I,  73,  U1, 73, 0, Com,  0},
    {"FECHACIERRE3",      "dat_FechaCierre3",      E32,    0,  Ap3, 8,  LSi,   I,  74,  U1, 74, 0, Com,  0},
    {"SOCPAT3",           "dat_SocPat3",           Txt,    1,  Ap3, 9,  LSi,   I,  34,  U1, 33, 0, Req,  2},
    {"IDIOMAPREF3",       "dat_IdiomaPref3",       Txt,    1,  Ap3, 10, LNulo, I,  35,  U1, 34, 0, Com,  3},
    {"MEDIOPREF3",        "dat_MedioPref3",        Txt,    1,  Ap3, 11, LNulo, I,  36,  U1, 35, 0, Com,  3},
    {"CORREO3",           "dat_Correo3",           Txt,    1,  Ap3, 12, LNulo, I,  37,  U1, 36, 0, Com,  3},
    {"DIRCORREO3",        "dat_DirCorreo3",        Txt,    50, Ap3, 13, LNulo, I,  38,  U1, 37, 0, Com,  3},
    {"FAX3",              "dat_Fax3",              Txt,    1,  Ap3, 14, LNulo, I,  39,  U1, 38, 0, Com,  3},
    {"NUMFAX3",           "dat_NumFax3",           E32,    0,  Ap3, 15, LSi,   I,  40,  U1, 39, 0, Com,  3},
    {"MOVIL3",            "dat_Movil3",            Txt,    1,  Ap3, 16, LNulo, I,  41,  U1, 40, 0, Com,  3},
    {"NUMMOVIL3",         "dat_NumMovil3",         E32,    0,  Ap3, 17, LSi,   I,  42,  U1, 41, 0, Com,  3},
    {"FIJO3",             "dat_Fijo3",             Txt,    1,  Ap3, 18, LNulo, I,  43,  U1, 42, 0, Com,  3},
    {"NUMFIJO3",          "dat_NumFijo3",          E32,    0,  Ap3, 19, LSi,   I,  44,  U1, 43, 0, Com,  3},
    {"CONSENTIMIENTO3",   "dat_Consentimiento3",   Txt,    1,  Ap3, 20, LNulo, I,  45,  U1, 44, 0, Com,  3},
    {"REVOCACION3",       "dat_Revocacion3",       Txt,    1,  Ap3, 21, LNulo, I,  46,  U1, 45, 0, Com,  3},
    {"ACTVENMOV3",        "dat_ActVenMov3",        Txt,    1,  Ap3, 22, LSi,   I,  75,  U1, 46, 0, Req,  6},
    // Properties that no column backs: nothing reads or writes them.
    {nullptr,             "dat_DNIAct3",           Txt,    0,  Sin, -1, LNo,   A0, 0,   R0, 0,  0, Com,  0},
    {nullptr,             "dat_NombreAct3",        Txt,    0,  Sin, -1, LNo,   A0, 0,   R0, 0,  0, Com,  0},
    {nullptr,             "dat_DNISoc3",           Txt,    0,  Sin, -1, LNo,   A0, 0,   R0, 0,  0, Com,  0},
    {nullptr,             "dat_NombreSoc3",        Txt,    0,  Sin, -1, LNo,   A0, 0,   R0, 0,  0, Com,  0},
    // Section 4: specific requests
    {"IRPFOBJET4",        "dat_IRPFObjet4",        Txt,    0,  Ap4, 0,  LSi,   I,  76,  U2, 1,  0, Com,  0},
    {"irpfdirect4",       "dat_IRPFDirect4",       Txt,    0,  Ap4, 1,  LSi,   I,  77,  U2, 2,  0, Com,  0},
    {"IVAAGRIC4",         "dat_IVAAgric4",         Txt,    0,  Ap4, 2,  LSi,   I,  79,  U2, 4,  0, Com,  0},
    {"ivasimplif4",       "dat_IVASimplif4",       Txt,    0,  Ap4, 3,  LSi,   I,  80,  U2, 5,  0, Com,  0},
    {"ivaexport4",        "dat_IVAExport4",        Txt,    0,  Ap4, 4,  LSi,   I,  81,  U2, 6,  0, Com,  0},
    {"ivaexportintra4",   "dat_IVAExportintra4",   Txt,    0,  Ap4, 5,  LSi,   I,  82,  U2, 7,  0, Com,  0},
    {"ivaagencias4",      "dat_IVAAgencias4",      Txt,    0,  Ap4, 6,  LSi,   I,  83,  U2, 8,  0, Com,  0},
    {"ivabienes4",        "dat_IVABienes4",        Txt,    0,  Ap4, 7,  LSi,   I,  84,  U2, 9,  0, Com,  0},
    {"ivasocio4",         "dat_IVASocio4",         Txt,    0,  Ap4, 8,  LSi,   I,  85,  U2, 10, 0, Com,  0},
    {"nif4",              "dat_NIF4",              Txt,    0,  Ap4, 9,  LSi,   I,  86,  U2, 11, 0, Com,  0},
    {"NOMBRE4",           "dat_Nombre4",           Txt,    0,  Ap4, 10, LSi,   I,  87,  U2, 12, 0, Com,  0},
    {"SOCIEDADES4",       "dat_SoNf4",             Txt,    1,  Ap4, 11, LSi,   I,  88,  U2, 13, 0, Req,  2},
    {"IVACAJA4",          "dat_IVACaja4",          Txt,    1,  Ap4, 12, LSi,   I,  78,  U2, 3,  0, SV,   5},
    {"IVACUOADU4",        "dat_IVACuoAdu4",        Txt,    1,  Ap4, 13, LSi,   I,  89,  U2, 14, 0, Req,  7},
    {"LLEVANZA4",         "dat_Llevanza4",         Txt,    1,  Ap4, 14, LNulo, C1, 1,   U2, 15, 0, Com,  8},
    {"EXPFAC4",           "dat_Expfac4",           Txt,    1,  Ap4, 15, LNulo, C1, 2,   U2, 16, 0, Com,  8},
    {"RENREG4",           "dat_Renreg4",           Txt,    1,  Ap4, 16, LNulo, C1, 3,   U2, 17, 0, Com,  8},
    // Section 5: tax situation
    {"GRANEMP5",          "dat_GranEmp5",          Txt,    0,  Ap5, 0,  LSi,   I,  90,  U2, 18, 0, Com,  0},
    {"soci5",             "dat_Soci5",             Txt,    0,  Ap5, 1,  LSi,   I,  91,  U2, 19, 0, Com,  0},
    {"admin5",            "dat_Admin5",            Txt,    0,  Ap5, 2,  LSi,   I,  92,  U2, 20, 0, Com,  0},
    {"exentsoc5",         "dat_ExentSoc5",         Txt,    0,  Ap5, 3,  LSi,   I,  93,  U2, 25, 0, Com,  0},
    {"art5",              "dat_Art5",              Txt,    0,  Ap5, 4,  LSi,   I,  94,  U2, 21, 0, Com,  0},
    {"coop5",             "dat_Coop5",             Txt,    0,  Ap5, 5,  LSi,   I,  95,  U2, 22, 0, Com,  0},
    {"conso5",            "dat_Conso5",            Txt,    0,  Ap5, 6,  LSi,   I,  96,  U2, 23, 0, Com,  0},
    {"domi5",             "dat_Domi5",             Txt,    0,  Ap5, 7,  LSi,   I,  97,  U2, 24, 0, Com,  0},
    {"rendtrab5",         "dat_RendTrab5",         Txt,    0,  Ap5, 8,  LSi,   I,  98,  U2, 26, 0, Com,  0},
    {"rendarren5",        "dat_RendArren5",        Txt,    0,  Ap5, 9,  LSi,   I,  99,  U2, 27, 0, Com,  0},
    {"irpfdirec5",        "dat_IRPFDirec5",        Txt,    0,  Ap5, 10, LSi,   I,  100, U2, 28, 0, Com,  0},
    {"irpfobjet5",        "dat_IRPFObjet5",        Txt,    0,  Ap5, 11, LSi,   I,  101, U2, 29, 0, Com,  0},
    {"irpfsimplif5",      "dat_IRPFSimplif5",      Txt,    0,  Ap5, 12, LSi,   I,  102, U2, 30, 0, Com,  0},
    {"iva5",              "dat_IVA5",              Txt,    0,  Ap5, 13, LSi,   I,  103, U2, 31, 0, Com,  0},
    {"general5",          "dat_General5",          Txt,    0,  Ap5, 14, LSi,   I,  104, U2, 32, 0, Com,  0},
    {"recargo5",          "dat_Recargo5",          Txt,    0,  Ap5, 15, LSi,   I,  105, U2, 33, 0, Com,  0},
    {"agenop5",           "dat_AgenOp5",           Txt,    0,  Ap5, 16, LSi,   I,  106, U2, 34, 0, Com,  0},
    {"agenglob5",         "dat_AgenGlob5",         Txt,    0,  Ap5, 17, LSi,   I,  107, U2, 35, 0, Com,  0},
    {"bienes5",           "dat_Bienes5",           Txt,    0,  Ap5, 18, LSi,   I,  108, U2, 36, 0, Com,  0},
    {"margen5",           "dat_Margen5",           Txt,    0,  Ap5, 19, LSi,   I,  109, U2, 37, 0, Com,  0},
    {"agric5",            "dat_Agric5",            Txt,    0,  Ap5, 20, LSi,   I,  110, U2, 38, 0, Com,  0},
    {"simplif5",          "dat_Simplif5",          Txt,    0,  Ap5, 21, LSi,   I,  112, U2, 40, 0, Com,  0},
    {"OPEXSINDCHO5",      "dat_Opexsindcho5",      Txt,    0,  Ap5, 22, LSi,   I,  113, U2, 41, 0, Com,  0},
    {"norecar5",          "dat_NoRecar5",          Txt,    0,  Ap5, 23, LSi,   I,  114, U2, 42, 0, Com,  0},
    {"noagric5",          "dat_NoAgric5",          Txt,    0,  Ap5, 24, LSi,   I,  115, U2, 43, 0, Com,  0},
    {"noexen5",           "dat_NoExen5",           Txt,    0,  Ap5, 25, LSi,   I,  116, U2, 44, 0, Com,  0},
    {"noconcier5",        "dat_NoConcier5",        Txt,    0,  Ap5, 26, LSi,   I,  117, U2, 45, 0, Com,  0},
    {"IVACAJA5",          "dat_Ivacaja5",          Txt,    1,  Ap5, 27, LSi,   I,  111, U2, 39, 0, SV,   5},
    // Section 6: cessation
    {"fechacese6",        "dat_FechaCese6",        E32,    0,  Ap6, 0,  LSi,   I,  118, U2, 46, 0, Com,  0},
    {"causa6",            "dat_Causa6",            E32,    0,  Ap6, 1,  LSi,   I,  119, U2, 47, 0, Com,  0},
    {"DESCRICAUSA6",      "dat_DescriCausa6",      Txt,    60, Ap6, 2,  LSi,   I,  120, U2, 48, 0, Req,  0},
    {"fechainscripcion6", "dat_FechaInscripcion6", E32,    0,  Ap6, 3,  LSi,   I,  121, U2, 49, 0, Com,  0},
    // Section 7: intra-community operations
    {"pais1_lim7",        "dat_Pais1Lim7",         Txt,    0,  Ap7, 0,  LSi,   C2, 1,   U3, 1,  0, Com,  0},
    {"pais1_destino7",    "dat_Pais1Destino7",     Txt,    0,  Ap7, 1,  LSi,   C2, 2,   U3, 2,  0, Com,  0},
    {"pais2_lim7",        "dat_Pais2Lim7",         Txt,    0,  Ap7, 2,  LSi,   C2, 3,   U3, 3,  0, Com,  0},
    {"pais2_destino7",    "dat_Pais2Destino7",     Txt,    0,  Ap7, 3,  LSi,   C2, 4,   U3, 4,  0, Com,  0},
    {"pais3_lim7",        "dat_Pais3Lim7",         Txt,    0,  Ap7, 4,  LSi,   C2, 5,   U3, 5,  0, Com,  0},
    {"pais3_destino7",    "dat_Pais3Destino7",     Txt,    0,  Ap7, 5,  LSi,   C2, 6,   U3, 6,  0, Com,  0},
    {"pais4_lim7",        "dat_Pais4Lim7",         Txt,    0,  Ap7, 6,  LSi,   C2, 7,   U3, 7,  0, Com,  0},
    {"pais4_destino7",    "dat_Pais4Destino7",     Txt,    0,  Ap7, 7,  LSi,   C2, 8,   U3, 8,  0, Com,  0},
    {"pais5_lim7",        "dat_Pais5Lim7",         Txt,    0,  Ap7, 8,  LSi,   C2, 9,   U3, 9,  0, Com,  0},
    {"pais5_destino7",    "dat_Pais5Destino7",     Txt,    0,  Ap7, 9,  LSi,   C2, 10,  U3, 10, 0, Com,  0},
    {"pais6_lim7",        "dat_Pais6Lim7",         Txt,    0,  Ap7, 10, LSi,   C2, 11,  U3, 11, 0, Com,  0},
    {"pais6_destino7",    "dat_Pais6Destino7",     Txt,    0,  Ap7, 11, LSi,   C2, 12,  U3, 12, 0, Com,  0},
    {"pais7_lim7",        "dat_Pais7Lim7",         Txt,    0,  Ap7, 12, LSi,   C2, 13,  U3, 13, 0, Com,  0},
    {"pais7_destino7",    "dat_Pais7Destino7",     Txt,    0,  Ap7, 13, LSi,   C2, 14,  U3, 14, 0, Com,  0},
    {"pais8_lim7",        "dat_Pais8Lim7",         Txt,    0,  Ap7, 14, LSi,   C2, 15,  U3, 15, 0, Com,  0},
    {"pais8_destino7",    "dat_Pais8Destino7",     Txt,    0,  Ap7, 15, LSi,   C2, 16,  U3, 16, 0, Com,  0},
    {"pais9_lim7",        "dat_Pais9Lim7",         Txt,    0,  Ap7, 16, LSi,   C2, 17,  U3, 17, 0, Com,  0},
    {"pais9_destino7",    "dat_Pais9Destino7",     Txt,    0,  Ap7, 17, LSi,   C2, 18,  U3, 18, 0, Com,  0},
    {"pais10_lim7",       "dat_Pais10Lim7",        Txt,    0,  Ap7, 18, LSi,   C2, 19,  U3, 19, 0, Com,  0},
    {"pais10_destino7",   "dat_Pais10Destino7",    Txt,    0,  Ap7, 19, LSi,   C2, 20,  U3, 20, 0, Com,  0},
    {"pais11_lim7",       "dat_Pais11Lim7",        Txt,    0,  Ap7, 20, LSi,   C2, 21,  U3, 21, 0, Com,  0},
    {"pais11_destino7",   "dat_Pais11Destino7",    Txt,    0,  Ap7, 21, LSi,   C2, 22,  U3, 22, 0, Com,  0},
    {"pais12_lim7",       "dat_Pais12Lim7",        Txt,    0,  Ap7, 22, LSi,   C2, 23,  U3, 23, 0, Com,  0},
    {"pais12_destino7",   "dat_Pais12Destino7",    Txt,    0,  Ap7, 23, LSi,   C2, 24,  U3, 24, 0, Com,  0},
    {"pais13_lim7",       "dat_Pais13Lim7",        Txt,    0,  Ap7, 24, LSi,   C2, 25,  U3, 25, 0, Com,  0},
    {"pais13_destino7",   "dat_Pais13Destino7",    Txt,    0,  Ap7, 25, LSi,   C2, 26,  U3, 26, 0, Com,  0},
    {"pais14_lim7",       "dat_Pais14Lim7",        Txt,    0,  Ap7, 26, LSi,   C2, 27,  U3, 27, 0, Com,  0},
    {"pais14_destino7",   "dat_Pais14Destino7",    Txt,    0,  Ap7, 27, LSi,   C2, 28,  U3, 28, 0, Com,  0},
    {"pais15_lim7",       "dat_Pais15Lim7",        Txt,    0,  Ap7, 28, LSi,   C2, 29,  U3, 29, 0, Com,  0},
    {"pais15_destino7",   "dat_Pais15Destino7",    Txt,    0,  Ap7, 29, LSi,   C2, 30,  U3, 30, 0, Com,  0},
    {"pais16_lim7",       "dat_Pais16Lim7",        Txt,    0,  Ap7, 30, LSi,   C2, 31,  U3, 31, 0, Com,  0},
    {"pais16_destino7",   "dat_Pais16Destino7",    Txt,    0,  Ap7, 31, LSi,   C2, 32,  U3, 32, 0, Com,  0},
    {"pais17_lim7",       "dat_Pais17Lim7",        Txt,    0,  Ap7, 32, LSi,   C2, 33,  U3, 33, 0, Com,  0},
    {"pais17_destino7",   "dat_Pais17Destino7",    Txt,    0,  Ap7, 33, LSi,   C2, 34,  U3, 34, 0, Com,  0},
    {"pais18_lim7",       "dat_Pais18Lim7",        Txt,    0,  Ap7, 34, LSi,   C2, 35,  U3, 35, 0, Com,  0},
    {"pais18_destino7",   "dat_Pais18Destino7",    Txt,    0,  Ap7, 35, LSi,   C2, 36,  U3, 36, 0, Com,  0},
    {"pais19_lim7",       "dat_Pais19Lim7",        Txt,    0,  Ap7, 36, LSi,   C2, 37,  U3, 37, 0, Com,  0},
    {"pais19_destino7",   "dat_Pais19Destino7",    Txt,    0,  Ap7, 37, LSi,   C2, 38,  U3, 38, 0, Com,  0},
    {"pais20_lim7",       "dat_Pais20Lim7",        Txt,    0,  Ap7, 38, LSi,   C2, 39,  U3, 39, 0, Com,  0},
    {"pais20_destino7",   "dat_Pais20Destino7",    Txt,    0,  Ap7, 39, LSi,   C2, 40,  U3, 40, 0, Com,  0},
    {"pais21_lim7",       "dat_Pais21Lim7",        Txt,    0,  Ap7, 40, LSi,   C2, 41,  U3, 41, 0, Com,  0},
    {"pais21_destino7",   "dat_Pais21Destino7",    Txt,    0,  Ap7, 41, LSi,   C2, 42,  U3, 42, 0, Com,  0},
    {"pais22_lim7",       "dat_Pais22Lim7",        Txt,    0,  Ap7, 42, LSi,   C2, 43,  U3, 43, 0, Com,  0},
    {"pais22_destino7",   "dat_Pais22Destino7",    Txt,    0,  Ap7, 43, LSi,   C2, 44,  U3, 44, 0, Com,  0},
    {"pais23_lim7",       "dat_Pais23Lim7",        Txt,    0,  Ap7, 44, LSi,   C2, 45,  U3, 45, 0, Com,  0},
    {"pais23_destino7",   "dat_Pais23Destino7",    Txt,    0,  Ap7, 45, LSi,   C2, 46,  U3, 46, 0, Com,  0},
    {"pais24_lim7",       "dat_Pais24Lim7",        Txt,    0,  Ap7, 46, LSi,   C2, 47,  U3, 47, 0, Com,  0},
    {"pais24_destino7",   "dat_Pais24Destino7",    Txt,    0,  Ap7, 47, LSi,   C2, 48,  U3, 48, 0, Com,  0},
    {"PAIS25_LIM7",       "dat_Pais25Lim7",        Txt,    1,  Ap7, 48, LSi,   C2, 49,  U3, 49, 0, SV,   5},
    {"PAIS25_DESTINO7",   "dat_Pais25Destino7",    Txt,    1,  Ap7, 49, LSi,   C2, 50,  U3, 50, 0, SV,   5},
    {"PAIS26_LIM7",       "dat_Pais26Lim7",        Txt,    1,  Ap7, 50, LSi,   C2, 51,  U3, 51, 0, SV,   5},
    {"PAIS26_DESTINO7",   "dat_Pais26Destino7",    Txt,    1,  Ap7, 51, LSi,   C2, 52,  U3, 52, 0, SV,   5},
    {"PAIS27_LIM7",       "dat_Pais27Lim7",        Txt,    1,  Ap7, 52, LSi,   C2, 53,  U3, 53, 0, SV,   5},
    {"PAIS27_DESTINO7",   "dat_Pais27Destino7",    Txt,    1,  Ap7, 53, LSi,   C2, 54,  U3, 54, 0, SV,   5},
    {"AGRIC7",            "dat_Agric7",            Txt,    0,  Ap7, 54, LSi,   C2, 55,  U3, 55, 0, Com,  0},
    {"sujet7",            "dat_Sujet7",            Txt,    0,  Ap7, 55, LSi,   C2, 56,  U3, 56, 0, Com,  0},
    {"noemp7",            "dat_NoEmp7",            Txt,    0,  Ap7, 56, LSi,   C2, 57,  U3, 57, 0, Com,  0},
    {"euros7",            "dat_Euros7",            Txt,    0,  Ap7, 57, LSi,   C2, 58,  U3, 58, 0, Com,  0},
    {"TRIBUT7",           "dat_Tribut7",           Txt,    0,  Ap7, 58, LSi,   C2, 59,  U3, 59, 0, Com,  0},
    {"SPDLimite7",        "dat_SPDLimite7",        Txt,    1,  Ap7, 59, LSi,   C2, 60,  U3, 60, 0, Com,  10},
    {"SPD7",              "dat_SPD7",              Txt,    1,  Ap7, 60, LSi,   C2, 61,  U3, 61, 0, Com,  10},
    {"SPDFecha7",         "dat_SPDFecha7",         E32,    0,  Ap7, 61, LSi,   C2, 62,  U3, 62, 0, Com,  10},
    {"DVBienesIIEE7",     "dat_DVBienesIIEE7",     Txt,    1,  Ap7, 62, LSi,   C2, 63,  U3, 63, 0, Com,  10},
    {"DVBSupLim7",        "dat_DVBSupLim7",        Txt,    1,  Ap7, 63, LSi,   C2, 64,  U3, 64, 0, Com,  10},
    {"DV7",               "dat_DV7",               Txt,    1,  Ap7, 64, LSi,   C2, 65,  U3, 65, 0, Com,  10},
    {"DVSSupLim7",        "dat_DVSSupLim7",        Txt,    1,  Ap7, 65, LSi,   C2, 66,  U3, 66, 0, Com,  10},
    {"DVSDR7",            "dat_DVSDR7",            Txt,    1,  Ap7, 66, LSi,   C2, 67,  U3, 67, 0, Com,  10},
    {"DVSFecha7",         "dat_DVSFecha7",         E32,    0,  Ap7, 67, LSi,   C2, 68,  U3, 68, 0, Com,  10},
    // Annex II: non-residents
    {"DirecDomAII",       "dat_DirecDomAII",       Txt,    0,  AII, 0,  LSi,   I,  122, U4, 1,  0, Com,  0},
    {"PoblaDomAII",       "dat_PoblaDomAII",       Txt,    0,  AII, 1,  LSi,   I,  123, U4, 2,  0, Com,  0},
    {"NacioDomAII",       "dat_NacioDomAII",       Txt,    0,  AII, 2,  LSi,   I,  124, U4, 3,  0, Com,  0},
    {"ForJuDomAII",       "dat_ForJuDomAII",       Txt,    0,  AII, 3,  LSi,   I,  125, U4, 4,  0, Com,  0},
    {"TerrHisAII",        "dat_TerrHisAII",        Txt,    0,  AII, 4,  LSi,   I,  126, U4, 5,  0, Com,  0},
    {"ModEstabAII",       "dat_ModEstabAII",       Txt,    0,  AII, 5,  LSi,   I,  127, U4, 6,  0, Com,  0},
    {"OtrosEsAII",        "dat_OtrosEsAII",        Txt,    0,  AII, 6,  LSi,   I,  128, U4, 7,  0, Com,  0},
    {"NIFReprAII",        "dat_NIFReprAII",        Txt,    0,  AII, 7,  LSi,   I,  129, U4, 8,  0, Com,  0},
    {"NomReprAII",        "dat_NomReprAII",        Txt,    0,  AII, 8,  LSi,   I,  130, U4, 9,  0, Com,  0},
    {"NacReprAII",        "dat_NacReprAII",        Txt,    0,  AII, 9,  LSi,   I,  131, U4, 10, 0, Com,  0},
    {"DomReprAII",        "dat_DomReprAII",        Txt,    0,  AII, 10, LSi,   I,  132, U4, 11, 0, Com,  0},
    {"CodMunReprAII",     "dat_CodMunReprAII",     E16,    0,  AII, 11, LSi,   I,  133, U4, 12, 0, Com,  0},
    {"MunReprAII",        "dat_MunReprAII",        Txt,    0,  AII, 12, LSi,   I,  134, U4, 13, 0, Com,  0},
    {"CodProReprAII",     "dat_CodProReprAII",     E16,    0,  AII, 13, LSi,   I,  135, U4, 14, 0, Com,  0},
    {"ObligadoAII",       "dat_ObligadoAII",       Txt,    0,  AII, 14, LSi,   I,  136, U4, 15, 0, Com,  0},
    {"EstablecAII",       "dat_EstablecAII",       Txt,    0,  AII, 15, LSi,   I,  137, U4, 16, 0, Com,  0},
    {"AplicaciAII",       "dat_AplicaciAII",       Txt,    0,  AII, 16, LSi,   I,  138, U4, 17, 0, Com,  0},
    {"OpcionAplAII",      "dat_OpcionAplAII",      Txt,    0,  AII, 17, LSi,   I,  139, U4, 18, 0, Com,  0},
    {"PorcentajeAII",     "dat_PorcentajeAII",     TxtE16, 0,  AII, 18, LSi,   I,  140, U4, 19, 0, Com,  0},
});
} // namespace detalle

// Every entry, in table order.
constexpr std::span<const ColumnaDeclaracion> columnasDeclaracion() { return detalle::kColumnas; }

template <typename Pred>
constexpr int contarColumnas(Pred pred)
{
    return static_cast<int>(std::count_if(detalle::kColumnas.begin(), detalle::kColumnas.end(), pred));
}

// Slots of a section's exchange array: its columns' and properties' largest
// slot plus one (the key takes slot 0 of the general data).
constexpr int ranurasDe(Seccion s)
{
    int n = 0;
    for (const auto &c : detalle::kColumnas)
        if (c.seccion == s && c.hueco + 1 > n)
            n = c.hueco + 1;
    return n;
}


namespace detalle {
// Deliberately not constexpr: reached while a name is checked at compile
// time, it stops the build, and the compiler's message names it.
inline void columnaQueNoEstaEnLaTabla() {}
} // namespace detalle

// The place in the table of a column that code names, spelled exactly as
// the table has it.  Checked while the program is built: a name the table
// does not have stops the build instead of a user's upgrade.
consteval std::size_t indiceColumna(std::string_view nombre)
{
    for (std::size_t i = 0; i < detalle::kColumnas.size(); ++i)
        if (detalle::kColumnas[i].tieneColumna() && nombre == detalle::kColumnas[i].columna)
            return i;
    detalle::columnaQueNoEstaEnLaTabla();
    return detalle::kColumnas.size();
}

// The columns one upgrade adds, in table order (paso 0: the first layout's).
std::vector<const ColumnaDeclaracion *> columnasDelPaso(int paso);

// The definition the column is stored with, in the database layer's terms.
DefColumna definicionAlmacen(const ColumnaDeclaracion &c);
// The column's type as the table's statement declares it ("VARCHAR(40)",
// "TEXT", "INTEGER", "SMALLINT").
std::string tipoDeclarado(const ColumnaDeclaracion &c);

// The statement that makes TDeclaraciones in the layout a new database has,
// spelled as the empty database has always spelled it.
std::string crearTablaDeclaraciones();

// The script of the empty declarations database (Tablas/DTavrinMod.sql) with
// its mark "@TDeclaraciones;" replaced by that statement.
std::string completarScript(std::string_view fuente);

// The columns of one statement, in the order the statement lists them.
const std::vector<const ColumnaDeclaracion *> &columnasDe(SentenciaAlta sentencia);
const std::vector<const ColumnaDeclaracion *> &columnasDe(SentenciaReescritura sentencia);

// The columns the single-row read fills, in table order.
const std::vector<const ColumnaDeclaracion *> &columnasLectura();

// The columns of the declaration list, CSDE first, in the order the list
// service reads them by position.
const std::vector<std::string_view> &columnasLista();

// The entry of a column, its name compared without regard to case; nullptr
// when TDeclaraciones has no such data column (CSDE included).
const ColumnaDeclaracion *buscarColumna(std::string_view nombre);

// The entry of a property, its name compared exactly; nullptr when unknown.
const ColumnaDeclaracion *buscarPropiedad(std::string_view propiedad);

} // namespace comun::declaracion
