#include "cTraspaso.h"

#include "AvisosServidor.h"
#include "BaseDatos.h"
#include "ColumnasDeclaracion.h"
#include "DisposicionDeclaraciones.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace svr {

namespace {

using comun::BaseDatos;
using comun::Comparacion;
using comun::DefColumna;
using comun::DefIndice;
using comun::DefTabla;
using comun::TipoColumna;
using comun::Transaccion;
using comun::Variant;

constexpr const char *kFuente = "cTraspaso";
constexpr const char *kDeclaraciones = "TDeclaraciones";
constexpr const char *kSucesores = "TSucesores";
constexpr const char *kGeneral = "TGENERAL";

// Layout version (user_version) of a database that every upgrade below has
// reached, raised whenever they change; the schema of a new database
// carries it too.  From 15 on the indexes on text columns are in SQLite's
// own NOCASE order.
constexpr int kVersionDisposicion = 15;
static_assert(kVersionDisposicion >= comun::kVersionNocaseIntegrado);

constexpr const char *kErrorCreacion = "Se ha producido un error la creación de los campos de la tabla tDeclaraciones";
constexpr const char *kErrorActualizacion =
    "Se ha producido un error la actualización de los campos de la tabla tDeclaraciones";

// The list's indexes on TDeclaraciones: name and columns.  The two it sorts
// by most, name and date, hold every column the list shows, so that the
// list is read from the index alone, without a look-up in the table for each
// row; by date also in the index's order.  (Texts are sorted in the
// program's Spanish order, which no index holds, so that every SQLite tool
// sees the same indexes.)
struct IndiceLista {
    const char *nombre;
    std::vector<std::string> columnas;
};

const std::vector<IndiceLista> &indicesListaDeclaraciones()
{
    static const std::vector<IndiceLista> t = {
        {"TDeclaracionesDNI", {"dni"}},
        {"TDeclaracionesNombre", {"nombre", "fechadeclar", "dni", "numarchivo", "causa1", "apartados", "causa2"}},
        {"TDeclaracionesNumArchivo", {"numarchivo"}},
        {"TDeclaracionesFecha", {"fechadeclar", "nombre", "dni", "numarchivo", "causa1", "apartados", "causa2"}},
    };
    return t;
}

// Declarations stored before an upgrade read back a blank answer, or 0, in
// the columns it adds.
struct ColumnaNueva {
    const char *nombre;
    TipoColumna tipo;
    int tamano;
    bool requerido;
    const char *predeterminado;   // SQL expression; nullptr for none
};

DefColumna definicion(const ColumnaNueva &c)
{
    DefColumna d;
    d.nombre = c.nombre;
    d.tipo = c.tipo;
    d.tamano = c.tamano;
    d.requerido = c.requerido;
    if (c.predeterminado)
        d.predeterminado = c.predeterminado;
    // These columns are answers and codes, compared as stored.
    d.intercalacion = "BINARY";
    return d;
}

enum class Lugar { Antes, Despues };

// Columns that go together next to one column already there.
struct Grupo {
    Lugar lugar;
    const char *ancla;
    std::vector<DefColumna> columnas;
};

// The first column a group adds, found in the column table while the
// program is built: a step naming a column the table does not have stops
// the build, never a user's upgrade.
struct PrimeraColumna {
    consteval PrimeraColumna(const char *nombre) : indice(comun::declaracion::indiceColumna(nombre)) {}
    std::size_t indice;
};

// The columns of TDeclaraciones that one upgrade puts in one place: from
// primera on, the rows of the column table that the same upgrade added, as
// the table defines them.
Grupo grupo(Lugar lugar, const char *ancla, PrimeraColumna primera)
{
    Grupo g{lugar, ancla, {}};
    const auto columnas = comun::declaracion::columnasDeclaracion();
    auto i = columnas.begin() + static_cast<std::ptrdiff_t>(primera.indice);
    const int paso = i->paso;
    for (; i != columnas.end() && (!i->tieneColumna() || i->paso == paso); ++i)
        if (i->tieneColumna())
            g.columnas.push_back(comun::declaracion::definicionAlmacen(*i));
    return g;
}

// An upgrade that adds columns; it is due when the table has no column
// spelled exactly as the first column it adds.
struct PasoColumnas {
    int paso;
    const char *tabla;
    std::vector<Grupo> grupos;
    const char *sentenciaFinal;   // run after the new columns are filled; nullptr for none
    const char *mensaje;
};

const std::vector<PasoColumnas> &pasosDeclaraciones()
{
    static const std::vector<PasoColumnas> pasos = {
        {2, kDeclaraciones,
         {grupo(Lugar::Despues, "FECHACIERRE3", "SOCPAT3"), grupo(Lugar::Despues, "NOMBRE4", "SOCIEDADES4")},
         nullptr, kErrorCreacion},
        {3, kDeclaraciones, {grupo(Lugar::Antes, "SOCPAT3", "IDIOMAPREF3")}, nullptr, kErrorCreacion},
        {4, kDeclaraciones, {grupo(Lugar::Despues, "ELMISMONOT", "CODCALLEFIS2")}, nullptr, kErrorCreacion},
        {5, kDeclaraciones,
         {grupo(Lugar::Despues, "SOCIEDADES4", "IVACAJA4"), grupo(Lugar::Despues, "noconcier5", "IVACAJA5"),
          grupo(Lugar::Antes, "AGRIC7", "PAIS25_LIM7")},
         nullptr, kErrorCreacion},
        {6, kDeclaraciones, {grupo(Lugar::Antes, "IRPFOBJET4", "ACTVENMOV3")}, nullptr, kErrorCreacion},
        {7, kDeclaraciones, {grupo(Lugar::Antes, "GRANEMP5", "IVACUOADU4")}, nullptr, kErrorCreacion},
        {8, kDeclaraciones, {grupo(Lugar::Antes, "GRANEMP5", "LLEVANZA4")}, nullptr, kErrorCreacion},
    };
    return pasos;
}

const PasoColumnas &pasoSeccion7()
{
    static const PasoColumnas paso = {
        10, kDeclaraciones, {grupo(Lugar::Antes, "TRIBUT7", "SPDLimite7")}, nullptr, kErrorCreacion};
    return paso;
}

// Version only marks that the successor figures are already in hundredths:
// adding it and rescaling them is one change, so they are rescaled once.
const PasoColumnas &pasoVersion()
{
    static const PasoColumnas paso = {
        11, kGeneral,
        {{Lugar::Despues, "Idioma", {definicion({"Version", TipoColumna::Entero32, 0, true, "0"})}}},
        "UPDATE TSucesores SET PORCENPART = PORCENPART * 100, CUOTA = CUOTA * 100", kErrorActualizacion};
    return paso;
}

// The column whose presence says the upgrade is done: the first it adds.
const std::string &marca(const PasoColumnas &p) { return p.grupos.front().columnas.front().nombre; }

// Where a column stands; exact spelling first, as the upgrade is written.
std::vector<std::string>::iterator buscar(std::vector<std::string> &nombres, std::string_view nombre)
{
    auto i = std::find(nombres.begin(), nombres.end(), nombre);
    if (i == nombres.end())
        i = std::find_if(nombres.begin(), nombres.end(),
                         [&](const std::string &n) { return comun::igualesSinMayusculas(n, nombre); });
    if (i == nombres.end())
        comun::lanzar(comun::ErrElementoNoEncontrado, kFuente,
                      "No se encuentra la columna " + std::string(nombre) + ".");
    return i;
}

std::vector<std::string> nombresColumnas(BaseDatos &bd, std::string_view tabla)
{
    std::vector<std::string> r;
    for (const auto &c : bd.columnas(tabla))
        r.push_back(c.nombre);
    return r;
}

class Actualizacion {
public:
    Actualizacion(BaseDatos &bd, const cTraspaso::PuntoControl &punto) : bd_(bd), punto_(punto) {}

