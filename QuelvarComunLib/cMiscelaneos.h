#pragma once

#include <string>
#include <string_view>

namespace quelvar {

// Small services the program shares: the tax-id check so far.
class cMiscelaneos {
public:
    // A Spanish tax id as typed: blanks around it and lower case are
    // forgiven, anything else must match its kind and its control character.
    // DNI: 8 digits and the check letter.  NIE: X, Y or Z, 7 digits and the
    // check letter.  K, L, M: 7 digits and the check letter.  Legal entities:
    // the entity letter, 7 digits and the control digit or letter.
    bool ValidaNifCif(std::string_view nif) const;
};

} // namespace quelvar
