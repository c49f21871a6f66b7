#pragma once

#include <QString>

// The number at the start of a text, as the boxes and grid cells of the
// program are read: blanks skipped, an optional sign, digits and a decimal
// point; reading stops at the first other character ("5,5" reads 5,
// "12 GARCIA" reads 12).  A text without a number at its start reads 0.
double NumeroInicial(const QString &texto);
