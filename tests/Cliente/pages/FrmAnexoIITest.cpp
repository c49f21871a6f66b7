// The annex II page, driven offscreen by object names on copies of the real
// databases.
#include "PaginaPrueba.h"
#include "Captura.h"
#include "TextosPagina.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "ListaSeleccion.h"
#include "ModGeneralVentanas.h"
#include "RegistroPaginasDeclaracion.h"
#include "cAnexoII.h"
#include "cApartado5.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

// Object name of the annex page: what nombrePagina() returns while the page is open, and what
// FormularioAnterior holds after leaving it.
constexpr const char *Anexo = "frmAnexoII";

// Each test resets the global model and fills the annex it needs before opening the page, because
// the page reads those globals when it opens.
class FrmAnexoIITest : public PaginaPrueba {
protected:
    // A declaration with annex II marked and the given date of effect,
    // the annex as the model holds it now taken as loaded.
    QWidget *abrirAnexo(int32_t fechaVigor = 20130601)
    {
        // Marks annex II on the general data before the page opens.
        gDatosGenerales().AnexoII = QStringLiteral("X");
        // The date of effect decides what the page shows: the default 20130601 keeps the
        // revocation box, while 20150101 hides and clears it, as a test below shows.
        gDatosGenerales().FECHAVIGOR = fechaVigor;
        // Takes the annex as it stands as the accepted copy, so it must come after every change a
        // test makes to the model; CmdCancelar later brings the annex back to this copy.
        gAnexoII().RellenarTablaAuxiliar();
        // Returns the page widget, or null if it did not open, which callers assert against.
        return abrir(Anexo);
    }

    // A foreign address and a representative in the territory's province.
    static void anexoCompleto()
    {
        // These values pass every check on leaving, since the last loop of the checks test leaves
        // without a message. Province 20 with municipality 2 is what picking HARITZALDE from the
        // list stores in the round-trip test.
        cAnexoII &a = gAnexoII();
        a.DireccionDom = QStringLiteral("RUE DE LA PAIX 1");
        a.PoblacionDom = QStringLiteral("PARIS");
        a.Nacionalidad = QStringLiteral("FRANCESA");
        a.NIFRepresentante = QStringLiteral("12345678Z");
        a.NombreRepresentante = QStringLiteral("LOPEZ");
        a.DomicilioRepresentante = QStringLiteral("CALLE MAYOR 1");
        a.CodigoProvincia = 20;
        a.NombreProvincia = QStringLiteral("ARVENDIA");
        a.CodigoMunicipio = 2;
        a.NombreMunicipio = QStringLiteral("HARITZALDE");
    }

    // A start of activity typed on the general-data page, annex II marked.
    void declaracionNueva()
    {
        // If typing the start of activity fails fatally, ASSERT_NO_FATAL_FAILURE returns from this
        // helper, so annex II is not marked on a half-typed page; the failure still counts against
        // the calling test.
        ASSERT_NO_FATAL_FAILURE(teclearInicioActividad());
        apartado5DeInicioActividad();
        // Marks annex II through the general page, as a user would, before cmdAnexoII is pressed.
        pulsar("chkAnexoII");
        // Drops the messages the general page raised, so the emptiness checks that follow see only
        // the annex's messages.
        mensajes_.limpiar();
    }
};

