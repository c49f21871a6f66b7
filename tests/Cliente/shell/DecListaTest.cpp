/*
 * Drives the declaration list page end to end through the main window, against a copy of the
 * databases. Declarations are stored through the shared model, and the list is opened in open
 * ("C") or delete ("E") mode. Mouse clicks and keys then go to its grid, buttons and search box.
 * The checks read back the grid's text, colours and painted letters, the list state from
 * gDecLista() (selection, sort column and direction, criteria, count), the recorded messages and
 * the page on show. Two plain tests exercise cDecLista's criteria list and row-padding rule
 * without the fixture.
 */
#include "Arranque.h"
#include "ProgramaPrueba.h"
#include "Colores.h"
#include "EstadoPrograma.h"
#include "GrabadorMensajes.h"
#include "MDITavrin.h"
#include "OtraHerramienta.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "Objeto.h"
#include "RatonPrueba.h"
#include "Rejilla.h"
#include "TablaTextos.h"
#include "TextosPintados.h"
#include "cActOnline.h"
#include "cDatosGenerales.h"
#include "cDecLista.h"
#include "cDeclaraciones.h"
#include "frmInicio.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace {


// One stored declaration.
struct Declaracion {
    // Tax id as typed; the list is expected to show it upper-cased, so "12345678z" appears as
    // "12345678Z".
    const char *dni;
    const char *nombre;
    // Reference stored in NumeroArchivo; may be empty.
    const char *archivo;
    // Date as yyyymmdd in one integer, e.g. 20200131 shows as 31/01/2020 in the first language; 0
    // stores no date and shows as the mask "__/__/____".
    int32_t fecha;
    // In the rows checked, "C" lists as CESE and "I" as INICIO; a blank here with causa2 "C" lists
    // as "Anulación por Cese".
    const char *causa1;
    const char *causa2;
    // Nine places, each "X" or blank, passed to FijarMarcas; the list names the marked places
    // 2,3,4,5,6,7,AI,AII,AIII, so "XX  X  X " (places 1, 2, 5, 8) gives "2,3,6,AII".
    const char *marcas;
};

// Background painted on every cell of the selected row; tests compare it cell by cell.
const QColor ColorSeleccion(255, 192, 128);

// The program started on a copy of the databases, with its main window up
// and its pages registered.
class ListaTest : public ProgramaPrueba {
protected:
    void SetUp() override
    {
        // The base setup runs first so the program and its databases exist before the main window
        // opens at a fixed 1024x740, keeping the grid's geometry the same in every run.
        ProgramaPrueba::SetUp();
        abrirVentanaPrincipal(1024, 740);
    }

    // Stores the declaration through the model and the data server; its key.
    int32_t guardar(const Declaracion &d)
    {
        // Resets the shared model so fields from an earlier declaration do not carry into this
        // one.
        ReiniciarModelo();
        cDatosGenerales &g = gDatosGenerales();
        g.DNI = QString::fromUtf8(d.dni);
        g.NOMBRE = QString::fromUtf8(d.nombre);
        g.NumeroArchivo = QString::fromUtf8(d.archivo);
        g.FECHADECLARACION = d.fecha;
        g.Causa1 = QString::fromUtf8(d.causa1);
        g.Causa2 = QString::fromUtf8(d.causa2);
        g.FijarMarcas(QString::fromUtf8(d.marcas));
        // The current key is cleared before saving; the key GuardarDeclaracion returns is what the
        // tests later expect in the grid's column 0.
        gDeclaraciones().csde = 0;
        const int32_t clave = gDeclaraciones().GuardarDeclaracion();
        // Reset again so the shared model is left empty for the next step.
        ReiniciarModelo();
        return clave;
    }

    // n declarations "DNI<i>", dated one day apart; their keys in order.
    std::vector<int32_t> guardarVarias(int n)
    {
        std::vector<int32_t> claves;
        for (int i = 0; i < n; ++i) {
            // Tax ids run D100, D101, … with names NOMBRE 100, …; with n = 16 the last is D115,
            // dated 20200116.
            const std::string dni = std::string("D").append(std::to_string(100 + i));
            const std::string nombre = "NOMBRE " + std::to_string(100 + i);
            claves.push_back(guardar({dni.c_str(), nombre.c_str(), "", 20200101 + i, "P", "", "X"}));
        }
        return claves;
    }

    // The list opened from the main window ("C" open, "E" delete).
    QWidget *abrir(const char *modo)
    {
        // Called before every opening, so each test opens the list from the same counter state.
        gMDITavrin().InicializarContadores();
        ventana_->AbrirLista(QString::fromLatin1(modo));
        QWidget *lista = ventana_->PaginaActual();
        // Checked rather than asserted so the helper still returns; callers assert on the result.
        EXPECT_NE(lista, nullptr);
        EXPECT_EQ(lista ? lista->objectName() : QString(), QStringLiteral("FrmDecLista"));
        return lista;
    }

