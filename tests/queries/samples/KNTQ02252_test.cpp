// The sample shipments screen (KNTQ02252) on the small March: defaults, the grid with its style,
// customer and day rows and the sum grid, the information text, the questions before a query,
// the reset, and a row's invoice opened in the fabric shipment screen.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include "app/shell/function_keys.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "controls/user_edit.h"
#include "fabric/invoices/KNTI0225.h"
#include "gridtools/find_box.h"
#include "gridtools/grid_test_support.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/tooltip.h"
#include "modules/graph/graph_window.h"
#include "queries/samples/KNTQ02252.h"
#include "queries/samples/sample_shipment_fixture.h"
#include "queries/yarn/nav_screen_checks.h"

namespace kntq02252_test {

QString num(const QString& s) { return s.isEmpty() ? s : QString::number(s.trimmed().remove(',').toDouble(), 'f', 2); }

class SampleShipmentScreen : public queriestest::SampleShipments {
protected:
    void SetUp() override
    {
        SampleShipments::SetUp();
        ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('T2', ' 경편 '), ('T1', '환편')"));
    }
    KNTQ02252* openScreen() { return open<KNTQ02252>("KNTQ02252"); }
    KNTQ02252* query(const char* from, const char* to) { return queriestest::fnQueryPeriod(openScreen(), dialogs, from, to); }
    // "day|customer|sample|rolls|kg|received|yarn kg" per grid row.
    static QStringList grid(KNTQ02252& s)
    {
        fpSpread& g = *s.SSNav.SS;
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << QStringList{g.GetText(4, r), g.GetText(5, r), g.GetText(7, r).left(9), num(g.GetText(11, r)), num(g.GetText(12, r)),
                               g.GetText(17, r), num(g.GetText(20, r))}
                       .join('|');
        return out;
    }
    static QString tip(KNTQ02252& s) { return s.SSNav.Tips[0]->TipText(); }
};

TEST_F(SampleShipmentScreen, DefaultsAfterOpening)
{
    KNTQ02252* s = openScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NOWDate->Text(), "2031/03/14");
    EXPECT_EQ(s->NOWDate1->Text(), "2031/03/14");
    EXPECT_EQ(s->txtCHIM_CNT->Text(), "0");
    EXPECT_TRUE(s->OPTR[0]->Value());
    // the blank row first, the groups by code, trimmed; nothing chosen
    EXPECT_EQ(s->CBOTG_CODE->count(), 3);
    EXPECT_EQ(s->CBOTG_CODE->List(1), "T1");
    EXPECT_EQ(s->CBOTG_NAME->List(2), "경편");
    for (ComboBox* c : {s->CBOTG_CODE, s->CBOTG_NAME}) EXPECT_EQ(c->ListIndex(), -1);
    s->CBOTG_NAME->setListIndex(2);
    EXPECT_EQ(s->CBOTG_CODE->Text(), "T2");
    s->CBOTG_CODE->setListIndex(0);
    EXPECT_EQ(s->CBOTG_NAME->ListIndex(), 0);
    fpSpread& g = *s->SSNav.SS;
    EXPECT_EQ(g.MaxCols(), 20);
    EXPECT_EQ(g.MaxRows(), 1);
    for (int col = 1; col <= 20; ++col) {
        g.Col = col;
        EXPECT_EQ(g.ColHidden(), col <= 3 || col == 6) << col;
    }
    EXPECT_EQ(g.GetText(17, 0), "원사입고유무");
    EXPECT_EQ(buttonsOn(), QList<int>({BTN_QUERY, BTN_INSERT, BTN_EXIT}));
    EXPECT_EQ(tip(*s), "없음");
    EXPECT_EQ(controls::twipsHeight(s->xPanel1), 1935);
    EXPECT_EQ(s->mode, "추가");
}

