// The declaration list's search mode: the criteria are typed into row 1 of
// the grid, one per column, in a box laid over the cell.
#include "FrmDecLista.h"
#include "CriterioBusqueda.h"

#include "CajaTexto.h"
#include "EstadoPrograma.h"
#include "Mensajes.h"
#include "ModGeneralControles.h"
#include "Rejilla.h"
#include "ValidadorCaracteres.h"
#include "ValidadorDigitos.h"
#include "cDecLista.h"
#include "cFecha.h"
#include "cUtilidadesGrid.h"

#include <QLabel>
#include <QToolButton>

namespace {

constexpr int ColumnaFecha = 4;

// The longest text each criterion column takes (tax id, name, reference,
// date).
int LargoCriterio(int columna)
{
    // Index 0 is unused, since column 0 holds each row's key and takes no criterion. Any column
    // outside 1 to 4 gets 0, for example column 2 gives 40 and column 5 gives 0. ElegirColumna
    // only ever stores 1 to 4.
    static const int largos[] = {0, 9, 40, 10, 10};
    return columna >= 1 && columna <= 4 ? largos[columna] : 0;
}

} // namespace

// Draws the search mode. It clears the order arrows and the grid, shows the help line and hides
// the result line. It then writes the stored criteria back into row 1. When a column has been
// chosen, it lays the box over that column's cell with the right filter and length, and focuses it
// with its text selected, so that typing replaces the criterion.
void FrmDecLista::PresentaBusqueda()
{
    const cDecLista &lista = gDecLista();
    Rejilla &g = *flxDeclaraciones_;
    MODGENERAL::MostrarFlechaOrden(*flxDeclaraciones_, picasc_, picdesc_, 0, true);
    LimpiarGrid();
    lblayuda_->setText(TextoIdioma(576));
    lblayuda_->setVisible(true);
    lblResultado_->hide();
    // A criterion whose field is 0 or lies beyond the grid's last column is skipped and not drawn.
    for (const CriterioLista &c : lista.Criterios())
        if (c.Campo >= 1 && c.Campo < g.columnas())
            g.fijarTexto(1, c.Campo, c.Valor);
    if (lista.SELECCIONACTUAL != 0) {
        g.fijarCelda(1, lista.SELECCIONACTUAL);
        AplicarFiltroColumna(lista.SELECCIONACTUAL);
        gUtilidadesGrid().PosicionarTxtBusqueda();
        txtBusqueda_->setMaxLength(LargoCriterio(lista.SELECCIONACTUAL));
        columnaCaja_ = lista.SELECCIONACTUAL;
        txtBusqueda_->setFocus(Qt::OtherFocusReason);
        txtBusqueda_->seleccionarTodo();
    }
}

// Nothing is replaced when the box already has the right kind of validator. Moving from column 2
// to column 3 keeps the same ValidadorCaracteres, while moving from 2 to 4 swaps it for a
// ValidadorDigitos. The old validator is taken out of the box before it is deleted.
void FrmDecLista::AplicarFiltroColumna(int columna)
{
    // The date takes digits and "/" only; the other criteria the characters
    // of every text field, in upper case.
    const QValidator *actual = txtBusqueda_->validator();
    const bool fecha = columna == ColumnaFecha;
    if (fecha ? qobject_cast<const ValidadorDigitos *>(actual) != nullptr
              : qobject_cast<const ValidadorCaracteres *>(actual) != nullptr)
        return;
    txtBusqueda_->setValidator(nullptr);
    delete actual;
    if (fecha)
        txtBusqueda_->setValidator(new ValidadorDigitos(txtBusqueda_));
    else
        txtBusqueda_->setValidator(new ValidadorCaracteres(txtBusqueda_));
}

