#include "cTDeclaraciones.h"

#include "BaseDatos.h"
#include "DisposicionVigente.h"
#include "Error.h"
#include "ModGeneral.h"
#include "cConexionDAO.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

namespace svr {

namespace {

constexpr const char *kFuente = "cTDeclaraciones";

cTDeclaraciones::GanchoEscritura gGancho = nullptr;

void avisarGancho(int sentencia)
{
    if (gGancho)
        gGancho(sentencia);
}

std::size_t indiceDe(const ColumnaDeclaracion &c)
{
    return static_cast<std::size_t>(&c - columnasDeclaracion().data());
}

comun::Variant valorVacio(const ColumnaDeclaracion &c)
{
    switch (c.tipo) {
    case TipoColumna::Texto:
        return comun::Variant(std::string());
    case TipoColumna::Entero32:
        return comun::Variant(int32_t(0));
    case TipoColumna::Entero16:
    case TipoColumna::TextoSobreEntero16:
        return comun::Variant(int16_t(0));
    }
    return {};
}

// A value in the kind the property holds; the conversion's own error (13,
// 6 or 94) when it does not convert.
comun::Variant convertir(const ColumnaDeclaracion &c, const comun::Variant &v)
{
    switch (c.tipo) {
    case TipoColumna::Texto:
        return comun::Variant(v.aTexto());
    case TipoColumna::Entero32:
        return comun::Variant(v.aLargo());
    case TipoColumna::Entero16:
    case TipoColumna::TextoSobreEntero16:
        return comun::Variant(v.aEntero());
    }
    return {};
}

const std::unordered_map<std::string_view, std::size_t> &indicePropiedades()
{
    static const std::unordered_map<std::string_view, std::size_t> mapa = [] {
        std::unordered_map<std::string_view, std::size_t> m;
        for (const auto &c : columnasDeclaracion())
            if (c.tienePropiedad())
                m.emplace(c.propiedad, indiceDe(c));
        return m;
    }();
    return mapa;
}

std::string listaColumnas(const std::vector<const ColumnaDeclaracion *> &columnas, const char *tras)
{
    std::string r;
    for (const auto *c : columnas) {
        if (!r.empty())
            r += ", ";
        r += c->columna;
        r += tras;
    }
    return r;
}

std::string sqlInsercion()
{
    const auto &columnas = columnasDe(SentenciaAlta::Insercion);
    std::string valores;
    for (std::size_t i = 0; i < columnas.size(); ++i)
        valores += i ? ", ?" : "?";
    return "INSERT INTO TDeclaraciones ( " + listaColumnas(columnas, "") + ") VALUES ( " + valores + ")";
}

std::string sqlActualizacion(const std::vector<const ColumnaDeclaracion *> &columnas)
{
    return "UPDATE TDeclaraciones SET " + listaColumnas(columnas, " = ?") + " WHERE CSDE = ?";
}

struct PasoEscritura {
    const std::vector<const ColumnaDeclaracion *> *columnas;
    std::string sql;
};

// The three updates that complete a new row, in the order they run.
const std::array<PasoEscritura, 3> &pasosCompletarAlta()
{
    static const std::array<PasoEscritura, 3> pasos = [] {
        std::array<PasoEscritura, 3> p;
        const SentenciaAlta orden[] = {SentenciaAlta::CompletarApartado4, SentenciaAlta::CompletarApartado7,
                                       SentenciaAlta::CompletarNotificacion};
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = {&columnasDe(orden[i]), sqlActualizacion(columnasDe(orden[i]))};
        return p;
    }();
    return pasos;
}

// The four updates of a rewrite, in the order they run.
const std::array<PasoEscritura, 4> &pasosReescritura()
{
    static const std::array<PasoEscritura, 4> pasos = [] {
        std::array<PasoEscritura, 4> p;
        const SentenciaReescritura orden[] = {SentenciaReescritura::Generales, SentenciaReescritura::Apartados456,
                                              SentenciaReescritura::Apartado7, SentenciaReescritura::AnexoII};
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = {&columnasDe(orden[i]), sqlActualizacion(columnasDe(orden[i]))};
        return p;
    }();
    return pasos;
}

// A number as the statement should compare it: whole numbers as integers.
comun::Variant numeroSql(double d)
{
    if (d == std::floor(d) && d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max())
        return comun::Variant(static_cast<int32_t>(d));
    return comun::Variant(d);
}

// The file-number criterion as a prefix, empty for none.  The list sends
// the number 0 when its field is empty and the text typed otherwise; every
// typed text filters, "A-12" as much as "0045".
std::string criterioArchivo(const comun::Variant &archivo)
{
    if (archivo.esNulo())
        comun::lanzar(comun::ErrUsoNulo, kFuente, "Uso no válido de Null");
    if (!archivo.esTexto() && !archivo.esVacio() && archivo.aDoble() == 0)
        return {};
    return archivo.aTexto();
}

// A stored value that stands for "none" in a number the program shows as a
// whole number: Null (rows older than the column) or a blank text.
bool sinValor(const comun::Variant &v)
{
    if (v.esNulo())
        return true;
    return v.esTexto() && v.aTexto().find_first_not_of(' ') == std::string::npos;
}

} // namespace

cTDeclaraciones::cTDeclaraciones()
{
    valores_.reserve(columnasDeclaracion().size());
    for (const auto &c : columnasDeclaracion())
        valores_.push_back(valorVacio(c));
}

// ---------------------------------------------------------------- Image ----

std::size_t cTDeclaraciones::indice(std::string_view propiedad) const
{
    const auto &mapa = indicePropiedades();
    const auto it = mapa.find(propiedad);
    if (it == mapa.end())
        comun::lanzar(comun::ErrMiembro, kFuente,
                      "El objeto no admite la propiedad " + std::string(propiedad) + ".");
    return it->second;
}

void cTDeclaraciones::escribir(std::size_t i, const comun::Variant &v)
{
    // Converted before anything is stored: a value that fails leaves the
    // property as it was.
    valores_[i] = convertir(columnasDeclaracion()[i], v);
}

comun::Variant cTDeclaraciones::valor(const ColumnaDeclaracion &c) const
{
    const comun::Variant &v = valores_[indiceDe(c)];
    if (c.tipo == TipoColumna::TextoSobreEntero16)
        return comun::Variant(std::to_string(v.aEntero()));
    return v;
}

void cTDeclaraciones::fijar(const ColumnaDeclaracion &c, const comun::Variant &v) { escribir(indiceDe(c), v); }

comun::Variant cTDeclaraciones::valor(std::string_view propiedad) const
{
    return valor(columnasDeclaracion()[indice(propiedad)]);
}

void cTDeclaraciones::fijar(std::string_view propiedad, const comun::Variant &v) { escribir(indice(propiedad), v); }

std::string cTDeclaraciones::texto(std::string_view propiedad) const
{
    const comun::Variant v = valor(propiedad);
    if (!v.esTexto())
        comun::lanzar(comun::ErrTipos, kFuente, std::string(propiedad) + " no es una propiedad de texto.");
    return v.aTexto();
}

int32_t cTDeclaraciones::largo(std::string_view propiedad) const
{
    const comun::Variant v = valor(propiedad);
    if (v.tipo() != comun::TipoVariant::Largo)
        comun::lanzar(comun::ErrTipos, kFuente, std::string(propiedad) + " no es una propiedad entera larga.");
    return v.aLargo();
}

int16_t cTDeclaraciones::entero(std::string_view propiedad) const
{
    const comun::Variant v = valor(propiedad);
    if (v.tipo() != comun::TipoVariant::Entero)
        comun::lanzar(comun::ErrTipos, kFuente, std::string(propiedad) + " no es una propiedad entera.");
    return v.aEntero();
}

std::string cTDeclaraciones::dat_PorcentajeAII() const { return valor("dat_PorcentajeAII").aTexto(); }

void cTDeclaraciones::setDat_PorcentajeAII(const std::string &texto) { fijar("dat_PorcentajeAII", texto); }

void cTDeclaraciones::vaciar()
{
    for (const auto &c : columnasDeclaracion())
        valores_[indiceDe(c)] = valorVacio(c);
}

std::vector<comun::Variant>
cTDeclaraciones::parametros(const std::vector<const ColumnaDeclaracion *> &columnas) const
{
    std::vector<comun::Variant> p;
    p.reserve(columnas.size() + 1);
    for (const auto *c : columnas)
        p.push_back(valores_[indiceDe(*c)]);
    return p;
}

// ----------------------------------------------------------- Operations ----

bool cTDeclaraciones::Seleccionar()
{
    if (key_csde_ <= 0)
        return false;
    comun::Consulta rs =
        gConexionDAO().openRecordset("SELECT * FROM TDeclaraciones WHERE CSDE = ?", {comun::Variant(key_csde_)});
    if (rs.eof()) {
        const comun::Variant elMismo = valores_[indice("dat_ElMismo")];
        vaciar();
        valores_[indice("dat_ElMismo")] = elMismo;
        return false;
    }
    // Read into a copy, so that a failing column leaves the image whole.
    std::vector<comun::Variant> leidos = valores_;
    for (const auto *c : columnasLectura()) {
        comun::Variant v = rs.campo(c->columna);
        if (c->lectura == Lectura::NuloComoVacio)
            v = QuitarNulo(v);
        // An annex II percentage never given reads as 0, so that the
        // declaration still opens.
        if (c->tipo == TipoColumna::TextoSobreEntero16 && sinValor(v))
            v = comun::Variant(int16_t(0));
        if (v.esNulo())
            comun::lanzar(comun::ErrUsoNulo, kFuente,
                          "Uso no válido de Null: la columna " + std::string(c->columna) +
                              " de la declaración " + std::to_string(key_csde_) + " está vacía.");
        leidos[indiceDe(*c)] = convertir(*c, v);
    }
    rs.cerrar();
    valores_ = std::move(leidos);
    return true;
}

int32_t cTDeclaraciones::UltimoCSDE()
{
    comun::Consulta rs = gConexionDAO().openRecordset("SELECT MAX(CSDE) FROM TDeclaraciones");
    return rs.campo(0).aLargo();
}

int32_t cTDeclaraciones::Insertar()
{
    static const std::string insercion = sqlInsercion();
    cConexionDAO &cx = gConexionDAO();
    comun::Transaccion t(cx.baseDatos());
    cx.execute(insercion, parametros(columnasDe(SentenciaAlta::Insercion)));
    // The key the engine gave this very row, whoever else writes the table.
    const int32_t clave = comun::Variant::desdeEntero64(cx.ultimoId()).aLargo();
    avisarGancho(1);
    int sentencia = 1;
    for (const auto &paso : pasosCompletarAlta()) {
        std::vector<comun::Variant> p = parametros(*paso.columnas);
        p.emplace_back(clave);
        cx.execute(paso.sql, p);
        avisarGancho(++sentencia);
    }
    t.confirmar();
    return clave;
}

bool cTDeclaraciones::Modificar()
{
    if (key_csde_ <= 0)
        return false;
    cConexionDAO &cx = gConexionDAO();
    comun::Transaccion t(cx.baseDatos());
    int sentencia = 0;
    for (const auto &paso : pasosReescritura()) {
        std::vector<comun::Variant> p = parametros(*paso.columnas);
        p.emplace_back(key_csde_);
        cx.execute(paso.sql, p);
        if (sentencia == 0 && cx.baseDatos().cambios() == 0)
            comun::lanzar(comun::ErrSinRegistroActual, kFuente,
                          "No se puede modificar la declaración " + std::to_string(key_csde_) +
                              ": no está en la base de datos.");
        avisarGancho(++sentencia);
    }
    t.confirmar();
    return true;
}

SentenciaBusqueda cTDeclaraciones::SQLBusqueda(const comun::Variant &arrayValores, int16_t iorder,
                                               const std::string &TipoOrden)
{
    // All four criteria are read first: a list without them is refused
    // whatever they would have asked for.
    const comun::Variant &dni = arrayValores(1);
    const comun::Variant &nombre = arrayValores(2);
    const comun::Variant &archivo = arrayValores(3);
    const comun::Variant &fecha = arrayValores(4);
    const double desdeFecha = busqueda::valorInicial(fecha);
    const std::string prefijoArchivo = criterioArchivo(archivo);

    SentenciaBusqueda s;
    s.sql = "Select ";
    bool primera = true;
    for (auto columna : columnasLista()) {
        if (!primera)
            s.sql += ", ";
        s.sql += columna;
        primera = false;
    }
    s.sql += " From TDeclaraciones Where CSDE >= 0 ";
    busqueda::anadirPrefijo(s, "DNI", busqueda::textoCriterio(dni));
    busqueda::anadirPrefijo(s, "NOMBRE", busqueda::textoCriterio(nombre));
    busqueda::anadirPrefijo(s, "NUMARCHIVO", prefijoArchivo);
    if (desdeFecha != 0) {
        s.sql += " And FECHADECLAR >= ?";
        s.parametros.push_back(numeroSql(desdeFecha));
    }
    static const char *const kOrden[] = {"CSDE", "DNI", "NOMBRE", "NUMARCHIVO", "FECHADECLAR"};
    const int orden = (iorder >= 1 && iorder <= 4) ? iorder : 0;
    busqueda::anadirOrden(s, kOrden[orden], TipoOrden, kFuente, orden >= 1 && orden <= 3);
    return s;
}

void cTDeclaraciones::EliminarDeclaracion(int32_t CSDE, const std::string &smdbname)
{
    ArchivoEscritura archivo(smdbname);
    comun::BaseDatos &bd = archivo.bd();
    if (CSDE <= 0)
        return;   // no declaration is ever stored under such a key
    // The participants and successors go with their declaration, so that
    // none is left behind pointing at a key that no longer exists.
    comun::Transaccion t(bd);
    ComprobarDisposicionVigente(bd);
    const std::vector<comun::Variant> clave{comun::Variant(CSDE)};
    bd.ejecutar("DELETE FROM TParticipes WHERE CSDE = ?", clave);
    bd.ejecutar("DELETE FROM TSucesores WHERE CSDE = ?", clave);
    bd.ejecutar("DELETE FROM TDeclaraciones WHERE CSDE = ?", clave);
    t.confirmar();
    // Outside a save session the file passed the check above: a file
    // another program set to WAL mode goes back to the rollback journal.
    if (!bd.enTransaccion())
        bd.usarDiarioDeReversion();
}

void cTDeclaraciones::FijarGanchoEscritura(GanchoEscritura gancho) { gGancho = gancho; }

} // namespace svr
