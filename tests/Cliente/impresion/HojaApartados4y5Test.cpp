// The sections 4 and 5 page on the recorder: one language per page chosen by
// the interface language, the identification strip, the section 4 boxes and
// the section 5 answers, field by field.

#include "TextosPrueba.h"

#include "CarpetaTemporal.h"
#include "EstadoPrograma.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cDatosGenerales.h"

#include <filesystem>

namespace {

using Tipo = LlamadaImpresion::Tipo;

// Page 1 is the first document, this page the second (no page 2).
constexpr int Hoja = 1;
// X0 is the left origin in mm. Every expected x in these tests is an offset from it, so a change
// of margin moves all checks together.
constexpr double X0 = 0.1;
// Tira, Ap4 and Ap5 are the tops in mm of the identification strip, section 4 and section 5. The
// case tables give y relative to them; a section 5 row with top 8 has its mark checked at Ap5 + 8
// + 1 = 127.
constexpr double Tira = 4, Ap4 = 25, Ap5 = 118;

// Builds the dot leader appended to a label. The expected texts include the exact dot count, so a
// label and its dots must be drawn as one string for the match to succeed.
QString Puntos(int n)
{
    return QString(n, QLatin1Char('.'));
}

// Each test starts from a copy of the modification database in a temporary folder, with the
// interface language "C" and fixed general data that flags sections 4 and 5. It then drives the
// whole declaration print into the recorder.
class HojaApartados4y5Test : public PruebaImpresion {
protected:
    void SetUp() override
    {
        PruebaImpresion::SetUp();
        // The interface language is stored with the declarations.
        UsarCopiaBDMod(carpeta_.ruta());
        gMDITavrin().setIDI(QStringLiteral("C"));
        // Clears the shared global section objects before filling the general data, so values left
        // by an earlier test cannot reach the page.
        Reiniciar();
        cDatosGenerales &d = gDatosGenerales();
        d.DNI = QStringLiteral("B12345674");
        d.NOMBRE = QStringLiteral("TALLERES GARAY SL");
        d.NumeroArchivo = QStringLiteral("0360000123");
        d.FECHADECLARACION = 20150310;
        // Both section flags are set to "X"; with them the print is expected to produce exactly
        // two documents.
        d.Apartado4 = QStringLiteral("X");
        d.Apartado5 = QStringLiteral("X");
    }
    void TearDown() override
    {
        // Restores the language and clears the globals, because these objects are shared by every
        // test that runs afterwards.
        gMDITavrin().setIDI(QStringLiteral("C"));
        Reiniciar();
        PruebaImpresion::TearDown();
    }
    static void Reiniciar()
    {
        gDatosGenerales().InicializarDatosGenerales();
        gApartado4() = cApartado4{};
        gApartado5() = cApartado5{};
    }

    // Sets the language, clears earlier recorded calls so lookups see only this print, and then
    // prints the declaration. The ASSERT inside this helper returns only from imprimir, so the
    // caller's checks still run after a wrong document count.
    void imprimir(const char *idioma = "C")
    {
        gMDITavrin().setIDI(QString::fromLatin1(idioma));
        grabador.Limpiar();
        Imprimir imp(grabador);
        imp.ImprimirDeclaracion(QStringLiteral("IT"));
        ASSERT_EQ(grabador.Documentos(), 2);
    }

    // Takes offsets from X0 and from a section top, so callers can pass table coordinates
    // unchanged.
    bool marca(double origen, double x, double y) const { return HayMarca(grabador, Hoja, X0 + x, origen + y); }

