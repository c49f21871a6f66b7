#pragma once

#include "ListaCriterios.h"
#include "TextoFijo.h"
#include "Variant.h"

#include <QString>

#include <cstdint>
#include <memory>

class cParticipes;

// The rules of the annex I pages that need no window: the rows of the
// participants list, its search criteria and result line, finding and
// deleting a participant by tax id, and the checks of one participant.
namespace participes {

// The most participants a declaration takes.
inline constexpr int MaximoParticipes = 100;
// The participants list grows by whole blocks of this many rows.
inline constexpr int FilasBloque = 15;

// Rows of the grid, header included, for n participants (n >= 1): the data
// part is always a whole number of blocks (1 to 15 give 16, 16 to 30 give 31).
int FilasRejilla(int participantes);

// The participants not deleted, in collection order, as rows in the
// participant row layout (0..19, primeraFila..).  The municipality name is
// given for every province.  With claveDeclaracion set, every row carries
// that declaration key instead of the participant's own: the scratch table
// of the data server is searched by the open declaration's key, which the
// participants of a copied declaration do not carry yet.  Empty when there
// is none.
struct FilasLista {
    comun::Variant filas;
    int numero = 0;
};
FilasLista FilasParticipes(int primeraFila, const int32_t *claveDeclaracion = nullptr);

// The text the list shows for a share: its plain number, with a decimal comma.
QString TextoPorcentaje(float porcentaje);

// The criteria array of the participants search (0..5): elements 0 to 2
// start empty, then each criterion's text goes to the element of its column.
comun::Variant ArrayValores(const ListaCriterios &criterios);

// The line under the list: how many participants are shown and the
// criteria in force, in the current language.
QString LineaResultado(int participantes, const ListaCriterios &criterios);

// The first participant not deleted whose tax id, trimmed and in upper case,
// is the given one (trimmed); null when none is.
std::shared_ptr<cParticipes> BuscarParticipe(const QString &dni);

// Marks the participant of that tax id deleted and moves it to the end of
// the collection.  False when no participant not deleted has it.
bool EliminarParticipe(const QString &dni);

// What is wrong with a participant, in the order it is checked.
enum class FalloParticipe {
    Ninguno,
    NIFVacio,           // 360
    NIFNoValido,        // 388, title 389
    Nombre,             // 361
    Siglas,             // 362
    Domicilio,          // 363
    Provincia,          // 364
    Municipio,          // 365
    CodigoPostalCorto,  // 120
    CodigoPostalProvincia, // 366
    CodigoPostalCeros,  // 367
    CodigoMunicipio,    // 368
    Porcentaje,         // 369
};

// The first fault of the participant; `nifTecleado` is the tax id as the
// page shows it, which the outside tax-id check is given in upper case.
FalloParticipe ComprobarParticipe(const cParticipes &p, const QString &nifTecleado);

// What leaving the share box does with the text it was normalised to.
enum class ReglaPorcentaje {
    SinCambio,   // the record already holds it
    Guardar,
    Cero,        // refused with 386 (zero, a lone comma, or below zero)
    MayorCien,   // refused with 695
};
ReglaPorcentaje ComprobarPorcentaje(const QString &texto, float actual, float &valor);

// A click on a regime box of code `codigo`: a member holding that very code
// is cleared, any other value takes the code.
void AlternarCodigo(TextoFijo<1> &miembro, const QString &codigo);

// The participant on the page is left for another one: its edits not yet
// accepted are kept when it belongs to the declaration and passes every
// check (snapshot retaken; true), otherwise put back from its snapshot.  A
// participant never accepted is simply dropped by the caller.
bool DejarParticipe(cParticipes &p);

} // namespace participes
