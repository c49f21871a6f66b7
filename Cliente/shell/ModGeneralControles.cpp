#include "ModGeneralControles.h"

#include "NumeroInicial.h"
#include "Rejilla.h"

#include <QLabel>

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
    if (rejilla.filas() == 16 && fila > 1)
        rejilla.fijarFilas(rejilla.filas() + fila);
}

} // namespace MODGENERAL
