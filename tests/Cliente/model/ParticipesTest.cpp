/*
 * Tests the declaration's participant and successor model in two ways. The in-memory tests load
 * server-shaped rows, build the fixed-width row sent back, look participants up by tax id, and
 * restore the successors from their snapshot. The other tests save through the declaration service
 * against a copy of the declarations database. A wrapper around the service records each write
 * call, can make one named member fail as a full disk does, and can run a hook before each call.
 * Several tests fork a child to act as another copy of the program or another tool on the same
 * file. They then compare stored rows, and a snapshot of memory, before and after a failed save.
 */
#include "BaseDatos.h"
#include "CarpetaTemporal.h"
#include "ConsultasPrueba.h"
#include "Error.h"
#include "EstadoPrograma.h"
#include "GrabadorMensajes.h"
#include "Objeto.h"
#include "Mensajes.h"
#include "cAnexoIII.h"
#include "cDecLista.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParLista.h"
#include "cParticipes.h"
#include "cSucesores.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <tuple>
#include <string>
#include <vector>

using comun::Variant;

namespace {

// --- Participant rows as the data server returns them ---

struct FilaPrueba {
    // cspa goes to column 0 and dni, nombre, codPostal, codMun, nombMun and porcentaje to columns
    // 2, 3, 12, 13, 14 and 15. Every other column holds the same value in each row.
    int32_t cspa;
    const char *dni;
    const char *nombre;
    int32_t codPostal;
    int32_t codMun;
    const char *nombMun;
    float porcentaje;
};

// Builds an array indexed (column, row) with columns 0..19 and rows 0..n-1, in the shape the data
// server returns participants. For an empty vector the upper row bound is -1.
Variant filasParticipes(const std::vector<FilaPrueba> &filas)
{
    // The column is the first index and the row the second, so a(c, f) fills column c of row f.
    Variant a = Variant::arreglo(0, 19, 0, int(filas.size()) - 1);
    for (int f = 0; f < int(filas.size()); ++f) {
        const FilaPrueba &p = filas[f];
        // Only the FilaPrueba fields vary from row to row; the fixed values give every participant
        // the same street, phone and trailing flags.
        const Variant valores[20] = {p.cspa, int32_t(7), p.dni, p.nombre, "CL", "MAYOR", int32_t(3), "B", "",
                                     "2", "IZQ", int32_t(943000000), p.codPostal, p.codMun, p.nombMun,
                                     p.porcentaje, "O", "", "A", "R"};
        for (int c = 0; c < 20; ++c)
            a(c, f) = valores[c];
    }
    // Returned by value; each test that needs the same rows twice builds them once and passes this
    // array to every load.
    return a;
}

// Builds a participant that looks entered on the page: fixed postal code 28001, municipality and a
// 25.5 share, with the given mode.
std::shared_ptr<cParticipes> nuevoParticipe(const char *dni, const char *nombre, const char *modo)
{
    auto p = std::make_shared<cParticipes>();
    // InicializarDatos runs first, so every field this helper does not set starts from its initial
    // value.
    p->InicializarDatos();
    p->DNI = dni;
    p->NOMBRE = nombre;
    p->CodPostal = 28001;
    p->NombMun = "MADRID";
    p->PorcenPart = 25.5f;
    p->Modo = modo;
    // Called last, so the auxiliary copy holds the values set above; the load test compares the
    // two parts the same way.
    p->RellenarTablaAuxiliar();
    return p;
}

// Key 0 marks a successor not yet stored; the save tests expect the store to give it a key above
// the existing ones.
std::shared_ptr<cSucesores> nuevoSucesor(int32_t cssu, const char *dni, const char *nombre, float porcentaje,
                                         double cuota)
{
    auto s = std::make_shared<cSucesores>();
    s->cssu = cssu;
    s->DNI = dni;
    s->NOMBRE = nombre;
    // The percentage and the quota go through setters rather than fields; the percentage is later
    // stored in hundredths, so 20 becomes 2000.
    s->setPorcenSucesor(porcentaje);
    s->setCuotaLiquidacion(cuota);
    return s;
}

// Resets the global model before and after every test, so no test sees the collections, marks or
// keys another one left.
class Participes : public ::testing::Test {
protected:
    void SetUp() override { ReiniciarModelo(); }
    void TearDown() override { ReiniciarModelo(); }

