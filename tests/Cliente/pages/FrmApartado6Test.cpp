// The section 6 page, the cessation, driven offscreen by object names on
// copies of the real databases.
#include "PaginaPrueba.h"

#include "CajaFecha.h"
#include "CajaTexto.h"
#include "ModGeneralVentanas.h"
#include "RegistroPaginasDeclaracion.h"
#include "cApartado6.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr const char *Pagina6 = "frmApartado6";

// Fixture for the section 6 page. Before each test it fills the general data: DNI, name, cause 1
// "C" and Apartado6 "X". Its helpers open and unload the page by name and drive the cause list as
// a user would.
class FrmApartado6Test : public PaginaPrueba {
protected:
    void SetUp() override
    {
        // The base setup runs first; the general-data fields written after it are the state every
        // test in this fixture starts from.
        PaginaPrueba::SetUp();
        cDatosGenerales &g = gDatosGenerales();
        g.DNI = QStringLiteral("12345678Z");
        g.NOMBRE = QStringLiteral("GARCIA LOPEZ, ANA");
        g.Causa1 = QStringLiteral("C");
        g.Apartado6 = QStringLiteral("X");
    }

    // Opens the page under its registered name, which starts with a lowercase f here. A null
    // result means the page did not open, so each test asserts against null before it touches a
    // control.
    QWidget *abrir() { return PaginaPrueba::abrir(Pagina6); }

    // Unloads the page as its commands do, without going anywhere.
    void cerrar() { ASSERT_TRUE(MODGENERAL::DescargarPagina(pagina())); }


    // Looked up by object name on every call, so after a close and reopen it returns the combo of
    // the page that is open now.
    QComboBox *lista() const { return control<QComboBox>("cmbDescripcion"); }

    // Chooses an item of the cause list as the user does.
    void elegir(int posicion)
    {
        QComboBox *c = lista();
        // setCurrentIndex alone does not emit activated, because Qt emits that signal only for
        // user interaction. Emitting it by hand runs the page's handler exactly as a real choice
        // would.
        c->setCurrentIndex(posicion);
        emit c->activated(posicion);
    }
};

// Pads on the right with blanks to the 20-character width of the stored description. leftJustified
// does not truncate by default, so longer text comes back whole. Example: "FUSIÓN" has 6
// characters and gets 14 blanks.
QString Relleno(const char *texto)
{
    return QString::fromUtf8(texto).leftJustified(20, QLatin1Char(' '));
}

