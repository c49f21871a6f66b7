#include "Mensajes.h"

#include "TablaTextos.h"

namespace {

class ServicioPorDefecto : public ServicioMensajes {
public:
    RespuestaMensaje mostrar(const Mensaje &) override { return RespuestaMensaje::Aceptar; }
    void pedirFoco(const QString &) override {}
};

ServicioMensajes *&instalado()
{
    static ServicioMensajes *s = nullptr;
    return s;
}

int &desplazamiento()
{
    static int d = 0;
    return d;
}

} // namespace

ServicioMensajes &ServicioMensajes::actual()
{
    static ServicioPorDefecto porDefecto;
    return instalado() ? *instalado() : porDefecto;
}

void ServicioMensajes::instalar(ServicioMensajes *servicio)
{
    instalado() = servicio;
}

int DesplazamientoIdioma()
{
    return desplazamiento();
}

void FijarDesplazamientoIdioma(int d)
{
    desplazamiento() = d;
}

QString TextoIdioma(int numero)
{
    return TablaTextos::Texto(numero + DesplazamientoIdioma());
}

RespuestaMensaje MostrarMensaje(int numeroTexto, int numeroTitulo, IconoMensaje icono, BotonesMensaje botones)
{
    Mensaje m{numeroTexto, numeroTitulo, TextoIdioma(numeroTexto), TextoIdioma(numeroTitulo), icono, botones};
    return ServicioMensajes::actual().mostrar(m);
}

RespuestaMensaje MostrarMensajeTexto(const QString &texto, int numeroTitulo, IconoMensaje icono,
                                     BotonesMensaje botones)
{
    Mensaje m{0, numeroTitulo, texto, TextoIdioma(numeroTitulo), icono, botones};
    return ServicioMensajes::actual().mostrar(m);
}

void PedirFoco(const QString &control)
{
    ServicioMensajes::actual().pedirFoco(control);
}
