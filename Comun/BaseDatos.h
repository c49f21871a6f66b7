#pragma once

// The program's database layer over SQLite 3.
//
// Numbers of the errors raised here (all comun::Error, source "BaseDatos"):
//  - an error the engine reports: ErrBaseDatos + SQLite's extended result code
//    (for example 3001 for a statement the engine rejects, 5067 for a
//    duplicate key), with the engine's message and the start of the statement;
//  - the layer's own failures use the numbers of the enum below.
// Nothing here shows anything to the user.

#include "Error.h"
#include "Variant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace comun {

enum NumeroErrorBaseDatos : int {
    ErrArgumentoNoValido = 5,         // a call with an argument that makes no sense
    ErrSinRegistroActual = 3021,      // reading or moving past the last row
    ErrArchivoNoEncontrado = 3024,    // the database file does not exist
    ErrArchivoYaExiste = 3204,        // creating a database over an existing file
    // A save cut short left its journal beside the file, and the folder
    // cannot be written, so it cannot be rolled back: nothing is lost, the
    // folder must be made writable.
    ErrRecuperacionSinEscritura = 3051,
    ErrElementoNoEncontrado = 3265,   // unknown table, column or field name
    ErrArchivoNoReconocido = 3343,    // empty, damaged or foreign file
    // A sound declarations file whose layout the program does not take (a
    // trigger, a view, a table of the engine's modules, a unique index
    // added by another tool...): refused untouched, its declarations intact.
    // BaseDatos::abrir raises it for a sound file whose schema the program's
    // connections refuse to read (ErrorEsquemaNoEvaluable).
    ErrDisposicionAjena = 3344,
    // Another program changed the layout of the declarations file while the
    // program ran, and it is no longer one the program writes to: nothing
    // was written.
    ErrDisposicionCambiada = 3345,
    // Another program moved the file or put another one in its place (a
    // restore made by another copy of the program, a sync tool, a file
    // manager) while a connection was writing to it: nothing of that
    // writing was stored.  The engine's own number
    // for it (ErrBaseDatos + SQLITE_READONLY_DBMOVED), with the layer's
    // description.
    ErrArchivoSustituido = ErrBaseDatos + 1032
};

// Name of the program's text order on its connections.  Statements sort by
// it ("ORDER BY nombre COLLATE ESPANOL"); no index of a file is ever built in
// it (the lookup database names it only on columns without an index, the
// declarations database not at all), so that any other SQLite tool checks
// and rebuilds the indexes of the program's files exactly as the program
// does.
inline constexpr const char *kIntercalacionEspanol = "ESPANOL";

// Declarations files of a layout version (user_version) below this one were
// written when the program's order stood under the name NOCASE: their
// indexes on text columns are in Spanish order, not in SQLite's NOCASE,
// until the upgrade rebuilds them.
inline constexpr int kVersionNocaseIntegrado = 15;

// Stored in every database file of the program (PRAGMA application_id), so
// that a file of another program, or a damaged one, is never written to.
inline constexpr int32_t IdAplicacion = 0x44544156;

enum class ModoApertura { LecturaEscritura, SoloLectura };

// How a file is recognised on opening: by the program's application id, or
// only as an SQLite file (for tools that fill a fresh file).
enum class Verificacion { IdAplicacion, Ninguna };

// How names are compared by the schema look-ups.
enum class Comparacion { Exacta, SinMayusculas };

enum class TipoColumna { Texto, Entero16, Entero32, Doble, Otro };

struct DefColumna {
    std::string nombre;
    TipoColumna tipo = TipoColumna::Texto;
    int tamano = 0;                 // characters of a text column; 0 when not given
    bool requerido = false;         // NOT NULL
    // SQL expression of the default value as it stands in the schema
    // ("''", "0", "-1"); literalSql() builds one from a value.
    std::optional<std::string> predeterminado;
    bool autoincremento = false;    // INTEGER PRIMARY KEY AUTOINCREMENT
    bool clavePrimaria = false;
    // Collation; empty means SQLite's built-in NOCASE for text columns (text
    // is compared without regard to ASCII case) and none for the others.
    std::string intercalacion;
    // Declared type as read from the schema; when not empty it is written
    // back unchanged instead of the one made from tipo and tamano.
    std::string tipoDeclarado;
    int posicion = 0;               // place in the table, from 0 (read only)
};

