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
    Salir(Destino::Anterior);
}

void FrmAnexoII::Siguiente()
{
    Salir(Destino::Siguiente);
}

void FrmAnexoII::Inicio()
{
    Salir(Destino::Inicio);
}

// Runs inside the busy state.  The check runs whether or not anything was
// changed; a change becomes the annex's accepted state.
void FrmAnexoII::Salir(Destino destino)
{
    if (!ValidarIntroduccionDatos())
        return;
    cAnexoII &a = gAnexoII();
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
        MODGENERAL::MostrarPaginaSiguiente(CodigoSiguiente);
        break;
    case Destino::Inicio:
        MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
        break;
    }
    Descargar();
}

// No check runs and nothing is asked: the annex goes back to its last
// accepted state.
void FrmAnexoII::Cancelar()
{
    cAnexoII &a = gAnexoII();
    saliendo_ = true;
    if (a.Modificaciones) {
        a.Modificaciones = false;
        a.ObtenerDatosTablaAuxiliar();
    }
    gEstado().FormularioAnterior = QString::fromLatin1(Nombre);
    MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
    Descargar();
}

void FrmAnexoII::Descargar()
{
    saliendo_ = true;
    if (!MODGENERAL::DescargarPagina(this))
        close();
}
