// The help as the program installs it: from the contents page of each
// language every topic is reached, every link leads to a page that is there,
// and every topic leads back to the contents.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

namespace {

struct Idioma {
    const char *carpeta;
    const char *indice;
};
const Idioma Idiomas[] = {{"Ayuda", "indice.htm"}, {"Laguntza", "aurkibidea.htm"}};

QString Leer(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QSet<QString> Enlaces(const QString &html)
{
    QSet<QString> r;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)\""));
    for (auto it = href.globalMatch(html); it.hasNext();)
        r.insert(it.next().captured(1));
    return r;
}

QDir CarpetaAyuda(const Idioma &i)
{
    return QDir(QStringLiteral(DTAVRIN_CARPETA_PROGRAMA "/Ayuda/") + QLatin1String(i.carpeta));
}

TEST(AyudaTest, TheContentsLeadToEveryTopicAndEveryTopicBack)
{
    qsizetype temas[2] = {0, 0};
    for (int n = 0; n < 2; ++n) {
        const Idioma &i = Idiomas[n];
        SCOPED_TRACE(i.carpeta);
        const QDir carpeta = CarpetaAyuda(i);
        const QString indice = Leer(carpeta.filePath(QLatin1String(i.indice)));
        ASSERT_FALSE(indice.isEmpty());
        const QSet<QString> desdeIndice = Enlaces(indice);
        const QStringList paginas = carpeta.entryList({QStringLiteral("*.htm")}, QDir::Files);
        for (const QString &p : paginas) {
            SCOPED_TRACE(p.toStdString());
            const QString html = Leer(carpeta.filePath(p));
            EXPECT_TRUE(html.startsWith(QLatin1String("<html>")));
            EXPECT_TRUE(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
            EXPECT_TRUE(html.contains(QLatin1String("</body>\n</html>")));
            for (const QString &destino : Enlaces(html))
                EXPECT_TRUE(carpeta.exists(destino)) << destino.toStdString();
            if (p == QLatin1String(i.indice))
                continue;
            EXPECT_TRUE(desdeIndice.contains(p)) << "not linked from the contents";
            EXPECT_TRUE(Enlaces(html).contains(QLatin1String(i.indice))) << "no way back to the contents";
        }
        temas[n] = paginas.size();
    }
    EXPECT_EQ(temas[0], temas[1]) << "each topic in both languages";
    EXPECT_GE(temas[0], 14);
}

} // namespace
