#include "BaseDatosInterno.h"

#include <charconv>
#include <set>

// Table definitions: reading a file's schema and changing it, SQLite's
// missing ALTER TABLE forms done by rebuilding the table.

namespace comun {

using detalle::kFuente;
using detalle::noEncontrado;

namespace {

std::string mayusculasAscii(std::string_view s)
{
    // Only ASCII letters change; bytes of multi-byte characters are left alone.
    std::string r(s);
    for (char &c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return r;
}

std::string recortar(std::string_view s)
{
    // Text that is empty or only spaces gives an empty string.
    const auto inicio = s.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos)
        return {};
    const auto fin = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(inicio, fin - inicio + 1));
}



// Upper-case words of an SQL text, outside quotes and brackets.
std::set<std::string> palabrasSql(std::string_view sql)
{
    std::set<std::string> r;
    std::string w;
    // Example: CREATE TABLE "x" (a INT CHECK (a > 0)) gives {CREATE, TABLE, A, INT, CHECK, 0}; the
    // quoted x is skipped.
    for (size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '"' || c == '\'' || c == '`' || c == '[') {
            const char cierre = c == '[' ? ']' : c;
            const auto fin = sql.find(cierre, i + 1);
            // An unclosed quote or bracket ends the scan. A doubled quote inside a string just
            // opens another skipped section.
            i = fin == std::string_view::npos ? sql.size() : fin;
            if (!w.empty())
                r.insert(mayusculasAscii(w));
            w.clear();
            continue;
        }
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
            w += c;
        } else {
            if (!w.empty())
                r.insert(mayusculasAscii(w));
            w.clear();
        }
    }
    if (!w.empty())
        r.insert(mayusculasAscii(w));
    return r;
}

bool nombresIguales(std::string_view a, std::string_view b, Comparacion c)
{
    return c == Comparacion::Exacta ? a == b : igualesSinMayusculas(a, b);
}

void leerTipo(DefColumna &c)
{
    // Example: " varchar(50)" becomes "VARCHAR(50)", the bracket is at 7, base is "VARCHAR",
    // tamano becomes 50 and the column is Texto.
    const std::string t = mayusculasAscii(recortar(c.tipoDeclarado));
    const auto par = t.find('(');
    const std::string base = recortar(std::string_view(t).substr(0, par));
    if (par != std::string::npos) {
        int n = 0;
        const char *p = t.data() + par + 1;
        while (*p == ' ')
            ++p;
        // tamano is set only when there is a bracket. With no digits after it, n stays 0;
        // "DECIMAL(10,2)" gives 10.
        std::from_chars(p, t.data() + t.size(), n);
        c.tamano = n;
    }
    if (base.find("CHAR") != std::string::npos || base.find("TEXT") != std::string::npos ||
        base.find("CLOB") != std::string::npos)
        c.tipo = TipoColumna::Texto;
    else if (base == "SMALLINT" || base == "TINYINT")
        c.tipo = TipoColumna::Entero16;
    else if (base.find("INT") != std::string::npos || base == "LONG")
        c.tipo = TipoColumna::Entero32;
    else if (base.find("DOUBLE") != std::string::npos || base == "REAL" || base == "FLOAT")
        c.tipo = TipoColumna::Doble;
    else
        c.tipo = TipoColumna::Otro;
}

std::string tipoSql(const DefColumna &c)
{
    // AUTOINCREMENT is accepted only on an INTEGER PRIMARY KEY, so the declared type is ignored
    // here.
    if (c.autoincremento)
        return "INTEGER";
    // A declared type read from the file wins over tipo, so it is written back unchanged. Otro
    // with none gives no type at all.
    if (!c.tipoDeclarado.empty())
        return c.tipoDeclarado;
    switch (c.tipo) {
    case TipoColumna::Texto:
        return c.tamano > 0 ? "VARCHAR(" + std::to_string(c.tamano) + ")" : "TEXT";
    case TipoColumna::Entero16:
        return "SMALLINT";
    case TipoColumna::Entero32:
        return "INTEGER";
    case TipoColumna::Doble:
        return "DOUBLE";
    case TipoColumna::Otro:
        break;
    }
    return {};
}

