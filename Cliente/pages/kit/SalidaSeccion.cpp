/*
 * Sets up the command bar of a section page and carries out the page's exits. The pictures get
 * their drawings and are raised over their buttons, and then the captions make room for them.
 * Navegar may record this page as the window left, then shows the next page through the shell. It
 * leaves this page loaded, so the caller runs Descargar afterwards.
 */
#include "SalidaSeccion.h"

#include "Iconos.h"
#include "MarcoPagina.h"
#include "ModGeneralVentanas.h"


namespace kit {

namespace {

// The window name of the general-data page, shown for Inicio.
const QLatin1String PaginaDatosGenerales("FrmDatGen");

} // namespace

void DibujarImagenes(const BarraSeccion &barra)
{
    const std::pair<QToolButton *, const char *> imagenes[] = {
        {barra.imagenCancelar, "cancelar"},
        {barra.imagenInicio, "inicio"},
        {barra.imagenAnterior, "anterior"},
        {barra.imagenSiguiente, "siguiente"},
    };
    for (const auto &[imagen, dibujo] : imagenes) {
        imagen->setIcon(Icono(QLatin1String(dibujo)));
        // Raising keeps the picture above its button, where it stays visible and can be clicked.
        imagen->raise();
    }
}

void DejarSitioImagenes(const BarraSeccion &barra)
{
    const std::pair<QPushButton *, QToolButton *> botones[] = {
        {barra.cancelar, barra.imagenCancelar},
        {barra.inicio, barra.imagenInicio},
        {barra.anterior, barra.imagenAnterior},
        {barra.siguiente, barra.imagenSiguiente},
    };
    for (const auto &[boton, imagen] : botones)
        DejarSitioImagen(boton, imagen);
}

void Navegar(Salida salida, const DestinosSeccion &destinos)
{
    // The flag is read for the exit as asked, before Cancelar is resolved, so Cancelar looks at
    // recordar[3] whichever page it leads to.
    if (destinos.recordar[static_cast<int>(salida)])
        gEstado().FormularioAnterior = destinos.nombre;
    // With the default, Cancelar behaves as Anterior.
    if (salida == Salida::Cancelar)
        salida = destinos.cancelar;
    switch (salida) {
    case Salida::Anterior:
        MODGENERAL::MostrarPaginaAnterior(static_cast<int16_t>(destinos.codigoAnterior), destinos.nombre);
        break;
    case Salida::Siguiente:
        MODGENERAL::MostrarPaginaSiguiente(destinos.codigoSiguiente);
        break;
    case Salida::Inicio:
    case Salida::Cancelar:
        MODGENERAL::MostrarPagina(PaginaDatosGenerales);
        break;
    }
}

void Descargar(QWidget *pagina)
{
    // A false result means the shell does not host the page, so it is closed directly.
    if (!MODGENERAL::DescargarPagina(pagina))
        pagina->close();
}

} // namespace kit
