#pragma once

#include "ImagenesImpresion.h"
#include "Letras.h"
#include "Milimetros.h"

#include <QColor>
#include <QString>

#include <optional>
#include <stdexcept>

// What a print run draws on: a printer, a file or a test's recorder.  The
// form's procedures never reach it directly; they go through Imprimir, which
// keeps the printer's state (font, line width, colours) and turns every
// primitive of the form into these few calls, in millimetres from the
// corner of the printable area.
class SuperficieImpresion {
public:
    virtual ~SuperficieImpresion() = default;

    // A line from a to b, `anchoLinea` printer dots wide.
    virtual void Linea(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color) = 0;
    // The outline of the rectangle with corners a and b; the inside is left
    // as it is.
    virtual void Recuadro(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color) = 0;
    // The rectangle with corners a and b filled solid, its border in the
    // same colour.
    virtual void Relleno(PuntoMm a, PuntoMm b, const QColor &color) = 0;
    // A text whose cell has its top-left corner at `esquina`.
    virtual void Texto(PuntoMm esquina, const QString &texto, const EstiloLetra &estilo, const QColor &color) = 0;
    // A picture filling the rectangle.
    virtual void Imagen(ImagenImpresion imagen, const RectMm &destino) = 0;
    // Ends the current print document (one job on a printer).
    virtual void FinDocumento() = 0;
    // Whether each ended document leaves as a job of its own, which a
    // printer is given time to take before the next.  A file holds the
    // whole run as pages of one document, so nothing leaves until the end.
    virtual bool EnviaTrabajos() const { return true; }
    // Ends the run: whatever is still open is sent.
    virtual void Terminar() = 0;
};

// A printer or a file that cannot take the run.  The text says what failed
// and what the user can do, in the user's language.
class ErrorImpresion : public std::runtime_error {
public:
    explicit ErrorImpresion(const QString &texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString &texto() const { return texto_; }

private:
    QString texto_;
};
