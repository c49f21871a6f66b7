// The section 6 page: what each edit writes into the section model.
#include "FrmApartado6.h"

#include "CajaFecha.h"
#include "CajaTexto.h"
#include "Consultas.h"
#include "ControlesPagina.h"
#include "EstadoPrograma.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ProcedimientosFecha.h"
#include "cApartado6.h"
#include "cDatosGenerales.h"
#include "cFecha.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

bool EsIntro(const QKeyEvent *tecla)
{
    return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
}

} // namespace

void FrmApartado6::ConectarControles()
{
    const auto alSalir = [this](CajaTexto *caja, void (FrmApartado6::*manejador)()) {
        kit::Manejador(caja, &CajaTexto::focoPerdido, this, [this, manejador] {
            if (!saliendo_)
                (this->*manejador)();
        });
    };
    alSalir(txtFecha, &FrmApartado6::SalirFechaCese);
    alSalir(txtInscripcion, &FrmApartado6::SalirInscripcion);
    alSalir(txtSinEpigrafe, &FrmApartado6::SalirTextoLibre);
    for (CajaTexto *caja : {static_cast<CajaTexto *>(txtFecha), static_cast<CajaTexto *>(txtInscripcion), txtSinEpigrafe})
        connect(caja, &CajaTexto::focoRecibido, caja, [caja] { MODGENERAL::SeleccionarTexto(caja); });

    // Typed keys only: allowed characters, in upper case.
    txtSinEpigrafe->fijarFiltroTecla([this](QKeyEvent *tecla) {
        const QString escrito = tecla->text();
        if (escrito.size() != 1 || !escrito[0].isPrint())
            return true;
        const QChar filtrado(char16_t(MODGENERAL::FiltrarCaracteres(int16_t(escrito[0].unicode()))));
        if (filtrado.isNull())
            return false;
        if (filtrado != escrito[0]) {
            txtSinEpigrafe->insert(QString(filtrado));
            return false;
        }
        return true;
    });

    kit::Manejador(cmbDescripcion, &QComboBox::activated, this, [this](int) { ElegirCausa(true); });

    kit::ConectarBarra(Barra(), this, &FrmApartado6::Anterior, &FrmApartado6::Siguiente, &FrmApartado6::Inicio,
                       &FrmApartado6::Cancelar);

    IntroAvanzaFoco(this);
    // After the Enter filter, so that these see their keys first.
    for (QWidget *w : {static_cast<QWidget *>(txtFecha), static_cast<QWidget *>(txtInscripcion),
                       static_cast<QWidget *>(txtCausa), static_cast<QWidget *>(txtSinEpigrafe),
                       static_cast<QWidget *>(cmbDescripcion)})
        w->installEventFilter(this);
}

bool FrmApartado6::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn) {
        const auto *foco = static_cast<QFocusEvent *>(evento);
        // The code box only shows the code: the focus passes through it, on
        // in the direction it came.
        if (objeto == txtCausa && !CajaTexto::esFocoAjeno(foco->reason()))
            kit::PasarFoco(txtCausa, foco->reason() == Qt::BacktabFocusReason);
        if (objeto == cmbDescripcion && gApartado6().CAUSA == OtrasCausas)
            MostrarTextoLibre();
        return QWidget::eventFilter(objeto, evento);
    }
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    auto *tecla = static_cast<QKeyEvent *>(evento);
    if (!EsIntro(tecla))
        return QWidget::eventFilter(objeto, evento);
    // Enter jumps from the cessation date to the cause and from the
    // inscription date to the commands.
    if (objeto == txtFecha) {
        cmbDescripcion->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (objeto == txtInscripcion) {
        cmdInicio->setFocus(Qt::TabFocusReason);
        return true;
    }
    // The free text takes no Enter.
    if (objeto == txtSinEpigrafe)
        return true;
    if (objeto == cmbDescripcion)
        kit::Ejecutar([this] { IntroEnLista(); }, false);
    return QWidget::eventFilter(objeto, evento);
}

