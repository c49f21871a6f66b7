// A start of activity of an entity, end to end: the general data, sections
// 2 to 5, annex I with its participants and annex II filled page by page
// through Siguiente and back through Anterior, stored, found, reopened,
// copied, printed and deleted.

#include "RecorridoPrueba.h"

#include "cAnexoII.h"
#include "cApartado3.h"
#include "cApartado5.h"
#include "cDatosGenerales.h"
#include "cParticipes.h"

namespace {

// Values the general-data page must show after the walk forward, after coming back through
// Anterior and after reopening. Text is typed in lowercase ("e12345674") and expected in
// uppercase, and dates typed as eight digits ("01022024") are expected with slashes. The entries
// with no text are the boxes ticked during the walk.
const std::vector<ValorControl> DatosGenerales = {
    {"txtDNI", "E12345674"},
    {"txtNombre", "HERMANOS GARCIA CB"},
    {"mskFechaDeclaracion", "01/02/2024"},
    {"mskFechaInscrip", "15/01/2024"},
    {"chkDeclaracionInicio", nullptr},
    {"chkPorDefinitivo", nullptr},
    {"chkApartado2", nullptr},
    {"chkApartado3", nullptr},
    {"chkApartado4", nullptr},
    {"chkApartado5", nullptr},
    {"chkApartado8", nullptr},
    {"chkAnexoII", nullptr},
};
// Section 2 as it must look after the return trip and after reopening. Abbreviations typed in
// lowercase ("cl") come back uppercase, and the codes come back as typed.
const std::vector<ValorControl> Apartado2 = {
    {"txtSigDomFis", "CL"},  {"txtDomFis", "MAYOR"},     {"numNumFis", "12"},
    {"numCodProvFis", "20"}, {"numCodMunFis", "5"},      {"numCodFis", "20005"},
    {"chkDActElMismo", nullptr},
};
// Section 3 as it must look. The activity code stays the digits typed. "optResidente(0)" is the
// option's object name exactly as clicked.
const std::vector<ValorControl> Apartado3 = {
    {"mskFechaInicio", "01/03/2024"},
    {"txtDescripcionActividad", "1015100"},
    {"optResidente(0)", nullptr},
    {"txtAnagrama", "LA COLMENA"},
    {"chkEuskera", nullptr},
};
// The two boxes clicked on the 2015 layout of section 4. No other box of that page is checked.
const std::vector<ValorControl> Apartado4 = {
    {"chkLlevanza3", nullptr},
    {"chkRenreg", nullptr},
};
// Annex II as it must look. The province name "ARVENDIA" is never typed; only code 20 is entered.
// The representative's municipality comes from the list choice, not from typing.
const std::vector<ValorControl> AnexoII = {
    {"txtDomicilio", "RUE DE LA PAIX 1"}, {"txtNombreMunicipio", "PARIS"},
    {"txtNacionalidad", "FRANCESA"},      {"txtFormaJuridica", "SARL"},
    {"txtNIF", "12345678Z"},              {"txtNombre", "LOPEZ PEREZ, JON"},
    {"txtRepDomicilio", "CALLE MAYOR 1"}, {"numCodigoProvincia", "20"},
    {"txtNombreProvincia", "ARVENDIA"},   {"txtNombreMunRepr", "HARITZALDE"},
    {"txtNacionalidadRep", "ESPAÑOLA"},   {"chklbl1Si", nullptr},
    {"chkNoCierra", nullptr},             {"chklbl2Si", nullptr},
    {"chklbl5Si", nullptr},               {"chklbl6No", nullptr},
};
// The section 5 boxes the user ticks: employees, direct estimation, VAT
// in the general regime with exempt operations, no to every other question.
const std::vector<int> Apartado5 = {2, 3, 6, 8, 10, 12, 14, 16, 17, 20, 22, 26, 27, 29, 32, 34, 38, 40, 42, 44, 56, 45};

// Walks a start of activity through every page. The helpers here read and fill section 5 and the
// participant pages on top of the navigation that RecorridoPrueba provides.
class InicioTest : public RecorridoPrueba {
protected:
    // Each number n becomes the control name "chk" followed by n, so 56 gives "chk56". Boxes are
    // clicked in list order, so 56 is clicked before 45. A number listed twice would be clicked
    // twice.
    void marcarApartado5()
    {
        for (int n : Apartado5) {
            const QByteArray nombre = "chk" + QByteArray::number(n);
            clic(nombre.constData());
        }
    }
    // Only the listed boxes are checked for being ticked, and a failure names the box. Boxes that
    // are not listed are not checked for being unticked.
    void comprobarApartado5()
    {
        for (int n : Apartado5) {
            const QByteArray nombre = "chk" + QByteArray::number(n);
            EXPECT_TRUE(control<QAbstractButton>(nombre.constData())->isChecked()) << nombre.constData();
        }
    }

