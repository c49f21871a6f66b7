/*
 * Checks cFecha's conversions between date texts and yyyymmdd numbers, whose layout follows the
 * date language set on gFecha(): "C" uses dd/mm/yyyy and "E" yyyy/mm/dd, each with its own
 * underscore mask as the empty date. Texts become a number, 0 for the empty mask or -1 for
 * anything that is not a valid date, and valid numbers turn back into the same text. The range
 * tests set the global minimum and maximum through gMDITavrin() and check the messages
 * ValidarFecha shows, recorded by GrabadorMensajes. TearDown puts "C" back because the language
 * set on gFecha() also governs the fixture's own cFecha.
 */
#include "EstadoPrograma.h"
#include "GrabadorMensajes.h"
#include "Mensajes.h"
#include "ProcedimientosFecha.h"
#include "cFecha.h"

#include <gtest/gtest.h>

namespace {

const char *const C = "C";
const char *const E = "E";

class Fechas : public ::testing::Test {
protected:
    void TearDown() override { gFecha().setFecidioma(QStringLiteral("C")); }
    static void idioma(const char *codigo) { gFecha().setFecidioma(QString::fromLatin1(codigo)); }
    cFecha fecha;
};

struct CasoTexto {
    const char *idioma;
    const char *texto;
    int32_t valor; // 0 empty mask, -1 not a date
};

// Leap years follow the Gregorian rule: 2024 and 2000 have February 29, 2023 does not, nor 2100 as
// a century not divisible by 400.
const CasoTexto casosTexto[] = {
    // Leap years.
    {C, "29/02/2024", 20240229},
    {C, "29/02/2023", -1},
    {C, "29/02/2100", -1},
    {C, "29/02/2000", 20000229},
    {E, "2024/02/29", 20240229},
    {E, "2023/02/29", -1},
    {E, "2100/02/29", -1},
    // Month lengths and ranges.
    {C, "31/04/2024", -1},
    {C, "30/04/2024", 20240430},
    {C, "31/12/2024", 20241231},
    {C, "00/05/2024", -1},
    {C, "10/13/2024", -1},
    {C, "10/00/2024", -1},
    {E, "2024/04/31", -1},
    {E, "2024/12/31", 20241231},
    {E, "2024/01/00", -1},
    // A year must have four digits and be 1000 or later.
    {C, "10/05/999", -1},
    {C, "10/05/0999", -1},
    {C, "10/05/20245", -1},
    {E, "0999/05/10", -1},
    // Empty masks, each only in its own language.
    {C, "__/__/____", 0},
    {E, "____/__/__", 0},
    {C, "____/__/__", -1},
    {E, "__/__/____", -1},
    {C, "", -1},
    // Half-typed dates are not dates, whichever part is unfinished.
    {C, "1_/05/2024", -1},
    {C, "10/0_/2024", -1},
    {C, "10/05/20__", -1},
    {C, "10/05/202_", -1},
    {E, "2024/05/1_", -1},
    {E, "2024/05/__", -1},
    {E, "202_/05/10", -1},
    // A text in the other language's layout.
    {C, "2024/12/31", -1},
    {E, "31/12/2024", -1},
};

TEST_F(Fechas, TextoAFechaEnAmbosIdiomas)
{
    for (const auto &c : casosTexto) {
        idioma(c.idioma);
        const QString texto = QString::fromLatin1(c.texto);
        SCOPED_TRACE(std::string(c.idioma) + " " + c.texto);
        EXPECT_EQ(fecha.StringToLong(texto), c.valor);
        // EsFecha is true exactly when StringToLong gives 0 or more, so the empty mask counts as a
        // date.
        EXPECT_EQ(fecha.EsFecha(texto), c.valor >= 0);
        // Every accepted text comes back unchanged from its number.
        if (c.valor >= 0) {
            // The round trip includes the empty mask, since LongToString(0) gives the mask.
            EXPECT_EQ(fecha.LongToString(c.valor), texto);
        }
    }
}

TEST_F(Fechas, AnyoMinimo)
{
    // The second argument is a minimum year: with 2000, 31/12/1999 gives -1 and 01/01/2000 is
    // accepted.
    EXPECT_FALSE(fecha.EsFecha(QStringLiteral("31/12/1999"), 2000));
    EXPECT_EQ(fecha.StringToLong(QStringLiteral("31/12/1999"), 2000), -1);
    EXPECT_TRUE(fecha.EsFecha(QStringLiteral("01/01/2000"), 2000));
    EXPECT_EQ(fecha.StringToLong(QStringLiteral("01/01/2000"), 2000), 20000101);
    // The empty mask is no year at all, so no minimum rejects it.
    EXPECT_EQ(fecha.StringToLong(QStringLiteral("__/__/____"), 2000), 0);
}

TEST_F(Fechas, NumeroATexto)
{
    struct Caso {
        const char *idioma;
        int32_t valor;
        const char *texto;
    };
    // Any number that is not a valid yyyymmdd date gives the current language's mask: negatives,
    // month 13, February 29 of 2023, April 31, day 00, seven or nine digits and year 999.
    const Caso casos[] = {
        {C, 20241231, "31/12/2024"}, {E, 20241231, "2024/12/31"}, {C, 20240105, "05/01/2024"},
        {E, 20240105, "2024/01/05"}, {C, 0, "__/__/____"},        {E, 0, "____/__/__"},
        {C, -20241231, "__/__/____"}, {C, 20241301, "__/__/____"}, {E, 20241301, "____/__/__"},
        {C, 20230229, "__/__/____"}, {C, 20240431, "__/__/____"}, {C, 20240100, "__/__/____"},
        {C, 2024123, "__/__/____"},  {C, 202412310, "__/__/____"}, {C, 9991231, "__/__/____"},
    };
    for (const auto &c : casos) {
        idioma(c.idioma);
        SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.valor));
        EXPECT_EQ(fecha.LongToString(c.valor), QString::fromLatin1(c.texto));
    }
}

