// The floor stock (KNTI0226): its save, counted per item and place, and KNTI0226_DAY_1's items.
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "production/floor_stock/KNTI0226.h"
#include "production/floor_stock/floor_stock.h"
#include "production/production_fixture.h"
#include "number_refusal.h"
#include "pointer_at_boxes.h"

namespace productiontest {
namespace {

// Seeds a small mill with issued, shipped and sample yarn, then checks the floor stock at three
// levels: the rows the listing procedure returns, the save function fed with rows built from them,
// and the screen that joins the two. A listed row is '|'-separated text; row() turns it into the
// save's input by adding typed counts, while the stored counts it was listed with travel along as
// the old values. The count day is 2026/12/14 throughout, and the seed dates are chosen around it.
// Tests that switch gsUserCode must set it back to TESTER, as it is a global.
class FloorStock : public ProductionTest {
public:
    // The seed gives each query condition something to leave out: L-OLD lies before the 30 days,
    // L-S belongs to the sample order P0002, L-B goes to another department's machine, and L-C is
    // a subcontractor's shipment. A row added here can change the row counts and indexes that the
    // tests rely on.
    FloorStock()
    {
        exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, SUB_COM, PASS_COM, TRANS_GUBUN) VALUES ('0005', '한솔', 'Y', 'N', 'N', 'Y')");
        exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, SUB_COM, PASS_COM, TRANS_GUBUN) VALUES ('0300', '외주편직', 'N', 'Y', 'N', 'Y')");
        exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, SUB_COM, PASS_COM, TRANS_GUBUN) VALUES ('0400', '방직', 'N', 'N', 'Y', 'Y')");
        exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0005', 'P0001', 'ST-1')");
        exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0005', 'P0002', '샘플')");
        exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('10001', '면 30수')");
        // Issued to machine 0001 of department 01 within the 30 days, and once long before.
        issue("0001", "2026/12/10", "P0001", "L-A");
        issue("0003", "2026/12/11", "P0001", "L-B");
        issue("0001", "2026/10/01", "P0001", "L-OLD");
        issue("0001", "2026/12/12", "P0002", "L-S");
        // Shipped to subcontractor 0300.
        exec("INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, TRUCK_FEE) "
             "VALUES ('000001', '2026/12/09', 'P0001', '0005', 1, 1, '0300', 0)");
        exec("INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BRAND, PASS_COM, BOX_CNT, "
             "YARN_KG, GUBUN) VALUES ('000001', '2026/12/09', '10001', 'L-C', '01', 'A1', 'BR', '0400', 2, 40, 'O')");
    }
    // Writes a paper and its one yarn line, which must agree on number, date, order and machine.
    // Yarn, maker, brand and quantity (2 boxes, 40 kg) are the same for every issue, so the lot is
    // what tells the listed rows apart.
    void issue(const QString& machine, const QString& date, const QString& po, const QString& lot)
    {
        // Static, so the number runs on from one fixture object to the next within a process and
        // no two issues share a paper number.
        static int paper = 0;
        // Padded to five digits: the first paper is P00001.
        const QString no = QString("P%1").arg(++paper, 5, 10, QChar('0'));
        exec(QString("INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) "
                     "VALUES ('%1', '%2', '%3', '0005', '1', 1, '%4')").arg(no, date, po, machine));
        exec(QString("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, PASS_COM, BRAND, "
                     "BOX_CNT, WEIGHT, CG_CODE, BL_CODE) VALUES ('%1', '%2', '%3', '0005', '%4', '10001', '%5', '0400', 'BR', 2, 40, "
                     "'01', 'A1')").arg(no, date, po, machine, lot));
    }
    // The listed items: place, style, lot, mark and the four counts.
    QStringList query(const QString& department, const QString& sub, const QString& place, const QString& kind = "1",
                      const QString& lot = "")
    {
        QStringList out;
        // The literal '1' after the subcontractor asks for yarn; the fabric test passes '2' there
        // and gets a differently shaped result. The place is '1' for a department and '2' for a
        // subcontractor, and the kind is '1' for ordinary work and '2' for samples.
        for (const QString& r : rows(QString("EXEC KNTI0226_DAY_1 '2026/12/14', '', '%1', '%2', '1', '%3', '%4', '%5'")
                                         .arg(department, sub, place, kind, lot))) {
            const QStringList f = r.split('|');
            EXPECT_EQ(f.size(), 25);
            // Picked by position, so a column moved in the procedure shows up here. The counts at
            // 15 to 18 come as boxes, kilograms, boxes, kilograms, which is not the order in which
            // the table's INSERT names them.
            out << QStringList{f[3], f[10], f[5], f[11], f[19], f[15], f[16], f[17], f[18]}.join(' ');
        }
        return out;
    }
    // Builds the save's input as the grid would hold it. The counts stay text, so that separators,
    // blanks and wrong input such as "12kg" reach the save's own parsing.
    production::FloorStockRow row(const QString& listed, const QString& jungBox, const QString& jungKg = "",
                                  const QString& yarnBox = "", const QString& yarnKg = "")
    {
        const QStringList f = listed.split('|');
        production::FloorStockRow r;
        r.state = f[19];
        r.stdDate = f[0];
        r.comCode = f[1];
        r.ftCode = f[3];
        r.wsSerl = f[6];
        r.yarnCode = f[8];
        r.subCom = f[10];
        r.lotNo = f[11];
        r.makeCom = f[12];
        r.brand = f[14];
        r.poNo = f[24];
        // The counts as stored when the row was listed. The save compares them with the table to
        // notice a change made elsewhere, so they must come from the listing and not from the
        // typed values.
        r.jungBoxOld = f[20];
        r.jungKgOld = f[21];
        r.yarnBoxOld = f[22];
        r.yarnKgOld = f[23];
        r.jungBox = jungBox;
        r.jungKg = jungKg;
        r.yarnBox = yarnBox;
        r.yarnKg = yarnKg;
        return r;
    }
    // The screen on the count day, the mill's own department first in the combo chosen.
    KNTI0226* openOnDepartment()
    {
        auto* s = open<KNTI0226>("KNTI0226");
        s->DATNOWDATE->setText("2026/12/14");
        s->OPTHAE->setValue(true);
        // The handler is called directly after the option is set, and before the department is
        // chosen, because switching options resets the screen.
        s->Option_Click(s->OPTHAE);
        s->CBOFT_NAME->setListIndex(0);
        s->CBOFT_NAME->Click();
        return s;
    }
    // The unparsed rows that row() expects, for yarn of ordinary work; query() gives the shortened
    // form for comparing.
    QStringList listed(const QString& department, const QString& sub, const QString& place, const QString& lot = "")
    {
        return rows(QString("EXEC KNTI0226_DAY_1 '2026/12/14', '', '%1', '%2', '1', '%3', '1', '%4'").arg(department, sub, place, lot));
    }
};

