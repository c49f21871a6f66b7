// The page toolkit: controls made from a table into typed members, guarded
// commands and checks that report what failed.
#include "CajaNum.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "ComandosPagina.h"
#include "ControlesPagina.h"
#include "Error.h"
#include "GrabadorMensajes.h"
#include "Ocupado.h"
#include "ProgramaPrueba.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

namespace {

// A page whose typed members the table fills, with a counter and a switch that make its command
// succeed or throw.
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
    bool fallar = false;

    // Counts before throwing, so a failed call is still seen as run; the error carries number
    // 3021.
    void Aceptar()
    {
        ++aceptados;
        if (fallar)
            throw comun::Error(3021, "Prueba", "No hay registro");
    }
};

using Esta = PaginaEjemplo;
// Each row gives the member, its container's name, its place in twips (left, top, width, height),
// a typed-length limit and options. At 15 twips a pixel, the frame row {300, 150, 4500, 1500}
// becomes QRect(20, 10, 300, 100).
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
    kit::CrearControles(pagina, Controles);

    ASSERT_NE(pagina.txtNombre, nullptr);
    EXPECT_EQ(pagina.txtNombre->objectName(), QStringLiteral("txtNombre"));
    EXPECT_EQ(pagina.txtNombre->parentWidget(), pagina.fraDatos);
    // 150 twips are 10 pixels; 285 are 19.
    EXPECT_EQ(pagina.txtNombre->geometry(), QRect(10, 10, 200, 19));
    // 40 comes from the fourth field of the txtNombre row.
    EXPECT_EQ(pagina.txtNombre->maxLength(), 40);
    EXPECT_EQ(pagina.fraDatos->frameShape(), QFrame::StyledPanel);
    EXPECT_TRUE(pagina.lblTitulo->font().underline());
    EXPECT_FALSE(pagina.lblNombre->font().underline());
    ASSERT_NE(pagina.chkOpcion[1], nullptr);
    EXPECT_EQ(pagina.chkOpcion[1]->objectName(), QStringLiteral("chkOpcion(1)"));
    EXPECT_EQ(pagina.findChild<CasillaFoco *>(QStringLiteral("chkOpcion(0)")), pagina.chkOpcion[0]);

    // Free text is turned to upper case and filtered; numbers keep their own filter.
    QTest::keyClicks(pagina.txtNombre, QStringLiteral("abc #1"));
    // The letters are raised to capitals, '#' is dropped, and the space and the digit stay.
    EXPECT_EQ(pagina.txtNombre->text(), QStringLiteral("ABC 1"));

    pagina.lblNombre->setText(QStringLiteral("Nombre y apellidos"));
    // lblNombre starts 0 wide with kit::AnchoDelTexto; this call widens it to its size hint.
    kit::AjustarEtiquetas(&pagina);
    EXPECT_EQ(pagina.lblNombre->width(), pagina.lblNombre->sizeHint().width());
}

TEST(KitPagina, UnContenedorDesconocidoSeDiceAlCrear)
{
    aplicacion();
    PaginaEjemplo pagina;
    const kit::Control<Esta> malos[] = {{KIT_CONTROL(txtNombre), "fraNoExiste", {0, 0, 100, 100}}};
    try {
        kit::CrearControles(pagina, malos);
        FAIL() << "se esperaba un error";
    } catch (const comun::Error &e) {
        // Error 5, with the unknown container named in its message.
        EXPECT_EQ(e.numero(), 5);
        EXPECT_NE(std::string(e.what()).find("fraNoExiste"), std::string::npos);
    }
}

TEST(KitPagina, UnErrorEnUnComandoSeMuestraYTerminaElEstadoOcupado)
{
    aplicacion();
    GrabadorMensajes grabador;
    PaginaEjemplo pagina;
    kit::CrearControles(pagina, Controles);
    // Ties the click to Aceptar; a thrown error is shown as a message instead of escaping.
    kit::Comando(pagina.cmdAceptar, &pagina, &PaginaEjemplo::Aceptar);

    QTest::mouseClick(pagina.cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(pagina.aceptados, 1);
    EXPECT_TRUE(grabador.mensajes.empty());

    pagina.fallar = true;
    QTest::mouseClick(pagina.cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(pagina.aceptados, 2);
    // The failing click still ran Aceptar and produced exactly one message.
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    // The error path also ends the busy state.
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

    // Busy is set first, so the check below proves that a failed Aprobar ends it.
    MODGENERAL::IndicarOcupado(true);
    EXPECT_FALSE(kit::Aprobar(kit::Fallo{536, 537, pagina.txtNombre}));
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].numeroTexto, 536);
    EXPECT_EQ(grabador.mensajes[0].numeroTitulo, 537);
    // The control named in the Fallo received the focus.
    EXPECT_EQ(grabador.focos, QStringList{QStringLiteral("txtNombre")});
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
}

} // namespace

// IconoEstandar keeps one icon for each standard picture and hands the same one to every page.
TEST(KitPagina, LasImagenesDeLosComandosSeLeenUnaVezParaTodasLasPaginas)
{
    aplicacion();
    QWidget una, otra;
    for (QStyle::StandardPixmap dibujo : {QStyle::SP_DialogCancelButton, QStyle::SP_ArrowForward}) {
        const QIcon primera = kit::IconoEstandar(&una, dibujo);
        EXPECT_FALSE(primera.isNull());
        // The same picture, not read again, for another page.
        EXPECT_EQ(kit::IconoEstandar(&otra, dibujo).cacheKey(), primera.cacheKey());
        // The cached icon shows the same pixels the page's style would draw.
        EXPECT_EQ(primera.pixmap(16, 16).toImage(), una.style()->standardIcon(dibujo).pixmap(16, 16).toImage());
    }
    // Different pictures get different cache entries.
    EXPECT_NE(kit::IconoEstandar(&una, QStyle::SP_ArrowBack).cacheKey(),
              kit::IconoEstandar(&una, QStyle::SP_ArrowForward).cacheKey());
}
