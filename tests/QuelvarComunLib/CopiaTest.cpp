#include "BaseDatos.h"
#include "BaseDatosArchivos.h"
#include "CarpetaTemporal.h"
#include "CerrojosDelSistema.h"
#include "DeclaracionMinima.h"
#include "DiarioPendiente.h"
#include "ProcesoHijo.h"
#include "OtraHerramienta.h"
#include "ParadaAlReservar.h"
#include "ParadaEnLaEspera.h"
#include "Enganches.h"
#include "Intercambio.h"
#include "MuerteAlEscribir.h"
#include "Objeto.h"
#include "RestosCopia.h"
#include "SinEscritura.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <vector>

using comun::Variant;
namespace fs = std::filesystem;

namespace {

// What the program's side of the library saw and what it answers.
struct Programa {
    struct Mensaje {
        std::string texto, titulo;
        int tipo;
    };
    std::vector<Mensaje> mensajes;
    std::vector<std::string> direcciones;
    // The dialog: what it was asked, and the answer (nothing: cancel).
    int guardar = -1;
    std::string sugerido, filtro;
    int idioma = -1;
    std::optional<std::string> respuesta;
    // The restore's question: what it was asked, and the user's answer.
    std::vector<std::string> preguntas;
    bool confirma = true;
    // What happens elsewhere while the question is on the screen.
    std::function<void()> alPreguntar;

    static Programa *&actual()
    {
        static Programa *p = nullptr;
        return p;
    }
    static void mostrar(const char *texto, const char *titulo, int tipo)
    {
        actual()->mensajes.push_back({texto, titulo, tipo});
    }
    static void abrir(const char *direccion) { actual()->direcciones.push_back(direccion); }
    static int dialogo(int guardar, const char *sugerido, const char *filtro, int idioma, char *elegido,
                       int capacidad)
    {
        Programa &p = *actual();
        p.guardar = guardar;
        p.sugerido = sugerido;
        p.filtro = filtro;
        p.idioma = idioma;
        if (!p.respuesta || int(p.respuesta->size()) >= capacidad)
            return 0;
        std::memcpy(elegido, p.respuesta->c_str(), p.respuesta->size() + 1);
        return 1;
    }
    static int confirmar(const char *archivo, int idioma)
    {
        Programa &p = *actual();
        p.preguntas.push_back(std::string(archivo) + " " + std::to_string(idioma));
        if (p.alPreguntar)
            p.alPreguntar();
        return p.confirma ? 1 : 0;
    }
};

constexpr const char *Filtro = "archivos mdb (*.mdb;*.mdb)|*.mdb;mdb";

// A program folder with its Tablas/ holding a fresh declarations database,
// and the library's side of the program installed.
class Copia : public ::testing::Test {
protected:
    static void SetUpTestSuite() { comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA); }

    void SetUp() override
    {
        Programa::actual() = &programa;
        comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");   // loads the library
        ASSERT_TRUE(quelvar_InstalarEnganches(DTAVRIN_CARPETA_PROGRAMA, &Programa::abrir, &Programa::dialogo,
                                              &Programa::mostrar, &Programa::confirmar));
        fs::create_directories(carpeta.ruta() / "Tablas");
        fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", actual);
    }
    void TearDown() override
    {
        quelvar_InstalarEnganches(DTAVRIN_CARPETA_PROGRAMA, nullptr, nullptr, nullptr);
        Programa::actual() = nullptr;
    }

    // The object as the main window sets it up for a backup or a restore.
    std::unique_ptr<comun::Objeto> copiaSeguridad(bool restaurar, int idioma = 0) const
    {
        auto c = comun::CrearObjeto("QuelvarComunLib.cSaveAsRestore");
        const std::string tablas = carpeta.archivo("Tablas") + "/";
        const std::string backups = carpeta.archivo("backups") + "/";
        c->asignar("ArchivoOrigen", Variant(restaurar ? "DTavrinMod_bak.mdb" : "DTavrinMod.mdb"));
        c->asignar("ArchivoDestino", Variant(restaurar ? "DTavrinMod.mdb" : "DTavrinMod_bak.mdb"));
        c->asignar("RutaDestino", Variant(restaurar ? tablas : backups));
        c->asignar("RutaOrigen", Variant(restaurar ? backups : tablas));
        c->asignar("Filtro", Variant(Filtro));
        c->asignar("Idioma", Variant(int16_t(idioma)));
        c->asignar("Parent", Variant(int32_t(0)));
        c->asignar("BDLectura", Variant(DTAVRIN_CARPETA_TABLAS "/DTavrinLec.mdb"));
        c->asignar("BDTabla", Variant("TGENERAL"));
        c->asignar("BDCampo", Variant("BACKUP_TVC"));
        return c;
    }

    bool hacerCopia(const std::string &elegido, int idioma = 0)
    {
        programa.respuesta = elegido;
        return copiaSeguridad(false, idioma)->llamar("CrearBackup", {}).aBooleano();
    }
    bool restaurar(const std::string &elegido, int idioma = 0)
    {
        programa.respuesta = elegido;
        return copiaSeguridad(true, idioma)->llamar("CrearRestore", {}).aBooleano();
    }

    // A restore as another copy of the program reports it: "1" or "0", then
    // what it told its user.
    std::string restaurarEInformar(const std::string &elegido)
    {
        std::string informe = restaurar(elegido) ? "1" : "0";
        if (!programa.mensajes.empty())
            informe += programa.mensajes.back().texto;
        return informe;
    }

    static std::string idioma(const std::string &ruta)
    {
        auto bd = comun::BaseDatos::abrir(ruta, comun::ModoApertura::SoloLectura);
        return bd.consultar("SELECT idioma FROM TGENERAL").campo(0).aTexto();
    }
    static void fijarIdioma(const std::string &ruta, const char *codigo)
    {
        auto bd = comun::BaseDatos::abrir(ruta);
        bd.ejecutar("UPDATE TGENERAL SET idioma = ?", {Variant(codigo)});
    }
    // A backup of the store in Basque, the store then back in Spanish and
    // given to nobody, for that user alone, as only a privileged user can
    // give it; nadie: that user's entry.
    void copiaYBaseDeNadie(const passwd *&nadie)
    {
        nadie = getpwnam("nobody");
        ASSERT_NE(nadie, nullptr);
        fijarIdioma(actual, "E");
        ASSERT_TRUE(hacerCopia(copia));
        fijarIdioma(actual, "C");
        ASSERT_EQ(::chown(actual.c_str(), nadie->pw_uid, nadie->pw_gid), 0);
        ASSERT_EQ(::chmod(actual.c_str(), 0600), 0);
    }
    // The process, a child of the test's, goes on as that user, with that
    // user's group alone; false when the system refuses.
    static bool pasarAUsuario(const passwd &usuario)
    {
        return ::setgroups(0, nullptr) == 0 && ::setgid(usuario.pw_gid) == 0 && ::setuid(usuario.pw_uid) == 0;
    }
    // The files of a folder: nothing may be left beside a database.
    static std::set<std::string> archivos(const fs::path &carpeta)
    {
        std::set<std::string> r;
        for (const auto &e : fs::directory_iterator(carpeta))
            r.insert(e.path().filename().string());
        return r;
    }

    CarpetaTemporal carpeta;
    Programa programa;
    const std::string actual = carpeta.archivo("Tablas/DTavrinMod.mdb");
    const std::string copia = carpeta.archivo("backups/DTavrinMod_bak.mdb");
};

TEST_F(Copia, CopiaYRestauracionVuelvenAlEstadoCopiado)
{
    fijarIdioma(actual, "E");
    ASSERT_TRUE(hacerCopia(copia));
    EXPECT_EQ(programa.guardar, 1);
    EXPECT_EQ(programa.sugerido, copia);   // the backups folder is made for it
    EXPECT_EQ(programa.filtro, Filtro);
    ASSERT_EQ(programa.mensajes.size(), 1u);
    EXPECT_EQ(programa.mensajes[0].tipo, QuelvarInformacion);
    EXPECT_EQ(idioma(copia), "E");

    fijarIdioma(actual, "C");
    programa.mensajes.clear();
    ASSERT_TRUE(restaurar(copia, 10000));
    EXPECT_EQ(programa.guardar, 0);
    EXPECT_EQ(programa.sugerido, copia);
    EXPECT_EQ(programa.idioma, 10000);
    EXPECT_EQ(idioma(actual), "E");
    EXPECT_EQ(leerBytes(actual), leerBytes(copia));
    EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    EXPECT_EQ(archivos(carpeta.ruta() / "backups"), std::set<std::string>{"DTavrinMod_bak.mdb"});
    ASSERT_EQ(programa.mensajes.size(), 1u);
    EXPECT_EQ(programa.mensajes[0].titulo, "Segurtasun-kopia leheneratu");
}

TEST_F(Copia, LaCopiaTomaLoConfirmadoAunqueOtroEsteEscribiendo)
{
    fijarIdioma(actual, "C");
    auto otro = comun::BaseDatos::abrir(actual);
    otro.ejecutar("BEGIN");
    otro.ejecutar("UPDATE TGENERAL SET idioma = 'E'");
    ASSERT_TRUE(hacerCopia(copia));
    otro.ejecutar("ROLLBACK");
    EXPECT_EQ(idioma(copia), "C");
    auto bd = comun::BaseDatos::abrir(copia, comun::ModoApertura::SoloLectura);
    EXPECT_EQ(bd.consultar("PRAGMA integrity_check").campo(0).aTexto(), "ok");
}

TEST_F(Copia, UnaCopiaExistenteSeSustituyeEntera)
{
    fs::create_directories(carpeta.ruta() / "backups");
    escribirBytes(copia, std::string(100000, 'x'));
    ASSERT_TRUE(hacerCopia(copia));
    EXPECT_EQ(idioma(copia), idioma(actual));
}

