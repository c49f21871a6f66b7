// The table classes of the declarations database, on a real file made from
// Tablas/DTavrinMod.sql in a temporary folder.

#include "ErrorPrueba.h"
#include "BaseDatos.h"
#include "CarpetaTemporal.h"
#include "ColumnasDeclaracion.h"
#include "cConexionDAO.h"
#include "cTDeclaraciones.h"
#include "cTGeneral.h"
#include "cTParticipes.h"
#include "cTSucesores.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using comun::Variant;
using namespace svr;
using namespace comun::declaracion;

namespace {

// Returns the whole text of the file at the path.
std::string leerTexto(const std::string &ruta)
{
    std::ifstream f(ruta);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// A value for every property that differs from column to column and from
// one seed to another, so that a value landing in the wrong column shows.
Variant valorDePrueba(const ColumnaDeclaracion &c, int semilla)
{
    // n is the 1-based position of c inside columnasDeclaracion(), so c must be an element of that
    // vector and not a copy. The third column gives n = 3.
    const int n = static_cast<int>(&c - columnasDeclaracion().data()) + 1;
    switch (c.tipo) {
    case TipoColumna::Texto:
        if (c.tamano == 1)
            return Variant(std::string(1, char('A' + (n + semilla) % 26)));
        // Seed 3 on column 10 gives "v3-10".
        return Variant(std::string("v").append(std::to_string(semilla)).append("-").append(std::to_string(n)));
    case TipoColumna::Entero32:
        // Seed 2 on column 4 gives 200004.
        return Variant(int32_t(semilla * 100000 + n));
    case TipoColumna::Entero16:
        // Seed 3 on column 4 gives 3004.
        return Variant(int16_t(semilla * 1000 + n));
    case TipoColumna::TextoSobreEntero16:
        // The same for every column of this type. Seed 3 gives "37", the value the first test
        // expects.
        return Variant(std::to_string(semilla * 10 + 7));
    }
    // Reached only for a type outside the four handled above.
    return {};
}

void rellenar(cTDeclaraciones &d, int semilla)
{
    // Columns lacking a table column or a property are left at their initial values.
    for (const auto &c : columnasDeclaracion())
        if (c.tieneColumna() && c.tienePropiedad())
            d.fijar(c, valorDePrueba(c, semilla));
}

// Properties of two images that differ, among those the single-row read fills.
std::vector<std::string> diferencias(const cTDeclaraciones &a, const cTDeclaraciones &b)
{
    std::vector<std::string> r;
    // Only the columns the single-row read fills are compared, so a column stored but never read
    // back cannot show up as a difference. Each entry reads "property: a / b".
    for (const auto *c : columnasLectura())
        if (a.valor(*c) != b.valor(*c))
            r.push_back(std::string(c->propiedad) + ": " + a.valor(*c).describir() + " / " +
                        b.valor(*c).describir());
    return r;
}

// One participant row (column, row) filled from its twenty values.
void ponerFila(Variant &buffer, int fila, const std::vector<Variant> &valores)
{
    // Writes slots (0..size-1, fila) and leaves every other cell of the buffer as it was.
    for (int c = 0; c < static_cast<int>(valores.size()); ++c)
        buffer(c, fila) = valores[static_cast<std::size_t>(c)];
}

// Twenty values in TParticipes column order. The percentage goes to slot 15.
std::vector<Variant> participe(int32_t cspa, int32_t csde, const std::string &dni, const std::string &nombre,
                               const Variant &porcentaje)
{
    return {Variant(cspa), Variant(csde), Variant(dni), Variant(nombre), Variant("CL"), Variant("MAYOR"),
            Variant(int32_t(7)), Variant("B"), Variant("1"), Variant("2"), Variant("IZQ"),
            Variant(int32_t(944000000)), Variant(int32_t(48001)), Variant(int32_t(20)), Variant("BILBAO"),
            porcentaje, Variant("S"), Variant("N"), Variant("S"), Variant("N")};
}

Variant sucesores(const std::vector<std::vector<Variant>> &filas)
{
    // Rows run from 0 here, unlike the participant buffers, whose row 0 is never read.
    Variant b = Variant::arreglo(0, 5, 0, static_cast<int>(filas.size()) - 1);
    for (int f = 0; f < static_cast<int>(filas.size()); ++f)
        ponerFila(b, f, filas[static_cast<std::size_t>(f)]);
    return b;
}

// Every test starts from a new database file built from the SQL script in its own temporary
// folder.
class Almacen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ruta_ = carpeta_.archivo("DTavrinMod.mdb");
        comun::BaseDatos bd = comun::BaseDatos::crear(ruta_);
        bd.ejecutarScript(completarScript(leerTexto(DTAVRIN_FUENTES_TABLAS "/DTavrinMod.sql")));
    }
    void TearDown() override
    {
        // Both the write hook and the shared connection are global, so they are reset after every
        // test to keep them out of the next one.
        cTDeclaraciones::FijarGanchoEscritura(nullptr);
        gConexionDAO().Cerrar();
    }

    // A statement's first column, row by row, through a connection of its own.
    std::vector<Variant> columna(const std::string &sql, const std::vector<Variant> &p = {})
    {
        // A connection of its own, so the checks never go through the connection under test.
        comun::BaseDatos bd = comun::BaseDatos::abrir(ruta_);
        std::vector<Variant> r;
        for (auto rs = bd.consultar(sql, p); !rs.eof(); rs.siguiente())
            r.push_back(rs.campo(0));
        return r;
    }
    int32_t contar(const std::string &tabla)
    {
        // COUNT(*) gives a single row, taken with at(0).
        return columna("SELECT COUNT(*) FROM " + tabla).at(0).aLargo();
    }
    void ejecutar(const std::string &sql, const std::vector<Variant> &p = {})
    {
        comun::BaseDatos::abrir(ruta_).ejecutar(sql, p);
    }

    // The shared connection is open only while the image is inserted. The result is the new row's
    // key. An empty name keeps the seeded one.
    int32_t insertarDeclaracion(int semilla, const std::string &nombre = {})
    {
        ConexionAbierta abierta(ruta_);
        cTDeclaraciones d;
        rellenar(d, semilla);
        if (!nombre.empty())
            d.fijar("dat_Nombre", nombre);
        return d.Insertar();
    }