TEST_F(FrmAnexoIITest, RellenoDesdeDatosGeneralesSeGuardaYSeLeeDeNuevo)
{
    // Starts from an empty model and types the general data in, so the annex begins from what the
    // general page holds.
    ReiniciarModelo();
    declaracionNueva();
    pulsar("cmdAnexoII");
    // The streamed front() is evaluated only when the assertion fails, that is, only when the list
    // is not empty.
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    ASSERT_EQ(nombrePagina(), Anexo);
    // Loading the page leaves Modificaciones false; only edits set it.
    EXPECT_FALSE(gAnexoII().Modificaciones) << "opening is no edit";
    // Without AnexoIII marked the next button stays off; the cancel test marks it and finds the
    // button on.
    EXPECT_FALSE(control("cmdSiguiente")->isEnabled()) << "annex III is not marked";

    // Typed in lower case; the checks below expect upper case in the model.
    escribir("txtDomicilio", QStringLiteral("rue de la paix 1"));
    escribir("txtNombreMunicipio", QStringLiteral("paris"));
    escribir("txtNacionalidad", QStringLiteral("francesa"));
    escribir("txtFormaJuridica", QStringLiteral("sarl"));
    // Answering yes on the first row enables the modality boxes, which are off before that, as the
    // row test shows.
    pulsar("chklbl1Si");
    EXPECT_TRUE(control("chkNoCierra")->isEnabled());
    // chkNoCierra stores modality C. The yes boxes that follow fill OtrosEstablecimientos,
    // Obligado, Establecimientos and Aplicacion in turn, as the checks below show.
    pulsar("chkNoCierra");
    pulsar("chklbl2Si");
    pulsar("chklbl5Si");
    // chklbl6No is enabled only once row 5 is answered yes; answering no there disables it again.
    EXPECT_TRUE(control("chklbl6No")->isEnabled());
    pulsar("chklbl6No");
    pulsar("chklbl4Si");
    // A percentage of 35 is stored even though no pro rata option is chosen.
    escribir("numPorcentaje", QStringLiteral("35"));
    escribir("txtNIF", QStringLiteral("12345678z"));
    escribir("txtNombre", QStringLiteral("lopez perez, jon"));
    escribir("txtRepDomicilio", QStringLiteral("calle mayor 1"));
    // Typing code 20 fills the province name and turns on the municipality list button; for code
    // 28 that button stays off.
    escribir("numCodigoProvincia", QStringLiteral("20"));
    EXPECT_EQ(texto("txtNombreProvincia"), "ARVENDIA");
    ASSERT_TRUE(control("cmdListaMunicipios")->isEnabled()) << "municipalities are listed for province 20";
    pulsar("cmdListaMunicipios");
    auto *municipios = control<ListaSeleccion>("lstmunicipios");
    ASSERT_TRUE(municipios->isVisible());
    // seleccionar picks the row that buscarTexto finds, and Return takes that municipality,
    // storing code 2 and its name, and closes the list.
    municipios->seleccionar(municipios->buscarTexto(QStringLiteral("HARITZALDE")));
    QTest::keyClick(municipios, Qt::Key_Return);
    EXPECT_FALSE(municipios->isVisible());
    // Upper-casing covers ñ, giving ESPAÑOLA.
    escribir("txtNacionalidadRep", QStringLiteral("española"));
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();

    const cAnexoII &a = gAnexoII();
    EXPECT_EQ(a.DireccionDom, "RUE DE LA PAIX 1") << "typed keys are upper-cased";
    EXPECT_EQ(a.PoblacionDom, "PARIS");
    EXPECT_EQ(a.Nacionalidad, "FRANCESA");
    EXPECT_EQ(a.FormaJuridica, "SARL");
    EXPECT_EQ(a.TerritorioHistorico, "S");
    EXPECT_EQ(a.ModalidadEstablecimiento, "C");
    EXPECT_EQ(a.OtrosEstablecimientos, "S");
    EXPECT_EQ(a.Obligado, "S");
    EXPECT_EQ(a.Establecimientos, "N");
    EXPECT_EQ(a.Aplicacion, "S");
    EXPECT_EQ(a.PORCENTAJE, 35);
    EXPECT_EQ(a.NIFRepresentante, "12345678Z");
    EXPECT_EQ(a.NombreRepresentante, "LOPEZ PEREZ, JON");
    EXPECT_EQ(a.DomicilioRepresentante, "CALLE MAYOR 1");
    EXPECT_EQ(a.CodigoProvincia, 20);
    EXPECT_EQ(a.NombreProvincia, "ARVENDIA");
    EXPECT_EQ(a.CodigoMunicipio, 2);
    EXPECT_EQ(a.NombreMunicipio, "HARITZALDE");
    EXPECT_EQ(a.NacionalidadRepresentante, "ESPAÑOLA");
    EXPECT_TRUE(a.Modificaciones);

    // cmdInicio checks the annex and, with no message, accepts it. Lleno is set, Modificaciones
    // cleared, the declaration marked as changed and the accepted copy updated before the general
    // page shows.
    pulsar("cmdInicio");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    ASSERT_EQ(nombrePagina(), "FrmDatGen");
    EXPECT_TRUE(a.Lleno);
    EXPECT_FALSE(a.Modificaciones);
    EXPECT_TRUE(gEstado().DeclaracionModificada);
    EXPECT_EQ(a.TablaAuxiliar().NombreMunicipio, "HARITZALDE") << "the accepted annex is the snapshot";
    // Returning to the general page does not reload the annex, so the model still holds the typed
    // values.
    EXPECT_EQ(gAnexoII().DireccionDom, "RUE DE LA PAIX 1") << "the general page did not reload";

    // cmdAceptar on the general page stores the declaration and closes it; if the page is still
    // open, a message stopped it, and the failure shows its text.
    pulsar("cmdAceptar");
    ASSERT_EQ(pagina(), nullptr) << (mensajes_.mensajes.empty() ? std::string()
                                                                 : mensajes_.mensajes.front().texto.toStdString());

    // Read back from the store through the data server.
    ReiniciarModelo();
    EXPECT_EQ(gAnexoII().DireccionDom, "");
    // With these settings and the declaration list as previous page, MostrarPagina loads csde 1
    // from the store, as the checks below find.
    gDeclaraciones().Modo = QStringLiteral("C");
    gDeclaraciones().csde = 1;
    gEstado().FormularioAnterior = QStringLiteral("FrmDecLista");
    MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
    ASSERT_EQ(nombrePagina(), "FrmDatGen");
    EXPECT_EQ(gAnexoII().NombreRepresentante, "LOPEZ PEREZ, JON");
    EXPECT_EQ(gAnexoII().PORCENTAJE, 35);
    EXPECT_TRUE(gAnexoII().Lleno);
    pulsar("cmdAnexoII");
    ASSERT_EQ(nombrePagina(), Anexo);
    // Every box of the reopened page against its stored value, with numbers shown as plain digits;
    // numCodigoMunicipio shows the 2 picked from the list.
    const std::pair<const char *, const char *> cajas[] = {
        {"txtDomicilio", "RUE DE LA PAIX 1"}, {"txtNombreMunicipio", "PARIS"},
        {"txtNacionalidad", "FRANCESA"},      {"txtFormaJuridica", "SARL"},
        {"numPorcentaje", "35"},              {"txtNIF", "12345678Z"},
        {"txtNombre", "LOPEZ PEREZ, JON"},    {"txtRepDomicilio", "CALLE MAYOR 1"},
        {"numCodigoProvincia", "20"},         {"txtNombreProvincia", "ARVENDIA"},
        {"numCodigoMunicipio", "2"},          {"txtNombreMunRepr", "HARITZALDE"},
        {"txtNacionalidadRep", "ESPAÑOLA"},
    };
    for (const auto &[caja, valor] : cajas)
        EXPECT_EQ(texto(caja), QString::fromUtf8(valor)) << caja;
    // Each answer comes back as its one marked box, and the other boxes of each row stay clear.
    for (const char *casilla : {"chklbl1Si", "chkNoCierra", "chklbl2Si", "chklbl5Si", "chklbl6No", "chklbl4Si"})
        EXPECT_TRUE(marcada(casilla)) << casilla;
    for (const char *casilla : {"chklbl1No", "chkCierra", "chkOcasional", "chklbl5No", "chklbl6Si"})
        EXPECT_FALSE(marcada(casilla)) << casilla;
    // Filling the page from the store is not an edit.
    EXPECT_FALSE(gAnexoII().Modificaciones);
}

