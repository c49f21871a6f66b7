/*
 * Asks the data server for the update address and for the stored setting, and builds and compares
 * the version strings of the online check. URLAct is read through the lookup database path, while
 * ActOnline is read and written through the declarations database path. Each call creates its own
 * server object. The shared instance from gActOnline keeps the results between calls.
 */
#include "cActOnline.h"

#include "EstadoPrograma.h"
#include "ModGeneral.h"

#include <QStringList>

using comun::Variant;

QString cActOnline::ObtenerURLAct()
{
    auto general = MODGENERAL::CrearServidor("cGeneral", "mdbnameread", gEstado().RutaBDLec);
    URLAct = QString::fromStdString(general->llamar("URLAct", {}).aTexto());
    return {};
}

void cActOnline::GuardarActOnline()
{
    auto general = MODGENERAL::CrearServidor("cGeneral", "mdbnameread", gEstado().RutaBDMod);
    Variant valor(ActOnline);
    general->llamar("GuardarActOnline", {&valor});
}

void cActOnline::LeerActOnline()
{
    auto general = MODGENERAL::CrearServidor("cGeneral", "mdbnameread", gEstado().RutaBDMod);
    ActOnline = static_cast<int16_t>(general->llamar("ObtenerActOnline", {}).aEntero());
}

QString cActOnline::Peticion(int desplazamientoIdioma) const
{
    // With offset 0 this gives URLAct followed by "?Programa=DTAVRIN&idioma=c"; any nonzero offset
    // picks "e".
    return URLAct + QStringLiteral("?Programa=") + TituloAplicacion().toUpper() + QStringLiteral("&idioma=") +
           (desplazamientoIdioma == 0 ? QStringLiteral("c") : QStringLiteral("e"));
}

int32_t cActOnline::TomarVersionOfrecida(const QString &version, const QString &direccion,
                                         const QString &descripcion)
{
    // A check that finds the running version no longer offers the download
    // an earlier check of the run offered.
    ComVer = 0;
    ActVer1.clear();
    ActVer2.clear();
    ActVer3.clear();
    ActDownloadURL.clear();
    ActDescripcion.clear();

    const QStringList partes = version.trimmed().split(QLatin1Char('.'));
    if (partes.size() < 3)
        return DatosIlegibles;
    ActVer1 = partes[0];
    ActVer2 = partes[1];
    ActVer3 = partes[2];
    ActDownloadURL = direccion.trimmed();
    ActDescripcion = descripcion.trimmed();

    // Compared as text: an older version, or "01" against "1", differs too.
    const QString ofrecida[] = {ActVer1, ActVer2, ActVer3};
    const QString propia[] = {ProgVer1, ProgVer2, ProgVer3};
    // ComVer only goes from 0 to 1 here, so one differing part is enough; blanks around each part
    // are ignored.
    for (int i = 0; i < 3; ++i) {
        if (ofrecida[i].trimmed() != propia[i].trimmed())
            ComVer = 1;
    }
    return 0;
}

QString cActOnline::VersionActual() const
{
    return ProgVer1 + u'.' + ProgVer2 + u'.' + ProgVer3;
}

QString cActOnline::VersionOfrecida() const
{
    return ActVer1 + u'.' + ActVer2 + u'.' + ActVer3;
}

cActOnline &gActOnline()
{
    static cActOnline instancia;
    return instancia;
}
