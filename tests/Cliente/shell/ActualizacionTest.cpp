/*
 * Tests the online update check: reading profile files, comparing the downloaded version
 * description with the running version, the request sent, the window each answer of the service
 * leads to, which addresses reach the browser, how the windows store the update setting and the
 * language, and the splash that starts a check. A global environment keeps one QApplication alive
 * across all tests. The fixture copies the two databases into a temporary folder, resets the
 * shared update state and points the service address at a local ServidorPrueba. A Respondedor
 * created before each check records and closes the modal windows that the check opens inside its
 * own event loops.
 */
#include "ActualizacionOnline.h"
#include "CarpetaTemporal.h"
#include "EstadoPrograma.h"
#include "FrmIdioma.h"
#include "FrmSinConexion.h"
#include "FrmVersionCheck.h"
#include "GrabadorMensajes.h"
#include "LectorIni.h"
#include "Mensajes.h"
#include "Objeto.h"
#include "ServicioMensajesQt.h"
#include "TablaTextos.h"
#include "cActOnline.h"
#include "frmAbout.h"
#include "frmInicio.h"
#include "frmPreferencias.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

// One application for the whole program, gone before the program's exit
// handlers run (the test input devices it owns must not outlive it).
class EntornoQt : public ::testing::Environment {
public:
    // argc and argv are static because QApplication keeps references to both for its whole life,
    // so they must outlive app_.
    void SetUp() override
    {
        static int argc = 1;
        static char nombre[] = "ActualizacionTest";
        static char *argv[] = {nombre, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// gtest takes ownership of the environment and runs its SetUp before the first test; the pointer
// is kept only so that the registration runs at static initialisation.
[[maybe_unused]] const auto *const entorno = ::testing::AddGlobalTestEnvironment(new EntornoQt);

// Reads the std::string as UTF-8, which is how paths and SQL built here reach Qt.
QString Q(const std::string &s) { return QString::fromStdString(s); }

// The time a check may take in the cases that end by the answer itself (a
// file, an error, a closed port, the size limit): one no answer of the test
// server comes near, however loaded the machine, so that the clock never
// cuts such a case short.  Those cases end as soon as the answer does.
constexpr int LimiteHolgadoMs = 60000;
// The time a check may take in the cases that end by the clock, whose
// point is that the check keeps to its limit.
constexpr int LimiteCortoMs = 1000;

// A web server on 127.0.0.1 that answers every request with its script.
class ServidorPrueba : public QObject {
public:
    // Responder sends guion.estado with a body and its Content-Length; Callar reads the request
    // and never answers; Interminable sends ten megabytes with no length and then closes.
    enum class Modo { Responder, Callar, Interminable };
    // The script is read when each request's headers are complete, so a change made between two
    // checks applies to the next request.
    struct Guion {
        Modo modo = Modo::Responder;
        int estado = 200;
        QByteArray cuerpo;
    };

    // Port 0 lets the system pick a free port; Direccion reads it back, so the address is valid
    // only after this constructor has run.
    ServidorPrueba()
    {
        servidor_.listen(QHostAddress::LocalHost, 0);
        connect(&servidor_, &QTcpServer::newConnection, this, &ServidorPrueba::Atender);
    }
    QString Direccion() const { return QStringLiteral("http://127.0.0.1:%1/act/").arg(servidor_.serverPort()); }

    Guion guion;
    // The first line of each request, in arrival order; the class never clears it, so tests that
    // count requests clear it themselves.
    QStringList lineasPeticion;

private:
    void Atender()
    {
        // One newConnection signal can stand for several waiting connections, so the loop drains
        // them all.
        while (QTcpSocket *s = servidor_.nextPendingConnection()) {
            s->setParent(this);
            // The buffer is shared so that every readyRead call of this socket's lambda adds to
            // the same bytes until the blank line that ends the headers arrives.
            auto recibido = std::make_shared<QByteArray>();
            connect(s, &QTcpSocket::readyRead, s, [this, s, recibido] {
                *recibido += s->readAll();
                // The "atendido" property makes each connection get a single answer, even when
                // more bytes arrive after the headers were complete.
                if (!recibido->contains("\r\n\r\n") || s->property("atendido").toBool())
                    return;
                s->setProperty("atendido", true);
                // Keeps only the request line, for example "GET /act/?Programa=DTAVRIN&idioma=c
                // HTTP/1.1".
                lineasPeticion.append(QString::fromLatin1(recibido->left(recibido->indexOf("\r\n"))));
                Responder(s);
            });
        }
    }

    void Responder(QTcpSocket *s)
    {
        switch (guion.modo) {
        case Modo::Callar:
            return;
        case Modo::Interminable:
            // No length announced: ten megabytes until the connection closes.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
            s->write(QByteArray(10 * 1024 * 1024, 'x'));
            s->disconnectFromHost();
            return;
        case Modo::Responder:
            // The reason phrase is always "X"; Content-Length is the body size, so a 404 with body
            // "no" announces 2.
            s->write(QStringLiteral("HTTP/1.1 %1 X\r\nContent-Type: text/plain\r\nContent-Length: %2\r\n"
                                    "Connection: close\r\n\r\n")
                         .arg(guion.estado)
                         .arg(guion.cuerpo.size())
                         .toLatin1() +
                     guion.cuerpo);
            s->disconnectFromHost();
            return;
        }
    }

    QTcpServer servidor_;
};

// A server on 127.0.0.1 that answers every request with a status line and
// then headers without end, every `pausaMs` (0: as fast as the connection
// takes them).  It runs in a thread of its own, so that it goes on sending
// while the program waits, and stops by itself after `topeMs`.
class ServidorCabecerasSinFin {
public:
    ServidorCabecerasSinFin(int pausaMs, int topeMs)
    {
        // ancla_ is created in the calling thread and moved before the thread starts, so that the
        // server, the sockets and the timers made as its children belong to hilo_.
        ancla_->moveToThread(&hilo_);
        hilo_.start();
        // The blocking call returns only after Escuchar has run in the worker thread, so puerto_
        // is already set when Direccion is first read.
        QMetaObject::invokeMethod(
            ancla_, [this, pausaMs, topeMs] { Escuchar(pausaMs, topeMs); }, Qt::BlockingQueuedConnection);
    }
    ~ServidorCabecerasSinFin()
    {
        // The anchor's deletion is queued to its own thread before that thread is stopped and
        // joined, so no lambda of the server still runs once the members are gone.
        ancla_->deleteLater();
        hilo_.quit();
        hilo_.wait();
    }
    QString Direccion() const { return QStringLiteral("http://127.0.0.1:%1/act/").arg(puerto_); }
    // True once the server reached its own stop while a client still listened.
    bool ParoPorSuCuenta() const { return paro_; }
    qint64 Enviado() const { return enviado_; }

private:
    // Runs in the worker thread. Each connection gets a status line and one header, then a timer
    // adds header lines but never the blank line that would end them. With pausaMs 0 the timer
    // fires on every pass of the loop and fills the send buffer. Once topeMs have passed since
    // that connection arrived, paro_ is set and the connection is aborted.
    void Escuchar(int pausaMs, int topeMs)
    {
        auto *servidor = new QTcpServer(ancla_);
        servidor->listen(QHostAddress::LocalHost, 0);
        puerto_ = servidor->serverPort();
        QObject::connect(servidor, &QTcpServer::newConnection, ancla_, [this, servidor, pausaMs, topeMs] {
            while (QTcpSocket *s = servidor->nextPendingConnection()) {
                s->setParent(ancla_);
                // The request is read and discarded so that incoming bytes do not pile up on the
                // socket.
                QObject::connect(s, &QTcpSocket::readyRead, s, [s] { s->readAll(); });
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n");
                auto *relleno = new QTimer(s);
                auto reloj = std::make_shared<QElapsedTimer>();
                reloj->start();
                auto linea = std::make_shared<qint64>(0);
                QObject::connect(relleno, &QTimer::timeout, s, [this, s, relleno, reloj, linea, pausaMs, topeMs] {
                    // The client went away first: the timer stops and paro_ keeps its value, which
                    // is the outcome the test wants.
                    if (s->state() != QAbstractSocket::ConnectedState) {
                        relleno->stop();
                        return;
                    }
                    if (reloj->hasExpired(topeMs)) {
                        paro_ = true;
                        relleno->stop();
                        s->abort();
                        return;
                    }
                    do {
                        // Numbered lines never repeat a name; the first is "X-Relleno-0:
                        // abcdefghijklmnop\r\n", 31 bytes.
                        const QByteArray l = "X-Relleno-" + QByteArray::number((*linea)++) + ": abcdefghijklmnop\r\n";
                        s->write(l);
                        enviado_ += l.size();
                    } while (pausaMs == 0 && s->bytesToWrite() < 64 * 1024);
                });
                relleno->start(pausaMs);
            }
        });
    }

    QThread hilo_;
    // It has no parent; the destructor's deleteLater releases it together with all of its
    // children.
    QObject *ancla_ = new QObject;
    // Atomic because the worker thread writes these fields while the test thread reads them.
    std::atomic<quint16> puerto_ = 0;
    std::atomic<bool> paro_ = false;
    std::atomic<qint64> enviado_ = 0;
};

// Builds a description file in the [informacion] format the check reads, with CRLF line ends;
// FicheroVersion("1.37.1") matches the running version that SetUp installs.
QByteArray FicheroVersion(const char *version, const char *direccion = "https://descargas.example.org/DTavrin.exe")
{
    return QByteArray("[informacion]\r\ncurrentversion=") + version + "\r\ndownloadurl=" + direccion +
           "\r\ndescripcion=Nueva version\r\n";
}

// What a modal window of the check showed before it was answered.
struct VentanaVista {
    QString nombre;
    QString titulo;
    QString superior;
    QString inferior;
    // Whether CmdActualizar was enabled; it stays false for a window that has no such button.
    bool descargaActiva = false;
};

// Answers the modal windows of the check as they open: records them, runs
// an optional action on them and presses "Continuar".
class Respondedor {
public:
    // A 5 ms timer of the calling thread keeps firing inside the modal loops the check opens, so
    // the object must be created before the call that shows the windows and must live until that
    // call returns.
    explicit Respondedor(std::function<void(QWidget *)> accion = {}) : accion_(std::move(accion))
    {
        temporizador_.setInterval(5);
        QObject::connect(&temporizador_, &QTimer::timeout, [this] { Mirar(); });
        temporizador_.start();
    }

    std::vector<VentanaVista> vistas;

private:
    void Mirar()
    {
        // Only the check's two windows, recognised by object name, are handled; any other modal
        // window is left alone.
        QWidget *w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible() ||
            (w->objectName() != QLatin1String("FrmVersionCheck") &&
             w->objectName() != QLatin1String("FrmSinConexion")))
            return;
        VentanaVista v;
        v.nombre = w->objectName();
        v.titulo = w->windowTitle();
        if (auto *l = w->findChild<QLabel *>(QStringLiteral("lblSuperior")))
            v.superior = l->text();
        if (auto *l = w->findChild<QLabel *>(QStringLiteral("lblInferior")))
            v.inferior = l->text();
        if (auto *b = w->findChild<QPushButton *>(QStringLiteral("CmdActualizar")))
            v.descargaActiva = b->isEnabled();
        vistas.push_back(v);
        // The action runs before Continuar is pressed, so it sees the window still open, for
        // example to tick a box on it.
        if (accion_)
            accion_(w);
        w->findChild<QPushButton *>(QStringLiteral("CmdContinuar"))->click();
    }

    std::function<void(QWidget *)> accion_;
    QTimer temporizador_;
};

class ActualizacionTest : public ::testing::Test {
protected:
    // Each test works on copies of the two databases in its own temporary folder, so the writes
    // that the windows make never reach the source tables.
    void SetUp() override
    {
        comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
        const fs::path tablas = carpeta_.ruta() / "Tablas";
        fs::create_directories(tablas);
        for (const char *f : {"DTavrinLec.mdb", "DTavrinMod.mdb"})
            fs::copy_file(fs::path(DTAVRIN_CARPETA_TABLAS) / f, tablas / f);
        gEstado().RutaTablas = Q((tablas / "").string());
        gEstado().RutaBDLec = Q((tablas / "DTavrinLec.mdb").string());
        gEstado().RutaBDMod = Q((tablas / "DTavrinMod.mdb").string());

        auto &a = ActualizacionOnline::ajustes();
        // No initial wait, and the generous transfer limit that only a test aiming at the clock
        // replaces with the short one.
        a.esperaInicialMs = 0;
        a.limiteTransferenciaMs = LimiteHolgadoMs;
        a.carpeta = Q(carpeta_.ruta().string());

        cActOnline &act = gActOnline();
        // The shared update state outlives every test, so it is reset to defaults before the
        // running version 1.37.1 and the enabled setting are set.
        act = cActOnline{};
        act.ProgVer1 = QStringLiteral("1");
        act.ProgVer2 = QStringLiteral("37");
        act.ProgVer3 = QStringLiteral("1");
        act.ActFile = QStringLiteral("/opt/DTavrin/DTavrin");
        act.ActOnline = 1;
        // Stores the local server's address, so every check in these tests asks ServidorPrueba
        // unless a test points it elsewhere.
        FijarURL(servidor_.Direccion());
        // Offset 0 selects the Spanish texts, the offset for which the request carries idioma=c.
        FijarDesplazamientoIdioma(0);
        gMDITavrin().LeerIdioma();

        abiertos_.clear();
        // The browser opener and the program's exit are replaced: opened addresses are recorded
        // and navegadorDisponible_ decides whether the opening succeeds, and an exit only
        // increments a counter.
        FrmVersionCheck::AbridorNavegador() = [this](const QUrl &u) {
            abiertos_.append(u.toString());
            return navegadorDisponible_;
        };
        FrmVersionCheck::TerminarPrograma() = [this] { ++terminaciones_; };
    }

    // The update service's address, as the lookup database holds it.
    void FijarURL(const QString &url)
    {
        // The address is written into the copied lookup database and read back through
        // ObtenerURLAct, the same way the program gets it.
        EjecutarSql(gEstado().RutaBDLec, "UPDATE TGeneral SET URLAct = '" + url.toStdString() + "'");
        gActOnline().ObtenerURLAct();
    }

    // ASSERT_EQ inside a void function only returns from it; a failed statement reports SQLite's
    // own message.
    static void EjecutarSql(const QString &bd, const std::string &sql)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(bd.toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Reads into a fresh object so that the result shows what is stored, not what the shared
    // object holds.
    static int ActOnlineGuardado()
    {
        cActOnline leido;
        leido.LeerActOnline();
        return leido.ActOnline;
    }

    // Reads the stored language code the same way, through a fresh object.
    static QString IdiomaGuardado()
    {
        cMDITavrin leido;
        leido.LeerIdioma();
        return leido.IDI();
    }

    void EscribirVersionIni(const QByteArray &contenido)
    {
        // Writes straight to the place where the check keeps its downloaded file, so
        // LeerVersionIni can be tested without a server.
        escribirBytes(ActualizacionOnline::RutaVersionIni().toStdString(), contenido.toStdString());
    }

    CarpetaTemporal carpeta_;
    ServidorPrueba servidor_;
    // Records the messages the code gives; the tests read them through mensajes.
    GrabadorMensajes mensajes_;
    QStringList abiertos_;
    bool navegadorDisponible_ = true;
    int terminaciones_ = 0;
};

// A title in both languages, for example Ambos(823) = Texto(823) + " / " + Texto(10823), 10000
// being the Basque offset.
QString Ambos(int n)
{
    return TablaTextos::Texto(n) + QStringLiteral(" / ") + TablaTextos::Texto(n + 10000);
}

} // namespace

// Covers the reader's rules: section and key names ignore case and surrounding blanks, a value is
// trimmed, the first key of a section wins, a missing key, section or file gives a single space,
// only the first section of a name is read, a value is cut to 1023 characters, and the file is
// UTF-8.
TEST(LectorIniTest, ReadsAsTheClassicProfileReader)
{
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.archivo("prueba.ini");
    escribirBytes(ruta, "; comentario\r\n"
                        "[Otra]\r\nclave=de otra seccion\r\n"
                        "  [ INFORMACION ]  \r\n"
                        "  Clave  =   valor con blancos \t \r\n"
                        "clave=segunda\r\n"
                        "vacia=\r\n"
                        "sinigual\r\n"
                        "larga=" + std::string(1500, 'a') + "\r\n"
                        "utf=Información\r\n"
                        "[informacion]\r\nsolo=en la repetida\r\n");
    struct Caso {
        const char *seccion;
        const char *clave;
        QString esperado;
    };
    const Caso casos[] = {
        {"informacion", "clave", QStringLiteral("valor con blancos")},
        {"Informacion", "CLAVE", QStringLiteral("valor con blancos")},
        {"otra", "clave", QStringLiteral("de otra seccion")},
        {"informacion", "vacia", QString()},
        {"informacion", "sinigual", QStringLiteral(" ")},
        {"informacion", "falta", QStringLiteral(" ")},
        {"nohay", "clave", QStringLiteral(" ")},
        {"informacion", "solo", QStringLiteral(" ")},
        {"informacion", "larga", QString(1023, u'a')},
        {"informacion", "utf", QStringLiteral("Información")},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ActualizacionOnline::LeerIni(QString::fromLatin1(c.seccion), QString::fromLatin1(c.clave), Q(ruta)),
                  c.esperado)
            << c.seccion << "/" << c.clave;
    EXPECT_EQ(ActualizacionOnline::LeerIni(QStringLiteral("informacion"), QStringLiteral("clave"),
                                           Q(carpeta.archivo("noexiste.ini"))),
              QStringLiteral(" "));

    // A byte that is not valid UTF-8 makes the file be read in the Western 8-bit code page
    // instead.
    escribirBytes(ruta, "[informacion]\ndescripcion=Versi\xf3n nueva\n");
    EXPECT_EQ(ActualizacionOnline::LeerIni(QStringLiteral("informacion"), QStringLiteral("descripcion"), Q(ruta)),
              QStringLiteral("Versión nueva"))
        << "a file in the Western 8-bit code page";
}

// The version is compared as three text parts: leading zeros and an older version both count as
// different (ComVer 1), and a fourth part is ignored. Fewer than three parts, no version or no
// [informacion] section give result 4 and the offered version "..".
TEST_F(ActualizacionTest, DescriptionFileIsComparedPartByPartAsText)
{
    struct Caso {
        const char *nombre;
        QByteArray contenido;
        int resultado;
        int comVer;
        QString disponible;
        QString direccion;
    };
    const Caso casos[] = {
        {"newer with blanks", "[informacion]\ncurrentversion=  1.37.2  \ndownloadurl= http://e.org/d \ndescripcion= Nueva \n",
         0, 1, QStringLiteral("1.37.2"), QStringLiteral("http://e.org/d")},
        {"same, extra parts ignored", "[INFORMACION]\nCurrentVersion=1.37.1.9\n", 0, 0, QStringLiteral("1.37.1"),
         QString()},
        {"leading zero differs", "[informacion]\ncurrentversion=01.37.1\n", 0, 1, QStringLiteral("01.37.1"), QString()},
        {"older differs", "[informacion]\ncurrentversion=1.36.9\n", 0, 1, QStringLiteral("1.36.9"), QString()},
        {"two parts", "[informacion]\ncurrentversion=1.38\n", 4, 0, QStringLiteral(".."), QString()},
        {"no version", "[informacion]\ndownloadurl=http://e.org/d\n", 4, 0, QStringLiteral(".."), QString()},
        {"other section", "[otra]\ncurrentversion=1.37.2\n", 4, 0, QStringLiteral(".."), QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        gActOnline().ComVer = 1; // set afresh by every reading
        EscribirVersionIni(c.contenido);
        EXPECT_EQ(ActualizacionOnline::LeerVersionIni(), c.resultado);
        EXPECT_EQ(gActOnline().ComVer, c.comVer);
        EXPECT_EQ(gActOnline().VersionOfrecida(), c.disponible);
        EXPECT_EQ(gActOnline().ActDownloadURL, c.direccion);
    }
    fs::remove(ActualizacionOnline::RutaVersionIni().toStdString());
    EXPECT_EQ(ActualizacionOnline::LeerVersionIni(), 4) << "no file";
}

// The query carries the program name and the language letter, c for offset 0 and e for 10000, and
// the body is saved byte for byte.
TEST_F(ActualizacionTest, RequestNamesTheProgramAndTheLanguage)
{
    servidor_.guion.cuerpo = FicheroVersion("1.37.1");
    for (int desplazamiento : {0, 10000}) {
        FijarDesplazamientoIdioma(desplazamiento);
        EXPECT_EQ(ActualizacionOnline::DescargarVersionIni(), ActualizacionOnline::Descargado);
    }
    EXPECT_EQ(servidor_.lineasPeticion,
              QStringList({QStringLiteral("GET /act/?Programa=DTAVRIN&idioma=c HTTP/1.1"),
                           QStringLiteral("GET /act/?Programa=DTAVRIN&idioma=e HTTP/1.1")}));
    EXPECT_EQ(Q(leerBytes(ActualizacionOnline::RutaVersionIni().toStdString())), Q(FicheroVersion("1.37.1").toStdString()));
}

// SitAct 3 follows a usable file, 4 an unusable one (two parts, empty, a web page, too large) and
// 1 no answer or an HTTP error. The same version shows nothing when started at launch, but from
// the preferences it shows the version window with the download disabled.
TEST_F(ActualizacionTest, EachAnswerOfTheServiceGivesItsWindow)
{
    using Modo = ServidorPrueba::Modo;
    struct Caso {
        const char *nombre;
        ServidorPrueba::Guion guion;
        bool desdePreferencias;
        std::optional<QString> ventana; // none: nothing shown
        int titulo;                     // no-connection window only
        int mensaje;
        bool descargaActiva;
        int sitAct;
    };
    const QString version = QStringLiteral("FrmVersionCheck");
    const QString sinConexion = QStringLiteral("FrmSinConexion");
    const Caso casos[] = {
        {"newer version at start", {Modo::Responder, 200, FicheroVersion(" 1.37.2 ")}, false, version, 0, 0, true, 3},
        {"same version at start", {Modo::Responder, 200, FicheroVersion("1.37.1")}, false, std::nullopt, 0, 0, false, 3},
        {"same version from preferences", {Modo::Responder, 200, FicheroVersion("1.37.1")}, true, version, 0, 0, false, 3},
        {"version of two parts", {Modo::Responder, 200, FicheroVersion("1.38")}, false, sinConexion, 824, 822, false, 4},
        {"empty body", {Modo::Responder, 200, ""}, false, sinConexion, 824, 822, false, 4},
        {"web page instead of the file", {Modo::Responder, 200, "<html><body>Bienvenido</body></html>"}, true,
         sinConexion, 824, 822, false, 4},
        {"ten megabytes", {Modo::Interminable, 200, {}}, false, sinConexion, 824, 822, false, 4},
        {"not found", {Modo::Responder, 404, "no"}, false, sinConexion, 823, 820, false, 1},
        {"server that never answers", {Modo::Callar, 200, {}}, false, sinConexion, 823, 820, false, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        servidor_.guion = c.guion;
        // Only the server that never answers ends the check by the clock.
        ActualizacionOnline::ajustes().limiteTransferenciaMs =
            c.guion.modo == Modo::Callar ? LimiteCortoMs : LimiteHolgadoMs;
        gActOnline().SitAct = 0;
        std::unique_ptr<frmPreferencias> preferencias;
        // From preferences, the check receives the open preferences window, which is what makes it
        // show the same-version window.
        if (c.desdePreferencias) {
            preferencias = std::make_unique<frmPreferencias>();
            preferencias->setModal(false);
            preferencias->show();
        }
        Respondedor respondedor;
        ActualizacionOnline::ComprobarActualizacion(preferencias.get());
        EXPECT_EQ(gActOnline().SitAct, c.sitAct);
        const fs::path ini = ActualizacionOnline::RutaVersionIni().toStdString();
        // Whatever answer came, a saved file never exceeds TamanoMaximo, not even after the ten
        // megabytes.
        if (fs::exists(ini)) {
            EXPECT_LE(static_cast<qint64>(fs::file_size(ini)), ActualizacionOnline::TamanoMaximo);
        }
        if (!c.ventana) {
            EXPECT_TRUE(respondedor.vistas.empty());
            continue;
        }
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        const VentanaVista &v = respondedor.vistas[0];
        EXPECT_EQ(v.nombre, *c.ventana);
        if (v.nombre == sinConexion) {
            EXPECT_EQ(v.titulo, Ambos(c.titulo));
            EXPECT_EQ(v.superior, TablaTextos::Texto(c.mensaje));
            EXPECT_EQ(v.inferior, TablaTextos::Texto(c.mensaje + 10000));
        } else {
            EXPECT_EQ(v.descargaActiva, c.descargaActiva);
        }
    }
}

TEST_F(ActualizacionTest, ClosedPortGivesTheNoConnectionWindow)
{
    // The port comes from a server that closes again at once, so the connection is refused, which
    // gives SitAct 1 and the no-connection texts 823 and 820.
    quint16 puerto = 0;
    {
        QTcpServer cerrado;
        ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost, 0));
        puerto = cerrado.serverPort();
    }
    FijarURL(QStringLiteral("http://127.0.0.1:%1/act/").arg(puerto));
    Respondedor respondedor;
    ActualizacionOnline::ComprobarActualizacion();
    EXPECT_EQ(gActOnline().SitAct, 1);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(respondedor.vistas[0].titulo, Ambos(823));
    EXPECT_EQ(respondedor.vistas[0].superior, TablaTextos::Texto(820));
}

TEST_F(ActualizacionTest, HeadersWithoutEndEndTheCheckWithinItsLimit)
{
    // A flood ends the check by the size of the headers, a trickle by the
    // clock.  The server stops by itself long after the trickle's time
    // limit, however late a loaded machine lets the check see its clock,
    // and long before the flood's: a check that is still waiting when it
    // stops did not keep to its limit.
    struct Caso {
        const char *nombre;
        int pausaMs;
        int limiteMs;
    };
    const Caso casos[] = {{"flood", 0, LimiteHolgadoMs}, {"trickle", 20, LimiteCortoMs}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ActualizacionOnline::ajustes().limiteTransferenciaMs = c.limiteMs;
        // topeMs is 30000, half of the generous limit: a flood stops at the header size limit and
        // a trickle at the 1000 ms clock, both long before the server stops.
        ServidorCabecerasSinFin servidor(c.pausaMs, LimiteHolgadoMs / 2);
        FijarURL(servidor.Direccion());
        gActOnline().SitAct = 0;
        Respondedor respondedor;
        ActualizacionOnline::ComprobarActualizacion();
        // If the server stopped on its own, the check only ended because the connection did, not
        // by its own limit.
        EXPECT_FALSE(servidor.ParoPorSuCuenta()) << "the check waited until the server stopped";
        EXPECT_GT(servidor.Enviado(), 0);
        EXPECT_EQ(gActOnline().SitAct, cActOnline::SinConexion);
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        EXPECT_EQ(respondedor.vistas[0].nombre, QStringLiteral("FrmSinConexion"));
        EXPECT_EQ(respondedor.vistas[0].superior, TablaTextos::Texto(820));
    }
}

// The first check offers the download of 1.37.2; once the service offers 1.37.1 again, the check
// from the preferences shows the window with the download disabled and ComVer 0.
TEST_F(ActualizacionTest, LaterCheckOfTheSameVersionNoLongerOffersTheDownload)
{
    servidor_.guion.cuerpo = FicheroVersion("1.37.2");
    {
        Respondedor respondedor;
        ActualizacionOnline::ComprobarActualizacion();
        ASSERT_EQ(respondedor.vistas.size(), 1u);
        EXPECT_TRUE(respondedor.vistas[0].descargaActiva);
    }
    servidor_.guion.cuerpo = FicheroVersion("1.37.1");
    frmPreferencias preferencias;
    preferencias.setModal(false);
    preferencias.show();
    Respondedor respondedor;
    ActualizacionOnline::ComprobarActualizacion(&preferencias);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_FALSE(respondedor.vistas[0].descargaActiva);
    EXPECT_EQ(gActOnline().ComVer, 0);
}

// Only http and https addresses reach the opener, the scheme regardless of case and blanks
// trimmed. The address is always displayed, Actualizar always hides the window, and no rejected
// address gives a message.
TEST_F(ActualizacionTest, OnlyWebAddressesReachTheBrowser)
{
    struct Caso {
        const char *direccion;
        bool abre;
    };
    const Caso casos[] = {
        {"https://descargas.example.org/DTavrin.exe", true},
        {"  HTTP://descargas.example.org/d?v=1&x=2  ", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://descargas.example.org/d", false},
        {"descargas/DTavrin.exe", false},
        {"", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.direccion);
        abiertos_.clear();
        gActOnline().ComVer = 1;
        gActOnline().ActDownloadURL = QString::fromLatin1(c.direccion);
        FrmVersionCheck ventana;
        ventana.setModal(false);
        ventana.show();
        EXPECT_EQ(ventana.findChild<QLineEdit *>(QStringLiteral("TxtUrl"))->text(), gActOnline().ActDownloadURL)
            << "shown in any case";
        ventana.findChild<QPushButton *>(QStringLiteral("CmdActualizar"))->click();
        EXPECT_FALSE(ventana.isVisible());
        EXPECT_EQ(abiertos_.size(), c.abre ? 1 : 0);

        // A click on the address opens it and ends the program; an address
        // that is not opened ends nothing.
        FrmVersionCheck otra;
        otra.setModal(false);
        otra.show();
        terminaciones_ = 0;
        // The click on the address field opens the address a second time, so a web address leaves
        // two opened addresses and one exit.
        QTest::mouseClick(otra.findChild<QLineEdit *>(QStringLiteral("TxtUrl")), Qt::LeftButton);
        EXPECT_EQ(abiertos_.size(), c.abre ? 2 : 0);
        EXPECT_EQ(terminaciones_, c.abre ? 1 : 0);
    }
    EXPECT_TRUE(mensajes_.mensajes.empty());
}

// When the opener fails, LanzarExplorador returns false and gives one exclamation message, title
// 826, that ends with the address to open by hand.
TEST_F(ActualizacionTest, NoBrowserIsReportedWithTheAddressToOpen)
{
    navegadorDisponible_ = false;
    EXPECT_FALSE(FrmVersionCheck::LanzarExplorador(nullptr, QStringLiteral("https://descargas.example.org/d")));
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].texto,
              QStringLiteral("No se ha podido abrir el navegador. Abra usted esta dirección en su navegador:\n"
                             "https://descargas.example.org/d"));
    EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 826);
    EXPECT_EQ(mensajes_.mensajes[0].icono, IconoMensaje::Exclamacion);
}

