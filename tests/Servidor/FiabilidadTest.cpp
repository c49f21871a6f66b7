// The declarations database under the things that go wrong on a user's
// machine: the program killed while saving, two copies saving at once, a
// full disk, texts that look like SQL, and damaged files.
#include "BaseDatos.h"
#include "ColumnasDeclaracion.h"
#include "Intercambio.h"
#include "Objeto.h"
#include "cTraspaso.h"

#include "CarpetaTemporal.h"
#include "ProcesoHijo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using comun::BaseDatos;
using comun::Variant;
using comun::kArreglosIntercambio;
using comun::declaracion::ColumnaDeclaracion;
using comun::declaracion::Seccion;
using comun::declaracion::TipoColumna;

namespace {


using Declaracion = std::array<Variant, 8>;

// Calls f(arreglo, ranura, columna) for every slot that carries a column.
void recorrer(const std::function<void(std::size_t, int, const ColumnaDeclaracion &)> &f)
{
    for (const auto &c : comun::declaracion::columnasDeclaracion())
        for (std::size_t a = 0; a < kArreglosIntercambio.size(); ++a)
            if (c.seccion == kArreglosIntercambio[a].seccion && c.hueco >= 0 && !(a == 0 && c.hueco == 0))
                f(a, c.hueco, c);
}

// Every text slot given by texto(column), every number numero.
Declaracion declaracion(int32_t clave, const std::function<std::string(const ColumnaDeclaracion &)> &texto,
                        int numero = 7)
{
    Declaracion d;
    for (std::size_t a = 0; a < kArreglosIntercambio.size(); ++a)
        d[a] = Variant::arreglo(0, kArreglosIntercambio[a].ranuras - 1);
    recorrer([&](std::size_t a, int r, const ColumnaDeclaracion &c) {
        switch (c.tipo) {
        case TipoColumna::Texto:
            d[a](r) = Variant(texto(c));
            break;
        case TipoColumna::Entero32:
            d[a](r) = Variant(int32_t(numero));
            break;
        case TipoColumna::Entero16:
        case TipoColumna::TextoSobreEntero16:
            d[a](r) = Variant(int16_t(numero));
            break;
        }
    });
    d[0](0) = Variant(clave);
    return d;
}

std::unique_ptr<comun::Objeto> servidor(const std::string &ruta)
{
    auto o = comun::CrearObjeto("SvrDTavrin.cDeclaracionesSvr");
    o->asignar("mdbname", Variant(ruta));
    return o;
}

int32_t guardar(const std::string &ruta, Declaracion d)
{
    Variant anexo;
    return servidor(ruta)
        ->llamar("GuardarDeclaracion", {&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &anexo, &d[7]})
        .aLargo();
}

Declaracion cargar(const std::string &ruta, int32_t clave)
{
    Declaracion l;
    Variant csde(clave), participes, numParti(int16_t(0)), sucesores;
    servidor(ruta)->llamar("CargarDeclaracion", {&csde, &l[0], &l[1], &l[2], &l[3], &l[4], &l[5], &l[6], &participes,
                                                 &numParti, &l[7], &sucesores});
    return l;
}

// The texts of the text slots of a loaded declaration (general slot 17 is
// saved but never loaded).
std::set<std::string> textos(const Declaracion &d)
{
    std::set<std::string> r;
    recorrer([&](std::size_t a, int ranura, const ColumnaDeclaracion &c) {
        if (c.tipo == TipoColumna::Texto && !(a == 0 && ranura == 17))
            r.insert(d[a](ranura).aTexto());
    });
    return r;
}

std::string integridad(const std::string &ruta)
{
    BaseDatos bd = BaseDatos::abrir(ruta, comun::ModoApertura::SoloLectura);
    return bd.consultar("PRAGMA integrity_check").campo(0).aTexto();
}

int filas(const std::string &ruta, const std::string &donde = "1")
{
    BaseDatos bd = BaseDatos::abrir(ruta, comun::ModoApertura::SoloLectura);
    return bd.consultar("SELECT count(*) FROM TDeclaraciones WHERE " + donde).campo(0).aLargo();
}

int esperarHijo(pid_t pid)
{
    int estado = 0;
    waitpid(pid, &estado, 0);
    return estado;
}

class FiabilidadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA); }
    void SetUp() override
    {
        // A fresh database of the current layout, with the list's indexes.
        BaseDatos bd = BaseDatos::crear(mod_);
        bd.ejecutarScript("BEGIN;\n" + comun::declaracion::completarScript(leerBytes(std::string(DTAVRIN_FUENTES_TABLAS) + "/DTavrinMod.sql")) +
                          "\nCOMMIT;");
    }

    CarpetaTemporal carpeta_;
    const std::string mod_ = carpeta_.archivo("DTavrinMod.mdb");
};

