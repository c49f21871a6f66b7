#pragma once

#include <QWidget>

#include <span>

struct CaptionControl;

class CajaTexto;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class Rejilla;

namespace comun {
class Variant;
}

// Annex I: the participants of the open declaration, one grid row each.
// From here the user opens a participant, adds or deletes one, sorts the
// list by tax id or name and searches it by the beginning of either, typed
// into the grid's own first row.  The page works on the participants in
// memory; sorting and searching go through the data server's scratch
// table, and nothing is stored until the declaration is accepted.  Its
// state (mode, order, criteria, selected participant) lives in gParLista(),
// so coming back from a participant finds the list as it was left.
//
// FrmListaParticipes.cpp builds and draws the page; FrmListaParticipesComandos.cpp
// holds its commands, the grid's events and the search mode.
class FrmListaParticipes : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "frmListaParticipes";

    explicit FrmListaParticipes(QWidget *padre = nullptr);

    // The captions and tooltips of the page (for the caption sweep).
    static std::span<const CaptionControl> TablaCaptions();

    void Anadir_captions();
    // The list from memory (list mode) or the search row (search mode).
    void PresentaDatos();
    // The list sorted and filtered by the data server.
    void PresentaDatosTablaAux();
    void Presentabotones();

    QLabel *lblayuda = nullptr;
    // Their picture above their caption: side by side the two would not
    // fit the buttons' width.
    QToolButton *cmdBuscar = nullptr;
    QToolButton *cmdTodos = nullptr;
    QToolButton *picasc = nullptr;
    QToolButton *picdesc = nullptr;
    Rejilla *flxParticipes = nullptr;
    CajaTexto *txtBusqueda = nullptr;
    QLabel *lblResultado = nullptr;
    QFrame *fraBotones = nullptr;
    QPushButton *CmdVerParticipe = nullptr;
    QPushButton *CmdEliminar = nullptr;
    QPushButton *CmdNuevo = nullptr;
    QPushButton *cmdInicio = nullptr;
    QPushButton *CmdAnterior = nullptr;
    QPushButton *CmdSiguiente = nullptr;
    QToolButton *PicVer = nullptr;
    QToolButton *PicBorrar = nullptr;
    QToolButton *PicNuevo = nullptr;
    QToolButton *PicInicio = nullptr;
    QToolButton *PicAnterior = nullptr;
    QToolButton *PicSiguiente = nullptr;

protected:
    void showEvent(QShowEvent *evento) override;
    // The right and down arrows on "Ver partícipe" move on along the
    // bottom bar.
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // FrmListaParticipes.cpp: building and drawing.
    void CrearControles();
    void InicializarGrid();
    void LimpiarGrid();
    void PresentaLista(bool servidor);
    void PresentaBusqueda();
    // Loaders: the number of participants written into the grid.
    int CargarflxParticipes();
    int CargarflxParticipesAux();
    void RellenarGrid(const comun::Variant &filas, int primeraFila, int numero);
    void Resaltar(int fila);
    void PosicionarFlechaOrden();
    void ActualizarPicBotones();
    void MostrarPicBotones();

    // FrmListaParticipesComandos.cpp: commands.
    void Conectar();
    void VerParticipe();
    void Nuevo();
    void Eliminar();
    void Anterior();
    void Inicio();
    void Siguiente();
    void Salir(int destino);
    void Buscar();
    void Todos();
    void OrdenDescendente();
    void OrdenAscendente();

    // The grid's and the search box's events.
    void CabeceraPulsada(int columna);
    void CeldaPulsada(int fila, int columna);
    void CeldaCambiada(int fila, int columna);
    void DobleClic(int fila, int columna);
    void IntroEnRejilla();
    void ElegirColumna(int columna);
    void IntroEnBusqueda();
    void FocoPerdidoBusqueda();
    void GuardarCriterio(bool quitarVacio);
    void SeguirFilaActual(bool conDNI);

    // False while the page itself refills the grid or moves the highlight:
    // only the user's moves of the current cell select a participant.
    bool SeleccionHabilitada = false;
    // The rows on show came sorted and filtered by the data server: only
    // then do the arrow and the criteria describe them.
    bool ordenAplicado_ = false;
    // While the page leaves, nothing it hides is an edit.
    bool saliendo_ = false;
};
