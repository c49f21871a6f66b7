// Every real window and page with a caption table, created offscreen in
// both languages: each control its table names exists, and each caption and
// tooltip number has a text in Spanish and in Basque.
#include "VentanasBarrido.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QToolButton>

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

} // namespace
