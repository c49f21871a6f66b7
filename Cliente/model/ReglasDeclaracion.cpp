#include "ReglasDeclaracion.h"

#include "Consultas.h"
#include "EstadoPrograma.h"
#include "ServicioComprobaciones.h"
#include "cAnexoII.h"
#include "cAnexoIII.h"
#include "cApartado2.h"
#include "cApartado3.h"
#include "cApartado4.h"
#include "cApartado5.h"
#include "cApartado6.h"
#include "cApartado7.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParticipes.h"
#include "cSucesores.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>

using namespace Qt::Literals::StringLiterals;

namespace ReglasDeclaracion {

namespace {

// ---- Words of the rules ------------------------------------------------------
// Empty: "" exactly.  Blank: nothing but blanks.  Comparisons are on the
// stored text, case included, unless a rule trims it.

bool blanco(const QString &texto)
{
    return texto.trimmed().isEmpty();
}

// The kind of a tax id by its first character (MODGENERAL::TipoNIF).
int tipo(const QString &nif)
{
    return MODGENERAL::TipoNIF(nif.left(1));
}

// The first character of a tax id is one of the letters given; an empty tax
// id has no first character and is none of them.
bool empiezaPor(const QString &nif, QLatin1StringView letras)
{
    return !nif.isEmpty() && letras.contains(nif.at(0));
}

// The value is exactly one of the codes given.
bool esUno(const QString &valor, std::initializer_list<const char *> codigos)
{
    return std::any_of(codigos.begin(), codigos.end(), [&](const char *c) { return valor == QLatin1StringView(c); });
}

bool esUno(int valor, std::initializer_list<int> codigos)
{
    return std::find(codigos.begin(), codigos.end(), valor) != codigos.end();
}

bool algunoNoBlanco(std::initializer_list<QString> textos)
{
    return std::any_of(textos.begin(), textos.end(), [](const QString &t) { return !blanco(t); });
}

// A one-character answer given: neither "N" nor blank.
bool respondida(const QString &respuesta)
{
    const QString r = respuesta.trimmed();
    return !r.isEmpty() && r != "N"_L1;
}

bool algunaRespondida(std::initializer_list<QString> respuestas)
{
    return std::any_of(respuestas.begin(), respuestas.end(), respondida);
}

bool alguna(std::initializer_list<QString> respuestas, const char *valor)
{
    return std::any_of(respuestas.begin(), respuestas.end(),
                       [&](const QString &r) { return r == QLatin1StringView(valor); });
}

constexpr int32_t InicioAgriculturaSimplificado = 20000101;
constexpr int32_t InicioFormulario2015 = 20150101;

// ---- The general data ----------------------------------------------------------

using DG = const cDatosGenerales &;

// Where a failing rule of the general data sends the user after its message.
enum class Destino {
    Ninguno,             // the focus stays
    Foco,                // the focus goes to the box
    PestanaYFoco,        // the same, on the tab of a change of tax id or name
    FocoSiHabilitado,    // the focus only when the box may take it
};

struct ReglaDatosGenerales {
    int numero;
    bool (*falla)(DG d);
    int texto;
    int titulo;
    Destino destino;
    const char *control;
};

// A declaration by commencement has no tax id yet but a constitution date;
// any other needs a tax id, of an entity when a reason is given.  Then the
// reason against the type, the change of tax id or name against its motive,
// the dates, annex I, and who signs.
const ReglaDatosGenerales ReglasDatosGenerales[] = {
    {1, [](DG d) { return d.Causa2 == "A"_L1 && !d.DNI.isEmpty(); }, 453, 158, Destino::Foco, "txtDNI"},
    {2, [](DG d) { return d.Causa2 == "A"_L1 && d.FechaConstitucion == 0; }, 811, 449, Destino::Foco, "mskFechaConst"},
    {3, [](DG d) { return d.Causa2 != "A"_L1 && blanco(d.DNI); }, 454, 158, Destino::Foco, "txtDNI"},
    {4, [](DG d) { return !blanco(d.DNI) && !blanco(d.Causa2) && tipo(d.DNI) == 4; }, 673, 449, Destino::Ninguno, nullptr},
    {5, [](DG d) { return d.Causa2 == "A"_L1 && esUno(d.Causa1, {"C", "M"}); }, 448, 449, Destino::Ninguno, nullptr},
    {6, [](DG d) { return d.Causa2 == "B"_L1 && esUno(d.Causa1, {"C", "I", "P"}); }, 450, 449, Destino::Ninguno, nullptr},
    {7, [](DG d) { return d.Causa2 == "C"_L1 && esUno(d.Causa1, {"M", "I", "P"}); }, 451, 449, Destino::Ninguno, nullptr},
    {8, [](DG d) { return d.MotivoCambio != 0 && d.DNI.isEmpty(); }, 455, 158, Destino::Foco, "txtDNI"},
    {9, [](DG d) { return d.MotivoCambio == 30 && d.DNI.right(8) != d.DNIAnterior.right(8); }, 456, 158, Destino::Foco, "txtDNI"},
    {10, [](DG d) { return d.MotivoCambio == 30 && d.DNI.left(1) == d.DNIAnterior.left(1); }, 457, 158, Destino::Foco, "txtDNI"},
    {11, [](DG d) { return d.MotivoCambio == 30 && (tipo(d.DNIAnterior) == 4 || tipo(d.DNI) == 4); }, 458, 158, Destino::Foco, "txtDNI"},
    {12, [](DG d) { return d.MotivoCambio == 30 && empiezaPor(d.DNIAnterior, "ABCDEFGHUJV"_L1) && !empiezaPor(d.DNI, "ABCDEFGHUJV"_L1); }, 832, 158, Destino::Foco, "txtDNI"},
    {13, [](DG d) { return d.MotivoCambio == 30 && empiezaPor(d.DNIAnterior, "NW"_L1) && !empiezaPor(d.DNI, "NW"_L1); }, 833, 158, Destino::Foco, "txtDNI"},
    {14, [](DG d) { return d.MotivoCambio == 30 && empiezaPor(d.DNIAnterior, "QR"_L1) && !empiezaPor(d.DNI, "QR"_L1); }, 834, 158, Destino::Foco, "txtDNI"},
    {15, [](DG d) { return d.MotivoCambio == 31 && tipo(d.DNI) == 4; }, 459, 158, Destino::Foco, "txtDNI"},
    {16, [](DG d) { return d.AnexoI == "X"_L1 && !d.DNI.isEmpty() && !empiezaPor(d.DNI, "EGHJABU"_L1); }, 460, 461, Destino::FocoSiHabilitado, "chkApartado8"},
    {17, [](DG d) { return d.Causa1.isEmpty() && d.Causa2.isEmpty(); }, 462, 463, Destino::Foco, "chkDeclaracionPrevia"},
    {18, [](DG d) { return d.Causa2 == "E"_L1 && tipo(d.DNI) == 1 && d.FechaInscripcion == 0; }, 776, 465, Destino::Foco, "mskFechaInscrip"},
    {19, [](DG d) { return d.Causa1 == "M"_L1 && d.FechaModificacion() == 0; }, 464, 465, Destino::Foco, "mskFechaModificacion"},
    {20, [](DG d) { return d.Causa1 != "M"_L1 && d.FechaModificacion() != 0; }, 466, 465, Destino::Foco, "mskFechaModificacion"},
    {21, [](DG d) { return d.Causa1 == "C"_L1 && !esUno(d.MotivoCambio, {0, 10}); }, 467, 468, Destino::Ninguno, nullptr},
    {22, [](DG d) { return d.MotivoCambio == 0 && (!d.DNIAnterior.isEmpty() || !d.NombreAnterior.isEmpty()); }, 469, 125, Destino::PestanaYFoco, "txtDNIAnterior"},
    {23, [](DG d) { return d.MotivoCambio == 10 && d.DNIAnterior.isEmpty() && d.NombreAnterior.isEmpty(); }, 470, 125, Destino::PestanaYFoco, "txtDNIAnterior"},
    {24, [](DG d) { return d.MotivoCambio == 10 && !d.DNIAnterior.isEmpty() && d.DNIAnterior == d.DNI; }, 471, 125, Destino::PestanaYFoco, "txtDNIAnterior"},
    {25, [](DG d) { return d.MotivoCambio == 10 && !d.NombreAnterior.isEmpty() && d.NombreAnterior == d.NOMBRE; }, 472, 125, Destino::PestanaYFoco, "txtNombreAnterior"},
    {26, [](DG d) { return d.MotivoCambio == 20 && (d.NombreAnterior.isEmpty() || d.NombreAnterior == d.NOMBRE || !d.DNIAnterior.isEmpty()); }, 473, 125, Destino::PestanaYFoco, "txtNombreAnterior"},
    {27, [](DG d) { return d.MotivoCambio == 30 && !d.NombreAnterior.isEmpty() && d.NombreAnterior == d.NOMBRE; }, 476, 125, Destino::PestanaYFoco, "txtNombreAnterior"},
    {28, [](DG d) { return d.MotivoCambio == 31 && (d.NombreAnterior.isEmpty() || d.NombreAnterior == d.NOMBRE || !d.DNIAnterior.isEmpty()); }, 478, 125, Destino::PestanaYFoco, "txtNombreAnterior"},
    {29, [](DG d) { return d.ElMismo.isEmpty() && (d.FirmaEnCalidadDe.isEmpty() || d.NombreRepresentante.isEmpty() || d.DNIRepresentante.isEmpty()); }, 479, 480, Destino::Foco, "txtDNIRepresentante"},
    {30, [](DG d) { return d.ElMismo == "X"_L1 && (d.FirmaEnCalidadDe != "EL MISMO"_L1 || !d.NombreRepresentante.isEmpty() || !d.DNIRepresentante.isEmpty()); }, 481, 480, Destino::Foco, "txtDNIRepresentante"},
};

// ---- The declaration as a whole --------------------------------------------------

// What the rules between sections read: every part of the declaration in
// memory, the kind of the declarant's tax id, and the reference date that
// one rule compares with (computed once the marked sections have passed).
struct Declaracion {
    const cDatosGenerales &dg = gDatosGenerales();
    const cApartado2 &a2 = gApartado2();
    const cApartado3 &a3 = gApartado3();
    const cApartado4 &a4 = gApartado4();
    const cApartado5 &a5 = gApartado5();
    const cApartado6 &a6 = gApartado6();
    const cApartado7 &a7 = gApartado7();
    const cAnexoII &anexoII = gAnexoII();
    const cAnexoIII &anexoIII = gAnexoIII();
    const cDeclaraciones &declaracion = gDeclaraciones();
    int tipoNif = tipo(gDatosGenerales().DNI);
    int32_t fechaReferencia = 0;

