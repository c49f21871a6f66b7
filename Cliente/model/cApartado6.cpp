/*
 * Holds section 6 of the declaration, the cessation of the activity, and moves it between its
 * members and the data server's slot array through the slot table of ranuras. A snapshot of the
 * DatosApartado6 part is taken after clearing and after loading, and put back on Cancel.
 * Validaciones checks the section only when a cause is chosen, shows a message for each problem
 * and, for the date failures, moves the focus to the date box. Writing the cessation date through
 * setFECHACESE also writes the general data's date of effect; loading and restoring the snapshot
 * write the member directly.
 */
#include "cApartado6.h"

#include "EstadoPrograma.h"
#include "Mensajes.h"
#include "ProcedimientosFecha.h"
#include "ServicioComprobaciones.h"
#include "cDatosGenerales.h"
#include "cFecha.h"

using comun::Variant;

namespace {

enum : int {
    TxtTituloValidacion = 75,
    TxtTituloFecha = 86,
    TxtFechaNoValida = 88,
    TxtFaltaFechaCese = 89,
    TxtFaltaDescripcion = 90,
    TxtInscripcionMenor = 765,
    TxtInscripcionMayor = 812,
};

// The date boxes of the section-6 page.
const QString FocoFechaCese = QStringLiteral("txtFecha");
const QString FocoInscripcion = QStringLiteral("txtInscripcion");

// Clears the busy indicator before moving the focus, so the page is usable again on the box to
// correct.
void terminarEnCampo(const QString &control)
{
    ServicioComprobaciones::actual().IndicarOcupado(false);
    PedirFoco(control);
}

// A yyyymmdd number that is a real calendar date: only those have a text
// form of their own.
bool esFechaCalendario(int32_t fecha)
{
    return gFecha().LongToString(fecha) != gFecha().FecVacia();
}

// The limits are named as their eight-digit numbers.
QString textoRangoInscripcion(int32_t minima, int32_t maxima)
{
    const QString desde = QString::number(minima);
    const QString hasta = QString::number(maxima);
    // A non-zero language offset takes the fixed text below; otherwise the two halves come from
    // texts TxtInscripcionMenor and TxtInscripcionMayor. Limits 19000101 and 20991231 appear
    // exactly as those digits.
    if (DesplazamientoIdioma() != 0)
        return QStringLiteral("Inskripzio data ezin da izan ") + desde + QStringLiteral(" baino lehenagokoa eta ")
               + hasta + QStringLiteral(" baino gerokoagoa");
    return TextoIdioma(TxtInscripcionMenor) + desde + TextoIdioma(TxtInscripcionMayor) + hasta;
}

} // namespace

std::span<const Ranura<DatosApartado6>> cApartado6::ranuras()
{
    using T = TipoRanura;
    using C = cApartado6;
    static const Ranura<DatosApartado6> tabla[] = {
        // Loading stores the date alone: the date of effect is the page's.
        ranura<&C::fechaCese_>(0, T::Largo),
        ranura<&C::CAUSA>(1, T::Entero),
        ranura<&C::DESCRIPCIONCAUSA>(2, T::Texto),
        ranura<&C::FechaInscripcion>(3, T::Largo),
    };
    // The table must have exactly Ranuras entries, so a change to Ranuras fails the build until
    // the table matches.
    static_assert(std::size(tabla) == Ranuras);
    return tabla;
}

void cApartado6::setFECHACESE(int32_t fecha)
{
    fechaCese_ = fecha;
    // Kept in step so that whatever reads FECHAVIGOR follows the cessation date typed here.
    gDatosGenerales().FECHAVIGOR = fecha;
}

void cApartado6::InicializarApartado6()
{
    LIMPIARDATOS();
}

