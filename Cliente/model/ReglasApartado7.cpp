#include "ReglasApartado7.h"

namespace apartado7 {

namespace {

// The answers of a services block: its limit answer, its destination or
// revocation answer and its date of effect.
struct BloqueServicios {
    QString limite;
    QString destino;
    int32_t fecha;
    int textoLimiteSiConDestino;
    int textoLimiteNoSinDestino;
    int textoSinFecha;
};

// An answer of blanks is no answer to the services rules.
void ComprobarBloque(const BloqueServicios &b, std::vector<ReglaIncumplida> &fallos)
{
    const QString limite = b.limite.trimmed();
    const QString destino = b.destino.trimmed();
    const bool hayFecha = b.fecha > 0;
    if (limite == QLatin1String("S") && !destino.isEmpty())
        fallos.push_back({b.textoLimiteSiConDestino, TituloRegla::Apartado});
    if (limite == QLatin1String("N") && destino.isEmpty())
        fallos.push_back({b.textoLimiteNoSinDestino, TituloRegla::Apartado});
    if ((!destino.isEmpty() || limite == QLatin1String("S")) && !hayFecha)
        fallos.push_back({b.textoSinFecha, TituloRegla::Apartado});
}

// Here a blank is an answer: the section is empty only when nothing at all
// was stored.
bool SinRespuestas(const DatosApartado7 &d)
{
    for (int i = 0; i < DatosApartado7::NumeroPaises; ++i)
        if (!d.LimSupPais[i].isEmpty() || !d.DestRevocPais[i].isEmpty())
            return false;
    for (const QString *t : {&d.Agric, &d.Exentos, &d.NoEmpresarios, &d.MasLimEuros, &d.TributDestino, &d.SPDLimite,
                             &d.SPD, &d.DVBienesIIEE, &d.DVBSupLim, &d.DV, &d.DVSSupLim, &d.DVSDR})
        if (!t->isEmpty())
            return false;
    return d.SPDFecha == 0 && d.DVSFecha == 0;
}

bool FechaSinRespuestas(const QString &limite, const QString &destino, int32_t fecha)
{
    return limite.trimmed().isEmpty() && destino.trimmed().isEmpty() && fecha > 0;
}

} // namespace

std::vector<ReglaIncumplida> ComprobarApartado7(const DatosApartado7 &d)
{
    std::vector<ReglaIncumplida> fallos;
    if (SinRespuestas(d))
        fallos.push_back({281, TituloRegla::DatosNoValidos});
    if (d.TributDestino == QLatin1String("R") && d.MasLimEuros == QLatin1String("S"))
        fallos.push_back({790, TituloRegla::Validacion});
    // Services to private persons from other member states, then of other
    // member states.
    ComprobarBloque({d.DVSSupLim, d.DVSDR, d.DVSFecha, 908, 909, 915}, fallos);
    ComprobarBloque({d.SPDLimite, d.SPD, d.SPDFecha, 910, 911, 916}, fallos);
    if (FechaSinRespuestas(d.SPDLimite, d.SPD, d.SPDFecha))
        fallos.push_back({927, TituloRegla::Apartado});
    if (FechaSinRespuestas(d.DVSSupLim, d.DVSDR, d.DVSFecha))
        fallos.push_back({928, TituloRegla::Apartado});
    return fallos;
}

} // namespace apartado7
