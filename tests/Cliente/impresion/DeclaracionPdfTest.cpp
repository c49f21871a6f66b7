// The whole declaration printed through the print dialog to one PDF file
// and read back with the poppler tools: every text of every page stands
// where the recorder puts it, in both languages.  With DTAVRIN_PDF_SALIDA
// set, the files are also left in that folder to be looked at.

#include "HojasFinalesPrueba.h"
#include "MedidasPrueba.h"
#include "PdfPrueba.h"

#include "FrmImOf.h"
#include "ModGeneralVentanas.h"
#include "RegistroPaginas.h"
#include "RegistroPaginasDeclaracion.h"
#include "cAnexoII.h"
#include "cApartado6.h"
#include "cApartado7.h"

#include <QCheckBox>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>

namespace {

// Fixture for the whole-declaration PDF check; it draws on the recorder `grabador`, the printing
// object `imp`, the pause clock `reloj_`, the output folder `carpeta_` and the message log
// `mensajes_`, none of which is declared here.
class DeclaracionPdfTest : public HojasFinalesPrueba {
protected:
    // The page shown after printing only needs to exist, so a bare widget stands in for FrmDatGen.
    void registrarPaginas() override
    {
        RegistroPaginas::Registrar(QStringLiteral("FrmDatGen"), [](QWidget *padre) { return new QWidget(padre); });
    }

    // The base setup must run before the main window opens; clearing the surface factory leaves
    // the dialog drawing on the session printer, so the PDF read back is the real output.
    void SetUp() override
    {
        HojasFinalesPrueba::SetUp();
        abrirVentanaPrincipal();
        FrmImOf::Superficie() = nullptr;
    }

    // The session printer outlives the test, so it is reset to PDF with no file name before the
    // base teardown; otherwise a later test would write into this test's file.
    void TearDown() override
    {
        QPrinter &p = FrmImOf::ImpresoraSesion();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString());
        HojasFinalesPrueba::TearDown();
    }

    // A declaration with every section and annex.
    static void Rellenar()
    {
        cDatosGenerales &d = gDatosGenerales();
        d.DNI = QStringLiteral("12345678Z");
        d.NOMBRE = QStringLiteral("GARAY ETXEBERRIA, MIREN");
        d.Causa1 = QStringLiteral("C");
        d.FECHADECLARACION = 20150310;
        // Every section and annex flag is set to "X" so the run prints all of them.
        for (QString *m : {&d.Apartado2, &d.Apartado3, &d.Apartado6, &d.Apartado7, &d.AnexoI, &d.AnexoII,
                           &d.AnexoIII})
            *m = QStringLiteral("X");
        gApartado6().CAUSA = 10;
        gApartado6().setFECHACESE(20150310);
        cApartado7 &a7 = gApartado7();
        a7.LimSupPais[24] = QStringLiteral("S");
        a7.DestRevocPais[26] = QStringLiteral("R");
        a7.SPD = QStringLiteral("D");
        a7.SPDFecha = 20150101;
        cAnexoII &a2 = gAnexoII();
        a2.DireccionDom = QStringLiteral("12 RUE DE LA PAIX");
        a2.TerritorioHistorico = QStringLiteral("S");
        a2.NombreProvincia = QStringLiteral("Gipuzkoa");
        a2.PORCENTAJE = 40;
        // Both collections are cleared before filling because Rellenar runs once per language;
        // without this the second pass would hold 12 partícipes and 14 sucesores.
        ColParticipes().clear();
        for (int i = 1; i <= 6; ++i) {
            auto p = Participe(QStringLiteral("P%1").arg(i));
            p->PorcenPart = 16.5f;
            p->EdIRPF = "O";
            p->NombMun = QStringLiteral("DONOSTIA");
            ColParticipes().push_back(p);
        }
        ColSucesores().clear();
        for (int i = 1; i <= 7; ++i)
            ColSucesores().push_back(Sucesor(QStringLiteral("S%1").arg(i), 14.28f, 25000.5));
    }
};

// Each language is printed twice: once on the recorder through `imp`, then through the dialog into
// a PDF. Page count and text positions must agree, with offset 0 giving Spanish and 10000 Basque.
TEST_F(DeclaracionPdfTest, LaDeclaracionEnteraSaleEnUnPdfComoLaDibujaElGrabador)
{
    for (int idioma : {0, 10000}) {
        SCOPED_TRACE(idioma);
        FijarDesplazamientoIdioma(idioma);
        Rellenar();
        // The recorder is emptied so that `Documentos()` counts only this language's run.
        grabador.Limpiar();
        // The two calls together must give one document per PDF page, since the page count is
        // compared with `grabador.Documentos()` below.
        imp.ImprimirDeclaracion(QStringLiteral("AD"));
        imp.ImprimirDeclaracion(QStringLiteral("IT"));
        // Drawn for a printer, each full annex page is followed by a pause.
        EXPECT_FALSE(reloj_.pausas.empty());
        // These pauses come from the recorder run; clearing them lets the later check see only the
        // dialog's run.
        reloj_.pausas.clear();

        // A separate name per language keeps both files for the DTAVRIN_PDF_SALIDA copy.
        const QString archivo =
            QString::fromStdString((carpeta_.ruta() / (idioma == 0 ? "declaracion-es.pdf" : "declaracion-eu.pdf")).string());
        QPrinter &impresora = FrmImOf::ImpresoraSesion();
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(archivo);
        impresora.setPageSize(QPageSize(QPageSize::A4));
        // The dialog opens with its defaults, and Aceptar prints with them.
        auto *w = qobject_cast<FrmImOf *>(MODGENERAL::MostrarPagina(QStringLiteral("FrmImOf")));
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton *>(QStringLiteral("btnAceptar"))->click();
        EXPECT_TRUE(mensajes_.mensajes.empty());
        // Into a file nothing leaves until the end: no pause.
        EXPECT_TRUE(reloj_.pausas.empty());
        ASSERT_TRUE(QFile::exists(archivo));
        if (const QByteArray salida = qgetenv("DTAVRIN_PDF_SALIDA"); !salida.isEmpty())
            QFile::copy(archivo, QString::fromLocal8Bit(salida) + QLatin1Char('/') + QFileInfo(archivo).fileName());

        // This is the top-left of the printable area in millimetres, handed to the comparison so
        // recorder positions can be related to positions on the PDF page.
        const QPointF origen = impresora.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
        const auto paginas = PalabrasPorPagina(archivo);
        // There must be exactly one PDF page per recorded document.
        ASSERT_EQ(paginas.size(), grabador.Documentos());
        int comparados = 0;
        for (int doc = 0; doc < grabador.Documentos(); ++doc) {
            SCOPED_TRACE(doc);
            // `ASSERT_NO_FATAL_FAILURE` stops at the first document whose texts do not match.
            ASSERT_NO_FATAL_FAILURE(CompararConGrabador(grabador.Textos(doc), paginas[doc], origen, comparados));
        }
        // More than 1000 compared texts keeps a comparison that silently matches nothing from
        // passing.
        EXPECT_GT(comparados, 1000);
    }
}

} // namespace
