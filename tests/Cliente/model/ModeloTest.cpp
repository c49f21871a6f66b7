/*
 * Tests for the declaration model. Each section object is filled from a Variant array, written
 * back to another array, and compared slot by slot; other tests reset a section, restore its
 * backup copy, or look up descriptions. Every part of the model is a global reached through
 * gDatosGenerales(), gApartado2() to gApartado7(), gAnexoII(), gDeclaraciones() and gEstado(). For
 * that reason each fixture calls ReiniciarModelo() before and after a test, and loops that share
 * one test call it again for every case. Modelo answers lookups from the ConsultasPrueba stub.
 * ConsultasReales works on a temporary copy of the lookup database. ModeloServidor adds a
 * temporary copy of the declarations database, so saving and loading never touch the shipped
 * files.
 */
#include "CarpetaTemporal.h"
#include "ConsultasPrueba.h"
#include "Error.h"
#include "EstadoPrograma.h"
#include "Mensajes.h"
#include "Objeto.h"
#include "TextoFijo.h"
#include "cAnexoII.h"
#include "cApartado2.h"
#include "cApartado3.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cApartado6.h"
#include "cApartado7.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using comun::Variant;

namespace {

// Builds an array indexed from 0 to size minus one and fills it in list order, so three values
// fill slots 0, 1 and 2. Plain strings and int32_t values convert to Variant implicitly.
Variant arreglo(std::initializer_list<Variant> valores)
{
    // The upper bound is the last index, not the count. An empty list passes -1.
    Variant a = Variant::arreglo(0, int(valores.size()) - 1);
    int i = 0;
    for (const Variant &v : valores)
        a(i++) = v;
    return a;
}

// Output buffer for ObtenerDatos: slots 0 to ranuras - 1, all left as freshly made by
// Variant::arreglo.
Variant vacio(int ranuras)
{
    return Variant::arreglo(0, ranuras - 1);
}

// Slot by slot, so a failure names the slot.
void esperarIguales(const Variant &esperado, const Variant &obtenido)
{
    // ASSERT_EQ returns only from this helper, not from the calling test. When the upper bounds
    // differ it stops before the loop can index past the end of obtenido.
    ASSERT_EQ(esperado.superior(), obtenido.superior());
    // Compares the describir() text of each slot, so a failure prints both descriptions along with
    // the slot number.
    for (int i = 0; i <= esperado.superior(); ++i)
        EXPECT_EQ(esperado(i).describir(), obtenido(i).describir()) << "slot " << i;
}

// Fixture for the model tests that do not touch a database file. Lookups go to the stub held in
// consultas.
class Modelo : public ::testing::Test {
protected:
    // Clears the global model before the test body runs, so nothing carries over from an earlier
    // test.
    void SetUp() override { ReiniciarModelo(); }
    // Clears it again afterwards, so later fixtures that build on this one also start from empty
    // state.
    void TearDown() override { ReiniciarModelo(); }

