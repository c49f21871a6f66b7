#pragma once

// The command bar at the foot of a section or annex page (Cancelar, Inicio,
// Anterior, Siguiente, each with its picture) and where each command takes
// the user when the page is left.
//
//     const kit::BarraSeccion barra{cmdCancelar, PicCan, cmdInicio, PicInicio,
//                                   cmdAnterior, PicAnterior, cmdSiguiente, PicSiguiente};
//     kit::DibujarImagenes(barra);          // once the controls exist
//     kit::DejarSitioImagenes(barra);       // after the captions
//     kit::ConectarBarra(barra, this, &FrmEjemplo::Anterior, &FrmEjemplo::Siguiente,
//                        &FrmEjemplo::Inicio, &FrmEjemplo::Cancelar);
//
//     void FrmEjemplo::Siguiente() { Salir(kit::Salida::Siguiente); }
//     void FrmEjemplo::Salir(kit::Salida salida)
//     {
//         if (!kit::Aprobar(Comprobar()))
//             return;
//         kit::AceptarCambios(gEjemplo());
//         saliendo_ = true;
//         kit::Navegar(salida, {QString::fromLatin1(Nombre), CodigoPagina, CodigoPagina});
//         kit::Descargar(this);
//     }

#include "ComandosPagina.h"
#include "EstadoPrograma.h"

#include <QPushButton>
#include <QString>
#include <QToolButton>

#include <utility>

namespace kit {

// The ways out of a section page.
enum class Salida { Anterior, Siguiente, Inicio, Cancelar };

// The four command buttons and the pictures drawn over their left end (a
// click on a picture runs its button's command).
struct BarraSeccion {
    QPushButton *cancelar;
    QToolButton *imagenCancelar;
    QPushButton *inicio;
    QToolButton *imagenInicio;
    QPushButton *anterior;
    QToolButton *imagenAnterior;
    QPushButton *siguiente;
    QToolButton *imagenSiguiente;
};

// Gives each picture its drawing and puts it above its button.
void DibujarImagenes(const BarraSeccion &barra);

// Moves each button's caption right of its picture (after the captions
// are applied).
void DejarSitioImagenes(const BarraSeccion &barra);

// Each button and its picture run the page's command of the same name.
template <class P>
void ConectarBarra(const BarraSeccion &barra, P *pagina, void (P::*anterior)(), void (P::*siguiente)(),
                   void (P::*inicio)(), void (P::*cancelar)())
{
    const std::pair<QAbstractButton *, void (P::*)()> comandos[] = {
        {barra.anterior, anterior},   {barra.imagenAnterior, anterior},
        {barra.siguiente, siguiente}, {barra.imagenSiguiente, siguiente},
        {barra.inicio, inicio},       {barra.imagenInicio, inicio},
        {barra.cancelar, cancelar},   {barra.imagenCancelar, cancelar},
    };
    for (const auto &[boton, comando] : comandos)
        Comando(boton, pagina, comando);
}

// Where the commands of one page lead.
struct DestinosSeccion {
    // The page's window name, told to the page shown next.
    QString nombre;
    // The codes given to the navigation for Anterior and Siguiente.
    int codigoAnterior;
    int codigoSiguiente;
    // Where Cancelar leads: Salida::Anterior (the page before) or
    // Salida::Inicio (the general-data page).
    Salida cancelar = Salida::Anterior;
    // The ways out that record this page as the window left before the
    // next page is shown (Anterior records it in any case, afterwards).
    bool recordar[4] = {false, false, false, false};
};

// Shows the page `salida` leads to; it does not unload this page.
void Navegar(Salida salida, const DestinosSeccion &destinos);

// Unloads the page through the shell, or closes it when the shell does not
// host it.
void Descargar(QWidget *pagina);

// A section's model that keeps an accepted copy of its data: a change
// becomes the accepted state (the section is filled and the declaration
// modified) ...
template <class M>
void AceptarCambios(M &modelo)
{
    if (!modelo.Modificaciones)
        return;
    modelo.Lleno = true;
    modelo.RellenarTablaAuxiliar();
    modelo.Modificaciones = false;
    gEstado().DeclaracionModificada = true;
}

// ... or is dropped, the data going back to the accepted copy.
template <class M>
void DeshacerCambios(M &modelo)
{
    if (!modelo.Modificaciones)
        return;
    modelo.Modificaciones = false;
    modelo.ObtenerDatosTablaAuxiliar();
}

} // namespace kit
