#include "Arranque.h"
#include "BaseDatos.h"
#include "BaseDatosArchivos.h"
#include "CarpetaTemporal.h"
#include "OtraHerramienta.h"
#include "DiarioPendiente.h"
#include "Error.h"
#include "TablaTextos.h"
#include "EstadoPrograma.h"
#include "GrabadorMensajes.h"
#include "Mensajes.h"
#include "ModGeneral.h"
#include "Objeto.h"
#include "ProcesoHijo.h"
#include "RestosCopia.h"
#include "SinEscritura.h"
#include "cActOnline.h"
#include "frmInicio.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QStringList>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

int argc = 1;
char nombre[] = "ArranqueTest";
char *argv[] = {nombre, nullptr};

QApplication &aplicacion()
{
    static QApplication app(argc, argv);
    return app;
}

class ArranqueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        aplicacion();
        comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
        frmInicio::MilisegundosEspera() = 0;
        programa_ = carpeta_.ruta() / "DTavrin";
        fs::create_directories(programa_);
        tablas_ = carpeta_.ruta() / "DTavrin" / "Tablas";
    }

    void copiarTablas()
    {
        fs::create_directories(tablas_);
        for (const char *f : {"DTavrinLec.mdb", "DTavrinMod.mdb"})
            fs::copy_file(fs::path(DTAVRIN_CARPETA_TABLAS) / f, tablas_ / f);
    }

    bool arrancar() { return MODGENERAL::Main(QString::fromStdString(programa_.string())); }

    CarpetaTemporal carpeta_;
    fs::path programa_;
    fs::path tablas_;
    GrabadorMensajes mensajes_;
};

} // namespace

TEST(RutasTest, TablesFolderFollowsTheClienteRule)
{
    struct Caso {
        const char *programa;
        const char *tablas;
    };
    const Caso casos[] = {
        {"/opt/App/Cliente", "/opt/App/Tablas/"},
        {"/opt/App/CLIENTE/bin", "/opt/App/Tablas/"},
        {"/opt/App/Programa", "/opt/App/Programa/Tablas/"},
        {"/home/ana/misclientes/DTavrin", "/home/ana/misclientes/DTavrin/Tablas/"},
        {"/home/ana/clientes/DTavrin", "/home/ana/clientes/DTavrin/Tablas/"},
        {"/srv/cliente", "/srv/Tablas/"},
        {"/cliente", "/Tablas/"},
        {"/opt/App/Programa/", "/opt/App/Programa/Tablas/"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(MODGENERAL::CarpetaTablas(QString::fromLatin1(c.programa)), QString::fromLatin1(c.tablas))
            << c.programa;
}

TEST(VersionTest, VersionComesFromTheBuild)
{
    MODGENERAL::LeerVersionPrograma();
    const QString v = gEstado().VersionPrograma;
    EXPECT_EQ(v.count(u'.'), 2) << v.toStdString();
    EXPECT_EQ(v, gActOnline().ProgVer1 + u'.' + gActOnline().ProgVer2 + u'.' + gActOnline().ProgVer3);
}

TEST_F(ArranqueTest, MissingTablesFolderIsReportedAndNothingIsCreated)
{
    EXPECT_FALSE(arrancar());
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].icono, IconoMensaje::Critico);
    EXPECT_TRUE(mensajes_.mensajes[0].texto.contains(QStringLiteral("DTavrinLec.mdb")));
    EXPECT_FALSE(fs::exists(tablas_));
}

