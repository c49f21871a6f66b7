// The blocks of page 2 and the pages after it are not drawn yet: page 2
// prints with its header, identification strip and frames only, and the
// later pages are left out of the run (none of them ends a document, so no
// blank sheet is sent).
#include "Imprimir.h"


void Imprimir::ImprimirHojaApartados6y7(Mm, Mm, ImagenImpresion) {}
void Imprimir::ImprimirAnexoI(ImagenImpresion) {}
void Imprimir::ImprimirAnexoII() {}
void Imprimir::ImprimirAnexoIII(ImagenImpresion) {}