    void punto(int paso, bool dentro)
    {
        paso_ = paso;
        if (punto_)
            punto_(paso, dentro);
    }

    // The run stops at a step that failed (undone whole by its
    // transaction), so that the program does not start on a file without
    // what the step adds: the error keeps the engine's number, by which the
    // program advises (a full disk reads as one), and says in the user's
    // words which step failed and that the next start completes it.  A full
    // disk is said in both languages rather than in the engine's words.
    [[noreturn]] void fallar(const std::exception &e) const
    {
        const auto *error = dynamic_cast<const comun::Error *>(&e);
        const int numero = error ? error->numero() : comun::ErrBaseDatos + SQLITE_ERROR;
        const bool sinSitio = numero == comun::ErrBaseDatos + SQLITE_FULL;
        std::string motivo = sinSitio ? "no queda espacio libre en el disco" : error ? error->descripcion() : e.what();
        if (motivo.empty() || motivo.back() != '.')
            motivo += '.';
        const std::string paso = std::to_string(paso_);
        comun::lanzar(numero, kFuente,
                      "No se ha podido poner al día la base de declaraciones (paso " + paso + "): " + motivo +
                          " La base queda como la dejó el último paso completo; se completará al iniciar "
                          "de nuevo el programa. / Ezin izan da aitorpenen datu-basea eguneratu (" + paso +
                          ". urratsa)" + (sinSitio ? ": ez dago leku librerik diskoan" : "") +
                          ". Datu-basea osatutako azken urratsak utzi zuen bezala geratzen da; "
                          "programa berriro abiaraztean osatuko da.");
    }

