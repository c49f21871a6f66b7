// The section 2 page: its controls, captions and pick lists, the
// presentation of the model and the enabling rules.
#include "FrmApartado2.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "Captions.h"
#include "Colores.h"
#include "Consultas.h"
#include "ControlesPagina.h"
#include "EstadoPrograma.h"
#include "FrmApartado2Tablas.h"
#include "ListaSeleccion.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ProcedimientosPagina.h"
#include "ReglasApartado2.h"
#include "Twips.h"
#include "cApartado2.h"
#include "cDatosGenerales.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <deque>
#include <span>
#include <vector>
#include <utility>

using namespace apartado2;
using B = FrmApartado2::Bloque;

namespace apartado2 {

QString NombreCampo(const char *prefijo, int bloque)
{
    const QLatin1String p(prefijo);
    // The two names that do not follow the rule.
    if (bloque == 2 && p == QLatin1String("numCod"))
        return QStringLiteral("numCodact");
    if (bloque == 0 && p == QLatin1String("lblVia"))
        return QStringLiteral("lblVia");
    return p + QLatin1String(Bloques[bloque].sufijo);
}

void FormatearCajaNumCon(CajaNum *caja, int32_t valor, const QString &formato)
{
    QString texto = QString::number(valor);
    MODGENERAL::FormatearCajaNumCon(caja, texto, formato);
}

} // namespace apartado2

