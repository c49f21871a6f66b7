#include "GrabadorImpresion.h"

void GrabadorImpresion::Linea(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color)
{
    LlamadaImpresion l;
    l.tipo = LlamadaImpresion::Tipo::Linea;
    l.a = a;
    l.b = b;
    l.anchoLinea = anchoLinea;
    l.color = color;
    l.trabajo = documentos_;
    llamadas_.append(l);
}

void GrabadorImpresion::Recuadro(PuntoMm a, PuntoMm b, float anchoLinea, const QColor &color)
{
    LlamadaImpresion l;
    l.tipo = LlamadaImpresion::Tipo::Recuadro;
    l.a = a;
    l.b = b;
    l.anchoLinea = anchoLinea;
    l.color = color;
    l.trabajo = documentos_;
    llamadas_.append(l);
}

void GrabadorImpresion::Relleno(PuntoMm a, PuntoMm b, const QColor &color)
{
    LlamadaImpresion l;
    l.tipo = LlamadaImpresion::Tipo::Relleno;
    l.a = a;
    l.b = b;
    l.color = color;
    l.trabajo = documentos_;
    llamadas_.append(l);
}

void GrabadorImpresion::Texto(PuntoMm esquina, const QString &texto, const EstiloLetra &estilo, const QColor &color)
{
    LlamadaImpresion l;
    l.tipo = LlamadaImpresion::Tipo::Texto;
    l.a = esquina;
    l.texto = texto;
    l.letra = estilo;
    l.color = color;
    l.trabajo = documentos_;
    llamadas_.append(l);
}

void GrabadorImpresion::Imagen(ImagenImpresion imagen, const RectMm &destino)
{
    LlamadaImpresion l;
    l.tipo = LlamadaImpresion::Tipo::Imagen;
    l.a = {destino.x, destino.y};
    l.tamano = {destino.ancho, destino.alto};
    l.imagen = imagen;
    l.trabajo = documentos_;
    llamadas_.append(l);
}

void GrabadorImpresion::FinDocumento()
{
    ++documentos_;
}

void GrabadorImpresion::Terminar()
{
    terminado_ = true;
}

QList<LlamadaImpresion> GrabadorImpresion::Textos(int trabajo) const
{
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
    documentos_ = 0;
    terminado_ = false;
}
