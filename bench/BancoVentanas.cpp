// The declaration list window on a large store, start-up and peak memory,
// against the raw list query and a bare Qt program.
#include "Banco.h"

#include "Almacen.h"
#include "BaseDatos.h"
#include "Arranque.h"
#include "GrabadorMensajes.h"
#include "MDITavrin.h"
#include "ModGeneralVentanas.h"
#include "Objeto.h"
#include "Rejilla.h"
#include "RegistroPaginasDeclaracion.h"
#include "cActOnline.h"
#include "frmInicio.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn so that children inherit the environment, including the QT_QPA_PLATFORM
// that main may have set.
extern char **environ;

namespace banco {

namespace {

// The program started once on the large store, its main window up.
struct Programa {
    // Gathers the messages the program shows. After a benchmark, a non-empty list marks it as
    // failed.
    GrabadorMensajes mensajes;
    std::unique_ptr<MDITavrin> ventana;

    // The steps run in a fixed order: program folder, start-up wait set to 0, a program folder
    // holding the large store, Main on it, pages registered, ActOnline off, and only then the main
    // window. A failed Main throws out of the constructor.
    Programa()
    {
        comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
        frmInicio::MilisegundosEspera() = 0;
        const std::string carpeta =
            CarpetaPrograma(entorno().carpeta + "/ventana", entorno().almacen(kTamanoVentana));
        if (!MODGENERAL::Main(QString::fromStdString(carpeta)))
            throw std::runtime_error("the program does not start on the store");
        RegistrarPaginas();
        gActOnline().ActOnline = 0;
        ventana = std::make_unique<MDITavrin>();
        ventana->resize(1024, 740);
        ventana->show();
        QApplication::processEvents();
    }

    // Throws unless the page on show after opening is FrmDecLista.
    QWidget *abrirLista()
    {
        ventana->AbrirLista(QStringLiteral("C"));
        QWidget *lista = ventana->PaginaActual();
        if (!lista || lista->objectName() != QLatin1String("FrmDecLista"))
            throw std::runtime_error("the list did not open");
        QApplication::processEvents();
        return lista;
    }