TEST_F(SampleShipmentScreen, TheMonthWithItsLevelsAndTotals)
{
    KNTQ02252* s = query("2031/03/01", "2031/03/31");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->mode, "조회");
    const QStringList rows = grid(*s);
    ASSERT_EQ(rows.size(), 20);
    // the first day: one lot group beside its two yarn rows counted once, a lot without yarn
    EXPECT_EQ(rows.mid(0, 7), QStringList({"2031/03/02|AAA|25-K-0012|2.00|40.50|입고|5.00",
                                           "2031/03/02|AAA|25-K-0012|2.00|40.50|입고|3.00",
                                           "2031/03/02|AAA|스타일 계|2.00|40.50||8.00",
                                           "2031/03/02|AAA|25-M-0022|1.00|7.00|미입고|0.00",
                                           "2031/03/02|AAA|스타일 계|1.00|7.00||0.00",
                                           "2031/03/02|거래처 계||3.00|47.50||8.00",
                                           "일 계|||3.00|47.50||8.00"}));
    // the lot without its header row reads "미입고"; the last row closes all three levels
    EXPECT_EQ(rows[7], "2031/03/03|BBB|25-N-0033|1.00|5.00|미입고|0.00");
    EXPECT_EQ(rows.mid(17), QStringList({"2031/03/03|AAA|스타일 계|3.00|21.00||8.00", "2031/03/03|거래처 계||7.00|61.00||12.00",
                                         "일 계|||8.00|66.00||12.00"}));
    fpSpread& g = *s->SSNav.SS;
    // a level row's colours from its label on, the keys it copied
    g.Row = 3;
    for (int col : {7, 12, 20}) {
        g.Col = col;
        EXPECT_EQ(g.BackColor(), QColor(210, 210, 210)) << col;
        EXPECT_EQ(g.ForeColor(), QColor(0, 0, 250)) << col;
    }
    EXPECT_EQ(QStringList({g.GetText(1, 3), g.GetText(2, 3), g.GetText(3, 3), g.GetText(6, 3)}).join('|'), "2031/03|D1|000001|NIKE");
    fpSpread& sum = *s->SSNav.SS_SUM;
    EXPECT_EQ(QStringList({num(sum.GetText(11, 1)), num(sum.GetText(12, 1)), num(sum.GetText(20, 1))}).join('|'), "11.00|113.50|20.00");
    EXPECT_TRUE(tip(*s).contains("레코드수 : 10 건 (라인수 : 20 라인)")) << tip(*s).toStdString();
}

TEST_F(SampleShipmentScreen, InformationTextOfThreeRecordsOnSevenLines)
{
    KNTQ02252* s = query("2031/03/02", "2031/03/02");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 7);
    EXPECT_TRUE(tip(*s).startsWith("기준일자 : 2031/03/02\r\n조회일시 : 2031/03/14 10:20:30\r\n레코드수 : 3 건 (라인수 : 7 라인)\r\n"))
        << tip(*s).toStdString();
    EXPECT_TRUE(QRegularExpression("\r\n소요시간 : [0-9,]+\\.?[0-9]?초$").match(tip(*s)).hasMatch()) << tip(*s).toStdString();
}

TEST_F(SampleShipmentScreen, ChecksQuestionsAndTheReset)
{
    KNTQ02252* s = openScreen();
    ASSERT_NE(s, nullptr);
    // a date empty or malformed in either box: the date box, nothing asked further
    for (const auto& [from, to] : {std::pair{"", "2031/03/31"}, {"2031/03/01", "2031/3/31"}}) {
        queriestest::expectPeriodRefused(dialogs, *s, from, to);
        EXPECT_EQ(s->mode, "추가");
    }
    // the receipt option is no condition: the all-data question; No queries nothing
    s->NOWDate->setText("2031/03/01");
    s->NOWDate1->setText("2031/03/31");
    s->OPTR[2]->setValue(true);
    std::vector<BoxSeen> seen;
    answerBox(dialogs, 4, &seen);
    s->Data_Query();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].lines.join("|").startsWith("입력된 조회조건이 없습니다.|모든 데이타를 조회 하시겠습니까?"));
    EXPECT_EQ(s->mode, "추가");
    // a needle count is a condition: no question; "미입고" keeps only the headers flagged "N"
    s->txtCHIM_CNT->setText("12");
    s->Data_Query();
    EXPECT_EQ(s->mode, "조회");
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 2 + 1 + 1 + 1); // 000002's two lot groups and three level rows
    // the reset asks after a query; No keeps everything, Yes the defaults with the option kept
    seen.clear();
    answerBox(dialogs, 4, &seen);
    s->Data_Insert();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 5);
    answerBox(dialogs, 3);
    s->Data_Insert();
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_EQ(s->txtCHIM_CNT->Text(), "0");
    EXPECT_TRUE(s->OPTR[2]->Value());
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(12, 1), "");
    EXPECT_EQ(tip(*s), "없음");
}

