// The general service as the program reaches it: created by name from the
// built library, one fresh object per call, on copies of the real lookup and
// declarations databases.
#include "ErrorPrueba.h"
#include "BaseDatos.h"
#include "Objeto.h"

#include "CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using comun::BaseDatos;
using comun::Error;
using comun::Variant;

namespace {

// Returns the elements of a one-dimensional array as texts, from its lower bound to its upper
// bound inclusive, so a result can be compared with a plain vector whatever its bounds are; bounds
// 0..2 give three texts.
std::vector<std::string> textos(const Variant &arreglo)
{
    std::vector<std::string> r;
    for (int i = arreglo.inferior(); i <= arreglo.superior(); ++i)
        r.push_back(arreglo(i).aTexto());
    return r;
}

// Google Test builds a new fixture object for each test, so each test has its own carpeta and its
// own copies of both databases, and writes made in one test never reach another test or the files
// in the tables folder.
class GeneralTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    // Members are initialised in declaration order, so carpeta exists before these paths are taken
    // from it; the files themselves exist only after SetUp copies them.
    std::string lec = carpeta.archivo("DTavrinLec.mdb");
    std::string mod = carpeta.archivo("DTavrinMod.mdb");

    // Runs once before any test of the suite, and so before the first CrearObjeto, so that
    // creating an object by name can use the program folder.
    static void SetUpTestSuite() { comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA); }

    void SetUp() override
    {
        // copy_file with default options raises an error if the target already exists, so a failed
        // copy stops the test before any call is made.
        std::filesystem::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinLec.mdb", lec);
        std::filesystem::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", mod);
    }

    // One call as the program makes it: a fresh object, one path property
    // set, one member called by name with the caller's variables.
    static Variant llamar(const char *propiedad, const std::string &ruta, const char *miembro,
                          std::vector<Variant *> argumentos = {})
    {
        // Making a new object for every call means no property or state carries over from an
        // earlier call; the object is released when o goes out of scope.
        auto o = comun::CrearObjeto("SvrDTavrin.cGeneral");
        o->asignar(propiedad, Variant(ruta));
        // Arguments are pointers to the caller's variables, so a member can write back into them
        // as it would into by-reference parameters.
        return o->llamar(miembro, std::move(argumentos));
    }

    // A look-up member on the lookup database; buffer is the caller's
    // result variable, and is returned as the member left it.
    Variant busqueda(const char *miembro, const std::string &sql, Variant buffer = {}) const
    {
        // The statement is also passed as a variable, so the check after the call can see whether
        // the member wrote to it.
        Variant s(sql);
        // The lookup copy is always set as mdbnameread. The address of the local buffer is passed,
        // so whatever the member writes there is what gets returned.
        llamar("mdbnameread", lec, miembro, {&s, &buffer});
        // A non-fatal check, so the caller's own expectation on the returned buffer still runs.
        EXPECT_EQ(s, Variant(sql)) << miembro << " changed the statement";
        return buffer;
    }

    // For members that take no arguments and give their result as the return value.
    Variant fijo(const char *propiedad, const std::string &ruta, const char *miembro) const
    {
        return llamar(propiedad, ruta, miembro);
    }

    void ejecutarEn(const std::string &ruta, const std::string &sql) const
    {
        // Opens the copy directly, without the service, to put the database into the state that
        // the next call should see.
        BaseDatos bd = BaseDatos::abrir(ruta);
        bd.ejecutarScript(sql);
    }
};

// ---- Look-ups that give one text ---------------------------------------------

