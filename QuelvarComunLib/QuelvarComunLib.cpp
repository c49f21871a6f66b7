// Common services shared by the program: tax-id checks, treasury names,
// online assistance, backup and restore of the declarations database.
// The library's surface: the classes the program creates by name and the
// by-name table of each one's members, a thin layer over their typed methods.
#include "cMiscelaneos.h"
#include "cSaveAsRestore.h"

#include "Objeto.h"

#include <type_traits>
#include <utility>

using comun::Miembro;
using comun::TipoMiembro;
using comun::Variant;

namespace {

template <class T>
using Tabla = comun::TablaMiembros<T>;

// A property the program sets and may read back.
template <class T, class V>
void propiedad(Tabla<T> &t, const char *nombre, V T::*campo)
{
    // Each property gets two entries under one name, an assignment taking one argument and a read
    // taking none, so a lookup by name must also tell the member kinds apart.
    t.push_back({nombre, TipoMiembro::PropiedadAsignar, 1, [campo](T &c, auto &a) {
                     // The conversion is chosen at compile time from the field's type: text
                     // through aTexto, int16_t through aEntero, which rounds half to even and
                     // raises 6 when out of range, and any other type through aLargo.
                     if constexpr (std::is_same_v<V, std::string>)
                         c.*campo = a[0]->aTexto();
                     else if constexpr (std::is_same_v<V, int16_t>)
                         c.*campo = a[0]->aEntero();
                     else
                         c.*campo = a[0]->aLargo();
                     return Variant();
                 }});
    // The read wraps the field as it is, so a 16-bit field comes back as an Integer rather than
    // widened.
    t.push_back({nombre, TipoMiembro::PropiedadLeer, 0, [campo](T &c, auto &) { return Variant(c.*campo); }});
}

const Tabla<quelvar::cMiscelaneos> &miembrosMiscelaneos()
{
    using C = quelvar::cMiscelaneos;
    // Built once, on the first call, by a lambda that runs immediately; C++ makes this
    // initialisation thread-safe, and the returned reference stays valid for the rest of the
    // program.
    static const Tabla<C> t = [] {
        Tabla<C> t = {
            {"ValidaNifCif", TipoMiembro::Metodo, 1,
             [](C &c, auto &a) { return Variant(c.ValidaNifCif(a[0]->aTexto())); }},
            {"HaciendaFiscalidad", TipoMiembro::PropiedadLeer, 0,
             [](C &c, auto &) { return Variant(c.HaciendaFiscalidad()); }},
            {"DireccionAsistencia", TipoMiembro::PropiedadLeer, 0,
             [](C &c, auto &) { return Variant(c.DireccionAsistencia()); }},
            {"AccesoAyuOnline", TipoMiembro::Metodo, 0, [](C &c, auto &) { return Variant(c.AccesoAyuOnline()); }},
            {"MostrarOnlineInfo", TipoMiembro::Metodo, 0,
             [](C &c, auto &) { return Variant(c.MostrarOnlineInfo()); }},
        };
        propiedad(t, "Idioma", &C::Idioma);
        propiedad(t, "Parent", &C::Parent);
        return t;
    }();
    return t;
}

const Tabla<quelvar::cSaveAsRestore> &miembrosSaveAsRestore()
{
    using C = quelvar::cSaveAsRestore;
    static const Tabla<C> t = [] {
        Tabla<C> t = {
            {"CrearBackup", TipoMiembro::Metodo, 0, [](C &c, auto &) { return Variant(c.CrearBackup()); }},
            {"CrearRestore", TipoMiembro::Metodo, 0, [](C &c, auto &) { return Variant(c.CrearRestore()); }},
            {"Mensaje", TipoMiembro::PropiedadLeer, 0, [](C &c, auto &) { return Variant(c.Mensaje()); }},
        };
        // One initializer list deduces a single pair type, so all eight fields must share one
        // member type; a field of another type needs its own propiedad call, as Idioma and Parent
        // have.
        for (auto [nombre, campo] : {std::pair{"ArchivoOrigen", &C::ArchivoOrigen},
                                     std::pair{"ArchivoDestino", &C::ArchivoDestino},
                                     std::pair{"RutaOrigen", &C::RutaOrigen},
                                     std::pair{"RutaDestino", &C::RutaDestino},
                                     std::pair{"Filtro", &C::Filtro},
                                     std::pair{"BDLectura", &C::BDLectura},
                                     std::pair{"BDTabla", &C::BDTabla},
                                     std::pair{"BDCampo", &C::BDCampo}})
            propiedad(t, nombre, campo);
        propiedad(t, "Idioma", &C::Idioma);
        propiedad(t, "Parent", &C::Parent);
        return t;
    }();
    return t;
}

// Each entry pairs the class name the program asks for with a factory built from that class and
// its member table.
const comun::ClaseCreable clases[] = {
    {"cMiscelaneos", &comun::crearConTabla<quelvar::cMiscelaneos, &miembrosMiscelaneos>},
    {"cSaveAsRestore", &comun::crearConTabla<quelvar::cSaveAsRestore, &miembrosSaveAsRestore>},
};

} // namespace

// The exported C entry point the program resolves by name; the requested class name is looked up
// in clases, with the library's name also passed to CrearDeLista.
extern "C" __attribute__((visibility("default"))) comun::Objeto *comun_CrearObjeto(const char *clase)
{
    return comun::CrearDeLista("QuelvarComunLib", clases, clase);
}
