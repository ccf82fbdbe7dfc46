// Floor returns (KNTI0218): the return number, barcodes on the receipts' daily serial, new and
// stored returns, the delete, and the grids' counts of an issue line in several blocks.
#include "data/code_references.h"
#include "app/messages.h"
#include "number_refusal.h"
#include "refusing_trigger.h"
#include "platform/clock.h"
#include "db/db_session.h"
#include "yarn/issue_fixture.h"
#include "yarn/yarn.h"

namespace {

using yarntest::FloorDb;
using yarntest::kIssuePo;

class FloorReturn : public FloorDb {
protected:
    void SetUp() override
    {
        FloorDb::SetUp();
        issue("000001", "2026/12/05", "M001", {1, 2, 3, 4, 5});
    }
    // A line as the stored return's query gives it back.
    static yarn::ReturnLine storedLine(const QString& box, const QString& kg, const QString& storedKg, bool residual = false)
    {
        yarn::ReturnLine l = line(box, kg);
        l.storedKg = storedKg;
        l.residual = l.storedResidual = residual;
        return l;
    }
    yarn::Outcome resave(const QString& paper, const std::vector<yarn::ReturnLine>& lines)
    {
        yarn::FloorReturnHeader h = header();
        h.paperNo = paper;
        return yarn::fnSaveFloorReturn(*session, h, lines, true, "2026/12/10", "TESTER", nullptr);
    }
    QStringList boxes()
    {
        return rows("SELECT C.BARCODE, C.YARN_KG, L.BOX_KG, S.YARN_KG, C.JANSA_YN FROM MK_JANSA_CONTENT C "
                    "JOIN MK_IPGO_LOG L ON L.BARCODE = C.BARCODE AND L.GUBUN = '3' AND L.LOG_CNT = 1 "
                    "LEFT JOIN MK_BLOCKSTATUS S ON S.BARCODE = C.BARCODE ORDER BY C.BARCODE");
    }
};

TEST_F(FloorReturn, PaperNumbers)
{
    QString error;
    EXPECT_EQ(yarn::fnFloorReturnPaperNo(*session, "2026/12/10", "2026/12/10", &error), "202612100001");
    ASSERT_TRUE(exec("INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE) VALUES ('202612090007', '2026/12/10')"));
    // Numbered a day later, the serial goes on from the return date's highest.
    EXPECT_EQ(yarn::fnFloorReturnPaperNo(*session, "2026/12/10", "2026/12/11", &error), "202612110008");
    ASSERT_TRUE(exec("INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE) VALUES ('202612109999', '2026/12/12')"));
    EXPECT_EQ(yarn::fnFloorReturnPaperNo(*session, "2026/12/12", "2026/12/12", &error), "");
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(exec("DELETE FROM MK_JANSA"));
}

TEST_F(FloorReturn, NewReturnOfThreeBoxes)
{
    QString paper;
    auto o = saveNew({line("3", "25.5")}, &paper);
    ASSERT_TRUE(o.ok) << o.text;
    EXPECT_EQ(paper, "202612100001");
    // Three boxes of 25.5 each under a new daily serial after the receipts'.
    EXPECT_EQ(boxes(), QStringList({"20261210001-0001|25.5|25.5|25.5|N", "20261210001-0002|25.5|25.5|25.5|N",
                                    "20261210001-0003|25.5|25.5|25.5|N"}));
    EXPECT_EQ(one("SELECT PAPER_NO, MACH_CODE, ISNULL(REQ_MAN, 'null'), SMP_NO, INS_SCODE, ISNULL(UP_SCODE, 'null') FROM MK_JANSA"),
              "202612100001|M001|null||TESTER|null");
    EXPECT_EQ(one("SELECT DISTINCT IPHA_NO, PO_NO, COM_CODE, WS_SERL, SUNYUM, BRAND FROM MK_IPGO_LOG WHERE GUBUN = '3'"),
              "2612000100|2612000001|0101|1|N|효성");
    // A second return of the date is the next number; its line continues the line's serial.
    o = saveNew({line("1", "1,234.5")}, &paper);
    ASSERT_TRUE(o.ok) << o.text;
    EXPECT_EQ(paper, "202612100002");
    EXPECT_EQ(one("SELECT BARCODE, YARN_KG FROM MK_JANSA_CONTENT WHERE PAPER_NO = '202612100002'"), "20261210001-0004|1234.5");
}

// The save's own refusals, title and whole text, in the work language.
TEST_F(FloorReturn, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    const struct {
        const char* what;
        std::vector<yarn::ReturnLine> lines;
        const char *korean, *vietnamese;
    } cases[] = {
        {"a box count not whole", {line("1.5", "20")}, "BOX수는 0 이상의 정수여야 합니다: 1.5", "Số BOX phải là số nguyên từ 0 trở lên: 1.5"},
        {"a box weight of 0", {line("1", "0")}, "BOX 중량은 0보다 큰 숫자여야 합니다: 0", "Trọng lượng BOX phải là số lớn hơn 0: 0"},
        {"no boxes", {line("0", "20")}, "반입할 BOX가 없습니다. BOX수를 입력하십시오.", "Không có BOX nào để nhập lại. Hãy nhập số BOX."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& text) {
            QString paper;
            const yarn::Outcome o = saveNew(c.lines, &paper);
            EXPECT_EQ(o.title, "입력값 오류");
            EXPECT_EQ(o.text, QString::fromUtf8(text));
        });
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA"), "0");
}

TEST_F(FloorReturn, BarcodesContinueTheReceiptsDailySerial)

{
    // The first receipts of 2026/12/01 hold serial 001: a return of that date (of boxes issued
    // that day) takes 002.
    issue("000002", "2026/12/01", "M001", {6, 7});
    yarn::ReturnLine sameDay = line("2", "20");
    sameDay.yiPaperNo = "000002";
    sameDay.outDate = "2026/12/01";
    QString paper;
    ASSERT_TRUE(saveNew({sameDay}, &paper, "2026/12/01").ok);
    EXPECT_EQ(rows("SELECT BARCODE FROM MK_JANSA_CONTENT ORDER BY 1"), QStringList({"20261201002-0001", "20261201002-0002"}));
    // A receipt of serial 007 on the return date: the return starts 008.
    ASSERT_TRUE(exec(receipt("20261210007-0001", "2026/12/10", "20", "A-01")));
    ASSERT_TRUE(saveNew({line("1", "20")}, &paper).ok);
    EXPECT_EQ(one("SELECT BARCODE FROM MK_JANSA_CONTENT WHERE IPGO_DATE = '2026/12/10'"), "20261210008-0001");
    ASSERT_TRUE(exec("DELETE FROM MK_IPGO_LOG WHERE BARCODE = '20261210007-0001'"));
}

TEST_F(FloorReturn, StoredReturnSavedAgain)
{
    QString paper;
    ASSERT_TRUE(saveNew({line("5", "25")}, &paper).ok);
    // Unchanged: nothing moves.
    ASSERT_TRUE(resave(paper, {storedLine("5", "25", "25")}).ok);
    EXPECT_EQ(boxes().size(), 5);
    // Weight 25 -> 24 on both tables and in stock.
    auto o = resave(paper, {storedLine("5", "24", "25")});
    ASSERT_TRUE(o.ok) << o.text;
    for (const QString& b : boxes()) EXPECT_TRUE(b.endsWith("|24|24|24|N")) << b;
    EXPECT_EQ(one("SELECT UP_SCODE FROM MK_JANSA"), "TESTER");
    // Count -2 removes the two highest still in stock: box 5 was issued again, so 4 and 3 go.
    ASSERT_TRUE(exec(outMove("20261210001-0005", "0", "000009", "2026/12/11")));
    o = resave(paper, {storedLine("3", "24", "24")});
    ASSERT_TRUE(o.ok) << o.text;
    EXPECT_EQ(rows("SELECT BARCODE FROM MK_JANSA_CONTENT ORDER BY 1"),
              QStringList({"20261210001-0001", "20261210001-0002", "20261210001-0005"}));
    // Raised again: new boxes after the line's highest barcode.
    ASSERT_TRUE(resave(paper, {storedLine("4", "24", "24")}).ok);
    EXPECT_EQ(one("SELECT MAX(BARCODE) FROM MK_JANSA_CONTENT"), "20261210001-0006");
    // Lowered by more than the boxes in stock: refused, nothing changed.
    const QStringList before = boxes();
    o = resave(paper, {storedLine("0", "24", "24")});
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.text, "자료를 변경할수 없습니다. 재고를 확인후 다시 저장하십시오.");
    EXPECT_EQ(boxes(), before);
    // A new weight for boxes one of which left the stock: refused as well.
    EXPECT_FALSE(resave(paper, {storedLine("4", "23", "24")}).ok);
    EXPECT_EQ(boxes(), before);
    ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG WHERE PAPER_NO = '000009'"));
}

