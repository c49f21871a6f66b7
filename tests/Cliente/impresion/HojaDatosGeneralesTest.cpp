// Page 1 of a filled declaration, field by field, the page-2 assembly and
// the copy strips, on the recorder.

#include "MedidasPrueba.h"

#include "cDatosGenerales.h"

#include <optional>

namespace {

// The font every page-1 field is expected in; textoEn derives each cell's top from this family's
// height, so a field drawn in another family would be looked for at the wrong ordinate.
const QString Arial = QStringLiteral("Arial Narrow");
using Tipo = LlamadaImpresion::Tipo;

// Each test starts and ends with the global general-data record freshly initialized, so the fields
// one test sets never reach the next.
class HojaDatosGeneralesTest : public PruebaImpresion {
protected:
    void SetUp() override
    {
        PruebaImpresion::SetUp();
        gDatosGenerales().InicializarDatosGenerales();
    }
    void TearDown() override
    {
        // The record is cleared before the base TearDown runs, in the reverse of the SetUp order.
        gDatosGenerales().InicializarDatosGenerales();
        PruebaImpresion::TearDown();
    }

    // The copy code defaults to "AD"; LaPaginaDosSaleSoloConElApartadoDosOTres passes "IT" so it
    // can count the Interesado strip in each document.
    void imprimir(const char *copia = "AD")
    {
        // Pages 1 and 2 as the run draws them; the later pages read the
        // lookup database, which this program does not open.
        Imprimir imp(grabador);
        // Width 2 is set before drawing because the frames test expects every Linea call at width
        // 2.
        imp.FijarAnchoLinea(2);
        // The x origin of 0.1 mm is the left edge shared by every frame and every expected field
        // position in these tests.
        imp.ImprimirHojasDatosGenerales(0.1_mm, 38.5_mm, Imprimir::ImagenCopia(QString::fromLatin1(copia)));
    }

    // The text written with EscribirTexto at the form's point (x, y) in a
    // font of that size and weight: its cell starts 0.35 of its height above.
    std::optional<LlamadaImpresion> textoEn(double x, double y, double puntos = 8, bool negrita = true,
                                            int trabajo = 0) const
    {
        // For example, a text written at y = 52.5 in 10 pt bold is recorded with its top at 52.5 -
        // 0.35 * h, where h is that font's height. The search compares against that top, not
        // against y.
        const double arriba = y - 0.35 * AltoMm(Arial, puntos, negrita);
        // Returns the first text whose corner lies within ToleranciaMm on both axes. Content is
        // not checked here, so callers compare texto themselves.
        for (const auto &l : grabador.Textos(trabajo)) {
            if (std::abs(l.a.x.valor() - x) < ToleranciaMm && std::abs(l.a.y.valor() - arriba) < ToleranciaMm)
                return l;
        }
        // An empty result is how tests assert that a box stays blank, as with an unmarked cause
        // box or a zero date.
        return std::nullopt;
    }

