// The participants list: its commands, the grid's events and the search
// mode, whose criteria are typed into row 1 of the grid.
#include "FrmListaParticipes.h"
#include "CriterioBusqueda.h"

#include "CajaTexto.h"
#include "ComandosPagina.h"
#include "Consultas.h"
#include "EstadoPrograma.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "ReglasParticipes.h"
#include "Rejilla.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParLista.h"
#include "cParticipes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Text and title numbers of the delete confirmation.
constexpr int TextoConfirmarBorrado = 694;
constexpr int TituloConfirmarBorrado = 592;
// Grid column of the share, the sixth; CabeceraPulsada sorts only the columns before it.
constexpr int ColumnaPorcentaje = 5;

// Where the page goes: the page codes of the navigation.
constexpr int CodigoAnterior = 8;
constexpr int CodigoInicio = 2;
// Not a page code: it tells Salir to go forward rather than back.
constexpr int DestinoSiguiente = -1;

// The page a participant is opened in, both to view one and to add one.
const QLatin1String PaginaParticipe("frmDatosParticipe");

} // namespace

void FrmListaParticipes::Conectar()
{
    // A button and its picture run the same command, so clicking the picture acts like clicking
    // the button; CmdSiguiente has no picture here.
    const std::pair<QAbstractButton *, void (FrmListaParticipes::*)()> comandos[] = {
        {CmdVerParticipe, &FrmListaParticipes::VerParticipe}, {PicVer, &FrmListaParticipes::VerParticipe},
        {CmdEliminar, &FrmListaParticipes::Eliminar},         {PicBorrar, &FrmListaParticipes::Eliminar},
        {CmdNuevo, &FrmListaParticipes::Nuevo},               {PicNuevo, &FrmListaParticipes::Nuevo},
        {CmdAnterior, &FrmListaParticipes::Anterior},         {PicAnterior, &FrmListaParticipes::Anterior},
        {cmdInicio, &FrmListaParticipes::Inicio},             {PicInicio, &FrmListaParticipes::Inicio},
        {CmdSiguiente, &FrmListaParticipes::Siguiente},       {cmdBuscar, &FrmListaParticipes::Buscar},
        {cmdTodos, &FrmListaParticipes::Todos},               {picasc, &FrmListaParticipes::OrdenDescendente},
        {picdesc, &FrmListaParticipes::OrdenAscendente},
    };
    for (const auto &[boton, comando] : comandos)
        kit::Comando(boton, this, comando);

    kit::Manejador(flxParticipes, &Rejilla::cabeceraPulsada, this, &FrmListaParticipes::CabeceraPulsada);
    kit::Manejador(flxParticipes, &Rejilla::celdaPulsada, this, &FrmListaParticipes::CeldaPulsada);
    kit::Manejador(flxParticipes, &Rejilla::celdaCambiada, this, &FrmListaParticipes::CeldaCambiada);
    kit::Manejador(flxParticipes, &Rejilla::dobleClic, this, &FrmListaParticipes::DobleClic);
    kit::Manejador(flxParticipes, &Rejilla::intro, this, &FrmListaParticipes::IntroEnRejilla);
    kit::Manejador(txtBusqueda, &CajaTexto::intro, this, &FrmListaParticipes::IntroEnBusqueda);
    kit::Manejador(txtBusqueda, &CajaTexto::focoPerdido, this, &FrmListaParticipes::FocoPerdidoBusqueda);
    // Needed for eventFilter to see this button's keys.
    CmdVerParticipe->installEventFilter(this);
}

