#pragma once

#include <optional>
#include <string>

// The library's side of the functions the program installs (Enganches.h).
namespace quelvar {

// False when the program has installed no function to open addresses.
bool AbrirDireccion(const std::string &direccion);
// The path the user chose; the suggested one when the program has installed
// no dialog; nothing when the user cancelled.
std::optional<std::string> ElegirArchivo(bool guardar, const std::string &sugerido, const std::string &filtro,
                                         int idioma);
void MostrarMensaje(const std::string &texto, const std::string &titulo, int tipo);
// Whether the user lets the backup `archivo` replace the stored declarations;
// true when the program has installed no way to ask.
bool ConfirmarRestauracion(const std::string &archivo, int idioma);

// The folder the library file lies in, ending in "/".
std::string CarpetaBiblioteca();

} // namespace quelvar
