// The section 5 page in both layouts, driven offscreen inside the program.
#include "PaginaPrueba.h"
#include "Captura.h"
#include "CajaFecha.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "EstadoPrograma.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "RegistroPaginasDeclaracion.h"
#include "cApartado3.h"
#include "cApartado5.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "frmApartado5.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <algorithm>
#include <vector>

namespace {

using Respuesta = DatosApartado5::Respuesta;
using D = DatosApartado5;

// A date of effect of each layout.
constexpr int32_t VigorAnterior = 20130615;
// Both dates of effect sit on either side of the 20150101 threshold in abrir: 20130615 opens
// "frmApartado5" and 20240115 opens "frmApartado5_2015".
constexpr int32_t Vigor2015 = 20240115;

// The two layout names; most tests run each case once per layout.
const char *const Disenos[] = {"frmApartado5", "frmApartado5_2015"};

// The inverse of the choice in abrir, so that abrir(VigorDe(name)) opens the page called name. Any
// name other than "frmApartado5" gets the 2015 date.
int32_t VigorDe(const QString &diseno)
{
    return diseno == QLatin1String("frmApartado5") ? VigorAnterior : Vigor2015;
}

// Fixture that opens the section 5 page, finds its controls by object name, clicks them and checks
// the answers held in gApartado5(); messages raised by the page are collected in mensajes_.
class FrmApartado5Test : public PaginaPrueba {
protected:
    // The page as the general-data page's section 5 command opens it.
    PaginaApartado5 *abrir(int32_t vigor)
    {
        // Both general-data fields are set before the page is shown: the layout choice below reads
        // the date, and the page itself also reads it (the modules question depends on it within
        // the older layout).
        gDatosGenerales().Apartado5 = QStringLiteral("X");
        gDatosGenerales().FECHAVIGOR = vigor;
        // Dates before 20150101, including 0, give the older layout; for example 20131231 gives
        // "frmApartado5" and 20240115 gives "frmApartado5_2015".
        MODGENERAL::MostrarPagina(vigor < 20150101 ? QStringLiteral("frmApartado5")
                                                   : QStringLiteral("frmApartado5_2015"));
        // Pending events are handled and the messages raised while opening are dropped, so a test
        // sees only what its own steps raise.
        QApplication::processEvents();
        mensajes_.limpiar();
        return pagina();
    }

    // Every page closed: the main window shows none.
    static void cerrarPaginas()
    {
        // Unloads the current page until none is left. The loop stops if a page refuses to unload,
        // so it cannot spin forever on that page.
        while (QWidget *p = MODGENERAL::PaginaActual())
            if (!MODGENERAL::DescargarPagina(p))
                break;
        QApplication::processEvents();
    }

    // qobject_cast yields nullptr when no page is shown or when the current page is not a section
    // 5 page.
    PaginaApartado5 *pagina() const { return qobject_cast<PaginaApartado5 *>(MODGENERAL::PaginaActual()); }

