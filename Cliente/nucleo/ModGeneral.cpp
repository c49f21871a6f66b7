/*
 * Sets the start-up values the rest of the shell reads and builds data-server objects.
 * EstablecerRutasBD derives both database paths from the program folder into gEstado().
 * LeerVersionPrograma splits the build's version between the update checker and gEstado().
 * CrearServidor creates a named data-server object with its path property set.
 */
#include "ModGeneral.h"

#include "EstadoPrograma.h"
#include "cActOnline.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#ifndef DTAVRIN_VERSION
// With no version defined at build time, the version parts and VersionPrograma end up empty.
#define DTAVRIN_VERSION ""
#endif

namespace MODGENERAL {

QString CarpetaTablas(const QString &carpetaPrograma)
{
    // Only a whole folder name counts: "misclientes" is not "cliente".
    const QString limpia = QDir::cleanPath(carpetaPrograma);
    const QStringList partes = limpia.split(QLatin1Char('/'));
    QString base = limpia;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (partes[i].compare(QLatin1String("cliente"), Qt::CaseInsensitive) == 0) {
            // Keeps the parts before the first "cliente": "/opt/app/Cliente/bin" gives "/opt/app",
            // and then "/opt/app/Tablas/".
            base = partes.mid(0, i).join(QLatin1Char('/'));
            // A "cliente" directly under the root leaves nothing before it, so the root itself is
            // used.
            if (base.isEmpty())
                base = QStringLiteral("/");
            break;
        }
    }
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("Tablas/");
}

void EstablecerRutasBD(const QString &carpetaPrograma)
{
    EstadoPrograma &e = gEstado();
    e.RutaTablas = CarpetaTablas(carpetaPrograma);
    e.RutaBDLec = e.RutaTablas + QStringLiteral("DTavrinLec.mdb");
    e.RutaBDMod = e.RutaTablas + QStringLiteral("DTavrinMod.mdb");
}

void LeerVersionPrograma()
{
    const QStringList partes = QString::fromLatin1(DTAVRIN_VERSION).split(QLatin1Char('.'));
    cActOnline &act = gActOnline();
    act.ProgVer1 = partes.value(0);
    act.ProgVer2 = partes.value(1);
    act.ProgVer3 = partes.value(2);
    gEstado().VersionPrograma = partes.size() >= 3 ? act.ProgVer1 + u'.' + act.ProgVer2 + u'.' + act.ProgVer3 : QString();
    // The file the update check reports as installed.
    act.ActFile = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

std::unique_ptr<comun::Objeto> CrearServidor(const char *clase, const char *propiedad, const QString &ruta)
{
    auto objeto = comun::CrearObjeto(std::string("SvrDTavrin.") + clase);
    objeto->asignar(propiedad, comun::Variant(ruta.toStdString()));
    return objeto;
}

} // namespace MODGENERAL
