/*
 * Checks the comun database layer over SQLite: opening and creating files, bound values, schema
 * edits that rebuild a table, transactions, the Spanish collation, and the clean-up of interrupted
 * copies. Before each TEST_F, the fixture builds a fresh TPersonas table with three rows in its
 * own temporary folder, and each test reopens that file with BaseDatos::abrir. The standalone
 * TESTs build their own files. Small helpers turn a thrown comun::Error into its number, with 0
 * meaning nothing was thrown, and build the DefColumna values that crearTabla and anadirColumna
 * take. Failure cases check both the error number and that the file, folder or table is left
 * exactly as before.
 */
#include "BaseDatos.h"
#include "BaseDatosArchivos.h"

#include "CarpetaTemporal.h"
#include "OtraHerramienta.h"
#include "RestosCopia.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

using namespace comun;

namespace {

// Runs f and returns the number of the comun::Error it throws, or 0 if f returns normally.
// Exceptions of any other type pass through to the caller.
int numeroDe(const std::function<void()> &f, std::string *descripcion = nullptr)
{
    try {
        f();
    } catch (const Error &e) {
        // The description is written only when an Error was caught, so on success the caller's
        // string keeps its old value.
        if (descripcion)
            *descripcion = e.descripcion();
        return e.numero();
    }
    return 0;
}

// Sorted names of the entries directly inside carpeta, without their folder and without recursion.
// A std::set lets two listings taken before and after an operation be compared whatever order the
// directory yields them in.
std::set<std::string> archivosDe(const std::filesystem::path &carpeta)
{
    std::set<std::string> r;
    for (const auto &e : std::filesystem::directory_iterator(carpeta))
        r.insert(e.path().filename().string());
    return r;
}

// Names in schema order, so one comparison checks both which columns exist and where each one
// stands.
std::vector<std::string> nombres(const std::vector<DefColumna> &cols)
{
    std::vector<std::string> r;
    for (const auto &c : cols)
        r.push_back(c.nombre);
    return r;
}

// pred is the default written as SQL text: "''" gives an empty-string default, while an empty
// optional gives no default at all.
DefColumna texto(std::string nombre, int tamano, bool requerido = false, std::optional<std::string> pred = {})
{
    DefColumna c;
    c.nombre = std::move(nombre);
    c.tipo = TipoColumna::Texto;
    c.tamano = tamano;
    c.requerido = requerido;
    c.predeterminado = std::move(pred);
    return c;
}

// Unlike texto, this takes the default before the required flag, so the positional arguments are
// not interchangeable.
DefColumna numero(std::string nombre, TipoColumna tipo, std::optional<std::string> pred = {}, bool requerido = false)
{
    DefColumna c;
    c.nombre = std::move(nombre);
    c.tipo = tipo;
    c.predeterminado = std::move(pred);
    c.requerido = requerido;
    return c;
}

// A required, autoincremented 32-bit key, as CSPE is; the counter tests rely on it never reusing a
// number after rows are deleted.
DefColumna clave(std::string nombre)
{
    DefColumna c;
    c.nombre = std::move(nombre);
    c.tipo = TipoColumna::Entero32;
    c.autoincremento = true;
    c.requerido = true;
    return c;
}

// A database of the program with a table of people, the way the program's
// tables are made: a generated key, sized texts, numbers and a unique index.
class BaseDatosTest : public ::testing::Test {
protected:
    // Declared before ruta, so the folder exists when ruta's initializer asks it for a path;
    // swapping the two members would break that.
    CarpetaTemporal carpeta;
    std::string ruta = carpeta.archivo("datos.db");

    // Writes three people with keys 1, 2 and 3 in insertion order. The second has a Null NOMBRE,
    // and all three have EDAD 30 and CUOTA 12.5. bd closes when SetUp returns, before the test
    // opens the file again.
    void SetUp() override
    {
        BaseDatos bd = BaseDatos::crear(ruta);
        // The unique IndiceDNI on DNI is what later tests use to provoke a constraint error and to
        // stop DNI from being dropped.
        bd.crearTabla({"TPersonas",
                       {clave("CSPE"), texto("DNI", 9, false, "''"), texto("NOMBRE", 40),
                        numero("EDAD", TipoColumna::Entero16, "0"), numero("CUOTA", TipoColumna::Doble)},
                       {{"IndiceDNI", {"DNI"}, true}}});
        // Nulo binds as SQL NULL, which gives the second row its empty name.
        for (const auto &[dni, nombre] : std::vector<std::pair<const char *, Variant>>{
                 {"11111111A", "Ana"}, {"22222222B", Nulo}, {"33333333C", "Carmen"}})
            bd.ejecutar("INSERT INTO TPersonas (DNI, NOMBRE, EDAD, CUOTA) VALUES (?, ?, ?, ?)",
                        {dni, nombre, int16_t(30), 12.5});
    }

    // Reads every row of sql into a matrix of Variants, field by field, so that whole tables can
    // be compared with == before and after a schema change.
    std::vector<std::vector<Variant>> filas(BaseDatos &bd, const std::string &sql)
    {
        std::vector<std::vector<Variant>> r;
        // eof is tested before each read because calling siguiente past the last row throws.
        for (Consulta q = bd.consultar(sql); !q.eof(); q.siguiente()) {
            r.emplace_back();
            for (int i = 0; i < q.numeroCampos(); ++i)
                r.back().push_back(q.campo(i));
        }
        return r;
    }
};

TEST_F(BaseDatosTest, ConsultaLeePorNombreEnCualquierCasoYPorPosicion)
{
    BaseDatos bd = BaseDatos::abrir(ruta);
    Consulta q = bd.consultar("SELECT CSPE, DNI, NOMBRE, EDAD, CUOTA FROM TPersonas ORDER BY CSPE");
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.numeroCampos(), 5);
    EXPECT_EQ(q.nombreCampo(2), "NOMBRE");
    // Name lookup ignores case: "nombre", "Nombre" and position 2 all return the same field.
    EXPECT_EQ(q.campo("nombre"), Variant("Ana"));
    EXPECT_EQ(q.campo("Nombre"), q.campo(2));
    EXPECT_EQ(q.campo("dni"), Variant("11111111A"));
    // EDAD is declared Entero16, yet it reads back as an int32_t Variant.
    EXPECT_EQ(q.campo("EDAD"), Variant(int32_t(30)));
    EXPECT_EQ(q.campo("cuota"), Variant(12.5));
    // An unknown name and index 5, one past the five fields, both report ErrElementoNoEncontrado.
    EXPECT_EQ(numeroDe([&] { q.campo("NOEXISTE"); }), ErrElementoNoEncontrado);
    EXPECT_EQ(numeroDe([&] { q.campo(5); }), ErrElementoNoEncontrado);

