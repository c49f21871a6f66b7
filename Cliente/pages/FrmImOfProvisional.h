#pragma once

#include <QWidget>

// Stands in for the print dialog until printing is written.  It prints
// nothing; closing it does what the print dialog does when it closes: the
// declaration in memory is emptied and opened again from the store on the
// general-data page.
class FrmImOfProvisional : public QWidget {
    Q_OBJECT
public:
    explicit FrmImOfProvisional(QWidget *padre = nullptr);

    void Cerrar();
};
