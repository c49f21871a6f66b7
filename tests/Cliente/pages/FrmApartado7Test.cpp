// The section 7 page, the intra-community operations, driven offscreen by
// object names on copies of the real databases.
#include "PaginaPrueba.h"
#include "Captura.h"

#include "CajaFecha.h"
#include "CasillaFoco.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "RegistroPaginasDeclaracion.h"
#include "cApartado7.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <vector>

namespace {

constexpr const char *Pagina7 = "FrmApartado7";

// Fixture for the section 7 page. It marks Apartado7 "X" with cause 1 "M", and its helpers click a
// CasillaFoco by object name and read back its tick.
class FrmApartado7Test : public PaginaPrueba {
protected:
    void SetUp() override
    {
        PaginaPrueba::SetUp();
        cDatosGenerales &g = gDatosGenerales();
        g.DNI = QStringLiteral("B12345674");
        g.NOMBRE = QStringLiteral("LA COLMENA SL");
        g.Causa1 = QStringLiteral("M");
        g.Apartado7 = QStringLiteral("X");
    }

    QWidget *abrir() { return PaginaPrueba::abrir(Pagina7); }
    void cerrar() { ASSERT_TRUE(MODGENERAL::DescargarPagina(pagina())); }


    CasillaFoco *casilla(const char *nombre) const { return control<CasillaFoco>(nombre); }

    // A click of the user on the box, and what it queued after it.
    void clic(const char *nombre)
    {
        // processEvents runs the work the click queued, such as moving the focus, before the test
        // checks anything.
        QTest::mouseClick(casilla(nombre), Qt::LeftButton);
        QApplication::processEvents();
    }
    bool marcada(const char *nombre) const { return casilla(nombre)->isChecked(); }
};

TEST_F(FrmApartado7Test, CasillasDeLaRejillaYDeLosBloquesEscribenElModelo)
{
    ASSERT_NE(abrir(), nullptr);
    EXPECT_FALSE(gApartado7().Modificaciones);

    // Bulgaria is the fourth row but index 25.
    clic("chkLimSupPais25");
    // The box number is one-based and the model array is zero-based, so box 25 writes index 24.
    // The upper and lower boxes share one slot with "S" and "N", so ticking one unticks the other.
    EXPECT_EQ(gApartado7().LimSupPais[24], "S");
    EXPECT_TRUE(gApartado7().Modificaciones);
    clic("chkLimInfPais25");
    EXPECT_EQ(gApartado7().LimSupPais[24], "N");
    EXPECT_FALSE(marcada("chkLimSupPais25"));
    EXPECT_TRUE(marcada("chkLimInfPais25"));
    // Unticking stores nothing, not the partner's code.
    clic("chkLimInfPais25");
    // Unticking the ticked box empties the slot rather than writing the other box's code.
    EXPECT_EQ(gApartado7().LimSupPais[24], "");
    EXPECT_FALSE(marcada("chkLimSupPais25"));
    EXPECT_FALSE(marcada("chkLimInfPais25"));

    // Cyprus, row 6, index 4: the pairs of a row are independent.
    clic("chkDestPais4");
    clic("chkLimSupPais4");
    clic("chkRevPais4");
    EXPECT_EQ(gApartado7().LimSupPais[3], "S");
    EXPECT_EQ(gApartado7().DestRevocPais[3], "R");
    EXPECT_FALSE(marcada("chkDestPais4"));
    // Romania (row 25) and the Czech Republic (row 26) by their own indexes.
    clic("chkRevPais27");
    clic("chkLimInfPais23");
    EXPECT_EQ(gApartado7().DestRevocPais[26], "R");
    EXPECT_EQ(gApartado7().LimSupPais[22], "N");

    // The focus moves on down the column after an answer, with its arrow.
    clic("chkLimSupPais12");
    // After an answer the focus moves to the next box down the same column, and the " ==>" caption
    // follows the focus.
    EXPECT_EQ(QApplication::focusWidget(), casilla("chkLimSupPais13"));
    EXPECT_EQ(casilla("chkLimSupPais13")->text(), " ==>");
    EXPECT_EQ(casilla("chkLimSupPais12")->text(), "");
    // Enter moves on and changes nothing.
    QTest::keyClick(casilla("chkLimSupPais13"), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), casilla("chkLimSupPais14"));
    EXPECT_EQ(gApartado7().LimSupPais[12], "");

