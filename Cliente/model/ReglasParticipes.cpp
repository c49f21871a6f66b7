/*
 * Keeps the participants' list rules that need no window, all working on the shared collection
 * from ColParticipes() and the list's MODIFLISTAPART flag. A participant counts as deleted by its
 * mode alone; deleted ones stay in the collection, moved to its end, and every count, row and
 * lookup here skips them. The list rows are built in two passes over the collection, first
 * counting and then filling. A participant's checks report only the first fault, and leaving it
 * either keeps its edits by retaking the snapshot or puts them back from it.
 */
#include "ReglasParticipes.h"

#include "Consultas.h"
#include "Mensajes.h"
#include "ServicioComprobaciones.h"
#include "cParLista.h"
#include "cParticipes.h"

#include <algorithm>

using comun::Variant;

namespace participes {

namespace {

constexpr int UltimaColumna = 19;
constexpr int ColumnaClaveDeclaracion = 1;
constexpr int ColumnaNombreMunicipio = 14;
constexpr int TextoParticipesEnLista = 618;
constexpr int TextoSinDatos = 574;

// Mode "E" is the only mark of deletion, set by EliminarParticipe.
bool Borrado(const cParticipes &p)
{
    return p.Modo == "E";
}

// Descriptions are joined in criteria order with nothing between them; no criteria give an empty
// text.
QString Criterios(const ListaCriterios &criterios)
{
    QString texto;
    for (const CriterioBusqueda &c : criterios.Criterios())
        texto += MODGENERAL::DescripcionBusquedaParticipes(c.Campo, c.Valor);
    return texto;
}

} // namespace

int FilasRejilla(int participantes)
{
    // Integer division truncates, so 16 participants give 15/15*15+15+1 = 31, and 0 gives 0+15+1 =
    // 16, like 1 to 15.
    return (participantes - 1) / FilasBloque * FilasBloque + FilasBloque + 1;
}

FilasLista FilasParticipes(int primeraFila, const int32_t *claveDeclaracion)
{
    FilasLista r;
    for (const auto &p : ColParticipes())
        if (!Borrado(*p))
            ++r.numero;
    // With no live participant, filas is never sized and stays a default Variant.
    if (r.numero == 0)
        return r;
    // The count is taken first so the array is sized exactly: primeraFila 1 with 3 live
    // participants gives rows 1 to 3.
    r.filas = Variant::arreglo(0, UltimaColumna, 0, primeraFila + r.numero - 1);
    int fila = primeraFila;
    for (const auto &p : ColParticipes()) {
        if (Borrado(*p))
            continue;
        // The store's own row of the participant, then what the list needs
        // beyond it.
        const Variant propia = p->FilaParticipe();
        for (int c = 0; c <= UltimaColumna; ++c)
            r.filas(c, fila) = propia(c, 1);
        r.filas(ColumnaNombreMunicipio, fila) = p->NombMun.toStdString();
        if (claveDeclaracion != nullptr)
            r.filas(ColumnaClaveDeclaracion, fila) = *claveDeclaracion;
        ++fila;
    }
    return r;
}

QString TextoPorcentaje(float porcentaje)
{
    // Every point in the number's text becomes a comma.
    return QString::fromStdString(Variant(porcentaje).aTexto()).replace(u'.', u',');
}

Variant ArrayValores(const ListaCriterios &criterios)
{
    // Elements 3 to 5 keep what arreglo gives them unless a criterion fills them; a later
    // criterion of the same column overwrites an earlier one, and columns outside 0..5 are
    // dropped.
    Variant valores = Variant::arreglo(0, 5);
    for (int i = 0; i <= 2; ++i)
        valores(i) = std::string();
    for (const CriterioBusqueda &c : criterios.Criterios())
        if (c.Campo >= 0 && c.Campo <= 5)
            valores(c.Campo) = c.Valor.toStdString();
    return valores;
}

QString LineaResultado(int participantes, const ListaCriterios &criterios)
{
    if (participantes != 0)
        return QString::number(participantes) + TextoIdioma(TextoParticipesEnLista) + Criterios(criterios);
    return TextoIdioma(TextoSinDatos) + Criterios(criterios);
}

std::shared_ptr<cParticipes> BuscarParticipe(const QString &dni)
{
    // Only the stored id is upper-cased, so a given id with lower-case letters matches none.
    const QString buscado = dni.trimmed();
    for (const auto &p : ColParticipes())
        if (!Borrado(*p) && p->DNI.texto().trimmed().toUpper() == buscado)
            return p;
    return nullptr;
}

bool EliminarParticipe(const QString &dni)
{
    const std::shared_ptr<cParticipes> p = BuscarParticipe(dni);
    if (!p)
        return false;
    p->Modo = "E";
    p->MODIFPARTICIPES = true;
    gParLista().MODIFLISTAPART = true;
    // The deleted stay at the end until the declaration is saved.
    ColeccionParticipes &col = ColParticipes();
    // find cannot miss, since p came from this collection; the others keep their order.
    col.erase(std::find(col.begin(), col.end(), p));
    col.push_back(p);
    return true;
}

FalloParticipe ComprobarParticipe(const cParticipes &p, const QString &nifTecleado)
{
    if (p.DNI.texto().trimmed().isEmpty())
        return FalloParticipe::NIFVacio;
    if (!ServicioComprobaciones::actual().ValidaNifCif(nifTecleado.toUpper()))
        return FalloParticipe::NIFNoValido;
    if (p.NOMBRE.texto().trimmed().isEmpty())
        return FalloParticipe::Nombre;
    if (p.DESCRIPCIONVIA.trimmed().isEmpty())
        return FalloParticipe::Siglas;
    if (p.NombreVia.texto().trimmed().isEmpty())
        return FalloParticipe::Domicilio;
    if (p.NombreProvincia.trimmed().isEmpty())
        return FalloParticipe::Provincia;
    if (p.NombMun.trimmed().isEmpty())
        return FalloParticipe::Municipio;
    // CodPostal 8001 with province 8 compares "8" with 8; 28000 with province 28 passes the prefix
    // but its last three digits are zero; 999 is refused as short.
    const QString postal = QString::number(p.CodPostal);
    if (postal.size() < 4)
        return FalloParticipe::CodigoPostalCorto;
    // A province of one digit has postal codes of four once held as numbers.
    const QString provincia = QString::number(p.NumeroProvincia);
    if (postal.left(provincia.size()).toInt() != p.NumeroProvincia)
        return FalloParticipe::CodigoPostalProvincia;
    if (postal.right(3).toInt() == 0)
        return FalloParticipe::CodigoPostalCeros;
    if (p.NumeroProvincia == cParticipes::ProvinciaPropia && p.CodMun == 0)
        return FalloParticipe::CodigoMunicipio;
    if (p.PorcenPart == 0)
        return FalloParticipe::Porcentaje;
    return FalloParticipe::Ninguno;
}

ReglaPorcentaje ComprobarPorcentaje(const QString &texto, float actual, float &valor)
{
    const QString limpio = texto.trimmed();
    // The record is not touched here: valor is only set for the caller, and a lone comma leaves it
    // unchanged.
    if (limpio == QLatin1String(","))
        return ReglaPorcentaje::Cero;
    // Points are taken as thousands marks and the comma as decimal: "1.234,5" becomes 1234.5 and
    // is refused as over 100; text that does not parse gives 0.
    valor = QString(limpio).remove(u'.').replace(u',', u'.').toFloat();
    // Compared before the zero rule, so 0 typed over a stored 0 is SinCambio, not Cero.
    if (valor == actual)
        return ReglaPorcentaje::SinCambio;
    if (valor <= 0)
        return ReglaPorcentaje::Cero;
    if (valor > 100)
        return ReglaPorcentaje::MayorCien;
    return ReglaPorcentaje::Guardar;
}

void AlternarCodigo(TextoFijo<1> &miembro, const QString &codigo)
{
    if (miembro == codigo)
        miembro.clear();
    else
        miembro = codigo;
}

bool DejarParticipe(cParticipes &p)
{
    if (!p.MODIFPARTICIPES)
        return false;
    const ColeccionParticipes &col = ColParticipes();
    // Membership is by identity, not by tax id, so a copy with the same id does not count.
    const bool enDeclaracion =
        std::any_of(col.begin(), col.end(), [&p](const auto &q) { return q.get() == &p; });
    if (!enDeclaracion)
        return false;
    // The pending mark is cleared whether the check passes or not.
    p.MODIFPARTICIPES = false;
    if (ComprobarParticipe(p, p.DNI.texto()) == FalloParticipe::Ninguno) {
        p.RellenarTablaAuxiliar();
        gParLista().MODIFLISTAPART = true;
        return true;
    }
    p.ObtenerDatosTablaAuxiliar();
    return false;
}

} // namespace participes
