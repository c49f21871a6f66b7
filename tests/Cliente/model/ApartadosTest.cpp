/*
 * Tests for the models of sections 4 to 7, each reached through a global accessor such as
 * gApartado4(). The tests cover the exchange of slot arrays (CargarDatos fills the members,
 * ObtenerDatos writes them back), the copy kept for Cancel, resetting, and the checks. Checks
 * report through the GrabadorMensajes recorder, which collects messages and focus requests, and
 * through ComprobacionesPrueba, which answers the tax-id check. The fixture wipes every section
 * and the general data before each test, so tests share no state. Check tables run through
 * comprobarCasos, which resets, clears the recorder, prepares and checks, in that order, for each
 * case.
 */
#include "GrabadorMensajes.h"
#include "Mensajes.h"
#include "ServicioComprobaciones.h"
#include "EstadoPrograma.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cApartado6.h"
#include "cApartado7.h"
#include "cDatosGenerales.h"
#include "cFecha.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using comun::Variant;

namespace comun {
// Declared in namespace comun so that googletest finds it by argument-dependent lookup when it
// prints a failing Variant. It prints the description, then every element of an array from its
// lower to its upper bound, each with its index.
void PrintTo(const Variant &v, std::ostream *os)
{
    *os << v.describir();
    if (v.esArreglo())
        for (int i = v.inferior(); i <= v.superior(); ++i)
            *os << "\n  " << i << ": " << v(i).describir();
}
} // namespace comun

namespace {

// Answers the tax-id check from a list and records the busy state.
class ComprobacionesPrueba : public ServicioComprobaciones {
public:
    // Each fixture gets its own instance, so the lists start empty in every test. The destructor
    // installs nullptr, so no later test sees a service that has been destroyed.
    ComprobacionesPrueba() { ServicioComprobaciones::instalar(this); }
    ~ComprobacionesPrueba() override { ServicioComprobaciones::instalar(nullptr); }

    // Keeps every busy/idle call in order, so a test can compare the whole sequence and not only
    // the last state.
    void IndicarOcupado(bool ocupado) override { ocupados.push_back(ocupado); }
    bool ValidaNifCif(const QString &nif) override
    {
        // Every id that reaches the service is recorded, whether it is valid or not, so a test can
        // show which ids were never sent.
        consultados.append(nif);
        return validos.contains(nif);
    }

    std::vector<bool> ocupados;
    QStringList consultados;
    // The second id is nine characters long, ending in a blank. The case "NIF de 9 con blanco
    // final" expects it to be accepted, while the eight-character "E1234567" never reaches the
    // service.
    QStringList validos{QStringLiteral("G12345678"), QStringLiteral("E1234567 ")};
};

// A message as the user sees it: the text number (or, for a prompt put
// together by the program, the text itself), the title and the icon.
struct Visto {
    // Zero stands for a prompt that the program builds itself; its text is then the part that
    // matters.
    int numero;
    QString titulo;
    IconoMensaje icono = IconoMensaje::Informacion;
    QString texto = {};
    bool operator==(const Visto &o) const
    {
        // For a numbered text only the number, title and icon are compared, so the expectation
        // {76, T(75)} matches whatever words the language table holds for 76.
        return numero == o.numero && titulo == o.titulo && icono == o.icono && (numero != 0 || texto == o.texto);
    }
};

// Lives in the same anonymous namespace as Visto, so googletest finds it. The text is printed only
// for a built prompt (number 0), mirroring operator==.
void PrintTo(const Visto &v, std::ostream *os)
{
    *os << v.numero << " \"" << v.titulo.toStdString() << "\" icono " << int(v.icono);
    if (v.numero == 0)
        *os << " \"" << v.texto.toStdString() << "\"";
}

// Keeps the order in which the messages were shown, because the expected lists are compared
// element by element.
std::vector<Visto> vistos(const GrabadorMensajes &grabador)
{
    std::vector<Visto> r;
    for (const Mensaje &m : grabador.mensajes)
        r.push_back({m.numeroTexto, m.titulo, m.icono, m.texto});
    return r;
}

// Titles are looked up through TextoIdioma at run time, so the expectations follow the current
// language instead of fixing its words.
QString T(int numero)
{
    return TextoIdioma(numero);
}

// Element i of the array holds valores[i], with bounds 0 to size-1, matching the arrays
// ObtenerDatos is given.
Variant arreglo(const std::vector<Variant> &valores)
{
    Variant a = Variant::arreglo(0, int(valores.size()) - 1);
    for (size_t i = 0; i < valores.size(); ++i)
        a(int(i)) = valores[i];
    return a;
}

// A text of n characters, padded with blanks as a fixed-width member is.
std::string ancho(const char *texto, int n)
{
    // leftJustified pads with blanks up to n characters and does not cut a longer text. It counts
    // characters, not UTF-8 bytes, so "Jubilación" becomes exactly 20 characters.
    return QString::fromUtf8(texto).leftJustified(n).toStdString();
}

// SetUp replaces each section with a default-constructed one. It also fixes the accepted date
// range to 19900101–20301231, which the section 6 messages quote word for word.
class Apartados : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDatosGenerales() = cDatosGenerales{};
        gApartado4() = cApartado4{};
        gApartado5() = cApartado5{};
        gApartado6() = cApartado6{};
        gApartado7() = cApartado7{};
        gFecha().setFecidioma(QStringLiteral("C"));
        gMDITavrin().setFECMIN(19900101);
        gMDITavrin().setFECMAX(20301231);
    }
    // Switches the language back to "C" because ComprobacionesDelApartado6 ends in Basque.
    void TearDown() override { gFecha().setFecidioma(QStringLiteral("C")); }

    // Cleared by comprobarCasos before each case. Other tests read it directly.
    GrabadorMensajes grabador;
    ComprobacionesPrueba comprobaciones;
};

// ---------------------------------------------------------------- exchange

