/*
 * Checks the declaration column table against its own rules and against the schema script that
 * builds the empty declarations database. The plain tests walk `columnasDeclaracion()` and the
 * lists from `columnasDe`, `columnasLectura` and `columnasLista`, checking counts, statement
 * order, property names, Null handling and exchange-array slots. The `EsquemaVacio` fixture runs
 * `DTavrinMod.sql`, passed through `completarScript`, into a fresh in-memory SQLite database
 * before each test. Its helpers `campos` and `tablas` read that database's catalogue, so the
 * schema tests compare the real `TDeclaraciones` definition with the column table place by place.
 */
#include "ColumnasDeclaracion.h"
#include "Intercambio.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace comun::declaracion;

namespace {

// Lowercases byte by byte through `unsigned char`, so `tolower` never receives a negative value
// for bytes above 127; such bytes come back unchanged. The tests use it wherever only the spelling
// of a name matters and letter case does not.
std::string minusculas(std::string_view s)
{
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return r;
}

// Keeps the list's order, so two statement lists can be compared as whole vectors, order included;
// every pointer in the list is dereferenced.
std::vector<std::string> nombres(const std::vector<const ColumnaDeclaracion *> &lista)
{
    std::vector<std::string> r;
    for (const auto *c : lista)
        r.emplace_back(c->columna);
    return r;
}

// A database made from the script that the build turns into the empty
// declarations database.
class EsquemaVacio : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so every test gets a database of its own. A fatal
    // ASSERT here stops the setup, and gtest then skips the test body.
    void SetUp() override
    {
        // The script is read whole into a stringstream, because `sqlite3_exec` needs it as one
        // string.
        std::ifstream f(std::string(DTAVRIN_TABLAS_DIR) + "/DTavrinMod.sql");
        ASSERT_TRUE(f) << "cannot read DTavrinMod.sql";
        std::stringstream ss;
        ss << f.rdbuf();
        sqlite3 *db = nullptr;
        // ":memory:" gives a private database that vanishes when it is closed; `db_` takes the
        // handle at once, so `sqlite3_close` runs at the end of the test.
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        db_.reset(db);
        char *error = nullptr;
        // `sqlite3_exec` runs the statements of the completed script one after another and stops
        // at the first failure; SQLite's message, if any, is printed with the failed assertion.
        ASSERT_EQ(sqlite3_exec(db, completarScript(ss.str()).c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
    }

    struct Campo {
        std::string nombre;
        std::string tipo;
        bool clave;
    };

    // Returns the table's columns in declaration order. The name is bound as a parameter with
    // `SQLITE_TRANSIENT`, so SQLite keeps its own copy. A table that does not exist gives an empty
    // vector, which is what the first assertion on `TDeclaraciones` guards against.
    std::vector<Campo> campos(const std::string &tabla)
    {
        std::vector<Campo> r;
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_.get(), "SELECT name, type, pk FROM pragma_table_info(?1)", -1, &st,
                                     nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(st, 1, tabla.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW)
            r.push_back({reinterpret_cast<const char *>(sqlite3_column_text(st, 0)),
                         reinterpret_cast<const char *>(sqlite3_column_text(st, 1)),
                         sqlite3_column_int(st, 2) != 0});
        sqlite3_finalize(st);
        return r;
    }

    // Names of every table in `sqlite_master`, with no ordering; callers only search the result
    // with `std::find`.
    std::vector<std::string> tablas()
    {
        std::vector<std::string> r;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db_.get(), "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            r.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return r;
    }

    // `sqlite3_close` is the deleter, so the in-memory database is closed and discarded when the
    // fixture is destroyed after each test.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, &sqlite3_close};
};

} // namespace

// Sorts every entry into one of three groups. Entries with no column must take part in no
// statement, no read and no section. The `CODCALLE` columns with no property are never written or
// read. Each remaining data column must be inserted and belong to a section.
TEST(ColumnasDeclaracion, CadaColumnaLaEscribenUnaVezElAltaYLaReescritura)
{
    std::size_t datos = 0, sinPropiedad = 0, sinColumna = 0;
    for (const auto &c : columnasDeclaracion()) {
        if (!c.tieneColumna()) {
            // Properties with no column: no statement, no read, no slot.
            ++sinColumna;
            EXPECT_EQ(c.alta, SentenciaAlta::Ninguna) << c.propiedad;
            EXPECT_EQ(c.reescritura, SentenciaReescritura::Ninguna) << c.propiedad;
            EXPECT_EQ(c.lectura, Lectura::No) << c.propiedad;
            EXPECT_EQ(c.seccion, Seccion::Ninguna) << c.propiedad;
            continue;
        }
        if (!c.tienePropiedad()) {
            // The street codes keep their default: nothing names them.
            ++sinPropiedad;
            // `substr(0, 8)` takes the whole name when it is shorter than eight characters, so
            // such a name simply fails the comparison.
            EXPECT_EQ(std::string_view(c.columna).substr(0, 8), "CODCALLE");
            EXPECT_EQ(c.alta, SentenciaAlta::Ninguna) << c.columna;
            EXPECT_EQ(c.reescritura, SentenciaReescritura::Ninguna) << c.columna;
            EXPECT_EQ(c.lectura, Lectura::No) << c.columna;
            continue;
        }
        ++datos;
        EXPECT_NE(c.alta, SentenciaAlta::Ninguna) << c.columna;
        EXPECT_NE(c.seccion, Seccion::Ninguna) << c.columna;
        // elmismo is written once, on insertion, and never read back.
        const bool elMismo = std::string_view(c.columna) == "elmismo";
        // Compares two booleans, so for `elmismo` both conditions must hold, and for every other
        // data column neither may hold.
        EXPECT_EQ(c.reescritura == SentenciaReescritura::Ninguna, elMismo) << c.columna;
        EXPECT_EQ(c.lectura == Lectura::No, elMismo) << c.columna;
    }
    EXPECT_EQ(sinPropiedad, 4u);
    EXPECT_EQ(sinColumna, 4u);
    // The read list must hold every data column except `elmismo`, hence one fewer than `datos`.
    EXPECT_EQ(columnasLectura().size(), datos - 1);
}

// Pins columns at chosen 1-based places in each statement's list; one wrong entry shifts every
// later place.
TEST(ColumnasDeclaracion, LasSentenciasNombranLasColumnasEnSuOrden)
{
    // Places where the insertion and the rewrite list columns differently,
    // and the edges of every statement.
    struct Caso {
        const std::vector<const ColumnaDeclaracion *> &lista;
        std::size_t lugar; // 1-based
        const char *columna;
    };
    const Caso casos[] = {
        {columnasDe(SentenciaAlta::Insercion), 1, "dni"},
        {columnasDe(SentenciaAlta::Insercion), 17, "elmismo"},
        {columnasDe(SentenciaAlta::Insercion), 34, "SOCPAT3"},
        {columnasDe(SentenciaAlta::Insercion), 47, "ELMISMOACT"},
        {columnasDe(SentenciaAlta::Insercion), 59, "ELMISMOSOC"},
        {columnasDe(SentenciaAlta::Insercion), 75, "ACTVENMOV3"},
        {columnasDe(SentenciaAlta::Insercion), 78, "IVACAJA4"},
        {columnasDe(SentenciaAlta::Insercion), 93, "exentsoc5"},
        {columnasDe(SentenciaAlta::Insercion), 120, "descricausa6"},
        {columnasDe(SentenciaAlta::Insercion), 140, "PorcentajeAII"},
        {columnasDe(SentenciaAlta::CompletarApartado4), 1, "LLEVANZA4"},
        {columnasDe(SentenciaAlta::CompletarApartado4), 3, "RENREG4"},
        {columnasDe(SentenciaAlta::CompletarApartado7), 1, "pais1_lim7"},
        {columnasDe(SentenciaAlta::CompletarApartado7), 2, "pais1_destino7"},
        {columnasDe(SentenciaAlta::CompletarApartado7), 54, "PAIS27_DESTINO7"},
        {columnasDe(SentenciaAlta::CompletarApartado7), 55, "AGRIC7"},
        {columnasDe(SentenciaAlta::CompletarApartado7), 68, "DVSFecha7"},
        {columnasDe(SentenciaAlta::CompletarNotificacion), 1, "ELMISMONOT"},
        {columnasDe(SentenciaAlta::CompletarNotificacion), 12, "TfnoNot2"},
        {columnasDe(SentenciaReescritura::Generales), 16, "firma"},
        {columnasDe(SentenciaReescritura::Generales), 46, "ACTVENMOV3"},
        {columnasDe(SentenciaReescritura::Generales), 47, "ELMISMOACT"},
        {columnasDe(SentenciaReescritura::Generales), 75, "ELMISMONOT"},
        {columnasDe(SentenciaReescritura::Generales), 86, "TfnoNot2"},
        {columnasDe(SentenciaReescritura::Apartados456), 3, "IVACAJA4"},
        {columnasDe(SentenciaReescritura::Apartados456), 15, "LLEVANZA4"},
        {columnasDe(SentenciaReescritura::Apartados456), 21, "art5"},
        {columnasDe(SentenciaReescritura::Apartados456), 25, "exentsoc5"},
        {columnasDe(SentenciaReescritura::Apartados456), 49, "fechainscripcion6"},
        {columnasDe(SentenciaReescritura::Apartado7), 29, "pais15_lim7"},
        {columnasDe(SentenciaReescritura::AnexoII), 19, "PorcentajeAII"},
    };
    // `at()` throws on a place past the end, and gtest reports that as a failure rather than
    // reading outside the vector. Names are compared lowercased, because exact spelling is checked
    // against the schema in another test.
    for (const auto &caso : casos)
        EXPECT_EQ(minusculas(caso.lista.at(caso.lugar - 1)->columna), minusculas(caso.columna))
            << "place " << caso.lugar;

    // The two writes of section 7 list the same columns in the same order.
    EXPECT_EQ(nombres(columnasDe(SentenciaAlta::CompletarApartado7)),
              nombres(columnasDe(SentenciaReescritura::Apartado7)));
}

// Checks that each property name is unique, derives from its column by the stated rule, and that
// Null-as-empty reads and name lookups behave as listed.
TEST(ColumnasDeclaracion, PropiedadesYLecturaDeNulos)
{
    // Every property is "dat_" and its column's name, letter case aside; the
    // distance-sale columns lose their underscore and sociedades4 is held by
    // dat_SoNf4.
    std::set<std::string> propiedades;
    for (const auto &c : columnasDeclaracion()) {
        if (c.tienePropiedad()) {
            // `insert(...).second` is false when the name is already in the set, which flags a
            // repeat.
            EXPECT_TRUE(propiedades.insert(c.propiedad).second) << "repeated " << c.propiedad;
        }
        if (!c.tieneColumna() || !c.tienePropiedad())
            continue;
        std::string columna = minusculas(c.columna);
        if (columna == "sociedades4") {
            EXPECT_STREQ(c.propiedad, "dat_SoNf4");
            continue;
        }
        // `rfind(..., 0) == 0` is a starts-with test. For example `pais1_lim7` becomes
        // `pais1lim7`, so its property must be `dat_pais1lim7` in any letter case.
        if (columna.rfind("pais", 0) == 0)
            columna.erase(std::remove(columna.begin(), columna.end(), '_'), columna.end());
        EXPECT_EQ(minusculas(c.propiedad), "dat_" + columna);
    }
    // The distinct property count must be `kColumnasDeclaracion` plus four; the four properties
    // that have no column are named just below.
    EXPECT_EQ(propiedades.size(), std::size_t(comun::kColumnasDeclaracion) + 4);
    for (const char *p : {"dat_DNIAct3", "dat_NombreAct3", "dat_DNISoc3", "dat_NombreSoc3"}) {
        ASSERT_NE(buscarPropiedad(p), nullptr) << p;
        EXPECT_FALSE(buscarPropiedad(p)->tieneColumna()) << p;
    }

    // The thirteen columns whose Null the single-row read turns into the
    // empty text; a Null anywhere else is an error.
    std::set<std::string> nuloComoVacio;
    for (const auto *c : columnasLectura())
        if (c->lectura == Lectura::NuloComoVacio)
            nuloComoVacio.insert(minusculas(c->columna));
    const std::set<std::string> esperadas = {"llevanza4", "expfac4", "renreg4", "idiomapref3", "mediopref3",
                                             "correo3", "dircorreo3", "fax3", "movil3", "fijo3",
                                             "consentimiento3", "revocacion3", "elmismonot"};
    EXPECT_EQ(nuloComoVacio, esperadas);

    // `PorcentajeAII` is declared `SMALLINT` in the schema but handled as text, according to its
    // `TipoColumna`.
    const auto *p = buscarColumna("porcentajeaii");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tipo, TipoColumna::TextoSobreEntero16);
    // Column lookup ignores letter case, and `CSDE` is not in the column table; the schema test
    // shows it as the key column placed before all the others.
    EXPECT_EQ(buscarColumna("residentea3"), buscarColumna("RESIDENTEA3"));
    EXPECT_EQ(buscarColumna("CSDE"), nullptr);
    // Both lookups return pointers into the same table, so equal pointers mean the property and
    // the column are one entry.
    EXPECT_EQ(buscarPropiedad("dat_SoNf4"), buscarColumna("SOCIEDADES4"));
}