    // The controls of the page on show (a page unloaded a moment ago is
    // still a child of the window until the event loop deletes it).
    Rejilla *rejilla() { return control<Rejilla>("flxDeclaraciones"); }
    template <class T = QPushButton>
    T *control(const char *nombre)
    {
        QWidget *pagina = ventana_->PaginaActual();
        T *c = pagina ? pagina->findChild<T *>(QString::fromLatin1(nombre)) : nullptr;
        // The control's name goes into the failure message; a missing control yields null.
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // The result line under the grid, e.g. "4" followed by text 575 after four declarations load.
    QString resultado() { return control<QLabel>("lblResultado")->text(); }

    void pulsarCabecera(int columna)
    {
        QHeaderView *cabecera = rejilla()->horizontalHeader();
        // Clicks 5 pixels right of the section's left edge, halfway down the header, so the press
        // lands inside that column's caption even when the grid has scrolled.
        QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {},
                          QPoint(cabecera->sectionViewportPosition(columna) + 5, cabecera->height() / 2));
    }
    void pulsarCelda(int fila, int columna)
    {
        Rejilla *g = rejilla();
        // Rows here are the grid's: row 0 is the header, so grid row fila is model row fila - 1;
        // pulsarCelda(1, c) hits the first declaration, or the search row in search mode.
        const QRect r = g->visualRect(g->model()->index(fila - 1, columna));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Types a criterion into a column of the search row.
    void escribirCriterio(int columna, const QString &texto)
    {
        pulsarCelda(1, columna);
        auto *caja = control<QLineEdit>("txtBusqueda");
        // A click on the search row must open the box visible and focused; asserting stops the
        // typing from landing elsewhere.
        ASSERT_TRUE(caja->isVisible());
        ASSERT_TRUE(caja->hasFocus());
        // Selecting all and deleting empties the box first, so each call replaces that column's
        // criterion rather than adding to it.
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Backspace);
        QTest::keyClicks(caja, texto);
    }
    std::vector<QString> columna(int c)
    {
        std::vector<QString> v;
        // Reads rows 1 to NUMDECLASEL only, so padding rows are left out and an empty list gives
        // an empty vector.
        for (int f = 1; f <= gDecLista().NUMDECLASEL; ++f)
            v.push_back(rejilla()->texto(f, c));
        return v;
    }

};

} // namespace

TEST(CriteriosTest, CriteriaListKeepsOrderAndPositions)
{
    cDecLista l;
    l.TS_CLEAR();
    EXPECT_EQ(l.TS_COUNT(), 0);
    l.TS_AÑADIR(2, QStringLiteral("ALFA"));
    l.TS_AÑADIR(1, QStringLiteral("123"));
    EXPECT_EQ(l.TS_COUNT(), 2);
    // Positions are 1-based; TS_PERTENECE gives the position holding a field, here 2 for field 1
    // (added second), and 0 when no entry has it.
    EXPECT_EQ(l.TS_PERTENECE(1), 2);
    EXPECT_EQ(l.TS_PERTENECE(4), 0);
    // Deleting position 1 drops ALFA (field 2), moving field 1's entry up to position 1.
    l.TS_BORRAR(1);
    int16_t campo = 0;
    QString valor;
    l.TS_ELEMENTO(1, campo, valor);
    EXPECT_EQ(l.TS_COUNT(), 1);
    EXPECT_EQ(campo, 1);
    EXPECT_EQ(valor, QStringLiteral("123"));
    // Arguments are the position, then the field and the new value.
    l.TS_MODIFICAR(1, 1, QStringLiteral("9"));
    l.TS_ELEMENTO(1, campo, valor);
    EXPECT_EQ(valor, QStringLiteral("9"));
    // Positions outside the list change nothing.
    l.TS_BORRAR(5);
    l.TS_MODIFICAR(0, 3, QStringLiteral("X"));
    EXPECT_EQ(l.TS_COUNT(), 1);
}

TEST(CriteriosTest, GridRowsArePaddedToPagesOfFifteen)
{
    // Pairs of declaration count and grid rows: whole pages of fifteen plus the header row, so
    // 1–15 give 16, 16–30 give 31 and 31–45 give 46.
    const std::pair<int, int> casos[] = {{1, 16}, {15, 16}, {16, 31}, {30, 31}, {31, 46}, {45, 46}};
    for (const auto &[n, filas] : casos)
        EXPECT_EQ(cDecLista::FilasRejilla(n), filas) << n;
}

TEST_F(ListaTest, GridShowsStoredRowsInEachLanguage)
{
    // Covers a zero date, a blank first cause, all nine marks and none, and lower-case text that
    // must be upper-cased.
    const Declaracion declaraciones[] = {
        {"12345678z", "garcía lópez, ana", "ref-1", 20200131, "C", "A", "XX  X  X "},
        {"B1234", "alfa sa", "", 20191005, " ", "C", "         "},
        {"A9", "beta", "77", 20210215, " ", " ", "XXXXXXXXX"},
        {"X1", "gamma", "", 0, "I", "", "      X  "},
    };
    std::vector<int32_t> claves;
    for (const auto &d : declaraciones)
        claves.push_back(guardar(d));

    struct Fila {
        const char *dni, *nombre, *archivo, *fechaEs, *fechaEu, *tipoEs, *tipoEu, *marcas;
    };
    // Newest first.
    const Fila esperadas[] = {
        {"X1", "GAMMA", "", "__/__/____", "____/__/__", "INICIO", "HASIERA", "AI"},
        {"A9", "BETA", "77", "15/02/2021", "2021/02/15", "", "", "2,3,4,5,6,7,AI,AII,AIII"},
        {"B1234", "ALFA SA", "", "05/10/2019", "2019/10/05", "Anulación por Cese", nullptr, ""},
        {"12345678Z", "GARCÍA LÓPEZ, ANA", "REF-1", "31/01/2020", "2020/01/31", "CESE", "AMAIERA", "2,3,6,AII"},
    };
    // Offsets 0 and 10000 select the two languages of the text table; each pass opens the list,
    // checks it and leaves with CmdAnterior so the next pass opens it fresh.
    for (int desplazamiento : {0, 10000}) {
        FijarDesplazamientoIdioma(desplazamiento);
        QWidget *lista = abrir("C");
        ASSERT_NE(lista, nullptr);
        Rejilla *g = rejilla();
        // Four declarations fill one page of fifteen plus the header: 16 rows.
        EXPECT_EQ(g->filas(), 16);
        EXPECT_EQ(g->texto(0, 1), TextoIdioma(355));
        for (int i = 0; i < 4; ++i) {
            const Fila &e = esperadas[i];
            const int f = i + 1;
            const bool eu = desplazamiento != 0;
            // Row f holds claves[4 - f]: row 1 has claves[3], the last stored.
            EXPECT_EQ(g->texto(f, 0), QString::number(claves[3 - i])) << f;
            EXPECT_EQ(g->texto(f, 1), QString::fromUtf8(e.dni)) << f;
            EXPECT_EQ(g->texto(f, 2), QString::fromUtf8(e.nombre)) << f;
            EXPECT_EQ(g->texto(f, 3), QString::fromUtf8(e.archivo)) << f;
            EXPECT_EQ(g->texto(f, 4), QString::fromUtf8(eu ? e.fechaEu : e.fechaEs)) << f;
            // A null expected type for the second language means that cell is not checked.
            if (!eu || e.tipoEu) {
                EXPECT_EQ(g->texto(f, 5), QString::fromUtf8(eu ? e.tipoEu : e.tipoEs)) << f;
            }
            EXPECT_EQ(g->texto(f, 6), QString::fromUtf8(e.marcas)) << f;
        }
        // With four declarations, row 5 is the first padding row.
        EXPECT_TRUE(g->texto(5, 1).isEmpty());
        // The first row is the selection, shown in the selection colour.
        EXPECT_EQ(gDecLista().csde, claves[3]);
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(g->colorFondoCelda(1, c), ColorSeleccion);
        EXPECT_NE(g->colorFondoCelda(2, 1), ColorSeleccion);
        EXPECT_EQ(resultado(), QStringLiteral("4") + TextoIdioma(575));
        // A fresh list is by key, with no arrow.
        EXPECT_FALSE(control<QToolButton>("picasc")->isVisible());
        EXPECT_FALSE(control<QToolButton>("picdesc")->isVisible());
        QTest::mouseClick(control("CmdAnterior"), Qt::LeftButton);
        // Back leaves only the main window, with no page.
        EXPECT_EQ(ventana_->PaginaActual(), nullptr);
    }
}

