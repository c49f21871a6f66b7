#include "BaseDatos.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <set>

namespace comun {

namespace {

const char *const kFuente = "BaseDatos";

// ---------------------------------------------------------------- texts ----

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

std::string mayusculasAscii(std::string_view s)
{
    std::string r(s);
    for (char &c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return r;
}

std::string recortar(std::string_view s)
{
    const auto inicio = s.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos)
        return {};
    const auto fin = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(inicio, fin - inicio + 1));
}

// The first words of a statement, to say in an error which one failed.
std::string inicioSentencia(std::string_view sql)
{
    std::string r;
    bool blanco = false;
    for (char c : sql) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blanco = !r.empty();
            continue;
        }
        if (blanco)
            r += ' ';
        blanco = false;
        r += c;
        if (r.size() >= 60) {
            r += "...";
            break;
        }
    }
    return r;
}

std::string citarRuta(const std::string &ruta) { return "\"" + ruta + "\""; }

// A save cut short leaves its journal beside the file; the next opening
// rolls it back, which means writing the file and deleting the journal.  In
// a folder that cannot be written that is impossible, and the engine only
// says "disk I/O error" or "read-only".
bool recuperacionSinEscritura(sqlite3 *db, int codigo)
{
    const int base = codigo & 0xFF;
    if (base != SQLITE_IOERR && base != SQLITE_READONLY && base != SQLITE_CANTOPEN)
        return false;
    const char *archivo = sqlite3_db_filename(db, "main");
    if (archivo == nullptr || *archivo == '\0')
        return false;
    const std::string ruta = archivo;
    struct stat st {};
    if (::stat((ruta + "-journal").c_str(), &st) != 0)
        return false;
    const auto barra = ruta.find_last_of('/');
    const std::string carpeta = barra == std::string::npos ? "." : barra == 0 ? "/" : ruta.substr(0, barra);
    return ::access(carpeta.c_str(), W_OK) != 0;
}

[[noreturn]] void errorMotor(sqlite3 *db, std::string_view sql)
{
    const int codigo = db ? sqlite3_extended_errcode(db) : SQLITE_MISUSE;
    if (db && recuperacionSinEscritura(db, codigo))
        lanzar(ErrRecuperacionSinEscritura, kFuente,
               "La última grabación quedó interrumpida y para recuperarla la carpeta de la base de datos debe "
               "admitir escritura; no se ha perdido nada (" + std::string(sqlite3_errmsg(db)) + ").");
    std::string d = db ? sqlite3_errmsg(db) : "sin base de datos";
    if (!sql.empty())
        d += " [" + inicioSentencia(sql) + "]";
    lanzar(ErrBaseDatos + codigo, kFuente, d);
}

[[noreturn]] void noEncontrado(std::string_view que)
{
    lanzar(ErrElementoNoEncontrado, kFuente,
           "Elemento no encontrado en esta colección (" + std::string(que) + ").");
}

// Upper-case words of an SQL text, outside quotes and brackets.
std::set<std::string> palabrasSql(std::string_view sql)
{
    std::set<std::string> r;
    std::string w;
    for (size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '"' || c == '\'' || c == '`' || c == '[') {
            const char cierre = c == '[' ? ']' : c;
            const auto fin = sql.find(cierre, i + 1);
            i = fin == std::string_view::npos ? sql.size() : fin;
            if (!w.empty())
                r.insert(mayusculasAscii(w));
            w.clear();
            continue;
        }
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
            w += c;
        } else {
            if (!w.empty())
                r.insert(mayusculasAscii(w));
            w.clear();
        }
    }
    if (!w.empty())
        r.insert(mayusculasAscii(w));
    return r;
}

std::string textoNumero(double d)
{
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, d);
    (void)ec;
    return std::string(buf, fin);
}

// A float as the double of its shortest decimal form, so that 0.1f is stored
// as 0.1 and not as 0.100000001490116.
double floatADouble(float f)
{
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, f);
    (void)ec;
    double d = 0;
    std::from_chars(buf, fin, d);
    return d;
}

struct FinalizarSentencia {
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using SentenciaPtr = std::unique_ptr<sqlite3_stmt, FinalizarSentencia>;

} // namespace

// --------------------------------------------------------- text helpers ----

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
        return textoNumero(floatADouble(valor.aSimple()));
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

// ---------------------------------------------------------- connection ----

namespace detalle {

struct Conexion {
    sqlite3 *db = nullptr;
    std::string ruta;
    std::vector<Sentencia *> abiertas;
    int puntos = 0;   // savepoint names
    ~Conexion() { cerrar(); }
    void cerrarSentencias() noexcept;
    void cerrar() noexcept;
};

struct Sentencia {
    std::shared_ptr<Conexion> conexion;
    sqlite3_stmt *st = nullptr;
    std::string sql;
    bool eof = true;
    std::vector<std::string> nombres;
    std::vector<std::string> claves;   // names in lower case, for look-ups

