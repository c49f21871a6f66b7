// Every real window and page with a caption table, created offscreen in
// both languages: each control its table names exists, and each caption and
// tooltip number has a text in Spanish and in Basque.
#include "ProgramaPrueba.h"

#include "Captions.h"
#include "FrmDatGen.h"
#include "FrmDecLista.h"
#include "MDITavrin.h"
#include "ModGeneralVentanas.h"
#include "RegistroPaginasDeclaracion.h"
#include "TablaTextos.h"
#include "frmPreferencias.h"

#include <functional>
#include <memory>

namespace {

// Registers the declaration pages so they can be opened by name.
class BarridoCaptions : public ProgramaPrueba {
protected:
    void registrarPaginas() override { RegistrarPaginas(); }
};

struct VentanaConCaptions {
    const char *nombre;
    // Returns the window's caption table: control names with caption and tooltip numbers.
    std::span<const CaptionControl> (*tabla)();
    // The window as the program shows it; null when it is the main window.
    std::function<QWidget *(MDITavrin &)> abrir;
};

TEST_F(BarridoCaptions, CadaControlExisteYCadaNumeroTieneTextoEnLosDosIdiomas)
{
    // Each entry opens its window as the program does: the main window itself, FrmDatGen through a
    // new declaration, FrmDecLista shown by name, and frmPreferencias built with the main window
    // as its parent.
    const VentanaConCaptions ventanas[] = {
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
    };
    for (int idioma : {0, TablaTextos::DesplazamientoEuskera}) {
        for (const VentanaConCaptions &v : ventanas) {
            SCOPED_TRACE(std::string(v.nombre) + (idioma ? " eu" : " es"));
            // Set before the main window opens, so the captions come out in that language.
            FijarDesplazamientoIdioma(idioma);
            MDITavrin &principal = abrirVentanaPrincipal();
            QWidget *ventana = v.abrir(principal);
            ASSERT_NE(ventana, nullptr);
            EXPECT_EQ(ventana->objectName(), QLatin1String(v.nombre));
            // Any control the table names but the window lacks would be listed here.
            EXPECT_EQ(ControlesAusentes(ventana, v.tabla()), QStringList());
            for (const CaptionControl &c : v.tabla()) {
                for (int numero : {c.caption, c.tooltip}) {
                    // Zero means the control has no caption or no tooltip.
                    if (numero == 0)
                        continue;
                    EXPECT_TRUE(TablaTextos::Existe(numero)) << c.control << " " << numero;
                    // The same number plus the Basque offset must also have a text.
                    EXPECT_TRUE(TablaTextos::Existe(numero + TablaTextos::DesplazamientoEuskera))
                        << c.control << " " << numero;
                }
            }
            // Drops the main window and clears the model and the shared state, so the next window
            // and language start fresh.
            ventana_.reset();
            ReiniciarModelo();
            gEstado().DeclaracionModificada = false;
            gEstado().FormularioAnterior.clear();
        }
    }
}

} // namespace
