/*
 * Builds the preferences dialog: the interface language as two exclusive options, the update
 * setting as a check box, and a link-like label that runs the update check at once. The dialog
 * keeps the chosen language in idioma_ as the options toggle. Aceptar stores the update setting
 * first and only then changes the language, closing the dialog when both succeed.
 */
#include "frmPreferencias.h"

#include "ActualizacionOnline.h"
#include "Captions.h"
#include "EstadoPrograma.h"
#include "MDITavrin.h"
#include "Mensajes.h"
#include "ModGeneralVentanas.h"
#include "cActOnline.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// Each entry pairs an object name with a text number; AplicarCaptions applies the table with the
// current language offset, and TablaCaptions hands out the same table.
const CaptionControl Captions[] = {
    {"", 814, 0},
    {"lblIdioma", 632, 0},
    {"lblActualizaciones", 819, 0},
    {"chkActOnline", 818, 0},
    {"lblActAhora", 817, 0},
    {"cmdAceptar", 346, 0},
    {"cmdCancelar", 14, 0},
};

template <class T>
T *control(const char *nombre, QWidget *padre)
{
    // The object name set here is the one the Captions table lists for the control.
    auto *c = new T(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

// The wait pointer while the check runs; its windows show the arrow.
class PunteroEspera {
public:
    PunteroEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~PunteroEspera() { QApplication::restoreOverrideCursor(); }
    PunteroEspera(const PunteroEspera &) = delete;
    PunteroEspera &operator=(const PunteroEspera &) = delete;
};

} // namespace

frmPreferencias::frmPreferencias(QWidget *propietario)
    : QDialog(propietario, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmPreferencias"));
    setModal(true);

    lblIdioma_ = control<QLabel>("lblIdioma", this);
    optCast_ = control<QRadioButton>("optCast", this);
    optCast_->setText(QStringLiteral("Castellano"));
    optEusk_ = control<QRadioButton>("optEusk", this);
    optEusk_->setText(QStringLiteral("Euskera"));
    lblIdioma_->setBuddy(optCast_);
    lblActualizaciones_ = control<QLabel>("lblActualizaciones", this);
    chkActOnline_ = control<QCheckBox>("chkActOnline", this);
    lblActAhora_ = control<QLabel>("lblActAhora", this);
    lblActAhora_->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    lblActAhora_->setCursor(Qt::PointingHandCursor);
    // A label has no click signal; this dialog's eventFilter turns a left-button release on it
    // into the update check.
    lblActAhora_->installEventFilter(this);
    cmdAceptar_ = control<QPushButton>("cmdAceptar", this);
    cmdAceptar_->setDefault(true);
    cmdCancelar_ = control<QPushButton>("cmdCancelar", this);

    auto *idiomas = new QHBoxLayout;
    idiomas->addWidget(optCast_);
    idiomas->addWidget(optEusk_);
    idiomas->addStretch();
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar_);
    botones->addWidget(cmdCancelar_);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(lblIdioma_);
    todo->addLayout(idiomas);
    todo->addSpacing(8);
    todo->addWidget(lblActualizaciones_);
    todo->addWidget(chkActOnline_);
    todo->addWidget(lblActAhora_);
    todo->addSpacing(8);
    todo->addLayout(botones);
    // The dialog takes the layout's size and cannot be resized by the user; it resizes itself when
    // the captions change the texts' widths.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // Only the option being checked writes idioma_; the option the exclusive group unchecks emits
    // false and is ignored.
    connect(optCast_, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            idioma_ = QStringLiteral("C");
    });
    connect(optEusk_, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            idioma_ = QStringLiteral("E");
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmPreferencias::Aceptar);
    connect(cmdCancelar_, &QPushButton::clicked, this, &QDialog::reject);

    Anadir_captions();
    CargarPreferencias();
}

void frmPreferencias::CargarPreferencias()
{
    chkActOnline_->setChecked(gActOnline().ActOnline == 1);
    // Any code but "C" selects Basque, and the selection is the window's
    // choice like the user's.
    const bool euskera = gMDITavrin().IDI() != QLatin1String("C");
    (euskera ? optEusk_ : optCast_)->setChecked(true);
    // Set here as well because checking an option that is already checked emits no toggled signal,
    // and idioma_ would otherwise keep a choice not yet accepted.
    idioma_ = euskera ? QStringLiteral("E") : QStringLiteral("C");
}

void frmPreferencias::Anadir_captions()
{
    AplicarCaptions(this, Captions, DesplazamientoIdioma());
}

void frmPreferencias::ActualizarAhora()
{
    {
        // The block ends the wait pointer before the settings are read again.
        PunteroEspera espera;
        ActualizacionOnline::ComprobarActualizacion(this);
    }
    // Back from the check's windows: the stored settings again, since the
    // no-connection window may have changed the update setting.
    CargarPreferencias();
    Anadir_captions();
}

void frmPreferencias::Aceptar()
{
    try {
        cActOnline &act = gActOnline();
        // Stored first: if storing throws, the error is reported, the language stays as it was and
        // the dialog stays open.
        act.ActOnline = chkActOnline_->isChecked() ? 1 : 0;
        act.GuardarActOnline();
    } catch (const std::exception &e) {
        MODGENERAL::InformarError(e);
        return;
    }
    // The dialog closes only when the language change succeeds; otherwise it stays open, with the
    // update setting already stored.
    if (MODGENERAL::CambiarIdioma(idioma_))
        accept();
}

bool frmPreferencias::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == lblActAhora_ && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        ActualizarAhora();
        // The release is consumed; any other event goes on to the label.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

std::span<const CaptionControl> frmPreferencias::TablaCaptions()
{
    return Captions;
}