    // Constructed before SetUp and destroyed after TearDown. Its constructor installs it as the
    // lookup, so both resets and the body see the stub. Its destructor uninstalls it.
    ConsultasPrueba consultas;
};

// --- Fixed-width texts ---

TEST(TextoFijo, SiempreTieneSuAncho)
{
    // One input text and the text expected back at widths 1 and 9.
    struct Caso { const char *valor; const char *uno; const char *nueve; };
    // Short input is padded with spaces on the right and long input is cut. For example,
    // "B1234567890" keeps its first nine characters, "B12345678", at width 9, and only "B" at
    // width 1.
    const Caso casos[] = {
        {"", " ", "         "},
        {"S", "S", "S        "},
        {"AB", "A", "AB       "},
        {"B1234567890", "B", "B12345678"},
    };
    // Fresh objects in every pass, so an assignment cannot inherit padding left by an earlier
    // case.
    for (const Caso &c : casos) {
        TextoFijo<1> uno;
        TextoFijo<9> nueve;
        uno = QString::fromUtf8(c.valor);
        nueve = QString::fromUtf8(c.valor);
        EXPECT_EQ(uno.texto(), QString::fromUtf8(c.uno)) << c.valor;
        EXPECT_EQ(nueve.texto(), QString::fromUtf8(c.nueve)) << c.valor;
    }
    // Never assigned, a width-1 text still reads as one space and never as empty.
    EXPECT_EQ(TextoFijo<1>().texto(), " ");
}

// A character outside the basic plane takes two UTF-16 units; a width that
// ends between them must leave the whole character out, never half of it
// (stored, half a character becomes "?").
TEST(TextoFijo, NuncaParteUnCaracter)
{
    const QString cara = QString::fromUtf8("\xF0\x9F\x98\x80");   // U+1F600
    struct Caso { QString valor; QString tres; };
    // At width 3, "AB" plus the two-unit character would need 4 units, so the character is dropped
    // and one space pads. "A" plus the character fills exactly 3, so the trailing "B" is cut. Of
    // two such characters only the first fits.
    const Caso casos[] = {
        {QStringLiteral("AB") + cara, QStringLiteral("AB ")},
        {QStringLiteral("A") + cara + QStringLiteral("B"), QStringLiteral("A") + cara},
        {cara + cara, cara + QStringLiteral(" ")},
        {cara, cara + QStringLiteral(" ")},
    };
    for (const Caso &c : casos) {
        TextoFijo<3> tres;
        tres = c.valor;
        EXPECT_EQ(tres.texto(), c.tres) << c.valor.toStdString();
    }
    // Width 1 cannot hold a two-unit character at all, so only padding remains.
    EXPECT_EQ(TextoFijo<1>(cara).texto(), " ");
    // fijarAncho follows the same rule as TextoFijo: "X" plus the character at width 2 gives "X"
    // and a space.
    EXPECT_EQ(fijarAncho(QStringLiteral("X") + cara, 2), QStringLiteral("X "));
}

// --- General data ---

Variant arregloGenerales(const char *marcas, const char *firma)
{
    // Eighteen slots of general data. Slot 12 carries the nine marks, slot 13 the modification
    // date, slot 16 the text tested for "EL MISMO", and slot 17 is left empty.
    return arreglo({int32_t(0), "12345678Z", "ARRIZABALAGA, MIREN", "REF-7", int32_t(20240105),
                    int32_t(20230101), int32_t(20230202), "M", "B", "X1234567L", "NOMBRE ANTERIOR",
                    int32_t(3), marcas, int32_t(20240301), "87654321X", "REPRESENTANTE", firma, ""});
}

TEST_F(Modelo, DatosGeneralesIdaYVuelta)
{
    // FECHAVIGOR is set before the load so the test can show that loading leaves it alone.
    cDatosGenerales &g = gDatosGenerales();
    g.FECHAVIGOR = 20150101;
    // The second argument becomes NumParti, which is why NumParti reads 4 afterwards.
    g.CargarDatos(arregloGenerales("X X  X  X", "EL MISMO"), 4);
    EXPECT_EQ(g.FECHAVIGOR, 20150101) << "loading never moves the date of effect";
    EXPECT_EQ(g.FechaModificacion(), 20240301);
    EXPECT_EQ(g.NumParti, 4);
    EXPECT_EQ(g.ElMismo, "X");

    // ObtenerDatos takes slot 0 from gDeclaraciones().csde, not from what was loaded, so 77
    // appears there.
    gDeclaraciones().csde = 77;
    Variant salida = vacio(cDatosGenerales::Ranuras);
    g.ObtenerDatos(salida);
    Variant esperado = arregloGenerales("X X  X  X", "EL MISMO");
    esperado(0) = int32_t(77);   // the key of the open declaration
    esperado(17) = "X";          // the flag that slot 16 gave
    esperarIguales(esperado, salida);
}

// Marks are read one character per position. A string shorter than nine leaves the missing
// positions as "", never as a space. That is why "XXXXXXXX" leaves the ninth mark "" and "" leaves
// all nine "".
TEST_F(Modelo, MarcasSeLeenPorPosicion)
{
    struct Caso { const char *texto; const char *esperadas[9]; };
    const Caso casos[] = {
        {"X X  X  X", {"X", " ", "X", " ", " ", "X", " ", " ", "X"}},
        {"XXXXXXXX", {"X", "X", "X", "X", "X", "X", "X", "X", ""}},
        {"", {"", "", "", "", "", "", "", "", ""}},
    };
    for (const Caso &c : casos) {
        cDatosGenerales &g = gDatosGenerales();
        g.CargarDatos(arregloGenerales(c.texto, ""), 0);
        // Marcas is a table of pointers to members with NumeroMarcas entries, so each position is
        // checked against the member it fills.
        for (int i = 0; i < cDatosGenerales::NumeroMarcas; ++i)
            EXPECT_EQ(g.*cDatosGenerales::Marcas[i], QString::fromUtf8(c.esperadas[i]))
                << "\"" << c.texto << "\" position " << i + 1;
    }
}

TEST_F(Modelo, ElMismoSoloConElTextoExacto)
{
    struct Caso { const char *firma; const char *elMismo; };
    // Only the exact text "EL MISMO" sets the flag. A trailing space, lower case, empty text or
    // any other title all clear it.
    const Caso casos[] = {{"EL MISMO", "X"}, {"EL MISMO ", ""}, {"el mismo", ""}, {"", ""}, {"ADMINISTRADOR", ""}};
    for (const Caso &c : casos) {
        // Set to "X" before every load, so a case that expects "" proves the load cleared it.
        gDatosGenerales().ElMismo = "X";
        gDatosGenerales().CargarDatos(arregloGenerales("         ", c.firma), 0);
        EXPECT_EQ(gDatosGenerales().ElMismo, QString::fromUtf8(c.elMismo)) << c.firma;
    }
}

// InicializarDatosGenerales and IniciarVarGen clear different things. The first empties the
// declaration fields but keeps FECHAVIGOR, NumParti and NumSuc. The second zeroes only the
// participant counters and SumaPorcen in both objects.
TEST_F(Modelo, ReinicioDeDatosGeneralesYContadores)
{
    cDatosGenerales &g = gDatosGenerales();
    // Setting the modification date also moves the date of effect to that date.
    g.setFechaModificacion(20240301);
    EXPECT_EQ(g.FECHAVIGOR, 20240301) << "the modification date moves the date of effect";
    g.CargarDatos(arregloGenerales("X        ", ""), 5);
    g.NumSuc = 2;
    gDeclaraciones().NumParti = 5;
    gDeclaraciones().SumaPorcen = 80.5;

    g.InicializarDatosGenerales();
    EXPECT_TRUE(g.DNI.isEmpty());
    EXPECT_TRUE(g.Apartado2.isEmpty());
    EXPECT_EQ(g.FechaModificacion(), 0);
    EXPECT_EQ(g.FECHADECLARACION, 0);
    EXPECT_EQ(g.MotivoCambio, 0);
    EXPECT_EQ(g.FECHAVIGOR, 20240301) << "cleared without touching the date of effect";
    EXPECT_EQ(g.NumParti, 5);
    EXPECT_EQ(g.NumSuc, 2);

    g.IniciarVarGen();
    EXPECT_EQ(g.NumParti, 0);
    EXPECT_EQ(gDeclaraciones().NumParti, 0);
    EXPECT_EQ(gDeclaraciones().SumaPorcen, 0.0);
    EXPECT_EQ(g.NumSuc, 2);
}

// --- The declaration as a whole ---

TEST_F(Modelo, MarcasSalenDeLoRellenado)
{
    // Filled flags of sections 2 to 7, the participant count and annex II.
    struct Caso { const char *llenos; int16_t participes; bool anexoII; const char *marcas; };
    // Eight marks are expected. Positions 1 to 6 follow the filled flags of sections 2 to 7,
    // position 7 is "X" when the participant count is above zero, and position 8 follows annex II.
    // For example, " XXX X" with one participant and no annex gives " XXX XX ".
    const Caso casos[] = {
        {"      ", 0, false, "        "},
        {"X     ", 0, false, "X       "},
        {"XX    ", 2, true, "XX    XX"},
        {" XXX X", 1, false, " XXX XX "},
        {"    X ", 0, true, "    X  X"},
        {"XXXXXX", 3, true, "XXXXXXXX"},
    };
    for (const Caso &c : casos) {
        // The state is global, so each case starts from a reset model.
        ReiniciarModelo();
        // The boxes ticked on the general-data page do not count.
        for (auto marca : cDatosGenerales::Marcas)
            gDatosGenerales().*marca = "X";
        auto lleno = [&](int i) { return c.llenos[i] == 'X'; };
        gApartado2().Lleno = lleno(0);
        gApartado3().Lleno = lleno(1);
        gApartado4().Lleno = lleno(2);
        // Section 5 keeps its filled flag in APARTADO5LLENO rather than Lleno.
        gApartado5().APARTADO5LLENO = lleno(3);
        gApartado6().Lleno = lleno(4);
        gApartado7().Lleno = lleno(5);
        gDeclaraciones().NumParti = c.participes;
        gAnexoII().Lleno = c.anexoII;
        // Rewrites the marks from the filled flags and the participant count, overwriting the "X"
        // put in every mark above.
        gDeclaraciones().MarcarApartados();
        // Annex III's mark comes from the successors' own class.
        EXPECT_EQ(gDatosGenerales().TextoMarcas().left(8), QString::fromUtf8(c.marcas)) << c.llenos;

        Variant salida = vacio(cDatosGenerales::Ranuras);
        gDatosGenerales().ObtenerDatos(salida);
        // However the marks were set, slot 12 is written back nine characters wide.
        EXPECT_EQ(salida(12).aTexto().size(), 9u);
    }
}

// InicializarDeclaracion empties every section and both participant counters but keeps csde and
// Modo. The server tests depend on this: after a reset they set the key and call
// CargarDeclaracion.
TEST_F(Modelo, InicializarDeclaracionVaciaTodoMenosClaveYModo)
{
    gDeclaraciones().csde = 12;
    gDeclaraciones().Modo = "C";
    gDeclaraciones().NumParti = 3;
    gDatosGenerales().DNI = "12345678Z";
    gDatosGenerales().NumParti = 3;
    gApartado2().Fis.NombreDomicilio = "NAGUSIA";
    gApartado2().Lleno = true;
    gApartado3().setFechaInicio(20200101);
    gApartado3().Lleno = true;
    gAnexoII().PORCENTAJE = 10;
    gAnexoII().Lleno = true;

    gDeclaraciones().InicializarDeclaracion();

    EXPECT_EQ(gDeclaraciones().csde, 12);
    EXPECT_EQ(gDeclaraciones().Modo, "C");
    EXPECT_EQ(gDeclaraciones().NumParti, 0);
    EXPECT_EQ(gDatosGenerales().NumParti, 0);
    EXPECT_TRUE(gDatosGenerales().DNI.isEmpty());
    // Comparing through the data base class checks every data member against a default-constructed
    // value.
    EXPECT_EQ(static_cast<const DatosApartado2 &>(gApartado2()), DatosApartado2{});
    EXPECT_EQ(static_cast<const DatosApartado3 &>(gApartado3()), DatosApartado3{});
    EXPECT_EQ(static_cast<const DatosAnexoII &>(gAnexoII()), DatosAnexoII{});
}

// --- Section 2 ---

// Every exchanged slot with a value of its own; postal codes outside the
// territory's own province, so every typed municipality name is kept.
Variant arregloApartado2()
{
    // Four address blocks start at slots 0, 11, 23 and 35, with each slot offset by its indice
    // from RanurasDomicilio. Text slots get "T" plus the slot number, so slot 9 holds "T9".
    Variant a = vacio(cApartado2::Ranuras);
    for (int base : {0, 11, 23, 35})
        for (const Ranura<DomicilioApartado2> &r : cApartado2::RanurasDomicilio()) {
            const int i = base + r.indice;
            // The postal code (indice 7) gets 28000 plus the slot, for example 28030 at base 23,
            // which falls in province 28. Every other number gets 1000 times the slot plus 7, for
            // example 8007 at slot 8.
            if (r.tipo == TipoRanura::Texto)
                a(i) = std::string("T").append(std::to_string(i)); // not "T" + …: a false -Wrestrict of gcc 12 -O3
            else
                a(i) = int32_t(r.indice == 7 ? 28000 + i : 1000 * i + 7);
        }
    // These three slots follow the second, third and fourth blocks, outside any block's
    // RanurasDomicilio. Each gets a value of its own, one of them empty.
    a(22) = "X";
    a(34) = "";
    a(46) = "X";
    return a;
}

TEST_F(Modelo, Apartado2IdaYVuelta)
{
    // The mark on the general-data page decides Lleno when loading, so it is set first.
    gDatosGenerales().Apartado2 = "X";
    Variant entrada = arregloApartado2();
    gApartado2().CargarDatos(entrada);
    EXPECT_TRUE(gApartado2().Lleno);
    // The block at base 23 has postal code 28030, giving province 28 and the stub's name for it.
    EXPECT_EQ(gApartado2().Soc.CodigoProvincia, 28);
    EXPECT_EQ(gApartado2().Soc.NombreProvincia, "MADRID");
    // Loading also fills the backup copy, so it matches the loaded data at once.
    EXPECT_EQ(gApartado2().TablaAuxiliar(), static_cast<const DatosApartado2 &>(gApartado2()));

    Variant salida = vacio(cApartado2::Ranuras);
    gApartado2().ObtenerDatos(salida);
    esperarIguales(entrada, salida);
}

TEST_F(Modelo, Apartado2ProvinciaYMunicipioAlCargar)
{
    Variant a = arregloApartado2();
    a(0) = "CL";
    // 20005 gives province 20. Because that is the territory's own province, the municipality name
    // comes from the lookup and the typed "TECLEADO" is replaced.
    a(7) = int32_t(20005);   // fiscal: the territory's own province
    a(8) = int32_t(69);
    a(9) = "TECLEADO";
    // In the own province, a municipality the stub does not hold leaves the name "" rather than
    // keeping the typed "T20".
    a(18) = int32_t(20110);  // activity: a municipality the lookup does not hold
    a(19) = int32_t(999);
    a(30) = int32_t(0);      // registered office: no postal code
    a(42) = int32_t(999);    // notification: three digits
    gDatosGenerales().Apartado2 = " ";
    gApartado2().CargarDatos(a);

    const cApartado2 &ap = gApartado2();
    // Loaded with the mark " ", the section reads as not filled, even though every slot has a
    // value.
    EXPECT_FALSE(ap.Lleno) << "the mark decides, not the data";
    EXPECT_EQ(ap.Fis.DescripcionSiglas, "CALLE");
    EXPECT_EQ(ap.Fis.CodigoProvincia, 20);
    EXPECT_EQ(ap.Fis.NombreProvincia, "GIPUZKOA");
    EXPECT_EQ(ap.Fis.NombreMunicipio, "DONOSTIA/SAN SEBASTIÁN");
    EXPECT_EQ(ap.Act.NombreMunicipio, "");
    // Postal code 0 gives province 0, and outside the own province the typed name "T32" is kept.
    EXPECT_EQ(ap.Soc.CodigoProvincia, 0);
    EXPECT_EQ(ap.Soc.NombreMunicipio, "T32");
    // A stored code of three digits names no province, but is kept: the
    // next save must not overwrite it.
    EXPECT_EQ(ap.Not.CodigoPostal, 999);
    EXPECT_EQ(ap.Not.CodigoProvincia, 0);
    EXPECT_EQ(ap.Not.NombreProvincia, "");
    EXPECT_EQ(ap.Not.NombreMunicipio, "T44");
    Variant salida = vacio(cApartado2::Ranuras);
    gApartado2().ObtenerDatos(salida);
    EXPECT_EQ(salida(42), Variant(int32_t(999)));
    EXPECT_EQ(salida(44), Variant("T44"));
}

// When saving, the activity block's municipality name (slot 20) is written empty for postal codes
// in province 20. For any other code, including 0, the typed name is kept. Slot 18 always goes out
// as a Largo.
TEST_F(Modelo, Apartado2NombreDeMunicipioAlGuardar)
{
    struct Caso { int32_t postal; const char *guardado; };
    const Caso casos[] = {{20110, ""}, {20005, ""}, {1001, "ARRIONDO"}, {28001, "ARRIONDO"}, {0, "ARRIONDO"}};
    for (const Caso &c : casos) {
        gApartado2().Act.CodigoPostal = c.postal;
        gApartado2().Act.NombreMunicipio = "ARRIONDO";
        Variant salida = vacio(cApartado2::Ranuras);
        gApartado2().ObtenerDatos(salida);
        EXPECT_EQ(salida(20).aTexto(), c.guardado) << c.postal;
        EXPECT_EQ(salida(18).tipo(), comun::TipoVariant::Largo);
    }
}

TEST_F(Modelo, Apartado2ReinicioDeUnBloque)
{
    struct Caso { const char *cuales; const char *elMismoAntes; const char *elMismoDespues; bool socVacio; bool fisVacio; };
    const Caso casos[] = {
        {"SOC", "X", "", true, false},
        {"SOC", "", "X", true, false},
        {"SOC", "Z", "X", true, false},
        {"FIS", "X", "X", false, true},
        {"todos", "X", "X", false, false},
        {"OTRO", "X", "X", false, false},
    };
    for (const Caso &c : casos) {
        ReiniciarModelo();
        gDatosGenerales().Apartado2 = "X";
        gApartado2().CargarDatos(arregloApartado2());
        // Set so the test can show that a single-block reset leaves Modificaciones, Lleno and the
        // backup copy untouched.
        gApartado2().Modificaciones = true;
        gApartado2().ElMismoSoc = c.elMismoAntes;
        // Copying into the data base class keeps only the data members, for comparison after the
        // reset.
        const DatosApartado2 antes = gApartado2();
        const DatosApartado2 copia = gApartado2().TablaAuxiliar();

        gApartado2().InicializarApartado2(c.cuales);

        const cApartado2 &ap = gApartado2();
        EXPECT_EQ(ap.ElMismoSoc, c.elMismoDespues) << c.cuales << " " << c.elMismoAntes;
        EXPECT_EQ(ap.Soc == DomicilioApartado2{}, c.socVacio) << c.cuales;
        EXPECT_EQ(ap.Fis == DomicilioApartado2{}, c.fisVacio) << c.cuales;
        EXPECT_EQ(ap.Act, antes.Act);
        EXPECT_EQ(ap.Not, antes.Not);
        EXPECT_EQ(ap.ElMismoAct, antes.ElMismoAct);
        EXPECT_EQ(ap.ElMismoNot, antes.ElMismoNot);
        EXPECT_TRUE(ap.Lleno);
        EXPECT_TRUE(ap.Modificaciones);
        EXPECT_EQ(ap.TablaAuxiliar(), copia);
    }

    gApartado2().InicializarApartado2("TODOS");
    EXPECT_EQ(static_cast<const DatosApartado2 &>(gApartado2()), DatosApartado2{});
    EXPECT_EQ(gApartado2().TablaAuxiliar(), DatosApartado2{});
}

TEST_F(Modelo, Apartado2CopiaYRestauracion)
{
    gDatosGenerales().Apartado2 = "X";
    gApartado2().CargarDatos(arregloApartado2());
    gApartado2().Modificaciones = true;
    // Takes the backup copy, which the restore below brings back.
    gApartado2().RellenarTablaAuxiliar();
    const DatosApartado2 tomada = gApartado2();

    gApartado2().Modificaciones = false;
    gApartado2().Lleno = false;
    gApartado2().Not.Telefono = 1;
    gApartado2().ElMismoAct = "";
    // Restores the data from the backup copy, undoing the telephone and flag changes. Both
    // Modificaciones and Lleno read true again afterwards.
    gApartado2().ObtenerDatosTablaAuxiliar();

    EXPECT_EQ(static_cast<const DatosApartado2 &>(gApartado2()), tomada);
    EXPECT_TRUE(gApartado2().Modificaciones);
    EXPECT_TRUE(gApartado2().Lleno);
}

// --- Section 3 ---

Variant arregloApartado3(const char *epigrafe, int32_t forma)
{
    // Twenty-three slots of section 3. Slot 2 is the start date, slot 3 the activity code with
    // slot 4 its typed text, and slot 5 the legal-form code with slot 6 its typed text.
    return arreglo({"S", int32_t(50), int32_t(20200115), epigrafe, "ACTIVIDAD TECLEADA", int32_t(forma),
                    "FORMA TECLEADA", "ANAGRAMA", int32_t(1231), "X", "E", "P", "A", "a@b.eus", "B",
                    int32_t(943000001), "A", int32_t(600000002), "B", int32_t(943000003), "S", " ", "X"});
}

TEST_F(Modelo, Apartado3IdaYVuelta)
{
    gDatosGenerales().Apartado3 = "X";
    // Loading writes the start date without passing through setFechaInicio, so FECHAVIGOR keeps
    // the value set here.
    gDatosGenerales().FECHAVIGOR = 20150101;
    Variant entrada = arregloApartado3("9999999", 90);
    gApartado3().CargarDatos(entrada);
    EXPECT_TRUE(gApartado3().Lleno);
    EXPECT_EQ(gApartado3().FechaInicio(), 20200115);
    EXPECT_EQ(gDatosGenerales().FECHAVIGOR, 20150101) << "loading never moves the date of effect";
    EXPECT_EQ(gApartado3().TablaAuxiliar(), static_cast<const DatosApartado3 &>(gApartado3()));

    Variant salida = vacio(cApartado3::Ranuras);
    gApartado3().ObtenerDatos(salida);
    esperarIguales(entrada, salida);
}

TEST_F(Modelo, Apartado3DescripcionesBuscadasAlCargar)
{
    struct Caso { const char *epigrafe; int32_t forma; const char *actividad; const char *descForma; };
    // "9999999" and 90 keep the typed texts. Codes the stub holds take its descriptions, and other
    // codes give "". The trailing space makes "9999999 " an ordinary code, so only the activity
    // text empties.
    const Caso casos[] = {
        {"9999999", 90, "ACTIVIDAD TECLEADA", "FORMA TECLEADA"},
        {"1234567", 1, "COMERCIO AL POR MENOR", "SOCIEDAD ANÓNIMA"},
        {"7654321", 2, "", ""},   // codes the lookup database does not hold
        {"9999999 ", 90, "", "FORMA TECLEADA"},
    };
    for (const Caso &c : casos) {
        gDatosGenerales().Apartado3 = " ";
        gApartado3().CargarDatos(arregloApartado3(c.epigrafe, c.forma));
        EXPECT_EQ(gApartado3().ListaEpigrafe, QString::fromUtf8(c.actividad)) << c.epigrafe;
        EXPECT_EQ(gApartado3().DescripcionFormaJuridica, QString::fromUtf8(c.descForma)) << c.forma;
        EXPECT_FALSE(gApartado3().Lleno);
    }
}

TEST_F(Modelo, Apartado3FechaInicioMueveLaFechaDeVigor)
{
    // For causes "I", "P" and "C", setting the start date also sets FECHAVIGOR to it, with a
    // negative date stored there as 0. Cause "M" leaves FECHAVIGOR alone, even for a date of 0.
    struct Caso { const char *causa; int32_t vigorAntes; int32_t inicio; int32_t vigorDespues; };
    const Caso casos[] = {
        {"I", 0, 20150101, 20150101},
        {"I", 20150101, 0, 0},
        {"P", 20150101, -1, 0},
        {"C", 20100101, 20140101, 20140101},
        {"M", 20150101, 20140101, 20150101},
        {"M", 20150101, 0, 20150101},
    };
    for (const Caso &c : casos) {
        gDatosGenerales().Causa1 = c.causa;
        gDatosGenerales().FECHAVIGOR = c.vigorAntes;
        gApartado3().setFechaInicio(c.inicio);
        EXPECT_EQ(gApartado3().FechaInicio(), c.inicio);
        EXPECT_EQ(gDatosGenerales().FECHAVIGOR, c.vigorDespues) << c.causa << " " << c.inicio;
    }
}

TEST_F(Modelo, Apartado3ValoresIniciales)
{
    gDatosGenerales().Apartado3 = "X";
    gApartado3().CargarDatos(arregloApartado3("9999999", 90));
    gDatosGenerales().FECHAVIGOR = 20150101;
    // The reset of section 3 leaves the date of effect alone.
    gApartado3().InicializarApartado3();
    EXPECT_EQ(gDatosGenerales().FECHAVIGOR, 20150101);

    Variant salida = vacio(cApartado3::Ranuras);
    gApartado3().ObtenerDatos(salida);
    // After the reset, text slots read "", one-letter answer slots read a single space, and number
    // slots read 0.
    for (int i : {0, 3, 4, 6, 7, 9, 13, 22})
        EXPECT_EQ(salida(i), Variant("")) << "slot " << i;
    for (int i : {10, 11, 12, 14, 16, 18, 20, 21})
        EXPECT_EQ(salida(i), Variant(" ")) << "slot " << i;
    for (int i : {1, 2, 5, 8, 15, 17, 19})
        EXPECT_EQ(salida(i), Variant(int32_t(0))) << "slot " << i;

    // Cancel right after the reset brings back nothing of the earlier declaration.
    gApartado3().ActVenMov = "X";
    gApartado3().ObtenerDatosTablaAuxiliar();
    EXPECT_EQ(static_cast<const DatosApartado3 &>(gApartado3()), DatosApartado3{});
}

TEST_F(Modelo, Apartado3CopiaYRestauracion)
{
    gDatosGenerales().Apartado3 = "X";
    gApartado3().CargarDatos(arregloApartado3("9999999", 90));
    gApartado3().Modificaciones = true;
    gApartado3().RellenarTablaAuxiliar();
    const DatosApartado3 tomada = gApartado3();

    gDatosGenerales().Causa1 = "I";
    // With cause "I" this call moves FECHAVIGOR, which is why the test sets FECHAVIGOR again
    // before the restore.
    gApartado3().setFechaInicio(20230101);
    gApartado3().IdiomaPref = "";
    gApartado3().Correo = "BA";
    // IdiomaPref and Correo are one character wide, so "" pads to a space and "BA" is cut to "B".
    EXPECT_EQ(gApartado3().IdiomaPref, " ");
    EXPECT_EQ(gApartado3().Correo, "B");
    gApartado3().Modificaciones = false;
    gApartado3().Lleno = false;
    gDatosGenerales().FECHAVIGOR = 20230101;
    gApartado3().ObtenerDatosTablaAuxiliar();

    EXPECT_EQ(static_cast<const DatosApartado3 &>(gApartado3()), tomada);
    EXPECT_EQ(gApartado3().FechaInicio(), 20200115);
    EXPECT_EQ(gDatosGenerales().FECHAVIGOR, 20230101) << "a restore writes the start date directly";
}

// --- Annex II ---

Variant arregloAnexoII(int32_t provincia, const char *porcentaje)
{
    // Nineteen slots. Slot 13 is the province code and slot 18 the percentage, carried as text.
    return arreglo({"RUE DE LA PAIX 1", "PARIS", "FRANCESA", "SARL", "S", "A", "S", "12345678Z", "REPRESENTANTE",
                    "ESPAÑOLA", "KALE NAGUSIA 2", int32_t(69), "DONOSTIA", provincia, "S", "N", "S", "O",
                    porcentaje});
}

TEST_F(Modelo, AnexoIIIdaYVuelta)
{
    gDatosGenerales().AnexoII = "X";
    gAnexoII().CargarDatos(arregloAnexoII(20, "15"));
    EXPECT_TRUE(gAnexoII().Lleno);
    EXPECT_EQ(gAnexoII().PORCENTAJE, 15);
    EXPECT_EQ(gAnexoII().NombreProvincia, "GIPUZKOA");

    // The save array has RanurasGuardar slots, more than the nineteen loaded. The slot past the
    // data stays empty.
    Variant salida = vacio(cAnexoII::RanurasGuardar);
    gAnexoII().ObtenerDatos(salida);
    Variant esperado = arregloAnexoII(20, "");
    // Grown to the save size so both arrays have the same upper bound before comparing.
    esperado.redimensionar(0, cAnexoII::RanurasGuardar - 1);
    esperado(18) = int16_t(15);   // sent back as a whole number
    esperarIguales(esperado, salida);
    EXPECT_TRUE(salida(19).esVacio());
}

TEST_F(Modelo, AnexoIIProvinciaYPorcentajeAlCargar)
{
    struct Caso { int32_t provinciaAntes; int32_t ranura; const char *porcentaje; int32_t provincia; int16_t valor; };
    // A province of 0 in the slot leaves the annex's earlier province in place. An empty or blank
    // percentage loads as 0.
    const Caso casos[] = {
        {0, 0, "0", 0, 0},
        {28, 0, "25", 28, 25},   // 0 in the slot keeps what the annex held
        {0, 1, "", 1, 0},        // an empty percentage loads as none
        {0, 20, " ", 20, 0},
    };
    for (const Caso &c : casos) {
        ReiniciarModelo();
        gAnexoII().CodigoProvincia = c.provinciaAntes;
        gAnexoII().CargarDatos(arregloAnexoII(c.ranura, c.porcentaje));
        EXPECT_EQ(gAnexoII().CodigoProvincia, c.provincia) << c.ranura;
        EXPECT_EQ(gAnexoII().PORCENTAJE, c.valor) << c.porcentaje;
        // The mark was cleared by the reset, so the annex is never filled, whatever the slots
        // hold.
        EXPECT_FALSE(gAnexoII().Lleno);
    }
}

TEST_F(Modelo, AnexoIICopiaYRestauracion)
{
    gDatosGenerales().AnexoII = "X";
    gAnexoII().CargarDatos(arregloAnexoII(20, "15"));
    gAnexoII().Modificaciones = true;
    gAnexoII().RellenarTablaAuxiliar();
    const DatosAnexoII tomada = gAnexoII();

    gAnexoII().PORCENTAJE = 3;
    gAnexoII().OpcionApl = "R";
    gAnexoII().Lleno = false;
    gAnexoII().Modificaciones = false;
    gAnexoII().ObtenerDatosTablaAuxiliar();
    EXPECT_EQ(static_cast<const DatosAnexoII &>(gAnexoII()), tomada);

    // This reset also empties the backup copy, so a restore right after it gives defaults.
    gAnexoII().InicializarAnexoII();
    gAnexoII().ObtenerDatosTablaAuxiliar();
    EXPECT_EQ(static_cast<const DatosAnexoII &>(gAnexoII()), DatosAnexoII{});
}

// --- The descriptions from the real lookup database ---

class ConsultasReales : public ::testing::Test {
protected:
    // No stub is installed in this fixture, so ConsultasModelo::actual() answers from the database
    // that RutaBDLec names. That path points to a copy in a temporary folder, and the old path is
    // restored in TearDown.
    void SetUp() override
    {
        ReiniciarModelo();
        const std::filesystem::path lectura = std::filesystem::path(DTAVRIN_CARPETA_TABLAS) / "DTavrinLec.mdb";
        // Without the shipped file the test stops here, before any path is changed.
        ASSERT_TRUE(std::filesystem::exists(lectura)) << "no lookup database in " << DTAVRIN_CARPETA_TABLAS;
        std::filesystem::copy_file(lectura, carpeta.ruta() / "DTavrinLec.mdb");
        comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
        rutaAnterior = gEstado().RutaBDLec;
        gEstado().RutaBDLec = QString::fromStdString(carpeta.archivo("DTavrinLec.mdb"));
    }
    void TearDown() override
    {
        gEstado().RutaBDLec = rutaAnterior;
        // Tests change the language offset, so it goes back to 0 before the model is reset.
        FijarDesplazamientoIdioma(0);
        ReiniciarModelo();
    }