void cApartado6::LIMPIARDATOS()
{
    // Through the setter, so clearing also sets the date of effect to 0.
    setFECHACESE(0);
    FechaInscripcion = 0;
    CAUSA = 0;
    DESCRIPCIONCAUSA = QString();
    Lleno = false;
    MODIFAPARTADO6 = false;
    // Snapshot taken last, so a Cancel after clearing returns to the empty section.
    GuardarDatosAuxiliares();
}

void cApartado6::CargarDatos(const Variant &buffer)
{
    cargarRanuras<DatosApartado6>(*this, ranuras(), buffer);
    // Filled only when the general data's mark is exactly "X", so the general data must be loaded
    // first.
    Lleno = gDatosGenerales().Apartado6 == QLatin1String("X");
    GuardarDatosAuxiliares();
}

void cApartado6::ObtenerDatos(Variant &buffer) const
{
    // A buffer that is not yet an array becomes one with slots 0 to Ranuras - 1 before the table
    // writes into it.
    if (!buffer.esArreglo())
        buffer = Variant::arreglo(0, Ranuras - 1);
    obtenerRanuras<DatosApartado6>(*this, ranuras(), buffer);
}

void cApartado6::GuardarDatosAuxiliares()
{
    // Copies only the DatosApartado6 part; MODIFAPARTADO6 and OTRASCAUSAS stay outside the
    // snapshot.
    copia_ = *this;
}

void cApartado6::RecuperarDatosAuxiliares()
{
    // Assigns the base part, so fechaCese_ is written directly rather than through setFECHACESE.
    static_cast<DatosApartado6 &>(*this) = copia_;
}

bool cApartado6::ValidarIntroduccionDatos()
{
    // The trimmed text is stored back, so a description of only spaces becomes empty and fails.
    DESCRIPCIONCAUSA = DESCRIPCIONCAUSA.texto().trimmed();
    if (DESCRIPCIONCAUSA.texto().trimmed().isEmpty()) {
        MostrarMensaje(TxtFaltaDescripcion, TxtTituloValidacion);
        return false;
    }
    return true;
}

bool cApartado6::Validaciones()
{
    // With no cause chosen, nothing in the section is required.
    if (CAUSA == 0)
        return true;

    // The cessation date and the description are both checked, whatever the
    // first one gave, so that the user hears of every missing piece at once.
    bool valido = true;
    // A non-zero date that ValidarFecha rejects also fails, but this code shows no message and
    // moves no focus for it.
    if (fechaCese_ == 0) {
        MostrarMensaje(TxtFaltaFechaCese, TxtTituloValidacion);
        terminarEnCampo(FocoFechaCese);
        valido = false;
    } else if (!MODGENERAL::ValidarFecha(gFecha().LongToString(fechaCese_))) {
        valido = false;
    }

    DESCRIPCIONCAUSA = DESCRIPCIONCAUSA.texto().trimmed();
    if (DESCRIPCIONCAUSA.texto().trimmed().isEmpty()) {
        MostrarMensaje(TxtFaltaDescripcion, TxtTituloValidacion);
        // Unlike the date failures, this one moves no focus.
        valido = false;
    }

    // The inscription date is optional; without it the result is the one from the cessation date
    // and the description.
    if (FechaInscripcion == 0)
        return valido;
    if (!esFechaCalendario(FechaInscripcion)) {
        MostrarMensaje(TxtFechaNoValida, TxtTituloFecha);
        terminarEnCampo(FocoInscripcion);
        return false;
    }
    const cMDITavrin &programa = gMDITavrin();
    // Both limits are inclusive: with FECMIN 19000101, 19000101 passes and 18991231 fails.
    if (programa.FECMIN() <= FechaInscripcion && FechaInscripcion <= programa.FECMAX())
        return valido;
    MostrarMensajeTexto(textoRangoInscripcion(programa.FECMIN(), programa.FECMAX()), TxtTituloValidacion);
    terminarEnCampo(FocoInscripcion);
    return false;
}

cApartado6 &gApartado6()
{
    static cApartado6 instancia;
    return instancia;
}
