#pragma once

#include <compare>

// Lengths on the printed form.  Every position of the form is a distance in
// millimetres from the corner of the printer's printable area, x to the right
// and y downward, held in single precision as the form's tables give them.
// Keeping them in their own type stops a millimetre from being mixed with a
// device pixel or a point by accident.
class Mm {
public:
    constexpr Mm() = default;
    constexpr explicit Mm(float valor) : valor_(valor) {}

    constexpr float valor() const { return valor_; }

    constexpr Mm operator+(Mm otro) const { return Mm(valor_ + otro.valor_); }
    constexpr Mm operator-(Mm otro) const { return Mm(valor_ - otro.valor_); }
    constexpr Mm operator-() const { return Mm(-valor_); }
    constexpr Mm operator*(float factor) const { return Mm(valor_ * factor); }
    constexpr Mm operator/(float divisor) const { return Mm(valor_ / divisor); }
    constexpr Mm &operator+=(Mm otro)
    {
        valor_ += otro.valor_;
        return *this;
    }
    constexpr Mm &operator-=(Mm otro)
    {
        valor_ -= otro.valor_;
        return *this;
    }
    constexpr auto operator<=>(const Mm &) const = default;

    // Device pixels at the given resolution, and back.
    constexpr double aPixeles(double puntosPorPulgada) const { return double(valor_) * puntosPorPulgada / 25.4; }
    static constexpr Mm desdePixeles(double pixeles, double puntosPorPulgada)
    {
        return Mm(float(pixeles * 25.4 / puntosPorPulgada));
    }

private:
    float valor_ = 0.0f;
};

constexpr Mm operator""_mm(long double valor)
{
    return Mm(float(valor));
}

constexpr Mm operator""_mm(unsigned long long valor)
{
    return Mm(float(valor));
}

struct PuntoMm {
    Mm x;
    Mm y;
    constexpr bool operator==(const PuntoMm &) const = default;
};

struct RectMm {
    Mm x;
    Mm y;
    Mm ancho;
    Mm alto;
    constexpr bool operator==(const RectMm &) const = default;
};