    ConsultasPrueba consultas;
};

// --- The criteria list ---

TEST(ListaCriterios, OperacionesPorPosicion)
{
    // Positions are 1-based. After ALFA (field 2) and 123 (field 1) are added, TS_BORRAR(1)
    // removes ALFA and leaves 123 at position 1.
    cParLista lista;
    lista.TS_CLEAR();
    EXPECT_EQ(lista.TS_COUNT(), 0);
    lista.TS_AÑADIR(2, "ALFA");
    lista.TS_AÑADIR(1, "123");
    EXPECT_EQ(lista.TS_COUNT(), 2);
    // TS_PERTENECE takes a field number and gives the position of its entry. Field 1 was added
    // second, so it is at position 2; field 4 is absent, so the result is 0.
    EXPECT_EQ(lista.TS_PERTENECE(1), 2);
    EXPECT_EQ(lista.TS_PERTENECE(4), 0);
    lista.TS_BORRAR(1);
    int16_t campo = 0;
    QString valor;
    lista.TS_ELEMENTO(1, campo, valor);
    EXPECT_EQ(lista.TS_COUNT(), 1);
    EXPECT_EQ(campo, 1);
    EXPECT_EQ(valor, "123");
    lista.TS_MODIFICAR(1, 1, "9");
    lista.TS_ELEMENTO(1, campo, valor);
    EXPECT_EQ(valor, "9");
    // Positions outside the list change nothing.
    lista.TS_BORRAR(5);
    // Position 0 lies below the 1-based range, like 5 above it, so the single remaining criterion
    // stays (1, "9").
    lista.TS_MODIFICAR(0, 2, "X");
    EXPECT_EQ(lista.Criterios(), (std::vector<CriterioBusqueda>{{1, "9"}}));

    lista.ORDEN = 2;
    lista.BUSQUEDA = "B";
    // The first call after construction empties the list. Later calls keep both the entries and
    // ORDEN, as the next lines check.
    lista.InicializarListaParticipes();
    EXPECT_EQ(lista.TS_COUNT(), 0) << "the first visit starts fresh";
    lista.TS_AÑADIR(1, "12");
    lista.ORDEN = 2;
    lista.InicializarListaParticipes();
    EXPECT_EQ(lista.TS_COUNT(), 1) << "later visits find the state they left";
    EXPECT_EQ(lista.ORDEN, 2);
    // Inicializar resets everything to its defaults: an empty list, search "N" and ascending
    // order. It also marks the list as initialised.
    lista.Inicializar();
    EXPECT_TRUE(lista.Inicializado);
    EXPECT_EQ(lista.TS_COUNT(), 0);
    EXPECT_EQ(lista.BUSQUEDA, "N");
    EXPECT_EQ(lista.TIPOORDEN, "ASC");
}

// --- Loading participants ---

TEST_F(Participes, CargaDeFilasConProvinciaYModo)
{
    // Four rows, but the count below is 3, so the fourth is never read. Row one has an empty
    // municipality name, so the name is looked up from code 69. Row three carries a name but a
    // code the lookup lacks, and ends up with an empty name.
    const Variant filas = filasParticipes({
        {11, "12345678Z", "LARRAÑAGA, ANE", 20005, 69, "", 40.0f},
        {12, "X1234567L", "GARCIA, LUIS", 28001, 5, "MADRID", 33.33f},
        {13, "B2222222", "SIN CODIGO, ANE", 20005, 999, "GUARDADO", 26.67f},
        {14, "NOCARGADO", "FUERA DEL RECUENTO", 28001, 0, "", 0.0f},
    });
    // The same rows load under both declaration modes; only each participant's mode differs
    // between the two passes.
    for (const char *modoDeclaracion : {"C", "A"}) {
        ReiniciarModelo();
        gDeclaraciones().Modo = modoDeclaracion;
        // The participant count comes from the general data, not from the array's size, and the
        // load copies it into the declaration.
        gDatosGenerales().NumParti = 3;   // the count returned by the data server
        gParLista().CargarDatos(filas);

        const ColeccionParticipes &col = ColParticipes();
        ASSERT_EQ(col.size(), 3u) << "rows past the count are not read";
        EXPECT_EQ(gDeclaraciones().NumParti, 3);
        const cParticipes &propia = *col[0];
        EXPECT_EQ(propia.cspa, 11);
        // Names are padded with blanks to 30 characters; the same width shows in the row sent back
        // and in the stored rows.
        EXPECT_EQ(propia.NOMBRE, "LARRAÑAGA, ANE                ");
        // For postal code 20005 the province code is "20", and the province name comes with it.
        EXPECT_EQ(propia.CodigoProvincia(), "20");
        EXPECT_EQ(propia.NombreProvincia, "GIPUZKOA");
        EXPECT_EQ(propia.NombMun, "DONOSTIA/SAN SEBASTIÁN") << "looked up by code";
        EXPECT_EQ(propia.DESCRIPCIONVIA, "CALLE");
        EXPECT_EQ(col[1]->NombMun, "MADRID");
        EXPECT_EQ(col[1]->CodMun, 5);
        EXPECT_FLOAT_EQ(col[1]->PorcenPart, 33.33f);
        EXPECT_EQ(col[2]->NombMun, "") << "a code the lookup does not hold";
        for (const auto &p : col) {
            // Each participant gets mode "A" when the declaration is in mode "A", and a blank mode
            // in mode "C".
            EXPECT_EQ(p->Modo.trimmed(), QString(modoDeclaracion) == "A" ? "A" : "");
            // The load also fills each participant's auxiliary copy with exactly its
            // DatosParticipe part.
            EXPECT_EQ(p->TablaAuxiliar(), static_cast<const DatosParticipe &>(*p));
        }
    }

    // A count of zero reads no row even though the array holds four, and leaves the declaration's
    // count at 0.
    gDatosGenerales().NumParti = 0;
    gParLista().CargarDatos(filas);
    EXPECT_TRUE(ColParticipes().empty());
    EXPECT_EQ(gDeclaraciones().NumParti, 0);
}

// --- The row sent to the data server ---

TEST_F(Participes, FilaEnviadaAAnchoCompleto)
{
    struct Caso { int32_t codPostal; const char *nombMunEnviado; };
    // Postal code 20005 sends an empty municipality name. Codes 28001, 0 and 2005 send the stored
    // "PUEBLO".
    const Caso casos[] = {{20005, ""}, {28001, "PUEBLO"}, {0, "PUEBLO"}, {2005, "PUEBLO"}};
    for (const Caso &c : casos) {
        cParticipes p;
        p.InicializarDatos();
        p.NOMBRE = "GARCIA, LUIS";
        p.DNI = "1234567A";
        p.CodPostal = c.codPostal;
        p.NombMun = "PUEBLO";
        p.PorcenPart = 12.5f;
        // Each case builds a fresh participant, so nothing set for one postal code carries into
        // the next row.
        const Variant fila = p.FilaParticipe();
        // The upper bound of the first dimension is 20 and of the second is 1. The data sits in
        // row 1; row 0 and column 20 stay empty.
        ASSERT_EQ(fila.superior(1), 20);
        ASSERT_EQ(fila.superior(2), 1);
        EXPECT_EQ(fila(14, 1).aTexto(), c.nombMunEnviado) << c.codPostal;
        EXPECT_EQ(fila(3, 1).aTexto(), "GARCIA, LUIS                  ");
        // The tax id is padded to 9 characters, the name to 30.
        EXPECT_EQ(fila(2, 1).aTexto(), "1234567A ");
        // The percentage at column 15 is a simple value, not a nested array.
        EXPECT_EQ(fila(15, 1).tipo(), comun::TipoVariant::Simple);
        EXPECT_TRUE(fila(3, 0).esVacio());
        EXPECT_TRUE(fila(20, 1).esVacio());
    }
}

// --- Finding a participant by tax id; the snapshot ---

TEST_F(Participes, ExisteDNIComparteElObjeto)
{
    ColeccionParticipes &col = ColParticipes();
    // Each tax id appears twice, in collection order. The first "11111111A" is in mode "E", a
    // participant deleted on the list.
    col = {nuevoParticipe("11111111A", "BORRADO", "E"), nuevoParticipe("1234567A", "PRIMERO", ""),
           nuevoParticipe("1234567A", "SEGUNDO", ""), nuevoParticipe("11111111A", "VIVO", "")};

    // The tax id is compared exactly, so a trailing blank finds nothing.
    EXPECT_FALSE(cParticipes::ExisteDNI("1234567A ")) << "the given text is not trimmed";
    EXPECT_FALSE(cParticipes::ExisteDNI("99999999R"));
    ASSERT_TRUE(cParticipes::ExisteDNI("1234567A"));
    // The current participant becomes the same shared object as the collection member, not a copy,
    // and its mode is set to "C".
    EXPECT_EQ(gParticipes(), col[1]) << "the first in collection order, shared";
    EXPECT_EQ(col[1]->Modo, "C");
    gParticipes()->NOMBRE = "CAMBIADO";
    EXPECT_EQ(col[1]->NOMBRE.trimmed(), "CAMBIADO") << "an edit of the current one is an edit of the member";

    ASSERT_TRUE(cParticipes::ExisteDNI("11111111A"));
    // The deleted entry comes first, yet the lookup returns the later live one.
    EXPECT_EQ(gParticipes(), col[3]) << "a deleted participant is never found";

    cParticipes sinCopia;
    sinCopia.DNI = "12345678Z";
    sinCopia.cspa = 9;
    sinCopia.Modo = "C";
    sinCopia.MODIFPARTICIPES = true;
    // With no auxiliary copy filled, this resets the DatosParticipe part to its defaults. Modo and
    // MODIFPARTICIPES lie outside that part and keep their values.
    sinCopia.ObtenerDatosTablaAuxiliar();
    EXPECT_EQ(static_cast<const DatosParticipe &>(sinCopia), DatosParticipe{});
    EXPECT_EQ(sinCopia.Modo, "C");
    EXPECT_TRUE(sinCopia.MODIFPARTICIPES);
}

// --- Successors in memory ---

Variant filasSucesores(std::initializer_list<std::pair<int32_t, int32_t>> claveYPorcentaje)
{
    // Builds a 7-by-n successor array. Column 0 holds the key, column 4 the percentage in
    // hundredths (1250 is 12.5) and column 5 the quota in hundredths (150050 is 1500.50).
    Variant a = Variant::arreglo(0, 6, 0, int(claveYPorcentaje.size()) - 1);
    int f = 0;
    for (auto [clave, porcentaje] : claveYPorcentaje) {
        // The percentage is cast to a 16-bit integer; 3333 and 1250 both fit.
        const Variant valores[7] = {clave, int32_t(7), "1234567A", "SUCESOR", int16_t(porcentaje),
                                    double(150050), "grabado"};
        for (int c = 0; c < 7; ++c)
            a(c, f) = valores[c];
        ++f;
    }
    return a;
}

TEST_F(Participes, CargaDeSucesores)
{
    // A null array loads no successor and leaves the mode "M" alone, but the load still sets
    // Lleno.
    gDatosGenerales().AnexoIII = "X";
    gAnexoIII().Modo = "M";
    gAnexoIII().CargarDatos(Variant::nulo());
    EXPECT_TRUE(ColSucesores().empty());
    EXPECT_EQ(gAnexoIII().Modo, "M") << "no row, no change of mode";
    EXPECT_TRUE(gAnexoIII().Lleno);

    gDatosGenerales().AnexoIII = " ";
    // With rows, the mode becomes "C" and Lleno false. The snapshot takes a copy of each successor
    // with its declaration key set to 0.
    gAnexoIII().CargarDatos(filasSucesores({{5, 1250}, {6, 3333}}));
    ASSERT_EQ(ColSucesores().size(), 2u);
    EXPECT_FLOAT_EQ(ColSucesores()[0]->PorcenSucesor(), 12.5f);
    EXPECT_DOUBLE_EQ(ColSucesores()[0]->CuotaLiquidacion(), 1500.50);
    EXPECT_EQ(ColSucesores()[1]->cssu, 6);
    EXPECT_EQ(gAnexoIII().Modo, "C");
    EXPECT_FALSE(gAnexoIII().Lleno);
    ASSERT_EQ(ColSucesoresOrg().size(), 2u);
    EXPECT_EQ(ColSucesoresOrg()[0].cssu, 5);
    EXPECT_EQ(ColSucesoresOrg()[0].csde, 0) << "the snapshot does not keep the declaration key";
}

TEST_F(Participes, CancelarTodoDosVecesVuelveAlOriginal)
{
    gAnexoIII().CargarDatos(filasSucesores({{5, 1250}, {6, 3333}}));
    // Copied so that later edits of the snapshot cannot change what the comparison expects.
    const std::vector<cSucesores> original = ColSucesoresOrg();

    // The declaration key is zeroed because the snapshot never keeps it; without that step, every
    // comparison with the snapshot would differ.
    auto enMemoria = [] {
        std::vector<cSucesores> r;
        for (const auto &s : ColSucesores()) {
            cSucesores c = *s;
            c.csde = 0;
            r.push_back(c);
        }
        return r;
    };
    // Cancel-all empties the collection; ReinciarDatosModificados then rebuilds it from the
    // snapshot.
    auto cancelarTodo = [] {
        ColSucesores().clear();
        gAnexoIII().ReinciarDatosModificados();
    };
    // Edits every kind of change at once: a name, a percentage, a removal and a new successor with
    // key 0.
    auto editar = [] {
        ColSucesores()[0]->NOMBRE = "EDITADO";
        ColSucesores()[0]->setPorcenSucesor(99);
        ColSucesores().erase(ColSucesores().begin() + 1);
        ColSucesores().push_back(nuevoSucesor(0, "9", "NUEVO", 1, 1));
    };

    // Two rounds show the first restore neither uses up nor shares the snapshot; the second
    // restore gives the original too.
    for (int vuelta = 1; vuelta <= 2; ++vuelta) {
        editar();
        cancelarTodo();
        EXPECT_EQ(enMemoria(), original) << "cancel-all number " << vuelta;
    }
    EXPECT_NE(ColSucesores()[0].get(), nullptr);
    // Editing a restored successor leaves the snapshot unchanged, so the restore hands out copies
    // rather than the snapshot's own objects.
    ColSucesores()[0]->NOMBRE = "OTRA VEZ";
    EXPECT_EQ(ColSucesoresOrg(), original) << "the snapshot is never the edited object";
}

TEST_F(Participes, NuevaDeclaracionSinRestosDeLaAnterior)
{
    gDatosGenerales().AnexoIII = "X";
    gDatosGenerales().NumParti = 1;
    // Loads one participant, one successor and a search criterion; the lines below check that all
    // of them are cleared.
    gParLista().CargarDatos(filasParticipes({{11, "1", "A", 28001, 0, "", 1.0f}}));
    gAnexoIII().CargarDatos(filasSucesores({{5, 1250}}));
    gParLista().TS_AÑADIR(1, "1");
    gDeclaraciones().csde = 7;
    gDeclaraciones().Modo = "C";

    // The declaration key 7 set before survives the reset, while collections, snapshot, criteria
    // list and annex marks are emptied.
    gDeclaraciones().InicializarDeclaracion();
    gDeclaraciones().MarcarApartados();
    EXPECT_TRUE(ColParticipes().empty());
    EXPECT_TRUE(ColSucesores().empty());
    EXPECT_TRUE(ColSucesoresOrg().empty());
    EXPECT_EQ(gParLista().TS_COUNT(), 0);
    EXPECT_EQ(gDatosGenerales().AnexoIII, " ");
    EXPECT_EQ(gDatosGenerales().AnexoI, " ");
    EXPECT_EQ(gDeclaraciones().csde, 7);
}

// --- Through the real data server ---

// What the model asked the declaration service to write.
struct Llamada {
    // The service member called, as the wrapper saw it.
    std::string miembro;
    int32_t clave;       // the key the call names (column 0, or the key argument)
    std::string dni;     // the row's tax id, trimmed; empty for keys alone

