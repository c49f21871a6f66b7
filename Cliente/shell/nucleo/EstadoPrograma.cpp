/*
 * Implements the language and data-server reads of the cMDITavrin state, and the program-wide
 * single instances. Every read or write builds its own cGeneral server object against the reading
 * or the modifiable database path, and drops it when the method returns.
 */
#include "EstadoPrograma.h"

#include "Mensajes.h"
#include "ModGeneral.h"
#include "cFecha.h"

using comun::Variant;

namespace {

// Each call uses an object of its own, released when the call ends.
std::unique_ptr<comun::Objeto> servidorGeneral(const char *propiedadRuta, const QString &ruta)
{
    return MODGENERAL::CrearServidor("cGeneral", propiedadRuta, ruta);
}

} // namespace

void cMDITavrin::setIDI(const QString &codigo)
{
    // The store first: when it fails, the language stays as it was everywhere.
    ModificarIdioma(codigo);
    idi_ = codigo;
    // "E" gives an offset of 10000; any other code gives 0.
    FijarDesplazamientoIdioma(codigo == QLatin1String("E") ? 10000 : 0);
    gFecha().setFecidioma(codigo);
}

void cMDITavrin::InicializarContadores()
{
    auto general = servidorGeneral("mdbnamewrite", gEstado().RutaBDMod);
    numDecla_ = general->llamar("NumeroDeclaraciones", {}).aLargo();
}

void cMDITavrin::LeerFechaMinimaMaxima()
{
    auto general = servidorGeneral("mdbnameread", gEstado().RutaBDLec);
    Variant fechas;
    general->llamar("DameFechaMinimaMaxima", {&fechas});
    // The server fills fechas through the pointer; its elements 0, 1 and 2 become fecMin_, fecMax_
    // and fecDecMin_.
    fecMin_ = fechas(0).aLargo();
    fecMax_ = fechas(1).aLargo();
    fecDecMin_ = fechas(2).aLargo();
}

void cMDITavrin::LeerIdioma()
{
    auto general = servidorGeneral("mdbnameread", gEstado().RutaBDMod);
    idi_ = QString::fromStdString(general->llamar("DameIdioma", {}).aTexto());
}

void cMDITavrin::ModificarIdioma(const QString &codigo)
{
    auto general = servidorGeneral("mdbnameread", gEstado().RutaBDMod);
    Variant valor(codigo.toStdString());
    general->llamar("CambiarIdioma", {&valor});
}

EstadoPrograma &gEstado()
{
    // Each accessor holds a function-local static, built on its first call.
    static EstadoPrograma estado;
    return estado;
}

cMDITavrin &gMDITavrin()
{
    static cMDITavrin mdi;
    return mdi;
}

cFecha &gFecha()
{
    static cFecha fecha;
    return fecha;
}
