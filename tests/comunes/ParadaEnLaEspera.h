#pragma once

// A process stopped while it waits for a lock another process holds (a
// restore waiting for the store's lock, say): the engine's default way to
// the files is wrapped so that the first time a connection sleeps before
// trying a busy lock again, the given work runs first (a stop until the
// test lets it go on).  The engine counts the time it asked to sleep, not
// the time that passed, so the stop takes nothing from the wait.  For a
// child process (EjecutarEnProcesoHijo): every connection it opens
// afterwards goes this way.

#include <sqlite3.h>

#include <functional>
#include <utility>

namespace parada_en_la_espera {

struct Estado {
    sqlite3_vfs vfs {};
    sqlite3_vfs *base = nullptr;
    std::function<void()> parar;
};

inline Estado &estado()
{
    static Estado e;
    return e;
}

inline int dormir(sqlite3_vfs *, int microsegundos)
{
    Estado &e = estado();
    if (e.parar)
        std::exchange(e.parar, {})();
    return e.base->xSleep(e.base, microsegundos);
}

} // namespace parada_en_la_espera

// From now on, this process runs parar the first time it waits for a lock.
inline void PararEnLaPrimeraEspera(std::function<void()> parar)
{
    parada_en_la_espera::Estado &e = parada_en_la_espera::estado();
    e.base = sqlite3_vfs_find(nullptr);
    e.vfs = *e.base;
    e.vfs.zName = "parada-en-la-espera";
    e.vfs.xSleep = &parada_en_la_espera::dormir;
    e.vfs.pNext = nullptr;
    e.parar = std::move(parar);
    sqlite3_vfs_register(&e.vfs, 1);
}