    // A participant typed on the participant page and accepted.
    void nuevoParticipe(const char *dni, const char *nombre, const char *porcentaje)
    {
        // Precondition: the participant page must already be current. Callers reach it through
        // Siguiente from section 5 or through cmdOtroParticipe.
        ASSERT_EQ(paginaActual(), QStringLiteral("frmDatosParticipe"));
        escribir("txtDNI", QString::fromLatin1(dni));
        escribir("txtNombre", QString::fromLatin1(nombre));
        // Both participants get the same address, with the same province, postal and municipality
        // codes as section 2.
        escribir("txtSiglas", QStringLiteral("cl"));
        escribir("txtDomicilio", QStringLiteral("nueva"));
        escribir("txtCodProvincia", QStringLiteral("20"));
        escribir("txtCodigoPostal", QStringLiteral("20005"));
        escribir("txtCodMunicipio", QStringLiteral("5"));
        escribir("txtPorcentaje", QString::fromLatin1(porcentaje));
        // Accept must raise no message. An ASSERT here only leaves this helper, so callers wrap it
        // in ASSERT_NO_FATAL_FAILURE to stop the test.
        pulsar("cmdAceptar");
        ASSERT_TRUE(sinMensajes());
    }

    // The rows of the participants list, each as its cells joined by "|".
    QStringList filasParticipes() const
    {
        // Row 0 of the grid is skipped, as in the other grid readers. A row whose trimmed cells
        // are all empty is dropped, so blank spare rows are not counted.
        QStringList filas;
        Rejilla *g = control<Rejilla>("flxParticipes");
        for (int fila = 1; g != nullptr && fila < g->filas(); ++fila) {
            QStringList celdas;
            for (int c = 0; c < g->model()->columnCount(); ++c)
                celdas << g->texto(fila, c).trimmed();
            if (!celdas.join(QString()).isEmpty())
                filas << celdas.join(QLatin1Char('|'));
        }
        return filas;
    }
    // The participants list shows both participants, each on its row.
    void comprobarListaParticipes() const
    {
        // Exactly two non-empty rows are required. Each expected tax id and name must share one
        // row, and the order of the rows is not checked.
        const QStringList filas = filasParticipes();
        EXPECT_EQ(filas.size(), 2) << filas.join(QLatin1Char('\n')).toStdString();
        const std::pair<const char *, const char *> esperados[] = {{"11111111H", "PARTICIPE UNO"},
                                                                   {"22222222J", "PARTICIPE DOS"}};
        for (const auto &[dni, nombre] : esperados) {
            bool hallado = false;
            for (const QString &f : filas)
                hallado = hallado || (f.contains(QLatin1String(dni)) && f.contains(QLatin1String(nombre)));
            EXPECT_TRUE(hallado) << dni << " in " << filas.join(QLatin1Char('\n')).toStdString();
        }
    }

