#include "RegistroPaginasDeclaracion.h"

#include "FrmDatGen.h"
#include "FrmImOfProvisional.h"
#include "frmApartado5.h"
#include "RegistroPaginas.h"

void RegistrarPaginas()
{
    RegistroPaginas::Registrar(QString::fromLatin1(FrmDatGen::Nombre),
                               [](QWidget *padre) { return new FrmDatGen(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(frmApartado5::Nombre),
                               [](QWidget *padre) { return new frmApartado5(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(frmApartado5_2015::Nombre),
                               [](QWidget *padre) { return new frmApartado5_2015(padre); });
    if (!RegistroPaginas::Registrada(QStringLiteral("FrmImOf")))
        RegistroPaginas::Registrar(QStringLiteral("FrmImOf"),
                                   [](QWidget *padre) { return new FrmImOfProvisional(padre); });
}
