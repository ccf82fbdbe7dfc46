// The post-shipment yarn correction: boxes issued to style A moved to style B, their conversions
// and new issue under one document, the refusals, and the list and history query around it.
#include "correction_fixture.h"

namespace correctiontest {
namespace {

class YarnCorrectionTest : public CorrectionDb {
protected:
    void SetUp() override
    {
        CorrectionDb::SetUp();
        paper = issue("2024/05/02", "1", {1, 2, 3});
    }
    settlement::YarnCorrection correction(const QList<int>& serials, const QString& newDate = "2024/05/10",
                                          const QString& periodFrom = "2024/05/01")
    {
        settlement::YarnCorrection c;
        c.periodFrom = periodFrom;
        c.newDate = newDate;
        c.machCode = "M001";
        c.from = {"0101", kPoA, "1", "1", "10001"};
        c.to = {"0101", kPoB, "2", "1", "10002"};
        c.user = "TESTER";
        for (int s : serials) c.boxes.push_back({paper, box(s)});
        return c;
    }
    QStringList listed(const QString& po = kPoA, const QString& ws = "1", const QString& yarn = "10001")
    {
        const settlement::BoundQuery q =
            settlement::fnYarnCorrectionList({"2024/05/01", "2024/05/31", "0101", po, ws, "1", yarn, "M001", "", ""});
        QStringList out;
        EXPECT_TRUE(session->OpenResult(q.sql, q.params)) << session->ErrorText();
        for (; !session->EOF(); session->MoveNext()) {
            EXPECT_EQ(session->FieldCount(), 17);
            out << session->GData(13);
        }
        session->MClose();
        return out;
    }
    // Everything a refused save must have left as it was.
    QString written()
    {
        return one("SELECT (SELECT COUNT(*) FROM MK_STUIP_CONV), (SELECT COUNT(*) FROM MK_SYARN_CONV), "
                   "(SELECT COUNT(*) FROM MK_CHULGO_LOG), (SELECT COUNT(*) FROM MK_SERL_COUNTER)");
    }
    QString paper;
};

TEST_F(YarnCorrectionTest, MovesTheChosenBoxesUnderOneDocument)
{
    ASSERT_EQ(listed().size(), 3);
    settlement::YarnCorrection c = correction({1, 2, 3});
    const yarn::Outcome o = settlement::fnYarnCorrectionSave(*session, c);
    ASSERT_TRUE(o.ok) << o.title << " " << o.text;
    EXPECT_EQ(c.doc.paperNo, "T20240510001");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(listed(kPoB, "2", "10002").size(), 3);
    // the new paper of the new input date holds the three boxes
    EXPECT_EQ(one("SELECT PO_NO, WS_SERL, NAME_NO, MACH_CODE FROM MK_INPUT_PAPER WHERE PAPER_NO = 'T20240510001' AND "
                  "OUT_DATE = '2024/05/10'"),
              kPoB + "|2|1|M001");
    EXPECT_EQ(one("SELECT SUM(BOX_CNT), SUM(WEIGHT) FROM MK_YI_CONTENT WHERE PAPER_NO = 'T20240510001'").left(7), "3|33.75");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MK_SYARN_CONV WHERE C_PAPER_NO = 'T20240510001' AND CHANGE_DATE = '2024/05/10' AND "
                    "C_PO_NO = '" + kPoB + "' AND C_YARN_CODE = '10002' AND P_PO_NO = '" + kPoA + "'"),
              3);
    // the conversion lines of the two orders
    EXPECT_EQ(rows("SELECT M.PO_NO, SUM(L.BOX_SUM), SUM(L.YARN_KG) FROM MK_YARN_IPHA L INNER JOIN MK_YARN_IPHA_MAIN M ON "
                   "M.IPHA_NO = L.IPHA_NO AND M.IPHA_DATE = L.IPHA_DATE WHERE L.TRANS_YN = 'Y' GROUP BY M.PO_NO ORDER BY M.PO_NO"),
              QStringList({kPoA + "|-3|-33.75", kPoB + "|3|33.75"}));
    EXPECT_EQ(one("SELECT CHANGE_DATE, P_PAPER_NO, P_COM_CODE, P_PO_NO, P_YARN_CODE, C_PO_NO, C_YARN_CODE, MACH_CODE, TOT_BOX, "
                  "TOT_KG FROM MK_STUIP_CONV"),
              "2024/05/10|T20240510001|0101|" + kPoA + "|10001|" + kPoB + "|10002|M001|3|33.75");
    // the old paper went with its last line
    EXPECT_EQ(count("SELECT COUNT(*) FROM MK_INPUT_PAPER WHERE PAPER_NO = '" + paper + "'"), 0);
}

