/*
 * Rules for annex II and for the successors of annex III. anexo2 clears fields whose controlling
 * answer is "N" or blank and decides when modality, construction and the pro rata option apply. It
 * then checks the annex in a fixed order and returns the first failure with the field to focus.
 * anexo3 rounds each successor's percentage to hundredths, checks that their sum stays within
 * 100%, and checks a successor's name, percentage and NIF, including duplicate NIFs.
 */
#include "ReglasAnexos.h"

#include <cfenv>
#include <cmath>

namespace anexo2 {

namespace {

// A fechaVigor below this value shows the pro rata option; at or above it, AplicarDependencias
// clears OpcionApl.
constexpr int32_t FechaSinOpcionProrrata = 20140101;

bool Vacio(const QString &texto)
{
    return texto.isEmpty();
}

bool HayDomicilioExtranjero(const DatosAnexoII &a)
{
    return !a.DireccionDom.isEmpty() || !a.PoblacionDom.isEmpty() || !a.Nacionalidad.isEmpty() ||
           !a.FormaJuridica.isEmpty();
}

bool HayRepresentante(const DatosAnexoII &a)
{
    return !a.NIFRepresentante.isEmpty() || !a.NombreRepresentante.isEmpty() ||
           !a.NacionalidadRepresentante.isEmpty() || !a.DomicilioRepresentante.isEmpty() ||
           !a.NombreProvincia.isEmpty() || !a.NombreMunicipio.isEmpty();
}

// Rounds to the nearest whole number, a half to the even one, whatever
// rounding mode the process was left in.
double RedondeoPar(double valor)
{
    // The rounding mode is saved and restored, so nearbyint rounds to nearest with ties to even
    // without changing the mode for the rest of the process: 2.5 gives 2 and 3.5 gives 4.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(valor);
    std::fesetround(modo);
    return r;
}

} // namespace

int16_t RedondearPorcentaje(double valor)
{
    // RedondearPorcentaje(12.5) is 12 and RedondearPorcentaje(13.5) is 14.
    return int16_t(RedondeoPar(valor));
}

bool ModalidadHabilitada(const DatosAnexoII &anexo)
{
    return anexo.TerritorioHistorico == QLatin1String("S");
}

bool ConstruccionHabilitada(const DatosAnexoII &anexo)
{
    return anexo.Obligado == QLatin1String("S");
}

bool OpcionProrrataVisible(int32_t fechaVigor)
{
    return fechaVigor < FechaSinOpcionProrrata;
}

void AplicarDependencias(DatosAnexoII &anexo, int32_t fechaVigor)
{
    // Each dependent field is cleared only when its controlling answer is "N" or blank; any other
    // value keeps it.
    if (anexo.TerritorioHistorico == QLatin1String("N") || anexo.TerritorioHistorico.isEmpty())
        anexo.ModalidadEstablecimiento.clear();
    if (anexo.Obligado == QLatin1String("N") || anexo.Obligado.isEmpty())
        anexo.Establecimientos.clear();
    if (!OpcionProrrataVisible(fechaVigor))
        anexo.OpcionApl.clear();
}

std::optional<FalloAnexoII> ComprobarAnexoII(const DatosAnexoII &a,
                                             const std::function<bool(const QString &)> &validaNif)
{
    // The annex counts as empty when every listed text is empty. ModalidadEstablecimiento,
    // Establecimientos and PORCENTAJE are not listed, so a value in them alone does not make the
    // annex non-empty.
    const QString *const contados[] = {
        &a.Aplicacion,        &a.OtrosEstablecimientos,     &a.OpcionApl,           &a.Obligado,
        &a.NombreProvincia,   &a.NombreMunicipio,           &a.NIFRepresentante,    &a.NacionalidadRepresentante,
        &a.NombreRepresentante, &a.DomicilioRepresentante,  &a.TerritorioHistorico, &a.PoblacionDom,
        &a.FormaJuridica,     &a.Nacionalidad,              &a.DireccionDom,
    };
    bool vacio = true;
    for (const QString *t : contados)
        vacio = vacio && Vacio(*t);
    if (vacio)
        return FalloAnexoII{281, 125, Campo::Ninguno};

    // Any one foreign-address field filled makes address, town and nationality required, checked
    // in that order; FormaJuridica starts this check but is never required itself.
    if (HayDomicilioExtranjero(a)) {
        if (a.DireccionDom.isEmpty())
            return FalloAnexoII{114, 115, Campo::Domicilio};
        if (a.PoblacionDom.isEmpty())
            return FalloAnexoII{134, 119, Campo::Municipio};
        if (a.Nacionalidad.isEmpty())
            return FalloAnexoII{728, 729, Campo::Nacionalidad};
    }
    if (a.TerritorioHistorico == QLatin1String("S") && a.ModalidadEstablecimiento.isEmpty())
        return FalloAnexoII{730, 731, Campo::Modalidad};
    // Any representative field filled requires the NIF, name, address, province and municipality,
    // in that order; nationality starts this check but is not required. The NIF must be present
    // before validaNif is asked.
    if (HayRepresentante(a)) {
        if (a.NIFRepresentante.isEmpty())
            return FalloAnexoII{738, 739, Campo::NIF};
        if (!validaNif(a.NIFRepresentante))
            return FalloAnexoII{545, 158, Campo::NIF, true};
        if (a.NombreRepresentante.isEmpty())
            return FalloAnexoII{734, 735, Campo::Nombre};
        if (a.DomicilioRepresentante.isEmpty())
            return FalloAnexoII{732, 733, Campo::RepDomicilio};
        if (a.NombreProvincia.isEmpty())
            return FalloAnexoII{744, 745, Campo::ListaProvincias};
        if (a.NombreMunicipio.isEmpty())
            return FalloAnexoII{740, 741, Campo::MunicipioRepresentante};
    }
    if (a.Obligado == QLatin1String("S") && a.Establecimientos.isEmpty())
        return FalloAnexoII{742, 743, Campo::Construccion};
    // The percentage belongs to the revocation of the special pro rata.
    if (a.OpcionApl != QLatin1String("R"))
        return std::nullopt;
    // This point is reached only with option "R". The percentage must be above 0 and at most 100:
    // 0 fails, 100 passes, and anything above 100 fails with a different first number.
    if (a.PORCENTAJE <= 0)
        return FalloAnexoII{386, 387, Campo::Porcentaje};
    if (a.PORCENTAJE > 100)
        return FalloAnexoII{695, 387, Campo::Porcentaje};
    return std::nullopt;
}

} // namespace anexo2

