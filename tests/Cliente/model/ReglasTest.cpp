// The checks of the declaration as a whole, run on the model as the
// general-data page runs them, without the page: a passing declaration is
// changed in one place per case and must fail with exactly one failure,
// which the model returns and does not show.
#include "GrabadorMensajes.h"

#include "EstadoPrograma.h"
#include "Mensajes.h"
#include "ReglasDeclaracion.h"
#include "ServicioComprobaciones.h"
#include "cAnexoII.h"
#include "cAnexoIII.h"
#include "cApartado2.h"
#include "cApartado3.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cApartado6.h"
#include "cApartado7.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParticipes.h"
#include "cSucesores.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Answers the tax-id check from a list and records the busy state, which
// the checks leave to the page.
class ComprobacionesPrueba : public ServicioComprobaciones {
public:
    // Installs itself as the check service on construction and installs nullptr on destruction. As
    // a fixture member it lives through SetUp, the test body and TearDown.
    ComprobacionesPrueba() { ServicioComprobaciones::instalar(this); }
    ~ComprobacionesPrueba() override { ServicioComprobaciones::instalar(nullptr); }

    // Records every busy-state call. nadaMostrado expects none, which shows that the rule
    // functions leave the busy state to the page.
    void IndicarOcupado(bool ocupado) override { ocupados.push_back(ocupado); }
    // Logs each tax id it is asked about, in order, so tests can tell which ids reached the check
    // and which were skipped. An id fails only when it appears in erroneos exactly.
    bool ValidaNifCif(const QString &nif) override
    {
        consultados.append(nif);
        return !erroneos.contains(nif);
    }

    std::vector<bool> ocupados;
    QStringList consultados;
    QStringList erroneos;
};

// The boxes of the page by name and which of them are enabled.
class PaginaPrueba : public ReglasDeclaracion::PaginaReglas {
public:
    // A control missing from cajas reads as an empty string, and a control counts as enabled
    // unless it is named in deshabilitados. By default, therefore, every box is empty and enabled.
    QString TextoCaja(const QString &control) const override { return cajas.value(control); }
    bool ControlHabilitado(const QString &control) const override { return !deshabilitados.contains(control); }

    QMap<QString, QString> cajas;
    QSet<QString> deshabilitados;
};

using ReglasDeclaracion::Resultado;

// Short names for the global models the rules read. Each returns a reference, so the lambdas in
// the tables change the shared state in place.
cDatosGenerales &dg() { return gDatosGenerales(); }
cApartado2 &a2() { return gApartado2(); }
cApartado3 &a3() { return gApartado3(); }
cApartado4 &a4() { return gApartado4(); }
cApartado5 &a5() { return gApartado5(); }
cApartado6 &a6() { return gApartado6(); }
cApartado7 &a7() { return gApartado7(); }

// The only mark that counts as checked: ApartadosMarcadosEnOrden shows that " " and a lower-case
// "x" do not count.
const QString Marca = QStringLiteral("X");

// A previous declaration of an entity without legal personality (a tax id of
// kind 3) with sections 3, 4 and 5 marked and filled: it passes every check.
void DeclaracionBase()
{
    // Writes into the global models in place. SetUp calls this after ReiniciarModelo, so every
    // field not set here keeps its reset value.
    cDatosGenerales &d = dg();
    d.DNI = QStringLiteral("J12345678");
    d.NOMBRE = QStringLiteral("COMUNIDAD ARRASATE");
    d.FECHADECLARACION = 20240115;
    d.Causa1 = QStringLiteral("P");
    d.ElMismo = Marca;
    d.FirmaEnCalidadDe = QStringLiteral("EL MISMO");
    // Sections 3, 4 and 5 are both marked on the general data and flagged as filled in their own
    // models. Several relation rows break only one of the two to reach a particular rule.
    d.Apartado3 = d.Apartado4 = d.Apartado5 = Marca;

    a3().Lleno = true;
    a3().CodigoFormaJuridica = cApartado3::OtraFormaJuridica;
    a3().DescripcionFormaJuridica = QStringLiteral("OTRA");
    a3().FechaCierre = 1231;
    a3().ActivEcon = QStringLiteral("1234567");
    a3().ListaEpigrafe = QStringLiteral("Comercio al por menor");
    a3().setFechaInicio(20240101);

    a4().Lleno = true;
    a4().Expfac = "O";

    a5().APARTADO5LLENO = true;
    // Respuestas is walked as pointers to members, so every answer of section 5 starts as "N"
    // before two are set to "S". Rows that need another answer change a single field afterwards.
    for (auto respuesta : cApartado5::Respuestas)
        a5().*respuesta = "N";
    a5().SATISRENDTRAB = "S";
    a5().IVA = "S";
}

// A natural person: a tax id beginning with a digit, and no legal form.
void PersonaFisica()
{
    // Clears the legal form and the closing date together with switching the id, so cases built on
    // a natural person fail only on what they add.
    dg().DNI = QStringLiteral("12345678Z");
    a3().CodigoFormaJuridica = 0;
    a3().DescripcionFormaJuridica.clear();
    a3().FechaCierre = 0;
}

void Sociedad()
{
    // Keeps the legal form of the base; D3 relies on this and fails only through a zero
    // FechaCierre.
    dg().DNI = QStringLiteral("B12345678");
}

// Marks section 6 on the general data, flags it as filled in its model and sets the cause, which
// the tables give as a bare number.
void Apartado6Marcado(int16_t causa)
{
    dg().Apartado6 = Marca;
    a6().Lleno = true;
    a6().CAUSA = causa;
}

// Marks section 2 with ElMismoAct set so that it passes on its own. A2 clears ElMismoAct to break
// it.
void Apartado2Marcado()
{
    dg().Apartado2 = Marca;
    a2().Lleno = true;
    a2().ElMismoAct = Marca;
}

// Appends the participant to the global collection as well as returning it, so the rule functions
// find it. Modo "C" is the default; the tests use "E" for a deleted participant, which the share
// sum and the tax-id checks leave out.
std::shared_ptr<cParticipes> NuevoParticipe(const char *dni, float porcentaje, const char *modo = "C")
{
    auto p = std::make_shared<cParticipes>();
    p->DNI = dni;
    p->PorcenPart = porcentaje;
    p->Modo = modo;
    ColParticipes().push_back(p);
    return p;
}

