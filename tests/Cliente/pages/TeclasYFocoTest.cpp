// What every page and window shares with the user's keyboard: a command
// button with the focus runs on Enter, and a box that a check sends the
// focus back to has its whole text selected, so that typing replaces it.
#include "PaginaPrueba.h"

#include "CajaFecha.h"
#include "ServicioMensajesQt.h"
#include "cDatosGenerales.h"
#include "cParticipes.h"

#include <QMessageBox>
#include <QTimer>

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
};

} // namespace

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