TEST_F(GeneralTest, BusquedasDeTextoDanElPrimerValorOSuValorSinFila)
{
    // previo is the starting value of the buffer; a case that expects previo shows that the member
    // left the variable as it was.
    const Variant previo("previo");
    struct Caso {
        const char *miembro;
        std::string sql;
        Variant esperado;
    };
    // When no row matches, results differ by member: some give a fixed code such as "9999999",
    // "99" or "90", some leave previo, and one description gives an empty text.
    const Caso casos[] = {
        // The statements the program sends, found and not found.
        {"ObtenerCodigoEpigrafe", "select EPICODEPI from TEpigrafes_2000 where EPIDEPCAS='ENSEÑANZA REGLADA'", "1931100"},
        {"ObtenerCodigoEpigrafe", "select EPICODEPI  from TEpigrafes_2000 where EPIDEPEUS='JARDUERARIK GABEAK'",
         "9999999"},
        {"ObtenerCodigoEpigrafe", "select EPICODEPI from TEpigrafes_2000 where EPIDEPCAS='NINGUNA'", "9999999"},
        {"ObtenerDescripcionEpigrafe", "select EPIDEPCAS from TEpigrafes_2000 where EPICODEPI='2035100'",
         "DISEÑADOR GRÁFICO"},
        {"ObtenerDescripcionEpigrafe", "select EPIDEPEUS from TEpigrafes_2000 where EPICODEPI='0000000'", ""},
        {"ObtenerCodigoCausa", "select CODCAUSA from TCausasCese where CAUSACAS='FALLECIMIENTO'", "11"},
        {"ObtenerCodigoCausa", "select CODCAUSA  from TCausasCese where CAUSAEUS='BESTE BAT'", "99"},
        {"ObtenerCodigoFormaJuridica",
         "select CODFORMA from TFormasJuridicas where DESCRIFORMACAS='SOCIEDAD COOPERATIVA - F' ORDER BY CODFORMA", "18"},
        {"ObtenerCodigoFormaJuridica",
         "select CODFORMA from TFormasJuridicas where DESCRIFORMAEUS='BESTE BAT' ORDER BY CODFORMA", "90"},
        {"ObtenerDescripcionSiglas", "select siglas_cas from TSiglas where Siglas_Codigo='CL'", "CALLE"},
        {"ObtenerDescripcionSiglas", "select siglas_eus from TSiglas where Siglas_Codigo='XX'", previo},
        {"ObtenerNombreProvincia", "select T07_PRO_CAS from TProvincias where T07_PRO_ID=20", "ARVENDIA"},
        {"ObtenerNombreProvincia", "select T07_PRO_EUS from TProvincias where T07_PRO_ID=15", "KORUÑA"},
        {"ObtenerNombreProvincia", "select T07_PRO_CAS from TProvincias where T07_PRO_ID=99", previo},
        {"ObtenerDescActivEcon", "select epidepcas from Tepigrafes_2000 where epicodepi='9999999'", "SIN ACTIVIDAD"},
        {"ObtenerDescActivEcon", "select epidepeus from Tepigrafes_2000 where epicodepi='1'", previo},
        {"ObtenerDescFormaJuridica", "select descriformacas from TFormasJuridicas where codforma=90", "OTRAS"},
        {"ObtenerDescFormaJuridica", "select descriformaeus from TFormasJuridicas where codforma=4", previo},
        // Only the first row counts, and the text keeps its spaces.
        {"ObtenerDescripcionSiglas", "select siglas_cas from TSiglas order by Siglas_Codigo", "ALAMEDA"},
        {"ObtenerNombreProvincia", "select '  ARVENDIA '", "  ARVENDIA "},
    };
    for (const auto &c : casos)
        EXPECT_EQ(busqueda(c.miembro, c.sql, previo), c.esperado) << c.miembro << ": " << c.sql;

    // A member that finds nothing leaves the caller's variable of any kind
    // as it was; a Null found where a text is due is error 94.
    EXPECT_EQ(busqueda("ObtenerDescFormaJuridica", "select 'x' where 0", Variant()), Variant());
    // numeroError runs the lambda and gives the number of the error it raised; here the buffer
    // starts Empty.
    EXPECT_EQ(numeroError([&] { busqueda("ObtenerCodigoEpigrafe", "select NULL"); }), comun::ErrUsoNulo);
}

// ---- Look-ups that give a value or an array ------------------------------------

