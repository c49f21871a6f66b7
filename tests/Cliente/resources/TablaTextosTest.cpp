/*
 * Checks the text table that windows draw their captions and messages from, and the function that
 * applies caption tables to a window's controls. Each window's requested numbers are kept as text
 * lists, expanded into sets, and checked for a Spanish text and a Basque one at the language
 * offset. Counts, gaps and sample texts pin down the table's contents. The Captions fixture builds
 * a small window whose named controls AplicarCaptions must find, including nested and repeated
 * names, while ControlesAusentes reports the names it cannot find.
 */
#include "Captions.h"
#include "TablaTextos.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

// Added to a Spanish number to get its Basque text.
constexpr int Euskera = TablaTextos::DesplazamientoEuskera;

// The numbers each window and class asks for through the language offset,
// written as the windows' own lists of numbers and ranges.
struct Pedido
{
    const char *quien;
    const char *numeros;
};

constexpr std::array Pedidos{
    Pedido{"FrmDatGen",
           "14, 83, 96, 123, 125, 158, 346, 355-356, 381, 392-473, 476, 478-532, 535-539, 544, "
           "546-551, 553-555, 650-651, 655-662, 673, 677, 692, 696, 698, 725, 746-747, 751-755, "
           "766-771, 774, 776-777, 780, 786-787, 789, 792-793, 811, 832-835, 838-839, 842, "
           "873-874, 881, 886-888, 905-907, 912-914, 923, 929"},
    Pedido{"FrmApartado2", "11, 13-14, 93-111, 115, 117, 119-131, 135, 144-145, 670-671, 794-796"},
    Pedido{"FrmApartado3",
           "10-14, 96, 123, 125, 136-143, 146-151, 155-156, 168, 625-626, 650-651, 664, "
           "667-668, 670-671, 696-697, 699, 841, 843-845, 847-868"},
    Pedido{"FrmApartado3_2015", "880"},
    Pedido{"frmApartado4", "1, 6-7, 10-34, 36-54, 670-671, 781, 798, 836-837, 840, 869"},
    Pedido{"frmApartado4_2015",
           "1, 6-7, 10-23, 25-29, 31-34, 36-39, 43-54, 670-671, 781, 798, 836-837, 840, 869, "
           "879, 882-884"},
    Pedido{"frmApartado5", "10-15, 187-210, 212-254, 670-671, 756-761, 870"},
    Pedido{"frmApartado5_2015",
           "10-15, 187-197, 199-203, 205-210, 212-224, 227-236, 239-254, 670-671, 756-761, 870"},
    Pedido{"frmApartado6", "10-15, 55-58, 66, 650-651, 670-671, 764"},
    Pedido{"FrmApartado7",
           "10-14, 75, 83, 96, 125, 138, 211, 255-277, 280-344, 650-651, 670-672, 790, 875-878, "
           "890, 892-902, 908-911, 915-916, 927-928"},
    Pedido{"frmListaParticipes",
           "10, 12-13, 103, 110, 355-356, 558, 560, 563, 565, 571, 574, 592, 608-621, 670-671, 694"},
    Pedido{"frmDatosParticipe", "14-15, 17-19, 101-111, 120, 125, 345-379, 386-389, 409, 649, 695"},
    Pedido{"frmAnexoII",
           "10, 13-14, 94, 96, 103-104, 110, 114-115, 119, 125, 134, 137-138, 155-156, 213, 281, "
           "386-387, 669-671, 695, 705-707, 709-724, 728-735, 738-745, 810"},
    Pedido{"frmListaSucesores",
           "10-11, 14-15, 75, 346, 355-356, 545, 563, 565, 611, 614, 670-671, 904, 917, "
           "919-922, 924-926"},
    Pedido{"FrmDecLista", "10, 151, 355-356, 402, 439, 556-561, 563-593, 669"},
    Pedido{"FrmImOf", "14, 346, 594-596, 598-599, 601-607, 702-703"},
    Pedido{"impresion", "25, 836"},
    Pedido{"MDITavrin", "627, 630-631, 633, 641-648, 665-666, 700-701, 814, 828-831"},
    Pedido{"frmPreferencias", "14, 346, 632, 814, 817-819"},
    Pedido{"frmAcercaDe", "701"},
    Pedido{"frmSinConexion", "820, 822-824"},
    Pedido{"cApartado4", "68-71, 75-76, 78, 80, 871, 885"},
    Pedido{"cApartado5", "82-83, 674, 678-692, 704, 762-763, 782-785, 788, 871-872"},
    Pedido{"cApartado6", "75, 89-90, 765, 812"},
    Pedido{"MODGENERAL", "86, 88, 158, 545, 652-654, 960, 981-985"},
    Pedido{"cDeclaraciones", "539, 950, 980"},
    Pedido{"ComponenteComun", "14, 826, 828-829, 970-979"},
};

