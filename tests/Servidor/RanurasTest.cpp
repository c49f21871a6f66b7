// Where each value travels, written out slot by slot as the form's layout
// fixes it, and checked against the real data server in both directions:
// a stored row's columns as the load hands them over, and the slots of a
// save as they land in the row.  Nothing here is taken from the server's
// own column table, so two slots swapped there cannot pass.
#include "BaseDatos.h"
#include "Objeto.h"

#include "CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using comun::BaseDatos;
using comun::Variant;

namespace {

// "-" marks a slot with a rule of its own (the key, and the flag never loaded).
struct Arreglo {
    // Label of the server's array, used only in the failure messages of the checks.
    const char *nombre;
    // Space-separated column names, one word per slot in slot order. Word r is slot r of the
    // array, and "-" leaves that slot out of the value comparison.
    const char *columnas;
};

// Position i in this table is the i-th array argument, a[i], in both the load and the save. The
// first array has 18 words, so its slots run 0..17: slot 0 is the key and slot 17 the flag, both
// checked apart from the rest.
const Arreglo kArreglos[] = {
    {"vBufferDatosGenerales",
     "- dni nombre numarchivo fechadeclar fechaconst fechainscr causa1 causa2 dniant nombreant motivo APARTADOS "
     "fechamodif dnirepre nombrerepre firma -"},
    {"vBufferApartado2",
     "SIGLASDOMIFIS2 NombreViaFis2 NumeroFis2 LetraFis2 EscaleraFis2 PisoFis2 ManoFis2 CodigoPostalFis2 "
     "CodMunicFis2 NombMunicFis2 TelefonoFis2 "
     "SiglasDomiAct2 NombreViaAct2 NumeroAct2 LetraAct2 EscaleraAct2 PisoAct2 ManoAct2 CodPostalAct2 CodMunicAct2 "
     "NombMunicAct2 TfnoAct2 ELMISMOACT "
     "SiglasDomiSoc2 NombreViaSoc2 NumeroSoc2 LetraSoc2 EscaleraSoc2 PisoSoc2 ManoSoc2 CodPostalSoc2 CodMunicSoc2 "
     "NombMunicSoc2 TfnoSoc2 ELMISMOSOC "
     "SiglasDomiNot2 NombreViaNot2 NumeroNot2 LetraNot2 EscaleraNot2 PisoNot2 ManoNot2 CodPostalNot2 CodMunicNot2 "
     "NombMunicNot2 TfnoNot2 ELMISMONOT"},
    {"vBufferApartado3",
     "RESIDENTEA3 porceniva3 fechainicio3 codepigrafe3 activecon3 codforma3 descriforma3 anagrama3 FECHACIERRE3 "
     "SOCPAT3 IDIOMAPREF3 MEDIOPREF3 CORREO3 DIRCORREO3 FAX3 NUMFAX3 MOVIL3 NUMMOVIL3 FIJO3 NUMFIJO3 "
     "CONSENTIMIENTO3 REVOCACION3 ACTVENMOV3"},
    {"vBufferApartado4",
     "IRPFOBJET4 irpfdirect4 IVAAGRIC4 ivasimplif4 ivaexport4 ivaexportintra4 ivaagencias4 ivabienes4 ivasocio4 "
     "nif4 NOMBRE4 SOCIEDADES4 IVACAJA4 IVACUOADU4 LLEVANZA4 EXPFAC4 RENREG4"},
    {"vBufferApartado5",
     "GRANEMP5 soci5 admin5 exentsoc5 art5 coop5 conso5 domi5 rendtrab5 rendarren5 irpfdirec5 irpfobjet5 "
     "irpfsimplif5 iva5 general5 recargo5 agenop5 agenglob5 bienes5 margen5 agric5 simplif5 OPEXSINDCHO5 "
     "norecar5 noagric5 noexen5 noconcier5 IVACAJA5"},
    {"vBufferApartado6", "fechacese6 causa6 DESCRICAUSA6 fechainscripcion6"},
    {"vBufferApartado7",
     "pais1_lim7 pais1_destino7 pais2_lim7 pais2_destino7 pais3_lim7 pais3_destino7 pais4_lim7 pais4_destino7 "
     "pais5_lim7 pais5_destino7 pais6_lim7 pais6_destino7 pais7_lim7 pais7_destino7 pais8_lim7 pais8_destino7 "
     "pais9_lim7 pais9_destino7 pais10_lim7 pais10_destino7 pais11_lim7 pais11_destino7 pais12_lim7 "
     "pais12_destino7 pais13_lim7 pais13_destino7 pais14_lim7 pais14_destino7 pais15_lim7 pais15_destino7 "
     "pais16_lim7 pais16_destino7 pais17_lim7 pais17_destino7 pais18_lim7 pais18_destino7 pais19_lim7 "
     "pais19_destino7 pais20_lim7 pais20_destino7 pais21_lim7 pais21_destino7 pais22_lim7 pais22_destino7 "
     "pais23_lim7 pais23_destino7 pais24_lim7 pais24_destino7 PAIS25_LIM7 PAIS25_DESTINO7 PAIS26_LIM7 "
     "PAIS26_DESTINO7 PAIS27_LIM7 PAIS27_DESTINO7 AGRIC7 sujet7 noemp7 euros7 TRIBUT7 SPDLimite7 SPD7 SPDFecha7 "
     "DVBienesIIEE7 DVBSupLim7 DV7 DVSSupLim7 DVSDR7 DVSFecha7"},
    {"vbufferanexoII",
     "DirecDomAII PoblaDomAII NacioDomAII ForJuDomAII TerrHisAII ModEstabAII OtrosEsAII NIFReprAII NomReprAII "
     "NacReprAII DomReprAII CodMunReprAII MunReprAII CodProReprAII ObligadoAII EstablecAII AplicaciAII "
     "OpcionAplAII PorcentajeAII"},
};

// TParticipes columns in the table's own order. The insertion below lists no columns, so word i
// must be the table's column i, and it is also slot i of a loaded participant row.
const char *const kParticipe = "CSPA CSDE DNI nombre SiglasDom NombreVia Numero letra Escalera Piso Mano Telefono "
                               "CodPostal CodMun NombMun PORCENPART EDIRPF EOIRPF SimplifIVA Agric";
// The six TSucesores columns in table order. A loaded successor row carries a seventh slot that is
// checked on its own.
const char *const kSucesor = "CSSU CSDE DNI NOMBRE PORCENPART CUOTA";
// The eight columns of a declaration list row, in the order the list hands them back.
const char *const kLista = "CSDE DNI NOMBRE NUMARCHIVO FECHADECLAR CAUSA1 APARTADOS CAUSA2";

// Splits on any run of whitespace, so line breaks and double spaces in the tables above add no
// empty words.
std::vector<std::string> palabras(const char *texto)
{
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string p; in >> p;)
        r.push_back(p);
    return r;
}

