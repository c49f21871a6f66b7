#include "ErrorPrueba.h"
#include "cConexionDAO.h"
#include "ModGeneral.h"

#include "CarpetaTemporal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

using comun::BaseDatos;
using comun::Error;
using comun::Variant;
using svr::gConexionDAO;

namespace {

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
    CarpetaTemporal carpeta;
    std::string rutaA = carpeta.archivo("a.db");
    std::string rutaB = carpeta.archivo("b.db");
    std::vector<bool> puntero;

    void SetUp() override
    {
        for (const auto &[ruta, nombre] : {std::pair{rutaA, "A"}, std::pair{rutaB, "B"}}) {
            BaseDatos bd = BaseDatos::crear(ruta);
            bd.ejecutar("CREATE TABLE TCual (nombre TEXT)");
            bd.ejecutar("INSERT INTO TCual VALUES (?)", {nombre});
        }
        svr::FijarPunteroOcupado([this](bool ocupado) { puntero.push_back(ocupado); });
    }
    void TearDown() override
    {
        gConexionDAO().Cerrar();
        svr::FijarPunteroOcupado({});
    }
    std::string cual() { return gConexionDAO().openRecordset("SELECT nombre FROM TCual").campo("NOMBRE").aTexto(); }
};

TEST_F(ConexionDAOTest, CadaAperturaSustituyeALaAnterior)
{
    gConexionDAO().InicializaBD(rutaA);
    EXPECT_EQ(cual(), "A");
    gConexionDAO().InicializaBD(rutaB);
    EXPECT_EQ(cual(), "B");
    gConexionDAO().execute("INSERT INTO TCual VALUES (?)", {"l'Ñ"});
    EXPECT_EQ(gConexionDAO().ultimoId(), 2);
    gConexionDAO().Cerrar();
    gConexionDAO().Cerrar();   // closing twice, or with nothing open, is harmless
    EXPECT_FALSE(gConexionDAO().abierta());
    EXPECT_EQ(numeroError([] { gConexionDAO().execute("DELETE FROM TCual"); }), comun::ErrObjetoNoAsignado);

    BaseDatos b = BaseDatos::abrir(rutaB, comun::ModoApertura::SoloLectura);
    EXPECT_EQ(b.consultar("SELECT count(*) FROM TCual WHERE nombre = ?", {"l'Ñ"}).campo(0), Variant(int32_t(1)));
}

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
    ASSERT_EQ(sqlite3_open(rutaA.c_str(), &otra), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(otra, "BEGIN EXCLUSIVE; DELETE FROM TCual; COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(otra);
    sqlite3_close(otra);
}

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
    svr_FijarPunteroOcupado(nullptr);
    gConexionDAO().execute("DELETE FROM TCual");
    EXPECT_EQ(puntero.size(), 2u);
}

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
        svr::ConexionAbierta abierta(rutaA);
        EXPECT_EQ(cual(), "A");
        abierta.conexion().execute("DELETE FROM TNoExiste");
    } catch (const Error &) {
    }
    EXPECT_FALSE(gConexionDAO().abierta());
    EXPECT_THROW(svr::ConexionAbierta(carpeta.archivo("noexiste.db")), Error);
    EXPECT_FALSE(gConexionDAO().abierta());
}

} // namespace
