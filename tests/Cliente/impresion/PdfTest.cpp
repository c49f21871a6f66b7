// Page 1 printed to a PDF file through the printer back end and read back
// with the poppler tools: every text stands where the recorder says, and the
// file uses only the metric twins of the form's fonts.

#include "MedidasPrueba.h"
#include "PdfPrueba.h"

#include "CarpetaTemporal.h"
#include "SuperficieImpresora.h"
#include "cDatosGenerales.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>

#include <cctype>
#include <cmath>
#include <vector>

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

namespace {

// The streams of a PDF file, inflated where they are compressed.
QList<QByteArray> FlujosPdf(const QString &archivo)
{
    QFile f(archivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    QList<QByteArray> r;
    qsizetype desde = 0;
    for (qsizetype i = pdf.indexOf("\nstream", desde); i >= 0; i = pdf.indexOf("\nstream", desde)) {
        const bool comprimido = pdf.mid(desde, i - desde).contains("/FlateDecode");
        qsizetype inicio = i + 7;
        if (pdf.at(inicio) == '\r')
            ++inicio;
        if (pdf.at(inicio) == '\n')
            ++inicio;
        const qsizetype fin = pdf.indexOf("endstream", inicio);
        if (fin < 0)
            break;
        const QByteArray datos = pdf.mid(inicio, fin - inicio);
        // qUncompress wants the size in front; a guess grows as needed.
        r.append(comprimido ? qUncompress(QByteArray("\x00\x01\x00\x00", 4) + datos) : datos);
        desde = fin;
    }
    return r;
}

// The size of every font a page's content sets, in points on the paper: the
// size given to Tf times the scale of the transformation then in force.
std::vector<double> TamanosLetraPdf(const QString &archivo)
{
    std::vector<double> tamanos;
    for (const QByteArray &flujo : FlujosPdf(archivo)) {
        std::vector<double> escala{1.0};
        QList<QByteArray> operandos;
        for (const QByteArray &t : flujo.simplified().split(' ')) {
            if (t == "q") {
                escala.push_back(escala.back());
            } else if (t == "Q") {
                if (escala.size() > 1)
                    escala.pop_back();
            } else if (t == "cm" && operandos.size() >= 6) {
                const auto n = [&](int desdeFinal) { return operandos[operandos.size() - desdeFinal].toDouble(); };
                escala.back() *= std::sqrt(std::abs(n(6) * n(3) - n(5) * n(4)));
            } else if (t == "Tf" && !operandos.isEmpty()) {
                tamanos.push_back(operandos.back().toDouble() * escala.back());
            }
            if (t.isEmpty() || !(t.at(0) == '-' || t.at(0) == '.' || t.at(0) == '/' || std::isdigit(uchar(t.at(0)))))
                operandos.clear();
            else
                operandos.append(t);
        }
    }
    return tamanos;
}

} // namespace

// A font is sized in whole dots of the device: at 600 dots per inch, 6.9
// points would be written as 58 dots (6.96 points, the size of 7) and 5
// points as 42 (5.04).  The file must carry the sizes the form asks for.
TEST_F(PdfTest, LosTamanosDeLetraSeEscribenComoLosPideElFormulario)
{
    const QString archivo = QString::fromStdString((carpeta_.ruta() / "letras.pdf").string());
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(archivo);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    const QPointF origen = impresora.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    const std::pair<float, const char *> textos[] = {{6.9f, "SEISNUEVE"}, {5.0f, "CINCO"}, {12.0f, "DOCE"}};
    {
        SuperficieImpresora superficie(impresora);
        EstiloLetra estilo;
        estilo.nombre = QStringLiteral("Arial Narrow");
        double y = 20.0;
        for (const auto &[puntos, texto] : textos) {
            estilo.puntos = puntos;
            superficie.Texto({Mm(20.0), Mm(y)}, QString::fromLatin1(texto), estilo, Qt::black);
            y += 20.0;
        }
        superficie.Terminar();
    }
    const std::vector<double> tamanos = TamanosLetraPdf(archivo);
    ASSERT_EQ(tamanos.size(), std::size(textos));
    EXPECT_NEAR(tamanos[0], 6.9, 0.001);
    EXPECT_NEAR(tamanos[1], 5.0, 0.001);
    EXPECT_NEAR(tamanos[2], 12.0, 0.001);

    // Each text still starts where it was put, its cell's top at the top of
    // its word.
    const QList<PalabraPdf> palabras = PalabrasPagina(archivo, 1);
    ASSERT_EQ(palabras.size(), qsizetype(std::size(textos)));
    for (qsizetype i = 0; i < palabras.size(); ++i) {
        SCOPED_TRACE(textos[i].second);
        EXPECT_EQ(palabras[i].texto, QString::fromLatin1(textos[i].second));
        EXPECT_NEAR(palabras[i].xMin, origen.x() + 20.0, 0.3);
        EXPECT_NEAR(palabras[i].yMin, origen.y() + 20.0 * double(i + 1), 0.3);
    }
}
