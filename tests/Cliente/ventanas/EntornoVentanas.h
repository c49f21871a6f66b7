#pragma once

#include "CarpetaTemporal.h"
#include "EstadoPrograma.h"
#include "GrabadorMensajes.h"
#include "Arranque.h"
#include "MDITavrin.h"
#include "Mensajes.h"
#include "Objeto.h"
#include "PaginasPrograma.h"
#include "cDeclaraciones.h"
#include "frmInicio.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>

inline QApplication &aplicacion()
{
    static int argc = 1;
    static char nombre[] = "MDITavrinTest";
    static char *argv[] = {nombre, nullptr};
    // Kept to the end of the process: the input devices the key and mouse
    // events create must not outlive it at exit.
    static QApplication *app = [] {
        auto *a = new QApplication(argc, argv);
        // Closing a main window in a test must not end the test program.
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

// The program started on a copy of the databases in a folder of its own,
// with the program's pages registered and an empty declaration.
class EntornoVentanas : public ::testing::Test {
protected:
    void SetUp() override
    {
        aplicacion();
        comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
        frmInicio::MilisegundosEspera() = 0;
        namespace fs = std::filesystem;
        const fs::path programa = carpeta_.ruta() / "DTavrin";
        const fs::path tablas = programa / "Tablas";
        fs::create_directories(tablas);
        for (const char *f : {"DTavrinLec.mdb", "DTavrinMod.mdb"})
            fs::copy_file(fs::path(DTAVRIN_CARPETA_TABLAS) / f, tablas / f);
        ASSERT_TRUE(MODGENERAL::Main(QString::fromStdString(programa.string())));
        FijarDesplazamientoIdioma(0);
        RegistrarPaginasPrograma();
        ReiniciarModelo();
        gEstado().DeclaracionModificada = false;
        gEstado().FormularioAnterior.clear();
        mensajes_.limpiar();
    }

    void TearDown() override
    {
        ReiniciarModelo();
        gEstado().DeclaracionModificada = false;
        FijarDesplazamientoIdioma(0);
    }

    CarpetaTemporal carpeta_;
    GrabadorMensajes mensajes_;
};
