// What every page and window shares with the user's keyboard: a command
// button with the focus runs on Enter, and a box that a check sends the
// focus back to has its whole text selected, so that typing replaces it.
#include "PaginaPrueba.h"

#include "CajaFecha.h"
#include "FrmSinConexion.h"
#include "FrmVersionCheck.h"
#include "RegistroPaginas.h"
#include "ServicioMensajesQt.h"
#include "TablaTextos.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParticipes.h"
#include "frmAbout.h"
#include "frmPreferencias.h"

#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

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

class TeclasYFocoTest : public PaginaPrueba {
protected:
    // The participant page on a participant of a new declaration.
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
            QList<QKeySequence> letrasPagina;
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                if (!letra(b->text()).isEmpty())
                    letrasPagina << letra(b->text());
            for (const auto &m : menus) {
                const QKeySequence suya = letra(TextoIdioma(m.caption));
                if (!suya.isEmpty() && !letrasPagina.contains(suya)) {
                    EXPECT_EQ(letra(ventana_->findChild<QMenu *>(QLatin1String(m.nombre))->title()), suya)
                        << m.nombre;
                }
            }
            for (QPushButton *boton : w->findChildren<QPushButton *>()) {
                const QKeySequence tecla = letra(boton->text());
                // Two controls of one page with the same letter are the
                // page's own affair, not the menus'.
                if (tecla.isEmpty() || !boton->isVisibleTo(w) || !boton->isEnabled() ||
                    letrasPagina.count(tecla) > 1)
                    continue;
                SCOPED_TRACE(boton->objectName().toStdString() + " " + tecla.toString().toStdString());
                QObject::disconnect(boton, &QAbstractButton::clicked, nullptr, nullptr);
                QSignalSpy pulsado(boton, &QAbstractButton::clicked);
                QWidget *destino = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : w;
                QTest::keySequence(destino, tecla);
                if (pulsado.isEmpty())
                    pulsado.wait(400);
                EXPECT_EQ(pulsado.count(), 1);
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
    QPushButton *boton = nullptr;
    for (QPushButton *b : pagina()->findChildren<QPushButton *>())
        if (boton == nullptr && b->isVisibleTo(pagina()) && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus))
            boton = b;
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
