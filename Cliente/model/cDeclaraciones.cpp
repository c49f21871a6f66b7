#include "cDeclaraciones.h"

#include "ConsultasModelo.h"
#include "cAnexoII.h"
#include "cAnexoIII.h"
#include "cApartado2.h"
#include "cApartado3.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cApartado6.h"
#include "cApartado7.h"
#include "cDatosGenerales.h"
#include "cParLista.h"
#include "cParticipes.h"
#include "cSucesores.h"

#include "Consultas.h"
#include "Error.h"
#include "Mensajes.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

using comun::Variant;

namespace {

// Sections 2 to 7 and annex II, in the order the data server takes their
// arrays: how many slots the saved array has and which class fills it.
struct ParteDeclaracion {
    int ranurasGuardar;
    void (*cargar)(const Variant &buffer);
    void (*obtener)(Variant &buffer);
    void (*inicializar)();
};

constexpr int NumeroSecciones = 6;   // sections 2 to 7

const ParteDeclaracion Secciones[NumeroSecciones] = {
    {cApartado2::Ranuras, [](const Variant &b) { gApartado2().CargarDatos(b); },
     [](Variant &b) { gApartado2().ObtenerDatos(b); },
     [] { gApartado2().InicializarApartado2(QStringLiteral("TODOS")); }},
    {cApartado3::Ranuras, [](const Variant &b) { gApartado3().CargarDatos(b); },
     [](Variant &b) { gApartado3().ObtenerDatos(b); }, [] { gApartado3().InicializarApartado3(); }},
    {cApartado4::Ranuras, [](const Variant &b) { gApartado4().CargarDatos(b); },
     [](Variant &b) { gApartado4().ObtenerDatos(b); }, [] { gApartado4().InicializarApartado4(); }},
    {cApartado5::Ranuras, [](const Variant &b) { gApartado5().CargarDatos(b); },
     [](Variant &b) { gApartado5().ObtenerDatos(b); }, [] { gApartado5().InicializarApartado5(); }},
    {cApartado6::Ranuras, [](const Variant &b) { gApartado6().CargarDatos(b); },
     [](Variant &b) { gApartado6().ObtenerDatos(b); }, [] { gApartado6().InicializarApartado6(); }},
    {cApartado7::Ranuras, [](const Variant &b) { gApartado7().CargarDatos(b); },
     [](Variant &b) { gApartado7().ObtenerDatos(b); }, [] { gApartado7().InicializarApartado7(); }},
};

const ParteDeclaracion AnexoII = {
    cAnexoII::RanurasGuardar, [](const Variant &b) { gAnexoII().CargarDatos(b); },
    [](Variant &b) { gAnexoII().ObtenerDatos(b); }, [] { gAnexoII().InicializarAnexoII(); }};

// Each saved mark and what makes it "X".
struct MarcaApartado {
    QString cDatosGenerales::*marca;
    bool (*presente)();
};

const MarcaApartado MarcasApartados[] = {
    {&cDatosGenerales::Apartado2, [] { return gApartado2().Lleno; }},
    {&cDatosGenerales::Apartado3, [] { return gApartado3().Lleno; }},
    {&cDatosGenerales::Apartado4, [] { return gApartado4().Lleno; }},
    {&cDatosGenerales::Apartado5, [] { return gApartado5().APARTADO5LLENO; }},
    {&cDatosGenerales::Apartado6, [] { return gApartado6().Lleno; }},
    {&cDatosGenerales::Apartado7, [] { return gApartado7().Lleno; }},
    {&cDatosGenerales::AnexoIII, [] { return gAnexoIII().Lleno; }},
    // Annex I is present whenever the declaration has participants.
    {&cDatosGenerales::AnexoI, [] { return gDeclaraciones().NumParti != 0; }},
    {&cDatosGenerales::AnexoII, [] { return gAnexoII().Lleno; }},
};

Variant arregloVacio(int ranuras)
{
    return Variant::arreglo(0, ranuras - 1);
}

} // namespace

void cDeclaraciones::InicializarDeclaracion()
{
    cDatosGenerales &generales = gDatosGenerales();
    generales.InicializarDatosGenerales();
    generales.IniciarVarGen();
    for (const ParteDeclaracion &parte : Secciones)
        parte.inicializar();
    AnexoII.inicializar();
    gAnexoIII().InicializarDatos();
    gParticipes() = std::make_shared<cParticipes>();
    gParticipes()->InicializarDatos();
    gParLista().Inicializar();
    gParLista().LimpiarTablaParticipes();
}

namespace {

// What the data server's load gives, in the order of its arguments after
// the key.
enum ArregloCarga {
    CargaGenerales,
    CargaSecciones,
    CargaParticipes = CargaSecciones + NumeroSecciones,
    CargaNumParti,
    CargaAnexoII,
    CargaAnexoIII,
    NumeroArreglosCarga
};

} // namespace

