#include "ConsultasModelo.h"

#include "Mensajes.h"
#include "EstadoPrograma.h"
#include "ModGeneral.h"

using comun::Variant;

namespace {

// A code goes into the statement between apostrophes: one inside it is
// doubled, so a stored code can never change the statement.
QString citado(const QString &codigo)
{
    QString t = codigo;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString segunIdioma(const char *castellano, const char *euskera)
{
    return QString::fromLatin1(DesplazamientoIdioma() == 0 ? castellano : euskera);
}

// One value of the lookup database through the general class; `inicial`
// stays when the statement finds no row.
QString consultar(const char *metodo, const QString &sql, Variant inicial = std::string())
{
    auto general = MODGENERAL::CrearServidor("cGeneral", "mdbnameread", gEstado().RutaBDLec);
    Variant texto(sql.toStdString());
    general->llamar(metodo, {&texto, &inicial});
    return inicial.esNulo() ? QString() : QString::fromStdString(inicial.aTexto());
}

class ConsultasServidor : public ConsultasModelo {
public:
    QString descripcionSiglas(const QString &codigo) override
    {
        return consultar("ObtenerDescripcionSiglas",
                         segunIdioma("select siglas_cas from TSiglas where Siglas_Codigo=",
                                     "select siglas_eus from TSiglas where Siglas_Codigo=") +
                             citado(codigo));
    }
    QString nombreProvincia(int32_t provincia) override
    {
        return consultar("ObtenerNombreProvincia",
                         segunIdioma("select T07_PRO_CAS from TProvincias where T07_PRO_ID=",
                                     "select T07_PRO_EUS from TProvincias where T07_PRO_ID=") +
                             QString::number(provincia));
    }
    QString nombreMunicipio(int32_t codigo) override
    {
        // The same statement in both languages: the table holds one name.
        return consultar("CargarMunicipio",
                         QStringLiteral("Select T08_NOMMUN From TMunicipios where T08_CODMUN=") +
                             QString::number(codigo));
    }
    QString descActivEcon(const QString &codigo) override
    {
        return consultar("ObtenerDescActivEcon",
                         segunIdioma("select epidepcas from Tepigrafes_2000 where epicodepi=",
                                     "select epidepeus from Tepigrafes_2000 where epicodepi=") +
                             citado(codigo));
    }
    QString descFormaJuridica(int32_t codigo) override
    {
        return consultar("ObtenerDescFormaJuridica",
                         segunIdioma("select descriformacas from TFormasJuridicas where codforma=",
                                     "select descriformaeus from TFormasJuridicas where codforma=") +
                             QString::number(codigo));
    }
};

ConsultasModelo *&instalada()
{
    static ConsultasModelo *c = nullptr;
    return c;
}

} // namespace

ConsultasModelo &ConsultasModelo::actual()
{
    static ConsultasServidor porDefecto;
    return instalada() ? *instalada() : porDefecto;
}

void ConsultasModelo::instalar(ConsultasModelo *consultas)
{
    instalada() = consultas;
}

std::unique_ptr<comun::Objeto> CrearServicioDeclaraciones()
{
    return MODGENERAL::CrearServidor("cDeclaracionesSvr", "mdbname", gEstado().RutaBDMod);
}
