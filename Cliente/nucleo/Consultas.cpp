#include "Consultas.h"

#include "EstadoPrograma.h"
#include "Error.h"
#include "ModGeneral.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

using comun::Variant;

namespace MODGENERAL {

namespace {

std::unique_ptr<comun::Objeto> general()
{
    // A new server object is created for each call and freed when the returned pointer goes out of
    // scope. It opens the path held at that moment, so a changed RutaBDLec takes effect on the
    // next call.
    return CrearServidor("cGeneral", "mdbnameread", gEstado().RutaBDLec);
}

// One call of the general class with the statement and the caller's result
// variable, both by reference.
void llamarConsulta(const char *metodo, const QString &sql, Variant &resultado)
{
    Variant sentencia(sql.toStdString());
    // Both arguments are passed by address, so the member can write its answer straight into the
    // caller's resultado.
    general()->llamar(metodo, {&sentencia, &resultado});
}

// A lookup that writes its own statement: the statement in each language
// around the value, the data-server member that runs it.  The member gives
// the not-found value itself.
struct DefinicionBusqueda {
    Busqueda busqueda;
    const char *metodo;
    const char *castellano;
    const char *euskera;
    const char *final;
};

// Entries are found by a linear search on busqueda. Only the legal-form code lookup appends text
// after the value; the others end at the literal.
const DefinicionBusqueda busquedas[] = {
    {Busqueda::CodigoEpigrafe, "ObtenerCodigoEpigrafe",
     "select EPICODEPI from TEpigrafes_2000 where EPIDEPCAS=",
     "select EPICODEPI  from TEpigrafes_2000 where EPIDEPEUS=", ""},
    {Busqueda::DescripcionEpigrafe, "ObtenerDescripcionEpigrafe",
     "select EPIDEPCAS from TEpigrafes_2000 where EPICODEPI=",
     "select EPIDEPEUS from TEpigrafes_2000 where EPICODEPI=", ""},
    {Busqueda::CodigoFormaJuridica, "ObtenerCodigoFormaJuridica",
     "select CODFORMA from TFormasJuridicas where DESCRIFORMACAS=",
     "select CODFORMA from TFormasJuridicas where DESCRIFORMAEUS=", " ORDER BY CODFORMA"},
    {Busqueda::NombreProvincia, "ObtenerNombreProvincia",
     "select T07_PRO_CAS from TProvincias where T07_PRO_ID=",
     "select T07_PRO_EUS from TProvincias where T07_PRO_ID=", ""},
    {Busqueda::DescripcionSiglas, "ObtenerDescripcionSiglas",
     "select siglas_cas from TSiglas where Siglas_Codigo=",
     "select siglas_eus from TSiglas where Siglas_Codigo=", ""},
    {Busqueda::DescActivEcon, "ObtenerDescActivEcon",
     "select epidepcas from Tepigrafes_2000 where epicodepi=",
     "select epidepeus from Tepigrafes_2000 where epicodepi=", ""},
    {Busqueda::DescFormaJuridica, "ObtenerDescFormaJuridica",
     "select descriformacas from TFormasJuridicas where codforma=",
     "select descriformaeus from TFormasJuridicas where codforma=", ""},
    {Busqueda::CodigoCausa, "ObtenerCodigoCausa",
     "select CODCAUSA from TCausasCese where CAUSACAS=",
     "select CODCAUSA  from TCausasCese where CAUSAEUS=", ""},
};

const DefinicionBusqueda &definicion(Busqueda b)
{
    for (const auto &d : busquedas)
        if (d.busqueda == b)
            return d;
    // An enumerator with no entry in the table ends in lanzar with an argument error instead of
    // yielding a statement.
    comun::lanzar(comun::ErrArgumentos, "MODGENERAL", "Búsqueda desconocida");
}

QString sentencia(Busqueda b, const QString &literal)
{
    const DefinicionBusqueda &d = definicion(b);
    // Example: NombreProvincia with literal 20, in Spanish, gives "select T07_PRO_CAS from
    // TProvincias where T07_PRO_ID=20".
    return TextoIdioma(QString::fromUtf8(d.castellano), QString::fromUtf8(d.euskera)) + literal +
           QString::fromUtf8(d.final);
}

// Runs a lookup that writes its own statement.  The result starts as the
// empty text, which is what a member without a not-found value of its own
// leaves when nothing is found.
QString buscar(Busqueda b, const QString &literal)
{
    Variant resultado{std::string()};
    llamarConsulta(definicion(b).metodo, sentencia(b, literal), resultado);
    // A Null answer also reads as the empty text.
    return resultado.esNulo() ? QString() : QString::fromStdString(resultado.aTexto());
}

} // namespace

// ---- Lookups whose statement the caller writes ------------------------------

void CargarResultado(const QString &sql, Variant &r) { llamarConsulta("CargarResultado", sql, r); }
void CargarMunicipio(const QString &sql, Variant &r) { llamarConsulta("CargarMunicipio", sql, r); }
void ObtenerCausaCese(const QString &sql, Variant &r) { llamarConsulta("ObtenerCausaCese", sql, r); }
void ObtenerEpigrafe(const QString &sql, Variant &r) { llamarConsulta("ObtenerEpigrafe", sql, r); }
void ObtenerMotivoCambio(const QString &sql, Variant &r) { llamarConsulta("ObtenerMotivoCambio", sql, r); }
Variant MotivosCambio()
{
    Variant motivos;
    // The statement is chosen by TextoIdioma, so the reasons come in the interface language,
    // ordered by code.
    ObtenerMotivoCambio(TextoIdioma(QStringLiteral("Select MOTIVOCAS From TMotivoCambio ORDER BY CODIGO"),
                                    QStringLiteral("Select MOTIVOEUS From TMotivoCambio ORDER BY CODIGO")),
                        motivos);
    return motivos;
}

void ObtenerDescriCese(const QString &sql, Variant &r) { llamarConsulta("ObtenerDescriCese", sql, r); }
void ObtenerFormaJuridica(const QString &sql, Variant &r) { llamarConsulta("ObtenerFormaJuridica", sql, r); }

// ---- Pick lists of the address blocks -------------------------------------------

QString SentenciaLista(ListaDomicilio lista)
{
    switch (lista) {
    case ListaDomicilio::Siglas:
        return TextoIdioma(QStringLiteral("Select SIGLAS_CODIGO, SIGLAS_CAS From TSIGLAS ORDER BY SIGLAS_CAS"),
                           QStringLiteral("Select SIGLAS_CODIGO, SIGLAS_EUS From TSIGLAS ORDER BY SIGLAS_EUS"));
    case ListaDomicilio::Provincias:
        return TextoIdioma(QStringLiteral("Select T07_PRO_ID, T07_PRO_CAS From TProvincias Order By T07_PRO_CAS"),
                           QStringLiteral("Select T07_PRO_ID, T07_PRO_EUS From TProvincias Order By T07_PRO_EUS"));
    case ListaDomicilio::Municipios:
        // One name column serves both languages.
        return QStringLiteral("Select T08_CODMUN, T08_NOMMUN From TMunicipios Order By T08_NOMMUN");
    }
    comun::lanzar(comun::ErrArgumentos, "MODGENERAL", "Lista desconocida");
}

QString SentenciaLista(Lista lista)
{
    switch (lista) {
    case Lista::Epigrafes:
        // The two epigraph lists split the table on one code: this list leaves it out and the next
        // keeps only it. Both sort by description and then by code.
        return TextoIdioma(
            QStringLiteral("Select EPIDEPCAS From TEpigrafes_2000 WHERE NOT(EPICODEPI='9999999') ORDER BY EPIDEPCAS,EPICODEPI"),
            QStringLiteral("Select EPIDEPEUS From TEpigrafes_2000 WHERE NOT(EPICODEPI='9999999') ORDER BY EPIDEPEUS,EPICODEPI"));
    case Lista::EpigrafesSinActividad:
        return TextoIdioma(
            QStringLiteral("Select EPIDEPCAS From TEpigrafes_2000 WHERE (EPICODEPI='9999999') ORDER BY EPIDEPCAS,EPICODEPI"),
            QStringLiteral("Select EPIDEPEUS From TEpigrafes_2000 WHERE (EPICODEPI='9999999') ORDER BY EPIDEPEUS,EPICODEPI"));
    case Lista::FormasJuridicas:
        // Rows carry code, letter and description, ordered by code in either language, so the
        // positions match across languages.
        return TextoIdioma(
            QStringLiteral("Select CODFORMA,LETDNI,DESCRIFORMACAS From TFormasJuridicas ORDER BY CODFORMA"),
            QStringLiteral("Select CODFORMA,LETDNI,DESCRIFORMAEUS From TFormasJuridicas ORDER BY CODFORMA"));
    case Lista::CausasCese:
        // No ordering: the page ties list positions to codes by the table's
        // own order.
        return TextoIdioma(QStringLiteral("Select CAUSACAS From TCausasCese"),
                           QStringLiteral("Select CAUSAEUS From TCausasCese"));
    }
    comun::lanzar(comun::ErrArgumentos, "MODGENERAL", "Lista desconocida");
}

// Address lists bypass the ListaLeida cache and are read on every call.
void CargarLista(ListaDomicilio lista, Variant &resultado) { CargarResultado(SentenciaLista(lista), resultado); }

namespace {

// A list as read, with the identity of the file it was read from.
struct ListaGuardada {
    QString ruta;
    qint64 tamano = -1;
    QDateTime cambio;
    QDateTime cambioDatos;
    Variant filas;
};

void LeerFilas(Lista lista, const QString &sentencia, Variant &filas)
{
    // Both epigraph lists share one server member; a list kind not mapped here reaches lanzar.
    switch (lista) {
    case Lista::Epigrafes:
    case Lista::EpigrafesSinActividad:
        ObtenerEpigrafe(sentencia, filas);
        return;
    case Lista::FormasJuridicas:
        ObtenerFormaJuridica(sentencia, filas);
        return;
    case Lista::CausasCese:
        ObtenerDescriCese(sentencia, filas);
        return;
    }
    comun::lanzar(comun::ErrArgumentos, "MODGENERAL", "Lista desconocida");
}

} // namespace

const Variant &ListaLeida(Lista lista)
{
    // By statement, so that each language keeps its own rows.
    static std::map<QString, ListaGuardada> guardadas;
    const QString sentencia = SentenciaLista(lista);
    const QFileInfo archivo(gEstado().RutaBDLec);
    const QString ruta = archivo.absoluteFilePath();
    const qint64 tamano = archivo.size();
    const QDateTime cambio = archivo.lastModified();
    const QDateTime cambioDatos = archivo.metadataChangeTime();
    // operator[] creates an empty entry on first use. Its empty path never equals a real one, so
    // the first call for each statement always reads.
    ListaGuardada &g = guardadas[sentencia];
    // The file is identified by its path, size, modification time and metadata-change time; a
    // change to any of them reads again. A missing file reads again on every call.
    if (!archivo.exists() || g.ruta != ruta || g.tamano != tamano || g.cambio != cambio ||
        g.cambioDatos != cambioDatos) {
        // A failed read keeps nothing: the next call reads again.
        g = ListaGuardada{};
        Variant filas;
        LeerFilas(lista, sentencia, filas);
        g = ListaGuardada{ruta, tamano, cambio, cambioDatos, std::move(filas)};
    }
    // The reference stays valid because std::map nodes do not move, but its contents change when a
    // later call for the same statement reads again.
    return g.filas;
}

// ---- Lookups that write their own statement ---------------------------------

QString TextoSql(const QString &texto)
{
    QString t = texto;
    // Single quotes are doubled: d'Or becomes 'd''Or'.
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    // The engine reads a statement only up to a NUL: one inside the value
    // goes in as the character it is, so that the value is compared whole
    // (and matches no code) instead of cutting the statement short.
    t.replace(QChar(u'\0'), QLatin1String("' || char(0) || '"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString SentenciaBusqueda(Busqueda b, const QString &texto) { return sentencia(b, TextoSql(texto)); }
// Numbers go in unquoted.
QString SentenciaBusqueda(Busqueda b, int32_t numero) { return sentencia(b, QString::number(numero)); }

QString ObtenerCodigoEpigrafe(const QString &d) { return buscar(Busqueda::CodigoEpigrafe, TextoSql(d)); }
QString ObtenerDescripcionEpigrafe(const QString &c) { return buscar(Busqueda::DescripcionEpigrafe, TextoSql(c)); }
QString ObtenerCodigoFormaJuridica(const QString &d) { return buscar(Busqueda::CodigoFormaJuridica, TextoSql(d)); }
QString ObtenerNombreProvincia(int32_t p) { return buscar(Busqueda::NombreProvincia, QString::number(p)); }
QString ObtenerDescripcionSiglas(const QString &c) { return buscar(Busqueda::DescripcionSiglas, TextoSql(c)); }
QString ObtenerDescActivEcon(const QString &c) { return buscar(Busqueda::DescActivEcon, TextoSql(c)); }
QString ObtenerDescFormaJuridica(int32_t c) { return buscar(Busqueda::DescFormaJuridica, QString::number(c)); }
QString ObtenerCodigoCausa(const QString &d) { return buscar(Busqueda::CodigoCausa, TextoSql(d)); }

// ---- Shared rules -------------------------------------------------------------

QString TextoIdioma(const QString &castellano, const QString &euskera)
{
    // Any offset other than 0 selects Euskera.
    return DesplazamientoIdioma() == 0 ? castellano : euskera;
}

int16_t TipoNIF(const QString &texto)
{
    // Checked first because every text contains the empty one, so "" would otherwise give 1.
    if (texto.isEmpty())
        return 0;
    // texto is looked up as a substring of each letter set, so a single letter is a membership
    // test: "B" gives 1, "E" gives 3, "X" gives 4, and a text holding two underscores gives 2.
    if (QStringLiteral("ABCDFNPQRSUVW").contains(texto))
        return 1;
    if (QStringLiteral("EGHJ").contains(texto))
        return 3;
    if (texto.contains(QLatin1String("__")))
        return 2;
    return 4;
}

void AvisarNIFNoValido(const std::function<void(bool)> &indicarOcupado)
{
    MostrarMensaje(TxtNIFNoValido, TituloNIFNoValido, IconoMensaje::Informacion, BotonesMensaje::Aceptar);
    // The callback is told false after the message, so the caller can clear its busy state.
    if (indicarOcupado)
        indicarOcupado(false);
}

bool RequiereAnexoI(const QString &dni, const QString &causa1, int16_t causaCese)
{
    const QString primera = dni.left(1);
    // Example: dni "E123", causa1 "C" and causaCese 10 give true by the first rule. "E" with "P"
    // or "I" is true by the second rule. "G1" with "P" fails both rules.
    if (TipoNIF(primera) == 3 && causa1 == QLatin1String("C") && (causaCese == 99 || causaCese == 10))
        return true;
    return primera == QLatin1String("E") && (causa1 == QLatin1String("P") || causa1 == QLatin1String("I"));
}

void MarcarAnexoI(QString &anexoI, const QString &dni, const QString &causa1, int16_t causaCese)
{
    if (RequiereAnexoI(dni, causa1, causaCese))
        anexoI = QStringLiteral("X");
}

namespace {

// All three counters get the same value, so they stay equal after every increment or decrement.
void fijarParticipes(ContadoresParticipes c, int16_t valor)
{
    c.declaracion = valor;
    c.datosGenerales = valor;
    c.lista = valor;
}

} // namespace

void IncrementarParticipes(ContadoresParticipes c)
{
    // Checked before adding so that int16_t never wraps: at 32767 the call throws and no counter
    // changes.
    if (c.declaracion == std::numeric_limits<int16_t>::max())
        comun::lanzar(comun::ErrDesbordamiento, "MODGENERAL", "Desbordamiento");
    fijarParticipes(c, int16_t(c.declaracion + 1));
}

void DecrementarParticipes(ContadoresParticipes c)
{
    // A count below zero means nothing; the list only calls this after a
    // participant has gone.
    fijarParticipes(c, c.declaracion > 0 ? int16_t(c.declaracion - 1) : int16_t(0));
}

QString DescripcionBusquedaParticipes(int16_t campo, const QString &valor)
{
    // Example: field 2 with value "AB", in Spanish, gives "Nombre empieza por 'AB' ". Field 0
    // gives no text.
    switch (campo) {
    case 0:
        return QString();
    case 1:
        return TextoIdioma(QStringLiteral("DNI >= "), QStringLiteral(". NA >= ")) + valor + u' ';
    case 2:
        return TextoIdioma(QStringLiteral("Nombre empieza por '"), QStringLiteral(". Izena '")) + valor +
               TextoIdioma(QStringLiteral("' "), QStringLiteral("'-kin hasten da "));
    default:
        return TextoIdioma(QStringLiteral("Selección desconocida: '"), QStringLiteral("Hautapen ezezaguna: '")) +
               valor + QStringLiteral("' ");
    }
}

} // namespace MODGENERAL
