// The section 6 page: the four commands and the checks they run.
#include "FrmApartado6.h"

#include "EstadoPrograma.h"
#include "ModGeneralVentanas.h"
#include "cApartado6.h"

namespace {

// The code of the page before this one, given to the navigation.
constexpr int CodigoPagina = 6;

} // namespace

void FrmApartado6::Anterior()
{
    Salir(kit::Salida::Anterior);
}

void FrmApartado6::Siguiente()
{
    Salir(kit::Salida::Siguiente);
}

void FrmApartado6::Inicio()
{
    Salir(kit::Salida::Inicio);
}

// Where the commands lead: Cancelar goes back like Anterior.  Every way
// out but Anterior records this page as the window left before the next
// page is shown.
kit::DestinosSeccion FrmApartado6::Destinos() const
{
    kit::DestinosSeccion d{QString::fromLatin1(Nombre), CodigoPagina, CodigoPagina};
    d.recordar[int(kit::Salida::Siguiente)] = true;
    d.recordar[int(kit::Salida::Inicio)] = true;
    d.recordar[int(kit::Salida::Cancelar)] = true;
    return d;
}

// Runs inside the busy state.  The description must be there whether or not
// the page changed; the whole section is checked only after a change, which
// is then taken as the section's new state.  The checks show their own
// messages and move the focus where they say.
void FrmApartado6::Salir(kit::Salida salida)
{
    cApartado6 &a = gApartado6();
    if (!a.ValidarIntroduccionDatos())
        return;
    if (a.MODIFAPARTADO6) {
        if (!a.Validaciones())
            return;
        a.Lleno = true;
        a.GuardarDatosAuxiliares();
        a.MODIFAPARTADO6 = false;
        gEstado().DeclaracionModificada = true;
    }
    saliendo_ = true;
    kit::Navegar(salida, Destinos());
    Descargar();
}

// No check runs: the section goes back to its last accepted state.
void FrmApartado6::Cancelar()
{
    cApartado6 &a = gApartado6();
    saliendo_ = true;
    if (a.MODIFAPARTADO6) {
        a.MODIFAPARTADO6 = false;
        a.RecuperarDatosAuxiliares();
    }
    kit::Navegar(kit::Salida::Cancelar, Destinos());
    Descargar();
}

void FrmApartado6::Descargar()
{
    saliendo_ = true;
    kit::Descargar(this);
}

kit::BarraSeccion FrmApartado6::Barra() const
{
    return {cmdCancelar, PicCan, cmdInicio, PicInicio, cmdAnterior, PicAnterior, cmdSiguiente, PicSiguiente};
}
