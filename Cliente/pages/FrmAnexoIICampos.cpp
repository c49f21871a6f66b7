// The annex II page: what each tick, typed field and pick writes into the
// annex model.
#include "FrmAnexoII.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "Consultas.h"
#include "ListaSeleccion.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ProcedimientosPagina.h"
#include "ReglasAnexos.h"
#include "ServicioComprobaciones.h"
#include "cAnexoII.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace anexo2 {

// One check box of the question rows: the member it writes, the code a
// tick stores, whether it toggles the stored answer instead of reading its
// own state, and the boxes of its row it unticks first.
struct FilaCasilla {
    // Member pointers let one static table serve any page: ClickCasilla reaches the box through
    // this->*casilla and the answer through a.*miembro on the annex model.
    CasillaFoco *FrmAnexoII::*casilla;
    QString DatosAnexoII::*miembro;
    // The code stored in the member when the box is ticked; unticking a non-toggling box stores an
    // empty string.
    const char *codigo;
    // When true, the box's own state is ignored: a click stores the code if the member holds
    // anything else and empties it if it already holds the code, so TerritorioHistorico goes from
    // "" or "N" to "S", and from "S" to "".
    bool alterna;
    // Up to two boxes of the same row to untick before writing; an empty first entry means the row
    // has none, and ClickCasilla then neither unticks nor checks Desmarcando.
    CasillaFoco *FrmAnexoII::*hermanos[2];
};

} // namespace anexo2

namespace {

using anexo2::FilaCasilla;
using Esta = FrmAnexoII;
using D = DatosAnexoII;

// Rows sharing a member are answers to one question: modes A, B and C exclude each other, as do
// Establecimientos S/N and option O / revocation R. The row 1 and row 5 pairs list no siblings, so
// this table never unticks their other box.
const FilaCasilla Casillas[] = {
    {&Esta::chklbl1Si, &D::TerritorioHistorico, "S", true, {}},
    {&Esta::chklbl1No, &D::TerritorioHistorico, "N", false, {}},
    {&Esta::chkCierra, &D::ModalidadEstablecimiento, "A", false, {&Esta::chkOcasional, &Esta::chkNoCierra}},
    {&Esta::chkOcasional, &D::ModalidadEstablecimiento, "B", false, {&Esta::chkCierra, &Esta::chkNoCierra}},
    {&Esta::chkNoCierra, &D::ModalidadEstablecimiento, "C", false, {&Esta::chkCierra, &Esta::chkOcasional}},
    {&Esta::chklbl2Si, &D::OtrosEstablecimientos, "S", false, {}},
    {&Esta::chklbl5Si, &D::Obligado, "S", true, {}},
    {&Esta::chklbl5No, &D::Obligado, "N", false, {}},
    {&Esta::chklbl6Si, &D::Establecimientos, "S", false, {&Esta::chklbl6No}},
    {&Esta::chklbl6No, &D::Establecimientos, "N", false, {&Esta::chklbl6Si}},
    {&Esta::chklbl4Si, &D::Aplicacion, "S", false, {}},
    {&Esta::chkOpcion, &D::OpcionApl, "O", false, {&Esta::chkRevocacion}},
    {&Esta::chkRevocacion, &D::OpcionApl, "R", false, {&Esta::chkOpcion}},
};

// Text and title identifiers that MostrarMensaje shows when a percentage above 100 is typed.
constexpr int TxtPorcentaje = 155;
constexpr int TituloPorcentaje = 156;
// Province code after which a picked province keeps the municipality code and sends the focus to
// the municipality list button; any other pick clears that code.
constexpr int ProvinciaPropia = 20;

int32_t ValorCaja(const CajaNum *caja)
{
    return int32_t(caja->valor());
}

// Both the main Return key and the keypad Enter count as Enter.
bool EsIntro(const QKeyEvent *tecla)
{
    return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
}

} // namespace