namespace {

// The page's designed size, in twips.
constexpr int AnchoPagina = 9600;
constexpr int AltoPagina = 8610;
// Where the first block begins and how far apart the blocks stand.
constexpr int PrimerBloque = 60;
constexpr int AltoBloque = 1935;

// One control of an address block: made for each block in a loop, named
// with the block's suffix, placed relative to the block's top left corner.
struct CampoBloque {
    const char *prefijo;
    QWidget *(*crear)(B &bloque, QWidget *padre, const QString &nombre, const kit::Lugar &lugar, int largo);
    kit::Lugar lugar;
    int largo = 0;   // characters of a text box, digits of a numeric box
};

template <auto M>
QWidget *CrearCampo(B &bloque, QWidget *padre, const QString &nombre, const kit::Lugar &lugar, int largo)
{
    using W = typename kit::detalle::Miembro<decltype(M)>::Widget;
    W *w = kit::CrearControl<W>(padre, nombre, lugar, largo);
    bloque.*M = w;
    return w;
}

#define CAMPO(miembro) #miembro, &CrearCampo<&B::miembro>

// In tab order: three rows of fields, each field under its label; then the
// pick lists, hidden until their button opens them; then the labels.
const CampoBloque Campos[] = {
    // Row 1: street type, street name, number, letter, stair, floor, door.
    {CAMPO(txtSigDom), {120, 480, 420, 285}, 2},
    {CAMPO(cmdLstVia), {555, 480, 330, 285}},
    {CAMPO(txtVia), {900, 480, 1800, 285}, 15},
    {CAMPO(txtDom), {2760, 480, 3690, 285}, 30},
    {CAMPO(numNum), {6510, 480, 690, 285}, 5},
    {CAMPO(txtLet), {7260, 480, 480, 285}, 2},
    {CAMPO(txtEsc), {7800, 480, 480, 285}, 2},
    {CAMPO(txtPis), {8340, 480, 480, 285}, 2},
    {CAMPO(txtMan), {8880, 480, 600, 285}, 3},
    // Row 2: province and postal code.
    {CAMPO(numCodProv), {120, 1005, 420, 285}, 2},
    {CAMPO(cmdLstProv), {555, 1005, 330, 285}},
    {CAMPO(txtProv), {900, 1005, 2700, 285}, 20},
    {CAMPO(numCod), {3660, 1005, 900, 285}, 5},
    // Row 3: municipality and telephone.
    {CAMPO(numCodMun), {120, 1530, 420, 285}, 3},
    {CAMPO(cmdLstMun), {555, 1530, 330, 285}},
    {CAMPO(txtMun), {900, 1530, 3300, 285}, 25},
    {CAMPO(numTel), {4260, 1530, 1290, 285}, 9},
    // Pick lists, each beside its row in the block's free space.
    {CAMPO(lstVia), {900, 780, 2700, 1035}},
    {CAMPO(lstProv), {5700, 810, 1800, 1005}},
    {CAMPO(lstMun), {7560, 810, 1920, 1005}},
    // Labels.
    {CAMPO(lblVia), {120, 285, 780, 195}},
    {CAMPO(lblDom), {2760, 285, 1500, 195}},
    {CAMPO(lblNum), {6510, 285, 690, 195}},
    {CAMPO(lblLet), {7260, 285, 540, 195}},
    {CAMPO(lblEsc), {7800, 285, 540, 195}},
    {CAMPO(lblPis), {8340, 285, 540, 195}},
    {CAMPO(lblMan), {8880, 285, 600, 195}},
    {CAMPO(lblProv), {900, 810, 2700, 195}},
    {CAMPO(lblCod), {3660, 810, 900, 195}},
    {CAMPO(lblMun), {900, 1335, 3300, 195}},
    {CAMPO(lblTel), {4260, 1335, 1290, 195}},
};

#undef CAMPO

// The title of a block and its same-as-fiscal box, on the block's first line.
constexpr kit::Lugar LugarTitulo{120, 0, 0, 240};
constexpr kit::Lugar LugarCasilla{3660, 0, 4200, 240};

using Esta = FrmApartado2;
// The command bar along the bottom, in tab order; the pictures over the
// left ends of the buttons last.
const kit::Control<Esta> Comandos[] = {
    {KIT_CONTROL(fraComandos), "", {0, 7830, AnchoPagina, 780}},
    {KIT_CONTROL(cmdInicio), "fraComandos", {5250, 90, 1365, 615}},
    {KIT_CONTROL(cmdApartadoSiguiente), "fraComandos", {8100, 90, 1380, 615}},
    {KIT_CONTROL(cmdCancelar), "fraComandos", {120, 90, 1290, 615}},
    {KIT_CONTROL(cmdApartadoAnterior), "fraComandos", {6675, 90, 1365, 615}},
    {KIT_CONTROL(PicCan), "fraComandos", {210, 255, 225, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicInicio), "fraComandos", {5340, 255, 225, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicAnterior), "fraComandos", {6765, 255, 225, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicSiguiente), "fraComandos", {8190, 255, 225, 285}, 0, kit::SinFoco},
};

const CaptionControl CaptionsPagina[] = {
    {"", 93, 0},
    {"cmdApartadoSiguiente", 94, 13},
    {"cmdApartadoAnterior", 95, 11},
    {"cmdCancelar", 14, 96},
    {"cmdInicio", 670, 671},
};

// Caption and tooltip of the controls every block has.
const CaptionControl CaptionsCampo[] = {
    {"cmdLstMun", 97, 98}, {"cmdLstProv", 97, 99}, {"cmdLstVia", 97, 100}, {"lblTel", 101, 0},
    {"lblCod", 102, 0},    {"lblMun", 103, 0},     {"lblProv", 104, 0},    {"lblMan", 105, 0},
    {"lblPis", 106, 0},    {"lblEsc", 107, 0},     {"lblLet", 108, 0},     {"lblNum", 109, 0},
    {"lblDom", 110, 0},    {"lblVia", 111, 0},
};
constexpr int TextoCasilla = 796;

// The caption table of the four blocks, named once for the whole run.
std::span<const CaptionControl> CaptionsBloques()
{
    static std::deque<QByteArray> nombres;
    static std::vector<CaptionControl> tabla;
    if (!tabla.empty())
        return tabla;
    const auto anadir = [](const QString &nombre, int caption, int tooltip) {
        nombres.push_back(nombre.toLatin1());
        tabla.push_back({nombres.back().constData(), caption, tooltip});
    };
    for (int b = 0; b < NumeroBloques; ++b) {
        for (const CaptionControl &c : CaptionsCampo)
            anadir(NombreCampo(c.control, b), c.caption, c.tooltip);
        anadir(QLatin1String(Bloques[b].titulo), Bloques[b].textoTitulo, 0);
        if (*Bloques[b].casilla)
            anadir(QLatin1String(Bloques[b].casilla), TextoCasilla, 0);
    }
    return tabla;
}

// The command buttons, their pictures and what the pictures show.
struct BotonConImagen {
    QPushButton *FrmApartado2::*boton;
    QToolButton *FrmApartado2::*imagen;
    QStyle::StandardPixmap dibujo;
};
const BotonConImagen BotonesConImagen[] = {
    {&FrmApartado2::cmdCancelar, &FrmApartado2::PicCan, QStyle::SP_DialogCancelButton},
    {&FrmApartado2::cmdInicio, &FrmApartado2::PicInicio, QStyle::SP_DirHomeIcon},
    {&FrmApartado2::cmdApartadoAnterior, &FrmApartado2::PicAnterior, QStyle::SP_ArrowBack},
    {&FrmApartado2::cmdApartadoSiguiente, &FrmApartado2::PicSiguiente, QStyle::SP_ArrowForward},
};

// The pick lists and the lookup each is filled from.
const std::pair<MODGENERAL::ListaDomicilio, ListaSeleccion *B::*> ListasBloque[] = {
    {MODGENERAL::ListaDomicilio::Siglas, &B::lstVia},
    {MODGENERAL::ListaDomicilio::Provincias, &B::lstProv},
    {MODGENERAL::ListaDomicilio::Municipios, &B::lstMun},
};

constexpr int GrisBloqueado = 0xE0E0E0;
constexpr int BlancoEditable = 0xFFFFFF;

void PintarFondo(QWidget *control, const QColor &color)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::Base, color);
    paleta.setColor(QPalette::Button, color);
    control->setPalette(paleta);
}

