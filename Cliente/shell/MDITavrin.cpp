#include "MDITavrin.h"

#include "CambiosDeclaracion.h"
#include "Captions.h"
#include "EstadoPrograma.h"
#include "FondoPaginas.h"
#include "Iconos.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "RegistroPaginas.h"
#include "TeclasSostenidas.h"
#include "VentanaAyuda.h"
#include "VentanasIdioma.h"
#include "cActOnline.h"
#include "cDecLista.h"
#include "cDeclaraciones.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSessionManager>
#include <QStackedWidget>
#include <QToolBar>

#include <optional>

namespace {

QPointer<MDITavrin> ventanaPrincipal;

const char *const NombreVentana = "MDITavrin";

// Caption and tooltip numbers of the window, its toolbar and its menus.
const CaptionControl Captions[] = {
    {"", 641, 0},
    {"Nueva", 642, 642},
    {"Abrir", 643, 643},
    {"Borrar", 644, 644},
    {"Salir", 645, 645},
    {"Ayuda", 633, 633},
    {"mnudeclaraciones", 627, 0},
    {"mnuabrir", 646, 0},
    {"mnueliminar", 647, 0},
    {"mnunueva", 630, 0},
    {"mnuutilidades", 631, 0},
    {"mnuBackup", 828, 0},
    {"mnuRestore", 829, 0},
    {"mnuPreferencias", 814, 0},
    {"mnuAsistenciaOnline", 830, 0},
    {"mnuDescripAsisOnline", 831, 0},
    {"mnuAsisOnline", 830, 0},
    {"mnuayuda", 648, 0},
    {"mnucontenido", 700, 0},
    {"mnuabout", 701, 0},
};

// The pictures printing draws on the form are kept here, hidden.
const char *const PicturesInformatica[] = {
    "picSucesor", "picDomicilioNot", "Participe", "DomicilioFiscalImpresos2", "Diputacion",
    "ParaAdministracion", "DomicilioSocial", "DomicilioActividad", "DomicilioFiscal", "Borrador",
    "Interesado", "Banco", "Administracion",
};

// A caption without its access key: a lone '&' goes, "&&" stays.
QString SinLetra(const QString &caption)
{
    QString sin;
    sin.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&') {
            sin += caption.at(i);
        } else if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
            sin += QStringLiteral("&&");
            ++i;
        }
    }
    return sin;
}

// The access keys the controls of a page answer to.
QList<QKeySequence> LetrasDePagina(const QWidget *pagina)
{
    QList<QKeySequence> letras;
    const auto anadir = [&letras](const QString &caption) {
        const QKeySequence letra = QKeySequence::mnemonic(caption);
        if (!letra.isEmpty())
            letras.append(letra);
    };
    for (const QAbstractButton *boton : pagina->findChildren<QAbstractButton *>())
        anadir(boton->text());
    for (const QLabel *etiqueta : pagina->findChildren<QLabel *>())
        if (etiqueta->buddy() != nullptr)
            anadir(etiqueta->text());
    for (const QGroupBox *marco : pagina->findChildren<QGroupBox *>())
        if (marco->isCheckable())
            anadir(marco->title());
    return letras;
}

QAction *Accion(QObject *padre, const char *nombre, const QIcon &icono = {})
{
    auto *accion = new QAction(icono, QString(), padre);
    accion->setObjectName(QString::fromLatin1(nombre));
    return accion;
}

} // namespace

MDITavrin::MDITavrin(QWidget *padre) : QMainWindow(padre)
{
    setObjectName(QString::fromLatin1(NombreVentana));
    ventanaPrincipal = this;
    MODGENERAL::FijarVentanaOcupada(this);
    setWindowIcon(Icono(QStringLiteral("programa")));
    setMinimumSize(800, 560);
    resize(1024, 740);

    area_ = new QStackedWidget(this);
    area_->setObjectName(QStringLiteral("areaPaginas"));
    fondo_ = new FondoPaginas(area_);
    area_->addWidget(fondo_);
    setCentralWidget(area_);
    connect(area_, &QStackedWidget::currentChanged, this, &MDITavrin::ActualizarTitulo);
    connect(area_, &QStackedWidget::currentChanged, this, &MDITavrin::AjustarLetrasMenus);

    CrearBarra();
    CrearMenus();
    CrearInformatica();

    // Logging off or shutting down with unsaved changes is refused as the
    // close box is.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &sesion) {
        if (!HayModificacionesPendientes())
            return;
        if (sesion.allowsInteraction()) {
            AvisarModificacionesPendientes();
            sesion.release();
        }
        sesion.cancel();
    });

    Anadir_captions();
    primeraActivacion_ = true;
}

MDITavrin::~MDITavrin()
{
    MODGENERAL::FijarVentanaOcupada(nullptr);
}

