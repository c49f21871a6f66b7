#include "ServicioComprobaciones.h"

#include "Error.h"
#include "Objeto.h"

namespace {

class ServicioPorDefecto : public ServicioComprobaciones {
public:
    void IndicarOcupado(bool) override {}

    bool ValidaNifCif(const QString &nif) override
    {
        // The component is created for this one call and released at once.
        // A component that cannot be created or answered says nothing about
        // the tax id: it is taken as not valid, so that the user is told and
        // no unchecked tax id is stored.
        try {
            std::unique_ptr<comun::Objeto> miscelaneos = comun::CrearObjeto("QuelvarComunLib.cMiscelaneos");
            comun::Variant texto(nif.toStdString());
            return miscelaneos->llamar("ValidaNifCif", {&texto}).aBooleano();
        } catch (const comun::Error &) {
            return false;
        }
    }
};

ServicioComprobaciones *&instalado()
{
    static ServicioComprobaciones *s = nullptr;
    return s;
}

} // namespace

ServicioComprobaciones &ServicioComprobaciones::actual()
{
    static ServicioPorDefecto porDefecto;
    return instalado() ? *instalado() : porDefecto;
}

void ServicioComprobaciones::instalar(ServicioComprobaciones *servicio)
{
    instalado() = servicio;
}

RespuestaMensaje MostrarMensajeTitulo(int numeroTexto, const QString &titulo, IconoMensaje icono,
                                      BotonesMensaje botones)
{
    const Mensaje m{numeroTexto, 0, TextoIdioma(numeroTexto), titulo, icono, botones};
    return ServicioMensajes::actual().mostrar(m);
}
