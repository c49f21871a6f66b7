/*
 * Converts participants between the data server's row arrays and their fields, keeps their undo
 * snapshots and writes them to the store by record mode. A single table of column entries drives
 * both directions: CargarFila reads each mapped cell into its field and then looks up the
 * descriptions, and FilaParticipe reads each field into a new array. FijarClaves keeps the keys
 * equal in the participant and in its snapshot. GuardarParticipes walks ColParticipes and makes
 * one server call for each participant that needs writing.
 */
#include "cParticipes.h"

#include "BaseDatos.h"
#include "ConsultasModelo.h"
#include "Intercambio.h"
#include "Objeto.h"

using comun::Variant;

namespace {

// Cells of the participant rows.  A stored row may hold Null where a column
// was never written: it reads as 0 or as the empty text.
bool sinValor(const Variant &v)
{
    return v.esNulo() || v.esVacio();
}

void cargarCelda(int32_t &m, const Variant &v) { m = sinValor(v) ? 0 : v.aLargo(); }
void cargarCelda(float &m, const Variant &v) { m = sinValor(v) ? 0.0f : v.aSimple(); }
void cargarCelda(QString &m, const Variant &v) { m = sinValor(v) ? QString() : QString::fromStdString(v.aTexto()); }
// Fixed-width texts are read through QString, so Null and empty cells give an empty text here too.
template <int N>
void cargarCelda(TextoFijo<N> &m, const Variant &v)
{
    QString t;
    cargarCelda(t, v);
    m = t;
}

Variant valorCelda(int32_t m) { return m; }
Variant valorCelda(float m) { return m; }
template <int N>
Variant valorCelda(const TextoFijo<N> &m) { return m.texto().toStdString(); }   // full width

struct ColumnaParticipe {
    int columna;
    Variant (*leer)(const DatosParticipe &);
    void (*cargar)(DatosParticipe &, const Variant &);
};

// The member pointer is a template argument, so each entry's two captureless lambdas convert to
// plain function pointers and each reaches one field without a hand-written accessor.
template <auto Miembro>
constexpr ColumnaParticipe columna(int c)
{
    return {c, [](const DatosParticipe &p) { return valorCelda(p.*Miembro); },
            [](DatosParticipe &p, const Variant &v) { cargarCelda(p.*Miembro, v); }};
}

// The columns of a participant row that map straight to a field.  Column 14,
// the municipality name, follows the province (see below).
constexpr int ColumnaNombreMunicipio = 14;
using D = DatosParticipe;
const ColumnaParticipe Columnas[] = {
    columna<&D::cspa>(0),       columna<&D::csde>(1),       columna<&D::DNI>(2),
    columna<&D::NOMBRE>(3),     columna<&D::SiglasDom>(4),  columna<&D::NombreVia>(5),
    columna<&D::Numero>(6),     columna<&D::Letra>(7),      columna<&D::Escalera>(8),
    columna<&D::Piso>(9),       columna<&D::Mano>(10),      columna<&D::Telefono>(11),
    columna<&D::CodPostal>(12), columna<&D::CodMun>(13),    columna<&D::PorcenPart>(15),
    columna<&D::EdIRPF>(16),    columna<&D::EqIRPF>(17),    columna<&D::SimplifIVA>(18),
    columna<&D::Agric>(19),
};

constexpr int UltimaColumnaEnviada = comun::kColumnasParticipeEnviadas - 1;   // sent empty

} // namespace

int16_t cParticipes::ProvinciaDeCodigoPostal(int32_t codigoPostal)
{
    const QString texto = QString::number(codigoPostal);
    // Example: 20012 gives the text "20012", whose first two characters read as 20; 1001 gives 1;
    // 999 gives 0.
    return texto.size() <= 3 ? int16_t(0) : int16_t(texto.left(texto.size() - 3).toInt());
}

void cParticipes::InicializarDatos()
{
    static_cast<DatosParticipe &>(*this) = DatosParticipe{};
    Modo.clear();
    Lleno = QStringLiteral("False");
    MODIFPARTICIPES = false;
}

void cParticipes::RellenarTablaAuxiliar()
{
    // The copy goes through the DatosParticipe base, so the mode and the page flags are not kept
    // in the snapshot.
    tablaAuxiliar_ = *this;
}

void cParticipes::ObtenerDatosTablaAuxiliar()
{
    static_cast<DatosParticipe &>(*this) = tablaAuxiliar_;
}

