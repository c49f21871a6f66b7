/*
 * Keeps only digits and "/": validate rebuilds the text from the admitted characters, moves the
 * cursor left once for each character dropped before it, and always accepts.
 */
#include "ValidadorDigitos.h"

bool ValidadorDigitos::admite(QChar caracter)
{
    return (caracter >= u'0' && caracter <= u'9') || caracter == u'/';
}

QValidator::State ValidadorDigitos::validate(QString &texto, int &posicion) const
{
    QString resultado;
    int nuevaPosicion = posicion;
    for (int i = 0; i < texto.size(); ++i) {
        if (admite(texto.at(i)))
            resultado.append(texto.at(i));
        else if (i < posicion)
            --nuevaPosicion;
    }
    texto = resultado;
    posicion = nuevaPosicion;
    return Acceptable;
}
