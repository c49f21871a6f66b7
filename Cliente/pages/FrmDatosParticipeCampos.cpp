// The participant page: the fields, the regime boxes and the three pick
// lists.  Every field is taken when it loses the focus.
#include "FrmDatosParticipe.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "ComandosPagina.h"
#include "EstadoPrograma.h"
#include "FrmDatosParticipeTablas.h"
#include "ListaSeleccion.h"
#include "MarcoPagina.h"
#include "ProcedimientosPagina.h"
#include "ReglasParticipes.h"
#include "ServicioComprobaciones.h"
#include "cParticipes.h"

#include <QFocusEvent>
#include <QPushButton>

using namespace datosparticipe;

namespace {

// Text and title numbers handed to kit::Fallo below. TextoNIFNoValido and TituloNIF are the same
// pair the commands file gives an invalid tax id, so leaving the box and the full check show the
// same message.
constexpr int TextoNIFNoValido = 388;
constexpr int TituloNIF = 389;
constexpr int TextoPorcentajeCero = 386;
constexpr int TextoPorcentajeMayor = 695;
constexpr int TituloPorcentaje = 387;

// Reads gParticipes() afresh on each call, so once SalirDNI or OtroParticipe replaces the shared
// participant, every later Actual() returns the new one.
cParticipes &Actual()
{
    return *gParticipes();
}

// Ignores surrounding spaces and letter case: " abc" and "ABC " are equal, so retyping a value
// with other spacing or case writes nothing and marks nothing modified.
bool Distintos(const QString &a, const QString &b)
{
    return a.trimmed().toUpper() != b.trimmed().toUpper();
}

// The free text fields and the member each writes, as typed.
struct CampoTexto {
    // A pointer to the page member that holds the box, resolved against this when the handler
    // runs. leer gives the stored value to compare; escribir stores the typed text untrimmed and
    // in its own case, unlike the name.
    CajaTexto *FrmDatosParticipe::*caja;
    QString (*leer)(const cParticipes &);
    void (*escribir)(cParticipes &, const QString &);
};
// Each entry gets one focus-lost handler in ConectarCampos, so a row added here is taken, compared
// and marked modified with no further code.
const CampoTexto CamposTexto[] = {
    {&FrmDatosParticipe::txtDomicilio, [](const cParticipes &p) { return p.NombreVia.texto(); },
     [](cParticipes &p, const QString &t) { p.NombreVia = t; }},
    {&FrmDatosParticipe::txtLetra, [](const cParticipes &p) { return p.Letra.texto(); },
     [](cParticipes &p, const QString &t) { p.Letra = t; }},
    {&FrmDatosParticipe::txtEscalera, [](const cParticipes &p) { return p.Escalera.texto(); },
     [](cParticipes &p, const QString &t) { p.Escalera = t; }},
    {&FrmDatosParticipe::txtPiso, [](const cParticipes &p) { return p.Piso.texto(); },
     [](cParticipes &p, const QString &t) { p.Piso = t; }},
    {&FrmDatosParticipe::txtMano, [](const cParticipes &p) { return p.Mano.texto(); },
     [](cParticipes &p, const QString &t) { p.Mano = t; }},
    {&FrmDatosParticipe::txtMunicipio, [](const cParticipes &p) { return p.NombMun; },
     [](cParticipes &p, const QString &t) { p.NombMun = t; }},
    {&FrmDatosParticipe::txtProvincia, [](const cParticipes &p) { return p.NombreProvincia; },
     [](cParticipes &p, const QString &t) { p.NombreProvincia = t; }},
};

// The numeric fields taken as typed: the postal code is checked only when
// the participant is kept.
const std::pair<CajaNum *FrmDatosParticipe::*, int32_t DatosParticipe::*> CamposNumero[] = {
    {&FrmDatosParticipe::txtNumero, &DatosParticipe::Numero},
    {&FrmDatosParticipe::txtCodigoPostal, &DatosParticipe::CodPostal},
    {&FrmDatosParticipe::txtTelefono, &DatosParticipe::Telefono},
};

// A numeric box normalised in its own format, and its value.
int32_t Normalizar(CajaNum *caja)
{
    QString texto = CajaNum::textoPlano(caja->text());
    MODGENERAL::FormatearCajaNum(caja, texto);
    return int32_t(texto.toDouble());
}

} // namespace

