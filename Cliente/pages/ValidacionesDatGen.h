#pragma once

class FrmDatGen;

// The checks of the declaration as a whole as the general-data page runs
// them: the model finds what failed, and each of these shows it (message,
// end of the busy state, focus) before it returns false; none writes the
// model.
namespace ValidacionesDatGen {

// Whether the data on the page may be used; a wrong tax id is reported
// always but blocks only when nifErroneoBloquea is true.
bool ValidacionIntroduccionDatos(FrmDatGen &pagina, bool nifErroneoBloquea);
// The general data as a whole.
bool ValidarDatosGenerales(FrmDatGen &pagina);
// The sections marked against the type of declaration, with the
// participant and marked-section checks.
bool ValidarRelacionApartados(FrmDatGen &pagina);
// The participants' shares.
bool ValidarPorcentajes(FrmDatGen &pagina);

} // namespace ValidacionesDatGen