TEST_F(SampleShipmentScreen, ARowOpensItsInvoice)
{
    auto* invoice = open<KNTI0225>("KNTI0225");
    ASSERT_NE(invoice, nullptr);
    KNTQ02252* s = query("2031/03/01", "2031/03/31");
    ASSERT_NE(s, nullptr);
    const auto keys = [&] {
        return QStringList({invoice->TXTCHUL_YYMM->Text(), invoice->TXTBOOK_NO->Text(), invoice->TXTPAPER_NO->Text(),
                            invoice->DATCHULHA_DATE->Text()})
            .join('|');
    };
    const struct {
        const char* name;
        int row;
        const char* keys; // "" the screen untouched
    } cases[] = {
        {"a data row", 8, "2031/03|D1|000004|2031/03/03"},
        // the group's last invoice; the label is no date: the reset's today stays
        {"a style row", 3, "2031/03|D1|000001|2031/03/02"},
        {"a day row", 7, "2031/03|D1|000006|2031/03/14"},
    };
    for (const auto& t : cases) {
        invoice->TXTPAPER_NO->setText("x");
        invoice->sbMarkSaved();
        s->SS_DblClick(7, t.row);
        EXPECT_EQ(keys(), t.keys) << t.name;
        EXPECT_EQ(invoice->Tag, "KNTQ02252") << t.name;
        EXPECT_EQ(invoice->mode, "추가") << t.name;
    }
    // the header row does nothing
    invoice->TXTPAPER_NO->setText("kept");
    invoice->sbMarkSaved();
    s->SS_DblClick(7, 0);
    EXPECT_EQ(invoice->TXTPAPER_NO->Text(), "kept");
}

TEST_F(SampleShipmentScreen, TheFindBoxGoesWhenAnotherScreenComesToTheFront)
{
    auto* invoice = open<KNTI0225>("KNTI0225");
    ASSERT_NE(invoice, nullptr);
    KNTQ02252* s = query("2031/03/01", "2031/03/31");
    ASSERT_NE(s, nullptr);
    QMdiArea& area = *gfrmMain->mdiArea;
    const auto subOf = [](QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); };
    const struct {
        const char* name;
        QWidget* front; // the screen brought to the front while the box is open
        bool stays;
    } cases[] = {
        {"its own screen again", s, true},
        {"the fabric shipment screen", invoice, false},
    };
    FrmSSFind& box = FrmSSFind::instance();
    for (const auto& t : cases) {
        area.setActiveSubWindow(subOf(s));
        s->SSNav.cmdSS_MOVE_FND->click();
        ASSERT_TRUE(box.isVisible()) << t.name;
        area.setActiveSubWindow(nullptr);
        area.setActiveSubWindow(subOf(t.front));
        EXPECT_EQ(box.isVisible(), t.stays) << t.name;
        EXPECT_EQ(box.grid() == s->SSNav.SS, t.stays) << t.name;
        box.sbSet_SSFind_Close();
    }
}

TEST_F(SampleShipmentScreen, TheGraphWeighsEachLotOnceAsTheTotalsDo)
{
    KNTQ02252* s = query("2031/03/01", "2031/03/31");
    ASSERT_NE(s, nullptr);
    s->SSNav.cmdSS_MOVE_GRP->click(); // the book against the weight
    FrmSSGraph& graph = FrmSSGraph::instance();
    EXPECT_EQ(graph.masLabel, QStringList{"D1"});
    EXPECT_EQ(num(QString::number(graph.mdTotal, 'f', 2)), num(s->SSNav.SS_SUM->GetText(12, 1)));
    graph.sbSet_SSGraph_Close();
}

TEST_F(SampleShipmentScreen, UnsavedInputOfTheShipmentScreenDecides)
{
    auto* invoice = open<KNTI0225>("KNTI0225");
    ASSERT_NE(invoice, nullptr);
    KNTQ02252* s = query("2031/03/01", "2031/03/31");
    ASSERT_NE(s, nullptr);
    for (const int answer : {platform::ID_CANCEL, platform::ID_NO}) {
        invoice->sbMarkSaved();
        invoice->Data_Insert();
        invoice->TXTGOT_NAME->setText("typed");
        controls::setUserEdited(invoice->TXTGOT_NAME, true);
        ASSERT_TRUE(invoice->fnHasUnsavedInput());
        dialogs.answerMessage(answer);
        s->SS_DblClick(7, 8);
        if (answer == platform::ID_CANCEL) {
            // kept: nothing written over it
            EXPECT_EQ(invoice->TXTGOT_NAME->Text(), "typed");
            EXPECT_EQ(invoice->TXTPAPER_NO->Text(), "");
        } else {
            // dropped: the reset's defaults, then the key
            EXPECT_NE(invoice->TXTGOT_NAME->Text(), "typed");
            EXPECT_EQ(invoice->TXTPAPER_NO->Text(), "000004");
        }
    }
    invoice->sbMarkSaved();
}

} // namespace kntq02252_test

namespace kntq02252_test {

using SampleShipmentFailing = queriestest::ErrorBoxExpected<SampleShipmentScreen>;

TEST_F(SampleShipmentFailing, AStatementThatCannotRunShowsTheDatabasesText)
{
    ASSERT_TRUE(exec("DROP TABLE SMP_REQ"));
    KNTQ02252* s = query("2031/03/01", "2031/03/31");
    ASSERT_NE(s, nullptr);
    queriestest::expectStatementFailed(dialogs, *s, "SMP_REQ");
}

} // namespace kntq02252_test
