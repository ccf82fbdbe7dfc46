// The query screens' input helpers: date checks, condition tests and resets, combo lists and the
// condition panel.
#include <QAbstractItemView>
#include <QStyle>
#include <cmath>
#include <gtest/gtest.h>

#include "controls/controls.h"
#include "gridtools/input_helpers.h"
#include "platform/clock.h"

namespace {

class InputHelpers : public ::testing::Test {
protected:
    // The clock is pinned because a cleared date field falls back to today:
    // ConditionsCountUnlessExcluded expects 2024/06/01 whatever day the tests run. The setting is
    // static, so TearDown must reset it or it would carry over into later tests.
    void SetUp() override { platform::Clock::set(QDateTime(QDate(2024, 6, 1), QTime(12, 0))); }
    void TearDown() override { platform::Clock::reset(); }
};

TEST_F(InputHelpers, Years)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // The accepted years end 99 either side of the pinned 2024: 1925 and 2123 pass, 1924 and 2124
    // fail. Blanks around the text are ignored, but four digits are required, so "024" and "-200"
    // fail.
    for (const Case& c : {Case{"1925", true}, {"2123", true}, {"1924", false}, {"2124", false}, {"20a4", false},
                          {" 2024 ", true}, {"024", false}, {"-200", false}, {"", false}})
        EXPECT_EQ(fnIsValidYear(c.text), c.valid) << c.text;
}

TEST_F(InputHelpers, MonthsAndDates)
{
    struct Case {
        const char* text;
        bool month;
        bool date;
    };
    // Each text goes through both checks, so a good month must also fail as a date and the other
    // way round. 1900/01/01 is a real day, but its year lies below the first one accepted, 1925.
    for (const Case& c : {Case{"2024/01", true, false}, {"2024/13", false, false}, {"2024-01", false, false},
                          {"2024/00", false, false}, {"2024/02/29", false, true}, {"2023/02/29", false, false},
                          {"2024/04/31", false, false}, {"2024/04/30", false, true}, {"2024/1/01", false, false},
                          {"2024/12/31", false, true}, {"2024/12-31", false, false}, {"1900/01/01", false, false}}) {
        EXPECT_EQ(fnIsValidYearMonth(c.text), c.month) << c.text;
        EXPECT_EQ(fnIsValidDate(c.text), c.date) << c.text;
    }
}

TEST_F(InputHelpers, DateRanges)
{
    EXPECT_FALSE(fnIsValidDateRange("2024/01/31", "2024/01/01", 0));
    EXPECT_TRUE(fnIsValidDateRange("2024/01/01", "2024/01/31", 0));
    // The third argument is the longest distance in days between the two dates, not the number of
    // days covered: 1 to 31 January is 30 days apart, so 30 passes and 29 fails. Zero sets no
    // limit.
    EXPECT_TRUE(fnIsValidDateRange("2024/01/01", "2024/01/31", 30));
    EXPECT_FALSE(fnIsValidDateRange("2024/01/01", "2024/01/31", 29));
    EXPECT_FALSE(fnIsValidDateRange("2024/01/01", "2024/02/30", 0));
}

TEST_F(InputHelpers, ConditionsCountUnlessExcluded)
{
    QWidget form;
    auto* code = new cText(&form);
    code->setObjectName("txtCode");
    auto* number = new cFloat(&form);
    number->setObjectName("txtQty");
    auto* combo = new ComboBox(&form);
    combo->setObjectName("cboKind");
    combo->AddItem("");
    combo->AddItem("A");
    auto* date = new dDate(&form);
    date->setObjectName("NOWDate");
    auto* go = new TextBox(&form);
    go->setObjectName("txtSS_MOVE_NOW");
    // Excluded names match without regard to case: the lower-case entry still excludes
    // txtSS_MOVE_NOW.
    const QStringList exclude{"NOWDate", "txtss_move_now"};

    EXPECT_FALSE(fnForm_CondText(&form, exclude));
    date->setText("2024/01/01");
    go->setText("12");
    EXPECT_FALSE(fnForm_CondText(&form, exclude)); // only excluded controls hold values
    EXPECT_TRUE(fnForm_CondText(&form));
    combo->setListIndex(0); // the first item, blank
    EXPECT_FALSE(fnForm_CondText(&form, exclude));
    combo->setListIndex(1);
    EXPECT_TRUE(fnForm_CondText(&form, exclude));
    combo->setListIndex(-1);
    // A number field always shows a figure, so zero has to count as "no condition"; otherwise a
    // form nobody touched would look filled in.
    number->setValue(0);
    EXPECT_FALSE(fnForm_CondText(&form, exclude));
    number->setValue(3);
    EXPECT_TRUE(fnForm_CondText(&form, exclude));
    number->setValue(0);
    code->setText("  x ");
    EXPECT_TRUE(fnForm_CondText(&form, exclude));

    // The reset skips only the controls named here. The date is not among them this time, so it
    // goes to the pinned today rather than to blank, the number to 0 and the combo to no
    // selection, while the excluded box keeps its 12.
    EXPECT_TRUE(fnForm_CondText2(&form, QStringList{"txtSS_MOVE_NOW"}));
    EXPECT_EQ(code->Text(), "");
    EXPECT_EQ(number->Text(), "0");
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(date->Text(), "2024/06/01");
    EXPECT_EQ(go->Text(), "12");
}

