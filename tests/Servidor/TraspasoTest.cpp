#include "AvisosServidor.h"
#include "BaseDatos.h"
#include "ColumnasDeclaracion.h"
#include "cTraspaso.h"

#include "CarpetaTemporal.h"
#include "ProcesoHijo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using comun::BaseDatos;

namespace {

const std::string kErrorCreacion = "Se ha producido un error la creación de los campos de la tabla tDeclaraciones";
const std::string kErrorActualizacion =
    "Se ha producido un error la actualización de los campos de la tabla tDeclaraciones";

// The columns an upgrade adds, as the column table gives them.
std::vector<std::string> columnasDelPaso(int paso)
{
    std::vector<std::string> r;
    for (const auto *c : comun::declaracion::columnasDelPaso(paso))
        r.emplace_back(c->columna);
    return r;
}

const std::vector<std::string> kSeccion7 = columnasDelPaso(10);

std::string leerEsquema(const std::string &nombre)
{
    return leerBytes(std::string(DTAVRIN_ESQUEMAS_PRUEBA) + "/" + nombre);
}

// A database made from SQL scripts run in order, marked as the program's or,
// like the files of the first releases, not marked at all.
void crearBase(const std::string &ruta, const std::vector<std::string> &scripts, bool conId = true)
{
    BaseDatos bd = BaseDatos::crear(ruta);
    std::string sql = "BEGIN;\n";
    for (const auto &s : scripts)
        sql += s + "\n";
    bd.ejecutarScript(sql + "COMMIT;");
    if (!conId)
        bd.fijarIdAplicacion(0);
}

std::string fuenteActual()
{
    return comun::declaracion::completarScript(leerBytes(std::string(DTAVRIN_FUENTES_TABLAS) + "/DTavrinMod.sql"));
}

BaseDatos abrirParaLeer(const std::string &ruta)
{
    return BaseDatos::abrir(ruta, comun::ModoApertura::SoloLectura, comun::Verificacion::Ninguna);
}

// Every table's columns in the order the engine lists them (name, declared
// type, Null allowed, default, key, collation), then its indexes.
using Esquema = std::map<std::string, std::vector<std::string>>;

Esquema leerEsquemaBase(const std::string &ruta)
{
    BaseDatos bd = abrirParaLeer(ruta);
    Esquema e;
    for (const auto &t : bd.tablas()) {
        auto &v = e[t];
        for (const auto &c : bd.columnas(t)) {
            // An auto-increment key can never hold Null, whether or not its
            // declaration says NOT NULL (rebuilding a table writes it out).
            const bool requerido = c.requerido && !c.autoincremento;
            v.push_back(c.nombre + " " + c.tipoDeclarado + " " +
                        (requerido ? "NOT NULL" : "NULL") + " default=" + c.predeterminado.value_or("none") +
                        (c.clavePrimaria ? " pk" : "") + (c.autoincremento ? " autoincrement" : "") +
                        " collate=" + c.intercalacion);
        }
        for (const auto &i : bd.indices(t)) {
            std::string s = "index " + i.nombre + (i.unico ? " unique" : "");
            for (const auto &c : i.columnas)
                s += " " + c;
            v.push_back(s);
        }
    }
    return e;
}

// A fresh database lists the columns of two upgrades after the column whose
// place they take in an upgraded one; the program reads every column by
// name, so only the listing differs.
Esquema esquemaTraspasado(Esquema e)
{
    auto &t = e.at("TDeclaraciones");
    const auto mover = [&t](const std::vector<std::string> &grupo, const std::string &ancla) {
        const auto empieza = [](const std::string &n) {
            return [n](const std::string &linea) { return linea.rfind(n + " ", 0) == 0; };
        };
        std::vector<std::string> movidas;
        for (const auto &n : grupo) {
            const auto i = std::find_if(t.begin(), t.end(), empieza(n));
            ASSERT_NE(i, t.end()) << n;
            movidas.push_back(*i);
            t.erase(i);
        }
        t.insert(std::find_if(t.begin(), t.end(), empieza(ancla)), movidas.begin(), movidas.end());
    };
    mover(columnasDelPaso(3), "SOCPAT3");
    mover(kSeccion7, "TRIBUT7");
    return e;
}

// table -> rowid -> column -> value as SQL writes it ('texto', 12, 3.5, NULL)
using Filas = std::map<std::string, std::map<long, std::map<std::string, std::string>>>;

Filas leerFilas(const std::string &ruta)
{
    BaseDatos bd = abrirParaLeer(ruta);
    Filas f;
    for (const auto &t : bd.tablas()) {
        const auto cols = bd.columnas(t);
        std::string sql = "SELECT rowid";
        for (const auto &c : cols)
            sql += ", quote(" + comun::citarIdentificador(c.nombre) + ")";
        for (comun::Consulta q = bd.consultar(sql + " FROM " + comun::citarIdentificador(t)); !q.eof(); q.siguiente())
            for (size_t i = 0; i < cols.size(); ++i)
                f[t][q.campo(0).aLargo()][cols[i].nombre] = q.campo(static_cast<int>(i) + 1).aTexto();
    }
    return f;
}

// Everything a run could change, for comparing two runs.
struct Volcado {
    Esquema esquema;
    Filas filas;
    int32_t id;
    int64_t contadorDeclaraciones;
    int64_t contadorSucesores;
    bool operator==(const Volcado &) const = default;
};

Volcado volcar(const std::string &ruta)
{
    BaseDatos bd = abrirParaLeer(ruta);
    Volcado v{leerEsquemaBase(ruta), leerFilas(ruta), bd.idAplicacion(), bd.contadorAutoincremento("TDeclaraciones"),
              bd.existeTabla("TSucesores") ? bd.contadorAutoincremento("TSucesores") : -1};
    return v;
}

bool traspasar(const std::string &ruta)
{
    svr::cTraspaso t;
    t.setMdblec("/no/se/usa/DTavrinLec.mdb");
    t.setMdbPath("/no/se/usa");
    t.setMdbmod(ruta);
    return t.Traspaso();
}

class TraspasoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        svr::FijarAviso([this](const std::string &texto, const std::string &titulo) {
            mensajes_.push_back(texto);
            EXPECT_EQ(titulo, "");
        });
        crearBase(referencia_, {fuenteActual()});
    }
    void TearDown() override { svr::FijarAviso(nullptr); }

    CarpetaTemporal carpeta_;
    const std::string referencia_ = carpeta_.archivo("referencia.mdb");
    const std::string ruta_ = carpeta_.archivo("DTavrinMod.mdb");
    std::vector<std::string> mensajes_;
};

