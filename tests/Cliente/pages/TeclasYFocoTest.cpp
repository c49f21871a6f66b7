// What every page and window shares with the user's keyboard: a command
// button with the focus runs on Enter, and a box that a check sends the
// focus back to has its whole text selected, so that typing replaces it.
#include "PaginaPrueba.h"

#include "CajaFecha.h"
#include "EsperaHolgada.h"
#include "EstadoPrograma.h"
#include "FrmSinConexion.h"
#include "FrmVersionCheck.h"
#include "RegistroPaginas.h"
#include "Rejilla.h"
#include "ServicioMensajesQt.h"
#include "TablaTextos.h"
#include "TeclaPantalla.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParticipes.h"
#include "frmAbout.h"
#include "frmPreferencias.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

// Texts shown as texts when a check fails.
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace {

// The program's own message service, its boxes closed with their first
// button as soon as they open; what they said is kept.
class MensajesReales {
public:
    MensajesReales()
    {
        ServicioMensajes::instalar(&servicio_);
        QObject::connect(&cierre_, &QTimer::timeout, [this] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (caja == nullptr)
                return;
            textos << caja->text();
            caja->buttons().front()->click();
        });
        cierre_.start(10);
    }
    ~MensajesReales() { ServicioMensajes::instalar(nullptr); }
    MensajesReales(const MensajesReales &) = delete;
    MensajesReales &operator=(const MensajesReales &) = delete;

    QStringList textos;

private:
    ServicioMensajesQt servicio_;
    QTimer cierre_;
};

// The program's own message service and key filter, as at start-up, in
// place of the fixture's recorder for as long as it lives.
class ServicioReal {
public:
    explicit ServicioReal(GrabadorMensajes &grabador) : grabador_(grabador) { ServicioMensajes::instalar(&servicio_); }
    ~ServicioReal() { ServicioMensajes::instalar(&grabador_); }
    ServicioReal(const ServicioReal &) = delete;
    ServicioReal &operator=(const ServicioReal &) = delete;

private:
    GrabadorMensajes &grabador_;
    ServicioMensajesQt servicio_;
};

// The form of a held key's repeats, for the traces.
std::string Forma(FormaRepeticion forma)
{
    return forma == FormaRepeticion::Marcada ? "marcada" : "suelta y pulsada";
}

// Empties a box each time Return reaches a control, before the control
// takes the key: a command that fills the box shows each of its runs by
// filling it again.
class VaciarAlIntro : public QObject {
public:
    VaciarAlIntro(QWidget *control, QLineEdit *caja) : QObject(control), caja_(caja)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Return &&
            caja_ != nullptr)
            caja_->clear();
        return false;
    }

private:
    QPointer<QLineEdit> caja_;
};

// A page with the other controls whose access key a menu gives up: a label
// tied to a field and a checkable frame, with the letters of the first two
// menus in each language.
QWidget *CrearPaginaLetras(QWidget *padre)
{
    const bool euskera = DesplazamientoIdioma() != 0;
    auto *pagina = new QWidget(padre);
    auto *filas = new QVBoxLayout(pagina);
    auto *etiqueta = new QLabel(euskera ? QStringLiteral("&Aitortzailea") : QStringLiteral("&Domicilio"), pagina);
    etiqueta->setObjectName(QStringLiteral("lblDomicilio"));
    auto *caja = new QLineEdit(pagina);
    caja->setObjectName(QStringLiteral("txtDomicilio"));
    etiqueta->setBuddy(caja);
    auto *marco = new QGroupBox(euskera ? QStringLiteral("&Tresna") : QStringLiteral("&Uso"), pagina);
    marco->setObjectName(QStringLiteral("fraUso"));
    marco->setCheckable(true);
    auto *boton = new QPushButton(euskera ? QStringLiteral("&Jarraitu") : QStringLiteral("&Seguir"), pagina);
    boton->setObjectName(QStringLiteral("cmdSeguir"));
    for (QWidget *w : {static_cast<QWidget *>(etiqueta), static_cast<QWidget *>(caja), static_cast<QWidget *>(marco),
                       static_cast<QWidget *>(boton)})
        filas->addWidget(w);
    return pagina;
}

class TeclasYFocoTest : public PaginaPrueba {
protected:
    void registrarPaginas() override { RegistroPaginas::Registrar(QStringLiteral("PaginaLetras"), CrearPaginaLetras); }

