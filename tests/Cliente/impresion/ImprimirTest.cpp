// The drawing primitives of the form: where each puts its text, line, box
// or picture, and the printer state it leaves for the next call.

#include "MedidasPrueba.h"

#include "ImagenesImpresion.h"
#include "Letras.h"

#include <QFontInfo>

namespace {

const QString Arial = QStringLiteral("Arial Narrow");
const QString Times = QStringLiteral("times new roman");
using Tipo = LlamadaImpresion::Tipo;

// Each test starts in Arial Narrow 8 pt, regular, with line width 2; the expected positions and
// widths are measured from that state.
class PrimitivasTest : public PruebaImpresion {
protected:
    Imprimir imp{grabador};

    void SetUp() override
    {
        PruebaImpresion::SetUp();
        imp.FijarEstilo(Arial, 8, false, false);
        imp.FijarAnchoLinea(2);
    }

    // All the texts recorded in document 0, in the order they were drawn.
    QList<LlamadaImpresion> textos() const { return grabador.Textos(0); }
};

TEST_F(PrimitivasTest, LosNombresDeLetraDelImpresoSeResuelvenEnSusGemelasMetricas)
{
    // The form's font names resolve to metric-compatible families, so the measured widths match
    // the printed ones.
    EXPECT_EQ(letras::FamiliaResuelta(QStringLiteral("Arial Narrow")), QStringLiteral("Liberation Sans Narrow"));
    EXPECT_EQ(letras::FamiliaResuelta(QStringLiteral("times new roman")), QStringLiteral("Liberation Serif"));
    // The fonts drawn are those families in every style, not a fallback.
    for (bool negrita : {false, true}) {
        for (bool cursiva : {false, true}) {
            // QFontInfo reports the font that was actually matched, so a silent fallback to
            // another family or style would fail here.
            const QFontInfo info(letras::Fuente({Arial, 7.5f, negrita, cursiva, false}));
            EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans Narrow"));
            EXPECT_EQ(info.bold(), negrita);
            EXPECT_EQ(info.italic(), cursiva);
            EXPECT_DOUBLE_EQ(info.pointSizeF(), 7.5);
        }
    }
}

TEST_F(PrimitivasTest, CadaTextoSeColocaPorLaEsquinaSuperiorDeSuCelda)
{
    const QString t = QStringLiteral("Declaración");
    const double alto = AltoMm(Arial, 8);
    const double ancho = AnchoMm(t, Arial, 8, false, false);

    imp.EscribirTexto(10_mm, 20_mm, t);
    imp.EscribirTextoCentrado(10_mm, 30_mm, 50_mm, t);
    imp.EscribirTextoDerecha(100_mm, 40_mm, t);
    imp.EscribirTextoEnPunto(60_mm, 50_mm, t, false);

    const auto r = textos();
    ASSERT_EQ(r.size(), 4);
    // For example, with a text 14 mm wide, the centred one starts at 10 + 25 - 7 = 28 with y as
    // its top. The right-aligned one ends at x = 100. EscribirTextoEnPunto centres the text on the
    // point on both axes.
    const double esperado[4][2] = {
        {10, 20 - 0.35 * alto},
        {10 + 25 - ancho / 2, 30},
        {100 - ancho, 40},
        {60 - ancho / 2, 50 - alto / 2},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].texto, t);
        EXPECT_NEAR(r[i].a.x.valor(), esperado[i][0], ToleranciaMm);
        EXPECT_NEAR(r[i].a.y.valor(), esperado[i][1], ToleranciaMm);
    }
}

TEST_F(PrimitivasTest, LosTextosVaciosNoDejanNada)
{
    imp.EscribirTexto(10_mm, 10_mm, QString());
    imp.EscribirTextoCentrado(10_mm, 10_mm, 20_mm, QString());
    imp.EscribirTextoDerecha(10_mm, 10_mm, QString());
    imp.EscribirTextoEnPunto(10_mm, 10_mm, QString(), true);
    // An empty string records nothing at all, not even a text with no content.
    EXPECT_TRUE(grabador.Llamadas().isEmpty());
}

