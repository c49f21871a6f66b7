// The annex pages on the recorder: participants five a page and successors
// six a page, each full page ending its document and followed by a pause as
// long as it took; the annex II page and its fields; and the documents of a
// whole run.

#include "HojasFinalesPrueba.h"

#include "cAnexoII.h"
#include "cApartado6.h"

namespace {

using P = RelojPrueba::Pausa;

// Adds nothing to HojasFinalesPrueba; it only groups these tests under their own name.
class AnexosTest : public HojasFinalesPrueba {};

// Where the block of a participant starts: its tax id stands at (9, 5).
double InicioBloqueParticipe(const PuntoMm &dni)
{
    // The recorded y lies 0.35 × the font height above the text's line, so this adds that back and
    // subtracts the 5 mm from block start to tax id line: for the first block the line is at 60
    // and this gives 55.
    return dni.y.valor() + 0.35 * AltoMm(QStringLiteral("times new roman"), 10, true) - 5;
}

struct CasoAnexoI {
    const char *nombre;
    int participes;
    // Zero-based indices: {1, 4} deletes P02 and P05.
    std::vector<int> borrados;            // positions in the collection
    // Numbers from 1, in print order; an empty list means no page is expected.
    std::vector<std::vector<int>> paginas;  // the participants (from 1) of each page
    // Expected pauses; a page that is not full gets none, so "seis" has two pages but one pause.
    std::vector<P> pausas;
};

TEST_F(AnexosTest, CadaPaginaDelAnexoILlevaCincoParticipesSinLosBorrados)
{
    const CasoAnexoI casos[] = {
        {"uno", 1, {}, {{1}}, {}},
        {"cinco", 5, {}, {{1, 2, 3, 4, 5}}, {{1, 40}}},
        {"seis", 6, {}, {{1, 2, 3, 4, 5}, {6}}, {{1, 40}}},
        {"once", 11, {}, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11}}, {{1, 40}, {2, 40}}},
        {"siete con dos borrados", 7, {1, 4}, {{1, 3, 4, 6, 7}}, {{1, 40}}},
        {"todos borrados", 2, {0, 1}, {}, {}},
    };
    // The five block starts on a page, 46 mm apart.
    constexpr double inicios[] = {55, 101, 147, 193, 239};
    for (const CasoAnexoI &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Recorder, pauses and collection are reset because the fixture lives through every case
        // of the loop.
        grabador.Limpiar();
        reloj_.pausas.clear();
        ColParticipes().clear();
        for (int i = 0; i < c.participes; ++i) {
            const bool borrado = std::find(c.borrados.begin(), c.borrados.end(), i) != c.borrados.end();
            // Ids are padded to two digits, "P01" for i = 0; deleted participants get "E", the
            // rest "C".
            ColParticipes().push_back(Participe(QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                                borrado ? "E" : "C"));
        }
        imp.ImprimirAnexoI(ImagenImpresion::Administracion);

        // One document per page; with every participant deleted, none is printed.
        ASSERT_EQ(grabador.Documentos(), int(c.paginas.size()));
        for (int pagina = 0; pagina < int(c.paginas.size()); ++pagina) {
            SCOPED_TRACE(pagina);
            // Every page has its header and its copy strip.
            EXPECT_EQ(Posiciones(pagina, QStringLiteral("I eranskina")).size(), 1);
            EXPECT_EQ(Tiras(pagina), QList<ImagenImpresion>{ImagenImpresion::Administracion});
            int bloque = 0;
            for (int numero : c.paginas[size_t(pagina)]) {
                // Padded to nine characters, the width the tax id is printed with: "P01" followed
                // by six spaces.
                const QString dni = QStringLiteral("P%1").arg(numero, 2, 10, QLatin1Char('0')).leftJustified(9);
                const auto p = Posiciones(pagina, dni);
                ASSERT_EQ(p.size(), 1) << numero;
                // The tax id column is 9 mm in from the page origin at 0.1.
                EXPECT_NEAR(p[0].x.valor(), 0.1 + 9, ToleranciaMm);
                // bloque restarts at 0 on each page, so the sixth participant is checked against
                // the first start, 55.
                EXPECT_NEAR(InicioBloqueParticipe(p[0]), inicios[bloque], ToleranciaMm) << numero;
                ++bloque;
            }
            // Deleted participants print nowhere.
            for (int b : c.borrados)
                EXPECT_TRUE(Posiciones(pagina, QStringLiteral("P%1").arg(b + 1, 2, 10, QLatin1Char('0')).leftJustified(9))
                                .isEmpty());
        }
        // Pauses are compared once, after all of the case's pages.
        EXPECT_EQ(reloj_.pausas, c.pausas);
    }
}

