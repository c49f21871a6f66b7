/*
 * Drives the general-data page of a declaration through the program's main window and page
 * switcher the way a user does, by clicking boxes, typing into fields and leaving them. Each test
 * then checks the in-memory model (gDatosGenerales, gDeclaraciones, gEstado and the section
 * objects), the messages caught by the recorder mensajes_, and the rows written to the
 * declarations database in the temporary folder. The fixture's helpers open the page in three
 * ways: new, from the declaration list with a mode and key, or back from a section page. They also
 * find controls by object name and read the stored table directly with SQLite. Tests that loop
 * over cases reset the model and close or unload the page at the end of each pass, so the next
 * pass starts from an empty model.
 */
#include "ProgramaPrueba.h"
#include "CajaFecha.h"
#include "CajaTexto.h"
#include "CarpetaTemporal.h"
#include "CasillaFoco.h"
#include "EstadoPrograma.h"
#include "FrmDatGen.h"
#include "GrabadorMensajes.h"
#include "Arranque.h"
#include "MDITavrin.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "Objeto.h"
#include "RegistroPaginasDeclaracion.h"
#include "cActOnline.h"
#include "cAnexoII.h"
#include "cApartado3.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cApartado7.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "frmInicio.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {


// One stored declaration as the declarations database holds it.
struct FilaDeclaracion {
    // Text columns as read back from the table; a NULL column reads as an empty string.
    std::string dni, nombre, causa1, causa2;
    // Dates are whole numbers in year, month, day order, so the typed 01022024 is read back as
    // 20240201.
    int fechaDeclaracion = 0, fechaInscripcion = 0;
};

// The program started on copies of both databases, its main window shown,
// and the real general-data page registered.
class FrmDatGenTest : public ProgramaPrueba {
protected:
    // Runs the base set-up before showing the main window, so every test starts with that window
    // open.
    void SetUp() override
    {
        ProgramaPrueba::SetUp();
        abrirVentanaPrincipal();
    }

    // The page as the main window's "Nueva" opens it.
    QWidget *nueva()
    {
        // Returns null when NuevaDeclaracion did not leave FrmDatGen as the current page, which
        // the tests assert against.
        ventana_->NuevaDeclaracion(false);
        return pagina();
    }

    // The page entered from the declaration list in a mode, on a key.
    QWidget *desdeLista(const char *modo, int32_t clave)
    {
        // Modo and csde are set before the page is shown, because the page reads them as it opens
        // from FrmDecLista. The tests use "C" to show a stored declaration and "A" to copy one,
        // which resets csde to 0.
        gDeclaraciones().Modo = QString::fromLatin1(modo);
        gDeclaraciones().csde = clave;
        gEstado().FormularioAnterior = QStringLiteral("FrmDecLista");
        MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
        return pagina();
    }

    // The page back from a section page: the declaration in memory.
    QWidget *desdeApartado()
    {
        // Naming a section page as the previous form makes the page show the declaration already
        // in memory. This lets tests preset gDatosGenerales and the section objects before opening
        // it.
        gEstado().FormularioAnterior = QStringLiteral("FrmApartado2");
        MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
        return pagina();
    }

    QWidget *pagina() const
    {
        // Gives the current page only when it is FrmDatGen, so a null result tells the tests the
        // page has closed, for example after Accept or Cancel.
        QWidget *p = MODGENERAL::PaginaActual();
        return p != nullptr && p->objectName() == QLatin1String("FrmDatGen") ? p : nullptr;
    }

    template <class T = QWidget>
    T *control(const char *nombre) const
    {
        // Looks the control up by object name under the current page. When the page is not open or
        // the name is not found, a failure naming the control is recorded and null is returned.
        QWidget *p = pagina();
        T *c = p != nullptr ? p->findChild<T *>(QString::fromUtf8(nombre)) : nullptr;
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }

