#pragma once

#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// The folder made unwritable for the length of a scope: by its permissions,
// or for a privileged user, whom they do not stop, by the immutable flag.
class CarpetaSinEscritura {
public:
    explicit CarpetaSinEscritura(const std::string &ruta) : ruta_(ruta)
    {
        ::chmod(ruta_.c_str(), 0555);
        if (::access(ruta_.c_str(), W_OK) == 0) {
            fd_ = ::open(ruta_.c_str(), O_RDONLY | O_DIRECTORY);
            int marcas = 0;
            if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &marcas) == 0) {
                marcas |= FS_IMMUTABLE_FL;
                ::ioctl(fd_, FS_IOC_SETFLAGS, &marcas);
            }
        }
    }
    ~CarpetaSinEscritura()
    {
        if (fd_ >= 0) {
            int marcas = 0;
            if (::ioctl(fd_, FS_IOC_GETFLAGS, &marcas) == 0) {
                marcas &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd_, FS_IOC_SETFLAGS, &marcas);
            }
            ::close(fd_);
        }
        ::chmod(ruta_.c_str(), 0755);
    }
    CarpetaSinEscritura(const CarpetaSinEscritura &) = delete;
    CarpetaSinEscritura &operator=(const CarpetaSinEscritura &) = delete;

private:
    std::string ruta_;
    int fd_ = -1;
};
