/*
 * Draws the main window's toolbar and menu pictures as painting functions on a 32-unit grid,
 * turned into QIcons through the engine MotorDibujo. Each IconosBarra function wraps one painting
 * function in a new engine. The engine paints a picture only when Qt asks for a size and mode not
 * yet painted. Painted pixmaps go into one table for the whole process, keyed by painting
 * function, so every icon and clone of the same picture shares them. Hoja, Distintivo and Disco
 * paint parts shared by several pictures.
 */
#include "IconosBarra.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QStyle>
#include <QStyleOption>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QtMath>

namespace {

using Dibujo = void (*)(QPainter &);

// Every picture is drawn on a 32 × 32 grid, at the size asked for and only
// when it is first asked for (the menus' small ones when a menu opens, not
// at start-up); each size is drawn once for the whole run.  The disabled
// and selected looks are Qt's own, made from the drawn picture.
class MotorDibujo : public QIconEngine {
public:
    // The function pointer is the engine's only state; what it has painted lives in the shared
    // table, not in the engine.
    explicit MotorDibujo(Dibujo dibujo) : dibujo_(dibujo) {}

    // A clone carries only the pointer, so it finds in the shared table whatever the original
    // already painted.
    QIconEngine *clone() const override { return new MotorDibujo(dibujo_); }
    QString key() const override { return QStringLiteral("DTavrinDibujo"); }

    // The result is always square, with the smaller side as its side: 32 × 24 gives 24 × 24.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int lado = qMin(size.width(), size.height());
        return {lado, lado};
    }

    // These sizes are only what the engine reports; scaledPixmap paints at any size asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The side is in device pixels: 24 × 24 at scale 1.5 gives 36. The key puts the side above the
    // low 8 bits and the mode in them, so 36 Disabled (1) gives 36·256+1 = 9217. The state is not
    // in the key, so On and Off share one entry.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal escala) override
    {
        const int lado = qMax(1, qRound(qMin(size.width(), size.height()) * escala));
        const quint64 clave = (quint64(lado) << 8) | quint64(mode);
        // operator[] adds an empty table for a painting function the first time it is drawn.
        auto &hechos = cache()[dibujo_];
        if (auto it = hechos.constFind(clave); it != hechos.constEnd())
            return *it;
        QPixmap imagen = dibujar(lado);
        // Normal and Active use the painted picture as it is; Disabled and Selected go through the
        // style with the application palette.
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption opcion;
            opcion.palette = QGuiApplication::palette();
            imagen = QApplication::style()->generatedIconPixmap(mode, imagen, &opcion);
        }
        // The ratio makes the logical size match the size asked for: 36 pixels at 1.5 lay out as
        // 24.
        imagen.setDevicePixelRatio(escala);
        // Entries are never removed, so each size and mode is painted once per run.
        hechos.insert(clave, imagen);
        return imagen;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A painter with no device is drawn at ratio 1.
        const qreal escala = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap imagen = scaledPixmap(rect.size(), mode, state, escala);
        // The logical size centres the picture in the rectangle: a 32 side in a 40 × 32 rectangle
        // is placed 4 units right and 0 down.
        const QSize lado = imagen.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - lado.width()) / 2,
                                                          (rect.height() - lado.height()) / 2),
                                  lado),
                            imagen);
    }

private:
    // A function-local static, built on first use and shared by every engine.
    static QHash<Dibujo, QHash<quint64, QPixmap>> &cache()
    {
        static QHash<Dibujo, QHash<quint64, QPixmap>> hechos;
        return hechos;
    }

    QPixmap dibujar(int lado) const
    {
        QPixmap imagen(lado, lado);
        // The transparent fill keeps everything the drawing leaves out see-through.
        imagen.fill(Qt::transparent);
        QPainter p(&imagen);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Maps the 32-unit grid onto the pixmap: at 16 pixels every coordinate and pen width is
        // halved.
        p.scale(lado / 32.0, lado / 32.0);
        dibujo_(p);
        return imagen;
    }

    Dibujo dibujo_;
};

// The QIcon takes ownership of the new engine.
QIcon Dibujar(Dibujo dibujo) { return QIcon(new MotorDibujo(dibujo)); }

QColor Tinta(int r, int g, int b) { return QColor(r, g, b); }

