// The rules of annex II and of the successors list, without a window.
#include "ReglasAnexos.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

bool NifAceptado(const QString &)
{
    return true;
}

// NumeroInicial reads only the number at the start of the text. A leading blank is skipped (" 12x"
// gives 12), a comma ends the number ("5,5" gives 5), and text with no leading digits gives 0.
// RedondearPorcentaje sends halves to the even integer (0.5→0, 1.5→2, 2.5→2, 3.5→4) and rounds
// other values to the nearest (99.6→100).
TEST(ReglasAnexoII, ElPorcentajeSeLeeDelPrincipioDelTextoYLasMitadesVanAlPar)
{
    struct Caso {
        const char *texto;
        double leido;
        int16_t guardado;
    };
    const Caso casos[] = {
        {"35", 35, 35},   {"2.5", 2.5, 2},  {"1.5", 1.5, 2},  {"3.5", 3.5, 4},  {"5,5", 5, 5},
        {"abc", 0, 0},    {"", 0, 0},       {"-5", -5, -5},   {" 12x", 12, 12}, {"100", 100, 100},
        {"0.5", 0.5, 0},  {"99.6", 99.6, 100},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_DOUBLE_EQ(anexo2::NumeroInicial(QString::fromLatin1(c.texto)), c.leido);
        // The rounding is fed the value that was read, not the text, so each row checks the two
        // steps chained as the annex uses them.
        EXPECT_EQ(anexo2::RedondearPorcentaje(c.leido), c.guardado);
    }
}

// With TerritorioHistorico "N" and Obligado empty, the answers that hang on them are emptied.
// OpcionApl is emptied only from a certain date, passed as a yyyymmdd integer: 20131231 keeps it
// and 20140101 clears it.
TEST(ReglasAnexoII, LasFilasDependientesSeVacianCuandoSuRespuestaNoEsSi)
{
    DatosAnexoII a;
    a.TerritorioHistorico = QStringLiteral("N");
    a.ModalidadEstablecimiento = QStringLiteral("B");
    a.Obligado = QString();
    a.Establecimientos = QStringLiteral("S");
    a.OpcionApl = QStringLiteral("R");
    anexo2::AplicarDependencias(a, 20131231);
    EXPECT_EQ(a.ModalidadEstablecimiento, "");
    EXPECT_EQ(a.Establecimientos, "");
    EXPECT_EQ(a.OpcionApl, "R") << "before 2014 the option stays";
    // The same struct is reused, so the first call's clearing still holds and only OpcionApl can
    // change here.
    anexo2::AplicarDependencias(a, 20140101);
    EXPECT_EQ(a.OpcionApl, "");
}

// A representative and a foreign address complete, nothing else.
DatosAnexoII AnexoCompleto()
{
    // Used as the baseline of the rule cases. With a NIF checker that accepts its NIF, it raises
    // no failure (see the revocation test), so each case that breaks one field meets that field's
    // rule first.
    DatosAnexoII a;
    a.DireccionDom = QStringLiteral("RUE DE LA PAIX 1");
    a.PoblacionDom = QStringLiteral("PARIS");
    a.Nacionalidad = QStringLiteral("FRANCESA");
    a.NIFRepresentante = QStringLiteral("12345678Z");
    a.NombreRepresentante = QStringLiteral("GARCIA");
    a.DomicilioRepresentante = QStringLiteral("CALLE MAYOR 1");
    a.NombreProvincia = QStringLiteral("MADRID");
    a.NombreMunicipio = QStringLiteral("ALCALA");
    return a;
}

