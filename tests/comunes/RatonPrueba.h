#pragma once

// Mouse gestures as a real pointer delivers them to a widget.

#include <QTest>
#include <QWidget>

// A double click: the first press and release, then the double-click event
// in place of the second press, and its release.  (QTest::mouseDClick sends
// the double-click event alone.)
inline void DobleClicReal(QWidget *w, QPoint punto)
{
    QTest::mousePress(w, Qt::LeftButton, {}, punto);
    QTest::mouseRelease(w, Qt::LeftButton, {}, punto);
    QTest::mouseDClick(w, Qt::LeftButton, {}, punto);
    QTest::mouseRelease(w, Qt::LeftButton, {}, punto);
}
