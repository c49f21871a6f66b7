/*
 * Implements Variant, a value kept in a std::variant whose alternative index is read as its
 * TipoVariant, with conversions between kinds, text rendering and arrays of one or two dimensions.
 * Every numeric conversion goes through aDoble, which reads text with leerNumero; the integer
 * conversions then round half to even and raise overflow outside their range. Arrays live in an
 * ArregloVariant behind ArregloPtr, which copies deeply, so two Variants never share elements;
 * indexing, resizing and equality all work from its bounds.
 */
#include "Variant.h"

#include "Error.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace comun {

// Bounds per dimension plus the elements; a 2-D array stores columns fastest, so the cells of one
// row lie side by side.
class ArregloVariant {
public:
    std::vector<Limites> limites;
    std::vector<Variant> datos;

    size_t posicion(int i) const
    {
        // Only a one-dimensional array takes one index: with bounds 1 To 5, i = 3 gives slot 2.
        const Limites &l = limites.at(0);
        if (limites.size() != 1 || i < l.inferior || i > l.superior)
            lanzar(ErrSubindice, "Variant", "Subíndice fuera del intervalo");
        return size_t(i - l.inferior);
    }
    size_t posicion(int c, int f) const
    {
        if (limites.size() != 2)
            lanzar(ErrSubindice, "Variant", "Subíndice fuera del intervalo");
        const Limites &lc = limites[0];
        const Limites &lf = limites[1];
        if (c < lc.inferior || c > lc.superior || f < lf.inferior || f > lf.superior)
            lanzar(ErrSubindice, "Variant", "Subíndice fuera del intervalo");
        // Columns vary fastest: with columns 0 To 2 (three to a row) and rows 1 To 4, cell (2, 3)
        // lies at 2 + (3 - 1) × 3 = 8.
        return size_t(c - lc.inferior) + size_t(f - lf.inferior) * size_t(lc.cuenta());
    }
};

ArregloPtr::ArregloPtr(std::unique_ptr<ArregloVariant> p) : p_(std::move(p)) {}
// Copies deeply, so a change through one copy never shows in the other; moves only take the
// pointer.
ArregloPtr::ArregloPtr(const ArregloPtr &otro)
    : p_(otro.p_ ? std::make_unique<ArregloVariant>(*otro.p_) : nullptr) {}
ArregloPtr &ArregloPtr::operator=(const ArregloPtr &otro)
{
    if (this != &otro)
        p_ = otro.p_ ? std::make_unique<ArregloVariant>(*otro.p_) : nullptr;
    return *this;
}
ArregloPtr::ArregloPtr(ArregloPtr &&) noexcept = default;
ArregloPtr &ArregloPtr::operator=(ArregloPtr &&) noexcept = default;
ArregloPtr::~ArregloPtr() = default;

namespace {

[[noreturn]] void errorTipos() { lanzar(ErrTipos, "Variant", "No coinciden los tipos"); }
[[noreturn]] void errorNulo() { lanzar(ErrUsoNulo, "Variant", "Uso no válido de Null"); }
[[noreturn]] void errorDesbordamiento() { lanzar(ErrDesbordamiento, "Variant", "Desbordamiento"); }

std::string recortar(std::string_view s)
{
    // Only spaces and tabs are stripped; any other blank makes leerNumero refuse the text.
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return std::string(s.substr(a, b - a));
}

// Reads a text as a number: optional sign, digits, one decimal separator
// (point or comma), optional exponent.  Blanks around are allowed.
bool leerNumero(std::string_view texto, double &resultado)
{
    std::string s = recortar(texto);
    if (s.empty())
        return false;
    bool separador = false;
    // A comma reads as a decimal point and a second separator of either kind refuses the text:
    // "1,5" gives 1.5, but "1.234,5" is not a number.
    for (char &c : s) {
        if (c == ',' || c == '.') {
            if (separador)
                return false;
            separador = true;
            c = '.';
        }
    }
    // Only plain decimal notation: no hexadecimal, "inf" or "nan".
    for (char c : s) {
        // Signs and e pass this filter; strtod then refuses a misplaced one, such as "1e" or
        // "+-1", by stopping before the end.
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
            return false;
    }
    errno = 0;
    char *fin = nullptr;
    double d = std::strtod(s.c_str(), &fin);
    // The whole text must be consumed, and a value too large for a double, such as "1e400", sets
    // ERANGE and is refused.
    if (fin != s.c_str() + s.size() || errno == ERANGE)
        return false;
    resultado = d;
    return true;
}

double redondearPar(double d)
{
    return std::nearbyint(d); // default rounding mode: half to even
}

std::string formatearDoble(double d, int precision)
{
    // Whole values under 10^15 print with no exponent or decimals: 1234567.0 gives "1234567".
    // Others use %g with the given significant digits, so 1e20 gives "1e+20" and 0.1f widened to
    // double with 7 digits gives "0.1".
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", d);
        return buf;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    return buf;
}

} // namespace

