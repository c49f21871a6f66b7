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
    Salir(Destino::Anterior);
}

void FrmApartado6::Siguiente()
{
    Salir(Destino::Siguiente);
}

void FrmApartado6::Inicio()
{
    Salir(Destino::Inicio);
}

// Runs inside the busy state.  The description must be there whether or not
// the page changed; the whole section is checked only after a change, which
// is then taken as the section's new state.  The checks show their own
// messages and move the focus where they say.
void FrmApartado6::Salir(Destino destino)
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
    const QString nombre = QString::fromLatin1(Nombre);
    switch (destino) {
    case Destino::Anterior:
        MODGENERAL::MostrarPaginaAnterior(CodigoPagina, nombre);
        break;
    case Destino::Siguiente:
        gEstado().FormularioAnterior = nombre;
        MODGENERAL::MostrarPaginaSiguiente(CodigoPagina);
        break;
    case Destino::Inicio:
        gEstado().FormularioAnterior = nombre;
        MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
        break;
    }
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
    gEstado().FormularioAnterior = QString::fromLatin1(Nombre);
    MODGENERAL::MostrarPaginaAnterior(CodigoPagina, QString::fromLatin1(Nombre));
    Descargar();
}

void FrmApartado6::Descargar()
{
    saliendo_ = true;
    if (!MODGENERAL::DescargarPagina(this))
        close();
}
