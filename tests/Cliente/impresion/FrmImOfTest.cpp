// The print dialog in the running program: captions, defaults, the jobs each
// choice sends, the printer chosen for the session, failures of the printer
// and a run that cannot be interrupted.

#include "ProgramaPrueba.h"

#include "FrmImOf.h"
#include "GrabadorImpresion.h"
#include "ModGeneralVentanas.h"
#include "RegistroPaginas.h"
#include "RegistroPaginasDeclaracion.h"
#include "cDatosGenerales.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <functional>

namespace {

// A recorder that can act in the middle of a run, as a user would while the
// run waits between pages.
class GrabadorConPausa : public GrabadorImpresion {
public:
    // Run after every finished document when set; left empty it does nothing, so the recorder then
    // behaves like its base.
    std::function<void()> alTerminarDocumento;
    // The base records the end first, so the callback already sees the finished document counted
    // in `Documentos()`.
    void FinDocumento() override
    {
        GrabadorImpresion::FinDocumento();
        if (alTerminarDocumento)
            alTerminarDocumento();
    }
};

// Dialog tests on the running program. Each print run gets a fresh surface from the factory set in
// SetUp, but every surface forwards to the single `grabador_`, so documents from several runs pile
// up until `Limpiar`.
class FrmImOfTest : public ProgramaPrueba {
protected:
    void registrarPaginas() override
    {
        // The general-data page reopened on closing is the program's own
        // concern; here it only has to be shown.
        RegistroPaginas::Registrar(QStringLiteral("FrmDatGen"), [](QWidget *padre) { return new QWidget(padre); });
    }

    // The base setup and main window come first, then the surface factory, then the declaration
    // data that printing needs.
    void SetUp() override
    {
        ProgramaPrueba::SetUp();
        abrirVentanaPrincipal();
        grabador_ = std::make_shared<GrabadorConPausa>();
        // The lambda captures the shared pointer by value, so the recorder lives as long as the
        // factory does, even past the fixture's own use.
        FrmImOf::Superficie() = [g = grabador_] {
            // The factory must return an owning `unique_ptr`, while the test keeps the recorder to
            // inspect it; this wrapper bridges the two by forwarding each call unchanged.
            struct Envoltura : SuperficieImpresion {
                std::shared_ptr<GrabadorConPausa> g;
                void Linea(PuntoMm a, PuntoMm b, float w, const QColor &c) override { g->Linea(a, b, w, c); }
                void Recuadro(PuntoMm a, PuntoMm b, float w, const QColor &c) override { g->Recuadro(a, b, w, c); }
                void Relleno(PuntoMm a, PuntoMm b, const QColor &c) override { g->Relleno(a, b, c); }
                void Texto(PuntoMm p, const QString &t, const EstiloLetra &e, const QColor &c) override
                {
                    g->Texto(p, t, e, c);
                }
                void Imagen(ImagenImpresion i, const RectMm &r) override { g->Imagen(i, r); }
                void FinDocumento() override { g->FinDocumento(); }
                void Terminar() override { g->Terminar(); }
            };
            auto e = std::make_unique<Envoltura>();
            e->g = g;
            return std::unique_ptr<SuperficieImpresion>(std::move(e));
        };
        // A DNI that is not empty lets the tests tell an intact declaration from one emptied after
        // printing or cancelling.
        rellenarDeclaracion();
    }

    void TearDown() override
    {
        // The factory is static, so it is cleared before the base teardown; otherwise a later test
        // would still draw into this fixture's recorder.
        FrmImOf::Superficie() = nullptr;
        ProgramaPrueba::TearDown();
    }

    // This is the minimum the dialog prints. Tests refill it after any run that emptied the
    // declaration.
    static void rellenarDeclaracion()
    {
        cDatosGenerales &d = gDatosGenerales();
        d.DNI = QStringLiteral("12345678Z");
        d.NOMBRE = QStringLiteral("GARAY ETXEBERRIA, MIREN");
        d.Causa1 = QStringLiteral("I");
        d.FECHADECLARACION = 20150310;
    }