    template <class T = QWidget>
    T *control(const QString &nombre) const
    {
        // Null when there is no page or no child with that name; the EXPECT records the missing
        // name as a failure without stopping the test.
        T *c = pagina() != nullptr ? pagina()->findChild<T *>(nombre) : nullptr;
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    // Each question has two boxes: the odd-numbered one is "yes" and the next even one is "no".
    // For example, chk1 and chk2 both answer GRANEMPRESA.
    CasillaFoco *casilla(int n) const { return control<CasillaFoco>(QStringLiteral("chk%1").arg(n)); }

    // A click of the user on a box that is on show; the Tab it sends is
    // handled before returning.
    void pulsarCasilla(int n)
    {
        // The ASSERT leaves this helper early when the box is hidden, so a hidden box is never
        // clicked. A click on a hidden box would not be one the user could make.
        CasillaFoco *c = casilla(n);
        ASSERT_TRUE(c->isVisible()) << "chk" << n;
        // The click lands at the box's centre, as a user's would.
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
        QApplication::processEvents();
    }
    void pulsar(const char *boton)
    {
        // Finds the button by object name among the page's children.
        control<QAbstractButton>(QString::fromLatin1(boton))->click();
        QApplication::processEvents();
    }

    // The answer and what its two boxes show agree.
    void esperarRespuesta(int si, Respuesta r, const char *valor)
    {
        // r is a pointer to a member of DatosApartado5; texto() gives its stored text, where " "
        // stands for unanswered.
        EXPECT_EQ((gApartado5().*r).texto(), QString::fromLatin1(valor)) << "chk" << si;
        // "S" ticks only the yes box and "N" only the no box. With " ", neither box is ticked.
        EXPECT_EQ(casilla(si)->isChecked(), QLatin1String(valor) == QLatin1String("S")) << "chk" << si;
        EXPECT_EQ(casilla(si + 1)->isChecked(), QLatin1String(valor) == QLatin1String("N")) << "chk" << si + 1;
    }

    // Every question a page asks answered so that both checks pass:
    // employees, normal direct estimation, periodic VAT returns in the
    // general regime with exempt operations.
    static void respuestasValidas()
    {
        // Every answer is first set to "N", and then the five listed above are set to "S".
        for (Respuesta r : DatosApartado5::Respuestas)
            gApartado5().*r = QStringLiteral("N");
        gApartado5().SATISRENDTRAB = QStringLiteral("S");
        gApartado5().IRPFDIRECTA = QStringLiteral("S");
        gApartado5().IVA = QStringLiteral("S");
        gApartado5().GENERAL = QStringLiteral("S");
        gApartado5().OPEXSINDCHO = QStringLiteral("S");
    }
};

} // namespace

// Runs every combination of layout and language offset. Offset 0 gives the Spanish texts and
// offset 10000 gives the Basque ones.
TEST_F(FrmApartado5Test, CaptionsOfBothLayoutsInBothLanguages)
{
    struct Caso {
        int desplazamiento;
        const char *titulo;
        const char *lbl1;
        const char *lbl10;
    };
    const Caso casos[] = {
        {0, "APARTADO 5.SITUACIÓN TRIBUTARIA Y DECLARACIONES LIQUIDACIONES", "¿Tiene la condición de Gran Empresa?",
         "¿Satisface Rendimientos procedentes del Arrendamiento de Inmuebles Urbanos sujetos a Retención o Ingreso "
         "a Cuenta?          "},
        {10000, "5. ATALA. ZERGA EGOERA ETA AITORPEN-LIKIDAZIOAK", "Ba al duzu enpresa handiaren izaerarik?",
         "Ordaintzen al duzu atxikipenari edo konturako sarrerari lotutako higiezin hitarren errentamendutik datorren "
         "etekinik?"},
    };
    for (const char *diseno : Disenos) {
        for (const Caso &c : casos) {
            // Names the layout and offset in any failure message.
            SCOPED_TRACE(std::string(diseno) + " " + std::to_string(c.desplazamiento));
            FijarDesplazamientoIdioma(c.desplazamiento);
            // Each case opens a fresh page; steps 175 and 176 close it and reset the model
            // afterwards.
            ASSERT_NE(abrir(VigorDe(QString::fromLatin1(diseno))), nullptr);
            EXPECT_EQ(nombrePagina(), QString::fromLatin1(diseno));
            EXPECT_EQ(pagina()->windowTitle(), QString::fromUtf8(c.titulo));
            // lbl1's whole text is read from its tooltip when it has one, and otherwise from the
            // label itself.
            EXPECT_EQ(control<QLabel>(QStringLiteral("lbl1"))->toolTip().isEmpty()
                          ? control<QLabel>(QStringLiteral("lbl1"))->text()
                          : control<QLabel>(QStringLiteral("lbl1"))->toolTip(),
                      QString::fromUtf8(c.lbl1));
            // A label too long for its room keeps its whole text in the tooltip.
            auto *lbl10 = control<QLabel>(QStringLiteral("lbl10"));
            EXPECT_TRUE(lbl10->text() == QString::fromUtf8(c.lbl10) || lbl10->toolTip() == QString::fromUtf8(c.lbl10));
            // The first question holds the focus: its marker stands in for "(89)".
            EXPECT_EQ(casilla(1)->text(), " ==>");
            EXPECT_EQ(casilla(1)->textoReposo(), "(89)");
            EXPECT_EQ(casilla(3)->text(), "(90)");
            EXPECT_EQ(casilla(2)->text(), "");
            EXPECT_EQ(casilla(55)->text(), "(172)");
            // The yes/no column headings are the same in both languages.
            EXPECT_EQ(control<QLabel>(QStringLiteral("Label26"))->text(), "SI");
            EXPECT_EQ(control<QLabel>(QStringLiteral("Label27"))->text(), "NO");
            EXPECT_EQ(control<QPushButton>(QStringLiteral("cmdInicio"))->toolTip(),
                      c.desplazamiento == 0 ? QStringLiteral("Muestra el panel Datos Generales")
                                            : QStringLiteral("Datu Orokorrak erakusten dira"));
            // The older layout asks two questions more.
            const bool anterior = QLatin1String(diseno) == QLatin1String("frmApartado5");
            // Only the presence of these widgets is checked here, not their visibility: both pairs
            // of boxes and their labels exist only in the older layout.
            for (const char *n : {"chk23", "chk24", "lbl13", "chk35", "chk36", "lbl20"})
                EXPECT_EQ(pagina()->findChild<QWidget *>(QString::fromLatin1(n)) != nullptr, anterior) << n;
            // Screenshots are taken only when the environment variable is set. Two are saved per
            // case: one with VAT answered yes and one with no, each redrawn from the model by
            // PresentaDatos.
            if (qEnvironmentVariableIsSet("DTAVRIN_CAPTURAS")) {
                const QString nombre = QStringLiteral("%1_%2").arg(QString::fromLatin1(diseno)).arg(c.desplazamiento);
                gApartado5().IVA = QStringLiteral("S");
                pagina()->PresentaDatos();
                GuardarCaptura(pagina(), nombre);
                gApartado5().IVA = QStringLiteral("N");
                pagina()->PresentaDatos();
                GuardarCaptura(pagina(), nombre + QStringLiteral("_no"));
            }
            cerrarPaginas();
            ReiniciarModelo();
        }
    }
}

// Clicks the two boxes of the first question in turn and checks the stored answer after each
// click.
TEST_F(FrmApartado5Test, AnswerBoxesCycleThroughTheirValues)
{
    // Each click on a question's box, from the answer the model holds.
    struct Paso {
        int casilla;
        const char *despues;
    };
    // Trace from unanswered: chk1 gives "S", chk1 again gives " ", chk2 gives "N", chk1 gives "S"
    // with chk2 cleared, chk2 gives "N", chk2 again gives " ".
    const Paso pasos[] = {
        {1, "S"},   // unanswered, yes: "S"
        {1, " "},   // the ticked box again takes the answer back
        {2, "N"},
        {1, "S"},   // the no box clears in the same redraw
        {2, "N"},
        {2, " "},   // unticking never stores "N"
    };
    for (const char *diseno : Disenos) {
        SCOPED_TRACE(diseno);
        // Each layout starts from a reset model, so the first step begins unanswered.
        ReiniciarModelo();
        ASSERT_NE(abrir(VigorDe(QString::fromLatin1(diseno))), nullptr);
        // Opening the page is not a change; the first click sets the flag.
        EXPECT_FALSE(gApartado5().MODIFAPARTADO5);
        for (const Paso &p : pasos) {
            pulsarCasilla(p.casilla);
            esperarRespuesta(1, &D::GRANEMPRESA, p.despues);
        }
        EXPECT_TRUE(gApartado5().MODIFAPARTADO5);
        // Another question keeps to itself.
        pulsarCasilla(18);
        esperarRespuesta(17, &D::SATISRENDTRAB, "N");
        esperarRespuesta(1, &D::GRANEMPRESA, " ");
        // Every click is accepted without a message.
        EXPECT_TRUE(mensajes_.mensajes.empty()) << "a click is never refused";
        cerrarPaginas();
    }
}

// Answering VAT (chk27 yes, chk28 no) shows the matching group of questions and sets every answer
// of the other group to "N".
TEST_F(FrmApartado5Test, VatAnswerShowsItsGroupAndAnswersTheOtherWithNo)
{
    struct Caso {
        const char *ivaAntes;
        int casilla;
        const char *ivaDespues;
        bool conIvaANo;      // the ten questions asked with VAT returns become "N"
        bool sinIvaANo;      // the four asked without them become "N"
        bool afirmativo;     // which frame is on show
        bool negativo;
    };
    // The answers asked only with periodic VAT returns and only without them.
    const Respuesta ConIva[] = {&D::GENERAL, &D::RECARGO, &D::AGENCIASOPERACION, &D::AGENCIASGLOBAL,
                                &D::BIENESUSADOS, &D::BIENESMARGEN, &D::Agric, &D::SIMPLIF,
                                &D::OPEXSINDCHO, &D::IVACAJA};
    const Respuesta SinIva[] = {&D::NORECARGO, &D::NOAGRIC, &D::NOEXENTAS, &D::NOCONCIERTO};
    // Traces: from " " or "N", yes gives "S", resets the four without-VAT answers, shows
    // FrmAfirmativo. From "S", yes gives " ", resets both groups, shows neither frame. From " " or
    // "S", no gives "N", resets the ten with-VAT answers, shows FrmNegativo. From "N", no gives "
    // " and resets both groups.
    const Caso casos[] = {
        {" ", 27, "S", false, true, true, false},
        {"N", 27, "S", false, true, true, false},
        {"S", 27, " ", true, true, false, false},
        {" ", 28, "N", true, false, false, true},
        {"S", 28, "N", true, false, false, true},
        {"N", 28, " ", true, true, false, false},
    };
    for (const char *diseno : Disenos) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(diseno) + " IVA '" + c.ivaAntes + "' chk" + std::to_string(c.casilla));
            ReiniciarModelo();
            // Every dependent answer "S", so that a reset shows.
            for (Respuesta r : ConIva)
                gApartado5().*r = QStringLiteral("S");
            for (Respuesta r : SinIva)
                gApartado5().*r = QStringLiteral("S");
            gApartado5().IVA = QString::fromLatin1(c.ivaAntes);
            ASSERT_NE(abrir(VigorDe(QString::fromLatin1(diseno))), nullptr);

