#pragma once

// A page is described as data: one row per control, in creation order
// (containers before what they hold, then the tab order of each area), with
// its place in twips relative to its parent.  The toolkit creates every
// control, names it, places it and stores it in the page's typed member, so
// that the page works with its members (txtDNI->text()) and never looks a
// control up by a string.
//
//     class FrmEjemplo : public QWidget {
//         ...
//         CajaTexto *txtDNI = nullptr;
//         QLabel *lblDNI = nullptr;
//         std::array<CasillaFoco *, 3> chkOpcion{};
//     };
//
//     using Esta = FrmEjemplo;
//     const kit::Control<Esta> Controles[] = {
//         {KIT_CONTROL(txtDNI), "", {720, 15, 1095, 240}, 9},
//         {KIT_CONTROL(lblDNI), "", {360, 15, 0, 195}, 0, kit::AnchoDelTexto},
//         {KIT_ELEMENTO(chkOpcion, 0), "fraOpciones", {90, 300, 495, 255}},
//     };
//     kit::CrearControles(*this, Controles);
//
// The widget made for a row is the type of its member: CajaTexto, CajaNum,
// CajaFecha, CasillaFoco, QRadioButton, QComboBox, ListaSeleccion, Rejilla,
// QPushButton, QLabel, QFrame, QTabBar, QToolButton (a command's picture) or
// any other QWidget with a (QWidget *parent) constructor.

#include "CajaTexto.h"
#include "CasillaFoco.h"

#include <QFrame>
#include <QLabel>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

namespace kit {

// Styles of a row, combined with |.
enum Estilo : unsigned {
    Normal = 0,
    AnchoDelTexto = 1u << 0,  // a label as wide as its caption (width 0 in the table)
    Subrayado = 1u << 1,      // a heading label, underlined
    Borde = 1u << 2,          // a frame with a visible border
    Redondeado = 1u << 3,     // a frame drawn as a rounded shape
    VariasLineas = 1u << 4,   // a label that wraps
    SinFoco = 1u << 5,        // never takes the focus (pictures over buttons)
    SinFiltro = 1u << 6,      // a text box without the page's key filter
};

// A place in twips relative to the parent.
struct Lugar {
    int x = 0;
    int y = 0;
    int ancho = 0;
    int alto = 0;
};

QRect RectanguloPixeles(const Lugar &lugar);

template <class P>
struct Control {
    const char *nombre;
    QWidget *(*crear)(P &pagina, QWidget *padre);
    const char *padre = "";   // "" the page itself
    Lugar lugar;
    int largo = 0;            // most characters of a text box (0: no limit)
    unsigned estilo = Normal;
};

namespace detalle {

template <class>
struct Miembro;
template <class P, class W>
struct Miembro<W *P::*> {
    using Pagina = P;
    using Widget = W;
};
template <class P, class W, std::size_t N>
struct Miembro<std::array<W *, N> P::*> {
    using Pagina = P;
    using Widget = W;
    static constexpr std::size_t Elementos = N;
};

// Sets what every control of a kind needs whatever its row says.
void Preparar(QWidget *control);

template <class W>
W *Nuevo(QWidget *padre)
{
    auto *w = new W(padre);
    Preparar(w);
    return w;
}

// P is the page of the table: the member may belong to a base class of it
// shared by several pages.
template <class P, auto M>
QWidget *CrearMiembro(P &pagina, QWidget *padre)
{
    auto *w = Nuevo<typename Miembro<decltype(M)>::Widget>(padre);
    pagina.*M = w;
    return w;
}

// A control the page reaches only through its caption table (most labels).
template <class P, class W>
QWidget *CrearSuelto(P &, QWidget *padre)
{
    return Nuevo<W>(padre);
}

template <class P, auto M, std::size_t I>
QWidget *CrearElemento(P &pagina, QWidget *padre)
{
    static_assert(I < Miembro<decltype(M)>::Elementos, "element beyond the array");
    auto *w = Nuevo<typename Miembro<decltype(M)>::Widget>(padre);
    (pagina.*M)[I] = w;
    return w;
}

// Names, places and styles a created control; finds parents by name among
// the controls already made (raises comun::Error 5 for an unknown one).
QWidget *Padre(QWidget *pagina, const char *nombre, const char *control);
void Completar(QWidget *control, const char *nombre, const Lugar &lugar, int largo, unsigned estilo);

} // namespace detalle

// Creates the controls of the table on the page, in order.
template <class P>
void CrearControles(P &pagina, std::span<const Control<P>> tabla)
{
    for (const Control<P> &c : tabla) {
        QWidget *padre = detalle::Padre(&pagina, c.padre, c.nombre);
        QWidget *w = c.crear(pagina, padre);
        detalle::Completar(w, c.nombre, c.lugar, c.largo, c.estilo);
    }
}
template <class P, std::size_t N>
void CrearControles(P &pagina, const Control<P> (&tabla)[N])
{
    CrearControles(pagina, std::span<const Control<P>>(tabla, N));
}

// After the captions are set: labels marked AnchoDelTexto take the width of
// their text, then every one-line label is kept clear of its neighbours.
void AjustarEtiquetas(QWidget *pagina);

// One control made outside a table (a row computed in a loop); named and
// placed as a table row would be.
template <class W>
W *CrearControl(QWidget *padre, const QString &nombre, const Lugar &lugar, int largo = 0, unsigned estilo = Normal)
{
    W *w = detalle::Nuevo<W>(padre);
    detalle::Completar(w, nombre.toUtf8().constData(), lugar, largo, estilo);
    return w;
}

// The element name of a control array: "txtPais(3)".
QString NombreElemento(const char *nombre, std::size_t indice);

// Moves the focus on along the page's tab order (back with `atras`) as a Tab
// key does, once the handler that asks for it has returned: the key is
// posted, as Enter in a field posts it, so the field finishes first.
void PasarFoco(QWidget *desde, bool atras = false);

} // namespace kit

// The name and creator of a member of the page aliased as `Esta` in the
// page's source file.
#define KIT_CONTROL(miembro) #miembro, &kit::detalle::CrearMiembro<Esta, &Esta::miembro>
// A member whose control has a name that is no C++ name ("Pestaña").
#define KIT_CONTROL_NOMBRE(nombre, miembro) nombre, &kit::detalle::CrearMiembro<Esta, &Esta::miembro>
// A control without a member, of the type given.
#define KIT_SUELTO(Tipo, nombre) nombre, &kit::detalle::CrearSuelto<Esta, Tipo>
#define KIT_ELEMENTO(miembro, indice) #miembro "(" #indice ")", &kit::detalle::CrearElemento<Esta, &Esta::miembro, indice>
