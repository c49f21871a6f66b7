#pragma once

#include "Mensajes.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Records every message and focus request and answers from a script
// (Aceptar when the script is empty).  Installs itself for its lifetime.
class GrabadorMensajes : public ServicioMensajes {
public:
    GrabadorMensajes() { ServicioMensajes::instalar(this); }
    ~GrabadorMensajes() override { ServicioMensajes::instalar(nullptr); }

    RespuestaMensaje mostrar(const Mensaje &m) override
    {
        mensajes.push_back(m);
        if (respuestas.empty())
            return m.botones == BotonesMensaje::SiNo || m.botones == BotonesMensaje::SiNoCancelar
                       ? RespuestaMensaje::Si
                       : RespuestaMensaje::Aceptar;
        RespuestaMensaje r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    void pedirFoco(const QString &control) override
    {
        focos.append(control);
        if (alPedirFoco)
            alPedirFoco(control);
    }

    std::vector<int> numeros() const
    {
        std::vector<int> r;
        for (const auto &m : mensajes)
            r.push_back(m.numeroTexto);
        return r;
    }
    void limpiar()
    {
        mensajes.clear();
        focos.clear();
        respuestas.clear();
    }

    std::vector<Mensaje> mensajes;
    QStringList focos;
    std::deque<RespuestaMensaje> respuestas;
    // Also moves the focus, where a test needs it to go where the program
    // sends it.
    std::function<void(const QString &)> alPedirFoco;
};
