#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QUrl;

// The result of an update check: the program file, the running and the
// offered versions, the download address and the description.  "Deskargatu
// Descargar" opens the address in the browser and closes the window; a click
// on the address opens it and ends the program; "Continuar" closes.
class FrmVersionCheck : public QDialog {
    Q_OBJECT
public:
    explicit FrmVersionCheck(QWidget *propietario = nullptr);

    // Fills the window from gActOnline().
    void MostrarVersiones();

    // Opens the address in the user's browser.  Only an absolute http or
    // https address is opened; anything else is left alone.  When the browser
    // cannot be started, a message gives the address to open by hand.  True
    // when it was started.
    static bool LanzarExplorador(QWidget *propietario, const QString &direccion);
    // Whether LanzarExplorador would open the address.
    static bool DireccionAbrible(const QString &direccion);

    // How the browser is started (for every address the program opens, the
    // online assistance's too) and how the program ends at once; tests
    // replace both.
    static std::function<bool(const QUrl &)> &AbridorNavegador();
    static std::function<void()> &TerminarPrograma();

public slots:
    // No close box: only the window's own buttons close it.
    void reject() override {}

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Descargar();

    QLineEdit *txtPath_;
    QLabel *lblActual_;
    QLabel *lblDisponible_;
    QLineEdit *txtUrl_;
    QPlainTextEdit *txtInfo_;
    QPushButton *cmdActualizar_;
    QPushButton *cmdContinuar_;
};