    // Types into a box as the user does and leaves it.
    void escribir(const char *caja, const QString &texto)
    {
        auto *c = control<CajaTexto>(caja);
        // Tab focus plus select-all makes the keystrokes replace the whole content, as a user
        // tabbing in would. Clearing the focus afterwards runs the page's leave handling, where
        // the value is checked and copied to the model.
        c->setFocus(Qt::TabFocusReason);
        c->selectAll();
        QTest::keyClicks(c, texto);
        c->clearFocus();
    }

    // A programmatic click with no mouse event; the tests that depend on the focus leaving a box
    // use QTest::mouseClick instead.
    void pulsar(const char *nombre) { control<QAbstractButton>(nombre)->click(); }

    // Reads the row straight from the database file in the temporary folder, read-only, so the
    // check sees what Accept committed rather than the page's model. Gives nullopt when no row has
    // the key.
    std::optional<FilaDeclaracion> filaGuardada(int32_t clave) const
    {
        const fs::path ruta = carpeta_.ruta() / "DTavrin" / "Tablas" / "DTavrinMod.mdb";
        sqlite3 *db = nullptr;
        sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT dni, nombre, causa1, causa2, fechadeclar, fechainscr FROM TDeclaraciones "
                           "WHERE CSDE = ?",
                           -1, &st, nullptr);
        sqlite3_bind_int(st, 1, clave);
        std::optional<FilaDeclaracion> fila;
        // Only the first step is taken, since the query selects by CSDE.
        if (sqlite3_step(st) == SQLITE_ROW) {
            // sqlite3_column_text gives null for a NULL column; that becomes an empty string.
            auto texto = [st](int i) {
                const auto *t = sqlite3_column_text(st, i);
                return t != nullptr ? std::string(reinterpret_cast<const char *>(t)) : std::string();
            };
            fila = FilaDeclaracion{texto(0), texto(1), texto(2), texto(3), sqlite3_column_int(st, 4),
                                   sqlite3_column_int(st, 5)};
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return fila;
    }

    int32_t ultimaClave() const
    {
        const fs::path ruta = carpeta_.ruta() / "DTavrin" / "Tablas" / "DTavrinMod.mdb";
        sqlite3 *db = nullptr;
        sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        // coalesce turns the NULL max of an empty table into 0, so 0 means nothing has been
        // stored. The largest key is how the tests find the row Accept just wrote.
        sqlite3_prepare_v2(db, "SELECT coalesce(max(CSDE), 0), count(*) FROM TDeclaraciones", -1, &st, nullptr);
        int32_t clave = 0;
        if (sqlite3_step(st) == SQLITE_ROW)
            clave = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return clave;
    }

    // A start of activity filled in as the user does, that passes every
    // check of the page; section 5 as its page leaves it answered.
    void rellenarDeclaracion()
    {
        // The clicks come first because they decide which boxes are open: after the
        // definitive-cause click the registration date is enabled and the constitution date is
        // not.
        pulsar("chkDeclaracionInicio");
        EXPECT_EQ(gDatosGenerales().Causa1, "I");
        // A start marks section 5, which the user cannot unmark.
        EXPECT_TRUE(control<CasillaFoco>("chkApartado5")->isChecked());
        EXPECT_FALSE(control("chkApartado5")->isEnabled());
        pulsar("chkPorDefinitivo");
        EXPECT_EQ(gDatosGenerales().Causa2, "E");
        EXPECT_TRUE(control("mskFechaInscrip")->isEnabled());
        EXPECT_FALSE(control("mskFechaConst")->isEnabled());
        // Typed in lower case to check that the page upper-cases it on its way to the model.
        escribir("txtDNI", QStringLiteral("b12345674"));
        escribir("txtNombre", QStringLiteral("garcia lopez, ana"));
        // Dates are typed as day, month and year digits with no separators; 15012024 reaches the
        // model as 20240115.
        escribir("mskFechaDeclaracion", QStringLiteral("01022024"));
        escribir("mskFechaInscrip", QStringLiteral("15012024"));
        pulsar("chkElMismo");
        EXPECT_EQ(control<CajaTexto>("txtFirmaEnCalidadDe")->text(), "EL MISMO");
        EXPECT_TRUE(control<CajaTexto>("txtFirmaEnCalidadDe")->isReadOnly());
        // The streamed text is built only when the expectation fails, that is when a message
        // exists, so front() is never reached on an empty list.
        EXPECT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
        EXPECT_EQ(gDatosGenerales().DNI, "B12345674") << "typed keys are upper-cased";
        EXPECT_EQ(gDatosGenerales().FechaInscripcion, 20240115);
        EXPECT_TRUE(gEstado().DeclaracionModificada);
        // Once the declaration is modified Anterior is disabled; on the fresh page it was enabled.
        EXPECT_FALSE(control("cmdAnterior")->isEnabled());
        // Section 5, which the start marks, as its page leaves it answered.
        for (auto respuesta : DatosApartado5::Respuestas)
            gApartado5().*respuesta = QStringLiteral("N");
        // The loop has just set every member listed in Respuestas to "N" through its member
        // pointer. IVA and GENERAL then get "S" and the section is marked full, so Accept finds
        // section 5 complete without opening its page.
        gApartado5().IVA = QStringLiteral("S");
        gApartado5().GENERAL = QStringLiteral("S");
        gApartado5().APARTADO5LLENO = true;
    }