// SQLite takes a literal after DEFAULT and anything else only in brackets.
std::string expresionPredeterminada(const std::string &e)
{
    const std::string t = recortar(e);
    if (t.empty())
        return "NULL";
    const char c = t.front();
    const std::string m = mayusculasAscii(t);
    // Example: "0", "'abc'" and "CURRENT_TIMESTAMP" stay as they are, and "date('now')" becomes
    // "(date('now'))". Empty text becomes NULL.
    if (c == '\'' || c == '(' || c == '+' || c == '-' || (c >= '0' && c <= '9') || m == "NULL" ||
        m == "TRUE" || m == "FALSE" || m.rfind("CURRENT_", 0) == 0)
        return t;
    return "(" + t + ")";
}

std::string columnaSql(const DefColumna &c, bool clavePrimariaEnColumna)
{
    std::string s = citarIdentificador(c.nombre);
    const std::string tipo = tipoSql(c);
    if (!tipo.empty())
        s += " " + tipo;
    if (c.autoincremento) {
        s += " NOT NULL PRIMARY KEY AUTOINCREMENT";
    } else {
        if (c.requerido)
            s += " NOT NULL";
        // clavePrimariaEnColumna is false when the key is written as a table constraint instead,
        // or when an auto-increment column is the key.
        if (c.clavePrimaria && clavePrimariaEnColumna)
            s += " PRIMARY KEY";
    }
    if (c.predeterminado)
        s += " DEFAULT " + expresionPredeterminada(*c.predeterminado);
    std::string colacion = c.intercalacion;
    // A text column with no stated collation gets NOCASE. A column read by columnas() always has
    // one (BINARY when the engine gives none), so a rebuild keeps BINARY rather than switching to
    // NOCASE.
    if (colacion.empty() && c.tipo == TipoColumna::Texto && !c.autoincremento)
        colacion = "NOCASE";
    if (!colacion.empty() && mayusculasAscii(colacion) != "BINARY")
        s += " COLLATE " + colacion;
    return s;
}

std::string listaColumnas(const std::vector<std::string> &nombres)
{
    std::string s;
    for (const auto &n : nombres) {
        if (!s.empty())
            s += ", ";
        s += citarIdentificador(n);
    }
    return s;
}

std::string crearTablaSql(std::string_view nombre, const std::vector<DefColumna> &columnas,
                          const std::vector<std::vector<std::string>> &unicas)
{
    std::vector<std::string> clave;
    bool hayAutoincremento = false;
    for (const auto &c : columnas) {
        if (c.clavePrimaria && !c.autoincremento)
            clave.push_back(c.nombre);
        hayAutoincremento = hayAutoincremento || c.autoincremento;
    }
    // An auto-increment column is the only key. Otherwise one key column is marked inline, and
    // several become a table constraint, e.g. keys a and b give PRIMARY KEY ("a", "b").
    const bool claveEnColumna = clave.size() == 1 && !hayAutoincremento;
    std::string s = "CREATE TABLE " + citarIdentificador(nombre) + " (";
    for (size_t i = 0; i < columnas.size(); ++i)
        s += (i ? ", " : "") + columnaSql(columnas[i], claveEnColumna);
    if (clave.size() > 1 && !hayAutoincremento)
        s += ", PRIMARY KEY (" + listaColumnas(clave) + ")";
    for (const auto &u : unicas)
        s += ", UNIQUE (" + listaColumnas(u) + ")";
    return s + ")";
}

size_t buscarColumna(const std::vector<DefColumna> &cols, std::string_view nombre)
{
    // An exact match is tried first, so with both "Id" and "ID" present each is found by its own
    // spelling.
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].nombre == nombre)
            return i;
    for (size_t i = 0; i < cols.size(); ++i)
        if (igualesSinMayusculas(cols[i].nombre, nombre))
            return i;
    noEncontrado(nombre);
}