    ~Sentencia() { finalizar(); }
    void finalizar() noexcept
    {
        if (!st)
            return;
        sqlite3_finalize(st);
        st = nullptr;
        if (conexion) {
            auto &v = conexion->abiertas;
            v.erase(std::remove(v.begin(), v.end(), this), v.end());
        }
    }
    void paso()
    {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            eof = false;
        } else if (rc == SQLITE_DONE) {
            eof = true;
        } else {
            eof = true;
            errorMotor(conexion->db, sql);
        }
    }
};

void Conexion::cerrarSentencias() noexcept
{
    for (Sentencia *s : abiertas) {
        sqlite3_finalize(s->st);
        s->st = nullptr;
        s->eof = true;
    }
    abiertas.clear();
    // Anything a failed call may have left behind.
    if (db)
        while (sqlite3_stmt *s = sqlite3_next_stmt(db, nullptr))
            sqlite3_finalize(s);
}

void Conexion::cerrar() noexcept
{
    if (!db)
        return;
    cerrarSentencias();
    sqlite3_close(db);
    db = nullptr;
}

} // namespace detalle

namespace {

SentenciaPtr preparar(sqlite3 *db, std::string_view sql)
{
    sqlite3_stmt *st = nullptr;
    const char *resto = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st, &resto) != SQLITE_OK)
        errorMotor(db, sql);
    SentenciaPtr p(st);
    if (!st)
        lanzar(ErrArgumentoNoValido, kFuente, "La sentencia está vacía.");
    const std::string_view cola(resto, static_cast<size_t>(sql.data() + sql.size() - resto));
    if (cola.find_first_not_of(" \t\r\n;") != std::string_view::npos)
        lanzar(ErrArgumentoNoValido, kFuente,
               "Se esperaba una sola sentencia [" + inicioSentencia(sql) + "]");
    return p;
}

void enlazar(sqlite3 *db, sqlite3_stmt *st, std::string_view sql, const std::vector<Variant> &parametros)
{
    const int n = sqlite3_bind_parameter_count(st);
    if (n != static_cast<int>(parametros.size()))
        lanzar(ErrArgumentos, kFuente,
               "La sentencia espera " + std::to_string(n) + " valores y recibe " +
                   std::to_string(parametros.size()) + " [" + inicioSentencia(sql) + "]");
    for (int i = 0; i < n; ++i) {
        const Variant &v = parametros[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        switch (v.tipo()) {
        case TipoVariant::Vacio:
        case TipoVariant::Nulo:
            rc = sqlite3_bind_null(st, i + 1);
            break;
        case TipoVariant::Booleano:
            rc = sqlite3_bind_int(st, i + 1, v.aBooleano() ? -1 : 0);
            break;
        case TipoVariant::Entero:
        case TipoVariant::Largo:
            rc = sqlite3_bind_int(st, i + 1, v.aLargo());
            break;
        case TipoVariant::Simple:
            rc = sqlite3_bind_double(st, i + 1, floatADouble(v.aSimple()));
            break;
        case TipoVariant::Doble:
            rc = sqlite3_bind_double(st, i + 1, v.aDoble());
            break;
        case TipoVariant::Texto: {
            const std::string t = v.aTexto();
            rc = sqlite3_bind_text(st, i + 1, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        case TipoVariant::Arreglo:
            lanzar(ErrTipos, kFuente, "Una matriz no puede ser un valor de la base de datos.");
        }
        if (rc != SQLITE_OK)
            errorMotor(db, sql);
    }
}

Variant valorColumna(sqlite3_stmt *st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 n = sqlite3_column_int64(st, i);
        if (n >= INT32_MIN && n <= INT32_MAX)
            return Variant(static_cast<int32_t>(n));
        return Variant(static_cast<double>(n));
    }
    case SQLITE_FLOAT:
        return Variant(sqlite3_column_double(st, i));
    case SQLITE_NULL:
        return Variant::nulo();
    default: {
        const auto *p = static_cast<const char *>(sqlite3_column_blob(st, i));
        const int n = sqlite3_column_bytes(st, i);
        return Variant(std::string(p ? p : "", static_cast<size_t>(n)));
    }
    }
}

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

void registrarFunciones(sqlite3 *db)
{
    // The program's order has a name of its own, used only in the program's
    // statements and never in a file's schema: every SQLite tool sorts and
    // checks the indexes of a file with the same built-in NOCASE.
    sqlite3_create_collation_v2(db, kIntercalacionEspanol, SQLITE_UTF8, nullptr, colacionEspanol, nullptr);
    // What a file's schema holds runs with no more than it must: a view or
    // trigger in it may call none of the program's functions, and the
    // schema itself cannot be written to by a statement.
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    for (int argumentos : {2, 3})
        sqlite3_create_function(db, "like", argumentos, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, funcionLike,
                                nullptr, nullptr);
    // Another copy of the program may be writing: wait a little for it.
    sqlite3_busy_timeout(db, 2000);
}

// Settings of a connection opened for reading: up to 256 MiB of the file
// mapped into memory and a cache of 16 MiB.
constexpr const char *kPragmasLectura = "PRAGMA mmap_size = 268435456; PRAGMA cache_size = -16384;";

bool existeArchivo(const std::string &ruta, struct stat &st) { return ::stat(ruta.c_str(), &st) == 0; }

} // namespace

