/*
 * First-run dialog that asks for the interface language and whether to look for updates at start.
 * The constructor builds it, disables the main window's menus, ticks the update box from the
 * stored setting, and stores the setting at once when ticked. It also places the dialog at a fixed
 * offset from the main window. Each language button calls Elegir, which closes the dialog only
 * when the language change succeeds, and each toggle of the box stores the setting through
 * GuardarAjuste. The focus goes to the current language's button on show and on every activation,
 * and an event filter on the children turns Enter into a move to the next control.
 */
#include "FrmIdioma.h"

#include "EstadoPrograma.h"
#include "Iconos.h"
#include "MDITavrin.h"
#include "ModGeneralVentanas.h"
#include "Twips.h"
#include "cActOnline.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

namespace {

// Where the window opens, from the main window's top-left corner.
constexpr int DesplazamientoXTwips = 3150;
// Both offsets are in twips and are turned into pixels by PixelesDesdeTwips when the dialog is
// placed.
constexpr int DesplazamientoYTwips = 2655;

} // namespace

FrmIdioma::FrmIdioma(QWidget *propietario)
    : QDialog(propietario, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmIdioma"));
    setWindowTitle(QStringLiteral("Hautatu Hizkuntza/Selección de idioma"));
    setModal(true);

    auto *marco = new QGroupBox(QStringLiteral("Hizkuntza/Idioma"), this);
    marco->setObjectName(QStringLiteral("fraIdioma"));
    cmdeuskera_ = new QPushButton(QStringLiteral("Euskera"), marco);
    cmdeuskera_->setObjectName(QStringLiteral("cmdeuskera"));
    cmdcastellano_ = new QPushButton(QStringLiteral("Castellano"), marco);
    cmdcastellano_->setObjectName(QStringLiteral("cmdcastellano"));
    // No button becomes the default when focused, so Enter is left to the event filter instead of
    // clicking the focused button.
    for (QPushButton *b : {cmdeuskera_, cmdcastellano_}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
    }
    auto *botones = new QHBoxLayout(marco);
    botones->addWidget(cmdeuskera_);
    botones->addWidget(cmdcastellano_);

    auto *dibujo = new QLabel(this);
    dibujo->setObjectName(QStringLiteral("picIdioma"));
    dibujo->setPixmap(Icono(QStringLiteral("ayuda")).pixmap(48, 48));

    chkActOnline_ = new QCheckBox(
        QStringLiteral("¿desea que se le informe sobre la existencia de actualizaciones cada vez que se inicie "
                       "el programa?"),
        this);
    chkActOnline_->setObjectName(QStringLiteral("chkActOnline"));

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(dibujo, 0, Qt::AlignTop);
    arriba->addWidget(marco, 1);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(chkActOnline_);
    // The dialog takes the layout's size hint as its fixed size.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // The window sees the keys before its controls (Enter moves the focus).
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    connect(cmdeuskera_, &QPushButton::clicked, this, [this] { Elegir(QStringLiteral("E")); });
    connect(cmdcastellano_, &QPushButton::clicked, this, [this] { Elegir(QStringLiteral("C")); });
    connect(chkActOnline_, &QCheckBox::toggled, this, &FrmIdioma::GuardarAjuste);

    MODGENERAL::DeshabilitarMenus();
    // A stored value of -1 or any positive value ticks the box, while 0 leaves it clear. With
    // signals blocked, setChecked does not store anything; the explicit call below does, so a -1
    // is rewritten as 1 and a 0 is not rewritten.
    const int16_t ajuste = gActOnline().ActOnline;
    {
        const QSignalBlocker bloqueo(chkActOnline_);
        chkActOnline_->setChecked(ajuste == -1 || ajuste > 0);
    }
    // The box ticked on load is a change like the user's: on a first run the
    // setting is stored as 1 before any language is chosen.
    if (chkActOnline_->isChecked())
        GuardarAjuste();

    // Without a main window instance, the dialog keeps the position the window system gives it.
    if (MDITavrin *mdi = MDITavrin::instancia())
        move(mdi->geometry().topLeft() +
             QPoint(PixelesDesdeTwips(DesplazamientoXTwips), PixelesDesdeTwips(DesplazamientoYTwips)));
}

// Stores 1 when the box is ticked and 0 when it is not. A failure to store is reported and goes no
// further, and the box keeps its state.
void FrmIdioma::GuardarAjuste()
{
    cActOnline &act = gActOnline();
    act.ActOnline = chkActOnline_->isChecked() ? 1 : 0;
    try {
        act.GuardarActOnline();
    } catch (const std::exception &e) {
        MODGENERAL::InformarError(e);
    }
}

// When CambiarIdioma reports failure, the dialog stays open so that another choice can be made.
void FrmIdioma::Elegir(const QString &codigo)
{
    if (MODGENERAL::CambiarIdioma(codigo))
        accept();
}

// Any language code other than "C" puts the focus on the Euskera button.
void FrmIdioma::EnfocarIdioma()
{
    (gMDITavrin().IDI() != QLatin1String("C") ? cmdeuskera_ : cmdcastellano_)->setFocus(Qt::OtherFocusReason);
}

void FrmIdioma::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    EnfocarIdioma();
}

// Runs on every activation of the dialog, so the focus returns to the language button each time
// the dialog comes back to the front.
bool FrmIdioma::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate)
        EnfocarIdioma();
    return QDialog::event(evento);
}

// Return and Enter are swallowed and move the focus to the next control. Every other key goes on
// to its control as usual.
bool FrmIdioma::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
