#pragma once

#include <QRegularExpression>
#include <QValidator>

// What a numeric box takes: an optional leading "-" when negatives are
// allowed, up to `enteros` digits (no limit for 0), and, when the box has
// decimals, "," and up to `decimales` digits. The integer digits may come
// grouped by "." in thousands, as the box shows them. The text is never
// changed, so a value written by the program is shown as written.
class ValidadorNumero : public QValidator {
    Q_OBJECT
public:
    explicit ValidadorNumero(QObject *parent = nullptr);

    void fijar(int enteros, int decimales, bool signo);

    State validate(QString &texto, int &posicion) const override;

private:
    int enteros_ = 0;
    QRegularExpression patron_;
};
