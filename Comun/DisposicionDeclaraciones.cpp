#include "DisposicionDeclaraciones.h"

#include "ColumnasDeclaracion.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace comun {

namespace {

// A column as a layout of the program defines it: declared type, NOT NULL,
// default as the schema spells it, collation, and whether it is the table's
// generated key (INTEGER PRIMARY KEY AUTOINCREMENT).
struct Columna {
    std::string nombre;
    std::string tipo;
    bool requerido = false;
    std::optional<std::string> predeterminado;
    std::string intercalacion = "BINARY";
    bool clave = false;
};

Columna clave(const char *nombre) { return {nombre, "INTEGER", true, std::nullopt, "BINARY", true}; }
Columna texto(const char *nombre, int tamano, const char *predeterminado = "''", bool requerido = false)
{
    return {nombre, tamano ? "VARCHAR(" + std::to_string(tamano) + ")" : "TEXT", requerido,
            predeterminado ? std::optional<std::string>(predeterminado) : std::nullopt, "BINARY", false};
}
Columna numero(const char *nombre, const char *tipo, const char *predeterminado = "0", bool requerido = false)
{
    return {nombre, tipo, requerido, std::string(predeterminado), "BINARY", false};
}
Columna sinMayusculas(Columna c)
{
    c.intercalacion = "NOCASE";
    return c;
}

// One table: its columns in the current layout; those of them that an
// upgrade adds (an older file may lack them); and the definitions older
// layouts had, of a column the upgrade redefines or of one it removes.
struct TablaDisposicion {
    const char *nombre;
    bool creadaPorActualizacion;   // an older file may lack the whole table
    std::vector<Columna> columnas;
    std::vector<std::string> anadidas;
    std::vector<Columna> anteriores;
    std::vector<std::string> retiradas;
};

// What a table of the declarations database is declared with in every layout
// of the program; anything else in a table's definition (UNIQUE, CHECK,
// REFERENCES, ON CONFLICT, GENERATED, WITHOUT ROWID, ...) is not.
constexpr const char *kPalabrasDefinicion[] = {"CREATE",  "TABLE", "INTEGER",  "PRIMARY", "KEY",
                                               "AUTOINCREMENT", "NOT", "NULL", "DEFAULT", "COLLATE",
                                               "NOCASE",  "BINARY", "TEXT",    "VARCHAR", "SMALLINT",
                                               "DOUBLE"};

std::vector<Columna> participes(bool conClave)
{
    std::vector<Columna> c = {conClave ? clave("CSPA") : numero("CSPA", "INTEGER"),
                              numero("CSDE", "INTEGER"),
                              sinMayusculas(texto("DNI", 9)),
                              sinMayusculas(texto("nombre", 30)),
                              texto("SiglasDom", 2),
                              texto("NombreVia", 30),
                              numero("Numero", "INTEGER"),
                              texto("letra", 2),
                              texto("Escalera", 2),
                              texto("Piso", 2),
                              texto("Mano", 3),
                              numero("Telefono", "INTEGER"),
                              numero("CodPostal", "INTEGER"),
                              numero("CodMun", "INTEGER"),
                              texto("NombMun", 0),
                              numero("PORCENPART", "DOUBLE"),
                              texto("EDIRPF", 1),
                              texto("EOIRPF", 1),
                              texto("SimplifIVA", 1),
                              texto("Agric", 1)};
    return c;
}

// TDeclaraciones is read from the column table: what each column is stored
// as, and the upgrade that added it.
TablaDisposicion declaraciones()
{
    TablaDisposicion t{"TDeclaraciones", false, {clave(declaracion::kColumnaClave.data())}, {}, {}, {}};
    for (const auto &c : declaracion::columnasDeclaracion()) {
        if (!c.tieneColumna())
            continue;
        const DefColumna d = declaracion::definicionAlmacen(c);
        t.columnas.push_back(
            {d.nombre, declaracion::tipoDeclarado(c), d.requerido, d.predeterminado, d.intercalacion, false});
        if (c.paso != 0)
            t.anadidas.push_back(c.columna);
    }
    // The first releases' short answers, widened when the successors table
    // came, and the stray column of one release.
    t.anteriores = {texto("APARTADOS", 7), texto("DESCRICAUSA6", 40), texto("IVACUOADUx4", 1),
                    texto("IVACUOADUx4", 0, nullptr)};
    t.retiradas = {"IVACUOADUx4"};
    return t;
}

const std::vector<TablaDisposicion> &tablasConocidas()
{
    static const std::vector<TablaDisposicion> t = {
        declaraciones(),
        {"TParticipes", false, participes(true), {}, {}, {}},
        {"TparticipesAux", false, participes(false), {}, {}, {}},
        {"TSucesores", true,
         {clave("CSSU"), numero("CSDE", "INTEGER", "0", true), texto("DNI", 9), texto("NOMBRE", 40, "'0'"),
          numero("PORCENPART", "SMALLINT"), numero("CUOTA", "DOUBLE")},
         {}, {}, {}},
        {"TGENERAL", true,
         {numero("ActOnline", "SMALLINT", "-1", true), texto("Idioma", 9), numero("Version", "INTEGER", "0", true)},
         {"Version"}, {}, {}},
    };
    return t;
}

bool contiene(const std::vector<std::string> &nombres, std::string_view nombre)
{
    return std::any_of(nombres.begin(), nombres.end(),
                       [&](const std::string &n) { return igualesSinMayusculas(n, nombre); });
}

std::string normalizado(std::string_view s)
{
    std::string r;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            r += (c >= 'a' && c <= 'z') ? char(c - 32) : c;
    return r;
}

bool igual(const Columna &esperada, const DefColumna &real)
{
    if (esperada.clave || real.autoincremento || real.clavePrimaria)
        return esperada.clave && real.autoincremento && real.clavePrimaria;
    const auto sinBlancos = [](const std::optional<std::string> &p) {
        return p ? std::optional<std::string>(normalizado(*p)) : std::nullopt;
    };
    return normalizado(real.tipoDeclarado) == esperada.tipo && real.requerido == esperada.requerido &&
           sinBlancos(real.predeterminado) == sinBlancos(esperada.predeterminado) &&
           normalizado(real.intercalacion) == esperada.intercalacion;
}

// The words of an SQL text outside quotes and brackets, in upper case;
// numbers left out.
std::vector<std::string> palabrasFuera(std::string_view sql)
{
    std::vector<std::string> r;
    std::string w;
    const auto cerrar = [&] {
        if (!w.empty() && !(w[0] >= '0' && w[0] <= '9'))
            r.push_back(normalizado(w));
        w.clear();
    };
    for (size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '"' || c == '\'' || c == '`' || c == '[') {
            cerrar();
            const char fin = c == '[' ? ']' : c;
            const auto j = sql.find(fin, i + 1);
            i = j == std::string_view::npos ? sql.size() : j;
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            cerrar();
            const auto j = sql.find('\n', i);
            i = j == std::string_view::npos ? sql.size() : j;
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            cerrar();
            const auto j = sql.find("*/", i + 2);
            i = j == std::string_view::npos ? sql.size() : j + 1;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                   static_cast<unsigned char>(c) >= 0x80) {
            w += c;
        } else {
            cerrar();
        }
    }
    cerrar();
    return r;
}

