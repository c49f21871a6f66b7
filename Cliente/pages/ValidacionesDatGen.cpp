#include "ValidacionesDatGen.h"

#include "FrmDatGen.h"
#include "ReglasDeclaracion.h"

#include "CajaTexto.h"
#include "CasillaFoco.h"

#include <QLineEdit>

namespace ValidacionesDatGen {

namespace {

// The page as the checks see it: the controls they name and its change tab.
class PaginaDatGen : public ReglasDeclaracion::PaginaReglas {
public:
    explicit PaginaDatGen(FrmDatGen &pagina) : pagina_(pagina) {}

    QString TextoCaja(const QString &control) const override
    {
        const auto *caja = qobject_cast<const QLineEdit *>(Control(control));
        return caja ? caja->text() : QString();
    }
    bool ControlHabilitado(const QString &control) const override
    {
        const QWidget *w = Control(control);
        return w && w->isEnabledTo(&pagina_);
    }
    void MostrarPestanaModificacion() override { pagina_.MostrarPestana(1); }

private:
    // The checks name the tax-id boxes and the annex I box.
    QWidget *Control(const QString &nombre) const
    {
        for (QWidget *w : {static_cast<QWidget *>(pagina_.txtDNI), static_cast<QWidget *>(pagina_.txtDNIAnterior),
                           static_cast<QWidget *>(pagina_.txtDNIRepresentante),
                           static_cast<QWidget *>(pagina_.chkApartado8)})
            if (w->objectName() == nombre)
                return w;
        return nullptr;
    }

    FrmDatGen &pagina_;
};

} // namespace

bool ValidacionIntroduccionDatos(FrmDatGen &pagina, bool nifErroneoBloquea)
{
    PaginaDatGen p(pagina);
    return ReglasDeclaracion::ValidacionIntroduccionDatos(p, nifErroneoBloquea);
}

bool NombreVacio(FrmDatGen &)
{
    return ReglasDeclaracion::NombreVacio();
}

bool ValidarNifs(FrmDatGen &pagina)
{
    PaginaDatGen p(pagina);
    return ReglasDeclaracion::ValidarNifs(p);
}

bool ValidarDatosGenerales(FrmDatGen &pagina)
{
    PaginaDatGen p(pagina);
    return ReglasDeclaracion::ValidarDatosGenerales(p);
}

bool ValidarRelacionApartados(FrmDatGen &)
{
    return ReglasDeclaracion::ValidarRelacionApartados();
}

bool ValidarPorcentajes(FrmDatGen &)
{
    return ReglasDeclaracion::ValidarPorcentajes();
}

bool ValidarApartadosMarcados(FrmDatGen &)
{
    return ReglasDeclaracion::ValidarApartadosMarcados();
}

bool ValidarParticipes(FrmDatGen &)
{
    return ReglasDeclaracion::ValidarParticipes();
}

} // namespace ValidacionesDatGen