TEST_F(Fechas, IdiomaDeLasFechasEsElDeLaInterfaz)
{
    struct Caso {
        const char *codigo;
        const char *leido;
        int desplazamiento;
        const char *vacia;
    };
    // Only "E" and "C" are kept; any other code, the empty one included, reads back as "C", and
    // the date language also sets the interface offset, 10000 for "E".
    const Caso casos[] = {
        {"E", "E", 10000, "____/__/__"},
        {"C", "C", 0, "__/__/____"},
        {"", "C", 0, "__/__/____"},
        {"X", "C", 0, "__/__/____"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        gFecha().setFecidioma(QString::fromLatin1(c.codigo));
        EXPECT_EQ(gFecha().fecidioma(), QString::fromLatin1(c.leido));
        EXPECT_EQ(DesplazamientoIdioma(), c.desplazamiento);
        EXPECT_EQ(fecha.FecVacia(), QString::fromLatin1(c.vacia));
    }
}

// Closing day and month of the financial year: the same in both languages.
TEST_F(Fechas, DiaYMesDeCierre)
{
    struct Caso {
        const char *texto;
        bool valido;
        int32_t valor;
    };
    // StringToLongMMDD gives month times 100 plus day even for invalid pairs, e.g. "30/02" gives
    // 230 and "10/00" gives 10, and 0 only for an unfinished part; 29/02 is valid since there is
    // no year, and a text with a year gives 1231 but is not valid.
    const Caso casos[] = {
        {"31/12", true, 1231}, {"05/03", true, 305},  {"29/02", true, 229},  {"01/01", true, 101},
        {"30/02", false, 230}, {"31/11", false, 1131}, {"31/04", false, 431}, {"00/05", false, 500},
        {"10/13", false, 1310}, {"10/00", false, 10},  {"__/__", false, 0},   {"1_/05", false, 0},
        {"10/_5", false, 0},   {"31/12/2024", false, 1231},
    };
    for (const char *lengua : {C, E}) {
        idioma(lengua);
        EXPECT_EQ(fecha.FecVaciaMMDD(), QStringLiteral("__/__"));
        for (const auto &c : casos) {
            const QString texto = QString::fromLatin1(c.texto);
            SCOPED_TRACE(std::string(lengua) + " " + c.texto);
            EXPECT_EQ(fecha.EsFechaMMDD(texto), c.valido);
            EXPECT_EQ(fecha.StringToLongMMDD(texto), c.valor);
            if (c.valido) {
                EXPECT_EQ(fecha.LongToStringMMDD(c.valor), texto);
            }
        }
        // Zero, negatives, 230, 1131, month 13, day 0 (1200) and five digits all give the mask.
        for (int32_t noFecha : {0, -1231, 230, 1131, 1301, 1200, 12310})
            EXPECT_EQ(fecha.LongToStringMMDD(noFecha), QStringLiteral("__/__")) << noFecha;
    }
}

class RangoFechas : public Fechas {
protected:
    void SetUp() override
    {
        // Every RangoFechas test starts with the range 2000-01-01 to 2099-12-31.
        gMDITavrin().setFECMIN(20000101);
        gMDITavrin().setFECMAX(20991231);
    }
    GrabadorMensajes grabador;
};

TEST_F(RangoFechas, AmbosExtremosIncluidos)
{
    // Both bounds are inclusive and no message is shown for dates inside.
    for (int32_t f : {20000101, 20240229, 20991231}) {
        EXPECT_TRUE(MODGENERAL::ComprobarRangoFecha(f)) << f;
        EXPECT_TRUE(MODGENERAL::ValidarFecha(fecha.LongToString(f))) << f;
    }
    EXPECT_TRUE(grabador.mensajes.empty());
    for (int32_t f : {19991231, 21000101, 0, -1}) {
        // Cleared for each value so that exactly one message is counted per rejected date.
        grabador.limpiar();
        EXPECT_FALSE(MODGENERAL::ComprobarRangoFecha(f)) << f;
        ASSERT_EQ(grabador.mensajes.size(), 1u) << f;
        EXPECT_EQ(grabador.mensajes[0].numeroTitulo, 86);
    }
}

TEST_F(RangoFechas, MensajeDelIntervaloEnCadaIdioma)
{
    struct Caso {
        const char *idioma;
        const char *fuera;
        const char *minimo;
        const char *maximo;
        const char *completo;
    };
    const Caso casos[] = {
        {C, "31/12/1999", "01/01/2000", "31/12/2099",
         "La fecha introducida debe estar en el intervalo 01/01/2000 y 31/12/2099."},
        {E, "2100/01/01", "2000/01/01", "2099/12/31", "Data 2000/01/01 eta 2099/12/31 bitartean egongo da."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.idioma);
        idioma(c.idioma);
        grabador.limpiar();
        EXPECT_FALSE(MODGENERAL::ValidarFecha(QString::fromLatin1(c.fuera)));
        ASSERT_EQ(grabador.mensajes.size(), 1u);
        const Mensaje &m = grabador.mensajes[0];
        EXPECT_EQ(m.numeroTitulo, 86);
        EXPECT_EQ(m.titulo, TextoIdioma(86));
        EXPECT_EQ(m.icono, IconoMensaje::Informacion);
        EXPECT_EQ(m.botones, BotonesMensaje::Aceptar);
        const QString minimo = QString::fromLatin1(c.minimo);
        const QString maximo = QString::fromLatin1(c.maximo);
        // The message is texts 652, 653 and 654 around the bounds, each bound in the current
        // language's layout.
        EXPECT_EQ(m.texto, TextoIdioma(652) + minimo + TextoIdioma(653) + maximo + TextoIdioma(654));
        EXPECT_TRUE(m.texto.contains(minimo));
        EXPECT_TRUE(m.texto.contains(maximo));
        EXPECT_LT(m.texto.indexOf(minimo), m.texto.indexOf(maximo));
        EXPECT_EQ(m.texto, QString::fromUtf8(c.completo));
    }
}

TEST_F(RangoFechas, FechaNoValidaAntesQueElIntervalo)
{
    // A date that is no date is told as such, not as out of range; the empty
    // mask is a date (0) and so falls below the range.
    struct Caso {
        const char *idioma;
        const char *texto;
        int numeroTexto;
    };
    const Caso casos[] = {
        {C, "31/04/2024", 88}, {C, "1_/05/2024", 88}, {E, "2024/05/1_", 88},
        {E, "2023/02/29", 88}, {C, "__/__/____", 0},  {E, "____/__/__", 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + c.texto);
        idioma(c.idioma);
        grabador.limpiar();
        // Each invalid text gives exactly one information message titled 86, whichever kind of
        // failure it is.
        EXPECT_FALSE(MODGENERAL::ValidarFecha(QString::fromLatin1(c.texto)));
        ASSERT_EQ(grabador.mensajes.size(), 1u);
        EXPECT_EQ(grabador.mensajes[0].numeroTexto, c.numeroTexto);
        EXPECT_EQ(grabador.mensajes[0].numeroTitulo, 86);
        EXPECT_EQ(grabador.mensajes[0].icono, IconoMensaje::Informacion);
    }
}

} // namespace
