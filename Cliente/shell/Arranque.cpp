#include "Arranque.h"

#include <QApplication>
#include <QMainWindow>

int Arrancar(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("DTavrin"));
    QApplication::setApplicationVersion(QStringLiteral(DTAVRIN_VERSION));
    QMainWindow ventana;
    ventana.setObjectName(QStringLiteral("MDITavrin"));
    ventana.setWindowTitle(QStringLiteral("DTavrin"));
    ventana.resize(1024, 768);
    ventana.show();
    return app.exec();
}
