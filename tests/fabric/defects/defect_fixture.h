#pragma once
// The defect queries' fixture: two customers, a regular style of each and a sample style, three
// machines in two departments, two knitters, two checkers of two rooms on day and night shifts,
// five rolls and their inspections (older cause columns filled, a zero-defect one, one whose roll
// no longer matches its production row, one of a sample order).
#include <gtest/gtest.h>

#include <memory>

#include "app/shell_harness.h"
#include "fabric/defects/defect_sum.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace defecttest {

// A row with its numbers at six decimals: two statements that add the same values in another
// order (or as whole hundredths) may differ in the last bits of a sum.
inline QString steady(const QString& row)
{
    QStringList f = row.split('|');
    for (QString& v : f) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok) v = QString::number(d, 'f', 6);
    }
    return f.join('|');
}

// The fixture's month (its inspections are all of June 2026) in `scope`, grouped by `grouping`.
inline fabric::DefectSumConditions juneConditions(const QString& scope, int grouping)
{
    fabric::DefectSumConditions c;
    c.from = "2026/06/01";
    c.to = "2026/06/30";
    c.scope = scope;
    c.grouping = grouping;
    return c;
}

class DefectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::set(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));
        shell = std::make_unique<ShellHarness>("TESTER", workLanguage(), true);
        dialogs.setAnswerOkBoxes(true);
        const char* statements[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', N'가나상사', 'Y', 'Y'), ('0102', N'다라상사', 'Y', 'Y')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('E01', N'김검단', '0', '2051'), "
            "('E02', N'박검단', '0', '2053'), ('K01', N'김편직', '0', '3011'), ('K02', N'박편직', '0', '3011')",
            "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME) VALUES ('01', N'1검단실'), ('02', N'2검단실'), ('05', N'외부')",
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME) VALUES ('F1', N'1과'), ('F2', N'2과')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M01', 'A-01', 'F1', 'Y'), ('M02', 'B-02', 'F2', 'Y'), "
            "('M03', 'A-03', 'F1', 'N')",
            "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME, SORT_SEQ) VALUES ('TG1', N'싱글', 2), ('TG2', N'양면', 1)",
            "INSERT INTO MK_FORMATION (TG_CODE, TF_CODE, TF_NAME) VALUES ('TG1', '01', N'평직'), ('TG2', '02', N'립')",
            "INSERT INTO MK_TEXTILE_FORMATION (TG_CODE, TF_CODE, TFS_CODE, TFS_NAME) VALUES ('TG1', '01', '001', N'라이크라')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000001', 'ST-1', 'N'), "
            "('0102', 'P000000002', 'ST-2', 'N'), ('0101', 'P000000003', N'샘플', 'N')",
            "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, CHIM_CNT) VALUES "
            "('P000000001', '0101', 1, N'싱글 평직', 'TG1', '01', '001', 'CM30', 28), "
            "('P000000002', '0102', 1, N'양면 립', 'TG2', '02', '', 'CT20', 24)",
            "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('P000000001', '0101', 1, 1, 'NAVY'), "
            "('P000000002', '0102', 1, 2, 'RED')",
            "INSERT INTO SMP_MAIN (SMP_NO, COM_CODE, STYLE_NO) VALUES ('S0001', '0101', 'SMP-A')",
            "INSERT INTO SMP_REQ (SMP_NO, BODY_GUBUN, SERL, WS_NAME, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, P_CHIMSU) VALUES "
            "('S0001', 'B', 1, N'샘플 원단', 'TG1', '01', '001', 'SP40', 32)",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN) VALUES "
            "('2026/06/01', 'M01', 'D', 1, '0101', 'P000000001', 1, 1, NULL, NULL), "
            "('2026/06/01', 'M02', 'N', 1, '0102', 'P000000002', 1, 2, NULL, NULL), "
            "('2026/06/02', 'M01', 'D', 2, '0101', 'P000000003', 1, 1, 'S0001', 'B')",
            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, MANAGER, CHK_STATUS, CHULHA_STATUS) "
            "VALUES ('2026/06/01', 'M01', 1, 'D', 'R0000000000001', 'L1', 20.00, 'K01', 'N', 'N'), "
            "('2026/06/01', 'M01', 1, 'D', 'R0000000000002', 'L1', 21.00, 'K01', 'N', 'N'), "
            "('2026/06/01', 'M02', 1, 'N', 'R0000000000003', 'L2', 10.50, 'K02', 'N', 'N'), "
            "('2026/06/02', 'M01', 2, 'D', 'R0000000000004', 'L3', 15.00, 'K01', 'N', 'N'), "
            "('2026/06/01', 'M02', 1, 'N', 'R0000000000005', 'L2', 12.00, 'K02', 'N', 'N')",
            // E01 works days from May and nights from 3 June; E02 has no row (day).
            "INSERT INTO MK_WORK_HIST (EMP_CODE, STD_DATE, DAY_GUBUN) VALUES ('E01', '2026/05/01', 'D'), ('E01', '2026/06/03', 'N')",
        };
        for (const char* sql : statements) ASSERT_TRUE(shell->exec(QString::fromUtf8(sql))) << sql;
        struct Check {
            const char *roll, *date, *checker, *room, *columns, *values, *note;
        };
        const Check checks[] = {
            {"R0000000000001", "2026/06/02", "E01", "01", "BF_HN, BF_BG, G_HN", "0.50, 0.20, 1", ""},
            {"R0000000000002", "2026/06/02", "E02", "02", "BF_OTHER", "0", ""},
            {"R0000000000003", "2026/06/03", "E01", "01", "BY_IY, BF_CJ", "0.22, 0.20", "N3"},
            {"R0000000000004", "2026/06/03", "E02", "02", "BP_MS", "1.00", ""},
            {"R0000000000005", "2026/06/03", "E01", "01", "BF_ODP", "0.30", ""},
        };
        for (const Check& c : checks)
            ASSERT_TRUE(shell->exec(QString("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, "
                                            "CHECKER, IPT_CODE, ROLL_NOTE, %5) SELECT ROLL_NUM, '%2', JOB_DATE, MACH_CODE, ORD_SERL, "
                                            "DAY_GUBUN, LOT_NO, '%3', '%4', '%7', %6 FROM MK_DAYMAKE WHERE ROLL_NUM = '%1'")
                                        .arg(c.roll, c.date, c.checker, c.room, c.columns, c.values, c.note)))
                << c.roll;
        // The fifth roll's lot was corrected after its inspection: the inspection no longer meets
        // its production row.
        ASSERT_TRUE(shell->exec("UPDATE MK_DAYMAKE SET LOT_NO = 'L9' WHERE ROLL_NUM = 'R0000000000005'"));
    }
    void TearDown() override
    {
        shell.reset();
        platform::Clock::reset();
    }
    virtual QString workLanguage() const { return {}; }

    // The rows of a statement, fields joined with "|".
    QStringList rows(const QString& sql, const std::vector<db::Value>& params = {})
    {
        db::DbSession& d = shell->session();
        QStringList out;
        if (!d.OpenResult(sql, params)) return {"<error> " + d.ErrorText()};
        for (; !d.EOF(); d.MoveNext()) {
            QStringList f;
            for (int i = 0; i < d.FieldCount(); ++i) f << d.GData(i);
            out << f.join('|');
        }
        d.MClose();
        return out;
    }

    std::unique_ptr<ShellHarness> shell;
    platform::ScopedScriptedDialogs dialogs;
};

} // namespace defecttest
