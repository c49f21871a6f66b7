#include "BaseDatos.h"
#include "BaseDatosInterno.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

// Connections: opening and creating files, running statements and
// transactions.

namespace comun {

using detalle::citarRuta;
using detalle::conexionDefensiva;
using detalle::errorMotor;
using detalle::kFuente;
using detalle::prepararConexion;

namespace {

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

} // namespace

namespace detalle {

std::string citarRuta(const std::string &ruta) { return "\"" + ruta + "\""; }

static_assert(ErrArchivoSustituido == ErrBaseDatos + SQLITE_READONLY_DBMOVED);

[[noreturn]] void errorMotor(sqlite3 *db, std::string_view sql)
{
    const int codigo = db ? sqlite3_extended_errcode(db) : SQLITE_MISUSE;
    // The engine only says "attempt to write a readonly database".
    if (codigo == SQLITE_READONLY_DBMOVED)
        lanzar(ErrArchivoSustituido, kFuente,
               "Otro programa ha sustituido o movido el archivo de la base de datos mientras se escribía en él "
               "(una copia de seguridad restaurada, por ejemplo); no se ha guardado nada.");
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

} // namespace detalle

namespace {

struct FinalizarSentencia {
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using SentenciaPtr = std::unique_ptr<sqlite3_stmt, FinalizarSentencia>;

} // namespace

namespace detalle {

// Only the statements of the program's record sets: every other statement
// of the program is finalized by its owner on the way out, and the engine's
// own modules (full-text and R*Tree tables) prepare statements of their own
// on the connection, which the engine finalizes itself when it closes.
void Conexion::cerrarSentencias() noexcept
{
    for (Sentencia *s : abiertas) {
        sqlite3_finalize(s->st);
        s->st = nullptr;
        s->eof = true;
    }
    abiertas.clear();
}

void Conexion::cerrar() noexcept
{
    if (!db)
        return;
    cerrarSentencias();
    // A -wal that holds nothing (the one this connection's reading made,
    // say) has nothing to copy: the engine removes it, with its -shm, as
    // it does on every closing.
    if (conservarWal) {
        const char *archivo = sqlite3_db_filename(db, "main");
        const char *wal = archivo != nullptr && *archivo != '\0' ? sqlite3_filename_wal(archivo) : nullptr;
        struct stat st {};
        if (wal == nullptr || ::stat(wal, &st) != 0 || st.st_size == 0)
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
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
            rc = sqlite3_bind_double(st, i + 1, detalle::floatADouble(v.aSimple()));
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

} // namespace

namespace detalle {

// The program uses no triggers and no views: whatever a file holds of them,
// whatever its name and whenever it was put there (also while the program
// has the file open), none of them ever runs on the program's connections,
// so no statement of the program does more than it says.  What remains of
// the schema runs with no more than it must: it may call none of the
// program's functions, and it cannot be written to by a statement.
void conexionDefensiva(sqlite3 *db)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

void prepararConexion(sqlite3 *db)
{
    registrarOrdenTexto(db);
    conexionDefensiva(db);
    // Another copy of the program may be writing: wait a little for it.
    sqlite3_busy_timeout(db, kEsperaOtraCopiaMs);
}

bool diarioDeReversion(sqlite3 *db)
{
    const auto modo = [db](const char *sql) {
        sqlite3_stmt *st = nullptr;
        std::string r;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            if (const auto *m = reinterpret_cast<const char *>(sqlite3_column_text(st, 0)))
                r = m;
        sqlite3_finalize(st);
        return r;
    };
    return modo("PRAGMA journal_mode") != "wal" || modo("PRAGMA journal_mode = DELETE") == "delete";
}

} // namespace detalle

namespace {

// Settings of a connection opened for reading: up to 256 MiB of the file
// mapped into memory and a cache of 16 MiB.
constexpr const char *kPragmasLectura = "PRAGMA mmap_size = 268435456; PRAGMA cache_size = -16384;";

bool existeArchivo(const std::string &ruta, struct stat &st) { return ::stat(ruta.c_str(), &st) == 0; }


std::atomic<uint64_t> gAperturas{0};

std::shared_ptr<detalle::Conexion> nuevaConexion(const std::string &ruta)
{
    auto c = std::make_shared<detalle::Conexion>();
    c->ruta = ruta;
    c->apertura = ++gAperturas;
    return c;
}

// What keeps the connection db from reading a sound file's schema: an
// object that computes with a function the engine runs from a file's schema
// only when it trusts it (a JSON function; LIKE, which is the program's own
// on its connections), named by the engine's message.  It is told on the
// connection that failed, which is then left trusting the file and must be
// closed at once: another connection, even one only reading, would make a
// -wal and a -shm beside a file in WAL mode that it cannot remove.  Nothing
// when the schema does not read even trusted (a damaged file).
std::optional<std::string> objetoQueImpideLeer(sqlite3 *db)
{
    const std::string motivo = sqlite3_errmsg(db);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 1, nullptr);
    std::vector<std::string> nombres;
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master", -1, &st, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            if (const auto *n = reinterpret_cast<const char *>(sqlite3_column_text(st, 0)))
                nombres.emplace_back(n);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        return std::nullopt;
    // "malformed database schema (name) - unsafe use of json_valid()"
    for (const std::string &n : nombres)
        if (motivo.rfind("malformed database schema (" + n + ")", 0) == 0)
            return n;
    return motivo;
}

} // namespace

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

