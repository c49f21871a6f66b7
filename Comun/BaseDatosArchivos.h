#pragma once

// The files beside a database of the program: what a copy cut short leaves
// there, a restore's private copy of a backup, and whether a file may be
// replaced whole.  The copies themselves are BaseDatos::copiarEn and
// BaseDatos::restaurarEn.  Nothing here shows anything to the user.

#include "BaseDatos.h"

#include <string>

namespace comun {

// A restore could not put its file in the store's place: another program
// is writing to the store, or left beside it what the engine would play
// back into the file put in its place, and the store's lock cannot make it
// safe.  Nothing was changed.  The engine's number for a busy file
// (ErrBaseDatos + SQLITE_BUSY), with the layer's description.
inline constexpr int ErrBaseEnUso = ErrBaseDatos + 5;

// Removes what a copy to destino (BaseDatos::copiarEn, restaurarEn) that
// was killed half-way left beside it: its new file and that file's
// journal, and the private copies (CopiaPrivada) of restores onto destino
// that no process holds any more.  Only what the program made is removed:
// files of exactly those names, plain files (never a link), empty or
// starting as a database or a journal does, and held by no other process (a
// copy or a restore still under way).  Never throws.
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

// A private copy of a backup the user chose to restore onto destino, made
// in a folder of the program's own beside destino, with what the engine
// reads beside the backup when the user copied it too (its WAL file, the
// journal of a save cut short); removed with the folder when done.  The
// backup is so read without anything being made or changed beside it (a
// file in WAL mode needs its -shm made beside it even to be read, which a
// folder that cannot be written refuses; a journal beside it would be
// rolled back into it), and the restore needs room only in the store's
// folder, where it writes anyway.  While the object lives its folder is
// locked (flock), so that BorrarRestosCopia leaves it; a restore killed
// before its end leaves it unlocked, and the next restore or start-up
// removes it.
class CopiaPrivada {
public:
    // When the copy cannot be made, ruta() is empty and the reason is told.
    CopiaPrivada(const std::string &original, const std::string &destino);
    ~CopiaPrivada();
    CopiaPrivada(const CopiaPrivada &) = delete;
    CopiaPrivada &operator=(const CopiaPrivada &) = delete;

    const std::string &ruta() const { return ruta_; }
    // Why the copy could not be made: the backup could not be read
    // (alLeer), or else destino's folder could not take it.
    bool alLeer() const { return alLeer_; }
    std::string motivo() const;

private:
    std::string carpeta_;
    std::string ruta_;
    int fd_ = -1;
    bool alLeer_ = false;
    int error_ = 0;
};

} // namespace comun
