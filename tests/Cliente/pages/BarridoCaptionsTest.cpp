// Every real window and page with a caption table, created offscreen in
// both languages: each control its table names exists, each caption and
// tooltip number has a text in Spanish and in Basque, and each table holds
// the numbers written out apart in CaptionsEsperados.h.
#include "ProgramaPrueba.h"

#include "CajaFecha.h"
#include "CajaNum.h"
#include "CajaTexto.h"
#include "Captions.h"
#include "CaptionsEsperados.h"
#include "FrmAnexoII.h"
#include "FrmApartado2.h"
#include "FrmApartado3.h"
#include "FrmApartado4.h"
#include "FrmApartado4_2015.h"
#include "FrmApartado6.h"
#include "FrmApartado7.h"
#include "FrmDatGen.h"
#include "FrmDatosParticipe.h"
#include "FrmDecLista.h"
#include "FrmImOf.h"
#include "FrmListaParticipes.h"
#include "FrmListaSucesores.h"
#include "MDITavrin.h"
#include "ModGeneralVentanas.h"
#include "RegistroPaginasDeclaracion.h"
#include "TablaTextos.h"
#include "frmApartado5.h"
#include "frmPreferencias.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct VentanaConCaptions {
    const char *nombre;
    std::function<std::span<const CaptionControl>()> tabla;
    // The window as the program shows it; null when it is the main window.
    std::function<QWidget *(MDITavrin &)> abrir;
};

// A page of a new declaration, shown by its name.
QWidget *paginaDeclaracion(MDITavrin &v, const char *nombre)
{
    v.NuevaDeclaracion(false);
    MODGENERAL::MostrarPagina(QString::fromLatin1(nombre));
    return MODGENERAL::PaginaActual();
}

// Every window and page the sweeps open, with its caption table.
std::vector<VentanaConCaptions> Ventanas()
{
    using D3 = FrmApartado3::Diseno;
    const auto en = [](const char *nombre) {
        return [nombre](MDITavrin &v) { return paginaDeclaracion(v, nombre); };
    };
    return {
        {"MDITavrin", &MDITavrin::TablaCaptions, [](MDITavrin &v) -> QWidget * { return &v; }},
        {"FrmDatGen", &FrmDatGen::TablaCaptions,
         [](MDITavrin &v) {
             v.NuevaDeclaracion(false);
             return MODGENERAL::PaginaActual();
         }},
        {"FrmDecLista", &FrmDecLista::TablaCaptions,
         [](MDITavrin &) {
             MODGENERAL::MostrarPagina(QStringLiteral("FrmDecLista"));
             return MODGENERAL::PaginaActual();
         }},
        {"frmPreferencias", &frmPreferencias::TablaCaptions,
         [](MDITavrin &v) -> QWidget * { return new frmPreferencias(&v); }},
        {FrmApartado2::Nombre, &FrmApartado2::TablaCaptions, en(FrmApartado2::Nombre)},
        {FrmApartado3::Nombre, [] { return FrmApartado3::TablaCaptions(D3::Anterior2015); },
         en(FrmApartado3::Nombre)},
        {FrmApartado3::Nombre2015, [] { return FrmApartado3::TablaCaptions(D3::Desde2015); },
         en(FrmApartado3::Nombre2015)},
        {FrmApartado4::Nombre, &FrmApartado4::TablaCaptions, en(FrmApartado4::Nombre)},
        {FrmApartado4_2015::Nombre, &FrmApartado4_2015::TablaCaptions, en(FrmApartado4_2015::Nombre)},
        {frmApartado5::Nombre, [] { return PaginaApartado5::TablaCaptions(apartado5::Anterior2015); },
         en(frmApartado5::Nombre)},
        {frmApartado5_2015::Nombre, [] { return PaginaApartado5::TablaCaptions(apartado5::Desde2015); },
         en(frmApartado5_2015::Nombre)},
        {FrmApartado6::Nombre, &FrmApartado6::TablaCaptions, en(FrmApartado6::Nombre)},
        {FrmApartado7::Nombre, &FrmApartado7::TablaCaptions, en(FrmApartado7::Nombre)},
        {FrmAnexoII::Nombre, &FrmAnexoII::TablaCaptions, en(FrmAnexoII::Nombre)},
        {FrmListaSucesores::Nombre, &FrmListaSucesores::TablaCaptions, en(FrmListaSucesores::Nombre)},
        {FrmImOf::Nombre, &FrmImOf::TablaCaptions, en(FrmImOf::Nombre)},
        {FrmListaParticipes::Nombre, &FrmListaParticipes::TablaCaptions, en(FrmListaParticipes::Nombre)},
        {FrmDatosParticipe::Nombre, &FrmDatosParticipe::TablaCaptions,
         [](MDITavrin &v) {
             // A new participant, as the list's Nuevo opens the page.
             paginaDeclaracion(v, FrmListaParticipes::Nombre);
             MODGENERAL::PaginaActual()->findChild<QPushButton *>(QStringLiteral("CmdNuevo"))->click();
             return MODGENERAL::PaginaActual();
         }},
    };
}

