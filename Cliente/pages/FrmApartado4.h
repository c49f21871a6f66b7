#pragma once

#include "PaginaApartado4.h"

#include <span>

class QFrame;
class QLabel;

struct CaptionControl;

// Section 4, the specific requests, for declarations whose date of effect
// is before 2015: the income-tax modules row (shown until 2013) and the
// travel agencies' row, which the 2015 form no longer has.
class FrmApartado4 : public PaginaApartado4 {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "frmApartado4";
    // The caption table the page puts on its controls.
    static std::span<const CaptionControl> TablaCaptions();

    explicit FrmApartado4(QWidget *padre = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
           *Label21 = nullptr;
    QLabel *lblExpIntra = nullptr, *lblCaja = nullptr, *lblCajaOpcion = nullptr, *lblCajaRenuncia = nullptr,
           *lblCajaExclusion = nullptr, *lblTitSoc = nullptr, *lblSONF = nullptr;
    QFrame *Frame9 = nullptr;

protected:
    void Anadir_captions() override;
    void OcultarFilasSegunDeclaracion() override;
};