void FrmDatosParticipe::ConectarCampos()
{
    // Every text box among the page's children selects all its text when it gains the focus, so
    // typing replaces the old value.
    for (CajaTexto *caja : findChildren<CajaTexto *>())
        connect(caja, &CajaTexto::focoRecibido, caja, &CajaTexto::seleccionarTodo);
    // These six fields look up, check or convert what is typed, so each has its own handler; the
    // rest are taken by the two tables below.
    kit::Manejador(txtDNI, &CajaTexto::focoPerdido, this, &FrmDatosParticipe::SalirDNI);
    kit::Manejador(txtNombre, &CajaTexto::focoPerdido, this, &FrmDatosParticipe::SalirNombre);
    kit::Manejador(txtPorcentaje, &CajaTexto::focoPerdido, this, &FrmDatosParticipe::SalirPorcentaje);
    kit::Manejador(txtSiglas, &CajaTexto::focoPerdido, this, &FrmDatosParticipe::SalirSiglas);
    kit::Manejador(txtCodProvincia, &CajaTexto::focoPerdido, this, &FrmDatosParticipe::SalirProvincia);
    kit::Manejador(txtCodMunicipio, &CajaTexto::focoPerdido, this, &FrmDatosParticipe::SalirMunicipio);
    for (const CampoTexto &c : CamposTexto) {
        // The lambda copies c, so each handler keeps its own entry. While saliendo_ is set after
        // Salir, a focus loss writes nothing.
        kit::Manejador(this->*c.caja, &CajaTexto::focoPerdido, this, [this, c] {
            const QString texto = (this->*c.caja)->text();
            if (saliendo_ || !Distintos(texto, c.leer(Actual())))
                return;
            c.escribir(Actual(), texto);
            MarcarModificado();
        });
    }
    for (const auto &[caja, miembro] : CamposNumero) {
        // The comparison uses the normalised number, not the text, so a box whose text normalises
        // to the stored value changes nothing and leaves MODIFPARTICIPES as it was.
        kit::Manejador(this->*caja, &CajaTexto::focoPerdido, this, [this, caja, miembro] {
            if (saliendo_)
                return;
            const int32_t valor = Normalizar(this->*caja);
            if (valor == Actual().*miembro)
                return;
            Actual().*miembro = valor;
            MarcarModificado();
        });
    }
    // Each of the four regimes has two boxes; casilla 0 or 1 tells ClickRegimen which box was
    // clicked and so which code to toggle.
    for (int r = 0; r < 4; ++r) {
        kit::Manejador(this->*Regimenes[r].primera, &QAbstractButton::clicked, this,
                       [this, r](bool) { ClickRegimen(r, 0); });
        kit::Manejador(this->*Regimenes[r].segunda, &QAbstractButton::clicked, this,
                       [this, r](bool) { ClickRegimen(r, 1); });
    }
    const std::pair<Lista, ListaSeleccion *> listas[] = {
        {Lista::Siglas, lstsiglas}, {Lista::Provincias, lstprovincias}, {Lista::Municipios, lstmunicipios}};
    for (const auto &[tipo, lista] : listas) {
        // Before C++20 a lambda cannot capture a structured binding, so the list type is copied
        // into t first.
        const Lista t = tipo;
        kit::Manejador(lista, &ListaSeleccion::elegido, this, [this, t](int indice) { ElegirEnLista(t, indice); });
        kit::Manejador(lista, &ListaSeleccion::escape, this, [this, t] { EscapeEnLista(t); });
        lista->installEventFilter(this);
    }
    kit::Manejador(cmdListaSiglas, &QPushButton::clicked, this, [this](bool) { AbrirLista(Lista::Siglas); });
    kit::Manejador(cmdListaProvincias, &QPushButton::clicked, this,
                   [this](bool) { AbrirLista(Lista::Provincias); });
    kit::Manejador(cmdListaMunicipios, &QPushButton::clicked, this,
                   [this](bool) { AbrirLista(Lista::Municipios); });
}

