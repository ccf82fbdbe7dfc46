// The receivables of the deposit reports: the due date and class rule, the procedure's figures per
// item and per level, and every deposit report rendered on one small fixture with its figures.
// The pages are compared with their golden descriptions (report_golden.h).
#include "data/money.h"
#include "finance/deposits/deposit_queries.h"
#include "finance/finance_fixture.h"
#include "finance/reports/receivables.h"
#include "finance/reports/report_golden.h"

namespace {

using namespace financetest;

TEST(ReceivableRules, DueDatesAndClasses)
{
    struct Due {
        const char* month;
        int after, day;
        const char* due;
    };
    // The day is taken in the month that lies the given number of months after billing, and is cut
    // to that month's length: 2008/01 with 1 and 31 gives 2008/02/29. Day 0 gives the month's end,
    // the year rolls over from 2007/12 to 2008/02, and an impossible month gives an empty text.
    const Due dues[] = {
        {"2008/03", 1, 10, "2008/04/10"}, {"2008/01", 1, 31, "2008/02/29"}, {"2007/12", 2, 15, "2008/02/15"},
        {"2008/03", 0, 0, "2008/03/31"},  {"2008/13", 1, 10, ""},
    };
    for (const Due& d : dues) EXPECT_EQ(finance::fnReceivableDueDate(d.month, d.after, d.day), d.due) << d.month << " " << d.after;

    struct Class {
        const char* month;
        const char* due;
        const char* date;
        const char* cls;
    };
    // Class 3 goes by the billing month and wins over class 2, as the second entry is not due yet
    // either. Otherwise the days past due decide: none gives 2, up to the limit gives 4, beyond it
    // 5. The last two entries stand one day apart on either side of that limit.
    const Class classes[] = {
        {"2008/03", "2008/04/10", "2008/04/30", "4"}, // overdue 20 days: long-term
        {"2008/04", "2008/05/10", "2008/04/30", "3"}, // billed in the date's month
        {"2008/03", "2008/05/10", "2008/04/30", "2"}, // not due yet
        {"2008/03", "2008/04/30", "2008/04/30", "2"}, // due that day
        {"2007/10", "2007/11/01", "2008/04/30", "5"}, // overdue 181 days
        {"2007/10", "2007/11/02", "2008/04/30", "4"}, // overdue 180 days
    };
    for (const Class& c : classes) EXPECT_EQ(finance::fnReceivableClass(c.month, c.due, c.date, 180), c.cls) << c.due;
}

class Receivables : public FinanceTest {
public:
    // Customer 0001 pays by the 10th of the next month and 0003 by the end of the second month
    // after billing, so 2007/08 falls due on 2007/10/31. One deposit of 100000 is dated
    // 2008/05/02, later than the dates the tests ask for. ST-200 is closed and has no team; GM-1
    // has no organisation at all.
    Receivables()
    {
        // The billing tables turn into item kinds: MK_MONTH_ASK gives the knitting fees (1),
        // MK_TRUCK_ASK the transport fees (3) and MK_JAEGO_ASK the stock money (4). Deposits for 1
        // and 4 are rows of their own, whereas a transport fee carries its payment and pay date in
        // the same row.
        const char* const setup[] = {
            "INSERT INTO TCF03 (SAUP_NO, SAUP_NAME) VALUES ('123-45', '(주)해솔섬유 본사')",
            "UPDATE TSL151 SET GEUL_DGU = '01', GEUL_D = 10 WHERE CUST_CODE = '0001'",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0003', 'Gamma', 'Y', 'Y')",
            "INSERT INTO TSL151 (CUST_CODE, GEUL_DGU, GEUL_D) VALUES ('0003', '02', 31)",
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0001', '007', '니트본부')",
            "INSERT INTO TSL155 (CUST_CODE, DEPT_CODE, PART_CODE, PART_NAME) VALUES ('0001', '007', '004', '수출사업부')",
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0001', '007', '004', '012', '1팀')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('T1', '싱글')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, DEPT_CODE, PART_CODE, TEAM_CODE, IS_OVER) "
            "VALUES ('0001', 'P1', 'ST-100', '007', '004', '012', 'N')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, DEPT_CODE, PART_CODE, IS_OVER, NOTE) "
            "VALUES ('0001', 'P2', 'ST-200', '007', '004', 'Y', '대납')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0003', 'G1', 'GM-1', 'N')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE) VALUES ('P1', '0001', 1, 'Jersey', 'T1')",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/01', '0001', 'P1', 1, 1, 100, 10000, 1000000, 100000)",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/04', '0001', 'P1', 1, 2, 50, 10000, 500000, 50000)",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/03', '0001', 'P2', 1, 1, 10, 20000, 200000, 0)",
            "INSERT INTO MK_MONTH_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2007/08', '0003', 'G1', 1, 1, 30, 10000, 300000, 30000)",
            "INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, INCOME_TAX, CLAIM_MONEY, "
            "CLAIM_TAX) VALUES ('2008/01', 'P1', '0001', 1, 1, '1', '2008/02/15', 600000, 60000, 10000, 1000)",
            "INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, INCOME_TAX) "
            "VALUES ('2008/01', 'P1', '0001', 1, 1, '1', '2008/05/02', 100000, 0)",
            "INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, INCOME_DATE, INCOME_MONEY, INCOME_TAX) "
            "VALUES ('2008/03', 'P2', '0001', 1, 1, '2', '2008/04/05', 50000, 0)",
            "INSERT INTO MK_TRUCK_ASK (FEE_GUBUN, PAPER_NO, BOOK_NO, STD_DATE, YYYYMM, COM_CODE, PO_NO, ASK_AMT, ASK_VAT, PAY_AMT, PAY_VAT, "
            "PAY_DATE) VALUES ('I', 'R1', '', '2008/03/05', '2008/03', '0001', 'P1', 20000, 2000, 20000, 2000, '2008/04/01')",
            "INSERT INTO MK_JAEGO_ASK (YYYYMM, COM_CODE, PO_NO, WS_SERL, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/02', '0001', 'P1', 1, 10, 10000, 100000, 10000)",
            "INSERT INTO MK_INCOME_JAEGO (YYYYMM, PO_NO, COM_CODE, WS_SERL, INCOME_DATE, INCOME_MONEY, INCOME_TAX) "
            "VALUES ('2008/02', 'P1', '0001', 1, '2008/03/20', 50000, 5000)",
        };
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }
    // The procedure's rows as "code|name|...|figures" of the chosen columns.
    QStringList call(const QString& args, const QList<int>& columns)
    {
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QStringLiteral("EXEC KNTQ08_RECEIVABLE ") + args)) << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList row;
            for (int c : columns) row << s.GData(c).trimmed();
            out << row.join('|');
        }
        return out;
    }
    QString render(const QString& id, const QStringList& values)
    {
        // The title is a quoted literal with its inner quote doubled, and the first report case
        // looks for it with a single one. No other formula is passed, so the company header has to
        // come from the stored data.
        return fnRenderGolden(id, values, {{QStringLiteral("TT_NAME"), QStringLiteral("'O''Neil 제목'")}});
    }
};

