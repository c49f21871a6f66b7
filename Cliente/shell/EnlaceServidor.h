#pragma once

// Gives the libraries loaded by name the program's user interface: the data
// server its busy pointer and message boxes, the common library its browser,
// file dialogs and messages (neither has windows of its own).
void ConectarServidor();
