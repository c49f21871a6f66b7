#pragma once

#include "Variant.h"

#include <QString>

#include <cstdint>
#include <vector>

class cFecha;

// One search criterion of a list: the grid column it belongs to (1 tax id,
// 2 name, 3 reference, 4 declaration date) and the text as typed.
struct CriterioLista {
    int16_t Campo = 0;
    QString Valor;
};

// The state of the declaration list window from one visit to the next: how
// it was entered, its mode, sort, search criteria, selected declaration and
// row count; and the list's requests to the data server.  No widget here:
// the window reads and writes this state and draws it.
class cDecLista {
public:
    int32_t csde = 0;           // key of the selected declaration; 0 for none
    QString DNI;                // row fields: reset with a fresh list, read by nothing
    QString NOMBRE;
    QString NUMARCHIVO;
    int32_t FECHADECLARACION = 0;
    QString TIPODECLARACION;
    QString APARTADOS;
    // "A" open with a fresh state, "E" delete with a fresh state, "P" back
    // from a declaration keeping the state; emptied by the list's commands.
    QString ENTRADA;
    int16_t ORDEN = 0;          // 0 key, 1 tax id, 2 name, 3 reference, 4 date
    QString Modo;               // "C" open mode, "E" delete mode
    QString BUSQUEDA;           // "N" list mode, "B" search mode
    int16_t SELECCIONACTUAL = 0;// column whose criterion is being typed; 0 none
    QString ETIQUETAAYUDA;
    QString ETIQUETARESULTADO;
    // Rows of the last load.  Wider than the grid's old counters, so a store
    // of more than 32,767 declarations still lists.
    int32_t NUMDECLASEL = 0;
    QString TIPOORDEN;          // "ASC" or "DESC"

    // The criteria list, positions 1 to TS_COUNT in the order of entry.
    void TS_CLEAR();
    void TS_AÑADIR(int16_t Campo, const QString &Valor);
    // Positions outside 1 to TS_COUNT change nothing (TS_ELEMENTO leaves its
    // arguments as they were).
    void TS_MODIFICAR(int POSICION, int16_t Campo, const QString &Valor);
    void TS_BORRAR(int POSICION);
    int32_t TS_COUNT() const;
    void TS_ELEMENTO(int POSICION, int16_t &Campo, QString &Valor) const;
    // Position of the first criterion of that field; 0 when none.
    int16_t TS_PERTENECE(int16_t Campo) const;
    const std::vector<CriterioLista> &Criterios() const { return criterios_; }

    // The state for an entry code: "A" and "E" start afresh (every
    // declaration, newest first, no criteria), "P" keeps the last visit's
    // criteria, order and selection; any other code changes nothing.
    void InicializarLista();

    // The data server's criteria array (0 to 5): 1 tax id, 2 name,
    // 3 reference, 4 earliest date as yyyymmdd.
    comun::Variant ObtenerArrayValores(const cFecha &fecha) const;
    // Asks the data server for the declarations that match the criteria in
    // the list's order; the rows (column, row) go to resultado and their
    // number to NUMDECLASEL, which is also returned.
    int32_t CargarDeclaraciones(comun::Variant &resultado);

    // Deletes the declaration with its participants and successors in one
    // step of the data server, so that a failure never leaves half of it.
    void EliminarDeclaracion(int32_t clave);

    // A declaration's type as shown in the list: by CAUSA1, or by CAUSA2 when
    // CAUSA1 is none of its codes; empty when neither matches.
    static QString TextoTipo(const QString &causa1, const QString &causa2);
    // The marked parts of the nine section marks, "2,3,6,AII" style.
    static QString TextoApartados(const QString &marcas);
    // Grid rows (header included) for n declarations: the data rows padded
    // with empty ones up to the next multiple of 15.
    static int FilasRejilla(int n);
    // One criterion in the result line, in the current language.
    static QString DescripcionCriterio(int16_t campo, const QString &valor);
    // The result line of the last load: the count (or the no-match text) and
    // the description of every criterion in list order.
    QString LineaResultado() const;

private:
    std::vector<CriterioLista> criterios_;
};

cDecLista &gDecLista();
