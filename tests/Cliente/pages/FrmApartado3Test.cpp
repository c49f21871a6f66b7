// The section 3 page in both layouts, driven offscreen by object names on
// copies of the real databases.
#include "PaginaPrueba.h"

#include "CajaFecha.h"
#include "CajaNum.h"
#include "CajaTexto.h"
#include "Captions.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "RegistroPaginasDeclaracion.h"
#include "cApartado3.h"
#include "cApartado5.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>

namespace {

// Object names of the two layouts of the section 3 page. Tests open a layout by name and compare
// nombrePagina() against these. The first test shows that a start date before 20150101 gives
// Antigua and a start date from then on gives Nueva2015.
constexpr const char *Antigua = "FrmApartado3";
constexpr const char *Nueva2015 = "FrmApartado3_2015";

// Fixture that adds two helpers to PaginaPrueba: one seeds the model with a section 3 declaration,
// the other picks a list item as a user would. Everything else (pulsar, escribir, abrir, control,
// texto, marcada, mensajes_, ReiniciarModelo) comes from PaginaPrueba. Tests that loop over cases
// call ReiniciarModelo before each case so no state carries over.
class FrmApartado3Test : public PaginaPrueba {
protected:
    // A start of activity by an entity, section 3 marked; the section as a
    // stored declaration brings it, its snapshot taken.
    void declaracion(int32_t fechaInicio = 20140601)
    {
        // The DNI starts with a letter, which the test SociedadDurmienteSoloParaEntidades
        // contrasts with a digits-first one.
        cDatosGenerales &g = gDatosGenerales();
        g.DNI = QStringLiteral("B12345674");
        g.Causa1 = QStringLiteral("I");
        g.Apartado3 = QStringLiteral("X");
        gApartado3().setFechaInicio(fechaInicio);
        // RellenarTablaAuxiliar comes after every field is set, so the snapshot holds the start
        // date as well. Cancel later restores exactly these values, and tests that change fields
        // before opening the page call it again.
        gApartado3().RellenarTablaAuxiliar();
    }

    // Chooses an item of a list as the user does.
    void elegir(const char *lista, const QString &texto)
    {
        auto *c = control<QComboBox>(lista);
        // A fatal assertion inside this void helper only leaves the helper, so the calling test
        // still goes on after a missing item.
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        // setCurrentIndex alone emits no activated signal in Qt, so the helper emits it. Without
        // this, page handlers tied to user choice would not run.
        emit c->activated(i);
    }
};

TEST_F(FrmApartado3Test, ElDiseñoLoEligeLaFechaDeEfectoAlAbrirDesdeDatosGenerales)
{
    struct Caso {
        int32_t fechaInicio;
        const char *pagina;
    };
    // Boundary trace: 20141231 stays on the old layout and 20150101, one day later, switches. A
    // zero start date also falls back to the old layout.
    const Caso casos[] = {{0, Antigua}, {20141231, Antigua}, {20150101, Nueva2015}, {20200315, Nueva2015}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.fechaInicio);
        ReiniciarModelo();
        // A start of activity typed on the general-data page, section 3 marked.
        ASSERT_NO_FATAL_FAILURE(teclearInicioActividad());
        pulsar("chkApartado3");
        // Set after the typing and the section 3 mark, so this date overrides whatever the
        // general-data page stored and decides the layout.
        gApartado3().setFechaInicio(c.fechaInicio);
        // Cleared so the check below sees only messages raised by opening the section.
        mensajes_.limpiar();
        pulsar("cmdApartado3");
        // gtest builds the streamed text only when the assertion fails, so front() is never taken
        // on an empty list.
        ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
        EXPECT_EQ(nombrePagina(), c.pagina);
        // Only the 2015 layout holds chkActVenMov, so its presence tells the two layouts apart
        // independently of the reported name.
        const bool revendedor = pagina()->findChild<QCheckBox *>(QStringLiteral("chkActVenMov")) != nullptr;
        EXPECT_EQ(revendedor, QLatin1String(c.pagina) == QLatin1String(Nueva2015));
        EXPECT_FALSE(gApartado3().Modificaciones) << "opening is no edit";
        pulsar("cmdCancelar");
        // Section 2 is not marked here, so Cancel goes straight back to the general-data page.
        // FormularioAnterior still records the section page that was left.
        EXPECT_EQ(nombrePagina(), "FrmDatGen") << "Cancel without section 2 shows the general data";
        EXPECT_EQ(gEstado().FormularioAnterior, c.pagina);
        // The second Cancel is pressed on the general-data page before the next case resets the
        // model.
        pulsar("cmdCancelar");
    }
}

