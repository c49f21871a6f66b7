// The program's main job as a user does it, from start-up to deleting a
// declaration: the real main window, the real pages, the real data server
// on copies of both databases.

#include "ProgramaPrueba.h"
#include "Arranque.h"
#include "CajaTexto.h"
#include "CarpetaTemporal.h"
#include "CasillaFoco.h"
#include "EstadoPrograma.h"
#include "GrabadorMensajes.h"
#include "MDITavrin.h"
#include "Mensajes.h"
#include "ModGeneral.h"
#include "ModGeneralVentanas.h"
#include "Objeto.h"
#include "Ocupado.h"
#include "Rejilla.h"
#include "RegistroPaginasDeclaracion.h"
#include "cActOnline.h"
#include "cAnexoIII.h"
#include "cApartado5.h"
#include "cApartado6.h"
#include "cDatosGenerales.h"
#include "cDecLista.h"
#include "cDeclaraciones.h"
#include "cParticipes.h"
#include "cSucesores.h"
#include "frmInicio.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using comun::Variant;

namespace {


// A declaration as the data server gives it back.
struct Guardada {
    std::string nombre;
    std::string marcas;
    std::map<std::string, int> participes;   // tax id → share
    std::map<std::string, int> sucesores;    // tax id → percentage in hundredths
    std::string dni;
    // The fiscal address: street type, street name, postal code, municipality.
    std::string siglasFiscal, domicilioFiscal;
    int codigoPostalFiscal = 0, municipioFiscal = 0;
    std::string mismoActividad;
};

class ExtremoTest : public ProgramaPrueba {
protected:
    void SetUp() override
    {
        ProgramaPrueba::SetUp();
        abrirVentanaPrincipal();
    }

