/*
 * Builds a section 4 page from a table of rows, each a frame of check boxes tied to one request,
 * plus the entity's NIF and name boxes and the navigation buttons. Cargar runs after construction:
 * it creates rows, captions and tab order, and presents the data before connecting the handlers. A
 * click on a box clears the row's other boxes, stores its letter for the request in gApartado4 and
 * redraws the page from that model. Anterior, Siguiente and Inicio check and save first, and
 * Cancelar restores the auxiliary copy if changed. saliendo_, set by every exit, mutes the
 * focus-lost handlers.
 */
#include "PaginaApartado4.h"

#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "ComandosPagina.h"
#include "EstadoPrograma.h"
#include "Iconos.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "Navegacion.h"
#include "ProcedimientosPagina.h"
#include "Twips.h"
#include "cDatosGenerales.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

using apartado4::Casilla;
using apartado4::Fila;

namespace {

// Section 4 is page code 4 for the navigation: its neighbours are section 3
// before it and section 5 after it.
constexpr int CodigoPagina = 4;

// The word captions of the boxes ("OPCIÓN", "ALTA") are set in a small serif
// letter, as the paper form's column words are.
QFont LetraPalabras(const QFont &base)
{
    // A copy of the given font with only the family and size changed: the first installed family
    // of the list is used, at a fixed 10 pixels.
    QFont letra = base;
    letra.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("Serif")});
    letra.setPixelSize(10);
    return letra;
}

} // namespace

// Only names the page and sets its font; the rows and boxes come from Cargar.
PaginaApartado4::PaginaApartado4(const char *nombre, QWidget *padre)
    : QWidget(padre)
    , nombre_(nombre)
{
    setObjectName(QString::fromLatin1(nombre));
    AplicarLetraVentanas(this);
}

// Searches every row's boxes by object name and returns the first match, or nullptr.
CasillaFoco *PaginaApartado4::casilla(const char *nombre) const
{
    for (const FilaViva &f : filas_)
        for (CasillaFoco *c : f.casillas)
            if (c->objectName() == QLatin1String(nombre))
                return c;
    return nullptr;
}

