// The declaration service as the program reaches it: created by name from the
// built library, one fresh object per call, on a copy of the real
// declarations database.
#include "ErrorPrueba.h"
#include "BaseDatos.h"
#include "ColumnasDeclaracion.h"
#include "Intercambio.h"
#include "Objeto.h"

#include "CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using comun::BaseDatos;
using comun::Error;
using comun::Variant;
using comun::kArreglosIntercambio;
using comun::declaracion::ColumnaDeclaracion;
using comun::declaracion::Seccion;
using comun::declaracion::TipoColumna;

namespace {

// Index of the annex II array among the eight exchange arrays. It is the one array resized past
// its table length when saving and preset to 0..19 before a load.
constexpr std::size_t kAnexoII = 7;

// Scans the column table for the column whose section is that of exchange array `arreglo` and
// whose slot number is `ranura`. It returns nullptr when no column has that slot, and callers read
// that as the key slot.
const ColumnaDeclaracion *columnaDe(std::size_t arreglo, int ranura)
{
    for (const auto &c : comun::declaracion::columnasDeclaracion())
        if (c.seccion == kArreglosIntercambio[arreglo].seccion && c.hueco == ranura)
            return &c;
    // No column maps this slot, so callers fill or expect the key here.
    return nullptr;
}

using Declaracion = std::array<Variant, 8>;

// Every slot a value of its own: texts with an apostrophe, accents and Ñ,
// numbers that differ from slot to slot and from one variante to the next.
Declaracion declaracionCompleta(int variante)
{
    // Each of the eight entries starts as a default Variant and is replaced by a 0-based array
    // below.
    Declaracion d;
    for (std::size_t a = 0; a < kArreglosIntercambio.size(); ++a) {
        // Bounds 0..ranuras-1, the same bounds a load is expected to return.
        d[a] = Variant::arreglo(0, kArreglosIntercambio[a].ranuras - 1);
        for (int r = 0; r < kArreglosIntercambio[a].ranuras; ++r) {
            const ColumnaDeclaracion *c = columnaDe(a, r);
            if (!c)
                continue;   // the key
            // A value unique to the variante, array and slot. For example, variante 2, array 3,
            // slot 5 gives 2305, so the text is "O'ÑÁ ü2305", the 32-bit value is 20002305 and the
            // 16-bit value is 2305.
            const int n = variante * 1000 + static_cast<int>(a) * 100 + r;
            switch (c->tipo) {
            case TipoColumna::Texto:
                d[a](r) = Variant("O'ÑÁ ü" + std::to_string(n));
                break;
            case TipoColumna::Entero32:
                // The 20000000 offset keeps a 32-bit slot from holding the same number as a 16-bit
                // slot with the same n.
                d[a](r) = Variant(int32_t(20000000 + n));
                break;
            case TipoColumna::Entero16:
                d[a](r) = Variant(int16_t(n));
                break;
            case TipoColumna::TextoSobreEntero16:
                // These columns take a small 16-bit number and give it back as text on load, so
                // variante 1 stores 26 and loads "26".
                d[a](r) = Variant(int16_t(variante + 25));
                break;
            }
        }
    }
    // Key 0 asks the save for a new row; the second save of the same declaration shows that each
    // such save inserts again.
    d[0](0) = Variant(int32_t(0));
    // The two patterns alternate with the variante, so neighbouring declarations in the list tests
    // carry different marks.
    d[0](12) = Variant(variante % 2 ? "X X  X XX" : " X  X   X");   // section marks, blanks included
    // The program's annex II array has a twentieth slot, which is not read.
    d[kAnexoII].redimensionar(0, 19);
    // Slot 19 lies beyond the bounds a load returns, so no check ever compares it.
    d[kAnexoII](19) = Variant("NO SE LEE");
    return d;
}

// What a load gives back for a saved slot.
Variant esperado(const Declaracion &guardada, std::size_t a, int r, int32_t clave)
{
    // The key slot always loads as the key that was asked for, whatever was saved there (0 on an
    // insert).
    if (a == 0 && r == 0)
        return Variant(clave);
    if (a == 0 && r == 17)
        return Variant(std::string());   // saved, never loaded
    // Assumes every slot other than array 0 slot 0 has a column, since the caller asks about every
    // slot of every array.
    const ColumnaDeclaracion *c = columnaDe(a, r);
    // A 16-bit number saved into such a column comes back as its text, for example 26 as "26".
    if (c->tipo == TipoColumna::TextoSobreEntero16)
        return Variant(guardada[a](r).aTexto());
    return guardada[a](r);
}

// Collects the out-arguments of CargarDeclaracion that the tests inspect after a load.
struct Cargada {
    Declaracion arreglos;
    Variant participes;
    Variant numParti;
    Variant sucesores;
};

// Gives each test its own temporary copy of the declarations database and helpers that reach the
// service by name.
class DeclaracionesSvrTest : public ::testing::Test {
protected:
    // A fresh folder per test, so the copy made in SetUp never finds an existing target and tests
    // cannot see one another's writes.
    CarpetaTemporal carpeta;
    std::string mod = carpeta.archivo("DTavrinMod.mdb");

    // Runs once before any object of the suite is created, pointing the library at the built
    // program folder.
    static void SetUpTestSuite() { comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA); }

