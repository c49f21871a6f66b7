// The section 3 page: what each edit writes into the section model.
#include "FrmApartado3.h"

#include "CajaFecha.h"
#include "CajaNum.h"
#include "CajaTexto.h"
#include "Consultas.h"
#include "EstadoPrograma.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "cApartado3.h"
#include "cFecha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <limits>

namespace apartado3 {

// A question answered by one of two boxes, at most one ticked: the boxes,
// the member each writes (the same one for most pairs), the code each
// stores, and whether the page is drawn again after the click.
struct ParCasillas {
    // Pointers to members of the page, one per side. ClickPar reaches each box with this->*, and
    // side 0 and side 1 are each other's partner.
    QCheckBox *FrmApartado3::*casilla[2];
    // The one-letter field of the section data that each side writes. Where both sides name the
    // same field, it ends up holding only the ticked side's code.
    TextoFijo<1> DatosApartado3::*miembro[2];
    // The Latin-1 code stored when that side is ticked; unticking a side clears its field instead.
    const char *codigo[2];
    // When true, ClickPar redraws the page after storing. Only the postal/electronic pair leaves
    // it false.
    bool refrescar;
};

} // namespace apartado3

namespace {

using apartado3::ParCasillas;
using Esta = FrmApartado3;
using D = DatosApartado3;

// Seven pairs. ConectarControles hands each handler a reference to its entry here, which lives for
// the whole program as a namespace-scope constant. Only the first pair writes two different
// fields, both with "S".
const ParCasillas Pares[] = {
    {{&Esta::chkConsentimiento, &Esta::chkRevocacion}, {&D::Consentimiento, &D::Revocacion}, {"S", "S"}, true},
    {{&Esta::chkEuskera, &Esta::chkCastellano}, {&D::IdiomaPref, &D::IdiomaPref}, {"E", "C"}, true},
    {{&Esta::chkPostal, &Esta::chkElectronico}, {&D::MedioPref, &D::MedioPref}, {"P", "E"}, false},
    {{&Esta::chkCorreoAlta, &Esta::chkCorreoBaja}, {&D::Correo, &D::Correo}, {"A", "B"}, true},
    {{&Esta::chkFaxAlta, &Esta::chkFaxBaja}, {&D::Fax, &D::Fax}, {"A", "B"}, true},
    {{&Esta::chkTelMovilAlta, &Esta::chkTelMovilBaja}, {&D::Movil, &D::Movil}, {"A", "B"}, true},
    {{&Esta::chkTelFijoAlta, &Esta::chkTelFijoBaja}, {&D::Fijo, &D::Fijo}, {"A", "B"}, true},
};

// Numbers of texts and titles passed to TextoIdioma and kit::Fallo. The start-date message is
// built from two of them with the maximum date placed between.
constexpr int TxtSinActividad = 664;
constexpr int TxtFechaInicio1 = 667;
constexpr int TxtFechaInicio2 = 668;
constexpr int TxtFechaCierre = 150;
constexpr int TituloFecha = 151;
constexpr int TxtPorcentaje = 155;
constexpr int TituloPorcentaje = 156;

// The number the leading digits of a text make (0 when it starts with
// anything else): "00/05/2020" and "__/__" read 0, "_1/05" too.
qint64 ValorInicial(const QString &texto)
{
    qint64 valor = 0;
    for (QChar c : texto) {
        if (!c.isDigit())
            break;
        // Once valor reaches a tenth of the largest qint64, further digits are ignored, so a long
        // run of digits stops growing instead of overflowing. Callers only test the result against
        // 0.
        if (valor < std::numeric_limits<qint64>::max() / 10)
            valor = valor * 10 + c.digitValue();
    }
    return valor;
}

// True only for a non-empty text of ASCII digits. "0123" passes; "", "12a" and non-ASCII digits
// that QChar::isDigit would accept all fail.
bool EsCodigoNumerico(const QString &texto)
{
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Both the main Return key and the keypad Enter count.
bool EsIntro(const QKeyEvent *tecla)
{
    return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
}

// Focus that the user moved (a click, Tab, an access key), not the page
// being opened or a message box closing.
bool FocoDelUsuario(Qt::FocusReason motivo)
{
    return motivo == Qt::MouseFocusReason || motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason ||
           motivo == Qt::ShortcutFocusReason;
}

} // namespace

// Focus-lost handlers go through here so that none of them stores or complains once saliendo_ is
// set. The exit commands set it before navigating and unloading the page. The lambda keeps its own
// copy of manejador.
void FrmApartado3::AlSalir(CajaTexto *caja, std::function<void()> manejador)
{
    kit::Manejador(caja, &CajaTexto::focoPerdido, this, [this, manejador] {
        if (!saliendo_)
            manejador();
    });
}

void FrmApartado3::ConectarControles()
{
    for (const ParCasillas &par : Pares) {
        // Each box calls ClickPar with its own side, so one pair entry serves both boxes.
        for (int lado = 0; lado < 2; ++lado)
            kit::Manejador(this->*par.casilla[lado], &QAbstractButton::clicked, this,
                           [this, &par, lado](bool) { ClickPar(par, lado); });
    }
    // Boxes outside any pair: ticked stores "X", unticked stores an empty string. A box absent
    // from this page is null and gets no handler.
    const std::pair<QCheckBox *, QString DatosApartado3::*> sueltas[] = {
        {chkSocPat, &D::SocPat}, {chkActVenMov, &D::ActVenMov}};
    for (const auto &[casilla, miembro] : sueltas) {
        if (casilla == nullptr)
            continue;
        kit::Manejador(casilla, &QAbstractButton::clicked, this, [miembro](bool marcada) {
            cApartado3 &a = gApartado3();
            a.Modificaciones = true;
            a.*miembro = marcada ? QStringLiteral("X") : QString();
        });
    }
    // A click answers the residence question. The installed filter routes focus changes on these
    // buttons to FocoResidente through eventFilter.
    for (int i = 0; i < 2; ++i) {
        kit::Manejador(optResidente[i], &QAbstractButton::clicked, this, [this, i](bool) { ClickResidente(i); });
        optResidente[i]->installEventFilter(this);
    }

    // Every text box of the page selects its whole text when it gains focus; the box itself is the
    // connection's context.
    for (CajaTexto *caja : findChildren<CajaTexto *>())
        connect(caja, &CajaTexto::focoRecibido, caja, [caja] { MODGENERAL::SeleccionarTexto(caja); });
    cApartado3 &a = gApartado3();
    AlSalir(mskFechaInicio, [this] { SalirFechaInicio(); });
    AlSalir(mskFechaCierre, [this] { SalirFechaCierre(); });
    AlSalir(numPorcenIVA, [this] { SalirPorcentaje(); });
    AlSalir(numFax, [this, &a] { SalirNumero(numFax, &a.numFax); });
    AlSalir(numMovil, [this, &a] { SalirNumero(numMovil, &a.numMovil); });
    AlSalir(numFijo, [this, &a] { SalirNumero(numFijo, &a.numFijo); });
    AlSalir(txtAnagrama, [this, &a] { SalirTexto(txtAnagrama, &a.Anagrama); });
    AlSalir(txtDirCorreo, [this, &a] { SalirTexto(txtDirCorreo, &a.DirCorreo); });
    AlSalir(txtDescripcionActividad, [this] { SalirCodigoEpigrafe(); });
    AlSalir(txtSinEpigrafe, [this] { SalirSinEpigrafe(); });
    AlSalir(txtOtros, [this] { SalirOtros(); });
    // Any key typed into the activity text makes it count when it is left.
    txtSinEpigrafe->fijarFiltroTecla([this](QKeyEvent *tecla) {
        // Enter only moves focus, so it does not count as typing into the text. The flag set here
        // is what SalirSinEpigrafe checks before storing.
        if (!EsIntro(tecla))
            EventosActivos = true;
        return true;
    });

    // activated is emitted only for a user's choice, so setting the index while the page is drawn
    // stores nothing.
    kit::Manejador(cmbEpigrafe, &QComboBox::activated, this, [this](int) { ElegirEpigrafe(); });
    kit::Manejador(cmbDescFormaJuridica, &QComboBox::activated, this, [this](int) { ElegirFormaJuridica(); });

    kit::ConectarBarra(Barra(), this, &FrmApartado3::Anterior, &FrmApartado3::Siguiente, &FrmApartado3::Inicio,
                       &FrmApartado3::Cancelar);

    IntroAvanzaFoco(this);
    // After the Enter filter, so that the lists and the legal-form text see
    // their keys first.
    for (QWidget *w : {static_cast<QWidget *>(cmbEpigrafe), static_cast<QWidget *>(cmbDescFormaJuridica),
                       static_cast<QWidget *>(txtOtros)})
        w->installEventFilter(this);
}

bool FrmApartado3::eventFilter(QObject *objeto, QEvent *evento)
{
    // The residence buttons are handled first, and every event on them goes on to the base filter.
    // Focus in counts only when the user moved it; focus out always recolours the labels.
    for (int i = 0; i < 2; ++i) {
        if (objeto != optResidente[i])
            continue;
        if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
            const auto *foco = static_cast<QFocusEvent *>(evento);
            if (evento->type() == QEvent::FocusOut || FocoDelUsuario(foco->reason()))
                kit::Ejecutar([&] { FocoResidente(i, evento->type() == QEvent::FocusIn); }, false);
        }
        return QWidget::eventFilter(objeto, evento);
    }
    // Focusing the heading list lets a later exit from the activity text store it.
    if (objeto == cmbEpigrafe && evento->type() == QEvent::FocusIn)
        EventosActivos = true;
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    auto *tecla = static_cast<QKeyEvent *>(evento);
    // A plain Tab from the legal-form text jumps to txtAnagrama and is consumed; Shift+Tab passes
    // through.
    if (objeto == txtOtros && tecla->key() == Qt::Key_Tab && tecla->modifiers() == Qt::NoModifier) {
        txtAnagrama->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Enter on either list is consumed here and handled by TeclaLista.
    if ((objeto == cmbEpigrafe || objeto == cmbDescFormaJuridica) && EsIntro(tecla)) {
        auto *lista = static_cast<QComboBox *>(objeto);
        kit::Ejecutar([&] { TeclaLista(lista, Qt::Key_Return); }, false);
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// The shared ending of every stored edit: mark the section changed, redraw its data, then the
// buttons.
void FrmApartado3::TrasEditar()
{
    gApartado3().Modificaciones = true;
    PresentaDatos();
    Presentabotones();
}

// Reads the box state after the click. Example: chkEuskera clicked while chkCastellano is ticked.
// chkCastellano is unticked, ClickPar(par, 1) clears IdiomaPref and redraws, then IdiomaPref
// becomes "E" and the page is redrawn again.
void FrmApartado3::ClickPar(const ParCasillas &par, int lado)
{
    cApartado3 &a = gApartado3();
    QCheckBox *casilla = this->*par.casilla[lado];
    QCheckBox *pareja = this->*par.casilla[1 - lado];
    a.Modificaciones = true;
    if (casilla->isChecked()) {
        // The partner is unticked first, and acts as unticked (clearing its
        // member, drawing the page) before this box stores its code.
        if (pareja->isChecked()) {
            FijarMarca(pareja, false);
            // The recursive call finds its box unticked, so it only clears and never recurses
            // further.
            ClickPar(par, 1 - lado);
        }
        a.*par.miembro[lado] = QString::fromLatin1(par.codigo[lado]);
    } else {
        (a.*par.miembro[lado]).clear();
    }
    if (par.refrescar)
        PresentaDatos();
}

void FrmApartado3::ClickResidente(int indice)
{
    // Button 0 stores "S", button 1 stores "N".
    gApartado3().ResidenteArvendia = indice == 0 ? QStringLiteral("S") : QStringLiteral("N");
    TrasEditar();
}

void FrmApartado3::FocoResidente(int indice, bool entra)
{
    // Entering paints the focused answer's label white and the other label in the button colour.
    // Leaving paints both in the button colour.
    QLabel *etiquetas[2] = {lblSi, lblNo};
    for (int i = 0; i < 2; ++i) {
        QPalette paleta = etiquetas[i]->palette();
        // The label of the focused answer stands out in white; the other
        // takes the colour of a button's face.
        paleta.setColor(QPalette::Window, entra && i == indice ? QColor(Qt::white) : palette().color(QPalette::Button));
        etiquetas[i]->setPalette(paleta);
    }
    // Entering the question answers it with the focused button.
    if (entra && !optResidente[indice]->isChecked()) {
        FijarMarca(optResidente[indice], true);
        ClickResidente(indice);
    }
}

void FrmApartado3::SalirFechaInicio()
{
    cApartado3 &a = gApartado3();
    const cFecha &fecha = gFecha();
    const QString texto = mskFechaInicio->texto();
    const int32_t valor = fecha.StringToLong(texto);
    // Outcomes in order: an unchanged value does nothing. Leading digits reading 0, as in a blank
    // mask, empty the date without redrawing. A valid date no later than FECMAX is stored and
    // redrawn. Anything else leaves the stored date as it was and shows the message.
    if (valor == a.FechaInicio())
        return;
    if (ValorInicial(texto) == 0) {
        a.setFechaInicio(0);
        a.Modificaciones = true;
        return;
    }
    const int32_t maxima = gMDITavrin().FECMAX();
    if (fecha.EsFecha(texto) && valor <= maxima) {
        a.setFechaInicio(valor);
        TrasEditar();
        return;
    }
    kit::Aprobar(kit::Fallo{0, TituloFecha, mskFechaInicio, IconoMensaje::Informacion,
                            TextoIdioma(TxtFechaInicio1) + fecha.LongToString(maxima) + TextoIdioma(TxtFechaInicio2)});
}

void FrmApartado3::SalirFechaCierre()
{
    cApartado3 &a = gApartado3();
    const cFecha &fecha = gFecha();
    const QString texto = mskFechaCierre->texto();
    const int32_t valor = fecha.StringToLongMMDD(texto);
    // Same outcomes as the start date, for a month-day value, except that no maximum applies and
    // the message is a fixed text.
    if (valor == a.FechaCierre)
        return;
    if (ValorInicial(texto) == 0) {
        a.FechaCierre = 0;
        a.Modificaciones = true;
        return;
    }
    if (fecha.EsFechaMMDD(texto)) {
        a.FechaCierre = valor;
        TrasEditar();
        return;
    }
    kit::Aprobar(kit::Fallo{TxtFechaCierre, TituloFecha, mskFechaCierre});
}

void FrmApartado3::SalirPorcentaje()
{
    cApartado3 &a = gApartado3();
    const double p = numPorcenIVA->valor();
    if (p == a.PorcenDeduccion)
        return;
    // Values above 100 are refused and leave the stored percentage unchanged. Others are
    // truncated, so 12.7 stores 12; leaving 12.7 again compares unequal with 12 and stores it once
    // more.
    if (p > 100) {
        kit::Aprobar(kit::Fallo{TxtPorcentaje, TituloPorcentaje, numPorcenIVA});
        return;
    }
    a.PorcenDeduccion = int32_t(p);
    TrasEditar();
}

void FrmApartado3::SalirNumero(CajaNum *caja, int32_t *miembro)
{
    const double valor = caja->valor();
    // The box's value is truncated towards zero, so 555.9 stores 555; no range is checked.
    if (valor == *miembro)
        return;
    *miembro = int32_t(valor);
    TrasEditar();
}

void FrmApartado3::SalirTexto(CajaTexto *caja, QString *miembro)
{
    // Compared and stored exactly as typed, without trimming.
    if (caja->text() == *miembro)
        return;
    *miembro = caja->text();
    TrasEditar();
}

void FrmApartado3::SalirCodigoEpigrafe()
{
    cApartado3 &a = gApartado3();
    const QString codigo = txtDescripcionActividad->text().trimmed();
    if (codigo == a.ActivEcon)
        return;
    // EventosActivos stays set while the code is stored and the page redrawn. It is cleared before
    // focus moves to the activity text, so that text is stored on exit only after a key is typed
    // into it or the heading list gains focus.
    EventosActivos = true;
    bool sinEpigrafe = true;
    // A numeric code takes its description from the lookup. An empty description, or the
    // no-activity text, means the table has no heading for it.
    if (EsCodigoNumerico(codigo)) {
        a.ActivEcon = codigo;
        a.ListaEpigrafe = MODGENERAL::ObtenerDescripcionEpigrafe(codigo);
        sinEpigrafe = a.ListaEpigrafe.isEmpty() || a.ListaEpigrafe == TextoIdioma(TxtSinActividad);
    } else {
        // Any other text, including an empty one, is replaced in the box by the no-heading code.
        // Example: "abc" leaves ActivEcon as SinEpigrafe, clears the description and moves focus
        // to the activity text.
        txtDescripcionActividad->setText(cApartado3::SinEpigrafe);
    }
    // A code the table does not hold, letters or nothing: no heading, and
    // whatever activity text was stored before goes with it.
    if (sinEpigrafe) {
        a.ActivEcon = cApartado3::SinEpigrafe;
        a.ListaEpigrafe.clear();
    }
    TrasEditar();
    EventosActivos = false;
    // Focus goes to the activity text only when there is no heading.
    if (a.ActivEcon == cApartado3::SinEpigrafe)
        txtSinEpigrafe->setFocus(Qt::OtherFocusReason);
}

void FrmApartado3::SalirSinEpigrafe()
{
    cApartado3 &a = gApartado3();
    // Stores only while the no-heading code is in place and EventosActivos is set. The free text
    // goes into the same field that otherwise holds a heading's description.
    if (a.ActivEcon != cApartado3::SinEpigrafe || !EventosActivos)
        return;
    if (txtSinEpigrafe->text() == a.ListaEpigrafe)
        return;
    a.ListaEpigrafe = txtSinEpigrafe->text();
    TrasEditar();
}

void FrmApartado3::SalirOtros()
{
    cApartado3 &a = gApartado3();
    const QString texto = txtOtros->text();
    if (texto == a.DescripcionFormaJuridica)
        return;
    // Only the item the page added to the list is ever replaced: a legal
    // form of the lookup table stays in the list whatever is typed here.
    const QString ultimo = texto.isEmpty() ? QStringLiteral("OTROS") : texto;
    {
        // Signals are blocked so that editing the list's items and index emits none of its change
        // signals.
        const QSignalBlocker bloqueo(cmbDescFormaJuridica);
        // The first exit appends one item and later exits rename that last item, so the list grows
        // by at most one entry.
        if (formaLibreAnadida_)
            cmbDescFormaJuridica->setItemText(cmbDescFormaJuridica->count() - 1, ultimo);
        else
            cmbDescFormaJuridica->addItem(ultimo);
        formaLibreAnadida_ = true;
        cmbDescFormaJuridica->setCurrentIndex(texto.isEmpty() ? -1 : cmbDescFormaJuridica->count() - 1);
    }
    // Emptying the text drops the description and the code, hides the text and gives the list
    // keyboard focus back.
    if (texto.isEmpty()) {
        a.DescripcionFormaJuridica.clear();
        numFormaJuridica->fijarOldValue(QString());
        numFormaJuridica->clear();
        a.CodigoFormaJuridica = 0;
        txtOtros->hide();
        cmbDescFormaJuridica->setFocusPolicy(Qt::StrongFocus);
    } else {
        a.DescripcionFormaJuridica = texto;
    }
    TrasEditar();
}

void FrmApartado3::ElegirEpigrafe()
{
    cApartado3 &a = gApartado3();
    const QString texto = cmbEpigrafe->currentText();
    if (texto == a.ListaEpigrafe)
        return;
    // The list's last item stands for no heading. Its description then comes from the activity
    // text, while the code is still looked up from the item's text.
    const bool sinEpigrafe = cmbEpigrafe->currentIndex() == cmbEpigrafe->count() - 1;
    a.ListaEpigrafe = sinEpigrafe ? txtSinEpigrafe->text() : texto;
    a.ActivEcon = MODGENERAL::ObtenerCodigoEpigrafe(texto);
    TrasEditar();
}

void FrmApartado3::ElegirFormaJuridica()
{
    cApartado3 &a = gApartado3();
    const QString texto = cmbDescFormaJuridica->currentText();
    if (texto == a.DescripcionFormaJuridica)
        return;
    a.DescripcionFormaJuridica = texto;
    // The looked-up code goes through QString::toInt, so a text that is not a number gives 0. The
    // result is then narrowed to 16 bits.
    a.CodigoFormaJuridica = int16_t(MODGENERAL::ObtenerCodigoFormaJuridica(texto).toInt());
    TrasEditar();
}

bool FrmApartado3::TeclaLista(QComboBox *lista, int tecla)
{
    // Only Return with an item selected is handled. An unchanged choice just moves focus on. A new
    // choice is stored; focus then goes to the activity text when there is no heading, or to
    // txtAnagrama for any legal form except OtraFormaJuridica, and otherwise stays.
    if (tecla != Qt::Key_Return || lista->currentIndex() < 0)
        return false;
    cApartado3 &a = gApartado3();
    const bool epigrafe = lista == cmbEpigrafe;
    const QString &guardado = epigrafe ? a.ListaEpigrafe : a.DescripcionFormaJuridica;
    if (lista->currentText() == guardado) {
        focusNextChild();
        return true;
    }
    if (epigrafe) {
        ElegirEpigrafe();
        if (a.ActivEcon == cApartado3::SinEpigrafe)
            txtSinEpigrafe->setFocus(Qt::OtherFocusReason);
    } else {
        ElegirFormaJuridica();
        if (a.CodigoFormaJuridica != cApartado3::OtraFormaJuridica)
            txtAnagrama->setFocus(Qt::OtherFocusReason);
    }
    return true;
}
