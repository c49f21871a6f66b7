#pragma once

#include "ComandosPagina.h"
#include "SalidaSeccion.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

class CajaFecha;
class CajaNum;
class CajaTexto;
class MarcoTitulado;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace apartado3 {
struct ParCasillas;
}

struct CaptionControl;

// Section 3 of the declaration, the other census data: residence, deduction
// percentage, start date, activity heading, legal form, trade name, closing
// date, the preferred language and medium, the e-mail address and telephone
// numbers with their registration or removal, and the consent.  Two layouts:
// declarations whose date of effect is before 2015 and those from 2015 on,
// which add the question about reselling mobile devices.  The opener picks
// the layout; the page never looks at the date of effect.
//
// Every accepted edit writes the section model at once, marks it modified
// and draws the page again from the model (PresentaDatos).  The page is
// created anew each time it is shown and destroyed when it is left.
class FrmApartado3 : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "FrmApartado3";
    static constexpr const char *Nombre2015 = "FrmApartado3_2015";

    enum class Diseno { Anterior2015, Desde2015 };

    explicit FrmApartado3(Diseno diseno, QWidget *padre = nullptr);
    // The caption table the page puts on its controls in a layout.
    static std::span<const CaptionControl> TablaCaptions(Diseno diseno);

    // False while the page moves its controls from the model; also false
    // after the heading code sent the user to the free-text activity, until
    // a key is typed there, so that leaving it untouched stores nothing.
    bool EventosActivos = false;

    void Anadir_captions();
    void CargarListas();
    void PresentaDatos();
    void Presentabotones();
    // Selects the first item equal to the text, or none.
    void PosicionarDescripcion(QComboBox *lista, const QString &descripcion);

    kit::Comprobacion ComprobarResidente() const;
    kit::Comprobacion ValidarDatos() const;

    // The commands.
    void Anterior();
    void Siguiente();
    void Inicio();
    void Cancelar();

    // The controls, created from the page's table.
    QFrame *fraresidente = nullptr;
    QLabel *lblResidente = nullptr;
    std::array<QRadioButton *, 2> optResidente{};
    QLabel *lblSi = nullptr;
    QLabel *lblNo = nullptr;
    QLabel *lblFechaInicio = nullptr;
    CajaFecha *mskFechaInicio = nullptr;
    QLabel *lblPorcenIVA = nullptr;
    CajaNum *numPorcenIVA = nullptr;
    QLabel *lblEpigrafe = nullptr;
    CajaTexto *txtDescripcionActividad = nullptr;
    QLabel *lblDescripcionActividad = nullptr;
    QComboBox *cmbEpigrafe = nullptr;
    QLabel *lblactivecon = nullptr;
    CajaTexto *txtSinEpigrafe = nullptr;
    QCheckBox *chkSocPat = nullptr;
    QLabel *lblSocPat = nullptr;
    QCheckBox *chkActVenMov = nullptr;   // 2015 layout only
    QLabel *lblActRevMov = nullptr;      // 2015 layout only
    QLabel *lblFormaJuridica = nullptr;
    CajaNum *numFormaJuridica = nullptr;
    QLabel *lblDescFormaJuridica = nullptr;
    QComboBox *cmbDescFormaJuridica = nullptr;
    CajaTexto *txtOtros = nullptr;
    QLabel *lblAnagrama = nullptr;
    CajaTexto *txtAnagrama = nullptr;
    QLabel *lblFechaCierre = nullptr;
    CajaFecha *mskFechaCierre = nullptr;
    MarcoTitulado *fraDatosAd = nullptr;
    MarcoTitulado *fraPrefCom = nullptr;
    QCheckBox *chkEuskera = nullptr;
    QCheckBox *chkCastellano = nullptr;
    MarcoTitulado *fraMedioCom = nullptr;
    QCheckBox *chkPostal = nullptr;
    QCheckBox *chkElectronico = nullptr;
    MarcoTitulado *fraCorreo = nullptr;
    QLabel *lblCorreo = nullptr;
    QCheckBox *chkCorreoAlta = nullptr;
    QCheckBox *chkCorreoBaja = nullptr;
    QLabel *lblDirCorreo = nullptr;
    CajaTexto *txtDirCorreo = nullptr;
    MarcoTitulado *fraFax = nullptr;
    QLabel *lblFax = nullptr;
    QCheckBox *chkFaxAlta = nullptr;
    QCheckBox *chkFaxBaja = nullptr;
    QLabel *lblNumFax = nullptr;
    CajaNum *numFax = nullptr;
    MarcoTitulado *fraFijo = nullptr;
    QLabel *lblTelFijo = nullptr;
    QCheckBox *chkTelFijoAlta = nullptr;
    QCheckBox *chkTelFijoBaja = nullptr;
    QLabel *lblNumFijo = nullptr;
    CajaNum *numFijo = nullptr;
    MarcoTitulado *fraMovil = nullptr;
    QLabel *lblTelMovil = nullptr;
    QCheckBox *chkTelMovilAlta = nullptr;
    QCheckBox *chkTelMovilBaja = nullptr;
    QLabel *lblNumMovil = nullptr;
    CajaNum *numMovil = nullptr;
    QCheckBox *chkConsentimiento = nullptr;
    QLabel *lblConsentimiento = nullptr;
    QFrame *Line1 = nullptr;
    QCheckBox *chkRevocacion = nullptr;
    QLabel *lblRevocacion = nullptr;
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
    // FrmApartado3.cpp: the controls, captions, lists and the presentation.
    void CrearControles();
    void CargarEpigrafes();
    void AnadirEpigrafesSinActividad();
    void CargarFormasJuridicas();
    void PresentarContactos();
    void ActualizarPicSiguiente();

    // FrmApartado3Campos.cpp: what each edit writes into the model.
    void ConectarControles();
    // A box's leaving handler, which does nothing once the page is leaving.
    void AlSalir(CajaTexto *caja, std::function<void()> manejador);
    void ClickPar(const apartado3::ParCasillas &par, int lado);
    void ClickResidente(int indice);
    void FocoResidente(int indice, bool entra);
    void SalirFechaInicio();
    void SalirFechaCierre();
    void SalirPorcentaje();
    void SalirNumero(CajaNum *caja, int32_t *miembro);
    void SalirTexto(CajaTexto *caja, QString *miembro);
    void SalirCodigoEpigrafe();
    void SalirSinEpigrafe();
    void SalirOtros();
    void ElegirEpigrafe();
    void ElegirFormaJuridica();
    bool TeclaLista(QComboBox *lista, int tecla);
    // Writes the model member, then marks and redraws (an accepted edit).
    void TrasEditar();

    // FrmApartado3Comandos.cpp.
    kit::BarraSeccion Barra() const;
    kit::DestinosSeccion Destinos() const;
    void Salir(kit::Salida salida);
    void Descargar();
    QString NombreVentana() const;

    Diseno diseno_;
    // While the page leaves, the focus that moves away from its fields is
    // not an edit.
    bool saliendo_ = false;
    // The last item of the legal-form list was put there by the page (the
    // free text of "other legal form"), not read from the lookup table; only
    // that item is ever replaced by a typed description.
    bool formaLibreAnadida_ = false;
};
