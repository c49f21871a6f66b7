/*
 * Formats doubles to Spanish-style text under a "#", "0", ",", "." display format and parses such
 * text back. analizar splits the format into forced and optional digit counts plus grouping, and
 * FormatearNumero builds the integer and decimal parts from one rounded integer count of units.
 */
#include "FormatoNumero.h"

#include <QLocale>

#include <cmath>
#include <cstdint>

namespace {

struct PartesFormato {
    int enterosForzados = 0;  // "0" placeholders before the point
    bool agrupar = false;     // a "," among the integer placeholders
    int decimalesForzados = 0;
    int decimalesOpcionales = 0;
};

PartesFormato analizar(const QString &formato)
{
    PartesFormato p;
    const int punto = formato.indexOf(u'.');
    const QString entera = punto < 0 ? formato : formato.left(punto);
    const QString decimal = punto < 0 ? QString() : formato.mid(punto + 1);
    for (QChar c : entera) {
        if (c == u'0')
            ++p.enterosForzados;
        else if (c == u',')
            p.agrupar = true;
    }
    for (QChar c : decimal) {
        if (c == u'0') {
            // A "0" after a "#" forces the digits before it too.
            p.decimalesForzados += 1 + p.decimalesOpcionales;
            p.decimalesOpcionales = 0;
        } else if (c == u'#') {
            ++p.decimalesOpcionales;
        }
    }
    return p;
}

QString agruparMiles(const QString &digitos)
{
    QString r;
    for (int i = 0; i < digitos.size(); ++i) {
        // "1234567" gets a dot wherever the remaining digit count is a multiple of three:
        // "1.234.567".
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            r.append(u'.');
        r.append(digitos.at(i));
    }
    return r;
}

} // namespace

QString FormatearNumero(double valor, const QString &formato)
{
    if (formato.isEmpty())
        return QLocale(QLocale::Spanish, QLocale::Spain).toString(valor, 'f', QLocale::FloatingPointShortest)
            .remove(u'.');
    const PartesFormato p = analizar(formato);
    const int decimales = p.decimalesForzados + p.decimalesOpcionales;
    const std::int64_t escala = static_cast<std::int64_t>(std::pow(10, decimales));
    // Rounded to 15 significant digits first, so 12.345 (stored as
    // 12.3449999…) rounds to 12.35 as it reads.
    const double escalado = QString::number(std::fabs(valor) * static_cast<double>(escala), 'g', 15).toDouble();
    // Value and decimals share one integer: 12.35 with two decimals becomes 1235 units, split by
    // escala into 12 and 35.
    const std::int64_t unidades = static_cast<std::int64_t>(std::llround(escalado));
    // A value that rounds to zero loses its sign, so -0.001 with "0.00" gives "0,00".
    const bool negativo = valor < 0 && unidades != 0;

    // A zero integer part comes only from forced digits: 0.5 with "##0.00" gives "0,50".
    QString entera = unidades / escala == 0 ? QString() : QString::number(unidades / escala);
    if (entera.size() < p.enterosForzados)
        entera = QString(p.enterosForzados - entera.size(), u'0') + entera;
    if (p.agrupar)
        entera = agruparMiles(entera);

    QString decimal = decimales == 0 ? QString()
                                     : QString::number(unidades % escala).rightJustified(decimales, u'0');
    // Optional decimals drop trailing zeros: "0.0#" gives "1,5" for 1.5 and "1,25" for 1.25.
    while (decimal.size() > p.decimalesForzados && decimal.endsWith(u'0'))
        decimal.chop(1);

    QString r = entera;
    if (!decimal.isEmpty())
        r += u',' + decimal;
    if (negativo && !r.isEmpty())
        r.prepend(u'-');
    return r;
}

std::optional<double> LeerNumero(const QString &texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return 0.0;
    // A comma makes every dot a thousands separator; without one, a single dot is kept as the
    // decimal point ("1.5" reads 1.5), several are separators.
    if (t.contains(u','))
        t.remove(u'.').replace(u',', u'.');
    else if (t.count(u'.') > 1)
        t.remove(u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Text like "inf" parses but is refused here.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}
