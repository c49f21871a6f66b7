// The shared control procedures of the pages, on real controls offscreen:
// pick lists keyed by code, numeric boxes in their format, combo boxes
// filled from lookup arrays and yes/no check-box pairs.
#include "CajaNum.h"
#include "ListaSeleccion.h"
#include "ProcedimientosPagina.h"
#include "cApartado3.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Creates one QApplication before the first test and destroys it after the last, because the
// widgets built by these tests need one.
class EntornoQt : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Static because QApplication requires argc and argv to stay valid for its whole lifetime;
        // locals would be gone once SetUp returns.
        static int argc = 1;
        static char nombre[] = "ProcedimientosPaginaTest";
        static char *argv[] = {nombre, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// googletest takes ownership of the environment; the pointer is kept only so that the registration
// runs during static initialisation.
[[maybe_unused]] const auto *const entorno = ::testing::AddGlobalTestEnvironment(new EntornoQt);

using comun::Variant;

// A lookup result as the data server gives it: column 0 the key, column 1
// the text.
Variant Filas(const std::vector<std::pair<const char *, const char *>> &filas)
{
    // Indexed as r(column, row), with columns 0..1 and rows 0..n-1.
    Variant r = Variant::arreglo(0, 1, 0, int(filas.size()) - 1);
    for (int i = 0; i < int(filas.size()); ++i) {
        r(0, i) = Variant(filas[i].first);
        r(1, i) = Variant(filas[i].second);
    }
    return r;
}

Variant Lista(const std::vector<const char *> &elementos)
{
    // A one-dimensional array of texts, elements 0..n-1, the shape the combo-filling procedures
    // receive.
    Variant r = Variant::arreglo(0, int(elementos.size()) - 1);
    for (int i = 0; i < int(elementos.size()); ++i)
        r(i) = Variant(elementos[i]);
    return r;
}

// Legal forms as the lookup gives them, in code order: code, tax-id letter,
// description.
Variant Formas(const std::vector<std::tuple<int, const char *, const char *>> &filas)
{
    // Three columns: the code as a 32-bit integer, the tax-id letter and the description.
    Variant r = Variant::arreglo(0, 2, 0, int(filas.size()) - 1);
    for (int i = 0; i < int(filas.size()); ++i) {
        r(0, i) = Variant(int32_t(std::get<0>(filas[i])));
        r(1, i) = Variant(std::get<1>(filas[i]));
        r(2, i) = Variant(std::get<2>(filas[i]));
    }
    return r;
}

QStringList Elementos(const QComboBox &lista)
{
    QStringList r;
    for (int i = 0; i < lista.count(); ++i)
        r << lista.itemText(i);
    return r;
}

} // namespace

// Loading appends rows with their keys as given. A lookup matches keys regardless of case; a
// numeric code is looked up as "c" followed by the number. It returns the whole key's text, or
// empty when nothing matches.
TEST(ListView, SeCargaEnOrdenYSeBuscaPorCodigo)
{
    ListaSeleccion lista;
    lista.anadir(QStringLiteral("XX"), QStringLiteral("YA ESTABA"));
    MODGENERAL::CargarListView(&lista, Filas({{"c20", "ARVENDIA"}, {"CL", "CALLE"}, {"c1", "ALAVA"}, {"c200", "OTRA"}}));
    ASSERT_EQ(lista.cantidad(), 5);
    EXPECT_EQ(lista.clave(0), "XX") << "loading adds after what the list holds";
    EXPECT_EQ(lista.clave(1), "c20");
    EXPECT_EQ(lista.texto(1), "ARVENDIA");
    EXPECT_EQ(lista.clave(4), "c200");

    const struct {
        const char *codigo, *texto;
    } casos[] = {
        {"20", "ARVENDIA"}, // numeric: keyed behind "c"
        {"1", "ALAVA"},     // not the prefix of c20 or c200
        {"CL", "CALLE"},
        {"cl", "CALLE"},    // upper and lower case alike
        {"c20", "ARVENDIA"},
        {"2", ""},          // no item keyed c2
        {"AV", ""},
        {"", ""},
    };
    // Each code is looked up in the five-item list; an expected empty text means no match.
    for (const auto &c : casos)
        EXPECT_EQ(MODGENERAL::BuscarEnListView(&lista, QString::fromLatin1(c.codigo)), QString::fromLatin1(c.texto))
            << c.codigo;

    ListaSeleccion conMayusculas;
    MODGENERAL::CargarListView(&conMayusculas, Filas({{"cl", "CALLE MINUSCULA"}}));
    // Case is ignored both ways: a lower-case key is found with an upper-case code.
    EXPECT_EQ(MODGENERAL::BuscarEnListView(&conMayusculas, QStringLiteral("CL")), "CALLE MINUSCULA");
}

