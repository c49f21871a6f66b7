/*
 * Tests of the main window MDITavrin, each building its own window on the fixture's copied
 * databases. They check captions under language offsets 0 and 10000, and menus enabled by whether
 * a page is shown and whether declarations are stored. They also cover opening pages and coming
 * back, closing held back by pending-change flags, the busy state, key filters, a button's caption
 * beside its picture, repainting while a page presents, box selection, help by language and the
 * page registry. State is shared through globals such as gDeclaraciones(), gEstado() and the
 * captured messages in mensajes_, so tests reset what they change.
 */
#include "CajaTexto.h"
#include "EntornoVentanas.h"
#include "Error.h"
#include "EsperaHolgada.h"
#include "MarcoPagina.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "RegistroPaginas.h"
#include "TablaTextos.h"
#include "VentanaAyuda.h"
#include "cDecLista.h"
#include "cApartado2.h"
#include "cApartado3.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cApartado6.h"
#include "cApartado7.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Looks up a QAction by object name anywhere under the window; a missing one records a non-fatal
// failure naming it and yields null.
QAction *accion(QWidget &v, const char *nombre)
{
    auto *a = v.findChild<QAction *>(QString::fromLatin1(nombre));
    EXPECT_NE(a, nullptr) << nombre;
    return a;
}

// Same lookup for menus; the menu's own enabled state is read through menuAction().
QMenu *menu(QWidget &v, const char *nombre)
{
    auto *m = v.findChild<QMenu *>(QString::fromLatin1(nombre));
    EXPECT_NE(m, nullptr) << nombre;
    return m;
}

struct EstadoEsperado {
    const char *nombre;
    bool esMenu;
};

// Declaration and utility menus and the buttons "Nueva", "Abrir", "Borrar".
void ComprobarMenus(MDITavrin &v, bool sinPagina, bool hayDeclaraciones)
{
    // sinPagina true means no page is on show. The declaration and utility menus and Nueva are
    // enabled exactly then, and Abrir and Borrar also need at least one stored declaration.
    EXPECT_EQ(menu(v, "mnudeclaraciones")->menuAction()->isEnabled(), sinPagina);
    EXPECT_EQ(menu(v, "mnuutilidades")->menuAction()->isEnabled(), sinPagina);
    EXPECT_EQ(accion(v, "Nueva")->isEnabled(), sinPagina);
    EXPECT_EQ(accion(v, "Abrir")->isEnabled(), sinPagina && hayDeclaraciones);
    EXPECT_EQ(accion(v, "Borrar")->isEnabled(), sinPagina && hayDeclaraciones);
    if (sinPagina) {
        // The menu entries for open and delete are checked only with no page shown; with a page
        // open their state is not asserted.
        EXPECT_EQ(accion(v, "mnuabrir")->isEnabled(), hayDeclaraciones);
        EXPECT_EQ(accion(v, "mnueliminar")->isEnabled(), hayDeclaraciones);
    }
    // Leaving and help are always at hand.
    EXPECT_TRUE(accion(v, "Salir")->isEnabled());
    EXPECT_TRUE(accion(v, "Ayuda")->isEnabled());
    EXPECT_TRUE(menu(v, "mnuayuda")->menuAction()->isEnabled());
    EXPECT_TRUE(menu(v, "mnuAsistenciaOnline")->menuAction()->isEnabled());
}

} // namespace

class MDITavrinTest : public EntornoVentanas {};

