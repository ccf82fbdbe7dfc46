// The shop floor's corrections: KNTI0303_1's lines of a department, and the save of changed lines
// (names looked up, NULL state, quotes, a line gone or saved elsewhere, bad cells).
#include <functional>

#include "app/messages.h"
#include "db/connection.h"
#include "number_refusal.h"
#include "production/orders/machine_order.h"
#include "production/orders/shop_floor.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

// Checks the listing procedure KNTI0303_1 and fnSaveShopFloorLines against a seeded MK_DAY_ORDER.
// The constructor adds to the base fixture's departments and machines the names the listing shows,
// then five order lines, three of them department 01's on 2026/12/14. changed() builds a complete
// valid line; a test alters some of its fields, saves it, then reads the message and the table. A
// refused save leaves the seeded rows as they were, and the loops over cases rely on that.
class ShopFloor : public ProductionTest {
public:
    ShopFloor()
    {
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W1', '김편직', '0', '3011')");
        exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '23', '01', '정비')");
        exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', '가나')");
        exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '2612000001', 'ST-1', 'N')");
        exec("INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0101', '2612000001', 1, 'CVC 30s')");
        exec("INSERT INTO MK_WS_PATTERN (COM_CODE, PO_NO, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('0101', '2612000001', 1, 2, 'BODY')");
        // The figures agree with one another: 25 x 660 x 0.90 = 14850, / 1000 = 14.85 rolls, x
        // 22.4 = 332.64 kg. All seeded lines have TGT_RPM 25, so a 26 found later can only come
        // from a save.
        const QString line = "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                             "CHIM_SU, TGT_RPM, RPM, UNITCOUNT, ROLL_KG, ROLL_CNT, CHG_RATE, WORK_TIME, ORDER_KG, THIS_COUNT, "
                             "WORK_ID, MACH_STATUS) VALUES ('%1', '%2', '%3', %4, '0101', '2612000001', 1, 2, 2000, 25, 24, 1000, "
                             "22.4, 14.85, 90, 660, 332.64, 14850, 'W1', '01')";
        // The three-string arg() fills %1 to %3 in one pass, and the arg() after it fills %4, the
        // serial. The rows go in out of listing order and the second has a dashed date, so the
        // listing is tested on sorting and on both date forms.
        exec(line.arg("2026/12/14", "0002", "N").arg(1));
        exec(line.arg("2026-12-14", "0001", "D").arg(2));
        exec(line.arg("2026/12/14", "0001", "N").arg(1));
        exec(line.arg("2026/12/14", "0003", "D").arg(1)); // department 02
        exec(line.arg("2026/12/15", "0001", "D").arg(1)); // another day
    }
    // Gives a line that saves as it stands if its key names a seeded row. The cells are text and
    // agree with a target of 26: 26 x 660 x 0.90 = 15444, / 1000 = 15.444, written 15.44, x 22.40
    // = 345.95 from the unrounded rolls (15.44 would give 345.86). readStamp stays unset, and row
    // is 1, so a test with a second line numbers that one itself.
    production::ShopFloorLine changed(const QString& machine, const QString& shift, const QString& serial,
                                      const QString& date = "2026/12/14")
    {
        production::ShopFloorLine l;
        l.row = 1;
        l.orderDate = date;
        l.machCode = machine;
        l.dayGubun = shift;
        l.ordSerl = serial;
        l.chimSu = "2000";
        l.tgtRpm = "26.0";
        l.rpm = "25.5";
        l.thisCount = "15444";
        l.unitCount = "1000";
        l.rollKg = "22.40";
        l.rollCnt = "15.44";
        l.chgRate = "90";
        l.workTime = "660";
        l.orderKg = "345.95";
        l.lotNo = "L-2";
        l.workId = "W1";
        l.workerName = "김편직";
        l.machStatus = "01";
        l.machStatusName = "정비";
        return l;
    }
};

