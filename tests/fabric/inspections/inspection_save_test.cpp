// The inspection writer: rows keep the key of the inspection they show, a write that finds its
// row changed fails the save naming the roll, flags and totals kept by the triggers.
#include "fabric/fabric_fixture.h"
#include "fabric/inspections/inspection_save.h"
#include "number_refusal.h"
#include "platform/clock.h"

namespace {

using fabric::InspectionRow;
using fabrictest::FabricDb;

// Every test starts with two produced rolls, D01 and D02, that have no inspection yet. The helpers
// build a fresh row or a row as read from the table, and save sends them to the writer.
class InspectionSave : public FabricDb {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the rolls below are inserted through the database it
        // prepares.
        FabricDb::SetUp();
        for (const char* r : {"0001240601D01", "0001240601D02"}) ASSERT_TRUE(roll(r, "N", "2024/06/01")) << lastError;
    }
    // Builds a row that is valid as it stands, so a test changes only the field it is about.
    // checkDate and readStamp stay unset, as a new row has no stored inspection behind it.
    static InspectionRow newRow(const QString& rollNum, const QStringList& defects = {})
    {
        InspectionRow r;
        r.state = "I";
        r.rollNum = rollNum;
        r.jobDate = "2024/06/01";
        r.machCode = "0001";
        r.ordSerl = "1";
        r.dayGubun = "D";
        r.lotNo = "L1";
        r.defects = defects;
        return r;
    }
    // Builds a row as a query would have left it, with the date it shows and its stamp at this
    // moment. Any later write to that inspection makes the row stale. The defects are not read
    // back, so a test that saves a change fills them in itself.
    InspectionRow stored(const QString& rollNum, const QString& date, const QString& state)
    {
        InspectionRow r = newRow(rollNum);
        r.state = state;
        r.checkDate = date;
        // A row that was never updated has no UP_DATE, so its insert time serves as the stamp.
        r.readStamp = one("SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_CHECK WHERE ROLL_NUM = '" + rollNum + "' AND CHECK_DATE = '" + date + "'");
        return r;
    }
    // The date is the one in the check-date box: new rows are stored under it, while stored rows
    // go by their own checkDate.
    fabric::InspectionOutcome save(const QString& date, const std::vector<InspectionRow>& rows)
    {
        return fabric::fnSaveInspections(*session, {date, "C01", "01", rows, "TESTER", false});
    }
};

TEST_F(InspectionSave, TwoDatesStayInspectedUntilTheLastGoes)
{
    const QString d1 = "0001240601D01";
    ASSERT_TRUE(save("2024/06/02", {newRow(d1, {"1.5", "2"})}).ok());
    // The trigger adds up the defects: 1.5 + 2 = 3.5.
    EXPECT_EQ(one("SELECT BAD_TOT FROM MK_CHECK").toDouble(), 3.5);
    const fabric::InspectionOutcome second = save("2024/06/03", {newRow(d1)});
    ASSERT_TRUE(second.ok()) << second.text;
    EXPECT_EQ(second.saved, 1);
    EXPECT_EQ(flags(d1), "N|Y");
    // The save runs under the 3rd but the row shows the 2nd, so the 2nd's inspection goes. The
    // 3rd's remains and keeps the roll at Y.
    ASSERT_TRUE(save("2024/06/03", {stored(d1, "2024/06/02", "D")}).ok());
    EXPECT_EQ(flags(d1), "N|Y");
    // This removes the only inspection left, so the second flag falls back to N.
    ASSERT_TRUE(fabric::fnDeleteInspection(*session, "2024/06/03", d1, false).ok());
    EXPECT_EQ(flags(d1), "N|N");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK"), "0");
}

TEST_F(InspectionSave, AChangedRowAddressesTheInspectionItShows)
{
    const QString d1 = "0001240601D01";
    platform::Clock::set(QDateTime(QDate(2024, 6, 5), QTime(9, 0)));
    ASSERT_TRUE(save("2024/06/02", {newRow(d1, {"1"})}).ok());
    // The minute between insert and change gives the two writes different stamps. With equal
    // stamps the repeated save further down could not be told from a first one.
    platform::Clock::set(QDateTime(QDate(2024, 6, 5), QTime(9, 1)));
    // The check-date box moved on to the 5th; the change still goes to the 2nd's inspection.
    InspectionRow changed = stored(d1, "2024/06/02", "U");
    // Defects go by position: the fourth value lands in BF_FLO, and the leading 0 clears the 1
    // stored in BF_OTHER. The total therefore becomes 0.75, not 1.75.
    changed.defects = {"0", "0", "0", "0.75"};
    changed.counts = {"3"};
    const fabric::InspectionOutcome out = save("2024/06/05", {changed});
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(one("SELECT CHECK_DATE, BF_OTHER, BF_FLO, G_HN, BAD_TOT FROM MK_CHECK"), "2024/06/02|0|0.75|3|0.75");
    // Saved again from the old read: the row is no longer as read, the save fails naming the roll.
    const fabric::InspectionOutcome late = save("2024/06/05", {changed});
    EXPECT_FALSE(late.ok());
    EXPECT_TRUE(late.text.contains(d1)) << late.text;
    platform::Clock::reset();
}

