// The section 2 page driven as a user drives it: the real program on copies
// of both databases, the real data server, the page found by its window name
// and its controls by their names.
#include "PaginaPrueba.h"
#include "CajaNum.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "EstadoPrograma.h"
#include "FrmApartado2.h"
#include "GrabadorMensajes.h"
#include "ListaSeleccion.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "Navegacion.h"
#include "ProcedimientosPagina.h"
#include "RegistroPaginasDeclaracion.h"
#include "cApartado2.h"
#include "cApartado5.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <functional>


namespace {

// Block suffixes appended to a control's base name to reach the same control in each of the four
// address blocks: fiscal address, registered office, place of activity and notifications. For
// example, "cmdLstMun" + "Fis" gives "cmdLstMunFis".
const char *const Sufijos[] = {"Fis", "Soc", "Act", "Not"};

// Every helper works on whatever page MODGENERAL reports as current, so after any button that
// navigates, the helpers follow the new page rather than a pointer held from before.
class FrmApartado2Test : public PaginaPrueba {
protected:
    // Null when the current page is another page or no page at all. Callers reach it only after
    // checking the page name or opening the page with abrirSobreModelo, which asserts it is not
    // null.
    FrmApartado2 *pagina() const { return qobject_cast<FrmApartado2 *>(MODGENERAL::PaginaActual()); }

    // Reads what the box shows, not what the model holds; the tests compare both where they can
    // differ, as with leading zeros.
    QString texto(const char *caja) const { return control<QLineEdit>(caja)->text(); }

    // Types into a box as the user does and leaves it.
    void escribir(const char *caja, const QString &valor)
    {
        // The box is looked up by object name on the current page, so it must be called while this
        // page is shown.
        auto *c = control<QLineEdit>(caja);
        // Tab focus makes the box see a keyboard entry, the same path a user takes with the Tab
        // key.
        c->setFocus(Qt::TabFocusReason);
        // Selecting all first makes the typed keys replace the old content instead of inserting
        // into it.
        c->selectAll();
        // Typing an empty string sends no key, so Backspace is needed to delete the selection and
        // leave the box really empty.
        if (valor.isEmpty())
            QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClicks(c, valor);
        // Losing focus is what triggers the page's leave handling: lookups, list opening and the
        // store into the model all happen here, not while typing.
        c->clearFocus();
    }

