#include "RegistroPaginasDeclaracion.h"

#include "FrmApartado2.h"
#include "FrmApartado3.h"
#include "FrmDatGen.h"
#include "FrmDatosParticipe.h"
#include "FrmImOf.h"
#include "FrmListaParticipes.h"
#include "RegistroPaginas.h"

void RegistrarPaginas()
{
    RegistroPaginas::Registrar(QString::fromLatin1(FrmDatGen::Nombre),
                               [](QWidget *padre) { return new FrmDatGen(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmApartado2::Nombre),
                               [](QWidget *padre) { return new FrmApartado2(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmApartado3::Nombre), [](QWidget *padre) {
        return new FrmApartado3(FrmApartado3::Diseno::Anterior2015, padre);
    });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmApartado3::Nombre2015), [](QWidget *padre) {
        return new FrmApartado3(FrmApartado3::Diseno::Desde2015, padre);
    });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmListaParticipes::Nombre),
                               [](QWidget *padre) { return new FrmListaParticipes(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmDatosParticipe::Nombre),
                               [](QWidget *padre) { return new FrmDatosParticipe(padre); });
    if (!RegistroPaginas::Registrada(QStringLiteral("FrmImOf")))
        RegistroPaginas::Registrar(QStringLiteral("FrmImOf"),
                                   [](QWidget *padre) { return new FrmImOf(padre); });
}
