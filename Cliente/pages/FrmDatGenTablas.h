#pragma once

// The tables that bind the boxes of the general-data page to the model,
// shared by its files.

#include "FrmDatGen.h"
#include "ReglasDatosGenerales.h"
#include "cDatosGenerales.h"

#include <QString>

namespace datgen {

// The type of declaration, cDatosGenerales::Causa1.
using Casilla = CasillaFoco *FrmDatGen::*;
using Boton = QPushButton *FrmDatGen::*;

struct CasillaTipo {
    Casilla casilla;
    const char *tipo;
};
inline constexpr CasillaTipo CasillasTipo[] = {
    {&FrmDatGen::chkDeclaracionPrevia, "P"},
    {&FrmDatGen::chkDeclaracionInicio, "I"},
    {&FrmDatGen::chkDeclaracionModificacion, "M"},
    {&FrmDatGen::chkDeclaracionCese, "C"},
};

// The reason of the tax-id or card request, cDatosGenerales::Causa2, and the
// types of declaration that refuse it.
struct CasillaCausa {
    Casilla casilla;
    const char *causa;
    const char *tiposRechazo;
    int mensajeRechazo;
};
inline constexpr CasillaCausa CasillasCausa[] = {
    {&FrmDatGen::chkPorComienzo, "A", "MC", 448},
    {&FrmDatGen::chkModificacionFormaJuridica, "B", "PIC", 450},
    {&FrmDatGen::chkAnulacionPorCese, "C", "PIM", 451},
    {&FrmDatGen::chkPorExtravio, "D", "", 0},
    {&FrmDatGen::chkPorDefinitivo, "E", "", 0},
    {&FrmDatGen::chkPorOtrasCausas, "F", "", 0},
};
inline constexpr int TituloRechazoCausa = 449;

// A section or annex box: its mark, its button, when it may be clicked, and
// the question asked before its data are erased.
struct CasillaApartado {
    Casilla casilla;
    QString cDatosGenerales::*marca;
    Boton boton;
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
