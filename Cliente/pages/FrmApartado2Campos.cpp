// The section 2 page: the field editors, the same-as-fiscal boxes and the
// pick lists of the four address blocks.
#include "FrmApartado2.h"

#include "CajaNum.h"
#include "CajaTexto.h"
#include "FrmApartado2Tablas.h"
#include "ListaSeleccion.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ProcedimientosPagina.h"
#include "ReglasApartado2.h"
#include "cApartado2.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

using namespace apartado2;
using B = FrmApartado2::Bloque;
using D = DomicilioApartado2;

namespace {

// Message and title numbers that SalirNombreProvincia shows when the province name box is left
// empty.
constexpr int TxtProvinciaVacia = 135;
constexpr int TituloProvincia = 117;

// The free text fields and the member each writes; the municipality name
// is typed the same way outside the territory's own province.
const std::pair<CajaTexto *B::*, QString D::*> CamposTexto[] = {
    {&B::txtDom, &D::NombreDomicilio}, {&B::txtLet, &D::Letra}, {&B::txtEsc, &D::Escalera},
    {&B::txtPis, &D::Piso},            {&B::txtMan, &D::Mano},  {&B::txtMun, &D::NombreMunicipio},
};

// The numeric fields taken as typed: the postal code is checked only when
// the page is left.
const std::pair<CajaNum *B::*, int32_t D::*> CamposNumero[] = {
    {&B::numNum, &D::Numero},
    {&B::numTel, &D::Telefono},
    {&B::numCod, &D::CodigoPostal},
};

// A numeric box read by its leading digits; empty reads 0.
int32_t ValorCaja(const CajaNum *caja)
{
    // The text goes through CajaNum::textoPlano and then only its leading digits are read, so a
    // box holding "00123" reads 123 and compares equal to a model value of 123.
    return int32_t(ValorDigitosIniciales(CajaNum::textoPlano(caja->text())));
}

// Raises the section's modified flag. Each accepted edit below calls it; the constructor clears it
// again after the first presentation.
void Modificado()
{
    gApartado2().Modificaciones = true;
}

} // namespace

// Runs from the constructor before the first PresentaDatos. A same-as-fiscal box set while
// presenting therefore already reaches ClickElMismo, which is why the constructor resets the
// modified flag afterwards.
void FrmApartado2::Conectar()
{
    for (int b = 0; b < NumeroBloques; ++b)
        ConectarCampos(b);
    kit::ConectarBarra(Barra(), this, &FrmApartado2::Anterior, &FrmApartado2::Siguiente, &FrmApartado2::Inicio,
                       &FrmApartado2::Cancelar);
}

