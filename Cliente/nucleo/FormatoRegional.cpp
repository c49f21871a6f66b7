/*
 * Builds a fixed two-decimal rendering of the absolute value and then puts the locale's separators
 * into it, so the rounding never depends on the locale.
 */
#include "FormatoRegional.h"

#include <QLocale>

#include <cmath>

QString FormatoRegional(double valor, bool miles)
{
    const QLocale regional;
    const double redondeado = std::round(std::abs(valor) * 100) / 100;
    const QString plano = QString::number(redondeado, 'f', 2);
    const auto punto = plano.indexOf(u'.');
    QString enteros = plano.left(punto);
    if (miles) {
        // Inserts from the right so earlier positions stay valid: "1234567" takes separators at 4
        // and then 1, giving "1,234,567".
        for (auto i = enteros.size() - 3; i > 0; i -= 3)
            enteros.insert(i, regional.groupSeparator());
    }
    QString texto = enteros + regional.decimalPoint() + plano.mid(punto + 1);
    // A value that rounds to nothing shows no sign.
    if (valor < 0 && redondeado != 0)
        texto.prepend(regional.negativeSign());
    return texto;
}