    // The blocks of goods and services and the questions at the foot.
    for (const char *nombre : {"chkDVBienesIIEE", "chkDVBSupLimN", "chkDVR", "chkSPDLimiteN", "chkSPDD",
                               "chkDVSSupLimS", "chkAgric", "chkNoEmp", "chkMasLimEuros", "chkOpcion"})
        clic(nombre);
    escribir("mskSPDFecha", QStringLiteral("01072015"));
    escribir("mskDVSFecha", QStringLiteral("01012021"));
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    const cApartado7 &a = gApartado7();
    EXPECT_EQ(a.DVBienesIIEE, "S");
    EXPECT_EQ(a.DVBSupLim, "N");
    EXPECT_EQ(a.DV, "R");
    EXPECT_EQ(a.SPDLimite, "N");
    EXPECT_EQ(a.SPD, "D");
    EXPECT_EQ(a.SPDFecha, 20150701);
    EXPECT_EQ(a.DVSSupLim, "S");
    EXPECT_EQ(a.DVSFecha, 20210101);
    EXPECT_EQ(a.Agric, "S");
    EXPECT_EQ(a.Exentos, "");
    EXPECT_EQ(a.NoEmpresarios, "S");
    EXPECT_EQ(a.MasLimEuros, "S");
    EXPECT_EQ(a.TributDestino, "O");

    // A date that is no calendar date is refused and kept out.
    escribir("mskSPDFecha", QStringLiteral("31022016"));
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, 88);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 86);
    EXPECT_EQ(mensajes_.focos.value(0), "chkDVBienesIIEE");
    EXPECT_EQ(a.SPDFecha, 20150701);
    mensajes_.limpiar();

    // With no rule broken, the page returns to the general data. It marks the section filled,
    // clears its edit flag and marks the declaration modified.
    pulsar("cmdInicio");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    ASSERT_EQ(nombrePagina(), "FrmDatGen");
    EXPECT_TRUE(a.Lleno);
    EXPECT_FALSE(a.Modificaciones);
    EXPECT_TRUE(gEstado().DeclaracionModificada);
    ASSERT_TRUE(MODGENERAL::DescargarPagina(pagina()));

    // Saved and read back through the data server, then shown again.
    gDeclaraciones().Modo = QStringLiteral("A");
    ASSERT_TRUE(gDeclaraciones().GuardarDeclaracionCompleta());
    const int32_t clave = gDeclaraciones().csde;
    ReiniciarModelo();
    // An empty SPD shows the reset really cleared the model before the load.
    ASSERT_EQ(gApartado7().SPD, "");
    gDeclaraciones().csde = clave;
    gDeclaraciones().Modo = QStringLiteral("C");
    gDeclaraciones().CargarDeclaracion();
    EXPECT_EQ(gDatosGenerales().Apartado7, "X");
    EXPECT_EQ(gApartado7().LimSupPais[3], "S");
    EXPECT_EQ(gApartado7().DestRevocPais[3], "R");
    EXPECT_EQ(gApartado7().DestRevocPais[26], "R");
    EXPECT_EQ(gApartado7().LimSupPais[22], "N");
    // Index 11 comes from the chkLimSupPais12 click that also tested the focus move.
    EXPECT_EQ(gApartado7().LimSupPais[11], "S");
    EXPECT_EQ(gApartado7().SPDFecha, 20150701);
    EXPECT_EQ(gApartado7().DVSFecha, 20210101);

    ASSERT_NE(abrir(), nullptr);
    // Every answer given earlier must come back ticked. Boxes that were unticked, or never
    // clicked, must stay clear.
    for (const char *nombre : {"chkLimSupPais4", "chkRevPais4", "chkRevPais27", "chkLimInfPais23", "chkLimSupPais12",
                               "chkDVBienesIIEE", "chkDVBSupLimN", "chkDVR", "chkSPDLimiteN", "chkSPDD",
                               "chkDVSSupLimS", "chkAgric", "chkNoEmp", "chkMasLimEuros", "chkOpcion"})
        EXPECT_TRUE(marcada(nombre)) << nombre;
    for (const char *nombre : {"chkLimInfPais4", "chkDestPais4", "chkLimSupPais25", "chkLimInfPais25",
                               "chkDVBSupLimS", "chkDVD", "chkSPDR", "chkExentos", "chkRevocacion"})
        EXPECT_FALSE(marcada(nombre)) << nombre;
    EXPECT_EQ(control<CajaFecha>(QStringLiteral("mskSPDFecha"))->texto(), "01/07/2015");
    EXPECT_EQ(control<CajaFecha>(QStringLiteral("mskDVSFecha"))->texto(), "01/01/2021");
    EXPECT_FALSE(gApartado7().Modificaciones) << "opening is no edit";
}

