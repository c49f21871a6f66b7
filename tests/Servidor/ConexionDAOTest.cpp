/*
 * Tests the server's `ModGeneral` helpers and the shared connection that `gConexionDAO()` returns.
 * The fixture creates two program databases, a.db and b.db, in a temporary folder; each holds a
 * one-row `TCual` naming its file. The fixture also records every busy-pointer report in
 * `puntero`, and `TearDown` closes the shared connection and clears the callback, so each test
 * starts with nothing open. The tests open, replace, fail to open and close that connection, and
 * check error numbers and one busy/idle pair per call. They also cover the scoped
 * `ConexionAbierta` and the idle read-only connection it reuses, including after the file changes
 * and across `fork`.
 */
#include "ErrorPrueba.h"
#include "cConexionDAO.h"
#include "ModGeneral.h"

#include "CarpetaTemporal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using comun::BaseDatos;
using comun::Error;
using comun::Variant;
using svr::gConexionDAO;

namespace {

// Only the first comma changes: "1,2,3" gives "1.2,3". The second check proves that the caller's
// string is left untouched.
TEST(ModGeneral, ComaAPuntoCambiaSoloLaPrimeraComa)
{
    const std::pair<std::string, std::string> casos[] = {
        {"12,5", "12.5"}, {"1,2,3", "1.2,3"}, {"12", "12"}, {"", ""}, {",", "."},
    };
    for (const auto &[entrada, salida] : casos) {
        const std::string original = entrada;
        EXPECT_EQ(svr::ComaAPunto(entrada), salida) << entrada;
        EXPECT_EQ(entrada, original);
    }
}

// Only `Nulo` becomes the empty text; the empty `Variant()` is a different value and comes back as
// it went in.
TEST(ModGeneral, QuitarNuloSoloCambiaElNulo)
{
    EXPECT_EQ(svr::QuitarNulo(comun::Nulo), Variant(""));
    for (const Variant &v : {Variant("ABC"), Variant(""), Variant(int16_t(7)), Variant()})
        EXPECT_EQ(svr::QuitarNulo(v), v) << v.describir();
}

// Two databases of the program, each with a table telling which one it is,
// and the busy pointer recorded.
class ConexionDAOTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so `carpeta` exists before `rutaA` and `rutaB`
    // ask it for paths.
    CarpetaTemporal carpeta;
    std::string rutaA = carpeta.archivo("a.db");
    std::string rutaB = carpeta.archivo("b.db");
    std::vector<bool> puntero;

    // Each file is created anew with one row; `bd` goes out of scope at the end of each pass of
    // the loop.
    void SetUp() override
    {
        for (const auto &[ruta, nombre] : {std::pair{rutaA, "A"}, std::pair{rutaB, "B"}}) {
            BaseDatos bd = BaseDatos::crear(ruta);
            bd.ejecutar("CREATE TABLE TCual (nombre TEXT)");
            bd.ejecutar("INSERT INTO TCual VALUES (?)", {nombre});
        }
        // Each report is appended in turn, so one guarded call should leave exactly {true, false}.
        svr::FijarPunteroOcupado([this](bool ocupado) { puntero.push_back(ocupado); });
    }
    void TearDown() override
    {
        // The connection is shared by all tests, so leaving it open would carry one test's
        // database into the next.
        gConexionDAO().Cerrar();
        svr::FijarPunteroOcupado({});
    }
    // Reads the field as "NOMBRE" although the query names it "nombre", so field lookup by name
    // ignores letter case.
    std::string cual() { return gConexionDAO().openRecordset("SELECT nombre FROM TCual").campo("NOMBRE").aTexto(); }
};

