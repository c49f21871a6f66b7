/*
 * Filters text down to an allowed character list. filtrar upper-cases one character and keeps it
 * only if permitidos holds it. filtrarConCursor runs a filter over a whole string while keeping
 * the cursor in step. filtrarTexto and validate both use that loop, and validate rewrites the
 * box's text in place, so it never refuses input.
 */
#include "ValidadorCaracteres.h"

namespace {

const QString &permitidos()
{
    static const QString texto = QStringLiteral("0123456789ABCDEFGHIJKLMN\u00D1OPQRSTUVWXYZ"
                                                " !$%&()*+,-./:;<=>?\\_\u00BA\u00AA\u00BF\u00A1\u00E7\u00C7@");
    return texto;
}

// Drops the characters that filtrar refuses, keeping the cursor where the
// remaining characters put it.
QString filtrarConCursor(const QString &texto, int &posicion, QChar (*filtro)(QChar))
{
    QString resultado;
    resultado.reserve(texto.size());
    int nuevaPosicion = posicion;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = filtro(texto.at(i));
        if (c.isNull()) {
            // Each dropped character before the cursor pulls it one place left: for "ab'c" with
            // the cursor at 3, dropping the apostrophe gives "ABC" with the cursor at 2.
            if (i < posicion)
                --nuevaPosicion;
            continue;
        }
        resultado.append(c);
    }
    posicion = nuevaPosicion;
    return resultado;
}

} // namespace

QChar ValidadorCaracteres::filtrar(QChar caracter)
{
    // The character is upper-cased before the lookup, so a lower-case letter is kept as its
    // capital; a character not in the list gives a null QChar, which the loop drops.
    const QChar mayuscula = caracter.toUpper();
    return permitidos().contains(mayuscula) ? mayuscula : QChar();
}

QString ValidadorCaracteres::filtrarTexto(const QString &texto)
{
    int posicion = 0;
    return filtrarConCursor(texto, posicion, &ValidadorCaracteres::filtrar);
}

QValidator::State ValidadorCaracteres::validate(QString &texto, int &posicion) const
{
    texto = filtrarConCursor(texto, posicion, &ValidadorCaracteres::filtrar);
    // The text now holds only allowed characters, so it is always Acceptable.
    return Acceptable;
}
