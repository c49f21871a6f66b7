#pragma once

#include "TextoFijo.h"
#include "Variant.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// What a participant holds and what its snapshot copies: everything but the
// record mode and the page's two flags.
struct DatosParticipe {
    int32_t cspa = 0;              // key in the store; 0 while not stored
    int32_t csde = 0;              // key of its declaration
    TextoFijo<9> DNI;
    TextoFijo<30> NOMBRE;
    TextoFijo<2> SiglasDom;        // street-type code
    QString DESCRIPCIONVIA;        // its description, looked up on every load
    TextoFijo<30> NombreVia;
    int32_t Numero = 0;
    TextoFijo<2> Letra;
    TextoFijo<2> Escalera;
    TextoFijo<2> Piso;
    TextoFijo<3> Mano;
    int16_t NumeroProvincia = 0;   // read and written as text through CodigoProvincia
    QString NombreProvincia;
    int32_t Telefono = 0;
    int32_t CodPostal = 0;
    int32_t CodMun = 0;            // used for the territory's own province
    QString NombMun;               // typed and stored for every other province
    float PorcenPart = 0;          // share, in percent
    TextoFijo<1> EdIRPF;           // "O" option, "R" revocation, blank none
    TextoFijo<1> EqIRPF;
    TextoFijo<1> SimplifIVA;       // "A" waiver, "R" revocation, blank none
    TextoFijo<1> Agric;

    bool operator==(const DatosParticipe &) const = default;
};

// One participant of annex I.  Its record mode tells the save what to do
// with it: "A" new, "C" opened or accepted on the participant page, "E"
// deleted, blank loaded and not opened since (not written).
class cParticipes : public DatosParticipe {
public:
    // The province whose municipalities are chosen by code.
    static constexpr int16_t ProvinciaPropia = 20;

    TextoFijo<1> Modo;
    QString Lleno;                 // "True" once accepted on the page; nothing reads it
    bool MODIFPARTICIPES = false;  // edits on the page not yet accepted or cancelled

    QString CodigoProvincia() const { return QString::number(NumeroProvincia); }
    void setCodigoProvincia(const QString &codigo) { NumeroProvincia = int16_t(codigo.toInt()); }
    // The province of a postal code: the code without its last three digits,
    // 0 for a code of three digits or fewer.
    static int16_t ProvinciaDeCodigoPostal(int32_t codigoPostal);

    // Every field to its initial value; the snapshot is not touched.
    void InicializarDatos();
    void RellenarTablaAuxiliar();
    // Puts the snapshot back; Modo, Lleno and MODIFPARTICIPES stay.
    void ObtenerDatosTablaAuxiliar();
    const DatosParticipe &TablaAuxiliar() const { return tablaAuxiliar_; }

    // Finds a participant of the open declaration, not deleted, whose
    // trimmed tax id equals dni, makes it the current one (gParticipes) in
    // mode "C" and answers true.  dni is compared as given.
    static bool ExisteDNI(const QString &dni);

    // The participant as the data server takes it: a (0..20, 0..1) array
    // with row 1 filled, texts at their full width.
    comun::Variant FilaParticipe() const;
    // The fields of row `fila` of the participant rows of a loaded
    // declaration, with the descriptions looked up again.
    void CargarFila(const comun::Variant &filas, int fila);

    // Store writes of this one participant; none changes its fields.  The
    // insertion returns the key the store gave it.
    int32_t AñadirParticipe() const;
    void ModificarParticipe() const;
    void EliminarParticipe() const;

    // The stored keys, in the participant and in its snapshot alike, so
    // that a Cancel on the page never brings back a key the store no longer
    // knows it by.
    void FijarClaves(int32_t claveParticipe, int32_t claveDeclaracion);

private:
    DatosParticipe tablaAuxiliar_;
};

// The participants of the open declaration in load order, then those added,
// the deleted ones included until the declaration is saved or left.  The
// current participant is one of these objects, shared, when it was opened
// from the list.
using ColeccionParticipes = std::vector<std::shared_ptr<cParticipes>>;
ColeccionParticipes &ColParticipes();

// The current participant, and the second cursor of the participant list
// and the annex I printing.  Never null: an emptied one is created again on
// its next use.
std::shared_ptr<cParticipes> &gParticipes();
std::shared_ptr<cParticipes> &gParticipeAux();

// Writes every participant of ColParticipes under the stored declaration
// `clave` by its mode: "A" inserted; "C" updated when it has a key,
// inserted when not; "E" deleted when it has a key; blank left alone.  Each
// one written takes `clave` as its declaration's key; one inserted takes the
// key the store gave it and the mode "C", one deleted the key 0, so that a
// second save without the declaration being opened again writes each row
// once.
void GuardarParticipes(int32_t clave);
