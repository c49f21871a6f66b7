// The section 3 rules that need no window: the e-mail address rule, what a
// contact channel keeps, the contact checks and the dormant-company mark.
#include "ReglasApartado3.h"
#include "cApartado3.h"

#include <gtest/gtest.h>

namespace {

// The accepted addresses have exactly one at-sign and at least one dot after it. They use only
// ASCII letters, digits, '.', '_' and '-'. No separator may come first, come last, sit next to the
// at-sign or follow another separator ("ana_-lopez" fails). Surrounding blanks are trimmed, and
// capital letters are accepted.
TEST(ReglasApartado3, CorreoAceptadoORechazado)
{
    struct Caso {
        const char *direccion;
        bool valida;
    };
    const Caso casos[] = {
        {"ana@ejemplo.com", true},
        {"ANA.LOPEZ@EJEMPLO.EUS", true},          // capitals pass as lower case
        {"  ana@ejemplo.com  ", true},            // blanks around are ignored
        {"a_b-c.d@sub.ejemplo.com", true},
        {"ana.lopez@ejemplo.com", true},          // a dot before and one after the at-sign
        {"1@2.3", true},
        {"", false},
        {"   ", false},
        {"ana lopez@ejemplo.com", false},         // a blank inside
        {"año@ejemplo.com", false},               // ñ
        {"josé@ejemplo.com", false},              // accented letter
        {"ana+x@ejemplo.com", false},
        {"o'neill@ejemplo.com", false},
        {"ç@ejemplo.com", false},
        {".ana@ejemplo.com", false},              // a separator first
        {"ana@ejemplo.com.", false},              // or last
        {"@ejemplo.com", false},
        {"ana@ejemplo.com@", false},
        {"ana@@ejemplo.com", false},
        {"ana@.ejemplo.com", false},              // a dot right after the at-sign
        {"ana.@ejemplo.com", false},
        {"ana..lopez@ejemplo.com", false},
        {"ana_-lopez@ejemplo.com", false},
        {"ana@ejemplo@com.es", false},            // two at-signs
        {"anaejemplo.com", false},                // no at-sign
        {"ana@ejemplocom", false},                // no dot
        {"ana.lopez@ejemplocom", false},          // the only dot before the at-sign
    };
    for (const Caso &c : casos)
        EXPECT_EQ(apartado3::CorreoValido(QString::fromUtf8(c.direccion)), c.valida) << c.direccion;
    // Past the length the old position counters could reach.
    EXPECT_FALSE(apartado3::CorreoValido(QString(32760, u'a') + QStringLiteral("@ejemplo.com")));
}

// A channel marked "" keeps no value (the mobile number goes to 0). "B" drops the e-mail address
// but keeps the fax number, and "A" keeps what it has.
TEST(ReglasApartado3, UnCanalSinAltaNiBajaNoGuardaSuValor)
{
    DatosApartado3 d;
    d.Correo = "B";
    d.DirCorreo = QStringLiteral("ANA@EJEMPLO.COM");
    d.Fax = "B";
    d.numFax = 944000001;
    d.Movil = "";
    d.numMovil = 600000002;
    d.Fijo = "A";
    d.numFijo = 944000003;
    apartado3::QuitarContactosCerrados(d);
    EXPECT_EQ(d.DirCorreo, "") << "a removed address is dropped";
    EXPECT_EQ(d.numFax, 944000001) << "a removed number is kept";
    EXPECT_EQ(d.numMovil, 0);
    EXPECT_EQ(d.numFijo, 944000003);

    d.Correo = "A";
    d.DirCorreo = QStringLiteral("ANA@EJEMPLO.COM");
    apartado3::QuitarContactosCerrados(d);
    EXPECT_EQ(d.DirCorreo, "ANA@EJEMPLO.COM");
}

// ComprobarContactos returns the first missing or wrong value with its message and box name.
// E-mail comes before the phones, and the fax comes before the landline. Any "A" or "B" phone
// needs a number, but an e-mail marked "B" needs no address.
TEST(ReglasApartado3, ComprobacionesDeContactoEnSuOrden)
{
    struct Caso {
        const char *nombre;
        void (*preparar)(DatosApartado3 &);
        int texto;          // 0: passes
        const char *caja;
    };
    const Caso casos[] = {
        {"nada", [](DatosApartado3 &) {}, 0, ""},
        {"alta sin dirección", [](DatosApartado3 &d) { d.Correo = "A"; }, 843, "txtDirCorreo"},
        {"alta con dirección mala",
         [](DatosApartado3 &d) { d.Correo = "A"; d.DirCorreo = QStringLiteral("ANA@EJEMPLO"); }, 868, "txtDirCorreo"},
        {"baja sin dirección", [](DatosApartado3 &d) { d.Correo = "B"; }, 0, ""},
        {"fax de baja sin número", [](DatosApartado3 &d) { d.Fax = "B"; }, 844, "numFax"},
        {"móvil de alta sin número", [](DatosApartado3 &d) { d.Movil = "A"; }, 846, "numMovil"},
        {"fijo de baja sin número", [](DatosApartado3 &d) { d.Fijo = "B"; }, 845, "numFijo"},
        {"fax y fijo sin número: el fax",
         [](DatosApartado3 &d) { d.Fax = "A"; d.Fijo = "A"; }, 844, "numFax"},
        {"todo con sus valores",
         [](DatosApartado3 &d) {
             d.Correo = "A";
             // A mixed-case address passes, consistent with capitals being accepted by
             // CorreoValido.
             d.DirCorreo = QStringLiteral("Ana@Ejemplo.com");
             d.Fax = "A";
             d.numFax = 944000001;
             d.Movil = "B";
             d.numMovil = 600000002;
             d.Fijo = "A";
             d.numFijo = 944000003;
         },
         0, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        DatosApartado3 d;
        c.preparar(d);
        const auto falta = apartado3::ComprobarContactos(d);
        if (c.texto == 0) {
            EXPECT_FALSE(falta.has_value());
            continue;
        }
        ASSERT_TRUE(falta.has_value());
        EXPECT_EQ(falta->texto, c.texto);
        // caja is a C string, so STREQ compares the box names by content, not by pointer.
        EXPECT_STREQ(falta->caja, c.caja);
    }
}

// Empty text and texts starting B, A, E, J or W are accepted; texts starting with a digit, X, K, M
// or Z are refused. Short values such as "A1" are accepted, so a full tax-id check is not needed
// for this answer.
TEST(ReglasApartado3, SociedadDurmienteSoloParaEntidades)
{
    for (const char *dni : {"", "B12345674", "A1", "E1", "J1", "W1"})
        EXPECT_TRUE(apartado3::AdmiteSociedadDurmiente(QString::fromLatin1(dni))) << dni;
    for (const char *dni : {"12345678Z", "X1234567L", "K1", "M1", "Z1"})
        EXPECT_FALSE(apartado3::AdmiteSociedadDurmiente(QString::fromLatin1(dni))) << dni;
}

} // namespace