TEST_F(FrmApartado7Test, CadaReglaDelApartadoConSuMensajeYTitulo)
{
    const QString datosNoValidos = QStringLiteral("Datos no válidos");
    const QString validacion = QStringLiteral("Fallo en la validación");
    const QString apartado = QStringLiteral("Ap7- Fallo en el apartado");
    struct Esperado {
        int texto;
        QString titulo;
    };
    // Each case starts from an empty section, fills some fields, and expects the exact text
    // numbers and titles that Home raises, in order.
    struct Caso {
        const char *nombre;
        std::function<void(cApartado7 &)> rellenar;
        std::vector<Esperado> mensajes;
    };
    const Caso casos[] = {
        {"vacío", [](cApartado7 &) {}, {{281, datosNoValidos}}},
        {"solo la rejilla", [](cApartado7 &a) { a.DestRevocPais[9] = QStringLiteral("D"); }, {}},
        {"solo bienes IIEE", [](cApartado7 &a) { a.DVBienesIIEE = QStringLiteral("S"); }, {}},
        {"un blanco es respuesta", [](cApartado7 &a) { a.SPDLimite = QStringLiteral(" "); }, {}},
        {"revocación sobre el límite",
         [](cApartado7 &a) {
             a.TributDestino = QStringLiteral("R");
             a.MasLimEuros = QStringLiteral("S");
         },
         {{790, validacion}}},
        {"opción sobre el límite",
         [](cApartado7 &a) {
             a.TributDestino = QStringLiteral("O");
             a.MasLimEuros = QStringLiteral("S");
         },
         {}},
        {"desde: límite sí con destino y sin fecha",
         [](cApartado7 &a) {
             a.DVSSupLim = QStringLiteral("S");
             a.DVSDR = QStringLiteral("D");
         },
         {{908, apartado}, {915, apartado}}},
        {"desde: límite no sin destino",
         [](cApartado7 &a) {
             a.DVSSupLim = QStringLiteral("N");
             a.DVSFecha = 20200101;
         },
         {{909, apartado}}},
        {"desde: destino sin fecha", [](cApartado7 &a) { a.DVSDR = QStringLiteral("R"); }, {{915, apartado}}},
        {"desde: destino con fecha y sin límite",
         [](cApartado7 &a) {
             a.DVSDR = QStringLiteral("R");
             a.DVSFecha = 20200101;
         },
         {}},
        {"de: límite sí con destino",
         [](cApartado7 &a) {
             a.SPDLimite = QStringLiteral("S");
             a.SPD = QStringLiteral("D");
             a.SPDFecha = 20200101;
         },
         {{910, apartado}}},
        {"de: límite no sin destino", [](cApartado7 &a) { a.SPDLimite = QStringLiteral("N"); }, {{911, apartado}}},
        {"de: destino sin fecha", [](cApartado7 &a) { a.SPD = QStringLiteral("D"); }, {{916, apartado}}},
        {"de: solo la fecha", [](cApartado7 &a) { a.SPDFecha = 20200101; }, {{927, apartado}}},
        {"desde: solo la fecha", [](cApartado7 &a) { a.DVSFecha = 20200101; }, {{928, apartado}}},
        {"los dos bloques",
         [](cApartado7 &a) {
             a.DVSSupLim = QStringLiteral("S");
             a.DVSDR = QStringLiteral("R");
             a.SPDLimite = QStringLiteral("S");
             a.SPD = QStringLiteral("D");
             a.SPDFecha = 20200101;
         },
         {{908, apartado}, {915, apartado}, {910, apartado}}},
        {"las dos fechas solas",
         [](cApartado7 &a) {
             a.SPDFecha = 20200101;
             a.DVSFecha = 20200101;
         },
         {{927, apartado}, {928, apartado}}},
        {"blancos en los servicios",
         [](cApartado7 &a) {
             a.SPDLimite = QStringLiteral(" S");
             a.SPD = QStringLiteral(" ");
         },
         {{916, apartado}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        gApartado7() = cApartado7{};
        c.rellenar(gApartado7());
        // The fields are set directly on the model, then RellenarTablaAuxiliar is called before
        // opening so the page shows them.
        gApartado7().RellenarTablaAuxiliar();
        ASSERT_NE(abrir(), nullptr);
        pulsar("cmdInicio");
        ASSERT_EQ(mensajes_.mensajes.size(), c.mensajes.size());
        for (std::size_t i = 0; i < c.mensajes.size(); ++i) {
            EXPECT_EQ(mensajes_.mensajes[i].numeroTexto, c.mensajes[i].texto);
            EXPECT_EQ(mensajes_.mensajes[i].titulo, c.mensajes[i].titulo);
            EXPECT_EQ(mensajes_.mensajes[i].icono, IconoMensaje::Informacion);
        }
        // Failed checks only inform. They move no focus and leave the busy state released, and
        // with any message the page stays open.
        EXPECT_TRUE(mensajes_.focos.isEmpty()) << "the checks move no focus";
        EXPECT_FALSE(MODGENERAL::EstaOcupado());
        if (c.mensajes.empty()) {
            EXPECT_EQ(nombrePagina(), "FrmDatGen");
            ASSERT_TRUE(MODGENERAL::DescargarPagina(pagina()));
        } else {
            EXPECT_EQ(nombrePagina(), Pagina7) << "the page stays open";
            cerrar();
        }
    }
    // The Basque title puts the same prefix before its own text.
    FijarDesplazamientoIdioma(10000);
    gApartado7() = cApartado7{};
    gApartado7().SPDFecha = 20200101;
    ASSERT_NE(abrir(), nullptr);
    pulsar("cmdInicio");
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].titulo, "Ap7- Akatsa atalean");
}

