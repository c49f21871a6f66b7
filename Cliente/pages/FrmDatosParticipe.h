#pragma once

#include "ComandosPagina.h"

#include <QWidget>

#include <array>
#include <span>

struct CaptionControl;

class CajaNum;
class CajaTexto;
class CasillaFoco;
class ListaSeleccion;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

// One participant of annex I: tax id, name, address, share and the four
// regime choices.  The page edits the current participant gParticipes()
// in place: every accepted edit is written at once and the page drawn
// again from it.  Aceptar checks the participant, takes its snapshot and
// adds a new one to the declaration's participants; Cancelar puts the
// snapshot back; Otro partícipe starts a new one; Volver keeps a checked
// participant and goes back.  Nothing is stored until the declaration is
// accepted on the general-data page.
//
// FrmDatosParticipe.cpp builds and draws the page; FrmDatosParticipeCampos.cpp
// holds the fields and the pick lists; FrmDatosParticipeComandos.cpp the
// checks and the commands.
class FrmDatosParticipe : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "frmDatosParticipe";

    explicit FrmDatosParticipe(QWidget *padre = nullptr);

    // The captions and tooltips of the page (for the caption sweep).
    static std::span<const CaptionControl> TablaCaptions();

    void Anadir_captions();
    void CargarListas();
    void PresentaDatos();
    void Presentabotones();

    CajaTexto *txtDNI = nullptr;
    CajaTexto *txtNombre = nullptr;
    CajaTexto *txtSiglas = nullptr;
    QPushButton *cmdListaSiglas = nullptr;
    CajaTexto *txtDescripcion = nullptr;
    CajaTexto *txtDomicilio = nullptr;
    CajaNum *txtNumero = nullptr;
    CajaTexto *txtLetra = nullptr;
    CajaTexto *txtEscalera = nullptr;
    CajaTexto *txtPiso = nullptr;
    CajaTexto *txtMano = nullptr;
    CajaNum *txtCodProvincia = nullptr;
    QPushButton *cmdListaProvincias = nullptr;
    CajaTexto *txtProvincia = nullptr;
    CajaNum *txtCodigoPostal = nullptr;
    CajaNum *txtTelefono = nullptr;
    CajaNum *txtCodMunicipio = nullptr;
    QPushButton *cmdListaMunicipios = nullptr;
    CajaTexto *txtMunicipio = nullptr;
    CajaNum *txtPorcentaje = nullptr;
    CasillaFoco *chkEDSimplificada1 = nullptr;
    CasillaFoco *chkEDSimplificada2 = nullptr;
    CasillaFoco *chkEDModulos1 = nullptr;
    CasillaFoco *chkEDModulos2 = nullptr;
    CasillaFoco *ChkRegSimplificada1 = nullptr;
    CasillaFoco *ChkRegSimplificada2 = nullptr;
    CasillaFoco *chkRegAgraria1 = nullptr;
    CasillaFoco *chkRegAgraria2 = nullptr;
    ListaSeleccion *lstsiglas = nullptr;
    ListaSeleccion *lstprovincias = nullptr;
    ListaSeleccion *lstmunicipios = nullptr;
    QLabel *lblDNI = nullptr;
    QLabel *lblNombre = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblNumeroArchivo = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *lblFechaDeclaracion = nullptr;
    QLabel *lblApartado6 = nullptr;
    QLabel *lblApartado8 = nullptr;
    QLabel *lblApartado2 = nullptr;
    QLabel *lblApartado3 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QFrame *fraBotones = nullptr;
    QPushButton *cmdAceptar = nullptr;
    QPushButton *cmdCancelar = nullptr;
    QPushButton *cmdOtroParticipe = nullptr;
    QPushButton *cmdVolver = nullptr;
    QToolButton *PicOKey = nullptr;
    QToolButton *PicCan = nullptr;
    QToolButton *PicNuevo = nullptr;
    QToolButton *PicAnterior = nullptr;

    // The three pick lists.
    enum class Lista { Siglas, Provincias, Municipios };

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // FrmDatosParticipe.cpp: controls, captions, presentation, enabling.
    void CrearControles();
    void Redibujar();
    void FijarTooltipVolver();
    void HabilitarPicBotones();

    // FrmDatosParticipeCampos.cpp: the fields, regime boxes and pick lists.
    void ConectarCampos();
    void SalirDNI();
    void SalirNombre();
    void SalirPorcentaje();
    void SalirSiglas();
    void SalirProvincia();
    void SalirMunicipio();
    void ClickRegimen(int regimen, int casilla);
    void AbrirLista(Lista lista);
    void ElegirEnLista(Lista lista, int indice);
    void EscapeEnLista(Lista lista);
    void MarcarModificado();

    // FrmDatosParticipeComandos.cpp: the checks and the commands.
    void Conectar();
    kit::Comprobacion ValidarDatosParticipe() const;
    void Aceptar();
    void Cancelar();
    void OtroParticipe();
    void Volver();
    void Salir();

    // The page fills its controls, or a regime click redraws it: the boxes'
    // clicks raised meanwhile change nothing.
    bool PresentandoDatos = false;
    // A press on Cancelar: leaving the tax-id box towards it looks up and
    // checks nothing.
    bool CancelarPulsado = false;
    bool saliendo_ = false;
};