TEST_F(AnexosTest, ElParticipeLlevaSusValoresEnSuCelda)
{
    auto p = Participe(QStringLiteral("11111111H"));
    p->PorcenPart = 33.5f;
    p->EdIRPF = "R";
    p->EqIRPF = "o";
    p->SimplifIVA = "A";
    p->Agric = " ";
    p->SiglasDom = "CL";
    p->NombreVia = QStringLiteral("NAGUSIA");
    p->Numero = 0;
    p->CodPostal = 1001;
    p->Telefono = 943000000;
    p->setCodigoProvincia(QStringLiteral("20"));
    ColParticipes().push_back(p);
    imp.ImprimirAnexoI(ImagenImpresion::Interesado);

    // A lone participant fills the first block, which starts at 55.
    const double y0 = 55;
    // The share uses the comma decimal separator: 33.5 prints as "33,5".
    EXPECT_TRUE(HayTexto(0, QStringLiteral("33,5"), 0.1 + 9, ArribaTexto(y0 + 22, 10, true)));
    const struct {
        double x, y;
    } marcas[] = {{76, 17.6}, {61, 20.6}, {122, 17.6}};
    // Exactly three cross marks, each checked at its offset from the block start below.
    EXPECT_EQ(Posiciones(0, QStringLiteral("X")).size(), 3);
    for (const auto &m : marcas)
        EXPECT_TRUE(HayTexto(0, QStringLiteral("X"), 0.1 + m.x, ArribaTexto(y0 + m.y, 6.9, true))) << m.x << "," << m.y;
    // Road type, "/ ", then the street name padded to 30 characters.
    EXPECT_FALSE(Posiciones(0, QStringLiteral("CL/ ") + QStringLiteral("NAGUSIA").leftJustified(30)).isEmpty());
    EXPECT_TRUE(HayTexto(0, QStringLiteral("1001"), 0.1 + 92, ArribaTexto(y0 + 41, 10, true)));
    EXPECT_TRUE(HayTexto(0, QStringLiteral("943000000"), 0.1 + 163, ArribaTexto(y0 + 31, 10, true)));
    EXPECT_TRUE(HayTexto(0, QStringLiteral("20"), 0.1 + 180, ArribaTexto(y0 + 41, 10, true)));
    // A number 0 leaves its cell empty.
    EXPECT_TRUE(Posiciones(0, QStringLiteral("0")).isEmpty());
}

TEST_F(AnexosTest, ElSeptimoSucesorAbreOtraPaginaConSuNumero)
{
    for (int i = 1; i <= 7; ++i)
        ColSucesores().push_back(Sucesor(QStringLiteral("S%1").arg(i), 50, 1234567.891));
    imp.ImprimirAnexoIII(ImagenImpresion::Interesado);

    ASSERT_EQ(grabador.Documentos(), 2);
    // Only the full first page is followed by a pause, as long as it took.
    EXPECT_EQ(reloj_.pausas, (std::vector<P>{{1, 40}}));
    // The offset that ArribaTexto adds for 10-point bold text, taken once so that row positions
    // can be written as line plus offset.
    const double alto10 = ArribaTexto(2, 10, true) - 2;
    for (int i = 1; i <= 6; ++i) {
        // Successor blocks start 37 mm apart from 55, so the sixth starts at 240.
        const double inicio = 55 + 37 * (i - 1);
        EXPECT_TRUE(HayTexto(0, QString::number(i), 0.1 + 150, inicio + 2 + alto10)) << i;
        EXPECT_TRUE(HayTexto(0, QStringLiteral("S%1").arg(i), 0.1 + 13, ArribaTexto(inicio + 17, 7, true))) << i;
    }
    // The seventh successor goes back to the first block on the second document.
    EXPECT_TRUE(HayTexto(1, QStringLiteral("7"), 0.1 + 150, 55 + 2 + alto10));
    EXPECT_TRUE(HayTexto(1, QStringLiteral("S7"), 0.1 + 13, ArribaTexto(55 + 17, 7, true)));
    EXPECT_EQ(Posiciones(1, QStringLiteral("III eranskina")).size(), 1);
    // Share and amount in the regional separators, at the page's x 126.
    EXPECT_TRUE(HayTexto(1, QStringLiteral("50,00%"), 126, ArribaTexto(55 + 24, 7, true)));
    // The amount is rounded to two decimals with dot thousands separators: 1234567.891 gives
    // "1.234.567,89".
    EXPECT_TRUE(HayTexto(1, QStringLiteral("1.234.567,89"), 126, ArribaTexto(55 + 32, 7, true)));
    EXPECT_FALSE(Tiras(0).isEmpty());
    EXPECT_FALSE(Tiras(1).isEmpty());
    for (ImagenImpresion t : Tiras(0) + Tiras(1))
        EXPECT_EQ(t, ImagenImpresion::Interesado);
}