TEST_F(FrmApartado3Test, TodoRellenoSeGuardaYSeLeeDeNuevo)
{
    ReiniciarModelo();
    ASSERT_NO_FATAL_FAILURE(teclearInicioActividad());
    pulsar("chkApartado3");
    apartado5DeInicioActividad();
    // 20150301 is on or after 20150101, so the 2015 layout opens, as the ASSERT below requires.
    gApartado3().setFechaInicio(20150301);
    pulsar("cmdApartado3");
    ASSERT_EQ(nombrePagina(), Nueva2015);
    mensajes_.limpiar();

    // The second residence button stores "N" (checked below); the first one, optResidente(0), is
    // left unchecked.
    QTest::mouseClick(control("optResidente(1)"), Qt::LeftButton);
    escribir("numPorcenIVA", QStringLiteral("35"));
    // Typed digits are day, month, year, so "01032015" becomes 20150301.
    escribir("mskFechaInicio", QStringLiteral("01032015"));
    escribir("txtDescripcionActividad", QStringLiteral("1015100"));
    pulsar("chkSocPat");
    pulsar("chkActVenMov");
    elegir("cmbDescFormaJuridica", QStringLiteral("SOCIEDAD DE RESPONSABILIDAD LIMITADA - B"));
    escribir("txtAnagrama", QStringLiteral("la colmena"));
    // The closing date is typed day then month and kept as month*100+day: "3006" gives 6*100+30 =
    // 630, shown again as "30/06".
    escribir("mskFechaCierre", QStringLiteral("3006"));
    pulsar("chkEuskera");
    pulsar("chkElectronico");
    pulsar("chkCorreoAlta");
    // Mixed case on purpose; the stored address comes back fully upper-cased.
    escribir("txtDirCorreo", QStringLiteral("Ana.Lopez@Ejemplo.com"));
    pulsar("chkFaxAlta");
    escribir("numFax", QStringLiteral("944000001"));
    // The removal box of a pair stores "B" and the registration box stores "A", as the Movil and
    // Fijo checks below show.
    pulsar("chkTelMovilBaja");
    escribir("numMovil", QStringLiteral("600000002"));
    pulsar("chkTelFijoAlta");
    escribir("numFijo", QStringLiteral("944000003"));
    pulsar("chkConsentimiento");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();

    // Only used until the model is reset further down; after that the test reads through
    // gApartado3() again.
    const cApartado3 &a = gApartado3();
    EXPECT_EQ(a.ResidenteArvendia, "N");
    EXPECT_EQ(a.PorcenDeduccion, 35);
    EXPECT_EQ(a.FechaInicio(), 20150301);
    EXPECT_EQ(a.ActivEcon, "1015100");
    // The code typed alone chooses the heading: ListaEpigrafe and the list both follow it.
    EXPECT_EQ(a.ListaEpigrafe, "APICULTURA");
    EXPECT_EQ(control<QComboBox>("cmbEpigrafe")->currentText(), "APICULTURA");
    EXPECT_EQ(a.SocPat, "X");
    EXPECT_EQ(a.ActVenMov, "X");
    // Choosing the description sets code 5, which the numFormaJuridica box mirrors.
    EXPECT_EQ(a.CodigoFormaJuridica, 5);
    EXPECT_EQ(a.DescripcionFormaJuridica, "SOCIEDAD DE RESPONSABILIDAD LIMITADA - B");
    EXPECT_EQ(texto("numFormaJuridica"), "5");
    EXPECT_EQ(a.Anagrama, "LA COLMENA") << "typed keys are upper-cased";
    EXPECT_EQ(a.FechaCierre, 630);
    EXPECT_EQ(texto("mskFechaCierre"), "30/06");
    EXPECT_EQ(a.IdiomaPref, "E");
    EXPECT_EQ(a.MedioPref, "E");
    EXPECT_EQ(a.Correo, "A");
    EXPECT_EQ(a.DirCorreo, "ANA.LOPEZ@EJEMPLO.COM");
    EXPECT_EQ(a.Fax, "A");
    EXPECT_EQ(a.numFax, 944000001);
    EXPECT_EQ(a.Movil, "B");
    EXPECT_EQ(a.numMovil, 600000002);
    EXPECT_EQ(a.Fijo, "A");
    EXPECT_EQ(a.numFijo, 944000003);
    EXPECT_EQ(a.Consentimiento, "S");
    EXPECT_TRUE(a.Modificaciones);

    // Leaving through cmdInicio accepts the section: Lleno is set, Modificaciones is cleared and
    // the declaration is flagged as modified.
    pulsar("cmdInicio");
    ASSERT_EQ(nombrePagina(), "FrmDatGen");
    EXPECT_TRUE(a.Lleno);
    EXPECT_FALSE(a.Modificaciones);
    EXPECT_TRUE(gEstado().DeclaracionModificada);
    EXPECT_EQ(gEstado().FormularioAnterior, Nueva2015);

    mensajes_.limpiar();
    pulsar("cmdAceptar");
    // A null page means the general data was accepted and closed. Otherwise the first message
    // tells why the store failed.
    ASSERT_EQ(pagina(), nullptr) << (mensajes_.mensajes.empty() ? std::string()
                                                                 : mensajes_.mensajes.front().texto.toStdString());

    // Read back from the store through the data server.
    ReiniciarModelo();
    // After the reset the section is empty, which proves the values below come from the store and
    // not from memory.
    EXPECT_EQ(gApartado3().ActivEcon, "");
    gDeclaraciones().Modo = QStringLiteral("C");
    gDeclaraciones().csde = 1;
    gEstado().FormularioAnterior = QStringLiteral("FrmDecLista");
    // Mode "C", declaration 1 and a previous form of FrmDecLista make general data load the stored
    // declaration, as opening it from the list would.
    MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
    ASSERT_EQ(nombrePagina(), "FrmDatGen");
    EXPECT_EQ(gApartado3().ResidenteArvendia, "N");
    EXPECT_EQ(gApartado3().DirCorreo, "ANA.LOPEZ@EJEMPLO.COM");
    EXPECT_EQ(gApartado3().numMovil, 600000002);
    EXPECT_EQ(gApartado3().ActVenMov, "X");
    pulsar("cmdApartado3");
    ASSERT_EQ(nombrePagina(), Nueva2015);
    // The stored "N" reopens with only the second residence button checked.
    EXPECT_TRUE(control<QRadioButton>("optResidente(1)")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("optResidente(0)")->isChecked());
    EXPECT_EQ(texto("numPorcenIVA"), "35");
    EXPECT_EQ(texto("mskFechaInicio"), "01/03/2015");
    EXPECT_EQ(texto("txtDescripcionActividad"), "1015100");
    EXPECT_EQ(control<QComboBox>("cmbEpigrafe")->currentText(), "APICULTURA");
    EXPECT_EQ(control<QComboBox>("cmbDescFormaJuridica")->currentText(), "SOCIEDAD DE RESPONSABILIDAD LIMITADA - B");
    EXPECT_EQ(texto("numFormaJuridica"), "5");
    EXPECT_EQ(texto("txtAnagrama"), "LA COLMENA");
    EXPECT_EQ(texto("mskFechaCierre"), "30/06");
    // Every box marked while typing comes back marked.
    for (const char *casilla : {"chkSocPat", "chkActVenMov", "chkEuskera", "chkElectronico", "chkCorreoAlta",
                                "chkFaxAlta", "chkTelMovilBaja", "chkTelFijoAlta", "chkConsentimiento"})
        EXPECT_TRUE(marcada(casilla)) << casilla;
    // The other box of each pair, and revocation, come back unmarked, so loading sets one side
    // only.
    for (const char *casilla : {"chkCastellano", "chkPostal", "chkCorreoBaja", "chkFaxBaja", "chkTelMovilAlta",
                                "chkTelFijoBaja", "chkRevocacion"})
        EXPECT_FALSE(marcada(casilla)) << casilla;
    EXPECT_EQ(texto("txtDirCorreo"), "ANA.LOPEZ@EJEMPLO.COM");
    EXPECT_EQ(texto("numFax"), "944000001");
    EXPECT_EQ(texto("numMovil"), "600000002");
    EXPECT_EQ(texto("numFijo"), "944000003");
    // Loading the stored section and opening the page count as no edit.
    EXPECT_FALSE(gApartado3().Modificaciones);
}