// In table order, the slots of each section must run without gaps or repeats from `primero`. For
// `Generales` that is 1, 2, …, `kRanurasGenerales` - 1; every other section starts at 0 and fills
// exactly its `kRanuras` count.
TEST(ColumnasDeclaracion, HuecosDeLosArraysDeIntercambio)
{
    struct Caso {
        Seccion seccion;
        int primero, huecos;
    };
    // General slot 0 carries the key, not a column.
    const Caso casos[] = {{Seccion::Generales, 1, comun::kRanurasGenerales - 1},
                          {Seccion::Apartado2, 0, comun::kRanurasApartado2},
                          {Seccion::Apartado3, 0, comun::kRanurasApartado3},
                          {Seccion::Apartado4, 0, comun::kRanurasApartado4},
                          {Seccion::Apartado5, 0, comun::kRanurasApartado5},
                          {Seccion::Apartado6, 0, comun::kRanurasApartado6},
                          {Seccion::Apartado7, 0, comun::kRanurasApartado7},
                          {Seccion::AnexoII, 0, comun::kRanurasAnexoII}};
    for (const auto &caso : casos) {
        std::vector<int> huecos;
        for (const auto &c : columnasDeclaracion())
            if (c.seccion == caso.seccion)
                huecos.push_back(c.hueco);
        std::vector<int> esperados(caso.huecos);
        for (int i = 0; i < caso.huecos; ++i)
            esperados[i] = caso.primero + i;
        EXPECT_EQ(huecos, esperados) << "section " << int(caso.seccion);
    }
    // Only two columns may be plain 16-bit integers, and they must appear in this order.
    std::vector<std::string> enteros16;
    for (const auto &c : columnasDeclaracion())
        if (c.tipo == TipoColumna::Entero16)
            enteros16.emplace_back(c.columna);
    EXPECT_EQ(enteros16, (std::vector<std::string>{"CodMunReprAII", "CodProReprAII"}));
}