TEST_F(FloorReturn, ResidualFlagPerLine)
{
    QString paper;
    yarn::ReturnLine residual = line("2", "10");
    residual.residual = true;
    ASSERT_TRUE(saveNew({line("1", "10"), residual}, &paper).ok);
    EXPECT_EQ(rows("SELECT JANSA_YN, COUNT(*) FROM MK_JANSA_CONTENT GROUP BY JANSA_YN ORDER BY 1"), QStringList({"N|1", "Y|2"}));
    // Untick the residual line after the query: its boxes follow, none is added twice.
    yarn::ReturnLine full = storedLine("1", "10", "10");
    yarn::ReturnLine unticked = storedLine("2", "10", "10", true);
    unticked.residual = false;
    auto o = resave(paper, {full, unticked});
    ASSERT_TRUE(o.ok) << o.text;
    EXPECT_EQ(rows("SELECT JANSA_YN, COUNT(*) FROM MK_JANSA_CONTENT GROUP BY JANSA_YN ORDER BY 1"), QStringList({"N|3"}));
    for (const QString& b : boxes()) EXPECT_TRUE(b.endsWith("|N")) << b;
}

TEST_F(FloorReturn, DeleteWholeOrNothing)
{
    QString paper;
    ASSERT_TRUE(saveNew({line("2", "20"), line("1", "15", "A-01")}, &paper).ok);
    ASSERT_TRUE(exec(outMove("20261210001-0001", "0", "000009", "2026/12/11")));
    auto o = yarn::fnDeleteFloorReturn(*session, paper, "2026/12/10");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(boxes().size(), 3);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA"), "1");
    ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG WHERE PAPER_NO = '000009'"));
    o = yarn::fnDeleteFloorReturn(*session, paper, "2026/12/10");
    ASSERT_TRUE(o.ok) << o.text;
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_IPGO_LOG WHERE GUBUN = '3'"), "0");
    // A second delete finds nothing, and is refused before the clerk is asked.
    EXPECT_FALSE(yarn::fnDeleteFloorReturn(*session, paper, "2026/12/10").ok);
    const auto again = yarn::fnFloorReturnDeleteRefusal(*session, paper, "2026/12/10");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.title, "입고되지 않지 않은 원사");
}