TEST_F(FrmApartado3Test, ComprobacionesAlSalirConSuMensajeYSuFoco)
{
    struct Caso {
        const char *nombre;
        // Each case changes only what it needs on the fresh declaration, before the snapshot is
        // taken.
        void (*preparar)(cApartado3 &, cDatosGenerales &);
        // Message text number expected when leaving fails; the titulo field holds the title number
        // and foco the object name that should get the focus. An empty foco means none.
        int texto;          // 0: the page is left
        int titulo;
        const char *foco;
    };
    // The cases follow the order of the exit checks: each later case satisfies every earlier
    // check, so exactly one message appears, from the check under test.
    const Caso casos[] = {
        {"residencia sin contestar", [](cApartado3 &, cDatosGenerales &) {}, 168, 125, ""},
        {"sin epígrafe",
         [](cApartado3 &a, cDatosGenerales &) { a.ResidenteArvendia = QStringLiteral("S"); }, 699, 123,
         "txtDescripcionActividad"},
        {"epígrafe que la lista no tiene",
         [](cApartado3 &a, cDatosGenerales &) {
             a.ResidenteArvendia = QStringLiteral("S");
             a.ActivEcon = QStringLiteral("1015100");
             // A heading text that differs from what the list holds for the code fails like a
             // missing heading.
             a.ListaEpigrafe = QStringLiteral("APICULTURA MODERNA");
         },
         699, 123, "txtDescripcionActividad"},
        {"sin actividad y sin texto",
         [](cApartado3 &a, cDatosGenerales &) {
             a.ResidenteArvendia = QStringLiteral("S");
             // No heading chosen and no free activity text typed, so the focus goes to
             // txtSinEpigrafe.
             a.ActivEcon = cApartado3::SinEpigrafe;
         },
         696, 123, "txtSinEpigrafe"},
        {"sin actividad antes del inicio de operaciones",
         [](cApartado3 &a, cDatosGenerales &g) {
             a.ResidenteArvendia = QStringLiteral("S");
             a.ActivEcon = cApartado3::SinEpigrafe;
             // The same missing activity passes when Causa1 is "P" instead of "I", so the page is
             // left.
             g.Causa1 = QStringLiteral("P");
         },
         0, 0, ""},
        {"correo de alta sin dirección",
         [](cApartado3 &a, cDatosGenerales &) {
             a.ResidenteArvendia = QStringLiteral("S");
             a.ActivEcon = QStringLiteral("1015100");
             a.ListaEpigrafe = QStringLiteral("APICULTURA");
             a.Correo = "A";
         },
         843, 123, "txtDirCorreo"},
        {"correo de alta mal escrito",
         [](cApartado3 &a, cDatosGenerales &) {
             a.ResidenteArvendia = QStringLiteral("S");
             a.ActivEcon = QStringLiteral("1015100");
             a.ListaEpigrafe = QStringLiteral("APICULTURA");
             a.Correo = "A";
             // A doubled @ makes a differently numbered message from the empty address above.
             a.DirCorreo = QStringLiteral("ANA@@EJEMPLO.COM");
         },
         868, 123, "txtDirCorreo"},
        {"fax y fijo de baja sin número",
         [](cApartado3 &a, cDatosGenerales &) {
             a.ResidenteArvendia = QStringLiteral("N");
             a.ActivEcon = QStringLiteral("1015100");
             a.ListaEpigrafe = QStringLiteral("APICULTURA");
             a.Fax = "B";
             // Both fax and fixed phone lack a number, yet only one message appears, and its focus
             // is on numFax.
             a.Fijo = "B";
         },
         844, 123, "numFax"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ReiniciarModelo();
        declaracion();
        // Section 4 is marked so that a successful cmdSiguiente lands on frmApartado4.
        gDatosGenerales().Apartado4 = QStringLiteral("X");
        c.preparar(gApartado3(), gDatosGenerales());
        // Snapshot taken after the case's changes, so the page opens on them as stored values.
        gApartado3().RellenarTablaAuxiliar();
        ASSERT_NE(abrir(Antigua), nullptr);
        // Every check but the residence runs only after a change.
        gApartado3().Modificaciones = true;
        pulsar("cmdSiguiente");
        if (c.texto == 0) {
            EXPECT_TRUE(mensajes_.mensajes.empty());
            EXPECT_EQ(nombrePagina(), "frmApartado4");
            EXPECT_TRUE(gApartado3().Lleno);
            // The snapshot taken when the page is left holds Lleno = true, so the flag was set
            // before the copy.
            EXPECT_TRUE(gApartado3().TablaAuxiliar().Lleno) << "the snapshot is taken after Lleno";
            EXPECT_TRUE(gApartado3().TablaAuxiliar().Modificaciones);
            EXPECT_FALSE(gApartado3().Modificaciones);
        } else {
            ASSERT_EQ(mensajes_.mensajes.size(), 1u);
            EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, c.texto);
            EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, c.titulo);
            EXPECT_EQ(mensajes_.focos.value(0), QString::fromLatin1(c.foco));
            EXPECT_EQ(nombrePagina(), Antigua) << "the page stays";
            // A failed check releases the busy state, so the page stays usable.
            EXPECT_FALSE(MODGENERAL::EstaOcupado());
            EXPECT_FALSE(gApartado3().Lleno);
            // Leaves the page without accepting before the next case resets the model.
            pulsar("cmdCancelar");
        }
    }
}

