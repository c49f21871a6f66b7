/*
 * Loads, stores and checks the answers of section 5. The table of member pointers ties each answer
 * to its slot of the exchange array: CargarDatos reads the slots, turning blanks into "N" when the
 * general data mark the section with "X", and ObtenerDatos writes them back, turning "N" into
 * blanks under the same mark. DatosValidos walks an ordered list of consistency rules and stops at
 * the first that fails, showing its message. ValidarIntroduccionDatos checks completeness and the
 * cash-basis answer, reading section 4 and the date of effect from the general data. Responder
 * toggles answers, and copia_ keeps the snapshot that Cancel restores.
 */
#include "cApartado5.h"

#include "Mensajes.h"
#include "RanurasIntercambio.h"
#include "ServicioComprobaciones.h"
#include "cApartado4.h"
#include "cDatosGenerales.h"

#include <QStringList>

#include <algorithm>
#include <vector>

using comun::Variant;
using Respuesta = DatosApartado5::Respuesta;
using D = DatosApartado5;

namespace {

// A table row per answer: its size is checked against the exchange array's,
// so that a question added to one and not the other stops the build.
constexpr Respuesta kRespuestas[] = {
    &D::GRANEMPRESA,       &D::SOCIEDADES,   &D::ADMINISTRACIONES, &D::EXENTASOCI,        &D::ART117,
    &D::COOPERATIVA,       &D::CONSOLIDACION, &D::DOMINANTE,       &D::SATISRENDTRAB,     &D::SATISRENDARREN,
    &D::IRPFDIRECTA,       &D::IRPFOBJETIVA, &D::IRPFDIRECTSIMPLIF, &D::IVA,              &D::GENERAL,
    &D::RECARGO,           &D::AGENCIASOPERACION, &D::AGENCIASGLOBAL, &D::BIENESUSADOS,   &D::BIENESMARGEN,
    &D::Agric,             &D::SIMPLIF,      &D::OPEXSINDCHO,      &D::NORECARGO,         &D::NOAGRIC,
    &D::NOEXENTAS,         &D::NOCONCIERTO,  &D::IVACAJA,
};

// The answers that Responder sets to "N" when periodic VAT returns are answered "N" or taken back.
constexpr Respuesta kConIva[] = {
    &D::GENERAL, &D::RECARGO, &D::AGENCIASOPERACION, &D::AGENCIASGLOBAL, &D::BIENESUSADOS,
    &D::BIENESMARGEN, &D::Agric, &D::SIMPLIF, &D::OPEXSINDCHO, &D::IVACAJA,
};
// The answers that Responder sets to "N" when periodic VAT returns are answered "S" or taken back.
constexpr Respuesta kSinIva[] = {&D::NORECARGO, &D::NOAGRIC, &D::NOEXENTAS, &D::NOCONCIERTO};

} // namespace

// Slot i of the exchange array holds kRespuestas[i], so slot 0 is GRANEMPRESA and the last slot,
// 27, is IVACAJA. That order differs from the declaration order, where IVACAJA comes before
// OPEXSINDCHO.
static_assert(std::size(kRespuestas) == DatosApartado5::NumeroRespuestas);
// CargarDatos and ObtenerDatos walk this span by slot index.
const std::span<const Respuesta> DatosApartado5::Respuestas = kRespuestas;
const std::span<const Respuesta> cApartado5::ConIva = kConIva;
const std::span<const Respuesta> cApartado5::SinIva = kSinIva;

