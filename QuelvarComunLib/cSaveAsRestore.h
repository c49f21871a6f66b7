#pragma once

#include <cstdint>
#include <string>

namespace quelvar {

// Backup and restore of the declarations database.  The file ArchivoOrigen
// in RutaOrigen is copied to ArchivoDestino in RutaDestino, or to the file
// the user chooses in the program's dialog, which starts there.
//
// The copy goes through SQLite's online backup, so it is consistent even
// while the program has the database open, and it is written beside its
// destination and renamed over it once complete: the destination is either
// the old file or the whole new one, never half of each; what a copy killed
// half-way leaves beside the usual backup or the current database is
// removed by the next backup or restore.  A restore takes only a sound
// declarations database of this program, of any of its releases (those of
// the first ones carry no application id; the upgrade that follows the
// restore brings them up to date); anything else is refused and the
// current database is left exactly as it was.  The backup is read through
// a private copy beside the current database, so that nothing is made or
// changed beside the backup, it restores from a folder that cannot be
// written, and the restore needs room only in the current database's
// folder (a failure there names that folder).  A journal beside the
// current database stops a restore only while the engine would play it
// back or a save is writing it.  The user's question holds no lock: once
// the user says yes, the restore takes the current database's write lock,
// settles within the old file whatever another program left beside it
// meanwhile, and only then puts the backup in its place; a save under way
// in another copy of the program makes it say the database is in use.
class cSaveAsRestore {
public:
    std::string ArchivoOrigen;
    std::string ArchivoDestino;
    // Folders; "/" or "\" separators, with or without the final one.
    std::string RutaOrigen;
    std::string RutaDestino;
    std::string Filtro;   // the dialog's filter, "description|patterns"
    int16_t Idioma = 0;   // 0 Spanish, 10000 (or 1000) Basque
    int32_t Parent = 0;
    // Where the program keeps its settings; not needed for the copy.
    std::string BDLectura;
    std::string BDTabla;
    std::string BDCampo;

    // Copies the current database to the backup; false when the user
    // cancels or the copy fails (the user is told why).
    bool CrearBackup();
    // Replaces the current database by a backup; true only when it was
    // replaced.
    bool CrearRestore();

    // What the last call told the user; empty after a cancelled dialog.
    const std::string &Mensaje() const { return mensaje_; }

private:
    void avisar(const std::string &texto, const std::string &titulo, int tipo);
    std::string mensaje_;
};

} // namespace quelvar
