// Behaviour of the controls the windows are built from, driven as a user
// would: keys, paste, focus changes and clicks, offscreen.

#include "CajaFecha.h"
#include "CajaNum.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "Colores.h"
#include "EsperaHolgada.h"
#include "FormatoNumero.h"
#include "LetraAjustada.h"
#include "ListaSeleccion.h"
#include "Mensajes.h"
#include "Rejilla.h"
#include "ServicioMensajesQt.h"
#include "TeclaPantalla.h"
#include "Twips.h"
#include "ValidadorCaracteres.h"
#include "ValidadorDigitos.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QDialog>
#include <QFocusEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One QApplication for the whole test program, made before the first test and destroyed after the
// last; every widget test needs it.
class EntornoQt : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Static because QApplication keeps references to argc and argv for as long as it lives.
        static int argc = 1;
        static char nombre[] = "ControlesTest";
        static char *argv[] = {nombre, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// Registered during static initialisation; Google Test takes ownership of the environment and
// deletes it.
[[maybe_unused]] const auto *const entorno = ::testing::AddGlobalTestEnvironment(new EntornoQt);

// The event goes straight to the widget without moving the real focus, so its handlers see exactly
// the reason given, Tab unless told otherwise.
void enviarFoco(QWidget *w, QEvent::Type tipo, Qt::FocusReason motivo = Qt::TabFocusReason)
{
    QFocusEvent evento(tipo, motivo);
    QApplication::sendEvent(w, &evento);
}

// Types any text, letters outside ASCII included, one key event a character.
void teclear(QWidget *w, const QString &texto)
{
    for (QChar c : texto) {
        // ASCII characters send their upper-case code as the key, as Qt's letter keys are; any
        // other character, such as 'ñ', sends Qt::Key_unknown and travels in the event's text.
        const int tecla = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &soltada);
    }
}

// ---------------------------------------------------------------- numbers

struct CasoFormato {
    double valor;
    const char *formato;
    const char *esperado;
};

