/*
 * Builds the print options dialog from a table of controls placed in twips, captions them in the
 * user's language, and on accept prints the chosen copies of the declaration through one Imprimir,
 * then returns to the general data page. The surface comes from a factory when one is set,
 * otherwise from a SuperficieImpresora over the session's printer, which is checked first. A
 * RunEnCurso guard marks the run for the dialog and for the program state, and every button
 * handler returns at once while a run is in progress or the dialog is closing. The printer options
 * dialog edits a copy of the session printer and copies it back only when accepted.
 */
#include "FrmImOf.h"

#include "Captions.h"
#include "EstadoPrograma.h"
#include "Iconos.h"
#include "Imprimir.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "SuperficieImpresora.h"
#include "Twips.h"
#include "cDeclaraciones.h"

#include "Error.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace {

// Designed size of the dialog in twips; CrearControles turns it into pixels for both the minimum
// size and the centring.
constexpr int AnchoDialogo = 9420;
constexpr int AltoDialogo = 5745;

enum class Tipo { Marco, MarcoOpciones, Opcion, Casilla, Boton, Imagen };

// The dialog's controls as designed: parent ("" the dialog), place and size
// in twips.
struct ControlDialogo {
    const char *nombre;
    Tipo tipo;
    const char *padre;
    int x, y, ancho, alto;
};

// Order matters: each control's parent must come earlier in the table, because CrearControles
// finds the parent by name among the children it has already made.
constexpr ControlDialogo Controles[] = {
    {"fraopciones", Tipo::MarcoOpciones, "", 540, 420, 7815, 4125},
    {"frameTipoImpreso", Tipo::Marco, "fraopciones", 360, 450, 2055, 1215},
    {"optTipoImpreso_0", Tipo::Opcion, "frameTipoImpreso", 120, 360, 975, 255},
    {"optTipoImpreso_1", Tipo::Opcion, "frameTipoImpreso", 120, 720, 1095, 255},
    {"fracopias", Tipo::Marco, "fraopciones", 4080, 420, 2955, 2505},
    {"chkCopiaInteresado", Tipo::Casilla, "fracopias", 600, 600, 1815, 375},
    {"chkCopiaAdministracion", Tipo::Casilla, "fracopias", 600, 1320, 1815, 375},
    {"btnOpcionesImpresora", Tipo::Boton, "fraopciones", 420, 3090, 1935, 495},
    {"btnAceptar", Tipo::Boton, "", 2190, 4800, 1935, 495},
    {"PicOKey", Tipo::Imagen, "", 2370, 4920, 225, 285},
    {"btnCancelar", Tipo::Boton, "", 4950, 4800, 1935, 495},
    {"PicCan", Tipo::Imagen, "", 5100, 4920, 225, 285},
};

// Each entry names a control, the empty name being the dialog itself, with the numbers
// AplicarCaptions reads for it together with the language offset.
const CaptionControl Captions[] = {
    {"", 594, 0},
    {"fraopciones", 595, 0},
    {"frameTipoImpreso", 601, 0},
    {"optTipoImpreso_0", 603, 0},
    {"optTipoImpreso_1", 602, 0},
    {"fracopias", 596, 0},
    {"chkCopiaInteresado", 599, 0},
    {"chkCopiaAdministracion", 598, 0},
    {"btnOpcionesImpresora", 604, 605},
    {"btnAceptar", 346, 607},
    {"btnCancelar", 14, 606},
};

// Message numbers: the text shown when no copy is chosen, and the title used for every error this
// dialog shows.
constexpr int TextoSinCopias = 702;
constexpr int TituloError = 703;

// The run in progress, for the dialog and for the main window's closing.
class RunEnCurso {
public:
    // Sets both flags for the guard's lifetime and clears them when it is destroyed, so they drop
    // on every return from ImprimirCopias; copying is deleted so that no second guard can clear
    // them early.
    explicit RunEnCurso(bool &propio) : propio_(propio)
    {
        propio_ = true;
        gEstado().ImpresionEnCurso = true;
    }
    ~RunEnCurso()
    {
        propio_ = false;
        gEstado().ImpresionEnCurso = false;
    }
    RunEnCurso(const RunEnCurso &) = delete;
    RunEnCurso &operator=(const RunEnCurso &) = delete;

private:
    bool &propio_;
};