TEST_F(FrmApartado3Test, LaResidenciaSeExigeAunqueNadaHayaCambiado)
{
    // Not reset between buttons: each run reuses the same declaration, whose residence stays
    // unanswered.
    declaracion();
    gDatosGenerales().Apartado4 = QStringLiteral("X");
    for (const char *boton : {"cmdAnterior", "cmdSiguiente", "cmdInicio", "PicSiguiente"}) {
        SCOPED_TRACE(boton);
        ASSERT_NE(abrir(Antigua), nullptr);
        pulsar(boton);
        // numeros() lists the message numbers, so this demands exactly one message, the residence
        // one, whatever the button.
        EXPECT_EQ(mensajes_.numeros(), std::vector<int>{168});
        EXPECT_EQ(nombrePagina(), Antigua);
        pulsar("cmdCancelar");
    }
    // A refused exit never flags the declaration as modified.
    EXPECT_FALSE(gEstado().DeclaracionModificada);
}

TEST_F(FrmApartado3Test, AnteriorYSiguienteSegunLasMarcas)
{
    struct Caso {
        int32_t fecha;
        const char *marca;
        const char *boton;
        const char *destino;
    };
    // The next buttons go to the section 5 page of the matching layout or, with AnexoIII marked,
    // to the successors list. Previous goes to section 2 when marked, else to general data.
    // cmdInicio always goes to general data.
    const Caso casos[] = {
        {20140601, "Apartado2", "cmdAnterior", "FrmApartado2"},
        {20140601, "", "cmdAnterior", "FrmDatGen"},
        {20140601, "Apartado5", "cmdSiguiente", "frmApartado5"},
        {20150601, "Apartado5", "cmdSiguiente", "frmApartado5_2015"},
        {20150601, "AnexoIII", "PicSiguiente", "frmListaSucesores"},
        {20150601, "Apartado2", "cmdInicio", "FrmDatGen"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.destino);
        ReiniciarModelo();
        declaracion(c.fecha);
        // The residence is answered so that the one check that runs without changes passes, and
        // the snapshot below includes it.
        gApartado3().ResidenteArvendia = QStringLiteral("S");
        gApartado3().RellenarTablaAuxiliar();
        const QString marca = QString::fromLatin1(c.marca);
        if (marca == QLatin1String("Apartado2"))
            gDatosGenerales().Apartado2 = QStringLiteral("X");
        else if (marca == QLatin1String("Apartado5"))
            gDatosGenerales().Apartado5 = QStringLiteral("X");
        else if (marca == QLatin1String("AnexoIII"))
            gDatosGenerales().AnexoIII = QStringLiteral("X");
        // Same date boundary as the first test: 20140601 opens the old layout and 20150601 the
        // 2015 one.
        const char *nombre = c.fecha < 20150101 ? Antigua : Nueva2015;
        ASSERT_NE(abrir(nombre), nullptr);
        // Both next controls are enabled only when a later section (5 or Annex III) is marked.
        const bool siguiente = marca == QLatin1String("Apartado5") || marca == QLatin1String("AnexoIII");
        EXPECT_EQ(control("cmdSiguiente")->isEnabled(), siguiente);
        EXPECT_EQ(control("PicSiguiente")->isEnabled(), siguiente);
        pulsar(c.boton);
        EXPECT_TRUE(mensajes_.mensajes.empty());
        EXPECT_EQ(nombrePagina(), c.destino);
        EXPECT_EQ(gEstado().FormularioAnterior, nombre);
        EXPECT_FALSE(gEstado().DeclaracionModificada) << "an unchanged page changes nothing";
        // Leaving an unchanged page does not fill the section.
        EXPECT_FALSE(gApartado3().Lleno);
    }
}

TEST_F(FrmApartado3Test, CancelarDevuelveLaSeccionASuUltimaInstantanea)
{
    declaracion();
    gApartado3().ResidenteArvendia = QStringLiteral("S");
    gApartado3().Anagrama = QStringLiteral("ANTES");
    gApartado3().Fax = "A";
    gApartado3().numFax = 944000001;
    // This snapshot is what Cancel must restore, including the fax number that chkFaxBaja would
    // otherwise clear.
    gApartado3().RellenarTablaAuxiliar();
    // Section 2 marked, so Cancel goes back to FrmApartado2 instead of general data.
    gDatosGenerales().Apartado2 = QStringLiteral("X");
    ASSERT_NE(abrir(Antigua), nullptr);
    escribir("txtAnagrama", QStringLiteral("despues"));
    pulsar("chkFaxBaja");
    QTest::mouseClick(control("optResidente(1)"), Qt::LeftButton);
    EXPECT_EQ(gApartado3().Anagrama, "DESPUES");
    EXPECT_EQ(gApartado3().ResidenteArvendia, "N");
    EXPECT_TRUE(gApartado3().Modificaciones);

    pulsar("cmdCancelar");
    EXPECT_EQ(nombrePagina(), "FrmApartado2");
    EXPECT_EQ(gEstado().FormularioAnterior, Antigua);
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_EQ(gApartado3().Anagrama, "ANTES");
    EXPECT_EQ(gApartado3().ResidenteArvendia, "S");
    EXPECT_EQ(gApartado3().Fax, "A");
    EXPECT_EQ(gApartado3().numFax, 944000001);
    // Restoring the snapshot keeps Lleno false, because the section was never accepted.
    EXPECT_FALSE(gApartado3().Lleno) << "a section never accepted stays unfilled";
    EXPECT_FALSE(gEstado().DeclaracionModificada);
}