    // The page is opened through `MostrarPagina` and cast to the dialog type; a failed cast is
    // reported but still returned.
    FrmImOf *abrirDialogo()
    {
        auto *w = qobject_cast<FrmImOf *>(MODGENERAL::MostrarPagina(QStringLiteral("FrmImOf")));
        EXPECT_NE(w, nullptr);
        return w;
    }

    // Looks a child up by object name and reports the missing name on failure.
    template <typename T>
    static T *control(QWidget *w, const char *nombre)
    {
        auto *c = w->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }

    // The copy strip painted in each document, in order.
    QList<ImagenImpresion> tirasPorDocumento() const
    {
        QList<ImagenImpresion> r(grabador_->Documentos(), ImagenImpresion::Ninguna);
        for (const auto &l : grabador_->Llamadas()) {
            if (l.tipo == LlamadaImpresion::Tipo::Imagen && l.trabajo < r.size() &&
                (l.imagen == ImagenImpresion::Administracion || l.imagen == ImagenImpresion::Interesado ||
                 l.imagen == ImagenImpresion::Borrador))
                r[l.trabajo] = l.imagen;
        }
        return r;
    }

    std::shared_ptr<GrabadorConPausa> grabador_;
};

// Checks every caption against both languages, plus the window title and the Aceptar tooltip.
TEST_F(FrmImOfTest, CadaControlLlevaSuTextoEnAmbosIdiomas)
{
    const struct {
        const char *control;
        const char *castellano;
        const char *euskera;
    } casos[] = {
        {"fraopciones", " OPCIONES DE IMPRESIÓN ", "INPRIMATZEKO AUKERAK"},
        {"frameTipoImpreso", "Tipo de Impreso", "Inpirimaki mota"},
        {"optTipoImpreso_0", "Oficial", "Ofiziala"},
        {"optTipoImpreso_1", "Borrador", "Zirriborroa"},
        {"fracopias", "  Copias  ", " Kopiak "},
        {"chkCopiaInteresado", "Copia Interesado", "Interesatuaren kopia"},
        {"chkCopiaAdministracion", "Copia Administración", "Administrazioaren kopia"},
        {"btnOpcionesImpresora", "&Opciones Impresora", "&Inprimagailuaren aukerak"},
        {"btnAceptar", "&Aceptar", "&Ados"},
        {"btnCancelar", "&Cancelar", "&Utzi"},
    };
    // Offset 0 yields the Spanish captions and 10000 the Basque ones, as the table shows.
    for (int desplazamiento : {0, 10000}) {
        FijarDesplazamientoIdioma(desplazamiento);
        FrmImOf *w = abrirDialogo();
        EXPECT_EQ(w->windowTitle(), desplazamiento == 0 ? QStringLiteral(" IMPRESIÓN") : QStringLiteral("INPRIMAKETA"));
        for (const auto &c : casos) {
            SCOPED_TRACE(c.control);
            QWidget *x = control<QWidget>(w, c.control);
            QString texto;
            // Group boxes carry their caption as a title and buttons as text; any other widget
            // leaves the text empty, so the expectation fails.
            if (auto *g = qobject_cast<QGroupBox *>(x))
                texto = g->title();
            else if (auto *b = qobject_cast<QAbstractButton *>(x))
                texto = b->text();
            EXPECT_EQ(texto, QString::fromUtf8(desplazamiento == 0 ? c.castellano : c.euskera));
            // Options and check boxes show their whole caption.
            if (qobject_cast<QCheckBox *>(x) || qobject_cast<QRadioButton *>(x)) {
                // A preferred width larger than the actual width would mean the caption is cut.
                EXPECT_LE(x->sizeHint().width(), x->width());
            }
        }
        EXPECT_EQ(control<QWidget>(w, "btnAceptar")->toolTip(),
                  desplazamiento == 0 ? QStringLiteral("Se realiza la impresión de la declaración.")
                                      : QStringLiteral("Aitorpena inprimatzen du"));
        // Cancelling closes the dialog, so the next language opens a fresh one.
        control<QPushButton>(w, "btnCancelar")->click();
    }
}

TEST_F(FrmImOfTest, AlAbrirseProponeElOficialConLasDosCopias)
{
    FrmImOf *w = abrirDialogo();
    EXPECT_TRUE(control<QRadioButton>(w, "optTipoImpreso_0")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(w, "optTipoImpreso_1")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "chkCopiaAdministracion")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "chkCopiaInteresado")->isChecked());
    // The declaration menus stay off while the dialog is open.
    EXPECT_FALSE(ventana_->BotonBarra(2)->isEnabled());
}