std::function<std::string(const ColumnaDeclaracion &)> todoA(const std::string &t)
{
    return [t](const ColumnaDeclaracion &) { return t; };
}

} // namespace

namespace {

// ---- A whole save, as the program makes it ----

// How many participants and successors version k of a declaration has.
int participesDeVersion(int k) { return 1 + k % 3; }
int sucesoresDeVersion(int k) { return k % 3; }

// The k of a version text "v<round>.<k>"; 0 for the first version "v0".
int numeroDeVersion(const std::string &v)
{
    const auto punto = v.find('.');
    return punto == std::string::npos ? 0 : std::stoi(v.substr(punto + 1));
}

Variant filaParticipe(int32_t cspa, int32_t csde, const std::string &nombre)
{
    Variant f = Variant::arreglo(0, 20, 0, 1);
    for (int c = 0; c <= 19; ++c)
        f(c, 1) = Variant(std::string());
    for (int c : {6, 11, 12, 13, 15})
        f(c, 1) = Variant(int32_t(0));
    f(0, 1) = Variant(cspa);
    f(1, 1) = Variant(csde);
    f(2, 1) = Variant(nombre);
    f(3, 1) = Variant(nombre);
    return f;
}

Variant filaSucesor(int32_t cssu, int32_t csde, const std::string &nombre)
{
    Variant f = Variant::arreglo(0, 5, 0, 0);
    f(0, 0) = Variant(cssu);
    f(1, 0) = Variant(csde);
    f(2, 0) = Variant(nombre);
    f(3, 0) = Variant(nombre);
    f(4, 0) = Variant(int32_t(100));
    f(5, 0) = Variant(0.0);
    return f;
}

// Saves version v (number k) of the declaration of key clave (0 for a new
// one) with its participants and successors, in the program's order: the
// declaration's row, the participants (the first stored one rewritten, the
// others deleted, new ones added), the successors (the first stored one
// rewritten, new ones added, then the stored ones read back and those no
// longer wanted deleted), all inside one save session.  Returns the key.
int32_t guardarCompleta(const std::string &ruta, int32_t clave, const std::string &v)
{
    const int k = numeroDeVersion(v);
    std::vector<int32_t> participes, sucesores;
    if (clave != 0) {
        Declaracion l;
        Variant csde(clave), filas, numParti(int16_t(0)), filasSucesores;
        servidor(ruta)->llamar("CargarDeclaracion", {&csde, &l[0], &l[1], &l[2], &l[3], &l[4], &l[5], &l[6],
                                                     &filas, &numParti, &l[7], &filasSucesores});
        for (int f = 0; f < numParti.aEntero(); ++f)
            participes.push_back(filas(0, f).aLargo());
        if (filasSucesores.esArreglo())
            for (int f = 0; f <= filasSucesores.superior(2); ++f)
                sucesores.push_back(filasSucesores(0, f).aLargo());
    }
    servidor(ruta)->llamar("IniciarGuardado", {});
    clave = guardar(ruta, declaracion(clave, [&](const ColumnaDeclaracion &) { return v; }));
    int escritos = 0;
    for (std::size_t i = 0; i < participes.size(); ++i) {
        if (i == 0) {
            Variant f = filaParticipe(participes[i], clave, v);
            servidor(ruta)->llamar("ModificarParticipe", {&f});
            ++escritos;
        } else {
            Variant cspa(participes[i]);
            servidor(ruta)->llamar("EliminarParticipes", {&cspa});
        }
    }
    for (; escritos < participesDeVersion(k); ++escritos) {
        Variant f = filaParticipe(0, clave, v);
        servidor(ruta)->llamar("AñadirParticipe", {&f});
    }
    std::vector<int32_t> enMemoria;
    if (!sucesores.empty() && sucesoresDeVersion(k) > 0) {
        Variant f = filaSucesor(sucesores[0], clave, v);
        servidor(ruta)->llamar("ModificarSucesor", {&f});
        enMemoria.push_back(sucesores[0]);
    }
    while (static_cast<int>(enMemoria.size()) < sucesoresDeVersion(k)) {
        Variant f = filaSucesor(0, clave, v);
        enMemoria.push_back(servidor(ruta)->llamar("AñadirSucesor", {&f}).aLargo());
    }
    Variant csde(clave);
    const Variant guardados = servidor(ruta)->llamar("cargarSucesores", {&csde});
    if (guardados.esArreglo())
        for (int f = 0; f <= guardados.superior(2); ++f) {
            Variant cssu(guardados(0, f).aLargo());
            if (std::find(enMemoria.begin(), enMemoria.end(), cssu.aLargo()) == enMemoria.end())
                servidor(ruta)->llamar("EliminarSucesor", {&cssu});
        }
    servidor(ruta)->llamar("ConfirmarGuardado", {});
    return clave;
}

// Why a stored declaration is not wholly one version across its tables;
// empty when it is.
std::string mezclaDeVersiones(const std::string &ruta, int32_t clave)
{
    const std::set<std::string> enFila = textos(cargar(ruta, clave));
    if (enFila.size() != 1)
        return "its row holds " + std::to_string(enFila.size()) + " versions";
    const std::string v = *enFila.begin();
    const int k = numeroDeVersion(v);
    BaseDatos bd = BaseDatos::abrir(ruta, comun::ModoApertura::SoloLectura);
    const std::pair<const char *, int> tablas[] = {{"TParticipes", participesDeVersion(k)},
                                                   {"TSucesores", sucesoresDeVersion(k)}};
    for (const auto &[tabla, esperadas] : tablas) {
        int n = 0;
        for (auto q = bd.consultar(std::string("SELECT NOMBRE FROM ") + tabla + " WHERE CSDE = ?", {Variant(clave)});
             !q.eof(); q.siguiente(), ++n)
            if (q.campo(0).aTexto() != v)
                return std::string(tabla) + " holds " + q.campo(0).aTexto() + " beside row version " + v;
        if (n != esperadas)
            return std::string(tabla) + " holds " + std::to_string(n) + " rows; version " + v + " has " +
                   std::to_string(esperadas);
    }
    return {};
}

} // namespace

