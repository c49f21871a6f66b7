// The section 6 page: its controls, captions, the cause list and how it
// shows the section model.
#include "FrmApartado6.h"

#include "CajaFecha.h"
#include "CajaTexto.h"
#include "Captions.h"
#include "Consultas.h"
#include "ControlesPagina.h"
#include "EstadoPrograma.h"
#include "Iconos.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ProcedimientosPagina.h"
#include "Twips.h"
#include "cApartado6.h"
#include "cDatosGenerales.h"
#include "cFecha.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <array>

namespace {

using Esta = FrmApartado6;

constexpr int AnchoPagina = 9480;
constexpr int AltoPagina = 6075;

// Every control in creation order; the fields in the page's tab order.
// Places in twips relative to the parent.
const kit::Control<Esta> Controles[] = {
    {KIT_CONTROL(Label1), "", {360, 600, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(txtFecha), "", {2265, 555, 1200, 300}},
    {KIT_CONTROL(Label2), "", {360, 1080, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(txtCausa), "", {360, 1440, 735, 315}, 0, kit::SinFiltro},
    {KIT_CONTROL(Label3), "", {2520, 1080, 0, 195}, 0, kit::AnchoDelTexto},
    // Laid over the list, in front of it while the cause is "other causes".
    // Filtered as keys are typed (FrmApartado6Campos.cpp), so that the text
    // put in it by the page shows as stored.
    {KIT_CONTROL(txtSinEpigrafe), "", {2520, 1440, 4335, 315}, 20, kit::SinFiltro},
    {KIT_CONTROL(lbl4), "", {375, 2025, 0, 195}, 0, kit::AnchoDelTexto},
    {KIT_CONTROL(txtInscripcion), "", {2910, 1995, 1200, 300}},
    {KIT_CONTROL(cmbDescripcion), "", {2520, 1440, 4575, 315}},
    // Commands, each with its picture over its left end.
    {KIT_CONTROL(fraBotones), "", {0, 4740, 9700, 500}},
    {KIT_CONTROL(cmdCancelar), "fraBotones", {1650, 0, 1450, 500}},
    {KIT_CONTROL(cmdInicio), "fraBotones", {5460, 0, 1250, 500}},
    {KIT_CONTROL(cmdAnterior), "fraBotones", {6720, 0, 1250, 500}},
    {KIT_CONTROL(cmdSiguiente), "fraBotones", {7980, 0, 1450, 500}},
    {KIT_CONTROL(PicCan), "fraBotones", {1710, 120, 225, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicInicio), "fraBotones", {5520, 120, 225, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicAnterior), "fraBotones", {6750, 120, 225, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicSiguiente), "fraBotones", {8010, 120, 225, 285}, 0, kit::SinFoco},
};

const CaptionControl Captions[] = {
    {"", 55, 0},
    {"cmdAnterior", 10, 11},
    {"cmdSiguiente", 12, 13},
    {"cmdCancelar", 14, 15},
    {"Label3", 56, 0},
    {"lbl4", 764, 0},
    {"Label2", 57, 0},
    {"Label1", 58, 0},
    {"cmdInicio", 670, 671},
};

constexpr int MascaraFecha = 650;
constexpr int FormatoFecha = 651;
constexpr int TxtOtrasCausas = 66;

// The codes of the lookup table's causes in the table's order, then other
// causes: a code's list position is its place here.
constexpr std::array<int16_t, 11> CodigosPorPosicion = {10, 11, 20, 22, 24, 30, 31, 32, 33, 34,
                                                         FrmApartado6::OtrasCausas};

// A stored date shown in its box; a value without a text form of its own
// leaves the box as it is.
void MostrarFecha(CajaFecha *caja, int32_t fecha)
{
    const QString texto = gFecha().LongToString(fecha);
    if (gFecha().EsFecha(texto))
        caja->fijarTexto(texto);
}

} // namespace

FrmApartado6::FrmApartado6(QWidget *padre)
    : QWidget(padre)
{
    setObjectName(QString::fromLatin1(Nombre));
    AplicarLetraVentanas(this);
    CrearControles();

    Anadir_captions();
    CargarCombo();
    {
        const QSignalBlocker bloqueo(cmbDescripcion);
        cmbDescripcion->setCurrentIndex(ObtenerListIndex(gApartado6().CAUSA));
    }
    // The stored cause is taken as if the user had chosen it: the list text
    // of the language shown becomes its description.
    ElegirCausa(false);
    PresentaDatos();
    Presentabotones();
    // Opening the page is no edit, whatever taking the cause stored.
    gApartado6().MODIFAPARTADO6 = false;

    ConectarControles();
}

void FrmApartado6::CrearControles()
{
    const QSize tamano(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(AltoPagina));
    setMinimumSize(tamano);
    CentrarEnArea(this, tamano);
    kit::CrearControles(*this, Controles);

    // Shows the code only; the focus passes on from it.
    txtCausa->setReadOnly(true);
    QPalette paleta = txtCausa->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Light));
    txtCausa->setPalette(paleta);
    txtSinEpigrafe->hide();

