#pragma once

#include "ComandosPagina.h"
#include "SalidaSeccion.h"

#include <QString>
#include <QWidget>

#include <array>
#include <vector>
#include <span>

class CajaNum;
class CajaTexto;
class ListaSeleccion;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct DomicilioApartado2;

struct CaptionControl;

// Section 2 of the declaration: the declarant's four addresses, one block
// each, from top to bottom the fiscal address, the registered office, the
// place of activity and the address for notifications.  The last three can
// be declared the same as the fiscal address: the block is then emptied and
// greyed, and only a flag of the model records it (nothing is copied).
//
// The page keeps no data: every accepted edit is written to the section
// model at once and the whole page is drawn again from it.  Street type,
// province and municipality are typed as codes or picked from lists filled
// once from the lookup database; inside the territory's own province the
// municipality is chosen by code, elsewhere its name is typed.
//
// The page is created anew each time it is shown (its constructor is the
// loading) and destroyed when the user leaves it.
class FrmApartado2 : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "FrmApartado2";
    // The caption table the page puts on its controls: the page's own and
    // the four address blocks'.
    static std::span<const CaptionControl> TablaCaptions();

    explicit FrmApartado2(QWidget *padre = nullptr);

    // The controls of one address block; the block's suffix ends every
    // name ("txtSigDomFis", "numCodProvSoc"), except the activity's postal
    // code "numCodact" and the fiscal street-type label "lblVia".
    struct Bloque {
        QLabel *lblTitulo = nullptr;
        QCheckBox *chkElMismo = nullptr;   // none in the fiscal block
        CajaTexto *txtSigDom = nullptr;
        QPushButton *cmdLstVia = nullptr;
        CajaTexto *txtVia = nullptr;
        CajaTexto *txtDom = nullptr;
        CajaNum *numNum = nullptr;
        CajaTexto *txtLet = nullptr;
        CajaTexto *txtEsc = nullptr;
        CajaTexto *txtPis = nullptr;
        CajaTexto *txtMan = nullptr;
        CajaNum *numCodProv = nullptr;
        QPushButton *cmdLstProv = nullptr;
        CajaTexto *txtProv = nullptr;
        CajaNum *numCod = nullptr;
        CajaNum *numCodMun = nullptr;
        QPushButton *cmdLstMun = nullptr;
        CajaTexto *txtMun = nullptr;
        CajaNum *numTel = nullptr;
        ListaSeleccion *lstVia = nullptr;
        ListaSeleccion *lstProv = nullptr;
        ListaSeleccion *lstMun = nullptr;
        QLabel *lblVia = nullptr;
        QLabel *lblDom = nullptr;
        QLabel *lblNum = nullptr;
        QLabel *lblLet = nullptr;
        QLabel *lblEsc = nullptr;
        QLabel *lblPis = nullptr;
        QLabel *lblMan = nullptr;
        QLabel *lblProv = nullptr;
        QLabel *lblCod = nullptr;
        QLabel *lblMun = nullptr;
        QLabel *lblTel = nullptr;
        // Every control of the block but its title and its box, in order:
        // what the same-as-fiscal box empties and greys.
        std::vector<QWidget *> campos;
        // Its text and numeric boxes: what tells whether it holds data.
        std::vector<QLineEdit *> cajas;
    };

    // The three pick lists of a block.
    enum class Lista { Via, Provincia, Municipio };

    void Anadir_captions();
    void CargarListas();
    void PresentaDatos();
    void Presentabotones();
    // Block code "SOC", "ACT" or "NOT"; valor 1 ticked, 0 unticked.
    void AplicarMismoDomicilio(const QString &codigo, int valor);
    void ActualizarPicSiguiente();

    // The commands.
    void Anterior();
    void Siguiente();
    void Inicio();
    void Cancelar();

    // Command bar.
    QFrame *fraComandos = nullptr;
    QPushButton *cmdInicio = nullptr;
    QPushButton *cmdApartadoSiguiente = nullptr;
    QPushButton *cmdCancelar = nullptr;
    QPushButton *cmdApartadoAnterior = nullptr;
    QToolButton *PicCan = nullptr;
    QToolButton *PicInicio = nullptr;
    QToolButton *PicAnterior = nullptr;
    QToolButton *PicSiguiente = nullptr;

    // Fiscal, registered office, activity, notifications.
    std::array<Bloque, 4> bloques;

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    // FrmApartado2.cpp: controls, captions, lists, presentation, enabling.
    void CrearControles();
    void Conectar();
    void Redibujar();
    static DomicilioApartado2 &Domicilio(int bloque);
    bool BloqueConDatos(int bloque) const;

    // FrmApartado2Campos.cpp: the field editors and the pick lists.
    void ConectarCampos(int bloque);
    void ClickElMismo(int bloque, bool marcado);
    void AbrirLista(int bloque, Lista lista);
    void ElegirEnLista(int bloque, Lista lista, int indice);
    void EscapeEnLista(int bloque, Lista lista);
    void SalirSiglas(int bloque);
    void SalirProvincia(int bloque);
    void SalirMunicipio(int bloque);
    void SalirCodigoPostal(int bloque);
    void SalirNombreProvincia(int bloque);

    // FrmApartado2Comandos.cpp: the checks before leaving and the commands.
    kit::Comprobacion ComprobarDomicilios() const;
    kit::BarraSeccion Barra() const;
    kit::DestinosSeccion Destinos() const;
    void Salir(kit::Salida salida);
    void Descargar();

    // While the page leaves, the focus that moves away from its fields is
    // not an edit.
    bool saliendo_ = false;
};
