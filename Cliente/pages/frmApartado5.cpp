#include "frmApartado5.h"

#include "Captions.h"
#include "CasillaFoco.h"
#include "ComandosPagina.h"
#include "ControlesPagina.h"
#include "Iconos.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

using namespace apartado5;

namespace {

// Lines follow each other 240 twips apart, each 255 high; the yes and no
// boxes stand in two columns on the right.
constexpr int PrimeraLinea = 360;
constexpr int PasoLinea = 240;
constexpr int AltoLinea = 255;
constexpr int SeparacionGrupos = 180;
constexpr int MargenRectangulo = 60;
constexpr int XCasillaSi = 7680;
constexpr int XCasillaNo = 8520;
constexpr int AnchoCasilla = 735;
constexpr int FinEtiquetas = 7620;
constexpr int AnchoPagina = 9480;
constexpr int XRectangulo = 90;
constexpr int AnchoRectangulo = 9270;
constexpr int AltoBotones = 500;

using Esta = PaginaApartado5;

// The controls that do not follow the lines; the rectangles, the frames and
// the command bar are placed below the lines once these are laid out.
const kit::Control<Esta> Controles[] = {
    {KIT_CONTROL(Shape1), "", {XRectangulo, 0, AnchoRectangulo, 0}, 0, kit::Redondeado},
    {KIT_CONTROL(Shape2), "", {XRectangulo, 0, AnchoRectangulo, 0}, 0, kit::Redondeado},
    {KIT_CONTROL(Shape3), "", {XRectangulo, 0, AnchoRectangulo, 0}, 0, kit::Redondeado},
    {KIT_CONTROL(FrmAfirmativo), "", {XRectangulo + 15, 0, AnchoRectangulo - 30, 0}},
    {KIT_CONTROL(FrmNegativo), "", {XRectangulo + 15, 0, AnchoRectangulo - 30, 0}},
    {KIT_CONTROL(Label26), "", {XCasillaSi + 420, 90, 300, 195}, 0, kit::Subrayado},
    {KIT_CONTROL(Label27), "", {XCasillaNo + 420, 90, 300, 195}, 0, kit::Subrayado},
    {KIT_CONTROL(cmdCancelar), "", {1650, 0, 1450, AltoBotones}},
    // Anterior a little wider than designed, so that its Basque caption
    // ("    Au&rrekoa") fits beside its picture; Inicio moves left to make room.
    {KIT_CONTROL(cmdInicio), "", {5700, 0, 1100, AltoBotones}},
    {KIT_CONTROL(cmdAnterior), "", {6780, 0, 1220, AltoBotones}},
    {KIT_CONTROL(cmdSiguiente), "", {7980, 0, 1300, AltoBotones}},
    {KIT_CONTROL(PicCan), "", {1710, 0, 225, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicInicio), "", {5760, 0, 225, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicAnterior), "", {6840, 0, 225, 285}, 0, kit::SinFoco},
    {KIT_CONTROL(PicSiguiente), "", {8040, 0, 225, 285}, 0, kit::SinFoco},
};

// Captions and tooltips of the window, the frames and the commands; the
// labels of the lines take theirs from the lines.  The frames have no
// border: their captions are never seen.
const CaptionControl Captions[] = {
    {"", 187, 0},
    {"FrmNegativo", 188, 0},
    {"cmdCancelar", 14, 15},
    {"cmdSiguiente", 12, 13},
    {"cmdAnterior", 10, 11},
    {"FrmAfirmativo", 194, 0},
    {"cmdInicio", 670, 671},
};

// The questions on withholdings and the cash basis are reached only after
// the command bar, the withholdings' no boxes before their yes boxes.
constexpr int CasillasTrasLosBotones[] = {20, 19, 18, 17, 55, 56};

QWidget *PadreDeZona(PaginaApartado5 &pagina, Zona zona)
{
    switch (zona) {
    case Zona::ConIva:
        return pagina.FrmAfirmativo;
    case Zona::SinIva:
        return pagina.FrmNegativo;
    case Zona::Pagina:
        break;
    }
    return &pagina;
}

} // namespace

