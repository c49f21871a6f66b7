#include "MarcoPagina.h"

#include "EstiloSitioImagen.h"
#include "LetraAjustada.h"

#include "CajaTexto.h"
#include "ValidadorCaracteres.h"
#include "ValidadorDigitos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QTextEdit>
#include <QWidget>

namespace MODGENERAL {

int16_t FiltrarCaracteres(int16_t tecla)
{
    if (tecla == 8)
        return tecla;
    if (tecla <= 0 || tecla > 0xFF)
        return 0;
    const QChar c = ValidadorCaracteres::filtrar(QChar(char16_t(tecla)));
    return c.isNull() ? int16_t(0) : int16_t(c.unicode());
}

bool TeclaAdmitidaEnLista(QKeyEvent *evento)
{
    const QString texto = evento->text();
    if (texto.isEmpty() || texto.at(0).unicode() < 32)
        return true;
    const char16_t c = texto.at(0).unicode();
    return c <= 0xFF && FiltrarCaracteres(int16_t(c)) != 0;
}

void FiltrarDigitos(int16_t &tecla)
{
    if (tecla != 8 && tecla != 47 && (tecla < 48 || tecla > 57))
        tecla = 0;
}

void SeleccionarTexto(QLineEdit *caja)
{
    // A masked box's text leaves out its blanks: the whole box is what it
    // shows.
    caja->setSelection(0, int(caja->displayText().size()));
}

void SeleccionarTodoTexto(QLineEdit *caja)
{
    SeleccionarTexto(caja);
}

} // namespace MODGENERAL

QFont LetraVentanas()
{
    QFont letra;
    letra.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    letra.setStyleHint(QFont::SansSerif);
    letra.setPixelSize(11);
    return letra;
}

void AplicarLetraVentanas(QWidget *ventana)
{
    ventana->setFont(LetraVentanas());
}

namespace {

constexpr int HuecoEtiqueta = 2;   // pixels kept between a label and its neighbour

// Where the controls a label may run into stand: the shown ones beside it
// in its parent that are no labels.
QList<QRect> Vecinos(const QWidget *padre)
{
    QList<QRect> lugares;
    const auto hijos = padre->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *w : hijos) {
        if (!w->isWindow() && !w->isHidden() && qobject_cast<const QLabel *>(w) == nullptr)
            lugares.append(w->geometry());
    }
    return lugares;
}

// How far the label may reach, in its parent's coordinates.
int BordeDerechoLibre(const QLabel *etiqueta, const QList<QRect> &vecinos, int bordeDisenado)
{
    int borde = bordeDisenado;
    const QRect propio = etiqueta->geometry();
    for (const QRect &r : vecinos) {
        const bool mismaLinea = r.top() < propio.bottom() && r.bottom() > propio.top();
        if (mismaLinea && r.left() > propio.left())
            borde = qMin(borde, r.left() - HuecoEtiqueta);
    }
    return borde;
}

} // namespace

void EncajarEtiquetas(QWidget *pagina)
{
    const auto etiquetas = pagina->findChildren<QLabel *>();
    // Fitting labels moves none of the other controls: each parent's are
    // looked at once.
    QHash<const QWidget *, QList<QRect>> vecinosPorPadre;
    for (QLabel *etiqueta : etiquetas) {
        if (etiqueta->wordWrap() || etiqueta->text().isEmpty() || etiqueta->textFormat() == Qt::RichText)
            continue;
        // The letter the label was given, kept so that a second call starts
        // from it and not from a letter already made smaller.
        const QVariant disenada = etiqueta->property("letraDisenada");
        QFont letra = disenada.isValid() ? disenada.value<QFont>() : etiqueta->font();
        if (!disenada.isValid())
            etiqueta->setProperty("letraDisenada", letra);
        etiqueta->setFont(letra);

        const int bordeDisenado = etiqueta->geometry().right() + 1;
        const QWidget *padre = etiqueta->parentWidget();
        auto vecinos = vecinosPorPadre.constFind(padre);
        if (vecinos == vecinosPorPadre.constEnd())
            vecinos = vecinosPorPadre.insert(padre, Vecinos(padre));
        const int sitio = BordeDerechoLibre(etiqueta, *vecinos, bordeDisenado) - etiqueta->x();
        const int margenes = etiqueta->contentsMargins().left() + etiqueta->contentsMargins().right() +
                             2 * etiqueta->margin() + (etiqueta->indent() > 0 ? etiqueta->indent() : 0);
        const QString completo = etiqueta->text();
        // Blanks after the words of a caption read from the left take no
        // room that shows, and must not make its words smaller.
        QString medido = completo;
        if (etiqueta->alignment() & Qt::AlignLeft) {
            while (medido.endsWith(u' '))
                medido.chop(1);
        }
        const TextoAjustado ajuste = AjustarTexto(letra, medido, sitio, margenes);
        if (sitio <= 0 || (ajuste.letra == letra && !ajuste.recortado))
            continue;
        etiqueta->setFont(ajuste.letra);
        etiqueta->resize(sitio, etiqueta->height());
        if (ajuste.recortado) {
            etiqueta->setText(ajuste.texto);
            if (etiqueta->toolTip().isEmpty())
                etiqueta->setToolTip(completo);
        }
    }
}

