// The successors list of annex III, driven offscreen by object names on
// copies of the real databases, with Spanish regional settings.
#include "PaginaPrueba.h"
#include "Captura.h"
#include "TextosPagina.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "ModGeneralVentanas.h"
#include "RegistroPaginasDeclaracion.h"
#include "Rejilla.h"
#include "cAnexoIII.h"
#include "cApartado6.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cSucesores.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

// Object name of the successors list page: MostrarPagina is given it, and nombrePagina() is
// compared with it after each move between pages.
constexpr const char *Lista = "frmListaSucesores";

// The helpers below type and click through the page's object names. The checks read back the
// successor collection (ColSucesores), its saved copy (ColSucesoresOrg) and gAnexoIII(), whose
// Modo reads "C" while browsing, "A" while adding and "M" while editing in these tests.
class FrmListaSucesoresTest : public PaginaPrueba {
protected:
    // The regional settings are chosen once the program has started and
    // before its main window opens.
    void SetUp() override
    {
        // Calls ProgramaPrueba::SetUp rather than PaginaPrueba::SetUp, because the latter opens
        // the main window straight away and the Spanish locale must be set first; cells such as
        // "1.234.567,50" depend on it.
        ProgramaPrueba::SetUp();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        abrirVentanaPrincipal();
    }
    void TearDown() override
    {
        PaginaPrueba::TearDown();
        // The base teardown runs first; the default locale then goes back to C, so later tests in
        // the process don't keep Spanish number formatting.
        QLocale::setDefault(QLocale::c());
    }

    // The list of the declaration open now; the page that called it is
    // unloaded, as a page does when it shows another.
    QWidget *abrirLista()
    {
        gDatosGenerales().AnexoIII = QStringLiteral("X");
        // The page on show before the switch is kept so that, once the list is up, it can be
        // unloaded and named as FormularioAnterior. When no page is on show, as after cmdAceptar
        // closes the declaration, both steps are skipped.
        QWidget *antes = pagina();
        MODGENERAL::MostrarPagina(QString::fromLatin1(Lista));
        if (antes != nullptr) {
            // The name is read before DescargarPagina, so it doesn't depend on the widget after
            // unloading.
            const QString nombre = antes->objectName();
            MODGENERAL::DescargarPagina(antes);
            // As the general page's annex button leaves it.
            gEstado().FormularioAnterior = nombre;
        }
        // Messages raised while the list loads are dropped, so each check sees only what its own
        // clicks produce.
        mensajes_.limpiar();
        return pagina();
    }

    // Row 0 of the grid holds the column titles and data rows start at 1. Column 0 holds the
    // successor's key ("0" until stored); columns 1 to 4 hold tax id, name, percentage and quota.
    Rejilla *rejilla() const { return control<Rejilla>("flxSucesores"); }
    QString celda(int fila, int columna) const { return rejilla()->texto(fila, columna); }

    // Types an entry in the frame and accepts it.
    void teclear(const char *nif, const char *nombre, const char *porcentaje, const char *cuota)
    {
        // Values are typed raw: the page upper-cases text and formats numbers, so "garcia, ana"
        // shows as "GARCIA, ANA" and "1234567,5" as "1.234.567,50".
        escribir("txtDNI", QString::fromUtf8(nif));
        escribir("txtNombre", QString::fromUtf8(nombre));
        escribir("cnuPorcentaje", QString::fromUtf8(porcentaje));
        escribir("cnuCuota", QString::fromUtf8(cuota));
        // If cmdGuardar refuses the entry, the page records one message and stays in its mode with
        // the typed text kept.
        pulsar("cmdGuardar");
    }
    void nuevo(const char *nif, const char *nombre, const char *porcentaje, const char *cuota)
    {
        // CmdNuevo puts the frame in mode "A" before typing; an accepted entry is appended at the
        // end of the grid and selected.
        pulsar("CmdNuevo");
        teclear(nif, nombre, porcentaje, cuota);
    }

    // A user's click on a data row.
    void pulsarFila(int fila)
    {
        // The current cell is set before the signal, so the handler finds row fila selected;
        // column 2 is the name column.
        rejilla()->fijarCelda(fila, 2);
        emit rejilla()->celdaPulsada(fila, 2);
    }