    kit::DibujarImagenes(Barra());
}

void FrmApartado6::Anadir_captions()
{
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    for (CajaFecha *caja : {txtFecha, txtInscripcion}) {
        caja->fijarMascara(TextoIdioma(MascaraFecha));
        caja->fijarFormato(TextoIdioma(FormatoFecha));
    }
    kit::DejarSitioImagenes(Barra());
    kit::AjustarEtiquetas(this);
}

void FrmApartado6::CargarCombo()
{
    const QSignalBlocker bloqueo(cmbDescripcion);
    cmbDescripcion->clear();
    MODGENERAL::LlenarComboCausaCese(cmbDescripcion, MODGENERAL::ListaLeida(MODGENERAL::Lista::CausasCese));
    // Last, other causes: its name, or the text the user gave it.
    const cApartado6 &a = gApartado6();
    cmbDescripcion->addItem(a.CAUSA == OtrasCausas ? a.DESCRIPCIONCAUSA.texto() : TextoIdioma(TxtOtrasCausas));
}

int FrmApartado6::ObtenerListIndex(int16_t causa)
{
    for (std::size_t i = 0; i < CodigosPorPosicion.size(); ++i)
        if (CodigosPorPosicion[i] == causa)
            return int(i);
    return -1;
}

QString FrmApartado6::ObtenerCodigoCausa(const QString &texto)
{
    return MODGENERAL::ObtenerCodigoCausa(texto);
}

void FrmApartado6::PresentaDatos()
{
    const cApartado6 &a = gApartado6();
    const PresentandoPagina bloqueo(this);
    txtCausa->setText(a.CAUSA == 0 ? QString() : QString::number(a.CAUSA));
    MostrarFecha(txtFecha, a.FECHACESE());
    MostrarFecha(txtInscripcion, a.FechaInscripcion);
}

void FrmApartado6::Presentabotones()
{
    const cDatosGenerales &g = gDatosGenerales();
    const auto marcado = [](const QString &marca) { return marca == QLatin1String("X"); };
    cmdCancelar->setEnabled(true);
    cmdAnterior->setEnabled(true);
    cmdSiguiente->setEnabled(marcado(g.Apartado7) || marcado(g.AnexoI) || marcado(g.AnexoII) ||
                             marcado(g.AnexoIII));
    ActualizarPicSiguiente();
}

void FrmApartado6::ActualizarPicSiguiente()
{
    PicSiguiente->setEnabled(cmdSiguiente->isEnabled());
}

void FrmApartado6::closeEvent(QCloseEvent *evento)
{
    saliendo_ = true;
    gEstado().FormularioAnterior = QString::fromLatin1(Nombre);
    QWidget::closeEvent(evento);
}

std::span<const CaptionControl> FrmApartado6::TablaCaptions()
{
    return Captions;
}
