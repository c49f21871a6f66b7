#pragma once

class FrmDatGen;

// The checks of the general-data page.  Each one that can fail reports its
// own failure (message, focus) before it returns; none writes the model.
namespace ValidacionesDatGen {

// Whether the data on the page may be used; a wrong tax id blocks only when
// nifErroneoBloquea is true.
bool ValidacionIntroduccionDatos(FrmDatGen &pagina, bool nifErroneoBloquea);
// True when the declarant's name is empty; shows nothing.
bool NombreVacio(FrmDatGen &pagina);
// The general data as a whole.
bool ValidarDatosGenerales(FrmDatGen &pagina);
// The sections marked against the type of declaration, with the
// participant and marked-section checks.
bool ValidarRelacionApartados(FrmDatGen &pagina);
// The participants' shares.
bool ValidarPorcentajes(FrmDatGen &pagina);
// The tax ids typed on the page (previous, representative's, declarant's):
// true when one was wrong and has been reported.
bool ValidarNifs(FrmDatGen &pagina);
// Every section and annex marked holds data.
bool ValidarApartadosMarcados(FrmDatGen &pagina);
// The participants' tax ids, and more than one participant for an entity.
bool ValidarParticipes(FrmDatGen &pagina);

} // namespace ValidacionesDatGen
