// The truck fee documents of a period on the deposits' fixture: every kind of fee document once,
// the fee the mill paid as the document holds it in whole dong, the billed fee and VAT as the fee
// rows keep them, and a month's billed total as the deposit entry lists it.
#include "db/connection.h"
#include "db/result_set.h"
#include "finance/deposits/deposit_fixture.h"
#include "finance/reports/report_golden.h"
#include "reports/source_rows.h"

namespace truckfeestest {

using namespace financetest;

// In March 2008 of customer 0001: yarn receipts R1 (100,000 billed with VAT), R4 (5,000 not
// billed), R5 (0.4: less than a dong, no fee); invoice 7 (30,000 billed, one lot of 10 kg);
// return B1 (1,000 billed); a subcontractor's receipt S1 of two lots (4.5 + 5.5 kg, 7,000 not
// billed). R6 of April bills 8,000. R1 is paid 40,000 + 4,000.
class TruckFees : public DepositTest {
public:
    TruckFees()
    {
        EXPECT_TRUE(receipt("R1", "2008/03/05", "100000"));
        EXPECT_TRUE(receipt("R4", "2008/03/06", "5000", "N"));
        EXPECT_TRUE(receipt("R5", "2008/03/07", "0.4"));
        EXPECT_TRUE(receipt("R6", "2008/04/02", "8000"));
        for (const char* sql : {
                 "INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN, GOT_NAME) "
                 "VALUES ('2008/03', 'A1', '7', '2008/03/20', 30000, 'Y', 'Y', 'KIM')",
                 "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, STEP, CHULHA_DATE, TOT_ROLLS, TOT_KG) "
                 "VALUES ('2008/03', 'A1', '7', 0, 'P1', '0001', 1, 1, '2008/03/20', 1, 10)",
                 "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE, TRUCK_FEE, FEE_GUBUN, TAX_GUBUN, TRUCK_MAN) "
                 "VALUES ('B1', '2008/03/22', 'P1', '0001', 1000, 'Y', 'Y', 'LEE')",
                 "INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, LOT_NO, TOT_ROLLS, TOT_KG, "
                 "FEE_GUBUN, TRUCK_FEE) VALUES ('2008/03/25', '0001', 'P1', 1, 1, '0301', 'S1', 'L1', 1, 4.5, 'N', 7000), "
                 "('2008/03/25', '0001', 'P1', 1, 1, '0301', 'S1', 'L2', 1, 5.5, 'N', 7000)",
                 "UPDATE MK_TRUCK_ASK SET PAY_AMT = 40000, PAY_VAT = 4000, PAY_DATE = '2008/04/01' WHERE PAPER_NO = 'R1'",
             })
            EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }
    // KNTQ0960_TRUCK_FEES with the period, kind and `set` (0-based over the 13 values)
    QStringList fees(const char* from, const char* to, const char* kind, const QStringList& columns,
                     std::initializer_list<std::pair<int, const char*>> set = {})
    {
        QStringList v(13);
        v[0] = from, v[1] = to, v[2] = kind;
        for (const auto& [i, value] : set) v[i] = QString::fromUtf8(value);
        QStringList quoted;
        for (const QString& s : v) quoted << QLatin1Char('\'') + s + QLatin1Char('\'');
        QStringList out;
        for (db::ResultSet& rs : session().connection()->run(("EXEC KNTQ0960_TRUCK_FEES " + quoted.join(", ")).toStdString(), {}))
            out << reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive,
                                             [](const QString&, const QString& value) { return value.toDouble() != 0 || value == "0" ? QString::number(value.toDouble()) : value; });
        return out;
    }
};

const QStringList kColumns = {"DOC_KIND", "DOC_NAME", "PAPER_NO", "STD_DATE", "TRUCKER", "KG", "FEE", "FEE_GUBUN", "YYYYMM", "ASK_AMT", "ASK_VAT", "PAY_AMT", "PAY_VAT"};