void FrmDatosParticipe::MarcarModificado()
{
    // This flag is what Aceptar and Volver test before checking; the redraw shows the participant
    // as now stored.
    Actual().MODIFPARTICIPES = true;
    Redibujar();
}

void FrmDatosParticipe::SalirDNI()
{
    // Set when Cancelar's picture is pressed, or by the page's event filter, before this focus
    // loss arrives; it is cleared here so only this one exit is skipped.
    if (CancelarPulsado) {
        CancelarPulsado = false;
        return;
    }
    if (saliendo_)
        return;
    // The typed tax id is upper-cased before it is compared and stored.
    const QString tecleado = txtDNI->text().toUpper();
    if (!Distintos(tecleado, Actual().DNI.texto()))
        return;
    // The participant being left never keeps edits that were not checked.
    const std::shared_ptr<cParticipes> dejado = gParticipes();
    // A tax id already known: if ExisteDNI has made another participant current, the one left goes
    // to DejarParticipe, and a true result marks the declaration modified. Either way the current
    // participant starts unmodified.
    if (cParticipes::ExisteDNI(tecleado)) {
        if (dejado != gParticipes() && participes::DejarParticipe(*dejado))
            gEstado().DeclaracionModificada = true;
        Actual().MODIFPARTICIPES = false;
    } else if (ServicioComprobaciones::actual().ValidaNifCif(tecleado)) {
        if (participes::DejarParticipe(*dejado))
            gEstado().DeclaracionModificada = true;
        auto nuevo = std::make_shared<cParticipes>();
        nuevo->InicializarDatos();
        nuevo->Modo = "A";
        nuevo->DNI = tecleado;
        nuevo->MODIFPARTICIPES = true;
        gParticipes() = nuevo;
    } else {
        kit::Aprobar(kit::Fallo{TextoNIFNoValido, TituloNIF, txtDNI});
        // The participant's own tax id comes back in the box, selected as
        // the focus returns to it, so that typing replaces it.
        Redibujar();
        txtDNI->seleccionarTodo();
        return;
    }
    // Both lookup outcomes redraw, so the boxes show whichever participant is now current.
    Redibujar();
}

void FrmDatosParticipe::SalirNombre()
{
    // The comparison ignores case but the name is stored upper-cased, so a change of case alone is
    // never written.
    const QString texto = txtNombre->text();
    if (saliendo_ || !Distintos(texto, Actual().NOMBRE.texto()))
        return;
    Actual().NOMBRE = texto.toUpper();
    MarcarModificado();
}

void FrmDatosParticipe::SalirPorcentaje()
{
    if (saliendo_)
        return;
    // The box is formatted before the check. ComprobarPorcentaje weighs the text against the
    // stored share, and valor is used only in the Guardar case; on Cero or MayorCien the fault is
    // shown and the stored share stays.
    QString texto = CajaNum::textoPlano(txtPorcentaje->text());
    MODGENERAL::FormatearCajaNum(txtPorcentaje, texto);
    float valor = 0;
    switch (participes::ComprobarPorcentaje(texto, Actual().PorcenPart, valor)) {
    case participes::ReglaPorcentaje::SinCambio:
        return;
    case participes::ReglaPorcentaje::Cero:
        kit::Aprobar(kit::Fallo{TextoPorcentajeCero, TituloPorcentaje, txtPorcentaje});
        return;
    case participes::ReglaPorcentaje::MayorCien:
        kit::Aprobar(kit::Fallo{TextoPorcentajeMayor, TituloPorcentaje, txtPorcentaje});
        return;
    case participes::ReglaPorcentaje::Guardar:
        Actual().PorcenPart = valor;
        MarcarModificado();
        return;
    }
}