TEST_F(FrmApartado3Test, FechaDeCierreYPorcentaje)
{
    declaracion();
    gApartado3().ResidenteArvendia = QStringLiteral("S");
    ASSERT_NE(abrir(Antigua), nullptr);
    struct Caso {
        const char *caja;
        const char *tecleado;
        int32_t antes;      // the member before
        int32_t despues;    // the member after
        int mensaje;        // 0 none
        int titulo;
    };
    // Cases run in order on one page: each "antes" is the previous case's "despues". Invalid days
    // such as 3002 and 3104, month 00 and partly typed text keep the stored value and raise a
    // message. "0005" clears to zero silently, and 2902 is accepted as 229.
    const Caso casos[] = {
        {"mskFechaCierre", "3112", 0, 1231, 0, 0},
        {"mskFechaCierre", "2902", 1231, 229, 0, 0},
        {"mskFechaCierre", "0103", 229, 301, 0, 0},
        {"mskFechaCierre", "3002", 301, 301, 150, 151},
        {"mskFechaCierre", "3104", 301, 301, 150, 151},
        {"mskFechaCierre", "1200", 301, 301, 150, 151},
        {"mskFechaCierre", "1", 301, 301, 150, 151},     // "1_/__", partly typed
        {"mskFechaCierre", "0005", 301, 0, 0, 0},        // cleared without a message
        {"mskFechaCierre", "1", 0, 0, 0, 0},             // partly typed with none stored
        {"numPorcenIVA", "100", 0, 100, 0, 0},
        {"numPorcenIVA", "101", 100, 100, 155, 156},
        {"numPorcenIVA", "", 100, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " " + c.tecleado);
        const bool cierre = QLatin1String(c.caja) == QLatin1String("mskFechaCierre");
        // Reads the member on every call, not once, so the value after typing is seen.
        auto miembro = [cierre] { return cierre ? gApartado3().FechaCierre : gApartado3().PorcenDeduccion; };
        ASSERT_EQ(miembro(), c.antes);
        mensajes_.limpiar();
        escribir(c.caja, QString::fromLatin1(c.tecleado));
        EXPECT_EQ(miembro(), c.despues);
        if (c.mensaje == 0) {
            EXPECT_TRUE(mensajes_.mensajes.empty());
        } else {
            ASSERT_EQ(mensajes_.mensajes.size(), 1u);
            EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, c.mensaje);
            EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, c.titulo);
            // After an error the focus goes back to the box that was typed into.
            EXPECT_EQ(mensajes_.focos.value(0), c.caja);
        }
    }
    // Typing the stored value again is no edit.
    gApartado3().Modificaciones = false;
    escribir("mskFechaCierre", QStringLiteral("0000"));
    escribir("numPorcenIVA", QStringLiteral("0"));
    EXPECT_FALSE(gApartado3().Modificaciones);
}

TEST_F(FrmApartado3Test, FechaDeInicioHastaLaUltimaAceptadaEnAmbosIdiomas)
{
    struct Caso {
        int desplazamiento;
        const char *limite;
        const char *siguiente;
        const char *anulada;
        const char *mensaje;
    };
    // Offset 0 gives the Spanish texts with dates typed day first. Offset 10000 gives the Basque
    // texts with dates typed year first. 20301231 is accepted and the next day is refused in both
    // languages.
    const Caso casos[] = {
        {0, "31122030", "01012031", "00052020", "La fecha de inicio debe ser anterior a 31/12/2030."},
        {10000, "20301231", "20310101", "____", "Hasiera eguna 2030/12/31 baino lehenagokoa izango da."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.desplazamiento);
        // The language is set before the reset and stays at the loop's last value when the test
        // ends.
        FijarDesplazamientoIdioma(c.desplazamiento);
        ReiniciarModelo();
        declaracion();
        ASSERT_NE(abrir(Antigua), nullptr);
        escribir("mskFechaInicio", QString::fromLatin1(c.limite));
        EXPECT_TRUE(mensajes_.mensajes.empty());
        EXPECT_EQ(gApartado3().FechaInicio(), 20301231);
        // Changing the start date also moves FECHAVIGOR to the same value.
        EXPECT_EQ(gDatosGenerales().FECHAVIGOR, 20301231) << "the start date moves the date of effect";
        EXPECT_EQ(nombrePagina(), Antigua) << "the open page keeps its layout";

        escribir("mskFechaInicio", QString::fromLatin1(c.siguiente));
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 151);
        EXPECT_EQ(mensajes_.focos.value(0), "mskFechaInicio");
        // The refused date leaves the last accepted one in place.
        EXPECT_EQ(gApartado3().FechaInicio(), 20301231);

        mensajes_.limpiar();
        // A date that cannot be read clears the start date to zero, and no message appears.
        escribir("mskFechaInicio", QString::fromLatin1(c.anulada));
        EXPECT_TRUE(mensajes_.mensajes.empty());
        EXPECT_EQ(gApartado3().FechaInicio(), 0);
        pulsar("cmdCancelar");
    }
}