// Each case sets the choices, prints, and checks the strip of every document. With Apartado2 set,
// each copy takes two pages, as in the second row's four strips. A draft ignores both check boxes
// and gives one Borrador per page.
TEST_F(FrmImOfTest, CadaEleccionEnviaSusTrabajosEnOrden)
{
    using I = ImagenImpresion;
    const struct {
        const char *nombre;
        bool borrador, administracion, interesado, apartado2;
        QList<I> tiras;
    } casos[] = {
        {"oficial, dos copias", false, true, true, false, {I::Administracion, I::Interesado}},
        {"oficial, dos copias, pagina 2", false, true, true, true,
         {I::Administracion, I::Administracion, I::Interesado, I::Interesado}},
        {"solo interesado", false, false, true, false, {I::Interesado}},
        {"solo administracion", false, true, false, false, {I::Administracion}},
        {"borrador con las dos casillas", true, true, true, false, {I::Borrador}},
        {"borrador sin casillas", true, false, false, true, {I::Borrador, I::Borrador}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Recorder and messages are reset per case, and the declaration is refilled because the
        // previous successful print emptied it, as the checks at the end of each case show.
        grabador_->Limpiar();
        mensajes_.limpiar();
        rellenarDeclaracion();
        // An empty string clears Apartado2 so that each case controls the page count by itself.
        gDatosGenerales().Apartado2 = c.apartado2 ? QStringLiteral("X") : QString();
        FrmImOf *w = abrirDialogo();
        control<QRadioButton>(w, c.borrador ? "optTipoImpreso_1" : "optTipoImpreso_0")->setChecked(true);
        control<QCheckBox>(w, "chkCopiaAdministracion")->setChecked(c.administracion);
        control<QCheckBox>(w, "chkCopiaInteresado")->setChecked(c.interesado);
        QTest::mouseClick(control<QPushButton>(w, "btnAceptar"), Qt::LeftButton);
        // `Terminado` shows the surface was finished after the last document.
        EXPECT_EQ(tirasPorDocumento(), c.tiras);
        EXPECT_TRUE(grabador_->Terminado());
        EXPECT_TRUE(mensajes_.mensajes.empty());
        // Printed: the dialog closed, the declaration emptied and opened again
        // from the store on the general-data page.
        QWidget *actual = MODGENERAL::PaginaActual();
        ASSERT_NE(actual, nullptr);
        EXPECT_EQ(actual->objectName(), QStringLiteral("FrmDatGen"));
        EXPECT_EQ(gDeclaraciones().Modo, QStringLiteral("C"));
        EXPECT_TRUE(gDatosGenerales().DNI.isEmpty());
    }
}

// An official print with neither copy ticked gives message 702 with title 703 in the current
// language. Nothing reaches the recorder, and the dialog stays open with the user's choices and
// the declaration intact.
TEST_F(FrmImOfTest, ElOficialSinCopiasAvisaYNoImprimeNada)
{
    for (int desplazamiento : {0, 10000}) {
        FijarDesplazamientoIdioma(desplazamiento);
        mensajes_.limpiar();
        FrmImOf *w = abrirDialogo();
        control<QCheckBox>(w, "chkCopiaAdministracion")->setChecked(false);
        control<QCheckBox>(w, "chkCopiaInteresado")->setChecked(false);
        // Pressing the `PicOKey` tool button must act like Aceptar.
        control<QToolButton>(w, "PicOKey")->click();
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, 702);
        EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 703);
        EXPECT_EQ(mensajes_.mensajes[0].texto, desplazamiento == 0 ? QStringLiteral("Seleccionar copias a imprimir")
                                                                    : QStringLiteral("Inprimatzeko kopiak aukeratu"));
        EXPECT_EQ(grabador_->Llamadas().size(), 0);
        EXPECT_EQ(MODGENERAL::PaginaActual(), w);
        EXPECT_TRUE(control<QRadioButton>(w, "optTipoImpreso_0")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(w, "chkCopiaAdministracion")->isChecked());
        EXPECT_FALSE(gDatosGenerales().DNI.isEmpty());
        control<QPushButton>(w, "btnCancelar")->click();
        // Cancel empties the declaration, as the next test shows, so it is refilled for the second
        // language.
        rellenarDeclaracion();
    }
}