struct DefIndice {
    std::string nombre;
    std::vector<std::string> columnas;   // a key on an expression as an empty name
    bool unico = false;
};

struct DefTabla {
    std::string nombre;
    std::vector<DefColumna> columnas;
    std::vector<DefIndice> indices;
};

// Comparison of UTF-8 texts without regard to case, in Spanish order: Ñ after
// N, accented vowels, Ç and Ü with their base letter (an accent only breaks a
// tie).  The field-name look-ups use it, and every connection has it as the
// collation kIntercalacionEspanol.
int compararSinMayusculas(std::string_view a, std::string_view b);
bool igualesSinMayusculas(std::string_view a, std::string_view b);
// ASCII and Latin-1 letters to lower case; two texts are equal for
// compararSinMayusculas exactly when these are equal.
std::string minusculas(std::string_view texto);

// Pattern for "col LIKE ? ESCAPE '\'" that matches every text beginning with
// texto, every character of it taken literally.
std::string patronPrefijo(std::string_view texto);
// An identifier between double quotes, inner quotes doubled.
std::string citarIdentificador(std::string_view nombre);
// An SQL literal for a value: texts between single quotes (inner quotes
// doubled), numbers as digits, Null and Empty as NULL, True as -1.
std::string literalSql(const Variant &valor);

// ErrDisposicionAjena as BaseDatos::abrir raises it: a sound file whose
// schema the program's connections refuse to read at all, and the index or
// table of it that keeps them from it, which computes with a built-in
// function the engine runs from a file's schema only when it trusts it (a
// JSON function; LIKE, which is the program's own on its connections): the
// program's connections never trust a file's schema.  The object is told on
// the connection that failed, so that a caller names it without opening the
// file again.
class ErrorEsquemaNoEvaluable : public Error {
public:
    ErrorEsquemaNoEvaluable(std::string fuente, std::string descripcion, std::string objeto)
        : Error(ErrDisposicionAjena, std::move(fuente), std::move(descripcion)), objeto_(std::move(objeto))
    {
    }
    const std::string &objeto() const noexcept { return objeto_; }

private:
    std::string objeto_;
};

// Gives a connection opened outside this layer (the baseline of a benchmark,
// which measures the engine alone) the program's text order and LIKE, so
// that it sorts and matches exactly as the program's own connections do.
void registrarOrdenTexto(sqlite3 *db);

namespace detalle { struct Conexion; struct Sentencia; }

// A forward-only record set, on its first row when it is made.  It stays
// usable while its database is open; once the database is closed, reading it
// raises error 91.
class Consulta {
public:
    Consulta(Consulta &&) noexcept;
    Consulta &operator=(Consulta &&) noexcept;
    Consulta(const Consulta &) = delete;
    Consulta &operator=(const Consulta &) = delete;
    ~Consulta();

    bool eof() const;
    void siguiente();                        // 3021 when already past the last row
    Variant campo(std::string_view nombre) const;  // name in any case; 3265 when unknown
    Variant campo(int posicion) const;       // from 0; 3265 when out of range
    // The first columnas fields of the current row into destino[0..columnas-1].
    void leerFila(Variant *destino, int columnas) const;
    int numeroCampos() const;
    std::string nombreCampo(int posicion) const;
    void cerrar() noexcept;

private:
    friend class BaseDatos;
    explicit Consulta(std::unique_ptr<detalle::Sentencia> s);
    std::unique_ptr<detalle::Sentencia> s_;
};

class BaseDatos {
public:
    // Opens an existing file; never creates one.  A missing, empty, damaged
    // or foreign file raises ErrArchivoNoEncontrado or ErrArchivoNoReconocido
    // naming the file, and the file is left untouched, a -wal beside it
    // included; a sound one whose schema the program's connections cannot
    // read raises ErrorEsquemaNoEvaluable, with nothing made beside it.  A
    // file opened for reading takes no CHECK constraint from its schema (the
    // engine's way): one the connections refuse stops only an opening for
    // writing.  Without
    // verification any SQLite file opens, an empty one included.  Opening
    // writes nothing: a caller that has accepted the file sets it back to the
    // rollback journal (usarDiarioDeReversion).
    static BaseDatos abrir(const std::string &ruta, ModoApertura modo = ModoApertura::LecturaEscritura,
                           Verificacion verificacion = Verificacion::IdAplicacion);
    // Creates a new file marked with the program's application id;
    // ErrArchivoYaExiste when the file is already there.
    static BaseDatos crear(const std::string &ruta);

