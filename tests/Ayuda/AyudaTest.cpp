// The help as the program installs it: from the contents page of each
// language every topic is reached, every link leads to a page that is there,
// and every topic leads back to the contents; the buttons and messages it
// names are the ones the program shows.

#include "TablaTextos.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A help language: the folder under the program's help folder where its pages live, and the file
// name of its contents page.
struct Idioma {
    const char *carpeta;
    const char *indice;
};
// The order matters: the tests take element n with texts shifted by n times
// TablaTextos::DesplazamientoEuskera and with the n-th header word ("Botón"/"Botoia",
// "Mensaje"/"Mezua").
const Idioma Idiomas[] = {{"Ayuda", "indice.htm"}, {"Laguntza", "aurkibidea.htm"}};

// Gives an empty string when the file cannot be opened; the contents test stops on that, while the
// other tests then simply find no links or rows in it.
QString Leer(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The regular expression needs the closing quote right after the run of characters that are not
// '#', so href="a.htm#b" and href="#b" are both left out, not cut at the '#'; repeated targets
// count once, being a set.
QSet<QString> Enlaces(const QString &html)
{
    QSet<QString> r;
    // Built once for every call.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)\""));
    for (auto it = href.globalMatch(html); it.hasNext();)
        r.insert(it.next().captured(1));
    return r;
}

// The prefix is joined to DTAVRIN_CARPETA_PROGRAMA by literal concatenation, so that macro must
// expand to a string literal.
QDir CarpetaAyuda(const Idioma &i)
{
    return QDir(QStringLiteral(DTAVRIN_CARPETA_PROGRAMA "/Ayuda/") + QLatin1String(i.carpeta));
}

TEST(AyudaTest, TheContentsLeadToEveryTopicAndEveryTopicBack)
{
    // Pages found per language, compared once both folders are walked.
    qsizetype temas[2] = {0, 0};
    for (int n = 0; n < 2; ++n) {
        const Idioma &i = Idiomas[n];
        SCOPED_TRACE(i.carpeta);
        const QDir carpeta = CarpetaAyuda(i);
        // ASSERT_FALSE ends the whole test if either contents page is missing or empty, before any
        // page of that language is checked.
        const QString indice = Leer(carpeta.filePath(QLatin1String(i.indice)));
        ASSERT_FALSE(indice.isEmpty());
        const QSet<QString> desdeIndice = Enlaces(indice);
        // Every .htm file of the folder, the contents page among them, so each one must meet the
        // format and link checks.
        const QStringList paginas = carpeta.entryList({QStringLiteral("*.htm")}, QDir::Files);
        for (const QString &p : paginas) {
            SCOPED_TRACE(p.toStdString());
            const QString html = Leer(carpeta.filePath(p));
            // Only the start is anchored; the closing "</body>\n</html>" is looked for anywhere,
            // with exactly one newline between the two tags.
            EXPECT_TRUE(html.startsWith(QLatin1String("<html>")));
            EXPECT_TRUE(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
            EXPECT_TRUE(html.contains(QLatin1String("</body>\n</html>")));
            for (const QString &destino : Enlaces(html))
                EXPECT_TRUE(carpeta.exists(destino)) << destino.toStdString();
            if (p == QLatin1String(i.indice))
                continue;
            // Skipped for the contents page, which need not link to itself.
            EXPECT_TRUE(desdeIndice.contains(p)) << "not linked from the contents";
            EXPECT_TRUE(Enlaces(html).contains(QLatin1String(i.indice))) << "no way back to the contents";
        }
        // The count includes the contents page, so both folders must hold the same number of .htm
        // files in all.
        temas[n] = paginas.size();
    }
    EXPECT_EQ(temas[0], temas[1]) << "each topic in both languages";
    // At least 14 files, the contents page included; the line above extends this to the second
    // language.
    EXPECT_GE(temas[0], 14);
}

// The first cells of the rows of a page's tables whose header is `cabecera`.
QStringList PrimerasCeldas(const QString &html, const QString &cabecera)
{
    QStringList r;
    // Lazy and with the dot matching newlines, so each table runs from its "<table>" to the first
    // "</table>" after it, across lines.
    static const QRegularExpression tabla(QStringLiteral("<table>(.*?)</table>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // Without the dot option, a row's first cell must open and close on one line; header rows
    // ("<tr><th>") never match.
    static const QRegularExpression fila(QStringLiteral("<tr><td>(.*?)</td>"));
    for (auto t = tabla.globalMatch(html); t.hasNext();) {
        const QString contenido = t.next().captured(1);
        // The header is recognised only when it is the first cell of a row, written exactly
        // "<tr><th>" + cabecera + "</th>".
        if (!contenido.contains(QStringLiteral("<tr><th>") + cabecera + QStringLiteral("</th>")))
            continue;
        for (auto f = fila.globalMatch(contenido); f.hasNext();)
            r.append(f.next().captured(1));
    }
    return r;
}

// A caption as the user reads it: no access key, blanks collapsed.
QString Leido(const QString &caption)
{
    // For example "&Aceptar" reads "Aceptar", and "Saiatu  berriro" with two blanks reads "Saiatu
    // berriro".
    return QString(caption).remove(u'&').simplified();
}

// The buttons each topic's table describes are the page's own commands, by
// the numbers of their captions.
struct BotonesPagina {
    const char *ayuda;
    const char *laguntza;
    // Text numbers in the first language; the second language's caption is the same number plus
    // TablaTextos::DesplazamientoEuskera.
    std::vector<int> captions;
};
const BotonesPagina Paginas[] = {
    {"datos_generales.htm", "datu_orokorrak.htm", {346, 14, 424, 408}},
    {"apartado2.htm", "atala2.htm", {14, 670, 95, 94}},
    {"apartado3.htm", "atala3.htm", {14, 670, 10, 12}},
    {"apartado4.htm", "atala4.htm", {14, 670, 10, 12}},
    {"apartado5.htm", "atala5.htm", {14, 670, 10, 12}},
    {"apartado6.htm", "atala6.htm", {14, 670, 10, 12}},
    {"apartado7.htm", "atala7.htm", {14, 670, 10, 12}},
    {"anexo2.htm", "eranskina2.htm", {14, 670, 10, 94}},
    // The main window's toolbar, by its tooltips.
    {"ventana_principal.htm", "leiho_nagusia.htm", {642, 643, 644, 645, 633}},
};

TEST(AyudaTest, TheButtonsTheHelpNamesAreThoseOfThePage)
{
    for (const BotonesPagina &p : Paginas) {
        for (int n = 0; n < 2; ++n) {
            const Idioma &i = Idiomas[n];
            const QString archivo = QLatin1String(n == 0 ? p.ayuda : p.laguntza);
            SCOPED_TRACE(archivo.toStdString());
            QStringList captions;
            for (int c : p.captions)
                captions.append(Leido(TablaTextos::Texto(c + n * TablaTextos::DesplazamientoEuskera)));
            const QStringList nombrados =
                PrimerasCeldas(Leer(CarpetaAyuda(i).filePath(archivo)),
                               n == 0 ? QStringLiteral("Botón") : QStringLiteral("Botoia"));
            // Equal counts, together with the membership check below, leave no named cell that is
            // not a caption and no missing row, unless names repeat.
            EXPECT_EQ(nombrados.size(), captions.size());
            for (const QString &b : nombrados)
                EXPECT_TRUE(captions.contains(b)) << b.toStdString() << " is no button of the page";
        }
    }
}

// Blanks do not count: the help's pages collapse them.
QString SinBlancos(QString t)
{
    // Every whitespace character is removed, not merely collapsed, so line breaks and extra
    // spacing in either the page or the table make no difference.
    return t.remove(QRegularExpression(QStringLiteral("\\s")));
}

// A message the help quotes is a text of the table in the topic's
// language; "..." stands for a part left out.
TEST(AyudaTest, TheMessagesTheHelpQuotesAreThoseOfTheProgram)
{
    // Summed over both languages; counted whether or not the quote matched.
    int citados = 0;
    for (int n = 0; n < 2; ++n) {
        const Idioma &i = Idiomas[n];
        QStringList textos;
        // Walks every text number of one language, from 1 up to the offset, and reads it in
        // language n; numbers with no text are skipped.
        for (int t = 1; t < TablaTextos::DesplazamientoEuskera; ++t)
            if (TablaTextos::Existe(t + n * TablaTextos::DesplazamientoEuskera))
                textos.append(SinBlancos(TablaTextos::Texto(t + n * TablaTextos::DesplazamientoEuskera)));
        const QDir carpeta = CarpetaAyuda(i);
        for (const QString &p : carpeta.entryList({QStringLiteral("*.htm")}, QDir::Files)) {
            const QStringList mensajes = PrimerasCeldas(Leer(carpeta.filePath(p)),
                                                        n == 0 ? QStringLiteral("Mensaje") : QStringLiteral("Mezua"));
            for (QString m : mensajes) {
                SCOPED_TRACE((p + QStringLiteral(": ") + m).toStdString());
                // Only these two entities are turned back into characters; any other entity in a
                // cell stays as written and must then appear so in the program's text.
                m.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
                // For example "Faltan datos en ... casilla" becomes the parts "Faltandatosen" and
                // "casilla", joined below as "Faltandatosen.*casilla"; each part is escaped so its
                // punctuation is literal.
                QStringList partes = SinBlancos(m).split(QStringLiteral("..."));
                for (QString &parte : partes)
                    parte = QRegularExpression::escape(parte);
                // Anchored, so the whole program text must match, not just contain the quote; a
                // quote ending in "..." gets a trailing ".*" that admits any ending.
                const QRegularExpression patron(QRegularExpression::anchoredPattern(partes.join(QStringLiteral(".*"))));
                EXPECT_TRUE(std::any_of(textos.cbegin(), textos.cend(),
                                        [&](const QString &t) { return patron.match(t).hasMatch(); }))
                    << "not a message of the program";
                ++citados;
            }
        }
    }
    EXPECT_GE(citados, 40);
}

} // namespace