    // Builds a successor as if already stored: cssu is the key shown in grid column 0. The
    // percentage is held as float, which is why the checks use EXPECT_FLOAT_EQ.
    static std::shared_ptr<cSucesores> sucesor(int32_t cssu, const char *nif, const char *nombre, double porcentaje,
                                               double cuota)
    {
        auto s = std::make_shared<cSucesores>();
        s->cssu = cssu;
        s->DNI = QString::fromLatin1(nif);
        s->NOMBRE = QString::fromLatin1(nombre);
        s->setPorcenSucesor(float(porcentaje));
        s->setCuotaLiquidacion(cuota);
        return s;
    }

    // A cessation typed on the general-data page, its section 6 as its page
    // leaves it filled, and annex III marked; the successors list is opened
    // from the annex III button.
    void cesePorDatosGenerales()
    {
        ventana_->NuevaDeclaracion(false);
        ASSERT_EQ(nombrePagina(), "FrmDatGen");
        pulsar("chkDeclaracionCese");
        escribir("txtDNI", QStringLiteral("b12345674"));
        escribir("txtNombre", QStringLiteral("garcia lopez, ana"));
        escribir("mskFechaDeclaracion", QStringLiteral("01022024"));
        pulsar("chkElMismo");
        // Set directly on the model rather than by visiting section 6's page.
        gApartado6().Lleno = true;
        pulsar("chkApartado9");
        mensajes_.limpiar();
        pulsar("cmdAnexoIII");
        // Any message from the annex button fails the test with its number and text, before the
        // page switch is asserted.
        for (const Mensaje &m : mensajes_.mensajes)
            ADD_FAILURE() << m.numeroTexto << " " << m.texto.toStdString();
        // An ASSERT in this helper returns only from the helper; the calling test carries on after
        // it.
        ASSERT_EQ(nombrePagina(), Lista);
        mensajes_.limpiar();
    }
};