// A participant count as the participant pages keep it.
void ContarParticipes(int16_t n)
{
    // Sets the count in both models, keeping them in step as the participant pages do.
    gDeclaraciones().NumParti = n;
    dg().NumParti = n;
}

class Reglas : public ::testing::Test {
protected:
    // Resets every global the rules read, then builds the passing declaration. The recorder and
    // the check service are members, so they already exist when SetUp runs.
    void SetUp() override
    {
        ReiniciarModelo();
        ColParticipes().clear();
        ColSucesores().clear();
        gAnexoIII() = cAnexoIII{};
        // With this false the entry check sends no tax id to the service unless a test sets it.
        gEstado().DeclaracionModificada = false;
        FijarDesplazamientoIdioma(0);
        DeclaracionBase();
    }
    // Also restores language offset 0, which NifsErroneosDeParticipantesEnUnMensaje changes to
    // 10000, and empties the collections. Tests that loop over rows call TearDown and SetUp
    // themselves so each row starts from the base declaration.
    void TearDown() override
    {
        ColParticipes().clear();
        ColSucesores().clear();
        FijarDesplazamientoIdioma(0);
        ReiniciarModelo();
    }

    // The checks show nothing, move no focus and leave the busy state to
    // the page.
    void nadaMostrado() const
    {
        // Messages and focus moves are recorded by grabador and busy-state calls by
        // comprobaciones; all three must stay empty after any rule function returns.
        EXPECT_TRUE(grabador.mensajes.empty());
        EXPECT_TRUE(grabador.focos.isEmpty());
        EXPECT_TRUE(comprobaciones.ocupados.empty());
    }

    GrabadorMensajes grabador;
    ComprobacionesPrueba comprobaciones;
    PaginaPrueba pagina;
};

// One rule: what breaks the passing declaration, and what the user is shown.
struct Caso {
    // regla names the instance in test output through PrintTo. texto and titulo are the message
    // numbers the result must carry, and a null foco means the result must carry an empty focus.
    const char *regla;
    std::function<void()> preparar;
    int texto;
    int titulo;
    const char *foco = nullptr;   // the control the focus goes to, if any
    // Set only in rows whose focus is txtDNIAnterior or txtNombreAnterior.
    bool pestana = false;         // the change tab brought to the front
};

// Gives each parameterised instance a readable name in failure output instead of a byte dump of
// the struct.
void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.regla;
}

// ---------------------------------------------------------------- base

TEST_F(Reglas, LaDeclaracionBasePasaTodo)
{
    // With the declaration marked modified, the entry check also sends the page's tax-id boxes to
    // the service. Those boxes are empty and erroneos is empty, so they pass. The second argument
    // makes a wrong representative's tax id block the entry.
    gEstado().DeclaracionModificada = true;
    const ReglasDeclaracion::ResultadoEntrada entrada = ReglasDeclaracion::ValidacionIntroduccionDatos(pagina, true);
    EXPECT_TRUE(entrada.valido);
    EXPECT_FALSE(entrada.datos);
    EXPECT_FALSE(entrada.nif);
    // Each validator returns an empty Resultado when it passes, so EXPECT_FALSE means no failure
    // came back.
    EXPECT_FALSE(ReglasDeclaracion::ValidarDatosGenerales(pagina));
    EXPECT_FALSE(ReglasDeclaracion::ValidarRelacionApartados());
    EXPECT_FALSE(ReglasDeclaracion::ValidarPorcentajes());
    nadaMostrado();
}

// ---------------------------------------------------------------- general data

