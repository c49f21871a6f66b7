#pragma once

#include "ComandosPagina.h"
#include "SalidaSeccion.h"

#include <QString>
#include <QWidget>
#include <span>

class CajaNum;
class CajaTexto;
class CasillaFoco;
class ListaSeleccion;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace anexo2 {
struct FilaCasilla;
}

struct CaptionControl;

// Annex II of the declaration: the foreign address, nationality and legal
// form of a taxpayer not resident in Spanish territory, whether and how it
// acts in the territory through a permanent establishment, a few VAT
// situations and options, and its representative with province and
// municipality.
//
// The page keeps no data: every tick, pick and accepted edit is written into
// the annex model at once, marks it modified and draws the page again from
// the model (PresentaDatos, then Presentabotones).  It is created anew each
// time it is shown and destroyed when it is left.
class FrmAnexoII : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "frmAnexoII";
    // The caption table the page puts on its controls.
    static std::span<const CaptionControl> TablaCaptions();

    explicit FrmAnexoII(QWidget *padre = nullptr);

    // False while the page writes its controls from the model.
    bool EventosActivos = false;
    // True while a tick unticks the other boxes of its row.
    bool Desmarcando = false;

    void Anadir_captions();
    void CargarListas();
    void PresentaDatos();
    void Presentabotones();
    void MarcarModalidadEstablecimiento();
    void HabilitarOpcionConstruccion();
    void MarcarOpcionRevocacion();
    // True when the page may be left; otherwise the message was shown and
    // the focus (or a pick list) is where the user must correct.
    bool ValidarIntroduccionDatos();

    // The commands.
    void Anterior();
    void Siguiente();
    void Inicio();
    void Cancelar();

    // The controls, created from the page's table.
    QGroupBox *fraDomicilio = nullptr;
    QLabel *lblDomicilio = nullptr;
    CajaTexto *txtDomicilio = nullptr;
    QLabel *lblMunicipio = nullptr;
    CajaTexto *txtNombreMunicipio = nullptr;
    QLabel *lblNacionalidad = nullptr;
    CajaTexto *txtNacionalidad = nullptr;
    QLabel *lblFormaJuridica = nullptr;
    CajaTexto *txtFormaJuridica = nullptr;
    QLabel *lblSi = nullptr;
    QLabel *lblNo = nullptr;
    QLabel *lbl1 = nullptr;
    CasillaFoco *chklbl1Si = nullptr;
    CasillaFoco *chklbl1No = nullptr;
    CasillaFoco *chkCierra = nullptr;
    CasillaFoco *chkOcasional = nullptr;
    CasillaFoco *chkNoCierra = nullptr;
    QLabel *lbl2 = nullptr;
    CasillaFoco *chklbl2Si = nullptr;
    QLabel *lbl5 = nullptr;
    CasillaFoco *chklbl5Si = nullptr;
    CasillaFoco *chklbl5No = nullptr;
    QLabel *lbl6 = nullptr;
    CasillaFoco *chklbl6Si = nullptr;
    CasillaFoco *chklbl6No = nullptr;
    QLabel *lbl4 = nullptr;
    CasillaFoco *chklbl4Si = nullptr;
    QLabel *lbl7 = nullptr;
    CasillaFoco *chkOpcion = nullptr;
    CasillaFoco *chkRevocacion = nullptr;
    QLabel *lbl8 = nullptr;
    CajaTexto *numPorcentaje = nullptr;
    QLabel *lbl15 = nullptr;
    QGroupBox *fraRepresentante = nullptr;
    QLabel *lblNif = nullptr;
    CajaTexto *txtNIF = nullptr;
    QLabel *lblNombre = nullptr;
    CajaTexto *txtNombre = nullptr;
    QLabel *lblRepDomicilio = nullptr;
    CajaTexto *txtRepDomicilio = nullptr;
    QLabel *lblProvincia = nullptr;
    CajaNum *numCodigoProvincia = nullptr;
    QPushButton *cmdListaProvincias = nullptr;
    CajaTexto *txtNombreProvincia = nullptr;
    QLabel *lblRepMunicipio = nullptr;
    CajaNum *numCodigoMunicipio = nullptr;
    QPushButton *cmdListaMunicipios = nullptr;
    CajaTexto *txtNombreMunRepr = nullptr;
    QLabel *Label1 = nullptr;
    CajaTexto *txtNacionalidadRep = nullptr;
    QPushButton *CmdCancelar = nullptr;
    QPushButton *cmdInicio = nullptr;
    QPushButton *CmdAnterior = nullptr;
    QPushButton *cmdSiguiente = nullptr;
    QToolButton *PicCan = nullptr;
    QToolButton *PicInicio = nullptr;
    QToolButton *PicAnterior = nullptr;
    QToolButton *PicSiguiente = nullptr;
    ListaSeleccion *lstprovincias = nullptr;
    ListaSeleccion *lstmunicipios = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // FrmAnexoII.cpp: controls, captions, lists, presentation, enabling.
    void CrearControles();

    // FrmAnexoIICampos.cpp: ticks, typed fields and pick lists.
    void ConectarControles();
    void ClickCasilla(const anexo2::FilaCasilla &fila, bool marcada);
    void SalirTexto(CajaTexto *caja, QString *miembro);
    void SalirNIF();
    void SalirProvincia();
    void SalirMunicipio();
    void SalirPorcentaje();
    enum class Lista { Provincias, Municipios };
    void AbrirLista(Lista lista);
    // Takes the selected item; `moverFoco` after a double click or when the
    // list loses the focus, not after Enter.
    void TomarDeLista(Lista lista, bool moverFoco);
    void EscapeEnLista(Lista lista);
    // An accepted edit: the annex marked modified and the page drawn again.
    void TrasEditar();
    // The focus moves on as after a Tab key press.
    static void AvanzarFoco(QWidget *desde);

    // FrmAnexoIIComandos.cpp.
    kit::BarraSeccion Barra() const;
    kit::DestinosSeccion Destinos() const;
    void Salir(kit::Salida salida);
    void Descargar();

    // While the page leaves, the focus that moves away from its fields is
    // not an edit.
    bool saliendo_ = false;
    // Escape hides a list without taking what it shows selected.
    bool cerrandoLista_ = false;
};
