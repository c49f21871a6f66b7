#pragma once

// Registers every page of the program by its window name (RegistroPaginas).
// Called once at start-up, before the main window opens; calling it again
// puts the program's own pages back (tests that replaced one).
void RegistrarPaginasPrograma();