// The Tab press is posted to the widget the focus leaves; Qt's event queue owns and deletes the
// posted event.
void FrmAnexoII::AvanzarFoco(QWidget *desde)
{
    // Posted: the focus moves once the handler is over.
    QCoreApplication::postEvent(desde, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

// Wires each control to its handler and installs this page as event filter on the check boxes,
// both lists and both list buttons, which eventFilter depends on.
void FrmAnexoII::ConectarControles()
{
    // First, so that the lists' own filters below see Enter before it.
    IntroAvanzaFoco(this);
    // The lambda captures the row by reference; the table has static storage, so the reference
    // outlives the page.
    for (const FilaCasilla &fila : Casillas) {
        CasillaFoco *casilla = this->*fila.casilla;
        kit::Manejador(casilla, &QAbstractButton::clicked, this,
                       [this, &fila](bool marcada) { ClickCasilla(fila, marcada); });
        casilla->installEventFilter(this);
    }

    // Each text box writes its member of the global model when it loses the focus; the pointers
    // into the model are captured by the lambdas.
    cAnexoII &a = gAnexoII();
    const std::pair<CajaTexto *, QString *> textos[] = {
        {txtDomicilio, &a.DireccionDom},
        {txtNombreMunicipio, &a.PoblacionDom},
        {txtNacionalidad, &a.Nacionalidad},
        {txtFormaJuridica, &a.FormaJuridica},
        {txtNombre, &a.NombreRepresentante},
        {txtNacionalidadRep, &a.NacionalidadRepresentante},
        {txtRepDomicilio, &a.DomicilioRepresentante},
        {txtNombreMunRepr, &a.NombreMunicipio},
    };
    for (const auto &[caja, miembro] : textos)
        kit::Manejador(caja, &CajaTexto::focoPerdido, this, [this, caja, miembro] { SalirTexto(caja, miembro); });
    // The NIF, province code, municipality code and percentage need their own checks, so each has
    // its own handler.
    kit::Manejador(txtNIF, &CajaTexto::focoPerdido, this, &FrmAnexoII::SalirNIF);
    kit::Manejador(numCodigoProvincia, &CajaTexto::focoPerdido, this, &FrmAnexoII::SalirProvincia);
    kit::Manejador(numCodigoMunicipio, &CajaTexto::focoPerdido, this, &FrmAnexoII::SalirMunicipio);
    kit::Manejador(numPorcentaje, &CajaTexto::focoPerdido, this, &FrmAnexoII::SalirPorcentaje);
    for (CajaTexto *caja : {static_cast<CajaTexto *>(numCodigoProvincia), numPorcentaje})
        connect(caja, &CajaTexto::focoRecibido, caja, [caja] { MODGENERAL::SeleccionarTexto(caja); });

    const std::pair<ListaSeleccion *, Lista> listas[] = {{lstprovincias, Lista::Provincias},
                                                         {lstmunicipios, Lista::Municipios}};
    for (const auto &[control, lista] : listas) {
        // Copied into a plain variable so the lambda captures it by value.
        const Lista l = lista;
        kit::Manejador(control, &ListaSeleccion::escape, this, [this, l] { EscapeEnLista(l); });
        control->installEventFilter(this);
    }
    // A double click takes the item and moves the focus on.
    kit::Manejador(lstprovincias, &QListWidget::itemDoubleClicked, this,
                   [this](QListWidgetItem *) { TomarDeLista(Lista::Provincias, true); });
    kit::Manejador(lstmunicipios, &QListWidget::itemDoubleClicked, this,
                   [this](QListWidgetItem *) { TomarDeLista(Lista::Municipios, true); });
    // A click opens the list; the button receiving the focus does the same in eventFilter.
    kit::Manejador(cmdListaProvincias, &QPushButton::clicked, this, [this](bool) { AbrirLista(Lista::Provincias); });
    kit::Manejador(cmdListaMunicipios, &QPushButton::clicked, this, [this](bool) { AbrirLista(Lista::Municipios); });
    for (QPushButton *boton : {cmdListaProvincias, cmdListaMunicipios})
        boton->installEventFilter(this);

    kit::ConectarBarra(Barra(), this, &FrmAnexoII::Anterior, &FrmAnexoII::Siguiente, &FrmAnexoII::Inicio,
                       &FrmAnexoII::Cancelar);
}

bool FrmAnexoII::eventFilter(QObject *objeto, QEvent *evento)
{
    // While leaving, events only pass through, so no list is taken or opened as the focus moves
    // away from the page.
    if (saliendo_)
        return QWidget::eventFilter(objeto, evento);
    // Enter on a check box moves on, as after a tick.
    if (evento->type() == QEvent::KeyPress && qobject_cast<CasillaFoco *>(objeto) != nullptr &&
        EsIntro(static_cast<QKeyEvent *>(evento))) {
        // The key press is consumed and a Tab posted in its place.
        AvanzarFoco(static_cast<QWidget *>(objeto));
        return true;
    }
    auto *lista = qobject_cast<ListaSeleccion *>(objeto);
    if (lista != nullptr) {
        // Only the two page lists are filtered, so anything that is not the province list is the
        // municipality list.
        const Lista cual = lista == lstprovincias ? Lista::Provincias : Lista::Municipios;
        if (evento->type() == QEvent::KeyPress && EsIntro(static_cast<QKeyEvent *>(evento))) {
            // Enter takes the selection but leaves the focus on the list, and is consumed so it
            // does not also move the focus on.
            kit::Ejecutar([&] { TomarDeLista(cual, false); }, false);
            return true;
        }
        // Leaving an open list takes what it shows selected.  Tabbing out
        // leads on to the next field of the representative; a click or a
        // command elsewhere keeps the focus where the user sent it.
        if (evento->type() == QEvent::FocusOut && lista->isVisible() && !cerrandoLista_) {
            // Escape sets cerrandoLista_ before moving the focus, so the focus loss it causes
            // skips this branch.
            const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
            if (!CajaTexto::esFocoAjeno(motivo)) {
                // Only Tab or Backtab lets TomarDeLista move the focus; for the other accepted
                // reasons it stays where it went.
                const bool tabulador = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason;
                kit::Ejecutar([&] { TomarDeLista(cual, tabulador); }, false);
            }
        }
        return QWidget::eventFilter(objeto, evento);
    }
    // A list button opens its list when it receives the focus.
    if (evento->type() == QEvent::FocusIn && (objeto == cmdListaProvincias || objeto == cmdListaMunicipios) &&
        !CajaTexto::esFocoAjeno(static_cast<QFocusEvent *>(evento)->reason())) {
        // Like the click, focus-in opens the button's list, except for reasons
        // CajaTexto::esFocoAjeno accepts.
        const Lista cual = objeto == cmdListaProvincias ? Lista::Provincias : Lista::Municipios;
        kit::Ejecutar([&] { AbrirLista(cual); }, false);
    }
    return QWidget::eventFilter(objeto, evento);
}

void FrmAnexoII::TrasEditar()
{
    gAnexoII().Modificaciones = true;
    PresentaDatos();
    Presentabotones();
}

void FrmAnexoII::ClickCasilla(const FilaCasilla &fila, bool marcada)
{
    // Rows with siblings ignore clicks while Desmarcando is set, so a sibling click arriving
    // during the unticking below writes nothing.
    const bool conHermanos = fila.hermanos[0] != nullptr;
    // EventosActivos is false while the page loads its controls from the model, so those ticks
    // write nothing.
    if (!EventosActivos || (conHermanos && Desmarcando))
        return;
    if (conHermanos) {
        Desmarcando = true;
        for (CasillaFoco *FrmAnexoII::*hermano : fila.hermanos)
            if (hermano != nullptr)
                FijarMarca(this->*hermano, false);
    }
    cAnexoII &a = gAnexoII();
    QString &miembro = a.*fila.miembro;
    const QString codigo = QString::fromLatin1(fila.codigo);
    if (fila.alterna)
        miembro = miembro == codigo ? QString() : codigo;
    else
        miembro = marcada ? codigo : QString();
    // Taking the option leaves no modified percentage.
    if (fila.miembro == &D::OpcionApl && marcada && codigo == QLatin1String("O"))
        a.PORCENTAJE = 0;
    TrasEditar();
    AvanzarFoco(this->*fila.casilla);
    // Cleared only after the redraw, so clicks on sibling rows during PresentaDatos are ignored
    // too; rows without siblings never set it.
    Desmarcando = false;
}

void FrmAnexoII::SalirTexto(CajaTexto *caja, QString *miembro)
{
    // An unchanged text writes nothing and leaves the modified flag as it was.
    if (saliendo_ || caja->text() == *miembro)
        return;
    *miembro = caja->text();
    TrasEditar();
}

void FrmAnexoII::SalirNIF()
{
    if (saliendo_)
        return;
    cAnexoII &a = gAnexoII();
    const QString nif = txtNIF->text();
    const bool valido = ServicioComprobaciones::actual().ValidaNifCif(nif);
    // An empty NIF is stored as is, clearing the representative's NIF; an invalid one shows the
    // warning and puts the stored NIF back in the box, leaving the model unchanged.
    if (!nif.isEmpty() && !valido) {
        MODGENERAL::AvisarNIFNoValido([](bool ocupado) { ServicioComprobaciones::actual().IndicarOcupado(ocupado); });
        txtNIF->setText(a.NIFRepresentante);
        return;
    }
    if (nif == a.NIFRepresentante)
        return;
    a.NIFRepresentante = nif;
    TrasEditar();
}

void FrmAnexoII::SalirProvincia()
{
    cAnexoII &a = gAnexoII();
    const int32_t codigo = ValorCaja(numCodigoProvincia);
    if (saliendo_ || codigo == a.CodigoProvincia)
        return;
    // Looked up by its value: "07" finds province 7.
    const QString nombre = MODGENERAL::BuscarEnListView(lstprovincias, QString::number(codigo));
    // Any changed code clears the municipality code and name, even when no province matches.
    a.NombreProvincia = nombre;
    a.CodigoMunicipio = 0;
    a.NombreMunicipio.clear();
    a.Modificaciones = true;
    // A match stores the code; with no match, typing 99 for example, the code becomes 0 and the
    // name box is emptied.
    if (!nombre.isEmpty()) {
        a.CodigoProvincia = codigo;
        PresentaDatos();
        Presentabotones();
        return;
    }
    txtNombreProvincia->clear();
    a.CodigoProvincia = 0;
    PresentaDatos();
    Presentabotones();
    // Until the buttons are next drawn.
    cmdListaProvincias->setEnabled(false);
}

void FrmAnexoII::SalirMunicipio()
{
    // Only emptying the code has an effect: the name goes with it.
    if (saliendo_ || ValorCaja(numCodigoMunicipio) != 0)
        return;
    // A zero code empties the box, the name box and the model's name, without setting
    // Modificaciones or redrawing; a nonzero typed code is not stored here.
    numCodigoMunicipio->clear();
    txtNombreMunRepr->clear();
    gAnexoII().NombreMunicipio.clear();
}

void FrmAnexoII::SalirPorcentaje()
{
    cAnexoII &a = gAnexoII();
    const double valor = anexo2::NumeroInicial(numPorcentaje->text());
    if (saliendo_ || valor == a.PORCENTAJE)
        return;
    // Above 100 the message is shown and the focus asked back, and PORCENTAJE keeps its old value:
    // typing 150 stores nothing.
    if (valor > 100) {
        MostrarMensaje(TxtPorcentaje, TituloPorcentaje);
        PedirFoco(numPorcentaje->objectName());
        return;
    }
    // The comparison above used the unrounded value; only the rounded one is stored.
    a.PORCENTAJE = anexo2::RedondearPorcentaje(valor);
    TrasEditar();
}

void FrmAnexoII::AbrirLista(Lista cual)
{
    ListaSeleccion *lista = cual == Lista::Provincias ? lstprovincias : lstmunicipios;
    const QString nombre = (cual == Lista::Provincias ? txtNombreProvincia : txtNombreMunRepr)->text();
    lista->show();
    lista->raise();
    // The row whose text equals the current name is preselected; with no name or no match
    // (buscarTexto below 0), row 0.
    int fila = 0;
    if (!nombre.isEmpty()) {
        const int encontrada = lista->buscarTexto(nombre);
        if (encontrada >= 0)
            fila = encontrada;
    } else if (cual == Lista::Provincias) {
        QString cero = QStringLiteral("0");
        MODGENERAL::FormatearCajaNum(numCodigoProvincia, cero);
    }
    lista->seleccionar(fila);
    lista->setFocus(Qt::OtherFocusReason);
}

void FrmAnexoII::TomarDeLista(Lista cual, bool moverFoco)
{
    ListaSeleccion *lista = cual == Lista::Provincias ? lstprovincias : lstmunicipios;
    const int indice = lista->seleccionado();
    // A hidden list or no selection takes nothing, so a second call after the hide below, from the
    // focus the list loses, does nothing.
    if (saliendo_ || !lista->isVisible() || indice < 0)
        return;
    cAnexoII &a = gAnexoII();
    const QString texto = lista->texto(indice);
    // The code comes from the item's key; QString::toInt gives 0 for a key that is not a number.
    const int32_t codigo = ListaSeleccion::CodigoDeClave(lista->clave(indice)).toInt();
    // Hidden first, so that the focus it loses takes nothing more.
    lista->hide();
    if (cual == Lista::Provincias) {
        a.NombreProvincia = texto;
        a.CodigoProvincia = codigo;
        // Only ProvinciaPropia keeps the municipality code, though the municipality name is
        // cleared either way.
        if (codigo != ProvinciaPropia)
            a.CodigoMunicipio = 0;
        a.NombreMunicipio.clear();
    } else {
        a.NombreMunicipio = texto;
        a.CodigoMunicipio = codigo;
    }
    TrasEditar();
    if (!moverFoco)
        return;
    // A municipality moves the focus to the representative's nationality; ProvinciaPropia to the
    // municipality list button; any other province to the municipality name box.
    if (cual == Lista::Municipios)
        txtNacionalidadRep->setFocus(Qt::OtherFocusReason);
    else if (codigo == ProvinciaPropia)
        cmdListaMunicipios->setFocus(Qt::OtherFocusReason);
    else
        txtNombreMunRepr->setFocus(Qt::OtherFocusReason);
}

void FrmAnexoII::EscapeEnLista(Lista cual)
{
    // The focus goes back to the code before the list hides, so that it
    // does not land on the list button and open the list again.
    cerrandoLista_ = true;
    if (cual == Lista::Provincias) {
        numCodigoProvincia->setFocus(Qt::OtherFocusReason);
        lstprovincias->hide();
    } else {
        numCodigoMunicipio->setFocus(Qt::OtherFocusReason);
        lstmunicipios->hide();
    }
    // Cleared only after the hide, so the focus loss the list gets from setFocus above takes
    // nothing.
    cerrandoLista_ = false;
}
