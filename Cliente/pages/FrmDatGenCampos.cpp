// The general-data page: wiring of the controls and the handlers of the
// text and date boxes and the tab strip.
#include "FrmDatGen.h"

#include "CajaFecha.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "Consultas.h"
#include "EstadoPrograma.h"
#include "FrmDatGenTablas.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "Ocupado.h"
#include "ProcedimientosPagina.h"
#include "ServicioComprobaciones.h"
#include "cAnexoII.h"
#include "cApartado3.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cApartado6.h"
#include "cDatosGenerales.h"
#include "cFecha.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

using namespace datgen;

namespace {

// A plain text box and its member.
struct CampoTexto {
    // A pointer to the page's box member rather than a box, so one constant table serves the page;
    // it is read with this->*caja.
    CajaTexto *FrmDatGen::*caja;
    // The cDatosGenerales member that the box's text is copied into.
    QString cDatosGenerales::*miembro;
};
// The free-text boxes copy their text into their member on focus loss through SalirTextoLibre,
// with no check on the text.
const CampoTexto CamposTexto[] = {
    {&FrmDatGen::txtNombre, &cDatosGenerales::NOMBRE},
    {&FrmDatGen::txtNumeroArchivo, &cDatosGenerales::NumeroArchivo},
    {&FrmDatGen::txtNombreAnterior, &cDatosGenerales::NombreAnterior},
    {&FrmDatGen::txtNombreRepresentante, &cDatosGenerales::NombreRepresentante},
};

// A tax-id box and its member.
const CampoTexto CamposNif[] = {
    {&FrmDatGen::txtDNI, &cDatosGenerales::DNI},
    {&FrmDatGen::txtDNIAnterior, &cDatosGenerales::DNIAnterior},
    {&FrmDatGen::txtDNIRepresentante, &cDatosGenerales::DNIRepresentante},
};

// A date that may be removed, its range message (text, latest date, text,
// earliest date, text), its invalid-date text and its title.
struct CampoFecha {
    // SalirOtraFecha finds its row by comparing this member with the box that lost focus.
    CajaFecha *FrmDatGen::*caja;
    // Captureless lambdas turned into function pointers keep the table constant while still
    // reaching the global model at call time; leer gives the stored date for the unchanged check.
    int32_t (*leer)();
    void (*escribir)(int32_t);
    // Text ids for TextoIdioma, joined as rango1, FECMAX, rango2, FECMIN, rango3 into the
    // out-of-range message.
    int rango1, rango2, rango3;
    int noValida;
    int titulo;
};
// The modification date goes through its accessor and setter, while the other two members are read
// and assigned directly.
const CampoFecha CamposFecha[] = {
    {&FrmDatGen::mskFechaModificacion, [] { return gDatosGenerales().FechaModificacion(); },
     [](int32_t f) { gDatosGenerales().setFechaModificacion(f); }, 660, 661, 662, 544, 465},
    {&FrmDatGen::mskFechaConst, [] { return gDatosGenerales().FechaConstitucion; },
     [](int32_t f) { gDatosGenerales().FechaConstitucion = f; }, 770, 771, 789, 772, 465},
    {&FrmDatGen::mskFechaInscrip, [] { return gDatosGenerales().FechaInscripcion; },
     [](int32_t f) { gDatosGenerales().FechaInscripcion = f; }, 774, 771, 789, 777, 465},
};

// Text ids joined around FECDECMIN and FECMAX into the declaration-date message.
constexpr int TxtFechaDeclaracion1 = 657;
constexpr int TxtFechaDeclaracion2 = 658;
constexpr int TxtFechaDeclaracion3 = 659;
constexpr int TituloFechaDeclaracion = 517;
constexpr int TxtFirmaNoValida = 546;
constexpr int TituloDatosNoValidos = 125;
// Dates compare as integers in the form StringToLong gives; below this one LimpiarCamposSegunFecha
// empties one layout's answers, from it on the other's.
constexpr int32_t FechaDiseno2015 = 20150101;


} // namespace

