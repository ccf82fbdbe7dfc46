// The residual write-off save: the write-off row and its loss line, a same-day rewrite, and the
// refusals that leave the database as it was (another date of the month, a closed month, values
// that do not parse or fit).
#include "settlement/residual/residual_fixture.h"

namespace {

using namespace residualtest;
using settlement::WriteOffRow;

// Follows one write-off through its first save, a rewrite on the same date and a month that
// already holds consumption lines.
TEST_F(ResidualWrites, AWriteOffWritesItsLossLineAndTheSameDayReplacesIt)
{
    ASSERT_TRUE(save("2024/03/12", {{"0001", "A", "10001", "12.35", "O'Neil"}, {"0001", "B", "10001", "-2.10", ""}}))
        << error.toStdString();
    EXPECT_EQ(writeOffs(), (QStringList{"2024/03|2024/03/12|0001|A|10001|12.35|O'Neil|TESTER",
                                        "2024/03|2024/03/12|0001|B|10001|-2.10||TESTER"}));
    // The loss line carries the write-off's kilograms in LOSS_KG, sign included, with WS_SERL and
    // STEP at 0 and the other amounts at 0.00. That pair of zeros tells it from a consumption
    // line.
    EXPECT_EQ(lossLines(), (QStringList{"2024/03|0001|A|0|0|10001|0.00|0.00|0.00|0.00|12.35|0.00|TESTER",
                                        "2024/03|0001|B|0|0|10001|0.00|0.00|0.00|0.00|-2.10|0.00|TESTER"}));

    // the same processing date again: kilograms and note replaced, one row each still
    ASSERT_TRUE(save("2024/03/12", {{"0001", "A", "10001", "3", "again"}})) << error.toStdString();
    // Rows sort by PO_NO, so first() is style A, the one saved again.
    EXPECT_EQ(writeOffs().first(), "2024/03|2024/03/12|0001|A|10001|3.00|again|TESTER");
    EXPECT_EQ(lossLines().first(), "2024/03|0001|A|0|0|10001|0.00|0.00|0.00|0.00|3.00|0.00|TESTER");
    // The second save named A alone. Two lines prove both that A was not doubled and that B,
    // absent from that call, was not removed.
    EXPECT_EQ(lossLines().size(), 2);

    // a loss line left without its write-off is rebuilt from the new one; other consumption lines stay
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, CONSUME_KG, LOSS_KG) "
                     "VALUES ('2024/03', 'C', '0001', 0, 0, '10001', 0, 99)"));
    // Same style, yarn and month as the stray loss line, but with WS_SERL and STEP at 1. A rebuild
    // that deleted by style and yarn alone would lose its 40 kg.
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, CONSUME_KG, LOSS_KG) "
                     "VALUES ('2024/03', 'C', '0001', 1, 1, '10001', 40, 1)"));
    ASSERT_TRUE(save("2024/03/13", {{"0001", "C", "10001", "7.5", ""}})) << error.toStdString();
    // The planted 99 becomes 7.50, neither kept nor added to, while the line with WS_SERL 1 still
    // reads 40.00 and 1.00.
    EXPECT_EQ(kg("SELECT WS_SERL, CONSUME_KG, LOSS_KG FROM MK_MONTH_CONSUME WHERE PO_NO = 'C' ORDER BY WS_SERL", 1, 2),
              (QStringList{"0|0.00|7.50", "1|40.00|1.00"}));

    // nothing to write: begun and committed empty
    EXPECT_TRUE(save("2024/03/12", {})) << error.toStdString();
}