class BarridoCaptions : public ProgramaPrueba {
protected:
    // Opens every window in each language in turn and hands it to the check,
    // starting each from a new declaration.
    void enCadaVentana(std::initializer_list<int> idiomas,
                       const std::function<void(const VentanaConCaptions &, QWidget *)> &comprobar)
    {
        for (int idioma : idiomas) {
            for (const VentanaConCaptions &v : Ventanas()) {
                SCOPED_TRACE(std::string(v.nombre) + (idioma ? " eu" : " es"));
                FijarDesplazamientoIdioma(idioma);
                MDITavrin &principal = abrirVentanaPrincipal();
                QWidget *ventana = v.abrir(principal);
                ASSERT_NE(ventana, nullptr);
                comprobar(v, ventana);
                ventana_.reset();
                ReiniciarModelo();
                gEstado().DeclaracionModificada = false;
                gEstado().FormularioAnterior.clear();
            }
        }
    }
};

TEST_F(BarridoCaptions, CadaControlExisteYCadaNumeroTieneTextoEnLosDosIdiomas)
{
    enCadaVentana({0, TablaTextos::DesplazamientoEuskera}, [](const VentanaConCaptions &v, QWidget *ventana) {
        EXPECT_EQ(ventana->objectName(), QLatin1String(v.nombre));
        EXPECT_EQ(ControlesAusentes(ventana, v.tabla()), QStringList());
        for (const CaptionControl &c : v.tabla()) {
            for (int numero : {c.caption, c.tooltip}) {
                if (numero == 0)
                    continue;
                EXPECT_TRUE(TablaTextos::Existe(numero)) << c.control << " " << numero;
                EXPECT_TRUE(TablaTextos::Existe(numero + TablaTextos::DesplazamientoEuskera))
                    << c.control << " " << numero;
            }
        }
    });
}

// Each window's table puts the text numbers written out for its controls,
// no more and no fewer; and the sweeps open every window that has a table.
TEST(BarridoCaptionsNumeros, CadaTablaPoneLosNumerosDeSuVentana)
{
    const auto fila = [](const CaptionControl &c) {
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(c.control)).arg(c.caption).arg(c.tooltip);
    };
    const std::vector<VentanaConCaptions> abiertas = Ventanas();
    ASSERT_EQ(abiertas.size(), std::size(captions_esperados::Ventanas));
    for (const captions_esperados::Ventana &esperada : captions_esperados::Ventanas) {
        SCOPED_TRACE(esperada.nombre);
        const auto v = std::find_if(abiertas.begin(), abiertas.end(), [&](const VentanaConCaptions &a) {
            return std::string(a.nombre) == esperada.nombre;
        });
        ASSERT_NE(v, abiertas.end()) << "no sweep opens it";
        QStringList tiene, debe;
        for (const CaptionControl &c : v->tabla())
            tiene << fila(c);
        for (const CaptionControl &c : esperada.tabla)
            debe << fila(c);
        tiene.sort();
        debe.sort();
        EXPECT_EQ(tiene.join(u'\n').toStdString(), debe.join(u'\n').toStdString());
    }
}

