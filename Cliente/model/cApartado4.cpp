/*
 * Section 4 keeps the declarant's requests for tax regimes, each as a one-letter code, together
 * with the tax id and name of an entity. Both are moved through an exact table of 17 slots. copia_
 * is the snapshot that LIMPIARDATOS and CargarDatos take and that RecuperarDatosAuxiliares puts
 * back. The page-facing setters (MarcarSolicitud, EntrarNIFEntidad, EntrarNombreEntidad) set
 * MODIFAPARTADO4 only when the held value actually changes. The checks show messages from the text
 * table and return false when they fail. The Ajustar methods clear answers that the date of effect
 * or the tax id rule out.
 */
#include "cApartado4.h"

#include "Consultas.h"
#include "Mensajes.h"
#include "ServicioComprobaciones.h"
#include "cDatosGenerales.h"

#include <algorithm>
#include <iterator>

using comun::Variant;

namespace {

// Numbers of texts in the message table read through TextoIdioma.
enum : int {
    TxtTituloNif = 68,
    TxtNifLongitud = 69,
    TxtNifNoValido = 70,
    TxtNifLetra = 71,
    TxtTituloValidacion = 75,
    TxtSinDatos = 76,
    TxtNifEntidad = 78,
    TxtFaltaNombre = 80,
    TxtCajaAnterior2014 = 871,
    TxtLlevanzaDevoluciones = 885,
};

// The boxes of the open section-4 page (either layout) that the checks send
// the user back to.
const QString FocoNif = QStringLiteral("TxtNIF");
const QString FocoNombre = QStringLiteral("txtNombre");

// The cash-basis VAT regime exists from this date of effect on.
constexpr int32_t InicioCriterioCaja = 20140101;

bool enBlanco(const QString &valor)
{
    return valor.trimmed().isEmpty();
}

// Tax ids of the entities under the attribution-of-income regime begin with
// one of these letters.
bool letraDeEntidad(QChar c)
{
    // The match is case-sensitive, so a lower-case letter fails; EntrarNIFEntidad upper-cases the
    // text before checking.
    return QStringView(u"EGHJ").contains(c);
}

QString tituloApartado4()
{
    return QStringLiteral("Ap4- ") + TextoIdioma(TxtTituloValidacion);
}

} // namespace

std::span<const Ranura<DatosApartado4>> cApartado4::ranuras()
{
    using T = TipoRanura;
    using C = cApartado4;
    static const Ranura<DatosApartado4> tabla[] = {
        ranura<&C::IRPFOBJET>(0, T::Texto),
        ranura<&C::IRPFDIRECT>(1, T::Texto),
        ranura<&C::IVAAGRIC>(2, T::Texto),
        ranura<&C::IVASIMPLIF>(3, T::Texto),
        ranura<&C::IVAEXPORT>(4, T::Texto),
        ranura<&C::IVAEXPORTINTRA>(5, T::Texto),
        ranura<&C::IVAAGENCIAS>(6, T::Texto),
        ranura<&C::IVABIENES>(7, T::Texto),
        ranura<&C::IVASOCIO>(8, T::Texto),
        ranura<&C::NIF>(9, T::Texto),
        ranura<&C::NOMBRE>(10, T::Texto),
        ranura<&C::SONF>(11, T::Texto),
        ranura<&C::IVACAJA>(12, T::Texto),
        ranura<&C::IVACUOADU>(13, T::Texto),
        ranura<&C::Llevanza>(14, T::Texto),
        ranura<&C::Expfac>(15, T::Texto),
        ranura<&C::Renreg>(16, T::Texto),
    };
    // Unlike the other sections, which check that slots fit within the count, this table must fill
    // every slot exactly.
    static_assert(std::size(tabla) == Ranuras);
    return tabla;
}

void cApartado4::InicializarApartado4()
{
    LIMPIARDATOS();
}

// The snapshot is taken of the emptied data, so a later RecuperarDatosAuxiliares gives an empty
// section.
void cApartado4::LIMPIARDATOS()
{
    static_cast<DatosApartado4 &>(*this) = DatosApartado4{};
    MODIFAPARTADO4 = false;
    GuardarDatosAuxiliares();
}

void cApartado4::CargarDatos(const Variant &buffer)
{
    cargarRanuras<DatosApartado4>(*this, ranuras(), buffer);
    Lleno = gDatosGenerales().Apartado4 == QLatin1String("X");
    GuardarDatosAuxiliares();
}

void cApartado4::ObtenerDatos(Variant &buffer) const
{
    // A buffer that is not already an array is replaced by one covering slots 0 to Ranuras - 1; an
    // existing array is written into as it is.
    if (!buffer.esArreglo())
        buffer = Variant::arreglo(0, Ranuras - 1);
    obtenerRanuras<DatosApartado4>(*this, ranuras(), buffer);
}

