/*
 * Keeps the declaration list's state in one shared instance and turns it into data-server
 * requests. Criteria are held in a vector addressed from position 1. ObtenerArrayValores maps them
 * into the array that DameDeclaraciones takes, CargarDeclaraciones stores the row count the server
 * answers, and LineaResultado describes that count and the criteria. The static helpers turn a
 * row's codes into the texts the grid shows, using the tables below.
 */
#include "cDecLista.h"

#include "EstadoPrograma.h"
#include "Mensajes.h"
#include "ModGeneral.h"
#include "cFecha.h"

#include <QStringList>

using comun::Variant;

namespace {

// Declaration types by code: the first letter of the declaration's cause,
// or, when it holds none of these, its request reason.
struct TipoPorCodigo {
    const char *codigo;
    int texto;
};

const TipoPorCodigo TiposCausa1[] = {
    {"P", 582}, {"M", 583}, {"C", 584}, {"I", 585},
};

// Looked at only when the first code matched nothing; "C" here names a different type from "C" in
// the first table.
const TipoPorCodigo TiposCausa2[] = {
    {"A", 586}, {"B", 587}, {"C", 402}, {"D", 588}, {"E", 589}, {"F", 590},
};

// The nine section marks in their order and the name each adds to the list.
const char *const NombresApartados[] = {"2", "3", "4", "5", "6", "7", "AI", "AII", "AIII"};

// The texts around a criterion's value in the result line.
struct Descripcion {
    int16_t campo;
    const char *antesCastellano;
    const char *antesEuskera;
    const char *despuesCastellano;
    const char *despuesEuskera;
};

// Field numbers are those of CriterioLista::Campo; a field missing here falls back to
// DescripcionDesconocida.
const Descripcion Descripciones[] = {
    {1, "DNI >= ", ". NA >= ", " ", " "},
    {2, "Nombre empieza por '", ". Izena '", "' ", "'-kin hasten da "},
    {3, "Referencia empieza por '", ". Erreferentzia '", "' ", "'-kin hasten da "},
    {4, "Fecha >= '", "Data >= '", "' ", "' "},
};

const Descripcion DescripcionDesconocida = {0, "Selección desconocida: '", "Hautapen ezezaguna: '", "' ", "' "};

constexpr int DesplazamientoEuskera = 10000;
constexpr int FilasPagina = 15;

} // namespace

void cDecLista::TS_CLEAR()
{
    criterios_.clear();
}

void cDecLista::TS_AÑADIR(int16_t Campo, const QString &Valor)
{
    criterios_.push_back({Campo, Valor});
}

void cDecLista::TS_MODIFICAR(int POSICION, int16_t Campo, const QString &Valor)
{
    if (POSICION < 1 || POSICION > TS_COUNT())
        return;
    criterios_[POSICION - 1] = {Campo, Valor};
}

void cDecLista::TS_BORRAR(int POSICION)
{
    if (POSICION < 1 || POSICION > TS_COUNT())
        return;
    criterios_.erase(criterios_.begin() + (POSICION - 1));
}

int32_t cDecLista::TS_COUNT() const
{
    return static_cast<int32_t>(criterios_.size());
}

void cDecLista::TS_ELEMENTO(int POSICION, int16_t &Campo, QString &Valor) const
{
    if (POSICION < 1 || POSICION > TS_COUNT())
        return;
    Campo = criterios_[POSICION - 1].Campo;
    Valor = criterios_[POSICION - 1].Valor;
}

int16_t cDecLista::TS_PERTENECE(int16_t Campo) const
{
    for (size_t i = 0; i < criterios_.size(); ++i)
        if (criterios_[i].Campo == Campo)
            return static_cast<int16_t>(i + 1);
    return 0;
}

void cDecLista::InicializarLista()
{
    // Both fresh codes reset everything and differ only in the mode. ENTRADA itself is cleared, so
    // a second call on the same state changes nothing.
    if (ENTRADA == QLatin1String("A") || ENTRADA == QLatin1String("E")) {
        Modo = ENTRADA == QLatin1String("A") ? QStringLiteral("C") : QStringLiteral("E");
        csde = 0;
        DNI.clear();
        NOMBRE.clear();
        NUMARCHIVO.clear();
        TIPODECLARACION.clear();
        APARTADOS.clear();
        ENTRADA.clear();
        ETIQUETAAYUDA.clear();
        ETIQUETARESULTADO.clear();
        FECHADECLARACION = 0;
        ORDEN = 0;
        BUSQUEDA = QStringLiteral("N");
        NUMDECLASEL = 0;
        TIPOORDEN = QStringLiteral("DESC");
        TS_CLEAR();
        SELECCIONACTUAL = 0;
    } else if (ENTRADA == QLatin1String("P")) {
        Modo = QStringLiteral("C");
        BUSQUEDA = QStringLiteral("N");
    }
}

