#include "Navegacion.h"

namespace {

// The window of each section, older layout and 2015 layout; sections whose
// page has one layout only give the same name twice.
struct PaginaSeccion {
    const char *anterior2015;
    const char *desde2015;
};

const PaginaSeccion PaginasSecciones[8] = {
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"FrmApartado2", "FrmApartado2"},
    {"FrmApartado3", "FrmApartado3_2015"},
    {"frmApartado4", "frmApartado4_2015"},
    {"frmApartado5", "frmApartado5_2015"},
    {"frmApartado6", "frmApartado6"},
    {"FrmApartado7", "FrmApartado7"},
};

DestinoNavegacion Pagina(const char *nombre, bool nuevoParticipe = false)
{
    return {QString::fromLatin1(nombre), nuevoParticipe};
}

} // namespace

QString PaginaApartado(int apartado, int32_t fechaVigor)
{
    if (apartado < 2 || apartado > 7)
        return {};
    const PaginaSeccion &p = PaginasSecciones[apartado];
    return QString::fromLatin1(fechaVigor < FechaDiseno2015 ? p.anterior2015 : p.desde2015);
}

DestinoNavegacion DestinoAnterior(int codigo, const SituacionNavegacion &s)
{
    // Falling back code by code, as far as the general-data page.
    for (int c = codigo; c >= 2; --c) {
        if (c == 2)
            return Pagina("FrmDatGen");
        if (c <= 8) {
            if (s.apartado[c - 1])
                return {PaginaApartado(c - 1, s.fechaVigor), false};
        } else if (c == 9) {
            // The list of participants whenever there are any, marked or not.
            if (s.numPartiGenerales > 0)
                return Pagina("frmListaParticipes");
        } else if (c == 10) {
            // The current participant is shown as it is, not a new one.
            if (s.anexoI)
                return Pagina(s.numPartiGenerales > 0 ? "frmListaParticipes" : "frmDatosParticipe");
        } else if (c == 11) {
            if (s.anexoII)
                return Pagina("frmAnexoII");
        } else {
            return {};
        }
    }
    return {};
}

DestinoNavegacion DestinoSiguiente(int codigo, const SituacionNavegacion &s)
{
    for (int c = codigo; c >= 2 && c <= 9; ++c) {
        if (c <= 6) {
            if (s.apartado[c + 1])
                return {PaginaApartado(c + 1, s.fechaVigor), false};
        } else if (c == 7) {
            if (s.anexoI)
                return s.numPartiDeclaracion != 0 ? Pagina("frmListaParticipes")
                                                  : Pagina("frmDatosParticipe", true);
        } else if (c == 8) {
            if (s.anexoII)
                return Pagina("frmAnexoII");
        } else {
            if (s.anexoIII)
                return Pagina("frmListaSucesores");
        }
    }
    return {};
}

bool HayPaginaSiguiente(int codigo, const SituacionNavegacion &s)
{
    return !DestinoSiguiente(codigo, s).pagina.isEmpty();
}