// Expands a list such as "10-12, 15" into {10, 11, 12, 15}: each match is a number, optionally
// followed by a dash and an end. A range whose end is below its start adds nothing.
std::set<int> Numeros(const char *lista)
{
    std::set<int> numeros;
    // Static, so the pattern is built once for all calls.
    static const QRegularExpression tramo(QStringLiteral(R"((\d+)(?:-(\d+))?)"));
    auto it = tramo.globalMatch(QString::fromLatin1(lista));
    while (it.hasNext()) {
        const auto m = it.next();
        const int desde = m.captured(1).toInt();
        // Without the second group, the range ends where it starts.
        const int hasta = m.hasCaptured(2) ? m.captured(2).toInt() : desde;
        for (int n = desde; n <= hasta; ++n)
            numeros.insert(n);
    }
    return numeros;
}

// merge moves each window's numbers in; any number already present stays behind in the discarded
// source set, so the union holds each number once.
std::set<int> TodosLosPedidos()
{
    std::set<int> todos;
    for (const Pedido &p : Pedidos)
        todos.merge(Numeros(p.numeros));
    return todos;
}

} // namespace

TEST(TablaTextos, CadaNumeroPedidoTieneTextoEnAmbosIdiomas)
{
    for (const Pedido &p : Pedidos) {
        for (int n : Numeros(p.numeros)) {
            EXPECT_FALSE(TablaTextos::Texto(n).isEmpty()) << p.quien << " pide " << n;
            EXPECT_FALSE(TablaTextos::Texto(n + Euskera).isEmpty()) << p.quien << " pide " << n + Euskera;
        }
    }
    // The Spanish table may hold more texts than are requested, but never fewer than the distinct
    // numbers requested.
    EXPECT_GE(TablaTextos::CuantosCastellano(), int(TodosLosPedidos().size()));
    // Spanish and Basque hold the same number of texts.
    EXPECT_EQ(TablaTextos::CuantosCastellano(), TablaTextos::CuantosEuskera());
}

TEST(TablaTextos, NumerosSinTextoNiPedido)
{
    // Numbers of the table's range that hold no text; nothing may ask for them.
    const std::set<int> todos = TodosLosPedidos();
    // Gaps inside the table's numbering: none may be requested, and none has a text.
    for (int n : {84, 85, 152, 382, 383, 384, 533, 540, 541, 542, 543, 634, 635, 636, 637, 891,
                  638, 639, 640}) {
        EXPECT_FALSE(todos.contains(n)) << n;
        EXPECT_FALSE(TablaTextos::Existe(n)) << n;
        // A gap gives a null string, not merely an empty one.
        EXPECT_TRUE(TablaTextos::Texto(n).isNull()) << n;
    }
    // Zero, 930, and those same two numbers at the Basque offset have no entry.
    EXPECT_FALSE(TablaTextos::Existe(0));
    EXPECT_FALSE(TablaTextos::Existe(930));
    EXPECT_FALSE(TablaTextos::Existe(Euskera));
    EXPECT_FALSE(TablaTextos::Existe(Euskera + 930));
}