TEST_F(GeneralTest, PrimerValorComoVieneOSinCambiar)
{
    struct Caso {
        const char *miembro;
        std::string sql;
        Variant esperado;
    };
    // A 16-bit integer as previo shows that an unchanged buffer also keeps its kind, not just its
    // value.
    const Variant previo(int16_t(5));
    // A numeric column comes back as a 32-bit integer rather than text, and a Null that is found
    // comes back as Null instead of raising an error.
    const Caso casos[] = {
        {"CargarMunicipio", "Select T08_NOMMUN From TMunicipios where T08_CODMUN=1", "ZUBIARTE"},
        {"CargarMunicipio", "Select T08_NOMMUN From TMunicipios where T08_CODMUN=998", previo},
        {"CargarMunicipio", "Select T08_CODMUN From TMunicipios order by T08_CODMUN", Variant(int32_t(1))},
        {"ObtenerCausaCese", "Select CAUSACAS From TCausasCese WHERE  CODCAUSA='10'", "CESE DE ACTIVIDAD"},
        {"ObtenerCausaCese", "Select CAUSAEUS From TCausasCese WHERE  CODCAUSA='99'", previo},
        {"ObtenerCausaCese", "select NULL", comun::Nulo},
    };
    for (const auto &c : casos)
        EXPECT_EQ(busqueda(c.miembro, c.sql, previo), c.esperado) << c.miembro << ": " << c.sql;
}

TEST_F(GeneralTest, ListasDeUnaColumnaEnElOrdenDeLaConsulta)
{
    struct Caso {
        const char *miembro;
        std::string sql;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"ObtenerEpigrafe",
         "Select EPIDEPCAS From TEpigrafes_2000 WHERE (EPICODEPI='9999999') ORDER BY EPIDEPCAS,EPICODEPI",
         {"SIN ACTIVIDAD"}},
        {"ObtenerEpigrafe",
         "Select EPIDEPEUS From TEpigrafes_2000 WHERE (EPICODEPI='9999999') ORDER BY EPIDEPEUS,EPICODEPI",
         {"JARDUERARIK GABEAK"}},
        {"ObtenerEpigrafe", "Select EPIDEPCAS From TEpigrafes_2000 WHERE EPIDEPCAS LIKE 'ense%' ORDER BY EPIDEPCAS",
         {"ENSEÑANZA DE INFORMÁTICA", "ENSEÑANZA DEPORTIVA", "ENSEÑANZA REGLADA"}},
        {"ObtenerMotivoCambio", "Select MOTIVOCAS From TMotivoCambio ORDER BY CODIGO",
         {"00-No hay cambios", "10-Errores anteriores", "20-Cambio de razón social o nombre",
          "30-Transformación de CIF y forma jurídica", "31-Transformación de forma jurídica sin cambio de CIF"}},
        {"ObtenerDescriCese", "Select CAUSACAS From TCausasCese",
         {"CESE DE ACTIVIDAD", "FALLECIMIENTO", "CESE SIN EXTINCIÓN", "TRASLADO DOM. FISCAL", "DISOLUCIÓN ENTIDAD",
          "FUSIÓN", "ESCISIÓN", "ABSORCIÓN", "APORTACIÓN DE RAMA", "CESIÓN GLOBAL"}},
    };
    for (const auto &c : casos) {
        // The buffer starts as a ten-element array. The exact vector comparison shows that the
        // result is resized to the rows found.
        const Variant r = busqueda(c.miembro, c.sql, Variant::arreglo(0, 9));
        ASSERT_EQ(r.dimensiones(), 1) << c.sql;
        EXPECT_EQ(r.inferior(), 0);
        EXPECT_EQ(textos(r), c.esperado) << c.sql;
    }

    // The heading pick list: every heading but the one for no activity.
    const Variant todos = busqueda(
        "ObtenerEpigrafe",
        "Select EPIDEPCAS From TEpigrafes_2000 WHERE NOT(EPICODEPI='9999999') ORDER BY EPIDEPCAS,EPICODEPI");
    // The count is read straight from the copy, so the expected length does not rest on a fixed
    // figure; one is taken off for the excluded heading.
    const int cuenta =
        BaseDatos::abrir(lec).consultar("select count(*) from TEpigrafes_2000").campo(0).aLargo();
    EXPECT_EQ(todos.limites().cuenta(), cuenta - 1);
    // Each neighbouring pair is compared without regard to case. Strictly below zero means the
    // list is ascending and also that no two headings have the same text.
    for (int i = 1; i <= todos.superior(); ++i)
        EXPECT_LT(comun::compararSinMayusculas(todos(i - 1).aTexto(), todos(i).aTexto()), 0) << i;

    // Nothing found: a fresh array of one Empty element, whatever was there.
    for (const char *m : {"ObtenerEpigrafe", "ObtenerMotivoCambio", "ObtenerDescriCese"}) {
        // The buffer starts as the text "x", not as an array, but the result is still an array
        // with bounds 0..0 whose single element is Empty.
        const Variant r = busqueda(m, "Select MOTIVOCAS From TMotivoCambio WHERE CODIGO = 77", "x");
        EXPECT_EQ(r, Variant::arreglo(0, 0)) << m;
    }
}

