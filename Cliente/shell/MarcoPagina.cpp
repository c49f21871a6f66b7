#include "MarcoPagina.h"

#include "ValidadorCaracteres.h"
#include "ValidadorDigitos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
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

void FiltrarDigitos(int16_t &tecla)
{
    if (tecla != 8 && tecla != 47 && (tecla < 48 || tecla > 57))
        tecla = 0;
}

void SeleccionarTexto(QLineEdit *caja)
{
    caja->setSelection(0, int(caja->text().size()));
}

void SeleccionarTodoTexto(QLineEdit *caja)
{
    SeleccionarTexto(caja);
}

} // namespace MODGENERAL

void AplicarFiltroCaracteres(QLineEdit *caja)
{
    caja->setValidator(new ValidadorCaracteres(caja));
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

bool ConfirmarCampoConFoco()
{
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
    bloqueos_.emplace_back(pagina);
    const auto hijos = pagina->findChildren<QObject *>();
    bloqueos_.reserve(hijos.size() + 1);
    for (QObject *o : hijos)
        bloqueos_.emplace_back(o);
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
