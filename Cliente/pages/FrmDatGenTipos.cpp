// The general-data page: the type of declaration and the erasing of the
// parts it excludes, the request reasons, the change motive, the signatory
// and the section and annex boxes.
#include "FrmDatGen.h"

#include "CasillaFoco.h"
#include "EstadoPrograma.h"
#include "FrmDatGenTablas.h"
#include "MarcoPagina.h"
#include "Mensajes.h"
#include "ParticipesDatGen.h"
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

#include <QComboBox>

#include <vector>

using namespace datgen;

namespace datgen {

// Rows are read by index elsewhere: Partes points at rows 1 to 8, FilaAnexoI takes row 6, and
// ClickApartado receives the row of the clicked box. Reordering the table changes which part each
// of those touches. Each row pairs a box with its mark in cDatosGenerales, a "filled" test, an
// erase action, and the question and title shown before erasing. For annex I, "filled" means
// NumParti > 0.
const CasillaApartado CasillasApartado[9] = {
    {&FrmDatGen::chkApartado2, &cDatosGenerales::Apartado2, &FrmDatGen::cmdApartado2, Habilitacion::SinCambio,
     [] { return gApartado2().Lleno; }, [] { gApartado2().InicializarApartado2(QStringLiteral("TODOS")); }, 519, 520},
    {&FrmDatGen::chkApartado3, &cDatosGenerales::Apartado3, &FrmDatGen::cmdApartado3, Habilitacion::InicioModif,
     [] { return gApartado3().Lleno; }, [] { gApartado3().InicializarApartado3(); }, 521, 522},
    {&FrmDatGen::chkApartado4, &cDatosGenerales::Apartado4, &FrmDatGen::cmdApartado4, Habilitacion::ConTipoNoCese,
     [] { return gApartado4().Lleno; }, [] { gApartado4().InicializarApartado4(); }, 523, 524},
    {&FrmDatGen::chkApartado5, &cDatosGenerales::Apartado5, &FrmDatGen::cmdApartado5, Habilitacion::ModifCese,
     [] { return gApartado5().APARTADO5LLENO; }, [] { gApartado5().InicializarApartado5(); }, 525, 526},
    {&FrmDatGen::chkApartado6, &cDatosGenerales::Apartado6, &FrmDatGen::cmdApartado6, Habilitacion::Nunca,
     [] { return gApartado6().Lleno; }, [] { gApartado6().InicializarApartado6(); }, 527, 528},
    {&FrmDatGen::chkApartado7, &cDatosGenerales::Apartado7, &FrmDatGen::cmdApartado7, Habilitacion::ConTipo,
     [] { return gApartado7().Lleno; }, [] { gApartado7().InicializarApartado7(); }, 529, 530},
    {&FrmDatGen::chkApartado8, &cDatosGenerales::AnexoI, &FrmDatGen::cmdAnexo, Habilitacion::AnexoINoObligado,
     [] { return gDeclaraciones().NumParti > 0; }, [] { ParticipesDatGen::MarcarParticipesBorrados(); }, 531, 532},
    {&FrmDatGen::chkAnexoII, &cDatosGenerales::AnexoII, &FrmDatGen::cmdAnexoII, Habilitacion::ConTipoNoCese,
     [] { return gAnexoII().Lleno; }, [] { gAnexoII().InicializarAnexoII(); }, 746, 747},
    {&FrmDatGen::chkApartado9, &cDatosGenerales::AnexoIII, &FrmDatGen::cmdAnexoIII, Habilitacion::Cese,
     [] { return gAnexoIII().Lleno; }, [] { gAnexoIII().InicializarDatos(); }, 907, 929},
};

} // namespace datgen

