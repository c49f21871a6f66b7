#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// Asked on the first run: the interface language, and whether the program
// is to look for updates at start.  Both are stored at once.  Its texts are
// bilingual and fixed.
class FrmIdioma : public QDialog {
    Q_OBJECT
public:
    explicit FrmIdioma(QWidget *propietario = nullptr);

    // Stores the language ("C" or "E"), re-captions the main window and
    // closes.
    void Elegir(const QString &codigo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    bool event(QEvent *evento) override;

private:
    void GuardarAjuste();
    void EnfocarIdioma();

    QPushButton *cmdeuskera_;
    QPushButton *cmdcastellano_;
    QCheckBox *chkActOnline_;
};
