#include "cConexionDAO.h"

#include "Error.h"

namespace svr {

namespace {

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

cConexionDAO::~cConexionDAO() { Cerrar(); }

void cConexionDAO::InicializaBD(const std::string &ruta, comun::ModoApertura modo) { AbrirBD(ruta, modo); }

void cConexionDAO::AbrirBD(const std::string &ruta, comun::ModoApertura modo)
{
    PunteroOcupado ocupado;
    // What was open goes first: if the new file cannot be opened, nothing
    // must run on the old one by mistake.
    Cerrar();
    bd_.emplace(comun::BaseDatos::abrir(ruta, modo));
}

void cConexionDAO::Cerrar() noexcept { bd_.reset(); }

bool cConexionDAO::abierta() const { return bd_ && bd_->abierta(); }

comun::BaseDatos &cConexionDAO::baseDatos()
{
    if (!abierta())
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

ConexionAbierta::ConexionAbierta(const std::string &ruta, comun::ModoApertura modo)
{
    gConexionDAO().InicializaBD(ruta, modo);
}

ConexionAbierta::~ConexionAbierta() { gConexionDAO().Cerrar(); }

} // namespace svr

// The program finds this entry by name in the loaded library.
extern "C" __attribute__((visibility("default"))) void svr_FijarPunteroOcupado(void (*gancho)(bool))
{
    svr::FijarPunteroOcupado(gancho ? std::function<void(bool)>(gancho) : std::function<void(bool)>());
}