// Three of the five seeded lines qualify. They come back by machine, the day shift before the
// night shift, whatever the order of insertion, and the line stored as 2026-12-14 is found by the
// slashed date.
TEST_F(ShopFloor, TheDepartmentsLinesOfTheDate)
{
    const QStringList got = rows("EXEC KNTI0303_1 '2026/12/14', '01'");
    ASSERT_EQ(got.size(), 3);
    // rows() joins the fields with '|' and split() keeps empty parts, so an index is the column's
    // position as long as no value holds a '|'. A column added ahead of these in the procedure
    // moves the indexes here and index 31, the stamp, in the test of the earlier listing.
    QStringList first = got[0].split('|');
    ASSERT_EQ(first.size(), 32);
    EXPECT_EQ(first.mid(0, 3), (QStringList{"K001", "가나ㆍ[ST-1]ㆍCVC 30s - 2)BODY", "주간"}));
    EXPECT_EQ(first.mid(13, 5), (QStringList{"W1", "김편직", "01", "정비", ""}));
    // Field 2 has the shift's caption 주간, while fields 23 to 25 have the raw shift, serial and
    // date. The date keeps its dashes, the form in which the saves below pass it for this line.
    EXPECT_EQ(first.mid(23, 3), (QStringList{"D", "2", "2026-12-14"})) << "the key as stored";
    EXPECT_EQ(got[1].split('|').mid(0, 1), QStringList{"K001"});
    EXPECT_EQ(got[1].split('|').value(2), "야간");
    EXPECT_EQ(got[2].split('|').value(0), "K002");
    EXPECT_TRUE(rows("EXEC KNTI0303_1 '2026/12/16', '01'").isEmpty());
}

// Covers both ways a name and its code can disagree. The first line still holds state code 01 but
// its name is emptied, and the name wins: NULL is stored. The second has lost both codes and kept
// the names, so W1 and 01 are looked up, with the blanks around 김편직 ignored.
TEST_F(ShopFloor, SavesTheChangedLines)
{
    std::vector<production::ShopFloorLine> lines{changed("0001", "D", "2", "2026-12-14"), changed("0002", "N", "1")};
    lines[0].note = "실 끊김 O'Neil";
    lines[0].machStatusName.clear(); // state emptied: NULL
    lines[1].row = 2;
    lines[1].workId.clear();         // a name typed over: looked up by the whole name
    lines[1].workerName = " 김편직 ";
    lines[1].machStatus.clear();
    production::OrderMessage m;
    ASSERT_TRUE(production::fnSaveShopFloorLines(db(), lines, &m)) << m.text;
    // An underscore in LIKE matches one character, so '2026_12_14' takes the dashed and the
    // slashed row alike. AND binds tighter than OR: the inner condition is the day line of 0001,
    // or 0002. ISNULL turns a stored NULL into a visible word, which tells it from an empty text.
    EXPECT_EQ(rows("SELECT MACH_CODE, TGT_RPM, RPM, THIS_COUNT, ORDER_KG, LOT_NO, NOTE, WORK_ID, "
                   "ISNULL(MACH_STATUS, 'null') FROM MK_DAY_ORDER WHERE ORDER_DATE LIKE '2026_12_14' AND (MACH_CODE = '0001' AND "
                   "DAY_GUBUN = 'D' OR MACH_CODE = '0002') ORDER BY MACH_CODE"),
              (QStringList{"0001|26|25.5|15444|345.95|L-2|실 끊김 O'Neil|W1|null", "0002|26|25.5|15444|345.95|L-2||W1|01"}));
    EXPECT_EQ(one("SELECT TGT_RPM FROM MK_DAY_ORDER WHERE MACH_CODE = '0001' AND DAY_GUBUN = 'N'"), "25") << "unchanged line kept";
}