TEST_F(MDITavrinTest, CaptionsAndToolbarInBothLanguages)
{
    // texto is a text number in TablaTextos. esMenu compares a menu title, esTooltip an action's
    // tooltip, and otherwise the action's text.
    struct Caption {
        const char *control;
        int texto;
        bool esMenu;
        bool esTooltip;
    };
    const Caption captions[] = {
        {"Nueva", 642, false, true},          {"Abrir", 643, false, true},
        {"Borrar", 644, false, true},         {"Salir", 645, false, true},
        {"Ayuda", 633, false, true},          {"mnudeclaraciones", 627, true, false},
        {"mnuabrir", 646, false, false},      {"mnueliminar", 647, false, false},
        {"mnunueva", 630, false, false},      {"mnuutilidades", 631, true, false},
        {"mnuBackup", 828, false, false},     {"mnuRestore", 829, false, false},
        {"mnuPreferencias", 814, false, false}, {"mnuAsistenciaOnline", 830, true, false},
        {"mnuDescripAsisOnline", 831, false, false}, {"mnuAsisOnline", 830, false, false},
        {"mnuayuda", 648, true, false},       {"mnucontenido", 700, false, false},
        {"mnuabout", 701, false, false},
    };
    MDITavrin ventana;
    // Each pass sets the language offset and reapplies the captions, so every number is read
    // shifted: with offset 10000, Nueva's tooltip must equal text 10642 and the title text 10641.
    for (int desplazamiento : {0, 10000}) {
        FijarDesplazamientoIdioma(desplazamiento);
        ventana.Anadir_captions();
        EXPECT_EQ(ventana.windowTitle(), TablaTextos::Texto(641 + desplazamiento));
        for (const Caption &c : captions) {
            const QString esperado = TablaTextos::Texto(c.texto + desplazamiento);
            // Guards against a missing text: both sides would otherwise compare equal as empty
            // strings.
            ASSERT_FALSE(esperado.isEmpty()) << c.texto + desplazamiento;
            if (c.esMenu)
                EXPECT_EQ(menu(ventana, c.control)->title(), esperado) << c.control;
            else if (c.esTooltip)
                EXPECT_EQ(accion(ventana, c.control)->toolTip(), esperado) << c.control;
            else
                EXPECT_EQ(accion(ventana, c.control)->text(), esperado) << c.control;
        }
    }
    // Toolbar positions: separator, four commands, the gap, help; each
    // command with a drawn picture.
    EXPECT_TRUE(ventana.BotonBarra(1)->isSeparator());
    // claves is indexed by position minus one, so position 7 maps to claves[6], "Ayuda". Positions
    // 1 and 6 hold nullptr because they are checked separately as the separator and the gap.
    const char *claves[] = {nullptr, "Nueva", "Abrir", "Borrar", "Salir", nullptr, "Ayuda"};
    for (int posicion : {2, 3, 4, 5, 7}) {
        EXPECT_EQ(ventana.BotonBarra(posicion)->objectName(), QLatin1String(claves[posicion - 1]));
        EXPECT_FALSE(ventana.BotonBarra(posicion)->icon().isNull());
    }
    // Position 6 is the gap before help, which must not be a separator.
    EXPECT_FALSE(ventana.BotonBarra(6)->isSeparator());
    EXPECT_EQ(accion(ventana, "Separador")->isSeparator(), true);
    // The widget named "Informatica" must exist among the window's children.
    EXPECT_NE(ventana.findChild<QWidget *>(QStringLiteral("Informatica")), nullptr);
}

TEST_F(MDITavrinTest, OpenAndDeleteFollowTheStoredDeclarations)
{
    MDITavrin ventana;
    MODGENERAL::HabilitarMenus();
    // NUMDECLA counts stored declarations; the fresh database copy starts with none.
    EXPECT_EQ(gMDITavrin().NUMDECLA(), 0);
    ComprobarMenus(ventana, true, false);

    // A declaration stored through the model and the data server.
    gDeclaraciones().InicializarDeclaracion();
    // csde is set to 0 before storing, and the save must report a positive result.
    gDeclaraciones().csde = 0;
    ASSERT_GT(gDeclaraciones().GuardarDeclaracion(), 0);
    // Menus do not follow the store by themselves; HabilitarMenus must run again before the count
    // reads 1.
    MODGENERAL::HabilitarMenus();
    EXPECT_EQ(gMDITavrin().NUMDECLA(), 1);
    ComprobarMenus(ventana, true, true);
}

