#pragma once

#include "RanurasIntercambio.h"
#include "TextoFijo.h"
#include "Variant.h"

#include <QString>

#include <span>

// What the Cancel of the section-4 page puts back: every request, the entity
// and the filled flag.
struct DatosApartado4 {
    // One-letter requests; an unanswered one holds a single blank.
    TextoFijo<1> IRPFOBJET;       // income tax, modules: "O" option, "R" revocation, "E" exclusion
    TextoFijo<1> IRPFDIRECT;      // income tax, simplified direct estimation: "O", "R", "E"
    TextoFijo<1> IVACAJA;         // VAT cash basis: "O" option, "R" renunciation, "E" exclusion
    TextoFijo<1> IVACUOADU;       // VAT paid at customs in the periodic returns: "O", "R", "E"
    QString Llevanza = QStringLiteral(" "); // registers kept at the electronic office: "O", "R", "E"
    TextoFijo<1> Expfac;          // invoices issued by the recipients: "O" option, "R" renunciation
    TextoFijo<1> Renreg;          // renunciation of tax consolidation: "R"
    TextoFijo<1> IVAAGRIC;        // VAT agriculture regime: "A" renunciation, "R" revocation, "E" exclusion
    TextoFijo<1> IVASIMPLIF;      // VAT simplified regime: "A", "R", "E"
    TextoFijo<1> IVAEXPORT;       // register of monthly refunds: "A" registration, "B" removal
    TextoFijo<1> IVAEXPORTINTRA;  // register of intra-community exporters: "A", "B"
    TextoFijo<1> IVAAGENCIAS;     // travel agencies, global base: "O" option, "R" renunciation
    TextoFijo<1> IVABIENES;       // second-hand goods, global margin: "O", "R"
    TextoFijo<1> IVASOCIO;        // partner of an entity under attribution of income: "S", "N"
    TextoFijo<9> NIF;             // that entity's tax id
    TextoFijo<40> NOMBRE;         // that entity's name
    TextoFijo<1> SONF;            // companies, special regime of title II: "O" option, "R" renunciation
    bool Lleno = false;           // the section counts as filled
};

// Section 4 of the declaration, the specific requests: options for,
// renunciations of, revocations of and exclusions from income-tax and VAT
// regimes, the VAT registers, and the entity under the attribution-of-income
// regime the declarant belongs to.  The pages write the members directly;
// the checks show their own messages.
class cApartado4 : public DatosApartado4 {
public:
    static constexpr int Ranuras = 17;

    // Edited on its page since it was last accepted or cancelled.
    bool MODIFAPARTADO4 = false;

    // Both reset the section: defaults, both flags false, and a snapshot of
    // the cleared section.
    void InicializarApartado4();
    void LIMPIARDATOS();

    // The 17-slot exchange array.  Loading takes the filled flag from the
    // section mark and takes the snapshot; the modified flag stays.
    void CargarDatos(const comun::Variant &buffer);
    void ObtenerDatos(comun::Variant &buffer) const;

    // The entity's tax id as typed: length 9, an entity letter (E, G, H, J)
    // first, and the common component's check.
    bool NIFValido(const QString &nif);
    // The entity's tax id and, for a partner, its name.
    bool Validaciones();
    // The section as a whole; every failing rule shows its message.
    bool ValidarIntroduccionDatos();

    // The snapshot for Cancel; the modified flag is not part of it.
    void GuardarDatosAuxiliares();
    void RecuperarDatosAuxiliares();

private:
    static std::span<const Ranura<DatosApartado4>> ranuras();

    DatosApartado4 copia_;
};

// The one section 4 of the program; tests start afresh with
// `gApartado4() = cApartado4{}`.
cApartado4 &gApartado4();
