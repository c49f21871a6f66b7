#include "cSaveAsRestore.h"

#include "BaseDatos.h"
#include "BaseDatosArchivos.h"
#include "DisposicionDeclaraciones.h"
#include "Enganches.h"
#include "EnganchesInternos.h"
#include "Error.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace quelvar {

namespace {

bool euskera(int16_t idioma)
{
    return idioma == 1000 || idioma == 10000;
}

// The texts the user reads, in both languages.
struct Texto {
    const char *castellano;
    const char *euskera;
};

enum TextoId {
    TituloCopia, TituloRestaurar, CopiaHecha, CopiaFallida, Restaurada, NoSeEncuentra, NoEsDeclaraciones,
    Danada, EsLaMisma, EnUso, RestauracionFallida, DisposicionAjena, CarpetaFallida, SinPermisoBase,
    SinPermisoArchivo,
};

// Each text is the start of a sentence that names the file and, where there
// is one, the reason given after it.
constexpr Texto textos[] = {
    {"Copia de seguridad", "Segurtasun-kopia"},
    {"Restaurar copia de seguridad", "Segurtasun-kopia leheneratu"},
    {"Se ha creado la copia de seguridad ", "Segurtasun-kopia sortu da: "},
    {"No se ha podido crear la copia de seguridad ", "Ezin izan da segurtasun-kopia sortu: "},
    {"Se ha restaurado la base de declaraciones desde la copia ", "Aitorpenen datu-basea leheneratu da kopia honetatik: "},
    {"No se encuentra el archivo ", "Ez da aurkitu fitxategia: "},
    {"No es una copia de la base de declaraciones de DTavrin: ", "Ez da DTavrin-en aitorpenen datu-basearen kopia bat: "},
    {"El archivo está dañado: ", "Fitxategia hondatuta dago: "},
    {"El archivo elegido es la base de declaraciones en uso: ", "Aukeratutako fitxategia erabiltzen ari den aitorpenen datu-basea da: "},
    {"La base de declaraciones está en uso o se quedó a medio escribir; cierre el programa, vuelva a abrirlo e inténtelo de nuevo: ",
     "Aitorpenen datu-basea erabiltzen ari da edo erdizka idatzita geratu zen; itxi programa, ireki berriro eta saiatu berriz: "},
    {"No se ha podido restaurar la copia ", "Ezin izan da kopia leheneratu: "},
    {"No se restaura la copia porque ", "Ez da kopia leheneratzen, arrazoi honengatik: "},
    {"No se ha podido escribir en la carpeta de la base de declaraciones ",
     "Ezin izan da aitorpenen datu-basearen karpetan idatzi: "},
    {"No tiene permiso para escribir en la base de declaraciones ",
     "Ez duzu aitorpenen datu-basean idazteko baimenik: "},
    {"No tiene permiso para escribir en el archivo ", "Ez duzu fitxategi honetan idazteko baimenik: "},
};

constexpr Texto NadaCambiado = {". No se ha cambiado nada.", ". Ez da ezer aldatu."};

const char *texto(TextoId id, int16_t idioma)
{
    return euskera(idioma) ? textos[id].euskera : textos[id].castellano;
}

const char *nadaCambiado(int16_t idioma)
{
    return euskera(idioma) ? NadaCambiado.euskera : NadaCambiado.castellano;
}

// A folder and a file name; the folder may use either separator.
std::string unir(std::string carpeta, const std::string &archivo)
{
    for (char &c : carpeta)
        if (c == '\\')
            c = '/';
    if (!carpeta.empty() && carpeta.back() != '/')
        carpeta += '/';
    return carpeta + archivo;
}

bool mismoArchivo(const std::string &a, const std::string &b)
{
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

} // namespace

void cSaveAsRestore::avisar(const std::string &t, const std::string &titulo, int tipo)
{
    mensaje_ = t;
    MostrarMensaje(t, titulo, tipo);
}

bool cSaveAsRestore::CrearBackup()
{
    mensaje_.clear();
    const std::string titulo = texto(TituloCopia, Idioma);
    const std::string origen = unir(RutaOrigen, ArchivoOrigen);
    const std::string sugerido = unir(RutaDestino, ArchivoDestino);
    std::error_code ec;
    fs::create_directories(fs::path(sugerido).parent_path(), ec);
    // What a backup killed half-way left beside the usual copy.
    comun::BorrarRestosCopia(sugerido);

    const auto elegido = ElegirArchivo(true, sugerido, Filtro, Idioma);
    if (!elegido)
        return false;
    if (mismoArchivo(*elegido, origen)) {
        avisar(texto(EsLaMisma, Idioma) + *elegido, titulo, QuelvarAviso);
        return false;
    }
    std::string motivo;
    try {
        comun::BaseDatos bd = comun::BaseDatos::abrir(origen, comun::ModoApertura::SoloLectura);
        bd.copiarEn(*elegido);
    } catch (const comun::Error &e) {
        // A file the user may not write is not replaced, as a copy over it
        // would not write it.
        if (e.numero() == comun::ErrBaseSoloLectura) {
            avisar(texto(SinPermisoArchivo, Idioma) + *elegido + nadaCambiado(Idioma), titulo, QuelvarAviso);
            return false;
        }
        motivo = e.descripcion();
    }
    if (!motivo.empty()) {
        avisar(texto(CopiaFallida, Idioma) + *elegido + " (" + motivo + ")", titulo, QuelvarError);
        return false;
    }
    avisar(texto(CopiaHecha, Idioma) + *elegido, titulo, QuelvarInformacion);
    return true;
}

bool cSaveAsRestore::CrearRestore()
{
    mensaje_.clear();
    const std::string titulo = texto(TituloRestaurar, Idioma);
    const std::string nada = nadaCambiado(Idioma);
    const std::string actual = unir(RutaDestino, ArchivoDestino);
    // What a restore killed half-way left beside the current database.
    comun::BorrarRestosCopia(actual);
    const auto rehusar = [&](TextoId id, const std::string &ruta) {
        avisar(texto(id, Idioma) + ruta + nada, titulo, QuelvarAviso);
        return false;
    };
    // A store the user may not write (another user's, or one made
    // read-only) is not replaced, as a copy over it would not write it: the
    // user learns it before choosing a backup, and nothing is made beside it.
    if (!comun::SePuedeSustituir(actual))
        return rehusar(SinPermisoBase, actual);
    const auto elegido = ElegirArchivo(false, unir(RutaOrigen, ArchivoOrigen), Filtro, Idioma);
    if (!elegido)
        return false;
    if (mismoArchivo(*elegido, actual))
        return rehusar(EsLaMisma, *elegido);
    // A journal left beside the current database would be played back into
    // the restored copy the next time it is opened; one the engine ignores
    // goes (see LibreParaSustituir).
    if (!comun::LibreParaSustituir(actual))
        return rehusar(EnUso, actual);

    // Only a sound declarations database of this program is taken, in the
    // layout of one of its releases, with no trigger or view that would run
    // inside the program's saves.  The files of the first releases carry no
    // application id; taken on their layout alone, they are brought up to
    // date by the upgrade that follows every restore, as at start-up.
    std::error_code ec;
    if (!fs::exists(*elegido, ec))
        return rehusar(NoSeEncuentra, *elegido);
    if (!fs::is_regular_file(*elegido, ec))
        return rehusar(NoEsDeclaraciones, *elegido);
    // The backup is read through a private copy beside the current
    // database (see comun::CopiaPrivada).
    const std::string carpeta = fs::path(actual).parent_path().string();
    const auto fallar = [&](TextoId id, const std::string &ruta, const std::string &motivo) {
        avisar(texto(id, Idioma) + ruta + " (" + motivo + ")" + nada, titulo, QuelvarError);
        return false;
    };
    const comun::CopiaPrivada privada(*elegido, actual);
    if (privada.ruta().empty())
        return privada.alLeer() ? fallar(RestauracionFallida, *elegido, privada.motivo())
                                : fallar(CarpetaFallida, carpeta, privada.motivo());
    std::optional<comun::BaseDatos> bd;
    std::optional<TextoId> rechazo;
    comun::ComprobacionDisposicion disposicion;
    try {
        // Opened for writing, as start-up opens the store: only then does
        // the engine take the CHECK constraints of its schema.  It is the
        // restore's own copy, and nothing writes to it.
        bd.emplace(comun::BaseDatos::abrir(privada.ruta(), comun::ModoApertura::LecturaEscritura,
                                           comun::Verificacion::Ninguna));
        const int32_t id = bd->idAplicacion();
        if (id != comun::IdAplicacion && id != 0) {
            rechazo = NoEsDeclaraciones;
        } else {
            // An older copy's text indexes are checked in the order they were
            // built in; the upgrade after the restore rebuilds them.  The
            // check cannot run at all on an object the program cannot
            // evaluate, which says nothing of damage; the layout check below
            // refuses that object.
            if (!comun::objetoNoEvaluable(*bd) && !bd->integridadCorrecta()) {
                rechazo = Danada;
            } else if (!bd->existeTabla("TDeclaraciones")) {
                rechazo = NoEsDeclaraciones;
            } else {
                disposicion = comun::comprobarDisposicionDeclaraciones(*bd);
                if (!disposicion.aceptable())
                    rechazo = DisposicionAjena;
            }
        }
    } catch (const comun::ErrorEsquemaNoEvaluable &e) {
        // A sound file whose schema the program cannot read at all.
        rechazo = DisposicionAjena;
        disposicion = {comun::MotivoRechazo::FuncionNoEvaluable, e.objeto()};
    } catch (const comun::Error &e) {
        // Opened but unreadable is damage; not opened is a missing or foreign
        // file.
        rechazo = bd ? Danada : e.numero() == comun::ErrArchivoNoEncontrado ? NoSeEncuentra : NoEsDeclaraciones;
    }
    if (rechazo == DisposicionAjena) {
        avisar(texto(DisposicionAjena, Idioma) + comun::describirRechazo(disposicion, euskera(Idioma)) + ": " +
                   *elegido + nada,
               titulo, QuelvarAviso);
        return false;
    }
    if (rechazo)
        return rehusar(*rechazo, *elegido);

    // The user learns which copy replaces the stored declarations before
    // anything is replaced.
    if (!ConfirmarRestauracion(*elegido, Idioma))
        return false;
    // Everything the restore writes goes to the current database's folder;
    // what another program did to the store while the user read the
    // question is settled under the store's lock.
    try {
        bd->restaurarEn(actual);
    } catch (const comun::Error &e) {
        if (e.numero() == comun::ErrBaseEnUso)
            return rehusar(EnUso, actual);
        if (e.numero() == comun::ErrBaseSoloLectura)
            return rehusar(SinPermisoBase, actual);
        return fallar(CarpetaFallida, carpeta, e.descripcion());
    }
    avisar(texto(Restaurada, Idioma) + *elegido, titulo, QuelvarInformacion);
    return true;
}

} // namespace quelvar