TEST_F(FrmAnexoIITest, CadaComprobacionConSuMensajeYSuFoco)
{
    // One broken annex. romper spoils a complete annex, texto and titulo are the expected
    // message's text numbers, and foco names the controls that must get focus, joined by commas.
    struct Caso {
        const char *nombre;
        std::function<void(cAnexoII &)> romper;
        int texto;
        int titulo;
        const char *foco;        // "" none
        const char *listaAbierta; // "" none
    };
    // The first case empties everything except a percentage of 40 and still expects a single
    // message with no focus. Each other case spoils one field, so its message shows which check
    // caught it.
    const Caso casos[] = {
        {"nada relleno", [](cAnexoII &a) { a = cAnexoII{}; a.PORCENTAJE = 40; }, 281, 125, "", ""},
        {"sin domicilio", [](cAnexoII &a) { a.DireccionDom.clear(); }, 114, 115, "txtDomicilio", ""},
        {"sin poblacion", [](cAnexoII &a) { a.PoblacionDom.clear(); }, 134, 119, "txtNombreMunicipio", ""},
        {"sin nacionalidad", [](cAnexoII &a) { a.Nacionalidad.clear(); }, 728, 729, "txtNacionalidad", ""},
        {"sin modalidad", [](cAnexoII &a) { a.TerritorioHistorico = "S"; }, 730, 731, "chkCierra", ""},
        {"sin nif", [](cAnexoII &a) { a.NIFRepresentante.clear(); }, 738, 739, "txtNIF", ""},
        {"nif no valido", [](cAnexoII &a) { a.NIFRepresentante = "12345678A"; }, 545, 158, "txtNIF", ""},
        {"sin nombre", [](cAnexoII &a) { a.NombreRepresentante.clear(); }, 734, 735, "txtNombre", ""},
        {"sin domicilio rep", [](cAnexoII &a) { a.DomicilioRepresentante.clear(); }, 732, 733, "txtRepDomicilio",
         ""},
        {"sin provincia", [](cAnexoII &a) { a.NombreProvincia.clear(); a.CodigoProvincia = 0; }, 744, 745, "",
         "lstprovincias"},
        {"sin municipio propio", [](cAnexoII &a) { a.NombreMunicipio.clear(); }, 740, 741, "", "lstmunicipios"},
        {"sin municipio ajeno",
         [](cAnexoII &a) {
             // Province 28 has no municipality list, so a missing municipality sends focus to the
             // typed name, where the province 20 case before it opens lstmunicipios instead.
             a.CodigoProvincia = 28;
             a.NombreProvincia = "MADRID";
             a.CodigoMunicipio = 0;
             a.NombreMunicipio.clear();
         },
         740, 741, "txtNombreMunRepr", ""},
        {"sin opcion de construccion", [](cAnexoII &a) { a.Obligado = "S"; }, 742, 743, "chklbl6Si", ""},
        {"revocacion sin porcentaje", [](cAnexoII &a) { a.OpcionApl = "R"; }, 386, 387, "numPorcentaje", ""},
        {"revocacion con mas de cien", [](cAnexoII &a) { a.OpcionApl = "R"; a.PORCENTAJE = 120; }, 695, 387,
         "numPorcentaje", ""},
    };
    // Each case builds its own model and page, so no case's changes reach the next.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ReiniciarModelo();
        anexoCompleto();
        c.romper(gAnexoII());
        // Opening after romper makes the broken annex the accepted copy too.
        ASSERT_NE(abrirAnexo(), nullptr);
        // cmdInicio runs the checks; a failure keeps the page open and records one message.
        pulsar("cmdInicio");
        EXPECT_EQ(nombrePagina(), Anexo) << "the page stays open";
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, c.texto);
        EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, c.titulo);
        // Focus requests are joined in order with commas; an empty foco expects none.
        EXPECT_EQ(mensajes_.focos.join(QLatin1Char(',')), QString::fromLatin1(c.foco));
        for (const char *lista : {"lstprovincias", "lstmunicipios"})
            EXPECT_EQ(control(lista)->isVisible(), qstrcmp(lista, c.listaAbierta) == 0) << lista;
        // A failed check leaves the declaration unmarked as changed.
        EXPECT_FALSE(gEstado().DeclaracionModificada);
        // CmdCancelar leaves without checking, so every case ends on the general page.
        pulsar("CmdCancelar");
        EXPECT_EQ(nombrePagina(), "FrmDatGen");
    }

    // Complete, it leaves; with the revocation and a percentage too.
    for (int porcentaje : {0, 1, 100}) {
        ReiniciarModelo();
        anexoCompleto();
        if (porcentaje > 0) {
            gAnexoII().OpcionApl = QStringLiteral("R");
            gAnexoII().PORCENTAJE = int16_t(porcentaje);
        }
        ASSERT_NE(abrirAnexo(), nullptr);
        pulsar("cmdInicio");
        EXPECT_TRUE(mensajes_.mensajes.empty()) << porcentaje;
        EXPECT_EQ(nombrePagina(), "FrmDatGen");
    }
}

