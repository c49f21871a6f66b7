/*
 * Holds the general data of the declaration and moves it to and from the data server's slot array:
 * most members go through the slot table, and slots 0 and 12 are handled by hand. Slot 12 packs
 * the nine section marks one character each, in the order of Marcas. Slot 0 takes the open
 * declaration's key from gDeclaraciones(). The modification date, through its setter, also moves
 * the date of effect, which a reset keeps along with the two counters.
 */
#include "cDatosGenerales.h"

#include "TextoFijo.h"
#include "cDeclaraciones.h"

using comun::Variant;

// Entry i owns position i of the marks text: Apartado2 is character 0 and AnexoIII is character 8.
QString cDatosGenerales::*const cDatosGenerales::Marcas[NumeroMarcas] = {
    &cDatosGenerales::Apartado2, &cDatosGenerales::Apartado3, &cDatosGenerales::Apartado4,
    &cDatosGenerales::Apartado5, &cDatosGenerales::Apartado6, &cDatosGenerales::Apartado7,
    &cDatosGenerales::AnexoI,    &cDatosGenerales::AnexoII,   &cDatosGenerales::AnexoIII,
};

std::span<const Ranura<cDatosGenerales>> cDatosGenerales::ranuras()
{
    using T = TipoRanura;
    using C = cDatosGenerales;
    // Slot 0 (the key) and slot 12 (the marks) have rules of their own.
    static constexpr Ranura<C> tabla[] = {
        ranura<&C::DNI>(1, T::Texto),
        ranura<&C::NOMBRE>(2, T::Texto),
        ranura<&C::NumeroArchivo>(3, T::Texto),
        ranura<&C::FECHADECLARACION>(4, T::Largo),
        ranura<&C::FechaConstitucion>(5, T::Largo),
        ranura<&C::FechaInscripcion>(6, T::Largo),
        ranura<&C::Causa1>(7, T::Texto),
        ranura<&C::Causa2>(8, T::Texto),
        ranura<&C::DNIAnterior>(9, T::Texto),
        ranura<&C::NombreAnterior>(10, T::Texto),
        ranura<&C::MotivoCambio>(11, T::Largo),
        // Loading stores the date alone: the date of effect is the page's.
        ranura<&C::fechaModificacion_>(13, T::Largo),
        ranura<&C::DNIRepresentante>(14, T::Texto),
        ranura<&C::NombreRepresentante>(15, T::Texto),
        ranura<&C::FirmaEnCalidadDe>(16, T::Texto),
        // Never read back: the flag follows slot 16 on loading.
        ranura<&C::ElMismo>(17, T::Texto, SentidoRanura::SoloGuardar),
    };
    // Checked at compile time against the array size, so a slot index beyond Ranuras fails the
    // build.
    static_assert(ranurasDentro(tabla, Ranuras));
    return tabla;
}

void cDatosGenerales::setFechaModificacion(int32_t fecha)
{
    fechaModificacion_ = fecha;
    FECHAVIGOR = fecha;
}

QString cDatosGenerales::TextoMarcas() const
{
    QString texto;
    for (auto marca : Marcas)
        texto += fijarAncho(this->*marca, 1);
    return texto;
}

void cDatosGenerales::FijarMarcas(const QString &texto)
{
    for (int i = 0; i < NumeroMarcas; ++i)
        this->*Marcas[i] = texto.mid(i, 1);
}

void cDatosGenerales::CargarDatos(const Variant &buffer, int16_t numParti)
{
    cargarRanuras<cDatosGenerales>(*this, ranuras(), buffer);
    FijarMarcas(intercambio::texto(buffer(12)));
    // Slot 17 is never read, so ElMismo is rebuilt: "X" only for the exact text "EL MISMO", empty
    // otherwise.
    ElMismo = FirmaEnCalidadDe == QLatin1String("EL MISMO") ? QStringLiteral("X") : QString();
    NumParti = numParti;
}

void cDatosGenerales::ObtenerDatos(Variant &buffer) const
{
    // The key comes from the open declaration, not from this object.
    buffer(0) = gDeclaraciones().csde;
    buffer(12) = intercambio::variante(TextoMarcas());
    obtenerRanuras<cDatosGenerales>(*this, ranuras(), buffer);
}

void cDatosGenerales::InicializarDatosGenerales()
{
    // These are saved before the whole object is replaced and then written back, so a reset keeps
    // the date of effect and the counts.
    const int32_t vigor = FECHAVIGOR;
    const int16_t numParti = NumParti;
    const int16_t numSuc = NumSuc;
    *this = cDatosGenerales{};
    FECHAVIGOR = vigor;
    NumParti = numParti;
    NumSuc = numSuc;
}

void cDatosGenerales::IniciarVarGen()
{
    NumParti = 0;
    // The declaration-wide count and sum of percentages are cleared too.
    gDeclaraciones().NumParti = 0;
    gDeclaraciones().SumaPorcen = 0;
}

cDatosGenerales &gDatosGenerales()
{
    static cDatosGenerales instancia;
    return instancia;
}
