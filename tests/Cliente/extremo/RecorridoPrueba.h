#pragma once

// A whole declaration as the user meets it: the real main window, the real
// pages and print dialog, the real data server on copies of both databases,
// once in Spanish and once in Basque.  The helpers below drive the program
// only through object names, as a user's clicks and keys would; each test
// file fills one kind of declaration with them.

#include "Captura.h"
#include "ProgramaPrueba.h"

#include "CajaFecha.h"
#include "CajaTexto.h"
#include "CasillaFoco.h"
#include "FrmImOf.h"
#include "GrabadorImpresion.h"
#include "ListaSeleccion.h"
#include "ModGeneralVentanas.h"
#include "Ocupado.h"
#include "Rejilla.h"
#include "RegistroPaginasDeclaracion.h"
#include "cDecLista.h"
#include "cDeclaraciones.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What a page shows for one control: the text of a box or list, or whether
// a check box is ticked.
struct ValorControl {
    const char *control;
    const char *texto;   // nullptr: a check box that must be ticked
};

class RecorridoPrueba : public ProgramaPrueba, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ProgramaPrueba::SetUp();
        // The user's regional settings are those of Spain: amounts show a
        // decimal comma and thousands points.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        FijarDesplazamientoIdioma(GetParam());
        abrirVentanaPrincipal();
        FijarDesplazamientoIdioma(GetParam());
        auto grabador = std::make_shared<GrabadorImpresion>();
        grabador_ = grabador;
        // The run draws on the recorder the test keeps; the dialog owns only
        // a forwarder to it.
        FrmImOf::Superficie() = [grabador] {
            struct Reenvio : SuperficieImpresion {
                std::shared_ptr<GrabadorImpresion> g;
                void Linea(PuntoMm a, PuntoMm b, float w, const QColor &c) override { g->Linea(a, b, w, c); }
                void Recuadro(PuntoMm a, PuntoMm b, float w, const QColor &c) override { g->Recuadro(a, b, w, c); }
                void Relleno(PuntoMm a, PuntoMm b, const QColor &c) override { g->Relleno(a, b, c); }
                void Texto(PuntoMm p, const QString &t, const EstiloLetra &e, const QColor &c) override
                {
                    g->Texto(p, t, e, c);
                }
                void Imagen(ImagenImpresion i, const RectMm &r) override { g->Imagen(i, r); }
                void FinDocumento() override { g->FinDocumento(); }
                void Terminar() override { g->Terminar(); }
            };
            auto r = std::make_unique<Reenvio>();
            r->g = grabador;
            return std::unique_ptr<SuperficieImpresion>(std::move(r));
        };
    }

    void TearDown() override
    {
        FrmImOf::Superficie() = nullptr;
        QPrinter &p = FrmImOf::ImpresoraSesion();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString());
        ProgramaPrueba::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    bool euskera() const { return GetParam() != 0; }

    // ---- What is on show ----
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
        EXPECT_NE(c, nullptr) << nombre << " on " << paginaActual().toStdString();
        return c;
    }

    // No message was shown since the last look; a message fails the test
    // with its number and text.
    bool sinMensajes()
    {
        for (const Mensaje &m : mensajes_.mensajes)
            ADD_FAILURE() << "message " << m.numeroTexto << ": " << m.texto.toStdString() << " on "
                          << paginaActual().toStdString();
        const bool vacio = mensajes_.mensajes.empty();
        mensajes_.limpiar();
        return vacio;
    }

    // ---- The user's hands ----
    // A command of the main window's toolbar.
    void orden(const char *nombre)
    {
        auto *accion = ventana_->findChild<QAction *>(QString::fromLatin1(nombre));
        ASSERT_NE(accion, nullptr) << nombre;
        ASSERT_TRUE(accion->isEnabled()) << nombre;
        accion->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pulsar(const char *nombre)
    {
        auto *boton = control<QAbstractButton>(nombre);
        ASSERT_NE(boton, nullptr);
        ASSERT_TRUE(boton->isEnabled()) << nombre << " on " << paginaActual().toStdString();
        boton->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A mouse click on a check box on show, and what it queued after it.
    void clic(const char *nombre)
    {
        auto *c = control<QAbstractButton>(nombre);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->isVisible() && c->isEnabled()) << nombre << " on " << paginaActual().toStdString();
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
        QApplication::processEvents();
    }

    // A date as the user of the language types it (ddmmyyyy in Spanish,
    // yyyymmdd in Basque) and as a date box shows it.
    QString tecleoFecha(const QString &ddmmaaaa) const
    {
        return euskera() ? ddmmaaaa.mid(4, 4) + ddmmaaaa.mid(2, 2) + ddmmaaaa.left(2) : ddmmaaaa;
    }
    QString vistaFecha(const QString &texto) const
    {
        static const QRegularExpression fecha(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d{4})$"));
        const auto m = fecha.match(texto);
        return euskera() && m.hasMatch() ? m.captured(3) + QLatin1Char('/') + m.captured(2) + QLatin1Char('/') + m.captured(1)
                                         : texto;
    }

    // Types into a box as the user does, then leaves it; a whole date into
    // a date box is written ddmmyyyy and typed in the order of the language.
    // The test keyboard knows only ASCII keys: other letters are sent as
    // keys that type them.
    void escribir(const char *caja, QString texto)
    {
        auto *c = control<QLineEdit>(caja);
        ASSERT_NE(c, nullptr);
        if (qobject_cast<CajaFecha *>(c) != nullptr && texto.size() == 8)
            texto = tecleoFecha(texto);
        c->setFocus(Qt::TabFocusReason);
        c->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(c, Qt::Key_Delete);
        else if (texto.toLatin1() == texto.toUtf8())
            QTest::keyClicks(c, texto);
        else
            for (QChar ch : texto) {
                const int tecla = ch.unicode() < 128 ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown);
                QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(c, &pulsada);
                QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(c, &soltada);
            }
        c->clearFocus();
        QApplication::processEvents();
    }

    // Chooses the item at that place of a drop-down list.
    void elegir(const char *lista, int indice)
    {
        auto *c = control<QComboBox>(lista);
        ASSERT_NE(c, nullptr);
        ASSERT_LT(indice, c->count()) << lista;
        c->setCurrentIndex(indice);
        emit c->activated(indice);
        QApplication::processEvents();
    }

    // Chooses the item of that text in the user's language.
    void elegirTexto(const char *lista, const char *castellano, const char *euskera_)
    {
        auto *c = control<QComboBox>(lista);
        ASSERT_NE(c, nullptr);
        const QString texto = QString::fromUtf8(euskera() ? euskera_ : castellano);
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        elegir(lista, i);
    }

    // Opens a pick list with its button and takes the item of that text by
    // Enter.
    void elegirEnLista(const char *boton, const char *lista, const QString &texto)
    {
        pulsar(boton);
        auto *l = control<ListaSeleccion>(lista);
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->isVisible()) << lista;
        const int i = l->buscarTexto(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        l->seleccionar(i);
        QTest::keyClick(l, Qt::Key_Return);
        QApplication::processEvents();
    }

    // A button that moves to another page; the page reached.
    void irCon(const char *boton, const QString &destino)
    {
        pulsar(boton);
        ASSERT_TRUE(sinMensajes());
        ASSERT_EQ(paginaActual(), destino) << "after " << boton;
    }

    // Every value of a table as the page on show holds it.
    void comprobarValores(const std::vector<ValorControl> &valores)
    {
        for (const ValorControl &v : valores) {
            SCOPED_TRACE(v.control);
            if (v.texto == nullptr) {
                auto *c = control<QAbstractButton>(v.control);
                ASSERT_NE(c, nullptr);
                EXPECT_TRUE(c->isChecked()) << v.control << " on " << paginaActual().toStdString();
            } else if (auto *caja = MODGENERAL::PaginaActual()->findChild<QLineEdit *>(QString::fromLatin1(v.control))) {
                EXPECT_EQ(caja->displayText().trimmed(), vistaFecha(QString::fromUtf8(v.texto))) << v.control;
            } else {
                auto *lista = control<QComboBox>(v.control);
                ASSERT_NE(lista, nullptr);
                EXPECT_EQ(lista->currentText().trimmed(), QString::fromUtf8(v.texto)) << v.control;
            }
        }
    }

    // ---- The declaration list ----
    std::map<int32_t, QString> filasLista() const
    {
        std::map<int32_t, QString> filas;
        Rejilla *g = control<Rejilla>("flxDeclaraciones");
        for (int fila = 1; g != nullptr && fila <= gDecLista().NUMDECLASEL; ++fila)
            filas[g->texto(fila, 0).toInt()] = g->texto(fila, 2);
        return filas;
    }

    // The key of the one row of the list showing that name; 0 when none.
    int32_t claveEnLista(const QString &nombre) const
    {
        int32_t clave = 0;
        for (const auto &[c, n] : filasLista())
            if (n == nombre) {
                EXPECT_EQ(clave, 0) << "two rows named " << nombre.toStdString();
                clave = c;
            }
        return clave;
    }

    void seleccionarEnLista(int32_t clave)
    {
        Rejilla *g = control<Rejilla>("flxDeclaraciones");
        ASSERT_NE(g, nullptr);
        for (int fila = 1; fila <= gDecLista().NUMDECLASEL; ++fila) {
            if (g->texto(fila, 0).toInt() != clave)
                continue;
            const QRect r = g->visualRect(g->model()->index(fila - 1, 2));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
            ASSERT_EQ(gDecLista().csde, clave);
            return;
        }
        FAIL() << "declaration " << clave << " not in the list";
    }

    // Accept on the general-data page: the declaration is stored and the
    // list shows it under its name; its key.
    int32_t aceptarYBuscar(const QString &nombre)
    {
        pulsar("cmdAceptar");
        if (!sinMensajes() || !paginaActual().isEmpty()) {
            ADD_FAILURE() << "Accept stayed on " << paginaActual().toStdString();
            return 0;
        }
        orden("Abrir");
        EXPECT_EQ(paginaActual(), QStringLiteral("FrmDecLista"));
        const int32_t clave = claveEnLista(nombre);
        EXPECT_NE(clave, 0) << nombre.toStdString() << " not in the list";
        pulsar("CmdAnterior");
        return clave;
    }

    // Opens a stored declaration from the list on its general-data page.
    void abrirGuardada(int32_t clave)
    {
        orden("Abrir");
        ASSERT_EQ(paginaActual(), QStringLiteral("FrmDecLista"));
        seleccionarEnLista(clave);
        pulsar("cmdVerDeclaracion");
        ASSERT_TRUE(sinMensajes());
        ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
        EXPECT_EQ(gDeclaraciones().csde, clave);
        EXPECT_FALSE(gEstado().DeclaracionModificada) << "opening is no edit";
    }

    // Copies a stored declaration under another name; the copy's key.
    int32_t copiar(int32_t clave, const QString &nombreCopia)
    {
        orden("Abrir");
        seleccionarEnLista(clave);
        pulsar("CmdCopiarDeclaracion");
        EXPECT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
        EXPECT_EQ(gDeclaraciones().csde, 0) << "a copy is a new declaration";
        escribir("txtNombre", nombreCopia);
        const int32_t copia = aceptarYBuscar(nombreCopia);
        EXPECT_NE(copia, clave);
        return copia;
    }

    // Deletes a stored declaration from the list; the list no longer shows
    // it.
    void borrar(int32_t clave)
    {
        orden("Borrar");
        ASSERT_EQ(paginaActual(), QStringLiteral("FrmDecLista"));
        const std::size_t antes = filasLista().size();
        seleccionarEnLista(clave);
        pulsar("cmdEliminar");
        EXPECT_EQ(mensajes_.numeros(), std::vector<int>{591}) << "the user is asked first";
        mensajes_.limpiar();
        if (paginaActual().isEmpty()) {
            EXPECT_EQ(antes, 1u) << "the list closes only when nothing is left";
            return;
        }
        const auto filas = filasLista();
        EXPECT_EQ(filas.size(), antes - 1);
        EXPECT_EQ(filas.count(clave), 0u);
        if (paginaActual() == QStringLiteral("FrmDecLista"))
            pulsar("CmdAnterior");
        EXPECT_FALSE(MODGENERAL::EstaOcupado());
    }

    // ---- Printing ----
    // The print dialog opened from the general-data page of a stored
    // declaration, the choices made and Aceptar clicked; the run goes to the
    // recorder unless `pdf` names a file.  Back on the general-data page.
    void imprimir(bool borrador, bool administracion, bool interesado, const QString &pdf = QString())
    {
        ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen"));
        pulsar("cmdImprimir");
        ASSERT_TRUE(sinMensajes());
        ASSERT_EQ(paginaActual(), QStringLiteral("FrmImOf"));
        FrmImOf::FabricaSuperficie recorder = FrmImOf::Superficie();
        if (!pdf.isEmpty()) {
            FrmImOf::Superficie() = nullptr;
            QPrinter &p = FrmImOf::ImpresoraSesion();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        grabador_->Limpiar();
        control<QRadioButton>(borrador ? "optTipoImpreso_1" : "optTipoImpreso_0")->setChecked(true);
        auto *ad = control<QAbstractButton>("chkCopiaAdministracion");
        auto *it = control<QAbstractButton>("chkCopiaInteresado");
        if (ad->isChecked() != administracion)
            clic("chkCopiaAdministracion");
        if (it->isChecked() != interesado)
            clic("chkCopiaInteresado");
        pulsar("btnAceptar");
        FrmImOf::Superficie() = recorder;
        ASSERT_TRUE(sinMensajes());
        ASSERT_EQ(paginaActual(), QStringLiteral("FrmDatGen")) << "printed, the declaration is shown again";
        EXPECT_FALSE(gEstado().ImpresionEnCurso);
    }

    // The copy strip of each document the recorder holds, in order.
    QList<ImagenImpresion> tirasPorDocumento() const
    {
        QList<ImagenImpresion> r(grabador_->Documentos(), ImagenImpresion::Ninguna);
        for (const auto &l : grabador_->Llamadas())
            if (l.tipo == LlamadaImpresion::Tipo::Imagen && l.trabajo < r.size() &&
                (l.imagen == ImagenImpresion::Administracion || l.imagen == ImagenImpresion::Interesado ||
                 l.imagen == ImagenImpresion::Borrador))
                r[l.trabajo] = l.imagen;
        return r;
    }

    // Whether a document of the recorder holds a text of that content
    // (stored values keep the blanks that fill their field).
    bool impreso(int trabajo, const QString &texto) const
    {
        for (const LlamadaImpresion &l : grabador_->Textos(trabajo))
            if (l.texto.trimmed() == texto)
                return true;
        return false;
    }

    // The pages of a PDF file, by the system's PDF tools.
    static int paginasPdf(const QString &archivo)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {archivo});
        if (!info.waitForFinished(30000))
            return -1;
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // Where a test's PDF is written: the test folder, or the folder named by
    // DTAVRIN_CARPETA_PDF to keep it for looking at.
    QString archivoPdf(const char *nombre) const
    {
        const char *carpeta = std::getenv("DTAVRIN_CARPETA_PDF");
        const std::string base = carpeta != nullptr ? std::string(carpeta) : carpeta_.ruta().string();
        return QString::fromStdString(base) + QLatin1Char('/') + QString::fromLatin1(nombre) +
               (euskera() ? QStringLiteral("_eu.pdf") : QStringLiteral("_es.pdf"));
    }

    // The main window as the user sees it now, for a person to look at
    // (the README's pictures come from here).
    void capturar(const char *nombre) const
    {
        QApplication::processEvents();
        GuardarCaptura(ventana_.get(), QString::fromLatin1(nombre) + (euskera() ? QStringLiteral("_eu") : QStringLiteral("_es")));
    }

    std::shared_ptr<GrabadorImpresion> grabador_;
};

inline std::string NombreIdioma(const ::testing::TestParamInfo<int> &info)
{
    return info.param == 0 ? "Castellano" : "Euskera";
}

#define DTAVRIN_EN_LOS_DOS_IDIOMAS(Prueba) \
    INSTANTIATE_TEST_SUITE_P(Idiomas, Prueba, ::testing::Values(0, 10000), NombreIdioma)
