// Headers of the later pages and the annex identification strip: where they
// draw, what they leave for the page, and the running origin of the annexes.

#include "MedidasPrueba.h"

#include "cDatosGenerales.h"

namespace {

// Arial Narrow and the Times font below are the two fonts compared in the recorded styles.
const QString Arial = QStringLiteral("Arial Narrow");
const QString Times = QStringLiteral("times new roman");
using Tipo = LlamadaImpresion::Tipo;

class CabecerasTest : public PruebaImpresion {
protected:
    // Records into the base fixture's grabador, which exists before this member is initialised.
    Imprimir imp{grabador};

    void SetUp() override
    {
        PruebaImpresion::SetUp();
        // The general data is reset first, then given the tax id and name that the headers print.
        gDatosGenerales().InicializarDatosGenerales();
        gDatosGenerales().DNI = QStringLiteral("12345678Z");
        gDatosGenerales().NOMBRE = QStringLiteral("GARAY ETXEBERRIA, MIREN");
        // A caller that left another colour, bold italic and a thick line.
        imp.FijarEstilo(Arial, 9, true, true);
        imp.FijarColorTexto(QColor(200, 0, 0));
    }
    void TearDown() override
    {
        // Reset again so later tests do not inherit this tax id and name.
        gDatosGenerales().InicializarDatosGenerales();
        PruebaImpresion::TearDown();
    }

    // The first call on document 0 with exactly this text, or null if there is none.
    const LlamadaImpresion *texto(const QString &t) const { return grabador.BuscarTexto(0, t); }

