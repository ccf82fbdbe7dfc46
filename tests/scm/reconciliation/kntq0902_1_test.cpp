// KNTQ0902_1: opens on today and the subsidiary with three empty locked grids and nine 0.00
// totals; a query fills the three tabs (merged runs, exact totals, row mode, locked rows) and ends
// on the yarn tab; a date that is no date or another customer is refused with the grids as they
// were; a query asked for while one runs is refused; any key in the style box drops the style's
// key, Enter looks it up again, F9 finds among open styles or all with 전체보기; a gateway without
// four-part names gives the same grids over the direct connection, and one it cannot reach its
// reason with the grids as they were.
#include "scm/scm_fixture.h"

#include <QApplication>
#include <QTest>
#include <functional>

#include "app/globals.h"
#include "app/messages.h"
#include "app/screen_registry.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "short_date_cases.h"
#include "controls/buttons.h"
#include "controls/grid/grid.h"
#include "controls/keycodes.h"
#include "controls/tab_control.h"
#include "scm/reconciliation/KNTQ0902_1.h"

namespace {

class ReconcileScreen : public scmtest::ScmTest {
public:
    void SetUp() override
    {
        ScmTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('Y01', 'CM30')"));
        ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET IS_OVER = 'N' WHERE PO_NO IN ('P1', 'P3')"));
        ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET IS_OVER = 'Y' WHERE PO_NO = 'P2'"));
    }
    KNTQ0902_1* open()
    {
        shell_->grant("KNTQ0902_1", "0010");
        auto* s = qobject_cast<KNTQ0902_1*>(fnScreenLoad("KNTQ0902_1"));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return s;
    }
    static QStringList totals(KNTQ0902_1* s, int tab)
    {
        return {s->txtTRAN_KG[tab]->Text(), s->txtREAL_KG[tab]->Text(), s->txtDIFF_KG[tab]->Text()};
    }
    static QString cell(fpSpread* g, int col, int row) { return g->GetText(col, row); }
};

TEST_F(ReconcileScreen, OpensOnTodayAndTheSubsidiaryWithEmptyGrids)
{
    KNTQ0902_1* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DATNOWDate->Text(), "2026/03/03");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0003");
    EXPECT_EQ(s->txtCust_NAME->Text(), "해솔비나");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    for (int t = 0; t < 3; ++t) {
        fpSpread* g = s->grid(t);
        EXPECT_EQ(g->MaxCols(), (std::vector<int>{10, 9, 12})[t]);
        EXPECT_EQ(g->MaxRows(), 1);
        EXPECT_EQ(g->OperationMode(), 1);
        g->Col = 1;
        g->Row = 1;
        EXPECT_TRUE(g->Lock());
        EXPECT_EQ(totals(s, t), (QStringList{"0.00", "0.00", "0.00"}));
    }
    EXPECT_EQ(s->SSTab1->TabCaption(2), "3. 원단출고");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ReconcileScreen, QueryFillsTheThreeTabsAndEndsOnTheYarnTab)
{
    for (const char* kind : {"IPHA", "BANSONG", "PROD", "CHULHA"}) ASSERT_EQ(transfer(kind), "") << kind;
    // One receipt line weighed again afterwards, and a second receipt of the style's other lot.
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA SET YARN_KG = 55 WHERE IPHA_NO = 'R1' AND LOT_NO = 'L2'"));
    KNTQ0902_1* s = open();
    ASSERT_NE(s, nullptr);
    s->DATNOWDate->setText(scmtest::kDay);
    s->SSTab1->setTab(2);
    s->Data_Query();
    EXPECT_EQ(s->SSTab1->Tab(), 0);
    fpSpread* ss = s->SS;
    ASSERT_EQ(ss->MaxRows(), 2);
    EXPECT_EQ(cell(ss, 3, 1), "ST-1");
    EXPECT_EQ(cell(ss, 6, 2), "L2");
    EXPECT_EQ(ss->OperationMode(), 2);
    ss->Col = 10;
    ss->Row = 2;
    EXPECT_TRUE(ss->Lock());
    // The style and yarn are one cell over both rows; the lots are not.
    int rows = 0;
    EXPECT_NE(ss->GetCellSpan(3, 1, nullptr, nullptr, nullptr, &rows), 0);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(totals(s, 0), (QStringList{"130.50", "135.50", "5.00"}));
    EXPECT_EQ(totals(s, 1), (QStringList{"44.00", "44.00", "0.00"}));
    EXPECT_EQ(totals(s, 2), (QStringList{"44.00", "44.00", "0.00"}));
    EXPECT_EQ(cell(s->SS2, 9, 1), "해솔비나");
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // A day with nothing: one blank locked row per grid, totals 0.
    s->DATNOWDate->setText("2026/03/04");
    s->Data_Query();
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(s->grid(t)->MaxRows(), 1);
        EXPECT_EQ(cell(s->grid(t), 3, 1), "");
        EXPECT_EQ(s->grid(t)->OperationMode(), 1);
        EXPECT_EQ(totals(s, t), (QStringList{"0.00", "0.00", "0.00"}));
    }
}

