#pragma once

#include "Mensajes.h"

#include <QString>

#include <optional>

// The checks of the declaration as a whole that the general-data page runs
// before it opens a section, saves or prints.  They read the model and never
// write it (but for the participants' share total, kept in
// cDeclaraciones::SumaPorcen for whoever reads it next).  They show nothing:
// each returns what failed, and the page shows it, ends the busy state and
// moves the focus.  No widget is needed: the page hands in what only it knows
// through PaginaReglas, and tests hand in one of their own.
namespace ReglasDeclaracion {

// What a failed check tells the user.
struct Fallo {
    // Message and title numbers of the text table (without the language
    // offset).
    int texto = 0;
    int titulo = 0;
    // The control of the page that takes the focus afterwards, by name;
    // empty: the focus stays where it is.
    QString foco = {};
    // The tab of a change of tax id or name comes to the front before the
    // focus moves.
    bool pestanaModificacion = false;
    IconoMensaje icono = IconoMensaje::Informacion;
    // Texts assembled by the check, shown instead of `texto` or `titulo`
    // when not empty.
    QString textoCompuesto = {};
    QString tituloCompuesto = {};
    // A marked section's own check has already told the user what is
    // missing: nothing more is shown.
    bool yaInformado = false;
};

// A check's result: nothing when it passed.
using Resultado = std::optional<Fallo>;

// The entry check can find two things, shown in this order: the name or the
// declaration date missing, and a wrong tax id typed on the page.
struct ResultadoEntrada {
    Resultado datos;
    Resultado nif;
    // Whether the data may be used.
    bool valido = true;
};

// What the checks ask of the page.
class PaginaReglas {
public:
    virtual ~PaginaReglas() = default;
    // The text of a box as typed (the tax ids are checked as typed).
    virtual QString TextoCaja(const QString &control) const = 0;
    // Whether a control of the page may take the focus.
    virtual bool ControlHabilitado(const QString &control) const = 0;
};

// The name and the declaration date are required; while the declaration has
// unsaved changes the tax ids typed on the page are checked too, and a wrong
// one is reported always but refuses the data only when nifErroneoBloquea.
ResultadoEntrada ValidacionIntroduccionDatos(const PaginaReglas &pagina, bool nifErroneoBloquea);
// True when the declarant has no name (nothing but blanks counts as none).
bool NombreVacio();
// The previous tax id, the representative's and the declarant's, in this
// order, through the common component: the first that is wrong.
Resultado ValidarNifs(const PaginaReglas &pagina);
// The general data against themselves: type and reason of the request, the
// kind of tax id, the change of tax id or name, the dates, annex I and the
// representative.  Stops at the first rule that fails.
Resultado ValidarDatosGenerales(const PaginaReglas &pagina);
// The sections against the type of declaration and against each other, then
// the marked sections and the participants.
Resultado ValidarRelacionApartados();
// Every section and annex marked holds data.
Resultado ValidarApartadosMarcados();
// The participants' shares add up to 100 per cent.
Resultado ValidarPorcentajes();
// The participants' tax ids, and more than one participant for an entity.
Resultado ValidarParticipes();

} // namespace ReglasDeclaracion