    // A line matches only when drawn from the first point to the second: the same line drawn the
    // other way fails. Width must match exactly.
    bool hayLinea(double x1, double y1, double x2, double y2, float ancho) const
    {
        for (const auto &l : grabador.Llamadas()) {
            if (l.tipo == Tipo::Linea && std::abs(l.a.x.valor() - x1) < ToleranciaMm &&
                std::abs(l.a.y.valor() - y1) < ToleranciaMm && std::abs(l.b.x.valor() - x2) < ToleranciaMm &&
                std::abs(l.b.y.valor() - y2) < ToleranciaMm && l.anchoLinea == ancho)
                return true;
        }
        return false;
    }
};

TEST_F(CabecerasTest, LaCabeceraDelAnexoUnoDejaElPrimerBloqueEnCincuentaYCinco)
{
    // A position and a line width the header must replace with its own.
    imp.PosicionX = 40_mm;
    imp.PosicionY = 200_mm;
    imp.FijarAnchoLinea(2);
    imp.ImprimirCabeceraAnexoI(0.1_mm, 4_mm, 29_mm, 193_mm);

    EXPECT_NEAR(imp.PosicionX.valor(), 0.1, ToleranciaMm);
    // The header leaves the pen at the left margin and at 55, where the first participant block
    // starts.
    EXPECT_NEAR(imp.PosicionY.valor(), 55, ToleranciaMm);
    // Header frame and strip frame, thick.
    int marcos = 0;
    for (const auto &l : grabador.Llamadas()) {
        if (l.tipo != Tipo::Recuadro)
            continue;
        ++marcos;
        // Both frames are drawn at width 6 and end at the right edge, 193.1.
        EXPECT_EQ(l.anchoLinea, 6.0f);
        EXPECT_NEAR(l.b.x.valor(), 193.1, ToleranciaMm);
    }
    EXPECT_EQ(marcos, 2);
    // The strip's lines and the header's lines after it at width 1.
    EXPECT_TRUE(hayLinea(0.1, 41, 193.1, 41, 1));
    EXPECT_TRUE(hayLinea(38.1, 41, 38.1, 51, 1));
    EXPECT_TRUE(hayLinea(60.1, 4, 60.1, 33, 1));
    EXPECT_TRUE(hayLinea(172.1, 4, 172.1, 33, 1));
    EXPECT_TRUE(hayLinea(172.1, 21, 193.1, 21, 1));

    const auto *nif = texto(QStringLiteral("12345678Z"));
    ASSERT_NE(nif, nullptr);
    EXPECT_NEAR(nif->a.x.valor(), 2.1, ToleranciaMm);
    // The tax id's line is at 46, and the recorded y lies 0.35 × the font height above it.
    EXPECT_NEAR(nif->a.y.valor(), 46 - 0.35 * AltoMm(Times, 10, true), ToleranciaMm);
    EXPECT_EQ(nif->letra, (EstiloLetra{Times, 10, true, false, false}));
    const auto *nombre = texto(QStringLiteral("GARAY ETXEBERRIA, MIREN"));
    ASSERT_NE(nombre, nullptr);
    EXPECT_NEAR(nombre->a.x.valor(), 40.1, ToleranciaMm);

    const auto *titulo = texto(QStringLiteral("IDENTIFIKAZIO DATUAK"));
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->letra, (EstiloLetra{Times, 8, true, true, false}));
    EXPECT_NEAR(titulo->a.x.valor(), 70.1, ToleranciaMm);
    EXPECT_NEAR(titulo->a.y.valor(), 39.25 - 0.35 * AltoMm(Times, 8, true), ToleranciaMm);
    const auto *etiqueta = texto(QStringLiteral("/  N.I.F."));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->letra, (EstiloLetra{Times, 7, false, false, false}));

    // Titles regular and upright, centred on x 115.
    const QString t = QStringLiteral("RELACIÓN DE MIEMBROS O PARTÍCIPES DE ENTIDADES");
    const auto *lista = texto(t);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->letra, (EstiloLetra{Times, 7, false, false, false}));
    // Centred: the recorded x is the centre, 115.1, minus half the text's width.
    EXPECT_NEAR(lista->a.x.valor(), 115.1 - AnchoMm(t, Times, 7, false, false) / 2, ToleranciaMm);
    // Centred vertically on 27, half the font height above it.
    EXPECT_NEAR(lista->a.y.valor(), 27 - AltoMm(Times, 7) / 2, ToleranciaMm);
    ASSERT_NE(texto(QStringLiteral(" Anexo I")), nullptr);

    // What the header leaves for the page.
    EXPECT_EQ(imp.Estado().letra, (EstiloLetra{Times, 7, false, false, false}));
    EXPECT_EQ(imp.Estado().anchoLinea, 1.0f);
}

