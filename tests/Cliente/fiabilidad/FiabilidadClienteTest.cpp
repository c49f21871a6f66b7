// A damaged declarations database, met at start-up or chosen for a restore:
// the program says so clearly and never writes to the file.
#include "Arranque.h"
#include "BaseDatos.h"
#include "CarpetaTemporal.h"
#include "Enganches.h"
#include "GrabadorMensajes.h"
#include "Mensajes.h"
#include "Objeto.h"
#include "frmInicio.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using comun::Variant;

namespace {

// argc and argv sit at namespace scope because QApplication keeps references to them, so they must
// outlive the application object built below.
int argc = 1;
char nombre[] = "FiabilidadClienteTest";
char *argv[] = {nombre, nullptr};

QApplication &aplicacion()
{
    // The function-local static builds the one QApplication on the first call and keeps it for the
    // rest of the run, so a test can call this and never creates a second instance.
    static QApplication app(argc, argv);
    return app;
}

// A declarations database with enough declarations to take many pages.
std::string baseConDeclaraciones(const fs::path &carpeta)
{
    const std::string ruta = (carpeta / "modelo.mdb").string();
    // copy_file throws if the target already exists, so each call needs a folder that does not yet
    // hold modelo.mdb.
    fs::copy_file(fs::path(DTAVRIN_CARPETA_TABLAS) / "DTavrinMod.mdb", ruta);
    comun::BaseDatos bd = comun::BaseDatos::abrir(ruta);
    // All 300 inserts share one transaction, committed below; the date cycles through 28 values,
    // so i = 29 gives 20200101 + 1 = 20200102.
    comun::Transaccion t(bd);
    for (int i = 0; i < 300; ++i)
        bd.ejecutar("INSERT INTO TDeclaraciones (DNI, NOMBRE, NUMARCHIVO, FECHADECLAR) VALUES (?, ?, ?, ?)",
                    {Variant(std::to_string(10000000 + i) + "A"), Variant("TITULAR " + std::to_string(i)),
                     Variant("R-" + std::to_string(i)), Variant(int32_t(20200101 + i % 28))});
    t.confirmar();
    // The database is closed before its bytes are read, so the returned string is the file as it
    // stands after the commit.
    bd.cerrar();
    return leerBytes(ruta);
}

int tamanoPagina(const std::string &bytes)
{
    // Reads the page size from the SQLite header, a big-endian 16-bit value at offsets 16 and 17;
    // for example 0x10 0x00 gives 4096. The stored value 1 stands for 65536, which does not fit in
    // 16 bits.
    const int t = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    return t == 1 ? 65536 : t;
}

// The kinds of damage, each made from the bytes of a sound database.
struct Dano {
    // Label passed to SCOPED_TRACE so a failure names the damage.
    const char *nombre;
    // Maps the sound bytes to the damaged bytes; a damage may ignore its input.
    std::function<std::string(const std::string &sana)> hacer;
};

const std::vector<Dano> &danos()
{
    // Built once and shared by both tests; each entry is applied to the same sound bytes.
    static const std::vector<Dano> d = {
        {"truncada", [](const std::string &s) { return s.substr(0, s.size() / 2); }},
        {"byte cambiado en la cabecera de una página",
         [](const std::string &s) {
             // The page-type byte of the second page, which holds the
             // start of the schema's first table.
             std::string b = s;
             // Page 1 starts at offset 0, so the offset equal to the page size is the first byte
             // of page 2; XOR changes that byte whatever its value.
             b[static_cast<std::size_t>(tamanoPagina(s))] ^= 0x5A;
             return b;
         }},
        {"ceros", [](const std::string &s) { return std::string(s.size(), '\0'); }},
        {"de otro programa",
         [](const std::string &) {
             const fs::path temporal = fs::temp_directory_path() / ("ajena-" + std::to_string(::getpid()) + ".db");
             // The old file is removed first so that sqlite3_open creates a new database rather
             // than opening a leftover one from an earlier run.
             fs::remove(temporal);
             sqlite3 *db = nullptr;
             sqlite3_open(temporal.c_str(), &db);
             sqlite3_exec(db,
                          "CREATE TABLE TDeclaraciones (CSDE INTEGER PRIMARY KEY, NOMBRE TEXT);"
                          "INSERT INTO TDeclaraciones (NOMBRE) VALUES ('de otro');",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
             // The bytes are read before the file is removed; the result holds a valid SQLite
             // database whose tables are not the program's.
             const std::string b = leerBytes(temporal.string());
             fs::remove(temporal);
             return b;
         }},
    };
    return d;
}

// Lists only the file names directly in the folder; as a set, the comparison ignores order but
// fails on any extra file left beside the database.
std::set<std::string> archivos(const fs::path &carpeta)
{
    std::set<std::string> r;
    for (const auto &e : fs::directory_iterator(carpeta))
        r.insert(e.path().filename().string());
    return r;
}

} // namespace

// ------------------------------------------------------------- start-up ----

TEST(BaseDanadaAlArrancar, SeAvisaConClaridadYNoSeEscribe)
{
    // Makes sure the QApplication exists before the program's start-up runs.
    aplicacion();
    comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
    frmInicio::MilisegundosEspera() = 0;
    CarpetaTemporal carpeta;
    // The sound bytes are built once; each damage below starts again from them.
    const std::string sana = baseConDeclaraciones(carpeta.ruta());
    const fs::path tablas = carpeta.ruta() / "DTavrin" / "Tablas";

    for (const Dano &d : danos()) {
        SCOPED_TRACE(d.nombre);
        // Rebuilding the folder gives each pass only DTavrinLec.mdb and this pass's damaged
        // DTavrinMod.mdb, so the file check at the end sees only what this start-up left.
        fs::remove_all(tablas);
        fs::create_directories(tablas);
        fs::copy_file(fs::path(DTAVRIN_CARPETA_TABLAS) / "DTavrinLec.mdb", tablas / "DTavrinLec.mdb");
        const std::string mod = (tablas / "DTavrinMod.mdb").string();
        const std::string danada = d.hacer(sana);
        escribirBytes(mod, danada);

        // A new recorder per pass, so its list holds only this start-up's messages.
        GrabadorMensajes mensajes;
        // Main receives the DTavrin folder and must report failure.
        EXPECT_FALSE(MODGENERAL::Main(QString::fromStdString((carpeta.ruta() / "DTavrin").string())));
        ASSERT_EQ(mensajes.mensajes.size(), 1u);
        EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Critico);
        EXPECT_TRUE(mensajes.mensajes[0].texto.contains(QStringLiteral("DTavrinMod.mdb")))
            << mensajes.mensajes[0].texto.toStdString();
        // Byte-for-byte equality also catches a partial write or a rewrite with the same length.
        EXPECT_TRUE(leerBytes(mod) == danada) << "the damaged file was written to";
        EXPECT_EQ(archivos(tablas), (std::set<std::string>{"DTavrinLec.mdb", "DTavrinMod.mdb"}));
    }
}