namespace {

// The parts that the type boxes erase, in the order they are listed.
enum Parte { Ap3, Ap4, Ap5, Ap6, Ap7, AnxII, AnxIII };

// One erasable part: the text it adds to the question, and its row in CasillasApartado.
struct ParteBorrable {
    const char *elemento;   // its item of the list in the question
    int casilla;            // its row of CasillasApartado
};
// Indexed by the Parte enum, so the two must stay in the same order. Ap3 maps to row 1 and AnxIII
// to row 8. Row 6, annex I, has no entry and is never erased through Borrar. Each item ends in a
// space, so filled sections 4 and 5 read "4 5 " in the question.
const ParteBorrable Partes[] = {
    {"3 ", 1}, {"4 ", 2}, {"5 ", 3}, {"6 ", 4}, {"7 ", 5}, {"AII ", 7}, {"AIII ", 8},
};

// The parts each type excludes when chosen, and those that depend on it
// when it is cleared.
std::vector<Parte> PartesAlElegir(const QString &tipo)
{
    // Choosing cese ("C") excludes sections 3 and 4 and annex II. Every other letter excludes
    // section 6 and annex III. These lists decide only what the question names; ElegirTipo erases
    // by its own switch.
    if (tipo == QLatin1String("C"))
        return {Ap3, Ap4, AnxII};
    return {Ap6, AnxIII};
}

// Clearing any type erases every listed part. Cese keeps annex II, because choosing cese had
// already erased it.
std::vector<Parte> PartesAlLimpiar(const QString &tipo)
{
    if (tipo == QLatin1String("C"))
        return {Ap3, Ap4, Ap5, Ap6, Ap7, AnxIII};
    return {Ap3, Ap4, Ap5, Ap6, Ap7, AnxII, AnxIII};
}

// Runs the row's erase action first, then empties its mark. For example, Borrar(Ap4) uses row 2:
// it calls InicializarApartado4 and clears Apartado4.
void Borrar(Parte parte)
{
    const CasillaApartado &c = CasillasApartado[Partes[parte].casilla];
    c.borrar();
    gDatosGenerales().*c.marca = QString();
}

// The question is text 655, then the filled items, then text 656, under title 535.
constexpr int TxtBorrado1 = 655;
constexpr int TxtBorrado2 = 656;
constexpr int TituloBorrado = 535;

// Asks before the filled parts of the list are erased; true when nothing is
// filled or the user agrees.
bool ConfirmarBorrado(const std::vector<Parte> &partes)
{
    // Only parts whose filled test holds are named. For {Ap6, AnxIII} with only annex III filled,
    // the list is "AIII ".
    QString lista;
    for (Parte p : partes) {
        if (CasillasApartado[Partes[p].casilla].lleno())
            lista += QLatin1String(Partes[p].elemento);
    }
    // With nothing filled, no question is shown and the caller goes ahead; it still clears the
    // marks.
    if (lista.isEmpty())
        return true;
    // Only Aceptar counts as agreement. Any other answer makes the caller return before anything
    // is erased.
    return MostrarMensajeTexto(TextoIdioma(TxtBorrado1) + lista + TextoIdioma(TxtBorrado2), TituloBorrado,
                               IconoMensaje::Exclamacion, BotonesMensaje::AceptarCancelar) ==
           RespuestaMensaje::Aceptar;
}

const CasillaApartado &FilaAnexoI()
{
    return CasillasApartado[6];
}

// True only when the tax id starts with an uppercase E; an empty id gives false.
bool EmpiezaPorE(const QString &dni)
{
    return dni.startsWith(u'E');
}

} // namespace

// Only "P" is ignored before the page has loaded. Unmarking a box that is not the current Causa1
// changes nothing. The redraw and re-enabling run in every case, including after a refused
// question.
void FrmDatGen::ClickTipo(const QString &tipo, bool marcado)
{
    if (tipo == QLatin1String("P") && !PantallaCargada)
        return;
    if (marcado)
        ElegirTipo(tipo);
    else if (gDatosGenerales().Causa1 == tipo)
        LimpiarTipo(tipo);
    PresentaDatos();
    HabilitarBotonesApartados();
}

// A refused question returns here with the model and the modified flag untouched.
void FrmDatGen::ElegirTipo(const QString &tipo)
{
    if (!ConfirmarBorrado(PartesAlElegir(tipo)))
        return;
    cDatosGenerales &g = gDatosGenerales();
    const auto marcarAnexoISiE = [&g] {
        if (EmpiezaPorE(g.DNI))
            g.AnexoI = QStringLiteral("X");
    };
    const QString x = QStringLiteral("X");
    // The type must not be empty, since its first character selects the case. A letter outside P,
    // I, M and C leaves Causa1 and the modified flag as they were.
    switch (tipo.at(0).toLatin1()) {
    case 'P':
        Borrar(Ap6);
        Borrar(AnxIII);
        g.Apartado2.clear();   // only the mark: the addresses stay
        g.Apartado3 = x;
        marcarAnexoISiE();
        g.Apartado5 = x;
        break;
    case 'I':
        Borrar(Ap6);
        g.Apartado5 = x;
        Borrar(AnxIII);
        marcarAnexoISiE();
        break;
    case 'M':
        Borrar(Ap6);
        Borrar(AnxIII);
        break;
    // Erases exactly the parts PartesAlElegir("C") named in the question, then marks section 6.
    case 'C':
        Borrar(Ap3);
        Borrar(Ap4);
        Borrar(AnxII);
        g.Apartado6 = x;
        break;
    default:
        return;
    }
    // Causa1 changes only after the erasing, so an early return leaves the previous type in place.
    g.Causa1 = tipo;
    gEstado().DeclaracionModificada = true;
}