TEST(FormatoNumero, FormatosDeLasVentanas)
{
    // '#' is an optional digit and '0' a forced one; the result uses a comma for decimals and dots
    // for thousands. Zero under all-'#' formats empty; 12.345 gives "12,35" and 99.5 under "###"
    // gives "100"; -0.001 rounds to "0,00" with no sign; a short format does not truncate 123456;
    // "#.##" drops trailing zeros, so 2.5 gives "2,5".
    const CasoFormato casos[] = {
        {0, "#####", ""},
        {0, "00000", "00000"},
        {0, "##", ""},
        {0, "00", "00"},
        {0, "###", ""},
        {0, "#########", ""},
        {0, "##0.00", "0,00"},
        {0, "#0.00", "0,00"},
        {0, "##,###,###,##0.00", "0,00"},
        {123, "#####", "123"},
        {123, "00000", "00123"},
        {1480, "00000", "01480"},
        {5, "00", "05"},
        {20, "##", "20"},
        {943123456, "#########", "943123456"},
        {1000, "#####", "1000"},
        {7, "#0.00", "7,00"},
        {12.345, "##0.00", "12,35"},
        {-5.5, "##0.00", "-5,50"},
        {-0.001, "##0.00", "0,00"},
        {99.5, "###", "100"},
        {1234567.5, "##,###,###,##0.00", "1.234.567,50"},
        {12345678901.99, "##,###,###,##0.00", "12.345.678.901,99"},
        {-1234.5, "##,###,###,##0.00", "-1.234,50"},
        {123456, "###", "123456"},
        {2.5, "#.##", "2,5"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FormatearNumero(c.valor, QString::fromLatin1(c.formato)), QString::fromUtf8(c.esperado))
            << c.valor << " con " << c.formato;
}

TEST(FormatoNumero, LecturaDelTextoDeUnaCaja)
{
    // Empty or blank text reads as 0; "1.234,50" takes the dot as a thousands mark, yet "12.7"
    // reads 12.7; any letter makes the text no number (nullopt).
    const struct {
        const char *texto;
        std::optional<double> valor;
    } casos[] = {
        {"", 0.0}, {"  ", 0.0}, {"12", 12.0}, {"12,5", 12.5}, {"1.234,50", 1234.5}, {"12.7", 12.7},
        {"-3", -3.0}, {"abc", std::nullopt}, {"12a", std::nullopt},
    };
    for (const auto &c : casos)
        EXPECT_EQ(LeerNumero(QString::fromLatin1(c.texto)), c.valor) << c.texto;
}

TEST(CajaNum, EnReposoConFormatoYAlEditarEnClaro)
{
    CajaNum caja;
    caja.fijarFormato("##,###,###,##0.00");
    caja.fijarEnteros(11);
    caja.fijarDecimales(2);
    caja.fijarValor(1234567.5);
    EXPECT_EQ(caja.text(), "1.234.567,50");
    EXPECT_DOUBLE_EQ(caja.valor(), 1234567.5);

    // With the focus the box shows the plain number without group dots; on losing it, "98765,4" is
    // formatted back to "98.765,40".
    enviarFoco(&caja, QEvent::FocusIn);
    EXPECT_EQ(caja.text(), "1234567,50");
    caja.setText("98765,4");
    enviarFoco(&caja, QEvent::FocusOut);
    EXPECT_EQ(caja.text(), "98.765,40");
    EXPECT_DOUBLE_EQ(caja.valor(), 98765.4);
}

// Zero under an all-optional format shows as an empty box, yet still reads as the number 0.
TEST(CajaNum, CeroConFormatoOpcionalQuedaVacioYCuentaComoCero)
{
    CajaNum caja;
    caja.fijarFormato("#####");
    caja.setText("0");
    enviarFoco(&caja, QEvent::FocusOut);
    EXPECT_EQ(caja.text(), "");
    EXPECT_DOUBLE_EQ(caja.valor(), 0.0);
    EXPECT_TRUE(caja.esNumero());
}

TEST(CajaNum, ElFocoPerdidoAOtraVentanaNoFormateaNiAvisa)
{
    CajaNum caja;
    caja.fijarFormato("##0.00");
    caja.setText("5");
    QSignalSpy perdido(&caja, &CajaTexto::focoPerdido);
    // Losing the focus to another window or to a popup neither formats nor emits focoPerdido; only
    // a focus move within the window, here by mouse, does both.
    enviarFoco(&caja, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    enviarFoco(&caja, QEvent::FocusOut, Qt::PopupFocusReason);
    EXPECT_EQ(caja.text(), "5");
    EXPECT_EQ(perdido.count(), 0);
    enviarFoco(&caja, QEvent::FocusOut, Qt::MouseFocusReason);
    EXPECT_EQ(caja.text(), "5,00");
    EXPECT_EQ(perdido.count(), 1);
}

TEST(CajaNum, TeclasAdmitidasSegunCifrasYSigno)
{
    // Traced: "-12a,345" with a sign allowed drops the letter and the third decimal, giving
    // "-12,34"; without a sign the '-' is refused; with no decimals the comma is refused and
    // digits run on to "12345"; the dot key is no decimal mark, so "1.5" gives "15"; with two
    // integer digits the 9 after "20" is refused.
    const struct {
        int enteros, decimales;
        const char *signo, *tecleado, *esperado;
    } casos[] = {
        {3, 2, "-", "-12a,345", "-12,34"},
        {3, 2, "", "-12,3", "12,3"},
        {5, 0, "", "12,34567", "12345"},
        {3, 2, "", "1.5", "15"},
        {2, 0, "", "20x9", "20"},
    };
    for (const auto &c : casos) {
        CajaNum caja;
        caja.fijarEnteros(c.enteros);
        caja.fijarDecimales(c.decimales);
        caja.fijarSigno(c.signo);
        QTest::keyClicks(&caja, c.tecleado);
        EXPECT_EQ(caja.text(), QString::fromLatin1(c.esperado)) << c.tecleado;
    }
}

TEST(CajaNum, PuntoDelTecladoNumericoYTextoPegado)
{
    CajaNum caja;
    caja.fijarEnteros(11);
    caja.fijarDecimales(2);
    QTest::keyClicks(&caja, "12");
    // The keypad's period, marked by Qt::KeypadModifier, types the decimal comma.
    QTest::keyClick(&caja, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(&caja, "5");
    EXPECT_EQ(caja.text(), "12,5");

    const struct {
        const char *pegado, *esperado;
    } casos[] = {{"1.234,5", "1.234,5"}, {"12.5", ""}, {"abc", ""}, {"123456789012", ""}, {"-4", ""}};
    for (const auto &c : casos) {
        caja.clear();
        QApplication::clipboard()->setText(c.pegado);
        caja.paste();
        EXPECT_EQ(caja.text(), QString::fromLatin1(c.esperado)) << c.pegado;
    }
    // Text set with group dots still reads back as its value.
    caja.setText("1.234,5");
    EXPECT_DOUBLE_EQ(caja.valor(), 1234.5);
}

TEST(CajaNum, ElFiltroDeTeclasPuedeRechazarUnaTecla)
{
    CajaNum caja;
    // A filter returning false drops the key: "1789" gives "189"; Return still passes and emits
    // intro once.
    caja.fijarFiltroTecla([](QKeyEvent *e) { return e->key() != Qt::Key_7; });
    QSignalSpy intro(&caja, &CajaTexto::intro);
    QTest::keyClicks(&caja, "1789");
    QTest::keyClick(&caja, Qt::Key_Return);
    EXPECT_EQ(caja.text(), "189");
    EXPECT_EQ(intro.count(), 1);
}

// ------------------------------------------------------------- date box

TEST(CajaFecha, VaciaSeLeeComoLaMascara)
{
    // An empty box reads as its mask with underscores in the digit places; MascaraIdioma(true)
    // puts the year first.
    CajaFecha caja;
    EXPECT_EQ(caja.texto(), "__/__/____");
    EXPECT_TRUE(caja.estaVacia());
    caja.fijarMascara(CajaFecha::MascaraIdioma(true));
    EXPECT_EQ(caja.texto(), "____/__/__");
}

TEST(CajaFecha, TextoEscritoYTecleado)
{
    CajaFecha caja;
    caja.fijarTexto("31/12/2024");
    EXPECT_EQ(caja.texto(), "31/12/2024");
    // Without the mask the separators go: only the eight digits remain.
    EXPECT_EQ(caja.textoSinMascara(), "31122024");
    caja.fijarTexto("__/__/____");
    EXPECT_EQ(caja.texto(), "__/__/____");

    caja.setCursorPosition(0);
    // Letters are refused and the separators are stepped over: "3a112" fills "31/12/____".
    QTest::keyClicks(&caja, "3a112");
    EXPECT_EQ(caja.texto(), "31/12/____");

    caja.fijarMascara("####/##/##");
    caja.fijarTexto("2024/12/31");
    EXPECT_EQ(caja.texto(), "2024/12/31");
}

TEST(CajaFecha, VaciaEscribeDesdeElPrincipioDondeSeaQueSePulse)
{
    const struct {
        const char *mascara, *tecleado, *esperado;
    } casos[] = {{"##/##/####", "31122024", "31/12/2024"}, {"####/##/##", "20241231", "2024/12/31"}};
    for (const auto &c : casos) {
        // Clicks at a tenth, half and nine tenths of the width, each coming into the box from
        // another one, all put the cursor at 0.
        for (const double fraccion : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(std::string(c.mascara) + " pulsada en " + std::to_string(fraccion));
            QWidget ventana;
            auto *otra = new CajaTexto(&ventana);
            auto *caja = new CajaFecha(&ventana);
            caja->fijarMascara(c.mascara);
            caja->setGeometry(0, 30, 120, 22);
            ventana.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
            // The other box holds the focus first, so the click is a focus change into the date
            // box.
            otra->setFocus();
            QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(int(caja->width() * fraccion), 11));
            EXPECT_EQ(caja->cursorPosition(), 0);
            QTest::keyClicks(caja, c.tecleado);
            EXPECT_EQ(caja->texto(), c.esperado);

            // A box with a date keeps the place clicked.
            QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(caja->width() / 2, 11));
            EXPECT_GT(caja->cursorPosition(), 0);
        }
    }
}

TEST(CajaFecha, VaciaRecibeElFocoConElCursorAlPrincipio)
{
    QWidget ventana;
    auto *otra = new CajaTexto(&ventana);
    auto *caja = new CajaFecha(&ventana);
    caja->setGeometry(0, 30, 120, 22);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    // The cursor set beforehand is overridden when the empty box gets the focus back.
    caja->setCursorPosition(5);
    otra->setFocus();
    caja->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(caja->cursorPosition(), 0);
    QTest::keyClicks(caja, "01022023");
    EXPECT_EQ(caja->texto(), "01/02/2023");
}

// ------------------------------------------------------------- pick list

TEST(ListaSeleccion, ClavesDeCodigo)
{
    const struct {
        const char *codigo, *clave;
    } casos[] = {{"20", "c20"}, {"1", "c1"}, {"CL", "CL"}, {"", ""}};
    for (const auto &c : casos) {
        EXPECT_EQ(ListaSeleccion::ClaveDeCodigo(c.codigo), QString::fromLatin1(c.clave));
        EXPECT_EQ(ListaSeleccion::CodigoDeClave(c.clave), QString::fromLatin1(c.codigo));
    }
    EXPECT_EQ(ListaSeleccion::CodigoDeClave("CALLE"), "CALLE");
}

TEST(ListaSeleccion, BuscaPorClaveYPorPalabraEntera)
{
    ListaSeleccion lista;
    lista.anadir("c1", "ARABA/ALAVA");
    lista.anadir("c20", "GIPUZKOA");
    lista.anadir("CL", "CALLE");
    lista.anadir("c39", "SANTANDER");
    lista.anadir("c40", "SAN SEBASTIAN");

    // Keys match whole and ignoring case: "C20" finds row 1 and "cl" row 2, but "c2" finds
    // nothing.
    EXPECT_EQ(lista.buscarClave("C20"), 1);
    EXPECT_EQ(lista.buscarClave("cl"), 2);
    EXPECT_EQ(lista.buscarClave("c2"), -1);
    EXPECT_EQ(lista.texto(lista.buscarClave(ListaSeleccion::ClaveDeCodigo("20"))), "GIPUZKOA");

    // "SAN" finds "SAN SEBASTIAN" at 4, not "SANTANDER" at 3; case is ignored; "ALAVA", though it
    // follows a slash in "ARABA/ALAVA", is not found; the empty text finds nothing.
    EXPECT_EQ(lista.buscarTexto("SAN"), 4);
    EXPECT_EQ(lista.buscarTexto("gipuzkoa"), 1);
    EXPECT_EQ(lista.buscarTexto("ALAVA"), -1);
    EXPECT_EQ(lista.buscarTexto(""), -1);
}

TEST(ListaSeleccion, SeleccionYEleccion)
{
    ListaSeleccion lista;
    // Enough rows, 200 in a 100-pixel-high list, that row 150 starts out of sight.
    for (int i = 0; i < 200; ++i)
        lista.anadir(ListaSeleccion::ClaveDeCodigo(QString::number(i)), QStringLiteral("MUNICIPIO %1").arg(i));
    lista.resize(200, 100);
    lista.show();
    EXPECT_EQ(lista.seleccionado(), -1);
    lista.seleccionar(150);
    EXPECT_EQ(lista.seleccionado(), 150);
    // Selecting a row scrolls it into view.
    EXPECT_TRUE(lista.viewport()->rect().intersects(lista.visualItemRect(lista.item(150))));

    QSignalSpy elegido(&lista, &ListaSeleccion::elegido);
    QSignalSpy escape(&lista, &ListaSeleccion::escape);
    // Return emits elegido with the selected row and Escape emits escape, once each.
    QTest::keyClick(&lista, Qt::Key_Return);
    QTest::keyClick(&lista, Qt::Key_Escape);
    ASSERT_EQ(elegido.count(), 1);
    EXPECT_EQ(elegido.at(0).at(0).toInt(), 150);
    EXPECT_EQ(escape.count(), 1);
}

// ------------------------------------------------------------------ grid

// A caption too wide for its place gets a smaller letter, never below the
// minimum; one that fits keeps its letter.
TEST(LetraAjustada, MenorHastaCaberSinBajarDelMinimo)
{
    QFont base(QStringLiteral("Liberation Sans"));
    base.setPixelSize(11);
    const QString texto = QStringLiteral("Referencia");
    const int ancho = QFontMetrics(base).horizontalAdvance(texto);
    struct Caso {
        int sitio;
        int margenes;
        bool mismaLetra;
        bool cabe;
    };
    // Margins count against the room: width + 4 with 4 of margins fits, width + 1 with 4 does not.
    // A third of the width cannot fit even at LetraMinima, which is then used; room 0 means
    // unknown and the letter is left as is.
    const Caso casos[] = {
        {ancho, 0, true, true},          // exactly its width
        {ancho + 4, 4, true, true},      // with its margins
        {ancho - 4, 0, false, true},     // a little narrower: smaller letter
        {ancho + 1, 4, false, true},     // the margins make it too wide
        {ancho / 3, 0, false, false},    // far too narrow: the minimum
        {0, 0, true, false},             // no room known: left as it is
    };
    for (const Caso &c : casos) {
        const QFont letra = LetraQueCabe(base, texto, c.sitio, c.margenes);
        EXPECT_EQ(letra == base, c.mismaLetra) << c.sitio;
        EXPECT_GE(QFontInfo(letra).pixelSize(), LetraMinima) << c.sitio;
        // With no room known there is no fit to check.
        if (c.sitio > 0) {
            EXPECT_EQ(QFontMetrics(letra).horizontalAdvance(texto) + c.margenes <= c.sitio, c.cabe) << c.sitio;
        }
        if (!c.cabe && c.sitio > 0) {
            EXPECT_EQ(letra.pixelSize(), LetraMinima) << c.sitio;
        }
    }
}

// A caption's fitting is kept for the next page that fits it, but one in
// another letter, text or place is fitted anew: each case follows one that
// differs from it in that only, whose fitting would be wrong for it.
TEST(LetraAjustada, CadaAjusteSegunSuLetraTextoYSitio)
{
    QFont base(QStringLiteral("Liberation Sans"));
    base.setPixelSize(11);
    QFont negrita = base;
    negrita.setBold(true);
    QFont mayor = base;
    mayor.setPixelSize(13);
    QFont estrecha(QStringLiteral("Liberation Sans Narrow"));
    estrecha.setPixelSize(11);
    const QString texto = QStringLiteral("Referencia catastral");
    const QString corto = QStringLiteral("Referencia");
    const auto ancho = [&](const QFont &f) { return QFontMetrics(f).horizontalAdvance(texto); };
    ASSERT_LT(ancho(estrecha), ancho(base));
    ASSERT_GT(ancho(negrita), ancho(base));
    struct Caso {
        const char *que;
        QFont letra;
        QString texto;
        int sitio;
        int margenes;
        bool mismaLetra;
        bool recortado;
    };
    // "far too narrow" cuts the text; the shorter text that follows at the same room fits in the
    // base letter. The base letter in the narrow letter's room must shrink, yet the narrow letter
    // fits there unchanged; the bold and larger letters' rooms are wider, so the base letter fits
    // them as it is.
    const Caso casos[] = {
        {"fits exactly", base, texto, ancho(base), 0, true, false},
        {"the same again", base, texto, ancho(base), 0, true, false},
        {"its margins make it too wide", base, texto, ancho(base), 4, false, false},
        {"far too narrow", base, texto, ancho(base) * 2 / 3, 0, false, true},
        {"a shorter text there", base, corto, ancho(base) * 2 / 3, 0, true, false},
        {"room of the narrow letter", base, texto, ancho(estrecha), 0, false, false},
        {"narrow letter", estrecha, texto, ancho(estrecha), 0, true, false},
        {"room of the bold letter", base, texto, ancho(negrita), 0, true, false},
        {"bold letter", negrita, texto, ancho(negrita), 0, true, false},
        {"room of the larger letter", base, texto, ancho(mayor), 0, true, false},
        {"larger letter", mayor, texto, ancho(mayor), 0, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        const TextoAjustado r = AjustarTexto(c.letra, c.texto, c.sitio, c.margenes);
        EXPECT_EQ(r.letra == c.letra, c.mismaLetra);
        // Only the size may change: family and weight are always those given.
        EXPECT_EQ(r.letra.family(), c.letra.family());
        EXPECT_EQ(r.letra.bold(), c.letra.bold());
        EXPECT_EQ(r.recortado, c.recortado);
        // The text comes back different exactly when it was cut.
        EXPECT_EQ(r.texto == c.texto, !c.recortado);
        // Whatever the case, text and margins fit the room.
        EXPECT_LE(QFontMetrics(r.letra).horizontalAdvance(r.texto) + c.margenes, c.sitio);
    }
}

TEST(Rejilla, LaFilaCeroEsLaCabecera)
{
    Rejilla rejilla;
    // Grid row 0 is the header, so three grid rows make a model of two, and grid row r is model
    // row r - 1.
    rejilla.fijarFilas(3);
    rejilla.fijarColumnas(3);
    rejilla.fijarTexto(0, 1, "NIF");
    rejilla.fijarTexto(1, 1, "12345678Z");
    rejilla.fijarTexto(2, 2, "ALFA");
    EXPECT_EQ(rejilla.model()->rowCount(), 2);
    EXPECT_EQ(rejilla.model()->headerData(1, Qt::Horizontal).toString(), "NIF");
    EXPECT_EQ(rejilla.model()->index(0, 1).data().toString(), "12345678Z");
    EXPECT_EQ(rejilla.texto(2, 2), "ALFA");
    // A cell outside the grid reads as empty text.
    EXPECT_EQ(rejilla.texto(5, 0), "");
}

TEST(Rejilla, RecortarFilasDescartaSusCeldas)
{
    Rejilla rejilla;
    rejilla.fijarColumnas(2);
    rejilla.fijarFilas(4);
    rejilla.fijarTexto(3, 1, "X");
    rejilla.fijarColorFondoCelda(3, 1, Qt::red);
    // Shrinking to two rows and growing back leaves row 3 with neither its text nor its colour.
    rejilla.fijarFilas(2);
    rejilla.fijarFilas(4);
    EXPECT_EQ(rejilla.texto(3, 1), "");
    EXPECT_EQ(rejilla.colorFondoCelda(3, 1), rejilla.colorFondo());
    // Asking for no rows still keeps the header row, with row 0 current.
    rejilla.fijarFilas(0);
    EXPECT_EQ(rejilla.filas(), 1);
    EXPECT_EQ(rejilla.fila(), 0);
}

TEST(Rejilla, AnchosEnTwipsYColumnaOculta)
{
    Rejilla rejilla;
    rejilla.fijarColumnas(3);
    // A width of 0 twips hides the column; any other width shows it again.
    rejilla.fijarAnchoColumna(0, 0);
    rejilla.fijarAnchoColumna(1, 1000);
    rejilla.fijarAnchoColumna(2, 3050);
    EXPECT_TRUE(rejilla.isColumnHidden(0));
    EXPECT_EQ(rejilla.anchoColumna(0), 0);
    // 1000 twips come out as 67 pixels; the width read back is the round trip through pixels, so
    // 3050 may not return as 3050.
    EXPECT_EQ(rejilla.columnWidth(1), 67);
    EXPECT_EQ(rejilla.anchoColumna(2), TwipsDesdePixeles(PixelesDesdeTwips(3050)));
    rejilla.fijarAnchoColumna(0, 300);
    EXPECT_FALSE(rejilla.isColumnHidden(0));
}

TEST(Rejilla, ColoresDeCeldaEnBGR)
{
    // The low byte is red: 0x80C0FF has red 0xFF, green 0xC0 and blue 0x80, that is QColor(255,
    // 192, 128).
    EXPECT_EQ(ColorDesdeBGR(0x80C0FF), QColor(255, 192, 128));
    EXPECT_EQ(ColorDesdeBGR(0xE0E0E0), QColor(224, 224, 224));
    EXPECT_EQ(BGRDesdeColor(QColor(255, 192, 128)), 0x80C0FF);

    Rejilla rejilla;
    rejilla.fijarFilas(3);
    rejilla.fijarColumnas(2);
    rejilla.fijarColorFondoCelda(2, 1, ColorDesdeBGR(0x80C0FF));
    rejilla.fijarColorTextoCelda(2, 1, Qt::blue);
    EXPECT_EQ(rejilla.colorFondoCelda(2, 1), QColor(255, 192, 128));
    // Grid cell (2, 1) is model index (1, 1), which serves the colour as its background.
    EXPECT_EQ(rejilla.model()->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 192, 128));
    EXPECT_EQ(rejilla.colorTextoCelda(2, 1), QColor(Qt::blue));
    // Cells with no colour of their own read the grid's colours.
    EXPECT_EQ(rejilla.colorFondoCelda(1, 1), rejilla.colorFondo());
    EXPECT_EQ(rejilla.colorTextoCelda(1, 0), rejilla.colorTexto());
}

TEST(Rejilla, CeldaActualFilaSuperiorYGeometria)
{
    QWidget ventana;
    auto *rejilla = new Rejilla(&ventana);
    rejilla->setGeometry(10, 20, 400, 200);
    // A hundred thousand rows, to show the last row is reached and the top row can be set deep in
    // the grid.
    rejilla->fijarFilas(100000);
    rejilla->fijarColumnas(3);
    rejilla->fijarAnchoColumna(0, 0);
    rejilla->fijarAnchoColumna(1, 1500);
    rejilla->fijarAnchoColumna(2, 1500);
    rejilla->fijarTexto(99999, 2, "ULTIMA");
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

    EXPECT_EQ(rejilla->texto(99999, 2), "ULTIMA");
    QSignalSpy cambiada(rejilla, &Rejilla::celdaCambiada);
    rejilla->seleccionarFila(7);
    EXPECT_EQ(rejilla->fila(), 7);
    ASSERT_EQ(cambiada.count(), 1);
    EXPECT_EQ(cambiada.at(0).at(0).toInt(), 7);
    // Grid row 7 is model row 6.
    EXPECT_TRUE(rejilla->selectionModel()->isRowSelected(6, {}));

    rejilla->fijarFilaSuperior(7);
    EXPECT_EQ(rejilla->filaSuperior(), 7);
    rejilla->fijarFilaSuperior(50000);
    EXPECT_EQ(rejilla->filaSuperior(), 50000);

    rejilla->fijarCelda(50001, 2);
    const QRect celda = rejilla->rectCelda(50001, 2);
    // 1500 twips give 100 pixels here.
    EXPECT_EQ(celda.width(), 100);
    EXPECT_EQ(celda.height(), rejilla->altoFila(1));
    EXPECT_EQ(rejilla->rectCelda(50001, 1).right() + 1, celda.left());
    // Cell rectangles include the header: row 0's top is the header's top, and data rows lie below
    // it.
    EXPECT_EQ(rejilla->rectCelda(0, 1).top(), rejilla->horizontalHeader()->geometry().top());
    EXPECT_GE(celda.top(), rejilla->rectCelda(0, 2).bottom());
}

// The list keeps its key in a hidden first column, and its current cell is
// often there: the top row must follow all the same.
TEST(Rejilla, FilaSuperiorConLaCeldaActualEnCualquierColumna)
{
    QWidget ventana;
    auto *rejilla = new Rejilla(&ventana);
    rejilla->setGeometry(0, 0, 300, 200);
    rejilla->fijarFilas(300);   // the header and rows 1 to 299
    rejilla->fijarColumnas(3);
    rejilla->fijarAnchoColumna(0, 0);
    rejilla->fijarAnchoColumna(1, 1500);
    rejilla->fijarAnchoColumna(2, 1500);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    // Whole rows that fit in the viewport; the cases below depend on it.
    const int visibles = rejilla->viewport()->height() / rejilla->altoFila(1);
    ASSERT_GT(visibles, 2);

    struct Caso {
        int columnaActual;
        int pedida;
        int esperada;
    };
    // Asking for row 299 stops at the last full page, 299 - visibles + 1; row 0, the header, and
    // row 300, past the end, are out of range and leave the top row where the case before put it.
    const Caso casos[] = {
        {0, 40, 40},   // hidden key column
        {0, 3, 3},     // back up
        {2, 120, 120},
        {0, 299, 299 - visibles + 1},   // the last page cannot scroll further
        {0, 0, 299 - visibles + 1},     // out of range: stays
        {0, 300, 299 - visibles + 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pedida);
        rejilla->fijarCelda(10, c.columnaActual);
        ASSERT_EQ(rejilla->columna(), c.columnaActual);
        rejilla->fijarFilaSuperior(c.pedida);
        EXPECT_EQ(rejilla->filaSuperior(), c.esperada);
        EXPECT_EQ(rejilla->columna(), c.columnaActual) << "the current cell stays where it was";
    }
}

// A list fills many thousands of cells with drawing stopped: the view hears
// of it once, as one change of every cell, and keeps its current cell,
// selection and scroll without a change being reported.
TEST(Rejilla, UnRellenoSinRedibujarAvisaConUnSoloCambio)
{
    QWidget ventana;
    auto *rejilla = new Rejilla(&ventana);
    rejilla->setGeometry(0, 0, 300, 200);
    // 2001 grid rows are the header and 2000 model rows, 0 to 1999.
    rejilla->fijarFilas(2001);
    rejilla->fijarColumnas(3);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    rejilla->seleccionarFila(1500);
    rejilla->fijarFilaSuperior(1490);
    const int superior = rejilla->filaSuperior();

    const QAbstractItemModel *modelo = rejilla->model();
    QSignalSpy datos(modelo, &QAbstractItemModel::dataChanged);
    QSignalSpy cabecera(modelo, &QAbstractItemModel::headerDataChanged);
    QSignalSpy reinicios(modelo, &QAbstractItemModel::modelReset);
    QSignalSpy cambiada(rejilla, &Rejilla::celdaCambiada);

    rejilla->fijarRedibujado(false);
    // Row 0 is included, so the header texts change too, which is why one headerDataChanged is
    // expected.
    for (int f = 0; f < rejilla->filas(); ++f)
        for (int c = 0; c < 3; ++c) {
            rejilla->fijarTexto(f, c, QString::number(f * 10 + c));
            rejilla->fijarColorFondoCelda(f, c, QColor(Qt::white));
        }
    rejilla->fijarAlineacionColumna(2, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(reinicios.count(), 0) << "nothing is told while drawing is stopped";
    rejilla->fijarRedibujado(true);

    // One change of every cell, never a reset, which would forget the cell
    // a mouse press is on.
    ASSERT_EQ(datos.count(), 1);
    EXPECT_EQ(datos.at(0).at(0).value<QModelIndex>(), modelo->index(0, 0));
    EXPECT_EQ(datos.at(0).at(1).value<QModelIndex>(), modelo->index(1999, 2));
    EXPECT_EQ(cabecera.count(), 1);
    EXPECT_EQ(reinicios.count(), 0);
    EXPECT_EQ(cambiada.count(), 0);
    // 1500 * 10 + 2 gives "15002".
    EXPECT_EQ(rejilla->texto(1500, 2), "15002");
    EXPECT_EQ(rejilla->texto(0, 1), "1");
    EXPECT_EQ(rejilla->fila(), 1500);
    // Grid row 1500 is model row 1499.
    EXPECT_TRUE(rejilla->selectionModel()->isRowSelected(1499, {}));
    EXPECT_EQ(rejilla->filaSuperior(), superior);

    // Drawing back on, each change is told again; stopping without any
    // change tells nothing.
    rejilla->fijarTexto(3, 1, "X");
    EXPECT_EQ(datos.count(), 2);
    rejilla->fijarRedibujado(false);
    rejilla->fijarRedibujado(true);
    EXPECT_EQ(datos.count(), 2);
    EXPECT_EQ(reinicios.count(), 0);
}

TEST(Rejilla, PulsacionesDeCabeceraYDeCelda)
{
    Rejilla rejilla;
    rejilla.resize(400, 200);
    rejilla.fijarFilas(5);
    rejilla.fijarColumnas(3);
    rejilla.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rejilla));

    QSignalSpy cabecera(&rejilla, &Rejilla::cabeceraPulsada);
    QSignalSpy celda(&rejilla, &Rejilla::celdaPulsada);
    QSignalSpy doble(&rejilla, &Rejilla::dobleClic);
    QSignalSpy intro(&rejilla, &Rejilla::intro);
    const QHeaderView *h = rejilla.horizontalHeader();
    // A click 5 pixels into header section 2.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(2) + 5, h->height() / 2));
    // Model index (2, 1) is grid row 3.
    const QPoint centro = rejilla.visualRect(rejilla.model()->index(2, 1)).center();
    QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(rejilla.viewport(), Qt::LeftButton, {}, centro);
    QTest::keyClick(&rejilla, Qt::Key_Return);

    ASSERT_EQ(cabecera.count(), 1);
    EXPECT_EQ(cabecera.at(0).at(0).toInt(), 2);
    // At least one, since the double click that follows presses the cell again.
    ASSERT_GE(celda.count(), 1);
    EXPECT_EQ(celda.at(0).at(0).toInt(), 3);
    EXPECT_EQ(celda.at(0).at(1).toInt(), 1);
    ASSERT_EQ(doble.count(), 1);
    EXPECT_EQ(doble.at(0).at(0).toInt(), 3);
    EXPECT_EQ(intro.count(), 1);
}