    // Adds, fills and places the step's columns, all or nothing.  A failure
    // is shown and the run goes on.
    void columnas(const PasoColumnas &p)
    {
        punto(p.paso, false);
        if (bd_.existeColumna(p.tabla, marca(p), Comparacion::Exacta))
            return;
        try {
            Transaccion t(bd_);
            std::string relleno;
            std::vector<Variant> valores;
            for (const auto &g : p.grupos)
                for (const auto &c : g.columnas) {
                    bd_.anadirColumna(p.tabla, c);
                    relleno += (relleno.empty() ? "" : ", ") + comun::citarIdentificador(c.nombre) + " = ?";
                    valores.push_back(c.tipo == TipoColumna::Texto ? Variant(" ") : Variant(int32_t{0}));
                }
            bd_.ejecutar("UPDATE " + comun::citarIdentificador(p.tabla) + " SET " + relleno, valores);
            if (p.sentenciaFinal)
                bd_.ejecutar(p.sentenciaFinal);
            colocar(p);
            punto(p.paso, true);
            t.confirmar();
        } catch (const std::exception &e) {
            completa_ = false;
            // Every column of the step is there already, one of them under
            // another spelling, which the engine takes for the same name:
            // nothing is missing, and the program works with the file.
            if (columnasPresentes(p)) {
                Avisar(p.mensaje, "");
                return;
            }
            // Otherwise the program would start and fail at every save for
            // the missing columns: the run stops here.
            throw;
        }
    }

    // The successors table; a database without it still has the short
    // APARTADOS and DESCRICAUSA6 of the first releases.
    void sucesores()
    {
        punto(1, false);
        if (bd_.existeTabla(kSucesores))
            return;
        Transaccion t(bd_);
        DefTabla tabla;
        tabla.nombre = kSucesores;
        DefColumna clave;
        clave.nombre = "CSSU";
        clave.tipo = TipoColumna::Entero32;
        clave.autoincremento = true;
        clave.clavePrimaria = true;
        clave.requerido = true;
        tabla.columnas.push_back(clave);
        for (const ColumnaNueva &c : {ColumnaNueva{"CSDE", TipoColumna::Entero32, 0, true, "0"},
                                      ColumnaNueva{"DNI", TipoColumna::Texto, 9, false, "''"},
                                      ColumnaNueva{"NOMBRE", TipoColumna::Texto, 40, false, "'0'"},
                                      ColumnaNueva{"PORCENPART", TipoColumna::Entero16, 0, false, "0"},
                                      ColumnaNueva{"CUOTA", TipoColumna::Doble, 0, false, "0"}})
            tabla.columnas.push_back(definicion(c));
        tabla.indices = {DefIndice{"Field1Index", {"CSSU"}, true}, DefIndice{"TSucesoresCSDE", {"CSDE"}, false}};
        bd_.crearTabla(tabla);

        for (const ColumnaNueva &c : {ColumnaNueva{"APARTADOS", TipoColumna::Texto, 10, true, "''"},
                                      ColumnaNueva{"DESCRICAUSA6", TipoColumna::Texto, 60, true, "''"}}) {
            // The widened column may not hold Null: a missing answer becomes
            // the empty text, which the program reads the same way.
            bd_.ejecutar("UPDATE TDeclaraciones SET " + comun::citarIdentificador(c.nombre) + " = '' WHERE " +
                         comun::citarIdentificador(c.nombre) + " IS NULL");
            bd_.cambiarColumna(kDeclaraciones, definicion(c));
        }
        punto(1, true);
        t.confirmar();
    }

