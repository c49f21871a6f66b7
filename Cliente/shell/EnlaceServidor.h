#pragma once

// Gives the data server, loaded by name, the program's way of showing a
// busy pointer and its own message boxes (it has no user interface).
void ConectarServidor();
