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

// A copy could not put its file in destino's place: the user may not write
// the file there (its permissions, another user's file, a disk that is only
// read), and a copy over a file one may not write fails.  Nothing was
// changed.  The engine's number for a file it may only read.
inline constexpr int ErrBaseSoloLectura = ErrBaseDatos + 8;

// Whether the user may put a copy in the place of the file at ruta
// (BaseDatos::copiarEn, restaurarEn): there is none, or the user may write
// it.  A privileged user may write every file the system lets anyone write.
// Never throws.
bool SePuedeSustituir(const std::string &ruta) noexcept;

// Removes what a copy to destino (BaseDatos::copiarEn, restaurarEn) or a
// restore's private copy (CopiaPrivada) that was killed half-way left
// beside it: the private folders (CarpetaPrivada) that no process holds
// any more, and the new file and journal an earlier release's copy wrote
// beside destino.  Only what the program made is removed: files of exactly
// those names, plain files (never a link), in folders of the user the
// program runs as, removed through the folder opened and locked (never
// through a link put in its place); in a folder no one else may write, as
// the program makes them, whoever the file was given to (a privileged
// user's restore gives its new file to the store's owner), elsewhere only
// the user's own; and an earlier release's new file only empty or starting
// as a database or a journal does, and held by no other process.  Never
// throws.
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

// A folder of the program's own beside destino, <destino><prefijo>XXXXXX,
// made afresh and for the user alone, for a file that is the program's
// alone until it is done with it: the new file a backup or a restore puts
// in destino's place, a restore's copy of the backup it reads.  No other
// copy of the program writes, replaces or removes anything in it: while the
// object lives a lock file inside it is locked (flock, on the file opened
// for writing, which file systems that emulate flock with record locks
// need), and BorrarRestosCopia leaves a locked folder alone.  The folder
// goes, with the program's files in it, when the object ends; a process
// killed before then leaves it unlocked, and the next backup, restore or
// start-up removes it.  Where the file system grants no lock at all, the
// folder is used unlocked: no clearing can lock it either, and one that did
// not make its lock file leaves it.
class CarpetaPrivada {
public:
    // When the folder cannot be made, ruta() is empty and error() tells the
    // system's reason (an errno).
    CarpetaPrivada(const std::string &destino, const char *prefijo);
    ~CarpetaPrivada();
    CarpetaPrivada(const CarpetaPrivada &) = delete;
    CarpetaPrivada &operator=(const CarpetaPrivada &) = delete;

    const std::string &ruta() const { return ruta_; }
    int error() const { return error_; }
    std::string archivo(const char *nombre) const { return ruta_ + "/" + nombre; }

private:
    std::string ruta_;
    int carpeta_ = -1;   // the folder, open
    int cerrojo_ = -1;   // its lock file, locked
    int error_ = 0;
};

// A private copy of a backup the user chose to restore onto destino, made
// in a private folder beside destino (CarpetaPrivada), with what the engine
// reads beside the backup when the user copied it too (its WAL file, the
// journal of a save cut short); removed with the folder when done.  The
// backup is so read without anything being made or changed beside it (a
// file in WAL mode needs its -shm made beside it even to be read, which a
// folder that cannot be written refuses; a journal beside it would be
// rolled back into it), and the restore needs room only in the store's
// folder, where it writes anyway.
class CopiaPrivada {
public:
    // When the copy cannot be made, ruta() is empty and the reason is told.
    CopiaPrivada(const std::string &original, const std::string &destino);

    const std::string &ruta() const { return ruta_; }
    // Why the copy could not be made: the backup could not be read
    // (alLeer), or else destino's folder could not take it.
    bool alLeer() const { return alLeer_; }
    std::string motivo() const;

private:
    CarpetaPrivada carpeta_;
    std::string ruta_;
    bool alLeer_ = false;
    int error_ = 0;
};

} // namespace comun
