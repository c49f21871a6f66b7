// The successors list page: the grid's events, the entry's checks and the
// commands of the frame and of the button bar.
#include "FrmListaSucesores.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "Colores.h"
#include "EstadoPrograma.h"
#include "MarcoPagina.h"
#include "ModGeneralVentanas.h"
#include "Rejilla.h"
#include "ReglasAnexos.h"
#include "SalidaSeccion.h"
#include "ServicioComprobaciones.h"
#include "TeclasSostenidas.h"
#include "cAnexoIII.h"
#include "cDeclaraciones.h"
#include "cSucesores.h"
#include "cUtilidadesGrid.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

// Title text number for the entry's check messages.
constexpr int TituloValidacion = 75;
constexpr int TxtSumaPorcentajes = 925;
// Page codes given to MostrarPaginaAnterior: CodigoAnterior by Anterior, and CodigoInicio by
// Inicio and CancelarTodo.
constexpr int CodigoAnterior = 11;
constexpr int CodigoInicio = 2;

} // namespace

void FrmListaSucesores::ConectarControles()
{
    // Nuevo, Guardar and Inicio run in the busy state; the other buttons
    // act at once.
    const std::pair<QAbstractButton *, void (FrmListaSucesores::*)()> ocupados[] = {
        {CmdNuevo, &FrmListaSucesores::Nuevo},
        {cmdGuardar, &FrmListaSucesores::Guardar},
        {cmdInicio, &FrmListaSucesores::Inicio},
    };
    for (const auto &[boton, comando] : ocupados)
        kit::Comando(boton, this, comando);
    const std::pair<QAbstractButton *, void (FrmListaSucesores::*)()> inmediatos[] = {
        {CmdVerSucesor, &FrmListaSucesores::Editar},
        {CmdEliminar, &FrmListaSucesores::Eliminar},
        {cmdCancelar, &FrmListaSucesores::CancelarEntrada},
        {cmdAnterior, &FrmListaSucesores::Anterior},
        {cmdCancelarTodo, &FrmListaSucesores::CancelarTodo},
    };
    // The clicked flag is dropped; each command reads the state it needs.
    for (const auto &[boton, comando] : inmediatos)
        kit::Manejador(boton, &QAbstractButton::clicked, this, [this, comando](bool) { (this->*comando)(); });

    // The grid's row and column arguments are ignored; the handlers read the grid's current row.
    kit::Manejador(flxSucesores, &Rejilla::celdaPulsada, this, [this](int, int) { ClickGrid(); });
    kit::Manejador(flxSucesores, &Rejilla::celdaCambiada, this, [this](int, int) { CeldaCambiada(); });
    kit::Manejador(flxSucesores, &Rejilla::dobleClic, this, [this](int, int) { DobleClicGrid(); });
    // Enter moves on in the fields; on the grid it edits (the grid's own
    // filter, installed after, sees the key first).
    IntroAvanzaFoco(this);
    flxSucesores->installEventFilter(this);
}

// Enter on the grid opens the current row for editing, as a double click does. The key is
// swallowed either way, so a held Enter runs this only once.
bool FrmListaSucesores::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == flxSucesores && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // Once for each fresh press, as every command Enter runs.
            if (!TeclasSostenidas::EsRepeticion(*tecla)) {
                kit::Ejecutar([this] { DobleClicGrid(); }, false);
                AtenderCelda = true;
            }
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmListaSucesores::ClickGrid()
{
    // Clicks on header row 0, or on a grid with no successors, do nothing.
    if (flxSucesores->fila() <= 0 || gAnexoIII().NUMSUCESORLIST <= 0)
        return;
    // Reselecting with AtenderCelda false keeps the cell change it causes from being handled again
    // by CeldaCambiada.
    AtenderCelda = false;
    SeleccionarFilaActual(0);
    AtenderCelda = true;
    MostrarSucesor();
    Presentabotones();
}

// Unlike ClickGrid it does not show the row itself; Presentabotones does that when the mode is
// neither "A" nor "M".
void FrmListaSucesores::CeldaCambiada()
{
    if (gAnexoIII().NUMSUCESORLIST <= 0 || !AtenderCelda)
        return;
    AtenderCelda = false;
    SeleccionarFilaActual(0);
    AtenderCelda = true;
    Presentabotones();
}

void FrmListaSucesores::DobleClicGrid()
{
    if (gAnexoIII().NUMSUCESORLIST > 0)
        Editar();
}

// Mode "A" makes Guardar append the entry.
void FrmListaSucesores::Nuevo()
{
    gAnexoIII().Modo = "A";
    PrepararNuevoSucesor();
    txtDNI->setFocus(Qt::OtherFocusReason);
}

// Mode "M" makes Guardar overwrite the successor at the grid's current row.
void FrmListaSucesores::Editar()
{
    gAnexoIII().Modo = "M";
    EditarSucesor();
}

void FrmListaSucesores::CancelarEntrada()
{
    // Mode "C" leaves the list untouched; the frame is only closed and cleared.
    gAnexoIII().Modo = "C";
    CerrarEdicion();
}

kit::Comprobacion FrmListaSucesores::ValidarIntroduccionDatos() const
{
    anexo3::EntradaSucesor entrada;
    entrada.nif = txtDNI->text();
    entrada.nombre = txtNombre->text();
    entrada.porcentaje = cnuPorcentaje->valor();
    const QString modo = gAnexoIII().Modo.texto();
    // An empty mode is passed as the null character.
    entrada.modo = modo.isEmpty() ? QChar() : modo.at(0);
    entrada.posicion = flxSucesores->fila();
    // ComprobarSucesor returns the message number of the first rule broken, or nothing; NIFs are
    // checked through ServicioComprobaciones.
    const auto texto = anexo3::ComprobarSucesor(
        entrada, ColSucesores(), [](const QString &nif) { return ServicioComprobaciones::actual().ValidaNifCif(nif); });
    if (!texto)
        return kit::Correcto;
    return kit::Fallo{*texto, TituloValidacion};
}

