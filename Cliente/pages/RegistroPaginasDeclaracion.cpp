#include "RegistroPaginasDeclaracion.h"

#include "FrmApartado2.h"
#include "FrmDatGen.h"
#include "FrmImOfProvisional.h"
#include "RegistroPaginas.h"

void RegistrarPaginas()
{
    RegistroPaginas::Registrar(QString::fromLatin1(FrmDatGen::Nombre),
                               [](QWidget *padre) { return new FrmDatGen(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmApartado2::Nombre),
                               [](QWidget *padre) { return new FrmApartado2(padre); });
    if (!RegistroPaginas::Registrada(QStringLiteral("FrmImOf")))
        RegistroPaginas::Registrar(QStringLiteral("FrmImOf"),
                                   [](QWidget *padre) { return new FrmImOfProvisional(padre); });
}
