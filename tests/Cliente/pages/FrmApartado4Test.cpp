// The section 4 page in both layouts, driven offscreen by object names in the
// program started on copies of the real databases.
#include "ProgramaPrueba.h"
#include "Captura.h"

#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "ModGeneralVentanas.h"
#include "RegistroPaginasDeclaracion.h"
#include "cApartado3.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <span>

namespace {

using Codigo = std::function<QString()>;
// Each use builds a lambda that reads the named member of gApartado4() when it is called, not when
// the case is written, so a case sees the model's value right after each click.
#define CODIGO(miembro) [] { return QString(gApartado4().miembro); }

// Object name of the older page. Pages are matched by name, and the captions test also compares a
// case's page with this constant by pointer, so cases must use the constant rather than an equal
// literal.
constexpr const char *DisenoAnterior = "frmApartado4";
constexpr const char *Diseno2015 = "frmApartado4_2015";

// Ticking a box stores its letter, clears the row's other box and moves the
// focus on; ticking it again stores a blank.
struct CasoCasilla {
    // The box under test: it is clicked once to tick it and once more to untick it, and it ends
    // each case unticked.
    const char *casilla;
    const char *otra;       // another box of the row, ticked first ("" none)
    // Read after each of the two clicks: it must give the letter after the first and a single
    // blank after the second.
    Codigo codigo;
    const char *letra;
    const char *foco;       // where the focus is after the click
};

// Every helper finds its widget by object name in the page MODGENERAL shows now, so each helper
// call depends on which page was shown last.
class FrmApartado4Test : public ProgramaPrueba {
protected:
    void SetUp() override
    {
        // The base setup runs first, then the main window is opened, so each test starts from the
        // program with no section page shown.
        ProgramaPrueba::SetUp();
        abrirVentanaPrincipal();
    }

public:
    // Cases run in order on one open page. Each case leaves its row with no box ticked, so ticking
    // the other box always turns it on, which the ASSERT checks. For example, ChkEO1 ticks ChkEO3,
    // then ChkEO1, which clears ChkEO3 and stores "O".
    void comprobarCasillas(std::span<const CasoCasilla> casos)
    {
        for (const CasoCasilla &c : casos) {
            // Names the box in every failure of this case.
            SCOPED_TRACE(c.casilla);
            // The first character tells an empty string apart, so "" means the row has no other
            // box, as with chkRenreg.
            if (*c.otra) {
                clic(c.otra);
                ASSERT_TRUE(casilla(c.otra)->isChecked());
            }
            // Lowered before the click, so the later EXPECT_TRUE proves that this click set the
            // flag.
            gApartado4().MODIFAPARTADO4 = false;
            clic(c.casilla);
            EXPECT_TRUE(casilla(c.casilla)->isChecked());
            if (*c.otra) {
                EXPECT_FALSE(casilla(c.otra)->isChecked());
            }
            EXPECT_EQ(c.codigo(), QString::fromLatin1(c.letra));
            EXPECT_TRUE(gApartado4().MODIFAPARTADO4);
            // The focus is checked only after the tick; after the untick it is not looked at.
            EXPECT_EQ(foco(), QString::fromLatin1(c.foco));

            // Lowered again, so unticking must also count as a change.
            gApartado4().MODIFAPARTADO4 = false;
            clic(c.casilla);
            EXPECT_FALSE(casilla(c.casilla)->isChecked());
            // An unticked row stores one blank, not an empty string.
            EXPECT_EQ(c.codigo(), QStringLiteral(" "));
            EXPECT_TRUE(gApartado4().MODIFAPARTADO4);
        }
    }

    // A label's whole text: one too wide for its room shows it in its tooltip.
    QString textoEtiqueta(const char *nombre) const
    {
        auto *l = control<QLabel>(nombre);
        // An empty tooltip means the label's own text is already whole.
        return l->toolTip().isEmpty() ? l->text() : l->toolTip();
    }

    // Gives the highest CSDE in TDeclaraciones of the store copy under the test folder, opened
    // read-only with SQLite. The result is 0 when the table is empty or the step yields no row.
    // The full-flow test uses it because saving through cmdAceptar hands no key back.
    int32_t ultimaClave() const
    {
        const auto ruta = carpeta_.ruta() / "DTavrin" / "Tablas" / "DTavrinMod.mdb";
        sqlite3 *db = nullptr;
        sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        // coalesce turns the NULL max of an empty table into 0, so the caller's ASSERT_GT fails on
        // 0 rather than on a NULL.
        sqlite3_prepare_v2(db, "SELECT coalesce(max(CSDE), 0) FROM TDeclaraciones", -1, &st, nullptr);
        int32_t clave = 0;
        if (sqlite3_step(st) == SQLITE_ROW)
            clave = sqlite3_column_int(st, 0);
        // The statement is finalized before the connection is closed; the connection is opened and
        // closed on each call.
        sqlite3_finalize(st);
        sqlite3_close(db);
        return clave;
    }

    // The page as the general-data page's section 4 button opens it.
    QWidget *abrir(const char *nombre, int32_t fechaVigor, const char *dni = "B12345674")
    {
        // A yyyymmdd integer. The tests show it decides which rows are shown: for example, in the
        // 2015 layout 20171231 hides chkLlevanza1 and 20180101 shows it.
        gDatosGenerales().FECHAVIGOR = fechaVigor;
        // The kind of id decides whether chkRenreg's row is shown: with "B12345674" it is shown,
        // with "12345678Z" it is hidden.
        gDatosGenerales().DNI = QString::fromLatin1(dni);
        gDatosGenerales().Apartado4 = QStringLiteral("X");
        // Where the page returns: the cancel test expects FrmDatGen after PicCan.
        gEstado().FormularioAnterior = QStringLiteral("FrmDatGen");
        MODGENERAL::MostrarPagina(QString::fromLatin1(nombre));
        QWidget *p = pagina();
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot return from a function that
        // yields a value; the null check on the next line keeps a missing page from being
        // dereferenced.
        EXPECT_NE(p, nullptr);
        EXPECT_EQ(p ? p->objectName() : QString(), QString::fromLatin1(nombre));
        // Drops any message raised while opening, so a test sees only the messages its own actions
        // cause.
        mensajes_.limpiar();
        return p;
    }