TEST_F(FrmApartado7Test, CancelarDevuelveLoUltimoAceptado)
{
    gApartado7().MasLimEuros = QStringLiteral("N");
    gApartado7().RellenarTablaAuxiliar();
    ASSERT_NE(abrir(), nullptr);
    // A stored "N" shows as the "less than the limit" box ticked.
    EXPECT_TRUE(marcada("chkMenosLimEuros"));
    clic("chkMasLimEuros");
    // Above the limit with revocation is the pair the checks refuse with 790, yet Cancel validates
    // nothing. It restores "N" and an empty TributDestino, and returns to the general data page.
    clic("chkRevocacion");
    ASSERT_EQ(gApartado7().MasLimEuros, "S");
    // Invalid answers do not stop Cancel: it checks nothing.
    pulsar("cmdCancelar");
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_EQ(gApartado7().MasLimEuros, "N");
    EXPECT_EQ(gApartado7().TributDestino, "");
    EXPECT_EQ(nombrePagina(), "FrmDatGen") << "no earlier section is marked";
}

TEST_F(FrmApartado7Test, SiguienteSoloConAlgunAnexo)
{
    ASSERT_NE(abrir(), nullptr);
    // Next stays disabled with only section 7 marked and is enabled once AnexoII is "X".
    EXPECT_FALSE(control(QStringLiteral("cmdSiguiente"))->isEnabled());
    EXPECT_FALSE(control(QStringLiteral("PicSiguiente"))->isEnabled());
    cerrar();
    gDatosGenerales().AnexoII = QStringLiteral("X");
    ASSERT_NE(abrir(), nullptr);
    EXPECT_TRUE(control(QStringLiteral("cmdSiguiente"))->isEnabled());
    EXPECT_TRUE(control(QStringLiteral("PicSiguiente"))->isEnabled());
}

