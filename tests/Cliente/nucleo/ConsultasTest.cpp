/*
 * Exercises the shared lookup layer: pure rules (tax-id type, annex marking, participant counters,
 * search descriptions), the SQL text each lookup builds in each language, and real queries against
 * copies of the two .mdb databases. Fixture tests copy both databases into a fresh temporary
 * folder in SetUp and point the global program state at the copies, so each test reads and may
 * change its own data. Lookups take the language from global state, so each case sets it with
 * FijarDesplazamientoIdioma right before the call. The last tests check that the common-component
 * library sends its messages, addresses and file requests through the functions given to
 * InstalarComponenteComun.
 */
#include "BaseDatos.h"
#include "CarpetaTemporal.h"
#include "ComponenteComun.h"
#include "Consultas.h"
#include "Error.h"
#include "EstadoPrograma.h"
#include "GrabadorMensajes.h"
#include "Mensajes.h"
#include "Objeto.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using comun::Variant;
using MODGENERAL::Busqueda;

namespace {

// Language offsets passed to FijarDesplazamientoIdioma; FechaTest shows that
// DesplazamientoIdioma() is 10000 when the date language is "E".
constexpr int Castellano = 0;
constexpr int Euskera = 10000;

// Both databases in a folder of the test's own, the real data server.
class Consultas : public ::testing::Test {
protected:
    // Runs once for the whole suite, before any SetUp.
    static void SetUpTestSuite() { comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA); }
    void SetUp() override
    {
        // copy_file fails if the target already exists, which is why the copies go into the
        // CarpetaTemporal member that each fixture instance gets anew.
        std::filesystem::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinLec.mdb", carpeta.archivo("DTavrinLec.mdb"));
        std::filesystem::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", carpeta.archivo("DTavrinMod.mdb"));
        gEstado().RutaTablas = QString::fromStdString(carpeta.ruta().string()) + u'/';
        gEstado().RutaBDLec = QString::fromStdString(carpeta.archivo("DTavrinLec.mdb"));
        gEstado().RutaBDMod = QString::fromStdString(carpeta.archivo("DTavrinMod.mdb"));
    }
    // Puts the Spanish offset back so a test that stops in Basque does not change the statements
    // of the next one.
    void TearDown() override { FijarDesplazamientoIdioma(0); }

    CarpetaTemporal carpeta;
};

// Among these cases the empty text gives 0, "__" gives 2 while a single "_" gives 4, and every
// letter outside the 1 and 3 groups falls into 4.
TEST(ReglasCompartidas, TipoNIF)
{
    const struct {
        const char *texto;
        int16_t tipo;
    } casos[] = {
        {"", 0},
        {"A", 1}, {"B", 1}, {"N", 1}, {"W", 1}, {"U", 1},
        {"E", 3}, {"G", 3}, {"H", 3}, {"J", 3},
        {"__", 2}, {"_", 4}, {"1", 4}, {"0", 4},
        {"X", 4}, {"Y", 4}, {"K", 4}, {"L", 4}, {"M", 4}, {"T", 4},
        {"a", 4}, {"e", 4},   // exact comparison: tax ids are typed in upper case
    };
    // The input is printed in quotes so a failing empty case can still be seen.
    for (const auto &c : casos)
        EXPECT_EQ(MODGENERAL::TipoNIF(QString::fromUtf8(c.texto)), c.tipo) << '"' << c.texto << '"';
}

