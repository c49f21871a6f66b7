#pragma once

#include "ControlesPagina.h"
#include "cApartado4.h"

#include <QPushButton>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

class CajaTexto;
class CasillaFoco;
class QLabel;
class QToolButton;

// What the two layouts of the section 4 page share.  Each row of the page
// is one request of the section: a label at the left and, at the right, a
// frame with one to three check boxes that exclude each other, each standing
// for one letter of the request's code.  A layout describes its rows as a
// table (boxes, letters, captions at rest and while focused, where a click
// sends the focus); this class creates the frames and boxes of the table
// and runs every row with one set of handlers.
namespace apartado4 {

// One box of a row.
struct Casilla {
    const char *nombre = nullptr;   // nullptr: the row has no further box
    char letra = ' ';               // the code it stands for
    int reposo = 0;                 // text shown at rest, before `fijo` (0: none)
    const char *fijo = "";          // the paper form's box number shown at rest
    int marcador = 0;               // text shown while the box holds the focus
    // Where a click sends the focus: nullptr the next box of the row; ""
    // nowhere (the focus stays); otherwise that control, or `siOculto` when
    // that control is hidden.
    const char *trasClic = nullptr;
    const char *siOculto = nullptr;
};

struct Fila {
    SolicitudApartado4 solicitud;
    const char *etiqueta;     // the row's text, a label of the page
    const char *marco;        // the frame made for the boxes
    kit::Lugar lugar;         // of the frame, in twips on the page
    int anchoCasilla;         // of each box, in twips
    std::array<Casilla, 3> casillas;
};

} // namespace apartado4

class PaginaApartado4 : public QWidget {
    Q_OBJECT
public:
    // Both layouts have these: the entity's boxes that the section's checks
    // focus, and the four commands with their pictures.
    CajaTexto *TxtNIF = nullptr;
    CajaTexto *txtNombre = nullptr;
    QPushButton *cmdCancelar = nullptr;
    QPushButton *cmdInicio = nullptr;
    QPushButton *cmdAnterior = nullptr;
    QPushButton *cmdSiguiente = nullptr;
    QToolButton *PicCan = nullptr;
    QToolButton *PicInicio = nullptr;
    QToolButton *PicAnterior = nullptr;
    QToolButton *PicSiguiente = nullptr;

    // The model shown: every row from its code, the entity's boxes filled and
    // open for a partner, emptied and locked otherwise.
    void PresentaDatos();
    // The commands' state and the rows the declaration hides.
    void Presentabotones();

    // The commands.
    void Anterior();
    void Siguiente();
    void Inicio();
    void Cancelar();

    CasillaFoco *casilla(const char *nombre) const;

protected:
    PaginaApartado4(const char *nombre, QWidget *padre);

    // Called by the layout's constructor once its own controls exist: makes
    // the rows' frames and boxes, connects everything, captions the page and
    // presents the model.  `captions` sets the layout's texts.
    // `ordenTab` names the controls in the order Tab follows.
    void Cargar(std::span<const apartado4::Fila> filas, std::span<const char *const> ordenTab, const QSize &diseno);
    // Band headings bold and underlined; column headings bold, underlined,
    // in a small serif letter.
    static void Titulos(std::initializer_list<QLabel *> bandas, std::initializer_list<QLabel *> columnas);

    // The layout's own parts.
    virtual void Anadir_captions() = 0;
    // Applies the rules that hide rows by the declaration; runs after every
    // presentation.
    virtual void OcultarFilasSegunDeclaracion() = 0;

    // The exporters' register is the register of monthly refunds for
    // declarations dated from 2009 on.
    static void CaptionRegistroExportadores(QLabel *etiqueta);
    // Hides a row: its label, its frame and its boxes.
    void OcultarFila(SolicitudApartado4 solicitud);
    // The resting captions of the boxes in the current language (part of the
    // layout's captions).
    void CaptionsCasillas();
    // The pictures laid over the buttons' left ends.
    void ColocarImagenes();

    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct FilaViva {
        const apartado4::Fila *definicion;
        QLabel *etiqueta;
        QWidget *marco;
        std::vector<CasillaFoco *> casillas;
    };

    void CrearFilas(std::span<const apartado4::Fila> filas);
    void Conectar();
    void ClicCasilla(std::size_t fila, std::size_t indice, bool marcada);
    void MoverFocoTrasClic(const FilaViva &fila, std::size_t indice);
    void MarcarCasillasSegunCodigo(const FilaViva &fila);
    void RecibirFocoEntidad(CajaTexto *caja);
    void SalirNIF();
    void SalirNombre();
    // The section's checks on leaving; false keeps the page open.
    bool ComprobarAlSalir();
    void Descargar();

    const char *nombre_;
    std::vector<FilaViva> filas_;
    // A tax id refused on leaving its box: the page cannot be left forward
    // or back until it is corrected.
    bool nifRechazado_ = false;
    // While the page leaves, the focus that moves off its boxes is no edit.
    bool saliendo_ = false;
};