Variant::Variant(const Variant &otro) = default;
Variant::Variant(Variant &&otro) noexcept = default;
Variant &Variant::operator=(const Variant &otro) = default;
Variant &Variant::operator=(Variant &&otro) noexcept = default;

// Values outside 32 bits raise overflow rather than wrapping: 2147483648 fails, 2147483647 gives a
// Largo.
Variant Variant::desdeEntero64(int64_t i)
{
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
        errorDesbordamiento();
    return Variant(int32_t(i));
}

Variant Variant::arreglo(int inferior, int superior)
{
    Variant v;
    v.redimensionar(inferior, superior);
    return v;
}

Variant Variant::arreglo(int inferior1, int superior1, int inferior2, int superior2)
{
    Variant v;
    v.redimensionar(inferior1, superior1, inferior2, superior2);
    return v;
}

Variant Variant::arreglo(int inferior1, int superior1, int inferior2, int superior2, std::vector<Variant> &&datos)
{
    // A dimension may be empty (superior one below inferior), and datos must hold exactly columns
    // × rows values, columns fastest as posicion reads them; 0 To 1 by 0 To 2 needs six.
    if (superior1 < inferior1 - 1 || superior2 < inferior2 - 1 ||
        datos.size() != size_t(superior1 - inferior1 + 1) * size_t(superior2 - inferior2 + 1))
        lanzar(ErrSubindice, "Variant", "Subíndice fuera del intervalo");
    auto nuevo = std::make_unique<ArregloVariant>();
    nuevo->limites = {Limites{inferior1, superior1}, Limites{inferior2, superior2}};
    nuevo->datos = std::move(datos);
    Variant v;
    v.v_ = ArregloPtr(std::move(nuevo));
    return v;
}

TipoVariant Variant::tipo() const
{
    // Relies on TipoVariant listing its kinds in the same order as the alternatives of v_.
    return static_cast<TipoVariant>(v_.index());
}

bool Variant::esNumerico() const
{
    // Empty counts as numeric; text counts only when leerNumero accepts it, so the text "True" is
    // not numeric although aDoble turns it into -1.
    switch (tipo()) {
    case TipoVariant::Vacio:
    case TipoVariant::Booleano:
    case TipoVariant::Entero:
    case TipoVariant::Largo:
    case TipoVariant::Simple:
    case TipoVariant::Doble:
        return true;
    case TipoVariant::Texto: {
        double d;
        return leerNumero(std::get<std::string>(v_), d);
    }
    default:
        return false;
    }
}

double Variant::aDoble() const
{
    switch (tipo()) {
    case TipoVariant::Vacio: return 0;
    case TipoVariant::Nulo: errorNulo();
    case TipoVariant::Booleano: return std::get<bool>(v_) ? -1 : 0;
    case TipoVariant::Entero: return std::get<int16_t>(v_);
    case TipoVariant::Largo: return std::get<int32_t>(v_);
    case TipoVariant::Simple: return std::get<float>(v_);
    case TipoVariant::Doble: return std::get<double>(v_);
    case TipoVariant::Texto: {
        const std::string &s = std::get<std::string>(v_);
        double d;
        if (leerNumero(s, d))
            return d;
        std::string r = recortar(s);
        // Only these three spellings of each word are taken; "tRUE" raises a type mismatch.
        if (r == "True" || r == "TRUE" || r == "true")
            return -1;
        if (r == "False" || r == "FALSE" || r == "false")
            return 0;
        errorTipos();
    }
    case TipoVariant::Arreglo: errorTipos();
    }
    errorTipos();
}

bool Variant::aBooleano() const
{
    // Any nonzero value is true, so the text "0,5" is true; Null raises through aDoble.
    return aDoble() != 0;
}