// Each of the ten fixed causes, in both languages, must store its code and padded description,
// show the code in txtCausa, set the edit flag, keep the free-text box hidden and raise no
// message.
TEST_F(FrmApartado6Test, CadaCausaDeLaListaGuardaSuCodigoYSuDescripcion)
{
    struct Caso {
        int posicion;
        int16_t codigo;
        const char *castellano;
        const char *euskera;
    };
    const Caso casos[] = {
        {0, 10, "CESE DE ACTIVIDAD", "JARDUERA UZTEA"},
        {1, 11, "FALLECIMIENTO", "HERIOTZA"},
        {2, 20, "CESE SIN EXTINCIÓN", "IRAUNGI GABE UZTEA"},
        {3, 22, "TRASLADO DOM. FISCAL", "ZERGA-EGOITZA ALDATU"},
        {4, 24, "DISOLUCIÓN ENTIDAD", "ERAKUNDEA DESEGITEA"},
        {5, 30, "FUSIÓN", "BAT-EGITEA"},
        {6, 31, "ESCISIÓN", "ZATIKETA"},
        {7, 32, "ABSORCIÓN", "XURGAPENA"},
        {8, 33, "APORTACIÓN DE RAMA", "ADARRAREN EKARPENA"},
        {9, 34, "CESIÓN GLOBAL", "LAGAPEN OROKORRA"},
    };
    // Offset 0 gives the Spanish texts and 10000 gives the Basque ones, as the expected
    // descriptions show.
    for (int desplazamiento : {0, 10000}) {
        FijarDesplazamientoIdioma(desplazamiento);
        for (const Caso &c : casos) {
            SCOPED_TRACE(testing::Message() << desplazamiento << " " << c.codigo);
            // The section is reset before each open, so the list starts with no selection (-1).
            // The choice that follows is then always a real edit.
            gApartado6() = cApartado6{};
            ASSERT_NE(abrir(), nullptr);
            // The list holds eleven items: the ten fixed causes and, at index 10, the "other
            // causes" entry in the current language.
            ASSERT_EQ(lista()->count(), 11);
            EXPECT_EQ(lista()->currentIndex(), -1);
            EXPECT_EQ(lista()->itemText(10), desplazamiento == 0 ? "Otras causas" : "Bestelako arrazoiak");
            elegir(c.posicion);
            const char *descripcion = desplazamiento == 0 ? c.castellano : c.euskera;
            EXPECT_EQ(gApartado6().CAUSA, c.codigo);
            EXPECT_EQ(gApartado6().DESCRIPCIONCAUSA.texto(), Relleno(descripcion));
            EXPECT_EQ(texto("txtCausa"), QString::number(c.codigo));
            EXPECT_TRUE(gApartado6().MODIFAPARTADO6);
            EXPECT_FALSE(control("txtSinEpigrafe")->isVisible());
            EXPECT_TRUE(mensajes_.mensajes.empty());
            cerrar();
        }
    }
    // Cancel brings the snapshot back.
    ASSERT_NE(abrir(), nullptr);
    // Position 3 is cause 22. Cancel must undo it back to the empty state the page was opened
    // with: code 0, 20 blanks and no edit flag. It must also return to the general data page and
    // record this page as the previous one.
    elegir(3);
    ASSERT_EQ(gApartado6().CAUSA, 22);
    pulsar("cmdCancelar");
    EXPECT_EQ(gApartado6().CAUSA, 0);
    EXPECT_EQ(gApartado6().DESCRIPCIONCAUSA.texto(), QString(20, QLatin1Char(' ')));
    EXPECT_FALSE(gApartado6().MODIFAPARTADO6);
    EXPECT_EQ(nombrePagina(), "FrmDatGen");
    EXPECT_EQ(gEstado().FormularioAnterior, Pagina6);
}

TEST_F(FrmApartado6Test, AlAbrirSeSeleccionaLaCausaGuardada)
{
    gApartado6().CAUSA = 30;
    gApartado6().DESCRIPCIONCAUSA = QStringLiteral("FUSIÓN");
    // The values are saved before the page opens. The page then selects position 5 for code 30 and
    // shows "30" without counting the open as an edit.
    gApartado6().GuardarDatosAuxiliares();
    ASSERT_NE(abrir(), nullptr);
    EXPECT_EQ(lista()->currentIndex(), 5);
    EXPECT_EQ(texto("txtCausa"), "30");
    EXPECT_FALSE(gApartado6().MODIFAPARTADO6);

    // The same cause read by a Basque user takes the Basque description;
    // opening the page is still no edit.
    cerrar();
    // Reopening in Basque rewrites the description with the Basque text for the same code. The
    // code stays 30 and the edit flag stays false.
    FijarDesplazamientoIdioma(10000);
    ASSERT_NE(abrir(), nullptr);
    EXPECT_EQ(lista()->currentIndex(), 5);
    EXPECT_EQ(gApartado6().DESCRIPCIONCAUSA.texto(), Relleno("BAT-EGITEA"));
    EXPECT_EQ(gApartado6().CAUSA, 30);
    EXPECT_FALSE(gApartado6().MODIFAPARTADO6);
}