TEST_F(GeneralTest, FormasJuridicasEnTresColumnas)
{
    const Variant r = busqueda("ObtenerFormaJuridica",
                               "Select CODFORMA,LETDNI,DESCRIFORMACAS From TFormasJuridicas ORDER BY CODFORMA");
    // The first index picks the column (0..2) and the second the row, so r(2, 0) is the
    // description on the first row.
    ASSERT_EQ(r.dimensiones(), 2);
    EXPECT_EQ(r.limites(1).inferior, 0);
    EXPECT_EQ(r.limites(1).superior, 2);
    EXPECT_EQ(r.inferior(2), 0);
    const int ultima = r.superior(2);
    EXPECT_GT(ultima, 20);
    EXPECT_EQ(r(0, 0), Variant(int32_t(1)));
    EXPECT_EQ(r(1, 0), Variant("A"));
    EXPECT_EQ(r(2, 0), Variant("SOCIEDAD ANÓNIMA - A"));
    // 90, the form described in free text, is the highest code.
    EXPECT_EQ(r(0, ultima), Variant(int32_t(90)));
    EXPECT_EQ(r(2, ultima), Variant("OTRAS"));

    // With no rows the result is three columns by one row of Empty elements. It replaces the
    // two-element starting array, so its shape follows the statement's column count.
    EXPECT_EQ(busqueda("ObtenerFormaJuridica", "Select CODFORMA,LETDNI,DESCRIFORMAEUS From TFormasJuridicas WHERE 0",
                       Variant::arreglo(0, 1)),
              Variant::arreglo(0, 2, 0, 0));
    // A statement with two columns where three are read raises ErrElementoNoEncontrado.
    EXPECT_EQ(numeroError([&] { busqueda("ObtenerFormaJuridica", "Select CODFORMA,LETDNI From TFormasJuridicas"); }),
              comun::ErrElementoNoEncontrado);
}