kit::Comprobacion FrmListaSucesores::ValidarPorcentajes() const
{
    // Checks the stored list, not the frame's entry.
    if (anexo3::SumaPorcentajesValida(ColSucesores()))
        return kit::Correcto;
    // No title of its own: the program's name shows.
    return kit::Fallo{TxtSumaPorcentajes, 0};
}

void FrmListaSucesores::Guardar()
{
    if (!kit::Aprobar(ValidarIntroduccionDatos()))
        return;
    // A new entry has an empty key after PrepararNuevoSucesor and gets 0. An edited one keeps the
    // key read from grid column 0, so "12" gives 12.
    const QString clave = txtCSSU->text().trimmed();
    const int32_t cssu = clave.isEmpty() ? 0 : clave.toInt();
    // Fills an entry from the frame and ties it to the open declaration by csde.
    const auto rellenar = [&](cSucesores &s) {
        s.csde = gDeclaraciones().csde;
        s.cssu = cssu;
        s.DNI = txtDNI->text();
        s.NOMBRE = txtNombre->text();
        s.setCuotaLiquidacion(cnuCuota->valor());
        s.setPorcenSucesor(float(cnuPorcentaje->valor()));
    };
    cAnexoIII &anexo = gAnexoIII();
    ColeccionSucesores &sucesores = ColSucesores();
    if (anexo.Modo.texto() == QLatin1String("A")) {
        auto nuevo = std::make_shared<cSucesores>();
        rellenar(*nuevo);
        sucesores.push_back(std::move(nuevo));
        // The new entry is last, so with two successors before it FilaSeleccionada becomes 3.
        FilaSeleccionada = int16_t(sucesores.size());
        anexo.Modo = "C";
    } else if (anexo.Modo.texto() == QLatin1String("M")) {
        // A row outside the list writes nothing.
        const int posicion = flxSucesores->fila();
        if (posicion >= 1 && posicion <= int(sucesores.size()))
            rellenar(*sucesores[std::size_t(posicion - 1)]);
        FilaSeleccionada = int16_t(posicion);
        CargarflxSucesores();
        anexo.Modo = "C";
    }
    // Both flags are set in every mode, and PresentaDatos then rebuilds the grid and closes the
    // frame.
    anexo.MODIFLISTASUCESOR = true;
    gEstado().DeclaracionModificada = true;
    PresentaDatos();
    Presentabotones();
}

void FrmListaSucesores::Eliminar()
{
    ColeccionSucesores &sucesores = ColSucesores();
    const int fila = flxSucesores->fila();
    if (sucesores.empty() || fila < 1 || fila > int(sucesores.size()))
        return;
    // With the last successor gone, CargarflxSucesores would leave the grid alone. So the data
    // row's text and colours are blanked here before it sets the counts to 0.
    if (sucesores.size() == 1) {
        sucesores.clear();
        // The grid keeps one blank row.
        AtenderCelda = false;
        flxSucesores->fijarFilas(2);
        for (int c = 0; c < flxSucesores->columnas(); ++c) {
            flxSucesores->fijarTexto(1, c, QString());
            flxSucesores->fijarColorFondoCelda(1, c, flxSucesores->colorFondo());
            flxSucesores->fijarColorTextoCelda(1, c, flxSucesores->colorTexto());
        }
        CargarflxSucesores();
        AtenderCelda = true;
        CerrarEdicion();
        Presentabotones();
    } else {
        // Row r holds entry r − 1: deleting row 2 of 3 removes the second successor, and the grid
        // is rebuilt with 3 rows.
        sucesores.erase(sucesores.begin() + (fila - 1));
        FilaSeleccionada = 1;
        PresentaDatos();
        Presentabotones();
    }
    // No confirmation is asked; the declaration is marked modified only when the page is left
    // through Salir.
    gAnexoIII().MODIFLISTASUCESOR = true;
}

void FrmListaSucesores::Anterior()
{
    Salir(CodigoAnterior);
}

void FrmListaSucesores::Inicio()
{
    // Inicio needs the percentages to add up to at most 100; Anterior leaves without that check.
    if (!kit::Aprobar(ValidarPorcentajes()))
        return;
    Salir(CodigoInicio);
}

void FrmListaSucesores::Salir(int16_t codigo)
{
    cAnexoIII &anexo = gAnexoIII();
    // Only a changed list marks the declaration modified and is copied as the new baseline by
    // CopiarTablaOrg.
    if (anexo.MODIFLISTASUCESOR) {
        gEstado().DeclaracionModificada = true;
        anexo.ModSucesores = true;
        anexo.CopiarTablaOrg();
    }
    MODGENERAL::MostrarPaginaAnterior(codigo, QString::fromLatin1(Nombre));
    Descargar();
}

// The changes since the baseline are thrown away; nothing is checked.
void FrmListaSucesores::CancelarTodo()
{
    // The list is emptied before ReinciarDatosModificados runs, then the page goes back with
    // CodigoInicio and unloads.
    ColSucesores().clear();
    gAnexoIII().ReinciarDatosModificados();
    MODGENERAL::MostrarPaginaAnterior(CodigoInicio, QString::fromLatin1(Nombre));
    Descargar();
}

void FrmListaSucesores::Descargar()
{
    kit::Descargar(this);
}