TEST_F(FrmApartado6Test, OtrasCausasConTextoLibre)
{
    ASSERT_NE(abrir(), nullptr);
    // Index 10 stores code 99 and the item's own text as the description. It shows the free-text
    // box with that padded text and leaves the list reachable only by click.
    elegir(10);
    EXPECT_EQ(gApartado6().CAUSA, 99);
    EXPECT_EQ(gApartado6().DESCRIPCIONCAUSA.texto(), Relleno("Otras causas"));
    auto *libre = control<CajaTexto>("txtSinEpigrafe");
    EXPECT_TRUE(libre->isVisible());
    EXPECT_EQ(libre->text(), Relleno("Otras causas"));
    EXPECT_EQ(lista()->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(texto("txtCausa"), "99");

    // Leaving the box untouched changes nothing.
    gApartado6().MODIFAPARTADO6 = false;
    // Focus entering and leaving the box without a keystroke must not set the edit flag.
    libre->setFocus(Qt::TabFocusReason);
    libre->clearFocus();
    EXPECT_FALSE(gApartado6().MODIFAPARTADO6);

    // Typed text is upper-cased. It is stored padded in DESCRIPCIONCAUSA and unpadded in
    // OTRASCAUSAS. It also replaces the text of the last list item and clears the list selection,
    // while the item count stays at 11.
    escribir("txtSinEpigrafe", QStringLiteral("quiebra judicial"));
    EXPECT_EQ(gApartado6().CAUSA, 99);
    EXPECT_EQ(gApartado6().DESCRIPCIONCAUSA.texto(), Relleno("QUIEBRA JUDICIAL")) << "typed keys are upper-cased";
    EXPECT_EQ(gApartado6().OTRASCAUSAS, "QUIEBRA JUDICIAL");
    EXPECT_EQ(lista()->count(), 11);
    EXPECT_EQ(lista()->itemText(10), "QUIEBRA JUDICIAL");
    EXPECT_EQ(lista()->currentIndex(), -1);
    EXPECT_TRUE(gApartado6().MODIFAPARTADO6);

    // A text longer than the description's 20 characters is cut by the box.
    escribir("txtSinEpigrafe", QStringLiteral("suspension de pagos sin convenio"));
    // The 32 typed characters are cut to their first 20: "SUSPENSION" (10), a blank, "DE", a blank
    // and "PAGOS" make 19, and the trailing blank makes 20.
    EXPECT_EQ(gApartado6().DESCRIPCIONCAUSA.texto(), "SUSPENSION DE PAGOS ");
    EXPECT_TRUE(mensajes_.mensajes.empty());
}

TEST_F(FrmApartado6Test, CausaLibreGuardadaSeVuelveAMostrarAlReabrir)
{
    // Stored through the data server and read back.
    gApartado6().setFECHACESE(20240301);
    // Code 99 with a free description is saved with the declaration and loaded back, so the page
    // is fed from the data server rather than from memory.
    gApartado6().CAUSA = 99;
    gApartado6().DESCRIPCIONCAUSA = QStringLiteral("QUIEBRA JUDICIAL");
    gApartado6().Lleno = true;
    gDeclaraciones().Modo = QStringLiteral("A");
    ASSERT_TRUE(gDeclaraciones().GuardarDeclaracionCompleta());
    const int32_t clave = gDeclaraciones().csde;
    // ReiniciarModelo clears the model, so the saved key is put back before CargarDeclaracion
    // reads the declaration again.
    ReiniciarModelo();
    gDeclaraciones().csde = clave;
    gDeclaraciones().Modo = QStringLiteral("C");
    gDeclaraciones().CargarDeclaracion();
    ASSERT_EQ(gApartado6().CAUSA, 99);

    ASSERT_NE(abrir(), nullptr);
    EXPECT_EQ(lista()->count(), 11);
    // On reopen the last item carries the saved free text padded to 20 and is selected. The free
    // box shows the same text, and the date 20240301 appears as 01/03/2024.
    EXPECT_EQ(lista()->itemText(10), Relleno("QUIEBRA JUDICIAL"));
    EXPECT_EQ(lista()->currentIndex(), 10);
    EXPECT_TRUE(control("txtSinEpigrafe")->isVisible());
    EXPECT_EQ(texto("txtSinEpigrafe"), Relleno("QUIEBRA JUDICIAL"));
    EXPECT_EQ(texto("txtCausa"), "99");
    EXPECT_EQ(texto("txtFecha"), "01/03/2024");
    EXPECT_FALSE(gApartado6().MODIFAPARTADO6);
}

TEST_F(FrmApartado6Test, UnaCausaLibreConApostrofoSeBuscaComoTexto)
{
    // A description with an apostrophe (typed before the key filter kept it
    // out) is looked up as a text: it is no cause of the table.
    gApartado6().CAUSA = 99;
    gApartado6().DESCRIPCIONCAUSA = QStringLiteral("D'ORS ' OR '1'='1");
    gApartado6().GuardarDatosAuxiliares();
    ASSERT_NE(abrir(), nullptr);
    // Choosing a fixed cause and then index 10 again makes the page look the stored description up
    // once more.
    elegir(0);
    ASSERT_EQ(gApartado6().CAUSA, 10);
    elegir(10);
    // gtest evaluates the streamed text only when the check fails, so front() is reached only when
    // the list is not empty.
    EXPECT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    EXPECT_EQ(gApartado6().CAUSA, 99);
    // The 17 stored characters come back unchanged, followed by 3 blanks, with code 99 and no
    // message.
    EXPECT_EQ(gApartado6().DESCRIPCIONCAUSA.texto(), "D'ORS ' OR '1'='1   ");
}

TEST_F(FrmApartado6Test, FechaDeCese)
{
    // The date of effect is zeroed first so the test can show that typing the cessation date
    // writes it too.
    gDatosGenerales().FECHAVIGOR = 0;
    ASSERT_NE(abrir(), nullptr);
    EXPECT_EQ(texto("txtFecha"), "__/__/____");
    // The box takes day, month and year digits. The model stores the date as yyyymmdd, so 15032024
    // becomes 20240315.
    escribir("txtFecha", QStringLiteral("15032024"));
    EXPECT_EQ(gApartado6().FECHACESE(), 20240315);
    EXPECT_EQ(gDatosGenerales().FECHAVIGOR, 20240315) << "the cessation date is the date of effect";
    EXPECT_TRUE(gApartado6().MODIFAPARTADO6);
    EXPECT_TRUE(mensajes_.mensajes.empty());

    // No calendar date, and an emptied box: refused, the focus goes back.
    struct Caso {
        const char *tecleado;
        int texto;
    };
    // February 31 is refused with text 88. An emptied box is refused with text 0, whose wording is
    // built at run time, so it is checked by its opening words. Both come under title 86, send the
    // focus back to txtFecha and keep the previous date.
    for (const Caso &c : {Caso{"31022024", 88}, Caso{"", 0}}) {
        SCOPED_TRACE(c.tecleado);
        mensajes_.limpiar();
        escribir("txtFecha", QString::fromLatin1(c.tecleado));
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, c.texto);
        if (c.texto == 0) {
            EXPECT_TRUE(mensajes_.mensajes[0].texto.startsWith(QStringLiteral("La fecha introducida debe estar en el intervalo ")));
        }
        EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 86);
        EXPECT_EQ(mensajes_.focos.value(0), "txtFecha");
        EXPECT_EQ(gApartado6().FECHACESE(), 20240315);
    }

    // The same date again changes nothing.
    gApartado6().MODIFAPARTADO6 = false;
    mensajes_.limpiar();
    // Typing the stored date again is compared with it and counted as no edit.
    escribir("txtFecha", QStringLiteral("15032024"));
    EXPECT_FALSE(gApartado6().MODIFAPARTADO6);
    EXPECT_TRUE(mensajes_.mensajes.empty());
}

