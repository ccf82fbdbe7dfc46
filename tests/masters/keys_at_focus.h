#pragma once
// The keyboard and the grids' own row buttons as a user meets them: each key goes to whatever
// holds the focus at that moment, so a test sees where typing really lands.
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "controls/grid/grid.h"

namespace keystest {

// Shows the main window active, as a desktop does: without it nothing takes the focus.
inline void showActive(QWidget& window)
{
    window.resize(1280, 860);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// The grid's "행 추가" button, clicked with the mouse.
inline void clickAddRow(Spread& grid)
{
    for (QToolButton* b : grid.findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("행 추가")) {
            QTest::mouseClick(b, Qt::LeftButton);
            QCoreApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no add button";
}

inline QWidget* focusTarget() { return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(); }

inline void key(Qt::Key k)
{
    QTest::keyPress(focusTarget(), k);
    QTest::keyRelease(focusTarget(), k);
}

inline void type(const QString& text)
{
    for (QChar c : text) {
        QTest::keyPress(focusTarget(), c.toLatin1());
        QTest::keyRelease(focusTarget(), c.toLatin1());
    }
}

} // namespace keystest