// When the format has no decimals, the caller's value is floored: 12.7 gives 12, -12.7 gives -13,
// -0.5 gives -1. With decimals, the value is kept and only the shown text is rounded. Either
// separator is read; text that is not a number and blank text give 0. The box shows dots for
// thousands and a comma for decimals.
TEST(FormatearCajaNum, ValorNormalizadoYTextoConFormato)
{
    struct Caso {
        const char *formato;
        const char *valor;
        const char *normalizado; // what the caller's text holds afterwards
        const char *mostrado;    // the box's text and OldValue
    };
    const Caso casos[] = {
        {"#####", "12.7", "12", "12"},
        {"#####", "12,7", "12", "12"},
        {"#####", "-12.7", "-13", "-13"},
        {"#####", "-0.5", "-1", "-1"},
        {"#####", "0.9", "0", ""},          // no forced digit: 0 shows empty
        {"00000", "12.7", "12", "00012"},
        {"00000", "1", "1", "00001"},
        {"#####", "abc", "0", ""},
        {"00000", "abc", "0", "00000"},
        {"00000", "", "0", "00000"},
        {"00000", "   ", "0", "00000"},
        {"##,###,##0", "1234567.9", "1234567", "1.234.567"},
        {"##0.00", "12.7", "12.7", "12,70"},  // with decimals the value stays
        {"##0.00", "-12.345", "-12.345", "-12,35"},
        {"##0.00", "x", "0", "0,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.formato) + " " + c.valor);
        CajaNum caja;
        caja.fijarFormato(QString::fromLatin1(c.formato));
        QString valor = QString::fromLatin1(c.valor);
        MODGENERAL::FormatearCajaNum(&caja, valor);
        // The string passed by reference is overwritten with the normalised value, while the box
        // text and oldValue both hold the shown form.
        EXPECT_EQ(valor, QString::fromLatin1(c.normalizado));
        EXPECT_EQ(caja.text(), QString::fromLatin1(c.mostrado));
        EXPECT_EQ(caja.oldValue(), QString::fromLatin1(c.mostrado));
    }
}

// The format given is used for this call only, and the box keeps its own: "00000" floors 7.8 to 7
// and pads it, while "#0.0" keeps 7.8 and shows "7,8".
TEST(FormatearCajaNum, ConFormatoPropioNoTocaElDeLaCaja)
{
    CajaNum caja;
    caja.fijarFormato(QStringLiteral("##0.00"));
    QString valor = QStringLiteral("7.8");
    MODGENERAL::FormatearCajaNumCon(&caja, valor, QStringLiteral("00000"));
    EXPECT_EQ(valor, "7");
    EXPECT_EQ(caja.text(), "00007");
    EXPECT_EQ(caja.oldValue(), "00007");
    EXPECT_EQ(caja.formato(), "##0.00");

    valor = QStringLiteral("7.8");
    MODGENERAL::FormatearCajaNumCon(&caja, valor, QStringLiteral("#0.0"));
    EXPECT_EQ(valor, "7.8");
    EXPECT_EQ(caja.text(), "7,8");
}

// AnadirElementosCombo appends to what the box already holds. The three Llenar procedures clear it
// first, keep blank elements in place, and leave the box empty when given an empty Variant.
TEST(Combos, LlenarVaciaPrimeroYAnadirNo)
{
    QComboBox lista;
    lista.addItem(QStringLiteral("ANTERIOR"));
    MODGENERAL::AnadirElementosCombo(&lista, Lista({"UNO", "DOS"}));
    EXPECT_EQ(Elementos(lista), (QStringList{"ANTERIOR", "UNO", "DOS"}));

    using Llenar = void (*)(QComboBox *, const Variant &);
    // Function pointers run the same checks over all three fill procedures.
    for (Llenar llenar : {Llenar(&MODGENERAL::LlenarCombo), Llenar(&MODGENERAL::LlenarComboMotivoCambio),
                          Llenar(&MODGENERAL::LlenarComboCausaCese)}) {
        QComboBox otra;
        otra.addItem(QStringLiteral("ANTERIOR"));
        llenar(&otra, Lista({"10 CESE", "", "99 OTRAS"}));
        EXPECT_EQ(Elementos(otra), (QStringList{"10 CESE", "", "99 OTRAS"}));
        llenar(&otra, Variant());
        EXPECT_EQ(otra.count(), 0);
    }
}

// The lookup's last row is listed first, then the rest in order. The section 3 free description is
// appended only when the code is 90 and the description is not empty.
TEST(Combos, FormaJuridicaUltimaPrimeroYTextoLibreAlFinal)
{
    const Variant formas = Formas({{1, "A", "SOCIEDAD ANONIMA"},
                                   {2, "B", "SOCIEDAD LIMITADA"},
                                   {3, "F", "COOPERATIVA"},
                                   {90, "", "OTRAS FORMAS"}});
    struct Caso {
        int16_t codigo;
        const char *descripcion;
        QStringList esperado;
    };
    const QStringList base{"OTRAS FORMAS", "SOCIEDAD ANONIMA", "SOCIEDAD LIMITADA", "COOPERATIVA"};
    const Caso casos[] = {
        {0, "", base},
        {2, "SOCIEDAD LIMITADA", base},
        {90, "", base},                              // code 90 without a text adds nothing
        {90, "COMUNIDAD DE REGANTES", base + QStringList{"COMUNIDAD DE REGANTES"}},
        {3, "COMUNIDAD DE REGANTES", base},          // the text counts only with code 90
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo) + " " + c.descripcion);
        // LlenarComboFormaJuridica reads the code and description from the global section 3 data,
        // so each case sets them before filling.
        gApartado3().CodigoFormaJuridica = c.codigo;
        gApartado3().DescripcionFormaJuridica = QString::fromLatin1(c.descripcion);
        QComboBox lista;
        lista.addItem(QStringLiteral("ANTERIOR"));
        MODGENERAL::LlenarComboFormaJuridica(&lista, formas);
        EXPECT_EQ(Elementos(lista), c.esperado);
    }

    // A single row is both first and last: shown once.
    gApartado3().CodigoFormaJuridica = 90;
    gApartado3().DescripcionFormaJuridica = QStringLiteral("PROPIA");
    QComboBox una;
    MODGENERAL::LlenarComboFormaJuridica(&una, Formas({{90, "", "OTRAS FORMAS"}}));
    EXPECT_EQ(Elementos(una), (QStringList{"OTRAS FORMAS", "PROPIA"}));
    // Resets the global section 3 data, so later tests start from a default cApartado3.
    gApartado3() = cApartado3();
}

