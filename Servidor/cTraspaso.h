#pragma once

#include <functional>
#include <string>

namespace svr {

// Brings a declarations database of an older layout up to the current one,
// in place, at every start of the program and after each restore.
//
// Each upgrade is guarded by a test of the database's own structure and runs
// in a transaction of its own: it is done whole or not at all, so a run that
// stops half-way (a failure, a power cut) leaves the database at the end of
// its last whole upgrade, and the next run goes on from there.  An upgrade
// that adds columns and fails is undone, its message is shown through the
// data server's message hook (AvisosServidor.h), the later upgrades still
// run, and the next start tries it again.
//
// A file is taken for a declarations database when it holds a TDeclaraciones
// table and carries the program's application id.  The files of the first
// releases carry no application id: one without any id but with a
// TDeclaraciones table is taken for one of those and gets the id as the
// first thing the upgrade does.  Any other file (empty, damaged, of another
// program, or one of ours without declarations, such as the lookup
// database) is left untouched and raises comun::ErrArchivoNoReconocido.
class cTraspaso {
public:
    void setMdblec(const std::string &ruta) { mdblec_ = ruta; }
    void setMdbmod(const std::string &ruta) { mdbmod_ = ruta; }
    void setMdbPath(const std::string &ruta) { mdbPath_ = ruta; }

    // Upgrades the database named by mdbmod.  Always returns false (the
    // program ends at start-up when it returns true).  Raises comun::Error
    // when the file cannot be opened or is not a declarations database, and
    // when one of the table upgrades (successors table, settings table,
    // stray column) fails: the upgrades after it then do not run.
    bool Traspaso();

    // For tests: called before each upgrade (dentro false) and inside it,
    // once its changes are made and just before they are confirmed (dentro
    // true).  Upgrade 0 marks a file of the first releases as the program's.
    using PuntoControl = std::function<void(int paso, bool dentro)>;
    void fijarPuntoControl(PuntoControl punto) { punto_ = std::move(punto); }

private:
    std::string mdblec_;
    std::string mdbmod_;
    std::string mdbPath_;
    PuntoControl punto_;
};

} // namespace svr
