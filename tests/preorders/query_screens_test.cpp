// The two query screens on the fixture: the pre-order list with its subtotal and total rows and the
// drill-down into the entry screen, the consultant that must be resolved, and the consultation
// query's modes and cross tables.
#include "preorders_fixture.h"

#include <QApplication>
#include <QTest>

#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/grid.h"
#include "controls/boxes/text_box.h"
#include "controls/user_edit.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "number_refusal.h"
#include "preorders/KNTI0206.h"
#include "preorders/KNTQ0108.h"
#include "preorders/KNTQ0109.h"
#include "preorders/nav_grid.h"
#include "preorders/preorders.h"
#include "preorders/subtotals.h"

namespace {

using namespace preorderstest;

class QueryScreensTest : public PreordersTest {
public:
    void SetUp() override
    {
        PreordersTest::SetUp();
        const char* rows[][5] = {
            // receipt, consultant, quantity, status, group
            {"203103001", "E1", "100", "2", "1"},
            {"203103002", "E1", "200", "1", "1"},
            {"203103003", "E2", "300", "2", "10"},
        };
        for (const auto& r : rows)
            ASSERT_TRUE(preOrder(r[0], {{"COM_CODE", "'0101'"}, {"TALK_MAN", QString("'%1'").arg(r[1])},
                                        {"ORDER_QTY", r[2]}, {"STATUS", QString("'%1'").arg(r[3])},
                                        {"TG_CODE", QString("'%1'").arg(r[4])}, {"TF_CODE", "'01'"},
                                        {"CHIM_CNT1", "18"}, {"COUNSEL_DATE", "'2031/03/14'"}}));
    }
    static QString cell(Spread& ss, int col, int row) { return ss.GetText(col, row); }
    static QColor back(Spread& ss, int col, int row)
    {
        ss.BlockMode = false;
        ss.Col = col;
        ss.Row = row;
        return ss.BackColor();
    }
};

TEST_F(QueryScreensTest, PreOrderListWithSubtotalsAndDrillDown)
{
    auto* q = open<KNTQ0108>("KNTQ0108");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(buttonsOn(), (QList<int>{BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    EXPECT_EQ(q->cFromDate->Text(), "2031/03/14");
    press(BTN_QUERY);
    Spread& ss = q->Grid->SS();
    ASSERT_EQ(ss.MaxRows(), 6);
    const struct {
        int row;
        const char *first, *consultant, *q1, *q2, *receipt;
    } rows[] = {
        {1, "2031/03/14", "김영업", "100", "0", "203103001"}, {2, "2031/03/14", "김영업", "0", "200", "203103002"},
        {3, "소계", "", "100", "200", ""},                    {4, "2031/03/14", "이상담", "300", "0", "203103003"},
        {5, "소계", "", "300", "0", ""},                      {6, "합계", "", "400", "200", ""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(cell(ss, 1, r.row), r.first) << r.row;
        EXPECT_EQ(cell(ss, 3, r.row), r.consultant) << r.row;
        EXPECT_EQ(cell(ss, 15, r.row).remove(','), r.q1) << r.row;
        EXPECT_EQ(cell(ss, 16, r.row).remove(','), r.q2) << r.row;
        EXPECT_EQ(cell(ss, 30, r.row), r.receipt) << r.row;
    }
    EXPECT_EQ(back(ss, 20, 3), QColor(210, 210, 235));
    EXPECT_EQ(back(ss, 20, 6), QColor(235, 210, 235));
    // The header cells keep the list's own colour, in both header rows, over every column.
    for (const auto& [col, header] : {std::pair{0, 0}, {1, 0}, {18, 0}, {18, 1}, {30, 1}})
        EXPECT_EQ(back(ss, col, ss::SpreadHeader + header), QColor(234, 221, 255)) << col << "/" << header;

    // A subtotal row opens nothing; a data row opens its pre-order on the entry screen.
    q->SS_DblClick(5, 3);
    EXPECT_EQ(fnScreenInstance("KNTI0206"), nullptr);
    shell_->grant("KNTI0206");
    q->SS_DblClick(5, 4);
    auto* entry = qobject_cast<KNTI0206*>(fnScreenInstance("KNTI0206"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->TXTRECEIPT_NO->Text(), "203103003");
    EXPECT_EQ(entry->ModeText(), "조회");
    EXPECT_EQ(entry->TxtTALK_NAME->Text(), "이상담");
}

// A confirmation note of two lines shows whole: its row grows; the rows of one-line texts keep the
// grid's height, which the navigator counts its page in.
TEST_F(QueryScreensTest, PreOrderListRowGrowsToItsNote)
{
    ASSERT_TRUE(exec(QString::fromUtf8("UPDATE MK_PRE_ORDER SET COMMENT1 = N'색상 확인\n재확인 필요' "
                                       "WHERE RECEIPT_NO = '203103002'")));
    auto* q = open<KNTQ0108>("KNTQ0108");
    ASSERT_NE(q, nullptr);
    press(BTN_QUERY);
    Spread& ss = q->Grid->SS();
    ASSERT_EQ(ss.MaxRows(), 6);
    ASSERT_EQ(cell(ss, 30, 2), "203103002");
    EXPECT_GE(ss.RowHeight(2), ss.MaxTextRowHeight(2));
    EXPECT_GT(ss.RowHeight(2), ss.RowHeight(1)) << "two lines against one";
    for (int r : {1, 3, 4, 5, 6}) EXPECT_DOUBLE_EQ(ss.RowHeight(r), ss.RowHeight(-1)) << r;
}

TEST_F(QueryScreensTest, ATypedConsultantRestrictsOrIsRefused)
{
    auto* q = open<KNTQ0108>("KNTQ0108");
    ASSERT_NE(q, nullptr);
    q->TxtSale_Name->setText("이상담");
    press(BTN_QUERY);
    EXPECT_EQ(q->TxtSale_SCode->Text(), "E2") << "resolved by its exact name";
    EXPECT_EQ(q->Grid->SS().MaxRows(), 3);

    q->TxtSale_SCode->setText({});
    q->TxtSale_Name->setText("없는사람");
    press(BTN_QUERY);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("없는사람")) << shown[0].toStdString();
    EXPECT_EQ(q->Grid->SS().MaxRows(), 3) << "the list of before stays";

    // The reset: today again, no consultant, no group, one empty row.
    q->CHKRES->setValue(1);
    press(BTN_INSERT);
    EXPECT_TRUE(q->TxtSale_Name->Text().isEmpty());
    EXPECT_EQ(q->Grid->SS().MaxRows(), 1);
    EXPECT_EQ(q->CHKRES->Value(), 1) << "the tick stays";
    press(BTN_QUERY);
    EXPECT_EQ(q->Grid->SS().MaxRows(), 5) << "pre-orders only: two and a subtotal each, and the total";
}

// The list's own notices, whole, in each work language: Korean, and Vietnamese when the work
// language is "1" (a consultant typed that is nobody, quantities that are no numbers left out of
// the sums).
TEST_F(QueryScreensTest, ItsOwnNoticesSpeakTheWorkLanguage)
{
    auto* q = open<KNTQ0108>("KNTQ0108");
    ASSERT_NE(q, nullptr);
    const struct {
        const char* what;
        std::function<QString()> notice;
        const char* korean;
        const char* vietnamese;
    } cases[] = {
        {"a consultant typed that is nobody",
         [&] {
             q->TxtSale_SCode->setText({});
             q->TxtSale_Name->setText("없는사람");
             press(BTN_QUERY);
             q->TxtSale_Name->setText({});
             return boxes().join('/');
         },
         "상담자 확인|상담자 '없는사람'을(를) 찾을 수 없습니다. 목록(F9)에서 고르거나 지우고 조회하십시오.",
         "Kiểm tra người tư vấn|Không tìm thấy người tư vấn '없는사람'. Hãy chọn trong danh sách (F9) hoặc xóa đi rồi tra cứu."},
        {"quantities that are no numbers",
         [&] {
             // the list as a server could give it: two quantities of one row no numbers
             db::Registry::instance().addProcedure("KNTQ0108", [](db::ProcedureContext& ctx) {
                 std::vector<std::string> names;
                 std::vector<db::Value> row;
                 for (int i = 0; i < preorders::kListFields; ++i) {
                     names.push_back("F" + std::to_string(i));
                     row.emplace_back(std::string(i == preorders::kFirstQuantityField       ? "12x"
                                                  : i == preorders::kFirstQuantityField + 1 ? "-"
                                                  : i == preorders::kConsultantField        ? "김영업"
                                                                                            : ""));
                 }
                 db::ResultSet out(names);
                 out.appendRow(row);
                 ctx.addResult(std::move(out));
             });
             press(BTN_QUERY);
             preorders::sbRegisterProcedures(db::Registry::instance());
             return boxes().join('/');
         },
         "수량 확인|수량이 숫자가 아닌 값 2개는 소계와 합계에서 빠졌습니다.",
         "Kiểm tra số lượng|2 giá trị số lượng không phải là số đã bị loại khỏi tổng phụ và tổng cộng."},
    };
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            EXPECT_EQ(c.notice(), QString::fromUtf8(expected));
        });
}

// The statement sent to the server, line by line: every value trimmed and quoted with its inner
// quotes doubled, an empty one as '', the pre-orders-only mark '2' only while "예비만" is ticked.
TEST_F(QueryScreensTest, PreOrderListStatementLines)
{
    auto* q = open<KNTQ0108>("KNTQ0108");
    ASSERT_NE(q, nullptr);
    const struct {
        const char* what;
        int ticked;
        const char *from, *to, *consultant, *team, *buyer, *division;
        const char* sent;
    } cases[] = {
        {"no condition", 0, "2031/03/01", "2031/03/14", "", "", "", "",
         " EXEC KNTQ0108 \r\n '2031/03/01', '2031/03/14', \r\n '', \r\n '', '', \r\n '', '', '' \r\n"},
        {"every condition, pre-orders only", 1, "2031/03/01", "2031/03/14", " E1 ", "T'1", "NK01", "002",
         " EXEC KNTQ0108 \r\n '2031/03/01', '2031/03/14', \r\n '2', \r\n '', 'E1', \r\n 'T''1', 'NK01', '002' \r\n"},
    };
    for (const auto& c : cases) {
        q->CHKRES->setValue(c.ticked);
        q->cFromDate->setText(c.from);
        q->cToDate->setText(c.to);
        q->TxtSale_SCode->setText(c.consultant);
        q->TxtTeam_CODE->setText(c.team);
        q->TXTBUY_CODE->setText(c.buyer);
        q->txtDIV_CODE->setText(c.division);
        EXPECT_EQ(q->fnProcedureText(), QString::fromUtf8(c.sent)) << c.what;
    }
}

TEST_F(QueryScreensTest, ConsultationModesAndCrossTables)
{
    auto* q = open<KNTQ0109>("KNTQ0109");
    ASSERT_NE(q, nullptr);
    Spread& ss = q->Grid->SS();
    EXPECT_EQ(q->Grid->ColCount(), 18);
    press(BTN_QUERY);
    ASSERT_EQ(ss.MaxRows(), 2);
    EXPECT_EQ(cell(ss, 2, 2), "소  계");
    // 203103002 was decided (status 1) with no decision date: not open on any date.
    EXPECT_EQ(cell(ss, 17, 2).remove(','), "2");
    EXPECT_EQ(cell(ss, 18, 2).remove(','), "400");

    q->OPTJCHIM->setValue(true);
    q->OPTJCHIM->Click();
    EXPECT_EQ(q->Grid->ColCount(), 2);
    press(BTN_QUERY);
    EXPECT_EQ(boxes(), (QStringList{"원단종류 누락|원단 종류를 선택하십시오."}));

    q->OPTPCHIM->setValue(true);
    q->OPTPCHIM->Click();
    press(BTN_QUERY);
    // 품목, 거래처, the pair of needle count 18, the totals pair.
    ASSERT_EQ(q->Grid->ColCount(), 6);
    EXPECT_EQ(ss.GetText(3, ss::SpreadHeader), "1. 18");
    EXPECT_EQ(ss.GetText(4, ss::SpreadHeader + 1), "오더량");
    // Each pair, the totals' too, gives its quantity more than twice the width of its count.
    for (const auto& [col, width] : {std::pair{3, 4.0}, {4, 9.0}, {5, 4.0}, {6, 9.0}})
        EXPECT_EQ(q->Grid->nav.DefWidth.at(std::size_t(col)), width) << "column " << col;
    ASSERT_EQ(ss.MaxRows(), 3);
    EXPECT_EQ(cell(ss, 1, 1), "싱글저지");
    EXPECT_EQ(cell(ss, 1, 2), "인터록");
    EXPECT_EQ(cell(ss, 1, 3), "합 계");
    EXPECT_EQ(cell(ss, 6, 3).remove(','), "400");

    q->cboTG_Gubun1->setListIndex(0);
    EXPECT_EQ(q->cboTG_Gubun->Text(), "1");
    q->OPTJOJIK->setValue(true);
    q->OPTJOJIK->Click();
    press(BTN_QUERY);
    ASSERT_EQ(q->Grid->ColCount(), 5) << "거래처, one structure, the totals";
    EXPECT_EQ(ss.GetText(2, ss::SpreadHeader), "1. 평직");
    EXPECT_EQ(cell(ss, 5, 1).remove(','), "100") << "group 1 only";

    q->NOWDate->setText("2031/03/13");
    press(BTN_QUERY);
    EXPECT_EQ(boxes(), (QStringList{"자료없음|조건에 해당하는 자료가 없습니다. "}));
    EXPECT_EQ(ss.MaxRows(), 1);
}

TEST_F(QueryScreensTest, ConditionLookupsChainTeamBuyerAndBuyerTeam)
{
    auto* q = open<KNTQ0109>("KNTQ0109");
    ASSERT_NE(q, nullptr);
    int key = 13;
    q->TxtTeam_NAME->setText("영업2팀");
    q->TxtTeam_NAME->KeyDown(key, 0);
    EXPECT_EQ(q->TxtTeam_CODE->Text(), "2022");

    // The buyer's finder offers the buyers of the team's staff only.
    q->TXTBUY_NAME->setText({});
    dialogs.answerFinder(0, "바이어 찾기");
    q->TXTBUY_NAME->FindRequest();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().rows.size(), 1);
    EXPECT_EQ(q->TXTBUY_CODE->Text(), "NK01");

    // A buyer team typed is found among the chosen buyer's teams; one of another buyer is not.
    key = 13;
    q->txtDIV_NAME->setText("RUNNING");
    dialogs.answerFinder(std::nullopt, "바이어 팀 찾기");
    q->txtDIV_NAME->KeyDown(key, 0);
    EXPECT_TRUE(q->txtDIV_CODE->Text().isEmpty());
    EXPECT_TRUE(q->txtDIV_NAME->Text().isEmpty()) << "no choice: the name is emptied";

    // Editing a name drops its code, so what shows is what restricts.
    QTest::keyClicks(q->TXTBUY_NAME, "X");
    EXPECT_TRUE(q->TXTBUY_CODE->Text().isEmpty());
}

// The consultant box: any key drops the code found (an arrow too), Enter finds the exact name
// again, and a choice in the finder that a partial name opens moves the focus on.
TEST_F(QueryScreensTest, ConsultantCodeGoesAtEveryKeyAndAChoiceMovesOn)
{
    auto* q = open<KNTQ0108>("KNTQ0108");
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    q->SetFocus();
    cText* box = q->TxtSale_Name;
    const auto into = [box](const char* text) {
        box->setFocus();
        box->setText(QString::fromUtf8(text));
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
    };
    into("이상담");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(q->TxtSale_SCode->Text(), "E2") << "the exact name";
    EXPECT_NE(QApplication::focusWidget(), box) << "Enter moves on after the name is found";
    box->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_EQ(q->TxtSale_SCode->Text(), "") << "an arrow drops it";
    EXPECT_EQ(box->Text(), "이상담");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(q->TxtSale_SCode->Text(), "E2") << "Enter finds it again";

    into("이");
    q->TxtSale_SCode->setText({});
    const int from = int(dialogs.shown().size());
    dialogs.answerFinderByCode("E2", "상당자 찾기 ");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(int(dialogs.shown().size()), from + 1) << "the finder over the names beginning with it";
    EXPECT_EQ(q->TxtSale_SCode->Text(), "E2");
    EXPECT_NE(QApplication::focusWidget(), box) << "the choice moved on";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// What each condition box opens on the two query screens: the sales teams are the team-level
// entries only (not the 202 division above them), a typed buyer that is none opens the finder
// as Enter has always titled it, Enter on an empty consultant box lists everyone in service, and
// the consultation query's typed sales team opens its own finder.
TEST_F(QueryScreensTest, EachConditionBoxOpensItsOwnFinder)
{
    auto* q8 = open<KNTQ0108>("KNTQ0108");
    auto* q9 = open<KNTQ0109>("KNTQ0109");
    ASSERT_NE(q8, nullptr);
    ASSERT_NE(q9, nullptr);
    const struct {
        const char* what;
        cText* box;
        int key;
        QString typed, title, codeHeader;
        int codeWidth;
        QString nameHeader;
        int rows;
    } cases[] = {
        {"KNTQ0108 team F9", q8->TxtTeam_NAME, vbKeyF9, "", "영업팀 찾기 ", "영업팀코드", 9, "영업팀명", 2},
        {"KNTQ0108 team typed", q8->TxtTeam_NAME, vbKeyReturn, "영업", "영업팀 찾기 ", "영업팀코드", 9, "영업팀명", 2},
        {"KNTQ0109 team F9", q9->TxtTeam_NAME, vbKeyF9, "", "영업팀 찾기 ", "영업팀코드", 9, "영업팀명", 2},
        {"KNTQ0109 team typed", q9->TxtTeam_NAME, vbKeyReturn, "영업", "영업팀 찾기 ", "영업팀코드", 10, "영업팀명", 2},
        {"KNTQ0108 buyer F9", q8->TXTBUY_NAME, vbKeyF9, "", "바이어 찾기", "바이어 코드", 9, "바이어명", 2},
        {"KNTQ0108 buyer typed", q8->TXTBUY_NAME, vbKeyReturn, "A", "바이어 찾기 ", "바이어 코드", 9, "바이어 명", 1},
        {"KNTQ0109 buyer typed", q9->TXTBUY_NAME, vbKeyReturn, "A", "바이어 찾기 ", "바이어 코드", 9, "바이어 명", 1},
        {"KNTQ0108 consultant empty", q8->TxtSale_Name, vbKeyReturn, "", "상당자 찾기 ", "상당자코드", 10, "상당자명", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.box->setText(c.typed);
        const int from = int(dialogs.shown().size());
        dialogs.answerFinder(std::nullopt);
        int key = c.key;
        c.box->KeyDown(key, 0);
        ASSERT_EQ(int(dialogs.shown().size()), from + 1);
        const platform::ShownDialog& d = dialogs.shown().last();
        EXPECT_EQ(d.title, c.title);
        ASSERT_EQ(d.columns.size(), 2);
        EXPECT_EQ(d.columns[0].caption + "|" + QString::number(d.columns[0].width) + "|" + d.columns[1].caption,
                  c.codeHeader + "|" + QString::number(c.codeWidth) + "|" + c.nameHeader);
        EXPECT_EQ(int(d.rows.size()), c.rows);
    }
}

} // namespace