// The `PicCan` tool button acts like Cancelar: nothing is printed, and the stored declaration is
// reopened on the general-data page.
TEST_F(FrmImOfTest, CancelarNoImprimeYVuelveALaDeclaracionGuardada)
{
    FrmImOf *w = abrirDialogo();
    control<QToolButton>(w, "PicCan")->click();
    EXPECT_EQ(grabador_->Llamadas().size(), 0);
    ASSERT_NE(MODGENERAL::PaginaActual(), nullptr);
    EXPECT_EQ(MODGENERAL::PaginaActual()->objectName(), QStringLiteral("FrmDatGen"));
    EXPECT_EQ(gDeclaraciones().Modo, QStringLiteral("C"));
    EXPECT_TRUE(gDatosGenerales().DNI.isEmpty());
}

// Apartado3 adds a second page, so the default two copies give four documents. After each one the
// callback tries every command and a window close, and each must be ignored while the run is in
// progress.
TEST_F(FrmImOfTest, DuranteLaImpresionLasOrdenesYElCierreNoHacenNada)
{
    gDatosGenerales().Apartado3 = QStringLiteral("X");
    FrmImOf *w = abrirDialogo();
    int intentos = 0;
    // Captures by reference, so it is cleared right after the run, before the captured locals go
    // out of scope.
    grabador_->alTerminarDocumento = [&] {
        ++intentos;
        EXPECT_TRUE(w->ImpresionEnCurso());
        control<QPushButton>(w, "btnAceptar")->click();
        control<QPushButton>(w, "btnCancelar")->click();
        control<QPushButton>(w, "btnOpcionesImpresora")->click();
        ventana_->Salir();
        EXPECT_FALSE(ventana_->close());
        // The declaration being printed is still there.
        EXPECT_EQ(gDatosGenerales().DNI, QStringLiteral("12345678Z"));
        EXPECT_EQ(MODGENERAL::PaginaActual(), w);
    };
    bool dialogoAbierto = false;
    // Any attempt to open the printer dialog is recorded and refused; `dialogoAbierto` staying
    // false proves the options button did nothing mid-run.
    FrmImOf::Dialogo() = [&](QPrinter &, QWidget *) {
        dialogoAbierto = true;
        return false;
    };
    control<QPushButton>(w, "btnAceptar")->click();
    FrmImOf::Dialogo() = nullptr;
    grabador_->alTerminarDocumento = nullptr;
    // One run: two pages for each of the two copies.
    EXPECT_EQ(intentos, 4);
    EXPECT_EQ(grabador_->Documentos(), 4);
    EXPECT_FALSE(dialogoAbierto);
    // `Salir` and the refused close left the window up; after the run the in-progress flag is off
    // and the general-data page is shown.
    EXPECT_TRUE(ventana_->isVisible());
    EXPECT_FALSE(gEstado().ImpresionEnCurso);
    EXPECT_EQ(MODGENERAL::PaginaActual()->objectName(), QStringLiteral("FrmDatGen"));
}

// Uses the real session printer instead of the recorder, and keeps the printer-dialog hook so the
// test's replacement can be undone.
class FrmImOfImpresoraTest : public FrmImOfTest {
protected:
    void SetUp() override
    {
        FrmImOfTest::SetUp();
        FrmImOf::Superficie() = nullptr;
        anterior_ = FrmImOf::Dialogo();
    }
    // The hook and the session printer are static, so both are restored before the base teardown,
    // which also clears the surface factory.
    void TearDown() override
    {
        FrmImOf::Dialogo() = anterior_;
        QPrinter &p = FrmImOf::ImpresoraSesion();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString());
        FrmImOfTest::TearDown();
    }
    FrmImOf::DialogoImpresora anterior_;
};