TEST_F(ConexionDAOTest, CadaAperturaSustituyeALaAnterior)
{
    gConexionDAO().InicializaBD(rutaA);
    EXPECT_EQ(cual(), "A");
    gConexionDAO().InicializaBD(rutaB);
    EXPECT_EQ(cual(), "B");
    gConexionDAO().execute("INSERT INTO TCual VALUES (?)", {"l'Ñ"});
    // B already has one row, so the inserted row gets rowid 2.
    EXPECT_EQ(gConexionDAO().ultimoId(), 2);
    gConexionDAO().Cerrar();
    // Once closed, `execute` fails with `ErrObjetoNoAsignado` instead of reaching a database.
    gConexionDAO().Cerrar();   // closing twice, or with nothing open, is harmless
    EXPECT_FALSE(gConexionDAO().abierta());
    EXPECT_EQ(numeroError([] { gConexionDAO().execute("DELETE FROM TCual"); }), comun::ErrObjetoNoAsignado);

    // A separate read-only opening confirms that the insert was stored, with the quote and the Ñ
    // intact, because the text went in as a parameter.
    BaseDatos b = BaseDatos::abrir(rutaB, comun::ModoApertura::SoloLectura);
    EXPECT_EQ(b.consultar("SELECT count(*) FROM TCual WHERE nombre = ?", {"l'Ñ"}).campo(0), Variant(int32_t(1)));
}

