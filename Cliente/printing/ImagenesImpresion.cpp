#include "ImagenesImpresion.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <map>
#include <tuple>

namespace imagenes {

namespace {

struct Ficha {
    ImagenImpresion imagen;
    const char *nombre;
    int anchoPixeles;
    int altoPixeles;
    // Lines reading upward, the first nearest the left edge; joined by " / "
    // on one line when the picture is a single strip.
    QStringList lineas;
    bool unaLinea;
};

const Ficha &FichaDe(ImagenImpresion imagen)
{
    static const Ficha fichas[] = {
        {ImagenImpresion::Ninguna, "", 0, 0, {}, false},
        {ImagenImpresion::Diputacion, "Diputacion", 64, 54, {}, false},
        {ImagenImpresion::Administracion, "Administracion", 10, 247,
         {QStringLiteral("Administrazioarentzako alea"), QStringLiteral("Ejemplar para Administración")}, true},
        {ImagenImpresion::Interesado, "Interesado", 10, 213,
         {QStringLiteral("Aitortzailearentzako alea"), QStringLiteral("Ejemplar para Interesado")}, true},
        {ImagenImpresion::Borrador, "Borrador", 9, 91,
         {QStringLiteral("Zirriborroa"), QStringLiteral("Borrador")}, true},
        {ImagenImpresion::ParaAdministracion, "ParaAdministracion", 35, 94,
         {QStringLiteral("Administrazioa"), QStringLiteral("Administración")}, false},
        {ImagenImpresion::Participe, "Participe", 23, 140,
         {QStringLiteral("PARTAIDEA"), QStringLiteral("PARTICIPE")}, false},
        {ImagenImpresion::DomicilioFiscal, "DomicilioFiscal", 35, 55,
         {QStringLiteral("ZERGA"), QStringLiteral("HELBIDEA"), QStringLiteral("DOMICILIO"), QStringLiteral("FISCAL")},
         false},
        {ImagenImpresion::picSucesor, "picSucesor", 32, 98,
         {QStringLiteral("Oinordekoa"), QStringLiteral("Sucesor")}, false},
    };
    for (const Ficha &f : fichas) {
        if (f.imagen == imagen)
            return f;
    }
    return fichas[0];
}

// The coat of arms: an emblem of our own, a shield quartered in red and
// white with a green oak and a gold border, in a 64 x 54 frame.
void DibujarEscudo(QPainter &p, const QRectF &r)
{
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 64.0, r.height() / 54.0);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath escudo;
    escudo.moveTo(12, 3);
    escudo.lineTo(52, 3);
    escudo.lineTo(52, 30);
    escudo.quadTo(52, 46, 32, 52);
    escudo.quadTo(12, 46, 12, 30);
    escudo.closeSubpath();
    p.setPen(QPen(QColor(176, 140, 32), 2.0));
    p.setBrush(Qt::white);
    p.drawPath(escudo);
    p.setClipPath(escudo);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(178, 24, 32));
    p.drawRect(QRectF(12, 3, 20, 24));
    p.drawRect(QRectF(32, 27, 20, 26));
    // The oak: a trunk and a round crown across the quarters.
    p.setBrush(QColor(96, 64, 32));
    p.drawRect(QRectF(30, 26, 4, 16));
    p.setBrush(QColor(24, 120, 48));
    p.drawEllipse(QRectF(21, 11, 22, 18));
    p.setClipping(false);
    p.setPen(QPen(QColor(176, 140, 32), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(escudo);
    p.restore();
}

// Text reading upward: each line is turned a quarter left, the first line
// nearest the left edge, centred along the picture's height.
// How a picture's text is set in a frame of one size on one device: the
// font's size and each line's advance, the font's height and ascent.
struct Composicion {
    int pixeles = 0;
    QList<qreal> anchos;
    qreal alto = 0;
    qreal ascenso = 0;
};

QFont LetraVertical(const Ficha &ficha, int pixeles)
{
    QFont f(QStringLiteral("Arial Narrow"));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setBold(!ficha.unaLinea);
    f.setPixelSize(pixeles);
    return f;
}

// The largest font whose line height fills 85 % of a line and whose longest
// text fits 95 % of the height.  Measuring takes longer than drawing, and a
// print run draws the same picture in the same frame on every page, so each
// composition is measured once.
const Composicion &Componer(const Ficha &ficha, const QStringList &lineas, const QRectF &r, QPaintDevice *dispositivo)
{
    using Clave = std::tuple<int, qreal, qreal, int, int>;
    static std::map<Clave, Composicion> hechas;
    const Clave clave{int(ficha.imagen), r.width(), r.height(), dispositivo->logicalDpiX(),
                      dispositivo->logicalDpiY()};
    auto it = hechas.find(clave);
    if (it != hechas.end())
        return it->second;
    const qreal anchoLinea = r.width() / lineas.size();
    const QFontMetricsF m(LetraVertical(ficha, 100), dispositivo);
    qreal masLarga = 0;
    for (const QString &l : lineas)
        masLarga = std::max(masLarga, m.horizontalAdvance(l));
    const qreal escala = std::min(anchoLinea * 0.85 / m.height(), r.height() * 0.95 / masLarga);
    Composicion c;
    c.pixeles = std::max(1, int(100 * escala));
    const QFontMetricsF mf(LetraVertical(ficha, c.pixeles), dispositivo);
    for (const QString &l : lineas)
        c.anchos.append(mf.horizontalAdvance(l));
    c.alto = mf.height();
    c.ascenso = mf.ascent();
    return hechas.emplace(clave, std::move(c)).first->second;
}

void DibujarVertical(QPainter &p, const Ficha &ficha, const QRectF &r)
{
    const QStringList lineas = ficha.unaLinea ? QStringList{ficha.lineas.join(QStringLiteral(" / "))} : ficha.lineas;
    const int n = int(lineas.size());
    const qreal anchoLinea = r.width() / n;
    const Composicion &c = Componer(ficha, lineas, r, p.device());

    p.save();
    p.fillRect(r, Qt::white);
    p.setPen(Qt::black);
    p.setFont(LetraVertical(ficha, c.pixeles));
    for (int i = 0; i < n; ++i) {
        // In the turned frame x runs up the picture and y to the right.
        p.save();
        p.translate(r.left() + anchoLinea * i, r.bottom());
        p.rotate(-90);
        const qreal x = (r.height() - c.anchos[i]) / 2;
        const qreal y = (anchoLinea - c.alto) / 2 + c.ascenso;
        p.drawText(QPointF(x, y), lineas[i]);
        p.restore();
    }
    p.restore();
}

} // namespace

QString Nombre(ImagenImpresion imagen)
{
    return QString::fromLatin1(FichaDe(imagen).nombre);
}

Mm Ancho(ImagenImpresion imagen)
{
    return Mm::desdePixeles(FichaDe(imagen).anchoPixeles, 96.0);
}

Mm Alto(ImagenImpresion imagen)
{
    return Mm::desdePixeles(FichaDe(imagen).altoPixeles, 96.0);
}

QStringList Lineas(ImagenImpresion imagen)
{
    return FichaDe(imagen).lineas;
}

void Dibujar(QPainter &pintor, ImagenImpresion imagen, const QRectF &destino)
{
    if (imagen == ImagenImpresion::Ninguna)
        return;
    if (imagen == ImagenImpresion::Diputacion)
        DibujarEscudo(pintor, destino);
    else
        DibujarVertical(pintor, FichaDe(imagen), destino);
}

} // namespace imagenes