// Tax ids and references at the full length of their boxes, in the widest
// letters they take, show whole in every row of the list, in both
// languages, in a smaller letter where need be; a name is cut only past
// the room even the smallest letter leaves, and then in that letter.  What
// counts is what the grid paints, not what it says it shows.
TEST_F(ListaTest, TaxIdsAndReferencesShowWholeInEveryRow)
{
    const char *const dnis[] = {"10126704K", "B12345678", "M0000002W", "X0000002W", "00000002W", "W0000000J"};
    const char *const referencias[] = {"REF-016-WW", "REF-019-MW", "ARV-2024-N", "ABCDEFGHIJ", "B-2024/123"};
    struct Nombre {
        const char *texto;
        bool entero;
    };
    // Names of 30 to 32 letters fit; the 40 of the declaration's box do not.
    const Nombre nombres[] = {
        {"CONSTRUCCIONES Y REFORMAS Q S.L", true},
        {"ZUBIETA ANAIAK ONDASUN ERKIDEGOA", true},
        {"HERMANOS MENDIZABAL GOIKOETXEA", true},
        {"WAGNER MOLINA WENCESLAO MAXIMO", true},
        {"ZUBIETA ANAIAK ONDASUN ERKIDEGOA ETA SEME", false},
        {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", false},
    };
    // Twenty declarations cycle through six tax ids, five references and six names; row f holds
    // entry i = 20 - f, so row 1 gets i = 19: tax id B12345678, reference B-2024/123 and the
    // second name.
    constexpr int Declaraciones = 20;
    for (int i = 0; i < Declaraciones; ++i)
        guardar({dnis[i % std::size(dnis)], nombres[i % std::size(nombres)].texto,
                 referencias[i % std::size(referencias)], 20241201 + i, "I", "", "XXXXXXXXX"});

    for (int desplazamiento : {0, 10000}) {
        FijarDesplazamientoIdioma(desplazamiento);
        SCOPED_TRACE(desplazamiento);
        ASSERT_NE(abrir("C"), nullptr);
        Rejilla *g = rejilla();
        // What each row paints, the first page and then the list's end.
        std::map<std::pair<int, int>, TextoPintado> pintadas;
        // Painted texts are keyed by 1-based grid row and column from their origin; the second
        // pass, with row 20 on top, adds the rows the first page could not show and overwrites any
        // row seen twice.
        for (int arriba : {1, Declaraciones}) {
            g->fijarFilaSuperior(arriba);
            for (const TextoPintado &t : TextosPintados(g->viewport()))
                pintadas[{g->rowAt(int(t.origen.y())) + 1, g->columnAt(int(t.origen.x()))}] = t;
        }
        for (int f = 1; f <= Declaraciones; ++f) {
            SCOPED_TRACE(f);
            // Newest first.
            const int i = Declaraciones - f;
            for (int c : {1, 3}) {
                const auto celda = pintadas.find(std::make_pair(f, c));
                ASSERT_NE(celda, pintadas.end()) << c;
                const char *esperado = c == 1 ? dnis[i % std::size(dnis)] : referencias[i % std::size(referencias)];
                EXPECT_EQ(celda->second.texto.toStdString(), std::string(esperado));
            }
            const Nombre &nombre = nombres[i % std::size(nombres)];
            const auto celdaNombre = pintadas.find(std::make_pair(f, 2));
            ASSERT_NE(celdaNombre, pintadas.end());
            const TextoPintado &pintado = celdaNombre->second;
            if (nombre.entero) {
                EXPECT_EQ(pintado.texto.toStdString(), std::string(nombre.texto));
            } else {
                // A cut name must end in an ellipsis (U+2026) and what precedes it must be a
                // prefix of the full name.
                EXPECT_TRUE(pintado.texto.endsWith(QChar(0x2026))) << pintado.texto.toStdString();
                EXPECT_TRUE(QString::fromLatin1(nombre.texto).startsWith(pintado.texto.chopped(1)));
            }
        }
        // A text is cut only in the grid's smallest letter.
        for (const auto &[celda, t] : pintadas) {
            // Every painted text holding an ellipsis must be in the 9-pixel letter.
            if (t.texto.contains(QChar(0x2026))) {
                EXPECT_EQ(QFontInfo(t.letra).pixelSize(), 9) << t.texto.toStdString();
            }
        }
        QTest::mouseClick(control("CmdAnterior"), Qt::LeftButton);
    }
}

TEST_F(ListaTest, HeaderClicksSortAndShowTheArrow)
{
    const std::vector<int32_t> claves = guardarVarias(16);
    ASSERT_NE(abrir("C"), nullptr);
    // Sixteen declarations spill past one page: 30 data rows plus the header, 31.
    EXPECT_EQ(rejilla()->filas(), 31);
    EXPECT_EQ(gDecLista().NUMDECLASEL, 16);
    // A fresh list by key puts the last stored, D115, first.
    EXPECT_EQ(rejilla()->texto(1, 1), QStringLiteral("D115"));

    struct Caso {
        const char *accion;   // "cabecera" or the arrow clicked
        int columna;
        const char *tipo;
        const char *flecha;
        const char *primero;
        // A reversed list keeps its selection, now on its 16th and last
        // row, and brings it to the top: a grid's height of empty rows
        // below it.
        int filas;
    };
    // Traced: a click on the date header (column 4) of the list by key gives DESC, D115 first; its
    // arrow flips to ASC, D100 first, and the selected D115, now on row 16, comes to the top, so
    // 16 + 15 rows + header = 32. Header clicks on columns 1 and 2 give ASC; a visible arrow
    // reverses the direction.
    const Caso casos[] = {
        {"cabecera", 4, "DESC", "picdesc", "D115", 31},
        {"picdesc", 4, "ASC", "picasc", "D100", 32},
        {"cabecera", 1, "ASC", "picasc", "D100", 31},
        {"picasc", 1, "DESC", "picdesc", "D115", 32},
        {"cabecera", 2, "ASC", "picasc", "D100", 31},
    };
    for (const Caso &c : casos) {
        if (std::string(c.accion) == "cabecera")
            pulsarCabecera(c.columna);
        else
            QTest::mouseClick(control<QToolButton>(c.accion), Qt::LeftButton);
        EXPECT_EQ(gDecLista().ORDEN, c.columna) << c.accion;
        EXPECT_EQ(gDecLista().TIPOORDEN, QLatin1String(c.tipo)) << c.accion;
        EXPECT_TRUE(control<QToolButton>(c.flecha)->isVisible()) << c.accion;
        EXPECT_EQ(rejilla()->texto(1, 1), QLatin1String(c.primero)) << c.accion;
        EXPECT_EQ(rejilla()->filas(), c.filas) << c.accion;
    }
    // The arrow lies at the right end of its column's header, short of the
    // next column's caption.
    QToolButton *flecha = control<QToolButton>("picasc");
    // Both are compared in the arrow's parent's coordinates: the arrow's right edge may sit at
    // most 3 pixels left of the header cell's right end and never past it.
    const QRect cabecera = rejilla()->rectCelda(0, 2);
    const QPoint derecha = rejilla()->mapTo(flecha->parentWidget(), cabecera.topRight());
    EXPECT_LE(flecha->geometry().right(), derecha.x());
    EXPECT_NEAR(flecha->geometry().right(), derecha.x(), 3);
    // The type and section columns do not sort.
    pulsarCabecera(5);
    // Column 5 holds the type; ORDEN stays 2 from the last case.
    EXPECT_EQ(gDecLista().ORDEN, 2);
    // The ignored click must also leave the program not busy.
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
}

TEST_F(ListaTest, CommandsOpenTheGeneralPageWithTheKey)
{
    // Three declarations list newest first, so grid row 2 holds claves[1].
    const std::vector<int32_t> claves = guardarVarias(3);
    // The general-data page loads the row chosen; a copy is stored as a new
    // declaration, so it keeps no key.
    struct Caso {
        const char *boton;
        const char *modo;
        bool conClave;
        const char *nombre;
        bool modificada;
    };
    const Caso casos[] = {
        {"cmdVerDeclaracion", "C", true, "NOMBRE 101", false},
        {"CmdCopiarDeclaracion", "A", false, "NOMBRE 101", true},
        {"cmdNuevo", "A", false, "", true},
        {"PicVer", "C", true, "NOMBRE 101", false},
    };
    for (const Caso &c : casos) {
        // Cleared on each pass so the flag checked below comes only from this button.
        gEstado().DeclaracionModificada = false;
        ASSERT_NE(abrir("C"), nullptr);
        EXPECT_FALSE(control("cmdEliminar")->isVisible());
        pulsarCelda(2, 2);
        EXPECT_EQ(gDecLista().csde, claves[1]);
        // PicVer is a tool button and the rest push buttons, so each is looked up with its own
        // type.
        if (std::string(c.boton) == "PicVer")
            QTest::mouseClick(control<QToolButton>(c.boton), Qt::LeftButton);
        else
            QTest::mouseClick(control(c.boton), Qt::LeftButton);
        QWidget *pagina = ventana_->PaginaActual();
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(pagina->objectName(), QStringLiteral("FrmDatGen")) << c.boton;
        EXPECT_EQ(gDeclaraciones().Modo, QLatin1String(c.modo)) << c.boton;
        // Open mode keeps the chosen key; add mode, for both copy and new, has key 0.
        EXPECT_EQ(gDeclaraciones().csde, c.conClave ? claves[1] : 0) << c.boton;
        // A new declaration starts with an empty name; the copy carries the chosen row's NOMBRE
        // 101.
        EXPECT_EQ(gDatosGenerales().NOMBRE.trimmed(), QLatin1String(c.nombre)) << c.boton;
        EXPECT_EQ(gEstado().DeclaracionModificada, c.modificada) << c.boton;
        EXPECT_EQ(gEstado().FormularioAnterior, QStringLiteral("FrmDecLista"));
        // Running deferred deletions now shows the list page was unloaded on leaving, not just
        // hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ventana_->findChild<QWidget *>(QStringLiteral("FrmDecLista")), nullptr);
        // The general-data page is unloaded so the next pass opens the list from the main window.
        MODGENERAL::DescargarPagina(pagina);
    }
}

TEST_F(ListaTest, TheTitleSaysWhetherTheListOpensOrDeletes)
{
    guardarVarias(1);
    struct Caso {
        int desplazamiento;
        const char *modo;
        const char *titulo;
    };
    const Caso casos[] = {
        {0, "C", "Declaración Tavrin - [ ABRIR DECLARACIÓN]"},
        {0, "E", "Declaración Tavrin - [ ELIMINAR DECLARACIÓN]"},
        {10000, "C", "Tavrinu Aitorpena - [ AITORPENA IREKI]"},
        {10000, "E", "Tavrinu Aitorpena - [ AITORPENA EZABATU]"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + std::to_string(c.desplazamiento));
        FijarDesplazamientoIdioma(c.desplazamiento);
        QWidget *lista = abrir(c.modo);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(ventana_->windowTitle(), QString::fromUtf8(c.titulo));
        // Back to the main window: the program's name alone.
        QTest::mouseClick(control("CmdAnterior"), Qt::LeftButton);
        EXPECT_EQ(ventana_->PaginaActual(), nullptr);
        // Title text 641 shifted by the language offset.
        EXPECT_EQ(ventana_->windowTitle(), TablaTextos::Texto(641 + c.desplazamiento));
    }
    // Restores the first language for the tests that follow.
    FijarDesplazamientoIdioma(0);
}

TEST_F(ListaTest, ComingBackFromADeclarationKeepsTheSelection)
{
    // Ten declarations sorted by tax id ascending put D106, claves[6], on row 7.
    const std::vector<int32_t> claves = guardarVarias(10);
    ASSERT_NE(abrir("C"), nullptr);
    pulsarCabecera(1);   // by tax id ascending: D100 … D109
    pulsarCelda(7, 1);
    EXPECT_EQ(gDecLista().csde, claves[6]);
    QTest::mouseClick(control("cmdVerDeclaracion"), Qt::LeftButton);
    ASSERT_EQ(ventana_->PaginaActual()->objectName(), QStringLiteral("FrmDatGen"));

    // The general-data page goes back to the list.
    gDecLista().ENTRADA = QStringLiteral("P");
    QWidget *datos = ventana_->PaginaActual();
    MODGENERAL::MostrarPagina(QStringLiteral("FrmDecLista"));
    MODGENERAL::DescargarPagina(datos);
    Rejilla *g = rejilla();
    ASSERT_NE(g, nullptr);
    // The selected row 7 is brought to the top, so the grid holds 7 + 15 data rows plus the
    // header: 23.
    EXPECT_EQ(g->filas(), 23);
    EXPECT_EQ(g->fila(), 7);
    EXPECT_EQ(g->filaSuperior(), 7);
    EXPECT_EQ(g->colorFondoCelda(7, 2), ColorSeleccion);
    EXPECT_NE(g->colorFondoCelda(1, 2), ColorSeleccion);
    EXPECT_EQ(gDecLista().csde, claves[6]);
    EXPECT_EQ(gDecLista().ORDEN, 1);
    EXPECT_TRUE(control<QToolButton>("picasc")->isVisible());
}

TEST_F(ListaTest, EnterActsOnlyOnASelectedDeclaration)
{
    guardarVarias(2);
    for (const char *modo : {"C", "E"}) {
        ASSERT_NE(abrir(modo), nullptr);
        // Stored count before any action, to show nothing is deleted.
        const int32_t antes = gMDITavrin().NUMDECLA();
        // An empty row below the declarations clears the selection.
        pulsarCelda(5, 1);
        EXPECT_EQ(gDecLista().csde, 0);
        // The mode's acting button is disabled with no selection; cmdNuevo is shown and usable
        // only in open mode.
        EXPECT_FALSE(control(std::string(modo) == "C" ? "cmdVerDeclaracion" : "cmdEliminar")->isEnabled());
        EXPECT_EQ(control("cmdNuevo")->isVisible(), std::string(modo) == "C");
        EXPECT_EQ(control("cmdNuevo")->isEnabled() && control("cmdNuevo")->isVisible(), std::string(modo) == "C");
        QTest::keyClick(rejilla(), Qt::Key_Return);
        EXPECT_EQ(ventana_->PaginaActual()->objectName(), QStringLiteral("FrmDecLista")) << modo;
        EXPECT_EQ(gMDITavrin().NUMDECLA(), antes);
        // Enter with no selection must not even ask.
        EXPECT_TRUE(mensajes_.mensajes.empty());
        // With a row selected Enter does what the button does.
        pulsarCelda(1, 1);
        if (std::string(modo) == "E")
            mensajes_.respuestas.push_back(RespuestaMensaje::No);
        QTest::keyClick(rejilla(), Qt::Key_Return);
        if (std::string(modo) == "C") {
            EXPECT_EQ(ventana_->PaginaActual()->objectName(), QStringLiteral("FrmDatGen"));
        } else {
            EXPECT_EQ(mensajes_.numeros(), std::vector<int>{591});
            EXPECT_EQ(gMDITavrin().NUMDECLA(), antes);
        }
        // Unloads whichever page is on show and clears recorded messages so both modes start
        // alike.
        MODGENERAL::DescargarPagina(ventana_->PaginaActual());
        mensajes_.limpiar();
    }
}

// A double click on a declaration's row runs Ver in open mode and Eliminar
// in delete mode, whichever row was highlighted before; an empty row below
// the declarations does nothing.
TEST_F(ListaTest, DoubleClickOnARowOpensOrDeletesIt)
{
    const std::vector<int32_t> claves = guardarVarias(3);
    struct Caso {
        const char *modo;
        int fila;
        bool actua;
    };
    // Row 6 lies below the three declarations.
    const Caso casos[] = {{"C", 1, true}, {"C", 3, true}, {"C", 6, false}, {"E", 2, true}, {"E", 6, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " row " + std::to_string(c.fila));
        ASSERT_NE(abrir(c.modo), nullptr);
        const bool borrar = std::string(c.modo) == "E";
        if (borrar)
            mensajes_.respuestas.push_back(RespuestaMensaje::No);
        Rejilla *g = rejilla();
        const QRect r = g->visualRect(g->model()->index(c.fila - 1, 2));
        DobleClicReal(g->viewport(), r.center());
        // Runs deferred deletions so PaginaActual reflects the page actually left on show.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!c.actua) {
            EXPECT_EQ(ventana_->PaginaActual()->objectName(), QStringLiteral("FrmDecLista"));
            EXPECT_TRUE(mensajes_.mensajes.empty());
        } else if (borrar) {
            EXPECT_EQ(mensajes_.numeros(), std::vector<int>{591});
        } else {
            // The newest declaration comes first.
            EXPECT_EQ(ventana_->PaginaActual()->objectName(), QStringLiteral("FrmDatGen"));
            // Row fila holds claves[3 - fila]: row 1 is claves[2], row 3 is claves[0].
            EXPECT_EQ(gDeclaraciones().csde, claves[claves.size() - size_t(c.fila)]);
        }
        MODGENERAL::DescargarPagina(ventana_->PaginaActual());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mensajes_.limpiar();
    }
}

