/*
 * Holds section 7 of the declaration, the intra-community operations, and moves it to and from the
 * data server's slot array. The country answers go by index into the first slots, and the other
 * answers go through the slot table. A snapshot of the DatosApartado7 part, flags included, is
 * taken after loading, reset to defaults on initialisation, and put back on Cancel.
 */
#include "cApartado7.h"

#include "cDatosGenerales.h"

using comun::Variant;

namespace {

// The member states come first in the array, two slots each: the limit, then
// destination or revocation.
constexpr int RanuraLimite(int indicePais) { return 2 * indicePais; }
// Country index 0 uses slots 0 and 1 and index 26 uses 52 and 53, so the other answers start at
// slot 54, where the table below begins.
constexpr int RanuraDestino(int indicePais) { return 2 * indicePais + 1; }
constexpr int PrimeraRanuraTrasPaises = 2 * DatosApartado7::NumeroPaises;

} // namespace

std::span<const Ranura<DatosApartado7>> cApartado7::ranuras()
{
    using T = TipoRanura;
    using C = cApartado7;
    static const Ranura<DatosApartado7> tabla[] = {
        ranura<&C::Agric>(54, T::Texto),
        ranura<&C::Exentos>(55, T::Texto),
        ranura<&C::NoEmpresarios>(56, T::Texto),
        ranura<&C::MasLimEuros>(57, T::Texto),
        ranura<&C::TributDestino>(58, T::Texto),
        ranura<&C::SPDLimite>(59, T::Texto),
        ranura<&C::SPD>(60, T::Texto),
        ranura<&C::SPDFecha>(61, T::Largo),
        ranura<&C::DVBienesIIEE>(62, T::Texto),
        ranura<&C::DVBSupLim>(63, T::Texto),
        ranura<&C::DV>(64, T::Texto),
        ranura<&C::DVSSupLim>(65, T::Texto),
        ranura<&C::DVSDR>(66, T::Texto),
        ranura<&C::DVSFecha>(67, T::Largo),
    };
    // The 54 country slots plus the 14 table entries must equal Ranuras, or the build fails.
    static_assert(PrimeraRanuraTrasPaises + std::size(tabla) == Ranuras);
    return tabla;
}

void cApartado7::CargarDatos(const Variant &buffer)
{
    for (int i = 0; i < NumeroPaises; ++i) {
        LimSupPais[i] = intercambio::texto(buffer(RanuraLimite(i)));
        DestRevocPais[i] = intercambio::texto(buffer(RanuraDestino(i)));
    }
    cargarRanuras<DatosApartado7>(*this, ranuras(), buffer);
    // Lleno comes from the general data's mark, so the general data must be loaded before this.
    Lleno = gDatosGenerales().Apartado7 == QLatin1String("X");
    // The snapshot holds the loaded values, so Cancel returns to what was stored.
    RellenarTablaAuxiliar();
}

void cApartado7::ObtenerDatos(Variant &buffer) const
{
    if (!buffer.esArreglo())
        buffer = Variant::arreglo(0, Ranuras - 1);
    for (int i = 0; i < NumeroPaises; ++i) {
        buffer(RanuraLimite(i)) = intercambio::variante(LimSupPais[i]);
        buffer(RanuraDestino(i)) = intercambio::variante(DestRevocPais[i]);
    }
    obtenerRanuras<DatosApartado7>(*this, ranuras(), buffer);
}

void cApartado7::InicializarApartado7()
{
    // Resets only the base part, both flags included.
    static_cast<DatosApartado7 &>(*this) = DatosApartado7{};
    InicializarTablaAuxiliar();
}

void cApartado7::InicializarTablaAuxiliar()
{
    // The snapshot is set to fresh defaults rather than copied from *this.
    copia_ = DatosApartado7{};
}

void cApartado7::RellenarTablaAuxiliar()
{
    copia_ = *this;
}

void cApartado7::ObtenerDatosTablaAuxiliar()
{
    static_cast<DatosApartado7 &>(*this) = copia_;
}

cApartado7 &gApartado7()
{
    static cApartado7 instancia;
    return instancia;
}