// Whether the table's statement holds only what a layout of the program
// writes: the words above and the names of its own columns.
bool soloDefinicionPropia(BaseDatos &bd, const std::string &tabla, const TablaDisposicion &t)
{
    Consulta q = bd.consultar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {tabla});
    if (q.eof())
        return false;
    std::vector<std::string> permitidas(std::begin(kPalabrasDefinicion), std::end(kPalabrasDefinicion));
    permitidas.push_back(normalizado(tabla));
    for (const auto &c : t.columnas)
        permitidas.push_back(normalizado(c.nombre));
    for (const auto &c : t.anteriores)
        permitidas.push_back(normalizado(c.nombre));
    for (const std::string &p : palabrasFuera(q.campo(0).aTexto()))
        if (std::find(permitidas.begin(), permitidas.end(), p) == permitidas.end())
            return false;
    return true;
}

std::string nombreReal(const std::vector<std::string> &tablas, std::string_view nombre)
{
    for (const auto &t : tablas)
        if (igualesSinMayusculas(t, nombre))
            return t;
    return {};
}

// A table of the file, as its schema declares it.
struct TablaArchivo {
    std::string nombre;
    // A table of one of the engine's modules (full text, R*Tree...), told by
    // its statement alone: nothing here may read it nor build code on it, as
    // that runs the module's code.
    bool deModulo;
};