TEST_F(FloorStock, TheQueryListsWhatThePlaceWasIssuedAndWhatWasCounted)
{
    // L-OLD is missing for its date, L-S for being sample work and L-B for its department, which
    // leaves L-A alone.
    EXPECT_EQ(query("01", "", "1"), QStringList{"01 0001 ST-1 L-A I 0 0 0 0"}) << "department 01's machine, in the 30 days";
    // A subcontractor's rows carry the department code 99 and the subcontractor's own code.
    EXPECT_EQ(query("", "0300", "2"), QStringList{"99 0300 ST-1 L-C I 0 0 0 0"}) << "the subcontractor's shipments";
    EXPECT_EQ(query("01", "", "1", "2"), QStringList{"01 0001 샘플 L-S I 0 0 0 0"}) << "sample work";
    // The 0001 here is not the machine, since L-B was issued to machine 0003; a department's rows
    // carry 0001 in that column whichever machine took the yarn.
    EXPECT_EQ(query("", "", "1", "1", "L-B"), QStringList{"02 0001 ST-1 L-B I 0 0 0 0"}) << "a lot alone: its own department";
    // Counted: "U" with the stored counts.
    exec("INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM, LOT_NO, BRAND, "
         "JUNG_KG, JUNG_BOX, YARN_KG, YARN_BOX) VALUES ('2026/12/14', '0005', 'P0001', '1', '10001', '0001', '01', '0400', "
         "'L-A', 'BR', 40, 2, 1.5, 1)");
    EXPECT_EQ(query("01", "", "1"), QStringList{"01 0001 ST-1 L-A U 2 40 1 1.5"});
}