// ------------------------------------------------------- older layouts ----

struct Disposicion {
    const char *nombre;
    std::vector<const char *> scripts;
    bool conId;
};

const Disposicion kDisposiciones[] = {
    // Nothing of the later columns, short answers, no successors, no settings.
    {"primeras", {"antigua.sql"}, false},
    // No section 7 columns, a stray column, successor figures in units.
    {"intermedia", {"intermedia.sql"}, true},
    // As before without the settings table.
    {"sin_general", {"intermedia.sql", "sin_general.sql"}, true},
};

std::vector<std::string> scriptsDe(const Disposicion &d)
{
    std::vector<std::string> s;
    for (const char *n : d.scripts)
        s.push_back(leerEsquema(n));
    return s;
}

double numero(const std::string &s) { return std::stod(s); }

TEST_F(TraspasoTest, CadaDisposicionAntiguaLlegaALaActualConSusDatos)
{
    for (const auto &d : kDisposiciones) {
        SCOPED_TRACE(d.nombre);
        std::filesystem::remove(ruta_);
        crearBase(ruta_, scriptsDe(d), d.conId);
        const Filas antes = leerFilas(ruta_);
        const int64_t contadorAntes = abrirParaLeer(ruta_).contadorAutoincremento("TDeclaraciones");
        const bool habiaVersion = antes.count("TGENERAL") && !antes.at("TGENERAL").empty() &&
                                  antes.at("TGENERAL").begin()->second.count("Version");
        ASSERT_FALSE(habiaVersion);

        EXPECT_FALSE(traspasar(ruta_));
        EXPECT_TRUE(mensajes_.empty());

        EXPECT_EQ(leerEsquemaBase(ruta_), esquemaTraspasado(leerEsquemaBase(referencia_)));
        BaseDatos bd = abrirParaLeer(ruta_);
        EXPECT_EQ(bd.idAplicacion(), comun::IdAplicacion);
        EXPECT_EQ(bd.contadorAutoincremento("TDeclaraciones"), contadorAntes);
        bd.cerrar();

        // Every stored value is still there; only the successor figures are
        // rescaled to hundredths, and an answer that was never given reads
        // as the empty text once its column may no longer hold Null.
        const Filas despues = leerFilas(ruta_);
        for (const auto &[tabla, filas] : antes) {
            SCOPED_TRACE(tabla);
            ASSERT_EQ(despues.at(tabla).size(), filas.size());
            for (const auto &[clave, fila] : filas) {
                const auto &nueva = despues.at(tabla).at(clave);
                for (const auto &[columna, valor] : fila) {
                    SCOPED_TRACE(columna);
                    if (columna == "IVACUOADUx4") {
                        EXPECT_FALSE(nueva.count(columna));
                    } else if (tabla == "TSucesores" && (columna == "PORCENPART" || columna == "CUOTA")) {
                        EXPECT_DOUBLE_EQ(numero(nueva.at(columna)), numero(valor) * 100);
                    } else if ((columna == "APARTADOS" || columna == "DESCRICAUSA6") && valor == "NULL") {
                        EXPECT_EQ(nueva.at(columna), "''");
                    } else {
                        EXPECT_EQ(nueva.at(columna), valor);
                    }
                }
                // Answers added by the upgrade read blank, numbers 0.
                if (tabla == "TDeclaraciones") {
                    for (const auto &[columna, valor] : nueva) {
                        if (!fila.count(columna)) {
                            EXPECT_TRUE(valor == "' '" || valor == "0") << columna << " = " << valor;
                        }
                    }
                }
            }
        }
        const auto &general = despues.at("TGENERAL");
        ASSERT_EQ(general.size(), 1u);
        const auto &ajustes = general.begin()->second;
        EXPECT_EQ(ajustes.at("Version"), "0");
        if (!antes.count("TGENERAL")) {
            EXPECT_EQ(ajustes.at("ActOnline"), "-1");
            EXPECT_EQ(ajustes.at("Idioma"), "'C'");
        }

        // A second start finds nothing to do and writes nothing.
        const std::string bytes = leerBytes(ruta_);
        EXPECT_FALSE(traspasar(ruta_));
        EXPECT_EQ(leerBytes(ruta_), bytes);
        EXPECT_TRUE(mensajes_.empty());
    }
}

