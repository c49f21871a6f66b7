#pragma once

#include <QString>

#include <cstdint>

// Which page the Anterior and Siguiente buttons of a page lead to.  A page
// passes its own position in the declaration (section N passes N, the
// participants list 8, the participant page 9, annex II 10 or 9, the
// successors list 11); the answer depends only on which parts of the
// declaration are marked, the participant counts and the date of effect.

// What the decision reads of the open declaration.
struct SituacionNavegacion {
    bool apartado[8] = {};      // apartado[2] … apartado[7]: section marked "X"
    bool anexoI = false;
    bool anexoII = false;
    bool anexoIII = false;
    int32_t fechaVigor = 0;     // yyyymmdd; from 20150101 on, the 2015 layouts
    int numPartiGenerales = 0;  // participants counted in the general data
    int numPartiDeclaracion = 0;// participants counted on the declaration
};

struct DestinoNavegacion {
    QString pagina;             // window name; empty when nothing is shown
    // The participant page opens on a fresh participant in mode "A".
    bool nuevoParticipe = false;
};

// The first date of effect of the 2015 layouts of sections 3, 4 and 5.
inline constexpr int32_t FechaDiseno2015 = 20150101;

// The window of section 2 to 7 for that date of effect.
QString PaginaApartado(int apartado, int32_t fechaVigor);

// The nearest earlier marked part; the general-data page for code 2.
DestinoNavegacion DestinoAnterior(int codigo, const SituacionNavegacion &s);
// The nearest later marked part; nothing when no later part is marked.
DestinoNavegacion DestinoSiguiente(int codigo, const SituacionNavegacion &s);
// Whether Siguiente leads anywhere from that code (pages enable it so).
bool HayPaginaSiguiente(int codigo, const SituacionNavegacion &s);
