/*
 * Connects the general-data page to ReglasDeclaracion: the rules read the page's controls through
 * PaginaDatGen, and each result is shown through kit::Aprobar. Each public check runs one rule and
 * returns whether it passed.
 */
#include "ValidacionesDatGen.h"

#include "ComandosPagina.h"
#include "FrmDatGen.h"
#include "ReglasDeclaracion.h"

#include <QLineEdit>

namespace ValidacionesDatGen {

namespace {

// The page as the checks see it: its controls by name.
class PaginaDatGen : public ReglasDeclaracion::PaginaReglas {
public:
    explicit PaginaDatGen(const FrmDatGen &pagina) : pagina_(pagina) {}

    QString TextoCaja(const QString &control) const override
    {
        // Controls are found by object name among all of the page's descendants; a missing
        // control, or one that is not a line edit, reads as empty text.
        const auto *caja = qobject_cast<const QLineEdit *>(Control(control));
        return caja ? caja->text() : QString();
    }
    bool ControlHabilitado(const QString &control) const override
    {
        const QWidget *w = Control(control);
        // The control counts as enabled only up to the page: a disabled frame between them
        // disables it, and the page's own state is ignored.
        return w && w->isEnabledTo(&pagina_);
    }

private:
    QWidget *Control(const QString &nombre) const { return pagina_.findChild<QWidget *>(nombre); }

    const FrmDatGen &pagina_;
};

// Shows what a check of the model found as the page's own checks are shown;
// true when it passed.
bool Aprobar(FrmDatGen &pagina, const ReglasDeclaracion::Resultado &resultado)
{
    if (!resultado)
        return true;
    const ReglasDeclaracion::Fallo &f = *resultado;
    // A failure the model has already reported returns false without being shown again.
    if (f.yaInformado)
        return false;
    kit::Fallo fallo{f.texto, f.titulo, nullptr, f.icono, f.textoCompuesto, f.tituloCompuesto};
    if (!f.foco.isEmpty())
        fallo.foco = pagina.findChild<QWidget *>(f.foco);
    if (f.pestanaModificacion)
        fallo.antesDelFoco = [&pagina] { pagina.MostrarPestana(1); };
    return kit::Aprobar(fallo);
}

} // namespace

bool ValidacionIntroduccionDatos(FrmDatGen &pagina, bool nifErroneoBloquea)
{
    const ReglasDeclaracion::ResultadoEntrada resultado =
        ReglasDeclaracion::ValidacionIntroduccionDatos(PaginaDatGen(pagina), nifErroneoBloquea);
    // Both results are shown, the data first. Their outcomes are ignored and resultado.valido is
    // returned, so a tax-id error that does not block still shows its message.
    Aprobar(pagina, resultado.datos);
    Aprobar(pagina, resultado.nif);
    return resultado.valido;
}

bool ValidarDatosGenerales(FrmDatGen &pagina)
{
    return Aprobar(pagina, ReglasDeclaracion::ValidarDatosGenerales(PaginaDatGen(pagina)));
}

bool ValidarRelacionApartados(FrmDatGen &pagina)
{
    return Aprobar(pagina, ReglasDeclaracion::ValidarRelacionApartados());
}

bool ValidarPorcentajes(FrmDatGen &pagina)
{
    return Aprobar(pagina, ReglasDeclaracion::ValidarPorcentajes());
}

} // namespace ValidacionesDatGen
