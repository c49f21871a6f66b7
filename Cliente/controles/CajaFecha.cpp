#include "CajaFecha.h"

CajaFecha::CajaFecha(QWidget *parent)
    : CajaTexto(parent)
{
    fijarMascara(MascaraIdioma(false));
}

QString CajaFecha::MascaraIdioma(bool euskera)
{
    return euskera ? QStringLiteral("####/##/##") : QStringLiteral("##/##/####");
}

void CajaFecha::fijarMascara(const QString &mascara)
{
    mascara_ = mascara;
    QString qt;
    for (QChar c : mascara) {
        if (c == u'#' || c == u'9')
            qt.append(u'9');
        else
            qt.append(u'\\').append(c);
    }
    setInputMask(qt + QStringLiteral(";_"));
}

void CajaFecha::fijarTexto(const QString &texto)
{
    // The blanks of a shown mask count as empty positions.
    setText(QString(texto).replace(u'_', u' '));
}

QString CajaFecha::textoSinMascara() const
{
    QString r;
    for (QChar c : displayText())
        if (c.isDigit())
            r.append(c);
    return r;
}

void CajaFecha::focusInEvent(QFocusEvent *evento)
{
    CajaTexto::focusInEvent(evento);
    CursorAlPrincipioSiVacia();
}

void CajaFecha::mousePressEvent(QMouseEvent *evento)
{
    CajaTexto::mousePressEvent(evento);
    CursorAlPrincipioSiVacia();
}

void CajaFecha::CursorAlPrincipioSiVacia()
{
    // A selection made on entering is kept: typing replaces it from the
    // start as well.
    if (estaVacia() && !hasSelectedText())
        setCursorPosition(0);
}