TEST_F(InspectionSave, RefusalsLeaveNothingOfTheSave)
{
    const QString d1 = "0001240601D01", d2 = "0001240601D02";
    ASSERT_TRUE(save("2024/06/02", {newRow(d1)}).ok());
    ASSERT_TRUE(exec(rollRow("2024/06", "S1", "000001", 1, d1))) << lastError; // shipped since
    // An unchanged row of the shipped roll is not tested; a changed one is refused.
    InspectionRow asRead = stored(d1, "2024/06/02", "3");
    // State 3 stands for a row left as read. It passes although its roll has shipped, and D02 is
    // stored beside it.
    fabric::InspectionOutcome out = save("2024/06/02", {asRead, newRow(d2)});
    ASSERT_TRUE(out.ok()) << out.text;
    asRead.state = "U";
    // The good row comes before the refused one, so a save that kept its earlier rows would show
    // up as a count of 1 for the 3rd.
    out = save("2024/06/03", {newRow(d2), asRead});
    EXPECT_EQ(out.title, "단번오류");
    EXPECT_EQ(out.text, d1 + " 는 이미 출고된 단번 입니다.");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK WHERE CHECK_DATE = '2024/06/03'"), "0");

    InspectionRow unknown = newRow("0001240601D09");
    EXPECT_EQ(save("2024/06/03", {unknown}).text, "0001240601D09 는 생산되지 않은 단번입니다.");
    InspectionRow tooMany = newRow(d2);
    // The highest count accepted is 32767.
    tooMany.counts = {"40000"};
    EXPECT_FALSE(save("2024/06/03", {tooMany}).ok());
    InspectionRow notANumber = newRow(d2, {"1,5"});
    EXPECT_FALSE(save("2024/06/03", {notANumber}).ok());
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK WHERE CHECK_DATE = '2024/06/03'"), "0");
    EXPECT_EQ(fabric::fnDeleteInspection(*session, "2024/06/02", d1, false).text, d1 + " 는 이미 출고된 단번 입니다.");
}