// ------------------------------------------------------------ key filters

TEST(Validadores, CaracteresTecleadosYPegados)
{
    // Letters come back upper case, 'ñ' and 'ç' included; a refused character comes back as the
    // null QChar: quotes, 'é', '#' and '['.
    EXPECT_EQ(ValidadorCaracteres::filtrar(u'a'), QChar(u'A'));
    EXPECT_EQ(ValidadorCaracteres::filtrar(QChar(0xF1)), QChar(0xD1));  // ñ
    EXPECT_EQ(ValidadorCaracteres::filtrar(QChar(0xE7)), QChar(0xC7));  // ç
    EXPECT_TRUE(ValidadorCaracteres::filtrar(u'\'').isNull());
    EXPECT_TRUE(ValidadorCaracteres::filtrar(u'"').isNull());
    EXPECT_TRUE(ValidadorCaracteres::filtrar(QChar(0xE9)).isNull());  // é
    EXPECT_TRUE(ValidadorCaracteres::filtrar(u'#').isNull());
    EXPECT_TRUE(ValidadorCaracteres::filtrar(u'[').isNull());
    const QString signos = QString::fromUtf8(" !$%&()*+,-./:;<=>?\\_ºª¿¡çÇ@");
    // The listed signs all pass, only 'ç' being changed, to 'Ç'.
    EXPECT_EQ(ValidadorCaracteres::filtrarTexto(signos), QString(signos).replace(QChar(0xE7), QChar(0xC7)));

    CajaTexto caja;
    caja.setValidator(new ValidadorCaracteres(&caja));
    teclear(&caja, QString::fromUtf8("o'donnell \"é\" ñ#1"));
    // Quotes, 'é' and '#' are dropped, leaving both blanks around them: "ODONNELL  Ñ1".
    EXPECT_EQ(caja.text(), QString::fromUtf8("ODONNELL  Ñ1"));
    QTest::keyClick(&caja, Qt::Key_Backspace);
    EXPECT_EQ(caja.text(), QString::fromUtf8("ODONNELL  Ñ"));

    caja.clear();
    QApplication::clipboard()->setText(QString::fromUtf8("d'Oñate [2º]"));
    caja.paste();
    // The apostrophe and brackets go, 'º' stays, and the cursor ends after the pasted text.
    EXPECT_EQ(caja.text(), QString::fromUtf8("DOÑATE 2º"));
    EXPECT_EQ(caja.cursorPosition(), caja.text().size());
}

