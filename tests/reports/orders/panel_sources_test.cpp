// The sources of the order report panel's weekly item, sample work order and style reports on one
// small fixture, every figure worked out by hand, and the reports' pages (golden descriptions):
//
//   style P1 "ST-1" (buyer B1): worksheet 1 (싱글저지 / 평직 / 기본, CM30), worksheet 2 (싱글저지 /
//     평직 / 골지, CM40); style P2 "ST-2" (buyer B2, ended 2008/03/01): worksheet 1 (인터록 / 리브
//     / 기본, CM30); the representative R1 of P1 and P2.
//   rounds: P1-1 step 1 100 kg ordered 03/03, step 2 50 kg 03/10; P1-2 step 1 80 kg 03/14, step 3
//     30 kg 03/20; P2-1 step 1 200 kg 02/05, step 2 40 kg 03/29.
//   allocations: P1-1 combination 1 step 1 60 kg on 03/03 raised to 80 on 03/05, step 2 50 kg on
//     03/10; combination 2 step 1 40 kg on 03/03 lowered to 25 on 03/12; P1-2 combination 1 80 kg
//     on 03/14, cancelled that day; P2-1 combination 1 200 kg on 02/05.
//   shares: P1-1/1 Y1 60 % Y2 40 %, P1-1/2 Y1 100 %, P1-2/1 Y2 100 %, P2-1/1 Y1 and Y2 50 %;
//     loss: P1-1 Y1 5 %, Y2 10 %, P2-1 Y1 5 %, Y2 10 %.
//   P1's yarn: received Y1 100 kg and Y2 50 kg on 03/05, Y1 30 kg on 03/20; Y1 10 kg returned to
//     the supplier on 03/10; issued Y1 40 kg and Y2 20 kg on 03/11.
//   shipped on P1-1 step 1: 30 kg on 03/08, 5 kg back (R1) on 03/13, 10 kg on 03/20.
#include <QRegularExpression>
#include <map>

#include "db/db_session.h"
#include "reports/panel_test.h"
#include "finance/reports/report_golden.h"
#include "reports/orders/week_report.h"