TEST_F(FloorStock, FabricIsThePlacesRollsNotShipped)
{
    // A roll has no order number of its own. It reaches P0001 through this line by date, machine,
    // shift and serial, so the rolls below must repeat those four values.
    exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO) "
         "VALUES ('2026/12/10', '0001', 'D', 1, '0005', 'P0001', '1', 1)");
    // R3 is shipped and must drop out: 20 + 21.5 = 41.5 kg in 2 rolls, where counting it would
    // give 63.5 kg in 3.
    for (auto [number, weight, shipped] : {std::tuple{"R1", "20", "N"}, {"R2", "21.5", "N"}, {"R3", "22", "Y"}})
        exec(QString("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, CHULHA_STATUS) "
                     "VALUES ('%1', '2026/12/10', '0001', 'D', 1, 'L-A', %2, '%3')").arg(number, weight, shipped));
    const QStringList own = rows("EXEC KNTI0226_DAY_1 '2026/12/14', '', '01', '', '2', '1', '1', ''");
    ASSERT_EQ(own.size(), 1);
    const QStringList f = own[0].split('|');
    // Fabric rows have 19 columns against yarn's 25, so row() and query() cannot read them.
    ASSERT_EQ(f.size(), 19);
    EXPECT_EQ(QStringList({f[5], f[11], f[16], f[17], f[18]}).join(' '), "ST-1 L-A 2 41.5 I") << "positions 17, 18 and 19";
    EXPECT_EQ(rows("EXEC KNTI0226_DAY_1 '2026/12/14', '', '02', '', '2', '1', '1', ''"), QStringList{});
    EXPECT_EQ(rows("EXEC KNTI0226_DAY_1 '2026/12/14', '', '', '0300', '2', '2', '1', ''"), QStringList{});
    // On the screen the fabric grid shows the result by position, with no message over it.
    KNTI0226* s = openOnDepartment();
    s->optYARN_FABRIC[1]->setValue(true);
    s->Option_Click(s->optYARN_FABRIC[1]);
    // Empties the list of messages shown so far, so that the check after the query sees the
    // query's own messages alone.
    boxes();
    s->Data_Query();
    EXPECT_EQ(boxes(), QStringList{});
    ASSERT_EQ(s->SS1->MaxRows(), 1);
    // Grid columns count from 1 and the split fields from 0: column 12 is field 11, the lot.
    EXPECT_EQ(s->SS1->GetText(12, 1), "L-A");
    EXPECT_EQ(s->TXTY_KG->Value(), 41.5);
}

