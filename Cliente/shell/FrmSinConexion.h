#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// Reports a failed update check in both languages: no connection, or update
// data that could not be read (by gActOnline().SitAct).  Its box "No volver a
// consultar" changes the update setting at once.
class FrmSinConexion : public QDialog {
    Q_OBJECT
public:
    explicit FrmSinConexion(QWidget *propietario = nullptr);

    // Caption and messages by the outcome of the check, in both languages.
    void Anadir_captions();

public slots:
    // No close box: only "Continuar" closes it.
    void reject() override {}

private:
    void GuardarAjuste();

    QLabel *lblSuperior_;
    QLabel *lblInferior_;
    QCheckBox *chkNoPreg_;
    QPushButton *cmdContinuar_;
};