MDITavrin *MDITavrin::instancia()
{
    return ventanaPrincipal.data();
}

void MDITavrin::CrearBarra()
{
    barra_ = new QToolBar(this);
    barra_->setObjectName(QStringLiteral("tbrbarrabotones"));
    barra_->setMovable(false);
    barra_->setFloatable(false);
    barra_->setIconSize(QSize(32, 32));
    barra_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barra_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, barra_);

    barra_->addSeparator();
    QAction *nueva = Accion(this, "Nueva", Icono(QStringLiteral("nueva")));
    QAction *abrir = Accion(this, "Abrir", Icono(QStringLiteral("abrir")));
    QAction *borrar = Accion(this, "Borrar", Icono(QStringLiteral("borrar")));
    QAction *salir = Accion(this, "Salir", Icono(QStringLiteral("salir")));
    QAction *ayuda = Accion(this, "Ayuda", Icono(QStringLiteral("ayuda")));
    barra_->addAction(nueva);
    barra_->addAction(abrir);
    barra_->addAction(borrar);
    barra_->addAction(salir);
    auto *hueco = new QWidget(barra_);
    hueco->setObjectName(QStringLiteral("huecoBarra"));
    hueco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    barra_->addWidget(hueco);
    barra_->addAction(ayuda);
    ayuda->setShortcut(QKeySequence::HelpContents);

    connect(nueva, &QAction::triggered, this, [this] { NuevaDeclaracion(true); });
    connect(abrir, &QAction::triggered, this, [this] { AbrirLista(QStringLiteral("C")); });
    connect(borrar, &QAction::triggered, this, [this] { AbrirLista(QStringLiteral("E")); });
    connect(salir, &QAction::triggered, this, &MDITavrin::Salir);
    connect(ayuda, &QAction::triggered, this, &MDITavrin::Ayuda);
}

void MDITavrin::CrearMenus()
{
    struct ElementoMenu {
        const char *nombre;       // empty: a separator
        const char *icono;        // none: no picture
        std::function<void(MDITavrin *)> orden;
    };
    struct Menu {
        const char *nombre;
        std::vector<ElementoMenu> elementos;
    };
    const Menu menus[] = {
        {"mnudeclaraciones",
         {{"mnuabrir", "abrir", [](MDITavrin *v) { v->AbrirLista(QStringLiteral("C")); }},
          {"mnueliminar", "borrar", [](MDITavrin *v) { v->AbrirLista(QStringLiteral("E")); }},
          {"mnunueva", "nueva", [](MDITavrin *v) { v->NuevaDeclaracion(false); }}}},
        {"mnuutilidades",
         {{"mnuBackup", "copiaseguridad", [](MDITavrin *v) { v->CopiaSeguridad(); }},
          {"mnuRestore", "restaurar", [](MDITavrin *v) { v->RestaurarCopia(); }},
          {"Separador", nullptr, {}},
          {"mnuPreferencias", "preferencias",
           [](MDITavrin *v) { v->Ejecutar([] { MostrarFrmPreferencias(); }); }}}},
        {"mnuAsistenciaOnline",
         {{"mnuDescripAsisOnline", nullptr,
           [](MDITavrin *v) { v->Ejecutar([v] { MODGENERAL::MostrarDescripcionAsistenciaOnline(v); }); }},
          {"mnuAsisOnline", "asistencia",
           [](MDITavrin *v) { v->Ejecutar([] { MODGENERAL::AccederAsistenciaOnline(); }); }}}},
        {"mnuayuda",
         {{"mnucontenido", "ayuda", [](MDITavrin *v) { v->Ayuda(); }},
          {"mnuabout", nullptr, [](MDITavrin *v) { v->Ejecutar([] { MostrarFrmAbout(); }); }}}},
    };
    for (const Menu &m : menus) {
        QMenu *menu = menuBar()->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(m.nombre));
        menu->menuAction()->setObjectName(QString::fromLatin1(m.nombre) + QStringLiteral("Titulo"));
        for (const ElementoMenu &e : m.elementos) {
            if (!e.orden) {
                menu->addSeparator()->setObjectName(QString::fromLatin1(e.nombre));
                continue;
            }
            QAction *accion = Accion(menu, e.nombre, e.icono ? Icono(QLatin1String(e.icono)) : QIcon());
            menu->addAction(accion);
            const auto orden = e.orden;
            connect(accion, &QAction::triggered, this, [this, orden] { orden(this); });
        }
    }
}

void MDITavrin::CrearInformatica()
{
    auto *informatica = new QWidget(this);
    informatica->setObjectName(QStringLiteral("Informatica"));
    informatica->hide();
    for (const char *nombre : PicturesInformatica) {
        auto *imagen = new QLabel(informatica);
        imagen->setObjectName(QString::fromLatin1(nombre));
    }
}

