// The blocks of page 2 and the pages after it are not drawn yet: page 2
// prints with its header, identification strip and frames only, and the
// later pages are left out of the run (none of them ends a document, so no
// blank sheet is sent).
#include "Imprimir.h"

void Imprimir::ImprimirEtiquetasApartado2(Mm, Mm) {}
void Imprimir::ImprimirDatosApartado2(Mm, Mm) {}
void Imprimir::ImprimirEtiquetasApartado3(Mm, Mm) {}
void Imprimir::ImprimirDatosApartado3(Mm, Mm) {}

void Imprimir::ImprimirHojaApartados4y5(ImagenImpresion) {}