// ------------------------------------------------------------- Consulta ----

Consulta::Consulta(std::unique_ptr<detalle::Sentencia> s) : s_(std::move(s)) {}
Consulta::Consulta(Consulta &&) noexcept = default;
Consulta &Consulta::operator=(Consulta &&) noexcept = default;
Consulta::~Consulta() = default;

namespace {
[[noreturn]] void consultaCerrada()
{
    lanzar(ErrObjetoNoAsignado, kFuente, "La consulta está cerrada o su base de datos ya no está abierta.");
}
} // namespace

bool Consulta::eof() const
{
    if (!s_ || !s_->st)
        consultaCerrada();
    return s_->eof;
}

void Consulta::siguiente()
{
    if (eof())
        lanzar(ErrSinRegistroActual, kFuente, "No hay registro activo.");
    s_->paso();
}

Variant Consulta::campo(int posicion) const
{
    if (eof())
        lanzar(ErrSinRegistroActual, kFuente, "No hay registro activo.");
    if (posicion < 0 || posicion >= numeroCampos())
        noEncontrado(std::to_string(posicion));
    return valorColumna(s_->st, posicion);
}

void Consulta::leerFila(Variant *destino, int columnas) const
{
    if (eof())
        lanzar(ErrSinRegistroActual, kFuente, "No hay registro activo.");
    if (columnas < 0 || columnas > numeroCampos())
        noEncontrado(std::to_string(columnas));
    for (int i = 0; i < columnas; ++i)
        destino[i] = valorColumna(s_->st, i);
}

Variant Consulta::campo(std::string_view nombre) const
{
    if (!s_ || !s_->st)
        consultaCerrada();
    const std::string clave = minusculas(nombre);
    for (size_t i = 0; i < s_->claves.size(); ++i)
        if (s_->claves[i] == clave)
            return campo(static_cast<int>(i));
    noEncontrado(nombre);
}

int Consulta::numeroCampos() const
{
    if (!s_ || !s_->st)
        consultaCerrada();
    return static_cast<int>(s_->nombres.size());
}

std::string Consulta::nombreCampo(int posicion) const
{
    if (posicion < 0 || posicion >= numeroCampos())
        noEncontrado(std::to_string(posicion));
    return s_->nombres[static_cast<size_t>(posicion)];
}

void Consulta::cerrar() noexcept
{
    if (s_)
        s_->finalizar();
}

// ------------------------------------------------------------ BaseDatos ----

BaseDatos::BaseDatos(std::shared_ptr<detalle::Conexion> c) : c_(std::move(c)) {}
BaseDatos::BaseDatos(BaseDatos &&) noexcept = default;
BaseDatos &BaseDatos::operator=(BaseDatos &&otra) noexcept
{
    if (this != &otra) {
        cerrar();
        c_ = std::move(otra.c_);
    }
    return *this;
}
BaseDatos::~BaseDatos() { cerrar(); }

