// The annex II page: the check before the annex is left and the four
// commands.
#include "FrmAnexoII.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "EstadoPrograma.h"
#include "ModGeneralVentanas.h"
#include "ReglasAnexos.h"
#include "ServicioComprobaciones.h"
#include "cAnexoII.h"

#include <QPushButton>

namespace {

constexpr int CodigoPagina = 10;
constexpr int CodigoSiguiente = 9;
constexpr int ProvinciaPropia = 20;

} // namespace

bool FrmAnexoII::ValidarIntroduccionDatos()
{
    const auto fallo = anexo2::ComprobarAnexoII(
        gAnexoII(), [](const QString &nif) { return ServicioComprobaciones::actual().ValidaNifCif(nif); });
    if (!fallo)
        return true;
    using anexo2::Campo;
    QWidget *foco = nullptr;
    switch (fallo->campo) {
    case Campo::Ninguno:
    case Campo::ListaProvincias:
        break;
    case Campo::Domicilio: foco = txtDomicilio; break;
    case Campo::Municipio: foco = txtNombreMunicipio; break;
    case Campo::Nacionalidad: foco = txtNacionalidad; break;
    case Campo::Modalidad: foco = chkCierra; break;
    case Campo::NIF: foco = txtNIF; break;
    case Campo::Nombre: foco = txtNombre; break;
    case Campo::RepDomicilio: foco = txtRepDomicilio; break;
    case Campo::MunicipioRepresentante:
        if (int32_t(numCodigoProvincia->valor()) != ProvinciaPropia)
            foco = txtNombreMunRepr;
        break;
    case Campo::Construccion: foco = chklbl6Si; break;
    case Campo::Porcentaje: foco = numPorcentaje; break;
    }
    kit::Aprobar(kit::Fallo{fallo->texto, fallo->titulo, foco});
    if (fallo->campo == Campo::ListaProvincias) {
        cmdListaProvincias->setEnabled(true);
        AbrirLista(Lista::Provincias);
    } else if (fallo->campo == Campo::MunicipioRepresentante && foco == nullptr) {
        AbrirLista(Lista::Municipios);
    }
    return false;
}

void FrmAnexoII::Anterior()
{
    Salir(kit::Salida::Anterior);
}

void FrmAnexoII::Siguiente()
{
    Salir(kit::Salida::Siguiente);
}

void FrmAnexoII::Inicio()
{
    Salir(kit::Salida::Inicio);
}

// Where the commands lead: Siguiente goes on from the page after this one
// in the order; Cancelar goes to the general-data page, recording this page
// as the window left.
kit::DestinosSeccion FrmAnexoII::Destinos() const
{
    kit::DestinosSeccion d{QString::fromLatin1(Nombre), CodigoPagina, CodigoSiguiente, kit::Salida::Inicio};
    d.recordar[int(kit::Salida::Cancelar)] = true;
    return d;
}

// Runs inside the busy state.  The check runs whether or not anything was
// changed; a change becomes the annex's accepted state.
void FrmAnexoII::Salir(kit::Salida salida)
{
    if (!ValidarIntroduccionDatos())
        return;
    kit::AceptarCambios(gAnexoII());
    saliendo_ = true;
    kit::Navegar(salida, Destinos());
    Descargar();
}

// No check runs and nothing is asked: the annex goes back to its last
// accepted state.
void FrmAnexoII::Cancelar()
{
    saliendo_ = true;
    kit::DeshacerCambios(gAnexoII());
    kit::Navegar(kit::Salida::Cancelar, Destinos());
    Descargar();
}

void FrmAnexoII::Descargar()
{
    saliendo_ = true;
    kit::Descargar(this);
}

kit::BarraSeccion FrmAnexoII::Barra() const
{
    return {CmdCancelar, PicCan, cmdInicio, PicInicio, CmdAnterior, PicAnterior, cmdSiguiente, PicSiguiente};
}
