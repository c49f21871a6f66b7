#pragma once

#include <QList>
#include <QSignalBlocker>

#include <cstdint>
#include <vector>

class CajaTexto;
class QAbstractButton;
class QFocusEvent;
class QFont;
class QKeyEvent;
class QLineEdit;
class QPoint;
class QPushButton;
class QSize;
class QWidget;

// What every page of the declaration shares: the key filters, Enter moving
// the focus on, the focus rules and the way code sets a control.
//
// Setting a control from code.  The old controls raised their Click handler
// when code changed their value; Qt's clicked() is raised by the user only.
// The pages follow one rule: they present the model with the page's signals
// blocked (PresentandoPagina), so that nothing presented marks the page
// modified; where a handler must run after a change made by code, the page
// calls it itself (FijarMarcaYAvisar), and says so.

namespace MODGENERAL {

// The key to keep, in upper case, or 0 to drop it: letters A to Z and Ñ,
// digits, " !$%&()*+,-./:;<=>?\_ºª¿¡çÇ@" and backspace (8).  Key codes are
// the characters' codes (Latin-1).
int16_t FiltrarCaracteres(int16_t tecla);
// Leaves backspace, "/" and the digits; any other key becomes 0.
void FiltrarDigitos(int16_t &tecla);
// A key typed into a pick list passes when FiltrarCaracteres keeps it
// (the list's type-ahead search ignores case, so only the refusal matters);
// moving keys, Enter and Escape always pass.
bool TeclaAdmitidaEnLista(QKeyEvent *evento);

// Selects the whole text of the box (the two names do the same).
void SeleccionarTexto(QLineEdit *caja);
void SeleccionarTodoTexto(QLineEdit *caja);

} // namespace MODGENERAL

// The letter of every window laid out from a table of places.  The tables
// are in twips at 15 a pixel, that is 96 pixels an inch, and their widths
// were fitted to an 8-point sans-serif letter at that resolution: 11 pixels.
// Liberation Sans (Arial's widths; Arial where it is installed) at 11 pixels
// keeps every caption inside its designed box.  The size is given in pixels,
// not points, so that letters and places keep their proportion whatever
// resolution the screen reports.
QFont LetraVentanas();
// Gives the window that letter; its controls inherit it.  A window calls it
// before it measures any text.
void AplicarLetraVentanas(QWidget *ventana);

// A one-line label of a page laid out from a table of places must not run
// into the control on its right: its room ends at its own designed right
// edge, or at the nearest control to its right on the same line if that is
// closer.  A text wider than its room takes a smaller letter (down to 9
// pixels); still too wide, it is cut short with an ellipsis and the whole
// text goes to the tooltip.  Labels that wrap are left alone.  Called by a
// page once its captions are set and its labels sized.
void EncajarEtiquetas(QWidget *pagina);

// A page laid out at a fixed designed size stands in the middle of the space
// the main window gives it, on the workspace colour, as a sheet of the
// designed size; smaller than that, it keeps its top-left corner.  Its
// controls keep their designed places relative to the sheet.
void CentrarEnArea(QWidget *pagina, const QSize &diseno);
// Where the sheet of a centred page starts within the page (0,0 if the page
// is not centred or has no room to spare).
QPoint OrigenHoja(const QWidget *pagina);

// A command button with a picture laid over its left end: the caption is
// centred in the part of the button right of the picture, so that the
// picture never covers a letter, and a caption too wide for that part breaks
// onto a second line at a blank, as the old buttons wrapped their captions;
// one word too wide takes a smaller letter.  Called once the caption is set.
void DejarSitioImagen(QPushButton *boton, const QWidget *imagen);

// The key filter of a free-text field, with the most characters the user
// may bring into it (0: no limit): typed and pasted text is filtered, text
// the page sets is shown as given (CajaTexto::filtrarCaracteres).
void AplicarFiltroCaracteres(CajaTexto *caja, int largo = 0);
// Digits and "/" only, applied to typed and pasted text alike.
void AplicarFiltroDigitos(QLineEdit *caja);

// Enter and Return in the page's fields move the focus on along the page's
// own tab order, as Tab would (a Tab key posted to the field, after the
// field's own handling of the key is over).  Buttons keep Enter as a press;
// multi-line boxes keep it as a new line.
void IntroAvanzaFoco(QWidget *pagina);

// A field's checks on leaving must run only when the focus goes to another
// control of the same window: not when a message box, another window or a
// popup list takes it, or the checks would show their message again and
// again.
bool FocoSaleDelCampo(const QFocusEvent *evento);

// A command started by an access key or a picture first makes the field that
// has the focus give in its value (its focus-out handler runs), and then
// gives it the focus back.  False when the field kept the focus elsewhere
// (its check failed and moved it), so the command should not go on.
//
// A mouse press on a button that takes the focus has already made the field
// give in its value as the focus left it.  When the field refused and kept
// the focus, it has told the user why; checking it again, or letting the
// command check it, would tell it twice.  Given the button whose click runs
// the command (watched by VigilarPulsacion), the answer is then false at
// once: the command does not run and the field keeps the focus.
bool ConfirmarCampoConFoco(QAbstractButton *boton = nullptr);
// Watches the mouse presses of a command button for ConfirmarCampoConFoco.
void VigilarPulsacion(QAbstractButton *boton);

// Blocks the signals of the page and all its controls while the page
// presents the model; restores them on every way out.
class PresentandoPagina {
public:
    explicit PresentandoPagina(QWidget *pagina);
    PresentandoPagina(const PresentandoPagina &) = delete;
    PresentandoPagina &operator=(const PresentandoPagina &) = delete;

private:
    std::vector<QSignalBlocker> bloqueos_;
};

// Ticks or clears a check box or option button without raising its
// handlers; FijarMarcaYAvisar also raises clicked() when the value changed,
// for the places where a change made by code must act as the user's click.
void FijarMarca(QAbstractButton *boton, bool marcado);
void FijarMarcaYAvisar(QAbstractButton *boton, bool marcado);