TEST_F(FrmApartado6Test, FechaDeInscripcion)
{
    ASSERT_NE(abrir(), nullptr);
    escribir("txtInscripcion", QStringLiteral("20032024"));
    EXPECT_EQ(gApartado6().FechaInscripcion, 20240320);
    EXPECT_TRUE(mensajes_.mensajes.empty());
    // A date in 1800 is refused under title 86 with the focus sent back, and the earlier date is
    // kept.
    escribir("txtInscripcion", QStringLiteral("01011800"));
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 86);
    EXPECT_EQ(mensajes_.focos.value(0), "txtInscripcion");
    EXPECT_EQ(gApartado6().FechaInscripcion, 20240320);
    // Emptied, the date goes without a word.
    mensajes_.limpiar();
    // Unlike the cessation date, an empty inscription date is accepted silently and stored as 0.
    escribir("txtInscripcion", QString());
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_EQ(gApartado6().FechaInscripcion, 0);
}

TEST_F(FrmApartado6Test, SalirSinCausaOSinFechaLoImpide)
{
    // Leaving is checked even when nothing was edited.
    ASSERT_NE(abrir(), nullptr);
    // No description, even without an edit.
    pulsar("cmdAnterior");
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, 90);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 75);
    EXPECT_EQ(nombrePagina(), Pagina6);

    // A cause without a cessation date.
    elegir(1);
    mensajes_.limpiar();
    pulsar("cmdInicio");
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, 89);
    EXPECT_EQ(mensajes_.focos.value(0), "txtFecha");
    EXPECT_EQ(nombrePagina(), Pagina6);

    escribir("txtFecha", QStringLiteral("15032024"));
    mensajes_.limpiar();
    // With both a cause and a date, leaving goes to the general data page. It marks the section
    // filled, clears its edit flag, marks the declaration modified and keeps cause 11.
    pulsar("cmdInicio");
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_EQ(nombrePagina(), "FrmDatGen");
    EXPECT_TRUE(gApartado6().Lleno);
    EXPECT_FALSE(gApartado6().MODIFAPARTADO6);
    EXPECT_TRUE(gEstado().DeclaracionModificada);
    EXPECT_EQ(gApartado6().CAUSA, 11);
}