    // The defaulted equality compares all three fields, so the expected call lists must match
    // member, key and tax id.
    bool operator==(const Llamada &) const = default;
};

// Lets GoogleTest print a call in its failure messages.
std::ostream &operator<<(std::ostream &os, const Llamada &l)
{
    return os << l.miembro << "(" << l.clave << ", " << l.dni << ")";
}

// The data server as the program reaches it, each call recorded; a call of
// the member named by falla fails as the engine fails on a full disk.
class ServicioGrabado : public comun::Objeto {
public:
    // Keeps references to the fixture's call list, failing member name and hook. A test can change
    // these after installation, and the fixture must outlive the wrapper.
    ServicioGrabado(std::unique_ptr<comun::Objeto> real, std::vector<Llamada> &llamadas, const std::string &falla,
                    const std::function<void(const std::string &)> &antes)
        : real_(std::move(real)), llamadas_(llamadas), falla_(falla), antes_(antes) {}

    // Runs the hook, records the call, throws if this is the failing member, and only then
    // forwards. A failed call is therefore still recorded and never reaches the real service.
    Variant llamar(std::string_view miembro, std::vector<Variant *> a) override
    {
        const std::string m(miembro);
        if (antes_)
            antes_(m);
        // With no argument the row is an empty Variant, so reading from it yields empty values
        // instead of indexing past the vector.
        const Variant &primero = a.empty() ? vacio_ : *a[0];
        // Participant rows carry their data in row 1, as FilaParticipe builds them, and successor
        // rows in row 0. In both, the key is in column 0 and the tax id in column 2.
        if (m == "AñadirParticipe" || m == "ModificarParticipe")
            llamadas_.push_back({m, primero(0, 1).aLargo(), recortado(primero(2, 1).aTexto())});
        else if (m == "AñadirSucesor" || m == "ModificarSucesor")
            llamadas_.push_back({m, primero(0, 0).aLargo(), recortado(primero(2, 0).aTexto())});
        else if (m == "EliminarParticipes" || m == "EliminarSucesor" || m == "cargarSucesores")
            llamadas_.push_back({m, primero.aLargo(), ""});
        // The code ErrBaseDatos + SQLITE_FULL is what the database engine reports when the disk is
        // full. Thrown before the call, it leaves this member's write undone.
        if (m == falla_)
            comun::lanzar(comun::ErrBaseDatos + SQLITE_FULL, "BaseDatos", "database or disk is full");
        return real_->llamar(miembro, std::move(a));
    }
    // Property writes and reads, and the class name, pass straight to the real service unrecorded.
    void asignar(std::string_view p, Variant v) override { real_->asignar(p, std::move(v)); }
    Variant leer(std::string_view p) override { return real_->leer(p); }
    std::string nombreClase() const override { return real_->nombreClase(); }

private:
    // Strips trailing blanks only; leading blanks stay, which the leading-blanks test depends on.
    static std::string recortado(std::string t)
    {
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        return t;
    }
    std::unique_ptr<comun::Objeto> real_;
    std::vector<Llamada> &llamadas_;
    const std::string &falla_;
    const std::function<void(const std::string &)> &antes_;
    // The empty Variant standing in for the first argument when none is passed.
    const Variant vacio_;
};

class ParticipesServidor : public Participes {
protected:
    void SetUp() override
    {
        Participes::SetUp();
        // Each test writes to its own copy of the model database in a temporary folder, so the
        // shared file is never changed.
        const std::filesystem::path modelo = std::filesystem::path(DTAVRIN_CARPETA_TABLAS) / "DTavrinMod.mdb";
        ASSERT_TRUE(std::filesystem::exists(modelo)) << "no declarations database in " << DTAVRIN_CARPETA_TABLAS;
        std::filesystem::copy_file(modelo, carpeta.ruta() / "DTavrinMod.mdb");
        comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA);
        // The previous path is restored in TearDown, so later tests use their own database and not
        // this folder.
        rutaAnterior = gEstado().RutaBDMod;
        gEstado().RutaBDMod = QString::fromStdString(carpeta.archivo("DTavrinMod.mdb"));
        // Each service object the program creates is wrapped, and its calls land in this fixture's
        // fields.
        InstalarEnvolturaServicioDeclaraciones([this](std::unique_ptr<comun::Objeto> real) {
            return std::make_unique<ServicioGrabado>(std::move(real), llamadas, miembroQueFalla, antesDeLlamar);
        });
    }
    void TearDown() override
    {
        // An empty factory stops the wrapping before the fields the wrapper refers to are
        // destroyed.
        InstalarEnvolturaServicioDeclaraciones({});
        gEstado().RutaBDMod = rutaAnterior;
        Participes::TearDown();
    }

