#include "BaseDatosArchivos.h"
#include "BaseDatosInterno.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

// The files beside a database: copying a whole open file over another one,
// putting a restored file in the store's place under the store's lock, the
// restore's private copy of a backup, clearing what a copy cut short left,
// and telling whether a file may be replaced whole.

namespace comun {

using detalle::citarRuta;
using detalle::conexionDefensiva;
using detalle::kFuente;
using detalle::prepararConexion;

namespace {

// A moment of the program writing makes the copy wait and try again.
constexpr int kIntentosCopia = 50;
constexpr int kEsperaCopiaMs = 100;

void borrarConDiario(const std::string &ruta)
{
    std::error_code ec;
    for (const char *sufijo : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(ruta + sufijo, ec);
}

// The name copiarEn writes beside its destination before the rename.
std::string nombreTemporal(const std::string &destino) { return destino + ".dtavrin-nuevo"; }

enum class Resto { Base, Diario };

// A plain file (never a link, a device or a pipe) opened for reading,
// closed with the object; not abierto() when it is none or cannot be read.
class ArchivoNormal {
public:
    explicit ArchivoNormal(const std::string &ruta)
        : fd_(::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK))
    {
        struct stat st {};
        if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~ArchivoNormal()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ArchivoNormal(const ArchivoNormal &) = delete;
    ArchivoNormal &operator=(const ArchivoNormal &) = delete;

    bool abierto() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    int fd_;
};

// Whether the file at ruta is what a copy cut short leaves: a plain file
// (never a link) that no other process holds a lock on (a copy still under
// way), empty or beginning as SQLite begins a database (its header, or the
// zeros of a first page not yet written) or a journal: its magic number, or
// the zeros that stand in its place until the journal's first sync (a copy
// killed before its pages outgrew the engine's cache leaves that; the engine
// takes such a journal for none).
bool esRestoDeCopia(const std::string &ruta, Resto tipo)
{
    const ArchivoNormal archivo(ruta);
    if (!archivo.abierto())
        return false;
    const int fd = archivo.fd();
    struct flock cerrojo {};
    cerrojo.l_type = F_WRLCK;
    cerrojo.l_whence = SEEK_SET;
    if (::fcntl(fd, F_GETLK, &cerrojo) != 0 || cerrojo.l_type != F_UNLCK)
        return false;
    std::array<unsigned char, 16> inicio {};
    const ssize_t leidos = ::read(fd, inicio.data(), inicio.size());
    if (leidos == 0)
        return true;
    if (leidos != static_cast<ssize_t>(inicio.size()))
        return false;
    static constexpr unsigned char kCabeceraBase[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                                        'o', 'r', 'm', 'a', 't', ' ', '3', 0};
    static constexpr unsigned char kMagiaDiario[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    const auto ceros = [&](std::size_t n) {
        return std::all_of(inicio.begin(), inicio.begin() + static_cast<std::ptrdiff_t>(n),
                           [](unsigned char c) { return c == 0; });
    };
    if (tipo == Resto::Diario)
        return std::equal(std::begin(kMagiaDiario), std::end(kMagiaDiario), inicio.begin()) ||
               ceros(std::size(kMagiaDiario));
    return std::equal(std::begin(kCabeceraBase), std::end(kCabeceraBase), inicio.begin()) || ceros(inicio.size());
}

// Whether the journal at ruta is one the engine takes for none: a plain
// file whose header is still zeros where its magic number goes (written at
// the journal's first sync), or empty.  The engine looks at its first byte
// only; the whole magic number is asked for here.
bool diarioIgnorado(const std::string &ruta)
{
    const ArchivoNormal archivo(ruta);
    if (!archivo.abierto())
        return false;
    const int fd = archivo.fd();
    std::array<unsigned char, 8> inicio {};
    const ssize_t leidos = ::read(fd, inicio.data(), inicio.size());
    return leidos >= 0 && std::all_of(inicio.begin(), inicio.begin() + leidos, [](unsigned char c) { return c == 0; });
}

// What cannot be looked at counts as there.
bool existe(const std::string &ruta)
{
    struct stat st {};
    return ::lstat(ruta.c_str(), &st) == 0 || errno != ENOENT;
}

std::string carpetaDe(const std::string &ruta)
{
    const std::filesystem::path carpeta = std::filesystem::path(ruta).parent_path();
    return carpeta.empty() ? std::string(".") : carpeta.string();
}

// The restore's private copies of a backup: a folder beside the store,
// named after it, holding the copy under one name (and what the engine
// makes beside it while reading it).
constexpr const char *kCopiaPrivada = ".dtavrin-restaurar-";
constexpr const char *kArchivoPrivado = "copia.mdb";
constexpr const char *kSufijosBase[] = {"", "-wal", "-journal", "-shm"};

// Removes what a private copy's folder holds, and the folder; only the
// program's own plain files go, so that a folder holding anything else
// stays.
void borrarCarpetaPrivada(const std::string &carpeta)
{
    for (const char *sufijo : kSufijosBase) {
        const std::string archivo = carpeta + "/" + kArchivoPrivado + sufijo;
        struct stat st {};
        if (::lstat(archivo.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(archivo.c_str());
    }
    ::rmdir(carpeta.c_str());
}

// The private copies beside destino that no restore holds any more (one
// killed with its question open, say).  A live restore holds an flock on
// its folder for as long as it lives: the engine's locks cannot tell that,
// since an idle connection holds none, and on Linux an flock is apart from
// the engine's fcntl locks, so that taking and dropping it disturbs none of
// them.
void borrarCopiasPrivadas(const std::string &destino)
{
    namespace fs = std::filesystem;
    const std::string prefijo = fs::path(destino).filename().string() + kCopiaPrivada;
    std::error_code ec;
    std::vector<std::string> restos;
    for (fs::directory_iterator it(carpetaDe(destino), ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        if (nombre.size() == prefijo.size() + 6 && nombre.compare(0, prefijo.size(), prefijo) == 0)
            restos.push_back(it->path().string());
    }
    for (const std::string &carpeta : restos) {
        const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            borrarCarpetaPrivada(carpeta);
        ::close(fd);
    }
}

// Which side of a file copy failed, and the system's errno.
struct FalloCopia {
    bool alLeer = false;
    int error = 0;
    explicit operator bool() const { return error != 0; }
};

// Copies the plain file desde (a link followed) to the new file a.
FalloCopia copiarArchivo(const std::string &desde, const std::string &a)
{
    const auto fallo = [](bool alLeer) { return FalloCopia{alLeer, errno != 0 ? errno : EIO}; };
    const int origen = ::open(desde.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (origen < 0)
        return fallo(true);
    struct Cerrar {
        int fd;
        ~Cerrar() { ::close(fd); }
    } cerrarOrigen{origen};
    struct stat st {};
    if (::fstat(origen, &st) != 0)
        return fallo(true);
    if (!S_ISREG(st.st_mode))
        return FalloCopia{true, EINVAL};
    const int destino = ::open(a.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (destino < 0)
        return fallo(false);
    std::vector<char> bloque(1 << 20);
    for (;;) {
        const ssize_t leidos = ::read(origen, bloque.data(), bloque.size());
        if (leidos < 0 && errno == EINTR)
            continue;
        if (leidos < 0) {
            const FalloCopia f = fallo(true);
            ::close(destino);
            return f;
        }
        if (leidos == 0)
            break;
        for (ssize_t escritos = 0; escritos < leidos;) {
            const ssize_t n = ::write(destino, bloque.data() + escritos, static_cast<size_t>(leidos - escritos));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                const FalloCopia f = n < 0 ? fallo(false) : FalloCopia{false, ENOSPC};
                ::close(destino);
                return f;
            }
            escritos += n;
        }
    }
    if (::close(destino) != 0)
        return fallo(false);
    return {};
}

// Copies the whole file open on origen to a new file beside destino
// (nombreTemporal), in the rollback journal; its name once complete.  A
// failure leaves nothing behind and raises ErrBaseDatos + the engine's code.
std::string copiarAlLado(sqlite3 *origen, const std::string &destino)
{
    const std::string temporal = nombreTemporal(destino);
    BorrarRestosCopia(destino);
    // What is still there is not a leftover of ours (a file of the user's,
    // a link, a copy under way in another process): it is never written
    // over nor removed.
    for (const std::string &ruta : {temporal, temporal + "-journal"}) {
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(ruta, ec)))
            lanzar(ErrBaseDatos + SQLITE_CANTOPEN, kFuente,
                   "Ya hay un archivo " + citarRuta(ruta) + " que el programa no puede usar; muévalo o bórrelo.");
    }
    sqlite3 *db = nullptr;
    std::string motivo;
    int codigo = SQLITE_OK;
    const bool abierta =
        sqlite3_open_v2(temporal.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (abierta)
        conexionDefensiva(db);
    if (!abierta) {
        codigo = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
        motivo = db ? sqlite3_errmsg(db) : "sin memoria";
    } else if (sqlite3_backup *b = sqlite3_backup_init(db, "main", origen, "main")) {
        int rc = SQLITE_OK;
        for (int i = 0; i < kIntentosCopia; ++i) {
            rc = sqlite3_backup_step(b, -1);
            if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
                break;
            sqlite3_sleep(kEsperaCopiaMs);
        }
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE) {
            codigo = rc;
            motivo = sqlite3_errstr(rc);
        } else if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master; PRAGMA journal_mode = DELETE", nullptr,
                                nullptr, nullptr) != SQLITE_OK) {
            // The copy takes the origin's header, WAL mode included, which
            // the connection takes up on its next reading; it is then made a
            // file of the rollback journal, as the program's files are.
            codigo = sqlite3_extended_errcode(db);
            motivo = sqlite3_errmsg(db);
        }
    } else {
        codigo = sqlite3_extended_errcode(db);
        motivo = sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    if (motivo.empty())
        return temporal;
    borrarConDiario(temporal);
    lanzar(ErrBaseDatos + codigo, kFuente, motivo);
}

static_assert(ErrBaseEnUso == ErrBaseDatos + SQLITE_BUSY);

[[noreturn]] void enUso(const std::string &destino, const std::string &motivo)
{
    lanzar(ErrBaseEnUso, kFuente, "No se puede sustituir " + citarRuta(destino) + ": " + motivo + ".");
}

// The store's write lock, held from its making to its end, on a file from
// which nothing can be played into another one put in its place: no WAL
// file beside it, and no journal the engine would play back.  A journal
// left by a save cut short is rolled back into the file itself by taking
// the lock, as the engine does for any writer; a WAL file is copied into it
// and the file set back to the rollback journal; a journal the engine
// ignores is removed.  A save under way keeps the lock from being taken
// within the engine's usual wait: ErrBaseEnUso then, and the save goes on
// to its end.
//
// The connection runs nothing of the file's schema but the look at it that
// a change of journal needs, which evaluates no expression: it may trust
// the schema, so that a store with another tool's index the program's
// connections refuse to read (JSON functions) is set back to the journal
// too.  A file the engine does not take for a database (damaged) or that
// cannot be written takes no writer's lock, so none can be taken on it:
// then only what lies beside it is looked at (LibreParaSustituir).
class CerrojoEscritura {
public:
    explicit CerrojoEscritura(const std::string &ruta) : ruta_(ruta)
    {
        try {
            tomar();
        } catch (...) {
            soltar();
            throw;
        }
    }
    ~CerrojoEscritura() { soltar(); }
    CerrojoEscritura(const CerrojoEscritura &) = delete;
    CerrojoEscritura &operator=(const CerrojoEscritura &) = delete;

private:
    void tomar()
    {
        if (sqlite3_open_v2(ruta_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            return sinCerrojo();
        sqlite3_extended_result_codes(db_, 1);
        conexionDefensiva(db_);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 1, nullptr);
        // Another copy of the program may be saving: it is given the wait
        // every connection of the program gives it.
        sqlite3_busy_timeout(db_, detalle::kEsperaOtraCopiaMs);
        const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if ((rc & 0xFF) == SQLITE_NOTADB || (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_READONLY)
            return sinCerrojo();
        if (rc != SQLITE_OK)
            enUso(ruta_, sqlite3_errmsg(db_));
        const std::string wal = ruta_ + "-wal";
        if (existe(wal)) {
            // A file in WAL mode, or a WAL file left beside it: the change
            // of journal needs the file to itself, outside a transaction.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            if (!detalle::diarioDeReversion(db_))
                enUso(ruta_, std::string("no deja el modo WAL (") + sqlite3_errmsg(db_) + ")");
            if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
                enUso(ruta_, sqlite3_errmsg(db_));
            if (existe(wal))
                enUso(ruta_, "hay un archivo " + citarRuta(wal) + " a su lado");
        }
        const std::string diario = ruta_ + "-journal";
        if (existe(diario) && !(diarioIgnorado(diario) && ::unlink(diario.c_str()) == 0))
            enUso(ruta_, "hay un diario " + citarRuta(diario) + " a su lado");
    }
    void sinCerrojo()
    {
        soltar();
        if (!LibreParaSustituir(ruta_))
            enUso(ruta_, "hay un diario o un archivo WAL a su lado");
    }
    void soltar() noexcept
    {
        if (db_ == nullptr)
            return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

    std::string ruta_;
    sqlite3 *db_ = nullptr;
};

} // namespace

void BorrarRestosCopia(const std::string &destino) noexcept
{
    try {
        borrarCopiasPrivadas(destino);
        const std::string temporal = nombreTemporal(destino);
        const std::string diario = temporal + "-journal";
        std::error_code ec;
        // A copy still under way in another process holds a lock on its new
        // file (none on the journal): both are left to it.  So is a journal
        // beside a file the program did not make.  The journal goes only
        // with its file missing or a leftover too.
        if (std::filesystem::exists(temporal, ec) && !esRestoDeCopia(temporal, Resto::Base))
            return;
        if (esRestoDeCopia(diario, Resto::Diario))
            std::filesystem::remove(diario, ec);
        if (esRestoDeCopia(temporal, Resto::Base))
            std::filesystem::remove(temporal, ec);
    } catch (...) {
        // Leftovers only take room: the next backup, restore or start tries again.
    }
}

bool LibreParaSustituir(const std::string &ruta) noexcept
{
    try {
        const std::string diario = ruta + "-journal";
        if (existe(ruta + "-wal"))
            return false;
        if (!existe(diario))
            return true;
        if (!diarioIgnorado(diario))
            return false;
        // The journal of a save under way also starts as zeros: only with
        // the file's write lock held, which no save can then hold, is it
        // certainly one left behind.  A save that ends in the meantime takes
        // its journal with it.
        sqlite3 *db = nullptr;
        bool libre = false;
        if (sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
            prepararConexion(db);
            if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
                if (!existe(diario))
                    libre = true;
                else if (diarioIgnorado(diario))
                    libre = ::unlink(diario.c_str()) == 0;
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            }
        }
        sqlite3_close(db);
        return libre;
    } catch (...) {
        return false;
    }
}

void BaseDatos::copiarEn(const std::string &destino) const
{
    const std::string temporal = copiarAlLado(conexion().db, destino);
    std::error_code ec;
    std::filesystem::rename(temporal, destino, ec);
    if (!ec)
        return;
    borrarConDiario(temporal);
    lanzar(ErrBaseDatos + SQLITE_IOERR, kFuente, ec.message());
}

void BaseDatos::restaurarEn(const std::string &destino) const
{
    // The slow part, the copy, before the lock: other copies of the program
    // keep saving meanwhile.
    const std::string temporal = copiarAlLado(conexion().db, destino);
    try {
        const CerrojoEscritura cerrojo(destino);
        std::error_code ec;
        std::filesystem::rename(temporal, destino, ec);
        if (ec)
            lanzar(ErrBaseDatos + SQLITE_IOERR, kFuente, ec.message());
    } catch (...) {
        borrarConDiario(temporal);
        throw;
    }
}

// ---------------------------------------------------------- CopiaPrivada ----

CopiaPrivada::CopiaPrivada(const std::string &original, const std::string &destino)
{
    // Another process clearing leftovers may take a folder just made, before
    // its lock is held, for one of a killed restore: the folder kept is the
    // one still in its place once locked.
    for (int intento = 0; intento < 3 && fd_ < 0; ++intento) {
        std::string plantilla = destino + kCopiaPrivada + "XXXXXX";
        if (::mkdtemp(plantilla.data()) == nullptr) {
            error_ = errno;
            return;
        }
        const int fd = ::open(plantilla.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat abierta {}, enSuSitio {};
        if (fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &abierta) == 0 &&
            ::stat(plantilla.c_str(), &enSuSitio) == 0 && abierta.st_dev == enSuSitio.st_dev &&
            abierta.st_ino == enSuSitio.st_ino) {
            fd_ = fd;
            carpeta_ = plantilla;
        } else if (fd >= 0) {
            ::close(fd);
        }
    }
    if (fd_ < 0) {
        error_ = ENOENT;
        return;
    }
    const std::string copia = carpeta_ + "/" + kArchivoPrivado;
    FalloCopia fallo = copiarArchivo(original, copia);
    // What the engine reads beside the file, when the user copied it too:
    // its WAL file, the journal of a save cut short.
    for (const char *sufijo : {"-wal", "-journal"}) {
        std::error_code ec;
        if (!fallo && std::filesystem::is_regular_file(original + sufijo, ec))
            fallo = copiarArchivo(original + sufijo, copia + sufijo);
    }
    if (fallo) {
        alLeer_ = fallo.alLeer;
        error_ = fallo.error;
        return;
    }
    ruta_ = copia;
}

CopiaPrivada::~CopiaPrivada()
{
    if (fd_ < 0)
        return;
    borrarCarpetaPrivada(carpeta_);
    ::close(fd_);
}

std::string CopiaPrivada::motivo() const { return std::generic_category().message(error_); }

} // namespace comun