TEST_F(FrmApartado7Test, CaptionsYMarcadoresEnLosDosIdiomas)
{
    struct Caso {
        int desplazamiento;
        const char *titulo;
        const char *alemania;
        const char *fecha;
    };
    const Caso casos[] = {
        {0, " APARTADO 7. OPERACIONES INTRACOMUNITARIAS", "1. Alemania", "01/07/2015"},
        {10000, "7. ATALA. BATASUN BARRUKO ERAGIKETAK", "1. Alemania", "2015/07/01"},
    };
    // Every box that points at itself while it holds the focus: its caption
    // at rest and with the focus, in Spanish and in Basque.
    struct Marcador {
        QString casilla;
        const char *reposo[2];
        const char *marcador[2];
    };
    constexpr const char *Si[2] = {"            SI", "         BAI"};
    constexpr const char *SiFoco[2] = {"     ==> SI", "  ==> BAI"};
    constexpr const char *No[2] = {"                     NO", "                     EZ"};
    constexpr const char *NoFoco[2] = {"              ==> NO", "              ==> EZ "};
    std::vector<Marcador> marcadores = {
        {QStringLiteral("chkMasLimEuros"), {Si[0], Si[1]}, {SiFoco[0], SiFoco[1]}},
        {QStringLiteral("chkMenosLimEuros"), {No[0], No[1]}, {NoFoco[0], NoFoco[1]}},
        {QStringLiteral("chkOpcion"), {"     OPCIÓN", "  AUKERA"}, {"=>OPCIÓN", "> AUKERA"}},
        {QStringLiteral("chkRevocacion"), {"        REVOCACIÓN", "  ATZERA EGITEA"}, {"==> REVOCACIÓN", ">ATZERA EGITEA "}},
        {QStringLiteral("chkDVBienesIIEE"), {Si[0], Si[1]}, {SiFoco[0], SiFoco[1]}},
        {QStringLiteral("chkDVBSupLimS"), {Si[0], Si[1]}, {SiFoco[0], SiFoco[1]}},
        {QStringLiteral("chkDVBSupLimN"), {No[0], No[1]}, {NoFoco[0], NoFoco[1]}},
        {QStringLiteral("chkSPDLimiteS"), {Si[0], Si[1]}, {SiFoco[0], SiFoco[1]}},
        {QStringLiteral("chkSPDLimiteN"), {No[0], No[1]}, {NoFoco[0], NoFoco[1]}},
        {QStringLiteral("chkDVSSupLimS"), {Si[0], Si[1]}, {SiFoco[0], SiFoco[1]}},
        {QStringLiteral("chkAgric"), {"", ""}, {" ==>", " ==>"}},
        {QStringLiteral("chkExentos"), {"", ""}, {" ==>", " ==>"}},
        {QStringLiteral("chkNoEmp"), {"", ""}, {" ==>", " ==>"}},
    };
    for (const char *fila : {"chkLimSupPais", "chkLimInfPais", "chkDestPais", "chkRevPais"})
        for (int pais = 1; pais <= 27; ++pais)
            marcadores.push_back({QString::fromLatin1(fila) + QString::number(pais), {"", ""}, {" ==>", " ==>"}});
    // These keep the caption the page gives them, focused or not.
    const char *const sinMarcador[] = {"chkSPDD", "chkSPDR", "chkDVSSupLimN"};

    // A stored date lets the test check that the date box formats it per language: day first in
    // Spanish, year first in Basque.
    gApartado7().SPDFecha = 20150701;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.desplazamiento);
        // Maps the offset to the 0 or 1 index used by the caption tables.
        const int idioma = c.desplazamiento == 0 ? 0 : 1;
        FijarDesplazamientoIdioma(c.desplazamiento);
        ASSERT_NE(abrir(), nullptr);
        EXPECT_EQ(pagina()->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(control<QLabel>(QStringLiteral("lblAlemania"))->text(), QString::fromUtf8(c.alemania));
        // The Cyprus and Czech Republic captions are the same text in both languages.
        EXPECT_EQ(control<QLabel>(QStringLiteral("lblChipre"))->text(), "6. Chipre ") << "a fixed caption";
        EXPECT_EQ(control<QLabel>(QStringLiteral("lblRepCheca"))->text(), "26. Republica Checa ");
        EXPECT_EQ(control<CajaFecha>(QStringLiteral("mskSPDFecha"))->texto(), QString::fromUtf8(c.fecha));
        GuardarCaptura(pagina(), QStringLiteral("FrmApartado7_%1").arg(c.desplazamiento));
        auto *fuera = control(QStringLiteral("cmdInicio"));
        for (const Marcador &m : marcadores) {
            SCOPED_TRACE(m.casilla.toStdString());
            CasillaFoco *caja = control<CasillaFoco>(m.casilla);
            ASSERT_NE(caja, nullptr);
            ASSERT_TRUE(caja->isVisible());
            EXPECT_EQ(caja->text(), QString::fromUtf8(m.reposo[idioma]));
            caja->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(caja->text(), QString::fromUtf8(m.marcador[idioma]));
            // Moving the focus to Home takes it away from the box, which must then show its
            // resting caption again.
            fuera->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(caja->text(), QString::fromUtf8(m.reposo[idioma]));
        }
        for (const char *nombre : sinMarcador) {
            SCOPED_TRACE(nombre);
            CasillaFoco *caja = casilla(nombre);
            const QString reposo = caja->text();
            EXPECT_FALSE(reposo.contains(QLatin1String("=>")));
            caja->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(caja->text(), reposo);
            fuera->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(caja->text(), reposo);
        }
        cerrar();
    }
}

} // namespace
