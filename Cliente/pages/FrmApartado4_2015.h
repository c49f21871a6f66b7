#pragma once

#include "PaginaApartado4.h"

#include <span>

class QFrame;
class QLabel;

struct CaptionControl;

// Section 4, the specific requests, for declarations whose date of effect
// is from 2015 on: no income-tax modules nor travel agencies; the import VAT
// paid at customs (kept but never shown), the registers kept at the
// electronic office, the invoices issued by the recipients and the
// renunciation of tax consolidation, the last three from the year of effect
// 2018.
class FrmApartado4_2015 : public PaginaApartado4 {
    Q_OBJECT
public:
    static constexpr const char *Nombre = "frmApartado4_2015";
    // The caption table the page puts on its controls.
    static std::span<const CaptionControl> TablaCaptions();

    explicit FrmApartado4_2015(QWidget *padre = nullptr);

    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
           *Label7 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
           *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr,
           *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr;
    QLabel *lblExpIntra = nullptr, *lblCaja = nullptr, *lblCajaOpcion = nullptr, *lblCajaRenuncia = nullptr,
           *lblCajaExclusion = nullptr, *lblCuoAdu = nullptr, *lblLlevanza = nullptr, *lblExpfac = nullptr,
           *lblTitSoc = nullptr, *lblSONF = nullptr, *lblRenreg = nullptr;
    QFrame *Frame9 = nullptr;

protected:
    void Anadir_captions() override;
    void OcultarFilasSegunDeclaracion() override;
};
