/*
 * Applies a window's caption table to its controls, and lists the table rows whose control the
 * window lacks. Both entry points first index the window's descendants by objectName in a
 * ControlesPorNombre. They then walk the table once and find each row's control with one hash
 * lookup. AplicarCaptions then uses the object's type to choose which text property takes the
 * caption.
 */
#include "Captions.h"

#include "TablaTextos.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace {

// The window's objects by name, each name for the object findChild would
// find first: a window's own children before theirs, and one child's whole
// descent before the next child's.  Looked through once for the whole table
// instead of once for every row.
class ControlesPorNombre {
public:
    explicit ControlesPorNombre(QWidget *ventana)
        : ventana_(ventana)
    {
        // Indexing starts at the window's children, so the window itself has no entry by name and
        // is reached only through an empty or null row name.
        Anotar(ventana);
    }

    QObject *buscar(const char *nombre) const
    {
        // A null or empty name stands for the window, so a table row for the window's own title
        // always finds an object.
        if (nombre == nullptr || *nombre == '\0')
            return ventana_;
        // An unknown name gives nullptr, which both callers treat as a missing control.
        return nombres_.value(QString::fromUtf8(nombre), nullptr);
    }

private:
    void Anotar(const QObject *padre)
    {
        const QObjectList &hijos = padre->children();
        for (QObject *hijo : hijos) {
            const QString nombre = hijo->objectName();
            // The contains check keeps the first object noted under a name. All direct children
            // are noted before any recursion, so if a child and its own child are both named "ok",
            // the child wins.
            if (!nombre.isEmpty() && !nombres_.contains(nombre))
                nombres_.insert(nombre, hijo);
        }
        for (const QObject *hijo : hijos)
            Anotar(hijo);
    }

    QWidget *ventana_;
    QHash<QString, QObject *> nombres_;
};

// The window test comes first, so the window gets its title whatever type it is. A widget that
// matches none of the listed types also has its window title set.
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

// Actions are not widgets, so they are tested on their own; an object that is neither keeps its
// tooltip.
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
    const ControlesPorNombre controles(ventana);
    for (const CaptionControl &fila : tabla) {
        QObject *objeto = controles.buscar(fila.control);
        // A row whose control is absent is skipped silently; ControlesAusentes is what reports it.
        if (objeto == nullptr)
            continue;
        // A zero number leaves that property untouched, and the offset is added only to non-zero
        // numbers: caption 120 with offset 10000 reads text 10120.
        if (fila.caption != 0)
            PonerCaption(objeto, ventana, TablaTextos::Texto(fila.caption + desplazamiento));
        if (fila.tooltip != 0)
            PonerTooltip(objeto, TablaTextos::Texto(fila.tooltip + desplazamiento));
    }
}

QStringList ControlesAusentes(QWidget *ventana, std::span<const CaptionControl> tabla)
{
    QStringList ausentes;
    const ControlesPorNombre controles(ventana);
    for (const CaptionControl &fila : tabla) {
        // Rows for the window itself never appear here, because an empty name resolves to the
        // window.
        if (controles.buscar(fila.control) == nullptr)
            ausentes.append(QString::fromUtf8(fila.control));
    }
    return ausentes;
}
