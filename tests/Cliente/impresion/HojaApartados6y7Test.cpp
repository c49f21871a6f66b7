// The sections 6 and 7 page on the recorder: the cessation dates and cause
// in each language, and the marks, boxes and dates of section 7.

#include "HojasFinalesPrueba.h"

#include "cApartado6.h"
#include "cApartado7.h"

namespace {

// The page as the run prints it: section 6 from y 52, section 7's body from
// y 77, both from x 0.1.
constexpr double X0 = 0.1;
// Y6 and Y7 are the tops that the section 6 and section 7 offsets in these tests are added to.
constexpr double Y6 = 52;
constexpr double Y7 = 77;

class HojaApartados6y7Test : public HojasFinalesPrueba {
protected:
    // Prints only this page, at the left origin X0 with the Interesado strip. The tests then read
    // document 0.
    void Imprimir67() { imp.ImprimirHojaApartados6y7(0.1_mm, 34_mm, ImagenImpresion::Interesado); }
};

// One section 6 case: a language offset (0 or 10000 in the cases), the cause code, the free
// description, the dates as integers and the expected printed strings.
struct CasoApartado6 {
    const char *nombre;
    int idioma;
    int16_t causa;
    const char *descripcion;
    int32_t cese, inscripcion;
    const char *textoCese;         // "" when nothing is printed
    const char *textoInscripcion;
    const char *textoCausa;
};

// Offset 0 prints dates as day/month/year and offset 10000 as year/month/day. Cause 99 prints the
// free description instead of a fixed cause text. A zero date, or cause 0, prints nothing in its
// cell.
TEST_F(HojaApartados6y7Test, ElApartado6LlevaSusFechasYLaCausaEnElIdiomaDelUsuario)
{
    const CasoApartado6 casos[] = {
        {"causa 10 en castellano", 0, 10, "", 20150310, 20150402, "10/03/2015", "02/04/2015", "CESE DE ACTIVIDAD"},
        {"causa 10 en euskera", 10000, 10, "", 20150310, 20150402, "2015/03/10", "2015/04/02", "JARDUERA UZTEA"},
        {"causa 99 con texto libre", 0, 99, "TRASPASO", 20150310, 0, "10/03/2015", "", "TRASPASO"},
        {"sin inscripcion", 0, 11, "", 20141231, 0, "31/12/2014", "", "FALLECIMIENTO"},
        {"apartado vacio", 0, 0, "", 0, 0, "", "", ""},
    };
    for (const CasoApartado6 &c : casos) {
        SCOPED_TRACE(c.nombre);
        grabador.Limpiar();
        FijarDesplazamientoIdioma(c.idioma);
        cApartado6 &a = gApartado6();
        a = cApartado6{};
        a.CAUSA = c.causa;
        a.DESCRIPCIONCAUSA = QString::fromUtf8(c.descripcion);
        a.setFECHACESE(c.cese);
        a.FechaInscripcion = c.inscripcion;
        Imprimir67();

        // Values in 8 pt bold upright, in the font the header left.
        const struct {
            const char *texto;
            double x, y;
        } valores[] = {
            {c.textoCese, 9, 11.5},
            {c.textoInscripcion, 50, 11.5},
            {c.textoCausa, 85, 12},
        };
        for (const auto &v : valores) {
            if (*v.texto == 0)
                continue;
            const QString texto = QString::fromUtf8(v.texto);
            // For cause 99 the expected text is padded to 20 characters, because the description
            // is printed padded. Every other text is compared as it is, since a width of 0 adds no
            // padding.
            const auto posiciones = Posiciones(0, texto.leftJustified(v.x == 85 && c.causa == 99 ? 20 : 0));
            ASSERT_EQ(posiciones.size(), 1) << v.texto;
            EXPECT_NEAR(posiciones[0].x.valor(), X0 + v.x, ToleranciaMm) << v.texto;
            // ArribaTexto turns the row line into the top of 8 pt bold text, which is the position
            // the recorder stores.
            EXPECT_NEAR(posiciones[0].y.valor(), ArribaTexto(Y6 + v.y, 8, true), ToleranciaMm) << v.texto;
            const QList<LlamadaImpresion> textos = grabador.Textos(0);
            const auto l = std::find_if(textos.begin(), textos.end(),
                                        [&](const LlamadaImpresion &t) { return t.a == posiciones[0]; });
            ASSERT_NE(l, textos.end());
            EXPECT_EQ(l->letra, (EstiloLetra{Times(), 8, true, false, false}));
        }
        // Nothing else stands in the value cells of section 6.
        int enCeldas = 0;
        for (const auto &t : grabador.Textos(0)) {
            const double y = t.a.y.valor();
            // Counts the non-blank 8 pt bold texts between Y6 + 9 and Y6 + 15. A stray value, or a
            // value printed where an empty cell is expected, changes the count.
            if (t.letra.puntos == 8 && t.letra.negrita && y > Y6 + 9 && y < Y6 + 15 && !t.texto.trimmed().isEmpty())
                ++enCeldas;
        }
        int esperados = 0;
        for (const auto &v : valores)
            esperados += *v.texto != 0;
        EXPECT_EQ(enCeldas, esperados);
        EXPECT_EQ(grabador.Documentos(), 1);
        EXPECT_EQ(Tiras(0), QList<ImagenImpresion>{ImagenImpresion::Interesado});
    }
}

// The country arrays are indexed in storage order, not in form order: index 24 lands on row 4 and
// index 3 on row 6. A mark's y is 38 + 4 × (row − 1).
TEST_F(HojaApartados6y7Test, LosPaisesSeMarcanEnSuFilaDelImpresoYCadaMarcaEnSuCasilla)
{
    cApartado7 &a = gApartado7();
    a.LimSupPais[24] = QStringLiteral("S");     // Bulgaria: row 4, box 118
    a.DestRevocPais[26] = QStringLiteral("R");  // Romania: row 25, box 121
    a.LimSupPais[3] = QStringLiteral("N");      // Cyprus: row 6, box 119
    a.LimSupPais[0] = QStringLiteral("N");      // Germany: row 1, boxes 119 and 120
    a.DestRevocPais[0] = QStringLiteral("D");
    a.LimSupPais[1] = QStringLiteral("s");      // lower case: no mark
    a.DV = QStringLiteral("D");
    a.DVSDR = QStringLiteral("D");
    a.MasLimEuros = QStringLiteral("N");
    a.TributDestino = QStringLiteral("O");
    a.Agric = QStringLiteral("S");
    a.DVSFecha = 20150101;
    Imprimir67();

    const struct {
        double x, y;
    } marcas[] = {
        {41, 38 + 4 * 3},  {92, 38 + 4 * 24}, {54, 38 + 4 * 5}, {54, 38}, {73, 38},
        {59, 174.5},       {149, 115},        {161, 48},        {137, 58}, {181, 26},
    };
    // Posiciones collects every X on the page, so one extra mark anywhere breaks the count of 10.
    const auto todas = Posiciones(0, QStringLiteral("X"));
    EXPECT_EQ(todas.size(), int(std::size(marcas)));
    for (const auto &m : marcas) {
        SCOPED_TRACE(testing::Message() << m.x << ", " << m.y);
        EXPECT_TRUE(HayTexto(0, QStringLiteral("X"), X0 + m.x, ArribaTexto(Y7 + m.y, 6, true)));
    }
    // The dates of effect: an empty one as the empty mask.
    EXPECT_TRUE(HayTexto(0, QStringLiteral("__/__/____"), X0 + 175, ArribaTexto(Y7 + 93, 6, true)));
    EXPECT_TRUE(HayTexto(0, QStringLiteral("01/01/2015"), X0 + 175, ArribaTexto(Y7 + 117, 6, true)));
}

// With section 7 empty there is no X, and each date shows the mask for its language. The row
// labels, the 108 boxes and each box number still print.
TEST_F(HojaApartados6y7Test, ElApartado7VacioDejaLasVeintisieteFilasYLasMascarasDeFecha)
{
    for (int idioma : {0, 10000}) {
        SCOPED_TRACE(idioma);
        grabador.Limpiar();
        FijarDesplazamientoIdioma(idioma);
        Imprimir67();
        EXPECT_TRUE(Posiciones(0, QStringLiteral("X")).isEmpty());
        const QString mascara = idioma == 0 ? QStringLiteral("__/__/____") : QStringLiteral("____/__/__");
        EXPECT_TRUE(HayTexto(0, mascara, X0 + 175, ArribaTexto(Y7 + 93, 6, true)));
        EXPECT_TRUE(HayTexto(0, mascara, X0 + 175, ArribaTexto(Y7 + 117, 6, true)));

        // Each state's row text from the page's left edge, in the form's order.
        const struct {
            int fila;
            const char *texto;
        } filas[] = {
            {1, "1. Alemania ....................................."},
            {4, "4. Bulgaria ....................................."},
            {25, "25. Errumania / Rumania ."},
            {27, "27. Suedia / Suecia ............................"},
        };
        for (const auto &f : filas)
            EXPECT_TRUE(HayTexto(0, QString::fromUtf8(f.texto), 5, ArribaTexto(Y7 + 38 + 4 * (f.fila - 1), 6, false)))
                << f.texto;
        // Four columns of 27 boxes of 4 mm, rows 1 to 27 from 36 to 144 mm.
        int casillas = 0;
        for (const auto &l : grabador.Llamadas()) {
            if (l.tipo != LlamadaImpresion::Tipo::Recuadro)
                continue;
            for (double izquierda : {40.0, 53.0, 72.0, 91.0}) {
                // A box counts when its left edge matches one of the four columns, it is 4 mm
                // wide, and it lies within Y7 + 36 to Y7 + 144, allowing for tolerance.
                if (std::abs(l.a.x.valor() - (X0 + izquierda)) < ToleranciaMm &&
                    std::abs((l.b.x - l.a.x).valor() - 4) < ToleranciaMm &&
                    l.a.y.valor() > Y7 + 35.9 && l.b.y.valor() < Y7 + 144.1)
                    ++casillas;
            }
        }
        EXPECT_EQ(casillas, 4 * 27);
        // Each box-number label must appear exactly once on the page.
        for (const char *numero : {"118", "119", "120", "121", "122", "128"})
            EXPECT_EQ(Posiciones(0, QString::fromLatin1(numero)).size(), 1) << numero;
    }
}

} // namespace