    // Files written while the program's order stood under the name NOCASE
    // have their text indexes in that order; they are rebuilt in SQLite's
    // own NOCASE, the one every tool uses, before anything reads or writes
    // them.  No stored value changes.
    void indicesNocase()
    {
        punto(14, false);
        if (bd_.versionEsquema() >= comun::kVersionNocaseIntegrado)
            return;
        Transaccion t(bd_);
        bd_.ejecutar("REINDEX NOCASE");
        punto(14, true);
        t.confirmar();
    }

    void columnaSobrante()
    {
        punto(9, false);
        if (!bd_.existeColumna(kDeclaraciones, "IVACUOADUx4", Comparacion::Exacta))
            return;
        Transaccion t(bd_);
        bd_.eliminarColumna(kDeclaraciones, "IVACUOADUx4");
        punto(9, true);
        t.confirmar();
    }

    void general()
    {
        punto(12, false);
        if (bd_.existeTabla(kGeneral))
            return;
        Transaccion t(bd_);
        DefTabla tabla;
        tabla.nombre = kGeneral;
        tabla.columnas = {definicion({"ActOnline", TipoColumna::Entero16, 0, true, "-1"}),
                          definicion({"Idioma", TipoColumna::Texto, 9, false, "''"})};
        bd_.crearTabla(tabla);
        bd_.ejecutar("INSERT INTO TGENERAL (ActOnline, Idioma) VALUES (-1, 'C')");
        punto(12, true);
        t.confirmar();
    }

    // The indexes the declaration list sorts by.  They only speed the list
    // up: one that cannot be made now is left for the next start, and the
    // program goes on without it.
    void indicesLista()
    {
        punto(13, false);
        // Missing ones are made; one of the right name on other columns (an
        // earlier form of it) is made again.
        std::vector<DefIndice> faltan;
        std::vector<std::string> rehacer;
        const std::vector<DefIndice> existentes = bd_.indices(kDeclaraciones);
        for (const IndiceLista &l : indicesListaDeclaraciones()) {
            const auto e = std::find_if(existentes.begin(), existentes.end(), [&](const DefIndice &i) {
                return comun::igualesSinMayusculas(i.nombre, l.nombre);
            });
            const bool igual = e != existentes.end() &&
                               std::equal(e->columnas.begin(), e->columnas.end(), l.columnas.begin(),
                                          l.columnas.end(), [](const std::string &a, const std::string &b) {
                                              return comun::igualesSinMayusculas(a, b);
                                          });
            if (igual)
                continue;
            if (e != existentes.end())
                rehacer.push_back(e->nombre);
            faltan.push_back(DefIndice{l.nombre, l.columnas, false});
        }
        if (faltan.empty())
            return;
        try {
            Transaccion t(bd_);
            for (const auto &n : rehacer)
                bd_.ejecutar("DROP INDEX " + comun::citarIdentificador(n));
            for (const auto &i : faltan)
                bd_.crearIndice(kDeclaraciones, i);
            punto(13, true);
            t.confirmar();
        } catch (const comun::Error &) {
            completa_ = false;
        }
    }