TEST_F(FrmAnexoIITest, LaComprobacionSigueLaOpcionElegidaNoUnaCasillaOculta)
{
    // From 2014 on a stored revocation is shown, hidden and cleared: no
    // percentage is demanded for an option the user cannot see.
    ReiniciarModelo();
    anexoCompleto();
    // A revocation with no percentage fails the checks when its box is shown, as the revocation
    // case above does.
    gAnexoII().OpcionApl = QStringLiteral("R");
    gAnexoII().PORCENTAJE = 0;
    // 20150101 is a date of effect where the revocation box is hidden.
    ASSERT_NE(abrirAnexo(20150101), nullptr);
    EXPECT_FALSE(control("chkRevocacion")->isVisible());
    // Opening clears the hidden option without counting as an edit.
    EXPECT_EQ(gAnexoII().OpcionApl, "");
    EXPECT_FALSE(gAnexoII().Modificaciones);
    // CmdAnterior goes back to the general page with no message and records this page as the
    // previous one.
    pulsar("CmdAnterior");
    EXPECT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().numeroTexto;
    EXPECT_EQ(nombrePagina(), "FrmDatGen");
    EXPECT_EQ(gEstado().FormularioAnterior, Anexo);
}

TEST_F(FrmAnexoIITest, FilasDeCasillasYFilasDependientes)
{
    ReiniciarModelo();
    ASSERT_NE(abrirAnexo(), nullptr);
    // Before any answer, the modality boxes and both row 6 boxes are off, and so is the
    // municipality list button, since no province is set.
    for (const char *casilla : {"chkCierra", "chkOcasional", "chkNoCierra", "chklbl6Si", "chklbl6No"})
        EXPECT_FALSE(control(casilla)->isEnabled()) << casilla;
    EXPECT_FALSE(control("cmdListaMunicipios")->isEnabled());

    cAnexoII &a = gAnexoII();
    pulsar("chklbl1Si");
    EXPECT_EQ(a.TerritorioHistorico, "S");
    // The modality boxes hold one choice: marking chkNoCierra unmarks chkCierra, and pressing the
    // marked box again empties the modality.
    pulsar("chkCierra");
    pulsar("chkNoCierra");
    EXPECT_FALSE(marcada("chkCierra"));
    EXPECT_TRUE(marcada("chkNoCierra"));
    EXPECT_EQ(a.ModalidadEstablecimiento, "C");
    pulsar("chkNoCierra");
    EXPECT_EQ(a.ModalidadEstablecimiento, "");
    pulsar("chkOcasional");
    // Answering no unmarks the yes box, empties the modality and disables the modality boxes.
    pulsar("chklbl1No");
    EXPECT_EQ(a.TerritorioHistorico, "N");
    EXPECT_FALSE(marcada("chklbl1Si"));
    EXPECT_FALSE(control("chkOcasional")->isEnabled());
    EXPECT_EQ(a.ModalidadEstablecimiento, "") << "the modality goes with the answer";
    pulsar("chklbl1Si");
    EXPECT_EQ(a.TerritorioHistorico, "S");
    EXPECT_FALSE(marcada("chklbl1No"));
    // Pressing a marked yes box again empties the stored answer instead of setting N.
    pulsar("chklbl1Si");
    EXPECT_EQ(a.TerritorioHistorico, "") << "the yes box toggles the stored answer";

    pulsar("chklbl5Si");
    pulsar("chklbl6Si");
    EXPECT_EQ(a.Establecimientos, "S");
    pulsar("chklbl6No");
    EXPECT_EQ(a.Establecimientos, "N");
    EXPECT_FALSE(marcada("chklbl6Si"));
    // No on row 5 stores N, empties row 6's answer, and unmarks and disables its boxes.
    pulsar("chklbl5No");
    EXPECT_EQ(a.Obligado, "N");
    EXPECT_EQ(a.Establecimientos, "");
    EXPECT_FALSE(control("chklbl6No")->isEnabled());
    EXPECT_FALSE(marcada("chklbl6No"));

    // The special pro rata and its percentage.
    escribir("numPorcentaje", QStringLiteral("35"));
    EXPECT_EQ(a.PORCENTAJE, 35);
    // The option stores O, zeroes the percentage and turns its box off. The revocation then stores
    // R, unmarks the option and turns the box back on, still at 0.
    pulsar("chkOpcion");
    EXPECT_EQ(a.OpcionApl, "O");
    EXPECT_EQ(a.PORCENTAJE, 0);
    EXPECT_FALSE(control("numPorcentaje")->isEnabled());
    EXPECT_EQ(texto("numPorcentaje"), "0");
    pulsar("chkRevocacion");
    EXPECT_EQ(a.OpcionApl, "R");
    EXPECT_FALSE(marcada("chkOpcion"));
    EXPECT_TRUE(control("numPorcentaje")->isEnabled());
    EXPECT_EQ(a.PORCENTAJE, 0);

    // guardado is the stored percentage after typing texto; rechazado expects the single message
    // 155 with title 156.
    struct CasoPorcentaje {
        const char *texto;
        int guardado;
        bool rechazado;
    };
    // Worked values: 2.5 and 1.5 both store 2, "5,5" stores 5, "abc" stores 0, and -5 is kept with
    // no message. 101 is refused and the 100 from the row before stays stored, so the order of
    // these rows matters.
    const CasoPorcentaje porcentajes[] = {
        {"100", 100, false}, {"101", 100, true}, {"2.5", 2, false}, {"5,5", 5, false},
        {"1.5", 2, false},   {"abc", 0, false},  {"-5", -5, false},
    };
    for (const CasoPorcentaje &c : porcentajes) {
        SCOPED_TRACE(c.texto);
        // Cleared for each case, so each expects only the message its own text raises.
        mensajes_.limpiar();
        escribir("numPorcentaje", QString::fromLatin1(c.texto));
        EXPECT_EQ(a.PORCENTAJE, c.guardado);
        if (c.rechazado) {
            ASSERT_EQ(mensajes_.mensajes.size(), 1u);
            EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, 155);
            EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 156);
            // The box keeps the refused text while the model keeps 100.
            EXPECT_EQ(texto("numPorcentaje"), "101") << "the typed text stays";
        } else {
            EXPECT_TRUE(mensajes_.mensajes.empty());
        }
    }
    // The typing above counts as an edit.
    EXPECT_TRUE(a.Modificaciones);
}