namespace anexo3 {

int64_t Centesimas(double porcentaje)
{
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // The percentage is scaled to hundredths and rounded to nearest with ties to even, so 12.5
    // becomes 1250 and the sum compares whole numbers: shares of 33.33, 33.33 and 33.34 add to
    // exactly 10000.
    const double r = std::nearbyint(porcentaje * 100);
    std::fesetround(modo);
    return int64_t(r);
}

int64_t SumaCentesimas(const ColeccionSucesores &sucesores)
{
    int64_t total = 0;
    for (const auto &s : sucesores)
        total += Centesimas(double(s->PorcenSucesor()));
    return total;
}

bool SumaPorcentajesValida(const ColeccionSucesores &sucesores)
{
    // 10000 hundredths is 100%, and any sum below it also passes.
    return SumaCentesimas(sucesores) <= 10000;
}

std::optional<int> ComprobarSucesor(const EntradaSucesor &e, const ColeccionSucesores &sucesores,
                                    const std::function<bool(const QString &)> &validaNif)
{
    constexpr int TxtSinNombre = 917;
    constexpr int TxtPorcentaje = 926;
    constexpr int TxtNifNoValido = 545;
    // The checks run in this order: name, percentage, NIF. The number of the first failure is
    // returned, and only a percentage above 100 is refused.
    if (e.nombre.isEmpty())
        return TxtSinNombre;
    if (e.porcentaje > 100)
        return TxtPorcentaje;
    // A NIF made only of spaces fails before validaNif is asked.
    if (e.nif.trimmed().isEmpty() || !validaNif(e.nif))
        return TxtNifNoValido;
    // Only modes 'A' and 'M' look for a duplicate NIF. In 'M' the entry at e.posicion, counted
    // from 1, is skipped so a successor can keep its own NIF: editing the second of three skips
    // index 1.
    if (e.modo != u'A' && e.modo != u'M')
        return std::nullopt;
    for (std::size_t i = 0; i < sucesores.size(); ++i) {
        if (e.modo == u'M' && int(i) + 1 == e.posicion)
            continue;
        // The NIFs are compared exactly, so the same NIF with different spacing or case does not
        // count as a duplicate.
        if (sucesores[i]->DNI == e.nif)
            return TxtNifNoValido;
    }
    return std::nullopt;
}

} // namespace anexo3