// MarcarAnexoI only ever sets the mark: here "X" comes for J with tipo "C" and causa 10 or 99, G
// with "C" and 99, and E with "P" or "I"; every other case leaves an empty mark empty, and an "X"
// already present is never cleared.
TEST(ReglasCompartidas, AnexoISoloSeAnade)
{
    const struct {
        const char *dni;
        const char *tipo;
        int16_t causa;
        bool marca;
    } casos[] = {
        {"J12345674", "C", 10, true},
        {"J12345674", "C", 99, true},
        {"G12345674", "C", 99, true},
        {"J12345674", "C", 11, false},
        {"A12345674", "C", 10, false},
        {"J12345674", "M", 10, false},
        {"E12345674", "P", 0, true},
        {"E12345674", "I", 0, true},
        {"E12345674", "M", 0, false},
        {"H12345674", "P", 0, false},
        {"", "C", 10, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.dni) + " " + c.tipo + " " + std::to_string(c.causa));
        QString anexo;
        MODGENERAL::MarcarAnexoI(anexo, QString::fromLatin1(c.dni), QString::fromLatin1(c.tipo), c.causa);
        EXPECT_EQ(anexo, c.marca ? QStringLiteral("X") : QString());
        // A mark already set stays whatever the rule says.
        QString marcado = QStringLiteral("X");
        MODGENERAL::MarcarAnexoI(marcado, QString::fromLatin1(c.dni), QString::fromLatin1(c.tipo), c.causa);
        EXPECT_EQ(marcado, QStringLiteral("X"));
    }
}

TEST(ReglasCompartidas, ContadoresDeParticipesIguales)
{
    // The counters start different; after one increment all three are 3, the first counter plus
    // one and not the largest plus one, which would be 8.
    int16_t declaracion = 2, generales = 0, lista = 7;
    MODGENERAL::IncrementarParticipes({declaracion, generales, lista});
    EXPECT_EQ(declaracion, 3);
    EXPECT_EQ(generales, 3);
    EXPECT_EQ(lista, 3);
    MODGENERAL::DecrementarParticipes({declaracion, generales, lista});
    MODGENERAL::DecrementarParticipes({declaracion, generales, lista});
    MODGENERAL::DecrementarParticipes({declaracion, generales, lista});
    // The fourth decrement starts from 0 and leaves 0, so the counters never go negative.
    MODGENERAL::DecrementarParticipes({declaracion, generales, lista});
    EXPECT_EQ(declaracion, 0);
    EXPECT_EQ(generales, 0);
    EXPECT_EQ(lista, 0);

    // At 32767 the increment throws ErrDesbordamiento before writing anything: declaracion keeps
    // its maximum and lista stays 0.
    declaracion = std::numeric_limits<int16_t>::max();
    try {
        MODGENERAL::IncrementarParticipes({declaracion, generales, lista});
        ADD_FAILURE() << "sin desbordamiento";
    } catch (const comun::Error &e) {
        EXPECT_EQ(e.numero(), comun::ErrDesbordamiento);
    }
    EXPECT_EQ(declaracion, std::numeric_limits<int16_t>::max());
    EXPECT_EQ(lista, 0);
}

// Field 0 gives empty text, 1 and 2 give the DNI and name descriptions, and any other field, 5 or
// -1, gives the unknown-selection text; every non-empty result ends in a space, and the Basque
// texts for known fields start with ". ".
TEST(ReglasCompartidas, DescripcionBusquedaParticipes)
{
    const struct {
        int idioma;
        int16_t campo;
        const char *texto;
    } casos[] = {
        {Castellano, 0, ""},
        {Euskera, 0, ""},
        {Castellano, 1, "DNI >= B12 "},
        {Euskera, 1, ". NA >= B12 "},
        {Castellano, 2, "Nombre empieza por 'B12' "},
        {Euskera, 2, ". Izena 'B12'-kin hasten da "},
        {Castellano, 5, "Selección desconocida: 'B12' "},
        {Euskera, -1, "Hautapen ezezaguna: 'B12' "},
    };
    for (const auto &c : casos) {
        FijarDesplazamientoIdioma(c.idioma);
        EXPECT_EQ(MODGENERAL::DescripcionBusquedaParticipes(c.campo, QStringLiteral("B12")), QString::fromUtf8(c.texto))
            << c.idioma << " " << c.campo;
    }
    // Not a fixture test, so there is no TearDown to put the language back.
    FijarDesplazamientoIdioma(0);
}