TEST_F(ResidualWrites, ARefusedSaveKeepsNothing)
{
    // Puts A / 10001 on 1 March, so saving the same style and yarn for 12 March collides with
    // another date of that month.
    ASSERT_TRUE(save("2024/03/01", {{"0001", "A", "10001", "12.35", "first"}})) << error.toStdString();
    // Closes February for customer 0002 only. In the closed month case the row of 0001 comes first
    // and could be written; the refusal of the second row has to take it back.
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/02', '0002', 'Y')"));
    const QStringList before = writeOffs() + lossLines();
    // Valid rows, placed ahead of a faulty one in several cases so that a save which wrote row by
    // row without rolling back would leave them behind.
    const WriteOffRow b{"0001", "B", "10001", "1", ""}, c{"0001", "C", "10002", "2", ""};
    const struct {
        const char* what;
        QString date;
        std::vector<WriteOffRow> rows;
        QString reason;
    } cases[] = {
        {"another date of the month, third row", "2024/03/12", {b, c, {"0001", "A", "10001", "1", ""}}, "A / 10001: 2024/03/01에"},
        {"closed month", "2024/02/20", {{"0001", "B", "10001", "1", ""}, {"0002", "B", "10001", "1", ""}}, "정산 마감된 자료 입니다. "},
        {"no date", "", {b}, "처리일자"},
        {"no such day", "2024/02/30", {b}, "처리일자"},
        {"kilograms no number", "2024/03/12", {b, {"0001", "C", "10002", "1.2.3", ""}}, "C / 10002: 중량"},
        {"three decimals", "2024/03/12", {b, {"0001", "C", "10002", "1.234", ""}}, "C / 10002: 중량"},
        {"beyond the column", "2024/03/12", {{"0001", "C", "10002", "12345678901", ""}}, "C / 10002: 중량"},
        {"note too long", "2024/03/12", {{"0001", "C", "10002", "1", QString(101, 'x')}}, "비고는 100자"},
        {"style missing", "2024/03/12", {{"0001", "", "10002", "1", ""}}, "누락된 입력항목"},
        {"the same row twice", "2024/03/12", {b, b}, "B / 10001: 같은 원사"},
    };
    for (const auto& k : cases) {
        EXPECT_FALSE(save(k.date, k.rows)) << k.what;
        // Matches a fragment, since some reasons lead with the style and yarn of the row at fault,
        // as in "C / 10002: ", and go on with more words.
        EXPECT_TRUE(error.contains(k.reason)) << k.what << ": " << error.toStdString();
        // Compared after each case, so a leftover is reported under the case that caused it.
        EXPECT_EQ(writeOffs() + lossLines(), before) << k.what;
    }
}

// Breaks the pair from both ends: a weight that differs on A, and a loss line on B whose write-off
// is deleted.
TEST_F(ResidualWrites, TheCheckPairsWriteOffsWithLossLines)
{
    ASSERT_TRUE(save("2024/03/12", {{"0001", "A", "10001", "12.35", ""}, {"0001", "B", "10001", "1", ""}}));
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, CONSUME_KG, LOSS_KG) "
                     "VALUES ('2024/03', 'A', '0001', 1, 1, '10001', 40, 1)")); // a consumption line is no loss line
    EXPECT_EQ(findings(), QStringList());
    // WS_SERL = 0 picks the loss line and spares A's consumption line. 12.30 against 12.35 shows
    // that the check compares kilograms, not just the presence of a partner.
    ASSERT_TRUE(exec("UPDATE MK_MONTH_CONSUME SET LOSS_KG = 12.30 WHERE PO_NO = 'A' AND WS_SERL = 0"));
    ASSERT_TRUE(exec("DELETE FROM MK_JANSA_OFF WHERE PO_NO = 'B'"));
    EXPECT_EQ(findings(), (QStringList{"write-off without its loss line of the same kilograms: 2024/03 0001 A 10001",
                                       "loss line without its write-off: 2024/03 0001 B 10001"}));
}

