#pragma once

// The texts a page shows, checked against a table written out for that
// page: the control, whether the text is its caption or its tooltip, the
// number of the text and the Spanish words the user reads. In Basque the
// page shows the twin of the same number; a text with number 0 is fixed,
// the same in both languages.

#include "Mensajes.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <span>

struct TextoEsperado {
    enum Donde { Caption, Tooltip };
    const char *control;   // "" for the window itself
    Donde donde;
    int numero;
    const char *castellano;
};

// The caption the user sees on a control: a label's or a button's text, a
// frame's title, the window's title.
inline QString CaptionMostrado(const QWidget *w, bool ventana)
{
    if (ventana)
        return w->windowTitle();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return QString(b->text()).replace(u'\n', u' ');   // a command may wrap its caption at a blank
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return w->windowTitle();
}

inline void ComprobarTextos(QWidget *pagina, std::span<const TextoEsperado> textos, int desplazamiento)
{
    ASSERT_NE(pagina, nullptr);
    for (const TextoEsperado &t : textos) {
        SCOPED_TRACE(std::string(t.control) + (t.donde == TextoEsperado::Caption ? " caption" : " tooltip"));
        const bool ventana = *t.control == '\0';
        const QWidget *w = ventana ? pagina : pagina->findChild<QWidget *>(QString::fromLatin1(t.control));
        ASSERT_NE(w, nullptr);
        const QString mostrado = t.donde == TextoEsperado::Caption ? CaptionMostrado(w, ventana) : w->toolTip();
        if (desplazamiento == 0 || t.numero == 0) {
            EXPECT_EQ(mostrado.toStdString(), t.castellano);
        } else {
            EXPECT_EQ(mostrado, TextoIdioma(t.numero)) << t.numero;
            EXPECT_FALSE(mostrado.isEmpty());
        }
    }
}
