#pragma once

#include "NumeroInicial.h"
#include "cAnexoII.h"
#include "cSucesores.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// The rules of the annex II page and of the successors list that need no
// window: the percentage typed on annex II, which rows depend on which
// answers, what annex II must hold before it is accepted, and what a
// successor and the list of successors must satisfy.
namespace anexo2 {

// The percentage box is read by its leading number.
using ::NumeroInicial;

// The whole percentage stored for a number: the nearest whole number, a
// half going to the even neighbour (2.5 gives 2, 1.5 gives 2).
int16_t RedondearPorcentaje(double valor);

// The dependent rows follow the answers they depend on: the kind of
// establishment only while the taxpayer acts through one ("S"), the
// construction option only while obliged to file ("S"); from the 2014 date
// of effect on there is no special pro rata option.  Clears what no longer
// applies; none of it counts as an edit.
void AplicarDependencias(DatosAnexoII &anexo, int32_t fechaVigor);
bool ModalidadHabilitada(const DatosAnexoII &anexo);
bool ConstruccionHabilitada(const DatosAnexoII &anexo);
bool OpcionProrrataVisible(int32_t fechaVigor);

// The field a failed check sends the user to.
enum class Campo {
    Ninguno,
    Domicilio,
    Municipio,
    Nacionalidad,
    Modalidad,
    NIF,
    Nombre,
    RepDomicilio,
    ListaProvincias,
    MunicipioRepresentante,   // the pick list for province 20, else the name box
    Construccion,
    Porcentaje,
};

struct FalloAnexoII {
    int texto;
    int titulo;
    Campo campo;
    // The tax id was refused by the outside check (the shared notice is shown).
    bool nifNoValido = false;
};

// Whether the annex may be left; the first rule that fails.  The pro rata
// percentage is checked when the user chose the revocation of the option
// (OpcionApl "R").  `validaNif` asks the outside tax-id check.
std::optional<FalloAnexoII> ComprobarAnexoII(const DatosAnexoII &anexo,
                                             const std::function<bool(const QString &)> &validaNif);

} // namespace anexo2

namespace anexo3 {

// A percentage in hundredths, rounded to the nearest whole hundredth with a
// half going to the even neighbour.
int64_t Centesimas(double porcentaje);

// The percentages of the list added in hundredths; at most 10000 passes.
int64_t SumaCentesimas(const ColeccionSucesores &sucesores);
bool SumaPorcentajesValida(const ColeccionSucesores &sucesores);

// The entry being typed on the successors list.
struct EntradaSucesor {
    QString nif;          // as typed, not trimmed
    QString nombre;       // as typed
    double porcentaje = 0;
    QChar modo;           // 'A' new, 'M' changing the successor at `posicion`
    int posicion = 0;     // from 1, for 'M'
};

// The message number of the first rule the entry breaks: a name, a
// percentage not above 100, a valid tax id, a tax id no other successor
// holds.
std::optional<int> ComprobarSucesor(const EntradaSucesor &entrada, const ColeccionSucesores &sucesores,
                                    const std::function<bool(const QString &)> &validaNif);

} // namespace anexo3
