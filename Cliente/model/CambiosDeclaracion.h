#pragma once

// Whether the open declaration has changes not yet stored: those of
// sections 2 to 7, of the current participant, and of the general data.
// Annex II, the successors and the participant list do not count.  The
// windows ask this one question instead of reading each part's flag.
bool DeclaracionConCambiosSinGuardar();