    // Accept; skips the test when the data server cannot store declarations.
    bool aceptarGuardando()
    {
        // Cleared first so only Accept's own messages are scanned. Returns false when a critical
        // message names GuardarDeclaracion; callers assert on the result, so the test stops there.
        mensajes_.limpiar();
        pulsar("cmdAceptar");
        for (const Mensaje &m : mensajes_.mensajes) {
            if (m.icono == IconoMensaje::Critico && m.texto.contains(QStringLiteral("GuardarDeclaracion")))
                return false;
        }
        return true;
    }

};

} // namespace

TEST_F(FrmDatGenTest, NewDeclarationIsStoredReopenedAndCopied)
{
    // One declaration's round trip: stored on Accept, shown again unchanged in mode "C", then
    // copied in mode "A" into a second row.
    ASSERT_NE(nueva(), nullptr);
    EXPECT_FALSE(gEstado().DeclaracionModificada);
    EXPECT_TRUE(control("cmdAnterior")->isEnabled());

    rellenarDeclaracion();
    EXPECT_TRUE(gEstado().DeclaracionModificada);
    EXPECT_FALSE(control("cmdAnterior")->isEnabled());

    ASSERT_TRUE(aceptarGuardando()) << "Accept stores the declaration";
    EXPECT_EQ(pagina(), nullptr) << "Accept returns to the main window";
    EXPECT_FALSE(gEstado().DeclaracionModificada);
    // Accept leaves no current key behind, so the stored row is found through ultimaClave instead.
    EXPECT_EQ(gDeclaraciones().csde, 0);
    const int32_t clave = ultimaClave();
    ASSERT_GT(clave, 0);
    const auto fila = filaGuardada(clave);
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->dni, "B12345674");
    EXPECT_EQ(fila->nombre, "GARCIA LOPEZ, ANA");
    EXPECT_EQ(fila->causa1, "I");
    EXPECT_EQ(fila->causa2, "E");
    // The typed 01022024 stored as 20240201.
    EXPECT_EQ(fila->fechaDeclaracion, 20240201);
    EXPECT_EQ(fila->fechaInscripcion, 20240115);

    // Opened from the list it shows what was stored, and opening is no edit.
    ASSERT_NE(desdeLista("C", clave), nullptr);
    EXPECT_EQ(control<CajaTexto>("txtDNI")->text(), "B12345674");
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), "GARCIA LOPEZ, ANA");
    EXPECT_EQ(control<CajaFecha>("mskFechaDeclaracion")->texto(), "01/02/2024");
    EXPECT_EQ(control<CajaFecha>("mskFechaInscrip")->texto(), "15/01/2024");
    EXPECT_TRUE(control<CasillaFoco>("chkDeclaracionInicio")->isChecked());
    EXPECT_TRUE(control<CasillaFoco>("chkPorDefinitivo")->isChecked());
    EXPECT_TRUE(control<CasillaFoco>("chkApartado5")->isChecked());
    EXPECT_FALSE(gEstado().DeclaracionModificada);
    EXPECT_TRUE(control("cmdAnterior")->isEnabled());
    pulsar("cmdCancelar");
    EXPECT_EQ(pagina(), nullptr);

    // A copy starts without a key and with the same data; changed and
    // accepted it is a second declaration, the first one untouched.
    ASSERT_NE(desdeLista("A", clave), nullptr);
    // Copy mode drops the key, so the later Accept inserts a new row and leaves the first one as
    // it was.
    EXPECT_EQ(gDeclaraciones().csde, 0);
    EXPECT_EQ(control<CajaTexto>("txtDNI")->text(), "B12345674");
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), "GARCIA LOPEZ, ANA");
    escribir("txtNombre", QStringLiteral("GARCIA LOPEZ, ANE"));
    ASSERT_TRUE(aceptarGuardando());
    const int32_t copia = ultimaClave();
    EXPECT_NE(copia, clave);
    EXPECT_EQ(filaGuardada(copia)->nombre, "GARCIA LOPEZ, ANE");
    EXPECT_EQ(filaGuardada(clave)->nombre, "GARCIA LOPEZ, ANA");
}

