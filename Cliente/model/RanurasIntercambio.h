#pragma once

#include "Intercambio.h"
#include "TextoFijo.h"
#include "Variant.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

// The exchange arrays that carry a declaration to and from the data server:
// each model class describes its slots once, as a table of
// {slot, kind, member}, and one loop reads or writes them all.

// How a slot travels in the array.
enum class TipoRanura { Texto, Largo, Entero };

// SoloGuardar: the loop only writes the slot; loading leaves it alone,
// because the data server never hands it back or because a rule of the
// class's own reads it.
enum class SentidoRanura { Ambos, SoloGuardar };

namespace intercambio {

inline QString texto(const comun::Variant &v)
{
    return QString::fromStdString(v.aTexto());
}

inline comun::Variant variante(const QString &t)
{
    return comun::Variant(t.toStdString());
}

// A member from its slot, converted to the member's own type.
inline void cargar(QString &m, const comun::Variant &v) { m = texto(v); }
template <int N>
void cargar(TextoFijo<N> &m, const comun::Variant &v) { m = texto(v); }
inline void cargar(int32_t &m, const comun::Variant &v) { m = v.aLargo(); }
inline void cargar(int16_t &m, const comun::Variant &v) { m = v.aEntero(); }

// A member's value in the kind its slot travels as.
inline comun::Variant valor(const QString &m, TipoRanura tipo)
{
    comun::Variant v = variante(m);
    switch (tipo) {
    case TipoRanura::Texto: return v;
    case TipoRanura::Largo: return v.aLargo();
    case TipoRanura::Entero: return v.aEntero();
    }
    return v;
}
template <int N>
comun::Variant valor(const TextoFijo<N> &m, TipoRanura tipo) { return valor(m.texto(), tipo); }

inline comun::Variant valorNumero(int32_t n, TipoRanura tipo)
{
    switch (tipo) {
    case TipoRanura::Texto: return std::to_string(n);
    case TipoRanura::Largo: return n;
    case TipoRanura::Entero: return comun::Variant(n).aEntero();   // 6 when it does not fit
    }
    return n;
}
inline comun::Variant valor(int32_t m, TipoRanura tipo) { return valorNumero(m, tipo); }
inline comun::Variant valor(int16_t m, TipoRanura tipo) { return valorNumero(m, tipo); }

template <class P>
struct Puntero;
template <class C, class T>
struct Puntero<T C::*> {
    using Clase = C;
};

} // namespace intercambio

template <class C>
struct Ranura {
    int indice;
    TipoRanura tipo;
    SentidoRanura sentido;
    comun::Variant (*leer)(const C &, TipoRanura);
    void (*cargar)(C &, const comun::Variant &);
};

// True when every slot of a table lies inside an array of `ranuras` slots;
// each table is checked where it is written.
template <class C, std::size_t N>
constexpr bool ranurasDentro(const Ranura<C> (&tabla)[N], int ranuras)
{
    for (const Ranura<C> &r : tabla)
        if (r.indice < 0 || r.indice >= ranuras)
            return false;
    return true;
}

// One row of a slot table, bound to a data member by pointer.
template <auto Miembro>
constexpr Ranura<typename intercambio::Puntero<decltype(Miembro)>::Clase>
ranura(int indice, TipoRanura tipo, SentidoRanura sentido = SentidoRanura::Ambos)
{
    using C = typename intercambio::Puntero<decltype(Miembro)>::Clase;
    return {indice, tipo, sentido,
            [](const C &o, TipoRanura t) { return intercambio::valor(o.*Miembro, t); },
            [](C &o, const comun::Variant &v) { intercambio::cargar(o.*Miembro, v); }};
}

// Fills the members from the array; `desplazamiento` moves every slot (the
// repeated address blocks share one table).
template <class C>
void cargarRanuras(C &objeto, std::span<const Ranura<C>> tabla, const comun::Variant &buffer,
                   int desplazamiento = 0)
{
    for (const Ranura<C> &r : tabla)
        if (r.sentido == SentidoRanura::Ambos)
            r.cargar(objeto, buffer(r.indice + desplazamiento));
}

template <class C>
void obtenerRanuras(const C &objeto, std::span<const Ranura<C>> tabla, comun::Variant &buffer,
                    int desplazamiento = 0)
{
    for (const Ranura<C> &r : tabla)
        buffer(r.indice + desplazamiento) = r.leer(objeto, r.tipo);
}
