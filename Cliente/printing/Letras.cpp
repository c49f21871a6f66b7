#include "Letras.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>

#include <map>
#include <tuple>

namespace letras {

namespace {

// Metrics are taken at this resolution: fine enough that rounding inside
// the font engine stays far below a hundredth of a millimetre.
constexpr double PuntosReferencia = 1200.0;

const QImage &DispositivoReferencia()
{
    static const QImage imagen = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int puntosPorMetro = int(PuntosReferencia / 0.0254 + 0.5);
        i.setDotsPerMeterX(puntosPorMetro);
        i.setDotsPerMeterY(puntosPorMetro);
        return i;
    }();
    return imagen;
}

using Clave = std::tuple<QString, float, bool, bool, bool>;

Clave ClaveDe(const EstiloLetra &e)
{
    return {e.nombre.toLower(), e.puntos, e.negrita, e.cursiva, e.subrayado};
}

// Font metrics objects are costly to build; a page asks for a handful of
// styles thousands of times.
const QFontMetricsF &Metricas(const EstiloLetra &estilo)
{
    static std::map<Clave, QFontMetricsF> cache;
    const Clave clave = ClaveDe(estilo);
    auto it = cache.find(clave);
    if (it == cache.end())
        it = cache.emplace(clave, QFontMetricsF(Fuente(estilo), &DispositivoReferencia())).first;
    return it->second;
}

Mm DesdeReferencia(qreal pixeles)
{
    return Mm::desdePixeles(pixeles, PuntosReferencia);
}

} // namespace

QFont Fuente(const EstiloLetra &estilo)
{
    QFont f(estilo.nombre);
    f.setPointSizeF(estilo.puntos);
    f.setBold(estilo.negrita);
    f.setItalic(estilo.cursiva);
    f.setUnderline(estilo.subrayado);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QString FamiliaResuelta(const QString &nombre)
{
    return QFontInfo(QFont(nombre)).family();
}

Mm AnchoTexto(const QString &texto, const EstiloLetra &estilo)
{
    return DesdeReferencia(Metricas(estilo).horizontalAdvance(texto));
}

Mm AltoTexto(const EstiloLetra &estilo)
{
    return DesdeReferencia(Metricas(estilo).height());
}

Mm Ascenso(const EstiloLetra &estilo)
{
    return DesdeReferencia(Metricas(estilo).ascent());
}

} // namespace letras