// Reads every control member, so the controls must already exist when it runs.
void FrmDatGen::ConectarControles()
{
    // The date boxes are cast to their base CajaTexto so that one list gives every box select-all
    // on focus.
    for (CajaTexto *caja : {txtDNI, txtNombre, txtNumeroArchivo, txtDNIAnterior, txtNombreAnterior,
                            txtDNIRepresentante, txtNombreRepresentante, txtFirmaEnCalidadDe,
                            static_cast<CajaTexto *>(mskFechaDeclaracion), static_cast<CajaTexto *>(mskFechaModificacion),
                            static_cast<CajaTexto *>(mskFechaConst), static_cast<CajaTexto *>(mskFechaInscrip)})
        connect(caja, &CajaTexto::focoRecibido, caja, [caja] { MODGENERAL::SeleccionarTexto(caja); });
    for (const CampoTexto &c : CamposTexto) {
        CajaTexto *caja = this->*c.caja;
        // The lambda calls gDatosGenerales() each time it fires, not at connect time, so it always
        // writes to the current model.
        auto miembro = c.miembro;
        kit::Manejador(caja, &CajaTexto::focoPerdido, this,
                       [this, caja, miembro] { SalirTextoLibre(caja, &(gDatosGenerales().*miembro)); });
    }
    for (const CampoTexto &c : CamposNif) {
        CajaTexto *caja = this->*c.caja;
        kit::Manejador(caja, &CajaTexto::focoPerdido, this, [this, caja] { SalirNif(caja); });
    }
    // The signatory and the declaration date have checks of their own, so they get their own
    // handlers instead of table rows.
    kit::Manejador(txtFirmaEnCalidadDe, &CajaTexto::focoPerdido, this, &FrmDatGen::SalirFirmaEnCalidadDe);
    kit::Manejador(mskFechaDeclaracion, &CajaTexto::focoPerdido, this, &FrmDatGen::SalirFechaDeclaracion);
    for (const CampoFecha &c : CamposFecha) {
        CajaFecha *caja = this->*c.caja;
        kit::Manejador(caja, &CajaTexto::focoPerdido, this, [this, caja] { SalirOtraFecha(caja); });
    }
    // tabBarClicked gives -1 for a click outside every tab, which is ignored.
    kit::Manejador(Pestana, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0)
            MostrarPestana(i);
    });
    // currentChanged also drives MostrarPestana; SalirNif blocks these signals when it switches
    // the tab itself.
    kit::Manejador(Pestana, &QTabBar::currentChanged, this, &FrmDatGen::MostrarPestana);

    // The type is built once here from the table's Latin-1 string and copied into the lambda.
    for (const CasillaTipo &c : CasillasTipo) {
        const QString tipo = QLatin1String(c.tipo);
        kit::Manejador(this->*c.casilla, &QAbstractButton::clicked, this,
                       [this, tipo](bool marcado) { ClickTipo(tipo, marcado); });
    }
    // Cause and section boxes pass their row number, so ClickCausa and ClickApartado index these
    // same tables.
    for (int i = 0; i < int(std::size(CasillasCausa)); ++i)
        kit::Manejador(this->*CasillasCausa[i].casilla, &QAbstractButton::clicked, this,
                       [this, i](bool marcado) { ClickCausa(i, marcado); });
    for (int i = 0; i < int(std::size(CasillasApartado)); ++i)
        kit::Manejador(this->*CasillasApartado[i].casilla, &QAbstractButton::clicked, this,
                       [this, i](bool marcado) { ClickApartado(i, marcado); });
    kit::Manejador(chkElMismo, &QAbstractButton::clicked, this, &FrmDatGen::ClickElMismo);
    // annex II and annex III show no focus marker.
    for (CasillaFoco *sinMarcador : {chkAnexoII, chkApartado9})
        sinMarcador->fijarMarcador(0);

    // activated fires only on a user's choice, not when code sets the index, so redraws do not
    // call ClickMotivoCambio.
    kit::Manejador(cmbMotivoCambio, &QComboBox::activated, this, [this](int) { ClickMotivoCambio(); });
    // Keys typed on the combo go to TeclaMotivoCambio through eventFilter.
    cmbMotivoCambio->installEventFilter(this);

    // Accept and Print keep what was typed; Cancel and Back leave it.
    const std::pair<QAbstractButton *, void (FrmDatGen::*)()> comandos[] = {
        {cmdAceptar, &FrmDatGen::Aceptar},   {PicOKey, &FrmDatGen::Aceptar},
        {cmdImprimir, &FrmDatGen::Imprimir}, {PicImprimir, &FrmDatGen::Imprimir},
    };
    for (const auto &[boton, comando] : comandos)
        kit::Comando(boton, this, comando);
    for (QAbstractButton *boton : {static_cast<QAbstractButton *>(cmdCancelar), static_cast<QAbstractButton *>(PicCan)})
        kit::Comando(boton, this, &FrmDatGen::Cancelar, kit::SinConfirmarCampo);
    kit::Comando(cmdAnterior, this, &FrmDatGen::Anterior, kit::SinConfirmarCampo);
    // Each section button passes itself, and AbrirApartado tells the sections apart by the button.
    for (const CasillaApartado &c : CasillasApartado) {
        QPushButton *boton = this->*c.boton;
        kit::Comando(boton, this, [this, boton] { AbrirApartado(boton); });
    }

    // Enter moves on as Tab does, in the boxes and on the check boxes.
    IntroAvanzaFoco(this);
    // findChildren runs once, so only the check boxes that exist at this point get the filter.
    for (CasillaFoco *casilla : findChildren<CasillaFoco *>())
        casilla->installEventFilter(this);
}

