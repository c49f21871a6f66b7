#include "FrmDatGen.h"

#include "CajaFecha.h"
#include "CajaTexto.h"
#include "Captions.h"
#include "CasillaFoco.h"
#include "Consultas.h"
#include "EstadoPrograma.h"
#include "FrmDatGenTablas.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "Navegacion.h"
#include "ProcedimientosPagina.h"
#include "Twips.h"
#include "cApartado3.h"
#include "cApartado6.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cFecha.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <utility>

using namespace datgen;

namespace {

enum class Tipo { Marco, MarcoBorde, Pestanas, Forma, Texto, Fecha, Casilla, Lista, Boton, Imagen, Etiqueta,
                  EtiquetaFija, Titulo };

// Every control of the page, in creation order (containers first, then the
// tab order of each area); places in twips relative to the parent.
struct ControlPagina {
    const char *nombre;
    Tipo tipo;
    const char *padre;   // "" the page
    int x, y, ancho, alto;
    int largo;           // most characters of a text box
};

// The page's designed size.
constexpr int AnchoPagina = 10590;
constexpr int AltoPagina = 5850;

constexpr int AnchoCasilla = 495;
constexpr int AltoCasilla = 255;

const ControlPagina Controles[] = {
    // Containers.
    {"marcoPestana", Tipo::MarcoBorde, "", 330, 1350, 9015, 1500, 0},
    {"Pestaña", Tipo::Pestanas, "", 330, 1350, 9015, 330, 0},
    {"FraSolicitud", Tipo::Marco, "", 480, 1710, 8655, 1035, 0},
    {"FraModificacion", Tipo::Marco, "", 450, 1680, 8655, 1035, 0},
    {"shpFechas", Tipo::Forma, "", 360, 2865, 9000, 435, 0},
    {"Frame3", Tipo::Marco, "", -15, 5145, 4785, 630, 0},
    // Declarant.
    {"txtDNI", Tipo::Texto, "", 720, 15, 1095, 240, 9},
    {"txtNombre", Tipo::Texto, "", 5040, 15, 4335, 240, 40},
    {"txtNumeroArchivo", Tipo::Texto, "", 1200, 300, 1215, 240, 10},
    {"mskFechaDeclaracion", Tipo::Fecha, "", 5040, 300, 1200, 300, 0},
    // Type of declaration.
    {"chkDeclaracionPrevia", Tipo::Casilla, "", 30, 960, AnchoCasilla, AltoCasilla, 0},
    {"chkDeclaracionInicio", Tipo::Casilla, "", 2610, 960, 195, AltoCasilla, 0},
    {"chkDeclaracionModificacion", Tipo::Casilla, "", 4350, 960, AnchoCasilla, AltoCasilla, 0},
    {"chkDeclaracionCese", Tipo::Casilla, "", 6990, 960, AnchoCasilla, AltoCasilla, 0},
    // Request reasons (tab 1).
    {"chkPorComienzo", Tipo::Casilla, "FraSolicitud", 360, 290, AnchoCasilla, AltoCasilla, 0},
    {"chkModificacionFormaJuridica", Tipo::Casilla, "FraSolicitud", 360, 530, AnchoCasilla, AltoCasilla, 0},
    {"chkAnulacionPorCese", Tipo::Casilla, "FraSolicitud", 360, 770, AnchoCasilla, AltoCasilla, 0},
    {"chkPorExtravio", Tipo::Casilla, "FraSolicitud", 4560, 290, AnchoCasilla, AltoCasilla, 0},
    {"chkPorDefinitivo", Tipo::Casilla, "FraSolicitud", 4560, 530, AnchoCasilla, AltoCasilla, 0},
    {"chkPorOtrasCausas", Tipo::Casilla, "FraSolicitud", 4560, 770, AnchoCasilla, AltoCasilla, 0},
    // Change of tax id or name (tab 2).
    {"txtDNIAnterior", Tipo::Texto, "FraModificacion", 1320, 120, 1215, 285, 9},
    {"txtNombreAnterior", Tipo::Texto, "FraModificacion", 4080, 120, 4455, 285, 40},
    {"cmbMotivoCambio", Tipo::Lista, "FraModificacion", 1740, 480, 5775, 315, 0},
    // Dates of the request.
    {"mskFechaConst", Tipo::Fecha, "", 3165, 2940, 1215, 300, 0},
    {"mskFechaInscrip", Tipo::Fecha, "", 7725, 2925, 1215, 300, 0},
    // Sections and annexes.
    {"chkApartado2", Tipo::Casilla, "", 90, 3510, AnchoCasilla, AltoCasilla, 0},
    {"chkApartado3", Tipo::Casilla, "", 90, 3750, AnchoCasilla, AltoCasilla, 0},
    {"chkApartado4", Tipo::Casilla, "", 90, 3990, AnchoCasilla, AltoCasilla, 0},
    {"chkApartado5", Tipo::Casilla, "", 3330, 3510, AnchoCasilla, AltoCasilla, 0},
    {"chkApartado6", Tipo::Casilla, "", 3330, 3750, AnchoCasilla, AltoCasilla, 0},
    {"chkApartado7", Tipo::Casilla, "", 3330, 3990, AnchoCasilla, AltoCasilla, 0},
    {"chkApartado8", Tipo::Casilla, "", 6450, 3510, AnchoCasilla, AltoCasilla, 0},
    {"chkAnexoII", Tipo::Casilla, "", 6450, 3750, AnchoCasilla, AltoCasilla, 0},
    {"chkApartado9", Tipo::Casilla, "", 6450, 4020, AnchoCasilla, AltoCasilla, 0},
    // Representative.
    {"chkElMismo", Tipo::Casilla, "", 3930, 4335, AnchoCasilla, AltoCasilla, 0},
    {"mskFechaModificacion", Tipo::Fecha, "", 8100, 4245, 1215, 300, 0},
    {"txtDNIRepresentante", Tipo::Texto, "", 330, 4800, 1095, 285, 9},
    {"txtNombreRepresentante", Tipo::Texto, "", 1530, 4800, 4455, 285, 40},
    {"txtFirmaEnCalidadDe", Tipo::Texto, "", 6090, 4800, 3250, 285, 30},
    // Commands.
    {"cmdAceptar", Tipo::Boton, "Frame3", 120, 30, 1080, 615, 0},
    {"cmdCancelar", Tipo::Boton, "Frame3", 1185, 30, 1185, 615, 0},
    {"cmdImprimir", Tipo::Boton, "Frame3", 2355, 30, 1230, 615, 0},
    {"cmdAnterior", Tipo::Boton, "Frame3", 3570, 30, 1200, 615, 0},
    {"PicOKey", Tipo::Imagen, "Frame3", 210, 180, 225, 285, 0},
    {"PicCan", Tipo::Imagen, "Frame3", 1305, 180, 225, 285, 0},
    {"PicImprimir", Tipo::Imagen, "Frame3", 2445, 180, 225, 285, 0},
    {"PicAnterior", Tipo::Imagen, "Frame3", 3615, 180, 225, 285, 0},
    {"cmdApartado2", Tipo::Boton, "", 4740, 5175, 915, 315, 0},
    {"cmdApartado3", Tipo::Boton, "", 5640, 5190, 915, 300, 0},
    {"cmdApartado4", Tipo::Boton, "", 6540, 5190, 1110, 300, 0},
    {"cmdApartado5", Tipo::Boton, "", 7635, 5190, 1020, 300, 0},
    {"cmdApartado6", Tipo::Boton, "", 4740, 5475, 915, 300, 0},
    {"cmdApartado7", Tipo::Boton, "", 5640, 5475, 915, 300, 0},
    {"cmdAnexo", Tipo::Boton, "", 6540, 5475, 1110, 300, 0},
    {"cmdAnexoII", Tipo::Boton, "", 7635, 5475, 1020, 300, 0},
    {"cmdAnexoIII", Tipo::Boton, "", 8640, 5475, 1095, 300, 0},
    // Labels; a width of 0 sizes the label to its text.
    {"lblDNI", Tipo::Etiqueta, "", 360, 15, 0, 195, 0},
    {"lblNombre", Tipo::EtiquetaFija, "", 1860, 15, 3225, 195, 0},
    {"lblNumeroArchivo", Tipo::Etiqueta, "", 360, 300, 0, 195, 0},
    {"lblFechaDeclaracion", Tipo::Etiqueta, "", 3240, 345, 0, 195, 0},
    {"lblTexto1", Tipo::Titulo, "", 360, 645, 0, 195, 0},
    {"lblTexto2", Tipo::Titulo, "", 5220, 645, 0, 195, 0},
    {"lblDeclaracionPrevia", Tipo::EtiquetaFija, "", 570, 885, 1920, 450, 0},
    {"lblDeclaracionInicio", Tipo::Etiqueta, "", 2850, 990, 0, 195, 0},
    {"lblDeclaracionModificacion", Tipo::Etiqueta, "", 4890, 990, 0, 195, 0},
    {"lblDeclaracionCese", Tipo::Etiqueta, "", 7530, 990, 0, 195, 0},
    {"lblTexto3", Tipo::Titulo, "FraSolicitud", 600, 45, 0, 195, 0},
    {"lblTexto4", Tipo::Titulo, "FraSolicitud", 4560, 45, 0, 195, 0},
    {"lblPorComienzo", Tipo::Etiqueta, "FraSolicitud", 960, 315, 0, 195, 0},
    {"lblModificacionFormaJuridica", Tipo::Etiqueta, "FraSolicitud", 960, 555, 0, 195, 0},
    {"lblAnulacionPorCese", Tipo::Etiqueta, "FraSolicitud", 960, 795, 0, 195, 0},
    {"lblPorExtravio", Tipo::Etiqueta, "FraSolicitud", 5160, 315, 0, 195, 0},
    {"lblPorDefinitivo", Tipo::Etiqueta, "FraSolicitud", 5160, 555, 0, 195, 0},
    {"lblPorOtrasCausas", Tipo::Etiqueta, "FraSolicitud", 5160, 795, 0, 195, 0},
    {"lblDNIAnterior", Tipo::Etiqueta, "FraModificacion", 120, 150, 0, 195, 0},
    {"lblNombreAnterior", Tipo::Etiqueta, "FraModificacion", 2640, 150, 0, 195, 0},
    {"lblMotivoCambio", Tipo::Etiqueta, "FraModificacion", 120, 540, 0, 195, 0},
    {"lblFechaConstitucion", Tipo::EtiquetaFija, "", 495, 2985, 2670, 255, 0},
    {"lblFechaInscripcion", Tipo::EtiquetaFija, "", 5205, 2970, 2505, 255, 0},
    {"lblTexto5", Tipo::Titulo, "", 330, 3315, 0, 195, 0},
    {"lblApartado2", Tipo::Etiqueta, "", 690, 3540, 0, 195, 0},
    {"lblApartado3", Tipo::Etiqueta, "", 690, 3780, 0, 195, 0},
    {"lblApartado4", Tipo::Etiqueta, "", 690, 4020, 0, 195, 0},
    {"lblApartado5", Tipo::Etiqueta, "", 3930, 3540, 0, 195, 0},
    {"lblApartado6", Tipo::Etiqueta, "", 3930, 3780, 0, 195, 0},
    {"lblApartado7", Tipo::Etiqueta, "", 3930, 4020, 0, 195, 0},
    {"lblApartado8", Tipo::Etiqueta, "", 7080, 3540, 0, 195, 0},
    {"lblAnexoII", Tipo::Etiqueta, "", 7080, 3780, 0, 195, 0},
    {"lblAnexoIII", Tipo::Etiqueta, "", 7080, 4050, 0, 195, 0},
    {"lblTexto6", Tipo::Titulo, "", 330, 4365, 0, 195, 0},
    {"lblElMismo", Tipo::Etiqueta, "", 4530, 4365, 0, 195, 0},
    {"lblFechaModificacion", Tipo::Etiqueta, "", 6315, 4305, 0, 195, 0},
    {"lblDNIRepresentante", Tipo::Etiqueta, "", 450, 4605, 0, 195, 0},
    {"lblNombreRepresentante", Tipo::Etiqueta, "", 1650, 4605, 0, 195, 0},
    {"lblFirmaEnCalidadDe", Tipo::Etiqueta, "", 6210, 4605, 0, 195, 0},
};

// The command buttons and the pictures laid over their left ends.
const std::pair<const char *, const char *> BotonesConImagen[] = {
    {"cmdAceptar", "PicOKey"}, {"cmdCancelar", "PicCan"}, {"cmdImprimir", "PicImprimir"},
    {"cmdAnterior", "PicAnterior"}};

// Captions and tooltips from the text table.
const CaptionControl Captions[] = {
    {"", 392, 0},
    {"lblDNI", 355, 0},
    {"lblNombre", 428, 0},
    {"lblNumeroArchivo", 447, 0},
    {"lblFechaDeclaracion", 446, 0},
    {"lblTexto1", 445, 0},
    {"lblTexto2", 444, 0},
    {"lblDeclaracionPrevia", 443, 0},
    {"lblDeclaracionInicio", 442, 0},
    {"lblDeclaracionModificacion", 441, 0},
    {"lblDeclaracionCese", 440, 0},
    {"lblTexto3", 396, 0},
    {"lblTexto4", 397, 0},
    {"lblPorComienzo", 398, 0},
    {"lblModificacionFormaJuridica", 400, 0},
    {"lblAnulacionPorCese", 402, 0},
    {"lblPorExtravio", 399, 0},
    {"lblPorDefinitivo", 401, 0},
    {"lblPorOtrasCausas", 403, 0},
    {"FraModificacion", 393, 0},
    {"lblDNIAnterior", 394, 0},
    {"lblNombreAnterior", 356, 0},
    {"lblMotivoCambio", 395, 0},
    {"lblFechaConstitucion", 768, 0},
    {"lblFechaInscripcion", 769, 0},
    {"lblTexto5", 439, 0},
    {"lblApartado2", 436, 0},
    {"lblApartado3", 437, 0},
    {"lblApartado4", 438, 0},
    {"lblApartado5", 432, 0},
    {"lblApartado6", 433, 0},
    {"lblApartado7", 434, 0},
    {"lblApartado8", 435, 0},
    {"lblTexto6", 430, 0},
    {"lblElMismo", 429, 0},
    {"lblFechaModificacion", 431, 0},
    {"lblDNIRepresentante", 355, 0},
    {"lblNombreRepresentante", 428, 0},
    {"lblFirmaEnCalidadDe", 427, 0},
    {"cmdAceptar", 346, 426},
    {"cmdCancelar", 14, 96},
    {"cmdImprimir", 424, 425},
    {"cmdAnterior", 408, 409},
    {"cmdApartado2", 422, 423},
    {"cmdApartado3", 420, 421},
    {"cmdApartado4", 418, 419},
    {"cmdApartado5", 416, 417},
    {"cmdApartado6", 414, 415},
    {"cmdApartado7", 412, 413},
    {"cmdAnexo", 410, 411},
    {"cmdAnexoII", 751, 752},
    {"cmdAnexoIII", 906, 923},
};

// The two tabs of Pestaña: caption and tooltip.
const CaptionControl Pestanas[] = {{"", 404, 405}, {"", 406, 407}};

// Text boxes, date boxes and check boxes that share the page's focus rules.
const char *const CajasTexto[] = {"txtDNI", "txtNombre", "txtNumeroArchivo", "txtDNIAnterior",
                                  "txtNombreAnterior", "txtDNIRepresentante", "txtNombreRepresentante",
                                  "txtFirmaEnCalidadDe"};
const char *const CajasFecha[] = {"mskFechaDeclaracion", "mskFechaModificacion", "mskFechaConst",
                                  "mskFechaInscrip"};

constexpr int TextoMarcadorFoco = 518;
constexpr int MascaraFecha = 650;
constexpr int FormatoFecha = 651;

QRect Rectangulo(const ControlPagina &c, int ancho)
{
    return QRect(PixelesDesdeTwips(c.x), PixelesDesdeTwips(c.y), PixelesDesdeTwips(ancho),
                 PixelesDesdeTwips(c.alto));
}

QIcon IconoComando(QStyle *estilo, const char *imagen)
{
    const QString nombre = QString::fromLatin1(imagen);
    if (nombre == QLatin1String("PicOKey"))
        return estilo->standardIcon(QStyle::SP_DialogApplyButton);
    if (nombre == QLatin1String("PicCan"))
        return estilo->standardIcon(QStyle::SP_DialogCancelButton);
    if (nombre == QLatin1String("PicImprimir"))
        return estilo->standardIcon(QStyle::SP_FileDialogDetailedView);
    return estilo->standardIcon(QStyle::SP_ArrowBack);
}

} // namespace

