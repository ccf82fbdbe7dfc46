// The post-shipment fabric correction: rolls of style A's line moved to a style of customer 0003,
// the target line made once, the log's totals from the rolls moved, and the refusals.
#include "correction_fixture.h"

namespace correctiontest {
namespace {

// Adds what a fabric correction needs: a worksheet and combination for style C as the target, one
// order line of style A as the source, and five rolls on that line, three of which can be moved.
class FabricCorrectionTest : public CorrectionDb {
protected:
    void SetUp() override
    {
        CorrectionDb::SetUp();
        // The order line's figures follow from each other: 21.0 x 660 x 90 / 100 = 12474, divided
        // by 900 gives 13.86 rolls, and 13.86 x 25.00 = 346.50 kg. The counter row stands at 1 to
        // match ORD_SERL 1, so the next line made for this machine and day gets 2.
        const QStringList sql = {
            "INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0003', '" + kPoC + "', 1, 'RIB')",
            "INSERT INTO MK_WS_PATTERN (COM_CODE, PO_NO, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('0003', '" + kPoC + "', 1, 1, 'RED')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
            "BODY_GUBUN, LOT_NO, RPM, TGT_RPM, UNITCOUNT, ROLL_KG, WORK_TIME, CHG_RATE, THIS_COUNT, ROLL_CNT, ORDER_KG, INS_SCODE, "
            "INS_DATE) VALUES ('2024/05/10', 'M001', 'D', 1, '0101', '" + kPoA + "', 1, 1, '', '', 'L-77', 20.5, 21.0, 900, "
            "25.00, 660, 90, 12474, 13.86, 346.50, 'TESTER', GETDATE())",
            "INSERT INTO MK_SERL_COUNTER (SERL_DATE, MACH_CODE, SERIES, LAST_SERL) VALUES ('2024/05/10', 'M001', 'D', 1)",
        };
        for (const QString& s : sql) ASSERT_TRUE(exec(s)) << lastError;
        // Only the three rolls of status N are offered for correction. Roll 4 has status M and is
        // named in the note of roll 5, which has status Y; they show that the list leaves both
        // statuses out.
        const struct {
            const char* roll;
            const char* kg;
            const char* status;
            const char* note;
        } rolls[] = {{"M001-24051001", "25.0", "N", ""},
                     {"M001-24051002", "24.5", "N", ""},
                     {"M001-24051003", "26.5", "N", ""},
                     {"M001-24051004", "20.0", "M", ""},
                     {"M001-24051005", "22.0", "Y", "M001-24051004"}};
        // The weight fills both WEIGHT and REAL_KG. The note is put in with its quotes already on,
        // so that an empty one becomes NULL and not an empty string.
        for (const auto& r : rolls)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, RPM, "
                                     "THIS_COUNT, WEIGHT, REAL_KG, BAD_KG, MANAGER, CHK_STATUS, NOTE, INS_SCODE, INS_DATE) VALUES "
                                     "('2024/05/10', 'M001', 1, 'D', '%1', 'L-77', 20.5, 900, %2, %2, 0, 'E01', '%3', %4, "
                                     "'TESTER', GETDATE())")
                                 .arg(r.roll, r.kg, r.status, *r.note ? QString("'%1'").arg(r.note) : QString("NULL"))))
                << lastError;
    }
    // Builds a request from style A to style C in which only the rolls differ between tests. The
    // save writes the document number back into it, so callers that need the number keep the
    // request in a variable.
    settlement::FabricCorrection correction(const QStringList& rolls)
    {
        settlement::FabricCorrection c;
        c.periodFrom = "2024/05/01";
        c.from = {"0101", kPoA, "1", "1"};
        c.to = {"0003", kPoC, "1", "1"};
        c.user = "TESTER";
        c.rolls = rolls;
        return c;
    }
    // Runs the list query for May on the source line and returns the roll numbers from column 5,
    // counted from 0. It checks the column count and the worker's name on the way, with EXPECT
    // because the fatal assertions cannot be used in a function that returns a value.
    QStringList listed()
    {
        const settlement::BoundQuery q = settlement::fnFabricCorrectionList({"2024/05/01", "2024/05/31", "0101", kPoA, "1", "1"});
        QStringList out;
        EXPECT_TRUE(session->OpenResult(q.sql, q.params)) << session->ErrorText();
        for (; !session->EOF(); session->MoveNext()) {
            EXPECT_EQ(session->FieldCount(), 15);
            EXPECT_EQ(session->GData(11), QString::fromUtf8("김작업"));
            out << session->GData(5);
        }
        session->MClose();
        return out;
    }
    QString written()
    {
        return one("SELECT (SELECT COUNT(*) FROM MK_SMAKE_CONV), (SELECT COUNT(*) FROM MK_DAY_ORDER), "
                   "(SELECT COUNT(*) FROM MK_DAYMAKE WHERE ORD_SERL = 1), (SELECT COUNT(*) FROM MK_SERL_COUNTER)");
    }
};

