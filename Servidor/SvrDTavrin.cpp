// The library's surface: the classes the program creates by name and the
// by-name table of each one's members, a thin layer over their typed methods.
#include "cDeclaracionesSvr.h"
#include "cGeneral.h"
#include "cTraspaso.h"
#include "cConexionDAO.h"

#include "Objeto.h"

using comun::Miembro;
using comun::TipoMiembro;
using comun::Variant;

namespace {

template <class T>
using Tabla = std::vector<Miembro<T>>;

const Tabla<svr::cDeclaracionesSvr> &miembrosDeclaraciones()
{
    using C = svr::cDeclaracionesSvr;
    static const Tabla<C> t = {
        {"mdbname", TipoMiembro::PropiedadAsignar, 1,
         [](C &c, auto &a) { c.setMdbname(a[0]->aTexto()); return Variant(); }},
        {"mdbname", TipoMiembro::PropiedadLeer, 0, [](C &c, auto &) { return Variant(c.mdbname()); }},
    };
    return t;
}

const Tabla<svr::cGeneral> &miembrosGeneral()
{
    using C = svr::cGeneral;
    static const Tabla<C> t = {
        {"mdbnameread", TipoMiembro::PropiedadAsignar, 1,
         [](C &c, auto &a) { c.setMdbnameread(a[0]->aTexto()); return Variant(); }},
        {"mdbnamewrite", TipoMiembro::PropiedadAsignar, 1,
         [](C &c, auto &a) { c.setMdbnamewrite(a[0]->aTexto()); return Variant(); }},
    };
    return t;
}

const Tabla<svr::cTraspaso> &miembrosTraspaso()
{
    using C = svr::cTraspaso;
    static const Tabla<C> t = {
        {"mdblec", TipoMiembro::PropiedadAsignar, 1,
         [](C &c, auto &a) { c.setMdblec(a[0]->aTexto()); return Variant(); }},
        {"mdbmod", TipoMiembro::PropiedadAsignar, 1,
         [](C &c, auto &a) { c.setMdbmod(a[0]->aTexto()); return Variant(); }},
        {"mdbPath", TipoMiembro::PropiedadAsignar, 1,
         [](C &c, auto &a) { c.setMdbPath(a[0]->aTexto()); return Variant(); }},
        {"Traspaso", TipoMiembro::Metodo, 0, [](C &c, auto &) { return Variant(c.Traspaso()); }},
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
    return new comun::ObjetoTabla<T>(std::string("SvrDTavrin.") + nombre, tabla());
}

const ClaseCreable clases[] = {
    {"cDeclaracionesSvr", [] { return crear("cDeclaracionesSvr", &miembrosDeclaraciones); }},
    {"cGeneral", [] { return crear("cGeneral", &miembrosGeneral); }},
    {"cTraspaso", [] { return crear("cTraspaso", &miembrosTraspaso); }},
};

} // namespace

extern "C" __attribute__((visibility("default"))) comun::Objeto *comun_CrearObjeto(const char *clase)
{
    for (const auto &c : clases)
        if (comun::igualesSinMayusculas(c.nombre, clase))
            return c.crear();
    return nullptr;
}

// The entry through which the program sets the busy pointer lives with the
// connection; this keeps it in the library even before a service uses it.
[[maybe_unused]] static void (*const anclaPunteroOcupado)(void (*)(bool)) = &svr_FijarPunteroOcupado;