FrmDatGen::FrmDatGen(QWidget *padre)
    : QWidget(padre)
{
    setObjectName(QString::fromLatin1(Nombre));
    AplicarLetraVentanas(this);
    CrearControles();

    // Loading: captions, the declaration, the redraw; entering never changes
    // whether the declaration has unsaved changes.
    Anadir_captions();
    const bool modificada = gEstado().DeclaracionModificada;
    InicializarPantalla();
    PresentaDatos();
    gEstado().DeclaracionModificada = modificada;
    HabilitarBotonesApartados();

    ConectarControles();
}

void FrmDatGen::CrearControles()
{
    const QSize diseno(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(AltoPagina));
    setMinimumSize(diseno);
    CentrarEnArea(this, diseno);
    for (const ControlPagina &c : Controles) {
        QWidget *padre = *c.padre ? control<QWidget>(c.padre) : this;
        QWidget *w = nullptr;
        switch (c.tipo) {
        case Tipo::Marco:
            w = new QFrame(padre);
            break;
        case Tipo::MarcoBorde: {
            auto *m = new QFrame(padre);
            m->setFrameShape(QFrame::StyledPanel);
            w = m;
            break;
        }
        case Tipo::Pestanas: {
            auto *p = new QTabBar(padre);
            p->addTab(QString());
            p->addTab(QString());
            p->setDrawBase(false);
            w = p;
            break;
        }
        case Tipo::Forma: {
            auto *f = new QFrame(padre);
            f->setStyleSheet(QStringLiteral("QFrame { border: 1px solid palette(dark); border-radius: 6px; }"));
            w = f;
            break;
        }
        case Tipo::Texto: {
            auto *t = new CajaTexto(padre);
            t->setMaxLength(c.largo);
            AplicarFiltroCaracteres(t);
            w = t;
            break;
        }
        case Tipo::Fecha:
            w = new CajaFecha(padre);
            break;
        case Tipo::Casilla: {
            auto *casilla = new CasillaFoco(QString(), padre);
            casilla->fijarMarcador(TextoMarcadorFoco);
            w = casilla;
            break;
        }
        case Tipo::Lista:
            w = new QComboBox(padre);
            break;
        case Tipo::Boton:
            w = new QPushButton(padre);
            break;
        case Tipo::Imagen: {
            auto *imagen = new QToolButton(padre);
            imagen->setAutoRaise(true);
            imagen->setFocusPolicy(Qt::NoFocus);
            imagen->setIcon(IconoComando(style(), c.nombre));
            w = imagen;
            break;
        }
        case Tipo::Etiqueta:
        case Tipo::EtiquetaFija:
        case Tipo::Titulo: {
            auto *etiqueta = new QLabel(padre);
            if (c.tipo == Tipo::Titulo) {
                QFont subrayada = etiqueta->font();
                subrayada.setUnderline(true);
                etiqueta->setFont(subrayada);
            }
            // The one label designed on two lines.
            if (QLatin1String(c.nombre) == QLatin1String("lblDeclaracionPrevia"))
                etiqueta->setWordWrap(true);
            w = etiqueta;
            break;
        }
        }
        w->setObjectName(QString::fromUtf8(c.nombre));
        w->setGeometry(Rectangulo(c, c.ancho));
    }
    // The tab strip's body lies under its tabs and frames; the pictures over
    // their buttons.
    control<QWidget>("marcoPestana")->lower();
    for (const auto &par : BotonesConImagen)
        control<QWidget>(par.second)->raise();
}

