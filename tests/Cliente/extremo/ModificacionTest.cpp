// A modification, end to end: the general data, sections 2, 3 and 7 filled
// page by page, stored, found, reopened, copied, printed and deleted.

#include "RecorridoPrueba.h"

#include "cApartado2.h"
#include "cApartado3.h"
#include "cApartado7.h"
#include "cDatosGenerales.h"

namespace {

// What each page shows once filled, and again once reopened.
const std::vector<ValorControl> DatosGenerales = {
    {"txtDNI", "B12345674"},
    {"txtNombre", "GARCIA LOPEZ, ANA"},
    {"mskFechaDeclaracion", "01/02/2024"},
    {"mskFechaModificacion", "15/01/2024"},
    {"chkDeclaracionModificacion", nullptr},
    {"chkApartado2", nullptr},
    {"chkApartado3", nullptr},
    {"chkApartado7", nullptr},
};
const std::vector<ValorControl> Apartado2 = {
    {"txtSigDomFis", "CL"},    {"txtDomFis", "MAYOR"},     {"numNumFis", "12"},
    {"txtLetFis", "B"},        {"txtPisFis", "3"},         {"numCodProvFis", "20"},
    {"numCodMunFis", "5"},     {"numCodFis", "20005"},     {"numTelFis", "94412345"},
    {"chkDActElMismo", nullptr},
};
const std::vector<ValorControl> Apartado3 = {
    {"txtDescripcionActividad", "1015100"},
    {"optResidente(0)", nullptr},
    {"mskFechaCierre", "30/06"},
    {"txtAnagrama", "LA COLMENA"},
    {"chkEuskera", nullptr},
    {"chkCorreoAlta", nullptr},
    {"txtDirCorreo", "ANA.LOPEZ@EJEMPLO.COM"},
    {"chkTelMovilBaja", nullptr},
    {"numMovil", "600000002"},
};
const std::vector<ValorControl> Apartado7 = {
    {"chkDestPais10", nullptr},
    {"chkDVBienesIIEE", nullptr},
    {"chkMasLimEuros", nullptr},
};

class ModificacionTest : public RecorridoPrueba {
protected:
    // Section 3 as filled, its legal form in the user's language.
    void comprobarApartado3()
    {
        comprobarValores(Apartado3);
        EXPECT_EQ(control<QComboBox>("cmbDescFormaJuridica")->currentText(),
                  euskera() ? QStringLiteral("ERANTZUKIZUN MUGATUKO SOZIETATEA - B")
                            : QStringLiteral("SOCIEDAD DE RESPONSABILIDAD LIMITADA - B"));
    }
};

TEST_P(ModificacionTest, SeRellenaGuardaReabreCopiaImprimeYBorra)
{
    orden("Nueva");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    clic("chkDeclaracionModificacion");
    escribir("txtDNI", QStringLiteral("b12345674"));
    escribir("txtNombre", QStringLiteral("garcia lopez, ana"));
    escribir("mskFechaDeclaracion", QStringLiteral("01022024"));
    escribir("mskFechaModificacion", QStringLiteral("15012024"));
    clic("chkElMismo");
    clic("chkApartado2");
    clic("chkApartado3");
    clic("chkApartado7");
    ASSERT_TRUE(sinMensajes());
    comprobarValores(DatosGenerales);

    // Section 2: the fiscal address by its codes, the activity's the same.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartado2", QStringLiteral("FrmApartado2")));
    escribir("txtSigDomFis", QStringLiteral("cl"));
    escribir("txtDomFis", QStringLiteral("mayor"));
    escribir("numNumFis", QStringLiteral("12"));
    escribir("txtLetFis", QStringLiteral("b"));
    escribir("txtPisFis", QStringLiteral("3"));
    escribir("numCodProvFis", QStringLiteral("20"));
    escribir("numCodMunFis", QStringLiteral("5"));
    escribir("numCodFis", QStringLiteral("20005"));
    escribir("numTelFis", QStringLiteral("094412345"));
    clic("chkDActElMismo");
    ASSERT_TRUE(sinMensajes());

    // Section 3, the layout of the date of effect.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartadoSiguiente", QStringLiteral("FrmApartado3_2015")));
    escribir("txtDescripcionActividad", QStringLiteral("1015100"));
    clic("optResidente(0)");
    ASSERT_NO_FATAL_FAILURE(elegirTexto("cmbDescFormaJuridica", "SOCIEDAD DE RESPONSABILIDAD LIMITADA - B",
                                        "ERANTZUKIZUN MUGATUKO SOZIETATEA - B"));
    escribir("mskFechaCierre", QStringLiteral("3006"));
    escribir("txtAnagrama", QStringLiteral("la colmena"));
    clic("chkEuskera");
    clic("chkCorreoAlta");
    escribir("txtDirCorreo", QStringLiteral("Ana.Lopez@Ejemplo.com"));
    clic("chkTelMovilBaja");
    escribir("numMovil", QStringLiteral("600000002"));
    ASSERT_TRUE(sinMensajes());

    // Section 7: a member state where the goods are taxed at destination,
    // excise goods, and sales over the limit.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("FrmApartado7")));
    EXPECT_FALSE(control("cmdSiguiente")->isEnabled()) << "no annex is marked";
    clic("chkDestPais10");
    clic("chkDVBienesIIEE");
    clic("chkMasLimEuros");
    ASSERT_TRUE(sinMensajes());

    // Anterior back to section 2 and Siguiente forward again: every page
    // keeps what was given.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdAnterior", QStringLiteral("FrmApartado3_2015")));
    comprobarApartado3();
    ASSERT_NO_FATAL_FAILURE(irCon("cmdAnterior", QStringLiteral("FrmApartado2")));
    comprobarValores(Apartado2);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartadoSiguiente", QStringLiteral("FrmApartado3_2015")));
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("FrmApartado7")));
    comprobarValores(Apartado7);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdInicio", QStringLiteral("FrmDatGen")));

    const QString nombre = QStringLiteral("GARCIA LOPEZ, ANA");
    const int32_t clave = aceptarYBuscar(nombre);
    ASSERT_NE(clave, 0);

    // Reopened: every value in place, page by page.
    ASSERT_NO_FATAL_FAILURE(abrirGuardada(clave));
    comprobarValores(DatosGenerales);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartado2", QStringLiteral("FrmApartado2")));
    comprobarValores(Apartado2);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartadoSiguiente", QStringLiteral("FrmApartado3_2015")));
    comprobarApartado3();
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("FrmApartado7")));
    comprobarValores(Apartado7);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdInicio", QStringLiteral("FrmDatGen")));
    EXPECT_FALSE(gEstado().DeclaracionModificada) << "looking is no edit";

    // Printed: the official form with both copies (pages 1 and 2 each),
    // a draft, and the official run to one file.
    imprimir(false, true, true);
    using I = ImagenImpresion;
    // Each copy: page 1, page 2 (sections 2 and 3), the page of section 7.
    EXPECT_EQ(tirasPorDocumento(), (QList<I>{I::Administracion, I::Administracion, I::Administracion, I::Interesado,
                                             I::Interesado, I::Interesado}));
    for (int trabajo : {0, 3}) {
        EXPECT_TRUE(impreso(trabajo, QStringLiteral("B12345674"))) << trabajo;
        EXPECT_TRUE(impreso(trabajo, nombre)) << trabajo;
        EXPECT_TRUE(impreso(trabajo, vistaFecha(QStringLiteral("15/01/2024")))) << "date of the modification";
    }
    for (int trabajo : {1, 4})
        EXPECT_TRUE(impreso(trabajo, QStringLiteral("20005"))) << trabajo;
    imprimir(true, true, true);
    EXPECT_EQ(tirasPorDocumento(), (QList<I>{I::Borrador, I::Borrador, I::Borrador}));
    const QString pdf = archivoPdf("modificacion");
    imprimir(false, true, true, pdf);
    EXPECT_EQ(paginasPdf(pdf), 6) << "the whole run in one file";
    pulsar("cmdCancelar");

    // Copied and deleted: the copy keeps every section.
    const int32_t copia = copiar(clave, QStringLiteral("GARCIA LOPEZ, ANE"));
    borrar(clave);
    ASSERT_NO_FATAL_FAILURE(abrirGuardada(copia));
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartado2", QStringLiteral("FrmApartado2")));
    comprobarValores(Apartado2);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartadoSiguiente", QStringLiteral("FrmApartado3_2015")));
    comprobarApartado3();
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("FrmApartado7")));
    comprobarValores(Apartado7);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdInicio", QStringLiteral("FrmDatGen")));
    pulsar("cmdCancelar");
    borrar(copia);
}

DTAVRIN_EN_LOS_DOS_IDIOMAS(ModificacionTest);

} // namespace
