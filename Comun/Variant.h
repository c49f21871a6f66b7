#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace comun {

enum class TipoVariant { Vacio, Nulo, Booleano, Entero, Largo, Simple, Doble, Texto, Arreglo };

class Variant;

// Bounds of one array dimension, both inclusive.
struct Limites {
    int inferior = 0;
    int superior = -1;
    int cuenta() const { return superior - inferior + 1; }
};

// Storage of an array value: one or two dimensions, indexed (column, row)
// when there are two.  Copied whole when the variant is copied.
class ArregloVariant;

class ArregloPtr {
public:
    ArregloPtr() = default;
    explicit ArregloPtr(std::unique_ptr<ArregloVariant> p);
    ArregloPtr(const ArregloPtr &otro);
    ArregloPtr(ArregloPtr &&) noexcept;
    ArregloPtr &operator=(const ArregloPtr &otro);
    ArregloPtr &operator=(ArregloPtr &&) noexcept;
    ~ArregloPtr();
    ArregloVariant *get() const { return p_.get(); }
    ArregloVariant *operator->() const { return p_.get(); }

private:
    std::unique_ptr<ArregloVariant> p_;
};

struct NuloTag {};

// A value of any kind, as values travel between the program and the data
// server: Empty and Null are distinct, numbers keep their width, arrays keep
// their bounds.  Conversions follow the rules callers rely on and raise
// comun::Error 6 (overflow), 9 (subscript), 13 (type mismatch) or
// 94 (invalid use of Null).
class Variant {
public:
    Variant() = default;
    // Copies and moves are compiled once, in Variant.cpp.  Inlined at every
    // call site, gcc 12 at -O2/-O3 follows the text branch of std::variant's
    // copy and move for values it knows hold a number, and warns that the
    // text is read uninitialized (-Wmaybe-uninitialized): a false report
    // that stopped the optimised builds under -Werror.
    Variant(const Variant &otro);
    Variant(Variant &&otro) noexcept;
    Variant &operator=(const Variant &otro);
    Variant &operator=(Variant &&otro) noexcept;
    ~Variant() = default;
    Variant(NuloTag) : v_(NuloTag{}) {}
    Variant(bool b) : v_(b) {}
    Variant(int16_t i) : v_(i) {}
    Variant(int32_t i) : v_(i) {}
    Variant(float f) : v_(f) {}
    Variant(double d) : v_(d) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(const char *s) : v_(std::string(s)) {}
    Variant(std::string_view s) : v_(std::string(s)) {}
    // Wider integers become 32-bit; raises 6 when they do not fit.
    static Variant desdeEntero64(int64_t i);

    static Variant nulo() { return Variant(NuloTag{}); }
    static Variant arreglo(int inferior, int superior);
    static Variant arreglo(int inferior1, int superior1, int inferior2, int superior2);
    // A two-dimensional array that takes over its elements, column index
    // running fastest: datos must hold exactly one element per cell.
    static Variant arreglo(int inferior1, int superior1, int inferior2, int superior2, std::vector<Variant> &&datos);

    TipoVariant tipo() const;
    bool esVacio() const { return tipo() == TipoVariant::Vacio; }
    bool esNulo() const { return tipo() == TipoVariant::Nulo; }
    bool esArreglo() const { return tipo() == TipoVariant::Arreglo; }
    bool esTexto() const { return tipo() == TipoVariant::Texto; }
    bool esNumerico() const;   // a number, a Boolean, Empty, or a text that reads as a number

    bool aBooleano() const;
    int16_t aEntero() const;   // rounds half to even, 6 when out of range
    int32_t aLargo() const;
    float aSimple() const;
    double aDoble() const;
    std::string aTexto() const;

    // Arrays.
    int dimensiones() const;                 // 0 when not an array
    Limites limites(int dimension = 1) const; // 9 when the dimension does not exist
    int inferior(int dimension = 1) const { return limites(dimension).inferior; }
    int superior(int dimension = 1) const { return limites(dimension).superior; }
    Variant &operator()(int indice);
    const Variant &operator()(int indice) const;
    Variant &operator()(int columna, int fila);
    const Variant &operator()(int columna, int fila) const;
    // Changes the bounds keeping every element whose indexes are still valid;
    // on a value that is not an array it creates one.
    void redimensionar(int inferior, int superior);
    void redimensionar(int inferior1, int superior1, int inferior2, int superior2);

    // Same kind and same value (arrays: same bounds and elements).
    bool operator==(const Variant &otro) const;
    bool operator!=(const Variant &otro) const { return !(*this == otro); }

    // Text form for diagnostics and tests: kind and value.
    std::string describir() const;

private:
    std::variant<std::monostate, NuloTag, bool, int16_t, int32_t, float, double, std::string, ArregloPtr> v_;
};

inline const Variant Nulo = Variant::nulo();

// The kind name used in error descriptions ("Integer", "String", …).
const char *nombreTipo(TipoVariant t);

} // namespace comun