// Columns of the declarations list, in the order given; they are compared lowercased, so only
// spelling and order count.
TEST(ColumnasDeclaracion, ColumnasDeLaListaDeDeclaraciones)
{
    std::vector<std::string> lista;
    for (auto n : columnasLista())
        lista.push_back(minusculas(n));
    EXPECT_EQ(lista, (std::vector<std::string>{"csde", "dni", "nombre", "numarchivo", "fechadeclar", "causa1",
                                                "apartados", "causa2"}));
}

// `TDeclaraciones` must start with the `CSDE` primary key, followed by every entry that has a
// column, in table order. That is why the table is one field longer than the list.
TEST_F(EsquemaVacio, TDeclaracionesTieneLasColumnasDeLaTablaEnOrden)
{
    const auto tabla = campos("TDeclaraciones");
    ASSERT_FALSE(tabla.empty());
    EXPECT_EQ(tabla[0].nombre, "CSDE");
    EXPECT_TRUE(tabla[0].clave);

    std::vector<const ColumnaDeclaracion *> columnas;
    for (const auto &c : columnasDeclaracion())
        if (c.tieneColumna())
            columnas.push_back(&c);
    ASSERT_EQ(tabla.size(), columnas.size() + 1);
    // Field `i + 1` of the table matches column `i` of the list, because field 0 is the key.
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        const auto &campo = tabla[i + 1];
        const auto &c = *columnas[i];
        // Exact spelling: the upgrade compares names letter case included.
        EXPECT_EQ(campo.nombre, c.columna) << "column " << i + 1;
        std::string tipo;
        // A text column with size 9 must be declared "VARCHAR(9)", and one with size 0 must be
        // declared "TEXT". Both 16-bit kinds are declared "SMALLINT". The switch has no default,
        // so an unlisted kind leaves `tipo` empty and fails the comparison.
        switch (c.tipo) {
        case TipoColumna::Texto:
            tipo = c.tamano ? "VARCHAR(" + std::to_string(c.tamano) + ")" : "TEXT";
            break;
        case TipoColumna::Entero32:
            tipo = "INTEGER";
            break;
        case TipoColumna::Entero16:
        case TipoColumna::TextoSobreEntero16:
            tipo = "SMALLINT";
            break;
        }
        EXPECT_EQ(campo.tipo, tipo) << c.columna;
    }
}

