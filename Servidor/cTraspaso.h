#pragma once

#include <string>

namespace svr {

// Brings a declarations database of an older layout up to the current one.
class cTraspaso {
public:
    void setMdblec(const std::string &ruta) { mdblec_ = ruta; }
    void setMdbmod(const std::string &ruta) { mdbmod_ = ruta; }
    void setMdbPath(const std::string &ruta) { mdbPath_ = ruta; }
    bool Traspaso() { return false; }

private:
    std::string mdblec_;
    std::string mdbmod_;
    std::string mdbPath_;
};

} // namespace svr
