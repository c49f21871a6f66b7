/*
 * Builds a stand-alone help window: back, forward and contents buttons above a text browser that
 * shows HTML pages from the language's folder under Ayuda in the program folder. The browser's
 * history signals enable the back and forward buttons, and each change of source sets the window
 * title to text 633 plus the page's document title. AbrirTema resolves a topic against the folder
 * of the current language and shows a short notice with the path when the file is missing.
 */
#include "VentanaAyuda.h"

#include "Iconos.h"
#include "Mensajes.h"
#include "Objeto.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QToolButton *Boton(QWidget *padre, const char *nombre, const char *icono)
{
    auto *boton = new QToolButton(padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->setIcon(Icono(QLatin1String(icono)));
    boton->setAutoRaise(true);
    return boton;
}

} // namespace

// Qt::Window makes it a top-level window even though it has a parent.
VentanaAyuda::VentanaAyuda(QWidget *padre) : QWidget(padre, Qt::Window)
{
    setObjectName(QStringLiteral("frmAyuda"));
    // The help never keeps the program running once the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 620);

    atras_ = Boton(this, "cmdAtras", "anterior");
    adelante_ = Boton(this, "cmdAdelante", "siguiente");
    QToolButton *indice = Boton(this, "cmdIndice", "inicio");
    navegador_ = new QTextBrowser(this);
    navegador_->setObjectName(QStringLiteral("txtAyuda"));
    // Links outside the help open in the system's browser.
    navegador_->setOpenExternalLinks(true);

    connect(atras_, &QToolButton::clicked, navegador_, &QTextBrowser::backward);
    connect(adelante_, &QToolButton::clicked, navegador_, &QTextBrowser::forward);
    // Reads the language when clicked, so it follows a change of language made after the window
    // was built.
    connect(indice, &QToolButton::clicked, this, [this] { AbrirTema(PaginaIndice()); });
    connect(navegador_, &QTextBrowser::backwardAvailable, atras_, &QToolButton::setEnabled);
    connect(navegador_, &QTextBrowser::forwardAvailable, adelante_, &QToolButton::setEnabled);
    connect(navegador_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(TextoIdioma(633) + QStringLiteral(" - ") + navegador_->documentTitle()); });
    // Stay off until the browser reports history it can move through.
    atras_->setEnabled(false);
    adelante_->setEnabled(false);

    auto *barra = new QHBoxLayout;
    barra->addWidget(atras_);
    barra->addWidget(adelante_);
    barra->addWidget(indice);
    barra->addStretch();
    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(4, 4, 4, 4);
    capa->addLayout(barra);
    capa->addWidget(navegador_);
}

QString VentanaAyuda::CarpetaAyuda()
{
    // Example: offset 0 gives the folder Ayuda/Ayuda inside the program folder, and a nonzero
    // offset gives Ayuda/Laguntza.
    const QString idioma = DesplazamientoIdioma() != 0 ? QStringLiteral("Laguntza") : QStringLiteral("Ayuda");
    return QDir(QString::fromStdString(comun::CarpetaPrograma())).filePath(QStringLiteral("Ayuda/") + idioma);
}

QString VentanaAyuda::PaginaIndice()
{
    return DesplazamientoIdioma() != 0 ? QStringLiteral("aurkibidea.htm") : QStringLiteral("indice.htm");
}

void VentanaAyuda::AbrirTema(const QString &tema)
{
    const QString archivo = QDir(CarpetaAyuda()).filePath(tema);
    // Reset first, so a missing page does not keep the earlier page's title.
    setWindowTitle(TextoIdioma(633));
    if (!QFileInfo(archivo).isFile()) {
        // The heading and path are escaped, so their characters show as text, not markup.
        navegador_->setHtml(QStringLiteral("<h2>%1</h2><p>%2</p>")
                                .arg(TextoIdioma(633).toHtmlEscaped(),
                                     QDir::toNativeSeparators(archivo).toHtmlEscaped()));
        return;
    }
    // Relative links and images in the page resolve inside the language's folder.
    navegador_->setSearchPaths({CarpetaAyuda()});
    navegador_->setSource(QUrl::fromLocalFile(archivo));
}

QString VentanaAyuda::ArchivoActual() const
{
    return navegador_->source().toLocalFile();
}