// Handles key presses only; it is installed on the check boxes and on the motive combo.
bool FrmDatGen::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    auto *tecla = static_cast<QKeyEvent *>(evento);
    const bool intro = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Enter on a check box moves focus on and is consumed, so the box itself never receives it.
    if (qobject_cast<CasillaFoco *>(objeto) != nullptr && intro) {
        focusNextChild();
        return true;
    }
    // Only keys that produce text are taken; arrows and other keys with empty text reach the combo
    // as usual. Return and Enter are passed as 13, any other key as its Qt code.
    if (objeto == cmbMotivoCambio && !tecla->text().isEmpty()) {
        TeclaMotivoCambio(intro ? 13 : tecla->key());
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// The write must come before PresentaDatos, since the page draws only from the model.
void FrmDatGen::TrasEditar()
{
    gEstado().DeclaracionModificada = true;
    PresentaDatos();
    HabilitarBotonesApartados();
}

void FrmDatGen::SalirTextoLibre(CajaTexto *caja, QString *miembro)
{
    // An unchanged text or a page that is leaving writes nothing, so tabbing through a box does
    // not mark the declaration modified.
    if (saliendo_ || caja->text() == *miembro)
        return;
    *miembro = caja->text();
    TrasEditar();
}

void FrmDatGen::SalirFirmaEnCalidadDe()
{
    CajaTexto *caja = txtFirmaEnCalidadDe;
    cDatosGenerales &g = gDatosGenerales();
    if (saliendo_ || caja->text() == g.FirmaEnCalidadDe)
        return;
    // Compared upper-cased, so any spelling case of that value is refused.
    if (caja->text().toUpper() == QLatin1String("EL MISMO")) {
        // That value comes only from the box "El Mismo".
        MostrarMensaje(TxtFirmaNoValida, TituloDatosNoValidos, IconoMensaje::Informacion, BotonesMensaje::Aceptar);
        // The blocker keeps clear() from emitting the box's signals; the member is not written and
        // keeps its previous value.
        const QSignalBlocker bloqueo(caja);
        caja->clear();
        return;
    }
    g.FirmaEnCalidadDe = caja->text();
    TrasEditar();
}

void FrmDatGen::SalirNif(CajaTexto *caja)
{
    // Only CamposNif boxes are wired to SalirNif, so a row is always found.
    const CampoTexto *campo = nullptr;
    for (const CampoTexto &c : CamposNif)
        if (this->*c.caja == caja)
            campo = &c;
    cDatosGenerales &g = gDatosGenerales();
    QString &miembro = g.*campo->miembro;
    const QString texto = caja->text();
    if (saliendo_ || texto == miembro)
        return;
    // An empty or blank id is accepted without a check; any other text must pass ValidaNifCif.
    if (!texto.trimmed().isEmpty() && !ServicioComprobaciones::actual().ValidaNifCif(texto)) {
        MODGENERAL::AvisarNIFNoValido([](bool ocupado) { MODGENERAL::IndicarOcupado(ocupado); });
        // A refused main id gets the stored one back; a refused previous id switches to tab 1 with
        // signals blocked and shows its frame by hand so the box can take focus; a refused
        // representative id keeps its text.
        if (caja == txtDNI) {
            const QSignalBlocker bloqueo(caja);
            caja->setText(miembro);
        } else if (caja == txtDNIAnterior) {
            const QSignalBlocker bloqueo(Pestana);
            Pestana->setCurrentIndex(1);
            FraSolicitud->hide();
            FraModificacion->show();
        }
        // Focus returns to the refused box and the member is unchanged.
        PedirFoco(caja->objectName());
        return;
    }
    // TrasEditar is not used because, for the main id, MarcarAnexoI must run between the write and
    // the redraw.
    miembro = texto;
    gEstado().DeclaracionModificada = true;
    // Only the main id feeds MarcarAnexoI, together with Causa1 and section 6's cause.
    if (caja == txtDNI)
        MODGENERAL::MarcarAnexoI(g.AnexoI, g.DNI, g.Causa1, gApartado6().CAUSA);
    PresentaDatos();
    HabilitarBotonesApartados();
}

void FrmDatGen::SalirFechaDeclaracion()
{
    CajaFecha *caja = mskFechaDeclaracion;
    cDatosGenerales &g = gDatosGenerales();
    const cFecha &fecha = gFecha();
    // The stored date is compared as a number, so a text naming the same date is no edit.
    const int32_t d = fecha.StringToLong(caja->texto());
    if (saliendo_ || d == g.FECHADECLARACION)
        return;
    const cMDITavrin &estado = gMDITavrin();
    // Both bounds are inclusive: a date equal to FECMAX is kept, one day later is refused.
    if (fecha.EsFecha(caja->texto()) && estado.FECDECMIN() <= d && d <= estado.FECMAX()) {
        g.FECHADECLARACION = d;
        TrasEditar();
        return;
    }
    // Also for a text that is no date and for an emptied box.
    const QString texto = TextoIdioma(TxtFechaDeclaracion1) + fecha.LongToString(estado.FECDECMIN()) +
                          TextoIdioma(TxtFechaDeclaracion2) + fecha.LongToString(estado.FECMAX()) +
                          TextoIdioma(TxtFechaDeclaracion3);
    // On refusal the text stays in the box, the member keeps its date and focus returns to the
    // box.
    MostrarMensajeTexto(texto, TituloFechaDeclaracion, IconoMensaje::Informacion, BotonesMensaje::Aceptar);
    PedirFoco(caja->objectName());
}

void FrmDatGen::SalirOtraFecha(CajaFecha *caja)
{
    // Only CamposFecha boxes are wired to this handler, so a row is always found.
    const CampoFecha *campo = nullptr;
    for (const CampoFecha &c : CamposFecha)
        if (this->*c.caja == caja)
            campo = &c;
    const cFecha &fecha = gFecha();
    const QString texto = caja->texto();
    const int32_t d = fecha.StringToLong(texto);
    if (saliendo_ || d == campo->leer())
        return;
    // Only the emptied box (the bare mask) removes the date.  A date typed in
    // part ("00/00/2024", "0_/__/____") is refused like any other invalid
    // date: stored, it would pass for no date at all or for an invalid one,
    // and the member keeps the date it had.
    const bool vacia = caja->estaVacia();
    // A typed value must be a date between FECMIN and FECMAX; the declaration date uses FECDECMIN
    // as its lower bound instead.
    if (!vacia) {
        const cMDITavrin &estado = gMDITavrin();
        QString mensaje;
        // The invalid-date text comes first; the range is checked only for a real date.
        if (!fecha.EsFecha(texto))
            mensaje = TextoIdioma(campo->noValida);
        else if (d < estado.FECMIN() || d > estado.FECMAX())
            mensaje = TextoIdioma(campo->rango1) + fecha.LongToString(estado.FECMAX()) + TextoIdioma(campo->rango2) +
                      fecha.LongToString(estado.FECMIN()) + TextoIdioma(campo->rango3);
        if (!mensaje.isEmpty()) {
            MostrarMensajeTexto(mensaje, campo->titulo, IconoMensaje::Informacion, BotonesMensaje::Aceptar);
            PedirFoco(caja->objectName());
            return;
        }
    }
    // An emptied box stores 0, which removes the date.
    campo->escribir(vacia ? 0 : d);
    gEstado().DeclaracionModificada = true;
    // Only the modification date selects the layout, so only it empties the other layout's
    // answers, before the redraw shows them.
    if (caja == mskFechaModificacion)
        LimpiarCamposSegunFecha();
    PresentaDatos();
    HabilitarBotonesApartados();
}

void FrmDatGen::LimpiarCamposSegunFecha()
{
    // A removed modification date is stored as 0, which is below the threshold, so this first
    // branch runs.
    if (gDatosGenerales().FechaModificacion() < FechaDiseno2015) {
        gApartado4().IVACUOADU = QString();
        gApartado3().ActVenMov.clear();
    } else {
        gApartado4().IVAAGENCIAS = QString();
        gApartado4().IRPFOBJET = QString();
        gApartado5().IRPFOBJETIVA = QString();
        gApartado5().AGENCIASGLOBAL = QString();
        gAnexoII().OpcionApl.clear();
    }
}