TEST(ReglasCompartidas, AvisoDeNIFNoValidoTerminaLaEspera)
{
    // Messages shown while grabador exists are collected in grabador.mensajes.
    GrabadorMensajes grabador;
    std::vector<bool> ocupado;
    MODGENERAL::AvisarNIFNoValido([&](bool o) { ocupado.push_back(o); });
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].numeroTexto, 545);
    EXPECT_EQ(grabador.mensajes[0].numeroTitulo, 158);
    EXPECT_EQ(grabador.mensajes[0].icono, IconoMensaje::Informacion);
    EXPECT_EQ(grabador.mensajes[0].botones, BotonesMensaje::Aceptar);
    // The callback is called exactly once, with false.
    EXPECT_EQ(ocupado, std::vector<bool>{false});
}

// The statement each lookup sends, in each language.
TEST(Sentencias, SegunIdioma)
{
    // Each text lookup uses the value "V" in both languages; the statements differ in the CAS or
    // EUS column, and the Basque CodigoEpigrafe text keeps a double space that the exact
    // comparison requires.
    const struct {
        Busqueda busqueda;
        const char *castellano;
        const char *euskera;
    } casos[] = {
        {Busqueda::CodigoEpigrafe, "select EPICODEPI from TEpigrafes_2000 where EPIDEPCAS='V'",
         "select EPICODEPI  from TEpigrafes_2000 where EPIDEPEUS='V'"},
        {Busqueda::DescripcionEpigrafe, "select EPIDEPCAS from TEpigrafes_2000 where EPICODEPI='V'",
         "select EPIDEPEUS from TEpigrafes_2000 where EPICODEPI='V'"},
        {Busqueda::CodigoFormaJuridica,
         "select CODFORMA from TFormasJuridicas where DESCRIFORMACAS='V' ORDER BY CODFORMA",
         "select CODFORMA from TFormasJuridicas where DESCRIFORMAEUS='V' ORDER BY CODFORMA"},
        {Busqueda::DescripcionSiglas, "select siglas_cas from TSiglas where Siglas_Codigo='V'",
         "select siglas_eus from TSiglas where Siglas_Codigo='V'"},
        {Busqueda::DescActivEcon, "select epidepcas from Tepigrafes_2000 where epicodepi='V'",
         "select epidepeus from Tepigrafes_2000 where epicodepi='V'"},
    };
    for (const auto &c : casos) {
        FijarDesplazamientoIdioma(Castellano);
        EXPECT_EQ(MODGENERAL::SentenciaBusqueda(c.busqueda, QStringLiteral("V")), QString::fromLatin1(c.castellano));
        FijarDesplazamientoIdioma(Euskera);
        EXPECT_EQ(MODGENERAL::SentenciaBusqueda(c.busqueda, QStringLiteral("V")), QString::fromLatin1(c.euskera));
    }
    // Numeric lookups write the number unquoted, a negative one as it is.
    const struct {
        Busqueda busqueda;
        int idioma;
        int32_t numero;
        const char *sentencia;
    } numericas[] = {
        {Busqueda::NombreProvincia, Castellano, 20, "select T07_PRO_CAS from TProvincias where T07_PRO_ID=20"},
        {Busqueda::NombreProvincia, Euskera, 1, "select T07_PRO_EUS from TProvincias where T07_PRO_ID=1"},
        {Busqueda::DescFormaJuridica, Castellano, 90, "select descriformacas from TFormasJuridicas where codforma=90"},
        {Busqueda::DescFormaJuridica, Euskera, -5, "select descriformaeus from TFormasJuridicas where codforma=-5"},
    };
    for (const auto &c : numericas) {
        FijarDesplazamientoIdioma(c.idioma);
        EXPECT_EQ(MODGENERAL::SentenciaBusqueda(c.busqueda, c.numero), QString::fromLatin1(c.sentencia));
    }
    // Spanish again, because the apostrophe case expects the CAS column.
    FijarDesplazamientoIdioma(0);
    // An apostrophe in a value stays inside the text.
    EXPECT_EQ(MODGENERAL::SentenciaBusqueda(Busqueda::DescripcionSiglas, QStringLiteral("D'A")),
              QStringLiteral("select siglas_cas from TSiglas where Siglas_Codigo='D''A'"));
}