const Caso CasosDatosGenerales[] = {
    {"1", [] { dg().Causa2 = "A"; }, 453, 158, "txtDNI"},
    {"2", [] { dg().Causa2 = "A"; dg().DNI.clear(); }, 811, 449, "mskFechaConst"},
    {"3", [] { dg().DNI = "   "; }, 454, 158, "txtDNI"},
    {"4", [] { dg().DNI = "12345678Z"; dg().Causa2 = "F"; }, 673, 449},
    {"5", [] { dg().Causa2 = "A"; dg().DNI.clear(); dg().FechaConstitucion = 20240101; dg().Causa1 = "M"; }, 448, 449},
    {"6", [] { dg().Causa2 = "B"; dg().Causa1 = "I"; }, 450, 449},
    {"7", [] { dg().Causa2 = "C"; dg().Causa1 = "P"; }, 451, 449},
    {"8", [] { dg().Causa2 = "A"; dg().DNI.clear(); dg().FechaConstitucion = 20240101; dg().MotivoCambio = 10; }, 455, 158, "txtDNI"},
    {"9", [] { dg().MotivoCambio = 30; dg().DNIAnterior = "B87654321"; }, 456, 158, "txtDNI"},
    {"10", [] { dg().MotivoCambio = 30; dg().DNIAnterior = "J12345678"; }, 457, 158, "txtDNI"},
    {"11", [] { dg().MotivoCambio = 30; dg().DNIAnterior = "512345678"; }, 458, 158, "txtDNI"},
    {"12", [] { dg().MotivoCambio = 30; dg().DNIAnterior = "B12345678"; dg().DNI = "N12345678"; }, 832, 158, "txtDNI"},
    {"13", [] { dg().MotivoCambio = 30; dg().DNIAnterior = "N12345678"; dg().DNI = "Q12345678"; }, 833, 158, "txtDNI"},
    {"14", [] { dg().MotivoCambio = 30; dg().DNIAnterior = "Q12345678"; dg().DNI = "B12345678"; }, 834, 158, "txtDNI"},
    {"15", [] { dg().MotivoCambio = 31; dg().DNI = "12345678Z"; }, 459, 158, "txtDNI"},
    {"16", [] { dg().AnexoI = Marca; dg().DNI = "N12345678"; }, 460, 461, "chkApartado8"},
    {"17", [] { dg().Causa1.clear(); }, 462, 463, "chkDeclaracionPrevia"},
    {"18", [] { dg().Causa2 = "E"; dg().DNI = "B12345678"; }, 776, 465, "mskFechaInscrip"},
    {"19", [] { dg().Causa1 = "M"; }, 464, 465, "mskFechaModificacion"},
    {"20", [] { dg().setFechaModificacion(20240101); }, 466, 465, "mskFechaModificacion"},
    {"21", [] { dg().Causa1 = "C"; dg().MotivoCambio = 20; }, 467, 468},
    {"22", [] { dg().NombreAnterior = "OTRO"; }, 469, 125, "txtDNIAnterior", true},
    {"23", [] { dg().MotivoCambio = 10; }, 470, 125, "txtDNIAnterior", true},
    {"24", [] { dg().MotivoCambio = 10; dg().DNIAnterior = dg().DNI; }, 471, 125, "txtDNIAnterior", true},
    {"25", [] { dg().MotivoCambio = 10; dg().NombreAnterior = dg().NOMBRE; }, 472, 125, "txtNombreAnterior", true},
    {"26", [] { dg().MotivoCambio = 20; }, 473, 125, "txtNombreAnterior", true},
    {"27", [] { dg().MotivoCambio = 30; dg().DNIAnterior = "B12345678"; dg().DNI = "A12345678"; dg().NombreAnterior = dg().NOMBRE; }, 476, 125, "txtNombreAnterior", true},
    {"28", [] { dg().MotivoCambio = 31; dg().NombreAnterior = "OTRO"; dg().DNIAnterior = "B12345678"; }, 478, 125, "txtNombreAnterior", true},
    {"29", [] { dg().ElMismo.clear(); dg().FirmaEnCalidadDe.clear(); }, 479, 480, "txtDNIRepresentante"},
    {"30", [] { dg().FirmaEnCalidadDe = "APODERADO"; }, 481, 480, "txtDNIRepresentante"},
    // Where several rules fail, the first in order is the one shown.
    {"3 antes que 17", [] { dg().DNI.clear(); dg().Causa1.clear(); }, 454, 158, "txtDNI"},
    {"4 antes que 6", [] { dg().DNI = "12345678Z"; dg().Causa2 = "B"; dg().Causa1 = "I"; }, 673, 449},
    {"16 con un digito y sin razon", [] { dg().AnexoI = Marca; dg().DNI = "12345678Z"; }, 460, 461, "chkApartado8"},
    {"16 con Q", [] { dg().AnexoI = Marca; dg().DNI = "Q12345678"; dg().MotivoCambio = 0; }, 460, 461, "chkApartado8"},
    {"22 antes que 29", [] { dg().DNIAnterior = "B1"; dg().ElMismo.clear(); }, 469, 125, "txtDNIAnterior", true},
};

// Combines the fixture with a Caso parameter, so each row of CasosDatosGenerales runs on a freshly
// built base declaration.
class ReglasDatosGenerales : public Reglas, public ::testing::WithParamInterface<Caso> {};

TEST_P(ReglasDatosGenerales, FallaSoloLaRegla)
{
    const Caso &caso = GetParam();
    // The row changes the base in one place. The result must carry the expected numbered text and
    // title, no composed text, the information icon, the expected focus and tab flag, and
    // yaInformado false, because the model only returns what the page would show.
    caso.preparar();
    const Resultado r = ReglasDeclaracion::ValidarDatosGenerales(pagina);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, caso.texto);
    EXPECT_EQ(r->titulo, caso.titulo);
    EXPECT_TRUE(r->textoCompuesto.isEmpty());
    EXPECT_TRUE(r->tituloCompuesto.isEmpty());
    EXPECT_EQ(r->icono, IconoMensaje::Informacion);
    // A null foco in the table is compared as an empty QString.
    EXPECT_EQ(r->foco, caso.foco ? QString::fromLatin1(caso.foco) : QString());
    EXPECT_EQ(r->pestanaModificacion, caso.pestana);
    EXPECT_FALSE(r->yaInformado);
    nadaMostrado();
}

// Creates one test instance per row of the table.
INSTANTIATE_TEST_SUITE_P(CadaRegla, ReglasDatosGenerales, ::testing::ValuesIn(CasosDatosGenerales));

// Near-miss rows that come close to a rule yet must pass. SetUp is called again for each row to
// rebuild the base over the previous row's changes, since the fixture runs it only once per test.
TEST_F(Reglas, DatosGeneralesQuePasan)
{
    const std::pair<const char *, std::function<void()>> casos[] = {
        {"motivo 30 entre letras del grupo", [] { dg().MotivoCambio = 30; dg().DNIAnterior = "A12345678"; dg().DNI = "B12345678"; dg().NombreAnterior = "ANTERIOR"; }},
        {"anexo I con B", [] { dg().AnexoI = Marca; dg().DNI = "B12345678"; }},
        {"anexo I con E", [] { dg().AnexoI = Marca; dg().DNI = "E12345678"; }},
        {"definitivo de tipo 3 sin inscripcion", [] { dg().Causa2 = "E"; }},
        {"cese con motivo 10", [] { dg().Causa1 = "C"; dg().MotivoCambio = 10; dg().NombreAnterior = "ANTERIOR"; }},
        {"representante completo", [] { dg().ElMismo.clear(); dg().FirmaEnCalidadDe = "ADMINISTRADOR"; dg().NombreRepresentante = "ANE"; dg().DNIRepresentante = "12345678Z"; }},
        {"comienzo sin NIF y con constitucion", [] { dg().Causa2 = "A"; dg().DNI.clear(); dg().FechaConstitucion = 20240101; }},
    };
    for (const auto &[nombre, preparar] : casos) {
        SCOPED_TRACE(nombre);
        SetUp();
        preparar();
        EXPECT_FALSE(ReglasDeclaracion::ValidarDatosGenerales(pagina));
        nadaMostrado();
    }
}

// Rule 16 still fails with its text and title. ControlHabilitado reports chkApartado8 as disabled,
// however, so the result carries no focus.
TEST_F(Reglas, AnexoIConCasillaDeshabilitadaNoMueveElFoco)
{
    dg().AnexoI = Marca;
    dg().DNI = QStringLiteral("N12345678");
    pagina.deshabilitados.insert(QStringLiteral("chkApartado8"));
    const Resultado r = ReglasDeclaracion::ValidarDatosGenerales(pagina);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, 460);
    EXPECT_EQ(r->titulo, 461);
    EXPECT_TRUE(r->foco.isEmpty());
    nadaMostrado();
}