TEST_F(ListaTest, DeletingTheLastDeclarationClosesTheList)
{
    const std::vector<int32_t> claves = guardarVarias(2);
    QWidget *lista = abrir("E");
    ASSERT_NE(lista, nullptr);
    // In delete mode the page title is text 593 and only the delete command shows.
    EXPECT_EQ(lista->windowTitle(), TextoIdioma(593));
    EXPECT_TRUE(control("cmdEliminar")->isVisible());
    EXPECT_FALSE(control("cmdVerDeclaracion")->isVisible());
    EXPECT_FALSE(control("cmdNuevo")->isVisible());
    EXPECT_FALSE(control<QToolButton>("PicNuevo")->isVisible());

    // No keeps it.
    mensajes_.respuestas.push_back(RespuestaMensaje::No);
    QTest::mouseClick(control("cmdEliminar"), Qt::LeftButton);
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, 591);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 592);
    EXPECT_EQ(mensajes_.mensajes[0].icono, IconoMensaje::Pregunta);
    EXPECT_EQ(mensajes_.mensajes[0].botones, BotonesMensaje::SiNo);
    // Answered No: both declarations remain.
    EXPECT_EQ(gDecLista().NUMDECLASEL, 2);

    // Yes deletes the newest; the other becomes the selection.
    QTest::mouseClick(control("cmdEliminar"), Qt::LeftButton);
    // No reply is queued for this click; the checks expect the deletion to go through, leaving
    // claves[0] alone on row 1 with the delete button still enabled.
    EXPECT_EQ(gDecLista().NUMDECLASEL, 1);
    EXPECT_EQ(gMDITavrin().NUMDECLA(), 1);
    EXPECT_EQ(gDecLista().csde, claves[0]);
    EXPECT_EQ(rejilla()->texto(1, 0), QString::number(claves[0]));
    EXPECT_TRUE(control("cmdEliminar")->isEnabled());

    QTest::mouseClick(control("cmdEliminar"), Qt::LeftButton);
    // Deleting the only declaration left unloads the list; toolbar buttons 3 and 4 are expected
    // disabled and the program not busy.
    EXPECT_EQ(ventana_->PaginaActual(), nullptr);
    EXPECT_EQ(gMDITavrin().NUMDECLA(), 0);
    EXPECT_FALSE(ventana_->BotonBarra(3)->isEnabled());
    EXPECT_FALSE(ventana_->BotonBarra(4)->isEnabled());
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
}