// Every slot of section 4 distinct: one-letter requests, the entity at its
// full width, the registers' answer as it comes.
Variant bufferApartado4()
{
    // Holds one letter per slot, so a member that reads the wrong slot shows a different letter.
    // The string has 17 letters, enough for the slot arrays of 0 to 16 used below.
    std::vector<Variant> v;
    const char *letras = "ABCDEFGHIJKLMNOPQ";
    for (int i = 0; i < cApartado4::Ranuras; ++i)
        v.push_back(std::string(1, letras[i]));
    // Slot 9 is the entity's tax id, slot 10 its name at the full width of 40, and slot 14 the
    // two-letter answer of the registers.
    v[9] = "G12345678";
    v[10] = ancho("Comunidad de bienes Arrasate", 40);
    v[14] = "OR";
    return arreglo(v);
}

// Section 5 unmarked: every answer travels as it is, "N" included.
Variant bufferApartado5()
{
    std::vector<Variant> v;
    // Slot i gets respuestas[i % 3]. For example, slot 25 gets 25 % 3 = 1, which is "N", and slot
    // 27 gets "S".
    const char *const respuestas[] = {"S", "N", " "};
    for (int i = 0; i < cApartado5::Ranuras; ++i)
        v.push_back(respuestas[i % 3]);
    return arreglo(v);
}

Variant bufferApartado7()
{
    // Each slot's text carries its own index, e.g. slot 54 holds "t54", so a member's value names
    // the slot it came from.
    std::vector<Variant> v;
    for (int i = 0; i < cApartado7::Ranuras; ++i)
        v.push_back(std::string("t").append(std::to_string(i))); // not "t" + …: a false -Wrestrict of gcc 12 -O3
    // Slots 61 and 67 are dates and travel as 32-bit integers, not as text.
    v[61] = int32_t(20240115);
    v[67] = int32_t(20240220);
    v[30] = " "; // an upgraded store hands over a single blank
    return arreglo(v);
}

