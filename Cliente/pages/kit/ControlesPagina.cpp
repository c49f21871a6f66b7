/*
 * Holds the non-template half of the page toolkit: twip places turned into pixels, array element
 * names, a posted Tab that moves the focus, and the setup CrearControles applies to each row it
 * creates. Preparar sets what a kind of control always needs. Padre finds the row's container by
 * name among controls already made, and Completar applies the row's name, geometry and styles.
 * AjustarEtiquetas must run after the captions are set, since it sizes labels from their text.
 */
#include "ControlesPagina.h"

#include "CajaFecha.h"
#include "CajaNum.h"
#include "Error.h"
#include "MarcoPagina.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabBar>

namespace kit {

namespace {

// The caption every focus-marking check box shows while it holds the focus.
constexpr int TextoMarcadorFoco = 518;
// Completar sets this dynamic property on labels styled AnchoDelTexto; AjustarEtiquetas reads it
// to widen them to their caption.
constexpr const char *PropiedadAnchoDelTexto = "kitAnchoDelTexto";

} // namespace

QRect RectanguloPixeles(const Lugar &lugar)
{
    return QRect(PixelesDesdeTwips(lugar.x), PixelesDesdeTwips(lugar.y), PixelesDesdeTwips(lugar.ancho),
                 PixelesDesdeTwips(lugar.alto));
}

QString NombreElemento(const char *nombre, std::size_t indice)
{
    // Index 3 of "txtPais" gives "txtPais(3)", the same form KIT_ELEMENTO builds from its literal.
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(nombre)).arg(indice);
}

void PasarFoco(QWidget *desde, bool atras)
{
    // Posting rather than sending lets the current handler finish before the key is handled;
    // Backtab carries Shift as a real Shift+Tab would.
    QCoreApplication::postEvent(desde, new QKeyEvent(QEvent::KeyPress, atras ? Qt::Key_Backtab : Qt::Key_Tab,
                                                     atras ? Qt::ShiftModifier : Qt::NoModifier));
}

namespace detalle {

void Preparar(QWidget *control)
{
    if (auto *casilla = qobject_cast<CasillaFoco *>(control)) {
        casilla->fijarMarcador(TextoMarcadorFoco);
    } else if (auto *imagen = qobject_cast<QToolButton *>(control)) {
        imagen->setAutoRaise(true);
        imagen->setFocusPolicy(Qt::NoFocus);
    } else if (auto *pestanas = qobject_cast<QTabBar *>(control)) {
        pestanas->setDrawBase(false);
    }
}

QWidget *Padre(QWidget *pagina, const char *nombre, const char *control)
{
    // A null or empty container name makes the page itself the parent.
    if (!nombre || !*nombre)
        return pagina;
    auto *padre = pagina->findChild<QWidget *>(QString::fromUtf8(nombre));
    if (!padre)
        throw comun::Error(5, "kit::CrearControles",
                           std::string("El contenedor ") + nombre + " de " + control + " no existe");
    return padre;
}

void Completar(QWidget *control, const char *nombre, const Lugar &lugar, int largo, unsigned estilo)
{
    control->setObjectName(QString::fromUtf8(nombre));
    control->setGeometry(RectanguloPixeles(lugar));
    if (estilo & SinFoco)
        control->setFocusPolicy(Qt::NoFocus);
    if (auto *caja = qobject_cast<QLineEdit *>(control)) {
        // Dates and numbers have filters of their own.
        const bool textoLibre = !qobject_cast<CajaNum *>(caja) && !qobject_cast<CajaFecha *>(caja);
        auto *libre = qobject_cast<CajaTexto *>(caja);
        // Only a plain CajaTexto without SinFiltro gets the character filter, which carries the
        // limit; other line edits get setMaxLength when largo is positive, and 0 leaves them
        // unlimited.
        if (textoLibre && libre != nullptr && !(estilo & SinFiltro)) {
            // The filter holds the limit too: a box's own limit would cut
            // the values the page shows in it.
            AplicarFiltroCaracteres(libre, largo);
        } else if (largo > 0) {
            caja->setMaxLength(largo);
        }
        return;
    }
    if (auto *etiqueta = qobject_cast<QLabel *>(control)) {
        if (estilo & Subrayado) {
            QFont letra = etiqueta->font();
            letra.setUnderline(true);
            etiqueta->setFont(letra);
        }
        etiqueta->setWordWrap((estilo & VariasLineas) != 0);
        if (estilo & AnchoDelTexto)
            etiqueta->setProperty(PropiedadAnchoDelTexto, true);
        return;
    }
    if (auto *marco = qobject_cast<QFrame *>(control)) {
        if (estilo & Borde)
            marco->setFrameShape(QFrame::StyledPanel);
        if (estilo & Redondeado)
            marco->setStyleSheet(
                QStringLiteral("QFrame { border: 1px solid palette(dark); border-radius: 6px; }"));
    }
}

} // namespace detalle

void AjustarEtiquetas(QWidget *pagina)
{
    const auto etiquetas = pagina->findChildren<QLabel *>();
    for (QLabel *etiqueta : etiquetas) {
        if (etiqueta->property(PropiedadAnchoDelTexto).toBool())
            etiqueta->resize(etiqueta->sizeHint().width(), etiqueta->height());
    }
    // This comes after the resize, so neighbours are kept clear using the labels' new widths.
    EncajarEtiquetas(pagina);
}

} // namespace kit