    // Any named button, push button, tool button or check box, is clicked the same way.
    void pulsar(const char *nombre)
    {
        control<QAbstractButton>(nombre)->click();
        // A click that leaves the page schedules its deletion; flushing deferred deletes removes
        // the old page before the next control lookup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens a pick list with its button and takes the item of that text,
    // by Enter or by a double click.
    void elegir(const char *boton, const char *lista, const QString &item, bool dobleClic)
    {
        // The button must open the list and give it focus; both are asserted before any item is
        // chosen.
        pulsar(boton);
        auto *l = control<ListaSeleccion>(lista);
        ASSERT_TRUE(l->isVisible()) << lista;
        ASSERT_EQ(QApplication::focusWidget(), l);
        // The loop does not stop on a match, so with repeated texts the last item of that text is
        // taken; a missing text fails the test.
        int indice = -1;
        for (int i = 0; i < l->count(); ++i)
            if (l->texto(i) == item)
                indice = i;
        ASSERT_GE(indice, 0) << item.toStdString();
        // The item is selected before the key or mouse action, so Enter and the double click both
        // act on it.
        l->seleccionar(indice);
        if (dobleClic) {
            const QPoint centro = l->visualItemRect(l->item(indice)).center();
            // A single click precedes the double click because that is the event sequence a real
            // mouse produces.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centro);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centro);
        } else {
            QTest::keyClick(l, Qt::Key_Return);
        }
        // Taking an item must close the list whichever way it was taken.
        EXPECT_FALSE(l->isVisible()) << lista;
    }

    // The general-data page of a new start of activity, filled so that it
    // lets the user go to section 2, then its section 2 button.
    void abrirDesdeDatosGenerales()
    {
        // The base fixture types a start of activity on the general-data page; any fatal failure
        // there stops this helper too.
        ASSERT_NO_FATAL_FAILURE(teclearInicioActividad());
        // Ticking section 2 sets its flag in the model to "X", and the section 2 button needs that
        // flag to open the page.
        pulsar("chkApartado2");
        ASSERT_EQ(gDatosGenerales().Apartado2, "X");
        // The streamed message is only evaluated when the list is not empty, so front() always has
        // an element there.
        ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
        pulsar("cmdApartado2");
        ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
        ASSERT_EQ(nombrePagina(), QStringLiteral("FrmApartado2"));
    }

    // The page opened on what the model holds, as the navigation does.
    void abrirSobreModelo()
    {
        // The flag and the previous form are set as the navigation sets them before showing this
        // page, so opening takes the same path without the general-data page.
        gDatosGenerales().Apartado2 = QStringLiteral("X");
        gEstado().FormularioAnterior = QStringLiteral("FrmDatGen");
        MODGENERAL::MostrarPagina(QStringLiteral("FrmApartado2"));
        ASSERT_NE(pagina(), nullptr);
        // Messages raised while opening are dropped, so each test counts only those caused by its
        // own actions.
        mensajes_.limpiar();
    }

};

// A complete address in the territory's own province and one elsewhere.
DomicilioApartado2 DomicilioArvendia()
{
    // A province-20 address, which the tests treat as the territory's province: it carries a
    // municipality code (5) besides the name, and the postal code 20005 begins with the province
    // code.
    DomicilioApartado2 d;
    d.SiglasDomicilio = QStringLiteral("CL");
    d.DescripcionSiglas = QStringLiteral("CALLE");
    d.NombreDomicilio = QStringLiteral("MAYOR");
    d.Numero = 12;
    d.CodigoProvincia = 20;
    d.NombreProvincia = QStringLiteral("ARVENDIA");
    d.CodigoPostal = 20005;
    d.CodigoMunicipio = 5;
    d.NombreMunicipio = QStringLiteral("LARRAGAIN");
    return d;
}

// The address elsewhere has no number and no municipality code, only a name. Its postal code is
// the number 8201, which the page shows as "08201".
DomicilioApartado2 DomicilioBarcelona()
{
    DomicilioApartado2 d;
    d.SiglasDomicilio = QStringLiteral("AV");
    d.DescripcionSiglas = QStringLiteral("AVENIDA");
    d.NombreDomicilio = QStringLiteral("DIAGONAL");
    d.CodigoProvincia = 8;
    d.NombreProvincia = QStringLiteral("BARCELONA");
    d.CodigoPostal = 8201;
    d.NombreMunicipio = QStringLiteral("SABADELL");
    return d;
}

} // namespace

// Opening a new start of activity: empty blocks, first tab stop focused, and controls set for the
// case with no province.
TEST_F(FrmApartado2Test, OpensEmptyFromTheGeneralDataPage)
{
    abrirDesdeDatosGenerales();
    EXPECT_EQ(pagina()->windowTitle(), QStringLiteral(" APARTADO 2. LOCALIZACIÓN"));
    // The fiscal street-type code is the first tab stop.
    EXPECT_EQ(QApplication::focusWidget(), control("txtSigDomFis")) << "the first stop";
    for (const char *s : Sufijos) {
        const QString suf = QString::fromLatin1(s);
        // With no province chosen, each block takes its municipality by name: the list button is
        // off and the code box is read-only.
        EXPECT_FALSE(control(QStringLiteral("cmdLstMun") + suf)->isEnabled()) << s;
        EXPECT_TRUE(control<QLineEdit>(QStringLiteral("numCodMun") + suf)->isReadOnly()) << s;
        EXPECT_FALSE(control<QLineEdit>(QStringLiteral("txtMun") + suf)->isReadOnly()) << s;
        // The street-type and province description boxes are filled only by lookup, never typed.
        EXPECT_TRUE(control<QLineEdit>(QStringLiteral("txtVia") + suf)->isReadOnly()) << s;
        EXPECT_TRUE(control<QLineEdit>(QStringLiteral("txtProv") + suf)->isReadOnly()) << s;
        for (const char *lista : {"lstVia", "lstProv", "lstMun"})
            EXPECT_FALSE(control(QLatin1String(lista) + suf)->isVisible()) << lista << s;
    }
    // The same-as-fiscal boxes start unticked and disabled while the fiscal address is empty.
    for (const char *casilla : {"chkDSocElMismo", "chkDActElMismo", "chkDNotElMismo"}) {
        EXPECT_FALSE(control<QCheckBox>(casilla)->isChecked()) << casilla;
        EXPECT_FALSE(control(casilla)->isEnabled()) << casilla << ": no fiscal address yet";
    }
    // A start of activity marks section 5: there is a page after this one.
    EXPECT_TRUE(control("cmdApartadoSiguiente")->isEnabled());
    EXPECT_TRUE(control("PicSiguiente")->isEnabled());
    // Opening on an empty model is not counted as a change.
    EXPECT_FALSE(gApartado2().Modificaciones);
    // The lists hold the lookup tables, one item per row.
    EXPECT_EQ(control<ListaSeleccion>("lstViaNot")->count(), 35);
    EXPECT_EQ(control<ListaSeleccion>("lstProvAct")->count(), 52);
    EXPECT_GT(control<ListaSeleccion>("lstMunSoc")->count(), 0);
    EXPECT_EQ(control<ListaSeleccion>("lstViaFis")->texto(0), QStringLiteral("ALAMEDA"));
    // Items carry a key besides their text; the province list is sorted by name, so its first key
    // is that of A CORUÑA.
    EXPECT_EQ(control<ListaSeleccion>("lstProvFis")->clave(0), QStringLiteral("c15")) << "A CORUÑA first by name";

    // Nothing marked after section 2: Siguiente leads nowhere.
    gDatosGenerales().Apartado5.clear();
    escribir("txtDomFis", QStringLiteral("x"));
    EXPECT_FALSE(control("cmdApartadoSiguiente")->isEnabled());
    EXPECT_FALSE(control("PicSiguiente")->isEnabled());
}

// One full round: typing and picking on the page, then the model, the snapshot, the stored
// declaration and the reopened page all agree.
TEST_F(FrmApartado2Test, FourBlocksFilledByCodesAndListsAreStoredAndFoundAgain)
{
    abrirDesdeDatosGenerales();

    // Fiscal address: every code typed.
    escribir("txtSigDomFis", QStringLiteral("cl"));
    EXPECT_EQ(texto("txtViaFis"), QStringLiteral("CALLE"));
    escribir("txtDomFis", QStringLiteral("mayor"));
    escribir("numNumFis", QStringLiteral("12"));
    escribir("txtLetFis", QStringLiteral("b"));
    escribir("txtEscFis", QStringLiteral("1"));
    escribir("txtPisFis", QStringLiteral("3"));
    escribir("txtManFis", QStringLiteral("izq"));
    // Province 20 switches the block to municipality by code: the code box opens, the name box
    // becomes read-only and its list button is enabled.
    escribir("numCodProvFis", QStringLiteral("20"));
    EXPECT_EQ(texto("txtProvFis"), QStringLiteral("ARVENDIA"));
    EXPECT_FALSE(control<QLineEdit>("numCodMunFis")->isReadOnly()) << "the territory: municipality by code";
    EXPECT_TRUE(control<QLineEdit>("txtMunFis")->isReadOnly());
    EXPECT_TRUE(control("cmdLstMunFis")->isEnabled());
    escribir("numCodMunFis", QStringLiteral("5"));
    EXPECT_EQ(texto("txtMunFis"), QStringLiteral("LARRAGAIN"));
    escribir("numCodFis", QStringLiteral("20005"));
    // The phone is kept as a number, so the leading zero is dropped in the model and on screen:
    // 094412345 becomes 94412345.
    escribir("numTelFis", QStringLiteral("094412345"));
    EXPECT_EQ(texto("numTelFis"), QStringLiteral("94412345")) << "the leading zero goes";
    EXPECT_TRUE(gApartado2().Modificaciones);
    // A filled fiscal address enables the three same-as-fiscal boxes.
    for (const char *casilla : {"chkDSocElMismo", "chkDActElMismo", "chkDNotElMismo"})
        EXPECT_TRUE(control(casilla)->isEnabled()) << casilla;

    // Registered office: street type and province picked from their lists.
    elegir("cmdLstViaSoc", "lstViaSoc", QStringLiteral("AVENIDA"), false);
    EXPECT_EQ(texto("txtSigDomSoc"), QStringLiteral("AV"));
    EXPECT_EQ(QApplication::focusWidget(), control("txtDomSoc"));
    escribir("txtDomSoc", QStringLiteral("diagonal"));
    // The province code shows two digits: the stored 8 is shown as "08".
    elegir("cmdLstProvSoc", "lstProvSoc", QStringLiteral("BARCELONA"), true);
    EXPECT_EQ(texto("numCodProvSoc"), QStringLiteral("08"));
    // Outside the territory a double click skips the read-only municipality code and lands on the
    // postal code box.
    EXPECT_EQ(QApplication::focusWidget(), control("numCodSoc")) << "a double click moves on to the postal code";
    EXPECT_TRUE(control<QLineEdit>("numCodMunSoc")->isReadOnly());
    escribir("txtMunSoc", QStringLiteral("sabadell"));
    // The postal code is stored as the number 8201 but shown with five digits, leading zero kept.
    escribir("numCodSoc", QStringLiteral("08201"));
    EXPECT_EQ(texto("numCodSoc"), QStringLiteral("08201"));

    // Place of activity: the same as the fiscal address.
    escribir("txtDomAct", QStringLiteral("provisional"));
    // Ticking empties the block in the model and on screen; the fiscal values are not copied into
    // it.
    pulsar("chkDActElMismo");
    EXPECT_EQ(gApartado2().ElMismoAct, "X");
    EXPECT_EQ(gApartado2().Act, DomicilioApartado2{}) << "nothing is copied";
    EXPECT_EQ(texto("txtDomAct"), QString());
    // Every input of the block goes grey, including its lists and list buttons.
    for (const char *c : {"txtSigDomAct", "txtDomAct", "numNumAct", "numCodProvAct", "numCodact", "txtMunAct",
                          "numTelAct", "cmdLstViaAct", "cmdLstProvAct", "cmdLstMunAct", "lstViaAct"})
        EXPECT_FALSE(control(c)->isEnabled()) << c;
    EXPECT_TRUE(control("txtViaAct")->isEnabled()) << "the description boxes keep their look";
    // Unticking gives the inputs back but restores none of the cleared values.
    pulsar("chkDActElMismo");
    EXPECT_EQ(gApartado2().ElMismoAct, "");
    for (const char *c : {"txtSigDomAct", "txtDomAct", "numCodact", "txtMunAct", "cmdLstViaAct"})
        EXPECT_TRUE(control(c)->isEnabled()) << c;
    EXPECT_EQ(texto("txtDomAct"), QString()) << "unticking brings nothing back";
    // Ticked again, so the accepted section keeps ElMismoAct "X" and an empty place of activity.
    pulsar("chkDActElMismo");

    // Notifications: a province typed with a leading zero, then the
    // territory and a municipality from its list.
    escribir("txtSigDomNot", QStringLiteral("pz"));
    escribir("txtDomNot", QStringLiteral("nueva"));
    // The province is looked up by numeric value, so "08" and "8" reach the same row.
    escribir("numCodProvNot", QStringLiteral("08"));
    EXPECT_EQ(texto("txtProvNot"), QStringLiteral("BARCELONA")) << "looked up by value";
    escribir("numCodProvNot", QStringLiteral("20"));
    // In the territory a municipality picked from the list stores its code (2 here) with its name.
    elegir("cmdLstMunNot", "lstMunNot", QStringLiteral("HARITZALDE"), true);
    EXPECT_EQ(gApartado2().Not.CodigoMunicipio, 2);
    // After a municipality pick the focus goes on to the phone, past the postal code.
    EXPECT_EQ(QApplication::focusWidget(), control("numTelNot"));
    escribir("numCodNot", QStringLiteral("20010"));
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();

    // Expected fiscal address: the base address plus the typed extras, upper-cased ("izq" becomes
    // "IZQ") and the phone without its leading zero.
    DomicilioApartado2 fis = DomicilioArvendia();
    fis.Letra = QStringLiteral("B");
    fis.Escalera = QStringLiteral("1");
    fis.Piso = QStringLiteral("3");
    fis.Mano = QStringLiteral("IZQ");
    fis.Telefono = 94412345;
    DomicilioApartado2 soc = DomicilioBarcelona();
    DomicilioApartado2 no;
    no.SiglasDomicilio = QStringLiteral("PZ");
    no.DescripcionSiglas = QStringLiteral("PLAZA");
    no.NombreDomicilio = QStringLiteral("NUEVA");
    no.CodigoProvincia = 20;
    no.NombreProvincia = QStringLiteral("ARVENDIA");
    no.CodigoPostal = 20010;
    no.CodigoMunicipio = 2;
    no.NombreMunicipio = QStringLiteral("HARITZALDE");
    EXPECT_EQ(gApartado2().Fis, fis);
    EXPECT_EQ(gApartado2().Soc, soc);
    EXPECT_EQ(gApartado2().Act, DomicilioApartado2{});
    EXPECT_EQ(gApartado2().Not, no);

    // Siguiente accepts the section and opens section 5; coming back
    // shows the same values.
    pulsar("cmdApartadoSiguiente");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    EXPECT_EQ(nombrePagina(), PaginaApartado(5, gDatosGenerales().FECHAVIGOR));
    // Accepting sets Lleno, clears the change mark, marks the declaration changed and takes a new
    // snapshot in TablaAuxiliar.
    EXPECT_TRUE(gApartado2().Lleno);
    EXPECT_FALSE(gApartado2().Modificaciones);
    EXPECT_TRUE(gEstado().DeclaracionModificada);
    EXPECT_EQ(gApartado2().TablaAuxiliar().Fis, fis) << "the snapshot is taken";
    EXPECT_EQ(gEstado().FormularioAnterior, QStringLiteral("FrmApartado2"));
    QWidget *seccion5 = MODGENERAL::PaginaActual();
    // Going back from section 5 as its own back button would: show the previous page, unload the
    // section 5 page, flush its deletion.
    MODGENERAL::MostrarPaginaAnterior(5, seccion5->objectName());
    MODGENERAL::DescargarPagina(seccion5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(nombrePagina(), QStringLiteral("FrmApartado2"));
    EXPECT_EQ(texto("txtMunFis"), QStringLiteral("LARRAGAIN"));
    EXPECT_EQ(texto("numCodProvSoc"), QStringLiteral("08"));
    EXPECT_EQ(texto("numCodSoc"), QStringLiteral("08201"));
    EXPECT_TRUE(control<QCheckBox>("chkDActElMismo")->isChecked());
    EXPECT_FALSE(control("txtDomAct")->isEnabled());
    // Refilling the boxes from the model on reopening does not count as an edit.
    EXPECT_FALSE(gApartado2().Modificaciones) << "coming back is no edit";

    // Anterior: the general-data page, whose Accept stores the declaration.
    pulsar("cmdApartadoAnterior");
    ASSERT_EQ(nombrePagina(), QStringLiteral("FrmDatGen"));
    // Section 5 must be filled before the general-data page will accept the declaration.
    apartado5DeInicioActividad();
    pulsar("cmdAceptar");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    // Accept closes the general-data page and no page is left current.
    ASSERT_EQ(nombrePagina(), QString());

    // Read back through the data server.
    const int32_t clave = ultimaClave();
    ASSERT_NE(clave, 0);
    // Reinitialising clears the model, so the values found after loading can only come from the
    // data server.
    gDeclaraciones().InicializarDeclaracion();
    EXPECT_EQ(gApartado2().Fis, DomicilioApartado2{});
    gDeclaraciones().csde = clave;
    gDeclaraciones().CargarDeclaracion();
    EXPECT_EQ(gApartado2().Fis, fis);
    EXPECT_EQ(gApartado2().Soc, soc);
    EXPECT_EQ(gApartado2().Act, DomicilioApartado2{});
    EXPECT_EQ(gApartado2().ElMismoAct, "X");
    EXPECT_EQ(gApartado2().ElMismoSoc, "");
    EXPECT_EQ(gApartado2().Not, no);
    EXPECT_TRUE(gApartado2().Lleno);

    // Reopened from the list, the page shows it again.
    gDeclaraciones().Modo = QStringLiteral("C");
    gEstado().FormularioAnterior = QStringLiteral("FrmDecLista");
    MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
    pulsar("cmdApartado2");
    ASSERT_EQ(nombrePagina(), QStringLiteral("FrmApartado2"));
    EXPECT_EQ(texto("txtSigDomFis"), QStringLiteral("CL"));
    EXPECT_EQ(texto("txtViaFis"), QStringLiteral("CALLE"));
    EXPECT_EQ(texto("txtMunFis"), QStringLiteral("LARRAGAIN"));
    EXPECT_EQ(texto("numNumFis"), QStringLiteral("12"));
    EXPECT_EQ(texto("txtMunSoc"), QStringLiteral("SABADELL"));
    EXPECT_EQ(texto("txtMunNot"), QStringLiteral("HARITZALDE"));
    EXPECT_TRUE(control<QCheckBox>("chkDActElMismo")->isChecked());
    EXPECT_FALSE(gApartado2().Modificaciones);
}

TEST_F(FrmApartado2Test, CodesNotFoundOpenTheirListAndEscapeReturns)
{
    // A complete fiscal address, so the province and municipality lists have a value to open on.
    gApartado2().Fis = DomicilioArvendia();
    abrirSobreModelo();

    // A street type nobody has: the list opens on its first item, the code
    // and description go.
    escribir("txtSigDomSoc", QStringLiteral("qq"));
    auto *vias = control<ListaSeleccion>("lstViaSoc");
    EXPECT_TRUE(vias->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), vias);
    EXPECT_EQ(vias->seleccionado(), 0);
    EXPECT_EQ(texto("txtSigDomSoc"), QString());
    EXPECT_EQ(gApartado2().Soc.SiglasDomicilio, "");
    EXPECT_TRUE(gApartado2().Modificaciones);
    // Escape closes the list without choosing and gives focus back to the code box.
    QTest::keyClick(vias, Qt::Key_Escape);
    EXPECT_FALSE(vias->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), control("txtSigDomSoc"));

