#pragma once

#include <QList>
#include <QSignalBlocker>

#include <cstdint>
#include <vector>

class QAbstractButton;
class QFocusEvent;
class QLineEdit;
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

// Selects the whole text of the box (the two names do the same).
void SeleccionarTexto(QLineEdit *caja);
void SeleccionarTodoTexto(QLineEdit *caja);

} // namespace MODGENERAL

// The key filters on a box, applied to typed and pasted text alike.
void AplicarFiltroCaracteres(QLineEdit *caja);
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
bool ConfirmarCampoConFoco();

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
