/*
 * Shows the splash window with the program's description in Basque and Spanish, the version and a
 * drawn picture, and keeps it up for a set time. Ejecutar fills the titles, sizes the window to
 * its texts, shows it, and runs the online update check when the stored setting asks for it. It
 * then waits out the rest of the time in a local event loop, while an application-wide event
 * filter lets windows opened meanwhile come up over the splash.
 */
#include "frmInicio.h"

#include "ActualizacionOnline.h"
#include "EstadoPrograma.h"
#include "TablaTextos.h"
#include "cActOnline.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QEventLoop>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The program's own picture: a sheet of the form with a pen and a check mark.
QPixmap dibujoFormulario()
{
    // Drawn at 120×140 on a transparent ground: a sheet with six ruled lines at y = 30, 44, … 100,
    // a heading bar and a green check mark.
    QPixmap p(120, 140);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 70, 120), 2));
    g.setBrush(QColor(250, 250, 245));
    g.drawRoundedRect(QRectF(12, 8, 86, 118), 4, 4);
    g.setPen(QPen(QColor(150, 165, 190), 2));
    for (int y = 30; y <= 100; y += 14)
        g.drawLine(24, y, 86, y);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(40, 70, 120));
    g.drawRect(QRectF(24, 16, 40, 6));
    QPainterPath visto;
    visto.moveTo(60, 104);
    visto.lineTo(70, 116);
    visto.lineTo(92, 88);
    g.setPen(QPen(QColor(30, 140, 70), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    g.drawPath(visto);
    // The pen is drawn in a frame moved to (96, 40) and turned 35°: its body runs 60 along the
    // turned axis, and its tip ends at 70.
    g.translate(96, 40);
    g.rotate(35);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(200, 120, 30));
    g.drawRect(QRectF(-4, 0, 8, 60));
    g.setBrush(QColor(60, 60, 60));
    QPolygonF punta{QPointF(-4, 60), QPointF(4, 60), QPointF(0, 70)};
    g.drawPolygon(punta);
    return p;
}

QLabel *etiqueta(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setWordWrap(true);
    return l;
}

// The window keeps its width; its height grows with what its texts need
// (a large system letter wraps the paragraphs onto more lines).
constexpr int AnchoVentana = 640;
constexpr int AltoMinimo = 400;

} // namespace

// A function-local static returned by reference, so callers can change the time before Ejecutar
// reads it.
int &frmInicio::MilisegundosEspera()
{
    static int ms = 3000;
    return ms;
}

frmInicio::frmInicio(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmInicio"));
    setFixedSize(AnchoVentana, AltoMinimo);
    setStyleSheet(QStringLiteral("frmInicio { background: #f4f6fa; border: 1px solid #28467a; }"));
    // Without this attribute a plain QWidget subclass does not paint the style sheet's background
    // and border.
    setAttribute(Qt::WA_StyledBackground);

    lblTitulo_ = etiqueta(QStringLiteral("lblTitulo"), {}, this);
    QFont grande = lblTitulo_->font();
    grande.setPointSize(16);
    grande.setBold(true);
    lblTitulo_->setFont(grande);
    lblTitulo2_ = etiqueta(QStringLiteral("lblTitulo2"), {}, this);
    QFont medio = lblTitulo2_->font();
    medio.setPointSize(12);
    medio.setBold(true);
    lblTitulo2_->setFont(medio);
    lblVersion_ = etiqueta(QStringLiteral("lblVersion"), {}, this);
    lblActualizando_ = etiqueta(QStringLiteral("lblActualizando"),
                                QStringLiteral("Eguneratzen / Buscando actualización ..."), this);
    lblActualizando_->hide();

    auto *dibujo = new QLabel(this);
    dibujo->setObjectName(QStringLiteral("picLogo"));
    dibujo->setPixmap(dibujoFormulario());

    auto *euskera = etiqueta(
        QStringLiteral("lblDescripcionEus"),
        QStringLiteral("Tavrinu Aitorpenaren Laguntza Programari esker, ordenadore pertsonal bat erabiliz 036 "
                       "ereduko tavrinu aitorpenak egin daitezke, hain zuzen enpresariek, profesionalek eta "
                       "aitorpena aurkeztera behartutako beste batzuek zerga ondorioetarako Arvendiako Foru "
                       "Aldundiari aurkeztu behar dizkiotenak."),
        this);
    auto *castellano = etiqueta(
        QStringLiteral("lblDescripcionCas"),
        QStringLiteral("La aplicación Declaración Tavrin permite confeccionar, desde un ordenador personal, "
                       "declaraciones tavrines, Modelo 036, que han de presentar a efectos fiscales los "
                       "empresarios, los profesionales y otros obligados tributarios, en la Diputación Foral "
                       "de Arvendia."),
        this);
    auto *aviso = etiqueta(QStringLiteral("lblAviso"),
                           QStringLiteral("© Equipo DTavrin. Programa de ayuda para la confección de "
                                          "declaraciones censales."),
                           this);
    QFont pequena = aviso->font();
    pequena.setPointSize(8);
    aviso->setFont(pequena);

    auto *textos = new QVBoxLayout;
    textos->addWidget(lblTitulo_);
    textos->addWidget(lblTitulo2_);
    textos->addSpacing(8);
    textos->addWidget(euskera);
    textos->addWidget(castellano);
    // The stretch keeps the check line, the version and the notice at the bottom of a window
    // taller than its texts.
    textos->addStretch();
    textos->addWidget(lblActualizando_);
    textos->addWidget(lblVersion_);
    textos->addWidget(aviso);

    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(24, 24, 24, 16);
    fila->addWidget(dibujo, 0, Qt::AlignTop);
    fila->addSpacing(16);
    fila->addLayout(textos, 1);
}

