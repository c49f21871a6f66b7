#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The program's title, description and version in the interface language.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *propietario = nullptr);

private:
    QLabel *lblTitle_;
    QLabel *lblVersion_;
    QLabel *lblDescription_;
    QLabel *lblcopy_;
    QPushButton *cmdOK_;
};
