#pragma once

#include "CajaTexto.h"

// A date box with an input mask: "##/##/####" in Spanish, "####/##/##" in
// Basque, "_" for each position not typed yet. Its text is read as shown,
// so an empty box reads "__/__/____" (or "____/__/__").
class CajaFecha : public CajaTexto {
    Q_OBJECT
    Q_PROPERTY(QString Mask READ mascara WRITE fijarMascara)
    Q_PROPERTY(QString Format READ formato WRITE fijarFormato)
    Q_PROPERTY(QString texto READ texto WRITE fijarTexto)
public:
    explicit CajaFecha(QWidget *parent = nullptr);

    // "#" (or "9") for a digit, any other character stands as it is.
    QString mascara() const { return mascara_; }
    void fijarMascara(const QString &mascara);
    // The display format ("dd/mm/yyyy"): it lays the date out as the mask
    // does, so it is kept for the pages but changes nothing shown.
    QString formato() const { return formato_; }
    void fijarFormato(const QString &formato) { formato_ = formato; }

    // The text as shown, blanks included.
    QString texto() const { return displayText(); }
    void fijarTexto(const QString &texto);
    // The digits typed, without separators and blanks.
    QString textoSinMascara() const;
    bool estaVacia() const { return textoSinMascara().isEmpty(); }

    // The mask of the current language (Spanish "##/##/####", Basque
    // "####/##/##").
    static QString MascaraIdioma(bool euskera);

protected:
    // An empty box takes the typing from its first position, wherever it
    // was clicked: otherwise the digits would land in the middle of the mask.
    void focusInEvent(QFocusEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;

private:
    void CursorAlPrincipioSiVacia();

    QString mascara_;
    QString formato_;
};