// What the printer dialog sets and a run uses.
void CopiarAjustes(const QPrinter &de, QPrinter &a)
{
    // The printer name is copied only for a native printer; the file name, layout, colour mode,
    // duplex and copy count are copied in either format.
    a.setOutputFormat(de.outputFormat());
    if (de.outputFormat() == QPrinter::NativeFormat)
        a.setPrinterName(de.printerName());
    a.setOutputFileName(de.outputFileName());
    a.setPageLayout(de.pageLayout());
    a.setColorMode(de.colorMode());
    a.setDuplex(de.duplex());
    a.setCopyCount(de.copyCount());
}

template <typename T>
T *control(const QWidget *ventana, const char *nombre)
{
    // Returns null when no child has that name and type; every name this file looks up is created
    // from Controles.
    return ventana->findChild<T *>(QString::fromLatin1(nombre));
}

} // namespace

QPrinter &FrmImOf::ImpresoraSesion()
{
    // Created on first use and never deleted, so the choices made in the options dialog last for
    // the whole session; it starts as A4 at high resolution.
    static QPrinter *impresora = [] {
        auto *p = new QPrinter(QPrinter::HighResolution);
        p->setPageSize(QPageSize(QPageSize::A4));
        return p;
    }();
    return *impresora;
}

FrmImOf::FabricaSuperficie &FrmImOf::Superficie()
{
    // Empty unless something sets it; when set, ImprimirCopias draws on whatever the factory
    // returns instead of on the session printer.
    static FabricaSuperficie fabrica;
    return fabrica;
}

FrmImOf::DialogoImpresora &FrmImOf::Dialogo()
{
    // The default shows the platform print dialog on the given printer and reports whether it was
    // accepted; it is returned by reference so another chooser can take its place.
    static DialogoImpresora dialogo = [](QPrinter &impresora, QWidget *padre) {
        QPrintDialog d(&impresora, padre);
        return d.exec() == QDialog::Accepted;
    };
    return dialogo;
}

FrmImOf::FrmImOf(QWidget *padre) : QWidget(padre)
{
    setObjectName(QString::fromLatin1(Nombre));
    AplicarLetraVentanas(this);
    // Captions come after the controls, because Anadir_captions looks the controls up and sizes
    // them against their parents.
    CrearControles();
    Anadir_captions();
    MODGENERAL::DeshabilitarMenus();
    EstablecerValoresPorDefecto();
}

FrmImOf::~FrmImOf() = default;