TEST_F(FrmApartado3Test, EpigrafePorCodigoPorListaYSinEpigrafe)
{
    declaracion();
    ASSERT_NE(abrir(Antigua), nullptr);
    auto *lista = control<QComboBox>("cmbEpigrafe");
    // The list is sorted by description, with the no-heading entry placed after all of them.
    EXPECT_EQ(lista->itemText(lista->count() - 1), "SIN ACTIVIDAD") << "the no-heading entry is last";
    EXPECT_EQ(lista->itemText(0), "ABOGADO") << "by description";

    escribir("txtDescripcionActividad", QStringLiteral("1015100"));
    EXPECT_EQ(gApartado3().ActivEcon, "1015100");
    EXPECT_EQ(gApartado3().ListaEpigrafe, "APICULTURA");
    EXPECT_EQ(lista->currentText(), "APICULTURA");
    // The free activity box is read-only while a listed heading is chosen.
    EXPECT_TRUE(control<CajaTexto>("txtSinEpigrafe")->isReadOnly());

    // A code the table does not hold, letters, or nothing: no heading.
    for (const char *tecleado : {"1234567", "ABC", ""}) {
        SCOPED_TRACE(tecleado);
        // A valid code is typed first so each case starts from a listed heading.
        escribir("txtDescripcionActividad", QStringLiteral("1015100"));
        escribir("txtDescripcionActividad", QString::fromLatin1(tecleado));
        EXPECT_EQ(gApartado3().ActivEcon, cApartado3::SinEpigrafe);
        EXPECT_EQ(gApartado3().ListaEpigrafe, "");
        // Every failing entry turns into the no-heading code, shown as "9999999", with the last
        // list item chosen.
        EXPECT_EQ(texto("txtDescripcionActividad"), "9999999");
        EXPECT_EQ(lista->currentIndex(), lista->count() - 1);
        EXPECT_FALSE(control<CajaTexto>("txtSinEpigrafe")->isReadOnly());
        EXPECT_TRUE(control("txtSinEpigrafe")->hasFocus());
        // While the free activity text is in use, the list takes the focus only by click.
        EXPECT_EQ(lista->focusPolicy(), Qt::ClickFocus) << "Tab skips the list";
    }
    // Leaving the activity text untouched stores nothing; typing makes it count.
    control("txtSinEpigrafe")->clearFocus();
    EXPECT_EQ(gApartado3().ListaEpigrafe, "");
    escribir("txtSinEpigrafe", QStringLiteral("cria de caracoles"));
    EXPECT_EQ(gApartado3().ListaEpigrafe, "CRIA DE CARACOLES");
    EXPECT_EQ(texto("txtSinEpigrafe"), "CRIA DE CARACOLES");

    // A code the table does not hold drops the activity typed before.
    escribir("txtDescripcionActividad", QStringLiteral("7654321"));
    EXPECT_EQ(gApartado3().ListaEpigrafe, "");

    // Choosing from the list; the last item is no heading.
    elegir("cmbEpigrafe", QStringLiteral("DEPORTISTA PROFESIONAL"));
    // Choosing by description writes the matching code into both the member and the code box.
    EXPECT_EQ(gApartado3().ActivEcon, "3041100");
    EXPECT_EQ(texto("txtDescripcionActividad"), "3041100");
    elegir("cmbEpigrafe", QStringLiteral("SIN ACTIVIDAD"));
    EXPECT_EQ(gApartado3().ActivEcon, cApartado3::SinEpigrafe);
    EXPECT_EQ(gApartado3().ListaEpigrafe, "");
}

TEST_F(FrmApartado3Test, FormaJuridicaLibreSoloSustituyeLoQueLaPaginaAnadio)
{
    declaracion();
    ASSERT_NE(abrir(Antigua), nullptr);
    auto *lista = control<QComboBox>("cmbDescFormaJuridica");
    const int formas = lista->count();
    // The list starts with code 90 ("OTRAS"); code 1 follows.
    EXPECT_EQ(lista->itemText(0), "OTRAS") << "the highest code first";
    EXPECT_EQ(lista->itemText(1), "SOCIEDAD ANÓNIMA - A");
    const QString ultimaForma = lista->itemText(formas - 1);
    EXPECT_EQ(ultimaForma, "ESTABLECIMIENTO PERMANENTE DE NO RESIDENTE - W");

    elegir("cmbDescFormaJuridica", QStringLiteral("SOCIEDAD ANÓNIMA - A"));
    EXPECT_EQ(gApartado3().CodigoFormaJuridica, 1);
    EXPECT_EQ(texto("numFormaJuridica"), "1");
    EXPECT_FALSE(control("txtOtros")->isVisible());

    elegir("cmbDescFormaJuridica", QStringLiteral("OTRAS"));
    // "OTRAS" sets code 90 and shows the free text box, prefilled with the description.
    EXPECT_EQ(gApartado3().CodigoFormaJuridica, 90);
    EXPECT_TRUE(control("txtOtros")->isVisible());
    EXPECT_EQ(texto("txtOtros"), "OTRAS");
    EXPECT_EQ(lista->focusPolicy(), Qt::ClickFocus);

    // Free text is added as one extra item after the table's forms. Typing a second text replaces
    // that item instead of appending again, so the count stays at formas + 1.
    for (const char *libre : {"fundacion privada", "mutua"}) {
        SCOPED_TRACE(libre);
        escribir("txtOtros", QString::fromLatin1(libre));
        const QString esperado = QString::fromLatin1(libre).toUpper();
        EXPECT_EQ(gApartado3().DescripcionFormaJuridica, esperado);
        EXPECT_EQ(gApartado3().CodigoFormaJuridica, 90);
        EXPECT_EQ(lista->count(), formas + 1);
        EXPECT_EQ(lista->itemText(formas - 1), ultimaForma) << "no legal form of the table is replaced";
        EXPECT_EQ(lista->itemText(formas), esperado);
        EXPECT_EQ(lista->currentIndex(), formas);
        EXPECT_EQ(texto("numFormaJuridica"), "90");
    }

    // Clearing the free text resets the code and description, hides the box and deselects the
    // list. The extra item stays, now reading "OTROS", and the list takes Tab focus again.
    escribir("txtOtros", QString());
    EXPECT_EQ(gApartado3().CodigoFormaJuridica, 0);
    EXPECT_EQ(gApartado3().DescripcionFormaJuridica, "");
    EXPECT_EQ(texto("numFormaJuridica"), "");
    EXPECT_FALSE(control("txtOtros")->isVisible());
    EXPECT_EQ(lista->count(), formas + 1);
    EXPECT_EQ(lista->itemText(formas - 1), ultimaForma);
    EXPECT_EQ(lista->itemText(formas), "OTROS");
    EXPECT_EQ(lista->currentIndex(), -1);
    EXPECT_EQ(lista->focusPolicy(), Qt::StrongFocus);

    // A page opened on a typed legal form lists it last and shows it over the list.
    pulsar("cmdCancelar");
    // A typed legal form stored under code 90 before the page opens.
    gApartado3().CodigoFormaJuridica = 90;
    gApartado3().DescripcionFormaJuridica = QStringLiteral("MUTUA");
    ASSERT_NE(abrir(Antigua), nullptr);
    lista = control<QComboBox>("cmbDescFormaJuridica");
    EXPECT_EQ(lista->count(), formas + 1);
    // On opening, the stored free text is listed last, shown in txtOtros and left unselected in
    // the list. Typing again replaces that same item.
    EXPECT_EQ(lista->itemText(formas), "MUTUA");
    EXPECT_EQ(lista->currentIndex(), -1);
    EXPECT_EQ(texto("txtOtros"), "MUTUA");
    EXPECT_EQ(texto("numFormaJuridica"), "90");
    escribir("txtOtros", QStringLiteral("MUTUALIDAD"));
    EXPECT_EQ(lista->count(), formas + 1);
    EXPECT_EQ(lista->itemText(formas), "MUTUALIDAD");
}