// Each case breaks one thing in a complete annex and expects the first failing rule's message
// text, title and field. "vacio" still sets PORCENTAJE and the modality, yet it must give 281 with
// no field, so those two alone do not count as an answered annex. A percentage of 0 or -3 gives
// 386, while 101 gives 695 under the same title 387.
TEST(ReglasAnexoII, CadaReglaFallaConSuTextoEnSuOrden)
{
    using anexo2::Campo;
    struct Caso {
        const char *nombre;
        void (*romper)(DatosAnexoII &);
        int texto;
        int titulo;
        Campo campo;
    };
    const Caso casos[] = {
        {"vacio", [](DatosAnexoII &a) { a = DatosAnexoII{}; a.PORCENTAJE = 40; a.ModalidadEstablecimiento = "A"; },
         281, 125, Campo::Ninguno},
        {"domicilio", [](DatosAnexoII &a) { a.DireccionDom.clear(); }, 114, 115, Campo::Domicilio},
        {"poblacion", [](DatosAnexoII &a) { a.PoblacionDom.clear(); }, 134, 119, Campo::Municipio},
        {"nacionalidad", [](DatosAnexoII &a) { a.Nacionalidad.clear(); }, 728, 729, Campo::Nacionalidad},
        {"modalidad", [](DatosAnexoII &a) { a.TerritorioHistorico = "S"; }, 730, 731, Campo::Modalidad},
        {"nif vacio", [](DatosAnexoII &a) { a.NIFRepresentante.clear(); }, 738, 739, Campo::NIF},
        {"nif no valido", [](DatosAnexoII &a) { a.NIFRepresentante = "X"; }, 545, 158, Campo::NIF},
        {"nombre", [](DatosAnexoII &a) { a.NombreRepresentante.clear(); }, 734, 735, Campo::Nombre},
        {"domicilio rep", [](DatosAnexoII &a) { a.DomicilioRepresentante.clear(); }, 732, 733, Campo::RepDomicilio},
        {"provincia", [](DatosAnexoII &a) { a.NombreProvincia.clear(); }, 744, 745, Campo::ListaProvincias},
        {"municipio", [](DatosAnexoII &a) { a.NombreMunicipio.clear(); }, 740, 741, Campo::MunicipioRepresentante},
        {"construccion", [](DatosAnexoII &a) { a.Obligado = "S"; }, 742, 743, Campo::Construccion},
        {"porcentaje 0", [](DatosAnexoII &a) { a.OpcionApl = "R"; }, 386, 387, Campo::Porcentaje},
        {"porcentaje -3", [](DatosAnexoII &a) { a.OpcionApl = "R"; a.PORCENTAJE = -3; }, 386, 387, Campo::Porcentaje},
        {"porcentaje 101", [](DatosAnexoII &a) { a.OpcionApl = "R"; a.PORCENTAJE = 101; }, 695, 387,
         Campo::Porcentaje},
    };
    // Rejects only "X", so the "nif no valido" case reaches text 545, while the baseline NIF still
    // passes.
    const auto valida = [](const QString &nif) { return nif != QLatin1String("X"); };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A fresh baseline for each case keeps one case's damage out of the next.
        DatosAnexoII a = AnexoCompleto();
        c.romper(a);
        const auto fallo = anexo2::ComprobarAnexoII(a, valida);
        // ASSERT rather than EXPECT, because the lines below dereference the optional.
        ASSERT_TRUE(fallo.has_value());
        EXPECT_EQ(fallo->texto, c.texto);
        EXPECT_EQ(fallo->titulo, c.titulo);
        EXPECT_EQ(fallo->campo, c.campo);
    }
}

// The percentage is checked only when OpcionApl is "R". With "O" nothing is asked, and with "R"
// both 1 and 100 pass. Together with the 0 and 101 cases above, the accepted range is 1 to 100
// inclusive.
TEST(ReglasAnexoII, ElPorcentajeSoloSeExigeConLaRevocacionElegida)
{
    DatosAnexoII a = AnexoCompleto();
    EXPECT_FALSE(anexo2::ComprobarAnexoII(a, NifAceptado).has_value());
    a.OpcionApl = QStringLiteral("O");
    EXPECT_FALSE(anexo2::ComprobarAnexoII(a, NifAceptado).has_value());
    a.OpcionApl = QStringLiteral("R");
    a.PORCENTAJE = 100;
    EXPECT_FALSE(anexo2::ComprobarAnexoII(a, NifAceptado).has_value());
    a.PORCENTAJE = 1;
    EXPECT_FALSE(anexo2::ComprobarAnexoII(a, NifAceptado).has_value());
}

