#pragma once

#include "ConsultasModelo.h"

#include <QMap>

// Descriptions of a few stored codes, answered the way the lookup database
// answers: "" for a code it does not hold.  Installs itself for its lifetime.
class ConsultasPrueba : public ConsultasModelo {
public:
    ConsultasPrueba() { ConsultasModelo::instalar(this); }
    ~ConsultasPrueba() override { ConsultasModelo::instalar(nullptr); }

    QString descripcionSiglas(const QString &c) override { return siglas.value(c); }
    QString nombreProvincia(int32_t p) override { return provincias.value(p); }
    QString nombreMunicipio(int32_t m) override { return municipios.value(m); }
    QString descActivEcon(const QString &c) override { return epigrafes.value(c); }
    QString descFormaJuridica(int32_t c) override { return formas.value(c); }

    QMap<QString, QString> siglas{{"CL", "CALLE"}, {"AV", "AVENIDA"}};
    QMap<int32_t, QString> provincias{{1, "ARABA/ÁLAVA"}, {20, "GIPUZKOA"}, {28, "MADRID"}};
    QMap<int32_t, QString> municipios{{69, "DONOSTIA/SAN SEBASTIÁN"}};
    QMap<QString, QString> epigrafes{{"1234567", "COMERCIO AL POR MENOR"}};
    QMap<int32_t, QString> formas{{1, "SOCIEDAD ANÓNIMA"}};
};