TEST_F(ActualizacionTest, NoConnectionBoxStoresEveryChangeThatOnLoadIncluded)
{
    // SitAct 1 stands for the no-connection case the window is opened for.
    gActOnline().SitAct = 1;
    // The setting is 0 in the run but 1 in the store: ticking the box on load
    // stores it.
    gActOnline().ActOnline = 1;
    gActOnline().GuardarActOnline();
    gActOnline().ActOnline = 0;
    {
        FrmSinConexion ventana;
        auto *caja = ventana.findChild<QCheckBox *>(QStringLiteral("ChkNoPreg"));
        // The box is ticked when the run's setting is 0, and loading the window has already stored
        // that 0; each click then stores the opposite value.
        EXPECT_TRUE(caja->isChecked());
        EXPECT_EQ(ActOnlineGuardado(), 0);
        caja->click();
        EXPECT_EQ(ActOnlineGuardado(), 1);
        caja->click();
        EXPECT_EQ(ActOnlineGuardado(), 0);
    }
    // With the setting 1 the box stays unticked and nothing is written.
    gActOnline().ActOnline = -1;
    gActOnline().GuardarActOnline();
    gActOnline().ActOnline = 1;
    FrmSinConexion ventana;
    EXPECT_FALSE(ventana.findChild<QCheckBox *>(QStringLiteral("ChkNoPreg"))->isChecked());
    EXPECT_EQ(ActOnlineGuardado(), -1);
}

