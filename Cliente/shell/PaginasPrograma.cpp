#include "PaginasPrograma.h"

#include "FrmDecLista.h"
#include "PaginaProvisional.h"
#include "RegistroPaginas.h"

namespace {

// Every window the main window and the navigation open.  A page that is not
// built yet is stood in for by PaginaProvisional; when a page is written,
// its row names its own creator instead.
struct PaginaPrograma {
    const char *nombre;
    RegistroPaginas::Creador creador;   // empty: the stand-in
};

const PaginaPrograma Paginas[] = {
    {"FrmDecLista", [](QWidget *padre) -> QWidget * { return new FrmDecLista(padre); }},
    {"FrmDatGen", {}},
    {"FrmApartado2", {}},
    {"FrmApartado3", {}},
    {"FrmApartado3_2015", {}},
    {"frmApartado4", {}},
    {"frmApartado4_2015", {}},
    {"frmApartado5", {}},
    {"frmApartado5_2015", {}},
    {"frmApartado6", {}},
    {"FrmApartado7", {}},
    {"frmListaParticipes", {}},
    {"frmDatosParticipe", {}},
    {"frmAnexoII", {}},
    {"frmListaSucesores", {}},
};

} // namespace

void RegistrarPaginasPrograma()
{
    for (const PaginaPrograma &p : Paginas) {
        const QString nombre = QString::fromLatin1(p.nombre);
        if (p.creador)
            RegistroPaginas::Registrar(nombre, p.creador);
        else
            RegistroPaginas::Registrar(nombre, [nombre](QWidget *padre) { return new PaginaProvisional(nombre, padre); });
    }
}
