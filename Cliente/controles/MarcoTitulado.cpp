#include "MarcoTitulado.h"

#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace {

// Everything of the frame's look the style may read, or an empty key when
// the colours are not plain ones (a texture or gradient is drawn directly).
QString ClaveMarco(const QWidget *marco, const QStyleOptionGroupBox &opcion, qreal escala)
{
    QString clave = QStringLiteral("MarcoTitulado|%1|%2x%3@%4|%5|%6|%7|%8|%9|%10|%11|%12|")
                        .arg(quintptr(marco->style()))
                        .arg(opcion.rect.width())
                        .arg(opcion.rect.height())
                        .arg(escala)
                        .arg(int(opcion.state))
                        .arg(int(opcion.features))
                        .arg(int(opcion.textAlignment))
                        .arg(opcion.lineWidth)
                        .arg(opcion.midLineWidth)
                        .arg(int(opcion.direction))
                        .arg(marco->font().key(), opcion.text);
    for (int grupo = 0; grupo < QPalette::NColorGroups; ++grupo) {
        for (int papel = 0; papel < QPalette::NColorRoles; ++papel) {
            const QBrush &pincel = opcion.palette.brush(QPalette::ColorGroup(grupo), QPalette::ColorRole(papel));
            if (pincel.style() != Qt::SolidPattern && pincel.style() != Qt::NoBrush)
                return {};
            clave += QString::number(pincel.color().rgba64(), 16) + u',';
        }
    }
    return clave;
}

} // namespace

MarcoTitulado::MarcoTitulado(QWidget *padre)
    : QGroupBox(padre)
{
}

MarcoTitulado::MarcoTitulado(const QString &titulo, QWidget *padre)
    : QGroupBox(titulo, padre)
{
}

void MarcoTitulado::paintEvent(QPaintEvent *)
{
    QStyleOptionGroupBox opcion;
    initStyleOption(&opcion);
    QStylePainter pintor(this);
    if (opcion.subControls & QStyle::SC_GroupBoxFrame) {
        QStyleOptionGroupBox marco = opcion;
        marco.subControls = QStyle::SC_GroupBoxFrame;
        const qreal escala = devicePixelRatioF();
        const QString clave = ClaveMarco(this, marco, escala);
        QPixmap dibujo;
        if (clave.isEmpty() || !QPixmapCache::find(clave, &dibujo)) {
            // Drawn on a clear picture with what a painter on the box
            // itself starts with: laid over the box's background, the
            // picture gives the same pixels the style gives on the box.
            dibujo = QPixmap(size() * escala);
            dibujo.setDevicePixelRatio(escala);
            dibujo.fill(Qt::transparent);
            QStylePainter sobreDibujo(&dibujo, this);
            sobreDibujo.setFont(font());
            sobreDibujo.setPen(palette().color(foregroundRole()));
            sobreDibujo.setBackground(palette().brush(backgroundRole()));
            sobreDibujo.drawComplexControl(QStyle::CC_GroupBox, marco);
            sobreDibujo.end();
            if (!clave.isEmpty())
                QPixmapCache::insert(clave, dibujo);
        }
        pintor.drawPixmap(0, 0, dibujo);
    }
    opcion.subControls &= ~QStyle::SC_GroupBoxFrame;
    if (opcion.subControls != QStyle::SC_None)
        pintor.drawComplexControl(QStyle::CC_GroupBox, opcion);
}