// gtest builds a new fixture for each test, so every test works on its own copy of the database in
// its own temporary folder.
class RanurasTest : public ::testing::Test {
protected:
    // Set once for the whole suite, before any test creates a server object.
    static void SetUpTestSuite() { comun::FijarCarpetaPrograma(DTAVRIN_CARPETA_PROGRAMA); }
    void SetUp() override
    {
        // With default options copy_file fails if the target already exists. The target is always
        // in this test's new folder, so it never does.
        std::filesystem::copy_file(DTAVRIN_CARPETA_TABLAS "/DTavrinMod.mdb", mod);
        // Which columns hold numbers, as the file itself declares them.
        BaseDatos bd = BaseDatos::abrir(mod, comun::ModoApertura::SoloLectura);
        // Column names are stored lower-cased because the tables above mix cases ("APARTADOS",
        // "dni"); lookups lower-case the name too.
        for (const char *tabla : {"TDeclaraciones", "TParticipes", "TSucesores"})
            for (const auto &c : bd.columnas(tabla))
                numerica[tabla][comun::minusculas(c.nombre)] = c.tipo != comun::TipoColumna::Texto;
    }

    // Each call gets a fresh server object pointed at this test's copy through "mdbname".
    // Arguments travel as pointers so the call can write its outputs into the caller's Variants.
    Variant llamar(const char *miembro, std::vector<Variant *> argumentos) const
    {
        auto o = comun::CrearObjeto("SvrDTavrin.cDeclaracionesSvr");
        o->asignar("mdbname", Variant(mod));
        return o->llamar(miembro, std::move(argumentos));
    }

    // A value of its own for each column: its place in a numbering across
    // the tables, as a number or as a text that names the column.
    Variant valor(const std::string &tabla, const std::string &columna, int n) const
    {
        // at() throws for a column the file does not have, so a misspelt slot name fails the test
        // instead of being skipped.
        if (numerica.at(tabla).at(comun::minusculas(columna)))
            return Variant(int32_t(1000 + n));
        // For example, "nombre" numbered 2 gets "nom2". The running number keeps two columns with
        // the same first three letters apart.
        return Variant(columna.substr(0, 3) + std::to_string(n));
    }