            pulsarCasilla(c.casilla);
            esperarRespuesta(27, &D::IVA, c.ivaDespues);
            for (Respuesta r : ConIva)
                EXPECT_EQ((gApartado5().*r).texto(), c.conIvaANo ? "N" : "S");
            for (Respuesta r : SinIva)
                EXPECT_EQ((gApartado5().*r).texto(), c.sinIvaANo ? "N" : "S");
            // The frames are looked up by name; whether each is visible shows which group is on
            // show.
            EXPECT_EQ(control(QStringLiteral("FrmAfirmativo"))->isVisible(), c.afirmativo);
            EXPECT_EQ(control(QStringLiteral("FrmNegativo"))->isVisible(), c.negativo);
            // The group on show shows its answers as they are.
            if (c.afirmativo)
                esperarRespuesta(29, &D::GENERAL, "S");
            if (c.negativo)
                esperarRespuesta(47, &D::NORECARGO, "S");
            // chk55 is the yes box of IVACAJA, so it is ticked only in the cases where IVACAJA
            // kept its "S".
            EXPECT_EQ(casilla(55)->isChecked(), gApartado5().IVACAJA == "S");
            cerrarPaginas();
        }
    }
}

// All three dates fall before 20150101, so every case opens the older layout.
TEST_F(FrmApartado5Test, ModulesQuestionOfTheOlderLayoutEndsIn2014)
{
    struct Caso {
        int32_t vigor;
        bool pregunta;
        const char *respuesta;
    };
    // Dates 0 and 20131231 keep the modules question on show and its "S" answer; 20140101 hides
    // the question and stores "N".
    const Caso casos[] = {{0, true, "S"}, {20131231, true, "S"}, {20140101, false, "N"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.vigor);
        ReiniciarModelo();
        gApartado5().IRPFOBJETIVA = QStringLiteral("S");
        // abrir is given the date itself, not a layout name.
        ASSERT_NE(abrir(c.vigor), nullptr);
        EXPECT_EQ(nombrePagina(), "frmApartado5");
        for (const char *n : {"chk23", "chk24", "lbl13"})
            EXPECT_EQ(control(QString::fromLatin1(n))->isVisible(), c.pregunta) << n;
        EXPECT_EQ(gApartado5().IRPFOBJETIVA, c.respuesta);
        // Setting the hidden question to "N" on opening does not set the change flag.
        EXPECT_FALSE(gApartado5().MODIFAPARTADO5) << "loading is no change";
        // Every answer applies the rule again.
        pulsarCasilla(1);
        EXPECT_EQ(gApartado5().IRPFOBJETIVA, c.respuesta);
        cerrarPaginas();
    }
}

