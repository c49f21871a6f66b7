#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The pages of a declaration are created by their window name ("FrmDatGen",
// "FrmApartado2", "frmApartado4_2015", "FrmDecLista" …) through this one
// registry, so that the navigation and the main window need not know the
// page classes.  Names are matched without regard to case.
//
// Every window registers its creator in one place, RegistrarPaginas()
// (Cliente/pages/RegistroPaginasDeclaracion.cpp).  The creator builds the page as a child of the given
// parent: its constructor is the page's loading (captions, lookups, the
// model's values, buttons), and it runs while the page that asked for it
// still exists.
class RegistroPaginas {
public:
    using Creador = std::function<QWidget *(QWidget *padre)>;

    // Registers or replaces the creator of a window name.
    static void Registrar(const QString &nombre, Creador creador);
    // A new page with objectName set to the window name.  Raises
    // comun::Error 429 for a name nobody registered.
    static QWidget *Crear(const QString &nombre, QWidget *padre);
    // The window names as registered.
    static QStringList Nombres();
};
