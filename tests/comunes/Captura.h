#pragma once

// Pictures of windows for a person to look at. They are taken only when the
// variable DTAVRIN_CAPTURAS names a folder, and go only there: a test run
// without it writes no picture anywhere.

#include <QDir>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

inline void GuardarCaptura(QWidget *ventana, const QString &nombre)
{
    const QString carpeta = qEnvironmentVariable("DTAVRIN_CAPTURAS");
    if (carpeta.isEmpty() || ventana == nullptr)
        return;
    EXPECT_TRUE(ventana->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png"))))
        << nombre.toStdString();
}
