#include "BaseDatosInterno.h"

#include <charconv>

// The program's text order: comparison without regard to case in Spanish
// order, the LIKE that goes with it, and the SQL texts made from names and
// values.

namespace comun {

using detalle::kFuente;

namespace {

// Invalid UTF-8 bytes stand for themselves, outside the range of real
// characters, so that no two different texts compare equal.
constexpr char32_t kByteSuelto = 0x110000;

inline char32_t leerCodigo(std::string_view s, size_t &i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    int resto = 0;
    char32_t cp = 0;
    if (b >= 0xC2 && b < 0xE0) {
        resto = 1;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b < 0xF0) {
        resto = 2;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b < 0xF5) {
        resto = 3;
        cp = b & 0x07;
    } else {
        ++i;
        return kByteSuelto + b;
    }
    if (i + resto >= s.size()) {
        ++i;
        return kByteSuelto + b;
    }
    for (int k = 1; k <= resto; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kByteSuelto + b;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += resto + 1;
    return cp;
}

inline char32_t aMinuscula(char32_t cp)
{
    if (cp >= 'A' && cp <= 'Z')
        return cp + 32;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 32;
    return cp;
}

// Base letter of the lower-case Latin-1 letters à (U+00E0) to ÿ (U+00FF);
// 0 where the character keeps a place of its own.  ñ is marked with '~'.
constexpr char kBaseLatin1[32] = {
    'a', 'a', 'a', 'a', 'a', 'a', 0,   'c',   // à á â ã ä å æ ç
    'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',   // è é ê ë ì í î ï
    0,   '~', 'o', 'o', 'o', 'o', 'o', 0,     // ð ñ ò ó ô õ ö ÷
    'o', 'u', 'u', 'u', 'u', 'y', 0,   'y'    // ø ù ú û ü ý þ ÿ
};

// Weight of a character at the first level: the letter without case or
// accent, Ñ right after N, everything outside ASCII and Latin-1 letters after.
inline uint32_t pesoPrimario(char32_t cp)
{
    cp = aMinuscula(cp);
    if (cp < 0x80)
        return cp * 2;
    if (cp >= 0xE0 && cp <= 0xFF) {
        const char base = kBaseLatin1[cp - 0xE0];
        if (base == '~')
            return 'n' * 2 + 1;
        if (base)
            return static_cast<uint32_t>(base) * 2;
    }
    return 0x200 + cp;
}

void anadirUtf8(std::string &s, char32_t cp)
{
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int colacionEspanol(void *, int na, const void *a, int nb, const void *b)
{
    return compararSinMayusculas(std::string_view(static_cast<const char *>(a), static_cast<size_t>(na)),
                                 std::string_view(static_cast<const char *>(b), static_cast<size_t>(nb)));
}

std::string textoNumero(double d)
{
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, d);
    (void)ec;
    return std::string(buf, fin);
}

// A float as the double of its shortest decimal form, so that 0.1f is stored

} // namespace

namespace detalle {

double floatADouble(float f)
{
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, f);
    (void)ec;
    double d = 0;
    std::from_chars(buf, fin, d);
    return d;
}

} // namespace detalle

int compararSinMayusculas(std::string_view a, std::string_view b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const uint32_t pa = pesoPrimario(leerCodigo(a, i));
        const uint32_t pb = pesoPrimario(leerCodigo(b, j));
        if (pa != pb)
            return pa < pb ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    // Same letters: the accents decide.
    i = j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = aMinuscula(leerCodigo(a, i));
        const char32_t cb = aMinuscula(leerCodigo(b, j));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

bool igualesSinMayusculas(std::string_view a, std::string_view b)
{
    return compararSinMayusculas(a, b) == 0;
}

std::string minusculas(std::string_view texto)
{
    std::string r;
    r.reserve(texto.size());
    size_t i = 0;
    while (i < texto.size()) {
        const size_t antes = i;
        const char32_t cp = leerCodigo(texto, i);
        if (cp >= kByteSuelto)
            r.append(texto.substr(antes, i - antes));
        else
            anadirUtf8(r, aMinuscula(cp));
    }
    return r;
}

std::string patronPrefijo(std::string_view texto)
{
    std::string r;
    r.reserve(texto.size() + 1);
    for (char c : texto) {
        if (c == '\\' || c == '%' || c == '_')
            r += '\\';
        r += c;
    }
    r += '%';
    return r;
}

std::string citarIdentificador(std::string_view nombre)
{
    std::string r = "\"";
    for (char c : nombre) {
        if (c == '"')
            r += '"';
        r += c;
    }
    r += '"';
    return r;
}

std::string literalSql(const Variant &valor)
{
    switch (valor.tipo()) {
    case TipoVariant::Vacio:
    case TipoVariant::Nulo:
        return "NULL";
    case TipoVariant::Booleano:
        return valor.aBooleano() ? "-1" : "0";
    case TipoVariant::Entero:
    case TipoVariant::Largo:
        return std::to_string(valor.aLargo());
    case TipoVariant::Simple:
        return textoNumero(detalle::floatADouble(valor.aSimple()));
    case TipoVariant::Doble:
        return textoNumero(valor.aDoble());
    case TipoVariant::Texto: {
        std::string r = "'";
        for (char c : valor.aTexto()) {
            if (c == '\'')
                r += '\'';
            r += c;
        }
        return r + "'";
    }
    case TipoVariant::Arreglo:
        break;
    }
    lanzar(ErrTipos, kFuente, "Una matriz no puede ser un valor de la base de datos.");
}

namespace {

// LIKE without regard to case for the Spanish and Basque letters too (the
// engine's own LIKE folds ASCII only): "ñandú%" finds "ÑANDÚ".
bool coincideLike(std::string_view patron, std::string_view texto, char32_t escape)
{
    std::vector<char32_t> p, t;
    for (size_t i = 0; i < patron.size();)
        p.push_back(leerCodigo(patron, i));
    for (size_t i = 0; i < texto.size();)
        t.push_back(aMinuscula(leerCodigo(texto, i)));
    size_t ip = 0, it = 0, estrella = std::string::npos, marca = 0;
    while (it < t.size()) {
        if (ip < p.size() && p[ip] == '%' ) {
            estrella = ip++;
            marca = it;
            continue;
        }
        if (ip < p.size()) {
            bool literal = false;
            char32_t c = p[ip];
            size_t paso = 1;
            if (escape && c == escape && ip + 1 < p.size()) {
                c = p[ip + 1];
                literal = true;
                paso = 2;
            }
            if ((!literal && c == '_') || aMinuscula(c) == t[it]) {
                ip += paso;
                ++it;
                continue;
            }
        }
        if (estrella == std::string::npos)
            return false;
        ip = estrella + 1;
        it = ++marca;
    }
    while (ip < p.size() && p[ip] == '%')
        ++ip;
    return ip == p.size();
}

void funcionLike(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto texto = [](sqlite3_value *v) {
        const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
        return std::string_view(p ? p : "", static_cast<size_t>(sqlite3_value_bytes(v)));
    };
    char32_t escape = 0;
    if (argc == 3) {
        const std::string_view e = texto(argv[2]);
        size_t i = 0;
        if (!e.empty())
            escape = leerCodigo(e, i);
        if (e.empty() || i != e.size()) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    sqlite3_result_int(ctx, coincideLike(texto(argv[0]), texto(argv[1]), escape) ? 1 : 0);
}

} // namespace

void registrarOrdenTexto(sqlite3 *db)
{
    // The program's order has a name of its own, used only in the program's
    // statements and never in a file's schema: every SQLite tool sorts and
    // checks the indexes of a file with the same built-in NOCASE.
    sqlite3_create_collation_v2(db, kIntercalacionEspanol, SQLITE_UTF8, nullptr, colacionEspanol, nullptr);
    for (int argumentos : {2, 3})
        sqlite3_create_function(db, "like", argumentos, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, funcionLike,
                                nullptr, nullptr);
}

namespace {

// SQLite's own NOCASE: byte by byte, the ASCII capitals as small letters,
// and of two texts equal as far as the shorter goes, the shorter first.
int colacionNocaseMotor(void *, int n1, const void *t1, int n2, const void *t2)
{
    const auto *a = static_cast<const unsigned char *>(t1);
    const auto *b = static_cast<const unsigned char *>(t2);
    const auto minuscula = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : int(c); };
    for (int i = 0, n = n1 < n2 ? n1 : n2; i < n; ++i)
        if (const int d = minuscula(a[i]) - minuscula(b[i]); d != 0)
            return d;
    return n1 - n2;
}

} // namespace

void detalle::nocaseDelMotor(sqlite3 *db) noexcept
{
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, colacionNocaseMotor, nullptr);
}

void BaseDatos::nocaseComoAntes()
{
    sqlite3 *db = conexion().db;
    if (sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, colacionEspanol, nullptr) != SQLITE_OK)
        detalle::errorMotor(db, {});
}

} // namespace comun
