/*
 * Tests the participant rules: the grid row count, the per-participant checks, the share-text
 * rules, the regime code toggle, leaving a participant, and the result line and criteria array.
 * Tests that need the tax-id check create a ComprobacionesPrueba, which installs itself as the
 * check service for as long as it lives. Each participant case starts from Completo(), a
 * participant that passes every check, and changes one field. Leaving a participant needs the
 * auxiliary table filled, and the global participant collection and list set up; that test clears
 * the collection when it ends.
 */
#include "ReglasParticipes.h"

#include "Mensajes.h"
#include "ServicioComprobaciones.h"
#include "cParLista.h"
#include "cParticipes.h"

#include <gtest/gtest.h>

using namespace participes;

namespace {

// Every tax id is accepted but the one marked bad.
class ComprobacionesPrueba : public ServicioComprobaciones {
public:
    // Installs this object as the check service when it is built and installs nullptr when it is
    // destroyed, so the service is not left pointing at an object that has gone out of scope.
    ComprobacionesPrueba() { instalar(this); }
    ~ComprobacionesPrueba() override { instalar(nullptr); }
    void IndicarOcupado(bool) override {}
    // The comparison is case-sensitive. The "malo" row in ChecksStopAtTheFirstFault still expects
    // NIFNoValido, so the typed text must reach this check in upper case.
    bool ValidaNifCif(const QString &nif) override { return nif != QLatin1String("MALO"); }
};

// Builds a participant that passes every check of ComprobarParticipe. InicializarDatos runs first,
// so fields not set here keep their initial values. Province 20 agrees with postal code 20005: the
// rows below fail on 21005 (another province), 20000 (trailing zeros) and 999 (too short).
cParticipes Completo()
{
    cParticipes p;
    p.InicializarDatos();
    p.DNI = "12345678Z";
    p.NOMBRE = "ANA";
    p.DESCRIPCIONVIA = QStringLiteral("CALLE");
    p.NombreVia = "MAYOR";
    p.NumeroProvincia = 20;
    p.NombreProvincia = QStringLiteral("ARVENDIA");
    p.NombMun = QStringLiteral("LARRAGAIN");
    p.CodMun = 5;
    p.CodPostal = 20005;
    p.PorcenPart = 10;
    return p;
}

} // namespace

// FilasRejilla rounds the count up to whole blocks of 15 and adds one row. For example, 16 gives 2
// blocks, which is 30 rows, plus 1 for 31; 100 gives 7 blocks, which is 105 rows, plus 1 for 106.
TEST(ReglasParticipes, GridRowsAreWholeBlocksOfFifteen)
{
    const std::pair<int, int> casos[] = {{1, 16}, {15, 16}, {16, 31}, {30, 31}, {31, 46}, {100, 106}};
    for (const auto &[n, filas] : casos)
        EXPECT_EQ(FilasRejilla(n), filas) << n;
}

// Each row changes one field of the complete participant and passes the tax id separately, as the
// typed text. An unchanged participant gives Ninguno. The expected faults follow the order of the
// checks: empty id, invalid id, name, postal code length, province, zeros, municipality and share.
TEST(ReglasParticipes, ChecksStopAtTheFirstFault)
{
    ComprobacionesPrueba comprobaciones;
    struct Caso {
        void (*cambiar)(cParticipes &);
        const char *nif;
        FalloParticipe fallo;
    };
    // A postal code of 999 fails on length before the province is looked at. 21005 fails because
    // it does not begin with province 20, and 20000 fails on its trailing zeros.
    const Caso casos[] = {
        {[](cParticipes &) {}, "12345678Z", FalloParticipe::Ninguno},
        {[](cParticipes &p) { p.DNI = ""; }, "", FalloParticipe::NIFVacio},
        {[](cParticipes &) {}, "malo", FalloParticipe::NIFNoValido},
        {[](cParticipes &p) { p.NOMBRE = " "; }, "12345678Z", FalloParticipe::Nombre},
        {[](cParticipes &p) { p.CodPostal = 999; }, "12345678Z", FalloParticipe::CodigoPostalCorto},
        {[](cParticipes &p) { p.CodPostal = 21005; }, "12345678Z", FalloParticipe::CodigoPostalProvincia},
        {[](cParticipes &p) { p.CodPostal = 20000; }, "12345678Z", FalloParticipe::CodigoPostalCeros},
        // Province 1: its postal codes are held with four digits.
        {[](cParticipes &p) { p.NumeroProvincia = 1; p.CodPostal = 1001; }, "12345678Z", FalloParticipe::Ninguno},
        {[](cParticipes &p) { p.NumeroProvincia = 1; p.CodPostal = 2001; }, "12345678Z",
         FalloParticipe::CodigoPostalProvincia},
        {[](cParticipes &p) { p.CodMun = 0; }, "12345678Z", FalloParticipe::CodigoMunicipio},
        {[](cParticipes &p) { p.PorcenPart = 0; }, "12345678Z", FalloParticipe::Porcentaje},
    };
    // Each row starts from a fresh copy, so a change made for one row never carries into the next.
    for (const Caso &c : casos) {
        cParticipes p = Completo();
        c.cambiar(p);
        EXPECT_EQ(ComprobarParticipe(p, QString::fromLatin1(c.nif)), c.fallo) << c.nif;
    }
}