TEST_F(GeneralTest, CargarResultadoDaClaveYTexto)
{
    // The program's province list: keys are "c" and the number.
    const Variant p = busqueda("CargarResultado",
                               "Select T07_PRO_ID, T07_PRO_CAS From TProvincias Order By T07_PRO_CAS");
    // Column 0 holds the key and column 1 the text; an upper bound of 51 on rows from 0 means 52
    // rows.
    ASSERT_EQ(p.dimensiones(), 2);
    EXPECT_EQ(p.superior(1), 1);
    EXPECT_EQ(p.superior(2), 51);
    EXPECT_EQ(p(0, 0), Variant("c15"));
    EXPECT_EQ(p(1, 0), Variant("A CORUÑA"));
    // "A CORUÑA" comes before "ÁLAVA" because the space after A sorts before L, with Á treated as
    // A.
    EXPECT_EQ(p(0, 1), Variant("c1"));
    EXPECT_EQ(p(1, 1), Variant("ÁLAVA"));

    // Street types: codes with letters are keys as they are.
    const Variant s = busqueda("CargarResultado",
                               "Select SIGLAS_CODIGO, SIGLAS_EUS From TSIGLAS WHERE SIGLAS_CODIGO='CL' ORDER BY SIGLAS_EUS");
    EXPECT_EQ(s(0, 0), Variant("CL"));
    EXPECT_EQ(s(1, 0), Variant("KALEA"));

    // The key rule: numbers and digit texts (leading zeros kept) get the
    // "c", other texts and Null go in as they are.
    const Variant k = busqueda("CargarResultado",
                               "VALUES (1, 'uno'), ('007', 'siete'), ('A1', 'letra'), (NULL, 'nulo'), (2.5, 'medio')");
    // Five rows in VALUES give row bounds 0..4.
    ASSERT_EQ(k.superior(2), 4);
    // The key expected for 2.5 is built from Variant's own text for 2.5, so the test does not
    // depend on a particular decimal separator.
    const Variant claves[] = {"c1", "c007", "A1", comun::Nulo, Variant(std::string("c").append(Variant(2.5).aTexto()))};
    for (int f = 0; f <= 4; ++f)
        EXPECT_EQ(k(0, f), claves[f]) << f;
    EXPECT_EQ(k(1, 1), Variant("siete"));

    // With no rows the result is two columns by one row of Empty, whatever the buffer held.
    EXPECT_EQ(busqueda("CargarResultado", "Select T08_CODMUN, T08_NOMMUN From TMunicipios where 0", "x"),
              Variant::arreglo(0, 1, 0, 0));
    EXPECT_EQ(numeroError([&] { busqueda("CargarResultado", "Select T08_NOMMUN From TMunicipios"); }),
              comun::ErrElementoNoEncontrado);
}

TEST_F(GeneralTest, CargarResultadoNoPasaDe32767Filas)
{
    // A recursive query that yields the numbers 1..N as rows, so the row limit can be checked
    // without a large table.
    const std::string filas = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ";
    const Variant r = busqueda("CargarResultado", filas + "32767) SELECT i, 'x' FROM n");
    // 32767 rows fill rows 0..32766. 32767 is the largest 16-bit signed value, and one more row
    // raises an overflow.
    EXPECT_EQ(r.superior(2), 32766);
    EXPECT_EQ(r(0, 32766), Variant("c32767"));
    // buffer is assigned only if the call returns; on the overflow error the assignment never
    // runs.
    Variant buffer("x");
    EXPECT_EQ(numeroError([&] { buffer = busqueda("CargarResultado", filas + "32768) SELECT i, 'x' FROM n"); }),
              comun::ErrDesbordamiento);
}

// ---- Spanish order and case ------------------------------------------------------

TEST_F(GeneralTest, LosTextosSeComparanSinMayusculasYEnOrdenEspanol)
{
    // The program finds a code again from the text of a pick list.
    EXPECT_EQ(busqueda("ObtenerCodigoEpigrafe",
                       "select EPICODEPI from TEpigrafes_2000 where EPIDEPCAS='diseñador gráfico'"),
              Variant("2035100"));
    // Ñ is not N, and an accent is not its base letter when comparing.
    EXPECT_EQ(busqueda("ObtenerCodigoEpigrafe",
                       "select EPICODEPI from TEpigrafes_2000 where EPIDEPCAS='DISENADOR GRAFICO'"),
              Variant("9999999"));

    // Accented letters sort with their base letter.
    const Variant c = busqueda(
        "CargarResultado",
        "Select T07_PRO_ID, T07_PRO_CAS From TProvincias where T07_PRO_CAS like 'c%' Order By T07_PRO_CAS");
    // The keys are collected in result order, so the expected list shows where names with accented
    // letters fall among the others.
    std::vector<std::string> claves;
    for (int f = 0; f <= c.superior(2); ++f)
        claves.push_back(c(0, f).aTexto());
    EXPECT_EQ(claves, (std::vector<std::string>{"c10", "c11", "c39", "c12", "c51", "c13", "c14", "c16"}));

    // Ñ sorts after N and before O.
    const Variant n = busqueda("ObtenerEpigrafe", "Select T07_PRO_CAS From TProvincias where T07_PRO_ID in (31, 32) "
                                                  "union all select 'ñandú' order by 1");
    // The lower-case 'ñandú' falls between NAVARRA and OURENSE, so the ordering also ignores case.
    EXPECT_EQ(textos(n), (std::vector<std::string>{"NAVARRA", "ñandú", "OURENSE"}));
}