namespace {

using namespace financetest;

// The members are public because weekRows, a free function, runs call through a reference to the
// fixture. GoogleTest builds a new object for each TEST_F, so the constructor below runs once per
// test, after PanelTest's own constructor, and the connection has to be up by then.
class PanelSources : public PanelTest {
public:
    PanelSources()
    {
        // The statements run in this order and some depend on it. The two UPDATEs must follow the
        // INSERT of the allocations and stay updates: the change test expects one row to give 60
        // on 03/03 and 20 more on 03/05, and inserting 80 at once would lose the first step. The
        // second UPDATE names no STEP; combination 2 of P1-1 has a single step here, and a further
        // one would be set to 25 as well. Changing a figure moves expectations in several tests,
        // as the four sources read the same rows.
        const char* const setup[] = {
            "DELETE FROM MK_TEXTILE_GROUP",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('1', '싱글저지', 1), ('10', '인터록', 2)",
            "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('1', '01', '평직'), ('10', '02', '리브')",
            "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('1', '01', '001', '기본'), "
            "('1', '01', '002', '골지'), ('10', '02', '001', '기본')",
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'O''Neil Knit', 'Y', 'Y')",
            "INSERT INTO TCF03 (SAUP_NO, SAUP_NAME, SNAME) VALUES ('1', '(주)해솔섬유', '해솔')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, IS_OVER) VALUES ('0001', 'P1', 'ST-1', 'B1', 'N')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, IS_OVER, OVER_DATE) VALUES ('0001', 'P2', 'ST-2', 'B2', 'Y', '2008/03/01')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO) VALUES ('0001', 'R1', 'REP-1')",
            "INSERT INTO MK_MSTYLE (COM_CODE, MPO_NO, USE_YN) VALUES ('0001', 'R1', 'Y')",
            "INSERT INTO MK_MSTYLE_SUB (COM_CODE, MPO_NO, PO_NO) VALUES ('0001', 'R1', 'P1'), ('0001', 'R1', 'P2')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN) VALUES "
            "('P1', '0001', 1, '싱글 평직', '1', '01', '001', 'CM30'), ('P1', '0001', 2, '싱글 골지', '1', '01', '002', 'CM40'), "
            "('P2', '0001', 1, '인터록 리브', '10', '02', '001', 'CM30')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, ORDER_DATE) VALUES "
            "('P1', '0001', 1, 1, 100, '2008/03/03'), ('P1', '0001', 1, 2, 50, '2008/03/10'), ('P1', '0001', 2, 1, 80, '2008/03/14'), "
            "('P1', '0001', 2, 3, 30, '2008/03/20'), ('P2', '0001', 1, 1, 200, '2008/02/05'), ('P2', '0001', 1, 2, 40, '2008/03/29')",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P1', '0001', 1, 1, 'RED'), "
            "('P1', '0001', 1, 2, 'NAVY'), ('P1', '0001', 2, 1, 'RED'), ('P2', '0001', 1, 1, 'RED')",
            "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, ALLOC_KG, INS_DATE) VALUES "
            "('P1', '0001', 1, 1, 1, 60, '2008-03-03 09:00:00'), ('P1', '0001', 1, 1, 2, 50, '2008-03-10 09:00:00'), "
            "('P1', '0001', 1, 2, 1, 40, '2008-03-03 09:00:00'), ('P1', '0001', 2, 1, 1, 80, '2008-03-14 09:00:00'), "
            "('P2', '0001', 1, 1, 1, 200, '2008-02-05 09:00:00')",
            "UPDATE MK_WS_STYLE_SUB SET ALLOC_KG = 80, UP_DATE = '2008-03-05 10:00:00' WHERE PO_NO = 'P1' AND WS_SERL = 1 AND NAME_NO = 1 AND STEP = 1",
            "UPDATE MK_WS_STYLE_SUB SET ALLOC_KG = 25, UP_DATE = '2008-03-12 10:00:00' WHERE PO_NO = 'P1' AND WS_SERL = 1 AND NAME_NO = 2",
            "INSERT INTO MK_WS_STYLE_STAT (PO_NO, COM_CODE, WS_SERL, STEP, NAME_NO, STAT_DATE, STATUS) VALUES ('P1', '0001', 2, 1, 1, '2008/03/14', 'C')",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, COLOR) VALUES ('Y0001', 'CM30/1 WHITE', 'WHITE'), ('Y0002', 'CM40/1 NAVY', 'NAVY')",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
            "('P1', '0001', 1, 1, 'Y0001', 60), ('P1', '0001', 1, 1, 'Y0002', 40), ('P1', '0001', 1, 2, 'Y0001', 100), "
            "('P1', '0001', 2, 1, 'Y0002', 100), ('P2', '0001', 1, 1, 'Y0001', 50), ('P2', '0001', 1, 1, 'Y0002', 50)",
            "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO) VALUES ('P1', '0001', 1, 'Y0001', 5), "
            "('P1', '0001', 1, 'Y0002', 10), ('P2', '0001', 1, 'Y0001', 5), ('P2', '0001', 1, 'Y0002', 10)",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('I1', '2008/03/05', 'P1', '0001'), "
            "('I2', '2008/03/20', 'P1', '0001')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG) VALUES "
            "('I1', '2008/03/05', 'Y0001', 1, 'L1', '01', 'A', 100), ('I1', '2008/03/05', 'Y0002', 1, 'L2', '01', 'A', 50), "
            "('I2', '2008/03/20', 'Y0001', 1, 'L3', '01', 'A', 30)",
            "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('B1', '2008/03/10', 'P1', '0001')",
            "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, YARN_KG) VALUES ('B1', '2008/03/10', 'Y0001', 1, 'L1', 10)",
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO) VALUES ('O1', '2008/03/11', 'P1', '0001', '1', 1)",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, WEIGHT) VALUES "
            "('O1', '2008/03/11', 'P1', '0001', 'M1', 'Y0001', 'L1', '01', 'A', 40), ('O1', '2008/03/11', 'P1', '0001', 'M1', 'Y0002', 'L2', '01', 'A', 20)",
            "INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2008/03', '0', 'C1', '2008/03/08'), "
            "('2008/03', 'R1', 'C2', '2008/03/13'), ('2008/03', '0', 'C3', '2008/03/20')",
            "INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, CHULHA_DATE, TOT_ROLLS, TOT_KG) "
            "VALUES ('2008/03', '0', 'C1', 0, 'P1', '0001', 1, 1, 1, '2008/03/08', 2, 30), "
            "('2008/03', 'R1', 'C2', 0, 'P1', '0001', 1, 1, 1, '2008/03/13', 1, 5), "
            "('2008/03', '0', 'C3', 0, 'P1', '0001', 1, 1, 1, '2008/03/20', 1, 10)",
            // two receipts of March with their customers' teams, and the finance fixture's receipt without a date
            "INSERT INTO TSL157 (CUST_CODE, DEPT_CODE, PART_CODE, TEAM_CODE, TEAM_NAME) VALUES ('0002', '001', '001', '001', '1팀'), "
            "('0001', '001', '001', '002', '2팀')",
            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, RECEIPT_DATE, DEPT_CODE, PART_CODE, TEAM_CODE, STYLE_NO) VALUES "
            "('SM08.0002.03.001-0002.001.1.001', '0002', '2008/03/02', '001', '001', '001', 'F-A'), "
            "('SM08.0003.03.002-0001.001.1.001', '0001', '2008/03/01', '001', '001', '002', 'F-B')",
            "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME, TG_CODE, ORDER_KG, WIDTH, GYD) VALUES "
            "('SM08.0002.03.001-0002.001.1.001', 'B01', 1, 'Rib A', '10', 12.5, 34, 280), "
            "('SM08.0003.03.002-0001.001.1.001', 'B01', 1, 'Jersey B', '1', 20, 70, 240), "
            "('SM08.0003.03.002-0001.001.1.001', 'B02', 1, 'Rib B', '10', 4, 36, 280)",
            "INSERT INTO SMP_PATTERN (SMP_NO, BODY_GUBUN, SERL, NAME_NO, GUBUN_NAME) VALUES ('SM08.0003.03.002-0001.001.1.001', 'B01', 1, 1, 'WHITE')",
            "INSERT INTO SMP_PATTERN_SUB (SMP_NO, BODY_GUBUN, SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
            "('SM08.0003.03.002-0001.001.1.001', 'B01', 1, 1, 'Y0001', 100)",
            "INSERT INTO SMP_YARN (SMP_NO, BODY_GUBUN, SERL, YARN_CODE, LOSS_RATIO, LOSS_MAKE) VALUES "
            "('SM08.0003.03.002-0001.001.1.001', 'B01', 1, 'Y0001', 5, 2)",
        };
        // The literals hold Korean text, hence the decoding from UTF-8. GoogleTest's fatal ASSERT
        // macros can't be used in a constructor, so a failed statement is reported with its text
        // and the remaining ones still run; look at the first failure, since later ones may follow
        // from it.
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }

    // The procedure's rows, each its chosen fields joined with ' ', numbers as the source gives them.
    QStringList call(const char* procedure, const QStringList& values, const QStringList& fields)
    {
        QStringList args;
        // Doubling the inner quotes keeps a value one literal: x' OR '1' = '1 is sent as 'x'' OR
        // ''1'' = ''1'. An empty value goes as '', so the positions after it keep their places.
        for (const QString& v : values) args << QLatin1Char('\'') + QString(v).replace('\'', "''") + QLatin1Char('\'');
        db::DbSession s(gobjConnHolder->Connection());
        const bool ok = s.OpenResult(QStringLiteral("EXEC ") + QLatin1String(procedure) + QLatin1Char(' ') + args.join(", "));
        EXPECT_TRUE(ok) << s.ErrorText().toStdString();
        QStringList out;
        // The empty list alone would look like a result without rows. The EXPECT above has already
        // marked the test as failed, so a test that expects no rows can't pass on a broken call.
        if (!ok) return out;
        std::map<QString, int> at;
        // Fields are found by upper-cased name, so the procedure's column order and letter case
        // don't matter to the tests. If two columns shared a name, the later one would win.
        for (int i = 0; i < s.FieldCount(); ++i) at[s.FieldName(i).toUpper()] = i;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList row;
            for (const QString& f : fields) {
                const auto it = at.find(f);
                // The names are checked while a row is read, so a result without rows checks none
                // of them. A missing field is skipped in the row, which moves the values after it
                // one place to the left; weekRows, which goes by position, depends on the full
                // number.
                EXPECT_TRUE(it != at.end()) << procedure << ": no field " << f.toStdString();
                if (it == at.end()) continue;
                // Trimming takes off the padding of fixed-width columns. A blank field becomes an
                // empty string but keeps its separator, which is why expected rows may begin or
                // end with spaces or hold two in a row.
                const QString v = s.GData(it->second).trimmed();
                // a figure with decimals to two of them (codes such as "01" stay as they are)
                bool number = false;
                const double d = v.toDouble(&number);
                // The test for a point comes first because the pattern strips trailing zeros:
                // without it "100" would shrink to "1". With it, "57.2000" becomes "57.20" and
                // then "57.2", "150.00" becomes "150", "0.00" becomes "0", and a share of 66.4516
                // reads "66.45". Dates don't parse as numbers and pass through unchanged.
                row << (number && v.contains('.') ? QString::number(d, 'f', 2).remove(QRegularExpression("\\.?0+$")) : v);
            }
            // The separator isn't escaped, so a value with spaces inside, such as the yarn name
            // "CM40/1 NAVY", can't be split out again. That does no harm where whole rows are
            // compared.
            out << row.join(QLatin1Char(' '));
        }
        return out;
    }
    // For calls the source has to refuse. It tells an error from an empty result, which call can't
    // do without failing the test. The values go in as they are, with no doubling of quotes, so
    // the DROP TABLE value ends its own literal and the statement as a whole has to be turned
    // down.
    bool fails(const char* procedure, const QStringList& values)
    {
        QStringList args;
        for (const QString& v : values) args << QLatin1Char('\'') + v + QLatin1Char('\'');
        db::DbSession s(gobjConnHolder->Connection());
        return !s.OpenResult(QStringLiteral("EXEC ") + QLatin1String(procedure) + QLatin1Char(' ') + args.join(", "));
    }
};