TEST_F(ActualizacionTest, FirstRunLanguageWindowStoresSettingAndLanguage)
{
    // The copied database starts with -1, the setting of a first run.
    gActOnline().LeerActOnline();
    ASSERT_EQ(gActOnline().ActOnline, -1) << "the seed row";
    {
        FrmIdioma ventana;
        ventana.setModal(false);
        ventana.show();
        EXPECT_TRUE(ventana.findChild<QCheckBox *>(QStringLiteral("chkActOnline"))->isChecked());
        // With -1 the window ticks the box and stores 1 at construction; choosing Euskera accepts
        // the window and stores "E" and the offset 10000.
        EXPECT_EQ(ActOnlineGuardado(), 1) << "stored before any language is chosen";
        ventana.findChild<QCheckBox *>(QStringLiteral("chkActOnline"))->click();
        EXPECT_EQ(ActOnlineGuardado(), 0);
        ventana.findChild<QPushButton *>(QStringLiteral("cmdeuskera"))->click();
        EXPECT_EQ(ventana.result(), QDialog::Accepted);
        EXPECT_EQ(IdiomaGuardado(), QStringLiteral("E"));
        EXPECT_EQ(DesplazamientoIdioma(), 10000);
    }
    // A setting of 0 leaves the box unticked and stores nothing.
    EjecutarSql(gEstado().RutaBDMod, "UPDATE TGENERAL SET ActOnline = 5");
    gActOnline().ActOnline = 0;
    FrmIdioma ventana;
    EXPECT_FALSE(ventana.findChild<QCheckBox *>(QStringLiteral("chkActOnline"))->isChecked());
    EXPECT_EQ(ActOnlineGuardado(), 5);
    ventana.findChild<QPushButton *>(QStringLiteral("cmdcastellano"))->click();
    EXPECT_EQ(IdiomaGuardado(), QStringLiteral("C"));
    EXPECT_EQ(DesplazamientoIdioma(), 0);
}