void FrmDatosParticipe::SalirSiglas()
{
    // The code is trimmed and upper-cased before the lookup, and the description box is
    // overwritten with whatever the lookup returns, even blank.
    const QString codigo = txtSiglas->text().trimmed().toUpper();
    if (saliendo_ || !Distintos(codigo, Actual().SiglasDom.texto()))
        return;
    const QString descripcion = MODGENERAL::BuscarEnListView(lstsiglas, codigo);
    txtDescripcion->setText(descripcion);
    // Only a found description stores both the code and the description; an unknown code stores
    // nothing.
    if (!descripcion.trimmed().isEmpty()) {
        Actual().SiglasDom = codigo;
        Actual().DESCRIPCIONVIA = descripcion;
        MarcarModificado();
        return;
    }
    // A code no street type has: the list opens for a pick.
    AbrirLista(Lista::Siglas);
}

void FrmDatosParticipe::SalirProvincia()
{
    if (saliendo_)
        return;
    const int32_t codigo = Normalizar(txtCodProvincia);
    cParticipes &p = Actual();
    if (codigo == p.NumeroProvincia)
        return;
    const QString nombre = MODGENERAL::BuscarEnListView(lstprovincias, QString::number(codigo));
    // A newly found province clears the municipality, whose code and name belonged to the old
    // province.
    if (!nombre.isEmpty()) {
        p.NumeroProvincia = int16_t(codigo);
        p.NombreProvincia = nombre;
        p.CodMun = 0;
        p.NombMun.clear();
        MarcarModificado();
        return;
    }
    // With the name box emptied first, AbrirLista has nothing to search by and keeps the province
    // already selected, or row 0 if none. The stored province and municipality are then cleared
    // and the participant marked modified without a redraw, so the boxes keep what was typed.
    txtProvincia->setText(QString());
    AbrirLista(Lista::Provincias);
    p.NumeroProvincia = 0;
    p.NombreProvincia.clear();
    p.CodMun = 0;
    p.NombMun.clear();
    p.MODIFPARTICIPES = true;
}

void FrmDatosParticipe::SalirMunicipio()
{
    if (saliendo_)
        return;
    const int32_t codigo = Normalizar(txtCodMunicipio);
    cParticipes &p = Actual();
    if (codigo == p.CodMun)
        return;
    const QString nombre = MODGENERAL::BuscarEnListView(lstmunicipios, QString::number(codigo));
    if (!nombre.isEmpty()) {
        p.CodMun = codigo;
        p.NombMun = nombre;
        MarcarModificado();
        return;
    }
    // Searched by the name still shown.
    AbrirLista(Lista::Municipios);
    // Cleared only after the list has opened, so the search used the old name still in the box; no
    // redraw follows.
    p.NombMun.clear();
    p.CodMun = 0;
    p.MODIFPARTICIPES = true;
}

void FrmDatosParticipe::ClickRegimen(int regimen, int casilla)
{
    if (PresentandoDatos)
        return;
    PresentandoDatos = true;
    const ParRegimen &r = Regimenes[regimen];
    // The first box passes the regime's own code and the second "R" to AlternarCodigo, on the one
    // member both boxes show.
    participes::AlternarCodigo(Actual().*r.miembro,
                               casilla == 0 ? QLatin1String(r.codigo) : QStringLiteral("R"));
    Actual().MODIFPARTICIPES = true;
    Redibujar();
    // On as after a Tab from the clicked box.
    CasillaFoco *caja = casilla == 0 ? this->*r.primera : this->*r.segunda;
    // The clicked box takes the focus first so that focusNextChild moves on from it, whatever held
    // the focus before.
    caja->setFocus(Qt::MouseFocusReason);
    focusNextChild();
    PresentandoDatos = false;
}

