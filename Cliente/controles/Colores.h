#pragma once

#include <QColor>

// Colours are kept in the windows' tables as &HBBGGRR integers: blue in the
// high byte, red in the low one.
inline QColor ColorDesdeBGR(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline int BGRDesdeColor(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
