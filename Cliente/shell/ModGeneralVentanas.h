#pragma once

#include <QString>

#include <cstdint>
#include <exception>

class QWidget;
class VentanaAyuda;
struct SituacionNavegacion;

// The shared procedures of the shell that act on the main window and its
// pages.
namespace MODGENERAL {

// Shows the page of that window name in the main window's page area, created
// through RegistroPaginas (or brought forward when it is open already).  The
// page loads while the page that called still exists; the caller then
// records FormularioAnterior and unloads itself (DescargarPagina).  Returns
// the page; raises comun::Error for a name nobody registered.
QWidget *MostrarPagina(const QString &nombre);
// Unloads a page: it closes (its close handler runs, where a page records
// its own name in FormularioAnterior) and is destroyed.  False when the page
// refused to close.
bool DescargarPagina(QWidget *pagina);
// The page on show, or null when the main window shows none.
QWidget *PaginaActual();

// The open declaration's marks, counts and date of effect.
SituacionNavegacion SituacionActual();
// Shows the nearest earlier marked part for the page code, then records
// nombreLlamador in FormularioAnterior.
void MostrarPaginaAnterior(int16_t codigo, const QString &nombreLlamador);
// Shows the nearest later marked part; a participant page reached on an
// empty annex I opens on a new participant.  FormularioAnterior stays.
void MostrarPaginaSiguiente(int32_t codigo);

// Control is back on the main window: re-reads the declaration count and
// enables the declaration and utility menus and "Nueva", and "Abrir" and
// "Borrar" while a declaration is stored.
void HabilitarMenus();
// A page is open: the declaration and utility menus and "Nueva", "Abrir" and
// "Borrar" are disabled; "Salir", "Ayuda" and their menus stay enabled.
void DeshabilitarMenus();
// No declaration, list or participant is in any mode any more.
void ReiniciarModos();

// Opens the topic of the help in the current language in the help window,
// kept above the given window.
VentanaAyuda *MostrarAyuda(const QString &tema, QWidget *ventana);

// The outside common component: back up and restore the declarations
// database, the online assistance and its description.  A failure to reach
// the component is reported in a message box.  The restore returns true when
// the database was replaced and read again.
void CrearCopiaSeguridad(QWidget *ventana);
bool RestaurarCopiaSeguridad(QWidget *ventana);
void AccederAsistenciaOnline();
void MostrarDescripcionAsistenciaOnline(QWidget *ventana);

// A failure of a command, reported to the user in a message box.
void InformarError(const std::exception &error);

// Changes the interface language ("C" or "E"): stores it, switches texts and
// dates, and captions the main window again.  False (after a message) when
// the language could not be stored; nothing changes then.
bool CambiarIdioma(const QString &codigo);

} // namespace MODGENERAL