// ---------------------------------------------------------------- entry check

// The failure as the test tables write it: text, title, focus, change tab.
struct Esperado {
    // The same shape as Caso, for results taken from ResultadoEntrada or ValidarNifs. foco is
    // compared as text, so "" means no focus.
    int texto;
    int titulo;
    const char *foco;
    bool pestana = false;
};

// ASSERT_TRUE inside a void helper returns only from the helper, so the caller's later checks
// still run when a result is missing.
void Comparar(const Resultado &r, const Esperado &e)
{
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, e.texto);
    EXPECT_EQ(r->titulo, e.titulo);
    EXPECT_EQ(r->foco, QString::fromLatin1(e.foco));
    EXPECT_EQ(r->pestanaModificacion, e.pestana);
    EXPECT_EQ(r->icono, IconoMensaje::Informacion);
}

// The four tax-id failures share text 545 and title 158 and differ only in the box they focus.
// Only the previous id brings the change tab forward.
const Esperado NombreVacio{515, 125, "txtNombre"};
const Esperado SinFechaDeclaracion{516, 517, "mskFechaDeclaracion"};
const Esperado NifAnterior{545, 158, "txtDNIAnterior", true};
const Esperado NifRepresentante{545, 158, "txtDNIRepresentante"};
const Esperado NifDeclarante{545, 158, "txtDNI"};

// With the declaration not modified, the entry check looks at the name first and then the date,
// reporting the failure in r.datos. A name of spaces counts as empty.
TEST_F(Reglas, EntradaNombreYFecha)
{
    dg().NOMBRE.clear();
    ReglasDeclaracion::ResultadoEntrada r = ReglasDeclaracion::ValidacionIntroduccionDatos(pagina, false);
    EXPECT_FALSE(r.valido);
    Comparar(r.datos, NombreVacio);
    dg().NOMBRE = QStringLiteral("   ");
    r = ReglasDeclaracion::ValidacionIntroduccionDatos(pagina, false);
    EXPECT_FALSE(r.valido);
    Comparar(r.datos, NombreVacio);
    // NombreVacio also trims, so a name of only spaces counts as empty.
    EXPECT_TRUE(ReglasDeclaracion::NombreVacio());
    dg().NOMBRE = QStringLiteral("ANE");
    dg().FECHADECLARACION = 0;
    r = ReglasDeclaracion::ValidacionIntroduccionDatos(pagina, false);
    EXPECT_FALSE(r.valido);
    Comparar(r.datos, SinFechaDeclaracion);
    EXPECT_FALSE(ReglasDeclaracion::NombreVacio());

    // Nothing modified: no tax id goes to the common component.
    EXPECT_FALSE(r.nif);
    EXPECT_TRUE(comprobaciones.consultados.isEmpty());
    nadaMostrado();
}

// With the declaration modified, the entry check reads the three tax-id boxes from the page, not
// from the model, and sends them to the service.
TEST_F(Reglas, EntradaNifsConCambios)
{
    gEstado().DeclaracionModificada = true;
    pagina.cajas = {{"txtDNIAnterior", "A1"}, {"txtDNIRepresentante", "R1"}, {"txtDNI", "J12345678"}};

    // A wrong previous tax id is reported after the missing name, on the
    // change tab, and the focus ends there.
    comprobaciones.erroneos = QStringList{"A1"};
    // Two failures come back from one call: datos holds the missing name and nif holds the wrong
    // previous id, so the tax-id check runs even after the data check has failed.
    dg().NOMBRE.clear();
    ReglasDeclaracion::ResultadoEntrada r = ReglasDeclaracion::ValidacionIntroduccionDatos(pagina, false);
    EXPECT_FALSE(r.valido);
    Comparar(r.datos, NombreVacio);
    Comparar(r.nif, NifAnterior);

    // A wrong representative's tax id is reported and blocks only when asked.
    dg().NOMBRE = QStringLiteral("ANE");
    comprobaciones.erroneos = QStringList{"R1"};
    // A wrong representative's id is returned in nif either way. Only with bloquea true does it
    // make the entry invalid. ValidarNifs alone returns the same failure.
    for (const bool bloquea : {false, true}) {
        SCOPED_TRACE(bloquea);
        r = ReglasDeclaracion::ValidacionIntroduccionDatos(pagina, bloquea);
        EXPECT_EQ(r.valido, !bloquea);
        EXPECT_FALSE(r.datos);
        Comparar(r.nif, NifRepresentante);
        Comparar(ReglasDeclaracion::ValidarNifs(pagina), NifRepresentante);
    }

    // The declarant's tax id is checked as typed, empty too, except on a
    // request by commencement; blank previous and representative's tax ids
    // are not checked.
    pagina.cajas = {{"txtDNIAnterior", "  "}, {"txtDNI", ""}};
    // The declarant's box holds "", which is listed as wrong, so it is consulted and fails. The
    // previous id's box holds only spaces and is never consulted.
    comprobaciones.erroneos = QStringList{""};
    comprobaciones.consultados.clear();
    r = ReglasDeclaracion::ValidacionIntroduccionDatos(pagina, true);
    EXPECT_FALSE(r.valido);
    EXPECT_EQ(comprobaciones.consultados, QStringList{""});
    Comparar(r.nif, NifDeclarante);
    // Causa2 "A" makes the check skip the declarant's box, so nothing is consulted and the entry
    // is valid.
    dg().Causa2 = QStringLiteral("A");
    comprobaciones.consultados.clear();
    r = ReglasDeclaracion::ValidacionIntroduccionDatos(pagina, true);
    EXPECT_TRUE(r.valido);
    EXPECT_FALSE(r.nif);
    EXPECT_TRUE(comprobaciones.consultados.isEmpty());
    nadaMostrado();
}

// ---------------------------------------------------------------- whole declaration

