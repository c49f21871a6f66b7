// Page 2 of a filled declaration on the recorder: the four addresses of
// section 2 and the census data of section 3, field by field.

#include "TextosPrueba.h"

#include "cApartado2.h"
#include "cApartado3.h"
#include "cDatosGenerales.h"

#include <array>
#include <tuple>

namespace {

using Tipo = LlamadaImpresion::Tipo;

// Page 2 is the second document; section 2 starts at (0.1, 48.5), its
// blocks 40, 72 and 104 mm lower, and section 3 at (0.1, 184.5).
constexpr int Pagina2 = 1;
// The sheet's left offset, added to every x below.
constexpr double X0 = 0.1;
// Block tops: Soc, Act and Not lie 40, 72 and 104 mm below Fis (48.5 + 40 = 88.5).
constexpr double Fis = 48.5, Soc = 88.5, Act = 120.5, Not = 152.5;
constexpr double Ap3 = 184.5;

// Both strings are far wider than their cells, for the overflow test.
const QString CalleLarga = QStringLiteral("ERREGE KATOLIKOEN ETA BESTE ZENBAIT PERTSONAIA OSPETSUEN ETORBIDE NAGUSIA");
const QString MunicipioLargo = QStringLiteral("VILLAFRANCA DE LOS CABALLEROS DEL CAMPO DE ABAJO Y DE LA SIERRA DE ARRIBA");

// Fills every field of an address, including letter B, stair 2, floor 3, telephone 943123456,
// municipality code 69 and province 20. Callers override single fields to test blanks.
DomicilioApartado2 Domicilio(const char *siglas, const QString &calle, int numero, const char *municipio, int postal)
{
    DomicilioApartado2 d;
    d.SiglasDomicilio = QString::fromLatin1(siglas);
    d.NombreDomicilio = calle;
    d.Numero = numero;
    d.Letra = QStringLiteral("B");
    d.Escalera = QStringLiteral("2");
    d.Piso = QStringLiteral("3");
    d.Mano = QStringLiteral("IZQ");
    d.Telefono = 943123456;
    d.NombreMunicipio = QString::fromUtf8(municipio);
    d.CodigoPostal = postal;
    d.CodigoMunicipio = 69;
    d.NombreProvincia = QStringLiteral("GIPUZKOA");
    d.CodigoProvincia = 20;
    return d;
}

class HojaApartados2y3Test : public PruebaImpresion {
protected:
    // Globals are reset first so nothing from an earlier test leaks in; Apartado2 and Apartado3
    // are marked so page 2 prints.
    void SetUp() override
    {
        PruebaImpresion::SetUp();
        Reiniciar();
        cDatosGenerales &d = gDatosGenerales();
        d.DNI = QStringLiteral("12345678Z");
        d.NOMBRE = QStringLiteral("GARAY ETXEBERRIA, MIREN");
        d.Apartado2 = QStringLiteral("X");
        d.Apartado3 = QStringLiteral("X");

        cApartado2 &a2 = gApartado2();
        // Every field is filled, so each cell of the fiscal rows has a value to find.
        a2.Fis = Domicilio("CL", QStringLiteral("MAYOR"), 12, "DONOSTIA", 20001);
        // Marked as the fiscal address: only its mark prints.
        a2.Soc = Domicilio("PZ", QStringLiteral("BERRIA"), 7, "IRUN", 20300);
        a2.ElMismoSoc = QStringLiteral("X");
        // A lower-case mark is no mark: the block prints.
        a2.Act = Domicilio("", CalleLarga, 0, "", 1001);
        a2.Act.NombreMunicipio = MunicipioLargo;
        a2.Act.Telefono = 0;
        a2.Act.CodigoMunicipio = 0;
        a2.Act.CodigoProvincia = 0;
        a2.ElMismoAct = QStringLiteral("x");
        // An empty street and an empty "same as fiscal" mark test the blank cases; the letter is
        // cleared too.
        a2.Not = Domicilio("AV", QString(), 5, "ZARAUTZ", 20800);
        a2.Not.Letra.clear();
        a2.ElMismoNot = QString();

        cApartado3 &a3 = gApartado3();
        a3.ResidenteArvendia = QStringLiteral("S");
        a3.PorcenDeduccion = 100;
        a3.ListaEpigrafe = QStringLiteral("Comercio al por menor de libros");
        a3.ActivEcon = QStringLiteral("6591");
        a3.setFechaInicio(20150301);
        a3.IdiomaPref = "E";
        a3.MedioPref = "P";
        a3.Correo = "A";
        a3.DirCorreo = QStringLiteral("miren@adibidea.eus");
        a3.Fax = "B";
        a3.numFax = 943000111;
        a3.Fijo = "A";
        a3.numFijo = 943222333;
        a3.Movil = "B";
        a3.numMovil = 600444555;
        a3.Consentimiento = "S";
        // A blank revocation with consent "S" marks only the consent box.
        a3.Revocacion = " ";
        a3.SocPat = QStringLiteral("X");
        a3.ActVenMov = QStringLiteral("X");
        // A close date of 1231 prints as "31/12".
        a3.FechaCierre = 1231;
        a3.DescripcionFormaJuridica = QStringLiteral("Sociedad limitada");
        // Set only to check it never reaches the page.
        a3.Anagrama = QStringLiteral("ANAGRAMA QUE NO SE IMPRIME");
    }
    void TearDown() override
    {
        // Resetting here keeps the filled globals out of later tests.
        Reiniciar();
        PruebaImpresion::TearDown();
    }
    static void Reiniciar()
    {
        gDatosGenerales().InicializarDatosGenerales();
        gApartado2().InicializarApartado2(QStringLiteral("TODOS"));
        gApartado3().InicializarApartado3();
    }