TEST_F(ListaTest, SearchByTaxIdAndNameInEachLanguage)
{
    // 12 match both criteria; the others miss one of them.
    for (int i = 0; i < 12; ++i) {
        // Tax ids 123410 to 123421 and names alfa 0 to alfa 11, all dated 20200101; fifteen stored
        // in all.
        const std::string dni = "1234" + std::to_string(10 + i);
        const std::string nombre = "alfa " + std::to_string(i);
        guardar({dni.c_str(), nombre.c_str(), "", 20200101, "P", "", ""});
    }
    guardar({"123499", "BETA", "", 20200101, "P", "", ""});
    guardar({"999999", "ALFA X", "", 20200101, "P", "", ""});
    guardar({"1235", "ALFA Y", "", 20200101, "P", "", ""});

    struct Caso {
        int desplazamiento;
        const char *linea;
    };
    // Expected result line per language: the count, then each criterion applied.
    const Caso casos[] = {
        {0, "12 declaración(es) en la lista. DNI >= 1234 Nombre empieza por 'ALFA' "},
        {10000, "12 aitorpen zerrendan. . NA >= 1234 . Izena 'ALFA'-kin hasten da "},
    };
    for (const Caso &c : casos) {
        FijarDesplazamientoIdioma(c.desplazamiento);
        ASSERT_NE(abrir("C"), nullptr);
        // cmdTodos stays disabled while no criteria are set.
        EXPECT_FALSE(control("cmdTodos")->isEnabled());
        QTest::mouseClick(control("cmdBuscar"), Qt::LeftButton);
        // Buscar enters search mode "B": the grid shrinks to header and search row (2 rows), and
        // Buscar, Nuevo and the result line go out of use.
        EXPECT_EQ(gDecLista().BUSQUEDA, QStringLiteral("B"));
        EXPECT_FALSE(control("cmdBuscar")->isEnabled());
        EXPECT_FALSE(control("cmdNuevo")->isEnabled());
        EXPECT_FALSE(control<QLabel>("lblResultado")->isVisible());
        EXPECT_EQ(rejilla()->filas(), 2);

        // Column 1 then column 2; the first criterion stays in its cell when the box moves on, and
        // typed letters are upper-cased.
        escribirCriterio(1, QStringLiteral("1234"));
        // The box lies over the cell it edits.
        auto *caja = control<QLineEdit>("txtBusqueda");
        const QRect celda = rejilla()->rectCelda(1, 1);
        EXPECT_EQ(caja->pos(), rejilla()->mapTo(caja->parentWidget(), celda.topLeft()));
        EXPECT_EQ(caja->width(), celda.width());
        // While a criterion is being typed, Buscar shows text 581.
        EXPECT_EQ(control("cmdBuscar")->text(), TextoIdioma(581));
        escribirCriterio(2, QStringLiteral("alfa"));
        EXPECT_EQ(rejilla()->texto(1, 1), QStringLiteral("1234"));
        EXPECT_EQ(control<QLineEdit>("txtBusqueda")->text(), QStringLiteral("ALFA"));
        // Return runs the search and leaves search mode for "N".
        QTest::keyClick(control<QLineEdit>("txtBusqueda"), Qt::Key_Return);

        EXPECT_EQ(gDecLista().BUSQUEDA, QStringLiteral("N"));
        EXPECT_EQ(gDecLista().NUMDECLASEL, 12);
        EXPECT_EQ(resultado(), QString::fromUtf8(c.linea));
        // Sorted ascending on the column edited last, with its arrow.
        EXPECT_EQ(gDecLista().ORDEN, 2);
        EXPECT_TRUE(control<QToolButton>("picasc")->isVisible());
        // Sorted by name ascending, ALFA 0 comes first.
        EXPECT_EQ(rejilla()->texto(1, 2), QStringLiteral("ALFA 0"));
        EXPECT_FALSE(control<QLineEdit>("txtBusqueda")->isVisible());
        EXPECT_TRUE(control("cmdTodos")->isEnabled());
        EXPECT_TRUE(control("cmdVerDeclaracion")->isEnabled());
        // The criteria stay with every later load.
        pulsarCabecera(1);
        EXPECT_EQ(gDecLista().NUMDECLASEL, 12);

        // Todos drops the criteria: every declaration by tax id descending.
        QTest::mouseClick(control("cmdTodos"), Qt::LeftButton);
        // All 15 stored declarations return; by tax id descending, 999999 leads.
        EXPECT_EQ(gDecLista().NUMDECLASEL, 15);
        EXPECT_EQ(gDecLista().TS_COUNT(), 0);
        EXPECT_EQ(gDecLista().ORDEN, 1);
        EXPECT_EQ(gDecLista().TIPOORDEN, QStringLiteral("DESC"));
        EXPECT_EQ(rejilla()->texto(1, 1), QStringLiteral("999999"));
        EXPECT_EQ(resultado(), QStringLiteral("15") + TextoIdioma(575));
        EXPECT_TRUE(control<QToolButton>("picdesc")->isVisible());
        // Unloads the list so the next language's pass opens a new page.
        MODGENERAL::DescargarPagina(ventana_->PaginaActual());
    }
}