BaseDatos BaseDatos::abrir(const std::string &ruta, ModoApertura modo, Verificacion verificacion)
{
    struct stat st {};
    if (!existeArchivo(ruta, st))
        lanzar(ErrArchivoNoEncontrado, kFuente, "No se encuentra el archivo de base de datos " + citarRuta(ruta) + ".");
    if (!S_ISREG(st.st_mode))
        lanzar(ErrArchivoNoReconocido, kFuente, citarRuta(ruta) + " no es un archivo de base de datos.");
    // SQLite would take an empty file for an empty database and write to it;
    // only a tool filling a fresh file may want that.
    if (st.st_size == 0 && verificacion == Verificacion::IdAplicacion)
        lanzar(ErrArchivoNoReconocido, kFuente,
               "El archivo " + citarRuta(ruta) + " está vacío: no es una base de datos.");

    auto c = std::make_shared<detalle::Conexion>();
    c->ruta = ruta;
    // A connection is only ever used by the thread that opened it: the
    // engine need not lock it on each call.
    const int flags = (modo == ModoApertura::SoloLectura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                      SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(ruta.c_str(), &c->db, flags, nullptr) != SQLITE_OK) {
        const int codigo = c->db ? sqlite3_extended_errcode(c->db) : SQLITE_CANTOPEN;
        const std::string motivo = c->db ? sqlite3_errmsg(c->db) : "sin memoria";
        c->cerrar();
        lanzar(ErrBaseDatos + codigo, kFuente, "No se puede abrir la base de datos " + citarRuta(ruta) + ": " + motivo + ".");
    }
    registrarFunciones(c->db);
    sqlite3_extended_result_codes(c->db, 1);

    BaseDatos bd(c);
    int32_t id = 0;
    bool esquemaLeido = false;
    if (modo == ModoApertura::SoloLectura) {
        // A reading connection lives for one call and reads most of what it
        // opens once: its pages are read straight from the mapped file, not
        // copied in through one system call each, and a large list does not
        // push its own pages out of the cache half-way through.
        sqlite3_exec(c->db, kPragmasLectura, nullptr, nullptr, nullptr);
        // A save cut short (the program killed, a power cut) leaves its
        // journal behind; only a writer can roll it back, and until then
        // every reader is refused.  A short opening for writing does it.
        try {
            bd.consultar("SELECT count(*) FROM sqlite_master");
            esquemaLeido = true;
        } catch (const Error &e) {
            if (e.numero() - ErrBaseDatos == SQLITE_READONLY_ROLLBACK) {
                bd.cerrar();
                abrir(ruta, ModoApertura::LecturaEscritura, verificacion).cerrar();
                return abrir(ruta, modo, verificacion);
            }
        }
    }
    try {
        // Reading the schema makes SQLite check the whole header.
        if (!esquemaLeido)
            bd.consultar("SELECT count(*) FROM sqlite_master");
        id = bd.idAplicacion();
    } catch (const Error &e) {
        bd.cerrar();
        const int codigo = e.numero() - ErrBaseDatos;
        if ((codigo & 0xFF) == SQLITE_NOTADB || (codigo & 0xFF) == SQLITE_CORRUPT)
            lanzar(ErrArchivoNoReconocido, kFuente,
                   "El archivo " + citarRuta(ruta) + " no es una base de datos o está dañado.");
        lanzar(e.numero(), kFuente, "No se puede leer la base de datos " + citarRuta(ruta) + ": " + e.descripcion());
    }
    if (verificacion == Verificacion::IdAplicacion && id != IdAplicacion) {
        bd.cerrar();
        lanzar(ErrArchivoNoReconocido, kFuente,
               "El archivo " + citarRuta(ruta) + " es una base de datos de otro programa, no de DTavrin.");
    }
    return bd;
}