void cApartado4::GuardarDatosAuxiliares()
{
    // Example: a registers answer of "RX" is kept as "R", and an empty one as " ".
    copia_ = *this;
    // The copy keeps one character of the registers' answer.
    copia_.Llevanza = fijarAncho(copia_.Llevanza, 1);
}

void cApartado4::RecuperarDatosAuxiliares()
{
    static_cast<DatosApartado4 &>(*this) = copia_;
}

// The checks run in order and stop at the first failure, so the outside component is only asked
// about ids of nine UTF-16 units that begin with E, G, H or J. For example, "B12345678" passes the
// length check and fails on its letter. Only a length failure ends the busy state and sends focus
// to TxtNIF.
bool cApartado4::NIFValido(const QString &nif)
{
    if (nif.size() != 9) {
        MostrarMensaje(TxtNifLongitud, TxtTituloNif);
        ServicioComprobaciones::actual().IndicarOcupado(false);
        PedirFoco(FocoNif);
        return false;
    }
    if (!letraDeEntidad(nif.at(0))) {
        MostrarMensaje(TxtNifLetra, TxtTituloNif);
        return false;
    }
    if (!ServicioComprobaciones::actual().ValidaNifCif(nif)) {
        MostrarMensaje(TxtNifNoValido, TxtTituloNif);
        return false;
    }
    return true;
}

bool cApartado4::Validaciones()
{
    // The tax id goes to the check as held, blanks included.
    if (!enBlanco(NIF) && !NIFValido(NIF)) {
        // Shown after the specific message that NIFValido has already given.
        MostrarMensaje(TxtNifEntidad, TxtTituloValidacion);
        return false;
    }
    // An entity request ("S") must come with a name.
    if (IVASOCIO.texto().trimmed() == QLatin1String("S") && enBlanco(NOMBRE)) {
        MostrarMensaje(TxtFaltaNombre, TxtTituloValidacion);
        ServicioComprobaciones::actual().IndicarOcupado(false);
        PedirFoco(FocoNombre);
        return false;
    }
    return true;
}

// Every rule is checked even after one fails, so the user sees one message per broken rule and the
// result is false if any rule fails.
bool cApartado4::ValidarIntroduccionDatos()
{
    bool valido = true;

    // The entity's tax id and name alone are no request.
    const QString solicitudes[] = {IRPFOBJET, IRPFDIRECT, IVACAJA,     IVACUOADU,      Llevanza,
                                   Expfac,    Renreg,     IVAAGRIC,    IVASIMPLIF,     IVAEXPORT,
                                   IVAEXPORTINTRA, IVAAGENCIAS, IVABIENES, SONF,       IVASOCIO};
    // Fifteen request codes; the section counts as empty only when all of them are blank.
    if (std::all_of(std::begin(solicitudes), std::end(solicitudes), enBlanco)) {
        MostrarMensaje(TxtSinDatos, TxtTituloValidacion);
        valido = false;
    }
    // A FECHAVIGOR of 0 (no date) is below 20140101 as well, so it also rejects a cash-basis
    // request.
    if (!enBlanco(IVACAJA) && gDatosGenerales().FECHAVIGOR < InicioCriterioCaja) {
        MostrarMensajeTitulo(TxtCajaAnterior2014, tituloApartado4());
        valido = false;
    }
    const QString llevanza = Llevanza.trimmed();
    if (IVAEXPORT.texto().trimmed() == QLatin1String("A")
        && (llevanza == QLatin1String("R") || llevanza == QLatin1String("E"))) {
        MostrarMensajeTitulo(TxtLlevanzaDevoluciones, tituloApartado4());
        valido = false;
    }
    return valido;
}

QString cApartado4::Codigo(SolicitudApartado4 solicitud) const
{
    using S = SolicitudApartado4;
    switch (solicitud) {
    case S::IRPFOBJET: return IRPFOBJET;
    case S::IRPFDIRECT: return IRPFDIRECT;
    case S::IVACAJA: return IVACAJA;
    case S::IVACUOADU: return IVACUOADU;
    case S::Llevanza: return Llevanza;
    case S::Expfac: return Expfac;
    case S::Renreg: return Renreg;
    case S::IVAAGRIC: return IVAAGRIC;
    case S::IVASIMPLIF: return IVASIMPLIF;
    case S::IVAEXPORT: return IVAEXPORT;
    case S::IVAEXPORTINTRA: return IVAEXPORTINTRA;
    case S::IVAAGENCIAS: return IVAAGENCIAS;
    case S::IVABIENES: return IVABIENES;
    case S::IVASOCIO: return IVASOCIO;
    case S::SONF: return SONF;
    }
    // Reached only for a value outside the enumeration, which gives an empty text.
    return {};
}