    CarpetaTemporal carpeta;
    QString rutaAnterior;
};

TEST_F(ConsultasReales, DescripcionesEnCadaIdioma)
{
    struct Caso { int desplazamiento; const char *siglas; const char *provincia; const char *forma; const char *epigrafe; };
    // Offset 0 gives one set of descriptions and offset 10000 another for the same codes. The
    // municipality name reads the same in both.
    const Caso casos[] = {
        {0, "CALLE", "ÁLAVA", "SOCIEDAD ANÓNIMA - A", "EXPLOTACIÓN DE GANADO BOVINO DE LECHE"},
        {10000, "KALEA", "ARABA", "SOZIETATE ANONIMOA - A", "ESNE-BEHIEN ABELTZAINTZA USTIAPENA"},
    };
    ConsultasModelo &c = ConsultasModelo::actual();
    for (const Caso &caso : casos) {
        FijarDesplazamientoIdioma(caso.desplazamiento);
        EXPECT_EQ(c.descripcionSiglas("CL"), QString::fromUtf8(caso.siglas));
        EXPECT_EQ(c.nombreProvincia(1), QString::fromUtf8(caso.provincia));
        EXPECT_EQ(c.descFormaJuridica(1), QString::fromUtf8(caso.forma));
        EXPECT_EQ(c.descActivEcon("1011100"), QString::fromUtf8(caso.epigrafe));
        EXPECT_EQ(c.nombreMunicipio(69), "ITURBERRI");
        // Codes the database does not hold, an apostrophe among them.
        EXPECT_EQ(c.descripcionSiglas("C'"), "");
        EXPECT_EQ(c.nombreProvincia(0), "");
        EXPECT_EQ(c.nombreMunicipio(0), "");
        EXPECT_EQ(c.descActivEcon("0' OR '1'='1"), "");
        EXPECT_EQ(c.descFormaJuridica(0), "");
    }

    FijarDesplazamientoIdioma(0);
    // With the real lookup, section 2 takes the database's province and municipality names for
    // postal code 20005 and municipality 69.
    Variant a = arregloApartado2();
    a(7) = int32_t(20005);
    a(8) = int32_t(69);
    gApartado2().CargarDatos(a);
    EXPECT_EQ(gApartado2().Fis.NombreProvincia, "ARVENDIA");
    EXPECT_EQ(gApartado2().Fis.NombreMunicipio, "ITURBERRI");
}

// A NUL inside a code never reaches a lookup statement as the end of its
// text: the code is simply not found, and a declaration stored with one
// loads.
TEST_F(ConsultasReales, UnNulEnUnCodigoNoSeEncuentraYLaDeclaracionCarga)
{
    const QChar nul(u'\0');
    ConsultasModelo &c = ConsultasModelo::actual();
    EXPECT_EQ(c.descripcionSiglas(QStringLiteral("C") + nul + QStringLiteral("L")), "");
    EXPECT_EQ(c.descripcionSiglas(QStringLiteral("CL") + nul), "");
    EXPECT_EQ(c.descActivEcon(QStringLiteral("1011100") + nul), "");
    EXPECT_EQ(c.descripcionSiglas(QStringLiteral("CL")), QString::fromUtf8("CALLE"));

    // Saving and loading need the declarations database too. This fixture does not set it up, so
    // the test copies it and restores RutaBDMod itself.
    std::filesystem::copy_file(std::filesystem::path(DTAVRIN_CARPETA_TABLAS) / "DTavrinMod.mdb",
                               carpeta.ruta() / "DTavrinMod.mdb");
    const QString rutaMod = gEstado().RutaBDMod;
    gEstado().RutaBDMod = QString::fromStdString(carpeta.archivo("DTavrinMod.mdb"));
    gApartado2().Fis.SiglasDomicilio = QStringLiteral("C") + nul;
    gDeclaraciones().csde = 0;
    gDeclaraciones().Modo = "A";
    // With csde 0 and Modo "A" the save adds a new row and returns its key. The reset keeps csde,
    // but it is set again explicitly before loading.
    const int32_t clave = gDeclaraciones().GuardarDeclaracion();
    gDeclaraciones().InicializarDeclaracion();
    gDeclaraciones().csde = clave;
    EXPECT_NO_THROW(gDeclaraciones().CargarDeclaracion());
    EXPECT_EQ(gApartado2().Fis.SiglasDomicilio, QStringLiteral("C") + nul);
    EXPECT_EQ(gApartado2().Fis.DescripcionSiglas, "");
    gEstado().RutaBDMod = rutaMod;
}

// --- Through the real data server ---

class ModeloServidor : public Modelo {
protected:
    // Modelo::SetUp runs first, so the stub lookup is in place and the model is reset before the
    // declarations path changes.
    void SetUp() override
    {
        Modelo::SetUp();
        const std::filesystem::path modelo = std::filesystem::path(DTAVRIN_CARPETA_TABLAS) / "DTavrinMod.mdb";
        ASSERT_TRUE(std::filesystem::exists(modelo)) << "no declarations database in " << DTAVRIN_CARPETA_TABLAS;
        std::filesystem::copy_file(modelo, carpeta.ruta() / "DTavrinMod.mdb");
        comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
        rutaAnterior = gEstado().RutaBDMod;
        gEstado().RutaBDMod = QString::fromStdString(carpeta.archivo("DTavrinMod.mdb"));
    }
    void TearDown() override
    {
        // The path goes back before Modelo::TearDown resets the model.
        gEstado().RutaBDMod = rutaAnterior;
        Modelo::TearDown();
    }