    // A command of the toolbar, as clicked.
    void orden(const char *nombre)
    {
        auto *accion = ventana_->findChild<QAction *>(QString::fromLatin1(nombre));
        ASSERT_NE(accion, nullptr) << nombre;
        ASSERT_TRUE(accion->isEnabled()) << nombre;
        accion->trigger();
        // The page left is deleted by the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString paginaActual() const
    {
        QWidget *p = ventana_->PaginaActual();
        return p != nullptr ? p->objectName() : QString();
    }

    template <class T = QWidget>
    T *control(const char *nombre) const
    {
        QWidget *p = ventana_->PaginaActual();
        T *c = p != nullptr ? p->findChild<T *>(QString::fromLatin1(nombre)) : nullptr;
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }

    void pulsar(const char *nombre)
    {
        auto *boton = control<QAbstractButton>(nombre);
        if (boton == nullptr)
            return;
        boton->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void escribir(const char *caja, const QString &texto)
    {
        auto *c = control<QWidget>(caja);
        c->setFocus(Qt::TabFocusReason);
        if (auto *linea = qobject_cast<QLineEdit *>(c))
            linea->selectAll();
        QTest::keyClicks(c, texto);
        c->clearFocus();
    }

    // Selects the row of a declaration in the list by a click on its name.
    void seleccionarEnLista(int32_t clave)
    {
        Rejilla *g = control<Rejilla>("flxDeclaraciones");
        ASSERT_NE(g, nullptr);
        for (int fila = 1; fila <= gDecLista().NUMDECLASEL; ++fila) {
            if (g->texto(fila, 0).toInt() != clave)
                continue;
            const QRect r = g->visualRect(g->model()->index(fila - 1, 2));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
            ASSERT_EQ(gDecLista().csde, clave);
            return;
        }
        FAIL() << "declaration " << clave << " not in the list";
    }

    // The names the list shows, by key.
    std::map<int32_t, QString> filasLista() const
    {
        std::map<int32_t, QString> filas;
        Rejilla *g = control<Rejilla>("flxDeclaraciones");
        for (int fila = 1; g != nullptr && fila <= gDecLista().NUMDECLASEL; ++fila)
            filas[g->texto(fila, 0).toInt()] = g->texto(fila, 2);
        return filas;
    }

    // The declaration `clave` as the data server loads it; an empty name
    // and no participants or successors when it is not stored.
    static Guardada guardada(int32_t clave)
    {
        auto servidor = MODGENERAL::CrearServidor("cDeclaracionesSvr", "mdbname", gEstado().RutaBDMod);
        std::array<Variant, 12> a;
        a[0] = clave;
        a[9] = int16_t(0);
        std::vector<Variant *> args;
        for (Variant &v : a)
            args.push_back(&v);
        servidor->llamar("CargarDeclaracion", args);
        Guardada g;
        g.nombre = a[1](2).aTexto();
        g.dni = a[1](1).aTexto();
        if (a[2].esArreglo()) {
            g.siglasFiscal = a[2](0).aTexto();
            g.domicilioFiscal = a[2](1).aTexto();
            g.codigoPostalFiscal = a[2](7).aLargo();
            g.municipioFiscal = a[2](8).aLargo();
            g.mismoActividad = a[2](22).aTexto();
        }
        g.marcas = a[1](12).aTexto();
        const Variant &participes = a[8];
        for (int fila = 0; fila < a[9].aEntero(); ++fila)
            g.participes[participes(2, fila).aTexto()] = int(participes(15, fila).aDoble());
        const Variant &sucesores = a[11];
        if (sucesores.esArreglo())
            for (int fila = sucesores.inferior(2); fila <= sucesores.superior(2); ++fila)
                g.sucesores[sucesores(2, fila).aTexto()] = int(sucesores(4, fila).aDoble());
        return g;
    }

    // What the section 6, participant and successor pages leave in the model
    // for a company's cessation by a merger with one successor.
    static void cesePorFusion(ColeccionParticipes participes)
    {
        gApartado6().CAUSA = 30;
        gApartado6().DESCRIPCIONCAUSA = QStringLiteral("EXTINCION");
        gApartado6().setFECHACESE(20240115);
        gApartado6().Lleno = true;
        const auto numero = static_cast<int16_t>(participes.size());
        ColParticipes() = std::move(participes);
        gDeclaraciones().NumParti = numero;
        gDatosGenerales().NumParti = numero;
        auto sucesor = std::make_shared<cSucesores>();
        sucesor->DNI = QStringLiteral("33333333P");
        sucesor->NOMBRE = QStringLiteral("SUCESOR UNO");
        sucesor->setPorcenSucesor(100);
        ColSucesores() = {sucesor};
        gAnexoIII().CopiarTablaOrg();
    }

    // A company's cessation by a merger, with one participant and one
    // successor, filled in and accepted as the user does; its key.
    int32_t guardarConUnParticipe()
    {
        orden("Nueva");
        EXPECT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
        pulsar("chkDeclaracionCese");
        escribir("txtDNI", QStringLiteral("b12345674"));
        escribir("txtNombre", QStringLiteral("garcia lopez, ana"));
        escribir("mskFechaDeclaracion", QStringLiteral("01022024"));
        pulsar("chkElMismo");
        pulsar("chkApartado8");
        pulsar("chkApartado9");
        cesePorFusion({participe("11111111H", "PARTICIPE UNO", 100)});
        pulsar("cmdAceptar");
        EXPECT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
        EXPECT_EQ(paginaActual(), QString());
        return gMDITavrin().NUMDECLA() == 1 ? ultimaClave() : 0;
    }

    // The key of the last declaration stored.
    int32_t ultimaClave()
    {
        orden("Abrir");
        const auto filas = filasLista();
        pulsar("CmdAnterior");
        return filas.empty() ? 0 : filas.rbegin()->first;
    }

    // Control is on the main window with nothing open: no key, no mode, no
    // change, nothing of the declaration left in memory.  The general-data
    // page's Cancel leaves the mode as it was.
    void declaracionVacia(bool sinModo = true) const
    {
        EXPECT_EQ(paginaActual(), QString());
        EXPECT_EQ(gDeclaraciones().csde, 0);
        if (sinModo) {
            EXPECT_EQ(gDeclaraciones().Modo, QString());
        }
        EXPECT_FALSE(gEstado().DeclaracionModificada);
        EXPECT_FALSE(ventana_->HayModificacionesPendientes());
        EXPECT_EQ(gDatosGenerales().NOMBRE, QString());
        EXPECT_EQ(gDeclaraciones().NumParti, 0);
        EXPECT_TRUE(ColParticipes().empty());
        EXPECT_TRUE(ventana_->findChild<QAction *>(QStringLiteral("Nueva"))->isEnabled());
    }

    static std::shared_ptr<cParticipes> participe(const char *dni, const char *nombre, float porcentaje)
    {
        auto p = std::make_shared<cParticipes>();
        p->InicializarDatos();
        p->DNI = QString::fromLatin1(dni);
        p->NOMBRE = QString::fromLatin1(nombre);
        p->PorcenPart = porcentaje;
        p->Modo = "A";
        p->RellenarTablaAuxiliar();
        return p;
    }

};

const std::map<std::string, int> ParticipesEsperados = {{"11111111H", 60}, {"22222222J", 40}};
const std::map<std::string, int> SucesoresEsperados = {{"33333333P", 10000}};

} // namespace

TEST_F(ExtremoTest, NewAcceptOpenCopyAndDelete)
{
    EXPECT_EQ(gActOnline().ActFile, QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    EXPECT_FALSE(ventana_->findChild<QAction *>(QStringLiteral("Abrir"))->isEnabled()) << "nothing stored yet";

    // New: the general-data page, filled in as the user does.
    orden("Nueva");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    // A company ceases its activity on its partners' and successors' behalf.
    pulsar("chkDeclaracionCese");
    EXPECT_EQ(gDatosGenerales().Causa1, "C");
    EXPECT_EQ(gDatosGenerales().Apartado6, "X") << "a cessation marks section 6";
    escribir("txtDNI", QStringLiteral("b12345674"));
    escribir("txtNombre", QStringLiteral("garcia lopez, ana"));
    escribir("mskFechaDeclaracion", QStringLiteral("01022024"));
    pulsar("chkElMismo");
    ASSERT_TRUE(control("chkApartado8")->isEnabled());
    pulsar("chkApartado8");
    ASSERT_TRUE(control("chkApartado9")->isEnabled());
    pulsar("chkApartado9");
    EXPECT_EQ(gDatosGenerales().AnexoI, "X");
    EXPECT_EQ(gDatosGenerales().AnexoIII, "X");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    // What the section 6, participant and successor pages leave in the model.
    cesePorFusion({participe("11111111H", "PARTICIPE UNO", 60), participe("22222222J", "PARTICIPE DOS", 40)});

    pulsar("cmdAceptar");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    ASSERT_EQ(paginaActual(), QString()) << "Accept goes back to the main window";

    // Open: the list shows it; opened, it shows what was stored.
    orden("Abrir");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDecLista"));
    const auto lista = filasLista();
    ASSERT_EQ(lista.size(), 1u);
    const int32_t original = lista.begin()->first;
    EXPECT_EQ(lista.begin()->second, QStringLiteral("GARCIA LOPEZ, ANA"));
    const Guardada primera = guardada(original);
    EXPECT_EQ(primera.nombre, "GARCIA LOPEZ, ANA");
    EXPECT_EQ(primera.participes, ParticipesEsperados);
    EXPECT_EQ(primera.sucesores, SucesoresEsperados);

    seleccionarEnLista(original);
    pulsar("cmdVerDeclaracion");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    EXPECT_EQ(gDeclaraciones().csde, original);
    EXPECT_EQ(control<CajaTexto>("txtDNI")->text(), "B12345674");
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), "GARCIA LOPEZ, ANA");
    EXPECT_TRUE(control<CasillaFoco>("chkDeclaracionCese")->isChecked());
    EXPECT_EQ(gApartado6().CAUSA, 30);
    EXPECT_TRUE(control<CasillaFoco>("chkApartado8")->isChecked());
    EXPECT_TRUE(control<CasillaFoco>("chkApartado9")->isChecked());
    EXPECT_EQ(gDeclaraciones().NumParti, 2);
    ASSERT_EQ(ColParticipes().size(), 2u);
    std::map<std::string, int> participesCargados;
    for (const auto &p : ColParticipes()) {
        participesCargados[p->DNI.texto().toStdString()] = int(p->PorcenPart);
        EXPECT_NE(p->cspa, 0);
    }
    EXPECT_EQ(participesCargados, ParticipesEsperados);
    ASSERT_EQ(ColSucesores().size(), 1u);
    EXPECT_EQ(ColSucesores()[0]->DNI, "33333333P");
    EXPECT_TRUE(gAnexoIII().Lleno);
    EXPECT_FALSE(gEstado().DeclaracionModificada) << "opening is no edit";
    pulsar("cmdCancelar");
    ASSERT_EQ(paginaActual(), QString());