    // Owns the temporary folder whose path SetUp hands to UsarCopiaBDMod.
    CarpetaTemporal carpeta_;
};

// Checks the same strip for the codes "C" and "E". The values are 10 pt bold at Tira + 5, and the
// captions and field numbers are 8 pt at Tira + 1.5.
TEST_F(HojaApartados4y5Test, LaTiraDeIdentificacionEnCadaIdioma)
{
    for (const char *idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        imprimir(idioma);
        const bool eu = idioma[0] == 'E';
        EsperaTexto(grabador, Hoja, X0 + 2, Tira + 5, QStringLiteral("B12345674"), 10, true);
        EsperaTexto(grabador, Hoja, X0 + 44, Tira + 5, QStringLiteral("TALLERES GARAY SL"), 10, true);
        EsperaTexto(grabador, Hoja, X0 + 155.5, Tira + 5, QStringLiteral("0360000123"), 10, true);
        EsperaTexto(grabador, Hoja, X0 + 10, Tira + 1.5, eu ? QStringLiteral("IFZ") : QStringLiteral("N.I.F."), 8, false);
        EsperaTexto(grabador, Hoja, X0 + 53, Tira + 1.5,
                    eu ? QStringLiteral("Deiturak eta izena, edo sozietatearen izena")
                       : QStringLiteral("Apellidos y Nombre / Razón Social"),
                    8, false);
        EsperaTexto(grabador, Hoja, X0 + 159, Tira + 1.5,
                    eu ? QStringLiteral("Erreferentzia Zk.") : QStringLiteral("Nº Referencia"), 8, false);
        EsperaTexto(grabador, Hoja, X0 + 2, Tira + 1.5, QStringLiteral("1"), 8, true);
        EsperaTexto(grabador, Hoja, X0 + 45, Tira + 1.5, QStringLiteral("2"), 8, true);
        // The frame runs from X0 to X0 + 193 and is 12.5 mm high, with a line width of 6.0. The
        // vertical line at X0 + 153.5 separates the reference column.
        const auto *marco = Rectangulo(grabador, Tipo::Recuadro, X0, Tira, X0 + 193, Tira + 12.5);
        ASSERT_NE(marco, nullptr);
        EXPECT_EQ(marco->anchoLinea, 6.0f);
        EXPECT_NE(Rectangulo(grabador, Tipo::Linea, X0 + 153.5, Tira, X0 + 153.5, Tira + 12.5), nullptr);
        // The page has no header and carries its copy strip.
        EXPECT_EQ(grabador.BuscarTexto(Hoja, QStringLiteral("036")), nullptr);
        // Counts this page's calls that carry the Interesado image; exactly one means the page has
        // a single copy strip.
        int tiras = 0;
        for (const auto &l : grabador.Llamadas()) {
            if (l.trabajo == Hoja && l.imagen == ImagenImpresion::Interesado)
                ++tiras;
        }
        EXPECT_EQ(tiras, 1);
    }
}

// Only the uppercase code "E" gives the Basque page. The lowercase "e" and the empty code both
// fall back to the Spanish labels, and no page mixes the two languages.
TEST_F(HojaApartados4y5Test, UnSoloIdiomaPorHoja)
{
    const struct {
        const char *idioma;
        bool euskera;
    } casos[] = {{"E", true}, {"C", false}, {"e", false}, {"", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.idioma);
        imprimir(c.idioma);
        // Looks for an exact text on this page only.
        const auto hay = [&](const char *texto) {
            return grabador.BuscarTexto(Hoja, QString::fromUtf8(texto)) != nullptr;
        };
        EXPECT_EQ(hay("4.ATALA: ESKAERA BEREZIAK"), c.euskera);
        EXPECT_EQ(hay("APARTADO 4: SOLICITUDES ESPECIFICAS"), !c.euskera);
        EXPECT_EQ(hay("5.ATALA: ZERGA EGOERA ETA AITORPEN-LIKIDAZIOAK"), c.euskera);
        EXPECT_EQ(hay("APARTADO 5: SITUACIÓN TRIBUTARIA Y DECLARACIONES LIQUIDACIONES"), !c.euskera);
        EXPECT_EQ(hay("IFZ"), c.euskera);
        // The customs row and its boxes only on the Basque page.
        EXPECT_EQ(hay("173"), c.euskera);
        // The box spanning X0 + 140 to 144 at Ap4 + 32 follows the same rule as label "173": it
        // exists only on the Basque page.
        EXPECT_EQ(Rectangulo(grabador, Tipo::Recuadro, X0 + 140, Ap4 + 32, X0 + 144, Ap4 + 36) != nullptr, c.euskera);
        // No label of this page is a bilingual pair: nothing is italic.
        for (const auto &l : grabador.Textos(Hoja))
            EXPECT_FALSE(l.letra.cursiva) << l.texto.toStdString();
    }
}

// The register label depends on FECHADECLARACION. Zero and the value just below the boundary keep
// the dashed export-register label, and the boundary value switches to the monthly-refunds label.
// In both languages every variant carries 105 dots at the same point.
TEST_F(HojaApartados4y5Test, ElRegistroDeExportadoresSegunLaFechaDeLaDeclaracion)
{
    const struct {
        const char *idioma;
        int32_t fecha;
        const char *rotulo;
    } casos[] = {
        {"C", 0, "- Alta o Baja en el Registro de Exportadores y otros Operadores Económicos"},
        {"C", 20090100, "- Alta o Baja en el Registro de Exportadores y otros Operadores Económicos"},
        {"C", 20090101, "Alta o baja en el Registro de Devoluciones Mensuales"},
        {"E", 0, "- Sarrera edo irteera esportatzaileen eta bestelako operadore ekonomikoen erregistroan"},
        {"E", 20090100, "- Sarrera edo irteera esportatzaileen eta bestelako operadore ekonomikoen erregistroan"},
        {"E", 20090101, "Alta edo Baja Hileko Itzulketan Erregistroan"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.fecha));
        // The date is written to the global before imprimir, because the print reads it at print
        // time.
        gDatosGenerales().FECHADECLARACION = c.fecha;
        imprimir(c.idioma);
        EsperaTexto(grabador, Hoja, X0 + 3, Ap4 + 9, QString::fromUtf8(c.rotulo) + Puntos(105), 7, false);
    }
}

