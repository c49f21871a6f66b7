/*
 * Annex II lives in one shared cAnexoII that is filled from the slot array returned with a
 * declaration and written back to the slot array sent on saving, both through a single table of
 * slots. Loading runs the generic slot loader first, then sets the province, the percentage and
 * the filled flag itself. It ends by taking a snapshot in tablaAuxiliar_.
 * ObtenerDatosTablaAuxiliar puts that snapshot back, so the page can return to the data as they
 * were when loaded.
 */
#include "cAnexoII.h"

#include "ConsultasModelo.h"
#include "cDatosGenerales.h"

using comun::Variant;

namespace {
constexpr int RanuraProvincia = 13;
constexpr int RanuraPorcentaje = 18;
} // namespace

std::span<const Ranura<DatosAnexoII>> cAnexoII::ranuras()
{
    using T = TipoRanura;
    using D = DatosAnexoII;
    using S = SentidoRanura;
    // Each entry ties a member to its slot number and the type it is read and written as. The two
    // SoloGuardar entries are the slots that CargarDatos sets itself after the generic load.
    static constexpr Ranura<D> tabla[] = {
        ranura<&D::DireccionDom>(0, T::Texto),
        ranura<&D::PoblacionDom>(1, T::Texto),
        ranura<&D::Nacionalidad>(2, T::Texto),
        ranura<&D::FormaJuridica>(3, T::Texto),
        ranura<&D::TerritorioHistorico>(4, T::Texto),
        ranura<&D::ModalidadEstablecimiento>(5, T::Texto),
        ranura<&D::OtrosEstablecimientos>(6, T::Texto),
        ranura<&D::NIFRepresentante>(7, T::Texto),
        ranura<&D::NombreRepresentante>(8, T::Texto),
        ranura<&D::NacionalidadRepresentante>(9, T::Texto),
        ranura<&D::DomicilioRepresentante>(10, T::Texto),
        ranura<&D::CodigoMunicipio>(11, T::Largo),
        ranura<&D::NombreMunicipio>(12, T::Texto),
        // Loaded by rules of their own (CargarDatos).
        ranura<&D::CodigoProvincia>(RanuraProvincia, T::Largo, S::SoloGuardar),
        ranura<&D::Obligado>(14, T::Texto),
        ranura<&D::Establecimientos>(15, T::Texto),
        ranura<&D::Aplicacion>(16, T::Texto),
        ranura<&D::OpcionApl>(17, T::Texto),
        ranura<&D::PORCENTAJE>(RanuraPorcentaje, T::Entero, S::SoloGuardar),
    };
    static_assert(ranurasDentro(tabla, Ranuras));
    return tabla;
}

void cAnexoII::InicializarAnexoII()
{
    // Resets only the data part of the object. The snapshot is reset on the next line, so that a
    // later restore cannot bring back an earlier declaration.
    static_cast<DatosAnexoII &>(*this) = DatosAnexoII{};
    tablaAuxiliar_ = DatosAnexoII{};
}

void cAnexoII::CargarDatos(const Variant &Buffer)
{
    cargarRanuras<DatosAnexoII>(*this, ranuras(), Buffer);
    // A province of 0 in the buffer leaves CodigoProvincia as it already is, which is 0 after
    // InicializarAnexoII.
    if (const int32_t provincia = Buffer(RanuraProvincia).aLargo(); provincia != 0)
        CodigoProvincia = provincia;
    NombreProvincia = ConsultasModelo::actual().nombreProvincia(CodigoProvincia);
    // The percentage comes as the text of a whole number; an empty text is
    // no percentage rather than a reason to refuse the whole declaration.
    const Variant &porcentaje = Buffer(RanuraPorcentaje);
    // A blank text such as "  " gives 0. A text such as "15" is converted by aEntero to 15.
    PORCENTAJE = intercambio::texto(porcentaje).trimmed().isEmpty() ? int16_t(0) : porcentaje.aEntero();
    Lleno = gDatosGenerales().AnexoII == QLatin1String("X");
    // The snapshot is taken last, so that restoring it brings back the computed province name, the
    // percentage and Lleno as well.
    RellenarTablaAuxiliar();
}

void cAnexoII::ObtenerDatos(Variant &Buffer) const
{
    obtenerRanuras<DatosAnexoII>(*this, ranuras(), Buffer);
}

void cAnexoII::RellenarTablaAuxiliar()
{
    tablaAuxiliar_ = *this;
}

void cAnexoII::ObtenerDatosTablaAuxiliar()
{
    static_cast<DatosAnexoII &>(*this) = tablaAuxiliar_;
}

cAnexoII &gAnexoII()
{
    // A function-local static: one annex II, created on the first call and shared by every caller.
    static cAnexoII instancia;
    return instancia;
}