// The font state each text primitive leaves, from a caller that left bold
// and italic both on.
struct CasoEstado {
    const char *primitiva;
    bool negritaEscrita;
    bool cursivaEscrita;  // of the (first) text drawn
    bool negritaQueda;
    bool cursivaQueda;
};

// Runs the same check for each CasoEstado in the table below.
class EstadoLetraTest : public PrimitivasTest, public ::testing::WithParamInterface<CasoEstado> {};

TEST_P(EstadoLetraTest, CadaPrimitivaDejaLaLetraComoCorresponde)
{
    const CasoEstado c = GetParam();
    // The caller leaves bold and italic on, at a size and family the primitives must not change.
    imp.FijarEstilo(Times, 11, true, true);
    const QString p = QString::fromLatin1(c.primitiva);
    if (p == QLatin1String("texto"))
        imp.EscribirTexto(5_mm, 5_mm, QStringLiteral("A"));
    else if (p == QLatin1String("centrado"))
        imp.EscribirTextoCentrado(5_mm, 5_mm, 10_mm, QStringLiteral("A"));
    else if (p == QLatin1String("derecha"))
        imp.EscribirTextoDerecha(5_mm, 5_mm, QStringLiteral("A"));
    else if (p == QLatin1String("enPuntoNormal"))
        imp.EscribirTextoEnPunto(5_mm, 5_mm, QStringLiteral("A"), false);
    else if (p == QLatin1String("enPuntoNegrita"))
        imp.EscribirTextoEnPunto(5_mm, 5_mm, QStringLiteral("A"), true);
    else if (p == QLatin1String("bilingue"))
        imp.EscribirBilingue(5_mm, 5_mm, QStringLiteral("A"), QStringLiteral("B"));
    else if (p == QLatin1String("bilingueCentrado"))
        imp.EscribirBilingueCentrado(5_mm, 5_mm, 10_mm, QStringLiteral("A"), QStringLiteral("B"));
    else if (p == QLatin1String("bilingueEnPunto"))
        imp.EscribirBilingueEnPunto(5_mm, 5_mm, QStringLiteral("A"), QStringLiteral("B"), true);

    const auto r = textos();
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r[0].letra.negrita, c.negritaEscrita);
    EXPECT_EQ(r[0].letra.cursiva, c.cursivaEscrita);
    EXPECT_EQ(imp.Estado().letra.negrita, c.negritaQueda);
    EXPECT_EQ(imp.Estado().letra.cursiva, c.cursivaQueda);
    // No primitive changes the name or the size.
    EXPECT_EQ(imp.Estado().letra.nombre, Times);
    EXPECT_EQ(imp.Estado().letra.puntos, 11.0f);
    for (const auto &l : r) {
        EXPECT_EQ(l.letra.nombre, Times);
        EXPECT_EQ(l.letra.puntos, 11.0f);
    }
}

// Plain, centred and right-aligned text keep the caller's style. EscribirTextoEnPunto sets bold as
// asked and turns italic off. The bilingual pairs turn italic off, and the EnPunto pair turns bold
// off as well.
INSTANTIATE_TEST_SUITE_P(Primitivas, EstadoLetraTest,
                         ::testing::Values(CasoEstado{"texto", true, true, true, true},
                                           CasoEstado{"centrado", true, true, true, true},
                                           CasoEstado{"derecha", true, true, true, true},
                                           CasoEstado{"enPuntoNormal", false, false, false, false},
                                           CasoEstado{"enPuntoNegrita", true, false, true, false},
                                           CasoEstado{"bilingue", true, true, true, false},
                                           CasoEstado{"bilingueCentrado", true, true, true, false},
                                           CasoEstado{"bilingueEnPunto", true, true, false, false}));