    // Null once every page is closed, as after cmdCancelar on the general page.
    QWidget *pagina() const { return MODGENERAL::PaginaActual(); }

    template <class T = QWidget>
    T *control(const char *nombre) const
    {
        QWidget *p = pagina();
        // findChild searches all descendants, not only direct children, so boxes inside row
        // containers are found. It yields null when there is no page or no match.
        T *c = p != nullptr ? p->findChild<T *>(QString::fromUtf8(nombre)) : nullptr;
        // A missing widget is recorded as a failure that names it.
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }

    CasillaFoco *casilla(const char *nombre) const { return control<CasillaFoco>(nombre); }

    // A click as the user makes it; a box the user cannot see is clicked
    // from the keyboard's point of view: it takes the focus, then toggles.
    void clic(const char *nombre)
    {
        // Clicking a hidden widget would reach no visible box, so a hidden box is given the focus
        // first and then toggled with click(), which emits the same signals as a real click.
        CasillaFoco *c = casilla(nombre);
        if (c->isVisible()) {
            QTest::mouseClick(c, Qt::LeftButton);
        } else {
            c->setFocus(Qt::OtherFocusReason);
            c->click();
        }
    }

    // click() does not move the focus. Tests that need the text box to lose its focus before the
    // command runs use QTest::mouseClick instead.
    void pulsar(const char *nombre) { control<QAbstractButton>(nombre)->click(); }

    QString foco() const
    {
        // Empty when no widget has the focus.
        QWidget *w = QApplication::focusWidget();
        return w != nullptr ? w->objectName() : QString();
    }

    // Types into a box as the user does (or pastes) and leaves it.
    void escribir(const char *caja, const QString &texto, bool pegado = false)
    {
        auto *c = control<CajaTexto>(caja);
        // The box takes the focus before typing, as a user reaches it with Tab.
        c->setFocus(Qt::TabFocusReason);
        // The whole old text is selected, so the typed text replaces it and Delete clears it.
        c->selectAll();
        // Pasting goes through setText with no key events, so text such as "g12345674" reaches the
        // box as it was written.
        if (pegado)
            c->setText(texto);
        else if (texto.isEmpty())
            QTest::keyClick(c, Qt::Key_Delete);
        else
            QTest::keyClicks(c, texto);
        // ChkEX1 is in both layouts. Moving the focus to it makes the text box lose the focus and
        // run its leave check.
        control<QWidget>("ChkEX1")->setFocus(Qt::TabFocusReason);
    }
};

} // namespace

TEST_F(FrmApartado4Test, OlderLayoutBoxesSetTheirCodesAndMoveTheFocusAlongTheRows)
{
    // Each row gives the box, the other box ticked first, the model field, the letter stored and
    // the focus after the tick. The focus goes along each row, from a row's last box to the next
    // row's first, and from ChkSONF2 to cmdInicio.
    const CasoCasilla casos[] = {
        {"ChkEO1", "ChkEO3", CODIGO(IRPFOBJET), "O", "ChkEO2"},
        {"ChkEO2", "ChkEO1", CODIGO(IRPFOBJET), "R", "ChkEO3"},
        {"ChkEO3", "ChkEO2", CODIGO(IRPFOBJET), "E", "ChkED1"},
        {"ChkED1", "ChkED2", CODIGO(IRPFDIRECT), "O", "ChkED2"},
        {"ChkED2", "ChkED1", CODIGO(IRPFDIRECT), "R", "ChkED3"},
        {"ChkED3", "ChkED1", CODIGO(IRPFDIRECT), "E", "ChkCaja1"},
        {"ChkCaja1", "ChkCaja3", CODIGO(IVACAJA), "O", "ChkCaja2"},
        {"ChkCaja2", "ChkCaja1", CODIGO(IVACAJA), "R", "ChkCaja3"},
        {"ChkCaja3", "ChkCaja2", CODIGO(IVACAJA), "E", "ChkAG1"},
        {"ChkAG1", "ChkAG2", CODIGO(IVAAGRIC), "A", "ChkAG2"},
        {"ChkAG2", "ChkAG1", CODIGO(IVAAGRIC), "R", "ChkAG3"},
        {"ChkAG3", "ChkAG1", CODIGO(IVAAGRIC), "E", "ChkSI1"},
        {"ChkSI1", "ChkSI3", CODIGO(IVASIMPLIF), "A", "ChkSI2"},
        {"ChkSI2", "ChkSI1", CODIGO(IVASIMPLIF), "R", "ChkSI3"},
        {"ChkSI3", "ChkSI1", CODIGO(IVASIMPLIF), "E", "ChkEX1"},
        {"ChkEX1", "ChkEX2", CODIGO(IVAEXPORT), "A", "ChkEX2"},
        {"ChkEX2", "ChkEX1", CODIGO(IVAEXPORT), "B", "ChkEXIntr1"},
        {"ChkEXIntr1", "ChkEXIntr2", CODIGO(IVAEXPORTINTRA), "A", "ChkEXIntr2"},
        {"ChkEXIntr2", "ChkEXIntr1", CODIGO(IVAEXPORTINTRA), "B", "ChkVI1"},
        {"ChkVI1", "ChkVI2", CODIGO(IVAAGENCIAS), "O", "ChkVI2"},
        {"ChkVI2", "ChkVI1", CODIGO(IVAAGENCIAS), "R", "ChkBI1"},
        {"ChkBI1", "ChkBI2", CODIGO(IVABIENES), "O", "ChkBI2"},
        {"ChkBI2", "ChkBI1", CODIGO(IVABIENES), "R", "ChkSO1"},
        {"ChkSO1", "ChkSO2", CODIGO(IVASOCIO), "S", "ChkSO2"},
        {"ChkSO2", "ChkSO1", CODIGO(IVASOCIO), "N", "ChkSONF1"},
        {"ChkSONF1", "ChkSONF2", CODIGO(SONF), "O", "ChkSONF2"},
        {"ChkSONF2", "ChkSONF1", CODIGO(SONF), "R", "cmdInicio"},
    };
    // At 20130601 the ChkEO row is still shown: the hidden-rows test shows it at 20131231 and
    // hides it from 20140101.
    ASSERT_NE(abrir(DisenoAnterior, 20130601), nullptr);
    // The first box in the tab order is ChkEX1, not ChkEO1, the first row in the table.
    EXPECT_EQ(foco(), "ChkEX1") << "the page opens on the first box of its tab order";
    comprobarCasillas(casos);
}

