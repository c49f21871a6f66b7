#pragma once

#include <QString>

#include <cstdint>

class cFecha;

// What the whole program reads during a run: the database paths, the window
// just left, the unsaved-changes flag and the program version.  The language
// offset lives with the message service (Mensajes.h).
struct EstadoPrograma {
    QString VersionPrograma;      // major.minor.revision; empty when unknown
    QString RutaTablas;           // folder of both databases, ending in a separator
    QString RutaBDLec;            // the lookup database
    QString RutaBDMod;            // the declarations database
    QString FormularioAnterior;   // name of the window the user has just left
    bool DeclaracionModificada = false; // the open declaration has unsaved changes
    // A print run is sending pages; it yields to the event loop between
    // them, and the program must not end under it.
    bool ImpresionEnCurso = false;
};

// The interface language, the accepted date range and the number of stored
// declarations.  The reading methods ask the data server; everything else in
// the program only reads these values, except the language windows (IDI) and
// the declaration list, which lowers NUMDECLA after a delete.
class cMDITavrin {
public:
    // "C" Spanish, "E" Basque.  Setting it stores the code in the
    // declarations database and switches the texts and the dates with it.
    const QString &IDI() const { return idi_; }
    void setIDI(const QString &codigo);

    // yyyymmdd: the earliest and latest dates the program accepts and the
    // earliest declaration date.
    int32_t FECMIN() const { return fecMin_; }
    void setFECMIN(int32_t f) { fecMin_ = f; }
    int32_t FECMAX() const { return fecMax_; }
    void setFECMAX(int32_t f) { fecMax_ = f; }
    int32_t FECDECMIN() const { return fecDecMin_; }
    void setFECDECMIN(int32_t f) { fecDecMin_ = f; }

    int32_t NUMDECLA() const { return numDecla_; }
    void setNUMDECLA(int32_t n) { numDecla_ = n; }

    // Reads NUMDECLA from the declarations database.
    void InicializarContadores();
    // Reads FECMIN, FECMAX and FECDECMIN from the lookup database.
    void LeerFechaMinimaMaxima();
    // Reads the stored language code into IDI, without switching the texts.
    void LeerIdioma();
    // Writes the language code to the declarations database.
    void ModificarIdioma(const QString &codigo);

private:
    QString idi_;
    int32_t fecMin_ = 0;
    int32_t fecMax_ = 0;
    int32_t numDecla_ = 0;
    int32_t fecDecMin_ = 0;
};

// The program-wide instances, created on first use and kept for the run.
EstadoPrograma &gEstado();
cMDITavrin &gMDITavrin();
cFecha &gFecha();