// A delete statement the database refuses rolls the delete back whole and is told as a delete
// that did not happen, under the delete's title with the database's words after it, never as a
// save that failed.
TEST_F(FloorReturn, ARefusedDeleteIsToldAsNotDeleted)
{
    QString paper;
    ASSERT_TRUE(saveNew({line("2", "20")}, &paper).ok);
    const QStringList before = boxes();
    const QString lead = gsMsg(3) + "\n";
    for (const char* table : {"MK_IPGO_LOG", "MK_JANSA_CONTENT", "MK_JANSA"}) {
        SCOPED_TRACE(table);
        refusaltest::sbRefuse(*connection, "DELETE", table);
        const yarn::Outcome o = yarn::fnDeleteFloorReturn(*session, paper, "2026/12/10");
        refusaltest::sbAllow(*connection, table);
        EXPECT_FALSE(o.ok);
        EXPECT_EQ(o.title, "자료삭제");
        EXPECT_TRUE(o.text.startsWith(lead)) << o.text;
        EXPECT_TRUE(o.text.contains("planted:")) << "the database's words follow: " << o.text;
        EXPECT_EQ(boxes(), before);
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA"), "1");
    }
}

// A usage count that cannot be read is the delete failing, told as its other failures are, not as
// a refusal; the return and its boxes stay.
TEST_F(FloorReturn, AUsageCountThatCannotBeReadIsTheDeleteFailing)
{
    QString paper;
    ASSERT_TRUE(saveNew({line("2", "20")}, &paper).ok);
    // The return's own boxes are what names it, and the delete empties them first: the count after
    // that is made to fail (a malformed JSON text) once they are gone, as a lost connection would.
    if (session->connection()->isServer()) GTEST_SKIP() << "the planted view is SQLite's";
    session->connection()->execNative("ALTER TABLE MK_JANSA_CONTENT RENAME TO KEPT_CONTENT");
    QStringList nulls;
    for (int n = one("SELECT COUNT(*) FROM pragma_table_info('KEPT_CONTENT')").toInt(); n > 0; --n) nulls << "NULL";
    session->connection()->execNative(
        ("CREATE VIEW MK_JANSA_CONTENT AS SELECT * FROM KEPT_CONTENT UNION ALL SELECT " + nulls.join(", ")
         + " WHERE json(CASE WHEN EXISTS (SELECT 1 FROM KEPT_CONTENT) THEN '0' ELSE 'x' END) IS NULL")
            .toStdString());
    session->connection()->execNative("CREATE TRIGGER KEPT_CONTENT_DEL INSTEAD OF DELETE ON MK_JANSA_CONTENT BEGIN DELETE FROM "
                                      "KEPT_CONTENT WHERE BARCODE = OLD.BARCODE; END");
    ASSERT_EQ(one("SELECT COUNT(*) FROM MK_JANSA_CONTENT"), "2");
    const auto o = yarn::fnDeleteFloorReturn(*session, paper, "2026/12/10");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.title, "자료삭제");
    EXPECT_TRUE(o.text.startsWith(gsMsg(3) + "\n사용 여부를 확인하지 못하여")) << o.text.toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM KEPT_CONTENT"), "2");
}

