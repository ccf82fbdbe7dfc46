// KNTI0304, the factory calendar: the Sunday preset, the other holidays, the save of the whole
// year on the built year, and what the date window makes of the stored year.
#include <QTest>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/spread.h"
#include "controls/labels.h"
#include "data/date_window.h"
#include "db/connection.h"
#include "db/test_database.h"
#include "production/calendar/KNTI0304.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

// Drives the calendar screen through its boxes, grid and commands, and checks the grid, the
// messages and the rows of TPD16. A year typed into Datjakup_date rebuilds the grid and sets
// BuiltYear; ticks stay in the grid until Data_Save writes the whole year. In the grid a column is
// a day and a row a month, row 13 holds the totals, and "1" marks a day off. An answer to a
// question must be queued in dialogs before the step that raises it. SetUp opens a new screen for
// each test.
class Calendar : public ProductionTest {
public:
    void SetUp() override
    {
        s = open<KNTI0304>("KNTI0304");
        ASSERT_NE(s, nullptr);
    }
    // Columns 32 to 34 (days, working days, days off) of a grid row.
    QString counts(int row) { return s->SS->GetText(32, row) + "/" + s->SS->GetText(33, row) + "/" + s->SS->GetText(34, row); }
    // Setting the text fires the box's change handler, which builds the grid at once. The ASSERT
    // ends only this helper, not the test that called it.
    void year(const QString& y)
    {
        s->Datjakup_date->setText(y);
        ASSERT_EQ(s->BuiltYear, y);
    }
    // List positions count from 0, so September is index 8. A day of 0 leaves the day box alone,
    // for tests that choose only a month.
    void choose(int index, int month, int day)
    {
        s->CboMonth[index]->setListIndex(month - 1);
        if (day) s->CboDay[index]->setListIndex(day - 1);
    }
    KNTI0304* s = nullptr;
};

TEST_F(Calendar, AYearNotStoredComesWithItsSundays)
{
    EXPECT_EQ(s->BuiltYear, "2026") << "the current year on load";
    s->Data_Query();
    EXPECT_EQ(statusLine(), "조건에 해당하는 자료가 없습니다.");
    year("2006");
    // January 2006 has Sundays on the 1st, 8th, 15th, 22nd and 29th: 31 days less 5 leaves 26
    // working days.
    EXPECT_EQ(counts(1), "31/26/5");
    EXPECT_EQ(counts(2), "28/24/4");
    EXPECT_EQ(counts(12), "31/26/5");
    // 365 days are 52 weeks and one day, and a year that starts on a Sunday has that extra day as
    // its 53rd Sunday.
    EXPECT_EQ(counts(13), "365/312/53");
    EXPECT_EQ(s->SS->GetText(0, 13), "계");
    EXPECT_EQ(s->SS->GetText(1, 1), "1") << "1 January 2006 was a Sunday";
    EXPECT_EQ(s->SS->GetText(7, 1), "0") << "Saturdays are working days";
    // Col and Row pick the cell that CellType and Lock then speak of, so both must be set before
    // each reading.
    s->SS->Col = 29;
    s->SS->Row = 2;
    EXPECT_NE(s->SS->CellType(), ss::CellTypeCheckBox) << "no 29 February in 2006";
    EXPECT_TRUE(s->SS->Lock());
    year("2024");
    s->SS->Col = 29;
    s->SS->Row = 2;
    EXPECT_EQ(s->SS->CellType(), ss::CellTypeCheckBox);
    EXPECT_EQ(counts(13).section('/', 0, 0), "366");
}

