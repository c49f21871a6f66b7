// The rules of one address of section 2 that need no window.
#include "ReglasApartado2.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A section 2 address that passes with the postal text "20005". The postal code's leading digits
// agree with province 20, and province 20 is the one where a municipality code is required but no
// name (per the cases below).
DomicilioApartado2 Completo()
{
    DomicilioApartado2 d;
    d.SiglasDomicilio = QStringLiteral("CL");
    d.DescripcionSiglas = QStringLiteral("CALLE");
    d.NombreDomicilio = QStringLiteral("MAYOR");
    d.CodigoProvincia = 20;
    d.NombreProvincia = QStringLiteral("ARVENDIA");
    d.CodigoPostal = 20005;
    d.CodigoMunicipio = 5;
    return d;
}

// textoPostal is the postal code as typed in its box. It is checked apart from the numeric
// CodigoPostal, so the two can disagree.
struct Caso {
    const char *nombre;
    std::function<void(DomicilioApartado2 &)> cambiar;
    const char *textoPostal;
    FalloDomicilio esperado;
};

// ComprobarDomicilio returns only the first failure, and each case changes one thing in the
// complete address. A street name of blanks passes, an empty postal code fails as too short, and a
// code ending in 000 is refused.
const Caso Casos[] = {
    {"complete in the territory", [](DomicilioApartado2 &) {}, "20005", FalloDomicilio::Ninguno},
    {"no street type", [](DomicilioApartado2 &d) { d.DescripcionSiglas.clear(); }, "20005", FalloDomicilio::Via},
    {"street name of blanks", [](DomicilioApartado2 &d) { d.NombreDomicilio = QStringLiteral("  "); }, "20005",
     FalloDomicilio::Ninguno},
    {"no street name", [](DomicilioApartado2 &d) { d.NombreDomicilio.clear(); }, "20005",
     FalloDomicilio::NombreDomicilio},
    {"no province name", [](DomicilioApartado2 &d) { d.NombreProvincia.clear(); }, "20005", FalloDomicilio::Provincia},
    {"territory without municipality code", [](DomicilioApartado2 &d) { d.CodigoMunicipio = 0; }, "20005",
     FalloDomicilio::CodigoMunicipio},
    {"territory: the name is not asked for", [](DomicilioApartado2 &d) { d.NombreMunicipio.clear(); }, "20005",
     FalloDomicilio::Ninguno},
    {"elsewhere without municipality name, whatever its code",
     [](DomicilioApartado2 &d) {
         // Outside province 20, a missing municipality name fails even though a municipality code
         // is set.
         d.CodigoProvincia = 8;
         d.CodigoPostal = 8201;
         d.CodigoMunicipio = 7;
     },
     "08201", FalloDomicilio::NombreMunicipio},
    {"empty postal box", [](DomicilioApartado2 &d) { d.CodigoPostal = 0; }, "", FalloDomicilio::CodigoPostalCorto},
    {"four digits shown though province 1 and 1234 agree",
     [](DomicilioApartado2 &d) {
         // Numerically 1234 fits province 1, but the typed text has four digits, and the text
         // length decides the "short" failure. The next case types "01234" and passes.
         d.CodigoProvincia = 1;
         d.CodigoPostal = 1234;
         d.NombreMunicipio = QStringLiteral("VITORIA");
     },
     "1234", FalloDomicilio::CodigoPostalCorto},
    {"province 1 and 01234",
     [](DomicilioApartado2 &d) {
         d.CodigoProvincia = 1;
         d.CodigoPostal = 1234;
         d.NombreMunicipio = QStringLiteral("VITORIA");
     },
     "01234", FalloDomicilio::Ninguno},
    {"another province's postal code", [](DomicilioApartado2 &d) { d.CodigoPostal = 48001; }, "48001",
     FalloDomicilio::CodigoPostalProvincia},
    {"ending in 000", [](DomicilioApartado2 &d) { d.CodigoPostal = 20000; }, "20000",
     FalloDomicilio::CodigoPostalCeros},
};

TEST(ReglasApartado2, ElPrimerFalloDeUnDomicilio)
{
    for (const Caso &c : Casos) {
        // A fresh complete address for each case.
        DomicilioApartado2 d = Completo();
        c.cambiar(d);
        EXPECT_EQ(ComprobarDomicilio(d, QString::fromLatin1(c.textoPostal)), c.esperado) << c.nombre;
    }
}

// ElegirProvincia with the same province keeps the municipality code but empties its name. Another
// province resets the code to 0. TeclearProvincia always resets the code. Typing a code with an
// empty name leaves province 0 and an empty name.
TEST(ReglasApartado2, ProvinciaElegidaOTecleada)
{
    // Picking the territory again keeps the municipality code.
    DomicilioApartado2 d = Completo();
    d.NombreMunicipio = QStringLiteral("LARRAGAIN");
    ElegirProvincia(d, 20, QStringLiteral("ARVENDIA"));
    EXPECT_EQ(d.CodigoMunicipio, 5);
    EXPECT_EQ(d.NombreMunicipio, "");
    ElegirProvincia(d, 8, QStringLiteral("BARCELONA"));
    EXPECT_EQ(d.CodigoProvincia, 8);
    EXPECT_EQ(d.CodigoMunicipio, 0);

    // A typed code clears the municipality, the territory included; a code
    // that no province has leaves none.
    d = Completo();
    TeclearProvincia(d, 20, QStringLiteral("ARVENDIA"));
    EXPECT_EQ(d.CodigoMunicipio, 0);
    TeclearProvincia(d, 99, QString());
    EXPECT_EQ(d.CodigoProvincia, 0);
    EXPECT_EQ(d.NombreProvincia, "");

    // ValorDigitosIniciales skips a leading blank and stops at the first non-digit. Empty or
    // non-numeric text gives 0, as does "000".
    EXPECT_EQ(ValorDigitosIniciales(QStringLiteral("")), 0);
    EXPECT_EQ(ValorDigitosIniciales(QStringLiteral("ABC")), 0);
    EXPECT_EQ(ValorDigitosIniciales(QStringLiteral(" 12A")), 12);
    EXPECT_EQ(ValorDigitosIniciales(QStringLiteral("000")), 0);
}

} // namespace