void FrmDatGen::Anadir_captions()
{
    const int desplazamiento = DesplazamientoIdioma();
    AplicarCaptions(this, Captions, desplazamiento);
    for (const auto &[boton, imagen] : BotonesConImagen)
        DejarSitioImagen(control<QPushButton>(boton), control<QWidget>(imagen));
    auto *pestana = control<QTabBar>("Pestaña");
    for (int i = 0; i < 2; ++i) {
        pestana->setTabText(i, TextoIdioma(Pestanas[i].caption));
        pestana->setTabToolTip(i, TextoIdioma(Pestanas[i].tooltip));
    }
    for (const char *nombre : CajasFecha) {
        auto *caja = control<CajaFecha>(nombre);
        caja->fijarMascara(TextoIdioma(MascaraFecha));
        caja->fijarFormato(TextoIdioma(FormatoFecha));
    }
    control<QLabel>("lblAnexoII")->setText(QStringLiteral("Anexo II"));
    control<QLabel>("lblAnexoIII")->setText(QStringLiteral("Anexo III"));
    // Labels without a width of their own take the width of their text.
    for (const ControlPagina &c : Controles) {
        if (c.tipo != Tipo::Etiqueta && c.tipo != Tipo::Titulo)
            continue;
        auto *etiqueta = control<QLabel>(c.nombre);
        etiqueta->resize(etiqueta->sizeHint().width(), etiqueta->height());
    }
    EncajarEtiquetas(this);
}

