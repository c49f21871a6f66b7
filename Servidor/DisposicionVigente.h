#pragma once

#include "BaseDatos.h"

#include <string>

namespace svr {

// The layout of the declarations file is checked when the program starts and
// after each restore; another program may still change the file's schema
// while this one runs (rebuild a table with a unique tax id that replaces
// the row it clashes with, say, or drop a column), or put another file in
// its place, and the program would go on writing as if nothing had changed.
// Neither the file's device and inode nor the engine's count of schema
// changes tells one schema from another (a file rebuilt from an edited dump
// has the same count, and may keep the inode), so a write reads the schema
// itself and checks the layout again whenever that schema is not one that
// passed before.

// Called inside the write transaction of a save or a delete, before anything
// is written, so that no other program can change the schema until it ends:
// when the schema is not one that passed before and the layout is not the
// program's current one whole (the upgrade has run: every table and column
// must be there), raises comun::ErrDisposicionCambiada, naming what is wrong
// in both languages; otherwise notes the schema, for the life of the
// process, and returns.  While the check runs, closing the connection leaves
// a -wal beside the file as it is (BaseDatos::copiarWalAlCerrar), so that a
// file refused keeps every byte.
void ComprobarDisposicionVigente(comun::BaseDatos &bd);

// Opens the declarations file for the running program, to read it or to
// write it (a save, a delete).  A schema the program's connections cannot
// read at all (an index on a JSON function added meanwhile, say) is a
// change of layout like any other: comun::ErrDisposicionCambiada, as
// ComprobarDisposicionVigente raises it; the file's other errors as
// BaseDatos::abrir gives them.  The start-up's check opens the file on its
// own: a file it refuses is not one changed while the program ran.
comun::BaseDatos AbrirDeclaraciones(const std::string &ruta, comun::ModoApertura modo);

} // namespace svr
