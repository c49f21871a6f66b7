#include "ServicioMensajesQt.h"

#include "MarcoPagina.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>
#include <QWidget>

namespace {

// Texts of the table for the buttons of a box.
constexpr int TxtAceptar = 346;
constexpr int TxtCancelar = 14;
constexpr int TxtSi = 137;
constexpr int TxtNo = 138;

} // namespace

QMessageBox::Icon ServicioMensajesQt::icono(IconoMensaje icono)
{
    switch (icono) {
    case IconoMensaje::Ninguno:
        return QMessageBox::NoIcon;
    case IconoMensaje::Critico:
        return QMessageBox::Critical;
    case IconoMensaje::Pregunta:
        return QMessageBox::Question;
    case IconoMensaje::Exclamacion:
        return QMessageBox::Warning;
    case IconoMensaje::Informacion:
        break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons ServicioMensajesQt::botones(BotonesMensaje botones)
{
    switch (botones) {
    case BotonesMensaje::Aceptar:
        break;
    case BotonesMensaje::AceptarCancelar:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case BotonesMensaje::SiNo:
        return QMessageBox::Yes | QMessageBox::No;
    case BotonesMensaje::SiNoCancelar:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case BotonesMensaje::ReintentarCancelar:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton ServicioMensajesQt::botonPorDefecto(BotonesMensaje botones)
{
    switch (botones) {
    case BotonesMensaje::Aceptar:
    case BotonesMensaje::AceptarCancelar:
        break;
    case BotonesMensaje::SiNo:
    case BotonesMensaje::SiNoCancelar:
        return QMessageBox::Yes;
    case BotonesMensaje::ReintentarCancelar:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

RespuestaMensaje ServicioMensajesQt::respuesta(int boton)
{
    switch (boton) {
    case QMessageBox::Ok:
        return RespuestaMensaje::Aceptar;
    case QMessageBox::Yes:
        return RespuestaMensaje::Si;
    case QMessageBox::No:
        return RespuestaMensaje::No;
    case QMessageBox::Retry:
        return RespuestaMensaje::Reintentar;
    default:
        // Closing the box with Escape or its close button cancels.
        return RespuestaMensaje::Cancelar;
    }
}

QString ServicioMensajesQt::textoBoton(QMessageBox::StandardButton boton)
{
    switch (boton) {
    case QMessageBox::Ok:
        return TextoIdioma(TxtAceptar);
    case QMessageBox::Cancel:
        return TextoIdioma(TxtCancelar);
    case QMessageBox::Yes:
        return TextoIdioma(TxtSi);
    case QMessageBox::No:
        return TextoIdioma(TxtNo);
    case QMessageBox::Retry:
        // The text table has no caption of its own for it.
        return DesplazamientoIdioma() == 0 ? QStringLiteral("&Reintentar") : QStringLiteral("&Saiatu berriro");
    default:
        return {};
    }
}

void ServicioMensajesQt::traducirBotones(QMessageBox &caja)
{
    const auto botones = caja.buttons();
    for (QAbstractButton *b : botones) {
        const QString texto = textoBoton(caja.standardButton(b));
        if (!texto.isEmpty())
            b->setText(texto);
    }
}

void ServicioMensajesQt::DarSitioTitulo(QMessageBox &caja)
{
    // Title bars draw the title bold, beside an icon, three buttons and
    // their margins; the box sizes itself by its layout's least width, which
    // an empty row as wide as that makes room for.
    constexpr int BotonesVentana = 6 * 24;
    QFont letra = QApplication::font("QMdiSubWindowTitleBar");
    letra.setBold(true);
    const int ancho = QFontMetrics(letra).horizontalAdvance(caja.windowTitle()) + BotonesVentana;
    auto *rejilla = qobject_cast<QGridLayout *>(caja.layout());
    if (rejilla == nullptr)
        return;
    rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), rejilla->rowCount(), 0, 1,
                     rejilla->columnCount());
}

RespuestaMensaje ServicioMensajesQt::mostrar(const Mensaje &mensaje)
{
    QMessageBox caja(icono(mensaje.icono), mensaje.titulo, mensaje.texto, botones(mensaje.botones),
                     QApplication::activeWindow());
    caja.setDefaultButton(botonPorDefecto(mensaje.botones));
    traducirBotones(caja);
    DarSitioTitulo(caja);
    return respuesta(caja.exec());
}

void ServicioMensajesQt::pedirFoco(const QString &control)
{
    // Without an active window (the program not yet in front) the visible
    // windows are searched instead.
    QList<QWidget *> ventanas;
    if (QWidget *activa = QApplication::activeWindow())
        ventanas.append(activa);
    else
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                ventanas.append(w);
    for (QWidget *ventana : ventanas) {
        if (auto *w = ventana->findChild<QWidget *>(control)) {
            w->setFocus(Qt::OtherFocusReason);
            // Typing replaces what the check refused.  The window may only
            // get its activation back after the message box has gone, and
            // then the box hears of no entry of its own that would select.
            if (auto *caja = qobject_cast<QLineEdit *>(w))
                MODGENERAL::SeleccionarTexto(caja);
            return;
        }
    }
}
