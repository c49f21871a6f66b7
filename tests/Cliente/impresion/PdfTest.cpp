// Page 1 printed to a PDF file through the printer back end and read back
// with the poppler tools: every text stands where the recorder says, and the
// file uses only the metric twins of the form's fonts.

#include "MedidasPrueba.h"

#include "CarpetaTemporal.h"
#include "SuperficieImpresora.h"
#include "cDatosGenerales.h"

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace {

struct PalabraPdf {
    QString texto;
    double xMin, yMin, xMax, yMax;  // millimetres from the page's corner
};

QString Ejecutar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << programa.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString DesescaparHtml(QString s)
{
    return s.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The words of the first page of a file.
QList<PalabraPdf> PalabrasPrimeraPagina(const QString &archivo)
{
    const QString html = Ejecutar(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                   QStringLiteral("-l"), QStringLiteral("1"), archivo, QStringLiteral("-")});
    static const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PalabraPdf> r;
    constexpr double mmPorPunto = 25.4 / 72.0;
    for (auto it = palabra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r.append({DesescaparHtml(m.captured(5)), m.captured(1).toDouble() * mmPorPunto,
                  m.captured(2).toDouble() * mmPorPunto, m.captured(3).toDouble() * mmPorPunto,
                  m.captured(4).toDouble() * mmPorPunto});
    }
    return r;
}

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
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(archivo);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    {
        SuperficieImpresora superficie(impresora);
        Imprimir imp(superficie);
        imp.ImprimirDeclaracion(QStringLiteral("AD"));
        superficie.Terminar();
    }
    Imprimir grabado(grabador);
    grabado.ImprimirDeclaracion(QStringLiteral("AD"));

    // The recorder's origin is the corner of the printable area.
    const QPointF origen = impresora.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    const QList<PalabraPdf> palabras = PalabrasPrimeraPagina(archivo);
    ASSERT_FALSE(palabras.isEmpty());

    int comparados = 0;
    for (const LlamadaImpresion &l : grabador.Textos(0)) {
        // A text that starts with a blank starts its first word further on.
        if (l.texto.startsWith(QLatin1Char(' ')))
            continue;
        const QString primera = l.texto.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        const double x = origen.x() + l.a.x.valor();
        // The word's box in the file runs from the font's ascent above the
        // baseline to its descent below: its top is the top of the cell.
        const double y = origen.y() + l.a.y.valor();
        const PalabraPdf *cerca = nullptr;
        double mejor = 1e9;
        for (const PalabraPdf &p : palabras) {
            if (p.texto != primera)
                continue;
            const double d = std::hypot(p.xMin - x, p.yMin - y);
            if (d < mejor) {
                mejor = d;
                cerca = &p;
            }
        }
        SCOPED_TRACE(l.texto.toStdString());
        ASSERT_NE(cerca, nullptr) << "not in the file";
        EXPECT_NEAR(cerca->xMin, x, 0.3);
        EXPECT_NEAR(cerca->yMin, y, 0.3);
        ++comparados;
    }
    EXPECT_GT(comparados, 100);

    // The pictures' words are text in the file, the strip reading upward.
    const QString texto = Ejecutar(QStringLiteral("pdftotext"), {archivo, QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(QStringLiteral("Administrazioarentzako alea / Ejemplar para Administración")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Administrazioa")));

    // Only the twins are embedded.
    const QStringList lineas = Ejecutar(QStringLiteral("pdffonts"), {archivo}).split(QLatin1Char('\n'));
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