// A sheet of the form: white page, folded corner, ruled lines.
void Hoja(QPainter &p, qreal x = 6, qreal y = 2, qreal ancho = 19, qreal alto = 26)
{
    // The fold cuts the top-right corner 6 units each way; the same three points later bound the
    // shaded corner triangle.
    const qreal pliegue = 6;
    QPainterPath hoja;
    hoja.moveTo(x, y);
    hoja.lineTo(x + ancho - pliegue, y);
    hoja.lineTo(x + ancho, y + pliegue);
    hoja.lineTo(x + ancho, y + alto);
    hoja.lineTo(x, y + alto);
    hoja.closeSubpath();
    QLinearGradient fondo(x, y, x + ancho, y + alto);
    fondo.setColorAt(0, Qt::white);
    fondo.setColorAt(1, Tinta(226, 232, 240));
    p.setPen(QPen(Tinta(96, 110, 130), 1.2));
    p.setBrush(fondo);
    p.drawPath(hoja);
    QPainterPath esquina;
    esquina.moveTo(x + ancho - pliegue, y);
    esquina.lineTo(x + ancho - pliegue, y + pliegue);
    esquina.lineTo(x + ancho, y + pliegue);
    esquina.closeSubpath();
    p.setBrush(Tinta(200, 210, 222));
    p.drawPath(esquina);
    p.setPen(QPen(Tinta(92, 140, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Lines start 10 units below the top, every 4, and stop 3 above the bottom: the default sheet
    // (y 2, height 26) gets lines at 12, 16, 20 and 24.
    for (qreal linea = y + 10; linea < y + alto - 3; linea += 4)
        p.drawLine(QPointF(x + 3.5, linea), QPointF(x + ancho - 3.5, linea));
}

// A round badge at the lower right: colour and what it holds.
void Distintivo(QPainter &p, const QColor &color, void (*signo)(QPainter &))
{
    // The gradient's centre lies up and left of the badge's centre (23, 23), which lightens that
    // side.
    QRadialGradient brillo(QPointF(21, 20), 9);
    brillo.setColorAt(0, color.lighter(145));
    brillo.setColorAt(1, color);
    p.setPen(QPen(color.darker(150), 1.2));
    p.setBrush(brillo);
    // A radius of 7.6 keeps the badge within the grid, from 15.4 to 30.6.
    p.drawEllipse(QPointF(23, 23), 7.6, 7.6);
    // The pen is set before signo runs, so Mas and Aspa only draw lines with it.
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    signo(p);
}

void Mas(QPainter &p)
{
    // The plus is centred on the badge, 8 units each way.
    p.drawLine(QPointF(23, 19), QPointF(23, 27));
    p.drawLine(QPointF(19, 23), QPointF(27, 23));
}

void Aspa(QPainter &p)
{
    // The cross spans 20 to 26 both ways, centred on the badge.
    p.drawLine(QPointF(20, 20), QPointF(26, 26));
    p.drawLine(QPointF(26, 20), QPointF(20, 26));
}

void DibujarPrograma(QPainter &p)
{
    // A taller sheet, 21 × 28 at (5, 2); its ruled lines fall at 12, 16, 20 and 24 and sit under
    // the bar and the tick.
    Hoja(p, 5, 2, 21, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(Tinta(28, 92, 168));
    p.drawRect(QRectF(7.5, 5, 11, 4));
    p.setPen(QPen(Tinta(30, 150, 70), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // No brush, so the open tick path is only stroked, not filled.
    p.setBrush(Qt::NoBrush);
    QPainterPath visto;
    visto.moveTo(13, 21);
    visto.lineTo(17, 25.5);
    visto.lineTo(27, 13);
    p.drawPath(visto);
}

void DibujarNueva(QPainter &p)
{
    Hoja(p);
    Distintivo(p, Tinta(46, 160, 67), Mas);
}

void DibujarAbrir(QPainter &p)
{
    // The back of the folder, a sheet in it and the front flap.
    QPainterPath fondo;
    fondo.moveTo(2, 8);
    fondo.lineTo(11, 8);
    fondo.lineTo(13.5, 10.5);
    fondo.lineTo(27, 10.5);
    fondo.lineTo(27, 27);
    fondo.lineTo(2, 27);
    fondo.closeSubpath();
    p.setPen(QPen(Tinta(160, 110, 20), 1.2));
    p.setBrush(Tinta(230, 176, 60));
    p.drawPath(fondo);
    p.setPen(QPen(Tinta(120, 130, 150), 1));
    p.setBrush(Qt::white);
    // Painted after the folder's back and before the flap, so the flap hides the sheet's lower
    // part.
    p.drawRect(QRectF(7, 5, 16, 14));
    p.setPen(QPen(Tinta(92, 140, 200), 1.2));
    // Three lines, at 9, 12 and 15.
    for (qreal y = 9; y < 18; y += 3)
        p.drawLine(QPointF(10, y), QPointF(20, y));
    QPainterPath tapa;
    tapa.moveTo(6.5, 14);
    // The flap reaches 31 at its top and slants back to 27 at its bottom.
    tapa.lineTo(31, 14);
    tapa.lineTo(27, 27);
    tapa.lineTo(2, 27);
    tapa.closeSubpath();
    QLinearGradient luz(0, 14, 0, 27);
    luz.setColorAt(0, Tinta(255, 222, 120));
    luz.setColorAt(1, Tinta(240, 186, 64));
    p.setPen(QPen(Tinta(160, 110, 20), 1.2));
    p.setBrush(luz);
    p.drawPath(tapa);
}

void DibujarBorrar(QPainter &p)
{
    Hoja(p);
    Distintivo(p, Tinta(212, 48, 40), Aspa);
}

void DibujarSalir(QPainter &p)
{
    // An open door and an arrow leaving through it.
    p.setPen(QPen(Tinta(90, 60, 30), 1.2));
    p.setBrush(Tinta(70, 70, 80));
    // The dark rectangle is the doorway; the door leaf is then painted over its left part.
    p.drawRect(QRectF(4, 3, 15, 26));
    QPainterPath hoja;
    hoja.moveTo(4, 3);
    hoja.lineTo(13, 6);
    hoja.lineTo(13, 31);
    hoja.lineTo(4, 29);
    hoja.closeSubpath();
    QLinearGradient madera(4, 0, 13, 0);
    madera.setColorAt(0, Tinta(176, 112, 52));
    madera.setColorAt(1, Tinta(138, 84, 36));
    p.setBrush(madera);
    p.drawPath(hoja);
    p.setPen(Qt::NoPen);
    p.setBrush(Tinta(250, 210, 90));
    p.drawEllipse(QPointF(11, 18), 1.1, 1.1);
    p.setPen(QPen(Tinta(36, 150, 60), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(16, 16), QPointF(28, 16));
    p.setBrush(Tinta(36, 150, 60));
    QPainterPath punta;
    punta.moveTo(30.5, 16);
    punta.lineTo(24, 10.5);
    punta.lineTo(24, 21.5);
    punta.closeSubpath();
    // The head is a filled triangle stroked with a thin pen of the same colour, which rounds its
    // points.
    p.setPen(QPen(Tinta(36, 150, 60), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(punta);
}

void DibujarAyuda(QPainter &p)
{
    // The off-centre gradient lightens the upper left of the sphere.
    QRadialGradient esfera(QPointF(12, 10), 18);
    esfera.setColorAt(0, Tinta(120, 180, 250));
    esfera.setColorAt(1, Tinta(24, 90, 180));
    p.setPen(QPen(Tinta(20, 70, 140), 1.2));
    p.setBrush(esfera);
    // A radius of 13.5 around (16, 16) reaches from 2.5 to 29.5.
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    // The question mark as strokes, the same at every size.
    p.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath signo;
    signo.moveTo(11.5, 12);
    // Two cubic curves: the hook, then the bend down to the stem's foot at (16, 19.5); the round
    // caps finish the ends.
    signo.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12);
    signo.cubicTo(20.5, 15.5, 16, 15.5, 16, 19.5);
    p.drawPath(signo);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 24.5), 2, 2);
}

void Disco(QPainter &p)
{
    p.setPen(QPen(Tinta(20, 50, 110), 1.2));
    p.setBrush(Tinta(44, 96, 180));
    QPainterPath disco;
    disco.moveTo(3, 3);
    disco.lineTo(24, 3);
    // The body's top-right corner is cut from (24, 3) to (29, 8).
    disco.lineTo(29, 8);
    disco.lineTo(29, 29);
    disco.lineTo(3, 29);
    disco.closeSubpath();
    p.drawPath(disco);
    p.setBrush(Tinta(220, 226, 236));
    p.drawRect(QRectF(8, 3, 15, 9));
    p.setBrush(Tinta(44, 96, 180));
    // Painted after the light top strip so it shows on it.
    p.drawRect(QRectF(18, 4.5, 3, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 17, 18, 12));
}

void DibujarCopia(QPainter &p)
{
    Disco(p);
    p.setPen(QPen(Tinta(46, 160, 67), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A downward arrow: the shaft and both strokes of the head end at (16, 27).
    p.drawLine(QPointF(16, 19), QPointF(16, 27));
    p.drawLine(QPointF(12.5, 23.5), QPointF(16, 27));
    p.drawLine(QPointF(19.5, 23.5), QPointF(16, 27));
}

void DibujarRestaurar(QPainter &p)
{
    Disco(p);
    p.setPen(QPen(Tinta(220, 120, 20), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the arc starts at 100° and runs 280° anticlockwise.
    // The start point is about (15.1, 18.6), where the two head strokes meet.
    p.drawArc(QRectF(11, 18.5, 10, 9), 100 * 16, 280 * 16);
    p.drawLine(QPointF(15, 18.5), QPointF(17.5, 16.5));
    p.drawLine(QPointF(15, 18.5), QPointF(17.5, 21));
}

void DibujarPreferencias(QPainter &p)
{
    QPainterPath rueda;
    // Sixteen steps of 22.5°: even steps reach radius 14 (a tooth), odd ones 10.5 (a gap). Each
    // step adds two points π/20.8 rad, about 8.7°, either side of its angle.
    const int dientes = 8;
    for (int i = 0; i < dientes * 2; ++i) {
        const qreal angulo = i * M_PI / dientes;
        const qreal radio = (i % 2 == 0) ? 14 : 10.5;
        const qreal a1 = angulo - M_PI / (dientes * 2.6);
        const qreal a2 = angulo + M_PI / (dientes * 2.6);
        const QPointF p1(16 + radio * qCos(a1), 16 + radio * qSin(a1));
        const QPointF p2(16 + radio * qCos(a2), 16 + radio * qSin(a2));
        if (i == 0)
            rueda.moveTo(p1);
        else
            rueda.lineTo(p1);
        rueda.lineTo(p2);
    }
    rueda.closeSubpath();
    // The path's default odd-even fill leaves the small circle as a hole in the wheel.
    rueda.addEllipse(QPointF(16, 16), 4.5, 4.5);
    QLinearGradient metal(0, 2, 0, 30);
    metal.setColorAt(0, Tinta(170, 180, 194));
    metal.setColorAt(1, Tinta(96, 106, 122));
    p.setPen(QPen(Tinta(60, 66, 78), 1));
    p.setBrush(metal);
    p.drawPath(rueda);
}

void DibujarAsistencia(QPainter &p)
{
    QRadialGradient esfera(QPointF(12, 11), 18);
    esfera.setColorAt(0, Tinta(140, 210, 250));
    esfera.setColorAt(1, Tinta(20, 120, 190));
    p.setPen(QPen(Tinta(16, 80, 140), 1.2));
    p.setBrush(esfera);
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    // Alpha 200 lets a little of the sphere show through the white lines.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    // An ellipse 6 wide and 13.5 high draws the two curved meridians.
    p.drawEllipse(QPointF(16, 16), 6, 13.5);
    p.drawLine(QPointF(2.5, 16), QPointF(29.5, 16));
    p.drawLine(QPointF(16, 2.5), QPointF(16, 29.5));
    // The two arcs are the parallels: the upper one runs 200° to 340°, the lower one 20° to 160°.
    p.drawArc(QRectF(4, 4, 24, 10), 200 * 16, 140 * 16);
    p.drawArc(QRectF(4, 18, 24, 10), 20 * 16, 140 * 16);
}

} // namespace

namespace IconosBarra {

// Each call builds a new icon and engine, but the painted pixmaps are shared through the table
// keyed by the painting function.
QIcon Programa() { return Dibujar(DibujarPrograma); }
QIcon Nueva() { return Dibujar(DibujarNueva); }
QIcon Abrir() { return Dibujar(DibujarAbrir); }
QIcon Borrar() { return Dibujar(DibujarBorrar); }
QIcon Salir() { return Dibujar(DibujarSalir); }
QIcon Ayuda() { return Dibujar(DibujarAyuda); }
QIcon CopiaSeguridad() { return Dibujar(DibujarCopia); }
QIcon Restaurar() { return Dibujar(DibujarRestaurar); }
QIcon Preferencias() { return Dibujar(DibujarPreferencias); }
QIcon AsistenciaOnline() { return Dibujar(DibujarAsistencia); }

} // namespace IconosBarra
