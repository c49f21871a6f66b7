// Page 1 printed to a PDF file through the printer back end and read back
// with the poppler tools: every text stands where the recorder says, and the
// file uses only the metric twins of the form's fonts.

#include "MedidasPrueba.h"
#include "PdfPrueba.h"

#include "CarpetaTemporal.h"
#include "SuperficieImpresora.h"
#include "cDatosGenerales.h"

#include <QPageLayout>
#include <QPrinter>

namespace {

class PdfTest : public PruebaImpresion {
protected:
    void SetUp() override
    {
        PruebaImpresion::SetUp();
        cDatosGenerales &d = gDatosGenerales();
        d.InicializarDatosGenerales();
        d.DNI = QStringLiteral("12345678Z");
        d.NOMBRE = QStringLiteral("GARAY ETXEBERRIA, MIREN");
        d.Causa1 = QStringLiteral("C");
        d.Causa2 = QStringLiteral("C");
        d.FechaConstitucion = 20141231;
        d.DNIAnterior = QStringLiteral("B12345674");
        d.NombreAnterior = QStringLiteral("TALLERES ANTERIORES SL");
        d.MotivoCambio = 31;
        d.Apartado4 = QStringLiteral("X");
        d.AnexoIII = QStringLiteral("X");
        d.DNIRepresentante = QStringLiteral("87654321X");
        d.NombreRepresentante = QStringLiteral("LASA ORUE, JON");
        d.FirmaEnCalidadDe = QStringLiteral("ADMINISTRADOR");
        d.FECHADECLARACION = 20150310;
    }
    void TearDown() override
    {
        gDatosGenerales().InicializarDatosGenerales();
        PruebaImpresion::TearDown();
    }

    CarpetaTemporal carpeta_;
};

TEST_F(PdfTest, LosTextosDelPdfEstanDondeLosPusoElGrabador)
{
    const QString archivo = QString::fromStdString((carpeta_.ruta() / "pagina1.pdf").string());
    // The recorder's origin is the corner of the printable area.
    const QPointF origen = ImprimirEnPdf(archivo);
    Imprimir grabado(grabador);
    grabado.ImprimirDeclaracion(QStringLiteral("AD"));

    const QList<PalabraPdf> palabras = PalabrasPagina(archivo, 1);
    ASSERT_FALSE(palabras.isEmpty());

    int comparados = 0;
    ASSERT_NO_FATAL_FAILURE(
        CompararConGrabador(grabador.Textos(0), palabras, origen, comparados, {.parejas = false, .saltarBlancos = false}));
    EXPECT_GT(comparados, 100);

    // The pictures' words are text in the file, the strip reading upward.
    const QString texto = EjecutarHerramienta(QStringLiteral("pdftotext"), {archivo, QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(QStringLiteral("Administrazioarentzako alea / Ejemplar para Administración")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Administrazioa")));

    // Only the twins are embedded.
    const QStringList lineas = EjecutarHerramienta(QStringLiteral("pdffonts"), {archivo}).split(QLatin1Char('\n'));
    int fuentes = 0;
    for (const QString &linea : lineas.mid(2)) {
        if (linea.trimmed().isEmpty())
            continue;
        ++fuentes;
        const QString nombre = linea.section(QLatin1Char(' '), 0, 0);
        EXPECT_TRUE(nombre.contains(QLatin1String("LiberationSansNarrow")) ||
                    nombre.contains(QLatin1String("LiberationSerif")))
            << nombre.toStdString();
    }
    EXPECT_GE(fuentes, 2);
}

} // namespace