TEST_F(MDITavrinTest, NewOpensThePageAndBackHandsControlBack)
{
    MDITavrin ventana;
    ventana.show();
    MODGENERAL::HabilitarMenus();

    // Nueva shows the general-data page in mode "A", records the main window as the previous form,
    // and leaves the busy state off once the command ends.
    accion(ventana, "Nueva")->trigger();
    QWidget *pagina = ventana.PaginaActual();
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->objectName(), QStringLiteral("FrmDatGen"));
    EXPECT_EQ(gDeclaraciones().Modo, QStringLiteral("A"));
    EXPECT_EQ(gEstado().FormularioAnterior, QStringLiteral("MDITavrin"));
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
    ComprobarMenus(ventana, false, false);

    // The general-data page's own way back: with nothing changed and no
    // participants, Anterior hands control back to the main window.
    auto *anterior = pagina->findChild<QPushButton *>(QStringLiteral("cmdAnterior"));
    ASSERT_NE(anterior, nullptr);
    ASSERT_TRUE(anterior->isEnabled());
    // Clicking Anterior unloads the page, records FrmDatGen as previous, clears the mode and
    // restores the menus for no page.
    QTest::mouseClick(anterior, Qt::LeftButton);
    EXPECT_EQ(ventana.PaginaActual(), nullptr);
    EXPECT_EQ(gEstado().FormularioAnterior, QStringLiteral("FrmDatGen"));
    EXPECT_TRUE(gDeclaraciones().Modo.isEmpty());
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
    ComprobarMenus(ventana, true, false);

    // Open and delete open the list in their modes (a declaration stored).
    gDeclaraciones().InicializarDeclaracion();
    ASSERT_GT(gDeclaraciones().GuardarDeclaracion(), 0);
    gDeclaraciones().csde = 0;
    MODGENERAL::HabilitarMenus();
    // mnuabrir opens the list in mode "C" and mnueliminar in mode "E". Each pass unloads the page
    // and refreshes the menus so the next command starts from the bare main window.
    for (const char *orden : {"mnuabrir", "mnueliminar"}) {
        accion(ventana, orden)->trigger();
        ASSERT_NE(ventana.PaginaActual(), nullptr);
        EXPECT_EQ(ventana.PaginaActual()->objectName(), QStringLiteral("FrmDecLista"));
        const bool abrir = orden == std::string("mnuabrir");
        EXPECT_EQ(gDeclaraciones().Modo, QLatin1String(abrir ? "C" : "E"));
        // The list took its entry code on loading: a fresh list in that mode.
        EXPECT_EQ(gDecLista().Modo, QLatin1String(abrir ? "C" : "E"));
        ComprobarMenus(ventana, false, true);
        MODGENERAL::DescargarPagina(ventana.PaginaActual());
        MODGENERAL::HabilitarMenus();
    }
    // The list's mode is set first so that ReiniciarModos can be seen clearing both it and the
    // declaration's mode.
    gDecLista().Modo = QStringLiteral("E");
    MODGENERAL::ReiniciarModos();
    EXPECT_TRUE(gDeclaraciones().Modo.isEmpty());
    EXPECT_TRUE(gDecLista().Modo.isEmpty());
}

TEST_F(MDITavrinTest, PendingChangesKeepTheProgramOpen)
{
    // Every flag the closing rules look at.
    const std::function<void(bool)> banderas[] = {
        [](bool b) { gApartado2().Modificaciones = b; },  [](bool b) { gApartado3().Modificaciones = b; },
        [](bool b) { gApartado4().MODIFAPARTADO4 = b; },  [](bool b) { gApartado5().MODIFAPARTADO5 = b; },
        [](bool b) { gApartado6().MODIFAPARTADO6 = b; },  [](bool b) { gApartado7().Modificaciones = b; },
        [](bool b) { gEstado().DeclaracionModificada = b; },
    };
    MDITavrin ventana;
    ventana.show();
    accion(ventana, "Nueva")->trigger();
    QWidget *pagina = ventana.PaginaActual();
    ASSERT_NE(pagina, nullptr);
    // Each pass raises one flag alone, checks the warnings, then lowers it, so every flag is shown
    // to block closing on its own.
    for (const auto &fijar : banderas) {
        fijar(true);
        EXPECT_TRUE(MDITavrin::HayModificacionesPendientes());
        // The close box, then "Salir": a warning each, and nothing closes.
        ventana.windowHandle()->close();
        accion(ventana, "Salir")->trigger();
        EXPECT_TRUE(ventana.isVisible());
        EXPECT_EQ(ventana.PaginaActual(), pagina);
        // Two close attempts give exactly two warnings, each text 665 with title 666, an
        // exclamation icon and a single OK button.
        ASSERT_EQ(mensajes_.mensajes.size(), 2u);
        for (const Mensaje &m : mensajes_.mensajes) {
            EXPECT_EQ(m.numeroTexto, 665);
            EXPECT_EQ(m.numeroTitulo, 666);
            EXPECT_EQ(m.icono, IconoMensaje::Exclamacion);
            EXPECT_EQ(m.botones, BotonesMensaje::Aceptar);
        }
        // Captured messages are cleared so the next flag's count starts at zero.
        mensajes_.limpiar();
        fijar(false);
    }
    EXPECT_FALSE(MDITavrin::HayModificacionesPendientes());
}

