#pragma once

#include "Variant.h"

#include <cstdint>
#include <string>

namespace svr {

// The declaration service: loads and saves whole declarations, answers the
// declaration and participant lists and writes participants and successors.
//
// Every member works on the declarations database named by mdbname.  The
// object keeps nothing else, so any number of calls on one object behave as
// calls on fresh ones.  A schema the program's connections cannot read at
// all, which another program gave the file while this one ran, stops every
// member, a reading as a writing, with comun::ErrDisposicionCambiada
// (DisposicionVigente.h).
//
// A declaration's own data travels as eight one-dimensional arrays from
// index 0, one per section, in this order: general data (18 slots, slot 0
// the key), sections 2 to 7 (47, 23, 17, 28, 4 and 68 slots) and annex II
// (19 slots).  Which column each slot carries, and in which kind, is the
// column table (ColumnasDeclaracion.h).
class cDeclaracionesSvr {
public:
    void setMdbname(const std::string &ruta) { mdbname_ = ruta; }
    const std::string &mdbname() const { return mdbname_; }

    // ---- Whole declarations ----------------------------------------------

    // Fills the eight arrays with the declaration of key CSDE: texts as
    // texts, numbers as 32-bit (16-bit for annex II slots 11 and 13)
    // integers, the annex II percentage (slot 18) as the text of its whole
    // number.  General slot 0 holds CSDE, slot 17 is always the empty text.
    // A key with no row gives empty texts and zeros; a key of 0 or below
    // does the same without opening the database.  The participants go to
    // vBufferAnexo as (0..19, 0..n-1) rows and n to iNumParti (0, with
    // vBufferAnexo left as passed, when there are none); the successors to
    // vbufferanexoIII as (0..6, 0..m-1) rows, Null when there are none,
    // Empty for a key of 0 or below.  The caller's variables change only
    // when the whole load succeeds.
    void CargarDeclaracion(int32_t CSDE, comun::Variant &vBufferDatosGenerales, comun::Variant &vBufferApartado2,
                           comun::Variant &vBufferApartado3, comun::Variant &vBufferApartado4,
                           comun::Variant &vBufferApartado5, comun::Variant &vBufferApartado6,
                           comun::Variant &vBufferApartado7, comun::Variant &vBufferAnexo, int16_t &iNumParti,
                           comun::Variant &vbufferanexoII, comun::Variant &vbufferanexoIII);

    // Stores the declaration of the eight arrays (vBufferAnexo is not read)
    // and returns its key: general slot 0 of 0 inserts a new row and returns
    // its key; a positive key rewrites that row (error 3021 when it no
    // longer exists); a negative key writes nothing.  Every slot is
    // converted before anything is written: an argument that is no array
    // raises 13, one slot too few 9, a Null 94, a text that is no number in
    // a number slot 13, a number out of range 6.  Slots past the listed
    // ones are ignored.
    int32_t GuardarDeclaracion(const comun::Variant &vBufferDatosGenerales, const comun::Variant &vBufferApartado2,
                               const comun::Variant &vBufferApartado3, const comun::Variant &vBufferApartado4,
                               const comun::Variant &vBufferApartado5, const comun::Variant &vBufferApartado6,
                               const comun::Variant &vBufferApartado7, const comun::Variant &vBufferAnexo,
                               const comun::Variant &vbufferanexoII);

    // ---- Save session ------------------------------------------------------

    // A whole save (the declaration's row, its participants, its
    // successors and their read-back) as one write on the file mdbname:
    // between IniciarGuardado and ConfirmarGuardado every call of this
    // thread on that file, on this object or on any other, works inside one
    // transaction and sees what the save has written so far; DeshacerGuardado
    // (or a failing ConfirmarGuardado) leaves the file as it was before
    // IniciarGuardado.  The session outlives the object that began it, so
    // that each call may come from a fresh object.  IniciarGuardado raises 5
    // while a session is open, and the file's error when it cannot be
    // opened or locked for writing, and comun::ErrDisposicionCambiada when
    // another program changed the file's layout, since it was last checked,
    // into one the program does not write to (DisposicionVigente.h);
    // ConfirmarGuardado raises 5 without a session; DeshacerGuardado without
    // one does nothing.
    void IniciarGuardado();
    void ConfirmarGuardado();
    void DeshacerGuardado();