    BaseDatos(BaseDatos &&) noexcept;
    BaseDatos &operator=(BaseDatos &&) noexcept;
    BaseDatos(const BaseDatos &) = delete;
    BaseDatos &operator=(const BaseDatos &) = delete;
    ~BaseDatos();

    // Closes every record set still open on it, then the file.  Never throws.
    void cerrar() noexcept;
    // Closes every record set still open on it and gives back the pages of
    // the file mapped into memory, leaving the file open; true when it is
    // then idle (open, no transaction pending), so that a reading connection
    // may serve again later, after reanudar().
    bool reposar() noexcept;
    void reanudar();
    bool abierta() const;
    const std::string &ruta() const;

    // One statement, values bound to its "?" in order.
    void ejecutar(std::string_view sql, const std::vector<Variant> &parametros = {});
    // Several statements without parameters.
    void ejecutarScript(std::string_view sql);
    Consulta consultar(std::string_view sql, const std::vector<Variant> &parametros = {});
    int cambios() const;         // rows changed by the last statement
    int64_t ultimoId() const;    // key generated by the last insertion

    int32_t idAplicacion();
    void fijarIdAplicacion(int32_t id);
    int versionEsquema();        // layout version of the file (user_version)
    void fijarVersionEsquema(int version);

    // Schema.  Tables in order of name, without the engine's own.
    std::vector<std::string> tablas();
    bool existeTabla(std::string_view nombre, Comparacion c = Comparacion::SinMayusculas);
    std::vector<DefColumna> columnas(std::string_view tabla);   // 3265 when no such table
    bool existeColumna(std::string_view tabla, std::string_view columna,
                       Comparacion c = Comparacion::SinMayusculas);
    std::vector<DefIndice> indices(std::string_view tabla);
    // The first index of the file, in order of name, whose key or condition
    // this connection cannot evaluate: a function or an order of text it
    // does not have (another program's own), or one it does not run from a
    // file's schema.  Every write to its table would fail, and so would the
    // engine's whole check of the file, which evaluates every index.  An
    // index the engine makes for a constraint is given by its table's name.
    std::optional<std::string> indiceNoEvaluable();
    // Whether this connection can evaluate everything a write to the table
    // computes: its CHECK constraints, generated columns and defaults, the
    // order of text of its key, and the keys and conditions of its indexes
    // (false for a function or an order of text it does not have, or one it
    // does not run from a file's schema).  Building that code runs nothing;
    // for a table of one of the engine's modules it would run the module's
    // code, and such a table is never asked about.
    bool tablaEvaluable(std::string_view tabla);
    int64_t contadorAutoincremento(std::string_view tabla);     // 0 when none yet

    void crearTabla(const DefTabla &tabla);
    void crearIndice(std::string_view tabla, const DefIndice &indice);
    // Appends the column, or puts it before antesDe when given.
    void anadirColumna(std::string_view tabla, const DefColumna &columna, std::string_view antesDe = {});
    void eliminarColumna(std::string_view tabla, std::string_view columna);
    void renombrarColumna(std::string_view tabla, std::string_view viejo, std::string_view nuevo);
    // Gives a column a new definition (type, size, required, default),
    // keeping its name, place and values.
    void cambiarColumna(std::string_view tabla, const DefColumna &columna);
    void cambiarTamanoColumna(std::string_view tabla, std::string_view columna, int tamano);
    // New column order; orden names every column of the table once.
    void ordenarColumnas(std::string_view tabla, const std::vector<std::string> &orden);
    // Moves a column before another one, or to the end when antesDe is empty.
    void moverColumnaAntesDe(std::string_view tabla, std::string_view columna, std::string_view antesDe);

