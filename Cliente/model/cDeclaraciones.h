#pragma once

#include "Variant.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The open declaration as a whole: its key and how it was reached, the
// participant count and the sum of the participants' percentages, and the
// operations that act on every part at once.  The parts themselves are the
// program-wide instances gDatosGenerales(), gApartado2() … gAnexoII().
class cDeclaraciones {
public:
    // Key in the store; 0 while the declaration is not stored.
    int32_t csde = 0;
    // "A" new or copy, "C" stored declaration opened, "E" list opened for
    // deleting, empty when no declaration is open.
    QString Modo;
    int16_t NumParti = 0;
    double SumaPorcen = 0;

    // Resets every part to its initial values; csde and Modo stay.
    void InicializarDeclaracion();
    // Loads the stored declaration csde into every part.
    void CargarDeclaracion();
    // Writes the declaration's own row (inserted when csde is 0) and returns
    // its key, which is kept at once in csde, with mode "C".
    int32_t GuardarDeclaracion();
    // Saves the whole declaration: the marks, the declaration's row, its
    // participants by their modes and its successors, all in one write on
    // the store.  A declaration in mode "A" (new, or a copy) stores every
    // participant and successor as a new row.  A failure at any step
    // undoes the whole save, in the store and in memory (keys, modes,
    // marks), is shown to the user and answers false: the declaration is as
    // it was before, and saving again stores it once.
    //
    // A second copy of the program may have the same declaration open: a
    // stored declaration is saved only while the store still holds it
    // (row, participants and successors) exactly as this copy last loaded
    // or saved it.  Otherwise nothing is stored, the user is told to open
    // it again, and the declaration stays in memory as typed.
    bool GuardarDeclaracionCompleta();
    // Sets the nine marks of the general data from what is filled.
    void MarcarApartados();

private:
    // The stored declaration as this copy last read or wrote it: its key
    // and what the data server gave for it, row, participants and
    // successors.
    struct DeclaracionAlmacenada {
        int32_t csde = 0;
        std::vector<comun::Variant> arreglos;
    };
    static DeclaracionAlmacenada LeerAlmacenada(int32_t clave);
    std::optional<DeclaracionAlmacenada> almacenada_;
};

cDeclaraciones &gDeclaraciones();

// Fresh objects in every part of the model, participants and successors
// included, as at start-up.
void ReiniciarModelo();
