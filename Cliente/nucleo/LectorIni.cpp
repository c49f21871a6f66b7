/*
 * The whole file is decoded at once and scanned line by line. Lines are trimmed, and empty lines
 * and ";" comments are skipped. The scan tracks whether it is inside the first section whose name
 * matches, and the first matching key there gives the value. The scan stops at the next section
 * header, and every result, the default included, is cut the same way.
 */
#include "LectorIni.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Blanks and tabs only: the reader leaves other characters alone.
QStringView SinBlancos(QStringView s)
{
    qsizetype i = 0;
    qsizetype f = s.size();
    while (i < f && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    // A trailing carriage return is also dropped, so CR-LF files split on line feeds end cleanly.
    while (f > i && (s[f - 1] == u' ' || s[f - 1] == u'\t' || s[f - 1] == u'\r'))
        --f;
    return s.mid(i, f - i);
}

QString Decodificar(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    // The stateless decoder reports invalid UTF-8 through hasError; only a clean decode is taken
    // as UTF-8, with its byte-order mark removed.
    if (!utf8.hasError())
        return texto.startsWith(QChar(0xFEFF)) ? texto.mid(1) : texto;
    // Otherwise the text is read as windows-1252, or as Latin-1 where that codec is not available.
    QStringDecoder occidental("windows-1252");
    if (occidental.isValid())
        return occidental.decode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

QString LeerValorIni(const QString &seccion, const QString &clave, const QString &valorDefecto,
                     const QString &rutaArchivo, int tamanoBuffer)
{
    // A tamanoBuffer of 0 or less gives an empty text.
    const int maximo = qMax(0, tamanoBuffer - 1);
    auto cortar = [maximo](const QString &s) { return s.left(maximo); };

    QFile archivo(rutaArchivo);
    if (!archivo.open(QIODevice::ReadOnly))
        return cortar(valorDefecto);
    const QString texto = Decodificar(archivo.readAll());

    const QStringView seccionBuscada = SinBlancos(seccion);
    const QStringView claveBuscada = SinBlancos(clave);
    bool dentro = false;
    bool seccionVista = false;
    for (QStringView linea : QStringView(texto).split(u'\n')) {
        const QStringView l = SinBlancos(linea);
        if (l.isEmpty() || l.startsWith(u';'))
            continue;
        if (l.startsWith(u'[')) {
            // Only the first section of that name is read.
            if (dentro)
                break;
            const qsizetype cierre = l.indexOf(u']');
            // A header without "]" takes the rest of the line as its name.
            const QStringView nombre = SinBlancos(l.mid(1, cierre < 0 ? -1 : cierre - 1));
            dentro = !seccionVista && nombre.compare(seccionBuscada, Qt::CaseInsensitive) == 0;
            seccionVista = seccionVista || dentro;
            continue;
        }
        if (!dentro)
            continue;
        const qsizetype igual = l.indexOf(u'=');
        if (igual < 0)
            continue;
        if (SinBlancos(l.left(igual)).compare(claveBuscada, Qt::CaseInsensitive) == 0)
            return cortar(SinBlancos(l.mid(igual + 1)).toString());
    }
    return cortar(valorDefecto);
}