    bool marcado(QString cDatosGenerales::*marca) const { return dg.*marca == "X"_L1; }
    bool tipoEs(const char *t) const { return dg.Causa1 == QLatin1StringView(t); }
};

using D = const Declaracion &;

// What follows a failing rule's message.
enum class Desenlace {
    Informar,           // the focus stays
    InformarYFoco,      // the focus goes to the tax id
};

struct Regla {
    const char *nombre;
    bool (*falla)(D c);
    int texto;
    int titulo;
    Desenlace desenlace;
};

// Section 4 asks nothing of section 5 when it holds only the entity the
// declarant is a partner of.
bool soloDatosDeSocio(const cApartado4 &a4)
{
    const QString solicitudes[] = {a4.IRPFDIRECT, a4.IRPFOBJET,  a4.IVAAGENCIAS,    a4.IVAAGRIC, a4.IVABIENES,
                                   a4.IVAEXPORT,  a4.IVAEXPORTINTRA, a4.IVASIMPLIF, a4.SONF};
    const QString socio[] = {a4.IVASOCIO, a4.NIF, a4.NOMBRE};
    return std::all_of(std::begin(solicitudes), std::end(solicitudes), blanco)
        && std::none_of(std::begin(socio), std::end(socio), blanco);
}

// The sections the type of declaration requires.
const Regla ReglasObligatorios[] = {
    {"A1", [](D c) { return c.dg.DNI.isEmpty() && !c.a2.Lleno; }, 677, 483, Desenlace::Informar},
    {"A2", [](D c) { return c.marcado(&cDatosGenerales::Apartado2) && !c.tipoEs("P") && c.a2.ElMismoAct.isEmpty() && c.a2.Act.CodigoProvincia == 0; }, 780, 483, Desenlace::Informar},
    {"A3", [](D c) { return c.marcado(&cDatosGenerales::Apartado2) && c.tipoNif == 4 && (!c.a2.ElMismoSoc.isEmpty() || !c.a2.Soc.NombreDomicilio.isEmpty() || c.a2.Soc.CodigoProvincia != 0); }, 835, 483, Desenlace::Informar},
    {"A4", [](D c) { return c.tipoEs("P") && !c.a3.Lleno; }, 482, 483, Desenlace::Informar},
    {"A5", [](D c) { return c.tipoEs("I") && !c.a5.APARTADO5LLENO && !soloDatosDeSocio(c.a4); }, 484, 483, Desenlace::Informar},
    {"A6", [](D c) { return c.tipoEs("C") && !c.a6.Lleno; }, 485, 483, Desenlace::Informar},
};

// The legal form of section 3 against the tax id (section 3 marked).
const Regla ReglasFormaJuridica[] = {
    {"D1", [](D c) { return !c.dg.DNI.isEmpty() && !esUno(c.a3.CodigoFormaJuridica, {0, cApartado3::OtraFormaJuridica}) && !c.a3.DescripcionFormaJuridica.isEmpty() && c.a3.DescripcionFormaJuridica.right(1) != c.dg.DNI.left(1); }, 486, 125, Desenlace::InformarYFoco},
    {"D2", [](D c) { return c.tipoNif == 4 && c.a3.CodigoFormaJuridica == cApartado3::OtraFormaJuridica; }, 487, 488, Desenlace::InformarYFoco},
    {"D3", [](D c) { return !c.dg.DNI.isEmpty() && c.tipoNif == 1 && (c.a3.FechaCierre == 0 || c.a3.CodigoFormaJuridica == 0); }, 755, 125, Desenlace::Informar},
    {"D4", [](D c) { return c.a3.SocPat.trimmed() == "X"_L1 && !blanco(c.dg.DNI) && !esUno(c.tipoNif, {1, 3}); }, 842, 125, Desenlace::Informar},
};

// A natural person has no legal form, trade name or closing date, marked
// section 3 or not.
const Regla ReglasPersonaFisica[] = {
    {"E1", [](D c) { return c.tipoNif == 4 && (!blanco(c.a3.DescripcionFormaJuridica) || c.a3.CodigoFormaJuridica != 0 || !blanco(c.a3.Anagrama) || c.a3.FechaCierre != 0); }, 489, 125, Desenlace::Informar},
};

// Section 4 against the kind of tax id (section 4 marked).
const Regla ReglasApartado4Nif[] = {
    {"F1", [](D c) { return c.tipoNif == 4 && !blanco(c.a4.SONF); }, 838, 125, Desenlace::Informar},
    {"F2", [](D c) { return c.tipoNif == 1 && algunoNoBlanco({c.a4.IRPFOBJET, c.a4.IRPFDIRECT, c.a4.IVASIMPLIF}); }, 490, 125, Desenlace::InformarYFoco},
};

// Section 5 against the kind of tax id (section 5 marked).
const Regla ReglasApartado5Nif[] = {
    {"G1", [](D c) { return c.tipoNif == 4 && algunaRespondida({c.a5.SOCIEDADES, c.a5.EXENTASOCI, c.a5.ADMINISTRACIONES}); }, 491, 125, Desenlace::InformarYFoco},
    {"G2", [](D c) { return c.tipoNif == 1 && algunaRespondida({c.a5.IRPFDIRECTA, c.a5.IRPFOBJETIVA, c.a5.IRPFDIRECTSIMPLIF, c.a5.RECARGO, c.a5.SIMPLIF, c.a5.NORECARGO}); }, 492, 125, Desenlace::InformarYFoco},
    {"G3", [](D c) { return c.tipoEs("I") && c.a5.IRPFDIRECTSIMPLIF.trimmed() == "S"_L1 && c.a4.IRPFDIRECT.trimmed() != "O"_L1; }, 881, 125, Desenlace::Informar},
};

// The cessation cause against the kind of tax id and the registry date
// (section 6 marked).
const Regla ReglasCausaCese[] = {
    {"H1", [](D c) { return c.tipoNif == 1 && esUno(c.a6.CAUSA, {10, 24}); }, 493, 125, Desenlace::InformarYFoco},
    // A first character is never of kind 2 (an unfilled mask is two
    // characters), so this rule never stops a declaration.  It stays as it
    // is until it is settled which declarants cause 34 should stop here.
    {"H1b", [](D c) { return c.a6.CAUSA == 34 && c.tipoNif == 2; }, 912, 125, Desenlace::InformarYFoco},
    {"H2", [](D c) { return c.a6.CAUSA == 11 && c.tipoNif != 4; }, 494, 125, Desenlace::InformarYFoco},
    {"H3", [](D c) { return c.tipoNif == 4 && esUno(c.a6.CAUSA, {20, 21, 24, 30, 31, 32, 33, 34}); }, 495, 125, Desenlace::InformarYFoco},
    {"H4", [](D c) { return c.tipoNif == 4 && c.a6.FechaInscripcion != 0; }, 766, 125, Desenlace::InformarYFoco},
};

// The cessation cause against annex III and section 2, marked section 6 or
// not (the cause is 0 once the section has been cleared).
const Regla ReglasCausaAnexos[] = {
    {"H5", [](D c) { return esUno(c.a6.CAUSA, {11, 24, 30, 31, 32, 33, 34}) && blanco(c.dg.AnexoIII); }, 914, 125, Desenlace::InformarYFoco},
    {"H6", [](D c) { return blanco(c.dg.Apartado2) && c.a6.CAUSA == 22; }, 913, 125, Desenlace::InformarYFoco},
};

// Section 4 against section 5, whatever the marks unless the rule names them.
const Regla ReglasRegistros[] = {
    {"I1", [](D c) { return c.marcado(&cDatosGenerales::Apartado5) && c.a4.Llevanza == "O"_L1 && c.a5.IVA != "S"; }, 886, 483, Desenlace::Informar},
    {"I2", [](D c) { return esUno(c.a4.Llevanza, {"E", "R"}) && c.a5.GRANEMPRESA == "S"; }, 887, 483, Desenlace::Informar},
    {"I3", [](D c) { return c.a4.Renreg == "R" && alguna({c.a5.CONSOLIDACION, c.a5.DOMINANTE}, "S"); }, 888, 483, Desenlace::Informar},
    {"I4", [](D c) { return c.marcado(&cDatosGenerales::Apartado4) && c.marcado(&cDatosGenerales::Apartado5) && c.a4.IVAEXPORT == "A" && c.a5.IVA != "S"; }, 792, 483, Desenlace::Informar},
    {"I5", [](D c) { return c.marcado(&cDatosGenerales::Apartado4) && c.marcado(&cDatosGenerales::Apartado5) && c.a4.IVAEXPORTINTRA == "A" && !alguna({c.a5.IVA, c.a5.NORECARGO, c.a5.NOAGRIC, c.a5.NOEXENTAS}, "S"); }, 793, 483, Desenlace::Informar},
};

// The options, revocations and exclusions of section 4 against the answers
// of section 5 (both marked).
const Regla ReglasRegimenes[] = {
    {"I6", [](D c) { return c.a4.IRPFOBJET == "O" && c.a5.IRPFOBJETIVA != "S"; }, 496, 125, Desenlace::Informar},
    {"I7", [](D c) { return esUno(c.a4.IRPFOBJET, {"E", "R"}) && (c.a5.IRPFOBJETIVA.trimmed() != "N"_L1 || !alguna({c.a5.IRPFDIRECTA, c.a5.IRPFDIRECTSIMPLIF}, "S")); }, 497, 125, Desenlace::Informar},
    {"I8", [](D c) { return c.a4.IRPFDIRECT == "O" && c.a5.IRPFDIRECTSIMPLIF != "S"; }, 498, 125, Desenlace::Informar},
    {"I9", [](D c) { return esUno(c.a4.IRPFDIRECT, {"E", "R"}) && c.a5.IRPFDIRECTSIMPLIF != "S"; }, 499, 125, Desenlace::Informar},
    {"I10", [](D c) { return esUno(c.a4.IVAAGRIC, {"E", "A"}) && (c.a5.Agric.trimmed() != "N"_L1 || c.a5.NOAGRIC.trimmed() != "N"_L1); }, 500, 125, Desenlace::Informar},
    {"I11", [](D c) { return c.a4.IVAAGRIC == "R" && !alguna({c.a5.Agric, c.a5.NOAGRIC}, "S"); }, 501, 125, Desenlace::Informar},
    {"I12", [](D c) { return c.a4.IVASIMPLIF == "A" && (c.a5.SIMPLIF.trimmed() != "N"_L1 || c.a5.IVA != "S"); }, 502, 125, Desenlace::Informar},
    {"I13", [](D c) { return c.a4.IVASIMPLIF == "R" && c.a5.SIMPLIF != "S"; }, 503, 125, Desenlace::Informar},
    {"I14", [](D c) { return c.a4.IVASIMPLIF == "A" && c.a5.Agric == "S" && c.fechaReferencia >= InicioAgriculturaSimplificado; }, 698, 125, Desenlace::Informar},
    {"I15", [](D c) { return c.a4.IVASIMPLIF == "E" && c.a5.SIMPLIF.trimmed() != "N"_L1; }, 504, 125, Desenlace::Informar},
    {"I16", [](D c) { return c.a4.IVAAGENCIAS == "O" && (c.a5.AGENCIASOPERACION.trimmed() != "N"_L1 || c.a5.AGENCIASGLOBAL != "S"); }, 505, 125, Desenlace::Informar},
    {"I17", [](D c) { return c.dg.FECHAVIGOR < InicioFormulario2015 && c.a4.IVAAGENCIAS == "R" && (c.a5.AGENCIASGLOBAL.trimmed() != "N"_L1 || c.a5.AGENCIASOPERACION != "S"); }, 506, 125, Desenlace::Informar},
    {"I18", [](D c) { return c.a4.IVABIENES == "O" && (c.a5.BIENESUSADOS.trimmed() != "N"_L1 || c.a5.BIENESMARGEN != "S"); }, 507, 125, Desenlace::Informar},
    {"I19", [](D c) { return c.a4.IVABIENES == "R" && (c.a5.BIENESMARGEN.trimmed() != "N"_L1 || c.a5.BIENESUSADOS != "S"); }, 508, 125, Desenlace::Informar},
    {"I20", [](D c) { return c.a4.IVACAJA == "O" && c.a5.IVACAJA.trimmed() == "N"_L1; }, 873, 125, Desenlace::Informar},
    {"I21", [](D c) { return esUno(c.a4.IVACAJA, {"E", "R"}) && c.a5.IVACAJA.trimmed() == "S"_L1; }, 874, 125, Desenlace::Informar},
};

// Section 7 needs the intra-community register of section 4, and the
// requests of section 4 need section 5 (section 4 marked; section 7 is read
// marked or not).
const Regla ReglasIntracomunitarias[] = {
    {"J1", [](D c) { return (c.a7.TributDestino == "O"_L1 || c.a7.MasLimEuros == "S"_L1) && c.a4.IVAEXPORTINTRA != "A"; }, 786, 510, Desenlace::Informar},
    {"J2", [](D c) { return c.a7.TributDestino == "R"_L1 && c.a4.IVAEXPORTINTRA != "B"; }, 787, 510, Desenlace::Informar},
    {"J3", [](D c) { return !c.a5.APARTADO5LLENO && algunoNoBlanco({c.a4.IRPFOBJET, c.a4.IRPFDIRECT, c.a4.IVAAGRIC, c.a4.IVASIMPLIF, c.a4.IVACAJA, c.a4.IVAAGENCIAS, c.a4.IVABIENES, c.a4.Renreg}); }, 509, 510, Desenlace::Informar},
};

// The cessation cause against section 5.
const Regla ReglasCeseApartado5[] = {
    {"K1", [](D c) { return !c.a5.APARTADO5LLENO && esUno(c.a6.CAUSA, {20, 21}); }, 511, 510, Desenlace::Informar},
};

// The same, for a cessation with sections 5 and 6 marked.
const Regla ReglasCeseRespuestas[] = {
    {"K2", [](D c) { return (esUno(c.a6.CAUSA, {10, 20, 21}) || (c.a6.CAUSA == 22 && c.tipoNif != 1)) && algunaRespondida({c.a5.GRANEMPRESA, c.a5.IVA, c.a5.NORECARGO, c.a5.NOAGRIC, c.a5.NOEXENTAS, c.a5.NOCONCIERTO}) ; }, 839, 510, Desenlace::Informar},
    {"K3", [](D c) { return c.tipoNif == 1 && c.a6.CAUSA == 22 && c.a5.APARTADO5LLENO; }, 512, 513, Desenlace::Informar},
};

// A modification changes something; a declaration past the previous one
// names its activity.
bool ningunApartadoLleno(D c)
{
    return !c.a2.Lleno && !c.a3.Lleno && !c.a4.Lleno && !c.a5.APARTADO5LLENO && !c.a6.Lleno && !c.a7.Lleno
        && !c.anexoII.Lleno && !c.anexoIII.Lleno;
}

const Regla ReglasCierre[] = {
    {"L1", [](D c) { return c.tipoEs("M") && c.dg.MotivoCambio == 0 && c.declaracion.NumParti == 0 && ningunApartadoLleno(c); }, 514, 468, Desenlace::Informar},
    {"L2", [](D c) { return !c.tipoEs("P") && c.a3.ActivEcon.trimmed() == cApartado3::SinEpigrafe && c.a3.ListaEpigrafe.isEmpty(); }, 696, 123, Desenlace::Informar},
};

// The rule groups after the marked-section check, in their order, each with
// the marks it needs.
struct Tramo {
    bool (*aplica)(D c);
    std::span<const Regla> reglas;
};

bool siempre(D)
{
    return true;
}

const Tramo Tramos[] = {
    {[](D c) { return c.marcado(&cDatosGenerales::Apartado3); }, ReglasFormaJuridica},
    {siempre, ReglasPersonaFisica},
    {[](D c) { return c.marcado(&cDatosGenerales::Apartado4); }, ReglasApartado4Nif},
    {[](D c) { return c.marcado(&cDatosGenerales::Apartado5); }, ReglasApartado5Nif},
    {[](D c) { return c.marcado(&cDatosGenerales::Apartado6); }, ReglasCausaCese},
    {siempre, ReglasCausaAnexos},
    {siempre, ReglasRegistros},
    {[](D c) { return c.marcado(&cDatosGenerales::Apartado4) && c.marcado(&cDatosGenerales::Apartado5); }, ReglasRegimenes},
    {[](D c) { return c.marcado(&cDatosGenerales::Apartado4); }, ReglasIntracomunitarias},
    {siempre, ReglasCeseApartado5},
    {[](D c) { return c.marcado(&cDatosGenerales::Apartado5) && c.marcado(&cDatosGenerales::Apartado6) && c.tipoEs("C"); }, ReglasCeseRespuestas},
    {siempre, ReglasCierre},
};

// The first rule that fails.
Resultado cumplen(std::span<const Regla> reglas, D c)
{
    for (const Regla &regla : reglas) {
        if (!regla.falla(c))
            continue;
        Fallo fallo{regla.texto, regla.titulo};
        if (regla.desenlace == Desenlace::InformarYFoco)
            fallo.foco = QStringLiteral("txtDNI");
        return fallo;
    }
    return std::nullopt;
}

// The date the agriculture rule of the simplified VAT regime compares with:
// the modification date, the cessation date, or the start of the activity.
int32_t FechaReferencia(D c)
{
    if (c.tipoEs("M"))
        return c.dg.FechaModificacion();
    if (c.tipoEs("C"))
        return c.a6.FECHACESE();
    return c.a3.Lleno && c.a3.FechaInicio() != 0 ? c.a3.FechaInicio() : 0;
}

// ---- Marked sections -------------------------------------------------------------

struct ApartadoMarcado {
    QString cDatosGenerales::*marca;
    bool (*incompleto)();
    int texto;   // 0: the section's own check has shown its messages
};

// A marked section 5 is judged by its own check alone.
const ApartadoMarcado ApartadosMarcados[] = {
    {&cDatosGenerales::Apartado2, [] { return !gApartado2().Lleno; }, 549},
    {&cDatosGenerales::Apartado3, [] { return !gApartado3().Lleno; }, 550},
    {&cDatosGenerales::Apartado4, [] { return !gApartado4().Lleno; }, 551},
    {&cDatosGenerales::Apartado4, [] { return !gApartado4().ValidarIntroduccionDatos(); }, 0},
    {&cDatosGenerales::Apartado5, [] { return !gApartado5().ValidarIntroduccionDatos(); }, 0},
    {&cDatosGenerales::Apartado6, [] { return !gApartado6().Lleno; }, 553},
    {&cDatosGenerales::Apartado7, [] { return !gApartado7().Lleno; }, 554},
    {&cDatosGenerales::AnexoI, [] { return gDatosGenerales().NumParti == 0; }, 555},
    {&cDatosGenerales::AnexoII, [] { return !gAnexoII().Lleno; }, 725},
    {&cDatosGenerales::AnexoIII, [] { return ColSucesores().empty(); }, 905},
};

constexpr int TituloApartadosNoRellenados = 483;

// ---- Participants ----------------------------------------------------------------

bool borrado(const cParticipes &p)
{
    return p.Modo == "E";
}

// The shares as single-precision numbers: the total is rounded to single
// precision before it is compared, as the shares themselves are held.
constexpr double MaximoPorcentaje = 100.4;
constexpr float MinimoPorcentajeVarios = 99.6f;
constexpr float MaximoPorcentajeVarios = 100.4f;

} // namespace

bool NombreVacio()
{
    return blanco(gDatosGenerales().NOMBRE);
}

Resultado ValidarNifs(const PaginaReglas &pagina)
{
    ServicioComprobaciones &servicio = ServicioComprobaciones::actual();
    const auto erroneo = [&](const QString &control) {
        const QString nif = pagina.TextoCaja(control);
        return !servicio.ValidaNifCif(nif);
    };
    const auto fallo = [](const QString &control) {
        return Fallo{MODGENERAL::TxtNIFNoValido, MODGENERAL::TituloNIFNoValido, control};
    };

    const QString anterior = QStringLiteral("txtDNIAnterior");
    if (!blanco(pagina.TextoCaja(anterior)) && erroneo(anterior)) {
        Fallo f = fallo(anterior);
        f.pestanaModificacion = true;
        return f;
    }
    const QString representante = QStringLiteral("txtDNIRepresentante");
    if (!blanco(pagina.TextoCaja(representante)) && erroneo(representante))
        return fallo(representante);
    // A tax id requested by commencement does not exist yet; any other is
    // checked even when nothing was typed.
    const QString declarante = QStringLiteral("txtDNI");
    if (gDatosGenerales().Causa2 != "A"_L1 && erroneo(declarante))
        return fallo(declarante);
    return std::nullopt;
}

ResultadoEntrada ValidacionIntroduccionDatos(const PaginaReglas &pagina, bool nifErroneoBloquea)
{
    ResultadoEntrada resultado;
    if (NombreVacio())
        resultado.datos = Fallo{515, 125, QStringLiteral("txtNombre")};
    else if (gDatosGenerales().FECHADECLARACION == 0)
        resultado.datos = Fallo{516, 517, QStringLiteral("mskFechaDeclaracion")};
    // A wrong tax id is always reported, but refuses the data only when the
    // caller says so.
    if (gEstado().DeclaracionModificada)
        resultado.nif = ValidarNifs(pagina);
    resultado.valido = !resultado.datos && !(resultado.nif && nifErroneoBloquea);
    return resultado;
}

Resultado ValidarDatosGenerales(const PaginaReglas &pagina)
{
    const cDatosGenerales &dg = gDatosGenerales();
    for (const ReglaDatosGenerales &regla : ReglasDatosGenerales) {
        if (!regla.falla(dg))
            continue;
        Fallo fallo{regla.texto, regla.titulo};
        const QString control = QString::fromLatin1(regla.control);
        switch (regla.destino) {
        case Destino::Ninguno:
            break;
        case Destino::FocoSiHabilitado:
            if (pagina.ControlHabilitado(control))
                fallo.foco = control;
            break;
        case Destino::Foco:
            fallo.foco = control;
            break;
        case Destino::PestanaYFoco:
            fallo.foco = control;
            fallo.pestanaModificacion = true;
            break;
        }
        return fallo;
    }
    return std::nullopt;
}

Resultado ValidarRelacionApartados()
{
    Declaracion c;
    if (Resultado fallo = cumplen(ReglasObligatorios, c))
        return fallo;
    if (Resultado fallo = ValidarApartadosMarcados())
        return fallo;
    c.fechaReferencia = FechaReferencia(c);
    for (const Tramo &tramo : Tramos)
        if (tramo.aplica(c))
            if (Resultado fallo = cumplen(tramo.reglas, c))
                return fallo;
    return ValidarParticipes();
}

Resultado ValidarApartadosMarcados()
{
    const cDatosGenerales &dg = gDatosGenerales();
    for (const ApartadoMarcado &apartado : ApartadosMarcados) {
        if (dg.*apartado.marca != "X"_L1 || !apartado.incompleto())
            continue;
        if (apartado.texto == 0)
            return Fallo{.yaInformado = true};
        return Fallo{apartado.texto, TituloApartadosNoRellenados};
    }
    return std::nullopt;
}

Resultado ValidarPorcentajes()
{
    cDeclaraciones &declaracion = gDeclaraciones();
    declaracion.SumaPorcen = 0;
    if (declaracion.NumParti == 0)
        return std::nullopt;
    for (const auto &participe : ColParticipes())
        if (!borrado(*participe))
            declaracion.SumaPorcen += participe->PorcenPart;

    const double suma = declaracion.SumaPorcen;
    const float sumaSimple = float(suma);
    if (suma > MaximoPorcentaje)
        return Fallo{547, 381};
    if (declaracion.NumParti == 1 || declaracion.NumParti == 2) {
        if (sumaSimple != 100.0f)
            return Fallo{547, 381};
    } else if (sumaSimple < MinimoPorcentajeVarios || sumaSimple > MaximoPorcentajeVarios) {
        return Fallo{548, 381};
    }
    return std::nullopt;
}

Resultado ValidarParticipes()
{
    const cDatosGenerales &dg = gDatosGenerales();
    if (dg.AnexoI != "X"_L1)
        return std::nullopt;

    ServicioComprobaciones &servicio = ServicioComprobaciones::actual();
    int contados = 0;
    QStringList erroneos;
    for (const auto &participe : ColParticipes()) {
        if (borrado(*participe))
            continue;
        ++contados;
        if (!servicio.ValidaNifCif(participe->DNI))
            erroneos.append(participe->DNI);
    }

    if (!erroneos.isEmpty()) {
        const QString lista = erroneos.join(u',');
        return Fallo{.titulo = 753,
                     .icono = IconoMensaje::Exclamacion,
                     .textoCompuesto = MODGENERAL::TextoIdioma(u"El/los participes "_s + lista + u" tiene/n un NIF erróneo"_s,
                                                               lista + u"Partaideak/ek IFZ zenbaki okerra du/te"_s)};
    }
    // An entity without legal personality has more than one member; the
    // message bears the program's name for a title.
    if (contados <= 1 && esUno(tipo(dg.DNI), {2, 3}))
        return Fallo{.texto = 754, .icono = IconoMensaje::Ninguno, .tituloCompuesto = QCoreApplication::applicationName()};
    return std::nullopt;
}

} // namespace ReglasDeclaracion
