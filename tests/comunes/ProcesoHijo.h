#pragma once

// Part of a test run in a process of its own, made by fork: another copy of
// the program, another tool on the same file, or the program on a disk that
// fills up.  What the child's work returns comes back to the test as its
// report.

#include "InformeHijo.h"

#include <csignal>
#include <functional>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

struct ResultadoHijo {
    std::string informe;   // what the child's work returned
    int estado = -1;       // the child's end as waitpid gives it; -1 when there was no child
};

// Runs trabajo in a child process and waits for its end.  With
// limiteArchivos, no file the child writes may grow past that many bytes, as
// on a full disk: a write beyond fails (the signal that would kill the child
// is ignored).  The child ends with _exit, without closing what it inherited
// or running the parent's exit handlers: its open files and connections are
// let go as a killed program lets them go.  A work that throws reports
// "excepción" and ends with status 1.
inline ResultadoHijo EjecutarEnProcesoHijo(const std::function<std::string()> &trabajo,
                                           std::optional<rlim_t> limiteArchivos = std::nullopt)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return {};
    const pid_t hijo = ::fork();
    if (hijo < 0) {
        ::close(tubo[0]);
        ::close(tubo[1]);
        return {};
    }
    if (hijo == 0) {
        ::close(tubo[0]);
        if (limiteArchivos) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{*limiteArchivos, *limiteArchivos};
            ::setrlimit(RLIMIT_FSIZE, &r);
        }
        std::string informe;
        int codigo = 0;
        try {
            informe = trabajo();
        } catch (...) {
            informe = "excepción";
            codigo = 1;
        }
        for (std::size_t hecho = 0; hecho < informe.size();) {
            const ssize_t n = ::write(tubo[1], informe.data() + hecho, informe.size() - hecho);
            if (n <= 0)
                break;
            hecho += static_cast<std::size_t>(n);
        }
        ::_exit(codigo);
    }
    ::close(tubo[1]);
    ResultadoHijo r;
    r.informe = LeerInformeHijo(tubo[0]);
    int estado = 0;
    r.estado = ::waitpid(hijo, &estado, 0) == hijo ? estado : -1;
    return r;
}
