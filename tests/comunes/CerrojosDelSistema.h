#pragma once

// How the file system takes whole-file locks (flock) in a test program, and
// what another process does at the moment one is asked for.  A network file
// system on Linux emulates flock with record locks, which grant an
// exclusive lock only on a file opened for writing (EBADF otherwise);
// some file systems grant no lock at all (ENOLCK).
//
// The program's libraries call flock through the test program: it must be
// linked with -Wl,--export-dynamic-symbol=flock, and this header included
// in one of its sources only.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <functional>
#include <utility>

namespace cerrojos_del_sistema {

enum class Modo { Local, ComoEnRed, Ninguno };

struct Estado {
    Modo modo = Modo::Local;
    // Runs once, at the next lock asked for, before it is taken.
    std::function<void()> alPedir;
};

inline Estado &estado()
{
    static Estado e;
    return e;
}

} // namespace cerrojos_del_sistema

extern "C" int flock(int fd, int operacion) noexcept
{
    using namespace cerrojos_del_sistema;
    Estado &e = estado();
    if (e.alPedir)
        std::exchange(e.alPedir, {})();
    if (e.modo == Modo::Ninguno || (e.modo == Modo::ComoEnRed && (operacion & LOCK_EX) != 0 &&
                                    (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY)) {
        errno = e.modo == Modo::Ninguno ? ENOLCK : EBADF;
        return -1;
    }
    static const auto real = reinterpret_cast<int (*)(int, int)>(::dlsym(RTLD_NEXT, "flock"));
    return real(fd, operacion);
}

// The file system takes locks as modo says for the length of a scope.
class CerrojosComo {
public:
    explicit CerrojosComo(cerrojos_del_sistema::Modo modo) { cerrojos_del_sistema::estado().modo = modo; }
    ~CerrojosComo() { cerrojos_del_sistema::estado() = {}; }
    CerrojosComo(const CerrojosComo &) = delete;
    CerrojosComo &operator=(const CerrojosComo &) = delete;
};
