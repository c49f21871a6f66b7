#pragma once

#include <QString>

// Reads one value of a file of sections and keys ("[seccion]", "clave=valor")
// the way the classic profile reader of the desktop does:
// - section and key names are compared without regard to case, with the
//   blanks around them ignored; the first matching section and, inside it,
//   the first matching key count;
// - the value is the text after the first "=", trimmed of blanks and tabs;
// - a missing file, section or key gives the default value;
// - the value delivered is cut to what a buffer of tamanoBuffer characters
//   holds with its terminator (tamanoBuffer - 1 characters).
// Lines starting with ";" are comments.  The file may be UTF-8 (with or
// without byte-order mark) or in the Western 8-bit code page.
QString LeerValorIni(const QString &seccion, const QString &clave, const QString &valorDefecto,
                     const QString &rutaArchivo, int tamanoBuffer = 1024);