// An otherwise empty annex with only FormaJuridica set does not get the empty-annex text 281. It
// fails with 114, the same text as a missing DireccionDom.
TEST(ReglasAnexoII, SoloLaFormaJuridicaPideElDomicilioExtranjero)
{
    DatosAnexoII a;
    a.FormaJuridica = QStringLiteral("SARL");
    const auto fallo = anexo2::ComprobarAnexoII(a, NifAceptado);
    ASSERT_TRUE(fallo.has_value());
    EXPECT_EQ(fallo->texto, 114);
}

// The name is always "X", so the name rule never fails for a listed successor. The percentage is
// stored through float.
std::shared_ptr<cSucesores> Sucesor(const char *nif, double porcentaje)
{
    auto s = std::make_shared<cSucesores>();
    s->DNI = QString::fromLatin1(nif);
    s->NOMBRE = QStringLiteral("X");
    s->setPorcenSucesor(float(porcentaje));
    return s;
}

TEST(ReglasSucesores, LaSumaSeCuentaEnCentesimasYNoPasaDeCien)
{
    ColeccionSucesores tercios{Sucesor("A", 33.33), Sucesor("B", 33.33), Sucesor("C", 33.34)};
    EXPECT_EQ(anexo3::SumaCentesimas(tercios), 10000);
    EXPECT_TRUE(anexo3::SumaPorcentajesValida(tercios));
    ColeccionSucesores pasada{Sucesor("A", 50), Sucesor("B", 50.01)};
    EXPECT_EQ(anexo3::SumaCentesimas(pasada), 10001);
    EXPECT_FALSE(anexo3::SumaPorcentajesValida(pasada));
    EXPECT_EQ(anexo3::Centesimas(0.125), 12) << "half to the even hundredth";
    EXPECT_EQ(anexo3::Centesimas(0.135), 14);
}

// ComprobarSucesor checks one entry against the current list. A missing name gives 917, but a name
// of blanks passes. Above 100 gives 926, and 100 itself passes. A blank, invalid or repeated NIF
// gives 545. In mode 'M' with index 2, the second successor's own NIF is accepted and the first
// one's is not, so the index counts from 1. The repeat check is case-sensitive: "00000000t" is not
// a repeat.
TEST(ReglasSucesores, LaEntradaSeCompruebaEnOrden)
{
    const ColeccionSucesores lista{Sucesor("12345678Z", 10), Sucesor("00000000T", 10)};
    const auto valida = [](const QString &nif) { return nif != QLatin1String("MALO"); };
    struct Caso {
        const char *nombre;
        anexo3::EntradaSucesor entrada;
        // std::nullopt means the entry is accepted; otherwise this holds the expected message
        // text.
        std::optional<int> texto;
    };
    const Caso casos[] = {
        {"sin nombre", {"11111111H", "", 10, 'A', 0}, 917},
        {"nombre de blancos", {"11111111H", "   ", 10, 'A', 0}, std::nullopt},
        {"cien", {"11111111H", "A", 100, 'A', 0}, std::nullopt},
        {"mas de cien", {"11111111H", "A", 100.01, 'A', 0}, 926},
        {"nif en blanco", {"   ", "A", 1, 'A', 0}, 545},
        {"nif no valido", {"MALO", "A", 1, 'A', 0}, 545},
        {"nif repetido", {"00000000T", "A", 1, 'A', 0}, 545},
        {"el suyo al modificar", {"00000000T", "A", 1, 'M', 2}, std::nullopt},
        {"el de otro al modificar", {"12345678Z", "A", 1, 'M', 2}, 545},
        {"repetido en otra letra", {"00000000t", "A", 1, 'A', 0}, std::nullopt},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(anexo3::ComprobarSucesor(c.entrada, lista, valida), c.texto);
    }
}

} // namespace

#include "cAnexoIII.h"

namespace {

// InicializarDatos clears both change marks and puts Modo back to "C".
TEST(AnexoIII, ReiniciarOlvidaQueLaListaCambio)
{
    cAnexoIII anexo;
    anexo.MODIFLISTASUCESOR = true;
    anexo.ModSucesores = true;
    anexo.InicializarDatos();
    EXPECT_FALSE(anexo.MODIFLISTASUCESOR);
    EXPECT_FALSE(anexo.ModSucesores);
    EXPECT_EQ(anexo.Modo.texto(), "C");
}

} // namespace