void MDITavrin::Anadir_captions()
{
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    titulosConLetra_.clear();
    for (QAction *titulo : menuBar()->actions())
        titulosConLetra_.insert(titulo, titulo->text());
    AjustarLetrasMenus();
    fondo_->FijarTitulo(TextoIdioma(641));
    ActualizarTitulo();
}

void MDITavrin::AjustarLetrasMenus()
{
    // Two controls of one window with the same access key make the key
    // ambiguous: the first press does nothing and the next only moves the
    // focus.  The page's command wins; F10 and Alt alone still reach the
    // menus.
    const QWidget *pagina = PaginaActual();
    const QList<QKeySequence> ocupadas = pagina != nullptr ? LetrasDePagina(pagina) : QList<QKeySequence>();
    for (auto titulo = titulosConLetra_.cbegin(); titulo != titulosConLetra_.cend(); ++titulo) {
        const QString &completo = titulo.value();
        const QKeySequence letra = QKeySequence::mnemonic(completo);
        titulo.key()->setText(!letra.isEmpty() && ocupadas.contains(letra) ? SinLetra(completo) : completo);
    }
}

void MDITavrin::ActualizarTitulo()
{
    // A page fills the window as a maximised child window does, so its
    // caption (what the page is for: opening or deleting a declaration...)
    // joins the program's name in the title bar.
    QString titulo = TextoIdioma(641);
    if (const QWidget *pagina = PaginaActual(); pagina != nullptr && !pagina->windowTitle().isEmpty())
        titulo += QStringLiteral(" - [") + pagina->windowTitle() + u']';
    setWindowTitle(titulo);
}

void MDITavrin::DescargarTodosLosFormularios(const QString &nombre)
{
    const auto paginas = area_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *pagina : paginas) {
        if (pagina != fondo_ && pagina->objectName() != nombre)
            DescargarPagina(pagina);
    }
    const auto ventanas = QApplication::topLevelWidgets();
    for (QWidget *w : ventanas) {
        if (w != this && w->isVisible() && w->objectName() != nombre)
            w->close();
    }
}

bool MDITavrin::HayModificacionesPendientes()
{
    return DeclaracionConCambiosSinGuardar();
}

QAction *MDITavrin::BotonBarra(int posicion) const
{
    const auto acciones = barra_->actions();
    return posicion >= 1 && posicion <= acciones.size() ? acciones.at(posicion - 1) : nullptr;
}

QWidget *MDITavrin::MostrarPagina(const QString &nombre)
{
    const auto paginas = area_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *pagina : paginas) {
        if (pagina != fondo_ && pagina->objectName().compare(nombre, Qt::CaseInsensitive) == 0 &&
            area_->indexOf(pagina) >= 0) {
            area_->setCurrentWidget(pagina);
            return pagina;
        }
    }
    // The new page loads here, while the page that asked for it still
    // exists and FormularioAnterior still names the window left before.
    QWidget *pagina = RegistroPaginas::Crear(nombre, area_);
    pagina->setAttribute(Qt::WA_DeleteOnClose);
    connect(pagina, &QWidget::windowTitleChanged, this, [this, pagina] {
        if (PaginaActual() == pagina)
            ActualizarTitulo();
    });
    area_->addWidget(pagina);
    area_->setCurrentWidget(pagina);
    // The focus goes to the first control of the page's tab order that can
    // take it: frames, shapes and labels come before it in the chain.
    for (QWidget *w = pagina->nextInFocusChain(); w != nullptr && w != pagina; w = w->nextInFocusChain()) {
        if (pagina->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(pagina) &&
            w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return pagina;
}

bool MDITavrin::DescargarPagina(QWidget *pagina)
{
    if (pagina == nullptr || pagina == fondo_ || area_->indexOf(pagina) < 0)
        return false;
    if (!pagina->close())
        return false;
    area_->removeWidget(pagina);
    if (area_->count() > 0 && area_->currentWidget() == nullptr)
        area_->setCurrentIndex(area_->count() - 1);
    return true;
}

QWidget *MDITavrin::PaginaActual() const
{
    QWidget *actual = area_->currentWidget();
    return actual == fondo_ ? nullptr : actual;
}

void MDITavrin::FijarEstadoMenus(bool sinPagina, bool hayDeclaraciones)
{
    for (const char *menu : {"mnudeclaraciones", "mnuutilidades"}) {
        QMenu *m = findChild<QMenu *>(QString::fromLatin1(menu));
        m->setEnabled(sinPagina);
        m->menuAction()->setEnabled(sinPagina);
    }
    BotonBarra(2)->setEnabled(sinPagina);
    const bool abrirBorrar = sinPagina && hayDeclaraciones;
    BotonBarra(3)->setEnabled(abrirBorrar);
    BotonBarra(4)->setEnabled(abrirBorrar);
    if (sinPagina) {
        for (const char *accion : {"mnuabrir", "mnueliminar"})
            findChild<QAction *>(QString::fromLatin1(accion))->setEnabled(hayDeclaraciones);
    }
}

void MDITavrin::PrimeraActivacion()
{
    if (!primeraActivacion_)
        return;
    primeraActivacion_ = false;
    ActualizarTitulo();
    Ejecutar([] {
        if (gActOnline().ActOnline < 0)
            MostrarFrmIdioma();
    });
    MODGENERAL::HabilitarMenus();
}

bool MDITavrin::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate && primeraActivacion_)
        PrimeraActivacion();
    return QMainWindow::event(evento);
}