// Every picture beside a command shows its drawing: a name the resources do
// not hold would leave the button blank.
TEST_F(BarridoCaptions, CadaImagenTieneSuDibujo)
{
    enCadaVentana({0}, [](const VentanaConCaptions &v, QWidget *ventana) {
        int imagenes = 0;
        for (const QToolButton *imagen : ventana->findChildren<QToolButton *>()) {
            if (!imagen->objectName().startsWith(QLatin1String("pic"), Qt::CaseInsensitive)
                || imagen->arrowType() != Qt::NoArrow)
                continue;
            ++imagenes;
            EXPECT_FALSE(imagen->icon().isNull()) << imagen->objectName().toStdString();
        }
        if (v.nombre != std::string("MDITavrin") && v.nombre != std::string("frmPreferencias")) {
            EXPECT_GT(imagenes, 0);
        }
    });
}

// Every command's caption stands whole inside its button, beside its
// picture where it has one, in both languages: a word cut at the button's
// edge cannot be read.
TEST_F(BarridoCaptions, CadaOrdenCabeEnSuBoton)
{
    enCadaVentana({0, TablaTextos::DesplazamientoEuskera}, [](const VentanaConCaptions &, QWidget *ventana) {
        for (const QPushButton *boton : ventana->findChildren<QPushButton *>()) {
            if (boton->text().isEmpty() || !boton->isVisibleTo(ventana))
                continue;
            QStyleOptionButton opcion;
            opcion.initFrom(boton);
            opcion.text = boton->text();
            const QRect sitio = boton->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, boton);
            const QFontMetrics medidas(boton->font());
            for (const QString &linea : boton->text().split(u'\n')) {
                EXPECT_LE(medidas.horizontalAdvance(QString(linea).remove(u'&')), sitio.width())
                    << boton->objectName().toStdString() << " \"" << linea.toStdString() << "\"";
            }
        }
    });
}

// Every free-text box of every page shows what the page puts in it as it
// is, longer than the box takes and in whatever case, and turns what the
// user types to the characters a stored text may hold, up to its limit.
TEST_F(BarridoCaptions, CadaCajaDeTextoMuestraLoQueSeLePoneYFiltraLoTecleado)
{
    const QString presentado = QString::fromUtf8("Santa Cruz de Tenerife, Álava y Peña 'x' \"y\"");
    enCadaVentana({0}, [&](const VentanaConCaptions &, QWidget *ventana) {
        for (CajaTexto *caja : ventana->findChildren<CajaTexto *>()) {
            if (qobject_cast<CajaNum *>(caja) != nullptr || qobject_cast<CajaFecha *>(caja) != nullptr ||
                !caja->filtraCaracteres())
                continue;
            SCOPED_TRACE(caja->objectName().toStdString());
            const QSignalBlocker bloqueo(caja);
            caja->setText(presentado);
            EXPECT_EQ(caja->text(), presentado);
            if (caja->isReadOnly())
                continue;
            // A box the page keeps closed for now filters the same once open.
            for (QWidget *w = caja; w != ventana; w = w->parentWidget())
                w->setEnabled(true);
            caja->clear();
            for (QChar ch : QString::fromUtf8("a'é\"1ñ")) {
                QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(caja, &tecla);
            }
            const int largo = caja->largoTecleado();
            EXPECT_EQ(caja->text(), QString::fromUtf8("A1Ñ").left(largo > 0 ? largo : 3));
        }
    });
}

} // namespace