// A free-text field filters what the user brings in, key by key, by
// pasting or by composing, and never what the program sets in it.
TEST(Validadores, ElFiltroDeUnaCajaActuaSoloSobreLoQueTraeElUsuario)
{
    CajaTexto caja;
    // A limit of 6 characters for what the user brings in; the box also stops taking drops.
    caja.filtrarCaracteres(6);
    EXPECT_FALSE(caja.acceptDrops());

    caja.setText(QString::fromUtf8("Santa Cruz de Tenerife, Álava 'x'"));
    // setText passes neither the filter nor the limit; typing is then refused outright, with no
    // textEdited, since the text is already past 6.
    EXPECT_EQ(caja.text(), QString::fromUtf8("Santa Cruz de Tenerife, Álava 'x'")) << "shown as given, whole";
    QSignalSpy editado(&caja, &QLineEdit::textEdited);
    teclear(&caja, QStringLiteral("a"));
    EXPECT_EQ(editado.count(), 0) << "no room left beside a longer text";

    caja.setText(QStringLiteral("Mayor"));
    caja.end(false);
    teclear(&caja, QString::fromUtf8("é'a\"b"));
    // Of "é'a\"b" only 'a' passes, as 'A', filling the sixth place; 'b' finds no room.
    EXPECT_EQ(caja.text(), QStringLiteral("MayorA")) << "only the typed key changes, up to the limit";
    EXPECT_EQ(editado.count(), 1);
    caja.selectAll();
    teclear(&caja, QString::fromUtf8("ñ"));
    EXPECT_EQ(caja.text(), QString::fromUtf8("Ñ")) << "the selection gives its room";

    // Pasted by the key and by the menu: filtered and cut to the room left.
    QApplication::clipboard()->setText(QString::fromUtf8("d'Oñate [2º] y más"));
    caja.clear();
    QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
    // The pasted text is filtered, then cut to the 6 places: "DOÑATE".
    EXPECT_EQ(caja.text(), QString::fromUtf8("DOÑATE"));
    caja.clear();
    QMenu *menu = nullptr;
    // Runs once the menu exists: picks the action whose caption, without '&', starts with "Paste",
    // triggers it and closes the menu.
    QTimer::singleShot(0, [&] {
        menu = caja.findChild<QMenu *>();
        ASSERT_NE(menu, nullptr);
        QAction *pegar = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().remove(u'&').startsWith(QLatin1String("Paste")))
                pegar = a;
        ASSERT_NE(pegar, nullptr);
        pegar->trigger();
        menu->close();
    });
    QContextMenuEvent contexto(QContextMenuEvent::Mouse, QPoint(2, 2), caja.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&caja, &contexto);
    // The menu pops up without waiting: the paste comes with the next events.
    EXPECT_TRUE(QTest::qWaitFor([&menu] { return menu != nullptr; }, EsperaHolgadaMs));
    EXPECT_EQ(caja.text(), QString::fromUtf8("DOÑATE"));

    // A composed character counts as typed.
    caja.clear();
    // A committed composition is filtered like typing: 'é' goes and 'a' becomes 'A'.
    QInputMethodEvent compuesto(QString(), {});
    compuesto.setCommitString(QString::fromUtf8("éa"));
    QApplication::sendEvent(&caja, &compuesto);
    EXPECT_EQ(caja.text(), QStringLiteral("A"));

    // A box without the filter takes every key.
    CajaTexto libre;
    teclear(&libre, QString::fromUtf8("é'a"));
    EXPECT_EQ(libre.text(), QString::fromUtf8("é'a"));
}

