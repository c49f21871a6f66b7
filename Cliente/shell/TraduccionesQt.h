#pragma once

// Qt's own dialogs and buttons (the print dialog, the file dialogs, the
// standard buttons of message boxes) speak Spanish in both languages of the
// program: Qt has no Basque translation, and Spanish is the program's other
// language.  Installs Qt's Spanish translation in the running application
// once; false when the system has none installed.
bool CargarTraduccionesQt();