TEST_F(Calendar, OtherHolidaysTickRangesAndDays)
{
    year("2024");
    // Boxes 4 and 5 are the two ends of one range, 30 September to 2 October; box 7 is a single
    // day, 1 May.
    choose(4, 9, 30);
    choose(5, 10, 2);
    choose(7, 5, 1);
    s->CmdOK_Click();
    // The pairs are day and month. All four days fall on weekdays in 2024, so these ticks cannot
    // come from the Sunday preset.
    for (const auto& [col, row] : {std::pair{30, 9}, std::pair{1, 10}, std::pair{2, 10}, std::pair{1, 5}})
        EXPECT_EQ(s->SS->GetText(col, row), "1") << col << "/" << row;
    EXPECT_EQ(s->SS->GetText(3, 10), "0");
    EXPECT_FALSE(s->Frame_huil->isVisible());

    // December to January, or two months on, fails and empties only that range.
    choose(0, 12, 0);
    // The range is checked as soon as its second month is chosen, without CmdOK_Click. September
    // to October passed above, so a range may run into the next month of the same year.
    choose(1, 1, 0);
    EXPECT_TRUE(boxes().last().endsWith("|잘못된 데이터가 입력되었습니다."));
    EXPECT_EQ(s->CboMonth[0]->ListIndex(), -1);
    EXPECT_EQ(s->CboMonth[1]->ListIndex(), -1);
    choose(2, 1, 0);
    choose(3, 3, 0);
    EXPECT_TRUE(boxes().last().endsWith("|잘못된 데이터가 입력되었습니다."));
    EXPECT_EQ(s->CboMonth[4]->ListIndex(), 8) << "another range keeps its choice";

    // A month without its day is refused, nothing applied.
    choose(8, 3, 0);
    s->CmdOK_Click();
    EXPECT_EQ(boxes().last(), "자료오류|기타 공휴일의 일자를 선택해 주십시오.");
}

TEST_F(Calendar, SavingReplacesTheBuiltYearWhole)
{
    year("2024");
    // 2 January 2024 is a Tuesday. With the year's 52 Sundays, this tick makes the 53 days off
    // expected in TPD16.
    s->SS->SetText(2, 1, "1");
    s->Row_chk();
    dialogs.answerMessage(platform::ID_OK, "저장하겠습니까");
    s->Data_Save();
    EXPECT_EQ(one("SELECT COUNT(*), SUM(CAST(HUIL_GU AS INT)), MIN(JAKUP_DATE), MAX(JAKUP_DATE) FROM TPD16"),
              "366|53|2024/01/01|2024/12/31");
    EXPECT_EQ(one("SELECT HUIL_GU, INS_SCODE FROM TPD16 WHERE JAKUP_DATE = '2024/01/02'"), "1|TESTER");
    dialogs.answerMessage(platform::ID_OK);
    s->Data_Save();
    EXPECT_EQ(one("SELECT COUNT(*) FROM TPD16"), "366") << "saving again replaces the rows";
    // Going to another year and back forces the grid to be built again, this time from the stored
    // rows.
    year("2025");
    year("2024");
    EXPECT_EQ(s->SS->GetText(2, 1), "1") << "the stored flags, not the preset";

    // A year box that differs from the grid's year is refused: 2024's ticks never go under 2025.
    s->SS->SetText(3, 1, "1");
    // The change handler is taken off while the text is set, so the box says 2025 while the grid
    // still holds 2024. It is put back afterwards, because the next step needs it to show that
    // "202" builds nothing.
    const auto rebuild = s->Datjakup_date->DateChanged;
    s->Datjakup_date->DateChanged = nullptr;
    s->Datjakup_date->setText("2025");
    s->Datjakup_date->DateChanged = rebuild;
    s->Data_Save();
    EXPECT_TRUE(boxes().last().startsWith("자료오류|작업년도(2025)가")) << boxes().join("\n").toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM TPD16 WHERE JAKUP_DATE LIKE '2025%'"), "0");

    // A year that is not four digits neither rebuilds the grid nor saves.
    s->Datjakup_date->setText("202");
    EXPECT_EQ(s->BuiltYear, "2024");
    s->Data_Save();
    EXPECT_EQ(boxes().last(), "자료오류|작업년도를 정확히 입력해 주세요");
}