TEST_F(FiabilidadTest, UnGuardadoCortadoDejaCadaDeclaracionEnteraVieja_oEnteraNueva)
{
    constexpr int kDeclaraciones = 3;
    constexpr int kCortes = 50;
    std::vector<int32_t> claves;
    for (int i = 0; i < kDeclaraciones; ++i)
        claves.push_back(guardarCompleta(mod_, 0, "v0"));

    std::mt19937 azar(20240131);
    int guardadasPorElHijo = 0;
    for (int vuelta = 1; vuelta <= kCortes; ++vuelta) {
        SCOPED_TRACE("vuelta " + std::to_string(vuelta));
        int pipefd[2];
        ASSERT_EQ(pipe(pipefd), 0);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            // New declarations and rewrites of the stored ones, every text
            // of a save carrying the same version; each save reported done
            // to the parent once confirmed.
            close(pipefd[0]);
            for (int k = 1;; ++k) {
                const std::string v = std::string("v").append(std::to_string(vuelta)).append(".").append(std::to_string(k));
                guardarCompleta(mod_, k % 4 == 0 ? 0 : claves[static_cast<std::size_t>(k % kDeclaraciones)], v);
                (void)!write(pipefd[1], "x", 1);
            }
        }
        close(pipefd[1]);
        char buf[256];
        int hechas = 0;
        // Every other round the kill waits for the child's first confirmed
        // save, so that kills fall among saves however slow a loaded
        // machine makes the first one; a child that dies first closes the
        // pipe and the wait ends.
        if (vuelta % 2 == 0)
            hechas += static_cast<int>(std::max<ssize_t>(read(pipefd[0], buf, 1), 0));
        // A whole save takes a good part of this: the kill falls at any
        // point of the first saves of the round.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + azar() % 400));
        kill(hijo, SIGKILL);
        const int estado = esperarHijo(hijo);
        ASSERT_TRUE(WIFSIGNALED(estado)) << "the child stopped by itself";
        for (ssize_t n; (n = read(pipefd[0], buf, sizeof buf)) > 0;)
            hechas += static_cast<int>(n);
        close(pipefd[0]);
        guardadasPorElHijo += hechas;

        ASSERT_EQ(integridad(mod_), "ok");
        BaseDatos bd = BaseDatos::abrir(mod_, comun::ModoApertura::SoloLectura);
        std::vector<int32_t> todas;
        for (auto q = bd.consultar("SELECT CSDE FROM TDeclaraciones"); !q.eof(); q.siguiente())
            todas.push_back(q.campo(0).aLargo());
        // Every save reported done is there: the stored versions of this
        // round reach the number of saves the child confirmed.
        int ultimaGuardada = 0;
        for (auto q = bd.consultar("SELECT DNI FROM TDeclaraciones"); !q.eof(); q.siguiente()) {
            const std::string v = q.campo(0).aTexto();
            if (v.rfind(std::string("v").append(std::to_string(vuelta)).append("."), 0) == 0)
                ultimaGuardada = std::max(ultimaGuardada, numeroDeVersion(v));
        }
        bd.cerrar();
        EXPECT_GE(ultimaGuardada, hechas) << "a save reported done was lost";
        for (int32_t clave : todas)
            EXPECT_EQ(mezclaDeVersiones(mod_, clave), "") << "declaration " << clave << " is half saved";
    }
    EXPECT_GT(guardadasPorElHijo, 0) << "the kills must fall among saves, not all before the first";
}

