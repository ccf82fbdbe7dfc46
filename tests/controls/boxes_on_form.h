#pragma once
#include <QVBoxLayout>
#include <QtTest>
#include <gtest/gtest.h>

// Two boxes of one kind on an active window, the first with the focus: what leaving a box does
// needs a place for the focus to go.
template <class Box>
class BoxesOnForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        box = new Box;
        next = new Box;
        layout->addWidget(box);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
    }

    QWidget window;
    Box* box = nullptr;
    Box* next = nullptr;
};
