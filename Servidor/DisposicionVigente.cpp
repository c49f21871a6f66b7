#include "DisposicionVigente.h"

#include "DisposicionDeclaraciones.h"
#include "Error.h"

#include <mutex>
#include <set>
#include <string>

namespace svr {

namespace {

constexpr const char *kFuente = "cDeclaracionesSvr";

// Saves may run on several threads; the schemas that passed are shared by
// all of them.  The check reads nothing but the schema, so a schema that
// passed once passes again, in whatever file it stands.
std::mutex gCerrojo;
std::set<std::string> gComprobados;

// The schema of the file open in bd as one text: type, name, table and
// statement of every object the engine keeps in it, each quoted as an SQL
// literal, so that no two schemas give the same text (a missing statement
// is NULL, not an empty one).  One small query.
std::string esquemaArchivo(comun::BaseDatos &bd)
{
    return bd
        .consultar("SELECT coalesce(group_concat(fila, ';'), '') FROM (SELECT quote(type) || ',' || quote(name) || "
                   "',' || quote(tbl_name) || ',' || quote(sql) AS fila FROM sqlite_master ORDER BY type, name)")
        .campo(0)
        .aTexto();
}

// Nothing was written: another program made the file's layout one the
// program does not write to.  In both languages.
[[noreturn]] void rechazarCambio(const std::string &ruta, const comun::ComprobacionDisposicion &disposicion)
{
    comun::lanzar(comun::ErrDisposicionCambiada, kFuente,
                  "Otro programa ha cambiado el archivo \"" + ruta + "\" mientras DTavrin estaba abierto (" +
                      comun::describirRechazo(disposicion, false) + "): no se ha escrito nada. / Beste programa "
                      "batek \"" + ruta + "\" fitxategia aldatu du DTavrin irekita zegoela (" +
                      comun::describirRechazo(disposicion, true) + "): ez da ezer idatzi.");
}

} // namespace

void ComprobarDisposicionVigente(comun::BaseDatos &bd)
{
    const std::string esquema = esquemaArchivo(bd);
    {
        const std::lock_guard<std::mutex> cerrojo(gCerrojo);
        if (gComprobados.count(esquema) != 0)
            return;
    }
    bd.copiarWalAlCerrar(false);
    const comun::ComprobacionDisposicion disposicion =
        comun::comprobarDisposicionDeclaraciones(bd, comun::MomentoComprobacion::ProgramaEnMarcha);
    if (!disposicion.aceptable())
        rechazarCambio(bd.ruta(), disposicion);
    bd.copiarWalAlCerrar(true);
    const std::lock_guard<std::mutex> cerrojo(gCerrojo);
    gComprobados.insert(esquema);
}

comun::BaseDatos AbrirDeclaraciones(const std::string &ruta, comun::ModoApertura modo)
{
    try {
        return comun::BaseDatos::abrir(ruta, modo);
    } catch (const comun::ErrorEsquemaNoEvaluable &e) {
        rechazarCambio(ruta, {comun::MotivoRechazo::FuncionNoEvaluable, e.objeto()});
    }
}

} // namespace svr