// Sets a connection flag for the length of a scope.
class PragmaTemporal {
public:
    // The flag is set back to restaurar, not to whatever it held before.
    PragmaTemporal(BaseDatos &bd, std::string nombre, int valor, int restaurar)
        : bd_(bd), nombre_(std::move(nombre)), restaurar_(restaurar)
    {
        bd_.ejecutar("PRAGMA " + nombre_ + " = " + std::to_string(valor));
    }
    ~PragmaTemporal()
    {
        // A destructor must not throw, so a failing restore is ignored.
        try {
            bd_.ejecutar("PRAGMA " + nombre_ + " = " + std::to_string(restaurar_));
        } catch (...) {
        }
    }

private:
    BaseDatos &bd_;
    std::string nombre_;
    int restaurar_;
};


} // namespace

std::vector<std::string> BaseDatos::tablas()
{
    std::vector<std::string> r;
    // LIKE's _ matches any character; the ESCAPE makes it literal, so only names that start with
    // "sqlite_" are left out.
    for (Consulta q = consultar("SELECT name FROM sqlite_master WHERE type = 'table' "
                                "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name COLLATE NOCASE");
         !q.eof(); q.siguiente())
        r.push_back(q.campo(0).aTexto());
    return r;
}

bool BaseDatos::existeTabla(std::string_view nombre, Comparacion c)
{
    for (const auto &t : tablas())
        if (nombresIguales(t, nombre, c))
            return true;
    return false;
}

namespace {
std::string nombreReal(BaseDatos &bd, std::string_view tabla)
{
    for (const auto &t : bd.tablas())
        if (t == tabla)
            return t;
    for (const auto &t : bd.tablas())
        if (igualesSinMayusculas(t, tabla))
            return t;
    noEncontrado(tabla);
}
} // namespace

std::vector<DefColumna> BaseDatos::columnas(std::string_view tabla)
{
    const std::string real = nombreReal(*this, tabla);
    std::vector<DefColumna> r;
    for (Consulta q = consultar("SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)", {real});
         !q.eof(); q.siguiente()) {
        DefColumna c;
        c.posicion = q.campo(0).aLargo();
        c.nombre = q.campo(1).aTexto();
        c.tipoDeclarado = q.campo(2).aTexto();
        c.requerido = q.campo(3).aLargo() != 0;
        const Variant pred = q.campo(4);
        if (!pred.esNulo())
            c.predeterminado = pred.aTexto();
        c.clavePrimaria = q.campo(5).aLargo() != 0;
        leerTipo(c);
        const char *tipo = nullptr, *colacion = nullptr;
        int noNulo = 0, clave = 0, autoinc = 0;
        // table_info gives no collation and no auto-increment flag; this call gives both. When it
        // fails they keep DefColumna's values.
        if (sqlite3_table_column_metadata(conexion().db, "main", real.c_str(), c.nombre.c_str(), &tipo, &colacion,
                                          &noNulo, &clave, &autoinc) == SQLITE_OK) {
            c.intercalacion = colacion ? colacion : "BINARY";
            c.autoincremento = autoinc != 0;
        }
        // Clearing the declared type makes tipoSql write INTEGER again on a rebuild.
        if (c.autoincremento)
            c.tipoDeclarado.clear();
        r.push_back(std::move(c));
    }
    return r;
}

bool BaseDatos::existeColumna(std::string_view tabla, std::string_view columna, Comparacion c)
{
    for (const auto &col : columnas(tabla))
        if (nombresIguales(col.nombre, columna, c))
            return true;
    return false;
}

