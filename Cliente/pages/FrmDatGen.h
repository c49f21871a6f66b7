#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

class CajaFecha;
class CajaTexto;
class CasillaFoco;
class QAbstractButton;
class QComboBox;
class QTabBar;

// The general-data page: the first page of every declaration and the hub
// from which the section and annex pages are opened and the declaration is
// saved, printed or left.  It keeps no copy of the data: every edit is
// written to the model at once, marks the declaration modified, and the whole
// page is drawn again from the model by PresentaDatos, which also applies
// every enable, lock and clear rule and computes the date of effect.
//
// The page is created anew each time it is shown (its constructor is the
// loading) and destroyed when the user leaves it.
class FrmDatGen : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "FrmDatGen";

    explicit FrmDatGen(QWidget *padre = nullptr);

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
    void AbrirApartado(const QString &boton);

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // FrmDatGen.cpp: the controls, their places and captions.
    void CrearControles();
    void ConectarControles();
    template <class T>
    T *control(const char *nombre) const
    {
        return findChild<T *>(QString::fromUtf8(nombre));
    }

    // FrmDatGenCampos.cpp: leaving the text and date boxes.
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

    // FrmDatGenComandos.cpp.
    // The box that holds a tax id refused on leaving it, or null.
    CajaTexto *NifRechazado() const;
    bool BloqueaNifRechazado();
    bool NombreYFechaPresentes();
    // The save steps; false (after a message) when the store failed.
    bool GuardarDeclaracionCompleta();
    void VolverPantallaPrincipal();
    void Descargar();

    // While the page leaves, the focus that moves away from its fields is
    // not an edit.
    bool saliendo_ = false;
    // The type boxes that the last redraw ticked, for the handlers that
    // act on a tick made by code.
    QString tiposMarcadosPorCodigo_;
};