// The rolls of a day are listed by their machines in the one order of machines: the names written
// in digits alone by their number, the others after them as text.
TEST_F(FabricCorrectionTest, ADaysRollsByTheirMachinesInNumberOrder)
{
    // The names are chosen so that the orders differ: as plain text they would come out
    // 1,10,101,2,A-1, and by machine code 101,10,A-1,2,1.
    const char* machines[][2] = {{"0011", "101"}, {"0012", "10"}, {"0013", "A-1"}, {"0014", "2"}, {"0015", "1"}};
    for (const auto& [code, name] : machines) {
        ASSERT_TRUE(exec(QString("INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('%1', '%2', 'F1', 'Y')")
                             .arg(code, name)))
            << lastError;
        ASSERT_TRUE(exec(QString("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, "
                                 "NAME_NO, SMP_NO, BODY_GUBUN, LOT_NO) VALUES ('2024/05/20', '%1', 'D', 1, '0101', '%2', 1, 1, '', '', "
                                 "'L-77')")
                             .arg(code, kPoA)))
            << lastError;
        ASSERT_TRUE(exec(QString("INSERT INTO MK_SERL_COUNTER (SERL_DATE, MACH_CODE, SERIES, LAST_SERL) VALUES ('2024/05/20', '%1', "
                                 "'D', 1)")
                             .arg(code)))
            << lastError;
        ASSERT_TRUE(exec(QString("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, "
                                 "REAL_KG, BAD_KG, MANAGER, CHK_STATUS, INS_SCODE, INS_DATE) VALUES ('2024/05/20', '%1', 1, 'D', "
                                 "'%1-24052001', 'L-77', 20, 20, 0, 'E01', 'N', 'TESTER', GETDATE())")
                             .arg(code)))
            << lastError;
    }
    // The period is the single day of these rolls, with both ends included, which keeps the rolls
    // of 2024/05/10 from SetUp out of the result.
    const settlement::BoundQuery q = settlement::fnFabricCorrectionList({"2024/05/20", "2024/05/20", "0101", kPoA, "1", "1"});
    ASSERT_TRUE(session->OpenResult(q.sql, q.params)) << session->ErrorText();
    QStringList names;
    for (; !session->EOF(); session->MoveNext()) names << session->GData(1);
    session->MClose();
    EXPECT_EQ(names.join(','), "1,2,10,101,A-1");
}

// Saves two corrections to the same target, one after the other, to show that the second uses the
// line the first one made while still getting a document of its own.
TEST_F(FabricCorrectionTest, MovesRollsToTheTargetLineMadeOnce)
{
    EXPECT_EQ(listed(), QStringList({"M001-24051001", "M001-24051002", "M001-24051003"}));
    settlement::FabricCorrection first = correction({"M001-24051001", "M001-24051002"});
    ASSERT_TRUE(settlement::fnFabricCorrectionSave(*session, first).ok);
    settlement::FabricCorrection second = correction({"M001-24051003"});
    const yarn::Outcome o = settlement::fnFabricCorrectionSave(*session, second);
    ASSERT_TRUE(o.ok) << o.text;
    EXPECT_EQ(first.doc.paperNo, "P20240510001");
    EXPECT_EQ(second.doc.paperNo, "P20240510002");
    EXPECT_TRUE(listed().isEmpty());
    // A third line here would mean the second save had made its own target. The new line takes lot
    // and speed from the source but has no work time or order weight, and the source keeps its
    // 346.5 kg although its rolls have left.
    EXPECT_EQ(rows("SELECT ORD_SERL, COM_CODE, PO_NO, LOT_NO, RPM, WORK_TIME, ORDER_KG FROM MK_DAY_ORDER ORDER BY ORD_SERL"),
              QStringList({"1|0101|" + kPoA + "|L-77|20.5|660|346.5", "2|0003|" + kPoC + "|L-77|20.5|0|0"}));
    // The target line's totals grow over both saves: 2 rolls of 49.5 kg, then 1 of 26.5 kg, make 3
    // and 76.
    EXPECT_EQ(one("SELECT ROLL_CNT, WEIGHT FROM MK_DAYMAKE_MAIN WHERE ORD_SERL = 2"), "3|76");
    EXPECT_EQ(rows("SELECT PAPER_NO, CHANGE_DATE, C_COM_CODE, TOT_ROLLS, TOT_KG FROM MK_SMAKE_CONV ORDER BY PAPER_NO"),
              QStringList({"P20240510001|2024/05/10|0003|2|49.5", "P20240510002|2024/05/10|0003|1|26.5"}));
    // the history lists each document by customer and date
    EXPECT_EQ(rows(" EXEC KNTQ0241 '2024/05/01', '2024/05/31', '0101', '', '', '', '', '0', '', '', '', '', '1'"),
              QStringList({"ALPHA|2024/05/10|ST-A|JERSEY 1|NAVY|ST-C|RIB|RED|2|49.5",
                           "ALPHA|2024/05/10|ST-A|JERSEY 1|NAVY|ST-C|RIB|RED|1|26.5"}));
    // Both documents went to customer 0003, yet asking with 0003 lists none; the rows above were
    // found under 0101, the customer the rolls left.
    EXPECT_TRUE(rows(" EXEC KNTQ0241 '2024/05/01', '2024/05/31', '0003', '', '', '', '', '', '', '', '', '', ''").isEmpty());
}

