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
// that fails is undone and stops the run with an error that names it in the
// user's words (the engine's number, so that a full disk reads as one; a
// full disk is said so, in both languages): the program must not start on a
// file without what the upgrade adds, and the next start tries the upgrade
// again.  Only when the table already has
// every column of that upgrade under another spelling (which the engine
// takes for the same) is its message shown through the data server's
// message hook (AvisosServidor.h) and the run goes on.
//
// A file is taken for a declarations database when it holds a TDeclaraciones
// table, carries the program's application id or none at all (the files of
// the first releases carry none), and has the layout of one of the
// program's releases: the five tables with their columns, of which only
// what an upgrade adds may be missing, and no trigger and no view.  That is
// checked before anything is written; a file of the first releases gets the
// application id only once it has passed.  Any other file (empty, damaged,
// of another program, tampered with, or one of ours without declarations,
// such as the lookup database) is left untouched and raises
// comun::ErrArchivoNoReconocido with a description in both languages; a
// sound file refused only for its layout raises comun::ErrDisposicionAjena,
// its description naming what was found.
//
// A file whose header says it is at the current layout is left alone once a
// look at its structure confirms every upgrade's mark; if one is missing,
// the upgrades run as for an older file.
class cTraspaso {
public:
    void setMdblec(const std::string &ruta) { mdblec_ = ruta; }
    void setMdbmod(const std::string &ruta) { mdbmod_ = ruta; }
    void setMdbPath(const std::string &ruta) { mdbPath_ = ruta; }

    // Upgrades the database named by mdbmod.  Always returns false (the
    // program ends at start-up when it returns true).  Raises comun::Error
    // when the file cannot be opened or is not a declarations database, and
    // when an upgrade fails as above: the upgrades after it then do not run.
    bool Traspaso();

    // For tests: called before each upgrade (dentro false) and inside it,
    // once its changes are made and just before they are confirmed (dentro
    // true).  Upgrade 0 marks a file of the first releases as the program's;
    // 14 rebuilds the text indexes of a file written before the program's
    // order had a name of its own.
    using PuntoControl = std::function<void(int paso, bool dentro)>;
    void fijarPuntoControl(PuntoControl punto) { punto_ = std::move(punto); }

private:
    std::string mdblec_;
    std::string mdbmod_;
    std::string mdbPath_;
    PuntoControl punto_;
};

} // namespace svr