// Tries every leave button on both layouts with answers that break a rule, and with answers that
// pass.
TEST_F(FrmApartado5Test, BrokenRuleOnLeavingShowsItsMessageAndKeepsThePage)
{
    struct Caso {
        const char *nombre;
        void (*preparar)();
        bool cambio;          // an answer given on the page before leaving
        int mensaje;          // 0: the page is left
    };
    // Message 82 is raised for a blank answer and 704 when every answer is "no". Message 692 is
    // raised for corporate tax with exempt, but only once the page has been changed. Every rule
    // message has title 83.
    const Caso casos[] = {
        // An unanswered question stops every leave.
        {"blank", [] {}, false, 82},
        {"every answer no",
         [] {
             for (Respuesta r : DatosApartado5::Respuestas)
                 gApartado5().*r = QStringLiteral("N");
         },
         false, 704},
        // The rules between the answers run only after a change.
        {"corporate tax and exempt, unchanged",
         [] {
             respuestasValidas();
             gApartado5().SOCIEDADES = QStringLiteral("S");
             gApartado5().EXENTASOCI = QStringLiteral("S");
             gApartado5().IRPFDIRECTA = QStringLiteral("N");
         },
         false, 0},
        {"corporate tax and exempt, changed",
         [] {
             respuestasValidas();
             gApartado5().SOCIEDADES = QStringLiteral("S");
             gApartado5().EXENTASOCI = QStringLiteral("S");
             gApartado5().IRPFDIRECTA = QStringLiteral("N");
         },
         true, 692},
    };
    for (const char *diseno : Disenos) {
        for (const char *boton : {"cmdAnterior", "cmdInicio", "PicAnterior"}) {
            for (const Caso &c : casos) {
                SCOPED_TRACE(std::string(diseno) + " " + boton + " " + c.nombre);
                ReiniciarModelo();
                // Captureless lambdas convert to the plain function pointer stored in Caso.
                c.preparar();
                // The prepared answers are saved with GuardarDatosAuxiliares before the page
                // opens.
                gApartado5().GuardarDatosAuxiliares();
                ASSERT_NE(abrir(VigorDe(QString::fromLatin1(diseno))), nullptr);
                if (c.cambio) {
                    // Every prepared case that asks for a change has GRANEMPRESA at "N", so this
                    // click stores "S" and sets the change flag.
                    pulsarCasilla(1);   // large company: "N" becomes "S"
                    ASSERT_TRUE(gApartado5().MODIFAPARTADO5);
                }
                // A copy of the answers before leaving, so a refusal can be shown to leave the
                // answers untouched.
                const DatosApartado5 antes = gApartado5();
                pulsar(boton);
                // A leave with no change goes back to FrmDatGen. It neither marks the section as
                // filled nor the declaration as modified.
                if (c.mensaje == 0) {
                    EXPECT_TRUE(mensajes_.mensajes.empty());
                    EXPECT_EQ(nombrePagina(), "FrmDatGen");
                    EXPECT_FALSE(gApartado5().APARTADO5LLENO) << "no change: nothing marked";
                    EXPECT_FALSE(gEstado().DeclaracionModificada);
                } else {
                    // A refused leave raises exactly one message, keeps the page and the change
                    // flag, and leaves the program not busy.
                    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
                    EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, c.mensaje);
                    EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 83);
                    EXPECT_EQ(nombrePagina(), QString::fromLatin1(diseno)) << "the page stays";
                    EXPECT_EQ(gApartado5().MODIFAPARTADO5, c.cambio);
                    EXPECT_EQ(gApartado5().GRANEMPRESA, antes.GRANEMPRESA);
                    EXPECT_FALSE(gEstado().DeclaracionModificada);
                    EXPECT_FALSE(MODGENERAL::EstaOcupado());
                    EXPECT_TRUE(mensajes_.focos.isEmpty()) << "the page moves no focus";
                }
                cerrarPaginas();
                // Messages are cleared after closing, so the next case starts with none.
                mensajes_.limpiar();
            }
        }
    }
}