    // Declared before mod because members are built in declaration order, and mod's initializer
    // asks this folder for a path.
    CarpetaTemporal carpeta;
    std::string mod = carpeta.archivo("DTavrinMod.mdb");
    // Table name, then lower-cased column name, then true for any non-text column.
    std::map<std::string, std::map<std::string, bool>> numerica;
};

TEST_F(RanurasTest, LaCargaDaCadaColumnaEnSuRanura)
{
    // One stored row, every column written by its name.
    std::map<std::string, Variant> fila;
    // One numbering runs across all eight arrays, so no two columns of the row share a value. The
    // first named slot, "dni", gets 1.
    int n = 0;
    for (const Arreglo &a : kArreglos)
        for (const std::string &c : palabras(a.columnas))
            if (c != "-")
                fila[c] = valor("TDeclaraciones", c, ++n);
    // Stored, although the load hands back an empty slot 17 instead (checked below).
    fila["elmismo"] = Variant("EL MISMO");
    {
        BaseDatos bd = BaseDatos::abrir(mod);
        std::string columnas, marcas;
        std::vector<Variant> valores;
        // The map walks its columns in sorted order. Names, markers and values are built in the
        // same pass, so the n-th "?" always gets the n-th value.
        for (const auto &[c, v] : fila) {
            columnas += (columnas.empty() ? "" : ", ") + comun::citarIdentificador(c);
            marcas += marcas.empty() ? "?" : ", ?";
            valores.push_back(v);
        }
        // Key 77 is fixed so the participant and successor rows can point at it and the load can
        // ask for it.
        bd.ejecutar("INSERT INTO TDeclaraciones (CSDE, " + columnas + ") VALUES (77, " + marcas + ")", valores);
        const std::vector<std::string> p = palabras(kParticipe);
        std::string sql = "INSERT INTO TParticipes VALUES (";
        std::vector<Variant> vp;
        for (std::size_t i = 0; i < p.size(); ++i) {
            sql += i ? ", ?" : "?";
            // Every column except the key gets 500 plus its position. For example, DNI (position
            // 2) gets "DNI502" or 1002 if it were numeric.
            vp.push_back(p[i] == "CSDE" ? Variant(int32_t(77)) : valor("TParticipes", p[i], 500 + int(i)));
        }
        bd.ejecutar(sql + ")", vp);
        const std::vector<std::string> s = palabras(kSucesor);
        sql = "INSERT INTO TSucesores VALUES (";
        std::vector<Variant> vs;
        for (std::size_t i = 0; i < s.size(); ++i) {
            sql += i ? ", ?" : "?";
            vs.push_back(s[i] == "CSDE" ? Variant(int32_t(77)) : valor("TSucesores", s[i], 600 + int(i)));
        }
        bd.ejecutar(sql + ")", vs);
    }

    // Only the key goes in. The other variables are filled by the call.
    Variant clave(int32_t(77)), participes, numParti, sucesores;
    std::vector<Variant> a(8);
    // Server argument order: key, the first seven arrays, participants, their count, the annex II
    // array, then successors.
    llamar("CargarDeclaracion", {&clave, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &participes, &numParti,
                                 &a[7], &sucesores});
    for (std::size_t i = 0; i < 8; ++i) {
        const std::vector<std::string> columnas = palabras(kArreglos[i].columnas);
        // The arrays are 0-based, so the upper bound is one less than the word count.
        // vBufferDatosGenerales has 18 words, so its bound is 17.
        ASSERT_EQ(a[i].superior(), int(columnas.size()) - 1) << kArreglos[i].nombre;
        for (std::size_t r = 0; r < columnas.size(); ++r) {
            SCOPED_TRACE(std::string(kArreglos[i].nombre) + " " + std::to_string(r) + " " + columnas[r]);
            if (columnas[r] == "-")
                continue;
            // Compared as text, so a number that comes back in another numeric type still matches.
            EXPECT_EQ(a[i](int(r)).aTexto(), fila.at(columnas[r]).aTexto());
        }
    }
    EXPECT_EQ(a[0](0), Variant(int32_t(77)));
    // Slot 17 comes back empty even though the row holds "EL MISMO".
    EXPECT_EQ(a[0](17), Variant(""));

    const std::vector<std::string> p = palabras(kParticipe);
    for (std::size_t c = 0; c < p.size(); ++c) {
        SCOPED_TRACE(p[c]);
        const Variant esperado = p[c] == "CSDE" ? Variant(int32_t(77)) : valor("TParticipes", p[c], 500 + int(c));
        // Participants come back as (column, row). The single stored participant is row 0.
        EXPECT_EQ(participes(int(c), 0).aTexto(), esperado.aTexto());
    }
    const std::vector<std::string> s = palabras(kSucesor);
    for (std::size_t c = 0; c < s.size(); ++c) {
        SCOPED_TRACE(s[c]);
        const Variant esperado = s[c] == "CSDE" ? Variant(int32_t(77)) : valor("TSucesores", s[c], 600 + int(c));
        EXPECT_EQ(sucesores(int(c), 0).aTexto(), esperado.aTexto());
    }
    // Slot 6 of a successor row is no column of the table; the load fills it with "grabado".
    EXPECT_EQ(sucesores(6, 0), Variant("grabado"));

    // The list row of the same declaration.
    Variant crit = Variant::arreglo(0, 5), lista, orden(int16_t(0)), direccion("ASC");
    for (int i = 0; i <= 5; ++i)
        crit(i) = Variant("");
    ASSERT_EQ(llamar("DameDeclaraciones", {&crit, &lista, &orden, &direccion}), Variant(int32_t(1)));
    const std::vector<std::string> l = palabras(kLista);
    for (std::size_t c = 0; c < l.size(); ++c) {
        SCOPED_TRACE(l[c]);
        // Every list name but APARTADOS is stored in fila in lower case, so the lookup lower-cases
        // all of them except that one.
        const Variant esperado = l[c] == "CSDE" ? Variant(int32_t(77)) : fila.at(comun::minusculas(l[c]) == "apartados"
                                                                                   ? std::string("APARTADOS")
                                                                                   : comun::minusculas(l[c]));
        EXPECT_EQ(lista(int(c), 0).aTexto(), esperado.aTexto());
    }
}

