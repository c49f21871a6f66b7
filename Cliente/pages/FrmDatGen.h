#pragma once

#include "ComandosPagina.h"

#include <QString>
#include <QWidget>

#include <span>

class CajaFecha;
class CajaTexto;
class CasillaFoco;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class QToolButton;
struct CaptionControl;

// The general-data page: the first page of every declaration and the hub
// from which the section and annex pages are opened and the declaration is
// saved, printed or left.  It keeps no copy of the data: every edit is
// written to the model at once, marks the declaration modified, and the whole
// page is drawn again from the model by PresentaDatos, which applies the
// model's enable, lock and clear rules.
//
// The page is created anew each time it is shown (its constructor is the
// loading) and destroyed when the user leaves it.
class FrmDatGen : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "FrmDatGen";

    explicit FrmDatGen(QWidget *padre = nullptr);

    // The captions and tooltips of the page (for the caption sweep).
    static std::span<const CaptionControl> TablaCaptions();

    // False while PresentaDatos writes the controls.
    bool PantallaCargada = false;

    void Anadir_captions();
    // Fills the motive list, shows the request tab and, entered from the
    // declaration list or the main window, opens, copies or starts the
    // declaration by its mode and key.
    void InicializarPantalla();
    void PresentaDatos();
    void HabilitarBotonesApartados();
    void CargarMotivosCambio();
    // Empties the answers that belong only to the other layout than the one
    // the modification date selects.
    void LimpiarCamposSegunFecha();
    // Tab 0 the request reasons, tab 1 the change of tax id or name.
    void MostrarPestana(int indice);

    // The commands.
    void Aceptar();
    void Cancelar();
    void Imprimir();
    void Anterior();
    void AbrirApartado(QPushButton *boton);

    // The controls, made from the page's table (FrmDatGen.cpp); labels are
    // reached only through the caption table.
    QFrame *marcoPestana = nullptr;
    QTabBar *Pestana = nullptr;   // named "Pestaña"
    QFrame *FraSolicitud = nullptr;
    QFrame *FraModificacion = nullptr;
    QFrame *shpFechas = nullptr;
    QFrame *Frame3 = nullptr;
    CajaTexto *txtDNI = nullptr;
    CajaTexto *txtNombre = nullptr;
    CajaTexto *txtNumeroArchivo = nullptr;
    CajaFecha *mskFechaDeclaracion = nullptr;
    CasillaFoco *chkDeclaracionPrevia = nullptr;
    CasillaFoco *chkDeclaracionInicio = nullptr;
    CasillaFoco *chkDeclaracionModificacion = nullptr;
    CasillaFoco *chkDeclaracionCese = nullptr;
    CasillaFoco *chkPorComienzo = nullptr;
    CasillaFoco *chkModificacionFormaJuridica = nullptr;
    CasillaFoco *chkAnulacionPorCese = nullptr;
    CasillaFoco *chkPorExtravio = nullptr;
    CasillaFoco *chkPorDefinitivo = nullptr;
    CasillaFoco *chkPorOtrasCausas = nullptr;
    CajaTexto *txtDNIAnterior = nullptr;
    CajaTexto *txtNombreAnterior = nullptr;
    QComboBox *cmbMotivoCambio = nullptr;
    CajaFecha *mskFechaConst = nullptr;
    CajaFecha *mskFechaInscrip = nullptr;
    CasillaFoco *chkApartado2 = nullptr;
    CasillaFoco *chkApartado3 = nullptr;
    CasillaFoco *chkApartado4 = nullptr;
    CasillaFoco *chkApartado5 = nullptr;
    CasillaFoco *chkApartado6 = nullptr;
    CasillaFoco *chkApartado7 = nullptr;
    CasillaFoco *chkApartado8 = nullptr;
    CasillaFoco *chkAnexoII = nullptr;
    CasillaFoco *chkApartado9 = nullptr;
    CasillaFoco *chkElMismo = nullptr;
    CajaFecha *mskFechaModificacion = nullptr;
    CajaTexto *txtDNIRepresentante = nullptr;
    CajaTexto *txtNombreRepresentante = nullptr;
    CajaTexto *txtFirmaEnCalidadDe = nullptr;
    QPushButton *cmdAceptar = nullptr;
    QPushButton *cmdCancelar = nullptr;
    QPushButton *cmdImprimir = nullptr;
    QPushButton *cmdAnterior = nullptr;
    QToolButton *PicOKey = nullptr;
    QToolButton *PicCan = nullptr;
    QToolButton *PicImprimir = nullptr;
    QToolButton *PicAnterior = nullptr;
    QPushButton *cmdApartado2 = nullptr;
    QPushButton *cmdApartado3 = nullptr;
    QPushButton *cmdApartado4 = nullptr;
    QPushButton *cmdApartado5 = nullptr;
    QPushButton *cmdApartado6 = nullptr;
    QPushButton *cmdApartado7 = nullptr;
    QPushButton *cmdAnexo = nullptr;
    QPushButton *cmdAnexoII = nullptr;
    QPushButton *cmdAnexoIII = nullptr;
    QLabel *lblAnexoII = nullptr;
    QLabel *lblAnexoIII = nullptr;

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // FrmDatGen.cpp: the controls, their places and captions.
    void CrearControles();
    // FrmDatGenCampos.cpp: wiring and the handlers of the boxes.
    void ConectarControles();
    void SalirTextoLibre(CajaTexto *caja, QString *miembro);
    void SalirFirmaEnCalidadDe();
    void SalirNif(CajaTexto *caja);
    void SalirFechaDeclaracion();
    void SalirOtraFecha(CajaFecha *caja);
    // Writes the model member, then marks and redraws (the page's edit).
    void TrasEditar();

    // FrmDatGenTipos.cpp: the type, reason, motive, signatory and section
    // and annex boxes.
    void ClickTipo(const QString &tipo, bool marcado);
    void ElegirTipo(const QString &tipo);
    void LimpiarTipo(const QString &tipo);
    void ClickCausa(int fila, bool marcado);
    void ClickMotivoCambio();
    void TeclaMotivoCambio(int tecla);
    void ClickElMismo(bool marcado);
    void ClickApartado(int fila, bool marcado);

    // FrmDatGenComandos.cpp: the checks before a command and the save.
    // The box that holds a tax id refused on leaving it, or null.
    CajaTexto *NifRechazado() const;
    bool BloqueaNifRechazado();
    kit::Comprobacion ComprobarNombreYFecha() const;
    kit::Comprobacion ComprobarSociedadesExenta() const;
    // The save steps; false (after a message) when the store failed.
    bool GuardarDeclaracionCompleta();
    void VolverPantallaPrincipal();
    void Descargar();

    // While the page leaves, the focus that moves away from its fields is
    // not an edit.
    bool saliendo_ = false;
};