void cApartado4::FijarCodigo(SolicitudApartado4 solicitud, const QString &codigo)
{
    using S = SolicitudApartado4;
    switch (solicitud) {
    case S::IRPFOBJET: IRPFOBJET = codigo; break;
    case S::IRPFDIRECT: IRPFDIRECT = codigo; break;
    case S::IVACAJA: IVACAJA = codigo; break;
    case S::IVACUOADU: IVACUOADU = codigo; break;
    // An empty registers answer is held as a single blank, as the snapshot keeps it.
    case S::Llevanza: Llevanza = codigo.isEmpty() ? QStringLiteral(" ") : codigo; break;
    case S::Expfac: Expfac = codigo; break;
    case S::Renreg: Renreg = codigo; break;
    case S::IVAAGRIC: IVAAGRIC = codigo; break;
    case S::IVASIMPLIF: IVASIMPLIF = codigo; break;
    case S::IVAEXPORT: IVAEXPORT = codigo; break;
    case S::IVAEXPORTINTRA: IVAEXPORTINTRA = codigo; break;
    case S::IVAAGENCIAS: IVAAGENCIAS = codigo; break;
    case S::IVABIENES: IVABIENES = codigo; break;
    case S::IVASOCIO: IVASOCIO = codigo; break;
    case S::SONF: SONF = codigo; break;
    }
}

bool cApartado4::MarcarSolicitud(SolicitudApartado4 solicitud, QChar letra, bool marcada)
{
    // Example: the current code "a" and the letter 'A' marked give "A" both ways, so nothing
    // changes and the method returns false.
    const QString nuevo = marcada ? QString(letra) : QStringLiteral(" ");
    if (Codigo(solicitud).toUpper() == nuevo)
        return false;
    MODIFAPARTADO4 = true;
    FijarCodigo(solicitud, nuevo);
    return true;
}

// The entity's tax id and name are kept only while the entity request is "S". Otherwise both are
// blanked to their widths, and MODIFAPARTADO4 is not touched.
bool cApartado4::AjustarEntidad()
{
    if (IVASOCIO.trimmed() == QLatin1String("S"))
        return true;
    NIF.clear();
    NOMBRE.clear();
    return false;
}

QString cApartado4::NIFEntidadTecleado(const QString &texto)
{
    return texto.trimmed().toUpper();
}

bool cApartado4::EntrarNIFEntidad(const QString &texto)
{
    const QString nif = NIFEntidadTecleado(texto);
    // A text that is empty after trimming skips the check and blanks the held tax id.
    if (!nif.isEmpty() && !NIFValido(nif))
        return false;
    // Compared at the held width and in upper case. For example, typing "e1234567x" over a held
    // "E1234567X" changes nothing and leaves the flag unset.
    if (fijarAncho(nif, decltype(NIF)::ancho) != NIF.texto().toUpper()) {
        NIF = nif;
        MODIFAPARTADO4 = true;
    }
    return true;
}

void cApartado4::EntrarNombreEntidad(const QString &texto)
{
    const QString nombre = texto.toUpper();
    // Compared as it would be held: the box shows the name padded to its width.
    if (fijarAncho(nombre, decltype(NOMBRE)::ancho) != NOMBRE.texto().toUpper()) {
        NOMBRE = nombre;
        MODIFAPARTADO4 = true;
    }
}

bool cApartado4::AjustarModulos(int32_t fechaVigor)
{
    // Modules of income tax were not available from 2014 on.
    constexpr int32_t FinModulos = 20140101;
    // Any date before 20140101, including 0 for no date, keeps the answer; a later date clears it
    // and returns false.
    if (fechaVigor < FinModulos)
        return true;
    IRPFOBJET.clear();
    return false;
}

FilasApartado4_2015 cApartado4::AjustarFilas2015(int32_t fechaVigor, const QString &dni)
{
    // The year is the first four digits of the date as written (0 for no date).
    const int anno = QString::number(fechaVigor).left(4).toInt();
    FilasApartado4_2015 filas;
    filas.desde2018 = anno > 2017;
    const int tipo = MODGENERAL::TipoNIF(dni.left(1));
    filas.consolidacion = filas.desde2018 && (tipo == 1 || tipo == 3);
    // Before 2018 the registers answer becomes a single blank and Expfac is cleared; Renreg is
    // cleared whenever consolidacion is false. None of these clearings sets MODIFAPARTADO4.
    if (!filas.desde2018) {
        Llevanza = QStringLiteral(" ");
        Expfac.clear();
    }
    if (!filas.consolidacion)
        Renreg.clear();
    return filas;
}

cApartado4 &gApartado4()
{
    // A function-local static: one section 4 shared by the whole program.
    static cApartado4 instancia;
    return instancia;
}