    // The first command of the page shown that the user can reach with Tab.
    QPushButton *primerComando()
    {
        for (QPushButton *b : pagina()->findChildren<QPushButton *>())
            if (b->isVisibleTo(pagina()) && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus))
                return b;
        return nullptr;
    }

    // Declarations stored with these tax ids, as the user saves them; the
    // model and the main window's count are then those of the program
    // with nothing open.
    void guardarDeclaraciones(std::initializer_list<const char *> dnis)
    {
        for (const char *dni : dnis) {
            ReiniciarModelo();
            gDatosGenerales().DNI = QString::fromLatin1(dni);
            gDatosGenerales().NOMBRE = QStringLiteral("NOMBRE");
            gDatosGenerales().FECHADECLARACION = 20240101;
            gDatosGenerales().Causa1 = QStringLiteral("P");
            gDatosGenerales().FijarMarcas(QStringLiteral("X"));
            gDeclaraciones().csde = 0;
            gDeclaraciones().GuardarDeclaracion();
        }
        ReiniciarModelo();
        gMDITavrin().InicializarContadores();
    }

    // The declarations in the program's database.
    int declaracionesGuardadas() const { return enteroDeLaBase("SELECT count(*) FROM TDeclaraciones"); }

    // Every page unloaded and the model as at start, for the next case.
    void sinNadaAbierto()
    {
        while (pagina() != nullptr)
            ASSERT_TRUE(MODGENERAL::DescargarPagina(pagina()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReiniciarModelo();
        gEstado().DeclaracionModificada = false;
    }

    // A window given the keyboard, as the window manager gives it.
    static bool activar(QWidget *w)
    {
        w->windowHandle()->requestActivate();
        return QTest::qWaitFor([w] { return QGuiApplication::focusWindow() == w->windowHandle(); });
    }

    // The control a case holds a key on, in the window given the keyboard,
    // focused as the keyboard focuses it; nullptr when any of that fails.
    QWidget *enfocar(const std::function<QWidget *()> &abrir)
    {
        if (!activar(ventana_.get()))
            return nullptr;
        QWidget *destino = abrir();
        if (destino == nullptr)
            return nullptr;
        destino->setFocus(Qt::TabFocusReason);
        return destino->hasFocus() ? destino : nullptr;
    }

    // A click on the first row of a grid of the page, which gives it the focus.
    void clicFila(const char *rejilla)
    {
        auto *g = control<Rejilla>(rejilla);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, g->rectCelda(1, 1).center()));
    }

    // The participant page on a participant of a new declaration.
    // The list of participants of a declaration with one, annex II marked
    // or not.
    void abrirListaParticipes(bool anexoII)
    {
        abrirParticipe();
        MODGENERAL::DescargarPagina(pagina());
        ColParticipes().push_back(gParticipes());
        gDeclaraciones().NumParti = 1;
        gDatosGenerales().NumParti = 1;
        if (anexoII)
            gDatosGenerales().AnexoII = QStringLiteral("X");
        abrir("frmListaParticipes");
    }

    QWidget *abrirParticipe()
    {
        ventana_->NuevaDeclaracion(false);
        gDatosGenerales().AnexoI = QStringLiteral("X");
        auto p = std::make_shared<cParticipes>();
        p->InicializarDatos();
        p->DNI = QStringLiteral("30000001T");
        p->NOMBRE = QStringLiteral("UNO");
        p->PorcenPart = 10;
        p->Modo = "C";
        p->RellenarTablaAuxiliar();
        gParticipes() = p;
        return abrir("frmDatosParticipe");
    }

    struct Ventana {
        const char *nombre;
        std::function<QWidget *()> abrir;   // a page, or a window of its own
    };
    // Every page of the registry and every window of the program with a
    // command button, each as the user opens it.
    std::vector<Ventana> Ventanas()
    {
        const auto enPagina = [this](const char *nombre) {
            return [this, nombre]() -> QWidget * {
                ventana_->NuevaDeclaracion(false);
                // Every later part marked, so that the pages' Next is enabled.
                gDatosGenerales().FijarMarcas(QStringLiteral("XXXXXXXXX"));
                if (std::string(nombre) == "FrmDatGen")
                    return this->pagina();
                return abrir(nombre);
            };
        };
        const auto dialogo = [this](auto crear) {
            return [this, crear]() -> QWidget * {
                QWidget *w = crear(ventana_.get());
                w->setAttribute(Qt::WA_DeleteOnClose);
                w->show();
                QApplication::setActiveWindow(w);
                return QTest::qWaitForWindowActive(w) ? w : nullptr;
            };
        };
        return {
            {"FrmDatGen", enPagina("FrmDatGen")},
            {"FrmDecLista", [this]() -> QWidget * {
                 ventana_->AbrirLista(QStringLiteral("C"));
                 return this->pagina();
             }},
            {"FrmApartado2", enPagina("FrmApartado2")},
            {"FrmApartado3", enPagina("FrmApartado3")},
            {"FrmApartado3_2015", enPagina("FrmApartado3_2015")},
            {"frmApartado4", enPagina("frmApartado4")},
            {"frmApartado4_2015", enPagina("frmApartado4_2015")},
            {"frmApartado5", enPagina("frmApartado5")},
            {"frmApartado5_2015", enPagina("frmApartado5_2015")},
            {"frmApartado6", enPagina("frmApartado6")},
            {"FrmApartado7", enPagina("FrmApartado7")},
            {"frmListaParticipes", [this]() -> QWidget * {
                 abrirParticipe();
                 MODGENERAL::DescargarPagina(this->pagina());
                 ColParticipes().push_back(gParticipes());
                 gDeclaraciones().NumParti = 1;
                 gDatosGenerales().NumParti = 1;
                 return abrir("frmListaParticipes");
             }},
            {"frmDatosParticipe", [this] { return abrirParticipe(); }},
            {"frmAnexoII", enPagina("frmAnexoII")},
            {"frmListaSucesores", enPagina("frmListaSucesores")},
            // Its frame's Aceptar and Cancelar, which a new successor enables.
            {"frmListaSucesores", [this, enPagina]() -> QWidget * {
                 QWidget *w = enPagina("frmListaSucesores")();
                 pulsar("CmdNuevo");
                 EXPECT_TRUE(control("cmdGuardar")->isEnabled());
                 return w;
             }},
            {"FrmImOf", enPagina("FrmImOf")},
            {"PaginaLetras", enPagina("PaginaLetras")},
            {"frmPreferencias", dialogo([](QWidget *p) { return new frmPreferencias(p); })},
            {"frmAbout", dialogo([](QWidget *p) { return new frmAbout(p); })},
            {"FrmVersionCheck", dialogo([](QWidget *p) { return new FrmVersionCheck(p); })},
            {"FrmSinConexion", dialogo([](QWidget *p) { return new FrmSinConexion(p); })},
        };
    }

    // Closes what the sweep opened and starts the next from a clean model.
    void cerrar(QWidget *w)
    {
        if (w->isWindow()) {
            w->close();
            QApplication::setActiveWindow(ventana_.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(ventana_.get()));
        } else {
            MODGENERAL::DescargarPagina(w);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReiniciarModelo();
    }
};

} // namespace

