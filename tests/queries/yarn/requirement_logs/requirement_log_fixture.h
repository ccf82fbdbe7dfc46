#pragma once
// A shell whose two requirement-log procedures return the rows a test stores in LOG_ROWS, in
// their order (SEQ), and note the statement they were called by. The rows of the grid tests:
// two customers; a style of the first with two fabrics sharing combination number 1, the first
// fabric's combination of two yarns of two lots each, the second's one yarn of one lot; one
// style of the second customer with one lot. On the receipt side a style whose two yarn codes
// have two lots each, then a style with one lot.
#include <QStringList>
#include <vector>

#include "db/registry.h"
#include "masters/masters_fixture.h"
#include "queries/yarn/requirement_logs/requirement_procedures.h"

namespace queriestest {

class RequirementLogs : public masterstest::MastersTest {
protected:
    void SetUp() override
    {
        QString columns = "SEQ INT";
        for (int f = 0; f < 24; ++f) columns += QString(", F%1 VARCHAR(60)").arg(f);
        ASSERT_TRUE(exec("CREATE TABLE LOG_ROWS (" + columns + ")"));
        ASSERT_TRUE(exec("INSERT INTO THU02 (TEAM_CODE, TEAM_NAME, BUSEO_LEVEL) VALUES ('2021', '영업1팀', '3'), ('2022', '영업2팀', '3')"));
        ASSERT_TRUE(exec("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '32', '1', 'R/W'), "
                         "('30', '32', '2', '선염'), ('30', '31', '9', '기타')"));
        calls() = 0;
        for (const auto& [name, fields] : {std::pair{"KNTQ0107_10", 24}, {"KNTQ0107_7", 19}}) {
            const std::string procedure = name;
            const int n = fields;
            db::Registry::instance().addProcedure(procedure, [n](db::ProcedureContext& ctx) {
                ++calls();
                QStringList select;
                for (int f = 0; f < n; ++f) select << QString("F%1").arg(f);
                ctx.addQuery(("SELECT " + select.join(", ") + " FROM LOG_ROWS ORDER BY SEQ").toStdString());
            });
        }
    }

    // The real procedures back for the tests that follow.
    void TearDown() override
    {
        queries::registerRequirementLogProcedures(db::Registry::instance());
        masterstest::MastersTest::TearDown();
    }

    // Stores the rows the next query returns.
    void rows(const std::vector<QStringList>& records)
    {
        ASSERT_TRUE(exec("DELETE FROM LOG_ROWS"));
        int seq = 0;
        for (const QStringList& r : records) {
            QStringList names{"SEQ"}, values{QString::number(++seq)};
            for (int f = 0; f < r.size(); ++f) {
                names << QString("F%1").arg(f);
                values << "'" + QString(r[f]).replace("'", "''") + "'";
            }
            ASSERT_TRUE(exec("INSERT INTO LOG_ROWS (" + names.join(", ") + ") VALUES (" + values.join(", ") + ")"));
        }
    }

    // An issue-side row: customer, buyer, style, fabric, combination, order, yarn line, required,
    // lot, the day's issue and return, issued to date, balance, memo.
    static QStringList issueRow(const QString& cust, const QString& buyer, const QString& style, const QString& fabric,
                                const QString& combo, const QString& order, const QString& serl, const QString& required,
                                const QString& lot, const QString& day, const QString& back, const QString& toDate,
                                const QString& balance, const QString& memo)
    {
        return {cust, "N-" + cust, buyer, style, fabric, "2031/04/01", combo, "C-" + combo, order, serl, "Y-" + serl, "50.0", required,
                lot,  "BR",        day,   back,  toDate, balance,      memo,  "영업1팀", "2031/03/14", "PO-" + style, "7"};
    }
    // A receipt-side row: customer, buyer, style, order, yarn code, loss rate, required, lot, the
    // day's receipt and return, received to date, balance, memo.
    static QStringList receiptRow(const QString& cust, const QString& buyer, const QString& style, const QString& order,
                                  const QString& yarn, const QString& loss, const QString& required, const QString& lot,
                                  const QString& day, const QString& back, const QString& toDate, const QString& balance,
                                  const QString& memo)
    {
        return {cust, "N-" + cust, buyer, style, "2031/04/01", order, "R", yarn, "Y-" + yarn, loss, required,
                lot,  "BR",        day,   back,  toDate,       balance, memo, "PO-" + style};
    }

    static std::vector<QStringList> issueRows()
    {
        return {
            issueRow("0002", "NIKE", "ST-A", "JERSEY", "1", "100", "1", "60", "L1", "5", "1", "30", "20", "M-A"),
            issueRow("0002", "NIKE", "ST-A", "JERSEY", "1", "100", "1", "60", "L2", "3", "0", "10", "20", "M-A"),
            issueRow("0002", "NIKE", "ST-A", "JERSEY", "1", "100", "2", "40", "L3", "2", "0", "20", "15", "M-A"),
            issueRow("0002", "NIKE", "ST-A", "JERSEY", "1", "100", "2", "40", "L4", "1", "1", "5", "15", "M-A"),
            issueRow("0002", "NIKE", "ST-A", "RIB", "1", "50", "1", "25", "L5", "4", "0", "20", "5", "M-A"),
            issueRow("0003", "PUMA", "ST-B", "FLEECE", "1", "10", "1", "8", "L6", "2", "0", "6", "2", "M-B"),
        };
    }
    static std::vector<QStringList> receiptRows()
    {
        return {
            receiptRow("0002", "NIKE", "ST-R", "200", "Y1", "(3%)", "90", "L1", "10", "0", "50", "40", "R-MEMO"),
            receiptRow("0002", "NIKE", "ST-R", "200", "Y1", "(3%)", "90", "L2", "5", "1", "20", "40", "R-MEMO"),
            receiptRow("0002", "NIKE", "ST-R", "200", "Y2", "(5%)", "60", "L3", "6", "0", "30", "25", "R-MEMO"),
            receiptRow("0002", "NIKE", "ST-R", "200", "Y2", "(5%)", "60", "L4", "4", "2", "5", "25", "R-MEMO"),
            receiptRow("0002", "NIKE", "ST-S", "30", "Y3", "(2%)", "12", "L5", "1", "0", "4", "8", "S-MEMO"),
        };
    }

    // The procedures' calls since the test began.
    static int& calls()
    {
        static int n = 0;
        return n;
    }
};

} // namespace queriestest