// A freshly built database must already contain every name that the upgrade looks for, every table
// it touches, the participant layout, and the single `TGENERAL` row.
TEST_F(EsquemaVacio, LaActualizacionLoEncuentraAlDia)
{
    // Exact names that the upgrade looks for; a fresh database must need none
    // of its steps.
    const auto nombresDe = [this](const std::string &tabla) {
        std::set<std::string> r;
        for (const auto &c : campos(tabla))
            r.insert(c.nombre);
        return r;
    };
    // `std::set` lookup is exact, so letter case counts here, unlike in the tests that use
    // `minusculas`.
    const auto declaraciones = nombresDe("TDeclaraciones");
    for (const char *marca : {"SOCPAT3", "SOCIEDADES4", "IDIOMAPREF3", "CODCALLEFIS2", "IVACAJA4", "ACTVENMOV3",
                              "IVACUOADU4", "LLEVANZA4", "SPDLimite7", "FECHACIERRE3", "IRPFOBJET4", "NOMBRE4",
                              "GRANEMP5", "ELMISMOACT", "ELMISMOSOC", "ELMISMONOT", "RESIDENTEA3", "IVAAGRIC4",
                              "OPEXSINDCHO5", "AGRIC7", "TRIBUT7", "APARTADOS", "DESCRICAUSA6"})
        EXPECT_TRUE(declaraciones.count(marca)) << marca;
    EXPECT_FALSE(declaraciones.count("IVACUOADUx4"));
    EXPECT_TRUE(nombresDe("TGENERAL").count("Version"));

    const auto todas = tablas();
    for (const char *t : {"TDeclaraciones", "TParticipes", "TparticipesAux", "TSucesores", "TGENERAL"})
        EXPECT_NE(std::find(todas.begin(), todas.end(), t), todas.end()) << t;

    // The participant lists read "SELECT *" by position.
    const std::vector<std::string> participe = {"CSPA", "CSDE", "DNI", "nombre", "SiglasDom", "NombreVia",
                                                "Numero", "letra", "Escalera", "Piso", "Mano", "Telefono",
                                                "CodPostal", "CodMun", "NombMun", "PORCENPART", "EDIRPF",
                                                "EOIRPF", "SimplifIVA", "Agric"};
    // Both participant tables must have exactly this column list, in this order, because they are
    // read by position.
    for (const char *t : {"TParticipes", "TparticipesAux"}) {
        std::vector<std::string> n;
        for (const auto &c : campos(t))
            n.push_back(c.nombre);
        EXPECT_EQ(n, participe) << t;
    }

    // Checks the values the script stores in the only `TGENERAL` row; the second step must report
    // `SQLITE_DONE`.
    sqlite3_stmt *st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_.get(), "SELECT ActOnline, Idioma, Version FROM TGENERAL", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), -1);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)), "C");
    EXPECT_EQ(sqlite3_column_int(st, 2), 0);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << "one row only";
    sqlite3_finalize(st);
}
