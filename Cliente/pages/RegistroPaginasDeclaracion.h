#pragma once

// Registers every window the main window and the navigation open by name
// (RegistroPaginas): the declaration list, the pages of a declaration and
// the print dialog.  Called once at start-up, before the main window opens;
// calling it again puts the program's own windows back (tests that replaced
// one).
void RegistrarPaginas();
