#include "Error.h"
#include "Objeto.h"

#include <gtest/gtest.h>

using comun::Variant;

namespace {

class ValidaNifCif : public ::testing::Test {
protected:
    static void SetUpTestSuite() { comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA); }

    // As the program calls it: a new object by name, the id by reference.
    static Variant validar(const char *texto)
    {
        auto misc = comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");
        Variant nif(texto);
        return misc->llamar("ValidaNifCif", {&nif});
    }
};

struct Caso {
    const char *nif;
    bool valido;
};

// Check characters computed by hand from each kind's rule.
const Caso casos[] = {
    // DNI: the number modulo 23 picks the letter.
    {"12345678Z", true},
    {"00000000T", true},
    {"99999999R", true},
    {"23456789D", true},
    {"12345678A", false},
    {"1234567Z", false},   // seven digits
    {"123456789", false},  // no letter
    {"1234567AZ", false},
    // NIE: X, Y, Z stand for 0, 1, 2 before the seven digits.
    {"X1234567L", true},
    {"Y1234567X", true},
    {"Z1234567R", true},
    {"X0000000T", true},
    {"X1234567X", false},
    {"Y1234567L", false},
    {"X123456L", false},
    // K, L, M: the letter of the seven digits.
    {"K1234567L", true},
    {"L7654321J", true},
    {"L7654321D", false},
    {"M1234567L", true},
    {"K1234567Z", false},
    // Entities with a control digit: 1234567 and 7654321 give 4, 0000000 gives 0.
    {"A12345674", true},
    {"B12345674", true},
    {"B76543214", true},
    {"H00000000", true},
    {"J12345674", true},
    {"U12345674", true},
    {"V12345674", true},
    {"B12345675", false},
    {"B1234567D", false},  // the letter instead of the digit
    // Entities with a control letter: 4 is D, 0 is J, 7 is G, 8 is H.
    {"N1234567D", true},
    {"P1234567D", true},
    {"Q0000000J", true},
    {"R9999999G", true},
    {"S0000001H", true},
    {"W1234567D", true},
    {"P12345674", false},  // the digit instead of the letter
    {"Q1234567E", false},
    // Letters that open no kind of id.
    {"I12345674", false},
    {"O1234567D", false},
    {"T12345674", false},
    // Typing: blanks around and lower case are forgiven, nothing else is.
    {"12345678z", true},
    {"  12345678Z ", true},
    {"\t x1234567l\t", true},
    {" b12345674", true},
    {"p1234567d ", true},
    {"1234 5678Z", false},
    {"12345678-Z", false},
    {"", false},
    {"   ", false},
    {"Ñ1234567D", false},
};

TEST_F(ValidaNifCif, TablaDeIdentificadores)
{
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string("[") + c.nif + "]");
        const Variant r = validar(c.nif);
        EXPECT_EQ(r.tipo(), comun::TipoVariant::Booleano);
        EXPECT_EQ(r.aBooleano(), c.valido);
    }
}

TEST_F(ValidaNifCif, ElTextoDelLlamanteNoCambia)
{
    auto misc = comun::CrearObjeto("quelvarcomunlib.CMISCELANEOS");
    EXPECT_EQ(misc->nombreClase(), "QuelvarComunLib.cMiscelaneos");
    Variant nif(" 12345678z ");
    EXPECT_TRUE(misc->llamar("validanifcif", {&nif}).aBooleano());
    EXPECT_EQ(nif, Variant(" 12345678z "));
}

TEST_F(ValidaNifCif, UnSoloArgumento)
{
    auto misc = comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");
    try {
        misc->llamar("ValidaNifCif", {});
        FAIL() << "no error";
    } catch (const comun::Error &e) {
        EXPECT_EQ(e.numero(), comun::ErrArgumentos);
    }
}

} // namespace
