// One copy of the declaration in memory, page after page.
#include "Imprimir.h"

#include "cDatosGenerales.h"

ImagenImpresion Imprimir::ImagenCopia(const QString &CodigoCopia)
{
    if (CodigoCopia == QLatin1String("AD"))
        return ImagenImpresion::Administracion;
    if (CodigoCopia == QLatin1String("IT"))
        return ImagenImpresion::Interesado;
    if (CodigoCopia == QLatin1String("BO"))
        return ImagenImpresion::Borrador;
    return ImagenImpresion::Ninguna;
}

void Imprimir::ImprimirDeclaracion(const QString &CodigoCopia)
{
    const cDatosGenerales &d = gDatosGenerales();
    const auto marcado = [](const QString &marca) { return marca == QLatin1String("X"); };

    FijarAnchoLinea(2);
    const ImagenImpresion copia = ImagenCopia(CodigoCopia);

    // Pages 1 and 2 (page 2 when section 2 or 3 is marked).
    ImprimirHojasDatosGenerales(0.1_mm, 38.5_mm, copia);
    if (marcado(d.Apartado4) || marcado(d.Apartado5))
        ImprimirHojaApartados4y5(copia);
    if (marcado(d.Apartado6) || marcado(d.Apartado7))
        ImprimirHojaApartados6y7(0.1_mm, 34_mm, copia);
    if (marcado(d.AnexoI)) {
        ImprimirAnexoI(copia);
        // The administration keeps a second list of the participants.
        if (CodigoCopia == QLatin1String("AD"))
            ImprimirAnexoI(copia);
    }
    if (marcado(d.AnexoII))
        ImprimirAnexoII();
    if (marcado(d.AnexoIII))
        ImprimirAnexoIII(copia);
}