// Every command button of every page and window, given the focus, runs on
// Enter as on a click.  (The language window turns Enter into Tab.)
TEST_F(TeclasYFocoTest, AFocusedCommandButtonRunsOnEnter)
{
    for (const Ventana &v : Ventanas()) {
        SCOPED_TRACE(v.nombre);
        QWidget *w = v.abrir();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QLatin1String(v.nombre));
        int botones = 0;
        for (QPushButton *boton : w->findChildren<QPushButton *>()) {
            if (!boton->isVisibleTo(w) || !boton->isEnabled() || !(boton->focusPolicy() & Qt::TabFocus))
                continue;
            SCOPED_TRACE(boton->objectName().toStdString());
            ++botones;
            // What the button runs is not the point here: only that it runs.
            QObject::disconnect(boton, &QAbstractButton::clicked, nullptr, nullptr);
            QSignalSpy pulsado(boton, &QAbstractButton::clicked);
            boton->setFocus(Qt::TabFocusReason);
            // A list button hands the focus on to the list it opens.
            if (!boton->hasFocus())
                continue;
            QTest::keyClick(boton, Qt::Key_Return);
            QTest::keyClick(boton, Qt::Key_Enter);
            EXPECT_EQ(pulsado.count(), 2);
        }
        EXPECT_GT(botones, 0);
        cerrar(w);
    }
}

TEST_F(TeclasYFocoTest, ABoxACheckSendsTheFocusBackToHasItsTextSelected)
{
    struct Caso {
        const char *pagina;
        const char *caja;
        const char *previo;      // a value the box holds first, if any
        const char *tecleado;    // refused by the box's check
        const char *siguiente;   // where the user goes from the box
    };
    const Caso casos[] = {
        {"FrmDatGen", "mskFechaDeclaracion", nullptr, "31022024", "txtDNI"},
        {"FrmDatGen", "txtDNI", "B12345674", "12345678A", "txtNombre"},
        {"frmDatosParticipe", "txtPorcentaje", nullptr, "0", "txtNombre"},
        {"frmDatosParticipe", "txtDNI", nullptr, "12345678A", "txtNombre"},
        {"FrmApartado3_2015", "mskFechaInicio", nullptr, "31022024", "mskFechaCierre"},
        {"frmApartado6", "txtFecha", nullptr, "31022024", "txtInscripcion"},
        {"frmAnexoII", "numPorcentaje", nullptr, "101", "txtNombre"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pagina) + " " + c.caja);
        if (std::string(c.pagina) == "frmDatosParticipe") {
            abrirParticipe();
        } else {
            ventana_->NuevaDeclaracion(false);
            if (std::string(c.pagina) != "FrmDatGen")
                abrir(c.pagina);
        }
        ASSERT_EQ(nombrePagina(), QLatin1String(c.pagina));
        if (c.previo != nullptr)
            escribir(c.caja, QString::fromLatin1(c.previo));
        auto *caja = control<CajaTexto>(c.caja);
        caja->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(caja->hasFocus());
        caja->selectAll();
        QTest::keyClicks(caja, QString::fromLatin1(c.tecleado));
        {
            MensajesReales mensajes;
            control(c.siguiente)->setFocus(Qt::MouseFocusReason);
            // However slow a loaded machine: the wait ends with the first
            // box; a second one would come in the moment after.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !mensajes.textos.isEmpty(); }, EsperaHolgadaMs));
            QTest::qWait(50);
            EXPECT_EQ(mensajes.textos.size(), 1);
        }
        // The window system gives the main window back its activation once
        // the message box has gone.
        QApplication::setActiveWindow(ventana_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana_.get()));
        EXPECT_EQ(QApplication::focusWidget(), caja);
        EXPECT_FALSE(caja->displayText().isEmpty());
        EXPECT_EQ(caja->selectedText(), caja->displayText());
        MODGENERAL::DescargarPagina(pagina());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A command's access key runs it on every page of the registry, in both
// languages: no menu title of the main window answers to the same letter
// while the page is on show.  A menu whose letter no command of the page
// uses keeps it, and with no page on show every menu has its letter.
class LetrasTest : public TeclasYFocoTest, public ::testing::WithParamInterface<int> {};