    // The province list opens on the province shown; Escape goes back to
    // the province code.
    pulsar("cmdLstProvFis");
    auto *provincias = control<ListaSeleccion>("lstProvFis");
    EXPECT_EQ(provincias->texto(provincias->seleccionado()), QStringLiteral("ARVENDIA"));
    QTest::keyClick(provincias, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), control("numCodProvFis"));

    // A municipality code the territory has not: code and name go, the
    // list opens on the municipality shown until then.
    escribir("numCodMunFis", QStringLiteral("999"));
    auto *municipios = control<ListaSeleccion>("lstMunFis");
    EXPECT_TRUE(municipios->isVisible());
    EXPECT_EQ(municipios->texto(municipios->seleccionado()), QStringLiteral("LARRAGAIN"));
    EXPECT_EQ(gApartado2().Fis.CodigoMunicipio, 0);
    EXPECT_EQ(gApartado2().Fis.NombreMunicipio, "");
    QTest::keyClick(municipios, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), control("numCodMunFis"));

    // A province nobody has: province and municipality go, the list opens
    // on its first item.
    escribir("numCodProvFis", QStringLiteral("99"));
    EXPECT_TRUE(provincias->isVisible());
    EXPECT_EQ(provincias->seleccionado(), 0);
    EXPECT_EQ(gApartado2().Fis.CodigoProvincia, 0);
    EXPECT_EQ(gApartado2().Fis.NombreProvincia, "");
    EXPECT_EQ(texto("txtProvFis"), QString());
    // None of these lookups raises a message: each failure is answered by opening a list.
    EXPECT_TRUE(mensajes_.mensajes.empty());
}