    // Read from the model collection rather than the grid. The percentage is cut to an int, so
    // 60.0 gives 60. A repeated tax id keeps only the last participant's share.
    std::map<std::string, int> participesCargados() const
    {
        std::map<std::string, int> r;
        for (const auto &p : ColParticipes())
            r[p->DNI.texto().toStdString()] = int(p->PorcenPart);
        return r;
    }
};

// Compared with the model after entry, after reopening and in the copy.
const std::map<std::string, int> Participes = {{"11111111H", 60}, {"22222222J", 40}};

TEST_P(InicioTest, SeRellenaGuardaReabreCopiaImprimeYBorra)
{
    capturar("ventana_principal");
    orden("Nueva");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    clic("chkDeclaracionInicio");
    clic("chkPorDefinitivo");
    escribir("txtDNI", QStringLiteral("e12345674"));
    escribir("txtNombre", QStringLiteral("hermanos garcia cb"));
    escribir("mskFechaDeclaracion", QStringLiteral("01022024"));
    escribir("mskFechaInscrip", QStringLiteral("15012024"));
    clic("chkElMismo");
    // A box is clicked only when it is not ticked yet. That way each one ends ticked whatever the
    // earlier choices had already set.
    for (const char *casilla : {"chkApartado2", "chkApartado3", "chkApartado4", "chkApartado5", "chkApartado8",
                                "chkAnexoII"})
        if (!control<QAbstractButton>(casilla)->isChecked())
            clic(casilla);
    ASSERT_TRUE(sinMensajes());

    // Section 2: the fiscal address by its codes.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartado2", QStringLiteral("FrmApartado2")));
    escribir("txtSigDomFis", QStringLiteral("cl"));
    escribir("txtDomFis", QStringLiteral("mayor"));
    escribir("numNumFis", QStringLiteral("12"));
    escribir("numCodProvFis", QStringLiteral("20"));
    escribir("numCodMunFis", QStringLiteral("5"));
    escribir("numCodFis", QStringLiteral("20005"));
    clic("chkDActElMismo");
    ASSERT_TRUE(sinMensajes());

    // Section 3: no start date yet, so the older layout; the date typed
    // there decides the layout of the pages after it.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartadoSiguiente", QStringLiteral("FrmApartado3")));
    escribir("mskFechaInicio", QStringLiteral("01032024"));
    escribir("txtDescripcionActividad", QStringLiteral("1015100"));
    // Both texts name the same legal form, one as the list shows it in each language the test runs
    // in.
    ASSERT_NO_FATAL_FAILURE(
        elegirTexto("cmbDescFormaJuridica", "COMUNIDAD DE BIENES - E", "ONDASUN-ERKIDEGOA - E"));
    clic("optResidente(0)");
    escribir("txtAnagrama", QStringLiteral("la colmena"));
    clic("chkEuskera");
    ASSERT_TRUE(sinMensajes());
    capturar("apartado3");
    // The shown text is kept so that later checks compare with it, whichever language is in use.
    const QString forma = control<QComboBox>("cmbDescFormaJuridica")->currentText();

    // Sections 4 and 5 in the layout of 2024.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("frmApartado4_2015")));
    clic("chkLlevanza3");
    clic("chkRenreg");
    ASSERT_TRUE(sinMensajes());
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("frmApartado5_2015")));
    marcarApartado5();
    ASSERT_TRUE(sinMensajes());

    // Annex I: no participant yet, so Siguiente opens a new one; a second
    // one through the page's other-participant button; Volver lists them.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("frmDatosParticipe")));
    ASSERT_NO_FATAL_FAILURE(nuevoParticipe("11111111h", "participe uno", "60"));
    // This button leads to a fresh participant page, which nuevoParticipe's first assertion
    // checks.
    pulsar("cmdOtroParticipe");
    ASSERT_NO_FATAL_FAILURE(nuevoParticipe("22222222j", "participe dos", "40"));
    ASSERT_NO_FATAL_FAILURE(irCon("cmdVolver", QStringLiteral("frmListaParticipes")));
    comprobarListaParticipes();
    EXPECT_EQ(participesCargados(), Participes);

    // Annex II: the entity abroad and its representative.
    ASSERT_NO_FATAL_FAILURE(irCon("CmdSiguiente", QStringLiteral("frmAnexoII")));
    escribir("txtDomicilio", QStringLiteral("rue de la paix 1"));
    escribir("txtNombreMunicipio", QStringLiteral("paris"));
    escribir("txtNacionalidad", QStringLiteral("francesa"));
    escribir("txtFormaJuridica", QStringLiteral("sarl"));
    clic("chklbl1Si");
    clic("chkNoCierra");
    clic("chklbl2Si");
    clic("chklbl5Si");
    clic("chklbl6No");
    escribir("txtNIF", QStringLiteral("12345678z"));
    escribir("txtNombre", QStringLiteral("lopez perez, jon"));
    escribir("txtRepDomicilio", QStringLiteral("calle mayor 1"));
    escribir("numCodigoProvincia", QStringLiteral("20"));
    // The municipality is picked from the list that the button opens, not typed.
    elegirEnLista("cmdListaMunicipios", "lstmunicipios", QStringLiteral("HARITZALDE"));
    escribir("txtNacionalidadRep", QStringLiteral("española"));
    ASSERT_TRUE(sinMensajes());
    comprobarValores(AnexoII);

    // Anterior back to the general data: every page keeps what was given.
    ASSERT_NO_FATAL_FAILURE(irCon("CmdAnterior", QStringLiteral("frmListaParticipes")));
    comprobarListaParticipes();
    ASSERT_NO_FATAL_FAILURE(irCon("CmdAnterior", QStringLiteral("frmApartado5_2015")));
    comprobarApartado5();
    ASSERT_NO_FATAL_FAILURE(irCon("cmdAnterior", QStringLiteral("frmApartado4_2015")));
    comprobarValores(Apartado4);
    // Coming back lands on FrmApartado3_2015, not on FrmApartado3 as on the way forward. The start
    // date typed there now picks the later layout.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdAnterior", QStringLiteral("FrmApartado3_2015")));
    comprobarValores(Apartado3);
    EXPECT_EQ(control<QComboBox>("cmbDescFormaJuridica")->currentText(), forma);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdAnterior", QStringLiteral("FrmApartado2")));
    comprobarValores(Apartado2);
    // Section 2 has its own name for the back button.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartadoAnterior", QStringLiteral("FrmDatGen")));
    comprobarValores(DatosGenerales);

    const QString nombre = QStringLiteral("HERMANOS GARCIA CB");
    // A key of 0 means the accepted declaration was not found in the list.
    const int32_t clave = aceptarYBuscar(nombre);
    ASSERT_NE(clave, 0);

    // Reopened: every value in place, page by page.
    ASSERT_NO_FATAL_FAILURE(abrirGuardada(clave));
    comprobarValores(DatosGenerales);
    EXPECT_EQ(participesCargados(), Participes);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartado2", QStringLiteral("FrmApartado2")));
    comprobarValores(Apartado2);
    // Reopened, section 3 opens directly in the 2015 layout, because the stored start date decides
    // it.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartadoSiguiente", QStringLiteral("FrmApartado3_2015")));
    comprobarValores(Apartado3);
    EXPECT_EQ(control<QComboBox>("cmbDescFormaJuridica")->currentText(), forma);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("frmApartado4_2015")));
    comprobarValores(Apartado4);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("frmApartado5_2015")));
    comprobarApartado5();
    // With participants stored, Siguiente after section 5 goes to the list instead of a new
    // participant page.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("frmListaParticipes")));
    comprobarListaParticipes();
    ASSERT_NO_FATAL_FAILURE(irCon("CmdSiguiente", QStringLiteral("frmAnexoII")));
    comprobarValores(AnexoII);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdInicio", QStringLiteral("FrmDatGen")));
    EXPECT_FALSE(gEstado().DeclaracionModificada) << "looking is no edit";

    // Printed: the official form with both copies, a draft, and the
    // official run to one file.
    imprimir(false, true, true);
    using I = ImagenImpresion;
    // Each copy: pages 1, 2 (sections 2 and 3) and 3 (sections 4 and 5),
    // the participants' list (twice for the administration) and annex II,
    // which carries no copy strip.
    EXPECT_EQ(tirasPorDocumento(),
              (QList<I>{I::Administracion, I::Administracion, I::Administracion, I::Administracion, I::Administracion,
                        I::Ninguna, I::Interesado, I::Interesado, I::Interesado, I::Interesado, I::Ninguna}));
    // Job indexes follow the eleven strips. The administration copy is jobs 0 to 4 and its annex
    // II is job 5. The interested party's copy is jobs 6 to 9 and its annex II is job 10. So 0 and
    // 6 are the first pages.
    for (int trabajo : {0, 6}) {
        EXPECT_TRUE(impreso(trabajo, QStringLiteral("E12345674"))) << trabajo;
        EXPECT_TRUE(impreso(trabajo, nombre)) << trabajo;
    }
    // The participants' list is jobs 3 and 4 in the administration copy and job 9 in the other
    // copy.
    for (int trabajo : {3, 4, 9}) {
        EXPECT_TRUE(impreso(trabajo, QStringLiteral("11111111H"))) << trabajo;
        EXPECT_TRUE(impreso(trabajo, QStringLiteral("PARTICIPE DOS"))) << trabajo;
    }
    for (int trabajo : {5, 10})
        EXPECT_TRUE(impreso(trabajo, QStringLiteral("LOPEZ PEREZ, JON"))) << trabajo;
    imprimir(true, false, false);
    // The draft has one participants' list and a single copy. Annex II still has no strip.
    EXPECT_EQ(tirasPorDocumento(), (QList<I>{I::Borrador, I::Borrador, I::Borrador, I::Borrador, I::Ninguna}));
    const QString pdf = archivoPdf("inicio");
    imprimir(false, true, true, pdf);
    // Eleven pages, one for each job of the official run above.
    EXPECT_EQ(paginasPdf(pdf), 11) << "the whole run in one file";
    pulsar("cmdCancelar");

    // Copied and deleted: the copy keeps its own participants and annex II.
    const int32_t copia = copiar(clave, QStringLiteral("HERMANOS GARCIA BIS CB"));
    // The original is deleted before the copy is looked at. So the copy's participants and annex
    // II must be stored apart from the original's.
    borrar(clave);
    ASSERT_NO_FATAL_FAILURE(abrirGuardada(copia));
    EXPECT_EQ(participesCargados(), Participes);
    // From the general data of the copy, cmdAnexo leads straight to the participants list.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdAnexo", QStringLiteral("frmListaParticipes")));
    comprobarListaParticipes();
    ASSERT_NO_FATAL_FAILURE(irCon("CmdSiguiente", QStringLiteral("frmAnexoII")));
    comprobarValores(AnexoII);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdInicio", QStringLiteral("FrmDatGen")));
    pulsar("cmdCancelar");
    borrar(copia);
}

// TEST_P cases run only once they are instantiated, and this line is what instantiates
// InicioTest's cases.
DTAVRIN_EN_LOS_DOS_IDIOMAS(InicioTest);

} // namespace
