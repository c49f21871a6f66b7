#include "LetraAjustada.h"

#include <QFontInfo>
#include <QFontMetrics>

QFont LetraQueCabe(QFont letra, const QString &texto, int sitio, int margenes)
{
    const auto ancho = [&](const QFont &f) { return QFontMetrics(f).horizontalAdvance(texto) + margenes; };
    if (sitio <= 0 || ancho(letra) <= sitio)
        return letra;
    int tamano = letra.pixelSize() > 0 ? letra.pixelSize() : QFontInfo(letra).pixelSize();
    while (tamano > LetraMinima && ancho(letra) > sitio) {
        --tamano;
        letra.setPixelSize(tamano);
    }
    return letra;
}

TextoAjustado AjustarTexto(const QFont &letra, const QString &texto, int sitio, int margenes)
{
    TextoAjustado r{LetraQueCabe(letra, texto, sitio, margenes), texto};
    const QFontMetrics medidas(r.letra);
    if (sitio > 0 && medidas.horizontalAdvance(texto) + margenes > sitio) {
        r.texto = medidas.elidedText(texto, Qt::ElideRight, sitio - margenes);
        r.recortado = true;
    }
    return r;
}