void FrmDatGen::InicializarPantalla()
{
    CargarMotivosCambio();
    {
        const QSignalBlocker bloqueo(control<QTabBar>("Pestaña"));
        control<QTabBar>("Pestaña")->setCurrentIndex(0);
    }
    control<QWidget>("FraSolicitud")->show();
    control<QWidget>("FraModificacion")->hide();

    const QString &anterior = gEstado().FormularioAnterior;
    if (anterior != QLatin1String(ListaDeclaraciones) && anterior != QLatin1String(VentanaPrincipal))
        return;   // back from a section page: the declaration in memory
    cDeclaraciones &declaracion = gDeclaraciones();
    if (declaracion.Modo == QLatin1String("C")) {
        declaracion.CargarDeclaracion();
    } else if (declaracion.Modo == QLatin1String("A") && declaracion.csde == 0) {
        declaracion.InicializarDeclaracion();
    } else {
        // A copy: the next save stores it as a new declaration.
        declaracion.CargarDeclaracion();
        declaracion.csde = 0;
    }
}

void FrmDatGen::PresentaDatos()
{
    PantallaCargada = false;
    cDatosGenerales &g = gDatosGenerales();
    const cFecha &fecha = gFecha();
    QString tiposMarcados;
    {
        const PresentandoPagina bloqueo(this);
        control<CajaTexto>("txtDNI")->setText(g.DNI);
        control<CajaTexto>("txtNombre")->setText(g.NOMBRE);
        control<CajaTexto>("txtNumeroArchivo")->setText(g.NumeroArchivo);
        control<CajaFecha>("mskFechaDeclaracion")->fijarTexto(fecha.LongToString(g.FECHADECLARACION));

        for (const CasillaTipo &c : CasillasTipo) {
            auto *casilla = control<CasillaFoco>(c.casilla);
            const bool marcar = g.Causa1 == QLatin1String(c.tipo);
            if (marcar && !casilla->isChecked())
                tiposMarcados += QLatin1String(c.tipo);
            casilla->setChecked(marcar);
        }

        bool causaConocida = g.Causa2.isEmpty();
        for (const CasillaCausa &c : CasillasCausa)
            causaConocida = causaConocida || g.Causa2 == QLatin1String(c.causa);
        if (causaConocida) {
            for (const CasillaCausa &c : CasillasCausa)
                control<CasillaFoco>(c.casilla)->setChecked(g.Causa2 == QLatin1String(c.causa));
        }

        auto *dniAnterior = control<CajaTexto>("txtDNIAnterior");
        if (g.MotivoCambio != 10 && g.MotivoCambio != 30) {
            MODGENERAL::BloquearControl(dniAnterior);
            g.DNIAnterior.clear();
        } else {
            MODGENERAL::DesbloquearControl(dniAnterior);
        }
        dniAnterior->setText(g.DNIAnterior);
        MODGENERAL::SeleccionarComboPorCodigo(
            g.MotivoCambio == 0 ? QStringLiteral("00") : QString::number(g.MotivoCambio),
            control<QComboBox>("cmbMotivoCambio"));
        auto *nombreAnterior = control<CajaTexto>("txtNombreAnterior");
        if (g.MotivoCambio == 0) {
            MODGENERAL::BloquearControl(nombreAnterior);
            g.NombreAnterior.clear();
        } else {
            MODGENERAL::DesbloquearControl(nombreAnterior);
        }
        nombreAnterior->setText(g.NombreAnterior);

        const QString &t = g.Causa1;
        const bool anexoIObligado = MODGENERAL::RequiereAnexoI(g.DNI, t, gApartado6().CAUSA);
        for (const CasillaApartado &c : CasillasApartado) {
            auto *casilla = control<CasillaFoco>(c.casilla);
            casilla->setChecked(Marcado(g.*c.marca));
            switch (c.habilitacion) {
            case Habilitacion::SinCambio:
                break;
            case Habilitacion::InicioModif:
                casilla->setEnabled(t == QLatin1String("I") || t == QLatin1String("M"));
                break;
            case Habilitacion::ConTipoNoCese:
                casilla->setEnabled(!t.isEmpty() && t != QLatin1String("C"));
                break;
            case Habilitacion::ModifCese:
                casilla->setEnabled(t == QLatin1String("M") || t == QLatin1String("C"));
                break;
            case Habilitacion::Nunca:
                casilla->setEnabled(false);
                break;
            case Habilitacion::ConTipo:
                casilla->setEnabled(!t.isEmpty());
                break;
            case Habilitacion::AnexoINoObligado:
                casilla->setEnabled(!anexoIObligado);
                break;
            case Habilitacion::Cese:
                casilla->setEnabled(t == QLatin1String("C"));
                break;
            }
        }

        // Each date exists only with the type or reason that asks for it.
        struct FechaCondicionada {
            const char *caja;
            bool habilitada;
            void (*anular)(cDatosGenerales &);
        };
        const FechaCondicionada fechas[] = {
            {"mskFechaModificacion", t == QLatin1String("M"),
             [](cDatosGenerales &d) { d.setFechaModificacion(0); }},
            {"mskFechaConst", g.Causa2 == QLatin1String("A"), [](cDatosGenerales &d) { d.FechaConstitucion = 0; }},
            {"mskFechaInscrip", g.Causa2 == QLatin1String("E"), [](cDatosGenerales &d) { d.FechaInscripcion = 0; }},
        };
        for (const FechaCondicionada &f : fechas) {
            control<CajaFecha>(f.caja)->setEnabled(f.habilitada);
            if (!f.habilitada)
                f.anular(g);
        }
        control<CajaFecha>("mskFechaModificacion")->fijarTexto(fecha.LongToString(g.FechaModificacion()));
        control<CajaFecha>("mskFechaConst")->fijarTexto(fecha.LongToString(g.FechaConstitucion));
        control<CajaFecha>("mskFechaInscrip")->fijarTexto(fecha.LongToString(g.FechaInscripcion));

        control<CasillaFoco>("chkElMismo")->setChecked(g.FirmaEnCalidadDe == QLatin1String("EL MISMO"));
        auto *dniRep = control<CajaTexto>("txtDNIRepresentante");
        auto *nombreRep = control<CajaTexto>("txtNombreRepresentante");
        auto *firma = control<CajaTexto>("txtFirmaEnCalidadDe");
        if (!g.ElMismo.isEmpty()) {
            for (CajaTexto *caja : {dniRep, nombreRep, firma})
                MODGENERAL::BloquearControl(caja);
            dniRep->setText(QString());
            nombreRep->setText(QString());
            firma->setText(QStringLiteral("EL MISMO"));
        } else {
            for (CajaTexto *caja : {dniRep, nombreRep, firma})
                MODGENERAL::DesbloquearControl(caja);
            dniRep->setText(g.DNIRepresentante);
            nombreRep->setText(g.NombreRepresentante);
            firma->setText(g.FirmaEnCalidadDe);
        }

        // The date of effect picks the layout of the section pages.
        if (t == QLatin1String("M"))
            g.FECHAVIGOR = g.FechaModificacion();
        else if (t == QLatin1String("C"))
            g.FECHAVIGOR = gApartado6().FECHACESE();
        else
            g.FECHAVIGOR = gApartado3().FechaInicio();
    }
    PantallaCargada = true;

    // A type box of start, modification or cessation ticked here acts as if
    // the user had ticked it: it applies the type's marks and erasures again
    // (asking first when a part the type excludes holds data), and marks the
    // declaration modified.  The box of the declaration before the start of
    // operations does not act on a tick made by the page.
    for (QChar tipo : std::as_const(tiposMarcados)) {
        if (tipo != u'P')
            ClickTipo(QString(tipo), true);
    }
}