TEST_F(Offsets, AnOffsetPostsItsTwoReceiptsOnce)
{
    ASSERT_TRUE(offset("10.00")) << error.toStdString();
    EXPECT_EQ(setoffs(), QStringList{"2024/05/10|A|1|B|2|10.00"});
    // Each line's note names the style on the other side: A's line says ST-B, B's says ST-A. Both
    // use the yarn and WS_SERL of their own side, and the 10 kg are booked with 0 boxes.
    EXPECT_EQ(receipts(), (QStringList{"A|2024/05/10|1|10001|상계처리|S|ST-B 상계처리|-10.00|0||",
                                       "B|2024/05/10|2|10001|상계처리|S|ST-A 상계처리|10.00|0||"}));
    // Each side gets a receipt number of its own; the two lines do not share one.
    EXPECT_EQ(one("SELECT COUNT(DISTINCT IPHA_NO) FROM MK_YARN_IPHA_MAIN"), "2");
    // the same two sides that day again, whatever the weight
    EXPECT_FALSE(offset("3"));
    EXPECT_EQ(error, "이미 존재하는 자료 입니다. 전산실로 연락바랍니다.");
    // another day is a new offset; 12.5 kg are one box each way
    ASSERT_TRUE(offset("12.5", "2024/05/11")) << error.toStdString();
    // Sorted by weight, the giving side's -12.5 kg comes first, so its -1 box precedes the
    // receiver's 1.
    EXPECT_EQ(rows("SELECT BOX_SUM FROM MK_YARN_IPHA WHERE IPHA_DATE = '2024/05/11' ORDER BY YARN_KG"), (QStringList{"-1", "1"}));

    // the checks find nothing on this, then each planted fault
    EXPECT_EQ(findings(), QStringList());
    // A fault in the boxes only: the weights of the 11 May offset still agree.
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA SET BOX_SUM = 0 WHERE IPHA_DATE = '2024/05/11' AND YARN_KG > 0"));
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA SET YARN_KG = -9 WHERE IPHA_DATE = '2024/05/10' AND YARN_KG < 0"));
    const QStringList found = findings();
    // Two faults give three findings. The -9 kg of 10 May is reported by the receipt line check
    // and again by the pairing check; the box count of 11 May only by the first.
    ASSERT_EQ(found.size(), 3) << found.join("\n").toStdString();
    EXPECT_TRUE(found[0].startsWith("offset receipt line without its offset, or its kilograms or boxes differ: 2024/05/10 "));
    EXPECT_TRUE(found[1].startsWith("offset receipt line without its offset, or its kilograms or boxes differ: 2024/05/11 "));
    EXPECT_EQ(found[2], "offset without both its receipt lines: 2024/05/10 0001 A B"); // the boxes alone leave it paired
}

// Refusals by weight, date and closed month, each with its exact message, and then the one for an
// incomplete side.
TEST_F(Offsets, ARefusedOffsetKeepsNothing)
{
    // Closing June shuts the months before it as well: the same 5 kg are refused for 10 May and 10
    // June, and accepted at the end for 1 July.
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/06', '0001', 'Y')"));
    const struct {
        const char* kg;
        const char* date;
        const char* reason;
    } cases[] = {
        {"0", "2024/05/10", "중량이 입력되지 않았습니다."},
        {"0.00", "2024/05/10", "중량이 입력되지 않았습니다."},
        {"", "2024/05/10", "중량이 입력되지 않았습니다."},
        {"-5", "2024/05/10", "중량을 0보다 작은 값을 입력할 수 없습니다.\n반품 S/#과 입고 S/#를 바꾸고 0보다 큰값으로 입력하십시오."},
        {"1.234", "2024/05/10", "중량이 올바르지 않습니다."},
        {"5", "2024/05/32", "처리일자가 올바르지 않습니다."},
        {"5", "2024/05/10", "정산 마감된 자료 입니다. "}, // June closed after open May
        {"5", "2024/06/10", "정산 마감된 자료 입니다. "},
    };
    for (const auto& k : cases) {
        EXPECT_FALSE(offset(k.kg, k.date)) << k.kg << " " << k.date;
        EXPECT_EQ(error, k.reason) << k.kg << " " << k.date;
    }
    // The default date, 10 May, is itself shut by the closed June. The message about a missing
    // entry shows that the side's fields are checked before the month.
    a.yarnCode.clear();
    EXPECT_FALSE(offset("5"));
    EXPECT_EQ(error, "누락된 입력항목이 있습니다.");
    // Neither table holds a row after all the refusals, so no case left an offset or half of its
    // receipts.
    EXPECT_EQ(setoffs() + receipts(), QStringList());
    // July is later than the closed June: open
    a.yarnCode = "10001";
    EXPECT_TRUE(offset("5", "2024/07/01")) << error.toStdString();
}