TEST_F(TraspasoTest, LasColumnasDeLaSeccion7OcupanElLugarDeTRIBUT7)
{
    crearBase(ruta_, {leerEsquema("intermedia.sql")});
    std::vector<std::string> antes;
    for (const auto &c : abrirParaLeer(ruta_).columnas("TDeclaraciones"))
        if (c.nombre != "IVACUOADUx4")
            antes.push_back(c.nombre);
    traspasar(ruta_);
    std::vector<std::string> despues;
    for (const auto &c : abrirParaLeer(ruta_).columnas("TDeclaraciones"))
        despues.push_back(c.nombre);

    auto esperado = antes;
    const auto tribut = std::find(esperado.begin(), esperado.end(), "TRIBUT7");
    esperado.insert(tribut, kSeccion7.begin(), kSeccion7.end());
    EXPECT_EQ(despues, esperado);
}

TEST_F(TraspasoTest, UnaBaseAlDiaQuedaIntacta)
{
    crearBase(ruta_, {fuenteActual()});
    const std::string bytes = leerBytes(ruta_);
    EXPECT_FALSE(traspasar(ruta_));
    EXPECT_EQ(leerBytes(ruta_), bytes);
    EXPECT_TRUE(mensajes_.empty());
}

// The list's name and date indexes of an earlier form (one column each) are
// made again holding the list's columns, and the layout version is then
// marked, so that the next start reads nothing more.
TEST_F(TraspasoTest, LosIndicesDeLaListaDeOtraFormaSeRehacenYLaVersionQuedaMarcada)
{
    crearBase(ruta_, {fuenteActual(), "DROP INDEX TDeclaracionesNombre; DROP INDEX TDeclaracionesFecha;"
                                      "CREATE INDEX TDeclaracionesNombre ON TDeclaraciones (nombre);"
                                      "CREATE INDEX TDeclaracionesFecha ON TDeclaraciones (fechadeclar);"
                                      "PRAGMA user_version = 0;"});
    EXPECT_FALSE(traspasar(ruta_));
    EXPECT_TRUE(mensajes_.empty());
    BaseDatos bd = abrirParaLeer(ruta_);
    BaseDatos referencia = abrirParaLeer(referencia_);
    const auto columnas = [](BaseDatos &b, const char *indice) {
        for (const auto &i : b.indices("TDeclaraciones"))
            if (i.nombre == indice)
                return i.columnas;
        return std::vector<std::string>{};
    };
    for (const char *indice : {"TDeclaracionesNombre", "TDeclaracionesFecha"}) {
        SCOPED_TRACE(indice);
        EXPECT_GT(columnas(bd, indice).size(), 1u);
        EXPECT_EQ(columnas(bd, indice), columnas(referencia, indice));
    }
    EXPECT_EQ(bd.versionEsquema(), referencia.versionEsquema());
    EXPECT_GT(bd.versionEsquema(), 0);
}