PaginaApartado5::PaginaApartado5(const char *nombre, Diseno diseno, QWidget *padre)
    : QWidget(padre)
    , nombre_(nombre)
    , diseno_(diseno)
{
    setObjectName(QString::fromLatin1(nombre));
    AplicarLetraVentanas(this);
    CrearControles();

    // Loading: captions, the answers, the buttons; nothing done while
    // loading counts as a change.
    Anadir_captions();
    Presentando = true;
    PresentaDatos();
    Presentabotones();
    Presentando = false;
    gApartado5().MODIFAPARTADO5 = false;

    ConectarControles();
}

frmApartado5::frmApartado5(QWidget *padre)
    : PaginaApartado5(Nombre, Anterior2015, padre)
{
}

frmApartado5_2015::frmApartado5_2015(QWidget *padre)
    : PaginaApartado5(Nombre, Desde2015, padre)
{
}

CasillaFoco *PaginaApartado5::Casilla(int numero) const
{
    return numero > 0 && numero < static_cast<int>(chk_.size()) ? chk_[static_cast<std::size_t>(numero)] : nullptr;
}

void PaginaApartado5::CrearControles()
{
    kit::CrearControles(*this, Controles);
    CrearLineas();
    ColocarMarcos();

    const QSize diseno(PixelesDesdeTwips(AnchoPagina), PixelesDesdeTwips(altoPagina_));
    setMinimumSize(diseno);
    CentrarEnArea(this, diseno);

    kit::DibujarImagenes(Barra());
    for (QWidget *rectangulo : {Shape1, Shape2, Shape3})
        rectangulo->lower();
    FijarOrdenTabulacion();
}

void PaginaApartado5::CrearLineas()
{
    // One line after another in each zone; a new rectangle on the page
    // leaves a gap.  The frames' lines start at the frames' top.
    int yPagina = PrimeraLinea;
    int grupo = 1;
    int yMarco[3] = {0, 0, 0};
    int mayor = 0;
    for (const Linea &l : Lineas())
        mayor = std::max({mayor, l.si, l.no});
    chk_.assign(static_cast<std::size_t>(mayor) + 1, nullptr);
    for (const Linea &l : Lineas()) {
        if ((l.disenos & diseno_) == 0)
            continue;
        int *y = &yPagina;
        if (l.zona == Zona::Pagina) {
            if (l.grupo != grupo) {
                yPagina += SeparacionGrupos;
                grupo = l.grupo;
            }
        } else {
            y = &yMarco[static_cast<int>(l.zona)];
        }
        QWidget *padre = PadreDeZona(*this, l.zona);
        // Within a frame the places are relative to it.
        const int dx = l.zona == Zona::Pagina ? 0 : -(XRectangulo + 15);
        auto *etiqueta = kit::CrearControl<QLabel>(padre, QString::fromLatin1(l.etiqueta),
                                                   {l.sangria + dx, *y + 30, FinEtiquetas - l.sangria, 195});
        if (l.negrita) {
            QFont letra = etiqueta->font();
            letra.setBold(true);
            etiqueta->setFont(letra);
        }
        if (l.si != 0) {
            for (const bool si : {true, false}) {
                const int numero = si ? l.si : l.no;
                auto *casilla = kit::CrearControl<CasillaFoco>(
                    padre, QStringLiteral("chk%1").arg(numero),
                    {(si ? XCasillaSi : XCasillaNo) + dx, *y, AnchoCasilla, AltoLinea});
                casilla->fijarMarcador(si ? l.marcaSi : l.marcaNo);
                casilla->fijarReposoFijo(si ? QString::fromLatin1(l.casilla) : QString());
                chk_[static_cast<std::size_t>(numero)] = casilla;
            }
        }
        *y += PasoLinea;
    }
    // Both frames stand in the same place, under the VAT question, as high
    // as the taller of them.
    const int altoMarcos = std::max(yMarco[1], yMarco[2]) + 15;
    FrmAfirmativo->setGeometry(kit::RectanguloPixeles({XRectangulo + 15, yPagina, AnchoRectangulo - 30, altoMarcos}));
    FrmNegativo->setGeometry(kit::RectanguloPixeles({XRectangulo + 15, yPagina, AnchoRectangulo - 30, altoMarcos}));
    altoPagina_ = yPagina + altoMarcos;
}

