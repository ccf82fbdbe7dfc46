// KNTI0722 and its save: the proposal from shipments, the dong ledger and the month's earlier
// cut-off dates; the save as one transaction that reads every stored row again, with the VAT
// following the amount and rows equal to what is stored skipped.
#include "finance/unbilled/unbilled_fixture.h"

namespace {

using namespace financetest;

TEST_F(Unbilled, TheProposalIsShippedLessBilledLessEarlierUnbilled)
{
    const QStringList l = listed();
    ASSERT_EQ(l.size(), 3) << l.join("\n").toStdString() << ": P4 is billed whole";
    // 0 customer .. 22 WS_SERL, 23 and 24 the stored row's order and shipped kg (none here); remaining (1,000 - 700) - (50 + 150) = 100; VAT at 2008/02's 0.1
    EXPECT_EQ(l[0], "0001|ST-100|P1|몸판|CM30 Jersey|1|1000.00|2.35|600.00|500.00|100.00|700.00|100.00|50.00|150.00|352.50|35.25||Y|0|0|0|1||");
    EXPECT_EQ(l[1], "0001|ST-200|P2|몸판|CM30 Jersey|1|1000.00|2.35|600.00|500.00|100.00|700.00|100.00|50.00|150.00|352.50|0.00||N|0|0|0|1||")
        << "VAT_YN N: no VAT";
    EXPECT_EQ(l[2].section('|', 2, 2) + "|" + l[2].section('|', 10, 11) + "|" + l[2].section('|', 14, 16), "P3|150.00|150.00|150.00|352.50|35.25")
        << "a return counts minus";

    // the earlier cut-off date shows its stored row, with nothing earlier in the month
    const QStringList tenth = listed("2008/03/10");
    ASSERT_EQ(tenth.size(), 3);
    EXPECT_EQ(tenth[0].section('|', 10, 21), "100.00|700.00|250.00|0.00|50.00|117.50|11.75||Y|117.50|0|0");
    // a VAT rate before the month missing: 0
    ASSERT_TRUE(exec("DELETE FROM VAT_RATE WHERE YYYYMM < '2008/03'"));
    EXPECT_EQ(listed()[0].section('|', 16, 16), "0.00");
}

TEST_F(Unbilled, SaveInsertsUpdatesAndDeletesInOneTransaction)
{
    std::vector<UnbilledRow> l = listing();
    ASSERT_EQ(l.size(), 3u);
    UnbilledOutcome o = save(l);
    ASSERT_EQ(o.kind, UnbilledOutcome::Saved) << o.text.toStdString();
    EXPECT_EQ(o.written, 3);
    EXPECT_EQ(o.title, "저장완료");
    EXPECT_EQ(stored(), QStringList({"P1|150|2.35|352.5|35.25||0", "P2|150|2.35|352.5|0||0", "P3|150|2.35|352.5|35.25||0"}));
    EXPECT_EQ(save(listing()).kind, UnbilledOutcome::Nothing) << "rows equal to what is stored are skipped";

    l = listing();
    ASSERT_EQ(l[0].stored.value(4), "352.50");
    l[0].noaskKg = "100";
    l[0].amount = "400.00"; // typed: the VAT follows it
    l[0].note = "클레임";
    l[1].amount = "";       // 0: delete
    l[2].mark = "1";
    o = save(l);
    ASSERT_EQ(o.kind, UnbilledOutcome::Saved) << o.text.toStdString();
    EXPECT_EQ(o.written, 3);
    EXPECT_EQ(stored(), QStringList({"P1|100|2.35|400|40|클레임|0", "P3|150|2.35|352.5|35.25||1"}));
    EXPECT_EQ(one("SELECT UP_SCODE FROM MK_NO_ASK WHERE PO_NO = 'P1' AND STD_DATE = '2008/03/20'"), "TESTER");

    // 무상 on a row of amount 0 that nothing stores
    l = listing();
    ASSERT_EQ(l.size(), 3u);
    ASSERT_EQ(l[1].poNo, "P2");
    ASSERT_TRUE(l[1].stored.isEmpty());
    l[1].amount = "0";
    l[1].mark = "1";
    std::vector<UnbilledRow> only = {l[1]};
    o = save(only);
    EXPECT_EQ(o.kind, UnbilledOutcome::Nothing);
    EXPECT_EQ(o.text, "저장할 데이터가 없습니다. ");
    EXPECT_EQ(o.title, "오류");
    EXPECT_EQ(save({}).text, "저장할 데이터가 없습니다. ");
}

TEST_F(Unbilled, ARowChangedElsewhereRefusesTheWholeSave)
{
    const std::vector<UnbilledRow> l = listing();
    ASSERT_EQ(l.size(), 3u);
    // another workstation stored the third row after this one listed it
    ASSERT_TRUE(exec("INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, NOASK_KG, ASK_UNIT_PRICE, NO_ASK_MONEY, "
                     "NO_ASK_TAX, ASK_GUBN) VALUES ('2008/03/20', '2008/03', '0001', 'P3', 1, 1, 10, 2.35, 23.50, 2.35, '0')"));
    UnbilledOutcome o = save(l);
    EXPECT_EQ(o.kind, UnbilledOutcome::Refused);
    EXPECT_EQ(o.row, 2);
    EXPECT_TRUE(o.text.startsWith("3번째 줄 (ST-300 1차): ")) << o.text.toStdString();
    EXPECT_EQ(stored(), QStringList({"P3|10|2.35|23.5|2.35||0"})) << "the first two rows are rolled back, the other's row stays";

    // removed elsewhere: a delete would otherwise find nothing, a stale update touch nothing
    std::vector<UnbilledRow> again = listing();
    ASSERT_EQ(again[2].stored.value(4), "23.50");
    ASSERT_TRUE(exec("DELETE FROM MK_NO_ASK WHERE STD_DATE = '2008/03/20'"));
    again[2].amount = "0";
    o = save({again[2]});
    EXPECT_EQ(o.kind, UnbilledOutcome::Refused);
    EXPECT_TRUE(stored().isEmpty());
    // its mark changed elsewhere
    ASSERT_EQ(save(listing()).kind, UnbilledOutcome::Saved);
    again = listing();
    ASSERT_TRUE(exec("UPDATE MK_NO_ASK SET ASK_GUBN = '1' WHERE PO_NO = 'P1' AND STD_DATE = '2008/03/20'"));
    again[0].note = "x";
    EXPECT_EQ(save(again).kind, UnbilledOutcome::Refused);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_NO_ASK WHERE NOTE = 'x'"), "0");
}

TEST_F(Unbilled, RulesAndBadInputWriteNothing)
{
    struct Case {
        const char* field;
        const char* value;
        UnbilledOutcome::Kind kind;
    };
    const Case cases[] = {
        {"price", "2.355", UnbilledOutcome::BadInput}, {"price", "abc", UnbilledOutcome::BadInput},
        {"kg", "1.001", UnbilledOutcome::BadInput},    {"kg", "1e3", UnbilledOutcome::BadInput},
        {"kg", "20,5", UnbilledOutcome::BadInput},     {"amount", "352.505", UnbilledOutcome::BadInput},
        {"note", "", UnbilledOutcome::BadInput},       {"step", "x", UnbilledOutcome::BadInput},
    };
    for (const Case& c : cases) {
        std::vector<UnbilledRow> l = listing();
        UnbilledRow& r = l[1];
        const QString v = QString::fromUtf8(c.value);
        if (QLatin1String(c.field) == QLatin1String("price")) r.unitPrice = v;
        if (QLatin1String(c.field) == QLatin1String("kg")) r.noaskKg = v;
        if (QLatin1String(c.field) == QLatin1String("amount")) r.amount = v;
        if (QLatin1String(c.field) == QLatin1String("note")) r.note = QString(101, QLatin1Char('x'));
        if (QLatin1String(c.field) == QLatin1String("step")) r.step = v;
        const UnbilledOutcome o = save(l);
        EXPECT_EQ(o.kind, c.kind) << c.field << "=" << c.value;
        EXPECT_EQ(o.row, 1) << c.field;
        EXPECT_TRUE(o.text.startsWith("저장중 오류가발생하였습니다. 저장되지 않았습니다. \n2번째 줄 (ST-200 ")) << o.text.toStdString();
    }
    const auto rule = [&](const QString& date, const QString& customer) { return finance::fnUnbilledSave(session(), date, customer, listing(), "TESTER"); };
    EXPECT_EQ(rule(kCutOff, " ").text, "거래처가 누락되었습니다. ");
    EXPECT_EQ(rule(" ", "0001").text, "미청구일자가 누락되었습니다. ");
    EXPECT_EQ(rule("2008/02/30", "0001").kind, UnbilledOutcome::Rule);
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2008/03', '0001', 'Y')"));
    const UnbilledOutcome closed = save(listing());
    EXPECT_EQ(closed.kind, UnbilledOutcome::ClosedMonth);
    EXPECT_EQ(closed.text, "정산 마감된 자료 입니다. ");
    EXPECT_EQ(closed.title, "에러");
    EXPECT_TRUE(stored().isEmpty());
}

} // namespace