TEST_F(FrmApartado4Test, OlderLayoutRequestsAreStoredAndReadBackByTheDataServer)
{
    // A change of 2013: its date of effect opens the older layout.
    cDatosGenerales &g = gDatosGenerales();
    // Causa1 "M" and a change date make this a change of 2013; the date of effect is the same
    // 20130615.
    g.Causa1 = QStringLiteral("M");
    g.setFechaModificacion(20130615);
    ASSERT_NE(abrir(DisenoAnterior, 20130615, "12345678Z"), nullptr);
    // One box of every row, each as the user ticks it.
    const char *const marcadas[] = {"ChkEO3", "ChkED2",    "ChkAG1", "ChkSI3", "ChkEX2", "ChkEXIntr1",
                                    "ChkVI2", "ChkBI1",    "ChkSO1", "ChkSONF1"};
    // No ChkCaja box is in the list, so IVACAJA is read back as a single blank.
    for (const char *c : marcadas)
        clic(c);
    // ChkSO1 was ticked in the loop above. Without it the entity boxes would be locked, as ChkSO2
    // locks them in the stored-codes test.
    escribir("TxtNIF", QStringLiteral("E12345674"));
    escribir("txtNombre", QStringLiteral("HERMANOS GARCIA CB"));
    // Inicio runs the section checks and returns to FrmDatGen. No message must appear, and the
    // section must be marked full.
    pulsar("cmdInicio");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    ASSERT_EQ(pagina()->objectName(), "FrmDatGen");
    ASSERT_TRUE(gApartado4().Lleno);
    // Reset to 0, so the key checked next comes from this save. It is kept to read the declaration
    // back.
    gDeclaraciones().csde = 0;
    const int32_t clave = gDeclaraciones().GuardarDeclaracion();
    ASSERT_GT(clave, 0);
    // Cancelar on the general page closes it, leaving no page.
    pulsar("cmdCancelar");
    ASSERT_EQ(pagina(), nullptr);

    // Opened again from the store, as the declaration list opens it.
    ReiniciarModelo();
    // Mode "C", the saved key and FrmDecLista as the page before make FrmDatGen load the
    // declaration as the declaration list opens it.
    gDeclaraciones().Modo = QStringLiteral("C");
    gDeclaraciones().csde = clave;
    gEstado().FormularioAnterior = QStringLiteral("FrmDecLista");
    MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
    ASSERT_EQ(pagina()->objectName(), "FrmDatGen");
    const cApartado4 &a = gApartado4();
    // Each letter is the one the ticked box stores in the older table: ChkEO3 gives "E", ChkED2
    // gives "R", ChkAG1 gives "A", ChkEX2 gives "B" and ChkSO1 gives "S".
    EXPECT_EQ(a.IRPFOBJET, "E");
    EXPECT_EQ(a.IRPFDIRECT, "R");
    EXPECT_EQ(a.IVACAJA, " ");
    EXPECT_EQ(a.IVAAGRIC, "A");
    EXPECT_EQ(a.IVASIMPLIF, "E");
    EXPECT_EQ(a.IVAEXPORT, "B");
    EXPECT_EQ(a.IVAEXPORTINTRA, "A");
    EXPECT_EQ(a.IVAAGENCIAS, "R");
    EXPECT_EQ(a.IVABIENES, "O");
    EXPECT_EQ(a.IVASOCIO, "S");
    EXPECT_EQ(a.NIF, "E12345674");
    // The name is stored padded, as the 40-wide text in the stored-codes test shows, so it is
    // trimmed before it is compared.
    EXPECT_EQ(a.NOMBRE.trimmed(), "HERMANOS GARCIA CB");
    EXPECT_EQ(a.SONF, "O");
    EXPECT_TRUE(a.Lleno);
    EXPECT_EQ(gDatosGenerales().FECHAVIGOR, 20130615);

    // The next section is shown in the layout of its date, with its boxes.
    MODGENERAL::MostrarPaginaSiguiente(2);
    // The stored date 20130615 brings back the older layout rather than the 2015 one.
    ASSERT_EQ(pagina()->objectName(), DisenoAnterior);
    for (const char *c : marcadas)
        EXPECT_TRUE(casilla(c)->isChecked()) << c;
    EXPECT_EQ(control<CajaTexto>("TxtNIF")->text(), "E12345674");
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text().trimmed(), "HERMANOS GARCIA CB");
}

