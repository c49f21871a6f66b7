#include "FrmSinConexion.h"

#include "ModGeneralVentanas.h"
#include "TablaTextos.h"
#include "cActOnline.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int AnchoTextos = 440;

// Text numbers by outcome; the Basque twin is the number plus the offset.
struct TextosSituacion {
    int32_t situacion; // 0: any other outcome
    int titulo;
    int mensaje;
};
const TextosSituacion Textos[] = {
    {cActOnline::SinConexion, 823, 820},
    {0, 824, 822},
};

const TextosSituacion &TextosDe(int32_t situacion)
{
    for (const TextosSituacion &t : Textos) {
        if (t.situacion == situacion)
            return t;
    }
    return Textos[std::size(Textos) - 1];
}

QString Ambos(int numero)
{
    return TablaTextos::Texto(numero) + QStringLiteral(" / ") +
           TablaTextos::Texto(numero + TablaTextos::DesplazamientoEuskera);
}

} // namespace

FrmSinConexion::FrmSinConexion(QWidget *propietario)
    : QDialog(propietario, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmSinConexion"));
    setModal(true);

    lblSuperior_ = new QLabel(this);
    lblSuperior_->setObjectName(QStringLiteral("lblSuperior"));
    lblInferior_ = new QLabel(this);
    lblInferior_->setObjectName(QStringLiteral("lblInferior"));
    // Wrapped at a set width, so that the window grows down to hold them.
    for (QLabel *l : {lblSuperior_, lblInferior_}) {
        l->setWordWrap(true);
        l->setMinimumWidth(AnchoTextos);
    }
    chkNoPreg_ = new QCheckBox(QStringLiteral("Berriro kontsulta ez egin / No volver a consultar"), this);
    chkNoPreg_->setObjectName(QStringLiteral("ChkNoPreg"));
    cmdContinuar_ = new QPushButton(QStringLiteral("Aurrera jarraitu... Continuar..."), this);
    cmdContinuar_->setObjectName(QStringLiteral("CmdContinuar"));
    cmdContinuar_->setDefault(true);

    auto *abajo = new QHBoxLayout;
    abajo->addWidget(chkNoPreg_);
    abajo->addStretch();
    abajo->addWidget(cmdContinuar_);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(lblSuperior_);
    todo->addWidget(lblInferior_);
    todo->addLayout(abajo);
    // The window takes the size its texts and controls ask for, the height
    // of the wrapped texts included.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdContinuar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(chkNoPreg_, &QCheckBox::toggled, this, &FrmSinConexion::GuardarAjuste);

    if (QApplication::overrideCursor() != nullptr)
        QApplication::changeOverrideCursor(Qt::ArrowCursor);
    Anadir_captions();
    {
        const QSignalBlocker bloqueo(chkNoPreg_);
        chkNoPreg_->setChecked(gActOnline().ActOnline == 0);
    }
    // Ticking the box on load is a change like the user's: it is stored.
    if (chkNoPreg_->isChecked())
        GuardarAjuste();

    adjustSize();
    if (QScreen *pantalla = QApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

void FrmSinConexion::Anadir_captions()
{
    const TextosSituacion &t = TextosDe(gActOnline().SitAct);
    setWindowTitle(Ambos(t.titulo));
    lblSuperior_->setText(TablaTextos::Texto(t.mensaje));
    lblInferior_->setText(TablaTextos::Texto(t.mensaje + TablaTextos::DesplazamientoEuskera));
}

void FrmSinConexion::GuardarAjuste()
{
    // Ticked: no check at start any more; unticked: check at start.
    cActOnline &act = gActOnline();
    act.ActOnline = chkNoPreg_->isChecked() ? 0 : 1;
    try {
        act.GuardarActOnline();
    } catch (const std::exception &e) {
        MODGENERAL::InformarError(e);
    }
}