// What the box inserts for a key is filtered, whatever modifiers the key
// came with: the box's own judgement of which keys type decides, not a guess.
TEST(Validadores, LoQueLaCajaInsertaSeFiltraConCualquierModificador)
{
    // Sends one press and its release with the given modifiers and text.
    const auto pulsar = [](QWidget *w, int tecla, Qt::KeyboardModifiers m, const QString &texto) {
        QKeyEvent pulsada(QEvent::KeyPress, tecla, m, texto);
        QApplication::sendEvent(w, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, tecla, m, texto);
        QApplication::sendEvent(w, &soltada);
    };
    const QString unionAnchoCero(QChar(0x200D));
    struct Caso {
        const char *nombre;
        int tecla;
        Qt::KeyboardModifiers modificadores;
        QString texto;
        int veces;
        QString esperado;
    };
    // The limit is 3, so six Ctrl+keypad 7 presses give "777"; a zero-width joiner is never
    // inserted, with or without modifiers; Ctrl+Alt, as AltGr arrives, types '@'; Ctrl+B with its
    // control character types nothing.
    const Caso casos[] = {
        {"Ctrl with a keypad digit", Qt::Key_7, Qt::ControlModifier | Qt::KeypadModifier, "7", 6, "777"},
        {"Ctrl+Shift with a zero-width joiner", Qt::Key_unknown, Qt::ControlModifier | Qt::ShiftModifier,
         unionAnchoCero, 2, ""},
        {"a plain joiner", Qt::Key_unknown, Qt::NoModifier, unionAnchoCero, 1, ""},
        {"AltGr types", Qt::Key_unknown, Qt::ControlModifier | Qt::AltModifier, "@", 1, "@"},
        {"Ctrl with a letter is no typing", Qt::Key_B, Qt::ControlModifier, "\x02", 1, ""},
        {"a keypad digit", Qt::Key_4, Qt::KeypadModifier, "4", 5, "444"},
        {"a small letter", Qt::Key_N, Qt::NoModifier, "n", 1, "N"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        CajaTexto caja;
        caja.filtrarCaracteres(3);
        for (int i = 0; i < c.veces; ++i)
            pulsar(&caja, c.tecla, c.modificadores, c.texto);
        EXPECT_EQ(caja.text(), c.esperado);
        // The cursor always ends after what was inserted.
        EXPECT_EQ(caja.cursorPosition(), c.esperado.size());
    }
}

// The box judges each key on one copy of itself, made on the first key
// that needs it: typing a whole field, twice, makes no widget per key.
TEST(Validadores, TeclearUnaCajaEnteraNoCreaUnaCopiaPorTecla)
{
    // Every widget, whatever its kind, is announced as it is made.
    struct Creaciones : QObject {
        int widgets = 0;
        // Counts QEvent::Create for any object while installed on the application.
        bool eventFilter(QObject *objeto, QEvent *evento) override
        {
            if (evento->type() == QEvent::Create)
                ++widgets;
            return QObject::eventFilter(objeto, evento);
        }
    } creaciones;
    const QString calle = QStringLiteral("CALLE DE LA VIRGEN BLANCA NUMERO 12 BAJO");
    // Forty characters fill the box's limit exactly.
    ASSERT_EQ(calle.size(), 40);
    CajaTexto caja;
    caja.filtrarCaracteres(40);
    QApplication::instance()->installEventFilter(&creaciones);
    teclear(&caja, calle.toLower());
    EXPECT_EQ(caja.text(), calle);
    // The counter is not reset, so the bound after the second pass covers both passes together:
    // the copy made once is reused.
    EXPECT_LE(creaciones.widgets, 1);
    caja.selectAll();
    teclear(&caja, calle.toLower());
    QApplication::instance()->removeEventFilter(&creaciones);
    EXPECT_EQ(caja.text(), calle);
    EXPECT_LE(creaciones.widgets, 1);
}

TEST(Validadores, SoloDigitosYBarra)
{
    CajaTexto caja;
    caja.setValidator(new ValidadorDigitos(&caja));
    // Only digits and slashes pass: "12/a3-4" gives "12/34".
    QTest::keyClicks(&caja, "12/a3-4");
    EXPECT_EQ(caja.text(), "12/34");
    caja.clear();
    QApplication::clipboard()->setText("01.02/2024x");
    caja.paste();
    // A paste is filtered, not refused: "01.02/2024x" gives "0102/2024".
    EXPECT_EQ(caja.text(), "0102/2024");
}

// ------------------------------------------------------ focus-caption box

TEST(CasillaFoco, MarcadorConElFocoYLeyendaEnReposo)
{
    // The program's text table, as the program gives it at start-up.
    CasillaFoco::fijarTextos(&TextoIdioma);
    // Offset 0 selects the first language; the cases below rest on text 282 being " ==>", checked
    // next.
    FijarDesplazamientoIdioma(0);
    ASSERT_EQ(TextoIdioma(282), " ==>");
    CasillaFoco cuadricula;
    cuadricula.fijarMarcador(282);
    CasillaFoco etiquetada;
    etiquetada.fijarMarcador(341);
    etiquetada.fijarReposo(337);
    CasillaFoco pagina("(57)");
    pagina.fijarMarcador(213);
    CasillaFoco sinMarcador("FIJO");

    const struct {
        CasillaFoco *casilla;
        // At rest a box shows its rest text or constructor caption, empty if it has neither; with
        // the focus it shows its marker; a box without a marker keeps its caption.
        QString enReposo, conFoco;
    } casos[] = {
        {&cuadricula, "", " ==>"},
        {&etiquetada, "            SI", "     ==> SI"},
        {&pagina, "(57)", " ==>"},
        {&sinMarcador, "FIJO", "FIJO"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(c.casilla->text(), c.enReposo);
        enviarFoco(c.casilla, QEvent::FocusIn);
        EXPECT_EQ(c.casilla->text(), c.conFoco);
        // Unlike CajaNum, the caption does go back to rest when the focus leaves for another
        // window.
        enviarFoco(c.casilla, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        EXPECT_EQ(c.casilla->text(), c.enReposo) << "the caption rests while another window has the focus";
        enviarFoco(c.casilla, QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        EXPECT_EQ(c.casilla->text(), c.conFoco);
        enviarFoco(c.casilla, QEvent::FocusOut);
        EXPECT_EQ(c.casilla->text(), c.enReposo);
    }

    // The texts are looked up in the language in force at each change.
    FijarDesplazamientoIdioma(10000);
    enviarFoco(&etiquetada, QEvent::FocusIn);
    EXPECT_EQ(etiquetada.text(), "  ==> BAI");
    enviarFoco(&etiquetada, QEvent::FocusOut);
    EXPECT_EQ(etiquetada.text(), "         BAI");
    FijarDesplazamientoIdioma(0);
}

// A confirmation box opened from the box takes the focus; when it closes the
// focus comes back to the box, or the page sends it elsewhere.  The marker
// stands exactly on the box that has the focus, and the page's handlers hear
// nothing of the box's own window losing and regaining the focus.
TEST(CasillaFoco, MarcadorTrasUnDialogoQueTomaYDevuelveElFoco)
{
    CasillaFoco::fijarTextos(&TextoIdioma);
    FijarDesplazamientoIdioma(0);
    for (const bool focoAOtra : {false, true}) {
        SCOPED_TRACE(focoAOtra ? "focus sent to another box" : "focus given back");
        QWidget ventana;
        auto *capa = new QVBoxLayout(&ventana);
        auto *casilla = new CasillaFoco(QStringLiteral("(57)"));
        casilla->fijarMarcador(213);
        auto *otra = new CajaTexto;
        capa->addWidget(casilla);
        capa->addWidget(otra);
        ventana.show();
        // The window is activated by hand, offscreen, so focus events can follow.
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        casilla->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(casilla->text(), " ==>");

        QSignalSpy recibido(casilla, &CasillaFoco::focoRecibido);
        QSignalSpy perdido(casilla, &CasillaFoco::focoPerdido);
        // A box with a button, as a message box is: it takes the focus.
        QDialog dialogo(&ventana);
        auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), &dialogo);
        aceptar->setFocusPolicy(Qt::StrongFocus);
        QString mientras;
        // Runs inside the dialog's own event loop, started by exec below.
        QTimer::singleShot(0, &dialogo, [&] {
            // The window system activates the box as it opens.
            QApplication::setActiveWindow(&dialogo);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogo));
            EXPECT_EQ(QApplication::focusWidget(), aceptar);
            // The caption seen while the dialog holds the focus.
            mientras = casilla->text();
            if (focoAOtra)
                otra->setFocus(Qt::OtherFocusReason);
            dialogo.accept();
        });
        dialogo.exec();
        // Activation is given back by hand, as the window system would on closing the dialog.
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        QApplication::processEvents();

        EXPECT_EQ(mientras, "(57)");
        if (focoAOtra) {
            EXPECT_EQ(QApplication::focusWidget(), otra);
            EXPECT_EQ(casilla->text(), "(57)");
        } else {
            EXPECT_EQ(QApplication::focusWidget(), casilla);
            EXPECT_EQ(casilla->text(), " ==>");
        }
        EXPECT_EQ(recibido.count(), 0);
        EXPECT_EQ(perdido.count(), 0);
    }
}

