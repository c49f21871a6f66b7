#include "EntornoVentanas.h"
#include "ModGeneralVentanas.h"
#include "Navegacion.h"
#include "RegistroPaginas.h"
#include "cDatosGenerales.h"

#include <QLabel>

namespace {

enum class Boton { Anterior, Siguiente };

// Marks in the order sections 2 to 7, annex I, annex II, annex III.
SituacionNavegacion Situacion(const char *marcas, int32_t fechaVigor, int numParti)
{
    SituacionNavegacion s;
    for (int i = 0; i < 6; ++i)
        s.apartado[i + 2] = marcas[i] == 'X';
    s.anexoI = marcas[6] == 'X';
    s.anexoII = marcas[7] == 'X';
    s.anexoIII = marcas[8] == 'X';
    s.fechaVigor = fechaVigor;
    s.numPartiGenerales = numParti;
    s.numPartiDeclaracion = numParti;
    return s;
}

struct CasoNavegacion {
    const char *marcas;
    int32_t fechaVigor;
    int numParti;
    Boton boton;
    int codigo;
    const char *pagina;     // "" when nothing is shown
    bool nuevoParticipe;
};

const CasoNavegacion Casos[] = {
    // Anterior falls back to the nearest marked section, as far as the hub.
    {"X   X    ", 20140101, 0, Boton::Anterior, 6, "FrmApartado2", false},
    {"    X    ", 20140101, 0, Boton::Anterior, 6, "FrmDatGen", false},
    {"XXXXXX   ", 20140101, 0, Boton::Anterior, 2, "FrmDatGen", false},
    {"XXXXXX   ", 20141231, 0, Boton::Anterior, 4, "FrmApartado3", false},
    {"XXXXXX   ", 20150101, 0, Boton::Anterior, 4, "FrmApartado3_2015", false},
    {"XXXXXX   ", 20141231, 0, Boton::Anterior, 5, "frmApartado4", false},
    {"XXXXXX   ", 20150101, 0, Boton::Anterior, 5, "frmApartado4_2015", false},
    {"XXXXXX   ", 20141231, 0, Boton::Anterior, 6, "frmApartado5", false},
    {"XXXXXX   ", 20150101, 0, Boton::Anterior, 6, "frmApartado5_2015", false},
    {"XXXXXX   ", 20150101, 0, Boton::Anterior, 7, "frmApartado6", false},
    {"XXXXXX   ", 20150101, 0, Boton::Anterior, 8, "FrmApartado7", false},
    // The participants list whenever there are participants, marked or not.
    {"X        ", 20150101, 2, Boton::Anterior, 9, "frmListaParticipes", false},
    {"X        ", 20150101, 0, Boton::Anterior, 9, "FrmApartado2", false},
    // Annex I with no participants: the participant page as it is.
    {"X     X  ", 20150101, 0, Boton::Anterior, 10, "frmDatosParticipe", false},
    {"X     X  ", 20150101, 3, Boton::Anterior, 10, "frmListaParticipes", false},
    {"X     XX ", 20150101, 0, Boton::Anterior, 11, "frmAnexoII", false},
    {"X      X ", 20150101, 0, Boton::Anterior, 10, "FrmApartado2", false},
    {"X        ", 20150101, 0, Boton::Anterior, 12, "", false},
    // Siguiente: the nearest later marked part, in the layout of its date.
    {"XX       ", 20141231, 0, Boton::Siguiente, 2, "FrmApartado3", false},
    {"XX       ", 20150101, 0, Boton::Siguiente, 2, "FrmApartado3_2015", false},
    {"X  X     ", 20141231, 0, Boton::Siguiente, 2, "frmApartado5", false},
    {"X   X    ", 20150101, 0, Boton::Siguiente, 2, "frmApartado6", false},
    {"X    X   ", 20150101, 0, Boton::Siguiente, 3, "FrmApartado7", false},
    {"X     X  ", 20150101, 0, Boton::Siguiente, 7, "frmDatosParticipe", true},
    {"X     X  ", 20150101, 1, Boton::Siguiente, 7, "frmListaParticipes", false},
    {"X     X  ", 20150101, 0, Boton::Siguiente, 2, "frmDatosParticipe", true},
    {"X      X ", 20150101, 0, Boton::Siguiente, 5, "frmAnexoII", false},
    {"X       X", 20150101, 0, Boton::Siguiente, 8, "frmListaSucesores", false},
    {"X      X ", 20150101, 0, Boton::Siguiente, 9, "", false},
    {"XXXXXXXXX", 20150101, 0, Boton::Siguiente, 10, "", false},
    {"XXXXXXXXX", 20150101, 0, Boton::Siguiente, 1, "", false},
};

} // namespace