void FrmImOf::CrearControles()
{
    // The designed size serves both as the minimum size and as the size centred in the area.
    const QSize diseno(PixelesDesdeTwips(AnchoDialogo), PixelesDesdeTwips(AltoDialogo));
    setMinimumSize(diseno);
    CentrarEnArea(this, diseno);
    // One group holds both options, so only one print type can be checked at a time.
    auto *grupo = new QButtonGroup(this);
    for (const ControlDialogo &c : Controles) {
        // An empty parent name means the dialog itself; any other name is found among the controls
        // made earlier in the table.
        QWidget *padre = *c.padre ? findChild<QWidget *>(QString::fromLatin1(c.padre)) : this;
        QWidget *w = nullptr;
        switch (c.tipo) {
        case Tipo::MarcoOpciones:
        case Tipo::Marco: {
            auto *marco = new QGroupBox(padre);
            QString estilo = QStringLiteral("QGroupBox::title { color: palette(highlight); }");
            // Every frame gets the highlight-coloured title; only the outer options frame is bold.
            if (c.tipo == Tipo::MarcoOpciones) {
                QFont negrita = LetraVentanas();
                negrita.setBold(true);
                marco->setFont(negrita);
            }
            marco->setStyleSheet(estilo);
            w = marco;
            break;
        }
        case Tipo::Opcion: {
            auto *opcion = new QRadioButton(padre);
            QFont normal = LetraVentanas();
            opcion->setFont(normal);
            grupo->addButton(opcion);
            w = opcion;
            break;
        }
        case Tipo::Casilla: {
            auto *casilla = new QCheckBox(padre);
            casilla->setFont(LetraVentanas());
            w = casilla;
            break;
        }
        case Tipo::Boton: {
            auto *boton = new QPushButton(padre);
            boton->setFont(LetraVentanas());
            w = boton;
            break;
        }
        case Tipo::Imagen: {
            auto *imagen = new QToolButton(padre);
            imagen->setAutoRaise(true);
            imagen->setFocusPolicy(Qt::NoFocus);
            // The icon is picked by name: the OK picture gets the accept icon, and any other
            // picture gets the cancel one.
            imagen->setIcon(Icono(QLatin1String(c.nombre) == QLatin1String("PicOKey") ? QStringLiteral("aceptar")
                                                                            : QStringLiteral("cancelar")));
            w = imagen;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(c.nombre));
        w->setGeometry(PixelesDesdeTwips(c.x), PixelesDesdeTwips(c.y), PixelesDesdeTwips(c.ancho),
                       PixelesDesdeTwips(c.alto));
    }
    // The pictures sit on their buttons and are raised above them; clicking a picture runs the
    // same handler as its button.
    for (const char *imagen : {"PicOKey", "PicCan"})
        control<QWidget>(this, imagen)->raise();

    connect(control<QPushButton>(this, "btnAceptar"), &QPushButton::clicked, this, &FrmImOf::Aceptar);
    connect(control<QToolButton>(this, "PicOKey"), &QToolButton::clicked, this, &FrmImOf::Aceptar);
    connect(control<QPushButton>(this, "btnCancelar"), &QPushButton::clicked, this, &FrmImOf::Cancelar);
    connect(control<QToolButton>(this, "PicCan"), &QToolButton::clicked, this, &FrmImOf::Cancelar);
    connect(control<QPushButton>(this, "btnOpcionesImpresora"), &QPushButton::clicked, this,
            &FrmImOf::OpcionesImpresora);
}

void FrmImOf::Anadir_captions()
{
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
    // The Basque captions are longer than the boxes drawn for the Spanish
    // ones: an option or check box takes the width of its text, as far as
    // its frame allows, so that no caption is cut.
    for (const ControlDialogo &c : Controles) {
        if (c.tipo != Tipo::Opcion && c.tipo != Tipo::Casilla)
            continue;
        auto *w = control<QAbstractButton>(this, c.nombre);
        const int disenado = PixelesDesdeTwips(c.ancho);
        const int sitio = w->parentWidget()->width() - w->x() - 2;
        // The width is the text's preferred width, capped by the room left in the parent minus two
        // pixels, but never less than designed: if 1815 twips came to 121 pixels, a hint of 150
        // with 140 pixels of room gives 140, and a hint of 100 gives 121.
        w->resize(std::max(disenado, std::min(w->sizeHint().width(), sitio)), w->height());
    }
    DejarSitioImagen(control<QPushButton>(this, "btnAceptar"), control<QWidget>(this, "PicOKey"));
    DejarSitioImagen(control<QPushButton>(this, "btnCancelar"), control<QWidget>(this, "PicCan"));
}

void FrmImOf::EstablecerValoresPorDefecto()
{
    // Defaults: the first print type, with both copies ticked.
    control<QRadioButton>(this, "optTipoImpreso_0")->setChecked(true);
    control<QRadioButton>(this, "optTipoImpreso_1")->setChecked(false);
    control<QCheckBox>(this, "chkCopiaAdministracion")->setChecked(true);
    control<QCheckBox>(this, "chkCopiaInteresado")->setChecked(true);
}

QStringList FrmImOf::CopiasElegidas() const
{
    // The second print type prints one BO copy and ignores the check boxes; otherwise AD comes
    // before IT, each only if ticked, so the list can be empty.
    if (control<QRadioButton>(this, "optTipoImpreso_1")->isChecked())
        return {QStringLiteral("BO")};
    QStringList copias;
    if (control<QCheckBox>(this, "chkCopiaAdministracion")->isChecked())
        copias << QStringLiteral("AD");
    if (control<QCheckBox>(this, "chkCopiaInteresado")->isChecked())
        copias << QStringLiteral("IT");
    return copias;
}

bool FrmImOf::ValidarCopias()
{
    if (!CopiasElegidas().isEmpty())
        return true;
    MostrarMensaje(TextoSinCopias, TituloError, IconoMensaje::Informacion, BotonesMensaje::Aceptar);
    return false;
}

void FrmImOf::Aceptar()
{
    // A click while a run is in progress or while closing is ignored, so a second run or a second
    // close never starts.
    if (enCurso_ || cerrando_)
        return;
    if (!ValidarCopias())
        return;
    // A failed run leaves the dialog open, so the user can choose another printer and print again.
    if (!ImprimirCopias(CopiasElegidas()))
        return;
    Cerrar();
}

bool FrmImOf::ImprimirCopias(const QStringList &copias)
{
    const RunEnCurso enCurso(enCurso_);
    // The wait cursor for the whole run; the user's input to the main
    // window, this dialog included, is held back while the pages are sent.
    const Ocupado ocupado;
    std::unique_ptr<SuperficieImpresion> superficie;
    // A set factory wins; otherwise the session printer is checked before any page is begun, and
    // without a printer or file no run starts.
    if (Superficie()) {
        superficie = Superficie()();
    } else {
        QPrinter &impresora = ImpresoraSesion();
        const QString falta = SuperficieImpresora::ComprobarImpresora(impresora);
        if (!falta.isEmpty()) {
            MostrarMensajeTexto(falta, TituloError, IconoMensaje::Critico, BotonesMensaje::Aceptar);
            return false;
        }
        superficie = std::make_unique<SuperficieImpresora>(impresora);
    }
    try {
        // One Imprimir prints every chosen copy on the same surface, in order; Terminar sends
        // whatever is still open, and on a printer surface it throws ErrorImpresion when the job
        // ends in error.
        Imprimir imprimir(*superficie);
        for (const QString &copia : copias)
            imprimir.ImprimirDeclaracion(copia);
        superficie->Terminar();
    } catch (const ErrorImpresion &e) {
        MostrarMensajeTexto(e.texto(), TituloError, IconoMensaje::Critico, BotonesMensaje::Aceptar);
        return false;
    } catch (const std::exception &e) {
        // Anything else that stops the run (the common library missing, for
        // one) is told as it is; nothing is reported as printed.
        MODGENERAL::InformarError(e);
        return false;
    }
    return true;
}

void FrmImOf::Cancelar()
{
    if (enCurso_ || cerrando_)
        return;
    Cerrar();
}

void FrmImOf::OpcionesImpresora()
{
    if (enCurso_ || cerrando_)
        return;
    // The dialog works on a copy: cancelling it leaves the session's printer
    // exactly as it was.
    QPrinter &sesion = ImpresoraSesion();
    // A fresh high-resolution printer receives the session's settings; only an accepted dialog
    // copies them back through the same CopiarAjustes.
    QPrinter eleccion(QPrinter::HighResolution);
    CopiarAjustes(sesion, eleccion);
    if (Dialogo()(eleccion, this))
        CopiarAjustes(eleccion, sesion);
}

void FrmImOf::Cerrar()
{
    // Set first, so the handlers ignore any click while the page changes.
    cerrando_ = true;
    const Ocupado ocupado;
    // The declaration is cleared and the mode set back to C before the general data page is shown;
    // FormularioAnterior names the main window while that page is shown and this dialog
    // afterwards, before the dialog is unloaded.
    gDeclaraciones().InicializarDeclaracion();
    MODGENERAL::ReiniciarModos();
    gDeclaraciones().Modo = QStringLiteral("C");
    gEstado().FormularioAnterior = QStringLiteral("MDITavrin");
    MODGENERAL::MostrarPagina(QStringLiteral("FrmDatGen"));
    gEstado().FormularioAnterior = QString::fromLatin1(Nombre);
    MODGENERAL::DescargarPagina(this);
}

std::span<const CaptionControl> FrmImOf::TablaCaptions()
{
    // A view of the static caption table, valid for as long as the program runs.
    return Captions;
}
