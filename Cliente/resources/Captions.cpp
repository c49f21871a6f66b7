#include "Captions.h"

#include "TablaTextos.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace {

QObject *BuscarControl(QWidget *ventana, const char *nombre)
{
    if (nombre == nullptr || *nombre == '\0')
        return ventana;
    return ventana->findChild<QObject *>(QString::fromUtf8(nombre));
}

void PonerCaption(QObject *objeto, QWidget *ventana, const QString &texto)
{
    if (objeto == ventana)
        ventana->setWindowTitle(texto);
    else if (auto *boton = qobject_cast<QAbstractButton *>(objeto))
        boton->setText(texto);
    else if (auto *etiqueta = qobject_cast<QLabel *>(objeto))
        etiqueta->setText(texto);
    else if (auto *marco = qobject_cast<QGroupBox *>(objeto))
        marco->setTitle(texto);
    else if (auto *menu = qobject_cast<QMenu *>(objeto))
        menu->setTitle(texto);
    else if (auto *accion = qobject_cast<QAction *>(objeto))
        accion->setText(texto);
    else if (auto *control = qobject_cast<QWidget *>(objeto))
        control->setWindowTitle(texto);
}

void PonerTooltip(QObject *objeto, const QString &texto)
{
    if (auto *accion = qobject_cast<QAction *>(objeto))
        accion->setToolTip(texto);
    else if (auto *control = qobject_cast<QWidget *>(objeto))
        control->setToolTip(texto);
}

} // namespace

void AplicarCaptions(QWidget *ventana, std::span<const CaptionControl> tabla, int desplazamiento)
{
    for (const CaptionControl &fila : tabla) {
        QObject *objeto = BuscarControl(ventana, fila.control);
        if (objeto == nullptr)
            continue;
        if (fila.caption != 0)
            PonerCaption(objeto, ventana, TablaTextos::Texto(fila.caption + desplazamiento));
        if (fila.tooltip != 0)
            PonerTooltip(objeto, TablaTextos::Texto(fila.tooltip + desplazamiento));
    }
}

QStringList ControlesAusentes(QWidget *ventana, std::span<const CaptionControl> tabla)
{
    QStringList ausentes;
    for (const CaptionControl &fila : tabla) {
        if (BuscarControl(ventana, fila.control) == nullptr)
            ausentes.append(QString::fromUtf8(fila.control));
    }
    return ausentes;
}
