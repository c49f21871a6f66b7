// The library's surface: the classes the program creates by name and the
// by-name table of each one's members, a thin layer over their typed methods.
#include "AvisosServidor.h"
#include "cDeclaracionesSvr.h"
#include "cGeneral.h"
#include "cTDeclaraciones.h"
#include "cTParticipes.h"
#include "cTSucesores.h"
#include "cTraspaso.h"
#include "cConexionDAO.h"

#include "Objeto.h"

using comun::Miembro;
using comun::TipoMiembro;
using comun::Variant;

namespace {

// Each Tabla lists a class's by-name members: the name, its kind, the number of arguments (one
// more than the highest index of a that it uses) and the function that serves it.
template <class T>
using Tabla = comun::TablaMiembros<T>;

// The three lists of the declaration service: criteria, result buffer,
// sort key and direction, each by reference.
using Lista = int32_t (svr::cDeclaracionesSvr::*)(const Variant &, Variant &, int16_t, const std::string &);

// A template on the member pointer gives one capture-free function for each list method, so the
// three list entries share this body; the method's count becomes the result.
template <Lista M>
Variant lista(svr::cDeclaracionesSvr &c, std::vector<Variant *> &a)
{
    // The sort key and direction are read from arguments 2 and 3, while arguments 0 and 1, the
    // criteria and the result buffer, go through as the Variants themselves.
    auto orden = comun::refEntero(a[2]);
    auto direccion = comun::refTexto(a[3]);
    return Variant((c.*M)(*a[0], *a[1], *orden, *direccion));
}

// The members that take one row buffer, and those that take one key.
using ConBuffer = void (svr::cDeclaracionesSvr::*)(const Variant &);
using ConClave = void (svr::cDeclaracionesSvr::*)(int32_t);

// The one-buffer members get argument 0 as the Variant itself and always return an empty Variant.
template <ConBuffer M>
Variant conBuffer(svr::cDeclaracionesSvr &c, std::vector<Variant *> &a)
{
    (c.*M)(*a[0]);
    return Variant();
}

// The one-key members read argument 0 as a whole number through its reference and call the method
// with that value.
template <ConClave M>
Variant conClave(svr::cDeclaracionesSvr &c, std::vector<Variant *> &a)
{
    auto clave = comun::refLargo(a[0]);
    (c.*M)(*clave);
    return Variant();
}

// Built once, on the first call, and returned by reference afterwards; a name may appear twice, as
// a property setter and as its getter, told apart by the member kind.
const Tabla<svr::cDeclaracionesSvr> &miembrosDeclaraciones()
{
    using C = svr::cDeclaracionesSvr;
    using comun::refEntero;
    using comun::refLargo;
    using comun::refTexto;
    constexpr auto M = TipoMiembro::Metodo;
    static const Tabla<C> t = {
        {"CargarDeclaracion", M, 12,
         [](C &c, auto &a) {
             // Arguments 0 and 9, the key and the number of participants, are read as whole
             // numbers; the other ten Variants reach the method untouched.
             auto clave = refLargo(a[0]);
             auto numParti = refEntero(a[9]);
             c.CargarDeclaracion(*clave, *a[1], *a[2], *a[3], *a[4], *a[5], *a[6], *a[7], *a[8], *numParti,
                                 *a[10], *a[11]);
             return Variant();
         }},
        {"GuardarDeclaracion", M, 9,
         [](C &c, auto &a) {
             // The nine buffers go straight to the method, whose result is handed back to the
             // caller.
             return Variant(c.GuardarDeclaracion(*a[0], *a[1], *a[2], *a[3], *a[4], *a[5], *a[6], *a[7], *a[8]));
         }},
        {"DameDeclaraciones", M, 4, lista<&C::DameDeclaraciones>},
        {"mdbname", TipoMiembro::PropiedadAsignar, 1,
         [](C &c, auto &a) { c.setMdbname(*refTexto(a[0])); return Variant(); }},
        {"mdbname", TipoMiembro::PropiedadLeer, 0, [](C &c, auto &) { return Variant(c.mdbname()); }},
        {"DameParticipes", M, 4, lista<&C::DameParticipes>},
        {"DameParticipesAux", M, 5,
         [](C &c, auto &a) {
             // This is the list shape with a fifth argument, the key, so it is written out here
             // rather than made from lista.
             auto orden = refEntero(a[2]);
             auto direccion = refTexto(a[3]);
             auto clave = refLargo(a[4]);
             return Variant(c.DameParticipesAux(*a[0], *a[1], *orden, *direccion, *clave));
         }},
        {"InsertarParticipes", M, 1, [](C &c, auto &a) { return Variant(c.InsertarParticipes(*a[0])); }},
        {"EliminarParticipes", M, 1, conClave<&C::EliminarParticipes>},
        {"EliminarDeclaracion", M, 1, conClave<&C::EliminarDeclaracion>},
        {"AñadirParticipe", M, 1, [](C &c, auto &a) { return Variant(c.AnadirParticipe(*a[0])); }},
        {"ModificarParticipe", M, 1, conBuffer<&C::ModificarParticipe>},
        // The name the program has always called it by.
        {"EliminarParicipe", M, 1, conClave<&C::EliminarParicipe>},
        {"AñadirSucesor", M, 1, [](C &c, auto &a) { return c.AnadirSucesor(*a[0]); }},
        {"ModificarSucesor", M, 1, conBuffer<&C::ModificarSucesor>},
        {"EliminarSucesor", M, 1, conClave<&C::EliminarSucesor>},
        {"cargarSucesores", M, 1, [](C &c, auto &a) { return c.cargarSucesores(*refLargo(a[0])); }},
        {"IniciarGuardado", M, 0, [](C &c, auto &) { c.IniciarGuardado(); return Variant(); }},
        {"ConfirmarGuardado", M, 0, [](C &c, auto &) { c.ConfirmarGuardado(); return Variant(); }},
        {"DeshacerGuardado", M, 0, [](C &c, auto &) { c.DeshacerGuardado(); return Variant(); }},
    };
    return t;
}

// The look-up members of cGeneral come in two kinds: a statement and a text
// result, or a statement and a variant result.
using ConsultaTexto = void (svr::cGeneral::*)(const std::string &, std::string &);
using ConsultaVariant = void (svr::cGeneral::*)(const std::string &, Variant &);

// The text look-ups pass the statement as argument 0; the method writes its answer into argument
// 1, and the return is always an empty Variant.
template <ConsultaTexto M>
Variant consultaTexto(svr::cGeneral &c, std::vector<Variant *> &a)
{
    auto sql = comun::refTexto(a[0]);
    auto resultado = comun::refTexto(a[1]);
    (c.*M)(*sql, *resultado);
    return Variant();
}

// Argument 1 reaches the method as the Variant itself, so the answer may be of any kind.
template <ConsultaVariant M>
Variant consultaVariant(svr::cGeneral &c, std::vector<Variant *> &a)
{
    auto sql = comun::refTexto(a[0]);
    (c.*M)(*sql, *a[1]);
    return Variant();
}

const Tabla<svr::cGeneral> &miembrosGeneral()
{
    using C = svr::cGeneral;
    using comun::refEntero;
    using comun::refTexto;
    constexpr auto M = TipoMiembro::Metodo;
    // The two database names are set-only here; neither has a getter entry.
    static const Tabla<C> t = {
        {"mdbnameread", TipoMiembro::PropiedadAsignar, 1,
         [](C &c, auto &a) { c.setMdbnameread(*refTexto(a[0])); return Variant(); }},
        {"mdbnamewrite", TipoMiembro::PropiedadAsignar, 1,
         [](C &c, auto &a) { c.setMdbnamewrite(*refTexto(a[0])); return Variant(); }},
        {"NumeroDeclaraciones", M, 0, [](C &c, auto &) { return Variant(c.NumeroDeclaraciones()); }},
        {"DameFechaMinimaMaxima", M, 1, [](C &c, auto &a) { c.DameFechaMinimaMaxima(*a[0]); return Variant(); }},
        {"DameIdioma", M, 0, [](C &c, auto &) { return Variant(c.DameIdioma()); }},
        {"CargarResultado", M, 2, consultaVariant<&C::CargarResultado>},
        {"ObtenerCodigoEpigrafe", M, 2, consultaTexto<&C::ObtenerCodigoEpigrafe>},
        {"ObtenerDescripcionEpigrafe", M, 2, consultaTexto<&C::ObtenerDescripcionEpigrafe>},
        {"ObtenerCodigoCausa", M, 2, consultaTexto<&C::ObtenerCodigoCausa>},
        {"ObtenerCodigoFormaJuridica", M, 2, consultaTexto<&C::ObtenerCodigoFormaJuridica>},
        {"ObtenerDescripcionSiglas", M, 2, consultaTexto<&C::ObtenerDescripcionSiglas>},
        {"ObtenerNombreProvincia", M, 2, consultaTexto<&C::ObtenerNombreProvincia>},
        {"ObtenerEpigrafe", M, 2, consultaVariant<&C::ObtenerEpigrafe>},
        {"ObtenerMotivoCambio", M, 2, consultaVariant<&C::ObtenerMotivoCambio>},
        {"ObtenerFormaJuridica", M, 2, consultaVariant<&C::ObtenerFormaJuridica>},
        {"ObtenerDescActivEcon", M, 2, consultaTexto<&C::ObtenerDescActivEcon>},
        {"ObtenerDescFormaJuridica", M, 2, consultaTexto<&C::ObtenerDescFormaJuridica>},
        {"CargarMunicipio", M, 2, consultaVariant<&C::CargarMunicipio>},
        {"ObtenerCausaCese", M, 2, consultaVariant<&C::ObtenerCausaCese>},
        {"ObtenerDescriCese", M, 2, consultaVariant<&C::ObtenerDescriCese>},
        {"URLAct", M, 0, [](C &c, auto &) { return Variant(c.URLAct()); }},
        {"ObtenerActOnline", M, 0, [](C &c, auto &) { return Variant(c.ObtenerActOnline()); }},
        {"CambiarIdioma", M, 1, [](C &c, auto &a) { c.CambiarIdioma(*refTexto(a[0])); return Variant(); }},
        {"GuardarActOnline", M, 1, [](C &c, auto &a) { return c.GuardarActOnline(*refEntero(a[0])); }},
    };
    return t;
}

const Tabla<svr::cTraspaso> &miembrosTraspaso()
{
    using C = svr::cTraspaso;
    // The three paths are taken as converted copies of argument 0 (aTexto) rather than through a
    // reference, as a setter writes nothing back.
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

// The table classes are the library's own building blocks, but any client
// may create them by name too.  Their search statements hand back the text
// alone: the values that go with its "?" stay with the services, which run
// both together.
template <class C>
Variant sqlBusqueda(C &, std::vector<Variant *> &a)
{
    // SQLBusqueda is called on the class, and the object goes unused; the criteria are argument 0,
    // and the sort key and direction are arguments 1 and 2.
    auto orden = comun::refEntero(a[1]);
    auto direccion = comun::refTexto(a[2]);
    return Variant(C::SQLBusqueda(*a[0], *orden, *direccion).sql);
}

const Tabla<svr::cTDeclaraciones> &miembrosTDeclaraciones()
{
    using C = svr::cTDeclaraciones;
    using comun::refLargo;
    using comun::refTexto;
    constexpr auto M = TipoMiembro::Metodo;
    // Built by a lambda called once, because the row-image accessors are appended in a loop after
    // the fixed members.
    static const Tabla<C> t = [] {
        Tabla<C> r = {
            {"key_csde", TipoMiembro::PropiedadAsignar, 1,
             [](C &c, auto &a) { c.setKey_csde(a[0]->aLargo()); return Variant(); }},
            {"key_csde", TipoMiembro::PropiedadLeer, 0, [](C &c, auto &) { return Variant(c.key_csde()); }},
            {"Seleccionar", M, 0, [](C &c, auto &) { return Variant(c.Seleccionar()); }},
            {"UltimoCSDE", M, 0, [](C &c, auto &) { return Variant(c.UltimoCSDE()); }},
            {"Insertar", M, 0, [](C &c, auto &) { return Variant(c.Insertar()); }},
            {"Modificar", M, 0, [](C &c, auto &) { return Variant(c.Modificar()); }},
            {"SQLBusqueda", M, 3, sqlBusqueda<C>},
            {"EliminarDeclaracion", M, 2,
             [](C &, auto &a) {
                 // EliminarDeclaracion is also called on the class: the key and the file path come
                 // from the arguments, not from the object.
                 auto clave = refLargo(a[0]);
                 auto ruta = refTexto(a[1]);
                 C::EliminarDeclaracion(*clave, *ruta);
                 return Variant();
             }},
        };
        // One pair of accessors per property of the row image; the values
        // are taken by value.
        for (const svr::ColumnaDeclaracion &col : svr::columnasDeclaracion()) {
            // Columns that no property mirrors, the four street codes, get no accessor, while the
            // four properties that no column backs still get theirs.
            if (!col.tienePropiedad())
                continue;
            // Each accessor captures the entry's address and hands that entry to fijar or valor.
            const svr::ColumnaDeclaracion *p = &col;
            // Setter and getter share the property's name and differ in kind and argument count (1
            // and 0); the setter passes argument 0 as the Variant itself.
            r.push_back({col.propiedad, TipoMiembro::PropiedadAsignar, 1,
                         [p](C &c, auto &a) { c.fijar(*p, *a[0]); return Variant(); }});
            // The getter returns what valor gives for the entry, as it is.
            r.push_back({col.propiedad, TipoMiembro::PropiedadLeer, 0, [p](C &c, auto &) { return c.valor(*p); }});
        }
        return r;
    }();
    return t;
}

const Tabla<svr::cTParticipes> &miembrosTParticipes()
{
    using C = svr::cTParticipes;
    using comun::refEntero;
    using comun::refLargo;
    using comun::refTexto;
    constexpr auto M = TipoMiembro::Metodo;
    // The writers: a buffer or a key, and the file to write on.
    const auto conBufferYRuta = [](int32_t (C::*m)(const Variant &, const std::string &)) {
        // Each factory captures the member pointer by value, so the entries it returns still work
        // once the local lambdas are gone; argument 1 is the file to write on.
        return [m](C &c, std::vector<Variant *> &a) { return Variant((c.*m)(*a[0], *refTexto(a[1]))); };
    };
    const auto conClaveYRuta = [](void (C::*m)(int32_t, const std::string &)) {
        // The key writers read argument 0 as a whole number through its reference and return an
        // empty Variant.
        return [m](C &c, std::vector<Variant *> &a) {
            auto clave = refLargo(a[0]);
            (c.*m)(*clave, *refTexto(a[1]));
            return Variant();
        };
    };
    static const Tabla<C> t = {
        {"Seleccionar", M, 3,
         [](C &c, auto &a) {
             // Argument 0 is the key, argument 1 the buffer Seleccionar fills, and argument 2 the
             // number of rows read.
             auto clave = refLargo(a[0]);
             auto numero = refEntero(a[2]);
             // Seleccionar counts in 32 bits, so the caller's number is copied into leidos, and
             // the result is written back through numero cast to 16 bits; the method's bool
             // becomes the return.
             int32_t leidos = *numero;
             const bool hay = c.Seleccionar(*clave, *a[1], leidos);
             *numero = static_cast<int16_t>(leidos);
             return Variant(hay);
         }},
        {"SQLBusqueda", M, 3, sqlBusqueda<C>},
        {"SQLBusquedaAux", M, 4,
         [](C &, auto &a) {
             auto orden = refEntero(a[1]);
             auto direccion = refTexto(a[2]);
             auto clave = refLargo(a[3]);
             // This is the search with the declaration key as argument 3; as with SQLBusqueda,
             // only the text goes back.
             return Variant(C::SQLBusquedaAux(*a[0], *orden, *direccion, *clave).sql);
         }},
        {"EliminarParticipes", M, 2, conClaveYRuta(&C::EliminarParticipes)},
        {"Insertar", M, 2, conBufferYRuta(&C::Insertar)},
        {"ModificarParticipe", M, 2, conBufferYRuta(&C::ModificarParticipe)},
        {"EliminarParticipe", M, 2, conClaveYRuta(&C::EliminarParticipe)},
    };
    return t;
}

const Tabla<svr::cTSucesores> &miembrosTSucesores()
{
    using C = svr::cTSucesores;
    using comun::refLargo;
    using comun::refTexto;
    constexpr auto M = TipoMiembro::Metodo;
    // The writers take the buffer or key and the file path as argument 1; Seleccionar returns the
    // method's result as it is.
    static const Tabla<C> t = {
        {"Seleccionar", M, 1, [](C &c, auto &a) { return c.Seleccionar(*refLargo(a[0])); }},
        {"Insertar", M, 2, [](C &c, auto &a) { return Variant(c.Insertar(*a[0], *refTexto(a[1]))); }},
        {"UltimoCSSU", M, 0, [](C &c, auto &) { return Variant(c.UltimoCSSU()); }},
        {"ModificarSucesor", M, 2,
         [](C &c, auto &a) { return Variant(c.ModificarSucesor(*a[0], *refTexto(a[1]))); }},
        {"EliminarSucesor", M, 2,
         [](C &c, auto &a) {
             // Argument 0 is the successor's key, read as a whole number, and argument 1 is the
             // file path.
             auto clave = refLargo(a[0]);
             c.EliminarSucesor(*clave, *refTexto(a[1]));
             return Variant();
         }},
    };
    return t;
}

// The classes comun_CrearObjeto can create, by the name the program passes; each entry pairs the
// class with the function that gives its member table.
const comun::ClaseCreable clases[] = {
    {"cDeclaracionesSvr", &comun::crearConTabla<svr::cDeclaracionesSvr, &miembrosDeclaraciones>},
    {"cGeneral", &comun::crearConTabla<svr::cGeneral, &miembrosGeneral>},
    {"cTraspaso", &comun::crearConTabla<svr::cTraspaso, &miembrosTraspaso>},
    {"cTDeclaraciones", &comun::crearConTabla<svr::cTDeclaraciones, &miembrosTDeclaraciones>},
    {"cTParticipes", &comun::crearConTabla<svr::cTParticipes, &miembrosTParticipes>},
    {"cTSucesores", &comun::crearConTabla<svr::cTSucesores, &miembrosTSucesores>},
};

} // namespace

// extern "C" keeps the symbol's name unmangled, and the visibility attribute exports it even when
// the library's other symbols are hidden, so the program can find it by name.
extern "C" __attribute__((visibility("default"))) comun::Objeto *comun_CrearObjeto(const char *clase)
{
    // The look-up is handed to CrearDeLista over clases, with the library's name passed along.
    return comun::CrearDeLista("SvrDTavrin", clases, clase);
}

// The entry through which the program sets the busy pointer lives with the
// connection; this keeps it in the library even before a service uses it.
[[maybe_unused]] static void (*const anclaPunteroOcupado)(void (*)(bool)) = &svr_FijarPunteroOcupado;

// The program shows the data server's own messages (the upgrade's) in its
// message boxes; a null function sends them to stderr again.
extern "C" __attribute__((visibility("default"))) void svr_FijarAviso(void (*aviso)(const char *texto,
                                                                                   const char *titulo))
{
    // A null pointer puts the stderr printer back, as an empty FuncionAviso does.
    if (!aviso) {
        svr::FijarAviso(nullptr);
        return;
    }
    // The C function is wrapped so that the hook's strings reach it as C strings; those pointers
    // are valid only for the length of the call.
    svr::FijarAviso([aviso](const std::string &texto, const std::string &titulo) {
        aviso(texto.c_str(), titulo.c_str());
    });
}
