#pragma once

#include <span>

struct CaptionControl;

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Changes the interface language and the update setting (stored on
// "Aceptar"), and checks for an update on request ("Actualizar ahora.").
class frmPreferencias : public QDialog {
    Q_OBJECT
public:
    explicit frmPreferencias(QWidget *propietario = nullptr);

    // The captions and tooltips of the window (for the caption sweep).
    static std::span<const CaptionControl> TablaCaptions();

    // Shows the stored settings, replacing choices not yet accepted.
    void CargarPreferencias();
    // The window's texts in the current language.
    void Anadir_captions();

    // The language chosen on the window, "C" or "E".
    const QString &Idioma() const { return idioma_; }

    // The update check of "Actualizar ahora.".
    void ActualizarAhora();
    void Aceptar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QLabel *lblIdioma_;
    QRadioButton *optCast_;
    QRadioButton *optEusk_;
    QLabel *lblActualizaciones_;
    QCheckBox *chkActOnline_;
    QLabel *lblActAhora_;
    QPushButton *cmdAceptar_;
    QPushButton *cmdCancelar_;
    QString idioma_;
};
