#pragma once

#include "TextoFijo.h"
#include "Variant.h"

#include <cstdint>

// The state of annex III: whether it is filled, the successor page's mode,
// and the successors' load, snapshot and synchronisation with the store.
// The successors themselves are ColSucesores and ColSucesoresOrg
// (cSucesores.h).
class cAnexoIII {
public:
    bool Lleno = false;             // from the annex III mark on loading, or ticked
    bool ModSucesores = false;      // the successor page was left after changes
    TextoFijo<1> Modo;              // successor page: "C" browsing, "A" new, "M" changing
    int16_t NUMSUCESORLIST = 0;     // successors shown by the successor page
    bool MODIFLISTASUCESOR = false; // a successor saved or deleted on the page

    // Not filled, mode "C", both collections emptied.
    void InicializarDatos();
    // The successors from the rows (0..6, 0..) returned with a declaration,
    // or none for a Null or Empty value; the filled flag from the annex III
    // mark; then a snapshot.
    void CargarDatos(const comun::Variant &filas);
    // The snapshot: a copy of every successor of ColSucesores.
    void CopiarTablaOrg();
    // Appends copies of the snapshot to ColSucesores, which the successor
    // page's cancel-all empties first.
    void ReinciarDatosModificados();
    // Writes the successors under the saved declaration `clave`: each one
    // without a key (or every one while the declaration is saved as new) is
    // inserted and keeps the key the store gives it, the others are
    // rewritten; then the stored successors of the declaration that are no
    // longer in memory are deleted.
    void GuardarSucesores(int32_t clave);
};

cAnexoIII &gAnexoIII();
