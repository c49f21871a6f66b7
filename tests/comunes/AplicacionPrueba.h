#pragma once

// The test program's one application, for tests of windows and pictures.

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

inline std::unique_ptr<QApplication> &instanciaAplicacionPrueba()
{
    static std::unique_ptr<QApplication> app;
    return app;
}

// The test program's application, made on first use.
inline QApplication &aplicacion()
{
    static int argc = 1;
    static char nombre[] = "DTavrinPrueba";
    static char *argv[] = {nombre, nullptr};
    if (!instanciaAplicacionPrueba()) {
        instanciaAplicacionPrueba() = std::make_unique<QApplication>(argc, argv);
        // Closing a main window in a test must not end the test program.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    return *instanciaAplicacionPrueba();
}

// The application ends with the tests, before the program's own exit
// handlers run: the input devices that key and mouse events create must not
// outlive it.
class EntornoAplicacionPrueba : public ::testing::Environment {
public:
    void TearDown() override { instanciaAplicacionPrueba().reset(); }
};
inline const auto *const entornoAplicacionPrueba =
    ::testing::AddGlobalTestEnvironment(new EntornoAplicacionPrueba);