TEST_F(ListaTest, SearchRefusesABadDateAndReportsNoMatch)
{
    // Dated 31 Jan, 1 Feb and 15 Mar 2020.
    guardar({"A1", "UNO", "", 20200131, "P", "", ""});
    guardar({"A2", "DOS", "", 20200201, "P", "", ""});
    guardar({"A3", "TRES", "", 20200315, "P", "", ""});
    ASSERT_NE(abrir("C"), nullptr);
    QTest::mouseClick(control("cmdBuscar"), Qt::LeftButton);

    // 31/02/2020 is no date: Return shows message 151 titled 580 and stays in search mode with the
    // box focused and no criterion kept.
    escribirCriterio(4, QStringLiteral("31/02/2020"));
    QTest::keyClick(control<QLineEdit>("txtBusqueda"), Qt::Key_Return);
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, 151);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 580);
    EXPECT_EQ(mensajes_.mensajes[0].icono, IconoMensaje::Exclamacion);
    EXPECT_EQ(gDecLista().BUSQUEDA, QStringLiteral("B"));
    EXPECT_TRUE(control<QLineEdit>("txtBusqueda")->hasFocus());
    EXPECT_EQ(gDecLista().TS_COUNT(), 0);
    // The date box takes digits and "/" only.
    QTest::keyClicks(control<QLineEdit>("txtBusqueda"), QStringLiteral("01/02/2020x"));
    // The trailing x is refused by the box.
    EXPECT_EQ(control<QLineEdit>("txtBusqueda")->text(), QStringLiteral("01/02/2020"));
    // Resultado runs the search.
    QTest::mouseClick(control("cmdBuscar"), Qt::LeftButton);
    // Fecha >= 01/02/2020 keeps A2 (20200201) and A3 (20200315) and drops A1 (20200131).
    EXPECT_EQ(gDecLista().NUMDECLASEL, 2);
    EXPECT_EQ(resultado(), QStringLiteral("2 declaración(es) en la lista. Fecha >= '01/02/2020' "));
    EXPECT_EQ(columna(1), (std::vector<QString>{"A2", "A3"}));

    // A criterion that matches nothing.
    QTest::mouseClick(control("cmdBuscar"), Qt::LeftButton);
    escribirCriterio(2, QStringLiteral("ZZZ"));
    QTest::keyClick(control<QLineEdit>("txtBusqueda"), Qt::Key_Return);
    // Nothing matches: count 0 and 2 grid rows, open and copy disabled, Nuevo enabled.
    EXPECT_EQ(gDecLista().NUMDECLASEL, 0);
    EXPECT_EQ(rejilla()->filas(), 2);
    EXPECT_EQ(resultado(), QStringLiteral("No existen datos que cumplan la condición. Nombre empieza por 'ZZZ' "));
    EXPECT_FALSE(control("cmdVerDeclaracion")->isEnabled());
    EXPECT_FALSE(control("CmdCopiarDeclaracion")->isEnabled());
    EXPECT_TRUE(control("cmdNuevo")->isEnabled());
}