// Real lookups on the copied database: a text that matches nothing gives a fallback code,
// "9999999" for epigraphs and "90" for legal forms, while descriptions, provinces, siglas and
// activities give empty text; a Spanish text looked up in Basque finds nothing, and an apostrophe
// in a value is escaped rather than breaking the statement.
TEST_F(Consultas, ValoresYNoEncontradosEnLaBaseDeConsulta)
{
    const struct {
        const char *nombre;
        int idioma;
        std::function<QString()> consulta;
        const char *esperado;
    } casos[] = {
        {"codigo epigrafe", Castellano, [] { return MODGENERAL::ObtenerCodigoEpigrafe("EXPLOTACIÓN DE GANADO PORCINO"); }, "1013100"},
        {"codigo epigrafe", Euskera, [] { return MODGENERAL::ObtenerCodigoEpigrafe("TXERRI-HAZKUNTZAREN USTIAPENA"); }, "1013100"},
        {"codigo epigrafe", Castellano, [] { return MODGENERAL::ObtenerCodigoEpigrafe("NINGUNA ASÍ"); }, "9999999"},
        {"codigo epigrafe", Euskera, [] { return MODGENERAL::ObtenerCodigoEpigrafe("EXPLOTACIÓN DE GANADO PORCINO"); }, "9999999"},
        {"codigo epigrafe", Castellano, [] { return MODGENERAL::ObtenerCodigoEpigrafe("D'ONOFRIO"); }, "9999999"},
        {"descripcion epigrafe", Castellano, [] { return MODGENERAL::ObtenerDescripcionEpigrafe("1011100"); }, "EXPLOTACIÓN DE GANADO BOVINO DE LECHE"},
        {"descripcion epigrafe", Euskera, [] { return MODGENERAL::ObtenerDescripcionEpigrafe("1011100"); }, "ESNE-BEHIEN ABELTZAINTZA USTIAPENA"},
        {"descripcion epigrafe", Castellano, [] { return MODGENERAL::ObtenerDescripcionEpigrafe("0000000"); }, ""},
        {"codigo forma", Castellano, [] { return MODGENERAL::ObtenerCodigoFormaJuridica("SOCIEDAD ANÓNIMA - A"); }, "1"},
        {"codigo forma", Euskera, [] { return MODGENERAL::ObtenerCodigoFormaJuridica("SOZIETATE ANONIMOA - A"); }, "1"},
        {"codigo forma", Castellano, [] { return MODGENERAL::ObtenerCodigoFormaJuridica("NINGUNA"); }, "90"},
        {"codigo forma", Euskera, [] { return MODGENERAL::ObtenerCodigoFormaJuridica("L'EMPRESA"); }, "90"},
        {"provincia", Castellano, [] { return MODGENERAL::ObtenerNombreProvincia(20); }, "ARVENDIA"},
        {"provincia", Euskera, [] { return MODGENERAL::ObtenerNombreProvincia(1); }, "ARABA"},
        {"provincia", Castellano, [] { return MODGENERAL::ObtenerNombreProvincia(1); }, "ÁLAVA"},
        {"provincia", Castellano, [] { return MODGENERAL::ObtenerNombreProvincia(0); }, ""},
        {"siglas", Castellano, [] { return MODGENERAL::ObtenerDescripcionSiglas("CL"); }, "CALLE"},
        {"siglas", Euskera, [] { return MODGENERAL::ObtenerDescripcionSiglas("CL"); }, "KALEA"},
        {"siglas", Euskera, [] { return MODGENERAL::ObtenerDescripcionSiglas("Q'"); }, ""},
        {"actividad", Castellano, [] { return MODGENERAL::ObtenerDescActivEcon("9999999"); }, "SIN ACTIVIDAD"},
        {"actividad", Euskera, [] { return MODGENERAL::ObtenerDescActivEcon("9999999"); }, "JARDUERARIK GABEAK"},
        {"actividad", Euskera, [] { return MODGENERAL::ObtenerDescActivEcon("123"); }, ""},
        {"forma", Castellano, [] { return MODGENERAL::ObtenerDescFormaJuridica(90); }, "OTRAS"},
        {"forma", Euskera, [] { return MODGENERAL::ObtenerDescFormaJuridica(90); }, "BESTEAK"},
        {"forma", Castellano, [] { return MODGENERAL::ObtenerDescFormaJuridica(4); }, ""},
    };
    // The language is set before the lambda runs because the statement is built during the call.
    for (const auto &c : casos) {
        FijarDesplazamientoIdioma(c.idioma);
        EXPECT_EQ(c.consulta(), QString::fromUtf8(c.esperado)) << c.nombre << " " << c.idioma;
    }
}