    void esperaTexto(double x, double y, const QString &texto, double puntos = 8, bool negrita = true,
                     int trabajo = 0) const
    {
        SCOPED_TRACE(texto.toStdString());
        const auto l = textoEn(x, y, puntos, negrita, trabajo);
        // A missing text stops this helper only. It reports the position searched, because every
        // later check dereferences l.
        ASSERT_TRUE(l.has_value()) << "nothing at " << x << ", " << y;
        EXPECT_EQ(l->texto, texto);
        EXPECT_EQ(l->letra.nombre, Arial);
        // The size is compared as a float because letra.puntos holds a float.
        EXPECT_EQ(l->letra.puntos, float(puntos));
        EXPECT_EQ(l->letra.negrita, negrita);
        // Every field must be upright, not underlined and black; only the family, size and weight
        // vary between fields.
        EXPECT_FALSE(l->letra.cursiva);
        EXPECT_FALSE(l->letra.subrayado);
        EXPECT_EQ(l->color, QColor(Qt::black));
    }
};

// Fills every field page 1 prints: two different NIFs, dates in three different months, change
// motive 20, and section marks mixing " " and "X" so that each box's own value can be told apart.
void RellenarDeclaracion()
{
    cDatosGenerales &d = gDatosGenerales();
    d.DNI = QStringLiteral("12345678Z");
    d.NOMBRE = QStringLiteral("GARAY ETXEBERRIA, MIREN");
    d.Causa1 = QStringLiteral("M");
    d.Causa2 = QStringLiteral("A");
    // Dates are integers in YYYYMMDD form; 20150302 is expected back as 02/03/2015 in Spanish.
    d.setFechaModificacion(20150302);
    d.FechaConstitucion = 20141231;
    d.FechaInscripcion = 20150115;
    d.DNIAnterior = QStringLiteral("B12345674");
    d.NombreAnterior = QStringLiteral("TALLERES ANTERIORES SL");
    d.MotivoCambio = 20;
    d.Apartado2 = QStringLiteral(" ");
    d.Apartado3 = QStringLiteral(" ");
    d.Apartado4 = QStringLiteral("X");
    d.Apartado5 = QStringLiteral(" ");
    d.Apartado6 = QStringLiteral("X");
    d.Apartado7 = QStringLiteral("X");
    d.AnexoI = QStringLiteral(" ");
    d.AnexoII = QStringLiteral("X");
    d.AnexoIII = QStringLiteral("X");
    d.DNIRepresentante = QStringLiteral("87654321X");
    d.NombreRepresentante = QStringLiteral("LASA ORUE, JON");
    d.FirmaEnCalidadDe = QStringLiteral("ADMINISTRADOR");
    d.FECHADECLARACION = 20150310;
}

// Each esperaTexto call checks the text, the font and the position of one field.
TEST_F(HojaDatosGeneralesTest, LaPaginaUnoLlevaCadaDatoEnSuCasilla)
{
    RellenarDeclaracion();
    imprimir();

    // Identification strip at (0.1, 43.5).
    esperaTexto(2.1, 52.5, "12345678Z", 10);
    esperaTexto(41.1, 52.5, "GARAY ETXEBERRIA, MIREN", 10);
    // Section 1 at (0.1, 65.5): the marks as held, section 6 without a box.
    esperaTexto(147.6, 75, " ");
    esperaTexto(147.6, 79, " ");
    esperaTexto(147.6, 83, "X");
    esperaTexto(147.6, 87, " ");
    esperaTexto(147.6, 91, "X");
    esperaTexto(147.6, 95, " ");
    esperaTexto(147.6, 99, "X");
    esperaTexto(59.1, 96, "X");
    esperaTexto(148.1, 112, "02/03/2015");
    // Causa2 "A" marks the box at (82.1, 108.5); in CadaCausaMarcaSuCasilla every case with a
    // non-empty Causa2 marks it too.
    esperaTexto(82.1, 108.5, "X");
    // Request block at (0.1, 125.5).
    esperaTexto(82.1, 139, "X");
    esperaTexto(72.1, 143, "31/12/2014");
    esperaTexto(173.6, 143, "15/01/2015");
    // Change block drawn from (0.1, 135.5).
    esperaTexto(2.1, 174.5, "B12345674");
    esperaTexto(49.1, 174.5, "TALLERES ANTERIORES SL");
    // MotivoCambio 20 is printed as its text, not as the code.
    esperaTexto(151.6, 174.5, "Cambio de razón social o nombre");
    // Signature block at (0.1, 187.5).
    esperaTexto(2.1, 196.5, "87654321X");
    esperaTexto(48.6, 196.5, "LASA ORUE, JON");
    esperaTexto(2.1, 204.5, "ADMINISTRADOR");
    esperaTexto(79.1, 204.5, "10/03/2015");

    // Causa1 "M" marks none of boxes 3 to 5.
    for (double y : {75.0, 83.5, 96.0})
        EXPECT_FALSE(textoEn(32.1, y).has_value());
}

TEST_F(HojaDatosGeneralesTest, EnEuskeraLasFechasVanAnoMesDia)
{
    RellenarDeclaracion();
    // An offset of 10000 selects Basque, where dates print as yyyy/mm/dd.
    FijarDesplazamientoIdioma(10000);
    // A zero inscription date prints the mask in the Basque order as well.
    gDatosGenerales().FechaInscripcion = 0;
    imprimir();
    esperaTexto(148.1, 112, "2015/03/02");
    esperaTexto(72.1, 143, "2014/12/31");
    esperaTexto(173.6, 143, "____/__/__");
    esperaTexto(79.1, 204.5, "2015/03/10");
}

TEST_F(HojaDatosGeneralesTest, LasFechasVaciasMuestranLaMascaraSalvoLaDeLaDeclaracion)
{
    RellenarDeclaracion();
    cDatosGenerales &d = gDatosGenerales();
    d.FechaConstitucion = 0;
    d.FechaInscripcion = 0;
    d.FECHADECLARACION = 0;
    d.setFechaModificacion(0);
    imprimir();
    esperaTexto(72.1, 143, "__/__/____");
    esperaTexto(173.6, 143, "__/__/____");
    // Unlike the two request-block dates, a zero declaration date or modification date leaves
    // nothing at all, not even the mask.
    EXPECT_FALSE(textoEn(79.1, 204.5).has_value());
    EXPECT_FALSE(textoEn(148.1, 112).has_value());
}

TEST_F(HojaDatosGeneralesTest, CadaCausaMarcaSuCasilla)
{
    // Every box in casillas is checked in every case, so a stray mark fails as surely as a missing
    // one.
    const struct {
        const char *causa1, *causa2;
        std::vector<std::pair<double, double>> marcas;  // every "X" of boxes 3-5, 13 and 200-205
    } casos[] = {
        {"P", "", {{32.1, 75}}},
        {"I", "", {{32.1, 83.5}}},
        {"C", "C", {{32.1, 96}, {82.1, 108.5}, {82.1, 151}}},
        {"M", "B", {{82.1, 108.5}, {82.1, 147}}},
        {"P", "D", {{32.1, 75}, {82.1, 108.5}, {183.6, 139}}},
        {"P", "E", {{32.1, 75}, {82.1, 108.5}, {183.6, 147}}},
        {"P", "F", {{32.1, 75}, {82.1, 108.5}, {183.6, 151}}},
    };
    // The ten boxes that any Causa pair can mark: three for Causa1, box 13, and the six request
    // boxes.
    const std::pair<double, double> casillas[] = {{32.1, 75},   {32.1, 83.5},  {32.1, 96},   {82.1, 108.5},
                                                  {82.1, 139},  {82.1, 147},   {82.1, 151},  {183.6, 139},
                                                  {183.6, 147}, {183.6, 151}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.causa1) + c.causa2);
        // Cleared for each case; otherwise textoEn could return the previous case's mark.
        grabador.Limpiar();
        gDatosGenerales().Causa1 = QString::fromLatin1(c.causa1);
        gDatosGenerales().Causa2 = QString::fromLatin1(c.causa2);
        imprimir();
        for (const auto &[x, y] : casillas) {
            // Exact comparison of doubles holds here because both sides come from the same
            // literals.
            const bool marcada = std::find(c.marcas.begin(), c.marcas.end(), std::pair{x, y}) != c.marcas.end();
            const auto l = textoEn(x, y);
            // A box counts as marked only when an "X" is there; any other text, or no text, counts
            // as unmarked.
            EXPECT_EQ(l.has_value() && l->texto == QLatin1String("X"), marcada) << x << ", " << y;
        }
    }
}