TEST_F(FloorStock, TheSaveCountsInsertsUpdatesAndDeletes)
{
    // The order matters below: own[0] is department 02's L-B, found by its lot, and own[1] is
    // department 01's L-A.
    const QStringList own = listed("", "", "1", "L-B") + listed("01", "", "1");
    const QStringList sub = listed("", "0300", "2");
    ASSERT_EQ(own.size(), 2);
    ASSERT_EQ(sub.size(), 1);
    // A stored item of another lot, counted before.
    exec("INSERT INTO MK_REAL_FAC (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, SUB_COM, FT_CODE, MAKE_COM, LOT_NO, BRAND, "
         "JUNG_KG, JUNG_BOX, YARN_KG, YARN_BOX) VALUES ('2026/12/14', '0005', 'P0001', '1', '10001', '0001', '01', '0400', "
         "'L-Z', 'BR', 40, 2, 1.5, 1)");
    QStringList stored = rows("EXEC KNTI0226_DAY_1 '2026/12/14', '', '01', '', '1', '1', '1', 'L-Z'");
    ASSERT_EQ(stored.size(), 1);
    // Three rows without a stored count become inserts, one of them typed with thousands
    // separators. The fourth is stored and has all its counts zero or blank ("0", "0.00", "",
    // "0"), which deletes it.
    std::vector<production::FloorStockRow> grid{row(own[0], "3", "60"), row(own[1], "1,234", "1,234.50"),
                                                row(sub[0], "", "", "2", "3.25"), row(stored[0], "0", "0.00", "", "0")};
    production::FloorStockResult done;
    QString error;
    ASSERT_TRUE(production::fnSaveFloorStock(db(), {false, "01", ""}, grid, "TESTER", &done, &error)) << error;
    EXPECT_EQ(production::fnFloorStockSummary(done),
              "저장하였습니다.     \r\n------------------------------     \r\n[저장] .......... 3 건\r\n[삭제] .......... 1 건");
    // Blank counts are stored as 0 and L-Z is gone. Departments 02 and 99 are kept although the
    // save was called with 01, so the place written is the row's own.
    EXPECT_EQ(rows("SELECT FT_CODE, SUB_COM, LOT_NO, JUNG_BOX, JUNG_KG, YARN_BOX, YARN_KG, INS_SCODE FROM MK_REAL_FAC "
                   "ORDER BY LOT_NO"),
              (QStringList{"01|0001|L-A|1234|1234.5|0|0|TESTER", "02|0001|L-B|3|60|0|0|TESTER", "99|0300|L-C|0|0|2|3.25|TESTER"}));

    // Only the counts that changed are written; one the other screen changed meanwhile refuses.
    stored = listed("01", "", "1");
    // The boxes stay at 1234 and the kilograms go from 1234.5 to 1200, so one count differs from
    // its old value.
    production::FloorStockRow changed = row(stored[0], "1234", "1,200");
    std::vector<production::FloorStockRow> again{changed};
    // Stands for the other screen's change. The boxes are not what this row changes, yet 7 no
    // longer matches the old 1234 and the whole row is refused.
    exec("UPDATE MK_REAL_FAC SET JUNG_BOX = 7 WHERE LOT_NO = 'L-A'");
    EXPECT_FALSE(production::fnSaveFloorStock(db(), {false, "01", ""}, again, "TESTER", &done, &error));
    EXPECT_TRUE(error.contains("다른 곳에서")) << error;
    exec("UPDATE MK_REAL_FAC SET JUNG_BOX = 1234 WHERE LOT_NO = 'L-A'");
    // Plants a user code that the save must replace, which proves that the update really wrote the
    // row. YARN_KG was 0 already, so the old counts still match.
    exec("UPDATE MK_REAL_FAC SET UP_SCODE = 'NOBODY', YARN_KG = 0 WHERE LOT_NO = 'L-A'");
    ASSERT_TRUE(production::fnSaveFloorStock(db(), {false, "01", ""}, again, "CLERK", &done, &error)) << error;
    EXPECT_EQ(done.updated, 1);
    EXPECT_EQ(one("SELECT JUNG_BOX, JUNG_KG, UP_SCODE FROM MK_REAL_FAC WHERE LOT_NO = 'L-A'"), "1234|1200|CLERK");
}

// The save's own refusals, whole, in each work language; the column's caption is the grid's.
TEST_F(FloorStock, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    const QStringList own = listed("01", "", "1");
    const struct {
        const char* what;
        production::FloorStockRow r;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a negative count", row(own[0], "-1"), "1행 정사(BOX): '-1'은(는) 0 이상의 정수가 아닙니다.",
         "Dòng 1 정사(BOX): '-1' không phải là số nguyên từ 0 trở lên."},
        {"a weight that is no number", row(own[0], "", "12kg"), "1행 정사(kg): '12kg'은(는) 0 이상의 숫자(소수 2자리)가 아닙니다.",
         "Dòng 1 정사(kg): '12kg' không phải là số (2 chữ số thập phân) từ 0 trở lên."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            // The cases are const and shared by the languages, so the row number is set on a copy.
            // It supplies the "1" that opens the expected messages.
            production::FloorStockRow first = c.r;
            first.row = 1;
            QString error;
            EXPECT_FALSE(production::fnSaveFloorStock(db(), {false, "01", ""}, {first}, "TESTER", nullptr, &error));
            EXPECT_EQ(error, QString::fromUtf8(expected));
            EXPECT_EQ(one("SELECT COUNT(*) FROM MK_REAL_FAC"), "0");
        });
}

