/*
 * Checks typed dates in two steps through the shared cFecha. The text must first read as a date,
 * then its yyyymmdd value must lie between FECMIN and FECMAX of the program state. Each failure
 * shows an information message and answers false.
 */
#include "ProcedimientosFecha.h"

#include "EstadoPrograma.h"
#include "Mensajes.h"
#include "cFecha.h"

namespace {

enum : int {
    TxtFechaNoValida = 88,
    TxtTituloFallo = 86,
    TxtRangoInicio = 652,
    TxtRangoY = 653,
    TxtRangoFin = 654,
};

} // namespace

namespace MODGENERAL {

bool ValidarFecha(const QString &sFecha)
{
    const cFecha &fecha = gFecha();
    if (!fecha.EsFecha(sFecha)) {
        MostrarMensaje(TxtFechaNoValida, TxtTituloFallo, IconoMensaje::Informacion, BotonesMensaje::Aceptar);
        return false;
    }
    return ComprobarRangoFecha(fecha.StringToLong(sFecha));
}

bool ComprobarRangoFecha(int32_t lFecha)
{
    const cMDITavrin &estado = gMDITavrin();
    if (estado.FECMIN() <= lFecha && lFecha <= estado.FECMAX())
        return true;
    const cFecha &fecha = gFecha();
    // The message puts the two ends of the range, written in the current date language, between
    // three numbered texts.
    const QString texto = TextoIdioma(TxtRangoInicio) + fecha.LongToString(estado.FECMIN()) + TextoIdioma(TxtRangoY)
                          + fecha.LongToString(estado.FECMAX()) + TextoIdioma(TxtRangoFin);
    MostrarMensajeTexto(texto, TxtTituloFallo, IconoMensaje::Informacion, BotonesMensaje::Aceptar);
    return false;
}

} // namespace MODGENERAL