TEST_F(FrmDatGenTest, AcceptWithoutChangesStoresNothing)
{
    ASSERT_NE(nueva(), nullptr);
    // Accept on an untouched new page closes it with no message and writes nothing; ultimaClave is
    // 0 only for an empty table.
    pulsar("cmdAceptar");
    EXPECT_EQ(pagina(), nullptr);
    EXPECT_EQ(ultimaClave(), 0);
    EXPECT_TRUE(mensajes_.mensajes.empty());
}

TEST_F(FrmDatGenTest, ChoosingCessationAsksBeforeErasingTheFilledParts)
{
    struct Caso {
        RespuestaMensaje respuesta;
        const char *tipo;
        bool borrados;
    };
    // Each case answers the single warning with one button. Aceptar switches the type to "C",
    // empties sections 3 and 4 and annex II, and ticks section 6. Cancelar keeps type "I" and all
    // three parts filled.
    const Caso casos[] = {
        {RespuestaMensaje::Aceptar, "C", true},
        {RespuestaMensaje::Cancelar, "I", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        ReiniciarModelo();
        gDatosGenerales().Causa1 = QStringLiteral("I");
        gDatosGenerales().Apartado3 = QStringLiteral("X");
        gDatosGenerales().Apartado4 = QStringLiteral("X");
        gDatosGenerales().AnexoII = QStringLiteral("X");
        gApartado3().Lleno = true;
        gApartado4().Lleno = true;
        gAnexoII().Lleno = true;
        // Opened as from a section page, so the page shows the parts just marked filled instead of
        // reloading them.
        ASSERT_NE(desdeApartado(), nullptr);
        mensajes_.limpiar();
        // The queued answer is what the recorder gives to the next question the page asks.
        mensajes_.respuestas = {c.respuesta};

        pulsar("chkDeclaracionCese");
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        const Mensaje &m = mensajes_.mensajes[0];
        // The text lists each filled part the change would erase, in the order 3, 4, AII.
        EXPECT_EQ(m.texto, QStringLiteral("Se van a borrar los datos pertenecientes a (el/los) apartado(s) "
                                          "3 4 AII . ¿Desea continuar?"));
        EXPECT_EQ(m.numeroTitulo, 535);
        EXPECT_EQ(m.icono, IconoMensaje::Exclamacion);
        EXPECT_EQ(m.botones, BotonesMensaje::AceptarCancelar);

        EXPECT_EQ(gDatosGenerales().Causa1, c.tipo);
        EXPECT_EQ(gApartado3().Lleno, !c.borrados);
        EXPECT_EQ(gApartado4().Lleno, !c.borrados);
        EXPECT_EQ(gAnexoII().Lleno, !c.borrados);
        EXPECT_EQ(gDatosGenerales().Apartado3, c.borrados ? "" : "X");
        EXPECT_EQ(control<CasillaFoco>("chkDeclaracionCese")->isChecked(), c.borrados);
        EXPECT_EQ(control<CasillaFoco>("chkDeclaracionInicio")->isChecked(), !c.borrados);
        EXPECT_EQ(control<CasillaFoco>("chkApartado6")->isChecked(), c.borrados) << "cessation marks section 6";
        // Cancelar closes the page so the next pass opens it again after ReiniciarModelo.
        pulsar("cmdCancelar");
    }
}

TEST_F(FrmDatGenTest, RefusingToClearTheTypeKeepsEverything)
{
    // The redraw ticks the box again; start, modification and cessation act
    // on that tick and leave the declaration modified, the declaration before
    // the start of operations does not.
    struct Caso {
        const char *casilla;
        const char *tipo;
        bool modificada;
    };
    // Clicking the box of the current type tries to clear it, and with section 7 filled the page
    // asks first; the queued Cancelar keeps type, section and tick. For example, type "P" leaves
    // nothing modified and Anterior enabled, while "I" leaves the declaration modified and
    // Anterior disabled.
    const Caso casos[] = {
        {"chkDeclaracionPrevia", "P", false},
        {"chkDeclaracionInicio", "I", true},
        {"chkDeclaracionModificacion", "M", true},
        {"chkDeclaracionCese", "C", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        ReiniciarModelo();
        gDatosGenerales().Causa1 = QString::fromLatin1(c.tipo);
        gDatosGenerales().Apartado7 = QStringLiteral("X");
        gApartado7().Lleno = true;
        // Reset before opening, so the check after the click sees only the click's effect.
        gEstado().DeclaracionModificada = false;
        ASSERT_NE(desdeApartado(), nullptr);
        EXPECT_FALSE(gEstado().DeclaracionModificada) << "opening is no edit";
        mensajes_.limpiar();
        mensajes_.respuestas = {RespuestaMensaje::Cancelar};

        pulsar(c.casilla);
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_TRUE(mensajes_.mensajes[0].texto.contains(QStringLiteral("apartado(s) 7 .")));
        EXPECT_EQ(gDatosGenerales().Causa1, c.tipo);
        EXPECT_TRUE(gApartado7().Lleno);
        EXPECT_TRUE(control<CasillaFoco>(c.casilla)->isChecked());
        EXPECT_EQ(gEstado().DeclaracionModificada, c.modificada);
        EXPECT_EQ(control("cmdAnterior")->isEnabled(), !c.modificada);
        pulsar("cmdCancelar");
    }
}

TEST_F(FrmDatGenTest, ClearingModificationWithParticipantsAsksAsAnnexIDoes)
{
    struct Caso {
        RespuestaMensaje respuesta;
        const char *tipo;
        int participes;
    };
    const Caso casos[] = {
        {RespuestaMensaje::Aceptar, "", 0},
        {RespuestaMensaje::Cancelar, "M", 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        ReiniciarModelo();
        gDatosGenerales().Causa1 = QStringLiteral("M");
        gDatosGenerales().AnexoI = QStringLiteral("X");
        // Both counts are set to 2; the check after the click reads the declaration's.
        gDatosGenerales().NumParti = 2;
        gDeclaraciones().NumParti = 2;
        ASSERT_NE(desdeApartado(), nullptr);
        mensajes_.limpiar();
        mensajes_.respuestas = {c.respuesta};

        pulsar("chkDeclaracionModificacion");
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, 531);
        EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 532);
        EXPECT_EQ(gDatosGenerales().Causa1, c.tipo);
        EXPECT_EQ(gDeclaraciones().NumParti, c.participes);
        EXPECT_EQ(gDatosGenerales().AnexoI, c.participes ? "X" : "");
        EXPECT_EQ(control("cmdAnexo")->isEnabled(), c.participes != 0);
        pulsar("cmdCancelar");
    }
}

TEST_F(FrmDatGenTest, RefusedTaxIdBlocksAcceptAndSectionButtons)
{
    ASSERT_NE(nueva(), nullptr);
    escribir("txtNombre", QStringLiteral("ANA"));
    pulsar("chkApartado2");
    // The page refuses this representative's id with message 545. The model keeps an empty id
    // while the box keeps the typed text, which is what the later commands find.
    escribir("txtDNIRepresentante", QStringLiteral("12345678A"));
    ASSERT_EQ(mensajes_.numeros(), std::vector<int>{545});
    EXPECT_EQ(gDatosGenerales().DNIRepresentante, "");
    EXPECT_EQ(control<CajaTexto>("txtDNIRepresentante")->text(), "12345678A") << "the box keeps what was typed";

    // Accept and the section 2 button each check the box again, repeat message 545, ask the focus
    // back to the box and keep the page; nothing reaches the database.
    for (const char *boton : {"cmdAceptar", "cmdApartado2"}) {
        SCOPED_TRACE(boton);
        mensajes_.limpiar();
        pulsar(boton);
        EXPECT_EQ(mensajes_.numeros(), std::vector<int>{545});
        EXPECT_EQ(mensajes_.focos.value(0), "txtDNIRepresentante");
        ASSERT_NE(pagina(), nullptr) << "the page stays";
    }
    EXPECT_EQ(ultimaClave(), 0);
}

// The same refused tax id still in its box when the user clicks a command
// with the mouse: the box says why as the focus leaves it, and that is the
// only message; the command does not run.
TEST_F(FrmDatGenTest, RefusedTaxIdLeftByAMouseClickIsToldOnce)
{
    // The box takes the focus back as the program's message service gives
    // it, not only as a recorded request.
    struct GrabadorConFoco : GrabadorMensajes {
        // Records the request as the base does, then gives the focus to the named child of the
        // first visible top-level window holding one, so real focus movement is observed.
        void pedirFoco(const QString &nombre) override
        {
            GrabadorMensajes::pedirFoco(nombre);
            for (QWidget *ventana : QApplication::topLevelWidgets()) {
                if (QWidget *w = ventana->isVisible() ? ventana->findChild<QWidget *>(nombre) : nullptr) {
                    w->setFocus(Qt::OtherFocusReason);
                    return;
                }
            }
        }
    };
    for (const char *boton : {"cmdAceptar", "cmdApartado2"}) {
        SCOPED_TRACE(boton);
        ASSERT_NE(nueva(), nullptr);
        escribir("txtNombre", QStringLiteral("ANA"));
        pulsar("chkApartado2");
        auto *caja = control<CajaTexto>("txtDNIRepresentante");
        caja->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(caja, QStringLiteral("12345678A"));
        {
            // Made for this block only; its recorded numbers are checked before it goes out of
            // scope.
            GrabadorConFoco grabador;
            // A real mouse press moves the focus out of the box, and that focus change is what
            // raises the message.
            QTest::mouseClick(control(boton), Qt::LeftButton);
            EXPECT_EQ(grabador.numeros(), std::vector<int>{545});
        }
        // Puts the fixture's recorder back as the message service once the block's recorder is
        // gone.
        ServicioMensajes::instalar(&mensajes_);
        ASSERT_NE(pagina(), nullptr) << "the page stays";
        // The focus ends back on the box through the override's pedirFoco.
        EXPECT_EQ(QApplication::focusWidget(), caja);
        EXPECT_EQ(ultimaClave(), 0);
        // Unloading the page, running its deferred deletion and resetting the model let the next
        // pass's nueva() start clean.
        MODGENERAL::DescargarPagina(pagina());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReiniciarModelo();
        gEstado().DeclaracionModificada = false;
    }
}

TEST_F(FrmDatGenTest, FailedSaveIsReportedAndThePageStays)
{
    ASSERT_NE(nueva(), nullptr);
    rellenarDeclaracion();
    // Points the declarations database at a folder that does not exist, so the save fails after
    // the page's own checks have passed.
    gEstado().RutaBDMod = QString::fromStdString((carpeta_.ruta() / "no-existe" / "DTavrinMod.mdb").string());
    mensajes_.limpiar();
    pulsar("cmdAceptar");
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_EQ(mensajes_.mensajes[0].icono, IconoMensaje::Critico);
    EXPECT_TRUE(mensajes_.mensajes[0].texto.startsWith(QStringLiteral(
        "La declaración no se ha grabado: no se ha guardado nada y la declaración está como antes de pulsar Aceptar.")))
        << mensajes_.mensajes[0].texto.toStdString();
    // After the failure the state is as before Accept: no key, mode "A", the page open, still
    // modified and the typed data kept.
    EXPECT_EQ(gDeclaraciones().csde, 0);
    EXPECT_EQ(gDeclaraciones().Modo, "A");
    ASSERT_NE(pagina(), nullptr);
    EXPECT_TRUE(gEstado().DeclaracionModificada);
    EXPECT_EQ(gDatosGenerales().NOMBRE, "GARCIA LOPEZ, ANA");
}

TEST_F(FrmDatGenTest, DeclarationDateOutsideItsPeriodInBothLanguages)
{
    struct Caso {
        int desplazamiento;
        const char *tecleado;
        const char *mensaje;
    };
    // Each language has its own entry order. Offset 0 takes day, month, year (01011999), offset
    // 10000 takes year, month, day (19990101), and each message writes the period in that same
    // order.
    const Caso casos[] = {
        {0, "01011999", "La fecha de declaración debe estar en el periodo 01/01/2000 y 31/12/2030."},
        {10000, "19990101", "Aitorpen data 2000/01/01 eta 2030/12/31 bitartekoa izango da."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.desplazamiento);
        FijarDesplazamientoIdioma(c.desplazamiento);
        ASSERT_NE(nueva(), nullptr);
        mensajes_.limpiar();
        escribir("mskFechaDeclaracion", QString::fromLatin1(c.tecleado));
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 517);
        EXPECT_EQ(mensajes_.focos.value(0), "mskFechaDeclaracion");
        // The refused date does not reach the model.
        EXPECT_EQ(gDatosGenerales().FECHADECLARACION, 0);
        pulsar("cmdCancelar");
    }
}