// -------------------------------------------------------------- restore ----

namespace {

// The program's side of the common library: its messages and the file the
// user picks in the dialog.
struct Programa {
    // mensajes gathers every text passed to mostrar; elegido is the path that dialogo hands back
    // as the user's choice.
    std::vector<std::string> mensajes;
    std::string elegido;

    // The hooks are plain static functions with no object, so they reach the test's Programa
    // through this pointer; it must be set before any hook runs.
    static Programa *&actual()
    {
        static Programa *p = nullptr;
        return p;
    }
    static void mostrar(const char *texto, const char *, int) { actual()->mensajes.emplace_back(texto); }
    static void abrir(const char *) {}
    // Copies elegido and its terminating zero into the caller's buffer, returning 1. It returns 0
    // when it does not fit: a capacity of 260 accepts at most 259 characters.
    static int dialogo(int, const char *, const char *, int, char *elegido, int capacidad)
    {
        const std::string &e = actual()->elegido;
        if (static_cast<int>(e.size()) >= capacidad)
            return 0;
        std::memcpy(elegido, e.c_str(), e.size() + 1);
        return 1;
    }
    // The user would let any copy in: only the checks stand in its way.
    static int confirmar(const char *, int) { return 1; }
};

} // namespace

TEST(BaseDanadaAlRestaurar, SeRechazaSinTocarNiLaCopiaNiLaActual)
{
    comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
    Programa programa;
    // Set before the hooks are installed, so no hook runs with a null pointer.
    Programa::actual() = &programa;
    comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");   // loads the library
    ASSERT_TRUE(quelvar_InstalarEnganches(DTAVRIN_CARPETA_PROGRAMA, &Programa::abrir, &Programa::dialogo,
                                          &Programa::mostrar, &Programa::confirmar));
    // Declared after programa, so its destructor runs first, even when an ASSERT leaves the test
    // early, and nothing keeps pointing at the destroyed programa.
    struct Desinstalar {
        ~Desinstalar()
        {
            quelvar_InstalarEnganches(DTAVRIN_CARPETA_PROGRAMA, nullptr, nullptr, nullptr);
            Programa::actual() = nullptr;
        }
    } desinstalar;

    CarpetaTemporal carpeta;
    const std::string sana = baseConDeclaraciones(carpeta.ruta());
    fs::create_directories(carpeta.ruta() / "Tablas");
    fs::create_directories(carpeta.ruta() / "backups");
    const std::string actual = carpeta.archivo("Tablas/DTavrinMod.mdb");
    // The current database holds the sound bytes for every pass; each pass checks they stay
    // unchanged.
    escribirBytes(actual, sana);

    for (const Dano &d : danos()) {
        SCOPED_TRACE(d.nombre);
        programa.elegido = carpeta.archivo("backups/DTavrinMod_bak.mdb");
        const std::string danada = d.hacer(sana);
        // The same path is overwritten each pass with this damage's bytes.
        escribirBytes(programa.elegido, danada);
        // Cleared so the count check below sees only this pass's messages.
        programa.mensajes.clear();

        // A new object each pass, so no state from an earlier restore carries over.
        auto c = comun::CrearObjeto("QuelvarComunLib.cSaveAsRestore");
        c->asignar("ArchivoOrigen", Variant("DTavrinMod_bak.mdb"));
        c->asignar("ArchivoDestino", Variant("DTavrinMod.mdb"));
        c->asignar("RutaDestino", Variant(carpeta.archivo("Tablas") + "/"));
        c->asignar("RutaOrigen", Variant(carpeta.archivo("backups") + "/"));
        c->asignar("Filtro", Variant("archivos mdb (*.mdb;*.mdb)|*.mdb;mdb"));
        c->asignar("Idioma", Variant(int16_t(0)));
        c->asignar("Parent", Variant(int32_t(0)));
        c->asignar("BDLectura", Variant(DTAVRIN_CARPETA_TABLAS "/DTavrinLec.mdb"));
        c->asignar("BDTabla", Variant("TGENERAL"));
        c->asignar("BDCampo", Variant("BACKUP_TVC"));
        EXPECT_FALSE(c->llamar("CrearRestore", {}).aBooleano());

        ASSERT_EQ(programa.mensajes.size(), 1u);
        // The single message must name the chosen copy and say that nothing was changed.
        EXPECT_NE(programa.mensajes[0].find(programa.elegido), std::string::npos) << programa.mensajes[0];
        EXPECT_NE(programa.mensajes[0].find("No se ha cambiado nada"), std::string::npos) << programa.mensajes[0];
        EXPECT_TRUE(leerBytes(actual) == sana) << "the current database changed";
        EXPECT_TRUE(leerBytes(programa.elegido) == danada) << "the chosen copy was written to";
        // Any extra file left in Tablas fails this check, and so does a missing current database.
        EXPECT_EQ(archivos(carpeta.ruta() / "Tablas"), std::set<std::string>{"DTavrinMod.mdb"});
    }
}
