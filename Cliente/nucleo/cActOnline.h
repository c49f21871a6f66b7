#pragma once

#include <QString>

#include <cstdint>

// The update setting and the state of the online version check.  The check
// itself, with its download and its windows, is ActualizacionOnline's; this
// class holds what it found and what the program stores.
class cActOnline {
public:
    // The outcome of the last check (SitAct).
    enum Situacion : int32_t { SinComprobar = 0, SinConexion = 1, Comparada = 3, DatosIlegibles = 4 };

    // 1 when the last version read differs from the program's, else 0.
    int32_t ComVer = 0;
    int32_t SitAct = SinComprobar;
    QString ActDescripcion;
    QString ActVer1, ActVer2, ActVer3;
    QString ProgVer3, ProgVer2, ProgVer1;
    QString ActDownloadURL;
    QString ActFile;
    // The update setting: 1 check at start, 0 no check, -1 first run.
    int16_t ActOnline = 0;
    QString URLAct;

    // Reads URLAct from the lookup database; its own result is empty.
    QString ObtenerURLAct();
    // Writes ActOnline to the declarations database.
    void GuardarActOnline();
    // Reads ActOnline from the declarations database.
    void LeerActOnline();

    // The short name of the program, as the update service knows it.
    static QString TituloAplicacion() { return QStringLiteral("DTavrin"); }

    // The address asked for: URLAct, the program's title in upper case and
    // the language of the interface ("c" Spanish, "e" Basque).
    QString Peticion(int desplazamientoIdioma) const;

    // Takes the offered version, download address and description as read
    // from the service's file.  The version needs three parts separated by
    // "."; further parts are ignored.  ComVer is set afresh: 1 when any part
    // differs as text from the program's.  Returns 0, or 4 (DatosIlegibles)
    // when the version has fewer than three parts; the offered data is then
    // empty and ComVer 0.
    int32_t TomarVersionOfrecida(const QString &version, const QString &direccion, const QString &descripcion);

    QString VersionActual() const;   // the program's, as "1.37.1"
    QString VersionOfrecida() const; // the offered one
};

cActOnline &gActOnline();
