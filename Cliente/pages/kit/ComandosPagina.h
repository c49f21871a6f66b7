#pragma once

// How a page connects what the user does to its handlers, and how a check
// reports what failed.
//
//     kit::Comando(cmdAceptar, this, &FrmEjemplo::Aceptar);
//     kit::Manejador(txtDNI, &CajaTexto::editingFinished, this, &FrmEjemplo::SalirDNI);
//
//     kit::Comprobacion FrmEjemplo::ComprobarNombre() const
//     {
//         if (txtNombre->text().trimmed().isEmpty())
//             return kit::Fallo{536, 537, txtNombre};
//         return kit::Correcto;
//     }
//     ...
//     if (!kit::Aprobar(ComprobarNombre()))
//         return;

#include "MarcoPagina.h"
#include "Mensajes.h"

#include <QAbstractButton>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace kit {

// Runs a handler so that a run-time error raised inside it is shown through
// the message service in the user's language and can never leave the busy
// state on.  `ocupado` runs it inside the busy state, as every command does.
void Ejecutar(const std::function<void()> &manejador, bool ocupado);

// A command button: a click (mouse, space or its access key) first makes the
// field that has the focus give in its value; when that field keeps the
// focus because its check failed, the command does not run; nor does it
// when the field refused as a mouse press on the button took the focus
// from it (the field has told the user why, once).  The command then runs
// inside the busy state, guarded.
//
// A command that leaves the page without keeping what was typed (Cancel,
// Back) passes SinConfirmarCampo: the field with the focus is not checked.
enum class Campo { Confirmar, SinConfirmar };
inline constexpr Campo SinConfirmarCampo = Campo::SinConfirmar;

template <class F>
void Comando(QAbstractButton *boton, QObject *contexto, F comando, Campo campo = Campo::Confirmar)
{
    if (campo == Campo::Confirmar)
        VigilarPulsacion(boton);
    QObject::connect(boton, &QAbstractButton::clicked, contexto, [boton, comando, campo] {
        if (campo == Campo::Confirmar && !ConfirmarCampoConFoco(boton))
            return;
        Ejecutar(comando, true);
    });
}
template <class P>
void Comando(QAbstractButton *boton, P *pagina, void (P::*comando)(), Campo campo = Campo::Confirmar)
{
    Comando(boton, static_cast<QObject *>(pagina), [pagina, comando] { (pagina->*comando)(); }, campo);
}

// Any other signal of a control: the handler runs guarded, outside the busy
// state (an edit, a tick, leaving a field), with the signal's arguments.
template <class Emisor, class Senal, class P, class... Args>
void Manejador(Emisor *emisor, Senal senal, P *pagina, void (P::*manejador)(Args...))
{
    QObject::connect(emisor, senal, pagina, [pagina, manejador](auto &&...argumentos) {
        Ejecutar([&] { (pagina->*manejador)(std::forward<decltype(argumentos)>(argumentos)...); }, false);
    });
}
// The same with a lambda or other callable.
template <class Emisor, class Senal, class F>
void Manejador(Emisor *emisor, Senal senal, QObject *contexto, F manejador)
{
    QObject::connect(emisor, senal, contexto, [manejador](auto &&...argumentos) {
        Ejecutar([&] { manejador(std::forward<decltype(argumentos)>(argumentos)...); }, false);
    });
}

// What a failed check reports: the message and title numbers of the text
// table (without the language offset), the icon, and the control that
// takes the focus afterwards (none: the focus stays where it is).
struct Fallo {
    int texto = 0;
    int titulo = 0;
    QWidget *foco = nullptr;
    IconoMensaje icono = IconoMensaje::Informacion;
    // Texts assembled by the check; shown instead of `texto` or `titulo`
    // when not empty.
    QString textoCompuesto = {};
    QString tituloCompuesto = {};
    // What the page does once the message is closed and before the focus
    // moves (the tab that holds the control brought to the front).
    std::function<void()> antesDelFoco = {};
};

// A check's result: nothing when it passed.
using Comprobacion = std::optional<Fallo>;
inline constexpr std::nullopt_t Correcto = std::nullopt;

// True when the check passed.  Otherwise shows its message, ends the busy
// state and moves the focus to the control it names, and returns false.
bool Aprobar(const Comprobacion &resultado);

} // namespace kit
