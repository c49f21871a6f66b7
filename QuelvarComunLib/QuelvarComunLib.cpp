// Common services shared by the program: tax-id checks, treasury names,
// online assistance, backup and restore of the declarations database.
#include "Objeto.h"

extern "C" __attribute__((visibility("default"))) comun::Objeto *comun_CrearObjeto(const char *)
{
    return nullptr;
}