TEST_F(ActualizacionTest, PreferencesStoreOnAcceptOnly)
{
    // An unknown stored code: Spanish texts, but Basque selected.
    EjecutarSql(gEstado().RutaBDMod, "UPDATE TGENERAL SET Idioma = 'X', ActOnline = 1");
    // With the unknown code 'X' the texts stay Spanish (title 814) while Euskera is the selected
    // option.
    gMDITavrin().LeerIdioma();
    {
        frmPreferencias ventana;
        EXPECT_EQ(ventana.windowTitle(), TablaTextos::Texto(814));
        EXPECT_TRUE(ventana.findChild<QRadioButton *>(QStringLiteral("optEusk"))->isChecked());
        EXPECT_TRUE(ventana.findChild<QCheckBox *>(QStringLiteral("chkActOnline"))->isChecked());
        ventana.findChild<QCheckBox *>(QStringLiteral("chkActOnline"))->click();
        // Cancel writes neither setting: the stored values stay 1 and "X".
        ventana.findChild<QPushButton *>(QStringLiteral("cmdCancelar"))->click();
        EXPECT_EQ(ActOnlineGuardado(), 1);
        EXPECT_EQ(IdiomaGuardado(), QStringLiteral("X"));
    }
    frmPreferencias ventana;
    ventana.findChild<QCheckBox *>(QStringLiteral("chkActOnline"))->click();
    // Accept stores the unticked box as 0 and the selected Basque as "E", so a new window shows
    // texts 10814 and 10817.
    ventana.findChild<QPushButton *>(QStringLiteral("cmdAceptar"))->click();
    EXPECT_EQ(ActOnlineGuardado(), 0);
    EXPECT_EQ(IdiomaGuardado(), QStringLiteral("E"));
    EXPECT_EQ(DesplazamientoIdioma(), 10000);
    frmPreferencias enEuskera;
    EXPECT_EQ(enEuskera.windowTitle(), TablaTextos::Texto(10814));
    EXPECT_EQ(enEuskera.findChild<QLabel *>(QStringLiteral("lblActAhora"))->text(), TablaTextos::Texto(10817));
}

