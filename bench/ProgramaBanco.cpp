// The program started as a child of the benchmarks, so that its start-up
// time and peak memory are its own:
//   banco_programa vacio             a bare Qt main window
//   banco_programa arranque CARPETA  the program on the folder, main window up
//   banco_programa lista CARPETA     the same, then the declaration list open
// Each leaves at once when its last window is on show, writing
// "pico_kb N" (its peak resident size) on its standard output.
#include "Arranque.h"
#include "GrabadorMensajes.h"
#include "MDITavrin.h"
#include "ModGeneralVentanas.h"
#include "Objeto.h"
#include "RegistroPaginasDeclaracion.h"
#include "frmInicio.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// Runs its action once, a main window has been shown and its show handled.
class AlMostrar : public QObject {
public:
    explicit AlMostrar(std::function<void()> accion) : accion_(std::move(accion)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<QMainWindow *>(o) && accion_) {
            QTimer::singleShot(0, [a = std::move(accion_)] { a(); });
            accion_ = nullptr;
        }
        return false;
    }

private:
    std::function<void()> accion_;
};

// The peak resident size of this process, in KiB, from the kernel's own
// record of it.
long picoMemoriaKb()
{
    std::FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char linea[256];
    long kb = -1;
    while (std::fgets(linea, sizeof linea, f))
        if (std::strncmp(linea, "VmHWM:", 6) == 0)
            kb = std::strtol(linea + 6, nullptr, 10);
    std::fclose(f);
    return kb;
}

// Leaves at once, its peak memory told on the standard output.
[[noreturn]] void salir()
{
    QApplication::processEvents();
    std::printf("pico_kb %ld\n", picoMemoriaKb());
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const char *modo = argc > 1 ? argv[1] : "vacio";
    const auto maximizar = [](QMainWindow &v) {
        if (const QScreen *pantalla = QGuiApplication::primaryScreen())
            v.setGeometry(pantalla->availableGeometry());
        v.showMaximized();
    };
    if (std::strcmp(modo, "vacio") == 0) {
        AlMostrar filtro(salir);
        app.installEventFilter(&filtro);
        QMainWindow v;
        maximizar(v);
        return app.exec();
    }
    if (argc < 3)
        return 2;
    GrabadorMensajes mensajes;
    comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
    frmInicio::MilisegundosEspera() = 0;
    const bool lista = std::strcmp(modo, "lista") == 0;
    MDITavrin *ventana = nullptr;
    AlMostrar filtro([&] {
        if (lista) {
            ventana->AbrirLista(QStringLiteral("C"));
            QWidget *p = ventana->PaginaActual();
            if (!p || p->objectName() != QLatin1String("FrmDecLista") || !p->isVisible())
                std::_Exit(3);
        }
        if (!mensajes.mensajes.empty())
            std::_Exit(4);
        salir();
    });
    app.installEventFilter(&filtro);
    if (!MODGENERAL::Main(QString::fromLocal8Bit(argv[2])))
        return 1;
    RegistrarPaginas();
    MDITavrin v;
    ventana = &v;
    maximizar(v);
    return app.exec();
}