TEST_F(InspectionSave, ASecondInspectionOfARollOnOneDateIsRefusedFirst)
{
    const QString d1 = "0001240601D01", d2 = "0001240601D02";
    ASSERT_TRUE(save("2024/06/02", {newRow(d1, {"1"})}).ok());
    struct Case {
        const char* what;
        std::vector<InspectionRow> rows;
        QString refused; // empty: saved
    };
    // The first three cases are refused and leave the table as it was. The last one replaces the
    // stored row, so it has to stay last.
    const std::vector<Case> cases = {
        {"stored already", {newRow(d2), newRow(d1)}, fabric::fnTwiceText(d1, "2024/06/02")},
        {"twice in the grid", {newRow(d2), newRow(d2)}, fabric::fnTwiceText(d2, "2024/06/02")},
        {"stored, in small letters", {newRow("0001240601d01")}, fabric::fnTwiceText(d1, "2024/06/02")},
        {"deleted and typed again in one save", {stored(d1, "2024/06/02", "D"), newRow(d1, {"2"})}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fabric::InspectionOutcome out = save("2024/06/02", c.rows);
        if (c.refused.isEmpty()) {
            EXPECT_TRUE(out.ok()) << out.text.toStdString();
        } else {
            EXPECT_EQ(out.title, "단번오류");
            EXPECT_EQ(out.text, c.refused);
            // The one row is D01 from the start of the test; a D02 kept from a refused save would
            // make it 2.
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK"), "1"); // nothing of the save
        }
    }
    // The delete made room for the retyped row in the same save: its 2 stands where the 1 was.
    EXPECT_EQ(one("SELECT BF_OTHER, BAD_TOT FROM MK_CHECK WHERE ROLL_NUM = '" + d1 + "'"), "2|2");
}

// A stored inspection with the older cause columns: the screen shows them summed into the
// current cause, and a change writes that sum once.
// The writer's own refusals, title and whole text, in the work language; the roll's status texts
// of the triggers stay as they are.
TEST_F(InspectionSave, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    const QString d1 = "0001240601D01", d2 = "0001240601D02";
    ASSERT_TRUE(save("2024/06/02", {newRow(d1)}).ok());
    // Takes the row by value and returns the changed copy, so each case can spell out its one
    // wrong field inside the table.
    auto with = [](InspectionRow r, auto change) {
        change(r);
        return r;
    };
    InspectionRow stale = stored(d1, "2024/06/02", "U");
    // A stamp that differs from the stored one stands in for another clerk's write since the read.
    stale.readStamp = "2000/01/01 00:00:00";
    struct Case {
        const char* what;
        std::vector<InspectionRow> rows;
        const char *koreanTitle, *korean, *vietnameseTitle, *vietnamese;
    };
    // The length cases sit one past their limits: a note of 101 characters against 100 and a roll
    // number of 21 against 20. The expected titles are the same in both languages; only the texts
    // differ.
    const std::vector<Case> cases = {
        {"a defect weight with a comma", {newRow(d2, {"1,5"})}, "자료에러",
         "0001240601D02: 불량 중량은 0 이상의 숫자로 소수 두 자리까지 입력하십시오: 1,5", "자료에러",
         "0001240601D02: hãy nhập trọng lượng lỗi là số từ 0 trở lên, tối đa hai chữ số thập phân: 1,5"},
        {"a count past its column", {with(newRow(d2), [](InspectionRow& r) { r.counts = {"40000"}; })}, "자료에러",
         "0001240601D02: 정단 수는 0부터 32767까지의 정수입니다: 40000", "자료에러",
         "0001240601D02: số cuộn đạt phải là số nguyên từ 0 đến 32767: 40000"},
        {"a note too long", {with(newRow(d2), [](InspectionRow& r) { r.note = QString(101, 'x'); })}, "자료에러",
         "0001240601D02: 비고는 100자까지입니다.", "자료에러", "0001240601D02: ghi chú tối đa 100 ký tự."},
        {"a roll number too long", {newRow("0001240601D02XXXXXXXX")}, "단번오류", "0001240601D02XXXXXXXX: 단번은 20자까지입니다.",
         "단번오류", "0001240601D02XXXXXXXX: mã cuộn tối đa 20 ký tự."},
        {"a stored row without its date", {with(stored(d1, "2024/06/02", "U"), [](InspectionRow& r) { r.checkDate = ""; })},
         "단번오류", "0001240601D01: 조회한 검단일자가 없습니다.", "단번오류", "0001240601D01: không có ngày kiểm vải đã tra cứu."},
        {"a roll twice in the grid", {newRow(d2), newRow(d2)}, "단번오류", "0001240601D02 는 2024/06/02 에 이미 검단된 단번입니다.",
         "단번오류", "0001240601D02 đã được kiểm vải vào ngày 2024/06/02."},
        {"a row changed since it was read", {stale}, "저장오류",
         "0001240601D01 의 2024/06/02 검단 자료가 조회한 뒤 바뀌었거나 없습니다. 다시 조회하십시오.", "저장오류",
         "0001240601D01: dữ liệu kiểm vải ngày 2024/06/02 đã thay đổi hoặc không còn sau khi tra cứu. Vui lòng tra cứu lại."},
    };
    // Each case runs once per language. That works because a refusal stores nothing, so the second
    // run meets the same table as the first.
    for (const Case& c : cases)
        for (const auto& [language, title, text] :
             {std::tuple{"", c.koreanTitle, c.korean}, std::tuple{"1", c.vietnameseTitle, c.vietnamese}}) {
            SCOPED_TRACE(std::string(c.what) + (*language ? " (Vietnamese)" : " (Korean)"));
            // The language is set before the save because the writer words its refusal during the
            // call.
            numbertest::WorkLanguage work(language);
            const fabric::InspectionOutcome out = save("2024/06/02", c.rows);
            EXPECT_EQ(out.title, QString::fromUtf8(title));
            EXPECT_EQ(out.text, QString::fromUtf8(text));
        }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHECK"), "1");
}

TEST_F(InspectionSave, AChangeWritesTheShownSumOnce)

{
    const QString d1 = "0001240601D01";
    ASSERT_TRUE(save("2024/06/02", {newRow(d1)}).ok());
    // Fills the older cause columns directly, past the writer. The row is read only afterwards, so
    // its stamp is current.
    ASSERT_TRUE(exec("UPDATE MK_CHECK SET BF_HN = 1, BF_BG = 0.5, BY_IY = 0.25, BF_YKD = 1, BP_CUT = 2"));
    InspectionRow changed = stored(d1, "2024/06/02", "U");
    // Shown: column 15 = BF_HN + BF_BG, 18 = BY_IY + ... + BF_YKD, 23 = BP_REPEAT + BP_CUT + BP_OTHER.
    changed.defects = {"", "", "", "", "", "1.5", "", "", "1.25", "", "", "", "", "2"};
    const fabric::InspectionOutcome out = save("2024/06/02", {changed});
    ASSERT_TRUE(out.ok()) << out.text.toStdString();
    // Defect positions count from column 10, so 1.5 at index 5 is column 15. Had an older column
    // kept its amount beside the written sum, the first pair would exceed 1.5. The total is 1.5 +
    // 1.25 + 2 = 4.75.
    EXPECT_EQ(one("SELECT BF_HN + BF_BG, BF_YKD + BY_IY, BP_OTHER + BP_CUT, BAD_TOT FROM MK_CHECK"), "1.5|1.25|2|4.75");
}

} // namespace
