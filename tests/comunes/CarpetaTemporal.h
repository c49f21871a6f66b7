/*
 * Gives each test its own folder under the system's temporary directory, named from two random
 * numbers, made on construction and removed with everything in it on destruction; copying is
 * deleted so only one object removes it. The helpers read and write whole files as raw bytes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

// A folder of its own for one test, removed with everything in it.
class CarpetaTemporal {
public:
    CarpetaTemporal()
    {
        std::random_device rd;
        ruta_ = std::filesystem::temp_directory_path() /
                ("dtavrin-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(ruta_);
    }
    ~CarpetaTemporal()
    {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(ruta_, ec);
    }
    CarpetaTemporal(const CarpetaTemporal &) = delete;
    CarpetaTemporal &operator=(const CarpetaTemporal &) = delete;

    const std::filesystem::path &ruta() const { return ruta_; }
    std::string archivo(const std::string &nombre) const { return (ruta_ / nombre).string(); }

private:
    std::filesystem::path ruta_;
};

inline std::string leerBytes(const std::string &ruta)
{
    std::ifstream in(ruta, std::ios::binary);
    // A file that cannot be opened reads as the empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void escribirBytes(const std::string &ruta, const std::string &bytes)
{
    // Any earlier content is discarded.
    std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
    out << bytes;
}