void MDITavrin::keyPressEvent(QKeyEvent *evento)
{
    // Enter on a page's command button that has the focus runs it, as a
    // click does.  Only a key nothing on the way up from the button took
    // arrives here: the pages' own uses of Enter come first.
    const bool intro = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    auto *boton = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (intro && (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && boton != nullptr &&
        area_->isAncestorOf(boton) && boton->isEnabled()) {
        // Only the first press: the key held down would run the command
        // again, or answer the confirmation the command opened; where the
        // command takes the focus (another page), it would act there.
        if (!TeclasSostenidas::EsRepeticion(*evento)) {
            TeclasSostenidas::OrdenDeTecla();
            boton->click();
        }
        evento->accept();
        return;
    }
    QMainWindow::keyPressEvent(evento);
}

void MDITavrin::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    // Where the window system gives no activation (no window manager), the
    // first activation's work runs once the window is up.
    if (primeraActivacion_)
        QMetaObject::invokeMethod(this, &MDITavrin::PrimeraActivacion, Qt::QueuedConnection);
}

void MDITavrin::closeEvent(QCloseEvent *evento)
{
    // The close box, the system menu and the window system are refused while
    // changes are pending; the program's own closing (Salir) has checked.
    // Nothing closes the program while a print run is sending pages.
    if (gEstado().ImpresionEnCurso) {
        evento->ignore();
        return;
    }
    if (!cierrePrograma_ && HayModificacionesPendientes()) {
        AvisarModificacionesPendientes();
        evento->ignore();
        return;
    }
    DescargarTodosLosFormularios(objectName());
    evento->accept();
}

void MDITavrin::AvisarModificacionesPendientes()
{
    MostrarMensaje(665, 666, IconoMensaje::Exclamacion, BotonesMensaje::Aceptar);
}

void MDITavrin::Ejecutar(const std::function<void()> &comando)
{
    try {
        comando();
    } catch (const std::exception &e) {
        MODGENERAL::InformarError(e);
    }
}

void MDITavrin::NuevaDeclaracion(bool conOcupado)
{
    Ejecutar([conOcupado] {
        std::optional<Ocupado> ocupado;
        if (conOcupado)
            ocupado.emplace();
        // A new declaration, never a copy of one left in memory.
        gDeclaraciones().csde = 0;
        gDeclaraciones().Modo = QStringLiteral("A");
        gEstado().FormularioAnterior = QString::fromLatin1(NombreVentana);
        MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
        MODGENERAL::DeshabilitarMenus();
    });
}

void MDITavrin::AbrirLista(const QString &modo)
{
    Ejecutar([modo] {
        const Ocupado ocupado;
        gDeclaraciones().Modo = modo;
        // The list opens afresh, for opening ("A") or for deleting ("E").
        gDecLista().ENTRADA = modo == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("A");
        gEstado().FormularioAnterior = QString::fromLatin1(NombreVentana);
        MODGENERAL::MostrarPagina(QStringLiteral("FrmDecLista"));
        MODGENERAL::DeshabilitarMenus();
    });
}

void MDITavrin::Ayuda()
{
    Ejecutar([this] { MODGENERAL::MostrarAyuda(VentanaAyuda::PaginaIndice(), this); });
}

void MDITavrin::Salir()
{
    if (gEstado().ImpresionEnCurso)
        return;
    if (HayModificacionesPendientes()) {
        AvisarModificacionesPendientes();
        return;
    }
    cierrePrograma_ = true;
    if (!close())
        cierrePrograma_ = false;
}

void MDITavrin::CopiaSeguridad()
{
    Ejecutar([this] { MODGENERAL::CrearCopiaSeguridad(this); });
}

void MDITavrin::RestaurarCopia()
{
    Ejecutar([this] { MODGENERAL::RestaurarCopiaSeguridad(this); });
}

std::span<const CaptionControl> MDITavrin::TablaCaptions()
{
    return Captions;
}
