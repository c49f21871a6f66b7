#pragma once

#include <QString>

#include <cstdint>

// The update setting and the state of the online version check.
class cActOnline {
public:
    int32_t ComVer = 0;
    int32_t SitAct = 0;
    QString ActDescripcion;
    QString ActVer1, ActVer2, ActVer3;
    QString ProgVer3, ProgVer2, ProgVer1;
    QString ActDownloadURL;
    QString ActFile;
    int16_t ActOnline = 0;
    QString URLAct;

    // Reads URLAct from the lookup database; its own result is empty.
    QString ObtenerURLAct();
    void GuardarActOnline();
    void LeerActOnline();
};

cActOnline &gActOnline();