    // ---- Lists -------------------------------------------------------------

    // The declarations matching arrayValores (1 tax-id prefix, 2 name
    // prefix, 3 file-number prefix or the number 0 for none, 4 earliest
    // declaration date or 0), sorted by iorder (1 DNI, 2 NOMBRE,
    // 3 NUMARCHIVO, 4 FECHADECLAR, any other CSDE) in the direction
    // TipoOrden ("", "ASC" or "DESC"; anything else raises 5).  The rows go
    // to vBufferResultado as (0..7, 0..n-1): CSDE, DNI, NOMBRE, NUMARCHIVO,
    // FECHADECLAR, CAUSA1, APARTADOS, CAUSA2.  Returns n; with no match 0
    // and one row of Empty cells.
    int32_t DameDeclaraciones(const comun::Variant &arrayValores, comun::Variant &vBufferResultado, int16_t iorder,
                              const std::string &TipoOrden);

    // The stored participants, and the scratch participants of declaration
    // CSDE, matching arrayValores (1 tax-id prefix, 2 name prefix), sorted
    // by iorder (1 DNI, 2 NOMBRE, any other CSPA), as (0..19, 0..n-1)
    // participant rows.  Returns n; with no match 0 and one row of Empty
    // cells.
    int32_t DameParticipes(const comun::Variant &arrayValores, comun::Variant &vBufferResultado, int16_t iorder,
                           const std::string &TipoOrden);
    int32_t DameParticipesAux(const comun::Variant &arrayValores, comun::Variant &vBufferResultado, int16_t iorder,
                              const std::string &TipoOrden, int32_t CSDE);

    // ---- Participants ------------------------------------------------------

    // Empties the scratch participants, of every declaration, and copies
    // rows 1.. of vBuffer into it, keys included; all or nothing.  Returns 0.
    int32_t InsertarParticipes(const comun::Variant &vBuffer);
    // Rows 1.. of vBuffer as new participants; their keys are generated.
    // Returns the key of the last one.
    int32_t AnadirParticipe(const comun::Variant &vBuffer);
    // Rewrites the participants whose keys are in column 0 of rows 1...;
    // 3021 when one of them is no longer stored.
    void ModificarParticipe(const comun::Variant &vBuffer);
    // Delete the participant of key CSPA.
    void EliminarParticipes(int32_t CSPA);
    void EliminarParicipe(int32_t CSPA);

    // ---- Successors --------------------------------------------------------

    // Rows 0.. of vBuffer as new successors; returns the key of the last
    // one as a 32-bit integer.
    comun::Variant AnadirSucesor(const comun::Variant &vBuffer);
    // Rewrites the successors whose keys are in column 0 of rows 0...;
    // 3021 when one of them is no longer stored.
    void ModificarSucesor(const comun::Variant &vBuffer);
    void EliminarSucesor(int32_t CSSU);
    // The stored successors of declaration CSDE as (0..6, 0..m-1) rows,
    // column 6 holding "grabado"; Null when it has none, Empty for a key of
    // 0 or below.
    comun::Variant cargarSucesores(int32_t CSDE);

    // ---- Declarations ------------------------------------------------------

    // Deletes the declaration of key CSDE with its participants and
    // successors; deletes nothing, and raises comun::ErrDisposicionCambiada,
    // in the same case as IniciarGuardado.
    void EliminarDeclaracion(int32_t CSDE);

private:
    std::string mdbname_;
};

} // namespace svr
