#include "cConexionDAO.h"

#include "DisposicionVigente.h"
#include "Error.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <sys/stat.h>
#include <unistd.h>

namespace svr {

namespace {

std::optional<HuellaArchivo> huellaDe(const std::string &ruta)
{
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return HuellaArchivo{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// A journal beside the file: a save in progress in another copy of the
// program, or one cut short, whose journal must be rolled back before the
// file is read.  Only a fresh opening does that; the file itself may look
// unchanged meanwhile.
bool hayDiario(const std::string &ruta)
{
    struct stat st {};
    return ::stat((ruta + "-journal").c_str(), &st) == 0;
}

comun::BaseDatos abrirArchivo(const std::string &ruta, comun::ModoApertura modo, ArchivoConexion archivo)
{
    if (archivo == ArchivoConexion::Declaraciones)
        return AbrirDeclaraciones(ruta, modo);
    return comun::BaseDatos::abrir(ruta, modo);
}

bool iguales(const HuellaArchivo &a, const HuellaArchivo &b)
{
    return a.dispositivo == b.dispositivo && a.nodo == b.nodo && a.tamano == b.tamano &&
           a.modificado.tv_sec == b.modificado.tv_sec && a.modificado.tv_nsec == b.modificado.tv_nsec &&
           a.cambiado.tv_sec == b.cambiado.tv_sec && a.cambiado.tv_nsec == b.cambiado.tv_nsec;
}

// An idle reading connection, with the state of its file when it was opened
// and the process that opened it (a child made by fork must never use its
// parent's connection).
struct LecturaEnReposo {
    std::optional<comun::BaseDatos> bd;
    HuellaArchivo huella;
    pid_t proceso = 0;
    uint64_t uso = 0;   // when it was last left idle

    ~LecturaEnReposo() { cerrar(); }
    void cerrar() noexcept
    {
        // Another process's connection is let go without touching its file.
        if (bd && proceso != ::getpid())
            new comun::BaseDatos(std::move(*bd));
        bd.reset();
    }
};

// The idle connections of a thread: one for each of the program's two
// databases, which start-up and the pages read in turn.
struct LecturasEnReposo {
    std::array<LecturaEnReposo, 2> lecturas;
    uint64_t reloj = 0;

    // The idle connection for the file in the state given, taken out.
    std::optional<comun::BaseDatos> tomar(const std::string &ruta, const HuellaArchivo &huella)
    {
        for (LecturaEnReposo &l : lecturas) {
            if (!l.bd || l.bd->ruta() != ruta)
                continue;
            if (l.proceso != ::getpid() || !iguales(l.huella, huella)) {
                l.cerrar();
                continue;
            }
            std::optional<comun::BaseDatos> bd = std::move(l.bd);
            l.bd.reset();
            return bd;
        }
        return std::nullopt;
    }

    // Kept in the place of the file's own idle connection, else in a free
    // place, else in the place idle the longest.
    void dejar(comun::BaseDatos &&bd, const HuellaArchivo &huella) noexcept
    {
        const auto propia = [&](const LecturaEnReposo &l) { return l.bd && l.bd->ruta() == bd.ruta(); };
        const auto libre = [](const LecturaEnReposo &l) { return !l.bd; };
        auto sitio = std::find_if(lecturas.begin(), lecturas.end(), propia);
        if (sitio == lecturas.end())
            sitio = std::find_if(lecturas.begin(), lecturas.end(), libre);
        if (sitio == lecturas.end())
            sitio = std::min_element(lecturas.begin(), lecturas.end(),
                                     [](const auto &a, const auto &b) { return a.uso < b.uso; });
        sitio->cerrar();
        sitio->bd.emplace(std::move(bd));
        sitio->huella = huella;
        sitio->proceso = ::getpid();
        sitio->uso = ++reloj;
    }

    void cerrar() noexcept
    {
        for (LecturaEnReposo &l : lecturas)
            l.cerrar();
    }
};

thread_local LecturasEnReposo gReposo;

// The save session of the thread.  Ended with the thread at the latest:
// closing its connection undoes what was not confirmed.
struct Sesion {
    comun::BaseDatos bd;
    std::string ruta;
    std::optional<HuellaArchivo> huella;
};

thread_local std::optional<Sesion> gSesion;

bool mismoArchivo(const Sesion &s, const std::string &ruta)
{
    if (ruta == s.ruta)
        return true;
    const std::optional<HuellaArchivo> otra = huellaDe(ruta);
    return s.huella && otra && otra->dispositivo == s.huella->dispositivo && otra->nodo == s.huella->nodo;
}

std::function<void(bool)> &gancho()
{
    static std::function<void(bool)> g;
    return g;
}

thread_local int gProfundidadOcupado = 0;

void avisar(bool ocupado) noexcept
{
    try {
        if (gancho())
            gancho()(ocupado);
    } catch (...) {
        // The pointer is only a sign for the user: never fail a call for it.
    }
}

} // namespace

void FijarPunteroOcupado(std::function<void(bool)> g) { gancho() = std::move(g); }

PunteroOcupado::PunteroOcupado()
{
    if (gProfundidadOcupado++ == 0)
        avisar(true);
}

PunteroOcupado::~PunteroOcupado()
{
    if (--gProfundidadOcupado == 0)
        avisar(false);
}

// At the end of the thread nothing is kept for later.
cConexionDAO::~cConexionDAO() { bd_.reset(); }

void cConexionDAO::InicializaBD(const std::string &ruta, comun::ModoApertura modo, ArchivoConexion archivo)
{
    AbrirBD(ruta, modo, archivo);
}

void cConexionDAO::AbrirBD(const std::string &ruta, comun::ModoApertura modo, ArchivoConexion archivo)
{
    PunteroOcupado ocupado;
    // What was open goes first: if the new file cannot be opened, nothing
    // must run on the old one by mistake.
    Cerrar();
    if (SesionGuardado::sobre(ruta)) {
        enSesion_ = true;
        return;
    }
    if (modo != comun::ModoApertura::SoloLectura) {
        bd_.emplace(abrirArchivo(ruta, modo, archivo));
        return;
    }
    // The state seen before opening: if the file changes meanwhile, the
    // connection will not match it and is simply not used again.
    huella_ = huellaDe(ruta);
    if (huella_ && !hayDiario(ruta)) {
        if (std::optional<comun::BaseDatos> bd = gReposo.tomar(ruta, *huella_)) {
            try {
                bd->reanudar();
                bd_ = std::move(bd);
                return;
            } catch (const comun::Error &) {
                // Opened afresh below.
            }
        }
    }
    bd_.emplace(abrirArchivo(ruta, modo, archivo));
}

void cConexionDAO::Cerrar() noexcept
{
    // The session's connection stays open until the session ends.
    enSesion_ = false;
    // Only a reading connection has the state of its file.
    if (bd_ && huella_ && bd_->reposar())
        gReposo.dejar(std::move(*bd_), *huella_);
    bd_.reset();
    huella_.reset();
}

bool cConexionDAO::abierta() const
{
    if (enSesion_)
        return gSesion && gSesion->bd.abierta();
    return bd_ && bd_->abierta();
}

comun::BaseDatos &cConexionDAO::baseDatos()
{
    if (enSesion_ && abierta())
        return gSesion->bd;
    if (!abierta() || enSesion_)
        comun::lanzar(comun::ErrObjetoNoAsignado, "cConexionDAO", "No hay ninguna base de datos abierta.");
    return *bd_;
}

void cConexionDAO::execute(std::string_view sql, const std::vector<comun::Variant> &parametros)
{
    PunteroOcupado ocupado;
    baseDatos().ejecutar(sql, parametros);
}

comun::Consulta cConexionDAO::openRecordset(std::string_view sql, const std::vector<comun::Variant> &parametros)
{
    PunteroOcupado ocupado;
    return baseDatos().consultar(sql, parametros);
}

int64_t cConexionDAO::ultimoId() { return baseDatos().ultimoId(); }

cConexionDAO &gConexionDAO()
{
    thread_local cConexionDAO conexion;
    return conexion;
}

void CerrarLecturasEnReposo() noexcept { gReposo.cerrar(); }

void SesionGuardado::Iniciar(const std::string &ruta)
{
    PunteroOcupado ocupado;
    if (gSesion)
        comun::lanzar(comun::ErrArgumentoNoValido, "SesionGuardado",
                      "Ya hay una grabación en curso sobre " + gSesion->ruta + ".");
    comun::BaseDatos bd = AbrirDeclaraciones(ruta, comun::ModoApertura::LecturaEscritura);
    // The write lock is taken now, before anything is written, so that
    // another program writing the file stops the save at its start.
    bd.ejecutar("BEGIN IMMEDIATE");
    // With the lock held no other program can change the schema until the
    // save ends: if one changed it since the layout was last checked, the
    // layout is checked again before anything is written.  (Closing the
    // connection on the way out undoes the transaction.)
    ComprobarDisposicionVigente(bd);
    gSesion.emplace(Sesion{std::move(bd), ruta, huellaDe(ruta)});
}

void SesionGuardado::Confirmar()
{
    PunteroOcupado ocupado;
    if (!gSesion)
        comun::lanzar(comun::ErrArgumentoNoValido, "SesionGuardado", "No hay ninguna grabación en curso.");
    // The session ends here whatever happens: a commit that fails is
    // rolled back, and closing the connection would undo it anyway.
    Sesion s = std::move(*gSesion);
    gSesion.reset();
    try {
        s.bd.ejecutar("COMMIT");
    } catch (...) {
        try {
            if (s.bd.enTransaccion())
                s.bd.ejecutar("ROLLBACK");
        } catch (...) {
        }
        throw;
    }
    // The file passed the check when the session began: a file another
    // program set to WAL mode goes back to the rollback journal now,
    // outside the transaction.
    s.bd.usarDiarioDeReversion();
}

void SesionGuardado::Deshacer() noexcept
{
    if (!gSesion)
        return;
    Sesion s = std::move(*gSesion);
    gSesion.reset();
    try {
        if (s.bd.enTransaccion())
            s.bd.ejecutar("ROLLBACK");
    } catch (...) {
        // Closing the connection below undoes it all the same.
    }
}

bool SesionGuardado::abierta() { return gSesion.has_value(); }

comun::BaseDatos *SesionGuardado::sobre(const std::string &ruta)
{
    if (gSesion && mismoArchivo(*gSesion, ruta))
        return &gSesion->bd;
    return nullptr;
}

ArchivoEscritura::ArchivoEscritura(const std::string &ruta)
{
    bd_ = SesionGuardado::sobre(ruta);
    if (!bd_)
        bd_ = &propia_.emplace(AbrirDeclaraciones(ruta, comun::ModoApertura::LecturaEscritura));
}

ConexionAbierta::ConexionAbierta(const std::string &ruta, comun::ModoApertura modo, ArchivoConexion archivo)
{
    gConexionDAO().InicializaBD(ruta, modo, archivo);
}

ConexionAbierta::~ConexionAbierta() { gConexionDAO().Cerrar(); }

} // namespace svr

// The program finds this entry by name in the loaded library.
extern "C" __attribute__((visibility("default"))) void svr_FijarPunteroOcupado(void (*gancho)(bool))
{
    svr::FijarPunteroOcupado(gancho ? std::function<void(bool)>(gancho) : std::function<void(bool)>());
}
