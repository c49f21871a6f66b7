#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The online update check: downloads the service's description file
// ("version.ini") into the program folder, compares the version it offers
// with the program's (gActOnline()) and shows the result window or the
// no-connection window.
namespace ActualizacionOnline {

// The results of the steps, as cActOnline::SitAct records them.
constexpr int32_t Descargado = 3;
constexpr int32_t FalloDescarga = 1;
constexpr int32_t ErrorPreparacion = 4;
constexpr int32_t Leido = 0;
constexpr int32_t Ilegible = 4;

// The largest description file accepted; a longer answer is not one.
constexpr qint64 TamanoMaximo = 64 * 1024;

// A whole check, windows included: at start a matching version shows
// nothing; while the preferences window is shown the result window always
// opens.  The windows are modal over the given window (the active window
// when none is given).
void ComprobarActualizacion(QWidget *propietario = nullptr);

// Deletes the old file, asks the service and saves its answer.  Returns
// Descargado, FalloDescarga, or ErrorPreparacion when the old file cannot be
// deleted or the request cannot be built.
int32_t DescargarVersionIni();

// Downloads an http or https address into the file, blocking the user's
// input meanwhile.  Returns Descargado when the answer arrived whole and the
// file was written, else FalloDescarga.  The download gives up when the
// transfer time limit has passed since it began, whatever stage the exchange
// is at (connection, headers, body, redirects); an answer longer than
// TamanoMaximo is not kept: the file is written empty, so that reading it
// reports unreadable data.
int32_t DescargarFichero(const QString &direccion, const QString &rutaArchivo);

// One value of the description file (1024-character buffer, default " ").
QString LeerIni(const QString &seccion, const QString &clave, const QString &rutaArchivo);

// Reads "version.ini" into gActOnline(); Leido or Ilegible.
int32_t LeerVersionIni();

// The description file in the program folder.
QString RutaVersionIni();

// Settings that tests shorten or redirect.
struct Ajustes {
    int esperaInicialMs = 1000;        // the pause before asking the service
    int limiteTransferenciaMs = 10000; // the longest a download may take
    QString carpeta;                   // the program folder when empty
};
Ajustes &ajustes();

} // namespace ActualizacionOnline