std::vector<TablaArchivo> tablasArchivo(BaseDatos &bd)
{
    std::vector<TablaArchivo> r;
    for (Consulta v = bd.consultar("SELECT name, coalesce(sql, '') FROM sqlite_master WHERE type = 'table' "
                                   "ORDER BY name");
         !v.eof(); v.siguiente()) {
        const std::vector<std::string> palabras = palabrasFuera(v.campo(1).aTexto());
        r.push_back({v.campo(0).aTexto(), palabras.size() > 1 && palabras[0] == "CREATE" && palabras[1] == "VIRTUAL"});
    }
    return r;
}

} // namespace

std::optional<std::string> objetoNoEvaluable(BaseDatos &bd)
{
    if (std::optional<std::string> indice = bd.indiceNoEvaluable())
        return indice;
    const std::vector<TablaArchivo> tablas = tablasArchivo(bd);
    // A module keeps what it holds in tables named after its own, which go
    // with it: the engine lets nobody but the module write to them.
    const auto dondeGuardaUnModulo = [&](const std::string &nombre) {
        return std::any_of(tablas.begin(), tablas.end(), [&](const TablaArchivo &m) {
            return m.deModulo && nombre.size() > m.nombre.size() && nombre[m.nombre.size()] == '_' &&
                   igualesSinMayusculas(std::string_view(nombre).substr(0, m.nombre.size()), m.nombre);
        });
    };
    for (const TablaArchivo &t : tablas)
        if (!t.deModulo && !dondeGuardaUnModulo(t.nombre) && !bd.tablaEvaluable(t.nombre))
            return t.nombre;
    return std::nullopt;
}

ComprobacionDisposicion comprobarDisposicionDeclaraciones(BaseDatos &bd, MomentoComprobacion momento)
{
    const bool alDia = momento == MomentoComprobacion::ProgramaEnMarcha;
    // The program uses none: whatever the name, even one the engine
    // reserves for itself and another tool wrote into the schema.
    Consulta q = bd.consultar("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view') "
                              "ORDER BY type, name");
    if (!q.eof())
        return {q.campo(0).aTexto() == "trigger" ? MotivoRechazo::Disparador : MotivoRechazo::Vista,
                q.campo(1).aTexto()};
    q.cerrar();
    // Nor any table of the engine's modules.
    for (const TablaArchivo &t : tablasArchivo(bd))
        if (t.deModulo)
            return {MotivoRechazo::TablaVirtual, t.nombre};
    // Nor any index or table it cannot evaluate, its own or another tool's.
    if (const std::optional<std::string> objeto = objetoNoEvaluable(bd))
        return {MotivoRechazo::FuncionNoEvaluable, *objeto};

    const std::vector<std::string> tablas = bd.tablas();
    for (const TablaDisposicion &t : tablasConocidas()) {
        const std::string real = nombreReal(tablas, t.nombre);
        if (real.empty()) {
            if (t.creadaPorActualizacion && !alDia)
                continue;
            return {MotivoRechazo::FaltaTabla, t.nombre};
        }
        std::vector<std::string> tiene;
        for (const DefColumna &c : bd.columnas(real)) {
            tiene.push_back(c.nombre);
            const std::string objeto = std::string(t.nombre) + "." + c.nombre;
            const auto mismoNombre = [&](const Columna &e) { return igualesSinMayusculas(e.nombre, c.nombre); };
            const auto actual = std::find_if(t.columnas.begin(), t.columnas.end(), mismoNombre);
            const bool anterior = std::any_of(t.anteriores.begin(), t.anteriores.end(), mismoNombre);
            if (actual == t.columnas.end() && !anterior)
                return {MotivoRechazo::ColumnaAjena, objeto};
            const bool conocida =
                (actual != t.columnas.end() && igual(*actual, c)) ||
                std::any_of(t.anteriores.begin(), t.anteriores.end(),
                            [&](const Columna &e) { return mismoNombre(e) && igual(e, c); });
            if (!conocida)
                return {MotivoRechazo::Definicion, objeto};
        }
        for (const Columna &c : t.columnas)
            if ((alDia || !contiene(t.anadidas, c.nombre)) && !contiene(tiene, c.nombre))
                return {MotivoRechazo::FaltaColumna, std::string(t.nombre) + "." + c.nombre};
        if (!soloDefinicionPropia(bd, real, t))
            return {MotivoRechazo::Definicion, t.nombre};

        // An index can only speed a read up, unless it is unique: then it
        // can make a save fail or, with a conflict clause, replace another
        // declaration's row.  The one unique index of the program is on the
        // generated key, which is unique anyway.
        const auto claveTabla = std::find_if(t.columnas.begin(), t.columnas.end(),
                                             [](const Columna &c) { return c.clave; });
        for (const DefIndice &i : bd.indices(real)) {
            if (!i.unico)
                continue;
            const bool sobreClave = claveTabla != t.columnas.end() && i.columnas.size() == 1 &&
                                    igualesSinMayusculas(i.columnas[0], claveTabla->nombre);
            if (!sobreClave)
                return {MotivoRechazo::IndiceUnico, i.nombre};
        }
    }
    return {};
}