    cTDeclaraciones leerDeclaracion(int32_t clave)
    {
        ConexionAbierta abierta(ruta_);
        cTDeclaraciones d;
        d.setKey_csde(clave);
        // EXPECT rather than ASSERT, so a missing row is reported and the image is still returned.
        EXPECT_TRUE(d.Seleccionar()) << "declaration " << clave;
        return d;
    }

    // The DNI column of the declaration list for some criteria.
    std::vector<std::string> lista(const Variant &criterios, int16_t orden, const std::string &direccion)
    {
        // The statement is built before any connection opens. Field 1 of each list row is the DNI.
        const SentenciaBusqueda s = cTDeclaraciones::SQLBusqueda(criterios, orden, direccion);
        ConexionAbierta abierta(ruta_);
        std::vector<std::string> r;
        for (auto rs = gConexionDAO().openRecordset(s.sql, s.parametros); !rs.eof(); rs.siguiente())
            r.push_back(rs.campo(1).aTexto());
        return r;
    }

    CarpetaTemporal carpeta_;
    std::string ruta_;
};

Variant criterios(Variant dni, Variant nombre, Variant archivo, Variant fecha)
{
    // Slot 0 is empty and slot 5 is left as the array creates it. Slots 1..4 are DNI, name, file
    // number and earliest date.
    Variant a = Variant::arreglo(0, 5);
    a(0) = Variant("");
    a(1) = std::move(dni);
    a(2) = std::move(nombre);
    a(3) = std::move(archivo);
    a(4) = std::move(fecha);
    return a;
}

} // namespace

// ------------------------------------------------------------ Row image ----

TEST(ImagenDeclaracion, ValoresInicialesYPropiedadesIndependientes)
{
    cTDeclaraciones d;
    EXPECT_EQ(d.key_csde(), 0);
    for (const auto &c : columnasDeclaracion()) {
        if (!c.tienePropiedad())
            continue;
        // A new image holds the empty value of each type: "", 0, 16-bit 0, or "0" for the
        // text-over-16-bit column.
        const Variant v = d.valor(c.propiedad);
        const Variant vacio = c.tipo == TipoColumna::Texto      ? Variant(std::string())
                              : c.tipo == TipoColumna::Entero32 ? Variant(int32_t(0))
                              : c.tipo == TipoColumna::Entero16 ? Variant(int16_t(0))
                                                                : Variant("0");
        EXPECT_EQ(v, vacio) << c.propiedad;
    }
    EXPECT_EQ(d.dat_PorcentajeAII(), "0");

    // Every property written in turn: the value comes back as written and
    // no other property moves.
    cTDeclaraciones e;
    rellenar(e, 3);
    for (const auto &c : columnasDeclaracion()) {
        if (c.tieneColumna() && c.tienePropiedad()) {
            // The text-over-16-bit column does not depend on the column, so seed 3 gives "37"
            // (3*10+7).
            EXPECT_EQ(e.valor(c), c.tipo == TipoColumna::TextoSobreEntero16 ? Variant("37") : valorDePrueba(c, 3))
                << c.propiedad;
        }
    }
    e.fijar("dat_Nombre", "  Con blancos  ");
    EXPECT_EQ(e.texto("dat_Nombre"), "  Con blancos  ");
    EXPECT_EQ(e.texto("dat_DNI"), valorDePrueba(*buscarPropiedad("dat_DNI"), 3).aTexto());
    EXPECT_EQ(e.largo("dat_FechaDeclar"), valorDePrueba(*buscarPropiedad("dat_FechaDeclar"), 3).aLargo());
    // Setting an unknown property raises ErrMiembro.
    EXPECT_EQ(numeroError([&] { e.fijar("dat_NoExiste", 1); }), comun::ErrMiembro);
}

TEST(ImagenDeclaracion, PorcentajeDelAnexoIIEsUnEnteroDe16BitsComoTexto)
{
    struct Caso {
        const char *texto;
        const char *leido;   // nullptr: refused, the previous value kept
        int error;
    };
    // Each refused text leaves the earlier "12" in place. Empty or non-numeric text gives error
    // 13; a number outside -32768..32767, such as 40000 or -32769, gives error 6.
    const Caso casos[] = {{"25", "25", 0},  {"-3", "-3", 0},    {"0", "0", 0},       {"32767", "32767", 0},
                          {"", nullptr, 13}, {"abc", nullptr, 13}, {"40000", nullptr, 6}, {"-32769", nullptr, 6}};
    for (const auto &caso : casos) {
        cTDeclaraciones d;
        d.setDat_PorcentajeAII("12");
        EXPECT_EQ(numeroError([&] { d.setDat_PorcentajeAII(caso.texto); }), caso.error) << caso.texto;
        EXPECT_EQ(d.dat_PorcentajeAII(), caso.leido ? caso.leido : "12") << caso.texto;
    }
}

// ------------------------------------------------------ Declaration rows ----

TEST_F(Almacen, InsertarYLeerDevuelvenCadaColumna)
{
    // The same image inserted twice must give two distinct keys.
    const int32_t primera = insertarDeclaracion(1);
    const int32_t segunda = insertarDeclaracion(1);
    EXPECT_GT(primera, 0);
    EXPECT_NE(primera, segunda) << "two insertions of one image give two rows";

    cTDeclaraciones esperada;
    rellenar(esperada, 1);
    const cTDeclaraciones leida = leerDeclaracion(primera);
    EXPECT_EQ(diferencias(esperada, leida), std::vector<std::string>{});
    EXPECT_EQ(leida.key_csde(), primera);
    // elmismo is stored but never read back.
    EXPECT_EQ(leida.texto("dat_ElMismo"), "");
    EXPECT_EQ(columna("SELECT elmismo FROM TDeclaraciones WHERE CSDE = ?", {primera}).at(0),
              esperada.valor("dat_ElMismo"));
    // Nothing names the street codes: a new row has their default.
    for (const char *codigo : {"CODCALLEFIS2", "CODCALLEACT2", "CODCALLESOC2", "CODCALLENOT2"})
        EXPECT_EQ(columna(std::string("SELECT ") + codigo + " FROM TDeclaraciones WHERE CSDE = ?", {primera}).at(0),
                  Variant(int32_t(0)))
            << codigo;

    ConexionAbierta abierta(ruta_);
    cTDeclaraciones d;
    // The highest key, here the second insertion's.
    EXPECT_EQ(d.UltimoCSDE(), segunda);
}

