/*
 * Builds icons from the SVG files in the compiled-in resources and draws each one at the pixel
 * size asked for, only when it is asked for. Icono registers the resources once and wraps each
 * existing file in a MotorSvg engine. Qt then asks that engine for pixmaps. Every drawn size and
 * mode goes into one process-wide cache keyed by file, so engines cloned or created again for the
 * same file reuse earlier drawings.
 */
#include "Iconos.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

// Draws one SVG picture at the size asked for and only when it is first
// asked for (the menus' small ones when a menu opens, not at start-up);
// each size is drawn once for the whole run.  The disabled and selected
// looks are Qt's own, made from the drawn picture.
class MotorSvg : public QIconEngine {
public:
    explicit MotorSvg(const QString &archivo) : archivo_(archivo) {}

    QIconEngine *clone() const override { return new MotorSvg(archivo_); }
    QString key() const override { return QStringLiteral("DTavrinSvg"); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Icons are square, so the shorter side decides: a request for 32x20 gives 20x20.
        const int lado = qMin(size.width(), size.height());
        return {lado, lado};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // These are only the sizes advertised; any other size is still drawn on request.
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal escala) override
    {
        // The side in device pixels is the logical side times the screen scale, never below 1:
        // 16x16 at scale 1.5 gives 24.
        const int lado = qMax(1, qRound(qMin(size.width(), size.height()) * escala));
        // The side sits above the mode, which takes the low byte, so each side and mode pair has
        // its own entry; the state is not in the key, so on and off share drawings.
        const quint64 clave = (quint64(lado) << 8) | quint64(mode);
        auto &hechos = cache()[archivo_];
        if (auto it = hechos.constFind(clave); it != hechos.constEnd())
            return *it;
        QPixmap imagen = dibujar(lado);
        // Normal and Active show the drawing as it is. Disabled and Selected are derived from it
        // by the style, using the application palette.
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption opcion;
            opcion.palette = QGuiApplication::palette();
            imagen = QApplication::style()->generatedIconPixmap(mode, imagen, &opcion);
        }
        // With the scale set on the pixmap, a 24-pixel image painted at scale 1.5 covers 16
        // logical pixels.
        imagen.setDevicePixelRatio(escala);
        hechos.insert(clave, imagen);
        return imagen;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal escala = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap imagen = scaledPixmap(rect.size(), mode, state, escala);
        // The image is centred in the rectangle by its logical size: a 20-wide rectangle and a
        // 16-wide image give an offset of 2.
        const QSize lado = imagen.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - lado.width()) / 2,
                                                          (rect.height() - lado.height()) / 2),
                                  lado),
                            imagen);
    }

private:
    // A function-local static, created on first use and shared by every engine of the process.
    static QHash<QString, QHash<quint64, QPixmap>> &cache()
    {
        static QHash<QString, QHash<quint64, QPixmap>> hechos;
        return hechos;
    }

    QPixmap dibujar(int lado) const
    {
        QPixmap imagen(lado, lado);
        // The transparent fill keeps the areas the SVG does not paint see-through.
        imagen.fill(Qt::transparent);
        // The file is parsed again for each new size; only the drawn pixmaps are cached.
        QSvgRenderer dibujo(archivo_);
        QPainter p(&imagen);
        dibujo.render(&p, QRectF(0, 0, lado, lado));
        return imagen;
    }

    QString archivo_;
};

} // namespace

QIcon Icono(const QString &nombre)
{
    // The drawings are compiled into this static library: registered once.
    static const bool registrados = [] {
        Q_INIT_RESOURCE(iconos);
        return true;
    }();
    Q_UNUSED(registrados);
    const QString archivo = QStringLiteral(":/iconos/%1.svg").arg(nombre);
    // A name with no resource file gives a null icon, not an engine that draws nothing.
    if (!QFile::exists(archivo))
        return {};
    // The QIcon takes ownership of the engine.
    return QIcon(new MotorSvg(archivo));
}