TEST_F(Copia, CancelarNoCambiaNadaNiAvisa)
{
    const std::string antes = leerBytes(actual);
    programa.respuesta.reset();
    EXPECT_FALSE(copiaSeguridad(false)->llamar("CrearBackup", {}).aBooleano());
    EXPECT_FALSE(copiaSeguridad(true)->llamar("CrearRestore", {}).aBooleano());
    EXPECT_TRUE(programa.mensajes.empty());
    EXPECT_FALSE(fs::exists(copia));
    EXPECT_EQ(leerBytes(actual), antes);
}

// A restore replaces the stored declarations only when the user says so;
// with nobody to ask (the program has not installed its question) it
// replaces nothing.
TEST_F(Copia, RestaurarSoloSiElUsuarioConfirma)
{
    fijarIdioma(actual, "E");
    ASSERT_TRUE(hacerCopia(copia));
    fijarIdioma(actual, "C");
    const std::string antes = leerBytes(actual);

    struct Caso {
        const char *nombre;
        bool preguntaInstalada;
        bool confirma;
        bool restaurada;
    };
    const Caso casos[] = {
        {"the user answers no", true, false, false},
        {"nobody to ask", false, true, false},
        {"the user answers yes", true, true, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ASSERT_TRUE(quelvar_InstalarEnganches(DTAVRIN_CARPETA_PROGRAMA, &Programa::abrir, &Programa::dialogo,
                                              &Programa::mostrar,
                                              caso.preguntaInstalada ? &Programa::confirmar : nullptr));
        programa.confirma = caso.confirma;
        programa.preguntas.clear();
        programa.mensajes.clear();
        EXPECT_EQ(restaurar(copia, 10000), caso.restaurada);
        EXPECT_EQ(programa.preguntas,
                  caso.preguntaInstalada ? std::vector<std::string>{copia + " 10000"} : std::vector<std::string>{});
        EXPECT_EQ(idioma(actual), caso.restaurada ? "E" : "C");
        if (!caso.restaurada) {
            EXPECT_TRUE(leerBytes(actual) == antes);
            EXPECT_TRUE(programa.mensajes.empty());
        }
    }
}

// A restore takes only a sound declarations database of this program: with
// anything else it says so and the current database stays byte for byte.
TEST_F(Copia, RestaurarRechazaLoQueNoEsUnaCopiaSana)
{
    fijarIdioma(actual, "E");
    const std::string antes = leerBytes(actual);
    const std::string original = leerBytes(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb");

    struct Caso {
        const char *nombre;
        std::function<void(const std::string &)> preparar;
    };
    const Caso casos[] = {
        {"texto", [](const std::string &r) { escribirBytes(r, "no es una base de datos\n"); }},
        {"vacio", [](const std::string &r) { escribirBytes(r, ""); }},
        {"no existe", [](const std::string &) {}},
        {"de otro programa",
         [](const std::string &r) {
             auto bd = comun::BaseDatos::crear(r);
             bd.fijarIdAplicacion(0x12345678);
             bd.ejecutar("CREATE TABLE TDeclaraciones (ID INTEGER)");
         }},
        {"base de consulta", [](const std::string &r) { fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinLec.mdb", r); }},
        {"dañada",
         [&original](const std::string &r) {
             // Garbage over the second page, where the first table's rows are.
             std::string b = original;
             for (size_t i = 4096; i < 4096 + 200 && i < b.size(); ++i)
                 b[i] = char(0xA5);
             escribirBytes(r, b);
         }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::string elegido = carpeta.archivo(std::string("elegido-") + caso.nombre + ".mdb");
        caso.preparar(elegido);
        programa.mensajes.clear();
        EXPECT_FALSE(restaurar(elegido));
        ASSERT_EQ(programa.mensajes.size(), 1u);
        EXPECT_EQ(programa.mensajes[0].tipo, QuelvarAviso);
        EXPECT_NE(programa.mensajes[0].texto.find(elegido), std::string::npos);
        EXPECT_NE(programa.mensajes[0].texto.find("No se ha cambiado nada"), std::string::npos);
        EXPECT_EQ(leerBytes(actual), antes);
        EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    }
}

// A copy with a trigger or a view (whatever its name), a table defined
// otherwise than the program defines it, a unique index the program did not
// make, or without a table that no upgrade creates, is refused with the reason in the user's language; neither the
// copy nor the current database changes by a byte.
TEST_F(Copia, RestaurarRechazaUnaCopiaManipulada)
{
    struct Caso {
        const char *nombre;
        const char *sql;
        const char *citado;
    };
    const Caso casos[] = {
        {"disparador",
         "CREATE TRIGGER borrar_sucesores AFTER INSERT ON TParticipes BEGIN DELETE FROM TSucesores; END;",
         "borrar_sucesores"},
        {"vista", "CREATE VIEW resumen AS SELECT CSDE FROM TDeclaraciones;", "resumen"},
        {"sin TParticipes", "DROP TABLE TParticipes;", "TParticipes"},
        // Written into the schema by another tool, under a name the engine
        // keeps for itself.
        {"disparador con nombre reservado",
         "PRAGMA writable_schema = ON; INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES "
         "('trigger', 'sqlite_borrar', 'TDeclaraciones', 0, 'CREATE TRIGGER sqlite_borrar AFTER INSERT ON "
         "TDeclaraciones BEGIN DELETE FROM TSucesores; END'); PRAGMA writable_schema = OFF;",
         "sqlite_borrar"},
        {"sucesores con DNI único que reemplaza",
         "DROP TABLE TSucesores; CREATE TABLE TSucesores (CSSU INTEGER PRIMARY KEY AUTOINCREMENT, "
         "CSDE INTEGER NOT NULL DEFAULT 0, DNI VARCHAR(9) DEFAULT '', NOMBRE VARCHAR(40) DEFAULT '0', "
         "PORCENPART SMALLINT DEFAULT 0, CUOTA DOUBLE DEFAULT 0, UNIQUE (DNI) ON CONFLICT REPLACE); "
         "CREATE UNIQUE INDEX Field1Index ON TSucesores (CSSU); CREATE INDEX TSucesoresCSDE ON TSucesores (CSDE);",
         "TSucesores"},
        {"índice único sobre el NIF de los partícipes", "CREATE UNIQUE INDEX TParticipesDNI ON TParticipes (DNI);",
         "TParticipesDNI"},
        {"índice único sobre una expresión", "CREATE UNIQUE INDEX TParticipesNombre ON TParticipes (lower(nombre));",
         "TParticipesNombre"},
        // Tables of the engine's modules, as the stock sqlite3 makes them.
        {"tabla de texto completo", "CREATE VIRTUAL TABLE buscador USING fts5(nombre);", "buscador"},
        {"tabla R*Tree", "CREATE VIRTUAL TABLE zonas USING rtree(id, desde, hasta);", "zonas"},
        {"tabla de texto completo antigua", "CREATE VIRTUAL TABLE notas USING fts4(texto);", "notas"},
    };
    const std::string antes = leerBytes(actual);
    for (const auto &caso : casos) {
        for (int idioma : {0, 10000}) {
            SCOPED_TRACE(std::string(caso.nombre) + (idioma ? " eu" : " es"));
            const std::string elegido = carpeta.archivo(std::string("manipulada-") + caso.nombre + ".mdb");
            fs::remove(elegido);
            fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", elegido);
            ASSERT_EQ(EjecutarComoOtraHerramienta(elegido, caso.sql), "");
            const std::string bytes = leerBytes(elegido);
            const std::size_t huella = std::hash<std::string>{}(bytes);
            programa.mensajes.clear();
            EXPECT_FALSE(restaurar(elegido, idioma));
            ASSERT_EQ(programa.mensajes.size(), 1u);
            const std::string &texto = programa.mensajes[0].texto;
            EXPECT_EQ(programa.mensajes[0].tipo, QuelvarAviso);
            EXPECT_NE(texto.find(caso.citado), std::string::npos) << texto;
            EXPECT_NE(texto.find(elegido), std::string::npos) << texto;
            EXPECT_NE(texto.find(idioma ? "Ez da ezer aldatu" : "No se ha cambiado nada"), std::string::npos)
                << texto;
            EXPECT_EQ(std::hash<std::string>{}(leerBytes(elegido)), huella);
            EXPECT_EQ(leerBytes(elegido), bytes);
            EXPECT_EQ(leerBytes(actual), antes);
        }
    }
}

// A copy with an index or a table the program cannot evaluate (a built-in
// function it runs only in its own statements, another program's own
// function or order of text) is sound: it is refused as at start-up, for
// that object, named in the user's language, never as a damaged file nor
// after the user's yes in the engine's words, and neither it nor the
// current database changes by a byte; in WAL mode too, with nothing made
// beside it.
TEST_F(Copia, RestaurarRechazaUnaCopiaConUnIndiceOUnaTablaQueNoPuedeEvaluar)
{
    const std::string antes = leerBytes(actual);
    for (const ObjetoNoEvaluable &caso : kObjetosNoEvaluables) {
        for (int idioma : {0, 10000}) {
            const bool wal = idioma != 0;
            SCOPED_TRACE(std::string(caso.nombre) + (idioma ? " eu, en modo WAL" : " es"));
            const std::string elegido = carpeta.archivo("con-objeto.mdb");
            fs::remove(elegido);
            fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", elegido);
            ASSERT_EQ(EjecutarComoOtraHerramienta(elegido, std::string(wal ? "PRAGMA journal_mode = WAL;" : "") +
                                                               caso.sql,
                                                  caso.propios),
                      "");
            ASSERT_FALSE(fs::exists(elegido + "-wal"));
            ASSERT_FALSE(fs::exists(elegido + "-shm"));
            const std::string bytes = leerBytes(elegido);
            programa.mensajes.clear();
            programa.preguntas.clear();
            EXPECT_FALSE(restaurar(elegido, idioma));
            EXPECT_TRUE(programa.preguntas.empty());
            ASSERT_EQ(programa.mensajes.size(), 1u);
            const std::string &texto = programa.mensajes[0].texto;
            EXPECT_EQ(programa.mensajes[0].tipo, QuelvarAviso);
            EXPECT_EQ(texto.rfind(idioma ? "Ez da kopia leheneratzen" : "No se restaura la copia porque", 0), 0u)
                << texto;
            EXPECT_NE(texto.find("(" + std::string(caso.objeto) + ")"), std::string::npos) << texto;
            EXPECT_NE(texto.find(elegido), std::string::npos) << texto;
            EXPECT_EQ(leerBytes(elegido), bytes);
            EXPECT_FALSE(fs::exists(elegido + "-wal"));
            EXPECT_FALSE(fs::exists(elegido + "-shm"));
            EXPECT_EQ(leerBytes(actual), antes);
        }
    }
}

// An index that only speeds reads up, on a column, on an expression or with
// a condition, made by another tool, does not keep a copy from being
// restored.
TEST_F(Copia, RestaurarTomaUnaCopiaConIndicesQueSoloAceleran)
{
    fs::create_directories(carpeta.ruta() / "backups");
    fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", copia);
    ASSERT_EQ(EjecutarComoOtraHerramienta(copia,
                                          "CREATE INDEX TDeclaracionesMinusculas ON TDeclaraciones (lower(nombre));"
                                          "CREATE INDEX TSucesoresDoble ON TSucesores (CUOTA * 2);"
                                          "CREATE INDEX TSucesoresConCuota ON TSucesores (CSDE) WHERE abs(CUOTA) > 0;"
                                          "UPDATE TGENERAL SET Idioma = 'E';"),
              "");
    ASSERT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
    EXPECT_EQ(idioma(actual), "E");
}

// A backup made with the store in WAL mode, or a store left in it by
// another tool: the copy, whichever way it goes, is in the rollback journal
// the program's files use, and nothing is left beside the store, so that
// the next restore is not refused as if the store were in use.
TEST_F(Copia, UnaBaseEnModoWalSaleDeLaCopiaConElDiarioDeSiempre)
{
    const auto modoWal = [](const std::string &ruta) {
        ASSERT_EQ(EjecutarComoOtraHerramienta(ruta, "PRAGMA journal_mode = WAL; UPDATE TGENERAL SET Idioma = 'E';"),
                  "");
        // The header's read and write versions: 2 for WAL, 1 for the rollback journal.
        ASSERT_EQ(leerBytes(ruta).substr(18, 2), std::string("\2\2"));
    };
    const std::string diarioDeSiempre("\1\1");

    modoWal(actual);
    ASSERT_TRUE(hacerCopia(copia));
    EXPECT_EQ(leerBytes(copia).substr(18, 2), diarioDeSiempre);
    EXPECT_EQ(idioma(copia), "E");
    // The program's next start sets the store itself back to the journal.
    auto traspaso = comun::CrearObjeto("SvrDTavrin.cTraspaso");
    traspaso->asignar("mdbmod", Variant(actual));
    traspaso->asignar("mdbPath", Variant(carpeta.archivo("Tablas") + "/"));
    EXPECT_FALSE(traspaso->llamar("Traspaso", {}).aBooleano());
    EXPECT_EQ(leerBytes(actual).substr(18, 2), diarioDeSiempre);
    EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});

    fs::remove(copia);
    fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", copia);
    modoWal(copia);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        programa.mensajes.clear();
        ASSERT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
        EXPECT_EQ(leerBytes(actual).substr(18, 2), diarioDeSiempre);
        EXPECT_EQ(idioma(actual), "E");
        EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    }
}

// Another tool left the store in WAL mode with an index the program cannot
// evaluate, and closed it: nothing beside it.  Start-up refuses it, and
// telling why makes nothing beside it either, so that a restore of a sound
// backup onto it is not taken for a store in use and goes ahead.
TEST_F(Copia, UnaBaseEnModoWalRechazadaAlArrancarQuedaComoEstabaYSeRestaura)
{
    fijarIdioma(actual, "E");
    ASSERT_TRUE(hacerCopia(copia));
    ASSERT_EQ(EjecutarComoOtraHerramienta(actual, std::string("PRAGMA journal_mode = WAL;") +
                                                      kObjetosNoEvaluables[0].sql),
              "");
    ASSERT_EQ(leerBytes(actual).substr(18, 2), std::string("\2\2"));
    ASSERT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    const std::string antes = leerBytes(actual);

    auto traspaso = comun::CrearObjeto("SvrDTavrin.cTraspaso");
    traspaso->asignar("mdbmod", Variant(actual));
    traspaso->asignar("mdbPath", Variant(carpeta.archivo("Tablas") + "/"));
    int numero = 0;
    try {
        traspaso->llamar("Traspaso", {});
    } catch (const comun::Error &e) {
        numero = e.numero();
    }
    EXPECT_EQ(numero, comun::ErrDisposicionAjena);
    EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    EXPECT_TRUE(leerBytes(actual) == antes);

    programa.mensajes.clear();
    ASSERT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
    ASSERT_EQ(programa.mensajes.size(), 1u);
    EXPECT_EQ(programa.mensajes[0].tipo, QuelvarInformacion);
    EXPECT_TRUE(leerBytes(actual) == leerBytes(copia));
    EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
}

// A copy made by the previous release, whose text indexes are in the
// program's order under the name NOCASE, is sound and is restored.
TEST_F(Copia, RestaurarTomaUnaCopiaDeLaVersionAnterior)
{
    fs::create_directories(carpeta.ruta() / "backups");
    fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", copia);
    {
        auto bd = comun::BaseDatos::abrir(copia);
        bd.nocaseComoAntes();
        bd.ejecutar("REINDEX NOCASE");
        for (const char *n : {"ÑANDÚ", "ÁLVAREZ", "nube", "MÜLLER", "OCHOA", "NUÑEZ"})
            bd.ejecutar("INSERT INTO TDeclaraciones (dni, nombre, numarchivo) VALUES (?, ?, ?)",
                        {Variant(n), Variant(n), Variant(n)});
        bd.fijarVersionEsquema(14);
    }
    ASSERT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
    auto bd = comun::BaseDatos::abrir(actual, comun::ModoApertura::SoloLectura);
    EXPECT_EQ(bd.consultar("SELECT count(*) FROM TDeclaraciones").campo(0), Variant(int32_t(6)));
    EXPECT_EQ(bd.versionEsquema(), 14);   // the upgrade that follows a restore rebuilds its indexes
}

// A backup made by the first releases carries no application id.  Its
// layout is one the upgrade knows, so it is restored as it is and then
// brought up to date by the upgrade that follows every restore.  A file of
// another program without the id is still refused.
TEST_F(Copia, RestaurarTomaUnaCopiaDeLasPrimerasVersionesYSeActualiza)
{
    fs::create_directories(carpeta.ruta() / "backups");
    {
        auto bd = comun::BaseDatos::crear(copia);
        bd.ejecutarScript("BEGIN;\n" + leerBytes(DTAVRIN_ESQUEMAS_PRUEBA "/antigua.sql") + "\nCOMMIT;");
        bd.fijarIdAplicacion(0);
    }
    const auto declaraciones = [](const std::string &ruta) {
        auto bd = comun::BaseDatos::abrir(ruta, comun::ModoApertura::SoloLectura, comun::Verificacion::Ninguna);
        return bd.consultar("SELECT count(*) FROM TDeclaraciones").campo(0).aLargo();
    };
    const int32_t guardadas = declaraciones(copia);
    ASSERT_GT(guardadas, 0);

    ASSERT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
    ASSERT_EQ(programa.mensajes.size(), 1u);
    EXPECT_EQ(programa.mensajes[0].tipo, QuelvarInformacion);
    EXPECT_EQ(declaraciones(actual), guardadas);
    EXPECT_EQ(comun::BaseDatos::abrir(actual, comun::ModoApertura::SoloLectura, comun::Verificacion::Ninguna)
                  .idAplicacion(),
              0);
    EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});

    auto traspaso = comun::CrearObjeto("SvrDTavrin.cTraspaso");
    traspaso->asignar("mdbmod", Variant(actual));
    traspaso->asignar("mdbPath", Variant(carpeta.archivo("Tablas") + "/"));
    EXPECT_FALSE(traspaso->llamar("Traspaso", {}).aBooleano());
    {
        auto bd = comun::BaseDatos::abrir(actual, comun::ModoApertura::SoloLectura);
        EXPECT_EQ(bd.idAplicacion(), comun::IdAplicacion);
        EXPECT_TRUE(bd.existeColumna("TDeclaraciones", "DVSFecha7"));
        EXPECT_TRUE(bd.existeTabla("TSucesores"));
    }
    EXPECT_EQ(declaraciones(actual), guardadas);

    const std::string ajena = carpeta.archivo("ajena.mdb");
    {
        auto bd = comun::BaseDatos::crear(ajena);
        bd.fijarIdAplicacion(0);
        bd.ejecutar("CREATE TABLE TDeclaraciones (ID INTEGER, NOTA TEXT)");
    }
    const std::string antes = leerBytes(actual);
    programa.mensajes.clear();
    EXPECT_FALSE(restaurar(ajena));
    ASSERT_EQ(programa.mensajes.size(), 1u);
    EXPECT_EQ(programa.mensajes[0].tipo, QuelvarAviso);
    EXPECT_NE(programa.mensajes[0].texto.find("No se ha cambiado nada"), std::string::npos);
    EXPECT_TRUE(leerBytes(actual) == antes);
}