    q.siguiente();
    EXPECT_TRUE(q.campo("NOMBRE").esNulo()) << "an empty column reads as Null";
    q.siguiente();
    EXPECT_EQ(q.campo(0), Variant(int32_t(3)));
    q.siguiente();
    EXPECT_TRUE(q.eof());
    // Once past the third row, both reading a field and advancing again report
    // ErrSinRegistroActual.
    EXPECT_EQ(numeroDe([&] { q.campo(0); }), ErrSinRegistroActual);
    EXPECT_EQ(numeroDe([&] { q.siguiente(); }), ErrSinRegistroActual);

    // A bound condition that matches nothing yields a record set that is already at eof.
    EXPECT_TRUE(bd.consultar("SELECT * FROM TPersonas WHERE CSPE = ?", {int32_t(99)}).eof());
}

TEST_F(BaseDatosTest, ValoresEnlazadosSeGuardanYLeenSinCambios)
{
    struct Caso {
        Variant guardado;
        Variant leido;
    };
    // Each case stores one value and reads it back, mapping Variant types onto storage: int16_t
    // and true both come back as int32_t, with true as -1. The float 0.1f comes back as the double
    // 0.1, and both an empty Variant and Nulo read back as Nulo.
    const Caso casos[] = {
        {Variant("D'Alòs Ñúñez; DROP TABLE TPersonas --"), Variant("D'Alòs Ñúñez; DROP TABLE TPersonas --")},
        {Variant(""), Variant("")},
        {Variant(int16_t(-7)), Variant(int32_t(-7))},
        {Variant(int32_t(2147483647)), Variant(int32_t(2147483647))},
        {Variant(true), Variant(int32_t(-1))},
        {Variant(0.1f), Variant(0.1)},
        {Variant(3.25), Variant(3.25)},
        {Variant(), Nulo},
        {Nulo, Nulo},
    };
    BaseDatos bd = BaseDatos::abrir(ruta);
    // The column has no declared type, so the engine keeps whatever storage class the bound value
    // has.
    bd.ejecutar("CREATE TABLE Valores (v)");
    for (const auto &c : casos) {
        // The table is emptied each round so that the SELECT sees only this case's value.
        bd.ejecutar("DELETE FROM Valores");
        bd.ejecutar("INSERT INTO Valores (v) VALUES (?)", {c.guardado});
        EXPECT_EQ(bd.consultar("SELECT v FROM Valores").campo(0), c.leido) << c.guardado.describir();
    }
    // Integers past 32 bits come back as a double.
    EXPECT_EQ(bd.consultar("SELECT 4294967296").campo(0), Variant(4294967296.0));

    // The same text finds its row again as a bound condition.
    const Variant nombre("O'Neill Muñoz");
    // The apostrophe needs no escaping because the name is bound as a value, not written into the
    // SQL text.
    bd.ejecutar("UPDATE TPersonas SET NOMBRE = ? WHERE CSPE = 1", {nombre});
    Consulta q = bd.consultar("SELECT CSPE FROM TPersonas WHERE NOMBRE = ?", {nombre});
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.campo(0), Variant(int32_t(1)));
    // TPersonas still exists after the first case's text, with its "DROP TABLE", was stored, since
    // bound text is only data.
    EXPECT_TRUE(bd.existeTabla("TPersonas"));

    // A placeholder with no value supplied is reported as ErrArgumentos.
    EXPECT_EQ(numeroDe([&] { bd.ejecutar("INSERT INTO Valores (v) VALUES (?)"); }), ErrArgumentos);
    // Two statements in one call are refused, and the next line shows that the DELETE on TPersonas
    // did not run.
    EXPECT_EQ(numeroDe([&] { bd.ejecutar("DELETE FROM Valores; DELETE FROM TPersonas"); }), ErrArgumentoNoValido);
    EXPECT_EQ(filas(bd, "SELECT * FROM TPersonas").size(), 3u);
}

TEST_F(BaseDatosTest, PatronPrefijoTomaLiteralesLosComodinesTecleados)
{
    BaseDatos bd = BaseDatos::abrir(ruta);
    bd.ejecutar("CREATE TABLE Textos (t TEXT)");
    // Ten texts: one for each wildcard character, a plain letter, a lower-case variant and two
    // Spanish words.
    for (const char *t : {"A*B", "A?B", "A%B", "A_B", "AXB", "a%bc", "A\\B", "Ab", "ÑANDÚ & CÍA", "ñandu"})
        bd.ejecutar("INSERT INTO Textos VALUES (?)", {t});
    const struct {
        const char *prefijo;
        std::set<std::string> encontrados;
    } casos[] = {
        {"A*", {"A*B"}},
        {"A?", {"A?B"}},
        {"A%", {"A%B", "a%bc"}},
        {"A_", {"A_B"}},
        {"A\\", {"A\\B"}},
        {"ab", {"Ab"}},
        // Case is folded for Spanish letters too, but accents still count.
        {"ñandú", {"ÑANDÚ & CÍA"}},
        {"ÑAND", {"ÑANDÚ & CÍA", "ñandu"}},
        {"nand", {}},
        {"", {"A*B", "A?B", "A%B", "A_B", "AXB", "a%bc", "A\\B", "Ab", "ÑANDÚ & CÍA", "ñandu"}},
    };
    for (const auto &c : casos) {
        std::set<std::string> r;
        // The ESCAPE character in the SQL has to be the backslash, the one patronPrefijo escapes
        // with; any other choice would make the escaped wildcards act as wildcards again.
        for (Consulta q = bd.consultar("SELECT t FROM Textos WHERE t LIKE ? ESCAPE '\\'", {patronPrefijo(c.prefijo)});
             !q.eof(); q.siguiente())
            r.insert(q.campo(0).aTexto());
        EXPECT_EQ(r, c.encontrados) << c.prefijo;
    }
}

