#include "ComponenteComun.h"

#include "Enganches.h"
#include "Mensajes.h"
#include "Objeto.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstring>

namespace {

DialogosComponenteComun &dialogos()
{
    static DialogosComponenteComun d;
    return d;
}

void abrir(const char *direccion)
{
    if (dialogos().abrirDireccion)
        dialogos().abrirDireccion(QString::fromUtf8(direccion));
}

int elegir(int guardar, const char *sugerido, const char *filtro, int, char *elegido, int capacidad)
{
    if (!dialogos().elegirArchivo)
        return 0;
    const QByteArray ruta = dialogos()
                                .elegirArchivo(guardar != 0, QString::fromUtf8(sugerido),
                                               FiltroDialogo(QString::fromUtf8(filtro)))
                                .toUtf8();
    if (ruta.isEmpty() || ruta.size() >= capacidad)
        return 0;
    std::memcpy(elegido, ruta.constData(), size_t(ruta.size()) + 1);
    return 1;
}

void mostrar(const char *texto, const char *titulo, int tipo)
{
    Mensaje m;
    m.texto = QString::fromUtf8(texto);
    m.titulo = QString::fromUtf8(titulo);
    m.icono = tipo == QuelvarError ? IconoMensaje::Critico
              : tipo == QuelvarAviso ? IconoMensaje::Exclamacion
                                     : IconoMensaje::Informacion;
    ServicioMensajes::actual().mostrar(m);
}

} // namespace

bool InstalarComponenteComun(DialogosComponenteComun d)
{
    dialogos() = std::move(d);
    return quelvar_InstalarEnganches(comun::CarpetaPrograma(), &abrir, &elegir, &mostrar);
}

QString FiltroDialogo(const QString &filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList lineas;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = partes[i];
        descripcion.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        QStringList patrones;
        for (QString p : partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (!p.contains(QLatin1Char('*')) && !p.contains(QLatin1Char('.')))
                p = QStringLiteral("*.") + p;
            if (!p.isEmpty() && !patrones.contains(p))
                patrones.append(p);
        }
        lineas.append(descripcion.trimmed() + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + u')');
    }
    return lineas.join(QStringLiteral(";;"));
}