TEST_F(FrmDatGenTest, HalfTypedDateIsRefusedAndKeepsTheStoredDate)
{
    ASSERT_NE(nueva(), nullptr);
    pulsar("chkDeclaracionInicio");
    pulsar("chkPorDefinitivo");
    escribir("mskFechaInscrip", QStringLiteral("15012024"));
    ASSERT_EQ(gDatosGenerales().FechaInscripcion, 20240115);

    // Typed in part, the leading number is 0 but the box is not empty.
    for (const char *tecleado : {"00002024", "0", "00000000"}) {
        SCOPED_TRACE(tecleado);
        mensajes_.limpiar();
        // Reset on each pass, so the check below proves this entry did not mark the declaration.
        gEstado().DeclaracionModificada = false;
        escribir("mskFechaInscrip", QString::fromLatin1(tecleado));
        // Each entry is either shorter than a date or all zeros. The page refuses it with title
        // 465, asks the focus back and keeps 20240115 unchanged.
        ASSERT_EQ(mensajes_.mensajes.size(), 1u);
        EXPECT_EQ(mensajes_.mensajes[0].texto, QStringLiteral("La fecha de inscripción introducida no es una válida"));
        EXPECT_EQ(mensajes_.mensajes[0].numeroTitulo, 465);
        EXPECT_EQ(mensajes_.focos.value(0), "mskFechaInscrip");
        EXPECT_EQ(gDatosGenerales().FechaInscripcion, 20240115);
        EXPECT_FALSE(gEstado().DeclaracionModificada);
    }

    // The emptied box removes the date without a message.
    mensajes_.limpiar();
    auto *caja = control<CajaFecha>("mskFechaInscrip");
    caja->setFocus(Qt::TabFocusReason);
    caja->selectAll();
    // Delete over a full selection empties the box, which the page treats differently from zeros
    // typed in.
    QTest::keyClick(caja, Qt::Key_Delete);
    ASSERT_TRUE(caja->estaVacia()) << caja->texto().toStdString();
    caja->clearFocus();
    EXPECT_TRUE(mensajes_.mensajes.empty());
    // An emptied box is accepted silently: the date goes to 0 and the declaration is marked
    // modified.
    EXPECT_EQ(gDatosGenerales().FechaInscripcion, 0);
    EXPECT_TRUE(gEstado().DeclaracionModificada);
}

