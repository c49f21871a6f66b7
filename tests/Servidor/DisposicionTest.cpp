// The declarations file as other tools and other hands may leave it: read,
// checked and rebuilt by the stock sqlite3 shell, marked current with a
// column missing, given a trigger or a view, or foreign with tables named
// like ours.  The data server is reached by name, as the program reaches it.
#include "AvisosServidor.h"
#include "BaseDatos.h"
#include "Intercambio.h"
#include "Objeto.h"
#include "cTraspaso.h"

#include "CarpetaTemporal.h"
#include "DeclaracionMinima.h"
#include "ErrorPrueba.h"
#include "OtraHerramienta.h"
#include "ProcesoHijo.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using comun::BaseDatos;
using comun::Variant;

namespace {

// What the stock sqlite3 shell prints for one statement on the file, and
// whether it ended well.
struct Salida {
    std::string texto;
    int estado;
};

// A command line of the system's shell, run in a process of its own.
Salida orden(const std::string &linea)
{
    Salida s{{}, -1};
    FILE *p = ::popen((linea + " 2>&1").c_str(), "r");
    if (!p)
        return s;
    char b[512];
    while (std::fgets(b, sizeof b, p))
        s.texto += b;
    s.estado = ::pclose(p);
    return s;
}

Salida shell(const std::string &ruta, const std::string &sql) { return orden("sqlite3 '" + ruta + "' \"" + sql + "\""); }

void otraHerramienta(const std::string &ruta, const std::string &sql)
{
    EXPECT_EQ(EjecutarComoOtraHerramienta(ruta, sql), "") << " in: " << sql;
}

// A trigger named as the engine's own objects are, which the engine will not
// create but runs once another tool has written it into the schema.
const std::string kDisparadorReservado =
    "PRAGMA writable_schema = ON; INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES "
    "('trigger', 'sqlite_borrar', 'TDeclaraciones', 0, 'CREATE TRIGGER sqlite_borrar AFTER INSERT ON "
    "TDeclaraciones BEGIN DELETE FROM TSucesores WHERE CSDE <> new.CSDE; END'); PRAGMA writable_schema = OFF;";

bool traspasar(const std::string &ruta)
{
    svr::cTraspaso t;
    t.setMdbmod(ruta);
    return t.Traspaso();
}

std::string comprobacionPropia(const std::string &ruta)
{
    BaseDatos bd = BaseDatos::abrir(ruta, comun::ModoApertura::SoloLectura);
    return bd.consultar("PRAGMA integrity_check").campo(0).aTexto();
}

class DisposicionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA); }
    void SetUp() override
    {
        baseNueva();
        svr::FijarAviso([this](const std::string &texto, const std::string &) { avisos.push_back(texto); });
    }
    void TearDown() override { svr::FijarAviso(nullptr); }

    Variant llamar(const char *miembro, std::vector<Variant *> argumentos) const
    {
        auto o = comun::CrearObjeto("SvrDTavrin.cDeclaracionesSvr");
        o->asignar("mdbname", Variant(mod));
        return o->llamar(miembro, std::move(argumentos));
    }

    int32_t guardarDeclaracion(const char *nombre) const { return GuardarDeclaracionMinima(mod, nombre); }

    void anadirParticipe(int32_t csde, const char *nombre) const
    {
        Variant p = Variant::arreglo(0, 20, 0, 1);
        const Variant valores[] = {Variant(int32_t(0)), Variant(csde), Variant("12345678Z"), Variant(nombre),
                                   Variant("CL"), Variant("KALE"), Variant(int32_t(1)), Variant(""), Variant(""),
                                   Variant(""), Variant(""), Variant(int32_t(0)), Variant(int32_t(1001)),
                                   Variant(int32_t(59)), Variant("GASTEIZ"), Variant(10.0), Variant("S"),
                                   Variant("N"), Variant("S"), Variant("N")};
        for (int c = 0; c < 20; ++c)
            p(c, 1) = valores[c];
        llamar("AñadirParticipe", {&p});
    }

    // The store as the program installs it, in place of whatever a case
    // before left, beside it too.
    void baseNueva() const
    {
        for (const char *sufijo : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(mod + sufijo);
        std::filesystem::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", mod);
    }

    // Start-up as the program makes it: through the data server loaded by
    // name, the same one its saves then go through, with the same memory of
    // the layouts it has checked.
    void arrancar() const
    {
        auto t = comun::CrearObjeto("SvrDTavrin.cTraspaso");
        t->asignar("mdbmod", Variant(mod));
        t->llamar("Traspaso", {});
    }

    // A whole save as the program makes it: a new declaration with one
    // successor, in one save session, undone on any error, which is raised.
    int32_t guardarConSucesor(const char *nombre, const char *dni) const
    {
        llamar("IniciarGuardado", {});
        try {
            const int32_t csde = guardarDeclaracion(nombre);
            Variant fila = Variant::arreglo(0, 5, 0, 0);
            fila(0, 0) = Variant(int32_t(0));
            fila(1, 0) = Variant(csde);
            fila(2, 0) = Variant(dni);
            fila(3, 0) = Variant("HEREDERO DE " + std::string(nombre));
            fila(4, 0) = Variant(100.0);
            fila(5, 0) = Variant(1234.5);
            llamar("AñadirSucesor", {&fila});
            llamar("ConfirmarGuardado", {});
            return csde;
        } catch (...) {
            llamar("DeshacerGuardado", {});
            throw;
        }
    }

    // Counted as another tool reads the file, so that a schema the
    // program's connections refuse to read is counted too.
    int64_t contar(const std::string &donde) const
    {
        sqlite3 *db = nullptr;
        sqlite3_stmt *st = nullptr;
        int64_t n = -1;
        if (sqlite3_open_v2(mod.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + donde).c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        EXPECT_GE(n, 0) << "cannot count " << donde;
        return n;
    }

    // The names the list gives, sorted by name (column 2) or participant
    // name (column 3).
    std::vector<std::string> lista(const char *miembro, int columna) const
    {
        Variant crit = Variant::arreglo(0, 5), resultado, orden(int16_t(2)), direccion("ASC");
        for (int i = 0; i <= 5; ++i)
            crit(i) = Variant("");
        const int32_t n = llamar(miembro, {&crit, &resultado, &orden, &direccion}).aLargo();
        std::vector<std::string> r;
        for (int f = 0; f < n; ++f)
            r.push_back(resultado(columna, f).aTexto());
        return r;
    }

    CarpetaTemporal carpeta;
    std::string mod = carpeta.archivo("DTavrinMod.mdb");
    std::vector<std::string> avisos;
};

// Names given in an order unlike the program's; the program's order, written
// out: accents and case set aside, Ñ after N.
const std::vector<std::string> kNombres = {"ñoño",  "OCHOA", "NUÑEZ", "MÜLLER", "ÁLVAREZ",
                                           "Nadal", "AZNAR", "ÑANDÚ", "MUÑOZ",  "nube"};
const std::vector<std::string> kOrdenEsperado = {"ÁLVAREZ", "AZNAR", "MÜLLER", "MUÑOZ", "Nadal",
                                                 "nube",    "NUÑEZ", "ÑANDÚ",  "ñoño",  "OCHOA"};

TEST_F(DisposicionTest, ElShellDeSqliteYElProgramaVenElMismoArchivo)
{
    int32_t clave = 0;
    for (const std::string &n : kNombres) {
        clave = guardarDeclaracion(n.c_str());
        anadirParticipe(clave, n.c_str());
    }

    const Salida comprobacion = shell(mod, "PRAGMA integrity_check");
    EXPECT_EQ(comprobacion.estado, 0);
    EXPECT_EQ(comprobacion.texto, "ok\n");
    const Salida reconstruccion = shell(mod, "REINDEX");
    EXPECT_EQ(reconstruccion.estado, 0) << reconstruccion.texto;
    EXPECT_EQ(shell(mod, "PRAGMA integrity_check").texto, "ok\n");

    EXPECT_EQ(lista("DameDeclaraciones", 2), kOrdenEsperado);
    EXPECT_EQ(lista("DameParticipes", 3), kOrdenEsperado);
    EXPECT_EQ(comprobacionPropia(mod), "ok");
    EXPECT_FALSE(traspasar(mod));
    EXPECT_TRUE(avisos.empty());

    // The lookup database, whose descriptions the program compares in its
    // own order, has no index in it: the shell finds it sound too.
    const std::string lec = carpeta.archivo("DTavrinLec.mdb");
    std::filesystem::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinLec.mdb", lec);
    EXPECT_EQ(shell(lec, "PRAGMA integrity_check").texto, "ok\n");
}

// A file of the previous layout had its text indexes built in the program's
// order under the name NOCASE; the upgrade rebuilds them, and the shell then
// finds them sound.
TEST_F(DisposicionTest, LaActualizacionRehaceLosIndicesDeUnArchivoAnterior)
{
    {
        BaseDatos bd = BaseDatos::abrir(mod);
        bd.nocaseComoAntes();
        bd.ejecutar("REINDEX NOCASE");
        for (const std::string &n : kNombres)
            bd.ejecutar("INSERT INTO TDeclaraciones (dni, nombre, numarchivo) VALUES (?, ?, ?)",
                        {Variant(n), Variant(n), Variant(n)});
        bd.fijarVersionEsquema(14);
    }
    ASSERT_NE(shell(mod, "PRAGMA integrity_check").texto, "ok\n") << "the fixture is not of the old order";

    EXPECT_FALSE(traspasar(mod));
    EXPECT_EQ(shell(mod, "PRAGMA integrity_check").texto, "ok\n");
    EXPECT_EQ(comprobacionPropia(mod), "ok");
    EXPECT_EQ(lista("DameDeclaraciones", 2), kOrdenEsperado);
    EXPECT_EQ(BaseDatos::abrir(mod).versionEsquema(), comun::kVersionNocaseIntegrado);
}

// A file whose header says it is current but which lacks what an upgrade
// adds, or still has what one removes, is repaired on the next start.
TEST_F(DisposicionTest, UnArchivoMarcadoAlDiaConUnPasoDeMenosSeRepara)
{
    struct Caso {
        const char *nombre;
        const char *sql;
        std::function<bool(BaseDatos &)> reparado;
    };
    const Caso casos[] = {
        {"sin las columnas de la sección 7",
         "ALTER TABLE TDeclaraciones DROP COLUMN SPDLimite7; ALTER TABLE TDeclaraciones DROP COLUMN SPD7;"
         "ALTER TABLE TDeclaraciones DROP COLUMN SPDFecha7; ALTER TABLE TDeclaraciones DROP COLUMN DVBienesIIEE7;"
         "ALTER TABLE TDeclaraciones DROP COLUMN DVBSupLim7; ALTER TABLE TDeclaraciones DROP COLUMN DV7;"
         "ALTER TABLE TDeclaraciones DROP COLUMN DVSSupLim7; ALTER TABLE TDeclaraciones DROP COLUMN DVSDR7;"
         "ALTER TABLE TDeclaraciones DROP COLUMN DVSFecha7;",
         [](BaseDatos &b) {
             return b.existeColumna("TDeclaraciones", "SPDLimite7", comun::Comparacion::Exacta) &&
                    b.existeColumna("TDeclaraciones", "DVSFecha7", comun::Comparacion::Exacta);
         }},
        {"sin la tabla de sucesores", "DROP TABLE TSucesores;",
         [](BaseDatos &b) { return b.existeTabla("TSucesores", comun::Comparacion::Exacta); }},
        {"sin Version", "ALTER TABLE TGENERAL DROP COLUMN Version;",
         [](BaseDatos &b) { return b.existeColumna("TGENERAL", "Version", comun::Comparacion::Exacta); }},
        {"con la columna sobrante", "ALTER TABLE TDeclaraciones ADD COLUMN IVACUOADUx4 TEXT;",
         [](BaseDatos &b) { return !b.existeColumna("TDeclaraciones", "IVACUOADUx4"); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        baseNueva();
        {
            BaseDatos bd = BaseDatos::abrir(mod);
            bd.ejecutarScript(c.sql);
            ASSERT_FALSE(c.reparado(bd));
            ASSERT_EQ(bd.versionEsquema(), comun::kVersionNocaseIntegrado);
        }
        EXPECT_FALSE(traspasar(mod));
        BaseDatos bd = BaseDatos::abrir(mod);
        EXPECT_TRUE(c.reparado(bd));
        EXPECT_EQ(comprobacionPropia(mod), "ok");
        EXPECT_TRUE(avisos.empty());
    }
}

// Files refused at start-up, left byte for byte as they were: what the file
// holds would run inside the program's saves, or it is not a layout of the
// program (a foreign file with tables named like ours is not stamped).
TEST_F(DisposicionTest, UnArchivoManipuladoOAjenoSeRechazaSinTocarlo)
{
    struct Caso {
        const char *nombre;
        std::string sql;
        bool sinMarca;
        const char *citado;   // what the message names
    };
    const Caso casos[] = {
        {"disparador",
         "CREATE TRIGGER borrar_sucesores AFTER UPDATE ON TDeclaraciones BEGIN DELETE FROM TSucesores; END;",
         false, "borrar_sucesores"},
        {"vista", "CREATE VIEW resumen AS SELECT CSDE, nombre FROM TDeclaraciones;", false, "resumen"},
        {"vista, en modo WAL", "PRAGMA journal_mode = WAL; CREATE VIEW resumen AS SELECT CSDE FROM TDeclaraciones;",
         false, "resumen"},
        {"sin TParticipes", "DROP TABLE TParticipes;", false, "TParticipes"},
        {"sin TparticipesAux", "DROP TABLE TparticipesAux;", false, "TparticipesAux"},
        {"disparador con nombre reservado", kDisparadorReservado, false, "sqlite_borrar"},
        // The same heir in two declarations is ordinary; with this the
        // second one's save would delete the first one's.
        {"sucesores con DNI único que reemplaza",
         "DROP TABLE TSucesores; CREATE TABLE TSucesores (CSSU INTEGER PRIMARY KEY AUTOINCREMENT, "
         "CSDE INTEGER NOT NULL DEFAULT 0, DNI VARCHAR(9) DEFAULT '', NOMBRE VARCHAR(40) DEFAULT '0', "
         "PORCENPART SMALLINT DEFAULT 0, CUOTA DOUBLE DEFAULT 0, UNIQUE (DNI) ON CONFLICT REPLACE); "
         "CREATE UNIQUE INDEX Field1Index ON TSucesores (CSSU); CREATE INDEX TSucesoresCSDE ON TSucesores (CSDE);",
         false, "TSucesores"},
        {"índice único sobre el NIF de los partícipes", "CREATE UNIQUE INDEX TParticipesDNI ON TParticipes (DNI);",
         false, "TParticipesDNI"},
        {"columna con otro valor por defecto y una comprobación",
         "DROP TABLE TGENERAL; CREATE TABLE TGENERAL (ActOnline SMALLINT NOT NULL DEFAULT -1, "
         "Idioma VARCHAR(9) DEFAULT 'E' CHECK (Idioma <> 'C'), Version INTEGER NOT NULL DEFAULT 0); "
         "INSERT INTO TGENERAL (ActOnline, Idioma) VALUES (-1, 'E');",
         false, "TGENERAL.Idioma"},
        {"clave ajena", "DROP TABLE TGENERAL; CREATE TABLE TGENERAL (ActOnline SMALLINT NOT NULL DEFAULT -1, "
                        "Idioma VARCHAR(9) DEFAULT '', Version INTEGER NOT NULL DEFAULT 0 REFERENCES TSucesores);",
         false, "TGENERAL"},
        // Tables of the engine's modules, as the stock sqlite3 makes them.
        {"tabla de texto completo", "CREATE VIRTUAL TABLE buscador USING fts5(nombre);", false, "buscador"},
        {"tabla R*Tree", "CREATE VIRTUAL TABLE zonas USING rtree(id, desde, hasta);", false, "zonas"},
        {"tabla de texto completo antigua", "CREATE VIRTUAL TABLE notas USING fts4(texto);", false, "notas"},
        {"índice único sobre una expresión",
         "CREATE UNIQUE INDEX TSucesoresNombre ON TSucesores (lower(NOMBRE));", false, "TSucesoresNombre"},
        {"ajeno con tablas como las nuestras",
         "DROP TABLE TDeclaraciones; CREATE TABLE TDeclaraciones (CSDE INTEGER PRIMARY KEY, dni TEXT, "
         "nombre TEXT, numarchivo TEXT, fechadeclar INTEGER, importe DOUBLE);",
         true, "TDeclaraciones"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        baseNueva();
        otraHerramienta(mod, c.sql + (c.sinMarca ? "PRAGMA application_id = 0; PRAGMA user_version = 0;" : ""));
        const std::string bytes = leerBytes(mod);
        const std::size_t huella = std::hash<std::string>{}(bytes);
        try {
            traspasar(mod);
            ADD_FAILURE() << "accepted";
        } catch (const comun::Error &e) {
            EXPECT_EQ(e.numero(), comun::ErrDisposicionAjena);
            EXPECT_NE(e.descripcion().find(c.citado), std::string::npos) << e.descripcion();
            EXPECT_NE(e.descripcion().find("no se ha modificado"), std::string::npos) << e.descripcion();
            EXPECT_NE(e.descripcion().find("ez da aldatu"), std::string::npos) << e.descripcion();
        }
        EXPECT_EQ(std::hash<std::string>{}(leerBytes(mod)), huella);
        EXPECT_EQ(leerBytes(mod), bytes);
        EXPECT_FALSE(std::filesystem::exists(mod + "-journal"));
        EXPECT_TRUE(avisos.empty());
    }
}

// No trigger ever runs inside a save, however it came into the file: one
// written by another tool under a name the engine keeps for itself, or one
// added while the program had already checked and opened the file.
TEST_F(DisposicionTest, NingunDisparadorCorreAlGuardar)
{
    struct Caso {
        const char *nombre;
        std::string sql;
        bool comprobadoAntes;   // the start-up check has passed before the trigger comes
    };
    const Caso casos[] = {
        {"nombre reservado, escrito en el esquema", kDisparadorReservado, false},
        {"añadido con el programa en marcha",
         "CREATE TRIGGER borrar AFTER INSERT ON TDeclaraciones BEGIN DELETE FROM TSucesores "
         "WHERE CSDE <> new.CSDE; END; CREATE TRIGGER vaciar AFTER UPDATE ON TDeclaraciones BEGIN "
         "DELETE FROM TSucesores; END;",
         true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        baseNueva();
        const int32_t otra = guardarDeclaracion("OTRA");
        {
            BaseDatos bd = BaseDatos::abrir(mod);
            for (const char *dni : {"11111111H", "22222222J", "33333333P"})
                bd.ejecutar("INSERT INTO TSucesores (CSDE, DNI, NOMBRE) VALUES (?, ?, 'HEREDERO')",
                            {Variant(otra), Variant(dni)});
        }
        if (c.comprobadoAntes) {
            ASSERT_FALSE(traspasar(mod));
        }
        otraHerramienta(mod, c.sql);
        ASSERT_EQ(shell(mod, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'").texto,
                  c.comprobadoAntes ? "2\n" : "1\n");

        const int32_t nueva = guardarDeclaracion("NUEVA");
        EXPECT_GT(nueva, otra);
        {
            // A rewrite of the stored one too.
            BaseDatos bd = BaseDatos::abrir(mod);
            bd.ejecutar("UPDATE TDeclaraciones SET nombre = 'OTRA BIS' WHERE CSDE = ?", {Variant(otra)});
        }
        BaseDatos bd = BaseDatos::abrir(mod, comun::ModoApertura::SoloLectura);
        EXPECT_EQ(bd.consultar("SELECT count(*) FROM TSucesores WHERE CSDE = ?", {Variant(otra)}).campo(0).aLargo(),
                  3);
    }
}

// An index that only speeds reads up changes nothing a save does: the file
// keeps it and is used as ever, also on an expression or with a condition
// that calls built-in functions the program evaluates.
TEST_F(DisposicionTest, UnIndiceQueSoloAceleraSeConserva)
{
    otraHerramienta(mod, "CREATE INDEX TSucesoresDNI ON TSucesores (DNI); "
                         "CREATE INDEX TParticipesNombre ON TParticipes (nombre, DNI); "
                         "CREATE INDEX TDeclaracionesMinusculas ON TDeclaraciones (lower(nombre)); "
                         "CREATE INDEX TSucesoresDoble ON TSucesores (CSDE, CUOTA * 2); "
                         "CREATE INDEX TSucesoresConCuota ON TSucesores (CSDE) WHERE abs(CUOTA) > 0;");
    EXPECT_FALSE(traspasar(mod));
    EXPECT_GT(guardarDeclaracion("CON INDICE"), 0);
    EXPECT_EQ(shell(mod, "SELECT count(*) FROM sqlite_master WHERE name IN ('TSucesoresDNI', 'TParticipesNombre', "
                         "'TDeclaracionesMinusculas', 'TSucesoresDoble', 'TSucesoresConCuota')")
                  .texto,
              "5\n");
    EXPECT_TRUE(avisos.empty());
}

// The program's own connection runs a file's schema with SQLite's defensive
// settings: the schema cannot be written to by a statement, and a view in
// the file may not call the program's own functions, while the program's
// statements may.
TEST_F(DisposicionTest, LaConexionEsDefensiva)
{
    BaseDatos bd = BaseDatos::abrir(mod);
    bd.ejecutar("CREATE VIEW VParecidos AS SELECT 'ÑANDÚ' LIKE 'ñandú%' AS parecido");
    EXPECT_EQ(bd.consultar("SELECT 'ÑANDÚ' LIKE 'ñandú%'").campo(0).aLargo(), 1);
    EXPECT_THROW(bd.consultar("SELECT parecido FROM VParecidos"), comun::Error);
    bd.ejecutar("PRAGMA writable_schema = ON");
    EXPECT_THROW(bd.ejecutar("UPDATE sqlite_master SET sql = sql"), comun::Error);
}

// A file refused only for its layout is sound, and says so; one that is
// damaged as well is refused as damaged, so that only then is a backup
// advised.
TEST_F(DisposicionTest, UnArchivoDanadoYManipuladoSeRechazaComoDanado)
{
    otraHerramienta(mod, "CREATE VIEW resumen AS SELECT CSDE FROM TDeclaraciones;");
    const int pagina = std::stoi(shell(mod, "SELECT rootpage FROM sqlite_master WHERE name = 'TSucesores'").texto);
    std::string bytes = leerBytes(mod);
    for (std::size_t i = 0; i < 64; ++i)
        bytes[static_cast<std::size_t>(pagina - 1) * 4096 + i] = char(0xA5);
    escribirBytes(mod, bytes);
    try {
        traspasar(mod);
        ADD_FAILURE() << "accepted";
    } catch (const comun::Error &e) {
        EXPECT_EQ(e.numero(), comun::ErrArchivoNoReconocido) << e.descripcion();
        EXPECT_NE(e.descripcion().find("dañado"), std::string::npos) << e.descripcion();
    }
    EXPECT_EQ(leerBytes(mod), bytes);
}

// A file in WAL mode (another tool's setting, or a backup made in it) goes
// back to the rollback journal when the program opens it, so that nothing
// stays beside it once the program is done, not even after a reading.
TEST_F(DisposicionTest, UnArchivoEnModoWalVuelveAlDiarioDeSiempre)
{
    otraHerramienta(mod, "PRAGMA journal_mode = WAL; UPDATE TGENERAL SET Idioma = 'E';");
    // The header's read and write versions: 2 for WAL, 1 for the rollback journal.
    ASSERT_EQ(leerBytes(mod).substr(18, 2), std::string("\2\2"));
    EXPECT_FALSE(traspasar(mod));
    EXPECT_EQ(leerBytes(mod).substr(18, 2), std::string("\1\1"));
    {
        BaseDatos bd = BaseDatos::abrir(mod, comun::ModoApertura::SoloLectura);
        EXPECT_EQ(bd.consultar("SELECT Idioma FROM TGENERAL").campo(0).aTexto(), "E");
        EXPECT_EQ(bd.consultar("PRAGMA journal_mode").campo(0).aTexto(), "delete");
    }
    EXPECT_GT(guardarDeclaracion("SIN WAL"), 0);
    std::vector<std::string> archivos;
    for (const auto &e : std::filesystem::directory_iterator(carpeta.ruta()))
        archivos.push_back(e.path().filename().string());
    EXPECT_EQ(archivos, std::vector<std::string>{"DTavrinMod.mdb"});
}

// The participants' tables rebuilt by another tool with their columns in
// another order are still a layout of the program; the lists give each
// column in its place all the same.
TEST_F(DisposicionTest, LasListasDeParticipesLeenCadaColumnaPorSuNombre)
{
    const int32_t csde = guardarDeclaracion("CON PARTICIPES");
    anadirParticipe(csde, "ARRIZABALAGA");
    {
        BaseDatos bd = BaseDatos::abrir(mod);
        bd.ejecutar("INSERT INTO TparticipesAux (CSPA, CSDE, DNI, nombre) VALUES (0, ?, '87654321X', 'ZUBIZARRETA')",
                    {Variant(csde)});
        for (const char *tabla : {"TParticipes", "TparticipesAux"}) {
            std::vector<std::string> orden;
            for (const auto &c : bd.columnas(tabla))
                orden.insert(orden.begin(), c.nombre);
            bd.ordenarColumnas(tabla, orden);
        }
    }
    ASSERT_EQ(shell(mod, "SELECT name FROM pragma_table_info('TparticipesAux') LIMIT 1").texto, "Agric\n");
    EXPECT_FALSE(traspasar(mod));

    struct Caso {
        const char *miembro;
        const char *dni;
        const char *nombre;
    };
    for (const Caso &c : {Caso{"DameParticipes", "12345678Z", "ARRIZABALAGA"},
                          Caso{"DameParticipesAux", "87654321X", "ZUBIZARRETA"}}) {
        SCOPED_TRACE(c.miembro);
        Variant crit = Variant::arreglo(0, 5), resultado, orden(int16_t(2)), direccion("ASC"), clave(csde);
        for (int i = 0; i <= 5; ++i)
            crit(i) = Variant("");
        std::vector<Variant *> argumentos = {&crit, &resultado, &orden, &direccion};
        if (std::string(c.miembro) == "DameParticipesAux")
            argumentos.push_back(&clave);
        ASSERT_EQ(llamar(c.miembro, argumentos).aLargo(), 1);
        EXPECT_EQ(resultado(1, 0).aLargo(), csde);
        EXPECT_EQ(resultado(2, 0).aTexto(), c.dni);
        EXPECT_EQ(resultado(3, 0).aTexto(), c.nombre);
        EXPECT_EQ(resultado(14, 0).aTexto(), std::string(c.miembro) == "DameParticipes" ? "GASTEIZ" : "");
    }
}

ino_t nodo(const std::string &ruta)
{
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0 ? st.st_ino : 0;
}

int64_t versionEsquemaMotor(const std::string &ruta)
{
    return std::stoll(shell(ruta, "PRAGMA schema_version").texto);
}

// The store as the stock shell dumps it, with the successors' table given a
// unique tax id that replaces the row it clashes with, and the program's
// marks, so that it reads as a store of the program.
std::string volcadoConSucesoresUnicos(const std::string &ruta)
{
    std::string volcado = shell(ruta, ".dump").texto;
    const std::string cola = "CUOTA      DOUBLE DEFAULT 0\n);";
    const std::size_t i = volcado.find(cola);
    if (i == std::string::npos)
        return {};
    volcado.replace(i, cola.size(), "CUOTA      DOUBLE DEFAULT 0,\n    UNIQUE (DNI) ON CONFLICT REPLACE\n);");
    return volcado + "PRAGMA application_id = " + std::to_string(comun::IdAplicacion) + "; PRAGMA user_version = " +
           std::to_string(comun::kVersionNocaseIntegrado) + ";\n";
}

// While the program runs, another program changes the store's layout: it
// loads an edited dump into a fresh file and copies it over the store (the
// same inode, and the same count of schema changes as the store had), or
// removes the store and loads the dump in its place, or drops what the
// upgrade added.  The next save and the next delete through the running
// data server are refused as a change made by another program, and nothing
// is written: the other declaration keeps its successor.
TEST_F(DisposicionTest, UnCambioDeDisposicionConElProgramaEnMarchaSeRechazaAlGuardar)
{
    enum class Cambio { CopiaEncima, BorraYCarga, Sentencia };
    struct Caso {
        const char *nombre;
        Cambio cambio;
        const char *sql;
    };
    const Caso casos[] = {
        {"sucesores con DNI único, copiado encima con cp", Cambio::CopiaEncima, nullptr},
        {"sucesores con DNI único, borrado y cargado en su lugar", Cambio::BorraYCarga, nullptr},
        {"sin una columna de la sección 7", Cambio::Sentencia, "ALTER TABLE TDeclaraciones DROP COLUMN SPD7;"},
        {"sin la tabla de sucesores", Cambio::Sentencia, "DROP TABLE TSucesores;"},
        // An index the program's connections cannot read the schema with at
        // all: the same change as any other, not a file refused at start-up.
        {"índice sobre una función JSON", Cambio::Sentencia,
         "CREATE INDEX TSucesoresOtro ON TSucesores (DNI) WHERE json_valid(NOMBRE);"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        baseNueva();
        arrancar();
        const int32_t primera = guardarConSucesor("PRIMERA", "11111111H");
        ASSERT_EQ(contar("TSucesores WHERE CSDE = " + std::to_string(primera)), 1);

        const ino_t nodoAntes = nodo(mod);
        const int64_t versionAntes = versionEsquemaMotor(mod);
        if (c.cambio == Cambio::Sentencia) {
            const Salida s = shell(mod, c.sql);
            ASSERT_EQ(s.estado, 0) << s.texto;
        } else {
            const std::string volcado = carpeta.archivo("editado.sql");
            escribirBytes(volcado, volcadoConSucesoresUnicos(mod));
            ASSERT_NE(leerBytes(volcado), "");
            const std::string nuevo = carpeta.archivo("nuevo.mdb");
            std::filesystem::remove(nuevo);
            const Salida s = c.cambio == Cambio::CopiaEncima
                                 ? orden("sqlite3 '" + nuevo + "' < '" + volcado + "' && cp '" + nuevo + "' '" +
                                         mod + "'")
                                 : orden("rm '" + mod + "' && sqlite3 '" + mod + "' < '" + volcado + "'");
            ASSERT_EQ(s.estado, 0) << s.texto;
            // What let the change pass unseen: the count of schema changes
            // has not moved, and cp writes into the same inode (a removed
            // file's inode is mostly given to the next one made).
            ASSERT_EQ(versionEsquemaMotor(mod), versionAntes);
            if (c.cambio == Cambio::CopiaEncima) {
                ASSERT_EQ(nodo(mod), nodoAntes);
            }
            std::filesystem::remove(nuevo);
            std::filesystem::remove(volcado);
        }
        const std::string bytes = leerBytes(mod);

        EXPECT_EQ(numeroError([&] { guardarConSucesor("SEGUNDA", "11111111H"); }), comun::ErrDisposicionCambiada);
        Variant clave(primera);
        EXPECT_EQ(numeroError([&] { llamar("EliminarDeclaracion", {&clave}); }), comun::ErrDisposicionCambiada);
        EXPECT_TRUE(leerBytes(mod) == bytes) << "the file was written";
        EXPECT_EQ(contar("TDeclaraciones"), 1);
        if (c.cambio != Cambio::Sentencia || std::string(c.sql).find("TSucesores") == std::string::npos) {
            EXPECT_EQ(contar("TSucesores WHERE CSDE = " + std::to_string(primera)), 1);
        }
    }
}

// A JSON function, which the program's connections never evaluate from a
// file's schema, added by another tool while the program runs: in an index
// no connection of the program reads the schema at all; in a CHECK
// constraint only a connection that writes is kept from it (a reading takes
// no CHECK).  At a reading as at a save, that is a change made by another
// program: the list, a search, the count, opening a declaration and
// rewriting it are refused so wherever the file cannot be read, also where
// the last reading
// left its connection idle for the next one, and nothing is written.  Only
// a start-up refuses the file as one whose layout the program does not take.
TEST_F(DisposicionTest, UnaFuncionJsonAnadidaConElProgramaEnMarchaSeRechazaAlLeer)
{
    const auto listar = [&](const char *nombre) {
        Variant criterios = Variant::arreglo(0, 5), resultado, orden(int16_t(2)), direccion("ASC");
        for (int i = 0; i <= 5; ++i)
            criterios(i) = Variant("");
        criterios(2) = Variant(nombre);
        llamar("DameDeclaraciones", {&criterios, &resultado, &orden, &direccion});
    };
    const auto contar = [&](int32_t) {
        auto general = comun::CrearObjeto("SvrDTavrin.cGeneral");
        general->asignar("mdbnamewrite", Variant(mod));
        general->llamar("NumeroDeclaraciones", {});
    };
    const auto abrirDeclaracion = [&](int32_t clave) {
        Variant csde(clave), a[8], participes, numParti(int16_t(0)), sucesores;
        llamar("CargarDeclaracion", {&csde, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &participes,
                                     &numParti, &a[7], &sucesores});
    };
    struct Operacion {
        const char *nombre;
        std::function<void(int32_t clave)> hacer;
        bool escribe;
    };
    const Operacion operaciones[] = {
        {"la lista", [&](int32_t) { listar(""); }, false},
        {"una búsqueda por nombre", [&](int32_t) { listar("PRI"); }, false},
        {"contarlas", contar, false},
        {"abrir una declaración", abrirDeclaracion, false},
        {"reescribirla", [&](int32_t clave) { GuardarDeclaracionMinima(mod, "REESCRITA", clave); }, true},
    };
    struct Caso {
        const char *nombre;
        const char *sql;
        bool seLee;
    };
    const Caso casos[] = {
        {"en la condición de un índice",
         "CREATE INDEX TSucesoresOtro ON TSucesores (DNI) WHERE json_valid(NOMBRE);", false},
        {"en la clave de un índice", "CREATE INDEX TSucesoresOtro ON TSucesores (json_valid(NOMBRE));", false},
        {"en una restricción", "CREATE TABLE extra (a TEXT CHECK (json_valid(a)));", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        baseNueva();
        arrancar();
        const int32_t primera = guardarConSucesor("PRIMERA", "11111111H");
        for (const Operacion &o : operaciones)
            ASSERT_EQ(numeroError([&] { o.hacer(primera); }), 0) << o.nombre;

        otraHerramienta(mod, c.sql);
        const std::string bytes = leerBytes(mod);
        for (const Operacion &o : operaciones) {
            const bool rechazada = o.escribe || !c.seLee;
            EXPECT_EQ(numeroError([&] { o.hacer(primera); }), rechazada ? comun::ErrDisposicionCambiada : 0)
                << o.nombre;
        }
        EXPECT_TRUE(leerBytes(mod) == bytes) << "the file was written";
        EXPECT_EQ(numeroError([&] { arrancar(); }), comun::ErrDisposicionAjena);
        EXPECT_TRUE(leerBytes(mod) == bytes) << "the file was written";
    }
}

// Another tool's SQL on the file, left in WAL mode: closed as a tool closes
// it (the engine copies its -wal into the file and removes it), or killed
// before it closed, its last changes still in the -wal beside the file.
void otraHerramientaEnWal(const std::string &ruta, const std::string &sql, bool muerta)
{
    const ResultadoHijo hijo = EjecutarEnProcesoHijo([&]() -> std::string {
        if (!muerta)
            return EjecutarComoOtraHerramienta(ruta, "PRAGMA journal_mode = WAL; " + sql);
        sqlite3 *db = nullptr;
        sqlite3_open(ruta.c_str(), &db);
        char *mensaje = nullptr;
        const int rc = sqlite3_exec(db, ("PRAGMA journal_mode = WAL; " + sql).c_str(), nullptr, nullptr, &mensaje);
        const std::string error = rc == SQLITE_OK ? "" : mensaje ? mensaje : "error";
        sqlite3_free(mensaje);
        return error;   // killed: the connection is never closed
    });
    ASSERT_TRUE(WIFEXITED(hijo.estado) && WEXITSTATUS(hijo.estado) == 0);
    ASSERT_EQ(hijo.informe, "");
    ASSERT_EQ(leerBytes(ruta).substr(18, 2), std::string("\2\2")) << "not in WAL mode";
    ASSERT_EQ(std::filesystem::exists(ruta + "-wal"), muerta);
    if (muerta) {
        ASSERT_GT(std::filesystem::file_size(ruta + "-wal"), 0u);
    }
}

// A file in WAL mode that the program refuses keeps every byte, its -wal
// included: at start-up (a view), and at a save while the program runs (a
// trigger added meanwhile), whether the other tool closed the file or was
// killed with its last changes still in the -wal.
TEST_F(DisposicionTest, UnArchivoEnModoWalRechazadoNoSeToca)
{
    struct Caso {
        const char *nombre;
        bool enMarcha;   // refused at a save, after start-up passed
        bool muerta;
    };
    const Caso casos[] = {
        {"al arrancar, la otra herramienta muerta", false, true},
        {"al guardar, la otra herramienta cerrada", true, false},
        {"al guardar, la otra herramienta muerta", true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        baseNueva();
        if (c.enMarcha) {
            arrancar();
            guardarConSucesor("PRIMERA", "11111111H");
            otraHerramientaEnWal(mod,
                                 "CREATE TRIGGER vaciar AFTER INSERT ON TDeclaraciones BEGIN DELETE FROM "
                                 "TSucesores; END;",
                                 c.muerta);
        } else {
            otraHerramientaEnWal(mod, "CREATE VIEW resumen AS SELECT CSDE FROM TDeclaraciones;", c.muerta);
        }
        const std::string bytes = leerBytes(mod);
        const std::string wal = leerBytes(mod + "-wal");

        EXPECT_EQ(numeroError([&] {
                      if (c.enMarcha)
                          guardarConSucesor("SEGUNDA", "22222222J");
                      else
                          arrancar();
                  }),
                  c.enMarcha ? comun::ErrDisposicionCambiada : comun::ErrDisposicionAjena);
        EXPECT_TRUE(leerBytes(mod) == bytes) << "the file was written";
        EXPECT_EQ(std::filesystem::exists(mod + "-wal"), c.muerta);
        EXPECT_TRUE(leerBytes(mod + "-wal") == wal) << "the -wal was written";
        EXPECT_FALSE(std::filesystem::exists(mod + "-journal"));
        if (!c.muerta) {
            EXPECT_FALSE(std::filesystem::exists(mod + "-shm"));
        }
    }
}

} // namespace