// ------------------------------------------------- steps that cannot run ----

// A step that fails is undone whole.  Where its columns are all there under
// another spelling (the engine takes Socpat3 for SOCPAT3) nothing is missing:
// its message is shown and the later steps run.  Otherwise the program
// would start on a file it cannot save to: the run stops there, naming the
// step, and every start stops again until the step can be made.
TEST_F(TraspasoTest, UnPasoQueFallaSeDeshaceEnteroYSoloSigueSiNadaFalta)
{
    struct Caso {
        const char *script;
        const char *noDebeExistir;   // what the failed step must not leave behind
        const char *sigue;           // spelling the failed step leaves as it was
        bool detiene;                // whether the run stops at the step
    };
    // Without IVACAJA4 its upgrade is due again and stops at IVACAJA5, which
    // is there.
    const Caso casos[] = {{"marcador_minusculas.sql", "SOCPAT3", "Socpat3", false},
                          {"paso_a_medias.sql", "IVACAJA4", "IVACAJA5", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.script);
        std::filesystem::remove(ruta_);
        crearBase(ruta_, {leerEsquema("intermedia.sql"), leerEsquema(c.script)});

        for (int arranque = 1; arranque <= 2; ++arranque) {
            SCOPED_TRACE(arranque);
            mensajes_.clear();
            if (c.detiene) {
                try {
                    traspasar(ruta_);
                    ADD_FAILURE() << "the run went on past the failed step";
                } catch (const comun::Error &e) {
                    EXPECT_NE(e.descripcion().find("(paso 5)"), std::string::npos) << e.descripcion();
                }
                EXPECT_TRUE(mensajes_.empty());
            } else {
                EXPECT_FALSE(traspasar(ruta_));
                EXPECT_EQ(mensajes_, std::vector<std::string>{kErrorCreacion});
            }

            BaseDatos bd = abrirParaLeer(ruta_);
            const auto cols = bd.columnas("TDeclaraciones");
            std::vector<std::string> nombres;
            for (const auto &col : cols)
                nombres.push_back(col.nombre);
            EXPECT_EQ(std::count(nombres.begin(), nombres.end(), c.noDebeExistir), 0);
            EXPECT_EQ(std::count(nombres.begin(), nombres.end(), c.sigue), 1);
            if (c.detiene) {
                // The steps before it were whole already; nothing after it ran.
                for (const auto &n : kSeccion7)
                    EXPECT_EQ(std::count(nombres.begin(), nombres.end(), n), 0) << n;
                EXPECT_FALSE(bd.existeColumna("TGENERAL", "Version"));
                EXPECT_EQ(bd.consultar("SELECT PORCENPART FROM TSucesores WHERE CSSU = 1").campo(0).aLargo(), 25);
                continue;
            }
            // The upgrades after it ran, the successor figures rescaled once.
            for (const auto &n : kSeccion7)
                EXPECT_EQ(std::count(nombres.begin(), nombres.end(), n), 1) << n;
            EXPECT_TRUE(bd.existeColumna("TGENERAL", "Version", comun::Comparacion::Exacta));
            EXPECT_EQ(bd.consultar("SELECT PORCENPART, CUOTA FROM TSucesores WHERE CSSU = 1").campo(0).aLargo(), 2500);
            EXPECT_DOUBLE_EQ(bd.consultar("SELECT CUOTA FROM TSucesores WHERE CSSU = 1").campo(0).aDoble(), 350);
        }
    }
}

