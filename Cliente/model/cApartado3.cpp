/*
 * Section 3 is held in one shared cApartado3 whose census fields move to and from the
 * declaration's slot array through a table of slots. The start date is stored in a protected
 * member and loaded straight into it, so loading never runs setFechaInicio. The page changes the
 * start date through setFechaInicio, which also updates the date of effect in the general data.
 * After a load, the heading and legal-form descriptions are replaced by lookups unless their code
 * marks them as typed. A snapshot is kept for restoring the loaded state.
 */
#include "cApartado3.h"

#include "ConsultasModelo.h"
#include "cDatosGenerales.h"

using comun::Variant;

std::span<const Ranura<DatosApartado3>> cApartado3::ranuras()
{
    using T = TipoRanura;
    using D = DatosApartado3;
    static constexpr Ranura<D> tabla[] = {
        ranura<&D::ResidenteArvendia>(0, T::Texto),
        ranura<&D::PorcenDeduccion>(1, T::Largo),
        ranura<&cApartado3::fechaInicio_>(2, T::Largo),
        ranura<&D::ActivEcon>(3, T::Texto),
        ranura<&D::ListaEpigrafe>(4, T::Texto),
        ranura<&D::CodigoFormaJuridica>(5, T::Largo),
        ranura<&D::DescripcionFormaJuridica>(6, T::Texto),
        ranura<&D::Anagrama>(7, T::Texto),
        ranura<&D::FechaCierre>(8, T::Largo),
        ranura<&D::SocPat>(9, T::Texto),
        ranura<&D::IdiomaPref>(10, T::Texto),
        ranura<&D::MedioPref>(11, T::Texto),
        ranura<&D::Correo>(12, T::Texto),
        ranura<&D::DirCorreo>(13, T::Texto),
        ranura<&D::Fax>(14, T::Texto),
        ranura<&D::numFax>(15, T::Largo),
        ranura<&D::Movil>(16, T::Texto),
        ranura<&D::numMovil>(17, T::Largo),
        ranura<&D::Fijo>(18, T::Texto),
        ranura<&D::numFijo>(19, T::Largo),
        ranura<&D::Consentimiento>(20, T::Texto),
        ranura<&D::Revocacion>(21, T::Texto),
        ranura<&D::ActVenMov>(22, T::Texto),
    };
    static_assert(ranurasDentro(tabla, Ranuras));
    return tabla;
}

// Example: 20150301 sets FECHAVIGOR to 20150301, while 0 or a negative date sets it to 0. When
// Causa1 is "M", FECHAVIGOR is left untouched.
void cApartado3::setFechaInicio(int32_t fecha)
{
    fechaInicio_ = fecha;
    cDatosGenerales &generales = gDatosGenerales();
    if (generales.Causa1 != QLatin1String("M"))
        generales.FECHAVIGOR = fecha > 0 ? fecha : 0;
}

void cApartado3::InicializarApartado3()
{
    // Resets only the data part of the object; the next call resets the snapshot.
    static_cast<DatosApartado3 &>(*this) = DatosApartado3{};
    InicializarTablaAuxiliar();
}

void cApartado3::InicializarTablaAuxiliar()
{
    tablaAuxiliar_ = DatosApartado3{};
}

void cApartado3::CargarDatos(const Variant &Buffer)
{
    // The start date is stored as it is: loading leaves the date of effect
    // to the general-data page.
    cargarRanuras<DatosApartado3>(*this, ranuras(), Buffer);
    ConsultasModelo &consultas = ConsultasModelo::actual();
    // With the no-heading code "9999999", the description loaded from slot 4 is kept as typed; any
    // other code replaces it with the lookup.
    if (ActivEcon != SinEpigrafe)
        ListaEpigrafe = consultas.descActivEcon(ActivEcon);
    // For code 90 the typed description from slot 6 is kept.
    if (CodigoFormaJuridica != OtraFormaJuridica)
        DescripcionFormaJuridica = consultas.descFormaJuridica(CodigoFormaJuridica);
    Lleno = gDatosGenerales().Apartado3 == QLatin1String("X");
    // The snapshot is taken after the lookups and Lleno are set, so a restore brings them back
    // too.
    RellenarTablaAuxiliar();
}

void cApartado3::ObtenerDatos(Variant &Buffer) const
{
    obtenerRanuras<DatosApartado3>(*this, ranuras(), Buffer);
}

void cApartado3::ObtenerDatosTablaAuxiliar()
{
    static_cast<DatosApartado3 &>(*this) = tablaAuxiliar_;
}

void cApartado3::RellenarTablaAuxiliar()
{
    tablaAuxiliar_ = *this;
}

cApartado3 &gApartado3()
{
    static cApartado3 instancia;
    return instancia;
}