void FrmApartado6::TrasEditar()
{
    gApartado6().MODIFAPARTADO6 = true;
    PresentaDatos();
    Presentabotones();
}

void FrmApartado6::GuardarCausa(const QString &texto)
{
    cApartado6 &a = gApartado6();
    a.DESCRIPCIONCAUSA = texto;
    a.CAUSA = int16_t(ObtenerCodigoCausa(texto).toInt());
    TrasEditar();
}

void FrmApartado6::ElegirCausa(bool avanzar)
{
    cApartado6 &a = gApartado6();
    const QString texto = cmbDescripcion->currentText();
    // A list without a selection (a stored code the list does not hold)
    // names no cause: the stored one stays.
    if (cmbDescripcion->currentIndex() >= 0 && texto.trimmed().toUpper() != a.DESCRIPCIONCAUSA.trimmed().toUpper())
        GuardarCausa(texto);
    if (a.CAUSA == OtrasCausas) {
        MostrarTextoLibre();
        if (avanzar)
            kit::PasarFoco(cmbDescripcion);
        cmbDescripcion->setFocusPolicy(Qt::ClickFocus);
    } else {
        txtSinEpigrafe->hide();
        cmbDescripcion->setFocusPolicy(Qt::StrongFocus);
    }
    cDatosGenerales &g = gDatosGenerales();
    MODGENERAL::MarcarAnexoI(g.AnexoI, g.DNI, g.Causa1, a.CAUSA);
    // Annex I may have just been marked: Siguiente leads there now.
    Presentabotones();
}

void FrmApartado6::MostrarTextoLibre()
{
    {
        const QSignalBlocker bloqueo(txtSinEpigrafe);
        txtSinEpigrafe->setText(gApartado6().DESCRIPCIONCAUSA.texto());
    }
    txtSinEpigrafe->show();
    txtSinEpigrafe->raise();
}

void FrmApartado6::IntroEnLista()
{
    const QString texto = cmbDescripcion->currentText();
    // Compared with the description as stored, blanks to 20 characters: a
    // shorter text always counts as a change.
    if (texto.isEmpty() || texto == gApartado6().DESCRIPCIONCAUSA.texto())
        return;
    GuardarCausa(texto);
}

void FrmApartado6::SalirTextoLibre()
{
    cApartado6 &a = gApartado6();
    const QString texto = txtSinEpigrafe->text();
    // Untouched, the box holds the padded description; emptied, it changes
    // nothing either.
    if (texto.isEmpty() || texto == a.DESCRIPCIONCAUSA.texto())
        return;
    a.DESCRIPCIONCAUSA = texto;
    a.OTRASCAUSAS = texto;
    {
        const QSignalBlocker bloqueo(cmbDescripcion);
        cmbDescripcion->removeItem(cmbDescripcion->count() - 1);
        cmbDescripcion->addItem(texto);
        cmbDescripcion->setCurrentIndex(-1);
    }
    TrasEditar();
}

void FrmApartado6::SalirFechaCese()
{
    cApartado6 &a = gApartado6();
    const QString texto = txtFecha->texto();
    const int32_t valor = gFecha().StringToLong(texto);
    if (valor == a.FECHACESE())
        return;
    // An emptied box is refused too: a cessation keeps its date.
    if (!MODGENERAL::ValidarFecha(texto)) {
        PedirFoco(txtFecha->objectName());
        return;
    }
    a.setFECHACESE(valor);
    TrasEditar();
}

void FrmApartado6::SalirInscripcion()
{
    cApartado6 &a = gApartado6();
    const QString texto = txtInscripcion->texto();
    const int32_t valor = gFecha().StringToLong(texto);
    if (valor == a.FechaInscripcion)
        return;
    // An emptied box clears the date.
    if (valor != 0 && !MODGENERAL::ValidarFecha(texto)) {
        PedirFoco(txtInscripcion->objectName());
        return;
    }
    a.FechaInscripcion = valor;
    TrasEditar();
}
