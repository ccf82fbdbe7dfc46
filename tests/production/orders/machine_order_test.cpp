// The machine order's save (questions before the one transaction, existence check, numbering,
// standing order, the scratch rows of other saves), the shared delete of order lines, and the
// lookups the order screens share: the lot count and pick, the workers, the styles and samples.
#include <functional>

#include "data/lookups/find_lot.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "production/orders/machine_order.h"
#include "production/orders/order_lookups.h"
#include "production/orders/order_store.h"
#include "production/orders/work_time.h"
#include "production/production_fixture.h"
#include "number_refusal.h"

namespace productiontest {
namespace {

// Fixture for the order tests: the constructor adds workers, a yarn and stock to the base data,
// order() builds an order that passes the checks, and save() runs it while recording the lot
// questions. A test changes one thing in a good order and then reads the tables back as text
// through rows() and one().
class MachineOrders : public ProductionTest {
public:
    MachineOrders()
    {
        // The four workers differ in what the worker lookup judges: W1 is usable, W2 is out of
        // service (USE_OX '1'), W3 belongs to a team the lookup leaves out, and W4 has an
        // apostrophe in the name, doubled here because it sits inside an SQL literal.
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W1', '김편직', '0', '3011')");
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W2', '김퇴사', '1', '3011')");
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W3', '김보조', '0', '3039')");
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W4', 'Lam O''Van', '0', '3031')");
        // Combination 1 of the style knits yarn Y1; lot L-1 has two boxes in stock, L-9 none.
        exec("INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE) VALUES ('2612000001', '0101', 1, 1, 'Y1')");
        exec("INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE) VALUES ('2612000001', '0101', 1, 2, 'Y1')");
        // The boxes differ in barcode alone, so a stock count for L-1 must give 2. A test that
        // changes this loop also changes the counts in Lookups.
        for (const char* b : {"B1", "B2"})
            exec(QString("INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, BRAND, "
                         "YARN_KG) VALUES ('%1', '01', 'A1', '0101', '2612000001', 1, 'Y1', 'L-1', 'BR', 20)")
                     .arg(b));
    }

    // The defaults must stay valid for every check of the save, because the refusal cases spoil a
    // field or two of this order and expect the message for exactly that. Serials and read stamps
    // are left at their defaults, which makes it a new order.
    production::MachineOrder order(const QString& machine = "0001", const QString& nameNo = "1")
    {
        production::MachineOrder o;
        o.orderDate = "2026/12/14";
        o.machCode = machine;
        o.comCode = "0101";
        o.poNo = "2612000001";
        o.styleNo = "ST-1";
        o.wsSerl = "1";
        o.nameNo = nameNo;
        // Both shifts get the same settings as text, the way the struct carries them. With 660
        // minutes the day comes to 25.0 x 660 x 90 / 100 = 14850 turns, 14850 / 1000 = 14.85 rolls
        // and 14.85 x 22.40 = 332.64 kg, the figures the tests read back.
        for (production::ShiftSettings* s : {&o.day, &o.night}) {
            s->tgtRpm = "25.0";
            s->rpm = "24.5";
            s->chgRate = "90";
            s->unitCount = "1000";
            s->rollKg = "22.40";
            s->lotNo = "L-1";
            s->workId = "W1";
        }
        // The minutes differ (together 1440, a full day) so that a test can tell which shift's
        // time ended up in the standing order.
        o.day.workTime = "660";
        o.night.workTime = "780";
        return o;
    }

