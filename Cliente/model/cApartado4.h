#pragma once

#include "RanurasIntercambio.h"
#include "TextoFijo.h"
#include "Variant.h"

#include <QString>

#include <cstdint>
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

// The requests of section 4, one per row of its pages.
enum class SolicitudApartado4 {
    IRPFOBJET, IRPFDIRECT, IVACAJA, IVACUOADU, Llevanza, Expfac, Renreg, IVAAGRIC,
    IVASIMPLIF, IVAEXPORT, IVAEXPORTINTRA, IVAAGENCIAS, IVABIENES, IVASOCIO, SONF,
};

// The rows of the 2015 page that depend on the declaration.
struct FilasApartado4_2015 {
    bool desde2018 = false;      // registers kept at the electronic office, invoices by the recipients
    bool consolidacion = false;  // renunciation of tax consolidation
};

// Section 4 of the declaration, the specific requests: options for,
// renunciations of, revocations of and exclusions from income-tax and VAT
// regimes, the VAT registers, and the entity under the attribution-of-income
// regime the declarant belongs to.  The pages write the members directly;
// the checks show their own messages.
class cApartado4 : public DatosApartado4 {
public:
    static constexpr int Ranuras = comun::kRanurasApartado4;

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

    // The code of a request as held, and a new code for it.
    QString Codigo(SolicitudApartado4 solicitud) const;
    void FijarCodigo(SolicitudApartado4 solicitud, const QString &codigo);
    // The user ticked or cleared the box of a request that stands for
    // `letra`: the code becomes the letter, or a blank when cleared.  True,
    // and the section modified, when that changed the code (a code held in
    // lower case counts as its letter).
    bool MarcarSolicitud(SolicitudApartado4 solicitud, QChar letra, bool marcada);

    // Whether the declarant is a partner of the entity; a declarant who is
    // not keeps no entity tax id or name (cleared, no change recorded).
    bool AjustarEntidad();
    // What a tax id typed for the entity is checked and kept as: trimmed,
    // in upper case.
    static QString NIFEntidadTecleado(const QString &texto);
    // The user left the entity's tax id: a non-empty id is checked (the check
    // shows its message and false keeps the id held); a different id is
    // stored and the section modified.
    bool EntrarNIFEntidad(const QString &texto);
    // The user left the entity's name: stored in upper case when different,
    // and the section modified.
    void EntrarNombreEntidad(const QString &texto);

    // The older page shows the modules row of income tax only for a date of
    // effect before 2014; from then the request is blanked (no change
    // recorded).  True when the row is shown.
    bool AjustarModulos(int32_t fechaVigor);
    // The 2015 page: the rows of the registers kept at the electronic office,
    // of the invoices issued by the recipients and of the renunciation of tax
    // consolidation exist from the year of effect 2018 on, the last one only
    // for a declarant that is an entity (tax id of kind 1 or 3).  The requests
    // of rows not shown are blanked (no change recorded).
    FilasApartado4_2015 AjustarFilas2015(int32_t fechaVigor, const QString &dni);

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
