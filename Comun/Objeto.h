#pragma once

#include "Variant.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace comun {

// An object created by its creatable name ("Biblioteca.Clase") whose members
// are reached by name.  Every argument is passed by reference: the member may
// change the caller's variables.  A caller that passes a value passes the
// address of a temporary, and the change is lost.
class Objeto {
public:
    virtual ~Objeto() = default;
    virtual Variant llamar(std::string_view miembro, std::vector<Variant *> argumentos) = 0;
    virtual void asignar(std::string_view propiedad, Variant valor) = 0;
    virtual Variant leer(std::string_view propiedad) = 0;
    // The creatable name the object was created by, as its class spells it.
    virtual std::string nombreClase() const = 0;
};

// Creates an object of a library in the program folder by its creatable
// name, matched without regard to case.  The library is loaded the first time
// one of its classes is created and stays loaded.  Raises 429 for an unknown
// library or class.
std::unique_ptr<Objeto> CrearObjeto(std::string_view nombreCreable);

// A plain function a library exports (hooks the program sets, such as the
// busy pointer); null when the library has none of that name.  Raises 429
// when the library cannot be loaded.
void *BuscarFuncion(std::string_view biblioteca, const char *simbolo);

// The folder where the program and its libraries lie.  By default the folder
// of the running executable; tests point it at the build's program folder.
std::string CarpetaPrograma();
void FijarCarpetaPrograma(std::string carpeta);

// Names compared without regard to case, for ASCII and the Latin letters of
// Spanish and Basque (Ñ, accented vowels, Ç, Ü).
bool igualesSinMayusculas(std::string_view a, std::string_view b);
std::string aMinusculas(std::string_view s);

// --- For libraries: a by-name layer over ordinary typed classes. ---

enum class TipoMiembro { Metodo, PropiedadAsignar, PropiedadLeer };

template <class T>
struct Miembro {
    const char *nombre;
    TipoMiembro tipo;
    int numeroArgumentos;   // methods only; -1 accepts any number
    std::function<Variant(T &, std::vector<Variant *> &)> accion;
};

[[noreturn]] void errorMiembro(std::string_view clase, std::string_view miembro);
[[noreturn]] void errorArgumentos(std::string_view clase, std::string_view miembro, int esperados, int dados);
[[noreturn]] void errorSoloAsignar(std::string_view clase, std::string_view propiedad);

// An Objeto whose members come from a table; the typed object is kept inside
// and reachable through `objeto()`.
template <class T>
class ObjetoTabla : public Objeto {
public:
    ObjetoTabla(std::string nombre, const std::vector<Miembro<T>> &miembros)
        : nombre_(std::move(nombre)), miembros_(miembros) {}

    T &objeto() { return objeto_; }
    std::string nombreClase() const override { return nombre_; }

    Variant llamar(std::string_view miembro, std::vector<Variant *> argumentos) override
    {
        const Miembro<T> *m = buscar(miembro, TipoMiembro::Metodo);
        if (!m) {
            if (buscar(miembro, TipoMiembro::PropiedadLeer) && argumentos.empty())
                return leer(miembro);
            errorMiembro(nombre_, miembro);
        }
        if (m->numeroArgumentos >= 0 && int(argumentos.size()) != m->numeroArgumentos)
            errorArgumentos(nombre_, miembro, m->numeroArgumentos, int(argumentos.size()));
        return m->accion(objeto_, argumentos);
    }

    void asignar(std::string_view propiedad, Variant valor) override
    {
        const Miembro<T> *m = buscar(propiedad, TipoMiembro::PropiedadAsignar);
        if (!m)
            errorMiembro(nombre_, propiedad);
        std::vector<Variant *> args{&valor};
        m->accion(objeto_, args);
    }

    Variant leer(std::string_view propiedad) override
    {
        const Miembro<T> *m = buscar(propiedad, TipoMiembro::PropiedadLeer);
        if (!m) {
            if (buscar(propiedad, TipoMiembro::PropiedadAsignar))
                errorSoloAsignar(nombre_, propiedad);
            errorMiembro(nombre_, propiedad);
        }
        std::vector<Variant *> args;
        return m->accion(objeto_, args);
    }

private:
    const Miembro<T> *buscar(std::string_view nombre, TipoMiembro tipo) const
    {
        for (const auto &m : miembros_)
            if (m.tipo == tipo && igualesSinMayusculas(m.nombre, nombre))
                return &m;
        return nullptr;
    }

    std::string nombre_;
    const std::vector<Miembro<T>> &miembros_;
    T objeto_;
};

// A by-reference parameter of a given type: converted on entry, written back
// to the caller's variable only when the member changed it, so that a caller's
// variable of another kind keeps its kind when nothing is returned in it.
template <class V>
class ParametroRef {
public:
    ParametroRef(Variant *destino, V valor) : destino_(destino), valor_(valor), inicial_(valor) {}
    ParametroRef(const ParametroRef &) = delete;
    ParametroRef &operator=(const ParametroRef &) = delete;
    ~ParametroRef()
    {
        if (!(valor_ == inicial_))
            *destino_ = Variant(valor_);
    }
    V &operator*() { return valor_; }
    operator V &() { return valor_; }

private:
    Variant *destino_;
    V valor_;
    V inicial_;
};

inline ParametroRef<std::string> refTexto(Variant *v) { return {v, v->aTexto()}; }
inline ParametroRef<int16_t> refEntero(Variant *v) { return {v, v->aEntero()}; }
inline ParametroRef<int32_t> refLargo(Variant *v) { return {v, v->aLargo()}; }

template <class T>
using TablaMiembros = std::vector<Miembro<T>>;

// A class a library lets the program create: its name and the table of its
// members.
struct ClaseCreable {
    const char *nombre;
    Objeto *(*crear)(const char *biblioteca, const char *clase);
};

template <class T, const TablaMiembros<T> &(*Tabla)()>
Objeto *crearConTabla(const char *biblioteca, const char *clase)
{
    return new ObjetoTabla<T>(std::string(biblioteca) + "." + clase, Tabla());
}

// The class of that name (matched without regard to case) among a library's
// creatable classes, or null.
template <size_t N>
Objeto *CrearDeLista(const char *biblioteca, const ClaseCreable (&clases)[N], const char *clase)
{
    for (const auto &c : clases)
        if (igualesSinMayusculas(c.nombre, clase))
            return c.crear(biblioteca, c.nombre);
    return nullptr;
}

// Entry point every library exports: creates the class of that name (matched
// without regard to case) or returns null.
using FuncionCrear = Objeto *(*)(const char *clase);
inline constexpr const char *SimboloCrear = "comun_CrearObjeto";

} // namespace comun
