#pragma once

#include <QString>

#include <cstdint>

// What the search row of a list does with the text typed under the column
// being searched: it becomes that column's criterion (replacing the one it
// had; an emptied text drops it when quitarVacio), the list is ordered by
// that column and no column is being typed any more.  Shared by the
// declaration list and the participants list, whose criteria lists answer
// the same calls.
template <class Lista>
void GuardarCriterioBusqueda(Lista &lista, const QString &texto, bool quitarVacio)
{
    const int16_t columna = lista.SELECCIONACTUAL;
    const int16_t posicion = lista.TS_PERTENECE(columna);
    if (posicion != 0) {
        if (quitarVacio && texto.isEmpty())
            lista.TS_BORRAR(posicion);
        else
            lista.TS_MODIFICAR(posicion, columna, texto);
    } else if (!quitarVacio || !texto.isEmpty()) {
        lista.TS_AÑADIR(columna, texto);
    }
    lista.ORDEN = columna;
    lista.SELECCIONACTUAL = 0;
}
