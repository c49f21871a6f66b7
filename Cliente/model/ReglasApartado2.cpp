/*
 * Checks one section-2 address and keeps its province and municipality fields consistent after a
 * pick or a typed code. ComprobarDomicilio tests the faults in a fixed order and returns the first
 * one it finds. Whether the municipality is held by code or by name depends only on
 * MunicipioPorCodigo, which the check and ElegirProvincia both consult.
 */
#include "ReglasApartado2.h"

namespace {

constexpr int LargoCodigoPostal = 5;

QString ConCeros(int64_t valor, int digitos)
{
    // Pads with zeros to at least `digitos` characters: 1 with 2 digits gives "01"; a longer
    // number keeps all its digits.
    return QStringLiteral("%1").arg(valor, digitos, 10, QLatin1Char('0'));
}

} // namespace

int64_t ValorDigitosIniciales(const QString &texto)
{
    int i = 0;
    // Only the space character is skipped, and only ASCII digits are read.
    while (i < texto.size() && texto.at(i) == u' ')
        ++i;
    int64_t valor = 0;
    for (; i < texto.size() && texto.at(i).isDigit() && texto.at(i).unicode() < 128; ++i) {
        valor = valor * 10 + (texto.at(i).unicode() - u'0');
        // Stops once the value passes INT32_MAX, so a long run returns the first value above it
        // instead of overflowing: "99999999999" returns 9999999999.
        if (valor > INT32_MAX)
            break;
    }
    return valor;
}

bool MunicipioPorCodigo(const DomicilioApartado2 &d)
{
    return d.CodigoProvincia == cApartado2::ProvinciaPropia;
}

FalloDomicilio ComprobarDomicilio(const DomicilioApartado2 &d, const QString &textoPostal)
{
    if (d.DescripcionSiglas.isEmpty())
        return FalloDomicilio::Via;
    if (d.NombreDomicilio.isEmpty())
        return FalloDomicilio::NombreDomicilio;
    if (d.NombreProvincia.isEmpty())
        return FalloDomicilio::Provincia;
    if (MunicipioPorCodigo(d) && d.CodigoMunicipio == 0)
        return FalloDomicilio::CodigoMunicipio;
    if (!MunicipioPorCodigo(d) && d.NombreMunicipio.isEmpty())
        return FalloDomicilio::NombreMunicipio;
    // The length is that of the box text, not of the stored CodigoPostal.
    if (textoPostal.size() < LargoCodigoPostal)
        return FalloDomicilio::CodigoPostalCorto;
    // Province 1 and postal code 1234 both begin "01".
    if (ConCeros(d.CodigoPostal, 5).left(2) != ConCeros(d.CodigoProvincia, 2).left(2))
        return FalloDomicilio::CodigoPostalProvincia;
    // A last three of "000", or a tail that does not start with a digit such as "28ABC", reads 0
    // and fails here.
    if (ValorDigitosIniciales(textoPostal.right(3)) == 0)
        return FalloDomicilio::CodigoPostalCeros;
    return FalloDomicilio::Ninguno;
}

void ElegirProvincia(DomicilioApartado2 &d, int32_t codigo, const QString &nombre)
{
    d.NombreProvincia = nombre;
    d.CodigoProvincia = codigo;
    d.NombreMunicipio.clear();
    // Inside the territory's own province the municipality code survives a new pick; the name is
    // cleared in every case.
    if (codigo != cApartado2::ProvinciaPropia)
        d.CodigoMunicipio = 0;
}

void TeclearProvincia(DomicilioApartado2 &d, int32_t codigo, const QString &nombre)
{
    d.NombreProvincia = nombre;
    // An unknown code, shown by an empty name, leaves the province code at 0 and the name empty,
    // so ComprobarDomicilio then reports Provincia.
    d.CodigoProvincia = nombre.isEmpty() ? 0 : codigo;
    d.CodigoMunicipio = 0;
    d.NombreMunicipio.clear();
}

void TeclearMunicipio(DomicilioApartado2 &d, int32_t codigo, const QString &nombre)
{
    d.NombreMunicipio = nombre;
    d.CodigoMunicipio = nombre.isEmpty() ? 0 : codigo;
}