TEST_F(FrmAnexoIITest, ProvinciaMunicipioYNIFDelRepresentante)
{
    ReiniciarModelo();
    ASSERT_NE(abrirAnexo(), nullptr);
    cAnexoII &a = gAnexoII();

    // Province 28 fills its name from the code but has no municipality list, so the municipality
    // name is typed.
    escribir("numCodigoProvincia", QStringLiteral("28"));
    EXPECT_EQ(a.CodigoProvincia, 28);
    EXPECT_EQ(a.NombreProvincia, "MADRID");
    EXPECT_FALSE(control("cmdListaMunicipios")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>("txtNombreMunRepr")->isReadOnly()) << "the name is typed";
    escribir("txtNombreMunRepr", QStringLiteral("alcala"));
    EXPECT_EQ(a.NombreMunicipio, "ALCALA");
    // The unknown code 99 clears the code, the province name and the municipality, and leaves the
    // province list button off.
    escribir("numCodigoProvincia", QStringLiteral("99"));
    EXPECT_EQ(a.CodigoProvincia, 0);
    EXPECT_EQ(a.NombreProvincia, "");
    EXPECT_EQ(a.NombreMunicipio, "") << "a change of province clears the municipality";
    EXPECT_FALSE(control("cmdListaProvincias")->isEnabled());

    // From the list: a province other than 20 sends the focus to the name.
    control<QPushButton>("cmdListaProvincias")->setEnabled(true);
    pulsar("cmdListaProvincias");
    auto *provincias = control<ListaSeleccion>("lstprovincias");
    ASSERT_TRUE(provincias->isVisible());
    provincias->seleccionar(provincias->buscarTexto(QStringLiteral("VIZCAYA")));
    ASSERT_NE(provincias->currentItem(), nullptr);
    // A double click takes the selected province and closes the list.
    emit provincias->itemDoubleClicked(provincias->currentItem());
    EXPECT_FALSE(provincias->isVisible());
    EXPECT_EQ(a.CodigoProvincia, 48);
    EXPECT_EQ(a.NombreProvincia, "VIZCAYA");
    // For a province other than 20, focus goes to the typed municipality name.
    EXPECT_TRUE(control("txtNombreMunRepr")->hasFocus());

    // Province 20 keeps a code typed before and opens the municipalities.
    a.CodigoMunicipio = 7;
    pulsar("cmdListaProvincias");
    provincias->seleccionar(provincias->buscarTexto(QStringLiteral("ARVENDIA")));
    ASSERT_NE(provincias->currentItem(), nullptr);
    emit provincias->itemDoubleClicked(provincias->currentItem());
    EXPECT_EQ(a.CodigoProvincia, 20);
    EXPECT_EQ(a.CodigoMunicipio, 7);
    EXPECT_TRUE(control("lstmunicipios")->isVisible());
    // Escape closes the list without taking a municipality, so the name stays empty.
    QTest::keyClick(control("lstmunicipios"), Qt::Key_Escape);
    EXPECT_FALSE(control("lstmunicipios")->isVisible());
    EXPECT_EQ(a.NombreMunicipio, "") << "Escape takes nothing";

    // Emptying the municipality code empties only the name.
    a.NombreMunicipio = QStringLiteral("HARITZALDE");
    // Cleared first, to show that emptying the code does not count as an edit.
    a.Modificaciones = false;
    // An empty code empties only the name, and the code stays at 7.
    escribir("numCodigoMunicipio", QString());
    EXPECT_EQ(a.NombreMunicipio, "");
    EXPECT_EQ(a.CodigoMunicipio, 7);
    EXPECT_FALSE(a.Modificaciones);

    // The representative's tax id.
    escribir("txtNIF", QStringLiteral("12345678Z"));
    EXPECT_EQ(a.NIFRepresentante, "12345678Z");
    mensajes_.limpiar();
    // A refused NIF raises 545 with title 158 and leaves both the model and the box at the
    // previous valid value.
    escribir("txtNIF", QStringLiteral("12345678A"));
    ASSERT_EQ(mensajes_.numeros(), std::vector<int>{545});
    EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 158);
    EXPECT_EQ(a.NIFRepresentante, "12345678Z");
    EXPECT_EQ(texto("txtNIF"), "12345678Z");
    mensajes_.limpiar();
    // An empty NIF is taken without a message and empties the stored one.
    escribir("txtNIF", QString());
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_EQ(a.NIFRepresentante, "");
}