TEST_P(LetrasTest, ACommandsAccessKeyRunsItOnEveryPage)
{
    const struct {
        const char *nombre;
        int caption;
    } menus[] = {{"mnudeclaraciones", 627}, {"mnuutilidades", 631}, {"mnuAsistenciaOnline", 830}, {"mnuayuda", 648}};
    const auto letra = [](const QString &texto) { return QKeySequence::mnemonic(texto); };
    const auto cerrarMenus = [] {
        while (QWidget *abierto = QApplication::activePopupWidget())
            abierto->close();
    };
    QStringList paginas;
    {
        const int idioma = GetParam();
        FijarDesplazamientoIdioma(idioma);
        ventana_->Anadir_captions();
        for (const Ventana &v : Ventanas()) {
            SCOPED_TRACE(std::string(v.nombre) + (idioma ? " eu" : " es"));
            QWidget *w = v.abrir();
            ASSERT_NE(w, nullptr);
            if (w->isWindow()) {
                cerrar(w);
                continue;
            }
            paginas << w->objectName().toLower();
            // What a page's access keys belong to, as the main window counts
            // them: buttons, labels tied to a field, checkable frames.
            std::vector<std::pair<QWidget *, QKeySequence>> conLetra;
            const auto anadir = [&](QWidget *c, const QString &caption) {
                if (!letra(caption).isEmpty())
                    conLetra.emplace_back(c, letra(caption));
            };
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                anadir(b, b->text());
            for (QLabel *l : w->findChildren<QLabel *>())
                if (l->buddy() != nullptr)
                    anadir(l, l->text());
            for (QGroupBox *g : w->findChildren<QGroupBox *>())
                if (g->isCheckable())
                    anadir(g, g->title());
            QList<QKeySequence> letrasPagina;
            for (const auto &[c, l] : conLetra)
                letrasPagina << l;
            for (const auto &m : menus) {
                const QKeySequence suya = letra(TextoIdioma(m.caption));
                if (!suya.isEmpty() && !letrasPagina.contains(suya)) {
                    EXPECT_EQ(letra(ventana_->findChild<QMenu *>(QLatin1String(m.nombre))->title()), suya)
                        << m.nombre;
                }
            }
            for (const auto &[c, tecla] : conLetra) {
                // Two controls of one page with the same letter are the
                // page's own affair, not the menus'.
                if (!c->isVisibleTo(w) || !c->isEnabled() || letrasPagina.count(tecla) > 1)
                    continue;
                SCOPED_TRACE(c->objectName().toStdString() + " " + tecla.toString().toStdString());
                // A command runs; a frame is ticked or cleared; a label's
                // field takes the focus.
                auto *boton = qobject_cast<QPushButton *>(c);
                auto *marco = qobject_cast<QGroupBox *>(c);
                auto *etiqueta = qobject_cast<QLabel *>(c);
                std::unique_ptr<QSignalSpy> pulsado;
                if (boton != nullptr) {
                    QObject::disconnect(boton, &QAbstractButton::clicked, nullptr, nullptr);
                    pulsado = std::make_unique<QSignalSpy>(boton, &QAbstractButton::clicked);
                } else if (marco != nullptr) {
                    QObject::disconnect(marco, &QGroupBox::clicked, nullptr, nullptr);
                    QObject::disconnect(marco, &QGroupBox::toggled, nullptr, nullptr);
                    pulsado = std::make_unique<QSignalSpy>(marco, &QGroupBox::clicked);
                } else if (etiqueta != nullptr) {
                    if (QWidget *foco = QApplication::focusWidget(); foco != nullptr && foco == etiqueta->buddy())
                        foco->clearFocus();
                } else {
                    continue;
                }
                QWidget *destino = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : w;
                QTest::keySequence(destino, tecla);
                if (pulsado != nullptr) {
                    // A button's access key clicks it after a short show of
                    // the press: waited for as long as a loaded machine
                    // takes, ending with the click.
                    if (pulsado->isEmpty())
                        pulsado->wait(EsperaHolgadaMs);
                    EXPECT_EQ(pulsado->count(), 1);
                } else {
                    EXPECT_EQ(QApplication::focusWidget(), etiqueta->buddy());
                }
                cerrarMenus();
            }
            cerrar(w);
        }
        // No page on show: every menu has its whole caption, letter and all.
        while (pagina() != nullptr)
            ASSERT_TRUE(MODGENERAL::DescargarPagina(pagina()));
        for (const auto &m : menus)
            EXPECT_EQ(ventana_->findChild<QMenu *>(QLatin1String(m.nombre))->title(), TextoIdioma(m.caption))
                << m.nombre << (idioma ? " eu" : " es");
    }
    for (const QString &registrada : RegistroPaginas::Nombres())
        EXPECT_TRUE(paginas.contains(registrada.toLower())) << registrada.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EnCadaIdioma, LetrasTest, ::testing::Values(0, int(TablaTextos::DesplazamientoEuskera)));