TEST_F(MDITavrinTest, LeavingWithoutChangesClosesEverything)
{
    // Both ways of leaving are tried, the close box and Salir, each on a fresh window with a page
    // and a help window open.
    for (bool cajaCierre : {false, true}) {
        MDITavrin ventana;
        ventana.show();
        accion(ventana, "Nueva")->trigger();
        // QPointer because closing may delete the page; the check accepts either a deleted or a
        // hidden page.
        QPointer<QWidget> pagina = ventana.PaginaActual();
        QPointer<VentanaAyuda> ayuda = MODGENERAL::MostrarAyuda(VentanaAyuda::PaginaIndice(), &ventana);
        if (cajaCierre)
            ventana.windowHandle()->close();
        else
            accion(ventana, "Salir")->trigger();
        EXPECT_FALSE(ventana.isVisible());
        EXPECT_TRUE(pagina.isNull() || !pagina->isVisible());
        EXPECT_FALSE(ayuda->isVisible());
        // With no flag raised, leaving shows no message at all.
        EXPECT_TRUE(mensajes_.mensajes.empty());
        // Objects queued for deletion by the close are destroyed before the next pass builds
        // another window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MDITavrinTest, BusyStateIsIdempotentAndEndsOnFailures)
{
    // Raising the busy state twice and lowering it once ends it, so calls are not counted; the
    // override cursor comes and goes with it.
    MODGENERAL::IndicarOcupado(true);
    MODGENERAL::IndicarOcupado(true);
    EXPECT_TRUE(MODGENERAL::EstaOcupado());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    MODGENERAL::IndicarOcupado(false);
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A nested guard gives the outer command its busy state back.
    {
        // The inner guard's destruction restores the outer guard's busy state instead of ending
        // it.
        const Ocupado exterior;
        { const Ocupado interior; }
        EXPECT_TRUE(MODGENERAL::EstaOcupado());
    }
    EXPECT_FALSE(MODGENERAL::EstaOcupado());

    // A page that fails to load: the command reports it, the busy state and
    // the menus are as before.
    MDITavrin ventana;
    ventana.show();
    MODGENERAL::HabilitarMenus();
    // The registered factory for FrmDatGen throws error 3021, so Nueva must report it as a
    // critical message containing the error text. The busy state, cursor and menus must be left as
    // before, with no page shown.
    RegistroPaginas::Registrar(QStringLiteral("FrmDatGen"), [](QWidget *) -> QWidget * {
        comun::lanzar(3021, "cDeclaracionesSvr", "Sin registro actual");
    });
    accion(ventana, "Nueva")->trigger();
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ventana.PaginaActual(), nullptr);
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_TRUE(mensajes_.mensajes[0].texto.contains(QStringLiteral("Sin registro actual")));
    EXPECT_EQ(mensajes_.mensajes[0].icono, IconoMensaje::Critico);
    ComprobarMenus(ventana, true, false);
    // Restores the program's real page factories for later tests.
    RegistrarPaginas();
}

TEST_F(MDITavrinTest, BusyStateHoldsBackInputWithoutDisablingTheWindow)
{
    MDITavrin ventana;
    ventana.show();
    accion(ventana, "Nueva")->trigger();
    auto *campo = new QLineEdit(ventana.PaginaActual());
    campo->show();
    {
        // While busy the window stays enabled, yet typing into its page's box is dropped. A
        // separate top-level box still accepts keys.
        const Ocupado ocupado;
        EXPECT_TRUE(ventana.isEnabled());
        QTest::keyClicks(campo, QStringLiteral("AB"));
        EXPECT_TRUE(campo->text().isEmpty());
        // Other windows (a message box of the command) take input.
        QLineEdit fuera;
        fuera.show();
        QTest::keyClicks(&fuera, QStringLiteral("CD"));
        EXPECT_EQ(fuera.text(), QStringLiteral("CD"));
    }
    // Once the guard ends, the same keys reach the box.
    QTest::keyClicks(campo, QStringLiteral("AB"));
    EXPECT_EQ(campo->text(), QStringLiteral("AB"));
}

TEST_F(MDITavrinTest, EnterMovesTheFocusAlongTheTabOrder)
{
    QWidget pagina;
    auto *capa = new QVBoxLayout(&pagina);
    CajaTexto *campos[3];
    for (auto *&c : campos) {
        c = new CajaTexto(&pagina);
        capa->addWidget(c);
    }
    // The page's own order: first, third, second.
    QWidget::setTabOrder(campos[0], campos[2]);
    QWidget::setTabOrder(campos[2], campos[1]);
    // IntroAvanzaFoco makes Return and Enter move focus; AplicarFiltroCaracteres on the first box
    // upper-cases letters and drops the apostrophe, so "a'b" becomes "AB".
    IntroAvanzaFoco(&pagina);
    AplicarFiltroCaracteres(campos[0]);
    pagina.show();
    QApplication::setActiveWindow(&pagina);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pagina));
    campos[0]->setFocus();
    QTest::keyClicks(campos[0], QStringLiteral("a'b"));
    EXPECT_EQ(campos[0]->text(), QStringLiteral("AB"));
    QTest::keyClick(campos[0], Qt::Key_Return);
    // Events are processed after each key so any focus change they cause has taken place before it
    // is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(campos[2]->hasFocus());
    QTest::keyClick(campos[2], Qt::Key_Enter);
    QCoreApplication::processEvents();
    EXPECT_TRUE(campos[1]->hasFocus());
}