// Builds three successors through the page, checks refusals and the sum check on Inicio, stores
// the declaration, then reads it back from the store and reopens the list.
TEST_F(FrmListaSucesoresTest, SucesoresQueSumanCienSeGuardanYSeLeenPorElServidor)
{
    ReiniciarModelo();
    cesePorDatosGenerales();

    // An empty list: one blank row, nothing to edit or delete.
    EXPECT_EQ(rejilla()->filas(), 2);
    EXPECT_EQ(celda(1, 1), "");
    EXPECT_FALSE(control("CmdVerSucesor")->isEnabled());
    EXPECT_FALSE(control("CmdEliminar")->isEnabled());
    EXPECT_TRUE(control("CmdNuevo")->isEnabled());
    EXPECT_FALSE(control("fraSucesor")->isEnabled());

    // Under the Spanish locale the comma is the decimal separator, so "1234567,5" is read as
    // 1234567.5.
    nuevo("12345678z", "garcia, ana", "33,33", "1234567,5");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    EXPECT_EQ(gAnexoIII().Modo.texto(), "C");
    // Still two rows: the first successor takes the place of the blank row.
    EXPECT_EQ(rejilla()->filas(), 2);
    EXPECT_EQ(celda(1, 1), "12345678Z");
    EXPECT_EQ(celda(1, 2), "GARCIA, ANA");
    EXPECT_EQ(celda(1, 3), "33,33");
    EXPECT_EQ(celda(1, 4), "1.234.567,50") << "thousands and two decimals, the Spanish way";
    // The key comes only when the declaration is stored; the reload at the end checks that this
    // column then holds cssu.
    EXPECT_EQ(celda(1, 0), "0") << "not stored yet";
    EXPECT_TRUE(gEstado().DeclaracionModificada);
    EXPECT_TRUE(gAnexoIII().MODIFLISTASUCESOR);
    EXPECT_TRUE(control("CmdVerSucesor")->isEnabled());
    EXPECT_EQ(control<CajaTexto>("txtDNI")->text(), "12345678Z") << "the accepted one is shown";
    EXPECT_FALSE(control("txtDNI")->isEnabled());

    nuevo("00000000T", "lopez, jon", "33,33", "0");
    // A quota of "0" and a blank quota are both accepted.
    nuevo("11111111H", "perez, miren", "33,34", "");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    ASSERT_EQ(rejilla()->filas(), 4);
    EXPECT_EQ(rejilla()->fila(), 3) << "a new successor is appended and selected";
    EXPECT_EQ(celda(3, 3), "33,34");
    EXPECT_EQ(celda(3, 4), "0,00") << "a blank quota is 0";
    // The general data's successor count follows the collection.
    EXPECT_EQ(gDatosGenerales().NumSuc, 3);

    // Entries refused, each with its text under the validation title; the
    // entry stays open with what was typed.
    struct Rechazo {
        const char *nif;
        const char *nombre;
        const char *porcentaje;
        int texto;
    };
    // Cases: an empty name; 100,01 percent; a tax id that differs from the accepted 12345678Z only
    // in its letter; and 00000000T, which is already in the list. The last two share text 545.
    const Rechazo rechazos[] = {
        {"22222222J", "", "1", 917},
        {"22222222J", "sin", "100,01", 926},
        {"12345678A", "sin", "1", 545},
        {"00000000T", "repetido", "1", 545},
    };
    for (const Rechazo &r : rechazos) {
        SCOPED_TRACE(r.texto);
        pulsar("CmdNuevo");
        // Cleared after CmdNuevo and before typing, so the single message counted is the refusal
        // from cmdGuardar.
        mensajes_.limpiar();
        teclear(r.nif, r.nombre, r.porcentaje, "");
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, r.texto);
        EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 75);
        EXPECT_EQ(gAnexoIII().Modo.texto(), "A");
        // The name box still holds what was typed, upper-cased, so the entry stayed open; the
        // collection keeps 3 successors.
        EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), QString::fromUtf8(r.nombre).toUpper());
        EXPECT_EQ(ColSucesores().size(), 3u);
        // Drops the refused entry and returns to mode "C" before the next case.
        pulsar("cmdCancelar");
        EXPECT_EQ(gAnexoIII().Modo.texto(), "C");
    }

    // One hundredth too many: Inicio refuses with the sum's message, no
    // title of its own, and the page stays.
    pulsarFila(1);
    // 33,33 + 33,33 + 33,34 + 0,01 = 100,01, one hundredth over what Inicio accepts.
    nuevo("22222222J", "de mas, ane", "0,01", "1");
    ASSERT_EQ(ColSucesores().size(), 4u);
    mensajes_.limpiar();
    pulsar("cmdInicio");
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, 925);
    // Title 0 sets this message apart from the entry refusals above, which carry title 75.
    EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 0);
    EXPECT_EQ(nombrePagina(), Lista);
    EXPECT_TRUE(gAnexoIII().Modo.texto() == "C");
    // Row 4 is the successor just added. Once it is deleted, 3 remain and the grid has 4 rows: the
    // title row plus three.
    pulsarFila(4);
    pulsar("CmdEliminar");
    EXPECT_EQ(ColSucesores().size(), 3u);
    EXPECT_EQ(rejilla()->filas(), 4);
    EXPECT_EQ(rejilla()->fila(), 1) << "after a deletion row 1 is selected";

    // 33.33 + 33.33 + 33.34 is exactly 100.
    mensajes_.limpiar();
    // With the sum at exactly 100, Inicio returns to the general page, sets ModSucesores and
    // copies the list into ColSucesoresOrg.
    pulsar("cmdInicio");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().numeroTexto;
    ASSERT_EQ(nombrePagina(), "FrmDatGen");
    EXPECT_TRUE(gAnexoIII().ModSucesores);
    EXPECT_EQ(ColSucesoresOrg().size(), 3u) << "the changed list is the new baseline";
    EXPECT_EQ(gEstado().FormularioAnterior, Lista);

    // cmdAceptar on the general page stores and closes the declaration: any message fails the
    // test, and afterwards no page is on show.
    pulsar("cmdAceptar");
    for (const Mensaje &m : mensajes_.mensajes)
        ADD_FAILURE() << m.numeroTexto << " " << m.texto.toStdString();
    ASSERT_EQ(pagina(), nullptr);

    // Read back from the store through the data server.
    ReiniciarModelo();
    EXPECT_TRUE(ColSucesores().empty());
    // Mode "C", key 1 and FrmDecLista as the previous page make FrmDatGen open as for a
    // declaration read from the store; its successors are read along with it.
    gDeclaraciones().Modo = QStringLiteral("C");
    gDeclaraciones().csde = 1;
    gEstado().FormularioAnterior = QStringLiteral("FrmDecLista");
    MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
    ASSERT_EQ(nombrePagina(), "FrmDatGen");
    const ColeccionSucesores &leidos = ColSucesores();
    ASSERT_EQ(leidos.size(), 3u);
    EXPECT_EQ(leidos[0]->DNI, "12345678Z");
    EXPECT_EQ(leidos[0]->NOMBRE, "GARCIA, ANA");
    // The percentage is float and the quota double, hence the two kinds of comparison.
    EXPECT_FLOAT_EQ(leidos[0]->PorcenSucesor(), 33.33f);
    EXPECT_DOUBLE_EQ(leidos[0]->CuotaLiquidacion(), 1234567.5);
    EXPECT_GT(leidos[0]->cssu, 0) << "stored successors have a key";
    EXPECT_EQ(leidos[1]->DNI, "00000000T");
    EXPECT_EQ(leidos[2]->DNI, "11111111H");
    EXPECT_FLOAT_EQ(leidos[2]->PorcenSucesor(), 33.34f);
    EXPECT_DOUBLE_EQ(leidos[2]->CuotaLiquidacion(), 0);

    ASSERT_NE(abrirLista(), nullptr);
    EXPECT_EQ(celda(1, 4), "1.234.567,50");
    EXPECT_EQ(celda(3, 2), "PEREZ, MIREN");
    // Column 0 now holds the key the store gave, no longer "0".
    EXPECT_EQ(celda(1, 0), QString::number(leidos[0]->cssu));
    EXPECT_EQ(rejilla()->fila(), 1);
    // On opening, row 1 is selected and shown in the frame, with the quota formatted as in the
    // grid cell.
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), "GARCIA, ANA") << "row 1 is shown read-only";
    EXPECT_EQ(control<CajaNum>("cnuCuota")->text(), "1.234.567,50");
}

