#pragma once

// The tables that bind the boxes of the general-data page to the model,
// shared by its files.

#include "cDatosGenerales.h"

#include <QString>

namespace datgen {

// The type of declaration, cDatosGenerales::Causa1.
struct CasillaTipo {
    const char *casilla;
    const char *tipo;
};
inline constexpr CasillaTipo CasillasTipo[] = {
    {"chkDeclaracionPrevia", "P"},
    {"chkDeclaracionInicio", "I"},
    {"chkDeclaracionModificacion", "M"},
    {"chkDeclaracionCese", "C"},
};

// The reason of the tax-id or card request, cDatosGenerales::Causa2, and the
// types of declaration that refuse it.
struct CasillaCausa {
    const char *casilla;
    const char *causa;
    const char *tiposRechazo;
    int mensajeRechazo;
};
inline constexpr CasillaCausa CasillasCausa[] = {
    {"chkPorComienzo", "A", "MC", 448},
    {"chkModificacionFormaJuridica", "B", "PIC", 450},
    {"chkAnulacionPorCese", "C", "PIM", 451},
    {"chkPorExtravio", "D", "", 0},
    {"chkPorDefinitivo", "E", "", 0},
    {"chkPorOtrasCausas", "F", "", 0},
};
inline constexpr int TituloRechazoCausa = 449;

// When a section or annex box may be clicked, by the type of declaration.
enum class Habilitacion {
    SinCambio,        // its enabled state is never touched
    InicioModif,      // "I" or "M"
    ConTipoNoCese,    // a type other than "C"
    ModifCese,        // "M" or "C"
    Nunca,
    ConTipo,          // any type
    AnexoINoObligado, // annex I not compulsory
    Cese,             // "C"
};

// A section or annex box: its mark, its button, when it may be clicked, and
// the question asked before its data are erased.
struct CasillaApartado {
    const char *casilla;
    QString cDatosGenerales::*marca;
    const char *boton;
    Habilitacion habilitacion;
    bool (*lleno)();
    void (*borrar)();
    int pregunta;
    int titulo;
};
extern const CasillaApartado CasillasApartado[9];

// The main-window name of the general-data page and of the pages that count
// as entering it afresh.
inline constexpr const char *VentanaPrincipal = "MDITavrin";
inline constexpr const char *ListaDeclaraciones = "FrmDecLista";

// Marks: "X" marked, anything else unmarked.
inline bool Marcado(const QString &marca)
{
    return marca == QLatin1String("X");
}

} // namespace datgen