// the weekly rows: the line's keys, then each period's "ordered/shipped" where either is not zero, then the totals
QStringList weekRows(PanelSources& t, const QStringList& values)
{
    // The positions used below follow from this order: the four keys take 0 to 3, period p (from
    // 0) has its ordered figure at 4 + 2p and its shipped one at 5 + 2p, so the twelfth pair sits
    // at 26 and 27 and the totals at 28 and 29. A field added in front or between shifts them all.
    QStringList fields = {"TG_CODE", "TF_CODE", "TFS_CODE", "YARN_GUBUN"};
    for (int p = 1; p <= 12; ++p) fields << QStringLiteral("ORD_%1").arg(p) << QStringLiteral("SHIP_%1").arg(p);
    fields << "ORD_TOT" << "SHIP_TOT";
    QStringList out;
    for (const QString& row : t.call("KNTQ0910_WEEK", values, fields)) {
        // Splitting at spaces works because the keys are codes and the rest are figures, none with
        // a space inside. Empty parts are kept by default, so a blank key would still hold its
        // place.
        const QStringList v = row.split(' ');
        QString line = v.mid(0, 4).join('/');
        // A period is dropped when both figures read "0", which relies on call having cut "0.00"
        // down to that. One of them being nonzero is enough: the third week's shipment of 10 kg
        // without an order shows as "3:0/10".
        for (int p = 0; p < 12; ++p)
            if (v[4 + 2 * p] != "0" || v[5 + 2 * p] != "0") line += QStringLiteral(" %1:%2/%3").arg(p + 1).arg(v[4 + 2 * p], v[5 + 2 * p]);
        // The totals are added even when no period was listed, so a line the source returns with
        // nothing but zeros would show as " = 0/0" and fail the comparison instead of going
        // unnoticed.
        out << line + QStringLiteral(" = ") + v[28] + '/' + v[29];
    }
    return out;
}

