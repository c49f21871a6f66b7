#pragma once

// The layouts of a declarations database that the program takes: the one
// it writes now and every older one that its upgrade at start-up brings up
// to date.  A file is checked against them before the upgrade writes to it
// and before a restore copies it over the current database, so that a
// foreign or tampered file is refused untouched.

#include "BaseDatos.h"

#include <optional>
#include <string>

namespace comun {

enum class MotivoRechazo {
    Ninguno,
    Disparador,      // the file holds a trigger: it would run inside the program's saves
    Vista,           // the file holds a view
    TablaVirtual,    // a table of one of the engine's modules (full text, R*Tree...): its code runs on reading
    FaltaTabla,      // a table that no upgrade creates is missing
    ColumnaAjena,    // a table has a column no layout of the program has
    FaltaColumna,    // a table lacks a column that no upgrade adds
    Definicion,      // a column or the table is defined otherwise (type, NOT NULL, default, collation, key,
                     // UNIQUE, CHECK, REFERENCES, a conflict clause...)
    IndiceUnico,     // a unique index the program did not make: it would change what a save does
    // An index or a table (the program's or another tool's) computes with a
    // function or an order of text that the program's connections do not
    // evaluate: every save to its table would fail, and so would the
    // engine's whole check of the file.
    FuncionNoEvaluable
};

struct ComprobacionDisposicion {
    MotivoRechazo motivo = MotivoRechazo::Ninguno;
    std::string objeto;   // the trigger, view, table or "table.column" at fault
    bool aceptable() const { return motivo == MotivoRechazo::Ninguno; }
};

// When a file is checked: before the upgrade (at start-up, before a
// restore), a table or a column that an upgrade adds may be missing; in a
// running program, after the upgrade, every one of them must be there.
enum class MomentoComprobacion { AntesDeActualizar, ProgramaEnMarcha };

// Reads only the schema; never writes.  Tables are matched without regard to
// case, as the engine matches them; the first fault found is given.  Every
// table of the program is compared whole with the layouts the program knows;
// an extra index that is not unique may stay, as it only speeds reads up,
// and so may another tool's table, when the program can evaluate them
// (objetoNoEvaluable).  A file whose schema the program's connections cannot
// read at all is refused by BaseDatos::abrir before (ErrorEsquemaNoEvaluable,
// given here as FuncionNoEvaluable).
ComprobacionDisposicion comprobarDisposicionDeclaraciones(
    BaseDatos &bd, MomentoComprobacion momento = MomentoComprobacion::AntesDeActualizar);

// The first index of the file, or else the first table, that the
// connection cannot evaluate (BaseDatos::indiceNoEvaluable, tablaEvaluable);
// the tables of the engine's modules, and those they keep what they hold in,
// are left alone.  Nothing when every one evaluates.  The engine's whole
// check of the file evaluates them all: with such an object it cannot run
// at all, which says nothing of damage.
std::optional<std::string> objetoNoEvaluable(BaseDatos &bd);

// What is wrong, in a sentence for the user, in Spanish or in Basque.
std::string describirRechazo(const ComprobacionDisposicion &c, bool euskera);

} // namespace comun
