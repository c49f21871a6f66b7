// Opening each page of a declaration from the general-data page until it is
// on show, against a bare page with the same controls (same kinds, places
// and texts, no behaviour) opened the same way, in turns.
#include "Banco.h"

#include "EstadoPrograma.h"
#include "MDITavrin.h"
#include "ModGeneralVentanas.h"
#include "RegistroPaginas.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParticipes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace banco {

namespace {

// The pages a user reaches from the general-data page, by window name.
const char *const Paginas[] = {
    "FrmApartado2", "FrmApartado3", "FrmApartado3_2015", "frmApartado4", "frmApartado4_2015",
    "frmApartado5", "frmApartado5_2015", "frmApartado6", "FrmApartado7", "frmListaParticipes",
    "frmDatosParticipe", "frmAnexoII", "frmListaSucesores",
};

// One control of a page, as the bare page copies it.
struct Pieza {
    enum class Tipo { Caja, Casilla, Opcion, Boton, Lista, Rejilla, Etiqueta, Marco } tipo;
    QRect lugar;   // in the page's coordinates
    QString texto;
    int elementos = 0;
};

Pieza::Tipo TipoDe(const QWidget *w)
{
    using T = Pieza::Tipo;
    if (qobject_cast<const QLineEdit *>(w))
        return T::Caja;
    if (qobject_cast<const QCheckBox *>(w))
        return T::Casilla;
    if (qobject_cast<const QRadioButton *>(w))
        return T::Opcion;
    if (qobject_cast<const QAbstractButton *>(w))
        return T::Boton;
    if (qobject_cast<const QComboBox *>(w))
        return T::Lista;
    if (qobject_cast<const QAbstractItemView *>(w))
        return T::Rejilla;
    if (qobject_cast<const QLabel *>(w))
        return T::Etiqueta;
    return T::Marco;
}

// The controls of a page: its descendants that are no part of another
// control (a combo box's line edit, a grid's scroll bars and viewport).
std::vector<Pieza> Plano(QWidget *pagina)
{
    std::vector<Pieza> piezas;
    const std::function<void(QWidget *)> recorrer = [&](QWidget *padre) {
        for (QObject *o : padre->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w == nullptr || w->isWindow())
                continue;
            Pieza p{TipoDe(w), QRect(w->mapTo(pagina, QPoint(0, 0)), w->size()), QString()};
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                p.texto = b->text();
            else if (auto *l = qobject_cast<QLabel *>(w))
                p.texto = l->text();
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                p.texto = e->text();
            else if (auto *c = qobject_cast<QComboBox *>(w))
                p.elementos = c->count();
            piezas.push_back(p);
            if (p.tipo == Pieza::Tipo::Marco)
                recorrer(w);
        }
    };
    recorrer(pagina);
    return piezas;
}

// A bare page holding those controls, each a plain Qt widget of its kind.
QWidget *PaginaDesnuda(const std::vector<Pieza> &piezas, const QSize &tamano, QWidget *padre)
{
    auto *pagina = new QWidget(padre);
    pagina->resize(tamano);
    for (const Pieza &p : piezas) {
        QWidget *w = nullptr;
        switch (p.tipo) {
        case Pieza::Tipo::Caja: w = new QLineEdit(p.texto, pagina); break;
        case Pieza::Tipo::Casilla: w = new QCheckBox(p.texto, pagina); break;
        case Pieza::Tipo::Opcion: w = new QRadioButton(p.texto, pagina); break;
        case Pieza::Tipo::Boton: w = new QPushButton(p.texto, pagina); break;
        case Pieza::Tipo::Lista: {
            auto *c = new QComboBox(pagina);
            for (int i = 0; i < p.elementos; ++i)
                c->addItem(QString::number(i));
            w = c;
            break;
        }
        case Pieza::Tipo::Rejilla: w = new QTableWidget(pagina); break;
        case Pieza::Tipo::Etiqueta: w = new QLabel(p.texto, pagina); break;
        case Pieza::Tipo::Marco: w = new QFrame(pagina); break;
        }
        w->setGeometry(p.lugar);
    }
    return pagina;
}

using Reloj = std::chrono::steady_clock;

// Opens a page by name from the general-data page and waits until it is on
// show with its events handled; the seconds it took.
double Abrir(const QString &nombre, QWidget *&pagina)
{
    gEstado().FormularioAnterior = QStringLiteral("FrmDatGen");
    // The participant page opens on a new participant, as annex I's button
    // does on a declaration without participants.
    if (nombre == QLatin1String("frmDatosParticipe")) {
        gParticipes() = std::make_shared<cParticipes>();
        gParticipes()->InicializarDatos();
        gParticipes()->Modo = "A";
    }
    const auto t0 = Reloj::now();
    pagina = MODGENERAL::MostrarPagina(nombre);
    QApplication::processEvents();
    const auto t1 = Reloj::now();
    if (pagina == nullptr || !pagina->isVisible())
        throw std::runtime_error("the page is not on show");
    return std::chrono::duration<double>(t1 - t0).count();
}

void Cerrar(QWidget *pagina)
{
    if (!MODGENERAL::DescargarPagina(pagina))
        throw std::runtime_error("the page did not close");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// A new declaration on its general-data page, every section and annex
// marked, so that every page can be reached from it.
void DeclaracionCompleta(MDITavrin &ventana)
{
    while (QWidget *p = ventana.PaginaActual())
        Cerrar(p);
    ventana.NuevaDeclaracion(false);
    cDatosGenerales &d = gDatosGenerales();
    d.Causa1 = QStringLiteral("I");
    for (QString cDatosGenerales::*marca : cDatosGenerales::Marcas)
        d.*marca = QStringLiteral("X");
}

void AbrirPagina(benchmark::State &estado, const char *nombre)
{
    const QString pagina = QString::fromLatin1(nombre);
    const QString desnuda = QStringLiteral("BancoDesnuda_") + pagina;
    double base = 0;
    int64_t vueltas = 0;
    try {
        MDITavrin &ventana = VentanaPrograma();
        DeclaracionCompleta(ventana);
        // The blueprint of the bare page, from the page opened once.
        QWidget *p = nullptr;
        Abrir(pagina, p);
        const std::vector<Pieza> piezas = Plano(p);
        const QSize tamano = p->size();
        Cerrar(p);
        RegistroPaginas::Registrar(desnuda, [piezas, tamano](QWidget *padre) {
            return PaginaDesnuda(piezas, tamano, padre);
        });
        estado.counters["controles"] = static_cast<double>(piezas.size());
        for (auto _ : estado) {
            const bool primeroBase = vueltas % 2 == 0;
            double tiempos[2];
            for (int i = 0; i < 2; ++i) {
                const bool esBase = (i == 0) == primeroBase;
                QWidget *w = nullptr;
                tiempos[esBase ? 1 : 0] = Abrir(esBase ? desnuda : pagina, w);
                Cerrar(w);
            }
            estado.SetIterationTime(tiempos[0]);
            base += tiempos[1];
            ++vueltas;
        }
    } catch (const std::exception &e) {
        estado.SkipWithError(e.what());
    }
    if (vueltas > 0)
        estado.counters["base_s"] = base / static_cast<double>(vueltas);
}

} // namespace

void RegistrarBancosPaginas()
{
    for (const char *nombre : Paginas)
        benchmark::RegisterBenchmark((std::string("pagina/") + nombre + ":programa").c_str(), AbrirPagina, nombre)
            ->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
}

} // namespace banco