TEST_F(InputHelpers, ComboOperations)
{
    ComboBox combo;
    EXPECT_EQ(fnCombo_DropWidth(&combo), 0);
    // The third argument picks the operation and the answer is an index: 3 appends, 4 inserts at
    // the fourth argument. Inserting Cherry at 1 moves Banana from 1 to 2, and the searches below
    // rely on that order.
    EXPECT_EQ(fnCombo_FindText(&combo, "Apple", 3), 0);
    EXPECT_EQ(fnCombo_FindText(&combo, "Banana", 3), 1);
    EXPECT_EQ(fnCombo_FindText(&combo, "Cherry", 4, 1), 1);
    // Operation 1 matches the start of an item and 2 the whole item, both ignoring case; so "ban"
    // finds Banana, while "App" under operation 2 finds nothing and answers -1.
    EXPECT_EQ(fnCombo_FindText(&combo, "ban", 1), 2);
    EXPECT_EQ(fnCombo_FindText(&combo, "APPLE", 2), 0);
    EXPECT_EQ(fnCombo_FindText(&combo, "App", 2), -1);
    EXPECT_EQ(fnCombo_FindText(&combo, "", 6, 2), 2);
    EXPECT_EQ(combo.Text(), "Banana");
    EXPECT_EQ(fnCombo_FindText(&combo, "", 5, 0), 2);
    EXPECT_EQ(fnCombo_FindText(&combo, "x", 7), 0);

    combo.Clear();
    combo.AddItem("면사 30수"); // 2 + 2 + 1 + 2 + 1 bytes... Hangul counts 2
    // Each code page byte takes 6.5 pixels, and each point of font size above 9 adds 15. At 9
    // points, 9 bytes give 58.5, which nearbyint takes to the even 58; lround then only converts
    // the type.
    const long expected = std::lround(std::nearbyint(fnCodePageLen("면사 30수") * 6.5 + (combo.font().pointSizeF() - 9) * 15));
    EXPECT_EQ(fnCodePageLen("면사 30수"), 9);
    EXPECT_EQ(fnCombo_DropWidth(&combo), expected);
}

// An insert names a place in the list: -1 is the end, a place the list does not have inserts
// nothing and answers -1, as the list itself does.
TEST_F(InputHelpers, InsertTakesOnlyAPlaceTheListHas)
{
    struct Case {
        int index;
        long answer;
        int count;
    };
    // With two items the list has places 0 to 2, where 2 equals the count and appends just as -1
    // does. 3 is the first place refused, and a refused insert must leave the count at 2.
    for (const Case& c : {Case{0, 0, 3}, {2, 2, 3}, {-1, 2, 3}, {3, -1, 2}, {-2, -1, 2}}) {
        ComboBox combo;
        combo.AddItem("A");
        combo.AddItem("B");
        EXPECT_EQ(fnCombo_FindText(&combo, "C", 4, c.index), c.answer) << c.index;
        EXPECT_EQ(combo.ListCount(), c.count) << c.index;
    }
}

// The drop-down width rounds a half as the condition panel's steps do, to the even pixel.
TEST_F(InputHelpers, DropWidthRoundsAHalfToTheEvenPixel)
{
    struct Case {
        const char* item;
        double points;
        long width;
    };
    // At 9 points the widths before rounding are 6.5, 19.5 and 32.5. Rounding halves up would give
    // 7 and 33, and cutting them off would give 19, so the three together pin the rule. The Hangul
    // syllable counts 2 bytes: 13 + 15 for the tenth point = 28.
    for (const Case& c : {Case{"a", 9, 6}, {"abc", 9, 20}, {"abcde", 9, 32}, {"면", 10, 28}}) {
        ComboBox combo;
        QFont font = combo.font();
        font.setPointSizeF(c.points);
        combo.setFont(font);
        combo.AddItem(QString::fromUtf8(c.item));
        EXPECT_EQ(fnCombo_DropWidth(&combo), c.width) << c.item;
    }
}

TEST_F(InputHelpers, DropWidthAddsAScrollBarPastEightItems)
{
    ComboBox combo;
    // The box is made narrower than its items, so the text and not the box decides the width of
    // the list.
    combo.resize(10, 20);
    for (int i = 0; i < 8; ++i)
        combo.AddItem("아주 긴 항목의 이름입니다");
    const long plain = fnCombo_DropWidth(&combo);
    EXPECT_EQ(fnCombo_FindText(&combo, "", 9), plain);
    // The ninth item is shorter than the others, so the longest text stays the same and the whole
    // difference is the scroll bar.
    combo.AddItem("x");
    EXPECT_EQ(fnCombo_FindText(&combo, "", 9), plain + combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    EXPECT_GE(combo.view()->minimumWidth(), plain);
    // a box wider than its longest item: the answer is still the width asked for
    combo.resize(2000, 20);
    EXPECT_EQ(fnCombo_FindText(&combo, "", 9), plain + combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

TEST_F(InputHelpers, PanelOpensAndClosesInSteps)
{
    QWidget panel, inner(&panel);
    controls::resizeTwips(&panel, 3000, 600);
    inner.hide();
    sbPanel_HeightToggle(&panel, &inner, 1185, true);
    // Heights in twips land on whole pixels of 15 twips. 1185 is exactly 79 pixels, so the
    // division loses nothing here.
    EXPECT_EQ(controls::twipsHeight(&panel), 1185 / 15 * 15);
    EXPECT_FALSE(panel.isHidden());
    EXPECT_FALSE(inner.isHidden());
    sbPanel_HeightToggle(&panel, &inner, 1185, false);
    EXPECT_TRUE(panel.isHidden());
    // isHidden reads the widget's own flag, which hiding the parent does not set, so this proves
    // that the inner widget was hidden itself.
    EXPECT_TRUE(inner.isHidden());
}

} // namespace
