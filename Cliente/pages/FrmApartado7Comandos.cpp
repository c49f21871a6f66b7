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
    Salir(kit::Salida::Anterior);
}

void FrmApartado7::Siguiente()
{
    Salir(kit::Salida::Siguiente);
}

void FrmApartado7::Inicio()
{
    Salir(kit::Salida::Inicio);
}

// Where the commands lead: Cancelar goes back like Anterior.
kit::DestinosSeccion FrmApartado7::Destinos() const
{
    return {QString::fromLatin1(Nombre), CodigoPagina, CodigoPagina};
}

// Runs inside the busy state.  A change that passes the checks becomes the
// section's new state.
void FrmApartado7::Salir(kit::Salida salida)
{
    if (!ValidacionIntroduccionDatos())
        return;
    kit::AceptarCambios(gApartado7());
    saliendo_ = true;
    kit::Navegar(salida, Destinos());
    Descargar();
}

// No check runs: the section goes back to its last accepted state.
void FrmApartado7::Cancelar()
{
    saliendo_ = true;
    kit::DeshacerCambios(gApartado7());
    kit::Navegar(kit::Salida::Cancelar, Destinos());
    Descargar();
}

void FrmApartado7::Descargar()
{
    saliendo_ = true;
    kit::Descargar(this);
}

kit::BarraSeccion FrmApartado7::Barra() const
{
    return {cmdCancelar, PicCan, cmdInicio, PicInicio, cmdAnterior, PicAnterior, cmdSiguiente, PicSiguiente};
}