TEST_F(TraspasoTest, ElReescaladoFallidoDetieneElArranqueYNoDejaLaMarca)
{
    // The engine fails once the successor figures are multiplied (a table
    // constrained so is refused as a foreign layout before anything runs):
    // start-up stops, the settings keep no Version, so the next start tries
    // again, and nothing was rescaled.
    crearBase(ruta_, {leerEsquema("intermedia.sql")});
    svr::cTraspaso t;
    t.setMdbmod(ruta_);
    t.fijarPuntoControl([](int paso, bool dentro) {
        if (paso == 11 && dentro)
            throw comun::Error(3001, "cTraspaso", "fallo del motor");
    });
    EXPECT_THROW(t.Traspaso(), comun::Error);
    EXPECT_TRUE(mensajes_.empty());
    BaseDatos bd = abrirParaLeer(ruta_);
    EXPECT_FALSE(bd.existeColumna("TGENERAL", "Version"));
    EXPECT_EQ(bd.consultar("SELECT PORCENPART FROM TSucesores WHERE CSSU = 1").campo(0).aLargo(), 25);
}

// With too little room for a step, start-up stops with the engine's error
// (a full disk reads as one) instead of starting on a file without the
// step's columns; the file stays as the last whole step left it, and a
// start with room completes the upgrade.
TEST_F(TraspasoTest, UnPasoSinSitioDetieneElArranqueYElSiguienteLoCompleta)
{
    // A store whose only missing upgrade is the section 7 columns, large
    // enough that adding them takes room.
    crearBase(ruta_, {fuenteActual()});
    {
        BaseDatos bd = BaseDatos::abrir(ruta_);
        for (const auto &n : kSeccion7)
            bd.eliminarColumna("TDeclaraciones", n);
        comun::Transaccion t(bd);
        for (int i = 0; i < 400; ++i)
            bd.ejecutar("INSERT INTO TDeclaraciones (dni, nombre, numarchivo) VALUES (?, ?, ?)",
                        {comun::Variant(std::to_string(i)), comun::Variant(std::string(1500, 'N')),
                         comun::Variant(std::string(1500, 'A'))});
        t.confirmar();
    }
    const std::string antes = leerBytes(ruta_);

    const ResultadoHijo hijo = EjecutarEnProcesoHijo(
        [this]() -> std::string {
            try {
                traspasar(ruta_);
            } catch (const comun::Error &e) {
                return std::to_string(e.numero()) + "\n" + e.descripcion();
            } catch (...) {
                return "otro error";
            }
            return "terminó sin error";
        },
        antes.size() + 64 * 1024);
    ASSERT_TRUE(WIFEXITED(hijo.estado));
    const std::string &informe = hijo.informe;
    const auto fin = informe.find('\n');
    ASSERT_NE(fin, std::string::npos) << "start-up went on: " << informe;
    const int numero = std::stoi(informe.substr(0, fin));
    const std::string texto = informe.substr(fin + 1);
    // The engine's "disk is full" or the write it could not make.
    EXPECT_TRUE(numero - comun::ErrBaseDatos == 13 || (numero - comun::ErrBaseDatos) % 256 == 10) << informe;
    EXPECT_NE(texto.find("(paso 10)"), std::string::npos) << texto;

    {
        BaseDatos bd = abrirParaLeer(ruta_);
        EXPECT_EQ(bd.consultar("PRAGMA integrity_check").campo(0).aTexto(), "ok");
        for (const auto &n : kSeccion7)
            EXPECT_FALSE(bd.existeColumna("TDeclaraciones", n)) << n;
    }

    mensajes_.clear();
    EXPECT_FALSE(traspasar(ruta_));
    EXPECT_TRUE(mensajes_.empty());
    BaseDatos bd = abrirParaLeer(ruta_);
    for (const auto &n : kSeccion7)
        EXPECT_TRUE(bd.existeColumna("TDeclaraciones", n, comun::Comparacion::Exacta)) << n;
    EXPECT_EQ(bd.consultar("SELECT count(*) FROM TDeclaraciones").campo(0).aLargo(), 400);
}

// -------------------------------------------------- a run that is killed ----

struct Corte {
    const char *disposicion;
    int paso;
    bool dentro;
};

// Between steps and inside them, once their changes are made and before
// they are confirmed.
const Corte kCortes[] = {
    {"primeras", 0, true},    {"primeras", 1, true},   {"primeras", 3, false},  {"primeras", 3, true},
    {"primeras", 5, true},    {"primeras", 10, true},  {"primeras", 12, true},  {"primeras", 11, false},
    {"primeras", 11, true},   {"intermedia", 9, true}, {"intermedia", 10, true}, {"intermedia", 11, true},
    {"sin_general", 12, true},  {"primeras", 13, true},  {"intermedia", 13, false},
};