namespace {

// Keeps a page's controls in the middle of the page as it is resized, and
// paints the workspace around the sheet they stand on.
class Centrador : public QObject {
public:
    Centrador(QWidget *pagina, const QSize &diseno) : QObject(pagina), diseno_(diseno) {}

    QPoint origen() const { return origen_; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *pagina = static_cast<QWidget *>(objeto);
        if (evento->type() == QEvent::Resize)
            Recolocar(pagina);
        else if (evento->type() == QEvent::Paint)
            PintarFondo(pagina);
        return false;
    }

private:
    void Recolocar(QWidget *pagina)
    {
        const QPoint nuevo(qMax(0, (pagina->width() - diseno_.width()) / 2),
                           qMax(0, (pagina->height() - diseno_.height()) / 2));
        const QPoint desplazamiento = nuevo - origen_;
        if (desplazamiento.isNull())
            return;
        origen_ = nuevo;
        // A centred page paints every pixel of its own, so that the window
        // need not paint its background beneath it first.
        pagina->setAttribute(Qt::WA_OpaquePaintEvent, !origen_.isNull());
        const auto controles = pagina->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *w : controles) {
            if (!w->isWindow())
                w->move(w->pos() + desplazamiento);
        }
    }

    void PintarFondo(QWidget *pagina) const
    {
        if (origen_.isNull())
            return;
        // Each pixel is filled once: the workspace around the sheet, its
        // one-pixel border, the sheet.
        QPainter p(pagina);
        const QRect hoja(origen_, diseno_);
        const QRect borde = hoja.adjusted(-1, -1, 1, 1);
        const QColor espacio = pagina->palette().color(QPalette::Dark).lighter(118);
        for (const QRect &r : QRegion(pagina->rect()).subtracted(borde))
            p.fillRect(r, espacio);
        const QColor sombra = pagina->palette().color(QPalette::Shadow);
        for (const QRect &r : QRegion(borde).subtracted(hoja))
            p.fillRect(r, sombra);
        p.fillRect(hoja, pagina->palette().color(QPalette::Window));
    }

    QSize diseno_;
    QPoint origen_;
};

} // namespace

void CentrarEnArea(QWidget *pagina, const QSize &diseno)
{
    auto *centrador = new Centrador(pagina, diseno);
    centrador->setObjectName(QStringLiteral("centradorPagina"));
    pagina->installEventFilter(centrador);
}

QPoint OrigenHoja(const QWidget *pagina)
{
    const auto *centrador = dynamic_cast<const Centrador *>(
        pagina->findChild<QObject *>(QStringLiteral("centradorPagina"), Qt::FindDirectChildrenOnly));
    return centrador != nullptr ? centrador->origen() : QPoint();
}

void DejarSitioImagen(QPushButton *boton, const QWidget *imagen)
{
    const int libre = imagen->x() + imagen->width() - boton->x() + 1;
    if (libre > 0)
        DarSitioIzquierdo(boton, libre);

    // Greedy wrap on runs of blanks; the blanks before the first word stay
    // with it, the run where the line breaks goes.
    constexpr int MargenesBoton = 8;
    const int ancho = boton->width() - qMax(libre, 0) - MargenesBoton;
    const QFontMetrics medidas(boton->font());
    const auto anchoVisible = [&](const QString &t) { return medidas.horizontalAdvance(QString(t).remove(u'&')); };
    const QString texto = boton->text();
    if (texto.contains(u'\n') || anchoVisible(texto) <= ancho)
        return;
    qsizetype corte = -1;
    for (qsizetype i = texto.size() - 1; i > 0; --i) {
        if (texto[i] != u' ' || texto[i - 1] == u' ')
            continue;
        const QString primera = texto.left(i);
        if (primera.trimmed().isEmpty())
            break;
        if (anchoVisible(primera) <= ancho) {
            corte = i;
            break;
        }
    }
    if (corte < 0) {
        // One word too long for the room beside the picture takes a smaller
        // letter, as a label does.
        boton->setFont(LetraQueCabe(boton->font(), QString(texto).remove(u'&'), ancho));
        return;
    }
    QString segunda = texto.mid(corte);
    while (segunda.startsWith(u' '))
        segunda.remove(0, 1);
    boton->setText(texto.left(corte) + u'\n' + segunda);
}