bool EsDe(const QString &base, std::initializer_list<const char *> prefijos)
{
    for (const char *p : prefijos)
        if (base.compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

FrmApartado2::FrmApartado2(QWidget *padre)
    : QWidget(padre)
{
    setObjectName(QString::fromLatin1(Nombre));
    AplicarLetraVentanas(this);
    CrearControles();

    Anadir_captions();
    CargarListas();
    Conectar();
    PresentaDatos();
    Presentabotones();
    // Presenting may have ticked or cleared a same-as-fiscal box: opening
    // the page is no edit.
    gApartado2().Modificaciones = false;
}

DomicilioApartado2 &FrmApartado2::Domicilio(int bloque)
{
    return gApartado2().*Bloques[bloque].domicilio;
}

void FrmApartado2::CrearControles()
{
    const QSize diseno(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(AltoPagina));
    setMinimumSize(diseno);
    CentrarEnArea(this, diseno);

    // The fiscal street type is the first control made, so the page opens
    // with the focus there.
    for (int b = 0; b < NumeroBloques; ++b) {
        Bloque &c = bloques[b];
        const int y0 = PrimerBloque + b * AltoBloque;
        if (*Bloques[b].casilla) {
            c.chkElMismo = kit::CrearControl<QCheckBox>(
                this, QLatin1String(Bloques[b].casilla),
                {LugarCasilla.x, y0 + LugarCasilla.y, LugarCasilla.ancho, LugarCasilla.alto});
        }
        for (const CampoBloque &f : Campos) {
            QWidget *w = f.crear(c, this, NombreCampo(f.prefijo, b),
                                 {f.lugar.x, y0 + f.lugar.y, f.lugar.ancho, f.lugar.alto}, f.largo);
            c.campos.push_back(w);
            if (auto *numero = qobject_cast<CajaNum *>(w)) {
                numero->fijarEnteros(f.largo);
                c.cajas.push_back(numero);
            } else if (auto *caja = qobject_cast<QLineEdit *>(w)) {
                c.cajas.push_back(caja);
            }
        }
        c.numNum->fijarFormato(QStringLiteral("#####"));
        c.numTel->fijarFormato(QStringLiteral("#########"));
        PintarFondo(c.numTel, palette().color(QPalette::Inactive, QPalette::Window));
        for (const auto &l : ListasBloque)
            (c.*l.second)->hide();
    }
    for (int b = 0; b < NumeroBloques; ++b) {
        Bloque &c = bloques[b];
        const int y0 = PrimerBloque + b * AltoBloque;
        c.lblTitulo = kit::CrearControl<QLabel>(this, QLatin1String(Bloques[b].titulo),
                                                {LugarTitulo.x, y0, LugarTitulo.ancho, LugarTitulo.alto}, 0,
                                                kit::AnchoDelTexto | kit::Subrayado);
        QFont negrita = c.lblTitulo->font();
        negrita.setBold(true);
        c.lblTitulo->setFont(negrita);
    }
    kit::CrearControles(*this, Comandos);
    for (const BotonConImagen &b : BotonesConImagen) {
        (this->*b.imagen)->setIcon(kit::IconoEstandar(this, b.dibujo));
        (this->*b.imagen)->raise();
    }

    // Enter moves on in every field but the pick lists, where it picks.
    for (Bloque &c : bloques)
        for (const auto &l : ListasBloque)
            (c.*l.second)->setFocusPolicy(Qt::ClickFocus);
    IntroAvanzaFoco(this);
    for (Bloque &c : bloques) {
        for (const auto &l : ListasBloque) {
            (c.*l.second)->setFocusPolicy(Qt::StrongFocus);
            (c.*l.second)->raise();
        }
        MODGENERAL::BloquearControl(c.txtVia);
        MODGENERAL::BloquearControl(c.txtProv);
    }
}

void FrmApartado2::Anadir_captions()
{
    const int desplazamiento = DesplazamientoIdioma();
    AplicarCaptions(this, TablaCaptions(), desplazamiento);
    for (const BotonConImagen &b : BotonesConImagen)
        DejarSitioImagen(this->*b.boton, this->*b.imagen);
    kit::AjustarEtiquetas(this);
}

void FrmApartado2::CargarListas()
{
    // One query per table, shared by the four blocks' lists.
    for (const auto &[lista, miembro] : ListasBloque) {
        comun::Variant filas;
        MODGENERAL::CargarLista(lista, filas);
        for (Bloque &c : bloques)
            MODGENERAL::CargarListView(c.*miembro, filas);
    }
}

void FrmApartado2::Redibujar()
{
    PresentaDatos();
    Presentabotones();
}

void FrmApartado2::PresentaDatos()
{
    cApartado2 &a2 = gApartado2();
    for (int b = 0; b < NumeroBloques; ++b) {
        Bloque &c = bloques[b];
        // A box set here acts as the user's click: a ticked block is emptied
        // before its fields are written.
        if (c.chkElMismo != nullptr)
            FijarMarcaYAvisar(c.chkElMismo, !(a2.*Bloques[b].elMismo).isEmpty());
        const DomicilioApartado2 &d = Domicilio(b);
        const PresentandoPagina bloqueo(this);
        c.txtSigDom->setText(d.SiglasDomicilio);
        c.txtVia->setText(d.DescripcionSiglas);
        c.txtDom->setText(d.NombreDomicilio);
        FormatearCajaNumCon(c.numNum, d.Numero, c.numNum->formato());
        c.txtLet->setText(d.Letra);
        c.txtEsc->setText(d.Escalera);
        c.txtPis->setText(d.Piso);
        c.txtMan->setText(d.Mano);
        if (d.CodigoProvincia != 0)
            FormatearCajaNumCon(c.numCodProv, d.CodigoProvincia, QStringLiteral("00"));
        else
            c.numCodProv->setText(QString());
        c.txtProv->setText(d.NombreProvincia);
        if (d.CodigoPostal != 0)
            FormatearCajaNumCon(c.numCod, d.CodigoPostal, QStringLiteral("00000"));
        else
            c.numCod->setText(QString());
        const bool porCodigo = MunicipioPorCodigo(d);
        if (porCodigo)
            MODGENERAL::DesbloquearControl(c.numCodMun);
        else
            MODGENERAL::BloquearControl(c.numCodMun);
        FormatearCajaNumCon(c.numCodMun, d.CodigoMunicipio, QStringLiteral("###"));
        c.txtMun->setText(d.NombreMunicipio);
        // A block the same as the fiscal address keeps its name box grey.
        if (porCodigo)
            MODGENERAL::BloquearControl(c.txtMun);
        else if (c.chkElMismo == nullptr || !c.chkElMismo->isChecked())
            MODGENERAL::DesbloquearControl(c.txtMun);
        FormatearCajaNumCon(c.numTel, d.Telefono, QStringLiteral("#########"));
    }
}

bool FrmApartado2::BloqueConDatos(int bloque) const
{
    for (const QLineEdit *caja : bloques[bloque].cajas) {
        if (caja->text().isEmpty())
            continue;
        const auto *numero = qobject_cast<const CajaNum *>(caja);
        if (numero == nullptr || numero->valor() != 0)
            return true;
    }
    return false;
}

void FrmApartado2::Presentabotones()
{
    // Without a fiscal address nothing can be the same as it: the boxes are
    // cleared, which gives their blocks back.
    if (!BloqueConDatos(0)) {
        for (int b = 1; b < NumeroBloques; ++b)
            bloques[b].chkElMismo->setEnabled(false);
        for (int b : {2, 1, 3})
            FijarMarcaYAvisar(bloques[b].chkElMismo, false);
    } else {
        for (int b = 1; b < NumeroBloques; ++b)
            bloques[b].chkElMismo->setEnabled(true);
    }
    for (int b = 0; b < NumeroBloques; ++b)
        bloques[b].cmdLstMun->setEnabled(MunicipioPorCodigo(Domicilio(b)));

    const cDatosGenerales &g = gDatosGenerales();
    const QString *marcas[] = {&g.Apartado3, &g.Apartado4, &g.Apartado5, &g.Apartado6,
                               &g.Apartado7, &g.AnexoI,    &g.AnexoII,   &g.AnexoIII};
    bool hayPosterior = false;
    for (const QString *m : marcas)
        hayPosterior = hayPosterior || *m == QLatin1String("X");
    cmdApartadoSiguiente->setEnabled(hayPosterior);
    ActualizarPicSiguiente();
}

void FrmApartado2::ActualizarPicSiguiente()
{
    PicSiguiente->setEnabled(cmdApartadoSiguiente->isEnabled());
}

void FrmApartado2::AplicarMismoDomicilio(const QString &codigo, int valor)
{
    int bloque = -1;
    for (int b = 1; b < NumeroBloques; ++b)
        if (codigo == QLatin1String(Bloques[b].codigo))
            bloque = b;
    if (bloque < 0)
        return;
    for (QWidget *w : bloques[bloque].campos) {
        const QString nombre = w->objectName();
        if (auto *caja = qobject_cast<QLineEdit *>(w))
            caja->setText(QString());
        if (nombre.startsWith(QLatin1String("lbl"), Qt::CaseInsensitive))
            continue;
        // The description boxes keep their look and the municipality code
        // box follows the province; unticking leaves the municipality
        // button to the enabling rules.
        const QString base = nombre.left(nombre.size() - 3);
        if (valor == 1) {
            if (EsDe(base, {"txtProv", "txtVia", "numCodMun"}))
                continue;
            PintarFondo(w, ColorDesdeBGR(GrisBloqueado));
            w->setEnabled(false);
        } else {
            if (EsDe(base, {"txtProv", "txtVia", "numCodMun", "cmdLstMun"}))
                continue;
            PintarFondo(w, ColorDesdeBGR(BlancoEditable));
            w->setEnabled(true);
        }
    }
    gApartado2().InicializarApartado2(codigo);
}

void FrmApartado2::closeEvent(QCloseEvent *evento)
{
    saliendo_ = true;
    gEstado().FormularioAnterior = QString::fromLatin1(Nombre);
    QWidget::closeEvent(evento);
}

std::span<const CaptionControl> FrmApartado2::TablaCaptions()
{
    static const std::vector<CaptionControl> tabla = [] {
        std::vector<CaptionControl> t(std::begin(CaptionsPagina), std::end(CaptionsPagina));
        const auto bloques = CaptionsBloques();
        t.insert(t.end(), bloques.begin(), bloques.end());
        return t;
    }();
    return tabla;
}