// Checks what the date cuts off in each form. Weekly to 03/14, P1-1 has 100 kg in week 1 and 50 in
// week 2, and shipped 30 - 5 = 25 in week 2. In the monthly form the same date lets the whole
// month in, so the shipment of the 20th counts too: 30 - 5 + 10 = 35.
TEST_F(PanelSources, TheWeeklyItemSourcePerWeekOrMonthAndItsConditions)
{
    struct Case {
        const char* what;
        QStringList values; // month, date, customer, PO, buyer, group, class, subclass, yarn, "1", progress, form
        QStringList rows;
    };
    // The eleventh value picks the progress: "1" open, "2" ended, "3" both; the last one the form:
    // "0" weeks, "1" months. P2 ended on 03/01, so on 03/14 it counts as ended although it has a
    // round on 03/29. In the first case P2 gives no line at all, its rounds of 02/05 and 03/29
    // lying outside 03/01 to 03/14: a line without figures is left out and not shown as zeros.
    const Case cases[] = {
        {"weekly: the month's rounds up to the date; the return minus, the 20th left out",
         {"2008/03", "2008/03/14", "", "", "", "", "", "", "", "1", "3", "0"},
         {"1/01/001/CM30 1:100/0 2:50/25 = 150/25", "1/01/002/CM40 2:80/0 = 80/0"}},
        {"monthly: the year up to the month's end, per month; the group's place before its code",
         {"2008/03", "2008/03/14", "", "", "", "", "", "", "", "1", "3", "1"},
         {"1/01/001/CM30 3:150/35 = 150/35", "1/01/002/CM40 3:110/0 = 110/0", "10/02/001/CM30 2:200/0 3:40/0 = 240/0"}},
        {"weekly, a date in a later month: the whole month", {"2008/03", "2008/04/02", "", "", "", "", "", "", "", "1", "3", "0"},
         {"1/01/001/CM30 1:100/0 2:50/25 3:0/10 = 150/35", "1/01/002/CM40 2:80/0 3:30/0 = 110/0", "10/02/001/CM30 5:40/0 = 40/0"}},
        {"진행: the styles open on the date", {"2008/03", "2008/03/14", "", "", "", "", "", "", "", "1", "1", "1"},
         {"1/01/001/CM30 3:150/35 = 150/35", "1/01/002/CM40 3:110/0 = 110/0"}},
        {"완료: those ended by it", {"2008/03", "2008/03/14", "", "", "", "", "", "", "", "1", "2", "1"}, {"10/02/001/CM30 2:200/0 3:40/0 = 240/0"}},
        {"customer", {"2008/03", "2008/03/14", "0002", "", "", "", "", "", "", "1", "3", "1"}, {}},
        {"PO", {"2008/03", "2008/03/14", "", "P2", "", "", "", "", "", "1", "3", "1"}, {"10/02/001/CM30 2:200/0 3:40/0 = 240/0"}},
        {"buyer", {"2008/03", "2008/03/14", "", "", "B1", "", "", "", "", "1", "3", "1"},
         {"1/01/001/CM30 3:150/35 = 150/35", "1/01/002/CM40 3:110/0 = 110/0"}},
        {"fabric group", {"2008/03", "2008/03/14", "", "", "", "10", "", "", "", "1", "3", "1"}, {"10/02/001/CM30 2:200/0 3:40/0 = 240/0"}},
        {"class and subclass", {"2008/03", "2008/03/14", "", "", "", "1", "01", "002", "", "1", "3", "1"}, {"1/01/002/CM40 3:110/0 = 110/0"}},
        {"yarn kind", {"2008/03", "2008/03/14", "", "", "", "", "", "", "CM30", "1", "3", "1"},
         {"1/01/001/CM30 3:150/35 = 150/35", "10/02/001/CM30 2:200/0 3:40/0 = 240/0"}},
        {"a month before any round", {"2008/01", "2008/01/31", "", "", "", "", "", "", "", "1", "3", "0"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(weekRows(*this, c.values), c.rows) << c.what;
    // The month and the date are required, unlike the customer and the other conditions, where an
    // empty value means no restriction. A month of 13 or an empty date must end in an error, as an
    // empty report could be taken for a month without orders.
    EXPECT_TRUE(fails("KNTQ0910_WEEK", {"2008/13", "2008/03/14", "", "", "", "", "", "", "", "1", "3", "0"})) << "no month";
    EXPECT_TRUE(fails("KNTQ0910_WEEK", {"2008/03", "", "", "", "", "", "", "", "", "1", "3", "0"})) << "no date";
    EXPECT_TRUE(fails("KNTQ0910_WEEK", {"2008/03", "'; DROP TABLE MK_WS_STYLE; --", "", "", "", "", "", "", "", "1", "3", "0"}));
    // This one goes through call, which doubles the quotes, so the text is compared as a customer
    // code that no row has. If any part of it took effect as a condition, the two lines of the
    // first case could come back.
    EXPECT_EQ(weekRows(*this, {"2008/03", "2008/03/14", "x' OR '1' = '1", "", "", "", "", "", "", "1", "3", "0"}), QStringList())
        << "a customer is a value";

    // the weeks of a month and the months of a year
    struct Day {
        const char* day;
        int week, month;
    };
    // Weeks count from the first of the month in blocks of seven days, whatever the weekday: 1 to
    // 7, 8 to 14, 15 to 21, 22 to 28, and the rest as week 5. The pairs 7/8, 14/15, 21/22 and
    // 28/29 stand on both sides of each border. 2008 is a leap year, so 02/29 is a real day in
    // week 5, while 02/30 and an empty text give 0.
    const Day days[] = {{"2008/03/01", 1, 3}, {"2008/03/07", 1, 3}, {"2008/03/08", 2, 3}, {"2008/03/14", 2, 3}, {"2008/03/15", 3, 3},
                        {"2008/03/21", 3, 3}, {"2008/03/22", 4, 3}, {"2008/03/28", 4, 3}, {"2008/03/29", 5, 3}, {"2008/03/31", 5, 3},
                        {"2008/02/29", 5, 2}, {"2008/12/01", 1, 12}, {"2008/02/30", 0, 0}, {"", 0, 0}};
    for (const Day& d : days) {
        // The flag has the meaning of the form in the weekly source: false gives the week of the
        // month, true the month of the year. Both must give 0 for a text that is no date, so a
        // caller can't mistake it for period 1.
        EXPECT_EQ(reports::fnWeekPeriodOf(d.day, false), d.week) << d.day;
        EXPECT_EQ(reports::fnWeekPeriodOf(d.day, true), d.month) << d.day;
    }
}

// Each row is one change of an allocation: a rise goes to RECEIVED_KG, a cut to CANCEL_KG, and
// STANDING_KG is what the combination and step hold after it. So 60 raised to 80 reads 20 0 80,
// and 40 lowered to 25 reads 0 15 25. Steps run separately: step 2 stands at 50, not at 80 + 50.
TEST_F(PanelSources, TheStyleOrderSourceChangeByChange)
{
    const QStringList fields = {"STYLE_NO", "WS_SERL", "NAME_NO", "STEP", "ORDER_DATE", "CHANGE_DATE", "RECEIVED_KG", "CANCEL_KG", "STANDING_KG", "STATUS", "STAT_DATE"};
    // The two spaces at the end are the empty STATUS and STAT_DATE. The cancelled worksheet 2
    // keeps 80 as standing and 0 as cancelled, because its cancellation is a status with a date
    // and not a change of the kilograms. Rows go by worksheet, combination and step first and by
    // change date last, which is why 03/03 follows 03/10.
    const QStringList p1 = {
        "ST-1 1 1 1 2008/03/03 2008/03/03 60 0 60  ",     "ST-1 1 1 1 2008/03/03 2008/03/05 20 0 80  ",
        "ST-1 1 1 2 2008/03/10 2008/03/10 50 0 50  ",     "ST-1 1 2 1 2008/03/03 2008/03/03 40 0 40  ",
        "ST-1 1 2 1 2008/03/03 2008/03/12 0 15 25  ",     "ST-1 2 1 1 2008/03/14 2008/03/14 80 0 80 C 2008/03/14",
    };
    EXPECT_EQ(call("KNTQ0910_STYLE_ORDER", {"0001", "P1", "2008/03/14", "", "", "", "", ""}, fields), p1);
    // The limit applies to the date of the change, not of the order: combination 2 was ordered on
    // 03/03, yet its cut of 03/12 is missing on the 11th and it still stands at 40.
    EXPECT_EQ(call("KNTQ0910_STYLE_ORDER", {"0001", "P1", "2008/03/11", "", "", "", "", ""}, fields), (QStringList{p1[0], p1[1], p1[2], p1[3]}))
        << "the changes after the date left out";
    EXPECT_EQ(call("KNTQ0910_STYLE_ORDER", {"0001", "P1", "2008/03/13", "", "", "", "", ""}, {"STATUS"}).last(), "")
        << "the cancellation is the 14th's";
    // The "U" in the last place makes the source take the member styles of R1. P2's row of 02/05
    // comes after P1's rows of March, so the style ranks before the date. P2's second round of 40
    // kg has no allocation and gives no row.
    EXPECT_EQ(call("KNTQ0910_STYLE_ORDER", {"0001", "R1", "2008/03/14", "", "", "", "", "U"}, fields),
              p1 + QStringList{"ST-2 1 1 1 2008/02/05 2008/02/05 200 0 200  "})
        << "the representative: each member style in turn";
    EXPECT_EQ(call("KNTQ0910_STYLE_ORDER", {"0001", "R1", "2008/03/14", "", "", "", "", ""}, fields), QStringList()) << "R1 itself has none";
    EXPECT_EQ(call("KNTQ0910_STYLE_ORDER", {"0002", "P1", "2008/03/14", "", "", "", "", ""}, fields), QStringList()) << "another customer's P1";
    // An empty date lifts the limit here, while the weekly source refuses it. The fixture has no
    // change after 03/14, so the rows are the same as on that day.
    EXPECT_EQ(call("KNTQ0910_STYLE_ORDER", {"0001", "P1", "", "", "", "", "", ""}, fields), p1) << "no date: every change";
}

// A need is the allocated weight times the yarn's share, raised by the loss. What is left to
// receive and to issue is each taken from that need on its own: for Y1 108.15 - 90 = 18.15 and
// 108.15 - 40 = 68.15, for Y2 57.2 - 50 = 7.2 and 57.2 - 20 = 37.2.
TEST_F(PanelSources, TheStyleNeedSourcePerColourAndYarn)
{
    // SHARE is worked back from the weights and not averaged over the combinations: Y1 has 103 of
    // 155 kg, which is 66.45 %, where the plain mean of 60 and 100 would be 80. ALLOC_KG counts
    // just the combinations that use the yarn, so Y2 shows 130 and Y1 130 + 25 = 155.
    const QStringList fields = {"COLOR", "YARN_NAME", "STYLE_NO", "ALLOC_KG", "SHARE", "LOSS", "NEED_KG", "RECEIVED_KG", "ISSUED_KG", "TO_RECEIVE_KG", "TO_ISSUE_KG"};
    // Y1: 130 kg of combination 1 (80 + 50) at 60 % and 25 kg of combination 2 at 100 %, plus 5 %:
    // 103 kg, 108.15 needed; Y2: 130 kg at 40 % plus 10 %: 57.2; the cancelled worksheet 2 counts
    // nothing. Received Y1 100 - 10, the 20th's 30 not yet; issued 40 and 20.
    const QStringList p1 = {"NAVY CM40/1 NAVY ST-1 130 40 10 57.2 50 20 7.2 37.2", "WHITE CM30/1 WHITE ST-1 155 66.45 5 108.15 90 40 18.15 68.15"};
    EXPECT_EQ(call("KNTQ0910_STYLE_NEED", {"0001", "P1", "2008/03/14", "", "", "", "", ""}, fields), p1);
    // The 13th lies after the cut of 03/12, so combination 2 already counts with 25 kg. The
    // figures equal those of the 14th, but for a different reason: there worksheet 2 has been
    // allocated and cancelled on the same day.
    EXPECT_EQ(call("KNTQ0910_STYLE_NEED", {"0001", "P1", "2008/03/13", "", "", "", "", ""}, fields),
              (QStringList{"NAVY CM40/1 NAVY ST-1 130 40 10 57.2 50 20 7.2 37.2", "WHITE CM30/1 WHITE ST-1 155 66.45 5 108.15 90 40 18.15 68.15"}))
        << "worksheet 2 was not ordered yet on the 13th";
    // The extra 30 kg bring Y1 to 90 + 30 = 120, more than the 108.15 needed. The difference stays
    // negative, -11.85, and isn't cut off at zero, so yarn received in excess remains visible.
    // What is left to issue doesn't depend on receipts and stays at 68.15.
    EXPECT_EQ(call("KNTQ0910_STYLE_NEED", {"0001", "P1", "2008/03/20", "", "", "", "", ""}, fields),
              (QStringList{"NAVY CM40/1 NAVY ST-1 130 40 10 57.2 50 20 7.2 37.2", "WHITE CM30/1 WHITE ST-1 155 66.45 5 108.15 120 40 -11.85 68.15"}))
        << "the 20th's receipt";
    // P2: 200 kg at 50 %: Y1 105, Y2 110, nothing received or issued
    EXPECT_EQ(call("KNTQ0910_STYLE_NEED", {"0001", "R1", "2008/03/14", "", "", "", "", "U"}, fields),
              (QStringList{p1[0], "NAVY CM40/1 NAVY ST-2 200 50 10 110 0 0 110 110", p1[1], "WHITE CM30/1 WHITE ST-2 200 50 5 105 0 0 105 105"}))
        << "the representative: per colour and yarn, each member";
    // The day before the first allocation. The source returns no rows here, where rows with a need
    // of 0 would also be conceivable.
    EXPECT_EQ(call("KNTQ0910_STYLE_NEED", {"0001", "P1", "2008/03/02", "", "", "", "", ""}, fields), QStringList()) << "nothing ordered yet";
}

TEST_F(PanelSources, TheSampleWorkOrdersOfAPeriodPerCustomerDateOrTeam)
{
    // Two of these fields are blank in the expected rows: a leading space stands for an empty
    // TEAM_NAME, and the two spaces after the display number for an empty BODY_NAME.
    const QStringList fields = {"TEAM_NAME", "GROUP_CODE", "GROUP_NAME", "DISPLAY_NO", "BODY_NAME", "WS_NAME", "ORDER_KG", "YEAR_KG"};
    struct Case {
        const char* what;
        QStringList values; // from, to, customer, consultant, status, file number, by customer, team option, team, buyer, buyer team
        QStringList rows;
    };
    const QString a = "08-1-0002", b = "08-1-0003";
    // The seventh value groups by customer when it is "1" and by receipt date when empty; the
    // eighth leaves the teams out when it is "1". The teams are set against the customers on
    // purpose of the check: 1팀 belongs to 0002 and 2팀 to 0001, so the rows change places once the
    // team ranks first. The name O'Neil Knit also takes a quote through to the output.
    const Case cases[] = {
        {"per customer", {"2008/03/01", "2008/03/31", "", "", "", "", "1", "1", "", "", ""},
         {" 0001 Alpha " + b + "  Jersey B 20 36.5", " 0001 Alpha " + b + "  Rib B 4 36.5", " 0002 O'Neil Knit " + a + "  Rib A 12.5 36.5"}},
        {"per receipt date", {"2008/03/01", "2008/03/31", "", "", "", "", "", "1", "", "", ""},
         {" 2008/03/01 2008/03/01 " + b + "  Jersey B 20 36.5", " 2008/03/01 2008/03/01 " + b + "  Rib B 4 36.5",
          " 2008/03/02 2008/03/02 " + a + "  Rib A 12.5 36.5"}},
        {"per team, then customer", {"2008/03/01", "2008/03/31", "", "", "", "", "1", "", "", "", ""},
         {"1팀 0002 O'Neil Knit " + a + "  Rib A 12.5 36.5", "2팀 0001 Alpha " + b + "  Jersey B 20 36.5", "2팀 0001 Alpha " + b + "  Rib B 4 36.5"}},
        {"a customer, a file number", {"2008/03/01", "2008/03/31", "0001", "", "", "F-B", "1", "1", "", "", ""},
         {" 0001 Alpha " + b + "  Jersey B 20 24", " 0001 Alpha " + b + "  Rib B 4 24"}},
        {"one day", {"2008/03/02", "2008/03/02", "", "", "", "", "1", "1", "", "", ""}, {" 0002 O'Neil Knit " + a + "  Rib A 12.5 36.5"}},
    };
    for (const Case& c : cases) EXPECT_EQ(call("KNTQ0910_SAMPLE_ORDERS", c.values, fields), c.rows) << c.what;
}

TEST_F(PanelSources, ThePagesOfTheReports)
{
    // The values are formula texts and not plain strings, so a text carries its own quotes inside
    // the C++ literal.
    const QList<std::pair<QString, QString>> week = {{"USER", "'홍길동'"}, {"TITLE_SUB", "'싱글저지'"}, {"T_SNAME", "'공장명 : 해솔'"}};
    const QList<std::pair<QString, QString>> style = {{"GUSER_NAME", "'김 대리'"}, {"STYLE", "'REP-1'"}, {"T_SNAME", "'공장명 : 해솔'"}};
    const QList<std::pair<QString, QString>> sample = {{"MON", "'03 월 '"}, {"USER_NAME", "'보 고 자 : 김 대리'"}, {"T_SNAME", "'공장명 : 해솔'"}};
    struct Page {
        const char* id;
        QStringList values;
        QList<std::pair<QString, QString>> formulas;
        const char* golden;
        QStringList texts;
    };
    const QString dir = QStringLiteral("tests/reports/orders/golden/");
    // The golden name is kept apart from the report id because KNTQ08_WEEK and KNTR0107_1 each
    // come twice with other values. Some texts are sums: 500 is the year's 150 + 110 + 240; 235.00
    // is what P1 stands at, 80 + 50 + 25 and the cancelled 80; 165.35 is P1's need of 108.15 +
    // 57.2; 36.50 is the sample orders' total.
    const Page pages[] = {
        {"KNTQ08_WEEK", {"2008/03", "2008/03/14", "", "", "", "", "", "", "", "1", "3", "0"}, week, "KNTQ08_WEEK-weekly",
         {"품 목 별  주 간  현 황", "싱글저지", "5주", "150.0", "25.0"}},
        {"KNTQ08_WEEK", {"2008/03", "2008/03/14", "", "", "", "", "", "", "", "1", "3", "1"}, week, "KNTQ08_WEEK-monthly",
         {"품 목 별  월 간  현 황", "12월", "240", "500"}},
        {"KNTR0205", {"SM08.0003.03.002-0001.001.1.001", "2008/03/14"}, sample, "KNTR0205", {"08-1-0003", "CM30/1 WHITE", "03 월", "보 고 자 : 김 대리"}},
        {"KNTQ0112", {"2008/03/01", "2008/03/31", "", "", "", "", "1", "", "", "", ""}, sample, "KNTQ0112", {"영업팀 : 1팀", "거래처 : Alpha", "36.50"}},
        {"KNTQ0111_ORD_UNION", {"0001", "R1", "2008/03/14", "", "", "", ""}, style, "KNTQ0111_ORD_UNION", {"STYLE NO : ST-2", "235.00", "취소"}},
        {"KNTQ0111_NEED", {"0001", "P1", "2008/03/14", "", "", "", ""}, style, "KNTQ0111_NEED", {"칼라 : WHITE", "165.35"}},
        {"KNTR0107_1", {"2008/03/14", "", "", "", "", "0", "1", "1", "", "", "", "", "", "", "", ""},
         {{"JOB_GUBUN", "'1'"}, {"USER", "'홍길동'"}, {"T_SNAME", "'공장명 : 해솔'"}}, "KNTR0107_1-panel", {"일 오더 소요량 통보일지"}},
        {"KNTR0107_1", {"2008/03/14", "", "", "0", "", "0", "1", "1", "", "", "", "", "", "", "", ""},
         {{"JOB_GUBUN", "'4'"}, {"STYLE", "'ST-1'"}}, "KNTR0107_1-fabric-log", {"일 (S/#) 출고 소요량 통보일지"}},
    };
    for (const Page& p : pages) {
        const QString text = fnRenderGolden(QLatin1String(p.id), p.values, p.formulas, dir + QLatin1String(p.golden));
        // These texts are looked for in the rendered description itself, besides the golden file
        // named in the call. The figures worked out by hand thus stay pinned here even when a
        // golden file is written anew.
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << p.golden << ": " << t.toStdString();
    }
}

} // namespace
