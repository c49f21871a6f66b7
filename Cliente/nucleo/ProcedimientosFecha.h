#pragma once

#include <QString>

#include <cstdint>

namespace MODGENERAL {

// Checks a date text typed in a date box: a whole calendar date inside the
// accepted range.  Tells the user why when it is not and answers false.  The
// empty mask converts to 0 and so fails the range: a box that allows no date
// tests for it first.
bool ValidarFecha(const QString &sFecha);

// Checks a yyyymmdd date against the accepted range of the program state,
// both ends included; tells the user the range when it lies outside.
bool ComprobarRangoFecha(int32_t lFecha);

} // namespace MODGENERAL