    auto c = nuevaConexion(ruta);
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
    prepararConexion(c->db);
    sqlite3_extended_result_codes(c->db, 1);

    BaseDatos bd(c);
    // A file refused here is left as it was, a -wal beside it included.
    bd.copiarWalAlCerrar(false);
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
        const int codigo = e.numero() - ErrBaseDatos;
        // The engine reports a schema it will not read on these connections
        // as a malformed one; a sound file is not called damaged for it.
        std::optional<std::string> objeto;
        if ((codigo & 0xFF) == SQLITE_CORRUPT)
            objeto = objetoQueImpideLeer(c->db);
        bd.cerrar();
        if (objeto)
            throw ErrorEsquemaNoEvaluable(kFuente,
                                          "El archivo " + citarRuta(ruta) + " no se ha modificado: " + *objeto +
                                              " usa una función que DTavrin no evalúa.",
                                          *objeto);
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
    bd.copiarWalAlCerrar(true);
    return bd;
}

BaseDatos BaseDatos::crear(const std::string &ruta)
{
    struct stat st {};
    if (existeArchivo(ruta, st))
        lanzar(ErrArchivoYaExiste, kFuente, "El archivo " + citarRuta(ruta) + " ya existe.");
    auto c = nuevaConexion(ruta);
    if (sqlite3_open_v2(ruta.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string motivo = c->db ? sqlite3_errmsg(c->db) : "sin memoria";
        const int codigo = c->db ? sqlite3_extended_errcode(c->db) : SQLITE_CANTOPEN;
        c->cerrar();
        lanzar(ErrBaseDatos + codigo, kFuente, "No se puede crear la base de datos " + citarRuta(ruta) + ": " + motivo + ".");
    }
    prepararConexion(c->db);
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

uint64_t BaseDatos::apertura() const { return conexion().apertura; }

void BaseDatos::usarDiarioDeReversion() { detalle::diarioDeReversion(conexion().db); }

void BaseDatos::copiarWalAlCerrar(bool copiar)
{
    detalle::Conexion &c = conexion();
    sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, copiar ? 0 : 1, nullptr);
    c.conservarWal = !copiar;
}

bool BaseDatos::enTransaccion() const { return sqlite3_get_autocommit(conexion().db) == 0; }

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

bool BaseDatos::integridadCorrecta()
{
    // The old order is the connection's only for the check: the engine's
    // NOCASE comes back on every way out, so that nothing run later on the
    // connection sorts or writes a file's indexes in the old order.
    struct OrdenAnterior {
        sqlite3 *db = nullptr;
        ~OrdenAnterior()
        {
            if (db)
                detalle::nocaseDelMotor(db);
        }
    } ordenAnterior;
    try {
        if (versionEsquema() < kVersionNocaseIntegrado) {
            nocaseComoAntes();
            ordenAnterior.db = conexion().db;
        }
        Consulta q = consultar("PRAGMA integrity_check");
        return !q.eof() && q.campo(0).aTexto() == "ok";
    } catch (const Error &) {
        return false;
    }
}
// ------------------------------------------------------ reading check ----

namespace {

// While a statement is checked, only reading is allowed: reading tables and
// views, calling functions, selecting.  Anything else (ATTACH, PRAGMA, a
// write, a transaction) makes the check's preparation fail.
int soloLectura(void *, int accion, const char *, const char *, const char *, const char *)
{
    switch (accion) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

} // namespace

std::optional<std::string> BaseDatos::porQueNoSoloLee(std::string_view sql) const
{
    sqlite3 *db = conexion().db;
    struct Autorizador {
        sqlite3 *db;
        explicit Autorizador(sqlite3 *d) : db(d) { sqlite3_set_authorizer(db, soloLectura, nullptr); }
        ~Autorizador() { sqlite3_set_authorizer(db, nullptr, nullptr); }
    };
    const char *resto = nullptr;
    SentenciaPtr primera;
    int rc;
    {
        Autorizador a(db);
        sqlite3_stmt *st = nullptr;
        rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st, &resto);
        primera.reset(st);
    }
    if (rc == SQLITE_AUTH)
        return "la sentencia hace algo más que leer";
    if (rc != SQLITE_OK || !primera)
        return std::nullopt;
    if (!sqlite3_stmt_readonly(primera.get()) || sqlite3_column_count(primera.get()) == 0)
        return "la sentencia no es una consulta";
    // What follows may only be blanks, semicolons or comments.
    const char *fin = sql.data() + sql.size();
    while (resto && resto < fin) {
        sqlite3_stmt *st = nullptr;
        const char *tras = nullptr;
        const int r = sqlite3_prepare_v2(db, resto, static_cast<int>(fin - resto), &st, &tras);
        const SentenciaPtr siguiente(st);
        if (r != SQLITE_OK || siguiente)
            return "hay más de una sentencia";
        if (tras == resto)
            break;
        resto = tras;
    }
    return std::nullopt;
}

// ---------------------------------------------------------- Transaccion ----

Transaccion::Transaccion(BaseDatos &bd) : bd_(bd)
{
    if (!bd_.enTransaccion()) {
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