    // Saves through the whole path.
    void guardar()
    {
        // Clearing first means the calls of each save start at index 0, as the tests read them.
        llamadas.clear();
        const bool hecho = gDeclaraciones().GuardarDeclaracionCompleta();
        // On failure, shows the last message the program gave, if any.
        ASSERT_TRUE(hecho) << (mensajes.mensajes.empty() ? "" : mensajes.mensajes.back().texto.toStdString());
    }

    void abrir(int32_t clave, const char *modo)
    {
        // Resets the model first, so nothing of the previous declaration survives into the one
        // loaded.
        gDeclaraciones().InicializarDeclaracion();
        gDeclaraciones().csde = clave;
        gDeclaraciones().Modo = modo;
        gDeclaraciones().CargarDeclaracion();
    }

    // The stored participants (tax id → name) or successors (tax id → percentage) of a declaration.
    std::map<std::string, std::string> guardados(const char *tabla, const char *columna, int32_t clave)
    {
        // Reads through a separate connection, so the test sees what is stored rather than the
        // program's memory.
        auto bd = comun::BaseDatos::abrir(carpeta.archivo("DTavrinMod.mdb"));
        std::map<std::string, std::string> r;
        // Trailing blanks are stripped from both the tax id and the value. A tax id stored twice
        // fails the test but still yields one map entry.
        auto c = bd.consultar(std::string("SELECT DNI, ") + columna + " FROM " + tabla + " WHERE CSDE = ?",
                              {clave});
        for (; !c.eof(); c.siguiente()) {
            std::string dni = c.campo(0).aTexto();
            while (!dni.empty() && dni.back() == ' ')
                dni.pop_back();
            std::string valor = c.campo(1).aTexto();
            while (!valor.empty() && valor.back() == ' ')
                valor.pop_back();
            EXPECT_EQ(r.count(dni), 0u) << tabla << " holds " << dni << " twice";
            r[dni] = valor;
        }
        return r;
    }
    std::map<std::string, std::string> participesGuardados(int32_t clave)
    {
        // Maps each stored participant's tax id to its name.
        return guardados("TParticipes", "nombre", clave);
    }
    std::map<std::string, std::string> sucesoresGuardados(int32_t clave)
    {
        // Percentages are stored in hundredths, so a successor entered as 10 reads back as "1000".
        return guardados("TSucesores", "PORCENPART", clave);
    }

    // A stored declaration with participants P1…P3 and successors A and C.
    int32_t declaracionGuardada()
    {
        // Key 0 with mode "A" makes the save insert a new declaration. The key the store gives it
        // is read back after the save.
        gDeclaraciones().csde = 0;
        gDeclaraciones().Modo = "A";
        ColParticipes() = {nuevoParticipe("11111111H", "P1", "A"), nuevoParticipe("22222222J", "P2", "A"),
                           nuevoParticipe("33333333P", "P3", "A")};
        gDeclaraciones().NumParti = 3;
        gDatosGenerales().NumParti = 3;
        ColSucesores() = {nuevoSucesor(0, "A", "SUCESOR A", 10, 100), nuevoSucesor(0, "C", "SUCESOR C", 30, 300)};
        // Lleno is set by hand because these successors were entered directly, not loaded.
        gAnexoIII().Lleno = true;
        guardar();
        return gDeclaraciones().csde;
    }

    // Holds the database copy for the length of one test.
    CarpetaTemporal carpeta;
    QString rutaAnterior;
    GrabadorMensajes mensajes;
    // Calls recorded by the wrapper; guardar clears them before each save.
    std::vector<Llamada> llamadas;
    // Empty by default, so no member fails until a test names one.
    std::string miembroQueFalla;
    // Runs before each call to the declaration service, with its name.
    std::function<void(const std::string &)> antesDeLlamar;
};