TEST_F(HojaDatosGeneralesTest, ElMotivoDelCambioSeEscribeEnCastellanoEnAmbosIdiomas)
{
    const struct {
        int codigo;
        const char *texto;
        // The longest motive, 31, is expected at 5 pt starting at 150.1, while the others use 8 pt
        // at 151.6.
        double x, puntos;
    } casos[] = {
        {0, "No hay cambios", 151.6, 8},
        {10, "Errores anteriores", 151.6, 8},
        {20, "Cambio de razón social o nombre", 151.6, 8},
        {30, "Transformación de CIF y forma jurídica", 151.6, 8},
        {31, "Transformación de forma jurídica sin cambio de CIF", 150.1, 5},
        {99, nullptr, 0, 0},
    };
    // Both language offsets must give the same Spanish text.
    for (int desplazamiento : {0, 10000}) {
        FijarDesplazamientoIdioma(desplazamiento);
        for (const auto &c : casos) {
            SCOPED_TRACE(c.codigo);
            grabador.Limpiar();
            gDatosGenerales().MotivoCambio = int16_t(c.codigo);
            imprimir();
            int escritos = 0;
            // Counts every text whose corner falls in the motive's area (x 149 to 152, y within
            // 1.5 of 173). The tops of both the 8 pt and the 5 pt cells fall inside it, so a
            // doubled motive would be counted twice.
            for (const auto &l : grabador.Textos(0)) {
                if (l.a.x.valor() > 149 && l.a.x.valor() < 152 && std::abs(l.a.y.valor() - 173) < 1.5)
                    ++escritos;
            }
            // Code 99 has no text, so the area must stay empty.
            if (c.texto == nullptr) {
                EXPECT_EQ(escritos, 0);
                continue;
            }
            EXPECT_EQ(escritos, 1);
            esperaTexto(c.x, 174.5, QString::fromUtf8(c.texto), c.puntos);
        }
    }
}