TEST_F(FrmDatGenTest, NameOfBlanksCountsAsNoName)
{
    ASSERT_NE(nueva(), nullptr);
    rellenarDeclaracion();
    // Typed blanks reach the model as they are; the name is still missing.
    escribir("txtNombre", QStringLiteral("     "));
    ASSERT_EQ(gDatosGenerales().NOMBRE, QStringLiteral("     "));
    mensajes_.limpiar();
    // Accept treats the blanks as no name: text 536, focus to txtNombre, the page stays and
    // nothing is stored.
    pulsar("cmdAceptar");
    ASSERT_FALSE(mensajes_.mensajes.empty());
    EXPECT_EQ(mensajes_.mensajes[0].numeroTexto, 536);
    EXPECT_EQ(mensajes_.focos.value(0), "txtNombre");
    EXPECT_NE(pagina(), nullptr);
    EXPECT_EQ(ultimaClave(), 0);
}

// Which section and annex box each type of declaration opens to the user.
TEST_F(FrmDatGenTest, EachSectionBoxOpensForTheTypesOfItsRule)
{
    struct Casilla {
        const char *nombre;
        const char *abiertaCon;   // the types among "", P, I, M, C under which it may be clicked
    };
    // Each string lists the types under which the box must be enabled, with "_" standing for no
    // type. For example, under "P" chkApartado3 ("IM") must be disabled and chkApartado4 ("PIM")
    // enabled. chkApartado6, with an empty string, must be disabled under every type.
    const Casilla casillas[] = {
        {"chkApartado2", "_PIMC"},   // never touched: open as the page opens
        {"chkApartado3", "IM"},
        {"chkApartado4", "PIM"},
        {"chkApartado5", "MC"},
        {"chkApartado6", ""},
        {"chkApartado7", "PIMC"},
        {"chkApartado8", "_PIMC"},   // a taxpayer of kind B never has annex I compulsory
        {"chkAnexoII", "PIM"},
        {"chkApartado9", "C"},
    };
    ASSERT_NE(nueva(), nullptr);
    // The cast gives access to PresentaDatos, which redraws the boxes from the model without
    // reopening the page.
    auto *p = qobject_cast<FrmDatGen *>(pagina());
    ASSERT_NE(p, nullptr);
    // With this id chkApartado8 must be open under every type; with the E id further down it must
    // be shut under P and I.
    gDatosGenerales().DNI = QStringLiteral("B12345674");
    for (const char *tipo : {"", "P", "I", "M", "C"}) {
        SCOPED_TRACE(std::string("type '") + tipo + "'");
        gDatosGenerales().Causa1 = QLatin1String(tipo);
        p->PresentaDatos();
        // An empty type is looked up as "_", because every string contains the empty string and
        // the check would always pass.
        const QLatin1String clave(*tipo == '\0' ? "_" : tipo);
        for (const Casilla &c : casillas)
            EXPECT_EQ(control(c.nombre)->isEnabled(), QLatin1String(c.abiertaCon).contains(clave)) << c.nombre;
    }
    // A start of an entity of kind E has annex I compulsory: its box is shut.
    gDatosGenerales().DNI = QStringLiteral("E12345674");
    for (const char *tipo : {"P", "I"}) {
        gDatosGenerales().Causa1 = QLatin1String(tipo);
        p->PresentaDatos();
        EXPECT_FALSE(control("chkApartado8")->isEnabled()) << tipo;
    }
}
