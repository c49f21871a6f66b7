#include "ModGeneralControles.h"

#include "NumeroInicial.h"
#include "Rejilla.h"
#include "Twips.h"

#include <QLabel>
#include <QToolButton>

namespace MODGENERAL {

void MostrarEtiqueta(QLabel *etiqueta, const QString &texto)
{
    if (!texto.isEmpty())
        etiqueta->setText(texto);
    etiqueta->setVisible(!texto.isEmpty());
}

int BuscarFilaGrid(const Rejilla &rejilla, int columna, int32_t clave)
{
    // A cell without a number at its start reads 0, which is never a key.
    if (clave == 0)
        return 1;
    for (int f = 1; f < rejilla.filas(); ++f)
        if (NumeroInicial(rejilla.texto(f, columna)) == double(clave))
            return f;
    return 1;
}

void DarSitioBajoLaLista(Rejilla &rejilla, int fila)
{
    // The header row, the rows above `fila`, then a grid's height of rows.
    const int filas = fila + rejilla.filasVisibles();
    if (fila > 1 && rejilla.filas() < filas)
        rejilla.fijarFilas(filas);
}

void MostrarFlechaOrden(Rejilla &rejilla, QToolButton *ascendente, QToolButton *descendente, int columna,
                        bool ordenAscendente)
{
    ascendente->hide();
    descendente->hide();
    rejilla.quitarMarcaCabecera();
    if (columna <= 0)
        return;
    QToolButton *flecha = ordenAscendente ? ascendente : descendente;
    const int izquierda = rejilla.marcarCabecera(columna, flecha->width());
    flecha->move(rejilla.mapTo(flecha->parentWidget(), QPoint(izquierda, 0)).x(),
                 rejilla.y() + PixelesDesdeTwips(65));
    flecha->show();
    flecha->raise();
}

} // namespace MODGENERAL