BaseDatos BaseDatos::crear(const std::string &ruta)
{
    struct stat st {};
    if (existeArchivo(ruta, st))
        lanzar(ErrArchivoYaExiste, kFuente, "El archivo " + citarRuta(ruta) + " ya existe.");
    auto c = std::make_shared<detalle::Conexion>();
    c->ruta = ruta;
    if (sqlite3_open_v2(ruta.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string motivo = c->db ? sqlite3_errmsg(c->db) : "sin memoria";
        const int codigo = c->db ? sqlite3_extended_errcode(c->db) : SQLITE_CANTOPEN;
        c->cerrar();
        lanzar(ErrBaseDatos + codigo, kFuente, "No se puede crear la base de datos " + citarRuta(ruta) + ": " + motivo + ".");
    }
    registrarFunciones(c->db);
    sqlite3_extended_result_codes(c->db, 1);
    BaseDatos bd(c);
    bd.fijarIdAplicacion(IdAplicacion);
    return bd;
}

void BaseDatos::cerrar() noexcept
{
    if (c_)
        c_->cerrar();
}

bool BaseDatos::abierta() const { return c_ && c_->db; }

bool BaseDatos::reposar() noexcept
{
    if (!abierta())
        return false;
    c_->cerrarSentencias();
    if (sqlite3_get_autocommit(c_->db) == 0)
        return false;
    // The pages of the file mapped for the last reading are given back: an
    // idle connection must not keep a large list's pages in memory.
    return sqlite3_exec(c_->db, "PRAGMA mmap_size = 0", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BaseDatos::reanudar()
{
    ejecutarScript(kPragmasLectura);
}

const std::string &BaseDatos::ruta() const
{
    static const std::string vacia;
    return c_ ? c_->ruta : vacia;
}

detalle::Conexion &BaseDatos::conexion() const
{
    if (!abierta())
        lanzar(ErrObjetoNoAsignado, kFuente, "La base de datos no está abierta.");
    return *c_;
}

sqlite3 *BaseDatos::manejador() const { return conexion().db; }

void BaseDatos::nocaseComoAntes()
{
    sqlite3 *db = conexion().db;
    if (sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, colacionEspanol, nullptr) != SQLITE_OK)
        errorMotor(db, {});
}

void BaseDatos::ejecutar(std::string_view sql, const std::vector<Variant> &parametros)
{
    sqlite3 *db = conexion().db;
    SentenciaPtr st = preparar(db, sql);
    enlazar(db, st.get(), sql, parametros);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        errorMotor(db, sql);
}

void BaseDatos::ejecutarScript(std::string_view sql)
{
    sqlite3 *db = conexion().db;
    const std::string texto(sql);
    if (sqlite3_exec(db, texto.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        errorMotor(db, sql);
}

Consulta BaseDatos::consultar(std::string_view sql, const std::vector<Variant> &parametros)
{
    detalle::Conexion &c = conexion();
    SentenciaPtr st = preparar(c.db, sql);
    enlazar(c.db, st.get(), sql, parametros);
    auto s = std::make_unique<detalle::Sentencia>();
    s->conexion = c_;
    s->st = st.release();
    s->sql = std::string(sql);
    const int n = sqlite3_column_count(s->st);
    for (int i = 0; i < n; ++i) {
        const char *nombre = sqlite3_column_name(s->st, i);
        s->nombres.emplace_back(nombre ? nombre : "");
        s->claves.push_back(minusculas(s->nombres.back()));
    }
    c.abiertas.push_back(s.get());
    s->paso();
    return Consulta(std::move(s));
}

int BaseDatos::cambios() const { return sqlite3_changes(conexion().db); }

int64_t BaseDatos::ultimoId() const { return sqlite3_last_insert_rowid(conexion().db); }

int32_t BaseDatos::idAplicacion()
{
    return consultar("PRAGMA application_id").campo(0).aLargo();
}

void BaseDatos::fijarIdAplicacion(int32_t id)
{
    ejecutar("PRAGMA application_id = " + std::to_string(id));
}

int BaseDatos::versionEsquema()
{
    return consultar("PRAGMA user_version").campo(0).aLargo();
}

void BaseDatos::fijarVersionEsquema(int version)
{
    ejecutar("PRAGMA user_version = " + std::to_string(version));
}

// --------------------------------------------------------------- schema ----

namespace {

bool nombresIguales(std::string_view a, std::string_view b, Comparacion c)
{
    return c == Comparacion::Exacta ? a == b : igualesSinMayusculas(a, b);
}

void leerTipo(DefColumna &c)
{
    const std::string t = mayusculasAscii(recortar(c.tipoDeclarado));
    const auto par = t.find('(');
    const std::string base = recortar(std::string_view(t).substr(0, par));
    if (par != std::string::npos) {
        int n = 0;
        const char *p = t.data() + par + 1;
        while (*p == ' ')
            ++p;
        std::from_chars(p, t.data() + t.size(), n);
        c.tamano = n;
    }
    if (base.find("CHAR") != std::string::npos || base.find("TEXT") != std::string::npos ||
        base.find("CLOB") != std::string::npos)
        c.tipo = TipoColumna::Texto;
    else if (base == "SMALLINT" || base == "TINYINT")
        c.tipo = TipoColumna::Entero16;
    else if (base.find("INT") != std::string::npos || base == "LONG")
        c.tipo = TipoColumna::Entero32;
    else if (base.find("DOUBLE") != std::string::npos || base == "REAL" || base == "FLOAT")
        c.tipo = TipoColumna::Doble;
    else
        c.tipo = TipoColumna::Otro;
}

std::string tipoSql(const DefColumna &c)
{
    if (c.autoincremento)
        return "INTEGER";
    if (!c.tipoDeclarado.empty())
        return c.tipoDeclarado;
    switch (c.tipo) {
    case TipoColumna::Texto:
        return c.tamano > 0 ? "VARCHAR(" + std::to_string(c.tamano) + ")" : "TEXT";
    case TipoColumna::Entero16:
        return "SMALLINT";
    case TipoColumna::Entero32:
        return "INTEGER";
    case TipoColumna::Doble:
        return "DOUBLE";
    case TipoColumna::Otro:
        break;
    }
    return {};
}

// SQLite takes a literal after DEFAULT and anything else only in brackets.
std::string expresionPredeterminada(const std::string &e)
{
    const std::string t = recortar(e);
    if (t.empty())
        return "NULL";
    const char c = t.front();
    const std::string m = mayusculasAscii(t);
    if (c == '\'' || c == '(' || c == '+' || c == '-' || (c >= '0' && c <= '9') || m == "NULL" ||
        m == "TRUE" || m == "FALSE" || m.rfind("CURRENT_", 0) == 0)
        return t;
    return "(" + t + ")";
}

std::string columnaSql(const DefColumna &c, bool clavePrimariaEnColumna)
{
    std::string s = citarIdentificador(c.nombre);
    const std::string tipo = tipoSql(c);
    if (!tipo.empty())
        s += " " + tipo;
    if (c.autoincremento) {
        s += " NOT NULL PRIMARY KEY AUTOINCREMENT";
    } else {
        if (c.requerido)
            s += " NOT NULL";
        if (c.clavePrimaria && clavePrimariaEnColumna)
            s += " PRIMARY KEY";
    }
    if (c.predeterminado)
        s += " DEFAULT " + expresionPredeterminada(*c.predeterminado);
    std::string colacion = c.intercalacion;
    if (colacion.empty() && c.tipo == TipoColumna::Texto && !c.autoincremento)
        colacion = "NOCASE";
    if (!colacion.empty() && mayusculasAscii(colacion) != "BINARY")
        s += " COLLATE " + colacion;
    return s;
}

std::string listaColumnas(const std::vector<std::string> &nombres)
{
    std::string s;
    for (const auto &n : nombres) {
        if (!s.empty())
            s += ", ";
        s += citarIdentificador(n);
    }
    return s;
}

std::string crearTablaSql(std::string_view nombre, const std::vector<DefColumna> &columnas,
                          const std::vector<std::vector<std::string>> &unicas)
{
    std::vector<std::string> clave;
    bool hayAutoincremento = false;
    for (const auto &c : columnas) {
        if (c.clavePrimaria && !c.autoincremento)
            clave.push_back(c.nombre);
        hayAutoincremento = hayAutoincremento || c.autoincremento;
    }
    const bool claveEnColumna = clave.size() == 1 && !hayAutoincremento;
    std::string s = "CREATE TABLE " + citarIdentificador(nombre) + " (";
    for (size_t i = 0; i < columnas.size(); ++i)
        s += (i ? ", " : "") + columnaSql(columnas[i], claveEnColumna);
    if (clave.size() > 1 && !hayAutoincremento)
        s += ", PRIMARY KEY (" + listaColumnas(clave) + ")";
    for (const auto &u : unicas)
        s += ", UNIQUE (" + listaColumnas(u) + ")";
    return s + ")";
}

size_t buscarColumna(const std::vector<DefColumna> &cols, std::string_view nombre)
{
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].nombre == nombre)
            return i;
    for (size_t i = 0; i < cols.size(); ++i)
        if (igualesSinMayusculas(cols[i].nombre, nombre))
            return i;
    noEncontrado(nombre);
}

// Sets a connection flag for the length of a scope.
class PragmaTemporal {
public:
    PragmaTemporal(BaseDatos &bd, std::string nombre, int valor, int restaurar)
        : bd_(bd), nombre_(std::move(nombre)), restaurar_(restaurar)
    {
        bd_.ejecutar("PRAGMA " + nombre_ + " = " + std::to_string(valor));
    }
    ~PragmaTemporal()
    {
        try {
            bd_.ejecutar("PRAGMA " + nombre_ + " = " + std::to_string(restaurar_));
        } catch (...) {
        }
    }

private:
    BaseDatos &bd_;
    std::string nombre_;
    int restaurar_;
};

} // namespace

std::vector<std::string> BaseDatos::tablas()
{
    std::vector<std::string> r;
    for (Consulta q = consultar("SELECT name FROM sqlite_master WHERE type = 'table' "
                                "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name COLLATE NOCASE");
         !q.eof(); q.siguiente())
        r.push_back(q.campo(0).aTexto());
    return r;
}

bool BaseDatos::existeTabla(std::string_view nombre, Comparacion c)
{
    for (const auto &t : tablas())
        if (nombresIguales(t, nombre, c))
            return true;
    return false;
}

namespace {
std::string nombreReal(BaseDatos &bd, std::string_view tabla)
{
    for (const auto &t : bd.tablas())
        if (t == tabla)
            return t;
    for (const auto &t : bd.tablas())
        if (igualesSinMayusculas(t, tabla))
            return t;
    noEncontrado(tabla);
}
} // namespace

std::vector<DefColumna> BaseDatos::columnas(std::string_view tabla)
{
    const std::string real = nombreReal(*this, tabla);
    std::vector<DefColumna> r;
    for (Consulta q = consultar("SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)", {real});
         !q.eof(); q.siguiente()) {
        DefColumna c;
        c.posicion = q.campo(0).aLargo();
        c.nombre = q.campo(1).aTexto();
        c.tipoDeclarado = q.campo(2).aTexto();
        c.requerido = q.campo(3).aLargo() != 0;
        const Variant pred = q.campo(4);
        if (!pred.esNulo())
            c.predeterminado = pred.aTexto();
        c.clavePrimaria = q.campo(5).aLargo() != 0;
        leerTipo(c);
        const char *tipo = nullptr, *colacion = nullptr;
        int noNulo = 0, clave = 0, autoinc = 0;
        if (sqlite3_table_column_metadata(manejador(), "main", real.c_str(), c.nombre.c_str(), &tipo, &colacion,
                                          &noNulo, &clave, &autoinc) == SQLITE_OK) {
            c.intercalacion = colacion ? colacion : "BINARY";
            c.autoincremento = autoinc != 0;
        }
        if (c.autoincremento)
            c.tipoDeclarado.clear();
        r.push_back(std::move(c));
    }
    return r;
}

bool BaseDatos::existeColumna(std::string_view tabla, std::string_view columna, Comparacion c)
{
    for (const auto &col : columnas(tabla))
        if (nombresIguales(col.nombre, columna, c))
            return true;
    return false;
}

std::vector<DefIndice> BaseDatos::indices(std::string_view tabla)
{
    const std::string real = nombreReal(*this, tabla);
    std::vector<DefIndice> r;
    for (Consulta q = consultar("SELECT name, \"unique\" FROM pragma_index_list(?) ORDER BY seq", {real}); !q.eof();
         q.siguiente()) {
        DefIndice i;
        i.nombre = q.campo(0).aTexto();
        i.unico = q.campo(1).aLargo() != 0;
        for (Consulta c = consultar("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {i.nombre}); !c.eof();
             c.siguiente())
            i.columnas.push_back(c.campo(0).aTexto());
        r.push_back(std::move(i));
    }
    return r;
}

int64_t BaseDatos::contadorAutoincremento(std::string_view tabla)
{
    const std::string real = nombreReal(*this, tabla);
    // The engine makes its counters table with the first AUTOINCREMENT table.
    if (consultar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'")
            .campo(0)
            .aLargo() == 0)
        return 0;
    Consulta q = consultar("SELECT seq FROM sqlite_sequence WHERE name = ?", {real});
    return q.eof() ? 0 : static_cast<int64_t>(q.campo(0).aDoble());
}

void BaseDatos::crearIndice(std::string_view tabla, const DefIndice &indice)
{
    if (indice.columnas.empty())
        lanzar(ErrArgumentoNoValido, kFuente, "El índice " + indice.nombre + " no tiene columnas.");
    ejecutar(std::string("CREATE ") + (indice.unico ? "UNIQUE " : "") + "INDEX " + citarIdentificador(indice.nombre) +
             " ON " + citarIdentificador(tabla) + " (" + listaColumnas(indice.columnas) + ")");
}

void BaseDatos::crearTabla(const DefTabla &tabla)
{
    Transaccion t(*this);
    ejecutar(crearTablaSql(tabla.nombre, tabla.columnas, {}));
    for (const auto &i : tabla.indices)
        crearIndice(tabla.nombre, i);
    t.confirmar();
}

void BaseDatos::anadirColumna(std::string_view tabla, const DefColumna &columna, std::string_view antesDe)
{
    Transaccion t(*this);
    const std::string real = nombreReal(*this, tabla);
    if (!antesDe.empty())
        buscarColumna(columnas(real), antesDe);
    ejecutar("ALTER TABLE " + citarIdentificador(real) + " ADD COLUMN " + columnaSql(columna, true));
    if (!antesDe.empty())
        moverColumnaAntesDe(real, columna.nombre, antesDe);
    t.confirmar();
}

void BaseDatos::eliminarColumna(std::string_view tabla, std::string_view columna)
{
    const std::string real = nombreReal(*this, tabla);
    ejecutar("ALTER TABLE " + citarIdentificador(real) + " DROP COLUMN " + citarIdentificador(columna));
}

void BaseDatos::renombrarColumna(std::string_view tabla, std::string_view viejo, std::string_view nuevo)
{
    const std::string real = nombreReal(*this, tabla);
    ejecutar("ALTER TABLE " + citarIdentificador(real) + " RENAME COLUMN " + citarIdentificador(viejo) + " TO " +
             citarIdentificador(nuevo));
}

void BaseDatos::cambiarColumna(std::string_view tabla, const DefColumna &columna)
{
    auto cols = columnas(tabla);
    DefColumna &c = cols[buscarColumna(cols, columna.nombre)];
    const std::string nombre = c.nombre;
    const int posicion = c.posicion;
    c = columna;
    c.nombre = nombre;
    c.posicion = posicion;
    reconstruir(tabla, cols);
}

void BaseDatos::cambiarTamanoColumna(std::string_view tabla, std::string_view columna, int tamano)
{
    if (tamano <= 0)
        lanzar(ErrArgumentoNoValido, kFuente, "Tamaño de columna no válido: " + std::to_string(tamano) + ".");
    auto cols = columnas(tabla);
    DefColumna &c = cols[buscarColumna(cols, columna)];
    c.tipo = TipoColumna::Texto;
    c.tamano = tamano;
    c.tipoDeclarado.clear();
    reconstruir(tabla, cols);
}

void BaseDatos::ordenarColumnas(std::string_view tabla, const std::vector<std::string> &orden)
{
    const auto cols = columnas(tabla);
    if (orden.size() != cols.size())
        lanzar(ErrArgumentoNoValido, kFuente,
               "El nuevo orden de la tabla " + std::string(tabla) + " debe nombrar cada columna una vez.");
    std::vector<DefColumna> nuevas;
    std::vector<bool> usada(cols.size(), false);
    for (const auto &n : orden) {
        const size_t i = buscarColumna(cols, n);
        if (usada[i])
            lanzar(ErrArgumentoNoValido, kFuente, "La columna " + n + " aparece dos veces en el nuevo orden.");
        usada[i] = true;
        nuevas.push_back(cols[i]);
    }
    reconstruir(tabla, nuevas);
}

void BaseDatos::moverColumnaAntesDe(std::string_view tabla, std::string_view columna, std::string_view antesDe)
{
    auto cols = columnas(tabla);
    const size_t i = buscarColumna(cols, columna);
    const DefColumna movida = cols[i];
    if (!antesDe.empty() && igualesSinMayusculas(movida.nombre, antesDe))
        return;
    cols.erase(cols.begin() + static_cast<std::ptrdiff_t>(i));
    if (antesDe.empty())
        cols.push_back(movida);
    else
        cols.insert(cols.begin() + static_cast<std::ptrdiff_t>(buscarColumna(cols, antesDe)), movida);
    reconstruir(tabla, cols);
}

// SQLite cannot change a column's place or type in place: the table is made
// again with the new definitions, its rows copied, and its indexes, triggers
// and auto-increment counter put back, all in one transaction.
void BaseDatos::reconstruir(std::string_view tabla, const std::vector<DefColumna> &nuevas)
{
    const std::string real = nombreReal(*this, tabla);
    std::string sqlTabla;
    {
        Consulta q = consultar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {real});
        sqlTabla = q.campo(0).aTexto();
    }
    const auto palabras = palabrasSql(sqlTabla);
    for (const char *p : {"CHECK", "REFERENCES", "WITHOUT", "GENERATED"})
        if (palabras.count(p))
            lanzar(ErrArgumentoNoValido, kFuente,
                   "La tabla " + real + " tiene restricciones (" + p + ") que no se pueden conservar al reordenarla.");

    const auto viejas = columnas(real);
    bool hayAutoincremento = false;
    for (const auto &c : viejas)
        hayAutoincremento = hayAutoincremento || c.autoincremento;

    // UNIQUE constraints written in the table itself.
    std::vector<std::vector<std::string>> unicas;
    for (Consulta q = consultar("SELECT name FROM pragma_index_list(?) WHERE origin = 'u' ORDER BY seq", {real});
         !q.eof(); q.siguiente()) {
        std::vector<std::string> cols;
        for (Consulta c = consultar("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {q.campo(0).aTexto()});
             !c.eof(); c.siguiente())
            cols.push_back(c.campo(0).aTexto());
        unicas.push_back(std::move(cols));
    }
    std::vector<std::string> otros;   // indexes and triggers, as written
    for (Consulta q = consultar("SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') "
                                "AND tbl_name = ? AND sql IS NOT NULL ORDER BY rowid",
                                {real});
         !q.eof(); q.siguiente())
        otros.push_back(q.campo(0).aTexto());
    const int64_t contador = hayAutoincremento ? contadorAutoincremento(real) : 0;

    std::vector<std::string> copiadas;
    for (const auto &n : nuevas)
        for (const auto &v : viejas)
            if (v.nombre == n.nombre)
                copiadas.push_back(n.nombre);

    std::string temporal = real + "_reconstruida";
    while (existeTabla(temporal))
        temporal += "_";

    Transaccion t(*this);
    // The old name disappears for a moment; views that use it must not be
    // checked until it is back.
    PragmaTemporal legado(*this, "legacy_alter_table", 1, 0);
    ejecutar(crearTablaSql(temporal, nuevas, unicas));
    if (!copiadas.empty())
        ejecutar("INSERT INTO " + citarIdentificador(temporal) + " (" + listaColumnas(copiadas) + ") SELECT " +
                 listaColumnas(copiadas) + " FROM " + citarIdentificador(real));
    ejecutar("DROP TABLE " + citarIdentificador(real));
    ejecutar("ALTER TABLE " + citarIdentificador(temporal) + " RENAME TO " + citarIdentificador(real));
    for (const auto &sql : otros)
        ejecutar(sql);
    if (hayAutoincremento) {
        ejecutar("DELETE FROM sqlite_sequence WHERE name IN (?, ?)", {real, temporal});
        if (contador > 0)
            ejecutar("INSERT INTO sqlite_sequence (name, seq) VALUES (?, " + std::to_string(contador) + ")", {real});
    }
    t.confirmar();
}

// ---------------------------------------------------------- Transaccion ----

Transaccion::Transaccion(BaseDatos &bd) : bd_(bd)
{
    if (sqlite3_get_autocommit(bd_.manejador())) {
        bd_.ejecutar("BEGIN IMMEDIATE");
    } else {
        punto_ = "punto" + std::to_string(++bd_.conexion().puntos);
        bd_.ejecutar("SAVEPOINT " + punto_);
    }
}

void Transaccion::confirmar()
{
    if (!abierta_)
        return;
    bd_.ejecutar(punto_.empty() ? std::string("COMMIT") : "RELEASE " + punto_);
    abierta_ = false;
}

Transaccion::~Transaccion()
{
    if (!abierta_ || !bd_.abierta())
        return;
    try {
        if (punto_.empty()) {
            bd_.ejecutar("ROLLBACK");
        } else {
            bd_.ejecutar("ROLLBACK TO " + punto_);
            bd_.ejecutar("RELEASE " + punto_);
        }
    } catch (...) {
    }
}

} // namespace comun
