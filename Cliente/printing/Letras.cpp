#include "Letras.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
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

// A style's metrics and the widths already measured in it.  Font metrics
// objects are costly to build, and measuring a text shapes it again: a page
// asks for a handful of styles thousands of times, and a print run measures
// the same captions on every page of every copy.
struct MedidasEstilo {
    QFontMetricsF metricas;
    QHash<QString, qreal> anchos;
};

// More different texts than a print run measures in one style; past it the
// widths start over, so that a long session does not keep every text.
constexpr qsizetype MaximoAnchos = 20000;

MedidasEstilo &Medidas(const EstiloLetra &estilo)
{
    static std::map<Clave, MedidasEstilo> cache;
    const Clave clave = ClaveDe(estilo);
    auto it = cache.find(clave);
    if (it == cache.end())
        it = cache.emplace(clave, MedidasEstilo{QFontMetricsF(Fuente(estilo), &DispositivoReferencia()), {}}).first;
    return it->second;
}

const QFontMetricsF &Metricas(const EstiloLetra &estilo)
{
    return Medidas(estilo).metricas;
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
    MedidasEstilo &m = Medidas(estilo);
    auto it = m.anchos.constFind(texto);
    if (it == m.anchos.cend()) {
        if (m.anchos.size() >= MaximoAnchos)
            m.anchos.clear();
        it = m.anchos.insert(texto, m.metricas.horizontalAdvance(texto));
    }
    return DesdeReferencia(*it);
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
