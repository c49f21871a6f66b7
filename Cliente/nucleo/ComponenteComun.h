#pragma once

#include <QString>

#include <functional>

// Connects the common library QuelvarComunLib to the program.  The library
// has no windows: its messages go through the program's message service,
// and opening an address or choosing a file through the functions the
// window layer gives here at start-up.
struct DialogosComponenteComun {
    // Opens a web address in the desktop's browser; false when it could not
    // be opened, and the user is then told which address to open.
    std::function<bool(const QString &direccion)> abrirDireccion;
    // Asks for a file to write (guardar) or to read, starting at `sugerido`,
    // with a filter already in the file dialog's form (FiltroDialogo).
    // Returns the chosen path, or an empty text when the user cancels.
    std::function<QString(bool guardar, const QString &sugerido, const QString &filtro)> elegirArchivo;
};

// Installs the functions in the library of the program folder, loading it
// if needed, with the program's question before a restore.  False when the
// library cannot be loaded.
bool InstalarComponenteComun(DialogosComponenteComun dialogos);

// No browser took the address: the user is told, in the interface language,
// which address to open.
void AvisarDireccionNoAbierta(const QString &direccion);

// Asks whether the backup `archivo` may replace the declarations stored now,
// naming the date and time the copy was made.  True when the user agrees.
bool ConfirmarRestauracion(const QString &archivo);

// A filter of the form "description|pattern;pattern[|description|…]" as a
// file-dialog filter: "description (pattern pattern)" per pair, joined by ";;".  A
// bare extension ("mdb") becomes "*.mdb"; repeated patterns are kept once.
QString FiltroDialogo(const QString &filtro);
