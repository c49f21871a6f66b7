#pragma once

#include <QWidget>

class QLabel;

// The splash window: both languages side by side, the program version, and
// the wait (with the update check when the user asked for it at start).
class frmInicio : public QWidget {
    Q_OBJECT
public:
    explicit frmInicio(QWidget *parent = nullptr);

    void MostrarTitulos();
    // Shows the window and returns when the splash time is over.
    void Ejecutar();

    // How long the splash stays, in milliseconds (3 s, 4 s with the check).
    static int &MilisegundosEspera();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // Grows the window to the height its texts need at its fixed width,
    // and centres it on the screen.
    void AjustarAlto();

    QLabel *lblVersion_;
    QLabel *lblTitulo_;
    QLabel *lblTitulo2_;
    QLabel *lblActualizando_;
};
