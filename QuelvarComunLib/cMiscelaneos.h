#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quelvar {

// The assistance address when no setting gives another one.
inline constexpr std::string_view DireccionAsistenciaPredeterminada = "https://asistencia.example.org/dtavrin";

// Small services the program shares: the tax-id check, the treasury's name
// for printed headers and the online assistance.
class cMiscelaneos {
public:
    // Language of the texts: 0 Spanish, 1000 and 10000 Basque; any other
    // value is taken as Spanish.
    int16_t Idioma = 0;
    // The caller's window; kept for the caller, the program owns the dialogs.
    int32_t Parent = 0;

    // A Spanish tax id as typed: blanks around it and lower case are
    // forgiven, anything else must match its kind and its control character.
    // DNI: 8 digits and the check letter.  NIE: X, Y or Z, 7 digits and the
    // check letter.  K, L, M: 7 digits and the check letter.  Legal entities:
    // the entity letter, 7 digits and the control digit or letter.
    bool ValidaNifCif(std::string_view nif) const;

    // The treasury's name in the language of Idioma.
    std::string HaciendaFiscalidad() const;

    // The assistance address: the line "DireccionAsistencia=" of
    // QuelvarComunLib.ini beside the library when it holds an http or https
    // address, DireccionAsistenciaPredeterminada otherwise.
    std::string DireccionAsistencia() const;
    // Opens the assistance address in the desktop's browser; false when the
    // program has installed no way to open it.
    bool AccesoAyuOnline() const;
    // Shows what the service is and where it is, in the language of Idioma;
    // returns the text shown.
    std::string MostrarOnlineInfo() const;
};

} // namespace quelvar