TEST(TablaTextos, TextosSeGuardanTalCual)
{
    struct Caso
    {
        int numero;
        const char *texto;
    };
    // Leading and trailing spaces and the access-key ampersands are kept exactly as stored.
    const Caso casos[] = {
        {2, "                  SI"},
        {10, "   &Anterior"},
        {12, "     &Siguiente"},
        {83, "Fallo en el apartado"},
        {545, "El NIF introducido no es válido"},
        {641, "Declaración Tavrin"},
        {650, "##/##/####"},
        {651, "dd/mm/yyyy"},
        {653, " y "},
        {213, " ==>"},
        {428, "              Apellidos y Nombre o Razón Social"},
        {207, "¿Satisface Rendimientos procedentes del Arrendamiento de Inmuebles Urbanos sujetos "
              "a Retención o Ingreso a Cuenta?          "},
        {10010, "    Au&rrekoa"},
        {10012, "     &Ondorengoa"},
        {10094, "     &Ondorengoa"},
        {10641, "Tavrinu Aitorpena"},
        {10650, "####/##/##"},
        {10651, "yyyy/mm/dd"},
        {10670, "   &Hasiera"},
        {10446, "          Aitorpenaren data"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TablaTextos::Texto(c.numero), QString::fromUtf8(c.texto)) << c.numero;
}

TEST(TablaTextos, CadaTextoTieneComoMuchoUnaTeclaDeAcceso)
{
    // A second "&" in a caption takes the access key away from the letter
    // the user is shown underlined ("&&" is a plain ampersand).
    int revisados = 0;
    for (int base : {0, Euskera}) {
        // Scans numbers 1 to 9999 above each base; the count check below fails if any text lies
        // outside that range.
        for (int n = base + 1; n <= base + 9999; ++n) {
            if (!TablaTextos::Existe(n))
                continue;
            ++revisados;
            const QString texto = TablaTextos::Texto(n);
            // Removing "&&" first means "A&&B &C" counts one access key; the copy leaves texto
            // intact for the failure message.
            EXPECT_LE(QString(texto).remove(QStringLiteral("&&")).count(u'&'), 1) << n << ": " << texto.toStdString();
        }
    }
    // Every stored text was reached by the scan.
    EXPECT_EQ(revisados, TablaTextos::CuantosCastellano() + TablaTextos::CuantosEuskera());
}

TEST(TablaTextos, ComillasYApostrofosInternos)
{
    // Double quotes and apostrophes inside a text are stored as written.
    EXPECT_EQ(TablaTextos::Texto(908),
              QString::fromUtf8("Si \"Servicios a particulares desde otros EM Excede 10.000\" es 'Si'\" "
                                "\"Destino-revocacion\" debe estar vacio"));
    EXPECT_FALSE(TablaTextos::Texto(10908).isEmpty());
    // Two messages end in a stray double quotation mark of their own.
    for (int n : {886, 887})
        EXPECT_TRUE(TablaTextos::Texto(n).endsWith(u'"')) << n;
}

// Builds a window holding one control of each kind AplicarCaptions handles: push button, label,
// group box and action.
class Captions : public ::testing::Test
{
protected:
    // Creates the QApplication once for the suite unless one already exists; argc and argv are
    // static because QApplication keeps referring to them while it lives.
    static void SetUpTestSuite()
    {
        if (QApplication::instance() == nullptr) {
            static int argc = 1;
            static char nombre[] = "TablaTextosTest";
            static char *argv[] = {nombre, nullptr};
            static QApplication aplicacion(argc, argv);
        }
    }

    Captions()
    {
        // AplicarCaptions finds controls by object name, so each one gets the name its table row
        // uses.
        boton->setObjectName(QStringLiteral("cmdSiguiente"));
        etiqueta->setObjectName(QStringLiteral("lblDNI"));
        marco->setObjectName(QStringLiteral("fraDomicilio"));
        accion->setObjectName(QStringLiteral("mnuabrir"));
    }

    // Declared before the controls, so it exists when their initializers make it their parent; as
    // their parent, it deletes them.
    QWidget ventana;
    QPushButton *boton = new QPushButton(&ventana);
    QLabel *etiqueta = new QLabel(&ventana);
    QGroupBox *marco = new QGroupBox(&ventana);
    QAction *accion = new QAction(&ventana);

    // Each row gives a control name, a caption number and a tooltip number. The empty name targets
    // the window title, and a tooltip of 0 sets none.
    static constexpr CaptionControl tabla[] = {
        {"", 392, 0},
        {"cmdSiguiente", 12, 13},
        {"lblDNI", 355, 0},
        {"fraDomicilio", 795, 0},
        {"mnuabrir", 646, 643},
    };
};

TEST_F(Captions, PoneTextosYTooltipsEnElIdiomaPedido)
{
    // Applied in Spanish and then in Basque, so the state checked after the loop is the Basque
    // one.
    for (int desplazamiento : {0, Euskera}) {
        AplicarCaptions(&ventana, tabla, desplazamiento);
        EXPECT_EQ(ventana.windowTitle(), TablaTextos::Texto(392 + desplazamiento));
        EXPECT_EQ(boton->text(), TablaTextos::Texto(12 + desplazamiento));
        EXPECT_EQ(boton->toolTip(), TablaTextos::Texto(13 + desplazamiento));
        EXPECT_EQ(etiqueta->text(), TablaTextos::Texto(355 + desplazamiento));
        // A tooltip number of 0 leaves the label's tooltip empty.
        EXPECT_TRUE(etiqueta->toolTip().isEmpty());
        EXPECT_EQ(marco->title(), TablaTextos::Texto(795 + desplazamiento));
        EXPECT_EQ(accion->text(), TablaTextos::Texto(646 + desplazamiento));
        EXPECT_EQ(accion->toolTip(), TablaTextos::Texto(643 + desplazamiento));
    }
    // Fixed Basque strings confirm that the last pass used the Basque offset.
    EXPECT_EQ(boton->text(), QStringLiteral("     &Ondorengoa"));
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral(" DATU OROKORRAK"));
}