// Each case gives the language, the offset from X0 and Ap4, the text, its dot count, its size and
// bold. A dot count of 0 adds no leader, as for the headings and the box numbers such as "75".
TEST_F(HojaApartados4y5Test, LosRotulosDelApartadoCuatroConSusPuntos)
{
    const struct {
        const char *idioma;
        double x, y;
        const char *texto;
        int puntos;
        double tamano;
        bool negrita;
    } casos[] = {
        {"C", 3, 13, "ALTA o BAJA en el registro de Operadores Intracomunitarios", 134, 7, false},
        {"C", 23, 20.5, "- Estimación directa simplificada del I.R.P.F", 128, 7, false},
        {"C", 3, 30, "- Régimen especial del criterio de caja ", 159, 7, false},
        {"C", 3, 86, "- Renuncia al régimen de consolidación fiscal ", 201, 7, false},
        {"E", 3, 34,
         "- Aduanak inportazio eragiketetan likidatutako kuotak BEZaren aitorpenetako kuota jasanarazien barruan "
         "sartzea ",
         23, 7, false},
        {"E", 3, 55, "Erregimen berezi erraztua BEZean", 178, 7, false},
        {"E", 3, 82, "- 3/2004 Foru Arauaren II. titulak jasotzen duen zerga araubide berezia aukeratzea", 110, 7,
         false},
        {"C", 3, 5.5, "REGISTROS", 0, 7, true},
        {"E", 3, 79, "SOZIETATE ZERGA", 0, 7, true},
        {"C", 168, 86, "RENUNCIA  287", 0, 7, false},
        {"E", 168, 86, "RENUNCIA  287", 0, 7, false},
        {"E", 140, 82, "AUKERATZEA  285", 0, 7, false},
        {"C", 153, 9, "75", 0, 7, true},
        {"E", 175, 34, "175", 0, 7, true},
        {"C", 181, 64, "84", 0, 7, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        imprimir(c.idioma);
        EsperaTexto(grabador, Hoja, X0 + c.x, Ap4 + c.y, QString::fromUtf8(c.texto) + Puntos(c.puntos), c.tamano,
                    c.negrita);
    }
    // The column headings are underlined.
    imprimir("C");
    const auto revocacion = TextoEnPunto(grabador, Hoja, X0 + 148.5, Ap4 + 17, 7, false);
    ASSERT_TRUE(revocacion);
    EXPECT_EQ(revocacion->texto, QStringLiteral("REVOCACIÓN"));
    EXPECT_TRUE(revocacion->letra.subrayado);
    // The "OPCIÓN  285" label exists but is not underlined, and the Spanish page has no "174".
    EXPECT_FALSE(grabador.BuscarTexto(Hoja, QStringLiteral("OPCIÓN  285"))->letra.subrayado);
    EXPECT_EQ(grabador.BuscarTexto(Hoja, QStringLiteral("174")), nullptr);
}

// For each request and code, the expected point holds an X and all 32 other points stay empty. An
// empty optional expects no mark anywhere; this covers lowercase codes and codes outside a
// request's options, such as "O" for IVAEXPORT.
TEST_F(HojaApartados4y5Test, CadaCodigoDelApartadoCuatroMarcaSuCasilla)
{
    using Solicitud = SolicitudApartado4;
    // Every mark point of section 4.
    const std::pair<double, double> puntos[] = {
        {159, 8},  {187, 8},  {159, 12}, {187, 12}, {141, 20}, {159, 20}, {181, 20}, {141, 29}, {159, 29},
        {181, 29}, {141, 33}, {159, 33}, {181, 33}, {141, 37}, {159, 37}, {181, 37}, {141, 41}, {159, 41},
        {141, 50}, {159, 50}, {181, 50}, {141, 54}, {159, 54}, {181, 54}, {159, 61}, {187, 61}, {159, 65},
        {187, 65}, {159, 81}, {187, 81}, {159, 85}, {187, 85},
    };
    const struct {
        Solicitud solicitud;
        const char *codigo;
        std::optional<std::pair<double, double>> marca;
    } casos[] = {
        {Solicitud::IVAEXPORT, "A", {{159, 8}}},       {Solicitud::IVAEXPORT, "B", {{187, 8}}},
        {Solicitud::IVAEXPORT, "a", {}},               {Solicitud::IVAEXPORT, "O", {}},
        {Solicitud::IVAEXPORTINTRA, "A", {{159, 12}}}, {Solicitud::IVAEXPORTINTRA, "B", {{187, 12}}},
        {Solicitud::IRPFDIRECT, "O", {{141, 20}}},     {Solicitud::IRPFDIRECT, "R", {{159, 20}}},
        {Solicitud::IRPFDIRECT, "E", {{181, 20}}},     {Solicitud::IRPFDIRECT, "o", {}},
        {Solicitud::IVACAJA, "O", {{141, 29}}},        {Solicitud::IVACAJA, "R", {{159, 29}}},
        {Solicitud::IVACAJA, "E", {{181, 29}}},        {Solicitud::IVACUOADU, "O", {}},
        {Solicitud::IVACUOADU, "E", {}},               {Solicitud::Llevanza, "O", {{141, 37}}},
        {Solicitud::Llevanza, "R", {{159, 37}}},       {Solicitud::Llevanza, "E", {{181, 37}}},
        {Solicitud::Expfac, "O", {{141, 41}}},         {Solicitud::Expfac, "R", {{159, 41}}},
        {Solicitud::Expfac, "E", {}},                  {Solicitud::IVAAGRIC, "A", {{141, 50}}},
        {Solicitud::IVAAGRIC, "R", {{159, 50}}},       {Solicitud::IVAAGRIC, "E", {{181, 50}}},
        {Solicitud::IVAAGRIC, "O", {}},                {Solicitud::IVASIMPLIF, "A", {{141, 54}}},
        {Solicitud::IVASIMPLIF, "R", {{159, 54}}},     {Solicitud::IVASIMPLIF, "E", {{181, 54}}},
        {Solicitud::IVABIENES, "O", {{159, 61}}},      {Solicitud::IVABIENES, "R", {{187, 61}}},
        {Solicitud::IVASOCIO, "S", {{159, 65}}},       {Solicitud::IVASOCIO, "N", {{187, 65}}},
        {Solicitud::IVASOCIO, "s", {}},                {Solicitud::SONF, "O", {{159, 81}}},
        {Solicitud::SONF, "R", {{187, 81}}},           {Solicitud::Renreg, "R", {{187, 85}}},
        {Solicitud::Renreg, "O", {}},                  {Solicitud::IRPFOBJET, "O", {}},
        {Solicitud::IVAAGENCIAS, "R", {}},
    };
    for (const char *idioma : {"C", "E"}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(idioma) + " " + std::to_string(int(c.solicitud)) + " " + c.codigo);
            // Section 4 is reset in each case so that a mark from the previous code cannot remain.
            gApartado4() = cApartado4{};
            gApartado4().FijarCodigo(c.solicitud, QString::fromLatin1(c.codigo));
            imprimir(idioma);
            for (const auto &[x, y] : puntos)
                EXPECT_EQ(marca(Ap4, x, y), (c.marca == std::pair{x, y})) << x << ", " << y;
        }
    }
}

