#include "ValidadorNumero.h"

ValidadorNumero::ValidadorNumero(QObject *parent)
    : QValidator(parent)
{
    fijar(0, 0, false);
}

void ValidadorNumero::fijar(int enteros, int decimales, bool signo)
{
    enteros_ = enteros;
    // With 2 decimals and a sign, the pattern is ^-?(\d*|\d{1,3}(\.\d{3})+)(,\d{0,2})?$, so
    // "1.234,5" passes and "1234,567" fails.
    const QString decimal = decimales > 0 ? QStringLiteral("(,\\d{0,%1})?").arg(decimales) : QString();
    patron_.setPattern(QStringLiteral("^%1(\\d*|\\d{1,3}(\\.\\d{3})+)%2$")
                           .arg(signo ? QStringLiteral("-?") : QString(), decimal));
}

QValidator::State ValidadorNumero::validate(QString &texto, int &) const
{
    if (!patron_.match(texto).hasMatch())
        return Invalid;
    if (enteros_ > 0) {
        const QString entera = texto.section(u',', 0, 0);
        // Only digits are counted, so the grouping dots in "1.234" count as 4 digits, not 5
        // characters.
        if (entera.count(QRegularExpression(QStringLiteral("\\d"))) > enteros_)
            return Invalid;
    }
    // A lone "-" is still being typed.
    return texto == u"-" ? Intermediate : Acceptable;
}