TEST_F(FrmImOfImpresoraTest, SinImpresoraNiArchivoLoDiceYNoDaNadaPorImpreso)
{
    // PDF output with no file name leaves nowhere to print.
    QPrinter &p = FrmImOf::ImpresoraSesion();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString());
    for (int desplazamiento : {0, 10000}) {
        FijarDesplazamientoIdioma(desplazamiento);
        mensajes_.limpiar();
        FrmImOf *w = abrirDialogo();
        control<QCheckBox>(w, "chkCopiaInteresado")->setChecked(false);
        control<QPushButton>(w, "btnAceptar")->click();
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 703);
        // The message names the options button by its caption in the current language and uses the
        // critical icon.
        EXPECT_TRUE(mensajes_.mensajes[0].texto.contains(desplazamiento == 0 ? QStringLiteral("\"Opciones Impresora\"")
                                                                               : QStringLiteral("\"Inprimagailuaren aukerak\"")));
        EXPECT_EQ(mensajes_.mensajes[0].icono, IconoMensaje::Critico);
        // The dialog stays with its choices and the declaration.
        EXPECT_EQ(MODGENERAL::PaginaActual(), w);
        EXPECT_FALSE(control<QCheckBox>(w, "chkCopiaInteresado")->isChecked());
        EXPECT_EQ(gDatosGenerales().DNI, QStringLiteral("12345678Z"));
        EXPECT_FALSE(gEstado().ImpresionEnCurso);
    }
}

// A file inside a folder that does not exist cannot be written. This must give one message with
// title 703 and leave the dialog open.
TEST_F(FrmImOfImpresoraTest, UnArchivoQueNoSePuedeEscribirNoSeDaPorImpreso)
{
    QPrinter &p = FrmImOf::ImpresoraSesion();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString((carpeta_.ruta() / "no-existe" / "x.pdf").string()));
    FrmImOf *w = abrirDialogo();
    control<QPushButton>(w, "btnAceptar")->click();
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 703);
    EXPECT_EQ(MODGENERAL::PaginaActual(), w);
}

// A cancelled printer dialog discards what it changed on the printer it got; an accepted one keeps
// the change in the session printer. The change survives cancelling this dialog and is used by one
// opened later.
TEST_F(FrmImOfImpresoraTest, LaImpresoraElegidaSeQuedaParaLaSesionYCancelarNoCambiaNada)
{
    const QString archivo = QString::fromStdString((carpeta_.ruta() / "declaracion.pdf").string());
    QPrinter &sesion = FrmImOf::ImpresoraSesion();
    sesion.setOutputFormat(QPrinter::PdfFormat);
    sesion.setOutputFileName(QString());

    // Cancelled: whatever the user touched in the dialog is dropped.
    FrmImOf::Dialogo() = [&](QPrinter &p, QWidget *) {
        p.setOutputFileName(archivo);
        return false;
    };
    FrmImOf *w = abrirDialogo();
    control<QPushButton>(w, "btnOpcionesImpresora")->click();
    // The hook wrote a file name, yet the session printer is unchanged, so cancelling kept the
    // session printer untouched.
    EXPECT_TRUE(sesion.outputFileName().isEmpty());

    // Accepted: the choice stays, also for a dialog opened later.
    FrmImOf::Dialogo() = [&](QPrinter &p, QWidget *) {
        p.setOutputFileName(archivo);
        return true;
    };
    control<QPushButton>(w, "btnOpcionesImpresora")->click();
    control<QPushButton>(w, "btnCancelar")->click();
    EXPECT_EQ(sesion.outputFileName(), archivo);

    rellenarDeclaracion();
    // Apartado2 adds a page, so the two default copies make four pages.
    gDatosGenerales().Apartado2 = QStringLiteral("X");
    w = abrirDialogo();
    control<QPushButton>(w, "btnAceptar")->click();
    EXPECT_TRUE(mensajes_.mensajes.empty());
    // One file holds the whole run: two pages for each copy.
    ASSERT_TRUE(QFile::exists(archivo));
    QProcess info;
    // The external `pdfinfo` tool must be on the path; the wait is capped at 30 seconds.
    info.start(QStringLiteral("pdfinfo"), {archivo});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+4\\b")));
}

} // namespace
