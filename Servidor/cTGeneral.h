#pragma once

#include <cstdint>
#include <string>

namespace svr {

// The user's settings in the one row of TGENERAL: the update-check setting
// (ActOnline: -1 no choice made yet, 1 look at every start, 0 never) and
// the interface language ("C" Spanish, "E" Basque).  Runs on the shared
// connection, which the caller has opened on the declarations database.
class cTGeneral {
public:
    // The values the Guardar operations store.
    int16_t ActOnline() const { return actOnline_; }
    void setActOnline(int16_t valor) { actOnline_ = valor; }
    const std::string &Idioma() const { return idioma_; }
    void setIdioma(const std::string &valor) { idioma_ = valor; }

    // Store the field in every row of the table.
    void GuardarActOnline();
    void GuardarIdioma();

    // The stored values of the first row, blanks around them removed; 0 and
    // "C" when the table has no row.  A Null raises 94.
    int16_t ObtenerActOnline();
    std::string ObtenerIdioma();

private:
    int16_t actOnline_ = 0;
    std::string idioma_;
};

} // namespace svr
