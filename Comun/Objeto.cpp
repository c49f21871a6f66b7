/*
 * Loads the shared libraries that lie in the program folder, creates objects from them by a
 * creatable name, and raises the errors of the by-name member layer. CrearObjeto splits the name
 * at its first point, has cargarBiblioteca find and load the library once, then asks that
 * library's exported creation function for the class part. One mutex guards both the folder set by
 * FijarCarpetaPrograma and the table of loaded handles, and it is released while a library is
 * searched for and loaded.
 */
#include "Objeto.h"

#include "BaseDatos.h"
#include "Error.h"

#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace comun {

namespace {

std::mutex &cerrojo()
{
    static std::mutex m;
    return m;
}

std::string &carpetaFijada()
{
    static std::string c;
    return c;
}

} // namespace

std::string aMinusculas(std::string_view s)
{
    return minusculas(s);
}

std::string CarpetaPrograma()
{
    std::lock_guard<std::mutex> g(cerrojo());
    // A folder set by FijarCarpetaPrograma wins; an empty one falls back to the executable's
    // folder, or to the working folder when /proc/self/exe cannot be read.
    if (!carpetaFijada().empty())
        return carpetaFijada();
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path().string() : exe.parent_path().string();
}

void FijarCarpetaPrograma(std::string carpeta)
{
    std::lock_guard<std::mutex> g(cerrojo());
    carpetaFijada() = std::move(carpeta);
}

[[noreturn]] void errorMiembro(std::string_view clase, std::string_view miembro)
{
    lanzar(ErrMiembro, std::string(clase),
           "El objeto no admite la propiedad o el método '" + std::string(miembro) + "'");
}

[[noreturn]] void errorArgumentos(std::string_view clase, std::string_view miembro, int esperados, int dados)
{
    lanzar(ErrArgumentos, std::string(clase),
           "Número de argumentos incorrecto en '" + std::string(miembro) + "': se esperaban " +
               std::to_string(esperados) + " y se recibieron " + std::to_string(dados));
}

[[noreturn]] void errorSoloAsignar(std::string_view clase, std::string_view propiedad)
{
    lanzar(ErrMiembro, std::string(clase),
           "La propiedad '" + std::string(propiedad) + "' solo se puede asignar");
}

namespace {

// Loads lib<Name>.so from the program folder (name matched without regard to
// case) the first time it is asked for; it stays loaded.
void *cargarBiblioteca(const std::string &biblioteca, const std::string &quien)
{
    static std::map<std::string, void *> cargadas;
    const std::string clave = aMinusculas(biblioteca);
    {
        std::lock_guard<std::mutex> g(cerrojo());
        auto it = cargadas.find(clave);
        if (it != cargadas.end())
            return it->second;
    }
    // Called with the mutex released: CarpetaPrograma takes the same non-recursive mutex and would
    // deadlock if it were still held here.
    const std::string carpeta = CarpetaPrograma();
    fs::path ruta;
    std::error_code ec;
    // An unreadable folder sets ec and yields no entries, so ruta stays empty and a 429 follows;
    // both lib<name>.so and <name>.so match once lower-cased.
    for (const auto &entrada : fs::directory_iterator(carpeta, ec)) {
        const std::string f = aMinusculas(entrada.path().filename().string());
        if (f == "lib" + clave + ".so" || f == clave + ".so") {
            ruta = entrada.path();
            break;
        }
    }
    if (ruta.empty())
        lanzar(ErrCrearObjeto, "CrearObjeto", "No se encuentra la biblioteca de '" + quien + "' en " + carpeta);
    // RTLD_NOW resolves every symbol now, so an unresolved dependency fails here with 429 rather
    // than at a later call.
    void *h = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h)
        lanzar(ErrCrearObjeto, "CrearObjeto", "No se puede cargar " + ruta.string() + ": " + dlerror());
    std::lock_guard<std::mutex> g(cerrojo());
    cargadas.emplace(clave, h);
    return h;
}

} // namespace

void *BuscarFuncion(std::string_view biblioteca, const char *simbolo)
{
    void *h = cargarBiblioteca(std::string(biblioteca), std::string(biblioteca));
    return dlsym(h, simbolo);
}

std::unique_ptr<Objeto> CrearObjeto(std::string_view nombreCreable)
{
    const std::string nombre(nombreCreable);
    const size_t punto = nombre.find('.');
    // The name needs a point with text on both sides: "Lib.Clase" gives library "Lib" and class
    // "Clase", while ".Clase", "Lib." and "Lib" are refused; "A.B.C" asks library A for class
    // "B.C".
    if (punto == std::string::npos || punto == 0 || punto + 1 == nombre.size())
        lanzar(ErrCrearObjeto, "CrearObjeto", "Nombre de clase no válido: '" + nombre + "'");
    const std::string clase = nombre.substr(punto + 1);
    void *h = cargarBiblioteca(nombre.substr(0, punto), nombre);
    auto crear = reinterpret_cast<FuncionCrear>(dlsym(h, SimboloCrear));
    if (!crear)
        lanzar(ErrCrearObjeto, "CrearObjeto", "La biblioteca de '" + nombre + "' no crea objetos por nombre");
    std::unique_ptr<Objeto> objeto(crear(clase.c_str()));
    if (!objeto)
        lanzar(ErrCrearObjeto, "CrearObjeto", "La clase '" + nombre + "' no existe");
    return objeto;
}

} // namespace comun
