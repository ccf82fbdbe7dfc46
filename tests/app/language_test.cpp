// The two work languages through one table of pairs: captions and grid headers of a screen with
// a "Vietnam" switch, relabelled both ways.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/language.h"
#include "controls/grid/spread.h"

namespace {

// Relabels a small screen from one table of Korean and Vietnamese pairs and back, then checks the
// flag that picks between them. Each row is matched by object name; number 0 means the widget's
// caption, another number that column's header in a grid. The lblGone row has no widget on the
// screen and must be passed over.
const std::vector<ScreenText> kTexts = {
    {"lblCust", 0, {"거래처", "Khach hang"}},
    {"cmdSave", 0, {"저장", "Luu"}},
    {"fraCond", 0, {"조회조건", "Dieu kien"}},
    {"SS", 2, {"원사명", "Ten soi"}},
    {"SS", 3, {"비고", nullptr}},
    {"lblGone", 0, {"없는 컨트롤", "Khong co"}},
};

TEST(LanguageTest, AScreenTableRelabelsCaptionsAndGridHeadersBothWays)
{
    QWidget screen;
    auto* label = new QLabel(&screen);
    label->setObjectName("lblCust");
    auto* button = new QPushButton(&screen);
    button->setObjectName("cmdSave");
    auto* frame = new QGroupBox(&screen);
    frame->setObjectName("fraCond");
    auto* grid = new Spread(&screen);
    grid->setObjectName("SS");
    // Columns 2 and 3 have to exist for their headers to be set; GetText reads those headers as
    // row 0.
    grid->setMaxCols(3);

    sbLangRelabel(&screen, kTexts, true);
    EXPECT_EQ(label->text(), "Khach hang");
    EXPECT_EQ(button->text(), "Luu");
    EXPECT_EQ(frame->title(), "Dieu kien");
    EXPECT_EQ(grid->GetText(2, 0), "Ten soi");
    EXPECT_EQ(grid->GetText(3, 0), "비고") << "a text without a Vietnamese form stays Korean";

    sbLangRelabel(&screen, kTexts, false);
    EXPECT_EQ(label->text(), "거래처");
    EXPECT_EQ(grid->GetText(2, 0), "원사명");
}

TEST(LanguageTest, OnlyTheFlagOneIsVietnamese)
{
    // The flag is compared whole, without trimming: " 1" still gives Korean.
    for (const char* flag : {"", "0", "2", " 1", "V"}) EXPECT_EQ(fnLangText({"저장", "Luu"}, QString(flag)), "저장") << flag;
    EXPECT_EQ(fnLangText({"저장", "Luu"}, QString("1")), "Luu");
}

} // namespace