cDeclaraciones::DeclaracionAlmacenada cDeclaraciones::LeerAlmacenada(int32_t clave)
{
    DeclaracionAlmacenada d{clave, std::vector<Variant>(NumeroArreglosCarga)};
    d.arreglos[CargaNumParti] = int16_t(0);
    Variant csde = clave;
    std::vector<Variant *> argumentos{&csde};
    for (Variant &a : d.arreglos)
        argumentos.push_back(&a);
    CrearServicioDeclaraciones()->llamar("CargarDeclaracion", std::move(argumentos));
    return d;
}

void cDeclaraciones::CargarDeclaracion()
{
    DeclaracionAlmacenada leida = LeerAlmacenada(csde);
    const std::vector<Variant> &a = leida.arreglos;
    // The general data first: every other part takes its filled flag from
    // the marks, and the participants their count.
    gDatosGenerales().CargarDatos(a[CargaGenerales], a[CargaNumParti].aEntero());
    for (int i = 0; i < NumeroSecciones; ++i)
        Secciones[i].cargar(a[CargaSecciones + i]);
    gParLista().CargarDatos(a[CargaParticipes]);
    AnexoII.cargar(a[CargaAnexoII]);
    gAnexoIII().CargarDatos(a[CargaAnexoIII]);
    gParticipes() = std::make_shared<cParticipes>();
    gParticipes()->InicializarDatos();
    almacenada_ = std::move(leida);
}

int32_t cDeclaraciones::GuardarDeclaracion()
{
    Variant generales = arregloVacio(cDatosGenerales::Ranuras);
    gDatosGenerales().ObtenerDatos(generales);
    std::array<Variant, NumeroSecciones> secciones;
    for (int i = 0; i < NumeroSecciones; ++i) {
        secciones[i] = arregloVacio(Secciones[i].ranurasGuardar);
        Secciones[i].obtener(secciones[i]);
    }
    Variant anexoII = arregloVacio(AnexoII.ranurasGuardar);
    AnexoII.obtener(anexoII);
    // Participants are written one by one after the declaration's row.
    Variant participes;

    Variant clave;
    {
        auto servicio = CrearServicioDeclaraciones();
        clave = servicio->llamar("GuardarDeclaracion",
                                 {&generales, &secciones[0], &secciones[1], &secciones[2], &secciones[3],
                                  &secciones[4], &secciones[5], &participes, &anexoII});
    }
    csde = clave.aLargo();
    Modo = QStringLiteral("C");
    return csde;
}

namespace {

// A declaration saved as new (a new one, or a copy) stores every participant
// and successor as a new row: none of them stands for a stored row any
// more, in memory or in the snapshots that Cancel puts back.  The
// declaration copied from keeps its own.
void SepararDeLoGuardado()
{
    for (const std::shared_ptr<cParticipes> &p : ColParticipes())
        p->FijarClaves(0, 0);
    for (const std::shared_ptr<cSucesores> &s : ColSucesores())
        s->cssu = 0;
    for (cSucesores &s : ColSucesoresOrg())
        s.cssu = 0;
}

QString DescribirError(const std::exception &error) { return DescripcionError(error); }

constexpr int TituloGrabacion = 539;   // "Grabación de la declaración"
constexpr int TxtNadaGrabado = 950;    // nothing stored, the declaration as before Accept
constexpr int TxtCambiadaEnOtraCopia = 980;   // another copy changed it: nothing stored, open it again

// The store no longer holds the declaration as this copy read it.
struct CambiadaEnOtraCopia {};

// What a save writes in memory: the declaration's key and mode, the keys
// and modes of its participants, the keys of its successors, the section
// marks.  Taken before the save and put back when the save is undone in
// the store: keys handed out inside an undone write are handed out again,
// and a stale one would later rewrite another declaration's row.
struct EstadoAntesDeGrabar {
    int32_t csde = 0;
    QString modo;
    std::vector<std::pair<std::shared_ptr<cParticipes>, cParticipes>> participes;
    std::vector<std::pair<std::shared_ptr<cSucesores>, cSucesores>> sucesores;
    std::vector<cSucesores> sucesoresOrg;
    std::vector<QString> marcas;

    static EstadoAntesDeGrabar Tomar()
    {
        EstadoAntesDeGrabar e;
        e.csde = gDeclaraciones().csde;
        e.modo = gDeclaraciones().Modo;
        for (const std::shared_ptr<cParticipes> &p : ColParticipes())
            e.participes.emplace_back(p, *p);
        for (const std::shared_ptr<cSucesores> &s : ColSucesores())
            e.sucesores.emplace_back(s, *s);
        e.sucesoresOrg = ColSucesoresOrg();
        for (const MarcaApartado &m : MarcasApartados)
            e.marcas.push_back(gDatosGenerales().*m.marca);
        return e;
    }

