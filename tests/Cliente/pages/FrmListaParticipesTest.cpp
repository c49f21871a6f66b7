// Annex I driven as a user drives it: the participants list and the
// participant page on the real program, copies of both databases and the
// real data server, controls found by their names.
#include "ParticipesPrueba.h"
#include "Captura.h"
#include "EsperaHolgada.h"
#include "TablaTextos.h"

#include <QScrollBar>

namespace {

class FrmListaParticipesTest : public ParticipesPrueba {};

} // namespace

// The grid is expected to hold whole blocks of fifteen data rows under its header, so the row
// count is 1 + 15 × ceil(participants / 15). For example, 16 participants need two blocks and 31
// rows, and 100 participants need seven blocks and 106 rows.
TEST_F(FrmListaParticipesTest, GridKeepsWholeBlocksOfFifteenRows)
{
    struct Caso {
        int participantes;
        int filas;   // header included
    };
    // The cases sit on each side of a block edge (15/16, 30/31) and at the 100-participant limit,
    // where CmdNuevo must turn off.
    const Caso casos[] = {{1, 16}, {15, 16}, {16, 31}, {30, 31}, {31, 46}, {100, 106}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.participantes);
        // Each case rebuilds the collection from scratch, so earlier cases leave no participants
        // behind.
        participesNumerados(c.participantes);
        abrirLista();
        EXPECT_EQ(rejilla()->filas(), c.filas);
        // participesNumerados gives tax ids counting up from 10000000, so the first row holds that
        // id.
        EXPECT_EQ(celda(1, 1), Dni(10000000));
        // Row n holds participant n-1 counted from zero, with its number padded to three digits.
        // For example, with 15 participants, row 15 reads "PARTICIPE 014".
        EXPECT_EQ(celda(c.participantes, 2), QStringLiteral("PARTICIPE %1").arg(c.participantes - 1, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(celda(1, 3), QStringLiteral("MAYOR"));
        EXPECT_EQ(celda(1, 4), QStringLiteral("LARRAGAIN"));
        EXPECT_EQ(celda(1, 5), QStringLiteral("10"));
        // Every filler row after the last participant, up to the end of its block, must have an
        // empty id cell and an empty name cell.
        for (int f = c.participantes + 1; f < c.filas; ++f)
            EXPECT_TRUE(celda(f, 1).isEmpty() && celda(f, 2).isEmpty()) << "row " << f;
        EXPECT_EQ(control<QLabel>("lblResultado")->text(),
                  QStringLiteral("%1 partícipe(s) en la lista. ").arg(c.participantes));
        // CmdNuevo is expected to be on below 100 participants and off at exactly 100.
        EXPECT_EQ(control("CmdNuevo")->isEnabled(), c.participantes < 100);
        EXPECT_TRUE(control("CmdVerParticipe")->isEnabled());
        // The page is unloaded so that the next case's abrirLista builds a fresh page instead of
        // reusing this grid.
        MODGENERAL::DescargarPagina(MODGENERAL::PaginaActual());
    }
}

// Coming back to the list puts the participant last seen on the top row,
// below which a short list gets the room to scroll it there.
TEST_F(FrmListaParticipesTest, TheRememberedParticipantComesToTheTopRow)
{
    participesNumerados(10);
    // The keys 1 to 10 follow the collection's order, so cspa = 7 below names the seventh
    // participant and row 7.
    for (int i = 0; i < 10; ++i)
        ColParticipes()[size_t(i)]->cspa = i + 1;
    // With Inicializado set, opening the list is expected to restore the remembered participant
    // instead of starting at the first row.
    gParLista().Inicializado = true;
    gParLista().cspa = 7;
    abrirLista();
    Rejilla *g = rejilla();
    EXPECT_EQ(g->fila(), 7);
    // Only ten participants fill a 16-row grid. The five filler rows below are what let row 7 be
    // scrolled up to the top.
    EXPECT_EQ(g->filaSuperior(), 7);
    // No horizontal scroll bar should appear while the grid is scrolled to the remembered row.
    EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
}

// In a list longer than a page, the participant last seen comes to the top
// row when the user comes back from its page, even one on the list's last
// page; in the main window at the size of a whole screen, in Basque, before
// and after sorting.
TEST_F(FrmListaParticipesTest, TheParticipantLastSeenComesToTheTopRowOfALongList)
{
    // Texts come from the Basque part of the table. The window gets a whole-screen size, so the
    // page lays out as it would there.
    FijarDesplazamientoIdioma(TablaTextos::DesplazamientoEuskera);
    ventana_->resize(1280, 990);
    participesNumerados(20);
    for (int i = 0; i < 20; ++i)
        ColParticipes()[size_t(i)]->cspa = i + 1;
    gParLista().Inicializado = true;
    abrirLista();
    // Pass 0 keeps the loaded order. Pass 1 first clicks header 1, so the remembered row is
    // checked after a sort as well.
    for (int orden : {0, 1}) {
        SCOPED_TRACE(orden);
        if (orden != 0)
            clicCabecera(orden);
        // Down to the last participant from the first row, then a double
        // click on the 18th.
        clicCelda(1, 2);
        // Nineteen Down presses from row 1 reach row 20, the last participant. This leaves the
        // grid scrolled to the bottom before row 18 is opened.
        for (int i = 0; i < 19; ++i)
            QTest::keyClick(rejilla(), Qt::Key_Down);
        ASSERT_EQ(rejilla()->fila(), 20);
        // The id is read before opening, so the later checks hold whatever order the pass has
        // sorted into.
        const QString visto = celda(18, 1);
        Rejilla *g = rejilla();
        // The cell's centre is mapped from grid coordinates into the viewport, because the mouse
        // events go to the viewport.
        DobleClicReal(g->viewport(), g->viewport()->mapFrom(g, g->rectCelda(18, 2).center()));
        // Deferred deletions are flushed so the list page that was left is really gone before the
        // current page is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(paginaActual(), QStringLiteral("frmDatosParticipe"));
        EXPECT_EQ(control<QLineEdit>("txtDNI")->text(), visto);
        // Back with the page's command, by its access key.
        const QKeySequence volver = QKeySequence::mnemonic(control<QPushButton>("cmdVolver")->text());
        QTest::keySequence(QApplication::focusWidget(), volver);
        // The return may happen after queued events, so the check polls for up to EsperaHolgadaMs
        // instead of checking once.
        ASSERT_TRUE(QTest::qWaitFor([this] { return paginaActual() == QStringLiteral("frmListaParticipes"); },
                                    EsperaHolgadaMs));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g = rejilla();
        EXPECT_EQ(g->fila(), 18);
        EXPECT_EQ(g->filaSuperior(), 18);
        // The grid's row 18 is paired with Qt's row index 17. A position of 0 means that row
        // starts at the viewport's top edge and is not partly scrolled off.
        EXPECT_EQ(g->rowViewportPosition(17), 0) << "the row whole on top";
        EXPECT_EQ(celda(18, 1), visto);
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
    }
}

TEST_F(FrmListaParticipesTest, SortsBothWaysAndSearchesACopiedDeclaration)
{
    // Three of the ids start with 123, and two names start with ABAD. The search steps below
    // narrow the list on these.
    declaracionConParticipes({Participe(12300001, QStringLiteral("ZUBIRI ANE")),
                              Participe(45600002, QStringLiteral("ABAD LUIS")),
                              Participe(12300003, QStringLiteral("MARTIN PEIO")),
                              Participe(12300004, QStringLiteral("ABAD ANA"))});
    abrirLista();
    // Before any sort, rows follow the order in which the declaration listed its participants.
    EXPECT_EQ(nifsMostrados(), (QStringList{Dni(12300001), Dni(45600002), Dni(12300003), Dni(12300004)}));

    // By name, ascending, then descending with the arrow.
    clicCabecera(2);
    EXPECT_EQ(gParLista().ORDEN, 2);
    // Ascending by name gives ABAD ANA, ABAD LUIS, MARTIN PEIO, ZUBIRI ANE, which shows as the ids
    // 4, 2, 3, 1.
    EXPECT_EQ(nifsMostrados(), (QStringList{Dni(12300004), Dni(45600002), Dni(12300003), Dni(12300001)}));
    EXPECT_TRUE(control("picasc")->isVisible());
    EXPECT_FALSE(control("picdesc")->isVisible());
    // Pressing the visible arrow reverses the order, and the two arrow pictures swap visibility.
    pulsar("picasc");
    EXPECT_EQ(nifsMostrados(), (QStringList{Dni(12300001), Dni(12300003), Dni(45600002), Dni(12300004)}));
    EXPECT_TRUE(control("picdesc")->isVisible());
    EXPECT_FALSE(control("picasc")->isVisible());
    // The share column sorts nothing.
    clicCabecera(5);
    // ORDEN stays at 2 after the click on the share column, so the earlier sort is kept.
    EXPECT_EQ(gParLista().ORDEN, 2);

    // Search by the beginning of the tax id.
    pulsar("cmdBuscar");
    // BUSQUEDA "B" marks the search-entry state. Here the grid is expected to shrink to two rows,
    // the header plus one row for the criteria.
    EXPECT_EQ(gParLista().BUSQUEDA, "B");
    EXPECT_EQ(rejilla()->filas(), 2);
    EXPECT_EQ(control<QLabel>("lblayuda")->text(), TextoIdioma(619));
    EXPECT_FALSE(control("CmdNuevo")->isEnabled());
    // Searching and adding stay off until a criterion has been typed.
    EXPECT_FALSE(control("cmdBuscar")->isEnabled()) << "nothing to search for yet";
    clicCelda(1, 1);
    auto *caja = control<CajaTexto>("txtBusqueda");
    ASSERT_TRUE(caja->isVisible());
    // The entry box is reused for every column. Its length limit follows the clicked column: 9 for
    // the tax id, and 40 for the name.
    EXPECT_EQ(caja->maxLength(), 9);
    QTest::keyClicks(caja, QStringLiteral("123"));
    QTest::keyClick(caja, Qt::Key_Return);
    // Return runs the search and BUSQUEDA becomes "N". Only the ids beginning with 123 remain, and
    // the result line names the criterion.
    EXPECT_EQ(gParLista().BUSQUEDA, "N");
    EXPECT_EQ(nifsMostrados(), (QStringList{Dni(12300001), Dni(12300003), Dni(12300004)}));
    EXPECT_EQ(control<QLabel>("lblResultado")->text(), QStringLiteral("3 partícipe(s) en la lista. DNI >= 123 "));
    // cmdTodos turns on once a filter is applied, so the full list can be brought back.
    EXPECT_TRUE(control("cmdTodos")->isEnabled());

    // Both criteria together, run by "Resultado".
    pulsar("cmdBuscar");
    // Criteria typed in the id row and then in the name row are both kept. The button's caption
    // changes to text 620 once they are present.
    clicCelda(1, 1);
    QTest::keyClicks(caja, QStringLiteral("123"));
    clicCelda(1, 2);
    EXPECT_EQ(caja->maxLength(), 40);
    // The name is typed in lower case but matched and shown in upper case, as 'ABAD'.
    QTest::keyClicks(caja, QStringLiteral("abad"));
    EXPECT_EQ(control<QAbstractButton>("cmdBuscar")->text(), TextoIdioma(620));
    pulsar("cmdBuscar");
    // Both criteria apply together: id prefix 123 and name beginning ABAD leave only 12300004.
    EXPECT_EQ(nifsMostrados(), QStringList{Dni(12300004)});
    EXPECT_EQ(control<QLabel>("lblResultado")->text(),
              QStringLiteral("1 partícipe(s) en la lista. DNI >= 123 Nombre empieza por 'ABAD' "));

    // Nothing found: the line says so and nothing can be opened.
    pulsar("cmdBuscar");
    clicCelda(1, 1);
    QTest::keyClicks(caja, QStringLiteral("9"));
    QTest::keyClick(caja, Qt::Key_Return);
    // No id begins with 9, so the list count falls to 0. The result line switches to the no-data
    // text, still naming the criterion.
    EXPECT_EQ(gParLista().NUMPARTLIST, 0);
    EXPECT_EQ(control<QLabel>("lblResultado")->text(),
              QStringLiteral("No existen datos que cumplan la condición. DNI >= 9 "));
    EXPECT_FALSE(control("CmdVerParticipe")->isEnabled());
    EXPECT_FALSE(control("CmdEliminar")->isEnabled());

    // All of them again, from memory.
    pulsar("cmdTodos");
    // The full list is rebuilt from the participants already in memory, and the result line loses
    // its criterion part.
    EXPECT_EQ(gParLista().NUMPARTLIST, 4);
    EXPECT_EQ(control<QLabel>("lblResultado")->text(), QStringLiteral("4 partícipe(s) en la lista. "));
    EXPECT_FALSE(control("cmdTodos")->isEnabled());
}

// A double click on a participant's row opens it, whichever row was
// highlighted before; the filler rows below open nothing.
TEST_F(FrmListaParticipesTest, DoubleClickOnARowOpensItsParticipant)
{
    struct Caso {
        int fila;
        bool abre;
    };
    // There are three participants in a 16-row grid. Rows 1 and 3 hold participants, while row 5
    // is filler and must open nothing.
    const Caso casos[] = {{1, true}, {3, true}, {5, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.fila);
        participesNumerados(3);
        abrirLista();
        Rejilla *g = rejilla();
        DobleClicReal(g->viewport(), g->viewport()->mapFrom(g, g->rectCelda(c.fila, 2).center()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.abre) {
            ASSERT_EQ(paginaActual(), QStringLiteral("frmDatosParticipe"));
            // The opened participant is expected to be the same object as the collection's element
            // for that row, not a copy of it.
            EXPECT_EQ(gParticipes(), ColParticipes()[c.fila - 1]);
            // Row n shows participant n-1 counted from zero, so its id is 10000000 + n - 1.
            EXPECT_EQ(control<QLineEdit>("txtDNI")->text(), Dni(10000000 + c.fila - 1));
        } else {
            EXPECT_EQ(paginaActual(), QStringLiteral("frmListaParticipes"));
        }
        // The page is unloaded and deletions are flushed, whichever page the case ended on, so the
        // next case starts from no page.
        MODGENERAL::DescargarPagina(MODGENERAL::PaginaActual());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FrmListaParticipesTest, DeletesTheSelectedParticipantAndTheLastOneUnmarksAnnexI)
{
    declaracionConParticipes({Participe(20000001, QStringLiteral("UNO")), Participe(20000002, QStringLiteral("DOS")),
                              Participe(20000003, QStringLiteral("TRES"))});
    abrirLista();
    clicCelda(2, 2);
    // Clicking a row stores its id in gParLista. It is compared trimmed, since the stored value
    // may carry padding.
    EXPECT_EQ(gParLista().DNI.trimmed(), Dni(20000002));

    // Refused: nothing changes.
    mensajes_.respuestas.push_back(RespuestaMensaje::No);
    pulsar("CmdEliminar");
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].texto, QStringLiteral("¿Realmente quiere borrar el partícipe seleccionado?"));
    EXPECT_EQ(mensajes_.mensajes[0].titulo, TextoIdioma(592));
    EXPECT_EQ(mensajes_.mensajes[0].botones, BotonesMensaje::SiNo);
    EXPECT_EQ(gParLista().NUMPARTLIST, 3);

    // This second press has no answer queued. The test expects the deletion to go through.
    pulsar("CmdEliminar");
    EXPECT_EQ(nifsMostrados(), (QStringList{Dni(20000001), Dni(20000003)}));
    EXPECT_EQ(gDeclaraciones().NumParti, 2);
    EXPECT_EQ(gDatosGenerales().NumParti, 2);
    // The deleted participant stays in memory, moved last and marked "E". Only the grid and the
    // two counts drop to 2.
    ASSERT_EQ(ColParticipes().size(), 3u);
    EXPECT_EQ(ColParticipes().back()->DNI.trimmed(), Dni(20000002));
    EXPECT_EQ(ColParticipes().back()->Modo, "E");
    EXPECT_TRUE(gParLista().MODIFLISTAPART);

    // Each pass selects row 1 and deletes it, which empties the list after two passes.
    for (int i = 0; i < 2; ++i) {
        clicCelda(1, 1);
        pulsar("CmdEliminar");
    }
    EXPECT_EQ(gDeclaraciones().NumParti, 0);
    EXPECT_EQ(gDatosGenerales().AnexoI, QString());
    EXPECT_TRUE(gEstado().DeclaracionModificada);
    EXPECT_EQ(paginaActual(), QStringLiteral("FrmDatGen")) << "no section is marked";
}

// The right and down arrows on "Ver partícipe" move on to the first of
// Eliminar, Nuevo and Anterior that can take them (Inicio, between Nuevo and
// Anterior in the bar, is passed over).
TEST_F(FrmListaParticipesTest, ArrowsOnViewParticipantMoveToTheNextEnabledButton)
{
    participesNumerados(2);
    abrirLista();
    // Each case lists the buttons to turn off and the button expected to take focus after the key
    // press.
    const struct {
        const char *nombre;
        Qt::Key tecla;
        std::vector<const char *> desactivados;
        const char *foco;
    } casos[] = {
        {"derecha", Qt::Key_Right, {}, "CmdEliminar"},
        {"abajo", Qt::Key_Down, {}, "CmdEliminar"},
        {"sin borrar", Qt::Key_Right, {"CmdEliminar"}, "CmdNuevo"},
        {"sin borrar ni nuevo", Qt::Key_Down, {"CmdEliminar", "CmdNuevo"}, "CmdAnterior"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // All three buttons are turned back on first, because an earlier case may have left some
        // of them off.
        for (const char *b : {"CmdEliminar", "CmdNuevo", "CmdAnterior"})
            control(b)->setEnabled(true);
        for (const char *b : c.desactivados)
            control(b)->setEnabled(false);
        QWidget *ver = control("CmdVerParticipe");
        // Focus is set and checked before the key press, so the key really starts from Ver
        // partícipe.
        ver->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(ver->hasFocus());
        QTest::keyClick(ver, c.tecla);
        EXPECT_EQ(QApplication::focusWidget(), control(c.foco));
    }
    // Moving focus with the arrows must never leave the list page.
    EXPECT_EQ(paginaActual(), QStringLiteral("frmListaParticipes"));
}

// Every caption of the bottom bar fits between its picture and the
// button's right edge, in Spanish and in Basque; the page as drawn is kept
// beside the test's databases.
TEST_F(FrmListaParticipesTest, BottomBarCaptionsFitBesideTheirPictures)
{
    // The room for a caption is the distance from the picture's right edge to the button's right
    // edge, minus these 8 pixels. For example, a button ending at x = 200 with its picture ending
    // at x = 120 leaves 72 pixels.
    constexpr int MargenesBoton = 8;
    const std::pair<const char *, const char *> botones[] = {
        {"CmdVerParticipe", "PicVer"}, {"CmdEliminar", "PicBorrar"}, {"CmdNuevo", "PicNuevo"},
        {"cmdInicio", "PicInicio"},    {"CmdAnterior", "PicAnterior"}, {"CmdSiguiente", "PicSiguiente"},
    };
    participesNumerados(2);
    // Each pass opens the page under one of the two text offsets and unloads it afterwards.
    for (const int desplazamiento : {0, 10000}) {
        SCOPED_TRACE(desplazamiento);
        FijarDesplazamientoIdioma(desplazamiento);
        abrirLista();
        for (const auto &[nombre, imagen] : botones) {
            SCOPED_TRACE(nombre);
            auto *boton = control<QPushButton>(nombre);
            const QWidget *dibujo = control(imagen);
            const int sitio = boton->geometry().right() - dibujo->geometry().right() - MargenesBoton;
            const QFontMetrics medidas(boton->font());
            // The '&' access-key markers are removed before measuring because they take no width.
            // Each line of a multi-line caption has to fit on its own.
            for (const QString &linea : boton->text().remove(u'&').split(u'\n'))
                EXPECT_LE(medidas.horizontalAdvance(linea), sitio) << linea.toStdString();
        }
        // A picture of the page is saved under each offset's name.
        GuardarCaptura(MODGENERAL::PaginaActual(), QStringLiteral("frmListaParticipes_%1").arg(desplazamiento));
        MODGENERAL::DescargarPagina(MODGENERAL::PaginaActual());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The offset goes back to 0 so the tests that follow read texts from the start of the table.
    FijarDesplazamientoIdioma(0);
}

TEST_F(FrmListaParticipesTest, EditedParticipantIsRestoredByCancel)
{
    declaracionConParticipes({Participe(30000001, QStringLiteral("UNO")), Participe(30000002, QStringLiteral("DOS"))});
    // Modo "C" makes both participants look loaded from a stored declaration.
    for (auto &p : ColParticipes())
        p->Modo = "C";
    abrirLista();
    clicCelda(2, 2);
    pulsar("CmdVerParticipe");
    ASSERT_EQ(paginaActual(), QStringLiteral("frmDatosParticipe"));
    EXPECT_EQ(control<CajaTexto>("txtDNI")->text(), Dni(30000002));
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), QStringLiteral("DOS"));
    // The share is shown with two decimals and a comma separator.
    EXPECT_EQ(control<CajaNum>("txtPorcentaje")->text(), QStringLiteral("10,00"));
    EXPECT_TRUE(control("cmdVolver")->isEnabled());

    escribir("txtNombre", QStringLiteral("dos bis"));
    // Typing writes through to the collection at once and in upper case. Volver and Otro partícipe
    // turn off while the edit is unsaved.
    EXPECT_EQ(ColParticipes()[1]->NOMBRE.trimmed(), QStringLiteral("DOS BIS"));
    EXPECT_FALSE(control("cmdVolver")->isEnabled());
    EXPECT_FALSE(control("cmdOtroParticipe")->isEnabled());
    pulsar("chkEDModulos1");
    // The ticked box sets the participant's EqIRPF to "O".
    EXPECT_EQ(ColParticipes()[1]->EqIRPF, "O");

    // Cancel goes back to the list and puts back the name, the blank EqIRPF and the change flag as
    // they were. The grid and the declaration show no change.
    pulsar("cmdCancelar");
    EXPECT_EQ(paginaActual(), QStringLiteral("frmListaParticipes"));
    EXPECT_EQ(ColParticipes()[1]->NOMBRE.trimmed(), QStringLiteral("DOS"));
    EXPECT_EQ(ColParticipes()[1]->EqIRPF, " ");
    EXPECT_FALSE(ColParticipes()[1]->MODIFPARTICIPES);
    EXPECT_EQ(celda(2, 2), QStringLiteral("DOS"));
    EXPECT_FALSE(gEstado().DeclaracionModificada);
}

TEST_F(FrmListaParticipesTest, AddsParticipantsUpToTheLimit)
{
    // With 98 participants, two additions reach the 100-participant limit.
    participesNumerados(98);
    abrirLista();
    pulsar("CmdNuevo");
    ASSERT_EQ(paginaActual(), QStringLiteral("frmDatosParticipe"));
    EXPECT_EQ(gParticipes()->Modo, "A");
    EXPECT_FALSE(control("cmdVolver")->isEnabled());

    // The lambda fills every field that Aceptar needs. The codes for street type, province and
    // town are looked up to fill their description boxes.
    const auto rellenar = [this](int numero) {
        escribir("txtDNI", Dni(numero));
        escribir("txtNombre", QStringLiteral("nuevo %1").arg(numero));
        escribir("txtSiglas", QStringLiteral("CL"));
        escribir("txtDomicilio", QStringLiteral("Nueva"));
        escribir("txtCodProvincia", QStringLiteral("20"));
        escribir("txtCodigoPostal", QStringLiteral("20001"));
        escribir("txtCodMunicipio", QStringLiteral("5"));
        escribir("txtPorcentaje", QStringLiteral("1"));
    };
    rellenar(40000099);
    EXPECT_TRUE(mensajes_.mensajes.empty());
    // The lookups run as the codes are typed, before Aceptar is pressed.
    EXPECT_EQ(control<CajaTexto>("txtDescripcion")->text(), QStringLiteral("CALLE"));
    EXPECT_EQ(control<CajaTexto>("txtProvincia")->text(), QStringLiteral("ARVENDIA"));
    EXPECT_EQ(control<CajaTexto>("txtMunicipio")->text(), QStringLiteral("LARRAGAIN"));
    pulsar("cmdAceptar");
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_EQ(gDeclaraciones().NumParti, 99);
    EXPECT_TRUE(control("cmdOtroParticipe")->isEnabled());

    // Otro partícipe starts the next new participant on the same page.
    pulsar("cmdOtroParticipe");
    rellenar(40000100);
    pulsar("cmdAceptar");
    EXPECT_EQ(gDeclaraciones().NumParti, 100);
    EXPECT_EQ(ColParticipes().size(), 100u);
    // After the hundredth participant is accepted, Otro partícipe turns off.
    EXPECT_FALSE(control("cmdOtroParticipe")->isEnabled()) << "the hundredth is the last";

    // Another tax id starts a new participant, which Aceptar refuses.
    rellenar(40000101);
    // Typing an id not yet in the list on the filled page starts a new participant in mode "A".
    EXPECT_EQ(gParticipes()->Modo, "A");
    pulsar("cmdAceptar");
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    // Aceptar refuses the 101st participant with this message. The count stays at 100, and the
    // refused participant keeps its change flag set.
    EXPECT_EQ(mensajes_.mensajes[0].texto, QStringLiteral(" Ya existen 100 participes. No se pueden introducir más."));
    EXPECT_EQ(mensajes_.mensajes[0].titulo, QStringLiteral("Fallo al introducir participe"));
    EXPECT_EQ(gDeclaraciones().NumParti, 100);
    EXPECT_TRUE(gParticipes()->MODIFPARTICIPES);

    // Back to the list: one hundred, and no more can be added.
    pulsar("cmdCancelar");
    ASSERT_EQ(paginaActual(), QStringLiteral("frmListaParticipes"));
    EXPECT_EQ(gParLista().NUMPARTLIST, 100);
    // CmdNuevo on the list is off at 100 participants, as in the first test.
    EXPECT_FALSE(control("CmdNuevo")->isEnabled());
}

namespace {

// These helpers build a declaration through the general-data page, store it through the data
// server, and read it back by its key.
class ParticipesGuardadosTest : public FrmListaParticipesTest {
protected:
    // A start of activity that passes the general-data page's checks, with
    // annex I ticked.
    void nuevaDeclaracion()
    {
        // NuevaDeclaracion is expected to open the general-data page, where every field below is
        // filled by typing or clicking.
        ventana_->NuevaDeclaracion(false);
        ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
        pulsar("chkDeclaracionInicio");
        pulsar("chkPorDefinitivo");
        escribir("txtDNI", QStringLiteral("b12345674"));
        escribir("txtNombre", QStringLiteral("garcia lopez, ana"));
        escribir("mskFechaDeclaracion", QStringLiteral("01022024"));
        escribir("mskFechaInscrip", QStringLiteral("15012024"));
        pulsar("chkElMismo");
        pulsar("chkApartado8");
        // Ticking apartado 8 is what sets AnexoI to "X". The later cmdAnexo presses depend on that
        // mark.
        ASSERT_EQ(gDatosGenerales().AnexoI.trimmed(), QStringLiteral("X"));
        // Respuestas holds pointers to members, so each listed answer is set to "N" in memory
        // instead of through section 5's page.
        for (auto respuesta : DatosApartado5::Respuestas)
            gApartado5().*respuesta = QStringLiteral("N");
        gApartado5().IVA = QStringLiteral("S");
        gApartado5().GENERAL = QStringLiteral("S");
        gApartado5().APARTADO5LLENO = true;
        // The message after << is only built when the assertion fails, so front() is reached only
        // when a message exists.
        ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    }

    void rellenar(int numero, const QString &nombre)
    {
        // Messages are cleared first, so the check after Aceptar sees only this participant's
        // messages.
        mensajes_.limpiar();
        escribir("txtDNI", Dni(numero));
        escribir("txtNombre", nombre);
        escribir("txtSiglas", QStringLiteral("AV"));
        escribir("txtDomicilio", QStringLiteral("Diagonal"));
        escribir("txtCodProvincia", QStringLiteral("8"));
        escribir("txtCodigoPostal", QStringLiteral("08201"));
        // Here the town is typed by name instead of by code, and it is read back upper-cased.
        escribir("txtMunicipio", QStringLiteral("Sabadell"));
        escribir("txtPorcentaje", QStringLiteral("50"));
        pulsar("cmdAceptar");
        ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    }

    // Mode "C", the key and FrmDecLista as the previous form make FrmDatGen open the stored
    // declaration as an existing one.
    void abrirGuardada(int32_t clave)
    {
        gDeclaraciones().Modo = QStringLiteral("C");
        gDeclaraciones().csde = clave;
        gEstado().FormularioAnterior = QStringLiteral("FrmDecLista");
        MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
        ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    }

    // The names are returned trimmed, in collection order, which is the order in which the
    // declaration was read back.
    QStringList nombresEnMemoria() const
    {
        QStringList r;
        for (const auto &p : ColParticipes())
            r << p->NOMBRE.trimmed();
        return r;
    }

    // DameDeclaraciones receives six empty criteria, sort column 0 and "DESC". The first cell of
    // the first returned row is taken as the key, and 0 is returned when nothing comes back.
    int32_t ultimaClave() const
    {
        auto svr = CrearServicioDeclaraciones();
        // Bounds 0 to 5 give six slots. Each one is filled with an empty string.
        Variant criterios = Variant::arreglo(0, 5);
        for (int i = 0; i <= 5; ++i)
            criterios(i) = std::string();
        Variant filas;
        Variant orden = int16_t(0);
        Variant tipo = std::string("DESC");
        const int n = svr->llamar("DameDeclaraciones", {&criterios, &filas, &orden, &tipo}).aLargo();
        return n > 0 ? filas(0, 0).aLargo() : 0;
    }
};

} // namespace

TEST_F(ParticipesGuardadosTest, AcceptedDeclarationStoresAddedChangedAndDeletedParticipants)
{
    nuevaDeclaracion();
    pulsar("cmdAnexo");
    // With no participant yet, cmdAnexo opens the participant page directly. Volver's tooltip
    // points to the previous section until a participant exists, and then to the list.
    ASSERT_EQ(paginaActual(), QStringLiteral("frmDatosParticipe")) << "no participant yet";
    EXPECT_EQ(control("cmdVolver")->toolTip(), QStringLiteral("Se accede al apartado anterior."));
    rellenar(50000001, QStringLiteral("primero"));
    EXPECT_EQ(control("cmdVolver")->toolTip(), QStringLiteral("Se accede a la lista de partícipes"));
    pulsar("cmdOtroParticipe");
    rellenar(50000002, QStringLiteral("segundo"));
    pulsar("cmdVolver");
    ASSERT_EQ(paginaActual(), QStringLiteral("frmListaParticipes"));
    EXPECT_EQ(nifsMostrados(), (QStringList{Dni(50000001), Dni(50000002)}));
    EXPECT_EQ(celda(1, 4), QStringLiteral("SABADELL"));
    EXPECT_EQ(celda(1, 5), QStringLiteral("50"));
    pulsar("cmdInicio");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    pulsar("cmdAceptar");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    // The declaration just accepted is taken to be the one returned first by ultimaClave.
    const int32_t clave = ultimaClave();
    ASSERT_GT(clave, 0);

    // Read back: both, with their keys and what was typed.
    abrirGuardada(clave);
    ASSERT_EQ(nombresEnMemoria(), (QStringList{QStringLiteral("PRIMERO"), QStringLiteral("SEGUNDO")}));
    // The postal code typed as "08201" comes back as the number 8201.
    EXPECT_EQ(ColParticipes()[0]->CodPostal, 8201);
    EXPECT_EQ(ColParticipes()[0]->NombMun, QStringLiteral("SABADELL"));
    EXPECT_FLOAT_EQ(ColParticipes()[0]->PorcenPart, 50.0f);

    // The first changed, the second deleted, a third added.
    pulsar("cmdAnexo");
    ASSERT_EQ(paginaActual(), QStringLiteral("frmListaParticipes"));
    clicCelda(1, 2);
    pulsar("CmdVerParticipe");
    // The name change only takes effect after Aceptar on the participant page. After that, Volver
    // returns to the list.
    escribir("txtNombre", QStringLiteral("primero cambiado"));
    pulsar("cmdAceptar");
    pulsar("cmdVolver");
    ASSERT_EQ(paginaActual(), QStringLiteral("frmListaParticipes"));
    clicCelda(2, 2);
    // Deleting row 2 removes "segundo". CmdNuevo then opens a blank participant for the third one.
    pulsar("CmdEliminar");
    pulsar("CmdNuevo");
    rellenar(50000003, QStringLiteral("tercero"));
    pulsar("cmdVolver");
    pulsar("cmdInicio");
    mensajes_.limpiar();
    pulsar("cmdAceptar");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();

    abrirGuardada(clave);
    // The reload must show the changed first participant and the added third one, and nothing of
    // the deleted second one.
    EXPECT_EQ(nombresEnMemoria(), (QStringList{QStringLiteral("PRIMERO CAMBIADO"), QStringLiteral("TERCERO")}));
}