// Another tool adds an index on a JSON function to the store while the list
// is on show.  Opening a declaration from it, sorting it, searching it and
// going back to the main window, which counts the declarations, each tell
// the user, once and in the language in use, that another program changed
// the store's layout, as a save tells it.
TEST_F(ListaTest, AnIndexAddedByAnotherToolIsToldAsAChangeOfTheStoreInTheUsersLanguage)
{
    // Three declarations, second language, row 2 selected, all before the layout changes.
    guardarVarias(3);
    FijarDesplazamientoIdioma(10000);
    ASSERT_NE(abrir("C"), nullptr);
    pulsarCelda(2, 2);
    // The index is added through another tool's connection; an empty result is expected back.
    ASSERT_EQ(EjecutarComoOtraHerramienta(gEstado().RutaBDMod.toStdString(),
                                          "CREATE INDEX TSucesoresOtro ON TSucesores (DNI) WHERE json_valid(NOMBRE);"),
              "");
    struct Caso {
        const char *nombre;
        std::function<void()> accion;
        const char *pagina;   // on show afterwards; null for the main window alone
    };
    const Caso casos[] = {
        {"open", [&] { QTest::mouseClick(control("cmdVerDeclaracion"), Qt::LeftButton); }, "FrmDecLista"},
        {"sort", [&] { pulsarCabecera(1); }, "FrmDecLista"},
        {"search",
         [&] {
             QTest::mouseClick(control("cmdBuscar"), Qt::LeftButton);
             escribirCriterio(2, QStringLiteral("NOMBRE"));
             QTest::keyClick(control<QLineEdit>("txtBusqueda"), Qt::Key_Return);
         },
         "FrmDecLista"},
        {"back", [&] { QTest::mouseClick(control("CmdAnterior"), Qt::LeftButton); }, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Cleared before each action so exactly one message is counted per action.
        mensajes_.limpiar();
        c.accion();
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].texto.toStdString(),
                  "Beste programa batek aitorpenen datu-basearen egitura aldatu du DTavrin irekita zegoela. Ez da "
                  "ezer gorde, ez ezabatu. Itxi DTavrin eta abiarazi berriro, aitorpenen datu-basea egiazta dezan.");
        EXPECT_EQ(mensajes_.mensajes[0].icono, IconoMensaje::Critico);
        QWidget *pagina = ventana_->PaginaActual();
        // A null page name converts to an empty name, matching no page: after back only the main
        // window remains.
        EXPECT_EQ(pagina ? pagina->objectName() : QString(), QString::fromLatin1(c.pagina));
    }
    // Restores the first language for later tests.
    FijarDesplazamientoIdioma(0);
}