TEST_F(FloorReturn, IssueLineInTwoBlocksCountsOnce)
{
    issue("000001", "2026/12/05", "M001", {11, 12});
    QString paper;
    ASSERT_TRUE(saveNew({line("3", "20")}, &paper).ok);
    const std::vector<db::Value> key{std::string(paper.toStdString()), std::string("2026/12/10")};
    ASSERT_TRUE(session->OpenResult(yarn::fnFloorReturnIssueLinesSql(), key)) << session->ErrorText();
    ASSERT_EQ(session->RecordCount(), 1);
    EXPECT_EQ(session->GData(8), "7");  // issued on the line, both blocks
    EXPECT_EQ(session->GData(9), "3");  // returned
    EXPECT_EQ(session->GData(10).toDouble(), 60.0);
    session->MClose();
    ASSERT_TRUE(session->OpenResult(yarn::fnFloorReturnLinesSql(), key));
    ASSERT_EQ(session->RecordCount(), 1);
    EXPECT_EQ(session->GData(14), "3");
    EXPECT_EQ(session->GData(16), "3");
    session->MClose();
    // Re-saved as shown, the line keeps its three boxes.
    ASSERT_TRUE(resave(paper, {storedLine("3", "20", "20")}).ok);
    EXPECT_EQ(boxes().size(), 3);
}

// The block of a return line by a part of its name: the lookup over every block containing it
// (a block another line holds among them), the finder without the other lines' blocks; the
// pattern's own characters and quotes taken as typed.
TEST_F(FloorReturn, BlockLookupByAPartOfTheNameAndTheFinderWithoutUsedBlocks)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-11', N'A 11'), ('01', 'P-01', N'A_%1'), "
                     "('01', 'Q-01', N'O''B')"));
    const struct {
        const char* typed;
        QStringList used;
        QStringList names;
    } cases[] = {
        {"A 1", {}, {"A 1", "A 11"}},
        {"A 11", {"A 11"}, {}},
        {"A 11", {}, {"A 11"}},
        {"A", {"A 1", ""}, {"A 11", "A 2", "A_%1"}},
        {"", {}, {"A 1", "A 11", "A 2", "A_%1", "O'B"}},
        {"_%", {}, {"A_%1"}},
        {"O'B", {}, {"O'B"}},
        {"A'1", {"x'y"}, {}},
    };
    for (const auto& c : cases) {
        QStringList names = rows("SELECT RTRIM(BL_NAME) FROM MK_BLOCK WHERE " + yarn::fnReturnBlockWhere(c.typed, c.used));
        names.sort(); // by code point on both backends
        EXPECT_EQ(names, c.names) << c.typed << " used " << c.used.join(',').toStdString();
    }
}

TEST_F(FloorReturn, ReceiptOfBoxesBookedToTheStyleSinceTheirReceipt)
{
    // The receipt is another style's (the boxes were converted to this one): the issued boxes' own.
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA_MAIN SET PO_NO = '2612000009'"));
    QString paper;
    const auto o = saveNew({line("1", "10")}, &paper);
    ASSERT_TRUE(o.ok) << o.text;
    EXPECT_EQ(one("SELECT IPHA_NO FROM MK_IPGO_LOG WHERE GUBUN = '3'"), "2612000100");
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA_MAIN SET PO_NO = '2612000001'"));
}

