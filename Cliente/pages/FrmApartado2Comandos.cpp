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

const QLatin1String PaginaDatosGenerales("FrmDatGen");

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

void FrmApartado2::Salir(Destino destino)
{
    if (!kit::Aprobar(ComprobarDomicilios()))
        return;
    cApartado2 &a2 = gApartado2();
    if (a2.Modificaciones) {
        a2.Lleno = true;
        a2.RellenarTablaAuxiliar();
        a2.Modificaciones = false;
        gEstado().DeclaracionModificada = true;
    }
    saliendo_ = true;
    switch (destino) {
    case Destino::Anterior:
        MODGENERAL::MostrarPaginaAnterior(2, QString::fromLatin1(Nombre));
        break;
    case Destino::Siguiente:
        MODGENERAL::MostrarPaginaSiguiente(2);
        break;
    case Destino::Inicio:
        MODGENERAL::MostrarPagina(PaginaDatosGenerales);
        break;
    }
    Descargar();
}

void FrmApartado2::Anterior()
{
    Salir(Destino::Anterior);
}

void FrmApartado2::Siguiente()
{
    Salir(Destino::Siguiente);
}

void FrmApartado2::Inicio()
{
    Salir(Destino::Inicio);
}

void FrmApartado2::Cancelar()
{
    saliendo_ = true;
    cApartado2 &a2 = gApartado2();
    if (a2.Modificaciones) {
        a2.Modificaciones = false;
        a2.ObtenerDatosTablaAuxiliar();
    }
    MODGENERAL::MostrarPagina(PaginaDatosGenerales);
    Descargar();
}

void FrmApartado2::Descargar()
{
    saliendo_ = true;
    if (!MODGENERAL::DescargarPagina(this))
        close();
}