TEST_F(AnexosTest, SeisSucesoresLlenanUnaPaginaYLaPausaLaSigue)
{
    for (int i = 1; i <= 6; ++i)
        ColSucesores().push_back(Sucesor(QStringLiteral("S%1").arg(i), 12.5f, 0));
    imp.ImprimirAnexoIII(ImagenImpresion::Borrador);
    EXPECT_EQ(grabador.Documentos(), 1);
    EXPECT_EQ(reloj_.pausas, (std::vector<P>{{1, 40}}));
    // 240 is the start of the sixth block (55 + 37 × 5).
    EXPECT_TRUE(HayTexto(0, QStringLiteral("S6"), 0.1 + 13, ArribaTexto(240 + 17, 7, true)));
    EXPECT_EQ(Posiciones(0, QStringLiteral("12,50%")).size(), 6);
    // An amount of 0 still prints as "0,00".
    EXPECT_EQ(Posiciones(0, QStringLiteral("0,00")).size(), 6);

    // No successors: no page at all.
    grabador.Limpiar();
    ColSucesores().clear();
    imp.ImprimirAnexoIII(ImagenImpresion::Borrador);
    EXPECT_EQ(grabador.Documentos(), 0);
    // With no successors nothing is recorded at all, not even the header or the style calls.
    EXPECT_TRUE(grabador.Llamadas().isEmpty());
}

TEST_F(AnexosTest, ElAnexoIILlevaCadaCampoEnSuCasillaYNingunaTira)
{
    cAnexoII &a = gAnexoII();
    a.DireccionDom = QStringLiteral("12 RUE DE LA PAIX");
    a.TerritorioHistorico = QStringLiteral("N");
    a.ModalidadEstablecimiento = QStringLiteral("B");
    a.OtrosEstablecimientos = QStringLiteral("S");
    a.NombreRepresentante = QStringLiteral("LASA ORUE, JON");
    a.NombreProvincia = QStringLiteral("Gipuzkoa");
    a.Obligado = QStringLiteral("S");
    a.Establecimientos = QStringLiteral("N");
    a.Aplicacion = QStringLiteral("S");
    a.OpcionApl = QStringLiteral("R");
    a.PORCENTAJE = 100;
    imp.PosicionY = 200_mm;  // whatever another annex left
    imp.ImprimirAnexoII();

    ASSERT_EQ(grabador.Documentos(), 1);
    EXPECT_TRUE(Tiras(0).isEmpty());
    const struct {
        const char *texto;
        double x, y;  // x from the page's edge
    } campos[] = {
        {"12345678Z", 0.1 + 2, 35 + 9},
        {"12 RUE DE LA PAIX", 0.1 + 3, 53 + 16},
        {"X", 186.5, 53 + 32.5},
        {"X", 76.5, 53 + 44.5},
        {"X", 146, 53 + 54.5},
        {"LASA ORUE, JON", 43, 122 + 12.5},
        {"GIPUZKOA", 153, 122 + 22.5},
        {"X", 166.5, 151 + 17.5},
        {"X", 186.5, 151 + 32.5},
        {"X", 0.1 + 166.5, 206 + 24.5},
        {"100", 164, 206 + 45.5},
    };
    for (const auto &c : campos) {
        // Only the tax id is printed at 10 points; every other field uses 8.
        const double puntos = QString::fromLatin1(c.texto) == QLatin1String("12345678Z") ? 10 : 8;
        EXPECT_TRUE(HayTexto(0, QString::fromUtf8(c.texto), c.x, ArribaTexto(c.y, puntos, true)))
            << c.texto << " " << c.x << "," << c.y;
    }
    // Six marks, one for each "X" row in campos, and no stray marks.
    EXPECT_EQ(Posiciones(0, QStringLiteral("X")).size(), 6);
    // Annex II leaves PosicionY at 206, the top of its last block, whatever value it started with.
    EXPECT_EQ(imp.PosicionY, 206_mm);
    // The frames of the five blocks, 0.1 to 193.1 mm.
    const double marcos[][2] = {{35, 49}, {53, 118}, {122, 147}, {151, 201}, {206, 273}};
    for (const auto &m : marcos) {
        bool hay = false;
        // |= keeps a match found on any earlier call; a frame must match width, both y values and
        // the right edge.
        for (const auto &l : grabador.Llamadas())
            hay |= l.tipo == LlamadaImpresion::Tipo::Recuadro && l.anchoLinea == 6 &&
                   std::abs(l.a.y.valor() - m[0]) < ToleranciaMm && std::abs(l.b.y.valor() - m[1]) < ToleranciaMm &&
                   std::abs(l.b.x.valor() - 193.1) < ToleranciaMm;
        EXPECT_TRUE(hay) << m[0];
    }
}