    // The save with the lot question answered `yes`; the message of a refusal in `message`.
    bool save(const production::MachineOrder& o, production::OrderShifts shifts, int* day = nullptr, int* night = nullptr,
              production::OrderMessage* message = nullptr, bool yes = true)
    {
        production::OrderSaveOptions options;
        // The callback stands in for the user's answer: true lets the save go on, false ends it
        // without a message. It must run before the transaction starts, since a question left open
        // on a screen would otherwise hold the transaction's locks for as long.
        options.lotNotInStock = [this, yes](const QString& lot) {
            asked << lot;
            EXPECT_FALSE(db().connection()->inTransaction()) << "no question while the transaction is open";
            return yes;
        };
        // The message is collected locally and copied out on request, so callers that don't care
        // may pass nothing.
        production::OrderMessage m;
        const bool ok = production::fnSaveMachineOrder(db(), o, shifts, "TESTER", options, day, night, &m);
        if (message) *message = m;
        return ok;
    }
    // One line of text for the whole order table, columns split by "|" and rows by " / ". The sort
    // by machine, shift and serial makes it comparable as a string, with D before N.
    QString orders()
    {
        return rows("SELECT ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, NAME_NO FROM MK_DAY_ORDER "
                    "ORDER BY MACH_CODE, DAY_GUBUN, ORD_SERL")
            .join(" / ");
    }
    // Lots the save asked about, in order. It is not cleared between saves, so a comparison covers
    // every save made so far in the test.
    QStringList asked;
};

// The rule is count = rpm x minutes x rate / 100, rolls = count / unit, kilograms = rolls x roll
// weight. Second row: 25 x 660 x 85 / 100 = 14025, / 1100 = 12.75, x 20 = 255.
TEST_F(MachineOrders, TargetsFollowTheSettings)
{
    struct Case {
        double rpm, minutes, rate, unit, kg;
        // Tells "no result" from "a result of zero": a rate or counter of 0 yields no targets,
        // while an RPM of 0 yields targets that are all 0.
        bool computed;
        long long count;
        double rolls, weight;
    } cases[] = {
        {25.0, 660, 90, 1000, 22.40, true, 14850, 14.85, 332.64},
        {25.0, 660, 85, 1100, 20.00, true, 14025, 12.75, 255.00},
        {25.0, 660, 0, 1000, 22.40, false, 0, 0, 0},
        {25.0, 660, 90, 0, 22.40, false, 0, 0, 0},
        {0, 660, 90, 1000, 22.40, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const auto t = production::fnOrderTargets(c.rpm, c.minutes, c.rate, c.unit, c.kg);
        ASSERT_EQ(t.has_value(), c.computed);
        // The rows without a result end here; reading through an empty optional below would be
        // undefined behaviour.
        if (!t) continue;
        EXPECT_EQ(t->count, c.count);
        EXPECT_DOUBLE_EQ(t->rolls, c.rolls);
        EXPECT_DOUBLE_EQ(t->kilograms, c.weight);
    }
    EXPECT_FALSE(production::fnOrderTargets(25, -1, 90, 1000, 22.4)) << "no minutes";
}

// Walks one machine through a first save, an update, and a second combination, then saves both
// shifts on another machine. The steps build on each other's rows, so their order matters.
TEST_F(MachineOrders, SavesNumberUpdateAndKeepTheStandingOrder)
{
    int day = 0, night = 0;
    production::OrderMessage m;
    production::MachineOrder o = order();
    ASSERT_TRUE(save(o, production::OrderShifts::Day, &day, &night, &m)) << m.text;
    EXPECT_EQ(day, 1);
    // The serial of a shift that was not part of the save stays 0.
    EXPECT_EQ(night, 0);
    // The standing order is written along with the day's line. HIDE_YN is N because the end box is
    // not ticked, and the empty field between the bars is the sample number.
    EXPECT_EQ(one("SELECT SERL, HIDE_YN, SMP_NO, WORK_ID, ROLL_DATE, WORK_TIME, ORDER_KG FROM MK_ROLL_ORDER"),
              "1|N||W1|2026/12/14|660|332.64");
    EXPECT_EQ(one("SELECT THIS_COUNT, ROLL_CNT, ORDER_KG FROM MK_DAY_ORDER"), "14850|14.85|332.64");

    // Saved again under its serial: the same line, updated.
    o.day.ordSerl = day;
    // The first save wrote the line, so its stamp is read now and carried in the panel together
    // with the serial, as for an order loaded before editing.
    ASSERT_TRUE(production::fnOrderLineStamp(db(), o.orderDate, "0001", "D", 1, &o.day.readStamp, nullptr));
    o.day.lotNo = "L-9"; // not in stock: asked, answered Yes
    o.day.ended = true;
    ASSERT_TRUE(save(o, production::OrderShifts::Day, &day, &night, &m)) << m.text;
    // One entry after two saves: the first used L-1, which is in stock and raises no question.
    EXPECT_EQ(asked, QStringList{"L-9"});
    EXPECT_EQ(orders(), "2026/12/14|0001|D|1|1");
    EXPECT_EQ(one("SELECT LOT_NO FROM MK_DAY_ORDER"), "L-9");
    // The count of 1 shows that the standing order was updated rather than added again, and the
    // ticked end box has turned HIDE_YN to Y.
    EXPECT_EQ(one("SELECT COUNT(*), MAX(HIDE_YN) FROM MK_ROLL_ORDER"), "1|Y");

    // Another combination under the day serial of the first: a second order; the first stays.
    production::MachineOrder other = order("0001", "2");
    // Serial 1 belongs to combination 1, so it does not fit this order. The save takes the next
    // free day serial, 2, instead of overwriting the line, and combination 2 gets a standing order
    // of its own.
    other.day.ordSerl = 1;
    ASSERT_TRUE(save(other, production::OrderShifts::Day, &day, &night, &m)) << m.text;
    EXPECT_EQ(day, 2);
    EXPECT_EQ(orders(), "2026/12/14|0001|D|1|1 / 2026/12/14|0001|D|2|2");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_ROLL_ORDER"), "2");

    // Both shifts of a new machine: equal serials; the standing order takes the day's serial and the
    // night's end box.
    production::MachineOrder both = order("0002");
    both.night.ended = true;
    ASSERT_TRUE(save(both, production::OrderShifts::Both, &day, &night, &m)) << m.text;
    EXPECT_EQ(day, 1);
    EXPECT_EQ(night, 1);
    // The work time is the day's 660, not the night's 780 or the sum, while the night's end box
    // alone is enough to set HIDE_YN.
    EXPECT_EQ(one("SELECT SERL, HIDE_YN, WORK_TIME FROM MK_ROLL_ORDER WHERE MACH_CODE = '0002'"), "1|Y|660");
    // The numbering uses scratch rows in this table; after the successful saves none may be left
    // behind.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCHEDULE_CNT"), "0");
}

// Day and night are numbered apart: a day order of combination 2 first, then both shifts of
// combination 1 are day 2 and night 1. Each shift is found under its own serial; a shift that
// names no serial, or another one, where its fabric has an order already is refused, not doubled.
TEST_F(MachineOrders, EachShiftIsFoundUnderItsOwnSerial)
{
    int day = 0, night = 0;
    production::OrderMessage m;
    ASSERT_TRUE(save(order("0001", "2"), production::OrderShifts::Day, &day, &night, &m)) << m.text;
    ASSERT_EQ(day, 1);
    production::MachineOrder o = order("0001", "1");
    // Combination 1 has no order in either shift yet, so the foreign serial is simply not used and
    // a new one is given. Once such an order exists, the same panel is refused, as the last case
    // below shows.
    o.day.ordSerl = 1; // the day panel still names the order of combination 2
    ASSERT_TRUE(production::fnOrderLineStamp(db(), o.orderDate, "0001", "D", 1, &o.day.readStamp, nullptr));
    ASSERT_TRUE(save(o, production::OrderShifts::Both, &day, &night, &m)) << m.text;
    // Day serial 1 is taken by combination 2, so the day becomes 2; the night shift has no orders
    // and starts at 1. The two serials of one save may therefore differ.
    EXPECT_EQ(day, 2);
    EXPECT_EQ(night, 1);
    const QString pair = "2026/12/14|0001|D|1|2 / 2026/12/14|0001|D|2|1 / 2026/12/14|0001|N|1|1";
    ASSERT_EQ(orders(), pair);

    // From here the panels name their own lines, and the stamps are read by shift and serial
    // separately. Mixing them up would point the night at a line that does not exist.
    o.day.ordSerl = day;
    o.night.ordSerl = night;
    ASSERT_TRUE(production::fnOrderLineStamp(db(), o.orderDate, "0001", "D", 2, &o.day.readStamp, nullptr));
    ASSERT_TRUE(production::fnOrderLineStamp(db(), o.orderDate, "0001", "N", 1, &o.night.readStamp, nullptr));
    o.night.rpm = "23.0";
    ASSERT_TRUE(save(o, production::OrderShifts::Both, &day, &night, &m)) << m.text;
    EXPECT_EQ(day, 2);
    EXPECT_EQ(night, 1);
    EXPECT_EQ(orders(), pair);
    // The text "23.0" comes back as the number 23, so the column is compared without the decimal.
    EXPECT_EQ(one("SELECT RPM FROM MK_DAY_ORDER WHERE DAY_GUBUN = 'N'"), "23");
    EXPECT_EQ(one("SELECT SERL FROM MK_ROLL_ORDER WHERE NAME_NO = 1"), "2") << "the day's serial";

    // Combination 1 owns day 2 and night 1. A panel naming something else would add a second order
    // for the same fabric, so the save refuses and its message names the line that exists, for
    // example 야간-1 when the night panel says 2 or 0.
    struct Case {
        const char* what;
        int daySerial, nightSerial;
        production::OrderShifts shifts;
        const char* named;
    } cases[] = {
        {"the night under the day's serial", 2, 2, production::OrderShifts::Both, "야간-1"},
        {"a new night panel", 2, 0, production::OrderShifts::Both, "야간-1"},
        {"a new day panel", 0, 0, production::OrderShifts::Day, "주간-2"},
        {"the day under the other combination's serial", 1, 1, production::OrderShifts::Day, "주간-2"},
    };
    // RPM and UP_DATE are in the snapshot so that a line that was merely touched shows up too, not
    // just one added or removed.
    const QString before = rows("SELECT DAY_GUBUN, ORD_SERL, RPM, UP_DATE FROM MK_DAY_ORDER ORDER BY 1, 2").join(" / ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        production::MachineOrder again = o;
        again.day.ordSerl = c.daySerial;
        again.night.ordSerl = c.nightSerial;
        // Both shifts get a new RPM although one may be acceptable. In the first case day 2 is
        // right and the night is wrong; a day line left at 21.0 would reveal a half-written save.
        again.night.rpm = "21.0";
        again.day.rpm = "21.0";
        EXPECT_FALSE(save(again, c.shifts, &day, &night, &m));
        EXPECT_EQ(m.title, "저장실패");
        EXPECT_TRUE(m.text.contains(c.named)) << m.text;
        EXPECT_EQ(rows("SELECT DAY_GUBUN, ORD_SERL, RPM, UP_DATE FROM MK_DAY_ORDER ORDER BY 1, 2").join(" / "), before);
        EXPECT_FALSE(db().connection()->inTransaction());
    }
}

// A stored date may be written with dashes while the order carries slashes. The save has to find
// serial 3 under both spellings; otherwise it would add a second line for the same day. The stored
// spelling is kept.
TEST_F(MachineOrders, ADashedOrderIsUpdatedNotDoubled)
{
    ASSERT_TRUE(exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO) "
                     "VALUES ('2026-12-14', '0001', 'D', 3, '0101', '2612000001', 1, 1)"));
    production::MachineOrder o = order();
    o.day.ordSerl = 3;
    production::OrderMessage m;
    ASSERT_TRUE(save(o, production::OrderShifts::Day, nullptr, nullptr, &m)) << m.text;
    EXPECT_EQ(orders(), "2026-12-14|0001|D|3|1");
}

TEST_F(MachineOrders, RefusalsWriteNothing)
{
    // Another save's scratch rows are no business of this one.
    ASSERT_TRUE(exec("INSERT INTO MK_SCHEDULE_CNT (SC_DATE, MACH_CODE, DAY_GUBUN, NEW_SERL, SAVE_TAG) "
                     "VALUES ('2026/12/14', '0003', 'D', 1, 'other')"));
    // A case is one change to a valid order plus the shifts to save and the message expected. The
    // title is compared whole, the text by a part of it.
    struct Case {
        const char* what;
        // Takes the order by reference and runs on a fresh one for each case, so changes do not
        // add up.
        std::function<void(production::MachineOrder&)> change;
        production::OrderShifts shifts;
        QString title;
        QString textPart;
        bool yes = true;
        // The old screen's box: the missing worker or minutes and a failed save plain, a check's refusal a warning.
        production::OrderMessage::Box box = production::OrderMessage::Box::Warning;
    };
    const auto plain = production::OrderMessage::Box::Plain;
    // The limits are probed just past the edge: 1441 minutes, 101 percent, a lot of 21 characters.
    // Cases with two faults fix the order of the checks: a missing worker or missing minutes is
    // reported before a missing combination or machine. "9O" ends in the letter O, so it must fail
    // as a number instead of being read as 9.
    const std::vector<Case> cases = {
        {"lot not in stock, No", [](auto& o) { o.day.lotNo = "L-9"; }, production::OrderShifts::Day, "", "", false},
        {"no worker", [](auto& o) { o.day.workId.clear(); }, production::OrderShifts::Day, "작업자누락", "작업자를 선택하십시오", true, plain},
        {"night panel, no worker", [](auto& o) { o.night.workId.clear(); }, production::OrderShifts::Night, "작업자 누락",
         "작업자를 선택하십시오.", true, plain},
        {"toolbar, night worker out of service", [](auto& o) { o.night.workId = "W2"; }, production::OrderShifts::Both,
         "작업자누락", "작업자를 선택하십시오", true, plain},
        {"no minutes", [](auto& o) { o.day.workTime.clear(); }, production::OrderShifts::Day, "가동시간 누락", "가동시간", true, plain},
        {"RPM too high", [](auto& o) { o.day.tgtRpm = "1000"; }, production::OrderShifts::Day, "자료에러", "목표 RPM"},
        {"RPM two decimals", [](auto& o) { o.day.rpm = "24.55"; }, production::OrderShifts::Day, "자료에러", "가동 RPM"},
        {"counter not whole", [](auto& o) { o.day.unitCount = "10.5"; }, production::OrderShifts::Day, "자료에러", "절당COUNT"},
        {"minutes above a day", [](auto& o) { o.day.workTime = "1441"; }, production::OrderShifts::Day, "자료에러", "가동시간"},
        {"cut weight", [](auto& o) { o.night.rollKg = "10000"; }, production::OrderShifts::Night, "자료에러", "절 중 량"},
        {"efficiency", [](auto& o) { o.day.chgRate = "101"; }, production::OrderShifts::Day, "자료에러", "가  동  률"},
        {"not a number", [](auto& o) { o.day.chgRate = "9O"; }, production::OrderShifts::Day, "자료에러", "가  동  률"},
        {"lot too long", [](auto& o) { o.day.lotNo = QString(21, 'L'); }, production::OrderShifts::Day, "자료에러", "LOT NO"},
        {"no combination", [](auto& o) { o.nameNo.clear(); }, production::OrderShifts::Day, "자료에러", "기본 항목"},
        {"no combination, no worker", [](auto& o) { o.nameNo.clear(); o.day.workId.clear(); }, production::OrderShifts::Day,
         "작업자누락", "작업자를 선택하십시오", true, plain},
        {"no machine, no minutes", [](auto& o) { o.machCode.clear(); o.day.workTime.clear(); }, production::OrderShifts::Day,
         "가동시간 누락", "가동시간", true, plain},
        {"outside the date window", [](auto& o) { o.orderDate = "2026/11/02"; }, production::OrderShifts::Day, "자료에러",
         "과거/미래"},
        {"no such machine", [](auto& o) { o.machCode = "9999"; }, production::OrderShifts::Day, "저장실패", "9999", true, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        production::MachineOrder o = order();
        c.change(o);
        production::OrderMessage m;
        EXPECT_FALSE(save(o, c.shifts, nullptr, nullptr, &m, c.yes));
        EXPECT_EQ(m.title, c.title);
        EXPECT_TRUE(m.text.contains(c.textPart)) << m.text;
        // A declined lot question leaves the title empty because the user has already decided;
        // there is no message whose box could be checked.
        if (!c.title.isEmpty()) {
            EXPECT_EQ(m.box, c.box);
        }
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER"), "0");
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_ROLL_ORDER"), "0");
        // A transaction left open by one refusal would reach into the next case, so it is checked
        // inside the loop.
        EXPECT_FALSE(db().connection()->inTransaction());
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCHEDULE_CNT WHERE SAVE_TAG = 'other'"), "1");
    production::MachineOrder o = order();
    // The unchanged order saves, which proves the refusals came from the changes. The save removes
    // its own scratch rows by tag, leaving the one marked 'other'.
    ASSERT_TRUE(save(o, production::OrderShifts::Day));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCHEDULE_CNT"), "1") << "another save's scratch rows survive";
}

// The writer's own date refusals, whole, in the work language.
TEST_F(MachineOrders, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    // Both texts are given in full and compared with equality, unlike the part matches elsewhere.
    // 2026/02/30 has the right shape but is no calendar day, so it must be told apart from a real
    // day outside the window.
    const struct {
        const char* what;
        const char* date;
        const char *korean, *vietnamese;
    } cases[] = {
        {"a date that is no day", "2026/02/30", "작업일자가 날짜가 아닙니다.", "Ngày làm việc không phải là ngày hợp lệ."},
        {"outside the date window", "2026/11/02", "과거/미래 데이터는 저장할 수 없습니다.", "Không thể lưu dữ liệu quá khứ/tương lai."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& text) {
            // Runs once for each expected text, building the order afresh, so the same refusal is
            // raised in both languages.
            production::MachineOrder o = order();
            o.orderDate = c.date;
            production::OrderMessage m;
            EXPECT_FALSE(save(o, production::OrderShifts::Day, nullptr, nullptr, &m));
            EXPECT_EQ(m.text, QString::fromUtf8(text));
        });
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER"), "0");
}

TEST_F(MachineOrders, ALotTakenWhileTheQuestionIsOpenRefuses)
{
    // The day lot is in stock; while the user answers the night lot's question, another workstation
    // issues the day lot's boxes.
    production::MachineOrder o = order();
    // L-9 has no stock, so the night lot raises the question that gives the other workstation its
    // moment. The day lot L-1 passes the first look without one.
    o.night.lotNo = "L-9";
    production::OrderSaveOptions options;
    // The callback empties the stock and answers yes with the result of the delete. The save must
    // look at the stock again after the questions; trusting the first look would write an order
    // for a lot that is gone.
    options.lotNotInStock = [&](const QString&) { return exec("DELETE FROM MK_BLOCKSTATUS"); };
    production::OrderMessage m;
    EXPECT_FALSE(production::fnSaveMachineOrder(db(), o, production::OrderShifts::Both, "TESTER", options, nullptr, nullptr, &m));
    // The message names L-1, which the user was not asked about, and not L-9, which was accepted.
    EXPECT_TRUE(m.text.contains("L-1")) << m.text;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SCHEDULE_CNT"), "0");
}

// Adds order lines and issued yarn to the order fixture. Yarn is issued to combination 1 on
// machine 0001 alone, so the lines on 0002 can be deleted freely while those on 0001 meet the yarn
// check.
class OrderDeletes : public MachineOrders {
public:
    OrderDeletes()
    {
        // Day and night of combination 1 on machine 0001, with yarn issued to it; a third order on 0002.
        orderLine("0001", "D", 1, "1");
        orderLine("0001", "N", 1, "1");
        orderLine("0002", "D", 1, "2");
        orderLine("0002", "N", 1, "2");
        exec("INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) "
             "VALUES ('P1', '2026/12/14', '2612000001', '0101', '1', 1, '0001')");
        exec("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE) "
             "VALUES ('P1', '2026/12/14', '2612000001', '0101', '0001', 'Y1', 'L-1', '01', 'A1')");
    }
    // Each line gets 330 minutes, half of a 660-minute shift, so that two lines in one shift add
    // up and a later sharing-out is visible. The function returns void because ASSERT_TRUE leaves
    // by a plain return.
    void orderLine(const QString& machine, const QString& shift, int serial, const QString& nameNo, const QString& date = "2026/12/14")
    {
        ASSERT_TRUE(exec(QString("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, "
                                 "NAME_NO, TGT_RPM, CHG_RATE, UNITCOUNT, ROLL_KG, WORK_TIME) "
                                 "VALUES ('%1', '%2', '%3', %4, '0101', '2612000001', 1, %5, 25, 90, 1000, 22.4, 330)")
                             .arg(date, machine, shift)
                             .arg(serial)
                             .arg(nameNo)));
    }
    production::OrderLineKey key(const QString& machine, const QString& shift, int serial)
    {
        // Filled by position, so a change in the order of the key's fields must be followed here.
        // Date, customer and style are fixed; a test picks its line by machine, shift and serial.
        return {"2026/12/14", machine, shift, serial, "0101", "2612000001", "1", "1", false};
    }
    // Lists machine and shift without the serial, enough here because the table of cases has one
    // line per machine and shift.
    QString left()
    {
        return rows("SELECT MACH_CODE, DAY_GUBUN FROM MK_DAY_ORDER ORDER BY MACH_CODE, DAY_GUBUN").join(" ").replace('|', ' ');
    }
};

TEST_F(OrderDeletes, TableOfCases)
{
    using K = production::OrderDeleteKind;
    const QString all = "0001 D 0001 N 0002 D 0002 N";
    // Ticked lines may go while another order still covers the issued yarn; the last one may not.
    // Shown lines are refused as soon as yarn was issued. The two refusal texts differ in the
    // spaces between their sentences, and the comparison notices that.
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QString>> lines; // machine, shift
        K kind;
        bool deleted;
        QString left;
        QString textPart;
    } cases[] = {
        {"one of two orders with issued yarn goes", {{"0001", "D"}}, K::Ticked, true, "0001 N 0002 D 0002 N", ""},
        {"both ticked: the second is the last, neither goes", {{"0001", "D"}, {"0001", "N"}}, K::Ticked, false, all,
         "삭제할 스케줄로 투입된 원사가 있습니다.  자료가 삭제되지 않았습니다."},
        {"shown: any issued yarn refuses", {{"0001", "D"}}, K::Shown, false, all, "삭제할 스케줄로 투입된 원사가 있습니다. 자료가 삭제되지 않았습니다."},
        {"no yarn: both shown go", {{"0002", "D"}, {"0002", "N"}}, K::Shown, true, "0001 D 0001 N", ""},
        {"a refusal after three deletions undoes them", {{"0002", "D"}, {"0002", "N"}, {"0001", "D"}, {"0001", "N"}}, K::Ticked,
         false, all, "0001 야간-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<production::OrderLineKey> keys;
        // The order of the keys is kept, since the last case depends on it: three lines go first,
        // then 0001 N is the last one covering the yarn, is refused, and takes the other three
        // deletions back with it.
        for (const auto& [m, s] : c.lines) keys.push_back(key(m, s, 1));
        production::OrderMessage msg;
        EXPECT_EQ(production::fnDeleteMachineOrders(db(), keys, c.kind, &msg), c.deleted) << msg.text;
        EXPECT_EQ(left(), c.left);
        if (!c.deleted) {
            EXPECT_EQ(msg.title, "저장오류");
            EXPECT_TRUE(msg.text.contains(c.textPart)) << msg.text;
            EXPECT_TRUE(msg.text.contains("자료가 삭제되지 않았습니다.")) << msg.text;
            EXPECT_EQ(msg.box, production::OrderMessage::Box::Warning) << "a refusal warns";
        }
        EXPECT_FALSE(db().connection()->inTransaction());
        // Put the table back for the next case.
        ASSERT_TRUE(exec("DELETE FROM MK_DAY_ORDER"));
        // The deleting cases change the table, and the expected text of the next case starts from
        // all four lines.
        orderLine("0001", "D", 1, "1");
        orderLine("0001", "N", 1, "1");
        orderLine("0002", "D", 1, "2");
        orderLine("0002", "N", 1, "2");
    }
}

TEST_F(OrderDeletes, RollsRefuseAlsoUnderADashedDate)
{
    ASSERT_TRUE(exec("DELETE FROM MK_DAY_ORDER"));
    // Serial 4 is stored with a dashed date, while its roll and the key used for deleting have
    // slashes. A plain text comparison of the dates would miss the roll and let a produced order
    // go.
    orderLine("0002", "D", 4, "2", "2026-12-14");
    orderLine("0002", "D", 5, "2");
    ASSERT_TRUE(exec("INSERT INTO MK_DAYMAKE (ROLL_NUM, JOB_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, LOT_NO, WEIGHT, REAL_KG) "
                     "VALUES ('K002-26121401', '2026/12/14', '0002', 'D', 4, 'L-1', 20, 20)"));
    upgradeFromDashedDates();
    production::OrderMessage msg;
    EXPECT_FALSE(production::fnDeleteMachineOrders(db(), {key("0002", "D", 4)}, production::OrderDeleteKind::Ticked, &msg));
    EXPECT_TRUE(msg.text.contains("생산된 원단")) << msg.text;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER"), "2");
    // The other line goes, and the shift's work time is shared again over what is left.
    ASSERT_TRUE(production::fnDeleteMachineOrders(db(), {key("0002", "D", 5)}, production::OrderDeleteKind::Ticked, &msg)) << msg.text;
    // Before the deletion the two lines held 330 minutes each; the one left takes the whole 660.
    EXPECT_EQ(one("SELECT ORD_SERL, WORK_TIME FROM MK_DAY_ORDER"), "4|660");
    // A line deleted meanwhile is named, not passed over.
    EXPECT_FALSE(production::fnDeleteMachineOrders(db(), {key("0002", "D", 5)}, production::OrderDeleteKind::Ticked, &msg));
    // The same key is deleted twice. The second time there is no line to remove, and success would
    // hide that someone else got there first.
    EXPECT_TRUE(msg.text.contains("이미 삭제")) << msg.text;
    EXPECT_EQ(msg.box, production::OrderMessage::Box::Information) << "a delete that failed is told in an information box";
}

// The order screen's grid lists the department's machines in their number order ("2" before
// "10"), those named with letters after them.
TEST_F(MachineOrders, TheGridListsTheMachinesInNumberOrder)
{
    // The names run against the codes on purpose: sorting by code would give 10, 2, 1, 20 and
    // sorting names as text 1, 10, 2, 20. Both differ from the expected 1, 2, 10, 20.
    ASSERT_TRUE(exec("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('0021', '10', '01', 'Y'), ('0022', '2', '01', 'Y'), "
                     "('0023', '1', '01', 'Y'), ('0024', '20', '01', 'Y')"));
    // The function fills the parameters that belong to its statement, so the two must be run
    // together.
    std::vector<db::Value> params;
    const QString sql = production::fnMachineOrderGridSql("2026/12/14", "01", params);
    QStringList names;
    // Walks through the result sets and reads the name in column 3. Repeats are dropped only when
    // adjacent, so a machine whose rows are not kept together would appear twice and fail the
    // comparison.
    for (db::ResultSet& rs : db().connection()->run(sql.toStdString(), params))
        for (std::size_t r = 0; r < rs.rowCount(); ++r)
            if (const QString name = rs.text(r, 3).trimmed(); names.isEmpty() || names.back() != name) names << name;
    EXPECT_EQ(names.join(','), "1,2,10,20,K001,K002");
}

TEST_F(MachineOrders, Lookups)
{
    // Lots: the stock of the combination's yarns; sample mode by the receipts of the sample file.
    const production::LotScope scope{"0101", "2612000001", "1", "1"};
    // The blanks around the lot are ignored. The count is of boxes, hence 2 for the two barcodes.
    EXPECT_EQ(production::fnLotStockCount(db(), scope, " L-1 "), 2);
    EXPECT_EQ(production::fnLotStockCount(db(), scope, "L-9"), 0);
    EXPECT_EQ(production::fnLotStockCount(db(), {"0101", "2612000001", "1", "3"}, "L-1"), 0) << "no yarn of combination 3";
    EXPECT_EQ(production::fnLotStockCount(db(), scope, "L'1"), 0) << "a quote is a value";
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, TRUCK_NO) "
                     "VALUES ('I1', '2026/12/10', '2612000001', '0101', 'SF-7')"));
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE) "
                     "VALUES ('I1', '2026/12/10', 'Y1', 1, 'L-1', 'BR', '01', 'A1')"));
    // In sample mode the scope leaves the style serial and combination empty and names the sample
    // file instead, which is matched to the receipts through TRUCK_NO.
    production::LotScope sample{"0101", "2612000001", "", "", true, "SF-7"};
    EXPECT_EQ(production::fnLotStockCount(db(), sample, "L-1"), 2);
    // A sample's yarn received in two deliveries of one file: its boxes are counted once.
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, TRUCK_NO) "
                     "VALUES ('I2', '2026/12/11', '2612000001', '0101', 'SF-7')"));
    // The finder returns the text after FROM, so the select list has to use its alias A. Boxes
    // multiplied by the file's two receipts would give 4 instead of 2.
    EXPECT_EQ(rows("SELECT A.LOT_NO, SUM(A.BOX_CNT) FROM " + production::fnLotFinderFrom(sample)), QStringList({"L-1|2"}))
        << "the sample's lot finder lists the lot's boxes in stock";
    sample.sampleFileNo = "SF-8";
    EXPECT_EQ(production::fnLotStockCount(db(), sample, "L-1"), 0);
    // value(0) yields an empty string when there are no rows, so an empty list fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(rows("SELECT A.LOT_NO, SUM(A.BOX_CNT) FROM " + production::fnLotFinderFrom(scope)).value(0), "L-1|2")
        << "the finder lists the lot in stock";

    // The second stage: a pick is taken, a list closed without one keeps the first stage's lot.
    QString statement;
    // The callback plays the second list: it keeps the statement for the check below and returns a
    // pick, which replaces the first stage's L-1.
    EXPECT_EQ(production::fnPickLot(scope, "2026/12/14", "L-1", [&](const QString& s) { return statement = s, std::optional<QString>("L-1A"); }),
              "L-1A");
    EXPECT_TRUE(statement.contains("CHK_LOT_NO_IPHA_MULTI_1")) << statement;
    // A leftover value in this global must not be taken for a pick when the list is closed without
    // one.
    gsFindValue = "L-OTHER";
    EXPECT_EQ(production::fnPickLot(scope, "2026/12/14", "L-1", [](const QString&) { return std::optional<QString>(); }), "L-1");

    // Workers: by the whole name (a beginning names nobody), in service and of the knitting teams
    // only; a name with a quote.
    struct Case {
        // Covers the whole name, blanks around it, beginnings, an empty entry and "%". The last
        // must find nobody, which it would not if the text were used as a pattern.
        const char* typed;
        QString code;
    } workers[] = {{"김편직", "W1"}, {" 김편직 ", "W1"}, {"김편", ""}, {"김퇴사", ""}, {"김보조", ""},
                   {"Lam O'Van", "W4"}, {"Lam O'", ""}, {"", ""}, {"%", ""}};
    for (const Case& c : workers) {
        SCOPED_TRACE(c.typed);
        const auto found = production::fnWorkerByName(db(), c.typed);
        EXPECT_EQ(found ? found->first : QString(), c.code);
    }

    // Styles: the customer's open ones; samples: the customer's own.
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P1', 'OPEN', 'N')"));
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P2', 'CLOSED', 'Y')"));
    ASSERT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0202', 'P3', 'OTHER', 'N')"));
    // CLOSED drops out because IS_OVER is Y, OTHER because it belongs to another customer.
    EXPECT_EQ(rows("SELECT STYLE_NO FROM MK_JSTYLE WHERE " + production::fnOrderStyleCondition("0101")), QStringList{"OPEN"});
    ASSERT_TRUE(exec("INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, SMP_STATUS, STYLE_NO) VALUES ('S1', '0101', '01', 'F-100')"));
    ASSERT_TRUE(exec("INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, SMP_STATUS, STYLE_NO) VALUES ('S2', '0202', '01', 'F-100')"));
    ASSERT_TRUE(exec("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL) VALUES ('S1', 'B', 1)"));
    ASSERT_TRUE(exec("INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL) VALUES ('S2', 'B', 1)"));
    // The typed "F-1" finds style F-100, so a partial entry is enough here, unlike for workers. S2
    // has the same style and a request row too, which leaves the customer as the reason it is
    // missing.
    EXPECT_EQ(rows("SELECT SMP_MAIN.SMP_NO FROM " + production::fnSampleFinderFrom("0101", "F-1")), QStringList{"S1"});
}

} // namespace
} // namespace productiontest
