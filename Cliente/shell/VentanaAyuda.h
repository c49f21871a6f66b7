#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;

// The program's help: the help pages of one language, opened on a topic,
// with back, forward and contents buttons.  One help window for the run.
class VentanaAyuda : public QWidget {
    Q_OBJECT
public:
    explicit VentanaAyuda(QWidget *padre = nullptr);

    // The folder of the pages of the current language and its contents page.
    static QString CarpetaAyuda();
    static QString PaginaIndice();

    // Opens the page of that name in the help folder of the current language.
    void AbrirTema(const QString &tema);
    // The file on show.
    QString ArchivoActual() const;

private:
    QTextBrowser *navegador_;
    QToolButton *atras_;
    QToolButton *adelante_;
};
