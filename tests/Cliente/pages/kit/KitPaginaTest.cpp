// The page toolkit: controls made from a table into typed members, guarded
// commands, checks that report what failed, and how a section page is left.
#include "CajaNum.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "ComandosPagina.h"
#include "ControlesPagina.h"
#include "Error.h"
#include "GrabadorMensajes.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "ProgramaPrueba.h"
#include "RegistroPaginas.h"
#include "SalidaSeccion.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

namespace {

// A page whose typed members the table below fills, plus a call counter and a switch that make its
// one command either succeed or throw.
class PaginaEjemplo : public QWidget {
public:
    QFrame *fraDatos = nullptr;
    CajaTexto *txtNombre = nullptr;
    CajaNum *numImporte = nullptr;
    QLabel *lblNombre = nullptr;
    QLabel *lblTitulo = nullptr;
    std::array<CasillaFoco *, 2> chkOpcion{};
    QPushButton *cmdAceptar = nullptr;

    int aceptados = 0;
    // When set, Aceptar throws after counting, so a test can see that the command ran and then
    // failed.
    bool fallar = false;

    // Counts before the throw, so a failed call is still recorded as run; the error carries number
    // 3021.
    void Aceptar()
    {
        ++aceptados;
        if (fallar)
            throw comun::Error(3021, "Prueba", "No hay registro");
    }
};

using Esta = PaginaEjemplo;
// Each row gives the member to fill, its container's object name, its place in twips as left, top,
// width and height, a typed-length limit and options. Rows naming fraDatos come after the row that
// creates it. At 15 twips a pixel, the frame row {300, 150, 4500, 1500} becomes QRect(20, 10, 300,
// 100). lblNombre starts 0 wide and is sized from its text later.
const kit::Control<Esta> Controles[] = {
    {KIT_CONTROL(fraDatos), "", {300, 150, 4500, 1500}, 0, kit::Borde},
    {KIT_CONTROL(txtNombre), "fraDatos", {150, 150, 3000, 285}, 40},
    {KIT_CONTROL(numImporte), "fraDatos", {150, 600, 1500, 285}},
    {KIT_CONTROL(lblNombre), "", {300, 0, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(lblTitulo), "", {3000, 0, 1500, 195}, 0, kit::Subrayado},
    {KIT_ELEMENTO(chkOpcion, 0), "fraDatos", {150, 1050, 495, 255}},
    {KIT_ELEMENTO(chkOpcion, 1), "fraDatos", {1650, 1050, 495, 255}},
    {KIT_CONTROL(cmdAceptar), "", {300, 1800, 1080, 615}},
};

TEST(KitPagina, LosControlesSeCreanEnSusMiembrosConNombreYLugar)
{
    aplicacion();
    PaginaEjemplo pagina;
    // Fills every member listed in Controles and sets each control's object name, parent and
    // geometry from its row.
    kit::CrearControles(pagina, Controles);

    ASSERT_NE(pagina.txtNombre, nullptr);
    EXPECT_EQ(pagina.txtNombre->objectName(), QStringLiteral("txtNombre"));
    EXPECT_EQ(pagina.txtNombre->parentWidget(), pagina.fraDatos);
    // 150 twips are 10 pixels; 285 are 19.
    EXPECT_EQ(pagina.txtNombre->geometry(), QRect(10, 10, 200, 19));
    // 40 is the fourth field of the txtNombre row.
    EXPECT_EQ(pagina.txtNombre->largoTecleado(), 40);
    // kit::Borde in the frame's row gives it this shape, and kit::Subrayado underlines only
    // lblTitulo.
    EXPECT_EQ(pagina.fraDatos->frameShape(), QFrame::StyledPanel);
    EXPECT_TRUE(pagina.lblTitulo->font().underline());
    EXPECT_FALSE(pagina.lblNombre->font().underline());
    ASSERT_NE(pagina.chkOpcion[1], nullptr);
    // An array slot is named after the array with its index in parentheses, so a lookup by name
    // reaches the same pointer.
    EXPECT_EQ(pagina.chkOpcion[1]->objectName(), QStringLiteral("chkOpcion(1)"));
    EXPECT_EQ(pagina.findChild<CasillaFoco *>(QStringLiteral("chkOpcion(0)")), pagina.chkOpcion[0]);

    // Free text is turned to upper case and filtered; numbers keep their own filter.
    QTest::keyClicks(pagina.txtNombre, QStringLiteral("abc #1"));
    // The letters become capitals, '#' is dropped, and the space and the digit stay.
    EXPECT_EQ(pagina.txtNombre->text(), QStringLiteral("ABC 1"));

    pagina.lblNombre->setText(QStringLiteral("Nombre y apellidos"));
    // lblNombre's row has width 0 and kit::AnchoDelTexto; after its text changes, this call widens
    // it to the label's size hint.
    kit::AjustarEtiquetas(&pagina);
    EXPECT_EQ(pagina.lblNombre->width(), pagina.lblNombre->sizeHint().width());
}

TEST(KitPagina, UnContenedorDesconocidoSeDiceAlCrear)
{
    aplicacion();
    PaginaEjemplo pagina;
    // One row whose container name matches no control created before it.
    const kit::Control<Esta> malos[] = {{KIT_CONTROL(txtNombre), "fraNoExiste", {0, 0, 100, 100}}};
    try {
        kit::CrearControles(pagina, malos);
        FAIL() << "se esperaba un error";
    } catch (const comun::Error &e) {
        // Error number 5, with the unknown container's name in the message so the faulty row can
        // be found.
        EXPECT_EQ(e.numero(), 5);
        EXPECT_NE(std::string(e.what()).find("fraNoExiste"), std::string::npos);
    }
}

TEST(KitPagina, UnErrorEnUnComandoSeMuestraYTerminaElEstadoOcupado)
{
    aplicacion();
    // Collects the messages and focus moves made while it lives, so the test reads them instead of
    // seeing a dialog.
    GrabadorMensajes grabador;
    PaginaEjemplo pagina;
    kit::CrearControles(pagina, Controles);
    // Ties the button's click to the page's member function; an exception thrown from it is caught
    // and shown as a message.
    kit::Comando(pagina.cmdAceptar, &pagina, &PaginaEjemplo::Aceptar);

    QTest::mouseClick(pagina.cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(pagina.aceptados, 1);
    EXPECT_TRUE(grabador.mensajes.empty());

    pagina.fallar = true;
    QTest::mouseClick(pagina.cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(pagina.aceptados, 2);
    // The second click still reached Aceptar, and its thrown error became exactly one message.
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    // The failure path also clears the busy state.
    EXPECT_FALSE(MODGENERAL::EstaOcupado());

    // A click made by code is not the user's: nothing runs.
    pagina.cmdAceptar->setChecked(true);
    EXPECT_EQ(pagina.aceptados, 2);
}

TEST(KitPagina, UnaComprobacionFallidaAvisaTerminaOcupadoYLlevaElFoco)
{
    aplicacion();
    GrabadorMensajes grabador;
    PaginaEjemplo pagina;
    kit::CrearControles(pagina, Controles);

    EXPECT_TRUE(kit::Aprobar(kit::Correcto));
    EXPECT_TRUE(grabador.mensajes.empty());

    // Busy is set first, so the check below proves that a failed Aprobar clears it.
    MODGENERAL::IndicarOcupado(true);
    // A failure with text number 536, title number 537 and the control that takes the focus;
    // Aprobar returns false.
    EXPECT_FALSE(kit::Aprobar(kit::Fallo{536, 537, pagina.txtNombre}));
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].numeroTexto, 536);
    EXPECT_EQ(grabador.mensajes[0].numeroTitulo, 537);
    // The recorder notes the object name of each control given the focus.
    EXPECT_EQ(grabador.focos, QStringList{QStringLiteral("txtNombre")});
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
}

// A check may assemble its text or its title; what the page does before
// the focus moves (a tab brought to the front) comes after the message and
// the end of the busy state.
TEST(KitPagina, UnFalloConTextosPropiosYUnPasoAntesDelFoco)
{
    aplicacion();
    // Offset 0 picks the Spanish texts the cases expect.
    FijarDesplazamientoIdioma(0);
    PaginaEjemplo pagina;
    kit::CrearControles(pagina, Controles);
    // Each Fallo gives a text number, a title number, the focus control, an icon and, optionally,
    // its own text and title. A zero number goes with a text of its own. The first case keeps its
    // own text and uses title 753; the second uses text 754 with its own title.
    const struct {
        kit::Fallo fallo;
        int numeroTexto, numeroTitulo;
        const char *texto, *titulo;
    } casos[] = {
        {{0, 753, pagina.txtNombre, IconoMensaje::Exclamacion, QStringLiteral("El/los participes 1 tiene/n un NIF erróneo")},
         0, 753, "El/los participes 1 tiene/n un NIF erróneo", "NIF de partícipe erróneo"},
        {{754, 0, pagina.txtNombre, IconoMensaje::Ninguno, {}, QStringLiteral("DTavrin")},
         754, 0, "El Número de partícipes ha de ser mayor que uno", "DTavrin"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numeroTexto);
        GrabadorMensajes grabador;
        MODGENERAL::IndicarOcupado(true);
        kit::Fallo fallo = c.fallo;
        std::size_t mensajesAntes = 0;
        // Each start value is the opposite of what the checks expect (-1 against 0, 0 against 1,
        // true against false), so a hook that never runs fails them.
        qsizetype focosAntes = -1;
        bool ocupadoAntes = true;
        // Runs inside Aprobar just before the focus moves and records how much had happened by
        // then.
        fallo.antesDelFoco = [&] {
            mensajesAntes = grabador.mensajes.size();
            focosAntes = grabador.focos.size();
            ocupadoAntes = MODGENERAL::EstaOcupado();
        };
        EXPECT_FALSE(kit::Aprobar(fallo));
        ASSERT_EQ(grabador.mensajes.size(), 1u);
        const Mensaje &m = grabador.mensajes[0];
        EXPECT_EQ(m.numeroTexto, c.numeroTexto);
        EXPECT_EQ(m.numeroTitulo, c.numeroTitulo);
        EXPECT_EQ(m.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(m.titulo, QString::fromUtf8(c.titulo));
        // The icon passes through unchanged, and the buttons are always only Aceptar.
        EXPECT_EQ(m.icono, c.fallo.icono);
        EXPECT_EQ(m.botones, BotonesMensaje::Aceptar);
        // One message, no focus yet and no busy state when the hook ran: the hook comes after the
        // message and before the focus.
        EXPECT_EQ(mensajesAntes, 1u);
        EXPECT_EQ(focosAntes, 0);
        EXPECT_FALSE(ocupadoAntes);
        EXPECT_EQ(grabador.focos, QStringList{QStringLiteral("txtNombre")});
    }
}

// A model that keeps an accepted copy of its data, as the sections' do.
struct ModeloEjemplo {
    bool Modificaciones = false;
    bool Lleno = false;
    int copias = 0;
    int recuperaciones = 0;
    // These counters stand in for copying the data into the accepted copy and for reading it back.
    void RellenarTablaAuxiliar() { ++copias; }
    void ObtenerDatosTablaAuxiliar() { ++recuperaciones; }
};

TEST(KitPagina, UnCambioSeAceptaOSeDeshaceYSinCambioNadaOcurre)
{
    // gEstado is shared by every test, so the flag starts false here and is reset at the end.
    gEstado().DeclaracionModificada = false;
    ModeloEjemplo m;
    // With Modificaciones false, neither call touches the model or the global flag.
    kit::AceptarCambios(m);
    kit::DeshacerCambios(m);
    EXPECT_FALSE(m.Lleno);
    EXPECT_EQ(m.copias, 0);
    EXPECT_EQ(m.recuperaciones, 0);
    EXPECT_FALSE(gEstado().DeclaracionModificada) << "leaving without a change modifies nothing";

    m.Modificaciones = true;
    // A pending change is copied once, marks the model full, clears Modificaciones and marks the
    // declaration as changed.
    kit::AceptarCambios(m);
    EXPECT_TRUE(m.Lleno);
    EXPECT_EQ(m.copias, 1);
    EXPECT_FALSE(m.Modificaciones);
    EXPECT_TRUE(gEstado().DeclaracionModificada);

    m.Modificaciones = true;
    // Undoing reads the accepted copy back once and clears the change without taking another copy.
    kit::DeshacerCambios(m);
    EXPECT_EQ(m.recuperaciones, 1);
    EXPECT_EQ(m.copias, 1) << "a dropped change is not copied";
    EXPECT_FALSE(m.Modificaciones);
    gEstado().DeclaracionModificada = false;
}

// The general-data page stood in by a page that notes which window the
// program says was left when it loads.
class KitSalidaTest : public ProgramaPrueba {
protected:
    void registrarPaginas() override
    {
        RegistroPaginas::Registrar(QStringLiteral("FrmDatGen"), [](QWidget *padre) {
            anterior() = gEstado().FormularioAnterior;
            return new QWidget(padre);
        });
    }
    // A function-local static, so the registered function, which captures nothing, and the test
    // body share one string.
    static QString &anterior()
    {
        static QString a;
        return a;
    }
};

TEST_F(KitSalidaTest, InicioYCancelarLlevanADatosGeneralesYRecuerdanLaPaginaSoloSiSeLesPide)
{
    abrirVentanaPrincipal();
    struct Caso {
        kit::Salida salida;
        kit::Salida cancelar;
        bool recordar;
        const char *visto;
    };
    // Inicio, and Cancelar when the section cancels to Inicio, both load FrmDatGen. It sees the
    // section's name frmEjemplo only when recordar is set for that exit; otherwise it sees the
    // untouched FrmDecLista.
    const Caso casos[] = {
        {kit::Salida::Inicio, kit::Salida::Anterior, false, "FrmDecLista"},
        {kit::Salida::Inicio, kit::Salida::Anterior, true, "frmEjemplo"},
        {kit::Salida::Cancelar, kit::Salida::Inicio, false, "FrmDecLista"},
        {kit::Salida::Cancelar, kit::Salida::Inicio, true, "frmEjemplo"},
    };
    for (const Caso &c : casos) {
        // Labels a failure with the exit times ten plus the recordar flag.
        SCOPED_TRACE(static_cast<int>(c.salida) * 10 + c.recordar);
        gEstado().FormularioAnterior = QStringLiteral("FrmDecLista");
        // A marker that stays if FrmDatGen never loads, so a navigation that goes elsewhere fails
        // the check.
        anterior() = QStringLiteral("(no cargada)");
        kit::DestinosSeccion d{QStringLiteral("frmEjemplo"), 6, 6, c.cancelar};
        // recordar is indexed by exit, and only the exit under test is set.
        d.recordar[static_cast<int>(c.salida)] = c.recordar;
        kit::Navegar(c.salida, d);
        EXPECT_EQ(anterior(), QLatin1String(c.visto));
        QWidget *p = MODGENERAL::PaginaActual();
        ASSERT_NE(p, nullptr);
        // Unloads the page that was reached, so the next case starts with no page; the unload must
        // report success.
        EXPECT_TRUE(MODGENERAL::DescargarPagina(p));
    }
}

} // namespace