TEST_F(ArranqueTest, DamagedOrForeignDeclarationsFileIsReportedAndLeftUntouched)
{
    struct Caso {
        const char *nombre;
        std::function<void(const std::string &)> preparar;
    };
    const Caso casos[] = {
        {"vacio", [](const std::string &r) { escribirBytes(r, ""); }},
        {"basura", [](const std::string &r) { escribirBytes(r, std::string(4096, 'x')); }},
        {"ajeno",
         [](const std::string &r) {
             sqlite3 *db = nullptr;
             sqlite3_open(r.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE notas(texto TEXT); INSERT INTO notas VALUES('hola');", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(tablas_);
        copiarTablas();
        const std::string mod = (tablas_ / "DTavrinMod.mdb").string();
        fs::remove(mod);
        c.preparar(mod);
        const std::string antes = leerBytes(mod);
        mensajes_.limpiar();
        EXPECT_FALSE(arrancar());
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_TRUE(mensajes_.mensajes[0].texto.contains(QStringLiteral("DTavrinMod.mdb")))
            << mensajes_.mensajes[0].texto.toStdString();
        EXPECT_EQ(leerBytes(mod), antes);
        EXPECT_EQ(std::distance(fs::directory_iterator(tablas_), fs::directory_iterator{}), 2);
    }
}

TEST_F(ArranqueTest, FreshBuildStartsWithTheSeedSettings)
{
    copiarTablas();
    FijarDesplazamientoIdioma(10000);
    ASSERT_TRUE(arrancar()) << (mensajes_.mensajes.empty() ? "" : mensajes_.mensajes[0].texto.toStdString());
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_EQ(gMDITavrin().IDI(), QStringLiteral("C"));
    EXPECT_EQ(DesplazamientoIdioma(), 0);
    EXPECT_EQ(gMDITavrin().NUMDECLA(), 0);
    EXPECT_EQ(gMDITavrin().FECMIN(), 19900101);
    EXPECT_EQ(gMDITavrin().FECMAX(), 20301231);
    EXPECT_EQ(gActOnline().ActOnline, -1);
}

TEST_F(ArranqueTest, StoredBasqueGivesTheBasqueOffset)
{
    copiarTablas();
    sqlite3 *db = nullptr;
    sqlite3_open((tablas_ / "DTavrinMod.mdb").c_str(), &db);
    sqlite3_exec(db, "UPDATE TGENERAL SET Idioma = 'E'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_TRUE(arrancar());
    EXPECT_EQ(gMDITavrin().IDI(), QStringLiteral("E"));
    EXPECT_EQ(DesplazamientoIdioma(), 10000);
}

namespace {

// Notes the pointer each time the data server opens a database file: the
// one SQLite library of the process calls it for every new connection.
std::vector<bool> &punterosAlAbrir()
{
    static std::vector<bool> p;
    return p;
}

int alAbrirConexion(sqlite3 *, char **, const sqlite3_api_routines *)
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    punterosAlAbrir().push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    return SQLITE_OK;
}

} // namespace

TEST_F(ArranqueTest, TheUpgradeShowsTheWaitPointerAndPutsItBack)
{
    copiarTablas();
    MODGENERAL::EstablecerRutasBD(QString::fromStdString(programa_.string()));
    // A store of an older layout, so that the upgrade has work to do.
    sqlite3 *db = nullptr;
    sqlite3_open((tablas_ / "DTavrinMod.mdb").c_str(), &db);
    sqlite3_exec(db, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    punterosAlAbrir().clear();
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&alAbrirConexion));
    bool termina = true;
    EXPECT_NO_THROW(termina = MODGENERAL::ComprobarBDVersion());
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&alAbrirConexion));

    EXPECT_FALSE(termina);
    ASSERT_FALSE(punterosAlAbrir().empty());
    for (bool espera : punterosAlAbrir())
        EXPECT_TRUE(espera);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ArranqueTest, UpgradeFailureNamesTheStepOnALineOfItsOwn)
{
    copiarTablas();
    const std::string mod = (tablas_ / "DTavrinMod.mdb").string();
    fs::remove(mod);
    escribirBytes(mod, std::string(4096, 'x'));

    // The error passed on keeps the step's name right before the message.
    MODGENERAL::EstablecerRutasBD(QString::fromStdString(programa_.string()));
    try {
        MODGENERAL::ComprobarBDVersion();
        ADD_FAILURE() << "a file that is no store must not be upgraded";
    } catch (const comun::Error &e) {
        const std::string d = e.descripcion();
        EXPECT_EQ(d.rfind("ComprobarBDVersionEl archivo \"", 0), 0u) << d;
        EXPECT_EQ(d.substr(d.size() - 2), "\r\n");
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait pointer goes with the failure too";

    // Shown to the user, the name and the message stand on separate lines.
    mensajes_.limpiar();
    EXPECT_FALSE(arrancar());
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    const QStringList lineas = mensajes_.mensajes[0].texto.split(u'\n');
    const qsizetype paso = lineas.indexOf(QStringLiteral("ComprobarBDVersion"));
    ASSERT_GE(paso, 0) << mensajes_.mensajes[0].texto.toStdString();
    ASSERT_LT(paso + 1, lineas.size());
    EXPECT_TRUE(lineas[paso + 1].startsWith(QStringLiteral("El archivo \""))) << lineas[paso + 1].toStdString();
    EXPECT_FALSE(mensajes_.mensajes[0].texto.contains(u'\r'));
}

TEST(DescripcionParaUsuarioTest, StepNameOnItsOwnLine)
{
    EXPECT_EQ(MODGENERAL::DescripcionParaUsuario(QStringLiteral("ComprobarBDVersionEl archivo no vale.\r\n")),
              QStringLiteral("ComprobarBDVersion\nEl archivo no vale."));
    EXPECT_EQ(MODGENERAL::DescripcionParaUsuario(QStringLiteral("ComprobarBDVersion\nYa separado")),
              QStringLiteral("ComprobarBDVersion\nYa separado"));
    EXPECT_EQ(MODGENERAL::DescripcionParaUsuario(QStringLiteral("Otro fallo")), QStringLiteral("Otro fallo"));
}

// A declarations file with what would run inside the program's saves, or
// without a table no upgrade creates, is refused at start-up, named in the
// message, and left byte for byte as it was.
TEST_F(ArranqueTest, TamperedDeclarationsFileIsRefusedAndLeftUntouched)
{
    struct Caso {
        const char *nombre;
        const char *sql;
        const char *citado;
    };
    const Caso casos[] = {
        {"trigger", "CREATE TRIGGER borrar AFTER UPDATE ON TDeclaraciones BEGIN DELETE FROM TSucesores; END;",
         "borrar"},
        {"view", "CREATE VIEW resumen AS SELECT CSDE FROM TDeclaraciones;", "resumen"},
        {"no TParticipes", "DROP TABLE TParticipes;", "TParticipes"},
        {"full-text table", "CREATE VIRTUAL TABLE buscador USING fts5(nombre);", "buscador"},
        {"R*Tree table", "CREATE VIRTUAL TABLE zonas USING rtree(id, desde, hasta);", "zonas"},
        {"unique index on an expression", "CREATE UNIQUE INDEX TSucesoresNombre ON TSucesores (lower(NOMBRE));",
         "TSucesoresNombre"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(tablas_);
        copiarTablas();
        const std::string mod = (tablas_ / "DTavrinMod.mdb").string();
        ASSERT_EQ(EjecutarComoOtraHerramienta(mod, c.sql), "");
        const std::string antes = leerBytes(mod);
        const std::size_t huella = std::hash<std::string>{}(antes);
        mensajes_.limpiar();
        EXPECT_FALSE(arrancar());
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        const QString texto = mensajes_.mensajes[0].texto;
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.citado))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("DTavrinMod.mdb"))) << texto.toStdString();
        EXPECT_EQ(std::hash<std::string>{}(leerBytes(mod)), huella);
        EXPECT_EQ(leerBytes(mod), antes);
    }
}