TEST_F(FrmApartado4Test, Layout2015BoxesSetTheirCodesAndMoveTheFocusByItsTable)
{
    // The 2015 page takes its focus targets from its own table, not from the order of the rows.
    // ChkCaja3, chkLlevanza3 and chkExpfac2 all send the focus to ChkAG1, ChkSI3 sends it back to
    // ChkEX1, ChkEXIntr2 keeps it, and chkRenreg has no other box.
    const CasoCasilla casos[] = {
        {"ChkEX1", "ChkEX2", CODIGO(IVAEXPORT), "A", "ChkEX2"},
        {"ChkEX2", "ChkEX1", CODIGO(IVAEXPORT), "B", "ChkEXIntr1"},
        {"ChkEXIntr1", "ChkEXIntr2", CODIGO(IVAEXPORTINTRA), "A", "ChkEXIntr2"},
        {"ChkEXIntr2", "ChkEXIntr1", CODIGO(IVAEXPORTINTRA), "B", "ChkEXIntr2"},
        {"ChkED1", "ChkED2", CODIGO(IRPFDIRECT), "O", "ChkED2"},
        {"ChkED2", "ChkED1", CODIGO(IRPFDIRECT), "R", "ChkED3"},
        {"ChkED3", "ChkED1", CODIGO(IRPFDIRECT), "E", "ChkCaja1"},
        {"ChkCaja1", "ChkCaja3", CODIGO(IVACAJA), "O", "ChkCaja2"},
        {"ChkCaja2", "ChkCaja1", CODIGO(IVACAJA), "R", "ChkCaja3"},
        {"ChkCaja3", "ChkCaja2", CODIGO(IVACAJA), "E", "ChkAG1"},
        {"ChkCuoAdu1", "ChkCuoAdu2", CODIGO(IVACUOADU), "O", "ChkCuoAdu2"},
        {"ChkCuoAdu2", "ChkCuoAdu1", CODIGO(IVACUOADU), "R", "ChkCuoAdu3"},
        {"ChkCuoAdu3", "ChkCuoAdu1", CODIGO(IVACUOADU), "E", "chkLlevanza1"},
        {"chkLlevanza1", "chkLlevanza2", CODIGO(Llevanza), "O", "chkLlevanza2"},
        {"chkLlevanza2", "chkLlevanza1", CODIGO(Llevanza), "R", "chkLlevanza3"},
        {"chkLlevanza3", "chkLlevanza1", CODIGO(Llevanza), "E", "ChkAG1"},
        {"chkExpfac1", "chkExpfac2", CODIGO(Expfac), "O", "chkExpfac2"},
        {"chkExpfac2", "chkExpfac1", CODIGO(Expfac), "R", "ChkAG1"},
        {"ChkAG1", "ChkAG3", CODIGO(IVAAGRIC), "A", "ChkAG2"},
        {"ChkAG2", "ChkAG1", CODIGO(IVAAGRIC), "R", "ChkAG3"},
        {"ChkAG3", "ChkAG2", CODIGO(IVAAGRIC), "E", "ChkSI1"},
        {"ChkSI1", "ChkSI2", CODIGO(IVASIMPLIF), "A", "ChkSI2"},
        {"ChkSI2", "ChkSI1", CODIGO(IVASIMPLIF), "R", "ChkSI3"},
        {"ChkSI3", "ChkSI1", CODIGO(IVASIMPLIF), "E", "ChkEX1"},
        {"ChkBI1", "ChkBI2", CODIGO(IVABIENES), "O", "ChkBI2"},
        {"ChkBI2", "ChkBI1", CODIGO(IVABIENES), "R", "ChkSO1"},
        {"ChkSO1", "ChkSO2", CODIGO(IVASOCIO), "S", "ChkSO2"},
        {"ChkSO2", "ChkSO1", CODIGO(IVASOCIO), "N", "ChkSONF1"},
        {"ChkSONF1", "ChkSONF2", CODIGO(SONF), "O", "ChkSONF2"},
        {"ChkSONF2", "ChkSONF1", CODIGO(SONF), "R", "chkRenreg"},
        {"chkRenreg", "", CODIGO(Renreg), "R", "cmdInicio"},
    };
    // At 20180101 the registers-keeping, invoice and waiver rows are shown. The customs row is
    // hidden, so its boxes are ticked through clic's keyboard path.
    ASSERT_NE(abrir(Diseno2015, 20180101), nullptr);
    EXPECT_EQ(foco(), "ChkEX1");
    comprobarCasillas(casos);
}

TEST_F(FrmApartado4Test, Layout2015FocusSkipsHiddenRowsAfterAClick)
{
    // Before 2018 the registers-keeping and waiver rows are hidden.
    ASSERT_NE(abrir(Diseno2015, 20171231), nullptr);
    // At 20180101 this box sent the focus to chkLlevanza1. With that row hidden, the focus goes on
    // to ChkAG1.
    clic("ChkCuoAdu3");
    EXPECT_EQ(foco(), "ChkAG1");
    // Likewise, with chkRenreg hidden the focus skips to cmdInicio.
    clic("ChkSONF2");
    EXPECT_EQ(foco(), "cmdInicio");
}

TEST_F(FrmApartado4Test, StoredCodesShowTheirBoxesAndTheEntityFollowsThePartnerRow)
{
    gApartado4().IRPFDIRECT = QStringLiteral("r");   // lower case counts as its letter
    gApartado4().IVAAGRIC = QStringLiteral("X");     // no letter of the row
    gApartado4().IVASOCIO = QStringLiteral("S");
    gApartado4().NIF = QStringLiteral("G12345674");
    gApartado4().NOMBRE = QStringLiteral("COMUNIDAD DE BIENES");
    // The codes are set before opening, so the boxes are ticked from the model and not by clicks.
    ASSERT_NE(abrir(Diseno2015, 20200101), nullptr);
    EXPECT_TRUE(casilla("ChkED2")->isChecked());
    for (const char *n : {"ChkAG1", "ChkAG2", "ChkAG3"})
        EXPECT_FALSE(casilla(n)->isChecked()) << n;
    EXPECT_EQ(control<CajaTexto>("TxtNIF")->text(), "G12345674");
    // The box shows the name padded with blanks to 40 characters.
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), QStringLiteral("COMUNIDAD DE BIENES").leftJustified(40));
    // A partner code of "S" leaves the entity's tax id box editable.
    EXPECT_FALSE(control<CajaTexto>("TxtNIF")->isReadOnly());
    EXPECT_FALSE(gApartado4().MODIFAPARTADO4) << "opening is no change";

    clic("ChkAG2");
    EXPECT_EQ(gApartado4().IVAAGRIC, "R");

    // Ticking "N" empties the entity's tax id and name, in the model and in the boxes, and locks
    // both boxes.
    clic("ChkSO2");
    EXPECT_EQ(gApartado4().IVASOCIO, "N");
    EXPECT_EQ(gApartado4().NIF.trimmed(), "");
    EXPECT_EQ(gApartado4().NOMBRE.trimmed(), "");
    EXPECT_EQ(control<CajaTexto>("TxtNIF")->text(), "");
    EXPECT_TRUE(control<CajaTexto>("TxtNIF")->isReadOnly());
    EXPECT_TRUE(control<CajaTexto>("txtNombre")->isReadOnly());
    // A locked box sends the focus on to Cancelar.
    QTest::mouseClick(control("txtNombre"), Qt::LeftButton);
    EXPECT_EQ(foco(), "cmdCancelar");
}