// Every handler captures only the block index and reaches the controls through bloques[b] and the
// model through Domicilio(b) when it fires.
void FrmApartado2::ConectarCampos(int b)
{
    Bloque &c = bloques[b];
    if (c.chkElMismo != nullptr)
        kit::Manejador(c.chkElMismo, &QCheckBox::clicked, this, [this, b](bool marcado) { ClickElMismo(b, marcado); });

    // Each text and numeric box selects its whole text when it gets the focus, so typing replaces
    // the old value.
    for (QLineEdit *caja : c.cajas) {
        auto *t = static_cast<CajaTexto *>(caja);
        connect(t, &CajaTexto::focoRecibido, t, &CajaTexto::seleccionarTodo);
    }
    // Leaving a free-text field is an edit only when the text differs from the model and the page
    // is not leaving. The text is then written to the model, the flag raised, and the whole page
    // redrawn from the model.
    for (const auto &[caja, miembro] : CamposTexto) {
        kit::Manejador(c.*caja, &CajaTexto::focoPerdido, this, [this, b, caja, miembro] {
            const QString texto = (bloques[b].*caja)->text();
            QString &valor = Domicilio(b).*miembro;
            if (saliendo_ || texto == valor)
                return;
            valor = texto;
            Modificado();
            Redibujar();
        });
    }
    // Numbers compare by their read value. Retyping "0123" over a stored 123 is no edit, and the
    // redraw puts the box back in its own format.
    for (const auto &[caja, miembro] : CamposNumero) {
        kit::Manejador(c.*caja, &CajaTexto::focoPerdido, this, [this, b, caja, miembro] {
            const int32_t numero = ValorCaja(bloques[b].*caja);
            int32_t &valor = Domicilio(b).*miembro;
            if (saliendo_ || numero == valor)
                return;
            valor = numero;
            Modificado();
            Redibujar();
        });
    }
    // The coded fields and the province name need a lookup or a check, so each has its own exit
    // handler instead of a table entry.
    kit::Manejador(c.txtSigDom, &CajaTexto::focoPerdido, this, [this, b] { SalirSiglas(b); });
    kit::Manejador(c.numCodProv, &CajaTexto::focoPerdido, this, [this, b] { SalirProvincia(b); });
    kit::Manejador(c.numCodMun, &CajaTexto::focoPerdido, this, [this, b] { SalirMunicipio(b); });
    kit::Manejador(c.txtProv, &CajaTexto::focoPerdido, this, [this, b] { SalirNombreProvincia(b); });

    struct ListaConBoton {
        Lista lista;
        QPushButton *B::*boton;
        ListaSeleccion *B::*control;
        // Where a double click leaves the focus after the pick.
        QWidget *(*trasDobleClic)(const B &);
    };
    // After a double-click pick, the focus goes to the field after the description: street name
    // after the street type, postal code after the province, telephone after the municipality.
    const ListaConBoton listas[] = {
        {Lista::Via, &B::cmdLstVia, &B::lstVia, [](const B &k) -> QWidget * { return k.txtDom; }},
        {Lista::Provincia, &B::cmdLstProv, &B::lstProv, [](const B &k) -> QWidget * { return k.numCod; }},
        {Lista::Municipio, &B::cmdLstMun, &B::lstMun, [](const B &k) -> QWidget * { return k.numTel; }},
    };
    for (const ListaConBoton &l : listas) {
        const Lista tipo = l.lista;
        ListaSeleccion *control = c.*l.control;
        // The button only opens the list; the model changes when a row is chosen.
        kit::Manejador(c.*l.boton, &QPushButton::clicked, this, [this, b, tipo](bool) { AbrirLista(b, tipo); });
        kit::Manejador(control, &ListaSeleccion::elegido, this,
                       [this, b, tipo](int indice) { ElegirEnLista(b, tipo, indice); });
        kit::Manejador(control, &ListaSeleccion::escape, this, [this, b, tipo] { EscapeEnLista(b, tipo); });
        // After the pick, which the list's own double-click signal ran first.
        const auto foco = l.trasDobleClic;
        connect(control, &QListWidget::itemDoubleClicked, this, [this, b, foco] {
            if (!saliendo_)
                foco(bloques[b])->setFocus(Qt::OtherFocusReason);
        });
    }
    // The street-type list takes the keys the page admits in typed text.
    c.lstVia->fijarFiltroTecla(MODGENERAL::TeclaAdmitidaEnLista);
}

// AplicarMismoDomicilio first empties and greys or frees the block and reinitialises its model
// part. The flag is written after that, as "X" or empty, and PresentaDatos later shows the box
// ticked whenever the flag is non-empty.
void FrmApartado2::ClickElMismo(int b, bool marcado)
{
    Modificado();
    AplicarMismoDomicilio(QLatin1String(Bloques[b].codigo), marcado ? 1 : 0);
    gApartado2().*Bloques[b].elMismo = marcado ? QStringLiteral("X") : QString();
}

// The list is shown above the block with the row found for the current description selected, or
// the first row when there is none.
void FrmApartado2::AbrirLista(int b, Lista tipo)
{
    Bloque &c = bloques[b];
    ListaSeleccion *lista = tipo == Lista::Via ? c.lstVia : tipo == Lista::Provincia ? c.lstProv : c.lstMun;
    const CajaTexto *descripcion = tipo == Lista::Via ? c.txtVia : tipo == Lista::Provincia ? c.txtProv : c.txtMun;
    lista->show();
    lista->raise();
    const QString texto = descripcion->text();
    int posicion = 0;
    if (!texto.isEmpty()) {
        const int encontrado = lista->buscarTexto(texto);
        if (encontrado >= 0)
            posicion = encontrado;
    }
    lista->seleccionar(posicion);
    // With no description, the street-type code box is emptied and the province code box shows 0.
    // The municipality code box is left as it is.
    if (texto.isEmpty()) {
        QString cero = QStringLiteral("0");
        if (tipo == Lista::Via)
            c.txtSigDom->setText(QString());
        else if (tipo == Lista::Provincia)
            MODGENERAL::FormatearCajaNum(c.numCodProv, cero);
    }
    lista->setFocus(Qt::OtherFocusReason);
}

