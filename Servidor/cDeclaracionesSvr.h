#pragma once

#include <string>

namespace svr {

// The declaration service: loads and saves whole declarations, answers the
// declaration and participant lists and writes participants and successors.
class cDeclaracionesSvr {
public:
    void setMdbname(const std::string &ruta) { mdbname_ = ruta; }
    const std::string &mdbname() const { return mdbname_; }

private:
    std::string mdbname_;
};

} // namespace svr
