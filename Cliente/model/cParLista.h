#pragma once

#include "ListaCriterios.h"
#include "TextoFijo.h"
#include "Variant.h"

#include <QString>

#include <cstdint>

// The participant list page's state between visits (selection, sort, list
// or search mode, criteria, rows shown, changes), and the building of
// ColParticipes from the participant rows of a loaded declaration.
class cParLista : public ListaCriterios {
public:
    int32_t cspa = 0;               // participant selected in the list; 0 none
    TextoFijo<9> DNI;               // its tax id, compared at full width
    int16_t ORDEN = 0;              // sort column: 1 NIF, 2 name, 3 address, 4 municipality; 0 none
    QString TIPOORDEN = QStringLiteral("ASC");
    TextoFijo<1> BUSQUEDA = "N";    // "N" list mode, "B" search mode
    int16_t SELECCIONACTUAL = 0;    // column whose criterion is being typed
    int16_t NUMPARTLIST = 0;        // participants shown (those not deleted)
    bool MODIFLISTAPART = false;    // a participant accepted or deleted on the pages
    bool Inicializado = false;      // InicializarListaParticipes has run

    // Rebuilds ColParticipes from the rows (0..19, 0..): as many rows as
    // the general data's participant count says; each participant with its
    // snapshot taken, in mode "A" when the declaration is loaded to be
    // copied and with no mode otherwise.  Sets the declaration's NumParti.
    void CargarDatos(const comun::Variant &filas);
    // Every member to its default and the criteria emptied; Inicializado
    // and the participants stay.
    void Inicializar();
    // Inicializar, only the first time in a run of the program.
    void InicializarListaParticipes();
    // Drops ColParticipes.
    void LimpiarTablaParticipes();
};

cParLista &gParLista();
