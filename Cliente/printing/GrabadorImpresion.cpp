/*
 * Keeps every drawing call, in order, as a LlamadaImpresion without drawing anything. Each call is
 * tagged with the number of documents ended so far, so the tests can pick out one document's
 * calls. Anotar appends the record, and each primitive then fills its own fields. FinDocumento
 * only moves the tag on for the calls after it, and Limpiar resets both the list and the count.
 */
#include "GrabadorImpresion.h"

using Tipo = LlamadaImpresion::Tipo;

LlamadaImpresion &GrabadorImpresion::Anotar(Tipo tipo)
{
    // The returned reference is filled at once, before anything else changes the list.
    LlamadaImpresion &l = llamadas_.emplace_back();
    l.tipo = tipo;
    // Calls before any FinDocumento get 0; after two FinDocumento calls they get 2.
    l.trabajo = documentos_;
    return l;
}

void GrabadorImpresion::Trazo(Tipo tipo, PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color)
{
    LlamadaImpresion &l = Anotar(tipo);
    l.a = a;
    l.b = b;
    l.anchoLinea = anchoLinea;
    l.color = color;
}

void GrabadorImpresion::Linea(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color)
{
    Trazo(Tipo::Linea, a, b, anchoLinea, color);
}

void GrabadorImpresion::Recuadro(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color)
{
    Trazo(Tipo::Recuadro, a, b, anchoLinea, color);
}

void GrabadorImpresion::Relleno(PuntoMm a, PuntoMm b, const QColor &color)
{
    // A fill has no line width of its own.
    Trazo(Tipo::Relleno, a, b, 0, color);
}

void GrabadorImpresion::Texto(PuntoMm esquina, const QString &texto, const EstiloLetra &estilo, const QColor &color)
{
    LlamadaImpresion &l = Anotar(Tipo::Texto);
    l.a = esquina;
    l.texto = texto;
    l.letra = estilo;
    l.color = color;
}

void GrabadorImpresion::Imagen(ImagenImpresion imagen, const RectMm &destino)
{
    LlamadaImpresion &l = Anotar(Tipo::Imagen);
    // The rectangle is split into its corner in `a` and its size in `tamano`; `b` keeps its
    // default.
    l.a = {destino.x, destino.y};
    l.tamano = {destino.ancho, destino.alto};
    l.imagen = imagen;
}

void GrabadorImpresion::FinDocumento()
{
    ++documentos_;
}

void GrabadorImpresion::Terminar()
{
    // Only the flag changes; calls made later are still recorded.
    terminado_ = true;
}

QList<LlamadaImpresion> GrabadorImpresion::Textos(int trabajo) const
{
    // A linear scan in recording order that returns copies; an unknown document gives an empty
    // list.
    QList<LlamadaImpresion> r;
    for (const LlamadaImpresion &l : llamadas_) {
        if (l.trabajo == trabajo && l.tipo == LlamadaImpresion::Tipo::Texto)
            r.append(l);
    }
    return r;
}

const LlamadaImpresion *GrabadorImpresion::BuscarTexto(int trabajo, const QString &texto) const
{
    for (const LlamadaImpresion &l : llamadas_) {
        if (l.trabajo == trabajo && l.tipo == LlamadaImpresion::Tipo::Texto && l.texto == texto)
            return &l;
    }
    return nullptr;
}

void GrabadorImpresion::Limpiar()
{
    llamadas_.clear();
    // The next calls are tagged 0 again.
    documentos_ = 0;
    terminado_ = false;
}