    // The same objects get their values back, so that a page or a cursor
    // holding one of them sees it as before.
    void Reponer() const
    {
        gDeclaraciones().csde = csde;
        gDeclaraciones().Modo = modo;
        for (const auto &[objeto, valores] : participes)
            *objeto = valores;
        for (const auto &[objeto, valores] : sucesores)
            *objeto = valores;
        ColSucesoresOrg() = sucesoresOrg;
        std::size_t i = 0;
        for (const MarcaApartado &m : MarcasApartados)
            gDatosGenerales().*m.marca = marcas[i++];
    }
};

// One whole save as one write on the store, for the length of the command
// that saves: begun when made, confirmed by Confirmar, undone on every
// other way out (errors included), and then what the save wrote in memory
// is put back as well.  Every call the save makes on the declarations file
// meanwhile joins it.
class GrabacionEnCurso {
public:
    GrabacionEnCurso() : antes_(EstadoAntesDeGrabar::Tomar())
    {
        CrearServicioDeclaraciones()->llamar("IniciarGuardado", {});
    }
    GrabacionEnCurso(const GrabacionEnCurso &) = delete;
    GrabacionEnCurso &operator=(const GrabacionEnCurso &) = delete;

    ~GrabacionEnCurso()
    {
        if (confirmada_)
            return;
        try {
            CrearServicioDeclaraciones()->llamar("DeshacerGuardado", {});
        } catch (...) {
            // The data server undoes an unconfirmed save when its file is
            // closed; the memory is put back all the same.
        }
        antes_.Reponer();
    }

    // A confirmation that fails leaves the store as it was, as an undo.
    void Confirmar()
    {
        CrearServicioDeclaraciones()->llamar("ConfirmarGuardado", {});
        confirmada_ = true;
    }

private:
    EstadoAntesDeGrabar antes_;
    bool confirmada_ = false;
};

} // namespace

bool cDeclaraciones::GuardarDeclaracionCompleta()
{
    try {
        GrabacionEnCurso grabacion;
        const bool nueva = Modo == QLatin1String("A");
        const bool escribirParticipes = nueva || Modo == QLatin1String("C");
        // Inside the save the store is this copy's alone: what it holds now
        // stays so until the save ends.  (A declaration this copy has not
        // read has nothing to compare with; the store then refuses a
        // rewrite of rows that are gone.)
        if (!nueva && csde > 0 && almacenada_ && almacenada_->csde == csde &&
            LeerAlmacenada(csde).arreglos != almacenada_->arreglos)
            throw CambiadaEnOtraCopia{};
        if (nueva)
            SepararDeLoGuardado();
        MarcarApartados();
        const int32_t clave = GuardarDeclaracion();
        if (escribirParticipes)
            GuardarParticipes(clave);
        gAnexoIII().GuardarSucesores(clave);
        DeclaracionAlmacenada guardada = LeerAlmacenada(clave);
        grabacion.Confirmar();
        almacenada_ = std::move(guardada);
        return true;
    } catch (const CambiadaEnOtraCopia &) {
        MostrarMensaje(TxtCambiadaEnOtraCopia, TituloGrabacion, IconoMensaje::Exclamacion);
        return false;
    } catch (const std::exception &e) {
        // The save was undone whole, in the store and in memory, before
        // the user is told.
        MostrarMensajeTexto(TextoIdioma(TxtNadaGrabado) + QStringLiteral("\n\n") + DescribirError(e),
                            TituloGrabacion, IconoMensaje::Critico);
        return false;
    }
}

void cDeclaraciones::MarcarApartados()
{
    cDatosGenerales &generales = gDatosGenerales();
    for (const MarcaApartado &m : MarcasApartados)
        generales.*m.marca = m.presente() ? QStringLiteral("X") : QStringLiteral(" ");
}

cDeclaraciones &gDeclaraciones()
{
    static cDeclaraciones instancia;
    return instancia;
}

void ReiniciarModelo()
{
    gDeclaraciones() = cDeclaraciones{};
    gDatosGenerales() = cDatosGenerales{};
    gApartado2() = cApartado2{};
    gApartado3() = cApartado3{};
    gApartado4() = cApartado4{};
    gApartado5() = cApartado5{};
    gApartado6() = cApartado6{};
    gApartado7() = cApartado7{};
    gAnexoII() = cAnexoII{};
    gAnexoIII() = cAnexoIII{};
    gParLista() = cParLista{};
    ColParticipes().clear();
    gParticipes().reset();
    gParticipeAux().reset();
    ColSucesores().clear();
    ColSucesoresOrg().clear();
    gSucesores().reset();
}
