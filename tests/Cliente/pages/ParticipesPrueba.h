#pragma once

// What the annex I page tests share: the program with its pages on copies
// of both databases, declarations with participants, and the list's grid
// and the participant page read by control name.
#include "ProgramaPrueba.h"
#include "RatonPrueba.h"
#include "CajaNum.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "ConsultasModelo.h"
#include "EstadoPrograma.h"
#include "GrabadorMensajes.h"
#include "ListaSeleccion.h"
#include "ModGeneralVentanas.h"
#include "Objeto.h"
#include "RegistroPaginasDeclaracion.h"
#include "Rejilla.h"
#include "cApartado5.h"
#include "cDatosGenerales.h"
#include "cDeclaraciones.h"
#include "cParLista.h"
#include "cParticipes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using comun::Variant;

// Texts shown as texts when a check fails.
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace {

// A tax id that the tax-id check accepts: eight digits and their letter.
QString Dni(int numero)
{
    static const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    return QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')) + QLatin1Char(letras[numero % 23]);
}

// The key the participants of a copied declaration still carry.
constexpr int32_t ClaveOriginal = 57;

class ParticipesPrueba : public ProgramaPrueba {
protected:
    void SetUp() override
    {
        ProgramaPrueba::SetUp();
        abrirVentanaPrincipal();
    }

    QString paginaActual() const
    {
        QWidget *p = MODGENERAL::PaginaActual();
        return p != nullptr ? p->objectName() : QString();
    }

    template <class T = QWidget>
    T *control(const char *nombre) const
    {
        QWidget *p = MODGENERAL::PaginaActual();
        T *c = p != nullptr ? p->findChild<T *>(QString::fromLatin1(nombre)) : nullptr;
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }

    Rejilla *rejilla() const { return control<Rejilla>("flxParticipes"); }
    QString celda(int fila, int columna) const { return rejilla()->texto(fila, columna); }

    void pulsar(const char *nombre)
    {
        control<QAbstractButton>(nombre)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Types into a box as the user does and leaves it.
    void escribir(const char *caja, const QString &valor)
    {
        auto *c = control<QLineEdit>(caja);
        c->setFocus(Qt::TabFocusReason);
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClicks(c, valor);
        c->clearFocus();
    }

    void clicCelda(int fila, int columna)
    {
        Rejilla *g = rejilla();
        const QPoint centro = g->viewport()->mapFrom(g, g->rectCelda(fila, columna).center());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centro);
    }
    void clicCabecera(int columna)
    {
        Rejilla *g = rejilla();
        auto *cabecera = g->horizontalHeader();
        QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {},
                          QPoint(cabecera->sectionViewportPosition(columna) + 5, cabecera->height() / 2));
    }

    // A participant complete enough to pass every check, in the
    // territory's own province.
    static std::shared_ptr<cParticipes> Participe(int numero, const QString &nombre, float porcentaje = 10)
    {
        auto p = std::make_shared<cParticipes>();
        p->InicializarDatos();
        p->cspa = 0;
        p->csde = ClaveOriginal;
        p->DNI = Dni(numero);
        p->NOMBRE = nombre;
        p->SiglasDom = "CL";
        p->DESCRIPCIONVIA = QStringLiteral("CALLE");
        p->NombreVia = QStringLiteral("MAYOR");
        p->NumeroProvincia = 20;
        p->NombreProvincia = QStringLiteral("ARVENDIA");
        p->CodPostal = 20005;
        p->CodMun = 5;
        p->NombMun = QStringLiteral("LARRAGAIN");
        p->PorcenPart = porcentaje;
        p->Modo = "A";
        p->RellenarTablaAuxiliar();
        return p;
    }

    // A copied declaration with these participants: they carry the key of
    // the declaration copied while the copy has none yet.
    void declaracionConParticipes(std::vector<std::shared_ptr<cParticipes>> lista)
    {
        ColParticipes() = std::move(lista);
        const auto n = int16_t(ColParticipes().size());
        gDeclaraciones().csde = 0;
        gDeclaraciones().NumParti = n;
        gDatosGenerales().NumParti = n;
        gDatosGenerales().AnexoI = QStringLiteral("X");
        gParLista().Inicializar();
    }
    void participesNumerados(int n)
    {
        std::vector<std::shared_ptr<cParticipes>> lista;
        for (int i = 0; i < n; ++i)
            lista.push_back(Participe(10000000 + i, QStringLiteral("PARTICIPE %1").arg(i, 3, 10, QLatin1Char('0'))));
        declaracionConParticipes(std::move(lista));
    }

    void abrirLista()
    {
        gEstado().FormularioAnterior = QStringLiteral("FrmDatGen");
        MODGENERAL::MostrarPagina(QStringLiteral("frmListaParticipes"));
        ASSERT_EQ(paginaActual(), QStringLiteral("frmListaParticipes"));
        mensajes_.limpiar();
    }

    // The tax ids the grid shows, top to bottom.
    QStringList nifsMostrados() const
    {
        QStringList r;
        for (int f = 1; f <= gParLista().NUMPARTLIST; ++f)
            r << celda(f, 1);
        return r;
    }
};

} // namespace