// After keys 2 and 3 are deleted, the next insert gets 4 rather than 2, because the counter
// remembers the highest key ever issued. cambios counts only the one inserted row.
TEST_F(BaseDatosTest, ClaveGeneradaNuncaSeReutiliza)
{
    BaseDatos bd = BaseDatos::abrir(ruta);
    bd.ejecutar("DELETE FROM TPersonas WHERE CSPE >= 2");
    bd.ejecutar("INSERT INTO TPersonas (DNI) VALUES (?)", {"44444444D"});
    EXPECT_EQ(bd.ultimoId(), 4);
    EXPECT_EQ(bd.cambios(), 1);
    // The counter is found by a lower-case table name.
    EXPECT_EQ(bd.contadorAutoincremento("tpersonas"), 4);
}

// Five kinds of unusable file are each opened in both modes. Every attempt must fail with the
// expected number, name the path in its description, and leave both the folder listing and the
// file's bytes unchanged. Opening "noexiste.db" therefore must not create it.
TEST(BaseDatosApertura, ArchivoAusenteVacioDanadoOAjenoSeRechazaSinTocarlo)
{
    CarpetaTemporal carpeta;
    const std::string ajena = carpeta.archivo("ajena.db");
    {
        // ajena is a real SQLite file with a table and a different application_id, written with
        // the sqlite3 API directly so that the program's own identifier is never set on it.
        sqlite3 *db = nullptr;
        sqlite3_open(ajena.c_str(), &db);
        sqlite3_exec(db, "PRAGMA application_id = 1234; CREATE TABLE t (x); INSERT INTO t VALUES (1);", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }
    escribirBytes(carpeta.archivo("vacia.db"), "");
    // 8192 bytes from a fixed formula, so the file is identical on every run.
    std::string basura(8192, '\0');
    for (size_t i = 0; i < basura.size(); ++i)
        basura[i] = static_cast<char>((i * 37 + 11) % 251);
    escribirBytes(carpeta.archivo("basura.db"), basura);
    // The 16-byte text that opens every SQLite file, followed by the same bytes: it looks like a
    // database at first but cannot be read as one.
    escribirBytes(carpeta.archivo("cabecera.db"), std::string("SQLite format 3\0", 16) + basura);

    const struct {
        const char *archivo;
        int numero;
    } casos[] = {
        {"noexiste.db", ErrArchivoNoEncontrado},
        {"vacia.db", ErrArchivoNoReconocido},
        {"basura.db", ErrArchivoNoReconocido},
        {"cabecera.db", ErrArchivoNoReconocido},
        {"ajena.db", ErrArchivoNoReconocido},
    };
    for (const auto modo : {ModoApertura::LecturaEscritura, ModoApertura::SoloLectura}) {
        for (const auto &c : casos) {
            const std::string ruta = carpeta.archivo(c.archivo);
            const std::set<std::string> antes = archivosDe(carpeta.ruta());
            const std::string bytes = leerBytes(ruta);
            std::string descripcion;
            EXPECT_EQ(numeroDe([&] { BaseDatos::abrir(ruta, modo); }, &descripcion), c.numero) << c.archivo;
            // The full path must appear in the description so the user can tell which file failed.
            EXPECT_NE(descripcion.find(ruta), std::string::npos) << descripcion;
            EXPECT_EQ(archivosDe(carpeta.ruta()), antes) << c.archivo;
            EXPECT_EQ(leerBytes(ruta), bytes) << c.archivo;
        }
    }
    // A file of another program still opens for a tool that does not check it.
    EXPECT_NO_THROW(BaseDatos::abrir(ajena, ModoApertura::SoloLectura, Verificacion::Ninguna));
    // crear refuses any path that already exists, whatever it holds.
    EXPECT_EQ(numeroDe([&] { BaseDatos::crear(ajena); }), ErrArchivoYaExiste);
}

// Each statement the engine refuses becomes an Error whose number is ErrBaseDatos plus the SQLite
// result code (the extended code for UNIQUE), whose source is "BaseDatos", and whose description
// holds both the engine's message and the statement's first ten characters.
TEST_F(BaseDatosTest, SentenciaRechazadaDaElMensajeDelMotor)
{
    BaseDatos bd = BaseDatos::abrir(ruta);
    struct Caso {
        const char *sql;
        int numero;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"INSERT INTO TNoExiste VALUES (1)", ErrBaseDatos + SQLITE_ERROR, "no such table: TNoExiste"},
        {"INSERT INTO TPersonas (DNI) VALUES ('11111111A')", ErrBaseDatos + SQLITE_CONSTRAINT_UNIQUE,
         "UNIQUE constraint failed"},
        {"SELEC 1", ErrBaseDatos + SQLITE_ERROR, "syntax error"},
    };
    for (const auto &c : casos) {
        try {
            bd.ejecutar(c.sql);
            // Reached only if ejecutar did not throw.
            ADD_FAILURE() << c.sql;
        } catch (const Error &e) {
            EXPECT_EQ(e.numero(), c.numero) << c.sql;
            EXPECT_EQ(e.fuente(), "BaseDatos");
            EXPECT_NE(e.descripcion().find(c.mensaje), std::string::npos) << e.descripcion();
            EXPECT_NE(e.descripcion().find(std::string(c.sql).substr(0, 10)), std::string::npos) << e.descripcion();
        }
    }
    // A second, read-only connection to the same file fails with SQLITE_READONLY, and the rows
    // counted through bd are still there.
    BaseDatos soloLectura = BaseDatos::abrir(ruta, ModoApertura::SoloLectura);
    EXPECT_EQ(numeroDe([&] { soloLectura.ejecutar("DELETE FROM TPersonas"); }), ErrBaseDatos + SQLITE_READONLY);
    EXPECT_EQ(filas(bd, "SELECT * FROM TPersonas").size(), 3u);
}

TEST_F(BaseDatosTest, ConsultaDeUnaBaseCerradaDaError91)
{
    BaseDatos bd = BaseDatos::abrir(ruta);
    Consulta q = bd.consultar("SELECT * FROM TPersonas");
    // After cerrar, both the record set made earlier and the connection itself report
    // ErrObjetoNoAsignado.
    bd.cerrar();
    EXPECT_EQ(numeroDe([&] { q.eof(); }), ErrObjetoNoAsignado);
    EXPECT_EQ(numeroDe([&] { q.campo("DNI"); }), ErrObjetoNoAsignado);
    EXPECT_EQ(numeroDe([&] { bd.ejecutar("SELECT 1"); }), ErrObjetoNoAsignado);
    bd.cerrar();   // twice is harmless
}