TEST_F(Almacen, ModificarReescribeLaFilaYExigeQueExista)
{
    const int32_t clave = insertarDeclaracion(1);
    // A column that no property covers, set before the rewrite so the rewrite can be shown to
    // leave it alone.
    ejecutar("UPDATE TDeclaraciones SET CODCALLEFIS2 = 5 WHERE CSDE = ?", {clave});
    {
        ConexionAbierta abierta(ruta_);
        cTDeclaraciones d;
        rellenar(d, 2);
        d.setKey_csde(clave);
        EXPECT_TRUE(d.Modificar());
    }
    cTDeclaraciones esperada;
    rellenar(esperada, 2);
    EXPECT_EQ(diferencias(esperada, leerDeclaracion(clave)), std::vector<std::string>{});
    EXPECT_EQ(columna("SELECT CODCALLEFIS2 FROM TDeclaraciones WHERE CSDE = ?", {clave}).at(0), Variant(int32_t(5)));

    ConexionAbierta abierta(ruta_);
    cTDeclaraciones otra;
    rellenar(otra, 3);
    // Zero and negative keys make the call return false without raising an error.
    for (int32_t sinFila : {0, -4}) {
        otra.setKey_csde(sinFila);
        EXPECT_FALSE(otra.Modificar()) << sinFila;
    }
    otra.setKey_csde(clave + 100);
    // A positive key with no row raises ErrSinRegistroActual instead, and no row is added (the
    // count below stays 1).
    EXPECT_EQ(numeroError([&] { otra.Modificar(); }), comun::ErrSinRegistroActual);
    // The shared connection is closed before the checks read through connections of their own.
    gConexionDAO().Cerrar();
    EXPECT_EQ(contar("TDeclaraciones"), 1);
    EXPECT_EQ(diferencias(esperada, leerDeclaracion(clave)), std::vector<std::string>{});
}

TEST_F(Almacen, LecturaDeNulosYDeClavesSinFila)
{
    const int32_t clave = insertarDeclaracion(1);
    cTDeclaraciones esperada;
    rellenar(esperada, 1);

    // The thirteen columns that read a Null as the empty text.
    std::string todas;
    // Builds "a = NULL, b = NULL, ..." over every column that reads a Null as empty text.
    for (const auto *c : columnasLectura())
        if (c->lectura == Lectura::NuloComoVacio)
            todas += std::string(todas.empty() ? "" : ", ") + c->columna + " = NULL";
    ejecutar("UPDATE TDeclaraciones SET " + todas + " WHERE CSDE = ?", {clave});
    const cTDeclaraciones leida = leerDeclaracion(clave);
    for (const auto *c : columnasLectura()) {
        if (c->lectura == Lectura::NuloComoVacio)
            EXPECT_EQ(leida.valor(*c), Variant(std::string())) << c->columna;
        else
            EXPECT_EQ(leida.valor(*c), esperada.valor(*c)) << c->columna;
    }

    // A Null anywhere else stops the read with 94 and leaves the image alone.
    for (const char *columnaNula : {"nombre", "NumeroFis2", "pais3_lim7", "CodMunReprAII"}) {
        // A fresh row for each column, so each Null is tested alone.
        const int32_t otra = insertarDeclaracion(1);
        ejecutar(std::string("UPDATE TDeclaraciones SET ") + columnaNula + " = NULL WHERE CSDE = ?", {otra});
        ConexionAbierta abierta(ruta_);
        cTDeclaraciones d;
        // A marker that a failed read must leave as it was.
        d.fijar("dat_DNI", "ANTES");
        d.setKey_csde(otra);
        EXPECT_EQ(numeroError([&] { d.Seleccionar(); }), comun::ErrUsoNulo) << columnaNula;
        EXPECT_EQ(d.texto("dat_DNI"), "ANTES") << columnaNula;
    }

    ConexionAbierta abierta(ruta_);
    cTDeclaraciones d;
    rellenar(d, 4);
    // Key 0 reads nothing and keeps every value already set.
    d.setKey_csde(0);
    EXPECT_FALSE(d.Seleccionar());
    EXPECT_EQ(d.texto("dat_DNI"), valorDePrueba(*buscarPropiedad("dat_DNI"), 4).aTexto()) << "key 0 reads nothing";
    // A key with no row also returns false, but it keeps the key and resets the properties to
    // their initial values, except dat_ElMismo.
    d.setKey_csde(clave + 1000);
    EXPECT_FALSE(d.Seleccionar());
    EXPECT_EQ(d.key_csde(), clave + 1000);
    EXPECT_EQ(d.texto("dat_DNI"), "");
    EXPECT_EQ(d.largo("dat_FechaDeclar"), 0);
    EXPECT_EQ(d.dat_PorcentajeAII(), "0");
    EXPECT_EQ(d.texto("dat_ElMismo"), valorDePrueba(*buscarPropiedad("dat_ElMismo"), 4).aTexto())
        << "a missing row leaves dat_ElMismo as it was";
}

TEST_F(Almacen, UltimoCSDEEnTablaVaciaEsUsoDeNulo)
{
    ConexionAbierta abierta(ruta_);
    cTDeclaraciones d;
    // On an empty table the call raises ErrUsoNulo rather than returning a number.
    EXPECT_EQ(numeroError([&] { d.UltimoCSDE(); }), comun::ErrUsoNulo);
}