void PaginaApartado5::ColocarMarcos()
{
    // Each rectangle closes round the lines of its group.
    int desde[4] = {0, 0, 0, 0};
    int hasta[4] = {0, 0, 0, 0};
    for (const Linea &l : Lineas()) {
        if ((l.disenos & diseno_) == 0 || l.zona != Zona::Pagina)
            continue;
        const QWidget *etiqueta = findChild<QWidget *>(QString::fromLatin1(l.etiqueta));
        const int y = TwipsDesdePixeles(etiqueta->y()) - 30;
        if (desde[l.grupo] == 0)
            desde[l.grupo] = y;
        hasta[l.grupo] = y + AltoLinea;
    }
    hasta[3] = altoPagina_;
    QFrame *rectangulos[] = {Shape1, Shape2, Shape3};
    for (int g = 1; g <= 3; ++g)
        rectangulos[g - 1]->setGeometry(kit::RectanguloPixeles(
            {XRectangulo, desde[g] - MargenRectangulo, AnchoRectangulo, hasta[g] - desde[g] + 2 * MargenRectangulo}));

    // The command bar under the last rectangle, the pictures over the left
    // end of their buttons.
    const int yBotones = hasta[3] + MargenRectangulo + 120;
    for (QWidget *boton : {static_cast<QWidget *>(cmdCancelar), static_cast<QWidget *>(cmdInicio),
                           static_cast<QWidget *>(cmdAnterior), static_cast<QWidget *>(cmdSiguiente)})
        boton->move(boton->x(), PixelesDesdeTwips(yBotones));
    for (QWidget *imagen : {PicCan, PicInicio, PicAnterior, PicSiguiente})
        imagen->move(imagen->x(), PixelesDesdeTwips(yBotones + 105));
    altoPagina_ = yBotones + AltoBotones + 120;
}

void PaginaApartado5::FijarOrdenTabulacion()
{
    std::vector<QWidget *> orden;
    auto alFinal = [](int n) {
        return std::find(std::begin(CasillasTrasLosBotones), std::end(CasillasTrasLosBotones), n)
               != std::end(CasillasTrasLosBotones);
    };
    for (int n = 1; n < static_cast<int>(chk_.size()); ++n)
        if (Casilla(n) != nullptr && !alFinal(n))
            orden.push_back(Casilla(n));
    for (QWidget *boton : {cmdInicio, cmdAnterior, cmdSiguiente, cmdCancelar})
        orden.push_back(boton);
    for (int n : CasillasTrasLosBotones)
        if (Casilla(n) != nullptr)
            orden.push_back(Casilla(n));
    for (std::size_t i = 1; i < orden.size(); ++i)
        QWidget::setTabOrder(orden[i - 1], orden[i]);
}

void PaginaApartado5::Anadir_captions()
{
    const int desplazamiento = DesplazamientoIdioma();
    AplicarCaptions(this, TablaCaptions(diseno_), desplazamiento);
    // The column headings and the boxes' numbers are the same in both
    // languages.
    Label26->setText(QStringLiteral("SI"));
    Label27->setText(QStringLiteral("NO"));
    kit::DejarSitioImagenes(Barra());
    kit::AjustarEtiquetas(this);
}

std::span<const CaptionControl> PaginaApartado5::TablaCaptions(apartado5::Diseno diseno)
{
    const auto hacer = [](apartado5::Diseno d) {
        std::vector<CaptionControl> t(std::begin(Captions), std::end(Captions));
        for (const Linea &l : Lineas())
            if ((l.disenos & d) != 0)
                t.push_back({l.etiqueta, l.texto, 0});
        return t;
    };
    static const std::vector<CaptionControl> anterior = hacer(apartado5::Anterior2015);
    static const std::vector<CaptionControl> desde2015 = hacer(apartado5::Desde2015);
    return diseno == apartado5::Desde2015 ? desde2015 : anterior;
}
