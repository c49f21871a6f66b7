/*
 * Loads both language files once, on first use, from resources compiled into the program, into one
 * hash keyed by text number. Basque entries are stored under their number plus
 * DesplazamientoEuskera, so a lookup only needs the already-offset number. Each line is a positive
 * number, a tab and an escaped text. A malformed line or a file that cannot be opened stops the
 * program. The public members only read the table that LaTabla builds.
 */
#include "TablaTextos.h"

#include <QFile>
#include <QHash>
#include <QStringList>

static void IniciarRecursoTextos()
{
    // The texts live in a static library: this reference keeps the linker
    // from dropping the compiled-in resource.
    Q_INIT_RESOURCE(textos);
}

namespace {

// Stored lines escape a newline as \n, a tab as \t and a backslash as \\.
QString Desescapar(QStringView texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 == texto.size()) {
            resultado.append(c);
            continue;
        }
        // The character after the backslash is consumed here; an unknown one is kept together with
        // the backslash.
        const QChar siguiente = texto[++i];
        if (siguiente == u'n')
            resultado.append(u'\n');
        else if (siguiente == u't')
            resultado.append(u'\t');
        else if (siguiente == u'\\')
            resultado.append(u'\\');
        else
            resultado.append(c).append(siguiente);
    }
    return resultado;
}

int CargarFichero(const QString &ruta, int desplazamiento, QHash<int, QString> &tabla)
{
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        qFatal("No se puede abrir la tabla de textos %s", qPrintable(ruta));
    const QString contenido = QString::fromUtf8(fichero.readAll());
    int cuantos = 0;
    for (QStringView linea : QStringView(contenido).split(u'\n')) {
        if (linea.endsWith(u'\r'))
            linea.chop(1);
        if (linea.isEmpty() || linea.startsWith(u'#'))
            continue;
        const qsizetype tab = linea.indexOf(u'\t');
        bool correcto = false;
        // The number must stand before a tab that is not the first character. Numbers of 10000 or
        // more are refused so that the Spanish and Basque ranges can never overlap.
        const int numero = tab > 0 ? linea.left(tab).toInt(&correcto) : 0;
        if (!correcto || numero <= 0 || numero >= TablaTextos::DesplazamientoEuskera)
            qFatal("Línea no válida en %s: %s", qPrintable(ruta), qPrintable(linea.toString()));
        // A number repeated in one file replaces the earlier text but is counted twice.
        tabla.insert(numero + desplazamiento, Desescapar(linea.mid(tab + 1)));
        ++cuantos;
    }
    return cuantos;
}

struct Tabla
{
    QHash<int, QString> textos;
    int castellano = 0;
    int euskera = 0;

    Tabla()
    {
        IniciarRecursoTextos();
        castellano = CargarFichero(QStringLiteral(":/textos/textos_es.txt"), 0, textos);
        euskera = CargarFichero(QStringLiteral(":/textos/textos_eu.txt"),
                                TablaTextos::DesplazamientoEuskera, textos);
    }
};

const Tabla &LaTabla()
{
    // A function-local static, so the table is built on the first call only, and C++ makes that
    // initialisation thread-safe.
    static const Tabla tabla;
    return tabla;
}

} // namespace

QString TablaTextos::Texto(int numero)
{
    return LaTabla().textos.value(numero);
}

bool TablaTextos::Existe(int numero)
{
    return LaTabla().textos.contains(numero);
}

int TablaTextos::CuantosCastellano()
{
    return LaTabla().castellano;
}

int TablaTextos::CuantosEuskera()
{
    return LaTabla().euskera;
}