TEST_F(FrmApartado4Test, HiddenRowsFollowTheDateOfEffectAndTheKindOfTaxId)
{
    // Each case opens one page with a date and a tax id and checks whether one row is shown.
    struct Caso {
        const char *pagina;
        int32_t fecha;
        const char *dni;
        const char *casilla;
        Codigo codigo;
        bool visible;
    };
    // The older ChkEO row is shown up to 20131231. In the 2015 layout the customs row is hidden at
    // 20180101, and the three newer rows appear from 20180101. The waiver row is shown for "B…"
    // and "J…" ids and hidden for "12345678Z", "X1234567L" and an empty id.
    const Caso casos[] = {
        {DisenoAnterior, 20131231, "B12345674", "ChkEO1", CODIGO(IRPFOBJET), true},
        {DisenoAnterior, 20140101, "B12345674", "ChkEO1", CODIGO(IRPFOBJET), false},
        {Diseno2015, 20180101, "B12345674", "ChkCuoAdu1", CODIGO(IVACUOADU), false},
        {Diseno2015, 20171231, "B12345674", "chkLlevanza1", CODIGO(Llevanza), false},
        {Diseno2015, 20171231, "B12345674", "chkExpfac1", CODIGO(Expfac), false},
        {Diseno2015, 20171231, "B12345674", "chkRenreg", CODIGO(Renreg), false},
        {Diseno2015, 20180101, "B12345674", "chkLlevanza1", CODIGO(Llevanza), true},
        {Diseno2015, 20180101, "B12345674", "chkExpfac1", CODIGO(Expfac), true},
        {Diseno2015, 20180101, "B12345674", "chkRenreg", CODIGO(Renreg), true},
        {Diseno2015, 20180101, "J12345674", "chkRenreg", CODIGO(Renreg), true},
        {Diseno2015, 20180101, "12345678Z", "chkRenreg", CODIGO(Renreg), false},
        {Diseno2015, 20180101, "X1234567L", "chkRenreg", CODIGO(Renreg), false},
        {Diseno2015, 20180101, "", "chkRenreg", CODIGO(Renreg), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pagina) + " " + std::to_string(c.fecha) + " " + c.dni + " " + c.casilla);
        // Each case starts from an empty model, so its codes come only from the lines below.
        ReiniciarModelo();
        cApartado4 &a = gApartado4();
        // Every row starts with a code, so emptying can be seen when a row is hidden.
        a.IRPFOBJET = QStringLiteral("O");
        a.IVACUOADU = QStringLiteral("O");
        a.Llevanza = QStringLiteral("O");
        a.Expfac = QStringLiteral("O");
        a.Renreg = QStringLiteral("R");
        ASSERT_NE(abrir(c.pagina, c.fecha, c.dni), nullptr);
        EXPECT_EQ(casilla(c.casilla)->isVisible(), c.visible);
        // The row's container is checked as well, so the whole row is hidden, not just the box.
        EXPECT_EQ(casilla(c.casilla)->parentWidget()->isVisible(), c.visible);
        // The code is empty exactly when the row is hidden, except for ChkCuoAdu1. For example,
        // EO1 hidden at 20140101 leaves IRPFOBJET blank, while CuoAdu1 hidden at 20180101 keeps
        // "O", so both sides are false.
        EXPECT_EQ(c.codigo().trimmed().isEmpty(), !c.visible && QLatin1String(c.casilla) != "ChkCuoAdu1")
            << "a row hidden by the declaration is emptied; the customs row keeps its code";
        // Emptying hidden rows on opening does not count as a change.
        EXPECT_FALSE(gApartado4().MODIFAPARTADO4);
        // The page is closed so the next case can open one afresh.
        pulsar("cmdCancelar");
    }
}

