#pragma once

#include "ComandosPagina.h"
#include "SalidaSeccion.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <span>

class CajaFecha;
class CajaTexto;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

struct CaptionControl;

// Section 6 of the declaration, the cessation: the date the activity ceased,
// its cause and the date the cessation was inscribed in the registry.  The
// cause is picked from the lookup table's causes in the user's language, or
// is "other causes" with a text of the user's own typed over the list.
//
// Every accepted edit writes the section model at once and marks it
// modified; the page keeps no data of its own.  It is created anew each time
// it is shown and destroyed when it is left.
class FrmApartado6 : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "frmApartado6";
    // The caption table the page puts on its controls.
    static std::span<const CaptionControl> TablaCaptions();
    // The cause of any other kind, described in free text.
    static constexpr int16_t OtrasCausas = 99;

    explicit FrmApartado6(QWidget *padre = nullptr);

    void Anadir_captions();
    void CargarCombo();
    // List position of a cause code: the ten causes of the table in their
    // order, other causes last; -1 for any other code, 0 included.
    static int ObtenerListIndex(int16_t causa);
    // The code of a listed text, "99" for one the table does not hold.
    static QString ObtenerCodigoCausa(const QString &texto);
    void PresentaDatos();
    void Presentabotones();

    // The commands.
    void Anterior();
    void Siguiente();
    void Inicio();
    void Cancelar();

    // The controls, created from the page's table.
    QLabel *Label1 = nullptr;
    CajaFecha *txtFecha = nullptr;
    QLabel *Label2 = nullptr;
    CajaTexto *txtCausa = nullptr;
    QLabel *Label3 = nullptr;
    CajaTexto *txtSinEpigrafe = nullptr;
    QLabel *lbl4 = nullptr;
    CajaFecha *txtInscripcion = nullptr;
    QComboBox *cmbDescripcion = nullptr;
    QFrame *fraBotones = nullptr;
    QPushButton *cmdCancelar = nullptr;
    QPushButton *cmdInicio = nullptr;
    QPushButton *cmdAnterior = nullptr;
    QPushButton *cmdSiguiente = nullptr;
    QToolButton *PicCan = nullptr;
    QToolButton *PicInicio = nullptr;
    QToolButton *PicAnterior = nullptr;
    QToolButton *PicSiguiente = nullptr;

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // FrmApartado6.cpp: controls, captions, the cause list, the presentation.
    void CrearControles();
    void ActualizarPicSiguiente();

    // FrmApartado6Campos.cpp: what each edit writes into the model.
    void ConectarControles();
    // `avanzar`: the focus moves on after "other causes" was chosen (the user
    // chose it; not when the page opens on it).
    void ElegirCausa(bool avanzar);
    void MostrarTextoLibre();
    void IntroEnLista();
    void SalirTextoLibre();
    void SalirFechaCese();
    void SalirInscripcion();
    // The cause of a listed text, its code looked up, stored as an edit.
    void GuardarCausa(const QString &texto);
    void TrasEditar();

    // FrmApartado6Comandos.cpp.
    kit::BarraSeccion Barra() const;
    kit::DestinosSeccion Destinos() const;
    void Salir(kit::Salida salida);
    void Descargar();

    // While the page leaves, the focus that moves away from its fields is
    // not an edit.
    bool saliendo_ = false;
};
