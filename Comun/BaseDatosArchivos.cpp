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
#include <optional>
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
// How often the store's lock is taken again when the file it was taken on
// was replaced meanwhile.
constexpr int kIntentosCerrojo = 3;

// The name a copy of an earlier release wrote beside its destination
// before the rename; what such a copy killed half-way left is still cleared.
std::string nombreTemporal(const std::string &destino) { return destino + ".dtavrin-nuevo"; }

// A file descriptor, closed with the object.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int soltar()
    {
        const int f = fd;
        fd = -1;
        return f;
    }
};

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

// The program's private folders beside a file: a restore's copy of the
// backup it reads (copia.mdb), and the new file a backup or a restore puts
// in the file's place (nuevo.mdb); each folder holds one of them, what the
// engine makes beside it, and its lock file.
constexpr const char *kCopiaPrivada = ".dtavrin-restaurar-";
constexpr const char *kCarpetaNueva = ".dtavrin-nuevo-";
constexpr const char *kPrefijosPrivados[] = {kCopiaPrivada, kCarpetaNueva};
constexpr const char *kArchivoPrivado = "copia.mdb";
constexpr const char *kArchivoNuevo = "nuevo.mdb";
constexpr const char *kArchivosPrivados[] = {kArchivoPrivado, kArchivoNuevo};
constexpr const char *kSufijosBase[] = {"", "-wal", "-journal", "-shm"};
constexpr const char *kCerrojo = "cerrojo";

