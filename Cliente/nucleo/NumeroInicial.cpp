/*
 * Copies the optional sign, the digits and at most one decimal point into a string of their own
 * and converts only that, so text after the number never makes the conversion fail.
 */
#include "NumeroInicial.h"

double NumeroInicial(const QString &texto)
{
    int i = 0;
    const int n = int(texto.size());
    while (i < n && texto.at(i) == u' ')
        ++i;
    QString numero;
    if (i < n && (texto.at(i) == u'-' || texto.at(i) == u'+'))
        numero += texto.at(i++);
    bool punto = false;
    bool cifras = false;
    for (; i < n; ++i) {
        const QChar c = texto.at(i);
        if (c >= u'0' && c <= u'9') {
            numero += c;
            cifras = true;
        } else if (c == u'.' && !punto) {
            numero += c;
            punto = true;
        } else {
            break;
        }
    }
    // A lone sign or point has no digit and reads 0.
    if (!cifras)
        return 0;
    return numero.toDouble();
}
