#pragma once

class QFileDialog;
class QString;

// Gives the libraries loaded by name the program's user interface: the data
// server its busy pointer and message boxes, the common library its browser,
// file dialogs and messages (neither has windows of its own).
void ConectarServidor();

// The file dialog the common library asks for: a copy to write (guardar,
// the backup) or one to read (the restore), starting at `sugerido`, with a
// filter in the dialog's form.  Title, filter names, labels and buttons are
// the text table's, in the interface language; Qt's own dialog is used so
// that they can be set.
void PrepararDialogoArchivo(QFileDialog &dialogo, bool guardar, const QString &sugerido, const QString &filtro);