struct CasoRelacion {
    const char *regla;
    std::function<void()> preparar;
    int texto;
    int titulo;
    // With Foco the result must focus txtDNI; with Informar it must carry no focus.
    enum { Informar, Foco } desenlace = Informar;   // Foco: the focus goes to the tax id
};

void PrintTo(const CasoRelacion &c, std::ostream *os)
{
    *os << c.regla;
}

// Each row breaks the base for one rule of ValidarRelacionApartados. Rows named "X antes que Y"
// break two rules and expect the earlier one, which fixes the order in which the rules run.
const CasoRelacion CasosRelacion[] = {
    {"A1", [] { dg().DNI.clear(); }, 677, 483},
    {"A2", [] { Apartado2Marcado(); a2().ElMismoAct.clear(); dg().Causa1 = "I"; }, 780, 483},
    {"A3", [] { Apartado2Marcado(); PersonaFisica(); a2().ElMismoSoc = Marca; }, 835, 483},
    {"A4", [] { a3().Lleno = false; dg().Apartado3.clear(); }, 482, 483},
    {"A5", [] { dg().Causa1 = "I"; a5().APARTADO5LLENO = false; dg().Apartado5.clear(); }, 484, 483},
    {"A6", [] { dg().Causa1 = "C"; }, 485, 483},
    {"B", [] { dg().Apartado2 = Marca; }, 549, 483},
    {"D1", [] { a3().CodigoFormaJuridica = 1; a3().DescripcionFormaJuridica = "SOCIEDAD ANONIMA"; }, 486, 125, CasoRelacion::Foco},
    {"D2", [] { dg().DNI = "12345678Z"; }, 487, 488, CasoRelacion::Foco},
    {"D3", [] { Sociedad(); a3().FechaCierre = 0; }, 755, 125},
    {"D4", [] { PersonaFisica(); dg().DNI = "K12345678"; a3().SocPat = Marca; }, 842, 125},
    {"E1", [] { PersonaFisica(); dg().Apartado3.clear(); a3().Anagrama = "TIENDA"; }, 489, 125},
    {"F1", [] { PersonaFisica(); a4().SONF = "O"; }, 838, 125},
    {"F2", [] { Sociedad(); a4().IRPFDIRECT = "O"; }, 490, 125, CasoRelacion::Foco},
    {"G1", [] { PersonaFisica(); a5().SOCIEDADES = "S"; }, 491, 125, CasoRelacion::Foco},
    {"G2", [] { Sociedad(); a5().IRPFDIRECTA = "S"; }, 492, 125, CasoRelacion::Foco},
    {"G3", [] { dg().Causa1 = "I"; a5().IRPFDIRECTSIMPLIF = "S"; a4().IRPFDIRECT = "R"; }, 881, 125},
    {"H1", [] { Sociedad(); Apartado6Marcado(24); }, 493, 125, CasoRelacion::Foco},
    {"H2", [] { Apartado6Marcado(11); }, 494, 125, CasoRelacion::Foco},
    {"H3", [] { PersonaFisica(); Apartado6Marcado(24); }, 495, 125, CasoRelacion::Foco},
    {"H4", [] { PersonaFisica(); Apartado6Marcado(0); a6().FechaInscripcion = 20240101; }, 766, 125, CasoRelacion::Foco},
    {"H5", [] { Apartado6Marcado(30); }, 914, 125, CasoRelacion::Foco},
    {"H6", [] { a6().CAUSA = 22; }, 913, 125, CasoRelacion::Foco},
    {"I1", [] { a4().Llevanza = "O"; a5().IVA = "N"; }, 886, 483},
    {"I2", [] { a4().Llevanza = "E"; a5().GRANEMPRESA = "S"; }, 887, 483},
    {"I3", [] { dg().Apartado4.clear(); dg().Apartado5.clear(); a4().Renreg = "R"; a5().DOMINANTE = "S"; }, 888, 483},
    {"I4", [] { a4().IVAEXPORT = "A"; a5().IVA = "N"; }, 792, 483},
    {"I5", [] { a4().IVAEXPORTINTRA = "A"; a5().IVA = "N"; }, 793, 483},
    {"I6", [] { a4().IRPFOBJET = "O"; }, 496, 125},
    {"I7", [] { a4().IRPFOBJET = "R"; }, 497, 125},
    {"I8", [] { a4().IRPFDIRECT = "O"; }, 498, 125},
    {"I9", [] { a4().IRPFDIRECT = "E"; }, 499, 125},
    {"I10", [] { a4().IVAAGRIC = "E"; a5().Agric = "S"; }, 500, 125},
    {"I11", [] { a4().IVAAGRIC = "R"; }, 501, 125},
    {"I12", [] { a4().IVASIMPLIF = "A"; a5().SIMPLIF = "S"; }, 502, 125},
    {"I13", [] { a4().IVASIMPLIF = "R"; }, 503, 125},
    {"I14", [] { a4().IVASIMPLIF = "A"; a5().Agric = "S"; a3().setFechaInicio(20000101); }, 698, 125},
    {"I15", [] { a4().IVASIMPLIF = "E"; a5().SIMPLIF = "S"; }, 504, 125},
    {"I16", [] { a4().IVAAGENCIAS = "O"; }, 505, 125},
    {"I17", [] { a4().IVAAGENCIAS = "R"; dg().FECHAVIGOR = 20141231; }, 506, 125},
    {"I18", [] { a4().IVABIENES = "O"; }, 507, 125},
    {"I19", [] { a4().IVABIENES = "R"; }, 508, 125},
    {"I20", [] { a4().IVACAJA = "O"; }, 873, 125},
    {"I21", [] { a4().IVACAJA = "R"; a5().IVACAJA = "S"; a5().GENERAL = "S"; }, 874, 125},
    {"J1", [] { a7().TributDestino = "O"; }, 786, 510},
    {"J2", [] { a7().TributDestino = "R"; a4().IVAEXPORTINTRA = "A"; }, 787, 510},
    {"J3", [] { dg().Apartado5.clear(); a5().APARTADO5LLENO = false; a4().IVAAGRIC = "E"; }, 509, 510},
    {"K1", [] { dg().Apartado5.clear(); a5().APARTADO5LLENO = false; a6().CAUSA = 20; }, 511, 510},
    {"K2", [] { dg().Causa1 = "C"; Apartado6Marcado(10); }, 839, 510},
    {"K3", [] { dg().Causa1 = "C"; Sociedad(); Apartado2Marcado(); Apartado6Marcado(22); }, 512, 513},
    {"L1", [] {
         // A modification with sections 3, 4 and 5 both unmarked and unfilled. RelacionQuePasa
         // shows that a change motive or a participant count of 1 lets the same setup pass.
         dg().Causa1 = "M";
         dg().Apartado3.clear(); dg().Apartado4.clear(); dg().Apartado5.clear();
         a3().Lleno = false; a4().Lleno = false; a5().APARTADO5LLENO = false;
     }, 514, 468},
    {"L2", [] { dg().Causa1 = "I"; a3().ActivEcon = "9999999"; a3().ListaEpigrafe.clear(); }, 696, 123},
    // Where several rules fail, the first in order is the one shown.
    {"A1 antes que A6", [] { dg().DNI.clear(); dg().Causa1 = "C"; }, 677, 483},
    {"A6 antes que B", [] { dg().Causa1 = "C"; dg().Apartado6 = Marca; dg().Apartado2 = Marca; a2().ElMismoAct = Marca; }, 485, 483},
    {"B: solo el primer apartado vacio", [] { dg().Apartado2 = Marca; dg().Apartado6 = Marca; }, 549, 483},
    {"D2 antes que E1", [] { dg().DNI = "12345678Z"; a3().Anagrama = "TIENDA"; }, 487, 488, CasoRelacion::Foco},
    {"H3 antes que K1", [] { PersonaFisica(); dg().Apartado5.clear(); a5().APARTADO5LLENO = false; Apartado6Marcado(20); }, 495, 125, CasoRelacion::Foco},
    {"K1 con una sociedad", [] { Sociedad(); dg().Apartado5.clear(); a5().APARTADO5LLENO = false; Apartado6Marcado(20); }, 511, 510},
    {"H2 con una sociedad", [] { Sociedad(); Apartado6Marcado(11); }, 494, 125, CasoRelacion::Foco},
    {"H5 con persona fisica y causa 11", [] { PersonaFisica(); Apartado6Marcado(11); }, 914, 125, CasoRelacion::Foco},
    {"I1 antes que I4", [] { a4().Llevanza = "O"; a4().IVAEXPORT = "A"; a5().IVA = "N"; }, 886, 483},
    {"I6 antes que J3 con J1", [] { a4().IRPFOBJET = "O"; a7().TributDestino = "O"; }, 496, 125},
    {"L2 con una modificacion", [] { dg().Causa1 = "M"; a3().ActivEcon = " 9999999 "; a3().ListaEpigrafe.clear(); }, 696, 123},
};

