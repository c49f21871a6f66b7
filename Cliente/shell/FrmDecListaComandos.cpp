// The declaration list's commands and the grid's events.
#include "FrmDecLista.h"

#include "EstadoPrograma.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "Rejilla.h"
#include "cDecLista.h"
#include "cDeclaraciones.h"

#include <QPushButton>

void FrmDecLista::Ejecutar(const std::function<void()> &comando)
{
    const Ocupado ocupado;
    try {
        comando();
    } catch (const std::exception &e) {
        MODGENERAL::InformarError(e);
    }
}

void FrmDecLista::IrADeclaracion(const QString &modo, int32_t clave, bool modificada)
{
    cDeclaraciones &declaracion = gDeclaraciones();
    EstadoPrograma &estado = gEstado();
    const QString modoAntes = declaracion.Modo;
    const int32_t claveAntes = declaracion.csde;
    const bool modificadaAntes = estado.DeclaracionModificada;
    const QString anteriorAntes = estado.FormularioAnterior;
    declaracion.Modo = modo;
    declaracion.csde = clave;
    if (modificada)
        estado.DeclaracionModificada = true;
    // The general-data page reads the declaration from the store because it
    // is reached from the list.
    estado.FormularioAnterior = objectName();
    try {
        MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
    } catch (...) {
        // The store could not give the declaration: the list stays as it
        // was, and nothing counts as being edited.
        declaracion.Modo = modoAntes;
        declaracion.csde = claveAntes;
        estado.DeclaracionModificada = modificadaAntes;
        estado.FormularioAnterior = anteriorAntes;
        throw;
    }
    MODGENERAL::DescargarPagina(this);
}

void FrmDecLista::VerDeclaracion()
{
    Ejecutar([this] { IrADeclaracion(QStringLiteral("C"), gDecLista().csde, false); });
}

void FrmDecLista::NuevaDeclaracion()
{
    // Marked modified, so that Accept stores it even when nothing changes.
    Ejecutar([this] { IrADeclaracion(QStringLiteral("A"), 0, true); });
}

void FrmDecLista::CopiarDeclaracion()
{
    Ejecutar([this] { IrADeclaracion(QStringLiteral("A"), gDecLista().csde, true); });
}

void FrmDecLista::Anterior()
{
    Ejecutar([this] { CerrarLista(); });
}

void FrmDecLista::CerrarLista()
{
    // A declaration opened from here and left by its Anterior is still in
    // memory: the main window starts from an empty one, as after Accept.
    gDeclaraciones().csde = 0;
    gDeclaraciones().InicializarDeclaracion();
    gEstado().DeclaracionModificada = false;
    MODGENERAL::DescargarPagina(this);
    MODGENERAL::ReiniciarModos();
    MODGENERAL::HabilitarMenus();
}

void FrmDecLista::Eliminar()
{
    Ejecutar([this] {
        cDecLista &lista = gDecLista();
        if (lista.csde == 0)
            return;
        if (MostrarMensaje(591, 592, IconoMensaje::Pregunta, BotonesMensaje::SiNo) != RespuestaMensaje::Si)
            return;
        lista.EliminarDeclaracion(lista.csde);
        gMDITavrin().setNUMDECLA(gMDITavrin().NUMDECLA() - 1);
        if (gMDITavrin().NUMDECLA() != 0) {
            // The deleted key is gone: the first row becomes the selection.
            PresentaDatos();
            Presentabotones();
        } else {
            CerrarLista();
        }
    });
}

void FrmDecLista::InvertirOrden(const QString &nuevoTipo)
{
    Ejecutar([this, nuevoTipo] {
        gDecLista().TIPOORDEN = nuevoTipo;
        PresentaDatos();
        Presentabotones();
    });
}

void FrmDecLista::CabeceraPulsada(int columna)
{
    cDecLista &lista = gDecLista();
    if (lista.BUSQUEDA == QLatin1String("B")) {
        ElegirColumna(columna);
        return;
    }
    if (columna < 1 || columna > 4)
        return;
    Ejecutar([&lista, columna, this] {
        lista.csde = 0;
        lista.ORDEN = int16_t(columna);
        lista.ENTRADA.clear();
        // Dates read best newest first, the texts from A.
        lista.TIPOORDEN = columna == 4 ? QStringLiteral("DESC") : QStringLiteral("ASC");
        PresentaDatos();
        Presentabotones();
    });
}

void FrmDecLista::CeldaPulsada(int fila, int columna)
{
    Q_UNUSED(fila);
    const cDecLista &lista = gDecLista();
    if (lista.BUSQUEDA == QLatin1String("B")) {
        ElegirColumna(columna);
        return;
    }
    if (lista.NUMDECLASEL > 0)
        SeleccionarFilaActual();
}

void FrmDecLista::CeldaCambiada(int fila, int columna)
{
    Q_UNUSED(fila);
    Q_UNUSED(columna);
    const cDecLista &lista = gDecLista();
    if (!AtenderCambioCelda_ || lista.BUSQUEDA == QLatin1String("B") || lista.NUMDECLASEL <= 0)
        return;
    SeleccionarFilaActual();
}

void FrmDecLista::SeleccionarFilaActual()
{
    AtenderCambioCelda_ = false;
    Resaltar(0);
    Rejilla &g = *flxDeclaraciones_;
    // An empty row below the declarations holds no key: the selection is cleared.
    gDecLista().csde = g.fila() > 0 ? g.texto(g.fila(), 0).toInt() : 0;
    AtenderCambioCelda_ = true;
    Presentabotones();
}

void FrmDecLista::DobleClic(int fila, int columna)
{
    Q_UNUSED(columna);
    const cDecLista &lista = gDecLista();
    if (lista.BUSQUEDA == QLatin1String("B") || fila < 1 || fila > lista.NUMDECLASEL)
        return;
    IntroEnRejilla();
}

void FrmDecLista::IntroEnRejilla()
{
    // Only a selected declaration is opened or deleted: with nothing selected
    // Enter neither starts an empty declaration nor touches the count.
    QPushButton *boton = gDecLista().Modo == QLatin1String("E") ? cmdEliminar_ : cmdVerDeclaracion_;
    if (boton->isVisibleTo(this) && boton->isEnabled())
        boton->click();
}