TEST_F(FrmAnexoIITest, CancelarDevuelveLoAceptadoYSiguienteSoloConAnexoIII)
{
    ReiniciarModelo();
    anexoCompleto();
    // Marking annex III turns cmdSiguiente on.
    gDatosGenerales().AnexoIII = QStringLiteral("X");
    ASSERT_NE(abrirAnexo(), nullptr);
    EXPECT_TRUE(control("cmdSiguiente")->isEnabled());
    escribir("txtNacionalidad", QStringLiteral("belga"));
    // cmdSiguiente accepts the annex, so BELGA enters the accepted copy before the successors list
    // opens.
    pulsar("cmdSiguiente");
    EXPECT_EQ(nombrePagina(), "frmListaSucesores");
    EXPECT_TRUE(gAnexoII().Lleno);
    EXPECT_EQ(gAnexoII().TablaAuxiliar().Nacionalidad, "BELGA");

    // cmdAnterior on the successors list brings back annex II.
    pulsar("cmdAnterior");
    ASSERT_EQ(nombrePagina(), Anexo) << "the successors list goes back to annex II";
    escribir("txtNacionalidad", QStringLiteral("suiza"));
    escribir("txtNIF", QStringLiteral("00000000T"));
    EXPECT_TRUE(gAnexoII().Modificaciones);
    // Cancelling drops the later edits: nationality and NIF return to the accepted copy, Lleno
    // stays set, and this page is recorded as the previous one.
    pulsar("CmdCancelar");
    EXPECT_EQ(nombrePagina(), "FrmDatGen");
    EXPECT_EQ(gEstado().FormularioAnterior, Anexo);
    EXPECT_EQ(gAnexoII().Nacionalidad, "BELGA");
    EXPECT_EQ(gAnexoII().NIFRepresentante, "12345678Z");
    EXPECT_TRUE(gAnexoII().Lleno);
}