TEST(CasillaFoco, LeyendaALaIzquierdaSinEspejoYPulsableEntera)
{
    // In both directions the check box stays right of the caption, within 4 pixels of the right
    // edge.
    for (Qt::LayoutDirection direccion : {Qt::LeftToRight, Qt::RightToLeft}) {
        CasillaFoco casilla(" ==>");
        casilla.setLayoutDirection(direccion);
        casilla.resize(120, 20);
        casilla.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&casilla));
        EXPECT_GT(casilla.rectCasilla().left(), casilla.rectTexto().right());
        EXPECT_GE(casilla.rectCasilla().right(), casilla.width() - 4);
        // A click at x = 5, over the caption, still checks the box.
        QTest::mouseClick(&casilla, Qt::LeftButton, {}, QPoint(5, 10));
        EXPECT_TRUE(casilla.isChecked());
    }
}

// ------------------------------------------------------ message service

TEST(ServicioMensajesQt, IconosBotonesYRespuestas)
{
    EXPECT_EQ(ServicioMensajesQt::icono(IconoMensaje::Informacion), QMessageBox::Information);
    EXPECT_EQ(ServicioMensajesQt::icono(IconoMensaje::Exclamacion), QMessageBox::Warning);
    EXPECT_EQ(ServicioMensajesQt::icono(IconoMensaje::Pregunta), QMessageBox::Question);
    EXPECT_EQ(ServicioMensajesQt::icono(IconoMensaje::Critico), QMessageBox::Critical);
    EXPECT_EQ(ServicioMensajesQt::botones(BotonesMensaje::AceptarCancelar), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(ServicioMensajesQt::botones(BotonesMensaje::SiNo), QMessageBox::Yes | QMessageBox::No);
    // An Escape answer counts as Cancelar.
    EXPECT_EQ(ServicioMensajesQt::respuesta(QMessageBox::Escape), RespuestaMensaje::Cancelar);

    ServicioMensajesQt servicio;
    QString titulo, texto;
    // Runs inside the message box's modal loop: reads its title and text, then answers No.
    QTimer::singleShot(0, [&] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        titulo = caja->windowTitle();
        texto = caja->text();
        caja->button(QMessageBox::No)->click();
    });
    // The text is the third field and the title the fourth, as the checks below show.
    const RespuestaMensaje r = servicio.mostrar(
        {0, 0, "¿Desea eliminar la declaración?", "Declaraciones", IconoMensaje::Pregunta, BotonesMensaje::SiNo});
    EXPECT_EQ(r, RespuestaMensaje::No);
    EXPECT_EQ(titulo, "Declaraciones");
    EXPECT_EQ(texto, "¿Desea eliminar la declaración?");
}

