#pragma once

// The windows and pages the sweep tests open, each with its caption table,
// and the routine that opens every one of them in each language in turn.
#include "ProgramaPrueba.h"

#include "Captions.h"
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

#include <QPushButton>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace barrido {

struct VentanaConCaptions {
    const char *nombre;
    std::function<std::span<const CaptionControl>()> tabla;
    // The window as the program shows it; null when it is the main window.
    std::function<QWidget *(MDITavrin &)> abrir;
};

// A page of a new declaration, shown by its name.
inline QWidget *paginaDeclaracion(MDITavrin &v, const char *nombre)
{
    v.NuevaDeclaracion(false);
    MODGENERAL::MostrarPagina(QString::fromLatin1(nombre));
    return MODGENERAL::PaginaActual();
}

// Every window and page the sweeps open, with its caption table.
inline std::vector<VentanaConCaptions> Ventanas()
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

class BarridoVentanas : public ProgramaPrueba {
protected:
    // Opens every window of the list in each language in turn and hands it
    // to the check, starting each from a new declaration.
    void enCadaVentana(std::initializer_list<int> idiomas, const std::vector<VentanaConCaptions> &ventanas,
                       const std::function<void(const VentanaConCaptions &, QWidget *)> &comprobar)
    {
        for (int idioma : idiomas) {
            for (const VentanaConCaptions &v : ventanas) {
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

    void enCadaVentana(std::initializer_list<int> idiomas,
                       const std::function<void(const VentanaConCaptions &, QWidget *)> &comprobar)
    {
        enCadaVentana(idiomas, Ventanas(), comprobar);
    }
};

} // namespace barrido