// columns: 0 COM_CODE, 9 STYLE_NO, 12 YYYYMM, 13 ITEM_KIND, 15 DUE_DATE, 16 OVER_DAYS, 17 CLASS, 19 BILLED ... 22 OUTSTANDING, 23-26 by class
const QList<int> kItem = {0, 9, 12, 13, 15, 16, 17, 19, 20, 21, 22};
// Columns 23, 25 and 26 hold the outstanding sums of classes 3, 4 and 5. Column 24 is 0 in each
// expected row, as no item of the fixture is in class 2 on 2008/04/30.
const QList<int> kSums = {0, 3, 9, 19, 20, 21, 22, 23, 24, 25, 26};

// Outstanding is billed less deposits less claims: 1100000 - 660000 - 11000 = 429000 for 2008/01,
// 80 days past its due date. An item paid in full stays in the list with 0 outstanding, as the
// transport fee does, and one not yet due shows 0 days.
TEST_F(Receivables, EachBilledItemAsOfTheDate)
{
    // Arguments by place: 1 date, 2 customer, 4 closed styles (2), 7 textile group, 8 item kind, 9
    // to 11 headquarters, part and team, 12 class (1 for all), 13 level (6 for single items), 14
    // VAT (0 without, 1 with, 2 apart). These places set no condition when empty.
    const QString all = QStringLiteral("'2008/04/30', '', '', '', '', '', '', '', '', '', '', '1', '6', '1', '1'");
    EXPECT_EQ(call(all, kItem), QStringList({
                                    "0001|ST-100|2008/01|1|2008/02/10|80|4|1100000|660000|11000|429000",
                                    "0001|ST-100|2008/02|4|2008/03/10|51|4|110000|55000|0|55000",
                                    "0001|ST-100|2008/03|3|2008/04/10|20|4|22000|22000|0|0",
                                    "0001|ST-100|2008/04|1|2008/05/10|0|3|550000|0|0|550000",
                                    "0001|ST-200|2008/03|1|2008/04/10|20|4|200000|50000|0|150000",
                                    "0003|GM-1|2007/08|1|2007/10/31|182|5|330000|0|0|330000",
                                }))
        << "a deposit after the date is left out; an advance's deposits are its own";
    // without VAT, the knitting fees of one month only, as of its last day: the deposit of the
    // next month is not yet in
    EXPECT_EQ(call("'2008/01', '0001', '', '', '', '', '', '1', '', '', '', '1', '6', '0', '1'", kItem),
              QStringList({"0001|ST-100|2008/01|1|2008/02/10|0|3|1000000|0|0|1000000"}));
}