TEST_F(CabecerasTest, CadaCabeceraEscribeAutoridadYHaciendaEnSuSitioYEnNegro)
{
    const struct {
        const char *nombre;
        std::function<void(Imprimir &)> dibujar;
        // The top edge passed to the header function.
        double y0;            // the header's origin
        bool autoridadNegrita;
        // Offset of the first treasury line below the origin.
        double yHacienda;     // first treasury line, from the origin
    } casos[] = {
        {"anexo II", [](Imprimir &i) { i.ImprimirCabeceraAnexoII(0.1_mm, 3_mm, 28_mm, 193_mm); }, 3, false, 19},
        {"apartados 6 y 7", [](Imprimir &i) { i.ImprimirCabeceraApartados6y7(0.1_mm, 4_mm, 29_mm, 193_mm); }, 4, true,
         18},
        {"anexo I", [](Imprimir &i) { i.ImprimirCabeceraAnexoI(0.1_mm, 4_mm, 29_mm, 193_mm); }, 4, true, 18},
        {"anexo III", [](Imprimir &i) { i.ImprimirCabeceraAnexoIII(0.1_mm, 4_mm, 29_mm, 193_mm); }, 4, true, 18},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        grabador.Limpiar();
        // Colour and style are set again on every pass, because the previous header replaced them.
        imp.FijarColorTexto(QColor(200, 0, 0));
        imp.FijarEstilo(Arial, 9, true, true);
        c.dibujar(imp);
        const auto *autoridad = texto(QStringLiteral("Diputación Foral de Arvendia"));
        ASSERT_NE(autoridad, nullptr);
        EXPECT_EQ(autoridad->letra, (EstiloLetra{Arial, 7, c.autoridadNegrita, false, false}));
        EXPECT_NEAR(autoridad->a.x.valor(), 19.1, ToleranciaMm);
        // The authority's line is 13 below the origin and only its boldness differs between cases.
        EXPECT_NEAR(autoridad->a.y.valor(), c.y0 + 13 - 0.35 * AltoMm(Arial, 7, c.autoridadNegrita), ToleranciaMm);

        QList<LlamadaImpresion> hacienda;
        for (const auto &l : grabador.Textos(0)) {
            // The treasury lines are the texts at x 10.1; exactly three must be found.
            if (std::abs(l.a.x.valor() - 10.1) < ToleranciaMm)
                hacienda.append(l);
        }
        ASSERT_EQ(hacienda.size(), 3);
        EXPECT_TRUE(hacienda[0].texto.startsWith(QStringLiteral("Ogasun")));
        EXPECT_TRUE(hacienda[1].texto.startsWith(QStringLiteral("Departamento")));
        EXPECT_EQ(hacienda[2].texto, Imprimir::DireccionHacienda);
        const double alto = AltoMm(Arial, 7);
        // The three lines sit 0, 2.5 and 6 mm below the first treasury offset; for anexo II
        // (origin 3, offset 19) the first line is at 22.
        EXPECT_NEAR(hacienda[0].a.y.valor(), c.y0 + c.yHacienda - 0.35 * alto, ToleranciaMm);
        EXPECT_NEAR(hacienda[1].a.y.valor(), c.y0 + c.yHacienda + 2.5 - 0.35 * alto, ToleranciaMm);
        EXPECT_NEAR(hacienda[2].a.y.valor(), c.y0 + c.yHacienda + 6 - 0.35 * alto, ToleranciaMm);

        for (const auto &l : grabador.Textos(0))
            EXPECT_EQ(l.color, QColor(Qt::black)) << l.texto.toStdString();
        const auto *modelo = texto(QStringLiteral("036"));
        ASSERT_NE(modelo, nullptr);
        EXPECT_EQ(modelo->letra, (EstiloLetra{Times, 32, false, false, false}));
        EXPECT_EQ(imp.Estado().letra, (EstiloLetra{Times, 7, false, false, false}));
        int escudos = 0;
        for (const auto &l : grabador.Llamadas()) {
            if (l.imagen == ImagenImpresion::Diputacion) {
                ++escudos;
                // Exactly one coat of arms, 3 below the origin and 14 wide.
                EXPECT_NEAR(l.a.y.valor(), c.y0 + 3, ToleranciaMm);
                EXPECT_NEAR(l.tamano.x.valor(), 14, ToleranciaMm);
            }
        }
        EXPECT_EQ(escudos, 1);
    }
}

TEST_F(CabecerasTest, SinNifNiNombreLaTiraDelAnexoDejaSusCasillasEnBlanco)
{
    // An empty tax id and an empty name.
    imp.ImprimirIdentificacionAnexo(0.1_mm, 37_mm, 14_mm, 193_mm, QString(), QString());
    QStringList textos;
    for (const auto &l : grabador.Textos(0))
        textos << l.texto;
    // Only the labels and the box numbers are printed, in this order, with no values.
    EXPECT_EQ(textos, (QStringList{"IDENTIFIKAZIO DATUAK", "/ DATOS IDENTIFICATIVOS", "1", "IFZ", "/  N.I.F.", "2",
                                   "Deiturak eta izena, edo sozietatearen izena",
                                   "/ Apellidos y nombre, o Razón Social"}));
    EXPECT_EQ(imp.Estado().letra, (EstiloLetra{Times, 10, true, false, false}));
    EXPECT_EQ(imp.Estado().anchoLinea, 1.0f);
}

} // namespace