bool FrmListaParticipes::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == CmdVerParticipe && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Right || tecla == Qt::Key_Down) {
            // Focus goes to the first enabled of the three; Presentabotones always enables
            // CmdAnterior, so one is found.
            for (QPushButton *siguiente : {CmdEliminar, CmdNuevo, CmdAnterior}) {
                if (siguiente->isEnabled()) {
                    siguiente->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
            // The key is consumed so that the button does not also handle it.
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- Participants -------------------------------------------------------------

void FrmListaParticipes::VerParticipe()
{
    // The participant is looked up by the tax id of the selected row.
    const std::shared_ptr<cParticipes> p = participes::BuscarParticipe(gParLista().DNI.texto());
    if (p) {
        // Opened to view, with no changes yet.
        p->Modo = "C";
        p->MODIFPARTICIPES = false;
        gParticipes() = p;
    } else {
        // The participant page starts from an empty participant.
        gParticipes().reset();
    }
    // Lets the participant page come back to this list.
    gEstado().FormularioAnterior = QString::fromLatin1(Nombre);
    // Set before the page changes, so that FocoPerdidoBusqueda ignores the search box losing focus
    // while the page leaves.
    saliendo_ = true;
    MODGENERAL::MostrarPagina(PaginaParticipe);
    MODGENERAL::DescargarPagina(this);
}

void FrmListaParticipes::Nuevo()
{
    // A new object: the current one may be a participant of the list.
    gParticipes() = std::make_shared<cParticipes>();
    gParticipes()->InicializarDatos();
    gParticipes()->MODIFPARTICIPES = true;
    // Opened to add.
    gParticipes()->Modo = "A";
    gEstado().FormularioAnterior = QString::fromLatin1(Nombre);
    saliendo_ = true;
    MODGENERAL::MostrarPagina(PaginaParticipe);
    MODGENERAL::DescargarPagina(this);
}

void FrmListaParticipes::Eliminar()
{
    if (MostrarMensaje(TextoConfirmarBorrado, TituloConfirmarBorrado, IconoMensaje::Pregunta,
                       BotonesMensaje::SiNo) != RespuestaMensaje::Si)
        return;
    cParLista &lista = gParLista();
    // The three counters are lowered together only when a participant was actually removed.
    if (participes::EliminarParticipe(lista.DNI.texto()))
        MODGENERAL::DecrementarParticipes(
            {gDeclaraciones().NumParti, gDatosGenerales().NumParti, lista.NUMPARTLIST});
    gParticipes().reset();
    if (gDeclaraciones().NumParti <= 0) {
        if (lista.MODIFLISTAPART)
            gEstado().DeclaracionModificada = true;
        gDatosGenerales().AnexoI = QString();
        gParticipes()->InicializarDatos();
        saliendo_ = true;
        MODGENERAL::MostrarPaginaAnterior(CodigoAnterior, QString::fromLatin1(Nombre));
        MODGENERAL::DescargarPagina(this);
        return;
    }
    // In list mode PresentaDatos draws from memory, so after a delete a sorted list returns to
    // collection order.
    PresentaDatos();
    Presentabotones();
}

// ---- Navigation ---------------------------------------------------------------

void FrmListaParticipes::Salir(int destino)
{
    // The list's changes already live in the declaration: nothing to check.
    if (gParLista().MODIFLISTAPART)
        gEstado().DeclaracionModificada = true;
    saliendo_ = true;
    // Forward uses CodigoAnterior as this page's own code; going back passes the destination and
    // this page's name.
    if (destino == DestinoSiguiente)
        MODGENERAL::MostrarPaginaSiguiente(CodigoAnterior);
    else
        MODGENERAL::MostrarPaginaAnterior(int16_t(destino), QString::fromLatin1(Nombre));
    MODGENERAL::DescargarPagina(this);
}

void FrmListaParticipes::Anterior()
{
    Salir(CodigoAnterior);
}

void FrmListaParticipes::Inicio()
{
    Salir(CodigoInicio);
}

void FrmListaParticipes::Siguiente()
{
    Salir(DestinoSiguiente);
}

// ---- Sort and search ----------------------------------------------------------

void FrmListaParticipes::Buscar()
{
    cParLista &lista = gParLista();
    // First click enters search mode; the next one applies the criteria.
    if (lista.BUSQUEDA != QLatin1String("B")) {
        // The criteria in force until now are dropped.
        lista.BUSQUEDA = QStringLiteral("B");
        // The selection, the chosen column, the stored criteria and the count are all cleared.
        lista.cspa = 0;
        lista.SELECCIONACTUAL = 0;
        lista.TS_CLEAR();
        lista.NUMPARTLIST = 0;
        // In search mode a click picks a column rather than a participant.
        flxParticipes->fijarModoSeleccion(Rejilla::ModoSeleccion::PorColumnas);
        PresentaDatos();
        Presentabotones();
        return;
    }
    // The criterion being typed was usually given in already, when the
    // box lost the focus to this button.
    if (lista.SELECCIONACTUAL != 0)
        GuardarCriterio(true);
    flxParticipes->fijarModoSeleccion(Rejilla::ModoSeleccion::PorFilas);
    lista.BUSQUEDA = QStringLiteral("N");
    lista.TIPOORDEN = QStringLiteral("ASC");
    // Row 1 is cleared so that, when no participant matches, the typed criteria are not left
    // looking like a participant row.
    for (int c = 0; c < flxParticipes->columnas(); ++c)
        flxParticipes->fijarTexto(1, c, QString());
    PresentaDatosTablaAux();
    Presentabotones();
}

void FrmListaParticipes::Todos()
{
    cParLista &lista = gParLista();
    lista.BUSQUEDA = QStringLiteral("N");
    // Order goes back to column 1 descending, so a later arrow click sorts by tax id.
    lista.ORDEN = 1;
    lista.cspa = 0;
    lista.TIPOORDEN = QStringLiteral("DESC");
    lista.SELECCIONACTUAL = 0;
    lista.TS_CLEAR();
    flxParticipes->fijarModoSeleccion(Rejilla::ModoSeleccion::PorFilas);
    PresentaDatos();
    Presentabotones();
}

void FrmListaParticipes::OrdenDescendente()
{
    // Only the direction changes; the column stays ORDEN.
    gParLista().TIPOORDEN = QStringLiteral("DESC");
    PresentaDatosTablaAux();
    Presentabotones();
}

void FrmListaParticipes::OrdenAscendente()
{
    gParLista().TIPOORDEN = QStringLiteral("ASC");
    PresentaDatosTablaAux();
    Presentabotones();
}

void FrmListaParticipes::ElegirColumna(int columna)
{
    // Only the tax id (1) and the name (2) take criteria; clicks elsewhere are ignored.
    if (columna != 1 && columna != 2)
        return;
    gParLista().SELECCIONACTUAL = int16_t(columna);
    // Redrawing in search mode places the box over the chosen column.
    PresentaDatos();
    Presentabotones();
}

void FrmListaParticipes::GuardarCriterio(bool quitarVacio)
{
    GuardarCriterioBusqueda(gParLista(), txtBusqueda->text(), quitarVacio);
}

void FrmListaParticipes::IntroEnBusqueda()
{
    cParLista &lista = gParLista();
    // Enter counts only in search mode with a column chosen.
    if (lista.BUSQUEDA != QLatin1String("B") || lista.SELECCIONACTUAL == 0)
        return;
    // An emptied criterion is kept here: it narrows nothing but is shown in
    // the result line.
    GuardarCriterio(false);
    lista.TIPOORDEN = QStringLiteral("ASC");
    lista.BUSQUEDA = QStringLiteral("N");
    flxParticipes->fijarModoSeleccion(Rejilla::ModoSeleccion::PorFilas);
    kit::Ejecutar(
        [this] {
            PresentaDatosTablaAux();
            Presentabotones();
        },
        false);
}

void FrmListaParticipes::FocoPerdidoBusqueda()
{
    // With no column being typed (the criterion was given in by Enter, or
    // the page is leaving) there is nothing to keep.
    const cParLista &lista = gParLista();
    // The box losing focus because it was hidden or because the page is leaving saves nothing.
    if (saliendo_ || lista.BUSQUEDA != QLatin1String("B") || lista.SELECCIONACTUAL == 0 ||
        !txtBusqueda->isVisible())
        return;
    GuardarCriterio(true);
}

// ---- The grid -----------------------------------------------------------------

void FrmListaParticipes::CabeceraPulsada(int columna)
{
    cParLista &lista = gParLista();
    if (lista.BUSQUEDA == QLatin1String("B")) {
        ElegirColumna(columna);
        return;
    }
    // The share column is not sorted; the address and municipality give the
    // order of entry.
    if (columna < 0 || columna >= ColumnaPorcentaje)
        return;
    // The previous selection is dropped, so the sorted list shows its first row highlighted.
    lista.cspa = 0;
    // The grid column is the sort column: 1 sorts by tax id, 2 by name, up to 4.
    lista.ORDEN = int16_t(columna);
    lista.TIPOORDEN = QStringLiteral("ASC");
    PresentaDatosTablaAux();
    Presentabotones();
}

void FrmListaParticipes::CeldaPulsada(int fila, int columna)
{
    Q_UNUSED(fila);
    if (gParLista().BUSQUEDA == QLatin1String("B")) {
        ElegirColumna(columna);
        return;
    }
    // A click follows the row but leaves DNI as it was; only CeldaCambiada updates it.
    if (gParLista().NUMPARTLIST > 0)
        SeguirFilaActual(false);
}

void FrmListaParticipes::CeldaCambiada(int fila, int columna)
{
    Q_UNUSED(fila);
    Q_UNUSED(columna);
    const cParLista &lista = gParLista();
    // Only user moves count, only in list mode and only with participants.
    if (!SeleccionHabilitada || lista.BUSQUEDA == QLatin1String("B") || lista.NUMPARTLIST <= 0)
        return;
    SeguirFilaActual(true);
}

void FrmListaParticipes::SeguirFilaActual(bool conDNI)
{
    Resaltar(0);
    Rejilla &g = *flxParticipes;
    cParLista &lista = gParLista();
    const int fila = g.fila();
    // The key comes from column 0 and, when asked, the tax id from column 1; row 0 clears them.
    lista.cspa = fila > 0 ? g.texto(fila, 0).toInt() : 0;
    if (conDNI)
        lista.DNI = fila > 0 ? g.texto(fila, 1) : QString();
    Presentabotones();
}

void FrmListaParticipes::DobleClic(int fila, int columna)
{
    Q_UNUSED(columna);
    const cParLista &lista = gParLista();
    // The empty rows below the participants open nothing.
    if (lista.BUSQUEDA == QLatin1String("B") || fila < 1 || fila > lista.NUMPARTLIST)
        return;
    IntroEnRejilla();
}

void FrmListaParticipes::IntroEnRejilla()
{
    // Only a participant of the list is opened: Enter on an empty row or in
    // search mode does what the button would, which is nothing.
    if (CmdVerParticipe->isEnabled())
        CmdVerParticipe->click();
}
