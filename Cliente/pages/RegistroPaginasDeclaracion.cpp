/*
 * Maps each window name to a factory that builds that window under a given parent, through
 * RegistroPaginas. The names come from each form's Nombre constant, except the declaration list's,
 * which is a literal. Section 3 is registered under two names with one class, and sections 4 and 5
 * with two classes each, one per layout. No window is built here: each lambda only creates its
 * window when it is called with a parent.
 */
#include "RegistroPaginasDeclaracion.h"

#include "FrmAnexoII.h"
#include "FrmApartado2.h"
#include "FrmApartado3.h"
#include "FrmApartado4.h"
#include "FrmApartado4_2015.h"
#include "FrmApartado6.h"
#include "FrmApartado7.h"
#include "FrmDatGen.h"
#include "FrmDatosParticipe.h"
#include "FrmDecLista.h"
#include "FrmImOf.h"
#include "FrmListaParticipes.h"
#include "FrmListaSucesores.h"
#include "frmApartado5.h"
#include "RegistroPaginas.h"

void RegistrarPaginas()
{
    // The declaration list is registered under a literal name; every other window is registered
    // under its class's Nombre constant, read as Latin-1.
    RegistroPaginas::Registrar(QStringLiteral("FrmDecLista"),
                               [](QWidget *padre) { return new FrmDecLista(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmDatGen::Nombre),
                               [](QWidget *padre) { return new FrmDatGen(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmApartado2::Nombre),
                               [](QWidget *padre) { return new FrmApartado2(padre); });
    // The same class serves both names: the layout passed to the constructor is what tells the
    // earlier page from the 2015 one.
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
    // Section 4 has a separate class for each layout, each registered under its own name; section
    // 5 follows the same pattern below.
    RegistroPaginas::Registrar(QString::fromLatin1(FrmApartado4::Nombre),
                               [](QWidget *padre) { return new FrmApartado4(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmApartado4_2015::Nombre),
                               [](QWidget *padre) { return new FrmApartado4_2015(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(frmApartado5::Nombre),
                               [](QWidget *padre) { return new frmApartado5(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(frmApartado5_2015::Nombre),
                               [](QWidget *padre) { return new frmApartado5_2015(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmApartado6::Nombre),
                               [](QWidget *padre) { return new FrmApartado6(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmApartado7::Nombre),
                               [](QWidget *padre) { return new FrmApartado7(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmAnexoII::Nombre),
                               [](QWidget *padre) { return new FrmAnexoII(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmListaSucesores::Nombre),
                               [](QWidget *padre) { return new FrmListaSucesores(padre); });
    RegistroPaginas::Registrar(QString::fromLatin1(FrmImOf::Nombre),
                               [](QWidget *padre) { return new FrmImOf(padre); });
}
