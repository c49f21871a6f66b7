// The whole declaration printed through the print dialog to one PDF file
// and read back with the poppler tools: every text of every page stands
// where the recorder puts it, in both languages.  With DTAVRIN_PDF_SALIDA
// set, the files are also left in that folder to be looked at.

#include "HojasFinalesPrueba.h"
#include "MedidasPrueba.h"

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
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace {

struct PalabraPdf {
    QString texto;
    double xMin, yMin;  // millimetres from the page's corner
};

QString Ejecutar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << programa.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of each page of a file.
QList<QList<PalabraPdf>> PalabrasPorPagina(const QString &archivo)
{
    const QString html = Ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), archivo, QStringLiteral("-")});
    static const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    constexpr double mmPorPunto = 25.4 / 72.0;
    QList<QList<PalabraPdf>> r;
    const QStringList paginas = html.split(QStringLiteral("<page "));
    for (qsizetype i = 1; i < paginas.size(); ++i) {
        QList<PalabraPdf> palabras;
        for (auto it = palabra.globalMatch(paginas[i]); it.hasNext();) {
            const auto m = it.next();
            QString t = m.captured(3);
            t.replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                .replace(QLatin1String("&apos;"), QLatin1String("'"))
                .replace(QLatin1String("&amp;"), QLatin1String("&"));
            palabras.append({t, m.captured(1).toDouble() * mmPorPunto, m.captured(2).toDouble() * mmPorPunto});
        }
        r.append(palabras);
    }
    return r;
}

class DeclaracionPdfTest : public HojasFinalesPrueba {
protected:
    void registrarPaginas() override
    {
        RegistrarPaginas();
        RegistroPaginas::Registrar(QStringLiteral("FrmDatGen"), [](QWidget *padre) { return new QWidget(padre); });
    }

    void SetUp() override
    {
        HojasFinalesPrueba::SetUp();
        abrirVentanaPrincipal();
        FrmImOf::Superficie() = nullptr;
    }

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

TEST_F(DeclaracionPdfTest, LaDeclaracionEnteraSaleEnUnPdfComoLaDibujaElGrabador)
{
    for (int idioma : {0, 10000}) {
        SCOPED_TRACE(idioma);
        FijarDesplazamientoIdioma(idioma);
        Rellenar();
        grabador.Limpiar();
        imp.ImprimirDeclaracion(QStringLiteral("AD"));
        imp.ImprimirDeclaracion(QStringLiteral("IT"));

        const QString archivo =
            QString::fromStdString((carpeta_.ruta() / (idioma == 0 ? "declaracion-es.pdf" : "declaracion-eu.pdf")).string());
        QPrinter &impresora = FrmImOf::ImpresoraSesion();
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(archivo);
        impresora.setPageSize(QPageSize(QPageSize::A4));
        auto *w = qobject_cast<FrmImOf *>(MODGENERAL::MostrarPagina(QStringLiteral("FrmImOf")));
        ASSERT_NE(w, nullptr);
        w->findChild<QPushButton *>(QStringLiteral("btnAceptar"))->click();
        EXPECT_TRUE(mensajes_.mensajes.empty());
        ASSERT_TRUE(QFile::exists(archivo));
        if (const QByteArray salida = qgetenv("DTAVRIN_PDF_SALIDA"); !salida.isEmpty())
            QFile::copy(archivo, QString::fromLocal8Bit(salida) + QLatin1Char('/') + QFileInfo(archivo).fileName());

        const QPointF origen = impresora.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
        const auto paginas = PalabrasPorPagina(archivo);
        ASSERT_EQ(paginas.size(), grabador.Documentos());
        int comparados = 0;
        for (int doc = 0; doc < grabador.Documentos(); ++doc) {
            SCOPED_TRACE(doc);
            for (const LlamadaImpresion &l : grabador.Textos(doc)) {
                if (l.texto.startsWith(QLatin1Char(' ')) || l.texto.trimmed().isEmpty())
                    continue;
                // The slash of a pair may touch the end of its italic Basque
                // part; the Spanish part's first word stands after "/ ".
                const bool barra = l.texto.startsWith(QLatin1String("/ "));
                const QString primera = l.texto.section(QLatin1Char(' '), barra ? 1 : 0, barra ? 1 : 0,
                                                        QString::SectionSkipEmpty);
                const double tras = barra ? AnchoMm(l.texto.left(l.texto.indexOf(primera)), l.letra.nombre, l.letra.puntos,
                                                    l.letra.negrita, l.letra.cursiva)
                                          : 0.0;
                const double x = origen.x() + l.a.x.valor() + tras;
                const double y = origen.y() + l.a.y.valor();
                double mejor = 1e9;
                const PalabraPdf *cerca = nullptr;
                for (const PalabraPdf &p : paginas[doc]) {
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
        }
        EXPECT_GT(comparados, 1000);
    }
}

} // namespace