const Disposicion &disposicion(const std::string &nombre)
{
    for (const auto &d : kDisposiciones)
        if (d.nombre == nombre)
            return d;
    std::abort();
}

TEST_F(TraspasoTest, UnaEjecucionCortadaLaTerminaElSiguienteArranque)
{
    std::map<std::string, Volcado> completo;
    for (const auto &d : kDisposiciones) {
        const std::string ruta = carpeta_.archivo(std::string("completa-") + d.nombre + ".mdb");
        crearBase(ruta, scriptsDe(d), d.conId);
        traspasar(ruta);
        completo.emplace(d.nombre, volcar(ruta));
    }

    for (const auto &corte : kCortes) {
        SCOPED_TRACE(std::string(corte.disposicion) + " paso " + std::to_string(corte.paso) +
                     (corte.dentro ? " dentro" : " antes"));
        const auto &d = disposicion(corte.disposicion);
        std::filesystem::remove(ruta_);
        crearBase(ruta_, scriptsDe(d), d.conId);

        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            svr::cTraspaso t;
            t.setMdbmod(ruta_);
            t.fijarPuntoControl([&](int paso, bool dentro) {
                if (paso == corte.paso && dentro == corte.dentro)
                    std::raise(SIGKILL);
            });
            try {
                t.Traspaso();
            } catch (...) {
            }
            _exit(0);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "the run was not cut";

        if (corte.paso == 11) {
            // Cut before the marker is confirmed: nothing was rescaled.
            BaseDatos bd = abrirParaLeer(ruta_);
            EXPECT_FALSE(bd.existeColumna("TGENERAL", "Version"));
            if (std::string(corte.disposicion) == "intermedia") {
                EXPECT_EQ(bd.consultar("SELECT PORCENPART FROM TSucesores WHERE CSSU = 1").campo(0).aLargo(), 25);
            }
        }
        EXPECT_FALSE(traspasar(ruta_));
        EXPECT_TRUE(mensajes_.empty());
        EXPECT_TRUE(volcar(ruta_) == completo.at(corte.disposicion));
    }
}

// ------------------------------------------------ files that are not ours ----

TEST_F(TraspasoTest, UnArchivoQueNoEsDeDeclaracionesNoSeToca)
{
    struct Caso {
        const char *nombre;
        std::function<void(const std::string &)> crear;
    };
    const Caso casos[] = {
        {"vacío", [](const std::string &r) { escribirBytes(r, ""); }},
        {"texto", [](const std::string &r) { escribirBytes(r, "Esto no es una base de datos.\n"); }},
        {"dañado",
         [this](const std::string &r) {
             std::string b = leerBytes(referencia_);
             b.replace(0, 100, std::string(100, 'x'));
             escribirBytes(r, b);
         }},
        {"de otro programa",
         [](const std::string &r) {
             crearBase(r, {leerEsquema("antigua.sql")});
             BaseDatos::abrir(r).fijarIdAplicacion(0x12345678);
         }},
        {"sin marca ni declaraciones",
         [](const std::string &r) { crearBase(r, {"CREATE TABLE Clientes (id INTEGER, nombre TEXT);"}, false); }},
        {"nuestra sin declaraciones",
         [](const std::string &r) { crearBase(r, {"CREATE TABLE TGeneral (Idioma TEXT);"}); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        std::filesystem::remove(ruta_);
        c.crear(ruta_);
        const std::string bytes = leerBytes(ruta_);
        try {
            traspasar(ruta_);
            ADD_FAILURE() << "no error";
        } catch (const comun::Error &e) {
            EXPECT_EQ(e.numero(), comun::ErrArchivoNoReconocido);
            EXPECT_NE(e.descripcion().find(ruta_), std::string::npos) << e.descripcion();
        }
        EXPECT_EQ(leerBytes(ruta_), bytes);
        EXPECT_FALSE(std::filesystem::exists(ruta_ + "-journal"));
        EXPECT_TRUE(mensajes_.empty());
    }

    const std::string falta = carpeta_.archivo("no-existe.mdb");
    try {
        traspasar(falta);
        ADD_FAILURE() << "no error";
    } catch (const comun::Error &e) {
        EXPECT_EQ(e.numero(), comun::ErrArchivoNoEncontrado);
    }
    EXPECT_FALSE(std::filesystem::exists(falta));
}

} // namespace
