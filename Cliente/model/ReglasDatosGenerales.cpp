/*
 * Turns the declaration type (Causa1), reason (Causa2) and change motive of the general data into
 * the boxes that open, and clears the stored values those boxes would hold.
 * AplicarReglasDatosGenerales changes the cDatosGenerales it is given and returns the open state
 * of each box. CasillaApartadoHabilitada looks up one Habilitacion rule against the type, and
 * FechaDeVigor picks the date that ends up in FECHAVIGOR.
 */
#include "ReglasDatosGenerales.h"

#include "Consultas.h"
#include "cDatosGenerales.h"

std::optional<bool> CasillaApartadoHabilitada(Habilitacion regla, const QString &t, bool anexoIObligado)
{
    switch (regla) {
    case Habilitacion::SinCambio:
        return std::nullopt;
    case Habilitacion::InicioModif:
        return t == QLatin1String("I") || t == QLatin1String("M");
    case Habilitacion::ConTipoNoCese:
        return !t.isEmpty() && t != QLatin1String("C");
    case Habilitacion::ModifCese:
        return t == QLatin1String("M") || t == QLatin1String("C");
    case Habilitacion::Nunca:
        return false;
    case Habilitacion::ConTipo:
        return !t.isEmpty();
    case Habilitacion::AnexoINoObligado:
        return !anexoIObligado;
    case Habilitacion::Cese:
        return t == QLatin1String("C");
    }
    // Reached only for a value outside the listed enumerators.
    return std::nullopt;
}

int32_t FechaDeVigor(const QString &tipo, int32_t fechaModificacion, int32_t fechaCese, int32_t fechaInicio)
{
    if (tipo == QLatin1String("M"))
        return fechaModificacion;
    if (tipo == QLatin1String("C"))
        return fechaCese;
    return fechaInicio;
}

PresentacionDatosGenerales AplicarReglasDatosGenerales(cDatosGenerales &g, int16_t causaCese, int32_t fechaCese,
                                                       int32_t fechaInicio)
{
    PresentacionDatosGenerales p;
    // A reference, so later reads see Causa1 exactly as it is stored in g.
    const QString &t = g.Causa1;
    p.dniAnterior = g.MotivoCambio == 10 || g.MotivoCambio == 30;
    if (!p.dniAnterior)
        g.DNIAnterior.clear();
    p.nombreAnterior = g.MotivoCambio != 0;
    if (!p.nombreAnterior)
        g.NombreAnterior.clear();
    p.anexoIObligado = MODGENERAL::RequiereAnexoI(g.DNI, t, causaCese);

    // Each date exists only with the type or reason that asks for it.
    p.fechaModificacion = t == QLatin1String("M");
    if (!p.fechaModificacion)
        g.setFechaModificacion(0);
    p.fechaConstitucion = g.Causa2 == QLatin1String("A");
    if (!p.fechaConstitucion)
        g.FechaConstitucion = 0;
    p.fechaInscripcion = g.Causa2 == QLatin1String("E");
    if (!p.fechaInscripcion)
        g.FechaInscripcion = 0;

    p.representante = g.ElMismo.isEmpty();
    // Computed after the clearing above; for type "M" the modification date is kept and becomes
    // the date of effect.
    g.FECHAVIGOR = FechaDeVigor(t, g.FechaModificacion(), fechaCese, fechaInicio);
    return p;
}