TEST_F(FloorStock, BadInputWritesNothing)
{
    const QStringList own = listed("01", "", "1");
    struct Case {
        const char* what;
        production::FloorStockRow r;
        const char* message;
    };
    // Well formed but not in the calendar, so a check of the pattern alone would let it through.
    production::FloorStockRow badDate = row(own[0], "1");
    badDate.stdDate = "2026/02/30";
    const std::vector<Case> cases = {
        {"a negative count", row(own[0], "-1"), "0 이상의 정수"},
        {"a count that is no number", row(own[0], "", "12kg"), "0 이상의 숫자"},
        {"boxes not whole", row(own[0], "1.5"), "정수"},
        {"a date that is no date", badDate, "등록일자 입력되지 않거나 잘못 입력되었습니다.     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_FALSE(production::fnSaveFloorStock(db(), {false, "01", ""}, {c.r}, "TESTER", nullptr, &error));
        // A fragment is enough here, because the full wording of the count refusals is held by the
        // test above.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_REAL_FAC"), "0");
    }
    // A count date outside the date window, for a user the window holds.
    production::FloorStockRow old = row(own[0], "1");
    // A real date, 13 days before the count day, so that the date window and not the date check
    // has to refuse it.
    old.stdDate = "2026/12/01";
    gsUserCode = "CLERK";
    QString refused;
    EXPECT_FALSE(production::fnSaveFloorStock(db(), {false, "01", ""}, {old}, "CLERK", nullptr, &refused));
    // This refusal is shown as a message box, so it is looked for in boxes(); the error text is
    // printed just to help when the check fails.
    EXPECT_TRUE(boxes().join("").contains("과거 데이터는")) << refused;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_REAL_FAC"), "0");
    gsUserCode = "TESTER";

    // A refusal in the middle leaves nothing of the rows before it: the same item twice, the second
    // finding the first stored.
    std::vector<production::FloorStockRow> grid{row(own[0], "2"), row(own[0], "3")};
    QString error;
    EXPECT_FALSE(production::fnSaveFloorStock(db(), {false, "01", ""}, grid, "TESTER", nullptr, &error));
    EXPECT_TRUE(error.startsWith("저장중 에러가발생하였습니다.     ")) << error;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_REAL_FAC"), "0");
}

TEST_F(FloorStock, TheScreenQueriesMarksAndSaves)
{
    // Opened without openOnDepartment(), since the first cases need the department still unchosen.
    auto* s = open<KNTI0226>("KNTI0226");
    struct Bad {
        const char* date;
        bool sub;
        const char* expected;
    };
    // The first date exists but lacks the leading zeros, and the second has the right form but
    // does not exist. The last two have a good date and lack the place, each with the message of
    // its own option.
    for (const Bad& b : {Bad{"2026/3/5", false, "등록일자 누락|등록일자 입력되지 않거나 잘못 입력되었습니다.     "},
                         Bad{"2026/02/30", false, "등록일자 누락|등록일자 입력되지 않거나 잘못 입력되었습니다.     "},
                         Bad{"2026/12/14", false, "생산과, LOT_NO 누락|생산과 또는 LOT_NO를 입력하십시오.     "},
                         Bad{"2026/12/14", true, "외주처 누락|외주처를 입력하십시오.     "}}) {
        SCOPED_TRACE(b.date);
        s->DATNOWDATE->setText(b.date);
        (b.sub ? s->OPTSUB : s->OPTHAE)->setValue(true);
        s->Option_Click(b.sub ? s->OPTSUB : s->OPTHAE);
        s->Data_Query();
        // A message is recorded as title|text, and comparing the whole list also proves that one
        // box, not several, was shown.
        EXPECT_EQ(boxes(), QStringList{b.expected});
        EXPECT_EQ(s->Mode, "추가");
    }
    // Relies on the last case above having left the subcontractor option chosen.
    EXPECT_EQ(s->lTitle20->text(), "외주처명");
    s->OPTHAE->setValue(true);
    s->Option_Click(s->OPTHAE);
    s->CBOFT_NAME->setListIndex(0);
    s->CBOFT_NAME->Click();
    s->Data_Query();
    ASSERT_EQ(s->Mode, "조회");
    ASSERT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->SS->GetText(12, 1), "L-A");
    EXPECT_FALSE(s->DATNOWDATE->isEnabled()) << "the listed rows' conditions stay fixed";
    // Typing a count marks the row "I" (not stored yet) and keeps the total.
    s->SS->SetActiveCell(16, 1);
    s->SS->SetText(16, 1, "3");
    int key = '3';
    s->SS_KeyUp(key, 0);
    // Column 0, the row header, holds the mark that makes a row part of the save.
    EXPECT_EQ(s->SS->GetText(0, 1), "I");
    EXPECT_EQ(s->TXTJ_BOX->Value(), 3);
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList{"저장완료|저장하였습니다.     \r\n------------------------------     \r\n[저장] .......... 1 건"});
    EXPECT_EQ(one("SELECT FT_CODE, SUB_COM, JUNG_BOX FROM MK_REAL_FAC"), "01|0001|3");
    // Column 20 is the state field: the row is now listed as stored, and the query has also
    // cleared its mark, which is why the next save finds nothing.
    EXPECT_EQ(s->SS->GetText(20, 1), "U") << "queried again";
    // Nothing marked: nothing to save.
    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList{"저장완료|저장할 내용이 없습니다.     "});
    // Fabric: the department's unshipped rolls, never saved.
    s->optYARN_FABRIC[1]->setValue(true);
    s->Option_Click(s->optYARN_FABRIC[1]);
    EXPECT_FALSE(s->SS->isVisibleTo(s));
    EXPECT_EQ(s->Mode, "추가");
}

