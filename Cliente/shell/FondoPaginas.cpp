/*
 * Paints the main window's background while no page is open. It draws a vertical gradient from the
 * palette's Dark colour, then the program emblem at reduced opacity a little above the centre,
 * then the title beneath it. FijarTitulo stores the text and schedules a repaint.
 */
#include "FondoPaginas.h"

#include "Iconos.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>

FondoPaginas::FondoPaginas(QWidget *padre) : QWidget(padre), emblema_(Icono(QStringLiteral("programa")))
{
    setObjectName(QStringLiteral("fondoPaginas"));
}

void FondoPaginas::FijarTitulo(const QString &titulo)
{
    titulo_ = titulo;
    update();
}

void FondoPaginas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The application-workspace colour of the system, lightly shaded.
    const QColor base = palette().color(QPalette::Dark);
    QLinearGradient fondo(0, 0, 0, height());
    fondo.setColorAt(0, base.lighter(118));
    fondo.setColorAt(1, base.lighter(100));
    p.fillRect(rect(), fondo);

    // The emblem's side is a fifth of the smaller dimension, kept between 64 and 160. An 800×600
    // page gives 120, and then a 24-point title font.
    const int lado = qBound(64, qMin(width(), height()) / 5, 160);
    const QPoint centro = rect().center() - QPoint(0, lado / 3);
    p.setOpacity(0.55);
    emblema_.paint(&p, QRect(centro.x() - lado / 2, centro.y() - lado / 2, lado, lado));
    p.setOpacity(1.0);

    QFont letra = font();
    letra.setPointSizeF(qMax(14.0, lado / 5.0));
    letra.setBold(true);
    p.setFont(letra);
    const QRect zonaTitulo(0, centro.y() + lado / 2 + 12, width(), lado / 2);
    p.setPen(QColor(255, 255, 255, 200));
    // A translucent white copy one pixel down and right, drawn first, sits under the dark text as
    // a highlight.
    p.drawText(zonaTitulo.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, titulo_);
    p.setPen(base.darker(175));
    p.drawText(zonaTitulo, Qt::AlignHCenter | Qt::AlignTop, titulo_);
}
