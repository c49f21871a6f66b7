/*
 * Converts between masked date texts and yyyymmdd or mmdd integers, and picks the Spanish or
 * Basque layout from the interface language offset on each call. Every text goes through
 * leerParte, which accepts only digits at fixed positions, and through the same month-length
 * check, so a half-typed mask never converts. The empty masks are recognised by exact comparison
 * before any parsing.
 */
#include "cFecha.h"

#include "Mensajes.h"

#include <optional>

namespace {

const QString VaciaCastellano = QStringLiteral("__/__/____");
const QString VaciaEuskera = QStringLiteral("____/__/__");
const QString VaciaMMDD = QStringLiteral("__/__");

constexpr int DesplazamientoEuskera = 10000;

// Where each part of a date text lies (0-based start, width).
struct Disposicion {
    int dia, mes, anyo;
};
constexpr Disposicion DisposicionCastellano{0, 3, 6}; // dd/mm/yyyy
// Start offsets into "yyyy/mm/dd": the day at 8, the month at 5 and the year at 0.
constexpr Disposicion DisposicionEuskera{8, 5, 0};    // yyyy/mm/dd
constexpr int LargoFecha = 10;

// The digits of the text at [desde, desde + ancho), all of them digits.  A
// mask prompt left in any place means the date was not finished.
std::optional<int> leerParte(const QString &texto, int desde, int ancho)
{
    // A text too short for the part fails instead of being read past its end.
    if (desde + ancho > texto.size())
        return std::nullopt;
    int valor = 0;
    for (int i = desde; i < desde + ancho; ++i) {
        const QChar c = texto.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        valor = valor * 10 + (c.unicode() - '0');
    }
    return valor;
}

bool esBisiesto(int anyo)
{
    // Gregorian rule: a century year is a leap year only when it divides by 400.
    return (anyo % 4 == 0 && anyo % 100 != 0) || anyo % 400 == 0;
}

// The last day of the month; February counts 29 when no year is given.
int ultimoDia(int mes, std::optional<int> anyo)
{
    switch (mes) {
    case 2:
        return !anyo || esBisiesto(*anyo) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

bool diaYMesValidos(int dia, int mes, std::optional<int> anyo)
{
    return mes >= 1 && mes <= 12 && dia >= 1 && dia <= ultimoDia(mes, anyo);
}

struct FechaLeida {
    int anyo, mes, dia;
};

std::optional<FechaLeida> leerFecha(const QString &texto, bool euskera, int minimoAnyo)
{
    // Both layouts are exactly ten characters. The separator positions are never checked, only
    // skipped.
    if (texto.size() != LargoFecha)
        return std::nullopt;
    const Disposicion &d = euskera ? DisposicionEuskera : DisposicionCastellano;
    const auto dia = leerParte(texto, d.dia, 2);
    const auto mes = leerParte(texto, d.mes, 2);
    const auto anyo = leerParte(texto, d.anyo, 4);
    if (!dia || !mes || !anyo)
        return std::nullopt;
    // A year with a leading zero is a year typed short.
    if (*anyo < 1000 || *anyo < minimoAnyo)
        return std::nullopt;
    // The year is known here, so 29 February passes only in leap years.
    if (!diaYMesValidos(*dia, *mes, *anyo))
        return std::nullopt;
    return FechaLeida{*anyo, *mes, *dia};
}

QString dosCifras(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

bool cFecha::euskera() const
{
    return DesplazamientoIdioma() == DesplazamientoEuskera;
}

QString cFecha::fecidioma() const
{
    return euskera() ? QStringLiteral("E") : QStringLiteral("C");
}

void cFecha::setFecidioma(const QString &codigo)
{
    FijarDesplazamientoIdioma(codigo == QLatin1String("E") ? DesplazamientoEuskera : 0);
}

QString cFecha::FecVacia() const
{
    return euskera() ? VaciaEuskera : VaciaCastellano;
}

bool cFecha::EsFecha(const QString &Cadena, int16_t MinimoAño) const
{
    return Cadena == FecVacia() || leerFecha(Cadena, euskera(), MinimoAño).has_value();
}

int32_t cFecha::StringToLong(const QString &sFecha, int16_t MinimoAño) const
{
    if (sFecha == FecVacia())
        return 0;
    const auto f = leerFecha(sFecha, euskera(), MinimoAño);
    if (!f)
        return -1;
    // Packs the parts as year * 10000 + month * 100 + day, the inverse of the divisions in
    // LongToString.
    return f->anyo * 10000 + f->mes * 100 + f->dia;
}

QString cFecha::LongToString(int32_t lFecha) const
{
    // Only eight digits can be a yyyymmdd date.
    if (lFecha < 10000000 || lFecha > 99999999)
        return FecVacia();
    // 12341340 unpacks to year 1234, month 13 and day 40, fails the check below and shows as the
    // empty mask.
    const int anyo = lFecha / 10000;
    const int mes = lFecha / 100 % 100;
    const int dia = lFecha % 100;
    if (!diaYMesValidos(dia, mes, anyo))
        return FecVacia();
    // The year needs no padding: the eight-digit check leaves it between 1000 and 9999.
    const QString a = QString::number(anyo);
    return euskera() ? a + u'/' + dosCifras(mes) + u'/' + dosCifras(dia)
                     : dosCifras(dia) + u'/' + dosCifras(mes) + u'/' + a;
}

bool cFecha::EsFechaMMDD(const QString &Cadena) const
{
    if (Cadena.size() != VaciaMMDD.size())
        return false;
    const auto dia = leerParte(Cadena, 0, 2);
    const auto mes = leerParte(Cadena, 3, 2);
    // No year is given, so "29/02" passes and "31/04" fails.
    return dia && mes && diaYMesValidos(*dia, *mes, std::nullopt);
}

int32_t cFecha::StringToLongMMDD(const QString &sFecha) const
{
    if (sFecha == VaciaMMDD)
        return 0;
    const auto dia = leerParte(sFecha, 0, 2);
    const auto mes = leerParte(sFecha, 3, 2);
    if (!dia || !mes)
        return 0;
    // The parts are not range-checked: "45/13" gives 1345.
    return *mes * 100 + *dia;
}

QString cFecha::FecVaciaMMDD() const
{
    return VaciaMMDD;
}

QString cFecha::LongToStringMMDD(int32_t lFecha) const
{
    if (lFecha <= 0 || lFecha > 9999)
        return VaciaMMDD;
    // 1231 builds "31/12"; 230 builds "30/02", which is no day and gives the empty mask.
    const QString texto = dosCifras(lFecha % 100) + u'/' + dosCifras(lFecha / 100);
    return EsFechaMMDD(texto) ? texto : VaciaMMDD;
}