// Every section and annex: the documents of both copies in order, each
// known by a text only its page prints.
TEST_F(AnexosTest, LaDeclaracionEnteraSaleEnSusTrabajosParaCadaCopia)
{
    cDatosGenerales &d = gDatosGenerales();
    // Every section and annex is marked, so each one is printed.
    for (QString *m : {&d.Apartado2, &d.Apartado3, &d.Apartado4, &d.Apartado5, &d.Apartado6, &d.Apartado7, &d.AnexoI,
                       &d.AnexoII, &d.AnexoIII})
        *m = QStringLiteral("X");
    gApartado6().CAUSA = 10;
    for (int i = 1; i <= 6; ++i)
        ColParticipes().push_back(Participe(QStringLiteral("P%1").arg(i)));
    for (int i = 1; i <= 7; ++i)
        ColSucesores().push_back(Sucesor(QStringLiteral("S%1").arg(i), 10, 100));

    // Both printings go to the same recorder, so their documents follow one another in order.
    imp.ImprimirDeclaracion(QStringLiteral("AD"));
    imp.ImprimirDeclaracion(QStringLiteral("IT"));

    const auto pagina = [&](int documento) -> QString {
        const struct {
            const char *marca;
            const char *nombre;
        } paginas[] = {
            {"III eranskina", "anexo III"}, {"II eranskina", "anexo II"}, {"I eranskina", "anexo I"},
            {"6.ATALA: AMIERA", "apartados 6 y 7"},
            // before page 1: this page prints the reference number's label too
            {"APARTADO 4: SOLICITUDES ESPECIFICAS", "apartados 4 y 5"},
            {"DOMICILIO Y OTROS DATOS TAVRINES", "pagina 2"}, {"Nº Referencia", "pagina 1"},
        };
        // The first marker found decides the page, so the table's order settles pages that carry
        // more than one marker.
        for (const auto &p : paginas) {
            if (!Posiciones(documento, QString::fromUtf8(p.marca)).isEmpty())
                return QString::fromLatin1(p.nombre);
        }
        // An unknown page shows up as "?" in the list compared below.
        return QStringLiteral("?");
    };
    const QStringList esperado =
        QStringList{"pagina 1", "pagina 2", "apartados 4 y 5", "apartados 6 y 7", "anexo I", "anexo I",
                    // the administration keeps a second list of the participants
                    "anexo I", "anexo I", "anexo II", "anexo III", "anexo III"} +
        QStringList{"pagina 1", "pagina 2", "apartados 4 y 5", "apartados 6 y 7", "anexo I", "anexo I", "anexo II",
                    "anexo III", "anexo III"};
    QStringList obtenido;
    for (int i = 0; i < grabador.Documentos(); ++i)
        obtenido.append(pagina(i));
    EXPECT_EQ(obtenido, esperado);
    // Every page but annex II carries its copy's strip; annex II none.
    for (int i = 0; i < grabador.Documentos(); ++i) {
        SCOPED_TRACE(i);
        // The first 11 documents belong to the first printing.
        const ImagenImpresion copia = i < 11 ? ImagenImpresion::Administracion : ImagenImpresion::Interesado;
        if (obtenido[i] == QLatin1String("anexo II"))
            EXPECT_TRUE(Tiras(i).isEmpty());
        else
            EXPECT_TRUE(!Tiras(i).isEmpty() && Tiras(i).count(copia) == Tiras(i).size());
    }
    // A pause after each full annex page: the first participant page of each
    // printing of annex I and the first successor page.
    EXPECT_EQ(reloj_.pausas, (std::vector<P>{{5, 40}, {7, 40}, {10, 40}, {16, 40}, {19, 40}}));
}

} // namespace
