// The checks of section 7 before it is left, without a window: every rule
// that fails, in the order its messages are shown.
#include "ReglasApartado7.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using apartado7::TituloRegla;
using Fallos = std::vector<std::pair<int, TituloRegla>>;

constexpr int32_t Fecha = 20240301;
constexpr auto Vacio = TituloRegla::DatosNoValidos;   // title 125
constexpr auto Validacion = TituloRegla::Validacion;  // title 75
constexpr auto Ap7 = TituloRegla::Apartado;           // "Ap7- " and title 83

// Flattens the rules into (text, title) pairs so that a whole ordered list compares with ==. The
// order and any repeats therefore count.
Fallos Comprobar(const DatosApartado7 &d)
{
    Fallos fallos;
    for (const apartado7::ReglaIncumplida &r : apartado7::ComprobarApartado7(d))
        fallos.emplace_back(r.texto, r.titulo);
    return fallos;
}

// Each case starts from an empty section. A lone date gives 927 or 928. A member-state answer, an
// excise answer or even a blank Agric counts as answering the section, so 281 is not raised.
TEST(ReglasApartado7, CadaReglaIncumplidaEnSuOrden)
{
    struct Caso {
        const char *nombre;
        void (*preparar)(DatosApartado7 &);
        Fallos esperados;
    };
    const Caso casos[] = {
        {"nothing answered", [](DatosApartado7 &) {}, {{281, Vacio}}},
        {"only the date of the services of other states",
         [](DatosApartado7 &d) { d.SPDFecha = Fecha; }, {{927, Ap7}}},
        {"only the date of the services from other states",
         [](DatosApartado7 &d) { d.DVSFecha = Fecha; }, {{928, Ap7}}},
        {"only a member state", [](DatosApartado7 &d) { d.LimSupPais[26] = "S"; }, {}},
        {"only a member state's taxation", [](DatosApartado7 &d) { d.DestRevocPais[0] = "D"; }, {}},
        {"only excise goods", [](DatosApartado7 &d) { d.DVBienesIIEE = "S"; }, {}},
        {"a blank is an answer for the empty section", [](DatosApartado7 &d) { d.Agric = " "; }, {}},
        {"revoked above the limit",
         [](DatosApartado7 &d) {
             d.TributDestino = "R";
             d.MasLimEuros = "S";
         },
         {{790, Validacion}}},
        {"option above the limit",
         [](DatosApartado7 &d) {
             d.TributDestino = "O";
             d.MasLimEuros = "S";
         },
         {}},
        {"revoked below the limit",
         [](DatosApartado7 &d) {
             d.TributDestino = "R";
             d.MasLimEuros = "N";
         },
         {}},
        {"the revocation compared as it is held",
         [](DatosApartado7 &d) {
             // "R " is not taken as the revocation: TributDestino is compared untrimmed, unlike
             // the block answers below.
             d.TributDestino = "R ";
             d.MasLimEuros = "S";
         },
         {}},
        {"from: above the limit with destination and no date",
         [](DatosApartado7 &d) {
             // Block "from": "S" above the limit needs a date (915), and with destination "D" it
             // also gives 908 first. "N" without a destination gives 909. A revocation with a date
             // and no limit answer passes.
             d.DVSSupLim = "S";
             d.DVSDR = "D";
         },
         {{908, Ap7}, {915, Ap7}}},
        {"from: above the limit with a date",
         [](DatosApartado7 &d) {
             d.DVSSupLim = "S";
             d.DVSFecha = Fecha;
         },
         {}},
        {"from: above the limit without a date",
         [](DatosApartado7 &d) { d.DVSSupLim = "S"; }, {{915, Ap7}}},
        {"from: below the limit without destination",
         [](DatosApartado7 &d) {
             d.DVSSupLim = "N";
             d.DVSFecha = Fecha;
         },
         {{909, Ap7}}},
        {"from: revocation and a date, no limit answer",
         [](DatosApartado7 &d) {
             d.DVSDR = "R";
             d.DVSFecha = Fecha;
         },
         {}},
        {"from: blanks around the answers are not looked at",
         [](DatosApartado7 &d) {
             // Here the blanks are trimmed: " S" with "D " and a date behaves like "S" with "D"
             // and gives 908. A lowercase "s" is not a yes, and a blank-only limit answer counts
             // as none, leaving only the date failure 928.
             d.DVSSupLim = " S";
             d.DVSDR = "D ";
             d.DVSFecha = Fecha;
         },
         {{908, Ap7}}},
        {"from: a small letter is no answer yes",
         [](DatosApartado7 &d) { d.DVSSupLim = "s"; }, {}},
        {"from: a blank limit answer with a date",
         [](DatosApartado7 &d) {
             d.DVSSupLim = " ";
             d.DVSFecha = Fecha;
         },
         {{928, Ap7}}},
        {"of: below the limit without destination or date",
         [](DatosApartado7 &d) { d.SPDLimite = "N"; }, {{911, Ap7}}},
        {"of: below the limit with destination and no date",
         [](DatosApartado7 &d) {
             // Block "of": "N" with neither a destination nor a date gives 911. A destination
             // without a date gives 916, and a negative date counts as no date.
             d.SPDLimite = "N";
             d.SPD = "D";
         },
         {{916, Ap7}}},
        {"of: a date below nought is no date",
         [](DatosApartado7 &d) {
             d.SPDLimite = "S";
             d.SPDFecha = -1;
         },
         {{916, Ap7}}},
        {"both blocks fail, from before of",
         [](DatosApartado7 &d) {
             // Failures of block "from" (908, 915) are listed before those of block "of" (910).
             d.DVSSupLim = "S";
             d.DVSDR = "R";
             d.SPDLimite = "S";
             d.SPD = "D";
             d.SPDFecha = Fecha;
         },
         {{908, Ap7}, {915, Ap7}, {910, Ap7}}},
        {"both dates without answers",
         [](DatosApartado7 &d) {
             d.SPDFecha = Fecha;
             d.DVSFecha = Fecha;
         },
         {{927, Ap7}, {928, Ap7}}},
        {"the acquisitions and both blocks at once",
         [](DatosApartado7 &d) {
             // The acquisitions rule 790 comes first, then the "from" block, then the "of" block.
             d.TributDestino = "R";
             d.MasLimEuros = "S";
             d.DVSSupLim = "N";
             d.SPDLimite = "N";
         },
         {{790, Validacion}, {909, Ap7}, {911, Ap7}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        DatosApartado7 d;
        c.preparar(d);
        EXPECT_EQ(Comprobar(d), c.esperados);
    }
}

} // namespace