TEST_F(FrmApartado4Test, FocusMarkersAndCaptionsInBothLanguages)
{
    struct Caso {
        // 0 gives the Spanish captions and 10000 those of the other language, as the expected
        // texts show.
        int desplazamiento;
        const char *pagina;
        const char *etiqueta;
        const char *textoEtiqueta;
        const char *casilla;
        const char *reposo;
        const char *marcador;
    };
    const Caso casos[] = {
        {0, DisenoAnterior, "Label2", "- Estimación Objetiva por Signos, Índices o Módulos del I.R.P.F.", "ChkEO1",
         "(57)", " ==>"},
        {0, DisenoAnterior, "Label8", "- Opción al Régimen Especial de las Agencias de Viajes: Determinación Global de B. I.",
         "ChkVI2", "RENUNCIA  (78)", "   ==> RENUNCIA"},
        {0, Diseno2015, "lblRenreg", "Renuncia al régimen de consolidación fiscal", "ChkEX1", " ALTA  (75)",
         "                 ==> ALTA"},
        {0, Diseno2015, "Label10", "- ¿Es Socio, Comunero o Participe de una Entidad en Régimen de Atribución de Rentas?",
         "ChkSO1", "SI  (83)", "   ==> SI"},
        {10000, Diseno2015, "lblRenreg", "Kontsolidazioko araubideari uko egitea", "ChkEX1",
         "    ERRG. SARRERA  (75)", "> ERRG. SARRERA"},
        {10000, Diseno2015, "Label11", "Entitatearen IFZ", "ChkSO1", "       BAI", "==> BAI"},
        {10000, Diseno2015, "Label12", "Entitatearen izena", "ChkSO2", "             EZ", "      ==> EZ"},
        {10000, DisenoAnterior, "Label19", "Erregistroak", "ChkBI1", "           AUKERA  (80)", "    ==> AUKERA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pagina) + " " + c.casilla + " " + std::to_string(c.desplazamiento));
        ReiniciarModelo();
        FijarDesplazamientoIdioma(c.desplazamiento);
        // The date picks a year when the checked rows are shown in that layout.
        ASSERT_NE(abrir(c.pagina, c.pagina == DisenoAnterior ? 20130101 : 20200101), nullptr);
        EXPECT_EQ(textoEtiqueta(c.etiqueta), QString::fromUtf8(c.textoEtiqueta));
        // "ALTA" is expected unchanged under both settings.
        EXPECT_EQ(control<QLabel>("Label20")->text(), "ALTA");
        CasillaFoco *caja = casilla(c.casilla);
        // ChkEX1 holds the focus when the page opens, so the focus is moved away first to read the
        // box at rest.
        if (foco() == QLatin1String(c.casilla))
            control("cmdInicio")->setFocus(Qt::TabFocusReason);
        // At rest a box shows its caption and number, with the focused marker on entry and the
        // caption again on leaving.
        EXPECT_EQ(caja->text(), QString::fromUtf8(c.reposo));
        caja->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(caja->text(), QString::fromUtf8(c.marcador));
        control("cmdInicio")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(caja->text(), QString::fromUtf8(c.reposo));
        // Saves a picture of the page named after the layout and the setting, such as
        // "frmApartado4_10000".
        GuardarCaptura(pagina(), QStringLiteral("%1_%2").arg(QLatin1String(c.pagina)).arg(c.desplazamiento));
        pulsar("cmdCancelar");
    }
}

TEST_F(FrmApartado4Test, MarkerMovesWithTheFocusAndEnterActsAsTab)
{
    ASSERT_NE(abrir(Diseno2015, 20200101), nullptr);
    // The waiver's number follows its word without a blank until it has held the focus.
    EXPECT_EQ(casilla("chkRenreg")->text(), "RENUNCIA(287)");
    casilla("chkRenreg")->setFocus(Qt::TabFocusReason);
    // On the focus the caption becomes the arrow marker.
    EXPECT_EQ(casilla("chkRenreg")->text(), "   ==> RENUNCIA");
    casilla("ChkED1")->setFocus(Qt::TabFocusReason);
    // After losing the focus, the caption comes back with a blank before its number.
    EXPECT_EQ(casilla("chkRenreg")->text(), "RENUNCIA (287)");
    EXPECT_EQ(casilla("ChkED1")->text(), " ==>");
    casilla("ChkAG2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(casilla("ChkED1")->text(), "(60)");
    EXPECT_EQ(casilla("ChkAG2")->text(), " ==>");

    // Enter on the simplified regime's last box goes on along the tab order.
    casilla("ChkSI3")->setFocus(Qt::TabFocusReason);
    // A click on ChkSI3 sends the focus to ChkEX1 by the page's table, but Enter follows the tab
    // order to ChkBI1.
    QTest::keyClick(casilla("ChkSI3"), Qt::Key_Return);
    // Pending events are handled, so the focus move is complete before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(foco(), "ChkBI1");
    EXPECT_EQ(casilla("ChkSI3")->text(), "(71)");
    EXPECT_EQ(casilla("ChkBI1")->text(), "       ==> OPCIÓN");
    EXPECT_FALSE(casilla("ChkSI3")->isChecked()) << "Enter ticks nothing";
}

// A refused tax id left by a mouse click on a command: the box says why as
// the focus leaves it, once; the command does not say it again, and the
// page is not left forward.
TEST_F(FrmApartado4Test, RefusedTaxIdLeftByAClickOnACommandIsToldOnce)
{
    // Four runs: each layout with each of the two commands that leave forward.
    for (const char *diseno : {DisenoAnterior, Diseno2015}) {
        for (const char *boton : {"cmdSiguiente", "cmdInicio"}) {
            SCOPED_TRACE(std::string(diseno) + " " + boton);
            ReiniciarModelo();
            // The partner code "S" makes the tax id box editable.
            gApartado4().IVASOCIO = QStringLiteral("S");
            // With section 5 marked, cmdSiguiente is enabled, as the commands test shows.
            gDatosGenerales().Apartado5 = QStringLiteral("X");
            ASSERT_NE(abrir(diseno, 20200101), nullptr);
            auto *caja = control<CajaTexto>("TxtNIF");
            caja->setFocus(Qt::TabFocusReason);
            // The keys are typed without leaving the box, so the focus is still in the box when
            // the command is clicked.
            QTest::keyClicks(caja, QStringLiteral("G1234567"));
            ASSERT_EQ(foco(), "TxtNIF");
            // A mouse click moves the focus out of the box, so its leave check runs before the
            // command. That check shows the only message, 69.
            QTest::mouseClick(control(boton), Qt::LeftButton);
            EXPECT_EQ(mensajes_.numeros(), std::vector<int>{69});
            EXPECT_EQ(pagina()->objectName(), QString::fromLatin1(diseno));
            // The refused box takes the focus back and the page stays.
            EXPECT_EQ(foco(), "TxtNIF");
            mensajes_.limpiar();
            pulsar("cmdCancelar");
        }
    }
}

TEST_F(FrmApartado4Test, EntityTaxIdIsCheckedOnLeavingItsBox)
{
    struct Caso {
        const char *texto;
        bool pegado;
        int mensaje;          // 0: accepted
        const char *guardado; // the model's tax id afterwards, trimmed
    };
    // Each refused id gives one message number with title 68. Only the accepted paste leaves a tax
    // id in the model.
    const Caso casos[] = {
        {"G1234567", false, 69, ""},
        {"B12345674", false, 71, ""},
        {"G12345670", false, 70, ""},
        // A tax id pasted in lower case, or with blanks round it, is the id
        // itself: it is checked and kept upper-cased and trimmed.
        {"g12345674", true, 0, "G12345674"},
        {" J1234567", true, 69, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        ReiniciarModelo();
        gApartado4().IVASOCIO = QStringLiteral("S");
        ASSERT_NE(abrir(Diseno2015, 20200101), nullptr);
        // For pasted text, the box's leave check is what upper-cases and trims the id.
        escribir("TxtNIF", QString::fromLatin1(c.texto), c.pegado);
        if (c.mensaje == 0) {
            EXPECT_TRUE(mensajes_.mensajes.empty());
            // The box shows the id upper-cased and trimmed, as it was stored.
            EXPECT_EQ(control<CajaTexto>("TxtNIF")->text(), QString::fromLatin1(c.guardado));
            EXPECT_TRUE(gApartado4().MODIFAPARTADO4);
        } else {
            ASSERT_EQ(mensajes_.mensajes.size(), 1u);
            EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, c.mensaje);
            EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 68);
            EXPECT_EQ(foco(), "TxtNIF") << "the focus goes back to the box";
            // A refused id is not a change, and the model's tax id stays empty.
            EXPECT_FALSE(gApartado4().MODIFAPARTADO4);
            // The page cannot be left forward while the box holds a refused id.
            gDatosGenerales().Apartado5 = QStringLiteral("X");
            mensajes_.limpiar();
            pulsar("cmdAnterior");
            EXPECT_NE(pagina(), nullptr);
        }
        EXPECT_EQ(gApartado4().NIF.trimmed(), QString::fromLatin1(c.guardado));
        mensajes_.limpiar();
        // Clearing the box with Delete and leaving it must raise no message.
        escribir("TxtNIF", QString());
        EXPECT_TRUE(mensajes_.mensajes.empty()) << "an empty id is not checked";
        pulsar("cmdCancelar");
    }
}

TEST_F(FrmApartado4Test, LeavingRunsTheSectionChecksWithTheirMessages)
{
    struct Caso {
        const char *pagina;
        int32_t fecha;
        std::function<void(FrmApartado4Test &)> preparar;
        const char *boton;
        std::vector<int> mensajes;
        const char *titulo;       // of the last message
        const char *foco;         // focus requested ("" none)
    };
    // Each case prepares the page, presses one command and expects the listed message numbers. An
    // empty expected focus means no focus request was recorded.
    const Caso casos[] = {
        {Diseno2015, 20200101, [](FrmApartado4Test &) {}, "cmdAnterior", {76}, "Fallo en la validación", ""},
        {DisenoAnterior, 20130101, [](FrmApartado4Test &t) { t.clic("ChkCaja1"); }, "cmdInicio", {871},
         "Ap4- Fallo en la validación", ""},
        {Diseno2015, 20200101, [](FrmApartado4Test &t) { t.clic("ChkEX1"); t.clic("chkLlevanza2"); }, "cmdSiguiente",
         {885}, "Ap4- Fallo en la validación", ""},
        {DisenoAnterior, 20130101,
         [](FrmApartado4Test &t) { t.clic("ChkEX1"); t.clic("ChkSO1"); }, "cmdSiguiente", {80},
         "Fallo en la validación", "txtNombre"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pagina) + " " + c.boton);
        ReiniciarModelo();
        // Section 5 is marked so that cmdSiguiente is enabled in every case.
        gDatosGenerales().Apartado5 = QStringLiteral("X");
        ASSERT_NE(abrir(c.pagina, c.fecha), nullptr);
        c.preparar(*this);
        // Messages raised by the preparing clicks are dropped, so only the command's checks are
        // counted.
        mensajes_.limpiar();
        pulsar(c.boton);
        EXPECT_EQ(mensajes_.numeros(), c.mensajes);
        ASSERT_FALSE(mensajes_.mensajes.empty());
        EXPECT_EQ(mensajes_.mensajes.back().titulo, QString::fromUtf8(c.titulo));
        // value(0) gives an empty string when no focus was requested, which matches "".
        EXPECT_EQ(mensajes_.focos.value(0), QString::fromLatin1(c.foco));
        EXPECT_EQ(pagina()->objectName(), QString::fromLatin1(c.pagina)) << "the page stays";
        // A refused leave leaves the section not full.
        EXPECT_FALSE(gApartado4().Lleno);
        pulsar("cmdCancelar");
    }
}

