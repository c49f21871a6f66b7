#pragma once

// What the tests of a declaration page share: the program started with the
// declaration's pages registered and its main window shown, the page on show
// and its controls found by name, and the user's typing and clicks.

#include "ProgramaPrueba.h"

#include "CajaTexto.h"
#include "ModGeneralVentanas.h"
#include "RegistroPaginasDeclaracion.h"
#include "cApartado5.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>

class PaginaPrueba : public ProgramaPrueba {
protected:
    void SetUp() override
    {
        ProgramaPrueba::SetUp();
        abrirVentanaPrincipal();
    }

    // The page of that window name shown as the program shows it, nothing
    // said yet.
    QWidget *abrir(const char *nombre)
    {
        MODGENERAL::MostrarPagina(QString::fromLatin1(nombre));
        mensajes_.limpiar();
        return pagina();
    }

    QWidget *pagina() const { return MODGENERAL::PaginaActual(); }
    QString nombrePagina() const { return pagina() != nullptr ? pagina()->objectName() : QString(); }

    // A control of the page on show; a missing one fails the test.
    template <class T = QWidget>
    T *control(const QString &nombre) const
    {
        QWidget *p = pagina();
        T *c = p != nullptr ? p->findChild<T *>(nombre) : nullptr;
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    template <class T = QWidget>
    T *control(const char *nombre) const
    {
        return control<T>(QString::fromUtf8(nombre));
    }

    // Types into a box as the user does and leaves it.
    void escribir(const char *caja, const QString &texto)
    {
        auto *c = control<CajaTexto>(caja);
        c->setFocus(Qt::TabFocusReason);
        c->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(c, Qt::Key_Delete);
        else if (texto.toLatin1() == texto.toUtf8())
            QTest::keyClicks(c, texto);
        else
            teclear(c, texto);
        c->clearFocus();
    }

    // Keys that type these characters, whatever they are: the test keyboard
    // knows only ASCII keys.
    static void teclear(QWidget *w, const QString &texto)
    {
        for (QChar ch : texto) {
            const int tecla = ch.unicode() < 128 ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown);
            QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &pulsada);
            QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &soltada);
        }
    }

    void pulsar(const char *nombre) { control<QAbstractButton>(nombre)->click(); }
    bool marcada(const char *nombre) const { return control<QAbstractButton>(nombre)->isChecked(); }
    QString texto(const char *nombre) const { return control<QLineEdit>(nombre)->displayText(); }

    // One number read from the program's declarations database; -1 when
    // the query gives no row.
    int enteroDeLaBase(const char *sql) const
    {
        const auto ruta = carpetaPrograma() / "Tablas" / "DTavrinMod.mdb";
        sqlite3 *db = nullptr;
        sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        int valor = -1;
        if (sqlite3_step(st) == SQLITE_ROW)
            valor = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return valor;
    }

    // The key of the last declaration stored in the program's database.
    int32_t ultimaClave() const { return enteroDeLaBase("SELECT coalesce(max(CSDE), 0) FROM TDeclaraciones"); }

    // A new declaration, a start of activity typed on the general-data page
    // as the user types it, the addresses all the same.
    void teclearInicioActividad()
    {
        ventana_->NuevaDeclaracion(false);
        ASSERT_EQ(nombrePagina(), "FrmDatGen");
        pulsar("chkDeclaracionInicio");
        pulsar("chkPorDefinitivo");
        escribir("txtDNI", QStringLiteral("b12345674"));
        escribir("txtNombre", QStringLiteral("garcia lopez, ana"));
        escribir("mskFechaDeclaracion", QStringLiteral("01022024"));
        escribir("mskFechaInscrip", QStringLiteral("15012024"));
        pulsar("chkElMismo");
    }

    // What the section 5 page leaves for a start of activity: every answer
    // No but VAT in the general scheme, the section filled.
    static void apartado5DeInicioActividad()
    {
        for (auto respuesta : DatosApartado5::Respuestas)
            gApartado5().*respuesta = QStringLiteral("N");
        gApartado5().IVA = QStringLiteral("S");
        gApartado5().GENERAL = QStringLiteral("S");
        gApartado5().APARTADO5LLENO = true;
    }
};