// A failed opening must still close the previous database, invalidate its pending query, create no
// file and change no byte of the old one.
TEST_F(ConexionDAOTest, AperturaFallidaNoDejaNadaAbiertoSobreLaBaseAnterior)
{
    gConexionDAO().InicializaBD(rutaA);
    comun::Consulta pendiente = gConexionDAO().openRecordset("SELECT nombre FROM TCual");
    const std::string bytesA = leerBytes(rutaA);

    const std::string ausente = carpeta.archivo("noexiste.db");
    try {
        gConexionDAO().InicializaBD(ausente);
        ADD_FAILURE() << "opened a missing file";
    } catch (const Error &e) {
        EXPECT_EQ(e.numero(), comun::ErrArchivoNoEncontrado);
        EXPECT_NE(e.descripcion().find(ausente), std::string::npos) << e.descripcion();
    }
    EXPECT_FALSE(std::filesystem::exists(ausente));
    EXPECT_FALSE(gConexionDAO().abierta());
    EXPECT_EQ(numeroError([] { gConexionDAO().execute("DELETE FROM TCual"); }), comun::ErrObjetoNoAsignado);
    EXPECT_EQ(numeroError([] { gConexionDAO().openRecordset("SELECT * FROM TCual"); }), comun::ErrObjetoNoAsignado);
    EXPECT_EQ(numeroError([&] { pendiente.campo(0); }), comun::ErrObjetoNoAsignado);
    EXPECT_EQ(leerBytes(rutaA), bytesA);

    // No statement of the old connection holds the file: another one can
    // take it for itself.
    sqlite3 *otra = nullptr;
    // An exclusive transaction from a new connection succeeds only if nothing left over from the
    // old connection still locks the file.
    ASSERT_EQ(sqlite3_open(rutaA.c_str(), &otra), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(otra, "BEGIN EXCLUSIVE; DELETE FROM TCual; COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(otra);
    sqlite3_close(otra);
}

// Every call, whether it succeeds or throws, must report busy and then idle exactly once; closing
// reports nothing.
TEST_F(ConexionDAOTest, PunteroOcupadoVuelveEnCadaSalida)
{
    struct Paso {
        const char *que;
        std::function<void()> llamada;
        bool falla;
    };
    const Paso pasos[] = {
        {"abrir", [&] { gConexionDAO().InicializaBD(rutaA); }, false},
        {"ejecutar", [] { gConexionDAO().execute("UPDATE TCual SET nombre = ?", {"C"}); }, false},
        {"consultar", [] { gConexionDAO().openRecordset("SELECT * FROM TCual"); }, false},
        {"sentencia rechazada", [] { gConexionDAO().execute("DELETE FROM TNoExiste"); }, true},
        {"consulta rechazada", [] { gConexionDAO().openRecordset("SELECT x FROM TCual"); }, true},
        {"abrir archivo ausente", [&] { gConexionDAO().InicializaBD(carpeta.archivo("x.db")); }, true},
        {"sin base abierta", [] { gConexionDAO().execute("DELETE FROM TCual"); }, true},
    };
    for (const auto &p : pasos) {
        puntero.clear();
        bool fallo = false;
        try {
            p.llamada();
        } catch (const Error &) {
            fallo = true;
        }
        EXPECT_EQ(fallo, p.falla) << p.que;
        EXPECT_EQ(puntero, (std::vector<bool>{true, false})) << p.que;
    }
    puntero.clear();
    gConexionDAO().Cerrar();
    EXPECT_TRUE(puntero.empty()) << "closing does not wait for the engine";

    // The entry the program finds by name in the loaded library.
    static std::vector<bool> *registro;
    registro = &puntero;
    svr_FijarPunteroOcupado([](bool ocupado) { registro->push_back(ocupado); });
    gConexionDAO().InicializaBD(rutaA);
    EXPECT_EQ(puntero, (std::vector<bool>{true, false}));
    // After `nullptr` no more reports arrive, so `puntero` keeps only the two from the opening.
    svr_FijarPunteroOcupado(nullptr);
    gConexionDAO().execute("DELETE FROM TCual");
    EXPECT_EQ(puntero.size(), 2u);
}

// A rejected statement carries `ErrBaseDatos` plus SQLite's own code, source "BaseDatos" and
// SQLite's message, and the connection stays usable afterwards.
TEST_F(ConexionDAOTest, SentenciaRechazadaLlegaSinCambios)
{
    gConexionDAO().InicializaBD(rutaA);
    try {
        gConexionDAO().execute("INSERT INTO TNoExiste VALUES (1)");
        ADD_FAILURE();
    } catch (const Error &e) {
        EXPECT_EQ(e.numero(), comun::ErrBaseDatos + SQLITE_ERROR);
        EXPECT_EQ(e.fuente(), "BaseDatos");
        EXPECT_NE(e.descripcion().find("no such table: TNoExiste"), std::string::npos) << e.descripcion();
    }
    EXPECT_EQ(cual(), "A");
}

TEST_F(ConexionDAOTest, ConexionAbiertaCierraEnCadaSalida)
{
    try {
        // Opens in the constructor and closes when the scope ends, even when the statement below
        // throws.
        svr::ConexionAbierta abierta(rutaA);
        EXPECT_EQ(cual(), "A");
        abierta.conexion().execute("DELETE FROM TNoExiste");
    } catch (const Error &) {
    }
    EXPECT_FALSE(gConexionDAO().abierta());
    EXPECT_THROW(svr::ConexionAbierta(carpeta.archivo("noexiste.db")), Error);
    EXPECT_FALSE(gConexionDAO().abierta());
}

// A reading call leaves its connection idle for the next one on the same
// file; whatever happens to the file in between, the next call reads the
// file as it is then, and a file that is no longer a database of the
// program is refused as on any opening.
TEST_F(ConexionDAOTest, LecturaEnReposoSoloSirveAlArchivoSinCambios)
{
    // Opens read-only, reads every name in rowid order, and returns them with `apertura()`.
    // Comparing `apertura()` values shows whether the idle connection was reused.
    auto leer = [&] {
        svr::ConexionAbierta abierta(rutaA, comun::ModoApertura::SoloLectura);
        std::string nombres;
        for (comun::Consulta rs = abierta.conexion().openRecordset("SELECT nombre FROM TCual ORDER BY rowid");
             !rs.eof(); rs.siguiente())
            nombres += rs.campo(0).aTexto();
        return std::pair{nombres, abierta.conexion().baseDatos().apertura()};
    };
    const std::string copiaA = leerBytes(rutaA);
    struct Caso {
        const char *que;
        std::function<void()> cambio;
        std::string nombres;   // read afterwards; empty when refused
        int error;
    };
    const Caso casos[] = {
        {"nada", [] {}, "A", 0},
        {"escrita por otra conexión",
         [&] { BaseDatos::abrir(rutaA).ejecutar("INSERT INTO TCual VALUES ('X')"); }, "AX", 0},
        {"sustituida por otra base del programa", [&] { std::filesystem::rename(rutaB, rutaA); }, "B", 0},
        {"sustituida por la base de otro programa",
         [&] {
             const std::string otra = carpeta.archivo("otra.db");
             sqlite3 *db = nullptr;
             sqlite3_open(otra.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE TCual (nombre TEXT); INSERT INTO TCual VALUES ('Z');", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
             std::filesystem::rename(otra, rutaA);
         },
         "", comun::ErrArchivoNoReconocido},
        {"vaciada", [&] { std::filesystem::resize_file(rutaA, 0); }, "", comun::ErrArchivoNoReconocido},
        {"borrada", [&] { std::filesystem::remove(rutaA); }, "", comun::ErrArchivoNoEncontrado},
    };
    for (const Caso &c : casos) {
        // Each case restores A's original bytes and recreates B when an earlier case moved it over
        // A.
        escribirBytes(rutaA, copiaA);
        if (!std::filesystem::exists(rutaB)) {
            BaseDatos bd = BaseDatos::crear(rutaB);
            bd.ejecutar("CREATE TABLE TCual (nombre TEXT)");
            bd.ejecutar("INSERT INTO TCual VALUES ('B')");
        }
        const auto [antes, manejador] = leer();
        ASSERT_EQ(antes, "A") << c.que;
        EXPECT_EQ(leer().second, manejador) << c.que << ": the idle connection serves again";
        if (std::string(c.que) == "nada") {
            // Idle, it holds no lock: another connection can take the file.
            sqlite3 *otra = nullptr;
            ASSERT_EQ(sqlite3_open(rutaA.c_str(), &otra), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(otra, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(otra);
        }
        c.cambio();
        // The file's bytes are kept so the test can prove that a refused opening wrote nothing to
        // it.
        const std::string bytes = std::filesystem::exists(rutaA) ? leerBytes(rutaA) : std::string();
        if (c.error) {
            EXPECT_EQ(numeroError([&] { leer(); }), c.error) << c.que;
            EXPECT_FALSE(gConexionDAO().abierta()) << c.que;
            EXPECT_EQ(std::filesystem::exists(rutaA) ? leerBytes(rutaA) : std::string(), bytes) << c.que;
        } else {
            EXPECT_EQ(leer().first, c.nombres) << c.que;
        }
    }
}

// A child made by fork never uses its parent's idle connection, and the
// parent's goes on serving after the child has read and ended.
TEST_F(ConexionDAOTest, HijoNoUsaLaLecturaEnReposoDelPadre)
{
    auto leer = [&] {
        svr::ConexionAbierta abierta(rutaA, comun::ModoApertura::SoloLectura);
        const std::string nombre = abierta.conexion().openRecordset("SELECT nombre FROM TCual").campo(0).aTexto();
        return std::pair{nombre, abierta.conexion().baseDatos().apertura()};
    };
    const auto [nombre, manejador] = leer();
    ASSERT_EQ(nombre, "A");
    const pid_t hijo = fork();
    if (hijo == 0) {
        int codigo = 0;
        try {
            const auto [n, m] = leer();
            // Exit code 2 means the child read the wrong name, 3 means it got the parent's idle
            // connection, and 4 means a call threw.
            codigo = n != "A" ? 2 : m == manejador ? 3 : 0;
            BaseDatos::abrir(rutaA).ejecutar("UPDATE TCual SET nombre = 'H'");
            // The child closes its own idle reads, and `_exit` skips the static destructors and
            // atexit handlers the parent still relies on.
            svr::CerrarLecturasEnReposo();
        } catch (...) {
            codigo = 4;
        }
        _exit(codigo);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    // The parent sees the child's "H" on each of the two reads, so its idle connection is still
    // usable after the child has ended.
    EXPECT_EQ(leer().first, "H");
    EXPECT_EQ(leer().first, "H");
}

} // namespace
