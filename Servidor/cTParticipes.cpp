/*
 * Moves participants between the (column, row) arrays the program exchanges and the TParticipes
 * and TparticipesAux tables. kColumnas fixes the name and kind of each of the twenty columns.
 * lista and marcas build the column lists and placeholder strings from it. Before writing,
 * convertir (through valoresFila) turns each cell into the kind its column holds. Seleccionar
 * reads through the shared connection, while each writer opens the file itself and runs all its
 * rows in one transaction. The two search statements share busquedaSobre and differ only in their
 * table and their leading parameter.
 */
#include "cTParticipes.h"

#include "BaseDatos.h"
#include "Error.h"
#include "ModGeneral.h"
#include "cConexionDAO.h"

#include <array>
#include <string_view>
#include <vector>

namespace svr {

namespace {

constexpr const char *kFuente = "cTParticipes";

enum class Clase { Entero, Porcentaje, Texto };

struct ColumnaParticipe {
    const char *nombre;
    Clase clase;
};

// The twenty columns in the order of the row arrays and of the lists; every
// statement names them, so that a table rebuilt by another tool with its
// columns in another order is read the same.
constexpr std::array<ColumnaParticipe, comun::kColumnasParticipe> kColumnas = {{
    {"CSPA", Clase::Entero},      {"CSDE", Clase::Entero},     {"DNI", Clase::Texto},
    {"nombre", Clase::Texto},     {"SiglasDom", Clase::Texto}, {"NombreVia", Clase::Texto},
    {"Numero", Clase::Entero},    {"letra", Clase::Texto},     {"Escalera", Clase::Texto},
    {"Piso", Clase::Texto},       {"Mano", Clase::Texto},      {"Telefono", Clase::Entero},
    {"CodPostal", Clase::Entero}, {"CodMun", Clase::Entero},   {"NombMun", Clase::Texto},
    {"PORCENPART", Clase::Porcentaje}, {"EDIRPF", Clase::Texto}, {"EOIRPF", Clase::Texto},
    {"SimplifIVA", Clase::Texto}, {"Agric", Clase::Texto},
}};
// Keeps the column table and the array width published by the header in step: a column added to
// one and not the other stops the build.
static_assert(kColumnas.size() == cTParticipes::kUltimaColumna + 1);

// The names from index desde to the last, comma-separated, each followed by tras. For example,
// lista(1, " = ?") gives "CSDE = ?, DNI = ?, …", the SET list without CSPA, so the key itself is
// never rewritten.
std::string lista(int desde, const char *tras)
{
    std::string r;
    for (std::size_t i = static_cast<std::size_t>(desde); i < kColumnas.size(); ++i) {
        if (i > static_cast<std::size_t>(desde))
            r += ", ";
        r += kColumnas[i].nombre;
        r += tras;
    }
    return r;
}

// n placeholders joined by commas: marcas(3) gives "?, ?, ?".
std::string marcas(int n)
{
    std::string r;
    for (int i = 0; i < n; ++i)
        r += i ? ", ?" : "?";
    return r;
}

comun::Variant convertir(Clase clase, const comun::Variant &celda)
{
    switch (clase) {
    case Clase::Entero:
        return comun::Variant(celda.aLargo());
    case Clase::Porcentaje:
        // A cell for which esVacio holds is stored as 0.0 before any conversion is tried.
        if (celda.esVacio())
            return comun::Variant(0.0);
        // Through its text, so that a single-precision 33.33 is stored as
        // 33.33 and a Spanish "12,5" as 12.5.
        return comun::Variant(comun::Variant(ComaAPunto(celda.aTexto())).aDoble());
    case Clase::Texto:
        return comun::Variant(celda.aTexto());
    }
    // Reached only by a value outside the three kinds; it yields an empty Variant.
    return {};
}

SentenciaBusqueda busquedaSobre(std::string inicio, std::vector<comun::Variant> parametros,
                                const comun::Variant &arrayValores, int16_t iorder, const std::string &TipoOrden)
{
    const comun::Variant &dni = arrayValores(1);
    const comun::Variant &nombre = arrayValores(2);
    SentenciaBusqueda s{std::move(inicio), std::move(parametros)};
    busqueda::anadirPrefijo(s, "DNI", busqueda::textoCriterio(dni));
    busqueda::anadirPrefijo(s, "NOMBRE", busqueda::textoCriterio(nombre));
    // The last argument is true exactly when the sort key is DNI or NOMBRE, and false when it
    // falls back to CSPA.
    busqueda::anadirOrden(s, iorder == 1 ? "DNI" : iorder == 2 ? "NOMBRE" : "CSPA", TipoOrden, kFuente,
                          iorder == 1 || iorder == 2);
    return s;
}

// The one body of both delete methods: a single statement on the file, which removes no row for an
// unknown key.
void eliminar(int32_t CSPA, const std::string &smdbname)
{
    ArchivoEscritura archivo(smdbname);
    archivo.bd().ejecutar("DELETE FROM TParticipes WHERE CSPA = ?", {comun::Variant(CSPA)});
}

} // namespace

// With desde 0 the key CSPA is included, as the scratch copy needs. With desde 1 it is left out,
// so a row gives 19 values for columns 1 to 19.
std::vector<comun::Variant> cTParticipes::valoresFila(const comun::Variant &vBuffer, int fila, int desde)
{
    std::vector<comun::Variant> v;
    v.reserve(kColumnas.size());
    for (int c = desde; c <= kUltimaColumna; ++c)
        v.push_back(convertir(kColumnas[static_cast<std::size_t>(c)].clase, vBuffer(c, fila)));
    return v;
}

bool cTParticipes::Seleccionar(int32_t CSDE, comun::Variant &vBufferParticipes, int32_t &iNumParti)
{
    iNumParti = 0;
    if (CSDE <= 0)
        return false;
    // The only statement here that reads with *; the fields are matched to kColumnas by name
    // below.
    comun::Consulta rs = gConexionDAO().openRecordset("SELECT * FROM TParticipes WHERE CSDE = ? ORDER BY CSPA",
                                                      {comun::Variant(CSDE)});
    if (rs.eof())
        return false;
    // The columns are found by name once; the rows are gathered first and
    // the array made once, whatever their number.
    std::array<int, kColumnas.size()> posicion{};
    // For each column, the last field whose name matches it ignoring case. Extra fields are
    // ignored, and a missing column raises before any cell is read.
    for (std::size_t c = 0; c < kColumnas.size(); ++c) {
        posicion[c] = -1;
        for (int i = 0; i < rs.numeroCampos(); ++i)
            if (comun::igualesSinMayusculas(rs.nombreCampo(i), kColumnas[c].nombre))
                posicion[c] = i;
        if (posicion[c] < 0)
            comun::lanzar(comun::ErrElementoNoEncontrado, kFuente,
                          std::string("TParticipes no tiene la columna ") + kColumnas[c].nombre + ".");
    }
    std::vector<comun::Variant> celdas;
    // Cells are appended row by row in kColumnas order, so cell c of row f sits at f × 20 + c.
    for (; !rs.eof(); rs.siguiente())
        for (int p : posicion)
            celdas.push_back(rs.campo(p));
    rs.cerrar();

    // Three participants give 60 cells, so filas is 3 and the array runs (0..19, 0..2).
    const auto filas = static_cast<int32_t>(celdas.size() / kColumnas.size());
    comun::Variant buffer = comun::Variant::arreglo(0, kUltimaColumna, 0, filas - 1);
    for (int32_t f = 0; f < filas; ++f)
        for (int c = 0; c <= kUltimaColumna; ++c)
            buffer(c, f) = std::move(celdas[static_cast<std::size_t>(f) * kColumnas.size() + static_cast<std::size_t>(c)]);
    // Assigned only after every cell has been read, so an error on the way leaves the caller's
    // buffer as it was.
    vBufferParticipes = std::move(buffer);
    iNumParti = filas;
    return true;
}

SentenciaBusqueda cTParticipes::SQLBusqueda(const comun::Variant &arrayValores, int16_t iorder,
                                            const std::string &TipoOrden)
{
    return busquedaSobre("Select " + lista(0, "") + " From TParticipes Where CSPA >= 0 ", {}, arrayValores, iorder,
                         TipoOrden);
}

SentenciaBusqueda cTParticipes::SQLBusquedaAux(const comun::Variant &arrayValores, int16_t iorder,
                                               const std::string &TipoOrden, int32_t lCSDE)
{
    // The declaration key is the first parameter; the parameters of the prefix filters follow it.
    return busquedaSobre("Select " + lista(0, "") + " From TparticipesAux Where CSDE = ? AND CSPA >= 0 ",
                         {comun::Variant(lCSDE)}, arrayValores, iorder, TipoOrden);
}

const std::string &cTParticipes::SQLInsertarAux()
{
    // Built once on first use; it names all twenty columns, CSPA included, with 20 placeholders.
    static const std::string sql =
        "INSERT INTO TparticipesAux ( " + lista(0, "") + " ) VALUES ( " + marcas(kUltimaColumna + 1) + " )";
    return sql;
}

int32_t cTParticipes::Insertar(const comun::Variant &vBuffer, const std::string &smdbname)
{
    // CSPA is left out, with 19 placeholders, so the table gives each new row its key.
    static const std::string sql =
        "INSERT INTO TParticipes ( " + lista(1, "") + " ) VALUES ( " + marcas(kUltimaColumna) + " )";
    // The upper bound of the row dimension. Rows start at 1, so when that bound is 0 nothing is
    // inserted and 0 is returned.
    const int ultima = vBuffer.superior(2);
    ArchivoEscritura archivo(smdbname);
    comun::BaseDatos &bd = archivo.bd();
    comun::Transaccion t(bd);
    int32_t clave = 0;
    for (int fila = 1; fila <= ultima; ++fila) {
        bd.ejecutar(sql, valoresFila(vBuffer, fila, 1));
        // Overwritten on every row, so only the key of the last row inserted is returned.
        clave = comun::Variant::desdeEntero64(bd.ultimoId()).aLargo();
    }
    // Until this is reached, as when a row raises, none of the rows inserted so far is kept.
    t.confirmar();
    return clave;
}

int32_t cTParticipes::ModificarParticipe(const comun::Variant &vBuffer, const std::string &smdbname)
{
    static const std::string sql = "UPDATE TParticipes SET " + lista(1, " = ?") + " WHERE CSPA = ?";
    const int ultima = vBuffer.superior(2);
    ArchivoEscritura archivo(smdbname);
    comun::BaseDatos &bd = archivo.bd();
    comun::Transaccion t(bd);
    for (int fila = 1; fila <= ultima; ++fila) {
        std::vector<comun::Variant> valores = valoresFila(vBuffer, fila, 1);
        // The key from column 0 goes last, matching the WHERE CSPA = ? that follows the 19 SET
        // placeholders.
        valores.push_back(convertir(Clase::Entero, vBuffer(0, fila)));
        bd.ejecutar(sql, valores);
        // Another copy of the program may have deleted the participant
        // meanwhile: the user's edits must not vanish as if stored.
        if (bd.cambios() == 0)
            comun::lanzar(comun::ErrSinRegistroActual, kFuente,
                          "No se puede modificar el partícipe " + valores.back().aTexto() +
                              ": no está en la base de datos.");
    }
    t.confirmar();
    return 0;
}

// Both names perform the same single-row delete.
void cTParticipes::EliminarParticipes(int32_t CSPA, const std::string &smdbname) { eliminar(CSPA, smdbname); }

void cTParticipes::EliminarParticipe(int32_t CSPA, const std::string &smdbname) { eliminar(CSPA, smdbname); }

} // namespace svr
