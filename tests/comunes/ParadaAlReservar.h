#pragma once

// A process stopped just before one of its connections asks for the write
// lock of a database file kept with the rollback journal (the engine's
// RESERVED lock, which BEGIN IMMEDIATE takes there; a file in WAL mode takes
// none): a restore between the two takes of the store's lock that a store in
// WAL mode needs, its journal set back (which takes that lock once, to write
// the file's header) and no lock held but a reader's.  The engine's default
// way to the files is wrapped so that the n-th time the file at ruta (the
// one there when it is opened) is asked for that lock, the given work runs
// first (a stop until the test lets it go on).  For a child
// process (EjecutarEnProcesoHijo): every connection it opens afterwards
// goes this way.

#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <utility>

namespace parada_al_reservar {

struct Estado {
    sqlite3_vfs vfs {};
    sqlite3_vfs *base = nullptr;
    sqlite3_io_methods metodos {};
    int (*bloquear)(sqlite3_file *, int) = nullptr;
    std::string ruta;
    int quedan = 0;
    std::function<void()> parar;
};

inline Estado &estado()
{
    static Estado e;
    return e;
}

inline int bloquear(sqlite3_file *f, int nivel)
{
    Estado &e = estado();
    if (nivel == SQLITE_LOCK_RESERVED && e.parar && --e.quedan == 0)
        std::exchange(e.parar, {})();
    return e.bloquear(f, nivel);
}

// The file is opened by the engine's own way; the file at ruta gets the
// same methods but the lock.
inline int abrir(sqlite3_vfs *, sqlite3_filename nombre, sqlite3_file *f, int marcas, int *salida)
{
    Estado &e = estado();
    const int rc = e.base->xOpen(e.base, nombre, f, marcas, salida);
    struct stat abierto {}, buscado {};
    if (rc == SQLITE_OK && (marcas & SQLITE_OPEN_MAIN_DB) != 0 && f->pMethods != nullptr && nombre != nullptr &&
        ::stat(nombre, &abierto) == 0 && ::stat(e.ruta.c_str(), &buscado) == 0 && abierto.st_dev == buscado.st_dev &&
        abierto.st_ino == buscado.st_ino) {
        if (e.bloquear == nullptr) {
            e.metodos = *f->pMethods;
            e.bloquear = f->pMethods->xLock;
            e.metodos.xLock = &bloquear;
        }
        f->pMethods = &e.metodos;
    }
    return rc;
}

} // namespace parada_al_reservar

// From now on, this process runs parar the vez-th time a connection asks for
// the rollback journal's write lock of the file at ruta.
inline void PararAlReservar(const std::string &ruta, int vez, std::function<void()> parar)
{
    parada_al_reservar::Estado &e = parada_al_reservar::estado();
    e.base = sqlite3_vfs_find(nullptr);
    e.vfs = *e.base;
    e.vfs.zName = "parada-al-reservar";
    e.vfs.xOpen = &parada_al_reservar::abrir;
    e.vfs.pNext = nullptr;
    e.ruta = ruta;
    e.quedan = vez;
    e.parar = std::move(parar);
    sqlite3_vfs_register(&e.vfs, 1);
}