namespace {

// One fault of the checks made before the page is left.
struct CasoComprobacion {
    const char *nombre;
    std::function<void(DatosApartado2 &)> preparar;
    const char *escribirEn;      // a box typed into after opening, or ""
    const char *valor;
    // Number of the message text expected.
    int texto;
    // Number of the message title expected.
    int titulo;
    // Object name of the control the check must focus.
    const char *foco;
};

// The test gives each case a complete fiscal address before its preparar runs, so each case has
// only the fault it adds.
const CasoComprobacion Casos[] = {
    {"only a telephone", [](DatosApartado2 &) {}, "numTelSoc", "944000000", 124, 125, "txtSigDomSoc"},
    {"no street name", [](DatosApartado2 &a) { a.Fis.NombreDomicilio.clear(); }, "", "", 126, 115, "txtDomFis"},
    {"no province",
     [](DatosApartado2 &a) {
         a.Not = DomicilioBarcelona();
         a.Not.CodigoProvincia = 0;
         a.Not.NombreProvincia.clear();
     },
     "", "", 127, 117, "numCodProvNot"},
    {"territory without municipality code", [](DatosApartado2 &a) { a.Fis.CodigoMunicipio = 0; }, "", "", 128, 129,
     "numCodMunFis"},
    {"elsewhere without municipality name",
     [](DatosApartado2 &a) {
         a.Act = DomicilioBarcelona();
         a.Act.NombreMunicipio.clear();
         a.Act.CodigoMunicipio = 7;
     },
     "", "", 130, 119, "txtMunAct"},
    {"no postal code", [](DatosApartado2 &a) { a.Fis.CodigoPostal = 0; }, "", "", 120, 121, "numCodFis"},
    {"postal code shown with four digits",
     [](DatosApartado2 &a) {
         a.Soc = DomicilioBarcelona();
         a.Soc.CodigoProvincia = 1;
         a.Soc.NombreProvincia = QStringLiteral("ÁLAVA");
         a.Soc.CodigoPostal = 1234;
     },
     "numCodSoc", "1234", 120, 121, "numCodSoc"},
    {"postal code of another province", [](DatosApartado2 &a) { a.Fis.CodigoPostal = 48001; }, "", "", 122, 123,
     "numCodFis"},
    {"postal code ending in 000", [](DatosApartado2 &a) { a.Fis.CodigoPostal = 20000; }, "", "", 131, 121,
     "numCodFis"},
    {"registered office before notifications",
     [](DatosApartado2 &a) {
         a.Soc = DomicilioBarcelona();
         a.Soc.NombreDomicilio.clear();
         a.Not = DomicilioBarcelona();
         a.Not.SiglasDomicilio.clear();
         a.Not.DescripcionSiglas.clear();
     },
     "", "", 126, 115, "txtDomSoc"},
};

} // namespace

