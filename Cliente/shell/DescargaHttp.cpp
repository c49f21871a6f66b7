/*
 * Implements a minimal HTTP/1.1 GET over QSslSocket under one deadline for the whole exchange,
 * redirects included. Descargar follows redirects hop by hop and calls Pedir for each one. Pedir
 * connects, sends one request and parses the status line and headers with LeerCabecera. It then
 * collects the body by Content-Length, by chunked coding through UnirTrozos, or until the server
 * closes. Size limits end an over-long answer as Excesivo. The nested event loop shuts out user
 * input, so the user's actions wait meanwhile.
 */
#include "DescargaHttp.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QList>
#include <QSslSocket>
#include <QTimer>

namespace DescargaHttp {

namespace {

bool DireccionDeRed(const QUrl &url)
{
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
           (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

bool Segura(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

QByteArray Peticion(const QUrl &url)
{
    // The path is sent fully encoded, an empty path becomes "/" and the query is appended after
    // "?".
    QByteArray ruta = url.path(QUrl::FullyEncoded).toLatin1();
    if (ruta.isEmpty())
        ruta = "/";
    if (url.hasQuery())
        ruta += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray equipo = url.host(QUrl::FullyEncoded).toLatin1();
    // An IPv6 literal contains ':' and so is bracketed in the Host header (::1 becomes [::1]); a
    // port is added only when the address names one, as in :8080.
    if (equipo.contains(':'))
        equipo = '[' + equipo + ']';
    if (url.port() != -1)
        equipo += ':' + QByteArray::number(url.port());
    // Connection: close lets a body of unannounced length end with the connection, and identity
    // asks for a body with no compression to undo.
    return "GET " + ruta + " HTTP/1.1\r\nHost: " + equipo +
           "\r\nAccept: */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

// What the status line and headers say.
struct Cabecera {
    bool valida = false;
    int estado = 0;
    qint64 longitud = -1; // -1: until the connection closes
    bool trozos = false;  // chunked transfer coding
    QByteArray ubicacion;
};

Cabecera LeerCabecera(const QByteArray &bloque)
{
    Cabecera c;
    const QList<QByteArray> lineas = bloque.split('\n');
    const QList<QByteArray> partes = lineas.value(0).trimmed().split(' ');
    // Lines are split on '\n' alone, and trimming drops a trailing '\r'. The status line must
    // begin with "HTTP/1." and carry a number from 200 to 599, so 1xx answers stay invalid.
    if (partes.size() < 2 || !partes[0].startsWith("HTTP/1."))
        return c;
    bool ok = false;
    c.estado = partes[1].toInt(&ok);
    if (!ok || c.estado < 200 || c.estado > 599)
        return c;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const qsizetype dos = lineas[i].indexOf(':');
        // A line with no colon, or with an empty name, is ignored.
        if (dos <= 0)
            continue;
        const QByteArray nombre = lineas[i].left(dos).trimmed().toLower();
        const QByteArray valor = lineas[i].mid(dos + 1).trimmed();
        if (nombre == "content-length") {
            const qint64 n = valor.toLongLong(&ok);
            // Two different lengths cannot both be right.
            if (!ok || n < 0 || (c.longitud >= 0 && c.longitud != n))
                return c;
            c.longitud = n;
        } else if (nombre == "transfer-encoding") {
            const QByteArray codigo = valor.toLower();
            // Only chunked and identity are accepted; any other coding, such as gzip, makes the
            // whole header invalid.
            if (codigo == "chunked")
                c.trozos = true;
            else if (codigo != "identity")
                return c;
        } else if (nombre == "location") {
            c.ubicacion = valor;
        }
    }
    // Chunked coding overrides Content-Length, so the chunks alone decide where the body ends.
    if (c.trozos)
        c.longitud = -1;
    c.valida = true;
    return c;
}

enum class Trozos { Incompletos, Completos, Invalidos };

// Joins the chunks received so far into the body.
Trozos UnirTrozos(const QByteArray &crudo, QByteArray &cuerpo)
{
    // The body is rebuilt from the start on each call, so the caller passes every byte received so
    // far.
    cuerpo.clear();
    qsizetype pos = 0;
    for (;;) {
        const qsizetype fin = crudo.indexOf("\r\n", pos);
        if (fin < 0)
            return Trozos::Incompletos;
        QByteArray linea = crudo.mid(pos, fin - pos);
        // Chunk extensions after ';' are dropped and the size is read as hex: "1a;x=y" gives 26.
        if (const qsizetype extension = linea.indexOf(';'); extension >= 0)
            linea.truncate(extension);
        bool ok = false;
        const qint64 tamano = linea.trimmed().toLongLong(&ok, 16);
        if (!ok || tamano < 0)
            return Trozos::Invalidos;
        pos = fin + 2;
        // A zero-size chunk ends the body; any trailer lines after it are not read.
        if (tamano == 0)
            return Trozos::Completos;
        // Each chunk needs its data plus the closing CRLF: size 5 needs 7 bytes after the size
        // line.
        if (crudo.size() - pos < tamano + 2)
            return Trozos::Incompletos;
        cuerpo += crudo.mid(pos, tamano);
        if (crudo.mid(pos + tamano, 2) != "\r\n")
            return Trozos::Invalidos;
        pos += tamano + 2;
    }
}

// One request and its answer, within what is left of the time.
struct Paso {
    Resultado resultado = Resultado::Fallo;
    QByteArray cuerpo;
    QUrl siguiente; // where a redirect leads
};

Paso Pedir(const QUrl &url, qint64 tamanoMaximo, const QDeadlineTimer &plazo)
{
    Paso paso;
    const bool segura = Segura(url);
    // An expired deadline, or https without TLS support, fails without connecting.
    if (plazo.hasExpired() || (segura && !QSslSocket::supportsSsl()))
        return paso;

    QSslSocket socket; // a plain connection unless the address is https
    // The socket takes no more from the system than one answer may hold,
    // so a flood waits in the system's buffers, not in ours.
    socket.setReadBufferSize(64 * 1024);
    QEventLoop bucle;
    bool terminado = false;
    // Only the first outcome is kept, so a signal arriving after the end (a disconnect after the
    // timeout, say) changes nothing.
    auto terminar = [&](Resultado r) {
        if (terminado)
            return;
        paso.resultado = r;
        terminado = true;
        bucle.quit();
    };

    QByteArray recibido;
    bool cabeceraLeida = false;
    Cabecera cabecera;
    auto leer = [&] {
        while (!terminado && socket.bytesAvailable() > 0) {
            recibido += socket.read(64 * 1024);
            if (!cabeceraLeida) {
                qsizetype fin = recibido.indexOf("\r\n\r\n");
                qsizetype separador = 4;
                // A bare "\n\n" also ends the headers when it comes first; separador is the length
                // of whichever ending was found, removed with the headers.
                if (const qsizetype corto = recibido.indexOf("\n\n"); corto >= 0 && (fin < 0 || corto < fin)) {
                    fin = corto;
                    separador = 2;
                }
                // With no end found yet, more than TamanoMaximoCabeceras bytes fails; with the end
                // found, an end beyond that limit fails.
                if (fin < 0 ? recibido.size() > TamanoMaximoCabeceras : fin > TamanoMaximoCabeceras)
                    return terminar(Resultado::Fallo);
                if (fin < 0)
                    continue;
                cabecera = LeerCabecera(recibido.left(fin));
                recibido.remove(0, fin + separador);
                cabeceraLeida = true;
                if (!cabecera.valida)
                    return terminar(Resultado::Fallo);
                // The Location is resolved against the current address, so a relative one works.
                // The hop reports Fallo with siguiente set, and Descargar follows it.
                if (cabecera.estado >= 300 && cabecera.estado < 400 && !cabecera.ubicacion.isEmpty()) {
                    paso.siguiente = url.resolved(QUrl::fromEncoded(cabecera.ubicacion));
                    return terminar(Resultado::Fallo);
                }
                // A 3xx without Location, and every 4xx or 5xx, fails here.
                if (cabecera.estado >= 300)
                    return terminar(Resultado::Fallo);
                // An announced length above the limit ends the download as Excesivo before any of
                // the body is read.
                if (cabecera.longitud > tamanoMaximo)
                    return terminar(Resultado::Excesivo);
            }
            if (cabecera.trozos) {
                // The chunk sizes may add a little to the body's own length.
                if (recibido.size() > 2 * tamanoMaximo + TamanoMaximoCabeceras)
                    return terminar(Resultado::Excesivo);
                const Trozos t = UnirTrozos(recibido, paso.cuerpo);
                // The joined body is checked against the limit before the chunk state, so an
                // over-long answer is Excesivo even when a later chunk is malformed.
                if (paso.cuerpo.size() > tamanoMaximo)
                    return terminar(Resultado::Excesivo);
                if (t == Trozos::Invalidos)
                    return terminar(Resultado::Fallo);
                if (t == Trozos::Completos)
                    return terminar(Resultado::Recibido);
                continue;
            }
            // A plain body stops as soon as the announced length has arrived; left() drops any
            // bytes beyond it.
            if (recibido.size() > tamanoMaximo)
                return terminar(Resultado::Excesivo);
            if (cabecera.longitud >= 0 && recibido.size() >= cabecera.longitud) {
                paso.cuerpo = recibido.left(cabecera.longitud);
                return terminar(Resultado::Recibido);
            }
        }
    };
    // The server closed: the answer is whole only when its length was not
    // announced otherwise.
    auto cerrada = [&] {
        leer();
        if (terminado)
            return;
        // An answer of unannounced length ends with the close. A close before the announced length
        // or the last chunk fails.
        if (cabeceraLeida && !cabecera.trozos && cabecera.longitud < 0) {
            paso.cuerpo = recibido;
            return terminar(Resultado::Recibido);
        }
        terminar(Resultado::Fallo);
    };

    const QByteArray peticion = Peticion(url);
    auto pedir = [&] { socket.write(peticion); };
    if (segura)
        QObject::connect(&socket, &QSslSocket::encrypted, &bucle, pedir);
    else
        QObject::connect(&socket, &QAbstractSocket::connected, &bucle, pedir);
    QObject::connect(&socket, &QSslSocket::readyRead, &bucle, leer);
    QObject::connect(&socket, &QSslSocket::disconnected, &bucle, cerrada);
    QObject::connect(&socket, &QSslSocket::errorOccurred, &bucle, [&](QAbstractSocket::SocketError e) {
        // The remote side closing is handled as an ordinary close; any other socket error fails.
        if (e == QAbstractSocket::RemoteHostClosedError)
            cerrada();
        else
            terminar(Resultado::Fallo);
    });
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &bucle, [&] { terminar(Resultado::Fallo); });
    // The timer gets what remains of the shared deadline, so every hop uses only the time earlier
    // hops left.
    limite.start(static_cast<int>(plazo.remainingTime()));

    // The default ports are 443 for https and 80 for http.
    const quint16 puerto = static_cast<quint16>(url.port(segura ? 443 : 80));
    if (segura)
        socket.connectToHostEncrypted(url.host(), puerto);
    else
        socket.connectToHost(url.host(), puerto);
    // A signal emitted during the connect call may already have ended the step. A quit issued
    // before exec does not stop a later exec, so without this test the loop would wait with
    // nothing left to quit it.
    if (!terminado)
        bucle.exec(QEventLoop::ExcludeUserInputEvents);
    // Closed at once, whatever is still on its way.
    socket.abort();
    // The body is kept only for Recibido, so Excesivo and Fallo return no partial data.
    if (paso.resultado != Resultado::Recibido)
        paso.cuerpo.clear();
    return paso;
}

} // namespace

Respuesta Descargar(const QUrl &url, qint64 tamanoMaximo, int limiteMs)
{
    // One deadline covers every hop of the download.
    const QDeadlineTimer plazo(limiteMs);
    QUrl actual = url;
    // The loop allows the first request plus up to RedireccionesMaximas redirects; one more
    // redirect ends with a default Respuesta.
    for (int salto = 0; salto <= RedireccionesMaximas; ++salto) {
        // Each target is checked again, so a redirect to a non-http address gives a default
        // Respuesta.
        if (!DireccionDeRed(actual))
            return {};
        Paso paso = Pedir(actual, tamanoMaximo, plazo);
        if (paso.siguiente.isEmpty())
            return {paso.resultado, std::move(paso.cuerpo)};
        // A redirect from https down to plain http is refused.
        if (Segura(actual) && !Segura(paso.siguiente))
            return {};
        actual = paso.siguiente;
    }
    return {};
}

} // namespace DescargaHttp
