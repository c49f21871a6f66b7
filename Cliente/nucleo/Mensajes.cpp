#include "Mensajes.h"

#include "TablaTextos.h"

#include "BaseDatos.h"
#include "Error.h"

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

namespace {

// Failures of the data server that the program explains in its own words:
// the error number and the text that says what to do.
struct ErrorExplicado {
    int numeroError;
    int numeroTexto;
};

constexpr ErrorExplicado kErroresExplicados[] = {
    // A save cut short left its journal in a folder that cannot be written.
    {comun::ErrRecuperacionSinEscritura, 960},
    // Another program changed the layout of the store while this one ran.
    {comun::ErrDisposicionCambiada, 990},
    // Another copy of the program restored a backup during a save.
    {comun::ErrArchivoSustituido, 992},
};

int textoDe(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const comun::Error *>(&error))
        for (const ErrorExplicado &x : kErroresExplicados)
            if (x.numeroError == e->numero())
                return x.numeroTexto;
    return 0;
}

} // namespace

QString DescripcionError(const std::exception &error)
{
    if (const int numero = textoDe(error))
        return TextoIdioma(numero);
    if (const auto *e = dynamic_cast<const comun::Error *>(&error))
        return QStringLiteral("%1 (%2)\n%3")
            .arg(e->numero())
            .arg(QString::fromStdString(e->fuente()), QString::fromStdString(e->descripcion()));
    return QString::fromUtf8(error.what());
}

QString DescripcionErrorBilingue(const std::exception &error)
{
    if (const int numero = textoDe(error))
        return TablaTextos::Texto(numero) + QStringLiteral("\n") +
               TablaTextos::Texto(numero + TablaTextos::DesplazamientoEuskera);
    return {};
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