TEST_F(BaseDatosTest, EsquemaDescribeLasColumnasYBuscaNombres)
{
    BaseDatos bd = BaseDatos::abrir(ruta);
    EXPECT_EQ(bd.tablas(), std::vector<std::string>{"TPersonas"});
    // Name checks ignore case unless Comparacion::Exacta is given, which requires the stored
    // spelling "TPersonas".
    EXPECT_TRUE(bd.existeTabla("tpersonas"));
    EXPECT_FALSE(bd.existeTabla("tpersonas", Comparacion::Exacta));
    EXPECT_TRUE(bd.existeColumna("TPersonas", "nombre"));
    EXPECT_FALSE(bd.existeColumna("TPersonas", "nombre", Comparacion::Exacta));
    EXPECT_TRUE(bd.existeColumna("TPersonas", "NOMBRE", Comparacion::Exacta));
    EXPECT_EQ(numeroDe([&] { bd.columnas("TNoExiste"); }), ErrElementoNoEncontrado);

    const auto cols = bd.columnas("TPersonas");
    ASSERT_EQ(nombres(cols), (std::vector<std::string>{"CSPE", "DNI", "NOMBRE", "EDAD", "CUOTA"}));
    EXPECT_TRUE(cols[0].autoincremento);
    EXPECT_TRUE(cols[0].requerido);
    EXPECT_EQ(cols[1].tipo, TipoColumna::Texto);
    EXPECT_EQ(cols[1].tamano, 9);
    EXPECT_EQ(cols[1].predeterminado, std::optional<std::string>("''"));
    // DNI reads back with NOCASE collation even though texto() never set intercalacion.
    EXPECT_EQ(cols[1].intercalacion, "NOCASE");
    EXPECT_EQ(cols[2].tamano, 40);
    EXPECT_FALSE(cols[2].predeterminado);
    EXPECT_EQ(cols[3].tipo, TipoColumna::Entero16);
    EXPECT_EQ(cols[4].tipo, TipoColumna::Doble);
    // posicion counts from zero: CUOTA, the fifth column, is 4.
    EXPECT_EQ(cols[4].posicion, 4);
    const auto idx = bd.indices("TPersonas");
    ASSERT_EQ(idx.size(), 1u);
    EXPECT_EQ(idx[0].nombre, "IndiceDNI");
    EXPECT_TRUE(idx[0].unico);
}

TEST_F(BaseDatosTest, AnadirEliminarYRenombrarColumnasConservaLasFilas)
{
    BaseDatos bd = BaseDatos::abrir(ruta);
    const auto antes = filas(bd, "SELECT CSPE, DNI, NOMBRE FROM TPersonas ORDER BY CSPE");

    // A required new column needs a default so that existing rows can take it; the DISTINCT check
    // below finds only '' and 0 in every row.
    bd.anadirColumna("TPersonas", texto("IDIOMA", 1, true, "''"));
    // With a third argument the column goes just before the named one, so VERSION lands ahead of
    // NOMBRE. Without it, the column goes last, as IDIOMA did.
    bd.anadirColumna("TPersonas", numero("VERSION", TipoColumna::Entero32, "0", true), "NOMBRE");
    EXPECT_EQ(nombres(bd.columnas("TPersonas")),
              (std::vector<std::string>{"CSPE", "DNI", "VERSION", "NOMBRE", "EDAD", "CUOTA", "IDIOMA"}));
    EXPECT_EQ(filas(bd, "SELECT DISTINCT IDIOMA, VERSION FROM TPersonas"),
              (std::vector<std::vector<Variant>>{{Variant(""), Variant(int32_t(0))}}));

    bd.renombrarColumna("TPersonas", "NOMBRE", "NOMBRECOMPLETO");
    bd.eliminarColumna("TPersonas", "EDAD");
    EXPECT_FALSE(bd.existeColumna("TPersonas", "EDAD"));
    // The same rows come back under the new name NOMBRECOMPLETO once EDAD is gone.
    EXPECT_EQ(filas(bd, "SELECT CSPE, DNI, NOMBRECOMPLETO FROM TPersonas ORDER BY CSPE"), antes);

    // A column that is part of an index cannot go, and nothing changes.
    EXPECT_NE(numeroDe([&] { bd.eliminarColumna("TPersonas", "DNI"); }), 0);
    EXPECT_TRUE(bd.existeColumna("TPersonas", "DNI"));
    // An anchor column that does not exist is ErrElementoNoEncontrado, and OTRA is not added.
    EXPECT_EQ(numeroDe([&] { bd.anadirColumna("TPersonas", texto("OTRA", 1), "NOEXISTE"); }), ErrElementoNoEncontrado);
    EXPECT_FALSE(bd.existeColumna("TPersonas", "OTRA"));
}