// Controls inside frames get their captions too; of two controls with one
// name, the one nearer the window does, and at the same depth the one in the
// frame created first.
TEST_F(Captions, LlegaALosControlesDentroDeMarcos)
{
    auto *otroMarco = new QGroupBox(&ventana);
    auto *dentro = new QLabel(marco);
    dentro->setObjectName(QStringLiteral("lblDentro"));
    auto *hondo = new QLabel(new QWidget(marco));
    hondo->setObjectName(QStringLiteral("lblHondo"));
    auto *repetidaDentro = new QLabel(marco);
    repetidaDentro->setObjectName(QStringLiteral("lblDNI"));
    auto *primera = new QLabel(marco);
    primera->setObjectName(QStringLiteral("lblDosVeces"));
    auto *segunda = new QLabel(otroMarco);
    segunda->setObjectName(QStringLiteral("lblDosVeces"));
    const CaptionControl anidados[] = {{"lblDentro", 355, 0}, {"lblHondo", 12, 0}, {"lblDNI", 795, 0},
                                       {"lblDosVeces", 392, 0}};
    // lblDNI now exists both as a direct child and inside marco, and lblDosVeces exists inside
    // both frames at the same depth.
    AplicarCaptions(&ventana, anidados, 0);
    EXPECT_EQ(dentro->text(), TablaTextos::Texto(355));
    EXPECT_EQ(hondo->text(), TablaTextos::Texto(12));
    // The direct child, nearer the window, gets lblDNI's caption; the one inside marco is left
    // empty.
    EXPECT_EQ(etiqueta->text(), TablaTextos::Texto(795));
    EXPECT_TRUE(repetidaDentro->text().isEmpty());
    // marco was created before otroMarco, so its label wins.
    EXPECT_EQ(primera->text(), TablaTextos::Texto(392));
    EXPECT_TRUE(segunda->text().isEmpty());
    // Names found at any depth count as present.
    EXPECT_TRUE(ControlesAusentes(&ventana, anidados).isEmpty());
}

TEST_F(Captions, ControlesAusentesSeNombran)
{
    const CaptionControl conFalta[] = {{"cmdSiguiente", 12, 0}, {"cmdNoExiste", 14, 0}};
    // Only the name with no control is listed.
    EXPECT_EQ(ControlesAusentes(&ventana, conFalta), QStringList{QStringLiteral("cmdNoExiste")});
    EXPECT_TRUE(ControlesAusentes(&ventana, tabla).isEmpty());
    AplicarCaptions(&ventana, conFalta, 0);
    // A missing control does not stop the other rows from being applied.
    EXPECT_EQ(boton->text(), TablaTextos::Texto(12));
}