namespace {

// Text identifiers passed to MostrarMensaje and TextoIdioma.
enum : int {
    TxtSinRellenar = 82,
    TxtTituloApartado = 83,
    TxtIvaSinRegimen = 674,
    TxtSociedadesIncompatibles = 678,
    TxtExentaIncompatibles = 679,
    TxtDirectaIncompatibles = 680,
    TxtObjetivaIncompatibles = 681,
    TxtSimplificadaIncompatibles = 682,
    TxtRecargo = 683,
    TxtAgenciasOperacion = 684,
    TxtAgenciasGlobal = 685,
    TxtBienesUsados = 686,
    TxtBienesMargen = 687,
    TxtSimplificado = 688,
    TxtNoRecargo = 689,
    TxtNoAgricultura = 690,
    TxtNoExentas = 691,
    TxtSociedadesExenta = 692,
    TxtSinDatos = 704,
    TxtExcluyentes = 762,
    TxtDominante = 763,
    TxtArt117 = 782,
    TxtCooperativa = 783,
    TxtConsolidacion = 784,
    TxtEntidadDominante = 785,
    TxtAdministracionesIncompatibles = 788,
    TxtCajaAnterior2014 = 871,
    TxtCajaSinRegimen = 872,
};

// Dates are compared as yyyymmdd integers, so a date of effect of 20131231 falls below 20140101.
constexpr int32_t InicioCriterioCaja = 20140101;
// The same year the form stopped asking for the income-tax modules.
constexpr int32_t FinPreguntaModulos = 20140101;
// From this date of effect the form no longer asks for the global base of
// travel agencies: that answer plays no part in any rule.
constexpr int32_t InicioFormulario2015 = 20150101;

// A blank answer " " counts as empty, as does any text made only of spaces.
bool enBlanco(const QString &valor)
{
    return valor.trimmed().isEmpty();
}

// In every condition, `valor` is the rule's value and the other answers come from Regla::otras. On
// the 2015 form, AGENCIASGLOBAL is dropped from the other answers first.
enum class Condicion {
    AlgunaEnBlanco,            // the main answer is `valor` and one of the others is blank
    TodasNo,                   // the main answer is "S" and every other one is "N"
    OtraIgual,                 // the main answer is "S" and the first other one is `valor`
    OtraDistinta,              // the main answer is "S" and the first other one is not `valor`
    DosOMasSi,                 // at least two of the others are "S"
    Incompatibles,             // the main answer is "S" and one of the others is "S"
    RequeridoEIncompatibles,   // … and the first other is not "S" or one of the rest is "S"
    NoEIncompatibles,          // … and the first other is not "N" or one of the rest is "S"
};

// principal is null only for the DosOMasSi rule. When soloAnterior2015 is set, the rule is skipped
// from the 2015 form on.
struct Regla {
    Condicion condicion;
    Respuesta principal;
    const char *valor;
    std::vector<Respuesta> otras;
    int mensaje;
    IconoMensaje icono = IconoMensaje::Informacion;
    bool soloAnterior2015 = false;
};

// The consistency rules, in the order they are checked; the first one that
// fails is the only one reported.
const std::vector<Regla> &reglasCoherencia()
{
    using C = Condicion;
    const auto Excl = IconoMensaje::Exclamacion;
    const auto Info = IconoMensaje::Informacion;
    // The other answers shared by the three Incompatibles rules of corporate tax, multiple
    // administrations and exempt entities.
    const std::vector<Respuesta> regimenesIrpfYSimplificados = {&D::IRPFDIRECTA, &D::IRPFOBJETIVA,
                                                                &D::IRPFDIRECTSIMPLIF, &D::RECARGO,
                                                                &D::SIMPLIF, &D::NORECARGO};
    // Built once, on the first call. The blank checks come first, so later rules judge answered
    // values: IVA "S" with GENERAL blank reports TxtSinRellenar, not TxtIvaSinRegimen.
    static const std::vector<Regla> reglas = {
        {C::AlgunaEnBlanco, &D::IVA, "S",
         {&D::GENERAL, &D::RECARGO, &D::AGENCIASOPERACION, &D::AGENCIASGLOBAL, &D::BIENESUSADOS,
          &D::BIENESMARGEN, &D::Agric, &D::IVACAJA, &D::SIMPLIF},
         TxtSinRellenar},
        {C::AlgunaEnBlanco, &D::IVA, "N", {&D::NORECARGO, &D::NOAGRIC, &D::NOEXENTAS, &D::NOCONCIERTO},
         TxtSinRellenar},
        {C::TodasNo, &D::IVA, "S",
         {&D::GENERAL, &D::AGENCIASOPERACION, &D::AGENCIASGLOBAL, &D::BIENESUSADOS, &D::BIENESMARGEN,
          &D::SIMPLIF},
         TxtIvaSinRegimen},
        {C::OtraIgual, &D::SOCIEDADES, "S", {&D::EXENTASOCI}, TxtSociedadesExenta},
        {C::OtraDistinta, &D::ART117, "S", {&D::SOCIEDADES}, TxtArt117},
        {C::OtraDistinta, &D::COOPERATIVA, "S", {&D::SOCIEDADES}, TxtCooperativa},
        {C::OtraDistinta, &D::CONSOLIDACION, "S", {&D::SOCIEDADES}, TxtConsolidacion},
        {C::OtraDistinta, &D::DOMINANTE, "S", {&D::SOCIEDADES}, TxtEntidadDominante},
        {C::Incompatibles, &D::SOCIEDADES, "S", regimenesIrpfYSimplificados, TxtSociedadesIncompatibles},
        {C::Incompatibles, &D::ADMINISTRACIONES, "S", regimenesIrpfYSimplificados,
         TxtAdministracionesIncompatibles},
        {C::Incompatibles, &D::EXENTASOCI, "S", regimenesIrpfYSimplificados, TxtExentaIncompatibles},
        {C::Incompatibles, &D::IRPFDIRECTA, "S", {&D::SOCIEDADES, &D::EXENTASOCI}, TxtDirectaIncompatibles},
        {C::Incompatibles, &D::IRPFOBJETIVA, "S", {&D::SOCIEDADES, &D::EXENTASOCI}, TxtObjetivaIncompatibles},
        {C::Incompatibles, &D::IRPFDIRECTSIMPLIF, "S", {&D::EXENTASOCI, &D::SOCIEDADES},
         TxtSimplificadaIncompatibles},
        {C::DosOMasSi, nullptr, "S", {&D::EXENTASOCI, &D::ART117, &D::COOPERATIVA}, TxtExcluyentes, Excl},
        {C::OtraIgual, &D::DOMINANTE, "N", {&D::CONSOLIDACION}, TxtDominante, Excl},
        {C::RequeridoEIncompatibles, &D::RECARGO, "S", {&D::IVA, &D::EXENTASOCI, &D::SOCIEDADES}, TxtRecargo},
        {C::RequeridoEIncompatibles, &D::AGENCIASOPERACION, "S", {&D::IVA, &D::AGENCIASGLOBAL},
         TxtAgenciasOperacion, Info, true},
        {C::RequeridoEIncompatibles, &D::AGENCIASGLOBAL, "S", {&D::IVA, &D::AGENCIASOPERACION},
         TxtAgenciasGlobal, Info, true},
        {C::RequeridoEIncompatibles, &D::BIENESUSADOS, "S", {&D::IVA, &D::BIENESMARGEN}, TxtBienesUsados},
        {C::RequeridoEIncompatibles, &D::BIENESMARGEN, "S", {&D::IVA, &D::BIENESUSADOS}, TxtBienesMargen},
        {C::RequeridoEIncompatibles, &D::SIMPLIF, "S", {&D::IVA, &D::SOCIEDADES, &D::EXENTASOCI},
         TxtSimplificado},
        {C::NoEIncompatibles, &D::NORECARGO, "S", {&D::IVA, &D::SOCIEDADES, &D::EXENTASOCI, &D::NOCONCIERTO},
         TxtNoRecargo},
        {C::NoEIncompatibles, &D::NOAGRIC, "S", {&D::IVA, &D::NOCONCIERTO}, TxtNoAgricultura},
        {C::NoEIncompatibles, &D::NOEXENTAS, "S", {&D::IVA, &D::NOCONCIERTO}, TxtNoExentas},
    };
    return reglas;
}

// Copies the other answers as text, leaving out AGENCIASGLOBAL on the 2015 form. With that form, a
// blank travel-agency global answer cannot fail the first rule.
bool falla(const Regla &regla, const DatosApartado5 &d, bool formulario2015)
{
    QStringList otras;
    for (Respuesta r : regla.otras)
        if (!(formulario2015 && r == &D::AGENCIASGLOBAL))
            otras.append((d.*r).texto());
    // With no main answer, principal is empty, so principalSi is false.
    const QString principal = regla.principal ? (d.*regla.principal).texto() : QString();
    const QString valor = QString::fromLatin1(regla.valor);
    const bool principalSi = principal == QLatin1String("S");
    // The shared checks compare the main answer exactly and the others in
    // upper case.
    auto algunaSi = [](const QStringList &respuestas) {
        return std::any_of(respuestas.begin(), respuestas.end(),
                           [](const QString &r) { return r.toUpper() == QLatin1String("S"); });
    };

    switch (regla.condicion) {
    case Condicion::AlgunaEnBlanco:
        return principal == valor && std::any_of(otras.begin(), otras.end(), enBlanco);
    case Condicion::TodasNo:
        return principalSi
               && std::all_of(otras.begin(), otras.end(), [](const QString &r) { return r == QLatin1String("N"); });
    case Condicion::OtraIgual:
        return principalSi && otras.value(0) == valor;
    case Condicion::OtraDistinta:
        return principalSi && otras.value(0) != valor;
    case Condicion::DosOMasSi:
        // Exact "S" only: EXENTASOCI "S", ART117 "S" and COOPERATIVA "N" count 2, and the rule
        // fails.
        return std::count(otras.begin(), otras.end(), QLatin1String("S")) >= 2;
    case Condicion::Incompatibles:
        return principalSi && algunaSi(otras);
    case Condicion::RequeridoEIncompatibles:
        // The first other answer is the required one. RECARGO "S" fails with IVA "N", and also
        // with IVA "S" and SOCIEDADES "S".
        return principalSi && (otras.value(0).toUpper() != QLatin1String("S") || algunaSi(otras.mid(1)));
    case Condicion::NoEIncompatibles:
        // The first other answer must be "N". NORECARGO "S" fails with IVA "S", or with IVA "N"
        // and NOCONCIERTO "S".
        return principalSi && (otras.value(0).toUpper() != QLatin1String("N") || algunaSi(otras.mid(1)));
    }
    return false;
}

} // namespace