TEST_F(FloorReturn, RefusalsWriteNothing)
{
    auto withHeader = [](auto change) {
        yarn::FloorReturnHeader h = header();
        change(h);
        return h;
    };
    yarn::ReturnLine noReceipt = line("1", "10");
    noReceipt.lotNo = "L-00";
    const struct {
        const char* name;
        yarn::FloorReturnHeader h;
        yarn::ReturnLine l;
        QString title;
    } cases[] = {
        {"count negative", header(), line("-1", "10"), "입력값 오류"},
        {"count not whole", header(), line("1.5", "10"), "입력값 오류"},
        {"weight zero", header(), line("1", "0"), "입력값 오류"},
        {"weight text", header(), line("1", "abc"), "입력값 오류"},
        {"unknown machine", withHeader([](auto& h) { h.machCode = "M999"; }), line("1", "10"), "입력값 오류"},
        {"no machine", withHeader([](auto& h) { h.machCode = ""; }), line("1", "10"), "호기누락"},
        {"no style", withHeader([](auto& h) { h.poNo = ""; }), line("1", "10"), "스타일 누락"},
        {"no combination", withHeader([](auto& h) { h.nameNo = ""; }), line("1", "10"), "콤보누락"},
        {"never received", header(), noReceipt, "입고되지 않지 않은 원사"},
        {"returned before its issue", header("2026/12/04"), line("1", "10"), "반입일 오류"},
    };
    for (const auto& c : cases) {
        QString paper;
        const auto o = yarn::fnSaveFloorReturn(*session, c.h, {line("1", "10"), c.l}, false, "2026/12/10", "TESTER", &paper);
        EXPECT_FALSE(o.ok) << c.name;
        EXPECT_EQ(o.title, c.title) << c.name << ": " << o.text;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA"), "0") << c.name;
        EXPECT_TRUE(boxes().isEmpty()) << c.name;
    }
}

} // namespace

namespace {

// The demo's returns out of the issue documents there are: each day's residual, about 9 % of the
// issued boxes, some residual, and corrections; the stock check (after the test) finds nothing.
TEST_F(FloorReturn, DemoReturnsFromTheIssueDocuments)
{
    issue("000002", "2026/12/06", "M002", {6, 7, 8, 9, 10});
    issue("000002", "2026/12/06", "M002", {11, 12, 13});
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES "
                     "('2612000101', '2026/12/02', '2612000001', '0101', '')"));
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, IPGO_COM, "
                     "YARN_KG, BOX_SUM, BODY_GUBUN) VALUES ('2612000101', '2026/12/02', '10001', 1, 'L-77', N'효성', '01', 'A-01', "
                     "'0201', 453.60, 20, '')"));
    for (int i = 0; i < 20; ++i) {
        const QString b = QString("20261202001-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        ASSERT_TRUE(exec(receipt(b, "2026/12/02", "22.68", "A-01").replace("'2612000100'", "'2612000101'")));
        ASSERT_TRUE(exec(outMove(b, "0", "000003", "2026/12/07")));
    }
    ASSERT_TRUE(exec("INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
                     "('000003', '2026/12/07', '2612000001', '0101', '1', 1, 'M003')"));
    ASSERT_TRUE(exec("INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, IPGO_COM, "
                     "PASS_COM, BRAND, BOX_CNT, WEIGHT, CG_CODE, BL_CODE) VALUES ('000003', '2026/12/07', '2612000001', '0101', "
                     "'M003', '10001', 'L-77', '0201', '0301', N'효성', 20, 453.6, '01', 'A-01')"));
    QString error;
    int returns = 0;
    // The demo's today is the day of the last issue: its returns may not land after it.
    platform::Clock::set(QDateTime(QDate(2026, 12, 7), QTime(10, 0)));
    const bool made = fnDemoFloorReturns(*session, &error, &returns);
    platform::Clock::reset();
    ASSERT_TRUE(made) << error;
    EXPECT_GE(returns, 2);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_JANSA WHERE IPGO_DATE > '2026/12/07'"), "0") << "no return dated after today";
    // 33 boxes issued on three days: the residual of each day's first line comes back that day, a
    // box of at most a third of the line's box, and two or three of the boxes come back whole a day
    // or two later, less what the corrections removed.
    const int back = one("SELECT COUNT(*) FROM MK_JANSA_CONTENT").toInt();
    EXPECT_EQ(rows("SELECT C.OUT_DATE, C.YI_PAPER_NO FROM MK_JANSA_CONTENT C WHERE C.JANSA_YN = 'Y' AND C.IPGO_DATE = C.OUT_DATE "
                   "AND EXISTS (SELECT 1 FROM MK_YI_CONTENT L WHERE L.PAPER_NO = C.YI_PAPER_NO AND L.OUT_DATE = C.OUT_DATE "
                   "AND C.YARN_KG <= ROUND(L.WEIGHT / L.BOX_CNT / 3, 2) + 0.01) ORDER BY 1"),
              QStringList({"2026/12/05|000001", "2026/12/06|000002", "2026/12/07|000003"}));
    EXPECT_GE(back - 3, 1);
    EXPECT_LE(back - 3, 3);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_IPGO_LOG WHERE GUBUN = '3'").toInt(), back);
}

} // namespace