TEST(NavegacionTest, MarkedSectionsAndCurrentPageGiveThePageShown)
{
    for (const CasoNavegacion &c : Casos) {
        const SituacionNavegacion s = Situacion(c.marcas, c.fechaVigor, c.numParti);
        const DestinoNavegacion d =
            c.boton == Boton::Anterior ? DestinoAnterior(c.codigo, s) : DestinoSiguiente(c.codigo, s);
        const QString traza = QStringLiteral("[%1] %2 code %3")
                                  .arg(QLatin1String(c.marcas), c.boton == Boton::Anterior ? "Anterior" : "Siguiente")
                                  .arg(c.codigo);
        EXPECT_EQ(d.pagina, QLatin1String(c.pagina)) << traza.toStdString();
        EXPECT_EQ(d.nuevoParticipe, c.nuevoParticipe) << traza.toStdString();
        if (c.boton == Boton::Siguiente) {
            EXPECT_EQ(HayPaginaSiguiente(c.codigo, s), !d.pagina.isEmpty()) << traza.toStdString();
        }
    }
}

namespace {

// A page that notes what FormularioAnterior held while it loaded.
class PaginaTestigo : public QLabel {
public:
    explicit PaginaTestigo(QWidget *padre) : QLabel(padre), anteriorAlCargar(gEstado().FormularioAnterior) {}
    QString anteriorAlCargar;
};

} // namespace

class NavegacionVentanaTest : public EntornoVentanas {};

// The target page loads while the caller still exists and FormularioAnterior
// still names the window left before; then the caller's name is recorded.
TEST_F(NavegacionVentanaTest, TargetLoadsBeforeTheCallerIsRecorded)
{
    MDITavrin ventana;
    RegistroPaginas::Registrar(QStringLiteral("FrmApartado2"), [](QWidget *p) { return new PaginaTestigo(p); });
    cDatosGenerales &g = gDatosGenerales();
    g.Apartado2 = QStringLiteral("X");
    g.Apartado6 = QStringLiteral("X");
    g.FECHAVIGOR = 20150101;

    QWidget *seccion6 = MODGENERAL::MostrarPagina(QStringLiteral("frmApartado6"));
    gEstado().FormularioAnterior = QStringLiteral("FrmDatGen");
    MODGENERAL::MostrarPaginaAnterior(6, QStringLiteral("frmApartado6"));
    auto *seccion2 = dynamic_cast<PaginaTestigo *>(MODGENERAL::PaginaActual());
    ASSERT_NE(seccion2, nullptr);
    EXPECT_EQ(seccion2->objectName(), QStringLiteral("FrmApartado2"));
    EXPECT_EQ(seccion2->anteriorAlCargar, QStringLiteral("FrmDatGen"));
    EXPECT_EQ(gEstado().FormularioAnterior, QStringLiteral("frmApartado6"));

    // The caller unloads itself; the target stays on show.
    EXPECT_TRUE(MODGENERAL::DescargarPagina(seccion6));
    EXPECT_EQ(MODGENERAL::PaginaActual(), seccion2);

    // Siguiente from section 2 skips the unmarked sections 3 to 5.
    MODGENERAL::MostrarPaginaSiguiente(2);
    EXPECT_EQ(MODGENERAL::PaginaActual()->objectName(), QStringLiteral("frmApartado6"));
    EXPECT_EQ(gEstado().FormularioAnterior, QStringLiteral("frmApartado6"));
    RegistrarPaginas();
}
