// The section 2 page: the checks before it is left and its four commands.
#include "FrmApartado2.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "EstadoPrograma.h"
#include "FrmApartado2Tablas.h"
#include "ModGeneralVentanas.h"
#include "ReglasApartado2.h"
#include "cApartado2.h"

using namespace apartado2;
using B = FrmApartado2::Bloque;

namespace {

// What the user is told about each fault of an address, and where the
// focus goes.
struct AvisoDomicilio {
    FalloDomicilio fallo;
    int texto;
    int titulo;
    QWidget *(*foco)(const B &);
};

const AvisoDomicilio Avisos[] = {
    {FalloDomicilio::Via, 124, 125, [](const B &c) -> QWidget * { return c.txtSigDom; }},
    {FalloDomicilio::NombreDomicilio, 126, 115, [](const B &c) -> QWidget * { return c.txtDom; }},
    {FalloDomicilio::Provincia, 127, 117, [](const B &c) -> QWidget * { return c.numCodProv; }},
    {FalloDomicilio::CodigoMunicipio, 128, 129, [](const B &c) -> QWidget * { return c.numCodMun; }},
    {FalloDomicilio::NombreMunicipio, 130, 119, [](const B &c) -> QWidget * { return c.txtMun; }},
    {FalloDomicilio::CodigoPostalCorto, 120, 121, [](const B &c) -> QWidget * { return c.numCod; }},
    {FalloDomicilio::CodigoPostalProvincia, 122, 123, [](const B &c) -> QWidget * { return c.numCod; }},
    {FalloDomicilio::CodigoPostalCeros, 131, 121, [](const B &c) -> QWidget * { return c.numCod; }},
};

// The code of this page, given to the navigation.
constexpr int CodigoPagina = 2;

} // namespace

kit::Comprobacion FrmApartado2::ComprobarDomicilios() const
{
    // An empty block is no address; the first fault found is the one told.
    for (int b = 0; b < NumeroBloques; ++b) {
        if (!BloqueConDatos(b))
            continue;
        const FalloDomicilio fallo = ComprobarDomicilio(gApartado2().*Bloques[b].domicilio, bloques[b].numCod->text());
        for (const AvisoDomicilio &a : Avisos)
            if (a.fallo == fallo)
                return kit::Fallo{a.texto, a.titulo, a.foco(bloques[b])};
    }
    return kit::Correcto;
}

// Where the commands lead: Cancelar goes to the general-data page.
kit::DestinosSeccion FrmApartado2::Destinos() const
{
    return {QString::fromLatin1(Nombre), CodigoPagina, CodigoPagina, kit::Salida::Inicio};
}

void FrmApartado2::Salir(kit::Salida salida)
{
    if (!kit::Aprobar(ComprobarDomicilios()))
        return;
    kit::AceptarCambios(gApartado2());
    saliendo_ = true;
    kit::Navegar(salida, Destinos());
    Descargar();
}

void FrmApartado2::Anterior()
{
    Salir(kit::Salida::Anterior);
}

void FrmApartado2::Siguiente()
{
    Salir(kit::Salida::Siguiente);
}

void FrmApartado2::Inicio()
{
    Salir(kit::Salida::Inicio);
}

void FrmApartado2::Cancelar()
{
    saliendo_ = true;
    kit::DeshacerCambios(gApartado2());
    kit::Navegar(kit::Salida::Cancelar, Destinos());
    Descargar();
}

void FrmApartado2::Descargar()
{
    saliendo_ = true;
    kit::Descargar(this);
}

kit::BarraSeccion FrmApartado2::Barra() const
{
    return {cmdCancelar, PicCan, cmdInicio, PicInicio, cmdApartadoAnterior, PicAnterior, cmdApartadoSiguiente, PicSiguiente};
}
