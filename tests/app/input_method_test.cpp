// The input-method switch of a window: alphanumeric keeps the boxes that take the focus out of the
// input method, native gives back only what the switch took, a widget's own setting comes before
// its window's, and the Hangul key is the user's own way back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/shell/form_title.h"
#include "platform/input_method.h"

namespace {

void focusIn(QWidget* w)
{
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

// What the input method is told: the box's answer to its question (the attribute alone does not
// keep a line edit out: the line edit answers by whether it is editable).
bool answers(QWidget* w)
{
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(w, &query);
    return query.value(Qt::ImEnabled).toBool();
}

bool composes(QWidget* w) { return answers(w); }

TEST(InputMethodTest, AWindowsBoxesFollowItsSwitch)
{
    QWidget window;
    auto* code = new QLineEdit(&window);
    auto* name = new QLineEdit(&window);
    auto* own = new QLineEdit(&window); // kept out of the input method by its own owner
    platform::setInputMethodEnabled(own, false);
    auto* grid = new QWidget(&window);
    auto* cell = new QLineEdit(grid);

    sbIME_English(&window);
    EXPECT_TRUE(composes(code)) << "a box follows when it takes the focus";
    for (QWidget* w : {code, name, cell}) {
        focusIn(w);
        EXPECT_FALSE(composes(w));
    }
    sbIME_Korean(&window);
    for (QWidget* w : {code, name, cell, own}) focusIn(w);
    EXPECT_TRUE(composes(code));
    EXPECT_TRUE(composes(cell));
    EXPECT_FALSE(composes(own)) << "only what the switch took is given back";

    // The grid's own setting before the window's, either way.
    sbIME_English(grid);
    focusIn(cell);
    focusIn(code);
    EXPECT_FALSE(composes(cell));
    EXPECT_TRUE(composes(code));

    // The Hangul key in an alphanumeric window: the user takes Hangul again there, the grid stays.
    sbIME_English(&window);
    focusIn(name);
    ASSERT_FALSE(composes(name));
    QKeyEvent hangul(QEvent::KeyPress, Qt::Key_Hangul, Qt::NoModifier);
    QCoreApplication::sendEvent(name, &hangul);
    EXPECT_TRUE(composes(name));
    focusIn(code);
    EXPECT_TRUE(composes(code));
    focusIn(cell);
    EXPECT_FALSE(composes(cell));
}

} // namespace
