#include "cApartado2.h"

#include "ConsultasModelo.h"
#include "cDatosGenerales.h"

using comun::Variant;

namespace {

// Offset of the municipality-name slot inside a block.
constexpr int RanuraNombreMunicipio = 9;

struct BloqueApartado2 {
    const char *nombre;                          // as InicializarApartado2 takes it
    DomicilioApartado2 DatosApartado2::*domicilio;
    int primeraRanura;
    QString DatosApartado2::*elMismo;            // none for the fiscal address
    int ranuraElMismo;
};

const BloqueApartado2 Bloques[] = {
    {"FIS", &DatosApartado2::Fis, 0, nullptr, -1},
    {"ACT", &DatosApartado2::Act, 11, &DatosApartado2::ElMismoAct, 22},
    {"SOC", &DatosApartado2::Soc, 23, &DatosApartado2::ElMismoSoc, 34},
    {"NOT", &DatosApartado2::Not, 35, &DatosApartado2::ElMismoNot, 46},
};

const QLatin1String Todos("TODOS");

// The province of a postal code: its digits without the last three.
int32_t provinciaDe(int32_t codigoPostal)
{
    return codigoPostal / 1000;
}

} // namespace

std::span<const Ranura<DomicilioApartado2>> cApartado2::RanurasDomicilio()
{
    using T = TipoRanura;
    using D = DomicilioApartado2;
    static constexpr Ranura<D> tabla[] = {
        ranura<&D::SiglasDomicilio>(0, T::Texto),
        ranura<&D::NombreDomicilio>(1, T::Texto),
        ranura<&D::Numero>(2, T::Largo),
        ranura<&D::Letra>(3, T::Texto),
        ranura<&D::Escalera>(4, T::Texto),
        ranura<&D::Piso>(5, T::Texto),
        ranura<&D::Mano>(6, T::Texto),
        ranura<&D::CodigoPostal>(7, T::Largo),
        ranura<&D::CodigoMunicipio>(8, T::Largo),
        ranura<&D::NombreMunicipio>(RanuraNombreMunicipio, T::Texto),
        ranura<&D::Telefono>(10, T::Largo),
    };
    static_assert(ranurasDentro(tabla, Ranuras));
    return tabla;
}

void cApartado2::InicializarApartado2(const QString &strCuales)
{
    const bool todos = strCuales == Todos;
    for (const BloqueApartado2 &b : Bloques) {
        if (!todos && strCuales != QLatin1String(b.nombre))
            continue;
        this->*b.domicilio = DomicilioApartado2{};
        if (b.elMismo) {
            QString &elMismo = this->*b.elMismo;
            // The page stores the box's state right after a one-block reset.
            elMismo = todos || elMismo == QLatin1String("X") ? QString() : QStringLiteral("X");
        }
    }
    if (todos) {
        Lleno = false;
        Modificaciones = false;
        InicializarTablaAuxiliar(strCuales);
    }
}

void cApartado2::InicializarTablaAuxiliar(const QString &strCuales)
{
    if (strCuales == Todos) {
        tablaAuxiliar_ = DatosApartado2{};
        return;
    }
    for (const BloqueApartado2 &b : Bloques)
        if (strCuales == QLatin1String(b.nombre))
            tablaAuxiliar_.*b.domicilio = DomicilioApartado2{};
}

void cApartado2::CargarDatos(const Variant &Buffer)
{
    ConsultasModelo &consultas = ConsultasModelo::actual();
    for (const BloqueApartado2 &b : Bloques) {
        DomicilioApartado2 &d = this->*b.domicilio;
        cargarRanuras<DomicilioApartado2>(d, RanurasDomicilio(), Buffer, b.primeraRanura);
        d.DescripcionSiglas = consultas.descripcionSiglas(d.SiglasDomicilio);
        // A stored code of three digits or fewer names no province: the code
        // is kept as stored (a later save writes it back unchanged) and only
        // the province it would give is left empty.
        if (d.CodigoPostal != 0)
            d.CodigoProvincia = provinciaDe(d.CodigoPostal);
        d.NombreProvincia = d.CodigoProvincia != 0 ? consultas.nombreProvincia(d.CodigoProvincia) : QString();
        if (d.CodigoProvincia == ProvinciaPropia)
            d.NombreMunicipio = consultas.nombreMunicipio(d.CodigoMunicipio);
        if (b.elMismo)
            this->*b.elMismo = intercambio::texto(Buffer(b.ranuraElMismo));
    }
    Lleno = gDatosGenerales().Apartado2 == QLatin1String("X");
    RellenarTablaAuxiliar();
}

void cApartado2::ObtenerDatos(Variant &Buffer) const
{
    for (const BloqueApartado2 &b : Bloques) {
        const DomicilioApartado2 &d = this->*b.domicilio;
        obtenerRanuras<DomicilioApartado2>(d, RanurasDomicilio(), Buffer, b.primeraRanura);
        // Inside the territory's own province only the code is stored.
        if (d.CodigoPostal != 0 && provinciaDe(d.CodigoPostal) == ProvinciaPropia)
            Buffer(b.primeraRanura + RanuraNombreMunicipio) = std::string();
        if (b.elMismo)
            Buffer(b.ranuraElMismo) = intercambio::variante(this->*b.elMismo);
    }
}

void cApartado2::ObtenerDatosTablaAuxiliar()
{
    static_cast<DatosApartado2 &>(*this) = tablaAuxiliar_;
}

void cApartado2::RellenarTablaAuxiliar()
{
    tablaAuxiliar_ = *this;
}

cApartado2 &gApartado2()
{
    static cApartado2 instancia;
    return instancia;
}