TEST_F(TruckFees, EachDocumentOnceWithWhatWasPaidAndBilled)
{
    const QString r1 = "I|원사입고|R1|2008/03/05||0|100000|Y|2008/03|100000|10000|40000|4000", r4 = "I|원사입고|R4|2008/03/06||0|5000|N||0|0|0|0",
                  c7 = "C|원단출고|7|2008/03/20|KIM|10|30000|Y|2008/03|30000|3000|0|0", b1 = "B|원사반송|B1|2008/03/22|LEE|0|1000|Y|2008/03|1000|100|0|0",
                  s1 = "P|외주원단입고|S1|2008/03/25||10|7000|N||0|0|0|0", r6 = "I|원사입고|R6|2008/04/02||0|8000|Y|2008/04|8000|800|0|0";
    const struct {
        const char* what;
        const char *from, *to, *kind;
        std::initializer_list<std::pair<int, const char*>> set;
        QStringList expected;
    } cases[] = {
        {"paid: every document of the period with a fee of a dong or more", "2008/03/01", "2008/03/31", "1", {}, {r1, r4, c7, b1, s1}},
        {"paid over two months", "2008/03/01", "2008/04/30", "1", {}, {r1, r4, c7, b1, s1, r6}},
        {"billed: the billed ones of the settlement months", "2008/03/01", "2008/03/31", "2", {}, {r1, c7, b1}},
        {"billed in April", "2008/04/01", "2008/04/30", "2", {}, {r6}},
        {"another customer", "2008/03/01", "2008/03/31", "1", {{3, "0002"}}, {}},
        {"one style", "2008/03/01", "2008/04/30", "2", {{3, "0001"}, {4, "P1"}}, {r1, c7, b1, r6}},
    };
    for (const auto& c : cases) EXPECT_EQ(fees(c.from, c.to, c.kind, kColumns, c.set), c.expected) << c.what;
    // a kind the source does not know is refused, not read as every document
    EXPECT_ANY_THROW(fees("2008/03/01", "2008/03/31", "3", kColumns));
}

// A month's billed fees are what the deposit entry lists as the month's fee rows.
TEST_F(TruckFees, AMonthsBilledTotalIsTheDepositEntrysFeeRows)
{
    for (const char* month : {"2008/03", "2008/04"}) {
        const QString m = QString::fromLatin1(month);
        double billed = 0, listed = 0;
        for (const QString& r : fees((m + "/01").toUtf8().constData(), (m + "/28").toUtf8().constData(), "2", {"ASK_AMT"})) billed += r.toDouble();
        for (db::ResultSet& rs : session().connection()->run(("EXEC KNTI0708_1 '" + m + "', '0001', '2008/05/31'").toStdString(), {}))
            for (std::size_t i = 0; i < rs.rowCount(); ++i) listed += rs.text(i, 4).toDouble();
        EXPECT_EQ(billed, listed) << month;
        EXPECT_GT(billed, 0) << month;
    }
}

// "일 운송 청구량 현황": the fee documents billed in the reference day's settlement month, by customer.
TEST_F(TruckFees, TheTransportPage)
{
    QList<std::pair<int, QString>> values;
    const QStringList v = {"2008/03/31", "3", "", "2", "", "", "", "", "1", "1", "1", "", "", "", "6", "", "", ""};
    for (int i = 0; i < v.size(); ++i) values << std::pair{i + 1, v[i]};
    const QString pages = financetest::fnRenderGolden("KNTQ0721_TRUCK_1_NEW", values,
                                                      {{"TODAY", "'기준일 : 2008년 03월 31일'"}, {"USER", "'김영업'"}, {"COM_NAME", "''"}, {"STYLE", "''"}},
                                                      "tests/reports/billing/golden/KNTQ0721_TRUCK_1_NEW", session().connection());
    for (const char* t : {"원사입고", "원단출고", "원사반송", "100,000", "30,000", "1,000", "131,000", "13,100", "ST-100"})
        EXPECT_TRUE(pages.contains(QString::fromUtf8(t))) << t;
    for (const char* t : {"R4", "S1", "R6", "8,000"}) EXPECT_FALSE(pages.contains(QString::fromUtf8(t))) << t;
}