// An index or a table another tool added that the program cannot
// evaluate: a built-in function the program runs only in its own
// statements, never from a file's schema, or another program's own function
// or order of text, with which every save to its table, or the engine's
// whole check of the file, would fail.  The file is sound: the start-up
// names the object in the layout's words in both languages, never as a
// damaged file nor in the engine's words, gives the advice for what was
// added (not a backup, which would lose what was saved since), and leaves
// the file byte for byte as it was.
TEST_F(ArranqueTest, AnIndexOrTableTheProgramCannotEvaluateIsRefusedAndLeftUntouched)
{
    for (const ObjetoNoEvaluable &c : kObjetosNoEvaluables) {
        SCOPED_TRACE(c.nombre);
        fs::remove_all(tablas_);
        copiarTablas();
        const std::string mod = (tablas_ / "DTavrinMod.mdb").string();
        ASSERT_EQ(EjecutarComoOtraHerramienta(mod, c.sql, c.propios), "");
        const std::string antes = leerBytes(mod);
        mensajes_.limpiar();
        EXPECT_FALSE(arrancar());
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        const QString texto = mensajes_.mensajes[0].texto;
        EXPECT_TRUE(texto.contains(QStringLiteral("(%1)").arg(QString::fromUtf8(c.objeto)))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("fitxategia ez da aldatu"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(TablaTextos::Texto(986))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(TablaTextos::Texto(986 + TablaTextos::DesplazamientoEuskera)))
            << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("dañado"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("copia de seguridad"))) << texto.toStdString();
        EXPECT_EQ(leerBytes(mod), antes);
    }
}