    // Back to the main window, as the list's Back button does, and the page
    // gone: the next opening builds the list afresh.
    static void cerrarLista(QWidget *lista)
    {
        if (!MODGENERAL::DescargarPagina(lista))
            throw std::runtime_error("the list did not close");
        MODGENERAL::HabilitarMenus();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

Programa &programa()
{
    // Built on the first call, so whichever benchmark first reaches programa() or VentanaPrograma
    // pays for the start-up.
    static Programa p;
    return p;
}

void AbrirListaPrograma(benchmark::State &estado)
{
    Programa &p = programa();
    try {
        for (auto _ : estado) {
            QWidget *lista = p.abrirLista();
            if (!lista->isVisible()) {
                estado.SkipWithError("the list is not on show");
                break;
            }
            // Closing is taken out of the timing, so only the opening is measured. The check below
            // makes sure the next iteration builds the list afresh.
            estado.PauseTiming();
            Programa::cerrarLista(lista);
            if (p.ventana->PaginaActual() != nullptr) {
                estado.SkipWithError("the list is still open");
                break;
            }
            estado.ResumeTiming();
        }
    } catch (const std::exception &e) {
        estado.SkipWithError(e.what());
    }
    if (!p.mensajes.mensajes.empty())
        estado.SkipWithError("the program showed a message");
}

void OrdenarListaPrograma(benchmark::State &estado)
{
    Programa &p = programa();
    QWidget *lista = p.abrirLista();
    Rejilla *g = p.ventana->PaginaActual()->findChild<Rejilla *>(QStringLiteral("flxDeclaraciones"));
    QHeaderView *cabecera = g->horizontalHeader();
    // The name header: each click sorts by name, the other way round from
    // the last one.
    const QPoint punto(cabecera->sectionViewportPosition(2) + 5, cabecera->height() / 2);
    for (auto _ : estado) {
        // Each click reverses the sort direction. Events are processed so that the re-sort
        // finishes within the iteration.
        QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {}, punto);
        QApplication::processEvents();
    }
    if (!p.mensajes.mensajes.empty())
        estado.SkipWithError("the program showed a message");
    // The list is closed after the loop, so later benchmarks find the main window without a page.
    Programa::cerrarLista(lista);
}

void ListaCruda(benchmark::State &estado, const char *columna, bool alternar)
{
    ConexionCruda conexion(entorno().almacen(kTamanoVentana), true);
    // Statement 0 sorts DESC and statement 1 sorts ASC. With alternar set, iterations go 0, 1, 0,
    // …, as the header clicks do; for example, vuelta 3 gives 3 % 2 = 1, so ASC. Without it, only
    // DESC runs.
    sqlite3_stmt *st[2] = {nullptr, nullptr};
    const char *direcciones[2] = {"DESC", "ASC"};
    for (int i = 0; i < 2; ++i)
        sqlite3_prepare_v2(conexion.db, SqlListaCruda(columna, direcciones[i], false).c_str(), -1, &st[i], nullptr);
    int vuelta = 0;
    for (auto _ : estado) {
        EjecutarListaCruda(conexion.db, st[alternar ? vuelta % 2 : 0], false);
        ++vuelta;
    }
    for (auto *s : st)
        sqlite3_finalize(s);
}

// ---------------------------------------------------- child processes ----

struct Hijo {
    double segundos;
    long picoKb;
};

// The child is started with posix_spawn and reports its own peak resident
// size (VmHWM) on its standard output as it leaves: the rusage of a child
// also counts the memory of the process it was started from.
Hijo lanzar(const char *modo, const std::string &carpeta)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    // In the child, the write end becomes standard output and both pipe ends are then closed.
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    posix_spawn_file_actions_addclose(&acciones, tubo[1]);
    const char *argumentos[] = {BANCO_PROGRAMA, modo, carpeta.c_str(), nullptr};
    const auto inicio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, BANCO_PROGRAMA, &acciones, nullptr, const_cast<char *const *>(argumentos),
                               environ);
    posix_spawn_file_actions_destroy(&acciones);
    // The parent closes its write end so that read sees end of file when the child exits. Left
    // open, the read loop would never end.
    close(tubo[1]);
    std::string salida;
    if (rc == 0) {
        char trozo[256];
        ssize_t n;
        // Reading retries on EINTR and stops at end of file or on any other error.
        while ((n = read(tubo[0], trozo, sizeof trozo)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                salida.append(trozo, static_cast<std::size_t>(n));
    }
    close(tubo[0]);
    // The read end is closed before a spawn failure is thrown.
    if (rc != 0)
        throw std::runtime_error("posix_spawn");
    int estado = 0;
    waitpid(pid, &estado, 0);
    // The time spans from before the spawn to after waitpid, so it covers the child's whole life.
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        throw std::runtime_error(std::string("banco_programa ") + modo + " failed");
    long pico = -1;
    // Eight characters skip "pico_kb ", so "pico_kb 51234" gives 51234. A missing, zero or
    // negative value throws.
    if (const auto p = salida.find("pico_kb "); p != std::string::npos)
        pico = std::strtol(salida.c_str() + p + 8, nullptr, 10);
    if (pico <= 0)
        throw std::runtime_error(std::string("banco_programa ") + modo + " gave no peak memory");
    return {s, pico};
}

std::string carpetaHijo(int n)
{
    // Slot 0 serves n = 0 with an empty store. Slot 1 is made by the first call with any other n,
    // and later nonzero calls get that same folder.
    static std::string c[2];
    std::string &r = c[n == 0 ? 0 : 1];
    if (r.empty())
        r = CarpetaPrograma(entorno().carpeta + "/hijo-" + std::to_string(n), n == 0 ? entorno().almacenVacio("arranque")
                                                                                        : entorno().almacen(n));
    return r;
}

// modo "vacio" is the bare Qt program; the others run on a store of n.
void Proceso(benchmark::State &estado, const char *modo, int n)
{
    const std::string carpeta = carpetaHijo(n);
    long pico = 0;
    try {
        for (auto _ : estado) {
            const Hijo h = lanzar(modo, carpeta);
            // Manual time is the child's lifetime. The peak kept is the largest seen over the
            // iterations.
            estado.SetIterationTime(h.segundos);
            pico = std::max(pico, h.picoKb);
        }
    } catch (const std::exception &e) {
        estado.SkipWithError(e.what());
    }
    estado.counters["pico_kb"] = static_cast<double>(pico);
}

// The program's start-up and the bare Qt program's, launched in turns (each
// pair in alternating order), so that both see the same state of the
// machine; the bare program's mean time goes in the counter base_s.
void ArranquePareado(benchmark::State &estado)
{
    const std::string carpeta = carpetaHijo(0);
    double base = 0;
    int64_t vueltas = 0;
    try {
        for (auto _ : estado) {
            // On even rounds the bare program runs first: a is "vacio" and b's time is recorded.
            // On odd rounds a is "arranque" and is recorded, while the bare time goes to base
            // either way.
            const bool primeroBase = vueltas % 2 == 0;
            const Hijo a = lanzar(primeroBase ? "vacio" : "arranque", carpeta);
            const Hijo b = lanzar(primeroBase ? "arranque" : "vacio", carpeta);
            estado.SetIterationTime(primeroBase ? b.segundos : a.segundos);
            base += primeroBase ? a.segundos : b.segundos;
            ++vueltas;
        }
    } catch (const std::exception &e) {
        estado.SkipWithError(e.what());
    }
    if (vueltas > 0)
        estado.counters["base_s"] = base / static_cast<double>(vueltas);
}

} // namespace

MDITavrin &VentanaPrograma()
{
    // Starts the program on the first call.
    return *programa().ventana;
}

void RegistrarBancosVentanas()
{
    // Each window benchmark runs for at least two seconds. The child-process ones take fixed
    // iteration counts with manual time.
    benchmark::RegisterBenchmark("ventana_lista/abrir:programa", AbrirListaPrograma)
        ->Unit(benchmark::kMillisecond)->MinTime(2.0);
    benchmark::RegisterBenchmark("ventana_lista/abrir:base", ListaCruda, "CSDE", false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ventana_lista/ordenar:programa", OrdenarListaPrograma)
        ->Unit(benchmark::kMillisecond)->MinTime(2.0);
    benchmark::RegisterBenchmark("ventana_lista/ordenar:base", ListaCruda, "NOMBRE", true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("arranque:programa", ArranquePareado)
        ->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("memoria_lista:programa", Proceso, "lista", kTamanoVentana)
        ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("memoria_lista:base", Proceso, "vacio", 0)
        ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

} // namespace banco
