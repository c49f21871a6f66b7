#include "EnlaceServidor.h"

#include "ComponenteComun.h"
#include "Mensajes.h"
#include "Objeto.h"

#include <QCursor>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QUrl>

namespace {

void punteroOcupado(bool ocupado)
{
    if (!QGuiApplication::instance())
        return;
    if (ocupado)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

void avisoServidor(const char *texto, const char *titulo)
{
    const QString t = QString::fromUtf8(titulo ? titulo : "");
    ServicioMensajes::actual().mostrar(Mensaje{0, 0, QString::fromUtf8(texto ? texto : ""),
                                               t.isEmpty() ? QStringLiteral("DTavrin") : t,
                                               IconoMensaje::Critico, BotonesMensaje::Aceptar});
}

} // namespace

void ConectarServidor()
{
    using FijarPuntero = void (*)(void (*)(bool));
    using FijarAviso = void (*)(void (*)(const char *, const char *));
    if (auto f = reinterpret_cast<FijarPuntero>(comun::BuscarFuncion("SvrDTavrin", "svr_FijarPunteroOcupado")))
        f(&punteroOcupado);
    if (auto f = reinterpret_cast<FijarAviso>(comun::BuscarFuncion("SvrDTavrin", "svr_FijarAviso")))
        f(&avisoServidor);
    // The common library opens addresses and asks for files through the
    // desktop's browser and the program's file dialogs.
    InstalarComponenteComun(
        {[](const QString &direccion) { QDesktopServices::openUrl(QUrl(direccion)); },
         [](bool guardar, const QString &sugerido, const QString &filtro) {
             QWidget *padre = QApplication::activeWindow();
             return guardar ? QFileDialog::getSaveFileName(padre, QString(), sugerido, filtro)
                            : QFileDialog::getOpenFileName(padre, QString(), sugerido, filtro);
         }});
}