void cParticipes::FijarClaves(int32_t claveParticipe, int32_t claveDeclaracion)
{
    cspa = tablaAuxiliar_.cspa = claveParticipe;
    csde = tablaAuxiliar_.csde = claveDeclaracion;
}

bool cParticipes::ExisteDNI(const QString &dni)
{
    for (const std::shared_ptr<cParticipes> &p : ColParticipes()) {
        // The first match wins if two participants share an id. gParticipes then points at the
        // listed object itself, so edits on the page change the collection's entry directly.
        if (p->DNI.texto().toUpper().trimmed() == dni && p->Modo != "E") {
            p->Modo = "C";
            gParticipes() = p;
            return true;
        }
    }
    return false;
}

Variant cParticipes::FilaParticipe() const
{
    Variant filas = Variant::arreglo(0, UltimaColumnaEnviada, 0, 1);
    for (const ColumnaParticipe &c : Columnas)
        filas(c.columna, 1) = c.leer(*this);
    // The territory's own municipalities are known by code alone.
    const bool propia = ProvinciaDeCodigoPostal(CodPostal) == ProvinciaPropia;
    filas(ColumnaNombreMunicipio, 1) = propia ? std::string() : NombMun.toStdString();
    return filas;
}

void cParticipes::CargarFila(const Variant &filas, int fila)
{
    for (const ColumnaParticipe &c : Columnas)
        c.cargar(*this, filas(c.columna, fila));
    ConsultasModelo &consultas = ConsultasModelo::actual();
    // The descriptions are not read from the row: they come from ConsultasModelo at load time,
    // whatever the row was stored with.
    DESCRIPCIONVIA = consultas.descripcionSiglas(SiglasDom);
    NumeroProvincia = ProvinciaDeCodigoPostal(CodPostal);
    NombreProvincia = consultas.nombreProvincia(NumeroProvincia);
    if (NumeroProvincia == ProvinciaPropia)
        NombMun = consultas.nombreMunicipio(CodMun);
    else
        cargarCelda(NombMun, filas(ColumnaNombreMunicipio, fila));
}

int32_t cParticipes::AñadirParticipe() const
{
    Variant fila = FilaParticipe();
    // The server's answer, read as a long, is the key that GuardarParticipes then stores with
    // FijarClaves.
    return CrearServicioDeclaraciones()->llamar("AñadirParticipe", {&fila}).aLargo();
}

void cParticipes::ModificarParticipe() const
{
    Variant fila = FilaParticipe();
    CrearServicioDeclaraciones()->llamar("ModificarParticipe", {&fila});
}

void cParticipes::EliminarParticipe() const
{
    Variant clave = cspa;
    CrearServicioDeclaraciones()->llamar("EliminarParticipes", {&clave});
}

ColeccionParticipes &ColParticipes()
{
    static ColeccionParticipes coleccion;
    return coleccion;
}

namespace {
std::shared_ptr<cParticipes> &creadoAlUsarlo(std::shared_ptr<cParticipes> &p)
{
    // CargarDatos resets the current pointer; the next access then makes a fresh empty participant
    // instead of handing out null.
    if (!p)
        p = std::make_shared<cParticipes>();
    return p;
}
} // namespace

std::shared_ptr<cParticipes> &gParticipes()
{
    static std::shared_ptr<cParticipes> actual;
    return creadoAlUsarlo(actual);
}

std::shared_ptr<cParticipes> &gParticipeAux()
{
    static std::shared_ptr<cParticipes> auxiliar;
    return creadoAlUsarlo(auxiliar);
}

void GuardarParticipes(int32_t clave)
{
    for (const std::shared_ptr<cParticipes> &p : ColParticipes()) {
        // Modo is fixed-width, so it is trimmed before comparing; a blank mode matches no branch
        // and is skipped.
        const QString modo = p->Modo.trimmed();
        if (modo == QLatin1String("A") || modo == QLatin1String("C")) {
            p->FijarClaves(p->cspa, clave);
            // Mode "A", and mode "C" with key 0 (never stored), both take the insert branch below.
            if (modo == QLatin1String("C") && p->cspa != 0) {
                p->ModificarParticipe();
            } else {
                // Stored now: a later save without the declaration being
                // opened again rewrites it instead of adding it once more.
                p->FijarClaves(p->AñadirParticipe(), clave);
                p->Modo = "C";
            }
        } else if (modo == QLatin1String("E") && p->cspa != 0) {
            p->EliminarParticipe();
            // Gone from the store: a later save has nothing to delete.
            p->FijarClaves(0, clave);
        }
    }
}
