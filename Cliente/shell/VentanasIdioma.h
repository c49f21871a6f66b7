#pragma once

// The language, preferences and about windows, as the main window opens
// them.

// The language window, modal; shown on the first run.
void MostrarFrmIdioma();
// The preferences window, modal.
void MostrarFrmPreferencias();
// The about window, without waiting for it.
void MostrarFrmAbout();
