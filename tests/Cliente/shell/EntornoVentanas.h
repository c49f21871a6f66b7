#pragma once

#include "ProgramaPrueba.h"

// The program started on a copy of the databases in a folder of its own,
// with the program's pages registered and an empty declaration; the tests
// make their own main windows.
using EntornoVentanas = ProgramaPrueba;