TEST_F(BaseDatosTest, ReordenarYEnsancharConservaDatosIndicesYContador)
{
    {
        BaseDatos bd = BaseDatos::abrir(ruta);
        // The counter stays at 3 while the largest key is 2. The insert further down must get 4,
        // proving that the rebuilds keep the counter rather than recomputing it from the data.
        bd.ejecutar("DELETE FROM TPersonas WHERE CSPE = 3");   // counter 3, largest key 2
        // The view, the trigger and a second table are there so the test can check that rebuilding
        // TPersonas leaves them untouched.
        bd.ejecutarScript("CREATE VIEW VPersonas AS SELECT DNI, NOMBRE FROM TPersonas;"
                          "CREATE TABLE TRegistro (texto TEXT);"
                          "CREATE TRIGGER TrPersonas AFTER INSERT ON TPersonas "
                          "BEGIN INSERT INTO TRegistro VALUES (NEW.DNI); END;");
    }
    BaseDatos bd = BaseDatos::abrir(ruta);
    const auto antes = filas(bd, "SELECT CSPE, DNI, NOMBRE, EDAD, CUOTA FROM TPersonas ORDER BY CSPE");

    // ordenarColumnas takes the complete new order and rebuilds the table to match it.
    bd.ordenarColumnas("TPersonas", {"NOMBRE", "CUOTA", "CSPE", "EDAD", "DNI"});
    EXPECT_EQ(nombres(bd.columnas("TPersonas")), (std::vector<std::string>{"NOMBRE", "CUOTA", "CSPE", "EDAD", "DNI"}));
    // Starting from NOMBRE, CUOTA, CSPE, EDAD, DNI: putting DNI before CUOTA gives NOMBRE, DNI,
    // CUOTA, CSPE, EDAD. The next line's empty anchor then moves NOMBRE to the end.
    bd.moverColumnaAntesDe("TPersonas", "DNI", "CUOTA");
    bd.moverColumnaAntesDe("TPersonas", "NOMBRE", "");
    EXPECT_EQ(nombres(bd.columnas("TPersonas")), (std::vector<std::string>{"DNI", "CUOTA", "CSPE", "EDAD", "NOMBRE"}));
    // Widens NOMBRE from 40 to 60 characters.
    bd.cambiarTamanoColumna("TPersonas", "NOMBRE", 60);

    const auto cols = bd.columnas("TPersonas");
    EXPECT_EQ(cols[4].tamano, 60);
    EXPECT_TRUE(cols[2].autoincremento);
    // DNI, now first, keeps its default and its collation through all four rebuilds.
    EXPECT_EQ(cols[0].predeterminado, std::optional<std::string>("''"));
    EXPECT_EQ(cols[0].intercalacion, "NOCASE");
    EXPECT_EQ(filas(bd, "SELECT CSPE, DNI, NOMBRE, EDAD, CUOTA FROM TPersonas ORDER BY CSPE"), antes);
    EXPECT_EQ(bd.tablas(), (std::vector<std::string>{"TPersonas", "TRegistro"}));

    // The unique index, the trigger, the view and the counter are still there.
    ASSERT_EQ(bd.indices("TPersonas").size(), 1u);
    EXPECT_EQ(bd.indices("TPersonas")[0].nombre, "IndiceDNI");
    // A duplicate DNI is still refused, so the unique index survived the rebuilds.
    EXPECT_EQ(numeroDe([&] { bd.ejecutar("INSERT INTO TPersonas (DNI) VALUES ('11111111A')"); }),
              ErrBaseDatos + SQLITE_CONSTRAINT_UNIQUE);
    bd.ejecutar("INSERT INTO TPersonas (DNI) VALUES ('55555555E')");
    EXPECT_EQ(bd.ultimoId(), 4);
    // The trigger and the view stay in the file as they were written; on the
    // program's connections neither ever runs.
    EXPECT_EQ(filas(bd, "SELECT name FROM sqlite_master WHERE type IN ('trigger', 'view') ORDER BY name"),
              (std::vector<std::vector<Variant>>{{Variant("TrPersonas")}, {Variant("VPersonas")}}));
    // The insert above left TRegistro empty, so the trigger did not fire, and the view cannot be
    // queried on this connection.
    EXPECT_TRUE(filas(bd, "SELECT texto FROM TRegistro").empty());
    EXPECT_NE(numeroDe([&] { bd.consultar("SELECT count(*) FROM VPersonas"); }), 0);

    // An order that does not name every column once changes nothing.
    EXPECT_EQ(numeroDe([&] { bd.ordenarColumnas("TPersonas", {"DNI", "DNI", "CSPE", "EDAD", "NOMBRE"}); }),
              ErrArgumentoNoValido);
    // A list naming only some of the columns is also ErrArgumentoNoValido.
    EXPECT_EQ(numeroDe([&] { bd.ordenarColumnas("TPersonas", {"DNI"}); }), ErrArgumentoNoValido);
    EXPECT_EQ(numeroDe([&] { bd.moverColumnaAntesDe("TPersonas", "X", ""); }), ErrElementoNoEncontrado);
    // The three failed calls left the order as it was.
    EXPECT_EQ(nombres(bd.columnas("TPersonas")), (std::vector<std::string>{"DNI", "CUOTA", "CSPE", "EDAD", "NOMBRE"}));
}

TEST_F(BaseDatosTest, RedefinirColumnaConservaValores)
{
    BaseDatos bd = BaseDatos::abrir(ruta);
    // The second person's Null name becomes '' first, because the column is about to become
    // required.
    bd.ejecutar("UPDATE TPersonas SET NOMBRE = '' WHERE NOMBRE IS NULL");
    // The lower-case "nombre" finds the column, which keeps its stored spelling NOMBRE while
    // taking the new size, the required flag and the default.
    bd.cambiarColumna("TPersonas", texto("nombre", 60, true, "''"));
    const auto cols = bd.columnas("TPersonas");
    EXPECT_EQ(cols[2].nombre, "NOMBRE");
    EXPECT_EQ(cols[2].tamano, 60);
    EXPECT_TRUE(cols[2].requerido);
    EXPECT_EQ(filas(bd, "SELECT NOMBRE FROM TPersonas ORDER BY CSPE"),
              (std::vector<std::vector<Variant>>{{Variant("Ana")}, {Variant("")}, {Variant("Carmen")}}));
    // A rebuild that cannot copy the rows (Null into a required column) undoes itself.
    bd.ejecutar("UPDATE TPersonas SET DNI = NULL WHERE CSPE = 2");
    // Copying a Null DNI into a required column fails with the NOT NULL constraint code.
    EXPECT_EQ(numeroDe([&] { bd.cambiarColumna("TPersonas", texto("DNI", 9, true)); }),
              ErrBaseDatos + SQLITE_CONSTRAINT_NOTNULL);
    // After that failure DNI is still not required.
    EXPECT_FALSE(bd.columnas("TPersonas")[1].requerido);
    // No leftover table from the failed rebuild remains.
    EXPECT_EQ(bd.tablas(), std::vector<std::string>{"TPersonas"});
}