void FrmDatosParticipe::AbrirLista(Lista tipo)
{
    // Each list is searched by the name box paired with it: a found row is selected, a miss
    // selects row 0. With that box empty, the province list keeps an existing selection, and the
    // others go to row 0.
    ListaSeleccion *lista = tipo == Lista::Siglas ? lstsiglas : tipo == Lista::Provincias ? lstprovincias : lstmunicipios;
    const CajaTexto *busqueda =
        tipo == Lista::Siglas ? txtDescripcion : tipo == Lista::Provincias ? txtProvincia : txtMunicipio;
    lista->show();
    lista->raise();
    const QString texto = busqueda->text();
    if (!texto.trimmed().isEmpty()) {
        const int encontrado = lista->buscarTexto(texto);
        lista->seleccionar(encontrado >= 0 ? encontrado : 0);
    } else if (tipo != Lista::Provincias || lista->seleccionado() < 0) {
        lista->seleccionar(0);
    }
    lista->setFocus(Qt::OtherFocusReason);
}

void FrmDatosParticipe::ElegirEnLista(Lista tipo, int indice)
{
    ListaSeleccion *lista = tipo == Lista::Siglas ? lstsiglas : tipo == Lista::Provincias ? lstprovincias : lstmunicipios;
    // A pick from a list no longer shown, or one arriving after Salir, is ignored.
    if (saliendo_ || !lista->isVisible())
        return;
    // Taken by the keyboard or a double click the focus moves on from the
    // list; taken by leaving it, the focus stays where the user put it.
    const bool conFoco = lista->hasFocus();
    // Hidden first: the focus it loses now takes nothing a second time.
    lista->hide();
    // A negative index only closes the list and stores nothing.
    if (indice < 0)
        return;
    const QString texto = lista->texto(indice);
    // The stored code comes from the row's key through CodigoDeClave, and the name from the row's
    // text.
    const QString codigo = ListaSeleccion::CodigoDeClave(lista->clave(indice));
    cParticipes &p = Actual();
    QWidget *siguiente = nullptr;
    switch (tipo) {
    case Lista::Siglas:
        p.DESCRIPCIONVIA = texto;
        p.SiglasDom = codigo;
        siguiente = txtDomicilio;
        break;
    case Lista::Provincias:
        p.NombreProvincia = texto;
        p.NumeroProvincia = int16_t(codigo.toInt());
        // The territory's own province keeps the municipality code.
        if (p.NumeroProvincia != cParticipes::ProvinciaPropia)
            p.CodMun = 0;
        p.NombMun.clear();
        siguiente = txtCodigoPostal;
        break;
    case Lista::Municipios:
        p.NombMun = texto;
        p.CodMun = codigo.toInt();
        siguiente = txtTelefono;
        break;
    }
    // The focus moves to the field after the picked one only when the list held the focus; see
    // conFoco.
    p.MODIFPARTICIPES = true;
    Redibujar();
    if (conFoco)
        siguiente->setFocus(Qt::OtherFocusReason);
}

void FrmDatosParticipe::EscapeEnLista(Lista tipo)
{
    // Escape stores nothing and sends the focus to the field the list serves: the address box for
    // street types, the code boxes for provinces and municipalities.
    switch (tipo) {
    case Lista::Siglas:
        lstsiglas->hide();
        txtDomicilio->setFocus(Qt::OtherFocusReason);
        break;
    case Lista::Provincias:
        lstprovincias->hide();
        txtCodProvincia->setFocus(Qt::OtherFocusReason);
        break;
    case Lista::Municipios:
        lstmunicipios->hide();
        txtCodMunicipio->setFocus(Qt::OtherFocusReason);
        break;
    }
}