TEST_F(ParticipesServidor, CadaModoDeParticipeSuEscritura)
{
    const int32_t clave = declaracionGuardada();
    // An ASSERT inside a helper only leaves the helper, so the test checks for a fatal failure
    // before going on.
    if (HasFatalFailure() || IsSkipped())
        return;
    // Opened in mode "C" as an existing declaration; the loaded participants carry their stored
    // keys.
    abrir(clave, "C");
    ColeccionParticipes &col = ColParticipes();
    ASSERT_EQ(col.size(), 3u);
    const int32_t claveP1 = col[0]->cspa;
    const int32_t claveP2 = col[1]->cspa;
    col[0]->Modo = "C";                 // opened and changed: rewritten
    col[0]->NOMBRE = "P1 CAMBIADO";
    col[1]->Modo = "E";                 // deleted on the list: deleted
    col[2]->NOMBRE = "P3 NO ABIERTO";   // no mode: left alone
    col.push_back(nuevoParticipe("44444444A", "P4", "C"));   // accepted, no key yet: inserted
    col.push_back(nuevoParticipe("55555555K", "P5", "E"));   // added and deleted before saving
    col.push_back(nuevoParticipe("66666666Q", "P6", "A"));   // being entered: inserted

    guardar();
    if (HasFatalFailure() || IsSkipped())
        return;
    ASSERT_GE(llamadas.size(), 4u);
    // The first four calls are the participant writes, in collection order. P3, with no mode, and
    // P5, added and deleted before saving, produce no call.
    const std::vector<Llamada> participes(llamadas.begin(), llamadas.begin() + 4);
    EXPECT_EQ(participes, (std::vector<Llamada>{{"ModificarParticipe", claveP1, "11111111H"},
                                                {"EliminarParticipes", claveP2, ""},
                                                {"AñadirParticipe", 0, "44444444A"},
                                                {"AñadirParticipe", 0, "66666666Q"}}));
    const std::map<std::string, std::string> esperados = {
        {"11111111H", "P1 CAMBIADO"}, {"33333333P", "P3"}, {"44444444A", "P4"}, {"66666666Q", "P6"}};
    EXPECT_EQ(participesGuardados(clave), esperados);

    // The participants inserted keep the keys the store gave them, and the
    // declaration read again from the store has them all.
    EXPECT_GT(col[3]->cspa, claveP2);
    // Inserted participants get rising keys in insert order; the deleted one's key is reset to 0.
    EXPECT_GT(col[5]->cspa, col[3]->cspa);
    EXPECT_EQ(col[1]->cspa, 0) << "the deleted participant has no stored row any more";
    // Read back from the store, the declaration has four participants, each with a key. Saving
    // them all in mode "C" must modify each one and insert none.
    abrir(clave, "C");
    ASSERT_EQ(ColParticipes().size(), 4u);
    for (const auto &p : ColParticipes())
        EXPECT_NE(p->cspa, 0) << p->DNI.texto().toStdString();
    for (const auto &p : ColParticipes())
        p->Modo = "C";
    guardar();
    ASSERT_GE(llamadas.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(llamadas[i].miembro, "ModificarParticipe") << llamadas[i];
    EXPECT_EQ(participesGuardados(clave), esperados) << "the second save stores nothing twice";
}

TEST_F(ParticipesServidor, SucesoresSeSincronizanConElAlmacen)
{
    const int32_t clave = declaracionGuardada();
    if (HasFatalFailure() || IsSkipped())
        return;
    // The successors load with their stored keys, which the calls are compared against.
    abrir(clave, "C");
    ColeccionSucesores &col = ColSucesores();
    ASSERT_EQ(col.size(), 2u);
    const int32_t claveA = col[0]->cssu;
    const int32_t claveC = col[1]->cssu;
    col[0]->setPorcenSucesor(12.5f);                              // A changed
    col.erase(col.begin() + 1);                                   // C removed on the page
    col.push_back(nuevoSucesor(0, "B", "SUCESOR B", 20, 200));    // B new

    guardar();
    if (HasFatalFailure() || IsSkipped())
        return;
    // A is modified, B inserted and cargarSucesores called with the declaration key, in that
    // order. Only then is the removed C deleted by its key.
    ASSERT_EQ(llamadas.size(), 4u);
    EXPECT_EQ(llamadas[0], (Llamada{"ModificarSucesor", claveA, "A"}));
    EXPECT_EQ(llamadas[1], (Llamada{"AñadirSucesor", 0, "B"}));
    EXPECT_EQ(llamadas[2], (Llamada{"cargarSucesores", clave, ""}));
    EXPECT_EQ(llamadas[3], (Llamada{"EliminarSucesor", claveC, ""}));
    EXPECT_GT(col[1]->cssu, claveC) << "B keeps the key the store gave it";
    // 12.5 is stored as 1250 and 20 as 2000.
    const std::map<std::string, std::string> esperados = {{"A", "1250"}, {"B", "2000"}};
    EXPECT_EQ(sucesoresGuardados(clave), esperados);

    // A second save without reopening must not insert B again; it kept the key from the first
    // save.
    guardar();
    EXPECT_EQ(sucesoresGuardados(clave), esperados) << "the second save stores nothing twice";
    for (const Llamada &l : llamadas)
        EXPECT_NE(l.miembro, "AñadirSucesor") << l;
}

TEST_F(ParticipesServidor, CopiaGuardaFilasNuevasYDejaLasDelOriginal)
{
    const int32_t original = declaracionGuardada();
    if (HasFatalFailure() || IsSkipped())
        return;
    const auto participesOriginal = participesGuardados(original);
    const auto sucesoresOriginal = sucesoresGuardados(original);

    // Loading in mode "A" and then setting the key to 0 is the list's Copy. The loaded rows still
    // carry the original's keys.
    abrir(original, "A");   // the list's Copy: loaded, then key 0
    gDeclaraciones().csde = 0;
    ColParticipes()[0]->Modo = "C";             // opened on the page in the copy
    ColParticipes()[0]->NOMBRE = "EN LA COPIA";
    ColParticipes()[1]->Modo = "E";             // deleted in the copy
    ColSucesores()[0]->NOMBRE = "EN LA COPIA";
    guardar();
    if (HasFatalFailure() || IsSkipped())
        return;
    const int32_t copia = gDeclaraciones().csde;
    // The copy gets its own key. The original's rows stay as they were, while the copy holds P1
    // edited and P3, without the deleted P2.
    EXPECT_NE(copia, original);
    EXPECT_EQ(participesGuardados(original), participesOriginal);
    EXPECT_EQ(sucesoresGuardados(original), sucesoresOriginal);
    EXPECT_EQ(participesGuardados(copia),
              (std::map<std::string, std::string>{{"11111111H", "EN LA COPIA"}, {"33333333P", "P3"}}));
    EXPECT_EQ(sucesoresGuardados(copia).size(), 2u);

    // Cancel-all after the save and saving again never reaches the original.
    ColSucesores().clear();
    // Cancel-all restores the copy's snapshot; saving again writes only to the copy.
    gAnexoIII().ReinciarDatosModificados();
    guardar();
    EXPECT_EQ(sucesoresGuardados(original), sucesoresOriginal);
    EXPECT_EQ(sucesoresGuardados(copia).size(), 2u);
}

// What a failed save must have left in memory: everything as before it.
struct Memoria {
    int32_t csde;
    QString modo;
    // Per participant: its key, its declaration key, its mode, and the two keys held in its
    // auxiliary copy.
    std::vector<std::tuple<int32_t, int32_t, QString, int32_t, int32_t>> participes;   // keys, mode, snapshot keys
    std::vector<std::pair<int32_t, int32_t>> sucesores;
    std::vector<int32_t> sucesoresOrg;
    QString marcas;

    // Captures every key, mode and mark a save could change in memory. A failed save must leave
    // them all as they were.
    static Memoria Tomar()
    {
        Memoria m{gDeclaraciones().csde, gDeclaraciones().Modo, {}, {}, {}, gDatosGenerales().TextoMarcas()};
        for (const auto &p : ColParticipes())
            m.participes.emplace_back(p->cspa, p->csde, p->Modo, p->TablaAuxiliar().cspa, p->TablaAuxiliar().csde);
        for (const auto &s : ColSucesores())
            m.sucesores.emplace_back(s->cssu, s->csde);
        for (const auto &s : ColSucesoresOrg())
            m.sucesoresOrg.push_back(s.cssu);
        return m;
    }
    // Compares every field, the successor snapshot keys included.
    bool operator==(const Memoria &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Memoria &m)
{
    os << "csde " << m.csde << " " << m.modo.toStdString() << " marks '" << m.marcas.toStdString() << "' P";
    for (const auto &[a, b, modo, c, d] : m.participes)
        os << " (" << a << "," << b << "," << modo.toStdString() << "," << c << "," << d << ")";
    os << " S";
    for (const auto &[a, b] : m.sucesores)
        os << " (" << a << "," << b << ")";
    return os;
}

TEST_F(ParticipesServidor, FalloAMitadNoGrabaNadaYElReintentoGrabaUnaVez)
{
    // Counts through a fresh connection each time, so the count is what is stored now.
    auto declaraciones = [this] {
        auto bd = comun::BaseDatos::abrir(carpeta.archivo("DTavrinMod.mdb"));
        return bd.consultar("SELECT COUNT(*) FROM TDeclaraciones").campo(0).aLargo();
    };
    auto participesTodos = [this] {
        auto bd = comun::BaseDatos::abrir(carpeta.archivo("DTavrinMod.mdb"));
        return bd.consultar("SELECT COUNT(*) FROM TParticipes").campo(0).aLargo();
    };
    const int32_t antes = declaraciones();
    gDeclaraciones().csde = 0;
    gDeclaraciones().Modo = "A";
    ColParticipes() = {nuevoParticipe("11111111H", "P1", "A"), nuevoParticipe("22222222J", "P2", "C")};
    gDeclaraciones().NumParti = 2;
    ColSucesores() = {nuevoSucesor(0, "A", "SUCESOR A", 10, 100)};
    // The snapshot is taken before the save, so the memory capture includes it.
    gAnexoIII().CopiarTablaOrg();
    gAnexoIII().Lleno = true;
    const Memoria memoria = Memoria::Tomar();
    // The successors cannot be written (the disk is full): the save fails
    // after the declaration and its participants were written.
    miembroQueFalla = "AñadirSucesor";
    // AñadirSucesor fails as on a full disk, after the declaration and its participants were
    // written in the same save.
    llamadas.clear();
    EXPECT_FALSE(gDeclaraciones().GuardarDeclaracionCompleta());
    // A missing-member error would make this failure the wrong one, so it stops the test.
    for (const Mensaje &m : mensajes.mensajes)
        ASSERT_FALSE(m.texto.startsWith(QString::number(comun::ErrMiembro) + " "))
            << "the data server lacks a member: " << m.texto.toStdString();
    // Exactly one critical message, with title 539, saying nothing was stored.
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].numeroTitulo, 539);
    EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Critico);
    EXPECT_TRUE(mensajes.mensajes[0].texto.startsWith(QString::fromUtf8(
        "La declaración no se ha grabado: no se ha guardado nada y la declaración está como antes de pulsar "
        "Aceptar.")))
        << mensajes.mensajes[0].texto.toStdString();
    // At least two calls were made before the failure, yet no declaration and no participant is
    // stored. The save's writes were undone as a whole.
    ASSERT_GE(llamadas.size(), 2u) << "the participants were written before the failure";
    EXPECT_EQ(declaraciones(), antes) << "nothing of the save is stored";
    EXPECT_EQ(participesTodos(), 0);
    EXPECT_EQ(Memoria::Tomar(), memoria) << "the declaration in memory is as before";

    // The retry stores one more declaration and each participant once; the 10% successor reads
    // back as "1000".
    miembroQueFalla.clear();
    mensajes.limpiar();
    guardar();
    EXPECT_TRUE(mensajes.mensajes.empty());
    const int32_t clave = gDeclaraciones().csde;
    ASSERT_GT(clave, 0);
    EXPECT_EQ(participesGuardados(clave),
              (std::map<std::string, std::string>{{"11111111H", "P1"}, {"22222222J", "P2"}}));
    EXPECT_EQ(participesTodos(), 2) << "the retry stores each participant once";
    EXPECT_EQ(sucesoresGuardados(clave), (std::map<std::string, std::string>{{"A", "1000"}}));
    EXPECT_EQ(declaraciones(), antes + 1);
}