TEST_F(ResidualMonth, TheStockListsEachStyleAndYarnByItsFilters)
{
    // The fifth field is the weight left and the sixth the written-off mark, 0 until a write-off
    // is saved. A has one row for each yarn, and a negative remainder is listed like a positive
    // one.
    const QString a1 = "0001|Buyer1|ST-A|Cotton|12.35|0|10001|A", a2 = "0001|Buyer1|ST-A|Poly|-2.10|0|10002|A",
                  b1 = "0001|Buyer2|ST-B|Cotton|5.00|0|10001|B";
    // Filter values go by position: month, customer, ended styles, contact, buyer, division. Those
    // left off the end keep their defaults and do not narrow the list.
    const struct {
        const char* what;
        settlement::ResidualStockFilter filter;
        QStringList rows;
    } cases[] = {
        {"every style", {"2024/05", "0001"}, {a1, a2, b1}},
        {"ended styles", {"2024/05", "0001", "2"}, {b1}},
        {"contact", {"2024/05", "0001", "", "Kim"}, {a1, a2}},
        {"buyer", {"2024/05", "0001", "", "", "B2"}, {b1}},
        {"division", {"2024/05", "0001", "", "", "", "D1"}, {a1, a2}},
        {"another contact", {"2024/05", "0001", "", "Lee"}, {}},
        {"April", {"2024/04", "0001"}, {}},
    };
    for (const auto& k : cases) EXPECT_EQ(stock(k.filter), k.rows) << k.what;

    // written off, the row still lists what it wrote, marked
    ASSERT_TRUE(save("2024/05/20", {{"0001", "A", "10001", "12.35", ""}})) << error.toStdString();
    // Only the Cotton row turns to 1; the Poly row of the same style stays at 0, so the mark
    // belongs to style and yarn together.
    EXPECT_EQ(stock({"2024/05", "0001", "", "Kim"}), (QStringList{"0001|Buyer1|ST-A|Cotton|12.35|1|10001|A", a2}));

    // the server procedure: eight fields a row
    EXPECT_EQ(rows(" EXEC FNQTY_JAEGO \r\n'2024/05', \r\n'0001', '', '2', '', '', ''"),
              QStringList{"0001|Buyer2|ST-B|Cotton|5.00|0|10001|B"});
}

TEST_F(ResidualMonth, AModifiedOffsetMovesItsReceiptsAndTheLedgers)
{
    ASSERT_TRUE(offset("10.00")) << error.toStdString();
    // Builds the May ledger once by hand. The figures checked after the edits below come from the
    // edits' own rebuild, as the procedure is not run again here.
    ASSERT_TRUE(exec("EXEC MAGAM_FAB_NEW_1 '2024/05', '0001', '', 'TESTER'"));
    const QString ledger = "SELECT IPGO_KG FROM MK_MONTH_YARN WHERE YYYYMM = '2024/05' AND PO_NO = '%1' AND YARN_CODE = '10001'";
    // 12.35 received less 10.00 given up leaves 2.35.
    EXPECT_EQ(kg(ledger.arg("A"), 0, 0), QStringList{"2.35"});

    // The listed weight defaults to "10.00", what was just stored. The next edit has to pass
    // "12.50", because this one changes the stored weight.
    ASSERT_TRUE(edit({listedOffset("12.5")})) << error.toStdString();
    EXPECT_EQ(outcome.modified, 1);
    EXPECT_EQ(setoffs(), QStringList{"2024/05/10|A|1|B|2|12.50"});
    // Only column 0 is put to two decimals, so the box counts stay as whole numbers.
    EXPECT_EQ(kg("SELECT L.YARN_KG, L.BOX_SUM FROM MK_YARN_IPHA L WHERE L.LOT_NO = '상계처리' ORDER BY L.YARN_KG", 0, 0),
              (QStringList{"-12.50|-1", "12.50|1"}));
    EXPECT_EQ(kg(ledger.arg("A"), 0, 0), QStringList{"-0.15"}); // 12.35 received less the 12.50 given up
    // 5 received plus 12.50 from A: the edit rebuilds both styles' ledgers, not just the giver's.
    EXPECT_EQ(kg(ledger.arg("B"), 0, 0), QStringList{"17.50"});

    // to 0: the offset and both lines stay at 0
    ASSERT_TRUE(edit({listedOffset("0", false, "12.50")})) << error.toStdString();
    EXPECT_EQ(kg("SELECT YARN_KG, BOX_SUM FROM MK_YARN_IPHA WHERE LOT_NO = '상계처리' ORDER BY YARN_KG", 0, 0),
              (QStringList{"0.00|0", "0.00|0"}));
    EXPECT_EQ(findings(), QStringList());
}

