#pragma once

// What the tests of a declaration page share: the program started with the
// declaration's pages registered and its main window shown, the page on show
// and its controls found by name, and the user's typing and clicks.

#include "ProgramaPrueba.h"

#include "CajaTexto.h"
#include "ModGeneralVentanas.h"
#include "RegistroPaginasDeclaracion.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

class PaginaPrueba : public ProgramaPrueba {
protected:
    void registrarPaginas() override { RegistrarPaginas(); }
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
            c->insert(texto);   // the test keyboard knows only ASCII keys
        c->clearFocus();
    }

    void pulsar(const char *nombre) { control<QAbstractButton>(nombre)->click(); }
    bool marcada(const char *nombre) const { return control<QAbstractButton>(nombre)->isChecked(); }
    QString texto(const char *nombre) const { return control<QLineEdit>(nombre)->displayText(); }
};