// The request names rolls and gives no totals, so the logged 3 and 76 can only come from the
// stored weights: 25.0 + 24.5 + 26.5.
TEST_F(FabricCorrectionTest, TotalsAreTheRollsMovedNotTheBoxes)
{
    // the screen's boxes may show anything: the log holds what moved
    settlement::FabricCorrection c = correction({"M001-24051001", "M001-24051002", "M001-24051003"});
    ASSERT_TRUE(settlement::fnFabricCorrectionSave(*session, c).ok);
    EXPECT_EQ(one("SELECT TOT_ROLLS, TOT_KG FROM MK_SMAKE_CONV"), "3|76");
}

// Roll 2 is moved first, so that the first case asks for one roll still on the line and one
// already gone. The whole request must be refused: roll 1 may not move alone.
TEST_F(FabricCorrectionTest, RefusalsWriteNothing)
{
    settlement::FabricCorrection other = correction({"M001-24051002"});
    ASSERT_TRUE(settlement::fnFabricCorrectionSave(*session, other).ok);
    const QString before = written();
    // The cases run in order on one database, and what arrange does stays in place. The closed
    // month therefore comes last, as it would otherwise meet the cases after it.
    struct Case {
        const char* name;
        settlement::FabricCorrection c;
        QString title, text;
        std::function<void()> arrange = {};
    } cases[] = {
        {"moved meanwhile", correction({"M001-24051001", "M001-24051002"}), "저장실패", "M001-24051002"},
        {"merged away", correction({"M001-24051004"}), "저장실패", "M001-24051004"},
        {"nothing chosen", correction({}), "자료 선택", "자료가 저장되지 않았습니다."},
        {"no target combination", [&] { auto c = correction({"M001-24051001"}); c.to.nameNo.clear(); return c; }(), "콤보명 선택",
         "변경될 콤보명을 선택하지 않았습니다. 자료가 저장되지 않았습니다."},
        {"target customer's month closed", correction({"M001-24051001"}), "마감데이터", "0003",
         [&] { closeMonth("2024/05", "0003"); }},
    };
    // The title must match exactly, while the text need only contain the expected part, such as
    // the roll number or the customer. The rows that closeMonth adds are in tables written() does
    // not count, so the state taken before the loop still serves.
    for (Case& k : cases) {
        if (k.arrange) k.arrange();
        const yarn::Outcome o = settlement::fnFabricCorrectionSave(*session, k.c);
        EXPECT_FALSE(o.ok) << k.name;
        EXPECT_EQ(o.title, k.title) << k.name;
        EXPECT_TRUE(o.text.contains(k.text)) << k.name << ": " << o.text;
        EXPECT_EQ(written(), before) << k.name;
    }
}

// Calls the procedures by their EXEC text, including the trailing blanks and line ends, instead of
// through the correction functions.
TEST_F(FabricCorrectionTest, ProceduresAnswerAsTheScreensCallThem)
{
    ASSERT_TRUE(session->OpenResult(" EXEC KNTI0241 '2024/05/01', '2024/05/31', '0101', '" + kPoA + "', '1', '1'"));
    EXPECT_EQ(session->FieldCount(), 15);
    EXPECT_EQ(session->RecordCount(), 3);
    session->MClose();
    ASSERT_TRUE(session->OpenResult(" EXEC MAKE_PAPER_NO \r\n"));
    EXPECT_EQ(session->GData(0), "P20240510001");
    session->MClose();
    // The procedure changes data, so it runs inside a transaction that the caller begins and
    // commits.
    ASSERT_TRUE(session->BeginTrans());
    EXPECT_TRUE(session->ExecuteSql(" EXEC KNTI0241_DAYMAKE 'M001-24051001', '0003', '" + kPoC + "', '1', 1, 'TESTER', '0101', '"
                                    + kPoA + "', '1', '1' \r\n"))
        << session->ErrorText();
    ASSERT_TRUE(session->CommitTrans());
    EXPECT_EQ(one("SELECT ORD_SERL FROM MK_DAYMAKE WHERE ROLL_NUM = 'M001-24051001'"), "2");
}

} // namespace
} // namespace correctiontest
