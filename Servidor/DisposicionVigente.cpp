#include "DisposicionVigente.h"

#include "DisposicionDeclaraciones.h"
#include "Error.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace svr {

namespace {

constexpr const char *kFuente = "cDeclaracionesSvr";

using Identidad = std::pair<dev_t, ino_t>;

std::optional<Identidad> identidad(const std::string &ruta)
{
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0)
        return std::nullopt;
    return Identidad{st.st_dev, st.st_ino};
}

// Saves may run on several threads; the checks are shared by all of them.
std::mutex gCerrojo;
std::map<Identidad, int64_t> gComprobadas;

} // namespace

int64_t VersionEsquemaArchivo(comun::BaseDatos &bd)
{
    return bd.consultar("PRAGMA schema_version").campo(0).aLargo();
}

void AnotarDisposicionComprobada(comun::BaseDatos &bd, int64_t version)
{
    const std::optional<Identidad> id = identidad(bd.ruta());
    if (!id)
        return;
    const std::lock_guard<std::mutex> cerrojo(gCerrojo);
    gComprobadas[*id] = version;
}

void ComprobarDisposicionVigente(comun::BaseDatos &bd)
{
    const int64_t version = VersionEsquemaArchivo(bd);
    if (const std::optional<Identidad> id = identidad(bd.ruta())) {
        const std::lock_guard<std::mutex> cerrojo(gCerrojo);
        const auto anotada = gComprobadas.find(*id);
        if (anotada != gComprobadas.end() && anotada->second == version)
            return;
    }
    const comun::ComprobacionDisposicion disposicion = comun::comprobarDisposicionDeclaraciones(bd);
    if (!disposicion.aceptable())
        comun::lanzar(comun::ErrDisposicionCambiada, kFuente,
                      "Otro programa ha cambiado el archivo \"" + bd.ruta() + "\" mientras DTavrin estaba abierto (" +
                          comun::describirRechazo(disposicion, false) + "): no se ha escrito nada. / Beste programa "
                          "batek \"" + bd.ruta() + "\" fitxategia aldatu du DTavrin irekita zegoela (" +
                          comun::describirRechazo(disposicion, true) + "): ez da ezer idatzi.");
    AnotarDisposicionComprobada(bd, version);
}

} // namespace svr