TEST(FiltrosTeclasTest, KeyFiltersKeepOnlyTheAcceptedKeys)
{
    struct Caso {
        int16_t tecla;
        int16_t caracteres;   // FiltrarCaracteres
        int16_t digitos;      // FiltrarDigitos
    };
    // FiltrarCaracteres returns the accepted key, possibly changed ('a' becomes 'A'), or 0 to
    // reject it. FiltrarDigitos changes its argument in place, so '5', '/' and 8 pass both while
    // letters become 0.
    const Caso casos[] = {
        {'a', 'A', 0},   {'Z', 'Z', 0},   {0xF1, 0xD1, 0},  {0xE7, 0xC7, 0},  {'5', '5', '5'},
        {'/', '/', '/'}, {8, 8, 8},       {'\'', 0, 0},     {'"', 0, 0},      {0xE9, 0, 0},
        {'#', 0, 0},     {'[', 0, 0},     {'@', '@', 0},    {0xBF, 0xBF, 0},  {' ', ' ', 0},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(MODGENERAL::FiltrarCaracteres(c.tecla), c.caracteres) << c.tecla;
        int16_t tecla = c.tecla;
        MODGENERAL::FiltrarDigitos(tecla);
        EXPECT_EQ(tecla, c.digitos) << c.tecla;
    }
}

