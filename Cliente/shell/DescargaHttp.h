#pragma once

#include <QByteArray>
#include <QUrl>

// One small download over http or https, run on the calling thread within a
// fixed time for the whole exchange: connection, request, headers, body and
// every redirect.  When the time is up the connection is closed at once and
// nothing keeps running behind it, whatever the server goes on sending.
namespace DescargaHttp {

enum class Resultado {
    Recibido,   // a 2xx answer arrived whole
    Excesivo,   // the body is longer than the largest accepted
    Fallo,      // no connection, an error status, a broken or oversized answer, or out of time
};

struct Respuesta {
    Resultado resultado = Resultado::Fallo;
    QByteArray cuerpo; // only when Recibido
};

// The most a server may send before its body begins.
constexpr qint64 TamanoMaximoCabeceras = 16 * 1024;
// Redirects followed; an https address never leads on to a plain http one.
constexpr int RedireccionesMaximas = 5;

// Asks for the address and waits, the user's input held meanwhile, for at
// most limiteMs milliseconds in all.
Respuesta Descargar(const QUrl &url, qint64 tamanoMaximo, int limiteMs);

} // namespace DescargaHttp