// A backup or a restore killed half-way left its new file and journal
// beside its destination: the next backup (wherever it goes) and the next
// restore (even one that is refused) remove them, and nothing else.
TEST_F(Copia, LosRestosDeUnaCopiaCortadaSeBorranEnLaSiguiente)
{
    fs::create_directories(carpeta.ruta() / "backups");
    const std::string ajeno = carpeta.archivo("backups/DTavrinMod_bak.mdb.dtavrin-nuevo.txt");
    escribirBytes(ajeno, "notas\n");

    dejarRestosCopia(actual, copia);
    ASSERT_TRUE(fs::exists(copia + ".dtavrin-nuevo"));
    ASSERT_TRUE(hacerCopia(carpeta.archivo("otra.mdb")));
    EXPECT_EQ(archivos(carpeta.ruta() / "backups"), std::set<std::string>{"DTavrinMod_bak.mdb.dtavrin-nuevo.txt"});

    dejarRestosCopia(actual, actual);
    ASSERT_TRUE(fs::exists(actual + ".dtavrin-nuevo"));
    const std::string antes = leerBytes(actual);
    escribirBytes(carpeta.archivo("texto.mdb"), "no es una base\n");
    EXPECT_FALSE(restaurar(carpeta.archivo("texto.mdb")));
    EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    EXPECT_TRUE(leerBytes(actual) == antes);
    EXPECT_EQ(leerBytes(ajeno), "notas\n");
}