TEST_F(FiabilidadTest, DosProcesosGuardandoALaVezNoPierdenNada)
{
    constexpr int kPorProceso = 25;
    pid_t hijos[2];
    for (int p = 0; p < 2; ++p) {
        hijos[p] = fork();
        ASSERT_GE(hijos[p], 0);
        if (hijos[p] == 0) {
            int codigo = 0;
            try {
                for (int i = 0; i < kPorProceso; ++i) {
                    const int32_t clave = guardar(mod_, declaracion(0, todoA(std::string("P").append(std::to_string(p)))));
                    // Each one rewritten at once, as Accept after a first save does.
                    guardar(mod_, declaracion(clave, todoA(std::string("P").append(std::to_string(p)))));
                }
            } catch (const comun::Error &e) {
                std::fprintf(stderr, "%d %s\n", e.numero(), e.descripcion().c_str());
                codigo = 1;
            }
            _exit(codigo);
        }
    }
    for (pid_t h : hijos) {
        const int estado = esperarHijo(h);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "a save failed (see the message above)";
    }
    EXPECT_EQ(filas(mod_, "DNI = 'P0'"), kPorProceso);
    EXPECT_EQ(filas(mod_, "DNI = 'P1'"), kPorProceso);
    EXPECT_EQ(integridad(mod_), "ok");
}

TEST_F(FiabilidadTest, ElDiscoLlenoDaUnErrorClaroYLaBaseQuedaIntacta)
{
    const int antes = filas(mod_);
    const ResultadoHijo hijo = EjecutarEnProcesoHijo(
        [this] {
            int guardadas = 0;
            try {
                for (;; ++guardadas)
                    guardar(mod_, declaracion(0, [](const ColumnaDeclaracion &c) {
                                return std::string(c.tamano ? c.tamano : 200, 'X');
                            }));
            } catch (const comun::Error &e) {
                return std::to_string(guardadas) + "\n" + std::to_string(e.numero()) + "\n" + e.descripcion();
            }
        },
        std::filesystem::file_size(mod_) + 64 * 1024);
    const std::string &informe = hijo.informe;
    const int estado = hijo.estado;
    ASSERT_TRUE(WIFEXITED(estado)) << "the full disk killed the program";
    const auto fin1 = informe.find('\n');
    const auto fin2 = informe.find('\n', fin1 + 1);
    ASSERT_NE(fin2, std::string::npos) << "no error reached the caller: " << informe;
    const int guardadas = std::stoi(informe.substr(0, fin1));
    const int numero = std::stoi(informe.substr(fin1 + 1, fin2 - fin1 - 1));
    const std::string texto = informe.substr(fin2 + 1);
    // The engine's "disk is full" or the write it could not make.
    EXPECT_TRUE(numero - 3000 == 13 || (numero - 3000) % 256 == 10) << numero << " " << texto;
    EXPECT_FALSE(texto.empty());
    EXPECT_EQ(integridad(mod_), "ok");
    EXPECT_EQ(filas(mod_), antes + guardadas);
}

