#pragma once

// A process that dies in the middle of a save, as the program does on a
// power cut: the engine's default way to the files is wrapped so that the
// process is killed (SIGKILL) on its n-th write to a database file itself.
// The engine writes a database file only once the save's journal is
// complete and synced, so the save is left with its journal hot and the
// file half-written.  For a child process (EjecutarEnProcesoHijo): every
// connection it opens afterwards, the data server's included, goes this way.

#include <sqlite3.h>

#include <csignal>

namespace muerte_al_escribir {

struct Estado {
    sqlite3_vfs vfs {};
    sqlite3_vfs *base = nullptr;
    sqlite3_io_methods metodos {};
    int (*escribir)(sqlite3_file *, const void *, int, sqlite3_int64) = nullptr;
    int quedan = 0;
};

inline Estado &estado()
{
    static Estado e;
    return e;
}

inline int escribir(sqlite3_file *f, const void *datos, int n, sqlite3_int64 desde)
{
    if (--estado().quedan == 0)
        std::raise(SIGKILL);
    return estado().escribir(f, datos, n, desde);
}

// The file is opened by the engine's own way; a database file gets the same
// methods but the write.
inline int abrir(sqlite3_vfs *, sqlite3_filename nombre, sqlite3_file *f, int marcas, int *salida)
{
    Estado &e = estado();
    const int rc = e.base->xOpen(e.base, nombre, f, marcas, salida);
    if (rc == SQLITE_OK && (marcas & SQLITE_OPEN_MAIN_DB) != 0 && f->pMethods != nullptr) {
        if (e.escribir == nullptr) {
            e.metodos = *f->pMethods;
            e.escribir = f->pMethods->xWrite;
            e.metodos.xWrite = &escribir;
        }
        f->pMethods = &e.metodos;
    }
    return rc;
}

} // namespace muerte_al_escribir

// From now on, this process is killed on its escrituras-th write to a
// database file.
inline void MorirAlEscribirEnUnaBase(int escrituras)
{
    muerte_al_escribir::Estado &e = muerte_al_escribir::estado();
    e.base = sqlite3_vfs_find(nullptr);
    e.vfs = *e.base;
    e.vfs.zName = "muerte-al-escribir";
    e.vfs.xOpen = &muerte_al_escribir::abrir;
    e.vfs.pNext = nullptr;
    e.quedan = escrituras;
    sqlite3_vfs_register(&e.vfs, 1);
}
