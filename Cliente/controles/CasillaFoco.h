#pragma once

#include "LetraAjustada.h"

#include <QCheckBox>

// A check box with its caption at the left of the square, whose caption
// points at the box while it holds the focus (" ==>") and goes back to its
// resting caption when the focus leaves. Texts given by number are looked
// up in the current language at every focus change. The caption is drawn
// left to right as written, blanks included: a right-to-left layout would
// turn "=>" into "<=".
class CasillaFoco : public QCheckBox {
    Q_OBJECT
public:
    explicit CasillaFoco(QWidget *parent = nullptr);
    explicit CasillaFoco(const QString &texto, QWidget *parent = nullptr);

    // How the boxes find a text by number in the language in force: the
    // program gives its text table once, at start-up.  Until then a text
    // given by number is empty.
    using BuscadorTextos = QString (*)(int numeroTexto);
    static void fijarTextos(BuscadorTextos buscar);

    // The marker shown while focused; 0 leaves the caption alone.
    void fijarMarcador(int numeroTexto) { numeroMarcador_ = numeroTexto; }
    // The caption at rest: a text of the table, or a fixed text ("(57)", "").
    void fijarReposo(int numeroTexto);
    void fijarReposoFijo(const QString &texto);
    QString textoReposo() const;
    // The caption while it holds the focus: the marker, or the resting
    // caption when it has none.
    QString textoFoco() const;
    // What the box shows for a caption: the caption, and after a marker the
    // box's number on the paper form that its resting caption ends with
    // after its words ("ALTA  (75)"), so that the focus hides neither.
    QString captionMostrado(const QString &caption) const;

    // A caption as the box draws it in its place: whole where it fits;
    // else without the blanks that bring a marker near the square, then in
    // a smaller letter, and cut short only when even that is too wide.
    TextoAjustado captionAjustado(const QString &caption) const;

    // Where the square and the caption are drawn.
    QRect rectCasilla() const;
    QRect rectTexto() const;

signals:
    void focoRecibido();
    void focoPerdido();

protected:
    void paintEvent(QPaintEvent *evento) override;
    bool hitButton(const QPoint &pos) const override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;

private:
    static QString texto(int numeroTexto);

    int numeroMarcador_ = 0;
    int numeroReposo_ = 0;
    QString reposoFijo_;
};