int16_t Variant::aEntero() const
{
    // A value already of this kind is returned as is; any other is rounded half to even: 2.5 gives
    // 2, 3.5 gives 4, and 32767.5 rounds to 32768 and overflows.
    if (tipo() == TipoVariant::Entero)
        return std::get<int16_t>(v_);
    double d = redondearPar(aDoble());
    // Written as a negated range test so that NaN, which fails every comparison, also raises
    // overflow.
    if (!(d >= std::numeric_limits<int16_t>::min() && d <= std::numeric_limits<int16_t>::max()))
        errorDesbordamiento();
    return int16_t(d);
}

int32_t Variant::aLargo() const
{
    if (tipo() == TipoVariant::Largo)
        return std::get<int32_t>(v_);
    double d = redondearPar(aDoble());
    if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()))
        errorDesbordamiento();
    return int32_t(d);
}

float Variant::aSimple() const
{
    double d = aDoble();
    // Finite values beyond the largest float raise overflow; infinities and NaN pass through, and
    // extra precision is dropped without error.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
        errorDesbordamiento();
    return float(d);
}

std::string Variant::aTexto() const
{
    switch (tipo()) {
    case TipoVariant::Vacio: return {};
    case TipoVariant::Nulo: errorNulo();
    // "True" and "False" are spellings that aDoble reads back.
    case TipoVariant::Booleano: return std::get<bool>(v_) ? "True" : "False";
    case TipoVariant::Entero: return std::to_string(std::get<int16_t>(v_));
    case TipoVariant::Largo: return std::to_string(std::get<int32_t>(v_));
    case TipoVariant::Simple: return formatearDoble(std::get<float>(v_), 7);
    case TipoVariant::Doble: return formatearDoble(std::get<double>(v_), 15);
    case TipoVariant::Texto: return std::get<std::string>(v_);
    case TipoVariant::Arreglo: errorTipos();
    }
    errorTipos();
}

int Variant::dimensiones() const
{
    if (!esArreglo())
        return 0;
    return int(std::get<ArregloPtr>(v_)->limites.size());
}

Limites Variant::limites(int dimension) const
{
    if (!esArreglo())
        errorTipos();
    const auto &l = std::get<ArregloPtr>(v_)->limites;
    // Dimensions count from 1: limites(2) of a 2-D array gives its row bounds.
    if (dimension < 1 || dimension > int(l.size()))
        lanzar(ErrSubindice, "Variant", "Subíndice fuera del intervalo");
    return l[size_t(dimension - 1)];
}

Variant &Variant::operator()(int indice)
{
    if (!esArreglo())
        errorTipos();
    ArregloVariant *a = std::get<ArregloPtr>(v_).get();
    // A non-array raises a type mismatch; one index on a 2-D array, or an index out of bounds,
    // raises a subscript error.
    return a->datos[a->posicion(indice)];
}

const Variant &Variant::operator()(int indice) const
{
    if (!esArreglo())
        errorTipos();
    const ArregloVariant *a = std::get<ArregloPtr>(v_).get();
    return a->datos[a->posicion(indice)];
}

Variant &Variant::operator()(int columna, int fila)
{
    if (!esArreglo())
        errorTipos();
    ArregloVariant *a = std::get<ArregloPtr>(v_).get();
    return a->datos[a->posicion(columna, fila)];
}

const Variant &Variant::operator()(int columna, int fila) const
{
    if (!esArreglo())
        errorTipos();
    const ArregloVariant *a = std::get<ArregloPtr>(v_).get();
    return a->datos[a->posicion(columna, fila)];
}

void Variant::redimensionar(int inferior, int superior)
{
    // An empty array (superior = inferior - 1) is allowed; anything smaller raises before the
    // value is touched.
    if (superior < inferior - 1)
        lanzar(ErrSubindice, "Variant", "Subíndice fuera del intervalo");
    auto nuevo = std::make_unique<ArregloVariant>();
    nuevo->limites = {Limites{inferior, superior}};
    nuevo->datos.resize(size_t(superior - inferior + 1));
    // Elements keep their index, not their position: resizing 1 To 5 to 3 To 7 keeps items 3 to 5,
    // drops 1 and 2, and leaves 6 and 7 Empty. A non-array or 2-D value is discarded whole.
    if (esArreglo() && dimensiones() == 1) {
        const ArregloVariant &viejo = *std::get<ArregloPtr>(v_).get();
        const Limites &l = viejo.limites[0];
        for (int i = std::max(inferior, l.inferior); i <= std::min(superior, l.superior); ++i)
            nuevo->datos[size_t(i - inferior)] = std::move(const_cast<ArregloVariant &>(viejo).datos[size_t(i - l.inferior)]);
    }
    // The old array is replaced only after every move, so an allocation that fails above leaves
    // the value as it was.
    v_ = ArregloPtr(std::move(nuevo));
}

