#pragma once

// The program started for a window test: the application, copies of both
// databases in a folder of its own, start-up as the program does it, the
// program's windows registered, and on request the main window shown and active.

#include "AplicacionPrueba.h"
#include "Arranque.h"
#include "CarpetaTemporal.h"
#include "EstadoPrograma.h"
#include "GrabadorMensajes.h"
#include "MDITavrin.h"
#include "Mensajes.h"
#include "Objeto.h"
#include "RegistroPaginasDeclaracion.h"
#include "cActOnline.h"
#include "cDeclaraciones.h"
#include "frmInicio.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class ProgramaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        aplicacion();
        comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
        frmInicio::MilisegundosEspera() = 0;
        namespace fs = std::filesystem;
        const fs::path tablas = carpetaPrograma() / "Tablas";
        fs::create_directories(tablas);
        for (const char *f : {"DTavrinLec.mdb", "DTavrinMod.mdb"})
            fs::copy_file(fs::path(DTAVRIN_CARPETA_TABLAS) / f, tablas / f);
        ASSERT_TRUE(MODGENERAL::Main(QString::fromStdString(carpetaPrograma().string())));
        FijarDesplazamientoIdioma(0);
        RegistrarPaginas();
        registrarPaginas();
        ReiniciarModelo();
        gEstado().DeclaracionModificada = false;
        gEstado().FormularioAnterior.clear();
        mensajes_.limpiar();
    }

    void TearDown() override
    {
        ventana_.reset();
        ReiniciarModelo();
        gEstado().DeclaracionModificada = false;
        FijarDesplazamientoIdioma(0);
    }

    // The pages a test program puts in place of the program's own.
    virtual void registrarPaginas() {}

    // The main window shown and active; the language was chosen on an
    // earlier run, so no window asks for it.
    MDITavrin &abrirVentanaPrincipal(int ancho = 1024, int alto = 768)
    {
        gActOnline().ActOnline = 0;
        gActOnline().GuardarActOnline();
        ventana_ = std::make_unique<MDITavrin>();
        ventana_->resize(ancho, alto);
        ventana_->show();
        QApplication::setActiveWindow(ventana_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana_.get()));
        mensajes_.limpiar();
        return *ventana_;
    }

    // The focus requests of the checks move the focus, as the program's own
    // message service does: to the named control of the active window.
    void moverFocoAlPedirlo()
    {
        mensajes_.alPedirFoco = [](const QString &control) {
            if (QWidget *ventana = QApplication::activeWindow())
                if (auto *w = ventana->findChild<QWidget *>(control))
                    w->setFocus(Qt::OtherFocusReason);
        };
    }

    std::filesystem::path carpetaPrograma() const { return carpeta_.ruta() / "DTavrin"; }

    CarpetaTemporal carpeta_;
    GrabadorMensajes mensajes_;
    std::unique_ptr<MDITavrin> ventana_;
};