// The NIF and the name are held padded: after assignment they report widths 9 and 40, even for the
// blank case. The printed text is that padded value, centred on its cell.
TEST_F(HojaApartados4y5Test, LaEntidadSeCentraTalComoSeGuarda)
{
    const struct {
        const char *socio, *nif, *nombre;
    } casos[] = {
        {"S", "E12345678", "COMUNIDAD DE BIENES ARRATE"},
        {"N", "E12345678", "HERMANOS LASA ETXEBERRIA ETA BESTE BATZUK"},
        {" ", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.socio);
        gApartado4().IVASOCIO = c.socio;
        gApartado4().NIF = c.nif;
        gApartado4().NOMBRE = c.nombre;
        imprimir();
        const QString nif = gApartado4().NIF.texto();
        const QString nombre = gApartado4().NOMBRE.texto();
        ASSERT_EQ(nif.size(), 9);
        ASSERT_EQ(nombre.size(), 40);
        // Centred on the whole width held, trailing blanks included.
        const double xNif = X0 + 27 + 10 - AnchoMm(nif, ArialPrueba(), 8, true, false) / 2;
        const double xNombre = X0 + 77 + 20 - AnchoMm(nombre, ArialPrueba(), 8, true, false) / 2;
        const auto lNif = TextoEnEsquina(grabador, Hoja, xNif, Ap4 + 74);
        const auto lNombre = TextoEnEsquina(grabador, Hoja, xNombre, Ap4 + 74);
        ASSERT_TRUE(lNif && lNombre);
        EXPECT_EQ(lNif->texto, nif);
        EXPECT_EQ(lNombre->texto, nombre);
        EXPECT_TRUE(lNombre->letra.negrita);
        EXPECT_EQ(lNombre->letra.puntos, 8.0f);
    }
}