TEST_F(FiabilidadTest, LosTextosQueParecenSqlSeGuardanYSeBuscanLiteralmente)
{
    const std::string piezas[] = {"'", "\"", "%", "_", "*", ";", "--", "Ñ", "ñ", "á", "É", "ü", "\\"};
    // Each text slot its own mix, cut to the column's largest length.
    int n = 0;
    const auto mezcla = [&](const ColumnaDeclaracion &c) {
        std::string t;
        const std::size_t largo = c.tamano ? c.tamano : 120;
        for (int i = n++; t.size() < largo * 2; ++i)
            t += piezas[i % std::size(piezas)] + std::string(1, char('a' + i % 26));
        // Whole characters only: cut by characters, not bytes.
        std::string r;
        std::size_t caracteres = 0;
        for (std::size_t i = 0; i < t.size() && caracteres < largo; ++caracteres) {
            std::size_t l = (static_cast<unsigned char>(t[i]) & 0xE0) == 0xC0 ? 2 : 1;
            r += t.substr(i, l);
            i += l;
        }
        return r;
    };
    const Declaracion d = declaracion(0, mezcla);
    const int32_t clave = guardar(mod_, d);
    const Declaracion l = cargar(mod_, clave);
    recorrer([&](std::size_t a, int r, const ColumnaDeclaracion &c) {
        if (!(a == 0 && r == 17)) {
            EXPECT_EQ(l[a](r).aTexto(), d[a](r).aTexto()) << c.columna;
        }
    });

    // Names that differ only where a pattern character would match anything.
    const char *const nombres[] = {"50% DTO", "50X DTO", "A_B", "AXB", "O'NEIL", "O NEIL", "X*Y", "XZY",
                                   "A;--B", "ÑANDÚ", "NANDU", "A\\B"};
    for (const char *nombre : nombres)
        guardar(mod_, declaracion(0, [&](const ColumnaDeclaracion &c) {
                    return std::string(c.columna) == std::string("nombre") ? nombre : "";
                }));
    struct Caso {
        const char *criterio;
        std::set<std::string> esperados;
    };
    const Caso casos[] = {
        {"50%", {"50% DTO"}}, {"A_", {"A_B"}}, {"O'", {"O'NEIL"}},       {"X*", {"X*Y"}},
        {"A;--", {"A;--B"}},  {"ñan", {"ÑANDÚ"}}, {"A\\", {"A\\B"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.criterio);
        Variant valores = Variant::arreglo(0, 5);
        valores(0) = Variant("");
        valores(1) = Variant("");
        valores(2) = Variant(c.criterio);
        valores(3) = Variant(int16_t(0));
        valores(4) = Variant(int16_t(0));
        Variant resultado, orden("2"), tipo("ASC");
        const int n = servidor(mod_)->llamar("DameDeclaraciones", {&valores, &resultado, &orden, &tipo}).aLargo();
        std::set<std::string> hallados;
        for (int f = 0; f < n; ++f)
            hallados.insert(resultado(2, f).aTexto());
        EXPECT_EQ(hallados, c.esperados);
    }
}

TEST_F(FiabilidadTest, UnaBaseDanadaSeDetectaYNoSeSobrescribe)
{
    // A few declarations, so that the file has data pages past the schema.
    for (int i = 0; i < 20; ++i)
        guardar(mod_, declaracion(0, todoA(std::string(100, char('a' + i)))));
    const std::string sana = leerBytes(mod_);
    const std::size_t pagina = 4096;
    ASSERT_GT(sana.size(), 4 * pagina);
    // gcc 12 at -O2 takes the copied file for a short text kept inside the
    // string and reports a write past it (-Wstringop-overflow); at() checks
    // the index, so no such write can happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    const auto cambiarCabecera = [&](std::string b) { b.at(pagina * 2) ^= 0xFF; return b; };
#pragma GCC diagnostic pop
    struct Caso {
        const char *nombre;
        std::function<std::string(std::string)> danar;
    };
    const Caso casos[] = {
        {"truncada", [&](std::string b) { return b.substr(0, b.size() / 2 + 100); }},
        {"cabecera de página cambiada", cambiarCabecera},
        {"cero bytes", [](std::string) { return std::string(); }},
        {"de otro programa",
         [this](std::string) {
             const std::string otra = carpeta_.archivo("otra.db");
             std::filesystem::remove(otra);
             BaseDatos b = BaseDatos::crear(otra);
             b.fijarIdAplicacion(0x12345678);
             b.ejecutar("CREATE TABLE TDeclaraciones (CSDE INTEGER)");
             b.cerrar();
             return leerBytes(otra);
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string danada = c.danar(sana);
        escribirBytes(mod_, danada);
        std::string mensaje;
        try {
            // What start-up does: the upgrade, then a check of the file.
            svr::cTraspaso t;
            t.setMdbmod(mod_);
            t.Traspaso();
            BaseDatos bd = BaseDatos::abrir(mod_, comun::ModoApertura::SoloLectura);
            const std::string r = bd.consultar("PRAGMA quick_check").campo(0).aTexto();
            if (r != "ok")
                mensaje = r;
        } catch (const comun::Error &e) {
            mensaje = e.descripcion();
        }
        EXPECT_FALSE(mensaje.empty()) << "the damage went unnoticed";
        EXPECT_EQ(leerBytes(mod_), danada) << "the damaged file was written to";
    }
}