// Enter held down on a focused command runs it once: the repeats of the key
// neither run it again nor answer the confirmation it opened.
TEST_F(TeclasYFocoTest, EnterHeldDownOnACommandRunsItOnce)
{
    ventana_->NuevaDeclaracion(false);
    QPushButton *boton = primerComando();
    ASSERT_NE(boton, nullptr);
    // The command asks for a confirmation, as deleting does.
    ServicioMensajesQt servicio;
    int ordenes = 0;
    std::vector<RespuestaMensaje> respuestas;
    QObject::disconnect(boton, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(boton, &QAbstractButton::clicked, [&] {
        ++ordenes;
        respuestas.push_back(servicio.mostrar(
            {0, 0, "¿Desea eliminar el partícipe?", "Partícipes", IconoMensaje::Pregunta, BotonesMensaje::SiNo}));
    });
    const auto repetirIntro = [](QWidget *destino) {
        for (int i = 0; i < 3; ++i) {
            QTest::simulateEvent(destino, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QTest::simulateEvent(destino, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        }
    };
    // The key goes on repeating into the box; then the user answers No.
    QTimer contestar;
    contestar.setInterval(10);
    QObject::connect(&contestar, &QTimer::timeout, [&] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (caja == nullptr || !caja->isVisible())
            return;
        if (!caja->property("repetida").toBool()) {
            caja->setProperty("repetida", true);
            repetirIntro(caja->focusWidget() != nullptr ? caja->focusWidget() : caja);
            if (!caja->isVisible())
                return;
        }
        caja->button(QMessageBox::No)->click();
    });
    contestar.start();
    boton->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(boton->hasFocus());
    QTest::simulateEvent(boton, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    repetirIntro(boton);
    QTest::simulateEvent(boton, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    EXPECT_EQ(ordenes, 1);
    EXPECT_EQ(respuestas, std::vector<RespuestaMensaje>{RespuestaMensaje::No});
}

// A key held down on a command that asks a question never answers it, in
// either form the window system repeats a held key: the question stays
// open, and only a press that begins after it was shown answers it.
TEST_F(TeclasYFocoTest, AHeldKeyNeverAnswersTheQuestionItsCommandAsks)
{
    const ServicioReal servicio(mensajes_);
    ASSERT_TRUE(activar(ventana_.get()));
    struct Caso {
        const char *pagina;
        std::function<void()> abrir;
        const char *comando;       // given the focus, Enter held on it
        const char *pregunta;
        int respuesta;             // the fresh key that answers
        std::function<int()> cuenta;
        int cambio;                // what the answer does to the count
    };
    const Caso casos[] = {
        {"FrmDecLista",
         [&] {
             guardarDeclaraciones({"00000001R", "00000002W"});
             ventana_->AbrirLista(QStringLiteral("E"));
             clicFila("flxDeclaraciones");
         },
         "cmdEliminar", "¿Realmente quiere borrar la declaración seleccionada?", Qt::Key_Return,
         [] { return int(gMDITavrin().NUMDECLA()); }, -1},
        {"FrmDatGen", [this] { teclearInicioActividad(); }, "cmdImprimir",
         "Es necesario grabar la declaración en curso para poder imprimirla. Desea grabar esta declaración?",
         Qt::Key_Escape, [this] { return int(ultimaClave()); }, 0},
        {"frmListaParticipes",
         [&] {
             abrirParticipe();
             MODGENERAL::DescargarPagina(pagina());
             ColParticipes().push_back(gParticipes());
             gDeclaraciones().NumParti = 1;
             gDatosGenerales().NumParti = 1;
             abrir("frmListaParticipes");
             clicFila("flxParticipes");
         },
         "CmdEliminar", "¿Realmente quiere borrar el partícipe seleccionado?", Qt::Key_Return,
         [] { return int(gDeclaraciones().NumParti); }, -1},
    };
    // The server's clock, in milliseconds, going on from case to case.
    quint64 reloj = 1000000;
    for (FormaRepeticion forma : {FormaRepeticion::Marcada, FormaRepeticion::SueltaYPulsada}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.pagina) + (forma == FormaRepeticion::Marcada ? " marcada" : " suelta y pulsada"));
            c.abrir();
            ASSERT_EQ(nombrePagina(), QLatin1String(c.pagina));
            auto *comando = control<QPushButton>(c.comando);
            ASSERT_TRUE(comando->isEnabled());
            comando->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(comando->hasFocus());
            const int antes = c.cuenta();

            // 660 ms before the first repeat, then 25 a second, for a
            // second and a half; then the key is let go and the answer
            // pressed.
            const quint64 pulsada = reloj;
            int cajas = 0;
            bool abiertaTrasRepetir = false;
            QString texto;
            // The first box gets the held key; any box after it is closed
            // unanswered, and counted.
            bool enLaPrimera = false;
            QTimer cajasAbiertas;
            cajasAbiertas.setInterval(10);
            QObject::connect(&cajasAbiertas, &QTimer::timeout, [&] {
                QPointer<QMessageBox> caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (caja == nullptr || !caja->isVisible() || enLaPrimera)
                    return;
                if (++cajas > 1) {
                    caja->reject();
                    return;
                }
                enLaPrimera = true;
                const auto cerrar = qScopeGuard([&] {
                    if (caja != nullptr && caja->isVisible())
                        caja->reject();
                    enLaPrimera = false;
                });
                // The window manager gives the box the keyboard.
                if (!activar(caja))
                    return;
                texto = caja->text();
                for (quint64 t = pulsada + 660; t <= pulsada + 1500 && caja != nullptr && caja->isVisible(); t += 40)
                    RepeticionPantalla(forma, Qt::Key_Return, QStringLiteral("\r"), t);
                abiertaTrasRepetir = caja != nullptr && caja->isVisible();
                if (!abiertaTrasRepetir)
                    return;
                TeclaPantalla(QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), pulsada + 1520, false);
                const QString escrito = c.respuesta == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("\x1b");
                TeclaPantalla(QEvent::KeyPress, c.respuesta, escrito, pulsada + 1900, false);
                TeclaPantalla(QEvent::KeyRelease, c.respuesta, escrito, pulsada + 1980, false);
            });
            cajasAbiertas.start();
            TeclaPantalla(QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), pulsada, false);
            reloj += 10000;

            EXPECT_EQ(cajas, 1);
            EXPECT_EQ(texto, QString::fromUtf8(c.pregunta));
            EXPECT_TRUE(abiertaTrasRepetir);
            EXPECT_EQ(c.cuenta(), antes + c.cambio);

            ASSERT_NO_FATAL_FAILURE(sinNadaAbierto());
            ASSERT_TRUE(activar(ventana_.get()));
        }
    }
}

