#pragma once

#include <QString>

#include <cstdint>

// What the general-data page does with the participants (annex I) and the
// successors (annex III) of the declaration in memory: saving them after the
// declaration's own row, marking them deleted, and annex III's filled flag.
namespace ParticipesDatGen {

enum class AccionParticipe { Ninguna, Anadir, Modificar, Eliminar };

// What saving does with one participant, by the declaration's mode as it was
// before the save ("A" new or copy, "C" opened), the participant's mode ("A"
// new, "C" stored or changed, "E" deleted) and its key (0 when not stored).
AccionParticipe AccionGuardar(const QString &modoDeclaracion, const QString &modoParticipe, int32_t cspa);

// Every participant saved under the declaration's key by AccionGuardar.
void GuardarParticipes(const QString &modoDeclaracion, int32_t clave);
// The successors under the declaration's key; a new declaration or a copy
// stores every one as a new row.
void GuardarSucesores(const QString &modoDeclaracion, int32_t clave);

// Annex I erased: the participant list's state back to its defaults, no
// participant counted, and every participant in mode "E" so that the next
// save deletes the stored ones.  They stay in the collection.
void MarcarParticipesBorrados();

bool AnexoIIILleno();
void FijarAnexoIIILleno(bool lleno);
// Annex III empty: no successor, not filled.
void InicializarAnexoIII();
// After a load: annex III counts as filled when the declaration marks it.
void SincronizarAnexoIII();

} // namespace ParticipesDatGen
