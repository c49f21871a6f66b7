/*
 * Supplies the model's lookups and its declaration service. actual returns the ConsultasModelo set
 * through instalar, if there is one, or otherwise a static ConsultasServidor that forwards each
 * lookup to MODGENERAL. CrearServicioDeclaraciones builds a server object on the declarations
 * database path held in gEstado. When a wrapper has been installed, the new object passes through
 * it first.
 */
#include "ConsultasModelo.h"

#include "EstadoPrograma.h"
#include "Consultas.h"
#include "ModGeneral.h"

using comun::Variant;

namespace {

// The program's own lookups, shared with the pages.
class ConsultasServidor : public ConsultasModelo {
public:
    QString descripcionSiglas(const QString &codigo) override { return MODGENERAL::ObtenerDescripcionSiglas(codigo); }
    QString nombreProvincia(int32_t provincia) override { return MODGENERAL::ObtenerNombreProvincia(provincia); }
    QString nombreMunicipio(int32_t codigo) override
    {
        // The same statement in both languages: the table holds one name.
        Variant nombre = std::string();
        // The code is appended with QString::number, so only its digits enter the statement.
        MODGENERAL::CargarMunicipio(QStringLiteral("Select T08_NOMMUN From TMunicipios where T08_CODMUN=") +
                                        QString::number(codigo),
                                    nombre);
        // nombre starts as an empty std::string; a null result from the lookup gives an empty
        // QString.
        return nombre.esNulo() ? QString() : QString::fromStdString(nombre.aTexto());
    }
    QString descActivEcon(const QString &codigo) override { return MODGENERAL::ObtenerDescActivEcon(codigo); }
    QString descFormaJuridica(int32_t codigo) override { return MODGENERAL::ObtenerDescFormaJuridica(codigo); }
};

// A function-local static that instalar writes and actual reads; null means no service is
// installed.
ConsultasModelo *&instalada()
{
    static ConsultasModelo *c = nullptr;
    return c;
}

} // namespace

ConsultasModelo &ConsultasModelo::actual()
{
    static ConsultasServidor porDefecto;
    // porDefecto is built on the first call, and the pointer alone decides which service answers.
    return instalada() ? *instalada() : porDefecto;
}

void ConsultasModelo::instalar(ConsultasModelo *consultas)
{
    instalada() = consultas;
}

namespace {
EnvolturaServicio &envolturaServicio()
{
    static EnvolturaServicio envoltura;
    return envoltura;
}
} // namespace

void InstalarEnvolturaServicioDeclaraciones(EnvolturaServicio envoltura)
{
    envolturaServicio() = std::move(envoltura);
}

std::unique_ptr<comun::Objeto> CrearServicioDeclaraciones()
{
    auto servicio = MODGENERAL::CrearServidor("cDeclaracionesSvr", "mdbname", gEstado().RutaBDMod);
    // An empty std::function tests false, so with no wrapper the server object is returned as it
    // was made.
    if (envolturaServicio())
        return envolturaServicio()(std::move(servicio));
    return servicio;
}