// The statements' source: in every shape and grouping, a month's paid fees and its billed fees,
// VAT and payments total what the truck fee documents of that month hold.
TEST_F(TruckFees, TheStatementsTotalTheMonthsFeeDocuments)
{
    const auto sum = [](const QStringList& rows, int column) {
        double total = 0;
        for (const QString& r : rows) total += r.split('|').value(column).toDouble();
        return total;
    };
    const QStringList figures = {"FEE", "ASK_AMT", "ASK_VAT", "PAY_AMT", "PAY_VAT"};
    for (const char* month : {"2008/03", "2008/04"})
        for (const char* kind : {"1", "2"}) {
            const QByteArray from = QByteArray(month) + "/01", to = QByteArray(month) + "/31";
            const QStringList documents = fees(from.constData(), to.constData(), kind, figures);
            ASSERT_FALSE(documents.isEmpty()) << month << kind;
            for (const char* lines : {"DOC", "CUST", "STYLE"})
                for (const char* grouping : {"", "1", "2", "3"}) {
                    SCOPED_TRACE(std::string(month) + " kind " + kind + " " + lines + " grouping " + grouping);
                    QStringList out;
                    const QString sql = QStringLiteral("EXEC KNTQ0721_TRUCK '%1', '%2', '%3', '', '%4', '%5', '', '', '', '', ''")
                                            .arg(kind, QString::fromLatin1(from), QString::fromLatin1(to), grouping, lines);
                    for (db::ResultSet& rs : session().connection()->run(sql.toStdString(), {}))
                        out << reportstest::fnSourceRows(rs, figures + QStringList{"DOC_CNT", "ASK_TOT", "PAY_TOT"}, Qt::CaseInsensitive);
                    for (int i = 0; i < figures.size(); ++i) EXPECT_EQ(sum(out, i), sum(documents, i)) << figures[i].toStdString();
                    EXPECT_EQ(sum(out, 5), documents.size()) << "each document once";
                    EXPECT_EQ(sum(out, 6), sum(documents, 1) + sum(documents, 2));
                    EXPECT_EQ(sum(out, 7), sum(documents, 3) + sum(documents, 4));
                }
        }
    // lines or a kind it does not know are refused
    EXPECT_ANY_THROW(session().connection()->run("EXEC KNTQ0721_TRUCK '1', '2008/03/01', '2008/03/31', '', '', 'ALL'", {}));
    EXPECT_ANY_THROW(session().connection()->run("EXEC KNTQ0721_TRUCK '3', '2008/03/01', '2008/03/31', '', '', 'DOC'", {}));
}

