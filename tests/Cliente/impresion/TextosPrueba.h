#pragma once

// Finding the texts a page wrote on the recorder by the form's point: a
// text written with EscribirTexto at (x, y) has its cell 0.35 of its height
// above y, in the page's "Arial Narrow".

#include "MedidasPrueba.h"

#include <optional>

inline const QString &ArialPrueba()
{
    static const QString arial = QStringLiteral("Arial Narrow");
    return arial;
}

// The text whose cell starts where EscribirTexto at (x, y) puts it.
inline std::optional<LlamadaImpresion> TextoEnPunto(const GrabadorImpresion &g, int trabajo, double x, double y,
                                                    double puntos, bool negrita, bool cursiva = false)
{
    const double arriba = y - 0.35 * AltoMm(ArialPrueba(), puntos, negrita, cursiva);
    for (const auto &l : g.Textos(trabajo)) {
        if (std::abs(l.a.x.valor() - x) < ToleranciaMm && std::abs(l.a.y.valor() - arriba) < ToleranciaMm)
            return l;
    }
    return std::nullopt;
}

// The text whose cell's top-left corner is (x, y).
inline std::optional<LlamadaImpresion> TextoEnEsquina(const GrabadorImpresion &g, int trabajo, double x, double y)
{
    for (const auto &l : g.Textos(trabajo)) {
        if (std::abs(l.a.x.valor() - x) < ToleranciaMm && std::abs(l.a.y.valor() - y) < ToleranciaMm)
            return l;
    }
    return std::nullopt;
}

// That text is there, in that style, upright unless said, black.
inline void EsperaTexto(const GrabadorImpresion &g, int trabajo, double x, double y, const QString &texto,
                        double puntos = 8, bool negrita = true, bool cursiva = false)
{
    SCOPED_TRACE(texto.toStdString());
    const auto l = TextoEnPunto(g, trabajo, x, y, puntos, negrita, cursiva);
    ASSERT_TRUE(l.has_value()) << "nothing at " << x << ", " << y;
    EXPECT_EQ(l->texto, texto);
    EXPECT_EQ(l->letra.nombre, ArialPrueba());
    EXPECT_EQ(l->letra.puntos, float(puntos));
    EXPECT_EQ(l->letra.negrita, negrita);
    EXPECT_EQ(l->letra.cursiva, cursiva);
    EXPECT_FALSE(l->letra.subrayado);
    EXPECT_EQ(l->color, QColor(Qt::black));
}

// Whether an "X" stands at a mark point (8 pt bold).
inline bool HayMarca(const GrabadorImpresion &g, int trabajo, double x, double y)
{
    const auto l = TextoEnPunto(g, trabajo, x, y, 8, true);
    return l.has_value() && l->texto == QLatin1String("X");
}

// The recorded rectangle (line, box or grey fill) with those corners.
inline const LlamadaImpresion *Rectangulo(const GrabadorImpresion &g, LlamadaImpresion::Tipo tipo, double x1,
                                          double y1, double x2, double y2)
{
    for (const auto &l : g.Llamadas()) {
        if (l.tipo == tipo && std::abs(l.a.x.valor() - x1) < ToleranciaMm &&
            std::abs(l.a.y.valor() - y1) < ToleranciaMm && std::abs(l.b.x.valor() - x2) < ToleranciaMm &&
            std::abs(l.b.y.valor() - y2) < ToleranciaMm)
            return &l;
    }
    return nullptr;
}
