#pragma once

#include <QListWidget>

#include "FiltroTecla.h"

#include <functional>

// A pick list of coded items: each item has a key and a text. A numeric code
// is keyed behind "c" (province 20 has the key "c20"), any other code is its
// own key. Indexes count from 0; -1 means no item.
class ListaSeleccion : public QListWidget {
    Q_OBJECT
public:
    // Returns false to refuse the key.
    using FiltroTecla = ::FiltroTecla;

    explicit ListaSeleccion(QWidget *parent = nullptr);

    static QString ClaveDeCodigo(const QString &codigo);
    static QString CodigoDeClave(const QString &clave);

    void anadir(const QString &clave, const QString &texto);
    int cantidad() const { return count(); }
    QString clave(int indice) const;
    QString texto(int indice) const;

    // The first item whose key equals the given one, upper and lower case
    // alike.
    int buscarClave(const QString &clave) const;
    // The first item whose text begins with the given words as whole words,
    // upper and lower case alike.
    int buscarTexto(const QString &texto) const;

    // Selects the item, makes it current and scrolls it into view.
    void seleccionar(int indice);
    void asegurarVisible(int indice);
    int seleccionado() const;

    void fijarFiltroTecla(FiltroTecla filtro) { filtro_ = std::move(filtro); }

signals:
    // Double click or Enter on an item: the item is taken.
    void elegido(int indice);
    void escape();

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    FiltroTecla filtro_;
};