bool cApartado5::DatosValidos() const
{
    // 20150101 or later selects the 2015 form.
    const bool formulario2015 = gDatosGenerales().FECHAVIGOR >= InicioFormulario2015;
    for (const Regla &regla : reglasCoherencia()) {
        // This leaves out the two travel-agency rules, whose questions the 2015 form no longer
        // asks.
        if (regla.soloAnterior2015 && formulario2015)
            continue;
        if (falla(regla, *this, formulario2015)) {
            // Only the first failing rule is reported, with its own icon.
            MostrarMensaje(regla.mensaje, TxtTituloApartado, regla.icono);
            return false;
        }
    }
    return true;
}

bool cApartado5::ValidarIntroduccionDatos() const
{
    // A section 4 that holds only the entity the declarant is a partner of
    // asks nothing of section 5.
    const cApartado4 &a4 = gApartado4();
    // Only these ten requests take part. IVACUOADU, Llevanza, Expfac and Renreg do not.
    const QString solicitudes4[] = {a4.IRPFDIRECT, a4.IRPFOBJET,  a4.IVAAGENCIAS,    a4.IVACAJA,     a4.IVAAGRIC,
                                    a4.IVABIENES,  a4.IVAEXPORT,  a4.IVAEXPORTINTRA, a4.IVASIMPLIF,  a4.SONF};
    const QString entidad4[] = {a4.IVASOCIO, a4.NIF, a4.NOMBRE};
    // When all ten requests are blank and the partner answer, tax id and name are all filled,
    // section 5 needs nothing.
    if (std::all_of(std::begin(solicitudes4), std::end(solicitudes4), enBlanco)
        && std::none_of(std::begin(entidad4), std::end(entidad4), enBlanco))
        return true;

    // Seventeen required answers. IRPFOBJETIVA and the regime answers under VAT are left to the
    // rules of DatosValidos.
    const QString obligatorias[] = {GRANEMPRESA, SOCIEDADES,     ADMINISTRACIONES, EXENTASOCI, ART117,
                                    COOPERATIVA, CONSOLIDACION,  DOMINANTE,        SATISRENDTRAB,
                                    SATISRENDARREN, IRPFDIRECTA, IRPFDIRECTSIMPLIF, IVA,       NORECARGO,
                                    NOAGRIC,     NOEXENTAS,      NOCONCIERTO};
    if (std::any_of(std::begin(obligatorias), std::end(obligatorias), enBlanco)) {
        MostrarMensaje(TxtSinRellenar, TxtTituloApartado);
        return false;
    }
    // Answering "N" to every required question declares nothing and is refused.
    if (std::all_of(std::begin(obligatorias), std::end(obligatorias),
                    [](const QString &r) { return r == QLatin1String("N"); })) {
        MostrarMensaje(TxtSinDatos, TxtTituloApartado);
        return false;
    }

    const int32_t vigor = gDatosGenerales().FECHAVIGOR;
    // The cash basis needs IVA other than "N" and at least one regime other than "N".
    // AGENCIASGLOBAL counts only before the 2015 form: with 20150101, the four regimes all "N" and
    // AGENCIASGLOBAL "S", the answer is refused.
    if (IVACAJA == "S") {
        std::vector<QString> regimenes = {GENERAL, AGENCIASOPERACION, BIENESUSADOS, BIENESMARGEN};
        if (vigor < InicioFormulario2015)
            regimenes.push_back(AGENCIASGLOBAL);
        const bool ningunRegimen = std::all_of(regimenes.begin(), regimenes.end(),
                                               [](const QString &r) { return r == QLatin1String("N"); });
        if (IVA == "N" || ningunRegimen) {
            MostrarMensaje(TxtCajaSinRegimen, TxtTituloApartado);
            return false;
        }
        if (vigor < InicioCriterioCaja) {
            // This message's title carries the prefix "Ap5- " ahead of the section title.
            MostrarMensajeTitulo(TxtCajaAnterior2014, QStringLiteral("Ap5- ") + TextoIdioma(TxtTituloApartado));
            return false;
        }
    }
    return true;
}

