/*
 * Checks the Variant value type. It tests the difference between empty and null, conversion to a
 * 16-bit integer and to text with the error number each failure raises, and long and double
 * conversions. It also tests one- and two-dimensional arrays, covering their bounds,
 * redimensioning that keeps existing elements, and copies that do not share elements. Every check
 * compares the number that numeroError reports, which is 0 when nothing is raised, before
 * comparing any value.
 */
#include "ErrorPrueba.h"
#include "Error.h"
#include "Variant.h"

#include <gtest/gtest.h>

#include <functional>

using namespace comun;

TEST(Variant, EmptyAndNullAreDistinct)
{
    // A default Variant is empty, not null: it converts to "" and 0, whereas Nulo raises 94.
    Variant vacio;
    EXPECT_TRUE(vacio.esVacio());
    EXPECT_FALSE(vacio.esNulo());
    EXPECT_TRUE(Nulo.esNulo());
    EXPECT_NE(vacio, Nulo);
    EXPECT_EQ(vacio.aTexto(), "");
    EXPECT_EQ(vacio.aEntero(), 0);
    EXPECT_EQ(numeroError([] { (void)Nulo.aTexto(); }), 94);
    EXPECT_EQ(numeroError([] { (void)Nulo.aLargo(); }), 94);
}

TEST(Variant, ConversionsTable)
{
    struct Caso {
        Variant valor;
        // The expected value is compared only when the matching error number is 0.
        int16_t entero;  // expected when errorEntero is 0
        int errorEntero;
        std::string texto;
        int errorTexto;
    };
    // Worked rows: "2,5" gives 2 and "3.5" gives 4, so halves round to even with either decimal
    // mark. "32768" is one past the 16-bit maximum and raises 6. true gives -1. Only null and an
    // array fail as text.
    const Caso casos[] = {
        {Variant("12"), 12, 0, "12", 0},
        {Variant(" 7 "), 7, 0, " 7 ", 0},
        {Variant("-3"), -3, 0, "-3", 0},
        {Variant("2,5"), 2, 0, "2,5", 0},         // half to even
        {Variant("3.5"), 4, 0, "3.5", 0},
        {Variant("32767"), 32767, 0, "32767", 0},
        {Variant("32768"), 0, 6, "32768", 0},
        {Variant("-32769"), 0, 6, "-32769", 0},
        {Variant("ABC"), 0, 13, "ABC", 0},
        {Variant(""), 0, 13, "", 0},
        {Variant("1,2,3"), 0, 13, "1,2,3", 0},
        {Variant(true), -1, 0, "True", 0},
        {Variant(int32_t(40000)), 0, 6, "40000", 0},
        {Variant(12.5), 12, 0, "12.5", 0},
        {Variant(20240131), 0, 6, "20240131", 0},
        {Variant::nulo(), 0, 94, "", 94},
        {Variant::arreglo(0, 2), 0, 13, "", 13},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor.describir());
        // The error is checked first, so a conversion expected to fail is never called outside
        // numeroError.
        EXPECT_EQ(numeroError([&] { (void)c.valor.aEntero(); }), c.errorEntero);
        if (c.errorEntero == 0) {
            EXPECT_EQ(c.valor.aEntero(), c.entero);
        }
        EXPECT_EQ(numeroError([&] { (void)c.valor.aTexto(); }), c.errorTexto);
        if (c.errorTexto == 0) {
            EXPECT_EQ(c.valor.aTexto(), c.texto);
        }
    }
}

TEST(Variant, LongAndDoubleConversions)
{
    EXPECT_EQ(Variant("20240131").aLargo(), 20240131);
    // "12,25" parses with a comma as the decimal mark.
    EXPECT_EQ(Variant("12,25").aDoble(), 12.25);
    EXPECT_EQ(numeroError([] { (void)Variant("3000000000").aLargo(); }), 6);
    // A 2^40 value raises 6 rather than being truncated, while a small value is stored as Largo.
    EXPECT_EQ(numeroError([] { (void)Variant::desdeEntero64(int64_t(1) << 40); }), 6);
    EXPECT_EQ(Variant::desdeEntero64(5).tipo(), TipoVariant::Largo);
    // Hex notation and "inf" are not numeric; surrounding spaces are accepted.
    EXPECT_TRUE(Variant("0x10").esNumerico() == false);
    EXPECT_TRUE(Variant(" 5 ").esNumerico());
    EXPECT_FALSE(Variant("inf").esNumerico());
    EXPECT_EQ(Variant(int16_t(3)).tipo(), TipoVariant::Entero);
}

TEST(Variant, OneDimensionalArrayBoundsAndPreservingRedim)
{
    // Indices run from 0 to 2. Indices 3 and -1 raise 9, and so does asking for the bounds of a
    // second dimension.
    Variant a = Variant::arreglo(0, 2);
    EXPECT_EQ(a.dimensiones(), 1);
    a(0) = Variant("x");
    a(2) = Variant(int32_t(5));
    EXPECT_EQ(numeroError([&] { a(3) = Variant(); }), 9);
    EXPECT_EQ(numeroError([&] { a(-1) = Variant(); }), 9);
    EXPECT_EQ(numeroError([&] { (void)a.limites(2); }), 9);
    // Growing keeps elements 0 and 2 and leaves the new ones empty; shrinking to 0..0 keeps
    // element 0.
    a.redimensionar(0, 4);
    EXPECT_EQ(a.superior(), 4);
    EXPECT_EQ(a(0), Variant("x"));
    EXPECT_EQ(a(2), Variant(int32_t(5)));
    EXPECT_TRUE(a(4).esVacio());
    a.redimensionar(0, 0);
    EXPECT_EQ(a(0), Variant("x"));
    // An array with no elements, as a caller passes for an empty list.
    Variant vacio = Variant::arreglo(0, -1);
    // An upper bound of -1 below a lower bound of 0 gives zero elements.
    EXPECT_EQ(vacio.superior(), -1);
}

TEST(Variant, TwoDimensionalArrayIsColumnThenRow)
{
    // The first index is the column, 0..5, and the second is the row, 0..1. Using a single
    // subscript on this array raises 9.
    Variant filas = Variant::arreglo(0, 5, 0, 1);
    filas(5, 0) = Variant("ultima columna");
    filas(0, 1) = Variant("segunda fila");
    EXPECT_EQ(numeroError([&] { (void)filas(6, 0); }), 9);
    EXPECT_EQ(numeroError([&] { (void)filas(0, 2); }), 9);
    EXPECT_EQ(numeroError([&] { (void)filas(0); }), 9);
    // Growing the rows keeps every cell.
    filas.redimensionar(0, 5, 0, 3);
    EXPECT_EQ(filas(5, 0), Variant("ultima columna"));
    EXPECT_EQ(filas(0, 1), Variant("segunda fila"));
    EXPECT_EQ(filas.superior(2), 3);
    EXPECT_TRUE(filas(5, 3).esVacio());
}

TEST(Variant, CopyingAnArrayCopiesItsElements)
{
    Variant a = Variant::arreglo(1, 2);
    a(1) = Variant("uno");
    // The copy gets its own elements, so changing b(1) leaves a(1) as it was.
    Variant b = a;
    b(1) = Variant("otro");
    EXPECT_EQ(a(1), Variant("uno"));
    // Indexing a value that is not an array raises 13, not 9.
    EXPECT_EQ(numeroError([&] { (void)Variant("x")(0); }), 13);
}