void Variant::redimensionar(int inferior1, int superior1, int inferior2, int superior2)
{
    if (superior1 < inferior1 - 1 || superior2 < inferior2 - 1)
        lanzar(ErrSubindice, "Variant", "Subíndice fuera del intervalo");
    auto nuevo = std::make_unique<ArregloVariant>();
    nuevo->limites = {Limites{inferior1, superior1}, Limites{inferior2, superior2}};
    nuevo->datos.resize(size_t(superior1 - inferior1 + 1) * size_t(superior2 - inferior2 + 1));
    // Cells are kept by (column, row) where old and new bounds overlap; a value that is not
    // already 2-D is discarded.
    if (esArreglo() && dimensiones() == 2) {
        ArregloVariant &viejo = *std::get<ArregloPtr>(v_).get();
        const Limites lc = viejo.limites[0], lf = viejo.limites[1];
        for (int f = std::max(inferior2, lf.inferior); f <= std::min(superior2, lf.superior); ++f)
            for (int c = std::max(inferior1, lc.inferior); c <= std::min(superior1, lc.superior); ++c)
                nuevo->datos[nuevo->posicion(c, f)] = std::move(viejo.datos[viejo.posicion(c, f)]);
    }
    v_ = ArregloPtr(std::move(nuevo));
}

bool Variant::operator==(const Variant &otro) const
{
    // Different kinds are never equal, so Entero 1 and Largo 1 differ; Empty equals Empty and Null
    // equals Null.
    if (tipo() != otro.tipo())
        return false;
    switch (tipo()) {
    case TipoVariant::Vacio:
    case TipoVariant::Nulo: return true;
    case TipoVariant::Booleano: return std::get<bool>(v_) == std::get<bool>(otro.v_);
    case TipoVariant::Entero: return std::get<int16_t>(v_) == std::get<int16_t>(otro.v_);
    case TipoVariant::Largo: return std::get<int32_t>(v_) == std::get<int32_t>(otro.v_);
    case TipoVariant::Simple: return std::get<float>(v_) == std::get<float>(otro.v_);
    case TipoVariant::Doble: return std::get<double>(v_) == std::get<double>(otro.v_);
    case TipoVariant::Texto: return std::get<std::string>(v_) == std::get<std::string>(otro.v_);
    // Arrays are equal when every dimension has the same bounds and each element compares equal in
    // turn.
    case TipoVariant::Arreglo: {
        const ArregloVariant *a = std::get<ArregloPtr>(v_).get();
        const ArregloVariant *b = std::get<ArregloPtr>(otro.v_).get();
        if (a->limites.size() != b->limites.size())
            return false;
        for (size_t i = 0; i < a->limites.size(); ++i)
            if (a->limites[i].inferior != b->limites[i].inferior || a->limites[i].superior != b->limites[i].superior)
                return false;
        return a->datos == b->datos;
    }
    }
    return false;
}

const char *nombreTipo(TipoVariant t)
{
    switch (t) {
    case TipoVariant::Vacio: return "Empty";
    case TipoVariant::Nulo: return "Null";
    case TipoVariant::Booleano: return "Boolean";
    case TipoVariant::Entero: return "Integer";
    case TipoVariant::Largo: return "Long";
    case TipoVariant::Simple: return "Single";
    case TipoVariant::Doble: return "Double";
    case TipoVariant::Texto: return "String";
    case TipoVariant::Arreglo: return "Array";
    }
    return "?";
}

std::string Variant::describir() const
{
    // Gives the kind name and the value, e.g. "Long 5", "String "ab"", or the bounds of an array
    // such as "Array(0 To 2, 1 To 4)".
    std::string r = nombreTipo(tipo());
    switch (tipo()) {
    case TipoVariant::Vacio:
    case TipoVariant::Nulo: return r;
    case TipoVariant::Arreglo: {
        r += "(";
        for (int d = 1; d <= dimensiones(); ++d) {
            if (d > 1) r += ", ";
            r += std::to_string(inferior(d)) + " To " + std::to_string(superior(d));
        }
        return r + ")";
    }
    case TipoVariant::Texto: return r + " \"" + std::get<std::string>(v_) + "\"";
    default: return r + " " + aTexto();
    }
}

} // namespace comun