void FrmDatGen::LimpiarTipo(const QString &tipo)
{
    const std::vector<Parte> partes = PartesAlLimpiar(tipo);
    if (!ConfirmarBorrado(partes))
        return;
    // Without a modification there is no annex I of partners to keep: the
    // participants go as annex I's own erasure takes them, after the same
    // question.
    const bool borrarParticipes = tipo == QLatin1String("M") && FilaAnexoI().lleno();
    // A second question, shown only when clearing "M" with participants present. Refusing it
    // returns before anything is erased, even though the first question was accepted.
    if (borrarParticipes &&
        MostrarMensaje(FilaAnexoI().pregunta, FilaAnexoI().titulo, IconoMensaje::Exclamacion,
                       BotonesMensaje::AceptarCancelar) != RespuestaMensaje::Aceptar)
        return;
    // Every listed part is erased and its mark cleared, whether or not it was filled.
    for (Parte p : partes)
        Borrar(p);
    cDatosGenerales &g = gDatosGenerales();
    if (tipo == QLatin1String("M")) {
        g.IniciarVarGen();
        if (borrarParticipes) {
            FilaAnexoI().borrar();
            g.AnexoI.clear();
        }
    }
    g.Causa1.clear();
    gEstado().DeclaracionModificada = true;
}

// The row is the index into CasillasCausa (0 to 5). Unmarking clears Causa2 whatever row was
// clicked.
void FrmDatGen::ClickCausa(int fila, bool marcado)
{
    if (!PantallaCargada)
        return;
    const CasillaCausa &c = CasillasCausa[fila];
    cDatosGenerales &g = gDatosGenerales();
    if (!marcado) {
        g.Causa2.clear();
        gEstado().DeclaracionModificada = true;
    } else if (!g.Causa1.isEmpty() && QLatin1String(c.tiposRechazo).contains(g.Causa1)) {
        MostrarMensaje(c.mensajeRechazo, TituloRechazoCausa, IconoMensaje::Informacion, BotonesMensaje::Aceptar);
    } else {
        g.Causa2 = QLatin1String(c.causa);
        gEstado().DeclaracionModificada = true;
    }
    PresentaDatos();
    HabilitarBotonesApartados();
}

// The code is the first two characters of the item text: "03 …" gives 3, and a non-numeric start
// gives 0. Choosing the current code again does nothing, so TrasEditar runs only on a real change.
void FrmDatGen::ClickMotivoCambio()
{
    QComboBox *lista = cmbMotivoCambio;
    if (!PantallaCargada || lista->currentText().trimmed().isEmpty())
        return;
    const int codigo = lista->currentText().left(2).toInt();
    cDatosGenerales &g = gDatosGenerales();
    if (codigo == g.MotivoCambio)
        return;
    g.MotivoCambio = int16_t(codigo);
    TrasEditar();
}

// Only key 13 stores the code, and it sets the modified flag directly instead of calling
// TrasEditar. There is no loaded-page check here.
void FrmDatGen::TeclaMotivoCambio(int tecla)
{
    QComboBox *lista = cmbMotivoCambio;
    cDatosGenerales &g = gDatosGenerales();
    if (!lista->currentText().isEmpty() && tecla == 13) {
        const int codigo = lista->currentText().left(2).toInt();
        if (codigo != g.MotivoCambio) {
            g.MotivoCambio = int16_t(codigo);
            gEstado().DeclaracionModificada = true;
        }
    }
    // Any key typed in the list moves on to the next control.
    PresentaDatos();
    HabilitarBotonesApartados();
    focusNextChild();
}

// The representative's id and name are emptied whether the box is marked or unmarked.
void FrmDatGen::ClickElMismo(bool marcado)
{
    if (!PantallaCargada)
        return;
    cDatosGenerales &g = gDatosGenerales();
    g.DNIRepresentante.clear();
    g.NombreRepresentante.clear();
    g.FirmaEnCalidadDe = marcado ? QStringLiteral("EL MISMO") : QString();
    g.ElMismo = marcado ? QStringLiteral("X") : QString();
    TrasEditar();
}

// Marking never asks a question. Unmarking asks only when the part is filled; unfilled parts lose
// their mark silently.
void FrmDatGen::ClickApartado(int fila, bool marcado)
{
    if (!PantallaCargada)
        return;
    const CasillaApartado &c = CasillasApartado[fila];
    cDatosGenerales &g = gDatosGenerales();
    const bool anexoIII = c.casilla == &FrmDatGen::chkApartado9;
    if (marcado) {
        g.*c.marca = QStringLiteral("X");
        if (c.casilla == &FrmDatGen::chkApartado4)
            g.Apartado5 = QStringLiteral("X");   // section 4 brings section 5
        if (anexoIII)
            gAnexoIII().InicializarDatos();
        // Annex III data are reset before TrasEditar, and Lleno is set after it returns.
        TrasEditar();
        // Annex III counts as filled from the moment it is marked.
        if (anexoIII)
            gAnexoIII().Lleno = true;
        return;
    }
    if (c.lleno()) {
        if (MostrarMensaje(c.pregunta, c.titulo, IconoMensaje::Exclamacion, BotonesMensaje::AceptarCancelar) !=
            RespuestaMensaje::Aceptar) {
            // On refusal the box is marked again and the model keeps its mark and data.
            FijarMarca(this->*c.casilla, true);
            return;
        }
        c.borrar();
    }
    g.*c.marca = QString();
    TrasEditar();
}