// Edits, deletes and cancels two successors placed straight into the model, and checks that
// cmdCancelarTodo brings them back.
TEST_F(FrmListaSucesoresTest, EditarEliminarYCancelarDevuelveLaLista)
{
    ReiniciarModelo();
    ColSucesores() = {sucesor(7, "12345678Z", "GARCIA, ANA", 50, 1000),
                      sucesor(8, "00000000T", "LOPEZ, JON", 40, 2500.25)};
    // Makes these two the saved copy; the cancel checks below expect exactly them back.
    gAnexoIII().CopiarTablaOrg();
    ASSERT_NE(abrirLista(), nullptr);
    EXPECT_EQ(celda(2, 4), "2.500,25");
    // A whole percentage is still shown with two decimals: 40 becomes "40,00".
    EXPECT_EQ(celda(2, 3), "40,00");

    // Changing a successor: its own tax id is no repetition, the key stays.
    pulsarFila(2);
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), "LOPEZ, JON");
    pulsar("CmdVerSucesor");
    // Mode "M" edits the selected row in place; the list buttons stay disabled until the entry is
    // accepted or cancelled.
    EXPECT_EQ(gAnexoIII().Modo.texto(), "M");
    EXPECT_TRUE(control("txtNombre")->isEnabled());
    EXPECT_FALSE(control("CmdNuevo")->isEnabled()) << "the button bar waits for the entry";
    // The row keeps its own tax id, so the repetition check passes; 50 brings the total to 100.
    teclear("00000000T", "lopez, jon ander", "50", "2500,25");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().numeroTexto;
    EXPECT_EQ(ColSucesores()[1]->NOMBRE, "LOPEZ, JON ANDER");
    EXPECT_EQ(ColSucesores()[1]->cssu, 8);
    EXPECT_EQ(rejilla()->fila(), 2) << "an edited successor stays in its place";
    // And another's tax id is.
    pulsar("CmdVerSucesor");
    mensajes_.limpiar();
    teclear("12345678Z", "lopez, jon ander", "50", "0");
    // numeros() gives the message numbers: only 545, for a tax id held by the other row.
    EXPECT_EQ(mensajes_.numeros(), std::vector<int>{545});
    pulsar("cmdCancelar");

    // 50 + 50 is the limit; a new one on top leaves by Anterior anyway.
    nuevo("11111111H", "perez, miren", "0,01", "0");
    ASSERT_EQ(ColSucesores().size(), 3u);
    // Each deletion selects row 1, so three presses remove all three successors without choosing a
    // row.
    pulsar("CmdEliminar");
    pulsar("CmdEliminar");
    ASSERT_EQ(ColSucesores().size(), 1u);
    pulsar("CmdEliminar");
    EXPECT_TRUE(ColSucesores().empty());
    EXPECT_EQ(rejilla()->filas(), 2) << "one blank row stays";
    EXPECT_EQ(celda(1, 2), "");
    EXPECT_FALSE(control("CmdVerSucesor")->isEnabled());
    EXPECT_FALSE(control("CmdEliminar")->isEnabled());
    EXPECT_EQ(gDatosGenerales().NumSuc, 0);

    // Cancel puts back the list as it was loaded, however often.
    pulsar("cmdCancelarTodo");
    EXPECT_EQ(nombrePagina(), "FrmDatGen");
    ASSERT_EQ(ColSucesores().size(), 2u);
    EXPECT_EQ(ColSucesores()[1]->NOMBRE, "LOPEZ, JON");
    EXPECT_DOUBLE_EQ(ColSucesores()[1]->CuotaLiquidacion(), 2500.25);
    EXPECT_EQ(ColSucesores()[1]->cssu, 8);
    EXPECT_TRUE(gEstado().DeclaracionModificada) << "an accepted entry marked the declaration";
    // Changes the live collection outside the page, then cancels again: the list comes back from
    // the saved copy each time, not only on the first cancel.
    ColSucesores()[0]->NOMBRE = QStringLiteral("CAMBIADO");
    ASSERT_NE(abrirLista(), nullptr);
    pulsar("cmdCancelarTodo");
    EXPECT_EQ(ColSucesores()[0]->NOMBRE, "GARCIA, ANA");

    // Over 100, Anterior leaves without the check.
    ASSERT_NE(abrirLista(), nullptr);
    nuevo("11111111H", "perez, miren", "20", "0");
    // Anterior leaves at 120 percent with no message and still makes the changed list the saved
    // copy, which now has 3 successors.
    pulsar("cmdAnterior");
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_NE(nombrePagina(), Lista);
    EXPECT_EQ(gEstado().FormularioAnterior, Lista);
    EXPECT_EQ(ColSucesoresOrg().size(), 3u);
}