class ReglasRelacion : public Reglas, public ::testing::WithParamInterface<CasoRelacion> {};

TEST_P(ReglasRelacion, FallaSoloLaRegla)
{
    const CasoRelacion &caso = GetParam();
    caso.preparar();
    // Rows with Informar pass "" as the focus, which Comparar turns into an empty QString.
    Comparar(ReglasDeclaracion::ValidarRelacionApartados(),
             {caso.texto, caso.titulo, caso.desenlace == CasoRelacion::Foco ? "txtDNI" : ""});
    nadaMostrado();
}

// Creates one instance per relation row, named through PrintTo.
INSTANTIATE_TEST_SUITE_P(CadaPaso, ReglasRelacion, ::testing::ValuesIn(CasosRelacion));

// Near-miss rows that must pass. TearDown and SetUp run before each row because some rows add
// successors or participants to the global collections, and those would otherwise carry into the
// next row.
TEST_F(Reglas, RelacionQuePasa)
{
    const std::pair<const char *, std::function<void()>> casos[] = {
        {"A2 en una declaracion previa", [] { Apartado2Marcado(); a2().ElMismoAct.clear(); }},
        {"A5 solo con datos de socio", [] {
             dg().Causa1 = "I"; dg().Apartado5.clear(); a5().APARTADO5LLENO = false;
             a4().IVASOCIO = "S"; a4().NIF = "E12345678"; a4().NOMBRE = "COMUNIDAD"; a4().Expfac = " "; a4().Llevanza = "O";
         }},
        {"D4 con un NIF de tipo 3", [] { a3().SocPat = Marca; }},
        {"D4 sin NIF", [] { a3().SocPat = Marca; dg().DNI.clear(); Apartado2Marcado(); }},
        {"G sin marcar el apartado 5", [] { PersonaFisica(); dg().Apartado5.clear(); a5().SOCIEDADES = "S"; }},
        {"G3 con la opcion en el apartado 4", [] { dg().Causa1 = "I"; a5().IRPFDIRECTSIMPLIF = "S"; a4().IRPFDIRECT = "O"; }},
        {"H con tipo 3, causa 24 y anexo III", [] { Apartado6Marcado(24); dg().AnexoIII = Marca; gAnexoIII().Lleno = true; ColSucesores().push_back(std::make_shared<cSucesores>()); }},
        {"causa 34 con tipo 3 y anexo III", [] { Apartado6Marcado(34); dg().AnexoIII = Marca; ColSucesores().push_back(std::make_shared<cSucesores>()); }},
        {"I1 sin marcar el apartado 5", [] { dg().Apartado5.clear(); a4().Llevanza = "O"; a5().IVA = "N"; }},
        {"I5 con solo exentas", [] { a4().IVAEXPORTINTRA = "A"; a5().IVA = "N"; a5().NOEXENTAS = "S"; }},
        {"I14 el dia anterior", [] { a4().IVASIMPLIF = "A"; a5().Agric = "S"; a3().setFechaInicio(19991231); }},
        {"I17 desde 2015", [] { a4().IVAAGENCIAS = "R"; dg().FECHAVIGOR = 20150101; }},
        {"I20 con la respuesta en blanco", [] { a4().IVACAJA = "O"; a5().IVACAJA = " "; }},
        {"J2 con la baja", [] { a7().TributDestino = "R"; a4().IVAEXPORTINTRA = "B"; }},
        {"J3 solo con registros", [] { dg().Apartado5.clear(); a5().APARTADO5LLENO = false; a4().IVAEXPORT = "A"; a4().IVASOCIO = "S"; a4().SONF = "O"; }},
        {"K2 con las seis respuestas N", [] { dg().Causa1 = "C"; Apartado6Marcado(10); a5().IVA = "N"; }},
        {"K con causa 22 y tipo 3", [] { dg().Causa1 = "C"; Apartado2Marcado(); Apartado6Marcado(22); a5().IVA = "N"; }},
        {"L1 con un motivo", [] { dg().Causa1 = "M"; dg().MotivoCambio = 10; dg().Apartado3.clear(); dg().Apartado4.clear(); dg().Apartado5.clear(); a3().Lleno = a4().Lleno = a5().APARTADO5LLENO = false; }},
        {"L1 con un participante", [] { dg().Causa1 = "M"; gDeclaraciones().NumParti = 1; dg().Apartado3.clear(); dg().Apartado4.clear(); dg().Apartado5.clear(); a3().Lleno = a4().Lleno = a5().APARTADO5LLENO = false; }},
        {"L2 en una declaracion previa", [] { a3().ActivEcon = "9999999"; a3().ListaEpigrafe.clear(); }},
    };
    for (const auto &[nombre, preparar] : casos) {
        SCOPED_TRACE(nombre);
        TearDown();
        SetUp();
        preparar();
        EXPECT_FALSE(ReglasDeclaracion::ValidarRelacionApartados());
        nadaMostrado();
    }
}