    // Whether every upgrade is in place, none having failed in this run.
    bool completa() const { return completa_; }

private:
    // Whether the table has every column of the step, in any spelling.
    bool columnasPresentes(const PasoColumnas &p)
    {
        try {
            for (const auto &g : p.grupos)
                for (const auto &c : g.columnas)
                    if (!bd_.existeColumna(p.tabla, c.nombre))
                        return false;
            return true;
        } catch (const comun::Error &) {
            return false;
        }
    }

    // The new columns are appended; one rebuild then puts each group in its
    // place, the other columns keeping their order.
    void colocar(const PasoColumnas &p)
    {
        const std::vector<std::string> antes = nombresColumnas(bd_, p.tabla);
        std::vector<std::string> orden = antes;
        for (const auto &g : p.grupos)
            for (const auto &c : g.columnas)
                orden.erase(buscar(orden, c.nombre));
        for (const auto &g : p.grupos) {
            auto i = buscar(orden, g.ancla);
            if (g.lugar == Lugar::Despues)
                ++i;
            std::vector<std::string> nuevas;
            for (const auto &c : g.columnas)
                nuevas.emplace_back(c.nombre);
            orden.insert(i, nuevas.begin(), nuevas.end());
        }
        if (orden != antes)
            bd_.ordenarColumnas(p.tabla, orden);
    }

    BaseDatos &bd_;
    const cTraspaso::PuntoControl &punto_;
    bool completa_ = true;
    int paso_ = 0;   // the step under way
};

// Whether every upgrade's mark is in the file: the tables the upgrades
// create, the first column each one adds, and no column one removes.
bool estructuraAlDia(BaseDatos &bd)
{
    if (!bd.existeTabla(kSucesores, Comparacion::Exacta) || !bd.existeTabla(kGeneral) ||
        !bd.existeColumna(kGeneral, marca(pasoVersion()), Comparacion::Exacta) ||
        bd.existeColumna(kDeclaraciones, "IVACUOADUx4", Comparacion::Exacta))
        return false;
    std::vector<std::string> columnas = nombresColumnas(bd, kDeclaraciones);
    const auto tiene = [&](const char *nombre) {
        return std::find(columnas.begin(), columnas.end(), nombre) != columnas.end();
    };
    for (const auto &p : pasosDeclaraciones())
        if (!tiene(marca(p).c_str()))
            return false;
    return tiene(marca(pasoSeccion7()).c_str());
}

// A sound file refused for its layout: nothing was written, and the user
// reads what is wrong in both languages.
[[noreturn]] void rechazarDisposicion(const std::string &ruta, const comun::ComprobacionDisposicion &disposicion)
{
    comun::lanzar(comun::ErrDisposicionAjena, kFuente,
                  "El archivo \"" + ruta + "\" no se ha modificado: " + comun::describirRechazo(disposicion, false) +
                      ". / \"" + ruta + "\" fitxategia ez da aldatu: " + comun::describirRechazo(disposicion, true) +
                      ".");
}

// The checks of an ordinary opening, but a file of the first releases,
// without any application id, must open too.  A schema the program cannot
// read at all is refused as every layout it does not take.
BaseDatos abrirSinVerificar(const std::string &ruta)
{
    try {
        return BaseDatos::abrir(ruta, comun::ModoApertura::LecturaEscritura, comun::Verificacion::Ninguna);
    } catch (const comun::ErrorEsquemaNoEvaluable &e) {
        rechazarDisposicion(ruta, {comun::MotivoRechazo::FuncionNoEvaluable, e.objeto()});
    }
}

BaseDatos abrirDeclaraciones(const std::string &ruta)
{
    BaseDatos bd = abrirSinVerificar(ruta);
    // Until the file passes, closing the connection leaves a -wal beside it
    // as it is: a file refused keeps every byte.
    bd.copiarWalAlCerrar(false);
    const int32_t id = bd.idAplicacion();
    if ((id != comun::IdAplicacion && id != 0) || !bd.existeTabla(kDeclaraciones)) {
        bd.cerrar();
        comun::lanzar(comun::ErrArchivoNoReconocido, kFuente,
                      "El archivo \"" + ruta + "\" no es una base de datos de declaraciones de DTavrin. / "
                      "\"" + ruta + "\" fitxategia ez da DTavrin-en aitorpenen datu-base bat.");
    }
    // The whole layout is checked before anything is written: a file of
    // another program with tables named like ours, or one of ours with a
    // trigger or a view added (which would run inside the program's saves),
    // is refused and left exactly as it was.  What an upgrade adds may be
    // missing; that is what the upgrade is for.  (Each save checks the
    // layout again, whole, whenever the schema is not one that passed:
    // DisposicionVigente.h.)
    const comun::ComprobacionDisposicion disposicion = comun::comprobarDisposicionDeclaraciones(bd);
    if (!disposicion.aceptable()) {
        // Whether the file is sound otherwise tells the user what to do:
        // a damaged one is replaced by a backup; in a sound one the
        // declarations are intact, and an old backup would lose what was
        // saved since.  Only a refused file pays for the whole check, which
        // cannot run at all on an object the program cannot evaluate.
        const bool sana = comun::objetoNoEvaluable(bd) || bd.integridadCorrecta();
        bd.cerrar();
        if (!sana)
            comun::lanzar(comun::ErrArchivoNoReconocido, kFuente,
                          "El archivo \"" + ruta + "\" está dañado: no se ha modificado. / \"" + ruta +
                              "\" fitxategia hondatuta dago: ez da aldatu.");
        rechazarDisposicion(ruta, disposicion);
    }
    // The first row of every table: a damaged page at the top of any of
    // them stops the start here, before anything is read or written, at the
    // cost of a few pages.  (A full check would read the whole file.)
    for (const std::string &tabla : bd.tablas()) {
        try {
            bd.consultar("SELECT 1 FROM " + comun::citarIdentificador(tabla) + " NOT INDEXED LIMIT 1");
        } catch (const comun::Error &e) {
            const int codigo = (e.numero() - comun::ErrBaseDatos) & 0xFF;
            if (codigo != SQLITE_CORRUPT && codigo != SQLITE_NOTADB)
                throw;
            bd.cerrar();
            comun::lanzar(comun::ErrArchivoNoReconocido, kFuente,
                          "El archivo \"" + ruta + "\" está dañado (tabla " + tabla +
                              "): no se ha modificado. Recupere una copia de seguridad.");
        }
    }
    // Only a file that passed is written to, this first.
    bd.copiarWalAlCerrar(true);
    bd.usarDiarioDeReversion();
    return bd;
}

} // namespace

