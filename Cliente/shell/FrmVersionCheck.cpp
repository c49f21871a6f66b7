/*
 * Modal dialog that shows the outcome of an update check held in gActOnline: the file, the current
 * and offered versions, the download address and the description, all filled once at construction.
 * The Download button is enabled only when ComVer is nonzero; it opens the address and then
 * accepts. A left click on the address field opens it and ends the program. Any address reaches
 * the desktop only when it is an absolute http or https address with a host. Opening the browser
 * and ending the run both go through static function objects returned by reference, which callers
 * can replace.
 */
#include "FrmVersionCheck.h"

#include "ComponenteComun.h"
#include "Mensajes.h"
#include "cActOnline.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// The fixed labels, in both languages whatever the interface language.
struct Rotulo {
    // Object name given to the label; rotulo looks the label up by this name.
    const char *nombre;
    // Caption text in UTF-8.
    const char *texto;
};
const Rotulo Rotulos[] = {
    {"lblFichero", "Fitxategia / Fichero"},
    {"lblActualTit", "Oraingoa / Actual"},
    {"lblDisponibleTit", "Erabilgarria / Disponible"},
    {"lblUrl", "Deskarga helbidea / Dirección de descarga"},
    {"lblInfo", "Argibideak / Información"},
};

// Builds the label named in the table with its caption and object name. Returns nullptr for a name
// that is not in the table.
QLabel *rotulo(const char *nombre, QWidget *padre)
{
    for (const Rotulo &r : Rotulos) {
        if (qstrcmp(r.nombre, nombre) == 0) {
            auto *l = new QLabel(QString::fromUtf8(r.texto), padre);
            l->setObjectName(QString::fromLatin1(r.nombre));
            return l;
        }
    }
    return nullptr;
}

// Creates a control of type T under the parent and gives it the object name; the caller sets
// everything else.
template <class T>
T *control(const char *nombre, QWidget *padre)
{
    auto *c = new T(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

} // namespace

// One function object is shared by every call, so assigning to the returned reference changes how
// addresses are opened from then on. By default it returns the result of
// QDesktopServices::openUrl.
std::function<bool(const QUrl &)> &FrmVersionCheck::AbridorNavegador()
{
    static std::function<bool(const QUrl &)> abridor = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return abridor;
}

std::function<void()> &FrmVersionCheck::TerminarPrograma()
{
    // Ends the run at once, without the main window's closing checks.
    static std::function<void()> terminar = [] { std::exit(0); };
    // Returned by reference like AbridorNavegador, so the way the run ends can be replaced.
    return terminar;
}

// The window flags give a title bar without a close button.
FrmVersionCheck::FrmVersionCheck(QWidget *propietario)
    : QDialog(propietario, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmVersionCheck"));
    setWindowTitle(QStringLiteral("Actualizar versión"));
    setModal(true);

    txtPath_ = control<QLineEdit>("TxtPath", this);
    lblActual_ = control<QLabel>("LblActual", this);
    lblDisponible_ = control<QLabel>("LblDisponible", this);
    txtUrl_ = control<QLineEdit>("TxtUrl", this);
    txtInfo_ = control<QPlainTextEdit>("TxtInfo", this);
    cmdActualizar_ = control<QPushButton>("CmdActualizar", this);
    cmdActualizar_->setText(QStringLiteral("Deskargatu Descargar"));
    cmdContinuar_ = control<QPushButton>("CmdContinuar", this);
    cmdContinuar_->setText(QStringLiteral("Aurrera jarraitu... Continuar..."));
    cmdContinuar_->setDefault(true);
    txtPath_->setReadOnly(true);
    txtUrl_->setReadOnly(true);
    txtInfo_->setReadOnly(true);
    // The filter catches clicks on the address field, which acts as a link.
    txtUrl_->installEventFilter(this);

    auto *version = control<QGroupBox>("fraVersion", this);
    version->setTitle(QStringLiteral("Bertsioa / Versión"));
    auto *rejilla = new QGridLayout(version);
    rejilla->addWidget(rotulo("lblActualTit", version), 0, 0);
    rejilla->addWidget(lblActual_, 0, 1);
    rejilla->addWidget(rotulo("lblDisponibleTit", version), 1, 0);
    rejilla->addWidget(lblDisponible_, 1, 1);
    rejilla->setColumnStretch(1, 1);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdActualizar_);
    botones->addWidget(cmdContinuar_);

    auto *todo = new QVBoxLayout(this);
    todo->addWidget(rotulo("lblFichero", this));
    todo->addWidget(txtPath_);
    todo->addWidget(version);
    todo->addWidget(rotulo("lblUrl", this));
    todo->addWidget(txtUrl_);
    todo->addWidget(rotulo("lblInfo", this));
    todo->addWidget(txtInfo_);
    todo->addLayout(botones);
    resize(480, 360);

    connect(cmdActualizar_, &QPushButton::clicked, this, &FrmVersionCheck::Descargar);
    connect(cmdContinuar_, &QPushButton::clicked, this, &QDialog::accept);

    // The pointer of the command that started the check is an arrow here.
    if (QApplication::overrideCursor() != nullptr)
        QApplication::changeOverrideCursor(Qt::ArrowCursor);
    // The fields are filled once, from the state of gActOnline at construction.
    MostrarVersiones();
}

void FrmVersionCheck::MostrarVersiones()
{
    const cActOnline &act = gActOnline();
    // When ComVer is 0, the Download button stays disabled.
    cmdActualizar_->setEnabled(act.ComVer != 0);
    txtPath_->setText(act.ActFile);
    lblActual_->setText(act.VersionActual());
    lblDisponible_->setText(act.VersionOfrecida());
    txtUrl_->setText(act.ActDownloadURL);
    txtInfo_->setPlainText(act.ActDescripcion);

    // Drawn and answering as a link only when the address can be opened.
    const bool enlace = DireccionAbrible(act.ActDownloadURL);
    // An openable address is drawn in blue; any other address keeps the dialog's own text colour.
    QPalette paleta = txtUrl_->palette();
    paleta.setColor(QPalette::Text, enlace ? QColor(Qt::blue) : palette().color(QPalette::Text));
    txtUrl_->setPalette(paleta);
    txtUrl_->setCursor(enlace ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

bool FrmVersionCheck::DireccionAbrible(const QString &direccion)
{
    const QUrl url(direccion.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
           (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

// Returns false without calling the opener when the address is not openable. When the opener
// fails, it warns with the trimmed address and returns false. The owner argument is not used.
bool FrmVersionCheck::LanzarExplorador(QWidget *propietario, const QString &direccion)
{
    Q_UNUSED(propietario);
    // The address comes from the network: nothing but a web address is
    // handed to the desktop.
    if (!DireccionAbrible(direccion))
        return false;
    if (AbridorNavegador()(QUrl(direccion.trimmed(), QUrl::StrictMode)))
        return true;
    AvisarDireccionNoAbierta(direccion.trimmed());
    return false;
}

// The dialog is accepted whether or not the address opened.
void FrmVersionCheck::Descargar()
{
    LanzarExplorador(this, gActOnline().ActDownloadURL);
    accept();
}

// A left-button release on the address field, while the address is openable, opens it and then
// ends the program. This happens whatever the opener returned, and the event is consumed. Every
// other event goes on as usual.
bool FrmVersionCheck::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == txtUrl_ && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton &&
        DireccionAbrible(gActOnline().ActDownloadURL)) {
        LanzarExplorador(this, gActOnline().ActDownloadURL);
        TerminarPrograma()();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
