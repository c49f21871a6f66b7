#pragma once

#include "BaseDatos.h"

#include <cstdint>

namespace svr {

// The layout of the declarations file is checked when the program starts and
// after each restore; another program may still change the file's schema
// while this one runs (rebuild a table with a unique tax id that replaces
// the row it clashes with, say), and the program would go on writing as if
// nothing had changed.  The engine counts every change to a file's schema
// (PRAGMA schema_version): a write compares that count with the one seen
// when the layout last passed, and checks the layout again, on its own
// connection, only when the count has moved.

// The engine's count of schema changes of the file open in bd.
int64_t VersionEsquemaArchivo(comun::BaseDatos &bd);

// The layout of the file open in bd passed its check; version is the count
// read before that check.  Kept for the life of the process, per file
// (device and inode, so that a file put in the place of another is checked
// afresh).
void AnotarDisposicionComprobada(comun::BaseDatos &bd, int64_t version);

// Called inside the write transaction of a save or a delete, before anything
// is written, so that no other program can change the schema until it ends:
// when the count has moved since the last check and the layout no longer
// passes, raises comun::ErrDisposicionCambiada, naming what is wrong in both
// languages; otherwise notes the count and returns.
void ComprobarDisposicionVigente(comun::BaseDatos &bd);

} // namespace svr