TEST_F(ReconcileScreen, AGatewayWithoutFourPartNamesReadsTheSubsidiaryApart)
{
    for (const char* kind : {"IPHA", "BANSONG", "PROD", "CHULHA"}) ASSERT_EQ(transfer(kind), "") << kind;
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA SET YARN_KG = 55 WHERE IPHA_NO = 'R1' AND LOT_NO = 'L2'"));
    // No linked names: the SCM connection is not used at all, the direct connection is.
    platform::Settings::setOverride(QStringLiteral("scm/gateway"), QStringLiteral("direct"));
    directToStandIn();
    scm::fnScmSetConnector([](QString* error) {
        *error = QStringLiteral("no SCM connection");
        return std::shared_ptr<db::Connection>();
    });
    KNTQ0902_1* s = open();
    ASSERT_NE(s, nullptr);
    s->DATNOWDate->setText(scmtest::kDay);
    s->Data_Query();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.problems().toStdString();
    ASSERT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(cell(s->SS, 6, 2), "L2");
    EXPECT_EQ(totals(s, 0), (QStringList{"130.50", "135.50", "5.00"}));
    EXPECT_EQ(totals(s, 1), (QStringList{"44.00", "44.00", "0.00"}));
    EXPECT_EQ(totals(s, 2), (QStringList{"44.00", "44.00", "0.00"}));
    EXPECT_EQ(cell(s->SS2, 9, 1), "해솔비나");
    int rows = 0;
    EXPECT_NE(s->SS->GetCellSpan(3, 1, nullptr, nullptr, nullptr, &rows), 0);
    EXPECT_EQ(rows, 2);

    // A subsidiary it cannot reach: its reason, and the grids as they were.
    platform::Settings::setOverride(QStringLiteral("scm/direct/address"), QString());
    platform::Settings::setOverride(QStringLiteral("scm/direct/catalogue"), dir_.filePath(QStringLiteral("gone.db")));
    s->DATNOWDate->setText("2026/03/04");
    s->Data_Query();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().last().title, gsMsgTitle());
    EXPECT_FALSE(dialogs.shown().last().text.isEmpty());
    EXPECT_EQ(s->SS->MaxRows(), 2);
    EXPECT_EQ(totals(s, 0), (QStringList{"130.50", "135.50", "5.00"}));
    EXPECT_EQ(s->SS2->MaxRows(), 1);
    EXPECT_EQ(totals(s, 2), (QStringList{"44.00", "44.00", "0.00"}));
}