TEST_F(FrmApartado3Test, CasillasPareadasYSusValores)
{
    declaracion();
    gApartado3().Fax = "A";
    gApartado3().numFax = 944000001;
    gApartado3().Correo = "A";
    gApartado3().DirCorreo = QStringLiteral("ANA@EJEMPLO.COM");
    gApartado3().Consentimiento = "S";
    // Consent and revocation are both stored as "S", but the page shows only consent.
    gApartado3().Revocacion = "S";
    gApartado3().MedioPref = "P";
    ASSERT_NE(abrir(Antigua), nullptr);
    EXPECT_TRUE(marcada("chkConsentimiento"));
    EXPECT_FALSE(marcada("chkRevocacion")) << "never both";
    // With no mobile code stored, the mobile number box is disabled.
    EXPECT_TRUE(control("numMovil")->isEnabled() == false) << "no mobile code: its box is closed";

    // Fax from registration to removal passes through neither: the number goes.
    pulsar("chkFaxBaja");
    EXPECT_FALSE(marcada("chkFaxAlta"));
    EXPECT_EQ(gApartado3().Fax, "B");
    EXPECT_EQ(gApartado3().numFax, 0);
    EXPECT_TRUE(control("numFax")->isEnabled());
    EXPECT_EQ(texto("numFax"), "");

    // An e-mail removal drops the address.
    pulsar("chkCorreoBaja");
    EXPECT_EQ(gApartado3().Correo, "B");
    EXPECT_EQ(gApartado3().DirCorreo, "");
    EXPECT_FALSE(control("txtDirCorreo")->isEnabled());
    pulsar("chkCorreoBaja");
    EXPECT_EQ(gApartado3().Correo, " ");

    // Marking revocation unmarks consent and stores " " in it; unmarking revocation stores " " as
    // well.
    pulsar("chkRevocacion");
    EXPECT_FALSE(marcada("chkConsentimiento"));
    EXPECT_EQ(gApartado3().Consentimiento, " ");
    EXPECT_EQ(gApartado3().Revocacion, "S");
    pulsar("chkRevocacion");
    EXPECT_EQ(gApartado3().Revocacion, " ");

    // Electronic medium replaces the stored "P" with "E" and unmarks postal.
    pulsar("chkElectronico");
    EXPECT_EQ(gApartado3().MedioPref, "E");
    EXPECT_FALSE(marcada("chkPostal"));

    // A click always marks the section, even when the code stays.
    gApartado3().Modificaciones = false;
    // Two clicks on the pair leave IdiomaPref at "C", and the edit flag is still set.
    pulsar("chkEuskera");
    pulsar("chkCastellano");
    EXPECT_EQ(gApartado3().IdiomaPref, "C");
    EXPECT_FALSE(marcada("chkEuskera"));
    EXPECT_TRUE(gApartado3().Modificaciones);
}