TEST_F(RanurasTest, LaGrabacionLlevaCadaRanuraASuColumna)
{
    // The eight arrays, in the order of kArreglos.
    std::vector<Variant> a;
    std::map<std::string, Variant> enviado;
    int n = 0;
    for (const Arreglo &x : kArreglos) {
        const std::vector<std::string> columnas = palabras(x.columnas);
        // Each array is sized to its word count, 0-based, as the load hands it back.
        a.push_back(Variant::arreglo(0, int(columnas.size()) - 1));
        for (std::size_t r = 0; r < columnas.size(); ++r) {
            if (columnas[r] == "-")
                continue;
            // The numbering starts again at 1 in this test, the same scheme as the load.
            Variant v = valor("TDeclaraciones", columnas[r], ++n);
            // The annex II percentage is a 16-bit whole number.
            if (columnas[r] == "PorcentajeAII" || columnas[r] == "CodMunReprAII" || columnas[r] == "CodProReprAII")
                v = Variant(int16_t(v.aLargo()));
            a.back()(int(r)) = v;
            enviado[columnas[r]] = v;
        }
    }
    // Key 0 in slot 0 asks for a new row. The returned key is then required to be positive.
    a[0](0) = Variant(int32_t(0));
    // The flag is not in `enviado`; it is checked on its own at the end.
    a[0](17) = Variant("EL MISMO");
    // An empty extra argument. In the save the annex II array comes after it, as the last
    // argument.
    Variant anexo;
    // The call's result is the key of the row it wrote, read as a whole number.
    const int32_t clave =
        llamar("GuardarDeclaracion", {&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &anexo, &a[7]}).aLargo();
    ASSERT_GT(clave, 0);

    BaseDatos bd = BaseDatos::abrir(mod, comun::ModoApertura::SoloLectura);
    // Each column is read back with its own query so that a failure names that column alone.
    for (const auto &[columna, v] : enviado) {
        SCOPED_TRACE(columna);
        const Variant guardado = bd.consultar("SELECT " + comun::citarIdentificador(columna) +
                                                  " FROM TDeclaraciones WHERE CSDE = ?",
                                              {Variant(clave)})
                                     .campo(0);
        EXPECT_EQ(guardado.aTexto(), v.aTexto());
    }
    // The flag slot has to land in the elmismo column.
    EXPECT_EQ(bd.consultar("SELECT elmismo FROM TDeclaraciones WHERE CSDE = ?", {Variant(clave)}).campo(0),
              Variant("EL MISMO"));
}

} // namespace
