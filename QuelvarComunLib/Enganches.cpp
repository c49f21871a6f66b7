/*
 * Keeps the callbacks the loading program installs and gives the library typed wrappers around
 * them. Each exported quelvar_Fijar function stores its pointer, null included, in an atomic slot.
 * Each wrapper loads its slot once and gives a fixed answer when the slot is empty, so installing
 * may happen before or between any calls.
 */
#include "Enganches.h"
#include "EnganchesInternos.h"

#include <atomic>
#include <vector>

namespace {

std::atomic<QuelvarAbrirDireccion> abrirDireccion{nullptr};
std::atomic<QuelvarDialogoArchivo> dialogoArchivo{nullptr};
std::atomic<QuelvarMostrarMensaje> mostrarMensaje{nullptr};
std::atomic<QuelvarConfirmarRestauracion> confirmarRestauracion{nullptr};

// Longest path the dialog may give back.
constexpr int kCapacidadRuta = 8192;

} // namespace

extern "C" {

__attribute__((visibility("default"))) void quelvar_FijarAbrirDireccion(QuelvarAbrirDireccion f)
{
    abrirDireccion = f;
}

__attribute__((visibility("default"))) void quelvar_FijarDialogoArchivo(QuelvarDialogoArchivo f)
{
    dialogoArchivo = f;
}

__attribute__((visibility("default"))) void quelvar_FijarMostrarMensaje(QuelvarMostrarMensaje f)
{
    mostrarMensaje = f;
}

__attribute__((visibility("default"))) void quelvar_FijarConfirmarRestauracion(QuelvarConfirmarRestauracion f)
{
    confirmarRestauracion = f;
}

} // extern "C"

namespace quelvar {

bool AbrirDireccion(const std::string &direccion)
{
    // Read once into a local so the test and the call use the same pointer even if another thread
    // replaces it meanwhile.
    const QuelvarAbrirDireccion f = abrirDireccion;
    if (!f)
        return false;
    f(direccion.c_str());
    return true;
}

std::optional<std::string> ElegirArchivo(bool guardar, const std::string &sugerido, const std::string &filtro,
                                         int idioma)
{
    const QuelvarDialogoArchivo f = dialogoArchivo;
    if (!f)
        return sugerido;
    std::vector<char> elegido(kCapacidadRuta, '\0');
    if (f(guardar ? 1 : 0, sugerido.c_str(), filtro.c_str(), idioma, elegido.data(), kCapacidadRuta) != 1)
        return std::nullopt;
    // Forces a terminator into the last byte, so a callback that filled all 8192 bytes still
    // yields a bounded string.
    elegido.back() = '\0';
    std::string r(elegido.data());
    // An empty path counts as a cancel, like any return other than 1.
    if (r.empty())
        return std::nullopt;
    return r;
}

void MostrarMensaje(const std::string &texto, const std::string &titulo, int tipo)
{
    if (const QuelvarMostrarMensaje f = mostrarMensaje)
        f(texto.c_str(), titulo.c_str(), tipo);
}

bool ConfirmarRestauracion(const std::string &archivo, int idioma)
{
    // Replacing every stored declaration is the user's decision: with nobody
    // to ask, nothing is replaced.
    const QuelvarConfirmarRestauracion f = confirmarRestauracion;
    return f && f(archivo.c_str(), idioma) == 1;
}

std::string CarpetaBiblioteca()
{
    Dl_info info{};
    // dladdr on one of the library's own functions names the shared object it was loaded from;
    // when that fails the current folder is used.
    if (dladdr(reinterpret_cast<void *>(&CarpetaBiblioteca), &info) == 0 || !info.dli_fname)
        return "./";
    std::string ruta(info.dli_fname);
    const auto barra = ruta.find_last_of('/');
    // Keeps everything up to and including the last slash: /opt/q/libQuelvarComunLib.so gives
    // /opt/q/, and a name without any slash gives ./.
    return barra == std::string::npos ? std::string("./") : ruta.substr(0, barra + 1);
}

} // namespace quelvar