TEST_F(ParticipesServidor, OtraCopiaBorraUnParticipeYElGuardadoFallaEntero)
{
    const int32_t clave = declaracionGuardada();
    ASSERT_FALSE(HasFatalFailure());
    const auto participesAntes = participesGuardados(clave);
    const auto sucesoresAntes = sucesoresGuardados(clave);
    abrir(clave, "C");
    const QString nombreAntes = gDatosGenerales().NOMBRE;
    ColeccionParticipes &col = ColParticipes();
    ASSERT_EQ(col.size(), 3u);
    col[0]->Modo = "C";
    col[0]->NOMBRE = "P1 CAMBIADO";
    col[1]->Modo = "E";
    col.push_back(nuevoParticipe("44444444A", "P4", "A"));
    ColSucesores()[0]->NOMBRE = "A CAMBIADO";
    ColSucesores().push_back(nuevoSucesor(0, "B", "SUCESOR B", 20, 200));
    gDatosGenerales().NOMBRE = "OTRO NOMBRE";
    const Memoria memoria = Memoria::Tomar();

    // The other copy of the program deletes the participant being edited here.
    {
        auto otra = comun::BaseDatos::abrir(carpeta.archivo("DTavrinMod.mdb"));
        // Another connection deletes P1's stored row while this copy holds it open for editing.
        otra.ejecutar("DELETE FROM TParticipes WHERE CSPA = ?", {Variant(col[0]->cspa)});
    }
    auto sinElBorrado = participesAntes;
    sinElBorrado.erase("11111111H");

    // The save fails with text 980. Nothing else is stored: P2 remains, P4 is not added, and the
    // declaration keeps its old name.
    EXPECT_FALSE(gDeclaraciones().GuardarDeclaracionCompleta());
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].numeroTitulo, 539);
    // The store no longer holds the declaration as it was opened here.
    EXPECT_EQ(mensajes.mensajes[0].numeroTexto, 980) << mensajes.mensajes[0].texto.toStdString();
    EXPECT_EQ(participesGuardados(clave), sinElBorrado) << "nothing else of the save is stored";
    EXPECT_EQ(sucesoresGuardados(clave), sucesoresAntes);
    {
        auto bd = comun::BaseDatos::abrir(carpeta.archivo("DTavrinMod.mdb"));
        EXPECT_EQ(bd.consultar("SELECT NOMBRE FROM TDeclaraciones WHERE CSDE = ?", {Variant(clave)})
                      .campo(0)
                      .aTexto(),
                  nombreAntes.toStdString());
    }
    EXPECT_EQ(Memoria::Tomar(), memoria);
}

// Two copies of the program open the same declaration; the second one
// saves first (every text, a participant and a successor more).  The
// first one's save then stores nothing, says why, and keeps what its user
// typed; opened again, the declaration saves, and saves again without being
// opened in between.
TEST_F(ParticipesServidor, OtraCopiaGuardaAntesYEsteGuardadoNoPisaNada)
{
    const int32_t clave = declaracionGuardada();
    ASSERT_FALSE(HasFatalFailure());
    abrir(clave, "C");

    // The child inherits this process's model, with the declaration already loaded, and works on
    // the same database file.
    const pid_t otraCopia = fork();
    ASSERT_GE(otraCopia, 0);
    if (otraCopia == 0) {
        // The other process: opens, edits everything, saves, and says
        // whether the save went through.
        bool hecho = false;
        try {
            abrir(clave, "C");
            gDatosGenerales().NOMBRE = "NOMBRE DE B";
            gDatosGenerales().NumeroArchivo = "ARCHIVO B";
            for (const auto &p : ColParticipes()) {
                p->Modo = "C";
                p->NOMBRE = "PARTICIPE DE B";
            }
            ColParticipes().push_back(nuevoParticipe("77777777B", "P7 DE B", "A"));
            ColSucesores()[0]->NOMBRE = "SUCESOR DE B";
            ColSucesores().push_back(nuevoSucesor(0, "B", "SUCESOR B", 20, 200));
            gEstado().DeclaracionModificada = true;
            hecho = gDeclaraciones().GuardarDeclaracionCompleta();
        } catch (...) {
        }
        // _exit skips GoogleTest's teardown in the child; the exit code only tells whether its
        // save went through.
        _exit(hecho ? 0 : 1);
    }
    int estado = 0;
    // The parent waits, so the other copy's save is complete before this copy saves.
    ASSERT_EQ(waitpid(otraCopia, &estado, 0), otraCopia);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the other copy could not save";
    const auto participesDeB = participesGuardados(clave);
    const auto sucesoresDeB = sucesoresGuardados(clave);
    ASSERT_EQ(participesDeB.count("77777777B"), 1u);
    ASSERT_EQ(sucesoresDeB.count("B"), 1u);

    // This copy edits what it loaded before and saves.
    gDatosGenerales().NOMBRE = "NOMBRE DE A";
    ColParticipes()[0]->Modo = "C";
    ColParticipes()[0]->NOMBRE = "P1 DE A";
    ColParticipes()[2]->Modo = "E";
    ColSucesores().erase(ColSucesores().begin() + 1);
    const Memoria memoria = Memoria::Tomar();
    mensajes.limpiar();
    // The save fails with text 980. The store keeps everything the other copy saved, and memory
    // keeps what was typed here.
    EXPECT_FALSE(gDeclaraciones().GuardarDeclaracionCompleta());
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].numeroTexto, 980);
    EXPECT_EQ(mensajes.mensajes[0].numeroTitulo, 539);
    EXPECT_EQ(mensajes.mensajes[0].texto,
              QString::fromUtf8("Otra copia del programa ha cambiado esta declaración después de abrirla aquí. "
                                "No se ha grabado nada. Vuelva a abrir la declaración para ver la versión "
                                "guardada."));
    EXPECT_EQ(participesGuardados(clave), participesDeB);
    EXPECT_EQ(sucesoresGuardados(clave), sucesoresDeB);
    {
        auto bd = comun::BaseDatos::abrir(carpeta.archivo("DTavrinMod.mdb"));
        // Stored names are blank-padded, so only the first 11 characters are compared.
        EXPECT_EQ(bd.consultar("SELECT NOMBRE FROM TDeclaraciones WHERE CSDE = ?", {Variant(clave)})
                      .campo(0)
                      .aTexto()
                      .substr(0, 11),
                  "NOMBRE DE B");
    }
    // What the user typed is still on screen.
    EXPECT_EQ(Memoria::Tomar(), memoria);
    EXPECT_EQ(gDatosGenerales().NOMBRE.trimmed(), "NOMBRE DE A");
    EXPECT_EQ(ColParticipes()[0]->NOMBRE.trimmed(), "P1 DE A");

    // Opened again, it saves; saved once, it saves again.
    abrir(clave, "C");
    // After reopening, the save succeeds and keeps B's participants. A second save without
    // reopening stores the added successor D.
    gDatosGenerales().NOMBRE = "NOMBRE DE A";
    guardar();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(participesGuardados(clave), participesDeB);
    ColSucesores().push_back(nuevoSucesor(0, "D", "SUCESOR D", 5, 50));
    guardar();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(sucesoresGuardados(clave).size(), sucesoresDeB.size() + 1);
}

