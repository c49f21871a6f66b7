#pragma once

// Registers the pages written so far in place of their stand-ins, and the
// stand-in of the print dialog.  Called at start-up after
// RegistrarPaginasPrograma().
void RegistrarPaginas();
