// The yarn-input notice of one combination for one knitter over the mill's day: a row per yarn
// line with the knitter's own ordered kilograms, its need with the loss, what the mill issued to
// its floor or what was shipped to a subcontractor up to the day, what came back, and what is
// still to give; the line and knitter as the print sends them, values bound. Then its page.
#include "db/db_session.h"
#include "finance/reports/report_golden.h"
#include "queries/yarn/day_log_fixture.h"
#include "report/report.h"

namespace knitter_notice_test {

QString num(const QString& v) { return QString::number(v.toDouble(), 'g', 12); }

class KnitterNotice : public queriestest::DayLogs {
protected:
    void SetUp() override
    {
        DayLogs::SetUp();
        if (HasFatalFailure()) return;
        // JERSEY's combination also goes to the subcontractor S01 (20 kg), which was shipped yarn on
        // 03/12, gave 2 kg back on D and got more on 03/16; S02 got yarn of it too.
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0001', '본사', 'N', 'N'), "
                 "('S01', 'O''KNIT', 'N', 'N'), ('S02', 'KNIT2', 'N', 'N')",
                 "INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG) VALUES "
                 "('P1', '0002', 1, 1, 1, 'S01', 20)",
                 "INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, TRUCK_FEE) VALUES "
                 "('000001', '2031/03/12', 'P1', '0002', 1, 1, 'S01', 0), ('000002', '2031/03/14', 'P1', '0002', 1, 1, 'S01', 0), "
                 "('000003', '2031/03/16', 'P1', '0002', 1, 1, 'S01', 0), ('000004', '2031/03/12', 'P1', '0002', 1, 1, 'S02', 0)",
                 "INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_CNT, YARN_KG, GUBUN) VALUES "
                 "('000001', '2031/03/12', '10001', 'L1', '01', 'A-01', 1, 12, 'O'), "
                 "('000001', '2031/03/12', '10002', 'L3', '01', 'A-01', 1, 8, 'O'), "
                 "('000002', '2031/03/14', '10001', 'L1', '01', 'A-01', 0, -2, 'I'), "
                 "('000003', '2031/03/16', '10001', 'L1', '01', 'A-01', 1, 5, 'O'), "
                 "('000004', '2031/03/12', '10001', 'L1', '01', 'A-01', 1, 7, 'O')",
             })
            ASSERT_TRUE(exec(sql)) << sql;
    }

    // PO, customer, worksheet, combination, line, day, knitter; then a row per line: customer,
    // fabric, combination, knitter, its name, line, yarn, share, order, loss, need, given, back,
    // still to give.
    static QStringList notice(const QStringList& values)
    {
        db::DbSession s(gobjConnHolder->Connection());
        QStringList v;
        for (const QString& x : values) v << "'" + QString(x).replace("'", "''") + "'";
        const QString sql = "EXEC KNTQ0107_11 " + v.join(", ");
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString() << "\n" << sql.toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList f;
            for (int i : {1, 4, 7, 8, 9, 10, 12}) f << s.GData(i);
            for (int i = 13; i <= 19; ++i) f << num(s.GData(i));
            out << f.join('|');
        }
        s.MClose();
        return out;
    }
};

const QString D = "2031/03/14";

TEST_F(KnitterNotice, EveryYarnLineOfTheCombinationForTheKnitter)
{
    // the mill: 100 kg open at D (the 03/20 round not yet); 10001 60 % with 10 % loss, 10002 40 %;
    // issued 45 and 27 up to D, 1 kg of 10001 back from the floor
    const QString m1 = "AAA|JERSEY|BODY|0001|본사|1|MEL 30/1|60|100|10|66|45|1|22";
    const QString m2 = "AAA|JERSEY|BODY|0001|본사|2|CTN 20/1|40|100|0|40|27|0|13";
    // S01: 20 kg; shipped 12 and 8 up to D, 2 kg back; 5 more on 03/16
    const QString s1 = "AAA|JERSEY|BODY|S01|O'KNIT|1|MEL 30/1|60|20|10|13.2|12|2|3.2";
    const QString s2 = "AAA|JERSEY|BODY|S01|O'KNIT|2|CTN 20/1|40|20|0|8|8|0|0";
    const struct {
        const char* what;
        QStringList values; // PO, customer, worksheet, combination, line, day, knitter
        QStringList rows;
    } cases[] = {
        {"the mill, every line", {"P1", "0002", "1", "1", "", D, "0001"}, {m1, m2}},
        {"the mill, one line", {"P1", "0002", "1", "1", "2", D, "0001"}, {m2}},
        {"a subcontractor by its shipments", {"P1", "0002", "1", "1", "", D, "S01"}, {s1, s2}},
        {"a later day takes the later shipment",
         {"P1", "0002", "1", "1", "1", "2031/03/16", "S01"},
         {"AAA|JERSEY|BODY|S01|O'KNIT|1|MEL 30/1|60|20|10|13.2|17|2|-1.8"}},
        {"a knitter without an allocation", {"P1", "0002", "1", "1", "1", D, "S09"}, {"AAA|JERSEY|BODY|S09||1|MEL 30/1|60|0|10|0|0|0|0"}},
        {"an empty knitter is the allocations without one", {"P1", "0002", "1", "1", "1", D, ""}, {"AAA|JERSEY|BODY|||1|MEL 30/1|60|0|10|0|0|0|0"}},
        {"another customer's PO", {"P1", "0003", "1", "1", "", D, "0001"}, {}},
        {"a line that is no number", {"P1", "0002", "1", "1", "x", D, "0001"}, {}},
        {"a quote in the PO", {"P1'", "0002", "1", "1", "", D, "0001"}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(notice(c.values), c.rows) << c.what;
    // without a knitter an empty line gives the lots of every line, as the issue log lists them
    db::DbSession s(gobjConnHolder->Connection());
    ASSERT_TRUE(s.OpenResult("EXEC KNTQ0107_11 'P1', '0002', 1, '1', '', '" + D + "'")) << s.ErrorText().toStdString();
    QStringList lots;
    for (; !s.EOF(); s.MoveNext()) lots << s.GData(9) + "/" + s.GData(13);
    EXPECT_EQ(lots, (QStringList{"1/L1", "1/L2", "2/L3", "2/L4"}));
}

TEST_F(KnitterNotice, ThePage)
{
    ASSERT_TRUE(exec("INSERT INTO TCF03 (SAUP_NO, SAUP_NAME) VALUES ('1', '(주)한빛섬유')"));
    QList<std::pair<QString, QString>> texts;
    for (const auto& [name, value] : QList<std::pair<QString, QString>>{{"TODAY", "기준일자 : 2031년 03월 14일 금요일"},
                                                                        {"USER_NAME", "보 고 자 : 김 대리"},
                                                                        {"STYLE", "ST-A"},
                                                                        {"WS_NAME", "JERSEY"}})
        texts.append({name, report::textConstant(value)});
    // PO, customer, combination, worksheet, knitter
    const QString pages =
        financetest::fnRenderGolden("KNTQ0107_3", {"P1", "0002", "1", "1", "S01"}, texts, QStringLiteral("tests/queries/yarn/golden/KNTQ0107_3"));
    for (const char* shown : {"원사투입 소요량 통보서 (편직처별)", "기준일자 : 2031년 03월 14일 금요일", "JERSEY", "O'KNIT (S01)", "13.20", "21.20", "3.20"})
        EXPECT_TRUE(pages.contains(QString::fromUtf8(shown))) << shown;
}

} // namespace knitter_notice_test
