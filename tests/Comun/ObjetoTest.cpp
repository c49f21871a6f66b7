/*
 * Checks the by-name object layer. CrearObjeto turns a "library.class" name, in any letter case,
 * into an object whose nombreClase is the class's canonical spelling. Any name it cannot create
 * raises error 429, and the message quotes the name that was asked for. The returned objects look
 * up member names through leer, asignar and llamar without regard to case. Unknown or write-only
 * members raise 438, a wrong argument count raises 450, and arguments are passed as pointers so
 * that a member can change the caller's Variant. Each fixture sets the program folder before every
 * test and clears it afterwards, so that library lookups depend on that folder alone.
 */
#include "ErrorPrueba.h"
#include "Error.h"
#include "Objeto.h"

#include <gtest/gtest.h>

#include <functional>

using namespace comun;

namespace {

class ObjetoTest : public ::testing::Test {
protected:
    // The folder is reset to empty in TearDown so that later suites do not inherit it.
    void SetUp() override { FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA); }
    void TearDown() override { FijarCarpetaPrograma({}); }
};

} // namespace

TEST_F(ObjetoTest, CreatableNamesIgnoreCase)
{
    // All three spellings must yield the same canonical name.
    for (const char *nombre : {"svrDTavrin.cTraspaso", "SVRDTAVRIN.CTRASPASO", "SvrDTavrin.cTraspaso"}) {
        SCOPED_TRACE(nombre);
        auto o = CrearObjeto(nombre);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->nombreClase(), "SvrDTavrin.cTraspaso");
    }
    EXPECT_EQ(CrearObjeto("SvrDTavrin.cdeclaracionessvr")->nombreClase(), "SvrDTavrin.cDeclaracionesSvr");
    EXPECT_EQ(CrearObjeto("svrdtavrin.CGENERAL")->nombreClase(), "SvrDTavrin.cGeneral");
}

TEST_F(ObjetoTest, UnknownNamesRaiseClearErrors)
{
    // numeroError runs the lambda and yields the number of the error it raised.
    EXPECT_EQ(numeroError([] { CrearObjeto("SvrDTavrin.cNoExiste"); }), 429);
    EXPECT_EQ(numeroError([] { CrearObjeto("NoHay.cClase"); }), 429);
    EXPECT_EQ(numeroError([] { CrearObjeto("SinPunto"); }), 429);
    // The private table classes are not creatable from outside.
    EXPECT_EQ(numeroError([] { CrearObjeto("SvrDTavrin.cConexionDAO"); }), 429);
    // The number is already checked above; this block checks only that the message quotes the
    // requested name.
    try {
        CrearObjeto("SvrDTavrin.cNoExiste");
    } catch (const Error &e) {
        EXPECT_NE(e.descripcion().find("SvrDTavrin.cNoExiste"), std::string::npos);
    }
}

TEST_F(ObjetoTest, PathPropertiesOfTheServices)
{
    // The property is written in upper case and read back in lower case.
    auto decl = CrearObjeto("SvrDTavrin.cDeclaracionesSvr");
    decl->asignar("MDBNAME", Variant("/tmp/a.mdb"));
    EXPECT_EQ(decl->leer("mdbname"), Variant("/tmp/a.mdb"));

    auto general = CrearObjeto("SvrDTavrin.cGeneral");
    // Both paths can be assigned, but reading one raises 438, so they are write-only.
    general->asignar("mdbnameread", Variant("x"));
    general->asignar("mdbnamewrite", Variant("y"));
    EXPECT_EQ(numeroError([&] { general->leer("mdbnameread"); }), 438);

    auto traspaso = CrearObjeto("svrDTavrin.cTraspaso");
    for (const char *p : {"mdblec", "mdbmod", "mdbPath"}) {
        traspaso->asignar(p, Variant("z"));
        EXPECT_EQ(numeroError([&] { traspaso->leer(p); }), 438) << p;
    }
    EXPECT_EQ(numeroError([&] { traspaso->asignar("noexiste", Variant()); }), 438);
}

class PorReferenciaTest : public ::testing::Test {
protected:
    // The tests folder is the one in which the PruebaObjetos library is found.
    void SetUp() override { FijarCarpetaPrograma(DTAVRIN_CARPETA_PRUEBAS); }
    void TearDown() override { FijarCarpetaPrograma({}); }
};

TEST_F(PorReferenciaTest, MembersChangeTheCallersVariables)
{
    auto o = CrearObjeto("pruebaobjetos.CCONTADOR");
    // Doblar doubles 21 in place, giving 42, and returns the object's running total as a 32-bit
    // value, which is 42 on a fresh object.
    Variant n(int16_t(21));
    EXPECT_EQ(o->llamar("doblar", {&n}), Variant(int32_t(42)));
    EXPECT_EQ(n, Variant(int16_t(42)));

    // A value passed instead of a variable: the member works on a copy.
    Variant copia(int16_t(5));
    Variant temporal = copia;
    o->llamar("Doblar", {&temporal});
    EXPECT_EQ(copia, Variant(int16_t(5)));

    // Converted on entry: a number given as text.
    Variant texto("7");
    // "7" is converted to a number on entry. salida is overwritten rather than appended, so a
    // second call gives the same text.
    Variant salida("");
    o->llamar("añadirtexto", {&texto, &salida});
    EXPECT_EQ(salida, Variant("recibido 7"));
    EXPECT_EQ(texto, Variant("7")) << "an argument the member does not change keeps its kind";
    o->llamar("AÑADIRTEXTO", {&texto, &salida});
    EXPECT_EQ(salida, Variant("recibido 7"));
}

TEST_F(PorReferenciaTest, WrongCallsRaiseErrors)
{
    auto o = CrearObjeto("PruebaObjetos.cContador");
    Variant a(int16_t(1)), b;
    // Doblar takes exactly one argument, so passing none or two raises 450.
    EXPECT_EQ(numeroError([&] { o->llamar("Doblar", {}); }), 450);
    EXPECT_EQ(numeroError([&] { o->llamar("Doblar", {&a, &b}); }), 450);
    EXPECT_EQ(numeroError([&] { o->llamar("NoExiste", {}); }), 438);
    EXPECT_EQ(numeroError([&] { o->leer("SoloAsignar"); }), 438);
    // 40000 does not fit a 16-bit argument and raises 6; "abc" is not a number and raises 13.
    Variant grande(int32_t(40000));
    EXPECT_EQ(numeroError([&] { o->llamar("Doblar", {&grande}); }), 6);
    Variant letras("abc");
    EXPECT_EQ(numeroError([&] { o->llamar("Doblar", {&letras}); }), 13);
    o->asignar("ruta", Variant("r"));
    EXPECT_EQ(o->leer("RUTA"), Variant("r"));
}
