// The rules the general-data page applies when it shows the general data,
// checked without a window.
#include "ReglasDatosGenerales.h"
#include "cDatosGenerales.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// For these six rules, the empty type never opens a box. SinCambio returns std::nullopt, which
// leaves the box as it is. AnexoINoObligado opens the box only when the last argument is false.
TEST(ReglasDatosGenerales, CasillasDeApartadoSegunElTipo)
{
    struct Caso {
        Habilitacion regla;
        const char *habilitadaCon;   // the types among "", P, I, M, C that open the box
    };
    const Caso casos[] = {
        {Habilitacion::InicioModif, "IM"},  {Habilitacion::ConTipoNoCese, "PIM"}, {Habilitacion::ModifCese, "MC"},
        {Habilitacion::Nunca, ""},          {Habilitacion::ConTipo, "PIMC"},      {Habilitacion::Cese, "C"},
    };
    for (const Caso &c : casos) {
        for (const char *tipo : {"", "P", "I", "M", "C"}) {
            // The empty-type test is needed because contains("") would be true for every rule
            // string.
            const bool esperada = *tipo != '\0' && QLatin1String(c.habilitadaCon).contains(QLatin1String(tipo));
            EXPECT_EQ(CasillaApartadoHabilitada(c.regla, QLatin1String(tipo), false), esperada)
                << int(c.regla) << " tipo '" << tipo << "'";
        }
    }
    EXPECT_EQ(CasillaApartadoHabilitada(Habilitacion::SinCambio, QStringLiteral("M"), false), std::nullopt);
    EXPECT_EQ(CasillaApartadoHabilitada(Habilitacion::AnexoINoObligado, QStringLiteral("I"), true), false);
    EXPECT_EQ(CasillaApartadoHabilitada(Habilitacion::AnexoINoObligado, QStringLiteral("I"), false), true);
}

// The date in force is the first date for "M", the second date for "C", and the third date for any
// other type, the empty one included.
TEST(ReglasDatosGenerales, FechaDeVigorSegunElTipo)
{
    EXPECT_EQ(FechaDeVigor(QStringLiteral("M"), 20240301, 20240415, 20230101), 20240301);
    EXPECT_EQ(FechaDeVigor(QStringLiteral("C"), 20240301, 20240415, 20230101), 20240415);
    for (const char *tipo : {"", "P", "I"})
        EXPECT_EQ(FechaDeVigor(QLatin1String(tipo), 20240301, 20240415, 20230101), 20230101) << tipo;
}

// A declaration with every box of the general data filled, then the rules
// applied for a type, reason and motive.
struct CasoPresentacion {
    const char *tipo;
    const char *causa;
    int16_t motivo;
    const char *elMismo;
    const char *dni;
    int16_t causaCese;
    // What stays open.
    bool dniAnterior, nombreAnterior, fModificacion, fConstitucion, fInscripcion, representante, anexoIObligado;
    // Expected FECHAVIGOR: the modification date for "M", 20240415 for "C", and 20230101
    // otherwise, the same mapping as FechaDeVigor.
    int32_t vigor;
};

// gtest uses this to print a readable case in failure messages, instead of the struct's raw bytes.
void PrintTo(const CasoPresentacion &c, std::ostream *os)
{
    *os << "tipo '" << c.tipo << "' causa '" << c.causa << "' motivo " << c.motivo << " dni " << c.dni;
}

class Presentacion : public ::testing::TestWithParam<CasoPresentacion> {};

// Every field starts filled. AplicarReglasDatosGenerales returns what stays open and empties each
// closed field in g itself: strings become empty and dates become 0.
TEST_P(Presentacion, AbreLoQuePermitenYVaciaLoDemas)
{
    const CasoPresentacion &c = GetParam();
    cDatosGenerales g;
    g.Causa1 = QLatin1String(c.tipo);
    g.Causa2 = QLatin1String(c.causa);
    g.MotivoCambio = c.motivo;
    g.ElMismo = QLatin1String(c.elMismo);
    g.DNI = QLatin1String(c.dni);
    g.DNIAnterior = QStringLiteral("11111111H");
    g.NombreAnterior = QStringLiteral("ANTERIOR");
    g.setFechaModificacion(20240301);
    g.FechaConstitucion = 20240102;
    g.FechaInscripcion = 20240103;

    // The cessation cause, then the second and third dates passed to FechaDeVigor in the test
    // above.
    const PresentacionDatosGenerales p = AplicarReglasDatosGenerales(g, c.causaCese, 20240415, 20230101);

    EXPECT_EQ(p.dniAnterior, c.dniAnterior);
    EXPECT_EQ(p.nombreAnterior, c.nombreAnterior);
    EXPECT_EQ(p.fechaModificacion, c.fModificacion);
    EXPECT_EQ(p.fechaConstitucion, c.fConstitucion);
    EXPECT_EQ(p.fechaInscripcion, c.fInscripcion);
    EXPECT_EQ(p.representante, c.representante);
    EXPECT_EQ(p.anexoIObligado, c.anexoIObligado);
    EXPECT_EQ(g.DNIAnterior.isEmpty(), !c.dniAnterior);
    EXPECT_EQ(g.NombreAnterior.isEmpty(), !c.nombreAnterior);
    EXPECT_EQ(g.FechaModificacion(), c.fModificacion ? 20240301 : 0);
    EXPECT_EQ(g.FechaConstitucion, c.fConstitucion ? 20240102 : 0);
    EXPECT_EQ(g.FechaInscripcion, c.fInscripcion ? 20240103 : 0);
    EXPECT_EQ(g.FECHAVIGOR, c.vigor);
}

INSTANTIATE_TEST_SUITE_P(
    ReglasDatosGenerales, Presentacion,
    ::testing::Values(
        // type, reason, motive, himself, tax id, cessation cause
        CasoPresentacion{"", "", 0, "", "B12345674", 0, false, false, false, false, false, true, false, 20230101},
        CasoPresentacion{"M", "", 10, "", "B12345674", 0, true, true, true, false, false, true, false, 20240301},
        CasoPresentacion{"M", "", 30, "X", "B12345674", 0, true, true, true, false, false, false, false, 20240301},
        CasoPresentacion{"M", "", 20, "", "B12345674", 0, false, true, true, false, false, true, false, 20240301},
        CasoPresentacion{"I", "A", 0, "", "E12345674", 0, false, false, false, true, false, true, true, 20230101},
        CasoPresentacion{"P", "E", 0, "", "E12345674", 0, false, false, false, false, true, true, true, 20230101},
        CasoPresentacion{"C", "", 0, "", "B12345674", 0, false, false, false, false, false, true, false, 20240415},
        CasoPresentacion{"C", "", 0, "", "E12345674", 99, false, false, false, false, false, true, true, 20240415}));

} // namespace