    // Copy: a new declaration with the same data, the name changed.
    orden("Abrir");
    seleccionarEnLista(original);
    pulsar("CmdCopiarDeclaracion");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    EXPECT_EQ(gDeclaraciones().csde, 0);
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), "GARCIA LOPEZ, ANA");
    EXPECT_EQ(ColParticipes().size(), 2u);
    EXPECT_EQ(ColSucesores().size(), 1u);
    escribir("txtNombre", QStringLiteral("GARCIA LOPEZ, ANE"));
    pulsar("cmdAceptar");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    ASSERT_EQ(paginaActual(), QString());

    orden("Abrir");
    const auto dos = filasLista();
    ASSERT_EQ(dos.size(), 2u);
    const int32_t copia = dos.rbegin()->first;
    EXPECT_NE(copia, original);
    EXPECT_EQ(dos.at(copia), QStringLiteral("GARCIA LOPEZ, ANE"));
    const Guardada segunda = guardada(copia);
    EXPECT_EQ(segunda.participes, ParticipesEsperados) << "the copy's own participants";
    EXPECT_EQ(segunda.sucesores, SucesoresEsperados) << "the copy's own successors";
    EXPECT_EQ(segunda.marcas, primera.marcas);
    EXPECT_EQ(guardada(original).participes, ParticipesEsperados) << "the original keeps its own";
    EXPECT_EQ(guardada(original).sucesores, SucesoresEsperados);
    pulsar("CmdAnterior");
    ASSERT_EQ(paginaActual(), QString());

    // Delete the first one from the list: it goes with its participants and
    // successors, the copy stays whole.
    orden("Borrar");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDecLista"));
    seleccionarEnLista(original);
    pulsar("cmdEliminar");
    ASSERT_EQ(mensajes_.numeros(), std::vector<int>{591});
    EXPECT_EQ(gDecLista().NUMDECLASEL, 1);
    EXPECT_EQ(filasLista(), (std::map<int32_t, QString>{{copia, QStringLiteral("GARCIA LOPEZ, ANE")}}));
    const Guardada borrada = guardada(original);
    EXPECT_EQ(borrada.nombre, "");
    EXPECT_TRUE(borrada.participes.empty());
    EXPECT_TRUE(borrada.sucesores.empty());
    const Guardada queda = guardada(copia);
    EXPECT_EQ(queda.nombre, "GARCIA LOPEZ, ANE");
    EXPECT_EQ(queda.participes, ParticipesEsperados);
    EXPECT_EQ(queda.sucesores, SucesoresEsperados);
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
}