// Each fault is tried against each of the three buttons that leave the page, each time on a
// freshly opened page.
TEST_F(FrmApartado2Test, EachAddressCheckTellsItsFaultAndKeepsThePage)
{
    for (const CasoComprobacion &caso : Casos) {
        SCOPED_TRACE(caso.nombre);
        for (const char *boton : {"cmdApartadoSiguiente", "cmdApartadoAnterior", "cmdInicio"}) {
            SCOPED_TRACE(boton);
            // Reset the whole section, then build the case's model.
            gApartado2().InicializarApartado2(QStringLiteral("TODOS"));
            gApartado2().Fis = DomicilioArvendia();
            caso.preparar(gApartado2());
            // Snapshot after preparing, so the prepared model is what the section starts from.
            gApartado2().RellenarTablaAuxiliar();
            // Section 5 is marked so that Siguiente has a page to go to.
            gDatosGenerales().Apartado5 = QStringLiteral("X");
            // Cleared so that the check can be seen to leave it unchanged.
            gEstado().DeclaracionModificada = false;
            abrirSobreModelo();
            if (*caso.escribirEn)
                escribir(caso.escribirEn, QString::fromLatin1(caso.valor));
            mensajes_.limpiar();
            // Copied after any typing, so the comparison isolates what the button does.
            const DatosApartado2 antes = gApartado2();

            pulsar(boton);
            // Exactly one message, informational, focusing one control, and the page stays.
            ASSERT_EQ(mensajes_.mensajes.size(), 1u);
            EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, caso.texto);
            EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, caso.titulo);
            EXPECT_EQ(mensajes_.mensajes[0].icono, IconoMensaje::Informacion);
            EXPECT_EQ(mensajes_.focos, QStringList{QString::fromLatin1(caso.foco)});
            EXPECT_EQ(nombrePagina(), QStringLiteral("FrmApartado2"));
            // The cast compares only the section's data part of the model.
            EXPECT_EQ(static_cast<const DatosApartado2 &>(gApartado2()), antes) << "the check writes nothing";
            EXPECT_FALSE(gEstado().DeclaracionModificada);
            // A failed check must not leave the program marked busy.
            EXPECT_FALSE(MODGENERAL::EstaOcupado());
            // Unload and flush so that the next iteration opens a fresh page.
            MODGENERAL::DescargarPagina(pagina());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(FrmApartado2Test, EmptyBlocksPassAndTheNotificationFaultComesAfterTheOfficeIsMended)
{
    // Nothing at all: no message, and nothing changed is nothing accepted.
    gDatosGenerales().Apartado5 = QStringLiteral("X");
    // An empty section with nothing changed passes the check, but it is not accepted: Lleno and
    // DeclaracionModificada stay false.
    abrirSobreModelo();
    pulsar("cmdApartadoSiguiente");
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_NE(nombrePagina(), QStringLiteral("FrmApartado2"));
    EXPECT_FALSE(gApartado2().Lleno);
    EXPECT_FALSE(gEstado().DeclaracionModificada);
    // Unloads whichever page Siguiente reached.
    MODGENERAL::DescargarPagina(MODGENERAL::PaginaActual());

    gApartado2().Fis = DomicilioArvendia();
    gApartado2().Soc = DomicilioBarcelona();
    gApartado2().Soc.NombreDomicilio.clear();
    gApartado2().Not = DomicilioBarcelona();
    gApartado2().Not.NombreMunicipio.clear();
    abrirSobreModelo();
    // The registered office lacks its street name and is reported first, though notifications are
    // at fault too.
    pulsar("cmdInicio");
    EXPECT_EQ(mensajes_.numeros(), std::vector<int>{126});
    escribir("txtDomSoc", QStringLiteral("balmes"));
    mensajes_.limpiar();
    pulsar("cmdInicio");
    // Once the office is mended, the notification block's missing municipality name comes next.
    EXPECT_EQ(mensajes_.numeros(), std::vector<int>{130});
    EXPECT_EQ(mensajes_.focos, QStringList{QStringLiteral("txtMunNot")});
    escribir("txtMunNot", QStringLiteral("terrassa"));
    mensajes_.limpiar();
    // The picture button leads home as cmdInicio does, and with every block valid it accepts the
    // section.
    pulsar("PicInicio");
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_EQ(nombrePagina(), QStringLiteral("FrmDatGen"));
    EXPECT_TRUE(gApartado2().Lleno);
    EXPECT_TRUE(gEstado().DeclaracionModificada);
}

TEST_F(FrmApartado2Test, CancelRestoresTheLastSnapshot)
{
    gApartado2().Fis = DomicilioArvendia();
    gApartado2().Lleno = true;
    // The snapshot that Cancel must restore.
    gApartado2().RellenarTablaAuxiliar();
    const DatosApartado2 guardado = gApartado2();
    abrirSobreModelo();

    escribir("txtDomFis", QStringLiteral("otra"));
    // Typing province 8 replaces the stored province name, as checked below.
    escribir("numCodProvFis", QStringLiteral("8"));
    // Written to the model directly, past the page; Cancel must undo this too.
    gApartado2().Soc = DomicilioBarcelona();
    escribir("numTelSoc", QStringLiteral("1"));
    EXPECT_EQ(gApartado2().Fis.NombreProvincia, "BARCELONA");
    EXPECT_TRUE(gApartado2().Modificaciones);
    pulsar("cmdCancelar");
    EXPECT_TRUE(mensajes_.mensajes.empty()) << "Cancel checks nothing";
    EXPECT_EQ(nombrePagina(), QStringLiteral("FrmDatGen"));
    // The whole section comes back from the snapshot, the direct write included.
    EXPECT_EQ(static_cast<const DatosApartado2 &>(gApartado2()), guardado);
    EXPECT_FALSE(gEstado().DeclaracionModificada);
    // Cancel still records this page as the previous form.
    EXPECT_EQ(gEstado().FormularioAnterior, QStringLiteral("FrmApartado2"));
}

TEST_F(FrmApartado2Test, SameAsFiscalFlagsFollowTheFiscalAddressOnOpening)
{
    // Notifications the same as a fiscal address that exists: the block is
    // emptied, ticked and grey, and opening is no edit.
    gApartado2().Fis = DomicilioArvendia();
    gApartado2().Not = DomicilioBarcelona();
    gApartado2().ElMismoNot = QStringLiteral("X");
    // The registered office cannot be the same as an address that is not
    // there: once the fiscal address is emptied its box is cleared.
    gApartado2().ElMismoSoc = QStringLiteral("X");
    abrirSobreModelo();
    EXPECT_TRUE(control<QCheckBox>("chkDNotElMismo")->isChecked());
    // Opening empties a ticked block and greys it, yet does not count as an edit.
    EXPECT_EQ(gApartado2().Not, DomicilioApartado2{});
    EXPECT_FALSE(control("txtDomNot")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>("numCodMunNot")->isReadOnly());
    EXPECT_FALSE(gApartado2().Modificaciones);

    // Emptying each key fiscal box opens the lists of the emptied codes, as seen below.
    for (const char *caja : {"txtSigDomFis", "txtDomFis", "numNumFis", "numCodProvFis", "numCodFis"})
        escribir(caja, QString());
    // The street-type list opened for the emptied code; the province list too.
    EXPECT_TRUE(control("lstViaFis")->isVisible());
    EXPECT_TRUE(control("lstProvFis")->isVisible());
    // With no fiscal address left, both flags go back to "" and the boxes are unticked.
    EXPECT_FALSE(control("chkDSocElMismo")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>("chkDSocElMismo")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkDNotElMismo")->isChecked());
    EXPECT_EQ(gApartado2().ElMismoSoc, "");
    EXPECT_EQ(gApartado2().ElMismoNot, "");
    // The notification block is enabled again for typing.
    EXPECT_TRUE(control("txtDomNot")->isEnabled()) << "the block is given back";
}

TEST_F(FrmApartado2Test, CaptionsAndListsInBothLanguages)
{
    struct Idioma {
        // Offset passed to FijarDesplazamientoIdioma; 0 gives the captions of the first row and
        // 10000 those of the other language.
        int desplazamiento;
        const char *titulo, *fiscal, *casilla, *via, *cancelar, *primeraVia, *alava;
    };
    const Idioma idiomas[] = {
        {0, " APARTADO 2. LOCALIZACIÓN", "Domicilio fiscal", "Coincide con el domicilio fiscal", "Vía", "&Cancelar",
         "ALAMEDA", "ÁLAVA"},
        {10000, " 2. ATALA. KOKALEKUA", "Helbide fiskala", "Helbide fiskalarekin bat dator", "Bidea", "&Utzi",
         "ALDAPA", "ARABA"},
    };
    QString primerMunicipio;
    for (const Idioma &i : idiomas) {
        SCOPED_TRACE(i.desplazamiento);
        // Set before the page opens, because the captions and lists are filled when it opens.
        FijarDesplazamientoIdioma(i.desplazamiento);
        gApartado2().Fis = DomicilioArvendia();
        abrirSobreModelo();
        EXPECT_EQ(pagina()->windowTitle(), QString::fromUtf8(i.titulo));
        EXPECT_EQ(control<QLabel>("lblDomicilioFiscal")->text(), QString::fromUtf8(i.fiscal));
        EXPECT_EQ(control<QCheckBox>("chkDNotElMismo")->text(), QString::fromUtf8(i.casilla));
        EXPECT_EQ(control<QLabel>("lblVia")->text(), QString::fromUtf8(i.via));
        EXPECT_EQ(control<QLabel>("lblViaAct")->text(), QString::fromUtf8(i.via));
        EXPECT_EQ(control<QPushButton>("cmdCancelar")->text(), QString::fromUtf8(i.cancelar));
        EXPECT_EQ(control<ListaSeleccion>("lstViaSoc")->texto(0), QString::fromUtf8(i.primeraVia));
        auto *provincias = control<ListaSeleccion>("lstProvNot");
        // The province is found by key, so both language rows name the same province.
        EXPECT_EQ(provincias->texto(provincias->buscarClave(QStringLiteral("c1"))), QString::fromUtf8(i.alava));
        // One name column serves both languages.
        if (primerMunicipio.isEmpty())
            primerMunicipio = control<ListaSeleccion>("lstMunAct")->texto(0);
        EXPECT_EQ(control<ListaSeleccion>("lstMunAct")->texto(0), primerMunicipio);
        // Every caption and tooltip of every block is a text of the table,
        // and no label is cut short.
        const auto etiquetas = pagina()->findChildren<QLabel *>();
        for (const QLabel *e : etiquetas) {
            EXPECT_FALSE(e->text().isEmpty()) << e->objectName().toStdString();
            // A tooltip on a label would mean its text was cut short, so every label must have
            // none.
            EXPECT_TRUE(e->toolTip().isEmpty()) << e->objectName().toStdString() << " is cut short";
        }
        for (const char *s : Sufijos)
            for (const char *boton : {"cmdLstVia", "cmdLstProv", "cmdLstMun"}) {
                auto *b = control<QPushButton>(QLatin1String(boton) + QLatin1String(s));
                // Each list button shows "...." and carries a tooltip.
                EXPECT_EQ(b->text(), QStringLiteral("...."));
                EXPECT_FALSE(b->toolTip().isEmpty());
            }
        // Unload and flush so that the next language opens a fresh page.
        MODGENERAL::DescargarPagina(pagina());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What the page shows is what the model holds: looked-up descriptions with
// their accents, a name longer than its box takes, a street typed in lower
// case before.  Entering such a box and leaving it untouched is no edit;
// typed keys are still turned to upper case and filtered.
TEST_F(FrmApartado2Test, ShownValuesStayAsStoredAndOnlyTypedKeysAreFiltered)
{
    struct Caso {
        int desplazamiento;
        const char *siglas;
        // The street type's description in the chosen language, as the lookup returns it.
        const char *descripcion;   // of the street type, in the language
        const char *provincia;
        const char *nombreProvincia;
    };
    const Caso casos[] = {
        {0, "CJ", "CALLEJÓN", "1", "ÁLAVA"},
        {10000, "CS", "BASERRIA", "5", "ÁVILA"},
        {0, "PR", "PROLONGACIÓN", "29", "MÁLAGA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombreProvincia);
        FijarDesplazamientoIdioma(c.desplazamiento);
        // Start each case from an empty model.
        ReiniciarModelo();
        DomicilioApartado2 fis;
        fis.SiglasDomicilio = QString::fromUtf8(c.siglas);
        fis.DescripcionSiglas = QString::fromUtf8(c.descripcion);
        fis.NombreDomicilio = QStringLiteral("Mayor");
        fis.CodigoProvincia = QString::fromUtf8(c.provincia).toInt();
        fis.NombreProvincia = QString::fromUtf8(c.nombreProvincia);
        // A postal code that fits its province: for province 29 this gives 29001.
        fis.CodigoPostal = fis.CodigoProvincia * 1000 + 1;
        // A municipality name in mixed case with an accent, which the page must show unchanged.
        fis.NombreMunicipio = QStringLiteral("Villarreal de Álava");
        DomicilioApartado2 soc = DomicilioBarcelona();
        // A province name of 22 letters, longer than its box takes.
        soc.CodigoProvincia = 38;
        soc.NombreProvincia = QStringLiteral("SANTA CRUZ DE TENERIFE");
        soc.CodigoPostal = 38001;
        gApartado2().Fis = fis;
        gApartado2().Soc = soc;
        // The model before opening: entering and leaving boxes must not change it.
        const DatosApartado2 antes = gApartado2();
        abrirSobreModelo();

        EXPECT_EQ(texto("txtViaFis"), QString::fromUtf8(c.descripcion));
        EXPECT_EQ(texto("txtDomFis"), "Mayor");
        EXPECT_EQ(texto("txtProvFis"), QString::fromUtf8(c.nombreProvincia));
        EXPECT_EQ(texto("txtMunFis"), QString::fromUtf8("Villarreal de Álava"));
        EXPECT_EQ(texto("txtProvSoc"), "SANTA CRUZ DE TENERIFE") << "22 letters in a box that takes 20";

        // In and out of each box without a key: the grey ones by the mouse,
        // as they are no tab stop.
        for (const char *caja : {"txtSigDomFis", "txtViaFis", "txtDomFis", "txtProvFis", "txtMunFis", "txtProvSoc"}) {
            SCOPED_TRACE(caja);
            auto *c2 = control<QLineEdit>(caja);
            // Mouse focus reaches the grey boxes, which are no tab stop; leaving any box untouched
            // stores nothing.
            c2->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(c2->hasFocus());
            c2->clearFocus();
            EXPECT_FALSE(gApartado2().Modificaciones);
            EXPECT_EQ(static_cast<const DatosApartado2 &>(gApartado2()), antes);
        }
        EXPECT_TRUE(mensajes_.mensajes.empty());

        // Typing the code of the street type and of the province stores and
        // shows their descriptions whole.
        escribir("txtSigDomNot", QString::fromUtf8(c.siglas).toLower());
        EXPECT_EQ(gApartado2().Not.SiglasDomicilio, QString::fromUtf8(c.siglas));
        EXPECT_EQ(gApartado2().Not.DescripcionSiglas, QString::fromUtf8(c.descripcion));
        EXPECT_EQ(texto("txtViaNot"), QString::fromUtf8(c.descripcion));
        escribir("numCodProvNot", QString::fromUtf8(c.provincia));
        EXPECT_EQ(gApartado2().Not.NombreProvincia, QString::fromUtf8(c.nombreProvincia));
        EXPECT_EQ(texto("txtProvNot"), QString::fromUtf8(c.nombreProvincia));
        // Entering and leaving the province description box leaves the looked-up name as it was.
        auto *provincia = control<QLineEdit>("txtProvNot");
        provincia->setFocus(Qt::MouseFocusReason);
        provincia->clearFocus();
        EXPECT_EQ(gApartado2().Not.NombreProvincia, QString::fromUtf8(c.nombreProvincia));

        // A typed key is upper case and filtered, and changes only itself.
        auto *calle = control<QLineEdit>("txtDomFis");
        calle->setFocus(Qt::TabFocusReason);
        // The cursor goes to the end without selecting, so the keys are added after "Mayor" rather
        // than replacing it.
        calle->end(false);
        // The 's' becomes 'S', the apostrophe is dropped and '1' is kept; the existing lower case
        // stays, giving "MayorS1".
        QTest::keyClicks(calle, QStringLiteral("s'1"));
        calle->clearFocus();
        EXPECT_EQ(gApartado2().Fis.NombreDomicilio, "MayorS1");
        // Typed over in full, the name is all upper case.
        escribir("txtDomFis", QStringLiteral("mayor"));
        EXPECT_EQ(gApartado2().Fis.NombreDomicilio, "MAYOR");
        EXPECT_TRUE(mensajes_.mensajes.empty());
        // Cancel restores the snapshot and leaves the page before the next case.
        pulsar("cmdCancelar");
    }
}
