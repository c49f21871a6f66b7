#pragma once

#include <QString>

#include <optional>

// Numbers shown the Spanish way: "." between thousands, "," before the
// decimals. A display format is written with "#" for a digit shown only
// when the number has one, "0" for a digit always shown, "," to group the
// thousands and "." before the decimals ("#####", "00000", "##0.00",
// "##,###,###,##0.00"). A format without a forced digit shows 0 as "".
// Rounds half away from zero to the format's decimals; an empty format
// shows the number plainly.
QString FormatearNumero(double valor, const QString &formato);

// Reads a number as a box shows or as the user types it: thousands
// separators allowed, "," (or a lone ".") before the decimals, a leading
// "-". Empty or blank text is 0; anything else that is not a number gives
// no value.
std::optional<double> LeerNumero(const QString &texto);