// The amounts of the run with VAT apart must equal the run without VAT and, once the VAT is added,
// the run with it: 1000000 + 100000 = 1100000 for the first fee.
TEST_F(Receivables, TheVatApartGivesTheAmountsWithoutItAndTheVatAlone)
{
    // every item kind of the fixture: fees with deposits and claims, an advance, transport fees, stock money
    const auto args = [](const char* vat) {
        // Only place 14 varies, so the three runs select the same items.
        return QStringLiteral("'2008/04/30', '', '', '', '', '', '', '', '', '', '', '1', '6', '%1', '1'").arg(QLatin1String(vat));
    };
    const QList<int> figures = {0, 9, 12, 13, 19, 20, 21, 22};
    // Columns 27 to 30 hold the VAT of columns 19 to 22, in the same order.
    const QStringList apart = call(args("2"), {0, 9, 12, 13, 19, 20, 21, 22, 27, 28, 29, 30});
    const QStringList without = call(args("0"), figures), with = call(args("1"), figures);
    // Rows are paired by index below, so a difference in size has to end the test before a shorter
    // list is read past its end.
    ASSERT_EQ(apart.size(), without.size());
    ASSERT_EQ(apart.size(), with.size());
    for (int i = 0; i < apart.size(); ++i) {
        const QStringList a = apart[i].split('|');
        EXPECT_EQ(a.mid(0, 8).join('|'), without[i]);
        QStringList summed = a.mid(0, 4);
        // In the picked row the amounts stand at 4 to 7 and their VAT four places on. toLongLong
        // gives 0 for a text that is not a whole number, so the figures must come without
        // decimals.
        for (int c = 4; c < 8; ++c) summed << QString::number(a[c].toLongLong() + a[c + 4].toLongLong());
        EXPECT_EQ(summed.join('|'), with[i]);
    }
}