// Return in the grid starts an edit of the selected row, as CmdVerSucesor does; a row click while
// adding discards the half-typed entry.
TEST_F(FrmListaSucesoresTest, IntroEnLaRejillaEditaYUnClicDuranteElAltaLaVacia)
{
    ReiniciarModelo();
    ColSucesores() = {sucesor(7, "12345678Z", "GARCIA, ANA", 50, 1000),
                      sucesor(8, "00000000T", "LOPEZ, JON", 40, 2500.25)};
    ASSERT_NE(abrirLista(), nullptr);
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), "GARCIA, ANA") << "row 1 is shown on opening";
    // The key goes to the grid itself; row 1 is selected on opening, so GARCIA, ANA is the row
    // edited.
    QTest::keyClick(rejilla(), Qt::Key_Return);
    EXPECT_EQ(gAnexoIII().Modo.texto(), "M");
    EXPECT_TRUE(control("txtNombre")->isEnabled());
    EXPECT_EQ(control<CajaNum>("cnuCuota")->text(), "1.000,00");
    pulsar("cmdCancelar");
    EXPECT_EQ(gAnexoIII().Modo.texto(), "C");
    // Cancelling an edit leaves the frame empty, whereas opening the list shows row 1.
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), "");

    pulsar("CmdNuevo");
    escribir("txtNombre", QStringLiteral("a medias"));
    // During "A" a row click keeps the mode but clears the frame; all three list buttons stay
    // disabled and nothing is added.
    pulsarFila(2);
    EXPECT_EQ(gAnexoIII().Modo.texto(), "A");
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), "") << "the new entry starts again";
    for (const char *boton : {"CmdVerSucesor", "CmdEliminar", "CmdNuevo"})
        EXPECT_FALSE(control<QPushButton>(boton)->isEnabled()) << boton;
    EXPECT_EQ(ColSucesores().size(), 2u);
}

