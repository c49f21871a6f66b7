#include "AplicacionPrueba.h"
#include "Iconos.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Every picture the windows and pages ask for by name.
const char *const Nombres[] = {
    "abrir",     "aceptar",  "anterior", "asistencia",   "ayuda",     "borrar",   "buscar",
    "cancelar",  "copiar",   "copiaseguridad", "imprimir", "inicio",  "nueva",    "preferencias",
    "programa",  "restaurar", "salir",   "siguiente",    "todos",
};

class Iconos : public ::testing::Test {
protected:
    static void SetUpTestSuite() { aplicacion(); }
};

// The resource folder holds exactly the named drawings: none missing, none
// that nothing asks for.
TEST_F(Iconos, LaCarpetaTieneCadaDibujoNombrado)
{
    ASSERT_FALSE(Icono(QStringLiteral("programa")).isNull());
    QStringList esperados;
    for (const char *nombre : Nombres)
        esperados << QString::fromLatin1(nombre) + QStringLiteral(".svg");
    esperados.sort();
    QStringList hallados = QDir(QStringLiteral(":/iconos")).entryList(QDir::Files);
    hallados.sort();
    EXPECT_EQ(hallados, esperados);
}

TEST_F(Iconos, UnNombreDesconocidoNoDaDibujo)
{
    EXPECT_TRUE(Icono(QStringLiteral("inexistente")).isNull());
    EXPECT_TRUE(Icono(QString()).isNull());
}

// Every picture is drawn at whatever size it is asked for, once per size,
// with something on it, and looks different when disabled.
TEST_F(Iconos, DibujadosAlTamanoPedidoYAtenuadosAlDeshabilitar)
{
    for (const char *nombre : Nombres) {
        const QIcon icono = Icono(QLatin1String(nombre));
        ASSERT_FALSE(icono.isNull()) << nombre;
        for (int lado : {16, 32, 150}) {
            const QPixmap normal = icono.pixmap(lado, lado);
            ASSERT_EQ(normal.size(), QSize(lado, lado)) << nombre << " " << lado;
            EXPECT_EQ(Icono(QLatin1String(nombre)).pixmap(lado, lado).cacheKey(), normal.cacheKey())
                << nombre << ": drawn once";
            const QImage imagen = normal.toImage();
            int pintados = 0;
            for (int y = 0; y < lado; ++y)
                for (int x = 0; x < lado; ++x)
                    pintados += qAlpha(imagen.pixel(x, y)) > 0;
            EXPECT_GT(pintados, lado * lado / 10) << nombre << " " << lado;
            EXPECT_NE(icono.pixmap(lado, lado, QIcon::Disabled).toImage(), imagen) << nombre << " " << lado;
        }
    }
}

// Drawn from the drawing at each size, not a small picture blown up: at
// 150 px the edge of a shape is as fine as at 32 px, so the share of
// half-covered pixels falls as the picture grows.
TEST_F(Iconos, NitidosACadaTamano)
{
    const auto bordes = [](const QImage &imagen) {
        int medios = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x) {
                const int alfa = qAlpha(imagen.pixel(x, y));
                medios += alfa > 0 && alfa < 255;
            }
        return double(medios) / (imagen.width() * imagen.height());
    };
    for (const char *nombre : Nombres) {
        const QIcon icono = Icono(QLatin1String(nombre));
        EXPECT_LT(bordes(icono.pixmap(150, 150).toImage()), bordes(icono.pixmap(32, 32).toImage()) / 2)
            << nombre;
    }
}

} // namespace