TEST_F(FrmApartado4Test, CommandsLeaveOrCancelAsTheSectionWasChanged)
{
    // A changed page left forward is filled, kept and marks the declaration.
    gDatosGenerales().Apartado5 = QStringLiteral("X");
    ASSERT_NE(abrir(Diseno2015, 20200101), nullptr);
    // Both forward commands are enabled because section 5 is marked; with the mark cleared below,
    // they are disabled.
    EXPECT_TRUE(control("cmdSiguiente")->isEnabled());
    EXPECT_TRUE(control("PicSiguiente")->isEnabled());
    clic("ChkED1");
    pulsar("cmdSiguiente");
    EXPECT_TRUE(mensajes_.mensajes.empty());
    // Leaving forward from the 2015 page opens the 2015 section 5 page and records this page as
    // the one before it.
    EXPECT_EQ(pagina()->objectName(), "frmApartado5_2015");
    EXPECT_EQ(gEstado().FormularioAnterior, Diseno2015);
    EXPECT_TRUE(gApartado4().Lleno);
    // The change flag is lowered once the section has been filled and kept.
    EXPECT_FALSE(gApartado4().MODIFAPARTADO4);
    EXPECT_TRUE(gEstado().DeclaracionModificada);

    // Changes cancelled go back to that snapshot; the page returns to the
    // general data (no earlier section marked).
    gDatosGenerales().Apartado5.clear();
    ASSERT_NE(abrir(DisenoAnterior, 20130101), nullptr);
    EXPECT_FALSE(control("cmdSiguiente")->isEnabled());
    EXPECT_FALSE(control("PicSiguiente")->isEnabled());
    // Before this click, IRPFDIRECT is "O" from ChkED1 and IVASOCIO is blank. ChkED2 makes it "R",
    // and PicCan puts back both "O" and the blank.
    clic("ChkED2");
    clic("ChkSO1");
    EXPECT_EQ(gApartado4().IRPFDIRECT, "R");
    pulsar("PicCan");
    EXPECT_EQ(pagina()->objectName(), "FrmDatGen");
    EXPECT_EQ(gEstado().FormularioAnterior, DisenoAnterior);
    EXPECT_EQ(gApartado4().IRPFDIRECT, "O");
    EXPECT_EQ(gApartado4().IVASOCIO, " ");
    EXPECT_TRUE(gApartado4().Lleno);

    // Unchanged, Inicio runs only the entry check and records nothing.
    gEstado().DeclaracionModificada = false;
    gApartado4().Lleno = false;
    ASSERT_NE(abrir(Diseno2015, 20200101), nullptr);
    pulsar("cmdInicio");
    EXPECT_EQ(pagina()->objectName(), "FrmDatGen");
    EXPECT_FALSE(gApartado4().Lleno);
    EXPECT_FALSE(gEstado().DeclaracionModificada);
}