bool mismoArchivo(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A private folder's lock, taken without waiting on its lock file, opened
// for writing: a file system that emulates flock with record locks (a
// network one) grants an exclusive lock on nothing else.
enum class Cierre { Tomado, Ocupado, SinCerrojos };

Cierre cerrar(int cerrojo)
{
    int rc = 0;
    do {
        rc = ::flock(cerrojo, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0)
        return Cierre::Tomado;
    // Anything but another holder: the file system grants no lock here.
    return errno == EWOULDBLOCK ? Cierre::Ocupado : Cierre::SinCerrojos;
}

// Whether the folder open on carpeta still stands at nombre in padre and
// holds the lock file open on cerrojo: another process clearing the folder
// in the meantime has taken either away.
bool sigueEnSuSitio(int padre, const char *nombre, int carpeta, int cerrojo)
{
    struct stat abierta {}, enSuSitio {}, cerrojoAbierto {}, cerrojoEnSuSitio {};
    return ::fstat(carpeta, &abierta) == 0 && ::fstatat(padre, nombre, &enSuSitio, AT_SYMLINK_NOFOLLOW) == 0 &&
           mismoArchivo(abierta, enSuSitio) && ::fstat(cerrojo, &cerrojoAbierto) == 0 &&
           ::fstatat(carpeta, kCerrojo, &cerrojoEnSuSitio, AT_SYMLINK_NOFOLLOW) == 0 &&
           mismoArchivo(cerrojoAbierto, cerrojoEnSuSitio);
}

// Removes, through the open folder and so wherever it now stands, the
// program's own files in it (plain files under the names it gives them) and
// its lock file, then the folder at nombre in padre, if empty and still a
// folder (never a link's target).  In a folder of the user the program runs
// as that no one else may write, as the program makes them, every such file
// is the program's, whoever it was given to (a privileged user's restore
// gives its new file to the store's owner); elsewhere only those of that
// user are.
void vaciarCarpetaPrivada(int carpeta, int padre, const char *nombre)
{
    const uid_t yo = ::geteuid();
    struct stat suya {};
    const bool cerrada = ::fstat(carpeta, &suya) == 0 && suya.st_uid == yo && (suya.st_mode & 0022) == 0;
    const auto borrar = [&](const std::string &archivo) {
        struct stat st {};
        if (::fstatat(carpeta, archivo.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            (cerrada || st.st_uid == yo))
            ::unlinkat(carpeta, archivo.c_str(), 0);
    };
    for (const char *archivo : kArchivosPrivados)
        for (const char *sufijo : kSufijosBase)
            borrar(std::string(archivo) + sufijo);
    borrar(kCerrojo);
    ::unlinkat(padre, nombre, AT_REMOVEDIR);
}

// The private folder nombre in padre, if no process holds it any more (one
// killed with its restore's question open, or inside its copy).  Only a
// folder of the user the program runs as is looked at.  A folder without a
// lock file (its maker killed before making it) gets one made here: the
// maker of a folder makes its lock file itself, afresh, or leaves the
// folder, so that the one who made the lock file owns the folder.
void borrarCarpetaAbandonada(int padre, const char *nombre)
{
    const Descriptor carpeta(::openat(padre, nombre, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (carpeta.fd < 0 || ::fstat(carpeta.fd, &st) != 0 || st.st_uid != ::geteuid())
        return;
    bool propio = true;
    Descriptor cerrojo(::openat(carpeta.fd, kCerrojo, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (cerrojo.fd < 0 && errno == EEXIST) {
        propio = false;
        cerrojo.fd = ::openat(carpeta.fd, kCerrojo, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }
    if (cerrojo.fd < 0 || ::fstat(cerrojo.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return;
    // Without locks at all, only a folder whose lock file was made here is
    // known to be nobody's.
    const Cierre cierre = cerrar(cerrojo.fd);
    if (cierre == Cierre::Ocupado || (cierre == Cierre::SinCerrojos && !propio))
        return;
    if (sigueEnSuSitio(padre, nombre, carpeta.fd, cerrojo.fd))
        vaciarCarpetaPrivada(carpeta.fd, padre, nombre);
}

// The private folders beside destino that no process holds any more.  A
// live one's lock file stays locked for as long as it lives: the engine's
// locks cannot tell that, since an idle connection holds none, and on Linux
// an flock is apart from the engine's fcntl locks, so that taking and
// dropping it disturbs none of them.
void borrarCopiasPrivadas(const std::string &destino)
{
    namespace fs = std::filesystem;
    const std::string carpeta = carpetaDe(destino);
    const std::string archivo = fs::path(destino).filename().string();
    std::error_code ec;
    std::vector<std::string> restos;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        for (const char *prefijo : kPrefijosPrivados) {
            const std::string inicio = archivo + prefijo;
            if (nombre.size() == inicio.size() + 6 && nombre.compare(0, inicio.size(), inicio) == 0)
                restos.push_back(nombre);
        }
    }
    if (restos.empty())
        return;
    const Descriptor padre(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (padre.fd < 0)
        return;
    for (const std::string &nombre : restos)
        borrarCarpetaAbandonada(padre.fd, nombre.c_str());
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
    const Descriptor abierto(::open(desde.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    const int origen = abierto.fd;
    if (origen < 0)
        return fallo(true);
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

// The permissions of a new file beside modelo, the file it stands for: the
// same as modelo's (exactos: a restored store keeps those of the store it
// replaces, and its owner where the user may give it, as a privileged one
// restoring another user's store may), or else no wider than modelo's (a
// backup of a store its owner keeps from other users is kept from them
// too).  The group stays modelo's where the user may give it; where not,
// the group's bits go.  Gives the file its owner and group, and returns
// its permissions.
mode_t permisosDe(int fd, const struct stat &modelo, bool exactos)
{
    struct stat st {};
    if (exactos && ::fstat(fd, &st) == 0 && st.st_uid != modelo.st_uid)
        (void)!::fchown(fd, modelo.st_uid, modelo.st_gid);
    if (::fstat(fd, &st) != 0)
        return 0600;
    mode_t modo = modelo.st_mode & 0777;
    if (!exactos)
        modo &= st.st_mode;
    if (st.st_gid != modelo.st_gid && (::fchown(fd, static_cast<uid_t>(-1), modelo.st_gid) != 0 ||
                                       ::fstat(fd, &st) != 0 || st.st_gid != modelo.st_gid))
        modo &= ~mode_t(0070);
    return modo;
}

// A folder of the program's own beside destino for the new file of a copy;
// raises ErrBaseDatos + SQLITE_CANTOPEN with the system's reason when it
// cannot be made.
void exigirCarpeta(const CarpetaPrivada &carpeta)
{
    if (carpeta.ruta().empty())
        lanzar(ErrBaseDatos + SQLITE_CANTOPEN, kFuente, std::generic_category().message(carpeta.error()));
}

// Copies the whole file open on origen to the new file nuevo (nothing
// there yet), in the rollback journal, with the permissions permisosDe
// gives it from modelo when there is one.  A failure raises ErrBaseDatos +
// the engine's code, with what it left in place.
void copiarA(sqlite3 *origen, const std::string &nuevo, const std::optional<struct stat> &modelo, bool exactos)
{
    // The file is made here, so that the engine, which gives its journals
    // the permissions of the file, finds them already in place.  Its owner
    // may write it until it is complete, whatever it keeps then: the copy
    // of a store made read-only is written too.
    const Descriptor fd(::open(nuevo.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.fd < 0)
        lanzar(ErrBaseDatos + SQLITE_CANTOPEN, kFuente, std::generic_category().message(errno));
    std::optional<mode_t> modo;
    if (modelo) {
        modo = permisosDe(fd.fd, *modelo, exactos);
        ::fchmod(fd.fd, *modo | S_IRUSR | S_IWUSR);
    }
    sqlite3 *db = nullptr;
    std::string motivo;
    int codigo = SQLITE_OK;
    const bool abierta = sqlite3_open_v2(nuevo.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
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
    if (!motivo.empty())
        lanzar(ErrBaseDatos + codigo, kFuente, motivo);
    if (modo && ::fchmod(fd.fd, *modo) != 0)
        lanzar(ErrBaseDatos + SQLITE_IOERR, kFuente, std::generic_category().message(errno));
}

// Puts the complete new file in destino's place.
void colocar(const std::string &nuevo, const std::string &destino)
{
    std::error_code ec;
    std::filesystem::rename(nuevo, destino, ec);
    if (ec)
        lanzar(ErrBaseDatos + SQLITE_IOERR, kFuente, ec.message());
}

std::optional<struct stat> estadoDe(const std::string &ruta)
{
    struct stat st {};
    if (ruta.empty() || ::stat(ruta.c_str(), &st) != 0)
        return std::nullopt;
    return st;
}

static_assert(ErrBaseEnUso == ErrBaseDatos + SQLITE_BUSY);

[[noreturn]] void enUso(const std::string &destino, const std::string &motivo)
{
    lanzar(ErrBaseEnUso, kFuente, "No se puede sustituir " + citarRuta(destino) + ": " + motivo + ".");
}

[[noreturn]] void soloLectura(const std::string &destino)
{
    lanzar(ErrBaseSoloLectura, kFuente,
           "No se puede sustituir " + citarRuta(destino) + ": el usuario no puede escribir en el archivo.");
}

// The store's write lock, held from its making to its end, on a file from
// which nothing can be played into another one put in its place: no WAL
// file beside it, and no journal the engine would play back.  A journal
// left by a save cut short is rolled back into the file itself by taking
// the lock, as the engine does for any writer; a WAL file is copied into it
// and the file set back to the rollback journal; a journal the engine
// ignores is removed.  A save under way keeps the lock from being taken
// within the engine's usual wait: ErrBaseEnUso then, and the save goes on
// to its end.  A file the user may not write is no damaged one:
// ErrBaseSoloLectura, as any copy over it fails.
//
// The connection runs nothing of the file's schema but the look at it that
// a change of journal needs, which evaluates no expression: it may trust
// the schema, so that a store with another tool's index the program's
// connections refuse to read (JSON functions) is set back to the journal
// too.  A file the engine does not take for a database (damaged) takes no
// writer's lock, so none can be taken on it: then only what lies beside it
// is looked at (LibreParaSustituir).
class CerrojoEscritura {
public:
    explicit CerrojoEscritura(const std::string &ruta) : ruta_(ruta)
    {
        try {
            // Another restore may put its file in the place of the one opened
            // here while this one waits for the lock, or between the two
            // takes a file in WAL mode needs: the lock is then that of a file
            // no longer in place, and nothing beside the store (the journal
            // of a save into the file now in place, say) is looked at under
            // it; it is taken again on the file in place.
            for (int intento = 0; intento < kIntentosCerrojo; ++intento) {
                if (tomar())
                    return;
                soltar();
            }
            enUso(ruta_, "otro programa la ha sustituido mientras se esperaba");
        } catch (...) {
            soltar();
            throw;
        }
    }
    ~CerrojoEscritura() { soltar(); }
    CerrojoEscritura(const CerrojoEscritura &) = delete;
    CerrojoEscritura &operator=(const CerrojoEscritura &) = delete;

private:
    // False when the file opened was no longer in place once locked.
    bool tomar()
    {
        if (sqlite3_open_v2(ruta_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            return sinCerrojo();
        sqlite3_extended_result_codes(db_, 1);
        // The engine opens a file it may not write for reading only; asked
        // before the lock, so that a damaged file the user may not write is
        // refused as such too, never replaced.
        if (sqlite3_db_readonly(db_, "main") == 1)
            soloLectura(ruta_);
        conexionDefensiva(db_);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 1, nullptr);
        // Another copy of the program may be saving: it is given the wait
        // every connection of the program gives it.
        sqlite3_busy_timeout(db_, detalle::kEsperaOtraCopiaMs);
        const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if ((rc & 0xFF) == SQLITE_NOTADB || (rc & 0xFF) == SQLITE_CORRUPT)
            return sinCerrojo();
        if (!enSuSitio(rc))
            return false;
        const std::string wal = ruta_ + "-wal";
        if (existe(wal)) {
            // A file in WAL mode, or a WAL file left beside it: the change
            // of journal needs the file to itself, outside a transaction.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            if (!detalle::diarioDeReversion(db_))
                enUso(ruta_, std::string("no deja el modo WAL (") + sqlite3_errmsg(db_) + ")");
            if (!enSuSitio(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)))
                return false;
            if (existe(wal))
                enUso(ruta_, "hay un archivo " + citarRuta(wal) + " a su lado");
        }
        const std::string diario = ruta_ + "-journal";
        if (existe(diario) && !(diarioIgnorado(diario) && ::unlink(diario.c_str()) == 0))
            enUso(ruta_, "hay un diario " + citarRuta(diario) + " a su lado");
        return true;
    }
    // Whether the lock that BEGIN IMMEDIATE answered with rc was taken on
    // the file now in place; raises when it was not taken at all.
    bool enSuSitio(int rc)
    {
        if (rc == SQLITE_READONLY_DBMOVED)
            return false;
        if ((rc & 0xFF) == SQLITE_READONLY)
            soloLectura(ruta_);
        if (rc != SQLITE_OK)
            enUso(ruta_, sqlite3_errmsg(db_));
        int movido = 0;
        return !(sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &movido) == SQLITE_OK && movido != 0);
    }
    bool sinCerrojo()
    {
        soltar();
        if (!LibreParaSustituir(ruta_))
            enUso(ruta_, "hay un diario o un archivo WAL a su lado");
        return true;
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
        // An earlier release's copy built its new file under one name beside
        // destino.  One still under way holds a lock on that file (none on
        // the journal): both are left to it.  So is a journal beside a file
        // the program did not make.  The journal goes only with its file
        // missing or a leftover too.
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

bool SePuedeSustituir(const std::string &ruta) noexcept
{
    if (::faccessat(AT_FDCWD, ruta.c_str(), W_OK, AT_EACCESS) == 0)
        return true;
    // Nothing there, or a path the copy itself will fail on, saying why.
    return errno != EACCES && errno != EPERM && errno != EROFS && errno != ETXTBSY;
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
    if (!SePuedeSustituir(destino))
        soloLectura(destino);
    // What a copy killed half-way left beside destino.
    BorrarRestosCopia(destino);
    const CarpetaPrivada carpeta(destino, kCarpetaNueva);
    exigirCarpeta(carpeta);
    const std::string nuevo = carpeta.archivo(kArchivoNuevo);
    copiarA(conexion().db, nuevo, estadoDe(ruta()), false);
    colocar(nuevo, destino);
}

void BaseDatos::restaurarEn(const std::string &destino) const
{
    BorrarRestosCopia(destino);
    const CarpetaPrivada carpeta(destino, kCarpetaNueva);
    exigirCarpeta(carpeta);
    const std::string nuevo = carpeta.archivo(kArchivoNuevo);
    // The slow part, the copy, before the lock: other copies of the program
    // keep saving meanwhile.
    copiarA(conexion().db, nuevo, estadoDe(destino), true);
    const CerrojoEscritura cerrojo(destino);
    colocar(nuevo, destino);
}

// --------------------------------------------------------- CarpetaPrivada ----

CarpetaPrivada::CarpetaPrivada(const std::string &destino, const char *prefijo)
{
    // Another process clearing leftovers may take a folder just made for one
    // a killed process left: it then makes the folder's lock file first, or
    // holds it, and removes the folder.  The folder kept is one whose lock
    // file was made here and stands in it, at its place, once locked.
    for (int intento = 0; intento < 3 && ruta_.empty(); ++intento) {
        std::string plantilla = destino + prefijo + "XXXXXX";
        if (::mkdtemp(plantilla.data()) == nullptr) {
            error_ = errno;
            return;
        }
        Descriptor carpeta(::open(plantilla.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        Descriptor cerrojo(carpeta.fd < 0 ? -1
                                          : ::openat(carpeta.fd, kCerrojo,
                                                     O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (cerrojo.fd < 0) {
            if (errno == EEXIST || errno == ENOENT)
                continue;
            // The folder was made here and nobody else's: it goes.
            error_ = errno;
            if (carpeta.fd >= 0)
                vaciarCarpetaPrivada(carpeta.fd, AT_FDCWD, plantilla.c_str());
            else
                ::rmdir(plantilla.c_str());
            return;
        }
        // Where the file system grants no lock at all, the folder is used
        // unlocked: no clearing can lock it either, and one that did not
        // make its lock file leaves it.
        if (cerrar(cerrojo.fd) == Cierre::Ocupado ||
            !sigueEnSuSitio(AT_FDCWD, plantilla.c_str(), carpeta.fd, cerrojo.fd))
            continue;
        ruta_ = plantilla;
        carpeta_ = carpeta.soltar();
        cerrojo_ = cerrojo.soltar();
    }
    if (ruta_.empty())
        error_ = EBUSY;
}

CarpetaPrivada::~CarpetaPrivada()
{
    if (carpeta_ < 0)
        return;
    vaciarCarpetaPrivada(carpeta_, AT_FDCWD, ruta_.c_str());
    ::close(carpeta_);
    ::close(cerrojo_);
}

// ---------------------------------------------------------- CopiaPrivada ----

CopiaPrivada::CopiaPrivada(const std::string &original, const std::string &destino)
    : carpeta_(destino, kCopiaPrivada)
{
    if (carpeta_.ruta().empty()) {
        error_ = carpeta_.error();
        return;
    }
    const std::string copia = carpeta_.archivo(kArchivoPrivado);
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

std::string CopiaPrivada::motivo() const { return std::generic_category().message(error_); }

} // namespace comun