TEST_F(ActualizacionTest, CheckFromPreferencesShowsTheStoredSettingAfterwards)
{
    // A 404 gives the no-connection window, where the action below ticks "No volver a consultar"
    // and thereby stores 0.
    servidor_.guion = {ServidorPrueba::Modo::Responder, 404, "no"};
    frmPreferencias ventana;
    ventana.setModal(false);
    ventana.show();
    auto *caja = ventana.findChild<QCheckBox *>(QStringLiteral("chkActOnline"));
    ASSERT_TRUE(caja->isChecked());
    ventana.findChild<QRadioButton *>(QStringLiteral("optEusk"))->click(); // not accepted
    // The user ticks "No volver a consultar" on the no-connection window.
    Respondedor respondedor([](QWidget *w) { w->findChild<QCheckBox *>(QStringLiteral("ChkNoPreg"))->click(); });
    // Clicking the label starts the check from this window. Afterwards the box shows the stored 0,
    // the unaccepted Euskera choice is back to Castellano, and no override cursor remains.
    QTest::mouseClick(ventana.findChild<QLabel *>(QStringLiteral("lblActAhora")), Qt::LeftButton);
    ASSERT_EQ(respondedor.vistas.size(), 1u);
    EXPECT_EQ(ActOnlineGuardado(), 0);
    EXPECT_FALSE(caja->isChecked());
    EXPECT_TRUE(ventana.findChild<QRadioButton *>(QStringLiteral("optCast"))->isChecked());
    EXPECT_EQ(ventana.Idioma(), QStringLiteral("C"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ActualizacionTest, AboutWindowSpeaksTheInterfaceLanguage)
{
    gEstado().VersionPrograma = QStringLiteral("1.37.1");
    struct Caso {
        int desplazamiento;
        QString version;
        QString titulo;
        QString aceptar;
    };
    // Version, title and button texts for offsets 0 and 10000; the window title is text 701 plus
    // the offset.
    const Caso casos[] = {
        {0, QStringLiteral("Versión 1.37.1"), QStringLiteral("Declaración Tavrin."), QStringLiteral("&Aceptar")},
        {10000, QStringLiteral("1.37.1 bertsioa"), QStringLiteral("Tavrinu Aitorpena."), QStringLiteral("&Ados")},
    };
    for (const auto &c : casos) {
        FijarDesplazamientoIdioma(c.desplazamiento);
        frmAbout ventana;
        EXPECT_EQ(ventana.windowTitle(), TablaTextos::Texto(701 + c.desplazamiento));
        EXPECT_EQ(ventana.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), c.version);
        EXPECT_EQ(ventana.findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), c.titulo);
        EXPECT_EQ(ventana.findChild<QPushButton *>(QStringLiteral("cmdOK"))->text(), c.aceptar);
    }
}

