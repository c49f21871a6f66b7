/*
 * A single-selection list whose rows each carry a hidden key in Qt::UserRole beside their visible
 * text. Rows are found either by key or by the start of their text. Taking a row, by double click
 * or through the key filter, emits elegido with its index. The two static helpers turn a numeric
 * code into its key and a key back into its code.
 */
#include "ListaSeleccion.h"

#include <QKeyEvent>

namespace {
constexpr int RolClave = Qt::UserRole;
}

ListaSeleccion::ListaSeleccion(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit elegido(row(item)); });
}

QString ListaSeleccion::ClaveDeCodigo(const QString &codigo)
{
    bool numerico = false;
    codigo.trimmed().toDouble(&numerico);
    return numerico ? QStringLiteral("c") + codigo : codigo;
}

QString ListaSeleccion::CodigoDeClave(const QString &clave)
{
    // The prefix is matched in either case, so "C20" also gives "20". A lone "c", or "cAB", is
    // returned unchanged.
    if (clave.size() > 1 && clave.front().toLower() == u'c') {
        bool numerico = false;
        clave.mid(1).toDouble(&numerico);
        if (numerico)
            return clave.mid(1);
    }
    return clave;
}

void ListaSeleccion::anadir(const QString &clave, const QString &texto)
{
    auto *item = new QListWidgetItem(texto, this);
    item->setData(RolClave, clave);
}

QString ListaSeleccion::clave(int indice) const
{
    const QListWidgetItem *i = item(indice);
    return i ? i->data(RolClave).toString() : QString();
}

QString ListaSeleccion::texto(int indice) const
{
    const QListWidgetItem *i = item(indice);
    return i ? i->text() : QString();
}

int ListaSeleccion::buscarClave(const QString &clave) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(RolClave).toString().compare(clave, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ListaSeleccion::buscarTexto(const QString &texto) const
{
    // An empty text would be a prefix of every item, so it matches none.
    if (texto.isEmpty())
        return -1;
    for (int i = 0; i < count(); ++i) {
        const QString t = item(i)->text();
        if (!t.startsWith(texto, Qt::CaseInsensitive))
            continue;
        // The whole-word test: searching "San" skips "Santa Fe", whose next character is a letter,
        // and returns "San Juan". A search ending in a non-letter, such as "San ", accepts any
        // prefix match.
        if (t.size() == texto.size() || !t.at(texto.size()).isLetterOrNumber() || !texto.back().isLetterOrNumber())
            return i;
    }
    return -1;
}

void ListaSeleccion::seleccionar(int indice)
{
    QListWidgetItem *i = item(indice);
    if (!i)
        return;
    setCurrentItem(i);
    i->setSelected(true);
    asegurarVisible(indice);
}

void ListaSeleccion::asegurarVisible(int indice)
{
    if (QListWidgetItem *i = item(indice))
        scrollToItem(i, QAbstractItemView::EnsureVisible);
}

int ListaSeleccion::seleccionado() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    // With single selection there is at most one selected item. When nothing is selected, the
    // result is -1.
    return items.isEmpty() ? -1 : row(items.front());
}

void ListaSeleccion::keyPressEvent(QKeyEvent *evento)
{
    // The callback given to AtenderTecla emits elegido with the selected row, which is -1 when no
    // row is selected.
    if (AtenderTecla(evento, filtro_, [this] { emit elegido(seleccionado()); }))
        return;
    switch (evento->key()) {
    case Qt::Key_Escape:
        emit escape();
        evento->accept();
        return;
    default:
        QListWidget::keyPressEvent(evento);
    }
}
