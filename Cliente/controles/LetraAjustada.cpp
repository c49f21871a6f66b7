#include "LetraAjustada.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>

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

namespace {

TextoAjustado Ajustar(const QFont &letra, const QString &texto, int sitio, int margenes)
{
    TextoAjustado r{LetraQueCabe(letra, texto, sitio, margenes), texto};
    const QFontMetrics medidas(r.letra);
    if (sitio > 0 && medidas.horizontalAdvance(texto) + margenes > sitio) {
        r.texto = medidas.elidedText(texto, Qt::ElideRight, sitio - margenes);
        r.recortado = true;
    }
    return r;
}

} // namespace

TextoAjustado AjustarTexto(const QFont &letra, const QString &texto, int sitio, int margenes)
{
    // A page fits the same captions in the same places each time it opens,
    // and measuring a text at one size after another was most of the time
    // its captions took: each fitting is kept, by everything it depends on.
    static QHash<QString, TextoAjustado> ajustados;
    constexpr qsizetype MaximoGuardados = 4096;
    const QString clave = letra.key() + u'|' + letra.families().join(u',') + u'|' + QString::number(sitio) + u'|' +
                          QString::number(margenes) + u'|' + texto;
    if (const auto it = ajustados.constFind(clave); it != ajustados.constEnd())
        return *it;
    if (ajustados.size() >= MaximoGuardados)
        ajustados.clear();
    return *ajustados.insert(clave, Ajustar(letra, texto, sitio, margenes));
}