TEST_F(ExtremoTest, WithoutTaxIdTheAddressesOfSectionTwoAreFilledAndStored)
{
    orden("Nueva");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    pulsar("chkDeclaracionInicio");
    // A request at the start of the activity may come without a tax id.
    pulsar("chkPorComienzo");
    escribir("txtNombre", QStringLiteral("sin nif, ana"));
    escribir("mskFechaDeclaracion", QStringLiteral("01022024"));
    escribir("mskFechaConst", QStringLiteral("15012024"));
    pulsar("chkElMismo");
    // What the section 5 page leaves for a start of activity.
    for (auto respuesta : DatosApartado5::Respuestas)
        gApartado5().*respuesta = QStringLiteral("N");
    gApartado5().IVA = QStringLiteral("S");
    gApartado5().GENERAL = QStringLiteral("S");
    gApartado5().APARTADO5LLENO = true;
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();

    // Without a tax id the declaration needs its addresses.
    pulsar("cmdAceptar");
    EXPECT_EQ(mensajes_.numeros(), std::vector<int>{677});
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    mensajes_.limpiar();

    pulsar("chkApartado2");
    pulsar("cmdApartado2");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmApartado2"));
    escribir("txtSigDomFis", QStringLiteral("cl"));
    escribir("txtDomFis", QStringLiteral("mayor"));
    escribir("numCodProvFis", QStringLiteral("20"));
    escribir("numCodMunFis", QStringLiteral("5"));
    escribir("numCodFis", QStringLiteral("20005"));
    pulsar("chkDActElMismo");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    pulsar("cmdInicio");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));

    pulsar("cmdAceptar");
    ASSERT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front().texto.toStdString();
    ASSERT_EQ(paginaActual(), QString()) << "Accept goes back to the main window";

    orden("Abrir");
    const auto lista = filasLista();
    ASSERT_EQ(lista.size(), 1u);
    const Guardada g = guardada(lista.begin()->first);
    EXPECT_EQ(g.nombre, "SIN NIF, ANA");
    EXPECT_EQ(g.dni, "");
    EXPECT_EQ(g.siglasFiscal, "CL");
    EXPECT_EQ(g.domicilioFiscal, "MAYOR");
    EXPECT_EQ(g.codigoPostalFiscal, 20005);
    EXPECT_EQ(g.municipioFiscal, 5);
    EXPECT_EQ(g.mismoActividad, "X");
    EXPECT_EQ(g.marcas.substr(0, 1), "X") << "section 2 marked";
    EXPECT_FALSE(MODGENERAL::EstaOcupado());
}

