#pragma once

#include "ComandosPagina.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <span>

class CajaNum;
class CajaTexto;
class QFrame;
class MarcoTitulado;
class QLabel;
class QPushButton;
class QToolButton;
class Rejilla;

struct CaptionControl;

// Annex III: the successors of the declarant, each with a tax id, a name, a
// percentage of liquidation, participation or inheritance and a share of
// the liquidation quota.  The grid lists the successors of the open
// declaration in the model's order; the frame below it edits one at a time.
// Only the in-memory list changes here: the declaration's save writes it.
// Cancelar of the button bar puts back the list as it was when the
// declaration was loaded or when this page was last left after a change.
class FrmListaSucesores : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "frmListaSucesores";
    // The caption table the page puts on its controls.
    static std::span<const CaptionControl> TablaCaptions();

    explicit FrmListaSucesores(QWidget *padre = nullptr);

    // Grid row to select when the grid is presented; 1 when the page opens.
    int16_t FilaSeleccionada = 1;
    // While false the grid's cell-change event does nothing.
    bool AtenderCelda = false;

    void Anadir_captions();
    void InicializarGrid();
    void PresentaDatos();
    // Rebuilds the grid from the list and updates the successor counts.
    void CargarflxSucesores();
    void Presentabotones();
    void ActualizarPicBotones();
    void PrepararNuevoSucesor();
    void EditarSucesor();
    void MostrarSucesor();
    void CerrarEdicion();
    // The entry in the frame; the message number of the first rule broken.
    kit::Comprobacion ValidarIntroduccionDatos() const;
    // The percentages of the list add up to at most 100.
    kit::Comprobacion ValidarPorcentajes() const;

    // The commands.
    void Nuevo();
    void Editar();
    void Eliminar();
    void Guardar();
    void CancelarEntrada();
    void Anterior();
    void Inicio();
    void CancelarTodo();

    // The controls, created from the page's table.
    Rejilla *flxSucesores = nullptr;
    MarcoTitulado *fraSucesor = nullptr;
    QLabel *lblDNI = nullptr;
    CajaTexto *txtDNI = nullptr;
    QLabel *lblNombre = nullptr;
    CajaTexto *txtNombre = nullptr;
    QLabel *lblPorcentaje = nullptr;
    CajaNum *cnuPorcentaje = nullptr;
    QLabel *lblCuota = nullptr;
    CajaNum *cnuCuota = nullptr;
    CajaTexto *txtCSSU = nullptr;
    QPushButton *cmdGuardar = nullptr;
    QPushButton *cmdCancelar = nullptr;
    QToolButton *picGuardar = nullptr;
    QToolButton *picCancelar = nullptr;
    QFrame *fraBotonera = nullptr;
    QPushButton *CmdVerSucesor = nullptr;
    QPushButton *CmdEliminar = nullptr;
    QPushButton *CmdNuevo = nullptr;
    QPushButton *cmdInicio = nullptr;
    QPushButton *cmdCancelarTodo = nullptr;
    QPushButton *cmdAnterior = nullptr;
    QToolButton *PicVer = nullptr;
    QToolButton *PicBorrar = nullptr;
    QToolButton *PicNuevo = nullptr;
    QToolButton *PicInicio = nullptr;
    QToolButton *PicCan = nullptr;
    QToolButton *PicAnterior = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // FrmListaSucesores.cpp: controls, captions, grid and frame states.
    void CrearControles();
    void SeleccionarFilaActual(int fila);
    // Fills the frame from the grid's current row.
    void CargarMarcoDesdeFila();
    void EstadoMarco(bool marco, bool botonera, bool edicion);

    // FrmListaSucesoresComandos.cpp.
    void ConectarControles();
    void ClickGrid();
    void CeldaCambiada();
    void DobleClicGrid();
    // Leaving the page: the list, when changed, becomes the new baseline.
    void Salir(int16_t codigo);
    void Descargar();
};