// A command with a picture over its left end: its caption and focus frame
// keep to the part right of the picture, inside the button's frame, each
// button by its own picture, and the caption is centred in that part; a
// picture left of the button leaves the button as it was.
TEST_F(MDITavrinTest, ACommandsCaptionKeepsClearOfItsPicture)
{
    // Worked case one: the picture ends at 16+19=35 on the sheet, 25 inside the button at x=10,
    // and the contents start at 27. Case two: 20+29=49 gives 39 inside and contents from 41. Case
    // three ends at 9, left of the button.
    struct Caso {
        int imagenX;       // the picture's left, the button standing at 10
        int imagenAncho;
        QRect contenido;   // in the button, for a 100 x 41 button
    };
    const Caso casos[] = {
        {16, 19, QRect(27, 1, 72, 39)},
        {20, 29, QRect(41, 1, 58, 39)},
        {0, 9, QRect()},
    };
    QWidget hoja;
    hoja.resize(300, 400);
    int y = 5;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.imagenX);
        auto *boton = new QPushButton(QStringLiteral("Anterior"), &hoja);
        boton->setGeometry(10, y, 100, 41);
        auto *imagen = new QWidget(&hoja);
        imagen->setGeometry(c.imagenX, y + 11, c.imagenAncho, 19);
        y += 50;
        DejarSitioImagen(boton, imagen);
        QStyleOptionButton opcion;
        opcion.initFrom(boton);
        opcion.text = boton->text();
        QStyle *estilo = boton->style();
        // A null expected rect marks the picture lying left of the button; the button must keep
        // the application's style untouched.
        if (c.contenido.isNull()) {
            EXPECT_EQ(estilo, QApplication::style());
            continue;
        }
        EXPECT_EQ(estilo->subElementRect(QStyle::SE_PushButtonContents, &opcion, boton), c.contenido);
        EXPECT_EQ(estilo->subElementRect(QStyle::SE_PushButtonFocusRect, &opcion, boton), c.contenido);
        // The letters' ink, as painted: nothing under the picture, and as
        // much room on either side within the free part.
        const QImage pintado = boton->grab().toImage();
        // Scans rows 8 to 32 for dark pixels (grey below 100) to find the leftmost and rightmost
        // columns of the painted caption.
        int primera = -1;
        int ultima = -1;
        for (int x = 0; x < pintado.width(); ++x) {
            for (int fila = 8; fila < 33; ++fila) {
                if (qGray(pintado.pixel(x, fila)) < 100) {
                    if (primera < 0)
                        primera = x;
                    ultima = x;
                }
            }
        }
        ASSERT_GE(primera, 0);
        EXPECT_GT(primera, c.contenido.left());
        // Centring: the free space left of the ink and right of it may differ by at most 3 pixels.
        EXPECT_NEAR(primera - c.contenido.left(), c.contenido.right() - ultima, 3);
    }
}

// Counts the paint events a widget receives.
class Pintadas : public QObject {
public:
    int veces = 0;

protected:
    // Counts paint events only; returning false lets every event reach the widget as usual.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++veces;
        return false;
    }
};

// A page presents the model with its controls' signals held back, yet what
// it writes must show at once: a name box filled from a typed code showed
// nothing until the user clicked into it.
TEST_F(MDITavrinTest, WhatAPagePresentsShowsAtOnceAndRaisesNoHandler)
{
    QWidget pagina;
    auto *caja = new QLineEdit(&pagina);
    caja->setObjectName(QStringLiteral("txtProv"));
    caja->setReadOnly(true);
    pagina.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pagina));
    int cambios = 0;
    QObject::connect(caja, &QLineEdit::textChanged, [&cambios] { ++cambios; });
    Pintadas pintadas;
    caja->installEventFilter(&pintadas);
    // Paints from first showing are let through, then the count is reset so only paints after the
    // presentation count.
    QTest::qWait(50);
    pintadas.veces = 0;

    {
        // Inside the presentation scope the box's signals are held back, so setText must not reach
        // the textChanged handler. The box must still repaint within EsperaHolgadaMs after the
        // scope ends.
        const PresentandoPagina bloqueo(&pagina);
        caja->setText(QStringLiteral("ARVENDIA"));
    }
    EXPECT_TRUE(QTest::qWaitFor([&pintadas] { return pintadas.veces > 0; }, EsperaHolgadaMs))
        << "the box was not drawn again";
    EXPECT_EQ(cambios, 0);

    // Out of the presentation the control's handlers run again.
    caja->setText(QStringLiteral("GIPUZKOA"));
    // Outside the presentation the handler runs, once per change.
    EXPECT_EQ(cambios, 1);
}

