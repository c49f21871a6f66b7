#pragma once

#include <QWidget>

// Stands in for a page that is not written yet: it shows its window name and
// a "Volver" button that records the name in FormularioAnterior, unloads the
// page and hands control back to the main window.
class PaginaProvisional : public QWidget {
    Q_OBJECT
public:
    PaginaProvisional(const QString &nombre, QWidget *padre = nullptr);

private:
    void Volver();
};