TEST_F(ResidualMonth, ChangesAndCancellationsAreCountedAndCancelsLeaveNothing)
{
    ASSERT_TRUE(offset("10.00")) << error.toStdString();
    settlement::OffsetSide c{"C", "1", "10001", "ST-C"};
    // offset() books from a to b, so exchanging b and c makes it post A to C. The swap back
    // matters: listedOffset() below reads b again.
    std::swap(b, c);
    ASSERT_TRUE(offset("4")) << error.toStdString(); // A -> C
    std::swap(b, c);
    settlement::OffsetEdit second{"2024/05/10", "0001", a, c, "6", "4.00", false};
    // A cancellation needs no new weight. Its date and listed weight are replaced below, since the
    // helper fills in those of the 10 May offset.
    settlement::OffsetEdit third = listedOffset("", true);
    // the A -> B offset on another day, cancelled below
    ASSERT_TRUE(offset("3", "2024/05/11")) << error.toStdString();
    third.date = "2024/05/11";
    third.listedKg = "3.00";
    // Two changes and a cancellation in one call, over two dates: each kind is counted apart, as 2
    // and 1.
    ASSERT_TRUE(edit({listedOffset("11"), second, third})) << error.toStdString();
    EXPECT_EQ(outcome.modified, 2);
    EXPECT_EQ(outcome.cancelled, 1);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_SETOFF WHERE CHANGE_DATE = '2024/05/11'"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = '2024/05/11'"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_YARN_IPHA WHERE IPHA_DATE = '2024/05/11'"), "0");
    EXPECT_EQ(setoffs(), (QStringList{"2024/05/10|A|1|B|2|11.00", "2024/05/10|A|1|C|1|6.00"}));
    EXPECT_EQ(findings(), QStringList());

    // nothing marked: committed empty, nothing counted, the ledger not rebuilt
    ASSERT_TRUE(exec("EXEC MAGAM_FAB_NEW_1 '2024/05', '0001', '', 'TESTER'"));
    // A marker no rebuild would produce: if the empty edit below rebuilt the ledger, 999 would be
    // gone.
    ASSERT_TRUE(exec("UPDATE MK_MONTH_YARN SET IPGO_KG = 999 WHERE PO_NO = 'A' AND YARN_CODE = '10001'"));
    EXPECT_TRUE(edit({}));
    EXPECT_EQ(outcome.modified + outcome.cancelled, 0);
    EXPECT_EQ(kg("SELECT IPGO_KG FROM MK_MONTH_YARN WHERE PO_NO = 'A' AND YARN_CODE = '10001'", 0, 0), QStringList{"999.00"});
    // a change rebuilds it
    EXPECT_TRUE(edit({{"2024/05/10", "0001", a, c, "5", "6.00", false}})) << error.toStdString();
    // 12.35 received less 11 to B and 5 to C gives -3.65, so the marker has been replaced by the
    // true sum.
    EXPECT_EQ(kg("SELECT IPGO_KG FROM MK_MONTH_YARN WHERE PO_NO = 'A' AND YARN_CODE = '10001'", 0, 0), QStringList{"-3.65"});
}

TEST_F(ResidualMonth, ARefusedOrStaleChangeKeepsNothing)
{
    ASSERT_TRUE(offset("10.00")) << error.toStdString();
    ASSERT_TRUE(offset("2", "2024/05/12")) << error.toStdString();
    ASSERT_TRUE(save("2024/05/20", {{"0001", "A", "10001", "12.35", "first"}})) << error.toStdString();
    // Covers the four tables an edit could touch, read afresh at each call.
    const auto state = [&] {
        return setoffs() + receipts() + writeOffs() + lossLines();
    };
    const QStringList before = state();
    // Cancels the 12 May offset with its stored weight, so it fails only where a case has changed
    // that offset or its receipts.
    settlement::OffsetEdit later = listedOffset("", true, "2.00");
    later.date = "2024/05/12";
    // The receipt line case puts a valid change ahead of the stale one: the first row's 5 kg must
    // be undone when the second fails. In the case of a differing weight, 9 is claimed while 10.00
    // is stored.
    const struct {
        const char* what;
        const char* plant; // a change another workstation made since the listing, and its undoing
        const char* unplant;
        std::vector<settlement::OffsetEdit> rows;
        QString refusal;
    } cases[] = {
        {"negative", "", "", {listedOffset("-5")}, "중량을 0보다 작은 값을 입력할 수 없습니다.\n반품 S/#과 입고 S/#를 바꾸고 0보다 큰값으로 입력하십시오."},
        {"no number", "", "", {listedOffset("1.2.3")}, "ST-A / ST-B: 중량이 올바르지 않습니다."},
        {"listed weight differs", "", "", {listedOffset("5", false, "9")}, ""},
        {"receipt line changed, second row", "UPDATE MK_YARN_IPHA SET YARN_KG = 2.5 WHERE IPHA_DATE = '2024/05/12' AND YARN_KG > 0",
         "UPDATE MK_YARN_IPHA SET YARN_KG = 2 WHERE IPHA_DATE = '2024/05/12' AND YARN_KG > 0", {listedOffset("5"), later}, ""},
        {"offset gone", "UPDATE MK_SETOFF SET CHANGE_DATE = '2024/05/13' WHERE CHANGE_DATE = '2024/05/12'",
         "UPDATE MK_SETOFF SET CHANGE_DATE = '2024/05/12' WHERE CHANGE_DATE = '2024/05/13'", {later}, ""},
        {"June closed", "INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/06', '0001', 'Y')",
         "DELETE FROM MK_MAGAM_JUNG", {listedOffset("5")}, "정산 마감된 자료 입니다. "},
    };
    for (const auto& k : cases) {
        if (*k.plant) { ASSERT_TRUE(exec(k.plant)) << k.what; }
        // Taken after the planted change, because that change itself alters these tables in two
        // cases. The refused edit has to leave this state, not the one before planting.
        const QStringList planted = state();
        EXPECT_FALSE(edit(k.rows)) << k.what;
        EXPECT_EQ(outcome.refusal, k.refusal) << k.what << ": " << error.toStdString();
        EXPECT_EQ(state(), planted) << k.what;
        if (*k.unplant) { ASSERT_TRUE(exec(k.unplant)) << k.what; }
        // Confirms that the undoing worked, so the next case starts from the same rows.
        EXPECT_EQ(state(), before) << k.what;
    }
}

