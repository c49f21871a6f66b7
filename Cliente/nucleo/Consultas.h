#pragma once

#include "Mensajes.h"
#include "Variant.h"

#include <QString>

#include <cstdint>
#include <functional>

// The lookups on the read-only lookup database and the few rules that
// several pages of a declaration share.
//
// Every lookup creates the data server's general class, points it at
// gEstado().RutaBDLec, runs one statement and releases it.  Errors of the
// data server are not caught: they reach the caller.  Statements are plain
// SQLite.
namespace MODGENERAL {

// ---- Lookups whose statement the caller writes ------------------------------

// (0 To 1, 0 To n-1): column 0 the first field ("c" and the value when it is
// numeric), column 1 the second; one row of Empty cells when nothing is found.
void CargarResultado(const QString &sql, comun::Variant &resultado);
// The first field of the first row; `resultado` unchanged when there is no row.
void CargarMunicipio(const QString &sql, comun::Variant &resultado);
void ObtenerCausaCese(const QString &sql, comun::Variant &resultado);
// (0 To n-1): the first field of each row; one Empty element when nothing
// is found.
void ObtenerEpigrafe(const QString &sql, comun::Variant &resultado);
void ObtenerMotivoCambio(const QString &sql, comun::Variant &resultado);
// The reasons of a change of tax id or name in the user's language, by
// their code: (0 To n-1) of "code text" entries.
comun::Variant MotivosCambio();
void ObtenerDescriCese(const QString &sql, comun::Variant &resultado);
// (0 To 2, 0 To n-1): the first three fields of each row.
void ObtenerFormaJuridica(const QString &sql, comun::Variant &resultado);

// ---- Pick lists of the address blocks -------------------------------------------

// The lookup tables the address pages offer as pick lists.
enum class ListaDomicilio {
    Siglas,        // street types, by their description
    Provincias,    // provinces, by their name
    Municipios,    // the territory's municipalities, by their name
};
// The statement of a pick list in the language in force; it carries no value.
QString SentenciaLista(ListaDomicilio lista);
// Code and description of every row, as CargarResultado gives them.
void CargarLista(ListaDomicilio lista, comun::Variant &resultado);
// The fixed statements of the pick lists, in the language in force.
enum class Lista {
    Epigrafes,               // heading descriptions but the no-heading one
    EpigrafesSinActividad,   // the no-heading descriptions, put last
    FormasJuridicas,         // code, tax-id letter, description of each form
    CausasCese,              // cessation causes, in the table's own order
};
QString SentenciaLista(Lista lista);
// The rows of a pick list in the language in force, as its lookup gives
// them: ObtenerEpigrafe for the headings, ObtenerFormaJuridica for the legal
// forms, ObtenerDescriCese for the causes.  The lookup database is only read
// while the program runs, so a list read from it stays right for as long as
// the file is the same one (same place, size and times of change): a page
// that opens again takes the rows already read, and a replaced or changed
// file is read again.  The rows stay valid until the next call for a list.
const comun::Variant &ListaLeida(Lista lista);

// ---- Lookups that write their own statement ---------------------------------

// A text between apostrophes with every apostrophe inside it doubled: the one
// way a value becomes part of a statement, so no value can change it.
QString TextoSql(const QString &texto);

// The lookups that write their own statement, in the language in force.
enum class Busqueda {
    CodigoEpigrafe,          // heading description -> code; "9999999" when none
    DescripcionEpigrafe,     // heading code -> description
    CodigoFormaJuridica,     // legal-form description -> code; "90" when none
    NombreProvincia,         // province number -> name
    DescripcionSiglas,       // street-type code -> name
    DescActivEcon,           // heading code -> description
    DescFormaJuridica,       // legal-form code -> description
    CodigoCausa,             // cessation-cause description -> code; "99" when none
};

// The statement a lookup sends for a value, in the language in force: texts
// quoted by TextoSql, numbers in decimal.
QString SentenciaBusqueda(Busqueda busqueda, const QString &texto);
QString SentenciaBusqueda(Busqueda busqueda, int32_t numero);

QString ObtenerCodigoEpigrafe(const QString &descripcion);
QString ObtenerDescripcionEpigrafe(const QString &codigo);
QString ObtenerCodigoFormaJuridica(const QString &descripcion);
QString ObtenerNombreProvincia(int32_t provincia);
QString ObtenerDescripcionSiglas(const QString &codigo);
QString ObtenerDescActivEcon(const QString &codigo);
QString ObtenerDescFormaJuridica(int32_t codigo);
// The code of a cessation cause by its description as listed; "99" (other
// causes) for any text the table does not hold, a typed one included.
QString ObtenerCodigoCausa(const QString &descripcion);

// ---- Shared rules -------------------------------------------------------------

// The text of the table at the language offset (Mensajes.h), kept visible
// beside the overload below.
using ::TextoIdioma;
// The first text while the language is Spanish, the second otherwise.
QString TextoIdioma(const QString &castellano, const QString &euskera);

// The kind of a tax id by its first character: 0 empty, 1 a legal entity
// ("ABCDFNPQRSUVW"), 3 an entity without legal personality ("EGHJ"), 2 an
// unfilled mask ("__"), 4 anything else (digits, NIE and personal letters).
// Case-sensitive: tax ids are typed in upper case.
int16_t TipoNIF(const QString &texto);

// Message 545 "El NIF introducido no es válido", title 158; then the busy
// state of the main window ends through `indicarOcupado`, when given.
inline constexpr int TxtNIFNoValido = 545;
inline constexpr int TituloNIFNoValido = 158;
void AvisarNIFNoValido(const std::function<void(bool)> &indicarOcupado = {});

// Whether a declaration must carry annex I: an entity of kind 3 ceasing
// (type "C") with cessation cause 99 or 10, or a tax id beginning with "E"
// on a declaration of type "P" or "I".
bool RequiereAnexoI(const QString &dni, const QString &causa1, int16_t causaCese);
// Sets `anexoI` to "X" when RequiereAnexoI holds; never removes the mark.
void MarcarAnexoI(QString &anexoI, const QString &dni, const QString &causa1, int16_t causaCese);

// The participant count is kept on the declaration, in its general data and
// in the participants list; the first is the one counted, the other two copy it.
struct ContadoresParticipes {
    int16_t &declaracion;
    int16_t &datosGenerales;
    int16_t &lista;
};
// One more participant.  Error 6 past 32767, nothing changed.
void IncrementarParticipes(ContadoresParticipes contadores);
// One participant fewer; never below 0.
void DecrementarParticipes(ContadoresParticipes contadores);

// The description of one criterion of the participants search: field 0
// none, 1 tax id, 2 name, any other an unknown selection.  The value is
// inserted as it is.
QString DescripcionBusquedaParticipes(int16_t campo, const QString &valor);

} // namespace MODGENERAL