TEST_F(HojaDatosGeneralesTest, LosMarcosVanGruesosYLaCabeceraLlevaHaciendaEscudoYModelo)
{
    RellenarDeclaracion();
    imprimir();
    // The header frame and the five frames of the page, all at width 6.
    const double marcos[][4] = {{0.1, 4, 193.1, 34},       {0.1, 43.5, 193.1, 55.5},  {0.1, 65.5, 193.1, 115.5},
                                {0.1, 125.5, 193.1, 155.5}, {0.1, 165.5, 193.1, 177.5}, {0.1, 187.5, 193.1, 231.5}};
    // Each frame must match a Recuadro call at all four corners, and every match must be drawn at
    // width 6.
    for (const auto &m : marcos) {
        bool hallado = false;
        for (const auto &l : grabador.Llamadas()) {
            if (l.tipo == Tipo::Recuadro && std::abs(l.a.x.valor() - m[0]) < ToleranciaMm &&
                std::abs(l.a.y.valor() - m[1]) < ToleranciaMm && std::abs(l.b.x.valor() - m[2]) < ToleranciaMm &&
                std::abs(l.b.y.valor() - m[3]) < ToleranciaMm) {
                hallado = true;
                EXPECT_EQ(l.anchoLinea, 6.0f) << m[1];
            }
        }
        EXPECT_TRUE(hallado) << m[1];
    }
    // Every line and small box inside the blocks is at width 2.
    for (const auto &l : grabador.Llamadas()) {
        if (l.tipo == Tipo::Linea) {
            EXPECT_EQ(l.anchoLinea, 2.0f);
        }
    }
    // The treasury: the Basque reading above the Spanish one, 7 pt regular.
    const auto hacienda1 = textoEn(10.1, 23, 7, false);
    const auto hacienda2 = textoEn(10.1, 25.5, 7, false);
    ASSERT_TRUE(hacienda1 && hacienda2);
    EXPECT_EQ(hacienda1->texto, QStringLiteral("Ogasun eta Finantza Saila"));
    EXPECT_EQ(hacienda2->texto, QStringLiteral("Departamento de Hacienda y Finanzas"));
    // Both stay left of the title's box, which starts at 59 mm on the sheet.
    for (const auto &t : {*hacienda1, *hacienda2})
        EXPECT_LT(10.0 + AnchoMm(t.texto, t.letra.nombre, t.letra.puntos, t.letra.negrita, t.letra.cursiva), 59.0)
            << t.texto.toStdString();
    ASSERT_TRUE(textoEn(20.1, 14, 7, true));
    EXPECT_EQ(textoEn(20.1, 14, 7, true)->texto, QStringLiteral("Arvendiako Foru Aldundia"));

    // BuscarTexto returns null when no text matches, hence the ASSERT_NE before each dereference.
    const auto *modelo = grabador.BuscarTexto(0, QStringLiteral("036"));
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->letra.nombre, QStringLiteral("times new roman"));
    EXPECT_EQ(modelo->letra.puntos, 32.0f);
    EXPECT_TRUE(modelo->letra.negrita);
    const auto *titulo = grabador.BuscarTexto(0, QStringLiteral("TAVRINU AITORPENA"));
    ASSERT_NE(titulo, nullptr);
    EXPECT_TRUE(titulo->letra.cursiva);
    EXPECT_EQ(titulo->letra.puntos, 24.0f);
    EXPECT_NEAR(titulo->a.y.valor(), 9, ToleranciaMm);

    // The shield must appear exactly once on the page, at 14 by 14 mm.
    int escudos = 0;
    for (const auto &l : grabador.Llamadas()) {
        if (l.imagen == ImagenImpresion::Diputacion) {
            ++escudos;
            EXPECT_NEAR(l.a.x.valor(), 2.1, ToleranciaMm);
            EXPECT_NEAR(l.a.y.valor(), 7, ToleranciaMm);
            EXPECT_NEAR(l.tamano.x.valor(), 14, ToleranciaMm);
            EXPECT_NEAR(l.tamano.y.valor(), 14, ToleranciaMm);
        }
        if (l.imagen == ImagenImpresion::ParaAdministracion) {
            EXPECT_NEAR(l.a.x.valor(), 122.1, ToleranciaMm);
            EXPECT_NEAR(l.a.y.valor(), 194.5, ToleranciaMm);
            // Image sizes are given in pixels at 96 dots per inch; 35 px becomes 35 * 25.4 / 96,
            // about 9.26 mm.
            EXPECT_NEAR(l.tamano.x.valor(), 35 * 25.4 / 96, ToleranciaMm);
            EXPECT_NEAR(l.tamano.y.valor(), 94 * 25.4 / 96, ToleranciaMm);
        }
    }
    EXPECT_EQ(escudos, 1);
}