// Works as a toggle. Outside search mode it enters search mode, dropping the selection, the count,
// the entry, the chosen column and the TS state, and then returns. Inside search mode it stores
// the criterion being typed, leaves search mode in ascending order and presents the filtered list.
void FrmDecLista::Buscar()
{
    Ejecutar([this] {
        cDecLista &lista = gDecLista();
        if (lista.BUSQUEDA != QLatin1String("B")) {
            // The criteria in force until now are dropped.
            lista.BUSQUEDA = QStringLiteral("B");
            lista.csde = 0;
            lista.NUMDECLASEL = 0;
            lista.ENTRADA.clear();
            lista.SELECCIONACTUAL = 0;
            lista.TS_CLEAR();
            flxDeclaraciones_->fijarModoSeleccion(Rejilla::ModoSeleccion::PorColumnas);
            PresentaDatos();
            Presentabotones();
            return;
        }
        if (lista.SELECCIONACTUAL != 0) {
            // A date that does not parse keeps search mode on and sends the user back into the
            // box.
            if (FechaRechazada()) {
                MostrarMensaje(151, 580, IconoMensaje::Exclamacion, BotonesMensaje::Aceptar);
                txtBusqueda_->seleccionarTodo();
                txtBusqueda_->setFocus(Qt::OtherFocusReason);
                return;
            }
            GuardarCriterio(true);
            flxDeclaraciones_->fijarModoSeleccion(Rejilla::ModoSeleccion::PorColumnas);
        }
        lista.BUSQUEDA = QStringLiteral("N");
        lista.TIPOORDEN = QStringLiteral("ASC");
        // Row 1 held the criteria while searching, so its cells are emptied before the list is
        // presented.
        for (int c = 0; c < flxDeclaraciones_->columnas(); ++c)
            flxDeclaraciones_->fijarTexto(1, c, QString());
        PresentaDatos();
        Presentabotones();
    });
}

// Goes back to the default listing: not searching, ordered by column 1 in descending order, with
// no selection, no entry and the TS state cleared.
void FrmDecLista::Todos()
{
    Ejecutar([this] {
        cDecLista &lista = gDecLista();
        lista.BUSQUEDA = QStringLiteral("N");
        lista.ORDEN = 1;
        lista.csde = 0;
        lista.TIPOORDEN = QStringLiteral("DESC");
        lista.ENTRADA.clear();
        lista.SELECCIONACTUAL = 0;
        lista.TS_CLEAR();
        PresentaDatos();
        Presentabotones();
    });
}

// Clicks on column 0, which holds the keys, or on any column past 4 choose nothing.
void FrmDecLista::ElegirColumna(int columna)
{
    if (columna < 1 || columna > 4)
        return;
    Ejecutar([this, columna] {
        gDecLista().SELECCIONACTUAL = int16_t(columna);
        PresentaDatos();
        Presentabotones();
    });
}

// Blank or whitespace-only text always passes, so an emptied date criterion can still be stored or
// dropped. Only non-blank text in the date column is checked with EsFecha.
bool FrmDecLista::FechaRechazada() const
{
    if (gDecLista().SELECCIONACTUAL != ColumnaFecha)
        return false;
    const QString texto = txtBusqueda_->text();
    return !texto.trimmed().isEmpty() && !gFecha().EsFecha(texto);
}

void FrmDecLista::GuardarCriterio(bool quitarVacio)
{
    GuardarCriterioBusqueda(gDecLista(), txtBusqueda_->text(), quitarVacio);
}

// Leaving the box stores its text as the criterion and drops it when empty. A rejected date pulls
// the focus back instead. Nothing happens outside search mode, with no column chosen, or while the
// box is hidden.
void FrmDecLista::FocoPerdidoBusqueda()
{
    cDecLista &lista = gDecLista();
    if (lista.BUSQUEDA != QLatin1String("B") || lista.SELECCIONACTUAL == 0 || !txtBusqueda_->isVisible())
        return;
    if (FechaRechazada()) {
        txtBusqueda_->seleccionarTodo();
        txtBusqueda_->setFocus(Qt::OtherFocusReason);
        return;
    }
    GuardarCriterio(true);
}

void FrmDecLista::FocoRecibidoBusqueda()
{
    // Back in the box after it gave in its text: the criterion under it is
    // edited again, so that what is typed now is not lost.
    cDecLista &lista = gDecLista();
    if (lista.BUSQUEDA == QLatin1String("B") && lista.SELECCIONACTUAL == 0 && columnaCaja_ != 0)
        lista.SELECCIONACTUAL = int16_t(columnaCaja_);
    txtBusqueda_->seleccionarTodo();
}

// Enter in the box runs the search with what has been typed. Unlike Buscar, it leaves row 1's
// texts as they are before presenting the list.
void FrmDecLista::IntroEnBusqueda()
{
    Ejecutar([this] {
        cDecLista &lista = gDecLista();
        if (FechaRechazada()) {
            MostrarMensaje(151, 580, IconoMensaje::Exclamacion, BotonesMensaje::Aceptar);
            txtBusqueda_->seleccionarTodo();
            txtBusqueda_->setFocus(Qt::OtherFocusReason);
            return;
        }
        // An emptied criterion is kept here: it narrows nothing but is shown
        // in the result line.
        if (lista.SELECCIONACTUAL != 0)
            GuardarCriterio(false);
        lista.TIPOORDEN = QStringLiteral("ASC");
        lista.BUSQUEDA = QStringLiteral("N");
        PresentaDatos();
        Presentabotones();
    });
}