// The caller's statement, the shape of each result.
TEST_F(Consultas, FormaDeLosResultados)
{
    // The first index is the column and the second the row, both zero-based, with superior giving
    // the last index: two columns of two rows give 1 and 1, and (1,1) is the name of province 20.
    Variant lista;
    MODGENERAL::CargarResultado(
        QStringLiteral("select T07_PRO_ID, T07_PRO_CAS from TProvincias where T07_PRO_ID in (1, 20) order by 1"), lista);
    ASSERT_EQ(lista.dimensiones(), 2);
    EXPECT_EQ(lista.superior(1), 1);
    EXPECT_EQ(lista.superior(2), 1);
    EXPECT_EQ(lista(0, 0).aTexto(), "c1");
    EXPECT_EQ(lista(1, 1).aTexto(), "ARVENDIA");
    // No row: one row of empty values.
    MODGENERAL::CargarResultado(QStringLiteral("select SIGLAS_CODIGO, SIGLAS_CAS from TSiglas where SIGLAS_CAS LIKE 'ZZZ%'"), lista);
    EXPECT_EQ(lista.superior(2), 0);
    EXPECT_TRUE(lista(0, 0).esVacio());

    // A single value: unchanged when there is no row.
    Variant municipio("sin cambio");
    MODGENERAL::CargarMunicipio(QStringLiteral("select T08_NOMMUN from TMunicipios where T08_CODMUN=2"), municipio);
    EXPECT_EQ(municipio.aTexto(), "HARITZALDE");
    MODGENERAL::CargarMunicipio(QStringLiteral("select T08_NOMMUN from TMunicipios where T08_CODMUN=0"), municipio);
    EXPECT_EQ(municipio.aTexto(), "HARITZALDE");
    Variant causa("sin cambio");
    MODGENERAL::ObtenerCausaCese(QStringLiteral("select CAUSACAS from TCausasCese where CODCAUSA='00'"), causa);
    EXPECT_EQ(causa.aTexto(), "sin cambio");

    // One column of every row; one empty element without rows.
    Variant columna;
    // One-column helpers give a one-dimensional array of every row; codes up to 10 give two rows,
    // so superior is 1 and element 1 is the second row.
    MODGENERAL::ObtenerMotivoCambio(QStringLiteral("select MOTIVOCAS from TMotivoCambio where CODIGO <= 10 order by CODIGO"), columna);
    ASSERT_EQ(columna.dimensiones(), 1);
    EXPECT_EQ(columna.superior(), 1);
    EXPECT_EQ(columna(1).aTexto(), "10-Errores anteriores");
    MODGENERAL::ObtenerEpigrafe(QStringLiteral("select EPIDEPCAS from TEpigrafes_2000 where EPICODEPI LIKE '8%'"), columna);
    EXPECT_EQ(columna.superior(), 0);
    EXPECT_TRUE(columna(0).esVacio());
    // The caller's statement chooses the Basque column, whatever the current language offset.
    MODGENERAL::ObtenerDescriCese(QStringLiteral("select CAUSAEUS from TCausasCese where CODCAUSA='11'"), columna);
    EXPECT_EQ(columna(0).aTexto(), "HERIOTZA");

    // Three columns of every row.
    Variant formas;
    // Three columns by two rows: superior(1) is 2, superior(2) is 1, and (2,1) is the description
    // of code 90.
    MODGENERAL::ObtenerFormaJuridica(
        QStringLiteral("select CODFORMA, LETDNI, DESCRIFORMACAS from TFormasJuridicas where CODFORMA in (1, 90) order by CODFORMA"), formas);
    ASSERT_EQ(formas.dimensiones(), 2);
    EXPECT_EQ(formas.superior(1), 2);
    EXPECT_EQ(formas.superior(2), 1);
    EXPECT_EQ(formas(2, 1).aTexto(), "OTRAS");
}