// Return on the declaration list's grid asks whether to delete; the user
// answers Sí with a fresh press of Return and holds it down.  Once the
// question has closed, the key's repeats go to the grid again, in either
// form the window system repeats a held key: they delete nothing more and
// ask nothing more.
TEST_F(TeclasYFocoTest, TheHeldKeyThatAnswersTheDeleteQuestionRunsNothingOnceItHasClosed)
{
    const ServicioReal servicio(mensajes_);
    // The server's clock, in milliseconds, going on from case to case.
    quint64 reloj = 3000000;
    for (FormaRepeticion forma : {FormaRepeticion::Marcada, FormaRepeticion::SueltaYPulsada}) {
        SCOPED_TRACE(Forma(forma));
        guardarDeclaraciones({"00000001R", "00000002W", "00000003A"});
        const int antes = declaracionesGuardadas();
        ASSERT_TRUE(activar(ventana_.get()));
        ventana_->AbrirLista(QStringLiteral("E"));
        ASSERT_EQ(nombrePagina(), QLatin1String("FrmDecLista"));
        clicFila("flxDeclaraciones");
        auto *rejilla = control<Rejilla>("flxDeclaraciones");
        ASSERT_TRUE(rejilla->hasFocus());

        // Return pressed and let go opens the question; in it Return is
        // pressed again and held: 660 ms before the first repeat, then 25
        // a second, for a second and a half.
        const quint64 abre = reloj;
        const quint64 contesta = reloj + 2000;
        QStringList preguntas;
        QTimer cajasAbiertas;
        cajasAbiertas.setInterval(10);
        QObject::connect(&cajasAbiertas, &QTimer::timeout, [&] {
            QPointer<QMessageBox> caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (caja == nullptr || !caja->isVisible() || caja->property("vista").toBool())
                return;
            caja->setProperty("vista", true);
            preguntas << caja->text();
            const auto cerrar = qScopeGuard([&] {
                if (caja != nullptr && caja->isVisible())
                    caja->reject();
            });
            // Only the first question is answered, by the key; a later one
            // is closed unanswered.
            if (preguntas.size() > 1 || !activar(caja))
                return;
            TeclaPantalla(QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), abre + 90, false);
            TeclaPantalla(QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), contesta, false);
        });
        cajasAbiertas.start();
        TeclaPantalla(QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), abre, false);
        ASSERT_EQ(preguntas.size(), 1);
        EXPECT_EQ(declaracionesGuardadas(), antes - 1);
        // The window manager gives the main window back the keyboard, and
        // the grid has the focus again.
        ASSERT_TRUE(activar(ventana_.get()));
        ASSERT_EQ(QApplication::focusWidget(), rejilla);
        for (quint64 t = contesta + 660; t <= contesta + 1500; t += 40)
            RepeticionPantalla(forma, Qt::Key_Return, QStringLiteral("\r"), t);
        TeclaPantalla(QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), contesta + 1520, false);
        reloj += 10000;

        EXPECT_EQ(preguntas, QStringList{QStringLiteral("¿Realmente quiere borrar la declaración seleccionada?")});
        EXPECT_EQ(declaracionesGuardadas(), antes - 1);
        EXPECT_EQ(int(gMDITavrin().NUMDECLA()), antes - 1);

        while (pagina() != nullptr)
            ASSERT_TRUE(MODGENERAL::DescargarPagina(pagina()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReiniciarModelo();
    }
}

// Wherever Enter or Space runs a command, a held key runs it once, in
// either form the window system repeats a held key: the grids' Enter opens
// one declaration or participant and edits one successor, the search
// boxes' Enter searches once (and the grid that then has the focus opens
// nothing), Space presses a page's button once, Return a dialog's button
// once.
TEST_F(TeclasYFocoTest, AHeldKeyRunsTheCommandItStandsForOnce)
{
    const ServicioReal servicio(mensajes_);
    int ordenes = 0;
    // What the button runs is not the point here: only that it runs.
    const auto contar = [&](QAbstractButton *boton) {
        QObject::disconnect(boton, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(boton, &QAbstractButton::clicked, [&] { ++ordenes; });
    };
    const auto contarBusqueda = [&](const char *abrirFila) {
        auto *caja = control<CajaTexto>("txtBusqueda");
        QObject::connect(caja, &CajaTexto::intro, [&] { ++ordenes; });
        contar(control<QAbstractButton>(abrirFila));
        return caja;
    };
    const auto listaParticipes = [this] { abrirListaParticipes(false); };
    struct Caso {
        const char *donde;
        std::function<QWidget *()> abrir;   // the control the key is held on
        int tecla;
        const char *texto;
    };
    const Caso casos[] = {
        {"la rejilla de la lista de declaraciones",
         [&]() -> QWidget * {
             guardarDeclaraciones({"00000001R", "00000002W"});
             ventana_->AbrirLista(QStringLiteral("C"));
             clicFila("flxDeclaraciones");
             contar(control<QAbstractButton>("cmdVerDeclaracion"));
             return control("flxDeclaraciones");
         },
         Qt::Key_Return, "\r"},
        {"la busqueda de la lista de declaraciones",
         [&]() -> QWidget * {
             guardarDeclaraciones({"00000001R", "00000002W"});
             ventana_->AbrirLista(QStringLiteral("C"));
             pulsar("cmdBuscar");
             clicFila("flxDeclaraciones");
             CajaTexto *caja = contarBusqueda("cmdVerDeclaracion");
             QTest::keyClicks(caja, QStringLiteral("0"));
             return caja;
         },
         Qt::Key_Return, "\r"},
        {"la rejilla de la lista de participes",
         [&]() -> QWidget * {
             listaParticipes();
             clicFila("flxParticipes");
             contar(control<QAbstractButton>("CmdVerParticipe"));
             return control("flxParticipes");
         },
         Qt::Key_Return, "\r"},
        {"la busqueda de la lista de participes",
         [&]() -> QWidget * {
             listaParticipes();
             pulsar("cmdBuscar");
             clicFila("flxParticipes");
             CajaTexto *caja = contarBusqueda("CmdVerParticipe");
             QTest::keyClicks(caja, QStringLiteral("3"));
             return caja;
         },
         Qt::Key_Return, "\r"},
        // Enter edits the row: the frame takes the row's name.
        {"la rejilla de la lista de sucesores",
         [&]() -> QWidget * {
             ventana_->NuevaDeclaracion(false);
             gDatosGenerales().FijarMarcas(QStringLiteral("XXXXXXXXX"));
             abrir("frmListaSucesores");
             pulsar("CmdNuevo");
             escribir("txtDNI", QStringLiteral("00000001R"));
             escribir("txtNombre", QStringLiteral("SUCESOR UNO"));
             escribir("cnuPorcentaje", QStringLiteral("100"));
             pulsar("cmdGuardar");
             clicFila("flxSucesores");
             auto *rejilla = control("flxSucesores");
             auto *nombre = control<QLineEdit>("txtNombre");
             new VaciarAlIntro(rejilla, nombre);
             QObject::connect(nombre, &QLineEdit::textChanged, [&](const QString &t) {
                 if (t == QLatin1String("SUCESOR UNO"))
                     ++ordenes;
             });
             return rejilla;
         },
         Qt::Key_Return, "\r"},
        {"un boton de una pagina, con la barra espaciadora",
         [&]() -> QWidget * {
             ventana_->NuevaDeclaracion(false);
             QPushButton *boton = primerComando();
             contar(boton);
             return boton;
         },
         Qt::Key_Space, " "},
    };
    // The server's clock, in milliseconds, going on from case to case.
    quint64 reloj = 4000000;
    for (FormaRepeticion forma : {FormaRepeticion::Marcada, FormaRepeticion::SueltaYPulsada}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.donde) + ", " + Forma(forma));
            QWidget *destino = enfocar(c.abrir);
            ASSERT_NE(destino, nullptr);
            QPointer<QWidget> ventana = destino->window();
            ordenes = 0;
            TeclaMantenida(forma, c.tecla, QString::fromLatin1(c.texto), reloj);
            reloj += 10000;
            EXPECT_EQ(ordenes, 1);

            if (ventana != nullptr && ventana != ventana_.get())
                ventana->close();
            ASSERT_NO_FATAL_FAILURE(sinNadaAbierto());
        }
    }
}