// Counts typed and not saved are asked about before a reset or a new query would drop them:
// Cancel keeps them and the listed rows, No lets them go.
TEST_F(FloorStock, TypedCountsAreAskedAboutBeforeTheyAreDropped)
{
    KNTI0226* s = openOnDepartment();
    s->Data_Query();
    ASSERT_EQ(s->Mode, "조회");
    s->SS->SetActiveCell(16, 1);
    s->SS->SetText(16, 1, "3");
    // Tells the grid that the text counts as the user's typing, which the question about unsaved
    // input depends on. The tests that go straight to saving do without it.
    s->SS->noteUserEdit();
    int key = '3';
    s->SS_KeyUp(key, 0);
    ASSERT_EQ(s->SS->GetText(0, 1), "I");
    const struct {
        const char* what;
        void (KNTI0226::*run)();
    } drops[] = {{"the reset", &KNTI0226::Data_Insert}, {"a new query", &KNTI0226::Data_Query}};
    // Both actions can run on the same screen because Cancel must leave count, mark and mode
    // untouched; the second case starts from what the first one left.
    for (const auto& d : drops) {
        SCOPED_TRACE(d.what);
        // The answer is queued before the action, since the question is asked and answered inside
        // the call.
        dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은 입력 내용이 있습니다.");
        (s->*d.run)();
        EXPECT_EQ(s->SS->GetText(16, 1), "3");
        EXPECT_EQ(s->SS->GetText(0, 1), "I");
        EXPECT_EQ(s->Mode, "조회");
    }
    dialogs.answerMessage(platform::ID_NO, "저장하지 않은 입력 내용이 있습니다.");
    s->Data_Insert();
    EXPECT_EQ(s->SS->GetText(16, 1), "");
    EXPECT_EQ(s->Mode, "추가");
    // Checks that the questions asked and the answers prepared matched up.
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    EXPECT_EQ(rows("SELECT * FROM MK_REAL_FAC"), QStringList{});
}

