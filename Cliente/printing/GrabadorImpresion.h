#pragma once

#include "SuperficieImpresion.h"

#include <QList>

// A surface that draws nothing and keeps every call, for the tests: where
// each line, box, text and picture stands on the page, in which font and
// colours, at which line width, and in which print document.
struct LlamadaImpresion {
    enum class Tipo { Linea, Recuadro, Relleno, Texto, Imagen };
    Tipo tipo = Tipo::Linea;
    // Lines and boxes: the two points; texts: the top-left corner of the
    // cell in `a`; pictures: the top-left corner in `a`, the size in `tamano`.
    PuntoMm a;
    PuntoMm b;
    PuntoMm tamano;
    QString texto;
    EstiloLetra letra;
    QColor color;
    float anchoLinea = 0;
    ImagenImpresion imagen = ImagenImpresion::Ninguna;
    int trabajo = 0;  // the print document, from 0
};

class GrabadorImpresion : public SuperficieImpresion {
public:
    void Linea(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color) override;
    void Recuadro(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color) override;
    void Relleno(PuntoMm a, PuntoMm b, const QColor &color) override;
    void Texto(PuntoMm esquina, const QString &texto, const EstiloLetra &estilo, const QColor &color) override;
    void Imagen(ImagenImpresion imagen, const RectMm &destino) override;
    void FinDocumento() override;
    void Terminar() override;

    const QList<LlamadaImpresion> &Llamadas() const { return llamadas_; }
    // The documents ended so far.
    int Documentos() const { return documentos_; }
    bool Terminado() const { return terminado_; }
    // The texts of one document, in drawing order.
    QList<LlamadaImpresion> Textos(int trabajo) const;
    // The first text of that content in a document; null when there is none.
    const LlamadaImpresion *BuscarTexto(int trabajo, const QString &texto) const;
    void Limpiar();

private:
    // A new call of that kind, in the document being drawn.
    LlamadaImpresion &Anotar(LlamadaImpresion::Tipo tipo);
    // A line, a box or a fill between two points.
    void Trazo(LlamadaImpresion::Tipo tipo, PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color);

    QList<LlamadaImpresion> llamadas_;
    int documentos_ = 0;
    bool terminado_ = false;
};
