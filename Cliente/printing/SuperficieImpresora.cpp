#include "SuperficieImpresora.h"

#include "Mensajes.h"

#include <QPrinter>

namespace {

QString SegunIdioma(const char *castellano, const char *euskera)
{
    return QString::fromUtf8(DesplazamientoIdioma() == 0 ? castellano : euskera);
}

} // namespace

QString TextoFalloImpresora()
{
    return SegunIdioma(
        "No se ha podido imprimir: la impresora o el archivo elegidos no aceptan el trabajo.\n"
        "Elija una impresora o un archivo PDF en \"Opciones Impresora\" y vuelva a imprimir.",
        "Ezin izan da inprimatu: aukeratutako inprimagailuak edo fitxategiak ez du lana onartzen.\n"
        "Aukeratu inprimagailu bat edo PDF fitxategi bat \"Inprimagailuaren aukerak\" atalean eta inprimatu berriro.");
}

QString SuperficieImpresora::ComprobarImpresora(const QPrinter &impresora)
{
    const bool sinDestino = impresora.outputFormat() == QPrinter::PdfFormat
                                ? impresora.outputFileName().isEmpty()
                                : impresora.printerName().isEmpty();
    if (!sinDestino)
        return {};
    return SegunIdioma("No hay ninguna impresora instalada ni se ha elegido un archivo.\n"
                       "Elija una impresora o un archivo PDF en \"Opciones Impresora\" y vuelva a imprimir.",
                       "Ez dago inprimagailurik instalatuta eta ez da fitxategirik aukeratu.\n"
                       "Aukeratu inprimagailu bat edo PDF fitxategi bat \"Inprimagailuaren aukerak\" atalean "
                       "eta inprimatu berriro.");
}

SuperficieImpresora::SuperficieImpresora(QPrinter &impresora) : impresora_(impresora)
{
    impresora_.setFullPage(false);
    impresora_.setDocName(QStringLiteral("DTavrin"));
    // Line widths are printer dots; a file is drawn as a printer of 600
    // dots per inch would print it.
    if (EsArchivo())
        impresora_.setResolution(600);
}

SuperficieImpresora::~SuperficieImpresora()
{
    if (pintor_.isActive())
        pintor_.end();
}

bool SuperficieImpresora::EsArchivo() const
{
    return impresora_.outputFormat() == QPrinter::PdfFormat;
}

bool SuperficieImpresora::EnviaTrabajos() const
{
    return !EsArchivo();
}

QPainter &SuperficieImpresora::Pintor()
{
    if (!abierta_) {
        if (!pintor_.begin(&impresora_))
            throw ErrorImpresion(TextoFalloImpresora());
        ppp_ = impresora_.resolution();
        letraPintor_.reset();
        escalaPintor_ = 1.0;
        abierta_ = true;
        paginaPendiente_ = false;
        pintor_.setRenderHint(QPainter::Antialiasing);
        pintor_.setRenderHint(QPainter::TextAntialiasing);
    } else if (paginaPendiente_) {
        if (!impresora_.newPage())
            throw ErrorImpresion(TextoFalloImpresora());
        paginaPendiente_ = false;
    }
    return pintor_;
}

QPainter &SuperficieImpresora::PintorSinEscala()
{
    QPainter &p = Pintor();
    if (escalaPintor_ != 1.0) {
        p.setWorldTransform(QTransform());
        escalaPintor_ = 1.0;
    }
    return p;
}

QPointF SuperficieImpresora::Punto(PuntoMm p) const
{
    return {p.x.aPixeles(ppp_), p.y.aPixeles(ppp_)};
}

QRectF SuperficieImpresora::Rect(PuntoMm a, PuntoMm b) const
{
    return QRectF(Punto(a), Punto(b)).normalized();
}

void SuperficieImpresora::Linea(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color)
{
    QPainter &p = PintorSinEscala();
    p.setPen(QPen(color, anchoLinea, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawLine(Punto(a), Punto(b));
}

void SuperficieImpresora::Recuadro(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color)
{
    QPainter &p = PintorSinEscala();
    p.setPen(QPen(color, anchoLinea, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(Rect(a, b));
}

void SuperficieImpresora::Relleno(PuntoMm a, PuntoMm b, const QColor &color)
{
    QPainter &p = PintorSinEscala();
    p.fillRect(Rect(a, b), color);
}

void SuperficieImpresora::Texto(PuntoMm esquina, const QString &texto, const EstiloLetra &estilo, const QColor &color)
{
    QPainter &p = Pintor();
    if (letraPintor_ != estilo) {
        // A font is sized in whole dots of the device it draws on: 6.9
        // points at 600 dots per inch, 57.5 dots, would become 58, the size
        // of 7.  Sized in the nearest whole number of dots on a painter
        // scaled by what is left, the file and the printer get the size the
        // form asks for.  (A font many times larger on a painter scaled down
        // would do too, but the font engine keeps no glyph wider than about a
        // hundred dots: every text would load each of its glyphs again.)
        const double pixelesPintor = estilo.puntos * ppp_ / 72.0;
        const int entero = qMax(1, qRound(pixelesPintor));
        QFont letra = letras::Fuente(estilo);
        letra.setPixelSize(entero);
        p.setFont(letra);
        letraPintor_ = estilo;
        escalaLetra_ = pixelesPintor / entero;
        ascensoPintor_ = letras::Ascenso(estilo).aPixeles(ppp_);
    }
    // The painter stays scaled from text to text: a change of its
    // transform makes a file restate its whole drawing state.
    if (escalaPintor_ != escalaLetra_) {
        p.setWorldTransform(QTransform::fromScale(escalaLetra_, escalaLetra_));
        escalaPintor_ = escalaLetra_;
    }
    p.setPen(color);
    // The painter writes on the baseline; the form gives the top of the cell.
    const QPointF arriba = Punto(esquina);
    p.drawText(QPointF(arriba.x() / escalaPintor_, (arriba.y() + ascensoPintor_) / escalaPintor_), texto);
}

void SuperficieImpresora::Imagen(ImagenImpresion imagen, const RectMm &destino)
{
    QPainter &p = PintorSinEscala();
    imagenes::Dibujar(p, imagen,
                      QRectF(Punto({destino.x, destino.y}),
                             QSizeF(destino.ancho.aPixeles(ppp_), destino.alto.aPixeles(ppp_))));
}

void SuperficieImpresora::TerminarPintor()
{
    if (!abierta_)
        return;
    abierta_ = false;
    paginaPendiente_ = false;
    const bool terminado = pintor_.end();
    if (!terminado || impresora_.printerState() == QPrinter::Error || impresora_.printerState() == QPrinter::Aborted)
        throw ErrorImpresion(TextoFalloImpresora());
}

void SuperficieImpresora::FinDocumento()
{
    if (EsArchivo()) {
        if (abierta_)
            paginaPendiente_ = true;
        return;
    }
    TerminarPintor();
}

void SuperficieImpresora::Terminar()
{
    TerminarPintor();
}