TEST_F(PrimitivasTest, EnLosParesBilinguesElEuskeraVaEnCursivaYElCastellanoDerecho)
{
    const QString eu = QStringLiteral("Data");
    const QString es = QStringLiteral("Fecha");
    const double alto = AltoMm(Arial, 8);

    // The first Basque half must be italic even though italic is already on.
    imp.FijarCursiva(true);  // whatever the caller left
    imp.EscribirBilingue(10_mm, 20_mm, eu, es);
    imp.EscribirBilingueCentrado(0_mm, 30_mm, 100_mm, eu, es);
    imp.EscribirBilingueEnPunto(50_mm, 40_mm, eu, es, false);

    const auto r = textos();
    ASSERT_EQ(r.size(), 6);
    // Measured in the state at the call: the pair before it left italic off.
    const double anchoJuntoCentrado = AnchoMm(eu + "/" + es, Arial, 8, false, false);
    const double anchoJuntoEnPunto = AnchoMm(eu + " / " + es, Arial, 8, false, false);
    const double izquierdaCentrado = 50 - anchoJuntoCentrado / 2;
    const double izquierdaEnPunto = 50 - anchoJuntoEnPunto / 2;
    const struct {
        QString texto;
        bool cursiva;
        double x, y;
    } esperado[] = {
        {eu, true, 10, 20 - 0.35 * alto},
        {"/ " + es, false, 10 + AnchoMm(eu + " ", Arial, 8, false, true), 20 - 0.35 * alto},
        {eu, true, izquierdaCentrado, 30},
        {" / " + es, false, izquierdaCentrado + AnchoMm(eu, Arial, 8, false, true), 30},
        {eu, true, izquierdaEnPunto, 40 - alto / 2},
        {" / " + es, false, izquierdaEnPunto + AnchoMm(eu, Arial, 8, false, true), 40 - alto / 2},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].texto, esperado[i].texto);
        EXPECT_EQ(r[i].letra.cursiva, esperado[i].cursiva);
        EXPECT_NEAR(r[i].a.x.valor(), esperado[i].x, ToleranciaMm);
        EXPECT_NEAR(r[i].a.y.valor(), esperado[i].y, ToleranciaMm);
    }
}

TEST_F(PrimitivasTest, UnMarcoGruesoDevuelveElAnchoDosALaLineaSiguiente)
{
    imp.FijarAnchoLinea(6);
    // A thick frame, then a line that must come out at width 2 without the width being set again.
    imp.DibujarRecuadro(0.1_mm, 10_mm, 193.1_mm, 22_mm);
    imp.DibujarLinea(0.1_mm, 14_mm, 193.1_mm, 14_mm);
    imp.FijarAnchoLinea(6);
    // A grey fill without outline between a width-6 setting and a line must leave width 6 in
    // place.
    imp.DibujarSombreado(1_mm, 1_mm, 2_mm, 2_mm);
    imp.DibujarLinea(1_mm, 1_mm, 2_mm, 2_mm);

    const auto &r = grabador.Llamadas();
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0].tipo, Tipo::Recuadro);
    EXPECT_EQ(r[0].anchoLinea, 6.0f);
    EXPECT_EQ(r[0].color, QColor(Qt::black));
    EXPECT_EQ(r[1].tipo, Tipo::Linea);
    EXPECT_EQ(r[1].anchoLinea, 2.0f);
    // The grey box without outline leaves the width as it found it.
    EXPECT_EQ(r[2].tipo, Tipo::Relleno);
    EXPECT_EQ(r[3].anchoLinea, 6.0f);
}

