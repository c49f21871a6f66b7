#include "EstiloSitioImagen.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QVariant>

namespace {

// The room of a button, kept on the button itself.
constexpr const char *PropiedadSitio = "sitioIzquierdo";

int SitioDe(const QWidget *w)
{
    return w != nullptr ? w->property(PropiedadSitio).toInt() : 0;
}

class EstiloSitioImagen : public QProxyStyle {
public:
    // A style of the application's own kind (the proxy owns it), so that the
    // buttons look like every other control.
    EstiloSitioImagen()
        : QProxyStyle(QApplication::style()->name())
    {
    }

    // The caption and the focus frame take the button inside its frame but
    // the left room, as a padding would leave them.
    QRect subElementRect(SubElement elemento, const QStyleOption *opcion, const QWidget *w) const override
    {
        const int sitio = SitioDe(w);
        if (sitio <= 0 || (elemento != SE_PushButtonContents && elemento != SE_PushButtonFocusRect))
            return QProxyStyle::subElementRect(elemento, opcion, w);
        const int marco = pixelMetric(PM_DefaultFrameWidth, nullptr, w);
        return visualRect(opcion->direction, opcion->rect,
                          opcion->rect.adjusted(marco + sitio, marco, -marco, -marco));
    }

    // Bevel, caption and focus frame, each placed by this style.
    void drawControl(ControlElement elemento, const QStyleOption *opcion, QPainter *p,
                     const QWidget *w) const override
    {
        const auto *boton = qstyleoption_cast<const QStyleOptionButton *>(opcion);
        if (elemento != CE_PushButton || boton == nullptr || SitioDe(w) <= 0) {
            QProxyStyle::drawControl(elemento, opcion, p, w);
            return;
        }
        drawControl(CE_PushButtonBevel, boton, p, w);
        QStyleOptionButton contenido = *boton;
        contenido.rect = subElementRect(SE_PushButtonContents, boton, w);
        drawControl(CE_PushButtonLabel, &contenido, p, w);
        if (boton->state & State_HasFocus) {
            QStyleOptionFocusRect foco;
            foco.QStyleOption::operator=(*boton);
            foco.rect = subElementRect(SE_PushButtonFocusRect, boton, w);
            drawPrimitive(PE_FrameFocusRect, &foco, p, w);
        }
    }
};

EstiloSitioImagen *Estilo()
{
    // Made once the application runs and gone with it.
    static QPointer<EstiloSitioImagen> estilo;
    if (estilo.isNull()) {
        estilo = new EstiloSitioImagen;
        estilo->setParent(qApp);
    }
    return estilo;
}

} // namespace

void DarSitioIzquierdo(QPushButton *boton, int pixeles)
{
    boton->setProperty(PropiedadSitio, pixeles);
    if (boton->style() != Estilo())
        boton->setStyle(Estilo());
    boton->update();
}