// A save made by another process on the store, with the engine's default
// cache, stopped before its journal's first sync: its journal holds the
// pages it changed, and zeros where the header's magic number goes.
class GrabacionAjena {
public:
    // The save's statements; another: a program that holds the store's
    // write lock before writing anything (a save at its start, a tool's
    // open transaction).
    static constexpr const char *kGrabacion =
        "BEGIN; UPDATE TGENERAL SET Idioma = 'G';"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
        "INSERT INTO TDeclaraciones (dni, nombre, numarchivo) "
        "SELECT printf('%09d', i), printf('%040d', i), 'x' FROM n";
    static constexpr const char *kCerrojo = "BEGIN IMMEDIATE";

    explicit GrabacionAjena(const std::string &ruta, const char *sql = kGrabacion)
    {
        int listo[2], orden[2];
        if (::pipe(listo) != 0 || ::pipe(orden) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(listo[0]);
            ::close(orden[1]);
            sqlite3 *db = nullptr;
            int rc = sqlite3_open(ruta.c_str(), &db);
            if (rc == SQLITE_OK)
                rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            const char hecho = rc == SQLITE_OK ? 'x' : '-';
            (void)!::write(listo[1], &hecho, 1);
            char seguir = 0;
            (void)!::read(orden[0], &seguir, 1);
            _exit(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
        }
        ::close(listo[1]);
        ::close(orden[0]);
        orden_ = orden[1];
        char hecho = 0;
        escribiendo_ = ::read(listo[0], &hecho, 1) == 1 && hecho == 'x';
        ::close(listo[0]);
    }
    ~GrabacionAjena() { terminar(); }
    GrabacionAjena(const GrabacionAjena &) = delete;
    GrabacionAjena &operator=(const GrabacionAjena &) = delete;

    bool escribiendo() const { return escribiendo_; }
    // Killed, as a power cut or a crash would.
    void terminar()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        esperar();
    }
    // Goes on to its end; true when it was stored.
    bool confirmar()
    {
        (void)!::write(orden_, "x", 1);
        return esperar() == 0;
    }

private:
    int esperar()
    {
        int estado = 0;
        ::waitpid(pid_, &estado, 0);
        pid_ = -1;
        ::close(orden_);
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    pid_t pid_ = -1;
    int orden_ = -1;
    bool escribiendo_ = false;
};

// A journal beside the store keeps a restore from going ahead only while
// the engine would play it back into the restored copy (a save cut short
// after its journal's first sync, which the next start rolls back) or a
// save under way is writing it.  One whose header is still zeros, made by
// hand or left by a save killed before its first sync, is ignored by the
// engine: the restore goes ahead, and the journal goes.
TEST_F(Copia, SoloUnDiarioQueElMotorReproduciriaImpideRestaurar)
{
    fijarIdioma(actual, "E");
    ASSERT_TRUE(hacerCopia(copia));
    fijarIdioma(actual, "C");
    const std::string diario = actual + "-journal";
    const auto cabeceraDeCeros = [&] {
        const std::string d = leerBytes(diario);
        return d.size() >= 8 && d.substr(0, 8) == std::string(8, '\0');
    };

    {
        SCOPED_TRACE("zeros made by hand");
        escribirBytes(diario, std::string(25 * 1024, '\0'));
        programa.mensajes.clear();
        ASSERT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
        EXPECT_EQ(idioma(actual), "E");
        EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    }
    {
        SCOPED_TRACE("a save killed before its journal's first sync");
        fijarIdioma(actual, "C");
        GrabacionAjena(actual).terminar();
        ASSERT_TRUE(fs::exists(diario));
        ASSERT_TRUE(cabeceraDeCeros());
        programa.mensajes.clear();
        ASSERT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
        EXPECT_EQ(idioma(actual), "E");
        EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
        auto bd = comun::BaseDatos::abrir(actual, comun::ModoApertura::SoloLectura);
        EXPECT_TRUE(bd.integridadCorrecta());
    }
    {
        // Its journal looks the same; the restore waits a moment for it,
        // then says the store is in use and leaves it to end as it would.
        SCOPED_TRACE("a save under way in another process");
        fijarIdioma(actual, "C");
        GrabacionAjena grabacion(actual);
        ASSERT_TRUE(grabacion.escribiendo());
        ASSERT_TRUE(cabeceraDeCeros());
        const std::string diarioAntes = leerBytes(diario);
        programa.mensajes.clear();
        EXPECT_FALSE(restaurar(copia));
        ASSERT_EQ(programa.mensajes.size(), 1u);
        EXPECT_NE(programa.mensajes[0].texto.find("está en uso"), std::string::npos) << programa.mensajes[0].texto;
        EXPECT_EQ(leerBytes(diario), diarioAntes);
        EXPECT_TRUE(grabacion.confirmar());
        EXPECT_EQ(idioma(actual), "G");
    }
    {
        SCOPED_TRACE("a save cut short after its journal's first sync");
        fijarIdioma(actual, "C");
        ASSERT_TRUE(dejarDiarioPendiente(actual));
        const std::string diarioAntes = leerBytes(diario);
        ASSERT_FALSE(cabeceraDeCeros());
        programa.mensajes.clear();
        EXPECT_FALSE(restaurar(copia));
        ASSERT_EQ(programa.mensajes.size(), 1u);
        EXPECT_NE(programa.mensajes[0].texto.find("está en uso"), std::string::npos) << programa.mensajes[0].texto;
        EXPECT_EQ(leerBytes(diario), diarioAntes);
    }
}

// A backup in WAL mode is read without anything made or changed beside it:
// from a folder that cannot be written (a CD, a shared folder without write
// access), and from one that can, where nothing new is left.  A WAL file
// the user copied with it holds part of what it stores.
TEST_F(Copia, UnaCopiaEnModoWalSeLeeSinTocarNadaASuLado)
{
    const fs::path backups = carpeta.ruta() / "backups";
    fs::create_directories(backups);
    // The store in WAL mode as another tool left it; its WAL file is copied
    // with it while that tool still has it open, so that the last change
    // (the language) lives only there.
    const std::string origen = carpeta.archivo("origen.mdb");
    fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", origen);
    sqlite3 *otra = nullptr;
    ASSERT_EQ(sqlite3_open(origen.c_str(), &otra), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otra, "PRAGMA journal_mode = WAL; UPDATE TGENERAL SET Idioma = 'E';", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    const std::string conWal = carpeta.archivo("conWal.mdb");
    fs::copy_file(origen, conWal);
    fs::copy_file(origen + "-wal", conWal + "-wal");
    sqlite3_close(otra);
    ASSERT_EQ(leerBytes(origen).substr(18, 2), std::string("\2\2"));
    ASSERT_EQ(idioma(origen), "E");

    const passwd *nadie = getpwnam("nobody");
    ASSERT_NE(nadie, nullptr);
    struct Caso {
        const char *nombre;
        bool soloLectura;
        bool wal;
    };
    const Caso casos[] = {
        {"writable folder", false, false},
        {"writable folder, with its WAL file", false, true},
        {"read-only folder", true, false},
        {"read-only folder, with its WAL file", true, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fs::remove_all(backups);
        fs::create_directories(backups);
        fs::copy_file(caso.wal ? conWal : origen, copia);
        if (caso.wal)
            fs::copy_file(conWal + "-wal", copia + "-wal");
        const std::set<std::string> antes = archivos(backups);
        const std::string bytes = leerBytes(copia);
        fijarIdioma(actual, "C");
        programa.mensajes.clear();
        if (!caso.soloLectura) {
            ASSERT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
        } else {
            // As a user who may write the store's folder but not the
            // backup's; or, for one whom permissions do not stop, as one
            // who may not write anywhere but the store's folder.
            const bool privilegiado = ::geteuid() == 0;
            if (privilegiado) {
                fs::permissions(carpeta.ruta(), fs::perms::others_read | fs::perms::others_exec,
                                fs::perm_options::add);
                for (const std::string &r : {carpeta.archivo("Tablas"), actual})
                    ASSERT_EQ(::chown(r.c_str(), nadie->pw_uid, nadie->pw_gid), 0);
            }
            std::optional<SinEscritura> bloqueo;
            if (!privilegiado)
                bloqueo.emplace(backups.string(), SinEscritura::Carpeta);
            const ResultadoHijo hijo = EjecutarEnProcesoHijo([&]() -> std::string {
                if (privilegiado && !pasarAUsuario(*nadie))
                    return "could not become nobody";
                if (::access(backups.c_str(), W_OK) == 0)
                    return "the backups folder can be written";
                if (!restaurar(copia))
                    return "refused: " + (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
                return "";
            });
            ASSERT_TRUE(WIFEXITED(hijo.estado));
            EXPECT_EQ(hijo.informe, "");
            if (privilegiado) {
                for (const std::string &r : {carpeta.archivo("Tablas"), actual})
                    ASSERT_EQ(::chown(r.c_str(), 0, 0), 0);
            }
        }
        EXPECT_EQ(idioma(actual), "E");
        EXPECT_EQ(archivos(backups), antes);
        EXPECT_EQ(leerBytes(copia), bytes);
        EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    }
}

TEST_F(Copia, RestaurarRechazaLaBaseEnUso)
{
    const std::string antes = leerBytes(actual);
    EXPECT_FALSE(restaurar(actual));
    ASSERT_EQ(programa.mensajes.size(), 1u);
    EXPECT_EQ(leerBytes(actual), antes);
}

// What a restore must find once the user has said yes, whatever another
// program did on the store while the question was on the screen.
class RestaurarTrasLaPregunta : public Copia {
protected:
    // The store holds 60 declarations of its own, each with a successor, in
    // Spanish; the backup 3 others, in Basque.
    void SetUp() override
    {
        Copia::SetUp();
        ASSERT_EQ(EjecutarComoOtraHerramienta(actual, declaraciones(60)), "");
        fs::create_directories(carpeta.ruta() / "backups");
        fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", copia);
        ASSERT_EQ(EjecutarComoOtraHerramienta(copia, declaraciones(3) + "UPDATE TGENERAL SET Idioma = 'E';"), "");
    }
    static std::string declaraciones(int n)
    {
        return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(n) +
               ") INSERT INTO TDeclaraciones (dni, nombre, numarchivo) "
               "SELECT printf('%09d', i), printf('%040d', i), 'x' FROM n;"
               "INSERT INTO TSucesores (CSDE, DNI, NOMBRE) SELECT CSDE, DNI, NOMBRE FROM TDeclaraciones;";
    }
    // The engine's whole check, as any SQLite tool runs it.
    static std::string integridad(const std::string &ruta)
    {
        sqlite3 *db = nullptr;
        std::string r = "not opened";
        if (sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            r.clear();
            char *error = nullptr;
            sqlite3_exec(
                db, "PRAGMA integrity_check",
                [](void *d, int, char **v, char **) {
                    *static_cast<std::string *>(d) += v[0] != nullptr ? v[0] : "";
                    return 0;
                },
                &r, &error);
            if (error != nullptr)
                r += error;
            sqlite3_free(error);
        }
        sqlite3_close(db);
        return r;
    }
    static int64_t cuantas(const std::string &ruta)
    {
        auto bd = comun::BaseDatos::abrir(ruta, comun::ModoApertura::SoloLectura);
        return bd.consultar("SELECT count(*) FROM TDeclaraciones").campo(0).aLargo();
    }
    // The program's next start: its check and upgrade of the store; the
    // reason when it refuses.
    std::string arrancar() const
    {
        try {
            auto traspaso = comun::CrearObjeto("SvrDTavrin.cTraspaso");
            traspaso->asignar("mdbmod", Variant(actual));
            traspaso->asignar("mdbPath", Variant(carpeta.archivo("Tablas") + "/"));
            traspaso->llamar("Traspaso", {});
        } catch (const comun::Error &e) {
            return e.descripcion();
        }
        return {};
    }
    // Another tool runs sql on the store and is killed (SIGKILL) before it
    // closes it.
    void otraHerramientaMuereTras(const std::string &sql) const
    {
        const ResultadoHijo hijo = EjecutarEnProcesoHijo([&]() -> std::string {
            sqlite3 *db = nullptr;
            if (sqlite3_open(actual.c_str(), &db) != SQLITE_OK ||
                sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                return sqlite3_errmsg(db);
            std::raise(SIGKILL);
            return "not killed";
        });
        EXPECT_TRUE(WIFSIGNALED(hijo.estado)) << hijo.informe;
    }
    // A journal the engine plays back: its magic number is written.
    bool diarioPendiente() const
    {
        const std::string d = leerBytes(actual + "-journal");
        return d.size() >= 8 && d.substr(0, 8) == "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
    }
};

// Another program writes to the store while the restore's question is on
// the screen and dies half-way, or is still writing when the user says yes.
// What it leaves beside the store belongs to the old file and never reaches
// the restored one: after the restore and a start-up the store is whole and
// is either the backup (the restore said so) or the old store with that
// other program's save complete (the restore said it is in use).
TEST_F(RestaurarTrasLaPregunta, LoQueOtroProgramaDejaANadieLlegaALaCopiaRestaurada)
{
    std::optional<GrabacionAjena> grabacion;
    struct Caso {
        const char *nombre;
        std::function<void()> durante;
        bool restaurada;
        const char *idioma;
        int64_t declaraciones;
    };
    const Caso casos[] = {
        {"another tool's transaction, killed",
         [&] {
             otraHerramientaMuereTras("PRAGMA cache_size = 5; BEGIN; UPDATE TDeclaraciones SET NOMBRE = 'VIEJO';"
                                      "DELETE FROM TSucesores;");
             EXPECT_TRUE(diarioPendiente());
         },
         true, "E", 3},
        {"another tool's -wal, killed before its checkpoint",
         [&] {
             otraHerramientaMuereTras("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                      "UPDATE TDeclaraciones SET NOMBRE = 'VIEJO'; DELETE FROM TSucesores;");
             EXPECT_GT(fs::file_size(actual + "-wal"), 0u);
         },
         true, "E", 3},
        {"another copy of the program, killed inside its save",
         [&] {
             const ResultadoHijo hijo = EjecutarEnProcesoHijo([&]() -> std::string {
                 MorirAlEscribirEnUnaBase(2);
                 GuardarDeclaracionMinima(actual, "OTRA COPIA");
                 return "the save ended";
             });
             EXPECT_TRUE(WIFSIGNALED(hijo.estado) && WTERMSIG(hijo.estado) == SIGKILL) << hijo.informe;
             EXPECT_TRUE(diarioPendiente());
         },
         true, "E", 3},
        // The program's connections cannot read this store's schema at all;
        // the restore takes its lock all the same.
        {"another tool's index the program cannot read, the store left in WAL mode",
         [&] {
             ASSERT_EQ(EjecutarComoOtraHerramienta(actual, std::string("PRAGMA journal_mode = WAL;") +
                                                               kObjetosNoEvaluables[0].sql),
                       "");
             EXPECT_FALSE(fs::exists(actual + "-wal"));
         },
         true, "E", 3},
        {"the same, with a -wal of that tool, killed",
         [&] {
             otraHerramientaMuereTras(std::string("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;") +
                                      kObjetosNoEvaluables[0].sql + "UPDATE TDeclaraciones SET NOMBRE = 'VIEJO';");
             EXPECT_GT(fs::file_size(actual + "-wal"), 0u);
         },
         true, "E", 3},
        {"a save under way when the user says yes",
         [&] {
             grabacion.emplace(actual);
             EXPECT_TRUE(grabacion->escribiendo());
         },
         false, "G", 120},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fs::remove(actual);
        fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", actual);
        ASSERT_EQ(EjecutarComoOtraHerramienta(actual, declaraciones(60)), "");
        programa.mensajes.clear();
        programa.alPreguntar = caso.durante;
        EXPECT_EQ(restaurar(copia), caso.restaurada);
        programa.alPreguntar = {};
        ASSERT_EQ(programa.mensajes.size(), 1u);
        const std::string &texto = programa.mensajes[0].texto;
        if (caso.restaurada)
            EXPECT_EQ(texto.rfind("Se ha restaurado la base de declaraciones desde la copia ", 0), 0u) << texto;
        else
            EXPECT_NE(texto.find("está en uso"), std::string::npos) << texto;
        if (grabacion) {
            EXPECT_TRUE(grabacion->confirmar());
            grabacion.reset();
        }
        EXPECT_EQ(arrancar(), "");
        EXPECT_EQ(integridad(actual), "ok");
        EXPECT_EQ(cuantas(actual), caso.declaraciones);
        EXPECT_EQ(idioma(actual), caso.idioma);
        EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    }
}

// Another copy of the program restoring a backup: it stops at its question
// (and wherever else its work calls parar) until told to go on, answers
// yes, and reports whether it restored ("1" or "0", then what it told its
// user).
class RestauracionEnOtraCopia {
public:
    explicit RestauracionEnOtraCopia(const std::function<std::string(const std::function<void()> &)> &restaurar)
    {
        int parada[2], seguir[2], fin[2];
        if (::pipe(parada) != 0 || ::pipe(seguir) != 0 || ::pipe(fin) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(parada[0]);
            ::close(seguir[1]);
            ::close(fin[0]);
            // Told to go on to its end, it passes every further stop.
            bool sinParadas = false;
            const std::string informe = restaurar([&] {
                if (sinParadas)
                    return;
                (void)!::write(parada[1], "x", 1);
                char c = 0;
                sinParadas = ::read(seguir[0], &c, 1) != 1 || c == 'f';
            });
            (void)!::write(fin[1], informe.data(), informe.size());
            ::_exit(0);
        }
        ::close(parada[1]);
        ::close(seguir[0]);
        ::close(fin[1]);
        parada_ = parada[0];
        seguir_ = seguir[1];
        fin_ = fin[0];
        preguntando_ = parado();
    }
    ~RestauracionEnOtraCopia()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (int fd : {parada_, seguir_, fin_})
            if (fd >= 0)
                ::close(fd);
    }
    RestauracionEnOtraCopia(const RestauracionEnOtraCopia &) = delete;
    RestauracionEnOtraCopia &operator=(const RestauracionEnOtraCopia &) = delete;

    bool preguntando() const { return preguntando_; }
    // It goes on to its next stop: true when it stopped there, false when
    // it ended first.
    bool seguirHastaParar()
    {
        (void)!::write(seguir_, "x", 1);
        return parado();
    }
    // It goes on to its end, passing any further stop; true when that copy
    // then restored.
    bool responder()
    {
        // Told in words: another child made later holds this pipe's end as
        // well, so that closing it here tells nothing.
        (void)!::write(seguir_, "f", 1);
        informe_ = LeerInformeHijo(fin_);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return informe_.rfind('1', 0) == 0;
    }
    // What it told its user, once ended.
    std::string mensaje() const { return informe_.empty() ? std::string() : informe_.substr(1); }

private:
    bool parado()
    {
        char c = 0;
        return ::read(parada_, &c, 1) == 1;
    }
    pid_t pid_ = -1;
    int parada_ = -1;
    int seguir_ = -1;
    int fin_ = -1;
    bool preguntando_ = false;
    std::string informe_;
};

// The restore reads the backup through a private copy made beside the
// store, never in the system's temporary place.  A restore killed while its
// question is open leaves it behind, and the next restore removes it; that
// of a restore still asking, in another copy of the program, stays until
// that restore ends.  Nothing is left anywhere.
TEST_F(Copia, LaCopiaPrivadaDeUnaRestauracionCortadaNoQuedaEnNingunSitio)
{
    fijarIdioma(actual, "E");
    ASSERT_TRUE(hacerCopia(copia));
    fijarIdioma(actual, "C");
    const CarpetaTemporal temporal;
    struct Temporal {
        std::optional<std::string> antes;
        explicit Temporal(const std::string &ruta)
        {
            if (const char *t = std::getenv("TMPDIR"))
                antes = t;
            ::setenv("TMPDIR", ruta.c_str(), 1);
        }
        ~Temporal()
        {
            if (antes)
                ::setenv("TMPDIR", antes->c_str(), 1);
            else
                ::unsetenv("TMPDIR");
        }
    } tmpdir(temporal.ruta().string());
    const fs::path tablas = carpeta.ruta() / "Tablas";

    const ResultadoHijo cortada = EjecutarEnProcesoHijo([&]() -> std::string {
        programa.alPreguntar = [] { std::raise(SIGKILL); };
        restaurar(copia);
        return "the question was not asked";
    });
    ASSERT_TRUE(WIFSIGNALED(cortada.estado)) << cortada.informe;

    RestauracionEnOtraCopia otra([&](const std::function<void()> &esperar) {
        programa.alPreguntar = esperar;
        return restaurarEInformar(copia);
    });
    ASSERT_TRUE(otra.preguntando());
    const std::set<std::string> conLaOtra = archivos(tablas);

    fijarIdioma(actual, "C");
    programa.mensajes.clear();
    ASSERT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
    EXPECT_EQ(idioma(actual), "E");
    EXPECT_EQ(archivos(tablas), conLaOtra);

    fijarIdioma(actual, "C");
    EXPECT_TRUE(otra.responder());
    EXPECT_EQ(idioma(actual), "E");
    EXPECT_EQ(archivos(tablas), std::set<std::string>{"DTavrinMod.mdb"});
    EXPECT_EQ(archivos(temporal.ruta()), std::set<std::string>{});
}

// Two copies of the program restore at once while another program holds
// the store's write lock (a save at its start, a tool's open transaction):
// the first waits for the lock with its new file complete while the second
// starts, clears what killed copies left and builds its own.  Each builds
// its file where no other copy of the program removes, replaces or renames
// it, so that every report is true: the first puts its own backup in
// place, and so does the second after it, unless another copy is saving
// into the first's store by then (the second's lock is that store's, not
// the one it found in place when it began to wait); a second killed inside
// its copy, or another copy's start-up meanwhile, takes nothing from the
// first.
TEST_F(RestaurarTrasLaPregunta, DosRestauracionesALaVezPonenCadaUnaSuCopia)
{
    const std::string otra = carpeta.archivo("backups/otra.mdb");
    fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", otra);
    ASSERT_EQ(EjecutarComoOtraHerramienta(otra, declaraciones(7)), "");
    enum class Segunda { Restaura, HallaUnaGrabacion, MuereEnSuCopia, NoHay };
    struct Caso {
        const char *nombre;
        Segunda segunda;
        bool arranqueEntreMedias;
    };
    const Caso casos[] = {
        {"two restores", Segunda::Restaura, false},
        {"two restores and a start-up meanwhile", Segunda::Restaura, true},
        {"a save under way when the second goes on", Segunda::HallaUnaGrabacion, false},
        {"a start-up while a restore waits", Segunda::NoHay, true},
        {"the second killed inside its copy", Segunda::MuereEnSuCopia, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fs::remove(actual);
        fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", actual);
        ASSERT_EQ(EjecutarComoOtraHerramienta(actual, declaraciones(60)), "");
        std::optional<GrabacionAjena> cerrojo(std::in_place, actual, GrabacionAjena::kCerrojo);
        ASSERT_TRUE(cerrojo->escribiendo());

        // Each stops at its question, then, once it has said yes and built
        // its file, where it first waits for the lock.
        RestauracionEnOtraCopia primera([&](const std::function<void()> &parar) {
            programa.alPreguntar = parar;
            PararEnLaPrimeraEspera(parar);
            return restaurarEInformar(copia);
        });
        ASSERT_TRUE(primera.preguntando());
        ASSERT_TRUE(primera.seguirHastaParar());
        std::optional<RestauracionEnOtraCopia> segunda;
        if (caso.segunda != Segunda::NoHay) {
            segunda.emplace([&](const std::function<void()> &parar) {
                programa.alPreguntar = parar;
                if (caso.segunda == Segunda::MuereEnSuCopia)
                    MorirAlEscribirEnUnaBase(2);
                else
                    PararEnLaPrimeraEspera(parar);
                return restaurarEInformar(otra);
            });
            ASSERT_TRUE(segunda->preguntando());
            if (caso.segunda == Segunda::MuereEnSuCopia)
                EXPECT_FALSE(segunda->responder());
            else
                ASSERT_TRUE(segunda->seguirHastaParar());
        }
        // Another copy of the program starting clears what killed copies
        // left beside the store, before anything else.
        if (caso.arranqueEntreMedias)
            comun::BorrarRestosCopia(actual);
        EXPECT_TRUE(cerrojo->confirmar());
        cerrojo.reset();

        EXPECT_TRUE(primera.responder()) << primera.mensaje();
        EXPECT_EQ(primera.mensaje(), "Se ha restaurado la base de declaraciones desde la copia " + copia);
        EXPECT_EQ(integridad(actual), "ok");
        EXPECT_EQ(cuantas(actual), 3);
        if (caso.segunda == Segunda::Restaura) {
            EXPECT_TRUE(segunda->responder()) << segunda->mensaje();
            EXPECT_EQ(segunda->mensaje(), "Se ha restaurado la base de declaraciones desde la copia " + otra);
            EXPECT_EQ(integridad(actual), "ok");
            EXPECT_EQ(cuantas(actual), 7);
        }
        if (caso.segunda == Segunda::HallaUnaGrabacion) {
            GrabacionAjena grabacion(actual);
            ASSERT_TRUE(grabacion.escribiendo());
            EXPECT_FALSE(segunda->responder());
            EXPECT_NE(segunda->mensaje().find("está en uso"), std::string::npos) << segunda->mensaje();
            EXPECT_TRUE(grabacion.confirmar());
            EXPECT_EQ(integridad(actual), "ok");
            EXPECT_EQ(cuantas(actual), 63);
        }
        // The next start-up clears what a killed copy left, and takes the
        // store.
        comun::BorrarRestosCopia(actual);
        EXPECT_EQ(arrancar(), "");
        EXPECT_EQ(integridad(actual), "ok");
        EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    }
}

// A store in WAL mode is locked twice by a restore: once to see it, then,
// set back to the rollback journal, again for the swap.  Another restore
// that puts its backup in place between the two takes, and a save that then
// begins into it, leave the first holding the lock of a file no longer in
// place: it takes the lock again on the file in place, so that the save is
// kept whole and the first restore told the store is in use.
TEST_F(RestaurarTrasLaPregunta, OtraRestauracionEntreLasDosTomasDelCerrojoNoDejaSinGuardarNada)
{
    const std::string otra = carpeta.archivo("backups/otra.mdb");
    fs::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", otra);
    ASSERT_EQ(EjecutarComoOtraHerramienta(otra, declaraciones(7)), "");
    ASSERT_EQ(EjecutarComoOtraHerramienta(actual, "PRAGMA journal_mode = WAL;"), "");

    // It stops at its question, then, once it has said yes, built its file
    // and set the store back to the rollback journal (writing its header
    // takes the journal's lock once), before its second take.
    RestauracionEnOtraCopia primera([&](const std::function<void()> &parar) {
        programa.alPreguntar = parar;
        PararAlReservar(actual, 2, parar);
        return restaurarEInformar(copia);
    });
    ASSERT_TRUE(primera.preguntando());
    ASSERT_TRUE(primera.seguirHastaParar());
    ASSERT_FALSE(fs::exists(actual + "-wal"));
    ASSERT_EQ(leerBytes(actual).substr(18, 2), std::string("\1\1"));

    RestauracionEnOtraCopia segunda([&](const std::function<void()> &parar) {
        programa.alPreguntar = parar;
        return restaurarEInformar(otra);
    });
    ASSERT_TRUE(segunda.preguntando());
    EXPECT_TRUE(segunda.responder()) << segunda.mensaje();
    EXPECT_EQ(segunda.mensaje(), "Se ha restaurado la base de declaraciones desde la copia " + otra);
    GrabacionAjena grabacion(actual);
    ASSERT_TRUE(grabacion.escribiendo());

    EXPECT_FALSE(primera.responder()) << primera.mensaje();
    EXPECT_EQ(primera.mensaje(),
              "La base de declaraciones está en uso o se quedó a medio escribir; cierre el programa, vuelva a abrirlo "
              "e inténtelo de nuevo: " +
                  actual + ". No se ha cambiado nada.");
    EXPECT_TRUE(grabacion.confirmar());
    EXPECT_EQ(integridad(actual), "ok");
    EXPECT_EQ(cuantas(actual), 67);
    EXPECT_EQ(idioma(actual), "G");
    EXPECT_EQ(arrancar(), "");
    EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
}

// A restore needs room only in the store's folder: when that folder cannot
// take the restore's files, the user is told which folder, in the language
// in use, not that the backup could not be restored; nothing changes.
TEST_F(Copia, SiLaCarpetaDeLaBaseNoAdmiteLaRestauracionSeNombraLaCarpeta)
{
    fijarIdioma(actual, "E");
    ASSERT_TRUE(hacerCopia(copia));
    fijarIdioma(actual, "C");
    const std::string antes = leerBytes(actual);
    const std::string tablas = carpeta.archivo("Tablas");
    for (int idioma : {0, 10000}) {
        SCOPED_TRACE(idioma);
        programa.mensajes.clear();
        {
            const SinEscritura bloqueo(tablas, SinEscritura::Carpeta);
            EXPECT_FALSE(restaurar(copia, idioma));
        }
        ASSERT_EQ(programa.mensajes.size(), 1u);
        const std::string &texto = programa.mensajes[0].texto;
        EXPECT_EQ(texto.rfind(idioma ? "Ezin izan da aitorpenen datu-basearen karpetan idatzi: " + tablas
                                     : "No se ha podido escribir en la carpeta de la base de declaraciones " + tablas,
                              0),
                  0u)
            << texto;
        EXPECT_EQ(texto.find(copia), std::string::npos) << texto;
        EXPECT_NE(texto.find(idioma ? "Ez da ezer aldatu" : "No se ha cambiado nada"), std::string::npos) << texto;
        EXPECT_EQ(leerBytes(actual), antes);
        EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    }
}

// On a file system that grants an exclusive whole-file lock only on a file
// opened for writing (a network one), or none at all, a restore goes ahead
// and leaves nothing beside the store; where locks are granted, what a
// restore killed with its question open left goes with the next one.
TEST_F(Copia, LaRestauracionNoDependeDeLosCerrojosQueDaElSistema)
{
    using cerrojos_del_sistema::Modo;
    fijarIdioma(actual, "E");
    ASSERT_TRUE(hacerCopia(copia));
    const fs::path tablas = carpeta.ruta() / "Tablas";
    struct Caso {
        const char *nombre;
        Modo modo;
        bool cortadaAntes;
    };
    const Caso casos[] = {
        {"a network file system", Modo::ComoEnRed, true},
        {"no locks at all", Modo::Ninguno, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const CerrojosComo cerrojos(caso.modo);
        if (caso.cortadaAntes) {
            const ResultadoHijo cortada = EjecutarEnProcesoHijo([&]() -> std::string {
                programa.alPreguntar = [] { std::raise(SIGKILL); };
                restaurar(copia);
                return "the question was not asked";
            });
            ASSERT_TRUE(WIFSIGNALED(cortada.estado)) << cortada.informe;
            ASSERT_EQ(archivos(tablas).size(), 2u);
        }
        fijarIdioma(actual, "C");
        programa.mensajes.clear();
        EXPECT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
        EXPECT_EQ(idioma(actual), "E");
        EXPECT_EQ(archivos(tablas), std::set<std::string>{"DTavrinMod.mdb"});
    }
}

// A store its owner keeps from other users stays so: a restore keeps the
// permissions of the store it replaces, those the usual umask would take
// from a new file included (the group's write), and a backup gets none
// wider than the store's nor than that umask gives a new file.
TEST_F(Copia, LaCopiaYLaRestauracionGuardanLosPermisosDeLaBase)
{
    struct Mascara {
        mode_t antes = ::umask(022);
        ~Mascara() { ::umask(antes); }
    } mascara;
    const auto permisos = [](const std::string &ruta) { return fs::status(ruta).permissions(); };
    struct Caso {
        fs::perms base;
        fs::perms copia;
    };
    const Caso casos[] = {
        {fs::perms(0600), fs::perms(0600)}, {fs::perms(0640), fs::perms(0640)}, {fs::perms(0644), fs::perms(0644)},
        {fs::perms(0660), fs::perms(0640)}, {fs::perms(0664), fs::perms(0644)},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.base));
        fijarIdioma(actual, "E");
        fs::permissions(actual, caso.base);
        ASSERT_TRUE(hacerCopia(copia));
        EXPECT_EQ(permisos(copia), caso.copia);
        fijarIdioma(actual, "C");
        programa.mensajes.clear();
        ASSERT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
        EXPECT_EQ(idioma(actual), "E");
        EXPECT_EQ(permisos(actual), caso.base);
    }
}

// Only a privileged user can make files of another user: elsewhere the
// tests that need it skip, saying so, but never in the project's checks.
#define SOLO_PRIVILEGIADO()                                                                \
    do {                                                                                   \
        if (::geteuid() != 0) {                                                            \
            if (std::getenv("CI") != nullptr)                                              \
                FAIL() << "only a privileged user can make files of another user";         \
            GTEST_SKIP() << "only a privileged user can make files of another user";       \
        }                                                                                  \
    } while (false)

// A privileged user restoring another user's store leaves it that user's,
// with its permissions: the user can still open it.
TEST_F(Copia, UnaRestauracionDelAdministradorDejaLaBaseASuDueno)
{
    SOLO_PRIVILEGIADO();
    const passwd *nadie = nullptr;
    ASSERT_NO_FATAL_FAILURE(copiaYBaseDeNadie(nadie));
    programa.mensajes.clear();
    ASSERT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
    EXPECT_EQ(idioma(actual), "E");
    struct stat st {};
    ASSERT_EQ(::stat(actual.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, nadie->pw_uid);
    EXPECT_EQ(st.st_gid, nadie->pw_gid);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A file's bytes, owner and permissions: what a refused copy leaves as it was.
struct EstadoArchivo {
    std::string bytes;
    uid_t dueno = 0;
    gid_t grupo = 0;
    mode_t modo = 0;
    bool operator==(const EstadoArchivo &) const = default;
};

EstadoArchivo estadoArchivo(const std::string &ruta)
{
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0)
        return {};
    return {leerBytes(ruta), st.st_uid, st.st_gid, mode_t(st.st_mode & 07777)};
}

void PrintTo(const EstadoArchivo &e, std::ostream *os)
{
    *os << e.bytes.size() << " bytes, " << e.dueno << ":" << e.grupo << " " << std::oct << e.modo << std::dec;
}

// A user who may write the store's folder but not the store: another user's
// store in a folder shared with everyone, while that user holds its lock
// (a save at its start), or the user's own store made read-only, before the
// restore or while its question is open.  The restore is refused in the
// user's language, naming the store, before the backup is even chosen where
// it can be, with nothing made beside the store and the store as it was;
// the save goes on.  A backup over a file the user may not write is refused
// alike; a new one is made, read-only if the store is.  A privileged user,
// whom permissions do not stop, runs the copies as nobody, in a process of
// their own.
class SinPermisoDeEscritura : public Copia {
protected:
    void SetUp() override
    {
        Copia::SetUp();
        fijarIdioma(actual, "E");
        ASSERT_TRUE(hacerCopia(copia));
        fijarIdioma(actual, "C");
        ASSERT_NE(nadie, nullptr);
        fs::permissions(carpeta.ruta(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    }
    void TearDown() override
    {
        for (const std::string &c : {tablas, backups})
            dar(c, ::geteuid(), ::getegid(), 0755);
        Copia::TearDown();
    }

    struct Caso {
        const char *nombre;
        bool ajena;         // the test's own files, in folders open to everyone
        bool alPreguntar;   // made read-only while the question is open
    };
    void probar(const Caso &caso)
    {
        // Who copies: nobody for a privileged user, else the user.
        const uid_t usuario = privilegiado ? nadie->pw_uid : ::geteuid();
        const gid_t grupoUsuario = privilegiado ? nadie->pw_gid : ::getegid();
        for (int lengua : {0, 10000}) {
            SCOPED_TRACE(std::string(caso.nombre) + (lengua ? ", eu" : ", es"));
            if (caso.ajena) {
                for (const std::string &c : {tablas, backups})
                    ASSERT_TRUE(dar(c, ::geteuid(), ::getegid(), 0777));
                for (const std::string &a : {actual, copia})
                    ASSERT_TRUE(dar(a, ::geteuid(), ::getegid(), 0644));
            } else {
                for (const std::string &c : {tablas, backups})
                    ASSERT_TRUE(dar(c, usuario, grupoUsuario, 0755));
                ASSERT_TRUE(dar(actual, usuario, grupoUsuario, caso.alPreguntar ? 0644 : 0444));
                ASSERT_TRUE(dar(copia, usuario, grupoUsuario, 0444));
            }
            EstadoArchivo base = estadoArchivo(actual);
            if (caso.alPreguntar)
                base.modo = 0444;
            const EstadoArchivo suya = estadoArchivo(copia);
            std::optional<GrabacionAjena> cerrojo;
            if (caso.ajena) {
                cerrojo.emplace(actual, GrabacionAjena::kCerrojo);
                ASSERT_TRUE(cerrojo->escribiendo());
            }

            const ResultadoHijo hijo = EjecutarEnProcesoHijo([&]() -> std::string {
                if (privilegiado && !pasarAUsuario(*nadie))
                    return "could not become nobody";
                programa.guardar = -1;
                if (caso.alPreguntar)
                    programa.alPreguntar = [&] { ::chmod(actual.c_str(), 0444); };
                std::string informe = restaurar(copia, lengua) ? "1" : "0";
                informe += programa.mensajes.empty() ? std::string() : programa.mensajes.back().texto;
                informe += programa.guardar == -1 ? "\nno file chosen" : "\na file chosen";
                informe += ", " + std::to_string(programa.preguntas.size()) + " question(s)\n";
                programa.mensajes.clear();
                informe += hacerCopia(copia, lengua) ? "1" : "0";
                informe += programa.mensajes.empty() ? std::string() : programa.mensajes.back().texto;
                programa.mensajes.clear();
                informe += hacerCopia(nueva, lengua) ? "\n1" : "\n0";
                informe += programa.mensajes.empty() ? std::string() : programa.mensajes.back().texto;
                char modo[8];
                std::snprintf(modo, sizeof modo, "%o", unsigned(estadoArchivo(nueva).modo));
                return informe + ", mode " + modo;
            });
            ASSERT_TRUE(WIFEXITED(hijo.estado)) << hijo.informe;
            const std::string nada = lengua ? ". Ez da ezer aldatu." : ". No se ha cambiado nada.";
            EXPECT_EQ(hijo.informe,
                      "0" +
                          std::string(lengua ? "Ez duzu aitorpenen datu-basean idazteko baimenik: "
                                             : "No tiene permiso para escribir en la base de declaraciones ") +
                          actual + nada +
                          (caso.alPreguntar ? "\na file chosen, 1 question(s)\n" : "\nno file chosen, 0 question(s)\n") +
                          "0" +
                          (lengua ? "Ez duzu fitxategi honetan idazteko baimenik: "
                                  : "No tiene permiso para escribir en el archivo ") +
                          copia + nada + "\n1" +
                          (lengua ? "Segurtasun-kopia sortu da: " : "Se ha creado la copia de seguridad ") + nueva +
                          // The group's bits go where the user may not give the store's group.
                          (caso.ajena ? ", mode 604" : ", mode 444"));
            fs::remove(nueva);
            if (cerrojo) {
                EXPECT_TRUE(cerrojo->confirmar());
            }
            EXPECT_EQ(estadoArchivo(actual), base);
            EXPECT_EQ(estadoArchivo(copia), suya);
            EXPECT_EQ(archivos(tablas), std::set<std::string>{"DTavrinMod.mdb"});
            EXPECT_EQ(archivos(backups), std::set<std::string>{"DTavrinMod_bak.mdb"});
            EXPECT_EQ(idioma(actual), "C");
        }
    }

    static bool dar(const std::string &ruta, uid_t dueno, gid_t grupo, mode_t modo)
    {
        return ::chown(ruta.c_str(), dueno, grupo) == 0 && ::chmod(ruta.c_str(), modo) == 0;
    }

    const bool privilegiado = ::geteuid() == 0;
    const passwd *nadie = getpwnam("nobody");
    const std::string tablas = carpeta.archivo("Tablas");
    const std::string backups = carpeta.archivo("backups");
    const std::string nueva = carpeta.archivo("backups/nueva.mdb");
};

TEST_F(SinPermisoDeEscritura, NadieSustituyeSuBaseNiSuCopiaDeSoloLectura)
{
    const Caso casos[] = {
        {"the user's own store and backup, read-only", false, false},
        {"the user's own store, made read-only while the question is open", false, true},
    };
    for (const Caso &caso : casos)
        ASSERT_NO_FATAL_FAILURE(probar(caso));
}

TEST_F(SinPermisoDeEscritura, NadieSustituyeLaBaseNiLaCopiaDeOtroUsuario)
{
    SOLO_PRIVILEGIADO();
    probar({"another user's store and backup in shared folders, that user holding the store's lock", true, false});
}

// A privileged user's restore gives its new file to the store's owner
// before putting it in place.  When it then fails (the store in use past
// every wait) or is killed inside its copy, nothing of it stays beside the
// store: the file goes with the folder it was built in, whoever it was
// given to, and the next clearing removes a killed restore's.
TEST_F(Copia, LoQueUnaRestauracionDelAdministradorDioAlDuenoDeLaBaseNoQuedaASuLado)
{
    SOLO_PRIVILEGIADO();
    const passwd *nadie = nullptr;
    ASSERT_NO_FATAL_FAILURE(copiaYBaseDeNadie(nadie));
    const EstadoArchivo antes = estadoArchivo(actual);
    const fs::path tablas = carpeta.ruta() / "Tablas";
    {
        SCOPED_TRACE("the store in use past every wait");
        GrabacionAjena cerrojo(actual, GrabacionAjena::kCerrojo);
        ASSERT_TRUE(cerrojo.escribiendo());
        programa.mensajes.clear();
        EXPECT_FALSE(restaurar(copia));
        ASSERT_EQ(programa.mensajes.size(), 1u);
        EXPECT_NE(programa.mensajes[0].texto.find("está en uso"), std::string::npos) << programa.mensajes[0].texto;
        EXPECT_TRUE(cerrojo.confirmar());
        EXPECT_EQ(estadoArchivo(actual), antes);
        EXPECT_EQ(archivos(tablas), std::set<std::string>{"DTavrinMod.mdb"});
    }
    {
        SCOPED_TRACE("killed inside its copy");
        const ResultadoHijo cortada = EjecutarEnProcesoHijo([&]() -> std::string {
            MorirAlEscribirEnUnaBase(2);
            restaurar(copia);
            return "the restore ended";
        });
        ASSERT_TRUE(WIFSIGNALED(cortada.estado)) << cortada.informe;
        // Its private copy of the backup, and the folder of its new file.
        ASSERT_EQ(archivos(tablas).size(), 3u);
        comun::BorrarRestosCopia(actual);
        EXPECT_EQ(estadoArchivo(actual), antes);
        EXPECT_EQ(archivos(tablas), std::set<std::string>{"DTavrinMod.mdb"});
    }
}

// Clearing what a killed restore left goes through the folder it locked,
// wherever that folder then is: a link put in its place at the moment it is
// locked leads it nowhere, and what the link points to keeps every file.
TEST_F(Copia, LosRestosDeUnaRestauracionSeBorranDentroDeSuCarpeta)
{
    const std::string resto = dejarCopiaPrivada(actual, actual);
    ASSERT_FALSE(resto.empty());
    const fs::path ajena = carpeta.ruta() / "ajena";
    fs::create_directories(ajena);
    escribirBytes((ajena / "copia.mdb").string(), "del usuario\n");
    const CerrojosComo cerrojos(cerrojos_del_sistema::Modo::Local);
    cerrojos_del_sistema::estado().alPedir = [&] {
        fs::rename(resto, resto + ".apartada");
        fs::create_directory_symlink(ajena, resto);
    };
    comun::BorrarRestosCopia(actual);
    EXPECT_EQ(leerBytes((ajena / "copia.mdb").string()), "del usuario\n");
    EXPECT_TRUE(fs::is_symlink(resto));
}

// A folder of a restore's name that another user made beside the store
// (open to everyone) is not the program's: it stays, with that user's
// files, and the program's restore goes ahead beside it.
TEST_F(Copia, UnaCarpetaDeOtroUsuarioConElNombreDeUnRestoSeQueda)
{
    SOLO_PRIVILEGIADO();
    const passwd *nadie = getpwnam("nobody");
    ASSERT_NE(nadie, nullptr);
    fijarIdioma(actual, "E");
    ASSERT_TRUE(hacerCopia(copia));
    fijarIdioma(actual, "C");
    const std::string ajena = actual + ".dtavrin-restaurar-AjEnO1";
    const std::string suyo = ajena + "/copia.mdb";
    const std::string contenido = std::string("SQLite format 3") + std::string(1, '\0') + "de otro usuario";
    fs::create_directory(ajena);
    fs::permissions(ajena, fs::perms::all);
    escribirBytes(suyo, contenido);
    ASSERT_EQ(::chown(ajena.c_str(), nadie->pw_uid, nadie->pw_gid), 0);
    ASSERT_EQ(::chown(suyo.c_str(), nadie->pw_uid, nadie->pw_gid), 0);

    comun::BorrarRestosCopia(actual);
    EXPECT_EQ(leerBytes(suyo), contenido);
    programa.mensajes.clear();
    EXPECT_TRUE(restaurar(copia)) << (programa.mensajes.empty() ? "" : programa.mensajes[0].texto);
    EXPECT_EQ(idioma(actual), "E");
    EXPECT_EQ(leerBytes(suyo), contenido);
    EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"),
              (std::set<std::string>{"DTavrinMod.mdb", "DTavrinMod.mdb.dtavrin-restaurar-AjEnO1"}));
}

TEST(Miscelaneos, HaciendaSegunIdioma)
{
    comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
    const std::string castellano = "Departamento de Hacienda y Finanzas";
    const std::string euskera = "Ogasun eta Finantza Saila";
    const struct {
        int16_t idioma;
        const std::string &nombre;
    } casos[] = {{1000, euskera}, {0, castellano}, {10000, euskera}};
    // One object for every read, as a page header reads both names.
    auto misc = comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");
    for (const auto &c : casos) {
        misc->asignar("Idioma", Variant(c.idioma));
        EXPECT_EQ(misc->leer("HaciendaFiscalidad").aTexto(), c.nombre) << c.idioma;
    }
}

// The assistance address is read beside the library; the test puts the
// setting there and leaves the folder as it found it.
class Asistencia : public Copia {
protected:
    void SetUp() override
    {
        Copia::SetUp();
        if (fs::exists(ini))
            previo = leerBytes(ini);
    }
    void TearDown() override
    {
        if (previo)
            escribirBytes(ini, *previo);
        else
            fs::remove(ini);
        Copia::TearDown();
    }
    static std::string abrir(int16_t idioma = 0)
    {
        auto misc = comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");
        misc->asignar("Idioma", Variant(idioma));
        misc->llamar("AccesoAyuOnline", {});
        return misc->leer("DireccionAsistencia").aTexto();
    }
    const std::string ini = DTAVRIN_CARPETA_PROGRAMA "/QuelvarComunLib.ini";
    std::optional<std::string> previo;
};

TEST_F(Asistencia, AbreLaDireccionDelAjusteOLaPredeterminada)
{
    const struct {
        const char *contenido;   // nullptr: no file
        const char *direccion;
    } casos[] = {
        {nullptr, "https://asistencia.example.org/dtavrin"},
        {"# ajustes\n[Asistencia]\n direccionasistencia = https://ayuda.example.net/036 \n",
         "https://ayuda.example.net/036"},
        // Only a web address is ever opened.
        {"DireccionAsistencia=file:///etc/passwd\n", "https://asistencia.example.org/dtavrin"},
        {"DireccionAsistencia=https://a.example.org/x y\n", "https://asistencia.example.org/dtavrin"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.contenido ? c.contenido : "(sin archivo)");
        if (c.contenido)
            escribirBytes(ini, c.contenido);
        else
            fs::remove(ini);
        programa.direcciones.clear();
        EXPECT_EQ(abrir(), c.direccion);
        EXPECT_EQ(programa.direcciones, std::vector<std::string>{c.direccion});
    }
}

TEST_F(Asistencia, LaDescripcionNombraLaDireccionEnSuIdioma)
{
    fs::remove(ini);
    for (int16_t idioma : {int16_t(0), int16_t(10000)}) {
        programa.mensajes.clear();
        auto misc = comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");
        misc->asignar("Idioma", Variant(idioma));
        misc->asignar("Parent", Variant(int32_t(0)));
        misc->llamar("MostrarOnlineInfo", {});
        ASSERT_EQ(programa.mensajes.size(), 1u);
        EXPECT_NE(programa.mensajes[0].texto.find("https://asistencia.example.org/dtavrin"), std::string::npos);
        EXPECT_EQ(programa.mensajes[0].titulo, idioma == 0 ? "Asistencia en línea" : "Lineako laguntza");
    }
}

} // namespace