TEST_F(HojaDatosGeneralesTest, LosRotulosBilinguesLlevanElEuskeraEnCursiva)
{
    // The record is left as initialized, because the labels do not depend on the data.
    imprimir();
    const auto *eu = grabador.BuscarTexto(0, QStringLiteral("IDENTIFIKAZIO DATUAK"));
    // The Spanish half is a separate text that begins with " / ", drawn after the Basque half.
    const auto *es = grabador.BuscarTexto(0, QStringLiteral(" / DATOS IDENTIFICATIVOS"));
    ASSERT_TRUE(eu && es);
    EXPECT_TRUE(eu->letra.cursiva);
    EXPECT_TRUE(eu->letra.negrita);
    EXPECT_FALSE(es->letra.cursiva);
    EXPECT_TRUE(es->letra.negrita);
    EXPECT_NEAR(eu->a.y.valor(), 44, ToleranciaMm);
    const auto *eu2 = grabador.BuscarTexto(0, QStringLiteral("Aurreko IFZ"));
    const auto *es2 = grabador.BuscarTexto(0, QStringLiteral("/ N.I.F. anterior"));
    ASSERT_TRUE(eu2 && es2);
    EXPECT_TRUE(eu2->letra.cursiva);
    EXPECT_FALSE(eu2->letra.negrita);
    EXPECT_FALSE(es2->letra.cursiva);
    EXPECT_NEAR(eu2->a.x.valor(), 7.1, ToleranciaMm);
}

TEST_F(HojaDatosGeneralesTest, LaPaginaDosSaleSoloConElApartadoDosOTres)
{
    const struct {
        const char *apartado2, *apartado3;
        int documentos;
    } casos[] = {{" ", " ", 1}, {"X", " ", 2}, {"", "X", 2}, {"X", "X", 2}, {"x", "", 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.apartado2) + "|" + c.apartado3);
        grabador.Limpiar();
        gDatosGenerales().DNI = QStringLiteral("12345678Z");
        gDatosGenerales().Apartado2 = QString::fromLatin1(c.apartado2);
        gDatosGenerales().Apartado3 = QString::fromLatin1(c.apartado3);
        imprimir("IT");
        EXPECT_EQ(grabador.Documentos(), c.documentos);
        // Each document, page 2 included, must carry exactly one copy strip.
        for (int d = 0; d < c.documentos; ++d) {
            int tiras = 0;
            for (const auto &l : grabador.Llamadas()) {
                if (l.trabajo == d && l.tipo == Tipo::Imagen && l.imagen == ImagenImpresion::Interesado)
                    ++tiras;
            }
            EXPECT_EQ(tiras, 1) << d;
        }
        if (c.documentos == 2) {
            ASSERT_NE(grabador.BuscarTexto(1, QStringLiteral("HELBIDEAK ETA BESTELAKO DATU TAVRINALAK")), nullptr);
            // Page 2's strip at (0.1, 35.5).
            esperaTexto(2.1, 44.5, "12345678Z", 10, true, 1);
        }
    }
}

} // namespace