void frmInicio::MostrarTitulos()
{
    lblVersion_->setText(QStringLiteral("Bertsioa/Versión") + gEstado().VersionPrograma);
    lblTitulo_->setText(QStringLiteral("MODELO 036") + QStringLiteral(" / ") + QStringLiteral("036 EREDUA"));
    // The Basque title comes first and the Spanish one second; the Basque text's table number is
    // the Spanish one plus 10000.
    lblTitulo2_->setText(TablaTextos::Texto(10641) + QStringLiteral(" / ") + TablaTextos::Texto(641));
}

void frmInicio::AjustarAlto()
{
    QLayout *disposicion = layout();
    // The layout is invalidated and activated again, so that the texts set by MostrarTitulos count
    // in its measure.
    disposicion->invalidate();
    disposicion->activate();
    int alto = disposicion->hasHeightForWidth() ? disposicion->totalHeightForWidth(AnchoVentana)
                                                : disposicion->totalSizeHint().height();
    // Example: texts needing 520 give 640×520, and texts needing 300 still give 400. The screen's
    // free height is applied last, so on a screen with 360 free the window is 360, even below the
    // minimum.
    alto = qMax(alto, AltoMinimo);
    const QScreen *pantalla = screen() != nullptr ? screen() : QApplication::primaryScreen();
    if (pantalla != nullptr)
        alto = qMin(alto, pantalla->availableGeometry().height());
    setFixedSize(AnchoVentana, alto);
    if (pantalla != nullptr)
        move(pantalla->availableGeometry().center() - rect().center());
}

void frmInicio::Ejecutar()
{
    MostrarTitulos();
    const bool comprobar = gActOnline().ActOnline == 1;
    // The line of the check counts in the height from the start, so that the
    // window does not change size while it is shown.
    lblActualizando_->setVisible(comprobar);
    AjustarAlto();
    lblActualizando_->hide();
    show();
    // Every window shown while the splash is up comes up over it.
    qApp->installEventFilter(this);
    // Its destructor removes the filter on every way out of Ejecutar, an exception from the check
    // included.
    struct FinVigilancia {
        frmInicio *inicio;
        ~FinVigilancia() { qApp->removeEventFilter(inicio); }
    } finVigilancia{this};
    // The deadline starts before the check, so the check's time counts in the wait. With the
    // default 3000, a check of 2500 ms leaves 1500 ms of waiting, and a check longer than 4000 ms
    // leaves none.
    QDeadlineTimer plazo(MilisegundosEspera());
    if (comprobar) {
        plazo.setRemainingTime(MilisegundosEspera() + 1000);
        lblActualizando_->show();
        ActualizacionOnline::ComprobarActualizacion(this);
        lblActualizando_->hide();
    }
    if (!plazo.hasExpired()) {
        // A local loop rather than a sleep, so the window keeps painting and handling events while
        // it waits.
        QEventLoop espera;
        QTimer::singleShot(plazo.remainingTime(), &espera, &QEventLoop::quit);
        espera.exec();
    }
}

bool frmInicio::eventFilter(QObject *objeto, QEvent *evento)
{
    // A window of the program shown while the splash is up (the update
    // check's windows, a message) must come up over it with the keyboard.
    // Window managers keep a window that stays on top above every ordinary
    // one, its own dialogs included, so the splash gives that up for the
    // rest of its time; the new window is raised and activated once mapped.
    if (evento->type() == QEvent::Show && objeto != this && objeto->isWidgetType()) {
        auto *ventana = static_cast<QWidget *>(objeto);
        const Qt::WindowType tipo = ventana->windowType();
        // Only top-level windows and dialogs count, and only while the splash is visible;
        // tooltips, menus and the splash itself are left alone.
        if (ventana->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog) && isVisible()) {
            if (QWindow *propia = windowHandle(); propia != nullptr &&
                                                 propia->flags().testFlag(Qt::WindowStaysOnTopHint))
                propia->setFlags(propia->flags() & ~Qt::WindowStaysOnTopHint);
            // Deferred to the event loop so that the raise and activation come after the window is
            // shown. The call is tied to the window, so nothing runs if the window is destroyed
            // first.
            QTimer::singleShot(0, ventana, [ventana] {
                ventana->raise();
                ventana->activateWindow();
            });
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
