// The control procedures the declaration list and the participants list
// share.
#include "AplicacionPrueba.h"
#include "ModGeneralControles.h"
#include "Rejilla.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

namespace {

TEST(BuscarFilaGrid, ComparaElNumeroConQueEmpiezaLaCelda)
{
    aplicacion();
    Rejilla g;
    g.fijarColumnas(2);
    // Column 1 holds the keys; column 0 holds other numbers, never looked at.
    const char *const claves[] = {"15", "  7", "12 GARCIA", "0009", "12", "-4", "X3", ""};
    g.fijarFilas(int(std::size(claves)) + 1);
    for (int f = 1; f < g.filas(); ++f) {
        g.fijarTexto(f, 0, QString::number(f + 100));
        g.fijarTexto(f, 1, QString::fromLatin1(claves[f - 1]));
    }
    struct Caso {
        int32_t clave;
        int fila;
    };
    const Caso casos[] = {
        {15, 1},
        {7, 2},     // blanks before the number
        {12, 3},    // rows 3 and 5 hold it: the first; a text after the number
        {9, 4},     // noughts before the number
        {-4, 6},
        {3, 1},     // "X3" begins with no number
        {0, 1},     // no key: the first row, though row 8 reads as nothing
        {101, 1},   // a number of another column
        {99, 1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MODGENERAL::BuscarFilaGrid(g, 1, c.clave), c.fila) << c.clave;
}

TEST(MostrarEtiqueta, UnTextoVacioOcultaLaEtiquetaSinBorrarla)
{
    aplicacion();
    QWidget ventana;
    auto *etiqueta = new QLabel(QStringLiteral("ANTES"), &ventana);
    ventana.show();
    etiqueta->hide();
    MODGENERAL::MostrarEtiqueta(etiqueta, QStringLiteral("3 declaraciones"));
    EXPECT_TRUE(etiqueta->isVisible());
    EXPECT_EQ(etiqueta->text(), QStringLiteral("3 declaraciones"));
    MODGENERAL::MostrarEtiqueta(etiqueta, QString());
    EXPECT_FALSE(etiqueta->isVisible());
    EXPECT_EQ(etiqueta->text(), QStringLiteral("3 declaraciones"));
}

} // namespace
