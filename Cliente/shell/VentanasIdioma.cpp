/*
 * Opens the language and preferences dialogs modally over the main window, building and destroying
 * each one per call, and keeps a single modeless about window.
 */
#include "VentanasIdioma.h"

#include "FrmIdioma.h"
#include "MDITavrin.h"
#include "frmAbout.h"
#include "frmPreferencias.h"

#include <QPointer>

void MostrarFrmIdioma()
{
    FrmIdioma ventana(MDITavrin::instancia());
    ventana.exec();
}

void MostrarFrmPreferencias()
{
    frmPreferencias ventana(MDITavrin::instancia());
    ventana.exec();
}

void MostrarFrmAbout()
{
    // One about window at a time: asking again brings it forward.
    static QPointer<frmAbout> abierta;
    // It becomes null again once the closed window deletes itself.
    if (abierta == nullptr) {
        abierta = new frmAbout(MDITavrin::instancia());
        abierta->setAttribute(Qt::WA_DeleteOnClose);
    }
    abierta->show();
    abierta->raise();
    abierta->activateWindow();
}
