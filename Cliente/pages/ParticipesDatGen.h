#pragma once

// What the general-data page does to the participants (annex I) of the
// declaration in memory when the user erases annex I.  Saving them, and
// everything about the successors of annex III, is the model's.
namespace ParticipesDatGen {

// Annex I erased: the participant list's state back to its defaults, no
// participant counted, and every participant in mode "E" so that the next
// save deletes the stored ones.  They stay in the collection.
void MarcarParticipesBorrados();

} // namespace ParticipesDatGen