TEST_F(ReconcileScreen, RefusalsAndABusyQueryLeaveTheGridsAsTheyWere)
{
    KNTQ0902_1* s = open();
    ASSERT_NE(s, nullptr);
    s->DATNOWDate->setText(scmtest::kDay);
    s->Data_Query();
    ASSERT_EQ(s->SS->MaxRows(), 2);
    struct Case {
        const char *date, *customer, *title;
    };
    for (const Case& c : {Case{"2026/03/0", "0003", "조회일자 누락"}, Case{"", "0003", "조회일자 누락"}, Case{"2026/02/30", "0003", "조회일자 누락"},
                          Case{"2026/03/02", "0001", "거래처누락"}, Case{"2026/03/02", "", "거래처누락"}}) {
        s->DATNOWDate->setText(QString::fromUtf8(c.date));
        s->TxtCust_CODE->setText(QString::fromUtf8(c.customer));
        const qsizetype before = dialogs.shown().size();
        s->Data_Query();
        ASSERT_EQ(dialogs.shown().size(), before + 1) << c.date << c.customer;
        EXPECT_EQ(dialogs.shown().last().title, QString::fromUtf8(c.title));
        EXPECT_EQ(s->SS->MaxRows(), 2);
        EXPECT_EQ(s->txtREAL_KG[0]->Text(), "130.50");
    }
    // A toolbar query while one runs does nothing.
    s->DATNOWDate->setText("2026/03/04");
    s->TxtCust_CODE->setText("0003");
    gbQueryBusy = true;
    s->Data_Query();
    gbQueryBusy = false;
    EXPECT_EQ(s->SS->MaxRows(), 2);
    // Reset: the defaults again.
    s->Data_Insert();
    EXPECT_EQ(s->DATNOWDate->Text(), "2026/03/03");
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_EQ(s->txtREAL_KG[0]->Text(), "0.00");
}

// A date half-typed and queried is told in the box of the query's own date check, icon included.
TEST_F(ReconcileScreen, AHalfTypedDateIsToldAsTheQueryTellsAWrongDate)
{
    KNTQ0902_1* s = open();
    ASSERT_NE(s, nullptr);
    s->show();
    QApplication::setActiveWindow(s->window());
    for (const auto& c : datetest::fnShortDateCases(s->DATNOWDate, [s] { s->Data_Query(); }, "2026/03/0", "2026/12")) {
        SCOPED_TRACE(c.how);
        const qsizetype before = dialogs.shown().size();
        c.query();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().last().title, "조회일자 누락");
        EXPECT_EQ(dialogs.shown().last().flags & 0xF0, platform::MB_INFORMATION);
    }
}

TEST_F(ReconcileScreen, AnyKeyInTheStyleBoxDropsItsKeyEnterAndF9FindIt)
{
    KNTQ0902_1* s = open();
    ASSERT_NE(s, nullptr);
    // F9 lists the open styles; ticked 전체보기 lists the finished one too.
    dialogs.answerFinderByCode("ST-1", "STYLE"); // the key column is not shown
    int key = vbKeyF9;
    s->TXTSTYLE_NO->KeyDown(key, 0);
    EXPECT_EQ(s->TXTPO_NO->Text(), "P1");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ST-1");
    EXPECT_EQ(dialogs.shown().last().rows.size(), 2);
    key = vbKeyLeft;
    s->TXTSTYLE_NO->KeyDown(key, 0);
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "ST-1");
    key = vbKeyReturn;
    s->TXTSTYLE_NO->KeyDown(key, 0);
    EXPECT_EQ(s->TXTPO_NO->Text(), "P1");
    // A finished style is found only with 전체보기; cancelling the finder empties the box.
    s->TXTSTYLE_NO->setText("ST-2");
    dialogs.answerFinder(std::nullopt, "STYLE");
    s->TXTSTYLE_NO->KeyDown(key, 0);
    EXPECT_EQ(s->TXTSTYLE_NO->Text(), "");
    EXPECT_EQ(s->TXTPO_NO->Text(), "");
    EXPECT_EQ(key, 0); // answered in the emptied box, which keeps the focus
    s->CHKALL->setValue(1);
    s->TXTSTYLE_NO->setText("ST-2");
    key = vbKeyReturn;
    s->TXTSTYLE_NO->KeyDown(key, 0);
    EXPECT_EQ(s->TXTPO_NO->Text(), "P2");
}

} // namespace