TEST_F(ListaTest, WildcardsInACriterionMatchLiterally)
{
    // Pairs differing only where a wildcard or quote stands: A_B and AXB, 50% and 500, O'BRIEN and
    // OXBRIEN, plus A*B.
    guardar({"W1", "A_B", "", 20200101, "P", "", ""});
    guardar({"W2", "AXB", "", 20200101, "P", "", ""});
    guardar({"W3", "50%", "", 20200101, "P", "", ""});
    guardar({"W4", "500", "", 20200101, "P", "", ""});
    guardar({"W5", "O'BRIEN", "", 20200101, "P", "", ""});
    guardar({"W6", "OXBRIEN", "", 20200101, "P", "", ""});
    guardar({"W7", "A*B", "", 20200101, "P", "", ""});
    struct Caso {
        const char *criterio;
        std::vector<QString> dnis;
    };
    // Each criterion must match its text literally: A_ finds W1 but not W2, 50% finds W3 but not
    // W4, A* finds W7, and A? finds nothing although A_B and AXB start with A and one more letter.
    const Caso casos[] = {
        {"A_", {"W1"}}, {"50%", {"W3"}}, {"O'", {"W5"}}, {"A*", {"W7"}}, {"A?", {}},
    };
    ASSERT_NE(abrir("C"), nullptr);
    for (const Caso &c : casos) {
        // The apostrophe cannot be typed: it is set as a kept criterion and
        // the list is loaded again, as when coming back from a declaration.
        cDecLista &l = gDecLista();
        l.TS_CLEAR();
        l.TS_AÑADIR(2, QString::fromUtf8(c.criterio));
        // Sorted by tax id ascending so the expected lists are in W order.
        l.ORDEN = 1;
        l.TIPOORDEN = QStringLiteral("ASC");
        l.ENTRADA = QStringLiteral("P");
        // Unloaded and shown again: with ENTRADA "P" the new page loads using the kept criterion,
        // with no message expected.
        MODGENERAL::DescargarPagina(ventana_->PaginaActual());
        MODGENERAL::MostrarPagina(QStringLiteral("FrmDecLista"));
        EXPECT_TRUE(mensajes_.mensajes.empty()) << c.criterio;
        EXPECT_EQ(columna(1), c.dnis) << c.criterio;
    }
}