TEST_F(YarnCorrectionTest, TwoSavesAreTwoDocumentsAndPartOfAPaperStays)
{
    settlement::YarnCorrection first = correction({1});
    ASSERT_TRUE(settlement::fnYarnCorrectionSave(*session, first).ok);
    settlement::YarnCorrection second = correction({3});
    ASSERT_TRUE(settlement::fnYarnCorrectionSave(*session, second).ok);
    EXPECT_EQ(first.doc.paperNo, "T20240510001");
    EXPECT_EQ(second.doc.paperNo, "T20240510002");
    EXPECT_EQ(listed(), QStringList({box(2)}));
    EXPECT_EQ(one("SELECT BOX_CNT, CAST(ROUND(WEIGHT * 100, 0) AS INT) FROM MK_YI_CONTENT WHERE PAPER_NO = '" + paper + "'"), "1|1000");
}

TEST_F(YarnCorrectionTest, RefusalsWriteNothing)
{
    // another workstation moved the second box since the list
    settlement::YarnCorrection other = correction({2});
    ASSERT_TRUE(settlement::fnYarnCorrectionSave(*session, other).ok);
    const QString before = written();
    struct Case {
        const char* name;
        settlement::YarnCorrection c;
        QString title, text;
    } cases[] = {
        {"moved meanwhile", correction({1, 2, 3}), "저장실패", box(2)},
        {"nothing chosen", correction({}), "자료 선택", "자료가 저장되지 않았습니다."},
        {"no target yarn", [&] { auto c = correction({1}); c.to.yarnCode.clear(); return c; }(), "원사명 선택",
         "변경될 원사명을 선택하지 않았습니다. 자료가 저장되지 않았습니다."},
        {"no new date", correction({1}, ""), "투입일자 선택", "변경될 투입일자를 선택하지 않았습니다. "},
        {"bad new date", correction({1}, "2024/05/32"), "투입일자 선택", "YYYY/MM/DD"},
    };
    for (Case& k : cases) {
        const yarn::Outcome o = settlement::fnYarnCorrectionSave(*session, k.c);
        EXPECT_FALSE(o.ok) << k.name;
        EXPECT_EQ(o.title, k.title) << k.name;
        EXPECT_TRUE(o.text.contains(k.text)) << k.name << ": " << o.text;
        EXPECT_TRUE(k.c.doc.paperNo.isEmpty()) << k.name;
        EXPECT_EQ(written(), before) << k.name;
    }
    EXPECT_EQ(listed(), QStringList({box(1), box(3)}));
}

TEST_F(YarnCorrectionTest, ClosedMonthsAreRefusedInsideTheSave)
{
    const QString late = issue("2024/05/03", "2", {4});
    closeMonth("2024/05", "0101");
    const QString before = written();
    // a new date in closed May
    settlement::YarnCorrection may = correction({1});
    // a box issued in closed May moved from an open April period to an April date
    settlement::YarnCorrection april = correction({}, "2024/04/25", "2024/04/20");
    april.boxes.push_back({late, box(4)});
    for (settlement::YarnCorrection* c : {&may, &april}) {
        const yarn::Outcome o = settlement::fnYarnCorrectionSave(*session, *c);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, "마감데이터");
        EXPECT_TRUE(o.text.startsWith("정산 마감된 자료는 수정할 수 없습니다.")) << o.text;
        EXPECT_EQ(written(), before);
    }
}

TEST_F(YarnCorrectionTest, ProceduresAnswerAsTheScreensCallThem)
{
    ASSERT_TRUE(session->OpenResult(" EXEC MAKE_PAPER_NO_TUIP \r\n"));
    EXPECT_EQ(session->GData(0), "T20240510001");
    EXPECT_EQ(session->GData(1), "2024/05/10");
    session->MClose();
    ASSERT_TRUE(session->OpenResult(" EXEC KNTI0242 '2024/05/01', '2024/05/31', '0101', '" + kPoA
                                    + "', '1', '1', '10001', 'M001', '', 'L-77'"));
    EXPECT_EQ(session->FieldCount(), 17);
    EXPECT_EQ(session->RecordCount(), 3);
    EXPECT_EQ(session->GData(7), "");  // no supplier name in this fixture
    EXPECT_EQ(session->GData(14), "0");
    session->MClose();
    // the steps through the procedures, in one transaction
    ASSERT_TRUE(session->BeginTrans());
    const QString src = "', '" + kPoA + "', '1', '1', '10001', 'M001'";
    EXPECT_TRUE(session->ExecuteSql(" EXEC KNTI0242_TUIP '" + paper + "', '" + box(1) + "', '2024/05/10', 'T20240510001', "
                                    "'2024/05/10', '0101', '" + kPoB + "', 2, '10002', 'TESTER" + src))
        << session->ErrorText();
    EXPECT_TRUE(session->ExecuteSql(" EXEC KNTI0242_IPGO '2024/05/10', 'T20240510001', '0101', '" + kPoA + "', '1', 1, 10001, "
                                    "'2024/05/10', '0101', '" + kPoB + "', '2', 1, 10002, 'M001', 'TESTER', 'ST-A', 'ST-B'\n"))
        << session->ErrorText();
    ASSERT_TRUE(session->CommitTrans());
    EXPECT_EQ(one("SELECT TOT_BOX, CAST(ROUND(TOT_KG * 100, 0) AS INT) FROM MK_STUIP_CONV"), "1|1250");
}

} // namespace
} // namespace correctiontest