    // Every test starts from the same copied contents, and the real tables are never written.
    void SetUp() override { std::filesystem::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", mod); }

    // One call as the program makes it: a fresh object, mdbname set, one
    // member called by name with the caller's variables.
    Variant llamar(const char *miembro, std::vector<Variant *> argumentos, const std::string *ruta = nullptr) const
    {
        // Each call builds a new object, yet the session tests show that a save session begun in
        // one call is seen by the calls that follow.
        auto o = comun::CrearObjeto("SvrDTavrin.cDeclaracionesSvr");
        // ruta lets a test aim the call at another path, such as a file that does not exist.
        o->asignar("mdbname", Variant(ruta ? *ruta : mod));
        // Arguments are pointers so the member can write results back into the caller's Variants,
        // as the load does with its out-arguments.
        return o->llamar(miembro, std::move(argumentos));
    }

    // Taken by value, so anything the member writes into its arguments stays with this copy.
    int32_t guardar(Declaracion d) const
    {
        // The eighth argument is always an empty Variant, and the annex II array is passed last.
        Variant anexo;
        // The key the save answers: a new key on insert, the same key on a rewrite, and a negative
        // key handed back as given.
        return llamar("GuardarDeclaracion", {&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &anexo, &d[7]})
            .aLargo();
    }

    // Returns the loaded arrays together with the participant, count and successor variables as
    // the member left them.
    Cargada cargar(Variant clave, Variant participes = {}, const std::string *ruta = nullptr) const
    {
        Cargada c;
        // Kept as the caller passed it, so a test can see when the load leaves this variable
        // alone.
        c.participes = std::move(participes);
        // 7 and "antes" are values a load never produces, so any overwrite shows.
        c.numParti = Variant(int16_t(7));
        c.sucesores = Variant("antes");
        // Preset with 20 slots; the checks on the upper bound show that the load puts its own
        // array here.
        c.arreglos[kAnexoII] = Variant::arreglo(0, 19);   // replaced, not kept
        // Argument order: the key, arrays 0 to 6, participants, participant count, annex II,
        // successors.
        llamar("CargarDeclaracion",
               {&clave, &c.arreglos[0], &c.arreglos[1], &c.arreglos[2], &c.arreglos[3], &c.arreglos[4],
                &c.arreglos[5], &c.arreglos[6], &c.participes, &c.numParti, &c.arreglos[7], &c.sucesores},
               ruta);
        // Holds for every key tried, including 0, negatives and keys with no row.
        EXPECT_EQ(clave.tipo(), comun::TipoVariant::Largo) << "the key is left as it was";
        return c;
    }

    // Opens its own connection on the copy for each statement, outside any service object.
    void ejecutar(const std::string &sql, const std::vector<Variant> &parametros = {}) const
    {
        BaseDatos bd = BaseDatos::abrir(mod);
        bd.ejecutar(sql, parametros);
    }

    // The table name is pasted into the SQL, so only fixed table names are passed.
    int64_t contar(const std::string &tabla) const
    {
        BaseDatos bd = BaseDatos::abrir(mod);
        return bd.consultar("SELECT COUNT(*) FROM " + tabla).campo(0).aLargo();
    }
};

// Checks the empty declaration: each array at its table bounds, the key in slots without a column,
// empty text, zero numbers, "0" for text-over-16-bit columns, and no participants.
void esperarVacia(const Cargada &c, int32_t clave)
{
    for (std::size_t a = 0; a < kArreglosIntercambio.size(); ++a) {
        ASSERT_EQ(c.arreglos[a].inferior(), 0) << a;
        ASSERT_EQ(c.arreglos[a].superior(), kArreglosIntercambio[a].ranuras - 1) << a;
        for (int r = 0; r < kArreglosIntercambio[a].ranuras; ++r) {
            const ColumnaDeclaracion *col = columnaDe(a, r);
            // The last branch covers TextoSobreEntero16, whose empty value loads as the text "0".
            Variant vacio = !col                                   ? Variant(clave)
                            : col->tipo == TipoColumna::Texto      ? Variant(std::string())
                            : col->tipo == TipoColumna::Entero32   ? Variant(int32_t(0))
                            : col->tipo == TipoColumna::Entero16   ? Variant(int16_t(0))
                                                                   : Variant("0");
            EXPECT_EQ(c.arreglos[a](r), vacio) << "array " << a << ", slot " << r;
        }
    }
    EXPECT_EQ(c.numParti, Variant(int16_t(0)));
}

// ---- Whole declarations ----------------------------------------------------------

TEST_F(DeclaracionesSvrTest, GuardarYCargarDevuelvenCadaRanura)
{
    // Variante 1 gives every slot a distinct value, so a value that lands in the wrong slot fails
    // the check.
    const Declaracion primera = declaracionCompleta(1);
    const int32_t clave = guardar(primera);
    ASSERT_GT(clave, 0);
    // Keys are handed out one after another: the second insert gets the first key plus one.
    EXPECT_EQ(guardar(primera), clave + 1) << "key 0 again stores a second row";

    // Loads the row again and compares every slot with what esperado derives from the declaration
    // that was saved.
    const auto comprobar = [&](const Declaracion &guardada, const char *que) {
        const Cargada c = cargar(Variant(clave));
        for (std::size_t a = 0; a < kArreglosIntercambio.size(); ++a) {
            ASSERT_EQ(c.arreglos[a].superior(), kArreglosIntercambio[a].ranuras - 1) << que << ", array " << a;
            for (int r = 0; r < kArreglosIntercambio[a].ranuras; ++r)
                EXPECT_EQ(c.arreglos[a](r), esperado(guardada, a, r, clave))
                    << que << ": array " << a << ", slot " << r;
        }
        EXPECT_EQ(c.numParti, Variant(int16_t(0)));
        // cargar passes an Empty participants Variant by default, and a declaration without
        // participants returns it unchanged.
        EXPECT_TRUE(c.participes.esVacio()) << "no participants: the caller's variable is left alone";
        // A stored row without successors gives Null, unlike key 0, which gives Empty.
        EXPECT_TRUE(c.sucesores.esNulo());
    };
    comprobar(primera, "inserted");

    // The same row rewritten with other values; slot 0 names it.
    Declaracion segunda = declaracionCompleta(2);
    // The rewrite goes through the text "<key>", so the save must turn digit text into the key
    // rather than insert.
    segunda[0](0) = Variant(std::to_string(clave));   // a text of digits is read as the key
    EXPECT_EQ(guardar(segunda), clave);
    segunda[0](0) = Variant(clave);
    comprobar(segunda, "rewritten");
    // Two inserts and one rewrite leave two rows.
    EXPECT_EQ(contar("TDeclaraciones"), 2);
}

TEST_F(DeclaracionesSvrTest, GuardarConvierteCadaRanuraAlTipoDeSuColumna)
{
    Declaracion d = declaracionCompleta(1);
    // Each assignment puts a value of the wrong kind into a slot; the checks below show what the
    // save converts it to.
    d[0](1) = Variant(int32_t(1234));      // number in a text slot
    d[0](2) = Variant();                   // Empty in a text slot
    d[0](4) = Variant("20240131");         // text of digits in a date slot
    d[0](5) = Variant(20240131.5);         // a half goes to the even neighbour
    d[0](6) = Variant();                   // Empty in a number slot
    // A 32-bit number in a 16-bit column loads as the 16-bit 59.
    d[kAnexoII](11) = Variant(int32_t(59));
    d[kAnexoII](18) = Variant("0");
    // Every conversion here succeeds; the rejected kinds are covered by
    // GuardarRechazaArreglosMalosSinEscribirNada.
    const int32_t clave = guardar(d);
    const Cargada c = cargar(Variant(clave));
    EXPECT_EQ(c.arreglos[0](1), Variant("1234"));
    EXPECT_EQ(c.arreglos[0](2), Variant(""));
    EXPECT_EQ(c.arreglos[0](4), Variant(int32_t(20240131)));
    // 20240131.5 lies between 20240131 and 20240132, and the even neighbour 20240132 is kept.
    EXPECT_EQ(c.arreglos[0](5), Variant(int32_t(20240132)));
    EXPECT_EQ(c.arreglos[0](6), Variant(int32_t(0)));
    EXPECT_EQ(c.arreglos[kAnexoII](11), Variant(int16_t(59)));
    EXPECT_EQ(c.arreglos[kAnexoII](18), Variant("0"));
}

TEST_F(DeclaracionesSvrTest, ClaveCeroYClaveSinFilaDanLaDeclaracionVacia)
{
    // Key 0 touches no file: it loads even without a database.
    const std::string sinArchivo = carpeta.archivo("no-existe.mdb");
    // The participants variable comes back as "previos", so the load does not touch it when there
    // is nothing to load.
    const Cargada cero = cargar(Variant(int32_t(0)), Variant("previos"), &sinArchivo);
    esperarVacia(cero, 0);
    EXPECT_EQ(cero.participes, Variant("previos"));
    EXPECT_TRUE(cero.sucesores.esVacio()) << "Empty, not Null, for key 0";
    // A negative key also loads without a file and stays in slot 0 as given.
    EXPECT_EQ(cargar(Variant(int32_t(-3)), {}, &sinArchivo).arreglos[0](0), Variant(int32_t(-3)));

    // A stored row gives the database something to search while key 999 still names no row.
    guardar(declaracionCompleta(1));
    // A key with no row loads the same empty declaration, but its successors are Null rather than
    // Empty.
    const Cargada falta = cargar(Variant(int32_t(999)), Variant("previos"));
    esperarVacia(falta, 999);
    EXPECT_EQ(falta.participes, Variant("previos"));
    EXPECT_TRUE(falta.sucesores.esNulo());

    // A positive key on a file that does not exist is an error.
    EXPECT_NE(numeroError([&] { cargar(Variant(int32_t(1)), {}, &sinArchivo); }), 0);
}

// Writes the columns directly, bypassing the save, to check how the load reads values the save
// itself would not store.
TEST_F(DeclaracionesSvrTest, CodigoPostalCortoYPorcentajeVacioCarganComoValores)
{
    const int32_t clave = guardar(declaracionCompleta(1));
    struct Caso {
        const char *porcentaje;   // SQL value stored in PorcentajeAII
        int32_t codigoPostal;
    };
    // For the percentage, a NULL, an empty text and blanks each load as "0", and the short postal
    // codes load as the plain number.
    const Caso casos[] = {{"NULL", 480}, {"''", 1}, {"'   '", 0}};
    for (const auto &caso : casos) {
        // The percentage is spliced in as an SQL literal so that NULL and quoted texts can be
        // written; the postal code and key are bound as parameters.
        ejecutar(std::string("UPDATE TDeclaraciones SET CodigoPostalFis2 = ?, PorcentajeAII = ") + caso.porcentaje +
                     " WHERE CSDE = ?",
                 {Variant(caso.codigoPostal), Variant(clave)});
        const Cargada c = cargar(Variant(clave));
        // CodigoPostalFis2 is the column behind array 1 slot 7.
        EXPECT_EQ(c.arreglos[1](7), Variant(caso.codigoPostal)) << caso.porcentaje;
        EXPECT_EQ(c.arreglos[kAnexoII](18), Variant("0")) << caso.porcentaje;
    }
}

TEST_F(DeclaracionesSvrTest, GuardarRechazaArreglosMalosSinEscribirNada)
{
    struct Caso {
        const char *que;
        std::function<void(Declaracion &)> estropear;
        int error;
    };
    // Each case spoils a valid declaration in one way and names the error number the save must
    // raise.
    const Caso casos[] = {
        {"no array for section 4", [](Declaracion &d) { d[3] = Variant(); }, comun::ErrTipos},
        {"section 7 one slot short", [](Declaracion &d) { d[6].redimensionar(0, 66); }, comun::ErrSubindice},
        {"annex II one slot short", [](Declaracion &d) { d[kAnexoII].redimensionar(0, 17); }, comun::ErrSubindice},
        {"Null in a text slot", [](Declaracion &d) { d[4](27) = Variant::nulo(); }, comun::ErrUsoNulo},
        {"Null as the key", [](Declaracion &d) { d[0](0) = Variant::nulo(); }, comun::ErrUsoNulo},
        {"text in a number slot", [](Declaracion &d) { d[1](2) = Variant("doce"); }, comun::ErrTipos},
        {"empty annex II percentage", [](Declaracion &d) { d[kAnexoII](18) = Variant(""); }, comun::ErrTipos},
        {"number beyond 32 bits", [](Declaracion &d) { d[5](0) = Variant(3.0e10); }, comun::ErrDesbordamiento},
        {"number beyond 16 bits", [](Declaracion &d) { d[kAnexoII](13) = Variant(int32_t(40000)); },
         comun::ErrDesbordamiento},
    };
    const int32_t clave = guardar(declaracionCompleta(1));
    for (const auto &caso : casos) {
        // Each fault is tried on the insert path (key 0) and the rewrite path (an existing key),
        // so neither may write before checking.
        for (const int32_t k : {int32_t(0), clave}) {
            Declaracion d = declaracionCompleta(2);
            d[0](0) = Variant(k);
            caso.estropear(d);
            EXPECT_EQ(numeroError([&] { guardar(d); }), caso.error) << caso.que << ", key " << k;
        }
    }
    // Only the row stored before the loop exists, so no failing case inserted anything.
    EXPECT_EQ(contar("TDeclaraciones"), 1);
    const Cargada c = cargar(Variant(clave));
    // Slot 1 still holds variante 1's text, so no failing rewrite reached the row.
    EXPECT_EQ(c.arreglos[0](1), declaracionCompleta(1)[0](1)) << "the stored row is unchanged";

    // A key that names no row: a negative one writes nothing, a positive one
    // is refused, so that the user's changes are not silently lost.
    Declaracion d = declaracionCompleta(2);
    d[0](0) = Variant(int32_t(-5));
    // A negative key comes back unchanged and adds no row, as the final count shows.
    EXPECT_EQ(guardar(d), -5);
    d[0](0) = Variant(clave + 100);
    // A positive key with no row is an error rather than an insert.
    EXPECT_EQ(numeroError([&] { guardar(d); }), comun::ErrSinRegistroActual);
    EXPECT_EQ(contar("TDeclaraciones"), 1);
}

// ---- The declaration list ---------------------------------------------------------

struct FilaLista {
    const char *dni, *nombre, *archivo;
    int32_t fecha;
    const char *causa1, *causa2;
};

// Fixture with four stored declarations, named A to D in the order they were saved.
class ListaDeclaraciones : public DeclaracionesSvrTest {
protected:
    // A, B, C and D, stored in this order.
    const std::array<FilaLista, 4> filas = {{{"11111111A", "PEREZ", "0045", 20240110, "P", "A"},
                                             {"22222222B", "ARANA O'NEIL ÑANDÚ", "A-12", 20230505, "I", "B"},
                                             {"12345678Z", "NAVARRO", "0046", 20240301, "M", "C"},
                                             {"33333333C", "50%_*?X", "7", 20220101, "C", " "}}};
    // Filled in SetUp; index i holds the key of letter 'A' + i.
    std::array<int32_t, 4> claves{};