// A yes code that is blank, even made only of spaces, means the answers S and N, and the no code
// given is ignored. Otherwise both codes are compared exactly, so an empty no code matches an
// empty answer. A null no box is never touched.
TEST(MarcarSiNo, RespuestaEnElParDeCasillas)
{
    struct Caso {
        const char *respuesta, *codigoSi, *codigoNo;
        bool conNo;
        bool si, no;
    };
    const Caso casos[] = {
        {"S", "", "", true, true, false},
        {"N", "", "", true, false, true},
        {" ", "", "", true, false, false},
        {"", "", "", true, false, false},
        {"s", "", "", true, false, false},       // codes compare exactly
        {"N", "  ", "X", true, false, true},     // blank yes code: S and N
        {"X", "X", "", true, true, false},
        {"", "X", "", true, false, true},        // the answer equals the no code ""
        {"N", "X", "", true, false, false},
        {"N", "", "", false, false, false},      // no box of its own for no
        {"S", "", "", false, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string("'") + c.respuesta + "' si '" + c.codigoSi + "' no '" + c.codigoNo + "'");
        QCheckBox si, no;
        // Whatever was ticked before is cleared.
        si.setChecked(true);
        no.setChecked(true);
        QSignalSpy pulsadoSi(&si, &QAbstractButton::toggled);
        QSignalSpy pulsadoNo(&no, &QAbstractButton::toggled);
        MODGENERAL::MarcarSiNo(QString::fromLatin1(c.respuesta), &si, c.conNo ? &no : nullptr,
                               QString::fromLatin1(c.codigoSi), QString::fromLatin1(c.codigoNo));
        EXPECT_EQ(si.isChecked(), c.si);
        if (c.conNo)
            EXPECT_EQ(no.isChecked(), c.no);
        else
            EXPECT_TRUE(no.isChecked()) << "a box not given is left alone";
        // The ticks change, yet toggled fires on neither box.
        EXPECT_EQ(pulsadoSi.count() + pulsadoNo.count(), 0) << "filled from code, no handler runs";
    }
}

TEST(VacioACero, BlancosDanCeroYLoDemasSigueIgual)
{
    // An empty Variant, or a string that is empty or only spaces, gives 16-bit integer 0. Anything
    // else comes back unchanged, including numeric zero and a padded " 7 "; a null stays null.
    EXPECT_EQ(MODGENERAL::VacioACero(Variant()), Variant(int16_t{0}));
    EXPECT_EQ(MODGENERAL::VacioACero(Variant("")), Variant(int16_t{0}));
    EXPECT_EQ(MODGENERAL::VacioACero(Variant("   ")), Variant(int16_t{0}));
    EXPECT_EQ(MODGENERAL::VacioACero(Variant(" 7 ")), Variant(" 7 "));
    EXPECT_EQ(MODGENERAL::VacioACero(Variant("abc")), Variant("abc"));
    EXPECT_EQ(MODGENERAL::VacioACero(Variant(12.5)), Variant(12.5));
    EXPECT_EQ(MODGENERAL::VacioACero(Variant(int32_t{0})), Variant(int32_t{0}));
    EXPECT_TRUE(MODGENERAL::VacioACero(Variant::nulo()).esNulo());
}
