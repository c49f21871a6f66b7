/*
 * Keeps the window names and their creators in a static hash keyed by the lower-cased name, with
 * each entry holding the name as it was registered.
 */
#include "RegistroPaginas.h"

#include "Error.h"

#include <QHash>
#include <QWidget>

namespace {

struct Entrada {
    QString nombre;
    RegistroPaginas::Creador creador;
};

QHash<QString, Entrada> &registro()
{
    // Created on first use, whatever the order of the start-up calls.
    static QHash<QString, Entrada> tabla;
    return tabla;
}

} // namespace

void RegistroPaginas::Registrar(const QString &nombre, Creador creador)
{
    // "FrmDatGen" and "frmdatgen" share one key, so the later one replaces the earlier.
    registro().insert(nombre.toLower(), Entrada{nombre, std::move(creador)});
}

QWidget *RegistroPaginas::Crear(const QString &nombre, QWidget *padre)
{
    const auto it = registro().constFind(nombre.toLower());
    if (it == registro().constEnd())
        comun::lanzar(comun::ErrCrearObjeto, "RegistroPaginas",
                      "No existe la ventana " + nombre.toStdString());
    QWidget *pagina = it->creador(padre);
    // A creator that names its own page keeps that name.
    if (pagina != nullptr && pagina->objectName().isEmpty())
        pagina->setObjectName(it->nombre);
    return pagina;
}

QStringList RegistroPaginas::Nombres()
{
    QStringList nombres;
    for (const Entrada &e : registro())
        nombres.append(e.nombre);
    nombres.sort(Qt::CaseInsensitive);
    return nombres;
}