    CarpetaTemporal carpeta;
    QString rutaAnterior;
};

// Fills general data, sections 2 and 3 and annex II. The blank marks make every load leave its
// section not filled, so each Lleno is set by hand. MarcarApartados then writes the marks from
// those flags.
void rellenarDeclaracion()
{
    cDatosGenerales &g = gDatosGenerales();
    g.CargarDatos(arregloGenerales("         ", "EL MISMO"), 0);
    g.Causa1 = "I";
    gApartado2().CargarDatos(arregloApartado2());
    gApartado2().Lleno = true;
    gApartado3().CargarDatos(arregloApartado3("9999999", 90));
    gApartado3().Lleno = true;
    gAnexoII().CargarDatos(arregloAnexoII(20, "15"));
    gAnexoII().Lleno = true;
    gDeclaraciones().MarcarApartados();
}

TEST_F(ModeloServidor, GuardarYCargarDevuelveCadaMiembro)
{
    rellenarDeclaracion();
    // Full copies, taken before saving, to compare against after the reload.
    const cDatosGenerales generales = gDatosGenerales();
    const DatosApartado2 ap2 = gApartado2();
    const DatosApartado3 ap3 = gApartado3();
    const DatosAnexoII anexoII = gAnexoII();

    gDeclaraciones().csde = 0;
    gDeclaraciones().Modo = "A";
    const int32_t clave = gDeclaraciones().GuardarDeclaracion();
    EXPECT_GT(clave, 0);
    // The first save switches Modo to "C", and the second save with the same csde returns the same
    // key.
    EXPECT_EQ(gDeclaraciones().csde, clave) << "the new key is kept at once";
    EXPECT_EQ(gDeclaraciones().Modo, "C");
    EXPECT_EQ(gDeclaraciones().GuardarDeclaracion(), clave) << "a second save rewrites the same row";

    gDeclaraciones().InicializarDeclaracion();
    EXPECT_EQ(gDeclaraciones().csde, clave);
    gDeclaraciones().CargarDeclaracion();

    const cDatosGenerales &g = gDatosGenerales();
    // Sections 2 and 3 and annex II give positions 1, 2 and 8. Position 7 is blank because the
    // participant count was loaded as 0.
    EXPECT_EQ(g.TextoMarcas(), "XX     X ");
    for (auto campo : {&cDatosGenerales::DNI, &cDatosGenerales::NOMBRE, &cDatosGenerales::NumeroArchivo,
                       &cDatosGenerales::Causa1, &cDatosGenerales::Causa2, &cDatosGenerales::DNIAnterior,
                       &cDatosGenerales::NombreAnterior, &cDatosGenerales::DNIRepresentante,
                       &cDatosGenerales::NombreRepresentante, &cDatosGenerales::FirmaEnCalidadDe,
                       &cDatosGenerales::ElMismo})
        EXPECT_EQ(g.*campo, generales.*campo);
    for (auto fecha : {&cDatosGenerales::FECHADECLARACION, &cDatosGenerales::FechaConstitucion,
                       &cDatosGenerales::FechaInscripcion})
        EXPECT_EQ(g.*fecha, generales.*fecha);
    EXPECT_EQ(g.FechaModificacion(), generales.FechaModificacion());
    EXPECT_EQ(g.MotivoCambio, generales.MotivoCambio);
    EXPECT_EQ(static_cast<const DatosApartado2 &>(gApartado2()), ap2);
    EXPECT_EQ(static_cast<const DatosApartado3 &>(gApartado3()), ap3);
    EXPECT_EQ(static_cast<const DatosAnexoII &>(gAnexoII()), anexoII);
}

// Every member of sections 4 to 7 as text, in a fixed order, so that a
// member lost or swapped on the way through the store shows by name.
std::vector<std::pair<std::string, QString>> miembrosApartados4a7()
{
    const cApartado4 &a4 = gApartado4();
    const cApartado6 &a6 = gApartado6();
    const cApartado7 &a7 = gApartado7();
    std::vector<std::pair<std::string, QString>> m = {
        {"IRPFOBJET", a4.IRPFOBJET},     {"IRPFDIRECT", a4.IRPFDIRECT},   {"IVACAJA", a4.IVACAJA},
        {"IVACUOADU", a4.IVACUOADU},     {"Llevanza", a4.Llevanza},       {"Expfac", a4.Expfac},
        {"Renreg", a4.Renreg},           {"IVAAGRIC", a4.IVAAGRIC},       {"IVASIMPLIF", a4.IVASIMPLIF},
        {"IVAEXPORT", a4.IVAEXPORT},     {"IVAEXPORTINTRA", a4.IVAEXPORTINTRA},
        {"IVAAGENCIAS", a4.IVAAGENCIAS}, {"IVABIENES", a4.IVABIENES},     {"IVASOCIO", a4.IVASOCIO},
        {"NIF4", a4.NIF},                {"NOMBRE4", a4.NOMBRE},          {"SONF", a4.SONF},
        {"DESCRIPCIONCAUSA", a6.DESCRIPCIONCAUSA}, {"CAUSA", QString::number(a6.CAUSA)},
        {"FechaInscripcion", QString::number(a6.FechaInscripcion)}, {"FECHACESE", QString::number(a6.FECHACESE())},
        {"Agric7", a7.Agric},            {"Exentos", a7.Exentos},         {"NoEmpresarios", a7.NoEmpresarios},
        {"MasLimEuros", a7.MasLimEuros}, {"TributDestino", a7.TributDestino}, {"SPDLimite", a7.SPDLimite},
        {"SPD", a7.SPD},                 {"SPDFecha", QString::number(a7.SPDFecha)},
        {"DVBienesIIEE", a7.DVBienesIIEE}, {"DVBSupLim", a7.DVBSupLim},   {"DV", a7.DV},
        {"DVSSupLim", a7.DVSSupLim},     {"DVSDR", a7.DVSDR},             {"DVSFecha", QString::number(a7.DVSFecha)},
    };
    // Section 5 answers are reached through the same table of pointers to members that the test
    // fills.
    for (int i = 0; i < DatosApartado5::NumeroRespuestas; ++i)
        m.emplace_back("respuesta5 " + std::to_string(i), gApartado5().*DatosApartado5::Respuestas[i]);
    // LimSupPais sets the loop length, and DestRevocPais is read at the same indices.
    for (std::size_t i = 0; i < a7.LimSupPais.size(); ++i) {
        m.emplace_back("LimSupPais " + std::to_string(i), a7.LimSupPais[i]);
        m.emplace_back("DestRevocPais " + std::to_string(i), a7.DestRevocPais[i]);
    }
    return m;
}

TEST_F(ModeloServidor, Apartados4a7IdaYVueltaPorElServidor)
{
    cDatosGenerales &g = gDatosGenerales();
    g.CargarDatos(arregloGenerales("         ", "EL MISMO"), 0);
    // Every answer at one of its letters, texts at their full width with
    // letters of two bytes, numbers at their largest.
    cApartado4 &a4 = gApartado4();
    a4.IRPFOBJET = "E";
    a4.IRPFDIRECT = "R";
    a4.IVACAJA = "O";
    a4.IVACUOADU = "E";
    a4.Llevanza = "R";
    a4.Expfac = "O";
    a4.Renreg = "R";
    a4.IVAAGRIC = "A";
    a4.IVASIMPLIF = "E";
    a4.IVAEXPORT = "B";
    a4.IVAEXPORTINTRA = "A";
    a4.IVAAGENCIAS = "R";
    a4.IVABIENES = "O";
    a4.IVASOCIO = "S";
    a4.NIF = "Ñ1234567Z";
    a4.NOMBRE = "ÑÁÉÍÓÚÜÇ ÑÁÉÍÓÚÜÇ ÑÁÉÍÓÚÜÇ ÑÁÉÍÓÚÜÇ ÑÑÑÑ";
    a4.SONF = "O";
    a4.Lleno = true;
    // Forty UTF-16 units: the name fills its whole width even though its accented letters take two
    // bytes each in UTF-8.
    ASSERT_EQ(a4.NOMBRE.texto().size(), 40);
    for (int i = 0; i < DatosApartado5::NumeroRespuestas; ++i)
        gApartado5().*DatosApartado5::Respuestas[i] = i % 2 ? "S" : "N";
    gApartado5().APARTADO5LLENO = true;
    cApartado6 &a6 = gApartado6();
    a6.DESCRIPCIONCAUSA = "ÑÁÉÍÓÚÜÇ ÑÁÉÍÓÚÜÇ ÑÑ";
    // Largest values: INT16_MAX for the cause, 99991231 for dates, and INT32_MAX for the last
    // date, to show nothing is narrowed on the way.
    a6.CAUSA = INT16_MAX;
    a6.FechaInscripcion = 99991231;
    a6.setFECHACESE(99991231);
    a6.Lleno = true;
    cApartado7 &a7 = gApartado7();
    for (std::size_t i = 0; i < a7.LimSupPais.size(); ++i) {
        a7.LimSupPais[i] = i % 2 ? "S" : "N";
        a7.DestRevocPais[i] = i % 3 ? "D" : "R";
    }
    a7.Agric = "S";
    a7.Exentos = "S";
    a7.NoEmpresarios = "S";
    a7.MasLimEuros = "N";
    a7.TributDestino = "R";
    a7.SPDLimite = "S";
    a7.SPD = "D";
    a7.SPDFecha = 99991231;
    a7.DVBienesIIEE = "S";
    a7.DVBSupLim = "N";
    a7.DV = "R";
    a7.DVSSupLim = "S";
    a7.DVSDR = "D";
    a7.DVSFecha = INT32_MAX;
    a7.Lleno = true;
    gDeclaraciones().MarcarApartados();
    const auto enviados = miembrosApartados4a7();

    gDeclaraciones().csde = 0;
    gDeclaraciones().Modo = "A";
    const int32_t clave = gDeclaraciones().GuardarDeclaracion();
    ASSERT_GT(clave, 0);
    gDeclaraciones().InicializarDeclaracion();
    // If the reset left the members as sent, a matching reload would prove nothing.
    ASSERT_NE(miembrosApartados4a7(), enviados) << "the reset must change the members";
    gDeclaraciones().csde = clave;
    gDeclaraciones().CargarDeclaracion();

    // Marks 3 to 6 stand for sections 4 to 7.
    EXPECT_EQ(gDatosGenerales().TextoMarcas().mid(2, 4), "XXXX");
    EXPECT_TRUE(gApartado4().Lleno);
    EXPECT_TRUE(gApartado5().APARTADO5LLENO);
    EXPECT_TRUE(gApartado6().Lleno);
    EXPECT_TRUE(gApartado7().Lleno);
    const auto recibidos = miembrosApartados4a7();
    ASSERT_EQ(recibidos.size(), enviados.size());
    for (std::size_t i = 0; i < enviados.size(); ++i)
        EXPECT_EQ(recibidos[i].second.toStdString(), enviados[i].second.toStdString()) << enviados[i].first;
}

TEST_F(ModeloServidor, CodigoPostalCortoSeConservaAlGuardarDeNuevo)
{
    rellenarDeclaracion();
    // A three-digit postal code names no province. Two load-and-save cycles show it survives each
    // save under the same key.
    gApartado2().Not.CodigoPostal = 999;
    gApartado2().Not.NombreMunicipio = "LEJOS";
    gDeclaraciones().csde = 0;
    gDeclaraciones().Modo = "A";
    const int32_t clave = gDeclaraciones().GuardarDeclaracion();
    for (int vez = 0; vez < 2; ++vez) {
        gDeclaraciones().InicializarDeclaracion();
        gDeclaraciones().csde = clave;
        gDeclaraciones().CargarDeclaracion();
        EXPECT_EQ(gApartado2().Not.CodigoPostal, 999) << "load " << vez;
        EXPECT_EQ(gApartado2().Not.NombreProvincia, "");
        EXPECT_EQ(gApartado2().Not.NombreMunicipio, "LEJOS");
        EXPECT_EQ(gDeclaraciones().GuardarDeclaracion(), clave);
    }
}

} // namespace