void AplicarFiltroCaracteres(CajaTexto *caja, int largo)
{
    caja->filtrarCaracteres(largo);
}

void AplicarFiltroDigitos(QLineEdit *caja)
{
    caja->setValidator(new ValidadorDigitos(caja));
}

namespace {

class FiltroIntro : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
            return false;
        auto *campo = qobject_cast<QWidget *>(objeto);
        if (campo == nullptr || qobject_cast<QAbstractButton *>(campo) != nullptr ||
            qobject_cast<QTextEdit *>(campo) != nullptr || qobject_cast<QPlainTextEdit *>(campo) != nullptr)
            return false;
        // Posted, so that the field finishes with the key first; the Tab
        // follows the tab order of the page.
        QCoreApplication::postEvent(campo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        return true;
    }
};

} // namespace

void IntroAvanzaFoco(QWidget *pagina)
{
    auto *filtro = new FiltroIntro(pagina);
    const auto controles = pagina->findChildren<QWidget *>();
    for (QWidget *w : controles) {
        if (w->focusPolicy() & Qt::TabFocus)
            w->installEventFilter(filtro);
    }
}

bool FocoSaleDelCampo(const QFocusEvent *evento)
{
    const Qt::FocusReason razon = evento->reason();
    return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
}

namespace {

// Set on a command button by a mouse press that the field with the focus
// did not let take the focus; cleared by any other way of pressing it.
constexpr const char *CampoRechazoPulsacion = "campoRechazoPulsacion";

class VigiaPulsacion : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Nothing to watch once the button is being destroyed.
        auto *boton = qobject_cast<QAbstractButton *>(objeto);
        if (boton == nullptr)
            return false;
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // By now the press has moved the focus to the button, unless the
            // field that had it refused to let it go.
            const QWidget *foco = boton->window()->focusWidget();
            const bool rechazo = (boton->focusPolicy() & Qt::ClickFocus) != 0 && foco != nullptr && foco != boton;
            boton->setProperty(CampoRechazoPulsacion, rechazo);
            break;
        }
        case QEvent::MouseButtonRelease: {
            // Released outside the button: no click follows this press.
            const auto *raton = static_cast<QMouseEvent *>(evento);
            if (!boton->rect().contains(raton->position().toPoint()))
                boton->setProperty(CampoRechazoPulsacion, false);
            break;
        }
        case QEvent::KeyPress:
        case QEvent::Shortcut:
            boton->setProperty(CampoRechazoPulsacion, false);
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void VigilarPulsacion(QAbstractButton *boton)
{
    boton->installEventFilter(new VigiaPulsacion(boton));
}

bool ConfirmarCampoConFoco(QAbstractButton *boton)
{
    if (boton != nullptr && boton->property(CampoRechazoPulsacion).toBool()) {
        boton->setProperty(CampoRechazoPulsacion, false);
        return false;
    }
    QPointer<QWidget> campo = QApplication::focusWidget();
    if (campo.isNull())
        return true;
    QWidget *ventana = campo->window();
    campo->clearFocus();
    if (campo.isNull())
        return false;
    // A failed check put the focus on its own field: leave it there.
    QWidget *ahora = ventana->focusWidget();
    if (ahora != nullptr && ahora != campo && ahora->hasFocus())
        return false;
    campo->setFocus(Qt::OtherFocusReason);
    return true;
}

PresentandoPagina::PresentandoPagina(QWidget *pagina)
{
    // Only the page's own controls, the named ones: the unnamed parts a
    // control is built of (a box's text engine, a list's selection and
    // scroll bars) tell their control to draw itself again, and must go on
    // doing so while the page is presented.
    bloqueos_.emplace_back(pagina);
    const auto hijos = pagina->findChildren<QWidget *>();
    bloqueos_.reserve(hijos.size() + 1);
    for (QWidget *w : hijos) {
        const QString &nombre = w->objectName();
        if (!nombre.isEmpty() && !nombre.startsWith(QLatin1String("qt_")))
            bloqueos_.emplace_back(w);
    }
}

void FijarMarca(QAbstractButton *boton, bool marcado)
{
    const QSignalBlocker bloqueo(boton);
    boton->setChecked(marcado);
}

void FijarMarcaYAvisar(QAbstractButton *boton, bool marcado)
{
    const bool cambia = boton->isChecked() != marcado;
    FijarMarca(boton, marcado);
    if (cambia)
        emit boton->clicked(marcado);
}