// Checks every caption and tooltip, and the grid's column titles, with language offset 0 and
// 10000, and saves a screenshot for each.
TEST_F(FrmListaSucesoresTest, TextosEnAmbosIdiomas)
{
    using T = TextoEsperado;
    static const TextoEsperado textos[] = {
        {"", T::Caption, 924, "LISTA SUCESORES"},
        {"CmdNuevo", T::Caption, 563, "&Nuevo"},
        {"CmdNuevo", T::Tooltip, 611, "Introducir un nuevo partícipe"},
        {"CmdVerSucesor", T::Caption, 904, "Editar"},
        {"CmdVerSucesor", T::Tooltip, 0, "Mostrar los datos de la declaración"},
        {"CmdEliminar", T::Caption, 565, "&Eliminar"},
        {"CmdEliminar", T::Tooltip, 614, "Eliminar el partícipe seleccionado"},
        {"cmdInicio", T::Caption, 670, "   &Inicio"},
        {"cmdInicio", T::Tooltip, 671, "Muestra el panel Datos Generales"},
        {"cmdAnterior", T::Caption, 10, "   &Anterior"},
        {"cmdAnterior", T::Tooltip, 11, "Se accede al apartado anterior. Se salvan los cambios."},
        {"cmdCancelar", T::Caption, 14, "&Cancelar"},
        {"cmdCancelar", T::Tooltip, 15, "Salir. No se salvan los cambios"},
        {"cmdCancelarTodo", T::Caption, 14, "&Cancelar"},
        {"cmdCancelarTodo", T::Tooltip, 0, "Mostrar los datos de la declaración"},
        {"cmdGuardar", T::Caption, 346, "&Aceptar"},
        {"cmdGuardar", T::Tooltip, 0, "Mostrar los datos de la declaración"},
        {"lblDNI", T::Caption, 355, "NIF"},
        {"lblNombre", T::Caption, 356, "Apellidos y Nombre"},
        {"lblPorcentaje", T::Caption, 921, "% liquidación/participación/herencia"},
        {"lblCuota", T::Caption, 920, "Cuota de liquidación, patrimonio y caudal hereditario"},
        {"fraSucesor", T::Caption, 0, "Sucesor"},
    };
    // The grid's column titles.
    struct Columna {
        int columna;
        int numero;
        const char *castellano;
    };
    const Columna columnas[] = {{1, 355, "NIF"}, {2, 356, "Apellidos y Nombre"}, {3, 922, "%"}, {4, 919, "Cuota"}};
    // With offset 0 the titles are compared with the Spanish texts; otherwise with TextoIdioma of
    // their number, read under the offset just set.
    for (int desplazamiento : {0, 10000}) {
        SCOPED_TRACE(desplazamiento);
        // Reset every time round, so the successors and the page are built afresh for each
        // language.
        ReiniciarModelo();
        FijarDesplazamientoIdioma(desplazamiento);
        ColSucesores() = {sucesor(7, "12345678Z", "GARCIA LOPEZ, ANA", 33.33, 1234567.5),
                          sucesor(8, "00000000T", "LOPEZ, JON", 66.67, 25)};
        ASSERT_NE(abrirLista(), nullptr);
        ComprobarTextos(pagina(), textos, desplazamiento);
        for (const Columna &c : columnas) {
            EXPECT_EQ(celda(0, c.columna), desplazamiento == 0 ? QString::fromUtf8(c.castellano) : TextoIdioma(c.numero))
                << c.columna;
        }
        // Columns 0 and 5 have no title and zero width; column 0 is the one that holds the key.
        EXPECT_EQ(celda(0, 0), "");
        EXPECT_EQ(celda(0, 5), "");
        EXPECT_EQ(rejilla()->anchoColumna(0), 0);
        EXPECT_EQ(rejilla()->anchoColumna(5), 0);
        GuardarCaptura(pagina(), QStringLiteral("frmListaSucesores_%1").arg(desplazamiento));
        // Leaves the list, so the next round's abrirLista starts from the general page.
        pulsar("cmdCancelarTodo");
    }
}

} // namespace
