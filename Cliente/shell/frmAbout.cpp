/*
 * Builds the about window: icon, title, version, description and notice, with the texts taken from
 * a built-in table by the current language offset. The width is fixed and the height comes from
 * the wrapped texts, so the window cannot be resized.
 */
#include "frmAbout.h"

#include "EstadoPrograma.h"
#include "Iconos.h"
#include "Mensajes.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The texts of each language; the version goes where "%1" stands.
struct TextosAcerca {
    // The language offset this entry serves: 10000 for the Basque texts, 0 for the Spanish ones.
    int desplazamiento;
    const char *titulo;
    const char *descripcion;
    const char *version;
    const char *aceptar;
};
const TextosAcerca Textos[] = {
    {10000, "Tavrinu Aitorpena.",
     "Tavrinu Aitorpenaren Laguntza Programari esker, ordenadore pertsonal bat erabiliz 036 ereduko tavrinu "
     "aitorpenak egin daitezke, hain zuzen enpresariek, profesionalek eta aitorpena aurkeztera behartutako beste "
     "batzuek zerga ondorioetarako Arvendiako Foru Aldundiari aurkeztu behar dizkiotenak.",
     "%1 bertsioa", "&Ados"},
    {0, "Declaración Tavrin.",
     "La aplicación Declaración Tavrin permite confeccionar, desde un ordenador personal, declaraciones "
     "tavrines, Modelo 036, que han de presentar a efectos fiscales los empresarios, los profesionales y otros "
     "obligados tributarios, en la Diputación Foral de Arvendia.",
     "Versión %1", "&Aceptar"},
};

// Picks the entry whose offset equals the current one. With no match the last entry, Spanish, is
// used, so an offset of 500 shows the Spanish texts.
const TextosAcerca &TextosActuales()
{
    for (const TextosAcerca &t : Textos) {
        if (t.desplazamiento == DesplazamientoIdioma())
            return t;
    }
    return Textos[std::size(Textos) - 1];
}

QLabel *etiqueta(const char *nombre, QWidget *padre)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setWordWrap(true);
    return l;
}

} // namespace

frmAbout::frmAbout(QWidget *propietario)
    : QDialog(propietario, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(TextoIdioma(701));

    auto *dibujo = new QLabel(this);
    dibujo->setObjectName(QStringLiteral("picIcon"));
    dibujo->setPixmap(Icono(QStringLiteral("programa")).pixmap(48, 48));
    lblTitle_ = etiqueta("lblTitle", this);
    QFont grande = lblTitle_->font();
    grande.setPointSize(grande.pointSize() + 4);
    grande.setBold(true);
    lblTitle_->setFont(grande);
    lblVersion_ = etiqueta("lblVersion", this);
    lblDescription_ = etiqueta("lblDescription", this);
    lblcopy_ = etiqueta("lblcopy", this);
    lblcopy_->setText(QStringLiteral("© DTavrin taldea / Equipo DTavrin"));
    cmdOK_ = new QPushButton(this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses it; Escape closes the window as well.
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    const TextosAcerca &t = TextosActuales();
    lblTitle_->setText(QString::fromUtf8(t.titulo));
    lblDescription_->setText(QString::fromUtf8(t.descripcion));
    // The version replaces %1: with version 2.3.1 the Spanish line reads "Versión 2.3.1".
    lblVersion_->setText(QString::fromUtf8(t.version).arg(gEstado().VersionPrograma));
    cmdOK_->setText(QString::fromUtf8(t.aceptar));

    auto *rejilla = new QGridLayout(this);
    // The picture spans rows 0 to 2 of the first column, the notice spans both columns below it,
    // and only the text column stretches.
    rejilla->addWidget(dibujo, 0, 0, 3, 1, Qt::AlignTop);
    rejilla->addWidget(lblTitle_, 0, 1);
    rejilla->addWidget(lblVersion_, 1, 1);
    rejilla->addWidget(lblDescription_, 2, 1);
    rejilla->addWidget(lblcopy_, 3, 0, 1, 2);
    rejilla->addWidget(cmdOK_, 4, 1, Qt::AlignRight);
    rejilla->setColumnStretch(1, 1);
    // The wrapped texts decide the height the window needs at its width.
    constexpr int Ancho = 460;
    // heightForWidth gives the layout's height at 460 wide, or a value below 1 when the layout's
    // height does not depend on width; in that case only the width is fixed.
    const int alto = heightForWidth(Ancho);
    if (alto > 0)
        setFixedSize(Ancho, alto);
    else
        setFixedWidth(Ancho);
}