TEST_F(Almacen, NombresConApostrofoYAcentosSeGuardanTalCual)
{
    // An apostrophe, accented letters and "&", and the LIKE wildcards "%" and "_" with a trailing
    // backslash, all have to survive the store as written.
    const std::string nombres[] = {"O'BRIEN", "ÑANDÚ & CÍA", "50% _DESCUENTO\\"};
    std::vector<int32_t> claves;
    for (const auto &nombre : nombres)
        claves.push_back(insertarDeclaracion(1, nombre));
    // A name that "50%" would match if "%" acted as a wildcard.
    insertarDeclaracion(1, "500 COSAS");
    for (std::size_t i = 0; i < claves.size(); ++i)
        EXPECT_EQ(leerDeclaracion(claves[i]).texto("dat_Nombre"), nombres[i]);

    // Searched by their beginnings, every character of the criterion taken
    // as written: "50%" does not match "500 COSAS".
    const auto nombresHallados = [&](const std::string &prefijo) {
        // Order 2 sorts by name, and field 2 of a list row is the name.
        const SentenciaBusqueda s = cTDeclaraciones::SQLBusqueda(criterios("", prefijo, 0, 0), 2, "ASC");
        ConexionAbierta abierta(ruta_);
        std::vector<std::string> r;
        for (auto rs = gConexionDAO().openRecordset(s.sql, s.parametros); !rs.eof(); rs.siguiente())
            r.push_back(rs.campo(2).aTexto());
        return r;
    };
    EXPECT_EQ(nombresHallados("O'B"), std::vector<std::string>{"O'BRIEN"});
    EXPECT_EQ(nombresHallados("ÑANDÚ &"), std::vector<std::string>{"ÑANDÚ & CÍA"});
    EXPECT_EQ(nombresHallados("50% _"), std::vector<std::string>{"50% _DESCUENTO\\"});
    EXPECT_EQ(nombresHallados("50%"), std::vector<std::string>{"50% _DESCUENTO\\"});
    EXPECT_EQ(nombresHallados("o'brien"), std::vector<std::string>{"O'BRIEN"}) << "letter case is ignored";

    // The same names among participants and successors.
    Variant p = Variant::arreglo(0, 19, 0, 2);
    ponerFila(p, 1, participe(0, claves[0], "X1", nombres[0], Variant(50.0)));
    ponerFila(p, 2, participe(0, claves[0], "X2", nombres[1], Variant(50.0)));
    cTParticipes participes;
    participes.Insertar(p, ruta_);
    cTSucesores suc;
    suc.Insertar(sucesores({{0, claves[0], "S1", nombres[1], 10000, 0}}), ruta_);
    ConexionAbierta abierta(ruta_);
    Variant leidos;
    int32_t n = 0;
    // A read returns rows from 0, so the two participants are rows 0 and 1.
    ASSERT_TRUE(participes.Seleccionar(claves[0], leidos, n));
    EXPECT_EQ(leidos(3, 0), Variant(nombres[0]));
    EXPECT_EQ(leidos(3, 1), Variant(nombres[1]));
    EXPECT_EQ(suc.Seleccionar(claves[0])(3, 0), Variant(nombres[1]));
}