TEST_F(GeneralTest, LaBaseDeConsultaConstruidaCuadraConElOrdenDelPrograma)
{
    // Its indexes were built in the order the program reads them in.
    BaseDatos bd = BaseDatos::abrir(DTAVRIN_CARPETA_TABLAS "/DTavrinLec.mdb", comun::ModoApertura::SoloLectura);
    // This opens the file in the tables folder read-only, not the copy. SQLite's integrity_check
    // returns the single row "ok" when it finds no problems.
    EXPECT_EQ(bd.idAplicacion(), comun::IdAplicacion);
    EXPECT_EQ(bd.consultar("PRAGMA integrity_check").campo(0), Variant("ok"));
}

// ---- Statements that would change something ----------------------------------------

TEST_F(GeneralTest, UnaConsultaQueEscribeSeRechazaSinTocarElArchivo)
{
    // A byte snapshot taken before any attempt, compared with the file once every statement has
    // been tried.
    const std::string antes = leerBytes(lec);
    const std::string adjunta = carpeta.archivo("otra.mdb");
    const std::string sentencias[] = {
        "DELETE FROM TProvincias",
        "UPDATE TProvincias SET T07_PRO_CAS = 'X'",
        "INSERT INTO TSiglas VALUES ('ZZ', 'Z', 'Z')",
        "SELECT 1; DELETE FROM TProvincias",
        "SELECT T07_PRO_ID, T07_PRO_CAS FROM TProvincias;\nDROP TABLE TSiglas",
        "DROP TABLE TSiglas",
        "CREATE TABLE Nueva (a)",
        "PRAGMA user_version = 7",
        "ATTACH DATABASE '" + adjunta + "' AS otra",
        "BEGIN",
        "WITH x AS (SELECT 1) DELETE FROM TProvincias",
    };
    const char *miembros[] = {"CargarResultado", "ObtenerCodigoEpigrafe", "ObtenerNombreProvincia",
                              "ObtenerEpigrafe", "ObtenerFormaJuridica", "CargarMunicipio", "ObtenerCausaCese"};
    // Each statement is sent to each member: 11 × 7 = 77 calls.
    for (const auto &sql : sentencias) {
        for (const char *m : miembros) {
            std::string descripcion;
            // If no Error is raised, descripcion stays empty and the find check below fails, so a
            // statement that goes through counts as a failure.
            try {
                busqueda(m, sql);
            } catch (const Error &e) {
                EXPECT_EQ(e.numero(), comun::ErrArgumentoNoValido) << m << ": " << sql << ": " << e.what();
                descripcion = e.descripcion();
            }
            EXPECT_NE(descripcion.find("solo puede leer"), std::string::npos) << m << ": " << sql;
        }
    }
    EXPECT_EQ(leerBytes(lec), antes);
    // ATTACH would have created this file if it had run.
    EXPECT_FALSE(std::filesystem::exists(adjunta));
    // No rollback journal next to the copy means no write was left open on it.
    EXPECT_FALSE(std::filesystem::exists(lec + "-journal"));
    // The refused call closed its database: the next one works.
    EXPECT_EQ(busqueda("ObtenerNombreProvincia", "select T07_PRO_CAS from TProvincias where T07_PRO_ID=20"),
              Variant("ARVENDIA"));
    // A statement that reads, followed only by blanks and semicolons, is one.
    EXPECT_EQ(busqueda("ObtenerNombreProvincia", "select T07_PRO_CAS from TProvincias where T07_PRO_ID=1 ; \n"),
              Variant("ÁLAVA"));
}

// ---- Fixed statements and settings ----------------------------------------------------

