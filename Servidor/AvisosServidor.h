#pragma once

// The few messages the data server shows itself (the upgrade of the
// declarations database) go through a hook: the library has no user
// interface, so the program sets one that shows a message box, and tests set
// one that records.  Until a hook is set the texts go to stderr.

#include <functional>
#include <string>

namespace svr {

using FuncionAviso = std::function<void(const std::string &texto, const std::string &titulo)>;

// An empty function puts the default back.
void FijarAviso(FuncionAviso funcion);
// Shows the message and returns once the user has closed it.
void Avisar(const std::string &texto, const std::string &titulo);

} // namespace svr
