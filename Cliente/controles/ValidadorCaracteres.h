#pragma once

#include <QValidator>

// The characters a free-text field takes: letters A to Z and Ñ, digits and
// " !$%&()*+,-./:;<=>?\_ºª¿¡çÇ@", every letter turned to upper case as it is
// typed. Other characters never reach the field, typed or pasted: the stored
// texts are joined into the data server's statements and must never hold an
// apostrophe or a double quote.  As a validator it also rewrites what the
// program sets in the box; the fields of the pages filter the user's keys
// instead (CajaTexto::filtrarCaracteres), so that shown values stay as stored.
class ValidadorCaracteres : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    // The character to keep (upper case), or a null character to drop it.
    static QChar filtrar(QChar caracter);
    // The text with every character filtered.
    static QString filtrarTexto(const QString &texto);

    State validate(QString &texto, int &posicion) const override;
};
