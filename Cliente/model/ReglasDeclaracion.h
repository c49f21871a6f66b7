#pragma once

#include <QString>

// The checks of the declaration as a whole that the general-data page runs
// before it opens a section, saves or prints.  They read the model and never
// write it (but for the participants' share total, kept in
// cDeclaraciones::SumaPorcen for whoever reads it next); each failure is
// reported through the message service (message, focus request) and, where
// the focus moves, the busy state is ended through ServicioComprobaciones.
// No widget is needed: the page hands in what only it knows through
// PaginaReglas, and tests hand in one of their own.
namespace ReglasDeclaracion {

// What the checks ask of the page besides messages and focus requests.
class PaginaReglas {
public:
    virtual ~PaginaReglas() = default;
    // The text of a box as typed (the tax ids are checked as typed).
    virtual QString TextoCaja(const QString &control) const = 0;
    // Whether a control of the page may take the focus.
    virtual bool ControlHabilitado(const QString &control) const = 0;
    // The tab and frame of a change of tax id or name brought to the front.
    virtual void MostrarPestanaModificacion() = 0;
};

// The name and the declaration date are required; while the declaration has
// unsaved changes the tax ids typed on the page are checked too, and a wrong
// one is reported always but refuses the data only when nifErroneoBloquea.
bool ValidacionIntroduccionDatos(PaginaReglas &pagina, bool nifErroneoBloquea);
// True when the declarant has no name (nothing but blanks counts as none).
bool NombreVacio();
// The previous tax id, the representative's and the declarant's, in this
// order, through the common component.  True when one was wrong (and
// reported), false when all passed.
bool ValidarNifs(PaginaReglas &pagina);
// The general data against themselves: type and reason of the request, the
// kind of tax id, the change of tax id or name, the dates, annex I and the
// representative.  Stops at the first rule that fails.
bool ValidarDatosGenerales(PaginaReglas &pagina);
// The sections against the type of declaration and against each other, then
// the marked sections and the participants.
bool ValidarRelacionApartados();
// Every section and annex marked holds data.
bool ValidarApartadosMarcados();
// The participants' shares add up to 100 per cent.
bool ValidarPorcentajes();
// The participants' tax ids, and more than one participant for an entity.
bool ValidarParticipes();

} // namespace ReglasDeclaracion