std::string describirRechazo(const ComprobacionDisposicion &c, bool euskera)
{
    const std::string &o = c.objeto;
    switch (c.motivo) {
    case MotivoRechazo::Ninguno:
        return {};
    case MotivoRechazo::Disparador:
        return euskera ? "DTavrin-en aitorpenen datu-base batek ez du abiarazlerik (" + o + ")"
                       : "una base de declaraciones de DTavrin no tiene disparadores (" + o + ")";
    case MotivoRechazo::Vista:
        return euskera ? "DTavrin-en aitorpenen datu-base batek ez du bistarik (" + o + ")"
                       : "una base de declaraciones de DTavrin no tiene vistas (" + o + ")";
    case MotivoRechazo::TablaVirtual:
        return euskera ? "DTavrin-en aitorpenen datu-base batek ez du taula birtualik (" + o + ")"
                       : "una base de declaraciones de DTavrin no tiene tablas virtuales (" + o + ")";
    case MotivoRechazo::FaltaTabla:
        return euskera ? "ez dago taula hau: " + o : "le falta la tabla " + o;
    case MotivoRechazo::ColumnaAjena:
        return euskera ? "DTavrin-en aitorpenen datu-base batek ez du zutabe hau: " + o
                       : "una base de declaraciones de DTavrin no tiene la columna " + o;
    case MotivoRechazo::FaltaColumna:
        return euskera ? "ez dago zutabe hau: " + o : "le falta la columna " + o;
    case MotivoRechazo::Definicion:
        return euskera ? "DTavrin-en aitorpenen datu-base batek ez du horrela definitzen: " + o
                       : "una base de declaraciones de DTavrin no define así " + o;
    case MotivoRechazo::IndiceUnico:
        return euskera ? "DTavrin-en aitorpenen datu-base batek ez du indize bakar hau: " + o
                       : "una base de declaraciones de DTavrin no tiene el índice único " + o;
    case MotivoRechazo::FuncionNoEvaluable:
        return euskera ? "DTavrin-en aitorpenen datu-base batek ez du DTavrin-ek ebaluatu ezin dituen funtziorik "
                         "erabiltzen (" + o + ")"
                       : "una base de declaraciones de DTavrin no usa funciones que DTavrin no pueda evaluar (" + o +
                             ")";
    }
    return {};
}

} // namespace comun
