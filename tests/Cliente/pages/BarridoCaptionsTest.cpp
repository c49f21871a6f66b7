// Every real window and page with a caption table, created offscreen in
// both languages: each control its table names exists, each caption and
// tooltip number has a text in Spanish and in Basque, and each table holds
// the numbers written out apart in CaptionsEsperados.h.
#include "VentanasBarrido.h"

#include "CajaFecha.h"
#include "CajaNum.h"
#include "CajaTexto.h"
#include "CaptionsEsperados.h"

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

using barrido::VentanaConCaptions;

class BarridoCaptions : public barrido::BarridoVentanas {};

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
    const std::vector<VentanaConCaptions> abiertas = barrido::Ventanas();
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
