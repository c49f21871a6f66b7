#pragma once

#include "SuperficieImpresion.h"

#include <QPainter>

#include <memory>
#include <optional>

class QPrinter;

// Draws on a printer or on a PDF file through a QPainter.  Positions are the
// form's millimetres from the corner of the printable area, where the
// painter of a printer starts; fonts are sized in points for the printer
// itself, and line widths are the printer's dots.
//
// To a printer every print document is a job of its own.  A file takes the
// whole run: separate jobs would each write the same file over the previous
// one, so the end of a document there only starts a new page.
class SuperficieImpresora : public SuperficieImpresion {
public:
    explicit SuperficieImpresora(QPrinter &impresora);
    ~SuperficieImpresora() override;

    void Linea(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color) override;
    void Recuadro(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color) override;
    void Relleno(PuntoMm a, PuntoMm b, const QColor &color) override;
    void Texto(PuntoMm esquina, const QString &texto, const EstiloLetra &estilo, const QColor &color) override;
    void Imagen(ImagenImpresion imagen, const RectMm &destino) override;
    void FinDocumento() override;
    bool EnviaTrabajos() const override;
    void Terminar() override;

    // True when the printer writes a file.
    bool EsArchivo() const;

    // Why the printer cannot take a run, in the user's language, or an empty
    // text when it can: no printer and no file chosen.
    static QString ComprobarImpresora(const QPrinter &impresora);

private:
    QPainter &Pintor();
    // The painter unscaled, as lines, boxes and pictures are drawn.
    QPainter &PintorSinEscala();
    QPointF Punto(PuntoMm p) const;
    QRectF Rect(PuntoMm a, PuntoMm b) const;
    void TerminarPintor();

    QPrinter &impresora_;
    QPainter pintor_;
    // The style the painter writes in now and its ascent in the printer's
    // dots: a form writes run after run of texts in one style, and setting
    // a font on the painter makes it look the font up again.
    std::optional<EstiloLetra> letraPintor_;
    double ascensoPintor_ = 0.0;
    // What the painter is scaled by while it writes in that style, and
    // what it is scaled by now.
    double escalaLetra_ = 1.0;
    double escalaPintor_ = 1.0;
    double ppp_ = 600.0;
    bool paginaPendiente_ = false;
    bool abierta_ = false;
};

// The text of a failure of the printer, with what to do about it.
QString TextoFalloImpresora();