// Runs on both layouts, starting each time from answers that pass both checks.
TEST_F(FrmApartado5Test, LeavingAfterAChangeMarksTheSectionAndCancelRestores)
{
    for (const char *diseno : Disenos) {
        SCOPED_TRACE(diseno);
        ReiniciarModelo();
        respuestasValidas();
        gApartado5().GuardarDatosAuxiliares();
        // Cleared here so the check after Cancel shows the page set FormularioAnterior itself.
        gEstado().FormularioAnterior.clear();
        ASSERT_NE(abrir(VigorDe(QString::fromLatin1(diseno))), nullptr);
        // No later part marked: nowhere to go on to.
        EXPECT_FALSE(control(QStringLiteral("cmdSiguiente"))->isEnabled());
        EXPECT_FALSE(control(QStringLiteral("PicSiguiente"))->isEnabled());
        EXPECT_TRUE(control(QStringLiteral("cmdSiguiente"))->isVisible());

        // Cancel after a change puts the answers back.
        pulsarCasilla(1);
        EXPECT_EQ(gApartado5().GRANEMPRESA, "S");
        // Cancel goes back to FrmDatGen, records this layout as the previous form, and brings back
        // the "N" saved by GuardarDatosAuxiliares. It also clears both change flags.
        pulsar("cmdCancelar");
        EXPECT_EQ(nombrePagina(), "FrmDatGen");
        EXPECT_EQ(gEstado().FormularioAnterior, QString::fromLatin1(diseno));
        EXPECT_EQ(gApartado5().GRANEMPRESA, "N");
        EXPECT_FALSE(gApartado5().MODIFAPARTADO5);
        EXPECT_FALSE(gEstado().DeclaracionModificada);
        cerrarPaginas();

        // Siguiente to section 6 after a change that passes both checks.
        gDatosGenerales().Apartado6 = QStringLiteral("X");
        ASSERT_NE(abrir(VigorDe(QString::fromLatin1(diseno))), nullptr);
        EXPECT_TRUE(control(QStringLiteral("cmdSiguiente"))->isEnabled());
        EXPECT_TRUE(control(QStringLiteral("PicSiguiente"))->isEnabled());
        // The no of corporate tax taken back and given again.
        pulsarCasilla(4);
        EXPECT_EQ(gApartado5().SOCIEDADES, " ");
        pulsarCasilla(4);
        EXPECT_EQ(gApartado5().SOCIEDADES, "N");
        EXPECT_TRUE(gApartado5().MODIFAPARTADO5);
        // Leaving forward after a change opens frmApartado6, marks the section as filled, clears
        // the page's change flag and marks the declaration as modified.
        pulsar("cmdSiguiente");
        EXPECT_TRUE(mensajes_.mensajes.empty());
        EXPECT_EQ(nombrePagina(), "frmApartado6");
        EXPECT_TRUE(gApartado5().APARTADO5LLENO);
        EXPECT_FALSE(gApartado5().MODIFAPARTADO5);
        EXPECT_TRUE(gEstado().DeclaracionModificada);
        cerrarPaginas();
        // Section 6 and the modified flag are reset so the next layout starts like the first.
        gDatosGenerales().Apartado6.clear();
        gEstado().DeclaracionModificada = false;
    }
}

