#pragma once

// What the common library asks of the program that loads it.  The library
// has no windows of its own: opening an address in the desktop's browser,
// choosing a file and showing a message are done by the program, which
// installs one function for each once the library is loaded.  Until a
// function is installed the library goes without it: nothing is opened, the
// suggested file is taken as chosen, nothing is shown (the text of the last
// message can still be read from the object).  A restore is the exception:
// it replaces the stored declarations only when the user says yes, so
// without the question it replaces nothing.  Texts are UTF-8.

#include <dlfcn.h>

#include <string>

extern "C" {

// Opens an address in the desktop's browser.
typedef void (*QuelvarAbrirDireccion)(const char *direccion);

// Asks the user for a file: to write (guardar 1) or to read (guardar 0),
// starting at the suggested path, with a filter in the form
// "description|pattern;pattern" and the language offset (0 Spanish, 10000
// Basque).  Writes the chosen path, NUL-terminated, into `elegido` (at most
// `capacidad` bytes with the NUL) and returns 1; returns 0 when the user
// cancels or the path does not fit.
typedef int (*QuelvarDialogoArchivo)(int guardar, const char *sugerido, const char *filtro, int idioma,
                                     char *elegido, int capacidad);

// Asks the user whether the backup `archivo`, checked and about to be
// restored, may replace the declarations stored now; `idioma` is the
// language offset.  Returns 1 to go on, 0 to leave everything as it is.
typedef int (*QuelvarConfirmarRestauracion)(const char *archivo, int idioma);

// Kinds of message.
enum { QuelvarInformacion = 0, QuelvarAviso = 1, QuelvarError = 2 };
// Shows a message box with one OK button.
typedef void (*QuelvarMostrarMensaje)(const char *texto, const char *titulo, int tipo);

// Null removes a function already installed.
void quelvar_FijarAbrirDireccion(QuelvarAbrirDireccion funcion);
void quelvar_FijarDialogoArchivo(QuelvarDialogoArchivo funcion);
void quelvar_FijarMostrarMensaje(QuelvarMostrarMensaje funcion);
void quelvar_FijarConfirmarRestauracion(QuelvarConfirmarRestauracion funcion);

} // extern "C"

// For the program: installs the functions in the library of the program
// folder `carpeta` (loading it if it is not loaded yet; it stays loaded).
// False when the library cannot be found or loaded.
inline bool quelvar_InstalarEnganches(const std::string &carpeta, QuelvarAbrirDireccion abrir,
                                      QuelvarDialogoArchivo dialogo, QuelvarMostrarMensaje mensaje,
                                      QuelvarConfirmarRestauracion confirmar = nullptr)
{
    const std::string ruta = carpeta + "/libQuelvarComunLib.so";
    void *h = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h)
        return false;
    auto fAbrir = reinterpret_cast<void (*)(QuelvarAbrirDireccion)>(dlsym(h, "quelvar_FijarAbrirDireccion"));
    auto fDialogo = reinterpret_cast<void (*)(QuelvarDialogoArchivo)>(dlsym(h, "quelvar_FijarDialogoArchivo"));
    auto fMensaje = reinterpret_cast<void (*)(QuelvarMostrarMensaje)>(dlsym(h, "quelvar_FijarMostrarMensaje"));
    auto fConfirmar = reinterpret_cast<void (*)(QuelvarConfirmarRestauracion)>(
        dlsym(h, "quelvar_FijarConfirmarRestauracion"));
    if (!fAbrir || !fDialogo || !fMensaje || !fConfirmar)
        return false;
    fAbrir(abrir);
    fDialogo(dialogo);
    fMensaje(mensaje);
    fConfirmar(confirmar);
    return true;
}
