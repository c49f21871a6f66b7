// The section 3 page: the checks before the section is left and the four
// commands.
#include "FrmApartado3.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "EstadoPrograma.h"
#include "ModGeneralVentanas.h"
#include "ReglasApartado3.h"
#include "cApartado3.h"
#include "cDatosGenerales.h"

#include <QComboBox>

namespace {

constexpr int TxtResidente = 168;
constexpr int TituloDatosNoValidos = 125;
constexpr int TxtSinEpigrafe = 699;
constexpr int TxtSinActividad = 696;
constexpr int TituloRelacionDatos = 123;
constexpr int CodigoPagina = 3;

} // namespace

kit::Comprobacion FrmApartado3::ComprobarResidente() const
{
    if (!gApartado3().ResidenteArvendia.isEmpty())
        return kit::Correcto;
    return kit::Fallo{TxtResidente, TituloDatosNoValidos};
}

kit::Comprobacion FrmApartado3::ValidarDatos() const
{
    if (cmbEpigrafe->currentIndex() < 0)
        return kit::Fallo{TxtSinEpigrafe, TituloRelacionDatos, txtDescripcionActividad};
    // A declaration before the start of operations may leave the activity
    // without a description.
    if (txtDescripcionActividad->text().trimmed() == cApartado3::SinEpigrafe &&
        txtSinEpigrafe->text().trimmed().isEmpty() && gDatosGenerales().Causa1 != QLatin1String("P"))
        return kit::Fallo{TxtSinActividad, TituloRelacionDatos, txtSinEpigrafe};
    if (const auto falta = apartado3::ComprobarContactos(gApartado3()))
        return kit::Fallo{falta->texto, TituloRelacionDatos, findChild<QWidget *>(QString::fromLatin1(falta->caja))};
    return kit::Correcto;
}

void FrmApartado3::Anterior()
{
    Salir(kit::Salida::Anterior);
}

void FrmApartado3::Siguiente()
{
    Salir(kit::Salida::Siguiente);
}

void FrmApartado3::Inicio()
{
    Salir(kit::Salida::Inicio);
}

// Where the commands lead: Cancelar goes back like Anterior.
kit::DestinosSeccion FrmApartado3::Destinos() const
{
    return {NombreVentana(), CodigoPagina, CodigoPagina};
}

// Runs inside the busy state.  The residence must be answered whether or
// not the page changed; the other checks run only after a change, which is
// then taken as the section's new state.
void FrmApartado3::Salir(kit::Salida salida)
{
    if (!kit::Aprobar(ComprobarResidente()))
        return;
    cApartado3 &a = gApartado3();
    if (a.Modificaciones && !kit::Aprobar(ValidarDatos()))
        return;
    kit::AceptarCambios(a);
    saliendo_ = true;
    kit::Navegar(salida, Destinos());
    Descargar();
}

// No check runs: the section goes back to its last accepted state.
void FrmApartado3::Cancelar()
{
    saliendo_ = true;
    kit::DeshacerCambios(gApartado3());
    kit::Navegar(kit::Salida::Cancelar, Destinos());
    Descargar();
}

void FrmApartado3::Descargar()
{
    saliendo_ = true;
    kit::Descargar(this);
}

kit::BarraSeccion FrmApartado3::Barra() const
{
    return {cmdCancelar, PicCan, cmdInicio, PicInicio, cmdAnterior, PicAnterior, cmdSiguiente, PicSiguiente};
}