// A key held on a command that opens a page, in either form the window
// system repeats a held key: its repeats go nowhere on the page it opened,
// neither typing into the box the page gives the focus nor moving the focus
// on as Enter does from field to field.  Its next fresh press acts there as
// usual.
TEST_F(TeclasYFocoTest, TheRepeatsOfAKeyWhosePressOpenedAPageGoNowhere)
{
    const ServicioReal servicio(mensajes_);
    // The participants list of a declaration with annex II marked, whose
    // Siguiente opens annex II.
    const auto listaParticipes = [this] { abrirListaParticipes(true); };
    struct Caso {
        const char *donde;
        std::function<QWidget *()> abrir;   // the control the key is held on
        int tecla;
        const char *texto;
        const char *pagina;      // the page its press opens
        const char *foco;        // where that page puts the focus
        const char *contenido;   // what that box holds as the page opens it
    };
    const Caso casos[] = {
        {"la barra espaciadora en Siguiente de la lista de participes",
         [&]() -> QWidget * {
             listaParticipes();
             return control("CmdSiguiente");
         },
         Qt::Key_Space, " ", "frmAnexoII", "txtDomicilio", ""},
        {"Intro en Siguiente de la lista de participes",
         [&]() -> QWidget * {
             listaParticipes();
             return control("CmdSiguiente");
         },
         Qt::Key_Return, "\r", "frmAnexoII", "txtDomicilio", ""},
        {"Intro en la rejilla de la lista de declaraciones",
         [&]() -> QWidget * {
             guardarDeclaraciones({"00000001R", "00000002W"});
             ventana_->AbrirLista(QStringLiteral("C"));
             clicFila("flxDeclaraciones");
             return control("flxDeclaraciones");
         },
         Qt::Key_Return, "\r", "FrmDatGen", "Pestaña", nullptr},
        {"Intro en la rejilla de la lista de participes",
         [&]() -> QWidget * {
             listaParticipes();
             clicFila("flxParticipes");
             return control("flxParticipes");
         },
         Qt::Key_Return, "\r", "frmDatosParticipe", "txtDNI", "30000001T"},
    };
    // The server's clock, in milliseconds, going on from case to case.
    quint64 reloj = 6000000;
    for (FormaRepeticion forma : {FormaRepeticion::Marcada, FormaRepeticion::SueltaYPulsada}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.donde) + ", " + Forma(forma));
            QWidget *destino = enfocar(c.abrir);
            ASSERT_NE(destino, nullptr);
            const QString texto = QString::fromLatin1(c.texto);
            TeclaMantenida(forma, c.tecla, texto, reloj);
            // Enter moves on from a field by a Tab posted to it.
            QCoreApplication::sendPostedEvents();
            ASSERT_EQ(nombrePagina(), QLatin1String(c.pagina));
            const QString foco = QString::fromUtf8(c.foco);
            const QWidget *conFoco = QApplication::focusWidget();
            EXPECT_EQ(conFoco != nullptr ? conFoco->objectName() : QString(), foco);
            if (c.contenido != nullptr) {
                EXPECT_EQ(this->texto(c.foco), QString::fromLatin1(c.contenido));
            }

            // A fresh press where the focus stayed types there, or moves on.
            if (conFoco != nullptr && conFoco->objectName() == foco) {
                TeclaPantalla(QEvent::KeyPress, c.tecla, texto, reloj + 2000, false);
                TeclaPantalla(QEvent::KeyRelease, c.tecla, texto, reloj + 2080, false);
                QCoreApplication::sendPostedEvents();
                if (c.tecla == Qt::Key_Space) {
                    EXPECT_EQ(this->texto(c.foco), QStringLiteral(" "));
                } else {
                    EXPECT_NE(QApplication::focusWidget(), conFoco);
                }
            }
            reloj += 10000;

            ASSERT_NO_FATAL_FAILURE(sinNadaAbierto());
        }
    }
}