TEST_F(FrmApartado6Test, SiguienteSoloConApartado7OAnexos)
{
    ASSERT_NE(abrir(), nullptr);
    // With only section 6 marked, both Next controls are disabled. They are enabled once Apartado7
    // is set to "X".
    EXPECT_FALSE(control("cmdSiguiente")->isEnabled());
    EXPECT_FALSE(control("PicSiguiente")->isEnabled());
    cerrar();
    gDatosGenerales().Apartado7 = QStringLiteral("X");
    ASSERT_NE(abrir(), nullptr);
    EXPECT_TRUE(control("cmdSiguiente")->isEnabled());
    EXPECT_TRUE(control("PicSiguiente")->isEnabled());
}

TEST_F(FrmApartado6Test, CaptionsEnLosDosIdiomas)
{
    struct Caso {
        int desplazamiento;
        const char *titulo;
        const char *fecha;
        const char *mascara;
    };
    // The Basque date mask puts the year first, which differs from the Spanish day-first one.
    for (const Caso &c : {Caso{0, "APARTADO 6. CESE", "Fecha del Cese Efectivo: ", "__/__/____"},
                          Caso{10000, "6. ATALA. AMAIERA", "Benetako amaieraren data", "____/__/__"}}) {
        FijarDesplazamientoIdioma(c.desplazamiento);
        ASSERT_NE(abrir(), nullptr);
        EXPECT_EQ(pagina()->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(control<QLabel>("Label1")->text(), QString::fromUtf8(c.fecha));
        EXPECT_EQ(texto("txtFecha"), c.mascara);
        cerrar();
    }
}

} // namespace
