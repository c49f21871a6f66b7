#pragma once

// What the tests of printing share: the application, the program folder
// (the headers ask the common library for the treasury's name) and the
// cell of a text measured apart from the code under test, in the metric
// twins of the form's fonts.

#include "EstadoPrograma.h"
#include "GrabadorImpresion.h"
#include "Imprimir.h"
#include "Mensajes.h"
#include "Objeto.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

inline QApplication &aplicacionImpresion()
{
    static int argc = 1;
    static char nombre[] = "ImprimirTest";
    static char *argv[] = {nombre, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// The family that stands for a name of the form.
inline QString Gemela(const QString &nombre)
{
    return nombre.compare(QLatin1String("times new roman"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("Liberation Serif")
               : QStringLiteral("Liberation Sans Narrow");
}

// Width and height of a text's cell, in millimetres, measured at 1200 dots
// per inch in the twin family.
inline QFontMetricsF MetricasPrueba(const QString &nombre, double puntos, bool negrita, bool cursiva)
{
    static QImage referencia = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(47244);
        i.setDotsPerMeterY(47244);
        return i;
    }();
    QFont f(Gemela(nombre));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return QFontMetricsF(f, &referencia);
}

inline double AnchoMm(const QString &texto, const QString &nombre, double puntos, bool negrita, bool cursiva)
{
    return MetricasPrueba(nombre, puntos, negrita, cursiva).horizontalAdvance(texto) * 25.4 / 1200.0;
}

inline double AltoMm(const QString &nombre, double puntos, bool negrita = false, bool cursiva = false)
{
    return MetricasPrueba(nombre, puntos, negrita, cursiva).height() * 25.4 / 1200.0;
}

// A copy of the declarations database in `carpeta`, the one the program
// uses from now on.
inline void UsarCopiaBDMod(const std::filesystem::path &carpeta)
{
    namespace fs = std::filesystem;
    const fs::path mod = carpeta / "DTavrinMod.mdb";
    fs::copy_file(fs::path(DTAVRIN_CARPETA_TABLAS) / "DTavrinMod.mdb", mod);
    gEstado().RutaBDMod = QString::fromStdString(mod.string());
}

class PruebaImpresion : public ::testing::Test {
protected:
    void SetUp() override
    {
        aplicacionImpresion();
        comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
        FijarDesplazamientoIdioma(0);
    }
    void TearDown() override { FijarDesplazamientoIdioma(0); }

    GrabadorImpresion grabador;
};

// Positions are single precision: a hundredth of a millimetre is far below
// anything a printer shows and far above rounding.
constexpr double ToleranciaMm = 0.01;