TEST_F(Consultas, MotivosDeCambioEnElIdiomaDelUsuario)
{
    struct Caso {
        int idioma;
        const char *primero;
        const char *tercero;
    };
    const Caso casos[] = {
        {0, "00-No hay cambios", "20-Cambio de razón social o nombre"},
        {10000, "00-Ez dago aldaketarik", "20-Sozietatearen izena edo izena aldatzea"},
    };
    for (const Caso &c : casos) {
        FijarDesplazamientoIdioma(c.idioma);
        // MotivosCambio builds the list in the current language; element 2 is the third entry.
        const Variant motivos = MODGENERAL::MotivosCambio();
        ASSERT_EQ(motivos.dimensiones(), 1);
        EXPECT_EQ(motivos(0).aTexto(), c.primero);
        EXPECT_EQ(motivos(2).aTexto(), c.tercero);
    }
}

// A pick list is kept per lookup database file and language: each step
// reads the cessation causes after its change and sees the rows of the file
// and language then in force.
TEST_F(Consultas, ListaLeidaSigueAlArchivoYAlIdioma)
{
    // Writes texto into one column of the row with code '10', then moves the file's modification
    // time segundos past now.
    const auto cambiarPrimera = [](const std::string &ruta, const char *columna, const char *texto, int segundos) {
        {
            // The inner scope closes the database before the file is opened again to change its
            // time.
            comun::BaseDatos base = comun::BaseDatos::abrir(ruta);
            base.ejecutar(std::string("UPDATE TCausasCese SET ") + columna + " = ? WHERE CODCAUSA = '10'",
                          {Variant(std::string(texto))});
        }
        // Changed a moment later than it was read, as a file replaced while
        // the program runs is.
        QFile archivo(QString::fromStdString(ruta));
        ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(archivo.setFileTime(QDateTime::currentDateTime().addSecs(segundos), QFileDevice::FileModificationTime));
    };
    // A second lookup file whose code-10 Spanish text is "BAJA", read only in the last step.
    const std::string otra = carpeta.archivo("OtraLec.mdb");
    std::filesystem::copy_file(carpeta.archivo("DTavrinLec.mdb"), otra);
    cambiarPrimera(otra, "CAUSACAS", "BAJA", 0);
    struct Paso {
        const char *que;
        std::function<void()> cambio;
        int idioma;
        const char *primera;
        const char *ultima;
    };
    // Steps run in order and build on one another: switching languages and back gives each
    // language's rows; a later modification time (+5, then +10) makes the next read see the
    // change; the Basque read after the Spanish change still shows the untouched Basque column;
    // pointing RutaBDLec at another file gives that file's rows. Every read has ten entries.
    const Paso pasos[] = {
        {"first read", [] {}, Castellano, "CESE DE ACTIVIDAD", "CESIÓN GLOBAL"},
        {"Basque", [] {}, Euskera, "JARDUERA UZTEA", "LAGAPEN OROKORRA"},
        {"Spanish again", [] {}, Castellano, "CESE DE ACTIVIDAD", "CESIÓN GLOBAL"},
        {"file changed", [&] { cambiarPrimera(carpeta.archivo("DTavrinLec.mdb"), "CAUSACAS", "CESE TOTAL", 5); },
         Castellano, "CESE TOTAL", "CESIÓN GLOBAL"},
        {"Basque of the changed file", [] {}, Euskera, "JARDUERA UZTEA", "LAGAPEN OROKORRA"},
        {"changed again", [&] { cambiarPrimera(carpeta.archivo("DTavrinLec.mdb"), "CAUSAEUS", "UZTEA", 10); },
         Euskera, "UZTEA", "LAGAPEN OROKORRA"},
        {"another file", [&] { gEstado().RutaBDLec = QString::fromStdString(otra); }, Castellano,
         "BAJA", "CESIÓN GLOBAL"},
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.que);
        p.cambio();
        FijarDesplazamientoIdioma(p.idioma);
        const Variant &causas = MODGENERAL::ListaLeida(MODGENERAL::Lista::CausasCese);
        ASSERT_EQ(causas.dimensiones(), 1);
        ASSERT_EQ(causas.superior(), 9);
        EXPECT_EQ(causas(0).aTexto(), p.primera);
        EXPECT_EQ(causas(9).aTexto(), p.ultima);
    }
}