void FrmDatGen::HabilitarBotonesApartados()
{
    for (const CasillaApartado &c : CasillasApartado)
        control<QPushButton>(c.boton)->setEnabled(control<CasillaFoco>(c.casilla)->isChecked());
    control<QPushButton>("cmdAnterior")->setEnabled(!gEstado().DeclaracionModificada);
}

void FrmDatGen::CargarMotivosCambio()
{
    const comun::Variant motivos = MODGENERAL::MotivosCambio();
    auto *lista = control<QComboBox>("cmbMotivoCambio");
    const QSignalBlocker bloqueo(lista);
    MODGENERAL::LlenarComboMotivoCambio(lista, motivos);
    lista->setCurrentIndex(-1);
}

void FrmDatGen::MostrarPestana(int indice)
{
    auto *solicitud = control<QWidget>("FraSolicitud");
    auto *modificacion = control<QWidget>("FraModificacion");
    solicitud->setVisible(indice == 0);
    modificacion->setVisible(indice != 0);
    if (indice == 0) {
        control<QWidget>("chkPorComienzo")->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto *dni = control<CajaTexto>("txtDNIAnterior");
    auto *nombre = control<CajaTexto>("txtNombreAnterior");
    if (!MODGENERAL::ControlBloqueado(dni))
        dni->setFocus(Qt::OtherFocusReason);
    else if (!MODGENERAL::ControlBloqueado(nombre))
        nombre->setFocus(Qt::OtherFocusReason);
    else
        control<QWidget>("cmbMotivoCambio")->setFocus(Qt::OtherFocusReason);
}

void FrmDatGen::closeEvent(QCloseEvent *evento)
{
    saliendo_ = true;
    gEstado().FormularioAnterior = QString::fromLatin1(Nombre);
    QWidget::closeEvent(evento);
}