// Back from a declaration to the list and from the list to the main window:
// the declaration opened is dropped, so that New starts an empty one and
// accepting it stores a new declaration beside the first.
TEST_F(ExtremoTest, BackFromTheListLeavesAnEmptyDeclaration)
{
    const int32_t clave = guardarConUnParticipe();
    ASSERT_NE(clave, 0);
    declaracionVacia();

    orden("Abrir");
    seleccionarEnLista(clave);
    pulsar("cmdVerDeclaracion");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    ASSERT_EQ(gDeclaraciones().csde, clave);
    ASSERT_EQ(ColParticipes().size(), 1u);
    // With participants, Anterior leads back to the list.
    pulsar("cmdAnterior");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDecLista"));
    pulsar("CmdAnterior");
    declaracionVacia();

    orden("Nueva");
    ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
    EXPECT_EQ(gDeclaraciones().csde, 0);
    EXPECT_EQ(gDeclaraciones().Modo, QStringLiteral("A"));
    EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), QString());
    EXPECT_FALSE(control<CasillaFoco>("chkApartado8")->isChecked());
    EXPECT_TRUE(ColParticipes().empty());
    pulsar("cmdCancelar");
    declaracionVacia(false);
    EXPECT_TRUE(mensajes_.mensajes.empty());
    EXPECT_EQ(guardada(clave).participes, (std::map<std::string, int>{{"11111111H", 100}}));
}

// An open from the list that the store refuses is reported and changes
// nothing: the list stays as it was, and back on the main window nothing is
// being edited.
TEST_F(ExtremoTest, AFailedOpenFromTheListChangesNothing)
{
    const int32_t clave = guardarConUnParticipe();
    ASSERT_NE(clave, 0);
    const fs::path archivo = fs::path(gEstado().RutaBDMod.toStdString());
    const fs::path apartado = archivo.parent_path() / "apartado.mdb";

    for (const char *orden_ : {"CmdCopiarDeclaracion", "cmdVerDeclaracion"}) {
        SCOPED_TRACE(orden_);
        orden("Abrir");
        seleccionarEnLista(clave);
        const QString modo = gDeclaraciones().Modo;
        const int32_t csde = gDeclaraciones().csde;
        const QString anterior = gEstado().FormularioAnterior;
        // The declarations file taken away while the list is open.
        fs::rename(archivo, apartado);
        pulsar(orden_);
        fs::rename(apartado, archivo);
        EXPECT_EQ(mensajes_.mensajes.size(), 1u) << "the failure is reported";
        mensajes_.limpiar();
        EXPECT_EQ(paginaActual(), QStringLiteral("FrmDecLista"));
        EXPECT_EQ(gDeclaraciones().Modo, modo);
        EXPECT_EQ(gDeclaraciones().csde, csde);
        EXPECT_EQ(gEstado().FormularioAnterior, anterior);
        EXPECT_FALSE(gEstado().DeclaracionModificada);
        EXPECT_EQ(gDecLista().csde, clave) << "the selection stays";

        pulsar("CmdAnterior");
        declaracionVacia();
        // Leaving the program is not refused: nothing is being edited.
        EXPECT_FALSE(ventana_->HayModificacionesPendientes());
        orden("Nueva");
        ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
        EXPECT_EQ(gDeclaraciones().csde, 0);
        EXPECT_EQ(control<CajaTexto>("txtNombre")->text(), QString()) << "a new declaration, not a copy";
        pulsar("cmdCancelar");
        declaracionVacia(false);
    }
    EXPECT_TRUE(mensajes_.mensajes.empty());
}