    void SetUp() override
    {
        DeclaracionesSvrTest::SetUp();
        for (std::size_t i = 0; i < filas.size(); ++i) {
            // Variante i also decides the section marks, so B (variante 1) carries the marks of
            // declaracionCompleta(1).
            Declaracion d = declaracionCompleta(static_cast<int>(i));
            d[0](1) = Variant(filas[i].dni);
            d[0](2) = Variant(filas[i].nombre);
            d[0](3) = Variant(filas[i].archivo);
            d[0](4) = Variant(filas[i].fecha);
            d[0](7) = Variant(filas[i].causa1);
            d[0](8) = Variant(filas[i].causa2);
            claves[i] = guardar(d);
        }
    }

    // Six-slot criteria array: slots 1 to 4 hold tax id, name, reference and earliest date, and
    // slots 0 and 5 stay Empty.
    static Variant criterios(Variant dni, Variant nombre, Variant archivo, Variant fecha)
    {
        Variant a = Variant::arreglo(0, 5);
        a(1) = std::move(dni);
        a(2) = std::move(nombre);
        a(3) = std::move(archivo);
        a(4) = std::move(fecha);
        return a;
    }

    // The stored rows found, as letters A to D in the order given.
    std::string buscar(Variant crit, Variant orden, Variant direccion, Variant *resultado = nullptr) const
    {
        // Preset to a text so the check on its bounds shows the member replaces it with the
        // two-dimensional result.
        Variant buffer("antes");
        const int32_t n = llamar("DameDeclaraciones", {&crit, &buffer, &orden, &direccion}).aLargo();
        // Eight columns, 0..7; rows 0..n-1, but at least one row, so with n = 0 the upper row
        // bound is 0.
        EXPECT_EQ(buffer.superior(1), 7);
        EXPECT_EQ(buffer.superior(2), std::max(n, 1) - 1);
        std::string r;
        // Each found row is turned into a letter by matching its column 0 key against claves,
        // keeping the order the member returned.
        for (int f = 0; f < n; ++f)
            for (std::size_t i = 0; i < claves.size(); ++i)
                if (buffer(0, f) == Variant(claves[i]))
                    r += static_cast<char>('A' + i);
        if (resultado)
            *resultado = buffer;
        return r;
    }
};

TEST_F(ListaDeclaraciones, BuscaPorCadaCriterio)
{
    struct Caso {
        const char *que;
        Variant crit;
        const char *hallados;
    };
    // A 16-bit 0 as the reference means no reference criterion, like the empty texts given for the
    // others.
    const Variant sin16 = Variant(int16_t(0));
    // "1" matches A (11111111A) and C (12345678Z). The date keeps A (20240110) and C (20240301),
    // those on or after 20240101. All four criteria together leave only A: tax id "1", name "P…",
    // reference "00…".
    const Caso casos[] = {
        {"nothing given", criterios("", "", sin16, 0), "ABCD"},
        {"Empty and Null criteria count as none", criterios(Variant(), Variant::nulo(), Variant(), Variant()),
         "ABCD"},
        {"tax-id prefix", criterios("1", "", sin16, 0), "AC"},
        {"name prefix with apostrophe and accents", criterios("", "ARANA O'NEIL ÑA", sin16, 0), "B"},
        {"name prefix in another case", criterios("", "nav", sin16, 0), "C"},
        {"reference beginning with a letter", criterios("", "", "A-1", 0), "B"},
        {"reference beginning with 0", criterios("", "", "004", 0), "AC"},
        {"reference as a number", criterios("", "", int32_t(7), 0), "D"},
        {"earliest date", criterios("", "", sin16, int32_t(20240101)), "AC"},
        {"all four together", criterios("1", "P", "00", int32_t(20240101)), "A"},
        {"no match", criterios("9", "", sin16, 0), ""},
        // The wildcards of either engine are taken as written.
        {"% and _ literal", criterios("", "50%_", sin16, 0), "D"},
        {"* and ? literal", criterios("", "50%_*?", sin16, 0), "D"},
        {"_ is no single-character wildcard", criterios("", "5_", sin16, 0), ""},
        {"% is no wildcard", criterios("", "%", sin16, 0), ""},
        {"* is no wildcard", criterios("", "*", sin16, 0), ""},
    };
    // Order 0 with "ASC" returns rows in key order, which is the order A to D were stored.
    for (const auto &caso : casos)
        EXPECT_EQ(buscar(caso.crit, Variant(int16_t(0)), Variant("ASC")), caso.hallados) << caso.que;

    // Nothing found: count 0 and one row of Empty cells.
    Variant buffer;
    // A text "0" for the order and an empty direction are accepted.
    EXPECT_EQ(buscar(criterios("X", "", sin16, 0), Variant("0"), Variant(""), &buffer), "");
    // With no match the buffer still has one row, and each of its eight cells is Empty.
    for (int c = 0; c <= 7; ++c)
        EXPECT_TRUE(buffer(c, 0).esVacio()) << c;

    // The eight columns of a row, as stored.
    ASSERT_EQ(buscar(criterios("2", "", sin16, 0), Variant(int16_t(0)), Variant("ASC"), &buffer), "B");
    // Row layout: key, tax id, name, reference, date, first cause, section marks (array 0 slot
    // 12), second cause.
    const Variant fila[] = {Variant(claves[1]), Variant("22222222B"), Variant("ARANA O'NEIL ÑANDÚ"), Variant("A-12"),
                            Variant(int32_t(20230505)), Variant("I"), declaracionCompleta(1)[0](12), Variant("B")};
    for (int c = 0; c <= 7; ++c)
        EXPECT_EQ(buffer(c, 0), fila[c]) << "column " << c;
}

TEST_F(ListaDeclaraciones, OrdenaPorCadaColumnaEnAmbosSentidos)
{
    struct Caso {
        Variant orden;
        const char *ascendente;
    };
    // Ascending orders as derived from the rows. By tax id: 11111111A, 12345678Z, 22222222B,
    // 33333333C, giving ACBD. By name, "50%_*?X" comes first, giving DBCA. By reference as text:
    // 0045, 0046, 7, A-12, giving ACDB. By date: 2022, 2023, then the two of 2024, giving DBAC.
    const Caso casos[] = {
        {Variant(int16_t(1)), "ACBD"},   // DNI
        {Variant("2"), "DBCA"},          // NOMBRE, sent as text as the list window does
        {Variant(int16_t(3)), "ACDB"},   // NUMARCHIVO
        {Variant(int16_t(4)), "DBAC"},   // FECHADECLAR
        {Variant(int16_t(0)), "ABCD"},   // CSDE
        {Variant(int16_t(9)), "ABCD"},   // any other: CSDE
    };
    const Variant todos = criterios("", "", int16_t(0), 0);
    for (const auto &caso : casos) {
        std::string descendente = caso.ascendente;
        std::reverse(descendente.begin(), descendente.end());
        EXPECT_EQ(buscar(todos, caso.orden, Variant("ASC")), caso.ascendente) << caso.orden.describir();
        // An empty direction gives the ascending order, and "desc" in lower case gives the exact
        // reverse.
        EXPECT_EQ(buscar(todos, caso.orden, Variant("")), caso.ascendente) << caso.orden.describir();
        EXPECT_EQ(buscar(todos, caso.orden, Variant("desc")), descendente) << caso.orden.describir();
    }

    // Any other direction is refused before anything runs.
    for (const char *direccion : {"ASC; DROP TABLE TDeclaraciones", "UP", "ASC, DNI"}) {
        // Only the accepted directions pass; anything else, including text that extends the SQL,
        // fails with ErrArgumentoNoValido.
        EXPECT_EQ(numeroError([&] { buscar(todos, Variant(int16_t(1)), Variant(direccion)); }),
                  comun::ErrArgumentoNoValido)
            << direccion;
    }
    // The text "2" was accepted as an order above, but "DNI" cannot become a number and fails with
    // ErrTipos.
    EXPECT_EQ(numeroError([&] { buscar(todos, Variant("DNI"), Variant("ASC")); }), comun::ErrTipos)
        << "the sort key is a number";
    // Still four rows, so none of the refused calls ran its text.
    EXPECT_EQ(contar("TDeclaraciones"), 4);
}

// ---- Participants --------------------------------------------------------------

// A participant in row fila of a write buffer (0..20, 0..n).
void ponerParticipe(Variant &buffer, int fila, int32_t cspa, int32_t csde, const char *dni, const char *nombre,
                    Variant porcentaje)
{
    // Column 0 is the participant key, 1 the declaration key, 2 the tax id, 3 the name and 15 the
    // percentage; column 20 of the buffer stays Empty.
    const Variant valores[] = {Variant(cspa), Variant(csde), Variant(dni), Variant(nombre), Variant("CL"),
                               Variant("KALE NAGUSIA"), Variant(int32_t(3)), Variant("B"), Variant("1"),
                               Variant("2"), Variant("IZQ"), Variant(int32_t(945000000)), Variant(int32_t(1001)),
                               Variant(int32_t(59)), Variant("GASTEIZ"), std::move(porcentaje), Variant("S"),
                               Variant("N"), Variant("S"), Variant("N")};
    // Write buffers are filled from row 1: three participants in rows 1..3 of a 0..3 buffer store
    // three rows, so row 0 is not stored.
    for (int c = 0; c < 20; ++c)
        buffer(c, fila) = valores[c];
}

// Read buffers start at row 0, unlike write buffers; returns the name column of the first n rows.
std::vector<std::string> nombresDe(const Variant &buffer, int n)
{
    std::vector<std::string> r;
    for (int f = 0; f < n; ++f)
        r.push_back(buffer(3, f).aTexto());
    return r;
}

TEST_F(DeclaracionesSvrTest, ParticipesDeLaListaAuxiliar)
{
    // The fifth argument is the declaration key whose scratch rows are listed, and result buffers
    // have twenty columns, 0..19.
    const auto aux = [&](Variant crit, Variant orden, Variant direccion, int32_t csde, Variant *resultado = nullptr) {
        Variant buffer, clave(csde);
        const int32_t n = llamar("DameParticipesAux", {&crit, &buffer, &orden, &direccion, &clave}).aLargo();
        EXPECT_EQ(buffer.superior(1), 19);
        EXPECT_EQ(buffer.superior(2), std::max(n, 1) - 1);
        if (resultado)
            *resultado = buffer;
        return nombresDe(buffer, n);
    };
    // Only the tax id and name criteria apply to participants.
    const auto criterios = [](Variant dni, Variant nombre) {
        Variant a = Variant::arreglo(0, 5);
        a(1) = std::move(dni);
        a(2) = std::move(nombre);
        return a;
    };

    // Some other declaration's scratch rows, left from an earlier edit.
    Variant viejo = Variant::arreglo(0, 20, 0, 1);
    // A scratch row for declaration 77, used to show that the next insert replaces the whole
    // table.
    ponerParticipe(viejo, 1, 0, 77, "99999999R", "VIEJO", Variant(100.0));
    llamar("InsertarParticipes", {&viejo});

    Variant buffer = Variant::arreglo(0, 20, 0, 3);
    // The percentage comes in three forms: text with a decimal comma, a float and a 16-bit number.
    ponerParticipe(buffer, 1, 0, 0, "22222222B", "ZUBIA O'NEIL", Variant("12,5"));
    ponerParticipe(buffer, 2, 0, 0, "11111111A", "ARANA", Variant(float(33.33f)));
    ponerParticipe(buffer, 3, 0, 0, "12345678Z", "ÑANDÚ", Variant(int16_t(54)));
    // The insert answers 0, and the table then holds only the three new rows.
    EXPECT_EQ(llamar("InsertarParticipes", {&buffer}), Variant(int32_t(0)));
    EXPECT_EQ(contar("TparticipesAux"), 3) << "the whole scratch table is refilled";

    using V = std::vector<std::string>;
    struct Caso {
        const char *que;
        Variant crit;
        int16_t orden;
        const char *direccion;
        V nombres;
    };
    // Tax ids order ARANA (11111111A), ÑANDÚ (12345678Z), ZUBIA (22222222B). By name, Ñ sorts
    // after N and before Z, which gives the same order. A lower-case prefix with an apostrophe
    // still finds ZUBIA O'NEIL, and "_" matches nothing.
    const Caso casos[] = {
        {"all by DNI", criterios("", ""), 1, "ASC", {"ARANA", "ÑANDÚ", "ZUBIA O'NEIL"}},
        {"all by DNI descending", criterios("", ""), 1, "DESC", {"ZUBIA O'NEIL", "ÑANDÚ", "ARANA"}},
        {"all by name, Ñ after N", criterios("", ""), 2, "ASC", {"ARANA", "ÑANDÚ", "ZUBIA O'NEIL"}},
        {"tax-id prefix", criterios("1", ""), 2, "DESC", {"ÑANDÚ", "ARANA"}},
        {"name prefix with apostrophe", criterios("", "zubia o'"), 0, "", {"ZUBIA O'NEIL"}},
        {"no match", criterios("_", ""), 0, "ASC", {}},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(aux(caso.crit, Variant(caso.orden), Variant(caso.direccion), 0), caso.nombres) << caso.que;
    // Asking for declaration 77 finds nothing, so its rows did not survive the refill.
    EXPECT_EQ(aux(criterios("", ""), Variant(int16_t(0)), Variant("ASC"), 77), V{}) << "the old rows are gone";

    // The cells as stored: the percentage a number whatever its form.
    Variant fila;
    ASSERT_EQ(aux(criterios("2", ""), Variant(int16_t(0)), Variant("ASC"), 0, &fila), V{"ZUBIA O'NEIL"});
    // "12,5" is stored as the number 12.5.
    EXPECT_DOUBLE_EQ(fila(15, 0).aDoble(), 12.5);
    EXPECT_EQ(fila(12, 0).aLargo(), 1001);
    EXPECT_EQ(fila(14, 0), Variant("GASTEIZ"));
    ASSERT_EQ(aux(criterios("11", ""), Variant(int16_t(0)), Variant("ASC"), 0, &fila), V{"ARANA"});
    EXPECT_DOUBLE_EQ(fila(15, 0).aDoble(), 33.33);

    // An empty buffer empties the scratch table.
    Variant vacio = Variant::arreglo(0, 19, 0, 0);
    llamar("InsertarParticipes", {&vacio});
    // The empty result still has one row, whose twenty cells are all Empty.
    EXPECT_EQ(aux(criterios("", ""), Variant(int16_t(0)), Variant("ASC"), 0, &fila), V{});
    for (int c = 0; c <= 19; ++c)
        EXPECT_TRUE(fila(c, 0).esVacio()) << c;

    // A failing row leaves the scratch table as it was.
    llamar("InsertarParticipes", {&buffer});
    Variant malo = buffer;
    // Row 2's percentage cannot become a number.
    malo(15, 2) = Variant("mucho");
    EXPECT_EQ(numeroError([&] { llamar("InsertarParticipes", {&malo}); }), comun::ErrTipos);
    // Still the three earlier rows, so a failing insert keeps nothing of the new buffer.
    EXPECT_EQ(contar("TparticipesAux"), 3);
}

TEST_F(DeclaracionesSvrTest, ParticipesGuardadosUnoAUno)
{
    const int32_t clave = guardar(declaracionCompleta(1));
    const int32_t otra = guardar(declaracionCompleta(2));
    // Each insertion answers the key the store gave the participant.
    std::vector<Variant> dadas;
    // Two participants for clave and one for otra; each answer is kept to compare with the keys
    // the load reports.
    for (const auto &[csde, dni, nombre] : {std::tuple{clave, "11111111A", "ARANA"},
                                           std::tuple{clave, "22222222B", "O'NEIL ÑANDÚ"},
                                           std::tuple{otra, "33333333C", "ZUBIA"}}) {
        Variant uno = Variant::arreglo(0, 20, 0, 1);
        ponerParticipe(uno, 1, 0, csde, dni, nombre, Variant(50.0));
        dadas.push_back(llamar("AñadirParticipe", {&uno}));
    }

    Cargada c = cargar(Variant(clave));
    // Only clave's two participants load, in a 20-column buffer with rows 0..1, in key order.
    ASSERT_EQ(c.numParti, Variant(int16_t(2)));
    ASSERT_EQ(c.participes.superior(1), 19);
    ASSERT_EQ(c.participes.superior(2), 1);
    EXPECT_EQ(nombresDe(c.participes, 2), (std::vector<std::string>{"ARANA", "O'NEIL ÑANDÚ"}));
    const int32_t primero = c.participes(0, 0).aLargo();
    const int32_t segundo = c.participes(0, 1).aLargo();
    EXPECT_LT(primero, segundo);
    EXPECT_EQ(dadas[0], Variant(primero));
    EXPECT_EQ(dadas[1], Variant(segundo));

    // Rewritten through its key, as the participant page sends it back.
    Variant cambio = Variant::arreglo(0, 20, 0, 1);
    // The rewrite names the row by its participant key (column 0) and its declaration key (column
    // 1).
    ponerParticipe(cambio, 1, primero, clave, "11111111A", "ARANA BERRIA", Variant("25,5"));
    llamar("ModificarParticipe", {&cambio});
    c = cargar(Variant(clave));
    EXPECT_EQ(c.participes(3, 0), Variant("ARANA BERRIA"));
    // The comma text "25,5" is stored as 25.5.
    EXPECT_DOUBLE_EQ(c.participes(15, 0).aDoble(), 25.5);

    // Every stored participant through DameParticipes.
    Variant crit = Variant::arreglo(0, 5), lista, orden(int16_t(2)), direccion("DESC");
    // Empty criteria list the participants of every declaration, here ordered by name descending.
    EXPECT_EQ(llamar("DameParticipes", {&crit, &lista, &orden, &direccion}), Variant(int32_t(3)));
    EXPECT_EQ(nombresDe(lista, 3), (std::vector<std::string>{"ZUBIA", "O'NEIL ÑANDÚ", "ARANA BERRIA"}));

    // Deleted by key, by both names of the member.
    Variant k(primero);
    // EliminarParticipes deletes a single participant by key, just as EliminarParicipe does below.
    llamar("EliminarParticipes", {&k});
    c = cargar(Variant(clave));
    ASSERT_EQ(c.numParti, Variant(int16_t(1)));
    EXPECT_EQ(c.participes(0, 0), Variant(segundo));
    k = Variant(segundo);
    llamar("EliminarParicipe", {&k});
    c = cargar(Variant(clave), Variant("antes"));
    EXPECT_EQ(c.numParti, Variant(int16_t(0)));
    // With no participants left, the count is 0 and the caller's participants variable stays
    // "antes".
    EXPECT_EQ(c.participes, Variant("antes"));
    EXPECT_EQ(cargar(Variant(otra)).numParti, Variant(int16_t(1))) << "the other declaration keeps its own";
}

// ---- Successors ----------------------------------------------------------------

TEST_F(DeclaracionesSvrTest, SucesoresAnadidosLeidosModificadosYBorrados)
{
    const int32_t clave = guardar(declaracionCompleta(1));
    const auto anadir = [&](const char *dni, const char *nombre, float porcentaje, double cuota) {
        // A successor buffer has columns 0..5 and one row at index 0: key (0 for new), declaration
        // key, tax id, name, percentage and amount.
        Variant uno = Variant::arreglo(0, 5, 0, 0);
        uno(0, 0) = Variant(int32_t(0));
        uno(1, 0) = Variant(clave);
        uno(2, 0) = Variant(dni);
        uno(3, 0) = Variant(nombre);
        uno(4, 0) = Variant(porcentaje);
        uno(5, 0) = Variant(cuota);
        const Variant r = llamar("AñadirSucesor", {&uno});
        EXPECT_EQ(r.tipo(), comun::TipoVariant::Largo);
        return r.aLargo();
    };
    // 3333.0002f and 150050.0 come back as the whole numbers 3333 and 150050 in the text
    // comparison, so the fraction is not kept.
    const int32_t k1 = anadir("11111111A", "O'NEIL ÑANDÚ", 3333.0002f, 150050.0);
    const int32_t k2 = anadir("22222222B", "ARANA", 6667.0f, 2.0);
    EXPECT_GT(k2, k1);

    const auto leidos = [&](int32_t csde) {
        Variant k(csde);
        return llamar("cargarSucesores", {&k});
    };
    Variant s = leidos(clave);
    // Read-back has seven columns; the last one is "grabado" on each row.
    ASSERT_EQ(s.superior(1), 6);
    ASSERT_EQ(s.superior(2), 1);
    const Variant fila0[] = {Variant(k1), Variant(clave), Variant("11111111A"), Variant("O'NEIL ÑANDÚ"),
                             Variant(int32_t(3333)), Variant(int32_t(150050)), Variant("grabado")};
    for (int c = 0; c <= 6; ++c)
        EXPECT_EQ(s(c, 0).aTexto(), fila0[c].aTexto()) << "column " << c;
    EXPECT_EQ(s(0, 1), Variant(k2));
    EXPECT_EQ(s(6, 1), Variant("grabado"));
    // The load hands over the same rows.
    EXPECT_EQ(cargar(Variant(clave)).sucesores, s);

    Variant cambio = Variant::arreglo(0, 5, 0, 0);
    const Variant nuevos[] = {Variant(k2), Variant(clave), Variant("22222222B"), Variant("ARANA BERRIA"),
                              Variant(int32_t(5000)), Variant(10.0)};
    for (int c = 0; c <= 5; ++c)
        cambio(c, 0) = nuevos[c];
    // The row to change is found by its key k2 in column 0.
    llamar("ModificarSucesor", {&cambio});
    s = leidos(clave);
    EXPECT_EQ(s(3, 1), Variant("ARANA BERRIA"));
    EXPECT_EQ(s(4, 1).aLargo(), 5000);

    Variant k(k1);
    llamar("EliminarSucesor", {&k});
    s = leidos(clave);
    ASSERT_EQ(s.superior(2), 0);
    EXPECT_EQ(s(0, 0), Variant(k2));
    k = Variant(k2);
    llamar("EliminarSucesor", {&k});
    // After the last successor is deleted the declaration gives Null, while key 0 gives Empty.
    EXPECT_TRUE(leidos(clave).esNulo());
    EXPECT_TRUE(leidos(0).esVacio());
}

// ---- Deleting a declaration ------------------------------------------------------

TEST_F(DeclaracionesSvrTest, EliminarDeclaracionSeLlevaParticipesYSucesores)
{
    const int32_t borrada = guardar(declaracionCompleta(1));
    const int32_t queda = guardar(declaracionCompleta(2));
    // Both declarations get one participant and one successor, so the deletion can be checked for
    // touching only its own rows.
    for (const int32_t csde : {borrada, queda}) {
        Variant p = Variant::arreglo(0, 20, 0, 1);
        ponerParticipe(p, 1, 0, csde, "11111111A", "ARANA", Variant(100.0));
        llamar("AñadirParticipe", {&p});
        // The successor key column is left Empty, and the insert still succeeds.
        Variant s = Variant::arreglo(0, 5, 0, 0);
        s(1, 0) = Variant(csde);
        s(2, 0) = Variant("22222222B");
        s(3, 0) = Variant("ZUBIA");
        s(4, 0) = Variant(int32_t(10000));
        s(5, 0) = Variant(0.0);
        llamar("AñadirSucesor", {&s});
    }
    Variant k(borrada);
    llamar("EliminarDeclaracion", {&k});

    Variant crit = Variant::arreglo(0, 5), lista, orden(int16_t(0)), direccion("ASC");
    // The list now holds only the declaration that remains.
    EXPECT_EQ(llamar("DameDeclaraciones", {&crit, &lista, &orden, &direccion}), Variant(int32_t(1)));
    EXPECT_EQ(lista(0, 0), Variant(queda));
    const Cargada ida = cargar(Variant(borrada));
    // A deleted key loads as an empty declaration with no participants and Null successors.
    EXPECT_EQ(ida.numParti, Variant(int16_t(0)));
    EXPECT_TRUE(ida.sucesores.esNulo());
    const Cargada sigue = cargar(Variant(queda));
    EXPECT_EQ(sigue.numParti, Variant(int16_t(1)));
    EXPECT_EQ(sigue.sucesores.superior(2), 0);
    // The one participant and one successor left belong to the remaining declaration.
    EXPECT_EQ(contar("TParticipes"), 1);
    EXPECT_EQ(contar("TSucesores"), 1);
}

// ---- Save session ------------------------------------------------------------------

namespace {

// One-row successor buffer with a fixed percentage of 1000 and an amount of 0.
Variant sucesorNuevo(int32_t cssu, int32_t csde, const char *dni, const char *nombre)
{
    Variant s = Variant::arreglo(0, 5, 0, 0);
    s(0, 0) = Variant(cssu);
    s(1, 0) = Variant(csde);
    s(2, 0) = Variant(dni);
    s(3, 0) = Variant(nombre);
    s(4, 0) = Variant(int32_t(1000));
    s(5, 0) = Variant(0.0);
    return s;
}

} // namespace

TEST_F(DeclaracionesSvrTest, GuardadoEnSesionSeConfirmaEntero)
{
    // The calls that follow, each on a new object, all run inside this one session.
    llamar("IniciarGuardado", {});
    const int32_t clave = guardar(declaracionCompleta(1));
    Variant p = Variant::arreglo(0, 20, 0, 1);
    ponerParticipe(p, 1, 0, clave, "11111111A", "ARANA", Variant(100.0));
    llamar("AñadirParticipe", {&p});
    Variant s = sucesorNuevo(0, clave, "22222222B", "ZUBIA");
    const int32_t cssu = llamar("AñadirSucesor", {&s}).aLargo();

    // The read-back sees what the session wrote, through the session.
    Variant k(clave);
    // Inside the session the read sees the successor added by an earlier call of the same session.
    const Variant leidos = llamar("cargarSucesores", {&k});
    ASSERT_TRUE(leidos.esArreglo());
    EXPECT_EQ(leidos(0, 0), Variant(cssu));
    // Another connection sees nothing before the confirmation.
    {
        // A separate read-only connection counts no declarations: the copy starts empty, and the
        // session's insert is not yet visible.
        BaseDatos otra = BaseDatos::abrir(mod, comun::ModoApertura::SoloLectura);
        EXPECT_EQ(otra.consultar("SELECT COUNT(*) FROM TDeclaraciones").campo(0).aLargo(), 0);
    }
    llamar("ConfirmarGuardado", {});

    const Cargada c = cargar(Variant(clave));
    EXPECT_EQ(c.numParti, Variant(int16_t(1)));
    ASSERT_TRUE(c.sucesores.esArreglo());
    EXPECT_EQ(c.sucesores(0, 0), Variant(cssu));
    // After it every call opens and closes the file itself again.
    EXPECT_EQ(numeroError([&] { llamar("ConfirmarGuardado", {}); }), comun::ErrArgumentoNoValido);
    // Undo outside a session raises no error and removes nothing, as the count shows.
    llamar("DeshacerGuardado", {});
    EXPECT_EQ(contar("TDeclaraciones"), 1);
}

TEST_F(DeclaracionesSvrTest, GuardadoDeshechoDejaLaBaseComoEstaba)
{
    const int32_t clave = guardar(declaracionCompleta(1));
    Variant p = Variant::arreglo(0, 20, 0, 1);
    ponerParticipe(p, 1, 0, clave, "11111111A", "ARANA", Variant(100.0));
    llamar("AñadirParticipe", {&p});
    Variant s = sucesorNuevo(0, clave, "22222222B", "ZUBIA");
    const int32_t cssu = llamar("AñadirSucesor", {&s}).aLargo();
    const Cargada antes = cargar(Variant(clave));

    llamar("IniciarGuardado", {});
    // A second start while one session is open is refused.
    EXPECT_EQ(numeroError([&] { llamar("IniciarGuardado", {}); }), comun::ErrArgumentoNoValido)
        << "one session at a time";
    // A rewrite, an insert, a participant replaced and successor changes, all inside the session.
    Declaracion d = declaracionCompleta(2);
    d[0](0) = Variant(clave);
    guardar(d);
    const int32_t nueva = guardar(declaracionCompleta(3));
    Variant k(antes.participes(0, 0).aLargo());
    llamar("EliminarParticipes", {&k});
    llamar("AñadirParticipe", {&p});
    Variant otro = sucesorNuevo(0, clave, "33333333C", "OTRO");
    llamar("AñadirSucesor", {&otro});
    Variant borrar(cssu);
    llamar("EliminarSucesor", {&borrar});
    // Undo drops every write made since IniciarGuardado.
    llamar("DeshacerGuardado", {});

    const Cargada despues = cargar(Variant(clave));
    for (std::size_t a = 0; a < kArreglosIntercambio.size(); ++a)
        EXPECT_EQ(despues.arreglos[a], antes.arreglos[a]) << "array " << a;
    EXPECT_EQ(despues.participes, antes.participes);
    EXPECT_EQ(despues.sucesores, antes.sucesores);
    EXPECT_EQ(contar("TDeclaraciones"), 1);
    EXPECT_EQ(cargar(Variant(nueva)).numParti, Variant(int16_t(0)));
    // A key handed out inside the undone session is handed out again.
    EXPECT_EQ(guardar(declaracionCompleta(4)), nueva);
}

TEST_F(DeclaracionesSvrTest, SesionBloqueadaPorOtroProgramaNoEmpieza)
{
    // A second connection takes the write lock with BEGIN IMMEDIATE, so the session cannot start.
    BaseDatos otra = BaseDatos::abrir(mod);
    otra.ejecutar("BEGIN IMMEDIATE");
    EXPECT_NE(numeroError([&] { llamar("IniciarGuardado", {}); }), 0);
    otra.ejecutar("ROLLBACK");
    // Nothing was left open: a session begins now, and a save outside one works.
    llamar("IniciarGuardado", {});
    llamar("DeshacerGuardado", {});
    EXPECT_GT(guardar(declaracionCompleta(1)), 0);
}

TEST_F(DeclaracionesSvrTest, ModificarLoQueOtroBorroFallaSinEscribirNada)
{
    const int32_t clave = guardar(declaracionCompleta(1));
    Variant p = Variant::arreglo(0, 20, 0, 1);
    ponerParticipe(p, 1, 0, clave, "11111111A", "ARANA", Variant(100.0));
    llamar("AñadirParticipe", {&p});
    Variant s = sucesorNuevo(0, clave, "22222222B", "ZUBIA");
    const int32_t cssu = llamar("AñadirSucesor", {&s}).aLargo();
    // The participant key is taken from a load so the rewrite below names an existing row.
    const int32_t cspa = cargar(Variant(clave)).participes(0, 0).aLargo();

    // Another copy of the program deletes both rows.
    {
        BaseDatos otra = BaseDatos::abrir(mod);
        // These rows vanish outside the service, as if another running copy had deleted them.
        otra.ejecutar("DELETE FROM TParticipes");
        otra.ejecutar("DELETE FROM TSucesores");
    }
    Variant cambio = Variant::arreglo(0, 20, 0, 1);
    ponerParticipe(cambio, 1, cspa, clave, "11111111A", "ARANA BERRIA", Variant(100.0));
    // Rewriting a participant or successor that no longer exists fails with ErrSinRegistroActual.
    EXPECT_EQ(numeroError([&] { llamar("ModificarParticipe", {&cambio}); }), comun::ErrSinRegistroActual);
    Variant cambioS = sucesorNuevo(cssu, clave, "22222222B", "ZUBIA BERRIA");
    EXPECT_EQ(numeroError([&] { llamar("ModificarSucesor", {&cambioS}); }), comun::ErrSinRegistroActual);

    // Inside a save session the whole save goes.
    Declaracion d = declaracionCompleta(2);
    d[0](0) = Variant(clave);
    const Cargada antes = cargar(Variant(clave));
    llamar("IniciarGuardado", {});
    guardar(d);
    // The same failure inside a session; the undo that follows must also drop the rewrite made
    // just before it.
    EXPECT_EQ(numeroError([&] { llamar("ModificarParticipe", {&cambio}); }), comun::ErrSinRegistroActual);
    llamar("DeshacerGuardado", {});
    // The declaration's arrays are as they were before the session began.
    EXPECT_EQ(cargar(Variant(clave)).arreglos, antes.arreglos);
    EXPECT_EQ(contar("TParticipes"), 0);
    EXPECT_EQ(contar("TSucesores"), 0);
}

// ---- The by-name surface -----------------------------------------------------------

TEST_F(DeclaracionesSvrTest, CadaMiembroResponde)
{
    struct Miembro {
        const char *nombre;
        int argumentos;
    };
    // Argument counts of each member by name; the upper-case AÑADIRPARTICIPE shows that member
    // names match whatever their case.
    const Miembro miembros[] = {
        {"CargarDeclaracion", 12}, {"GuardarDeclaracion", 9}, {"DameDeclaraciones", 4},
        {"DameParticipes", 4},     {"DameParticipesAux", 5},  {"InsertarParticipes", 1},
        {"EliminarParticipes", 1}, {"EliminarDeclaracion", 1}, {"AñadirParticipe", 1},
        {"AÑADIRPARTICIPE", 1},    {"ModificarParticipe", 1}, {"EliminarParicipe", 1},
        {"AñadirSucesor", 1},      {"ModificarSucesor", 1},   {"EliminarSucesor", 1},
        {"cargarSucesores", 1},    {"IniciarGuardado", 0},    {"ConfirmarGuardado", 0},
        {"DeshacerGuardado", 0},
    };
    for (const auto &m : miembros) {
        // One argument more than the member takes, so each call must fail with ErrArgumentos.
        std::vector<Variant> valores(static_cast<std::size_t>(m.argumentos) + 1);
        std::vector<Variant *> args;
        for (auto &v : valores)
            args.push_back(&v);
        EXPECT_EQ(numeroError([&] { llamar(m.nombre, args); }), comun::ErrArgumentos) << m.nombre;
    }
    // The class name in lower case creates the same class.
    auto o = comun::CrearObjeto("svrdtavrin.cdeclaracionessvr");
    // Assigning a path that does not exist raises nothing, and the property reads back exactly as
    // set.
    o->asignar("mdbname", Variant("C:/ruta/DTavrinMod.mdb"));
    EXPECT_EQ(o->leer("mdbname"), Variant("C:/ruta/DTavrinMod.mdb"));
}

} // namespace

namespace {

// The six public classes: the three services the program creates and the
// three table classes, creatable by name as any client may.
TEST_F(DeclaracionesSvrTest, LasSeisClasesPublicasSeCreanPorSuNombre)
{
    // Each pair gives the class name and a different capitalisation of it; both must report the
    // first form as the class name.
    const std::pair<const char *, const char *> clases[] = {
        {"SvrDTavrin.cDeclaracionesSvr", "svrdtavrin.CDECLARACIONESSVR"},
        {"SvrDTavrin.cGeneral", "SVRDTAVRIN.cgeneral"},
        {"SvrDTavrin.cTraspaso", "svrDTavrin.cTraspaso"},
        {"SvrDTavrin.cTDeclaraciones", "svrdtavrin.ctdeclaraciones"},
        {"SvrDTavrin.cTParticipes", "SVRDTAVRIN.CTPARTICIPES"},
        {"SvrDTavrin.cTSucesores", "svrDTavrin.cTSucesores"},
    };
    for (const auto &[nombre, otraForma] : clases) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(comun::CrearObjeto(nombre)->nombreClase(), nombre);
        EXPECT_EQ(comun::CrearObjeto(otraForma)->nombreClase(), nombre);
    }
    // The connection and the settings table stay the library's own.
    EXPECT_EQ(numeroError([] { comun::CrearObjeto("SvrDTavrin.cTGeneral"); }), 429);
    EXPECT_EQ(numeroError([] { comun::CrearObjeto("SvrDTavrin.cConexionDAO"); }), 429);
}

// Each table class created by name answers by member name, on the caller's
// variables, on the real declarations database.
TEST_F(DeclaracionesSvrTest, LasClasesDeTablaRespondenPorSuNombre)
{
    const int32_t clave = guardar(declaracionCompleta(1));
    const int32_t otra = guardar(declaracionCompleta(2));
    Variant ruta(mod);

    // The row image: one property per column, the key, the percentage as text.
    auto fila = comun::CrearObjeto("SvrDTavrin.cTDeclaraciones");
    // A new row object starts with an empty name and key 0.
    EXPECT_EQ(fila->leer("dat_Nombre"), Variant(std::string()));
    EXPECT_EQ(fila->leer("key_csde"), Variant(int32_t(0)));
    // Property names are matched whatever their case: DAT_NOMBRE, dat_Nombre and Key_Csde reach
    // the same fields.
    fila->asignar("DAT_NOMBRE", Variant("O'NEIL ÑANDÚ"));
    fila->asignar("dat_NumeroFis2", Variant("12"));
    fila->asignar("dat_PorcentajeAII", Variant("25"));
    fila->asignar("key_csde", Variant(clave));
    EXPECT_EQ(fila->leer("dat_Nombre"), Variant("O'NEIL ÑANDÚ"));
    // The digit text "12" is kept as the 32-bit number 12, while the percentage stays text.
    EXPECT_EQ(fila->leer("dat_NumeroFis2"), Variant(int32_t(12)));
    EXPECT_EQ(fila->leer("dat_PorcentajeAII"), Variant("25"));
    EXPECT_EQ(fila->leer("Key_Csde"), Variant(clave));
    EXPECT_EQ(numeroError([&] { fila->asignar("dat_NumeroFis2", Variant("doce")); }), comun::ErrTipos);
    EXPECT_EQ(numeroError([&] { fila->leer("dat_NoHay"); }), 438);
    Variant criterios = Variant::arreglo(0, 5), orden(int16_t(2)), direccion("DESC");
    // SQLBusqueda only builds the search text and returns it; the check looks for the table name
    // in it.
    const Variant sql = fila->llamar("SQLBusqueda", {&criterios, &orden, &direccion});
    EXPECT_EQ(sql.tipo(), comun::TipoVariant::Texto);
    EXPECT_NE(sql.aTexto().find("TDeclaraciones"), std::string::npos) << sql.aTexto();

    // Participants: written on the file given, read back through the service.
    auto participes = comun::CrearObjeto("svrDTavrin.cTParticipes");
    Variant nuevos = Variant::arreglo(0, 20, 0, 2);
    ponerParticipe(nuevos, 1, 0, clave, "11111111A", "ARANA", Variant(60.0));
    ponerParticipe(nuevos, 2, 0, clave, "22222222B", "ZUBIA", Variant(40.0));
    // The table classes take the database path as their last argument instead of a mdbname
    // property.
    participes->llamar("Insertar", {&nuevos, &ruta});
    Cargada c = cargar(Variant(clave));
    ASSERT_EQ(c.numParti, Variant(int16_t(2)));
    EXPECT_EQ(nombresDe(c.participes, 2), (std::vector<std::string>{"ARANA", "ZUBIA"}));
    Variant cambio = Variant::arreglo(0, 20, 0, 1);
    ponerParticipe(cambio, 1, c.participes(0, 0).aLargo(), clave, "11111111A", "ARANA BERRIA", Variant(60.0));
    participes->llamar("ModificarParticipe", {&cambio, &ruta});
    Variant cspa = c.participes(0, 1);
    // Deletes the second participant by its key, leaving only the rewritten first.
    participes->llamar("EliminarParticipe", {&cspa, &ruta});
    c = cargar(Variant(clave));
    ASSERT_EQ(c.numParti, Variant(int16_t(1)));
    EXPECT_EQ(nombresDe(c.participes, 1), (std::vector<std::string>{"ARANA BERRIA"}));
    const Variant sqlAux = participes->llamar("SQLBusquedaAux", {&criterios, &orden, &direccion, &cspa});
    EXPECT_NE(sqlAux.aTexto().find("TparticipesAux"), std::string::npos) << sqlAux.aTexto();

    // Successors: the key of the one inserted comes back.
    auto sucesores = comun::CrearObjeto("SvrDTavrin.cTSucesores");
    Variant uno = Variant::arreglo(0, 5, 0, 0);
    const Variant valores[] = {Variant(int32_t(0)), Variant(clave), Variant("33333333C"), Variant("LASA"),
                               Variant(int32_t(10000)), Variant(0.0)};
    for (int col = 0; col <= 5; ++col)
        uno(col, 0) = valores[col];
    // Insert answers the new successor key, which the service's read-back then reports.
    const int32_t cssu = sucesores->llamar("Insertar", {&uno, &ruta}).aLargo();
    EXPECT_GT(cssu, 0);
    Variant k(clave);
    const Variant leidos = llamar("cargarSucesores", {&k});
    ASSERT_EQ(leidos.superior(2), 0);
    EXPECT_EQ(leidos(0, 0), Variant(cssu));
    EXPECT_EQ(leidos(3, 0), Variant("LASA"));
    Variant kSucesor(cssu);
    sucesores->llamar("EliminarSucesor", {&kSucesor, &ruta});
    EXPECT_TRUE(llamar("cargarSucesores", {&k}).esNulo());

    // Deleting through the row class takes the declaration and its own.
    Variant borrar(clave);
    // Deleting through the row class also removes the declaration's participants, while the other
    // declaration stays listed.
    fila->llamar("EliminarDeclaracion", {&borrar, &ruta});
    EXPECT_EQ(contar("TDeclaraciones"), 1);
    EXPECT_EQ(contar("TParticipes"), 0);
    Variant quedan = Variant::arreglo(0, 5), lista, sinOrden(int16_t(0)), asc("ASC");
    EXPECT_EQ(llamar("DameDeclaraciones", {&quedan, &lista, &sinOrden, &asc}), Variant(int32_t(1)));
    EXPECT_EQ(lista(0, 0), Variant(otra));
}

} // namespace
