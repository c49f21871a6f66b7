#pragma once

#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// A file or a folder made unwritable for the length of a scope: by its
// permissions, or for a privileged user, whom they do not stop, by the
// immutable flag.
class SinEscritura {
public:
    struct Clase {
        mode_t cerrado;
        mode_t abierto;
        int apertura;
    };
    static constexpr Clase Archivo{0444, 0644, O_RDONLY};
    static constexpr Clase Carpeta{0555, 0755, O_RDONLY | O_DIRECTORY};

    SinEscritura(const std::string &ruta, const Clase &clase) : ruta_(ruta), abierto_(clase.abierto)
    {
        ::chmod(ruta_.c_str(), clase.cerrado);
        if (::access(ruta_.c_str(), W_OK) == 0) {
            fd_ = ::open(ruta_.c_str(), clase.apertura);
            int marcas = 0;
            if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &marcas) == 0) {
                marcas |= FS_IMMUTABLE_FL;
                ::ioctl(fd_, FS_IOC_SETFLAGS, &marcas);
            }
        }
    }
    ~SinEscritura()
    {
        if (fd_ >= 0) {
            int marcas = 0;
            if (::ioctl(fd_, FS_IOC_GETFLAGS, &marcas) == 0) {
                marcas &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd_, FS_IOC_SETFLAGS, &marcas);
            }
            ::close(fd_);
        }
        ::chmod(ruta_.c_str(), abierto_);
    }
    SinEscritura(const SinEscritura &) = delete;
    SinEscritura &operator=(const SinEscritura &) = delete;

private:
    std::string ruta_;
    mode_t abierto_;
    int fd_ = -1;
};