// Enter held down on the command that asked repeats the key into the box
// it opened: only a fresh press answers the box.
TEST(ServicioMensajesQt, UnIntroMantenidoNoContestaLaCaja)
{
    ServicioMensajesQt servicio;
    bool abiertaTrasRepetir = false;
    QTimer::singleShot(0, [&] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        QWidget *foco = caja->focusWidget() != nullptr ? caja->focusWidget() : caja;
        // Each Enter is sent as an autorepeat release then press, as a held key arrives; then one
        // more repeated press on the box itself.
        for (int tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Return}) {
            QTest::simulateEvent(foco, false, tecla, Qt::NoModifier, QStringLiteral("\r"), true);
            QTest::simulateEvent(foco, true, tecla, Qt::NoModifier, QStringLiteral("\r"), true);
        }
        QTest::simulateEvent(caja, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        // The box must still be open after every repeat.
        abiertaTrasRepetir = caja->isVisible();
        caja->button(QMessageBox::No)->click();
    });
    const RespuestaMensaje r = servicio.mostrar(
        {0, 0, "¿Desea eliminar la declaración?", "Declaraciones", IconoMensaje::Pregunta, BotonesMensaje::SiNo});
    EXPECT_TRUE(abiertaTrasRepetir);
    EXPECT_EQ(r, RespuestaMensaje::No);
}

