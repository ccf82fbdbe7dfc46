// The barcode shipment's scanning without the screen: the chain of checks a scanned roll passes,
// reservations (two workstations claiming one roll, releases by invoice month), the truck lists
// (two clerks ticking one row, the import), the move of up to 45 rolls and the idle watch.
#include <atomic>
#include <thread>

#include "fabric/fabric_fixture.h"
#include "fabric/invoices/roll_scan.h"
#include "platform/settings.h"

namespace {

using fabric::Claim;
using fabric::ScanRefusal;
using fabrictest::FabricDb;

QString utf8(const char* text) { return QString::fromUtf8(text); }

// ---- The check chain over a roll as the query returns it ----

fabric::ScanRoll goodRoll()
{
    // A roll that passes the whole chain against goodLine. Fields not set below, kScanReserved
    // among them, stay empty strings, and an empty kScanReserved means that no invoice holds the
    // roll. Cases spoil one value at a time, so a new check needs its passing value added here or
    // the "accepted" case fails.
    fabric::ScanRoll r;
    r.fields = QStringList(fabric::kScanFieldCount, QString());
    r.fields[fabric::kScanRoll] = "R000000000001";
    r.fields[fabric::kScanLot] = "K1";
    r.fields[fabric::kScanTg] = "HTX02";
    r.fields[fabric::kScanTf] = "02";
    r.fields[fabric::kScanTfs] = "005";
    r.fields[fabric::kScanLoopF] = "2.60";
    r.fields[fabric::kScanLoopB] = "2.80";
    r.fields[fabric::kScanLoopT] = "0.00";
    r.fields[fabric::kScanShipped] = "N";
    r.fields[fabric::kScanInspected] = "Y";
    r.fields[fabric::kScanNeedles] = "30";
    return r;
}

// Agrees with goodRoll in every value the chain compares; the loops are numbers here and text
// there, so 2.6 has to equal "2.60". shipment and loopT keep their defaults: the "accepted" case
// relies on a line that ships and a third loop equal to "0.00".
fabric::ScanLine goodLine()
{
    fabric::ScanLine l;
    l.styleNo = "KB-77";
    l.needles = "30";
    l.tg = "HTX02";
    l.tf = "02";
    l.tfs = "005";
    l.loopF = 2.6;
    l.loopB = 2.8;
    l.lot = "K1";
    return l;
}

TEST(ScanCheck, TheFirstRefusalInOrder)
{
    // One row of the table. An empty change leaves the good pair as it is, and earlier holds the
    // numbers already scanned on the panel.
    struct Case {
        const char* what;
        std::function<void(fabric::ScanLine&, fabric::ScanRoll&)> change;
        bool none = false; // no roll produced
        QStringList earlier;
        ScanRefusal expected;
    };
    // Builds a change that overwrites one field of the roll. f and value are captured by copy
    // because the returned lambda outlives this call; value points at a string literal, so the
    // pointer stays valid.
    const auto field = [](int f, const char* value) {
        return [f, value](fabric::ScanLine&, fabric::ScanRoll& r) { r.fields[f] = value; };
    };
    // Most rows spoil a single thing, so they show which refusal a fault gives. The order shows
    // where two conditions meet: a roll both scanned before and missing from the query must answer
    // Duplicate, not NotProduced.
    const std::vector<Case> cases = {
        {"accepted", {}, false, {}, ScanRefusal::None},
        {"not produced", {}, true, {}, ScanRefusal::NotProduced},
        {"duplicate before the roll query", {}, true, {"R000000000009", "R000000000001"}, ScanRefusal::Duplicate},
        {"shipped", field(fabric::kScanShipped, "Y"), false, {}, ScanRefusal::Shipped},
        {"not shipped on a return", [](auto& l, auto&) { l.shipment = false; }, false, {}, ScanRefusal::NotShipped},
        {"shipped on a return passes",
         [](auto& l, auto& r) {
             l.shipment = false;
             r.fields[fabric::kScanShipped] = "Y";
         },
         false, {}, ScanRefusal::None},
        {"merged", field(fabric::kScanInspected, "M"), false, {}, ScanRefusal::Merged},
        {"needles", [](auto& l, auto&) { l.needles = "28"; }, false, {}, ScanRefusal::Needles},
        {"fabric class", field(fabric::kScanTfs, "006"), false, {}, ScanRefusal::FabricClass},
        {"loops", [](auto& l, auto&) { l.loopT = 0.1; }, false, {}, ScanRefusal::Loops},
        {"mismatches pass on a sample style",
         [](auto& l, auto& r) {
             // Needles 12 against 30, tf 02 against 09 and loopF 9 against 2.60 would otherwise
             // refuse the roll. The style text starting with this word waives all three
             // comparisons at once.
             l.styleNo = utf8("샘플 A");
             l.needles = "12";
             r.fields[fabric::kScanTf] = "09";
             l.loopF = 9;
         },
         false, {}, ScanRefusal::None},
        {"uninspected", field(fabric::kScanInspected, "N"), false, {}, ScanRefusal::NotInspected},
        {"uninspected HTX07 passes",
         [](auto& l, auto& r) {
             // The line and the roll get the same tg, so the fabric class still agrees and the
             // result depends on the inspection mark alone.
             l.tg = r.fields[fabric::kScanTg] = "HTX07";
             r.fields[fabric::kScanInspected] = "N";
         },
         false, {}, ScanRefusal::None},
        {"reserved", field(fabric::kScanReserved, "R000000000001"), false, {}, ScanRefusal::Reserved},
        {"lot", [](auto& l, auto&) { l.lot = "K2"; }, false, {}, ScanRefusal::Lot},
        {"an empty line lot refuses a roll with a lot", [](auto& l, auto&) { l.lot = ""; }, false, {}, ScanRefusal::Lot},
        {"sample style still checks inspection",
         [](auto& l, auto& r) {
             // The waiver for samples covers the comparisons of needles, class and loops, not the
             // state of the roll itself.
             l.styleNo = utf8("샘플");
             r.fields[fabric::kScanInspected] = "N";
         },
         false, {}, ScanRefusal::NotInspected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fabric::ScanLine line = goodLine();
        fabric::ScanRoll roll = goodRoll();
        // Calling an empty std::function throws, so rows without a change skip the call. line and
        // roll are built anew for every case, and nothing carries over from the one before.
        if (c.change) c.change(line, roll);
        // An empty optional is how the check learns that the query found no roll.
        const std::optional<fabric::ScanRoll> r = c.none ? std::nullopt : std::optional(roll);
        EXPECT_EQ(fabric::fnScanCheck(line, "R000000000001", c.earlier, r), c.expected);
    }
}

TEST(ScanCheck, MessagesNameTheRollAndPadTheVietnamese)
{
    // The Vietnamese part is filled with trailing spaces to a fixed width: "Chua san xuat" has 13
    // characters, so 34 spaces follow to make 47. The comparison is exact, so trimming the text
    // breaks it.
    EXPECT_EQ(fabric::fnScanMessage(ScanRefusal::NotProduced, "07"),
              utf8("단번 : 07은 생산되지 않았습니다. \r\n\r\n") + QString("Chua san xuat").leftJustified(47));
    EXPECT_EQ(fabric::fnScanMessage(ScanRefusal::Duplicate, "R1"),
              utf8("단번 : R1은 중복 단번 입니다. 확인하세요! \r\n\r\n") + QString("Ma cuon bi trung").leftJustified(56));
    // The lot message carries no roll number, and its single trailing space is part of the
    // expected text.
    EXPECT_EQ(fabric::fnScanMessage(ScanRefusal::Lot, "R1"),
              utf8("LOT NO가 불일치 하면 등록 하실수 없습니다. \r\n\r\nNeu so LOT khong dong nhat thi khong khai bao duoc "));
    EXPECT_EQ(fabric::fnScanMessage(ScanRefusal::None, "R1"), "");
}

// ---- Moving the taken rolls ----

TEST(MoveRolls, FifteenAPairUpToFortyFiveNegativeOnAReturn)
{
    std::vector<fabric::PanelRow> rows;
    // 47 rolls with the second unticked leave 46 to move. 45 find a place, and the last one,
    // R000000000047, must come back in dropped instead of vanishing.
    for (int i = 1; i <= 47; ++i) {
        const QString roll = QString("R%1").arg(i, 12, 10, QChar('0'));
        // The values are the roll, its weight, the tick and the number that was accepted. A row
        // whose last value equals its first has passed the scan.
        rows.push_back({roll, "20", i == 2 ? "0" : "1", roll});
    }
    // A wholly blank row is neither moved nor reported as bad, which is why badRow stays 0 below.
    rows.push_back({"", "", "", ""}); // the entry row
    const fabric::MoveResult m = fabric::fnMoveRolls(rows, true);
    EXPECT_EQ(m.badRow, 0);
    ASSERT_EQ(m.placed.size(), 45u);
    // Places count from 1 and col is the left column of a pair. For index i, col is 1 + 2 * (i /
    // 15) and row is 1 + i % 15: index 14 gives column 1 row 15, index 15 gives column 3 row 1,
    // index 44 gives column 5 row 15.
    EXPECT_EQ(m.placed[0].col, 1);
    EXPECT_EQ(m.placed[14].row, 15);
    EXPECT_EQ(m.placed[15].col, 3);
    EXPECT_EQ(m.placed[15].row, 1);
    EXPECT_EQ(m.placed[44].col, 5);
    EXPECT_EQ(m.placed[44].row, 15);
    EXPECT_EQ(m.placed[1].roll, "R000000000003"); // the unticked row skipped
    EXPECT_EQ(m.placed[0].kg, "20.00");
    EXPECT_EQ(m.dropped, QStringList{"R000000000047"});

    // With false for the shipment flag the weight changes sign, so "20" becomes "-20.00"; the two
    // decimals are added in both directions.
    const fabric::MoveResult back = fabric::fnMoveRolls({{"A", "20", "1", "A"}, {"B", "20", "1", "B"}, {"C", "20", "1", "C"}}, false);
    ASSERT_EQ(back.placed.size(), 3u);
    EXPECT_EQ(back.placed[2].kg, "-20.00");
}

TEST(MoveRolls, AnUnacceptedEntryStopsBeforeAnythingMoves)
{
    // The second row has a typed number but no accepted one. badRow counts from 1, with 0 meaning
    // none, and the valid first row is not placed either, so the caller never gets half a move.
    const fabric::MoveResult m = fabric::fnMoveRolls({{"A", "20", "1", "A"}, {"TYPED", "", "", ""}, {"", "", "", ""}}, true);
    EXPECT_EQ(m.badRow, 2);
    EXPECT_TRUE(m.placed.empty());
}

// ---- Idle watch ----

TEST(IdleWatch, ReleasesOnTheFiveHundredthQuietTickOnce)
{
    struct Case {
        const char* what;
        int quietBeforeInput; // quiet ticks, then one tick with input (-1: none)
        int quietAfter;
        bool pausedAfter;
        int releases;
    };
    // The third row runs 498 quiet ticks, one with input and 499 more: 997 quiet ticks in all
    // without a release, because input starts the count again. In the fourth the release comes at
    // tick 500 and the other 400 add nothing.
    for (const Case& c : std::vector<Case>{{"500 quiet ticks release", -1, 500, false, 1},
                                           {"499 quiet ticks do not", -1, 499, false, 0},
                                           {"input on the 499th quiet tick keeps the panel", 498, 499, false, 0},
                                           {"past 500 no second release", -1, 900, false, 1},
                                           {"nothing under a message box", -1, 900, true, 0}}) {
        SCOPED_TRACE(c.what);
        fabric::IdleWatch w;
        // The value itself does not matter; the watch reacts to its changing between ticks.
        qint64 input = 7;
        int releases = 0;
        // This tick only sets the countdown to 500 and is not one of the quiet ticks counted
        // below.
        EXPECT_FALSE(w.tick(input, false)); // the first tick resets
        EXPECT_EQ(w.countdown(), 500);
        if (c.quietBeforeInput >= 0) {
            // tick returns true on the tick that releases, so adding the results up counts the
            // releases.
            for (int i = 0; i < c.quietBeforeInput; ++i) releases += w.tick(input, false);
            // The increment comes before the call, so this tick already sees the new input value.
            releases += w.tick(++input, false);
        }
        for (int i = 0; i < c.quietAfter; ++i) releases += w.tick(input, c.pausedAfter);
        EXPECT_EQ(releases, c.releases);
    }
}

// ---- Reservations and truck lists on the database ----

class RollScanDb : public FabricDb {
protected:
    // The two keys differ in the month alone. A release or claim that compared only the paper
    // number would mix them up, and the tests below would show it.
    const fabric::InvoiceKey june{"2026/06", "S1", "000012"}, july{"2026/07", "S1", "000012"};
    // The default condition is true for every row, so a call without an argument counts the whole
    // table.
    int reservations(const QString& where = "1 = 1")
    {
        return one("SELECT COUNT(*) FROM MK_CHULHA_CHKNUM WHERE " + where).toInt();
    }
    // Looks the row up by roll number alone, so it suits tests where a roll stands on one truck
    // list; with several dates the query must name the date too.
    QString mark(const QString& roll) { return one("SELECT CHULHA_CHK FROM MK_CHK_ROLLNUM WHERE ROLL_NUM = '" + roll + "'"); }
};

TEST_F(RollScanDb, ClaimAndReleaseByInvoiceMonth)
{
    EXPECT_EQ(fabric::fnClaimRoll(*session, june, "R000000000001", "TESTER"), Claim::Claimed);
    EXPECT_EQ(fabric::fnClaimRoll(*session, june, "R000000000002", "TESTER"), Claim::Claimed);
    EXPECT_EQ(fabric::fnClaimRoll(*session, july, "R000000000003", "TESTER"), Claim::Claimed);
    // Taken by any invoice, its own included; an empty number is no roll.
    EXPECT_EQ(fabric::fnClaimRoll(*session, july, "R000000000001", "TESTER"), Claim::Taken);
    // Claiming is not repeatable: even the holder gets Taken the second time. fnClaimRolls differs
    // here and accepts rolls that its invoice already holds.
    EXPECT_EQ(fabric::fnClaimRoll(*session, june, "R000000000001", "TESTER"), Claim::Taken);
    EXPECT_EQ(fabric::fnClaimRoll(*session, june, "", "TESTER"), Claim::Failed);
    EXPECT_EQ(one("SELECT CHUL_YYMM FROM MK_CHULHA_CHKNUM WHERE ROLL_NUM = 'R000000000003'"), "2026/07");
    EXPECT_EQ(one("SELECT INS_SCODE FROM MK_CHULHA_CHKNUM WHERE ROLL_NUM = 'R000000000003'"), "TESTER");

    // Another invoice's roll stays reserved when this one lets go of it.
    ASSERT_TRUE(fabric::fnReleaseRoll(*session, july, "R000000000001"));
    // The release above reports success although it removed nothing, so true does not mean that a
    // reservation was deleted.
    EXPECT_EQ(reservations("ROLL_NUM = 'R000000000001'"), 1);

    // With no rolls, date or truck given, only the reservations are released. June's two go and
    // July's one of the three stays.
    ASSERT_TRUE(fabric::fnReleaseInvoice(*session, june, {}, "", "", "TESTER"));
    EXPECT_EQ(reservations(), 1);
    EXPECT_EQ(reservations("CHUL_YYMM = '2026/07' AND PAPER_NO = '000012'"), 1);
}

// A saved invoice claims all its rolls at once, their reservations read a few hundred at a time:
// over more than one read, a roll another invoice holds in the second refuses the claim naming
// that roll; rolls the invoice holds already stay as they are; nothing without a transaction.
TEST_F(RollScanDb, AnInvoicesRollsClaimedTogether)
{
    QStringList rolls;
    for (int i = 1; i <= 450; ++i) rolls << QString("R%1").arg(i, 12, 10, QLatin1Char('0'));
    // The invoice's own claims sit at index 3 and index 440, so both the first and a later read
    // meet a roll that is already ours.
    ASSERT_EQ(fabric::fnClaimRoll(*session, june, rolls[3], "TESTER"), Claim::Claimed);
    ASSERT_EQ(fabric::fnClaimRoll(*session, june, rolls[440], "TESTER"), Claim::Claimed);
    QString taken, error;
    EXPECT_EQ(fabric::fnClaimRolls(*session, june, rolls, "CLERK", &taken, &error), Claim::Failed) << "outside a transaction";
    struct Case {
        const char* what;
        int heldByJuly; // the roll's index, or -1
        Claim claim;
    };
    // The last two rows put the foreign roll at index 420 and index 0. Stopping after the first
    // read would miss the former.
    for (const Case& c : {Case{"every roll free or ours", -1, Claim::Claimed}, Case{"one held in the second read", 420, Claim::Taken},
                          Case{"one held in the first read", 0, Claim::Taken}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(session->BeginTrans());
        // July's claim is made in the same session and transaction, so fnClaimRolls sees it and
        // the rollback below takes it away again.
        if (c.heldByJuly >= 0) { ASSERT_EQ(fabric::fnClaimRoll(*session, july, rolls[c.heldByJuly], "OTHER"), Claim::Claimed); }
        // Emptied so that a roll named by the case before cannot satisfy the comparison.
        taken.clear();
        EXPECT_EQ(fabric::fnClaimRolls(*session, june, rolls, "CLERK", &taken, &error), c.claim) << error;
        if (c.claim == Claim::Taken) EXPECT_EQ(taken, rolls[c.heldByJuly]);
        else {
            // 2 reservations held before plus 448 new ones make 450. The new ones carry CLERK, so
            // the count of 2 for TESTER shows that the old rows were not rewritten.
            EXPECT_EQ(reservations("CHUL_YYMM = '2026/06' AND PAPER_NO = '000012'"), 450);
            EXPECT_EQ(reservations("INS_SCODE = 'TESTER'"), 2) << "the invoice's own claims stay";
        }
        // Brings the table back to the two starting reservations, which every case counts on.
        session->RollbackTrans();
    }
    EXPECT_EQ(reservations(), 2);
}

TEST_F(RollScanDb, ReleaseOfAnInvoiceFreesThePanelsTruckRows)
{
    for (const char* r : {"R000000000001", "R000000000002", "R000000000003"})
        ASSERT_TRUE(exec(QString("INSERT INTO MK_CHK_ROLLNUM (CHK_DATE, TRUCK_NO, ROLL_NUM, CHULHA_CHK) VALUES ('2026/06/10', 'T-01', "
                                 "'%1', 'Y')").arg(r)));
    // The roll numbers and the truck number are trimmed before they are matched, and the empty
    // entry is passed over. The third roll is on the same truck but not in the list, so its mark
    // must stay "Y". The invoice has no reservations here, and the call still succeeds.
    ASSERT_TRUE(fabric::fnReleaseInvoice(*session, june, {"R000000000001", " R000000000002 ", ""}, "2026/06/10", " T-01 ", "TESTER"));
    EXPECT_EQ(mark("R000000000001"), "N");
    EXPECT_EQ(mark("R000000000002"), "N");
    EXPECT_EQ(mark("R000000000003"), "Y");
    EXPECT_EQ(one("SELECT UP_SCODE FROM MK_CHK_ROLLNUM WHERE ROLL_NUM = 'R000000000001'"), "TESTER");
}

TEST_F(RollScanDb, ResetOfAllForTheListedUsersOnly)
{
    // Fixes the superuser's name, from which the default list is made, so the result does not hang
    // on the machine's settings.
    platform::Settings::setOverride("system/superuser", "ADMIN");
    struct Case {
        const char* list; // "" the default
        const char* user;
        bool may;
    };
    // By default the superuser in capitals and in small letters, as the launcher may hand either.
    for (const Case& c : std::vector<Case>{{"", "ADMIN", true},
                                           {"", "admin", true},
                                           {"", "Admin", false},
                                           {"ADMIN, admin,KIM", "admin", true},
                                           {"ADMIN,KIM", "Kim", false},
                                           {"ADMIN,KIM", "", false}}) {
        // An invalid QVariant stands for a setting that is not there, which brings in the default
        // list.
        platform::Settings::setOverride("shipment/reservationResetUsers", QString(c.list).isEmpty() ? QVariant() : QVariant(c.list));
        // Names are compared exactly, after the spaces around list entries are dropped: "Admin"
        // matches neither "ADMIN" nor "admin", and "Kim" is not "KIM". An empty user is refused.
        EXPECT_EQ(fabric::fnMayResetReservations(c.user), c.may) << c.list << " " << c.user;
    }
    platform::Settings::clearOverrides();
    ASSERT_EQ(fabric::fnClaimRoll(*session, june, "R000000000001", "TESTER"), Claim::Claimed);
    ASSERT_EQ(fabric::fnClaimRoll(*session, july, "R000000000002", "TESTER"), Claim::Claimed);
    // Takes no user, so it does not ask who may reset; that question belongs to
    // fnMayResetReservations. The rolls of both invoices go.
    ASSERT_TRUE(fabric::fnReleaseAll(*session));
    EXPECT_EQ(reservations(), 0);
}

// Two workstations claim the same rolls at once: each roll is reserved once, for one of them.
TEST_F(RollScanDb, TwoWorkstationsClaimingOneRollGetOneReservation)
{
    constexpr int kRolls = 20;
    // Each thread gets a connection of its own, so the two claims meet in the database and not in
    // a shared session.
    auto a = openWorkstation(), b = openWorkstation();
    std::vector<Claim> first(kRolls), second(kRolls);
    std::atomic<int> ready{0};
    const auto claimAll = [&](std::shared_ptr<db::Connection> c, const fabric::InvoiceKey& key, std::vector<Claim>& out) {
        db::DbSession s(c);
        // Each thread reports itself and spins until the other is there too. Without this the
        // first could finish its 20 claims before the second had opened its session, and nothing
        // would collide.
        ++ready;
        while (ready < 2) std::this_thread::yield();
        for (int i = 0; i < kRolls; ++i) out[size_t(i)] = fabric::fnClaimRoll(s, key, QString("R%1").arg(i, 12, 10, QChar('0')), "CLERK");
    };
    // std::thread copies its arguments, so std::ref is needed for the results to reach first and
    // second. Each thread writes to its own vector, which is read only after both joins.
    std::thread ta(claimAll, a, june, std::ref(first)), tb(claimAll, b, july, std::ref(second));
    ta.join();
    tb.join();
    for (int i = 0; i < kRolls; ++i) {
        SCOPED_TRACE(i);
        const bool aGot = first[size_t(i)] == Claim::Claimed, bGot = second[size_t(i)] == Claim::Claimed;
        EXPECT_NE(aGot, bGot);
        // The loser must get Taken; Failed would mean that the collision came back as an error
        // instead of an answer.
        EXPECT_EQ(aGot ? second[size_t(i)] : first[size_t(i)], Claim::Taken);
    }
    EXPECT_EQ(reservations(), kRolls);
}

TEST_F(RollScanDb, TruckListsFreeRowsAndOneClerkPerRow)
{
    ASSERT_TRUE(roll("R000000000001", "Y"));
    ASSERT_TRUE(roll("R000000000002", "Y"));
    // One row to offer and three to leave out: one already ticked, one whose roll does not exist,
    // and one for the same roll under another date.
    ASSERT_TRUE(exec("INSERT INTO MK_CHK_ROLLNUM (CHK_DATE, TRUCK_NO, ROLL_NUM, CHULHA_CHK) VALUES "
                     "('2026/06/10', 'T-01', 'R000000000001', 'N'), ('2026/06/10', 'T-01', 'R000000000002', 'Y'), "
                     "('2026/06/10', 'T-01', 'R000000000099', 'N'), ('2026/06/11', 'T-01', 'R000000000001', 'N')"));
    std::vector<QStringList> rows;
    ASSERT_TRUE(fabric::fnTruckListQuery(*session, "2026/06/10", " T-01 ", &rows));
    ASSERT_EQ(rows.size(), 1u); // the taken row and the roll never produced are not offered
    EXPECT_EQ(rows[0].value(0), "R000000000001");
    EXPECT_EQ(rows[0].value(1), "22.50");
    EXPECT_EQ(rows[0].value(2), "0");
    EXPECT_EQ(rows[0].size(), 19);
    // rows still holds the result of the query before, so this also shows that the list is emptied
    // when nothing is found.
    ASSERT_TRUE(fabric::fnTruckListQuery(*session, "2026/06/10", "T-02", &rows));
    EXPECT_TRUE(rows.empty());

    // Two clerks loaded the list; the second tick changes nothing and is refused.
    db::DbSession other(openWorkstation());
    EXPECT_EQ(fabric::fnTruckMark(*session, "2026/06/10", "T-01", "R000000000001", true, "KIM"), fabric::TruckMark::Done);
    EXPECT_EQ(fabric::fnTruckMark(other, "2026/06/10", "T-01", "R000000000001", true, "LEE"), fabric::TruckMark::Taken);
    // KIM's name is still there, so the refused tick did not overwrite who took the row. The date
    // is in the condition because the same roll is also listed for the 11th.
    EXPECT_EQ(one("SELECT UP_SCODE FROM MK_CHK_ROLLNUM WHERE CHK_DATE = '2026/06/10' AND ROLL_NUM = 'R000000000001' "
                  "AND CHULHA_CHK = 'Y'"),
              "KIM");
    EXPECT_EQ(fabric::fnTruckMark(*session, "2026/06/10", "T-01", "R000000000001", false, "KIM"), fabric::TruckMark::Done);
    EXPECT_EQ(one("SELECT CHULHA_CHK FROM MK_CHK_ROLLNUM WHERE CHK_DATE = '2026/06/10' AND ROLL_NUM = 'R000000000001'"), "N");
}

TEST_F(RollScanDb, TruckImportRefusesTheWholeFileNamingEveryBadLine)
{
    ASSERT_TRUE(roll("R000000000001", "Y"));
    ASSERT_TRUE(roll("R000000000002", "Y"));
    ASSERT_TRUE(roll("R00007", "Y"));
    // Starts at a value no import gives, so the 2 expected later must have been written by the
    // call.
    int stored = -1;
    QStringList problems;
    EXPECT_FALSE(fabric::fnImportTruckLists(*session,
                                            "2026/06/10, T-01, R000000000001\n2026/06/31, T-01, R000000000002\n"
                                            "2026/06/10, T-01, R000000000077\n2026/06/10, T-01, R00007\n",
                                            &stored, &problems));
    EXPECT_EQ(problems.size(), 3) << problems.join("\n").toStdString();
    EXPECT_TRUE(problems.value(0).startsWith("line 2:")) << problems.join("\n").toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHK_ROLLNUM"), "0");

    // The blank line is skipped and not counted in stored, and the spaces after the commas are
    // optional. The rows arrive marked "N", free to be ticked.
    ASSERT_TRUE(fabric::fnImportTruckLists(*session, "2026/06/10, T-01, R000000000001\n\n2026/06/10,T-01,R000000000002\n", &stored,
                                           &problems))
        << problems.join("\n").toStdString();
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHK_ROLLNUM WHERE CHULHA_CHK = 'N' AND TRUCK_NO = 'T-01'"), "2");
}

} // namespace