std::vector<DefIndice> BaseDatos::indices(std::string_view tabla)
{
    const std::string real = nombreReal(*this, tabla);
    std::vector<DefIndice> r;
    for (Consulta q = consultar("SELECT name, \"unique\" FROM pragma_index_list(?) ORDER BY seq", {real}); !q.eof();
         q.siguiente()) {
        DefIndice i;
        i.nombre = q.campo(0).aTexto();
        i.unico = q.campo(1).aLargo() != 0;
        // A key on an expression has no column name.
        for (Consulta c = consultar("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {i.nombre}); !c.eof();
             c.siguiente())
            i.columnas.push_back(c.campo(0).esNulo() ? std::string() : c.campo(0).aTexto());
        r.push_back(std::move(i));
    }
    return r;
}

namespace {

// Whether db can build the code of the statement sql, which is never run:
// false when the engine names a function or an order of text it does not
// have or does not run from a file's schema; any other failure is the
// engine's error.
bool seEvalua(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *st = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    sqlite3_finalize(st);
    // rc & 0xFF is the primary code of an extended result; finalize is called on a null statement
    // too, which the engine ignores.
    if ((rc & 0xFF) == SQLITE_ERROR)
        return false;
    if (rc != SQLITE_OK)
        detalle::errorMotor(db, sql);
    return true;
}

} // namespace

std::optional<std::string> BaseDatos::indiceNoEvaluable()
{
    // The engine says which functions and orders an index uses only when it
    // builds the code that evaluates it: a rebuild of the index does that
    // for its key and its condition, and preparing it runs nothing.  An
    // index named by schema, so that no order of text of that name is
    // rebuilt instead.
    sqlite3 *db = conexion().db;
    for (Consulta q = consultar("SELECT name, tbl_name, sql IS NULL FROM sqlite_master WHERE type = 'index' "
                                "ORDER BY name");
         !q.eof(); q.siguiente()) {
        if (!seEvalua(db, "REINDEX main." + citarIdentificador(q.campo(0).aTexto())))
            return q.campo(q.campo(2).aLargo() != 0 ? 1 : 0).aTexto();
    }
    return std::nullopt;
}

bool BaseDatos::tablaEvaluable(std::string_view tabla)
{
    // Preparing an insertion makes the engine build the code of every
    // expression and comparison a write to the table evaluates; it is never
    // run.
    return seEvalua(conexion().db, "INSERT INTO main." + citarIdentificador(tabla) + " DEFAULT VALUES");
}

int64_t BaseDatos::contadorAutoincremento(std::string_view tabla)
{
    const std::string real = nombreReal(*this, tabla);
    // The engine makes its counters table with the first AUTOINCREMENT table.
    if (consultar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'")
            .campo(0)
            .aLargo() == 0)
        return 0;
    Consulta q = consultar("SELECT seq FROM sqlite_sequence WHERE name = ?", {real});
    // Read through aDoble because valorColumna turns counters past 32 bits into doubles.
    return q.eof() ? 0 : static_cast<int64_t>(q.campo(0).aDoble());
}

void BaseDatos::crearIndice(std::string_view tabla, const DefIndice &indice)
{
    if (indice.columnas.empty())
        lanzar(ErrArgumentoNoValido, kFuente, "El índice " + indice.nombre + " no tiene columnas.");
    // Columns are quoted as names, so an index on an expression cannot be made here.
    ejecutar(std::string("CREATE ") + (indice.unico ? "UNIQUE " : "") + "INDEX " + citarIdentificador(indice.nombre) +
             " ON " + citarIdentificador(tabla) + " (" + listaColumnas(indice.columnas) + ")");
}

void BaseDatos::crearTabla(const DefTabla &tabla)
{
    // A failing index rolls the new table back too.
    Transaccion t(*this);
    ejecutar(crearTablaSql(tabla.nombre, tabla.columnas, {}));
    for (const auto &i : tabla.indices)
        crearIndice(tabla.nombre, i);
    t.confirmar();
}

void BaseDatos::anadirColumna(std::string_view tabla, const DefColumna &columna, std::string_view antesDe)
{
    Transaccion t(*this);
    const std::string real = nombreReal(*this, tabla);
    // A missing antesDe throws before the table is touched. ADD COLUMN always appends, so the move
    // that follows is a rebuild in the same transaction.
    if (!antesDe.empty())
        buscarColumna(columnas(real), antesDe);
    ejecutar("ALTER TABLE " + citarIdentificador(real) + " ADD COLUMN " + columnaSql(columna, true));
    if (!antesDe.empty())
        moverColumnaAntesDe(real, columna.nombre, antesDe);
    t.confirmar();
}

void BaseDatos::eliminarColumna(std::string_view tabla, std::string_view columna)
{
    const std::string real = nombreReal(*this, tabla);
    ejecutar("ALTER TABLE " + citarIdentificador(real) + " DROP COLUMN " + citarIdentificador(columna));
}

void BaseDatos::renombrarColumna(std::string_view tabla, std::string_view viejo, std::string_view nuevo)
{
    const std::string real = nombreReal(*this, tabla);
    ejecutar("ALTER TABLE " + citarIdentificador(real) + " RENAME COLUMN " + citarIdentificador(viejo) + " TO " +
             citarIdentificador(nuevo));
}

void BaseDatos::cambiarColumna(std::string_view tabla, const DefColumna &columna)
{
    auto cols = columnas(tabla);
    DefColumna &c = cols[buscarColumna(cols, columna.nombre)];
    const std::string nombre = c.nombre;
    const int posicion = c.posicion;
    // The existing name and position are kept, so this cannot rename; renombrarColumna does.
    c = columna;
    c.nombre = nombre;
    c.posicion = posicion;
    reconstruir(tabla, cols);
}

void BaseDatos::cambiarTamanoColumna(std::string_view tabla, std::string_view columna, int tamano)
{
    if (tamano <= 0)
        lanzar(ErrArgumentoNoValido, kFuente, "Tamaño de columna no válido: " + std::to_string(tamano) + ".");
    auto cols = columnas(tabla);
    DefColumna &c = cols[buscarColumna(cols, columna)];
    // Clearing the declared type makes tipoSql write the size, e.g. 50 gives VARCHAR(50); the
    // collation read from the file is kept.
    c.tipo = TipoColumna::Texto;
    c.tamano = tamano;
    c.tipoDeclarado.clear();
    reconstruir(tabla, cols);
}

void BaseDatos::ordenarColumnas(std::string_view tabla, const std::vector<std::string> &orden)
{
    const auto cols = columnas(tabla);
    // The size check and usada together catch duplicates: three columns with order {a, a, b} pass
    // the size check, but the second a throws.
    if (orden.size() != cols.size())
        lanzar(ErrArgumentoNoValido, kFuente,
               "El nuevo orden de la tabla " + std::string(tabla) + " debe nombrar cada columna una vez.");
    std::vector<DefColumna> nuevas;
    std::vector<bool> usada(cols.size(), false);
    for (const auto &n : orden) {
        const size_t i = buscarColumna(cols, n);
        if (usada[i])
            lanzar(ErrArgumentoNoValido, kFuente, "La columna " + n + " aparece dos veces en el nuevo orden.");
        usada[i] = true;
        nuevas.push_back(cols[i]);
    }
    reconstruir(tabla, nuevas);
}

void BaseDatos::moverColumnaAntesDe(std::string_view tabla, std::string_view columna, std::string_view antesDe)
{
    auto cols = columnas(tabla);
    const size_t i = buscarColumna(cols, columna);
    const DefColumna movida = cols[i];
    // Moving a column before itself changes nothing.
    if (!antesDe.empty() && igualesSinMayusculas(movida.nombre, antesDe))
        return;
    cols.erase(cols.begin() + static_cast<std::ptrdiff_t>(i));
    if (antesDe.empty())
        cols.push_back(movida);
    else
        cols.insert(cols.begin() + static_cast<std::ptrdiff_t>(buscarColumna(cols, antesDe)), movida);
    reconstruir(tabla, cols);
}

// SQLite cannot change a column's place or type in place: the table is made
// again with the new definitions, its rows copied, and its indexes, triggers
// and auto-increment counter put back, all in one transaction.
void BaseDatos::reconstruir(std::string_view tabla, const std::vector<DefColumna> &nuevas)
{
    const std::string real = nombreReal(*this, tabla);
    std::string sqlTabla;
    {
        Consulta q = consultar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {real});
        sqlTabla = q.campo(0).aTexto();
    }
    const auto palabras = palabrasSql(sqlTabla);
    // These words mark parts that crearTablaSql cannot write again, so the rebuild is refused
    // before anything changes.
    for (const char *p : {"CHECK", "REFERENCES", "WITHOUT", "GENERATED"})
        if (palabras.count(p))
            lanzar(ErrArgumentoNoValido, kFuente,
                   "La tabla " + real + " tiene restricciones (" + p + ") que no se pueden conservar al reordenarla.");

    const auto viejas = columnas(real);
    bool hayAutoincremento = false;
    for (const auto &c : viejas)
        hayAutoincremento = hayAutoincremento || c.autoincremento;

    // UNIQUE constraints written in the table itself.
    std::vector<std::vector<std::string>> unicas;
    // Indexes of origin 'u' come from UNIQUE constraints. They have no SQL to run again, so they
    // are written into the new CREATE TABLE.
    for (Consulta q = consultar("SELECT name FROM pragma_index_list(?) WHERE origin = 'u' ORDER BY seq", {real});
         !q.eof(); q.siguiente()) {
        std::vector<std::string> cols;
        for (Consulta c = consultar("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {q.campo(0).aTexto()});
             !c.eof(); c.siguiente())
            cols.push_back(c.campo(0).aTexto());
        unicas.push_back(std::move(cols));
    }
    std::vector<std::string> otros;   // indexes and triggers, as written
    // Automatic indexes are left out by sql IS NOT NULL. The rest are run again after the rename,
    // and one that names a column now gone fails and undoes the rebuild.
    for (Consulta q = consultar("SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') "
                                "AND tbl_name = ? AND sql IS NOT NULL ORDER BY rowid",
                                {real});
         !q.eof(); q.siguiente())
        otros.push_back(q.campo(0).aTexto());
    // Read before the table is dropped, while its row in sqlite_sequence is still there.
    const int64_t contador = hayAutoincremento ? contadorAutoincremento(real) : 0;

    std::vector<std::string> copiadas;
    // Only columns in both lists, with exactly the same name, are copied; new columns get their
    // default values.
    for (const auto &n : nuevas)
        for (const auto &v : viejas)
            if (v.nombre == n.nombre)
                copiadas.push_back(n.nombre);

    // Example: for t the new table is "t_reconstruida", or "t_reconstruida_" if that name is
    // taken.
    std::string temporal = real + "_reconstruida";
    while (existeTabla(temporal))
        temporal += "_";

    Transaccion t(*this);
    // The old name disappears for a moment; views that use it must not be
    // checked until it is back.
    PragmaTemporal legado(*this, "legacy_alter_table", 1, 0);
    ejecutar(crearTablaSql(temporal, nuevas, unicas));
    if (!copiadas.empty())
        ejecutar("INSERT INTO " + citarIdentificador(temporal) + " (" + listaColumnas(copiadas) + ") SELECT " +
                 listaColumnas(copiadas) + " FROM " + citarIdentificador(real));
    ejecutar("DROP TABLE " + citarIdentificador(real));
    ejecutar("ALTER TABLE " + citarIdentificador(temporal) + " RENAME TO " + citarIdentificador(real));
    for (const auto &sql : otros)
        ejecutar(sql);
    if (hayAutoincremento) {
        // Copying the rows may have set a counter under the temporary name, so both rows are
        // removed and the old value, e.g. 57, is put back under the real name.
        ejecutar("DELETE FROM sqlite_sequence WHERE name IN (?, ?)", {real, temporal});
        if (contador > 0)
            ejecutar("INSERT INTO sqlite_sequence (name, seq) VALUES (?, " + std::to_string(contador) + ")", {real});
    }
    t.confirmar();
}

} // namespace comun