// Errors reach the caller as comun::Error, both for an unknown table and for a missing database
// file behind a built-in lookup.
TEST_F(Consultas, UnErrorDeLaBaseLlegaAlQueLlama)
{
    Variant r;
    EXPECT_THROW(MODGENERAL::CargarResultado(QStringLiteral("select nada from TablaQueNoEsta"), r), comun::Error);
    gEstado().RutaBDLec = QString::fromStdString(carpeta.archivo("NoEsta.mdb"));
    EXPECT_THROW(MODGENERAL::ObtenerNombreProvincia(20), comun::Error);
}

TEST(ComponenteComun, FiltroDelDialogo)
{
    // A description that already lists *.mdb twice comes out with it once; several
    // "description|pattern" pairs become "description (pattern)" joined by ";;".
    EXPECT_EQ(FiltroDialogo(QStringLiteral("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb")), QStringLiteral("archivos mdb (*.mdb)"));
    EXPECT_EQ(FiltroDialogo(QStringLiteral("Bases|*.mdb|Todos|*.*")), QStringLiteral("Bases (*.mdb);;Todos (*.*)"));
}

// The library's messages reach the message service, its addresses and file
// requests the functions the window layer installs.
TEST(ComponenteComun, LaBibliotecaHablaPorElPrograma)
{
    // Not in the Consultas suite, so the program folder is set here.
    comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
    GrabadorMensajes grabador;
    QStringList abiertas;
    QStringList pedidos;
    // The first function receives an address to open and reports success; the second receives the
    // save flag, the suggested path and the filter, and returns the chosen path, empty meaning
    // cancelled.
    ASSERT_TRUE(InstalarComponenteComun(
        {[&](const QString &d) {
             abiertas.append(d);
             return true;
         },
         [&](bool guardar, const QString &sugerido, const QString &filtro) {
             pedidos.append(QString::number(guardar) + u' ' + sugerido + u' ' + filtro);
             return QString();   // cancelled
         }}));
    auto misc = comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");
    // Idioma 10000 makes the library answer in Basque, which the expected title checks.
    misc->asignar("Idioma", Variant(int16_t(10000)));
    misc->llamar("AccesoAyuOnline", {});
    misc->llamar("MostrarOnlineInfo", {});
    // The two calls open exactly one address and show exactly one message, whose text contains
    // that address.
    EXPECT_EQ(abiertas.size(), 1);
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].titulo, QStringLiteral("Lineako laguntza"));
    EXPECT_TRUE(grabador.mensajes[0].texto.contains(abiertas.value(0)));

    auto copia = comun::CrearObjeto("QuelvarComunLib.cSaveAsRestore");
    copia->asignar("RutaOrigen", Variant("/nada/backups/"));
    copia->asignar("ArchivoOrigen", Variant("DTavrinMod_bak.mdb"));
    copia->asignar("Filtro", Variant("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb"));
    // CrearRestore gives false on a cancelled dialog; the request shows the save flag 0, folder
    // and file joined, and the filter converted as FiltroDialogo does.
    EXPECT_FALSE(copia->llamar("CrearRestore", {}).aBooleano());
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("0 /nada/backups/DTavrinMod_bak.mdb archivos mdb (*.mdb)")});
    EXPECT_EQ(grabador.mensajes.size(), 1u);   // a cancelled dialog says nothing more
    // Installs empty functions so no later code calls lambdas that capture this test's locals.
    InstalarComponenteComun({});
}

} // namespace
