#pragma once

#include "Error.h"
#include "Variant.h"

#include <functional>
#include <ostream>

// The number of the run-time error the call raises; 0 when it raises none.
inline int numeroError(const std::function<void()> &f)
{
    try {
        f();
    } catch (const comun::Error &e) {
        return e.numero();
    }
    return 0;
}

namespace comun {
// Readable values in failure messages.
inline void PrintTo(const Variant &v, std::ostream *os) { *os << v.describir(); }
} // namespace comun