// Loading a buffer and saving it again must give back the same array, slot for slot.
TEST_F(Apartados, CadaApartadoDevuelveAlGuardarLoQueCargo)
{
    // std::function lets four different section classes share one loop.
    struct Caso {
        const char *apartado;
        Variant buffer;
        std::function<void(const Variant &)> cargar;
        std::function<void(Variant &)> obtener;
    };
    const Caso casos[] = {
        {"4", bufferApartado4(), [](const Variant &b) { gApartado4().CargarDatos(b); },
         [](Variant &b) { gApartado4().ObtenerDatos(b); }},
        {"5 sin marcar", bufferApartado5(),
         [](const Variant &b) { gApartado5().CargarDatos(b); }, [](Variant &b) { gApartado5().ObtenerDatos(b); }},
        {"6", arreglo({int32_t(20240315), int16_t(7), ancho("Jubilación", 20), int32_t(20240401)}),
         [](const Variant &b) { gApartado6().CargarDatos(b); }, [](Variant &b) { gApartado6().ObtenerDatos(b); }},
        {"7", bufferApartado7(), [](const Variant &b) { gApartado7().CargarDatos(b); },
         [](Variant &b) { gApartado7().ObtenerDatos(b); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.apartado);
        c.cargar(c.buffer);
        // The output array is sized before the call, to the same bounds as the buffer, so the two
        // arrays compare slot for slot.
        Variant salida = Variant::arreglo(0, c.buffer.superior());
        c.obtener(salida);
        EXPECT_EQ(salida, c.buffer);
    }
}

TEST_F(Apartados, CadaRanuraLlegaASuMiembro)
{
    // Set before loading so that the check after section 6 loads can show that loading a cessation
    // date does not move it. Setting the cessation date through setFECHACESE does move it.
    gDatosGenerales().FECHAVIGOR = 20200101;
    gApartado4().CargarDatos(bufferApartado4());
    const cApartado4 &a4 = gApartado4();
    const std::pair<QString, const char *> miembros4[] = {
        {a4.IRPFOBJET, "A"},  {a4.IRPFDIRECT, "B"},     {a4.IVAAGRIC, "C"},    {a4.IVASIMPLIF, "D"},
        {a4.IVAEXPORT, "E"},  {a4.IVAEXPORTINTRA, "F"}, {a4.IVAAGENCIAS, "G"}, {a4.IVABIENES, "H"},
        {a4.IVASOCIO, "I"},   {a4.NIF, "G12345678"},    {a4.SONF, "L"},        {a4.IVACAJA, "M"},
        {a4.IVACUOADU, "N"},  {a4.Llevanza, "OR"},      {a4.Expfac, "P"},      {a4.Renreg, "Q"},
    };
    for (const auto &[valor, esperado] : miembros4)
        EXPECT_EQ(valor, QString::fromUtf8(esperado));
    // The name keeps its 40-character padding, hence the trim before comparing.
    EXPECT_EQ(a4.NOMBRE.texto().trimmed(), QStringLiteral("Comunidad de bienes Arrasate"));

    // Short, long and empty slots of section 4.
    Variant b = bufferApartado4();
    // Covers an empty slot, a 12-character id in a 9-character slot, and an empty register answer.
    b(0) = "";
    b(9) = "J123456789AB";
    b(14) = "";
    gApartado4().CargarDatos(b);
    // An empty slot reads back as a single blank for this one-character member.
    EXPECT_EQ(a4.IRPFOBJET.texto(), QStringLiteral(" "));
    EXPECT_EQ(a4.NIF.texto(), QStringLiteral("J12345678"));
    // Unlike slot 0, an empty register answer stays empty and goes back out as "", not as a blank.
    EXPECT_EQ(a4.Llevanza, QString());
    Variant salida = Variant::arreglo(0, 16);
    gApartado4().ObtenerDatos(salida);
    EXPECT_EQ(salida(14), Variant(""));
    EXPECT_EQ(salida(9), Variant("J12345678"));

    Variant b5 = bufferApartado5();
    // The two-letter "SI" is kept at its first character.
    b5(22) = "SI";
    gApartado5().CargarDatos(b5);
    EXPECT_EQ(gApartado5().OPEXSINDCHO.texto(), QStringLiteral("S"));
    // 27 % 3 = 0, so slot 27 holds "S" from bufferApartado5.
    EXPECT_EQ(gApartado5().IVACAJA.texto(), QStringLiteral("S")); // slot 27
    // 26 % 3 = 2 gives the blank.
    EXPECT_EQ(gApartado5().NOCONCIERTO.texto(), QStringLiteral(" ")); // slot 26
    // 25 % 3 = 1 gives "N", kept as it is because the section is unmarked.
    EXPECT_EQ(gApartado5().NOEXENTAS.texto(), QStringLiteral("N")); // slot 25

    // A 31-character description is kept at its first 20 characters.
    gApartado6().CargarDatos(arreglo({int32_t(20240315), int16_t(7), "Jubilación del titular y cierre", int32_t(0)}));
    EXPECT_EQ(gApartado6().FECHACESE(), 20240315);
    EXPECT_EQ(gApartado6().CAUSA, 7);
    EXPECT_EQ(gApartado6().DESCRIPCIONCAUSA.texto(), QStringLiteral("Jubilación del titul"));
    EXPECT_EQ(gDatosGenerales().FECHAVIGOR, 20200101) << "loading leaves the date of effect alone";

    gApartado7().CargarDatos(bufferApartado7());
    // Country k reads slots 2k and 2k+1, so country 24 reads slots 48 and 49.
    EXPECT_EQ(gApartado7().LimSupPais[24], QStringLiteral("t48"));       // Bulgaria
    EXPECT_EQ(gApartado7().DestRevocPais[24], QStringLiteral("t49"));
    // Slot 30 is 2 × 15, the single blank set in bufferApartado7.
    EXPECT_EQ(gApartado7().LimSupPais[15], QStringLiteral(" "));
    EXPECT_EQ(gApartado7().Agric, QStringLiteral("t54"));
    EXPECT_EQ(gApartado7().SPDFecha, 20240115);
    EXPECT_EQ(gApartado7().DVSDR, QStringLiteral("t66"));
}

TEST_F(Apartados, LlenoSigueLaMarcaAlCargar)
{
    // Marks of "X", of a blank and of nothing, each repeated for the nine sections. Only "X"
    // counts as filled.
    for (const char *marca : {"X", " ", ""}) {
        SCOPED_TRACE(marca);
        const bool lleno = QString::fromUtf8(marca) == QLatin1String("X");
        gDatosGenerales().FijarMarcas(QString::fromLatin1(marca).repeated(9));
        // The modified flags are raised before loading to show that loading does not clear them.
        gApartado4().MODIFAPARTADO4 = true;
        gApartado7().Modificaciones = true;
        gApartado4().CargarDatos(bufferApartado4());
        gApartado5().CargarDatos(bufferApartado5());
        gApartado6().CargarDatos(arreglo({int32_t(0), int16_t(0), "", int32_t(0)}));
        gApartado7().CargarDatos(bufferApartado7());
        EXPECT_EQ(gApartado4().Lleno, lleno);
        EXPECT_EQ(gApartado5().APARTADO5LLENO, lleno);
        EXPECT_EQ(gApartado6().Lleno, lleno);
        EXPECT_EQ(gApartado7().Lleno, lleno);
        EXPECT_TRUE(gApartado4().MODIFAPARTADO4) << "loading keeps the modified flag";
        EXPECT_TRUE(gApartado7().Modificaciones);
    }
}

TEST_F(Apartados, Apartado5MarcadoGuardaElNoComoBlanco)
{
    // Loading a marked section: every blank answer becomes "N".
    gDatosGenerales().Apartado5 = QStringLiteral("X");
    Variant b = bufferApartado5();
    b(25) = " ";
    b(3) = "";
    gApartado5().CargarDatos(b);
    EXPECT_EQ(gApartado5().NOEXENTAS.texto(), QStringLiteral("N"));
    EXPECT_EQ(gApartado5().EXENTASOCI.texto(), QStringLiteral("N"));
    gDatosGenerales().Apartado5 = QStringLiteral(" ");
    gApartado5().CargarDatos(b);
    // With the section unmarked, the blank stays a blank.
    EXPECT_EQ(gApartado5().NOEXENTAS.texto(), QStringLiteral(" "));

    // Saving: only the exact "N" of a marked section goes out as a blank.
    gApartado5().GRANEMPRESA = "N";
    gApartado5().SOCIEDADES = "S";
    gApartado5().ADMINISTRACIONES = "n";
    gApartado5().EXENTASOCI = " ";
    struct Caso {
        const char *marca;
        const char *esperado[4];
    };
    // A marked section ("X") writes "N" as a blank. An unmarked one writes every answer as it
    // stands.
    const Caso casos[] = {{"X", {" ", "S", "n", " "}}, {" ", {"N", "S", "n", " "}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.marca);
        gDatosGenerales().Apartado5 = QString::fromLatin1(c.marca);
        Variant salida = Variant::arreglo(0, comun::kRanurasApartado5 - 1);
        gApartado5().ObtenerDatos(salida);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(salida(i), Variant(c.esperado[i])) << "slot " << i;
    }

    // Saved and loaded again, an unanswered question of a marked section reads "N".
    gDatosGenerales().Apartado5 = QStringLiteral("X");
    Variant guardado = Variant::arreglo(0, comun::kRanurasApartado5 - 1);
    gApartado5().ObtenerDatos(guardado);
    gApartado5() = cApartado5{};
    gApartado5().CargarDatos(guardado);
    EXPECT_EQ(gApartado5().EXENTASOCI.texto(), QStringLiteral("N"));
    EXPECT_EQ(gApartado5().GRANEMPRESA.texto(), QStringLiteral("N"));
    EXPECT_EQ(gApartado5().SOCIEDADES.texto(), QStringLiteral("S"));
}

// ----------------------------------------------------------------- Cancel

TEST_F(Apartados, CancelarDevuelveLaCopia)
{
    // Each case loads, takes the copy, changes the data, restores it, and expects the loaded
    // buffer and both flags back.
    struct Caso {
        const char *apartado;
        Variant buffer;
        std::function<void()> cargarYCambiarTodo; // loads `buffer`, sets both flags, then changes every member
        std::function<void()> recuperar;
        std::function<void(Variant &)> obtener;
        std::function<std::pair<bool, bool>()> banderas; // filled, modified
        Variant esperado;
        std::pair<bool, bool> banderasEsperadas;
    };
    Variant esperado4 = bufferApartado4();
    // Both loops compare this expected array with the one rebuilt after restoring.
    esperado4(14) = "O"; // the copy keeps one character of the registers' answer
    const Caso casos[] = {
        {"4", bufferApartado4(),
         [] {
             gApartado4().CargarDatos(bufferApartado4());
             gApartado4().Lleno = true;
             gApartado4().GuardarDatosAuxiliares();
             DatosApartado4 otro;
             otro.IRPFOBJET = "Z";
             // Assigning through the base reference replaces only the data members. Lleno and
             // MODIFAPARTADO4, which this cast leaves alone, are set or kept separately.
             static_cast<DatosApartado4 &>(gApartado4()) = otro;
             gApartado4().MODIFAPARTADO4 = true;
         },
         [] { gApartado4().RecuperarDatosAuxiliares(); }, [](Variant &b) { gApartado4().ObtenerDatos(b); },
         [] { return std::pair(gApartado4().Lleno, gApartado4().MODIFAPARTADO4); }, esperado4,
         {true, true}},
        {"5", bufferApartado5(),
         [] {
             gApartado5().CargarDatos(bufferApartado5());
             gApartado5().APARTADO5LLENO = true;
             gApartado5().MODIFAPARTADO5 = true;
             gApartado5().GuardarDatosAuxiliares();
             static_cast<DatosApartado5 &>(gApartado5()) = DatosApartado5{};
         },
         [] { gApartado5().RecuperarDatosAuxiliares(); }, [](Variant &b) { gApartado5().ObtenerDatos(b); },
         [] { return std::pair(gApartado5().APARTADO5LLENO, gApartado5().MODIFAPARTADO5); }, bufferApartado5(),
         {true, true}},
        {"6", arreglo({int32_t(20240315), int16_t(7), ancho("Jubilación", 20), int32_t(20240401)}),
         [] {
             // Loaded without padding; the expected array below is padded to 20, the member's
             // fixed width.
             gApartado6().CargarDatos(arreglo({int32_t(20240315), int16_t(7), "Jubilación", int32_t(20240401)}));
             gApartado6().Lleno = true;
             gApartado6().GuardarDatosAuxiliares();
             // setFECHACESE also moves the date of effect to 20250101, which the check after the
             // loop relies on.
             gApartado6().setFECHACESE(20250101);
             gApartado6().CAUSA = 3;
             gApartado6().DESCRIPCIONCAUSA = "Venta";
             gApartado6().FechaInscripcion = 20250102;
             // Lleno is cleared after the copy, yet the case expects it true after restoring, so
             // the copy carries the filled flag.
             gApartado6().Lleno = false;
             gApartado6().MODIFAPARTADO6 = true;
         },
         [] { gApartado6().RecuperarDatosAuxiliares(); }, [](Variant &b) { gApartado6().ObtenerDatos(b); },
         [] { return std::pair(gApartado6().Lleno, gApartado6().MODIFAPARTADO6); },
         arreglo({int32_t(20240315), int16_t(7), ancho("Jubilación", 20), int32_t(20240401)}), {true, true}},
        {"7", bufferApartado7(),
         [] {
             gApartado7().CargarDatos(bufferApartado7());
             gApartado7().Lleno = true;
             gApartado7().Modificaciones = true;
             // Section 7 takes its copy with RellenarTablaAuxiliar and restores it with
             // ObtenerDatosTablaAuxiliar, instead of the pair the other sections use.
             gApartado7().RellenarTablaAuxiliar();
             static_cast<DatosApartado7 &>(gApartado7()) = DatosApartado7{};
         },
         [] { gApartado7().ObtenerDatosTablaAuxiliar(); }, [](Variant &b) { gApartado7().ObtenerDatos(b); },
         [] { return std::pair(gApartado7().Lleno, gApartado7().Modificaciones); }, bufferApartado7(),
         {true, true}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.apartado);
        c.cargarYCambiarTodo();
        c.recuperar();
        Variant salida = Variant::arreglo(0, c.esperado.superior());
        c.obtener(salida);
        EXPECT_EQ(salida, c.esperado);
        EXPECT_EQ(c.banderas(), c.banderasEsperadas);
    }
    // 20250101 comes from the section 6 case. Restoring brings the cessation date back to 20240315
    // but leaves this date where setFECHACESE put it.
    EXPECT_EQ(gDatosGenerales().FECHAVIGOR, 20250101) << "restoring the cessation date leaves the date of effect";
}

TEST_F(Apartados, ReiniciarDejaValoresInicialesYCopiaVacia)
{
    gApartado4().CargarDatos(bufferApartado4());
    gApartado5().CargarDatos(bufferApartado5());
    gApartado6().CargarDatos(arreglo({int32_t(20240315), int16_t(7), "Jubilación", int32_t(20240401)}));
    gApartado7().CargarDatos(bufferApartado7());
    // Chained assignment sets all three flags to true.
    gApartado4().MODIFAPARTADO4 = gApartado5().MODIFAPARTADO5 = gApartado6().MODIFAPARTADO6 = true;
    gApartado7().Modificaciones = true;
    gDatosGenerales().FECHAVIGOR = 20240315;

    // After these calls, restoring must also yield initial values, so resetting empties the copy
    // as well as the members.
    gApartado4().InicializarApartado4();
    gApartado5().InicializarApartado5();
    gApartado6().InicializarApartado6();
    gApartado7().InicializarApartado7();
    gApartado4().RecuperarDatosAuxiliares();
    gApartado5().RecuperarDatosAuxiliares();
    gApartado6().RecuperarDatosAuxiliares();
    gApartado7().ObtenerDatosTablaAuxiliar();

    // Reset by one of the four resets, though it was set to 20240315 above.
    EXPECT_EQ(gDatosGenerales().FECHAVIGOR, 0);
    Variant s4 = Variant::arreglo(0, 16);
    gApartado4().ObtenerDatos(s4);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(s4(i), Variant(i == 9 ? ancho("", 9) : i == 10 ? ancho("", 40) : " ")) << "slot " << i;
    Variant s5 = Variant::arreglo(0, comun::kRanurasApartado5 - 1);
    gApartado5().ObtenerDatos(s5);
    for (int i = 0; i < comun::kRanurasApartado5; ++i)
        EXPECT_EQ(s5(i), Variant(" "));
    Variant s6 = Variant::arreglo(0, 3);
    gApartado6().ObtenerDatos(s6);
    EXPECT_EQ(s6, arreglo({int32_t(0), int16_t(0), ancho("", 20), int32_t(0)}));
    Variant s7 = Variant::arreglo(0, 67);
    gApartado7().ObtenerDatos(s7);
    for (int i = 0; i < 68; ++i)
        EXPECT_EQ(s7(i), i == 61 || i == 67 ? Variant(int32_t(0)) : Variant("")) << "slot " << i;
    EXPECT_FALSE(gApartado4().Lleno || gApartado4().MODIFAPARTADO4);
    EXPECT_FALSE(gApartado5().APARTADO5LLENO || gApartado5().MODIFAPARTADO5);
    EXPECT_FALSE(gApartado6().Lleno || gApartado6().MODIFAPARTADO6);
    EXPECT_FALSE(gApartado7().Lleno || gApartado7().Modificaciones);
}

// ------------------------------------------------------------------ checks

struct CasoComprobacion {
    // Holds one check case. preparar sets the state, comprobar runs the check, resultado is its
    // expected return, and mensajes and focos are the expected messages and focus requests, in
    // order.
    const char *nombre;
    std::function<void()> preparar;
    std::function<bool()> comprobar;
    bool resultado;
    std::vector<Visto> mensajes;
    // Empty by default, for the cases that ask for no focus.
    QStringList focos = {};
};

void comprobarCasos(GrabadorMensajes &grabador, const std::vector<CasoComprobacion> &casos,
                    const std::function<void()> &reiniciar)
{
    for (const CasoComprobacion &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Reset runs before the recorder is cleared, so anything the reset might show is not
        // counted against the case.
        reiniciar();
        grabador.limpiar();
        c.preparar();
        EXPECT_EQ(c.comprobar(), c.resultado);
        EXPECT_EQ(vistos(grabador), c.mensajes);
        EXPECT_EQ(grabador.focos, c.focos);
    }
}

TEST_F(Apartados, ComprobacionesDelApartado4)
{
    // Messages 871 and 885 carry a title prefixed with the section, the others the plain T(75).
    const QString ap4 = QStringLiteral("Ap4- ") + T(75);
    auto a4 = [] () -> cApartado4 & { return gApartado4(); };
    auto seccion = [] { return gApartado4().ValidarIntroduccionDatos(); };
    auto validaciones = [] { return gApartado4().Validaciones(); };
    auto vigor = [](int32_t f) { gDatosGenerales().FECHAVIGOR = f; };
    // The cases cover the three checks: ValidarIntroduccionDatos (seccion), Validaciones, and
    // NIFValido on a given id.
    const std::vector<CasoComprobacion> casos = {
        {"vacío", [] {}, seccion, false, {{76, T(75)}}},
        {"solo la entidad",
         [&] {
             a4().NIF = "G12345678";
             a4().NOMBRE = "Comunidad";
         },
         seccion, false, {{76, T(75)}}},
        {"solo socio N", [&] { a4().IVASOCIO = "N"; }, seccion, true, {}},
        {"caja en 2013", [&] { a4().IVACAJA = "O"; vigor(20131231); }, seccion, false, {{871, ap4}}},
        {"caja desde 2014", [&] { a4().IVACAJA = "O"; vigor(20140101); }, seccion, true, {}},
        {"caja sin fecha de efecto", [&] { a4().IVACAJA = "O"; vigor(0); }, seccion, false, {{871, ap4}}},
        {"alta en devoluciones, llevanza O", [&] { a4().IVAEXPORT = "A"; a4().Llevanza = "O"; }, seccion, true, {}},
        {"alta en devoluciones, llevanza en blanco", [&] { a4().IVAEXPORT = "A"; }, seccion, true, {}},
        {"alta en devoluciones, llevanza R", [&] { a4().IVAEXPORT = "A"; a4().Llevanza = "R"; }, seccion, false,
         {{885, ap4}}},
        {"alta en devoluciones, llevanza E", [&] { a4().IVAEXPORT = "A"; a4().Llevanza = "E"; }, seccion, false,
         {{885, ap4}}},
        {"baja en devoluciones, llevanza R", [&] { a4().IVAEXPORT = "B"; a4().Llevanza = "R"; }, seccion, true, {}},
        {"caja en 2013 y alta con renuncia",
         [&] {
             a4().IVACAJA = "O";
             vigor(20130601);
             a4().IVAEXPORT = "A";
             a4().Llevanza = "R";
         },
         seccion, false, {{871, ap4}, {885, ap4}}},
        {"NIF de 8", [] {}, [] { return gApartado4().NIFValido(QStringLiteral("E1234567")); }, false,
         {{69, T(68)}}, {QStringLiteral("TxtNIF")}},
        {"NIF que empieza por B", [] {}, [] { return gApartado4().NIFValido(QStringLiteral("B12345678")); }, false,
         {{71, T(68)}}},
        {"NIF de entidad válido", [] {}, [] { return gApartado4().NIFValido(QStringLiteral("G12345678")); }, true,
         {}},
        {"NIF de entidad no válido", [] {}, [] { return gApartado4().NIFValido(QStringLiteral("J12345678")); },
         false, {{70, T(68)}}},
        {"NIF de 9 con blanco final", [] {}, [] { return gApartado4().NIFValido(QStringLiteral("E1234567 ")); },
         true, {}},
        {"socio sin NIF con nombre",
         [&] {
             a4().IVASOCIO = "S";
             a4().NOMBRE = "Comunidad";
         },
         validaciones, true, {}},
        {"NIF guardado no válido", [&] { a4().NIF = "B1234567"; }, validaciones, false,
         {{71, T(68)}, {78, T(75)}}},
        {"socio sin nombre",
         [&] {
             a4().IVASOCIO = "S";
             a4().NIF = "G12345678";
         },
         validaciones, false, {{80, T(75)}}, {QStringLiteral("txtNombre")}},
    };
    // 20150101 lies past both the 2014 and 2015 thresholds, so only cases that set their own date
    // test the older rules.
    comprobarCasos(grabador, casos, [] {
        gApartado4() = cApartado4{};
        gDatosGenerales().FECHAVIGOR = 20150101;
    });

    // The outside check is asked only for a tax id of nine characters that
    // begins with an entity letter, and the busy state ends only on a wrong
    // length or a missing name.
    EXPECT_EQ(comprobaciones.consultados,
              QStringList({"G12345678", "J12345678", "E1234567 ", "G12345678"}));
    // The two entries come from "NIF de 8" and "socio sin nombre"; each ends the busy state
    // without starting it first.
    EXPECT_EQ(comprobaciones.ocupados, std::vector<bool>({false, false}));
}

// A consistent section 5 for a VAT payer in the general regime that files
// corporate tax.
void apartado5Coherente()
{
    cApartado5 &a = gApartado5();
    // Respuestas lists pointers to the answer members, and a.*r writes through each one.
    for (auto r : DatosApartado5::Respuestas)
        a.*r = "N";
    a.SOCIEDADES = "S";
    a.SATISRENDTRAB = "S";
    a.IVA = "S";
    a.GENERAL = "S";
}

TEST_F(Apartados, ComprobacionesDelApartado5)
{
    auto a = []() -> cApartado5 & { return gApartado5(); };
    auto vigor = [](int32_t f) { gDatosGenerales().FECHAVIGOR = f; };
    auto coherencia = [] { return gApartado5().DatosValidos(); };
    auto entrada = [] { return gApartado5().ValidarIntroduccionDatos(); };
    const QString t83 = T(83);
    const auto Excl = IconoMensaje::Exclamacion;
    auto soloEntidadEnApartado4 = [] {
        gApartado4().IVASOCIO = "S";
        gApartado4().NIF = "G12345678";
        gApartado4().NOMBRE = "Comunidad";
    };
    // Most cases start from the consistent section and change one or two answers, so each failure
    // points to a single rule.
    const std::vector<CasoComprobacion> casos = {
        {"coherente", apartado5Coherente, coherencia, true, {}},
        {"coherente, entrada", apartado5Coherente, entrada, true, {}},
        {"caja en blanco", [&] { apartado5Coherente(); a().IVACAJA = " "; }, coherencia, false, {{82, t83}}},
        {"agencias global en blanco antes de 2015",
         [&] { apartado5Coherente(); a().AGENCIASGLOBAL = " "; vigor(20140601); }, coherencia, false, {{82, t83}}},
        {"agencias global en blanco desde 2015", [&] { apartado5Coherente(); a().AGENCIASGLOBAL = " "; },
         coherencia, true, {}},
        {"IVA sin régimen",
         [&] {
             apartado5Coherente();
             a().GENERAL = "N";
             a().Agric = "S";
             a().OPEXSINDCHO = "S";
             a().IVACAJA = "S";
         },
         coherencia, false, {{674, t83}}},
        {"solo agencias global desde 2015", [&] { apartado5Coherente(); a().GENERAL = "N"; a().AGENCIASGLOBAL = "S"; },
         coherencia, false, {{674, t83}}},
        {"solo agencias global antes de 2015",
         [&] { apartado5Coherente(); a().GENERAL = "N"; a().AGENCIASGLOBAL = "S"; vigor(20140601); }, coherencia,
         true, {}},
        {"sociedades y exenta", [&] { apartado5Coherente(); a().EXENTASOCI = "S"; }, coherencia, false,
         {{692, t83}}},
        {"art 117 sin sociedades", [&] { apartado5Coherente(); a().SOCIEDADES = "N"; a().ART117 = "S"; },
         coherencia, false, {{782, t83}}},
        {"dominante sin consolidación contestada",
         [&] { apartado5Coherente(); a().DOMINANTE = "S"; a().CONSOLIDACION = " "; }, coherencia, true, {}},
        {"dominante sin consolidación", [&] { apartado5Coherente(); a().DOMINANTE = "S"; }, coherencia, false,
         {{763, t83, Excl}}},
        {"dos excluyentes", [&] { apartado5Coherente(); a().ART117 = "S"; a().COOPERATIVA = "S"; }, coherencia,
         false, {{762, t83, Excl}}},
        {"sociedades con estimación directa", [&] { apartado5Coherente(); a().IRPFDIRECTA = "S"; }, coherencia,
         false, {{678, t83}}},
        {"varias administraciones con recargo no",
         [&] { apartado5Coherente(); a().SOCIEDADES = "N"; a().ADMINISTRACIONES = "S"; a().NORECARGO = "S"; },
         coherencia, false, {{788, t83}}},
        {"sociedades en minúscula", [&] { apartado5Coherente(); a().SOCIEDADES = "s"; a().IRPFDIRECTA = "S"; },
         coherencia, false, {{680, t83}}},
        {"recargo sin IVA",
         [&] { apartado5Coherente(); a().SOCIEDADES = "N"; a().IVA = "N"; a().GENERAL = " "; a().RECARGO = "S"; },
         coherencia, false, {{683, t83}}},
        {"ambas agencias antes de 2015",
         [&] { apartado5Coherente(); a().AGENCIASOPERACION = "S"; a().AGENCIASGLOBAL = "S"; vigor(20140601); },
         coherencia, false, {{684, t83}}},
        {"ambas agencias desde 2015", [&] { apartado5Coherente(); a().AGENCIASOPERACION = "S"; a().AGENCIASGLOBAL = "S"; },
         coherencia, true, {}},
        {"agricultura no con IVA", [&] { apartado5Coherente(); a().NOAGRIC = "S"; }, coherencia, false,
         {{690, t83}}},
        {"sin contestar", [] {}, entrada, false, {{82, t83}}},
        {"sin contestar, apartado 4 solo con la entidad", soloEntidadEnApartado4, entrada, true, {}},
        {"sin contestar, apartado 4 con la entidad y cuotas de aduana",
         [&] { soloEntidadEnApartado4(); gApartado4().IVACUOADU = "O"; }, entrada, true, {}},
        {"sin contestar, apartado 4 con la entidad y otra solicitud",
         [&] { soloEntidadEnApartado4(); gApartado4().SONF = "O"; }, entrada, false, {{82, t83}}},
        {"todo no",
         [&] {
             for (auto r : DatosApartado5::Respuestas)
                 a().*r = "N";
         },
         entrada, false, {{704, t83}}},
        {"caja sin IVA", [&] { apartado5Coherente(); a().IVA = "N"; a().IVACAJA = "S"; vigor(20200101); }, entrada,
         false, {{872, t83}}},
        {"caja antes de 2014 con régimen general",
         [&] { apartado5Coherente(); a().IVACAJA = "S"; vigor(20131231); }, entrada, false,
         {{871, QStringLiteral("Ap5- ") + t83}}},
        {"caja antes de 2014 sin régimen",
         [&] { apartado5Coherente(); a().GENERAL = "N"; a().IVACAJA = "S"; vigor(20131231); }, entrada, false,
         {{872, t83}}},
        {"caja con solo agencias global desde 2015",
         [&] { apartado5Coherente(); a().GENERAL = "N"; a().AGENCIASGLOBAL = "S"; a().IVACAJA = "S"; }, entrada,
         false, {{872, t83}}},
        {"caja con solo agencias global en 2014",
         [&] {
             apartado5Coherente();
             a().GENERAL = "N";
             a().AGENCIASGLOBAL = "S";
             a().IVACAJA = "S";
             vigor(20140601);
         },
         entrada, true, {}},
    };
    // Section 4 is reset as well because the entry check reads it.
    comprobarCasos(grabador, casos, [] {
        gApartado4() = cApartado4{};
        gApartado5() = cApartado5{};
        gDatosGenerales().FECHAVIGOR = 20150101;
    });
}

TEST_F(Apartados, ComprobacionesDelApartado6)
{
    auto a = []() -> cApartado6 & { return gApartado6(); };
    auto validaciones = [] { return gApartado6().Validaciones(); };
    auto conCausa = [&] {
        a().CAUSA = 5;
        a().setFECHACESE(20240315);
        a().DESCRIPCIONCAUSA = "Venta del negocio";
    };
    // The bounds quoted are those SetUp gave through setFECMIN and setFECMAX.
    const QString rango = QStringLiteral(
        "La fecha de inscripción no puede ser menor que el 19900101 ni mayor que el 20301231");
    const QStringList inscripcion{QStringLiteral("txtInscripcion")};
    const std::vector<CasoComprobacion> casos = {
        {"sin causa", [] {}, validaciones, true, {}},
        {"con causa y todo bien", conCausa, validaciones, true, {}},
        {"sin fecha de cese ni descripción",
         [&] {
             conCausa();
             a().setFECHACESE(0);
             a().DESCRIPCIONCAUSA = "   ";
         },
         validaciones, false, {{89, T(75)}, {90, T(75)}}, {QStringLiteral("txtFecha")}},
        {"fecha de cese fuera del intervalo", [&] { conCausa(); a().setFECHACESE(19891231); }, validaciones, false,
         {{0, T(86), IconoMensaje::Informacion,
           QStringLiteral("La fecha introducida debe estar en el intervalo 01/01/1990 y 31/12/2030.")}}},
        {"inscripción en el límite", [&] { conCausa(); a().FechaInscripcion = 19900101; }, validaciones, true, {}},
        {"inscripción anterior", [&] { conCausa(); a().FechaInscripcion = 19891231; }, validaciones, false,
         {{0, T(75), IconoMensaje::Informacion, rango}}, inscripcion},
        {"inscripción posterior", [&] { conCausa(); a().FechaInscripcion = 20310101; }, validaciones, false,
         {{0, T(75), IconoMensaje::Informacion, rango}}, inscripcion},
        {"inscripción que no es fecha", [&] { conCausa(); a().FechaInscripcion = 20240231; }, validaciones, false,
         {{88, T(86)}}, inscripcion},
        {"descripción y luego inscripción",
         [&] {
             conCausa();
             a().DESCRIPCIONCAUSA = "";
             a().FechaInscripcion = 20310101;
         },
         validaciones, false, {{90, T(75)}, {0, T(75), IconoMensaje::Informacion, rango}}, inscripcion},
        {"descripción en blanco", [] {}, [] { return gApartado6().ValidarIntroduccionDatos(); }, false,
         {{90, T(75)}}},
    };
    comprobarCasos(grabador, casos, [] { gApartado6() = cApartado6{}; });

    // In Basque the inscription range is told in words of its own.
    gFecha().setFecidioma(QStringLiteral("E"));
    grabador.limpiar();
    conCausa();
    // 19000101 lies before the range, so the range message is the only one shown.
    a().FechaInscripcion = 19000101;
    EXPECT_FALSE(a().Validaciones());
    ASSERT_EQ(grabador.mensajes.size(), 1u);
    EXPECT_EQ(grabador.mensajes[0].texto,
              QStringLiteral("Inskripzio data ezin da izan 19900101 baino lehenagokoa eta 20301231 baino gerokoagoa"));
    EXPECT_EQ(grabador.mensajes[0].titulo, QStringLiteral("Akatsa balidazioan"));
}

TEST_F(Apartados, Apartado6DescripcionYFechaDeEfecto)
{
    // Leading blanks move to the end: 17 characters of text plus 3 blanks keep the width of 20.
    gApartado6().DESCRIPCIONCAUSA = "   Venta del negocio";
    EXPECT_TRUE(gApartado6().ValidarIntroduccionDatos());
    EXPECT_EQ(gApartado6().DESCRIPCIONCAUSA.texto(), QStringLiteral("Venta del negocio   "));
    gApartado6().DESCRIPCIONCAUSA = "Cese por jubilación anticipada";
    // A 30-character text is cut to the width of 20.
    EXPECT_EQ(gApartado6().DESCRIPCIONCAUSA.texto().size(), 20);

    gApartado6().setFECHACESE(20240315);
    EXPECT_EQ(gDatosGenerales().FECHAVIGOR, 20240315);
    // LIMPIARDATOS sets the date of effect back to 0.
    gApartado6().LIMPIARDATOS();
    EXPECT_EQ(gDatosGenerales().FECHAVIGOR, 0);
}

TEST_F(Apartados, Apartado5RespuestaDeLaCasillaYGruposDelIva)
{
    using D = DatosApartado5;
    cApartado5 &a = gApartado5();
    // Any other question: the code, or a blank when it already holds it.
    struct Paso {
        const char *codigo;
        const char *despues;
    };
    // Each answer applies to the state the previous step left. S gives S, S again clears it to a
    // blank, N gives N, S gives S, N gives N, and N again clears it.
    for (const Paso &p : {Paso{"S", "S"}, Paso{"S", " "}, Paso{"N", "N"}, Paso{"S", "S"}, Paso{"N", "N"}, Paso{"N", " "}}) {
        a.Responder(&D::DOMINANTE, QString::fromLatin1(p.codigo));
        EXPECT_EQ(a.DOMINANTE.texto(), QString::fromLatin1(p.despues));
    }

    // The VAT question answers "N" to the group it leaves out and keeps the
    // other; taken back it answers "N" to both.
    struct Caso {
        const char *antes, *codigo, *despues;
        bool conIvaANo, sinIvaANo;
    };
    const Caso casos[] = {
        {" ", "S", "S", false, true}, {"N", "S", "S", false, true}, {"S", "S", " ", true, true},
        {" ", "N", "N", true, false}, {"S", "N", "N", true, false}, {"N", "N", " ", true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.antes) + " " + c.codigo);
        a = cApartado5{};
        // Both groups start at "S", so any member the answer turns to "N" shows up.
        for (auto r : cApartado5::ConIva)
            a.*r = QStringLiteral("S");
        for (auto r : cApartado5::SinIva)
            a.*r = QStringLiteral("S");
        a.GRANEMPRESA = QStringLiteral("S");
        // Answering the code the field already holds ("S" over "S", "N" over "N") clears it and
        // turns both groups to "N".
        a.IVA = QString::fromLatin1(c.antes);
        a.Responder(&D::IVA, QString::fromLatin1(c.codigo));
        EXPECT_EQ(a.IVA.texto(), QString::fromLatin1(c.despues));
        for (auto r : {&D::GENERAL, &D::RECARGO, &D::AGENCIASOPERACION, &D::AGENCIASGLOBAL, &D::BIENESUSADOS,
                       &D::BIENESMARGEN, &D::Agric, &D::SIMPLIF, &D::OPEXSINDCHO, &D::IVACAJA})
            EXPECT_EQ((a.*r).texto(), c.conIvaANo ? "N" : "S");
        for (auto r : {&D::NORECARGO, &D::NOAGRIC, &D::NOEXENTAS, &D::NOCONCIERTO})
            EXPECT_EQ((a.*r).texto(), c.sinIvaANo ? "N" : "S");
        // Members outside both groups, such as GRANEMPRESA, are left alone.
        EXPECT_EQ(a.GRANEMPRESA.texto(), QStringLiteral("S"));
        EXPECT_FALSE(a.MODIFAPARTADO5) << "the page sets the flag";
    }
}

TEST_F(Apartados, Apartado5PreguntaDeModulosHasta2014)
{
    struct Caso {
        int32_t vigor;
        bool retirada;
        const char *respuesta;
    };
    // Before 20140101, or with no date of effect, the question stays and keeps "S". From that day
    // on it is withdrawn and answered "N".
    for (const Caso &c : {Caso{0, false, "S"}, Caso{20131231, false, "S"}, Caso{20140101, true, "N"},
                          Caso{20240115, true, "N"}}) {
        SCOPED_TRACE(c.vigor);
        gDatosGenerales().FECHAVIGOR = c.vigor;
        gApartado5().IRPFOBJETIVA = QStringLiteral("S");
        EXPECT_EQ(gApartado5().RetirarPreguntaModulos(), c.retirada);
        EXPECT_EQ(gApartado5().IRPFOBJETIVA.texto(), QString::fromLatin1(c.respuesta));
    }
}

} // namespace
