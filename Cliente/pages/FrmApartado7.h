#pragma once

#include "ComandosPagina.h"
#include "SalidaSeccion.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>
#include <span>

class CajaFecha;
class CasillaFoco;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

struct CaptionControl;

// Section 7 of the declaration, the intra-community operations: distance
// sales to each of the 27 member states (limit exceeded, taxation at
// destination or its revocation), the special kinds of taxpayer, the
// 10,000-euro limit of intra-community acquisitions and the option for
// taxation at destination, distance sales from other member states, and the
// telecommunication and electronic services to private persons with their
// dates of effect.
//
// Every answer is a check box; a click writes the section model at once,
// draws the whole page again from the model (which keeps the two boxes of a
// question exclusive) and moves the focus on.  The combinations are checked
// when the page is left.  The page is created anew each time it is shown.
class FrmApartado7 : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "FrmApartado7";
    // The caption table the page puts on its controls.
    static std::span<const CaptionControl> TablaCaptions();
    static constexpr int Paises = 27;

    explicit FrmApartado7(QWidget *padre = nullptr);

    // False while the page sets its boxes from the model, so that nothing
    // it shows is stored back.
    bool EventosActivos = false;

    void Anadir_captions();
    void PresentaDatos();
    void Presentabotones();
    // Every rule of the section, each failing one shown in turn; true when
    // the section may be left.
    bool ValidacionIntroduccionDatos();

    // The commands.
    void Anterior();
    void Siguiente();
    void Inicio();
    void Cancelar();

    // The member-state grid, by state index N (element N - 1).
    QLabel *lblVtas = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    std::array<QLabel *, Paises> lblPais{};
    std::array<CasillaFoco *, Paises> chkLimSupPais{};
    std::array<CasillaFoco *, Paises> chkLimInfPais{};
    std::array<CasillaFoco *, Paises> chkDestPais{};
    std::array<CasillaFoco *, Paises> chkRevPais{};

    // Distance sales from other member states.
    QFrame *fraVtasDesde = nullptr;
    QLabel *lblDVentas = nullptr;
    QLabel *lblDVBienesIIEE = nullptr;
    CasillaFoco *chkDVBienesIIEE = nullptr;
    QLabel *lblDVBSupLim = nullptr;
    CasillaFoco *chkDVBSupLimS = nullptr;
    CasillaFoco *chkDVBSupLimN = nullptr;
    QLabel *lblDVDestRev = nullptr;
    CasillaFoco *chkDVD = nullptr;
    CasillaFoco *chkDVR = nullptr;

    // Telecommunication, broadcasting and electronic services.
    QFrame *fraDesde = nullptr;
    QLabel *lblTelecom = nullptr;
    QFrame *Line1 = nullptr;
    QLabel *lblSPD = nullptr;
    QLabel *lblSPDLimite = nullptr;
    CasillaFoco *chkSPDLimiteS = nullptr;
    CasillaFoco *chkSPDLimiteN = nullptr;
    QLabel *lblSPDDR = nullptr;
    CasillaFoco *chkSPDD = nullptr;
    CasillaFoco *chkSPDR = nullptr;
    QLabel *lblSPDFecha = nullptr;
    CajaFecha *mskSPDFecha = nullptr;
    QLabel *lblSTSP = nullptr;
    QLabel *lblDVSSupLimS = nullptr;
    CasillaFoco *chkDVSSupLimS = nullptr;
    CasillaFoco *chkDVSSupLimN = nullptr;
    QLabel *lblDVSDR = nullptr;
    CasillaFoco *chkDVSDRD = nullptr;
    CasillaFoco *chkDVSDRR = nullptr;
    QLabel *lblDVSFecha = nullptr;
    CajaFecha *mskDVSFecha = nullptr;

    // Kinds of taxpayer and intra-community acquisitions.
    QLabel *Label24 = nullptr;
    QLabel *Label25 = nullptr;
    CasillaFoco *chkAgric = nullptr;
    QLabel *Label26 = nullptr;
    CasillaFoco *chkExentos = nullptr;
    QLabel *Label27 = nullptr;
    CasillaFoco *chkNoEmp = nullptr;
    QLabel *Label28 = nullptr;
    CasillaFoco *chkMasLimEuros = nullptr;
    CasillaFoco *chkMenosLimEuros = nullptr;
    QLabel *Label29 = nullptr;
    CasillaFoco *chkOpcion = nullptr;
    CasillaFoco *chkRevocacion = nullptr;

    QFrame *Frame3 = nullptr;
    QPushButton *cmdCancelar = nullptr;
    QPushButton *cmdInicio = nullptr;
    QPushButton *cmdAnterior = nullptr;
    QPushButton *cmdSiguiente = nullptr;
    QToolButton *PicCan = nullptr;
    QToolButton *PicInicio = nullptr;
    QToolButton *PicAnterior = nullptr;
    QToolButton *PicSiguiente = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // One answer box: the model member it shows and the code it stands for.
    struct Respuesta {
        CasillaFoco *casilla;
        QString *miembro;
        QString codigo;
    };

    // FrmApartado7.cpp: the controls, captions and the presentation.
    void CrearControles();
    void CrearCasillaPais(int indice, int columna);
    void ActualizarPicSiguiente();
    void EnlazarRespuestas();

    // FrmApartado7Campos.cpp: what each edit writes into the model.
    void ConectarControles();
    void ClickRespuesta(const Respuesta &r);
    void SalirFecha(CajaFecha *caja, int32_t *miembro, QWidget *focoSiFalla);

    // FrmApartado7Comandos.cpp.
    kit::BarraSeccion Barra() const;
    kit::DestinosSeccion Destinos() const;
    void Salir(kit::Salida salida);
    void Descargar();

    // Every answer box, in the order the page draws them.
    std::vector<Respuesta> respuestas_;
    // While the page leaves, the focus that moves away from its fields is
    // not an edit.
    bool saliendo_ = false;
};