    // For a file written before kVersionNocaseIntegrado: NOCASE on this
    // connection is the program's order again, the order its indexes were
    // built in, so that they can be checked as they are.
    void nocaseComoAntes();

    // The engine's whole check of the file passes ("ok").  A file written
    // before kVersionNocaseIntegrado is checked in the order its text
    // indexes were built in (nocaseComoAntes, for the check alone: the
    // connection has the engine's NOCASE again afterwards).  A file that
    // cannot be read through is not sound: false, never an error.
    bool integridadCorrecta();

    // The program's files use the rollback journal, which leaves nothing
    // beside a file once its last connection is gone.  A file in WAL mode
    // (another tool's setting, or a backup made in it) keeps its -wal and
    // -shm files after a reading connection, which a restore takes for a
    // store in use: once a caller has accepted it, it is set back to the
    // journal (which writes the file).  While another connection has it open
    // that cannot be done, and the next acceptance tries again.  Not inside
    // a transaction.
    void usarDiarioDeReversion();

    // Whether closing the connection copies what a -wal beside a file in
    // WAL mode holds into the file (the engine's checkpoint on closing; on
    // after opening).  A caller that checks a file turns it off until the
    // file is accepted, so that a file it refuses keeps every byte, a -wal
    // left by another program (killed, say) included; an empty -wal is
    // removed on closing all the same.
    void copiarWalAlCerrar(bool copiar);

    // True while a transaction is open on the connection.
    bool enTransaccion() const;
    // Which opening of a file in this process the connection comes from:
    // a connection kept for later calls keeps its number, a new one never
    // has an old one's.
    uint64_t apertura() const;

    // Copies the whole open file to destino: to a new file in a private
    // folder beside it first (CarpetaPrivada, so that no other copy of the
    // program can remove or replace it), renamed over destino once
    // complete, so that a failure leaves destino as it was and nothing else
    // behind (a copy killed half-way leaves what BorrarRestosCopia removes).
    // The copy's permissions are no wider than the open file's.  A moment
    // of another connection writing makes it wait and try again.  A file at
    // destino the user may not write is not replaced: ErrBaseSoloLectura
    // (BaseDatosArchivos.h), before anything is made.  Raises ErrBaseDatos +
    // the engine's code, the reason as description.
    void copiarEn(const std::string &destino) const;
    // Copies the whole open file over destino, a store other programs may
    // be using, as a restore does: the copy is made beside it first, as
    // copiarEn makes it but with destino's permissions, then,
    // holding destino's write lock, what beside destino could be played
    // back into the file put in its place is settled within the old file
    // (see BaseDatosArchivos.cpp) and the copy renamed over it.  Raises
    // ErrBaseEnUso when that cannot be done (a save under way, say), and
    // ErrBaseSoloLectura when the user may not write destino, with destino
    // as it was; other failures as copiarEn.  A connection of
    // another copy of the program still open on the old file writes nothing
    // more to it (ErrArchivoSustituido).
    void restaurarEn(const std::string &destino) const;

    // Why a statement could change something (more than one statement, a
    // statement that is not a query, or one the engine does not count as
    // read-only), before it runs; nothing when it only reads.  A statement
    // the engine cannot prepare at all is left to the run, which raises the
    // engine's error as every other statement does.
    std::optional<std::string> porQueNoSoloLee(std::string_view sql) const;

private:
    friend class Transaccion;
    explicit BaseDatos(std::shared_ptr<detalle::Conexion> c);
    detalle::Conexion &conexion() const;
    void reconstruir(std::string_view tabla, const std::vector<DefColumna> &nuevas);
    std::shared_ptr<detalle::Conexion> c_;
};

// A transaction that is undone unless confirmed.  Inside another one it
// becomes a savepoint, so that schema changes can run inside a caller's
// transaction.
class Transaccion {
public:
    explicit Transaccion(BaseDatos &bd);
    Transaccion(const Transaccion &) = delete;
    Transaccion &operator=(const Transaccion &) = delete;
    ~Transaccion();
    void confirmar();

private:
    BaseDatos &bd_;
    std::string punto_;   // savepoint name when nested
    bool abierta_ = true;
};

} // namespace comun
