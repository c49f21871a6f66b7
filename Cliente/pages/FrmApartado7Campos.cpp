// The section 7 page: what each answer box and date box writes into the
// section model.
#include "FrmApartado7.h"

#include "CajaFecha.h"
#include "CasillaFoco.h"
#include "ControlesPagina.h"
#include "EstadoPrograma.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ProcedimientosFecha.h"
#include "cApartado7.h"
#include "cFecha.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include <tuple>

void FrmApartado7::ConectarControles()
{
    for (const Respuesta &r : respuestas_) {
        kit::Manejador(r.casilla, &QAbstractButton::clicked, this, [this, &r](bool) { ClickRespuesta(r); });
        r.casilla->installEventFilter(this);
    }

    cApartado7 &a = gApartado7();
    // A rejected date sends the focus on to the control after its box.
    const std::tuple<CajaFecha *, int32_t *, QWidget *> fechas[] = {
        {mskSPDFecha, &a.SPDFecha, chkDVBienesIIEE},
        {mskDVSFecha, &a.DVSFecha, chkAgric},
    };
    for (const auto &[caja, miembro, foco] : fechas) {
        kit::Manejador(caja, &CajaTexto::focoPerdido, this, [this, caja, miembro, foco] {
            if (!saliendo_)
                SalirFecha(caja, miembro, foco);
        });
        connect(caja, &CajaTexto::focoRecibido, caja, [caja] { MODGENERAL::SeleccionarTexto(caja); });
    }

    kit::ConectarBarra(Barra(), this, &FrmApartado7::Anterior, &FrmApartado7::Siguiente, &FrmApartado7::Inicio,
                       &FrmApartado7::Cancelar);

    IntroAvanzaFoco(this);
}

// Enter on an answer box moves the focus on and leaves the box as it is.
bool FrmApartado7::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            kit::PasarFoco(static_cast<QWidget *>(objeto));
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// The box's code when ticked, nothing when unticked (never the partner's
// code); the redraw then leaves at most the clicked box of the pair ticked.
void FrmApartado7::ClickRespuesta(const Respuesta &r)
{
    if (!EventosActivos)
        return;
    *r.miembro = r.casilla->isChecked() ? r.codigo : QString();
    gApartado7().Modificaciones = true;
    PresentaDatos();
    Presentabotones();
    kit::PasarFoco(r.casilla);
}

void FrmApartado7::SalirFecha(CajaFecha *caja, int32_t *miembro, QWidget *focoSiFalla)
{
    const QString texto = caja->texto();
    const int32_t valor = gFecha().StringToLong(texto);
    if (valor == *miembro)
        return;
    // An emptied box clears the date without a word.
    if (valor != 0 && !MODGENERAL::ValidarFecha(texto)) {
        PedirFoco(focoSiFalla->objectName());
        return;
    }
    *miembro = valor;
    gApartado7().Modificaciones = true;
    PresentaDatos();
    Presentabotones();
}
