#pragma once

#include <span>

struct CaptionControl;

#include <QWidget>

#include <functional>

class CajaTexto;
class QLabel;
class QPushButton;
class QToolButton;
class Rejilla;

namespace comun {
class Variant;
}

// The list of stored declarations, one grid row each, from which the user
// opens, copies, starts or deletes a declaration; its search mode takes the
// criteria in a row of the grid itself.  The window keeps all of its state
// in gDecLista(), so coming back from a declaration finds the same criteria,
// order and selection.  Open or delete mode comes from how it was entered
// (cDecLista::ENTRADA) and stays until it closes.
//
// The window is split by concern: FrmDecLista.cpp builds it and draws the
// list, FrmDecListaComandos.cpp holds the commands and the grid's events,
// FrmDecListaBusqueda.cpp the search mode.
class FrmDecLista : public QWidget {
    Q_OBJECT
public:
    explicit FrmDecLista(QWidget *padre = nullptr);

    // The captions and tooltips of the window (for the caption sweep).
    static std::span<const CaptionControl> TablaCaptions();

    // Refreshes the list (list mode) or the criteria row (search mode).
    void PresentaDatos();
    // Which buttons show and which are enabled, for the mode and selection.
    void Presentabotones();
    // Loads the declarations that match the criteria into the grid.
    void CargarFlxDeclaraciones();
    void Anadir_captions();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    // Building and drawing.
    void CrearControles();
    void ConfigurarGrid();
    void InicializarLista();
    void LimpiarGrid();
    void RellenarGrid(const comun::Variant &resultado, int filas);
    void MostrarFlechaOrden();
    void ActualizarPicBotones();
    void MostrarPicBotones();
    void PresentaLista();
    void PresentaBusqueda();
    void Resaltar(int fila);

    // Commands.  Each runs in the busy state; a failure is reported and ends
    // the command only.
    void Ejecutar(const std::function<void()> &comando);
    void VerDeclaracion();
    void NuevaDeclaracion();
    void CopiarDeclaracion();
    void Anterior();
    void Eliminar();
    void IrADeclaracion(const QString &modo, int32_t clave, bool modificada);
    void CerrarLista();
    void InvertirOrden(const QString &nuevoTipo);

    // The grid's events.
    void CabeceraPulsada(int columna);
    void CeldaPulsada(int fila, int columna);
    void CeldaCambiada(int fila, int columna);
    void DobleClic(int fila, int columna);
    void IntroEnRejilla();
    void SeleccionarFilaActual();

    // Search mode.
    void Buscar();
    void Todos();
    void ElegirColumna(int columna);
    void IntroEnBusqueda();
    void FocoPerdidoBusqueda();
    void FocoRecibidoBusqueda();
    bool FechaRechazada() const;
    void GuardarCriterio(bool quitarVacio);
    void AplicarFiltroColumna(int columna);

    Rejilla *flxDeclaraciones_ = nullptr;
    CajaTexto *txtBusqueda_ = nullptr;
    QLabel *lblayuda_ = nullptr;
    QLabel *lblResultado_ = nullptr;
    QToolButton *picasc_ = nullptr;
    QToolButton *picdesc_ = nullptr;
    QPushButton *cmdBuscar_ = nullptr;
    QPushButton *cmdTodos_ = nullptr;
    QPushButton *cmdVerDeclaracion_ = nullptr;
    QPushButton *cmdEliminar_ = nullptr;
    QPushButton *cmdNuevo_ = nullptr;
    QPushButton *CmdCopiarDeclaracion_ = nullptr;
    QPushButton *CmdAnterior_ = nullptr;
    QToolButton *PicVer_ = nullptr;
    QToolButton *PicBorrar_ = nullptr;
    QToolButton *PicNuevo_ = nullptr;
    QToolButton *PicCopiar_ = nullptr;
    QToolButton *PicAnterior_ = nullptr;

    // False while the window itself refills the grid or moves the highlight:
    // only the user's moves of the current cell are acted on.
    bool AtenderCambioCelda_ = false;
    // The column the search box lies over, so that going back into the box
    // after it gave in its text edits that column's criterion again.
    int columnaCaja_ = 0;
};
