// A titled frame looks, pixel for pixel, as the plain group box of the same
// settings does, whether its frame is drawn anew or laid down from the
// picture kept for that look, and follows every change of its look.

#include "MarcoPagina.h"
#include "MarcoTitulado.h"

#include <QGroupBox>
#include <QImage>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <functional>

namespace {

QImage Imagen(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The same settings on a plain group box and on two titled frames, side by
// side in one window with the pages' letter.
struct Trio {
    QWidget ventana;
    QGroupBox *plano;
    MarcoTitulado *primero;
    MarcoTitulado *segundo;

    Trio()
        : plano(new QGroupBox(&ventana))
        , primero(new MarcoTitulado(&ventana))
        , segundo(new MarcoTitulado(&ventana))
    {
        AplicarLetraVentanas(&ventana);
        ventana.resize(800, 900);
    }
    void aplicar(const std::function<void(QGroupBox *)> &ajuste)
    {
        for (QGroupBox *g : {plano, static_cast<QGroupBox *>(primero), static_cast<QGroupBox *>(segundo)})
            ajuste(g);
    }
};

TEST(MarcoTitulado, SeVeComoElMarcoDelEstilo)
{
    struct Caso {
        const char *que;
        std::function<void(QGroupBox *)> ajuste;
    };
    const Caso casos[] = {
        {"large box with title",
         [](QGroupBox *g) { g->setTitle(QStringLiteral("Datos adicionales")); g->resize(690, 232); }},
        {"small box with a Basque title",
         [](QGroupBox *g) { g->setTitle(QStringLiteral("Jakinarazpen-bidea")); g->resize(288, 42); }},
        {"no title", [](QGroupBox *g) { g->setTitle(QString()); g->resize(300, 120); }},
        {"disabled", [](QGroupBox *g) { g->setTitle(QStringLiteral("Fax")); g->resize(672, 38); g->setEnabled(false); }},
        {"checkable and checked",
         [](QGroupBox *g) { g->setTitle(QStringLiteral("&Correo")); g->resize(400, 90); g->setCheckable(true); }},
        {"flat", [](QGroupBox *g) { g->setTitle(QStringLiteral("Plano")); g->resize(400, 90); g->setFlat(true); }},
        {"title at the right",
         [](QGroupBox *g) { g->setTitle(QStringLiteral("Derecha")); g->resize(400, 90); g->setAlignment(Qt::AlignRight); }},
        {"own colours",
         [](QGroupBox *g) {
             g->setTitle(QStringLiteral("Colores"));
             g->resize(400, 160);
             QPalette p = g->palette();
             p.setColor(QPalette::WindowText, Qt::darkBlue);
             p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
             g->setPalette(p);
         }},
        {"larger letter",
         [](QGroupBox *g) {
             g->setTitle(QStringLiteral("Letra"));
             g->resize(400, 160);
             QFont f = g->font();
             f.setPixelSize(15);
             g->setFont(f);
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        QPixmapCache::clear();
        Trio trio;
        trio.aplicar(c.ajuste);
        const QImage esperada = Imagen(trio.plano);
        // The first draws its frame anew, the second takes the kept one.
        EXPECT_EQ(Imagen(trio.primero), esperada);
        EXPECT_EQ(Imagen(trio.segundo), esperada);
    }
}

// A change of title, size, state or letter is a new look: the frame kept for
// the old one is not laid down again.
TEST(MarcoTitulado, SigueLosCambiosDeSuAspecto)
{
    QPixmapCache::clear();
    Trio trio;
    trio.aplicar([](QGroupBox *g) { g->setTitle(QStringLiteral("Datos adicionales")); g->resize(690, 232); });
    ASSERT_EQ(Imagen(trio.primero), Imagen(trio.plano));
    const std::function<void(QGroupBox *)> cambios[] = {
        [](QGroupBox *g) { g->setTitle(QStringLiteral("Datu gehigarriak")); },
        [](QGroupBox *g) { g->resize(500, 300); },
        [](QGroupBox *g) { g->setEnabled(false); },
        [](QGroupBox *g) {
            QFont f = g->font();
            f.setBold(true);
            g->setFont(f);
        },
        [](QGroupBox *g) { g->setCheckable(true); },
        [](QGroupBox *g) { g->setChecked(false); },
        [](QGroupBox *g) { g->setTitle(QString()); },
    };
    int paso = 0;
    for (const auto &cambio : cambios) {
        SCOPED_TRACE(++paso);
        const QImage antes = Imagen(trio.plano);
        trio.aplicar(cambio);
        const QImage despues = Imagen(trio.plano);
        EXPECT_NE(despues, antes);
        EXPECT_EQ(Imagen(trio.primero), despues);
        EXPECT_EQ(Imagen(trio.segundo), despues);
    }
}

} // namespace
