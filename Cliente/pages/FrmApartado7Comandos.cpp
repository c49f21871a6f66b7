// The section 7 page: the checks before the section is left and the four
// commands.
#include "FrmApartado7.h"

#include "EstadoPrograma.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "ReglasApartado7.h"
#include "ServicioComprobaciones.h"
#include "cApartado7.h"

namespace {

// The code of the page before this one, given to the navigation.
constexpr int CodigoPagina = 7;

constexpr int TituloDatosNoValidos = 125;
constexpr int TituloValidacion = 75;
constexpr int TituloApartado = 83;
constexpr int TxtRevocacionSobreLimite = 790;

} // namespace

// Every failing rule is shown, one message after the other; the focus stays
// where it is.
bool FrmApartado7::ValidacionIntroduccionDatos()
{
    using apartado7::TituloRegla;
    const auto fallos = apartado7::ComprobarApartado7(gApartado7());
    for (const apartado7::ReglaIncumplida &f : fallos) {
        switch (f.titulo) {
        case TituloRegla::DatosNoValidos:
            MostrarMensaje(f.texto, TituloDatosNoValidos);
            break;
        case TituloRegla::Validacion:
            MostrarMensaje(f.texto, TituloValidacion);
            break;
        case TituloRegla::Apartado:
            MostrarMensajeTitulo(f.texto, QStringLiteral("Ap7- ") + TextoIdioma(TituloApartado));
            break;
        }
        if (f.texto == TxtRevocacionSobreLimite)
            MODGENERAL::IndicarOcupado(false);
    }
    return fallos.empty();
}

void FrmApartado7::Anterior()
{
    Salir(Destino::Anterior);
}

void FrmApartado7::Siguiente()
{
    Salir(Destino::Siguiente);
}

void FrmApartado7::Inicio()
{
    Salir(Destino::Inicio);
}

// Runs inside the busy state.  A change that passes the checks becomes the
// section's new state.
void FrmApartado7::Salir(Destino destino)
{
    if (!ValidacionIntroduccionDatos())
        return;
    cApartado7 &a = gApartado7();
    if (a.Modificaciones) {
        a.Lleno = true;
        a.RellenarTablaAuxiliar();
        a.Modificaciones = false;
        gEstado().DeclaracionModificada = true;
    }
    saliendo_ = true;
    switch (destino) {
    case Destino::Anterior:
        MODGENERAL::MostrarPaginaAnterior(CodigoPagina, QString::fromLatin1(Nombre));
        break;
    case Destino::Siguiente:
        MODGENERAL::MostrarPaginaSiguiente(CodigoPagina);
        break;
    case Destino::Inicio:
        MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
        break;
    }
    Descargar();
}

// No check runs: the section goes back to its last accepted state.
void FrmApartado7::Cancelar()
{
    cApartado7 &a = gApartado7();
    saliendo_ = true;
    if (a.Modificaciones) {
        a.Modificaciones = false;
        a.ObtenerDatosTablaAuxiliar();
    }
    MODGENERAL::MostrarPaginaAnterior(CodigoPagina, QString::fromLatin1(Nombre));
    Descargar();
}

void FrmApartado7::Descargar()
{
    saliendo_ = true;
    if (!MODGENERAL::DescargarPagina(this))
        close();
}