// A second click on the code already held takes the answer back. For example, IVA "S" clicked "S"
// becomes " ", and both groups become "N". IVA " " clicked "N" becomes "N": the ConIva group
// becomes "N" and the SinIva group is left as it was.
void cApartado5::Responder(Respuesta respuesta, const QString &codigo)
{
    const bool retirar = (this->*respuesta).texto() == codigo;
    this->*respuesta = retirar ? QStringLiteral(" ") : codigo;
    if (respuesta != &D::IVA)
        return;
    const bool si = codigo == QLatin1String("S");
    if (retirar || !si)
        for (Respuesta r : ConIva)
            this->*r = QStringLiteral("N");
    if (retirar || si)
        for (Respuesta r : SinIva)
            this->*r = QStringLiteral("N");
}

bool cApartado5::RetirarPreguntaModulos()
{
    // Before 20140101, the modules answer is left as it is.
    if (gDatosGenerales().FECHAVIGOR < FinPreguntaModulos)
        return false;
    IRPFOBJETIVA = QStringLiteral("N");
    return true;
}

// Used only when loading a marked section.
QString cApartado5::ConvertirVacioEnNo(const QString &texto)
{
    return enBlanco(texto) ? QStringLiteral("N") : texto;
}

Variant cApartado5::ConvertirNoEnBlanco(const Variant &valor)
{
    // The text is trimmed first, so " N " also becomes a blank; every other value passes
    // unchanged.
    return intercambio::texto(valor).trimmed() == QLatin1String("N") ? Variant(" ") : valor;
}