// Saved twice without being opened again in between, as the model allows:
// the second save rewrites what the first one stored and adds nothing, for
// a new declaration and for one opened from the store; an edit made between
// the two saves is stored by the second.
TEST_F(ParticipesServidor, SegundoGuardadoSinReabrirNoDuplicaNada)
{
    // A new declaration is saved, then saved again after an edit; the key and stored rows must not
    // change.
    gDeclaraciones().csde = 0;
    gDeclaraciones().Modo = "A";
    ColParticipes() = {nuevoParticipe("11111111H", "UNO", "A"), nuevoParticipe("22222222J", "DOS", "C")};
    gDeclaraciones().NumParti = 2;
    gDatosGenerales().NumParti = 2;
    ColSucesores() = {nuevoSucesor(0, "A", "SUCESOR A", 10, 100)};
    gAnexoIII().Lleno = true;
    guardar();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t clave = gDeclaraciones().csde;
    ColParticipes()[1]->NOMBRE = "DOS BIS";
    guardar();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(gDeclaraciones().csde, clave);
    EXPECT_EQ(participesGuardados(clave),
              (std::map<std::string, std::string>{{"11111111H", "UNO"}, {"22222222J", "DOS BIS"}}));
    EXPECT_EQ(sucesoresGuardados(clave), (std::map<std::string, std::string>{{"A", "1000"}}));

    // Opened from the store: one participant deleted, one added, a successor added.
    abrir(clave, "C");
    // Opened again from the store, it deletes one participant and adds another and a successor. It
    // then saves twice with edits in between.
    ASSERT_EQ(ColParticipes().size(), 2u);
    ColParticipes()[0]->Modo = "E";
    ColParticipes().push_back(nuevoParticipe("33333333P", "TRES", "A"));
    ColSucesores().push_back(nuevoSucesor(0, "B", "SUCESOR B", 20, 200));
    guardar();
    ASSERT_FALSE(HasFatalFailure());
    ColParticipes()[2]->NOMBRE = "TRES BIS";
    ColSucesores()[1]->setPorcenSucesor(25);
    guardar();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(participesGuardados(clave),
              (std::map<std::string, std::string>{{"22222222J", "DOS BIS"}, {"33333333P", "TRES BIS"}}));
    EXPECT_EQ(sucesoresGuardados(clave), (std::map<std::string, std::string>{{"A", "1000"}, {"B", "2500"}}));
    auto bd = comun::BaseDatos::abrir(carpeta.archivo("DTavrinMod.mdb"));
    // Whole-table counts of two each show that neither save stored a duplicate row.
    EXPECT_EQ(bd.consultar("SELECT COUNT(*) FROM TParticipes").campo(0).aLargo(), 2);
    EXPECT_EQ(bd.consultar("SELECT COUNT(*) FROM TSucesores").campo(0).aLargo(), 2);
}

// Another program puts a backup in the store's place while this one is
// inside a save, before it writes the declaration's row, without waiting
// for the save as the program's own restore waits (a sync tool, a file
// manager): the save stores nothing in the file put there, and the user
// reads why in the language in use, not in the engine's words.
TEST_F(ParticipesServidor, UnaRestauracionDuranteElGuardadoNoGrabaNadaYLoDice)
{
    const std::string ruta = carpeta.archivo("DTavrinMod.mdb");
    const std::string copia = carpeta.archivo("DTavrinMod_bak.mdb");
    const int32_t guardada = declaracionGuardada();
    ASSERT_FALSE(HasFatalFailure());
    // The backup holds one declaration with three participants, taken before this save begins.
    std::filesystem::copy_file(ruta, copia);

    gDeclaraciones().InicializarDeclaracion();
    gDeclaraciones().csde = 0;
    gDeclaraciones().Modo = "A";
    gDatosGenerales().NOMBRE = "DURANTE LA RESTAURACION";
    ColParticipes() = {nuevoParticipe("55555555K", "P5", "A"), nuevoParticipe("66666666Q", "P6", "A")};
    gDeclaraciones().NumParti = 2;
    gDatosGenerales().NumParti = 2;
    // The backup is copied beside the store and renamed over it, without
    // the store's lock, once this save has begun.
    bool restaurada = false;
    // At the first GuardarDeclaracion call of a save, a child copies the backup over the store.
    // The flag keeps it to one restore per save.
    antesDeLlamar = [&](const std::string &miembro) {
        if (restaurada || miembro != "GuardarDeclaracion")
            return;
        restaurada = true;
        const pid_t otraCopia = fork();
        if (otraCopia == 0) {
            int codigo = 0;
            try {
                comun::BaseDatos::abrir(copia, comun::ModoApertura::SoloLectura).copiarEn(ruta);
            } catch (...) {
                codigo = 1;
            }
            _exit(codigo);
        }
        int estado = 0;
        // These ASSERTs leave only the hook, not the test; the restaurada check below catches a
        // hook that never ran.
        ASSERT_EQ(waitpid(otraCopia, &estado, 0), otraCopia);
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the other copy could not restore";
    };
    const Memoria memoria = Memoria::Tomar();
    mensajes.limpiar();
    // Offsets 0 and 10000 select the message language. Both passes must fail the same way and
    // store nothing.
    for (int desplazamiento : {0, 10000}) {
        SCOPED_TRACE(desplazamiento);
        FijarDesplazamientoIdioma(desplazamiento);
        restaurada = false;
        mensajes.limpiar();
        EXPECT_FALSE(gDeclaraciones().GuardarDeclaracionCompleta());
        ASSERT_TRUE(restaurada);
        ASSERT_EQ(mensajes.mensajes.size(), 1u);
        EXPECT_EQ(mensajes.mensajes[0].numeroTitulo, 539);
        EXPECT_EQ(mensajes.mensajes[0].texto.toStdString(),
                  (desplazamiento == 0
                      ? QString::fromUtf8(
                            "La declaración no se ha grabado: no se ha guardado nada y la declaración está como "
                            "antes de pulsar Aceptar.\n\n"
                            "Otro programa ha sustituido o movido la base de declaraciones mientras se escribía "
                            "en ella (por ejemplo, otra copia de DTavrin al restaurar una copia de seguridad). No "
                            "se ha guardado ni borrado nada.")
                      : QString::fromUtf8(
                            "Aitorpena ez da grabatu: ez da ezer gorde, eta aitorpena Ados sakatu aurretik zegoen "
                            "bezala dago.\n\n"
                            "Beste programa batek aitorpenen datu-basea ordeztu edo lekuz aldatu du bertan "
                            "idazten ari zen bitartean (adibidez, DTavrin-en beste kopia batek segurtasun-kopia "
                            "bat leheneratzean). Ez da ezer gorde, ez ezabatu."))
                      .toStdString());
        EXPECT_EQ(Memoria::Tomar(), memoria);
        // The restored declarations, and nothing of the save.
        auto bd = comun::BaseDatos::abrir(ruta, comun::ModoApertura::SoloLectura);
        // The store holds only the backup's one declaration and three participants; the two
        // participants of this save are absent.
        EXPECT_EQ(bd.consultar("SELECT COUNT(*) FROM TDeclaraciones").campo(0).aLargo(), 1);
        EXPECT_EQ(bd.consultar("SELECT COUNT(*) FROM TParticipes").campo(0).aLargo(), 3);
        EXPECT_EQ(participesGuardados(guardada).size(), 3u);
    }
    // Reset before the next test, along with the hook.
    FijarDesplazamientoIdioma(0);
    antesDeLlamar = {};
}