// Two workstations list the same line; the first one's save moves its stamp, so the second's is
// refused instead of writing over it.
TEST_F(ShopFloor, ASavedLineRefusesTheSaveOfAnEarlierListing)
{
    // The seeding insert names no INS_DATE, so the line gets a definite stamp before it is listed.
    exec("UPDATE MK_DAY_ORDER SET INS_DATE = '2026-12-14 07:00:00.000' WHERE MACH_CODE = '0002'");
    const QStringList listed = rows("EXEC KNTI0303_1 '2026/12/14', '01'");
    ASSERT_EQ(listed.size(), 3);
    const QString stamp = listed[2].split('|').value(31);
    ASSERT_FALSE(stamp.isEmpty());
    std::vector<production::ShopFloorLine> first{changed("0002", "N", "1")}, second{changed("0002", "N", "1")};
    // Both copies carry the stamp of one listing, taken before either save. The first save matches
    // it and stores 26; the row's stamp then differs, so the second save, with 27, has to fail.
    first[0].readStamp = second[0].readStamp = stamp;
    second[0].tgtRpm = "27.0";
    production::OrderMessage m;
    ASSERT_TRUE(production::fnSaveShopFloorLines(db(), first, &m)) << m.text;
    EXPECT_FALSE(production::fnSaveShopFloorLines(db(), second, &m));
    EXPECT_TRUE(m.text.contains("다른 곳에서 삭제되었거나 수정되었습니다.")) << m.text;
    EXPECT_EQ(one("SELECT TGT_RPM FROM MK_DAY_ORDER WHERE MACH_CODE = '0002'"), "26");
}

TEST_F(ShopFloor, RefusalsNameRowAndColumnAndWriteNothing)
{
    struct Case {
        const char* what;
        std::function<void(production::ShopFloorLine&)> change;
        // Text the message must contain: row and column caption for a bad cell, the machine code
        // for a line that is gone or was changed, where no single cell is at fault.
        QString part;
    } cases[] = {
        {"empty setting", [](auto& l) { l.unitCount.clear(); }, "2행 카운트"},
        {"no serial", [](auto& l) { l.ordSerl.clear(); }, "2행 SERL"},
        {"bad number", [](auto& l) { l.chgRate = "9x"; }, "2행 가동율"},
        {"efficiency above 100", [](auto& l) { l.chgRate = "101"; }, "2행 가동율"},
        {"lot over 20", [](auto& l) { l.lotNo = QString(21, 'L'); }, "2행 LOT NO"},
        {"a worker name without a worker", [](auto& l) { l.workId.clear(), l.workerName = "없는사람"; }, "2행 작업자"},
        {"a part of a worker's name", [](auto& l) { l.workId.clear(), l.workerName = "김편"; }, "2행 작업자"},
        {"a state name without a state", [](auto& l) { l.machStatus.clear(), l.machStatusName = "없음"; }, "2행 정비/정지"},
        {"a line deleted meanwhile", [this](auto&) { exec("DELETE FROM MK_DAY_ORDER WHERE MACH_CODE = '0002'"); }, "0002"},
        {"saved elsewhere since listed", [](auto& l) { l.machCode = "0001", l.dayGubun = "N", l.readStamp = "2026-01-01 00:00:00"; },
         "0001"},
    };
    // The cases share one database. The refused saves change nothing, but the DELETE of 0002's
    // line stays in force, so a case placed after it needs another line, as the last one does with
    // the night line of 0001.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<production::ShopFloorLine> lines{changed("0001", "D", "2", "2026-12-14"), changed("0002", "N", "1")};
        lines[1].row = 2;
        c.change(lines[1]);
        production::OrderMessage m;
        EXPECT_FALSE(production::fnSaveShopFloorLines(db(), lines, &m));
        EXPECT_TRUE(m.text.contains(c.part)) << m.text;
        EXPECT_TRUE(m.text.contains("자료가 저장되지 않았습니다.")) << m.text;
        // Only the second line is spoiled. Had the valid first line been kept, 0001 would now have
        // TGT_RPM 26; a count of 0 shows that one bad line holds back the whole save.
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER WHERE TGT_RPM = 26"), "0");
        // A refusal must also end its transaction, or the next case would start inside it on the
        // same connection.
        EXPECT_FALSE(db().connection()->inTransaction());
    }
}