// Checks where the focus goes after a click or an Enter on a given box, for each layout and VAT
// answer.
TEST_F(FrmApartado5Test, FocusMovesOnAfterEveryAnswerAndEnterInThePagesOwnOrder)
{
    struct Caso {
        const char *diseno;
        const char *iva;
        int desde;
        bool tecla;        // Enter instead of a click
        const char *hasta;
    };
    // Examples: from chk22 the older layout goes to chk23 and the 2015 layout to chk25, since it
    // lacks chk23 and chk24. From chk28, focus goes to chk29 with VAT "S", to chk47 with "N", and
    // to cmdInicio with " ". From chk56 with "S", it wraps to chk1.
    const Caso casos[] = {
        {"frmApartado5_2015", " ", 16, false, "chk21"},
        {"frmApartado5_2015", " ", 16, true, "chk21"},
        {"frmApartado5", " ", 22, true, "chk23"},
        {"frmApartado5_2015", " ", 22, true, "chk25"},
        {"frmApartado5_2015", "S", 56, true, "chk1"},
        {"frmApartado5_2015", "N", 54, true, "cmdInicio"},
        {"frmApartado5_2015", " ", 28, true, "cmdInicio"},
        {"frmApartado5_2015", "S", 28, true, "chk29"},
        {"frmApartado5_2015", "N", 28, true, "chk47"},
        {"frmApartado5", "S", 17, true, "chk55"},
        {"frmApartado5", "S", 34, true, "chk35"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.diseno) + " chk" + std::to_string(c.desde) + (c.tecla ? " Enter" : " click"));
        ReiniciarModelo();
        gApartado5().IVA = QString::fromLatin1(c.iva);
        ASSERT_NE(abrir(VigorDe(QString::fromLatin1(c.diseno))), nullptr);
        // The page opens with the focus on its first question.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "chk1");
        EXPECT_EQ(casilla(1)->text(), " ==>");
        CasillaFoco *desde = casilla(c.desde);
        // Focus is moved by hand, as Tab would move it, so the test starts from the box under
        // test.
        desde->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(desde->hasFocus());
        EXPECT_EQ(desde->text(), " ==>");
        const bool marcada = desde->isChecked();
        // Enter moves the focus on without ticking the box or changing the answers.
        if (c.tecla) {
            QTest::keyClick(desde, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(desde->isChecked(), marcada) << "Enter answers nothing";
            EXPECT_FALSE(gApartado5().MODIFAPARTADO5);
        } else {
            pulsarCasilla(c.desde);
        }
        QWidget *foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_EQ(foco->objectName().toStdString(), c.hasta);
        // The marker leaves with the focus.
        const bool si = c.desde % 2 == 1;
        EXPECT_EQ(desde->text(), si ? desde->textoReposo() : QString());
        // The marker is checked only when the focus lands on another answer box; cmdInicio is not
        // one.
        if (auto *siguiente = qobject_cast<CasillaFoco *>(foco)) {
            EXPECT_EQ(siguiente->text(), " ==>");
        }
        cerrarPaginas();
    }
}