// In each of the 26 rows, "S" marks the yes column at x 176 and "N" the no column at 187, at the
// row top + 1. Lowercase answers and the blank answer give no mark at all below Ap5.
TEST_F(HojaApartados4y5Test, LasRespuestasDelApartadoCincoMarcanSiONo)
{
    // The tops of the 26 rows on paper.
    const double filas[] = {8,  12, 16, 20, 24, 28, 32,  36,  44,  48,  56,  60,  72,
                            80, 84, 88, 92, 96, 100, 104, 108, 112, 120, 124, 128, 132};
    const struct {
        const char *respuesta;
        bool si, no;
    } casos[] = {{"S", true, false}, {"N", false, true}, {"s", false, false}, {"n", false, false}, {" ", false, false}};
    for (const char *idioma : {"C", "E"}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(idioma) + c.respuesta);
            // Respuestas holds member pointers into section 5, so every answer field receives the
            // same code.
            for (auto r : DatosApartado5::Respuestas)
                gApartado5().*r = c.respuesta;
            imprimir(idioma);
            for (double t : filas) {
                EXPECT_EQ(marca(Ap5, 176, t + 1), c.si) << t;
                EXPECT_EQ(marca(Ap5, 187, t + 1), c.no) << t;
            }
            int marcas = 0;
            for (const auto &l : grabador.Textos(Hoja)) {
                // Counting every X below Ap5 catches marks that fall outside the listed points.
                if (l.texto == QLatin1String("X") && l.a.y.valor() > Ap5)
                    ++marcas;
            }
            EXPECT_EQ(marcas, c.si || c.no ? 26 : 0);
        }
    }
}