TEST_F(Almacen, ListaDeDeclaraciones)
{
    struct Fila {
        const char *dni, *nombre, *archivo;
        int32_t fecha;
    };
    // Three rows that differ in every criterion. By key they come in the order PEREZ, ARANA,
    // ZUBIA.
    const Fila filas[] = {{"11111111A", "PEREZ", "0045", 20240110},
                          {"22222222B", "ARANA", "A-12", 20230505},
                          {"12345678Z", "ZUBIA", "0046", 20240301}};
    for (const auto &f : filas) {
        ConexionAbierta abierta(ruta_);
        cTDeclaraciones d;
        d.fijar("dat_DNI", f.dni);
        d.fijar("dat_Nombre", f.nombre);
        d.fijar("dat_NumArchivo", f.archivo);
        d.fijar("dat_FechaDeclar", f.fecha);
        d.Insertar();
    }
    using V = std::vector<std::string>;
    struct Caso {
        const char *que;
        Variant criterios;
        int16_t orden;
        const char *direccion;
        V dnis;
    };
    // The cases show the orders: 0 key, 1 DNI, 2 name, 3 file number, 4 date; any other value
    // falls back to the key. By file number the text order "0045" < "0046" < "A-12" puts ZUBIA
    // before ARANA.
    const Caso casos[] = {
        {"nothing given, by key", criterios("", "", 0, 0), 0, "ASC", {"11111111A", "22222222B", "12345678Z"}},
        {"null criteria count as empty", criterios(Variant::nulo(), Variant::nulo(), Variant(), 0), 0, "DESC",
         {"12345678Z", "22222222B", "11111111A"}},
        {"tax-id prefix", criterios("1", "", 0, 0), 1, "ASC", {"11111111A", "12345678Z"}},
        {"name prefix, any case", criterios("", "pe", 0, 0), 0, "asc", {"11111111A"}},
        {"file number beginning with a number", criterios("", "", "0045", 0), 0, "ASC", {"11111111A"}},
        {"file number beginning with a letter", criterios("", "", "A-12", 0), 3, "ASC", {"22222222B"}},
        {"file number 0 as a number filters nothing", criterios("", "", int16_t(0), 0), 3, "ASC",
         {"11111111A", "12345678Z", "22222222B"}},
        {"earliest date, by date", criterios("", "", 0, int32_t(20240101)), 4, "DESC", {"12345678Z", "11111111A"}},
        {"sorted by name", criterios("", "", 0, 0), 2, "ASC", {"22222222B", "11111111A", "12345678Z"}},
        {"unknown sort key sorts by key", criterios("", "", 0, 0), 7, "DESC", {"12345678Z", "22222222B", "11111111A"}},
        {"no direction", criterios("", "", 0, 0), -1, "", {"11111111A", "22222222B", "12345678Z"}},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(lista(caso.criterios, caso.orden, caso.direccion), caso.dnis) << caso.que;

    // The list columns in their order.
    const SentenciaBusqueda s = cTDeclaraciones::SQLBusqueda(criterios("", "", 0, 0), 0, "ASC");
    ConexionAbierta abierta(ruta_);
    auto rs = gConexionDAO().openRecordset(s.sql, s.parametros);
    // The list has eight columns, CSDE first and CAUSA2 last.
    ASSERT_EQ(rs.numeroCampos(), 8);
    EXPECT_TRUE(comun::igualesSinMayusculas(rs.nombreCampo(0), "CSDE"));
    EXPECT_TRUE(comun::igualesSinMayusculas(rs.nombreCampo(7), "CAUSA2"));
    rs.cerrar();

    // Refused criteria.
    Variant corto = Variant::arreglo(0, 2);
    // Fewer than five criteria slots raise ErrSubindice, and a Null file number raises ErrUsoNulo.
    EXPECT_EQ(numeroError([&] { cTDeclaraciones::SQLBusqueda(corto, 0, "ASC"); }), comun::ErrSubindice);
    EXPECT_EQ(numeroError([&] { cTDeclaraciones::SQLBusqueda(criterios("", "", Variant::nulo(), 0), 0, "ASC"); }),
              comun::ErrUsoNulo);
    // A direction carrying extra text is refused with ErrArgumentoNoValido.
    EXPECT_EQ(numeroError([&] { cTDeclaraciones::SQLBusqueda(criterios("", "", 0, 0), 0, "ASC; DROP TABLE x"); }),
              comun::ErrArgumentoNoValido);
}

TEST_F(Almacen, EliminarDeclaracionSeLlevaSusParticipesYSucesoresYLaClaveNoSeReusa)
{
    const int32_t queda = insertarDeclaracion(1);
    const int32_t borrada = insertarDeclaracion(2);
    cTParticipes participes;
    cTSucesores suc;
    // Each declaration gets two participants and two successors, so both tables hold four rows
    // before the deletion.
    for (int32_t clave : {queda, borrada}) {
        Variant p = Variant::arreglo(0, 20, 0, 2);
        ponerFila(p, 1, participe(0, clave, "P1", "UNO", Variant(50.0)));
        ponerFila(p, 2, participe(0, clave, "P2", "DOS", Variant(50.0)));
        participes.Insertar(p, ruta_);
        suc.Insertar(sucesores({{0, clave, "S1", "SUC", 5000, 100}, {0, clave, "S2", "SUC", 5000, 100}}), ruta_);
    }
    // The highest keys, taken before anything is deleted, for the no-reuse check below.
    const int32_t ultimoParticipe = columna("SELECT MAX(CSPA) FROM TParticipes").at(0).aLargo();
    const int32_t ultimoSucesor = columna("SELECT MAX(CSSU) FROM TSucesores").at(0).aLargo();

    // A deletion by declaration key also removes that declaration's participants and successors.
    cTDeclaraciones::EliminarDeclaracion(borrada, ruta_);
    EXPECT_EQ(columna("SELECT CSDE FROM TDeclaraciones"), std::vector<Variant>{Variant(queda)});
    EXPECT_EQ(columna("SELECT COUNT(*) FROM TParticipes WHERE CSDE = ?", {borrada}).at(0), Variant(int32_t(0)));
    EXPECT_EQ(columna("SELECT COUNT(*) FROM TSucesores WHERE CSDE = ?", {borrada}).at(0), Variant(int32_t(0)));
    EXPECT_EQ(contar("TParticipes"), 2);
    EXPECT_EQ(contar("TSucesores"), 2);
    // Deleting an absent key, or key 0, raises nothing and removes nothing.
    cTDeclaraciones::EliminarDeclaracion(borrada, ruta_);   // again: nothing to delete, no error
    cTDeclaraciones::EliminarDeclaracion(0, ruta_);
    EXPECT_EQ(contar("TDeclaraciones"), 1);

    // The deleted key, and the keys of its participants and successors, are
    // never handed out again: a new declaration starts with nothing.
    participes.EliminarParticipe(ultimoParticipe - 2, ruta_);   // also free a key that is not the last
    const int32_t nueva = insertarDeclaracion(3);
    EXPECT_GT(nueva, borrada);
    Variant p = Variant::arreglo(0, 19, 0, 1);
    ponerFila(p, 1, participe(0, nueva, "P3", "TRES", Variant(100.0)));
    // The result is the key of the last inserted row, which must be higher than every key handed
    // out before.
    EXPECT_GT(participes.Insertar(p, ruta_), ultimoParticipe);
    EXPECT_GT(suc.Insertar(sucesores({{0, nueva, "S3", "SUC", 10000, 0}}), ruta_), ultimoSucesor);
    ConexionAbierta abierta(ruta_);
    Variant buffer;
    int32_t n = -1;
    ASSERT_TRUE(participes.Seleccionar(nueva, buffer, n));
    EXPECT_EQ(n, 1);
    // One participant, in row 0, so the row bound is 0.
    EXPECT_EQ(buffer.superior(2), 0);
}

// ----------------------------------------------------------- Participants ----

TEST_F(Almacen, ParticipesInsertadosLeidosModificadosYBorrados)
{
    const int32_t csde = insertarDeclaracion(1);
    cTParticipes participes;
    {
        ConexionAbierta abierta(ruta_);
        Variant intacto("sin tocar");
        int32_t n = 9;
        // Key 0 returns false and sets the count to 0.
        EXPECT_FALSE(participes.Seleccionar(0, intacto, n));
        EXPECT_EQ(n, 0);
        EXPECT_FALSE(participes.Seleccionar(csde, intacto, n));
        // A declaration without participants returns false and leaves the buffer untouched.
        EXPECT_EQ(intacto, Variant("sin tocar"));
    }

    // One participant as the program sends it: (0..20, 0..1), row 1 filled;
    // then two more in one call.  Row 0 is never read.
    Variant uno = Variant::arreglo(0, 20, 0, 1);
    // Junk in row 0, which the insertion must skip.
    ponerFila(uno, 0, participe(0, 999, "BASURA", "BASURA", Variant(1.0)));
    // Sent as single precision; it reads back equal to the double 33.33.
    ponerFila(uno, 1, participe(0, csde, "11111111A", "UNO", Variant(float(33.33f))));
    const int32_t k1 = participes.Insertar(uno, ruta_);
    Variant dos = Variant::arreglo(0, 19, 0, 2);
    // A decimal comma in text is accepted and reads back as 12.5.
    ponerFila(dos, 1, participe(0, csde, "22222222B", "DOS", Variant("12,5")));
    ponerFila(dos, 2, participe(0, csde, "33333333C", "TRES", Variant(54.17)));
    const int32_t k3 = participes.Insertar(dos, ruta_);
    EXPECT_GT(k1, 0);
    // Keys are consecutive and the result is the last one: the second call writes k1+1 and k1+2. A
    // buffer with only row 0 writes nothing and returns 0.
    EXPECT_EQ(k3, k1 + 2);
    EXPECT_EQ(participes.Insertar(Variant::arreglo(0, 19, 0, 0), ruta_), 0);
    EXPECT_EQ(contar("TParticipes"), 3);

    {
        ConexionAbierta abierta(ruta_);
        Variant b;
        int32_t n = 0;
        ASSERT_TRUE(participes.Seleccionar(csde, b, n));
        EXPECT_EQ(n, 3);
        // A read has 20 columns (0..19) even when 21 were sent, with one row per participant.
        EXPECT_EQ(b.limites(1).superior, 19);
        EXPECT_EQ(b.limites(2).inferior, 0);
        EXPECT_EQ(b.limites(2).superior, 2);
        const std::vector<Variant> esperada = participe(k1, csde, "11111111A", "UNO", Variant(33.33));
        for (int c = 0; c <= 19; ++c)
            EXPECT_EQ(b(c, 0), esperada[static_cast<std::size_t>(c)]) << "column " << c;
        EXPECT_EQ(b(0, 1), Variant(k1 + 1));
        EXPECT_EQ(b(15, 1), Variant(12.5));
        EXPECT_EQ(b(3, 2), Variant("TRES"));
    }

    // Rewrite by key; a key nobody has (deleted by another copy of the
    // program) fails the call, which then writes none of its rows.
    Variant cambio = Variant::arreglo(0, 20, 0, 2);
    ponerFila(cambio, 1, participe(k1 + 1, csde, "22222222B", "DOS BIS", Variant(40.0)));
    ponerFila(cambio, 2, participe(k3 + 50, csde, "NADIE", "NADIE", Variant(1.0)));
    EXPECT_EQ(numeroError([&] { participes.ModificarParticipe(cambio, ruta_); }), comun::ErrSinRegistroActual);
    EXPECT_EQ(columna("SELECT nombre FROM TParticipes ORDER BY CSPA"),
              (std::vector<Variant>{Variant("UNO"), Variant("DOS"), Variant("TRES")}));
    ponerFila(cambio, 2, participe(k3, csde, "33333333C", "TRES", Variant(54.17)));
    // Returns 0 when every row is written.
    EXPECT_EQ(participes.ModificarParticipe(cambio, ruta_), 0);
    EXPECT_EQ(columna("SELECT nombre FROM TParticipes ORDER BY CSPA"),
              (std::vector<Variant>{Variant("UNO"), Variant("DOS BIS"), Variant("TRES")}));
    EXPECT_EQ(columna("SELECT PORCENPART FROM TParticipes WHERE CSPA = ?", {k1 + 1}).at(0), Variant(40.0));

    // A failing row leaves every row of its call unwritten.
    Variant mala = Variant::arreglo(0, 19, 0, 2);
    ponerFila(mala, 1, participe(0, csde, "44444444D", "CUATRO", Variant(1.0)));
    ponerFila(mala, 2, participe(0, csde, "55555555E", "CINCO", Variant(1.0)));
    // A Null name in row 2 raises ErrUsoNulo, and row 1 is not inserted either.
    mala(3, 2) = Variant::nulo();
    EXPECT_EQ(numeroError([&] { participes.Insertar(mala, ruta_); }), comun::ErrUsoNulo);
    EXPECT_EQ(contar("TParticipes"), 3);
    cambio(3, 1) = Variant("DOS TER");
    // A non-numeric percentage raises ErrTipos, and row 1's "DOS TER" is not written.
    ponerFila(cambio, 2, participe(k3, csde, "33333333C", "", Variant("no es número")));
    EXPECT_EQ(numeroError([&] { participes.ModificarParticipe(cambio, ruta_); }), comun::ErrTipos);
    EXPECT_EQ(columna("SELECT nombre FROM TParticipes ORDER BY CSPA"),
              (std::vector<Variant>{Variant("UNO"), Variant("DOS BIS"), Variant("TRES")}));

    participes.EliminarParticipes(k1, ruta_);
    participes.EliminarParticipe(k3, ruta_);
    // Deleting a key with no row raises nothing.
    participes.EliminarParticipe(k3 + 50, ruta_);
    EXPECT_EQ(columna("SELECT CSPA FROM TParticipes"), std::vector<Variant>{Variant(k1 + 1)});
}

TEST_F(Almacen, BusquedaDeParticipesYDeLaCopiaDeTrabajo)
{
    Variant p = Variant::arreglo(0, 19, 0, 3);
    ponerFila(p, 1, participe(0, 7, "11111111A", "ZAPATA", Variant(1.0)));
    ponerFila(p, 2, participe(0, 7, "22222222B", "O'NEILL", Variant(1.0)));
    ponerFila(p, 3, participe(0, 8, "12222222B", "ABAD", Variant(1.0)));
    cTParticipes participes;
    participes.Insertar(p, ruta_);
    // The scratch copy: two participants not yet stored, both with key 0.
    for (const char *dni : {"31111111A", "32222222B"})
        ejecutar("INSERT INTO TparticipesAux (CSPA, CSDE, DNI, nombre) VALUES (0, 0, ?, 'NUEVO')", {dni});
    ejecutar("INSERT INTO TparticipesAux (CSPA, CSDE, DNI, nombre) VALUES (5, 7, '39999999Z', 'OTRA')");

    const auto dnis = [&](const SentenciaBusqueda &s) {
        ConexionAbierta abierta(ruta_);
        std::vector<std::string> r;
        for (auto rs = gConexionDAO().openRecordset(s.sql, s.parametros); !rs.eof(); rs.siguiente()) {
            // Search rows carry all 20 participant columns, with the DNI in field 2.
            EXPECT_EQ(rs.numeroCampos(), 20);
            r.push_back(rs.campo(2).aTexto());
        }
        return r;
    };
    using V = std::vector<std::string>;
    // The main search sees only TParticipes and none of the scratch rows.
    EXPECT_EQ(dnis(cTParticipes::SQLBusqueda(criterios("", "", 0, 0), 0, "ASC")),
              (V{"11111111A", "22222222B", "12222222B"}));
    EXPECT_EQ(dnis(cTParticipes::SQLBusqueda(criterios("1", Variant::nulo(), 0, 0), 1, "DESC")),
              (V{"12222222B", "11111111A"}));
    EXPECT_EQ(dnis(cTParticipes::SQLBusqueda(criterios("", "o'n", 0, 0), 2, "ASC")), (V{"22222222B"}));
    EXPECT_EQ(dnis(cTParticipes::SQLBusqueda(criterios("", "", 0, 0), 2, "ASC")),
              (V{"12222222B", "22222222B", "11111111A"}));
    // The last argument chooses the CSDE of the scratch rows: 0 gives the two unsaved
    // participants, 7 gives the one with CSDE 7.
    EXPECT_EQ(dnis(cTParticipes::SQLBusquedaAux(criterios("", "", 0, 0), 1, "DESC", 0)),
              (V{"32222222B", "31111111A"}));
    EXPECT_EQ(dnis(cTParticipes::SQLBusquedaAux(criterios("3", "", 0, 0), 7, "ASC", 7)), (V{"39999999Z"}));
}

TEST_F(Almacen, CuarentaMilParticipesSeCuentanBien)
{
    const int32_t csde = insertarDeclaracion(1);
    // More rows than a 16-bit count can hold (32767), to show the counts do not wrap.
    constexpr int32_t kTotal = 40000;
    Variant p = Variant::arreglo(0, 19, 0, kTotal);
    for (int32_t f = 1; f <= kTotal; ++f)
        ponerFila(p, f, participe(0, csde, std::to_string(f), "P", Variant(0.0025)));
    cTParticipes participes;
    EXPECT_EQ(participes.Insertar(p, ruta_), kTotal);

    ConexionAbierta abierta(ruta_);
    Variant b;
    int32_t n = 0;
    ASSERT_TRUE(participes.Seleccionar(csde, b, n));
    EXPECT_EQ(n, kTotal);
    EXPECT_EQ(b.superior(2), kTotal - 1);
    // In the fresh database the keys run from 1, so the last row's key equals the total.
    EXPECT_EQ(b(0, kTotal - 1), Variant(kTotal));
    EXPECT_EQ(b(2, kTotal - 1), Variant(std::to_string(kTotal)));
}

// ------------------------------------------------------------- Successors ----

TEST_F(Almacen, SucesoresEnCentesimasRedondeadas)
{
    const int32_t csde = insertarDeclaracion(1);
    cTSucesores suc;
    {
        ConexionAbierta abierta(ruta_);
        // Key 0 gives an empty Variant, a declaration without successors gives Null, and the last
        // key of an empty table raises ErrUsoNulo.
        EXPECT_TRUE(suc.Seleccionar(0).esVacio());
        EXPECT_TRUE(suc.Seleccionar(csde).esNulo());
        EXPECT_EQ(numeroError([&] { suc.UltimoCSSU(); }), comun::ErrUsoNulo);
    }

    // As the program sends them: 12.5 % and 100.25 already multiplied by
    // 100, the percentage in single precision, the quota in double.
    const int32_t k1 = suc.Insertar(sucesores({{0, csde, "11111111A", "UNO", Variant(12.5f * 100), 100.25 * 100}}),
                                    ruta_);
    // Quotas are rounded to whole numbers: 3333.4999 becomes 3333.0 and "2,6" becomes 3.0. The
    // percentage 33.33f*100 becomes 3333.
    const int32_t k3 = suc.Insertar(sucesores({{0, csde, "22222222B", "DOS", Variant(33.33f * 100), 3333.4999},
                                               {0, csde, "33333333C", "TRES", Variant(int32_t(10)), "2,6"},
                                               {0, csde, "44444444D", "CUATRO", 0, 0}}),
                                    ruta_);
    EXPECT_GT(k1, 0);
    // Three rows give keys k1+1..k1+3, and the result is the last of them.
    EXPECT_EQ(k3, k1 + 3);
    {
        ConexionAbierta abierta(ruta_);
        EXPECT_EQ(suc.UltimoCSSU(), k3);
        const Variant s = suc.Seleccionar(csde);
        ASSERT_TRUE(s.esArreglo());
        // Seven columns, with "grabado" in column 6, and one row per successor from row 0.
        EXPECT_EQ(s.limites(1).superior, 6);
        EXPECT_EQ(s.limites(2).superior, 3);
        const std::vector<Variant> primera = {k1, csde, "11111111A", "UNO", int32_t(1250), 10025.0, "grabado"};
        for (int c = 0; c <= 6; ++c)
            EXPECT_EQ(s(c, 0), primera[static_cast<std::size_t>(c)]) << "column " << c;
        EXPECT_EQ(s(4, 1), Variant(int32_t(3333)));
        EXPECT_EQ(s(5, 1), Variant(3333.0));
        EXPECT_EQ(s(5, 2), Variant(3.0));
        EXPECT_EQ(s(6, 3), Variant("grabado"));
        EXPECT_EQ(s(0, 3), Variant(k3));
    }

    // A key nobody has fails the call, which then writes none of its rows.
    EXPECT_EQ(numeroError([&] {
                  suc.ModificarSucesor(sucesores({{k1, csde, "11111111A", "UNO BIS", 2500.4f, 50.5},
                                                  {k3 + 10, csde, "NADIE", "NADIE", 1, 1}}),
                                       ruta_);
              }),
              comun::ErrSinRegistroActual);
    EXPECT_EQ(columna("SELECT NOMBRE FROM TSucesores WHERE CSSU = ?", {k1}).at(0), Variant("UNO"));
    // 2500.4f is stored as 2500 and 50.5 rounds up to 51.0, as checked below.
    EXPECT_EQ(suc.ModificarSucesor(sucesores({{k1, csde, "11111111A", "UNO BIS", 2500.4f, 50.5}}), ruta_), 0);
    EXPECT_EQ(columna("SELECT NOMBRE FROM TSucesores WHERE CSSU = ?", {k1}).at(0), Variant("UNO BIS"));
    EXPECT_EQ(columna("SELECT PORCENPART FROM TSucesores WHERE CSSU = ?", {k1}).at(0), Variant(int32_t(2500)));
    EXPECT_EQ(columna("SELECT CUOTA FROM TSucesores WHERE CSSU = ?", {k1}).at(0), Variant(51.0));
    EXPECT_EQ(contar("TSucesores"), 4);

    // A failing row leaves every row of its call unwritten.
    EXPECT_EQ(numeroError([&] {
                  // A Null DNI in the second row makes the whole call fail, so "CINCO" is not
                  // stored either.
                  suc.Insertar(sucesores({{0, csde, "5", "CINCO", 1, 1}, {0, csde, Variant::nulo(), "SEIS", 1, 1}}),
                               ruta_);
              }),
              comun::ErrUsoNulo);
    EXPECT_EQ(contar("TSucesores"), 4);

    suc.EliminarSucesor(k1, ruta_);
    // Deleting an absent key raises nothing.
    suc.EliminarSucesor(k3 + 10, ruta_);
    EXPECT_EQ(contar("TSucesores"), 3);
    EXPECT_EQ(columna("SELECT COUNT(*) FROM TSucesores WHERE CSSU = ?", {k1}).at(0), Variant(int32_t(0)));
}

// --------------------------------------------------------------- Settings ----

TEST_F(Almacen, AjustesLeidosYGuardados)
{
    ConexionAbierta abierta(ruta_);
    cTGeneral g;
    // A new database starts at -1 with language "C".
    EXPECT_EQ(g.ObtenerActOnline(), -1) << "a new database has made no choice yet";
    EXPECT_EQ(g.ObtenerIdioma(), "C");
    for (int16_t valor : {int16_t(1), int16_t(0), int16_t(-1)}) {
        g.setActOnline(valor);
        g.GuardarActOnline();
        EXPECT_EQ(g.ObtenerActOnline(), valor);
    }
    // Spaces around the letter are dropped: " E " reads back as "E".
    for (const char *idioma : {"E", " E ", "C"}) {
        g.setIdioma(idioma);
        g.GuardarIdioma();
        EXPECT_EQ(g.ObtenerIdioma(), std::string(idioma).find('E') != std::string::npos ? "E" : "C") << idioma;
    }
    g.setIdioma("E'");
    g.GuardarIdioma();
    // An apostrophe is stored and read back as written.
    EXPECT_EQ(g.ObtenerIdioma(), "E'");

    // Two rows: both written, the first one read.
    gConexionDAO().execute("INSERT INTO TGENERAL (ActOnline, Idioma) VALUES (1, 'X')");
    g.setActOnline(0);
    g.GuardarActOnline();
    EXPECT_EQ(g.ObtenerActOnline(), 0);
    auto rs = gConexionDAO().openRecordset("SELECT COUNT(*) FROM TGENERAL WHERE ActOnline = 0");
    EXPECT_EQ(rs.campo(0), Variant(int32_t(2)));
    rs.cerrar();

    // No row: writes change nothing, reads give their defaults.
    gConexionDAO().execute("DELETE FROM TGENERAL");
    g.GuardarActOnline();
    g.GuardarIdioma();
    EXPECT_EQ(g.ObtenerActOnline(), 0);
    EXPECT_EQ(g.ObtenerIdioma(), "C");
}

// ------------------------------------------------- A write cut short ----

namespace {

// The statement number at which the hook kills the process. It is set only in the child.
int gMatarTras = 0;

void matarSiToca(int sentencia)
{
    // SIGKILL cannot be caught, so the process dies with no cleanup at all.
    if (sentencia == gMatarTras)
        raise(SIGKILL);
}

} // namespace

TEST_F(Almacen, UnProcesoMuertoAMitadDeEscrituraNoDejaFilasAMedias)
{
    struct Caso {
        const char *que;
        bool reescritura;
        int matarTras;
    };
    // An insertion is one INSERT followed by completing UPDATEs; a rewrite is a series of UPDATEs.
    // Each case kills the write after the given statement.
    const Caso casos[] = {{"after the insertion", false, 1},
                          {"between the completing updates", false, 3},
                          {"after the last completing update", false, 4},
                          {"after the first update of a rewrite", true, 1},
                          {"after the third update of a rewrite", true, 3}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.que);
        ejecutar("DELETE FROM TDeclaraciones");
        const int32_t clave = caso.reescritura ? insertarDeclaracion(1) : 0;
        // Closed before the fork so the child opens its own connection instead of sharing one
        // copied from the parent.
        gConexionDAO().Cerrar();

        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            try {
                gMatarTras = caso.matarTras;
                cTDeclaraciones::FijarGanchoEscritura(&matarSiToca);
                ConexionAbierta abierta(ruta_);
                cTDeclaraciones d;
                rellenar(d, 2);
                d.setKey_csde(clave);
                if (caso.reescritura)
                    d.Modificar();
                else
                    d.Insertar();
            } catch (...) {
            }
            // _exit skips the parent's copied cleanup. Exit code 3 fails the signal check below,
            // meaning the hook never fired.
            _exit(3);   // not killed: the hook did not run
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        // The child must have died by SIGKILL and not exited.
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "child status " << estado;

        // The row is either as it was before the write or as the write
        // would have left it, never partly written.
        const std::vector<Variant> claves = columna("SELECT CSDE FROM TDeclaraciones");
        cTDeclaraciones antes, despues;
        rellenar(antes, 1);
        rellenar(despues, 2);
        // A rewrite keeps its single row, and that row must match either the seed-1 image or the
        // seed-2 image as a whole.
        if (caso.reescritura) {
            ASSERT_EQ(claves.size(), 1u);
            const cTDeclaraciones leida = leerDeclaracion(clave);
            EXPECT_TRUE(diferencias(antes, leida).empty() || diferencias(despues, leida).empty())
                << ::testing::PrintToString(diferencias(antes, leida));
        } else if (!claves.empty()) {
            ASSERT_EQ(claves.size(), 1u);
            EXPECT_EQ(diferencias(despues, leerDeclaracion(claves[0].aLargo())), std::vector<std::string>{});
        }
    }
}