TEST_F(PrimitivasTest, ElRecuadroSombreadoEsGrisConContornoNegro)
{
    imp.FijarAnchoLinea(6);
    imp.DibujarRecuadroSombreado(10_mm, 20_mm, 30_mm, 24_mm);
    const auto &r = grabador.Llamadas();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].tipo, Tipo::Relleno);
    // The fill is light grey (224, 224, 224) and is drawn before the outline, so the outline stays
    // visible on top of it.
    EXPECT_EQ(r[0].color, QColor(224, 224, 224));
    EXPECT_EQ(r[1].tipo, Tipo::Recuadro);
    EXPECT_EQ(r[1].color, QColor(Qt::black));
    EXPECT_EQ(r[1].anchoLinea, 6.0f);
    EXPECT_EQ(r[1].a, (PuntoMm{10_mm, 20_mm}));
    EXPECT_EQ(r[1].b, (PuntoMm{30_mm, 24_mm}));
    EXPECT_EQ(imp.Estado().anchoLinea, 2.0f);
    // The fill colour is white again after the outline.
    EXPECT_EQ(imp.Estado().colorRelleno, QColor(Qt::white));
}

TEST_F(PrimitivasTest, LasTirasDeCopiaSePintanASuTamanoEnElMismoSitioDeCadaPagina)
{
    const struct {
        const char *codigo;
        ImagenImpresion imagen;
        // Sizes are in pixels at 96 dpi, converted to millimetres in the check.
        double ancho, alto;  // pixels at 96 dots per inch
    } casos[] = {
        {"AD", ImagenImpresion::Administracion, 10, 247},
        {"IT", ImagenImpresion::Interesado, 10, 213},
        {"BO", ImagenImpresion::Borrador, 9, 91},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        grabador.Limpiar();
        // A current position is set away from the strip's place to show it is ignored: every strip
        // lands at (193.5, 125).
        imp.PosicionX = 50_mm;
        imp.PosicionY = 80_mm;
        imp.PintarEtiquetaCopia(Imprimir::ImagenCopia(QString::fromLatin1(c.codigo)));
        ASSERT_EQ(grabador.Llamadas().size(), 1);
        const auto &l = grabador.Llamadas()[0];
        EXPECT_EQ(l.imagen, c.imagen);
        EXPECT_NEAR(l.a.x.valor(), 193.5, ToleranciaMm);
        EXPECT_NEAR(l.a.y.valor(), 125, ToleranciaMm);
        EXPECT_NEAR(l.tamano.x.valor(), c.ancho * 25.4 / 96, ToleranciaMm);
        EXPECT_NEAR(l.tamano.y.valor(), c.alto * 25.4 / 96, ToleranciaMm);
    }
}

TEST_F(PrimitivasTest, LosTamanosFraccionariosLleganAlTexto)
{
    // A fractional size must reach the recorded text unrounded, and it also sets the cell's height
    // offset.
    imp.FijarTamano(7.5f);
    imp.EscribirTexto(0_mm, 10_mm, QStringLiteral("x"));
    ASSERT_EQ(textos().size(), 1);
    EXPECT_EQ(textos()[0].letra.puntos, 7.5f);
    EXPECT_NEAR(textos()[0].a.y.valor(), 10 - 0.35 * AltoMm(Arial, 7.5), ToleranciaMm);
}

TEST_F(PrimitivasTest, CadaLlamadaPerteneceAlDocumentoEnCurso)
{
    imp.EscribirTexto(1_mm, 1_mm, QStringLiteral("uno"));
    // FinDocumento closes the current document, so every later call belongs to the next one.
    imp.FinDocumento();
    imp.DibujarLinea(1_mm, 1_mm, 2_mm, 2_mm);
    imp.EscribirTexto(1_mm, 1_mm, QStringLiteral("dos"));
    imp.FinDocumento();
    const auto &r = grabador.Llamadas();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].trabajo, 0);
    EXPECT_EQ(r[1].trabajo, 1);
    EXPECT_EQ(r[2].trabajo, 1);
    // Two documents are counted, because each FinDocumento ends one document.
    EXPECT_EQ(grabador.Documentos(), 2);
    // The font carries from one document to the next.
    EXPECT_EQ(r[2].letra, r[0].letra);
}

} // namespace