// Space held on a command runs it on the first repeat that comes as a
// plain release; the dialog it opens then gets the rest of the repeats.
// They never press its default button: only a fresh press would.
TEST(ServicioMensajesQt, UnEspacioMantenidoNoAceptaElDialogoQueAbre)
{
    ServicioMensajesQt servicio;
    QWidget ventana;
    auto *abrir = new QPushButton(QStringLiteral("Abrir"), &ventana);
    ventana.show();
    ventana.windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == ventana.windowHandle(); }));
    abrir->setFocus(Qt::TabFocusReason);
    int aceptado = 0;
    bool abiertoTrasRepetir = false;
    QObject::connect(abrir, &QPushButton::clicked, [&] {
        QDialog dialogo(&ventana);
        auto *aceptar = new QPushButton(QStringLiteral("Aceptar"), &dialogo);
        aceptar->setDefault(true);
        QObject::connect(aceptar, &QPushButton::clicked, &dialogo, &QDialog::accept);
        QTimer::singleShot(0, &dialogo, [&] {
            // Rejects the dialog on any way out of the lambda, a failed ASSERT included, so exec
            // returns and the test cannot hang.
            const auto cerrar = qScopeGuard([&] {
                if (dialogo.isVisible())
                    dialogo.reject();
            });
            dialogo.windowHandle()->requestActivate();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialogo.windowHandle(); }));
            ASSERT_TRUE(aceptar->hasFocus());
            // The press of the repeat whose release opened the dialog,
            // then the next repeats, then the key let go.
            TeclaPantalla(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "), 5660, false);
            // A repeat every 40 ms up to 6500, stopping early should the dialog close.
            for (quint64 t = 5700; t <= 6500 && dialogo.isVisible(); t += 40)
                RepeticionPantalla(FormaRepeticion::SueltaYPulsada, Qt::Key_Space, QStringLiteral(" "), t);
            TeclaPantalla(QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "), 6520, false);
            // Read before the guard closes the dialog.
            abiertoTrasRepetir = dialogo.isVisible();
        });
        aceptado += dialogo.exec() == QDialog::Accepted ? 1 : 0;
    });
    // The press and release that click the focused button, 660 ms apart.
    TeclaPantalla(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "), 5000, false);
    TeclaPantalla(QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "), 5660, false);
    EXPECT_TRUE(abiertoTrasRepetir);
    EXPECT_EQ(aceptado, 0);
}

TEST(ServicioMensajesQt, BotonesEnElIdiomaDelUsuario)
{
    struct Caso {
        int desplazamiento;
        BotonesMensaje botones;
        std::vector<std::pair<QMessageBox::StandardButton, const char *>> esperados;
    };
    // Both languages and every button set; "Sí"/"No" and "Bai"/"Ez" carry no access key, the
    // others do.
    const Caso casos[] = {
        {0, BotonesMensaje::Aceptar, {{QMessageBox::Ok, "&Aceptar"}}},
        {0, BotonesMensaje::AceptarCancelar, {{QMessageBox::Ok, "&Aceptar"}, {QMessageBox::Cancel, "&Cancelar"}}},
        {0, BotonesMensaje::SiNo, {{QMessageBox::Yes, "Sí"}, {QMessageBox::No, "No"}}},
        {0, BotonesMensaje::SiNoCancelar,
         {{QMessageBox::Yes, "Sí"}, {QMessageBox::No, "No"}, {QMessageBox::Cancel, "&Cancelar"}}},
        {0, BotonesMensaje::ReintentarCancelar,
         {{QMessageBox::Retry, "&Reintentar"}, {QMessageBox::Cancel, "&Cancelar"}}},
        {10000, BotonesMensaje::Aceptar, {{QMessageBox::Ok, "&Ados"}}},
        {10000, BotonesMensaje::AceptarCancelar, {{QMessageBox::Ok, "&Ados"}, {QMessageBox::Cancel, "&Utzi"}}},
        {10000, BotonesMensaje::SiNo, {{QMessageBox::Yes, "Bai"}, {QMessageBox::No, "Ez"}}},
        {10000, BotonesMensaje::SiNoCancelar,
         {{QMessageBox::Yes, "Bai"}, {QMessageBox::No, "Ez"}, {QMessageBox::Cancel, "&Utzi"}}},
        {10000, BotonesMensaje::ReintentarCancelar,
         {{QMessageBox::Retry, "&Saiatu berriro"}, {QMessageBox::Cancel, "&Utzi"}}},
    };
    ServicioMensajesQt servicio;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.desplazamiento) + " " + std::to_string(int(c.botones)));
        FijarDesplazamientoIdioma(c.desplazamiento);
        QStringList vistos;
        std::vector<std::pair<QMessageBox::StandardButton, QString>> textos;
        // Inside the modal loop: records each button's standard role and caption, then clicks the
        // first expected button to close the box.
        QTimer::singleShot(0, [&] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            for (QAbstractButton *b : caja->buttons()) {
                textos.emplace_back(caja->standardButton(b), b->text());
                vistos << b->text();
            }
            caja->button(c.esperados.front().first)->click();
        });
        servicio.mostrar({0, 0, "Texto", "Titulo", IconoMensaje::Informacion, c.botones});
        ASSERT_EQ(textos.size(), c.esperados.size()) << vistos.join(u',').toStdString();
        // Buttons are matched by standard role, not by the order the box lays them out.
        for (const auto &[boton, texto] : c.esperados) {
            const auto hallado = std::find_if(textos.begin(), textos.end(),
                                              [boton](const auto &t) { return t.first == boton; });
            ASSERT_NE(hallado, textos.end()) << texto;
            EXPECT_EQ(hallado->second, QString::fromUtf8(texto));
        }
    }
    // Back to the first language, since the offset is global and later tests expect it.
    FijarDesplazamientoIdioma(0);
}

TEST(ServicioMensajesQt, PedirFocoBuscaElControlPorNombre)
{
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    auto *uno = new CajaTexto;
    uno->setObjectName("txtNombre");
    auto *dos = new CajaNum;
    dos->setObjectName("numCodFis");
    capa->addWidget(uno);
    capa->addWidget(dos);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    uno->setFocus();

    ServicioMensajesQt servicio;
    servicio.pedirFoco("numCodFis");
    EXPECT_EQ(QApplication::focusWidget(), dos);
    // A name no widget has leaves the focus where it was.
    servicio.pedirFoco("noExiste");
    EXPECT_EQ(QApplication::focusWidget(), dos);
}

} // namespace