// The keys that type, delete or move go on repeating while held, in either
// form: only commands run once for a press.
TEST_F(TeclasYFocoTest, AHeldKeyThatTypesDeletesOrMovesGoesOnRepeating)
{
    const ServicioReal servicio(mensajes_);
    struct Caso {
        const char *donde;
        std::function<QWidget *()> abrir;   // the control the key is held on
        int tecla;
        const char *texto;
        std::function<void()> comprobar;
    };
    // The name box of a new declaration with texto typed in it.
    const auto nombreTecleado = [&](const QString &texto) -> QWidget * {
        ventana_->NuevaDeclaracion(false);
        auto *caja = control<CajaTexto>("txtNombre");
        caja->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(caja, texto);
        return caja;
    };
    // The first field of a new declaration's general data.
    const auto primerCampo = [&]() -> QWidget * {
        ventana_->NuevaDeclaracion(false);
        return control("txtDNI");
    };
    const auto conFoco = [] {
        const QWidget *foco = QApplication::focusWidget();
        return foco != nullptr ? foco->objectName() : QString();
    };
    const Caso casos[] = {
        {"una letra en un campo",
         [&]() -> QWidget * {
             ventana_->NuevaDeclaracion(false);
             return control("txtNombre");
         },
         Qt::Key_A, "a", [&] { EXPECT_EQ(texto("txtNombre"), QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAA")); }},
        {"un espacio en un campo", [&] { return nombreTecleado(QStringLiteral("A")); },
         Qt::Key_Space, " ", [&] { EXPECT_EQ(texto("txtNombre"), QStringLiteral("A                       ")); }},
        {"el retroceso en un campo", [&] { return nombreTecleado(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD")); },
         Qt::Key_Backspace, "\b", [&] { EXPECT_EQ(texto("txtNombre"), QStringLiteral("ABCDEFG")); }},
        {"la flecha abajo en la rejilla de la lista",
         [&]() -> QWidget * {
             guardarDeclaraciones({"00000001R", "00000002W", "00000003A"});
             ventana_->AbrirLista(QStringLiteral("C"));
             clicFila("flxDeclaraciones");
             return control("flxDeclaraciones");
         },
         Qt::Key_Down, "", [&] { EXPECT_GE(control<Rejilla>("flxDeclaraciones")->fila(), 3); }},
        // Its press and each of its 22 repeats move on one control: the
        // focus leaving the box does not stop them.
        {"el tabulador en un campo", primerCampo, Qt::Key_Tab, "\t",
         [&] { EXPECT_EQ(conFoco(), QStringLiteral("cmdAnterior")); }},
        // Enter goes from field to field up to the page's first command,
        // which its repeats do not run.
        {"Intro en un campo", primerCampo, Qt::Key_Return, "\r",
         [&] {
             EXPECT_EQ(nombrePagina(), QStringLiteral("FrmDatGen"));
             EXPECT_EQ(conFoco(), QStringLiteral("cmdAceptar"));
         }},
    };
    // The server's clock, in milliseconds, going on from case to case.
    quint64 reloj = 5000000;
    for (FormaRepeticion forma : {FormaRepeticion::Marcada, FormaRepeticion::SueltaYPulsada}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.donde) + ", " + Forma(forma));
            QWidget *destino = enfocar(c.abrir);
            ASSERT_NE(destino, nullptr);
            TeclaMantenida(forma, c.tecla, QString::fromLatin1(c.texto), reloj);
            reloj += 10000;
            c.comprobar();

            ASSERT_NO_FATAL_FAILURE(sinNadaAbierto());
        }
    }
}

// Enter held down on a focused command that asks nothing runs it once, in
// either form the window system repeats a held key.
TEST_F(TeclasYFocoTest, EnterHeldDownOnACommandThatAsksNothingRunsItOnce)
{
    ServicioMensajesQt servicio;   // the program's key filter, as at start-up
    ventana_->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == ventana_->windowHandle(); }));
    ventana_->NuevaDeclaracion(false);
    QPushButton *boton = primerComando();
    ASSERT_NE(boton, nullptr);
    int ordenes = 0;
    QObject::disconnect(boton, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(boton, &QAbstractButton::clicked, [&] { ++ordenes; });

    quint64 reloj = 2000000;
    for (FormaRepeticion forma : {FormaRepeticion::Marcada, FormaRepeticion::SueltaYPulsada}) {
        SCOPED_TRACE(forma == FormaRepeticion::Marcada ? "marcada" : "suelta y pulsada");
        ordenes = 0;
        boton->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(boton->hasFocus());
        const quint64 pulsada = reloj;
        TeclaMantenida(forma, Qt::Key_Return, QStringLiteral("\r"), pulsada);
        EXPECT_EQ(ordenes, 1);
        // A new press runs it again.
        TeclaPantalla(QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), pulsada + 1900, false);
        TeclaPantalla(QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"), pulsada + 1980, false);
        EXPECT_EQ(ordenes, 2);
        reloj += 10000;
    }
}