TEST_F(FrmAnexoIITest, TextosEnAmbosIdiomas)
{
    using T = TextoEsperado;
    // Expected text for each control and kind; entries numbered 0 hold one fixed text that is
    // checked the same way in both passes.
    static const TextoEsperado textos[] = {
        {"", T::Caption, 705,
         "SUJETOS PASIVOS NO RESIDENTES EN EL TERRITORIO ESPAÑOL Y OTRAS SITUACIONES Y OPCIONES EN EL IVA"},
        {"lbl1", T::Caption, 706,
         "¿Actúa en el Territorio Histórico de Arvendia por medio de establecimiento permanente?"},
        {"lbl2", T::Caption, 707, "Tiene otros establecimientos permanentes en territorio español"},
        {"lbl4", T::Caption, 709, "Les es de aplicación el régimen especial del oro de inversión"},
        {"lbl5", T::Caption, 712,
         "¿Obligado a presentar decl. periódicas por el Imp. sobre la Renta de los No Residentes en la Hacienda "
         "Foral de Arvendia?"},
        {"lbl6", T::Caption, 713,
         "Opción de los establecimientos permanentes cuya actividad consiste en construcción, instalación o "
         "montaje por la tributación por el régimen general de los establecimientos permanentes"},
        {"lbl7", T::Caption, 710, "Opción a la aplicación de la regla de prorrata especial"},
        {"lbl8", T::Caption, 711, "Modificación del porcentaje provisional de prorrata general"},
        {"chkCierra", T::Caption, 714, "Con actividad continuada que cierra el ciclo mercantil"},
        {"chkOcasional", T::Caption, 715, "Con actividad ocasional"},
        {"chkNoCierra", T::Caption, 716, "Instalaciones permanentes aunque no cierren ciclo mercantil"},
        {"chkOpcion", T::Caption, 717, "Opción"},
        {"chkRevocacion", T::Caption, 718, "Revocación"},
        {"lblDomicilio", T::Caption, 110, "Domicilio"},
        {"lblRepDomicilio", T::Caption, 110, "Domicilio"},
        {"lblMunicipio", T::Caption, 103, "Municipio"},
        {"lblRepMunicipio", T::Caption, 103, "Municipio"},
        {"lblProvincia", T::Caption, 104, "Provincia"},
        {"lblNif", T::Caption, 720, "N.I.F."},
        {"lblNacionalidad", T::Caption, 721, "Nacionalidad"},
        {"Label1", T::Caption, 721, "Nacionalidad"},
        {"lblNombre", T::Caption, 719, "Apellidos y Nombre, o Razón Social"},
        {"lblFormaJuridica", T::Caption, 724, "Forma jurídica o clase entidad"},
        {"lblSi", T::Caption, 137, "Sí"},
        {"lblNo", T::Caption, 138, "No"},
        {"fraDomicilio", T::Caption, 722, "Domicilio extranjero de los no residentes en territorio español"},
        {"fraRepresentante", T::Caption, 723, "Representante"},
        {"CmdCancelar", T::Caption, 14, "&Cancelar"},
        {"CmdCancelar", T::Tooltip, 96, "Salir. No se salvan los cambios."},
        {"cmdInicio", T::Caption, 670, "   &Inicio"},
        {"cmdInicio", T::Tooltip, 671, "Muestra el panel Datos Generales"},
        {"CmdAnterior", T::Caption, 10, "   &Anterior"},
        {"CmdAnterior", T::Tooltip, 669, "Se accede al menú principal"},
        {"cmdSiguiente", T::Caption, 94, "     &Siguiente"},
        {"cmdSiguiente", T::Tooltip, 13, "Se accede al apartado siguiente. Se salvan los cambios."},
        // The list buttons keep their Spanish tips in both languages.
        {"cmdListaProvincias", T::Tooltip, 0, "Muestra una lista con las diferentes provincias españolas."},
        {"cmdListaMunicipios", T::Tooltip, 0, "Muestra una lista con los diferentes municipios de Arvendia."},
    };
    // One pass with no offset and one with 10000; ComprobarTextos looks up each text number plus
    // the pass's offset.
    for (int desplazamiento : {0, 10000}) {
        SCOPED_TRACE(desplazamiento);
        ReiniciarModelo();
        // Set after the model is reset and before the page opens, so the page is built with this
        // offset.
        FijarDesplazamientoIdioma(desplazamiento);
        anexoCompleto();
        gAnexoII().TerritorioHistorico = QStringLiteral("S");
        gAnexoII().ModalidadEstablecimiento = QStringLiteral("A");
        ASSERT_NE(abrirAnexo(), nullptr);
        ComprobarTextos(pagina(), textos, desplazamiento);
        // lbl15 is not in the caption table: its text is "% " followed by text 810 at the current
        // offset, so it is checked on its own.
        EXPECT_EQ(control<QLabel>("lbl15")->text(), QStringLiteral("% ") + TextoIdioma(810));
        if (desplazamiento == 0) {
            // In the pass with no offset, the full text is known.
            EXPECT_EQ(control<QLabel>("lbl15")->text(), "% Propuesto");
        }
        // One screenshot per pass, named with the offset.
        GuardarCaptura(pagina(), QStringLiteral("frmAnexoII_%1").arg(desplazamiento));
        // Cancelling closes the page before the next pass resets the model.
        pulsar("CmdCancelar");
    }
}

} // namespace
