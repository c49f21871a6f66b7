// A cessation, end to end: the general data, section 6 and annex III with
// its successors filled page by page, stored, found, reopened, copied,
// printed and deleted.

#include "RecorridoPrueba.h"

#include "cAnexoIII.h"
#include "cApartado6.h"
#include "cDatosGenerales.h"
#include "cSucesores.h"

namespace {

class CeseTest : public RecorridoPrueba {
protected:
    // What section 6 shows once filled, besides its cause.
    static inline const std::vector<ValorControl> Apartado6 = {
        {"txtFecha", "15/01/2024"},
        {"txtInscripcion", "20/01/2024"},
    };

    // A successor as the list shows it: tax id, name, percentage, quota.
    using Fila = std::vector<QString>;
    std::vector<Fila> filasSucesores() const
    {
        std::vector<Fila> filas;
        Rejilla *g = control<Rejilla>("flxSucesores");
        for (int fila = 1; g != nullptr && fila < g->filas(); ++fila)
            filas.push_back({g->texto(fila, 1), g->texto(fila, 2), g->texto(fila, 3), g->texto(fila, 4)});
        return filas;
    }
    const std::vector<Fila> Sucesores = {
        {"12345678Z", "GARCIA, ANA", "60,00", "1.500,00"},
        {"00000000T", "LOPEZ, JON", "40,00", "0,00"},
    };

    void nuevoSucesor(const char *nif, const char *nombre, const char *porcentaje, const char *cuota)
    {
        pulsar("CmdNuevo");
        escribir("txtDNI", QString::fromLatin1(nif));
        escribir("txtNombre", QString::fromLatin1(nombre));
        escribir("cnuPorcentaje", QString::fromLatin1(porcentaje));
        escribir("cnuCuota", QString::fromLatin1(cuota));
        pulsar("cmdGuardar");
        ASSERT_TRUE(sinMensajes());
    }