// Runs SQL in a process of its own, as another tool working on the store
// while the program runs; true when all of it went through.
bool otroProgramaEjecuta(const std::string &ruta, const std::string &sql)
{
    // Runs the SQL in a child through the sqlite3 library directly, like a separate tool. The
    // parent returns true only if the child exited normally with 0.
    const pid_t otro = fork();
    if (otro < 0)
        return false;
    if (otro == 0) {
        sqlite3 *db = nullptr;
        // The child exits 0 only if both the open and every statement of the script succeed.
        int rc = sqlite3_open(ruta.c_str(), &db);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        // Closed even when the open failed, since sqlite3_open can hand back a handle on failure.
        sqlite3_close(db);
        _exit(rc == SQLITE_OK ? 0 : 1);
    }
    int estado = 0;
    return waitpid(otro, &estado, 0) == otro && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// Another tool redefines the successors table while the program runs: same
// columns, but a tax id may appear only once, and a clash replaces the row
// that held it.  Saving a successor with another declaration's tax id would
// then delete that declaration's successor; the save stores nothing instead,
// keeps what was typed and says why, and so does a delete.  A change that
// leaves the layout as the program knows it (an index that only speeds
// reads up) does not stop a save.
TEST_F(ParticipesServidor, OtroProgramaRedefineUnaTablaYNadaSeEscribe)
{
    const std::string ruta = carpeta.archivo("DTavrinMod.mdb");
    // The first declaration holds successors A and C; the second, saved just below, holds only B.
    const int32_t primera = declaracionGuardada();   // successors A and C
    ASSERT_FALSE(HasFatalFailure());
    gDeclaraciones().InicializarDeclaracion();
    gDeclaraciones().csde = 0;
    gDeclaraciones().Modo = "A";
    ColSucesores() = {nuevoSucesor(0, "B", "SUCESOR B", 20, 200)};
    gAnexoIII().Lleno = true;
    guardar();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t segunda = gDeclaraciones().csde;

    // The program starts: its upgrade checks the store.
    {
        // Runs the store upgrade as the program does at start. The checks that follow judge later
        // table changes against the layout found here.
        auto traspaso = comun::CrearObjeto("SvrDTavrin.cTraspaso");
        traspaso->asignar("mdbmod", Variant(ruta));
        traspaso->llamar("Traspaso", {});
    }
    abrir(segunda, "C");

    // An added index leaves the columns as they were, so this save still succeeds.
    ASSERT_TRUE(otroProgramaEjecuta(ruta, "CREATE INDEX SucesoresPorNombre ON TSucesores (NOMBRE);"));
    ColSucesores()[0]->NOMBRE = "SUCESOR B BIS";
    guardar();
    ASSERT_FALSE(HasFatalFailure());

    // Rebuilds TSucesores with the same columns but a unique tax id, where a clash replaces the
    // row already holding it.
    ASSERT_TRUE(otroProgramaEjecuta(ruta, "BEGIN;"
                                          "CREATE TABLE Nueva (CSSU INTEGER PRIMARY KEY AUTOINCREMENT,"
                                          " CSDE INTEGER NOT NULL DEFAULT 0, DNI VARCHAR(9) DEFAULT '',"
                                          " NOMBRE VARCHAR(40) DEFAULT '0', PORCENPART SMALLINT DEFAULT 0,"
                                          " CUOTA DOUBLE DEFAULT 0, UNIQUE (DNI) ON CONFLICT REPLACE);"
                                          "INSERT INTO Nueva SELECT * FROM TSucesores;"
                                          "DROP TABLE TSucesores;"
                                          "ALTER TABLE Nueva RENAME TO TSucesores;"
                                          "CREATE INDEX TSucesoresCSDE ON TSucesores (CSDE);"
                                          "COMMIT;"));
    // Tax id "A" belongs to a successor of the first declaration; writing it here would replace
    // that row.
    ColSucesores()[0]->DNI = "A";
    const Memoria memoria = Memoria::Tomar();
    mensajes.limpiar();
    // The save fails with the structure message. Both declarations' successors stay as stored, and
    // memory is unchanged.
    EXPECT_FALSE(gDeclaraciones().GuardarDeclaracionCompleta());
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].numeroTitulo, 539);
    EXPECT_EQ(mensajes.mensajes[0].texto,
              QString::fromUtf8("La declaración no se ha grabado: no se ha guardado nada y la declaración está "
                                "como antes de pulsar Aceptar.\n\n"
                                "Otro programa ha cambiado la estructura de la base de declaraciones mientras "
                                "DTavrin estaba abierto. No se ha guardado ni borrado nada. Cierre DTavrin y "
                                "vuelva a iniciarlo para que compruebe la base de declaraciones."));
    EXPECT_EQ(sucesoresGuardados(primera), (std::map<std::string, std::string>{{"A", "1000"}, {"C", "3000"}}));
    EXPECT_EQ(sucesoresGuardados(segunda), (std::map<std::string, std::string>{{"B", "2000"}}));
    EXPECT_EQ(Memoria::Tomar(), memoria);
    EXPECT_EQ(ColSucesores()[0]->DNI.trimmed(), "A");

    // Deleting the first declaration stores nothing either, and the user
    // reads why in the language in use.
    FijarDesplazamientoIdioma(10000);
    // The delete throws; its message comes in the language of offset 10000.
    try {
        gDecLista().EliminarDeclaracion(primera);
        // Reached only if the delete did not throw.
        ADD_FAILURE() << "the declaration was deleted";
    } catch (const std::exception &e) {
        EXPECT_EQ(DescripcionError(e),
                  QString::fromUtf8("Beste programa batek aitorpenen datu-basearen egitura aldatu du DTavrin "
                                    "irekita zegoela. Ez da ezer gorde, ez ezabatu. Itxi DTavrin eta abiarazi "
                                    "berriro, aitorpenen datu-basea egiazta dezan."));
    }
    // The language is reset before checking that the first declaration kept its two successors and
    // three participants.
    FijarDesplazamientoIdioma(0);
    EXPECT_EQ(sucesoresGuardados(primera), (std::map<std::string, std::string>{{"A", "1000"}, {"C", "3000"}}));
    EXPECT_EQ(participesGuardados(primera).size(), 3u);
}

TEST_F(ParticipesServidor, BlancosAlPrincipioYUnAlmacenGrandeNoEstorban)
{
    // More than 32,767 participants of another declaration with the same
    // tax id and name as the one saved here, written in one go.
    {
        // 32,800 rows, more than a signed 16-bit count holds, written in one transaction under
        // declaration key 999999.
        auto bd = comun::BaseDatos::abrir(carpeta.archivo("DTavrinMod.mdb"));
        comun::Transaccion t(bd);
        for (int i = 0; i < 32800; ++i)
            bd.ejecutar("INSERT INTO TParticipes (CSDE, DNI, NOMBRE) VALUES (999999, '33333333P', 'P3')");
        t.confirmar();
    }
    gDeclaraciones().csde = 0;
    gDeclaraciones().Modo = "A";
    // Leading blanks in tax ids and names; the P3 row matches thousands of rows of another
    // declaration.
    ColParticipes() = {nuevoParticipe(" 1111111H", "  P1", "A"), nuevoParticipe("  222222J", " P2", "C"),
                       nuevoParticipe("33333333P", "P3", "A")};
    gDeclaraciones().NumParti = 3;
    guardar();
    ASSERT_FALSE(HasFatalFailure());
    const int32_t clave = gDeclaraciones().csde;
    auto bd = comun::BaseDatos::abrir(carpeta.archivo("DTavrinMod.mdb"));
    std::vector<std::pair<std::string, std::string>> guardadas;
    // Ordered by key, which follows the order of insertion. Each row is stored once with its
    // leading blanks, and the name is padded to 30 characters.
    for (auto c = bd.consultar("SELECT DNI, NOMBRE FROM TParticipes WHERE CSDE = ? ORDER BY CSPA", {Variant(clave)});
         !c.eof(); c.siguiente())
        guardadas.emplace_back(c.campo(0).aTexto(), c.campo(1).aTexto());
    const std::vector<std::pair<std::string, std::string>> esperadas = {
        {" 1111111H", "  P1" + std::string(26, ' ')},
        {"  222222J", " P2" + std::string(27, ' ')},
        {"33333333P", "P3" + std::string(28, ' ')}};
    EXPECT_EQ(guardadas, esperadas) << "each stored once, its leading blanks kept";
    // 32,800 rows from before plus the three of this save.
    EXPECT_EQ(bd.consultar("SELECT COUNT(*) FROM TParticipes").campo(0).aLargo(), 32803);
}

} // namespace