    // A fresh `Imprimir` over the cleared recorder; "AD" must give exactly two documents, page 1
    // and page 2.
    void imprimir()
    {
        grabador.Limpiar();
        Imprimir imp(grabador);
        imp.ImprimirDeclaracion(QStringLiteral("AD"));
        ASSERT_EQ(grabador.Documentos(), 2);
    }

    // Positions are relative to the sheet's left offset. The text is bold, 8 points unless given.
    void espera(double x, double y, const char *texto, double puntos = 8) const
    {
        EsperaTexto(grabador, Pagina2, X0 + x, y, QString::fromUtf8(texto), puntos, true);
    }
    // True when any bold 8-point text starts at that point of page 2.
    bool hayTexto(double x, double y) const { return TextoEnPunto(grabador, Pagina2, X0 + x, y, 8, true).has_value(); }
};

TEST_F(HojaApartados2y3Test, LasDireccionesSalenCeldaPorCelda)
{
    imprimir();
    // Fiscal address: rows at 16 and 24 of its block.
    espera(1, Fis + 16, "CL/ MAYOR");
    espera(80.5, Fis + 16, "12");
    espera(99.5, Fis + 16, "B");
    espera(117, Fis + 16, "2");
    espera(133, Fis + 16, "3");
    espera(147.5, Fis + 16, "IZQ");
    espera(163.5, Fis + 16, "943123456");
    espera(1, Fis + 24, "DONOSTIA");
    espera(83.5, Fis + 24, "20001");
    espera(112, Fis + 24, "69");
    espera(134, Fis + 24, "GIPUZKOA");
    espera(174, Fis + 24, "20");

    // Registered office, same as the fiscal one: the mark and nothing else.
    espera(181, Soc + 5.5, "X");
    // None of the first-row cells of the registered office holds a value.
    for (double x : {1.0, 80.5, 99.5, 117.0, 133.0, 147.5, 163.5})
        EXPECT_FALSE(hayTexto(x, Soc + 16)) << x;
    // The second row of the non-fiscal blocks is at 25 rather than the fiscal 24.
    for (double x : {1.0, 83.5, 112.0, 134.0, 174.0})
        EXPECT_FALSE(hayTexto(x, Soc + 25)) << x;

    // Main activity with "x": printed, second row at 25, zeros blank, no
    // street type, a postal code without its leading zero.
    EXPECT_FALSE(hayTexto(181, Act + 5.5));
    // With no street type, only "/ " is put before the street name.
    espera(1, Act + 16, ("/ " + CalleLarga.toStdString()).c_str());
    EXPECT_FALSE(hayTexto(80.5, Act + 16));
    EXPECT_FALSE(hayTexto(163.5, Act + 16));
    espera(147.5, Act + 16, "IZQ");
    espera(1, Act + 25, MunicipioLargo.toUtf8().constData());
    espera(83.5, Act + 25, "1001");
    EXPECT_FALSE(hayTexto(112, Act + 25));
    EXPECT_FALSE(hayTexto(174, Act + 25));
    espera(134, Act + 25, "GIPUZKOA");

    // Notifications: a street type without a street prints nothing there;
    // an empty letter leaves its cell blank.
    EXPECT_FALSE(hayTexto(181, Not + 5.5));
    EXPECT_FALSE(hayTexto(1, Not + 16));
    EXPECT_FALSE(hayTexto(99.5, Not + 16));
    espera(80.5, Not + 16, "5");
    espera(1, Not + 25, "ZARAUTZ");
    espera(83.5, Not + 25, "20800");
}

// Long names are drawn whole from the first cell, not cut at the next cell's border.
TEST_F(HojaApartados2y3Test, LosNombresLargosPasanSobreLaCeldaSiguiente)
{
    imprimir();
    const auto calle = TextoEnPunto(grabador, Pagina2, X0 + 1, Act + 16, 8, true);
    const auto municipio = TextoEnPunto(grabador, Pagina2, X0 + 1, Act + 25, 8, true);
    ASSERT_TRUE(calle && municipio);
    EXPECT_EQ(calle->texto, QStringLiteral("/ ") + CalleLarga);
    EXPECT_EQ(municipio->texto, MunicipioLargo);
    // Whole, beyond the line of the next cell (78.5 and 81.5).
    EXPECT_GT(1 + AnchoMm(calle->texto, ArialPrueba(), 8, true, false), 78.5 + 10);
    EXPECT_GT(1 + AnchoMm(municipio->texto, ArialPrueba(), 8, true, false), 81.5 + 10);
}

TEST_F(HojaApartados2y3Test, ElApartadoDosDibujaSusCuatroBloques)
{
    imprimir();
    // Frames at width 6; the check boxes of the three later blocks.
    const double marcos[][2] = {{Fis, 34}, {Soc, 29}, {Act, 29}, {Not, 29}};
    for (const auto &m : marcos) {
        const auto *r = Rectangulo(grabador, Tipo::Recuadro, X0, m[0], X0 + 193, m[0] + m[1]);
        ASSERT_NE(r, nullptr) << m[0];
        EXPECT_EQ(r->anchoLinea, 6.0f);
    }
    // Each later block has a 4 mm "same as fiscal" box at x 180.
    for (double b : {Soc, Act, Not})
        EXPECT_NE(Rectangulo(grabador, Tipo::Recuadro, X0 + 180, b + 4, X0 + 184, b + 8), nullptr) << b;
    // Grey code cells.
    EXPECT_NE(Rectangulo(grabador, Tipo::Relleno, X0 + 110.5, Fis + 19, X0 + 131.5, Fis + 26.5), nullptr);
    EXPECT_NE(Rectangulo(grabador, Tipo::Relleno, X0 + 172.5, Soc + 19.5, X0 + 192.5, Soc + 28.5), nullptr);
    EXPECT_NE(Rectangulo(grabador, Tipo::Relleno, X0 + 110.5, Not + 20, X0 + 131.5, Not + 28.5), nullptr);
    // Every line inside at width 2.
    for (const auto &l : grabador.Llamadas()) {
        if (l.trabajo == Pagina2 && l.tipo == Tipo::Linea) {
            EXPECT_EQ(l.anchoLinea, 2.0f);
        }
    }

    // Box numbers: the fiscal ones at 11 and 19.5, the others at 12 and 20.
    const struct {
        double x, y;
        const char *numero;
    } numeros[] = {
        {1, Fis + 11, "29"},    {79, Fis + 11, "30"},   {163, Fis + 11, "35"},  {1, Fis + 19.5, "36"},
        {133, Fis + 19.5, "38"}, {1, Soc + 12, "131"},  {163, Soc + 12, "137"}, {82.5, Soc + 20, "139"},
        {146, Act + 12, "146"}, {133, Act + 20, "150"}, {1, Not + 12, "151"},   {133, Not + 20, "160"},
    };
    // Box numbers are bold 7-point text.
    for (const auto &n : numeros)
        EsperaTexto(grabador, Pagina2, X0 + n.x, n.y, QString::fromLatin1(n.numero), 7, true);

    EsperaTexto(grabador, Pagina2, X0 + 1, Soc + 3.5,
                QStringLiteral("HELBIDE SOZIALA Jarri X, zerga helbidearekin bat etorriz gero"), 8, true);
    EsperaTexto(grabador, Pagina2, X0 + 1, Not + 7.5,
                QStringLiteral("DOMICILIO A EFECTO DE NOTIFICACIONES Marque con una X si conincide con el fiscal"), 8,
                true);
    // A label pair: Basque italic, Spanish upright after it.
    const auto eu = TextoEnPunto(grabador, Pagina2, X0 + 5, Act + 20, 7, false);
    ASSERT_TRUE(eu);
    EXPECT_EQ(eu->texto, QStringLiteral("Udalerria"));
    EXPECT_TRUE(eu->letra.cursiva);
    ASSERT_NE(grabador.BuscarTexto(Pagina2, QStringLiteral("/ Dominio o Dirección de internet")), nullptr);
}

TEST_F(HojaApartados2y3Test, ElApartadoTresLlevaCadaDatoEnSuCasilla)
{
    imprimir();
    // The percentage ends at 187 mm of the sheet.
    const auto porcentaje = grabador.BuscarTexto(Pagina2, QStringLiteral("100 %"));
    ASSERT_NE(porcentaje, nullptr);
    // The percentage is right-aligned: start plus measured width must land on 187 mm.
    EXPECT_NEAR(porcentaje->a.x.valor() + AnchoMm(porcentaje->texto, ArialPrueba(), 8, true, false), 187,
                ToleranciaMm);
    EXPECT_NEAR(porcentaje->a.y.valor(), Ap3 + 9, ToleranciaMm);

    // The activity description is drawn at 6 points.
    espera(2, Ap3 + 23, "Comercio al por menor de libros", 6);
    espera(98, Ap3 + 22.5, "6591");
    espera(133, Ap3 + 22.5, "01/03/2015");
    espera(36, Ap3 + 40.5, "miren@adibidea.eus");
    espera(132, Ap3 + 40.5, "943000111");
    espera(36, Ap3 + 50.5, "943222333");
    espera(132, Ap3 + 50.5, "600444555");
    espera(93.5, Ap3 + 97, "31/12");
    espera(2, Ap3 + 97, "Sociedad limitada", 6);
    // The anagram is never printed, whatever its value.
    EXPECT_EQ(grabador.BuscarTexto(Pagina2, QStringLiteral("ANAGRAMA QUE NO SE IMPRIME")), nullptr);

    // Labels: the box numbers and a question, Basque italic over Spanish.
    EsperaTexto(grabador, Pagina2, X0 + 2, Ap3 + 5.5, QStringLiteral("24"), 7, true);
    EsperaTexto(grabador, Pagina2, X0 + 128, Ap3 + 44.5, QStringLiteral("260"), 7, true);
    EsperaTexto(grabador, Pagina2, X0 + 2, Ap3 + 93, QStringLiteral("49"), 8, true);
    EsperaTexto(grabador, Pagina2, X0 + 9, Ap3 + 8, QStringLiteral("Arvendian al duzu egoitza?"), 8, true, true);
    EsperaTexto(grabador, Pagina2, X0 + 9, Ap3 + 11, QStringLiteral("¿Es residente en T.H. Arvendia?"), 8, true);
    EsperaTexto(grabador, Pagina2, X0 + 6, Ap3 + 30.5, QStringLiteral("Euskara / Euskera"), 7, false);
    EsperaTexto(grabador, Pagina2, X0 + 102, Ap3 + 36.5, QStringLiteral("¿Tiene fax?"), 6, false);
    EsperaTexto(grabador, Pagina2, X0 + 6, Ap3 + 41.5, QStringLiteral("Alta"), 6, false);
    // Three 4 mm check boxes of section 3, given by their top-left corner.
    for (const auto &c : {std::array{11.0, 39.0}, std::array{117.0, 49.0}, std::array{165.0, 70.5}}) {
        EXPECT_NE(Rectangulo(grabador, Tipo::Recuadro, X0 + c[0], Ap3 + c[1], X0 + c[0] + 4, Ap3 + c[1] + 4),
                  nullptr)
            << c[0] << ", " << c[1];
    }
}

// A point not listed for a case must be unmarked, so wrong and lower-case codes mark nothing. In
// the table, "S" and "N" for residence mark (67, 9.5) and (84, 9.5), while "SI" marks neither.
// SocPat exactly "X" marks (121, 78), and any other value, blank or lower case included, marks
// (135, 78).
TEST_F(HojaApartados2y3Test, SoloLosCodigosExactosMarcanSuCasilla)
{
    // Every mark point of section 3.
    const std::pair<double, double> puntos[] = {
        {67, 9.5},   {84, 9.5},   {27.5, 30},  {71.5, 30},  {125.5, 30},  {166.5, 30}, {12, 40.5},
        {22, 40.5},  {108, 40.5}, {118, 40.5}, {12, 50.5},  {22, 50.5},   {108.5, 50.5}, {118.5, 50.5},
        {166, 61},   {166, 72},   {121, 78},   {135, 78},   {155.5, 83.5},
    };
    const struct {
        const char *residente, *idioma, *medio, *correo, *fax, *fijo, *movil, *consentimiento, *revocacion, *socPat,
            *revendedor;
        std::vector<std::pair<double, double>> marcas;
    } casos[] = {
        {"S", "E", "P", "A", "B", "A", "B", "S", " ", "X", "X",
         {{67, 9.5}, {27.5, 30}, {125.5, 30}, {12, 40.5}, {118, 40.5}, {12, 50.5}, {118.5, 50.5}, {166, 61}, {121, 78},
          {155.5, 83.5}}},
        {"N", "C", "E", "B", "A", "B", "A", " ", "S", "", "",
         {{84, 9.5}, {71.5, 30}, {166.5, 30}, {22, 40.5}, {108, 40.5}, {22, 50.5}, {108.5, 50.5}, {166, 72}, {135, 78}}},
        {"s", "e", "p", "a", "b", "a", "b", "s", "s", "x", "x", {{135, 78}}},
        {"", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", {{135, 78}}},
        {"SI", "E", "E", "A", "A", "A", "A", "S", "S", "X", " ",
         {{27.5, 30}, {166.5, 30}, {12, 40.5}, {108, 40.5}, {12, 50.5}, {108.5, 50.5}, {166, 61}, {166, 72}, {121, 78}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.residente) + c.idioma + c.medio + c.correo + c.socPat);
        cApartado3 &a = gApartado3();
        a.ResidenteArvendia = QString::fromLatin1(c.residente);
        a.IdiomaPref = c.idioma;
        a.MedioPref = c.medio;
        a.Correo = c.correo;
        a.Fax = c.fax;
        a.Fijo = c.fijo;
        a.Movil = c.movil;
        a.Consentimiento = c.consentimiento;
        a.Revocacion = c.revocacion;
        a.SocPat = QString::fromLatin1(c.socPat);
        a.ActVenMov = QString::fromLatin1(c.revendedor);
        imprimir();
        for (const auto &[x, y] : puntos) {
            // A mark is expected only at points listed in the case.
            const bool esperada = std::find(c.marcas.begin(), c.marcas.end(), std::pair{x, y}) != c.marcas.end();
            EXPECT_EQ(HayMarca(grabador, Pagina2, X0 + x, Ap3 + y), esperada) << x << ", " << y;
        }
    }
}

// The close date is month then day: 105 prints "05/01" and 1205 prints "05/12". The start date
// prints day-first at offset 0 and year-first at 10000. A zero percentage, zero dates and activity
// "9999999" print nothing, and an impossible date such as 20150230 prints "__/__/____".
TEST_F(HojaApartados2y3Test, CifrasYFechasDelApartadoTres)
{
    const struct {
        int porcentaje;
        int cierre;
        int32_t inicio;
        const char *actividad;
        int desplazamiento;
        const char *textoPorcentaje, *textoCierre, *textoInicio, *textoActividad;
    } casos[] = {
        {5, 105, 20150301, "6591", 0, "5 %", "05/01", "01/03/2015", "6591"},
        {100, 1205, 20150301, "6591", 10000, "100 %", "05/12", "2015/03/01", "6591"},
        {0, 0, 0, "9999999", 0, nullptr, nullptr, nullptr, nullptr},
        {-3, 1231, 20150230, "9999999", 0, nullptr, "31/12", "__/__/____", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.porcentaje);
        FijarDesplazamientoIdioma(c.desplazamiento);
        cApartado3 &a = gApartado3();
        a.PorcenDeduccion = c.porcentaje;
        a.FechaCierre = c.cierre;
        a.setFechaInicio(c.inicio);
        // The fax code "B" from SetUp stays, so this tests a mark with a zero number.
        a.numFax = 0;
        a.ActivEcon = QString::fromLatin1(c.actividad);
        imprimir();
        // Looks at the corner where a right-aligned text would start. With no text expected it
        // uses 187, and the check falls to the scan below.
        const auto porcentaje = TextoEnEsquina(grabador, Pagina2,
                                               187 - (c.textoPorcentaje ? AnchoMm(QString::fromUtf8(c.textoPorcentaje),
                                                                                  ArialPrueba(), 8, true, false)
                                                                        : 0),
                                               Ap3 + 9);
        if (c.textoPorcentaje) {
            ASSERT_TRUE(porcentaje.has_value());
            EXPECT_EQ(porcentaje->texto, QString::fromUtf8(c.textoPorcentaje));
        } else {
            // With no percentage expected, no text on page 2 may end in " %".
            for (const auto &l : grabador.Textos(Pagina2))
                EXPECT_FALSE(l.texto.endsWith(QLatin1String(" %"))) << l.texto.toStdString();
        }
        for (const auto &[x, y, texto] : {std::tuple{93.5, 97.0, c.textoCierre}, std::tuple{133.0, 22.5, c.textoInicio},
                                          std::tuple{98.0, 22.5, c.textoActividad}}) {
            if (texto)
                espera(x, Ap3 + y, texto);
            else
                EXPECT_FALSE(hayTexto(x, Ap3 + y)) << x << ", " << y;
        }
        // The activity's description prints with or without a heading.
        espera(2, Ap3 + 23, "Comercio al por menor de libros", 6);
        // A fax number of 0 with a removal: the mark and no number.
        EXPECT_TRUE(HayMarca(grabador, Pagina2, X0 + 118, Ap3 + 40.5));
        EXPECT_FALSE(hayTexto(132, Ap3 + 40.5));
    }
}

// Apartado2 is blank, but Apartado3 still brings page 2. Section 2 is printed with its titles and
// box numbers but with no marks and no values.
TEST_F(HojaApartados2y3Test, ConSoloElApartadoTresSaleElDosEntero)
{
    gApartado2().InicializarApartado2(QStringLiteral("TODOS"));
    gDatosGenerales().Apartado2 = QStringLiteral(" ");
    imprimir();
    ASSERT_NE(grabador.BuscarTexto(Pagina2, QStringLiteral("ZERGA HELBIDEA")), nullptr);
    EsperaTexto(grabador, Pagina2, X0 + 1, Not + 12, QStringLiteral("151"), 7, true);
    // The blocks' "same as fiscal" boxes stay unmarked.
    for (double b : {Soc, Act, Not})
        EXPECT_FALSE(HayMarca(grabador, Pagina2, X0 + 181, b + 5.5));
    // No value in any cell.
    for (const auto &[b, fila2] : {std::pair{Fis, 24.0}, std::pair{Soc, 25.0}, std::pair{Act, 25.0}, std::pair{Not, 25.0}}) {
        for (double x : {1.0, 80.5, 99.5, 117.0, 133.0, 147.5, 163.5})
            EXPECT_FALSE(hayTexto(x, b + 16)) << x << ", " << b;
        for (double x : {1.0, 83.5, 112.0, 134.0, 174.0})
            EXPECT_FALSE(hayTexto(x, b + fila2)) << x << ", " << b;
    }
}

} // namespace
