#pragma once

// The texts a widget really paints, as they reach the paint engine: each
// with the letter it is drawn in and where its line starts, in the widget's
// coordinates.  What a control says it shows and what the style finally
// draws (which may cut a text on its own measure) can then be compared.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>

#include <vector>

struct TextoPintado {
    QString texto;
    QFont letra;
    QPointF origen;   // where the line starts, on its base line
};

class MotorTextos : public QPaintEngine {
public:
    MotorTextos() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<TextoPintado> textos;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &estado) override
    {
        if (estado.state() & QPaintEngine::DirtyTransform)
            transformacion_ = estado.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &punto, const QTextItem &texto) override
    {
        textos.push_back({texto.text(), texto.font(), transformacion_.map(punto)});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform transformacion_;
};

class LienzoTextos : public QPaintDevice {
public:
    explicit LienzoTextos(const QSize &tamano) : tamano_(tamano) {}

    const std::vector<TextoPintado> &textos() const { return motor_.textos; }
    QPaintEngine *paintEngine() const override { return &motor_; }

protected:
    int metric(PaintDeviceMetric medida) const override
    {
        switch (medida) {
        case PdmWidth:
            return tamano_.width();
        case PdmHeight:
            return tamano_.height();
        case PdmWidthMM:
            return tamano_.width() * 254 / 960;
        case PdmHeightMM:
            return tamano_.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize tamano_;
    mutable MotorTextos motor_;
};

// Everything the widget and its children paint, as the screen would get it.
inline std::vector<TextoPintado> TextosPintados(QWidget *control)
{
    LienzoTextos lienzo(control->size());
    control->render(&lienzo);
    return lienzo.textos();
}
