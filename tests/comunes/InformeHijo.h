#pragma once

// What a test's child process wrote to its end of a pipe.

#include <cstddef>
#include <string>
#include <unistd.h>

// Reads the pipe until the child's end closes (the child has ended or shut
// it), then closes this end.
inline std::string LeerInformeHijo(int fd)
{
    std::string informe;
    char buf[512];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        informe.append(buf, static_cast<std::size_t>(n));
    close(fd);
    return informe;
}