// An unconfirmed Transaccion rolls back when it is destroyed.
TEST_F(BaseDatosTest, TransaccionSeDeshaceSiNoSeConfirma)
{
    BaseDatos bd = BaseDatos::abrir(ruta);
    try {
        Transaccion t(bd);
        bd.ejecutar("DELETE FROM TPersonas");
        // The exception leaves the block before confirmar is reached, so the DELETE is undone.
        throw std::runtime_error("fallo a mitad");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(filas(bd, "SELECT * FROM TPersonas").size(), 3u);
    {
        Transaccion t(bd);
        bd.ejecutar("DELETE FROM TPersonas WHERE CSPE = 1");
        {
            // The inner, unconfirmed savepoint is rolled back when its block ends, which brings
            // row 2 back. The outer confirmar then keeps only the deletion of row 1.
            Transaccion interior(bd);   // nested: a savepoint
            bd.ejecutar("DELETE FROM TPersonas WHERE CSPE = 2");
        }
        t.confirmar();
    }
    EXPECT_EQ(filas(bd, "SELECT CSPE FROM TPersonas ORDER BY CSPE"),
              (std::vector<std::vector<Variant>>{{Variant(int32_t(2))}, {Variant(int32_t(3))}}));
}

// compararSinMayusculas ignores case in Spanish order: ñ comes after n and before o, an accented
// vowel ranks right after the bare one (a < á < b), ç follows c and ü follows u. Each case is
// checked in both directions, and minusculas must agree that the two texts are equal exactly when
// the sign is 0.
TEST(BaseDatosOrden, NoCaseComparaSinMayusculasEnOrdenEspanol)
{
    const struct {
        const char *a;
        const char *b;
        int signo;
    } casos[] = {
        {"abc", "ABC", 0},     {"Ñandú", "ñANDÚ", 0}, {"a", "B", -1},       {"N", "ñ", -1},
        {"ñ", "O", -1},        {"nz", "ña", -1},      {"Zorro", "ñu", 1},   {"árbol", "arce", -1},
        {"a", "á", -1},        {"á", "b", -1},        {"Ça", "cb", -1},     {"cz", "ça", 1},
        {"Ü", "u", 1},         {"ü", "v", -1},        {"PEÑA", "PENA", 1},  {"PEÑA", "PENZ", 1},
        {"PEÑA", "PEO", -1},   {"_", "a", -1},        {"", "a", -1},        {"José", "JOSE", 1},
        {"JOSÉ", "josé", 0},   {"ab", "a", 1},        {"é", "É", 0},        {"x\xff", "x\xfe", 1},
    };
    for (const auto &c : casos) {
        const int r = compararSinMayusculas(c.a, c.b);
        // Only the sign of the result matters, so r is reduced to -1, 0 or 1.
        EXPECT_EQ((r > 0) - (r < 0), c.signo) << c.a << " / " << c.b;
        const int inverso = compararSinMayusculas(c.b, c.a);
        EXPECT_EQ((inverso > 0) - (inverso < 0), -c.signo) << c.b << " / " << c.a;
        EXPECT_EQ(minusculas(c.a) == minusculas(c.b), c.signo == 0) << c.a << " / " << c.b;
    }

    // The database sorts and compares with it under its own collation name.
    CarpetaTemporal carpeta;
    BaseDatos bd = BaseDatos::crear(carpeta.archivo("orden.db"));
    // A column declared COLLATE ESPANOL sorts and compares with the program's order.
    bd.ejecutar("CREATE TABLE t (x TEXT COLLATE ESPANOL)");
    for (const char *x : {"ñu", "Oso", "nube", "Árbol", "zorro", "Ñandú", "abeja", "Nadar"})
        bd.ejecutar("INSERT INTO t VALUES (?)", {x});
    std::vector<std::string> orden;
    for (Consulta q = bd.consultar("SELECT x FROM t ORDER BY x"); !q.eof(); q.siguiente())
        orden.push_back(q.campo(0).aTexto());
    // Á sorts beside a and Ñ between n and o, ignoring case: "Nadar" and "nube" come before
    // "Ñandú".
    EXPECT_EQ(orden, (std::vector<std::string>{"abeja", "Árbol", "Nadar", "nube", "Ñandú", "ñu", "Oso", "zorro"}));
    // Equality goes through the collation as well: "ÑANDÚ" finds the single row "Ñandú".
    EXPECT_EQ(bd.consultar("SELECT count(*) FROM t WHERE x = ?", {"ÑANDÚ"}).campo(0), Variant(int32_t(1)));

    // NOCASE stays SQLite's own, as every other tool has it: ASCII letters
    // only, so that the indexes of a file are the same for all of them.
    orden.clear();
    for (Consulta q = bd.consultar("SELECT x FROM t ORDER BY x COLLATE NOCASE"); !q.eof(); q.siguiente())
        orden.push_back(q.campo(0).aTexto());
    // Under NOCASE only ASCII letters fold, so the three words that start with Á, Ñ or ñ sort
    // after "zorro".
    EXPECT_EQ(orden, (std::vector<std::string>{"abeja", "Nadar", "nube", "Oso", "zorro", "Árbol", "Ñandú", "ñu"}));
}

// A file written when the program's order stood under the name NOCASE is
// checked in the order its text indexes were built in, and only the check
// uses it: afterwards the connection compares with the engine's NOCASE
// again, as every other tool does.
TEST(BaseDatosOrden, LaComprobacionDeUnArchivoAnteriorNoDejaSuOrden)
{
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.archivo("anterior.db");
    const std::vector<std::string> nombres = {"ñu", "Oso", "nube", "Árbol", "zorro", "Ñandú", "abeja", "Nadar"};
    {
        BaseDatos bd = BaseDatos::crear(ruta);
        // nocaseComoAntes puts the program's order under the name NOCASE on this connection, so
        // index tx is built in Spanish order.
        bd.nocaseComoAntes();
        bd.ejecutar("CREATE TABLE t (x TEXT COLLATE NOCASE)");
        bd.ejecutar("CREATE INDEX tx ON t (x)");
        for (const std::string &x : nombres)
            bd.ejecutar("INSERT INTO t VALUES (?)", {Variant(x)});
        // Marks the file as older than kVersionNocaseIntegrado, so abrir treats it as a file from
        // that time.
        bd.fijarVersionEsquema(kVersionNocaseIntegrado - 1);
    }
    {
        // The engine as it comes finds the index out of its order.
        sqlite3 *db = nullptr;
        sqlite3_stmt *st = nullptr;
        // A plain connection checks the index with the engine's own NOCASE, which disagrees with
        // the order the index was built in, so the first result row is not "ok".
        ASSERT_EQ(sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        const std::string primera = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(db);
        ASSERT_NE(primera, "ok") << "the index is not in the old order";
    }
    for (const auto modo : {ModoApertura::SoloLectura, ModoApertura::LecturaEscritura}) {
        BaseDatos bd = BaseDatos::abrir(ruta, modo);
        // The check passes because it uses the order the index was built in.
        EXPECT_TRUE(bd.integridadCorrecta());
        std::vector<std::string> orden;
        // NOT INDEXED makes the engine sort with the connection's current NOCASE instead of
        // walking index tx, which shows the ASCII-only order is back.
        for (Consulta q = bd.consultar("SELECT x FROM t NOT INDEXED ORDER BY x COLLATE NOCASE"); !q.eof();
             q.siguiente())
            orden.push_back(q.campo(0).aTexto());
        EXPECT_EQ(orden,
                  (std::vector<std::string>{"abeja", "Nadar", "nube", "Oso", "zorro", "Árbol", "Ñandú", "ñu"}));
        // Under the stock NOCASE 'Árbol' is not less than 'zorro', so the comparison yields 0.
        EXPECT_EQ(bd.consultar("SELECT 'Árbol' < 'zorro' COLLATE NOCASE").campo(0).aLargo(), 0);
    }
}

TEST(BaseDatosVersion, ArchivoNuevoLlevaElIdentificadorYLaVersion)
{
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.archivo("nueva.db");
    {
        BaseDatos bd = BaseDatos::crear(ruta);
        // A new file starts at schema version 0.
        EXPECT_EQ(bd.versionEsquema(), 0);
        bd.fijarVersionEsquema(3);
    }
    BaseDatos bd = BaseDatos::abrir(ruta, ModoApertura::SoloLectura);
    // The identifier set by crear is read back through a separate, read-only connection.
    EXPECT_EQ(bd.idAplicacion(), IdAplicacion);
    EXPECT_EQ(bd.versionEsquema(), 3);
    // literalSql wraps text in single quotes and doubles any quote inside it; citarIdentificador
    // does the same with double quotes.
    EXPECT_EQ(literalSql(Variant("l'a")), "'l''a'");
    EXPECT_EQ(citarIdentificador("a\"b"), "\"a\"\"b\"");
}

// A copy of an earlier release killed half-way left its new file and that
// file's journal beside the destination; the clean-up removes them, and
// nothing the program did
// not make: not a copy still under way, not a file of the same name with
// other contents, not a link.  Killed at its start, the copy has written
// nothing to its new file and its journal is not marked as one yet; killed
// past what the engine's cache holds, both hold pages.
TEST(BaseDatosCopia, LosRestosDeUnaCopiaCortadaSeBorranYNadaMas)
{
    namespace fs = std::filesystem;
    CarpetaTemporal carpeta;
    const std::string origen = carpeta.archivo("origen.db");
    {
        // About 3 MB: more than the engine's page cache holds by default.
        BaseDatos bd = BaseDatos::crear(origen);
        bd.ejecutar("CREATE TABLE t (x TEXT)");
        // 15000 rows, each 200 characters of one letter picked by i % 26, for about 3 MB.
        bd.ejecutar("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 15000) "
                    "INSERT INTO t SELECT replace(hex(zeroblob(100)), '0', char(97 + i % 26)) FROM n");
    }
    const std::string origenAntes = leerBytes(origen);
    const std::string destino = carpeta.archivo("copia.db");
    // The names a copy's leftovers take: the destination plus ".dtavrin-nuevo", and that file's
    // journal.
    const std::string nuevo = destino + ".dtavrin-nuevo";
    const std::string diario = nuevo + "-journal";
    // The eight bytes a journal starts with once the engine has marked it; they are only compared
    // here.
    const std::string magiaDiario = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";

    struct Caso {
        const char *nombre;
        int paginas;
        bool paginasEscritas;
    };
    // Two stopping points: after 8 pages nothing is written to the new file and the journal is not
    // yet marked, while after 600 pages both hold pages.
    for (const Caso &c : {Caso{"al empezar", 8, false}, Caso{"a medias", 600, true}}) {
        SCOPED_TRACE(c.nombre);
        {
            // CopiaEnCurso holds a copy open after c.paginas pages, as if it had been stopped
            // there.
            CopiaEnCurso enCurso = CopiaEnCurso::empezar(origen, destino, c.paginas);
            ASSERT_TRUE(fs::exists(nuevo));
            ASSERT_TRUE(fs::exists(diario));
            ASSERT_EQ(fs::file_size(nuevo) > 0, c.paginasEscritas);
            ASSERT_EQ(leerBytes(diario).substr(0, 8) == magiaDiario, c.paginasEscritas);
            // Clean-up while a copy is still under way must leave both of its files alone.
            BorrarRestosCopia(destino);
            EXPECT_TRUE(fs::exists(nuevo)) << "a copy under way lost its file";
            EXPECT_TRUE(fs::exists(diario)) << "a copy under way lost its journal";
            enCurso.terminar();
        }
        // Once terminar has run and the block has closed, the new file is still there, as a killed
        // copy would leave it.
        ASSERT_TRUE(fs::exists(nuevo));
        BorrarRestosCopia(destino);
        // Only origen.db remains, so both leftovers were removed.
        EXPECT_EQ(archivosDe(carpeta.ruta()), std::set<std::string>{"origen.db"});
        // And the copy that follows goes through.
        BaseDatos::abrir(origen, ModoApertura::SoloLectura).copiarEn(destino);
        EXPECT_EQ(BaseDatos::abrir(destino, ModoApertura::SoloLectura).consultar("SELECT count(*) FROM t").campo(0),
                  Variant(int32_t(15000)));
        // Removed so that the next case starts from origen.db alone.
        fs::remove(destino);
    }

    // Files of the user that happen to carry the leftover names are not the program's, so clean-up
    // keeps them.
    escribirBytes(nuevo, "notas del usuario\n");
    escribirBytes(diario, "más notas\n");
    BorrarRestosCopia(destino);
    EXPECT_EQ(leerBytes(nuevo), "notas del usuario\n");
    EXPECT_EQ(leerBytes(diario), "más notas\n");
    // Nor does a copy write over them or take them away: it goes through
    // beside them.
    EXPECT_EQ(numeroDe([&] { BaseDatos::abrir(origen, ModoApertura::SoloLectura).copiarEn(destino); }), 0);
    // The copy went through beside them without changing them.
    EXPECT_EQ(leerBytes(nuevo), "notas del usuario\n");
    EXPECT_EQ(leerBytes(diario), "más notas\n");
    EXPECT_EQ(BaseDatos::abrir(destino, ModoApertura::SoloLectura).consultar("SELECT count(*) FROM t").campo(0),
              Variant(int32_t(15000)));
    fs::remove(destino);
    fs::remove(nuevo);
    fs::remove(diario);

    // A link at the new file's name that points to origen: clean-up keeps the link and leaves its
    // target unchanged.
    fs::create_symlink(origen, nuevo);
    BorrarRestosCopia(destino);
    EXPECT_TRUE(fs::is_symlink(nuevo));
    EXPECT_EQ(leerBytes(origen), origenAntes);
}

// A journal whose header is still zeros is no journal to the engine: beside
// a new file of a copy (empty or missing) it is what a copy killed at its
// start left, and goes; beside a file the program did not make it stays.
TEST(BaseDatosCopia, UnDiarioSinMarcarJuntoAUnRestoSeBorra)
{
    namespace fs = std::filesystem;
    CarpetaTemporal carpeta;
    const std::string origen = carpeta.archivo("origen.db");
    {
        BaseDatos bd = BaseDatos::crear(origen);
        bd.ejecutar("CREATE TABLE t (x TEXT)");
    }
    const std::string destino = carpeta.archivo("copia.db");
    const std::string nuevo = destino + ".dtavrin-nuevo";
    const std::string diario = nuevo + "-journal";
    // 512 zero bytes: a journal the engine has not marked.
    const std::string ceros(512, '\0');

    struct Caso {
        const char *nombre;
        // An empty optional means no new file is written for this case.
        std::optional<std::string> nuevo;   // nothing: no such file
        bool seBorran;
    };
    const Caso casos[] = {
        {"junto a un archivo nuevo vacío", std::string(), true},
        {"sin archivo nuevo", std::nullopt, true},
        {"junto a un archivo del usuario", std::string("notas del usuario\n"), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.nuevo)
            escribirBytes(nuevo, *c.nuevo);
        escribirBytes(diario, ceros);
        BorrarRestosCopia(destino);
        if (c.seBorran) {
            EXPECT_EQ(archivosDe(carpeta.ruta()), std::set<std::string>{"origen.db"});
            // After clean-up, a copy leaves only copia.db beside origen.db.
            BaseDatos::abrir(origen, ModoApertura::SoloLectura).copiarEn(destino);
            EXPECT_EQ(archivosDe(carpeta.ruta()), (std::set<std::string>{"copia.db", "origen.db"}));
            fs::remove(destino);
        } else {
            EXPECT_EQ(leerBytes(nuevo), *c.nuevo);
            EXPECT_EQ(leerBytes(diario), ceros);
        }
        // Both names are removed each round; remove on a missing path just returns false.
        fs::remove(nuevo);
        fs::remove(diario);
    }
}

// A full-text or R*Tree table, once read, has the engine prepare statements
// of its own on the connection; closing the connection, with or without a
// record set still open on it, leaves those to the engine.
TEST(BaseDatosConexion, LasSentenciasDeLasTablasVirtualesSonDelMotor)
{
    // The test needs an engine built with FTS5, FTS4 and R*Tree, and stops here otherwise.
    ASSERT_EQ(sqlite3_compileoption_used("ENABLE_FTS5"), 1);
    ASSERT_EQ(sqlite3_compileoption_used("ENABLE_FTS4"), 1);
    ASSERT_EQ(sqlite3_compileoption_used("ENABLE_RTREE"), 1);
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.archivo("virtuales.db");
    // Creates an empty program file and closes it at once.
    BaseDatos::crear(ruta).cerrar();
    {
        // Another tool, as the stock sqlite3 makes them.
        ASSERT_EQ(EjecutarComoOtraHerramienta(
                      ruta, "CREATE VIRTUAL TABLE texto USING fts5(a); INSERT INTO texto VALUES ('hola');"
                            "CREATE VIRTUAL TABLE zona USING rtree(id, a, b); INSERT INTO zona VALUES (1, 0, 2);"
                            "CREATE VIRTUAL TABLE viejo USING fts4(a); INSERT INTO viejo VALUES ('adiós');"),
                  "");
    }
    // Each virtual table gets two rounds, one with the record set closed before cerrar and one
    // with it still open.
    for (const char *tabla : {"texto", "zona", "viejo"}) {
        for (const bool abierta : {false, true}) {
            SCOPED_TRACE(std::string(tabla) + (abierta ? ", record set open" : ""));
            BaseDatos bd = BaseDatos::abrir(ruta);
            // Held in an optional so that reset can destroy the record set before the connection
            // closes.
            std::optional<Consulta> q = bd.consultar(std::string("SELECT count(*) FROM ") + tabla);
            EXPECT_EQ(q->campo(0), Variant(int32_t(1)));
            if (!abierta)
                q.reset();
            // Adds one more row; zona takes an id and two numbers, the text tables take one text.
            bd.ejecutar(std::string("INSERT INTO ") + tabla + (std::string(tabla) == "zona" ? " VALUES (2, 1, 3)"
                                                                                              : " VALUES ('más')"));
            bd.cerrar();
            EXPECT_FALSE(bd.abierta());
            if (q) {
                // A record set left open reports ErrObjetoNoAsignado once its connection is
                // closed.
                EXPECT_EQ(numeroDe([&] { q->campo(0); }), ErrObjetoNoAsignado);
            }
            BaseDatos otra = BaseDatos::abrir(ruta, ModoApertura::SoloLectura);
            // A fresh connection counts 2 rows, so the insert was written to the file before the
            // close.
            EXPECT_EQ(otra.consultar(std::string("SELECT count(*) FROM ") + tabla).campo(0), Variant(int32_t(2)));
            // Removes the added row so the next round starts again from a count of 1.
            BaseDatos::abrir(ruta).ejecutar(std::string("DELETE FROM ") + tabla + " WHERE rowid <> 1");
        }
    }
}

} // namespace
