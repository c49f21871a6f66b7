#pragma once

#include <QString>

#include <exception>

// The one way the program speaks to the user: message boxes and focus
// requests.  The model and the pages call these functions; the program
// installs a service that shows real message boxes, tests install a recorder
// that answers from a script.  No widget header is needed here.

enum class IconoMensaje { Ninguno, Critico, Pregunta, Exclamacion, Informacion };
enum class BotonesMensaje { Aceptar, AceptarCancelar, SiNo, SiNoCancelar, ReintentarCancelar };
enum class RespuestaMensaje { Aceptar, Cancelar, Si, No, Reintentar };

struct Mensaje {
    int numeroTexto = 0;   // text number without the language offset; 0 when assembled
    int numeroTitulo = 0;  // likewise for the title
    QString texto;
    QString titulo;
    IconoMensaje icono = IconoMensaje::Informacion;
    BotonesMensaje botones = BotonesMensaje::Aceptar;
};

class ServicioMensajes {
public:
    virtual ~ServicioMensajes() = default;
    virtual RespuestaMensaje mostrar(const Mensaje &mensaje) = 0;
    // Moves the focus to the named control of the open page.
    virtual void pedirFoco(const QString &control) = 0;

    // The installed service; none installed answers Aceptar and records nothing.
    static ServicioMensajes &actual();
    // Installs a service (not owned); null restores the default.
    static void instalar(ServicioMensajes *servicio);
};

// The language offset: 0 for Spanish, 10000 for Basque.
int DesplazamientoIdioma();
void FijarDesplazamientoIdioma(int desplazamiento);

// The text of the table at the current language offset.
QString TextoIdioma(int numero);

// Text of a failure for the user: one the program can explain gets its own
// words from the table (in the current language); any other shows its
// number, source and description.
QString DescripcionError(const std::exception &error);
// The table's text for a failure the program explains, in both languages,
// for start-up, before the language is known; empty for any other.
QString DescripcionErrorBilingue(const std::exception &error);

// A message box whose prompt and title are texts of the table.
RespuestaMensaje MostrarMensaje(int numeroTexto, int numeroTitulo,
                                IconoMensaje icono = IconoMensaje::Informacion,
                                BotonesMensaje botones = BotonesMensaje::Aceptar);
// A message box whose prompt was assembled by the caller.
RespuestaMensaje MostrarMensajeTexto(const QString &texto, int numeroTitulo,
                                     IconoMensaje icono = IconoMensaje::Informacion,
                                     BotonesMensaje botones = BotonesMensaje::Aceptar);
void PedirFoco(const QString &control);