// Share texts use a comma as the decimal mark. "100" is saved and "100,01" is over the limit.
// Zero, a lone comma and a negative value give Cero when the current share is not zero. A value
// equal to the current one, including 0 against 0, gives SinCambio.
TEST(ReglasParticipes, ShareLeavingRules)
{
    struct Caso {
        const char *texto;
        float actual;
        ReglaPorcentaje regla;
    };
    const Caso casos[] = {
        {"100", 5, ReglaPorcentaje::Guardar},    {"100,01", 5, ReglaPorcentaje::MayorCien},
        {"0", 5, ReglaPorcentaje::Cero},         {"0", 0, ReglaPorcentaje::SinCambio},
        {",", 5, ReglaPorcentaje::Cero},         {"-5", 5, ReglaPorcentaje::Cero},
        {"12,5", 12.5f, ReglaPorcentaje::SinCambio},
    };
    for (const Caso &c : casos) {
        // valor is the output parameter; only the returned rule is checked here.
        float valor = 0;
        EXPECT_EQ(ComprobarPorcentaje(QString::fromLatin1(c.texto), c.actual, valor), c.regla) << c.texto;
    }
}

// A click writes the given code when the field holds something else and writes a blank when the
// field already holds that code: "R" becomes "O", then "O" becomes " ". A stored lower-case "o"
// does not count as already set, so the click writes "O".
TEST(ReglasParticipes, RegimeClickTogglesItsCode)
{
    TextoFijo<1> codigo = "R";
    AlternarCodigo(codigo, QStringLiteral("O"));
    EXPECT_EQ(codigo, "O");
    AlternarCodigo(codigo, QStringLiteral("O"));
    EXPECT_EQ(codigo, " ");
    codigo = "o";   // as a store may hold it: the click writes the upper case
    AlternarCodigo(codigo, QStringLiteral("O"));
    EXPECT_EQ(codigo, "O");
}

// Leaving after a valid edit copies the fields into the auxiliary table, clears MODIFPARTICIPES,
// marks the list modified and returns true. Leaving with an empty name returns false, restores the
// name from the table and also clears the flag.
TEST(ReglasParticipes, LeavingAParticipantKeepsCheckedEditsOrRestoresTheSnapshot)
{
    ComprobacionesPrueba comprobaciones;
    auto p = std::make_shared<cParticipes>(Completo());
    // Fills the auxiliary table, which is the snapshot that DejarParticipe updates on success and
    // restores from on failure.
    p->RellenarTablaAuxiliar();
    // The global collection holds only p, and the list is initialised so that MODIFLISTAPART
    // starts from its initial state before the first leave.
    ColParticipes() = {p};
    gParLista().Inicializar();

    p->NOMBRE = "ANE";
    p->MODIFPARTICIPES = true;
    EXPECT_TRUE(DejarParticipe(*p));
    EXPECT_EQ(p->TablaAuxiliar().NOMBRE.trimmed(), QStringLiteral("ANE"));
    EXPECT_FALSE(p->MODIFPARTICIPES);
    EXPECT_TRUE(gParLista().MODIFLISTAPART);

    p->NOMBRE = "";
    p->MODIFPARTICIPES = true;
    EXPECT_FALSE(DejarParticipe(*p));
    // The restored name is "ANE", not "ANA", because the first successful leave updated the
    // snapshot.
    EXPECT_EQ(p->NOMBRE.trimmed(), QStringLiteral("ANE"));
    EXPECT_FALSE(p->MODIFPARTICIPES);
    // Empties the global collection so no later test sees this participant.
    ColParticipes().clear();
}

// Offset 0 selects the texts compared here. Criteria keyed 1 and 2 produce "DNI >= 123" and
// "Nombre empieza por 'ABAD'", each followed by a space, and a count of 0 produces the no-data
// line. ArrayValores places each value at its key, leaving index 0 empty. TextoPorcentaje writes a
// comma as the decimal mark.
TEST(ReglasParticipes, ResultLineAndCriteriaArray)
{
    FijarDesplazamientoIdioma(0);
    ListaCriterios criterios;
    criterios.TS_AÑADIR(1, QStringLiteral("123"));
    criterios.TS_AÑADIR(2, QStringLiteral("ABAD"));
    EXPECT_EQ(LineaResultado(3, criterios), QStringLiteral("3 partícipe(s) en la lista. DNI >= 123 Nombre empieza por 'ABAD' "));
    EXPECT_EQ(LineaResultado(0, {}), QStringLiteral("No existen datos que cumplan la condición. "));
    const comun::Variant a = ArrayValores(criterios);
    EXPECT_EQ(a(0).aTexto(), "");
    EXPECT_EQ(a(1).aTexto(), "123");
    EXPECT_EQ(a(2).aTexto(), "ABAD");
    EXPECT_EQ(TextoPorcentaje(33.5f), QStringLiteral("33,5"));
}