// Band titles become bold and underlined. Column titles also take the small serif letter and are
// right-aligned.
void PaginaApartado4::Titulos(std::initializer_list<QLabel *> bandas, std::initializer_list<QLabel *> columnas)
{
    for (QLabel *l : bandas) {
        QFont letra = l->font();
        letra.setBold(true);
        letra.setUnderline(true);
        l->setFont(letra);
    }
    for (QLabel *l : columnas) {
        QFont letra = LetraPalabras(l->font());
        letra.setBold(true);
        letra.setUnderline(true);
        l->setFont(letra);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void PaginaApartado4::Cargar(std::span<const Fila> filas, std::span<const char *const> ordenTab, const QSize &diseno)
{
    setMinimumSize(diseno);
    CentrarEnArea(this, diseno);
    CrearFilas(filas);
    ColocarImagenes();
    Anadir_captions();
    {
        const PresentandoPagina presentando(this);
        PresentaDatos();
        Presentabotones();
    }
    // What the presentation blanked is no change of the user's.
    gApartado4().MODIFAPARTADO4 = false;
    Conectar();

    // The first control of the order comes right after the page in the
    // focus chain: the page opens with the focus on it.
    // (Qt links only widgets that take the focus, the page for that moment.)
    const Qt::FocusPolicy politica = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    QWidget *anterior = this;
    for (const char *nombre : ordenTab) {
        auto *w = findChild<QWidget *>(QString::fromLatin1(nombre));
        // Names not found are skipped, and the chain goes on from the last control found: with
        // names A, X (missing) and B, the order is page, A, B.
        if (w == nullptr)
            continue;
        setTabOrder(anterior, w);
        anterior = w;
    }
    setFocusPolicy(politica);
}

void PaginaApartado4::CrearFilas(std::span<const Fila> filas)
{
    for (const Fila &f : filas) {
        // definicion points into the given table, so that table must outlive the page. The label
        // may be missing, which OcultarFila allows for.
        FilaViva viva{&f, findChild<QLabel *>(QString::fromLatin1(f.etiqueta)), nullptr, {}};
        viva.marco = kit::CrearControl<QFrame>(this, QString::fromLatin1(f.marco), f.lugar);
        int x = 0;
        for (const Casilla &c : f.casillas) {
            // A null name ends the row's boxes early; CaptionsCasillas relies on box i matching
            // definition entry i.
            if (c.nombre == nullptr)
                break;
            auto *casilla = kit::CrearControl<CasillaFoco>(viva.marco, QString::fromLatin1(c.nombre),
                                                           {x, 0, f.anchoCasilla, f.lugar.alto});
            casilla->fijarMarcador(c.marcador);
            if (c.reposo != 0)
                casilla->setFont(LetraPalabras(casilla->font()));
            viva.casillas.push_back(casilla);
            x += f.anchoCasilla;
        }
        filas_.push_back(std::move(viva));
    }
}

void PaginaApartado4::ColocarImagenes()
{
    const std::pair<QPushButton *, QToolButton *> pares[] = {
        {cmdCancelar, PicCan}, {cmdInicio, PicInicio}, {cmdAnterior, PicAnterior}, {cmdSiguiente, PicSiguiente}};
    const char *const iconos[] = {"cancelar", "inicio",
                                             "anterior", "siguiente"};
    // iconos runs in step with pares, one icon name per picture.
    for (std::size_t i = 0; i < std::size(pares); ++i) {
        pares[i].second->setIcon(Icono(QLatin1String(iconos[i])));
        pares[i].second->raise();
    }
}

void PaginaApartado4::CaptionsCasillas()
{
    for (const FilaViva &f : filas_) {
        for (std::size_t i = 0; i < f.casillas.size(); ++i) {
            const Casilla &c = f.definicion->casillas[i];
            // Caption is the language text (none when reposo is 0) followed by the fixed text:
            // reposo 0 and fijo "X" give "X".
            const QString reposo =
                (c.reposo != 0 ? TextoIdioma(c.reposo) : QString()) + QString::fromLatin1(c.fijo);
            f.casillas[i]->fijarReposoFijo(reposo);
        }
    }
    const std::pair<QPushButton *, QToolButton *> pares[] = {
        {cmdCancelar, PicCan}, {cmdInicio, PicInicio}, {cmdAnterior, PicAnterior}, {cmdSiguiente, PicSiguiente}};
    for (const auto &[boton, imagen] : pares)
        DejarSitioImagen(boton, imagen);
}

void PaginaApartado4::Conectar()
{
    for (std::size_t f = 0; f < filas_.size(); ++f) {
        for (std::size_t i = 0; i < filas_[f].casillas.size(); ++i) {
            CasillaFoco *c = filas_[f].casillas[i];
            // Each handler captures its row and box index by value, so filas_ must not change once
            // connected.
            kit::Manejador(c, &QAbstractButton::clicked, this,
                           [this, f, i](bool marcada) { ClicCasilla(f, i, marcada); });
            c->installEventFilter(this);
        }
    }
    for (CajaTexto *caja : {TxtNIF, txtNombre})
        kit::Manejador(caja, &CajaTexto::focoRecibido, this, [this, caja] { RecibirFocoEntidad(caja); });
    kit::Manejador(TxtNIF, &CajaTexto::focoPerdido, this, &PaginaApartado4::SalirNIF);
    kit::Manejador(txtNombre, &CajaTexto::focoPerdido, this, &PaginaApartado4::SalirNombre);

    kit::Comando(cmdAnterior, this, &PaginaApartado4::Anterior);
    kit::Comando(PicAnterior, this, &PaginaApartado4::Anterior);
    kit::Comando(cmdSiguiente, this, &PaginaApartado4::Siguiente);
    kit::Comando(PicSiguiente, this, &PaginaApartado4::Siguiente);
    kit::Comando(cmdInicio, this, &PaginaApartado4::Inicio);
    kit::Comando(PicInicio, this, &PaginaApartado4::Inicio);
    // Cancelar keeps nothing typed: the box with the focus is not checked.
    kit::Comando(cmdCancelar, this, &PaginaApartado4::Cancelar, kit::SinConfirmarCampo);
    kit::Comando(PicCan, this, &PaginaApartado4::Cancelar, kit::SinConfirmarCampo);

    IntroAvanzaFoco(this);
}

void PaginaApartado4::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    MODGENERAL::DeshabilitarMenus();
    // The page disables the menus again each time it is shown, and the Siguiente picture follows
    // its button.
    PicSiguiente->setEnabled(cmdSiguiente->isEnabled());
}

bool PaginaApartado4::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter on a box moves on as Tab does, along the page's tab order.
    if (evento->type() == QEvent::KeyPress && qobject_cast<CasillaFoco *>(objeto) != nullptr) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // The Tab is posted, not sent, so it runs after this key event returns, through the
            // normal focus chain; the Enter itself is swallowed.
            QCoreApplication::postEvent(objeto, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- Presentation ----------------------------------------------------------

void PaginaApartado4::MarcarCasillasSegunCodigo(const FilaViva &fila)
{
    // A box is marked only when its letter equals the whole stored code, uppercased. Code "b"
    // marks the box with letter B and clears the others; an empty code clears the row.
    const QString codigo = gApartado4().Codigo(fila.definicion->solicitud).toUpper();
    for (std::size_t i = 0; i < fila.casillas.size(); ++i) {
        const QChar letra = QLatin1Char(fila.definicion->casillas[i].letra);
        FijarMarca(fila.casillas[i], codigo == QString(letra));
    }
}

void PaginaApartado4::PresentaDatos()
{
    for (const FilaViva &f : filas_)
        MarcarCasillasSegunCodigo(f);
    cApartado4 &a = gApartado4();
    // When AjustarEntidad returns false, the entity's boxes are emptied and locked; otherwise they
    // show NIF and NOMBRE and are unlocked.
    const bool socio = a.AjustarEntidad();
    const std::pair<CajaTexto *, QString> cajas[] = {{TxtNIF, a.NIF}, {txtNombre, a.NOMBRE}};
    for (const auto &[caja, valor] : cajas) {
        // Blocked so that setText emits none of the box's signals.
        const QSignalBlocker bloqueo(caja);
        caja->setText(socio ? valor : QString());
        if (socio)
            MODGENERAL::DesbloquearControl(caja);
        else
            MODGENERAL::BloquearControl(caja);
    }
}

void PaginaApartado4::Presentabotones()
{
    cmdCancelar->setVisible(true);
    cmdCancelar->setEnabled(true);
    cmdAnterior->setVisible(true);
    cmdAnterior->setEnabled(true);
    cmdSiguiente->setVisible(true);
    // Siguiente is enabled only when navigation finds a page after code 4 in the current
    // situation.
    cmdSiguiente->setEnabled(HayPaginaSiguiente(CodigoPagina, MODGENERAL::SituacionActual()));
    OcultarFilasSegunDeclaracion();
    PicSiguiente->setEnabled(cmdSiguiente->isEnabled());
}

void PaginaApartado4::CaptionRegistroExportadores(QLabel *etiqueta)
{
    constexpr int32_t DesdeRegistroDevoluciones = 20090100;
    // A FECHADECLARACION above the constant shows text 836 after "- "; one equal to it or below
    // shows text 25.
    etiqueta->setText(gDatosGenerales().FECHADECLARACION > DesdeRegistroDevoluciones
                          ? QStringLiteral("- ") + TextoIdioma(836)
                          : TextoIdioma(25));
}

void PaginaApartado4::OcultarFila(SolicitudApartado4 solicitud)
{
    for (const FilaViva &f : filas_) {
        if (f.definicion->solicitud != solicitud)
            continue;
        if (f.etiqueta != nullptr)
            f.etiqueta->hide();
        f.marco->hide();
    }
}

// ---- The rows' boxes ---------------------------------------------------------

void PaginaApartado4::ClicCasilla(std::size_t fila, std::size_t indice, bool marcada)
{
    const FilaViva &f = filas_[fila];
    // The row acts as one choice. Every other box is cleared, while the clicked one keeps the
    // state the click left, and that state goes to MarcarSolicitud.
    for (std::size_t i = 0; i < f.casillas.size(); ++i)
        if (i != indice)
            FijarMarca(f.casillas[i], false);
    gApartado4().MarcarSolicitud(f.definicion->solicitud, QLatin1Char(f.definicion->casillas[indice].letra),
                                 marcada);
    MoverFocoTrasClic(f, indice);
    // Redrawn from the model, so the marks end up as gApartado4 stored them.
    const PresentandoPagina presentando(this);
    PresentaDatos();
    Presentabotones();
}

void PaginaApartado4::MoverFocoTrasClic(const FilaViva &fila, std::size_t indice)
{
    const Casilla &c = fila.definicion->casillas[indice];
    QWidget *destino = nullptr;
    // A null trasClic moves to the next box of the row, or nowhere after the last, and an empty
    // text leaves the focus where it is. A name moves to that control, or to siOculto when it is
    // hidden.
    if (c.trasClic == nullptr) {
        if (indice + 1 < fila.casillas.size())
            destino = fila.casillas[indice + 1];
    } else if (*c.trasClic != '\0') {
        destino = findChild<QWidget *>(QString::fromLatin1(c.trasClic));
        if (destino != nullptr && !destino->isVisibleTo(this) && c.siOculto != nullptr)
            destino = findChild<QWidget *>(QString::fromLatin1(c.siOculto));
    }
    if (destino != nullptr)
        destino->setFocus(Qt::OtherFocusReason);
}

// ---- The entity's tax id and name -------------------------------------------

void PaginaApartado4::RecibirFocoEntidad(CajaTexto *caja)
{
    // A locked box passes the focus on, so that it cannot be typed into.
    if (MODGENERAL::ControlBloqueado(caja))
        cmdCancelar->setFocus(Qt::OtherFocusReason);
    MODGENERAL::SeleccionarTexto(caja);
}

void PaginaApartado4::SalirNIF()
{
    // Ignored while the page is being left or while the box is locked.
    if (saliendo_ || MODGENERAL::ControlBloqueado(TxtNIF))
        return;
    if (!gApartado4().EntrarNIFEntidad(TxtNIF->text())) {
        // A rejected NIF keeps the focus in its box and blocks ComprobarAlSalir until it is
        // accepted.
        nifRechazado_ = true;
        TxtNIF->setFocus(Qt::OtherFocusReason);
        return;
    }
    nifRechazado_ = false;
    const QSignalBlocker bloqueo(TxtNIF);
    // The accepted NIF is shown in the form NIFEntidadTecleado gives it, without firing the box's
    // signals.
    TxtNIF->setText(cApartado4::NIFEntidadTecleado(TxtNIF->text()));
}

void PaginaApartado4::SalirNombre()
{
    if (saliendo_ || MODGENERAL::ControlBloqueado(txtNombre))
        return;
    gApartado4().EntrarNombreEntidad(txtNombre->text());
    const QSignalBlocker bloqueo(txtNombre);
    txtNombre->setText(txtNombre->text().toUpper());
}

// ---- Commands ------------------------------------------------------------------

bool PaginaApartado4::ComprobarAlSalir()
{
    if (nifRechazado_ && !MODGENERAL::ControlBloqueado(TxtNIF)) {
        // Its message was shown as the box was left.
        MODGENERAL::IndicarOcupado(false);
        TxtNIF->setFocus(Qt::OtherFocusReason);
        return false;
    }
    cApartado4 &a = gApartado4();
    // The entry is checked every time; the full Validaciones and the save run only when something
    // changed.
    if (!a.ValidarIntroduccionDatos())
        return false;
    if (!a.MODIFAPARTADO4)
        return true;
    if (!a.Validaciones())
        return false;
    a.Lleno = true;
    a.GuardarDatosAuxiliares();
    a.MODIFAPARTADO4 = false;
    gEstado().DeclaracionModificada = true;
    return true;
}

void PaginaApartado4::Descargar()
{
    // Set first so the focus-lost handlers do nothing while the page is torn down.
    saliendo_ = true;
    MODGENERAL::DescargarPagina(this);
}

void PaginaApartado4::Anterior()
{
    if (!ComprobarAlSalir())
        return;
    // Set before showing the other page, whose focus change would otherwise run SalirNIF or
    // SalirNombre.
    saliendo_ = true;
    MODGENERAL::MostrarPaginaAnterior(CodigoPagina, QString::fromLatin1(nombre_));
    Descargar();
}

void PaginaApartado4::Siguiente()
{
    if (!ComprobarAlSalir())
        return;
    saliendo_ = true;
    // Siguiente and Inicio record this page as the previous form; Anterior does not.
    gEstado().FormularioAnterior = QString::fromLatin1(nombre_);
    MODGENERAL::MostrarPaginaSiguiente(CodigoPagina);
    Descargar();
}

void PaginaApartado4::Inicio()
{
    if (!ComprobarAlSalir())
        return;
    saliendo_ = true;
    gEstado().FormularioAnterior = QString::fromLatin1(nombre_);
    MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
    Descargar();
}

void PaginaApartado4::Cancelar()
{
    saliendo_ = true;
    cApartado4 &a = gApartado4();
    // Cancelar checks nothing; the auxiliary data is restored only when something changed.
    if (a.MODIFAPARTADO4) {
        a.MODIFAPARTADO4 = false;
        a.RecuperarDatosAuxiliares();
    }
    MODGENERAL::MostrarPaginaAnterior(CodigoPagina, QString::fromLatin1(nombre_));
    Descargar();
}