// The last step: the participants decide.
TEST_F(Reglas, RelacionTerminaEnLosParticipantes)
{
    dg().AnexoI = Marca;
    ContarParticipes(1);
    NuevoParticipe("B12345678", 100);
    const Resultado r = ReglasDeclaracion::ValidarRelacionApartados();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, 754);

    ContarParticipes(2);
    NuevoParticipe("A12345678", 0);
    EXPECT_FALSE(ReglasDeclaracion::ValidarRelacionApartados());
    nadaMostrado();
}

// ---------------------------------------------------------------- marked sections

TEST_F(Reglas, ApartadosMarcadosEnOrden)
{
    // texto 0 means the section's own check fails and shows its own message: the result has
    // yaInformado set and exactly one recorded message, whose title is not 483. Other rows expect
    // a returned text with title 483, no focus and nothing shown.
    struct CasoMarcado {
        const char *nombre;
        std::function<void()> preparar;
        int texto;   // 0: the section's own message
    };
    const CasoMarcado casos[] = {
        {"2", [] { dg().Apartado2 = Marca; }, 549},
        {"3", [] { a3().Lleno = false; }, 550},
        {"4", [] { a4().Lleno = false; }, 551},
        {"4, su comprobacion", [] { a4().Expfac = " "; }, 0},
        {"5, su comprobacion", [] { a5().IVA = " "; }, 0},
        {"6", [] { dg().Apartado6 = Marca; }, 553},
        {"7", [] { dg().Apartado7 = Marca; }, 554},
        {"anexo I", [] { dg().AnexoI = Marca; gDeclaraciones().NumParti = 1; }, 555},
        {"anexo II", [] { dg().AnexoII = Marca; }, 725},
        {"anexo III lleno sin sucesores", [] { dg().AnexoIII = Marca; gAnexoIII().Lleno = true; }, 905},
        {"2 antes que 6", [] { dg().Apartado6 = Marca; dg().Apartado2 = Marca; }, 549},
    };
    for (const CasoMarcado &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        TearDown();
        SetUp();
        caso.preparar();
        const Resultado r = ReglasDeclaracion::ValidarApartadosMarcados();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->yaInformado, caso.texto == 0);
        if (caso.texto != 0) {
            EXPECT_EQ(r->texto, caso.texto);
            EXPECT_EQ(r->titulo, 483);
            EXPECT_TRUE(r->foco.isEmpty());
            EXPECT_TRUE(grabador.mensajes.empty());
        } else {
            // The section's own check tells the user what is missing.
            ASSERT_EQ(grabador.mensajes.size(), 1u);
            EXPECT_NE(grabador.mensajes[0].numeroTitulo, 483);
        }
        // Empties the recorded messages so the next row's count of one starts from zero.
        grabador.limpiar();
    }
    // Marks other than "X" do not count.
    TearDown();
    SetUp();
    // A blank mark and a lower-case "x" leave sections 2 and annex II unmarked, so no failure
    // comes back.
    dg().Apartado2 = QStringLiteral(" ");
    dg().AnexoII = QStringLiteral("x");
    EXPECT_FALSE(ReglasDeclaracion::ValidarApartadosMarcados());
}

// ---------------------------------------------------------------- shares

TEST_F(Reglas, SumaDePorcentajesEnPrecisionSimple)
{
    // borrados adds deleted participants, with Modo "E", before the counted ones. They take part
    // in neither the count nor the sum.
    struct CasoPorcentajes {
        const char *nombre;
        std::vector<float> porcentajes;
        int texto;   // 0: passes
        std::vector<float> borrados = {};
    };
    const CasoPorcentajes casos[] = {
        {"ninguno", {}, 0},
        {"uno con 100", {100}, 0},
        {"uno con 99.99", {99.99f}, 547},
        {"50 y 50", {50, 50}, 0},
        {"50 y 49.5", {50, 49.5f}, 547},
        // The total of two rounds to exactly 100 in single precision only.
        {"0.01 y 99.99", {0.01f, 99.99f}, 0},
        {"33.33 tres veces", {33.33f, 33.33f, 33.33f}, 0},
        {"33.2 tres veces", {33.2f, 33.2f, 33.2f}, 0},
        // Just below 99.6 in double precision, 99.6 in single precision.
        {"33, 33 y 33.6", {33, 33, 33.6f}, 0},
        {"30 tres veces", {30, 30, 30}, 548},
        {"25.2 cuatro veces", {25.2f, 25.2f, 25.2f, 25.2f}, 547},
        {"un borrado no cuenta", {50, 50}, 0, {50}},
    };
    for (const CasoPorcentajes &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        TearDown();
        SetUp();
        for (float p : caso.borrados)
            NuevoParticipe("B12345678", p, "E");
        for (float p : caso.porcentajes)
            NuevoParticipe("B12345678", p);
        // The count given to the models covers only the participants that are not deleted.
        ContarParticipes(int16_t(caso.porcentajes.size()));
        const Resultado r = ReglasDeclaracion::ValidarPorcentajes();
        // Rows with texto 0 must pass. The others must fail with their number under title 381,
        // with no focus.
        EXPECT_EQ(r.has_value(), caso.texto != 0);
        if (r) {
            EXPECT_EQ(r->texto, caso.texto);
            EXPECT_EQ(r->titulo, 381);
            EXPECT_TRUE(r->foco.isEmpty());
        }
        // The stored total must equal the counted shares added up in double precision. A deleted
        // share of 50 adds nothing.
        double total = 0;
        for (float p : caso.porcentajes)
            total += p;
        EXPECT_EQ(gDeclaraciones().SumaPorcen, total);
        nadaMostrado();
    }
}

