#include "CasillaFoco.h"

#include "CajaTexto.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

CasillaFoco::BuscadorTextos buscadorTextos = nullptr;

} // namespace

void CasillaFoco::fijarTextos(BuscadorTextos buscar)
{
    buscadorTextos = buscar;
}

QString CasillaFoco::texto(int numeroTexto)
{
    return buscadorTextos ? buscadorTextos(numeroTexto) : QString();
}

CasillaFoco::CasillaFoco(QWidget *parent)
    : QCheckBox(parent)
{
}

CasillaFoco::CasillaFoco(const QString &texto, QWidget *parent)
    : QCheckBox(texto, parent)
    , reposoFijo_(texto)
{
}

void CasillaFoco::fijarReposo(int numeroTexto)
{
    numeroReposo_ = numeroTexto;
    setText(textoReposo());
}

void CasillaFoco::fijarReposoFijo(const QString &texto)
{
    numeroReposo_ = 0;
    reposoFijo_ = texto;
    setText(texto);
}

QString CasillaFoco::textoReposo() const
{
    return numeroReposo_ != 0 ? texto(numeroReposo_) : reposoFijo_;
}

QString CasillaFoco::textoFoco() const
{
    return numeroMarcador_ != 0 ? texto(numeroMarcador_) : textoReposo();
}

QString CasillaFoco::captionMostrado(const QString &caption) const
{
    const QString reposo = textoReposo();
    if (numeroMarcador_ == 0 || caption == reposo || !reposo.endsWith(u')'))
        return caption;
    // A bare number is a caption the marker takes the place of.
    const qsizetype abre = reposo.lastIndexOf(u'(');
    if (abre <= 0 || reposo.left(abre).trimmed().isEmpty())
        return caption;
    const QString numero = reposo.mid(abre);
    if (caption.contains(numero))
        return caption;
    return caption + u' ' + numero;
}

TextoAjustado CasillaFoco::captionAjustado(const QString &caption) const
{
    const int sitio = rectTexto().width();
    const QFontMetrics medidas(font());
    const auto ancho = [&](const QString &t) { return medidas.horizontalAdvance(QString(t).remove(u'&')); };
    if (ancho(caption) <= sitio)
        return {font(), caption};
    // A box without room beside it draws no caption over its square.
    if (sitio <= 0)
        return {font(), QString(), true};
    qsizetype blancos = 0;
    while (blancos < caption.size() && caption.at(blancos) == u' ')
        ++blancos;
    const QString palabras = caption.mid(blancos);
    if (ancho(palabras) <= sitio)
        return {font(), palabras};
    return AjustarTexto(font(), palabras, sitio);
}

QRect CasillaFoco::rectCasilla() const
{
    // Placed by hand at the right edge: the style would mirror it with the
    // layout direction.
    const int ancho = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int alto = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return QRect(rect().right() - ancho + 1, (height() - alto) / 2, ancho, alto);
}

QRect CasillaFoco::rectTexto() const
{
    const QRect casilla = rectCasilla();
    const int separacion = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
    return QRect(0, 0, std::max(0, casilla.left() - separacion), height());
}

void CasillaFoco::paintEvent(QPaintEvent *)
{
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    opcion.direction = Qt::LeftToRight;

    QStyleOptionButton casilla = opcion;
    casilla.rect = rectCasilla();
    pintor.drawPrimitive(QStyle::PE_IndicatorCheckBox, casilla);

    const QRect zonaTexto = rectTexto();
    pintor.setLayoutDirection(Qt::LeftToRight);
    const TextoAjustado caption = captionAjustado(captionMostrado(text()));
    pintor.setFont(caption.letra);
    pintor.drawItemText(zonaTexto, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, opcion.palette,
                        isEnabled(), caption.texto, QPalette::WindowText);
    pintor.setFont(font());
    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = casilla.rect.adjusted(-1, -1, 1, 1);
        pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}

bool CasillaFoco::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

// The caption follows the focus whatever moved it: a message box that takes
// the focus and gives it back, or gives it to another control, must not
// leave the marker behind.  Only the page's handlers keep out of focus moves
// to and from other windows and popups.
void CasillaFoco::focusInEvent(QFocusEvent *evento)
{
    QCheckBox::focusInEvent(evento);
    if (numeroMarcador_ != 0)
        setText(texto(numeroMarcador_));
    if (!CajaTexto::esFocoAjeno(evento->reason()))
        emit focoRecibido();
}

void CasillaFoco::focusOutEvent(QFocusEvent *evento)
{
    QCheckBox::focusOutEvent(evento);
    if (numeroMarcador_ != 0)
        setText(textoReposo());
    if (!CajaTexto::esFocoAjeno(evento->reason()))
        emit focoPerdido();
}