TEST_F(GeneralTest, FechasYDireccionDeLaBaseDeConsulta)
{
    Variant fechas("x");
    // Three dates come back as texts, and the first also reads as a long number.
    llamar("mdbnameread", lec, "DameFechaMinimaMaxima", {&fechas});
    EXPECT_EQ(textos(fechas), (std::vector<std::string>{"19900101", "20301231", "20000101"}));
    EXPECT_EQ(fechas(0).aLargo(), 19900101);
    // Only the scheme and part of the host name are checked, not the whole address.
    const std::string url = fijo("mdbnameread", lec, "URLAct").aTexto();
    EXPECT_EQ(url.rfind("http://", 0), 0u) << url;
    EXPECT_NE(url.find(".example."), std::string::npos) << url;

    // With the settings rows gone, the dates become three Empty elements and the address becomes
    // an empty text.
    ejecutarEn(lec, "DELETE FROM TGeneral");
    llamar("mdbnameread", lec, "DameFechaMinimaMaxima", {&fechas});
    EXPECT_EQ(fechas, Variant::arreglo(0, 2));
    EXPECT_EQ(fijo("mdbnameread", lec, "URLAct"), Variant(""));
}

TEST_F(GeneralTest, NumeroDeclaracionesCuentaEnLaBaseDeDeclaraciones)
{
    // The copy starts with no declarations. Three rows with default values then bring the count to
    // 3.
    EXPECT_EQ(fijo("mdbnamewrite", mod, "NumeroDeclaraciones"), Variant(int32_t(0)));
    ejecutarEn(mod, "INSERT INTO TDeclaraciones DEFAULT VALUES; INSERT INTO TDeclaraciones DEFAULT VALUES;"
                    "INSERT INTO TDeclaraciones DEFAULT VALUES;");
    // The next check requires only some nonzero error number when the path is given under the
    // other property name.
    EXPECT_EQ(fijo("mdbnamewrite", mod, "NumeroDeclaraciones"), Variant(int32_t(3)));
    // It reads mdbnamewrite only.
    EXPECT_NE(numeroError([&] { fijo("mdbnameread", mod, "NumeroDeclaraciones"); }), 0);
}

TEST_F(GeneralTest, IdiomaYActualizacionEnLaBaseDeDeclaraciones)
{
    // The copy starts with language "C" and the online-update setting at -1.
    EXPECT_EQ(fijo("mdbnameread", mod, "DameIdioma"), Variant("C"));
    EXPECT_EQ(fijo("mdbnameread", mod, "ObtenerActOnline"), Variant(int16_t(-1)));

    // The program passes values, not variables.
    Variant e("E");
    llamar("mdbnameread", mod, "CambiarIdioma", {&e});
    EXPECT_EQ(fijo("mdbnameread", mod, "DameIdioma"), Variant("E"));
    // A language stored with spaces around it reads back trimmed.
    ejecutarEn(mod, "UPDATE TGENERAL SET Idioma = ' E '");
    EXPECT_EQ(fijo("mdbnameread", mod, "DameIdioma"), Variant("E"));

    // Each value is saved and read back, and the save itself returns Empty.
    for (int16_t valor : {int16_t(1), int16_t(0), int16_t(-1)}) {
        Variant v(valor);
        EXPECT_EQ(llamar("mdbnameread", mod, "GuardarActOnline", {&v}), Variant());
        EXPECT_EQ(fijo("mdbnameread", mod, "ObtenerActOnline"), Variant(valor));
    }

    // No row: nothing to change, and the values that stand for no choice.
    ejecutarEn(mod, "DELETE FROM TGENERAL");
    // With no settings row, saving raises no error. Reads then give an empty text and 0.
    Variant uno(int16_t(1));
    llamar("mdbnameread", mod, "GuardarActOnline", {&uno});
    llamar("mdbnameread", mod, "CambiarIdioma", {&e});
    EXPECT_EQ(fijo("mdbnameread", mod, "DameIdioma"), Variant(""));
    EXPECT_EQ(fijo("mdbnameread", mod, "ObtenerActOnline"), Variant(int16_t(0)));
}

} // namespace