TEST_F(FrmApartado4Test, RequestsSavedFromTheGeneralDataPageAreReadBack)
{
    // A start of activity with section 4, as the user fills it.
    gEstado().FormularioAnterior = QStringLiteral("MDITavrin");
    // A new declaration from the main window shows the general data page.
    ventana_->NuevaDeclaracion(false);
    ASSERT_EQ(pagina()->objectName(), "FrmDatGen");
    // The general page has no ChkEX1, so this helper drops the focus with clearFocus to run each
    // box's leave check.
    auto escribirDatGen = [this](const char *caja, const QString &texto) {
        auto *c = control<CajaTexto>(caja);
        c->setFocus(Qt::TabFocusReason);
        c->selectAll();
        QTest::keyClicks(c, texto);
        c->clearFocus();
    };
    pulsar("chkDeclaracionInicio");
    pulsar("chkPorDefinitivo");
    escribirDatGen("txtDNI", QStringLiteral("B12345674"));
    escribirDatGen("txtNombre", QStringLiteral("GARCIA LOPEZ, ANA"));
    // Dates are typed as ddmmyyyy digits into the masked boxes.
    escribirDatGen("mskFechaDeclaracion", QStringLiteral("01022024"));
    escribirDatGen("mskFechaInscrip", QStringLiteral("15012024"));
    pulsar("chkElMismo");
    pulsar("chkApartado4");
    // Every section 5 answer is set to "N" through its member pointer, then two are set to "S" and
    // the section marked full, so section 5 counts as done without its page.
    for (auto respuesta : DatosApartado5::Respuestas)
        gApartado5().*respuesta = QStringLiteral("N");
    gApartado5().IVA = QStringLiteral("S");
    gApartado5().GENERAL = QStringLiteral("S");
    gApartado5().APARTADO5LLENO = true;
    // A start date of 20240115, stored as yyyymmdd, comes before section 4 is opened; the page
    // then opened is the 2015 layout.
    gApartado3().setFechaInicio(20240115);
    ASSERT_TRUE(mensajes_.mensajes.empty());

    pulsar("cmdApartado4");
    ASSERT_EQ(pagina()->objectName(), Diseno2015);
    clic("ChkCaja1");
    clic("chkLlevanza3");
    clic("chkRenreg");
    clic("ChkSO1");
    escribir("TxtNIF", QStringLiteral("E12345674"));
    escribir("txtNombre", QStringLiteral("HERMANOS GARCIA CB"));
    pulsar("cmdInicio");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    ASSERT_EQ(pagina()->objectName(), "FrmDatGen");

    // Section 5 answers the cash-basis question as section 4 asks.
    gApartado5().IVACAJA = QStringLiteral("S");
    // Aceptar saves the declaration and closes the page without a message.
    pulsar("cmdAceptar");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    ASSERT_EQ(pagina(), nullptr);

    // Read back from the store through the data server.
    ReiniciarModelo();
    // After the reset the cash-basis code is blank, so the "O" read below comes from the store.
    EXPECT_EQ(gApartado4().IVACAJA, " ");
    gDeclaraciones().Modo = QStringLiteral("C");
    // ultimaClave supplies the key, because this save gave none back.
    gDeclaraciones().csde = ultimaClave();
    ASSERT_GT(gDeclaraciones().csde, 0);
    gEstado().FormularioAnterior = QStringLiteral("FrmDecLista");
    MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
    const cApartado4 &a = gApartado4();
    EXPECT_EQ(a.IVACAJA, "O");
    // chkLlevanza3 stores "E", which is trimmed before it is compared.
    EXPECT_EQ(a.Llevanza.trimmed(), "E");
    EXPECT_EQ(a.Renreg, "R");
    EXPECT_EQ(a.IVASOCIO, "S");
    EXPECT_EQ(a.NIF, "E12345674");
    EXPECT_EQ(a.NOMBRE.trimmed(), "HERMANOS GARCIA CB");
    EXPECT_TRUE(a.Lleno);

    // Reopening section 4 from the loaded declaration ticks the saved boxes again.
    pulsar("cmdApartado4");
    ASSERT_EQ(pagina()->objectName(), Diseno2015);
    EXPECT_TRUE(casilla("ChkCaja1")->isChecked());
    EXPECT_TRUE(casilla("chkLlevanza3")->isChecked());
    EXPECT_TRUE(casilla("chkRenreg")->isChecked());
    EXPECT_TRUE(casilla("ChkSO1")->isChecked());
    EXPECT_EQ(control<CajaTexto>("TxtNIF")->text(), "E12345674");
}
