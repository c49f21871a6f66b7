/*
 * Sets up and runs the whole benchmark run. It starts Qt offscreen unless a platform is already
 * chosen, makes a unique temporary folder that every benchmark reaches through entorno(),
 * registers the four benchmark groups, runs them and removes the folder. Entorno::almacen builds
 * each store size once and hands back the same path afterwards.
 */
#include "Banco.h"

#include "Almacen.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>

namespace banco {

std::string Entorno::almacen(int n)
{
    static std::map<int, std::string> hechos;
    auto &ruta = hechos[n];
    // An empty path means the store of this size has not been made yet.
    if (ruta.empty()) {
        ruta = carpeta + "/almacen-" + std::to_string(n) + ".mdb";
        CrearAlmacen(ruta, n);
    }
    return ruta;
}

std::string Entorno::almacenVacio(const std::string &nombre)
{
    const std::string ruta = carpeta + "/" + nombre + ".mdb";
    CrearAlmacen(ruta, 0);
    return ruta;
}

Entorno &entorno()
{
    static Entorno e;
    return e;
}

} // namespace banco

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    namespace fs = std::filesystem;
    std::string plantilla = (fs::temp_directory_path() / "banco-dtavrin-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, which is why the string's own buffer is passed. The
    // result is then kept as the run folder.
    if (!mkdtemp(plantilla.data()))
        return 1;
    banco::entorno().carpeta = plantilla;

    benchmark::Initialize(&argc, argv);
    banco::RegistrarBancosServidor();
    banco::RegistrarBancosVentanas();
    banco::RegistrarBancosImpresion();
    banco::RegistrarBancosPaginas();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(plantilla, ec);
    // The program's windows and libraries are left to the process's end.
    std::cout.flush();
    std::fflush(nullptr);
    // _Exit skips static destructors and stream cleanup, so the flushes before it are what make
    // the results appear.
    std::_Exit(0);
}
