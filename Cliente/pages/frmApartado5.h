#pragma once

#include "SalidaSeccion.h"
#include "cApartado5.h"

#include <QWidget>

#include <array>
#include <span>
#include <vector>

class CasillaFoco;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace apartado5 {

// Where a line of the page stands: on the page, or in the frame of the
// questions asked with periodic VAT returns or without them.
enum class Zona { Pagina, ConIva, SinIva };

// The layouts a line belongs to.
enum Diseno : unsigned { Anterior2015 = 1u, Desde2015 = 2u, Ambos = Anterior2015 | Desde2015 };

// One line of the page, top to bottom: a question with its yes and no
// boxes, or a heading without boxes (si 0).
struct Linea {
    const char *etiqueta;
    int texto;                          // the label's text number
    int si = 0;                         // box numbers: chk<si>, chk<no>
    int no = 0;
    DatosApartado5::Respuesta respuesta = nullptr;
    const char *casilla = "";           // the paper form's box, the yes box's caption
    int marcaSi = 0;                    // focus marker text numbers
    int marcaNo = 0;
    Zona zona = Zona::Pagina;
    int grupo = 0;                      // the rectangle of the page it stands in
    int sangria = 0;                    // the label's left edge, in twips
    unsigned disenos = Ambos;
    bool negrita = false;
};

std::span<const Linea> Lineas();

} // namespace apartado5

struct CaptionControl;

// The section 5 page: tax situation and periodic returns, one pair of yes
// and no boxes per question.  Every answer is written to the model at once
// and the page is drawn again from the model; leaving checks the section.
// Its two layouts (before 2015 and from 2015) differ only by the lines they
// hold and by the income-tax modules question of the older one.
//
// The page is created anew each time it is shown (its constructor is the
// loading) and destroyed when the user leaves it.
class PaginaApartado5 : public QWidget {
    Q_OBJECT
public:
    // True while the page itself sets its boxes from the model: the answer
    // handlers do nothing then.
    bool Presentando = false;

    void Anadir_captions();
    // The caption table the page puts on its controls in a layout: the
    // page's own and the labels of the layout's lines.
    static std::span<const CaptionControl> TablaCaptions(apartado5::Diseno diseno);
    // Every pair of boxes and the two VAT frames from the model.
    void PresentaDatos();
    // Siguiente while a later part is marked; on the older layout the
    // modules question from its closing date.
    void Presentabotones();
    void ActualizarPicSiguiente();

    // The commands.
    void Anterior();
    void Siguiente();
    void Inicio();
    void Cancelar();

    // The box chk<numero>, or null when this layout has none.
    CasillaFoco *Casilla(int numero) const;

    // The controls of both layouts.
    QLabel *Label26 = nullptr;
    QLabel *Label27 = nullptr;
    QFrame *Shape1 = nullptr;
    QFrame *Shape2 = nullptr;
    QFrame *Shape3 = nullptr;
    QFrame *FrmAfirmativo = nullptr;
    QFrame *FrmNegativo = nullptr;
    QPushButton *cmdCancelar = nullptr;
    QPushButton *cmdInicio = nullptr;
    QPushButton *cmdAnterior = nullptr;
    QPushButton *cmdSiguiente = nullptr;
    QToolButton *PicCan = nullptr;
    QToolButton *PicInicio = nullptr;
    QToolButton *PicAnterior = nullptr;
    QToolButton *PicSiguiente = nullptr;

protected:
    PaginaApartado5(const char *nombre, apartado5::Diseno diseno, QWidget *padre);

    // Tab and the Tab an answer sends stay on the page and go round it.
    bool focusNextPrevChild(bool siguiente) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    // frmApartado5.cpp: the controls, their places, captions and tab order.
    void CrearControles();
    void CrearLineas();
    void ColocarMarcos();
    void FijarOrdenTabulacion();
    void ConectarControles();

    // frmApartado5Manejadores.cpp.
    void ClickRespuesta(const apartado5::Linea &linea, bool si);
    // The checks of leaving; false (after the model's message) when one fails.
    kit::BarraSeccion Barra() const;
    bool ComprobarAlSalir();
    void Salir(kit::Salida salida);
    void Descargar();

    const char *nombre_;
    apartado5::Diseno diseno_;
    // Indexed by box number: as long as the largest number the lines give,
    // so that a line added to the table always has its place.
    std::vector<CasillaFoco *> chk_;
    // The page's designed height in twips, known once the lines are laid out.
    int altoPagina_ = 0;
};

// The layout for a date of effect before 1 January 2015.
class frmApartado5 final : public PaginaApartado5 {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "frmApartado5";
    explicit frmApartado5(QWidget *padre = nullptr);
};

// The layout from 1 January 2015.
class frmApartado5_2015 final : public PaginaApartado5 {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "frmApartado5_2015";
    explicit frmApartado5_2015(QWidget *padre = nullptr);
};