// Selecting a box's text on entry takes all it shows, a date box's blanks
// included, whether it is empty, half typed or full.
TEST_F(MDITavrinTest, SelectingABoxTakesAllItShows)
{
    QLineEdit caja;
    // The mask shows ten characters, blanks included, so a full selection is always length 10
    // whatever was typed.
    caja.setInputMask(QStringLiteral("00/00/0000;_"));
    for (const char *tecleado : {"", "1501", "15012024"}) {
        caja.clear();
        caja.insert(QString::fromLatin1(tecleado));
        MODGENERAL::SeleccionarTexto(&caja);
        EXPECT_EQ(caja.selectionStart(), 0) << tecleado;
        EXPECT_EQ(caja.selectionLength(), 10) << tecleado;
    }
}

TEST_F(MDITavrinTest, HelpOpensTheContentsOfTheLanguage)
{
    struct Caso {
        int desplazamiento;
        const char *archivo;
    };
    const Caso casos[] = {{0, "Ayuda/Ayuda/indice.htm"}, {10000, "Ayuda/Laguntza/aurkibidea.htm"}};
    MDITavrin ventana;
    ventana.show();
    for (const Caso &c : casos) {
        FijarDesplazamientoIdioma(c.desplazamiento);
        accion(ventana, "Ayuda")->trigger();
        // The lookup yields null while any modal dialog is active, so a modal box in place of the
        // help window fails the assert.
        auto *ayuda = QApplication::activeModalWidget() == nullptr
                          ? ventana.findChild<VentanaAyuda *>(QStringLiteral("frmAyuda"))
                          : nullptr;
        ASSERT_NE(ayuda, nullptr);
        EXPECT_TRUE(ayuda->isVisible());
        // Offset 0 opens the contents file under Ayuda/Ayuda and offset 10000 the one under
        // Ayuda/Laguntza, and that file must exist on disk.
        EXPECT_TRUE(ayuda->ArchivoActual().endsWith(QLatin1String(c.archivo))) << ayuda->ArchivoActual().toStdString();
        EXPECT_TRUE(QFileInfo(ayuda->ArchivoActual()).isFile());
        auto *texto = ayuda->findChild<QTextBrowser *>(QStringLiteral("txtAyuda"));
        // The loaded page must hold more than 500 characters and at least three links to .htm
        // pages.
        EXPECT_GT(texto->document()->characterCount(), 500);
        // The contents page leads to the pages on the main window, the list
        // and the general data.
        EXPECT_GE(texto->toHtml().count(QStringLiteral(".htm")), 3);
    }
}

// The windows are the program's own, so they load on the program started.
TEST_F(MDITavrinTest, EveryWindowOfTheProgramIsRegistered)
{
    const char *nombres[] = {"FrmDecLista", "FrmDatGen", "FrmApartado2", "FrmApartado3", "FrmApartado3_2015",
                             "frmApartado4", "frmApartado4_2015", "frmApartado5", "frmApartado5_2015",
                             "frmApartado6", "FrmApartado7", "frmListaParticipes", "frmDatosParticipe",
                             "frmAnexoII", "frmListaSucesores", "FrmImOf"};
    for (const char *n : nombres) {
        // Each registered name creates a page carrying that same object name; with no parent,
        // unique_ptr deletes it.
        std::unique_ptr<QWidget> pagina(RegistroPaginas::Crear(QString::fromLatin1(n), nullptr));
        EXPECT_EQ(pagina->objectName(), QLatin1String(n));
    }
    // An unknown name must throw comun::Error with ErrCrearObjeto; creation without a throw fails
    // the test.
    try {
        RegistroPaginas::Crear(QStringLiteral("frmNoExiste"), nullptr);
        FAIL() << "an unknown window was created";
    } catch (const comun::Error &e) {
        EXPECT_EQ(e.numero(), comun::ErrCrearObjeto);
    }
}
