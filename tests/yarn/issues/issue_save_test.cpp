// The yarn issue to knitting: its paper number, and its save: the header shared by one style, a
// line per stock group, one out-log row per ticked box, and a whole rollback on any refusal.
#include "app/messages.h"
#include "number_refusal.h"
#include "yarn/issues/issue_save.h"
#include "yarn/stock/stock_check.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// Checks how the paper number of an issue is built and what the save leaves in the tables.
// IssueSaveTest puts eight boxes in stock, and its helpers build an input whose groups match them,
// which a test then spoils in one respect or saves as it is. Results are read back from the
// database: a count of the documents taken before and after shows whether a refusal left anything
// behind, and the stock check shows whether the boxes in stock still agree with the logged moves.
TEST(IssuePaperNo, MonthDayAndThePaddedTypedPart)
{
    struct Case {
        QString date, typed, paper;
    };
    // The date gives month and day, and the trimmed typed part is padded with zeros on the left. A
    // plain number fills six places, so 7 becomes 000007; a part with a dash fills eight, so 12-3
    // becomes 000012-3 and 123456789- keeps its last eight characters. An empty part, or a date
    // not written with slashes, gives no number at all.
    const std::vector<Case> cases = {
        {"2026/03/05", "7", "0305000007"},
        {"2026/03/05", "123", "0305000123"},
        {"2026/03/05", "12-3", "0305000012-3"},
        {"2026/03/05", "1234567", "0305234567"}, // seven digits keep their last six
        {"2026/03/05", "  7 ", "0305000007"},
        {"2026/12/31", "123456789-", "12313456789-"},
        {"2026/03/05", "", ""},
        {"2026-03-05", "7", ""},
        {"", "7", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(yarn::fnIssuePaperNo(c.date, c.typed), c.paper) << c.date << " " << c.typed;
}

class IssueSaveTest : public YarnDb {
protected:
    void SetUp() override
    {
        sbMessages_Init(QString());
        YarnDb::SetUp();
        // Boxes 1 to 4 lie in A-01 at the 22.68 kg that receipt() gives by default.
        for (int i = 1; i <= 4; ++i) ASSERT_TRUE(exec(receipt(barcode(i)))) << lastError;
        for (int i = 5; i <= 6; ++i) ASSERT_TRUE(exec(receipt(barcode(i), "2026/12/01", "20.5", "A-02"))) << lastError;
        // Box 7 has no brand. The replacement works on the text of the statement, so if receipt()
        // wrote the brand differently, the box would keep it without any error here.
        ASSERT_TRUE(exec(receipt(barcode(7), "2026/12/01", "19", "A-03").replace("N'효성'", "NULL"))) << lastError;
        // Box 8 belongs to another style's order and serves the refusals.
        ASSERT_TRUE(exec(receipt(barcode(8), "2026/12/01", "19", "A-01", "2612000002"))) << lastError;
    }
    static QString barcode(int serial) { return QString("20261201001-%1").arg(serial, 4, 10, QLatin1Char('0')); }
    static yarn::IssueGroup group(const QString& block, const QStringList& boxes, const QString& brand = "효성",
                                  const QString& po = "2612000001")
    {
        // Filled by position; the defaults describe the same stock group as the receipts of SetUp.
        // A group that differs from its box's own, even in the block alone, is refused.
        return {"0101", po, "10001", "L-77", "0201", brand, "01", block, "0301", boxes};
    }
    static yarn::IssueInput input(std::vector<yarn::IssueGroup> groups, const QString& typed = "7", const QString& po = "2612000001")
    {
        yarn::IssueInput in;
        in.date = "2026/12/05";
        in.paperTyped = typed;
        in.user = "TESTER";
        // The order's worksheet serial is 2 while the boxes were received under 1, so a save that
        // mixed up WS_SERL and IPGO_WS_SERL would be noticed.
        in.order = {"M01", "ST-1", "0101", po, "2", "1", "", ""};
        // The chosen count stays at its default, with which saves of one box and of three both
        // pass; tests that want the count compared set it themselves.
        in.groups = std::move(groups);
        return in;
    }
    // Headers, lines and issue rows of the out-log, each counted.
    QString documents()
    {
        // The fourth figure is the number of boxes still in stock, so an issue must lower it by as
        // many as it adds to the out-log.
        return one("SELECT (SELECT COUNT(*) FROM MK_INPUT_PAPER), (SELECT COUNT(*) FROM MK_YI_CONTENT), "
                   "(SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0'), (SELECT COUNT(*) FROM MK_BLOCKSTATUS)");
    }
    void expectStockExplained()
    {
        std::vector<yarn::StockFinding> found;
        QString error;
        // A failure here leaves this helper but not the test that called it.
        ASSERT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
        QStringList out;
        // The fixture writes bare receipt rows into blocks it does not declare; everything else counts.
        for (const auto& f : found)
            if (!f.kind.contains("블럭") && !f.kind.contains("입고 내역")) out << f.kind + " " + f.key + " " + f.detail;
        EXPECT_EQ(out, QStringList());
    }
};

TEST_F(IssueSaveTest, WritesHeaderLinesAndOneOutRowPerBox)
{
    // The boxes are given out of order, one group has no brand, and the last group has no box
    // ticked: it must be passed over without a line.
    yarn::IssueInput in = input({group("A-01", {barcode(2), barcode(1)}), group("A-03", {barcode(7)}, ""), group("A-02", {})});
    const yarn::Outcome o = yarn::fnIssueSave(*session, in);
    ASSERT_TRUE(o.ok) << o.title << o.text;
    // The save writes the number it built back into the input.
    EXPECT_EQ(in.paperNo, "1205000007");
    EXPECT_EQ(one("SELECT PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE, CARRY_ID IS NULL, GOT_ID IS NULL, NOTE IS NULL, INS_SCODE "
                  "FROM MK_INPUT_PAPER WHERE PAPER_NO = '1205000007' AND OUT_DATE = '2026/12/05'"),
              "2612000001|0101|2|1|M01|1|1|1|TESTER");
    // The weight is summed from the boxes, 2 x 22.68 = 45.36, and the empty brand is stored as
    // NULL.
    EXPECT_EQ(rows("SELECT BL_CODE, ISNULL(BRAND, 'NULL'), BOX_CNT, WEIGHT, SUNYUM, SMP, JANSA_YN IS NULL, MACH_CODE FROM MK_YI_CONTENT "
                   "ORDER BY BL_CODE"),
              (QStringList{"A-01|효성|2|45.36|N|N|1|M01", "A-03|NULL|1|19|N|N|1|M01"}));
    EXPECT_EQ(rows("SELECT BARCODE, PAPER_NO, CHULGO_DATE, WS_SERL, IPGO_WS_SERL, BOX_KG FROM MK_CHULGO_LOG ORDER BY BARCODE"),
              (QStringList{barcode(1) + "|1205000007|2026/12/05|2|1|22.68", barcode(2) + "|1205000007|2026/12/05|2|1|22.68",
                           barcode(7) + "|1205000007|2026/12/05|2|1|19"}));
    // Eight boxes received less three issued leaves five in stock.
    EXPECT_EQ(documents(), "1|2|3|5");
    expectStockExplained();
}

// The save's own refusals, title and whole text, in the work language (the standard "not saved"
// after them in its own language).
TEST_F(IssueSaveTest, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    yarn::IssueInput badWs = input({group("A-01", {barcode(2)})}, "8");
    badWs.order.wsSerl = "1.5";
    yarn::IssueInput badDate = input({group("A-01", {barcode(2)})}, "8");
    badDate.date = "2026-12-05";
    // The title of the whole-number refusal is the same Korean words in both languages; its text
    // and the date's title and text change.
    const struct {
        const char* what;
        yarn::IssueInput in;
        const char *koreanTitle, *korean, *vietnameseTitle, *vietnamese;
    } cases[] = {
        {"a worksheet serial not whole", badWs, "입력값 확인", "작지 일련번호와 콤보순번은 정수여야 합니다. 자료가 저장되지 않았습니다.",
         "입력값 확인", "Số thứ tự lệnh sản xuất và số thứ tự combo phải là số nguyên. Du lieu chua duoc luu."},
        {"a date that is no date", badDate, "투입일자 오류", "투입일자는 YYYY/MM/DD 형식입니다. 자료가 저장되지 않았습니다.",
         "Lỗi ngày cấp sợi", "Ngày cấp sợi phải có dạng YYYY/MM/DD. Du lieu chua duoc luu."},
    };
    const QString before = documents();
    for (const auto& c : cases)
        for (const auto& [language, title, text] :
             {std::tuple{"", c.koreanTitle, c.korean}, std::tuple{"1", c.vietnameseTitle, c.vietnamese}}) {
            SCOPED_TRACE(std::string(c.what) + (*language ? " (Vietnamese)" : " (Korean)"));
            // Holds the work language until the end of this pass, so it has to be declared before
            // the save.
            numbertest::WorkLanguage work(language);
            // The save takes a changeable input, so each language starts from a fresh copy.
            yarn::IssueInput in = c.in;
            const yarn::Outcome o = yarn::fnIssueSave(*session, in);
            EXPECT_EQ(o.title, QString::fromUtf8(title));
            EXPECT_EQ(o.text, QString::fromUtf8(text));
        }
    EXPECT_EQ(documents(), before);
}

TEST_F(IssueSaveTest, SameStyleJoinsTheHeaderAndEveryRefusalLeavesNothing)

{
    yarn::IssueInput first = input({group("A-01", {barcode(1)})});
    ASSERT_TRUE(yarn::fnIssueSave(*session, first).ok);

    // The same number and date under the same style: another group's line joins the header.
    yarn::IssueInput same = input({group("A-02", {barcode(5)})});
    same.note = "second";
    ASSERT_TRUE(yarn::fnIssueSave(*session, same).ok);
    EXPECT_EQ(documents(), "1|2|2|6");
    EXPECT_EQ(one("SELECT ISNULL(NOTE, 'NULL') FROM MK_INPUT_PAPER"), "NULL") << "the header is not changed";

    // A box issued meanwhile by another workstation.
    auto other = openWorkstation();
    db::DbSession s2(other);
    // Box 4 leaves stock through a second connection, while the session under test goes on as if
    // it were still there.
    ASSERT_TRUE(s2.ExecuteSql(outMove(barcode(4), "0", "1205000099")));
    for (const QString& sql : issueDocuments()) ASSERT_TRUE(s2.ExecuteSql(sql)) << s2.ErrorText();

    struct Case {
        QString name;
        yarn::IssueInput in;
        QString title;
    };
    // The refused inputs use the numbers 8 and 9 because 7 is already taken; otherwise the clash
    // of numbers could hide the reason being tested.
    yarn::IssueInput badWs = input({group("A-01", {barcode(2)})}, "8");
    badWs.order.wsSerl = "1.5";
    yarn::IssueInput badName = input({group("A-01", {barcode(2)})}, "8");
    badName.order.nameNo = "x";
    yarn::IssueInput noPaper = input({group("A-01", {barcode(2)})}, " ");
    // The stock summary counting more boxes than are ticked: told after the paper number.
    yarn::IssueInput noPaperMiscounted = noPaper;
    noPaperMiscounted.chosen = 2;
    yarn::IssueInput miscounted = input({group("A-01", {barcode(2)})}, "9");
    miscounted.chosen = 2;
    // Copied from the miscounted input: one box is ticked, but the summary counts none. That is
    // told as nothing chosen, not as a wrong count.
    yarn::IssueInput noneChosen = miscounted;
    noneChosen.chosen = 0;
    // The same foreign group is refused in two ways: under number 7 the header belongs to another
    // style, under 9 the number is free but the group does not fit the order. In the case of the
    // box issued meanwhile, boxes 2, 3 and 6 could be issued and box 4 cannot, so the whole save
    // must be undone.
    const std::vector<Case> cases = {
        {"another style", input({group("A-01", {barcode(8)}, "효성", "2612000002")}, "7", "2612000002"), "송장번호 중복"},
        {"line exists", input({group("A-01", {barcode(2)})}), gsMsgSaveFailTitle()},
        {"a box issued meanwhile", input({group("A-01", {barcode(2), barcode(3), barcode(4)}), group("A-02", {barcode(6)})}, "9"), ""},
        {"a box of another group", input({group("A-02", {barcode(2)})}, "9"), ""},
        {"a group of another style", input({group("A-01", {barcode(8)}, "효성", "2612000002")}, "9"), gsMsgSaveFailTitle()},
        {"no box ticked", input({group("A-01", {})}, "9"), "투입원사 미선택"},
        {"worksheet not whole", badWs, "입력값 확인"},
        {"combination not a number", badName, "입력값 확인"},
        {"no paper number", noPaper, "송장번호 미입력"},
        {"no paper number, boxes miscounted", noPaperMiscounted, "송장번호 미입력"},
        {"boxes miscounted", miscounted, "BOX수 불일치"},
        {"ticked, none chosen", noneChosen, "투입원사 미선택"},
    };
    // Taken after the other workstation's issue, so that its rows count as already there.
    const QString before = documents();
    for (Case c : cases) {
        const yarn::Outcome o = yarn::fnIssueSave(*session, c.in);
        EXPECT_FALSE(o.ok) << c.name;
        EXPECT_EQ(o.title, c.title) << c.name << ": " << o.text;
        EXPECT_EQ(documents(), before) << c.name;
    }
    // The counts alone would not say which boxes remain; these three were sent along with the
    // missing box 4 and must still be in stock.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE BARCODE IN ('" + barcode(2) + "', '" + barcode(3) + "', '" + barcode(6) + "')"),
              "3");
    expectStockExplained();
}

} // namespace