TEST_F(FrmApartado5Test, AnswersGivenOnThePageAreStoredAndReadBack)
{
    // A start of activity, typed on the general-data page, whose section 5
    // is answered on its page and saved; then opened from the list.
    struct Caso {
        // Inicio 0 leads to the older layout and Vigor2015 to the 2015 layout, through the
        // FECHAVIGOR checked at step 508.
        int32_t inicio;         // the start date of section 3 gives the date of effect
        const char *diseno;
    };
    const Caso casos[] = {{0, "frmApartado5"}, {Vigor2015, "frmApartado5_2015"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.diseno);
        ReiniciarModelo();
        // Opens the general-data page of a new declaration, which the helpers below drive.
        ventana_->NuevaDeclaracion(false);
        gApartado3().setFechaInicio(c.inicio);
        auto *datgen = MODGENERAL::PaginaActual();
        ASSERT_NE(datgen, nullptr);
        // Each field gets the focus, has its old text selected and replaced by typing. Clearing
        // the focus then sends the focus-out that leaving the box by hand would send.
        auto escribir = [datgen](const char *nombre, const QString &texto) {
            auto *caja = datgen->findChild<CajaTexto *>(QString::fromLatin1(nombre));
            ASSERT_NE(caja, nullptr) << nombre;
            caja->setFocus(Qt::TabFocusReason);
            caja->selectAll();
            QTest::keyClicks(caja, texto);
            caja->clearFocus();
        };
        auto pulsarDatGen = [datgen](const char *nombre) {
            datgen->findChild<QAbstractButton *>(QString::fromLatin1(nombre))->click();
            QApplication::processEvents();
        };
        pulsarDatGen("chkDeclaracionInicio");
        pulsarDatGen("chkPorDefinitivo");
        escribir("txtDNI", QStringLiteral("B12345674"));
        escribir("txtNombre", QStringLiteral("GARCIA LOPEZ, ANA"));
        escribir("mskFechaDeclaracion", QStringLiteral("01022024"));
        escribir("mskFechaInscrip", QStringLiteral("15012024"));
        pulsarDatGen("chkElMismo");
        ASSERT_EQ(gDatosGenerales().Apartado5, "X");
        EXPECT_EQ(gDatosGenerales().FECHAVIGOR, c.inicio);
        mensajes_.limpiar();
        pulsarDatGen("cmdApartado5");
        // The message text is built only when the assertion fails, that is, when the list is not
        // empty.
        ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
        ASSERT_EQ(nombrePagina(), QString::fromLatin1(c.diseno));

        // Every question the layout asks, answered by its boxes.
        std::vector<int> casillas = {2,  3,  6,  8,  10, 12, 14, 16, 17, 20, 22, 26, 27,
                                     29, 32, 34, 38, 40, 42, 44, 56, 45};
        const bool anterior = QLatin1String(c.diseno) == QLatin1String("frmApartado5");
        // Only the older layout has the two extra questions, so their "no" boxes are added for it
        // alone.
        if (anterior) {
            casillas.push_back(24);
            casillas.push_back(36);
        }
        for (int n : casillas)
            pulsarCasilla(n);
        EXPECT_EQ(gApartado5().NOCONCIERTO, "N") << "the VAT yes answered the other group";
        pulsar("cmdInicio");
        ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
        ASSERT_EQ(nombrePagina(), "FrmDatGen");
        EXPECT_TRUE(gApartado5().APARTADO5LLENO);
        EXPECT_TRUE(gEstado().DeclaracionModificada);
        // The 2015 layout never asks the modules and global travel-agency
        // questions: they stay unanswered, and a marked section's blank
        // comes back as "N".
        EXPECT_EQ(gApartado5().IRPFOBJETIVA, anterior ? "N" : " ");
        EXPECT_EQ(gApartado5().AGENCIASGLOBAL, anterior ? "N" : " ");

        // Accept on the general-data page saves the declaration and closes every page.
        MODGENERAL::PaginaActual()->findChild<QAbstractButton *>(QStringLiteral("cmdAceptar"))->click();
        QApplication::processEvents();
        ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
        ASSERT_EQ(MODGENERAL::PaginaActual(), nullptr) << "Accept returns to the main window";
        // ultimaClave() must give a positive key for the saved declaration; it is used to open it
        // again below.
        const int32_t clave = ultimaClave();
        ASSERT_GT(clave, 0);

        // Read back through the data server, as the list opens it.
        ReiniciarModelo();
        // Mode "C", the saved key and the list as previous form make FrmDatGen load that
        // declaration.
        gDeclaraciones().Modo = QStringLiteral("C");
        gDeclaraciones().csde = clave;
        gEstado().FormularioAnterior = QStringLiteral("FrmDecLista");
        MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
        // A company with employees, VAT returns in the general regime with
        // exempt operations; every other answer no, as given or as read back.
        std::vector<Respuesta> si = {&D::SOCIEDADES, &D::SATISRENDTRAB, &D::IVA, &D::GENERAL, &D::OPEXSINDCHO};
        // Every stored answer is checked by its slot in Respuestas. The 2015 layout's unasked
        // blanks are read back as "N" too.
        for (int i = 0; i < DatosApartado5::NumeroRespuestas; ++i) {
            const Respuesta r = DatosApartado5::Respuestas[i];
            const bool esSi = std::find(si.begin(), si.end(), r) != si.end();
            EXPECT_EQ((gApartado5().*r).texto(), esSi ? "S" : "N") << "slot " << i;
        }
        EXPECT_TRUE(gApartado5().APARTADO5LLENO);
        MODGENERAL::PaginaActual()->findChild<QAbstractButton *>(QStringLiteral("cmdApartado5"))->click();
        QApplication::processEvents();
        ASSERT_EQ(nombrePagina(), QString::fromLatin1(c.diseno));
        for (int n : casillas) {
            // The other box of each pair: 45 pairs with 46, and 56 with 55. The box clicked must
            // be ticked and its partner not.
            const int pareja = n % 2 == 1 ? n + 1 : n - 1;
            EXPECT_TRUE(casilla(n)->isChecked()) << "chk" << n;
            EXPECT_FALSE(casilla(pareja)->isChecked()) << "chk" << pareja;
        }
        // The VAT yes read back shows the with-VAT group again.
        EXPECT_TRUE(control(QStringLiteral("FrmAfirmativo"))->isVisible());
        cerrarPaginas();
        // Cleared so the next case starts with the declaration unmodified.
        gEstado().DeclaracionModificada = false;
    }
}
