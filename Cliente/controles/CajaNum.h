#pragma once

#include "CajaTexto.h"

class ValidadorNumero;

// A box for codes, numbers, percentages and amounts. While it is edited it
// shows the number plainly ("1234,5"); when the focus leaves it shows the
// number in its display format ("1.234,50"). OldValue is the value the page
// last wrote, kept beside the text.
class CajaNum : public CajaTexto {
    Q_OBJECT
    Q_PROPERTY(QString Formato READ formato WRITE fijarFormato)
    Q_PROPERTY(QString OldValue READ oldValue WRITE fijarOldValue)
    Q_PROPERTY(int enteros READ enteros WRITE fijarEnteros)
    Q_PROPERTY(int decimales READ decimales WRITE fijarDecimales)
    Q_PROPERTY(QString signo READ signo WRITE fijarSigno)
public:
    explicit CajaNum(QWidget *parent = nullptr);

    QString formato() const { return formato_; }
    void fijarFormato(const QString &formato) { formato_ = formato; }
    QString oldValue() const { return oldValue_; }
    void fijarOldValue(const QString &valor) { oldValue_ = valor; }

    // Digits before and after the decimal comma the user may type (0
    // integer digits: no limit). "-" in signo allows negatives.
    int enteros() const { return enteros_; }
    void fijarEnteros(int enteros);
    int decimales() const { return decimales_; }
    void fijarDecimales(int decimales);
    QString signo() const { return signo_; }
    void fijarSigno(const QString &signo);

    // The number the box holds: 0 when it is empty or not a number.
    double valor() const;
    bool esNumero() const;
    // Shows the number in the box's format (plainly while it is edited).
    void fijarValor(double valor);

    // A shown text without its thousands separators, as it is edited.
    static QString textoPlano(const QString &texto);

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;

private:
    void aplicarLimites();

    QString formato_;
    QString oldValue_;
    int enteros_ = 0;
    int decimales_ = 0;
    QString signo_;
    ValidadorNumero *validador_;
};
