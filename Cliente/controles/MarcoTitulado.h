#pragma once

#include <QGroupBox>

// A group box that looks exactly as the style draws it, but lays its frame
// down from a picture kept for every frame of the same look (size, title,
// letter, colours, state and style) instead of drawing it anew.  The style
// stretches a small picture over the whole box, which for the large boxes of
// a page took a good part of the time the page needed to appear each time
// it was opened; the title and the check box are drawn over the kept frame
// as the style draws them.
class MarcoTitulado : public QGroupBox {
    Q_OBJECT
public:
    explicit MarcoTitulado(QWidget *padre = nullptr);
    explicit MarcoTitulado(const QString &titulo, QWidget *padre = nullptr);

protected:
    void paintEvent(QPaintEvent *evento) override;
};