TEST_F(Receivables, LevelsSumTheItemsAndClassesKeepTheirOutstandingOnes)
{
    struct Case {
        const char* what;
        const char* args;
        QStringList rows;
    };
    // A class filter narrows the items before they are summed: with class 3 and group T1, ST-100
    // shows 550000 billed instead of 1782000. With all classes, the class columns add up to the
    // outstanding sum, as in 550000 + 634000 = 1184000 for 0001.
    const Case cases[] = {
        {"per customer", "'2008/04/30', '', '', '', '', '', '', '', '', '', '', '1', '1', '1', '1'",
         {"0001|||1982000|787000|11000|1184000|550000|0|634000|0", "0003|||330000|0|0|330000|0|0|0|330000"}},
        {"per headquarters of one customer", "'2008/04/30', '0001', '', '', '', '', '', '', '', '', '', '1', '2', '1', '1'",
         {"0001|니트본부||1982000|787000|11000|1184000|550000|0|634000|0"}},
        {"per style under the team", "'2008/04/30', '0001', '', '', '', '', '', '', '007', '004', '012', '1', '5', '1', '1'",
         {"0001|니트본부|ST-100|1782000|737000|11000|1034000|550000|0|484000|0"}},
        {"closed styles only", "'2008/04/30', '', '', '2', '', '', '', '', '', '', '', '1', '5', '1', '1'",
         {"0001|니트본부|ST-200|200000|50000|0|150000|0|0|150000|0"}},
        {"the bad ones", "'2008/04/30', '', '', '', '', '', '', '', '', '', '', '5', '1', '1', '1'",
         {"0003|||330000|0|0|330000|0|0|0|330000"}},
        {"the current month", "'2008/04/30', '', '', '', '', '', 'T1', '', '', '', '', '3', '5', '1', '1'",
         {"0001|니트본부|ST-100|550000|0|0|550000|550000|0|0|0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(call(c.args, kSums), c.rows) << c.what;
}

TEST_F(Receivables, TheOutstandingFeesAreWhatTheReceivablesEntryOffers)
{
    // the receivables deposit screen offers billed - deposits - claims per round, amount and VAT
    QString error;
    const auto rows = finance::fnDepositListing(session(), {true, finance::DepositKind::KnitFee, {}, "0001", "2008/04/30"}, &error);
    // The rows are dereferenced below, so a listing that failed has to end the test here.
    ASSERT_TRUE(rows) << error.toStdString();
    data::Decimal offered;
    for (const QStringList& r : *rows) offered += *data::Decimal::parse(r.value(23)) + *data::Decimal::parse(r.value(24));
    data::Decimal outstanding;
    // Item kind 1 keeps the procedure to the knitting fees. Without it the 55000 still open on the
    // stock money would enter the sum and the two sides would differ.
    for (const QString& r : call("'2008/04/30', '0001', '', '', '', '', '', '1', '', '', '', '1', '6', '1', '1'", {22}))
        outstanding += *data::Decimal::parse(r);
    // 429000 + 550000 + 150000, the open rest of the three knitting fees of customer 0001.
    EXPECT_EQ(outstanding.text(0), "1129000");
    EXPECT_EQ(offered.text(0), outstanding.text(0));
}

TEST_F(Receivables, EveryDepositReportPrintsItsFigures)
{
    const QString d = QStringLiteral("2008/04/30");
    // positions as the panel's buttons give them (last values)
    const QStringList misuAll = {d, "", "", "", "3", "1", "", "", "", "", "1", "1", "1", "", "", ""};
    // Each variant is a copy with one place changed, so its source keeps its values. Counted from
    // 0, place 2 is the customer and place 12 the class, where 5 selects the bad ones. misuBad
    // starts from misuAll because a list limited to 0001 would not reach Gamma's 330,000.
    QStringList misuCust = misuAll;
    misuCust[2] = "0001";
    QStringList misuBad = misuAll;
    misuBad[12] = "5";
    QStringList misuTg = misuCust;
    misuTg[5] = "2";
    struct Case {
        const char* id;
        QStringList values;
        QStringList texts;
    };
    // The totals follow from the item rows: 1,982,000 + 330,000 = 2,312,000 billed and 1,184,000 +
    // 330,000 = 1,514,000 outstanding. In KNTQ08HB_3_MISU_4 the 150,000 is ST-200, which has no
    // team. KNTQ0303_1_INCOME sums 1,100,000 + 110,000 + 550,000 = 1,760,000 for P1, without the
    // 22,000 transport fee; less 715,000 deposits and 11,000 claims, 1,034,000 remains.
    const Case cases[] = {
        {"KNTQ08HB_3_MISU_1", misuAll, {"미수금 관리 현황 (거래처별)", "O'Neil 제목", "Alpha", "Gamma", "1,982,000", "1,184,000", "634,000", "2,312,000", "1,514,000"}},
        {"KNTQ08HB_3_MISU_2", misuCust, {"거래처 : Alpha", "니트본부", "1,184,000", "Alpha 계"}},
        {"KNTQ08HB_3_MISU_3", misuCust, {"사업본부 : 니트본부", "수출사업부", "1,184,000", "니트본부 소계"}},
        {"KNTQ08HB_3_MISU_4", misuCust, {"사업부 : 수출사업부", "1팀", "1,034,000", "150,000", "1,184,000"}},
        {"KNTQ08HB_3_MISU_5", misuCust, {"ST-100", "ST-200", "1,034,000", "150,000", "1,184,000"}},
        {"KNTQ08HB_3_MISU_6", misuCust, {"STYLE NO : ST-100", "2008/02/10", "편직료", "운송료", "재고대금", "429,000", "ST-100 소계", "1,034,000"}},
        {"KNTQ08HB_3_MISU_6_TG", misuTg, {"품목별 S/# 세부", "품목 : 싱글", "싱글 계", "1,034,000", "150,000"}},
        {"KNTQ08HB_3_MISU_SUB_1", misuBad, {"악성 미수금 관리 현황 (거래처별)", "Gamma", "330,000"}},
        {"KNTQ08HB_3_MISU_SUB_2", misuBad, {"악성 미수금 관리 현황 (업체 사업본부별)", "330,000"}},
        {"KNTQ08HB_3_MISU_SUB_3", misuBad, {"악성 미수금 관리 현황 (사업본부 사업부별)", "330,000"}},
        {"KNTQ08HB_3_MISU_SUB_4", misuBad, {"악성 미수금 관리 현황 (사업부 팀별)", "330,000"}},
        {"KNTQ08HB_3_MISU_SUB_5", misuBad, {"GM-1", "330,000"}},
        {"KNTQ08HB_3_MISU_SUB_6", misuBad, {"2007/10/31", "182", "악성", "330,000"}},
        {"KNTQ08HB_3_MISU_SUB_6_TG", misuBad, {"악성 미수금 관리 현황 (품목별 S/# 세부)", "GM-1", "330,000"}},
        {"KNTQ08HB_3", {"2008/03", "", "0001", "", "3", "", "", "", "", "", ""},
         {"청구금 및 예상입금 현황", "청구월 : 2008/03", "ST-200", "2008/04/10", "200,000", "22,000", "222,000"}},
        {"KNTQ08HB_3_NEW_2", {d, "", "", "", "3", "", "", "", "", "", ""},
         {"입금 및 미입금 현황", "ST-100", "1,034,000", "Gamma", "330,000", "1,514,000"}},
        {"KNTQ08HJ1_1_CUST", {d, "", "1", "", "", ""}, {"결 제 내 역 서", "Alpha", "Gamma", "2,312,000", "1,514,000"}},
        {"KNTQ08HJ1_1_COM", {d, "", "1", "", "0001", ""}, {"거래처 : Alpha", "ST-100", "ST-200", "1,184,000"}},
        {"KNTQ08HJ1_1_DEPT", {d, "", "1", "", "0001", "", "1"}, {"사업본부 : 니트본부", "사업부 : 수출사업부", "수출사업부 소계", "1,184,000"}},
        {"KNTQ0303_1_INCOME", {"2000/01/01", d, "0001", "P1"},
         {"S/# 입금 결제 현황", "청구월 : 2008/01", "2008/02/15", "1,100,000", "660,000", "11,000", "429,000", "재고대금 입금", "2008/04 계",
          "1,760,000", "715,000", "1,034,000"}},
    };
    for (const Case& c : cases) {
        const QString pages = render(c.id, c.values);
        // The setup stores this name in TCF03, so a report that prints it has read that row.
        EXPECT_TRUE(pages.contains(QStringLiteral("(주)해솔섬유 본사"))) << c.id << " prints the company header";
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.id << ": " << t.toStdString() << "\n" << pages.toStdString();
    }
}

} // namespace
