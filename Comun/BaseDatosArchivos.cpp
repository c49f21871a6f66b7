#include "BaseDatosArchivos.h"
#include "BaseDatosInterno.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

// The files beside a database: copying a whole open file over another one,
// clearing what a copy cut short left, and telling whether a file may be
// replaced whole.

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

} // namespace

void BorrarRestosCopia(const std::string &destino) noexcept
{
    try {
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
        // What cannot be looked at counts as there.
        const auto existe = [](const std::string &r) {
            struct stat st {};
            return ::lstat(r.c_str(), &st) == 0 || errno != ENOENT;
        };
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
    sqlite3 *origen = conexion().db;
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
    if (motivo.empty()) {
        std::error_code ec;
        std::filesystem::rename(temporal, destino, ec);
        if (ec) {
            codigo = SQLITE_IOERR;
            motivo = ec.message();
        }
    }
    if (motivo.empty())
        return;
    borrarConDiario(temporal);
    lanzar(ErrBaseDatos + codigo, kFuente, motivo);
}

} // namespace comun
