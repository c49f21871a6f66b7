#pragma once

#include <QFont>
#include <QString>

// The smallest letter a caption may be given to fit its place.
inline constexpr int LetraMinima = 9;

// The letter made smaller, a pixel at a time down to LetraMinima, until the
// text with its margins takes no more than sitio pixels; the smallest tried
// when even that is too wide.  The letter as given when it already fits.
QFont LetraQueCabe(QFont letra, const QString &texto, int sitio, int margenes = 0);

// A caption fitted to its place: in the letter LetraQueCabe gives and, when
// even that is too wide, cut short with an ellipsis.
struct TextoAjustado {
    QFont letra;
    QString texto;
    bool recortado = false;
};
TextoAjustado AjustarTexto(const QFont &letra, const QString &texto, int sitio, int margenes = 0);