// IRPFOBJETIVA and AGENCIASGLOBAL get marking codes, yet only the cash-basis row is marked. For
// each date the page keeps 26 box numbers at X0 + 169 and 52 boxes, two per row.
TEST_F(HojaApartados4y5Test, LasFilasDelApartadoCincoNoDependenDeLaFecha)
{
    gApartado5().IVACAJA = "S";
    gApartado5().IRPFOBJETIVA = "S";
    gApartado5().AGENCIASGLOBAL = "N";
    for (int32_t fecha : {20131231, 20141231, 20150101}) {
        SCOPED_TRACE(fecha);
        gDatosGenerales().FECHADECLARACION = fecha;
        imprimir();
        // Only the cash-basis row (box 172, top 108) is marked.
        EXPECT_TRUE(marca(Ap5, 176, 109));
        int marcas = 0;
        for (const auto &l : grabador.Textos(Hoja)) {
            if (l.texto == QLatin1String("X") && l.a.y.valor() > Ap5)
                ++marcas;
        }
        EXPECT_EQ(marcas, 1);
        EsperaTexto(grabador, Hoja, X0 + 169, Ap5 + 110, QStringLiteral("172"), 7, true);
        EsperaTexto(grabador, Hoja, X0 + 169, Ap5 + 134, QStringLiteral("115"), 7, true);
        int numeros = 0;
        for (const auto &l : grabador.Textos(Hoja)) {
            if (std::abs(l.a.x.valor() - (X0 + 169)) < ToleranciaMm && l.a.y.valor() > Ap5)
                ++numeros;
        }
        EXPECT_EQ(numeros, 26);
        int cajas = 0;
        for (const auto &l : grabador.Llamadas()) {
            // The threshold Ap5 + 5 leaves out the section frame, whose top is at Ap5.
            if (l.trabajo == Hoja && l.tipo == Tipo::Recuadro && l.a.y.valor() > Ap5 + 5)
                ++cajas;
        }
        EXPECT_EQ(cajas, 52);
    }
}

// The same Basque question appears at two rows with different dot counts (109 and 108, 131 and
// 133), so each row's leader is checked separately. The text sits at the row top + 2.
TEST_F(HojaApartados4y5Test, LasPreguntasDelApartadoCincoConSusPuntos)
{
    const struct {
        const char *idioma;
        double x, t;
        const char *texto;
        int puntos;
        bool negrita;
    } casos[] = {
        {"C", 3, 8, "¿Tiene la condición de Gran empresa?", 235, false},
        {"E", 3, 8, "Ba al duzu enpresa handiaren izaerarik?", 212, false},
        {"C", 3, 36, "                      - ¿Es una Entidad Dominante?", 227, false},
        {"C", 3, 72, "¿Está obligado a presentar declaración periódica por el I.V.A. en la Hacienda Foral de Arvendia?",
         125, true},
        {"E", 13, 84,
         "- Sartuta al zaude baliokidetasun errekarguaren txikizkako merkataritzaren erregimen berezian?", 109, false},
        {"E", 13, 120,
         "- Sartuta al zaude baliokidetasun errekarguaren txikizkako merkataritzaren erregimen berezian?", 108, false},
        {"E", 13, 100, "- Sartuta al zaude nekazaritza, abeltzaintza eta arrantzaren erregimen berezian?", 131, false},
        {"E", 13, 124, "- Sartuta al zaude nekazaritza, abeltzaintza eta arrantzaren erregimen berezian?", 133, false},
        {"C", 13, 108, "- ¿Está incluido en el régimen especial del criterio de caja?", 175, false},
        {"E", 13, 132, "- Ekonomia Itunaren Legea aplikagarri al zaizu?", 184, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        imprimir(c.idioma);
        EsperaTexto(grabador, Hoja, X0 + c.x, Ap5 + c.t + 2, QString::fromUtf8(c.texto) + Puntos(c.puntos), 7,
                    c.negrita);
    }
    imprimir("E");
    EsperaTexto(grabador, Hoja, X0 + 8, Ap5 + 118, QStringLiteral("- Ezezkoan, bete itzazu BEZari buruzko ondoko laukiak:"),
                7, false);
    EsperaTexto(grabador, Hoja, X0 + 175, Ap5 + 5, QStringLiteral("BAI"), 8, true);
    const auto *iva = grabador.BuscarTexto(Hoja, QStringLiteral("BALIO ERANTSIAREN GAINEKO ZERGA"));
    ASSERT_NE(iva, nullptr);
    // The heading is centred on X0 + 75, using its 7 pt bold width.
    EXPECT_NEAR(iva->a.x.valor(),
                X0 + 75 - AnchoMm(iva->texto, ArialPrueba(), 7, true, false) / 2, ToleranciaMm);
    EXPECT_NEAR(iva->a.y.valor(), Ap5 + 68, ToleranciaMm);
    EXPECT_TRUE(iva->letra.negrita);
    const auto *marco = Rectangulo(grabador, Tipo::Recuadro, X0, Ap5, X0 + 193, Ap5 + 145);
    ASSERT_NE(marco, nullptr);
    EXPECT_EQ(marco->anchoLinea, 6.0f);
}

} // namespace
