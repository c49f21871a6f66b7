/*
 * Fills and changes the shell's shared state. Each method of cMDITavrin creates a new data-server
 * object through CrearServidor, points it at one of the two database paths in gEstado(), makes one
 * call and keeps the answer in its fields. The three accessors at the end return function-local
 * statics, so each instance is built on first use and lives for the run.
 */
#include "EstadoPrograma.h"

#include "Mensajes.h"
#include "ModGeneral.h"
#include "cFecha.h"

using comun::Variant;

void cMDITavrin::setIDI(const QString &codigo)
{
    // The store first: when it fails, the language stays as it was everywhere.
    ModificarIdioma(codigo);
    idi_ = codigo;
    // Basque texts sit 10000 numbers above their Spanish ones, so any code other than "E" selects
    // the Spanish texts.
    FijarDesplazamientoIdioma(codigo == QLatin1String("E") ? 10000 : 0);
    gFecha().setFecidioma(codigo);
}

void cMDITavrin::InicializarContadores()
{
    auto general = MODGENERAL::CrearServidor("cGeneral", "mdbnamewrite", gEstado().RutaBDMod);
    numDecla_ = general->llamar("NumeroDeclaraciones", {}).aLargo();
}

void cMDITavrin::LeerFechaMinimaMaxima()
{
    auto general = MODGENERAL::CrearServidor("cGeneral", "mdbnameread", gEstado().RutaBDLec);
    Variant fechas;
    general->llamar("DameFechaMinimaMaxima", {&fechas});
    fecMin_ = fechas(0).aLargo();
    fecMax_ = fechas(1).aLargo();
    fecDecMin_ = fechas(2).aLargo();
}

void cMDITavrin::LeerIdioma()
{
    auto general = MODGENERAL::CrearServidor("cGeneral", "mdbnameread", gEstado().RutaBDMod);
    idi_ = QString::fromStdString(general->llamar("DameIdioma", {}).aTexto());
}

void cMDITavrin::ModificarIdioma(const QString &codigo)
{
    auto general = MODGENERAL::CrearServidor("cGeneral", "mdbnameread", gEstado().RutaBDMod);
    Variant valor(codigo.toStdString());
    general->llamar("CambiarIdioma", {&valor});
}

EstadoPrograma &gEstado()
{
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
