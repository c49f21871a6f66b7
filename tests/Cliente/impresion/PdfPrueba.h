#pragma once

// What the tests that print to a PDF file share: the file read back with the
// poppler tools, and each text of the recorder looked for where the recorder
// put it.

#include "GrabadorImpresion.h"
#include "MedidasPrueba.h"
#include "SuperficieImpresora.h"

#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

struct PalabraPdf {
    QString texto;
    double xMin, yMin;  // millimetres from the page's corner
};

// Runs a tool and gives what it wrote; a failure fails the test.
inline QString EjecutarHerramienta(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << programa.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The declaration ("AD") printed to a PDF file on A4 through the printer
// back end.  Gives the corner of the printable area, in millimetres from the
// page's corner: the recorder's origin.
inline QPointF ImprimirEnPdf(const QString &archivo)
{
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
    return impresora.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
}

// The words of each page of a file; with `pagina` (counted from 1), of that
// page only.
inline QList<QList<PalabraPdf>> PalabrasPorPagina(const QString &archivo, int pagina = 0)
{
    QStringList argumentos{QStringLiteral("-bbox")};
    if (pagina > 0)
        argumentos << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    argumentos << archivo << QStringLiteral("-");
    const QString html = EjecutarHerramienta(QStringLiteral("pdftotext"), argumentos);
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

// The words of one page of a file (counted from 1).
inline QList<PalabraPdf> PalabrasPagina(const QString &archivo, int pagina)
{
    const auto paginas = PalabrasPorPagina(archivo, pagina);
    return paginas.isEmpty() ? QList<PalabraPdf>{} : paginas.front();
}

// How the texts of a page are looked for.
struct ReglasComparacion {
    // The slash of a bilingual pair may touch the end of its italic Basque
    // part; the Spanish part's first word is looked for after "/ ".
    bool parejas = true;
    // A text that is only blanks leaves no word in the file.
    bool saltarBlancos = true;
};

// Each text the recorder drew on one page stands in the file's words of
// that page: its first word starts at the text's place (the recorder's
// origin is `origen`, the corner of the printable area), the word's box
// running from the font's ascent, so its top is the top of the cell.
// Adds to `comparados` the texts compared; stops at the first text that is
// not in the file.
inline void CompararConGrabador(const QList<LlamadaImpresion> &textos, const QList<PalabraPdf> &palabras,
                                const QPointF &origen, int &comparados, ReglasComparacion reglas = {})
{
    for (const LlamadaImpresion &l : textos) {
        // A text that starts with a blank starts its first word further on.
        if (l.texto.startsWith(QLatin1Char(' ')) || (reglas.saltarBlancos && l.texto.trimmed().isEmpty()))
            continue;
        const bool barra = reglas.parejas && l.texto.startsWith(QLatin1String("/ "));
        const QString primera =
            l.texto.section(QLatin1Char(' '), barra ? 1 : 0, barra ? 1 : 0, QString::SectionSkipEmpty);
        const double tras = barra ? AnchoMm(l.texto.left(l.texto.indexOf(primera)), l.letra.nombre, l.letra.puntos,
                                            l.letra.negrita, l.letra.cursiva)
                                  : 0.0;
        const double x = origen.x() + l.a.x.valor() + tras;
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
}