void cApartado5::GuardarDatosAuxiliares()
{
    // Assigning *this slices it to DatosApartado5, so the snapshot holds every answer and both
    // flags, and restoring it puts MODIFAPARTADO5 back too.
    copia_ = *this;
}

void cApartado5::RecuperarDatosAuxiliares()
{
    static_cast<DatosApartado5 &>(*this) = copia_;
}

void cApartado5::InicializarApartado5()
{
    // Both the live data and the snapshot are cleared, so a later Cancel also returns to defaults.
    static_cast<DatosApartado5 &>(*this) = DatosApartado5{};
    copia_ = DatosApartado5{};
}

void cApartado5::CargarDatos(const Variant &buffer)
{
    // Reads slots 0 to NumeroRespuestas - 1 into the answers by table order.
    for (int i = 0; i < NumeroRespuestas; ++i)
        this->*Respuestas[i] = intercambio::texto(buffer(i));
    // The section counts as filled only when the general data mark it with "X".
    APARTADO5LLENO = gDatosGenerales().Apartado5 == QLatin1String("X");
    // A marked section stores a "no" as a blank: it comes back as "N".
    if (APARTADO5LLENO)
        for (Respuesta r : Respuestas)
            this->*r = ConvertirVacioEnNo(this->*r);
    // The snapshot is taken after conversion, so Cancel returns to the loaded state.
    GuardarDatosAuxiliares();
}

void cApartado5::ObtenerDatos(Variant &buffer) const
{
    // A buffer that is not an array is replaced by one indexed 0 to Ranuras - 1; an existing array
    // is written in place.
    if (!buffer.esArreglo())
        buffer = Variant::arreglo(0, Ranuras - 1);
    const bool marcado = gDatosGenerales().Apartado5 == QLatin1String("X");
    for (int i = 0; i < NumeroRespuestas; ++i) {
        buffer(i) = intercambio::variante(this->*Respuestas[i]);
        // The mirror of loading: "N" goes out as " ", and "S" is kept.
        if (marcado)
            buffer(i) = ConvertirNoEnBlanco(buffer(i));
    }
}

cApartado5 &gApartado5()
{
    // Created on the first call and shared by every later caller.
    static cApartado5 instancia;
    return instancia;
}