// ---------------------------------------------------------------- participants

TEST_F(Reglas, NifsErroneosDeParticipantesEnUnMensaje)
{
    // Four participants, of which the one with Modo "E" is deleted, and three listed ids that are
    // wrong. The composed message names only the two wrong ids that are not deleted, joined by a
    // comma in collection order.
    dg().AnexoI = Marca;
    NuevoParticipe("X1234567L", 25);
    NuevoParticipe("B12345678", 25);
    NuevoParticipe("Z9999999Z", 25, "E");
    NuevoParticipe("Y7654321G", 25);
    comprobaciones.erroneos = QStringList{"X1234567L", "Y7654321G", "Z9999999Z"};

    Resultado r = ReglasDeclaracion::ValidarParticipes();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->textoCompuesto, QStringLiteral("El/los participes X1234567L,Y7654321G tiene/n un NIF erróneo"));
    EXPECT_EQ(r->titulo, 753);
    EXPECT_EQ(TextoIdioma(753), QStringLiteral("NIF de partícipe erróneo"));
    EXPECT_EQ(r->icono, IconoMensaje::Exclamacion);
    EXPECT_TRUE(r->foco.isEmpty());
    // The deleted participant is not put to the check.
    EXPECT_EQ(comprobaciones.consultados, (QStringList{"X1234567L", "B12345678", "Y7654321G"}));

    // At offset 10000 the same check returns the composed text in the other language, with the id
    // list placed before the words rather than inside them.
    FijarDesplazamientoIdioma(10000);
    r = ReglasDeclaracion::ValidarParticipes();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->textoCompuesto, QStringLiteral("X1234567L,Y7654321GPartaideak/ek IFZ zenbaki okerra du/te"));
    EXPECT_EQ(r->titulo, 753);
    EXPECT_EQ(TextoIdioma(753), QStringLiteral("Partaidearen IFZ okerra da"));

    // Annex I not marked: no tax id is checked.
    dg().AnexoI = QStringLiteral(" ");
    comprobaciones.consultados.clear();
    EXPECT_FALSE(ReglasDeclaracion::ValidarParticipes());
    EXPECT_TRUE(comprobaciones.consultados.isEmpty());
    nadaMostrado();
}

TEST_F(Reglas, EntidadConUnSoloParticipante)
{
    dg().AnexoI = Marca;
    dg().DNI = QStringLiteral("E12345678");
    NuevoParticipe("B12345678", 50, "E");
    NuevoParticipe("A12345678", 100);
    // The message bears the program's name for a title.
    const QString nombrePrograma = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("DTavrin"));
    Resultado r = ReglasDeclaracion::ValidarParticipes();
    // Restores the application name straight after the call, so no later test sees the changed
    // name.
    QCoreApplication::setApplicationName(nombrePrograma);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, 754);
    EXPECT_EQ(r->titulo, 0);
    EXPECT_EQ(r->tituloCompuesto, QStringLiteral("DTavrin"));
    EXPECT_TRUE(r->textoCompuesto.isEmpty());
    EXPECT_EQ(r->icono, IconoMensaje::Ninguno);
    EXPECT_TRUE(r->foco.isEmpty());

    // Wrong tax ids are reported instead of the count.
    comprobaciones.erroneos = QStringList{"A12345678"};
    r = ReglasDeclaracion::ValidarParticipes();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, 0);
    EXPECT_EQ(r->titulo, 753);

    comprobaciones.erroneos.clear();
    // A natural person's id passes with a single participant. Back on the entity, a second
    // participant at 0% also lets it pass.
    dg().DNI = QStringLiteral("12345678Z");
    EXPECT_FALSE(ReglasDeclaracion::ValidarParticipes());
    dg().DNI = QStringLiteral("E12345678");
    NuevoParticipe("A87654321", 0);
    EXPECT_FALSE(ReglasDeclaracion::ValidarParticipes());
    nadaMostrado();
}

// Every text the checks show exists in both languages.
TEST_F(Reglas, TextosEnAmbosIdiomas)
{
    // Every message number the tables use, plus a few others. Each must give a non-empty text at
    // offset 0 and at offset 10000, and a failure prints the number plus the offset.
    const int numeros[] = {123, 125, 158, 381, 448, 449, 450, 451, 453, 454, 455, 456, 457, 458, 459, 460, 461,
                           462, 463, 464, 465, 466, 467, 468, 469, 470, 471, 472, 473, 476, 478, 479, 480, 481,
                           482, 483, 484, 485, 486, 487, 488, 489, 490, 491, 492, 493, 494, 495, 496, 497, 498,
                           499, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515,
                           516, 517, 545, 547, 548, 549, 550, 551, 553, 554, 555, 673, 677, 696, 698, 725, 753,
                           754, 755, 766, 776, 780, 786, 787, 792, 793, 811, 832, 833, 834, 835, 838, 839, 842,
                           873, 874, 881, 886, 887, 888, 905, 912, 913, 914};
    for (int desplazamiento : {0, 10000}) {
        FijarDesplazamientoIdioma(desplazamiento);
        for (int n : numeros)
            EXPECT_FALSE(TextoIdioma(n).isEmpty()) << n + desplazamiento;
    }
}

} // namespace
