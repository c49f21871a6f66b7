/*
 * Reads and stores the update setting, and reads the update address, through a cGeneral server
 * object built for each call; gActOnline gives the one shared instance, created on first use.
 */
#include "cActOnline.h"

#include "EstadoPrograma.h"
#include "ModGeneral.h"

using comun::Variant;

QString cActOnline::ObtenerURLAct()
{
    auto general = MODGENERAL::CrearServidor("cGeneral", "mdbnameread", gEstado().RutaBDLec);
    URLAct = QString::fromStdString(general->llamar("URLAct", {}).aTexto());
    return {};
}

void cActOnline::GuardarActOnline()
{
    auto general = MODGENERAL::CrearServidor("cGeneral", "mdbnameread", gEstado().RutaBDMod);
    Variant valor(ActOnline);
    general->llamar("GuardarActOnline", {&valor});
}

void cActOnline::LeerActOnline()
{
    auto general = MODGENERAL::CrearServidor("cGeneral", "mdbnameread", gEstado().RutaBDMod);
    ActOnline = general->llamar("ObtenerActOnline", {}).aEntero();
}

cActOnline &gActOnline()
{
    static cActOnline instancia;
    return instancia;
}