    QString causaElegida;
};

TEST_P(CeseTest, SeRellenaGuardaReabreCopiaImprimeYBorra)
{
    orden("Nueva");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    clic("chkDeclaracionCese");
    escribir("txtDNI", QStringLiteral("b12345674"));
    escribir("txtNombre", QStringLiteral("hermanos garcia sl"));
    escribir("mskFechaDeclaracion", QStringLiteral("01022024"));
    clic("chkElMismo");
    EXPECT_EQ(gDatosGenerales().Apartado6, "X") << "a cessation marks section 6";
    clic("chkApartado9");
    EXPECT_EQ(gDatosGenerales().AnexoIII, "X");
    ASSERT_TRUE(sinMensajes());

    // Section 6: the cause from the list and both dates.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartado6", QStringLiteral("frmApartado6")));
    // A merger: the company ceases and its successors take its place.
    causaElegida = euskera() ? QStringLiteral("BAT-EGITEA") : QStringLiteral("FUSIÓN");
    {
        const int i = control<QComboBox>("cmbDescripcion")->findText(causaElegida);
        ASSERT_GE(i, 0);
        elegir("cmbDescripcion", i);
    }
    EXPECT_EQ(gApartado6().CAUSA, 30);
    escribir("txtFecha", QStringLiteral("15012024"));
    escribir("txtInscripcion", QStringLiteral("20012024"));
    ASSERT_TRUE(sinMensajes());

    // Siguiente: annex III, the successors list, filled entry by entry.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("frmListaSucesores")));
    nuevoSucesor("12345678z", "garcia, ana", "60", "1500");
    nuevoSucesor("00000000t", "lopez, jon", "40", "");
    EXPECT_EQ(filasSucesores(), Sucesores);

    // Anterior and back: both pages keep what was given.
    ASSERT_NO_FATAL_FAILURE(irCon("cmdAnterior", QStringLiteral("frmApartado6")));
    comprobarValores(Apartado6);
    EXPECT_EQ(control<QComboBox>("cmbDescripcion")->currentText().trimmed(), causaElegida);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("frmListaSucesores")));
    EXPECT_EQ(filasSucesores(), Sucesores);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdInicio", QStringLiteral("FrmDatGen")));

    const QString nombre = QStringLiteral("HERMANOS GARCIA SL");
    const int32_t clave = aceptarYBuscar(nombre);
    ASSERT_NE(clave, 0);

    // Reopened: every value in place, page by page.
    ASSERT_NO_FATAL_FAILURE(abrirGuardada(clave));
    EXPECT_EQ(control<CajaTexto>("txtDNI")->text(), "B12345674");
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), nombre);
    comprobarValores({{"chkDeclaracionCese", nullptr}, {"chkApartado6", nullptr}, {"chkApartado9", nullptr},
                      {"mskFechaDeclaracion", "01/02/2024"}});
    ASSERT_NO_FATAL_FAILURE(irCon("cmdApartado6", QStringLiteral("frmApartado6")));
    comprobarValores(Apartado6);
    EXPECT_EQ(control<QComboBox>("cmbDescripcion")->currentText().trimmed(), causaElegida);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdSiguiente", QStringLiteral("frmListaSucesores")));
    EXPECT_EQ(filasSucesores(), Sucesores);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdInicio", QStringLiteral("FrmDatGen")));
    EXPECT_FALSE(gEstado().DeclaracionModificada) << "looking is no edit";

    // Printed: the official form with both copies, then a draft, then the
    // whole official run to one file.
    imprimir(false, true, true);
    using I = ImagenImpresion;
    // Each copy: page 1, the page of section 6, the successors' annex III.
    EXPECT_EQ(tirasPorDocumento(), (QList<I>{I::Administracion, I::Administracion, I::Administracion, I::Interesado,
                                             I::Interesado, I::Interesado}));
    for (int trabajo : {0, 3}) {
        EXPECT_TRUE(impreso(trabajo, QStringLiteral("B12345674"))) << trabajo;
        EXPECT_TRUE(impreso(trabajo, nombre)) << trabajo;
    }
    for (int trabajo : {1, 4})
        EXPECT_TRUE(impreso(trabajo, vistaFecha(QStringLiteral("15/01/2024")))) << "date of the cessation";
    for (int trabajo : {2, 5}) {
        EXPECT_TRUE(impreso(trabajo, QStringLiteral("12345678Z"))) << trabajo;
        EXPECT_TRUE(impreso(trabajo, QStringLiteral("LOPEZ, JON"))) << trabajo;
    }
    imprimir(true, false, false);
    EXPECT_EQ(tirasPorDocumento(), (QList<I>{I::Borrador, I::Borrador, I::Borrador}));
    const QString pdf = archivoPdf("cese");
    imprimir(false, true, true, pdf);
    EXPECT_EQ(paginasPdf(pdf), 6) << "the whole run in one file";
    pulsar("cmdCancelar");

    // Copied: the copy has its own successors.
    const int32_t copia = copiar(clave, QStringLiteral("HERMANOS GARCIA BIS SL"));
    ASSERT_NO_FATAL_FAILURE(abrirGuardada(copia));
    EXPECT_EQ(gApartado6().CAUSA, 30);
    EXPECT_EQ(gApartado6().FECHACESE(), 20240115);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdAnexoIII", QStringLiteral("frmListaSucesores")));
    EXPECT_EQ(filasSucesores(), Sucesores);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdInicio", QStringLiteral("FrmDatGen")));
    pulsar("cmdCancelar");

    // Deleted: the copy stays whole.
    borrar(clave);
    ASSERT_NO_FATAL_FAILURE(abrirGuardada(copia));
    ASSERT_NO_FATAL_FAILURE(irCon("cmdAnexoIII", QStringLiteral("frmListaSucesores")));
    EXPECT_EQ(filasSucesores(), Sucesores);
    ASSERT_NO_FATAL_FAILURE(irCon("cmdInicio", QStringLiteral("FrmDatGen")));
    pulsar("cmdCancelar");
    borrar(copia);
    EXPECT_FALSE(ventana_->findChild<QAction *>(QStringLiteral("Abrir"))->isEnabled()) << "nothing stored";
}

DTAVRIN_EN_LOS_DOS_IDIOMAS(CeseTest);

} // namespace
