#pragma once

#include <QString>

// Members of a fixed width always hold exactly that many characters: a longer
// value is cut, a shorter one padded with blanks on the right, so a
// one-character answer set to the empty text reads back as " ".  The width
// counts UTF-16 units, as the store's columns do; a character outside the
// basic plane takes two, and a cut that would fall between them leaves the
// whole character out (half of one is no text at all).
inline QString fijarAncho(const QString &valor, int ancho)
{
    qsizetype corte = ancho;
    if (corte > 0 && corte < valor.size() && valor.at(corte - 1).isHighSurrogate() &&
        valor.at(corte).isLowSurrogate())
        --corte;
    return valor.left(corte).leftJustified(ancho, QLatin1Char(' '));
}

template <int Ancho>
class TextoFijo {
    static_assert(Ancho > 0);

public:
    static constexpr int ancho = Ancho;

    TextoFijo() : texto_(Ancho, QLatin1Char(' ')) {}
    TextoFijo(const QString &valor) : texto_(fijarAncho(valor, Ancho)) {}
    TextoFijo(const char *valor) : TextoFijo(QString::fromUtf8(valor)) {}

    TextoFijo &operator=(const QString &valor)
    {
        texto_ = fijarAncho(valor, Ancho);
        return *this;
    }
    TextoFijo &operator=(const char *valor) { return *this = QString::fromUtf8(valor); }
    // Blanks to the full width: an emptied member still has its width.
    void clear() { texto_.fill(QLatin1Char(' '), Ancho); }
    QString trimmed() const { return texto_.trimmed(); }

    operator const QString &() const { return texto_; }
    const QString &texto() const { return texto_; }

    bool operator==(const TextoFijo &otro) const = default;
    bool operator==(const QString &otro) const { return texto_ == otro; }
    bool operator==(const char *otro) const { return texto_ == QString::fromUtf8(otro); }

private:
    QString texto_;
};
