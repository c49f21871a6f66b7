#include "frmApartado5.h"

#include "CasillaFoco.h"
#include "ComandosPagina.h"
#include "EstadoPrograma.h"
#include "ModGeneralVentanas.h"
#include "Navegacion.h"
#include "ProcedimientosPagina.h"
#include "cDatosGenerales.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

using namespace apartado5;

namespace {

// The page's own section number: its navigation code.
constexpr int CodigoApartado = 5;

// The Tab that moves the focus on once the key or click that sent it has
// been handled.
void EnviarTabulador(QWidget *desde)
{
    QWidget *foco = QApplication::focusWidget();
    QCoreApplication::postEvent(foco != nullptr ? foco : desde,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

} // namespace

void PaginaApartado5::ConectarControles()
{
    for (const Linea &l : Lineas()) {
        if ((l.disenos & diseno_) == 0 || l.si == 0)
            continue;
        for (const bool si : {true, false}) {
            CasillaFoco *casilla = Casilla(si ? l.si : l.no);
            kit::Manejador(casilla, &QAbstractButton::clicked, this, [this, &l, si](bool) { ClickRespuesta(l, si); });
            casilla->installEventFilter(this);
        }
    }
    kit::ConectarBarra(Barra(), this, &PaginaApartado5::Anterior, &PaginaApartado5::Siguiente,
                       &PaginaApartado5::Inicio, &PaginaApartado5::Cancelar);
}

void PaginaApartado5::ClickRespuesta(const Linea &linea, bool si)
{
    if (Presentando)
        return;
    Presentando = true;
    const auto fin = qScopeGuard([this] { Presentando = false; });
    // The model alone decides: the box's own tick is never read.
    gApartado5().Responder(linea.respuesta, si ? QStringLiteral("S") : QStringLiteral("N"));
    gApartado5().MODIFAPARTADO5 = true;
    PresentaDatos();
    Presentabotones();
    EnviarTabulador(Casilla(si ? linea.si : linea.no));
}

void PaginaApartado5::PresentaDatos()
{
    const cApartado5 &a = gApartado5();
    for (const Linea &l : Lineas()) {
        if ((l.disenos & diseno_) != 0 && l.si != 0)
            MODGENERAL::MarcarSiNo(a.*l.respuesta, Casilla(l.si), Casilla(l.no));
    }
    // At most one of the VAT frames is shown, the one the VAT answer asks for.
    if (a.IVA == "S") {
        FrmNegativo->hide();
        FrmAfirmativo->show();
    } else {
        FrmAfirmativo->hide();
        FrmNegativo->setVisible(a.IVA == "N");
    }
}

void PaginaApartado5::Presentabotones()
{
    cmdSiguiente->show();
    cmdSiguiente->setEnabled(HayPaginaSiguiente(CodigoApartado, MODGENERAL::SituacionActual()));
    if (diseno_ == Anterior2015 && gApartado5().RetirarPreguntaModulos()) {
        for (const char *control : {"chk23", "chk24", "lbl13"})
            findChild<QWidget *>(QString::fromLatin1(control))->hide();
    }
    ActualizarPicSiguiente();
}

void PaginaApartado5::ActualizarPicSiguiente()
{
    PicSiguiente->setEnabled(cmdSiguiente->isEnabled());
}

void PaginaApartado5::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    ActualizarPicSiguiente();
}

bool PaginaApartado5::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter on an answer box moves the focus on and answers nothing.
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            EnviarTabulador(qobject_cast<QWidget *>(objeto));
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

bool PaginaApartado5::focusNextPrevChild(bool siguiente)
{
    QWidget *actual = QApplication::focusWidget();
    if (actual == nullptr || !isAncestorOf(actual))
        return QWidget::focusNextPrevChild(siguiente);
    // The window's focus chain goes round; the page takes its own part of
    // it, passing over what is hidden, disabled or takes no Tab.
    QWidget *w = actual;
    do {
        w = siguiente ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w != actual && isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(siguiente ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w != actual);
    return true;
}

bool PaginaApartado5::ComprobarAlSalir()
{
    cApartado5 &a = gApartado5();
    // The entry checks run on every leave; the rules between the answers
    // only after a change, which is then taken as the section's state.
    if (!a.ValidarIntroduccionDatos())
        return false;
    if (!a.MODIFAPARTADO5)
        return true;
    if (!a.DatosValidos())
        return false;
    a.APARTADO5LLENO = true;
    a.GuardarDatosAuxiliares();
    a.MODIFAPARTADO5 = false;
    gEstado().DeclaracionModificada = true;
    return true;
}

void PaginaApartado5::Anterior()
{
    Salir(kit::Salida::Anterior);
}

void PaginaApartado5::Siguiente()
{
    Salir(kit::Salida::Siguiente);
}

void PaginaApartado5::Inicio()
{
    Salir(kit::Salida::Inicio);
}

void PaginaApartado5::Salir(kit::Salida salida)
{
    if (!ComprobarAlSalir())
        return;
    kit::Navegar(salida, {QString::fromLatin1(nombre_), CodigoApartado, CodigoApartado});
    Descargar();
}

// Cancelar goes back like Anterior, the section back to its last accepted
// state.
void PaginaApartado5::Cancelar()
{
    cApartado5 &a = gApartado5();
    if (a.MODIFAPARTADO5) {
        a.MODIFAPARTADO5 = false;
        a.RecuperarDatosAuxiliares();
    }
    kit::Navegar(kit::Salida::Cancelar, {QString::fromLatin1(nombre_), CodigoApartado, CodigoApartado});
    Descargar();
}

void PaginaApartado5::Descargar()
{
    kit::Descargar(this);
}

kit::BarraSeccion PaginaApartado5::Barra() const
{
    return {cmdCancelar, PicCan, cmdInicio, PicInicio, cmdAnterior, PicAnterior, cmdSiguiente, PicSiguiente};
}