TEST_F(ResidualMonth, AWriteOffsNoteChangesWhereItWasListedAndACancelKeepsOtherLines)
{
    ASSERT_TRUE(save("2024/05/20", {{"0001", "A", "10001", "12.35", "first"}, {"0001", "B", "10001", "5", ""}}))
        << error.toStdString();
    // A consumption line on the style about to be cancelled. The cancel has to remove the line
    // with WS_SERL 0 and leave this one.
    ASSERT_TRUE(exec("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, CONSUME_KG, LOSS_KG) "
                     "VALUES ('2024/05', 'B', '0001', 1, 1, '10001', 40, 1)"));
    // The fields are month, customer, style, yarn, new note, listed note and cancel. No processing
    // date is given: the write-off of 20 May is found by its month.
    ASSERT_TRUE(editResidual({{"2024/05", "0001", "A", "10001", "O'Neil", "first", false},
                              {"2024/05", "0001", "B", "10001", "", "", true}}))
        << error.toStdString();
    EXPECT_EQ(outcome.modified, 1);
    EXPECT_EQ(outcome.cancelled, 1);
    EXPECT_EQ(writeOffs(), QStringList{"2024/05|2024/05/20|0001|A|10001|12.35|O'Neil|TESTER"});
    // A keeps its loss line since only its note changed; B keeps just the planted line.
    EXPECT_EQ(rows("SELECT PO_NO, WS_SERL FROM MK_MONTH_CONSUME ORDER BY PO_NO, WS_SERL"), (QStringList{"A|0", "B|1"}));

    const QStringList before = writeOffs() + lossLines();
    // a note changed elsewhere since the listing, a write-off gone, a cancel in a closed month
    EXPECT_FALSE(editResidual({{"2024/05", "0001", "A", "10001", "mine", "first", false}}));
    EXPECT_EQ(outcome.refusal, "");
    EXPECT_FALSE(editResidual({{"2024/05", "0001", "B", "10001", "", "", true}}));
    // Closed only now, so the two refusals above cannot be put down to the month.
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/05', '0001', 'Y')"));
    EXPECT_FALSE(editResidual({{"2024/05", "0001", "A", "10001", "", "", true}}));
    EXPECT_EQ(outcome.refusal, "정산 마감된 자료 입니다. ");
    // One comparison for the three refusals: the stale note, the write-off already cancelled and
    // the cancel in a closed month.
    EXPECT_EQ(writeOffs() + lossLines(), before);
    // a note of a closed month still changes: it books nothing; an empty note is listed as ""
    EXPECT_TRUE(editResidual({{"2024/05", "0001", "A", "10001", "", "O'Neil", false}})) << error.toStdString();
    EXPECT_TRUE(editResidual({{"2024/05", "0001", "A", "10001", "later", "", false}})) << error.toStdString();
    // Weight, date and user are as first saved after three note changes, the last two made with
    // May closed.
    EXPECT_EQ(writeOffs(), QStringList{"2024/05|2024/05/20|0001|A|10001|12.35|later|TESTER"});
}

} // namespace