// For each setting 0, -1 and 1, only 1 makes the splash send a request and show the version
// window, with the download enabled.
TEST_F(ActualizacionTest, SplashChecksOnlyWhenAskedAtStart)
{
    frmInicio::MilisegundosEspera() = 0;
    servidor_.guion.cuerpo = FicheroVersion("1.37.2");
    for (int ajuste : {0, -1, 1}) {
        SCOPED_TRACE(ajuste);
        gActOnline().ActOnline = static_cast<int16_t>(ajuste);
        servidor_.lineasPeticion.clear();
        Respondedor respondedor;
        frmInicio inicio;
        inicio.Ejecutar();
        inicio.close();
        EXPECT_EQ(servidor_.lineasPeticion.size(), ajuste == 1 ? 1 : 0);
        ASSERT_EQ(respondedor.vistas.size(), ajuste == 1 ? 1u : 0u);
        if (ajuste == 1) {
            EXPECT_TRUE(respondedor.vistas[0].descargaActiva);
        }
    }
}

// Every window shown while the splash is up, the check's own and the
// messages it gives, comes up over the splash: none is
// left in a lower layer than the splash, where the window manager keeps it
// out of sight and out of reach.
TEST_F(ActualizacionTest, WindowsShownDuringTheSplashComeUpOverIt)
{
    frmInicio::MilisegundosEspera() = 0;
    gActOnline().ActOnline = 1;
    navegadorDisponible_ = false;   // Descargar then says so in a message
    // Real message boxes are installed so that Descargar's failure message appears as a
    // QMessageBox; the recorder is put back at the end.
    ServicioMensajesQt cajas;
    ServicioMensajes::instalar(&cajas);
    struct Caso {
        const char *nombre;
        ServidorPrueba::Guion guion;
        QStringList ventanas;
    };
    const Caso casos[] = {
        {"newer version", {ServidorPrueba::Modo::Responder, 200, FicheroVersion("1.37.2")},
         {"FrmVersionCheck", "QMessageBox"}},
        {"no connection", {ServidorPrueba::Modo::Responder, 404, "no"}, {"FrmSinConexion"}},
    };
    // A window counts as on top when its native window carries the stays-on-top flag.
    const auto encima = [](const QWidget *w) {
        return w->windowHandle() != nullptr && w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        servidor_.guion = c.guion;
        frmInicio inicio;
        QStringList vistas;
        // Two watchers: a timer does not fire again while its own handler
        // waits in the window it opened.
        QTimer mirar, mirarDentro;
        // The "vista" property marks a window once handled, so the second watcher never handles it
        // again. A message box is closed with its first button, the version window with Actualizar
        // (whose failed opening gives the message), and any other with Continuar.
        const std::function<void()> atender = [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (w == nullptr || !w->isVisible() || w->property("vista").toBool())
                return;
            w->setProperty("vista", true);
            vistas << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                 : w->objectName());
            EXPECT_TRUE(inicio.isVisible());
            // Passes when the window is on top, or when the splash itself is not on top.
            EXPECT_TRUE(encima(w) || !encima(&inicio)) << vistas.back().toStdString();
            if (auto *caja = qobject_cast<QMessageBox *>(w))
                caja->buttons().front()->click();
            else if (auto *descargar = w->findChild<QPushButton *>(QStringLiteral("CmdActualizar")))
                descargar->click();
            else
                w->findChild<QPushButton *>(QStringLiteral("CmdContinuar"))->click();
        };
        for (QTimer *t : {&mirar, &mirarDentro}) {
            QObject::connect(t, &QTimer::timeout, atender);
            t->start(5);
        }
        inicio.Ejecutar();
        inicio.close();
        EXPECT_EQ(vistas, c.ventanas);
    }
    // The recorder the other tests read is installed again.
    ServicioMensajes::instalar(&mensajes_);
}
