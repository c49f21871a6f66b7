#pragma once

// What the tests of the sections 6 and 7 page and the annex pages share:
// the program started on copies of its databases (the cessation cause is
// read from the lookup database), a recorder, a clock that never waits, a
// Spanish regional setting, and the measures of a text's cell.

#include "MedidasPrueba.h"
#include "ProgramaPrueba.h"

#include "RelojImpresion.h"
#include "cDatosGenerales.h"
#include "cParticipes.h"
#include "cSucesores.h"

#include <QLocale>

#include <vector>

// A clock that moves 40 ms each time it is read and keeps the pauses asked
// for, with the print documents ended when each was asked.
class RelojPrueba : public RelojImpresion {
public:
    struct Pausa {
        int documentos;
        long long milisegundos;
        bool operator==(const Pausa &) const = default;
    };
    explicit RelojPrueba(const GrabadorImpresion &grabador) : grabador_(grabador) {}
    std::chrono::milliseconds Ahora() override
    {
        ahora_ += std::chrono::milliseconds(40);
        return ahora_;
    }
    void Esperar(std::chrono::milliseconds duracion) override
    {
        pausas.push_back({grabador_.Documentos(), static_cast<long long>(duracion.count())});
    }
    std::vector<Pausa> pausas;

private:
    const GrabadorImpresion &grabador_;
    std::chrono::milliseconds ahora_{1000};
};

class HojasFinalesPrueba : public ProgramaPrueba {
protected:
    void SetUp() override
    {
        ProgramaPrueba::SetUp();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        anterior_ = RelojImpresion::Actual();
        RelojImpresion::Actual() = &reloj_;
        cDatosGenerales &d = gDatosGenerales();
        d.DNI = QStringLiteral("12345678Z");
        d.NOMBRE = QStringLiteral("GARAY ETXEBERRIA, MIREN");
    }
    void TearDown() override
    {
        RelojImpresion::Actual() = anterior_;
        QLocale::setDefault(QLocale::c());
        ProgramaPrueba::TearDown();
    }

    static const QString &Times()
    {
        static const QString t = QStringLiteral("times new roman");
        return t;
    }

    // The ordinate a text written with EscribirTexto at y has as the top of
    // its cell, in "times new roman".
    static double ArribaTexto(double y, double puntos, bool negrita)
    {
        return y - 0.35 * AltoMm(Times(), puntos, negrita);
    }

    // The cells of every text of that content in a document.
    QList<PuntoMm> Posiciones(int documento, const QString &texto) const
    {
        QList<PuntoMm> r;
        for (const LlamadaImpresion &l : grabador.Textos(documento)) {
            if (l.texto == texto)
                r.append(l.a);
        }
        return r;
    }

    // True when one text of that content stands at (x, top).
    bool HayTexto(int documento, const QString &texto, double x, double arriba) const
    {
        for (const PuntoMm &p : Posiciones(documento, texto)) {
            if (std::abs(p.x.valor() - x) < ToleranciaMm && std::abs(p.y.valor() - arriba) < ToleranciaMm)
                return true;
        }
        return false;
    }

    // The copy strips painted in a document.
    QList<ImagenImpresion> Tiras(int documento) const
    {
        QList<ImagenImpresion> r;
        for (const LlamadaImpresion &l : grabador.Llamadas()) {
            if (l.trabajo == documento && l.tipo == LlamadaImpresion::Tipo::Imagen &&
                (l.imagen == ImagenImpresion::Administracion || l.imagen == ImagenImpresion::Interesado ||
                 l.imagen == ImagenImpresion::Borrador))
                r.append(l.imagen);
        }
        return r;
    }

    static std::shared_ptr<cParticipes> Participe(const QString &dni, const char *modo = "C")
    {
        auto p = std::make_shared<cParticipes>();
        p->DNI = dni;
        p->NOMBRE = QStringLiteral("PARTICIPE ") + dni;
        p->Modo = modo;
        return p;
    }

    static std::shared_ptr<cSucesores> Sucesor(const QString &dni, float porcentaje, double cuota)
    {
        auto s = std::make_shared<cSucesores>();
        s->DNI = dni;
        s->NOMBRE = QStringLiteral("SUCESOR ") + dni;
        s->setPorcenSucesor(porcentaje);
        s->setCuotaLiquidacion(cuota);
        return s;
    }

    GrabadorImpresion grabador;
    RelojPrueba reloj_{grabador};
    Imprimir imp{grabador};

private:
    RelojImpresion *anterior_ = nullptr;
};