// A worker's or a state's name that cannot be looked up is told by its reason, not refused as a
// name found nowhere.
TEST_F(ShopFloor, ANameThatCannotBeLookedUpIsNoNameFoundNowhere)
{
    const struct {
        const char* what;
        const char* drop;
        std::function<void(production::ShopFloorLine&)> change;
    } cases[] = {
        {"worker", "DROP TABLE TCFUSER", [](auto& l) { l.workId.clear(), l.workerName = "없는사람"; }},
        {"state", "DROP TABLE TCF011", [](auto& l) { l.machStatus.clear(), l.machStatusName = "없음"; }},
    };
    // TCFUSER is still gone when the second case runs. Its line keeps workId W1, so only the
    // state's name is without a code there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec(c.drop));
        std::vector<production::ShopFloorLine> lines{changed("0002", "N", "1")};
        lines[0].row = 1;
        c.change(lines[0]);
        production::OrderMessage m;
        EXPECT_FALSE(production::fnSaveShopFloorLines(db(), lines, &m));
        EXPECT_TRUE(m.failed) << m.text;
        // These phrases belong to the refusals for a name found nowhere. A bare 없는 would not do
        // here, as it also matches the typed name 없는사람 if the message quotes it.
        EXPECT_FALSE(m.text.contains("없습니다") || m.text.contains("없는 상태")) << m.text;
        EXPECT_TRUE(m.text.contains("자료가 저장되지 않았습니다.")) << m.text;
    }
}

// The save's own refusals, whole, in each work language, before the standard message of that
// language; the column's caption is the grid's.
TEST_F(ShopFloor, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    const struct {
        const char* what;
        std::function<void(production::ShopFloorLine&)> change;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"empty setting", [](auto& l) { l.unitCount.clear(); }, "2행 카운트: 값이 없습니다.", "Dòng 2 카운트: Chưa có giá trị."},
        {"bad number", [](auto& l) { l.chgRate = "9x"; }, "2행 가동율: 9x는 맞는 숫자가 아닙니다.",
         "Dòng 2 가동율: 9x không phải là số hợp lệ."},
        {"no serial", [](auto& l) { l.ordSerl.clear(); }, "2행 SERL: 작업지시 번호가 없습니다.", "Dòng 2 SERL: Không có số lệnh sản xuất."},
        {"lot over 20", [](auto& l) { l.lotNo = QString(21, 'L'); }, "2행 LOT NO: 20자까지입니다.", "Dòng 2 LOT NO: Tối đa 20 ký tự."},
        {"a worker name without a worker", [](auto& l) { l.workId.clear(), l.workerName = "없는사람"; },
         "2행 작업자: 없는사람 작업자가 없습니다.", "Dòng 2 작업자: Không có công nhân 없는사람."},
        {"a state name without a state", [](auto& l) { l.machStatus.clear(), l.machStatusName = "없음"; },
         "2행 정비/정지: 없음는 없는 상태입니다.", "Dòng 2 정비/정지: Không có trạng thái 없음."},
    };
    // The lines and the message are built inside the callback, so a pass in one language starts
    // from unspoiled lines and cannot see the text left by another.
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            std::vector<production::ShopFloorLine> lines{changed("0001", "D", "2", "2026-12-14"), changed("0002", "N", "1")};
            lines[1].row = 2;
            c.change(lines[1]);
            production::OrderMessage m;
            EXPECT_FALSE(production::fnSaveShopFloorLines(db(), lines, &m));
            // Compares the whole text, not a part of it: the refusal, one line break, the standard
            // message. gsMsgNotSaved() is called within the pass so that it comes in the same
            // language as the expected refusal.
            EXPECT_EQ(m.text, QString::fromUtf8(expected) + "\n" + gsMsgNotSaved());
        });
}

} // namespace
} // namespace productiontest
