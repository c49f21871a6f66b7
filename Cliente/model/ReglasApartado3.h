#pragma once

#include "cApartado3.h"

#include <QString>

#include <optional>
#include <span>

// The rules of section 3 that need no window: which contact values a
// registration or removal keeps, what must be there before the section is
// accepted, and what an e-mail address looks like.
namespace apartado3 {

// One way of being contacted: its registration code ("A" registration, "B"
// removal, blank neither), the number it carries (none for e-mail), the box
// that shows the value and the message when the number is missing.
struct CanalContacto {
    TextoFijo<1> DatosApartado3::*codigo;
    int32_t DatosApartado3::*numero;   // null: the e-mail address
    const char *caja;
    int textoSinNumero;
};

// E-mail, fax, mobile and fixed telephone, in the order they are checked.
std::span<const CanalContacto> Canales();

// A number box can be used for "A" and "B"; the address only for "A".
bool CanalAbierto(const CanalContacto &canal, const DatosApartado3 &datos);

// What a channel without a registration or removal cannot keep: its number
// goes to 0; the e-mail address is kept only for a registration.
void QuitarContactosCerrados(DatosApartado3 &datos);

// The dormant-company mark belongs only to declarants whose tax id begins
// with a letter of an entity; for others it is removed.  True when the mark
// may be shown.
bool AdmiteSociedadDurmiente(const QString &dni);

// The address rule: letters a to z (either case), digits and the
// separators "_", "-", "." and "@"; no separator first, last or next to
// another; one "@"; a dot after it.  Blanks around the address are ignored.
bool CorreoValido(const QString &direccion);

// A contact value that must be there before the section is accepted: the
// message number and the box to correct.
struct FaltaContacto {
    int texto;
    const char *caja;
};
// The first missing or invalid contact value, in the order e-mail address,
// e-mail address valid, fax, mobile and fixed numbers.
std::optional<FaltaContacto> ComprobarContactos(const DatosApartado3 &datos);

} // namespace apartado3
