#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// One successor of annex III.  The percentage and the quota are held in
// hundredths, as the store keeps them, and read in units: writing 12.5
// holds 1250 and reads 12.5.
class cSucesores {
public:
    int32_t cssu = 0;   // key in the store; 0 while not stored
    int32_t csde = 0;   // key of its declaration
    QString DNI;
    QString NOMBRE;

    float PorcenSucesor() const { return porcenCentesimas_ / 100; }
    void setPorcenSucesor(float porcentaje) { porcenCentesimas_ = porcentaje * 100; }
    double CuotaLiquidacion() const { return cuotaCentesimas_ / 100; }
    void setCuotaLiquidacion(double cuota) { cuotaCentesimas_ = cuota * 100; }

    // The amounts as the store takes and gives them.
    float PorcenCentesimas() const { return porcenCentesimas_; }
    void setPorcenCentesimas(float centesimas) { porcenCentesimas_ = centesimas; }
    double CuotaCentesimas() const { return cuotaCentesimas_; }
    void setCuotaCentesimas(double centesimas) { cuotaCentesimas_ = centesimas; }

    // Both keys 0, both texts empty, both amounts 0.
    void InicializarDatos() { *this = cSucesores{}; }

    bool operator==(const cSucesores &) const = default;

private:
    float porcenCentesimas_ = 0;
    double cuotaCentesimas_ = 0;
};

// The successors of the open declaration as being edited; the current
// successor is one of these objects, shared, while the page changes it.
using ColeccionSucesores = std::vector<std::shared_ptr<cSucesores>>;
ColeccionSucesores &ColSucesores();

// The successors as they were before editing: copies, never the objects
// being edited, so that putting them back any number of times always gives
// the same successors.
std::vector<cSucesores> &ColSucesoresOrg();

// The current successor; never null (created again on its next use).
std::shared_ptr<cSucesores> &gSucesores();
