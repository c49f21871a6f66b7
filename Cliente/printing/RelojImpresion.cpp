/*
 * Holds the clock slot that print runs read, starting at a static system clock that reads the
 * steady clock and waits by running a nested event loop until a precise timer fires.
 */
#include "RelojImpresion.h"

#include <QEventLoop>
#include <QTimer>

RelojImpresion *&RelojImpresion::Actual()
{
    static RelojSistema sistema;
    static RelojImpresion *actual = &sistema;
    return actual;
}

std::chrono::milliseconds RelojSistema::Ahora()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void RelojSistema::Esperar(std::chrono::milliseconds duracion)
{
    if (duracion.count() <= 0)
        return;
    QEventLoop bucle;
    QTimer::singleShot(duracion, Qt::PreciseTimer, &bucle, &QEventLoop::quit);
    bucle.exec();
}
