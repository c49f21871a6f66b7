/*
 * Holds the participant list page's single instance and fills the shared participant collection
 * from a loaded declaration. CargarDatos empties ColParticipes, loads one participant per row up
 * to the general data's count, snapshots each one, stores the count in the declaration and drops
 * the current participant.
 */
#include "cParLista.h"

#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParticipes.h"

#include <memory>

using comun::Variant;

void cParLista::CargarDatos(const Variant &filas)
{
    ColeccionParticipes &coleccion = ColParticipes();
    coleccion.clear();
    const bool copia = gDeclaraciones().Modo == QLatin1String("A");
    const int numero = gDatosGenerales().NumParti;
    for (int fila = 0; fila < numero; ++fila) {
        auto p = std::make_shared<cParticipes>();
        p->CargarFila(filas, fila);
        if (copia)
            p->Modo = "A";
        p->RellenarTablaAuxiliar();
        coleccion.push_back(std::move(p));
    }
    gDeclaraciones().NumParti = int16_t(coleccion.size());
    // No loaded participant is the current one.
    gParticipes().reset();
}

void cParLista::Inicializar()
{
    const bool inicializado = Inicializado;
    *this = cParLista{};
    Inicializado = inicializado;
}

void cParLista::InicializarListaParticipes()
{
    if (Inicializado)
        return;
    Inicializar();
    Inicializado = true;
}

void cParLista::LimpiarTablaParticipes()
{
    ColParticipes().clear();
}

cParLista &gParLista()
{
    static cParLista instancia;
    return instancia;
}