bool cTraspaso::Traspaso()
{
    BaseDatos bd = abrirDeclaraciones(mdbmod_);
    // A database already brought up to date says so in its header; its
    // structure is looked at too (a few schema look-ups), so that a file
    // marked current but missing what an upgrade adds is still repaired.
    if (bd.idAplicacion() == comun::IdAplicacion && bd.versionEsquema() >= kVersionDisposicion &&
        estructuraAlDia(bd)) {
        bd.cerrar();
        return false;
    }
    Actualizacion a(bd, punto_);
    try {
        a.punto(0, false);
        if (bd.idAplicacion() != comun::IdAplicacion) {
            Transaccion t(bd);
            bd.fijarIdAplicacion(comun::IdAplicacion);
            a.punto(0, true);
            t.confirmar();
        }

        a.indicesNocase();
        a.sucesores();
        for (const auto &p : pasosDeclaraciones())
            a.columnas(p);
        a.columnaSobrante();
        a.columnas(pasoSeccion7());
        // The settings table comes before its Version, so that a database
        // without it is brought up to date in one run.
        a.general();
        a.columnas(pasoVersion());
        a.indicesLista();
        // Only a run in which every upgrade is in place marks the layout as
        // current; otherwise the next start checks it all again.
        if (a.completa() && bd.versionEsquema() < kVersionDisposicion)
            bd.fijarVersionEsquema(kVersionDisposicion);
    } catch (const std::exception &e) {
        a.fallar(e);
    }
    bd.cerrar();
    return false;
}

} // namespace svr