// In every case the focus is placed before the list is hidden, and the model is written before the
// redraw.
void FrmApartado2::ElegirEnLista(int b, Lista tipo, int indice)
{
    Bloque &c = bloques[b];
    ListaSeleccion *lista = tipo == Lista::Via ? c.lstVia : tipo == Lista::Provincia ? c.lstProv : c.lstMun;
    // Nothing selected: nothing to take.
    if (saliendo_ || indice < 0)
        return;
    DomicilioApartado2 &d = Domicilio(b);
    const QString texto = lista->texto(indice);
    // The code comes from the row's key. For province and municipality it is turned into a number
    // with QString::toInt, which gives 0 for text that is not a number.
    const QString codigo = ListaSeleccion::CodigoDeClave(lista->clave(indice));
    switch (tipo) {
    case Lista::Via:
        d.DescripcionSiglas = texto;
        d.SiglasDomicilio = codigo;
        c.txtDom->setFocus(Qt::OtherFocusReason);
        lista->hide();
        Modificado();
        Redibujar();
        break;
    case Lista::Provincia:
        c.numCodProv->setFocus(Qt::OtherFocusReason);
        lista->hide();
        ElegirProvincia(d, codigo.toInt(), texto);
        Modificado();
        Redibujar();
        break;
    case Lista::Municipio:
        d.NombreMunicipio = texto;
        d.CodigoMunicipio = codigo.toInt();
        c.numCodMun->setFocus(Qt::OtherFocusReason);
        lista->hide();
        Modificado();
        Redibujar();
        break;
    }
}

// Escape takes no value: the focus goes back to the block's code box and the list is hidden, with
// the model untouched.
void FrmApartado2::EscapeEnLista(int b, Lista tipo)
{
    Bloque &c = bloques[b];
    switch (tipo) {
    case Lista::Via:
        c.txtSigDom->setFocus(Qt::OtherFocusReason);
        c.lstVia->hide();
        break;
    case Lista::Provincia:
        c.numCodProv->setFocus(Qt::OtherFocusReason);
        c.lstProv->hide();
        break;
    case Lista::Municipio:
        c.numCodMun->setFocus(Qt::OtherFocusReason);
        c.lstMun->hide();
        break;
    }
}

// A typed street-type code is looked up in the block's list. If its description is found, both
// code and description go into the model. The modified flag is raised even when nothing is found.
void FrmApartado2::SalirSiglas(int b)
{
    Bloque &c = bloques[b];
    DomicilioApartado2 &d = Domicilio(b);
    const QString texto = c.txtSigDom->text();
    if (saliendo_ || texto == d.SiglasDomicilio)
        return;
    c.txtVia->setText(MODGENERAL::BuscarEnListView(c.lstVia, texto));
    Modificado();
    // A description that is empty or only spaces counts as not found.
    if (!c.txtVia->text().trimmed().isEmpty()) {
        d.SiglasDomicilio = texto;
        d.DescripcionSiglas = c.txtVia->text();
        Redibujar();
        return;
    }
    // A code no street type has: the list opens for a pick.
    d.SiglasDomicilio.clear();
    d.DescripcionSiglas.clear();
    AbrirLista(b, Lista::Via);
}

// Typing 08 reads 8. If 8 differs from the model, the list is searched for "8". When no name is
// found, the description is cleared and the list opens, and the typed code is still passed on with
// the empty name.
void FrmApartado2::SalirProvincia(int b)
{
    Bloque &c = bloques[b];
    DomicilioApartado2 &d = Domicilio(b);
    const int32_t codigo = ValorCaja(c.numCodProv);
    if (saliendo_ || codigo == d.CodigoProvincia)
        return;
    // Looked up by its value: "08" is province 8.
    const QString nombre = MODGENERAL::BuscarEnListView(c.lstProv, QString::number(codigo));
    if (nombre.isEmpty()) {
        c.txtProv->setText(QString());
        AbrirLista(b, Lista::Provincia);
    }
    TeclearProvincia(d, codigo, nombre);
    Redibujar();
    Modificado();
}

void FrmApartado2::SalirMunicipio(int b)
{
    Bloque &c = bloques[b];
    DomicilioApartado2 &d = Domicilio(b);
    const int32_t codigo = ValorCaja(c.numCodMun);
    if (saliendo_ || codigo == d.CodigoMunicipio)
        return;
    const QString nombre = MODGENERAL::BuscarEnListView(c.lstMun, QString::number(codigo));
    TeclearMunicipio(d, codigo, nombre);
    // Opened before the redraw: on the municipality the name box still shows.
    if (nombre.isEmpty())
        AbrirLista(b, Lista::Municipio);
    Redibujar();
    Modificado();
}

// The typed province name is taken as it stands. An empty name is refused with a message, and the
// model keeps its previous name.
void FrmApartado2::SalirNombreProvincia(int b)
{
    Bloque &c = bloques[b];
    DomicilioApartado2 &d = Domicilio(b);
    const QString texto = c.txtProv->text();
    if (saliendo_ || texto == d.NombreProvincia)
        return;
    if (texto.isEmpty()) {
        MostrarMensaje(TxtProvinciaVacia, TituloProvincia);
        return;
    }
    d.NombreProvincia = texto;
    Modificado();
    Redibujar();
}
