#pragma once

// The files beside a database of the program: what a copy cut short leaves
// there, and whether a file may be replaced whole.  The copy itself is
// BaseDatos::copiarEn.  Nothing here shows anything to the user.

#include "BaseDatos.h"

#include <string>

namespace comun {

// Removes what a copy to destino (BaseDatos::copiarEn) that was killed
// half-way left beside it: its new file and that file's journal.  Only what
// the program made is removed: files of exactly those names, plain files
// (never a link), empty or starting as a database or a journal does, and
// held by no other process (a copy still under way).  Never throws.
void BorrarRestosCopia(const std::string &destino) noexcept;

// Whether the file at ruta may be replaced whole by another one (a
// restore) without anything beside it being played back into the file put
// in its place: no WAL file beside it, and no journal that the engine would
// play back (a save cut short; the next opening for writing rolls it back)
// nor one a save under way is writing.  A journal the engine takes for
// none, whose header is still zeros (a save killed before the journal's
// first sync), is no obstacle: it is removed while the file's write lock is
// held, so that it cannot be the journal of a save under way.  Never
// throws.
bool LibreParaSustituir(const std::string &ruta) noexcept;

} // namespace comun
