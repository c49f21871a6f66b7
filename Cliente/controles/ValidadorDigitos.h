#pragma once

#include <QValidator>

// Digits and "/" only (a date typed as text); every other character is
// dropped, typed or pasted.
class ValidadorDigitos : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    static bool admite(QChar caracter);

    State validate(QString &texto, int &posicion) const override;
};