// The totals under the grid read as their boxes show numbers: the kilograms with their two
// decimals and thousands separators, the boxes and packages whole; after the query, after each
// count typed, and after a reset.
TEST_F(FloorStock, TheTotalsShowTheirBoxesDecimals)
{
    KNTI0226* s = openOnDepartment();
    // Reads Text() and not Value(), because the format is what is tested: 1234.5 has to appear as
    // 1,234.50.
    const auto totals = [&] {
        return QStringList{s->TXTJ_BOX->Text(), s->TXTJ_KG->Text(), s->TXTY_BOX->Text(), s->TXTY_KG->Text()}.join('|');
    };
    EXPECT_EQ(totals(), "0|0.00|0|0.00") << "after the reset";
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(totals(), "0|0.00|0|0.00") << "nothing counted yet";
    const struct {
        int col;
        const char* typed;
        const char* totals;
    } typed[] = {
        {17, "126", "0|126.00|0|0.00"},      {19, "7.5", "0|126.00|0|7.50"},        {16, "3", "3|126.00|0|7.50"},
        {18, "12", "3|126.00|12|7.50"},      {17, "1234.5", "3|1,234.50|12|7.50"}, {19, "0.25", "3|1,234.50|12|0.25"},
    };
    // The cases build on each other in one row. Retyping column 17 replaces its share of the
    // total: 126 followed by 1234.5 gives 1,234.50, not 1,360.50.
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed);
        s->SS->SetActiveCell(t.col, 1);
        s->SS->SetText(t.col, 1, t.typed);
        // The same key serves every case, since the totals come from the cells' text and not from
        // the key.
        int key = '0';
        s->SS_KeyUp(key, 0);
        EXPECT_EQ(totals(), t.totals);
    }
    s->Data_Save();
    // Takes the save's message off the list; its text is checked in another test.
    boxes();
    EXPECT_EQ(totals(), "3|1,234.50|12|0.25") << "queried again after the save";
    s->optYARN_FABRIC[1]->setValue(true);
    s->Option_Click(s->optYARN_FABRIC[1]);
    EXPECT_EQ(totals(), "0|0.00|0|0.00");
}

// A count date the clerk's date window refuses: its message is read under the normal pointer (the
// save's hourglass has not begun), and nothing is written.
TEST_F(FloorStock, TheDateWindowRefusalIsShownWithoutTheHourglass)
{
    KNTI0226* s = openOnDepartment();
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 1);
    s->SS->SetActiveCell(16, 1);
    s->SS->SetText(16, 1, "3");
    int key = '3';
    s->SS_KeyUp(key, 0);
    ASSERT_EQ(s->SS->GetText(0, 1), "I");
    // Changes the date in the listed row itself, column 1, after it was marked. The date box keeps
    // 2026/12/14, so the refusal shows that the save goes by the row's date.
    s->SS->SetText(1, 1, "2026/12/01");
    gsUserCode = "CLERK";
    QStringList seen;
    {
        // Records each message box with the pointer shown at that moment. It lives just for the
        // save, so its list is copied out before the block ends.
        pointertest::PointerAtBoxes pointer(dialogs);
        s->Data_Save();
        seen = pointer.boxes;
    }
    // Put back before the assertion that follows, because a failed ASSERT leaves the test at once
    // and would keep CLERK in the global.
    gsUserCode = "TESTER";
    ASSERT_EQ(seen.size(), 1) << seen.join(", ").toStdString();
    EXPECT_TRUE(seen[0].endsWith("|arrow")) << seen[0].toStdString();
    EXPECT_TRUE(boxes().join("").contains("과거 데이터는"));
    // No override cursor may remain after the refusal, or the application would go on showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_REAL_FAC"), "0");
}

} // namespace
} // namespace productiontest
