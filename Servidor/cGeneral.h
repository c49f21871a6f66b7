#pragma once

#include <string>

namespace svr {

// Lookups on the read-only database, the declaration count and the
// language and update settings.
class cGeneral {
public:
    void setMdbnameread(const std::string &ruta) { mdbnameread_ = ruta; }
    void setMdbnamewrite(const std::string &ruta) { mdbnamewrite_ = ruta; }

private:
    std::string mdbnameread_;
    std::string mdbnamewrite_;
};

} // namespace svr
