// Common services shared by the program: tax-id checks, treasury names,
// online assistance, backup and restore of the declarations database.
// The library's surface: the classes the program creates by name and the
// by-name table of each one's members, a thin layer over their typed methods.
#include "cMiscelaneos.h"

#include "Objeto.h"

using comun::Miembro;
using comun::TipoMiembro;
using comun::Variant;

namespace {

template <class T>
using Tabla = std::vector<Miembro<T>>;

const Tabla<quelvar::cMiscelaneos> &miembrosMiscelaneos()
{
    using C = quelvar::cMiscelaneos;
    static const Tabla<C> t = {
        {"ValidaNifCif", TipoMiembro::Metodo, 1,
         [](C &c, auto &a) { return Variant(c.ValidaNifCif(a[0]->aTexto())); }},
    };
    return t;
}

struct ClaseCreable {
    const char *nombre;
    comun::Objeto *(*crear)();
};

template <class T>
comun::Objeto *crear(const char *nombre, const Tabla<T> &(*tabla)())
{
    return new comun::ObjetoTabla<T>(std::string("QuelvarComunLib.") + nombre, tabla());
}

const ClaseCreable clases[] = {
    {"cMiscelaneos", [] { return crear("cMiscelaneos", &miembrosMiscelaneos); }},
};

} // namespace

extern "C" __attribute__((visibility("default"))) comun::Objeto *comun_CrearObjeto(const char *clase)
{
    for (const auto &c : clases)
        if (comun::igualesSinMayusculas(c.nombre, clase))
            return c.crear();
    return nullptr;
}