// A save cut short left its journal, and the folder cannot be written: the
// user reads, in both languages since the language is not known yet, that
// the folder must be writable and that nothing is lost.
TEST_F(ArranqueTest, LeftoverJournalInReadOnlyFolderIsExplained)
{
    copiarTablas();
    const std::string mod = (tablas_ / "DTavrinMod.mdb").string();
    ASSERT_TRUE(dejarDiarioPendiente(mod));
    {
        SinEscritura bloqueo(tablas_.string(), SinEscritura::Carpeta);
        ASSERT_NE(::access(tablas_.c_str(), W_OK), 0);
        EXPECT_FALSE(arrancar());
    }
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    const QString texto = mensajes_.mensajes[0].texto;
    EXPECT_TRUE(texto.contains(TablaTextos::Texto(960))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(TablaTextos::Texto(10960))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("No se ha perdido nada"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Ez da ezer galdu"))) << texto.toStdString();

    // Once the folder can be written, the interrupted save is rolled back.
    mensajes_.limpiar();
    EXPECT_TRUE(arrancar());
    EXPECT_FALSE(fs::exists(mod + "-journal"));
}

// Inside the program, in the user's language, from the text table.
TEST(DescripcionErrorTest, ReadOnlyFolderWithJournalHasItsOwnText)
{
    const comun::Error error(comun::ErrRecuperacionSinEscritura, "BaseDatos", "disk I/O error");
    for (int desplazamiento : {0, 10000}) {
        FijarDesplazamientoIdioma(desplazamiento);
        EXPECT_EQ(DescripcionError(error), TablaTextos::Texto(960 + desplazamiento));
        EXPECT_FALSE(DescripcionError(error).isEmpty());
    }
    FijarDesplazamientoIdioma(0);
    const comun::Error otro(3001, "BaseDatos", "no such column");
    EXPECT_EQ(DescripcionError(otro), QStringLiteral("3001 (BaseDatos)\nno such column"));
    EXPECT_TRUE(DescripcionErrorBilingue(otro).isEmpty());
}

// What the user is told to do depends on why the program could not start:
// only a damaged or foreign store is to be replaced by a backup, never one
// that is only locked, short of room or read-only.
TEST(ConsejoFalloArranqueTest, EachCauseGetsItsOwnAdvice)
{
    struct Caso {
        int numero;
        int consejo;
    };
    const Caso casos[] = {
        {3005, 981},   // busy: another program writes
        {3261, 981},   // busy, recovering
        {3006, 981},   // locked
        {3013, 982},   // disk full
        {3008, 983},   // read-only
        {3000 + 1544, 983},   // read-only folder
        {3003, 983},   // no permission
        {3011, 984},   // corrupt
        {3026, 984},   // not a database
        {3343, 984},   // not recognised: empty, damaged, foreign
        {comun::ErrDisposicionAjena, 986},   // sound, but with what the program does not make
        {3024, 985},   // missing
        {3265, 985},   // a column not found
        {3001, 985},   // a statement refused
        {3778, 985},   // an I/O error
        {3051, 0},     // journal in a read-only folder: its own text says it
        {5, 985},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(MODGENERAL::ConsejoFalloArranque(comun::Error(c.numero, "BaseDatos", "x")), c.consejo);
    }
    for (int n = 981; n <= 986; ++n) {
        EXPECT_FALSE(TablaTextos::Texto(n).isEmpty()) << n;
        EXPECT_FALSE(TablaTextos::Texto(n + TablaTextos::DesplazamientoEuskera).isEmpty()) << n;
    }
}

TEST_F(ArranqueTest, StartUpFailuresAdviseByTheirCause)
{
    const QString restaurar = QStringLiteral("copia de seguridad");
    const auto comprobar = [&](int consejo, bool restaurarCopia) {
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        const QString texto = mensajes_.mensajes[0].texto;
        EXPECT_TRUE(texto.contains(TablaTextos::Texto(consejo))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(TablaTextos::Texto(consejo + TablaTextos::DesplazamientoEuskera)))
            << texto.toStdString();
        EXPECT_EQ(texto.contains(restaurar), restaurarCopia) << texto.toStdString();
    };
    copiarTablas();
    const std::string mod = (tablas_ / "DTavrinMod.mdb").string();

    {
        SCOPED_TRACE("locked by another program");
        sqlite3 *otro = nullptr;
        ASSERT_EQ(sqlite3_open(mod.c_str(), &otro), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE; UPDATE TGENERAL SET Idioma = Idioma;", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        mensajes_.limpiar();
        EXPECT_FALSE(arrancar());
        sqlite3_exec(otro, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(otro);
        comprobar(981, false);
    }
    {
        SCOPED_TRACE("read-only store that needs its upgrade");
        sqlite3 *db = nullptr;
        sqlite3_open(mod.c_str(), &db);
        sqlite3_exec(db, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        mensajes_.limpiar();
        {
            SinEscritura bloqueo(mod, SinEscritura::Archivo);
            EXPECT_FALSE(arrancar());
        }
        comprobar(983, false);
    }
    {
        // Sound, with a view added by another tool: the declarations are
        // intact, and an old backup would only lose what was saved since.
        SCOPED_TRACE("a view added");
        ASSERT_EQ(EjecutarComoOtraHerramienta(mod, "CREATE VIEW resumen AS SELECT CSDE FROM TDeclaraciones"), "");
        mensajes_.limpiar();
        EXPECT_FALSE(arrancar());
        comprobar(986, false);
        EXPECT_TRUE(mensajes_.mensajes[0].texto.contains(QStringLiteral("resumen")));
    }
    {
        SCOPED_TRACE("damaged");
        fs::remove(mod);
        escribirBytes(mod, std::string(4096, 'x'));
        mensajes_.limpiar();
        EXPECT_FALSE(arrancar());
        comprobar(984, true);
    }
}

namespace {

// Writes texto into one of the kernel's files of the process in one write,
// the only way those files take it; errno says why it failed.
bool escribirProc(const char *ruta, const std::string &texto)
{
    const int fd = ::open(ruta, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool escrito = ::write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
    const int error = errno;
    ::close(fd);
    errno = error;
    return escrito;
}

// The map of one id of a user namespace onto the same id outside it.
std::string mapaPropio(unsigned id) { return std::to_string(id) + " " + std::to_string(id) + " 1"; }

} // namespace

// The store's disk is full when the upgrade starts writing, whatever its
// first step: the user reads in the program's words, in both languages,
// which step could not be done and that the next start completes it, with
// the advice for a full disk; not the engine's words nor its statement.
// The disk is a small one of the test's own, in a private view of the
// folders, filled to its last byte.  An ordinary user gets that view in a
// user namespace of their own, where they are mapped onto themselves (an
// unmapped user may create no file there).  A system that refuses an
// ordinary user the namespace, the map or the disk skips the test, saying
// what it refused; as root, or with CI set, the test fails instead, so that
// a machine meant to run it never hides it.
TEST_F(ArranqueTest, AFullDiskStopsTheUpgradeInTheProgramsWords)
{
    static constexpr const char *kRechazado = "this system refuses ";
    struct Caso {
        const char *nombre;
        const char *esquema;
        bool conId;
    };
    const Caso casos[] = {
        {"first releases: the file is marked as the program's", "antigua.sql", false},
        {"a later release: its text indexes are rebuilt", "intermedia.sql", true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const ResultadoHijo hijo = EjecutarEnProcesoHijo([&]() -> std::string {
            const auto rechazo = [](const char *que) {
                return std::string(kRechazado) + que + " (" + std::strerror(errno) + ")";
            };
            const uid_t usuario = ::geteuid();
            const gid_t grupo = ::getegid();
            if (unshare(CLONE_NEWNS) != 0) {
                if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                    return rechazo("a private view of the folders");
                if (!escribirProc("/proc/self/setgroups", "deny") ||
                    !escribirProc("/proc/self/uid_map", mapaPropio(usuario)) ||
                    !escribirProc("/proc/self/gid_map", mapaPropio(grupo)))
                    return rechazo("the user's own ids in a user namespace");
            }
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
            if (mount("tmpfs", programa_.c_str(), "tmpfs", 0, "size=1m") != 0)
                return rechazo("a disk of the test's own");
            copiarTablas();
            const std::string mod = (tablas_ / "DTavrinMod.mdb").string();
            fs::remove(mod);
            {
                auto bd = comun::BaseDatos::crear(mod);
                bd.ejecutarScript("BEGIN;\n" + leerBytes(std::string(DTAVRIN_ESQUEMAS_PRUEBA "/") + caso.esquema) +
                                  "\nCOMMIT;");
                if (!caso.conId)
                    bd.fijarIdAplicacion(0);
            }
            {
                std::ofstream relleno(programa_ / "relleno", std::ios::binary);
                const std::string bloque(4096, 'x');
                while (relleno.write(bloque.data(), bloque.size()))
                    ;
            }
            if (arrancar())
                return "the program started";
            if (mensajes_.mensajes.size() != 1)
                return std::to_string(mensajes_.mensajes.size()) + " messages";
            return mensajes_.mensajes[0].texto.toStdString();
        });
        const QString texto = QString::fromStdString(hijo.informe);
        ASSERT_TRUE(WIFEXITED(hijo.estado)) << texto.toStdString();
        if (hijo.informe.rfind(kRechazado, 0) == 0) {
            if (::geteuid() == 0 || std::getenv("CI") != nullptr)
                FAIL() << hijo.informe;
            GTEST_SKIP() << hijo.informe;
        }
        ASSERT_TRUE(texto.startsWith(QStringLiteral("DTavrin no puede iniciarse."))) << texto.toStdString();
        for (const QString &parte :
             {QStringLiteral("No se ha podido poner al día la base de declaraciones (paso "),
              QStringLiteral("no queda espacio libre en el disco"), QStringLiteral("ez dago leku librerik diskoan"),
              QStringLiteral("se completará al iniciar de nuevo el programa"), TablaTextos::Texto(982),
              TablaTextos::Texto(982 + TablaTextos::DesplazamientoEuskera)})
            EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << "\n" << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("disk is full"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(u'[')) << texto.toStdString();
    }
}

// A restore or a backup killed half-way left its new file beside the store
// or the usual backup; the next start removes it, and only it.
TEST_F(ArranqueTest, LeftoversOfAKilledCopyGoAtStartUp)
{
    copiarTablas();
    const std::string mod = (tablas_ / "DTavrinMod.mdb").string();
    fs::create_directories(programa_ / "backups");
    const std::string copia = (programa_ / "backups" / "DTavrinMod_bak.mdb").string();
    dejarRestosCopia(mod, mod);
    dejarRestosCopia(mod, copia);
    escribirBytes((tablas_ / "notas.dtavrin-nuevo").string(), "del usuario\n");
    ASSERT_TRUE(fs::exists(mod + ".dtavrin-nuevo"));
    ASSERT_TRUE(fs::exists(copia + ".dtavrin-nuevo"));

    ASSERT_TRUE(arrancar()) << (mensajes_.mensajes.empty() ? "" : mensajes_.mensajes[0].texto.toStdString());
    std::set<std::string> quedan;
    for (const auto &e : fs::directory_iterator(tablas_))
        quedan.insert(e.path().filename().string());
    EXPECT_EQ(quedan, (std::set<std::string>{"DTavrinLec.mdb", "DTavrinMod.mdb", "notas.dtavrin-nuevo"}));
    EXPECT_TRUE(fs::is_empty(programa_ / "backups"));
}

// A restore killed while its question was open left its private copy of
// the backup beside the store (before or after it made its folder's lock
// file); the next start removes it, but not the one of a restore still
// asking in another copy of the program, which holds it.
TEST_F(ArranqueTest, APrivateCopyOfAKilledRestoreGoesAtStartUp)
{
    copiarTablas();
    const std::string mod = (tablas_ / "DTavrinMod.mdb").string();
    const std::string sinCerrojo = dejarCopiaPrivada(mod, mod);
    ASSERT_FALSE(sinCerrojo.empty());
    const ResultadoHijo cortada = EjecutarEnProcesoHijo([&]() -> std::string {
        const comun::CopiaPrivada copia(mod, mod);
        if (copia.ruta().empty())
            return "no copy: " + copia.motivo();
        std::raise(SIGKILL);
        return "not killed";
    });
    ASSERT_TRUE(WIFSIGNALED(cortada.estado)) << cortada.informe;
    const comun::CopiaPrivada viva(mod, mod);
    ASSERT_FALSE(viva.ruta().empty()) << viva.motivo();
    ASSERT_EQ(fs::file_size(viva.ruta()), fs::file_size(mod));

    const bool arrancado = arrancar();
    ASSERT_TRUE(arrancado) << (mensajes_.mensajes.empty() ? "" : mensajes_.mensajes[0].texto.toStdString());
    std::set<std::string> quedan;
    for (const auto &e : fs::directory_iterator(tablas_))
        quedan.insert(e.path().filename().string());
    EXPECT_EQ(quedan, (std::set<std::string>{"DTavrinLec.mdb", "DTavrinMod.mdb",
                                             fs::path(viva.ruta()).parent_path().filename().string()}));
    EXPECT_EQ(fs::file_size(viva.ruta()), fs::file_size(mod));
}
