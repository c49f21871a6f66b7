#pragma once

// What a backup or a restore of an earlier release killed half-way left
// beside its destination: the copy of origen is started in a process of its
// own, as that release made it (a new file of one name beside the
// destination, written through SQLite's backup with the engine's own
// settings), and that process is killed once
// it has taken the given number of pages.  Or, for a copy still under way,
// left running until the returned guard ends it.
//
// Killed after its first pages, a copy has written nothing to its new file
// yet, and its journal holds only a header not yet marked as a journal (the
// engine marks it when it first syncs, before pages go to the file).  Past
// what the engine's page cache holds, pages go to the file and the journal
// is marked.

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

class CopiaEnCurso {
public:
    CopiaEnCurso(const CopiaEnCurso &) = delete;
    CopiaEnCurso &operator=(const CopiaEnCurso &) = delete;
    CopiaEnCurso(CopiaEnCurso &&o) noexcept : pid_(o.pid_) { o.pid_ = -1; }
    ~CopiaEnCurso() { terminar(); }

    // Kills the copy, as a power cut would.
    void terminar()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        int estado = 0;
        ::waitpid(pid_, &estado, 0);
        pid_ = -1;
    }

    // Starts the copy of origen to destino and returns once it has taken
    // paginas pages, with the copy still holding its new file.
    static CopiaEnCurso empezar(const std::string &origen, const std::string &destino, int paginas = 8)
    {
        int tubo[2];
        if (::pipe(tubo) != 0)
            return CopiaEnCurso(-1);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(tubo[0]);
            sqlite3 *de = nullptr;
            sqlite3 *a = nullptr;
            sqlite3_open_v2(origen.c_str(), &de, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_open_v2((destino + ".dtavrin-nuevo").c_str(), &a, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr);
            sqlite3_backup *b = sqlite3_backup_init(a, "main", de, "main");
            if (b != nullptr)
                sqlite3_backup_step(b, paginas);
            const char hecho = 'x';
            (void)!::write(tubo[1], &hecho, 1);
            for (;;)
                ::pause();
        }
        ::close(tubo[1]);
        char hecho = 0;
        (void)!::read(tubo[0], &hecho, 1);
        ::close(tubo[0]);
        return CopiaEnCurso(pid);
    }

private:
    explicit CopiaEnCurso(pid_t pid) : pid_(pid) {}
    pid_t pid_;
};

// The leftovers of a copy of origen to destino killed after paginas pages.
inline void dejarRestosCopia(const std::string &origen, const std::string &destino, int paginas = 8)
{
    CopiaEnCurso::empezar(origen, destino, paginas).terminar();
}

// What a restore onto destino killed with its question open leaves beside
// it: its private copy of the backup origen, in a folder of its own (as the
// last release left it, before the folder held a lock file; one killed
// before it made its lock file leaves the same).  The folder's path; empty
// when it could not be made.
inline std::string dejarCopiaPrivada(const std::string &origen, const std::string &destino)
{
    std::string carpeta = destino + ".dtavrin-restaurar-XXXXXX";
    std::error_code ec;
    if (::mkdtemp(carpeta.data()) == nullptr ||
        !std::filesystem::copy_file(origen, carpeta + "/copia.mdb", ec))
        return {};
    return carpeta;
}