TEST_F(Calendar, AChangedYearAsksFirst)
{
    year("2024");
    // SetText is a change made by code, so the edit that a user's click would bring is reported by
    // hand.
    s->SS->noteUserEdit();
    s->SS->SetText(5, 1, "1");
    // The question comes up inside setText, so its answer is queued first. Cancel restores both
    // the box and the grid; No, further down, drops the tick and builds 2025.
    dialogs.answerMessage(platform::ID_CANCEL);
    s->Datjakup_date->setText("2025");
    EXPECT_EQ(s->BuiltYear, "2024");
    EXPECT_EQ(s->Datjakup_date->Text(), "2024") << "the built year comes back";
    EXPECT_EQ(s->SS->GetText(5, 1), "1");
    dialogs.answerMessage(platform::ID_NO);
    s->Datjakup_date->setText("2025");
    EXPECT_EQ(s->BuiltYear, "2025");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// A query reads the stored year over the grid: days ticked and not saved are asked about first.
TEST_F(Calendar, AQueryOfTheStoredYearAsksFirst)
{
    year("2024");
    // The year is saved first so that the query has stored rows to read. 5 January 2024 is a
    // Friday and is stored as "0", which tells the stored flag from the tick.
    dialogs.answerMessage(platform::ID_OK, "저장하겠습니까");
    s->Data_Save();
    s->SS->noteUserEdit();
    s->SS->SetText(5, 1, "1");
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
    s->Data_Query();
    EXPECT_EQ(s->SS->GetText(5, 1), "1") << "Cancel keeps the tick";
    dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
    s->Data_Query();
    EXPECT_EQ(s->SS->GetText(5, 1), "0") << "No reads the stored day";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Calendar, AYearTypedOverAnUntouchedOneAsksNothing)
{
    year("2024");
    s->Datjakup_date->setFocus();
    s->Datjakup_date->selectAll();
    // The keys arrive one at a time, so the box passes through unfinished years; these must raise
    // no question.
    QTest::keyClicks(s->Datjakup_date, "2025");
    EXPECT_EQ(s->BuiltYear, "2025");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    EXPECT_FALSE(s->fnHasUnsavedInput()) << "the year typed is no input of its own";
}

TEST_F(Calendar, AFailingInsertKeepsTheYear)
{
    year("2024");
    dialogs.answerMessage(platform::ID_OK);
    s->Data_Save();
    auto c = gobjConnHolder->Connection();
    // The planted trigger refuses 15 June, so the save fails in the middle of the year, after
    // earlier days have gone in. Each database needs its own trigger syntax.
    if (c->isServer())
        c->execNative("CREATE FUNCTION knt_test_refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                      "IF NEW.jakup_date = '2024/06/15' THEN RAISE EXCEPTION 'planted'; END IF; RETURN NEW; END $$; "
                      "CREATE TRIGGER knt_test_refuse BEFORE INSERT ON tpd16 FOR EACH ROW EXECUTE FUNCTION knt_test_refuse()");
    else
        c->execNative("CREATE TRIGGER KNT_TEST_REFUSE BEFORE INSERT ON TPD16 WHEN NEW.JAKUP_DATE = '2024/06/15' "
                      "BEGIN SELECT RAISE(ABORT, 'planted'); END");
    s->SS->SetText(3, 1, "1");
    dialogs.answerMessage(platform::ID_OK);
    s->Data_Save();
    EXPECT_EQ(boxes().last(), "저장에러|자료에 에러가 발생하여 저장하지 못했습니다.");
    // The new tick on 3 January would have made 53 days off. 366 rows with 52 show that the failed
    // save was undone completely, including the removal of the old rows.
    EXPECT_EQ(one("SELECT COUNT(*), SUM(CAST(HUIL_GU AS INT)) FROM TPD16"), "366|52") << "the stored year as it was";
    EXPECT_FALSE(s->FCount->isHidden()) << "the progress frame stays with the day it stopped at";
    EXPECT_EQ(s->lbldate->text(), "2024/06/15") << "the day that failed, not the last one written";
}

TEST_F(Calendar, TheDateWindowCountsTheStoredWorkingDays)
{
    year("2026");
    dialogs.answerMessage(platform::ID_OK);
    s->Data_Save();
    // The server date is Monday 2026/12/14: one working day back is Saturday, Sunday being off.
    EXPECT_TRUE(fnCheckDateWindow("2026/12/12", 0, 1, "저장", 1));
    // Friday 2026/12/11 is two working days back, one more than the window allows. If the Sunday
    // were counted, Saturday would be two back and refused as well.
    EXPECT_FALSE(fnCheckDateWindow("2026/12/11", 0, 1, "저장", 1));
}

TEST_F(Calendar, DeleteActsOnTheBuiltYear)
{
    year("2024");
    dialogs.answerMessage(platform::ID_OK);
    s->Data_Save();
    dialogs.answerMessage(platform::ID_OK, "삭제하겠습니까");
    s->Data_del();
    EXPECT_EQ(one("SELECT COUNT(*) FROM TPD16"), "0");
    EXPECT_TRUE(boxes().contains("자료삭제|자료삭제가 완료되었습니다."));
}

} // namespace
} // namespace productiontest
