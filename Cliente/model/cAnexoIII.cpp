/*
 * Annex III is held as the flags of cAnexoIII plus two program-wide collections: ColSucesores,
 * which holds shared successor objects, and ColSucesoresOrg, which holds plain copies taken as a
 * snapshot. CargarDatos builds ColSucesores from the two-dimensional rows returned with a
 * declaration and then copies it into the snapshot. ReinciarDatosModificados rebuilds the list
 * from that snapshot. GuardarSucesores runs only once the declaration has a key: it inserts or
 * rewrites each successor in memory through the declaration service, then deletes any stored
 * successor that is no longer in memory.
 */
#include "cAnexoIII.h"

#include "ConsultasModelo.h"
#include "Intercambio.h"
#include "Objeto.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cSucesores.h"

#include <algorithm>

using comun::Variant;

namespace {

// A cell counts as having no value when it is either Null or Empty.
bool sinValor(const Variant &v)
{
    return v.esNulo() || v.esVacio();
}

QString textoCelda(const Variant &v)
{
    return sinValor(v) ? QString() : QString::fromStdString(v.aTexto());
}

// The columns of a successor row: key, declaration, tax id, name, and the
// two amounts in hundredths.
constexpr int UltimaColumna = comun::kColumnasSucesor - 1;

// Builds a one-row array (row index 0) in the column order the service expects. Column 1 takes the
// declaration key passed in, not the successor's own csde.
Variant filaSucesor(const cSucesores &s, int32_t clave)
{
    Variant fila = Variant::arreglo(0, UltimaColumna, 0, 0);
    fila(0, 0) = s.cssu;
    fila(1, 0) = clave;
    fila(2, 0) = s.DNI.toStdString();
    fila(3, 0) = s.NOMBRE.toStdString();
    fila(4, 0) = s.PorcenCentesimas();
    fila(5, 0) = s.CuotaCentesimas();
    return fila;
}

} // namespace

void cAnexoIII::InicializarDatos()
{
    Lleno = false;
    Modo = "C";
    ModSucesores = false;
    // A list changed in the declaration open before says nothing of this one.
    MODIFLISTASUCESOR = false;
    ColSucesores().clear();
    ColSucesoresOrg().clear();
}

void cAnexoIII::CargarDatos(const Variant &filas)
{
    ColeccionSucesores &coleccion = ColSucesores();
    coleccion.clear();
    if (filas.esArreglo()) {
        // Rows run along the second dimension and columns along the first, so filas(c, fila) is
        // column c of one successor.
        for (int fila = filas.inferior(2); fila <= filas.superior(2); ++fila) {
            auto s = std::make_shared<cSucesores>();
            // A blank key gives 0. GuardarSucesores treats a key of 0 as a successor not yet
            // stored and inserts it.
            s->cssu = sinValor(filas(0, fila)) ? 0 : filas(0, fila).aLargo();
            s->csde = sinValor(filas(1, fila)) ? 0 : filas(1, fila).aLargo();
            s->DNI = textoCelda(filas(2, fila));
            s->NOMBRE = textoCelda(filas(3, fila));
            s->setPorcenCentesimas(sinValor(filas(4, fila)) ? 0.0f : filas(4, fila).aSimple());
            s->setCuotaCentesimas(sinValor(filas(5, fila)) ? 0.0 : filas(5, fila).aDoble());
            // Only set when at least one row exists; with no rows the mode stays as it was, which
            // is "C" after InicializarDatos.
            Modo = "C";
            coleccion.push_back(std::move(s));
        }
    }
    // Drops the successor being edited; the next call to gSucesores creates a fresh, empty one.
    gSucesores().reset();
    Lleno = gDatosGenerales().AnexoIII == QLatin1String("X");
    CopiarTablaOrg();
}

void cAnexoIII::CopiarTablaOrg()
{
    // The snapshot holds values rather than shared pointers, so later edits through ColSucesores
    // do not reach it.
    std::vector<cSucesores> &copia = ColSucesoresOrg();
    copia.clear();
    for (const std::shared_ptr<cSucesores> &s : ColSucesores()) {
        cSucesores c;
        c.cssu = s->cssu;
        c.DNI = s->DNI;
        c.NOMBRE = s->NOMBRE;
        c.setPorcenCentesimas(s->PorcenCentesimas());
        c.setCuotaCentesimas(s->CuotaCentesimas());
        copia.push_back(c);
    }
}

void cAnexoIII::ReinciarDatosModificados()
{
    // Each copy becomes a new shared object, so editing the restored list leaves the snapshot
    // intact.
    for (const cSucesores &s : ColSucesoresOrg())
        ColSucesores().push_back(std::make_shared<cSucesores>(s));
}

void cAnexoIII::GuardarSucesores(int32_t clave)
{
    auto servicio = CrearServicioDeclaraciones();
    const bool nueva = gDeclaraciones().Modo == QLatin1String("A");
    for (const std::shared_ptr<cSucesores> &s : ColSucesores()) {
        Variant fila = filaSucesor(*s, clave);
        // Insertions come first so that each new successor holds its store key before the pruning
        // pass below. Without that key, the pass would delete the row just added.
        if (nueva || s->cssu == 0)
            s->cssu = servicio->llamar("AñadirSucesor", {&fila}).aLargo();
        else
            servicio->llamar("ModificarSucesor", {&fila});
        s->csde = clave;
    }

    // Wrapped in a Variant because the service takes its arguments by pointer.
    Variant claveDeclaracion = clave;
    const Variant guardados = servicio->llamar("cargarSucesores", {&claveDeclaracion});
    if (guardados.esArreglo()) {
        const ColeccionSucesores &enMemoria = ColSucesores();
        for (int fila = guardados.inferior(2); fila <= guardados.superior(2); ++fila) {
            Variant guardado = guardados(0, fila).aLargo();
            // Example: stored keys 5, 7 and 9 with keys 5 and 9 in memory; only 7 is not found, so
            // only 7 is deleted.
            const bool sigue = std::any_of(enMemoria.begin(), enMemoria.end(), [&](const auto &s) {
                return s->cssu == guardado.aLargo();
            });
            if (!sigue)
                servicio->llamar("EliminarSucesor", {&guardado});
        }
    }
}

cAnexoIII &gAnexoIII()
{
    static cAnexoIII instancia;
    return instancia;
}

ColeccionSucesores &ColSucesores()
{
    static ColeccionSucesores coleccion;
    return coleccion;
}

std::vector<cSucesores> &ColSucesoresOrg()
{
    static std::vector<cSucesores> copia;
    return copia;
}

std::shared_ptr<cSucesores> &gSucesores()
{
    static std::shared_ptr<cSucesores> actual;
    // Created lazily, so every caller gets a successor object and never a null pointer.
    if (!actual)
        actual = std::make_shared<cSucesores>();
    return actual;
}