TEST_F(FrmApartado3Test, IntroEnLasListasYTeclaEnLaResidencia)
{
    declaracion();
    ASSERT_NE(abrir(Antigua), nullptr);

    // Tabbing into the residence question answers it with the focused button.
    control("mskFechaInicio")->setFocus(Qt::OtherFocusReason);
    // Shift+Tab from the start date lands on the second residence button, and gaining the focus
    // alone answers "N".
    QTest::keyClick(control("mskFechaInicio"), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(control("optResidente(1)")->hasFocus());
    EXPECT_EQ(gApartado3().ResidenteArvendia, "N");
    EXPECT_TRUE(control<QRadioButton>("optResidente(1)")->isChecked());

    // Enter on a legal form stores it and moves on to the trade name.
    auto *formas = control<QComboBox>("cmbDescFormaJuridica");
    formas->setFocus(Qt::OtherFocusReason);
    // "FUNDACIÓN - G" has code 21. Enter stores it and moves the focus to the trade name.
    formas->setCurrentIndex(formas->findText(QStringLiteral("FUNDACIÓN - G")));
    QTest::keyClick(formas, Qt::Key_Return);
    EXPECT_EQ(gApartado3().CodigoFormaJuridica, 21);
    EXPECT_TRUE(control("txtAnagrama")->hasFocus());
    // On "other" the focus stays and the free text shows over the list.
    formas->setFocus(Qt::OtherFocusReason);
    // Index 0 is "OTRAS", code 90. Enter keeps the focus on the list and shows the free text box.
    formas->setCurrentIndex(0);
    QTest::keyClick(formas, Qt::Key_Return);
    EXPECT_EQ(gApartado3().CodigoFormaJuridica, 90);
    EXPECT_TRUE(formas->hasFocus());
    EXPECT_TRUE(control("txtOtros")->isVisible());

    // Enter on the no-heading item stores it and goes to the activity text.
    auto *epigrafes = control<QComboBox>("cmbEpigrafe");
    epigrafes->setFocus(Qt::OtherFocusReason);
    // The last item is the no-heading entry. Enter stores SinEpigrafe and moves the focus to the
    // free activity box, with no message.
    epigrafes->setCurrentIndex(epigrafes->count() - 1);
    QTest::keyClick(epigrafes, Qt::Key_Return);
    EXPECT_EQ(gApartado3().ActivEcon, cApartado3::SinEpigrafe);
    EXPECT_TRUE(control("txtSinEpigrafe")->hasFocus());
    EXPECT_TRUE(mensajes_.mensajes.empty());
}

TEST_F(FrmApartado3Test, SociedadDurmienteSoloParaEntidades)
{
    declaracion();
    gApartado3().SocPat = QStringLiteral("X");
    // Replaces the letter-first DNI from declaracion with a digits-first one. The box and label
    // are then hidden and a stored SocPat is cleared on opening.
    gDatosGenerales().DNI = QStringLiteral("12345678Z");
    ASSERT_NE(abrir(Antigua), nullptr);
    EXPECT_FALSE(control("chkSocPat")->isVisibleTo(pagina()));
    EXPECT_FALSE(control("lblSocPat")->isVisibleTo(pagina()));
    EXPECT_EQ(gApartado3().SocPat, "");
    pulsar("cmdCancelar");

    // With an empty DNI the box shows and keeps the stored mark, and this does not count as an
    // edit.
    gDatosGenerales().DNI.clear();
    gApartado3().SocPat = QStringLiteral("X");
    ASSERT_NE(abrir(Antigua), nullptr);
    EXPECT_TRUE(control("chkSocPat")->isVisibleTo(pagina()));
    EXPECT_TRUE(marcada("chkSocPat"));
    EXPECT_FALSE(gApartado3().Modificaciones);
}

TEST_F(FrmApartado3Test, TextosEnAmbosIdiomasYCapturas)
{
    struct Caso {
        int desplazamiento;
        const char *residente;
        const char *revendedor;
        const char *fecha;   // 1 June of the layout's year, as the language writes it
        const char *sufijo;
    };
    // Each row pairs a language offset with its label texts, the date order of 1 June and a suffix
    // for screenshot names. Only the label prefix of the revendedor text is compared.
    const Caso casos[] = {
        {0, "Residente en TH de Arvendia:", "Tiene la condición de revendedor", "01/06/%1", "es"},
        {10000, "Arvendiako LHan egoiliarra:", "Telefono mugikorren, bideo-kontsolen", "%1/06/01", "eu"},
    };
    // When this environment variable is set, each rendered page is saved as a PNG file in that
    // directory, named after the layout and language suffix.
    const char *capturas = std::getenv("DTAVRIN_CAPTURAS");
    for (const Caso &c : casos) {
        FijarDesplazamientoIdioma(c.desplazamiento);
        for (const char *nombre : {Antigua, Nueva2015}) {
            SCOPED_TRACE(std::string(nombre) + " " + c.sufijo);
            ReiniciarModelo();
            const bool antigua = QLatin1String(nombre) == QLatin1String(Antigua);
            // The start date falls in each layout's own year, so that layout is the one that
            // applies.
            declaracion(antigua ? 20140601 : 20150601);
            ASSERT_NE(abrir(nombre), nullptr);
            EXPECT_EQ(control<QLabel>("lblResidente")->text(), QString::fromUtf8(c.residente));
            EXPECT_EQ(texto("mskFechaInicio"), QString::fromLatin1(c.fecha).arg(antigua ? 2014 : 2015));
            // An empty closing date shows the bare input mask.
            EXPECT_EQ(texto("mskFechaCierre"), "__/__");
            // Only the 2015 layout has the revendedor label.
            if (QLatin1String(nombre) == QLatin1String(Nueva2015)) {
                EXPECT_TRUE(control<QLabel>("lblActRevMov")->text().startsWith(QString::fromUtf8(c.revendedor)));
            }
            EXPECT_EQ(control<QGroupBox>("fraDatosAd")->title(), c.desplazamiento == 0 ? "Datos adicionales"
                                                                                      : "Datu gehigarriak");
            // The registration box reads "Alta" in both languages.
            EXPECT_EQ(control<QAbstractButton>("chkCorreoAlta")->text(), "Alta");
            EXPECT_FALSE(control<QLabel>("lblConsentimiento")->text().isEmpty());
            // grab renders the page offscreen; a null image would mean nothing was painted.
            const QPixmap imagen = pagina()->grab();
            EXPECT_FALSE(imagen.isNull());
            if (capturas != nullptr)
                imagen.save(QStringLiteral("%1/%2_%3.png").arg(QString::fromLocal8Bit(capturas),
                                                                QLatin1String(nombre), QLatin1String(c.sufijo)));
            pulsar("cmdCancelar");
        }
    }
}

} // namespace

// Stored texts are shown as they are, in whatever case: entering a box and
// leaving it untouched is no edit.  What is typed is upper case.
TEST_F(FrmApartado3Test, LoGuardadoSeMuestraTalCualYSoloSeFiltraLoTecleado)
{
    for (const char *diseno : {Antigua, Nueva2015}) {
        SCOPED_TRACE(diseno);
        ReiniciarModelo();
        declaracion();
        // Mixed-case texts are set directly, bypassing typing, so no upper-casing happens. Code 90
        // with a description makes txtOtros show it.
        DatosApartado3 &a = gApartado3();
        a.Correo = "A";
        a.DirCorreo = QStringLiteral("ana@x.es");
        a.Anagrama = QStringLiteral("Bar Peña");
        a.CodigoFormaJuridica = 90;
        a.DescripcionFormaJuridica = QStringLiteral("Comunidad de bienes");
        gApartado3().RellenarTablaAuxiliar();
        // Copy taken after the snapshot, as the reference for the stored data that a focus round
        // trip must leave unchanged.
        const DatosApartado3 antes = gApartado3();
        ASSERT_NE(abrir(diseno), nullptr);
        EXPECT_EQ(texto("txtDirCorreo"), "ana@x.es");
        EXPECT_EQ(texto("txtAnagrama"), QString::fromUtf8("Bar Peña"));
        EXPECT_EQ(texto("txtOtros"), "Comunidad de bienes");

        for (const char *caja : {"txtDirCorreo", "txtAnagrama", "txtOtros"}) {
            SCOPED_TRACE(caja);
            auto *c = control<QLineEdit>(caja);
            // Focus enters by Tab and leaves without typing; the stored text must survive in its
            // original case.
            c->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(c->hasFocus());
            c->clearFocus();
            EXPECT_FALSE(gApartado3().Modificaciones);
            // The cast compares only the DatosApartado3 part, which is what the copy holds.
            EXPECT_EQ(static_cast<const DatosApartado3 &>(gApartado3()), antes);
        }
        EXPECT_TRUE(mensajes_.mensajes.empty());

        // Typing into the box upper-cases the text and counts as an edit, unlike the focus round
        // trip above.
        escribir("txtDirCorreo", QStringLiteral("luis@y.es"));
        EXPECT_EQ(gApartado3().DirCorreo, "LUIS@Y.ES");
        EXPECT_TRUE(gApartado3().Modificaciones);
        pulsar("cmdCancelar");
    }
}