// The pages of every truck fee report of the billing panel on the fixture's March.
// The division statements (…D) name each buyer over its divisions, so that the documents of no
// division read as one group under their buyer, not as a second "(미지정)" beside another's.
TEST_F(TruckFees, TheStatementPages)
{
    const QList<std::pair<QString, QString>> month = {{"KIKAN", "'2008년 03월'"}, {"DAY_CNT", "''"}, {"STYLE", "''"}},
                                             period = {{"KIKAN", "'2008년 03월 01일 ~ 2008년 03월 31일'"}, {"DAY_CNT", "'(31일간)'"}, {"STYLE", "''"}},
                                             day = {{"TODAY", "'기준일 : 2008년 03월 31일'"}, {"USER", "'김영업'"}, {"COM_NAME", "''"}, {"STYLE", "''"}};
    const struct {
        const char *id, *golden;
        QStringList values;
        QList<std::pair<QString, QString>> formulas;
        QStringList texts, absent;
    } pages[] = {
        {"KNTQ0721_1_NEW", "KNTQ0721_1_NEW", {"2008/03/31", "3", "", "", "", "1", "1", "1", "", "", "", "6", "", "", ""}, day,
         {"일 운송료 지급 현황", "143,000", "R4", "S1"}, {"R6"}},
        {"KNTQ0721_1_NEW", "KNTQ0721_1_NEW_BILLED", {"2008/03/31", "3", "", "", "", "", "", "", "", "", "", "6", "", "", ""}, day,
         {"일 운송료 청구 현황", "영업팀 : ", "131,000"}, {"R4", "S1"}},
        {"KNTQ0721AA", "KNTQ0721AA", {"2008/03", "", ""}, month, {"운송료 지급 내역서 (전체)", "2008년 03월", "143,000", "131,000"}, {"R6"}},
        {"KNTQ0721A", "KNTQ0721A", {"2008/03", "", ""}, month, {"143,000", "5"}, {"R1"}},
        {"KNTQ0721", "KNTQ0721", {"2008/03", "0001", "", "", "", "", "", ""}, period, {"(31일간)", "143,000"}, {}},
        {"KNTQ0721C", "KNTQ0721C", {"2008/03", "0001", ""}, period, {"143,000"}, {"R1"}},
        {"KNTQ0721_B", "KNTQ0721_B", {"2008/03", "0001", "1", "", "", "", "", ""}, period, {"143,000"}, {}},
        {"KNTQ0721D", "KNTQ0721D", {"2008/03", "0001", "3", "", "", "", "", ""}, period, {"143,000", "바이어 : "}, {}},
        {"KNTQ0721_T", "KNTQ0721_T", {"2008/03", "0001", "2", "", "", "", "", ""}, period, {"143,000"}, {}},
        {"KNTQ0716AA", "KNTQ0716AA", {"2008/03", "", ""}, month, {"운송료 청구 내역서 (전체)", "131,000", "13,100", "144,100", "44,000"}, {"R4", "S1"}},
        {"KNTQ0716A", "KNTQ0716A", {"2008/03", "", ""}, month, {"131,000", "44,000"}, {"R1"}},
        {"KNTQ0716", "KNTQ0716", {"2008/03", "0001", ""}, period, {"144,100", "2008/03"}, {"R4"}},
        {"KNTQ0716C", "KNTQ0716C", {"2008/03", "0001", ""}, period, {"144,100"}, {"R1"}},
        {"KNTQ0716_B", "KNTQ0716_B", {"2008/03", "0001", "1"}, period, {"144,100"}, {}},
        {"KNTQ0716D", "KNTQ0716D", {"2008/03", "0001", "3"}, period, {"144,100", "바이어 : "}, {}},
        {"KNTQ0716_T", "KNTQ0716_T", {"2008/03", "0001", "2"}, period, {"144,100"}, {}},
        {"KNTQ0722AA", "KNTQ0722AA", {"", "", "2008/03/05", "2008/03/20"}, {}, {"2008/03/05 ~ 2008/03/20", "(16일간)", "135,000"}, {"B1", "S1"}},
        {"KNTQ0722A", "KNTQ0722A", {"", "", "2008/03/05", "2008/03/05"}, {}, {"(1일간)", "100,000"}, {"R4"}},
        {"KNTQ0722", "KNTQ0722", {"0001", "", "2008/03/01", "2008/03/31"}, {}, {"143,000"}, {}},
        {"KNTQ0722C", "KNTQ0722C", {"0001", "", "2008/03/01", "2008/03/31"}, {}, {"143,000"}, {"R1"}},
        {"KNTQ0722_B", "KNTQ0722_B", {"0001", "1", "2008/03/01", "2008/03/31"}, {}, {"143,000"}, {}},
        {"KNTQ0722D", "KNTQ0722D", {"0001", "3", "2008/03/01", "2008/03/31"}, {}, {"143,000", "바이어 : "}, {}},
        {"KNTQ0722_T", "KNTQ0722_T", {"0001", "2", "2008/03/20", "2008/03/05"}, {}, {"2008/03/20 ~ 2008/03/05"}, {"R1"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.golden);
        const QString text = financetest::fnRenderGolden(QString::fromLatin1(p.id), p.values, p.formulas,
                                                         QStringLiteral("tests/reports/billing/golden/") + QLatin1String(p.golden), session().connection());
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString();
        for (const QString& t : p.absent) EXPECT_FALSE(text.contains(t)) << t.toStdString();
    }
}

} // namespace truckfeestest