Variant cDecLista::ObtenerArrayValores(const cFecha &fecha) const
{
    // Slots 0 to 2 start as empty texts and slots 3 and 4 as zero, so a field without a criterion
    // keeps its default.
    Variant valores = Variant::arreglo(0, 5);
    valores(0) = Variant("");
    valores(1) = Variant("");
    valores(2) = Variant("");
    valores(3) = Variant(int16_t(0));
    valores(4) = Variant(int16_t(0));
    for (const CriterioLista &c : criterios_) {
        // Fields outside 0 to 5 are skipped; a later criterion of the same field overwrites an
        // earlier one.
        if (c.Campo < 0 || c.Campo > 5)
            continue;
        if (c.Campo == 4) {
            // An empty date criterion narrows nothing.
            const int32_t desde = c.Valor.trimmed().isEmpty() ? 0 : fecha.StringToLong(c.Valor);
            // A text that is not a date gives -1 from StringToLong and is clamped to 0, so it
            // narrows nothing either.
            valores(4) = Variant(std::max<int32_t>(desde, 0));
        } else {
            valores(c.Campo) = Variant(c.Valor.toStdString());
        }
    }
    return valores;
}

int32_t cDecLista::CargarDeclaraciones(Variant &resultado)
{
    auto servidor = MODGENERAL::CrearServidor("cDeclaracionesSvr", "mdbname", gEstado().RutaBDMod);
    Variant valores = ObtenerArrayValores(gFecha());
    Variant orden(std::to_string(ORDEN));
    Variant tipo(TIPOORDEN.toStdString());
    resultado = Variant();
    // resultado is emptied first and filled by the server through its pointer; the call's return
    // value is the row count.
    NUMDECLASEL = servidor->llamar("DameDeclaraciones", {&valores, &resultado, &orden, &tipo}).aLargo();
    return NUMDECLASEL;
}

void cDecLista::EliminarDeclaracion(int32_t clave)
{
    auto servidor = MODGENERAL::CrearServidor("cDeclaracionesSvr", "mdbname", gEstado().RutaBDMod);
    Variant csdeServidor(clave);
    servidor->llamar("EliminarDeclaracion", {&csdeServidor});
}

QString cDecLista::TextoTipo(const QString &causa1, const QString &causa2)
{
    for (const TipoPorCodigo &t : TiposCausa1)
        if (causa1 == QLatin1String(t.codigo))
            return TextoIdioma(t.texto);
    for (const TipoPorCodigo &t : TiposCausa2)
        if (causa2 == QLatin1String(t.codigo))
            return TextoIdioma(t.texto);
    return {};
}

QString cDecLista::TextoApartados(const QString &marcas)
{
    QStringList partes;
    // Only the first nine characters count, and a lowercase x marks too. Example: marks "X  X   X
    // " give "2,5,AII".
    for (int i = 0; i < int(std::size(NombresApartados)) && i < marcas.size(); ++i)
        if (marcas.at(i).toUpper() == QLatin1Char('X'))
            partes.append(QLatin1String(NombresApartados[i]));
    return partes.join(QLatin1Char(','));
}

int cDecLista::FilasRejilla(int n)
{
    if (n < 1)
        return 2;
    // n is rounded up to whole pages of 15 rows, plus the header: 1 to 15 give 16, and 16 or 30
    // give 31.
    return FilasPagina * ((n - 1) / FilasPagina + 1) + 1;
}

QString cDecLista::DescripcionCriterio(int16_t campo, const QString &valor)
{
    if (campo == 0)
        return {};
    // Field 0 adds nothing. An unknown field uses DescripcionDesconocida, so its value still
    // shows. Example: field 2 with "GAR" in Spanish gives "Nombre empieza por 'GAR' ".
    const Descripcion *d = &DescripcionDesconocida;
    for (const Descripcion &e : Descripciones)
        if (e.campo == campo)
            d = &e;
    const bool euskera = DesplazamientoIdioma() == DesplazamientoEuskera;
    return QString::fromUtf8(euskera ? d->antesEuskera : d->antesCastellano) + valor +
           QString::fromUtf8(euskera ? d->despuesEuskera : d->despuesCastellano);
}

QString cDecLista::LineaResultado() const
{
    // The count comes before its text; with no rows the no-match text stands alone. The criteria
    // follow in either case.
    QString linea = NUMDECLASEL != 0 ? QString::number(NUMDECLASEL) + TextoIdioma(575) : TextoIdioma(574);
    for (const CriterioLista &c : criterios_)
        linea += DescripcionCriterio(c.Campo, c.Valor);
    return linea;
}

cDecLista &gDecLista()
{
    static cDecLista lista;
    return lista;
}
