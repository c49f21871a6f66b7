// A small library created by name in the tests of the by-name layer: its
// members change their arguments, as the data server's do.
#include "Objeto.h"

using comun::Miembro;
using comun::TipoMiembro;
using comun::Variant;

namespace {

struct Contador {
    std::string ruta;
    int32_t total = 0;
};

const std::vector<Miembro<Contador>> &miembros()
{
    static const std::vector<Miembro<Contador>> t = {
        {"Ruta", TipoMiembro::PropiedadAsignar, 1,
         [](Contador &c, auto &a) { c.ruta = a[0]->aTexto(); return Variant(); }},
        {"Ruta", TipoMiembro::PropiedadLeer, 0, [](Contador &c, auto &) { return Variant(c.ruta); }},
        {"SoloAsignar", TipoMiembro::PropiedadAsignar, 1, [](Contador &, auto &) { return Variant(); }},
        // Doubles a 16-bit number in place and returns the running total.
        {"Doblar", TipoMiembro::Metodo, 1,
         [](Contador &c, auto &a) {
             auto n = comun::refEntero(a[0]);
             *n = int16_t(*n * 2);
             c.total += *n;
             return Variant(c.total);
         }},
        // Writes a text result into its second argument; the first only reads.
        {"AñadirTexto", TipoMiembro::Metodo, 2,
         [](Contador &, auto &a) {
             auto entrada = comun::refEntero(a[0]);
             auto salida = comun::refTexto(a[1]);
             *salida = "recibido " + std::to_string(*entrada);
             return Variant();
         }},
    };
    return t;
}

} // namespace

extern "C" __attribute__((visibility("default"))) comun::Objeto *comun_CrearObjeto(const char *clase)
{
    if (comun::igualesSinMayusculas(clase, "cContador"))
        return new comun::ObjetoTabla<Contador>("PruebaObjetos.cContador", miembros());
    return nullptr;
}
