#pragma once

#include <QWidget>

// What the main window shows while no page is open: the workspace colour
// with the program's emblem and name.
class FondoPaginas : public QWidget {
    Q_OBJECT
public:
    explicit FondoPaginas(QWidget *padre = nullptr);

    void FijarTitulo(const QString &titulo);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QString titulo_;
    QIcon emblema_;
};
